// The top bar's real-time strip: while the world plays a day in real time it
// takes the calendar's place with the broadcast logo, the simulated clock,
// the speed list, the newest scoring plays of the current league and a box
// for the game of the manager's club.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <new>
#include <string>
#include <strings.h>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/game_options.h"
#include "model/world/park.h"
#include "model/world/real_time_controls.h"
#include "model/world/score_update.h"
#include "model/world/world.h"
#include "platform/clamp16.h"
#include "platform/date_texts.h"
#include "platform/number_texts.h"
#include "platform/sys/pump.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/page_base.h"
#include "ui/framework/upper_area_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"

namespace {

// The strip's last row. Two text lines share it, split at 18: the upper one runs from 2 to 18 and
// the lower one from 18 to this value.
constexpr int32_t STRIP_BOTTOM = 35;
constexpr int32_t CODE_LIVE_SCORES = 142;
constexpr int32_t CODE_SPEED = 143;
constexpr int32_t CODE_FOLLOW_GAME = 144;
// The followed game's box shows a finished game: a state no counter takes.
constexpr int32_t FINAL_SHOWN = -2;

// One choice of the speed list. The value is the multiplier live_clock_second applies to real
// time, so 0 holds the clock still and 60 passes a minute each second.
struct SPEED {
    const char* text;
    int32_t value;
};
constexpr SPEED speeds[] = {{"Paused", 0},     {"Real-Time", 1},  {"Factor 2", 2},    {"Factor 5", 5},
                            {"Factor 10", 10}, {"Factor 20", 20}, {"Factor 40", 40},  {"Factor 60", 60},
                            {"Factor 120", 120}, {"Factor 300", 300}};

void* code_data(int32_t code)
{
    return reinterpret_cast<void*>(intptr_t(code));
}

// The user's font size modifier widens the strip's parts; a setting far
// outside what the skins offer is held to their range.
int32_t font_modifier()
{
    int32_t f = 0;
    if (!app_get_setting_int("FONT_SIZE_MODIFIER", &f))
        return 0;
    // At the low end of -4 the widths built from this stay positive: 20 * f + 190 gives 110 and 40
    // * f + 300 gives 140. At 10 they give 390 and 700.
    return std::clamp<int32_t>(f, -4, 10);
}

// Returns null when the allocation fails, so a caller that hangs children on the label must check
// it first. Flags of -1 leave the label's own justification alone, while 0 is a real value and
// overwrites it.
WM_SCRIPT* add_label(WM_SCREEN_OBJECT* parent, const char* style, int32_t left, int32_t top, int32_t right,
                     int32_t bottom, const char* text, int32_t flags = -1)
{
    auto* label = new (std::nothrow)
        WM_SCRIPT(skin_style(style), clamp16(left), clamp16(top), clamp16(right), clamp16(bottom), text);
    if (!label)
        return nullptr;
    if (flags >= 0)
        label->label_flags = uint32_t(flags);
    parent->add_child(label, true);
    return label;
}

void add_logo(WM_SCREEN_OBJECT* parent, TEAM* team)
{
    auto* image = new (std::nothrow) WM_IMAGE(3, 3, 30, 30, nullptr, nullptr, 0, 0);
    if (!image)
        return;
    // Without a logo, or with one that has no pixels, the image is still added but gets no
    // picture. The texts beside it start at a fixed 40, so they do not move.
    if (const IMAGE* logo = team ? team->get_logo_image(30, 30) : nullptr; logo && logo->has_pixels()) {
        image->picture.copy_image(logo);
        image->picture.scale_to(30, 30);
    }
    parent->add_child(image, true);
}

// An invisible button over the whole panel.
void add_click_area(WM_SCRIPT* panel, int32_t code, int32_t value)
{
    // The button is a child of the panel, so emptying the panel takes it away too. Each rebuild
    // that wants a clickable panel has to add it again, after the panel's other parts.
    auto* button = new (std::nothrow)
        WM_BUTTON(skin_style(STYLE_BLANK), 0, 0, clamp16(panel->width - 1), clamp16(panel->height - 1), " ", nullptr,
                  &page_event_callback, code_data(code), value, WM_BUTTON_EVENT_CLICK);
    if (button)
        panel->add_child(button, true);
}

// The result points into the team's own string, so it is for immediate use and not for keeping. An
// unknown team gives an empty text.
const char* abbreviation(DATABASE* database, int32_t team_id)
{
    const TEAM* team = database->get_team(team_id);
    return team ? team->abbr.c_str() : "";
}

// Callers take c_str() of the returned temporary inside the call that uses it. The temporary lives
// until that full expression ends, so the pointer must not be stored.
std::string number(int32_t value)
{
    return std::to_string(value);
}

// A game in progress changes this whenever the box would show something
// else: 0 before the first pitch, then a mix of the clock, the inning, the
// batting side and the score.
int32_t game_state_counter(const GAME* game)
{
    const SCHEDULED_GAME* scheduled = game->scheduled_game;
    if (game->awaiting_start || !scheduled)
        return 0;
    // Unsigned arithmetic lets the products wrap without undefined behaviour. For 100 seconds,
    // inning 1, side 0 and no runs the mix goes 100, 3101, 6202, 192262, 5960122, and the result
    // is 5960123.
    uint32_t mix = uint32_t(game->game_seconds);
    mix = mix * 31u + scheduled->innings;
    mix = mix * 2u + uint32_t(game->batting_side & 1);
    mix = mix * 31u + scheduled->runs[0];
    mix = mix * 31u + scheduled->runs[1];
    // Keeping 30 bits and adding 1 puts the result between 1 and 2^30. It can therefore never
    // equal the 0 of a game not yet begun or a negative value used for finals.
    return int32_t(mix & 0x3FFFFFFFu) + 1;
}

// "7:05 EST": the start on the manager's clock, without "am" or "pm".
std::string start_time_text(const SCHEDULED_GAME& game, const HUMAN_MANAGER* manager)
{
    const int32_t time = game.get_universal_start_time(manager ? manager->time_zone : 0.0f);
    // The time is hours times 100 plus minutes, so it is turned into minutes before wrapping into
    // one day. 2530 becomes 1530 minutes, wraps to 90 and is shown as 1:30; -30 becomes 1410,
    // which is 23:30.
    int32_t minutes = (time / 100) * 60 + time % 100;
    minutes = ((minutes % 1440) + 1440) % 1440;
    std::string text = format_game_time(int16_t(minutes / 60 * 100 + minutes % 60), false);
    for (const char* suffix : {" pm", " am"}) {
        const size_t at = text.find(suffix);
        // Three characters are the length of either suffix with its space, so a zone name behind
        // it moves up: "7:05 pm EST" becomes "7:05 EST".
        if (at != std::string::npos)
            text.erase(at, 3);
    }
    return text;
}

}  // namespace

