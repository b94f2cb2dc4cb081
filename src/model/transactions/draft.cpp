/*
 * Keeps the record of one draft: its pick order, compensation and extra picks, pick transfers and
 * reserved tables, and moves it to and from a data device. Loading empties the record first and
 * then reads fields in a fixed order, with version checks for parts that older data lacks; saving
 * writes the same order with all of those parts. The lookups share the pick list, a remembered
 * position in it and, when present, a kept pool of round counts. An order with queued changes
 * already applied is held beside the order without them, and a flag decides which one is saved.
 */
#include "model/transactions/draft.h"

#include <cstring>
#include <initializer_list>

#include "model/database/database.h"
#include "model/database/id_updates.h"
#include "model/exchange/id_change_map.h"
#include "model/league/league_version.h"
#include "model/transactions/draft_kept_pool.h"

namespace {

// The lists store untyped pointers, so each needs a callback that casts back to the real type
// before deleting.
void delete_pick(void* item) { delete static_cast<DRAFT_PICK*>(item); }
void delete_transfer(void* item) { delete static_cast<PICK_TRANSFER*>(item); }
void delete_compensation(void* item) { delete static_cast<COMPENSATION_PICK*>(item); }

// The byte order of a row of int32 values on the device.
void swap_values(int32_t* values, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        // Done on an unsigned value so that the shifts do not drag the sign along: 0x01020304
        // becomes 0x04030201.
        uint32_t v = static_cast<uint32_t>(values[i]);
        v = (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
        values[i] = static_cast<int32_t>(v);
    }
}

// One row in one transfer: the tables are large and read for every draft of
// every league.
bool read_row(DATA_DEVICE* device, int32_t* values, int32_t count)
{
    // A short transfer sets the device's error and returns before the swap, so the values may then
    // be partly filled and must not be used.
    int32_t bytes = count * 4;
    int32_t moved = device->read(values, bytes);
    device->error = moved == bytes ? 0 : 1;
    if (device->error)
        return false;
    if (device->swap)
        swap_values(values, count);
    return true;
}

bool write_row(DATA_DEVICE* device, const int32_t* values, int32_t count)
{
    // The row is copied because swapping happens in place and the caller's table must keep its own
    // byte order. The buffer holds A_COLUMNS values, so count may not be larger.
    int32_t row[DRAFT_RESERVED_TABLES::A_COLUMNS];
    std::memcpy(row, values, static_cast<size_t>(count) * 4);
    if (device->swap)
        swap_values(row, count);
    int32_t bytes = count * 4;
    device->error = device->write(row, bytes) == bytes ? 0 : 1;
    return device->error == 0;
}

// A count read from the device is believable when it is whole and that many
// entries of the stored size fit into what is left.
bool read_count(DATA_DEVICE* device, int32_t* count, int32_t entry_size)
{
    // entry_size is the stored size, not sizeof. With 100 bytes left and entries of 12, a count of
    // 8 passes and 9 is refused, as is a negative one. Dividing what is left, instead of
    // multiplying the count, cannot overflow, and a damaged count cannot start a huge loop.
    return device->remaining() >= 4 && read_long(device, count) && *count >= 0 &&
           *count <= device->remaining() / entry_size;
}

// Appends an owned copy; the copy is freed when the list cannot grow.
template <typename T>
bool append_copy(PTRARRAY* list, const T& item)
{
    // The list owns the copy once add succeeds; until then this function does, hence the delete on
    // failure.
    T* copy = new T(item);
    if (list->add(copy))
        return true;
    delete copy;
    return false;
}

}  // namespace

// ---- Reserved tables ----------------------------------------------------------

int32_t DRAFT_RESERVED_TABLES::get_a(int32_t row, int32_t column) const
{
    // An unallocated table reads as all zeros, and so does any place outside it, so callers need
    // no check of their own.
    if (table_a.empty() || row < 0 || row >= A_ROWS || column < 0 || column >= A_COLUMNS)
        return 0;
    return table_a[static_cast<size_t>(row * A_COLUMNS + column)];
}

