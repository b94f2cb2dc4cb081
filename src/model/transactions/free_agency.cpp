// A player leaving his organisation as a free agent: his contract ran out or
// his club did not offer him arbitration.

#include <cstdint>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/player/player.h"
#include "model/player/position_label.h"
#include "model/team/team.h"
#include "model/transactions/release_and_waivers.h"

namespace {

// The general kind of history line.

const char* history_text(const PLAYER& player, bool not_offered_arbitration)
{
    if (!player.contract.is_major)
        return "Became a minor league free agent.";
    return not_offered_arbitration ? "Was not offered arbitration and became a free agent." : "Became a free agent.";
}

}  // namespace

void become_free_agent(TEAM* team, PLAYER* player, bool not_offered_arbitration)
{
    if (!team || !player || player->id == 0)
        return;
    DATABASE* database = current_database;
    const bool was_active = team->is_on_active_roster(player->id);
    if (player->team_id == team->team_id)
        player->add_history_line(history_text(*player, not_offered_arbitration), HISTORY_GENERAL);
    const std::string text = std::string(player_position_text(*player)) + " " + player->get_html_link() +
                             (not_offered_arbitration ? " was not offered arbitration, becomes a free agent."
                                                      : " becomes a free-agent.");

    if (team->parent_team_id != 0) {
        TEAM* parent = database ? database->get_team(team->parent_team_id) : nullptr;
        if (parent && parent != team) {
            parent->remove_player_from_roster_lists(true, player, true);
            parent->add_transaction_line(text.c_str(), false, true);
        }
        player->remove_from_team(team, true, false);
        team->add_transaction_line(text.c_str(), true, true);
        return;
    }
    if (player->team_id != team->team_id) {
        // He plays for one of the organisation's affiliates: the move is that
        // club's.
        TEAM* own = database ? database->get_team(player->team_id) : nullptr;
        if (own && own != team) {
            become_free_agent(own, player, false);
            return;
        }
    }
    player->remove_from_team(team, true, false);
    team->add_transaction_line(text.c_str(), was_active, true);
}
