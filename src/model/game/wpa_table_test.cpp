#include "model/game/wpa_table.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>

#include "model/database/database_test_support.h"
#include "model/game/game.h"
#include "model/game/game_setup_test_world.h"
#include "model/season/scheduled_game.h"
#include "platform/folder.h"

namespace fs = std::filesystem;

namespace {

// The user's custom data of the start-up read, pointed at a folder of the
// test holding the table as the miscellaneous data package installs it;
// the installed data folder ($MYAPPDATA, where the sources keep the table)
// is never read. The table and the macros are put back after.
class WpaTableStartup : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_table = wpa_table;
        char pattern[] = "/tmp/wpa_table_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        fs::create_directories(root / "user" / "misc");
        fs::copy_file(fs::path(installed_data_path()) / "misc" / WPA_TABLE_FILE,
                      root / "user" / "misc" / WPA_TABLE_FILE);
        point("$MYCUSTDATA", root / "user");
        point("$MYAPPDATA", installed_data_path());
    }
    void TearDown() override
    {
        wpa_table = saved_table;
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    static void point(const char* macro, const fs::path& path)
    {
        FOLDER folder;
        ASSERT_TRUE(folder.set_path_if_exists(path.string().c_str()));
        add_path_macro(macro, &folder);
    }

    void write_user_table(const char* text)
    {
        fs::create_directories(root / "user" / "misc");
        std::ofstream(root / "user" / "misc" / WPA_TABLE_FILE) << text;
    }

    // The table's row of a state, or null.
    static const WPA_ENTRY* row(bool home_bats, int inning, int outs, int bases)
    {
        for (int i = 0; i < wpa_table.count; i++) {
            const WPA_ENTRY& e = wpa_table.entries[i];
            if (e.home_bats == home_bats && e.inning == inning && e.outs == outs
                && e.on_base[0] + 2 * e.on_base[1] + 4 * e.on_base[2] == bases)
                return &e;
        }
        return nullptr;
    }

    SAVED_MACRO saved_custom{"$MYCUSTDATA"};
    SAVED_MACRO saved_installed{"$MYAPPDATA"};
    WPA_TABLE saved_table;
    fs::path root;
};

// The installed table covers every state of 25 innings once, each chance a
// fraction that rises with the batting side's lead and falls with each out,
// and an even game before the first pitch.
TEST_F(WpaTableStartup, TheInstalledTableIsReadAtStartUpAndCoversEveryState)
{
    ASSERT_TRUE(load_wpa_table());
    ASSERT_EQ(wpa_table.count, 2 * 25 * 3 * 8);
    std::set<std::tuple<int, int, int, int>> states;
    for (int i = 0; i < wpa_table.count; i++) {
        const WPA_ENTRY& e = wpa_table.entries[i];
        const int bases = e.on_base[0] + 2 * e.on_base[1] + 4 * e.on_base[2];
        EXPECT_TRUE(states.insert({e.home_bats, e.inning, e.outs, bases}).second) << "row " << i << " twice";
        for (int d = 0; d < 11; d++) {
            EXPECT_GE(e.chance[d], 0.0);
            EXPECT_LE(e.chance[d], 1.0);
            if (d > 0) {
                EXPECT_GE(e.chance[d], e.chance[d - 1]) << "row " << i << " difference " << d - 5;
            }
        }
        if (e.outs > 0) {
            const WPA_ENTRY* fewer = row(e.home_bats, e.inning, e.outs - 1, bases);
            ASSERT_NE(fewer, nullptr);
            for (int d = 0; d < 11; d++)
                EXPECT_LE(e.chance[d], fewer->chance[d] + 1e-9) << "row " << i << " difference " << d - 5;
        }
    }
    EXPECT_EQ(states.size(), 1200u);
    // Neither side has an edge of its own: level at the start of any top
    // half is an even game; level in the bottom of the ninth the home side,
    // batting last, does better.
    for (int inning = 1; inning <= 25; inning++)
        EXPECT_DOUBLE_EQ(row(false, inning, 0, 0)->chance[5], 0.5) << inning;
    EXPECT_GT(row(true, 9, 0, 0)->chance[5], 0.55);
    // A home lead in the bottom of the ninth is a game already won.
    EXPECT_DOUBLE_EQ(row(true, 9, 2, 0)->chance[6], 1.0);
}

