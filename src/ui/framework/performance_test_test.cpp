/*
 * Runs the performance test with small loop counts on a temporary folder tree, then checks its log
 * lines and its message box. The fixture swaps global state (log, trace settings, box handler,
 * loop counts) in SetUp and puts it back or clears it in TearDown. Tests call open_game when they
 * want a database, then run_performance_tests, then expect_run, which compares the captured log
 * with LABELS and the boxes that record_box stored.
 */
#include "ui/framework/performance_test.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"

namespace {

namespace fs = std::filesystem;

// Must match the labels in run_performance_tests character for character, trailing space included;
// step n is at index n - 1.
const char* const LABELS[11] = {
    "#1 - Multiplying/random msec. = ",
    "#2 - Create PTRARRAY/LONG = ",
    "#3 - Delete PTRARRAY/LONG = ",
    "#4 - Create PTRARRAY/KELM_STRING = ",
    "#5 - Delete PTRARRAY/KELM_STRING = ",
    "#6 - DATA_FILE open/close = ",
    "#7 - TEXT_FILE open/close = ",
    "#8 - Load objects from PTRARRAY = ",
    "#9 - Copy available_players array PTRARRAY = ",
    "#10 - Sort copy of available_players by names = ",
    "#11 - Sort copy of available_players by numbers = ",
};

struct SHOWN {
    std::string title, text;
    std::size_t lines_before = 0;  // log lines written when the box came
};
// At namespace scope because the box handler is a plain function and gets no pointer to the
// fixture.
std::vector<SHOWN> shown_boxes;

// The log's lines of the test, without their time stamps.
std::vector<std::string> logged_lines()
{
    std::vector<std::string> lines;
    std::istringstream in(gs_startup_log.c_str());
    for (std::string line; std::getline(in, line);) {
        // The searched text is 18 characters long, hence the offset that leaves only the label and
        // what follows it.
        const std::size_t at = line.find("Performance Test: ");
        if (at != std::string::npos)
            lines.push_back(line.substr(at + 18));
    }
    return lines;
}

// Answers OK at once, so the run does not wait for a user. Null texts become empty ones, since a
// std::string cannot be built from null.
int record_box(const char* title, const char* text, int, const char*, const char*, int)
{
    shown_boxes.push_back({title ? title : "", text ? text : "", logged_lines().size()});
    return MESSAGE_BOX_ANSWER_OK;
}

class PerformanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_performance_XXXXXX";
        // mkdtemp writes the final name over the X characters, so the pattern holds the real path
        // afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(root / "custom" / "database");
        fs::create_directories(root / "league");
        FOLDER custom;
        ASSERT_TRUE(custom.set_path_if_exists((root / "custom").c_str()));
        add_path_macro("$MYCUSTDATA", &custom);
        std::ofstream(root / "custom" / "database" / "first_names.txt") << "Ann\nBob\n";

