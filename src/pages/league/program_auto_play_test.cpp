// Auto-play driven through the whole program: a small league made as a new
// game makes one (two sub-leagues of two divisions of three clubs, played
// into its regular season) is opened by the real start-up in a child
// process, offscreen; the schedule page steps three days ahead and
// auto-plays to that day through the "Simulating..." page, every click an
// SDL event through the program's own pump and the clock stepped 20 ms a
// frame. Then the standings must match a recount of the games, and a run to
// the next week stopped with ESC must end with its day finished and nothing
// more.

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/league/league_page_texts.h"
#include "pages/league/league_schedule_page.h"
#include "pages/league/league_standings_page.h"
#include "pages/league/sim_page.h"
#include "pages/pages.h"
#include "platform/calendar_date.h"
#include "platform/game_random.h"
#include "platform/local_user.h"
#include "platform/sys/entry.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"
#include "ui/app/app_framework.h"
#include "ui/app/program_drive_test_support.h"
#include "ui/framework/page_base.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_test_bench.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* GAME_NAME = "Auto Play";
constexpr int32_t DAYS_AHEAD = 3;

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

// The new-game tool of the same build, on the same home: the league as a
// user makes it, played from New Year's Day into its regular season.
int make_league()
{
    const fs::path tool = fs::canonical("/proc/self/exe").parent_path().parent_path().parent_path() / "tools" /
                          "duva_new_game" / "duva_new_game";
    const pid_t child = fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        execl(tool.c_str(), tool.c_str(), "--name", GAME_NAME, "--shape", "2,2,3", "--no-inaugural-draft", "--seed",
              "23", "--days", "100", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// ---- What the user sees -----------------------------------------------------------------

WM_SCREEN_OBJECT* find_object(WM_SCREEN_OBJECT* root, const std::function<bool(WM_SCREEN_OBJECT*)>& wanted)
{
    if (!root)
        return nullptr;
    if (wanted(root))
        return root;
    for (int32_t i = 0; i < root->children.count(); ++i)
        if (WM_SCREEN_OBJECT* found = find_object(root->children.at(i), wanted))
            return found;
    return nullptr;
}

WM_BUTTON* find_coded_button(WM_SCREEN_OBJECT* root, int32_t code)
{
    return static_cast<WM_BUTTON*>(find_object(root, [code](WM_SCREEN_OBJECT* object) {
        auto* button = dynamic_cast<WM_BUTTON*>(object);
        return button && button->shown && button->user_data == widget_code(code);
    }));
}

WM_BUTTON* menu_item(WM_MENU* menu, const char* text_start)
{
    for (int32_t i = 0; menu && menu->popup && i < menu->popup->item_count; ++i)
        if (WM_BUTTON* item = menu->popup->get_item(i);
            item && std::strncmp(item->get_text(), text_start, std::strlen(text_start)) == 0)
            return item;
    return nullptr;
}

// Opened from outside a click, the page takes the area as a handler's 10
// would have it.
template <typename PAGE, typename... ARGS>
bool show_page(ARGS... args)
{
    if (!open_page<PAGE>(args...))
        return false;
    wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
    return true;
}

template <typename PAGE>
PAGE* content_page()
{
    return dynamic_cast<PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
}

WORLD* world() { return current_database ? current_database->world : nullptr; }

LEAGUE* league()
{
    WORLD* w = world();
    return w && w->leagues.count > 0 ? static_cast<LEAGUE*>(w->leagues.get(0)) : nullptr;
}

CALENDAR_DATE days_after(CALENDAR_DATE date, int32_t days)
{
    date.add_days(days);
    return date;
}

std::string date_text(const CALENDAR_DATE& date)
{
    return std::to_string(date.year) + "-" + std::to_string(date.month) + "-" + std::to_string(date.day);
}

// ---- Input as SDL events ------------------------------------------------------------------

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

void push_key(SDL_Keycode sym)
{
    for (bool down : {true, false}) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = sym;
        SDL_PushEvent(&event);
    }
}

// One input a frame, so every press and release has a frame of its own.
std::vector<std::function<void()>> inputs;

void queue_click(const WM_SCREEN_OBJECT* object)
{
    const int32_t x = object->x + object->width / 2;
    const int32_t y = object->y + object->height / 2;
    inputs.push_back([x, y] { push_mouse(x, y, 0); });
    inputs.push_back([x, y] { push_mouse(x, y, 1); });
    inputs.push_back([] {});
    inputs.push_back([x, y] { push_mouse(x, y, 2); });
    inputs.push_back([] {});
}

// ---- Checks --------------------------------------------------------------------------------

struct DRIVE {
    int32_t frame = 0;
    int32_t step = 0;
    int32_t waited = 0;
    std::vector<std::string> failures;
    bool done = false;
    CALENDAR_DATE start;
    CALENDAR_DATE target;
    bool simulating = false;
    bool day_one_pictured = false;
    bool day_before_asked = false;
    int32_t days_back = 1;
    bool escaped = false;
    CALENDAR_DATE escape_day;
};
DRIVE drive;

void fail(const std::string& text) { drive.failures.push_back("step " + std::to_string(drive.step) + ": " + text); }

// The content area on screen (its top rows only, when given) against its
// golden picture.
void picture(const char* name, int32_t rows = 0)
{
    WM_SCREEN_AREA* area = wm_area_count > WM_AREA_CONTENT ? wm_areas[WM_AREA_CONTENT] : nullptr;
    if (!screen_pointer || !area) {
        fail(std::string("no screen for ") + name);
        return;
    }
    const int32_t left = area->x, top = area->y;
    const int32_t right = std::min<int32_t>(left + area->width, screen_pointer->width) - 2;
    int32_t bottom = std::min<int32_t>(top + area->height, screen_pointer->height) - 2;
    if (rows > 0)
        bottom = std::min(bottom, top + rows - 1);
    IMAGE crop(right - left + 1, bottom - top + 1);
    crop.reset_clip();
    for (int32_t y = top; y <= bottom; ++y)
        for (int32_t x = left; x <= right; ++x)
            *crop.pixel_at(x - left, y - top) = *screen_pointer->pixel_at(x, y) | 0xFF000000u;
    const ::testing::AssertionResult same = wm_test::WM_TEST_BENCH::compare_with_golden(name, crop);
    if (!same)
        fail(same.message());
}

// Every game before the day is played (or none is left open), no game from
// the day on is, and no player has two lines of one game.
void check_played_up_to(const CALENDAR_DATE& first_open_day)
{
    WORLD* w = world();
    int32_t played = 0;
    for (int32_t i = 0; i < w->scheduled_games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(w->scheduled_games.get(i));
        if (!game || game->deleted || game->year == 0)
            continue;
        const CALENDAR_DATE day = game->get_date();
        const bool before = first_open_day.is_later_than(day);
        if (before && !game->played)
            fail("game " + std::to_string(game->game_id) + " of " + date_text(day) + " was left unplayed");
        if (!before && game->played)
            fail("game " + std::to_string(game->game_id) + " of " + date_text(day) + " was played too early");
        played += !before ? 0 : 1;
    }
    if (played == 0)
        fail("no game was played at all");
    for (int32_t i = 0; i < current_database->players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(current_database->players.get(i));
        if (!player || player->deleted)
            continue;
        std::set<int32_t> games;
        for (int32_t k = 0; k < player->batting_game_logs.count; ++k) {
            const auto* line = static_cast<const BASIC_BATTING_STATS*>(player->batting_game_logs.get(k));
            if (line && line->game_id > 0 && !games.insert(line->game_id).second)
                fail("player " + std::to_string(player->id) + " has two lines of game " +
                     std::to_string(line->game_id));
        }
    }
}

// The standings a recount of the played regular-season games gives.
struct RECOUNT {
    int32_t w = 0, l = 0;
    int32_t streak = 0;  // + wins, - losses in a row, the latest last
};

std::map<int32_t, RECOUNT> recount_standings(const LEAGUE& lg)
{
    std::map<int32_t, RECOUNT> teams;
    WORLD* w = world();
    for (int32_t i = 0; i < w->scheduled_games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(w->scheduled_games.get(i));
        if (!game || game->deleted || !game->played || game->league_id != lg.league_id ||
            game->game_type != GAME_TYPE_REGULAR_SEASON)
            continue;
        const bool home_won = game->runs[1] > game->runs[0];
        for (int32_t side = 0; side < 2; ++side) {
            RECOUNT& team = teams[side == 0 ? game->away_team : game->home_team];
            const bool won = (side == 1) == home_won;
            (won ? team.w : team.l) += 1;
            if (won)
                team.streak = team.streak > 0 ? team.streak + 1 : 1;
            else
                team.streak = team.streak < 0 ? team.streak - 1 : -1;
        }
    }
    return teams;
}

std::string cell_text(WM_GRID* grid, int32_t column, int32_t row)
{
    auto* text = dynamic_cast<WM_SCRIPT*>(grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row}));
    return text ? text->get_text() : "?";
}

