// The nation page's profile tab: the nation's figures, its states and its
// cities, which the user sorts, filters and selects, and the tab's tools.

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/geography_comparators.h"
#include "model/world/world.h"
#include "pages/admin/draft_view_widgets.h"
#include "pages/world/nation_page.h"
#include "platform/encoders.h"
#include "platform/number_texts.h"
#include "platform/sys/window.h"
#include "reports/kml_export.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/profile_panel_grid.h"
#include "platform/image.h"
#include "ui/ui_codes.h"

using namespace draft_views;

namespace {

constexpr int32_t LEFT_COLUMN_WIDTH = 360;
constexpr int32_t COLUMN_GAP = 4;
constexpr int16_t PROFILE_LABEL_WIDTH = 165;
// The figures run from row 1 to row 11 when the capital is shown: four fixed rows, the capital, a
// gap, four more figures and the map button. With row 0 that makes 12.
constexpr int16_t PROFILE_ROWS = 12;
// The longest search text that the name filter's dialog is asked to take.
constexpr int32_t FILTER_TEXT_LIMIT = 50;
constexpr int16_t STATE_WEIGHTS[] = {4, 1};
// "~2500 m" needs a third more room than the other short columns.
constexpr int16_t CITY_WEIGHTS[] = {4, 4, 3, 2, 2, 3, 2};
constexpr const char* ROW_STYLE = STYLE_GRID_ENTRY_BUTTON;
constexpr const char* SELECTED_ROW_STYLE = STYLE_GRID_ENTRY_BUTTON_BOLD;

struct CITY_HEADING {
    const char* caption;
    int32_t code;
    const char* style;
};
// The order here has to agree with CITY_WEIGHTS and with the cells array in build_cities_table, as
// all three are matched by column index. The right-aligned headings are columns 2 to 4, the ones
// whose cells are built as numbers. handle_profile_command has no case for the altitude and time
// codes, so clicks on those headings leave the order alone there.
constexpr CITY_HEADING CITY_HEADINGS[] = {
    {"Cities", NATION_CODE_SORT_BY_NAME, STYLE_GRID_TITLE_SMALL_LEFT},
    {"State", NATION_CODE_SORT_BY_STATE, STYLE_GRID_TITLE_SMALL_LEFT},
    {"Population", NATION_CODE_SORT_BY_POPULATION, STYLE_GRID_TITLE_SMALL_RIGHT},
    {"Long.", NATION_CODE_SORT_BY_LONGITUDE, STYLE_GRID_TITLE_SMALL_RIGHT},
    {"Lat.", NATION_CODE_SORT_BY_LATITUDE, STYLE_GRID_TITLE_SMALL_RIGHT},
    {"Alt.", NATION_CODE_ALTITUDE_HEADING, STYLE_GRID_TITLE_SMALL_LEFT},
    {"Time", NATION_CODE_TIME_HEADING, STYLE_GRID_TITLE_SMALL_LEFT},
};

std::string fixed_2(double value)
{
    // The result is cut to 47 characters if a value should need more. A longitude of -46.6333
    // becomes "-46.63".
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

WM_BUTTON* heading_cell(WM_GRID* grid, int32_t column, const char* caption, int32_t code, const char* style)
{
    return make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN{column}, GRID_ROW{0},
                                       WM_BUTTON_LAYOUT{.style = style, .caption = caption, .code = code});
}

// Names and words stand at the left of their cells, numbers at the right.
WM_BUTTON* row_cell(WM_GRID* grid, int32_t column, int32_t row, const std::string& text, int32_t code, int32_t id,
                    bool selected, bool number = false)
{
    WM_BUTTON* cell = make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN{column}, GRID_ROW{row},
                                                  WM_BUTTON_LAYOUT{.style = selected ? SELECTED_ROW_STYLE : ROW_STYLE,
                                                                   .caption = text.c_str(),
                                                                   .code = code,
                                                                   .value = id});
    if (cell) {
        const uint32_t side = number ? WM_BUTTON_RIGHT_JUSTIFY : WM_BUTTON_LEFT_JUSTIFY;
        // Both alignment bits are cleared before one is set, because the style may have brought
        // either of them and the two must not stand together.
        cell->set_style_flags((cell->button_flags & ~uint32_t(WM_BUTTON_LEFT_JUSTIFY | WM_BUTTON_RIGHT_JUSTIFY)) | side);
    }
    return cell;
}

