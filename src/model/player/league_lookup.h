#pragma once
// Leagues and teams of the current database by id, for the player's own
// questions about where he plays.

#include <cstdint>

#include "model/database/database.h"
#include "model/league/league.h"

inline LEAGUE* league_by_id(int32_t id)
{
    return current_database && id > 0 ? current_database->get_league(id) : nullptr;
}

inline TEAM* team_by_id(int32_t id)
{
    return current_database && id > 0 ? current_database->get_team(id) : nullptr;
}

// The league or, where it has one, its parent.
inline LEAGUE* top_league(LEAGUE* league)
{
    if (league && league->parent_league_id > 0)
        if (LEAGUE* parent = league_by_id(league->parent_league_id))
            return parent;
    return league;
}

// A league's reference value of a position class; 0 outside the classes.
inline int32_t reference_of(const int16_t* table, int32_t code)
{
    return code >= 0 && code < LEAGUE_POSITION_CLASSES ? table[code] : 0;
}
