// The schedule page's layout: the tabs, the title, the live controls above
// the live views, the day controls above the scores, and the two auto-play
// menus of the tool bar.

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/league/league_schedule_page.h"
#include "platform/date_texts.h"
#include "platform/kelm_string.h"
#include "platform/message_boxes.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/check_box.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// The two style numbers go to get_date_string: the title style for the world's date under the page
// title, the short one inside menu texts.
constexpr int32_t DATE_STYLE_TITLE = 8;
constexpr int32_t DATE_STYLE_SHORT = 2;
constexpr int32_t LOGO_SIZE = 150;
constexpr int32_t HEADER_BUTTON_WIDTH = 80;
constexpr int32_t SPEED_LIST_WIDTH = 120;
constexpr int32_t UPLOAD_LABEL_WIDTH = 200;
constexpr int32_t DATE_PICKER_WIDTH = 260;
constexpr int32_t DATE_PICKER_HEIGHT = 20;
constexpr int32_t ARROW_WIDTH = 13;
constexpr int32_t ARROW_HEIGHT = 15;
// schedule_event_items leaves out events whose type is above this number, so a new event type with
// a higher number stays out of the menu until this is raised.
constexpr int32_t LAST_LISTED_EVENT_TYPE = 28;
// Sent to app_global_event and not to the page's own handler, so it has to be a code that the
// application-wide handler knows.
constexpr int32_t FINISH_SIM_CODE = 138;

// Each value is a world rts_speed. The list box is opened with rts_speed as its selected value, so
// a speed that can be set elsewhere needs a row here to show up as selected. Value 0 is the paused
// state, which also turns the Pause button into Continue.
const WM_LIST_ITEM SPEEDS[] = {{"Paused", 0},      {"Real-Time", 1},   {"Factor 2", 2},    {"Factor 5", 5},
                               {"Factor 10", 10},  {"Factor 20", 20},  {"Factor 40", 40},  {"Factor 60", 60},
                               {"Factor 120", 120}, {"Factor 300", 300}};

// A team counts when it is human-run itself or when its direct parent is. The search goes up one
// level and no further: a club two steps below a human team does not count. An unknown team id
// gives false.
bool human_run(const DATABASE* database, int32_t team_id)
{
    const TEAM* team = database->get_team(team_id);
    if (!team)
        return false;
    if (team->human_team)
        return true;
    // Ids of 0 or less mean no parent here and are not looked up.
    const TEAM* parent = team->parent_team_id > 0 ? database->get_team(team->parent_team_id) : nullptr;
    return parent && parent->human_team;
}

// Both sides must resolve to a team before either is tested, so a game with one undecided side is
// not a human game even when the other side is human-run.
bool human_organisation_game(const DATABASE* database, const SCHEDULED_GAME* game)
{
    return database->get_team(game->home_team) && database->get_team(game->away_team) &&
           (human_run(database, game->home_team) || human_run(database, game->away_team));
}

// sort_schedule_games asks this before it calls get_date on a game. The month is tested ahead of
// get_days_in_month, so that call does not see a month of 0 or 13. Day 31 of a 30-day month fails
// the last test.
bool valid_day(const SCHEDULED_GAME* game)
{
    return game->year > 0 && game->month >= 1 && game->month <= 12 && game->day >= 1 &&
           game->day <= get_days_in_month(game->year, game->month);
}

// The menus are closed to a manager of an online league who is not its
// commissioner.
bool menus_allowed(const WORLD& world)
{
    // Outside online mode the menus are open to all. In online mode a null database or no active
    // manager also closes them, since there is nobody to ask for the commissioner's role.
    if (!world.settings.online_league_mode)
        return true;
    const DATABASE* database = current_database;
    const HUMAN_MANAGER* manager = database ? database->active_human_manager : nullptr;
    return manager && manager->is_commissioner();
}

// The menu is made without a parent. The caller tests it for null, fills its popup and hands it to
// the frame with add_toolbar_button.
WM_MENU* make_tool_menu(const char* caption)
{
    auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.style = STYLE_PANEL_ACTION_BUTTON, .caption = caption});
    return menu;
}

}  // namespace

