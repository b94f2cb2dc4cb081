/*
 * Runs the backup and restore functions against a real league in a scratch folder and compares the
 * resulting files, message boxes and progress texts with exact expectations. The fixture points
 * the path macros at the scratch tree, builds a small league, saves it to disk and makes it the
 * current database, because the backup reads its source folder and its time stamp from there.
 * Progress hooks write into one shared list, and box recorders catch the dialogs. Several tests
 * run more than one backup in a row, so the stamp left in the world by one run decides what the
 * next one copies.
 */
#include "ui/app/database_backup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/database/database_files.h"
#include "model/database/database_load.h"
#include "model/database/database_test_support.h"
#include "model/database/saved_games.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "model/world/world_file.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "ui/framework/box_recorder_test_support.h"

namespace fs = std::filesystem;

namespace {

using framework_test::BOX_RECORDER;

// Filled by the hooks that SetUp installs, in call order. It stands outside the fixture so that
// lambdas without captures can reach it, and it must be cleared before a test reads it for a new
// run.
std::vector<std::string> progress;

// A saved league in the scratch saved games, loaded as the current game.
class DatabaseBackup : public ::testing::Test {
protected:
    // Members are constructed before SetUp and destroyed after TearDown, so these objects enclose
    // the whole time in which the macros point into the scratch tree.
    SAVED_MACRO saved_macros[6] = {SAVED_MACRO("$MYCUSTDATA"), SAVED_MACRO("$MYAPPDATA"), SAVED_MACRO("$SAVEDGAMES"),
                                   SAVED_MACRO("$HTML"),       SAVED_MACRO("$MYUSERDATA"), SAVED_MACRO("$MYPREFDATA")};

    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        const fs::path base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        // mkdtemp replaces the six X characters in place, so the string must be writable and holds
        // the real folder name afterwards.
        std::string pattern = (base / "backup_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        for (const char* sub : {"saved_games", "custdata", "user", "prefs"})
            fs::create_directories(root / sub);
        const fs::path installed = installed_data_path();
        // The league works on a copy of the installed data, as both $MYCUSTDATA and $MYAPPDATA are
        // set to this folder below.
        for (const char* sub : {"database", "text", "pictures", "ballcaps", "templates"})
            fs::copy(installed / sub, root / "custdata" / sub, fs::copy_options::recursive);
        for (const auto& [macro, sub] : {std::pair<const char*, const char*>{"$SAVEDGAMES", "saved_games"},
                                         {"$MYCUSTDATA", "custdata"},
                                         {"$MYAPPDATA", "custdata"},
                                         {"$MYUSERDATA", "user"},
                                         {"$MYPREFDATA", "prefs"}}) {
            FOLDER folder;
            ASSERT_TRUE(folder.set_path_if_exists((root / sub).c_str()));
            add_path_macro(macro, &folder);
        }
        league = root / "saved_games" / "Back.lg";
        // The place make_backup_of_database falls back to when paths.cfg names no root:
        // $MYUSERDATA, then backups, then the league's folder name. It is not created here, so the
        // first backup of a test meets a new set and copies every file it counts.
        backups = root / "user" / "backups" / "Back.lg";

        // These globals are shared by the whole test program and are overwritten below, so their
        // values are taken before the league is constructed and put back in TearDown.
        saved_version = loaded_data_version;
        std::copy(world_class_versions, world_class_versions + WORLD_CLASS_VERSION_COUNT, saved_classes);
        saved_contract_version = contract_record_version;
        saved_database = current_database;

        ASSERT_TRUE(start_saved_games_list());
        game = new DATABASE("Back.lg");
        current_database = game;
        ASSERT_TRUE(set_up_database_folders(game));
        ASSERT_TRUE(construct_database(game));
        // The league is built in memory instead of being loaded, so the version globals that
        // describe loaded data are set by hand to the versions that are written.
        loaded_data_version = WORLD_DATA_VERSION;
        std::copy(world_class_versions_written, world_class_versions_written + WORLD_CLASS_VERSION_COUNT,
                  world_class_versions);
        apply_world_class_versions();
        contract_record_version = PLAYER_CONTRACT_VERSION;
        for (int i = 0; i < 4; ++i) {
            TEAM* team = new TEAM();
            team->name.set(("Team " + std::to_string(i)).c_str());
            game->add_team(team);
        }
        game->set_park(new PARK());
        game->add_player(new PLAYER());
        // restore_database_backup closes and reloads the league only when this flag is set, so a
        // test can switch that part off by clearing it.
        game->is_open = 1;
        // The backup copies files and does not look at the objects in memory, so the league has to
        // be on disk before a test starts.
        ASSERT_TRUE(game->save_database(false));

        progress.clear();
        // The cancelled hook is not assigned here; show_copying tests each hook before it calls
        // it.
        PROGRESS_DIALOG_HOOKS hooks;
        hooks.is_open = [] { return true; };
        hooks.open = [](const char* title, const char* text, int32_t, bool) {
            progress.push_back(std::string("open|") + title + "|" + text);
        };
        hooks.set_text = [](const char* text, int32_t) { progress.push_back(text); };
        hooks.close = [] { progress.push_back("close"); };
        saved_hooks = registered_progress_dialog_hooks();
        set_progress_dialog_hooks(hooks);
    }

