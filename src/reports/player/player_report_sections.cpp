#include "reports/player/player_report_blocks.h"

// Least version: the current season's tables with their splits, one set per
// league he played in, are later work; nothing is written yet.
bool add_player_season_tables(DATA_FILE*, PLAYER*, bool)
{
    return true;
}

// Least version: the player's history text is later work; nothing is
// written yet.
bool add_player_history_section(int32_t, DATA_FILE*)
{
    return true;
}

// Least version: the leader-board appearances are later work; nothing is
// written yet.
bool add_player_leader_appearances(DATA_FILE*, PLAYER*)
{
    return true;
}