        saved_stream = gs_trace_stream;
        saved_trace = gs_trace_mode;
        gs_trace_stream = nullptr;
        gs_trace_mode = false;
        gs_startup_log.set("");
        shown_boxes.clear();
        set_game_message_box_handler(&record_box);
        saved_counts = performance_test_counts;
        // Filled in field order: 2000 random draws, 500 numbers, 500 strings, 20 opens of each
        // file kind, 2000 load draws and 3 passes of each sort.
        performance_test_counts = {2000, 500, 500, 20, 20, 2000, 3, 3};
    }
    void TearDown() override
    {
        performance_test_counts = saved_counts;
        set_game_message_box_handler(nullptr);
        gs_trace_stream = saved_stream;
        gs_trace_mode = saved_trace;
        gs_startup_log.set("");
        // Cleared before the delete so that the global never points at a freed database. Without
        // open_game the member is null and the delete does nothing.
        current_database = nullptr;
        delete database;
        fs::remove_all(root);
    }

    // A game with players and its players.dat.
    void open_game(int32_t players)
    {
        database = new DATABASE("Timing.lg");
        database->world = new WORLD(database);
        database->league_folder = new FOLDER();
        ASSERT_TRUE(database->league_folder->set_path_if_exists((root / "league").c_str()));
        // 4096 bytes let step 6 seek to offsets 0 to 4095. The file is written even for a game
        // with no players.
        std::ofstream(root / "league" / "players.dat") << std::string(4096, 'x');
        for (int32_t i = 0; i < players; ++i) {
            auto* player = new PLAYER();
            player->id = i + 1;
            // Team ids run 0, 2, 4, 1, 3 and repeat, so the number sorts meet both unsorted and
            // equal keys.
            player->team_id = (i * 7) % 5;
            player->set_first_name(database, i % 2 ? "Ann" : "Bob");
            player->set_last_name(database, i % 3 ? "Lee" : "Ortega");
            database->players.add(player);
        }
        current_database = database;
    }

    // Eleven lines in step order, each the label with a time or a skip
    // note, and then the box.
    void expect_run(const std::vector<int>& skipped_steps, const char* why)
    {
        const std::vector<std::string> lines = logged_lines();
        ASSERT_EQ(lines.size(), 11u);
        for (int step = 1; step <= 11; ++step) {
            SCOPED_TRACE(step);
            const std::string& line = lines[std::size_t(step - 1)];
            const std::string label = LABELS[step - 1];
            ASSERT_EQ(line.compare(0, label.size(), label), 0) << line;
            const std::string rest = line.substr(label.size());
            bool skipped = false;
            for (int s : skipped_steps)
                skipped = skipped || s == step;
            if (skipped) {
                EXPECT_EQ(rest, std::string("skipped (") + why + ")");
            } else {
                // More than six characters means something stands before " msec.", and the first
                // non-digit must be where that suffix starts: in "12 msec." both positions are 2.
                ASSERT_GT(rest.size(), 6u) << rest;
                EXPECT_EQ(rest.substr(rest.size() - 6), " msec.");
                EXPECT_EQ(rest.find_first_not_of("0123456789"), rest.size() - 6) << rest;
            }
        }
        ASSERT_EQ(shown_boxes.size(), 1u);
        EXPECT_EQ(shown_boxes[0].title, "Performance test");
        EXPECT_EQ(shown_boxes[0].text, "Performance test complete!");
        // Eleven lines already logged when the box came proves that it is the last thing the run
        // does.
        EXPECT_EQ(shown_boxes[0].lines_before, 11u);
    }

    fs::path root;
    DEBUG_STREAM* saved_stream = nullptr;
    bool saved_trace = false;
    PERFORMANCE_TEST_COUNTS saved_counts;
    DATABASE* database = nullptr;
};

TEST_F(PerformanceTest, ElevenTimedStepsThenTheBox)
{
    open_game(40);
    run_performance_tests();
    expect_run({}, "");
    // The sorts leave the game's own list as it was.
    EXPECT_EQ(static_cast<PLAYER*>(database->players.get(0))->id, 1);
    // Ids were given as index + 1, so the first and last entries show whether the order was kept.
    EXPECT_EQ(static_cast<PLAYER*>(database->players.get(39))->id, 40);
}

// Without a game the steps that read it are skipped, and logged so; with a
// game but no players only the player steps are.
TEST_F(PerformanceTest, StepsThatNeedAGameAreSkippedWithoutOne)
{
    run_performance_tests();
    // Step 7 is not listed, because it reads the custom folder that SetUp made and needs no game.
    expect_run({6, 9, 10, 11}, "no game loaded");

    // The second run needs an empty log and box list, or expect_run would count both runs.
    gs_startup_log.set("");
    shown_boxes.clear();
    open_game(0);
    run_performance_tests();
    expect_run({9, 10, 11}, "no players");
}

}  // namespace