// ---- The clock ------------------------------------------------------------------

int32_t live_clock_second(uint32_t now, uint32_t start_tick, int32_t speed_factor, int32_t base_seconds)
{
    // Unsigned subtraction stays right when the tick counter wraps: a start of 4294967291 and a
    // now of 5 give 10 milliseconds.
    const uint32_t elapsed = now - start_tick;
    // Real seconds times the speed are added to the clock's value at the start tick. 2500 ms at
    // factor 20 on a base of 3600 give 50 + 3600 = 3650.
    return round_to_int(double(elapsed) / 1000.0 * double(speed_factor) + double(base_seconds));
}

// Turns seconds of the day into a twelve-hour text. Second 68700 is 19:05:00; with a manager at
// offset -3 the hour becomes 16 and the text begins "4:05:00  PM". Negative seconds count as 0.
std::string live_clock_text(int32_t second, bool has_manager, float zone_offset)
{
    const int32_t s = std::max(second, 0);
    int64_t hour = s / 3600;
    const int32_t minute = (s % 3600) / 60;
    const int32_t sec = s % 60;
    // Converting a NaN or infinite value to an integer is undefined, so such an offset leaves the
    // hour as it is.
    if (has_manager && std::isfinite(zone_offset))
        hour = int64_t(std::trunc(double(hour) + double(zone_offset)));
    hour %= 24;
    // The remainder keeps the sign of the hour, so a western offset early in the day can leave it
    // negative: -2 becomes 22.
    if (hour < 0)
        hour += 24;
    // Hours 0 to 12 stay as they are, so the hour after midnight shows as 0; from 13 on 12 is
    // taken off.
    const int64_t shown = hour < 12 ? hour : (hour > 12 ? hour - 12 : 12);
    char text[48];
    std::snprintf(text, sizeof text, "%lld:%02d:%02d  %s ", static_cast<long long>(shown), int(minute), int(sec),
                  hour < 12 ? "AM" : "PM");
    std::string result = text;
    if (has_manager)
        result += std::string(" ") + time_zone_abbreviation(zone_offset) + " ";
    return result;
}

