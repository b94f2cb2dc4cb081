// The top bar's calendar strip: a row of day cells from the day before the
// first shown date, each with its name, the league's event of the day and
// the manager's club's games with their results; the next and previous day
// buttons and the wheel move the shown days, and a future day's name plays
// the world on to that day.

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/database/status_notice.h"
#include "model/league/league_event.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/day_loop.h"
#include "model/world/world.h"
#include "online/web_server.h"
#include "platform/clamp16.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"
#include "platform/upper_text.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/dialog_base.h"
#include "ui/framework/lower_area_page.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/upper_area_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"

uint8_t hide_scores = 0;

namespace {

constexpr int32_t DAY_CELL_WIDTH = 130;
// The lowest y a game line may start at: below it the cell has no room.
constexpr int32_t LAST_LINE_Y = 32;

constexpr int32_t CODE_NEXT_DAY = 107;
constexpr int32_t CODE_WORLD_DAY = 108;
constexpr int32_t CODE_PREVIOUS_DAY = 109;
constexpr int32_t CODE_AUTO_PLAY_QUESTION = 111;
constexpr int32_t CODE_AUTO_PLAY = 146;
constexpr int32_t CODE_DISMISS = -105;
constexpr int32_t CODE_BOX_SCORE = 600000;
// The periodic awards (players and rookies of the month, player of the
// week) are not shown in a day cell.
constexpr int32_t FIRST_PERIODIC_AWARD = 29;
constexpr int32_t LAST_PERIODIC_AWARD = 32;
// The "Auto-play Display" choice that plays the days here.
constexpr uint8_t AUTO_PLAY_SIMPLE = 0;
constexpr int32_t SIM_MODE_TO_DATE = 3;

void* code_data(int32_t code)
{
    return reinterpret_cast<void*>(intptr_t(code));
}

WM_EVENT_CALLBACK global_handler()
{
    return &app_global_event;
}

// The small lines of a day cell are as tall as their font, whose tall
// letters reach a pixel above it; taller lines would push a doubleheader's
// last line out of the cell, so their ink may reach past their boxes.
constexpr int8_t LINE_INK_OVERHANG = 2;

// A label or button of a day cell sized to its text, cut at the cell's
// right edge so a long line does not run into the next day.
void fit_in_cell(WM_SCREEN_OBJECT* object, const WM_SCRIPT* cell)
{
    const int32_t room = cell->width - 4 - 2;
    if (object && room > 0 && object->width > room)
        object->resize(clamp16(room), object->height, false);
}

WM_SCRIPT* add_cell_label(WM_SCRIPT* cell, const char* style, int32_t x, int32_t y, const char* text)
{
    auto* label = new (std::nothrow) WM_SCRIPT(skin_style(style), clamp16(x), clamp16(y), -1, -1, text);
    if (label) {
        if (label->see_through()) {
            label->draw_background = false;
            label->ink_overhang = LINE_INK_OVERHANG;
        }
        cell->add_child(label, true);
        fit_in_cell(label, cell);
    }
    return label;
}

WM_BUTTON* add_cell_button(WM_SCRIPT* cell, const char* style, int32_t x, int32_t y, const char* text,
                           const char* tip, WM_EVENT_CALLBACK callback, int32_t code, int32_t value)
{
    auto* button = new (std::nothrow) WM_BUTTON(skin_style(style), clamp16(x), clamp16(y), clamp16(x - 1),
                                                clamp16(y - 1), text, tip, callback, code_data(code), value,
                                                WM_BUTTON_EVENT_CLICK);
    if (button) {
        button->ink_overhang = LINE_INK_OVERHANG;
        cell->add_child(button, true);
        fit_in_cell(button, cell);
    }
    return button;
}

// "TODAY", "YESTERDAY", "TOMORROW", else the date in style 17, upper-cased.
std::string day_name(const CALENDAR_DATE& date, const CALENDAR_DATE& today)
{
    if (date.equals(today))
        return "TODAY";
    CALENDAR_DATE other = today;
    other.subtract_days(1);
    if (date.equals(other))
        return "YESTERDAY";
    other = today;
    other.add_days(1);
    if (date.equals(other))
        return "TOMORROW";
    return upper_text(get_date_text(date, 17));
}

// The line after one placed at y: a step down, but never onto the line
// itself, whose style may be taller than the step.
int32_t next_line_y(const WM_SCREEN_OBJECT* line, const WM_SCRIPT* cell, int32_t y, int32_t step)
{
    if (!line)
        return y + step;
    return std::max(y + step, line->y - cell->y + line->height);
}

bool plays_in(const SCHEDULED_GAME* game, int32_t team_id)
{
    return game && !game->deleted && team_id > 0 && (game->home_team == team_id || game->away_team == team_id);
}

// "Win vs ABC, 5-4 (11)": the club's side decides vs or at, a tie is a loss.
std::string result_text(const SCHEDULED_GAME& game, bool home, const TEAM* opponent, bool* won)
{
    const int32_t own = home ? game.runs[1] : game.runs[0];
    const int32_t other = home ? game.runs[0] : game.runs[1];
    *won = own > other;
    std::string text = *won ? "Win " : "Loss ";
    text += home ? "vs " : "at ";
    text += opponent ? opponent->abbr.c_str() : "";
    text += ", " + std::to_string(own) + "-" + std::to_string(other);
    if (game.innings > 9)
        text += " (" + std::to_string(int32_t(game.innings)) + ")";
    return text;
}

bool may_play_ahead(const DATABASE* database)
{
    const WORLD* world = database->world;
    const HUMAN_MANAGER* manager = database->active_human_manager;
    return !(world->settings.online_league_mode && !(manager && manager->has_commissioner_rights()));
}

}  // namespace

