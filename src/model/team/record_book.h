#pragma once
// Single-game records: for twelve statistics and four kinds of game the 25
// best performances, each with its player, team, game and date. A team owns
// one book; a league owns one per level (its season_records and
// game_records). The game engine feeds them after every game.

#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/data_device.h"
#include "platform/ptrarray.h"

class ID_CHANGE_MAP;
class PLAYER;
class SCHEDULED_GAME;

// The statistics of the book; the value is the player's count in one game.
enum RECORD_CATEGORY : int {
    RECORD_AT_BATS = 0,
    RECORD_HITS = 1,
    RECORD_RUNS = 2,
    RECORD_DOUBLES = 3,
    RECORD_TRIPLES = 4,
    RECORD_HOME_RUNS = 5,
    RECORD_RBI = 6,
    RECORD_STOLEN_BASES = 7,
    RECORD_BATTER_WALKS = 8,
    RECORD_BATTER_STRIKEOUTS = 9,
    RECORD_PITCHER_WALKS = 10,
    RECORD_PITCHER_STRIKEOUTS = 11,
};

// The kind of game a record was set in. Slots 4 and 5 exist in the stored
// form but are never filled.
enum RECORD_VARIANT : int {
    RECORD_REGULAR_SEASON = 0,
    RECORD_REGULAR_SEASON_EXTRA_INNINGS = 1,
    RECORD_PLAYOFFS = 2,
    RECORD_PLAYOFFS_EXTRA_INNINGS = 3,
};

constexpr int RECORD_BOOK_CATEGORIES = 12;
constexpr int RECORD_BOOK_VARIANTS = 6;
constexpr int RECORD_BOOK_LISTS = RECORD_BOOK_CATEGORIES * RECORD_BOOK_VARIANTS;  // 72
constexpr int RECORD_BOOK_LIST_LENGTH = 25;

// The first record-book version that stores the lists; older books keep
// only book_ref.
constexpr int32_t RECORD_BOOK_LISTS_VERSION = 30;

// Game types that enter the book.
constexpr int RECORD_GAME_TYPE_REGULAR_SEASON = 0;
constexpr int RECORD_GAME_TYPE_PLAYOFFS = 3;

// One performance. Stored as date, person_id, team_id, game_id, value.
struct RECORD_ENTRY {
    int32_t person_id = 0;
    int32_t team_id = 0;
    int32_t game_id = 0;
    int16_t value = 0;
    CALENDAR_DATE date;  // time of day included
};

// The record book's order, a member of the list comparator family
// (platform/list_order.h): the value, highest first, then the day, later
// first (a non-zero flag reverses both); the time of day is no key, so
// entries of one day keep their order in a stable sort.
int compare_record_entries(const void* a, const void* b, void* flag);

class RECORD_BOOK : public DATA_DEVICE_CLIENT {
public:
    RECORD_BOOK();
    ~RECORD_BOOK() override;
    RECORD_BOOK(const RECORD_BOOK&) = delete;
    RECORD_BOOK& operator=(const RECORD_BOOK&) = delete;

    // The stored form of the given record-book version: the league version
    // of the version table, which the record book shares with the league
    // records. The lists are emptied first. A damaged book (a count beyond
    // what is left of the data) gives false and keeps nothing of the lists.
    bool get_from_data_device(DATA_DEVICE* device, int32_t version);
    // As above with loaded_league_version.
    bool get_from_data_device(DATA_DEVICE* device) override;
    // Always the current layout: book_ref, then 34 groups of 6 lists, the
    // last 22 groups empty.
    bool put_to_data_device(DATA_DEVICE* device) override;

    // category 0..11, variant 0..5; null outside.
    PTRARRAY* get_list(int category, int variant);
    const PTRARRAY* get_list(int category, int variant) const;
    // The entry at a 0-based place of a list; null outside.
    const RECORD_ENTRY* get_entry(int category, int variant, int32_t place) const;

    // Enters one player's count of one statistic in one game.
    // performance holds person_id and team_id (the player's team), game_id,
    // the value (taken as 0..32767) and the game's date and time; game_type
    // and innings choose the list. Only regular-season (0) and playoff (3)
    // games count. Returns true when the performance should be announced;
    // is_record and is_tie (either may be null) tell whether it is now first
    // in its list and whether it shares the first value.
    bool add_single_game_record(int category, const RECORD_ENTRY& performance, int game_type,
                                int32_t innings, bool* is_record, bool* is_tie);
    // The same for a player's count in a scheduled game: the entry takes
    // the player's id and team, the game's id, its date and its start time;
    // the game's type and innings choose the list. False for a null player
    // or game.
    bool add_single_game_record(const PLAYER* player, int category, int32_t value, const SCHEDULED_GAME* game,
                                bool* is_record, bool* is_tie);

    // Deletes every entry of the 72 lists.
    void clear();

    // Renumbers person ids (player kind) and team ids (team kind) of every
    // entry; ids the map does not know keep their values.
    void remap_ids(const ID_CHANGE_MAP* map);

    // Stored first and otherwise left as read. A league sets it to its own
    // league id (the book's owner).
    int32_t book_ref = 0;

    // RECORD_ENTRY, owned; list index = category * 6 + variant slot. Kept
    // sorted: highest value first, then the later date (same day equal).
    PTRARRAY lists[RECORD_BOOK_LISTS];
};

// The variant slot of a game, or -1 when the game type keeps no records.
int get_record_variant(int game_type, int32_t innings);

// The lowest value announced as a new record of a category; 0 for a category
// that is never announced (stolen bases) or outside 0..11.
int get_record_announce_threshold(int category);
