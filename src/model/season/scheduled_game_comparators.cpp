/*
 * Adapts the orders of scheduled games to the untyped list form, casting the items and unwrapping
 * the flag before the typed date order decides. The human-first order also reads current_database
 * to find the teams.
 */
#include "model/season/scheduled_game_comparators.h"

#include "model/database/database.h"
#include "model/season/scheduled_game.h"
#include "model/season/scheduled_game_order.h"
#include "model/team/team.h"
#include "platform/list_order.h"

namespace {

const SCHEDULED_GAME* as_game(const void* item) { return static_cast<const SCHEDULED_GAME*>(item); }

// Gives 0 without a database, and a team that is not found counts as not human-run.
int32_t has_human_team(const SCHEDULED_GAME* game)
{
    if (!current_database)
        return 0;
    const TEAM* away = current_database->get_team(game->away_team);
    const TEAM* home = current_database->get_team(game->home_team);
    return (away && away->human_team) || (home && home->human_team) ? 1 : 0;
}

}  // namespace

int compare_scheduled_games_by_date(const void* a, const void* b, void* flag)
{
    return compare_scheduled_games_by_date(as_game(a), as_game(b), list_flag(flag));
}

int compare_scheduled_games_human_first(const void* pa, const void* pb, void* flag)
{
    const SCHEDULED_GAME* a = as_game(pa);
    const SCHEDULED_GAME* b = as_game(pb);
    const int result = order_by_value(has_human_team(a), has_human_team(b), list_flag(flag));
    // The fixed 1 keeps both groups earliest first, whichever group leads.
    return result != 0 ? result : compare_scheduled_games_by_date(a, b, 1);
}
