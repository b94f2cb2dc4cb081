#pragma once
// A club's last finished regular-season games of its league, as the daily
// staff review reads them, and the schedule held still for a day's reviews.

#include <cstdint>

class TEAM;
class WORLD;

// Newest first (by place in the world's schedule): whether the last was won
// and the wins among the last ten.
struct LAST_TEN_GAMES {
    bool any = false;
    bool last_won = false;
    int32_t wins_of_ten = 0;
};

LAST_TEN_GAMES last_ten_games(const WORLD& world, const TEAM& team);

// While one lives no game of the world's schedule is played, added or
// removed: the finished games of a league are gathered once for the
// reviews of all its clubs, instead of each club walking the whole
// schedule from its end (the other leagues' games and the unplayed rest of
// the season first). Another league, world or length of the schedule
// gathers them again. Nested scopes share the outermost one.
class STEADY_SCHEDULE_DAY {
public:
    STEADY_SCHEDULE_DAY();
    ~STEADY_SCHEDULE_DAY();
    STEADY_SCHEDULE_DAY(const STEADY_SCHEDULE_DAY&) = delete;
    STEADY_SCHEDULE_DAY& operator=(const STEADY_SCHEDULE_DAY&) = delete;

private:
    bool outermost = false;
};
