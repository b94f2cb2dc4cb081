// The changes a draft owes the next year: compensation picks in the
// supplemental round, extra picks behind a place of a round and picks that
// pass from one team to another. Drafts of an association that shares its
// draft keep the compensation and extra picks on the shared draft, which is
// the first-year player draft of the association's first league.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/world/association.h"
#include "model/world/world.h"
#include "platform/list_order.h"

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

template <typename T>
void append(PTRARRAY* list, T* item)
{
    if (!list->add(item))
        delete item;
}

const LEAGUE* league_of(int32_t league_id)
{
    return current_database ? current_database->get_league(league_id) : nullptr;
}

// The share of the first round a signing team keeps: a third under the
// modern compensation rules (the league's 2012 rules), else a half.
int32_t protected_share(const LEAGUE* league)
{
    return league && league->cba_2012_rules ? 3 : 2;
}

}  // namespace

void DRAFT::add_compensation_pick(int32_t team_id, int32_t order_value)
{
    append(&queue_of(this)->compensation_picks, new COMPENSATION_PICK{team_id, order_value});
}

void DRAFT::add_extra_pick(int32_t team_id, int32_t pick_in_round, int32_t round)
{
    append(&queue_of(this)->extra_picks, new DRAFT_PICK{round, pick_in_round, team_id, 1});
}

void DRAFT::add_pick_transfer(int32_t from_team_id, int32_t to_team_id, int32_t round, bool any_pick)
{
    auto* transfer = new PICK_TRANSFER;
    transfer->from_team_id = from_team_id;
    transfer->to_team_id = to_team_id;
    transfer->round = static_cast<int16_t>(std::clamp<int32_t>(round, INT16_MIN, INT16_MAX));
    transfer->any_pick = any_pick ? 1 : 0;
    append(&pick_transfers, transfer);
}

int32_t DRAFT::count_team_picks_after_transfers(int32_t team_id, int32_t round) const
{
    if (round > rounds)
        return 0;
    int32_t count = 1;
    for (int32_t i = 0; i < pick_transfers.count; ++i) {
        const auto* transfer = static_cast<const PICK_TRANSFER*>(pick_transfers.get(i));
        if (!transfer || transfer->round != round)
            continue;
        if (transfer->from_team_id == team_id)
            --count;
        else if (transfer->to_team_id == team_id)
            ++count;
    }
    return count;
}

bool DRAFT::team_has_unprotected_pick(int32_t team_id, int32_t round)
{
    if (round > rounds)
        return false;
    // The team's own picks, before any queued change a projection applied.
    int32_t held = 0;
    if (holds_applied_changes) {
        for (const DRAFT_PICK& pick : unapplied_picks)
            if (pick.round == round && pick.team_id == team_id && !pick.supplemental)
                ++held;
    } else {
        held = count_team_picks_in_round(team_id, round);
    }
    for (int32_t i = 0; i < pick_transfers.count; ++i) {
        const auto* transfer = static_cast<const PICK_TRANSFER*>(pick_transfers.get(i));
        if (!transfer || transfer->round != round)
            continue;
        if (transfer->from_team_id == team_id)
            --held;
        else if (transfer->to_team_id == team_id)
            ++held;
    }
    if (held <= 0 || round != 1)
        return held > 0;

    // The first round is judged on the order as it will be, except on the
    // draft's day, when the order is the real one.
    const LEAGUE* league = league_of(league_id);
    WORLD* world = current_database ? current_database->world : nullptr;
    if (!world || !world->is_event_today(true, league_id, LEAGUE_EVENT_FIRST_YEAR_DRAFT)) {
        if (league && league->next_draft_type == 0)
            create_draft_order();
        apply_pick_transfers(false);
    }

    int32_t unprotected = count_team_picks_in_round(team_id, 1);
    const int32_t top = count_draft_teams() / protected_share(league);
    const int32_t first_round = count_picks_in_round(1, false);
    // Supplemental picks among the top places push the protection down.
    int32_t supplemental = 0;
    const int32_t top_places = std::min(std::max(top, 1), first_round);
    for (int32_t place = 1; place <= top_places; ++place)
        if (const DRAFT_PICK* pick = find_pick(1, place); pick && pick->supplemental)
            ++supplemental;
    for (int32_t m = 0; m < first_round && m < top + supplemental; ++m) {
        const DRAFT_PICK* pick = find_pick(1, m + 1);
        if (pick && pick->team_id == team_id && !pick->supplemental)
            --unprotected;
    }
    return unprotected > 0;
}