void UPPER_AREA_PAGE::refresh_live_clock()
{
    if (!live_clock)
        return;
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    const std::string text = live_clock_text(last_clock_second, manager != nullptr, manager ? manager->time_zone : 0);
    live_clock->set_text(text.c_str(), false);
}

void UPPER_AREA_PAGE::monitor_live_clock()
{
    WORLD* world = current_database ? current_database->world : nullptr;
    if (!world || !world->rts_running)
        return;
    const int32_t second = live_clock_second(get_tick_count(), world->rts_last_tick, world->rts_speed, world->rts_clock);
    // Only a later second redraws the text. Calls within the same second cost no redraw, and a
    // slightly smaller result does not make the clock step back.
    if (second > last_clock_second) {
        last_clock_second = second;
        refresh_live_clock();
    }
}

// ---- The strip ----------------------------------------------------------------

void UPPER_AREA_PAGE::build_live_strip()
{
    // Needs a database with a world and an existing menu bar, as none of them is checked here. The
    // calendar should be built before, since a running day hides it below.
    WORLD* world = current_database->world;
    const int32_t f = font_modifier();
    const int32_t Wm = menu_bar->width;
    // The strip's parts are its children, so hiding it hides them all.
    live_strip = add_label(menu_bar, STYLE_LIVE_SCRIPT_BACKGROUND, 0, 0, Wm - 1, STRIP_BOTTOM, "");
    if (!live_strip)
        return;
    if (auto* logo = new (std::nothrow) WM_IMAGE(6, 7, 61, 21, nullptr, nullptr, 0, 0)) {
        int32_t cached = -1;
        if (const IMAGE* picture = get_skin_image(IMAGE_DUZ, &cached); picture && picture->has_pixels()) {
            logo->picture.copy_image(picture);
            logo->picture.scale_to(61, 21);
        }
        live_strip->add_child(logo, true);
    }
    live_clock = add_label(live_strip, STYLE_LIVE_SCRIPT_TEAM, 74, 2, 20 * f + 190, 17, " ", WM_SCRIPT_LEFT_JUSTIFY);
    refresh_live_clock();

    // The lambda only fits the page's callback to the list's signature. The event carries
    // CODE_SPEED, and handle_live_command then reads the chosen speed from the list itself.
    speed_list = new (std::nothrow) WM_LIST_BOX(
        skin_style(STYLE_DIALOG_LIST_BOX_ITEM), skin_style(STYLE_DIALOG_LIST_BOX_POPUP),
        skin_style(STYLE_PANEL_BUTTON_MENU),
        74, 18, clamp16(20 * f + 190), 34,
        [](WM_LIST_BOX* list, void* user_data, int32_t code) { return page_event_callback(list, user_data, code); },
        code_data(CODE_SPEED), 0, skin_style(STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE));
    if (speed_list) {
        live_strip->add_child(speed_list, true);
        for (const SPEED& speed : speeds)
            speed_list->add_item(speed.text, false, speed.value);
        // The items must be in the list before the world's present speed can be selected among
        // them.
        speed_list->select_by_value(world->rts_speed, true);
    }
    add_label(live_strip, STYLE_WHITE_BACKGROUND, 20 * f + 195, 0, 20 * f + 195, STRIP_BOTTOM, "");
    // The parts to the left and right grow with the font and this panel takes what is left. With a
    // bar 1000 wide it spans 200 to 888 at f = 0 and 240 to 848 at f = 2, always ending one pixel
    // before the followed game's panel.
    live_scores_panel =
        add_label(live_strip, STYLE_LIVE_SCRIPT_BACKGROUND, 20 * f + 200, 0, Wm - 20 * f - 112, STRIP_BOTTOM, "");
    followed_game_panel =
        add_label(live_strip, STYLE_LIVE_SCRIPT_BACKGROUND, Wm - 20 * f - 111, 0, Wm - 1, STRIP_BOTTOM, "");

    // The strip and the calendar share the same place, so one of them is hidden here. The panels
    // are filled only when the strip is the one shown.
    if (world->rts_running) {
        if (calendar_background)
            calendar_background->hide(false, true);
        refresh_live_scores();
    } else {
        live_strip->hide(false, true);
    }
}

