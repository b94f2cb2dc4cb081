/*
 * Runs the start-up steps one by one against scratch folders and checks the globals, files, window
 * requests and closing messages they leave. The switch passes and the window settings hand their
 * results on through globals, so the tests clear or restore these around their cases and put
 * replaced hooks back. Steps that end the process or register the program's folders run inside
 * EXPECT_EXIT, in a child whose exit code or stderr text carries the verdict. Changes to memory
 * are lost with that child, while files it makes stay for the checks that follow.
 */
#include "ui/app/app_startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/narration/game_sound.h"
#include "online/online_server.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/sys/message_box.h"
#include "platform/sys/window.h"
#include "ui/app/app_framework.h"
#include "ui/wm/skin_test_support.h"

namespace fs = std::filesystem;

namespace {

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, the same as an
// empty file, so a caller that compares two files has to check first that one of them holds text.
std::string read_text(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Makes a new folder that the caller removes. An empty path means it could not be made, and
// callers assert on that before they build paths from it.
fs::path scratch_folder(const char* tag)
{
    const char* tmp = std::getenv("TMPDIR");
    // A TMPDIR that is set but empty counts as not set. With neither, the tag "app_cfg" gives
    // "/tmp/duva_app_cfg_XXXXXX", and mkdtemp replaces the six X in place, so the pattern itself
    // becomes the folder's name.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_" + tag + "_XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        return {};
    return pattern;
}

// Every switch of the command line: the run-mode options init_app reads and
// the two passes of start-up, each row from a clean state.
struct SWITCH_CASE {
    const char* name;
    std::vector<const char*> args;  // after the program's own path
    // Stands for two results at once: what read_init_options returns and whether it made a server
    // object.
    bool server;
    bool opengl;
    int32_t wait_time;  // of the server; 0: no server expected
    int32_t server_id;
    bool trace;
    // The expected request_load_game, with its ".lg"; empty when nothing was asked for or the name
    // was refused.
    const char* request;
    bool continue_game;
    int32_t test_mode;
    const char* user_path;
};

TEST(StartupSwitches, EachSwitchAsTheTablesReadIt)
{
    // Some rows show a rule only beside another. A wait of 3 is raised to 10, 45 is kept, and 30
    // applies when none is given. "use_opengl_blit" counts before "run_as_server" but not after
    // it, while the wait and the id are read after it. A league file loses its outer blanks,
    // quotes and folders, and its ending becomes ".lg": "x/My Lg.duva14lg" asks for "My Lg.lg".
    // "load_league=Abc" asks for nothing, as the value lacks the ending. In "first row only" the
    // blank is inside one argument, so "tracemode" stays part of the path.
    const SWITCH_CASE cases[] = {
        {"server first stops the pass", {"run_as_server", "use_opengl_blit"}, true, false, 30, 0, false, "", false, 0, ""},
        {"opengl before the server", {"use_opengl_blit", "run_as_server"}, true, true, 30, 0, false, "", false, 0, ""},
        {"capitals", {"RUN_AS_SERVER"}, true, false, 30, 0, false, "", false, 0, ""},
        {"only at the start", {"xrun_as_server"}, false, false, 0, 0, false, "", false, 0, ""},
        {"short wait raised", {"run_as_server", "wait_time=3"}, true, false, 10, 0, false, "", false, 0, ""},
        {"wait and id", {"run_as_server", "wait_time=45", "server_id=7"}, true, false, 45, 7, false, "", false, 0, ""},
        {"server options alone ignored", {"server_id=7", "wait_time=45"}, false, false, 0, 0, false, "", false, 0, ""},
        {"empty server id", {"run_as_server", "server_id="}, true, false, 30, 0, false, "", false, 0, ""},
        {"highest test mode", {"testmode3", "testmode7"}, false, false, 0, 0, false, "", false, 7, ""},
        {"league file", {"  \"x/My Lg.duva14lg\"  "}, false, false, 0, 0, false, "My Lg.lg", false, 0, ""},
        {"league file with backslashes", {"C:\\Leagues\\Old.duva14lg"}, false, false, 0, 0, false, "Old.lg", false, 0, ""},
        {"load without .lg", {"load_league=Abc"}, false, false, 0, 0, false, "", false, 0, ""},
        {"load clears continue", {"continue_current_game", "load_league=A.lg"}, false, false, 0, 0, false, "A.lg", false, 0, ""},
        {"continue alone", {"continue_current_league"}, false, false, 0, 0, false, "", true, 0, ""},
        {"load_game", {"load_game=\"B c.lg\""}, false, false, 0, 0, false, "B c.lg", false, 0, ""},
        {"an ending in capitals", {"load_game=Fixture.LG"}, false, false, 0, 0, false, "Fixture.lg", false, 0, ""},
        {"an ending in mixed case", {"LOAD_LEAGUE=Old Timers.Lg"}, false, false, 0, 0, false, "Old Timers.lg", false, 0, ""},
        {"first row only", {"path_user_data=/p tracemode"}, false, false, 0, 0, false, "", false, 0, "/p tracemode"},
        {"trace in any case", {"TraceMode"}, false, false, 0, 0, true, "", false, 0, ""},
        {"trace only at the start", {"xtracemode"}, false, false, 0, 0, false, "", false, 0, ""},
        // A value that would name a folder outside the saved games is refused.
        {"load climbing out", {"load_league=../x.lg"}, false, false, 0, 0, false, "", false, 0, ""},
        {"load with a folder", {"load_game=a/b.lg"}, false, false, 0, 0, false, "", false, 0, ""},
        {"load with a backslash", {"load_game=a\\b.lg"}, false, false, 0, 0, false, "", false, 0, ""},
        {"load with a control character", {"load_league=a\x01z.lg"}, false, false, 0, 0, false, "", false, 0, ""},
        {"league file of dots", {"x/...duva14lg"}, false, false, 0, 0, false, "", false, 0, ""},
        {"league file without a name", {"x/.duva14lg"}, false, false, 0, 0, false, "", false, 0, ""},
    };
    for (const SWITCH_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        reset_startup_switches();
        gs_startup_log.set("");
        // The entries are string literals behind a const_cast, so the functions under test must
        // not write into their arguments. Index 0 is the program's own path, as in main.
        std::vector<char*> args{const_cast<char*>("prog")};
        for (const char* a : c.args)
            args.push_back(const_cast<char*>(a));
        // Both outputs start at "not found", so a switch that is not recognised leaves the value
        // the row expects.
        bool opengl = false;
        ONLINE_SERVER* server = nullptr;
        EXPECT_EQ(read_init_options(int(args.size()), args.data(), &opengl, &server), c.server);
        EXPECT_EQ(server != nullptr, c.server);
        EXPECT_EQ(opengl, c.opengl);
        if (server) {
            EXPECT_EQ(server->wait_time, c.wait_time);
            EXPECT_EQ(server->server_id, c.server_id);
        }
        // The server made by read_init_options belongs to the caller; deleting null in the other
        // rows does nothing.
        delete server;
        // The order matters: this pass builds gs_command_line, the text that
        // read_command_line_switches then searches.
        read_startup_switches(int(args.size()), args.data());
        read_command_line_switches();
        EXPECT_EQ(gs_trace_mode, c.trace);
        EXPECT_STREQ(request_load_game.c_str(), c.request);
        EXPECT_EQ(continue_current_game, c.continue_game);
        EXPECT_EQ(gs_test_mode, c.test_mode);
        EXPECT_STREQ(gs_path_user_data.c_str(), c.user_path);
    }
    // The switches are globals of the whole test program, so the last row must not leak into the
    // tests that follow.
    reset_startup_switches();
    gs_startup_log.set("");
}

// The start-up log says what each switch did in the program's own words.
TEST(StartupSwitches, LogLinesAreWrittenAsTheyStand)
{
    reset_startup_switches();
    // The whole log is compared below, so it has to start empty.
    gs_startup_log.set("");
    char* args[] = {const_cast<char*>("prog"), const_cast<char*>("tracemode"),
                    const_cast<char*>("build_skin=\"night\""), const_cast<char*>("nosound"),
                    const_cast<char*>("testmode2"), const_cast<char*>("load_league=../up.lg")};
    read_startup_switches(6, args);
    read_command_line_switches();
    // The order of the lines shows the two passes. "nosound" and "testmode2" stand before
    // "load_league" among the arguments, yet their lines come after its refusal, because the
    // second pass handles them. The refused name is logged without its ".lg".
    EXPECT_EQ(std::string(gs_startup_log.c_str()),
              "Checking command line parameters:\n"
              "gs_trace_mode set to TRUE\n"
              "skin_to_rebuild set to night\n"
              "load_league refused: \"../up\" is no plain folder name\n"
              "Sound disabled\n"
              "Test mode 2 enabled\n");
    EXPECT_TRUE(sound_disabled);
    EXPECT_STREQ(gs_skin_to_rebuild.c_str(), "night");
    // The joined text keeps the quotes around night, although the skin name taken from the same
    // argument has lost them.
    EXPECT_STREQ(gs_command_line.c_str(), "prog tracemode build_skin=\"night\" nosound testmode2 load_league=../up.lg");
    reset_startup_switches();
    gs_startup_log.set("");
}

// A new app.cfg holds the 57 default keys as the golden has them, for its
// owner alone; an existing one is never written over.
TEST(StartupSettings, NewAppSettingsEqualTheGoldenAndAreNeverRewritten)
{
    const fs::path root = scratch_folder("app_cfg");
    ASSERT_FALSE(root.empty());
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
    ASSERT_TRUE(create_default_app_settings(&folder));
    // DUVA_TESTDATA must be set for this test, since a path cannot be made from a null pointer.
    const std::string golden = read_text(fs::path(std::getenv("DUVA_TESTDATA")) / "app/testdata/app.cfg");
    // Without this check, a golden that could not be read would equal an app.cfg that was written
    // empty.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(read_text(root / "app.cfg"), golden);
    struct stat info {};
    ASSERT_EQ(stat((root / "app.cfg").c_str(), &info), 0);
    // st_mode also holds the file type, so the mask keeps the permission bits alone. 0600 lets the
    // owner read and write and gives group and others nothing.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    {
        // The stream closes at the end of this block, so the text is on disk before the next call.
        // One key with a value of its own makes a rewrite visible in the comparison below.
        std::ofstream edited(root / "app.cfg", std::ios::binary);
        edited << "WINDOW_SIZE\n\t5\n";
    }
    EXPECT_FALSE(create_default_app_settings(&folder));
    EXPECT_EQ(read_text(root / "app.cfg"), "WINDOW_SIZE\n\t5\n");
    fs::remove_all(root);
}

// Gathers one line for each box, so comparing the whole text also checks how many were shown.
std::string boxes_shown;

int record_box(const char* caption, const char* text)
{
    boxes_shown += std::string(caption) + ": " + text + "\n";
    return MESSAGE_BOX_ANSWER_OK;
}

// A start that did not reach its end shows the box once and puts the three
// graphics settings back; every start then marks itself as running.
TEST(StartupSettings, CrashGuardResetsTheGraphicsSettingsOnce)
{
    const fs::path root = scratch_folder("crash_guard");
    ASSERT_FALSE(root.empty());
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
    // The provider is global and stays in use until the test sets it back to null at its end.
    set_message_box_answer_provider(&record_box);
    // The file is written anew in each round because the guard leaves the flag at 1; without that,
    // the round for 0 would see the mark of the round before.
    for (int crashed : {1, 0}) {
        SCOPED_TRACE(crashed);
        {
            std::ofstream file(root / "app.cfg", std::ios::binary);
            file << "CURRENT_SKIN\n\tnight\nFULL_SCREEN\n\t1\nWINDOW_SIZE\n\t5\ncrashed_on_startup\n\t" << crashed << "\n";
        }
        boxes_shown.clear();
        check_crashed_on_startup(&folder);
        const std::string boxes = boxes_shown;
        // Opened only after the guard has run, so that it reads the values the guard stored.
        CONFIG_FILE settings(&folder, "app.cfg", false);
        // None of the expected values is -1, so a key that yields no value fails its comparison.
        int32_t window_size = -1, full_screen = -1, flag = -1;
        char skin[CONFIG_VALUE_SIZE] = {};
        settings.get_int("WINDOW_SIZE", &window_size);
        settings.get_int("FULL_SCREEN", &full_screen);
        settings.get_int("crashed_on_startup", &flag);
        settings.get_value("CURRENT_SKIN", skin);
        // Holds in both rounds: the flag marks the start now running, whatever the last one left.
        EXPECT_EQ(flag, 1);
        if (crashed) {
            EXPECT_EQ(boxes,
                      "Error: DUVA found that the crashed_on_startup flag is set. Obviously the game crashed when you "
                      "started it last time. DUVA will reset the graphics settings to default values. You can set "
                      "them back later in the Game Preferences dialog.\n");
            EXPECT_EQ(window_size, 0);
            EXPECT_EQ(full_screen, 0);
            EXPECT_STREQ(skin, "duva default");
        } else {
            EXPECT_EQ(boxes, "");
            EXPECT_EQ(window_size, 5);
            EXPECT_EQ(full_screen, 1);
            EXPECT_STREQ(skin, "night");
        }
    }
    set_message_box_answer_provider(nullptr);
    fs::remove_all(root);
}

TEST(StartupWindow, WindowSizeChoices)
{
    // For choice 98 each side is raised on its own to at least 1024 by 768: 900 x 800 gives 1024 x
    // 800, and 1200 x 679 gives 1200 x 768. There is no upper limit up to 9999. The fixed sizes
    // are not raised, as choice 3 keeps its height of 720. Choices 15 and 97 give the same size as
    // choice 0.
    const struct {
        int32_t choice, udf_width, udf_height;
        int16_t width, height;
    } cases[] = {
        {0, 1024, 768, 1024, 768},    {1, 1024, 768, 1280, 1024},   {3, 1024, 768, 1024, 720},
        {14, 1024, 768, 1600, 900},   {15, 1024, 768, 1024, 768},   {97, 1024, 768, 1024, 768},
        {98, 900, 800, 1024, 800},    {98, 1200, 679, 1200, 768},   {98, 9999, 9999, 9999, 9999},
        {99, 1024, 768, -1, -1},
    };
    for (const auto& c : cases) {
        int16_t width = 0, height = 0;
        window_size_of(c.choice, c.udf_width, c.udf_height, &width, &height);
        EXPECT_EQ(width, c.width) << c.choice << " " << c.udf_width;
        EXPECT_EQ(height, c.height) << c.choice << " " << c.udf_height;
    }
}

struct WINDOW_REQUEST {
    int16_t width, height;
    uint8_t full_screen;
    std::string title;
};
std::vector<WINDOW_REQUEST> window_requests;
// The height fake_open_window reports for a window that is not full screen, whatever height was
// asked for.
int16_t fake_screen_height = 768;
bool fake_full_screen_fails = false;

// Notes the request before it can fail, so a refused full screen is counted too. A window reports
// fake_screen_height instead of the height asked for, which lets a test reach the limit of 660; a
// full screen reports 1080 and so stays above it. On failure the two outputs are left alone.
bool fake_open_window(const WINDOW_SETTINGS* settings, int16_t* width, int16_t* height)
{
    window_requests.push_back({settings->width, settings->height, settings->full_screen, settings->title});
    if (settings->full_screen && fake_full_screen_fails)
        return false;
    *width = settings->width;
    *height = settings->full_screen ? 1080 : fake_screen_height;
    return true;
}

// app.cfg's window settings as open_graphics takes them: out-of-range
// values fall back, and a screen under 660 pixels high is replaced by a
// full screen.
TEST(StartupWindow, OpenGraphicsTakesTheSettingsAndFallsBackToFullScreen)
{
    const fs::path root = make_scratch_user_folders("open_graphics");
    ASSERT_FALSE(root.empty());
    const OPEN_WINDOW_FUNCTION saved = open_window_function;
    open_window_function = &fake_open_window;
    // With choice 9 the first request is 1440 x 900; the reported height of 600 is under 660, so a
    // second request follows for a full screen, with -1 for both sides. If that one fails, the
    // result is false although the first window did open. A choice of 150 is out of range and
    // gives 1024 x 768. FULL_SCREEN set to 1 goes straight to the full screen, and the window size
    // is not used.
    const struct {
        const char* settings;
        int16_t screen_height;
        bool full_screen_fails;
        std::vector<std::vector<int>> requests;  // width, height, full screen
        bool result;
    } cases[] = {
        {"WINDOW_SIZE\n\t98\nWINDOW_SIZE_UDF_WIDTH\n\t900\nWINDOW_SIZE_UDF_HEIGHT\n\t800\n", 800, false,
         {{1024, 800, 0}}, true},
        {"WINDOW_SIZE\n\t150\n", 768, false, {{1024, 768, 0}}, true},
        {"WINDOW_SIZE\n\t9\n", 600, false, {{1440, 900, 0}, {-1, -1, 1}}, true},
        {"WINDOW_SIZE\n\t0\n", 600, true, {{1024, 768, 0}, {-1, -1, 1}}, false},
        {"FULL_SCREEN\n\t1\nWINDOW_SIZE\n\t2\n", 768, false, {{-1, -1, 1}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        {
            std::ofstream file(root / "prefs" / "app.cfg", std::ios::binary);
            file << c.settings;
        }
        window_requests.clear();
        fake_screen_height = c.screen_height;
        fake_full_screen_fails = c.full_screen_fails;
        // Copies app.cfg into the globals open_graphics works from, so it has to run after the
        // file is written and before the window is opened.
        read_window_settings();
        EXPECT_EQ(open_graphics(), c.result);
        // An assertion that stops the test, because the loop below indexes both lists by the
        // expected count.
        ASSERT_EQ(window_requests.size(), c.requests.size());
        for (size_t i = 0; i < c.requests.size(); ++i) {
            EXPECT_EQ(window_requests[i].width, c.requests[i][0]);
            EXPECT_EQ(window_requests[i].height, c.requests[i][1]);
            EXPECT_EQ(window_requests[i].full_screen, c.requests[i][2]);
            EXPECT_EQ(window_requests[i].title, "Duvanelle Baseball 14");
        }
    }
    open_window_function = saved;
    // The last case leaves full screen on and the window size at 2, so both go back to 0 for later
    // tests.
    gs_full_screen = 0;
    gs_window_size = 0;
    fs::remove_all(root);
}

// A program folder of our own for the folder steps: default_data with its
// hints, and data with skins and fonts.
fs::path make_program_folder(const fs::path& root)
{
    const fs::path app = root / "app";
    fs::create_directories(app / "default_data" / "misc");
    fs::create_directories(app / "data" / "skins");
    fs::create_directories(app / "data" / "fonts");
    // The temporary stream closes at the end of the statement, so the hint is on disk before any
    // child starts.
    std::ofstream(app / "default_data" / "misc" / "hints.txt") << "A hint.\n";
    fs::create_directories(root / "home");
    return app;
}

// Runs the folder steps as start-up does, against the scratch program
// folder and home; the child's state never reaches the other tests.
void run_folder_steps(const fs::path& root)
{
    // Points the home at the scratch folder before any step looks for it, which keeps the steps
    // away from the real user's files.
    setenv("DUVA_HOME", (root / "home").c_str(), 1);
    FOLDER app;
    if (!app.set_path_if_exists((root / "app").c_str()))
        std::_Exit(90);
    // Registered by hand, because the folder steps are run here without the part of start-up that
    // comes before them.
    add_path_macro("$APP", &app);
    reset_startup_switches();
    gs_startup_log.set("");
    register_startup_folders();
}

// Gives an empty string for a macro that does not resolve, which fails the comparisons and folder
// checks made with it.
std::string macro_path(const char* macro)
{
    FOLDER folder;
    return folder.set_to_macro(macro, false, nullptr, true) ? folder.path : "";
}

// A fresh home without names.txt asks for the first-run install, which
// copies the hints; custom_folders.ini beside the program makes the
// program's data folder the custom data.
TEST(StartupFolders, FirstRunAndCustomSetup)
{
    const fs::path root = scratch_folder("startup_folders");
    ASSERT_FALSE(root.empty());
    const fs::path app = make_program_folder(root);
    // The child reports through its exit code, as a failed expectation inside it would not reach
    // the parent. The rfind from position 0 that must return 0 is a "starts with" test: the custom
    // data folder has to lie below the scratch home.
    EXPECT_EXIT(
        {
            run_folder_steps(root);
            const fs::path custom = macro_path("$MYCUSTDATA");
            const bool ok = gs_request_install_basic_user_data &&
                            read_text(custom / "misc" / "hints.txt") == "A hint.\n" &&
                            custom.string().rfind((root / "home").string(), 0) == 0 &&
                            fs::is_directory(fs::path(macro_path("$SAVEDGAMES"))) &&
                            fs::exists(fs::path(macro_path("$MYPREFDATA")) / "engine.cfg") &&
                            macro_path("$MYAPPDATA") == (app / "data").string();
            std::_Exit(ok ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    // The file holds just a line break, so it names no folder. The home filled by the first child
    // is still there for this second start.
    std::ofstream(app / "custom_folders.ini") << "\n";
    EXPECT_EXIT(
        {
            run_folder_steps(root);
            std::_Exit(macro_path("$MYCUSTDATA") == (app / "data").string() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    fs::remove_all(root);
}

// What start-up cannot do without ends it with its message, shown as it is.
TEST(StartupFoldersDeathTest, MissingInstalledFoldersEndTheStart)
{
    const fs::path root = scratch_folder("startup_fatal");
    ASSERT_FALSE(root.empty());
    const fs::path app = make_program_folder(root);
    // The folders are taken away step by step. With fonts gone the fonts message appears; with
    // skins gone as well the skins message comes instead, so skins are looked for first.
    fs::remove_all(app / "data" / "fonts");
    EXPECT_EXIT(run_folder_steps(root), testing::ExitedWithCode(EXIT_FAILURE),
                "Unable to open the fonts folder in .*/app/data! Please reinstall Duvanelle Baseball.");
    fs::remove_all(app / "data" / "skins");
    EXPECT_EXIT(run_folder_steps(root), testing::ExitedWithCode(EXIT_FAILURE),
                "Unable to open the skins folder in .*/app/data! Please reinstall Duvanelle Baseball.");
    fs::remove_all(app / "default_data");
    // Both folders are put back so that default_data alone is missing and its message cannot be
    // mistaken for the result of another gap.
    fs::create_directories(app / "data" / "skins");
    fs::create_directories(app / "data" / "fonts");
    EXPECT_EXIT(run_folder_steps(root), testing::ExitedWithCode(EXIT_FAILURE),
                "Could not open folder /default_data. Please reinstall Duvanelle Baseball.");
    // Does not use run_folder_steps, whose reset of the switches would clear the override set
    // here.
    EXPECT_EXIT(
        {
            gs_path_app_data.set("/no/such/folder");
            setenv("DUVA_HOME", (root / "home").c_str(), 1);
            register_startup_folders();
        },
        testing::ExitedWithCode(EXIT_FAILURE),
        "APP_FRAMEWORK::startup - unable to open the path_app_data folder /no/such/folder");
    // No background picture in the user's folder, the program's data or
    // above the program.
    EXPECT_EXIT(
        {
            FOLDER empty;
            if (!empty.set_path_if_exists((root / "home").c_str()))
                std::_Exit(90);
            for (const char* macro : {"$APP", "$MYCUSTDATA", "$MYAPPDATA"})
                add_path_macro(macro, &empty);
            load_background_picture();
        },
        testing::ExitedWithCode(EXIT_FAILURE),
        "APP_FRAMEWORK::startup - Failed to load background image. Please reinstall DUVA.");
    fs::remove_all(root);
}

// A message or log holding format directives is shown letter for letter.
TEST(StartupFoldersDeathTest, FatalTextIsNeverAFormat)
{
    // Were the text used as a format, the directives would be replaced or read arguments that do
    // not exist, and the output could not match letter for letter. The line break between the two
    // parts is added by fatal_startup_error.
    EXPECT_EXIT(fatal_startup_error("log %n%n%n line", "the folder /x/%s%n/%d is missing"),
                testing::ExitedWithCode(EXIT_FAILURE), "log %n%n%n line\nthe folder /x/%s%n/%d is missing");
}

// A second copy tells the user in the box that a display shows (here the
// answer provider stands for it), unless it was started as a server.
TEST(StartupFoldersDeathTest, ASecondCopySaysSoInTheBoxAndEndsWithOne)
{
    // Writes to stderr because that is the output EXPECT_EXIT compares. It captures nothing, so it
    // can be passed as a plain function pointer.
    static const auto show = [](const char* caption, const char* text) {
        std::fprintf(stderr, "box seen: %s: %s\n", caption, text);
        return int(MESSAGE_BOX_ANSWER_OK);
    };
    char program[] = "prog";
    // In capitals, so the test also covers that the server switch is recognised in any case.
    char server[] = "RUN_AS_SERVER";
    char* plain_args[] = {program};
    char* server_args[] = {program, server};
    EXPECT_EXIT(
        {
            set_message_box_answer_provider(show);
            refuse_second_copy(1, plain_args);
        },
        testing::ExitedWithCode(1), "box seen: Error: Duvanelle Baseball is already running\\.\\.\\.\n");
    // The pattern is anchored at both ends, so stderr must hold the one message line and nothing
    // else; the text "a box" from the provider would break the match.
    EXPECT_EXIT(
        {
            set_message_box_answer_provider([](const char*, const char*) {
                std::fprintf(stderr, "a box\n");
                return int(MESSAGE_BOX_ANSWER_OK);
            });
            refuse_second_copy(2, server_args);
        },
        testing::ExitedWithCode(1), "^Duvanelle Baseball is already running\\.\\.\\.\n$");
}

// Where a box can be seen before any window of ours is open.
TEST(StartupFolders, ABoxNeedsADisplayAndNoHeadlessDriver)
{
    // An empty string counts as not set in all three columns. With no driver named, either display
    // variable is enough; "offscreen" and "dummy" give false even where a display is there.
    const struct {
        const char *driver, *x, *wayland;
        bool display;
    } cases[] = {
        {nullptr, ":0", nullptr, true},       {"", nullptr, "wayland-0", true}, {"x11", ":1", nullptr, true},
        {"offscreen", ":0", nullptr, false},  {"dummy", nullptr, "wayland-0", false},
        {nullptr, nullptr, nullptr, false},   {nullptr, "", "", false},
    };
    // Null entries are printed as "-", since a null character pointer must not be sent to a
    // stream.
    for (const auto& c : cases)
        EXPECT_EQ(session_has_display(c.driver, c.x, c.wayland), c.display)
            << (c.driver ? c.driver : "-") << " " << (c.x ? c.x : "-") << " " << (c.wayland ? c.wayland : "-");
}

}  // namespace
