/*
 * Redraws the schedule of one league, after refusing an id that leads to no league and a league
 * with a live game already played. Both checks run before the generator is called, so a refusal
 * leaves the list of games untouched. Each of the three ways to fail shows its own error box.
 */
#include "model/season/schedule_rebuild.h"

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/world/world.h"
#include "platform/message_boxes.h"

namespace {

// Any played game of the league, whatever its type.
bool league_has_played_game(const WORLD& world, int32_t league_id)
{
    for (int32_t i = 0; i < world.scheduled_games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(world.scheduled_games.get(i));
        // Slots may be null and deleted games stay in the list, so a played game that was deleted
        // doesn't block the rebuild.
        if (game && !game->deleted && game->league_id == league_id && game->played)
            return true;
    }
    return false;
}

}  // namespace

void schedule_rebuild(int32_t league_id)
{
    // No open database, no world and an unknown id all end in the same message.
    WORLD* world = current_database ? current_database->world : nullptr;
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    if (!league) {
        error_msgbox("schedule_rebuild - league id not found");
        return;
    }
    if (league_has_played_game(*world, league_id)) {
        error_msgbox("Could not rebuild schedule because games have already been played");
        return;
    }
    if (!world->generate_league_schedule(league_id, league->rules_schedule_games_per_team, league->start_date,
                                         league->rules_schedule_typical_series, league->rules_schedule_balanced != 0,
                                         league->rules_schedule_inter_league != 0, GAME_TYPE_REGULAR_SEASON, false))
        error_msgbox("Error - could not generate schedule");
}
