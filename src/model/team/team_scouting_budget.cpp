// The team's scouting budget and its split, and the draft board of online
// leagues: one ranked list of players per draft round.

#include <cmath>
#include <cstdint>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace {

// Slots count from 1 to this value, so a round with all of them taken gets no further entry when a
// player is placed in every round.
constexpr int32_t LAST_DRAFT_LIST_SLOT = 999;

DRAFT_LIST* entry_at(const PTRARRAY* board, int32_t index)
{
    return static_cast<DRAFT_LIST*>(board->get(index));
}

// Deletes the entries that match, keeping the order of the rest.
template <typename MATCH>
void remove_entries(PTRARRAY* board, MATCH matches)
{
    // Walks from the back so that a removal does not move an entry still to be looked at.
    for (int32_t i = board->count - 1; i >= 0; --i) {
        DRAFT_LIST* entry = entry_at(board, i);
        if (entry && matches(*entry))
            board->remove_at(i);
    }
}

bool player_in_round(const PTRARRAY* board, int32_t player_id, int32_t round)
{
    for (int32_t i = 0; i < board->count; ++i) {
        const DRAFT_LIST* entry = entry_at(board, i);
        if (entry && entry->round == round && entry->player_id == player_id)
            return true;
    }
    return false;
}

void add_entry(PTRARRAY* board, int32_t player_id, int32_t round, int32_t slot, uint8_t flag)
{
    auto* entry = new DRAFT_LIST;
    entry->player_id = player_id;
    entry->round = round;
    entry->slot = slot;
    entry->flag = flag;
    // A refused entry is freed here, as the board did not take it; the caller is not told.
    if (!board->add(entry))
        delete entry;
}

}  // namespace

void TEAM::init_budget()
{
    WORLD* world = get_game_world();
    // With scouting budgets switched off only the budget is set to zero: the four shares and the
    // nation list stay as they were.
    if (world && !world->settings.scouting_budgets) {
        finances.scouting_budget = 0;
        return;
    }
    // Seeds are drawn positive; a damaged file could hold a negative one,
    // which must not push a share outside its range.
    const int32_t s1 = seed_a < 0 ? -(seed_a % 10) : seed_a;
    // The remainder is taken before the sign is turned, so even the lowest 32-bit value cannot
    // overflow. A seed_a of -37 gives 7.
    const int32_t s2 = seed_b < 0 ? -(seed_b % 5) : seed_b;
    double divisor = 2.0;
    // The focus picks the base split and the divisor; a smaller divisor means a larger budget. The
    // seeds only move points between major and minor and between amateur and international, so the
    // four shares add up to 100 in each case. Focus 2 with s1 = 37 and s2 = 13 gives 17, 23, 23
    // and 37.
    switch (team_focus) {
    case 2:
        finances.scouting_major = 20 - s2 % 5;
        finances.scouting_minor = 20 + s2 % 5;
        finances.scouting_amateur = 30 - s1 % 10;
        finances.scouting_international = 30 + s1 % 10;
        divisor = 1.5;
        break;
    case 1:
        finances.scouting_major = 50 - s2 % 5;
        finances.scouting_minor = 20 + s2 % 5;
        finances.scouting_amateur = 20 - s1 % 5;
        finances.scouting_international = 10 + s1 % 5;
        divisor = 3.0;
        break;
    default:
        finances.scouting_major = 30 - s2 % 5;
        finances.scouting_minor = 20 + s2 % 5;
        finances.scouting_amateur = 30 - s1 % 5;
        finances.scouting_international = 20 + s1 % 5;
        break;
    }

    const LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    // A league with none of the three international amounts has its international share spread
    // over the others. The amateur share is worked out as what is left of 100, so it takes up the
    // remainder of the division: 30, 20, 28, 22 becomes 37, 27, 36, 0.
    if (league && !league->intl_amateur_fa_amount && !league->intl_discoveries_amount
        && !league->intl_established_fa_amount) {
        const int32_t third = finances.scouting_international / 3;
        finances.scouting_major += third;
        finances.scouting_minor += third;
        finances.scouting_amateur = 100 - finances.scouting_major - finances.scouting_minor;
        finances.scouting_international = 0;
    }

    // The present scouting budget goes back into the pot before the division, so the result
    // depends on the value of the last call. The sum is made in double so that it cannot overflow
    // an integer.
    double wanted = std::round((static_cast<double>(compute_free_budget()) + finances.scouting_budget) / divisor);
    // A team of no league keeps the computed budget unbounded.
    if (league) {
        // The budget stays between half and three times the league's average; an average of zero
        // forces it to zero.
        const double low = static_cast<double>(league->average_scouting_budget / 2u);
        const double high = 3.0 * league->average_scouting_budget;
        if (wanted < low)
            wanted = low;
        if (wanted > high)
            wanted = high;
    }
    // Converting a double outside the int32_t range is undefined, so the limits must come before
    // the cast.
    if (wanted > INT32_MAX)
        wanted = INT32_MAX;
    if (wanted < INT32_MIN)
        wanted = INT32_MIN;
    int32_t budget = static_cast<int32_t>(wanted);
    // Cuts down to a whole step: 3,740,000 with a step of 50,000 becomes 3,700,000. A step of zero
    // would divide by zero and is passed over.
    if (league && league->budget_step > 0)
        budget = budget / league->budget_step * league->budget_step;
    finances.scouting_budget = budget;
    clear_nation_list();
}