// The ids are the view constants themselves, which lets create_page pass its view straight to the
// frame as the selected tab. The two live tabs come and go with the live flag, so a tab's position
// in the list is no stable key; use the id.
std::vector<SCHEDULE_TAB> schedule_tabs(bool live)
{
    if (live)
        return {{"Live Coverage!", SCHEDULE_VIEW_LIVE_COVERAGE},
                {"Live Game Webcast", SCHEDULE_VIEW_WEBCAST},
                {"Scores", SCHEDULE_VIEW_SCORES},
                {"Upcoming Schedule", SCHEDULE_VIEW_UPCOMING}};
    return {{"Scores", SCHEDULE_VIEW_SCORES}, {"Upcoming Schedule", SCHEDULE_VIEW_UPCOMING}};
}

// Collects the league's coming events, sorts them, then turns each into a menu text and the event
// type that the menu item will send.
std::vector<SCHEDULE_EVENT_ITEM> schedule_event_items(const WORLD& world, int32_t league_id)
{
    std::vector<const LEAGUE_EVENT*> events;
    for (int32_t i = 0; i < world.league_events.count; ++i) {
        const auto* event = static_cast<const LEAGUE_EVENT*>(world.league_events.get(i));
        // The start must be strictly later than the world's date: on 1 May an event of 1 May is
        // left out and one of 2 May is listed.
        if (event && !event->deleted && event->league_id == league_id && !event->event_over &&
            event->type <= LAST_LISTED_EVENT_TYPE && event->start_date.is_later_than(world.current_date))
            events.push_back(event);
    }
    // The later date sorts first, so an event in June stands above one in May. The sort is stable:
    // events of the same day keep the order they have in the world's list.
    std::stable_sort(events.begin(), events.end(), [](const LEAGUE_EVENT* a, const LEAGUE_EVENT* b) {
        return a->start_date.is_later_than(b->start_date);
    });
    std::vector<SCHEDULE_EVENT_ITEM> items;
    // The texts are built into std::string at once, because the string from get_date_string is a
    // temporary that ends with this statement.
    for (const LEAGUE_EVENT* event : events)
        items.push_back({std::string(get_date_string(event->start_date, DATE_STYLE_SHORT).c_str()) + ": " +
                             event->name.c_str(),
                         event->type});
    return items;
}

// Orders games in place by three keys: human organisations first, then the earlier day, then the
// earlier start. Without an open database teams can't be looked up and the list keeps its order.
// The vector must hold no null pointers, as the comparison reads each game without a test.
void sort_schedule_games(std::vector<SCHEDULED_GAME*>* games)
{
    const DATABASE* database = current_database;
    if (!database || !games)
        return;
    std::stable_sort(games->begin(), games->end(), [database](const SCHEDULED_GAME* a, const SCHEDULED_GAME* b) {
        const bool human_a = human_organisation_game(database, a);
        const bool human_b = human_organisation_game(database, b);
        // This key outranks the date: a human team's game on 5 May comes before a game of two
        // computer teams on 4 May.
        if (human_a != human_b)
            return human_a;
        if (!valid_day(a) || !valid_day(b))
            return false;
        const CALENDAR_DATE day_a = a->get_date();
        const CALENDAR_DATE day_b = b->get_date();
        if (!day_a.equals(day_b))
            return day_b.is_later_than(day_a);
        // Both sides pass the same argument, so the two start times can be compared with each
        // other.
        return a->get_universal_start_time(0.0f) < b->get_universal_start_time(0.0f);
    });
}

// Splits games into the two columns of the scores view and works out starter_turns for the teams
// that play. It reads games and date, so both must be set for the shown day before the call.
void LEAGUE_SCHEDULE_PAGE::prepare_scores_lists()
{
    // The lists are emptied before the world is tested, so a page without a world shows no games
    // left from an earlier day.
    left_games.clear();
    right_games.clear();
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    if (!world)
        return;
    for (SCHEDULED_GAME* game : games) {
        // The home team decides the column. Sub-league 0 goes left; any other sub-league goes
        // right, and so does a game whose home team can't be found.
        TEAM* home = database->get_team(game->home_team);
        (home && home->sub_league_id == 0 ? left_games : right_games).push_back(game);
        for (int32_t team_id : {game->home_team, game->away_team}) {
            if (team_id == 0)
                continue;
            // The entry is the sum of the two counts: 4 unplayed games and 1 day without a game
            // give 5. The cast makes the addition 64-bit.
            if (database->get_team(team_id))
                starter_turns[team_id] = int64_t(world->count_unplayed_games_before(team_id, date)) +
                                         world->count_days_without_game(date, team_id);
        }
    }
    sort_schedule_games(&left_games);
    sort_schedule_games(&right_games);
}

