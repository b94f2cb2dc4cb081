/*
 * Builds the tables that the team views share. A view adds the sub-league menu, makes a
 * TEAM_TABLE, and then, for each entry from team_table_divisions, writes a heading and its team
 * rows; a total may follow, and finish comes last. The table's row counter ties these calls
 * together: each writes at the current row and moves it on, so the order of calls is the order on
 * screen. When the grid could not be made, the calls do nothing, and a view need not check for it.
 */
#include "pages/league_stats/league_team_tables.h"

#include "model/league/league.h"
#include "model/team/team.h"
#include "pages/league/league_standings_tables.h"
#include "pages/league_stats/league_leader_boards.h"
#include "pages/league_stats/league_stats_page.h"
#include "platform/image.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/panels/rating_grid_styles.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t LOGO_SIZE = 150;
constexpr int32_t LOGO_EXTRA = 5;
constexpr int32_t TEAM_ROW_EXTRA = 7;

// A ready style set wins over a style name; with neither, the cell is small and right-aligned.
WM_STYLE_SET* cell_style(const TEAM_TABLE::CELL& cell)
{
    if (cell.style_set)
        return cell.style_set;
    return skin_style(cell.style ? cell.style : STYLE_GRID_ENTRY_SMALL_RIGHT);
}

}  // namespace

int32_t team_view_sub_league(const LEAGUE& league)
{
    // With two sub-leagues a stored scope of 2 or of -1 gives 0. A league with none gives 0 as
    // well, for which team_table_divisions returns an empty list if no such sub-league is found.
    const int32_t scope = local_user.leaders_scope;
    return scope >= 0 && scope < league.sub_leagues.count ? scope : 0;
}

int32_t add_sub_league_menu(LEAGUE_STATS_PAGE& page, const LEAGUE& league)
{
    auto* menu =
        make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.rect = {0, 0, -1, -1}, .caption = "Select Sub-League"});
    if (!menu)
        fatal_error_exit("PLAYER_PAGE:: undable to create view menu");
    // A missing sub-league is skipped, but the others keep the value of their own index, so a
    // choice still names the right one.
    for (int32_t i = 0; i < league.sub_leagues.count; ++i)
        if (const SUB_LEAGUE* sub_league = league.get_sub_league(i))
            menu->popup->add_item(&page_event_callback, widget_code(STATS_CODE_VIEW_MENU), scope_item_value(i),
                                  false, sub_league->name.c_str());
    menu->position_popup();
    page.panel_frame->add_child(menu, true);
    // The page keeps this pointer beside the frame's child entry, so it must not be used once the
    // menu is gone.
    page.scope_menu = menu;
    return menu->width;
}

int32_t team_table_logo_width()
{
    return gs_grid_row_height + LOGO_EXTRA;
}

int32_t team_table_row_height()
{
    return gs_grid_row_height + TEAM_ROW_EXTRA;
}

TEAM_TABLE::TEAM_TABLE(LEAGUE_STATS_PAGE& page, const std::vector<int16_t>& columns, int32_t row_height)
    : page_(page)
{
    PANEL_FRAME* frame = page.panel_frame;
    // Leaving early keeps grid null, the state that the other methods test for.
    if (!frame || columns.empty())
        return;
    grid = create_grid_with_background(frame, 0, int16_t(TEAM_TABLE_TOP), clamp16(frame->get_content_width() - 1),
                                       clamp16(frame->get_content_height() - 1), clamp16(row_height),
                                       int16_t(columns.size()), columns.data(),
                                       skin_style(STYLE_GRID_DEFAULT_ROW_HIGHLIGHT), skin_style(STYLE_TABLE_SCROLLBAR));
}

