#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/exchange/id_change_map.h"
#include "model/league/career_record_book.h"
#include "model/league/league.h"
#include "model/league/league_history.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace {

CALENDAR_DATE make_date(int year, int month, int day)
{
    CALENDAR_DATE date;
    date.set_date_time(month, year, day, 12, 0, 0);
    return date;
}

class CareerRecordBook : public testing::Test {
protected:
    void SetUp() override
    {
        database.world = new WORLD(&database);
        current_database = &database;
        database.world->current_date = make_date(2020, 7, 4);
        league = new LEAGUE;
        league->league_id = 3;
        database.world->leagues.add(league);
        book.league_id = 3;
    }
    void TearDown() override { current_database = nullptr; }

    void set_seasons(int n)
    {
        league->histories.remove_all();
        for (int i = 0; i < n; ++i)
            league->histories.add(new LEAGUE_HISTORY);
    }

    // An entry put straight into a list, as a loaded book would hold it.
    void put(int32_t list, int32_t player, int16_t value, const CALENDAR_DATE& date)
    {
        auto* entry = new CAREER_RECORD_ENTRY;
        entry->player_id = player;
        entry->team_id = 100 + player;
        entry->value = value;
        entry->date = date;
        book.lists[list].add(entry);
    }

    // A full season list: players 1..10 with values 21 down to 12, set in 2015.
    void fill_season_list(int32_t list)
    {
        for (int i = 0; i < 10; ++i)
            put(list, i + 1, static_cast<int16_t>(21 - i), make_date(2015, 6, 1));
    }

    std::vector<int32_t> players_of(int32_t list) const
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < book.lists[list].count; ++i)
            ids.push_back(book.get_entry(list, i)->player_id);
        return ids;
    }

    DATABASE database{"Book.lg"};
    LEAGUE* league = nullptr;
    CAREER_RECORD_BOOK book;
};

}  // namespace

TEST_F(CareerRecordBook, ListsAndStatisticCodes)
{
    EXPECT_EQ(CAREER_RECORD_BOOK::capacity_of(0), 10);
    EXPECT_EQ(CAREER_RECORD_BOOK::capacity_of(10), 10);
    EXPECT_EQ(CAREER_RECORD_BOOK::capacity_of(11), 25);
    EXPECT_EQ(CAREER_RECORD_BOOK::capacity_of(21), 25);
    const int32_t codes[] = {505, 509, 510, 511, 516, 515, 514, 512, 603, 625, 607};
    for (int i = 0; i < CAREER_RECORD_STAT_COUNT; ++i)
        EXPECT_EQ(career_record_stat_codes[i], codes[i]);
    CAREER_RECORD_BOOK fresh;
    EXPECT_EQ(fresh.league_id, 0);
    for (const PTRARRAY& list : fresh.lists)
        EXPECT_EQ(list.count, 0);
}

TEST_F(CareerRecordBook, AFullSeasonListTakesTheLastValueButNotLess)
{
    set_seasons(3);
    fill_season_list(2);
    CAREER_RECORD_RESULT result;
    EXPECT_FALSE(book.update(50, 150, 2, 11, &result));
    EXPECT_EQ(book.lists[2].count, 10);
    EXPECT_EQ(players_of(2), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(result.rank, 0);

    // 12 ties the last entry; the newer date goes first and the old holder of
    // place 10 drops out (he is still reported as the tied next entry). A new
    // entry is never announced.
    EXPECT_FALSE(book.update(50, 150, 2, 12, &result));
    EXPECT_EQ(book.lists[2].count, 10);
    EXPECT_EQ(players_of(2), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 50}));
    EXPECT_EQ(result.rank, 10);
    EXPECT_EQ(result.tie, 1);
    EXPECT_EQ(result.next_player_id, 10);
    const CAREER_RECORD_ENTRY* entry = book.get_entry(2, 9);
    EXPECT_EQ(entry->team_id, 150);
    EXPECT_EQ(entry->value, 12);
    EXPECT_TRUE(entry->date.equals(make_date(2020, 7, 4)));
    EXPECT_EQ(entry->entry_extra, 0);
}