// The lookup of a game reads the installed table: the state's value in
// percent for the batting side, the rest for the other; a difference past
// five uses the last column.
TEST_F(WpaTableStartup, AGameLooksUpTheInstalledTable)
{
    ASSERT_TRUE(load_wpa_table());
    SCHEDULED_GAME scheduled;
    GAME game;
    game.scheduled_game = &scheduled;
    PLAYER* const someone = reinterpret_cast<PLAYER*>(0x10);  // compared only
    scheduled.innings = 9;
    scheduled.runs[0] = 3;
    scheduled.runs[1] = 2;
    game.batting_side = 1;
    game.fielding_side = 0;
    game.outs = 1;
    game.runner[1] = someone;
    const WPA_ENTRY* state = row(true, 9, 1, 2);
    ASSERT_NE(state, nullptr);
    const double expected = std::round(state->chance[4] * 10000.0) / 100.0;
    EXPECT_GT(expected, 0.0);
    EXPECT_NEAR(game.get_win_probability(1), expected, 1e-9);
    EXPECT_NEAR(game.get_win_probability(0), 100.0 - expected, 1e-9);

    scheduled.runs[0] = 12;  // down nine: the -5 column
    EXPECT_NEAR(game.get_win_probability(1), std::round(state->chance[0] * 10000.0) / 100.0, 1e-9);
    scheduled.innings = 26;  // past the table: no row
    EXPECT_DOUBLE_EQ(game.get_win_probability(1), 0.0);
}

TEST_F(WpaTableStartup, OnlyTheUsersCopyIsReadAndNoTableLeavesTheOldOne)
{
    write_user_table("/ mine\nHome,1,0,0,0,0,0.1,0.1,0.1,0.1,0.1,0.1,0.1,0.1,0.1,0.1,0.1\n");
    ASSERT_TRUE(load_wpa_table());
    ASSERT_EQ(wpa_table.count, 1);
    EXPECT_EQ(wpa_table.entries[0].home_bats, 1);

    // Without the user's copy the installed data's table is not taken: the
    // install brings it.
    fs::remove_all(root / "user" / "misc");
    EXPECT_FALSE(load_wpa_table());
    EXPECT_EQ(wpa_table.count, 1) << "the table read before stays";
}

// Chances outside 0..1, not numbers, or counts no field holds never make a
// side's chance negative or above 100 percent.
TEST_F(WpaTableStartup, ChancesAreHeldToFractionsAndAbsurdCountsReadZero)
{
    write_user_table("Away,1e30,-1e30,1,0,0,-0.25,1.75,nan,inf,-inf,0.5,x,1e-400,0.3,,1\n");
    ASSERT_TRUE(load_wpa_table());
    ASSERT_EQ(wpa_table.count, 1);
    const WPA_ENTRY& e = wpa_table.entries[0];
    EXPECT_EQ(e.inning, 0);
    EXPECT_EQ(e.outs, 0);
    const double expected[11] = {0.0, 1.0, 0.0, 1.0, 0.0, 0.5, 0.0, 0.0, 0.3, 0.0, 1.0};
    for (int d = 0; d < 11; d++)
        EXPECT_DOUBLE_EQ(e.chance[d], expected[d]) << "column " << d;
}

