/*
 * Builds a league's spring page as a frame with five tabs and keeps its place across page links. A
 * constructor sets the tab, from an argument or from a link that holds the league id and then the
 * tab. create_page then finds the league through current_league_id, builds frame and title and
 * calls the view of that tab. Clicks return through handle_page: another tab opens a new page,
 * while a leaders menu's choice goes into local_user and asks for a rebuild. The standings borrow
 * fields from the season's standings, so the season must be counted again afterwards.
 */
#include "pages/league_stats/spring_page.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/league/league_page_texts.h"
#include "platform/clamp16.h"
#include "platform/data_device.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "reports/league_preseason_prediction_page.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/page_link.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/browser_panel.h"
#include "ui/panels/grid_background.h"
#include "ui/panels/player_list_panel.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int32_t CODE_TAB = 1;
constexpr int32_t TITLE_LOGO_SIZE = 150;
// Logo, name, W, L, PCT, GB and G; the weights, the titles and the cells written for each row all
// follow this order.
constexpr int32_t COLUMNS = 7;
constexpr int32_t LOGO_SIZE = 24;
constexpr int16_t VISIBLE_ROWS = 20;

// Null when there is no database or no world, so callers need only one check.
LEAGUE* league_of(int32_t id)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    return world ? world->get_league(id) : nullptr;
}

// One line of a division table. The team belongs to the database; record and games behind are
// copies and stay as they are when the standings are counted again.
struct SPRING_ROW {
    TEAM* team;
    WIN_LOSS_RECORD record;
    double games_behind;
};

// The division's teams with their spring records, by games behind, ties by
// id; a team alone in its division leads it.
std::vector<SPRING_ROW> division_rows(const LEAGUE& league, int32_t sub_league, int32_t division)
{
    PTRARRAY teams;
    league.get_teams_of_division(sub_league, &teams, division);
    std::vector<SPRING_ROW> rows;
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        if (!team)
            continue;
        // The games behind come from alternate_gb, which holds spring figures only after
        // calculate_spring_training_standings has run.
        SPRING_ROW row{team, {}, team->alternate_gb};
        team->calc_split_record(&row.record, GAME_TYPE_SPRING_TRAINING, SPLIT_ALL);
        rows.push_back(row);
    }
    if (rows.size() == 1)
        rows[0].games_behind = 0.0;
    // The id settles ties, so the order does not depend on how the division lists its teams.
    std::stable_sort(rows.begin(), rows.end(), [](const SPRING_ROW& a, const SPRING_ROW& b) {
        if (a.games_behind != b.games_behind)
            return a.games_behind < b.games_behind;
        return a.team->team_id < b.team->team_id;
    });
    return rows;
}

}  // namespace

// Zero gives "-", a whole number drops its decimals, so 3.0 gives "3", and a half such as 1.5 is
// shown with one decimal.
std::string spring_games_behind_text(double games_behind)
{
    if (games_behind == 0.0)
        return "-";
    if (games_behind == std::floor(games_behind))
        return std::to_string(int64_t(games_behind));
    return decimal_to_text(1, games_behind);
}

SPRING_PAGE::SPRING_PAGE(int32_t shown_tab) : PAGE_BASE(SPRING_PAGE_ID)
{
    tab_item_id = shown_tab;
    tab_id = shown_tab;
    // A page rebuilt from a link keeps the level the user chose last; one
    // opened afresh lists its league's level.
    if (const LEAGUE* league = league_of(current_league_id))
        player_list_state().list_settings.level = league->league_level;
}

// Reads the values in the order in which write_to_page_link stores them. After a failed read the
// page still exists, but current_league_id is untouched, so create_page shows the league that was
// current already.
SPRING_PAGE::SPRING_PAGE(DATA_DEVICE* link) : PAGE_BASE(SPRING_PAGE_ID)
{
    // Marks the league as unknown until the first value has been read.
    user_id = -1;
    int32_t league = 0;
    if (!link || !read_long(link, &league)) {
        error_msgbox("SPRING_PAGE::SPRING_PAGE - unable to read user id from page link");
        return;
    }
    user_id = league;
    int32_t tab = 0;
    if (!read_long(link, &tab)) {
        error_msgbox("SPRING_PAGE::SPRING_PAGE - unable to read tab item id from page link");
        return;
    }
    tab_item_id = tab;
    tab_id = tab;
    current_league_id = league;
}

