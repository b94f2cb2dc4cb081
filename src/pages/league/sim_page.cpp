/*
 * Plays the world forward in small steps, one call of monitor() at a time, and reports on it in a
 * panel. A step plays the front game of a queue; with the queue empty it gathers the day's open
 * games, and when that yields none it advances the world a day and refills the panel. The queue,
 * its counters and the last collected day carry the run from one step to the next. Panel updates
 * do nothing until create_page() has made the frame. Leaving through leave() or the stop button
 * sets handed_on, after which monitor() returns at once.
 */
#include "pages/league/sim_page.h"

#include <cstdio>
#include <new>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/game/sim_a_game.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/day_loop.h"
#include "model/world/world.h"
#include "pages/league/league_schedule_page.h"
#include "pages/league/sim_panel.h"
#include "platform/date_texts.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/app/deferred_startup.h"
#include "ui/app/link_dispatcher.h"
#include "ui/app/screen_areas.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/lower_area_page.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"

// monitor() calls through these two pointers without a null test, so both must point at a function
// while a run is on. A false result from the day step ends the run.
void (*sim_page_play_game)(SCHEDULED_GAME* game) = &sim_a_game;
bool (*sim_page_advance_day)(WORLD* world, bool show_progress) = &advance_world;

namespace {

constexpr int32_t DATE_STYLE_LONG = 8;
constexpr int32_t LOGO_SIZE = 150;
// Compared with last_key in monitor(), which writes -1 there once a key has been dealt with.
constexpr int32_t ESCAPE_KEY = 27;
constexpr int32_t BACKSPACE_KEY = 8;
constexpr int32_t HELP_KEY = 112;
constexpr int32_t SIM_CODE_STOP = 1;

// Null when no database is open; monitor() takes that as the end of the run.
WORLD* open_world()
{
    DATABASE* database = current_database;
    return database ? database->world : nullptr;
}

// Both ways out of the page call this before another page takes the screen. Either bar may be
// absent.
void unlock_bars()
{
    if (lower_area_page) {
        lower_area_page->enable_buttons(true);
        lower_area_page->request_refresh();
    }
    if (upper_area_page) {
        upper_area_page->enable_buttons(true);
        upper_area_page->mark_for_redraw();
    }
}

// The count is tested first, so that the array is not read before the content area exists; callers
// must expect null.
WM_SCREEN_AREA* content_area()
{
    return wm_area_count > WM_AREA_CONTENT ? wm_areas[WM_AREA_CONTENT] : nullptr;
}

// The pointer belongs to the team's own name, so use or copy it at once, as update_progress()
// does. An unknown team gives an empty text rather than null.
const char* team_name(const DATABASE* database, int32_t team_id)
{
    const TEAM* team = database ? database->get_team(team_id) : nullptr;
    return team ? team->name.c_str() : "";
}

}  // namespace

// The playoff round is noted here, before any game is played, because end_reached() later hands it
// on as the round the run began in. Without a league it is 0.
SIM_PAGE::SIM_PAGE(int32_t chosen_mode, int32_t chosen_event_type, const CALENDAR_DATE& date)
    : PAGE_BASE(SIM_PAGE_ID), league_id(current_league_id), mode(chosen_mode), target_date(date),
      event_type(chosen_event_type)
{
    const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    start_round = league ? int32_t(league->playoff_round) : 0;
    progress_text.reserve(160);
}

bool SIM_PAGE::write_to_page_link(PAGE_LINK*)
{
    return true;
}

void SIM_PAGE::create_page()
{
    // Cleared first so that a rebuild makes new widgets: update_leaders_and_news() would otherwise
    // go on filling the content of the earlier frame.
    panel_frame = nullptr;
    content = nullptr;
    stop_button = nullptr;
    DATABASE* database = current_database;
    LEAGUE* league = database ? DATABASE::take_current_league(database) : nullptr;
    league_id = league ? league->league_id : current_league_id;
    panel_frame = make_widget<PANEL_FRAME>(
        nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()}, .header_text = "Simulating"});
    // Without its frame the page still simulates, under its title alone.
    if (panel_frame) {
        add_to_area(panel_frame, true);
        update_leaders_and_news();
        stop_button = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON,
                                                                      .caption = "Stop Auto-Play (ESC)",
                                                                      .code = SIM_CODE_STOP});
        if (stop_button)
            panel_frame->add_header_object(stop_button);
    }
    if (!set_title("Simulating...", nullptr, nullptr)) {
        error_msgbox("SIM_PAGE::create_page - unable to set title");
        return;
    }
    // Sets the title again with the logo; when the league, the image or the upper bar is missing,
    // the plain title above stays.
    if (IMAGE* logo = league ? league->get_logo_image(LOGO_SIZE, LOGO_SIZE) : nullptr; logo && upper_area_page)
        upper_area_page->set_title("Simulating...", nullptr, TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET, nullptr, logo,
                                   nullptr, nullptr);
    // The page is never kept in the history: going back skips it.
    if (WM_SCREEN_AREA* area = content_area())
        area->current_slot().keep = 0;
}

