/*
 * Runs whole saves against temporary folders and checks the files, the boxes shown and the state
 * of the game afterwards. The first fixture builds a small game by hand and records boxes and
 * progress steps in two lists at file level, with failures caused by a fault hook, by folders
 * standing where files should go, or by a device that is always full. The second builds a fuller
 * game and saves it in a child process with a limit on file size, so a write fails midway. Both
 * replace global state of the program, which their TearDown has to put back.
 */
#include "model/database/database_save.h"
#include "model/database/database_test_support.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "model/contracts/player_contract.h"
#include "model/database/auto_save.h"
#include "model/database/database.h"
#include "model/database/database_files.h"
#include "model/database/database_load.h"
#include "model/database/saved_games.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/park.h"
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
// The message box handler and the progress hooks are plain functions without a pointer to the
// test, so what they record has to lie outside the fixture. SetUp empties the lists to keep one
// test's boxes out of the next.
std::vector<BOX> boxes;
std::vector<std::string> progress;  // "open", "close" and every step text

// Stands in for the real box: null texts become empty strings, and the answer is OK at once, so no
// test waits for a user.
int record_box(const char* title, const char* text, int, const char* second, const char* name, int)
{
    boxes.push_back({title ? title : "", text ? text : "", second ? second : "", name ? name : ""});
    return MESSAGE_BOX_ANSWER_OK;
}

// A result of false makes the step fail. That happens for the write of teams.dat alone; every
// other step and file goes through.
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
        // The settings folder must exist by now, because the enter_sub_folder call further down
        // does not ask for it to be created.
        fs::create_directories(league + "/settings");
        FOLDER data;
        ASSERT_TRUE(data.set_path_if_exists(root.c_str()));
        add_path_macro("$MYCUSTDATA", &data);
        add_path_macro("$MYAPPDATA", &data);
        // The league lies in the saved-games folder, whose list the
        // application makes at start-up.
        add_path_macro("$SAVEDGAMES", &data);
        // The program's own list is set aside, and a new one is started on the temporary folder.
        // TearDown ends the new one before it puts the old pointer back; in the other order it
        // would end the wrong list.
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
        // Without this mark save_database would open the dialog, close it again and return false
        // before writing anything.
        database->is_open = 1;
        current_database = database;

        // The version numbers are global and normally follow the game last loaded. This game was
        // never loaded, so they are set to the versions being written, and the old values are kept
        // for TearDown.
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
        // Keeps the title and the number of steps, which lets a test compare the whole sequence of
        // calls as text, for example \"open Please wait, saving database... 19\" and then
        // \"close\".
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
        // The loads made the program's text engine; later tests start without it.
        delete text_engine;
        text_engine = nullptr;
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

    // A file that cannot be opened gives an empty string, not an error.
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
        // Loads the list from disk again, so the names come from the file and not from what the
        // save left in memory. A list that cannot be loaded gives no names.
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

// This exit comes before the dialog is opened, hence no progress at all, unlike the closed
// database in the next test.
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

// After a save with closing, the files must be on disk while the world and the players are gone
// from memory. The pointer to the database itself stays valid, since the fixture deletes it later.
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
    // Guards the index below: size() - 2 on a shorter list would wrap round to a huge number.
    ASSERT_GE(progress.size(), 4u);
    EXPECT_EQ(progress[progress.size() - 2], "Closing...");
    EXPECT_EQ(progress.back(), "close");
}

TEST_F(DatabaseSave, AFailedTransactionKeepsTheGameOpenEvenWhenClosingWasAsked)
{
    // The transaction fails at teams.dat, so the request to close must be ignored: the one player
    // and the world are the only copy of any unsaved changes.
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
    // The new list is first written under this temporary name, so a folder here blocks it while
    // leaving saved_games.dat itself alone.
    fs::create_directories(root + "/saved_games.dat.tmp");
    EXPECT_TRUE(database->save_database(false));
    EXPECT_EQ(database->is_open, 1);
    // Both failures have to arrive in a single box, their lines in the order in which the files
    // were tried, and the save still returns true.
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
    // Runs with online mode off and on. The manager is no commissioner in either case, so online
    // mode alone must not produce an accounts file anywhere below root.
    for (uint8_t online : {uint8_t(0), uint8_t(1)}) {
        database->world->settings.online_league_mode = online;
        EXPECT_TRUE(database->save_database(false));
        EXPECT_FALSE(database->active_human_manager->is_commissioner());
        for (const auto& entry : fs::recursive_directory_iterator(root))
            EXPECT_EQ(entry.path().filename().string().rfind("accountsdata", 0), std::string::npos) << entry.path();
    }
}

