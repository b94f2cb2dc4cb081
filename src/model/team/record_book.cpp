#include "model/team/record_book.h"

#include <algorithm>
#include <cstdint>

#include "model/database/id_updates.h"
#include "model/exchange/id_change_map.h"
#include "model/league/league_version.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "platform/list_order.h"

namespace {

// The stored form keeps room for 34 statistics; only the first 12 are used.
constexpr int STORED_GROUPS = 34;
// date (7 bytes), three int32 ids, an int16 value.
constexpr int32_t STORED_ENTRY_SIZE = 7 + 3 * 4 + 2;

constexpr int ANNOUNCE_THRESHOLDS[RECORD_BOOK_CATEGORIES] = {
    8,   // at bats, and only when not tied
    5,   // hits
    4,   // runs
    3,   // doubles
    2,   // triples
    3,   // home runs
    7,   // RBI
    0,   // stolen bases: kept, never announced
    4,   // batter walks
    5,   // batter strikeouts
    8,   // pitcher walks
    12,  // pitcher strikeouts
};

void delete_entry(void* item) { delete static_cast<RECORD_ENTRY*>(item); }

// The day of a date as one number, in the order of year, month and day.
int64_t day_order(const CALENDAR_DATE& date) { return (int64_t(date.year) * 256 + date.month) * 256 + date.day; }

// Highest value first; on equal values the later day first. Entries of the
// same day keep their order.
bool sorts_before(const void* a, const void* b) { return compare_record_entries(a, b, nullptr) < 0; }

// Puts the entry at the index in its place in a list that is in order
// around it: up past the entries it now sorts strictly before, or down past
// those that sort strictly before it. The entries it ties with keep their
// side of it, so the list ends as a stable sort of it would leave it, and
// an entry raised by one moves a place or two, not the whole list.
void move_into_place(PTRARRAY* list, int32_t index)
{
    void** items = list->data;
    void* item = items[index];
    int32_t j = index;
    for (; j > 0 && sorts_before(item, items[j - 1]); --j)
        items[j] = items[j - 1];
    if (j == index)
        for (; j + 1 < list->count && sorts_before(items[j + 1], item); ++j)
            items[j] = items[j + 1];
    items[j] = item;
}

// A stable insertion sort, for a list read from a file: each entry moves up
// past the entries it sorts strictly before. It never moves back: the part
// behind it is not in order yet.
void sort_list(PTRARRAY* list)
{
    void** items = list->data;
    for (int32_t i = 1; i < list->count; ++i) {
        void* item = items[i];
        int32_t j = i;
        for (; j > 0 && sorts_before(item, items[j - 1]); --j)
            items[j] = items[j - 1];
        items[j] = item;
    }
}

bool read_entry(DATA_DEVICE* device, RECORD_ENTRY* entry)
{
    return entry->date.get_from_data_device(device) && read_long(device, &entry->person_id) &&
           read_long(device, &entry->team_id) && read_long(device, &entry->game_id) &&
           read_short(device, &entry->value);
}

bool write_entry(DATA_DEVICE* device, RECORD_ENTRY* entry)
{
    return entry->date.put_to_data_device(device) && write_long(device, entry->person_id) &&
           write_long(device, entry->team_id) && write_long(device, entry->game_id) &&
           write_short(device, entry->value);
}

// A list's count, believable only when it is whole and that many entries fit
// into what is left.
bool read_count(DATA_DEVICE* device, int32_t* count)
{
    return device->remaining() >= 4 && read_long(device, count) && *count >= 0 &&
           *count <= device->remaining() / STORED_ENTRY_SIZE;
}

int16_t clamp_value(int32_t value)
{
    return static_cast<int16_t>(std::clamp<int32_t>(value, 0, INT16_MAX));
}

}  // namespace

int compare_record_entries(const void* a, const void* b, void* flag)
{
    const RECORD_ENTRY* x = static_cast<const RECORD_ENTRY*>(a);
    const RECORD_ENTRY* y = static_cast<const RECORD_ENTRY*>(b);
    const int32_t f = list_flag(flag);
    const int result = order_by_value(x->value, y->value, f);
    return result != 0 ? result : order_by_value(day_order(x->date), day_order(y->date), f);
}

