// The play menu: finish the day, today's game of the manager, the real-time
// simulation's controls, and auto-play to a date or a league event.

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/league/league_order.h"
#include "model/season/scheduled_game.h"
#include "model/season/scheduled_game_order.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/image.h"
#include "platform/ptrarray.h"
#include "ui/app/app_settings.h"
#include "ui/framework/date_selector.h"
#include "ui/menus/complex_menu.h"
#include "ui/menus/complex_menu_parts.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"

namespace {

// Adapts the typed comparison to the untyped, three-argument form that the array's sort takes; the
// third argument is unused.
int events_by_date(const void* a, const void* b, void*)
{
    return compare_league_events_by_date(static_cast<const LEAGUE_EVENT*>(a), static_cast<const LEAGUE_EVENT*>(b), 1);
}

int games_by_date(const void* a, const void* b, void*)
{
    return compare_scheduled_games_by_date(static_cast<const SCHEDULED_GAME*>(a), static_cast<const SCHEDULED_GAME*>(b),
                                           1);
}

bool same_day(const SCHEDULED_GAME* game, const CALENDAR_DATE& date)
{
    return game->day == date.day && game->month == date.month && game->year == date.year;
}

// The first of the world's games in progress in which the team plays.
GAME* find_manager_game_in_progress(WORLD* world, int32_t team_id)
{
    // Without a team there is nothing to find, and a game with a side still at 0 must not match
    // team 0.
    if (team_id <= 0)
        return nullptr;
    for (int32_t i = 0; i < world->games_in_progress.count; ++i) {
        auto* game = static_cast<GAME*>(world->games_in_progress.get(i));
        const SCHEDULED_GAME* scheduled = game ? game->scheduled_game : nullptr;
        if (scheduled && (scheduled->home_team == team_id || scheduled->away_team == team_id))
            return game;
    }
    return nullptr;
}

struct SPEED_CHOICE {
    const char* text;
    int32_t value;
};
// The values are those of the world's rts_speed, by which the list box selects its line; 0 is the
// pause that the pause entry also tests for.
constexpr SPEED_CHOICE speed_choices[] = {{"Paused", 0},      {"Real-Time", 1},  {"Factor 2", 2},
                                          {"Factor 5", 5},    {"Factor 10", 10}, {"Factor 20", 20},
                                          {"Factor 40", 40},  {"Factor 60", 60}, {"Factor 120", 120},
                                          {"Factor 300", 300}};

int32_t speed_chosen(WM_LIST_BOX* list, void* user_data, int32_t code)
{
    // The list box wants a callback taking a WM_LIST_BOX, so this passes the call on to the
    // popup's common handler.
    return COMPLEX_MENU_POPUP::handle_callback(list, user_data, code);
}

}  // namespace

// The team's next unplayed game with both teams set, by date; null for none.
SCHEDULED_GAME* find_next_manager_game(int32_t team_id)
{
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    if (!world || team_id <= 0)
        return nullptr;
    // The array only borrows the world's games for sorting and is emptied again before it goes out
    // of scope.
    PTRARRAY games;
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        auto* game = static_cast<SCHEDULED_GAME*>(world->scheduled_games.get(i));
        // The date is not compared with today: an unplayed game of today can be the result, and
        // the caller has to tell it apart.
        if (game && !game->played && !game->deleted && game->home_team > 0 && game->away_team > 0 &&
            (game->home_team == team_id || game->away_team == team_id))
            games.add(game);
    }
    games.sort(&games_by_date);
    auto* next = static_cast<SCHEDULED_GAME*>(games.get(0));
    games.remove_all();
    return next;
}