    void TearDown() override
    {
        set_progress_dialog_hooks(saved_hooks);
        if (game != nullptr)
            game->is_open = 0;
        delete game;
        current_database = saved_database;
        end_saved_games_list();
        loaded_data_version = saved_version;
        std::copy(saved_classes, saved_classes + WORLD_CLASS_VERSION_COUNT, world_class_versions);
        // Called after each change of the version table, here as in SetUp, so that what it applies
        // agrees with the table's present content.
        apply_world_class_versions();
        contract_record_version = saved_contract_version;
        fs::remove_all(root);
    }

    // Every regular file below the folder, as paths relative to it.
    static std::vector<std::string> files_below(const fs::path& folder)
    {
        std::vector<std::string> files;
        // The iterator does not descend into linked folders by default, but is_regular_file
        // follows a link to its target, so links to files need the second test.
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && !entry.is_symlink())
                files.push_back(fs::relative(entry.path(), folder).string());
        // Directory order is unspecified; sorting lets two trees be compared as plain vectors.
        std::sort(files.begin(), files.end());
        return files;
    }
    // A file that cannot be opened gives an empty string, so comparing with non-empty text also
    // fails when the file is missing.
    static std::string text_of(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Moves the file's time past every other of the league.
    static void touch_later(const fs::path& path, int seconds)
    {
        // The copier compares whole seconds with a strict greater-than. A file rewritten in the
        // same second as the stamp would be passed over: with a stamp of 1000, time 1000 is not
        // copied, while 1005 is.
        const time_t later = time(nullptr) + seconds;
        const utimbuf times{later, later};
        ASSERT_EQ(utime(path.c_str(), &times), 0);
    }
    // Repeats the wording of summary_of in the backup code to the letter, so a change of that text
    // has to be made here too.
    static std::string summary(size_t total, size_t copied)
    {
        return "\nTotal number of files: " + std::to_string(total) +
               "\nNumber of changed or new files: " + std::to_string(copied) + "\n";
    }

    fs::path root, league, backups;
    // Owned by the fixture and deleted in TearDown. A test that deletes it must put a new object
    // or null here.
    DATABASE* game = nullptr;
    DATABASE* saved_database = nullptr;
    PROGRESS_DIALOG_HOOKS saved_hooks;
    int32_t saved_version = -1;
    int32_t saved_classes[WORLD_CLASS_VERSION_COUNT] = {};
    int32_t saved_contract_version = 0;
};

TEST_F(DatabaseBackup, ABackupCopiesOnlyWhatChangedSinceTheLastOne)
{
    // Generated pages and temporary files stay out of the set.
    std::ofstream(fs::path(game->html_players_folder->path) / "player_1.html") << "page";
    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // league is listed or backed up.
    std::ofstream(fs::path(game->html_temp_folder->path) / "scratch.html") << "page";
    std::ofstream(fs::path(game->temp_folder->path) / "scratch.tmp") << "temp";
    std::ofstream(league / "notes.txt") << "first";
    BOX_RECORDER boxes;
    // Listed after the extra files are written and before the backup runs. Files in skipped
    // folders are left out of the total as well as the copy, so the filtered list gives both the
    // expected set and the expected count.
    std::vector<std::string> expected = files_below(league);
    expected.erase(std::remove_if(expected.begin(), expected.end(),
                                  [](const std::string& file) {
                                      // rfind with position 0 can match only at the start, which
                                      // makes it a prefix test.
                                      return file.rfind("news/html/players/", 0) == 0 ||
                                             file.rfind("news/html/temp/", 0) == 0 || file.rfind("temp/", 0) == 0;
                                  }),
                   expected.end());
    const size_t total = expected.size();

    ASSERT_TRUE(make_backup_of_database(false, 3));
    EXPECT_EQ(files_below(backups), expected);
    EXPECT_TRUE(fs::is_directory(backups / "news" / "html" / "players")) << "the page folder is there, empty";
    ASSERT_EQ(BOX_RECORDER::boxes.size(), 1u);
    EXPECT_EQ(BOX_RECORDER::boxes[0].title, "Information");
    EXPECT_EQ(BOX_RECORDER::boxes[0].text, "Successfully updated the database backup." + summary(total, total));
    ASSERT_GE(progress.size(), 3u);
    EXPECT_EQ(progress[1], "Copying Back.lg...") << "the league's own files";
    EXPECT_EQ(progress.front(), "open|Please wait, making backup of the database...|Please wait...");
    EXPECT_EQ(progress.back(), "close");
    // The shown path starts at the league's own folder name, since the prefix cuts everything up
    // to the last slash before it. A folder's text appears when its first regular file is met, so
    // this also needs a file in ballcaps.
    EXPECT_NE(std::find(progress.begin(), progress.end(), "Copying Back.lg/ballcaps..."), progress.end())
        << testing::PrintToString(progress);
    const uint32_t stamp = game->world->settings.last_backup_stamp;
    EXPECT_GT(stamp, 0u);
    EXPECT_TRUE(game->world->settings.last_backup_game_date.equals(game->world->current_date));

    // Nothing changed: nothing copied, every file counted.
    BOX_RECORDER::boxes.clear();
    // The stamp now equals the newest file time seen, and no file is newer than that, so the
    // copied count is 0 while the total stays the same.
    ASSERT_TRUE(make_backup_of_database(false, 3));
    ASSERT_EQ(BOX_RECORDER::boxes.size(), 1u);
    EXPECT_EQ(BOX_RECORDER::boxes[0].text, "Successfully updated the database backup." + summary(total, 0));

    // One file newer: that file alone.
    std::ofstream(league / "notes.txt") << "second";
    touch_later(league / "notes.txt", 5);
    BOX_RECORDER::boxes.clear();
    ASSERT_TRUE(make_backup_of_database(false, 3));
    EXPECT_EQ(BOX_RECORDER::boxes[0].text, "Successfully updated the database backup." + summary(total, 1));
    EXPECT_EQ(text_of(backups / "notes.txt"), "second");
    // The newest time is gathered from every counted file, so the touched file raises the stamp.
    EXPECT_GT(game->world->settings.last_backup_stamp, stamp);

    // A full backup copies everything whatever the stamp says.
    BOX_RECORDER::boxes.clear();
    ASSERT_TRUE(make_backup_of_database(true, 3));
    EXPECT_EQ(BOX_RECORDER::boxes[0].text, "Successfully updated the database backup." + summary(total, total));
}

TEST_F(DatabaseBackup, ReportFoldersArriveEmptyAndHiddenEntriesStayBehind)
{
    // The same eight folders that copy_changed_files puts on its skip list; a folder added there
    // belongs here too.
    const FOLDER* report_folders[] = {game->html_players_folder, game->html_teams_folder, game->html_coaches_folder,
                                      game->html_leagues_folder, game->history_folder,    game->reports_folder,
                                      game->html_temp_folder,    game->temp_folder};
    for (const FOLDER* folder : report_folders) {
        ASSERT_NE(folder, nullptr);
        std::ofstream(fs::path(folder->path) / "page.html") << "page";
    }
    std::ofstream(league / ".hidden") << "dot file";
    fs::create_directories(league / ".cache");
    std::ofstream(league / ".cache" / "inside.txt") << "hidden folder";
    std::ofstream(league / "boxscore_1.txt") << "box score";
    fs::create_directories(league / "logs");
    std::ofstream(league / "logs" / "game_1.log") << "game log";
    BOX_RECORDER boxes;

    ASSERT_TRUE(make_backup_of_database(false, 3));
    for (const FOLDER* folder : report_folders) {
        // Turns the folder's place in the league into the matching place in the set.
        const fs::path in_set = backups / fs::relative(fs::path(folder->path), league);
        EXPECT_TRUE(fs::is_directory(in_set)) << in_set;
        // is_empty throws for a missing path, so the folder test comes first and lets the
        // expectation fail normally.
        EXPECT_TRUE(fs::is_directory(in_set) && fs::is_empty(in_set)) << in_set;
    }
    EXPECT_FALSE(fs::exists(backups / ".hidden"));
    EXPECT_FALSE(fs::exists(backups / ".cache"));
    EXPECT_EQ(text_of(backups / "boxscore_1.txt"), "box score");
    EXPECT_EQ(text_of(backups / "logs" / "game_1.log"), "game log");
}

TEST_F(DatabaseBackup, AFileSetBackInTimeIsCopiedOnlyByAFullBackup)
{
    BOX_RECORDER boxes;
    ASSERT_TRUE(make_backup_of_database(false, 3));
    // The first backup filled a new set, so the files in it number the same as the files counted
    // in the league.
    const size_t total = files_below(backups).size();
    std::ofstream(league / "roster.txt") << "changed";
    const utimbuf long_ago{1000000, 1000000};
    ASSERT_EQ(utime((league / "roster.txt").c_str(), &long_ago), 0);

    // The file is new to the league but older than the last backup.
    BOX_RECORDER::boxes.clear();
    ASSERT_TRUE(make_backup_of_database(false, 3));
    // A file is counted before its time is compared. The old file therefore raises the total by
    // one, but 1000000 is below the stamp and nothing is copied.
    EXPECT_EQ(BOX_RECORDER::boxes[0].text, "Successfully updated the database backup." + summary(total + 1, 0));
    EXPECT_FALSE(fs::exists(backups / "roster.txt"));
    BOX_RECORDER::boxes.clear();
    // A full backup compares with 0, and 1000000 is greater than 0, so the old file goes along.
    ASSERT_TRUE(make_backup_of_database(true, 3));
    EXPECT_EQ(BOX_RECORDER::boxes[0].text,
              "Successfully updated the database backup." + summary(total + 1, total + 1));
    EXPECT_EQ(text_of(backups / "roster.txt"), "changed");
}

TEST_F(DatabaseBackup, ABackupPathThatCannotBeOpenedIsReportedAndTheDefaultUsed)
{
    std::ofstream(root / "prefs" / "paths.cfg") << "path_backups\n\t" << (root / "no such folder").string() << "\n";
    static std::vector<std::string> shown;
    shown.clear();
    // This handler keeps the second text as well, because error_msgbox is given the rejected path
    // there, apart from the message.
    set_game_message_box_handler([](const char* title, const char* text, int, const char* second, const char*, int) {
        shown.push_back(std::string(title) + "|" + text + "|" + (second ? second : ""));
        return int(MESSAGE_BOX_ANSWER_OK);
    });
    ASSERT_TRUE(make_backup_of_database(false, 3));
    set_game_message_box_handler(nullptr);
    // The rejected path is reported first, and the backup then goes on into the default root and
    // reports its success.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Error|BACKUP_DIALOG::setup - could not open backup path defined in config file paths.cfg|" +
                            (root / "no such folder").string());
    EXPECT_EQ(shown[1].rfind("Information|", 0), 0u);
    EXPECT_TRUE(fs::exists(backups / "world.dat"));

