#include "model/database/auto_save.h"

#include <gtest/gtest.h>

#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"

// A load that finds an unfinished save asks before it touches anything. With
// nobody to answer (server mode, no display, no answer provider) the
// questions get the answer of a box closed without a choice, so the league
// is never restored over files that could not be copied first.

namespace fs = std::filesystem;

namespace {

using TREE = std::map<std::string, std::string>;

// Every file below the folder with its bytes, and every folder.
TREE read_tree(const fs::path& root)
{
    TREE tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(entry.path(), root).string();
        if (entry.is_directory()) {
            tree[name + "/"] = "";
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            tree[name] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    return tree;
}

std::vector<std::string> asked;
// The game's box shows the first question only; later ones find no display.
int game_box_shows_first_only(const char*, const char*, int, const char*, const char* name, int)
{
    asked.push_back(name ? name : "");
    return asked.size() == 1 ? MESSAGE_BOX_ANSWER_OK : -1;
}

class HeadlessRecovery : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        std::string base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = base + "/headless_recovery_XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        league = root / "Headless.lg";
        fs::create_directories(league / "settings");
        fs::create_directories(league / "auto-save");
        write(league / "players.dat", "half written players");
        write(league / "teams.dat", "half written teams");
        write(league / "auto-save" / "players.dat", "last good players");
        write(league / "auto-save" / "teams.dat", "last good teams");
        write(league / "settings" / "db_save_flag.txt", "Start saving database files at 2024-05-01");

        database = new DATABASE("Headless.lg");
        database->league_folder = new FOLDER();
        ASSERT_TRUE(database->league_folder->set_path_if_exists(league.c_str()));
        database->settings_folder = new FOLDER(*database->league_folder);
        ASSERT_TRUE(database->settings_folder->enter_sub_folder("settings"));

        saved_mode = gs_dat_file_mode;
        gs_dat_file_mode = ODFM_AUTO_SAVE;
        saved_trace = gs_trace_mode;
        saved_stream = gs_trace_stream;
        gs_trace_mode = false;
        gs_trace_stream = nullptr;
        gs_startup_log.set("");
        set_message_box_answer_provider(nullptr);
        set_game_message_box_handler(nullptr);
        asked.clear();
    }

    void TearDown() override
    {
        set_game_message_box_handler(nullptr);
        gs_dat_file_mode = saved_mode;
        gs_trace_mode = saved_trace;
        gs_trace_stream = saved_stream;
        gs_startup_log.set("");
        delete database;
        fs::remove_all(root);
    }

    static void write(const fs::path& path, const char* text) { std::ofstream(path, std::ios::binary) << text; }

    // The incident copy goes to a folder named after the second it starts
    // in; a file under each name of the coming minute makes it fail before
    // it writes anything.
    void block_incident_copies()
    {
        const std::time_t now = std::time(nullptr);
        for (std::time_t t = now - 1; t <= now + 60; ++t) {
            std::tm local{};
            localtime_r(&t, &local);
            char name[64];
            std::strftime(name, sizeof name, "incident_%Y-%m-%d %H_%M_%S", &local);
            write(league / name, "in the way");
        }
        ASSERT_TRUE(fs::is_regular_file(league / make_incident_folder_name().c_str()));
    }

    fs::path root, league;
    DATABASE* database = nullptr;
    int32_t saved_mode = 0;
    bool saved_trace = false;
    DEBUG_STREAM* saved_stream = nullptr;
};

TEST_F(HeadlessRecovery, NobodyToAskDeclinesTheRestore)
{
    const TREE before = read_tree(root);
    testing::internal::CaptureStderr();
    EXPECT_EQ(recover_unfinished_save(database), LOAD_RESULT_REPAIR_DECLINED);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(read_tree(root), before);
    EXPECT_NE(std::string(gs_startup_log.c_str()).find("(answered Cancel without a display)"), std::string::npos)
        << gs_startup_log.c_str();
}

TEST_F(HeadlessRecovery, AFailedIncidentCopyIsNotAnsweredWithARestore)
{
    block_incident_copies();
    ASSERT_FALSE(save_db_incident_files(database));
    const TREE before = read_tree(root);

    // The user agreed to the restore; the question whether to go on without
    // a copy of the damaged files then finds nobody to answer it.
    set_game_message_box_handler(game_box_shows_first_only);
    testing::internal::CaptureStderr();
    EXPECT_EQ(recover_unfinished_save(database), LOAD_RESULT_REPAIR_COPY_FAILED);
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ((std::vector<std::string>{"db_save_flag_is_set", "could_not_backup_current_files"}), asked);
    EXPECT_NE(err.find("The restore process failed to back up"), std::string::npos) << err;
    const std::string log = gs_startup_log.c_str();
    EXPECT_NE(log.find("message_box: Database Problem: The restore process failed to back up"), std::string::npos)
        << log;
    EXPECT_NE(log.find("(answered Cancel without a display)"), std::string::npos) << log;
    // The half-written league files, the last good save and the flag that
    // offers the restore again are all as they were.
    EXPECT_EQ(read_tree(root), before);
}

}  // namespace
