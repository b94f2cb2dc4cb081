// The schedule page's commands: moving between days, playing the day's
// games, auto-play to the page's day, the game screen, replays, box scores
// and game logs, and the real-time simulation's pause and speed.

#include <algorithm>
#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/game/game.h"
#include "model/game/replays.h"
#include "model/game/sim_a_game.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/world/day_loop.h"
#include "model/world/park.h"
#include "model/world/real_time_controls.h"
#include "model/world/world.h"
#include "pages/game/game_webcast.h"
#include "pages/league/league_schedule_page.h"
#include "pages/league/sim_page.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/local_user.h"
#include "platform/ptrarray.h"
#include "platform/message_boxes.h"
#include "platform/profiler.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"
#include "platform/tools.h"
#include "reports/game_log_page.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/box_score_opener.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/game_screen_opener.h"
#include "ui/framework/lower_area_page.h"
#include "ui/framework/upper_area_page.h"
#include "ui/ui_codes.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/check_box.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"

// Playing a game and advancing the day go through these two pointers, so other functions can be
// put in their place. Neither is checked before the call, so both must always point to a function.
void (*schedule_page_play_game)(SCHEDULED_GAME* game) = &sim_a_game;
bool (*schedule_page_advance_day)(WORLD* world, bool show_progress) = &advance_world;

namespace {

// Managing or watching a game opens the screen on the options view; resuming or taking one over
// goes to the live view.
constexpr int32_t GAME_SCREEN_OPTIONS_VIEW = 7;
constexpr int32_t GAME_SCREEN_LIVE_VIEW = 0;
constexpr uint8_t AUTO_PLAY_SIMPLE_DIALOG = 0;

// Null while no database is open. The page's commands check for that before they touch the world.
WORLD* open_world()
{
    DATABASE* database = current_database;
    return database ? database->world : nullptr;
}

const HUMAN_MANAGER* active_manager()
{
    const DATABASE* database = current_database;
    return database ? database->active_human_manager : nullptr;
}

// In an online league only the commissioner plays other clubs' games,
// auto-plays or watches; the others manage their own games alone.
bool restricted_online()
{
    const WORLD* world = open_world();
    // Without a world or outside online mode nothing is restricted.
    if (!world || !world->settings.online_league_mode)
        return false;
    // Online, having no active manager counts as restricted, so the commands stay closed until one
    // is known.
    const HUMAN_MANAGER* manager = active_manager();
    return !manager || !manager->is_commissioner();
}

bool is_own_game(const SCHEDULED_GAME* game)
{
    const HUMAN_MANAGER* manager = active_manager();
    // The test for a positive team id keeps a manager without a club from matching a game whose
    // team id is also 0.
    return game && manager && manager->team_id > 0 &&
           (game->home_team == manager->team_id || game->away_team == manager->team_id);
}

void recount_current_league()
{
    DATABASE* database = current_database;
    if (LEAGUE* league = database ? database->get_league(current_league_id) : nullptr)
        calculate_standings(league);
}

// The game and replay screens take the whole window.
void show_full_screen()
{
    // Each area is checked against the count and for null, so a window lacking one of them still
    // switches.
    for (int32_t area : {int32_t(WM_AREA_TOP_BAR), int32_t(WM_AREA_CONTENT), int32_t(WM_AREA_ICON_BAR)})
        if (area < wm_area_count && wm_areas[area])
            wm_areas[area]->hide(true, true);
    app_load_background_image(true);
    if (WM_AREA_GAME < wm_area_count && wm_areas[WM_AREA_GAME])
        wm_areas[WM_AREA_GAME]->show(true);
}

}  // namespace

void LEAGUE_SCHEDULE_PAGE::refresh_day_list()
{
    WORLD* world = open_world();
    // The reset request is used up once. Without a world it stays set, so the first refresh that
    // has one still jumps to the current day.
    if (schedule_page_reset_date && world) {
        date = world->current_date;
        schedule_page_reset_date = 0;
    }
    // Emptied even when no world is open, so no pointers to games of a closed world remain in the
    // list.
    games.clear();
    if (world)
        fill_games(world, date);
}

// Replaces the list with the games of one day in this page's league. auto_play_to_date calls it
// directly for the world's day, which can differ from the date shown. The page keeps only pointers
// and deletes no game.
void LEAGUE_SCHEDULE_PAGE::fill_games(WORLD* world, const CALENDAR_DATE& day)
{
    games.clear();
    PTRARRAY list;
    world->get_games_on_date(&list, league_id, day);
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* game = static_cast<SCHEDULED_GAME*>(list.get(i)))
            games.push_back(game);
}

