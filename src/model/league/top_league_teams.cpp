/*
 * Selects the clubs of top-level leagues and finds the division that lists a given club. The two
 * counting functions run the full collection into a temporary list, so a count always follows the
 * same rules as the list itself. The collection works on the database passed in, while the
 * division search uses the current database.
 */
#include "model/league/top_league_teams.h"

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/team/team_comparators.h"
#include "model/world/world.h"
#include "platform/list_order.h"
#include "platform/ptrarray.h"

namespace {

bool counts_as_top_club(const TEAM* team, bool computer_only)
{
    if (team == nullptr || team->deleted || team->allstar_team)
        return false;
    // A parent id of 0 or the club's own id both mean independent here: club 5 passes with parent
    // 0 or 5 and fails with parent 3.
    if (team->parent_team_id > 0 && team->parent_team_id != team->team_id)
        return false;
    return !(computer_only && team->human_team);
}

int32_t count_teams(const DATABASE* database, bool computer_only)
{
    PTRARRAY teams;
    collect_top_league_teams(database, &teams, computer_only);
    return teams.count;
}

}  // namespace

void collect_top_league_teams(const DATABASE* database, PTRARRAY* teams, bool computer_only)
{
    if (teams == nullptr)
        return;
    // Emptying comes before the database check, so a missing database or world gives an empty list
    // and not the previous contents.
    teams->remove_all();
    if (database == nullptr || database->world == nullptr)
        return;
    const PTRARRAY& leagues = database->world->leagues;
    PTRARRAY league_teams;
    for (int32_t i = 0; i < leagues.count; ++i) {
        const LEAGUE* league = static_cast<const LEAGUE*>(leagues.get(i));
        if (league == nullptr || league->deleted || league->parent_league_id != 0)
            continue;
        league->get_teams(&league_teams, true);
        for (int32_t t = 0; t < league_teams.count; ++t)
            if (counts_as_top_club(static_cast<const TEAM*>(league_teams.get(t)), computer_only))
                teams->add(league_teams.get(t));
    }
    // Sorting once after the loop orders the clubs by name across all leagues, not league by
    // league.
    sort_list(teams, compare_teams_by_name, 1);  // A to Z
}

int32_t count_top_league_teams(const DATABASE* database)
{
    return count_teams(database, false);
}

int32_t count_ai_top_league_teams(const DATABASE* database)
{
    return count_teams(database, true);
}

bool find_team_division(int32_t team_id, DIVISION** division, SUB_LEAGUE** sub_league, LEAGUE** league)
{
    // The results are cleared before anything can fail, so a caller never keeps values from an
    // earlier search. Each pointer may be null if that result is not wanted.
    if (division != nullptr)
        *division = nullptr;
    if (sub_league != nullptr)
        *sub_league = nullptr;
    if (league != nullptr)
        *league = nullptr;
    const DATABASE* database = current_database;
    // Ids run from 1 up to and including the count: with 30 teams, 30 is looked up and 31 is not.
    const TEAM* team = database != nullptr && team_id >= 1 && team_id <= database->teams.count
                           ? database->get_team(team_id)
                           : nullptr;
    LEAGUE* own = team != nullptr ? database->get_league(team->league_id) : nullptr;
    if (own == nullptr)
        return false;
    for (int32_t s = 0; s < own->sub_leagues.count; ++s) {
        SUB_LEAGUE* sub = own->get_sub_league(s);
        // The null test sits in the loop condition, so an empty slot gives no passes and the
        // search moves on to the next one.
        for (int32_t d = 0; sub != nullptr && d < sub->divisions.count; ++d) {
            DIVISION* found = sub->get_division(d);
            for (int32_t i = 0; found != nullptr && i < found->team_ids.count; ++i) {
                if (found->get_team_id(i) != team_id)
                    continue;
                if (division != nullptr)
                    *division = found;
                if (sub_league != nullptr)
                    *sub_league = sub;
                if (league != nullptr)
                    *league = own;
                // Returning from the innermost loop makes the first listing win and keeps the
                // three results from the same branch.
                return true;
            }
        }
    }
    return false;
}