// The by-sub-league view: each club's W, L, PCT, GB and streak cells read
// what the recount gives (games behind within the club's division).
void check_standings_view(LEAGUE_STANDINGS_PAGE* page)
{
    const LEAGUE* lg = league();
    const std::map<int32_t, RECOUNT> recount = recount_standings(*lg);
    std::map<int32_t, double> division_best;  // by division: the best wins minus losses
    for (const auto& [team_id, record] : recount) {
        const TEAM* team = current_database->get_team(team_id);
        const int32_t key = team->sub_league_id * 100 + lg->get_division_of_team(team->sub_league_id, team_id);
        const double margin = record.w - record.l;
        if (!division_best.count(key) || division_best[key] < margin)
            division_best[key] = margin;
    }
    int32_t rows = 0;
    std::vector<WM_GRID*> grids;
    find_object(page->get_frame(), [&grids](WM_SCREEN_OBJECT* object) {
        if (auto* grid = dynamic_cast<WM_GRID*>(object))
            grids.push_back(grid);
        return false;
    });
    for (WM_GRID* grid : grids) {
        for (int32_t row = 0; grid && row < grid->row_count; ++row) {
            auto* name = dynamic_cast<WM_BUTTON*>(grid->get_cell_object(GRID_COLUMN{2}, GRID_ROW{row}));
            if (!name)
                continue;
            const int32_t team_id = name->callback_code;
            const TEAM* team = current_database->get_team(team_id);
            if (!team || !recount.count(team_id)) {
                fail(std::string("a row names no club that played: ") + name->get_text());
                continue;
            }
            const RECOUNT& r = recount.at(team_id);
            const double best = division_best[team->sub_league_id * 100 + lg->get_division_of_team(team->sub_league_id, team_id)];
            const std::vector<std::string> wanted = {std::to_string(r.w), std::to_string(r.l),
                                                     standings_pct_text(r.w + r.l ? double(r.w) / (r.w + r.l) : 0.0),
                                                     games_behind_text((best - (r.w - r.l)) / 2.0)};
            for (int32_t k = 0; k < 4; ++k)
                if (cell_text(grid, 3 + k, row) != wanted[size_t(k)])
                    fail(std::string(team->name.c_str()) + " column " + std::to_string(3 + k) + " reads \"" +
                         cell_text(grid, 3 + k, row) + "\", the recount \"" + wanted[size_t(k)] + "\"");
            if (cell_text(grid, 8, row) != streak_text(r.streak))
                fail(std::string(team->name.c_str()) + " streak reads \"" + cell_text(grid, 8, row) +
                     "\", the recount \"" + streak_text(r.streak) + "\"");
            ++rows;
        }
    }
    if (rows != 12)
        fail("the standings show " + std::to_string(rows) + " clubs, not 12");
}