// The nation's small flag after its name at the text's height (as the
// label's whole picture it would be stretched over the row).
void set_value_icon(WM_SCRIPT* value, const IMAGE* picture)
{
    // A nation without a flag, or with one that has no pixels, keeps a plain text label.
    if (!value || !picture || !picture->has_pixels())
        return;
    value->label_flags |= WM_SCRIPT_ICON_RIGHT | WM_SCRIPT_ICON_ATTACH;
    value->set_line_icon(picture, WM_LINE_ICON_GAP);
}

// A state's zone as the table shows it: its own, else its nation's, else 0.
float shown_state_zone(const STATE& state)
{
    return state.get_time_zone();
}

int32_t count_leagues(const WORLD& world, int32_t nation_id)
{
    int32_t count = 0;
    for (int32_t i = 0; i < world.leagues.count; ++i)
        if (const auto* league = static_cast<const LEAGUE*>(world.leagues.get(i)); league && league->nation_id == nation_id)
            ++count;
    return count;
}

int32_t count_teams(const DATABASE& database, int32_t nation_id)
{
    // Deleted teams stay in the database's list with a flag set, so they have to be skipped by
    // hand.
    int32_t count = 0;
    for (int32_t i = 0; i < database.teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(database.teams.get(i));
            team && team->nation_id == nation_id && !team->deleted)
            ++count;
    return count;
}

int32_t count_active_players(const DATABASE& database, int32_t nation_id)
{
    int32_t count = 0;
    for (int32_t i = 0; i < database.players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(database.players.get(i));
        // A player counts only when none of these flags is set and no exclusive rights days are
        // left, so the figure can be far below the number of players of this nation in the
        // database.
        if (player && player->nation_id == nation_id && !player->retired && !player->hidden &&
            !player->draft_eligible && !player->deleted && player->exclusive_rights_days == 0)
            ++count;
    }
    return count;
}

// Both filters have to let the city through. An empty name filter passes all names, while a city
// without a name fails any filter text. The state filter passes all cities while no state is
// chosen (id 0), so losing the selected state shows the full list again instead of an empty one.
bool city_passes(const CITY& city, const KELM_STRING& name_filter, bool state_filter, int32_t state_id)
{
    if (!name_filter.is_empty() && (city.name.is_empty() || !stristr(city.name.c_str(), name_filter.c_str())))
        return false;
    return !state_filter || state_id == 0 || (city.state && city.state->id == state_id);
}

}  // namespace

// The order of these steps matters. The states table sets selected_state_id to 0 when that state
// is not among its rows, and the cities table filters by that id. The cities table does the same
// with selected_city_id, and the tools read both ids to decide which buttons are enabled.
void NATION_PAGE::build_profile_view(NATION& nation)
{
    const int32_t figures_height = build_profile_figures(nation);
    build_states_table(nation, figures_height + COLUMN_GAP);
    build_cities_table(nation);
    build_profile_tools();
}

