// The home club's lineup view driven through the whole program: the real
// start-up runs in a child process, offscreen, over a user folder holding
// a league the model saved (two clubs and a game today); the user runs the
// home club, drags names with mouse events through SDL's queue and the
// program's own pump, before the first pitch and during the game, and
// opens a player of the game from the view and comes back to it.

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/saved_games.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "pages/game/game_page.h"
#include "pages/pages.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/local_user.h"
#include "platform/sys/entry.h"
#include "platform/sys/pump.h"
#include "ui/app/app_framework.h"
#include "ui/app/program_drive_test_support.h"
#include "ui/framework/upper_area_page.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/button.h"
#include "ui/wm/wm_test_bench.h"
#include "model/staff/human_manager.h"
#include "platform/image.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* USER_FOLDER = "documents/Duvanelle Developments/DUVA Baseball 14";
constexpr int32_t CODE_PLAY_GAME = 110;

// The limits of the child runs, a few times their usual time: a set-up run
// takes a few seconds, the drive about half a minute; its longest step (the
// start-up and the load) about 8 s on a loaded machine.
constexpr int SETUP_LIMIT_SECONDS = 120;
constexpr int DRIVE_LIMIT_SECONDS = 180;
constexpr int32_t STEP_LIMIT_MS = 60000;

int in_child(const std::function<int()>& body, int limit_seconds = SETUP_LIMIT_SECONDS)
{
    return program_drive::in_child(body, limit_seconds);
}

bool point_macro(const char* macro, const fs::path& path)
{
    FOLDER folder;
    if (!folder.set_path_if_exists(path.c_str()))
        return false;
    add_path_macro(macro, &folder);
    return true;
}


// One league of two clubs with a game on the world's day.
int save_fixture_league(const fs::path& user)
{
    if (!point_macro("$SAVEDGAMES", user / "saved_games") || !point_macro("$MYCUSTDATA", user) ||
        !point_macro("$MYAPPDATA", user) || !start_saved_games_list())
        return 10;
    auto* game = new DATABASE("SubsDrive.lg");
    current_database = game;
    if (!set_up_database_folders(game) || !construct_database(game))
        return 11;
    auto* league = new LEAGUE();
    league->league_id = 1;
    league->name.set("Atlantic Baseball League");
    league->abbr.set("ABL");
    league->league_level = 1;
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    league->rules_schedule_games_per_team = 162;
    auto* sub_league = new SUB_LEAGUE();
    auto* division = new DIVISION();
    for (const char* club : {"Zephyrs", "Arrows"}) {
        auto* team = new TEAM(club, club[0] == 'Z' ? "ZEP" : "ARR", "Owls");
        game->add_team(team);
        team->league_id = 1;
        division->add_team_id(team->team_id);
    }
    sub_league->divisions.add(division);
    league->sub_leagues.add(sub_league);
    game->world->leagues.add(league);
    game->set_park(new PARK());
    const CALENDAR_DATE today = game->world->current_date;
    auto* scheduled = new SCHEDULED_GAME;
    scheduled->league_id = 1;
    scheduled->home_team = 1;
    scheduled->away_team = 2;
    scheduled->day = today.day;
    scheduled->month = today.month;
    scheduled->year = today.year;
    scheduled->time = 1305;
    game->world->add_scheduled_game(scheduled);
    game->is_open = 1;
    const bool saved = game->save_database(true);
    game->is_open = 0;
    delete game;
    current_database = nullptr;
    return saved ? 0 : 12;
}

// ---- The drive ------------------------------------------------------------------------------

constexpr int32_t LAST_STEP = 9;

uint32_t drive_now = 1000000;
uint32_t drive_tick() { return drive_now; }
uint32_t drive_seconds() { return 1700000000u + drive_now / 1000u; }

struct DRIVE {
    int32_t frame = 0;
    int32_t step = 0;
    int32_t wait = 0;
    int32_t from_x = 0, from_y = 0, to_x = 0, to_y = 0;
    int32_t first_id = 0, third_id = 0, opened_id = 0;
    std::vector<std::string> failures;
    bool done = false;
};
DRIVE drive;

void fail(const std::string& text)
{
    drive.failures.push_back("step " + std::to_string(drive.step) + ": " + text);
}

