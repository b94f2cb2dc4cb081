// Small steps of the computer's roster management: whether the organisation
// signed someone, and the players' running strategies from their speed.

#include <cstdint>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/transactions/team_transactions.h"
#include "model/world/world.h"

namespace {

int32_t stealing_level(bool historical, int32_t s, int32_t current)
{
    if (!historical) {
        if (s >= 81)
            return 2;
        if (s >= 66)
            return 1;
        return current;
    }
    if (s >= 81)
        return 5;
    if (s >= 66)
        return 4;
    if (s >= 56)
        return 3;
    if (s >= 51)
        return 2;
    if (s >= 46)
        return 1;
    if (s <= 0)
        return -2;
    return current;
}

int32_t running_level(int32_t r, int32_t current)
{
    if (r >= 221)
        return 4;
    if (r >= 201)
        return 3;
    if (r >= 191)
        return 2;
    if (r >= 171)
        return 1;
    return current;
}

}  // namespace

bool TEAM::has_just_signed_player()
{
    build_organization_list();
    for (int32_t i = 0; i < player_list.count; ++i)
        if (auto* p = static_cast<PLAYER*>(player_list.get(i)); p && p->just_signed)
            return true;
    return false;
}

void TEAM::set_player_running_strategies()
{
    DATABASE* database = current_database;
    const LEAGUE* league = database ? database->get_league(league_id) : nullptr;
    if (league && league->parent_league_id != 0)
        if (const LEAGUE* parent = database->get_league(league->parent_league_id))
            league = parent;
    const bool historical = league && league->historical_league;
    build_roster_list();
    for (int32_t i = 0; i < player_list.count; ++i) {
        auto* p = static_cast<PLAYER*>(player_list.get(i));
        const int32_t s = p->values.stealing_value;
        p->strategy_stealing = stealing_level(historical, s, p->strategy_stealing);
        if (historical && s > 45)
            p->strategy_override_team = 1;
        p->strategy_running = running_level(p->values.running_value, p->strategy_running);
    }
}
