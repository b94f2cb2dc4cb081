// The Draft Order tab: the next draft's picks, round by round, in two
// halves side by side, each club a link to its page. Before it shows, the
// order is brought up to date from the standings and the traded picks,
// except on the day of the first-year draft, whose order then stands.

#include <algorithm>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/transactions/draft_order_listing.h"
#include "pages/admin/draft_view_widgets.h"
#include "pages/transactions/transactions_page.h"
#include "pages/transactions/transactions_page_parts.h"
#include "platform/image.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"

using namespace draft_views;

namespace {

constexpr int32_t PICK_COLUMNS = 6;
constexpr int32_t LOGO_SIZE = 150;
constexpr int32_t NEXT_DRAFT_FIRST_YEAR = 0;

constexpr DRAFT_ORDER_LIMITS ORDER_LIMITS{.rounds = TRANSACTIONS_DRAFT_ORDER_ROUNDS,
                                          .supplemental_needs_round_two = true};

// One half of a pick row: the label, the logo and the club's button
// (highlighted for a club a human runs).
void add_pick(WM_GRID* grid, int32_t row, int32_t first_column, const std::string& label, TEAM& team,
              const char* name_prefix)
{
    text_cell(grid, first_column, row, label.c_str());
    if (IMAGE* logo = team.get_logo_image(LOGO_SIZE, LOGO_SIZE))
        if (auto* image = make_cell_widget<WM_IMAGE>(grid, GRID_COLUMN{first_column + 1}, GRID_ROW{row},
                                                     WM_IMAGE_LAYOUT{}))
            image->picture.copy_image(logo);
    const std::string name = std::string(name_prefix) + team.get_team_name(true);
    link_cell(grid, first_column + 2, row, name.c_str(), LINK_TEAM, team.team_id,
              team.human_team ? STYLE_GRID_ENTRY_BUTTON_BOLD : STYLE_GRID_ENTRY_BUTTON);
}

}  // namespace

std::string draft_order_pick_label(bool supplemental, bool left, int32_t position)
{
    // A regular round's left number stands after a blank and closes with a
    // parenthesis, the right one stands bare; the supplemental round's both
    // close with a parenthesis and a blank.
    if (supplemental)
        return std::to_string(position) + ") ";
    return left ? " " + std::to_string(position) + ")" : std::to_string(position);
}

void LEAGUE_TRANSACTIONS_PAGE::create_draft_order_view()
{
    LEAGUE* shown = current_database ? current_database->get_league(user_id) : nullptr;
    if (!shown)
        return;
    LEAGUE* league = transactions_draft_league(shown);
    DRAFT* draft = league->next_draft_type != NEXT_DRAFT_FIRST_YEAR ? league->inaugural_draft : league->amateur_draft;
    const int32_t width = std::max<int32_t>(panel_frame->get_content_width(), 1);
    const int32_t height = std::max<int32_t>(panel_frame->get_content_height(), 1);
    WM_GRID* grid = background_grid(panel_frame, WM_RECT{0, 0, width, height}, 1);
    if (!grid)
        return;
    current_grid = grid;
    const int32_t unit = grid->row_height;
    const int32_t spacing = grid->style.y_spacing;
    const int16_t weights[PICK_COLUMNS] = {int16_t(-2 * unit), int16_t(-2 * unit), 1,
                                           int16_t(-2 * unit), int16_t(-2 * unit), 1};
    int32_t row = 0;
    text_cell(grid, 0, row++, "Current Draft Order...", STYLE_GRID_TITLE_LEFT);
    if (draft) {
        project_draft_order(*draft);
        for (const DRAFT_ORDER_ROUND& round : list_draft_order(*draft, ORDER_LIMITS)) {
            grid->set_columns(1, nullptr);
            grid->set_row_height(int16_t(unit + spacing));
            const std::string title = std::string(round.supplemental ? "Draft Order in Supplemental Round "
                                                                     : "Draft Order in Round ") +
                                      std::to_string(round.round);
            text_cell(grid, 0, row++, title.c_str(), STYLE_GRID_TITLE_LEFT);
            grid->set_columns(PICK_COLUMNS, weights);
            grid->set_row_height(int16_t(2 * unit + spacing));
            const char* prefix = round.supplemental ? "" : "  ";
            for (const DRAFT_ORDER_ROW& pair : round.rows) {
                add_pick(grid, row, 0, draft_order_pick_label(round.supplemental, true, pair.left.position),
                         *pair.left.team, prefix);
                if (pair.right.team)
                    add_pick(grid, row, 3, draft_order_pick_label(round.supplemental, false, pair.right.position),
                             *pair.right.team, prefix);
                ++row;
            }
        }
    }
    fit_cells(grid);
    if (saved_grid_position >= 0)
        grid->set_scroll_position(saved_grid_position);
    grid->update_scroll_position();
}
