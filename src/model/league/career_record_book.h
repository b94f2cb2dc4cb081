#pragma once
// A league's all-time record lists: for eleven statistics a short list of the
// best season values and a long list of the best career values. The game
// code enters values as they change during games; the opening day rebuilds
// the whole book from the leader lists; the league stores it with itself.

#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/data_device.h"
#include "platform/ptrarray.h"

class ID_CHANGE_MAP;

constexpr int32_t CAREER_RECORD_LIST_COUNT = 22;
constexpr int32_t CAREER_RECORD_STAT_COUNT = 11;  // lists k and k + 11 share a statistic
constexpr int32_t SEASON_RECORD_CAPACITY = 10;
constexpr int32_t CAREER_RECORD_CAPACITY = 25;

// The leader-list statistic code of each pair of lists, in list order.
extern const int32_t career_record_stat_codes[CAREER_RECORD_STAT_COUNT];

// One place of a record list.
struct CAREER_RECORD_ENTRY {
    int32_t player_id = 0;
    int32_t team_id = 0;  // his team when the record was set
    int16_t value = 0;
    CALENDAR_DATE date;   // when the entry was last set
    int32_t entry_extra = 0;
};

// What an update tells the caller about the player's place.
struct CAREER_RECORD_RESULT {
    uint8_t rank = 0;             // 1-based; 0 when he is not in the list
    uint8_t tie = 0;              // the entry after his has the same value
    int32_t next_player_id = 0;   // the player of the entry after his; 0 when none
    uint8_t new_record = 0;       // a new first place over a holder from another year
};

class CAREER_RECORD_BOOK : public DATA_DEVICE_CLIENT {
public:
    CAREER_RECORD_BOOK();
    ~CAREER_RECORD_BOOK() override;
    CAREER_RECORD_BOOK(const CAREER_RECORD_BOOK&) = delete;
    CAREER_RECORD_BOOK& operator=(const CAREER_RECORD_BOOK&) = delete;

    // Per list: count, then each entry's date, player, team, extra and
    // value. Each list is put in order after it is read. Reading replaces
    // what the book held; a read that fails leaves the book empty.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    void clear();
    // Brings every list up to the league's leader lists (the season list
    // from the season's leaders, the career list from the career leaders,
    // the first 10 or 25 of each with a value above 0); only a top league
    // (one without a parent league) is rebuilt. No stored entry is lost
    // unless entries of the lists outrank it out of the list, and a player
    // in both keeps the higher value. False, and the book as it was, for
    // another league or while a leader list is unavailable.
    bool rebuild();
    // Enters the player's value (clamped to 0..32767) in list k. True when
    // the caller should announce the record. A value that cannot enter a
    // full list changes nothing. result may be null.
    bool update(int32_t player_id, int32_t team_id, int32_t list_index, int32_t value,
                CAREER_RECORD_RESULT* result);

    // Player and team ids of every entry after a renumbering of the
    // database; ids the map does not know keep their values.
    void renumber_ids(const ID_CHANGE_MAP* map);

    static int32_t capacity_of(int32_t list_index);
    CAREER_RECORD_ENTRY* get_entry(int32_t list_index, int32_t place) const;  // null outside

    int32_t league_id = 0;  // set by the league after reading
    PTRARRAY lists[CAREER_RECORD_LIST_COUNT];  // CAREER_RECORD_ENTRY, owned, best first

private:
    void sort_list(int32_t list_index);
    void merge_leaders(int32_t list_index, const PTRARRAY& leaders, const CALENDAR_DATE& today);
    bool add_entry(int32_t list_index, int32_t player_id, int32_t team_id, double value,
                   const CALENDAR_DATE& date);
};