// Builds the page in a fixed order: the model data, the frame with its tabs, the title, then the
// chosen view and its controls. Each early return leaves the later parts unbuilt, so code that
// uses the page's widgets has to expect null pointers.
void LEAGUE_SCHEDULE_PAGE::create_page()
{
    // Cleared ahead of the first early return. Otherwise a page that stops halfway would keep
    // pointers to widgets of its previous build.
    frame = nullptr;
    clock_label = nullptr;
    upload_label = nullptr;
    coverage_grid_1 = coverage_grid_2 = nullptr;
    date_selector = nullptr;
    view_holder = nullptr;
    auto_play_menu = event_menu = nullptr;
    tab_id = view;
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    if (!world)
        return;
    clock_seconds = world->rts_clock;
    LEAGUE* league = DATABASE::take_current_league(database);
    if (!league)
        return;
    league_id = league->league_id;
    IMAGE* logo = league->get_logo_image(LOGO_SIZE, LOGO_SIZE);
    // prepare_scores_lists splits games as it finds it, so the day list is refreshed first.
    refresh_day_list();
    prepare_scores_lists();

    const bool live = schedule_live_view_showing(*world);
    const std::vector<SCHEDULE_TAB> tab_list = schedule_tabs(live);
    // The frame layout takes tabs.data(), so the vector gets its full size before the entries are
    // filled and isn't resized afterwards.
    tabs.clear();
    tabs.resize(tab_list.size());
    for (size_t i = 0; i < tab_list.size(); ++i)
        set_panel_tab(&tabs[i], tab_list[i].caption, 0, tab_list[i].id);
    const bool day_views = view == SCHEDULE_VIEW_SCORES || view == SCHEDULE_VIEW_UPCOMING;
    frame = make_widget<PANEL_FRAME>(nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                                               .tabs = tabs.data(),
                                                               .tab_count = int32_t(tabs.size()),
                                                               .selected_id = view,
                                                               .options = uint8_t(day_views ? 1 : 0),
                                                               .code = SCHEDULE_CODE_TAB});
    if (!frame)
        return;
    add_to_area(frame, true);

    // The caption is looked up by the id the frame reports as selected, which need not be in the
    // list: with no match the caption stays empty and the title holds just the league's
    // abbreviation.
    const char* caption = "";
    for (const SCHEDULE_TAB& tab : tab_list)
        if (tab.id == frame->selected_id)
            caption = tab.caption;
    // For a league ABC on the Scores tab the history text is "ABC Scores" and the main title "ABC
    // SCORES". Upper-casing works on a separate string, so the history keeps its mixed case.
    const std::string history = std::string(league->abbr.c_str()) + " " + caption;
    KELM_STRING main_title(history.c_str());
    main_title.to_upper();
    // This is the world's date, not the day picked for the scores.
    const KELM_STRING sub_title = get_date_string(world->current_date, DATE_STYLE_TITLE);
    if (!set_title(main_title.c_str(), sub_title.c_str(), history.c_str())) {
        error_msgbox("LEAGUE_STANDINGS_PAGE::create_page - unable to set title");
        return;
    }
    // The title is set a second time when there is a logo, with the same two texts, because the
    // first call takes no picture.
    if (logo && upper_area_page)
        upper_area_page->set_title(main_title.c_str(), sub_title.c_str(), TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET,
                                   nullptr, logo, nullptr, nullptr);

    if (view == SCHEDULE_VIEW_LIVE_COVERAGE || view == SCHEDULE_VIEW_WEBCAST) {
        // Both live views live inside this blank holder. A refresh empties and refills the holder
        // and leaves the frame, its tabs and its header controls alone.
        view_holder = make_widget<WM_SCRIPT>(
            nullptr, WM_LABEL_LAYOUT{.rect = {0, 0, frame->get_content_width(), frame->get_content_height()},
                                   .style = STYLE_BLANK,
                                   .text = ""});
        if (view_holder) {
            frame->add_child(view_holder, true);
            if (view == SCHEDULE_VIEW_WEBCAST)
                create_webcast_view();
            else
                update_live_coverage();
        }
        // The live tabs also stay while score updates remain after the clock has stopped. The
        // controls act on a running clock, so they are left out then.
        if (world->rts_running)
            build_live_controls();
    }
    if (view == SCHEDULE_VIEW_UPCOMING)
        build_upcoming_view(league);
    if (view == SCHEDULE_VIEW_SCORES) {
        build_scores_view();
        build_day_controls();
        // A day without games gets a one-cell message grid. The return that follows also skips the
        // auto-play menus, so both menu pointers stay null on such a day.
        if (games.empty()) {
            const int16_t columns[] = {1};
            auto* grid = new (std::nothrow)
                WM_GRID(0, 0, int16_t(frame->get_content_width() - 1), 20, 20, 1, columns,
                        skin_style(STYLE_GRID_DEFAULT_ONLY_USED), skin_style(STYLE_BLANK), nullptr, nullptr);
            if (grid) {
                grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE),
                                    "There are no games scheduled on the selected date!");
                frame->add_child(grid, true);
            }
            return;
        }
    }
    build_auto_play_menus(league);
}

