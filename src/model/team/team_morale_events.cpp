// Events that move the morale of a whole roster at once, and the
// achievement of reaching the playoffs.

#include <cstdint>

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_triggers.h"
#include "model/world/world.h"

namespace {

// The morale event of a team that takes part in the playoffs.
constexpr int32_t REACHED_PLAYOFFS = 8;

}  // namespace

void TEAM::apply_morale_event_to_roster(int32_t kind)
{
    DATABASE* database = current_database;
    if (!database)
        return;
    if (kind == REACHED_PLAYOFFS && parent_team_id == 0)
        if (HUMAN_MANAGER* human = database->get_human_manager(human_id))
            human->award_achievement(ACHIEVEMENT_GOING_TO_THE_PLAYOFFS, " ");
    const WORLD* world = database->world;
    if (!world || !world->settings.morale_system)
        return;
    LEAGUE* league = database->get_league(league_id);
    // The roster list holds the team's own players; its affiliates keep theirs.
    for (const int32_t player_id : rosters[ROSTER_ALL]) {
        PLAYER* player = player_id > 0 ? database->get_player(player_id) : nullptr;
        if (!player)
            continue;
        const int32_t before = player->compute_morale();
        player->add_morale_event(kind);
        const int32_t after = player->compute_morale();
        if (const int32_t event = morale_fall_trigger(before, after))
            trigger_storyline_event(event, database, league, this, DATA_OBJECT_TEAM, player, DATA_OBJECT_PLAYER);
    }
}
