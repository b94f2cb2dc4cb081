#include "model/database/database_save.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/contracts/player_contract.h"
#include "model/database/auto_save.h"
#include "model/database/database.h"
#include "model/database/saved_games.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "model/world/world_file.h"
#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"

namespace fs = std::filesystem;

namespace {

struct BOX {
    std::string title, text, second, name;
};
std::vector<BOX> boxes;
std::vector<std::string> progress;  // "open", "close" and every step text

int record_box(const char* title, const char* text, int, const char* second, const char* name, int)
{
    boxes.push_back({title ? title : "", text ? text : "", second ? second : "", name ? name : ""});
    return MESSAGE_BOX_ANSWER_OK;
}

bool fail_teams(int32_t step, const char* name)
{
    return !(step == SAVE_FAULT_WRITE && std::string(name) == "teams.dat");
}

class DatabaseSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        std::string base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = base + "/dbsave_XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        league = root + "/Save.lg";
        fs::create_directories(league + "/settings");
        FOLDER data;
        ASSERT_TRUE(data.set_path_if_exists(root.c_str()));
        add_path_macro("$MYCUSTDATA", &data);
        add_path_macro("$MYAPPDATA", &data);
        // The league lies in the saved-games folder, whose list the
        // application makes at start-up.
        add_path_macro("$SAVEDGAMES", &data);
        saved_list = saved_games_list;
        saved_games_list = nullptr;
        ASSERT_TRUE(start_saved_games_list());

        database = new DATABASE("Save.lg");
        database->league_folder = new FOLDER();
        ASSERT_TRUE(database->league_folder->set_path_if_exists(league.c_str()));
        database->settings_folder = new FOLDER(*database->league_folder);
        ASSERT_TRUE(database->settings_folder->enter_sub_folder("settings"));
        database->world = new WORLD(database);
        database->add_player(new PLAYER());
        HUMAN_MANAGER* manager = new HUMAN_MANAGER();
        database->add_human_manager(manager);
        database->is_open = 1;
        current_database = database;

        saved_version = loaded_data_version;
        loaded_data_version = WORLD_DATA_VERSION;
        std::copy(world_class_versions, world_class_versions + WORLD_CLASS_VERSION_COUNT, saved_classes);
        std::copy(world_class_versions_written, world_class_versions_written + WORLD_CLASS_VERSION_COUNT,
                  world_class_versions);
        apply_world_class_versions();
        saved_contract_version = contract_record_version;
        contract_record_version = PLAYER_CONTRACT_VERSION;

        set_game_message_box_handler(record_box);
        boxes.clear();
        progress.clear();
        PROGRESS_DIALOG_HOOKS hooks;
        hooks.open = [](const char* title, const char*, int32_t steps, bool) {
            progress.push_back(std::string("open ") + title + " " + std::to_string(steps));
        };
        hooks.set_text = [](const char* text, int32_t) { progress.push_back(text); };
        hooks.close = [] { progress.push_back("close"); };
        saved_hooks = registered_progress_dialog_hooks();
        set_progress_dialog_hooks(hooks);
    }

    void TearDown() override
    {
        set_progress_dialog_hooks(saved_hooks);
        set_game_message_box_handler(nullptr);
        set_save_fault_hook(nullptr);
        database->is_open = 0;
        delete database;
        current_database = nullptr;
        loaded_data_version = saved_version;
        std::copy(saved_classes, saved_classes + WORLD_CLASS_VERSION_COUNT, world_class_versions);
        apply_world_class_versions();
        contract_record_version = saved_contract_version;
        end_saved_games_list();
        saved_games_list = saved_list;
        fs::remove_all(root);
    }

    std::string bytes_of(const std::string& path) const
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The game names the saved-games list on disk holds.
    std::vector<std::string> listed_games() const
    {
        std::vector<std::string> names;
        FOLDER folder;
        if (!folder.set_path_if_exists(root.c_str()) || !load_saved_games_list(&folder))
            return names;
        for (int32_t i = 0; i < saved_games_list->count; ++i)
            names.push_back(static_cast<SAVED_GAME_FILE*>(saved_games_list->get(i))->game_name.c_str());
        return names;
    }

    bool written(const char* name) const { return fs::exists(league + "/" + name); }

    DATABASE* database = nullptr;
    std::string root, league;
    PROGRESS_DIALOG_HOOKS saved_hooks;
    int32_t saved_version = -1;
    int32_t saved_classes[WORLD_CLASS_VERSION_COUNT] = {};
    int32_t saved_contract_version = 0;
    PTRARRAY* saved_list = nullptr;
};

TEST_F(DatabaseSave, AnEmptyFolderNameEndsAtOnceWithoutABox)
{
    database->folder_name.set("");
    EXPECT_FALSE(database->save_database(false));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(progress.empty());
}

