/*
 * Runs DB_HISTORICAL_IMPORTER against small containers that the tests write themselves, and checks
 * which rows and player ids it keeps. Most tests write a container, set options on the database,
 * load, and then compare the importer's row lists and player_ids with the expected ids. Loading
 * and sorting are separate steps: load_database fills entries, and sort_database or
 * load_team_tables then files them by table. The debut, single-player and all-tables loads are
 * called without load_database before them. Importers add to their lists, so a new one is made for
 * each independent check, while the options stay in the shared database until a test changes them.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/historical/db_entry.h"
#include "model/historical/historical_import_settings.h"
#include "model/historical/historical_importer.h"
#include "model/historical/historical_test_world.h"
#include "model/player/player.h"
#include "platform/data_device.h"
#include "platform/kelm_string.h"

namespace {

using TEXTS = std::vector<std::string>;
// A Master line: the id in field 1 and the debut date in field 25.
std::string master(const char* id, const char* debut)
{
    std::string line = std::string("1,") + id;
    // Fills fields 2 to 24 with 23 placeholders, so that the debut lands on field 25; the number
    // of passes must change if that position does.
    for (int i = 2; i < 25; ++i)
        line += ",x";
    return line + "," + debut + ",x";
}

class HvxLoaders : public HistoricalTestWorld {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below use its database and league. If the
        // assertion after it fails, GoogleTest skips the test body.
        HistoricalTestWorld::SetUp();
        ASSERT_TRUE(point_historical_import_folder(database, league));
        HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
        options.hist_year = 1927;
        // With both switches off, only a window of seasons around 1927 is open: the tests see a
        // 1927 row kept and a 1953 row dropped. Tests that need another rule change these options
        // after this point.
        options.hist_complete_history = 0;
        options.hist_all_eras = 0;
        options.hist_import_players = 1;
    }

    // Each call replaces the file of the same name, so a test can write a second container for a
    // later importer.
    void write_container(const RECORDS& records, int32_t count = -1)
    {
        write_file("historical_database.hvx", container_bytes(records, count));
    }

    // The ids (field n) of the entries a list holds, in file order.
    static TEXTS ids(const PTRARRAY& rows, int32_t n = 0)
    {
        // Master holds the id in field 1, so its checks pass n = 1, while the default 0 fits the
        // other tables. Each row must have field n, since a null field cannot become a
        // std::string.
        TEXTS found;
        for (int32_t i = 0; i < rows.count; ++i)
            found.push_back(db_entry_field(static_cast<const DB_ENTRY*>(rows.get(i)), n));
        return found;
    }
    // The ids in listing order, spelled as the importer stored them, so the comparisons are
    // sensitive to case and to duplicates.
    static TEXTS listed(const DB_HISTORICAL_IMPORTER& importer)
    {
        TEXTS found;
        for (int32_t i = 0; i < importer.player_ids.count; ++i)
            found.push_back(static_cast<const KELM_STRING*>(importer.player_ids.get(i))->c_str());
        return found;
    }
};

TEST_F(HvxLoaders, DamagedFilesLoadWhatComesBeforeTheDamage)
{
    const std::string good = container_bytes({{HVX_BATTING, "a01,1927,1,NYA"}, {HVX_BATTING, "b01,1927,1,NYA"}});
    struct CASE {
        const char* why;
        std::string bytes;
        // The result and the number of entries are independent: a cut record makes the load return
        // false, yet the entries read before it stay.
        bool loaded;
        // The cut in the length keeps 4 bytes of count, 18 of the first record and 2 of the 3
        // bytes of code and length that open the second. In the last case a single short record
        // cannot make up two records of at least 3 bytes, so the load stops before reading and
        // leaves 0 entries, not 1. A negative count, by contrast, loads as an empty file.
        int32_t entries;
    } cases[] = {
        {"a whole file", good, true, 2},
        {"a count of 0", container_bytes({}), true, 0},
        {"a negative count", container_bytes({}, -5), true, 0},
        {"no count at all", std::string(2, '\0'), false, 0},
        {"a record cut in the middle of its text", good.substr(0, good.size() - 3), false, 1},
        {"a record cut in its length", good.substr(0, 4 + 18 + 2), false, 1},
        {"a count beyond what the file can hold", container_bytes({{HVX_BATTING, "a01,1927"}}, 2000000000), false, 0},
        {"a count just beyond", container_bytes({{HVX_BATTING, "a"}}, 2), false, 0},
    };
    for (const CASE& c : cases) {
        write_file("historical_database.hvx", c.bytes);
        // A new importer for each case keeps the entries of one file out of the count of the next.
        DB_HISTORICAL_IMPORTER importer(database);
        EXPECT_EQ(importer.load_database(), c.loaded) << c.why;
        EXPECT_EQ(importer.entries.count, c.entries) << c.why;
    }
    // With the file gone the load itself must fail, unlike a file with a count of 0, which loads.
    std::filesystem::remove(folder + "/historical_database.hvx");
    DB_HISTORICAL_IMPORTER without(database);
    EXPECT_FALSE(without.load_database());
}

TEST_F(HvxLoaders, EmptyFileSortsNobodyNeutralizedOrNot)
{
    write_container({});
    // An empty container loads, but sorting it returns false because no player gets listed,
    // whichever set of statistics is chosen.
    for (uint8_t neutralized : {0, 1}) {
        database->historical_import.hist_neutralized = neutralized;
        DB_HISTORICAL_IMPORTER importer(database);
        ASSERT_TRUE(importer.load_database());
        EXPECT_FALSE(importer.sort_database(0)) << int(neutralized);
    }
    database->historical_import.hist_neutralized = 0;
    // With players switched off, an empty player list is no failure: sorting returns true although
    // it files no Batting row and lists nobody.
    database->historical_import.hist_import_players = 0;
    DB_HISTORICAL_IMPORTER without_players(database);
    write_container({{HVX_BATTING, "a01,1927,1,NYA"}});
    ASSERT_TRUE(without_players.load_database());
    EXPECT_TRUE(without_players.sort_database(0));
    EXPECT_EQ(without_players.batting_rows.count, 0);
    EXPECT_EQ(without_players.player_ids.count, 0);
}

// The container's rules where they differ from the comma-separated road:
// the second fielding tables for the whole open window, the Hall of Fame by
// the honours rule, Master for listed players only, no manager lists.
TEST_F(HvxLoaders, SortFilesEachTableByTheContainersRules)
{
    // other01 has no Batting or Pitching row, so he is never listed; his rows in the other tables
    // show which of them ask for a listed player. Where one player has two rows in a table, only
    // the length of the result tells that one was dropped, as both carry the same id.
    write_container({
        {HVX_MASTER, master("ruthba01", "5/6/1914")},
        {HVX_MASTER, master("other01", "5/6/1914")},
        {HVX_MASTER, "2,,huggimi01,Miller"},
        {HVX_BATTING, "ruthba01,1927,1,NYA"},
        {HVX_BATTING, "late01,1953,1,NYA"},
        {HVX_BATTING, ",1927,1,NYA"},
        {HVX_PITCHING, "hoytwa01,1927,1,NYA"},
        {HVX_FIELDING, "ruthba01,1927,1,NYA,OF"},
        {HVX_FIELDING, "other01,1927,1,BOS,SS"},
        {HVX_FIELDING2, "other01,1927,1,BOS,SS"},
        {HVX_FIELDING2, "other01,1960,1,BOS,SS"},
        {HVX_ALLSTAR, "ruthba01,1927,0,NYA"},
        {HVX_ALLSTAR, "ruthba01,1928,0,NYA"},
        {HVX_UNI_NUMBERS, "ruthba01,1927,3"},
        {HVX_UNI_NUMBERS, "ruthba01,1929,3"},
        {HVX_AWARDS, "ruthba01,MVP,1923,AL"},
        {HVX_AWARDS, "other01,MVP,1923,AL"},
        {HVX_HALL_OF_FAME, "ruthba01,1926,BBWAA,1,1,1,N,Player"},
        {HVX_HALL_OF_FAME, "ruthba01,1936,BBWAA,1,1,1,Y,Player"},
        {HVX_MANAGERS, "huggimi01,1927,NYA"},
    });
    DB_HISTORICAL_IMPORTER importer(database);
    ASSERT_TRUE(importer.load_database());
    // Loading keeps all 20 records, even the one without an id and those outside the window; the
    // filtering is left to sort_database.
    ASSERT_EQ(importer.entries.count, 20);
    ASSERT_TRUE(importer.sort_database(0));
    // The extra parentheses are needed because the preprocessor would split the macro's arguments
    // at the comma inside the braces.
    EXPECT_EQ(listed(importer), (TEXTS{"ruthba01", "hoytwa01"}));
    EXPECT_EQ(ids(importer.batting_rows), (TEXTS{"ruthba01"})) << "1953 is outside the window; no id, no row";
    EXPECT_EQ(ids(importer.fielding_rows), (TEXTS{"ruthba01"}));
    EXPECT_EQ(ids(importer.fielding2_rows), (TEXTS{"other01"})) << "whole open window, no player rule";
    EXPECT_EQ(ids(importer.allstar_rows), (TEXTS{"ruthba01"}));
    EXPECT_EQ(ids(importer.uniform_number_rows), (TEXTS{"ruthba01"}));
    EXPECT_EQ(ids(importer.award_rows), (TEXTS{"ruthba01"}));
    EXPECT_EQ(ids(importer.hall_of_fame_rows), (TEXTS{"ruthba01"})) << "the honours rule, induction not tested";
    EXPECT_EQ(ids(importer.master_rows, 1), (TEXTS{"ruthba01"}));

    // All eras keeps every statistics row but adds no Master entry of a
    // player not listed.
    database->historical_import.hist_all_eras = 1;
    DB_HISTORICAL_IMPORTER every(database);
    ASSERT_TRUE(every.load_database());
    ASSERT_TRUE(every.sort_database(0));
    EXPECT_EQ(ids(every.batting_rows), (TEXTS{"ruthba01", "late01"}));
    EXPECT_EQ(ids(every.master_rows, 1), (TEXTS{"ruthba01"}));

    // A second sort on the same importer adds the entries again.
    ASSERT_TRUE(every.sort_database(0));
    // Two Batting rows filed twice make 4.
    EXPECT_EQ(every.batting_rows.count, 4);
}

TEST_F(HvxLoaders, SkipExistingAndNeutralizedCollecting)
{
    write_container({{HVX_BATTING, "old,1927,1,NYA"}, {HVX_BATTING, "new,1927,1,NYA"},
                     {HVX_BATTING2, "neutral01,1927,1,NYA"}, {HVX_FIELDING_OF2, "far01,1902,1,NYA"}});
    add_player()->historical_id.set("old");
    {
        DB_HISTORICAL_IMPORTER importer(database);
        ASSERT_TRUE(importer.load_database());
        // The argument 1 leaves players already in the game off the list: "old" is not listed, but
        // his Batting row is still filed.
        ASSERT_TRUE(importer.sort_database(1));
        EXPECT_EQ(listed(importer), (TEXTS{"new"}));
        EXPECT_EQ(ids(importer.batting_rows), (TEXTS{"old", "new"}));
        EXPECT_EQ(importer.batting2_rows.count, 0) << "read only when neutralized";
    }
    database->historical_import.hist_neutralized = 1;
    DB_HISTORICAL_IMPORTER neutral(database);
    ASSERT_TRUE(neutral.load_database());
    ASSERT_TRUE(neutral.sort_database(0));
    // When neutralized, the players come from Batting2, so neither "old" nor "new" is listed. The
    // 1902 outfield row is kept although its year is far from 1927 and its player is not listed.
    EXPECT_EQ(listed(neutral), (TEXTS{"neutral01"}));
    EXPECT_EQ(ids(neutral.fielding_of2_rows), (TEXTS{"far01"}));
}

TEST_F(HvxLoaders, DebutClassByTheDateOfItsFirstGame)
{
    // Both date forms must give the year 1927. The others drop out for a 1926 debut, no field 25,
    // an empty id, or a player already in the game.
    write_container({
        {HVX_MASTER, master("slash01", "4/13/1927")},
        {HVX_MASTER, master("dots01", "13.04.1927")},
        {HVX_MASTER, master("early01", "4/13/1926")},
        {HVX_MASTER, "1,nodate01,x"},
        {HVX_MASTER, master("", "4/13/1927")},
        {HVX_MASTER, master("exists01", "4/13/1927")},
        {HVX_BATTING, "slash01,1927,1,NYA"},
        {HVX_BATTING, "early01,1926,1,NYA"},
        {HVX_FIELDING2, "slash01,1927,1,NYA,SS"},
        {HVX_FIELDING2, "early01,1926,1,NYA,SS"},
        {HVX_UNI_NUMBERS, "slash01,1927,3"},
    });
    add_player()->historical_id.set("exists01");
    database->historical_import.hist_player_id.set("SomeOne");
    DB_HISTORICAL_IMPORTER importer(database);
    ASSERT_TRUE(importer.load_debut_tables());
    // The load also rewrites the player id option in lower case, a side effect on the shared
    // settings.
    EXPECT_STREQ(database->historical_import.hist_player_id.c_str(), "someone");
    EXPECT_EQ(listed(importer), (TEXTS{"slash01", "dots01"}));
    EXPECT_EQ(ids(importer.batting_rows), (TEXTS{"slash01"}));
    EXPECT_EQ(ids(importer.fielding2_rows), (TEXTS{"slash01"})) << "window and listed";
    EXPECT_EQ(ids(importer.uniform_number_rows), (TEXTS{"slash01"}));

    write_container({{HVX_MASTER, master("early01", "4/13/1926")}});
    DB_HISTORICAL_IMPORTER nobody(database);
    // A readable file in which nobody made his debut in 1927 counts as a failed load.
    EXPECT_FALSE(nobody.load_debut_tables());
}

TEST_F(HvxLoaders, TeamPlayerAndListLoads)
{
    write_container({
        {HVX_MASTER, master("RuthBa01", "5/6/1914")},
        {HVX_MASTER, master("gehrilo01", "6/15/1923")},
        {HVX_BATTING, "RuthBa01,1927,1,NYA"},
        {HVX_BATTING, "gehrilo01,1927,1,NYA"},
        {HVX_BATTING, "simmoal01,1927,1,PHA"},
        {HVX_FIELDING2, "simmoal01,1927,1,PHA,OF"},
        {HVX_ALLSTAR, "RuthBa01,1933,0,NYA"},
        {HVX_HALL_OF_FAME, "RuthBa01,1936,BBWAA,1,1,1,Y,Player"},
    });
    DB_HISTORICAL_IMPORTER team(database);
    ASSERT_TRUE(team.load_database());
    // simmoal01 batted for PHA, so he is not listed for NYA.
    ASSERT_TRUE(team.load_team_tables(KELM_STRING("NYA")));
    EXPECT_EQ(listed(team), (TEXTS{"RuthBa01", "gehrilo01"}));
    EXPECT_EQ(ids(team.fielding2_rows), (TEXTS{"simmoal01"})) << "another team's Fielding2 in the open window";
    EXPECT_EQ(ids(team.allstar_rows), (TEXTS{"RuthBa01"})) << "window and listed";
    EXPECT_EQ(ids(team.hall_of_fame_rows), (TEXTS{"RuthBa01"}));
    EXPECT_EQ(ids(team.master_rows, 1), (TEXTS{"RuthBa01", "gehrilo01"}));
    DB_HISTORICAL_IMPORTER elsewhere(database);
    ASSERT_TRUE(elsewhere.load_database());
    // The container loads, so the false comes from no player having a row for BOS.
    EXPECT_FALSE(elsewhere.load_team_tables(KELM_STRING("BOS")));

    // The id is matched without regard to case, but the list takes the spelling of the file.
    database->historical_import.hist_player_id.set("rUTHba01");
    DB_HISTORICAL_IMPORTER one(database);
    ASSERT_TRUE(one.load_player_tables());
    EXPECT_EQ(listed(one), (TEXTS{"RuthBa01"}));
    EXPECT_EQ(ids(one.batting_rows), (TEXTS{"RuthBa01"}));
    EXPECT_EQ(ids(one.allstar_rows), (TEXTS{"RuthBa01"}));
    database->historical_import.hist_player_id.set("nobody");
    DB_HISTORICAL_IMPORTER none(database);
    EXPECT_FALSE(none.load_player_tables());

    database->historical_import.hist_player_id.set("KeepMe");
    DB_HISTORICAL_IMPORTER all(database);
    ASSERT_TRUE(all.load_all_tables());
    EXPECT_STREQ(database->historical_import.hist_player_id.c_str(), "KeepMe") << "left unchanged";
    // Loading all tables files rows without listing any player, so simmoal01's Batting row counts
    // here as the third.
    EXPECT_EQ(all.master_rows.count, 2);
    EXPECT_EQ(all.batting_rows.count, 3);
    EXPECT_EQ(all.player_ids.count, 0);
}

}  // namespace