// Writes the league id first and the tab second; the link constructor depends on that order. A
// failure on the id ends the program, one on the tab is reported and returned as false.
bool SPRING_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link || !write_long(link, user_id))
        fatal_error_exit("SPRING_PAGE::write_to_page_link - unable to write user id to page link");
    if (!write_long(link, tab_item_id)) {
        error_msgbox("SPRING_PAGE::write_to_page_link - unable to write tab item id to page link");
        return false;
    }
    return true;
}

int32_t SPRING_PAGE::monitor()
{
    return monitor_with_help(tab_item_id);
}

// Takes clicks on the frame's tabs first, then the two ranges of menu codes, and leaves everything
// else to the base page.
int32_t SPRING_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    if (panel_frame && object == panel_frame) {
        // The position filter is dropped when the tab changes, so batting leaders open with all
        // positions. The chosen kind of players is kept.
        local_user.leaders_position = 0;
        if (!open_page<SPRING_PAGE>(panel_frame->selected_id))
            fatal_error_exit("SPRING_PAGE::handle_page - unable to create page");
        return WM_RESULT_SWITCH;
    }
    // The upper bound covers the four pitching kinds. The number is stored without its view, so 1
    // means rookies among the batters and relievers among the pitchers.
    if (code >= SPRING_CODE_PLAYERS && code <= SPRING_CODE_PLAYERS + 3) {
        local_user.leaders_players = code - SPRING_CODE_PLAYERS;
        return WM_RESULT_REBUILD_PAGE;
    }
    // Zero is "Combined"; the others are the position numbers themselves.
    if (code >= SPRING_CODE_POSITION && code <= SPRING_CODE_POSITION + 10) {
        local_user.leaders_position = code - SPRING_CODE_POSITION;
        return WM_RESULT_REBUILD_PAGE;
    }
    return PAGE_BASE::handle_page(object, code, value);
}

// Builds the page from nothing each time. The pointers are cleared before the first return, so a
// page that stops early holds none from a previous build.
void SPRING_PAGE::create_page()
{
    panel_frame = nullptr;
    spring_stats_panel = nullptr;
    // The list is a member and is only added to later; without this a rebuild would list the
    // players twice.
    spring_players.remove_all();
    standings_grids[0] = standings_grids[1] = nullptr;
    player_filter_menu = nullptr;
    position_filter_menu = nullptr;
    if (!current_database)
        return;
    // From here on user_id names the league on show, which is also what a page link will save.
    user_id = current_league_id;
    LEAGUE* league = league_of(user_id);
    if (!league) {
        // A link kept from a league since deleted opens the manager's own
        // league; without one there is nothing to show.
        current_database->init_current_league_and_team();
        user_id = current_league_id;
        league = league_of(user_id);
        if (!league) {
            error_msgbox("This league no longer exists.");
            return;
        }
    }
    set_panel_tab(&tabs[0], "Spring Standings", 0, SPRING_TAB_STANDINGS);
    set_panel_tab(&tabs[1], "Spring Batting Leaders", 0, SPRING_TAB_BATTING_LEADERS);
    set_panel_tab(&tabs[2], "Spring Pitching Leaders", 0, SPRING_TAB_PITCHING_LEADERS);
    set_panel_tab(&tabs[3], "Sortable Spring Stats", 0, SPRING_TAB_SORTABLE_STATS);
    set_panel_tab(&tabs[4], "Preseason Predictions", 0, SPRING_TAB_PREDICTIONS);
    panel_frame = make_widget<PANEL_FRAME>(nullptr,
                                           PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                                              .tabs = tabs,
                                                              .tab_count = 5,
                                                              .selected_id = tab_item_id,
                                                              .code = CODE_TAB});
    if (!panel_frame)
        fatal_error_exit("SPRING_PAGE::create_page - unable to create panel frame");
    // The frame joins the area before any view is built, because the views take their sizes from
    // its content and add their widgets to it.
    add_to_area(panel_frame, true);
    const std::string title = std::string(league->name.c_str()) + " Spring Coverage";
    if (!set_title(title.c_str(), "", title.c_str())) {
        error_msgbox("SPRING_PAGE::create_page - unable to set title");
        return;
    }
    // The title set above stands on its own when there is no logo or no upper area.
    if (IMAGE* logo = league->get_logo_image(TITLE_LOGO_SIZE, TITLE_LOGO_SIZE); logo && upper_area_page)
        upper_area_page->set_title(title.c_str(), "", TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET, nullptr, logo, nullptr,
                                   nullptr);
    // An unknown tab leaves the frame empty.
    switch (tab_item_id) {
    case SPRING_TAB_STANDINGS: create_standings_view(*league); break;
    case SPRING_TAB_BATTING_LEADERS: create_leaders_view(*league, false); break;
    case SPRING_TAB_PITCHING_LEADERS: create_leaders_view(*league, true); break;
    case SPRING_TAB_SORTABLE_STATS: create_sortable_stats_view(*league); break;
    case SPRING_TAB_PREDICTIONS: create_predictions_view(*league); break;
    default: break;
    }
}

