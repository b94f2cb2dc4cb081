// The major-league quick start through the whole program: the real start-up
// runs in a child process, offscreen, over a fresh user folder; on the
// start screen "Major League Quick Start" asks for the game's name, the
// first such start builds the major leagues and writes their quick-start
// package, and the manager set up takes a club in the managers dialog
// before the game screens open on his home page. Every click and key is an
// SDL event through the program's own pump. Afterwards the package lies in
// the user's quick-start games, whole, beside the saved game.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/newgame/quick_start_package.h"
#include "model/page_ids.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/pages.h"
#include "pages/setup_dialogs/add_manager_dialog.h"
#include "platform/game_random.h"
#include "platform/sys/entry.h"
#include "platform/sys/pump.h"
#include "ui/app/app_framework.h"
#include "ui/app/program_drive_test_support.h"
#include "ui/app/program_road_test_support.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/wm/button.h"
#include "ui/wm/dialog.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"

namespace {

namespace fs = std::filesystem;
using program_road::INPUT_QUEUE;
using program_road::dialog_title;
using program_road::find_button;
using program_road::texts_of;

constexpr const char* USER_FOLDER = "documents/Duvanelle Developments/DUVA Baseball 14";
constexpr const char* GAME_NAME = "Majors Test";

// The limits of the child runs, a few times their usual time: a set-up run
// takes a few seconds, the drive some twenty; its longest step, the
// league's build, its package and its load, about ten seconds.
constexpr int SETUP_LIMIT_SECONDS = 120;
constexpr int DRIVE_LIMIT_SECONDS = 200;
constexpr int32_t STEP_LIMIT_MS = 90000;

int in_child(const std::function<int()>& body, int limit_seconds = SETUP_LIMIT_SECONDS)
{
    return program_drive::in_child(body, limit_seconds);
}

// ---- The drive -------------------------------------------------------------------------------

ADD_MANAGER_DIALOG* managers = nullptr;  // while it is open

// Every read moves the clock on a little, so a transition that waits for
// time inside one frame comes to its end.
uint32_t drive_now = 1000000;
uint32_t drive_tick() { return drive_now += 2; }
uint32_t drive_seconds() { return 1700000000u + drive_now / 1000u; }

struct DRIVE {
    int32_t frame = 0;
    int32_t step = 0;
    int32_t waited = 0;
    std::vector<std::string> failures;
    bool done = false;
};
DRIVE drive;
constexpr int32_t LAST_STEP = 5;

void fail(const std::string& text)
{
    drive.failures.push_back("step " + std::to_string(drive.step) + ": " + text);
    drive.done = true;
}

INPUT_QUEUE inputs;

// A popup's title and texts, for a failure.
std::string described(WM_SCREEN_OBJECT* popup)
{
    std::string text = "\"" + dialog_title(popup) + "\"";
    for (const std::string& each : texts_of(popup))
        text += " \"" + each + "\"";
    return text;
}

// Each step waits for what the last one asked to show, then acts.
void drive_step()
{
    if (inputs.run_next())
        return;
    if (++drive.waited > 3000) {
        fail("waited 3000 frames for what the step needs (content page " +
             std::to_string(get_area_page_id(WM_AREA_CONTENT)) + ", game " + (current_database ? "there" : "none") +
             ")");
        return;
    }
    WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup();
    switch (drive.step) {
    case 0: {  // The start screen: the quick start, once its first questions are answered.
        if (popup) {
            WM_BUTTON* answer = nullptr;
            for (const char* caption : {"No, thanks", "OK", "Close", "Continue"})
                if (!answer)
                    answer = find_button(caption, false, popup);
            if (!answer) {
                fail("the start screen shows a box without an answer the drive knows: " + described(popup));
                return;
            }
            inputs.click(answer);
            return;
        }
        WM_BUTTON* quick_start = WM_AREA_START < wm_area_count && wm_areas[WM_AREA_START]->shown
                                     ? find_button("Major League Quick Start", false, wm_areas[WM_AREA_START])
                                     : nullptr;
        // The start screen takes input once its first frames are over.
        if (!quick_start || drive.waited < 10)
            return;
        if (!quick_start->enabled) {
            fail("\"Major League Quick Start\" is disabled");
            return;
        }
        duva_srand(229);
        idle_timeout_ms = 0;
        set_clock_source({&drive_tick, &drive_seconds});
        inputs.click(quick_start);
        break;
    }
    case 1: {  // The game's name, then OK.
        auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(popup);
        if (!dialog || !dialog->input || !dialog->input->shown)
            return;
        if (std::strcmp(dialog->get_title(), "Enter a name for the game...") != 0) {
            fail(std::string("the name dialog is titled \"") + dialog->get_title() + "\"");
            return;
        }
        inputs.type_into(dialog->input, GAME_NAME);
        WM_BUTTON* ok = find_button("OK", false, dialog);
        if (!ok) {
            fail("the name dialog has no OK: " + described(dialog));
            return;
        }
        inputs.click(ok);
        break;
    }
    case 2: {  // The leagues built and loaded: the manager's club.
        if (popup && !dynamic_cast<ADD_MANAGER_DIALOG*>(popup) && dynamic_cast<WM_DIALOG*>(popup) &&
            find_button("OK", false, popup) && !find_button("Cancel", false, popup)) {
            fail("a box instead of the managers dialog: " + described(popup));
            return;
        }
        managers = dynamic_cast<ADD_MANAGER_DIALOG*>(popup);
        if (!managers || !managers->team_list || !managers->team_list->shown || drive.waited < 5)
            return;
        if (std::strcmp(managers->get_title(), "SET UP YOUR MANAGER") != 0) {
            fail(std::string("the managers dialog is titled \"") + managers->get_title() + "\"");
            return;
        }
        inputs.click(managers->team_list);
        inputs.wait_frames(1);
        break;
    }
    case 3: {
        WM_FLOATING_MENU* list = managers->team_list->popup;
        if (!list || !list->shown)
            return;
        WM_BUTTON* team = list->item_count > 1 ? list->get_item(1) : nullptr;
        if (!team || !team->shown) {
            fail("the team list shows no team");
            return;
        }
        inputs.click(team);
        break;
    }
    case 4: {  // OK: the game screens.
        if (!managers->manager || managers->manager->team_id <= 0)
            return;
        WM_BUTTON* ok = find_button("OK", false, managers);
        if (!ok) {
            fail("no \"OK\" in the managers dialog: " + described(managers));
            return;
        }
        inputs.click(ok);
        managers = nullptr;
        break;
    }
    case LAST_STEP: {  // The manager's home page, the manager on his club.
        if (!current_database || get_area_page_id(WM_AREA_CONTENT) != MANAGER_HOME_PAGE_ID ||
            (WM_AREA_START < wm_area_count && wm_areas[WM_AREA_START]->shown))
            return;
        const HUMAN_MANAGER* manager =
            current_database->human_managers.count == 1
                ? static_cast<const HUMAN_MANAGER*>(current_database->human_managers.get(0))
                : nullptr;
        const TEAM* club = manager && manager->team_id > 0 ? current_database->get_team(manager->team_id) : nullptr;
        if (!club || club->human_id != manager->id)
            fail("the game's one manager is not on his club");
        if (std::strcmp(current_database->folder_name.c_str(), "Majors Test.lg") != 0)
            fail(std::string("the game is ") + current_database->folder_name.c_str());
        drive.done = true;
        break;
    }
    default:
        drive.done = true;
        return;
    }
    ++drive.step;
    drive.waited = 0;
}

program_drive::STEP_WATCH step_watch;

bool drive_monitor()
{
    drive_now += 20;
    const bool go_on = APP_FRAMEWORK::monitor();
    ++drive.frame;
    if (drive.frame > 100000)
        fail("the drive did not finish in 100000 frames");
    if (!drive.done)
        drive_step();
    step_watch.note(drive.done ? program_drive::SHUTDOWN_STEP : drive.step);
    return go_on && !drive.done;
}

int run_program()
{
    register_application();
    register_pages();
    step_watch.start("preset quick start drive", STEP_LIMIT_MS);
    APP_HOOKS hooks{};
    hooks.init_app = &init_app;
    hooks.monitor = &drive_monitor;
    hooks.shutdown = &APP_FRAMEWORK::shutdown;
    register_app_hooks(hooks);
    std::string word = "duvanelle";
    char* args[] = {word.data(), nullptr};
    kelm_main(1, args);
    for (const std::string& failure : drive.failures)
        std::fprintf(stderr, "preset quick start drive: %s\n", failure.c_str());
    if (drive.step <= LAST_STEP)
        std::fprintf(stderr, "preset quick start drive: stopped at step %d\n", drive.step);
    return drive.failures.empty() && drive.step > LAST_STEP ? 0 : 1;
}

int first_run()
{
    register_application();
    register_pages();
    std::vector<std::string> words = {"duvanelle", "--test-frames", "5"};
    std::vector<char*> args;
    for (std::string& word : words)
        args.push_back(word.data());
    args.push_back(nullptr);
    return kelm_main(int(args.size() - 1), args.data());
}

TEST(ProgramPresetQuickStart, TheFirstQuickStartBuildsThePackageAndReachesTheGameWithAClub)
{
    const char* base = std::getenv("DUVA_HOME");
    const char* sources = std::getenv("DUVA_TESTDATA");
    ASSERT_NE(base, nullptr);
    ASSERT_NE(sources, nullptr);
    const fs::path home = fs::path(base) / "program_preset_quick_start";
    std::error_code ignored;
    fs::remove_all(home, ignored);
    fs::create_directories(home);
    setenv("DUVA_HOME", home.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(in_child(&first_run), 0) << "the first run failed";
    const fs::path user = home / USER_FOLDER;
    ASSERT_TRUE(fs::is_directory(user / "saved_games"));
    // What an installation brings that the first run does not copy.
    const fs::path data = fs::path(sources) / "../../data";
    for (const char* folder : {"text", "pictures", "ballcaps", "templates", "database", "ballparks", "storylines"}) {
        if (fs::is_directory(data / folder) && !fs::exists(user / folder))
            fs::copy(data / folder, user / folder, fs::copy_options::recursive, ignored);
    }
    fs::copy(data / "default_data" / "database_files" / "database", user / "database",
             fs::copy_options::recursive | fs::copy_options::skip_existing, ignored);
    EXPECT_EQ(in_child(&run_program, DRIVE_LIMIT_SECONDS), 0) << "the drive failed (its lines are above)";
    const fs::path package = user / QUICK_START_GAMES_FOLDER / PRESET_QUICK_START_PACKAGE;
    for (const char* file : {"world.dat", "teams.dat", "players.dat", QUICK_START_DESCRIPTION_FILE})
        EXPECT_TRUE(fs::exists(package / file)) << file;
    EXPECT_FALSE(fs::exists(package.string() + ".part")) << "the package was renamed once whole";
    EXPECT_TRUE(fs::exists(user / "saved_games" / (std::string(GAME_NAME) + ".lg") / "world.dat"));
    setenv("DUVA_HOME", base, 1);
    if (!HasFailure())
        fs::remove_all(home, ignored);
}

}  // namespace