// Plays the unplayed games in the current list, or just the one with game_id when only_id is set.
// An id that is not in the list plays nothing.
void LEAGUE_SCHEDULE_PAGE::play_games(bool only_id, int32_t game_id)
{
    WORLD* world = open_world();
    if (!world)
        return;
    // Games of a live day are finished first, so none is played twice.
    if (world->rts_running)
        world->finish_games_in_progress();
    for (SCHEDULED_GAME* game : games) {
        // A game the screen holds or the live day plays is theirs to finish.
        if (!game || game->played || game->deleted || game->in_progress || game == world->rts_watched_game ||
            world->is_game_running(game))
            continue;
        if (only_id && game->game_id != game_id)
            continue;
        schedule_page_play_game(game);
    }
    // Once after the loop is enough, since the standings are worked out for the whole league, not
    // per game.
    recount_current_league();
}

// Plays day after day up to the page's date. With the simple display the loop runs right here; any
// other setting hands the date and value to SIM_PAGE and returns at once.
int32_t LEAGUE_SCHEDULE_PAGE::auto_play_to_date(int32_t value)
{
    WORLD* world = open_world();
    if (!world)
        return WM_RESULT_NONE;
    if (local_user.auto_play_display != AUTO_PLAY_SIMPLE_DIALOG) {
        // The surrounding buttons are switched off before SIM_PAGE opens, so they cannot start
        // another command during the run.
        if (lower_area_page)
            lower_area_page->enable_buttons(false);
        if (upper_area_page)
            upper_area_page->enable_buttons(false);
        open_page<SIM_PAGE>(SIM_MODE_TO_DATE, value, date);
        return WM_RESULT_SWITCH;
    }
    open_key_queue();
    // -1 means no key has come in; any other value ends the loop below.
    last_key = -1;
    start_performance_timer("sim_to_date");
    int32_t days = 0;
    // The first pass skips the date test, so today's games are played even when the target is
    // today. From the 10th to the 12th it plays the 10th and 11th and stops on reaching the 12th,
    // whose games stay unplayed.
    for (bool first = true;; first = false) {
        // play_games works on the list, so the list must follow the world's day before each round.
        fill_games(world, world->current_date);
        if (!first && !date.is_later_than(world->current_date))
            break;
        if (last_key != -1 || status_notice.mode != 0)
            break;
        last_key = -1;
        play_games(false, 0);
        const bool advanced = schedule_page_advance_day(world, true);
        days += advanced;
        // Ends when the world refuses to move on, which would otherwise repeat the same day
        // forever, or when the target is reached.
        if (!advanced || world->current_date.equals(date))
            break;
    }
    stop_performance_timer("sim_to_date", days);
    last_key = -1;
    // Keys pressed during the run are thrown away, so the one that stopped it does not act on the
    // page afterwards.
    while (key_queue_count() > 0)
        get_next_key();
    // After an early stop the world is short of the target, so the page moves to the day actually
    // reached.
    date = world->current_date;
    refresh_day_list();
    close_key_queue();
    return WM_RESULT_REBUILD_PAGES;
}

// Starts a game from the list and shows it. Only games of the day on the page are found; an id
// from another day returns without effect. report_failure decides whether a game that cannot be
// started brings up a message.
int32_t LEAGUE_SCHEDULE_PAGE::open_on_game_screen(int32_t game_id, int32_t view, bool report_failure)
{
    SCHEDULED_GAME* scheduled = nullptr;
    for (SCHEDULED_GAME* game : games)
        if (game && game->game_id == game_id)
            scheduled = game;
    // A game that already runs (on the screen or in the live day) gets no
    // second copy played beside it.
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!scheduled || (world && world->is_game_running(scheduled)))
        return WM_RESULT_NONE;
    GAME* game = start_game_for_human(scheduled);
    if (!game) {
        if (report_failure)
            msgbox("Error!", "Could not restore game.");
        return WM_RESULT_NONE;
    }
    // The pictures depend on the scheduled starting time, day or night, and are loaded before the
    // screen opens.
    if (game->park)
        game->park->load_pictures(game_coordinate_set(scheduled->time) == GAME_COORDINATE_SET_NIGHT);
    // The other areas are hidden only after the screen has opened, so a failure leaves the
    // schedule page in view.
    if (!open_game_screen(game, view))
        return WM_RESULT_NONE;
    show_full_screen();
    return WM_RESULT_CROSSFADE;
}

