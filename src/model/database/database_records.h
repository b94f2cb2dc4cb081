#pragma once
// The slot rules of the database's lists, the finders over them, the trade
// bookkeeping and the registry of scouting reports (DATABASE members declared
// in database.h; defined in database_records.cpp).

#include <cstdint>

// The coach id of the scouting director of the user's organisation, -1 when
// there is none; set by DATABASE::init_current_league_and_team.
extern int32_t current_scouting_director_id;

class DATABASE;

// A run of players added to one database with no player removed and no slot
// of its list emptied while it lives (a new game's clubs filled): each
// DATABASE::add_player looks for a free slot only above the slots it found
// taken, instead of walking the whole list every time, and picks the slot
// it would have picked without the run. Nested runs share the outermost.
class PLAYER_ADDING_RUN {
public:
    explicit PLAYER_ADDING_RUN(const DATABASE* database);
    ~PLAYER_ADDING_RUN();
    PLAYER_ADDING_RUN(const PLAYER_ADDING_RUN&) = delete;
    PLAYER_ADDING_RUN& operator=(const PLAYER_ADDING_RUN&) = delete;

private:
    bool outermost = false;
};
