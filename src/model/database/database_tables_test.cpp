/*
 * Tests the loading of schools and weather through real files in a temporary folder that each test
 * builds and removes. The fixture points the $MYCUSTDATA macro at that folder, so the loaders find
 * the small tables a test writes there. Some tests check which lines are accepted, how ids and
 * slots are given out and which folder wins. The last two switch the macro to the installed data
 * and check whole tables and a complete construct_database run.
 */
#include <gtest/gtest.h>
#include "model/database/database_test_support.h"
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/database/database.h"
#include "model/world/school.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "platform/folder.h"

namespace {

// The installed data of the source tree.
void write_file(const std::string& path, const std::string& text)
{
    // Truncating lets a test write the same path again, and binary mode keeps each "\n" as the
    // single byte given.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Every test gets its own folder tree, with custdata/database for installed tables and custom for
// a game's own folder, so files from one test never reach another.
class DatabaseTables : public ::testing::Test {
protected:
    SAVED_MACRO saved_custom_data{"$MYCUSTDATA"};
    void SetUp() override
    {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/database_tables_XXXXXX";
        const char* made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        root = made;
        std::filesystem::create_directories(root + "/custdata/database");
        std::filesystem::create_directories(root + "/custom");
        use_custom_data(root + "/custdata");
        // Without a world load_schools returns false before it looks for a file.
        database.world = new WORLD(&database);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    static void use_custom_data(const std::string& path)
    {
        // ASSERT_TRUE returns from this helper only, so after a failure the calling test still
        // runs on, with the macro not set here.
        FOLDER folder;
        ASSERT_TRUE(folder.set_path_if_exists(path.c_str()));
        add_path_macro("$MYCUSTDATA", &folder);
    }
    void write_table(const char* name, const std::string& text) { write_file(root + "/custdata/database/" + name, text); }

    // The lists hand out untyped pointers, hence the casts. The index counts from 0 while the ids
    // count from 1.
    SCHOOL* school(int32_t index) { return static_cast<SCHOOL*>(database.world->schools.get(index)); }
    WEATHER* weather(int32_t index) { return static_cast<WEATHER*>(database.weather.get(index)); }

    std::string root;
    DATABASE database{"Tables.lg"};
};

// load_schools throws away the first line whatever it says, so a table written without this header
// would lose its first school.
const char school_header[] =
    "school_type,school_name,city_name,region_name,nation_ID,latitude,longitude,competition_level,frequency,"
    "nickname,association,conference\n";

TEST_F(DatabaseTables, SchoolIdsAreDataLineNumbers)
{
    // The third row has eleven fields, without a conference, so it is dropped but still uses up id
    // 3. That is why the three schools kept have ids 1, 2 and 4.
    write_table("schools.txt", std::string(school_header) +
                                   "1,First U,Alpha,AA,7,40.5,-75.25,4,30,Ones,NCAA,East\n"
                                   "0,\"Second\" High,Beta,BB,7,,,2,12,Twos,State,West\n"
                                   "1,Third U,Gamma,CC,7,41,-76,3,20,Threes,NCAA\n"
                                   "1,Fourth U,Delta,DD,8,42,-77,5,70,Fours,NCAA,North\n");
    ASSERT_TRUE(load_schools(&database));
    ASSERT_EQ(database.world->schools.count, 3);
    const int32_t ids[] = {1, 2, 4};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(school(i)->school_id, ids[i]);

    SCHOOL* first = school(0);
    EXPECT_EQ(first->college, 1);
    EXPECT_STREQ(first->school_name.c_str(), "First U");
    EXPECT_STREQ(first->city_name.c_str(), "Alpha");
    EXPECT_STREQ(first->region_name.c_str(), "AA");
    EXPECT_EQ(first->nation_ID, 7);
    EXPECT_DOUBLE_EQ(first->latitude, 40.5);
    EXPECT_DOUBLE_EQ(first->longitude, -75.25);
    EXPECT_EQ(first->competition_level, 4);
    EXPECT_EQ(first->frequency, 30);
    EXPECT_STREQ(first->nickname.c_str(), "Ones");
    EXPECT_STREQ(first->association.c_str(), "NCAA");
    EXPECT_STREQ(first->conference.c_str(), "East");

    SCHOOL* second = school(1);
    EXPECT_EQ(second->college, 0);
    EXPECT_STREQ(second->school_name.c_str(), "Second High");  // quotes dropped
    EXPECT_EQ(second->latitude, 0.0);  // blank coordinates
    EXPECT_EQ(second->get_distance(nullptr), SCHOOL_UNKNOWN_DISTANCE);
}

TEST_F(DatabaseTables, TheCustomDatabaseFolderComesFirst)
{
    write_table("schools.txt", std::string(school_header) + "1,Installed U,A,AA,1,1,1,1,1,N,A,C\n");
    write_file(root + "/custom/schools.txt", std::string(school_header) + "1,Custom U,A,AA,1,1,1,1,1,N,A,C\n");
    // Slot 0 is the only custom folder open_database_table asks for, so the table has to be found
    // through this one.
    database.custom_folders[0] = new FOLDER;
    ASSERT_TRUE(database.custom_folders[0]->set_path_if_exists((root + "/custom").c_str()));
    ASSERT_TRUE(load_schools(&database));
    ASSERT_EQ(database.world->schools.count, 1);
    EXPECT_STREQ(school(0)->school_name.c_str(), "Custom U");

    // A custom folder without the table falls back to the installed one.
    std::filesystem::remove(root + "/custom/schools.txt");
    // Loading appends, so without this the custom school would still be in the list and the count
    // would be 2.
    database.world->schools.clear();
    ASSERT_TRUE(load_schools(&database));
    ASSERT_EQ(database.world->schools.count, 1);
    EXPECT_STREQ(school(0)->school_name.c_str(), "Installed U");
}

TEST_F(DatabaseTables, MissingTablesLeaveTheListsAsTheyWere)
{
    // The database folder exists but holds no tables yet, so both loads fail at opening the file.
    EXPECT_FALSE(load_schools(&database));
    EXPECT_EQ(database.world->schools.count, 0);

    WEATHER* kept = new WEATHER;
    database.add_weather(kept);
    EXPECT_FALSE(load_weather_table(&database));
    ASSERT_EQ(database.weather.count, 1);
    // A re-import that finds no table keeps the climate records there are.
    EXPECT_EQ(kept->deleted, 0);

    DATABASE no_world("NoWorld.lg");
    // The table is there this time, so the false result below can only come from the missing
    // world.
    write_table("schools.txt", school_header);
    EXPECT_FALSE(load_schools(&no_world));
}

// Builds a line whose values show their month: temperatures run from 40 to 51 and rain from 10 to
// 21 for twelve each. A smaller count makes an incomplete line. The head must not end in a comma,
// because each value brings its own.
std::string weather_line(const char* head, int temperatures, int rains)
{
    std::string line = head;
    for (int i = 0; i < temperatures; ++i)
        line += "," + std::to_string(40 + i);
    for (int i = 0; i < rains; ++i)
        line += "," + std::to_string(10 + i);
    return line + "\n";
}

TEST_F(DatabaseTables, WeatherLinesAndSlots)
{
    // Only Alpha and nation 4 survive. The heading, the "//3" row and the "\t/4" row count as
    // comments, and the empty line is skipped. In the Short row, with 11 temperatures, the first
    // rain value is read as December's temperature, so the rain runs out one month early.
    write_table("weather.txt", "//Nation ID,City Name,Region,AVG Wind Speed,Jan,...\n"
                               "\n" +
                                   weather_line("\t3,Alpha,\tAA,9", 12, 12) + weather_line("//3,Skipped,AA,9", 12, 12) +
                                   weather_line("3,Short,AA,9", 11, 12) + weather_line("3,Dry,AA,9", 12, 11) +
                                   weather_line("4,,,7", 12, 12) + weather_line("\t/4,Commented,,7", 12, 12));
    // Two old records: the table takes their slots in file order.
    WEATHER* old_a = new WEATHER;
    WEATHER* old_b = new WEATHER;
    database.add_weather(old_a);
    database.add_weather(old_b);
    ASSERT_TRUE(load_weather_table(&database));
    ASSERT_EQ(database.weather.count, 2);

    WEATHER* alpha = weather(0);
    // Ids 1 and 2 show that the rows took over the two old slots; appended records would have had
    // ids 3 and 4.
    EXPECT_EQ(alpha->weather_id, 1);
    EXPECT_EQ(alpha->deleted, 0);
    EXPECT_EQ(alpha->nation_id, 3);
    EXPECT_STREQ(alpha->city.c_str(), "Alpha");
    EXPECT_STREQ(alpha->region.c_str(), "AA");  // its first tab removed
    EXPECT_EQ(alpha->wind, 9);
    for (int month = 0; month < 12; ++month) {
        EXPECT_EQ(alpha->temperature[month], 40 + month);
        EXPECT_EQ(alpha->rain[month], 10 + month);
    }
    WEATHER* nation = weather(1);
    EXPECT_EQ(nation->weather_id, 2);
    EXPECT_EQ(nation->nation_id, 4);
    EXPECT_TRUE(nation->city.is_empty());
    EXPECT_TRUE(nation->region.is_empty());

    // Loading again replaces the records slot by slot; the list keeps its size.
    ASSERT_TRUE(load_weather_table(&database));
    EXPECT_EQ(database.weather.count, 2);
    EXPECT_EQ(weather(0)->deleted, 0);
    EXPECT_EQ(weather(1)->deleted, 0);
}

TEST_F(DatabaseTables, InstalledTablesReadWhole)
{
    use_custom_data(installed_data_path());
    ASSERT_TRUE(load_schools(&database));
    // The counts here and below describe the installed tables, so adding or removing a row there
    // means changing them, also in the next test.
    EXPECT_EQ(database.world->schools.count, 10);
    for (int32_t i = 0; i < database.world->schools.count; ++i) {
        // Ids without a gap prove that no line was incomplete. A bad second line would give the
        // second school id 3 instead of 2.
        EXPECT_EQ(school(i)->school_id, i + 1);
        EXPECT_GE(school(i)->competition_level, 1);
        EXPECT_LE(school(i)->competition_level, 5);
    }
    ASSERT_TRUE(load_weather_table(&database));
    EXPECT_EQ(database.weather.count, 14);
    for (int32_t i = 0; i < database.weather.count; ++i)
        EXPECT_EQ(weather(i)->weather_id, i + 1);
}

TEST_F(DatabaseTables, ConstructDatabaseGivesTheWorldItsDefaults)
{
    use_custom_data(installed_data_path());
    // This database starts without a world, unlike the fixture's, so construct_database has to
    // create one.
    DATABASE fresh("Fresh.lg");
    EXPECT_TRUE(construct_database(&fresh));
    ASSERT_NE(fresh.world, nullptr);
    EXPECT_EQ(fresh.world->settings.starting_year, 2013);
    EXPECT_EQ(fresh.world->current_date.day, 1);
    EXPECT_EQ(fresh.world->current_date.month, 1);
    EXPECT_EQ(fresh.world->current_date.year, 2013);
    EXPECT_EQ(fresh.world->current_date.get_seconds_of_day(), 0);
    EXPECT_EQ(fresh.world->schools.count, 10);
    EXPECT_EQ(fresh.weather.count, 14);
    EXPECT_GT(fresh.injuries.count, 0);
    EXPECT_GT(fresh.off_field_injuries.count, 0);

    // A world that is already there is kept.
    WORLD* world = fresh.world;
    // The second run loads everything again, but only the world pointer is checked; the schools
    // are appended a second time.
    construct_database(&fresh);
    EXPECT_EQ(fresh.world, world);
}

}  // namespace
