// The shutdown, run in a child as the program runs it once at its end: a
// database with a game loaded is saved before it is freed, one without a game
// leaves no league folder behind for its stale name, every global it frees
// is null afterwards, the profile is saved and the performance report leaves
// out the two sections the day loop and the upload time.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/database/league_data_files.h"
#include "model/database/database_files.h"
#include "model/database/saved_games.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/text/text_engine.h"
#include "model/world/world.h"
#include "model/world/world_file.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"
#include "platform/profiler.h"
#include "platform/txt_file_cache.h"
#include "ui/app/app_framework.h"
#include "ui/app/basic_game_data.h"
#include "ui/help/browser_history.h"
#include "ui/help/help_engine.h"
#include "ui/app/app_settings.h"
#include "ui/app/usage_tracker.h"

namespace {

namespace fs = std::filesystem;

int answer_ok(const char*, const char*, int, const char*, const char*, int)
{
    return MESSAGE_BOX_ANSWER_OK;
}

bool set_macro(const char* name, const fs::path& path)
{
    fs::create_directories(path);
    FOLDER folder;
    if (!folder.set_path_if_exists(path.c_str()))
        return false;
    add_path_macro(name, &folder);
    return true;
}

// A game loaded in its league folder of the saved games.
DATABASE* loaded_game(const fs::path& saved_games, const char* folder_name)
{
    fs::create_directories(saved_games / folder_name / "settings");
    auto* database = new DATABASE(folder_name);
    database->folder_name.set(folder_name);
    database->league_folder = new FOLDER();
    if (!database->league_folder->set_path_if_exists((saved_games / folder_name).c_str()))
        return nullptr;
    database->settings_folder = new FOLDER(*database->league_folder);
    if (!database->settings_folder->enter_sub_folder("settings"))
        return nullptr;
    database->world = new WORLD(database);
    database->add_player(new PLAYER());
    database->add_human_manager(new HUMAN_MANAGER());
    database->is_open = 1;
    return database;
}

class Shutdown : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/duva_shutdown_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }

    // Runs the shutdown in a child over the databases the body makes; the
    // child's exit code: 0, or the number of the check that failed.
    int shut_down_in_child(void (*body)(const fs::path& saved_games))
    {
        const pid_t child = fork();
        if (child == 0) {
            const fs::path saved_games = root / "saved_games";
            if (!set_macro("$MYPREFDATA", root / "prefs") || !set_macro("$MYUSERDATA", root / "user") ||
                !set_macro("$MYCUSTDATA", root / "custom") || !set_macro("$MYAPPDATA", root / "custom") ||
                !set_macro("$SAVEDGAMES", saved_games))
                _exit(90);
            set_game_message_box_handler(&answer_ok);
            loaded_data_version = WORLD_DATA_VERSION;
            std::copy(world_class_versions_written, world_class_versions_written + WORLD_CLASS_VERSION_COUNT,
                      world_class_versions);
            apply_world_class_versions();
            contract_record_version = PLAYER_CONTRACT_VERSION;
            if (!start_saved_games_list())
                _exit(91);
            gs_txt_file_cache = new TXT_FILE_CACHE(100);
            text_engine = new TEXT_ENGINE();
            help_engine = new HELP_ENGINE();
            gs_temp_player = new PLAYER();
            BROWSER_HISTORY::main_history();
            if (!build_league_data_file_list())
                _exit(93);
            body(saved_games);
            APP_FRAMEWORK::shutdown();
            if (current_database || creation_database)
                _exit(1);
            if (text_engine || performance_profiler || gs_txt_file_cache || saved_games_list)
                _exit(2);
            if (help_engine || gs_temp_player || browser_history || league_data_file_list)
                _exit(3);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string text_of(const fs::path& path) const
    {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    fs::path root;
};

TEST_F(Shutdown, OnlyALoadedGameIsSavedAndEveryDatabaseIsFreed)
{
    // db names a league that is not there (a stale last game) and holds no
    // game; db_new holds an unfinished new game.
    const int code = shut_down_in_child([](const fs::path& saved_games) {
        current_database = new DATABASE("Missing");
        current_database->folder_name.set("Missing.lg");
        creation_database = loaded_game(saved_games, "New.lg");
        if (!creation_database)
            _exit(92);
    });
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(fs::exists(root / "saved_games" / "Missing.lg")) << "no league folder for a game never loaded";
    for (const char* name : {"world.dat", "players.dat", "human_managers.dat"})
        EXPECT_TRUE(fs::exists(root / "saved_games" / "New.lg" / name)) << name;
    EXPECT_TRUE(fs::exists(root / "prefs" / "user.dat")) << "the profile is saved";
}

TEST_F(Shutdown, ThePerformanceReportLeavesOutTheDayLoopAndTheUpload)
{
    const int code = shut_down_in_child([](const fs::path&) {
        performance_profiler = new PERFORMANCE_PROFILER;
        for (const char* name : {"advance_world", "sim_a_game", "archive_and_upload_league_file", "save_database"})
            performance_profiler->add_timer(name);
    });
    EXPECT_EQ(code, 0);
    const std::string report = text_of(root / "user" / "debug" / "performance_data.html");
    EXPECT_NE(report.find("sim_a_game"), std::string::npos) << report;
    EXPECT_NE(report.find("save_database"), std::string::npos);
    EXPECT_EQ(report.find("advance_world"), std::string::npos);
    EXPECT_EQ(report.find("archive_and_upload_league_file"), std::string::npos);
}

TEST_F(Shutdown, UsageDataIsSavedOnlyWithTheUsersConsent)
{
    const struct {
        int32_t confirmed;
        bool saved;
    } cases[] = {{0, false}, {1, true}, {2, false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.confirmed);
        fs::remove_all(root / "prefs");
        fs::create_directories(root / "prefs");
        std::ofstream(root / "prefs" / "app.cfg") << "confirmed_usage_tracker\n\t" << row.confirmed << "\n";
        const int code = shut_down_in_child([](const fs::path&) {
            // The flag in memory may be on while the stored consent is not.
            usage_tracking_enabled = true;
            track_usage(3, 10);
        });
        EXPECT_EQ(code, 0);
        EXPECT_EQ(fs::exists(root / "prefs" / "usage.dat"), row.saved);
    }
}

}  // namespace