TEST_F(CareerRecordBook, MovingUpIsAnnouncedAndReportsTheNextEntry)
{
    set_seasons(1);
    fill_season_list(0);
    CAREER_RECORD_RESULT result;
    // Player 5 (17) passes players 3 and 4: rank 3, the next entry is player
    // 3 with 19, not a tie.
    EXPECT_TRUE(book.update(5, 105, 0, 19, &result));
    EXPECT_EQ(result.rank, 3);
    EXPECT_EQ(result.next_player_id, 3);
    EXPECT_EQ(result.tie, 1);  // 19 equals the next entry's 19
    EXPECT_EQ(players_of(0), (std::vector<int32_t>{1, 2, 5, 3, 4, 6, 7, 8, 9, 10}));
    // Staying in place without an old tie is not news.
    EXPECT_FALSE(book.update(7, 107, 0, 15, &result));
    EXPECT_EQ(result.rank, 7);
}

TEST_F(CareerRecordBook, AnnouncementsByHistoryLengthValueAndList)
{
    struct Case {
        int seasons;
        int32_t list;
        int32_t value;
        bool announced;
    };
    // Player 5 of a full list (value 17, or 1017 in the career lists) moves
    // up to first place.
    const Case cases[] = {
        {0, 0, 30, false},     // no finished season: no records at all
        {1, 0, 30, true},      // a season list needs one season
        {1, 11, 1030, false},  // a career list needs ten
        {9, 11, 1030, false},
        {10, 11, 1030, true},
        {10, 0, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seasons " << c.seasons << " list " << c.list);
        book.clear();
        set_seasons(c.seasons);
        int16_t base = c.list >= 11 ? 1000 : 0;
        for (int i = 0; i < 10; ++i)
            put(c.list, i + 1, static_cast<int16_t>(base + 21 - i), make_date(2015, 6, 1));
        CAREER_RECORD_RESULT result;
        EXPECT_EQ(book.update(5, 105, c.list, c.value, &result), c.announced);
        EXPECT_EQ(result.rank, 1);
    }

    // Values below 5 are never announced, even when they move up.
    book.clear();
    set_seasons(5);
    put(4, 1, 4, make_date(2015, 6, 1));
    put(4, 2, 2, make_date(2015, 6, 1));
    EXPECT_FALSE(book.update(2, 102, 4, 4, nullptr));
    EXPECT_TRUE(book.update(2, 102, 4, 5, nullptr));
}

TEST_F(CareerRecordBook, BreakingATieWithAHolderOfAnotherYearIsANewRecord)
{
    // Player 2 shares first place with player 1, whose record dates from 2015.
    set_seasons(1);
    put(1, 2, 40, make_date(2016, 6, 1));
    put(1, 1, 40, make_date(2015, 6, 1));
    put(1, 3, 30, make_date(2014, 6, 1));
    CAREER_RECORD_RESULT result;
    EXPECT_TRUE(book.update(2, 102, 1, 41, &result));
    EXPECT_EQ(result.rank, 1);
    EXPECT_EQ(result.new_record, 1);
    EXPECT_EQ(result.next_player_id, 1);
    EXPECT_EQ(result.tie, 0);

    // The same with a holder who set it this year: announced, but no new
    // record over another year's holder.
    book.clear();
    put(1, 2, 40, make_date(2020, 6, 1));
    put(1, 1, 40, make_date(2020, 5, 1));
    EXPECT_TRUE(book.update(2, 102, 1, 41, &result));
    EXPECT_EQ(result.new_record, 0);

    // Without a finished season neither.
    book.clear();
    set_seasons(0);
    put(1, 2, 40, make_date(2016, 6, 1));
    put(1, 1, 40, make_date(2015, 6, 1));
    EXPECT_FALSE(book.update(2, 102, 1, 41, &result));
    EXPECT_EQ(result.new_record, 0);

    // A career list needs ten seasons for the new-record mark.
    book.clear();
    set_seasons(9);
    put(12, 2, 400, make_date(2016, 6, 1));
    put(12, 1, 400, make_date(2015, 6, 1));
    book.update(2, 102, 12, 401, &result);
    EXPECT_EQ(result.new_record, 0);
    book.clear();
    set_seasons(10);
    put(12, 2, 400, make_date(2016, 6, 1));
    put(12, 1, 400, make_date(2015, 6, 1));
    EXPECT_TRUE(book.update(2, 102, 12, 401, &result));
    EXPECT_EQ(result.new_record, 1);
}

TEST_F(CareerRecordBook, CareerTotalsAreKeptWholeAndClamped)
{
    // Career totals above 255 must not wrap; the entry holds up to 32767.
    EXPECT_FALSE(book.update(9, 109, 11, 3000, nullptr));
    book.update(10, 110, 12, 40000, nullptr);
    book.update(11, 111, 13, -7, nullptr);
    EXPECT_EQ(book.get_entry(11, 0)->value, 3000);
    EXPECT_EQ(book.get_entry(12, 0)->value, 32767);
    EXPECT_EQ(book.get_entry(13, 0)->value, 0);

    MEMORY_DEVICE device;
    ASSERT_TRUE(book.put_to_data_device(&device));
    device.seek(0, false);
    CAREER_RECORD_BOOK read;
    ASSERT_TRUE(read.get_from_data_device(&device));
    EXPECT_EQ(read.get_entry(11, 0)->value, 3000);
    EXPECT_EQ(read.get_entry(11, 0)->player_id, 9);
    EXPECT_EQ(read.get_entry(11, 0)->team_id, 109);
}

TEST_F(CareerRecordBook, ABadListIndexChangesNothing)
{
    CAREER_RECORD_RESULT result;
    EXPECT_FALSE(book.update(1, 101, -1, 50, &result));
    EXPECT_FALSE(book.update(1, 101, 22, 50, &result));
    EXPECT_EQ(result.rank, 0);
    for (const PTRARRAY& list : book.lists)
        EXPECT_EQ(list.count, 0);
}

TEST_F(CareerRecordBook, StoredFormIsCountsAndEntriesAndIsSortedOnReading)
{
    put(0, 1, 5, make_date(2016, 1, 2));
    put(0, 2, 9, make_date(2016, 1, 2));
    put(0, 3, 9, make_date(2018, 1, 2));  // same value, later: first
    book.get_entry(0, 0)->entry_extra = 77;
    put(21, 4, 300, make_date(2019, 3, 4));

    MEMORY_DEVICE device;
    ASSERT_TRUE(book.put_to_data_device(&device));
    // 22 counts and 4 entries of date, three int32 and an int16.
    EXPECT_EQ(device.size(), 22 * 4 + 4 * (7 + 4 + 4 + 4 + 2));
    const uint8_t* bytes = device.data();
    EXPECT_EQ(bytes[0], 3);                // list 0 count
    EXPECT_EQ(bytes[4], 2);                // first entry: the date (day 2, month 1)
    EXPECT_EQ(bytes[5], 1);
    EXPECT_EQ(bytes[4 + 7], 1);            // player 1, as written (unsorted)
    EXPECT_EQ(bytes[4 + 7 + 4], 101);      // team
    EXPECT_EQ(bytes[4 + 7 + 8], 77);       // extra
    EXPECT_EQ(bytes[4 + 7 + 12], 5);       // value

    device.seek(0, false);
    CAREER_RECORD_BOOK read;
    ASSERT_TRUE(read.get_from_data_device(&device));
    EXPECT_EQ(device.remaining(), 0);
    ASSERT_EQ(read.lists[0].count, 3);
    EXPECT_EQ(read.get_entry(0, 0)->player_id, 3);
    EXPECT_EQ(read.get_entry(0, 1)->player_id, 2);
    EXPECT_EQ(read.get_entry(0, 2)->player_id, 1);
    EXPECT_EQ(read.get_entry(0, 2)->entry_extra, 77);
    EXPECT_TRUE(read.get_entry(0, 0)->date.equals(make_date(2018, 1, 2)));
    ASSERT_EQ(read.lists[21].count, 1);
    EXPECT_EQ(read.get_entry(21, 0)->value, 300);
    EXPECT_EQ(read.league_id, 0);  // not stored
}

TEST_F(CareerRecordBook, DamagedDataFailsCleanly)
{
    put(3, 1, 5, make_date(2016, 1, 2));
    put(15, 2, 9, make_date(2016, 1, 2));
    MEMORY_DEVICE device;
    ASSERT_TRUE(book.put_to_data_device(&device));
    // Every cut fails the read, the last byte of the last count too, and
    // leaves the book empty: a book that held entries is not half replaced.
    for (int32_t cut = 0; cut < device.size(); ++cut) {
        MEMORY_DEVICE part(device.data(), cut);
        CAREER_RECORD_BOOK read;
        read.lists[0].add(new CAREER_RECORD_ENTRY);
        EXPECT_FALSE(read.get_from_data_device(&part)) << "cut at " << cut;
        for (const PTRARRAY& list : read.lists)
            EXPECT_EQ(list.count, 0) << "cut at " << cut;
    }
    // A second read replaces the book rather than adding to it.
    CAREER_RECORD_BOOK twice;
    for (int round = 0; round < 2; ++round) {
        device.seek(0, false);
        ASSERT_TRUE(twice.get_from_data_device(&device));
    }
    EXPECT_EQ(twice.lists[3].count, 1);
    EXPECT_EQ(twice.lists[15].count, 1);
    // An absurd count is refused before anything is allocated.
    for (int32_t count : {-1, 1000000, INT32_MAX}) {
        MEMORY_DEVICE bad;
        write_long(&bad, count);
        for (int i = 0; i < 30; ++i)
            write_long(&bad, 0);
        bad.seek(0, false);
        CAREER_RECORD_BOOK read;
        EXPECT_FALSE(read.get_from_data_device(&bad)) << count;
        EXPECT_EQ(read.lists[0].count, 0);
    }
}

TEST_F(CareerRecordBook, OnlyATopLeagueIsRebuilt)
{
    put(0, 1, 20, make_date(2016, 1, 2));
    put(20, 2, 900, make_date(2016, 1, 2));

    league->parent_league_id = 1;  // a minor league keeps what it held
    EXPECT_FALSE(book.rebuild());
    EXPECT_EQ(book.lists[0].count, 1);
    EXPECT_EQ(book.lists[20].count, 1);

    book.league_id = 99;  // no such league: nothing happens
    EXPECT_FALSE(book.rebuild());
    EXPECT_EQ(book.lists[0].count, 1);

    // A top league is rebuilt from its leader lists; entries of players the
    // lists do not know stay.
    book.league_id = 3;
    league->parent_league_id = 0;
    EXPECT_TRUE(book.rebuild());
    ASSERT_EQ(book.lists[0].count, 1);
    EXPECT_EQ(book.get_entry(0, 0)->value, 20);
    ASSERT_EQ(book.lists[20].count, 1);
    EXPECT_EQ(book.get_entry(20, 0)->value, 900);
}

// The opening day's rebuild reads the season and career lines that are
// kept, and loses no stored entry that the lines do not outrank: a record
// of a player whose lines are gone stays, a higher computed value replaces
// a player's stored one, a lower one does not.
TEST_F(CareerRecordBook, ARebuildKeepsStoredRecordsAndGainsTheNewLeaders)
{
    constexpr int32_t SEASON_HR = 3;
    constexpr int32_t CAREER_HR = 3 + CAREER_RECORD_STAT_COUNT;
    set_seasons(5);
    league->season_year = 2020;
    auto* team = new TEAM("City", "CTY", "Nicks");
    database.teams.add(team);
    team->team_id = database.teams.count;
    team->league_id = 3;
    auto slugger = [&](int16_t season_hr, int16_t past_hr) {
        auto* player = new PLAYER;
        database.players.add(player);
        player->id = database.players.count;
        player->position = 3;
        database.active_players.add(player);
        for (auto [year, hr] : {std::pair<int16_t, int16_t>{2018, past_hr}, {2020, season_hr}}) {
            auto* line = new BASIC_BATTING_STATS;
            line->year = year;
            line->league_id = 3;
            line->team_id = team->team_id;
            line->level_id = 1;
            line->split_id = 1;
            line->g = 100;
            line->pa = line->ab = 400;
            line->hr = static_cast<uint8_t>(hr);
            player->batting_lines.add(line);
        }
        return player;
    };
    PLAYER* star = slugger(30, 40);      // 70 in his career
    PLAYER* fading = slugger(5, 10);     // 15, below his stored 50
    PLAYER* newcomer = slugger(11, 0);   // 11
    // Ten season records by players whose lines are gone, 21 down to 12;
    // the career list's records of gone players and the fading slugger's.
    for (int i = 0; i < 10; ++i)
        put(SEASON_HR, 1000 + i, static_cast<int16_t>(21 - i), make_date(2015, 6, 1));
    put(CAREER_HR, 2000, 755, make_date(1976, 10, 1));
    put(CAREER_HR, 2001, 3, make_date(1990, 10, 1));
    put(CAREER_HR, fading->id, 50, make_date(2019, 9, 30));
    put(CAREER_HR, star->id, 60, make_date(2019, 9, 30));

    ASSERT_TRUE(book.rebuild());
    // The season list: the star's 30 enters at the top and pushes the last
    // gone record (12) out; 11 and 5 do not reach the list.
    std::vector<int32_t> season = players_of(SEASON_HR);
    ASSERT_EQ(season.size(), 10u);
    EXPECT_EQ(season[0], star->id);
    EXPECT_EQ(book.get_entry(SEASON_HR, 0)->value, 30);
    EXPECT_EQ(book.get_entry(SEASON_HR, 0)->team_id, team->team_id);
    EXPECT_TRUE(book.get_entry(SEASON_HR, 0)->date.equals(database.world->current_date));
    EXPECT_EQ(season[9], 1008);
    // The career list keeps every stored entry and gains the newcomer.
    std::vector<int32_t> career = players_of(CAREER_HR);
    EXPECT_EQ(career, (std::vector<int32_t>{2000, star->id, fading->id, newcomer->id, 2001}));
    EXPECT_EQ(book.get_entry(CAREER_HR, 1)->value, 70);
    EXPECT_EQ(book.get_entry(CAREER_HR, 2)->value, 50);
    EXPECT_EQ(book.get_entry(CAREER_HR, 2)->date.year, 2019);
    EXPECT_EQ(book.get_entry(CAREER_HR, 3)->value, 11);

    // A second rebuild the same day changes nothing.
    ASSERT_TRUE(book.rebuild());
    EXPECT_EQ(players_of(CAREER_HR), career);
    EXPECT_EQ(players_of(SEASON_HR), season);
}

// A list kept as a full stable sort after every update keeps it: value
// first, then the later date and time, equal entries in the order they
// came; a newcomer that ends up beyond the capacity drops out.
struct SORTED_CAREER_LIST {
    std::vector<CAREER_RECORD_ENTRY> entries;
    uint8_t rank = 0, tie = 0;
    int32_t next_player_id = 0;

    static bool before(const CAREER_RECORD_ENTRY& x, const CAREER_RECORD_ENTRY& y)
    {
        if (x.value != y.value)
            return x.value > y.value;
        return x.date.is_later_than(y.date);
    }

    void update(int32_t player, int32_t team, int16_t value, const CALENDAR_DATE& date, size_t capacity)
    {
        rank = tie = 0;
        next_player_id = 0;
        if (entries.size() >= capacity && value < entries.back().value)
            return;
        size_t at = entries.size();
        for (size_t i = 0; i < entries.size() && at == entries.size(); ++i)
            if (entries[i].player_id == player)
                at = i;
        if (at == entries.size())
            entries.emplace_back();
        entries[at].player_id = player;
        entries[at].team_id = team;
        entries[at].value = value;
        entries[at].date = date;
        entries[at].entry_extra = -1;  // the mark of the entry just set
        std::stable_sort(entries.begin(), entries.end(), before);
        size_t place = 0;
        while (entries[place].entry_extra != -1)
            ++place;
        entries[place].entry_extra = 0;
        if (place + 1 < entries.size()) {
            next_player_id = entries[place + 1].player_id;
            tie = entries[place + 1].value == value;
        }
        if (entries.size() > capacity)
            entries.resize(capacity);
        if (place >= capacity) {
            tie = 0;
            next_player_id = 0;
            return;
        }
        rank = static_cast<uint8_t>(place + 1);
    }
};

TEST_F(CareerRecordBook, ReadingPutsAnyStoredOrderAsAStableSortWould)
{
    // Lists stored in any order, ties of value and of date and time at every
    // place: read back, each is in the order a stable sort of the stored
    // order gives.
    uint32_t state = 99;
    auto draw = [&state](uint32_t n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        book.clear();
        std::vector<CAREER_RECORD_ENTRY> stored;
        const int length = 1 + int(draw(25));
        for (int i = 0; i < length; ++i) {
            CALENDAR_DATE date = make_date(2016, 4, 1 + int(draw(3)));
            date.hour = static_cast<uint8_t>(draw(2) ? 12 : 19);
            put(12, i + 1, static_cast<int16_t>(draw(4)), date);
            stored.push_back(*book.get_entry(12, i));
        }
        MEMORY_DEVICE device;
        ASSERT_TRUE(book.put_to_data_device(&device));
        device.seek(0, false);
        CAREER_RECORD_BOOK read;
        ASSERT_TRUE(read.get_from_data_device(&device));
        std::stable_sort(stored.begin(), stored.end(), SORTED_CAREER_LIST::before);
        ASSERT_EQ(read.lists[12].count, int32_t(stored.size()));
        for (size_t i = 0; i < stored.size(); ++i)
            ASSERT_EQ(read.get_entry(12, int32_t(i))->player_id, stored[i].player_id) << i;
    }
}

TEST_F(CareerRecordBook, ASeasonOfUpdatesKeepsTheListsAsAFullSortWould)
{
    // Few values, days and players: ties of value and date at every place,
    // newcomers to full lists and players moving up past ties.
    uint32_t state = 777;
    auto draw = [&state](uint32_t n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    for (int32_t list : {1, 12}) {
        SCOPED_TRACE(list);
        const size_t capacity = size_t(CAREER_RECORD_BOOK::capacity_of(list));
        SORTED_CAREER_LIST sorted;
        for (int step = 0; step < 3000; ++step) {
            SCOPED_TRACE(step);
            CALENDAR_DATE& today = database.world->current_date;
            today = make_date(2020, 5 + int(draw(2)), 1 + int(draw(3)));
            today.hour = static_cast<uint8_t>(12 + draw(2));
            const int32_t player = int32_t(draw(40)) + 1;
            const auto value = static_cast<int16_t>(draw(9));
            CAREER_RECORD_RESULT result;
            book.update(player, 100 + player, list, value, &result);
            sorted.update(player, 100 + player, value, today, capacity);
            ASSERT_EQ(result.rank, sorted.rank);
            ASSERT_EQ(result.tie, sorted.tie);
            ASSERT_EQ(result.next_player_id, sorted.next_player_id);
            ASSERT_EQ(book.lists[list].count, int32_t(sorted.entries.size()));
            for (size_t i = 0; i < sorted.entries.size(); ++i) {
                const CAREER_RECORD_ENTRY* entry = book.get_entry(list, int32_t(i));
                ASSERT_EQ(entry->player_id, sorted.entries[i].player_id) << i;
                ASSERT_EQ(entry->team_id, sorted.entries[i].team_id) << i;
                ASSERT_EQ(entry->value, sorted.entries[i].value) << i;
                ASSERT_EQ(entry->entry_extra, 0) << i;
                ASSERT_TRUE(entry->date.equals(sorted.entries[i].date)) << i;
                ASSERT_EQ(entry->date.hour, sorted.entries[i].date.hour) << i;
            }
        }
    }
}

TEST_F(CareerRecordBook, RenumberingReachesEveryEntry)
{
    for (int32_t k : {0, 10, 11, 21}) {
        put(k, 1, 30, make_date(2016, 1, 2));
        put(k, 2, 20, make_date(2016, 1, 2));  // the last entry of each list
    }
    book.get_entry(21, 1)->team_id = 0;
    ID_CHANGE_MAP map;
    map.add_pair(ID_KIND_PLAYER, 501, 1);
    map.add_pair(ID_KIND_PLAYER, 502, 2);
    map.add_pair(ID_KIND_TEAM, 601, 101);
    map.add_pair(ID_KIND_TEAM, 602, 102);
    book.renumber_ids(&map);
    for (int32_t k : {0, 10, 11, 21}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(book.get_entry(k, 0)->player_id, 501);
        EXPECT_EQ(book.get_entry(k, 0)->team_id, 601);
        EXPECT_EQ(book.get_entry(k, 1)->player_id, 502);
    }
    EXPECT_EQ(book.get_entry(0, 1)->team_id, 602);
    EXPECT_EQ(book.get_entry(21, 1)->team_id, 0);  // no team stays none

    // Ids the map does not know keep their values.
    ID_CHANGE_MAP other;
    other.add_pair(ID_KIND_PLAYER, 900, 77);
    book.renumber_ids(&other);
    EXPECT_EQ(book.get_entry(0, 0)->player_id, 501);
}