// Round 0 means every round from 1 to round_count; the slot is then ignored and the player takes
// the first free one in each round that does not list him yet.
void TEAM::set_draft_list_entry(PTRARRAY* board, int32_t player_id, int32_t round, int32_t slot,
                                int32_t round_count)
{
    if (!board)
        return;
    if (round != 0) {
        // His old entry goes first, so he stands only once in the round. Moving player 7 from slot
        // 3 to slot 5, held by player 9, leaves slot 3 empty and drops 9 from the round.
        remove_entries(board, [&](const DRAFT_LIST& e) { return e.round == round && e.player_id == player_id; });
        if (DRAFT_LIST* taken = find_draft_list_entry(board, round, slot))
            taken->player_id = player_id;
        else
            add_entry(board, player_id, round, slot, 0);
        return;
    }
    for (int32_t r = 1; r <= round_count; ++r) {
        if (player_in_round(board, player_id, r))
            continue;
        for (int32_t s = 1; s <= LAST_DRAFT_LIST_SLOT; ++s) {
            if (!find_draft_list_entry(board, r, s)) {
                add_entry(board, player_id, r, s, 0);
                break;
            }
        }
    }
}

void TEAM::swap_draft_list_players(PTRARRAY* board, int32_t player_a, int32_t player_b, int32_t round)
{
    if (!board)
        return;
    DRAFT_LIST* a = nullptr;
    DRAFT_LIST* b = nullptr;
    for (int32_t i = 0; i < board->count; ++i) {
        DRAFT_LIST* entry = entry_at(board, i);
        if (!entry || entry->round != round)
            continue;
        if (!a && entry->player_id == player_a)
            a = entry;
        else if (!b && entry->player_id == player_b)
            b = entry;
    }
    // Only the ids change places, while slots and flags stay. With one of the two missing nothing
    // changes, or the other would be lost from the round.
    if (a && b) {
        a->player_id = player_b;
        b->player_id = player_a;
    }
}

// Returns the board's own entry, so a caller can change it in place; a null board finds nothing.
DRAFT_LIST* TEAM::find_draft_list_entry(const PTRARRAY* board, int32_t round, int32_t slot)
{
    for (int32_t i = 0; board && i < board->count; ++i) {
        DRAFT_LIST* entry = entry_at(board, i);
        if (entry && entry->round == round && entry->slot == slot)
            return entry;
    }
    return nullptr;
}

void TEAM::remove_player_from_draft_lists(PTRARRAY* board, int32_t player_id)
{
    if (board)
        remove_entries(board, [&](const DRAFT_LIST& e) { return e.player_id == player_id; });
}

void TEAM::clear_draft_list_slot(PTRARRAY* board, int32_t round, int32_t slot)
{
    if (board)
        remove_entries(board, [&](const DRAFT_LIST& e) { return e.round == round && e.slot == slot; });
}

void TEAM::copy_draft_list_round(PTRARRAY* board, int32_t from_round, int32_t to_round)
{
    // Copying a round onto itself must stop here, since emptying the target would erase the
    // source.
    if (!board || from_round == to_round)
        return;
    remove_entries(board, [&](const DRAFT_LIST& e) { return e.round == to_round; });
    const int32_t count = board->count;
    for (int32_t i = 0; i < count; ++i) {
        const DRAFT_LIST* entry = entry_at(board, i);
        if (entry && entry->round == from_round)
            add_entry(board, entry->player_id, to_round, entry->slot, entry->flag);
    }
}

// Closes the gaps in a round and keeps its order. Slots 2 and 5 become 1 and 4 at the first step,
// then 1 and 2 after two more at i = 2.
void TEAM::compact_draft_list_round(PTRARRAY* board, int32_t round)
{
    if (!board)
        return;
    for (int32_t i = 1; i <= LAST_DRAFT_LIST_SLOT + 1; ++i) {
        // The second condition ends the loop once no entry is left at or behind the gap; without
        // it an empty tail would loop forever.
        while (!find_draft_list_entry(board, round, i) && draft_list_has_slot_from(board, round, i)) {
            for (int32_t k = 0; k < board->count; ++k) {
                DRAFT_LIST* entry = entry_at(board, k);
                if (entry && entry->round == round && entry->slot > i)
                    --entry->slot;
            }
        }
    }
}

bool TEAM::draft_list_has_slot_from(const PTRARRAY* board, int32_t round, int32_t slot)
{
    for (int32_t i = 0; board && i < board->count; ++i) {
        const DRAFT_LIST* entry = entry_at(board, i);
        if (entry && entry->round == round && entry->slot >= slot)
            return true;
    }
    return false;
}

void TEAM::clear_draft_list_round(int32_t round)
{
    // Round 0 stands for the whole board here.
    if (round == 0)
        draft_list.remove_all();
    else
        remove_entries(&draft_list, [&](const DRAFT_LIST& e) { return e.round == round; });
}

void TEAM::clear_scouting_reports()
{
    delete_scouting_reports();
    // A human-run parent keeps its reports: they are its manager's own.
    TEAM* parent = get_parent_team();
    // A team that is its own parent has already had its reports deleted above.
    if (parent && parent != this && !parent->human_team)
        parent->delete_scouting_reports();
}

// The sub-league decides; without a database or a league the answer is no.
bool TEAM::uses_dh() const
{
    const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    return league && league->sub_league_uses_dh(sub_league_id);
}
