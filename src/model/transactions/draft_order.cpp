// The drafts' pick orders and pools. The order makers and most pool rules
// come with the drafts themselves; until then an order stays as it is and a
// pool holds only the players declared eligible for the draft's league.

#include "model/transactions/draft.h"

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/transactions/rule5_draft.h"

void DRAFT::create_draft_order() {}

void DRAFT::create_random_draft_order() {}

// Incomplete: the declared-eligible players of a first-year or inaugural
// draft, in the database's order. The feeder-league path, the leagues of a
// common draft, the expansion and free-agent pools, unsigned picks and the
// foreigner rules come with the drafts.
void DRAFT::build_eligible_player_list()
{
    eligible_players.remove_all();
    const DATABASE* database = current_database;
    if (!database || league_id == 0 || (draft_type != 0 && draft_type != 1))
        return;
    for (int32_t i = 0; i < database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        if (player && !player->deleted && !player->retired && !player->hidden && player->draft_eligible &&
            (player->draft_league_id == 0 || player->draft_league_id == league_id))
            eligible_players.add(player);
    }
}

void RULE5_DRAFT::create_draft_order() {}