// Gives each sub-league a grid in one half of the frame, with its divisions below one another. The
// spring count must come before the first division_rows call and the season count after the last,
// since both work on the same standings fields.
void SPRING_PAGE::create_standings_view(LEAGUE& league)
{
    calculate_spring_training_standings(&league);
    const int32_t width = panel_frame->get_content_width();
    const int32_t height = panel_frame->get_content_height();
    const int32_t half = width / 2;
    const int16_t weights[COLUMNS] = {int16_t(-LOGO_SIZE), 10, 2, 2, 3, 2, 2};
    for (int32_t s = 0; s < league.sub_leagues.count; ++s) {
        const SUB_LEAGUE* sub_league = league.get_sub_league(s);
        if (!sub_league)
            continue;
        const int32_t left = s == 0 ? 0 : half;
        // The corners are inclusive. With a width of 1001 each half is 500, so the left grid
        // covers 0 to 499 and the right one 500 to 999.
        WM_GRID* grid = create_styled_grid_with_background(
            panel_frame, clamp16(left), 0, clamp16(left + half - 1), clamp16(height - 1), COLUMNS, weights,
            VISIBLE_ROWS, skin_style(STYLE_GRID_DEFAULT_ROW_HIGHLIGHT), skin_style(STYLE_TABLE_SCROLLBAR));
        if (!grid)
            continue;
        panel_frame->add_child(grid, true);
        // The member has room for two grids; the check keeps the index inside it.
        if (s < 2)
            standings_grids[s] = grid;
        int32_t row = 0;
        for (int32_t d = 0; d < sub_league->divisions.count; ++d) {
            const DIVISION* division = sub_league->get_division(d);
            if (!division)
                continue;
            std::string heading = division->name.c_str();
            // Sub-league "Atlantic" and division "North" read "Atlantic North"; without a
            // sub-league name the division stands alone.
            if (!sub_league->name.is_empty())
                heading = std::string(sub_league->name.c_str()) + " " + heading;
            grid->add_text_cell(0, row, skin_style(STYLE_GRID_TITLE_SMALL_RIGHT), " ");
            grid->add_text_cell(1, row, skin_style(STYLE_GRID_TITLE), heading.c_str());
            const char* titles[] = {"W", "L", "PCT", "GB", "G"};
            for (int32_t c = 0; c < 5; ++c)
                grid->add_text_cell(c + 2, row, skin_style(STYLE_GRID_TITLE_SMALL_RIGHT), titles[c]);
            ++row;
            for (const SPRING_ROW& line : division_rows(league, s, d)) {
                TEAM* team = line.team;
                if (auto* image =
                        make_widget<WM_IMAGE>(nullptr, WM_IMAGE_LAYOUT{.rect = {0, 0, LOGO_SIZE, LOGO_SIZE}})) {
                    // A missing or empty logo leaves the image blank, while the cell still gets
                    // its widget.
                    if (const IMAGE* logo = team->get_logo_image(LOGO_SIZE, LOGO_SIZE); logo && logo->has_pixels())
                        image->picture.copy_image(logo);
                    // When the grid does not accept the image, nobody else holds it, so it is
                    // deleted here.
                    if (!grid->set_cell_object(0, row, image))
                        delete image;
                }
                // The team's id travels with the button, and a click hands it to the application's
                // global event handler, not to handle_page.
                grid->add_button_cell(1, row, team->get_team_name_alt(true), skin_style(STYLE_GRID_ENTRY_BUTTON),
                                      &app_global_event, widget_code(LINK_TEAM), team->team_id,
                                      WM_BUTTON_EVENT_CLICK);
                const WIN_LOSS_RECORD& r = line.record;
                // In the order of the titles above. Games are wins plus losses, so a 12-8 record
                // shows 20.
                const std::string cells[] = {std::to_string(r.wins), std::to_string(r.losses),
                                             standings_pct_text(r.pct), spring_games_behind_text(line.games_behind),
                                             std::to_string(r.wins + r.losses)};
                for (int32_t c = 0; c < 5; ++c)
                    grid->add_text_cell(c + 2, row, skin_style(STYLE_GRID_ENTRY_SMALL_RIGHT), cells[c].c_str());
                ++row;
            }
        }
        grid->update_scroll_position();
    }
    // The spring ranking used the scratch standings fields: the season's
    // are counted again.
    calculate_standings(&league);
}

