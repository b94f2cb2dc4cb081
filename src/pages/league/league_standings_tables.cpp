/*
 * Builds league standings as grids of text, logo and link cells, and supplies the sorted team
 * lists and texts that fill them. A table is used in order: construct it, add a header, add the
 * rows under it, repeat for further blocks, then call finish, which measures the cells present,
 * sets the column widths and puts the grid in the frame. The add methods share a row counter that
 * moves down one per call, and the grid's row height, which carries over from one call to the
 * next. When no grid could be made they do nothing.
 */
#include "pages/league/league_standings_tables.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/staff/human_manager.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "pages/league/league_page_texts.h"
#include "platform/image.h"
#include "platform/ptrarray.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// The logo is requested at this square size and then scaled to its cell, whatever the row height.
constexpr int32_t LOGO_SIZE = 150;
// Team rows stand taller than the header above them.
constexpr int32_t TEAM_ROW_EXTRA = 7;

// Gives 0 when there is no current database or no active manager.
int32_t user_team_id()
{
    const DATABASE* database = current_database;
    const HUMAN_MANAGER* manager = database ? database->active_human_manager : nullptr;
    return manager ? manager->team_id : 0;
}

// Null entries are dropped first, so the comparison functions get real teams only. The sort is
// stable: teams that compare equal keep the order in which the league listed them.
std::vector<TEAM*> sorted(const PTRARRAY& list, STANDINGS_ORDER order)
{
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* team = static_cast<TEAM*>(list.get(i)))
            teams.push_back(team);
    switch (order) {
    case STANDINGS_ORDER::BY_GAMES_BEHIND: std::stable_sort(teams.begin(), teams.end(), standings_before_by_gb); break;
    case STANDINGS_ORDER::BY_PCT: std::stable_sort(teams.begin(), teams.end(), standings_before_by_pct); break;
    case STANDINGS_ORDER::BY_ALTERNATE_GB:
        std::stable_sort(teams.begin(), teams.end(), standings_before_by_alternate_gb);
        break;
    }
    return teams;
}

}  // namespace

std::vector<int16_t> standings_columns(int32_t row_height, int32_t count)
{
    // With a row height of 20 the list starts -20, -25, 13. Negative values are widths in pixels,
    // so the logo column follows the row height; positive values are shares of the remaining
    // width. The count is held to 1 through 10, so resize only ever cuts the list: 7 keeps -20
    // through the second 3.
    std::vector<int16_t> columns = {-20, int16_t(-(row_height + 5)), 13, 2, 2, 3, 3, 4, 3, 4};
    columns.resize(size_t(std::clamp<int32_t>(count, 1, STANDINGS_FULL_COLUMNS)));
    return columns;
}

STANDINGS_TABLE::STANDINGS_TABLE(PANEL_FRAME* owner, int32_t left, int32_t right, int32_t column_count)
    : STANDINGS_TABLE(owner, left, right, standings_columns(gs_grid_row_height, column_count))
{
}

STANDINGS_TABLE::STANDINGS_TABLE(PANEL_FRAME* owner, int32_t left, int32_t right,
                                 const std::vector<int16_t>& columns)
    : frame(owner)
{
    // Leaving here keeps grid null, the state the other methods test for.
    if (!frame || columns.empty())
        return;
    grid = create_grid_with_background(frame, clamp16(left), 0, clamp16(right),
                                       clamp16(frame->get_content_height() - 1), gs_grid_row_height,
                                       int16_t(columns.size()), columns.data(),
                                       skin_style(STYLE_GRID_DEFAULT_ROW_HIGHLIGHT), skin_style(STYLE_TABLE_SCROLLBAR));
}

