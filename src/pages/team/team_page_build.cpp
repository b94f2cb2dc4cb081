// The team screen's build: the frame with the tab menu that fits the team,
// its header menus, the view of the selected tab and the title.

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_texts.h"
#include "pages/team/team_tab_menus.h"
#include "platform/image.h"
#include "platform/label_texts.h"
#include "platform/message_boxes.h"
#include "ui/app/app_settings.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/player_list_panel.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/wm_manager.h"

namespace {

// The caption menus and the developer button both take this height, so the objects in the frame's
// header line up.
constexpr int32_t HEADER_MENU_HEIGHT = 21;
constexpr int32_t HEADER_MENU_MARGIN = 16;  // beside the caption
constexpr int32_t SELECTOR_LOGO_SIZE = 16;
constexpr int32_t TITLE_LOGO_SIZE = 150;
// The standard grid row and its growth with the text size setting.
constexpr int32_t STANDARD_ROW_HEIGHT = 20;
// The text size setting is held to 0 to 2 before it is multiplied, so a row is 20, 23 or 26 high.
constexpr int32_t ROW_HEIGHT_PER_FONT_STEP = 3;
// What the views leave under a player list: ten rows and a gap, or for the
// pitching staff twelve rows less a little.
constexpr int32_t LIST_ROWS_RESERVED = 10;
// Together with the ten rows this keeps 10 * 20 + 8 = 208 under the list at the standard text
// size, and 10 * 26 + 8 = 268 at the largest.
constexpr int32_t LIST_EXTRA_RESERVED = 8;
constexpr int32_t SHORT_LIST_ROWS_RESERVED = 12;
// The negative extra gives a little height back to the list: 12 * 20 - 4 = 236 is reserved at the
// standard text size.
constexpr int32_t SHORT_LIST_EXTRA_RESERVED = -4;
// The player strategy view fills the lowest twelve rows itself: its list
// ends a little above them rather than under the view's headings.
constexpr int32_t STRATEGY_LIST_EXTRA_RESERVED = 4;
// The view sets a player list opens on.
constexpr int32_t LIST_BATTING_VIEWS = 1;
// Both view set numbers also serve as indexes into last_view_names in dispatch_view, so changing
// one changes which remembered name is used.
constexpr int32_t LIST_PITCHING_VIEWS = 2;
// The position filters of the lists.
constexpr uint8_t FILTER_ALL_PLAYERS = 0;
constexpr uint8_t FILTER_PITCHERS = 1;
constexpr uint8_t FILTER_BATTERS = 14;
// The Reports view's report built as a view of its own.
constexpr int32_t TEAM_REPORT_DEVELOPMENT_VIEW = 37;

// The views that fill the frame to its bottom (browsers, full-height
// tables) leave the frame's toolbar strip out.
bool tab_takes_toolbar_strip(int32_t tab_item_id)
{
    // A new tab gets the toolbar strip unless it is listed here, since the default answers true.
    // The depth chart tabs rely on that default.
    switch (tab_item_id) {
    case TEAM_TAB_HOME:
    case TEAM_TAB_SALARIES:
    case TEAM_TAB_SCHEDULE:
    case TEAM_TAB_BATTING_LEADERS:
    case TEAM_TAB_PITCHING_LEADERS:
    case TEAM_TAB_FIELDING_LEADERS:
    case TEAM_TAB_TEAM_RANKINGS:
    case TEAM_TAB_NEWS:
    case TEAM_TAB_REPORTS:
    case TEAM_TAB_HISTORY:
        return false;
    default:
        return true;
    }
}

// Adds one entry to a header menu's popup. The code tells the page callback which command was
// chosen and the value carries its argument, such as a team id. The icon is optional.
void add_header_item(WM_MENU* menu, int32_t code, int32_t value, bool separator_before, const char* text,
                     const IMAGE* icon = nullptr)
{
    WM_BUTTON* item = menu->popup->add_item(&page_event_callback, widget_code(code), value, separator_before, text);
    // An entry that could not be made is skipped without notice, and an image without pixels is
    // not set, so the entry then shows its text alone.
    if (item && icon && icon->has_pixels())
        item->set_image(icon);
}

// A missing database or world counts as no online league, so callers need no check of their own.
bool world_is_online_league()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world && world->settings.online_league_mode != 0;
}

bool world_uses_online_service()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world && world->settings.online_registered != 0;
}

}  // namespace