void UPPER_AREA_PAGE::refresh_top_bar_live_scores()
{
    if (upper_area_page)
        upper_area_page->refresh_live_scores();
}

void UPPER_AREA_PAGE::refresh_live_scores()
{
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    if (!world || !live_scores_panel)
        return;
    const int32_t f = font_modifier();
    const int32_t count = world->count_score_updates(current_league_id);
    // The number of the league's updates decides whether the boxes are rebuilt. While it stays the
    // same the existing boxes are kept.
    if (count != live_score_count) {
        live_score_count = count;
        WM_SCRIPT* panel = live_scores_panel;
        // The old boxes and their click area have to go first, or the new ones would pile up on
        // them.
        WM_SCREEN_OBJECT::unlink(panel, false, true);
        if (count == 0)
            add_label(panel, STYLE_LIVE_SCRIPT_TEXT, 200, 10, 199, 9, "No scoring updates yet.");
        const int32_t span = 40 * f + 300;
        // As many boxes as fit at the least width, which are then widened to fill the panel: 1000
        // pixels at f = 0 give 3 boxes of 333. A panel narrower than one span gets no box.
        const int32_t boxes = span > 0 ? panel->width / span : 0;
        const int32_t box_width = boxes > 0 ? round_to_int(double(panel->width) / boxes) : 0;
        int32_t shown = 0;
        // Walks from the end of the list so that the newest plays come first. Skipped entries do
        // not use up a place, because shown grows only for entries that pass the test.
        for (int32_t i = world->score_updates.count - 1; i >= 0 && shown < boxes; --i) {
            const auto* entry = static_cast<const SCORE_UPDATE*>(world->score_updates.get(i));
            // The side indexes the two-element team and run rows below, so any other value must be
            // left out.
            if (!entry || entry->league_id != current_league_id || (entry->side != 0 && entry->side != 1))
                continue;
            const int32_t x = shown * box_width;
            ++shown;
            const bool highlight = entry->kind != 0;
            WM_SCRIPT* box = add_label(panel, highlight ? STYLE_LIVE_SCRIPT_BACKGROUND : STYLE_LIVE_SCRIPT_NEWS_BACKGROUND,
                                       x, 0, x + box_width - 1, STRIP_BOTTOM, "");
            if (!box)
                break;
            const int32_t side = entry->side;
            add_logo(box, database->get_team(entry->team_ids[side]));
            for (int32_t row = 0; row < 2; ++row) {
                const int32_t top = row == 0 ? 2 : 18;
                const int32_t bottom = row == 0 ? 18 : STRIP_BOTTOM;
                add_label(box, row == side ? STYLE_LIVE_SCRIPT_TEAM_BOLD : STYLE_LIVE_SCRIPT_TEAM, 40, top, 5 * f + 86,
                          bottom, abbreviation(database, entry->team_ids[row]));
                add_label(box, row == side && highlight ? STYLE_LIVE_SCRIPT_SCORE_BOLD : STYLE_LIVE_SCRIPT_SCORE,
                          5 * f + 70, top, 10 * f + 94, bottom, number(entry->runs[row]).c_str(),
                          WM_SCRIPT_RIGHT_JUSTIFY);
            }
            // Nine is the length of "Game over", so each text that begins so, in any case, gets no
            // inning. Otherwise the inning stands on the line of the entry's side.
            if (strncasecmp(entry->text.c_str(), "Game over", 9) != 0)
                add_label(box, STYLE_LIVE_SCRIPT_SCORE, 10 * f + 102, side == 0 ? 2 : 18, 15 * f + 126,
                          side == 0 ? 18 : STRIP_BOTTOM, ordinal_text(entry->inning), WM_SCRIPT_LEFT_JUSTIFY);
            if (box->width - 1 >= 15 * f + 132) {
                auto* status = new (std::nothrow)
                    HYPER_TEXT(nullptr, clamp16(15 * f + 132), 0, clamp16(box->width - 2), -1);
                if (status) {
                    box->add_child(status, true);
                    // The text has to be set before content_height is read, since the height
                    // follows from it.
                    status->set_text(entry->text.c_str());
                    const int32_t height = std::min<int32_t>(status->content_height, box->height);
                    status->resize(status->width, clamp16(height), true);
                    // Once added, a part's position is in screen coordinates, hence box->y. Text
                    // 20 high in a box 36 high starts 8 below its top, and the limit on the height
                    // keeps that offset from going negative.
                    status->move_to(status->x, clamp16(box->y + (box->height - height) / 2));
                }
            }
            add_label(box, STYLE_WHITE_BACKGROUND, box->width - 1, 0, box->width - 1, STRIP_BOTTOM, "");
        }
        add_click_area(panel, CODE_LIVE_SCORES, 0);
    }
    // Outside the count test, as the followed game's clock and inning move on without a new
    // scoring update.
    refresh_followed_game();
}

