// The small list moves of the user's roster transactions: the 40-man and
// playoff rosters, and the waiver state the moves test.

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"

void TEAM::tidy_roster_lists()
{
    // The roster upkeep that mends doubled or stale ids is not built yet;
    // the moves keep the lists in order themselves meanwhile.
}

void TEAM::remove_from_40_man_roster(PLAYER* player)
{
    if (!player)
        return;
    clear_roster_slots(ROSTER_40_MAN, player->id);
    player->is_on_secondary = 0;
}

void TEAM::remove_from_playoff_roster(PLAYER* player)
{
    if (!player)
        return;
    clear_roster_slots(ROSTER_PLAYOFF, player->id);
    remove_from_lineup_block(player->id);
}

bool TEAM::add_to_playoff_roster(PLAYER* player)
{
    if (!player)
        return false;
    const LEAGUE* league = get_rules_league();
    if (league && league->rules_active_roster_limit > 0 && count_playoff_roster() >= league->rules_active_roster_limit)
        return false;
    if (!player->playoff_eligible) {
        // An injury replacement needs a spot left and a player who was in the
        // organisation before the rosters expanded; the player record does
        // not keep that mark yet, so nobody qualifies.
        return false;
    }
    if (is_on_playoff_roster(player->id))
        return true;
    for (int32_t slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot) {
        if (rosters[ROSTER_PLAYOFF][slot] == 0) {
            rosters.set(ROSTER_PLAYOFF, slot, player->id);
            return true;
        }
    }
    return false;
}

bool PLAYER::has_cleared_waivers() const
{
    return is_on_waivers && claimed_team_id == 0 && days_on_waivers_left == 0;
}

bool PLAYER::is_out_of_options() const
{
    return options_used >= 3 && !option_used_this_year;
}

PLAYER* PLAYER::clear_waiver_state()
{
    is_on_waivers = 0;
    irrevocable_waivers = 0;
    claimed_team_id = 0;
    days_on_waivers = 0;
    days_on_waivers_left = 0;
    return this;
}

void PLAYER::remove_from_waivers()
{
    clear_waiver_state();
    // The pull-back mark of a manager's revocable waiver ends with it.
    extra_flag_b = 0;
}

bool PLAYER::mark_pull_back_if_claimed()
{
    // An irrevocable waiver cannot be withdrawn, so the mark would mean
    // nothing there.
    if (!is_on_waivers || irrevocable_waivers)
        return false;
    extra_flag_b = 1;
    return true;
}

bool PLAYER::will_be_pulled_back_if_claimed() const
{
    return is_on_waivers && !irrevocable_waivers && extra_flag_b;
}

void PLAYER::set_locked_to_minor_team(bool locked)
{
    locked_to_minor_team = locked ? 1 : 0;
}
