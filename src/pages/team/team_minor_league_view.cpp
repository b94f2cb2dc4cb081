// The Minor League Overview: the club's affiliates with their records and
// its fifteen best prospects in a column on the left, and beside them a
// list of every player of its affiliates.

#include <algorithm>
#include <new>

#include "model/team/team.h"
#include "pages/team/team_farm_cells.h"
#include "pages/team/team_home_view.h"
#include "pages/team/team_page.h"
#include "ui/wm/script.h"
#include "platform/ptrarray.h"
#include "ui/app/screen_areas.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/player_list_panel.h"
#include "ui/skin_names.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

namespace {

// The bound is exclusive: a holder of exactly 1200 pixels still takes the fixed width, and 1201 is
// the first to be divided.
constexpr int32_t WIDE_HOLDER = 1200;
constexpr int32_t WIDE_COLUMNS = 5;
constexpr int32_t COLUMN_GAP = 4;
constexpr int32_t EXTRA_WIDTH = 40;
constexpr int32_t LIST_LABEL_HEIGHT = 19;
constexpr int32_t LIST_TOP = 20;
constexpr int32_t PROSPECT_ROW_HEIGHT = 40;
constexpr int32_t GRID_LINE = 1;

}  // namespace

// Gives the width of the left column. A holder of 1500 pixels with affiliates gives 1500 / 5 - 4 =
// 296; a narrower one, or a club without affiliates, gets three content columns plus 40 pixels
// whatever the holder's width.
int32_t minor_league_column_width(int32_t holder_width, bool has_affiliates)
{
    if (holder_width > WIDE_HOLDER && has_affiliates)
        return holder_width / WIDE_COLUMNS - COLUMN_GAP;
    return content_column_span(3) + EXTRA_WIDTH;
}

void TEAM_PAGE::create_minor_league_system_view()
{
    if (!team || !frame)
        return;
    const int32_t width = frame->get_content_width();
    // Both blocks are cut from this height. At 600 the upper one ends at 600 / 2 - 5 - 1 = 294 and
    // the lower one starts at 300, which leaves five pixel rows free between them.
    const int32_t height = frame->get_content_height();
    // The fixed width can exceed a narrow page, so it is capped at the content's last pixel
    // column.
    const int32_t w = std::min(minor_league_column_width(width, team->has_affiliates()), width - 1);
    const int32_t r = team_view_row_height();

    // The affiliates in the upper half of the column.
    if (WM_GRID* grid = add_team_home_block(frame, TEAM_HOME_RECT{0, 0, w - 1, height / 2 - 5 - 1}, r, 1, nullptr,
                                            STYLE_GRID_DEFAULT_FIXED_TOP, false)) {
        grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT), team_home_title("Minor League System").c_str());
        // The font modifier is held to 0 through 2, so a row is 50, 60 or 70 pixels high. The
        // first column takes the same number as its width, which makes its cells square.
        const int32_t row_height = 10 * std::clamp<int32_t>(gs_font_size_modifier, 0, 2) + 50;
        const int16_t columns[] = {int16_t(-row_height), -8, 1};
        grid->set_row_height(clamp16(row_height));
        grid->set_columns(3, columns);
        PTRARRAY affiliates;
        team->get_affiliate_list(&affiliates);
        // The row is read from grid->row_count at each pass, so a null entry is skipped without
        // leaving an empty row.
        for (int32_t i = 0; i < affiliates.count; ++i)
            if (auto* affiliate = static_cast<TEAM*>(affiliates.get(i)))
                add_affiliate_row(grid, grid->row_count, *affiliate, row_height);
        affiliates.remove_all();
        settle_team_home_panels(grid, 2);
    }

    // The best prospects in the lower half.
    if (WM_GRID* grid = add_team_home_block(frame, TEAM_HOME_RECT{0, height / 2, w - 1, height - 1}, r, 1, nullptr,
                                            STYLE_GRID_DEFAULT_FIXED_TOP, false)) {
        grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT), team_home_title("Top Prospects").c_str());
        const int16_t columns[] = {-27, -8, 1};
        const int32_t row_height = std::max(PROSPECT_ROW_HEIGHT - GRID_LINE, 1);
        grid->set_row_height(clamp16(row_height));
        grid->set_columns(3, columns);
        list_team_prospects(&candidate_players, *team);
        // A club with fewer prospects than the limit shows them all. The rows are taken from the
        // front of the list, so the order list_team_prospects leaves decides who appears.
        const int32_t shown = std::min(candidate_players.count, MINOR_LEAGUE_PROSPECTS_SHOWN);
        for (int32_t i = 0; i < shown; ++i)
            if (auto* player = static_cast<PLAYER*>(candidate_players.get(i)))
                add_prospect_row(grid, i + 1, *player, *team, row_height);
        settle_team_home_panels(grid, 2);
    }

    // Every player of the affiliates beside the column.
    const int32_t left = w + COLUMN_GAP;
    // When the column was capped at width - 1, left lies past the right edge, and the page ends
    // with the two blocks alone.
    if (left >= width - 1)
        return;
    make_widget<WM_SCRIPT>(frame, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(left, 0, width - 1, LIST_LABEL_HEIGHT - 1),
                                                  .style = STYLE_GRID_TITLE_LEFT,
                                                  .text = "ALL PLAYERS IN THE MINOR LEAGUE SYSTEM"});
    team->build_affiliates_list();
    // The panel's corners are offset by the content's own position, while the label above is
    // placed relative to the content.
    const WM_MANAGER* holder = frame->content;
    player_list = new (std::nothrow)
        PLAYER_LIST_PANEL(clamp16(holder->x + left), clamp16(holder->y + LIST_TOP), clamp16(holder->x + width - 1),
                          clamp16(holder->y + std::max(height - 1, LIST_TOP)), uint8_t(PLAYER_LIST_TEAM_ML),
                          team->player_list, frame, 0, 0);
    // The nothrow form of new returns null on failure, so the page stays up with its column and
    // label but no list.
    if (!player_list) {
        log_failed_widget("PLAYER_LIST_PANEL", "it could not be made");
        return;
    }
    frame->add_child(player_list, false);
}
