// The league's roster rules as the day loop checks them for a team.

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/association.h"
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

// The foreigner rules in force: the association's copy of the rules block
// when the league belongs to one, else the league's own.
struct FOREIGNER_RULES {
    int16_t limit = 0;
    uint16_t pitcher_limit = 0;
    uint16_t hitter_limit = 0;
    bool by_team_nation = false;
};

FOREIGNER_RULES rules_in_force(const LEAGUE& league, const DATABASE* database)
{
    FOREIGNER_RULES rules;
    const ASSOCIATION* association = nullptr;
    if (league.association_id > 0 && database && database->world)
        association = static_cast<const ASSOCIATION*>(database->world->associations.get(league.association_id - 1));
    if (association) {
        rules.limit = association->rules_foreigner_limit;
        rules.pitcher_limit = association->rules_foreigner_pitcher_limit;
        rules.hitter_limit = association->rules_foreigner_hitter_limit;
        rules.by_team_nation = association->foreign_limit_base != 0;
    } else {
        rules.limit = league.rules_foreigner_limit;
        rules.pitcher_limit = league.rules_foreigner_pitcher_limit;
        rules.hitter_limit = league.rules_foreigner_hitter_limit;
        rules.by_team_nation = league.foreign_limit_by_team_nation != 0;
    }
    return rules;
}

// Whether the player counts as a foreigner: against his team's nation under
// team nationality, else against the league's home nations (its region's, or
// its own nation alone).
bool is_foreign(const PLAYER& player, const TEAM* team, bool by_team_nation, const PTRARRAY& home_nations,
                int32_t league_nation_id)
{
    if (by_team_nation)
        return team ? player.nation_id != team->nation_id : player.nation_id != league_nation_id;
    if (home_nations.count > 0)
        return !nation_in_list(home_nations, player.nation_id);
    return player.nation_id != league_nation_id;
}

// The league's age bounds on a roster place (0: none).
bool meets_roster_ages(const LEAGUE& league, const PLAYER& player)
{
    if (league.roster_age_minimum > 0 && player.age < league.roster_age_minimum)
        return false;
    return league.roster_age_maximum <= 0 || player.age <= league.roster_age_maximum;
}

}  // namespace

bool LEAGUE::check_foreigner_rules(int32_t player_id, int32_t team_id, bool count_team, bool international) const
{
    DATABASE* database = current_database;
    const PLAYER* player = database && player_id > 0 ? database->get_player(player_id) : nullptr;
    if (!player)
        return false;
    const FOREIGNER_RULES rules = rules_in_force(*this, database);
    // Whether he is a foreigner matters only under a limit: without one
    // (most leagues) neither the club nor the home nations are looked up.
    if (rules.limit != -1 && (rules.limit <= 0 || !count_team || team_id <= 0))
        return international || meets_roster_ages(*this, *player);
    const TEAM* team = team_id > 0 ? database->get_team(team_id) : nullptr;
    const bool counted = rules.limit > 0 && team && count_team;
    if (!counted && rules.limit != -1)
        return international || meets_roster_ages(*this, *player);
    PTRARRAY home_nations;
    if (!rules.by_team_nation && region_id > 0 && database->world)
        database->world->get_nations_of_region(&home_nations, region_id);
    const bool foreign = is_foreign(*player, team, rules.by_team_nation, home_nations, nation_id);

    if (counted && foreign) {
        int32_t listed = 0;
        int32_t foreigners = 0;
        int32_t foreign_pitchers = 0;
        int32_t foreign_hitters = 0;
        for (int32_t id : team->rosters[ROSTER_ALL]) {
            const PLAYER* member = id > 0 ? database->get_player(id) : nullptr;
            if (!member)
                continue;
            ++listed;
            if (!is_foreign(*member, team, rules.by_team_nation, home_nations, nation_id))
                continue;
            ++foreigners;
            if (member->position == 1)
                ++foreign_pitchers;
            else
                ++foreign_hitters;
        }
        // A full roster list of 25 or more carries the limits twice over.
        const int32_t scale = listed / 25 + 1;
        const bool pitcher = player->position == 1;
        if (rules.hitter_limit > 0 && !pitcher && foreign_hitters >= rules.hitter_limit * scale)
            return false;
        if (rules.pitcher_limit > 0 && pitcher && foreign_pitchers >= rules.pitcher_limit * scale)
            return false;
        if (foreigners >= rules.limit * scale)
            return false;
    }

    if (rules.limit == -1) {
        if (!rules.by_team_nation && foreign)
            return false;
        if (rules.by_team_nation && team && player->nation_id != team->nation_id)
            return false;
    }
    return international || meets_roster_ages(*this, *player);
}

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