void DRAFT_RESERVED_TABLES::set_a(int32_t row, int32_t column, int32_t value)
{
    if (row < 0 || row >= A_ROWS || column < 0 || column >= A_COLUMNS)
        return;
    // The table is allocated by the first value that is not zero. Writing zero to an empty table
    // changes nothing that get_a could report, so it costs no memory.
    if (table_a.empty()) {
        if (value == 0)
            return;
        table_a.assign(static_cast<size_t>(A_ROWS * A_COLUMNS), 0);
    }
    table_a[static_cast<size_t>(row * A_COLUMNS + column)] = value;
}

// Table A goes through set_a for its nonzero values, so a stored table of zeros stays unallocated.
// Table B is read straight into place; its rows from b_rows on keep what they held. After a
// failure the tables are partly loaded.
bool DRAFT_RESERVED_TABLES::get_from_data_device(DATA_DEVICE* device, int32_t b_rows)
{
    table_a.clear();
    int32_t row[A_COLUMNS];
    for (int32_t r = 0; r < A_ROWS; ++r) {
        if (!read_row(device, row, A_COLUMNS))
            return false;
        for (int32_t c = 0; c < A_COLUMNS; ++c)
            if (row[c] != 0)
                set_a(r, c, row[c]);
    }
    for (int32_t r = 0; r < b_rows && r < B_ROWS; ++r)
        if (!read_row(device, table_b[r], B_COLUMNS))
            return false;
    return true;
}

bool DRAFT_RESERVED_TABLES::put_to_data_device(DATA_DEVICE* device, int32_t b_rows) const
{
    // Stands in for each row of an unallocated table A, so the stored size is the same whether or
    // not the table exists in memory.
    static const int32_t zero_row[A_COLUMNS] = {};
    for (int32_t r = 0; r < A_ROWS; ++r) {
        const int32_t* row = table_a.empty() ? zero_row : &table_a[static_cast<size_t>(r * A_COLUMNS)];
        if (!write_row(device, row, A_COLUMNS))
            return false;
    }
    // b_rows must be the number the reader is given, or everything stored after this table shifts;
    // the draft passes B_ROWS - 1 both ways.
    for (int32_t r = 0; r < b_rows && r < B_ROWS; ++r)
        if (!write_row(device, table_b[r], B_COLUMNS))
            return false;
    return true;
}

// ---- The draft record ---------------------------------------------------------

DRAFT::DRAFT()
{
    // Set before anything is added, so that emptying a list frees its entries. Both pick lists
    // hold the same type and share a callback.
    pick_transfers.delete_callback = delete_transfer;
    picks.delete_callback = delete_pick;
    compensation_picks.delete_callback = delete_compensation;
    extra_picks.delete_callback = delete_pick;
}

DRAFT::~DRAFT() = default;

// The order without the queued changes and its flag go together with the picks. If the flag stayed
// set, the next save would write that leftover order instead of the new one.
void DRAFT::clear_picks()
{
    picks.remove_all();
    unapplied_picks.clear();
    holds_applied_changes = false;
}
void DRAFT::clear_compensation_picks() { compensation_picks.remove_all(); }
void DRAFT::clear_pick_transfers() { pick_transfers.remove_all(); }
void DRAFT::clear_extra_picks() { extra_picks.remove_all(); }

bool DRAFT::get_from_data_device(DATA_DEVICE* device)
{
    return get_from_data_device(device, loaded_league_version);
}

