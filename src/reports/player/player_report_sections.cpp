#include "reports/player/player_report_blocks.h"

// Least version: the season tables with splits, the career tables (major,
// minor, postseason and fielding), the history text and the leader-board
// appearances are later work; each section writes nothing yet, so the page
// goes from its start straight to its end.
bool add_player_season_tables(DATA_FILE*, PLAYER*, bool)
{
    return true;
}

bool add_player_career_tables(DATA_FILE*, PLAYER*, bool)
{
    return true;
}

bool add_player_history_section(int32_t, DATA_FILE*)
{
    return true;
}

bool add_player_leader_appearances(DATA_FILE*, PLAYER*)
{
    return true;
}
