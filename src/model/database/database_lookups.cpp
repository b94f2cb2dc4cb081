#include "model/database/database_lookups.h"

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/world.h"

int32_t get_team_sub_league_index(int32_t team_id)
{
    if (!current_database || !current_database->world)
        return 0;
    const TEAM* team = current_database->get_team(team_id);
    if (!team)
        return 0;
    const LEAGUE* league = current_database->world->get_league(team->league_id);
    if (!league)
        return 0;
    for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
        const SUB_LEAGUE* sub = league->get_sub_league(s);
        if (!sub)
            continue;
        for (int32_t d = 0; d < sub->divisions.count; ++d) {
            const DIVISION* division = sub->get_division(d);
            if (!division)
                continue;
            for (int32_t i = 0; i < division->team_ids.count; ++i)
                if (division->get_team_id(i) == team_id)
                    return s;
        }
    }
    return 0;
}