void STANDINGS_TABLE::add_header(const char* title, const std::vector<const char*>& headers)
{
    if (!grid)
        return;
    // Team rows of an earlier block leave the taller height set, so it is put back before the
    // header's cells are added.
    grid->set_row_height(gs_grid_row_height);
    WM_STYLE_SET* left = skin_style(STYLE_GRID_TITLE_LEFT);
    // Remembered so that wanted_width can measure a column without its headers.
    header_rows.push_back(row);
    grid->add_text_cell(0, row, left, "#");
    grid->add_text_cell(1, row, left, "");
    if (auto* label = dynamic_cast<WM_SCRIPT*>(grid->add_text_cell(2, row, left, title)))
        label->elide = true;
    WM_STYLE_SET* right = skin_style(STYLE_GRID_TITLE_RIGHT);
    // Headers and values both start at column 3, after rank, logo and name. Ten columns therefore
    // have room for seven of them, and seven columns for four.
    for (size_t i = 0; i < headers.size(); ++i)
        grid->add_text_cell(int32_t(3 + i), row, right, headers[i]);
    ++row;
    // Stays in force for the rows that follow, until the next header or spacer changes it.
    grid->set_row_height(int16_t(gs_grid_row_height + TEAM_ROW_EXTRA));
}

void STANDINGS_TABLE::add_team_row(const std::string& rank, TEAM* team, const std::vector<STANDINGS_CELL>& values)
{
    if (!grid || !team)
        return;
    grid->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY), rank.c_str());
    if (auto* logo = make_cell_widget<WM_IMAGE>(grid, GRID_COLUMN{1}, GRID_ROW{row},
                                                WM_IMAGE_LAYOUT{.callback = nullptr})) {
        const IMAGE* picture = team->get_logo_image(LOGO_SIZE, LOGO_SIZE);
        // Scaling needs a real size on both sides. When the picture or the cell has none, the logo
        // cell stays without a picture and the rest of the row is still built.
        if (picture && picture->width > 0 && picture->height > 0 && logo->width > 0 && logo->height > 0) {
            logo->picture.copy_image(picture);
            logo->picture.scale_to(logo->width, logo->height);
        }
    }
    std::string name = team->clinch_prefix.c_str();
    name += team->get_team_name(true);
    // Picks the bold red style that marks the user's own team in the table.
    const bool users_team = team->team_id == user_team_id();
    // A name wider than what the figures and headers leave loses its end.
    if (auto* button = dynamic_cast<WM_BUTTON*>(grid->add_button_cell(
            2, row, name.c_str(), skin_style(users_team ? STYLE_GRID_ENTRY_BUTTON_BOLD_RED : STYLE_GRID_ENTRY_BUTTON),
            &app_global_event, reinterpret_cast<void*>(intptr_t(LINK_TEAM)), team->team_id, WM_BUTTON_EVENT_CLICK)))
        button->elide = true;
    for (size_t i = 0; i < values.size(); ++i)
        grid->add_text_cell(int32_t(3 + i), row, skin_style(values[i].style ? values[i].style : STYLE_GRID_ENTRY_RIGHT),
                            values[i].text.c_str());
    ++row;
}

// The row takes whatever height is in force, so directly after a header it is as tall as a team
// row.
void STANDINGS_TABLE::add_blank_row(const char* text)
{
    if (!grid)
        return;
    grid->add_text_cell(0, row++, skin_style(STYLE_BLANK), text);
}

void STANDINGS_TABLE::add_spacer_row(int32_t height)
{
    if (!grid)
        return;
    grid->set_row_height(clamp16(height));
    grid->add_text_cell(0, row++, skin_style(STYLE_BLANK), "");
    // Rows added after a spacer have the header's height until add_header raises it again.
    grid->set_row_height(gs_grid_row_height);
}

// Gives the widest cell in the column, or 0 if nothing was measured. The grid is used unchecked,
// so callers must have tested it.
int32_t STANDINGS_TABLE::wanted_width(int32_t column, bool with_headers) const
{
    int32_t widest = 0;
    for (int32_t r = 0; r < grid->row_count; ++r)
        if (with_headers || std::find(header_rows.begin(), header_rows.end(), r) == header_rows.end())
            widest = std::max(widest, wm_wanted_width(grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{r})));
    return widest;
}

