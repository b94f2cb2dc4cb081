/*
 * Changes the names, nations and parent clubs of teams, and the names of sub-leagues. The
 * functions check their arguments before they write, so a false result means that nothing was
 * changed. A team's city is looked up from its name and nation together, so the lookup runs after
 * the new value is stored.
 */
#include "model/league/league_names.h"

#include <algorithm>
#include <iterator>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace {

// Reads the name and nation from the team itself, so both must already hold their new values.
void link_city_by_name(const WORLD& world, TEAM* team)
{
    team->city_id = world.get_city_id_by_name(team->name.c_str(), team->nation_id);
}

}  // namespace

bool rename_team(DATABASE* database, TEAM* team, const char* name, bool move_city)
{
    if (!database || !database->world || !team || !name)
        return false;
    team->name.set(name);
    if (move_city)
        link_city_by_name(*database->world, team);
    return true;
}

bool set_team_nation(DATABASE* database, TEAM* team, int32_t nation_id, bool move_city)
{
    if (!database || !database->world || !team)
        return false;
    // An unknown nation is accepted only when no city has to be looked up, as there would be no
    // nation to search in.
    const bool unknown = nation_id == TEAM_NATION_UNKNOWN && !move_city;
    if (!unknown && !database->world->get_nation(nation_id))
        return false;
    team->nation_id = nation_id;
    if (move_city)
        link_city_by_name(*database->world, team);
    return true;
}

bool set_team_affiliation(DATABASE* database, TEAM* team, int32_t parent_team_id, bool with_people)
{
    if (!database || !team)
        return false;
    // The former parent is whichever club holds this one in its slots: the
    // club's own parent link may already name the new one.
    for (int32_t i = 0; i < database->teams.count; ++i) {
        // The search goes on after a match, so a team held by several clubs leaves them all.
        auto* holder = static_cast<TEAM*>(database->teams.get(i));
        if (holder && holder != team &&
            std::find(std::begin(holder->affiliates), std::end(holder->affiliates), team->team_id) !=
                std::end(holder->affiliates))
            holder->remove_affiliate(team->team_id, with_people);
    }
    // Cleared before the new parent is looked up: an id that is 0, not in the database or the
    // team's own leaves it without a parent, and that still counts as success.
    team->parent_team_id = 0;
    TEAM* parent = parent_team_id > 0 ? database->get_team(parent_team_id) : nullptr;
    // A club is never its own organisation's affiliate.
    if (!parent || parent == team)
        return true;
    team->parent_team_id = parent->team_id;
    parent->add_affiliate(team->team_id, with_people);
    return true;
}

bool rename_sub_league(DATABASE* database, LEAGUE* league, int32_t index, const char* text, bool abbreviation,
                       bool with_all_star_team)
{
    // The index is checked before the list is read, and a league with fewer sub-leagues is
    // expected to give null here.
    auto* sub_league =
        league && text && index >= 0 && index < 2 ? static_cast<SUB_LEAGUE*>(league->sub_leagues.get(index)) : nullptr;
    if (!sub_league)
        return false;
    (abbreviation ? sub_league->abbr : sub_league->name).set(text);
    const int32_t all_star_id = index == 0 ? league->allstar_team_id0 : league->allstar_team_id1;
    // A missing all-star club is no failure: the sub-league has its new text by now and the result
    // stays true.
    TEAM* all_stars = with_all_star_team && database && all_star_id > 0 ? database->get_team(all_star_id) : nullptr;
    if (all_stars)
        (abbreviation ? all_stars->abbr : all_stars->name).set(text);
    return true;
}
