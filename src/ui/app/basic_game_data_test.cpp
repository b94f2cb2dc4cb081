/*
 * Runs the install, the version top-up, the choice of the start database, the making of the shared
 * objects and the face generator's step against a scratch tree of user folders. The fixture hands
 * each test an empty source folder and a target folder; tests that need real packages open the
 * build's own default_data instead. Calls that should end the program, or that run under a file
 * size limit, go into a child process, and the parent then checks what reached the disk. The code
 * under test works on process-wide globals, so the tests reset or delete the ones they changed for
 * the sake of whatever runs next.
 */
#include "ui/app/basic_game_data.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/database/league_data_files.h"
#include "model/database/saved_games.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "platform/ptrarray.h"
#include "platform/txt_file_cache.h"
#include "ui/app/app_settings.h"
#include "model/pictures/face_styles.h"
#include "model/pictures/person_photos.h"
#include "pictures/face_generator.h"
#include "platform/log_file.h"
#include "platform/startup_settings.h"
#include "platform/sys/message_box.h"
#include "platform/sys/presentation.h"
#include "platform/sys/window.h"
#include "ui/app/app_startup.h"
#include "ui/framework/box_recorder_test_support.h"
#include "ui/help/browser_history.h"
#include "ui/help/help_engine.h"
#include "ui/wm/skin_test_support.h"

namespace fs = std::filesystem;

namespace {

// Both folders are FOLDER objects over real directories, so the installs write actual files. The
// target is the tree's custom folder, which make_scratch_user_folders has to have made, as only
// source is created here.
class BasicGameData : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = make_scratch_user_folders("basic_data");
        ASSERT_FALSE(root.empty());
        fs::create_directories(root / "source");
        ASSERT_TRUE(source.set_path_if_exists((root / "source").c_str()));
        ASSERT_TRUE(target.set_path_if_exists((root / "custom").c_str()));
    }
    void TearDown() override
    {
        // An install that fails leaves the request set, and the flag outlives the fixture, so it
        // is cleared before the next test.
        gs_request_install_basic_user_data = false;
        fs::remove_all(root);
    }
    // The buffers start zeroed, so a key that is not stored shows up as an empty part instead of
    // leftover bytes.
    std::string version()
    {
        char major[CONFIG_VALUE_SIZE] = {}, minor[CONFIG_VALUE_SIZE] = {}, build[CONFIG_VALUE_SIZE] = {};
        get_app_setting("version_major", major);
        get_app_setting("version_minor", minor);
        get_app_setting("version_build", build);
        return std::string(major) + "." + minor + "." + build;
    }

    fs::path root;
    FOLDER source, target;
};

