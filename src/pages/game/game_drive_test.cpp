// The game screen driven through the whole program: the real start-up runs
// in a child process, offscreen, over a user folder holding a league the
// model saved (two clubs of the model's generated players, named, and a
// game today), and opens it; the top bar's command 110 puts today's game on
// the game screen, nobody managing either club, "Start Game" starts it, the
// clock steps 20 ms a frame, and mouse events go through SDL's queue and
// the program's own pump.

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
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "pages/game/game_page.h"
#include "pages/pages.h"
#include "platform/folder.h"
#include "platform/local_user.h"
#include "platform/sys/entry.h"
#include "platform/sys/pump.h"
#include "ui/app/app_framework.h"
#include "ui/app/program_drive_test_support.h"
#include "ui/framework/upper_area_page.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* USER_FOLDER = "documents/Duvanelle Developments/DUVA Baseball 14";
constexpr int32_t CODE_PLAY_GAME = 110;

// The limits of the child runs, a few times their usual time: a set-up run
// takes a few seconds, the drive about a minute and a half, most of it the
// watched game (its step 6, some 75 s on a loaded machine); the other steps
// take a few seconds.
constexpr int SETUP_LIMIT_SECONDS = 120;
constexpr int DRIVE_LIMIT_SECONDS = 360;
constexpr int32_t STEP_LIMIT_MS = 240000;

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

int32_t fixture_game_id = 0;