void UPPER_AREA_PAGE::build_calendar(int32_t next_x)
{
    // The cells share the room between the blocks and the date buttons.
    const int32_t room = calendar_background->width - next_x - 72;
    const int32_t cells = room >= DAY_CELL_WIDTH ? room / DAY_CELL_WIDTH : 0;
    const int32_t cell_width = cells > 0 ? round_to_int(double(room) / cells) : 0;
    const int32_t bottom = calendar_background->height - 1;
    for (int32_t i = 0; i < cells; ++i) {
        auto* cell = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_BLANK), clamp16(next_x + i * cell_width), 0,
                                                  clamp16(next_x + (i + 1) * cell_width - 1), clamp16(bottom), "");
        if (!cell)
            break;
        calendar_background->add_child(cell, true);
        day_cells.push_back(cell);
    }
    last_day_cell_x = clamp16(next_x + std::max(cells - 1, 0) * cell_width);
    calendar_left = clamp16(next_x);
    calendar_right = clamp16(next_x + cells * cell_width);
    calendar_top = 0;
    calendar_bottom = 39;
    first_shown_date.set_date(1, 1980, 1);
    if (current_database && current_database->world)
        first_shown_date = current_database->world->current_date;

    const int32_t Wc = calendar_background->width;
    auto date_button = [&](const char* style, int32_t top, const char* tip, int32_t code) {
        auto* button = new (std::nothrow)
            WM_BUTTON(skin_style(style), clamp16(Wc - 82), clamp16(top), clamp16(Wc - 69), clamp16(top + 13), "", tip,
                      &page_event_callback, code_data(code), 0, WM_BUTTON_EVENT_CLICK);
        if (button)
            calendar_background->add_child(button, true);
        return button;
    };
    next_day_button = date_button(STYLE_TOP_CALENDAR_NEXT, 2, "Show next day.", CODE_NEXT_DAY);
    previous_day_button = date_button(STYLE_TOP_CALENDAR_PREV, 17, "Show previous day.", CODE_PREVIOUS_DAY);
    refresh_calendar();
}

void UPPER_AREA_PAGE::refresh_calendar()
{
    CALENDAR_DATE date = first_shown_date;
    date.subtract_days(1);
    for (WM_SCRIPT* cell : day_cells) {
        // The cell's buttons go with its children: the bar's list lets go of
        // them first, so it never holds a deleted button.
        bar_buttons.erase(std::remove_if(bar_buttons.begin(), bar_buttons.end(),
                                         [cell](const WM_BUTTON* button) { return cell->children.contains(button); }),
                          bar_buttons.end());
        WM_SCREEN_OBJECT::unlink(cell, false, true);
        auto* separator = new (std::nothrow)
            WM_SCRIPT(skin_style(STYLE_TOP_CALENDAR_SEPERATOR), 0, 0, 0, clamp16(cell->height - 1), "");
        if (separator)
            cell->add_child(separator, true);
        if (current_database && current_database->world)
            fill_day_cell(cell, date);
        // The search field may keep the last cell hidden.
        if (cell != day_cells.back() || !search_shown)
            cell->show(true);
        date.add_days(1);
    }
}

