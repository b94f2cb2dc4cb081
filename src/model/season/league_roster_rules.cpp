// The league's roster rules as the day loop checks them for a team.

#include <algorithm>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/foreigner_check.h"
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

// The league's age bounds on a roster place (0: none).
bool meets_roster_ages(const LEAGUE& league, const PLAYER& player)
{
    if (league.roster_age_minimum > 0 && player.age < league.roster_age_minimum)
        return false;
    return league.roster_age_maximum <= 0 || player.age <= league.roster_age_maximum;
}

// The association whose copy of the rules block holds for the league; null
// when it belongs to none.
const ASSOCIATION* association_of(const LEAGUE& league, const DATABASE* database)
{
    if (league.association_id > 0 && database && database->world)
        return static_cast<const ASSOCIATION*>(database->world->associations.get(league.association_id - 1));
    return nullptr;
}

int16_t foreigner_limit_in_force(const LEAGUE& league, const DATABASE* database)
{
    const ASSOCIATION* association = association_of(league, database);
    return association ? association->rules_foreigner_limit : league.rules_foreigner_limit;
}

}  // namespace

// Kept out of the common path, whose frame stays small.
[[gnu::noinline]] static bool counted_foreigner_check(const LEAGUE& league, int32_t team_id, const PLAYER& player,
                                                      bool count_team, bool international)
{
    return FOREIGNER_CHECK(league, team_id).allows(player, count_team, international);
}

FOREIGNER_CHECK::FOREIGNER_CHECK(const LEAGUE& league_in_force, int32_t club_id)
    : league(league_in_force), database(current_database), team_id(club_id)
{
    if (database)
        players = &database->players;
    ages_free = league.roster_age_minimum <= 0 && league.roster_age_maximum <= 0;
    if (const ASSOCIATION* association = association_of(league, database)) {
        limit = association->rules_foreigner_limit;
        pitcher_limit = association->rules_foreigner_pitcher_limit;
        hitter_limit = association->rules_foreigner_hitter_limit;
        by_team_nation = association->foreign_limit_base != 0;
    } else {
        limit = league.rules_foreigner_limit;
        pitcher_limit = league.rules_foreigner_pitcher_limit;
        hitter_limit = league.rules_foreigner_hitter_limit;
        by_team_nation = league.foreign_limit_by_team_nation != 0;
    }
}

const TEAM* FOREIGNER_CHECK::club() const
{
    if (!team_known) {
        team = team_id > 0 && database ? database->get_team(team_id) : nullptr;
        team_known = true;
    }
    return team;
}

// Whether the player counts as a foreigner: against the club's nation under
// team nationality (the league's without a club), else against the league's
// home nations (its region's, or its own nation alone).
bool FOREIGNER_CHECK::is_foreign(const PLAYER& player) const
{
    if (by_team_nation)
        return club() ? player.nation_id != club()->nation_id : player.nation_id != league.nation_id;
    if (!nations_known) {
        nations_known = true;
        if (league.region_id > 0 && database && database->world) {
            PTRARRAY nations;
            database->world->get_nations_of_region(&nations, league.region_id);
            for (int32_t i = 0; i < nations.count; ++i)
                if (const NATION* nation = static_cast<const NATION*>(nations.get(i)))
                    home_nation_ids.push_back(nation->id);
        }
    }
    if (!home_nation_ids.empty())
        return std::find(home_nation_ids.begin(), home_nation_ids.end(), player.nation_id) == home_nation_ids.end();
    return player.nation_id != league.nation_id;
}

void FOREIGNER_CHECK::count_club_foreigners() const
{
    if (counted)
        return;
    counted = true;
    for (int32_t id : club()->rosters[ROSTER_ALL]) {
        const PLAYER* member = id > 0 ? database->get_player(id) : nullptr;
        if (!member)
            continue;
        ++listed;
        if (!is_foreign(*member))
            continue;
        ++foreigners;
        if (member->position == 1)
            ++foreign_pitchers;
        else
            ++foreign_hitters;
    }
}

bool FOREIGNER_CHECK::checked_allows(int32_t player_id, bool count_team, bool international) const
{
    const PLAYER* player = database && player_id > 0 ? database->get_player(player_id) : nullptr;
    return player && allows(*player, count_team, international);
}

bool FOREIGNER_CHECK::allows(const PLAYER& player, bool count_team, bool international) const
{
    // Whether he is a foreigner matters only under a limit: without one
    // (most leagues) neither the club nor the home nations are looked up.
    if (limit != -1 && (limit <= 0 || !count_team || !club()))
        return international || meets_roster_ages(league, player);
    // From here either no foreigner is allowed, or the club's limits count.
    const bool foreign = is_foreign(player);
    if (limit > 0 && foreign) {
        count_club_foreigners();
        // A full roster list of 25 or more carries the limits twice over.
        const int32_t scale = listed / 25 + 1;
        const bool pitcher = player.position == 1;
        if (hitter_limit > 0 && !pitcher && foreign_hitters >= hitter_limit * scale)
            return false;
        if (pitcher_limit > 0 && pitcher && foreign_pitchers >= pitcher_limit * scale)
            return false;
        if (foreigners >= limit * scale)
            return false;
    }
    if (limit == -1) {
        if (!by_team_nation && foreign)
            return false;
        if (by_team_nation && club() && player.nation_id != club()->nation_id)
            return false;
    }
    return international || meets_roster_ages(league, player);
}

bool LEAGUE::check_foreigner_rules(int32_t player_id, int32_t team_id, bool count_team, bool international) const
{
    // Asked per free agent per club by every signing pass: the common case
    // (no limit to count against) reads the limit in force and his age only.
    DATABASE* database = current_database;
    const PLAYER* player = database && player_id > 0 ? database->get_player(player_id) : nullptr;
    if (!player)
        return false;
    const int16_t limit = foreigner_limit_in_force(*this, database);
    if (limit != -1 && (limit <= 0 || !count_team || team_id <= 0))
        return international || meets_roster_ages(*this, *player);
    return counted_foreigner_check(*this, team_id, *player, count_team, international);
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
