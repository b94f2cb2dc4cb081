// The home view's farm system on a wide screen: the club's affiliates with
// their records and leagues, and its best prospects as many as fit.

#include <algorithm>

#include "model/team/team.h"
#include "pages/team/team_farm_cells.h"
#include "pages/team/team_home_view.h"
#include "pages/team/team_page.h"
#include "platform/ptrarray.h"
#include "ui/framework/display_settings.h"
#include "ui/skin_names.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"

namespace {

// Two grid builders share one pattern: a title goes into a one-column row, then the grid is
// switched to taller three-column rows and filled from a temporary pointer list, which is emptied
// at the end. The affiliates are all added, while the prospects are cut to the rows that
// home_prospect_row_count finds room for.
constexpr int32_t PROSPECT_ROW_HEIGHT = 40;
constexpr int32_t PROSPECT_TITLE_ROOM = 24;

}  // namespace

// Whole rows left under the title: a grid 200 high gives (200 - 24) / 40 = 4. The floor keeps a
// grid too small for its title from giving a negative count.
int32_t home_prospect_row_count(int32_t grid_height)
{
    return std::max((grid_height - PROSPECT_TITLE_ROOM) / PROSPECT_ROW_HEIGHT, 0);
}

void build_minor_league_system_block(PANEL_FRAME* frame, const TEAM_HOME_RECT& rect, TEAM& team)
{
    const int32_t r = team_view_row_height();
    WM_GRID* grid = add_team_home_block(frame, rect, r, 1, nullptr, STYLE_GRID_DEFAULT_FIXED_TOP, false);
    if (!grid)
        return;
    grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT), team_home_title("Minor League System").c_str());
    // 50, 60 or 70 with the font size; the first column gets the same fixed width, so its cell is
    // square.
    const int32_t height = 10 * std::clamp<int32_t>(gs_font_size_modifier, 0, 2) + 50;
    const int16_t columns[] = {int16_t(-height), -8, 1};
    grid->set_row_height(clamp16(height));
    grid->set_columns(3, columns);
    PTRARRAY affiliates;
    team.get_affiliate_list(&affiliates);
    // Appending at row_count means that a null entry leaves no blank row.
    for (int32_t i = 0; i < affiliates.count; ++i)
        if (auto* affiliate = static_cast<TEAM*>(affiliates.get(i)))
            add_affiliate_row(grid, grid->row_count, *affiliate, height);
    // The list only points at the database's teams.
    affiliates.remove_all();
    settle_team_home_panels(grid, 2);
}

void build_top_prospects_block(PANEL_FRAME* frame, const TEAM_HOME_RECT& rect, TEAM& team)
{
    const int32_t r = team_view_row_height();
    WM_GRID* grid = add_team_home_block(frame, rect, r, 1, nullptr, STYLE_GRID_BEIGE_ONLY_USED, false);
    if (!grid)
        return;
    grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT), team_home_title("Top Prospects").c_str());
    const int16_t columns[] = {-27, -8, 1};
    grid->set_row_height(PROSPECT_ROW_HEIGHT);
    grid->set_columns(3, columns);
    PTRARRAY prospects;
    list_team_prospects(&prospects, team);
    // Seven prospects in a grid 200 high show as four rows.
    const int32_t shown = std::min(prospects.count, home_prospect_row_count(grid->height));
    for (int32_t i = 0; i < shown; ++i)
        if (auto* player = static_cast<PLAYER*>(prospects.get(i)))
            add_prospect_row(grid, i + 1, *player, team, PROSPECT_ROW_HEIGHT);
    prospects.remove_all();
    settle_team_home_panels(grid, 2);
}