// The order of the reads is the file format and has to match put_to_data_device step by step. The
// old contents are dropped before the first read, so a false return leaves a partly filled record,
// not the previous one.
bool DRAFT::get_from_data_device(DATA_DEVICE* device, int32_t version)
{
    clear_picks();
    clear_compensation_picks();
    clear_pick_transfers();
    clear_extra_picks();
    bool has_supplemental_flags = version >= DRAFT_SUPPLEMENTAL_FLAG_VERSION;

    if (!name.get_from_data_device(device) || !read_short(device, &current_round) ||
        !read_short(device, &rounds) || !read_ushort(device, &reserved_1) || !read_ushort(device, &reserved_2) ||
        !read_short(device, &current_pick) || !read_char(device, &started) || !read_char(device, &finished) ||
        !read_long(device, &serpentine) || !read_long(device, &draft_type) || !read_long(device, &league_id))
        return false;

    int32_t count = 0;
    // A pick is stored as three 4-byte values, 12 bytes, plus one flag byte in versions that have
    // it.
    if (!read_count(device, &count, has_supplemental_flags ? 13 : 12))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        DRAFT_PICK pick;
        if (!read_long(device, &pick.round) || !read_long(device, &pick.pick_in_round) ||
            !read_long(device, &pick.team_id))
            return false;
        if (has_supplemental_flags && !read_char(device, &pick.supplemental))
            return false;
        if (!append_copy(&picks, pick))
            return false;
    }

    // One row fewer than table B has; its last row is neither loaded nor saved.
    if (!reserved.get_from_data_device(device, DRAFT_RESERVED_TABLES::B_ROWS - 1))
        return false;

    if (!read_count(device, &count, 8))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        COMPENSATION_PICK pick;
        if (!read_long(device, &pick.team_id) || !read_long(device, &pick.order_value))
            return false;
        if (!append_copy(&compensation_picks, pick))
            return false;
    }

    // These values are read past and dropped: 7 * 4 + 3 = 31 bytes. The writer puts zeros there to
    // keep later fields in place.
    int32_t ignored_long = 0;
    uint8_t ignored_byte = 0;
    for (int i = 0; i < 7; ++i)
        if (!read_long(device, &ignored_long))
            return false;
    for (int i = 0; i < 3; ++i)
        if (!read_char(device, &ignored_byte))
            return false;
    if (!read_char(device, &in_supplemental_round) || !read_long(device, &supplemental_index))
        return false;

    // 4 + 4 + 2 + 1 + 1 = 12 bytes for each transfer.
    if (!read_count(device, &count, 12))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        PICK_TRANSFER transfer;
        if (!read_long(device, &transfer.from_team_id) || !read_long(device, &transfer.to_team_id) ||
            !read_short(device, &transfer.round) || !read_char(device, &transfer.any_pick) ||
            !read_char(device, &transfer.reserved))
            return false;
        if (!append_copy(&pick_transfers, transfer))
            return false;
    }

    if (version >= DRAFT_EXTRA_PICKS_VERSION) {
        if (!read_count(device, &count, has_supplemental_flags ? 13 : 12))
            return false;
        for (int32_t i = 0; i < count; ++i) {
            DRAFT_PICK pick;
            pick.supplemental = 1;  // older extra picks were all supplemental
            // The field order differs from the main list: the team comes first here and last
            // there.
            if (!read_long(device, &pick.team_id) || !read_long(device, &pick.round) ||
                !read_long(device, &pick.pick_in_round))
                return false;
            if (has_supplemental_flags && !read_char(device, &pick.supplemental))
                return false;
            if (!append_copy(&extra_picks, pick))
                return false;
        }
    }

    // Reset first, so a record that is loaded again from older data does not keep the association
    // it had before.
    association_id = 0;
    if (version >= DRAFT_ASSOCIATION_VERSION && !read_long(device, &association_id))
        return false;
    return true;
}