void DRAFT::apply_pick_transfers(bool clear_lists)
{
    // An order that already holds the queued changes goes back to how it was
    // before them, so that they are applied once.
    if (holds_applied_changes) {
        picks.remove_all();
        for (const DRAFT_PICK& pick : unapplied_picks) {
            auto* copy = new DRAFT_PICK(pick);
            if (!picks.add(copy))
                delete copy;
        }
    } else {
        unapplied_picks.clear();
        unapplied_picks.reserve(static_cast<size_t>(picks.count));
        for (int32_t i = 0; i < picks.count; ++i)
            if (const auto* pick = static_cast<const DRAFT_PICK*>(picks.get(i)))
                unapplied_picks.push_back(*pick);
    }

    const int32_t share = protected_share(league_of(league_id));
    const int32_t protected_last = count_draft_teams() / share / share;
    for (int32_t i = 0; i < pick_transfers.count; ++i) {
        const auto* transfer = static_cast<const PICK_TRANSFER*>(pick_transfers.get(i));
        if (!transfer)
            continue;
        const int32_t round = transfer->round;
        const int32_t count = count_picks_in_round(round, false);
        for (int32_t l = 0; l < count; ++l) {
            if (!transfer->any_pick && round <= 1 && l <= protected_last)
                continue;
            DRAFT_PICK* pick = find_pick(round, l + 1);
            if (!pick || pick->team_id != transfer->from_team_id || pick->supplemental)
                continue;
            if (transfer->to_team_id != 0) {
                pick->team_id = transfer->to_team_id;
            } else {
                for (int32_t j = 0; j < picks.count; ++j) {
                    auto* later = static_cast<DRAFT_PICK*>(picks.get(j));
                    if (later && later->round == round && later->pick_in_round > l + 1)
                        --later->pick_in_round;
                }
                for (int32_t j = 0; j < picks.count; ++j)
                    if (picks.get(j) == pick) {
                        picks.remove_at(j);
                        break;
                    }
            }
            break;
        }
    }
    insert_extra_picks();

    if (clear_lists) {
        clear_pick_transfers();
        clear_extra_picks();
        // The order is the draft's own now; nothing is left to apply again.
        unapplied_picks.clear();
        holds_applied_changes = false;
    } else {
        holds_applied_changes = true;
    }
}

int compare_draft_picks_by_place(const void* a, const void* b, void* flag)
{
    auto place = [](const void* item) {
        const auto* pick = static_cast<const DRAFT_PICK*>(item);
        return int64_t{pick->round} * 500 + pick->pick_in_round;
    };
    return order_by_value(place(a), place(b), list_flag(flag));
}

void DRAFT::insert_extra_picks()
{
    std::vector<DRAFT_PICK*> sorted;
    sorted.reserve(static_cast<size_t>(extra_picks.count));
    for (int32_t i = 0; i < extra_picks.count; ++i)
        if (auto* pick = static_cast<DRAFT_PICK*>(extra_picks.get(i)))
            sorted.push_back(pick);
    // The earliest place first.
    sort_list(&sorted, compare_draft_picks_by_place, 1);
    // The list keeps its entries, in the sorted order.
    if (static_cast<int32_t>(sorted.size()) == extra_picks.count)
        std::copy(sorted.begin(), sorted.end(), extra_picks.data);

    const int32_t round_count = std::min<int32_t>(rounds, DRAFT_MAX_ROUNDS);
    for (const DRAFT_PICK* extra : sorted) {
        // A round or place read from a damaged file never leaves a gap in a
        // round nor opens a round the draft does not have.
        if (extra->round < 1 || extra->round > round_count)
            continue;
        const int32_t count = count_picks_in_round(extra->round, false);
        const int32_t place = std::clamp(extra->pick_in_round, 1, count + 1);
        for (int32_t i = 0; i < picks.count; ++i) {
            auto* pick = static_cast<DRAFT_PICK*>(picks.get(i));
            if (pick && pick->round == extra->round && pick->pick_in_round >= place)
                ++pick->pick_in_round;
        }
        auto* copy = new DRAFT_PICK{extra->round, place, extra->team_id, extra->supplemental};
        if (!picks.add(copy))
            delete copy;
    }
}

void DRAFT::order_compensation_picks()
{
    // Without a database no team can be told to exist; nothing is dropped.
    if (!current_database)
        return;
    std::vector<COMPENSATION_PICK> entries;
    entries.reserve(static_cast<size_t>(compensation_picks.count));
    for (int32_t i = 0; i < compensation_picks.count; ++i) {
        const auto* entry = static_cast<const COMPENSATION_PICK*>(compensation_picks.get(i));
        if (!entry)
            continue;
        const TEAM* team = current_database->get_team(entry->team_id);
        if (!team || team->deleted)
            continue;
        // Within each class a worse record ranks higher.
        const int64_t value = (entry->order_value < 1000 ? 1000 : 2000) - team->playoff_sort_key;
        entries.push_back({entry->team_id, static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX))});
    }
    std::vector<COMPENSATION_PICK*> by_value;
    by_value.reserve(entries.size());
    for (COMPENSATION_PICK& entry : entries)
        by_value.push_back(&entry);
    sort_list(&by_value, compare_by_field<&COMPENSATION_PICK::order_value>, 0);
    std::vector<COMPENSATION_PICK> sorted;
    sorted.reserve(entries.size());
    for (const COMPENSATION_PICK* entry : by_value)
        sorted.push_back(*entry);
    entries.swap(sorted);

    // Each group in passes: a pass takes the first remaining entry of every
    // team, so nobody gets a second pick before each team has its first.
    std::vector<COMPENSATION_PICK> ordered;
    ordered.reserve(entries.size());
    for (bool first_group : {true, false}) {
        std::vector<COMPENSATION_PICK> group;
        for (const COMPENSATION_PICK& entry : entries)
            if ((entry.order_value > 999) == first_group)
                group.push_back(entry);
        while (!group.empty()) {
            std::vector<int32_t> taken;
            std::vector<COMPENSATION_PICK> left;
            for (const COMPENSATION_PICK& entry : group) {
                if (std::find(taken.begin(), taken.end(), entry.team_id) != taken.end()) {
                    left.push_back(entry);
                } else {
                    taken.push_back(entry.team_id);
                    ordered.push_back(entry);
                }
            }
            group.swap(left);
        }
    }

    clear_compensation_picks();
    for (const COMPENSATION_PICK& entry : ordered)
        append(&compensation_picks, new COMPENSATION_PICK(entry));
}