// Expects a current database with a world; refresh_live_scores checks that before calling.
// followed_game_state holds what the panel shows, so it is rebuilt only when the state changes.
void UPPER_AREA_PAGE::refresh_followed_game()
{
    DATABASE* database = current_database;
    WORLD* world = database->world;
    WM_SCRIPT* panel = followed_game_panel;
    if (!panel)
        return;
    const int32_t f = font_modifier();
    const HUMAN_MANAGER* manager = database->active_human_manager;
    TEAM* club = manager ? database->get_team(manager->team_id) : nullptr;
    GAME* game = world->find_user_running_game();
    const int32_t right = panel->width - 1;

    if (!game || game->game_over) {
        SCHEDULED_GAME* played = world->find_user_game_played_today();
        // The game id makes each final a state of its own: game 40 gives -42, and no finished game
        // gives -2. Both stay clear of the 0 and the positive values of game_state_counter.
        const int32_t state = played ? FINAL_SHOWN - played->game_id : FINAL_SHOWN;
        // The final stays as it is until another game ends.
        if (state == followed_game_state)
            return;
        followed_game_state = state;
        WM_SCREEN_OBJECT::unlink(panel, false, true);
        if (!played)
            return;
        add_logo(panel, club);
        // Two comparisons rather than one, so that with equal runs neither club is set in bold.
        const bool away_won = played->runs[0] > played->runs[1];
        const bool home_won = played->runs[1] > played->runs[0];
        add_label(panel, away_won ? STYLE_LIVE_SCRIPT_TEAM_BOLD : STYLE_LIVE_SCRIPT_TEAM, 40, 2, 10 * f + 70, 18,
                  abbreviation(database, played->away_team));
        add_label(panel, home_won ? STYLE_LIVE_SCRIPT_TEAM_BOLD : STYLE_LIVE_SCRIPT_TEAM, 40, 18, 10 * f + 70,
                  STRIP_BOTTOM, abbreviation(database, played->home_team));
        add_label(panel, STYLE_LIVE_SCRIPT_SCORE_BOLD, 10 * f + 65, 2, 15 * f + 85, 18, number(played->runs[0]).c_str(),
                  0);
        add_label(panel, STYLE_LIVE_SCRIPT_SCORE_BOLD, 10 * f + 65, 18, 15 * f + 85, STRIP_BOTTOM,
                  number(played->runs[1]).c_str(), 0);
        add_label(panel, STYLE_LIVE_SCRIPT_TEXT, 10 * f + 40, 10, right - 4, 27, "F", WM_SCRIPT_RIGHT_JUSTIFY);
        // Returns before the click area is added: a final cannot be clicked, as there is no
        // running game to follow.
        return;
    }

    const int32_t state = game_state_counter(game);
    if (state == followed_game_state)
        return;
    followed_game_state = state;
    WM_SCREEN_OBJECT::unlink(panel, false, true);
    add_logo(panel, club);
    const SCHEDULED_GAME* scheduled = game->scheduled_game;
    if (state != 0) {
        // Row 0 is the away club and row 1 the home club, in the same order as runs. The batting
        // row gets the bold name and the inning beside it.
        const int32_t batting = game->batting_side == 1 ? 1 : 0;
        for (int32_t row = 0; row < 2; ++row) {
            const int32_t top = row == 0 ? 2 : 18;
            const int32_t bottom = row == 0 ? 18 : STRIP_BOTTOM;
            const int32_t team_id = row == 0 ? scheduled->away_team : scheduled->home_team;
            add_label(panel, row == batting ? STYLE_LIVE_SCRIPT_TEAM_BOLD : STYLE_LIVE_SCRIPT_TEAM, 40, top,
                      10 * f + 70, bottom, abbreviation(database, team_id));
            add_label(panel, STYLE_LIVE_SCRIPT_SCORE_BOLD, 65, top, 10 * f + 85, bottom,
                      number(scheduled->runs[row]).c_str(), WM_SCRIPT_RIGHT_JUSTIFY);
        }
        add_label(panel, STYLE_LIVE_SCRIPT_TEXT, 85, batting == 0 ? 2 : 18, right, batting == 0 ? 18 : STRIP_BOTTOM,
                  ordinal_text(scheduled->innings), WM_SCRIPT_RIGHT_JUSTIFY);
    } else {
        add_label(panel, STYLE_LIVE_SCRIPT_TEAM, 40, 0, 10 * f + 86, 17, abbreviation(database, scheduled->away_team));
        add_label(panel, STYLE_LIVE_SCRIPT_TEAM, 40, 18, 10 * f + 86, STRIP_BOTTOM,
                  abbreviation(database, scheduled->home_team));
        add_label(panel, STYLE_LIVE_SCRIPT_TEXT, 10 * f + 40, 10, right - 2, 27,
                  start_time_text(*scheduled, manager).c_str(), WM_SCRIPT_RIGHT_JUSTIFY);
    }
    // The click carries the game's id and not its pointer, because the game may have ended by the
    // time the click is handled.
    add_click_area(panel, CODE_FOLLOW_GAME, scheduled->game_id);
}

