// The order view's rounds and rows (see draft_order_listing.h).

#include "model/transactions/draft_order_listing.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/world/world.h"

namespace {

TEAM* team_of(int32_t team_id)
{
    // Null for id 0 or without a database, which the rows treat as an empty place.
    return team_id != 0 && current_database ? current_database->get_team(team_id) : nullptr;
}

// n places in rows of two: place r + 1 on the left, r + rows + 1 on the
// right; a row goes only when its left place has a team.
template <typename TEAM_AT>
std::vector<DRAFT_ORDER_ROW> rows_of(int32_t n, TEAM_AT team_at)
{
    std::vector<DRAFT_ORDER_ROW> rows;
    // Rounded up, so an odd count leaves the last right half empty: 7 places make 4 rows, the
    // first pairing 1 with 5 and the last holding 4 alone.
    const int32_t row_count = (n + 1) / 2;
    for (int32_t r = 0; r < row_count; ++r) {
        DRAFT_ORDER_ROW row;
        row.left = {r + 1, team_at(r + 1)};
        // This drops the right place too, even when that one has a team.
        if (!row.left.team)
            continue;
        if (r + row_count + 1 <= n)
            row.right = {r + row_count + 1, team_at(r + row_count + 1)};
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

bool project_draft_order(DRAFT& draft)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    // Leaves the draft untouched on its own day.
    if (!world || world->is_draft_on_date(draft.league_id, world->current_date))
        return false;
    // The rebuild must come before the transfers, since it clears all picks and would wipe out
    // changes already applied. Other draft types keep their stored order as the base.
    if (draft.draft_type == DRAFT_TYPE_FIRST_YEAR)
        draft.create_draft_order();
    draft.apply_pick_transfers(false);
    return true;
}

int32_t draft_order_pick_number(const DRAFT& draft, int32_t round, int32_t position, int32_t team_count)
{
    // With 5 teams, position 4 of round 2 is pick 5 - 4 + 1 = 2.
    if (draft.serpentine == 1 && round % 2 == 0)
        return team_count - position + 1;
    return position;
}

std::vector<DRAFT_ORDER_ROUND> list_draft_order(const DRAFT& draft, const DRAFT_ORDER_LIMITS& limits)
{
    std::vector<DRAFT_ORDER_ROUND> rounds;
    // Counts only the clubs that take part, so an expansion draft runs backwards over its new
    // clubs alone.
    const int32_t team_count = draft.count_order_teams();
    const int32_t last = std::min<int32_t>(draft.rounds, limits.rounds);
    // Tests the limited round count, so a screen limited to one round counts as a one-round draft
    // here.
    const bool supplemental_shown =
        draft.compensation_picks.count > 0 && (!limits.supplemental_needs_round_two || last > 1);
    for (int32_t round = 1; round <= last; ++round) {
        DRAFT_ORDER_ROUND shown;
        shown.round = round;
        // The pick number is turned round only here; the stored picks are read as they are. A
        // place without a pick gives null.
        shown.rows = rows_of(draft.count_picks_in_round(round, false), [&](int32_t position) {
            const DRAFT_PICK* pick =
                draft.find_pick(round, draft_order_pick_number(draft, round, position, team_count));
            return pick ? team_of(pick->team_id) : nullptr;
        });
        rounds.push_back(std::move(shown));
        if (round == 1 && supplemental_shown) {
            DRAFT_ORDER_ROUND supplemental;
            supplemental.round = 1;
            supplemental.supplemental = true;
            supplemental.rows = rows_of(draft.compensation_picks.count, [&](int32_t position) {
                // Positions start at 1, the list at 0.
                const auto* entry = static_cast<const COMPENSATION_PICK*>(draft.compensation_picks.get(position - 1));
                return entry ? team_of(entry->team_id) : nullptr;
            });
            rounds.push_back(std::move(supplemental));
        }
    }
    return rounds;
}
