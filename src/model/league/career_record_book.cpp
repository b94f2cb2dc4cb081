#include "model/league/career_record_book.h"

#include "model/database/database.h"
#include "model/database/id_updates.h"
#include "model/exchange/id_change_map.h"
#include "model/league/league.h"
#include "model/season/stat_leaders.h"
#include "model/world/world.h"

const int32_t career_record_stat_codes[CAREER_RECORD_STAT_COUNT] = {
    505, 509, 510, 511, 516, 515, 514, 512,  // batting
    603, 625, 607,                           // pitching
};

namespace {

// date 7, player 4, team 4, extra 4, value 2
constexpr int32_t STORED_ENTRY_SIZE = 21;

void delete_entry(void* item) { delete static_cast<CAREER_RECORD_ENTRY*>(item); }

// A date and its time of day as one number, in the order of year, month,
// day and the seconds of the day (which stay below 2^20).
int64_t time_order(const CALENDAR_DATE& date)
{
    return ((int64_t(date.year) * 256 + date.month) * 256 + date.day) * (int64_t(1) << 20) +
           date.get_seconds_of_day();
}

// Value descending; on equal values the later date first.
int compare_entries(const void* a, const void* b, void*)
{
    const auto* x = static_cast<const CAREER_RECORD_ENTRY*>(a);
    const auto* y = static_cast<const CAREER_RECORD_ENTRY*>(b);
    if (x->value != y->value)
        return x->value > y->value ? -1 : 1;
    const int64_t x_time = time_order(x->date), y_time = time_order(y->date);
    return x_time > y_time ? -1 : x_time < y_time ? 1 : 0;
}

WORLD* current_world_of_game()
{
    return current_database ? current_database->world : nullptr;
}

LEAGUE* find_league(int32_t league_id)
{
    WORLD* world = current_world_of_game();
    return world ? world->get_league(league_id) : nullptr;
}

CALENDAR_DATE current_game_date()
{
    WORLD* world = current_world_of_game();
    return world ? world->current_date : CALENDAR_DATE();
}

int32_t seasons_recorded(const LEAGUE* league)
{
    return league ? league->histories.count : 0;
}

bool read_entry(DATA_DEVICE* device, CAREER_RECORD_ENTRY* entry)
{
    return entry->date.get_from_data_device(device) && read_long(device, &entry->player_id) &&
           read_long(device, &entry->team_id) && read_long(device, &entry->entry_extra) &&
           read_short(device, &entry->value);
}

bool write_entry(DATA_DEVICE* device, CAREER_RECORD_ENTRY* entry)
{
    return entry->date.put_to_data_device(device) && write_long(device, entry->player_id) &&
           write_long(device, entry->team_id) && write_long(device, entry->entry_extra) &&
           write_short(device, entry->value);
}

int16_t to_record_value(double value)
{
    if (value >= 32767.0)
        return 32767;
    if (value <= -32768.0)
        return -32768;
    return static_cast<int16_t>(value);
}

}  // namespace

CAREER_RECORD_BOOK::CAREER_RECORD_BOOK()
{
    for (PTRARRAY& list : lists)
        list.delete_callback = delete_entry;
}

CAREER_RECORD_BOOK::~CAREER_RECORD_BOOK() = default;

int32_t CAREER_RECORD_BOOK::capacity_of(int32_t list_index)
{
    return list_index < CAREER_RECORD_STAT_COUNT ? SEASON_RECORD_CAPACITY : CAREER_RECORD_CAPACITY;
}

CAREER_RECORD_ENTRY* CAREER_RECORD_BOOK::get_entry(int32_t list_index, int32_t place) const
{
    if (list_index < 0 || list_index >= CAREER_RECORD_LIST_COUNT)
        return nullptr;
    return static_cast<CAREER_RECORD_ENTRY*>(lists[list_index].get(place));
}

namespace {

// Puts the entry at the index in its place in a list that is in order
// around it: up past the entries it now sorts strictly before, or down past
// those that sort strictly before it. The entries it ties with keep their
// side of it, so the list ends as a stable sort of it would leave it, and
// a total raised by one moves the entry a place or two, not the whole list.
void move_into_place(PTRARRAY& list, int32_t index)
{
    void** items = list.data;
    void* item = items[index];
    int32_t j = index;
    for (; j > 0 && compare_entries(item, items[j - 1], nullptr) < 0; --j)
        items[j] = items[j - 1];
    if (j == index)
        for (; j + 1 < list.count && compare_entries(items[j + 1], item, nullptr) < 0; ++j)
            items[j] = items[j + 1];
    items[j] = item;
}

}  // namespace

