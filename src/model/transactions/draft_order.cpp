// The drafts' pick orders and pools. The order makers and the pool rules come
// with the drafts themselves; until then an order stays as it is and a pool
// is only emptied.

#include "model/transactions/draft.h"
#include "model/transactions/rule5_draft.h"

void DRAFT::create_draft_order() {}

void DRAFT::create_random_draft_order() {}

void DRAFT::build_eligible_player_list()
{
    eligible_players.remove_all();
}

void RULE5_DRAFT::create_draft_order() {}
