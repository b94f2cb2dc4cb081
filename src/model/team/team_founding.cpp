// A club's ties to its farm clubs, and the set-up of a new club.

#include <algorithm>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_history.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"

// Answers two separate questions about a club: its fan interest, with the modifier added and the
// sum held between 1 and 100, and the sub-league it belonged to in a given year, found by
// searching the recorded structures of its present league.
int32_t TEAM::get_fan_interest() const
{
    return std::clamp<int32_t>(finances.fan_interest + finances.fan_modifier, 1, 100);
}

int32_t TEAM::get_sub_league_of_year(int32_t year) const
{
    const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    for (int32_t i = 0; league && i < league->histories.count; ++i) {
        auto* entry = static_cast<const LEAGUE_HISTORY*>(league->histories.get(i));
        if (!entry || entry->year != year)
            continue;
        // The result is the position in that year's structure, counted from 0, not an id. That is
        // why not found has to be -1.
        for (int32_t s = 0; s < entry->structure.count; ++s) {
            auto* sub_league = static_cast<const SUB_LEAGUE*>(entry->structure.get(s));
            for (int32_t d = 0; sub_league && d < sub_league->divisions.count; ++d) {
                const DIVISION* division = sub_league->get_division(d);
                for (int32_t t = 0; division && t < division->team_ids.count; ++t)
                    if (division->get_team_id(t) == team_id)
                        return s;
            }
        }
    }
    return -1;
}