// A list file that does not reach the disk makes the whole save fail, with
// the writer's box, and nothing after the league files is written.
TEST_F(DatabaseSave, AFileThatDoesNotReachTheDiskFailsTheSave)
{
    const int32_t saved_mode = gs_dat_file_mode;
    gs_dat_file_mode = ODFM_IN_PLACE;  // the writers write over the league's own names
    // Writing to /dev/full fails for lack of space, as on a full disk. The link works only because
    // the writers open the league's own file name here; a file written elsewhere and renamed over
    // it would replace the link.
    fs::create_symlink("/dev/full", league + "/teams.dat");
    EXPECT_FALSE(database->save_database(false));
    gs_dat_file_mode = saved_mode;
    EXPECT_EQ(database->is_open, 1);
    EXPECT_FALSE(written("games_in_progress.dat"));
    bool shown = false;
    // The save may show several boxes, so the test looks for the writer's message among them
    // instead of expecting a fixed count.
    for (const BOX& box : boxes)
        shown = shown || box.text == "DATABASE::save_database - could not save teams file";
    EXPECT_TRUE(shown);
    EXPECT_TRUE(fs::is_symlink(league + "/teams.dat"));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

using FILE_BYTES = std::map<std::string, std::string>;

// Maps each .dat file directly in the folder to its bytes. Subfolders are not entered, so the
// auto-save copy has to be read by a call of its own, and two maps are equal only if names and
// contents both match.
FILE_BYTES read_dat_files(const fs::path& folder)
{
    FILE_BYTES files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".dat")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

// Runs the action in a child process in which no file may grow past the
// limit, as on a full disk, and returns what the action wrote into its text.
std::string run_on_a_full_disk(rlim_t limit, const std::function<void(std::string*)>& action)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return "no pipe";
    // The limit is set in a child because it holds for a whole process; the test program itself
    // must go on writing freely. The child also works on a copy of memory, so a failed save there
    // leaves the parent's game as it was.
    pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        // A write past the limit raises this signal, which by default ends the process. Ignored,
        // it lets the write fail with an error that the save can handle.
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit size_limit;
        getrlimit(RLIMIT_FSIZE, &size_limit);
        size_limit.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &size_limit);
        std::string text;
        action(&text);
        // write may take only part of the text, so the loop goes on from where it stopped.
        for (size_t done = 0; done < text.size();) {
            ssize_t n = write(pipe_ends[1], text.data() + done, text.size() - done);
            if (n <= 0)
                _exit(2);
            done += size_t(n);
        }
        // _exit skips destructors and exit handlers. The child must not run the rest of the test
        // or remove the folders that the parent still uses.
        _exit(0);
    }
    // As long as the parent holds its own copy of the write end, read would never report the end
    // of the data and the loop below would hang.
    close(pipe_ends[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    close(pipe_ends[0]);
    int status = 0;
    // Waiting comes after reading: a child with more text than the pipe holds would block in
    // write, and neither process would move on.
    waitpid(child, &status, 0);
    // A crash or a broken pipe in the child adds this text, which makes the comparison in the test
    // fail visibly.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        text += "the child did not finish";
    return text;
}

// Uses a copy of the installed data and a game set up by the program's own functions, because its
// test also has to load the saved game again.
class SaveOnAFullDisk : public ::testing::Test {
protected:
    SAVED_MACRO saved_custom_data{"$MYCUSTDATA"};
    SAVED_MACRO saved_app_data{"$MYAPPDATA"};
    SAVED_MACRO saved_games_macro{"$SAVEDGAMES"};
    SAVED_MACRO saved_html{"$HTML"};

    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        fs::path base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = (base / "full_disk_XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        fs::create_directories(root / "saved_games");
        fs::create_directories(root / "custdata");
        fs::path installed = installed_data_path();
        for (const char* sub : {"database", "text", "pictures", "ballcaps", "templates"})
            fs::copy(installed / sub, root / "custdata" / sub, fs::copy_options::recursive);
        for (const auto& [macro, path] : {std::pair<const char*, fs::path>{"$SAVEDGAMES", root / "saved_games"},
                                          {"$MYCUSTDATA", root / "custdata"},
                                          {"$MYAPPDATA", root / "custdata"}}) {
            FOLDER folder;
            ASSERT_TRUE(folder.set_path_if_exists(path.c_str()));
            add_path_macro(macro, &folder);
        }
        league = root / "saved_games" / "Full.lg";

        kept_versions = KEPT_LOAD_VERSIONS();
        set_game_message_box_handler(record_box);
        boxes.clear();

        game = new DATABASE("Full.lg");
        current_database = game;
        ASSERT_TRUE(set_up_database_folders(game));
        ASSERT_TRUE(construct_database(game));
        loaded_data_version = WORLD_DATA_VERSION;
        std::copy(world_class_versions_written, world_class_versions_written + WORLD_CLASS_VERSION_COUNT,
                  world_class_versions);
        apply_world_class_versions();
        contract_record_version = PLAYER_CONTRACT_VERSION;
        // Forty teams make teams.dat large enough that half its size still leaves room for the
        // smaller files written before it. The test checks that this holds.
        for (int i = 0; i < 40; ++i) {
            TEAM* team = new TEAM();
            team->name.set(("Team " + std::to_string(i)).c_str());
            game->add_team(team);
        }
        game->set_park(new PARK());
        game->add_player(new PLAYER());
        game->is_open = 1;
    }

    void TearDown() override
    {
        // The loads made the program's text engine; later tests start without it.
        delete text_engine;
        text_engine = nullptr;
        set_game_message_box_handler(nullptr);
        // SetUp can stop at a failed assertion before the game exists, so the pointer is tested
        // before use.
        if (game != nullptr)
            game->is_open = 0;
        delete game;
        current_database = nullptr;
        kept_versions.put_back();
        fs::remove_all(root);
    }

    // The result and the boxes of one save in a child on a full disk.
    std::string save_on_a_full_disk(rlim_t limit)
    {
        // Runs in the child, so its boxes never reach the parent's list. They come back as text: a
        // line with the result, then one line for each box with its four fields divided by bars.
        return run_on_a_full_disk(limit, [&](std::string* text) {
            boxes.clear();
            *text += game->save_database(false) ? "saved\n" : "not saved\n";
            for (const BOX& box : boxes)
                *text += box.title + "|" + box.text + "|" + box.second + "|" + box.name + "\n";
        });
    }

    fs::path root, league;
    DATABASE* game = nullptr;
    KEPT_LOAD_VERSIONS kept_versions;
};

TEST_F(SaveOnAFullDisk, AFailedWriteRollsBackToTheOldGameAndASaveWithRoomLoads)
{
    // Two saves of an unchanged game come before the bytes are taken as the old state.
    ASSERT_TRUE(game->save_database(false));
    ASSERT_TRUE(game->save_database(false));
    const FILE_BYTES old_game = read_dat_files(league);
    // Players, retired players and coaches fit; teams.dat does not.
    rlim_t limit = rlim_t(fs::file_size(league / "teams.dat") / 2);
    // The limit is half of teams.dat. If one of these files were above it, the save would stop
    // earlier and show a different message.
    for (const char* name : {"players.dat", "retired.dat", "coaches.dat"})
        ASSERT_LT(fs::file_size(league / name), limit) << name;
    // Gives the game something unsaved: four players in memory against one on disk. Without the
    // change the save with room could not be told from the old files.
    for (int i = 0; i < 3; ++i)
        game->add_player(new PLAYER());


    const std::string rolled_back = "not saved\n"
                                    "Error|DATABASE::save_database - could not save teams file|DUVA tries to roll "
                                    "back the transaction|Error\n"
                                    "Please read|DUVA successfully restored the database files. Your database is NOT "
                                    "saved yet. Please check the disk space and the league folder, then try "
                                    "again.||database_files_restored\n";
    // The second attempt shows that a rollback leaves the folder fit for another save. Each time
    // the league and its auto-save copy must match the old bytes, and no save flag may remain.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE("save on the full disk #" + std::to_string(attempt));
        EXPECT_EQ(save_on_a_full_disk(limit), rolled_back);
        EXPECT_TRUE(read_dat_files(league) == old_game);
        EXPECT_TRUE(read_dat_files(league / "auto-save") == old_game);
        EXPECT_FALSE(fs::exists(league / "settings" / "db_save_flag.txt"));
    }

    // With room again.
    ASSERT_TRUE(game->save_database(false));
    EXPECT_TRUE(read_dat_files(league) != old_game);
    // The successful save leaves the previous state in auto-save while the league folder holds the
    // new one.
    EXPECT_TRUE(read_dat_files(league / "auto-save") == old_game);
    int32_t players = game->players.count;
    // The game is thrown away and read into a new object, so the counts below, 4 players and 40
    // teams, come from the files.
    game->is_open = 0;
    delete game;
    game = new DATABASE("Full.lg");
    current_database = game;
    boxes.clear();
    ASSERT_TRUE(load_database(game, true));
    EXPECT_EQ(last_load_result, LOAD_RESULT_LOADED);
    EXPECT_EQ(game->players.count, players);
    EXPECT_EQ(game->teams.count, 40);
}

