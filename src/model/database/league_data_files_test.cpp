/*
 * Checks the data file list, the completeness test on a real temporary folder, and the making of
 * base and archive names. The list tests share a fixture that deletes the global list after each
 * of them, and both start by checking the behaviour without a list before they build one. The
 * naming test uses no list; it runs a table of world and database names through both naming
 * functions.
 */
#include "model/database/league_data_files.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"

namespace fs = std::filesystem;

namespace {

class LeagueDataFiles : public ::testing::Test {
protected:
    // The list is a global and would outlive the test that built it. Without this, the next test's
    // opening check for a missing list would depend on the order in which the tests run.
    void TearDown() override { delete_league_data_file_list(); }
};

TEST_F(LeagueDataFiles, TheListHoldsTheSixteenFilesInOrderWithTheirFlags)
{
    EXPECT_EQ(find_league_data_file("world.dat"), nullptr) << "no list before the start-up makes it";
    ASSERT_TRUE(build_league_data_file_list());
    ASSERT_NE(league_data_file_list, nullptr);
    // A second copy of the table, written out on purpose: comparing the list with the rows it was
    // built from would not notice a changed flag or a changed order.
    const struct {
        const char* name;
        int first;
        int versioned;
        int required;
    } expected[] = {
        {"world.dat", 1, 1, 1},         {"coaches.dat", 1, 1, 1},  {"faces.dat", 0, 1, 0},
        {"players.dat", 1, 1, 1},       {"retired.dat", 1, 1, 1},  {"teams.dat", 1, 1, 1},
        {"names.dat", 1, 1, 1},         {"human_managers.dat", 1, 1, 1}, {"parks.dat", 1, 1, 1},
        {"weather.dat", 1, 1, 1},       {"messages.dat", 1, 1, 1}, {"offers.dat", 1, 1, 1},
        {"trades.dat", 1, 1, 1},        {"scouting.dat", 1, 1, 1}, {"storylines.dat", 0, 1, 0},
        {"games_in_progress.dat", 0, 0, 0},
    };
    ASSERT_EQ(league_data_file_list->count, LEAGUE_DATA_FILE_COUNT);
    for (int32_t i = 0; i < LEAGUE_DATA_FILE_COUNT; ++i) {
        const LEAGUE_DATA_FILE* entry = league_data_file_at(i);
        ASSERT_NE(entry, nullptr) << i;
        EXPECT_STREQ(entry->name.c_str(), expected[i].name) << i;
        EXPECT_EQ(entry->first, expected[i].first) << expected[i].name;
        EXPECT_EQ(entry->versioned, expected[i].versioned) << expected[i].name;
        EXPECT_EQ(entry->required, expected[i].required) << expected[i].name;
        EXPECT_EQ(entry->crc32, 0u) << expected[i].name;
        EXPECT_EQ(find_league_data_file(expected[i].name), entry);
    }
    // The valid places are 0 to 15, so 16 and -1 are the nearest ones outside on either side.
    EXPECT_EQ(league_data_file_at(LEAGUE_DATA_FILE_COUNT), nullptr);
    EXPECT_EQ(league_data_file_at(-1), nullptr);
    EXPECT_EQ(find_league_data_file("WORLD.DAT"), nullptr) << "names match exactly";
    EXPECT_EQ(find_league_data_file(nullptr), nullptr);

    // Made again, the list starts over: checksums of an earlier pass go.
    find_league_data_file("teams.dat")->crc32 = 77;
    // The rebuild frees the earlier records, so the entry must be looked up again by name; a
    // pointer kept from before would dangle.
    ASSERT_TRUE(build_league_data_file_list());
    EXPECT_EQ(league_data_file_list->count, LEAGUE_DATA_FILE_COUNT);
    EXPECT_EQ(find_league_data_file("teams.dat")->crc32, 0u);
    delete_league_data_file_list();
    EXPECT_EQ(league_data_file_list, nullptr);
    EXPECT_EQ(find_league_data_file("teams.dat"), nullptr);
}

// A version folder counts as complete with every required file, whatever
// the optional ones do.
TEST_F(LeagueDataFiles, AFolderIsCompleteOnlyWithEveryRequiredFile)
{
    // A writable array, because mkdtemp replaces the six X characters in place with the name it
    // has chosen.
    char pattern[] = "/tmp/league_data_files_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path root = pattern;
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
    EXPECT_FALSE(league_data_files_complete(&folder)) << "no list yet";
    ASSERT_TRUE(build_league_data_file_list());
    for (int32_t i = 0; i < LEAGUE_DATA_FILE_COUNT; ++i) {
        const LEAGUE_DATA_FILE* entry = league_data_file_at(i);
        // Only the 13 required files are written, so the complete result that follows also proves
        // that the three optional ones may be absent.
        if (entry->required)
            std::ofstream(root / entry->name.c_str()) << "x";
    }
    EXPECT_TRUE(league_data_files_complete(&folder)) << "faces, storylines and games in progress are optional";
    EXPECT_FALSE(league_data_files_complete(nullptr));
    // The first and the last required rows of the table and one between them. Each file is moved
    // aside and then put back, so just one is missing at a time.
    for (const char* missing : {"world.dat", "scouting.dat", "human_managers.dat"}) {
        fs::rename(root / missing, root / "aside");
        EXPECT_FALSE(league_data_files_complete(&folder)) << missing;
        fs::rename(root / "aside", root / missing);
    }
    // A folder of that name is no file.
    fs::remove(root / "teams.dat");
    // The other required files are all in place again, so only the directory check can make the
    // folder incomplete.
    fs::create_directory(root / "teams.dat");
    EXPECT_FALSE(league_data_files_complete(&folder));
    fs::remove_all(root);
}

// The league's files travel under the world's name: whatever it holds, the
// name stays one plain file name, never a path or a hidden file.
TEST(LeagueFileNames, TheBaseNameIsThePlainWorldOrDatabaseName)
{
    DATABASE database("Stored League");
    KELM_STRING name("left over");
    EXPECT_FALSE(get_league_file_base_name(&database, &name)) << "no world";
    EXPECT_TRUE(name.is_empty());
    database.world = new WORLD(&database);  // the database frees it
    // The database name "x" would show up in the result if it were used while the world has a name
    // of its own. In "Caf\xe9 <League>" the accented letter and both angle brackets become "_"
    // while the blank stays, which gives "Caf_ _League_".
    const struct {
        const char* world_name;
        const char* database_name;
        const char* base_name;  // null: no base name
    } cases[] = {
        {"Duvanelle Baseball 2014", "x", "Duvanelle Baseball 2014"},
        {"", "Stored League", "Stored League"},
        {"North/South:East", "x", "North_South_East"},
        {"A|B&C*D?e\\f", "x", "A_B_C_D_e_f"},
        {"Caf\xe9 <League>", "x", "Caf_ _League_"},
        {"v1.2-beta_3", "x", "v1.2-beta_3"},
        {"../x", "x", nullptr},
        {".", "x", nullptr},
        {"..", "x", nullptr},
        {".hidden", "x", nullptr},
        {"", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world_name);
        database.world->settings.league_file_name.set(c.world_name);
        database.league_name.set(c.database_name);
        // Text from before the call shows that a refused name empties the string and that an
        // accepted one replaces it instead of being appended.
        KELM_STRING base("left over");
        EXPECT_EQ(get_league_file_base_name(&database, &base), c.base_name != nullptr);
        EXPECT_STREQ(base.c_str(), c.base_name ? c.base_name : "");
        KELM_STRING archive("left over");
        EXPECT_EQ(get_league_archive_name(&database, &archive, 3), c.base_name != nullptr);
        EXPECT_STREQ(archive.c_str(), c.base_name ? (std::string(c.base_name) + ".3.tar.gz").c_str() : "");
    }
    EXPECT_FALSE(get_league_file_base_name(nullptr, &name));
    EXPECT_FALSE(get_league_file_base_name(&database, nullptr));
}

}  // namespace