// With a game, 3 done of 8 gives "SIMULATING... <date> (37.5%) - <league>: <away> @ <home>...".
// Without one the text stops after the date.
void SIM_PAGE::update_progress(const SCHEDULED_GAME* game, int32_t done_count, int32_t total,
                               const CALENDAR_DATE& date)
{
    if (!panel_frame)
        return;
    progress_text.assign("SIMULATING... ");
    progress_text.append(get_date_string(date, DATE_STYLE_LONG).c_str());
    if (game) {
        const DATABASE* database = current_database;
        const LEAGUE* league = database ? database->get_league(game->league_id) : nullptr;
        // An empty total counts as 0 percent, which avoids dividing by zero.
        const double share = total > 0 ? double(done_count) * 100.0 / double(total) : 0.0;
        char percent[32];
        std::snprintf(percent, sizeof percent, " (%.1f%%) - ", share);
        progress_text.append(percent);
        progress_text.append(league ? league->abbr.c_str() : "");
        progress_text.append(": ");
        progress_text.append(team_name(database, game->away_team));
        progress_text.append(" @ ");
        progress_text.append(team_name(database, game->home_team));
        progress_text.append("...");
    }
    if (panel_frame)
        panel_frame->set_header_text(progress_text.c_str());
}

void SIM_PAGE::update_leaders_and_news()
{
    if (!panel_frame)
        return;
    // The content is made on the first call, sized to the frame, and filled anew on later calls.
    if (!content) {
        content = make_widget<WM_SCRIPT>(
            nullptr, WM_LABEL_LAYOUT{.rect = {0, 0, panel_frame->get_content_width() - 1,
                                            panel_frame->get_content_height() - 1},
                                   .style = STYLE_BLANK,
                                   .text = ""});
        if (!content)
            return;
        panel_frame->add_child(content, true);
    }
    DATABASE* database = current_database;
    build_sim_panel(content, database ? database->get_league(league_id) : nullptr);
    // The tables made now are shown with the area, also when it is rebuilt
    // while the page is up.
    content->show(true);
    WM_SCREEN_OBJECT::invalidate(content);
}

// Fills the queue once per day. The list is emptied before the test for a repeated day, so a
// second call for the same day leaves it empty, and monitor() reads that as the day being
// finished. A day with three games thus takes five steps: one to collect, three to play, one to
// advance.
void SIM_PAGE::collect_games(WORLD* world, const CALENDAR_DATE& day)
{
    games.clear();
    games_done = 0;
    games_total = 0;
    if (collected && collected_day.equals(day))
        return;
    collected = true;
    collected_day = day;
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        auto* game = static_cast<SCHEDULED_GAME*>(world->scheduled_games.get(i));
        if (is_open_game_of_day(game, day))
            games.push_back(game);
    }
    games_total = int32_t(games.size());
}

// Needs a valid world. The day passed in is the date at the start of the step: a month run whose
// step begins on 31 March and advances to 1 April sees the month change and ends.
bool SIM_PAGE::end_reached(WORLD* world, const CALENDAR_DATE& day) const
{
    if (mode == SIM_MODE_TO_DATE)
        return auto_play_date_reached(*world, target_date);
    // The week ends on a Monday other than the run's first day; the month
    // and the year on a change since the frame began.
    const CALENDAR_DATE& since = mode == LINK_PLAY_WEEK ? target_date : day;
    return auto_play_end_reached(world, mode, event_type, current_league_id, since, uint16_t(start_round), true);
}