// Returns the panel's height in pixels, which places the states table below it. The height comes
// back even when the panel could not be made, so the rest of the page keeps its layout.
int32_t NATION_PAGE::build_profile_figures(NATION& nation)
{
    // Developer tools add one row at the bottom, and the same flag decides below whether that row
    // is filled.
    const int16_t rows = int16_t(PROFILE_ROWS + (gs_developer_tools ? 1 : 0));
    const int16_t height = int16_t(gs_grid_row_height * rows);
    auto* grid =
        new (std::nothrow) DUVA_PROFILE_PANEL_GRID(0, 0, int16_t(LEFT_COLUMN_WIDTH - 1), int16_t(height - 1), rows,
                                                   "Nation Profile", PROFILE_LABEL_WIDTH);
    if (!grid) {
        log_failed_widget("DUVA_PROFILE_PANEL_GRID", "it could not be made");
        return height;
    }
    frame->add_child(grid, true);
    profile_grid = grid;
    set_value_icon(grid->set_row_text(1, "Name", nation.name.c_str(), 0), nation.flag_image);
    grid->set_row_text(2, "Abbreviation", nation.abbreviation.c_str(), 0);
    grid->set_row_text(3, "Estimated Population", int_to_text_with_commas(nation.population), 0);
    grid->set_row_text(4, "Cities > 1000 Inhabitants", int_to_text_with_commas(count_large_cities(nation)), 0);
    // From here on rows are counted, not fixed, so without a capital the following figures move up
    // by one: the program quality stands in row 7 with a capital and in row 6 without.
    int16_t row = 5;
    // The capital is shown only when it is one of the nation's own cities.
    if (const CITY* capital = nation.get_capital(); capital && capital->nation == &nation)
        grid->set_row_button(row++, "Capital", capital->name.c_str(), LINK_CITY_MAP, capital->id);
    ++row;  // a gap
    grid->set_row_text(row++, "Baseball Program Quality", nation.get_baseball_quality_text(), 0);
    grid->set_row_text(row++, "Number of Leagues",
                       int_to_text_with_commas(count_leagues(*current_database->world, nation.id)), 0);
    grid->set_row_text(row++, "Number of Teams", int_to_text_with_commas(count_teams(*current_database, nation.id)), 0);
    grid->set_row_text(row++, "Active Professional Players",
                       int_to_text_with_commas(count_active_players(*current_database, nation.id)), 0);
    // The button hands its user value to the page as the command.
    grid->set_row_action_button(row++, "View Players on a Map", NATION_CODE_PLAYERS_MAP);
    if (gs_developer_tools)
        grid->set_row_text(row, "Hidden players", int_to_text_with_commas(int64_t(nation.player_ids.size())), 0);
    return height;
}

void NATION_PAGE::build_states_table(NATION& nation, int32_t top)
{
    // The table takes what is left of the content height below the figures, and at least one pixel
    // if the window is too low for it.
    const int32_t height = std::max(frame->get_content_height() - top, 1);
    WM_GRID* grid = background_grid(frame, WM_RECT{0, top, LEFT_COLUMN_WIDTH, height}, 2, STATE_WEIGHTS);
    states_grid = grid;
    if (!grid)
        return;
    // The extra row is for the headings in row 0; the states themselves fill rows 1 to
    // NATION_TABLE_ROW_LIMIT.
    grid->row_limit = NATION_TABLE_ROW_LIMIT + 1;
    heading_cell(grid, 0, "States", 0, STYLE_GRID_TITLE_SMALL_LEFT);
    heading_cell(grid, 1, "Time zone", 0, STYLE_GRID_TITLE_SMALL_LEFT);
    // The states are collected and sorted in a local list, so sorting them for display does not
    // touch the world's order.
    PTRARRAY states;
    current_database->world->get_states_of_nation(&states, nation.id);
    states.sort(compare_states_by_name);
    int32_t row = 1;
    int32_t selected_row = -1;
    for (int32_t i = 0; i < states.count && row <= NATION_TABLE_ROW_LIMIT; ++i, ++row) {
        const auto* state = static_cast<const STATE*>(states.get(i));
        const bool selected = state->id == selected_state_id;
        if (selected)
            selected_row = row;
        row_cell(grid, 0, row, state->name.c_str(), NATION_CODE_STATE_ROW, state->id, selected);
        row_cell(grid, 1, row, utc_offset_text(shown_state_zone(*state)), NATION_CODE_STATE_ROW, state->id, selected);
    }
    states.remove_all();
    // A state that is not among the rows, for instance after the page moved to another nation,
    // must not stay selected: the state filter and the "Edit state" button both go by this id.
    if (selected_row < 0)
        selected_state_id = 0;
    fit_cells(grid);
    // A click on a row saves the scroll position before the page is rebuilt, and that position
    // wins here, so the table does not jump under the mouse. Without a saved position the selected
    // row is brought into view. The value is used once and then set back to -1.
    if (state_scroll >= 0)
        grid->set_scroll_position(state_scroll);
    else if (selected_row > 0)
        grid->scroll_to_row(selected_row);
    state_scroll = -1;
}