void push_mouse(int32_t x, int32_t y, int32_t kind)
{
    SDL_Event event{};
    if (kind == 0) {
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.type = kind == 1 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = kind == 1 ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

SCHEDULED_GAME* todays_game()
{
    WORLD* world = current_database ? current_database->world : nullptr;
    for (int32_t id = 1; world && id <= 4; ++id) {
        if (SCHEDULED_GAME* game = world->get_scheduled_game(id); game && game->home_team == 1)
            return game;
    }
    return nullptr;
}

void aim(const WM_BUTTON* from, const WM_BUTTON* to)
{
    drive.from_x = from->x + from->width / 2;
    drive.from_y = from->y + from->height / 2;
    drive.to_x = to ? to->x + to->width / 2 : drive.from_x;
    drive.to_y = to ? to->y + to->height / 2 : drive.from_y;
    drive.wait = 0;
}

// A press, eight moves to the target and a release, a frame apart; a
// click when the target is the source. True once it is over.
bool drag_finished()
{
    const int32_t at = drive.wait++;
    if (at == 0) {
        push_mouse(drive.from_x, drive.from_y, 0);
    } else if (at == 1) {
        push_mouse(drive.from_x, drive.from_y, 1);
    } else if (at >= 2 && at < 10) {
        const int32_t step = at - 1;
        push_mouse(drive.from_x + (drive.to_x - drive.from_x) * step / 8,
                   drive.from_y + (drive.to_y - drive.from_y) * step / 8, 0);
    } else if (at == 10) {
        push_mouse(drive.to_x, drive.to_y, 2);
    }
    return at >= 14;
}

bool settled(int32_t frames)
{
    return ++drive.wait >= frames;
}

void drive_step()
{
    GAME_PAGE* page = current_game_page();
    switch (drive.step) {
    case 0: {  // The league is on screen: the user runs the home club, whose game goes to the screen.
        if (!upper_area_page || !current_database || get_area_page_id(WM_AREA_CONTENT) == 0)
            return;
        SCHEDULED_GAME* scheduled = todays_game();
        HUMAN_MANAGER* manager = current_database->active_human_manager;
        if (!scheduled || !manager) {
            fail("the league has no game today or no manager");
            drive.done = true;
            return;
        }
        manager->team_id = 1;
        for (int32_t team_id : {1, 2})
            give_generated_roster(current_database, current_database->get_team(team_id));
        local_user.pause_after_each_play = 0;
        local_user.confirm_substitutions = 0;
        local_user.use_warmup_rule = 0;
        idle_timeout_ms = 0;
        set_clock_source({&drive_tick, &drive_seconds});
        if (upper_area_page->handle(nullptr, CODE_PLAY_GAME, scheduled->game_id) == 0)
            fail("command 110 opened nothing");
        drive.step = 1;
        return;
    }
    case 1:  // The options view: to the home club's lineup before the first pitch.
        if (!page)
            return;
        if (!page->game) {
            fail("the new game has no game");
            drive.done = true;
            return;
        }
        page->game->human_managed[1] = page->game->human_substitutions[1] = 1;
        page->hand_over(GAME_MODE_TEAM_1_LINEUP, 0, false);
        wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
        drive.wait = 0;
        drive.step = 2;
        return;
    case 2:  // The first slot's name is dragged onto the third's.
        if (!page || page->mode != GAME_MODE_TEAM_1_LINEUP || !page->lineup_buttons[0] || !page->lineup_buttons[2] ||
            !settled(5))
            return;
        drive.first_id = page->game->teams[1]->game_lineup[0].player_id;
        drive.third_id = page->game->teams[1]->game_lineup[2].player_id;
        aim(page->lineup_buttons[0], page->lineup_buttons[2]);
        drive.step = 3;
        return;
    case 3:
        if (!drag_finished())
            return;
        drive.wait = 0;
        drive.step = 4;
        return;
    case 4:  // The two slots traded places; the game starts and the view is the live one.
        if (!page || !settled(5))
            return;
        if (page->game->teams[1]->game_lineup[2].player_id != drive.first_id ||
            page->game->teams[1]->game_lineup[0].player_id != drive.third_id)
            fail("the drag did not trade the first and third slots");
        page->game->start_game();
        page->hand_over(GAME_MODE_TEAM_1_LINEUP, 0, false);
        wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
        drive.wait = 0;
        drive.step = 5;
        return;
    case 5:  // The live view: a lineup name dropped on another changes nothing now.
        if (!page || page->game->awaiting_start || !page->lineup_buttons[0] || !page->lineup_buttons[1] || !settled(5))
            return;
        drive.first_id = page->game->teams[1]->game_lineup[0].player_id;
        aim(page->lineup_buttons[0], page->lineup_buttons[1]);
        drive.step = 6;
        return;
    case 6:
        if (!drag_finished())
            return;
        drive.wait = 0;
        drive.step = 7;
        return;
    case 7:  // Unchanged; a click on the first name opens his player view.
        if (!page || !settled(5))
            return;
        if (page->game->teams[1]->game_lineup[0].player_id != drive.first_id)
            fail("a live drag between two lineup names changed the lineup");
        if (!page->lineup_buttons[0]) {
            fail("the live view lost its first name");
            drive.done = true;
            return;
        }
        drive.opened_id = drive.first_id;
        aim(page->lineup_buttons[0], nullptr);
        drive.step = 8;
        return;
    case 8:  // The player view; back to the lineup view.
        if (drive.wait < 15) {
            drag_finished();
            return;
        }
        if (!page || page->player_id != drive.opened_id || !settled(20))
            return;
        page->handle(nullptr, GAME_CODE_RETURN_TO_GAME, 0);
        wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
        drive.wait = 0;
        drive.step = LAST_STEP;
        return;
    case LAST_STEP:
        if (!page || !settled(5))
            return;
        if (page->player_id != 0 || page->mode != GAME_MODE_TEAM_1_LINEUP)
            fail("the player view did not return to the lineup view");
        drive.done = true;
        return;
    default:
        drive.done = true;
        return;
    }
}

program_drive::STEP_WATCH step_watch;

bool drive_monitor()
{
    drive_now += 20;
    const bool go_on = APP_FRAMEWORK::monitor();
    ++drive.frame;
    if (drive.frame > 200000) {
        fail("the drive did not finish in 200000 frames");
        drive.done = true;
    }
    if (!drive.done)
        drive_step();
    step_watch.note(drive.done ? program_drive::SHUTDOWN_STEP : drive.step);
    return go_on && !drive.done;
}

// The program seeds its draws from the clock; the fixture's clubs have no
// logos yet, so the first frames draw them from the logo templates. From a
// fixed seed they are the same clubs' logos in every run.
void init_app_with_fixed_draws(int count, char** args)
{
    init_app(count, args);
    duva_srand(20130101u);
}

int run_program(const char* load_request, bool drive_it)
{
    register_application();
    register_pages();
    if (drive_it) {
        step_watch.start("subs drive", STEP_LIMIT_MS);
        APP_HOOKS hooks{};
        hooks.init_app = &init_app_with_fixed_draws;
        hooks.monitor = &drive_monitor;
        hooks.shutdown = &APP_FRAMEWORK::shutdown;
        register_app_hooks(hooks);
    }
    std::vector<std::string> words = {"duvanelle"};
    if (!drive_it) {
        words.push_back("--test-frames");
        words.push_back("5");
    }
    if (load_request)
        words.push_back(load_request);
    std::vector<char*> args;
    for (std::string& word : words)
        args.push_back(word.data());
    args.push_back(nullptr);
    const int code = kelm_main(int(args.size() - 1), args.data());
    if (!drive_it)
        return code;
    for (const std::string& failure : drive.failures)
        std::fprintf(stderr, "subs drive: %s\n", failure.c_str());
    if (drive.step < LAST_STEP)
        std::fprintf(stderr, "subs drive: stopped at step %d\n", drive.step);
    return drive.failures.empty() && drive.step == LAST_STEP ? 0 : 1;
}

TEST(SubsDrive, TheLineupViewTakesMouseDragsAndOpensPlayersInTheRunningProgram)
{
    const char* base = std::getenv("DUVA_HOME");
    const char* sources = std::getenv("DUVA_TESTDATA");
    ASSERT_NE(base, nullptr);
    ASSERT_NE(sources, nullptr);
    const fs::path home = fs::path(base) / "subs_drive";
    std::error_code ignored;
    fs::remove_all(home, ignored);
    fs::create_directories(home);
    setenv("DUVA_HOME", home.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(in_child([] { return run_program(nullptr, false); }), 0) << "the first run failed";
    const fs::path user = home / USER_FOLDER;
    ASSERT_TRUE(fs::is_directory(user / "saved_games"));
    const fs::path data = fs::path(sources) / "../../data";
    for (const char* folder : {"text", "pictures", "ballcaps", "templates"}) {
        if (fs::is_directory(data / folder) && !fs::exists(user / folder))
            fs::copy(data / folder, user / folder, fs::copy_options::recursive, ignored);
    }
    ASSERT_EQ(in_child([&user] { return save_fixture_league(user); }), 0) << "the fixture league was not saved";
    EXPECT_EQ(in_child([] { return run_program("load_game=SubsDrive.lg", true); }, DRIVE_LIMIT_SECONDS), 0)
        << "the lineup drive failed (its lines are above)";
    setenv("DUVA_HOME", base, 1);
    if (!HasFailure())
        fs::remove_all(home, ignored);
}

}  // namespace