// ---- The strip's commands ------------------------------------------------------------

bool UPPER_AREA_PAGE::handle_live_command(int32_t code, int32_t value, int32_t* result)
{
    // Returns whether the code was handled here, while result tells the page what to do next. The
    // scores panel's CODE_LIVE_SCORES is not handled here and returns false.
    WORLD* world = current_database ? current_database->world : nullptr;
    if (code == CODE_SPEED) {
        *result = 0;
        if (!world || !speed_list)
            return true;
        // The speed comes from the list's selection, not from value. The pages are marked for
        // update only when the call reports true.
        if (set_real_time_speed(*world, speed_list->selected_value, get_tick_count()))
            mark_all_pages_for_update();
        return true;
    }
    if (code == CODE_FOLLOW_GAME) {
        *result = 0;
        if (!world)
            return true;
        // The box names its game by id: the game must still be running.
        for (int32_t i = 0; i < world->games_in_progress.count; ++i) {
            auto* game = static_cast<GAME*>(world->games_in_progress.get(i));
            // If no running game has this id any more, the result stays 0 and the click does
            // nothing.
            if (game && game->scheduled_game && game->scheduled_game->game_id == value && !game->game_over) {
                *result = follow_game(game);
                break;
            }
        }
        return true;
    }
    return false;
}

int32_t UPPER_AREA_PAGE::follow_game(GAME* game)
{
    const HUMAN_MANAGER* manager = current_database->active_human_manager;
    // The leading colons are needed: without them the name would mean this method, which hides the
    // free function.
    if (!::follow_game(*current_database->world, *game, manager ? manager->team_id : 0))
        return 0;
    const SCHEDULED_GAME* scheduled = game->scheduled_game;
    // The argument is true for a start time of 1900 or later. The pictures are loaded before the
    // game screen is opened.
    if (game->park)
        game->park->load_pictures(scheduled->time > 1899);
    // The world's day keeps the game among its games in progress: the screen
    // follows it live and never frees it.
    if (!app_open_game_screen(game, 0))
        return 0;
    // The area is switched only after the screen has opened; if that fails, 0 is returned and the
    // present area stays.
    show_game_screen_area();
    return WM_RESULT_CROSSFADE;
}