// The source folder is empty here, so no package file is ever unpacked; the names reported show
// only which packages were chosen and in what order. It also means that a package absent from the
// source does not count as a failure, or the stored version would not move to 14.7.42.
TEST_F(BasicGameData, TheStoredVersionDecidesTheTopUpAndIsNeverLowered)
{
    // The rows cover a version below the program's by minor or build, patches off, the same
    // version, a higher minor, a higher and a lower major, and no version. At 14.1.0 the
    // quick-start files (14.2.7) and statistics files (14.4.23) join those that 14.5.0 gets, since
    // 2 > 1 and 4 > 1.
    const struct {
        const char* major;  // null: no version keys at all
        const char* minor;
        const char* build;
        bool patches_off;
        std::vector<std::string> installed;
        const char* stored_after;
    } cases[] = {
        {"14", "6", "32", false, {"picture_files.tar"}, "14.7.42"},
        {"14", "7", "40", false, {"picture_files.tar"}, "14.7.42"},
        // The four of 14.6.32 and the picture files; 14.4.23's statistics
        // files are older than what is there.
        {"14", "5", "0", false,
         {"database_files.tar", "in-game_text_files.tar", "miscellaneous_game_files.tar", "picture_files.tar",
          "storyline_files.tar"},
         "14.7.42"},
        {"14", "1", "0", false,
         {"database_files.tar", "in-game_text_files.tar", "miscellaneous_game_files.tar", "picture_files.tar",
          "quickstart_game_files.tar", "statistic_files.tar", "storyline_files.tar"},
         "14.7.42"},
        {"14", "6", "32", true, {}, "14.7.42"},
        {"14", "7", "42", false, {}, "14.7.42"},
        {"14", "9", "0", false, {}, "14.9.0"},
        {"15", "0", "0", false, {}, "15.0.0"},
        {"13", "9", "99", false, {}, "14.7.42"},
        {nullptr, nullptr, nullptr, false, {}, "14.7.42"},
    };
    for (const auto& row : cases) {
        // Each row starts without a config file; otherwise the row with no keys would read the
        // version the row before it had written.
        fs::remove(root / "prefs" / "app.cfg");
        if (row.major) {
            ASSERT_TRUE(set_app_setting("version_major", row.major));
            ASSERT_TRUE(set_app_setting("version_minor", row.minor));
            ASSERT_TRUE(set_app_setting("version_build", row.build));
        }
        std::vector<std::string> installed;
        top_up_default_data(&source, &target, row.patches_off, &installed);
        // Names the row in a failure message, with a dash for each missing part.
        const std::string label = std::string(row.major ? row.major : "-") + "." + (row.minor ? row.minor : "-") +
                                  "." + (row.build ? row.build : "-") + (row.patches_off ? " nopatches" : "");
        // The whole list is compared, so a change in the order of the table's rows shows up here
        // too.
        EXPECT_EQ(installed, row.installed) << label;
        EXPECT_EQ(version(), row.stored_after) << label;
    }
}

// Accepts death by a signal as well as a nonzero exit code, as the tests only care that the
// program did not end normally. The text match makes sure it ended for the right reason.
bool failed_exit(int status) { return !WIFEXITED(status) || WEXITSTATUS(status) != 0; }

TEST_F(BasicGameData, ADamagedFirstRunPackageIsFatalAndTheInstallIsAskedAgain)
{
    {
        std::ofstream damaged(root / "source" / "database_files.tar", std::ios::binary);
        // 700 bytes is longer than one 512-byte tar block, so the reader gets a full header to
        // reject and not just a short file.
        damaged << std::string(700, 'x');
    }
    gs_request_install_basic_user_data = true;
    // The call runs in a child process. The parent's request flag therefore stays set for the
    // second half of the test, while files the child wrote, app.cfg included, are on the shared
    // disk.
    EXPECT_EXIT(install_basic_user_data(&source, &target), failed_exit,
                "Could not install basic user data! Please reinstall DUVA Baseball.");
    char stamp[CONFIG_VALUE_SIZE] = {};
    // A stamp found here would make the next start believe the data is complete.
    EXPECT_FALSE(get_app_setting("default_ini_date", stamp)) << "the install was counted as done";

    // A whole package installs, and the stamps are written.
    fs::remove(root / "source" / "database_files.tar");
    fs::create_directories(root / "pack" / "database");
    std::ofstream(root / "pack" / "database" / "names.txt") << "Smith\n";
    // The -C makes the archive's names start at database/, so that unpacking into the target gives
    // custom/database/names.txt, the path checked below.
    const std::string command = "tar -C '" + (root / "pack").string() + "' -cf '" +
                                (root / "source" / "database_files.tar").string() + "' database";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Runs in this process, unlike the failing call above, so the cleared flag can be seen
    // directly. The same folders work once the damaged file is gone: the failure left nothing that
    // blocks a second try.
    install_basic_user_data(&source, &target);
    EXPECT_TRUE(fs::exists(root / "custom" / "database" / "names.txt"));
    EXPECT_FALSE(gs_request_install_basic_user_data);
    EXPECT_TRUE(get_app_setting("default_ini_date", stamp));
}

