// The checks a stored trade must keep passing while it waits for an
// answer, and the ports to the trade evaluation and execution.

#include "model/contracts/ai_trade_context.h"
#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"

int32_t TRADE::trade_item_count() const
{
    int32_t items = 0;
    for (int side = 0; side < 2; ++side) {
        items += get_player_count(side);
        for (int32_t round : draft_round[side])
            if (round != 0)
                ++items;
        if (cash[side] > 0)
            ++items;
    }
    return items;
}

bool TRADE::is_still_valid() const
{
    DATABASE* database = current_database;
    if (!database)
        return false;
    for (int side = 0; side < 2; ++side) {
        if (!database->get_team(team_id[side]))
            return false;
        for (int slot = 0; slot < TRADE_PLAYERS_USED; ++slot) {
            if (player_id[side][slot] == 0)
                continue;
            const PLAYER* player = database->get_player(player_id[side][slot]);
            if (!player || player->organization_id != team_id[side])
                return false;
        }
    }
    return true;
}

bool TRADE::blocked_by_deadline() const
{
    DATABASE* database = current_database;
    if (waiting_for_waivers || !database || get_player_count(0) + get_player_count(1) == 0)
        return false;
    for (int side = 0; side < 2; ++side) {
        const TEAM* team = database->get_team(team_id[side]);
        const LEAGUE* league = team ? database->get_league(team->league_id) : nullptr;
        if (league && league->trading_deadline && league->rules_waiver_period_length == 0)
            return true;
    }
    return false;
}

int32_t TRADE::evaluate_trade(int) const
{
    return -1;
}

bool make_trade(TRADE*)
{
    return false;
}

bool AI_TRADE_CONTEXT::prepare(LEAGUE*)
{
    return false;
}

bool AI_TRADE_CONTEXT::propose(int32_t)
{
    return false;
}
