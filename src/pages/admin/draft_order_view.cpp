// The draft order and the draft log tabs: the pick order of every listed
// round with the clubs' logos, and the league's draft log as a page of the
// in-game browser.

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/transactions/draft_order_listing.h"
#include "pages/admin/draft_page.h"
#include "pages/admin/draft_view_widgets.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/kelm_string.h"
#include "platform/txt_file_cache.h"
#include "reports/news_file_pages.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/browser_panel.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"

using namespace draft_views;

namespace {

// Two halves of three columns each: position, logo and team, starting at columns 0 and 3.
constexpr int32_t PICK_COLUMNS = 6;
constexpr int32_t LOGO_SIZE = 150;
// The news pages' view mode, as the in-game browser shows them.
constexpr int16_t NEWS_VIEW_MODE = 1;

// One half of a pick row: " position", the logo, "  team".
void add_pick(WM_GRID* grid, int32_t row, int32_t first_column, const DRAFT_ORDER_SLOT& slot)
{
    // The slot's team must be set, as it is read without a check. A team without a logo image just
    // leaves its cell empty, and its name still appears.
    const std::string position = " " + std::to_string(slot.position);
    text_cell(grid, first_column, row, position.c_str());
    if (IMAGE* logo = slot.team->get_logo_image(LOGO_SIZE, LOGO_SIZE))
        if (auto* image = make_cell_widget<WM_IMAGE>(grid, GRID_COLUMN{first_column + 1}, GRID_ROW{row},
                                                     WM_IMAGE_LAYOUT{}))
            image->picture.copy_image(logo);
    const std::string name = std::string("  ") + slot.team->get_team_name(true);
    // The name links to the team's page by its id, and teams run by a human stand out in bold.
    link_cell(grid, first_column + 2, row, name.c_str(), LINK_TEAM, slot.team->team_id,
              slot.team->human_team ? STYLE_GRID_ENTRY_BUTTON_BOLD : STYLE_GRID_ENTRY_BUTTON);
}

}  // namespace

void DRAFT_PAGE::build_draft_order_view()
{
    if (!frame || !draft)
        return;
    // The order is projected before it is listed below, so that the listing works on the projected
    // picks.
    project_draft_order(*draft);
    // A frame without room would give a zero or negative size; the grid gets at least one pixel
    // each way.
    const int32_t width = std::max<int32_t>(frame->get_content_width(), 1);
    const int32_t height = std::max<int32_t>(frame->get_content_height(), 1);
    WM_GRID* grid = background_grid(frame, WM_RECT{0, 0, width, height}, 1);
    if (!grid)
        return;
    // Row heights are given with the rows' spacing.
    const int32_t unit = grid->row_height;
    // Unit and spacing are read once, before the loop changes the row height, so heights do not
    // build up from round to round. With a unit of 20 and a spacing of 2, titles get 22 and picks
    // 42.
    const int32_t spacing = grid->style.y_spacing;
    const int16_t weights[PICK_COLUMNS] = {int16_t(-2 * unit), int16_t(-2 * unit), 1,
                                           int16_t(-2 * unit), int16_t(-2 * unit), 1};
    int32_t row = 0;
    text_cell(grid, 0, row++, "Current Draft Order...", STYLE_GRID_TITLE_LEFT);
    for (const DRAFT_ORDER_ROUND& round : list_draft_order(*draft)) {
        // The grid goes back to one column for each round's title and to six for its picks.
        // Columns and height have to be set before the cells of the rows they apply to.
        grid->set_columns(1, nullptr);
        grid->set_row_height(int16_t(unit + spacing));
        const std::string title = std::string(round.supplemental ? "Draft Order in Supplemental Round "
                                                                 : "Draft Order in Round ") +
                                  std::to_string(round.round);
        text_cell(grid, 0, row++, title.c_str(), STYLE_GRID_TITLE_LEFT);
        grid->set_columns(PICK_COLUMNS, weights);
        grid->set_row_height(int16_t(2 * unit + spacing));
        for (const DRAFT_ORDER_ROW& shown : round.rows) {
            add_pick(grid, row, 0, shown.left);
            // A round with an odd number of picks leaves the last right half without a team.
            if (shown.right.team)
                add_pick(grid, row, 3, shown.right);
            ++row;
        }
    }
    fit_cells(grid);
    grid->update_scroll_position();
    // Once the draft has begun, the order can no longer be drawn at random from here. The toolbar
    // is arranged after the button has been added, so that it gets its place.
    if (!draft->started) {
        tool_button(frame, "Assign Random Draft Order", DRAFT_CALLBACK_RANDOM_ORDER, this);
        frame->arrange_toolbar();
    }
}

void DRAFT_PAGE::build_draft_log_view()
{
    // The browser panel takes the league pages' folder by reference, so a missing folder has to
    // end the build here.
    if (!frame || !draft || !current_database || !current_database->html_leagues_folder)
        return;
    // The league's text log is turned into a page first, and its name is what the browser opens.
    const KELM_STRING page = convert_txt_news_file_to_html(TXT_LEAGUE_DRAFT_LOG, draft->league_id, 0, 0, NEWS_VIEW_MODE);
    auto* browser = new (std::nothrow)
        BROWSER_PANEL(*current_database->html_leagues_folder, frame->get_content_width(),
                      frame->get_content_height(), frame, false, false, false, page);
    if (!browser) {
        log_failed_widget("BROWSER_PANEL", "it could not be made");
        return;
    }
    frame->add_child(browser, true);
    browser->show(true);
}