// The packages the build made once for every test and run: default_data
// beside the test program's library folder (build/src/default_data).
fs::path built_default_data()
{
    // Follows the link to the running program and goes up two levels, past the file name and its
    // folder. If the link can't be read the result is just default_data, which the tests'
    // set_path_if_exists assertion would normally turn down.
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "default_data";
}

// Files that can't be opened and empty files count as different, so two missing files never pass
// as a match.
bool same_bytes(const fs::path& a, const fs::path& b)
{
    std::ifstream first(a, std::ios::binary), second(b, std::ios::binary);
    const std::string one{std::istreambuf_iterator<char>(first), {}}, two{std::istreambuf_iterator<char>(second), {}};
    return first && second && !one.empty() && one == two;
}

TEST_F(BasicGameData, TheFirstRunInstallsEveryBuiltPackageAsTheSourcesHoldIt)
{
    FOLDER built;
    ASSERT_TRUE(built.set_path_if_exists(built_default_data().c_str())) << built_default_data();
    // The tree the packages were built from; the installed files are compared with it byte by
    // byte.
    const fs::path data = installed_data_path();
    // One or two sample files stand for each listed package, which keeps the check short while
    // still showing that its contents landed in the right subfolder.
    const struct {
        const char* package;
        const char* file;  // a file it brings, as the sources' data folder holds it
    } packages[] = {
        {"ballcap_files.tar", "ballcaps/default_ballcap_texture.png"},
        {"ballpark_files.tar", "ballparks/default_grass.jpg"},
        {"ballpark_files.tar", "ballparks/default_night.jpg"},
        {"database_files.tar", "database/injuries.txt"},
        {"in-game_text_files.tar", "text/english.xml"},
        {"in-game_help_system_files.tar", "help/templates/help_index.tpl"},
        {"miscellaneous_game_files.tar", "misc/wpa_table.txt"},
        {"picture_files.tar", "pictures/default_player_photo.png"},
        {"report_template_files.tar", "templates/images/base_0_0_0.png"},
    };
    // Every package the build made is one of the table's, and each of ours
    // was made.
    std::set<std::string> made, table;
    // Other files in the build's folder are passed over; only names ending in .tar take part.
    for (const auto& entry : fs::directory_iterator(built_default_data()))
        if (entry.path().extension() == ".tar")
            made.insert(entry.path().filename().string());
    for (const DEFAULT_PACKAGE& package : default_packages)
        table.insert(package.name);
    // The check goes one way only: a package in the folder must be in the table, but a table entry
    // that was not built is accepted unless it is among the rows above.
    for (const std::string& name : made)
        EXPECT_TRUE(table.count(name)) << name << " is no package of the table";
    for (const auto& row : packages)
        EXPECT_TRUE(made.count(row.package)) << row.package << " was not built";

    gs_request_install_basic_user_data = true;
    install_basic_user_data(&built, &target);
    for (const auto& row : packages)
        EXPECT_TRUE(same_bytes(root / "custom" / row.file, data / row.file)) << row.package << ": " << row.file;
    // The name list and the hints come from their packages; the installed
    // data folder's own copy of the tables is never what the user gets.
    EXPECT_TRUE(fs::is_regular_file(root / "custom" / "database" / "names.txt"));
    EXPECT_TRUE(same_bytes(root / "custom" / "misc" / "hints.txt", data / "misc" / "hints.txt"));
    EXPECT_FALSE(gs_request_install_basic_user_data);
    char stamp[CONFIG_VALUE_SIZE] = {};
    EXPECT_TRUE(get_app_setting("default_ini_date", stamp));

    // A user's changed file is replaced only by a top-up of its package.
    std::ofstream(root / "custom" / "misc" / "hints.txt") << "Mine.\n";
    // 14.6.32 is exactly the version of miscellaneous_game_files.tar, which carries the hints. The
    // package is not newer than that, so the user's edited file must survive this first top-up.
    ASSERT_TRUE(set_app_setting("version_major", "14"));
    ASSERT_TRUE(set_app_setting("version_minor", "6"));
    ASSERT_TRUE(set_app_setting("version_build", "32"));
    std::vector<std::string> installed;
    top_up_default_data(&built, &target, false, &installed);
    EXPECT_EQ(installed, std::vector<std::string>{"picture_files.tar"});
    EXPECT_FALSE(same_bytes(root / "custom" / "misc" / "hints.txt", data / "misc" / "hints.txt"));
    // The top-up before this wrote 14.7.42, so changing the minor alone leaves 14.5.42. The build
    // of 42 does not hold back the 14.6.32 packages, because 6 > 5 decides before builds are
    // compared.
    ASSERT_TRUE(set_app_setting("version_minor", "5"));
    // The top-up appends to the list, so the earlier name would still be in it.
    installed.clear();
    top_up_default_data(&built, &target, false, &installed);
    EXPECT_EQ(installed, (std::vector<std::string>{"database_files.tar", "in-game_text_files.tar",
                                                   "miscellaneous_game_files.tar", "picture_files.tar",
                                                   "storyline_files.tar"}));
    // Matching the source again shows that the package overwrote the user's edit.
    EXPECT_TRUE(same_bytes(root / "custom" / "misc" / "hints.txt", data / "misc" / "hints.txt"));
}

