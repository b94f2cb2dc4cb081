/*
 * Exercises a scheduled game through its public methods: the binary record, the date, the random
 * start time, clearing the result, the dump row and the start time on the common clock. The record
 * tests write a filled game to a memory device, rewind it and read it back, sometimes after
 * cutting or damaging the bytes. Random draws and message boxes are scripted through global hooks,
 * which each test using them must reset. The clock test builds a small world in current_database,
 * because the time zone comes from the home team's city or nation.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/exchange/sqldb_table.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/sys/message_box.h"
#include "model/exchange/sqldb_text_row_test_support.h"

namespace {

// Gives nearly every field a non-zero value, and the two sides different ones, so that a skipped
// or swapped field shows up. The deleted mark and the recap text keep their defaults, which the
// tests rely on or set themselves.
void fill(SCHEDULED_GAME& game)
{
    game.game_id = 11;
    game.attendance = 43210;
    game.league_id = 3;
    game.away_team = 21;
    game.home_team = 22;
    game.day = 5;
    game.month = 4;
    game.year = 2014;
    game.time = 1905;
    game.winning_pitcher = 101;
    game.losing_pitcher = 102;
    game.save_pitcher = 103;
    game.game_type = GAME_TYPE_PLAYOFF;
    game.innings = 11;
    game.flag_a = 1;
    game.flag_b = 1;
    game.played = 1;
    game.dh = 1;
    game.extra_game = 1;
    for (int side = 0; side < 2; ++side) {
        game.starter[side] = 200 + side;
        game.runs[side] = static_cast<uint8_t>(3 + side);
        game.hits[side] = static_cast<uint8_t>(7 + side);
        game.errors[side] = static_cast<uint8_t>(1 + side);
        game.side_count_a[side] = static_cast<uint8_t>(20 + side);
        game.side_count_b[side] = static_cast<uint8_t>(30 + side);
        // The away side gets 0 to 39 and the home side 50 to 89, so a byte found in the record
        // tells both its side and its inning.
        for (int inning = 0; inning < SCHEDULED_GAME_INNINGS; ++inning)
            game.line_score[side][inning] = static_cast<uint8_t>(side * 50 + inning);
    }
    game.box_score_saved = 1;
    game.in_progress = 1;
}

// Copies the bytes instead of casting the pointer, since record offsets such as 26 are not aligned
// for a four-byte value.
int32_t long_at(const MEMORY_DEVICE& device, int offset)
{
    int32_t value = 0;
    std::memcpy(&value, device.data() + offset, 4);
    return value;
}

int16_t short_at(const MEMORY_DEVICE& device, int offset)
{
    int16_t value = 0;
    std::memcpy(&value, device.data() + offset, 2);
    return value;
}

}  // namespace

// Pins the record's byte layout, which saved data depends on. The stored order differs from the
// order of the class's fields: attendance comes before the league, and the away team before the
// home team.
TEST(ScheduledGameRecord, LayoutHasTheFixedOffsetsAndLength)
{
    SCHEDULED_GAME game;
    fill(game);
    MEMORY_DEVICE empty_recap;
    ASSERT_TRUE(game.put_to_data_device(&empty_recap));
    EXPECT_EQ(empty_recap.size(), 155);

    game.recap_text.set("0123456789");
    MEMORY_DEVICE device;
    ASSERT_TRUE(game.put_to_data_device(&device));
    ASSERT_EQ(device.size(), 165);
    EXPECT_EQ(long_at(device, 0), 11);
    EXPECT_EQ(long_at(device, 4), 43210);
    EXPECT_EQ(long_at(device, 8), 3);
    EXPECT_EQ(long_at(device, 12), 21);
    EXPECT_EQ(long_at(device, 16), 22);
    EXPECT_EQ(device.data()[20], 5);
    EXPECT_EQ(device.data()[21], 4);
    EXPECT_EQ(short_at(device, 22), 2014);
    EXPECT_EQ(short_at(device, 24), 1905);
    EXPECT_EQ(long_at(device, 26), 101);
    EXPECT_EQ(long_at(device, 34), 103);
    EXPECT_EQ(short_at(device, 38), GAME_TYPE_PLAYOFF);
    EXPECT_EQ(device.data()[40], 11);
    // Each side is a block of 49 bytes: the starter (4), five counts (5) and the line score (40).
    // The away block starts at 47, so the home block starts at 47 + 49 = 96 and the recap length
    // follows at 96 + 49 = 145.
    EXPECT_EQ(long_at(device, 47), 200);
    EXPECT_EQ(device.data()[51], 3);
    EXPECT_EQ(device.data()[55], 30);
    EXPECT_EQ(device.data()[56], 0);   // away line score, inning 1
    EXPECT_EQ(device.data()[95], 39);  // away line score, inning 40
    EXPECT_EQ(long_at(device, 96), 201);
    EXPECT_EQ(device.data()[105], 50);
    EXPECT_EQ(long_at(device, 145), 10);
    // The recap text lies between its length and these last fields, so they move with it: 145 + 4
    // + 10 characters = 159. With an empty recap this byte would be at 149.
    EXPECT_EQ(device.data()[159], 1);  // box_score_saved
    EXPECT_EQ(device.data()[160], 1);  // in_progress
    // The reserved value that closes the record is written as 0.
    EXPECT_EQ(long_at(device, 161), 0);

    SCHEDULED_GAME back;
    // Writing leaves the position at the end, so the device is rewound before it is read.
    device.seek(0, false);
    ASSERT_TRUE(back.get_from_data_device(&device));
    MEMORY_DEVICE again;
    ASSERT_TRUE(back.put_to_data_device(&again));
    ASSERT_EQ(again.size(), device.size());
    // Writing the copy again and comparing all the bytes also covers the stored fields that have
    // no offset check above, such as the losing pitcher at 30.
    EXPECT_EQ(std::memcmp(again.data(), device.data(), 165), 0);
    // Both teams are set, so the read must not mark the game deleted.
    EXPECT_EQ(back.deleted, 0);
}

TEST(ScheduledGameRecord, GameWithoutATeamReadsBackDeleted)
{
    // Takes away the home team in the first round and the away team in the second, as either one
    // alone must be enough.
    for (int missing = 0; missing < 2; ++missing) {
        SCHEDULED_GAME game;
        fill(game);
        (missing == 0 ? game.home_team : game.away_team) = 0;
        MEMORY_DEVICE device;
        ASSERT_TRUE(game.put_to_data_device(&device));
        SCHEDULED_GAME back;
        device.seek(0, false);
        ASSERT_TRUE(back.get_from_data_device(&device));
        // The game was written with deleted at 0, so a 1 here comes from the check after the read.
        EXPECT_EQ(back.deleted, 1) << "missing side " << missing;
    }
}

TEST(ScheduledGameRecord, ShortOrDamagedRecordFails)
{
    SCHEDULED_GAME game;
    fill(game);
    game.recap_text.set("recap");
    MEMORY_DEVICE device;
    ASSERT_TRUE(game.put_to_data_device(&device));
    // A transfer that moves some bytes of a value counts as done, so a cut
    // inside the last (reserved) value still reads.
    for (int32_t length = 0; length <= device.size() - 4; ++length) {
        MEMORY_DEVICE cut(device.data(), length);
        SCHEDULED_GAME back;
        EXPECT_FALSE(back.get_from_data_device(&cut)) << "length " << length;
    }

    // A recap length far beyond the data must fail, not allocate.
    MEMORY_DEVICE damaged(device.data(), device.size());
    int32_t absurd = 0x7ffffff0;
    // Offset 145 holds the recap length, as the layout test shows. The value put there claims
    // about two billion characters, while just five follow.
    damaged.seek(145, false);
    damaged.write(&absurd, 4);
    damaged.seek(0, false);
    SCHEDULED_GAME back;
    EXPECT_FALSE(back.get_from_data_device(&damaged));
}

TEST(ScheduledGameRecord, GetDate)
{
    struct CASE {
        uint8_t day, month;
        int16_t year;
        uint8_t want_day, want_month;
        int16_t want_year;
    };
    // A zero in day, month or year empties the whole date. Otherwise just the impossible part
    // becomes 0: 31 April keeps its month and year, and month 13 keeps day 5. The two February
    // rows differ by the leap year.
    const CASE cases[] = {
        {0, 4, 2014, 0, 0, 0},     {5, 0, 2014, 0, 0, 0}, {5, 4, 0, 0, 0, 0},
        {31, 4, 2014, 0, 4, 2014}, {30, 4, 2014, 30, 4, 2014}, {29, 2, 2016, 29, 2, 2016},
        {29, 2, 2015, 0, 2, 2015}, {5, 13, 2014, 5, 0, 2014},
    };
    for (const CASE& c : cases) {
        SCHEDULED_GAME game;
        game.day = c.day;
        game.month = c.month;
        game.year = c.year;
        CALENDAR_DATE date = game.get_date();
        EXPECT_EQ(date.day, c.want_day) << int(c.day) << "/" << int(c.month) << "/" << c.year;
        EXPECT_EQ(date.month, c.want_month) << int(c.day) << "/" << int(c.month) << "/" << c.year;
        EXPECT_EQ(date.year, c.want_year) << int(c.day) << "/" << int(c.month) << "/" << c.year;
        // The game's own start time is not part of the date.
        EXPECT_EQ(date.get_seconds_of_day(), 0);
    }
}

TEST(ScheduledGameStartTime, ScriptedDrawsFollowTheWeekdayRules)
{
    struct CASE {
        uint8_t day;  // of April 2014: 5 Saturday, 6 Sunday, 2 Wednesday
        // Values handed out in place of random numbers, in the order of the calls; 0 gives the
        // lowest number of a draw and 32767 the highest. An added, dropped or reordered draw in
        // the method therefore breaks these cases.
        std::vector<int32_t> draws;
        uint16_t want;
    };
    // On Saturday k counts the hours after 1305, so k 3 gives 1605 and k 1 gives 1405. On Sunday
    // and the other days k 1 is 1305 itself, so k 2 gives 1405. A weekend day whose coin fails
    // goes on to the draw for the other days, which takes the next value of the script.
    const CASE cases[] = {
        {5, {32767}, 1305},               // Saturday, draw 4
        {5, {0, 0, 32767}, 1605},         // Saturday, draw 1, coin, k 3
        {5, {0, 0, 0}, 1405},             // Saturday, draw 1, coin, k 1
        {5, {0, 32767, 32767}, 1905},     // Saturday falls through to the other days
        {6, {0, 16000}, 1405},            // Sunday, coin, k 2
        {6, {32767, 0, 32767}, 1405},     // Sunday falls through, draw 1, k 2
        {2, {0, 0}, 1305},                // weekday, draw 1, k 1
        {2, {32767}, 1905},               // weekday, draw 7
    };
    for (const CASE& c : cases) {
        SCHEDULED_GAME game;
        game.day = c.day;
        game.month = 4;
        game.year = 2014;
        set_random_script(c.draws.data(), static_cast<int>(c.draws.size()));
        game.set_random_start_time();
        // Ends the script before the check, so that later tests do not draw from it.
        set_random_script(nullptr, 0);
        EXPECT_EQ(game.time, c.want) << "day " << int(c.day) << ", first draw " << c.draws[0];
    }
}

TEST(ScheduledGameStartTime, OnlyTheUsualTimesAppear)
{
    // A fixed seed makes the 2000 draws the same on each run, so the check that all five times
    // appear cannot fail by chance.
    duva_srand(77);
    const std::set<uint16_t> allowed = {1305, 1405, 1505, 1605, 1905};
    std::set<uint16_t> seen;
    for (int i = 0; i < 2000; ++i) {
        SCHEDULED_GAME game;
        // Days 1 to 28 are four full weeks, so each weekday comes up equally often within a round,
        // and each date is drawn at least 71 times.
        game.day = static_cast<uint8_t>(1 + i % 28);
        game.month = 6;
        game.year = 2015;
        game.set_random_start_time();
        EXPECT_TRUE(allowed.count(game.time)) << game.time;
        seen.insert(game.time);
    }
    // Equality also demands that each allowed time came up at least once, not just that no other
    // did.
    EXPECT_EQ(seen, allowed);
}

TEST(ScheduledGameRecord, ClearResultKeepsTheFixture)
{
    SCHEDULED_GAME game;
    fill(game);
    // Set by hand because fill leaves it at 0, and a mark that was 0 before could not show that
    // clear_result keeps it.
    game.deleted = 1;
    game.recap_text.set("A close one");
    game.clear_result();

    EXPECT_STREQ(game.recap_text.c_str(), "");
    EXPECT_EQ(game.innings, 0);
    EXPECT_EQ(game.played, 0);
    EXPECT_EQ(game.flag_a, 0);
    EXPECT_EQ(game.flag_b, 0);
    // The filled values are all positive, so a sum of 0 means that none of them was left.
    EXPECT_EQ(game.winning_pitcher + game.losing_pitcher + game.save_pitcher, 0);
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(game.starter[side], 0);
        EXPECT_EQ(game.runs[side] + game.hits[side] + game.errors[side], 0);
        EXPECT_EQ(game.side_count_a[side] + game.side_count_b[side], 0);
        for (uint8_t runs : game.line_score[side])
            EXPECT_EQ(runs, 0);
    }
    // The fixture and the bookkeeping stay.
    EXPECT_EQ(game.home_team, 22);
    EXPECT_EQ(game.away_team, 21);
    EXPECT_EQ(game.day, 5);
    EXPECT_EQ(game.time, 1905);
    EXPECT_EQ(game.game_type, GAME_TYPE_PLAYOFF);
    EXPECT_EQ(game.dh, 1);
    EXPECT_EQ(game.deleted, 1);
    EXPECT_EQ(game.extra_game, 1);
    EXPECT_EQ(game.box_score_saved, 1);
    EXPECT_EQ(game.in_progress, 1);
    EXPECT_EQ(game.attendance, 43210);
}

namespace {

// Keeps the columns in the order they were set, with their values as text.
class COLUMN_LIST : public SQLDB_TEXT_SETTERS {
public:
    // These setters all end in add, so a cell looks the same whatever its type: the text of the
    // value after the column's name. Dates and flags arrive here as well, as the expected row
    // below shows.
    bool set_byte(const char* column, uint8_t value) override { return add(column, std::to_string(value)); }
    bool set_long(const char* column, int32_t value) override { return add(column, std::to_string(value)); }
    bool set_double(const char* column, double value) override { return add(column, std::to_string(value)); }
    bool set_text(const char* column, const char* text) override { return add(column, text); }

    std::vector<std::string> cells;

private:
    bool add(const char* column, const std::string& value)
    {
        cells.push_back(std::string(column) + "=" + value);
        // Reports success, so the filling goes on to the next column.
        return true;
    }
};

// Answers a message box in place of a user, so the calls that are meant to fail can return.
int answer_ok(const char*, const char*)
{
    return MESSAGE_BOX_ANSWER_OK;
}

}  // namespace

TEST(ScheduledGameSql, GamesTableRowInColumnOrder)
{
    SCHEDULED_GAME game;
    game.game_id = 7;
    game.league_id = 2;
    game.home_team = 3;
    game.away_team = 4;
    game.day = 5;
    game.month = 4;
    game.year = 2013;
    game.time = 1905;
    game.runs[0] = 2;
    game.runs[1] = 6;
    game.starter[1] = 99;
    COLUMN_LIST row;
    ASSERT_TRUE(game.sqldb_copy_values_into_table_object(&row, 0));
    // Compared as an ordered list, so a value set under the right name but in the wrong place
    // fails too. Fields left alone above must appear with their zeros; none may be skipped.
    std::vector<std::string> expected = {
        "game_id=7", "league_id=2", "home_team=3", "away_team=4", "attendance=0", "date=2013-04-05",
        "time=1905", "game_type=0", "played=0", "dh=0", "innings=0", "runs0=2", "runs1=6", "hits0=0",
        "hits1=0", "errors0=0", "errors1=0", "winning_pitcher=0", "losing_pitcher=0", "save_pitcher=0",
        "starter0=0", "starter1=99",
    };
    EXPECT_EQ(row.cells, expected);

    // The line-score table is declared elsewhere and not filled by the game.
    set_message_box_answer_provider(answer_ok);
    COLUMN_LIST line_scores;
    EXPECT_FALSE(game.sqldb_copy_values_into_table_object(&line_scores, 1));
    // The game_id is set before the table type is refused, so a failed call can leave a partly
    // filled row behind.
    EXPECT_EQ(line_scores.cells, std::vector<std::string>{"game_id=7"});
    EXPECT_FALSE(game.sqldb_copy_values_into_table_object(nullptr, 0));
    // The provider is global, so it is taken away again for the tests that follow.
    set_message_box_answer_provider(nullptr);
}

TEST(ScheduledGameStartTime, OnTheCommonClock)
{
    FOLDER data;
    const char* home = std::getenv("DUVA_HOME");
    // The test depends on the environment: DUVA_HOME must name an existing folder, which both path
    // macros then point to.
    ASSERT_TRUE(data.set_path_if_exists(home));
    add_path_macro("$MYCUSTDATA", &data);
    add_path_macro("$MYAPPDATA", &data);
    DATABASE database("Clock.lg");
    database.world = new WORLD(&database);
    auto* nation = new NATION;
    nation->id = 1;
    // This makes the nation's zone 0, the value the fallback checks below count on.
    nation->set_time_zone(15);  // out of range: counts as 0
    ASSERT_TRUE(database.world->add_nation(nation));
    auto* state = new STATE;
    ASSERT_TRUE(database.world->add_state(state, nation));
    auto* city = new CITY;
    city->id = 1;
    ASSERT_TRUE(database.world->add_city(nation, city, state));
    auto* team = new TEAM();
    team->nation_id = 1;
    team->city_id = city->id;
    database.teams.add(team);
    team->team_id = 1;
    current_database = &database;

    SCHEDULED_GAME game;
    game.home_team = 1;
    // The city's zone is subtracted: 1905 at -5 becomes 1905 + 500 = 2405, and at 2 it becomes
    // 1705. Ten past midnight at 2 would fall below zero and so counts from 2400, giving 2210 of
    // the evening before.
    struct CASE {
        float city_zone;
        uint16_t time;
        int32_t expected;
    } cases[] = {
        {-5, 1905, 2405},  // five hours behind: not wrapped
        {2, 1905, 1705},
        {2, 10, 2210},     // before midnight on the common clock
    };
    for (const CASE& c : cases) {
        city->set_time_zone(c.city_zone);
        game.time = c.time;
        EXPECT_EQ(game.get_universal_start_time(0), c.expected) << c.city_zone << " " << c.time;
    }
    // Without the city the nation's zone counts, and 15 hours is no zone.
    team->city_id = 99;
    game.time = 1905;
    EXPECT_EQ(game.get_universal_start_time(0), 1905);
    // Asking for the clock one hour east adds an hour to the 1905 of zone 0.
    EXPECT_EQ(game.get_universal_start_time(1), 2005);
    // An unknown home team keeps the local time.
    game.home_team = 7;
    EXPECT_EQ(game.get_universal_start_time(0), 1905);

    // Lists of games go by day, then by the common clock: 19:05 five hours
    // behind starts after 22:05 at an unknown park; a game without a date
    // is equal to any.
    team->city_id = city->id;
    city->set_time_zone(-5);
    game.home_team = 1;
    game.time = 1905;
    game.day = 10, game.month = 4, game.year = 2013;
    SCHEDULED_GAME other;
    other.home_team = 7;
    other.time = 2205;
    other.day = 10, other.month = 4, other.year = 2013;
    int earliest_first = 1;
    // The game stands at 2405 on the common clock and the other at 2205, its local time, as team 7
    // is unknown. By local time alone the order would be the reverse.
    EXPECT_GT(compare_games_by_start_time(&game, &other, &earliest_first), 0);
    EXPECT_LT(compare_games_by_start_time(&game, &other, nullptr), 0);
    EXPECT_EQ(compare_games_by_start_time(&other, &other, &earliest_first), 0);
    other.day = 11;
    // The day is compared before the clock, so 2405 on the 10th still comes before 2205 on the
    // 11th.
    EXPECT_LT(compare_games_by_start_time(&game, &other, &earliest_first), 0);
    other.day = 0;
    EXPECT_EQ(compare_games_by_start_time(&game, &other, &earliest_first), 0);
    // The database is local to this test, so the global must not go on pointing at it.
    current_database = nullptr;
}