void TEAM_TABLE::add_heading(const std::string& title, const std::vector<const char*>& headings)
{
    if (!grid)
        return;
    WM_STYLE_SET* small_right = skin_style(STYLE_GRID_TITLE_SMALL_RIGHT);
    grid->add_text_cell(0, row, small_right, "");
    if (auto* label = dynamic_cast<WM_SCRIPT*>(grid->add_text_cell(1, row, skin_style(STYLE_GRID_TITLE_LEFT),
                                                                   title.c_str())))
        label->elide = true;
    // Figures start at column 2, after logo and name. Headings and row values both use this
    // offset, which is what lines them up.
    for (size_t i = 0; i < headings.size(); ++i)
        grid->add_text_cell(int32_t(2 + i), row, small_right, headings[i]);
    ++row;
}

void TEAM_TABLE::add_team_row(TEAM* team, const std::vector<CELL>& values)
{
    // A null team writes nothing and leaves the row counter as it is, so no gap appears in the
    // table.
    if (!grid || !team)
        return;
    if (auto* logo = make_cell_widget<WM_IMAGE>(grid, GRID_COLUMN{0}, GRID_ROW{row},
                                                WM_IMAGE_LAYOUT{.callback = nullptr})) {
        const IMAGE* picture = team->get_logo_image(LOGO_SIZE, LOGO_SIZE);
        // Scaling needs a real size on both sides; without a picture or with an empty cell the
        // logo stays blank and the rest of the row is still written.
        if (picture && picture->width > 0 && picture->height > 0 && logo->width > 0 && logo->height > 0) {
            // The picture is copied first and the copy scaled, so the team's own 150-pixel logo
            // keeps its size for other users.
            logo->picture.copy_image(picture);
            logo->picture.scale_to(logo->width, logo->height);
        }
    }
    // A name wider than its fixed column loses its end.
    if (auto* button = dynamic_cast<WM_BUTTON*>(grid->add_button_cell(
            1, row, team->name.c_str(), skin_style(STYLE_GRID_ENTRY_BUTTON), &app_global_event,
            reinterpret_cast<void*>(intptr_t(LINK_TEAM)), team->team_id, WM_BUTTON_EVENT_CLICK)))
        button->elide = true;
    for (size_t i = 0; i < values.size(); ++i)
        grid->add_text_cell(int32_t(2 + i), row, cell_style(values[i]), values[i].text.c_str());
    ++row;
}

void TEAM_TABLE::add_total_row(const std::vector<CELL>& values)
{
    if (!grid)
        return;
    // The counter moves on twice in this method: starting at row 30, the spacer takes 30, "TOTAL"
    // takes 31, and 32 is next.
    add_blank_grid_row(grid, clamp16(row++));
    grid->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY), "");
    grid->add_text_cell(1, row, skin_style(STYLE_GRID_ENTRY), "TOTAL");
    for (size_t i = 0; i < values.size(); ++i)
        grid->add_text_cell(int32_t(2 + i), row, cell_style(values[i]), values[i].text.c_str());
    ++row;
}

// To be called once, after the last row: the fitting goes by the cells already in the grid, and
// until this call the grid is not a child of the frame.
void TEAM_TABLE::finish()
{
    // Twenty figures at equal weights cut a "BABIP" or a "1450.2" on a
    // 1024-pixel screen: the columns with room to spare lend it.
    if (grid)
        wm_fit_columns(*grid);
    if (grid && page_.panel_frame)
        page_.panel_frame->add_child(grid, true);
}

std::vector<TEAM_TABLE_DIVISION> team_table_divisions(const LEAGUE& league, int32_t sub_league_index)
{
    std::vector<TEAM_TABLE_DIVISION> divisions;
    const SUB_LEAGUE* sub_league = league.get_sub_league(sub_league_index);
    if (!sub_league)
        return divisions;
    // Divisions keep the league's own order; only the teams within each are sorted. A division
    // without teams still gives an entry, and so a heading.
    for (int32_t d = 0; d < sub_league->divisions.count; ++d)
        divisions.push_back({division_block_title(league, sub_league_index, d, false),
                             division_teams(league, sub_league_index, d, STANDINGS_ORDER::BY_GAMES_BEHIND)});
    return divisions;
}