int32_t SIM_PAGE::monitor()
{
    if (handed_on)
        return 0;
    WORLD* world = open_world();
    // Copied before the day step can move the world's date, since end_reached() and the header
    // both need the day this step began on.
    const CALENDAR_DATE day = world ? world->current_date : CALENDAR_DATE();
    if (!world)
        done = 1;
    // A run to a date ends on that date or once past it.
    if (!done && mode == SIM_MODE_TO_DATE && auto_play_date_reached(*world, target_date))
        done = 1;
    if (!done) {
        if (world->rts_running)
            world->finish_games_in_progress();
        if (!games.empty()) {
            SCHEDULED_GAME* game = games.front();
            // A game played meanwhile (or running live) is not played twice.
            if (!game->played && !game->deleted)
                sim_page_play_game(game);
            // A notice drops the rest of the day's queue, and the game just handled is not counted
            // in the header.
            if (status_notice.mode != 0) {
                done = 1;
                games.clear();
            } else {
                // Counted before the header is written, so the last game of the day shows 100.0%.
                // A game skipped as already played counts too.
                ++games_done;
                update_progress(game, games_done, games_total, day);
                games.erase(games.begin());
            }
        } else {
            // When games are found, this step ends with the queue filled and the first is played
            // on the next call. A day without open games is advanced at once.
            collect_games(world, day);
            if (games.empty()) {
                if (!sim_page_advance_day(world, false))
                    done = 1;
                else
                    update_leaders_and_news();
                // Shows the day just finished, not the one the world has moved to.
                update_progress(nullptr, 0, 0, day);
            }
        }
    }
    open_key_queue();
    // ESC and the run's end are tested with the queue empty, so neither cuts a collected day
    // short. This test also catches a notice raised by the day step.
    if (games.empty()) {
        // The test of world must come before end_reached(), which dereferences it.
        const bool ended = !done && world && end_reached(world, day);
        if (ended || status_notice.mode != 0 || last_key == ESCAPE_KEY) {
            done = 1;
            // Uses up the key, so that the ESC which ended the run is not left for the next page.
            last_key = -1;
        }
    }
    if (done) {
        const int32_t result = leave();
        close_key_queue();
        return result;
    }
    if (last_key == BACKSPACE_KEY)
        last_key = -1;
    // While a popup is shown the request is left standing rather than cleared.
    if ((last_key == HELP_KEY || help_requested) && wm_count_shown_popups() == 0) {
        last_key = -1;
        help_requested = 0;
        open_help_page(2, SIM_PAGE_ID, 0);
    }
    close_key_queue();
    return 0;
}

// Tries three places in turn: the slot before this one in the area's history, the most recent page
// link, and at last the schedule page's scores.
int32_t SIM_PAGE::leave()
{
    handed_on = true;
    unlock_bars();
    WM_SCREEN_AREA* area = content_area();
    if (area && area->current_index > 0 && area->slots[area->current_index - 1].create) {
        // Raised before the jump: the jump builds the earlier page at once,
        // and a schedule page must come back on the world's day.
        schedule_page_reset_date = 1;
        wm_area_history_jump(area->current_index - 1);
        return WM_RESULT_SWITCH;
    }
    if (app_count_recent_page_links() > 0) {
        PAGE_LINK link;
        link.copy_from(app_get_recent_page_link(0));
        // The schedule page's link keeps the day it was opened on, which
        // the run has left behind: it comes back on the world's day, as
        // from an earlier slot.
        if (link.page_id == LEAGUE_SCHEDULE_PAGE_ID)
            schedule_page_reset_date = 1;
        if (link.page_id != 0 && link.create_page())
            return WM_RESULT_SWITCH;
        // The link opened no page, so the flag raised for it is taken back.
        schedule_page_reset_date = 0;
    }
    open_page<LEAGUE_SCHEDULE_PAGE>(int32_t(SCHEDULE_VIEW_SCORES));
    return WM_RESULT_SWITCH;
}

// Unlike ESC, the button works in the middle of a day: the remaining games are dropped from the
// queue but stay in the world unplayed. It goes straight to the schedule page without trying the
// history.
int32_t SIM_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t)
{
    if (!object || object != stop_button || code != SIM_CODE_STOP)
        return 0;
    done = 1;
    handed_on = true;
    games.clear();
    unlock_bars();
    open_page<LEAGUE_SCHEDULE_PAGE>(int32_t(SCHEDULE_VIEW_SCORES));
    return WM_RESULT_SWITCH;
}

namespace {

// Missing arguments fall back to a run to a date, event type 0 and the world's current day as
// target. A week run relies on that default, since end_reached() takes target_date as its first
// day.
PAGE_BASE* sim_page_from_arguments(const int32_t* arguments, int32_t count)
{
    const int32_t chosen_mode = count > 0 ? arguments[0] : SIM_MODE_TO_DATE;
    const int32_t chosen_type = count > 1 ? arguments[1] : 0;
    CALENDAR_DATE target = open_world() ? open_world()->current_date : CALENDAR_DATE();
    if (count > 2 && arguments[2] > 0) {
        // Unpacks yyyymmdd: 20240315 gives 20240315 / 10000 = 2024, 202403 % 100 = 3 and 20240315
        // % 100 = 15. A date such as 20230230 fails the month's length and leaves the target on
        // the current day.
        const int32_t packed = arguments[2];
        const int32_t year = packed / 10000;
        const int32_t month = packed / 100 % 100;
        const int32_t day = packed % 100;
        // A date that does not exist is refused: the run then ends where it
        // starts rather than never.
        if (year > 0 && year < 10000 && month >= 1 && month <= 12 && day >= 1 &&
            day <= get_days_in_month(year, month))
            target.set_date(month, year, day);
    }
    // Gives null when the page's memory cannot be had, instead of throwing.
    return new (std::nothrow) SIM_PAGE(chosen_mode, chosen_type, target);
}

}  // namespace

// Must run before a page is asked for by SIM_PAGE_ID through the page factory.
void register_sim_page()
{
    register_page_constructor(SIM_PAGE_ID, &sim_page_from_arguments);
}
