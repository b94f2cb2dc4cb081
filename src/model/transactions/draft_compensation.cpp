// The picks a draft owes for the next year: compensation picks in the
// supplemental round and extra picks behind a place of a round. Drafts of an
// association that shares its draft keep them on the shared draft, which is
// the first-year player draft of the association's first league.

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/transactions/draft.h"
#include "model/world/association.h"

namespace {

DRAFT* queue_of(DRAFT* draft)
{
    if (draft->association_id <= 0 || current_database == nullptr)
        return draft;
    const ASSOCIATION* association = current_database->get_association(draft->association_id);
    if (association == nullptr || !association->shared_amateur_draft)
        return draft;
    const LEAGUE* first = association->get_first_league();
    return first && first->amateur_draft ? first->amateur_draft : draft;
}

}  // namespace

void DRAFT::add_compensation_pick(int32_t team_id, int32_t order_value)
{
    queue_of(this)->compensation_picks.add(new COMPENSATION_PICK{team_id, order_value});
}

void DRAFT::add_extra_pick(int32_t team_id, int32_t pick_in_round, int32_t round)
{
    auto* pick = new DRAFT_PICK;
    pick->team_id = team_id;
    pick->pick_in_round = pick_in_round;
    pick->round = round;
    pick->supplemental = 1;
    queue_of(this)->extra_picks.add(pick);
}