// ---- The drive -------------------------------------------------------------------------------

uint32_t drive_now = 1000000;
uint32_t drive_tick() { return drive_now += 2; }
uint32_t drive_seconds() { return 1700000000u + drive_now / 1000u; }

void next_step()
{
    ++drive.step;
    drive.waited = 0;
}

void drive_step()
{
    if (!inputs.empty()) {
        const std::function<void()> input = inputs.front();
        inputs.erase(inputs.begin());
        input();
        return;
    }
    if (++drive.waited > 20000) {
        fail("waited 20000 frames (content page " + std::to_string(get_area_page_id(WM_AREA_CONTENT)) +
             (wm_areas[WM_AREA_CONTENT]->shown ? ", shown" : ", hidden") +
             (wm_topmost_shown_popup() ? ", a popup open)" : ")"));
        drive.done = true;
        return;
    }
    auto* schedule = content_page<LEAGUE_SCHEDULE_PAGE>();
    auto* sim = content_page<SIM_PAGE>();
    WORLD* w = world();
    switch (drive.step) {
    case 0:  // The league is open: the schedule page of its world's day.
        if (!upper_area_page || !w || !league() || get_area_page_id(WM_AREA_CONTENT) == 0 ||
            !wm_areas[WM_AREA_CONTENT]->shown || wm_topmost_shown_popup() || drive.waited < 60)
            return;
        duva_srand(232);
        idle_timeout_ms = 0;
        set_clock_source({&drive_tick, &drive_seconds});
        local_user.auto_play_display = 1;
        current_league_id = league()->league_id;
        drive.start = w->current_date;
        drive.target = days_after(drive.start, DAYS_AHEAD);
        if (!show_page<LEAGUE_SCHEDULE_PAGE>(int32_t(SCHEDULE_VIEW_SCORES)))
            fail("the schedule page did not open");
        next_step();
        return;
    case 1:
    case 2:
    case 3: {  // The next day, three times, each on the rebuilt page.
        if (!schedule || !schedule->frame || !schedule->date.equals(days_after(drive.start, drive.step - 1)))
            return;
        WM_BUTTON* next = find_coded_button(schedule->frame, SCHEDULE_CODE_NEXT_DAY);
        if (!next) {
            fail("no next-day button");
            drive.done = true;
            return;
        }
        queue_click(next);
        next_step();
        return;
    }
    case 4:  // On the day three ahead: "Auto-Play...".
        if (!schedule || !schedule->date.equals(drive.target) || !schedule->auto_play_menu)
            return;
        if (schedule->games.empty()) {
            fail("the fixture has no games on " + date_text(drive.target));
            drive.done = true;
            return;
        }
        queue_click(schedule->auto_play_menu);
        next_step();
        return;
    case 5: {  // "... until selected Date: <the day>".
        WM_BUTTON* item = menu_item(schedule ? schedule->auto_play_menu : nullptr, "... until selected Date: ");
        if (!item || !item->shown)
            return;
        if (!item->enabled)
            fail("\"... until selected Date: \" is disabled on a later day");
        queue_click(item);
        next_step();
        return;
    }
    case 6:  // Simulating, frame by frame, until the page hands the screen on.
        if (sim) {
            drive.simulating = true;
            // The panel as the first simulated day leaves it.
            if (!drive.day_one_pictured && !w->current_date.equals(drive.start) && sim->games.empty()) {
                drive.day_one_pictured = true;
                // The news lines are left out: their wording is drawn by
                // the text engine apart from the games' seeded sequence.
                picture("sim_page_after_day_1", 425);
            }
            return;
        }
        if (!drive.simulating)
            return;
        if (!w->current_date.equals(drive.target))
            fail("auto-play ended on " + date_text(w->current_date) + ", not " + date_text(drive.target));
        check_played_up_to(drive.target);
        next_step();
        return;
    case 7: {  // Back on the schedule page, which shows the world's day.
        if (!schedule || !schedule->frame || drive.waited < 5)
            return;
        if (!drive.day_before_asked) {
            if (!schedule->date.equals(w->current_date))
                fail("the schedule page came back on " + date_text(schedule->date) + ", not the world's day");
            // The top bar, unlocked by the run, shows the day it reached.
            const std::string shown = upper_area_page && upper_area_page->date_label
                                          ? upper_area_page->date_label->get_text()
                                          : "(no date label)";
            if (shown != get_date_text(w->current_date, 17))
                fail("the top bar shows the day " + shown + " after auto-play to " + date_text(w->current_date));
            // The day's games to come with their probable starters, then
            // the day before with its scores and best performances.
            picture("schedule_scores_after_auto_play");
            drive.day_before_asked = true;
            if (WM_BUTTON* previous = find_coded_button(schedule->frame, SCHEDULE_CODE_PREVIOUS_DAY))
                queue_click(previous);
            else
                fail("no previous-day button");
            drive.waited = 0;
            return;
        }
        // Back day by day to the last day that had games (the fixture
        // rests some days).
        CALENDAR_DATE day_before = w->current_date;
        day_before.subtract_days(drive.days_back);
        if (!schedule->date.equals(day_before) || drive.waited < 5)
            return;
        if (schedule->games.empty() && drive.days_back < 5) {
            ++drive.days_back;
            if (WM_BUTTON* previous = find_coded_button(schedule->frame, SCHEDULE_CODE_PREVIOUS_DAY))
                queue_click(previous);
            drive.waited = 0;
            return;
        }
        picture("schedule_scores_the_last_day_played");
        if (!show_page<LEAGUE_STANDINGS_PAGE>(int32_t(STANDINGS_VIEW_BY_SUBLEAGUE)))
            fail("the standings page did not open");
        next_step();
        return;
    }
    case 8: {  // The standings as the recount has them.
        auto* standings = content_page<LEAGUE_STANDINGS_PAGE>();
        if (!standings || !standings->get_frame() || drive.waited < 10)
            return;
        check_standings_view(standings);
        picture("standings_by_subleague_after_auto_play");
        drive.simulating = false;
        if (!show_page<LEAGUE_SCHEDULE_PAGE>(int32_t(SCHEDULE_VIEW_SCORES)))
            fail("the schedule page did not open again");
        next_step();
        return;
    }
    case 9:  // The second run: "... until next Week".
        if (!schedule || !schedule->auto_play_menu || drive.waited < 5)
            return;
        queue_click(schedule->auto_play_menu);
        next_step();
        return;
    case 10: {
        WM_BUTTON* item = menu_item(schedule ? schedule->auto_play_menu : nullptr, "... until next Week");
        if (!item || !item->shown)
            return;
        queue_click(item);
        next_step();
        return;
    }
    case 11:  // ESC once the first day has a game played and games to go.
        if (sim) {
            drive.simulating = true;
            if (!drive.escaped && sim->games_done >= 1 && sim->games.size() >= 2) {
                drive.escaped = true;
                drive.escape_day = w->current_date;
                inputs.push_back([] { push_key(SDLK_ESCAPE); });
            }
            return;
        }
        if (!drive.simulating)
            return;
        if (!drive.escaped) {
            fail("the week ran out before ESC could be pressed mid-day");
        } else {
            // The day of the ESC is played to its end, the next one not begun.
            if (!w->current_date.equals(drive.escape_day))
                fail("after ESC on " + date_text(drive.escape_day) + " the world is on " +
                     date_text(w->current_date));
            check_played_up_to(days_after(drive.escape_day, 1));
        }
        drive.done = true;
        next_step();
        return;
    default:
        drive.done = true;
        return;
    }
}