int32_t LEAGUE_SCHEDULE_PAGE::open_replay(int32_t game_id)
{
    const DATABASE* database = current_database;
    auto replay = std::make_unique<GAME_REPLAY>();
    bool read = false;
    if (database && database->replays_folder) {
        const KELM_STRING name = replay_file_name(game_id);
        // The open tries again a few times before it reports the file.
        if (DATA_FILE* file = open_data_file_savely(0, database->replays_folder, name.c_str(), false)) {
            // The error flag is read before the file is closed, and a replay with a read error
            // counts as not read.
            read = replay->get_from_data_device(file) && !file->error;
            close_data_file(&file);
        }
    }
    // The screen refuses a replay it cannot show (no entry left to show).
    if (!read || !open_replay_screen(replay.release())) {
        error_msgbox("This replay could not be loaded!");
        return WM_RESULT_NONE;
    }
    show_full_screen();
    return WM_RESULT_CROSSFADE;
}

int32_t LEAGUE_SCHEDULE_PAGE::open_game_log(int32_t game_id)
{
    const DATABASE* database = current_database;
    // An empty name means there is no log to show, and is reported like a missing folder.
    const std::string name = make_game_log_page(game_id);
    if (name.empty() || !database || !database->game_logs_folder) {
        error_msgbox("This game log has not been stored!");
        return WM_RESULT_NONE;
    }
    const std::string path = database->game_logs_folder->get_file_path(name.c_str());
    if (!app_open_screen_port("BROWSER_PAGE", 0, path.c_str())) {
        error_msgbox("PLAYER_LIST_PANEL::handle - unable to create browser page");
        return WM_RESULT_NONE;
    }
    return WM_RESULT_SWITCH;
}

// Moves a game of the running live day to the game screen. Unlike open_on_game_screen it uses the
// GAME that is already being played and starts no new one.
int32_t LEAGUE_SCHEDULE_PAGE::take_over_live_game(int32_t game_id)
{
    WORLD* world = open_world();
    GAME* game = find_live_game(game_id);
    if (!world || !game)
        return WM_RESULT_NONE;
    // Online, a manager who is not the commissioner takes over only his own
    // club's game.
    if (restricted_online() && !is_own_game(game->scheduled_game))
        return WM_RESULT_NONE;
    const HUMAN_MANAGER* manager = active_manager();
    // Without a manager team 0 is passed. The game must be followed before the screen opens; if
    // that fails, nothing changes on screen.
    if (!follow_game(*world, *game, manager ? manager->team_id : 0))
        return WM_RESULT_NONE;
    if (game->park)
        game->park->load_pictures(game_coordinate_set(game->scheduled_game->time) == GAME_COORDINATE_SET_NIGHT);
    if (!open_game_screen(game, GAME_SCREEN_LIVE_VIEW))
        return WM_RESULT_NONE;
    show_full_screen();
    return WM_RESULT_CROSSFADE;
}

int32_t LEAGUE_SCHEDULE_PAGE::open_live_box_score(int32_t game_id)
{
    const DATABASE* database = current_database;
    GAME* game = find_live_game(game_id);
    if (!game || !database || !database->box_scores_folder)
        return WM_RESULT_NONE;
    // Both files are written from the running game first, so the box score opened next shows the
    // state at this moment.
    game->write_box_score(false);
    game->write_game_log_file();
    return open_box_score(game_id);
}