// A write the file system refuses (here the file size limit) fails the
// package: the first run ends with its fatal text and writes no stamp, and a
// top-up keeps the older version stored, so the next start tries again.
TEST_F(BasicGameData, AFailedPackageWriteIsFatalAndCountsNothingAsInstalled)
{
    FOLDER built;
    ASSERT_TRUE(built.set_path_if_exists(built_default_data().c_str())) << built_default_data();
    // Without ignoring SIGXFSZ the first write past the limit would kill the process; ignored, the
    // write returns an error that the install has to notice. The limit is 4096 bytes, soft and
    // hard alike, so it must be set only in a child: an ordinary process can't raise a hard limit
    // again.
    const auto limit_file_size = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    gs_request_install_basic_user_data = true;
    // The comma expression sets the limit and installs inside the same child, which leaves the
    // parent free to write files of any size.
    EXPECT_EXIT((limit_file_size(), install_basic_user_data(&built, &target)), failed_exit,
                "Could not install basic user data! Please reinstall DUVA Baseball.");
    char stamp[CONFIG_VALUE_SIZE] = {};
    EXPECT_FALSE(get_app_setting("default_ini_date", stamp)) << "the install was counted as done";

    // With build 0 stored, the four packages of 14.6.32 are newer (32 > 0), so the top-up has real
    // files to write and fail on.
    ASSERT_TRUE(set_app_setting("version_major", "14"));
    ASSERT_TRUE(set_app_setting("version_minor", "6"));
    ASSERT_TRUE(set_app_setting("version_build", "0"));
    // Exit code 0 is reached only if top_up_default_data returns, which shows that a failed
    // top-up, unlike a failed first install, does not end the program. _Exit leaves at once,
    // without running the parent's clean-up code in the child.
    EXPECT_EXIT(
        {
            limit_file_size();
            top_up_default_data(&built, &target, false, nullptr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    char minor[CONFIG_VALUE_SIZE] = {};
    ASSERT_TRUE(get_app_setting("version_minor", minor));
    // The child worked on the same app.cfg, so a version written there despite the failure would
    // read 7 here.
    EXPECT_STREQ(minor, "6") << "a failed top-up counted the user's data as current";
}

}  // namespace

namespace {

// Only the choice is tested, not loading: the database object is made from a name and its is_open
// flag stays 0.
TEST_F(BasicGameData, TheStartScreensGameIsTheRequestedLeagueWhenItsFolderExistsElseTheCurrentOne)
{
    // The one league folder that exists; Current.lg is deliberately not created, since the
    // fallback does not check for its folder.
    fs::create_directories(root / "saved" / "Named.lg");
    FOLDER saved;
    ASSERT_TRUE(saved.set_path_if_exists((root / "saved").c_str()));
    SAVED_MACRO saved_games("$SAVEDGAMES");
    add_path_macro("$SAVEDGAMES", &saved);
    // local_user is shared by the whole test program, so the path is copied here and put back at
    // the end.
    const KELM_STRING saved_path(local_user.current_game_path.c_str());
    local_user.current_game_path.set("Current.lg");
    // The last row's path does lead to an existing folder, so only the check of the name can turn
    // it down.
    const struct {
        const char* request;  // as the start-up switch stores it
        const char* league;   // the current database's league name after
    } cases[] = {
        {"Named.lg", "Named"},
        {"Missing.lg", "Current"},
        {"", "Current"},
        // Never a folder outside the saved games.
        {"../saved/Named.lg", "Current"},
    };
    for (const auto& row : cases) {
        request_load_game.set(row.request);
        create_current_database();
        ASSERT_NE(current_database, nullptr) << row.request;
        EXPECT_STREQ(current_database->league_name.c_str(), row.league) << row.request;
        EXPECT_FALSE(current_database->is_open) << row.request;
        // A game already current is kept.
        DATABASE* before = current_database;
        // The request now names an existing league. In the rows that ended with Current, a
        // function that failed to keep the present database would make a different one, and the
        // pointer comparison would catch it.
        request_load_game.set("Named.lg");
        create_current_database();
        EXPECT_EQ(current_database, before) << row.request;
        // Each row needs a null pointer to start from, as create_current_database returns at once
        // otherwise.
        delete current_database;
        current_database = nullptr;
    }
    request_load_game.set("");
    local_user.current_game_path.set(saved_path.c_str());
    // Named.lg is still there: the choice only reads.
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "saved"), fs::directory_iterator{}), 1);
}

}  // namespace