// Has the report written first and then opens the page it names from the leagues' HTML folder.
// With no page name or no folder the tab stays empty.
void SPRING_PAGE::create_predictions_view(const LEAGUE& league)
{
    const KELM_STRING page = make_league_preseason_prediction_report(league.league_id, false);
    const FOLDER* folder = current_database->html_leagues_folder;
    if (page.is_empty() || !folder)
        return;
    auto* browser = new (std::nothrow)
        BROWSER_PANEL(*folder, panel_frame->get_content_width(), int16_t(panel_frame->get_content_height() - 1),
                      panel_frame, false, false, false, page);
    if (!browser)
        return;
    panel_frame->add_child(browser, true);
    browser->show(true);
}

// Every active player with a game line of the league's spring games, in
// the database's order, listed with his spring lines.
void SPRING_PAGE::create_sortable_stats_view(const LEAGUE& league)
{
    const PTRARRAY& active = current_database->active_players;
    for (int32_t i = 0; i < active.count; ++i) {
        auto* player = static_cast<PLAYER*>(active.get(i));
        // The list holds the database's own players, not copies.
        if (player && player->played_spring_training_in_league(league.league_id))
            spring_players.add(player);
    }
    // The panel's corners are inclusive and start at the content's own position: x 10 and a width
    // of 600 end at 609.
    const WM_MANAGER* holder = panel_frame->content;
    spring_stats_panel = new (std::nothrow) PLAYER_LIST_PANEL(
        clamp16(holder->x), clamp16(holder->y), clamp16(holder->x + panel_frame->get_content_width() - 1),
        clamp16(holder->y + panel_frame->get_content_height() - 1), PLAYER_LIST_LEAGUE_STATS, spring_players,
        panel_frame, 0, 0);
    if (!spring_stats_panel) {
        error_msgbox("SPRING_PAGE::create_page - unable to create player list panel");
        return;
    }
    // Switches the list from its default period to the spring games before it joins the frame.
    spring_stats_panel->stats_period = SPLIT_SPRING_TRAINING;
    panel_frame->add_child(spring_stats_panel, false);
}

namespace {

// A link that cannot be read still yields a page, since the constructor only reports the error;
// null means that memory ran out.
PAGE_BASE* spring_from_link(PAGE_LINK* link)
{
    return new (std::nothrow) SPRING_PAGE(link);
}

// (tab); without one the standings.
PAGE_BASE* spring_from_arguments(const int32_t* arguments, int32_t count)
{
    return new (std::nothrow) SPRING_PAGE(arguments && count > 0 ? arguments[0] : SPRING_TAB_STANDINGS);
}

}  // namespace

void register_spring_page()
{
    // The first entry reopens the page from a saved link, the second builds it from plain
    // arguments; both use the same page id.
    register_page_class(SPRING_PAGE_ID, &spring_from_link);
    register_page_constructor(SPRING_PAGE_ID, &spring_from_arguments);
}