// A saved-games list that does not read whole is moved aside before the
// save writes a new one, and the user is told where it went; the entries
// read before the damage stay listed.
TEST_F(DatabaseSave, AListThatDoesNotReadIsKeptAsideBeforeTheSaveWritesANewOne)
{
    // A second game folder is added, and the list is started again to take it in. One entry
    // therefore stands before the game's own, which matters once the end of the file is cut.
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
        // Dropping the last five bytes damages the end of the list. Other is read before the
        // damage and kept, and the save enters its own game again, so both names are listed
        // afterwards.
        cuts.push_back(whole.substr(0, whole.size() - 5));
        // The stream is a temporary, closed at the end of the statement, so the damaged file is
        // complete on disk before the save reads it.
        std::ofstream(list, std::ios::binary | std::ios::trunc) << cuts.back();
        boxes.clear();
        ASSERT_TRUE(database->save_database(false));
        // One box, naming the copy; the save itself is no failure.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Warning");
        EXPECT_EQ(boxes[0].name, "damaged_file_kept");
        EXPECT_EQ(listed_games(), (std::vector<std::string>{"Other", "Save"}));
        // The next round cuts the list this save has just written. With the plain name for a
        // damaged copy already taken, the second copy must get another name and not overwrite the
        // first.
        whole = bytes_of(list);
    }

    // The first copy has the plain name, the second the time it was found.
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(root)) {
        std::string name = entry.path().filename().string();
        // The dot at the end of the prefix leaves out the live saved_games.dat.
        if (name.rfind("saved_games.dat.", 0) == 0)
            kept.push_back(name);
    }
    // A folder is listed in no fixed order. Sorted, the plain name comes first, being the
    // beginning of the longer one.
    std::sort(kept.begin(), kept.end());
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], "saved_games.dat.damaged");
    EXPECT_EQ(kept[1].rfind("saved_games.dat.damaged_", 0), 0u) << kept[1];
    EXPECT_EQ(bytes_of(root + "/" + kept[0]), cuts[0]);
    EXPECT_EQ(bytes_of(root + "/" + kept[1]), cuts[1]);
    // boxes was emptied at the start of each round, so its one entry is from the second round and
    // must name the second copy.
    EXPECT_NE(boxes[0].text.find("'" + kept[1] + "'"), std::string::npos) << boxes[0].text;
}

}  // namespace
