// Recording a game into the player's lines.
// Incomplete: the line openers, the split lines, the fielding experience and
// the vs-opponent records come with the game-recording work; until then the
// engine's calls record nothing and touch no stored line.

#include <algorithm>

#include "model/player/player.h"
#include "model/player/stat_records.h"

void PLAYER::set_game_position(int32_t position)
{
    if (position < 0 || position > 11)
        return;
    game_block.game_position = static_cast<uint8_t>(position);
}

void PLAYER::open_game_fielding_line(SCHEDULED_GAME*, bool) {}
void PLAYER::open_game_batting_lines(SCHEDULED_GAME*, bool) {}
void PLAYER::open_game_pitching_lines(SCHEDULED_GAME*, bool) {}
void PLAYER::record_batting_event(SCHEDULED_GAME*, const BASIC_BATTING_STATS&) {}
void PLAYER::record_batting_vs_opponent(int32_t, int32_t, bool) {}
void PLAYER::record_pitching_event(SCHEDULED_GAME*, const BASIC_PITCHING_STATS&, bool) {}

SHORT_BATTING_STATS* PLAYER::add_plate_appearance_record(const SHORT_BATTING_STATS& source, bool keep)
{
    auto* record = new SHORT_BATTING_STATS(source);
    if (game_block.game_position == 11)
        record->pinch = 1;
    if (keep)
        plate_appearances.add(record);
    game_plate_appearances.add(record);
    return record;
}

void PLAYER::clear_game_plate_appearances()
{
    // The kept records of this game are the last ones of plate_appearances.
    const int32_t kept_from = std::max(0, plate_appearances.count - game_plate_appearances.count);
    for (int32_t i = 0; i < game_plate_appearances.count; i++) {
        void* record = game_plate_appearances.get(i);
        bool kept = false;
        for (int32_t k = kept_from; k < plate_appearances.count && !kept; k++)
            kept = plate_appearances.get(k) == record;
        if (!kept)
            delete static_cast<SHORT_BATTING_STATS*>(record);
    }
    game_plate_appearances.clear();
}