// One league of two clubs with a game on the world's day.
int save_fixture_league(const fs::path& user)
{
    if (!point_macro("$SAVEDGAMES", user / "saved_games") || !point_macro("$MYCUSTDATA", user) ||
        !point_macro("$MYAPPDATA", user) || !start_saved_games_list())
        return 10;
    auto* game = new DATABASE("GameDrive.lg");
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
    // The load drops a player without a name as one never made.
    for (int32_t team_id : {1, 2}) {
        TEAM* team = game->get_team(team_id);
        give_generated_roster(game, team);
        for (int32_t i = 0; i < GENERATED_ROSTER_SIZE; ++i) {
            PLAYER* player = game->get_player(team->rosters[ROSTER_ALL][i]);
            player->set_first_name(game, team_id == 1 ? "Zeke" : "Art");
            player->set_last_name(game, ("Player" + std::to_string(i + 1)).c_str());
        }
    }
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

uint32_t drive_now = 1000000;
uint32_t drive_tick() { return drive_now; }
uint32_t drive_seconds() { return 1700000000u + drive_now / 1000u; }

struct DRIVE {
    int32_t frame = 0;
    int32_t step = 0;
    uint32_t written = 0;
    int32_t click_frames = 0;
    int32_t box_x = 0, box_y = 0;
    int32_t plays = 0;
    bool ended = false;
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

// A press now and its release three frames later; true once it is over.
void start_click(int32_t x, int32_t y)
{
    drive.box_x = x;
    drive.box_y = y;
    drive.click_frames = 0;
    push_mouse(x, y, 0);
    push_mouse(x, y, 1);
}
bool click_finished()
{
    if (++drive.click_frames == 3)
        push_mouse(drive.box_x, drive.box_y, 2);
    return drive.click_frames >= 6;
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

// The game's log file exists; with remove it is taken away.
bool log_written(bool remove)
{
    const FOLDER* folder = current_database ? current_database->league_text_folder : nullptr;
    const std::string name = "log_" + std::to_string(fixture_game_id) + ".txt";
    const bool exists = folder && folder->file_exists(name.c_str());
    if (exists && remove)
        folder->delete_file(name.c_str());
    return exists;
}

void drive_step()
{
    GAME_PAGE* page = current_game_page();
    switch (drive.step) {
    case 0: {  // The league is on screen: today's game goes to the game screen.
        if (!upper_area_page || !current_database || get_area_page_id(WM_AREA_CONTENT) == 0)
            return;
        SCHEDULED_GAME* scheduled = todays_game();
        if (!scheduled) {
            fail("the league has no game today");
            drive.done = true;
            return;
        }
        fixture_game_id = scheduled->game_id;
        local_user.pause_after_each_play = 0;
        local_user.pbp_delay_mode = 0;
        local_user.pbp_delay_ms = 10;
        // The stepped clock stands for the time between frames: no frame
        // waits for input.
        idle_timeout_ms = 0;
        set_clock_source({&drive_tick, &drive_seconds});
        if (upper_area_page->handle(nullptr, CODE_PLAY_GAME, scheduled->game_id) == 0)
            fail("command 110 opened nothing");
        drive.step = 1;
        return;
    }
    case 1:  // The options view of a new game; "Start Game" starts it live.
        if (!page)
            return;
        if (page->mode != GAME_MODE_OPTIONS || !page->game) {
            fail("the new game did not open on its options");
            drive.done = true;
            return;
        }
        for (int side = 0; side < 2; ++side)
            page->game->human_offence_intents[side] = page->game->human_defence_intents[side] = 0;
        // The hand-over gives the game to the page it makes.
        if (GAME* starting = page->game;
            page->handle(nullptr, GAME_CODE_START_GAME, 0) != WM_RESULT_SWITCH || starting->awaiting_start) {
            fail("\"Start Game\" did not start the game");
            drive.done = true;
            return;
        }
        wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
        drive.step = 2;
        return;
    case 2:  // Each play goes 700 ms after its last line, not before.
        if (!page || page->mode != GAME_MODE_BROADCAST)
            return;
        if (page->play_shown && drive.written == 0)
            drive.written = page->pbp_line_time;
        if (drive.written == 0)
            return;
        if (page->play_shown && drive_now - drive.written > 720)
            fail("a play stayed past 700 ms");
        if (!page->play_shown) {
            if (drive_now - drive.written <= 700)
                fail("a play went before 700 ms: " + std::to_string(drive_now - drive.written));
            drive.written = 0;
            if (++drive.plays == 3) {
                local_user.pause_after_each_play = 1;
                drive.step = 3;
            }
        }
        return;
    case 3:  // Paused: a click in the scroll strip keeps the play.
        if (!page)
            return;
        if (page->pitch_phase == 5 && !page->play_pending && !page->play_shown)
            page->handle(nullptr, GAME_CODE_CONTINUE, 0);
        if (!page->play_shown || !page->pbp_box)
            return;
        start_click(page->pbp_box->x + page->pbp_box->width - 2, page->pbp_box->y + page->pbp_box->height / 2);
        drive.step = 4;
        return;
    case 4:
        if (!click_finished())
            return;
        if (!page || !page->play_shown)
            fail("a click in the scroll strip dismissed the play");
        if (page && page->pbp_box)
            start_click(page->pbp_box->x + page->pbp_box->width - 32, page->pbp_box->y + page->pbp_box->height / 2);
        drive.step = 5;
        return;
    case 5:  // 31 pixels from the edge: the play goes.
        if (!click_finished())
            return;
        if (page && page->play_shown)
            fail("a click 31 pixels from the edge kept the play");
        local_user.pause_after_each_play = 0;
        drive.step = 6;
        return;
    case 6:  // To the last out: then the box score view, written once.
        if (!page)
            return;
        if (page->game && page->game->game_over)
            drive.ended = true;
        if (page->mode == GAME_MODE_BOX_SCORE) {
            if (!drive.ended)
                fail("the box score came before the end");
            if (!log_written(true))
                fail("no game log was written");
            drive.click_frames = 0;
            drive.step = 7;
        }
        return;
    case 7:  // Written once: frames later nothing is written again.
        if (++drive.click_frames < 30)
            return;
        if (log_written(false))
            fail("the game log was written again");
        if (!page || page->mode != GAME_MODE_BOX_SCORE)
            fail("the box score view did not stay");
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

int run_program(const char* load_request, bool drive_it)
{
    register_application();
    register_pages();
    if (drive_it) {
        step_watch.start("game drive", STEP_LIMIT_MS);
        APP_HOOKS hooks{};
        hooks.init_app = &init_app;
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
        std::fprintf(stderr, "game drive: %s\n", failure.c_str());
    if (drive.step < 7)
        std::fprintf(stderr, "game drive: stopped at step %d\n", drive.step);
    return drive.failures.empty() && drive.step == 7 ? 0 : 1;
}

TEST(GameDrive, AWatchedGamePlaysShowsItsPlaysAndEndsOnTheBoxScoreInTheRunningProgram)
{
    const char* base = std::getenv("DUVA_HOME");
    const char* sources = std::getenv("DUVA_TESTDATA");
    ASSERT_NE(base, nullptr);
    ASSERT_NE(sources, nullptr);
    const fs::path home = fs::path(base) / "game_drive";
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
    EXPECT_EQ(in_child([] { return run_program("load_game=GameDrive.lg", true); }, DRIVE_LIMIT_SECONDS), 0)
        << "the game drive failed (its lines are above)";
    setenv("DUVA_HOME", base, 1);
    if (!HasFailure())
        fs::remove_all(home, ignored);
}

}  // namespace