    BOX_RECORDER boxes;
    // A path that opens is the root itself; its new set gets every file
    // though the league was backed up before.
    fs::create_directories(root / "elsewhere");
    std::ofstream(root / "prefs" / "paths.cfg", std::ios::trunc)
        << "path_backups\n\t" << (root / "elsewhere").string() << "\n";
    ASSERT_TRUE(make_backup_of_database(false, 3));
    ASSERT_EQ(BOX_RECORDER::boxes.size(), 1u);
    EXPECT_EQ(BOX_RECORDER::boxes[0].title, "Information") << BOX_RECORDER::boxes[0].text;
    // world.dat has not changed since the first backup, so its presence shows that the stamp was
    // ignored for the new set.
    EXPECT_TRUE(fs::exists(root / "elsewhere" / "Back.lg" / "world.dat"));
}

TEST_F(DatabaseBackup, LinksAreNeverFollowed)
{
    fs::create_directories(root / "outside");
    std::ofstream(root / "outside" / "secret.txt") << "secret";
    fs::create_directory_symlink(root / "outside", league / "linked_folder");
    fs::create_symlink(root / "outside" / "secret.txt", league / "linked_file.txt");
    BOX_RECORDER boxes;
    ASSERT_TRUE(make_backup_of_database(false, 3));
    EXPECT_FALSE(fs::exists(backups / "linked_folder"));
    EXPECT_FALSE(fs::exists(backups / "linked_file.txt"));

    // A link in the league folder where the set has a folder: the restore
    // stops rather than write through it.
    fs::remove(league / "linked_folder");
    fs::remove(league / "linked_file.txt");
    // Set and league now hold the same name, a real folder on one side and a link on the other.
    // enter_target_folder examines the target with lstat, sees something that is not a folder and
    // ends the copy.
    fs::create_directories(backups / "messages_x");
    std::ofstream(backups / "messages_x" / "planted.txt") << "planted";
    fs::create_directory_symlink(root / "outside", league / "messages_x");
    FOLDER set, target;
    ASSERT_TRUE(set.set_path_if_exists(backups.c_str()));
    ASSERT_TRUE(target.set_path_if_exists(league.c_str()));
    BOX_RECORDER::boxes.clear();
    // With the flag cleared the restore neither closes nor reloads the league, so the copy error
    // is the single box expected below.
    game->is_open = 0;
    EXPECT_FALSE(restore_database_backup(&set, &target, "Back.lg", "Back.lg")) << "the failed copy is no restore";
    EXPECT_FALSE(fs::exists(root / "outside" / "planted.txt"));
    ASSERT_EQ(BOX_RECORDER::boxes.size(), 1u);
    EXPECT_EQ(BOX_RECORDER::boxes[0].text, "Error during backup function. The backup could not be updated!");
}