// Writes the supplemental flags, the extra picks and the association unconditionally, whatever
// version the record was loaded from. It must therefore be read back with a version that has all
// three.
bool DRAFT::put_to_data_device(DATA_DEVICE* device)
{
    if (!name.put_to_data_device(device) || !write_short(device, current_round) || !write_short(device, rounds) ||
        !write_ushort(device, reserved_1) || !write_ushort(device, reserved_2) ||
        !write_short(device, current_pick) || !write_char(device, started) || !write_char(device, finished) ||
        !write_long(device, serpentine) || !write_long(device, draft_type) || !write_long(device, league_id))
        return false;

    // An order projected with the queued changes is stored without them:
    // they stay queued, and the next projection after a load applies them
    // once more to the order they were applied to, not a second time.
    auto write_pick = [device](const DRAFT_PICK& pick) {
        return write_long(device, pick.round) && write_long(device, pick.pick_in_round) &&
               write_long(device, pick.team_id) && write_char(device, pick.supplemental);
    };
    // The count has to come from the same list as the picks that follow; the two orders may differ
    // in length.
    if (holds_applied_changes) {
        if (!write_long(device, static_cast<int32_t>(unapplied_picks.size())))
            return false;
        for (const DRAFT_PICK& pick : unapplied_picks)
            if (!write_pick(pick))
                return false;
    } else {
        if (!write_long(device, picks.count))
            return false;
        for (int32_t i = 0; i < picks.count; ++i)
            if (!write_pick(*static_cast<DRAFT_PICK*>(picks.get(i))))
                return false;
    }

    if (!reserved.put_to_data_device(device, DRAFT_RESERVED_TABLES::B_ROWS - 1))
        return false;

    if (!write_long(device, compensation_picks.count))
        return false;
    for (int32_t i = 0; i < compensation_picks.count; ++i) {
        const COMPENSATION_PICK* pick = static_cast<COMPENSATION_PICK*>(compensation_picks.get(i));
        if (!write_long(device, pick->team_id) || !write_long(device, pick->order_value))
            return false;
    }

    // Keeps the 31 bytes that the reader skips.
    for (int i = 0; i < 7; ++i)
        if (!write_long(device, 0))
            return false;
    for (int i = 0; i < 3; ++i)
        if (!write_char(device, uint8_t{0}))
            return false;
    if (!write_char(device, in_supplemental_round) || !write_long(device, supplemental_index))
        return false;

    if (!write_long(device, pick_transfers.count))
        return false;
    for (int32_t i = 0; i < pick_transfers.count; ++i) {
        const PICK_TRANSFER* transfer = static_cast<PICK_TRANSFER*>(pick_transfers.get(i));
        if (!write_long(device, transfer->from_team_id) || !write_long(device, transfer->to_team_id) ||
            !write_short(device, transfer->round) || !write_char(device, transfer->any_pick) ||
            !write_char(device, transfer->reserved))
            return false;
    }

    if (!write_long(device, extra_picks.count))
        return false;
    for (int32_t i = 0; i < extra_picks.count; ++i) {
        const DRAFT_PICK* pick = static_cast<DRAFT_PICK*>(extra_picks.get(i));
        if (!write_long(device, pick->team_id) || !write_long(device, pick->round) ||
            !write_long(device, pick->pick_in_round) || !write_char(device, pick->supplemental))
            return false;
    }

    return write_long(device, association_id);
}

// ---- Pick lookups -------------------------------------------------------------

DRAFT_PICK* DRAFT::find_pick(int32_t round, int32_t pick_in_round) const
{
    // A draft asks for the pick beside the last one (the next, or in a
    // serpentine round the one before): those are tried first, and the
    // whole list, in its order, only when neither is it.
    auto matches = [&](int32_t i) {
        // The range check covers a hint left over from a longer or emptied list as well as the
        // steps to either side, so pick_hint need not be reset when the picks change.
        const auto* pick = i >= 0 && i < picks.count ? static_cast<DRAFT_PICK*>(picks.get(i)) : nullptr;
        return pick && pick->round == round && pick->pick_in_round == pick_in_round;
    };
    // With the hint at 4 the places 4, 5 and 3 are tried in that order. A hit becomes the new
    // hint, so a draft that moves one pick at a time seldom scans the list.
    for (int32_t i : {pick_hint, pick_hint + 1, pick_hint - 1})
        if (matches(i)) {
            // Only one pick holds a place of a round, so the first match of
            // the whole list is this one too.
            pick_hint = i;
            return static_cast<DRAFT_PICK*>(picks.get(i));
        }
    for (int32_t i = 0; i < picks.count; ++i)
        if (matches(i)) {
            pick_hint = i;
            return static_cast<DRAFT_PICK*>(picks.get(i));
        }
    return nullptr;
}

// Returns 0 when no pick stands at the current place. In a supplemental round the team comes from
// the compensation list, and supplemental_index counts from 1, hence the minus one.
int32_t DRAFT::get_current_team_id() const
{
    if (in_supplemental_round) {
        const COMPENSATION_PICK* pick = static_cast<COMPENSATION_PICK*>(compensation_picks.get(supplemental_index - 1));
        return pick ? pick->team_id : 0;
    }
    const DRAFT_PICK* pick = find_pick(current_round, current_pick);
    return pick ? pick->team_id : 0;
}

