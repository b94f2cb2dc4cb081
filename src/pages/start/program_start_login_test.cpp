// The start screen's login through the whole program, against our own
// online-league service on 127.0.0.1: the real start-up runs in a child
// process, offscreen, over a fresh user folder whose app.cfg names the
// service. The user clicks "Login", types his name and password, keeps the
// login for the next start and logs in: the screen offers "Logout", and
// the service got the password's digest, never the password. The next
// start logs in by itself with the stored digest, without a click.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "online/fake_online_service_test_support.h"
#include "online/online_league_interface.h"
#include "pages/online/skarvet_login_dialog.h"
#include "pages/pages.h"
#include "platform/sys/entry.h"
#include "platform/sys/pump.h"
#include "ui/app/app_framework.h"
#include "ui/app/program_drive_test_support.h"
#include "ui/app/program_road_test_support.h"
#include "ui/wm/check_box.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"
#include "ui/wm/wm_test_bench.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* USER_NAME = "casey";
constexpr const char* PASSWORD = "owl-feather1";

// The limits of the child runs, a few times their usual time (a run takes
// a few seconds), and of one step of a drive.
constexpr int RUN_LIMIT_SECONDS = 120;
constexpr int32_t STEP_LIMIT_MS = 60000;
// The service answers for all three runs.
constexpr int SERVICE_SECONDS = 3 * RUN_LIMIT_SECONDS;

program_road::INPUT_QUEUE inputs;

struct DRIVE {
    bool type_login = false;  // else the start must log in by itself
    int32_t frame = 0;
    int32_t step = 0;
    int32_t waited = 0;
    std::vector<std::string> failures;
    bool done = false;
};
DRIVE drive;

void fail(const std::string& text)
{
    drive.failures.push_back("step " + std::to_string(drive.step) + ": " + text);
    drive.done = true;
}

WM_BUTTON* start_screen_button(const char* caption)
{
    if (WM_AREA_START >= wm_area_count || !wm_areas[WM_AREA_START]->shown || wm_topmost_shown_popup())
        return nullptr;
    return program_road::find_button(caption, false, wm_areas[WM_AREA_START]);
}

// The start screen's first questions (usage, news, the getting-started
// dialog) answered as a new user does.
bool answer_first_boxes()
{
    WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup();
    if (!popup || dynamic_cast<SKARVET_LOGIN_DIALOG*>(popup))
        return false;
    for (const char* caption : {"No, thanks", "OK", "Close", "Continue"})
        if (WM_BUTTON* answer = program_road::find_button(caption, false, popup)) {
            inputs.click(answer);
            return true;
        }
    fail("a box without an answer the drive knows: " + program_road::dialog_title(popup));
    return true;
}

// The screen's rectangle against the golden picture.
void picture(const char* name, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    IMAGE crop(right - left + 1, bottom - top + 1);
    crop.reset_clip();
    for (int32_t y = top; y <= bottom; ++y)
        for (int32_t x = left; x <= right; ++x)
            *crop.pixel_at(x - left, y - top) = *screen_pointer->pixel_at(x, y) | 0xFF000000u;
    const ::testing::AssertionResult same = wm_test::WM_TEST_BENCH::compare_with_golden(name, crop);
    if (!same)
        fail(same.message());
}