void UPPER_AREA_PAGE::fill_day_cell(WM_SCRIPT* cell, const CALENDAR_DATE& date)
{
    DATABASE* database = current_database;
    WORLD* world = database->world;
    const CALENDAR_DATE& today = world->current_date;
    const HUMAN_MANAGER* manager = database->active_human_manager;
    const int32_t club = manager ? manager->team_id : 0;

    PTRARRAY games;
    if (manager && manager->league_id > 0)
        world->get_games_on_date(&games, manager->league_id, date);
    int32_t club_games = 0;
    for (int32_t i = 0; i < games.count; ++i)
        if (plays_in(static_cast<const SCHEDULED_GAME*>(games.get(i)), club))
            ++club_games;
    const LEAGUE_EVENT* event = world->find_event_on_date(current_league_id, date);
    const bool show_event = event && !event->deleted && !event->event_over &&
                            (event->type < FIRST_PERIODIC_AWARD || event->type > LAST_PERIODIC_AWARD);

    int32_t y = 4;
    int32_t step = 18;
    if (club_games + (show_event ? 1 : 0) > 1) {
        step = 14;
        if (!show_event)
            y = 2;
    }

    const std::string name = day_name(date, today);
    if (!date.is_later_than(today) || !may_play_ahead(database)) {
        add_cell_label(cell, STYLE_TOP_CALENDAR_SCRIPT_DAY, 4, y, name.c_str());
    } else {
        WM_BUTTON* button = add_cell_button(cell, STYLE_TOP_CALENDAR_SCRIPT_DAY, 4, y, name.c_str(),
                                            "Simulate to this date.", &page_event_callback, CODE_AUTO_PLAY_QUESTION,
                                            date.days_since(today));
        if (button)
            bar_buttons.push_back(button);
    }
    y += step;
    step -= 5;

    if (show_event) {
        const WM_SCRIPT* line = add_cell_label(cell, STYLE_TOP_CALENDAR_SCRIPT_EVENT, 4, y - 2, event->name.c_str());
        y = next_line_y(line, cell, y - 2, step);
    } else if (club_games == 0 && date.equals(today)) {
        add_cell_label(cell, STYLE_TOP_CALENDAR_SCRIPT_DISPLAY_SUB, 4, y, "No Game.");
        y += step;
    }

    for (int32_t i = 0; i < games.count && y <= LAST_LINE_Y; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(games.get(i));
        if (!plays_in(game, club))
            continue;
        const bool home = game->home_team == club;
        const int32_t opponent_id = home ? game->away_team : game->home_team;
        const TEAM* opponent = database->get_team(opponent_id);
        if (game->played && hide_scores)
            continue;
        const WM_BUTTON* line = nullptr;
        if (!game->played) {
            const std::string text =
                std::string(home ? "vs " : "at ") + (opponent ? opponent->get_team_name(false) : "");
            line = add_cell_button(cell, STYLE_TOP_CALENDAR_SCRIPT_DISPLAY_SUB, 4, y, text.c_str(), nullptr,
                                   global_handler(), LINK_TEAM, opponent_id);
        } else {
            bool won = false;
            const std::string text = result_text(*game, home, opponent, &won);
            line = add_cell_button(cell, won ? STYLE_TOP_CALENDAR_SCRIPT_DAY_GREEN : STYLE_TOP_CALENDAR_SCRIPT_DAY_RED,
                                   4, y, text.c_str(), nullptr, &page_event_callback, CODE_BOX_SCORE, game->game_id);
        }
        y = next_line_y(line, cell, y, step);
    }
}

bool UPPER_AREA_PAGE::handle_calendar_command(int32_t code, int32_t value, int32_t* result)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    switch (code) {
    case CODE_NEXT_DAY:
        first_shown_date.add_days(1);
        refresh_calendar();
        break;
    case CODE_PREVIOUS_DAY:
        first_shown_date.subtract_days(1);
        refresh_calendar();
        break;
    case CODE_WORLD_DAY:
        if (world)
            first_shown_date = world->current_date;
        refresh_calendar();
        break;
    case CODE_AUTO_PLAY_QUESTION: {
        close_shown_box();
        const DIALOG_BUTTON_LAYOUT yes{"Yes", CODE_AUTO_PLAY, value, DIALOG_BUTTON_POSITIVE};
        const DIALOG_BUTTON_LAYOUT no{"No", CODE_DISMISS, 0, DIALOG_BUTTON_NEGATIVE};
        auto* box = new (std::nothrow) MESSAGE_BOX(&wm_skin, "Question",
                                                   "Do you want to auto-play to the selected date?", yes, no,
                                                   &page_event_callback);
        if (!box)
            fatal_error_exit("UPPER_AREA_PAGE::handle - unable to create message box");
        add_screen_object(false, box);
        box->show(true);
        shown_box = box;
        break;
    }
    case CODE_AUTO_PLAY:
        *result = auto_play_days(value);
        return true;
    default:
        return false;
    }
    *result = 0;
    return true;
}