program_drive::STEP_WATCH step_watch;

bool drive_monitor()
{
    // The program seeds its draws from the clock; the pictures drawn while
    // the league opens draw from them too, so the run is seeded before.
    if (drive.frame == 0)
        duva_srand(232);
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

int run_program(bool drive_it)
{
    register_application();
    register_pages();
    if (drive_it) {
        step_watch.start("auto-play drive", STEP_LIMIT_MS);
        APP_HOOKS hooks{};
        hooks.init_app = &init_app;
        hooks.monitor = &drive_monitor;
        hooks.shutdown = &APP_FRAMEWORK::shutdown;
        register_app_hooks(hooks);
    }
    std::vector<std::string> words = {"duvanelle"};
    if (drive_it)
        words.push_back(std::string("load_game=") + GAME_NAME + ".lg");
    else
        words.insert(words.end(), {"--test-frames", "5"});
    std::vector<char*> args;
    for (std::string& word : words)
        args.push_back(word.data());
    args.push_back(nullptr);
    const int code = kelm_main(int(args.size() - 1), args.data());
    if (!drive_it)
        return code;
    for (const std::string& failure : drive.failures)
        std::fprintf(stderr, "auto-play drive: %s\n", failure.c_str());
    if (drive.step < 12)
        std::fprintf(stderr, "auto-play drive: stopped at step %d\n", drive.step);
    return drive.failures.empty() && drive.step >= 12 ? 0 : 1;
}

TEST(ProgramAutoPlay, TheScheduleAutoPlaysToADayAndAWeekRunStopsOnEscapeInTheRunningProgram)
{
    const char* base = std::getenv("DUVA_HOME");
    ASSERT_NE(base, nullptr);
    const fs::path home = fs::path(base) / "program_auto_play";
    std::error_code ignored;
    fs::remove_all(home, ignored);
    fs::create_directories(home);
    setenv("DUVA_HOME", home.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(in_child([] { return run_program(false); }), 0) << "the first run failed";
    ASSERT_EQ(make_league(), 0) << "the new-game tool did not make the league";
    EXPECT_EQ(in_child([] { return run_program(true); }, DRIVE_LIMIT_SECONDS), 0) << "the auto-play drive failed (its lines are above)";
    setenv("DUVA_HOME", base, 1);
    if (!HasFailure())
        fs::remove_all(home, ignored);
}

}  // namespace
