#pragma once
// A season to date kept apart by level and game type while a game log is
// walked once, oldest game first: each game is added to the running line
// of its level (0..11) and game type (0..4), so a row shows his rates and
// record up to and including that game without summing earlier games
// again, and a spring-training game leaves the regular season's alone.

#include <cstddef>
#include <cstdint>
#include <vector>

template <class STATS>
class GAME_LOG_TOTALS {
public:
    static constexpr int32_t LEVELS = 12;
    static constexpr int32_t GAME_TYPES = 5;

    GAME_LOG_TOTALS() : lines_(size_t(LEVELS * GAME_TYPES)) {}

    // The running line after the game is added; null, with nothing added,
    // for a level or game type outside the table (a damaged line), so it
    // can neither overrun the table nor count in another slot.
    template <class LINE>
    const STATS* add(const LINE& line, int32_t game_type)
    {
        const int32_t level = line.level_id;
        if (level < 0 || level >= LEVELS || game_type < 0 || game_type >= GAME_TYPES)
            return nullptr;
        STATS& running = lines_[size_t(level * GAME_TYPES + game_type)];
        running.add_game_stats(line);
        return &running;
    }

private:
    std::vector<STATS> lines_;
};