void STANDINGS_TABLE::fit_figure_columns()
{
    // Weights alone cut a "90", a ".800" or "Last 10" on a 1024-pixel
    // screen. What must show comes first: the figures, then the headers,
    // then the teams' names and the block titles, which elide; the name
    // column takes what is left, never less than a few letters.
    constexpr int32_t least_name_width = 50;
    constexpr int32_t name_column = 2;
    if (!grid || grid->column_count <= name_column + 1 || !grid->column_weights)
        return;
    const WM_STYLE_SET& style = grid->style;
    // Each column costs its spacing and both cell gaps on top of its own width. Negative style
    // values count as 0, or they would add room that does not exist.
    const int32_t per_column = std::max<int32_t>(style.x_spacing, 0) + std::max<int32_t>(style.cell_left_gap, 0) +
                               std::max<int32_t>(style.cell_right_gap, 0);
    // For example, a width of 500 with borders of 2 and 2, a scrollbar of 16 and ten columns at 7
    // each leaves 410. Fixed rank and logo columns of 20 and 25 then bring it to 365.
    int32_t room = grid->width - std::max<int32_t>(style.border_left_gap, 0) -
                   std::max<int32_t>(style.border_right_gap, 0) - std::max<int32_t>(style.grid_scrollbar_width, 0) -
                   per_column * grid->column_count;
    for (int32_t column = 0; column < name_column; ++column)
        room -= std::max<int32_t>(-grid->column_weights[column], 0);
    std::vector<int32_t> figures, headers;
    int32_t figures_total = 0, headers_total = 0;
    for (int32_t column = name_column + 1; column < grid->column_count; ++column) {
        // At least 1, so that an empty column still gets a negative weight, meaning a fixed width.
        figures.push_back(std::max(wanted_width(column, false), 1));
        // Holds only what the headers need beyond the figures: figures 30 wide under a header of
        // 45 give 15.
        headers.push_back(std::max(wanted_width(column, true) - figures.back(), 0));
        figures_total += figures.back();
        headers_total += headers.back();
    }
    // When even the figures would squeeze the name column below its least width, the original
    // weights stay.
    if (room - figures_total < least_name_width)
        return;
    // The headers get what the least name column leaves, each in
    // proportion to its lack.
    const int32_t for_headers = std::clamp(room - figures_total - least_name_width, 0, headers_total);
    // Starts from the current weights so that the rank and logo columns keep theirs.
    std::vector<int16_t> fitted(grid->column_weights, grid->column_weights + grid->column_count);
    fitted[name_column] = 1;
    for (size_t i = 0; i < figures.size(); ++i) {
        const int32_t extra = headers_total > 0 ? headers[i] * for_headers / headers_total : 0;
        fitted[name_column + 1 + i] = clamp16(-(figures[i] + extra));
    }
    grid->reweigh_columns(fitted.data());
}

// Call this after the last row, because rows added later are not measured.
void STANDINGS_TABLE::finish()
{
    fit_figure_columns();
    if (grid && frame)
        frame->add_child(grid, true);
}

// The vector holds plain pointers and does not keep the teams alive.
std::vector<TEAM*> division_teams(const LEAGUE& league, int32_t sub_league_index, int32_t division_index,
                                  STANDINGS_ORDER order)
{
    PTRARRAY list;
    league.get_teams_of_division(sub_league_index, &list, division_index);
    return sorted(list, order);
}

std::vector<TEAM*> sub_league_teams(const LEAGUE& league, int32_t sub_league_index, STANDINGS_ORDER order)
{
    PTRARRAY list;
    league.get_teams_of_sub_league(&list, sub_league_index);
    return sorted(list, order);
}

// The team must not be null.
std::string last_ten_text(const TEAM* team)
{
    WIN_LOSS_RECORD record;
    team->calc_split_record(&record, GAME_TYPE_REGULAR_SEASON, SPLIT_LAST_10);
    return record_text(record.wins, record.losses);
}

std::string division_block_title(const LEAGUE& league, int32_t sub_league_index, int32_t division_index,
                                 bool with_sub_league_name)
{
    const SUB_LEAGUE* sub_league = league.get_sub_league(sub_league_index);
    const DIVISION* division = league.get_division(sub_league_index, division_index);
    if (!sub_league || !division)
        return "";
    // Tested before the abbreviation, so a nameless division shows the sub-league's full name
    // alone. Otherwise "AL" and "East" give "AL East". An index that finds no sub-league or
    // division has already returned an empty title.
    if (with_sub_league_name && division->name.c_str()[0] == '\0')
        return sub_league->name.c_str();
    std::string title;
    if (sub_league->abbr.c_str()[0] != '\0')
        title = std::string(sub_league->abbr.c_str()) + " ";
    return title + division->name.c_str();
}