// Fills the frame's header for a running real-time day. The frame must exist already. Each widget
// is added only if its creation succeeded, so a failed one leaves the others in place.
void LEAGUE_SCHEDULE_PAGE::build_live_controls()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return;
    int32_t cached = -1;
    if (IMAGE* picture = get_skin_image(IMAGE_DUZ, &cached); picture && picture->has_pixels()) {
        if (auto* image = make_widget<WM_IMAGE>(
                nullptr, WM_IMAGE_LAYOUT{.rect = {0, 0, picture->width, picture->height}, .callback = nullptr})) {
            image->picture.copy_image(picture);
            frame->add_header_object(image);
        }
    }
    // The width grows with the font setting: modifier 0 gives 15 * 8 = 120 pixels, modifier 2
    // gives 25 * 8 = 200.
    clock_label = make_widget<WM_SCRIPT>(
        nullptr, WM_LABEL_LAYOUT{.rect = {0, 0, (wm_font_size_modifier * 5 + 15) * 8, 0},
                               .style = STYLE_LIVE_SCRIPT_TEAM_BOLD,
                               .text = " "});
    if (clock_label) {
        frame->add_header_object(clock_label);
        show_clock();
    }
    if (auto* pause = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.rect = {0, 0, HEADER_BUTTON_WIDTH, 0},
                                                                     .style = STYLE_PANEL_BUTTON_SMALL,
                                                                     .caption = world->rts_speed > 0 ? "Pause" : "Continue",
                                                                     .code = SCHEDULE_CODE_PAUSE}))
        frame->add_header_object(pause);
    if (auto* speeds = make_widget<WM_LIST_BOX>(nullptr, WM_LIST_BOX_LAYOUT{.rect = {0, 0, SPEED_LIST_WIDTH, 0},
                                                                          .item_style = STYLE_DIALOG_LIST_BOX_ITEM,
                                                                          .popup_style = STYLE_DIALOG_LIST_BOX_POPUP,
                                                                          .readout_style = STYLE_PANEL_BUTTON_MENU,
                                                                          .alternate_item_style =
                                                                              STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE,
                                                                          .items = SPEEDS,
                                                                          .item_count = int32_t(std::size(SPEEDS)),
                                                                          .selected_value = world->rts_speed,
                                                                          .code = SCHEDULE_CODE_SPEED}))
        frame->add_header_object(speeds);
    if (auto* label = make_widget<WM_SCRIPT>(nullptr, WM_LABEL_LAYOUT{.style = STYLE_LIVE_SCRIPT_TEAM_BOLD,
                                                                     .text = "   Select Simulation Speed: "}))
        frame->add_header_object(label);
    // Unlike Pause and the speed list, this button names app_global_event as its callback, so the
    // click goes to the application and not to the page.
    if (auto* finish = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.rect = {0, 0, HEADER_BUTTON_WIDTH, 0},
                                                                      .style = STYLE_PANEL_BUTTON_SMALL,
                                                                      .caption = "Finish Sim",
                                                                      .code = FINISH_SIM_CODE,
                                                                      .callback = &app_global_event}))
        frame->add_header_object(finish);
    // Outside online mode upload_label stays null as create_page left it; code that writes to it
    // must test it.
    if (world->settings.online_league_mode) {
        if (auto* broadcast = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON_SMALL,
                                                                             .caption = "Setup Online Broadcast",
                                                                             .code = SCHEDULE_CODE_BROADCAST}))
            frame->add_header_object(broadcast);
        upload_label = make_widget<WM_SCRIPT>(nullptr, WM_LABEL_LAYOUT{.rect = {0, 0, UPLOAD_LABEL_WIDTH, 0},
                                                                      .style = STYLE_LIVE_SCRIPT_TEAM,
                                                                      .text = " "});
        if (upload_label)
            frame->add_header_object(upload_label);
    }
}