// Adds the menu from top to bottom, with row as the next free grid row. A section picks its column
// layout before adding cells, so a column number passed to add_entry is valid only for the layout
// set last. The final value of row decides the popup's height, so whatever adds a line must also
// advance row.
void COMPLEX_MENU_POPUP::build_play_menu()
{
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    LEAGUE* league = world ? world->get_league(current_league_id) : nullptr;
    // Without a league the popup is left as it was, not even titled.
    if (!league)
        return;
    const MENU_TERMS terms = menu_terms();
    const int32_t F = gs_font_size_modifier;
    const int16_t R = row_height();
    set_title("PLAY MENU");
    // A provisional size, from which the line and the grid take their extent; with F = 1 it is 460
    // by 740. At the end only the height is settled anew, the width stays.
    resize_popup(420 + 40 * F, 700 + 40 * F);
    add_image(client_width() - 25, 0, 25, 25, menu_skin_image(IMAGE_LOGO_ROUND));
    // An online manager who is not commissioner gets the title and logo alone. Further down, an
    // online game therefore implies commissioner rights.
    if (terms.online && !terms.commissioner)
        return;
    add_title_label("PLAY MENU");
    add_line(0, 28, client_width() - 1, 28);
    const int32_t top = 38 + 4 * F;
    WM_GRID* play_grid = add_column(0, top, client_width() - 1, client_height() - 1);
    if (!play_grid)
        return;
    // Under indented an entry goes to column 1. Under logo_row the logo is in column 1 and the
    // text in column 2; label_row has the label in 1 and the control in 2.
    const int16_t one[] = {1};
    const int16_t indented[] = {-27, 1};
    const int16_t logo_row[] = {-27, -30, 1};
    const int16_t label_row[] = {-27, 1, 2};
    HUMAN_MANAGER* manager = database->active_human_manager;
    // 0 stands for no manager or no team; both searches for his games return null for it.
    const int32_t team_id = manager ? manager->team_id : 0;
    const CALENDAR_DATE& today = world->current_date;
    int32_t row = 0;

    // 1, 2. Today.
    add_headline(row++, "TODAY", IMAGE_MENU_ICON_PLAY);
    add_spacer(row++, 4);
    set_columns(2, indented);
    set_entry_icon(add_entry(1, row++, "Finish Today", LINK_FINISH_TODAY, 0), IMAGE_MENU_ICON_FINISH_TODAY, 30);
    set_columns(1, one);

    // 3. Today's game of the manager.
    auto opponent_logo = [&](const SCHEDULED_GAME* scheduled) -> const IMAGE* {
        // The side that is not the manager's. A club that cannot be found gives a null image.
        const int32_t opponent = scheduled->home_team == team_id ? scheduled->away_team : scheduled->home_team;
        TEAM* other = database->get_team(opponent);
        return other ? other->get_logo_image(150, 150) : nullptr;
    };
    auto game_text = [&](const char* lead, const SCHEDULED_GAME* scheduled) {
        // Home games read "vs." and the visitors' name, away games "at" and the home club's; the
        // lead brings its own trailing space.
        if (scheduled->home_team == team_id)
            return std::string(lead) + "vs. " + DATABASE::get_team_name(scheduled->away_team, database, false);
        return std::string(lead) + "at " + DATABASE::get_team_name(scheduled->home_team, database, false);
    };
    // A game in progress takes the place of the list below: the manager goes back into it and is
    // not offered another start. The search covers all the world's running games, not just this
    // league's.
    if (GAME* running = find_manager_game_in_progress(world, team_id)) {
        add_spacer(row++, 4);
        add_headline(row++, "TODAY'S GAME", IMAGE_MENU_ICON_GAME_BASICS);
        set_columns(3, logo_row);
        // The logo needs a taller row. The height has to go back to R afterwards, or the rows that
        // follow would be 30 high too.
        grid->set_row_height(30);
        // The image uses row before the entry advances it, so that both land in the same row.
        add_cell_image(1, row, opponent_logo(running->scheduled_game));
        WM_BUTTON* enter = add_entry(2, row++, game_text("Enter Game ", running->scheduled_game).c_str(), 144,
                                     running->scheduled_game->game_id);
        if (enter)
            enter->x_spacing = 4;
        grid->set_row_height(R);
        set_columns(1, one);
    } else if (manager && manager->league_id > 0) {
        PTRARRAY today_games;
        // These are the games of the league the menu shows, which the loop narrows to the
        // manager's team.
        world->get_games_on_date(&today_games, league->league_id, today);
        bool headline = false;
        for (int32_t i = 0; i < today_games.count; ++i) {
            auto* scheduled = static_cast<SCHEDULED_GAME*>(today_games.get(i));
            if (!scheduled || scheduled->played || scheduled->deleted ||
                (scheduled->home_team != team_id && scheduled->away_team != team_id))
                continue;
            // The headline waits for the first match, so a free day shows no empty section and two
            // games on one day share one headline.
            if (!headline) {
                add_spacer(row++, 4);
                add_headline(row++, "TODAY'S GAME", IMAGE_MENU_ICON_GAME_BASICS);
                headline = true;
            }
            set_columns(3, logo_row);
            grid->set_row_height(30);
            add_cell_image(1, row, opponent_logo(scheduled));
            if (WM_BUTTON* play = add_entry(2, row++, game_text("Play Game ", scheduled).c_str(), 110,
                                            scheduled->game_id))
                play->x_spacing = 4;
            grid->set_row_height(R);
        }
        today_games.remove_all();
        set_columns(1, one);
    }

    // 4, 5. The real-time simulation.
    add_spacer(row++, 8);
    add_headline(row++, "REAL-TIME SIMULATION MODE", IMAGE_MENU_ICON_ADVANCED);
    add_spacer(row++, 4);
    // A running simulation brings up the controls without a look at the schedule.
    bool to_simulate = world->rts_running != 0;
    bool all_finished = false;
    if (!to_simulate) {
        for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
            auto* scheduled = static_cast<SCHEDULED_GAME*>(world->scheduled_games.get(i));
            if (!scheduled || scheduled->league_id != league->league_id || !same_day(scheduled, today) ||
                scheduled->deleted)
                continue;
            // The flag is set by any played game but read only when no unplayed one was found.
            // With 3 of 5 games played to_simulate is true and the flag is ignored; with 5 of 5
            // the text says all are finished; with no games both stay false.
            if (scheduled->played)
                all_finished = true;
            else
                to_simulate = true;
        }
    }
    // 6.
    set_columns(2, indented);
    if (to_simulate) {
        // Running and paused are separate: a paused simulation still has rts_running set, with
        // rts_speed at 0, and the same entry then reads "Continue Simulation".
        if (world->rts_running) {
            WM_BUTTON* pause =
                add_popup_entry(1, row++, world->rts_speed != 0 ? "Pause Simulation" : "Continue Simulation",
                                COMPLEX_MENU_CODE_PAUSE);
            if (pause)
                pause->set_tool_tip("Pauses/continues the active real-time simulation");
            set_entry_icon(pause, world->rts_speed != 0 ? IMAGE_MENU_ICON_BASICS : IMAGE_MENU_ICON_GAME_BASICS, 30);
            WM_BUTTON* finish = add_global_entry(1, row++, "Finish Simulation", LINK_FINISH_SIM, 0);
            if (finish)
                finish->set_tool_tip("Completes all games of the real-time simulation");
            set_entry_icon(finish, IMAGE_MENU_ICON_FINISH_TODAY, 30);
        } else {
            WM_BUTTON* start = add_global_entry(1, row++, "Start Real-Time Simulation", LINK_START_REAL_TIME, 0);
            if (start)
                start->set_tool_tip("Starts the real-time simulation in the background");
            set_entry_icon(start, IMAGE_MENU_ICON_GAME_BASICS, 30);
        }
        set_columns(1, one);
        add_spacer(row++, 4);
        if (terms.online) {
            set_columns(2, indented);
            WM_BUTTON* broadcast = add_entry(1, row++, "Set up RTS Online Broadcast", 149, 0);
            if (broadcast)
                broadcast->set_tool_tip("Lets you configure the broadcast of the real-time simulation for online leagues");
            set_entry_icon(broadcast, IMAGE_MENU_ICON_ONLINE_LEAGUE, 30);
            set_columns(1, one);
            add_spacer(row++, 4);
        }
        set_columns(3, label_row);
        add_label(1, row, STYLE_GRID_ENTRY_LEFT, "Simulation Speed");
        auto* speeds = new (std::nothrow) WM_LIST_BOX(
            skin_style(STYLE_DIALOG_LIST_BOX_ITEM), skin_style(STYLE_DIALOG_LIST_BOX_POPUP),
            skin_style(STYLE_DIALOG_LIST_BOX_READOUT), 0, 0, 99, int16_t(R - 1), &speed_chosen, this,
            COMPLEX_MENU_CODE_SPEED, skin_style(STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE));
        if (speeds) {
            for (const SPEED_CHOICE& choice : speed_choices)
                speeds->add_item(choice.text, false, choice.value);
            speeds->select_by_value(world->rts_speed, true);
            // On success the grid keeps the list and speed_list only remembers it; on failure
            // nothing else holds the list, so it is deleted here.
            if (grid->set_cell_object(2, row, speeds))
                speed_list = speeds;
            else
                delete speeds;
        }
        ++row;
        add_label(1, row, STYLE_GRID_ENTRY_LEFT, "Target Date");
        // The selector gets the last simulated date, and the season's year and the next as its
        // years: 2014 and 2015 for a season of 2014. It is handed to the grid in the same way as
        // the speed list.
        auto* selector = new (std::nothrow) DATE_SELECTOR(
            &COMPLEX_MENU_POPUP::handle_callback, this, COMPLEX_MENU_CODE_TARGET_DATE, 199, int16_t(R - 1),
            world->latest_date_simulated, int16_t(league->season_year), int16_t(league->season_year + 1), "DIALOG");
        if (selector) {
            if (grid->set_cell_object(2, row, selector))
                target_date = selector;
            else
                delete selector;
        }
        // Advanced even when no selector could be made, since the label already takes up the row.
        ++row;
    } else {
        WM_SCRIPT* none = add_label(1, row++, STYLE_VERDANA_BLACK,
                                    all_finished ? "All games today are finished!" : "No games today!");
        if (none)
            none->label_flags |= WM_SCRIPT_LEFT_JUSTIFY;
    }

    // 7. Auto-play until a date.
    set_columns(1, one);
    add_spacer(row++, 8);
    add_headline(row++, "AUTO-PLAY UNTIL...", IMAGE_MENU_ICON_AUTO_PLAY);
    // When the game found is today's, the entry is left out: that game belongs to the section
    // further up.
    if (SCHEDULED_GAME* next = find_next_manager_game(team_id); next && !same_day(next, today)) {
        std::string text = "... Your Next Game (";
        if (next->home_team == team_id)
            text += std::string("vs. ") + DATABASE::get_team_name(next->away_team, database, true);
        else
            text += std::string("at ") + DATABASE::get_team_name(next->home_team, database, true);
        text += ", " + std::to_string(next->month) + "/" + std::to_string(next->day) + "/" +
                std::to_string(next->year) + ")";
        add_global_entry(0, row++, text.c_str(), LINK_PLAY_TO_GAME, next->game_id);
    }
    add_global_entry(0, row++, "... Specified Date", LINK_PLAY_TO_DATE_DIALOG, 0);
    add_global_entry(0, row++, "... Next Week", LINK_PLAY_WEEK, 0);
    add_global_entry(0, row++, "... Next Month", LINK_PLAY_MONTH, 0);
    add_global_entry(0, row++, "... Next Year", LINK_PLAY_YEAR, 0);

    // 8. Auto-play to an event of the league.
    add_spacer(row++, 8);
    add_headline(row++, "AUTO-PLAY TO EVENT...", IMAGE_MENU_ICON_SEPCIAL_EVENT);
    PTRARRAY events;
    for (int32_t i = 0; i < world->league_events.count; ++i) {
        auto* event = static_cast<LEAGUE_EVENT*>(world->league_events.get(i));
        // An event must start after today: on June 10 one of June 10 is dropped and one of June 11
        // stays. Types from LEAGUE_EVENT_BATTER_OF_MONTH upwards are left out by their number, so
        // the order of the event types matters here.
        if (event && !event->deleted && !event->event_over && event->league_id == league->league_id &&
            event->type < LEAGUE_EVENT_BATTER_OF_MONTH && !event->start_date.is_on_or_before_day(today))
            events.add(event);
    }
    events.sort(&events_by_date);
    for (int32_t i = 0; i < events.count; ++i) {
        auto* event = static_cast<LEAGUE_EVENT*>(events.get(i));
        const std::string text = std::string(get_date_text(event->start_date, 2)) + ": " + event->name.c_str();
        // The link carries the event's type, not its place in the sorted list.
        add_global_entry(0, row++, text.c_str(), LINK_PLAY_TO_EVENT, event->type);
    }
    events.remove_all();
    if (league->league_state == LEAGUE_STATE_PLAYOFFS)
        add_global_entry(0, row++, "... until next Playoff Round", LINK_PLAY_ROUND, 0);
    // Relies on the numeric order of the league states: every state numbered below
    // LEAGUE_STATE_OFFSEASON gets this entry.
    if (league->league_state < LEAGUE_STATE_OFFSEASON)
        add_global_entry(0, row++, "... until Playoffs end", LINK_PLAY_PLAYOFFS, 0);

    // 9. Advanced.
    if (!world->rts_running) {
        add_spacer(row++, 8);
        add_headline(row++, "ADVANCED", IMAGE_MENU_ICON_ADVANCED);
        if (terms.commissioner)
            add_entry(0, row++, "Simulation Module", 119, 0);
        add_entry(0, row++, "Play Exhibition Game", 99, 0);
        add_entry(0, row++, "Watch Saved Replay", 100, 0);
    }

    // 10. The size: the whole menu, or the screen less 120 with a scrolling
    // grid.
    int32_t grid_height = -1;
    // By now row is the number of rows used. The resize comes first, since client_height() below
    // has to be that of the new size.
    resize_popup(420 + 40 * F, play_menu_height(screen_image.height, R, row, F, &grid_height));
    // Still negative when the whole menu fits; the grid then fills the client area from top down.
    if (grid_height < 0)
        grid_height = client_height() - 1 - top;
    // Held between 1 and the largest int16_t, so that the cast cannot change the value.
    play_grid->resize(play_grid->width, int16_t(std::clamp(grid_height, 1, 32767)), true);
}

// Returns the popup's height for screen height S, row height R, n rows and font modifier F. The
// grid height stays -1 when everything fits and is that of the scrolling grid otherwise.
int32_t play_menu_height(int32_t S, int32_t R, int32_t n, int32_t F, int32_t* grid_height)
{
    *grid_height = -1;
    // With R = 20, n = 40 and F = 0 the menu needs 20 * 37 + 80 = 820. A screen of 1080 leaves
    // 960, so 820 is returned. A screen of 900 leaves 780: that is returned, with a grid of 700,
    // 80 less than the popup.
    if (S - 120 >= R * (n - 3) + 80)
        return R * (n - 3) + 20 * F + 80;
    *grid_height = S - 200;
    return S - 120;
}