namespace {

// A plain global, because the handler is a bare function pointer and has no object to count in.
int game_boxes_shown = 0;
// Answers at once, so a notice wrongly sent to the game's box makes the test fail instead of hang.
int count_game_box(const char*, const char*, int, const char*, const char*, int)
{
    ++game_boxes_shown;
    return 0;
}

// The objects the run shares are made once each, the browser history with
// nothing shown; a damaged saved-games list is kept aside and reported
// through the system box, never the game's own box (which would hold a run
// without a user), and the game's box is back afterwards.
TEST_F(BasicGameData, TheStartObjectsAreMadeOnceAndADamagedListHoldsNoRun)
{
    // A league folder with a world file gives the rebuilt list something to find, while the text
    // in saved_games.dat can't be read as a list.
    fs::create_directories(root / "saved" / "Kept.lg");
    std::ofstream(root / "saved" / "Kept.lg" / "world.dat") << "w";
    std::ofstream(root / "saved" / "saved_games.dat") << "not a list";
    FOLDER saved;
    ASSERT_TRUE(saved.set_path_if_exists((root / "saved").c_str()));
    SAVED_MACRO saved_games("$SAVEDGAMES");
    add_path_macro("$SAVEDGAMES", &saved);
    const GAME_MESSAGE_BOX_HANDLER before = game_message_box_handler();
    // Set before the call, so the code under test has a handler to take off and put back; the
    // comparison after it shows that the same one returned.
    set_game_message_box_handler(&count_game_box);
    game_boxes_shown = 0;
    // Pages of tests run before this one may have made the main history and
    // left their entries in it: the start-up makes it here from nothing.
    delete browser_history;
    browser_history = nullptr;

    create_start_objects();
    EXPECT_EQ(game_boxes_shown, 0) << "the damaged list's notice waited in the game's box";
    EXPECT_EQ(game_message_box_handler(), &count_game_box);
    set_game_message_box_handler(before);
    // The unreadable list is moved aside under a new name, so its contents are not lost when the
    // list is built again.
    EXPECT_TRUE(fs::exists(root / "saved" / "saved_games.dat.damaged")) << "the damaged list was not kept";
    ASSERT_NE(help_engine, nullptr);
    EXPECT_TRUE(fs::is_directory(root / "custom" / "help"));
    ASSERT_NE(league_data_file_list, nullptr);
    EXPECT_EQ(league_data_file_list->count, LEAGUE_DATA_FILE_COUNT);
    EXPECT_NE(current_database, nullptr);
    ASSERT_NE(saved_games_list, nullptr);
    // The 1 is Kept.lg, found by looking through the saved-games folder, as the damaged file could
    // not have supplied it.
    EXPECT_EQ(saved_games_list->count, 1) << "the list is made again from the league folders";
    EXPECT_NE(gs_txt_file_cache, nullptr);
    EXPECT_NE(gs_temp_player, nullptr);
    ASSERT_NE(browser_history, nullptr);
    // An empty history has no current entry, and its index is -1, not 0.
    EXPECT_EQ(browser_history->current_index, -1);
    EXPECT_EQ(browser_history->count(), 0);

    // The addresses are noted before the second call. Since the first objects are still alive
    // then, a newly made one would have to lie elsewhere and the comparison would see it.
    const void* made[] = {help_engine,      league_data_file_list, current_database, saved_games_list,
                          gs_txt_file_cache, gs_temp_player,        browser_history};
    create_start_objects();
    const void* again[] = {help_engine,      league_data_file_list, current_database, saved_games_list,
                           gs_txt_file_cache, gs_temp_player,        browser_history};
    for (size_t i = 0; i < std::size(made); ++i)
        EXPECT_EQ(made[i], again[i]) << "object " << i << " was made twice";

    // The pointers go back to null as well as being deleted; a dangling one would look like an
    // object already made to the next create_start_objects.
    delete help_engine;
    help_engine = nullptr;
    delete_league_data_file_list();
    delete current_database;
    current_database = nullptr;
    end_saved_games_list();
    delete gs_txt_file_cache;
    gs_txt_file_cache = nullptr;
    delete gs_temp_player;
    gs_temp_player = nullptr;
    delete browser_history;
    browser_history = nullptr;
}

// Every path through the face generator's step says why in the trace (the
// steps' boxes in trace mode only; the constructor's own box always), leaves
// no OpenGL context it made for itself when it fails, and registers the
// model's hook only for a generator that started.
TEST_F(BasicGameData, TheFaceGeneratorStepStartsOrFailsSoftlyAndSaysWhy)
{
    // The step reads and changes these globals, so their values are kept here and restored at the
    // end of the test.
    const bool trace = gs_trace_mode, facegen_off = gs_facegen_off;
    DEBUG_STREAM* const stream = gs_trace_stream;
    const int32_t endian = gs_startup_settings.endian_files_status;
    gs_trace_stream = nullptr;
    // The stored and the running value both start at 2. A generator that starts turns it into 1,
    // so a changed value can be told from one left alone.
    ASSERT_TRUE(set_app_setting_int("endian_files_status", 2));
    gs_startup_settings.endian_files_status = 2;
    // Searches the text gathered in gs_startup_log, which is emptied for each case, so a line from
    // an earlier case can't satisfy a later one.
    auto logged = [](const char* line) { return std::string(gs_startup_log.c_str()).find(line) != std::string::npos; };
    const char* const no_folder = "Error: Could not find /facegen folder! The face generator will be disabled";
    // Only the last row has all it needs, and whether it starts still depends on the machine being
    // able to make a context.
    const struct {
        const char* what;
        bool off, window, trace, server, kit;
    } cases[] = {
        {"FaceGen off", true, true, true, false, true},
        {"no window for a context", false, false, true, false, true},
        {"a window, no kit", false, true, true, false, false},
        {"a window, no kit, no trace", false, true, false, false, false},
        {"a server, which has no display", false, false, true, true, true},
        {"a window and the kit", false, true, true, false, true},
    };
    // Static, so the lambda below can use it without a capture; a lambda that captures could not
    // be turned into a plain function pointer.
    static std::vector<std::string> shown;
    // Records the system box's text and answers OK, so no case waits for a user.
    set_message_box_answer_provider([](const char* caption, const char* text) {
        shown.push_back(std::string(caption) + ": " + text);
        return int(MESSAGE_BOX_ANSWER_OK);
    });
    // The kit the build made lies in the build folder, above the test home.
    fs::path kit = fs::path(std::getenv("DUVA_HOME"));
    // Climbs from the test home until a folder holding face_kit is found. The comparison with the
    // parent ends the loop at the root, whose parent is itself.
    while (kit.has_parent_path() && kit != kit.parent_path() && !fs::is_directory(kit / "face_kit"))
        kit = kit.parent_path();
    kit = kit / "face_kit" / "facegen";
    ASSERT_TRUE(fs::is_directory(kit));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        framework_test::BOX_RECORDER game_boxes;
        shown.clear();
        gs_startup_log.set("");
        // The kit is copied fresh for each case, as init may have converted the files of the last
        // copy to another byte order.
        fs::remove_all(root / "custom" / "facegen");
        if (c.kit)
            fs::copy(kit, root / "custom" / "facegen", fs::copy_options::recursive);
        gs_trace_mode = true;  // the lines are read in every case
        gs_facegen_off = c.off;
        server_mode_no_display = c.server;
        WINDOW_SETTINGS settings{};
        settings.title = "faces";
        settings.width = 64;
        settings.height = 48;
        settings.min_width = settings.max_width = settings.min_height = settings.max_height = -1;
        settings.x = settings.y = -1;
        if (c.window) {
            ASSERT_TRUE(create_main_window(&settings));
        }
        // Tries out whether this machine can make a context at all, then releases it, so that the
        // step begins without one. The expectations below follow the answer, which lets the test
        // run with or without a working display.
        const bool context_possible = !c.off && c.window && init_opengl_blit();
        if (context_possible)
            release_opengl_blit();
        const bool starts = context_possible && c.kit;
        std::vector<std::string> expected_boxes;
        // Trace mode is off only while the step itself runs, and back on as soon as it returns.
        if (!c.trace)
            gs_trace_mode = false;
        load_face_generator();
        gs_trace_mode = true;

        EXPECT_EQ(myfacegen != nullptr, starts);
        EXPECT_FALSE(facegen_is_active()) << "no pictures are rendered before a game is open";
        {
            const SAVED_MACRO custom{"$MYCUSTDATA"}, app{"$MYAPPDATA"};
            DATABASE* earlier = current_database;
            // The hook needs more than a generator: it answers yes only with a game open, so a
            // database with a manager is set up to reach that state.
            DATABASE* game = make_current_test_database("faces");
            HUMAN_MANAGER manager;
            game->active_human_manager = &manager;
            game->is_open = 1;
            EXPECT_EQ(facegen_is_active(), starts) << "the model's hook follows the generator";
            // The manager lives on the stack, so the game must let go of it before being deleted.
            game->active_human_manager = nullptr;
            game->is_open = 0;
            delete game;
            current_database = earlier;
        }
        // True only after a successful start, where the generator goes on using the context; every
        // failing case has to end without one.
        EXPECT_EQ(opengl_context_exists(), starts) << "a context made for the faces alone is released";
        if (c.trace) {
            EXPECT_TRUE(logged(starts ? "facegen has been loaded" : "facegen has NOT been loaded"));
        }
        if (starts) {
            // The build's kit holds four hair styles and four beard styles, so these counts show
            // that the optional loads worked too.
            EXPECT_EQ(number_of_hair_styles, 4);
            EXPECT_EQ(number_of_beard_styles, 4);
        } else if (c.off) {
            // With FaceGen off the step must not even try for a context, so neither a success nor
            // a failure line may appear.
            EXPECT_FALSE(logged("fg_opengl_init")) << gs_startup_log.c_str();
            EXPECT_FALSE(logged("myfacegen will not be used"));
        } else if (context_possible) {
            // The constructor's box is shown whoever watches; the step's
            // own only in trace mode.
            expected_boxes = {no_folder};
            if (c.trace) {
                EXPECT_TRUE(logged("fg_opengl_init() succeeded"));
                EXPECT_TRUE(logged("Could not initialize OpenGL and/or myfacegen: myfacegen will not be used!"));
                expected_boxes.push_back("Error: startup - Facegen disabled: delete_myfacegen_object was TRUE");
            }
        } else {
            EXPECT_FALSE(logged("fg_opengl_init() succeeded"));
            expected_boxes = {"Error: startup - Facegen disabled: fg_opengl_init() failed"};
        }
        server_mode_no_display = false;
        if (c.server) {
            EXPECT_TRUE(logged("startup - Facegen disabled: fg_opengl_init() failed")) << "kept in the trace";
            // A server gets no box at all; its reason is looked for in the log instead.
            expected_boxes.clear();
        }
        // Compares the number, the text and the order of the boxes: the constructor's message
        // comes before the step's own.
        EXPECT_EQ(shown, expected_boxes);
        EXPECT_TRUE(framework_test::BOX_RECORDER::boxes.empty()) << "the game's box would hold a start nobody watches";
        int32_t stored = 0;
        EXPECT_TRUE(get_app_setting_int("endian_files_status", &stored));
        // 1 after a start, because init changed the value and the step saved it; a failed or
        // skipped start leaves the 2 stored above.
        EXPECT_EQ(stored, starts ? 1 : 2) << "the byte order is written only when it changed";
        // A started generator leaves a context, style lists and hooks behind. They are removed so
        // that the next case starts clean, and the hooks in particular because they would go on
        // calling for a deleted generator.
        if (starts) {
            delete myfacegen;
            myfacegen = nullptr;
            release_opengl_blit();
            clear_hair_lists();
            clear_beard_lists();
            set_face_generator_hooks(FACE_GENERATOR_HOOKS{});
            ASSERT_TRUE(set_app_setting_int("endian_files_status", 2));
            gs_startup_settings.endian_files_status = 2;
        }
        if (c.window)
            close_main_window();
    }

    // The presentation's own context outlives the step.
    WINDOW_SETTINGS settings{};
    settings.title = "faces";
    settings.width = 64;
    settings.height = 48;
    settings.min_width = settings.max_width = settings.min_height = settings.max_height = -1;
    settings.x = settings.y = -1;
    ASSERT_TRUE(create_main_window(&settings));
    gs_facegen_off = false;
    // Here the context exists before the step, as it does when the presentation draws with OpenGL.
    // The kit is removed to force a failure, and the step's clean-up must leave this context
    // alone. A machine that can't make one skips the check.
    if (init_opengl_blit()) {
        fs::remove_all(root / "custom" / "facegen");
        load_face_generator();
        EXPECT_EQ(myfacegen, nullptr);
        EXPECT_TRUE(opengl_context_exists());
        release_opengl_blit();
    }
    close_main_window();

    // Takes the recording provider away, so later tests don't have their boxes answered and stored
    // by this one.
    set_message_box_answer_provider(nullptr);
    gs_trace_mode = trace;
    gs_facegen_off = facegen_off;
    gs_trace_stream = stream;
    gs_startup_settings.endian_files_status = endian;
    gs_startup_log.set("");
}

}  // namespace