// A stable insertion sort: entries that compare equal keep their order.
// Entries only move towards the front here: the part behind the one placed
// is not in order yet, so moving it back past that part could misplace it.
void CAREER_RECORD_BOOK::sort_list(int32_t list_index)
{
    PTRARRAY& list = lists[list_index];
    void** items = list.data;
    for (int32_t i = 1; i < list.count; ++i) {
        void* item = items[i];
        int32_t j = i;
        for (; j > 0 && compare_entries(item, items[j - 1], nullptr) < 0; --j)
            items[j] = items[j - 1];
        items[j] = item;
    }
}

void CAREER_RECORD_BOOK::clear()
{
    for (PTRARRAY& list : lists)
        list.remove_all();
}

bool CAREER_RECORD_BOOK::get_from_data_device(DATA_DEVICE* device)
{
    // A second read replaces the book, and a book that does not read whole
    // is left empty rather than half filled.
    clear();
    for (int32_t k = 0; k < CAREER_RECORD_LIST_COUNT; ++k) {
        int32_t count = 0;
        bool ok = read_long(device, &count) && count >= 0 && count <= device->remaining() / STORED_ENTRY_SIZE;
        for (int32_t i = 0; ok && i < count; ++i) {
            auto* entry = new CAREER_RECORD_ENTRY;
            ok = read_entry(device, entry) && lists[k].add(entry);
            if (!ok)
                delete entry;
        }
        if (!ok) {
            clear();
            return false;
        }
        sort_list(k);
    }
    return true;
}

bool CAREER_RECORD_BOOK::put_to_data_device(DATA_DEVICE* device)
{
    for (PTRARRAY& list : lists) {
        if (!write_long(device, list.count))
            return false;
        for (int32_t i = 0; i < list.count; ++i)
            if (!write_entry(device, static_cast<CAREER_RECORD_ENTRY*>(list.get(i))))
                return false;
    }
    return true;
}

bool CAREER_RECORD_BOOK::add_entry(int32_t list_index, int32_t player_id, int32_t team_id,
                                   double value, const CALENDAR_DATE& date)
{
    auto* entry = new CAREER_RECORD_ENTRY;
    entry->player_id = player_id;
    entry->team_id = team_id;
    entry->value = to_record_value(value);
    entry->date = date;
    if (lists[list_index].add(entry))
        return true;
    delete entry;
    return false;
}

bool CAREER_RECORD_BOOK::rebuild()
{
    LEAGUE* league = find_league(league_id);
    if (!league || league->parent_league_id != 0)
        return false;
    // Every list is fetched before the book is touched: a list that cannot
    // be had leaves the book as it was loaded.
    PTRARRAY leaders[CAREER_RECORD_LIST_COUNT];
    for (int32_t k = 0; k < CAREER_RECORD_LIST_COUNT; ++k) {
        int32_t code = career_record_stat_codes[k % CAREER_RECORD_STAT_COUNT];
        bool listed = k < CAREER_RECORD_STAT_COUNT ? get_stat_leaders(league, code, &leaders[k])
                                                   : get_career_leaders(league, code, &leaders[k]);
        if (!listed)
            return false;
    }
    CALENDAR_DATE today = current_game_date();
    for (int32_t k = 0; k < CAREER_RECORD_LIST_COUNT; ++k)
        merge_leaders(k, leaders[k], today);
    return true;
}

// The leader lists only know the players whose lines are still kept; an
// entry of the book whose player's lines are gone (or older than what the
// lists read) stays until computed entries outrank it. A player listed in
// both keeps the higher value, dated today when the computed one is higher.
void CAREER_RECORD_BOOK::merge_leaders(int32_t list_index, const PTRARRAY& leaders, const CALENDAR_DATE& today)
{
    PTRARRAY& list = lists[list_index];
    const int32_t capacity = capacity_of(list_index);
    const int32_t keep = list.count > capacity ? list.count : capacity;
    const int32_t taken = leaders.count < capacity ? leaders.count : capacity;
    for (int32_t i = 0; i < taken; ++i) {
        const auto* leader = static_cast<const STAT_LEADER*>(leaders.get(i));
        const int16_t value = leader ? to_record_value(leader->value) : 0;
        // A value of 0 is no record.
        if (value <= 0)
            continue;
        CAREER_RECORD_ENTRY* entry = nullptr;
        for (int32_t e = 0; e < list.count && !entry; ++e) {
            auto* held = static_cast<CAREER_RECORD_ENTRY*>(list.get(e));
            if (held->player_id == leader->player_id)
                entry = held;
        }
        if (!entry) {
            add_entry(list_index, leader->player_id, leader->team_id, value, today);
        } else if (value > entry->value) {
            entry->value = value;
            entry->team_id = leader->team_id;
            entry->date = today;
        }
    }
    sort_list(list_index);
    while (list.count > keep)
        list.remove_at(list.count - 1);
}