void NATION_PAGE::build_cities_table(NATION& nation)
{
    // The cities begin right of the left column and its gap, at 360 + 4 = 364, and take the
    // remaining width.
    const int32_t left = LEFT_COLUMN_WIDTH + COLUMN_GAP;
    const int32_t width = std::max(frame->get_content_width() - left, 1);
    WM_GRID* grid = background_grid(frame, WM_RECT{left, 0, width, std::max<int32_t>(frame->get_content_height(), 1)},
                                    7, CITY_WEIGHTS);
    cities_grid = grid;
    if (!grid)
        return;
    grid->row_limit = NATION_TABLE_ROW_LIMIT + 1;  // the headings and the rows
    int32_t column = 0;
    for (const CITY_HEADING& heading : CITY_HEADINGS)
        heading_cell(grid, column++, heading.caption, heading.code, heading.style);
    int32_t row = 1;
    int32_t selected_row = -1;
    // The rows follow the nation's own city order, which sort_cities changes. The row number grows
    // only for cities that pass the filters, so the row limit applies to shown cities and not to
    // those examined.
    for (int32_t i = 0; i < nation.cities.count && row <= NATION_TABLE_ROW_LIMIT; ++i) {
        const auto* city = static_cast<const CITY*>(nation.cities.get(i));
        if (!city || !city_passes(*city, city_name_filter, state_filter, selected_state_id))
            continue;
        const bool selected = city->id == selected_city_id;
        if (selected)
            selected_row = row;
        const std::string cells[] = {
            city->name.c_str(),
            city->get_state_name(),
            int_to_text_with_commas(city->population),
            fixed_2(city->longitude),
            fixed_2(city->latitude),
            approx_metres_text(int8_t(city->altitude)),
            utc_offset_text(city->get_time_zone()),
        };
        // Columns 2 to 4, population, longitude and latitude, are aligned as numbers. All seven
        // cells carry the city's id, so a click anywhere in the row selects it.
        for (int32_t c = 0; c < 7; ++c)
            row_cell(grid, c, row, cells[c], NATION_CODE_CITY_ROW, city->id, selected, c >= 2 && c <= 4);
        ++row;
    }
    // A selected city that the filters hide or the row limit cuts off is dropped, which also
    // disables the edit and map buttons built afterwards.
    if (selected_row < 0)
        selected_city_id = 0;
    fit_cells(grid);
    if (city_scroll >= 0)
        grid->set_scroll_position(city_scroll);
    else if (selected_row > 0)
        grid->scroll_to_row(selected_row);
    city_scroll = -1;
}

void NATION_PAGE::build_profile_tools()
{
    const bool commissioner = user_is_commissioner();
    if (commissioner) {
        tool_button(frame, "Add state", NATION_CODE_ADD_STATE);
        // Editing needs a selected row; 0 means that nothing is selected.
        if (WM_BUTTON* edit = tool_button(frame, "Edit state", NATION_CODE_EDIT_STATE))
            edit->set_enabled(selected_state_id > 0);
        tool_button(frame, "Add city", NATION_CODE_ADD_CITY);
        if (WM_BUTTON* edit = tool_button(frame, "Edit city", NATION_CODE_EDIT_CITY))
            edit->set_enabled(selected_city_id > 0);
    }
    if (has_toolbar(frame)) {
        const std::string caption = capitals("Show city on map");
        // This button sends its code to the application's own event handler and not to the page,
        // and it carries the city's id as its value. The id is fixed when the button is made, so a
        // new selection has to rebuild the page to reach it.
        if (auto* map = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON,
                                                                         .caption = caption.c_str(),
                                                                         .code = LINK_CITY_MAP,
                                                                         .value = selected_city_id > 0 ? selected_city_id : -1,
                                                                         .callback = &app_global_event})) {
            map->set_enabled(selected_city_id > 0);
            frame->add_toolbar_button(map);
        }
    }
    tool_button(frame, "Filter cities by name", NATION_CODE_FILTER_BY_NAME);
    // The caption follows the filter's state, as the same command switches it on and off.
    tool_button(frame, state_filter ? "Show all cities" : "Filter cities by state", NATION_CODE_FILTER_BY_STATE);
}

// Sorts the nation's own city list, so the new order remains after the page is rebuilt. Choosing
// the current key again turns the direction round; a different key keeps the direction in use.
// From name ascending, one click on the population gives ascending and a second gives descending.
void NATION_PAGE::sort_cities(int32_t key)
{
    NATION* nation = shown_nation();
    if (key == sort_key)
        sort_ascending = !sort_ascending;
    sort_key = int8_t(key);
    if (!nation)
        return;
    switch (key) {
    case CITY_SORT_STATE: nation->sort_cities_by_state(sort_ascending); break;
    case CITY_SORT_POPULATION: nation->sort_cities_by_population(sort_ascending); break;
    case CITY_SORT_LATITUDE: nation->sort_cities_by_latitude(sort_ascending); break;
    case CITY_SORT_LONGITUDE: nation->sort_cities_by_longitude(sort_ascending); break;
    default: nation->sort_cities_by_name(sort_ascending); break;
    }
}