// A row in the file's own order: side, inning, outs, the three bases, then
// the chances from five runs down to five up.
TEST_F(WpaTableStartup, RowsReadFieldByFieldAndOnlyExactAwayIsTheVisitors)
{
    write_user_table("Away,9,2,1,1,1,0.01,0.02,0.03,0.04,0.05,0.06,0.07,0.08,0.09,0.10,0.11\n"
                     "/ a comment inside the table\n"
                     "Home,3,1,0,1,0,0.1,0.2,0.3,0.4\n"
                     "away,1,0,0,0,0\n"
                     "AWAY,1,0,0,0,0\n"
                     "\"Away\",2,0,0,0,1\n"
                     "\n"
                     "Away,5,0,0,0,0,1,1,1,1,1,1,1,1,1,1,1\n");
    ASSERT_TRUE(load_wpa_table());
    ASSERT_EQ(wpa_table.count, 5) << "the comment is skipped and the empty line ends the table";

    const WPA_ENTRY& loaded = wpa_table.entries[0];
    EXPECT_EQ(loaded.home_bats, 0);
    EXPECT_EQ(loaded.inning, 9);
    EXPECT_EQ(loaded.outs, 2);
    EXPECT_EQ(loaded.on_base[0] + loaded.on_base[1] + loaded.on_base[2], 3);
    for (int d = 0; d < 11; d++)
        EXPECT_DOUBLE_EQ(loaded.chance[d], 0.01 * (d + 1)) << "difference " << d - 5;

    // Ten fields: chances for -5 to -2 only, 0 from -1 to +5.
    const WPA_ENTRY& short_row = wpa_table.entries[1];
    EXPECT_EQ(short_row.home_bats, 1);
    EXPECT_EQ(short_row.on_base[1], 1);
    EXPECT_DOUBLE_EQ(short_row.chance[3], 0.4);
    for (int d = 4; d < 11; d++)
        EXPECT_DOUBLE_EQ(short_row.chance[d], 0.0) << "difference " << d - 5;

    const struct {
        int row, home_bats;
        const char* why;
    } sides[] = {{2, 1, "\"away\" is not the visitors' word"},
                 {3, 1, "nor is \"AWAY\""},
                 {4, 0, "quotes are dropped from a field"}};
    for (const auto& side : sides)
        EXPECT_EQ(wpa_table.entries[side.row].home_bats, side.home_bats) << side.why;
}

// A line far longer than any row is cut, and the table goes on after it.
TEST_F(WpaTableStartup, AnOverlongLineIsCutAndTheNextLineReads)
{
    std::string text = "Home,4,0,0,0,0,0.5" + std::string(100000, ' ') + ",0.9\n";
    text += "Away,4,0,0,0,0,0.25\n";
    write_user_table(text.c_str());
    ASSERT_TRUE(load_wpa_table());
    ASSERT_EQ(wpa_table.count, 2);
    EXPECT_DOUBLE_EQ(wpa_table.entries[0].chance[0], 0.5);
    EXPECT_DOUBLE_EQ(wpa_table.entries[0].chance[1], 0.0) << "the field past the cut is not read";
    EXPECT_EQ(wpa_table.entries[1].home_bats, 0);
    EXPECT_DOUBLE_EQ(wpa_table.entries[1].chance[0], 0.25);
}

// Every state a played game passes through has its row: the batting side
// never reads 0 while it is level or ahead, and the two sides add to 100.
class WpaTableInAGame : public GameSetupWorld {};

TEST_F(WpaTableInAGame, EveryStateOfAPlayedGameHasItsRow)
{
    WPA_TABLE saved_table = wpa_table;
    {
        SAVED_MACRO saved_custom{"$MYCUSTDATA"};
        SAVED_MACRO saved_installed{"$MYAPPDATA"};
        FOLDER installed;
        ASSERT_TRUE(installed.set_path_if_exists(installed_data_path().c_str()));
        add_path_macro("$MYCUSTDATA", &installed);
        add_path_macro("$MYAPPDATA", &installed);
        ASSERT_TRUE(load_wpa_table());
    }
    duva_srand(3);
    GAME* g = create();
    ASSERT_TRUE(g->setup_game());
    g->start_game();
    int states = 0;
    for (int i = 0; i < 5000 && !g->game_over; i++) {
        g->sim_one_pitch(0);
        if (g->game_over || g->outs >= 3)
            continue;
        const int side = g->batting_side;
        const double batting = g->get_win_probability(side);
        EXPECT_NEAR(batting + g->get_win_probability(1 - side), 100.0, 1e-9);
        if (g->get_run_deficit(side) <= 0) {
            EXPECT_GT(batting, 0.0) << "inning " << int(scheduled->innings) << " outs " << g->outs;
        }
        states++;
    }
    EXPECT_TRUE(g->game_over);
    EXPECT_GT(states, 50);
    wpa_table = saved_table;
}

}  // namespace