int32_t UPPER_AREA_PAGE::auto_play_days(int32_t days)
{
    // The box is answered: it goes with the other dialogs.
    shown_box = nullptr;
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    if (!world) {
        wm_close_dialogs();
        return 0;
    }
    CALENDAR_DATE target = world->current_date;
    target.add_days(std::clamp<int32_t>(days, 0, 366 * 200));
    const AUTO_PLAY_OUTCOME outcome = auto_play_to_date(target, days);
    wm_close_dialogs();
    return outcome == AUTO_PLAY_DAYS_PLAYED ? WM_RESULT_REBUILD_PAGES : 0;
}

bool auto_play_date_reached(const WORLD& world, const CALENDAR_DATE& target)
{
    return !target.is_later_than(world.current_date);
}

AUTO_PLAY_OUTCOME auto_play_to_date(const CALENDAR_DATE& target, int32_t sim_argument)
{
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    if (!world || auto_play_date_reached(*world, target))
        return AUTO_PLAY_NOTHING;

    // Least version: with the standings display the simulation page plays the days and the
    // bars stay locked until it is done. While that page is not built the
    // days are played here, as with the simple display, so the bars are
    // never left locked with nothing to unlock them.
    if (local_user.auto_play_display != AUTO_PLAY_SIMPLE) {
        if (registered_page_constructor(SIM_PAGE_ID)) {
            if (lower_area_page)
                lower_area_page->enable_buttons(false);
            if (upper_area_page)
                upper_area_page->enable_buttons(false);
            const int32_t arguments[] = {SIM_MODE_TO_DATE, sim_argument,
                                         int32_t(target.year) * 10000 + target.month * 100 + target.day, 1};
            create_page_from_arguments(SIM_PAGE_ID, arguments, 4);
            return AUTO_PLAY_HANDED_TO_SIM_PAGE;
        }
        app_open_screen_port("SIM_PAGE", SIM_MODE_TO_DATE);
    }

    // The simple loop: a typed key, a quit request or a notice waiting for
    // the user ends it between days. It runs no frames, so a remote viewer
    // (web server mode) is answered between the days; a click it sends
    // waits for the frames after the loop.
    open_key_queue();
    last_key = -1;
    gs_auto_play_running = 1;
    while (!auto_play_date_reached(*world, target)) {
        if (last_key != -1 || quit_requested || frame_requests.quit || frame_requests.force_quit ||
            status_notice.mode != 0)
            break;
        const bool advanced = advance_world(world, false);
        web_server_handle_request();
        if (!advanced)
            break;
    }
    gs_auto_play_running = 0;
    last_key = -1;
    close_key_queue();
    return AUTO_PLAY_DAYS_PLAYED;
}

void UPPER_AREA_PAGE::monitor_calendar_wheel()
{
    // Under the real-time strip the days are not to be seen.
    if (!calendar_background || !calendar_background->shown)
        return;
    const int32_t left = calendar_background->x + calendar_left;
    const int32_t right = calendar_background->x + calendar_right;
    const int32_t top = calendar_background->y + calendar_top;
    const int32_t bottom = calendar_background->y + calendar_bottom;
    if (!(mouse_x > left && mouse_x < right && mouse_y > top && mouse_y < bottom)) {
        mouse_over_calendar = false;
        return;
    }
    // Notches turned before the pointer came in were meant for something
    // else.
    if (!mouse_over_calendar) {
        mouse_over_calendar = true;
        wheel_steps_seen = wheel_steps;
        return;
    }
    // However far the wheel went, the strip moves at most ten years.
    const int32_t steps = std::clamp<int32_t>(wheel_steps - wheel_steps_seen, -3660, 3660);
    if (steps == 0)
        return;
    wheel_steps_seen = wheel_steps;
    // Turning the wheel away from the user goes back in time.
    if (steps > 0)
        first_shown_date.subtract_days(steps);
    else
        first_shown_date.add_days(-steps);
    refresh_calendar();
}
