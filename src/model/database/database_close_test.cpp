/*
 * Checks DATABASE::close_database on a small database with two players, a team, a human manager
 * and a world. The fixture swaps in its own progress dialog hooks and close services, which record
 * what they are given in file-scope variables, and puts the old global state back afterwards. Each
 * test closes the database and then calls expect_closed, adding its own checks on texts, pumping
 * or the moment the statistics are written.
 */
#include "model/database/database_close.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "platform/log_file.h"
#include "platform/sys/pump.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> texts;
bool dialog_on_screen = false;
// The statistics service is a plain function pointer and can capture nothing, so it reports here.
// The value -1 means it was never called, which 0 could not tell apart from a call made after the
// players were freed.
int players_when_statistics_written = -1;

class DatabaseClose : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        // An unset and an empty variable both fall back to /tmp.
        std::string base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        FOLDER data;
        ASSERT_TRUE(data.set_path_if_exists(base.c_str()));
        add_path_macro("$MYCUSTDATA", &data);
        add_path_macro("$MYAPPDATA", &data);
        database = new DATABASE("Close.lg");
        database->world = new WORLD(database);
        // Records are added so that the zero counts in expect_closed prove something was freed.
        database->add_player(new PLAYER());
        database->add_player(new PLAYER());
        database->add_team(new TEAM());
        database->add_human_manager(new HUMAN_MANAGER());
        database->is_open = 1;

        texts.clear();
        dialog_on_screen = false;
        players_when_statistics_written = -1;
        PROGRESS_DIALOG_HOOKS hooks;
        hooks.is_open = [] { return dialog_on_screen; };
        hooks.set_text = [](const char* text, int32_t) { texts.push_back(text); };
        // Read before the test's hooks are installed; afterwards the registry would only give
        // those back.
        saved_hooks = registered_progress_dialog_hooks();
        set_progress_dialog_hooks(hooks);
        DATABASE_CLOSE_SERVICES services;
        services.write_storyline_statistics = [](DATABASE* db) { players_when_statistics_written = db->players.count; };
        set_database_close_services(services);
        saved_idle = idle_timeout_ms;
        idle_timeout_ms = 0;
        saved_sl_trace = gs_sl_trace_mode;
    }

    void TearDown() override
    {
        set_progress_dialog_hooks(saved_hooks);
        set_database_close_services(DATABASE_CLOSE_SERVICES());
        idle_timeout_ms = saved_idle;
        gs_sl_trace_mode = saved_sl_trace;
        database->is_open = 0;
        delete database;
    }

    void expect_closed() const
    {
        EXPECT_EQ(database->is_open, 0);
        EXPECT_EQ(database->world, nullptr);
        EXPECT_EQ(database->active_human_manager, nullptr);
        EXPECT_EQ(database->players.count, 0);
        EXPECT_EQ(database->active_players.count, 0);
        EXPECT_EQ(database->teams.count, 0);
        EXPECT_EQ(database->human_managers.count, 0);
        // The database itself stays usable.
        EXPECT_NE(database->storyline_engine, nullptr);
        EXPECT_STREQ(database->folder_name.c_str(), "Close.lg");
    }

    DATABASE* database = nullptr;
    PROGRESS_DIALOG_HOOKS saved_hooks;
    int32_t saved_idle = 0;
    bool saved_sl_trace = false;
};

TEST_F(DatabaseClose, WithoutADialogNothingIsShownOrPumpedAndAllIsFreed)
{
    // Ten seconds is far beyond the 300 ms interval, so a pump would be due; an unchanged tick
    // shows that the missing dialog alone prevented it.
    last_pump_tick = get_tick_count() - 10000;
    uint32_t before = last_pump_tick;
    database->close_database();
    expect_closed();
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(last_pump_tick, before);
    EXPECT_EQ(players_when_statistics_written, -1);  // trace mode off
}

TEST_F(DatabaseClose, UnderADialogEveryStepIsShownInOrderAndTheWindowPumped)
{
    dialog_on_screen = true;
    last_pump_tick = get_tick_count() - 10000;
    uint32_t before = last_pump_tick;
    database->close_database();
    expect_closed();
    // Nineteen steps and the final text make twenty. The two page-link texts appear although their
    // services are null here, since the text is shown before the step runs.
    const std::vector<std::string> expected = {
        "Closing faces...", "Closing players...", "Closing teams...", "Closing coaches...", "Closing human managers...",
        "Closing contract offers...", "Closing trades...", "Closing names...", "Closing parks...",
        "Closing park models...", "Closing weather...", "Closing injuries...", "Closing off field injuries...",
        "Closing scouting sets...", "Closing messages...", "Closing storylines...",
        "Closing bookmark page links...", "Closing recent page links...", "Closing world object...", "Closing...",
    };
    EXPECT_EQ(texts, expected);
    EXPECT_NE(last_pump_tick, before);
}

TEST_F(DatabaseClose, TheStorylineStatisticsAreWrittenFirstInTraceMode)
{
    gs_sl_trace_mode = true;
    database->close_database();
    // Two is the number of players SetUp added; a call made after the steps would have seen 0.
    EXPECT_EQ(players_when_statistics_written, 2);
    expect_closed();
}

TEST_F(DatabaseClose, ASecondCloseFreesNothingMore)
{
    database->close_database();
    // The second run meets empty lists and a null world, and must get through each step again.
    database->close_database();
    expect_closed();
}

}  // namespace