TEST_F(DatabaseSave, AClosedDatabaseOpensAndClosesTheDialogAndWritesNothing)
{
    database->is_open = 0;
    EXPECT_FALSE(database->save_database(false));
    EXPECT_EQ(progress, (std::vector<std::string>{"open Please wait, saving database... 19", "close"}));
    EXPECT_FALSE(written("world.dat"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DatabaseSave, ASavedAndClosedGameIsWrittenThenFreed)
{
    database->active_human_manager->id = 1;
    EXPECT_TRUE(database->save_database(true));
    for (const char* name : {"world.dat", "players.dat", "human_managers.dat", "games_in_progress.dat"})
        EXPECT_TRUE(written(name)) << name;
    EXPECT_EQ(database->is_open, 0);
    EXPECT_EQ(database->world, nullptr);
    EXPECT_EQ(database->players.count, 0);
    // The list made at start-up takes the game's entry: a normal save shows no box.
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].second);
    EXPECT_EQ(listed_games(), std::vector<std::string>{"Save"});
    ASSERT_GE(progress.size(), 4u);
    EXPECT_EQ(progress[progress.size() - 2], "Closing...");
    EXPECT_EQ(progress.back(), "close");
}

TEST_F(DatabaseSave, AFailedTransactionKeepsTheGameOpenEvenWhenClosingWasAsked)
{
    set_save_fault_hook(fail_teams);
    EXPECT_FALSE(database->save_database(true));
    EXPECT_EQ(database->is_open, 1);
    EXPECT_NE(database->world, nullptr);
    EXPECT_EQ(database->players.count, 1);
    // Nothing after the transaction ran.
    EXPECT_FALSE(written("games_in_progress.dat"));
    for (const BOX& box : boxes)
        EXPECT_NE(box.name, "db_save_warnings");
}

TEST_F(DatabaseSave, TwoFollowUpFailuresAreOneWarningAndTheSaveStillCounts)
{
    // Folders where games_in_progress.dat and the new saved-games list
    // should go cannot be written.
    fs::create_directories(league + "/games_in_progress.dat");
    fs::create_directories(root + "/saved_games.dat.tmp");
    EXPECT_TRUE(database->save_database(false));
    EXPECT_EQ(database->is_open, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Warning");
    EXPECT_EQ(boxes[0].name, "db_save_warnings");
    EXPECT_EQ(boxes[0].text,
              "An error occurred while saving the database. The error is not critical but you should check your "
              "database files and find out what's wrong:\n");
    EXPECT_EQ(boxes[0].second,
              "Could not write file games_in_progress.dat.\nCould not write file 'saved_games.dat'.\n");
}

TEST_F(DatabaseSave, NoAccountsFileWithoutAnOnlineCommissioner)
{
    for (uint8_t online : {uint8_t(0), uint8_t(1)}) {
        database->world->settings.online_league_mode = online;
        EXPECT_TRUE(database->save_database(false));
        EXPECT_FALSE(database->active_human_manager->is_commissioner());
        for (const auto& entry : fs::recursive_directory_iterator(root))
            EXPECT_EQ(entry.path().filename().string().rfind("accountsdata", 0), std::string::npos) << entry.path();
    }
}

// A saved-games list that does not read whole is moved aside before the
// save writes a new one, and the user is told where it went; the entries
// read before the damage stay listed.
TEST_F(DatabaseSave, AListThatDoesNotReadIsKeptAsideBeforeTheSaveWritesANewOne)
{
    fs::create_directories(root + "/Other.lg");
    std::ofstream(root + "/Other.lg/world.dat") << "w";
    end_saved_games_list();
    ASSERT_TRUE(start_saved_games_list());
    ASSERT_TRUE(database->save_database(false));
    ASSERT_EQ(listed_games(), (std::vector<std::string>{"Other", "Save"}));
    EXPECT_TRUE(boxes.empty());

    const std::string list = root + "/saved_games.dat";
    std::string whole = bytes_of(list);
    std::vector<std::string> cuts;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        cuts.push_back(whole.substr(0, whole.size() - 5));
        std::ofstream(list, std::ios::binary | std::ios::trunc) << cuts.back();
        boxes.clear();
        ASSERT_TRUE(database->save_database(false));
        // One box, naming the copy; the save itself is no failure.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Warning");
        EXPECT_EQ(boxes[0].name, "damaged_file_kept");
        EXPECT_EQ(listed_games(), (std::vector<std::string>{"Other", "Save"}));
        whole = bytes_of(list);
    }

    // The first copy has the plain name, the second the time it was found.
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(root)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("saved_games.dat.", 0) == 0)
            kept.push_back(name);
    }
    std::sort(kept.begin(), kept.end());
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], "saved_games.dat.damaged");
    EXPECT_EQ(kept[1].rfind("saved_games.dat.damaged_", 0), 0u) << kept[1];
    EXPECT_EQ(bytes_of(root + "/" + kept[0]), cuts[0]);
    EXPECT_EQ(bytes_of(root + "/" + kept[1]), cuts[1]);
    EXPECT_NE(boxes[0].text.find("'" + kept[1] + "'"), std::string::npos) << boxes[0].text;
}

}  // namespace