void drive_step()
{
    if (inputs.run_next())
        return;
    if (++drive.waited > 2000) {
        fail("waited 2000 frames for what the step needs");
        return;
    }
    if (answer_first_boxes())
        return;
    switch (drive.step) {
    case 0: {  // The start screen: "Login", or the login the start made.
        if (!drive.type_login) {
            if (start_screen_button("Logout"))
                drive.done = true;
            return;
        }
        WM_BUTTON* login = start_screen_button("Login");
        if (!login || drive.waited < 10)
            return;
        inputs.click(login);
        break;
    }
    case 1: {  // The dialog: name, password, both stored-login boxes, OK.
        auto* dialog = dynamic_cast<SKARVET_LOGIN_DIALOG*>(wm_topmost_shown_popup());
        if (!dialog || !dialog->user_name_field || !dialog->password_field || !dialog->user_name_field->shown)
            return;
        inputs.type_into(dialog->user_name_field, USER_NAME);
        inputs.type_into(dialog->password_field, PASSWORD);
        for (WM_CHECK_BOX* box : {dialog->save_password_box, dialog->login_on_startup_box})
            if (box && !box->is_checked())
                inputs.click(box);
        WM_BUTTON* ok = program_road::find_button("OK", false, dialog);
        if (!ok) {
            fail("the login dialog has no OK");
            return;
        }
        inputs.click(ok);
        break;
    }
    case 2: {  // Logged in: the screen says so.
        if (!start_screen_button("Logout") || drive.waited < 10)
            return;
        picture("program_start_logged_in", 0, 0, screen_pointer->width - 1, screen_pointer->height - 1);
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

uint32_t drive_now = 1000000;
uint32_t drive_tick() { return drive_now += 2; }
uint32_t drive_seconds() { return 1700000000u + drive_now / 1000u; }

bool drive_monitor()
{
    drive_now += 20;
    const bool go_on = APP_FRAMEWORK::monitor();
    if (++drive.frame == 1) {
        idle_timeout_ms = 0;
        set_clock_source({&drive_tick, &drive_seconds});
    }
    if (drive.frame > 100000)
        fail("the drive did not finish in 100000 frames");
    if (!drive.done)
        drive_step();
    step_watch.note(drive.done ? program_drive::SHUTDOWN_STEP : drive.step);
    return go_on && !drive.done;
}

int run_program(bool type_login)
{
    register_application();
    register_pages();
    drive.type_login = type_login;
    step_watch.start("start login drive", STEP_LIMIT_MS);
    APP_HOOKS hooks{};
    hooks.init_app = &init_app;
    hooks.monitor = &drive_monitor;
    hooks.shutdown = &APP_FRAMEWORK::shutdown;
    register_app_hooks(hooks);
    std::string word = "duvanelle";
    char* args[] = {word.data(), nullptr};
    kelm_main(1, args);
    for (const std::string& failure : drive.failures)
        std::fprintf(stderr, "start login drive: %s\n", failure.c_str());
    if (!drive.done)
        std::fprintf(stderr, "start login drive: stopped at step %d\n", drive.step);
    return drive.failures.empty() && drive.done ? 0 : 1;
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

std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// app.cfg keeps each key on a line and its value, after a tab, on the next.
bool set_app_cfg_value(const fs::path& path, const std::string& key, const std::string& value)
{
    std::string text = read_file(path);
    const size_t at = text.find(key + "\n\t");
    if (at == std::string::npos)
        return false;
    const size_t from = at + key.size() + 2;
    text.replace(from, text.find('\n', from) - from, value);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return bool(out);
}

std::vector<FAKE_SERVICE_REQUEST> logins(FAKE_ONLINE_SERVICE& service)
{
    std::vector<FAKE_SERVICE_REQUEST> found;
    for (const FAKE_SERVICE_REQUEST& request : service.requests_seen())
        if (request.act == ONLINE_ACT_LOGIN)
            found.push_back(request);
    return found;
}

TEST(ProgramStartLogin, TheUserLogsInAndTheNextStartLogsInByItself)
{
    const char* base = std::getenv("DUVA_HOME");
    ASSERT_NE(base, nullptr);
    const fs::path home = fs::path(base) / "program_start_login";
    std::error_code ignored;
    fs::remove_all(home, ignored);
    fs::create_directories(home);
    setenv("DUVA_HOME", home.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The child processes reach the service that runs here.
    FAKE_ONLINE_SERVICE service(false, SERVICE_SECONDS);
    ASSERT_NE(service.port, 0);
    service.script(ONLINE_ACT_LOGIN, FAKE_ONLINE_SERVICE::declaration() + "<A><SUCCESS sessionid='42' sessionkey='S1'/></A>");

    EXPECT_EQ(program_drive::in_child(&first_run, RUN_LIMIT_SECONDS), 0) << "the first run failed";
    // The user folder lies where the platform's known folders put it.
    fs::path app_cfg;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home, ignored))
        if (entry.path().filename() == "app.cfg" && entry.path().parent_path().filename() == "config")
            app_cfg = entry.path();
    ASSERT_TRUE(set_app_cfg_value(app_cfg, "online_service_url", service.url())) << app_cfg;

    EXPECT_EQ(program_drive::in_child([] { return run_program(true); }, RUN_LIMIT_SECONDS), 0)
        << "the typed login failed (its lines are above)";
    std::vector<FAKE_SERVICE_REQUEST> seen = logins(service);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].fields["v1"], USER_NAME);
    const std::string digest = online_password_digest(PASSWORD).c_str();
    EXPECT_EQ(seen[0].fields["v2"], digest) << "the service gets the digest";
    EXPECT_EQ(read_file(app_cfg).find(PASSWORD), std::string::npos) << "app.cfg keeps no password";

    EXPECT_EQ(program_drive::in_child([] { return run_program(false); }, RUN_LIMIT_SECONDS), 0)
        << "the start did not log in by itself (its lines are above)";
    seen = logins(service);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].fields["v1"], USER_NAME);
    EXPECT_EQ(seen[1].fields["v2"], digest) << "with the stored digest";

    setenv("DUVA_HOME", base, 1);
    if (!HasFailure())
        fs::remove_all(home, ignored);
}

}  // namespace
