/*
 * Turns a suggested level and a season's performance into a promote, stay or demote answer. The
 * look-up half gathers the inputs from the current database and hands them to a rule that uses
 * only its arguments, so the thresholds can be tested without a world.
 */
#include "model/transactions/promotion_advice.h"

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/transactions/minor_league_distribution.h"

namespace {

constexpr int32_t ROOKIE_LEVEL = 6;

}  // namespace

int32_t promotion_advice_for(int32_t suggested_level, int32_t current_level, double performance,
                             bool lowest_affiliate)
{
    const int32_t s = suggested_level, c = current_level;
    bool demote = false;
    // Lower numbers are higher levels: suggested 2 against current 4 promotes even at -5.0, while
    // 3 against 4 needs a performance above 0.
    if (s < c)
        return performance > 0 || s < c - 1 ? PROMOTION_ADVICE_PROMOTE : PROMOTION_ADVICE_NONE;
    // The bounds differ: one level lower, exactly -2 stays; at his own level, exactly -7 demotes.
    if (s > c)
        demote = performance < -2 || s > c + 1;
    else
        demote = performance <= -7;
    // Nobody goes below the organisation's bottom rung.
    if (!demote || lowest_affiliate || c == ROOKIE_LEVEL)
        return PROMOTION_ADVICE_NONE;
    return PROMOTION_ADVICE_DEMOTE;
}

int32_t get_promotion_advice(PLAYER* player)
{
    if (!player || !current_database || !current_database->world)
        return PROMOTION_ADVICE_NONE;
    const LEAGUE* league = get_parent_league(player->league_id, current_database);
    TEAM* team = current_database->get_team(player->team_id);
    if (!league || !team)
        return PROMOTION_ADVICE_NONE;
    const int32_t suggested = suggest_player_level(league, player, nullptr);
    return promotion_advice_for(suggested, team->level, player->calc_current_season_performance(),
                                team->is_lowest_affiliate());
}