// Rows grow with the text size, so heights reserved in rows must be worked out through this
// function rather than from the standard row height. The clamp keeps an odd setting from giving
// negative or huge rows: a setting of 5 still gives 26.
int32_t team_view_row_height()
{
    return STANDARD_ROW_HEIGHT + ROW_HEIGHT_PER_FONT_STEP * std::clamp<int32_t>(gs_font_size_modifier, 0, 2);
}


// Forgets what the previous build left in the page's fields. The panel and widget pointers are
// only set to null here, not deleted. Each view fills just the fields it needs, so without this
// step a field it does not use would still point at a widget of the view before.
void TEAM_PAGE::clear_build_state()
{
    frame = nullptr;
    player_list = nullptr;
    header_menu = nullptr;
    roster_filter_menu = nullptr;
    news_list = nullptr;
    message_panel = nullptr;
    small_list_panel = nullptr;
    // The loop variable is a reference to the pointer, so the assignment clears the array's own
    // entry and not a copy.
    for (SMALL_PLAYER_LIST_PANEL*& panel : roster_panels)
        panel = nullptr;
    roster_panel_count = 0;
    drop_cells.clear();
    usable_view_height = 0;
    bullpen_area = nullptr;
    bullpen_refresh_pending = 0;
    strategy_grids[0].reset();
    strategy_grids[1].reset();
    strategy_drop_area = nullptr;
    for (int32_t i = 0; i < TEAM_SCOUTING_SLIDERS; ++i) {
        scouting_slider_bars[i] = nullptr;
        scouting_share_labels[i] = nullptr;
    }
    scouting_budget_label = nullptr;
}

void TEAM_PAGE::create_page()
{
    // This comes before the early returns, so a page without a team is left with empty fields
    // rather than old pointers.
    clear_build_state();
    if (!team)
        return;
    LEAGUE* league = current_database ? current_database->get_league(team->league_id) : nullptr;
    std::string record_line;
    if (league) {
        // The standings are brought up to date before the record line is composed. Without a
        // league the line stays empty and the rest of the page is still built.
        calculate_standings(league);
        record_line = team_record_line(*team, *league);
    }
    // The wanted tab may not fit this team, so it is corrected before the frame is made:
    // build_frame uses it for the tab menu, the selection and the toolbar strip. The corrected tab
    // is also the one remembered for the next visit.
    tab_item_id = fix_team_tab_item(*team, tab_item_id);
    tab_id = tab_item_id;
    team_screen_selections.last_tab_item = tab_item_id;
    // All later steps use the frame without checking it, so the build ends here if there is none.
    if (!build_frame(league))
        return;
    if (gs_developer_tools)
        build_developer_button();
    build_organisation_selector();
    // This is the default height for a list, set before the view is chosen. A view with other
    // needs, such as the pitching staff, computes it again for itself.
    compute_usable_view_height(LIST_ROWS_RESERVED, LIST_EXTRA_RESERVED);
    dispatch_view();
    build_action_menu();
    if (!build_title(record_line.c_str()))
        return;
    // dispatch_view builds nothing for the news tab; its view is made here, once the title is set.
    // That tab also goes without the import and export menu.
    if (frame->selected_id == TEAM_TAB_NEWS)
        create_news_view();
    else
        build_import_export_menu();
    // The header objects are created at position 0, 0, so they are arranged only after the last
    // one has been added.
    frame->arrange_header_objects();
}

bool TEAM_PAGE::build_frame(LEAGUE* league)
{
    int32_t count = 0;
    // The league may be null here. The number of tabs comes back through count, which has to be
    // set before the frame's layout is filled in.
    PANEL_TAB* tabs = team_tab_menu(choose_team_tab_menu(*team, league, tab_item_id), &count);
    frame = make_widget<PANEL_FRAME>(
        nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                  .tabs = tabs,
                                  .tab_count = count,
                                  .selected_id = tab_item_id,
                                  .options = uint8_t(tab_takes_toolbar_strip(tab_item_id) ? PANEL_FRAME_HOLDER : 0),
                                  .code = TEAM_CODE_TAB});
    if (frame)
        add_to_area(frame, true);
    return frame != nullptr;
}