TEST_F(DatabaseBackup, AFailedCopyIsReportedAndTheStampKept)
{
    // Twice the size allowed below, so copying this file must fail.
    std::ofstream(league / "big.bin") << std::string(200000, 'x');
    const uint32_t stamp = game->world->settings.last_backup_stamp;
    // The checks are folded into the returned code: 0 when the backup was refused, exactly one box
    // with the error text appeared and the stamp kept its value, otherwise 1.
    const int code = run_with_file_size_limit(100000, [this, stamp] {
        BOX_RECORDER boxes;
        const bool refused = !make_backup_of_database(false, 3);
        const bool reported = refused && BOX_RECORDER::boxes.size() == 1 &&
                              BOX_RECORDER::boxes[0].text ==
                                  "Error during backup function. The backup could not be updated!";
        return reported && game->world->settings.last_backup_stamp == stamp ? 0 : 1;
    });
    EXPECT_EQ(code, 0) << "the failed copy is reported and nothing is stored as backed up";
    EXPECT_FALSE(fs::exists(backups / "big.bin"));
    EXPECT_FALSE(fs::exists(backups)) << "the set this run began is taken back";
}

TEST_F(DatabaseBackup, ARestoreIntoTheLoadedLeagueIsNotOverwrittenAtItsNextSave)
{
    BOX_RECORDER boxes;
    // Three values tell the states apart: 11 goes into the backup, 22 into the league's files
    // afterwards, and 33 stays in memory alone.
    game->world->settings.stat_threshold_2 = 11;
    ASSERT_TRUE(game->save_database(false));
    ASSERT_TRUE(make_backup_of_database(true, 3));
    const size_t total = files_below(backups).size();

    // Played on after the backup: the league in memory and on disk differ
    // from the set.
    game->world->settings.stat_threshold_2 = 22;
    ASSERT_TRUE(game->save_database(false));
    game->world->settings.stat_threshold_2 = 33;

    FOLDER set, target;
    ASSERT_TRUE(set.set_path_if_exists(backups.c_str()));
    ASSERT_TRUE(target.set_path_if_exists(league.c_str()));
    BOX_RECORDER::boxes.clear();
    progress.clear();
    ASSERT_TRUE(restore_database_backup(&set, &target, "Back.lg", "My League"));
    ASSERT_GE(BOX_RECORDER::boxes.size(), 1u);
    EXPECT_EQ(BOX_RECORDER::boxes[0].title, "Database Backup");
    // A restore copies every file it counts, so both numbers equal the number of files in the set.
    EXPECT_EQ(BOX_RECORDER::boxes[0].text,
              "Successfully restored the backup set 'Back.lg' to 'My League'." + summary(total, total));
    EXPECT_NE(std::find(progress.begin(), progress.end(), "open|Please wait, restoring database...|Please wait..."),
              progress.end());

    // The restore closes and loads the same DATABASE object, so the fixture's pointer is still the
    // current game.
    ASSERT_TRUE(game->is_open) << "the league is loaded again";
    EXPECT_EQ(game->world->settings.stat_threshold_2, 11) << "from the restored files";
    ASSERT_TRUE(game->save_database(false));
    game->is_open = 0;
    // A fresh object has to read its state from disk, which shows that the save after the restore
    // wrote 11 and not the 33 held in memory before.
    delete game;
    game = new DATABASE("Back.lg");
    current_database = game;
    ASSERT_TRUE(load_database(game, true));
    EXPECT_EQ(game->world->settings.stat_threshold_2, 11) << "the save kept the restored state";
}

}  // namespace