int get_record_variant(int game_type, int32_t innings)
{
    bool extra_innings = innings > 9;
    if (game_type == RECORD_GAME_TYPE_REGULAR_SEASON)
        return extra_innings ? RECORD_REGULAR_SEASON_EXTRA_INNINGS : RECORD_REGULAR_SEASON;
    if (game_type == RECORD_GAME_TYPE_PLAYOFFS)
        return extra_innings ? RECORD_PLAYOFFS_EXTRA_INNINGS : RECORD_PLAYOFFS;
    return -1;
}

int get_record_announce_threshold(int category)
{
    if (category < 0 || category >= RECORD_BOOK_CATEGORIES)
        return 0;
    return ANNOUNCE_THRESHOLDS[category];
}

RECORD_BOOK::RECORD_BOOK()
{
    for (PTRARRAY& list : lists)
        list.delete_callback = delete_entry;
}

RECORD_BOOK::~RECORD_BOOK() = default;

PTRARRAY* RECORD_BOOK::get_list(int category, int variant)
{
    if (category < 0 || category >= RECORD_BOOK_CATEGORIES || variant < 0 || variant >= RECORD_BOOK_VARIANTS)
        return nullptr;
    return &lists[category * RECORD_BOOK_VARIANTS + variant];
}

const PTRARRAY* RECORD_BOOK::get_list(int category, int variant) const
{
    return const_cast<RECORD_BOOK*>(this)->get_list(category, variant);
}

const RECORD_ENTRY* RECORD_BOOK::get_entry(int category, int variant, int32_t place) const
{
    const PTRARRAY* list = get_list(category, variant);
    return list ? static_cast<const RECORD_ENTRY*>(list->get(place)) : nullptr;
}

void RECORD_BOOK::clear()
{
    for (PTRARRAY& list : lists)
        list.remove_all();
}

bool RECORD_BOOK::get_from_data_device(DATA_DEVICE* device)
{
    return get_from_data_device(device, loaded_league_version);
}

bool RECORD_BOOK::get_from_data_device(DATA_DEVICE* device, int32_t version)
{
    clear();
    if (!read_long(device, &book_ref))
        return false;
    if (version < RECORD_BOOK_LISTS_VERSION)
        return true;

    for (int group = 0; group < STORED_GROUPS; ++group) {
        for (int slot = 0; slot < RECORD_BOOK_VARIANTS; ++slot) {
            int32_t count = 0;
            if (!read_count(device, &count)) {
                clear();
                return false;
            }
            // Groups past the book's statistics hold nothing we use; their
            // entries are read past and dropped.
            PTRARRAY* list = group < RECORD_BOOK_CATEGORIES ? get_list(group, slot) : nullptr;
            for (int32_t i = 0; i < count; ++i) {
                RECORD_ENTRY stored;
                if (!read_entry(device, &stored)) {
                    clear();
                    return false;
                }
                if (!list)
                    continue;
                RECORD_ENTRY* entry = new RECORD_ENTRY(stored);
                if (!list->add(entry)) {
                    delete entry;
                    clear();
                    return false;
                }
            }
        }
    }
    for (PTRARRAY& list : lists)
        sort_list(&list);
    return true;
}

bool RECORD_BOOK::put_to_data_device(DATA_DEVICE* device)
{
    if (!write_long(device, book_ref))
        return false;
    for (int group = 0; group < STORED_GROUPS; ++group) {
        for (int slot = 0; slot < RECORD_BOOK_VARIANTS; ++slot) {
            PTRARRAY* list = group < RECORD_BOOK_CATEGORIES ? get_list(group, slot) : nullptr;
            int32_t count = list ? list->count : 0;
            if (!write_long(device, count))
                return false;
            for (int32_t i = 0; i < count; ++i)
                if (!write_entry(device, static_cast<RECORD_ENTRY*>(list->get(i))))
                    return false;
        }
    }
    return true;
}

