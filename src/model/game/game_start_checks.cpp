// The checks "Start Game" makes of a lineup a human set: the game is
// refused before its first pitch rather than started with a hole in it.

#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/game/game.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/position_and_ordinal_texts.h"

namespace {

// These ids are the result of check_start_lineup, where 0 means no fault, so a topic must not be
// 0.
constexpr int32_t TOPIC_NO_STARTER = 30000031;
constexpr int32_t TOPIC_INJURED_IN_LINEUP = 30000032;
constexpr int32_t TOPIC_LISTED_TWICE = 30000033;
constexpr int32_t TOPIC_POSITION_MISSING = 30000034;

// A player who cannot be found counts as unfit, just like an injured one.
bool fit(const PLAYER* player) { return player && !player->injury_is_injured; }

// Hands the topic back so that a check can write its message and return in one statement. A caller
// who wants just the topic passes null for the text.
int32_t fault(KELM_STRING* text, const TEAM& team, const char* what, const std::string& detail, int32_t topic)
{
    if (text)
        text->set((std::string(team.get_team_name(false)) + what + detail).c_str());
    return topic;
}

}  // namespace

// Reports the first fault found: pitcher, injuries, duplicates, then positions. It also returns 0
// when there is no such side, team or database, so 0 alone does not prove that a lineup was looked
// at.
int32_t GAME::check_start_lineup(int side, KELM_STRING* text) const
{
    const TEAM* team = side == 0 || side == 1 ? teams[side] : nullptr;
    if (!team || !database)
        return 0;
    if (!fit(database->get_player(team->position_players[POSITION_PITCHER])))
        return fault(text, *team,
                     " has no starting pitcher selected or one that is injured. Please select a starting pitcher "
                     "who is eligible to play!",
                     "", TOPIC_NO_STARTER);
    for (const LINEUP_SPOT& spot : team->game_lineup) {
        // An empty spot is no injury; a position it leaves open is for the last check to find.
        if (spot.player_id == 0)
            continue;
        const PLAYER* player = database->get_player(spot.player_id);
        if (!fit(player))
            return fault(text, *team, " has an injured player in the lineup: ",
                         player ? player->get_full_name(false).c_str() : "", TOPIC_INJURED_IN_LINEUP);
    }
    for (int a = 0; a < TEAM_LINEUP_SPOTS; ++a) {
        for (int b = a + 1; b < TEAM_LINEUP_SPOTS; ++b) {
            const int32_t id = team->game_lineup[a].player_id;
            // Two empty spots share the id 0 and must not pass for a player listed twice.
            if (id != 0 && id == team->game_lineup[b].player_id)
                return fault(text, *team, " has a player in the lineup listed twice!", "", TOPIC_LISTED_TWICE);
        }
    }
    if (const int missing = first_missing_position(side))
        return fault(text, *team, " has a position missing in its lineup: ", position_text(missing),
                     TOPIC_POSITION_MISSING);
    return 0;
}