int32_t NATION_PAGE::handle_profile_command(int32_t code, int32_t value)
{
    switch (code) {
    case NATION_CODE_SORT_BY_NAME:
    case NATION_CODE_SORT_BY_STATE:
    case NATION_CODE_SORT_BY_POPULATION:
    case NATION_CODE_SORT_BY_LATITUDE:
    case NATION_CODE_SORT_BY_LONGITUDE:
        // The subtraction turns a command into a sort key, so the sort codes have to follow one
        // another from NATION_CODE_SORT_BY_NAME in the same order as the CITY_SORT values.
        sort_cities(code - NATION_CODE_SORT_BY_NAME);
        return WM_RESULT_REBUILD_PAGE;
    case NATION_CODE_CITY_ROW:
        selected_city_id = value;
        // The position has to be read now, from the grid still on the screen, because the rebuild
        // makes a new one.
        city_scroll = cities_grid ? cities_grid->scroll_position() : -1;
        return WM_RESULT_REBUILD_PAGE;
    case NATION_CODE_STATE_ROW:
        selected_state_id = value;
        state_scroll = states_grid ? states_grid->scroll_position() : -1;
        return WM_RESULT_REBUILD_PAGE;
    case NATION_CODE_FILTER_BY_STATE:
        // The filter can be switched on only with a state selected; without one the command leaves
        // it off. Switching it off works in either case.
        state_filter = !state_filter && selected_state_id > 0;
        return WM_RESULT_REBUILD_PAGE;
    case NATION_CODE_FILTER_BY_NAME: open_name_filter(); return WM_RESULT_NONE;
    case NATION_CODE_FILTER_OK:
        // The text is read while the dialog is still there, since the result returned below drops
        // the popups. Trimming turns a text of spaces alone into an empty one, which switches the
        // filter off.
        if (nation_page_filter_dialog) {
            city_name_filter.set(nation_page_filter_dialog->get_text());
            city_name_filter.trim();
        }
        nation_page_filter_dialog = nullptr;
        // The selection is given up because the new filter may hide that city. The selected state
        // and the state filter stay as they are.
        selected_city_id = 0;
        return WM_RESULT_REBUILD_PAGES_DROP_POPUPS;
    // Only the pointer is dropped here, so the filter used before stays in force.
    case NATION_CODE_FILTER_CANCEL: nation_page_filter_dialog = nullptr; return WM_RESULT_REMOVE_POPUP;
    case NATION_CODE_PLAYERS_MAP: export_players_map(); return WM_RESULT_NONE;
    default: return WM_RESULT_NONE;
    }
}

// The dialog opens with an empty field even when a filter is active, so confirming it at once
// removes the filter. Its two buttons come back through page_event_callback as the OK and cancel
// commands of handle_profile_command.
void NATION_PAGE::open_name_filter()
{
    auto* dialog = new (std::nothrow) ENTER_TEXT_DIALOG(
        &wm_skin, "Filter cities by name", "Enter a city name or a part of it. Leave empty to disable filter.",
        "Search text:", "", FILTER_TEXT_LIMIT, ENTER_TEXT_EMPTY_OK,
        DIALOG_BUTTON_LAYOUT{"OK", NATION_CODE_FILTER_OK, 0, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", NATION_CODE_FILTER_CANCEL, 0, DIALOG_BUTTON_NEGATIVE}, &page_event_callback,
        0);
    if (!dialog) {
        log_failed_widget("ENTER_TEXT_DIALOG", "it could not be made");
        return;
    }
    // The pointer is kept so that the OK command can fetch the text later; this method returns
    // without waiting for an answer.
    nation_page_filter_dialog = dialog;
    add_screen_object(false, dialog);
    dialog->show(true);
}

void NATION_PAGE::export_players_map()
{
    KELM_STRING file_name;
    // The export fills in the file name, so the file is opened from the database's KML folder only
    // after the export has reported success.
    if (export_kml_files(KML_NATION_PLAYERS, &file_name, nation_id, nullptr))
        shell_open_regular_file(current_database->kml_folder, file_name.c_str());
}