// Makes an empty caption menu that is not yet attached to anything. The caller adds the entries,
// then positions the popup and hands the menu to the frame's header. It returns null if the menu
// could not be made.
WM_MENU* TEAM_PAGE::add_header_menu(const char* caption)
{
    WM_MENU* menu =
        make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.rect = {0, 0, 1, HEADER_MENU_HEIGHT}, .caption = caption});
    if (!menu)
        return nullptr;
    menu->set_text(caption, true);
    // The menu starts one unit wide, and its width is read again after the caption is set. The
    // margin is added to that: a width of 90 becomes 106.
    menu->resize(clamp16(menu->width + HEADER_MENU_MARGIN), menu->height, true);
    return menu;
}

void TEAM_PAGE::build_developer_button()
{
    auto* button = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.rect = {0, 0, 0, HEADER_MENU_HEIGHT},
                                                                  .style = STYLE_PANEL_BUTTON,
                                                                  .caption = "AI Resets All Teams",
                                                                  .code = TEAM_CODE_DEVELOPER_EXPORT});
    if (button)
        frame->add_header_object(button);
}

void TEAM_PAGE::build_organisation_selector()
{
    // A team without a top team gets no selector, and header_menu then stays null.
    TEAM* top = organisation_top_team(*team);
    if (!top)
        return;
    WM_MENU* menu = add_header_menu(top->get_team_name_alt(true));
    if (!menu)
        return;
    for (const ORGANISATION_ITEM& item : list_organisation_items(*team)) {
        TEAM* listed = current_database->get_team(item.team_id);
        // An entry whose team is not found is still listed, just without a logo.
        const IMAGE* logo = listed ? listed->get_logo_image(SELECTOR_LOGO_SIZE, SELECTOR_LOGO_SIZE) : nullptr;
        // All entries share one code; the team id in the value tells them apart.
        add_header_item(menu, TEAM_CODE_ORGANISATION, item.team_id, item.separator_before, item.text.c_str(), logo);
    }
    menu->position_popup();
    frame->add_header_object(menu);
    // Only the organisation selector is kept in this field. The import and export menu is added to
    // the header without being remembered.
    header_menu = menu;
}

void TEAM_PAGE::compute_usable_view_height(int32_t rows, int32_t extra)
{
    // With a content height of 700 and standard rows, the default reserve leaves 700 - 200 - 8 =
    // 492 for the list, and the pitching staff's leaves 700 - 240 + 4 = 464. On a very low frame
    // the result stops at 1 instead of turning negative.
    usable_view_height = std::max(frame->get_content_height() - rows * team_view_row_height() - extra, 1);
}

// Puts a player list at the top of the frame's content area. A negative position_filter leaves the
// stored filter as it is. When the list settings are to be kept, both the filter and the view set
// passed in are ignored and view set 0 is used. If filled is null, the team's active list is built
// and shown.
void TEAM_PAGE::add_player_list(int32_t position_filter, int32_t view_set, int32_t height, int32_t list_kind,
                                PTRARRAY* filled)
{
    PLAYER_LIST_STATE& state = player_list_state();
    // A list command chose the filter itself: the rebuilt list keeps it.
    if (state.keep_list_settings)
        view_set = 0;
    else if (position_filter >= 0)
        state.list_settings.position = uint8_t(position_filter);
    if (!filled) {
        team->build_active_list(false);
        filled = &team->player_list;
    }
    const WM_MANAGER* holder = frame->content;
    const int32_t left = holder->x;
    const int32_t top = holder->y;
    // The right and bottom edges are inclusive, hence the - 1: a left edge of 10 and a width of
    // 800 end at 809. The height counts as at least 1, so the bottom never lies above the top.
    player_list = new (std::nothrow) PLAYER_LIST_PANEL(
        clamp16(left), clamp16(top), clamp16(left + frame->get_content_width() - 1),
        clamp16(top + std::max(height, 1) - 1), uint8_t(list_kind), *filled, frame, 0, view_set);
    // The failure is logged and not reported to the caller, so the view's other parts are still
    // built while player_list is null.
    if (!player_list) {
        log_failed_widget("PLAYER_LIST_PANEL", "it could not be made");
        return;
    }
    frame->add_child(player_list, false);
}