// Sorts a command by code: the tab frame first, then the date selector, then the fixed codes, and
// last the ranges that carry a game id inside the code. The result tells the caller whether to
// rebuild, switch or leave the page.
int32_t LEAGUE_SCHEDULE_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    WORLD* world = open_world();
    if (!world)
        return WM_RESULT_NONE;
    if (code == SCHEDULE_CODE_TAB || (object && frame && object == static_cast<WM_SCREEN_OBJECT*>(frame))) {
        // A tab click comes from the frame, whose selection is the view; the
        // value it sends is no view (a page of view 0 shows nothing).
        const bool from_frame = object && frame && object == static_cast<WM_SCREEN_OBJECT*>(frame);
        const int32_t chosen = from_frame ? frame->selected_id : value;
        return open_page<LEAGUE_SCHEDULE_PAGE>(chosen) ? WM_RESULT_SWITCH : WM_RESULT_NONE;
    }
    if (code == SCHEDULE_CODE_DATE && date_selector) {
        date = date_selector->date;
        return WM_RESULT_REBUILD_PAGE;
    }
    switch (code) {
    case SCHEDULE_CODE_WEBCAST_SECTION:
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(object)) {
            // One choice for both webcasts: the game screen's opens on it.
            webcast_overlay_choice = std::clamp(list->selected_value, 0, GAME_WEBCAST_OVERLAYS - 1);
            request_refresh();
        }
        return WM_RESULT_NONE;
    case SCHEDULE_CODE_WEBCAST_GAME:
        // A broadcasting online league offers no webcast of its own games.
        if (world->settings.online_league_mode && world->settings.broadcast_enabled)
            return WM_RESULT_NONE;
        // The game to follow is set before the webcast view opens, as that view is built around
        // it.
        follow_webcast_game(*world, int32_t(value));
        return open_page<LEAGUE_SCHEDULE_PAGE>(int32_t(SCHEDULE_VIEW_WEBCAST)) ? WM_RESULT_CROSSFADE
                                                                                : WM_RESULT_NONE;
    case SCHEDULE_CODE_PAUSE:
        // "Continue" after "Paused" was picked from the list runs in real
        // time rather than staying paused.
        toggle_real_time_pause(*world, get_tick_count());
        mark_all_pages_for_update();
        return WM_RESULT_NONE;
    case SCHEDULE_CODE_SPEED:
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(object)) {
            set_real_time_speed(*world, list->selected_value, get_tick_count());
            mark_all_pages_for_update();
        }
        return WM_RESULT_NONE;
    case SCHEDULE_CODE_NEXT_DAY:
        date.add_days(1);
        return WM_RESULT_REBUILD_PAGE;
    case SCHEDULE_CODE_PREVIOUS_DAY:
        date.subtract_days(1);
        return WM_RESULT_REBUILD_PAGE;
    case SCHEDULE_CODE_WORLD_DAY:
        date = world->current_date;
        return WM_RESULT_REBUILD_PAGE;
    case SCHEDULE_CODE_RECAP: {
        // The recap of a game that is there, and online of the manager's
        // own games only (the commissioner's of any).
        const SCHEDULED_GAME* scheduled = world->get_scheduled_game(value);
        if (scheduled && !scheduled->deleted && (!restricted_online() || is_own_game(scheduled)))
            app_open_screen_port("EDIT_RECAP_DIALOG", value);
        return WM_RESULT_NONE;
    }
    case SCHEDULE_CODE_BROADCAST:
        app_open_screen_port("BROADCAST_DIALOG", 0);
        return WM_RESULT_NONE;
    case SCHEDULE_CODE_HIDE_SCORES:
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object))
            hide_scores = box->is_checked() ? 1 : 0;
        request_refresh();
        return WM_RESULT_NONE;
    case SCHEDULE_CODE_PLAY_TODAY:
        if (restricted_online())
            return WM_RESULT_NONE;
        play_games(false, 0);
        return WM_RESULT_REBUILD_PAGE;
    case SCHEDULE_CODE_AUTO_PLAY_TO_DATE:
        // Checked here because auto_play_to_date itself does not look at online rights.
        return restricted_online() ? WM_RESULT_NONE : auto_play_to_date(value);
    case SCHEDULE_CODE_TAKE_OVER:
        return take_over_live_game(value);
    case SCHEDULE_CODE_LIVE_BOX_SCORE:
        return open_live_box_score(value);
    default: break;
    }
    // Lets through only codes from the start of the manage range to the end of the resume range,
    // so these must stay the lowest and highest of the game codes.
    if (code < SCHEDULE_GAME_MANAGE || code >= SCHEDULE_GAME_RESUME + SCHEDULE_GAME_CODE_RANGE)
        return WM_RESULT_NONE;
    // Integer division drops the game id and leaves the command. With a range of 100000, code
    // 300042 would split into 300000 and id 42. Ids must stay below the range and each base must
    // be a multiple of it.
    const int32_t base = code / SCHEDULE_GAME_CODE_RANGE * SCHEDULE_GAME_CODE_RANGE;
    const int32_t game_id = code - base;
    // Searches the whole world, while playing and opening a game look only in the page's day. A
    // game can therefore be found here and still not be played below.
    const SCHEDULED_GAME* scheduled = world->get_scheduled_game(game_id);
    if (!scheduled)
        return WM_RESULT_NONE;
    // Online, a manager who is not the commissioner plays and opens only
    // his own club's games and watches none.
    if (restricted_online() && (base == SCHEDULE_GAME_WATCH || !is_own_game(scheduled)))
        return WM_RESULT_NONE;
    switch (base) {
    case SCHEDULE_GAME_MANAGE:
    case SCHEDULE_GAME_WATCH:
        return open_on_game_screen(game_id, GAME_SCREEN_OPTIONS_VIEW, false);
    case SCHEDULE_GAME_RESUME:
        return open_on_game_screen(game_id, GAME_SCREEN_LIVE_VIEW, true);
    case SCHEDULE_GAME_REPLAY:
        return open_replay(game_id);
    case SCHEDULE_GAME_BOX_SCORE: return open_box_score(game_id);
    case SCHEDULE_GAME_LOG:
        return open_game_log(game_id);
    case SCHEDULE_GAME_QUICK_PLAY:
        // The online check above has already limited this to the manager's own games where needed;
        // play_games does not test it.
        play_games(true, game_id);
        return WM_RESULT_REBUILD_PAGE;
    default:
        return WM_RESULT_NONE;
    }
}