TEAM* DRAFT::get_current_team() const
{
    // Id 0 means no team, so it is not looked up.
    int32_t team_id = get_current_team_id();
    if (team_id == 0 || !current_database)
        return nullptr;
    return current_database->get_team(team_id);
}

int32_t DRAFT::get_pick_team_id(int32_t round, int32_t pick_in_round, bool use_supplemental) const
{
    // In a supplemental round pick_in_round is a place in the compensation list, counted from 1,
    // and the round is ignored. Callers who want the regular order during such a round pass false.
    if (use_supplemental && in_supplemental_round) {
        const COMPENSATION_PICK* pick = static_cast<COMPENSATION_PICK*>(compensation_picks.get(pick_in_round - 1));
        return pick ? pick->team_id : 0;
    }
    const DRAFT_PICK* pick = find_pick(round, pick_in_round);
    return pick ? pick->team_id : 0;
}

int32_t DRAFT::count_picks_in_round(int32_t round, bool display_numbering) const
{
    // On display the compensation picks stand as round 2 and push later rounds down by one:
    // displayed round 1 is round 1, and displayed round 3 is round 2. Without compensation picks,
    // displayed round 2 reports the size of round 1.
    if (display_numbering) {
        if (round == 2)
            return compensation_picks.count > 0 ? compensation_picks.count : count_picks_in_round(1, false);
        if (round > 2)
            return count_picks_in_round(round - 1, false);
    }
    // A kept pool answers in place of the pick list, also for the shifted rounds above; a round
    // outside its table counts as 0.
    if (kept_pool)
        return round >= 0 && size_t(round) < kept_pool->picks_in_round.size() ? kept_pool->picks_in_round[size_t(round)]
                                                                               : 0;
    int32_t count = 0;
    for (int32_t i = 0; i < picks.count; ++i)
        if (static_cast<DRAFT_PICK*>(picks.get(i))->round == round)
            ++count;
    return count;
}

int32_t DRAFT::count_class_picks(int32_t bonus_class, bool by_class) const
{
    return count_picks_in_round(bonus_class, by_class);
}

int32_t DRAFT::count_team_picks_in_round(int32_t team_id, int32_t round) const
{
    int32_t count = 0;
    for (int32_t i = 0; i < picks.count; ++i) {
        const DRAFT_PICK* pick = static_cast<DRAFT_PICK*>(picks.get(i));
        // Supplemental picks are left out here, whereas the count of a whole round includes them,
        // so the teams' counts need not add up to it.
        if (pick->round == round && pick->team_id == team_id && !pick->supplemental)
            ++count;
    }
    return count;
}

// Carries changed league and team ids into every list that names a team; a null map changes
// nothing. A list added to the record later that stores team ids needs its own pass here.
void DRAFT::remap_ids(const ID_CHANGE_MAP* map)
{
    if (!map)
        return;
    league_id = map_changed_id(league_id, ID_KIND_LEAGUE, map);
    for (int32_t i = 0; i < compensation_picks.count; ++i) {
        COMPENSATION_PICK* pick = static_cast<COMPENSATION_PICK*>(compensation_picks.get(i));
        pick->team_id = map_changed_id(pick->team_id, ID_KIND_TEAM, map);
    }
    for (PTRARRAY* list : {&picks, &extra_picks}) {
        for (int32_t i = 0; i < list->count; ++i) {
            DRAFT_PICK* pick = static_cast<DRAFT_PICK*>(list->get(i));
            pick->team_id = map_changed_id(pick->team_id, ID_KIND_TEAM, map);
        }
    }
    // The order without the queued changes is what gets saved while the flag is set, so leaving it
    // out would bring the old ids back at the next load.
    for (DRAFT_PICK& pick : unapplied_picks)
        pick.team_id = map_changed_id(pick.team_id, ID_KIND_TEAM, map);
    for (int32_t i = 0; i < pick_transfers.count; ++i) {
        PICK_TRANSFER* transfer = static_cast<PICK_TRANSFER*>(pick_transfers.get(i));
        transfer->from_team_id = map_changed_id(transfer->from_team_id, ID_KIND_TEAM, map);
        transfer->to_team_id = map_changed_id(transfer->to_team_id, ID_KIND_TEAM, map);
    }
}
