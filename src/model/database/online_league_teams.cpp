/*
 * Selects the teams of a loaded game that can be offered in an online league, and locates a single
 * team in its league's tree. Both counts build the full sorted list and take its size, so the
 * filter in is_online_league_team decides lists and counts alike. find_team_structure does not
 * apply that filter.
 */
#include "model/database/online_league_teams.h"

#include <cstring>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"

namespace {

bool is_online_league_team(const DATABASE* database, const TEAM* team)
{
    // The null test comes first, since the team array's entries are passed in unchecked.
    if (team == nullptr || team->deleted || team->allstar_team || team->parent_team_id != 0)
        return false;
    const LEAGUE* league = database->get_league(team->league_id);
    return league != nullptr && !league->deleted && league->parent_league_id == 0;
}

int compare_by_name_then_id(const void* a, const void* b, void*)
{
    const TEAM* x = static_cast<const TEAM*>(a);
    const TEAM* y = static_cast<const TEAM*>(b);
    const int by_name = std::strcmp(x->name.c_str(), y->name.c_str());
    if (by_name != 0)
        return by_name;
    // Ids break ties so that equal names have a fixed order; they are compared rather than
    // subtracted, so no difference can overflow.
    return x->team_id < y->team_id ? -1 : x->team_id > y->team_id ? 1 : 0;
}

}  // namespace

void get_online_league_teams(const DATABASE* database, PTRARRAY* list, bool only_open)
{
    // Emptied before the null check, so a missing database gives an empty list rather than the old
    // contents.
    list->remove_all();
    if (database == nullptr)
        return;
    for (int32_t i = 0; i < database->teams.count; ++i) {
        TEAM* team = static_cast<TEAM*>(database->teams.data[i]);
        if (is_online_league_team(database, team) && !(only_open && team->human_id != 0))
            list->add(team);
    }
    list->sort(compare_by_name_then_id);
}

int32_t count_online_league_teams(const DATABASE* database)
{
    PTRARRAY teams;
    get_online_league_teams(database, &teams, false);
    return teams.count;
}

int32_t count_online_league_openings(const DATABASE* database)
{
    PTRARRAY teams;
    get_online_league_teams(database, &teams, true);
    return teams.count;
}

TEAM_STRUCTURE find_team_structure(const DATABASE* database, int32_t team_id)
{
    TEAM_STRUCTURE found;
    const TEAM* team = database ? database->get_team(team_id) : nullptr;
    if (team == nullptr)
        return found;
    found.league = database->get_league(team->league_id);
    if (found.league == nullptr)
        return found;
    // The divisions' own id lists are searched, and the first division holding the id ends the
    // search. The null tests in the loop conditions skip a missing sub-league or division.
    for (int32_t s = 0; s < found.league->sub_leagues.count; ++s) {
        SUB_LEAGUE* sub = found.league->get_sub_league(s);
        for (int32_t d = 0; sub != nullptr && d < sub->divisions.count; ++d) {
            DIVISION* division = sub->get_division(d);
            for (int32_t t = 0; division != nullptr && t < division->team_ids.count; ++t) {
                if (division->get_team_id(t) == team_id) {
                    found.sub_league = sub;
                    found.division = division;
                    return found;
                }
            }
        }
    }
    // Without a division the team's own sub-league index still places it.
    found.sub_league = found.league->get_sub_league(team->sub_league_id);
    return found;
}