bool RECORD_BOOK::add_single_game_record(int category, const RECORD_ENTRY& performance, int game_type,
                                         int32_t innings, bool* is_record, bool* is_tie)
{
    bool record = false;
    bool tie = false;
    if (is_record)
        *is_record = false;
    if (is_tie)
        *is_tie = false;

    PTRARRAY* list = get_list(category, get_record_variant(game_type, innings));
    if (!list)
        return false;
    int16_t value = clamp_value(performance.value);
    if (list->count >= RECORD_BOOK_LIST_LENGTH &&
        value < static_cast<RECORD_ENTRY*>(list->get(list->count - 1))->value)
        return false;

    int32_t at = -1;  // the place of the player's entry of this game
    for (int32_t i = 0; i < list->count && at < 0; ++i) {
        const RECORD_ENTRY* candidate = static_cast<RECORD_ENTRY*>(list->get(i));
        if (candidate->person_id == performance.person_id && candidate->game_id == performance.game_id)
            at = i;
    }
    RECORD_ENTRY* entry = at >= 0 ? static_cast<RECORD_ENTRY*>(list->get(at)) : nullptr;
    RECORD_ENTRY entered = performance;
    entered.value = value;
    if (!entry && list->count == RECORD_BOOK_LIST_LENGTH) {
        // A new performance in a full list pushes the last entry out and
        // takes over its place in memory, unless it does not sort before it
        // (the same value, not on a later day): then it is the one that
        // drops out at once, and only the first place is compared with it.
        RECORD_ENTRY* last = static_cast<RECORD_ENTRY*>(list->data[RECORD_BOOK_LIST_LENGTH - 1]);
        if (sorts_before(&entered, last)) {
            *last = entered;
            move_into_place(list, RECORD_BOOK_LIST_LENGTH - 1);
            entry = last;
        } else {
            record = tie = static_cast<RECORD_ENTRY*>(list->data[0])->value == value;
        }
    } else {
        const bool is_new = entry == nullptr;
        if (is_new)
            entry = new RECORD_ENTRY;
        *entry = entered;
        if (is_new && !list->add(entry)) {
            delete entry;
            return false;
        }
        move_into_place(list, is_new ? list->count - 1 : at);
    }

    if (entry) {
        const RECORD_ENTRY* first = static_cast<RECORD_ENTRY*>(list->get(0));
        if (first == entry) {
            record = true;
            const RECORD_ENTRY* second = static_cast<RECORD_ENTRY*>(list->get(1));
            tie = second && second->value == value;
        } else if (first->value == value) {
            record = true;
            tie = true;
        }
        while (list->count > RECORD_BOOK_LIST_LENGTH)
            list->remove_at(RECORD_BOOK_LIST_LENGTH);
    }

    if (is_record)
        *is_record = record;
    if (is_tie)
        *is_tie = tie;
    if (!record)
        return false;
    int threshold = get_record_announce_threshold(category);
    if (threshold <= 0 || value < threshold)
        return false;
    return category != RECORD_AT_BATS || !tie;
}

bool RECORD_BOOK::add_single_game_record(const PLAYER* player, int category, int32_t value,
                                         const SCHEDULED_GAME* game, bool* is_record, bool* is_tie)
{
    if (is_record)
        *is_record = false;
    if (is_tie)
        *is_tie = false;
    if (!player || !game)
        return false;
    RECORD_ENTRY performance;
    performance.person_id = player->id;
    performance.team_id = player->team_id;
    performance.game_id = game->game_id;
    performance.value = static_cast<int16_t>(value < 0 ? 0 : (value > INT16_MAX ? INT16_MAX : value));
    performance.date = game->get_date();
    // The start time is HHMM at the home park.
    performance.date.hour = static_cast<uint8_t>(game->time / 100 % 24);
    performance.date.minute = static_cast<uint8_t>(game->time % 100 % 60);
    return add_single_game_record(category, performance, game->game_type, game->innings, is_record, is_tie);
}

void RECORD_BOOK::remap_ids(const ID_CHANGE_MAP* map)
{
    for (PTRARRAY& list : lists) {
        for (int32_t i = 0; i < list.count; ++i) {
            RECORD_ENTRY* entry = static_cast<RECORD_ENTRY*>(list.get(i));
            entry->person_id = map_changed_id(entry->person_id, ID_KIND_PLAYER, map);
            entry->team_id = map_changed_id(entry->team_id, ID_KIND_TEAM, map);
        }
    }
}
