// The league's roster rules as the day loop checks them for a team.

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"

namespace {

bool nation_in_list(const PTRARRAY& nations, int32_t nation_id)
{
    for (int32_t i = 0; i < nations.count; ++i) {
        const NATION* nation = static_cast<const NATION*>(nations.get(i));
        if (nation && nation->id == nation_id)
            return true;
    }
    return false;
}

}  // namespace

bool LEAGUE::active_roster_meets_foreigner_rules(int32_t team_id) const
{
    if (rules_foreigner_limit < 1 || team_id <= 0)
        return true;
    DATABASE* database = current_database;
    const TEAM* team = database ? database->get_team(team_id) : nullptr;
    if (!team)
        return true;

    // Home nations: those of the league's region, else the league's nation;
    // not needed when each team's own nation is home.
    PTRARRAY home_nations;
    if (!foreign_limit_by_team_nation && region_id > 0 && database->world)
        database->world->get_nations_of_region(&home_nations, region_id);
    const bool by_region = home_nations.count > 0;

    int32_t foreigners = 0;
    int32_t foreign_pitchers = 0;
    int32_t foreign_hitters = 0;
    for (int32_t id : team->rosters[ROSTER_ACTIVE]) {
        if (id <= 0)
            continue;
        const PLAYER* player = database->get_player(id);
        if (!player)
            continue;
        bool foreign;
        if (foreign_limit_by_team_nation)
            foreign = player->nation_id != team->nation_id;
        else if (by_region)
            foreign = !nation_in_list(home_nations, player->nation_id);
        else
            foreign = player->nation_id != nation_id;
        if (!foreign)
            continue;
        ++foreigners;
        if (player->position == 1)
            ++foreign_pitchers;
        else
            ++foreign_hitters;
    }
    return (rules_foreigner_hitter_limit == 0 || rules_foreigner_hitter_limit >= foreign_hitters) &&
           (rules_foreigner_pitcher_limit == 0 || rules_foreigner_pitcher_limit >= foreign_pitchers) &&
           rules_foreigner_limit >= foreigners;
}