// The day controls send the page's own codes. The arrows carry no caption, their picture comes
// from the style.
void LEAGUE_SCHEDULE_PAGE::build_day_controls()
{
    if (auto* jump = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON,
                                                                    .caption = "Jump to current Date",
                                                                    .code = SCHEDULE_CODE_WORLD_DAY}))
        frame->add_header_object(jump);
    if (auto* next = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.rect = {0, 0, ARROW_WIDTH, ARROW_HEIGHT},
                                                                    .style = STYLE_MENU_BAR_NAVIGATION_PAGE_NEXT,
                                                                    .caption = "",
                                                                    .code = SCHEDULE_CODE_NEXT_DAY}))
        frame->add_header_object(next);
    // The two years are one before and fifty after that of the shown day: a day in 2030 gives 2029
    // and 2080. They are taken from date, so they move along when the page is built for another
    // year.
    date_selector = new (std::nothrow)
        DATE_SELECTOR(&page_event_callback, widget_code(SCHEDULE_CODE_DATE), SCHEDULE_CODE_DATE, DATE_PICKER_WIDTH,
                      DATE_PICKER_HEIGHT, date, int16_t(date.year - 1), int16_t(date.year + 50), "PANEL_FRAME");
    if (date_selector)
        frame->add_header_object(date_selector);
    if (auto* back = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.rect = {0, 0, ARROW_WIDTH, ARROW_HEIGHT},
                                                                    .style = STYLE_MENU_BAR_NAVIGATION_PAGE_BACK,
                                                                    .caption = "",
                                                                    .code = SCHEDULE_CODE_PREVIOUS_DAY}))
        frame->add_header_object(back);
    if (auto* box = make_widget<WM_CHECK_BOX>(nullptr, WM_CHECK_BOX_LAYOUT{.style = STYLE_GAME_CHECK_BOX,
                                                                          .caption = "Hide Scores",
                                                                          .code = SCHEDULE_CODE_HIDE_SCORES,
                                                                          .checked = hide_scores != 0}))
        frame->add_header_object(box);
}

// Both menus are filled even when the manager may not use them; they are then switched off as a
// whole, so the items' own enabled state does not matter.
void LEAGUE_SCHEDULE_PAGE::build_auto_play_menus(LEAGUE* league)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return;
    const bool allowed = menus_allowed(*world);
    auto_play_menu = make_tool_menu("Auto-Play...");
    if (auto_play_menu) {
        WM_FLOATING_MENU* items = auto_play_menu->popup;
        // Items that depend on the page's day go to page_event_callback, the fixed spans to
        // app_global_event. With the world at 1 May, Today is enabled for a shown day of 1 May,
        // the selected-date item from 2 May on, and for 30 April neither is.
        if (WM_BUTTON* today = items->add_item(&page_event_callback, widget_code(SCHEDULE_CODE_PLAY_TODAY), 0, false,
                                               "Today"))
            today->set_enabled(date.equals(world->current_date));
        items->add_item(&app_global_event, widget_code(LINK_PLAY_YEAR), 0, true, "... until next Year");
        items->add_item(&app_global_event, widget_code(LINK_PLAY_MONTH), 0, false, "... until next Month");
        items->add_item(&app_global_event, widget_code(LINK_PLAY_WEEK), 0, false, "... until next Week");
        const std::string to_date =
            std::string("... until selected Date: ") + get_date_string(date, DATE_STYLE_SHORT).c_str();
        if (WM_BUTTON* until = items->add_item(&page_event_callback, widget_code(SCHEDULE_CODE_AUTO_PLAY_TO_DATE),
                                               0, true, to_date.c_str()))
            until->set_enabled(date.is_later_than(world->current_date));
        auto_play_menu->set_enabled(allowed);
        frame->add_toolbar_button(auto_play_menu);
    }

    event_menu = make_tool_menu("Auto-Play until Event...");
    if (!event_menu)
        return;
    // The item's value is the event type, which is what app_global_event receives along with
    // LINK_PLAY_TO_EVENT.
    for (const SCHEDULE_EVENT_ITEM& item : schedule_event_items(*world, league->league_id))
        event_menu->popup->add_item(&app_global_event, widget_code(LINK_PLAY_TO_EVENT), item.type, false,
                                    item.text.c_str());
    // The test relies on the order of the league states: those numbered below the offseason offer
    // the end of the playoffs.
    if (league->league_state < LEAGUE_STATE_OFFSEASON)
        event_menu->popup->add_item(&app_global_event, widget_code(LINK_PLAY_PLAYOFFS), 0, false, "End of Playoffs");
    event_menu->set_enabled(allowed);
    frame->add_toolbar_button(event_menu);
}
