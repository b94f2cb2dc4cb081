// Ending the designations for assignment that ran out: back onto the active
// roster, outright to an affiliate, or released.

#include "model/transactions/dfa_release.h"

#include <algorithm>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_comparators.h"
#include "model/transactions/level_moves.h"
#include "model/world/world.h"
#include "platform/log_file.h"

namespace {

// Reaching this number alone does not end a player's stay: keep_player also asks whether an option
// was used this year.
constexpr int16_t OPTIONS_ALLOWED = 3;
// Morale events of an outright assignment, by where he comes from.
constexpr int32_t MORALE_DOWN_FROM_TOP = 24;
// A larger level number is a lower rung, so going from level 4 to level 3 counts as moving up.
// Equal levels raise no event.
constexpr int32_t MORALE_MOVED_UP = 23;
constexpr int32_t MORALE_MOVED_DOWN = 22;

int32_t roster_list_count(const TEAM& team)
{
    // Id 0 marks an empty slot. The whole array is scanned, so gaps between players do not matter.
    return int32_t(std::count_if(std::begin(team.rosters[ROSTER_ALL]), std::end(team.rosters[ROSTER_ALL]),
                                 [](int32_t id) { return id != 0; }));
}

// The first affiliate, in the order of the affiliate list, whose league sets
// no active-roster limit or whose roster list is below it.
TEAM* affiliate_with_room(DATABASE* database, const TEAM& organization)
{
    PTRARRAY affiliates(TEAM_AFFILIATE_SLOTS);
    organization.get_affiliate_list(&affiliates);
    for (int32_t i = 0; i < affiliates.count; ++i) {
        auto* affiliate = static_cast<TEAM*>(affiliates.get(i));
        // Empty entries and affiliates without a known league are skipped, as there is no limit to
        // compare with.
        const LEAGUE* league = affiliate ? database->get_league(affiliate->league_id) : nullptr;
        if (!league)
            continue;
        const int32_t limit = league->rules_active_roster_limit;
        // With a limit of 25, a list of 24 has room and one of 25 does not.
        if (limit == 0 || roster_list_count(*affiliate) < limit)
            return affiliate;
    }
    return nullptr;
}

// Moves the player to the first affiliate with room. Without one it returns false before changing
// anything, and the caller then releases him.
bool outright(DATABASE* database, TEAM* organization, PLAYER* player)
{
    TEAM* affiliate = affiliate_with_room(database, *organization);
    if (!affiliate)
        return false;
    // Looked up before the move, because both the removal and the comparison of levels need the
    // team he leaves.
    TEAM* from = database->get_team(player->team_id);
    if (from)
        from->remove_player_from_roster_lists(true, player, true);
    // A player already at the chosen affiliate gets no move texts and no morale event, just his
    // place on the active roster.
    if (from && from != affiliate) {
        write_level_move_texts(affiliate->team_id, player, from->team_id);
        if (from->team_id == affiliate->parent_team_id)
            player->add_morale_event(MORALE_DOWN_FROM_TOP);
        else if (from->level > affiliate->level)
            player->add_morale_event(MORALE_MOVED_UP);
        else if (from->level < affiliate->level)
            player->add_morale_event(MORALE_MOVED_DOWN);
    }
    player->designated_for_assignment = 0;
    return affiliate->add_player_to_active_roster(player);
}

bool waivers_still_run(const PLAYER& player)
{
    // False means he cleared waivers: nobody claimed him and no days are left.
    return player.claimed_team_id != 0 || player.days_on_waivers_left > 0;
}

// True when the player stays with the organisation; false when he is to be
// released.
bool keep_player(DATABASE* database, TEAM* organization, PLAYER* player)
{
    // Major contracts have three ways to stay: not on waivers, back to the active roster; cleared
    // without a right to refuse, outright; cleared with that right, the active roster again.
    if (player->contract.is_major) {
        TEAM* his_team = database->get_team(player->team_id);
        if (!his_team)
            his_team = organization;
        if (!player->is_on_waivers)
            return his_team->place_on_active_roster(player);
        if (waivers_still_run(*player))
            return false;
        if (!player->can_refuse_assignment(0))
            return outright(database, organization, player);
        return his_team->place_on_active_roster(player);
    }
    // With three options used and none of them this year he is let go; if one was used this year,
    // the waiver check below decides.
    if (player->options_used >= OPTIONS_ALLOWED && !player->option_used_this_year)
        return false;
    if (!player->is_on_waivers || !waivers_still_run(*player))
        return outright(database, organization, player);
    return false;
}

void handle_organization(DATABASE* database, TEAM* organization, int32_t days_left)
{
    // Must run before the loop, which reads the player_list it builds.
    organization->build_organization_list();
    // The moves below rebuild the team's working lists: the candidates are
    // taken first.
    PTRARRAY due;
    for (int32_t i = 0; i < organization->player_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(organization->player_list.get(i));
        // The bound is inclusive: with days_left 0 a player with 0 days left is due and one with 1
        // is not.
        if (player && player->designated_for_assignment && player->days_on_dfa_left <= days_left)
            due.add(player);
    }
    for (int32_t i = 0; i < due.count; ++i) {
        auto* player = static_cast<PLAYER*>(due.get(i));
        if (!keep_player(database, organization, player))
            organization->release_player(player, true);
        const std::string line = std::string("Called team->release_player(p) for ") + organization->name.c_str() +
                                 ", " + player->get_full_name(false).c_str();
        add_to_log_file("MANAGER_HOME_PAGE::release_dfa", line.c_str());
    }
}

}  // namespace

// Goes through the clubs of each top league and settles every designation with at most the given
// number of days left. Without a current database or world it does nothing.
void release_dfa(int32_t day)
{
    DATABASE* database = current_database;
    if (!database || !database->world)
        return;
    // A negative day counts as 0, so -3 still takes the designations that have run out.
    const int32_t days_left = std::max(day, 0);
    const int32_t a_to_z = 1;
    PTRARRAY& leagues = database->world->leagues;
    PTRARRAY teams;
    for (int32_t l = 0; l < leagues.count; ++l) {
        auto* league = static_cast<LEAGUE*>(leagues.get(l));
        // Leagues with a parent are passed over, so the pass starts from the clubs of parentless
        // leagues only.
        if (!league || league->deleted || league->parent_league_id != 0)
            continue;
        league->get_teams(&teams, true);
        // Sorting by name fixes the order in which the organizations are handled and logged. The
        // flag is passed by address and has to outlive the call.
        teams.sort(compare_teams_by_name, const_cast<int32_t*>(&a_to_z));
        for (int32_t t = 0; t < teams.count; ++t)
            if (auto* team = static_cast<TEAM*>(teams.get(t)))
                handle_organization(database, team, days_left);
    }
}
