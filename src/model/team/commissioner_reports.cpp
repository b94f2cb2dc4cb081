/*
 * Walks the database's leagues and clubs to build the commissioner's lists, and compares a club's
 * team file date with today. The DFA rows start from commissioner_report_teams and so keep its
 * club order, while the roster check goes straight over the database's teams and never looks at
 * their league. Rows point into the database and own only their message text, so they are of use
 * only while those players and teams exist.
 */
#include "model/team/commissioner_reports.h"

#include <algorithm>
#include <cstring>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/kelm_string.h"

namespace {

bool is_parent_club(const TEAM* team)
{
    return team && !team->deleted && !team->allstar_team && team->parent_team_id == 0;
}

}  // namespace

std::vector<TEAM*> commissioner_report_teams(DATABASE& database)
{
    std::vector<TEAM*> listed;
    const WORLD* world = database.world;
    for (int32_t l = 0; world && l < world->leagues.count; ++l) {
        const auto* league = static_cast<const LEAGUE*>(world->leagues.get(l));
        if (!league || league->deleted || league->parent_league_id != 0)
            continue;
        std::vector<TEAM*> clubs;
        for (int32_t t = 0; t < database.teams.count; ++t) {
            auto* team = static_cast<TEAM*>(database.teams.get(t));
            if (is_parent_club(team) && team->league_id == league->league_id)
                clubs.push_back(team);
        }
        // The sort covers one league's clubs at a time, so the league order outranks the names: a
        // Bears in the second league still follows a Zebras in the first.
        std::stable_sort(clubs.begin(), clubs.end(), [](const TEAM* a, const TEAM* b) {
            const int order = std::strcmp(a->name.c_str(), b->name.c_str());
            return order != 0 ? order < 0 : a->team_id < b->team_id;
        });
        listed.insert(listed.end(), clubs.begin(), clubs.end());
    }
    return listed;
}

std::vector<DFA_REPORT_ROW> dfa_report_rows(DATABASE& database)
{
    std::vector<DFA_REPORT_ROW> rows;
    for (TEAM* organization : commissioner_report_teams(database)) {
        // Must run before the loop below, which reads the player_list this call builds.
        organization->build_organization_list();
        for (int32_t i = 0; i < organization->player_list.count; ++i) {
            auto* player = static_cast<PLAYER*>(organization->player_list.get(i));
            if (player && player->designated_for_assignment)
                rows.push_back({player, organization});
        }
    }
    return rows;
}

std::vector<ROSTER_VIOLATION_ROW> roster_violation_rows(DATABASE& database)
{
    std::vector<ROSTER_VIOLATION_ROW> rows;
    for (int32_t t = 0; t < database.teams.count; ++t) {
        auto* team = static_cast<TEAM*>(database.teams.get(t));
        if (!team || team->deleted || team->allstar_team)
            continue;
        KELM_STRING message;
        if (team->check_roster_legality(&message))
            rows.push_back({team, message.c_str()});
    }
    return rows;
}

TEAM_FILE_STATE team_file_state(const TEAM& team, const CALENDAR_DATE& today)
{
    // Tested before the comparison, which can only answer old or current.
    if (!team.team_file_date.is_set())
        return TEAM_FILE_NEVER;
    // Day keys leave out the hour: a file made at 23:00 today is current at 09:00.
    return team.team_file_date.day_key() >= today.day_key() ? TEAM_FILE_CURRENT : TEAM_FILE_OLD;
}