// The view of the frame's selection; the views' own parts come from their
// builders.
void TEAM_PAGE::dispatch_view()
{
    const int32_t shown = frame->selected_id;
    KELM_STRING* view_names = player_list_state().last_view_names;
    // Where a view has a player list, the list is added before the view's own builder runs.
    switch (shown) {
    case TEAM_TAB_HOME: create_home_view(); break;
    case TEAM_TAB_EDITOR: create_team_editor_view(); break;
    case TEAM_TAB_ROSTER: create_roster_view(); break;
    case TEAM_TAB_TRANSACTIONS:
    case TEAM_TAB_DISABLED_LIST:
    case TEAM_TAB_MINOR_LEAGUES:
    case TEAM_TAB_WAIVERS:
    case TEAM_TAB_TRADE_STATUS:
    case TEAM_TAB_PLAYOFF_ROSTER: create_transactions_view(); break;
    case TEAM_TAB_TRANSACTIONS_LOG: create_transactions_log_view(); break;
    case TEAM_TAB_PITCHING:
        // This replaces the default height and must come before the list is added, which takes its
        // height from usable_view_height.
        compute_usable_view_height(SHORT_LIST_ROWS_RESERVED, SHORT_LIST_EXTRA_RESERVED);
        pair_list_view_names(&view_names[LIST_BATTING_VIEWS], &view_names[LIST_PITCHING_VIEWS], true);
        add_player_list(FILTER_PITCHERS, LIST_PITCHING_VIEWS, usable_view_height);
        create_pitching_staff_view();
        break;
    case TEAM_TAB_LINEUP_VS_RHP:
    case TEAM_TAB_LINEUP_VS_LHP:
    case TEAM_TAB_LINEUP_VS_RHP_DH:
    case TEAM_TAB_LINEUP_VS_LHP_DH:
        pair_list_view_names(&view_names[LIST_BATTING_VIEWS], &view_names[LIST_PITCHING_VIEWS], false);
        add_player_list(FILTER_BATTERS, LIST_BATTING_VIEWS, usable_view_height);
        create_lineups_view();
        break;
    case TEAM_TAB_LINEUP_OVERVIEW:
        add_player_list(FILTER_BATTERS, LIST_BATTING_VIEWS, usable_view_height);
        create_lineup_menus();
        break;
    case TEAM_TAB_7_DAY_LINEUPS: create_7_day_lineups_view(); break;
    case TEAM_TAB_OVERALL_STRATEGY:
        // No list is added here. The filter is written directly, so unlike in add_player_list it
        // is changed even when the list settings are to be kept.
        player_list_state().list_settings.position = FILTER_ALL_PLAYERS;
        create_overall_strategy_view();
        break;
    case TEAM_TAB_PLAYER_STRATEGY:
        // Only a manager who controls the team gets the player list; the view itself is made
        // either way. The height is worked out on the spot and leaves usable_view_height alone: a
        // content height of 700 gives 700 - 240 - 4 = 456.
        if (current_database->active_human_manager &&
            current_database->active_human_manager->can_control_team(team->team_id))
            add_player_list(FILTER_ALL_PLAYERS, 0,
                            frame->get_content_height() - SHORT_LIST_ROWS_RESERVED * team_view_row_height() -
                                STRATEGY_LIST_EXTRA_RESERVED);
        create_player_strategy_view();
        break;
    case TEAM_TAB_FINANCES: create_finances_view(); break;
    case TEAM_TAB_GRAPHS: create_finance_graphs_view(); break;
    case TEAM_TAB_POSSIBLE_FREE_AGENTS: create_possible_free_agents_view(); break;
    case TEAM_TAB_SALARIES: create_salaries_view(); break;
    case TEAM_TAB_SCOUTING: create_scouting_director_view(); break;
    case TEAM_TAB_PERSONNEL: create_personnel_view(); break;
    case TEAM_TAB_SCHEDULE: create_schedule_view(); break;
    case TEAM_TAB_BATTING_LEADERS: create_batting_leaders_view(); break;
    case TEAM_TAB_PITCHING_LEADERS: create_pitching_leaders_view(); break;
    case TEAM_TAB_FIELDING_LEADERS: create_fielding_leaders_view(); break;
    case TEAM_TAB_TEAM_RANKINGS: create_team_record_view(); break;
    case TEAM_TAB_REPORTS: create_reports_view(); break;
    case TEAM_TAB_HISTORY: create_team_history_view(); break;
    case TEAM_TAB_ADVANCED: create_player_salary_report_view(); break;
    case TEAM_TAB_PLAYER_DEVELOPMENT: create_player_development_view(); break;
    case TEAM_TAB_MINOR_LEAGUE_OVERVIEW: create_minor_league_system_view(); break;
    case TEAM_TAB_GRAPHICAL_DEPTH_CHART:
        player_list_state().list_settings.position = FILTER_BATTERS;
        create_depth_chart_view();
        break;
    case TEAM_TAB_INTERNATIONAL: create_international_complex_view(); break;
    default:
        // Both ends of the depth chart range belong to it. Any other tab without a case, the news
        // tab among them, builds nothing here.
        if (shown >= TEAM_TAB_DEPTH_CHART_FIRST && shown <= TEAM_TAB_DEPTH_CHART_LAST) {
            add_player_list(FILTER_BATTERS, LIST_BATTING_VIEWS, usable_view_height);
            create_additional_holder_area_menus();
        }
        break;
    }
}

