// The expansion draft's protection rules (see expansion_protection.h).

#include "model/transactions/expansion_protection.h"

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "platform/ptrarray.h"

bool is_auto_protected(const PLAYER& player, const LEAGUE& league)
{
    // The test for zero is needed: without it a player with 0 service years would count as
    // protected in a league that has no limit. With a limit of 3, a player with 3 years is
    // protected and one with 4 is not.
    return league.expansion_auto_protect_years != 0 && player.pro_service_years <= league.expansion_auto_protect_years;
}

void list_protection_candidates(TEAM& organisation, const LEAGUE& league, PTRARRAY* players)
{
    players->clear();
    organisation.build_organization_list(false);
    // The players list must not be the organisation's own player_list, which is read here while
    // players grows.
    for (int32_t i = 0; i < organisation.player_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(organisation.player_list.get(i));
        if (player && !is_auto_protected(*player, league))
            players->add(player);
    }
}

void list_protected_players(TEAM& organisation, PTRARRAY* players)
{
    players->clear();
    organisation.build_organization_list(false);
    for (int32_t i = 0; i < organisation.player_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(organisation.player_list.get(i));
        if (player && player->draft_protected)
            players->add(player);
    }
}

bool may_edit_protection_list(const HUMAN_MANAGER* manager, const TEAM& organisation)
{
    // This comes first for everyone: being commissioner lifts only the bar set by draft_page_flag.
    if (!manager || !manager->can_control_team(organisation.team_id))
        return false;
    return !organisation.draft_page_flag || manager->is_commissioner();
}

int32_t expansion_picks_per_club(const LEAGUE& league)
{
    if (league.expansion_pick_limit == 0)
        return -1;
    PTRARRAY teams;
    league.get_teams(&teams, true);
    int32_t expansion = 0;
    for (int32_t i = 0; i < teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(teams.get(i)); team && team->expansion_flag)
            ++expansion;
    // Also keeps the division below from dividing by zero.
    if (expansion == 0)
        return -1;
    // Multiplying first loses less to rounding: 17 clubs, 3 of them expansion, with a limit of 2
    // give 28 / 3 = 9.
    return (teams.count - expansion) * league.expansion_pick_limit / expansion;
}