bool CAREER_RECORD_BOOK::update(int32_t player_id, int32_t team_id, int32_t list_index,
                                int32_t value, CAREER_RECORD_RESULT* result)
{
    CAREER_RECORD_RESULT scratch;
    CAREER_RECORD_RESULT& out = result ? *result : scratch;
    out = CAREER_RECORD_RESULT();
    if (list_index < 0 || list_index >= CAREER_RECORD_LIST_COUNT)
        return false;

    // Career totals pass 255 easily; the entry holds up to 32767.
    int16_t v = static_cast<int16_t>(value < 0 ? 0 : value > 32767 ? 32767 : value);
    PTRARRAY& list = lists[list_index];
    int32_t capacity = capacity_of(list_index);
    if (list.count >= capacity &&
        v < static_cast<CAREER_RECORD_ENTRY*>(list.get(list.count - 1))->value)
        return false;

    CAREER_RECORD_ENTRY* entry = nullptr;
    int32_t old_rank = 0;
    bool old_tie = false;
    for (int32_t i = 0; i < list.count; ++i) {
        auto* candidate = static_cast<CAREER_RECORD_ENTRY*>(list.get(i));
        if (candidate->player_id != player_id)
            continue;
        entry = candidate;
        old_rank = i + 1;
        const auto* next = static_cast<const CAREER_RECORD_ENTRY*>(list.get(i + 1));
        old_tie = next && next->value == candidate->value;
        break;
    }
    CAREER_RECORD_ENTRY entered;
    entered.player_id = player_id;
    entered.value = v;
    entered.date = current_game_date();
    entered.team_id = team_id;
    // The last entry of a full list that a newcomer pushes out: he takes
    // over its place in memory, and it still counts as the entry after his
    // when he ends up last.
    CAREER_RECORD_ENTRY pushed_out;
    bool pushes_out = false;
    if (!entry && list.count == capacity) {
        auto* last = static_cast<CAREER_RECORD_ENTRY*>(list.data[capacity - 1]);
        // Not sorting before the last entry, he drops out at once.
        if (compare_entries(&entered, last, nullptr) >= 0)
            return false;
        pushed_out = *last;
        pushes_out = true;
        entry = last;
        *entry = entered;
        move_into_place(list, capacity - 1);
    } else if (!entry) {
        entry = new CAREER_RECORD_ENTRY(entered);
        if (!list.add(entry)) {
            delete entry;
            return false;
        }
        move_into_place(list, list.count - 1);
    } else {
        entry->player_id = entered.player_id;
        entry->value = entered.value;
        entry->date = entered.date;
        entry->team_id = entered.team_id;
        move_into_place(list, old_rank - 1);
    }

    int32_t rank = 0;
    while (list.get(rank) != entry)
        ++rank;
    ++rank;
    const auto* next = static_cast<const CAREER_RECORD_ENTRY*>(list.get(rank));
    if (!next && pushes_out)
        next = &pushed_out;
    if (next) {
        out.next_player_id = next->player_id;
        out.tie = next->value == v;
    }
    int16_t entry_year = entry->date.year;

    if (list.count > capacity)
        list.remove_at(capacity);  // may be the player's own entry
    if (rank > capacity) {
        out = CAREER_RECORD_RESULT();
        return false;
    }
    out.rank = static_cast<uint8_t>(rank);

    LEAGUE* league = find_league(league_id);
    int32_t seasons = seasons_recorded(league);
    bool season_list = list_index < CAREER_RECORD_STAT_COUNT;
    int32_t seasons_needed = season_list ? 1 : 10;
    if (rank == 1 && old_tie && list.count > 1 &&
        static_cast<const CAREER_RECORD_ENTRY*>(list.get(1))->date.year != entry_year &&
        seasons >= seasons_needed)
        out.new_record = 1;

    if (v < 5 || (rank >= old_rank && !old_tie))
        return false;
    return (seasons >= 1 && season_list) || seasons >= 10;
}

void CAREER_RECORD_BOOK::renumber_ids(const ID_CHANGE_MAP* map)
{
    for (PTRARRAY& list : lists) {
        for (int32_t i = 0; i < list.count; ++i) {
            auto* entry = static_cast<CAREER_RECORD_ENTRY*>(list.get(i));
            entry->player_id = map_changed_id(entry->player_id, ID_KIND_PLAYER, map);
            entry->team_id = map_changed_id(entry->team_id, ID_KIND_TEAM, map);
        }
    }
}