bool TEAM_PAGE::build_title(const char* record_line)
{
    std::string main = std::string(team->name.c_str()) + " " + team->nickname.c_str();
    // A parent id of zero or less means there is no parent. Only a parent that is found adds the
    // bracket with the level and its abbreviation, as in "Springfield Hawks (level, SPR)".
    const TEAM* parent = team->parent_team_id > 0 ? current_database->get_team(team->parent_team_id) : nullptr;
    if (parent)
        main += std::string(" (") + league_level_text(team->level, false) + ", " + parent->abbr.c_str() + ")";
    // The development report is no report page: the page history names it.
    const bool development_report = frame->selected_id == TEAM_TAB_REPORTS &&
                                    team_screen_selections.selected_team_report == TEAM_REPORT_DEVELOPMENT_VIEW;
    const std::string history = std::string(team->abbr.c_str()) + " " +
                                (development_report ? "Player Development Report" : frame->get_title_text());
    // The page's own title is set first, with the history text. If that fails, the upper area is
    // left untouched and create_page stops.
    if (!set_title(main.c_str(), record_line, history.c_str())) {
        error_msgbox("TEAM_PAGE::create_page - unable to set title");
        return false;
    }
    TEAM* top = organisation_top_team(*team);
    const IMAGE* logo = team->get_logo_image(TITLE_LOGO_SIZE, TITLE_LOGO_SIZE);
    const IMAGE* organisation_logo = top ? top->get_logo_image(TITLE_LOGO_SIZE, TITLE_LOGO_SIZE) : nullptr;
    // The upper area is optional: without it the title still counts as set. The organisation logo
    // passed on is null when the team has no top team.
    if (upper_area_page &&
        !upper_area_page->set_title(main.c_str(), record_line, team->get_text_color(), team->get_background_color(),
                                    nullptr, logo, organisation_logo, nullptr)) {
        error_msgbox("TEAM_PAGE::create_page - unable to set title");
        return false;
    }
    return true;
}

bool TEAM_PAGE::import_export_allowed() const
{
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    // An all-star team is refused, and so is any team outside an online league or not controlled
    // by the active manager. A team with a parent must also be marked as a human team: with parent
    // id 12 and human_team unset the answer is no, even if the manager can control it.
    return team && !team->allstar_team && world_is_online_league() && manager &&
           manager->can_control_team(team->team_id) && (team->parent_team_id <= 0 || team->human_team);
}

void TEAM_PAGE::build_import_export_menu()
{
    // The check comes before the menu is made, so no empty menu appears in the header.
    if (!import_export_allowed())
        return;
    WM_MENU* menu = add_header_menu("Import/Export");
    if (!menu)
        return;
    // The online service replaces the file and FTP commands rather than adding to them. These
    // entries need no argument, so their value is 0 and the code alone tells them apart.
    if (world_uses_online_service()) {
        add_header_item(menu, TEAM_CODE_EXPORT_TO_SERVICE, 0, false, "Export Team");
        add_header_item(menu, TEAM_CODE_IMPORT_FROM_SERVICE, 0, false, "Import Team");
    } else {
        add_header_item(menu, TEAM_CODE_EXPORT_TO_FILE, 0, false, "Export Team to File");
        add_header_item(menu, TEAM_CODE_IMPORT_FROM_FILE, 0, false, "Import Team from File");
        add_header_item(menu, TEAM_CODE_EXPORT_VIA_FTP, 0, false, "Export Team via FTP");
        add_header_item(menu, TEAM_CODE_IMPORT_VIA_FTP, 0, false, "Import Team via FTP");
    }
    // The popup is positioned only after all entries are in, as with the organisation selector.
    menu->position_popup();
    frame->add_header_object(menu);
}
