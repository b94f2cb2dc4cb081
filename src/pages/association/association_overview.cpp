// The overview tab: the summary box of every member league above, the
// association's playoff bracket below on the left and its champions on the
// right.

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/playoff_series.h"
#include "model/team/team.h"
#include "model/world/association.h"
#include "pages/association/association_page.h"
#include "pages/association/league_summary_box.h"
#include "platform/image.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/skin.h"

namespace {

// Draws the overview tab into the panel frame that create_page has built. build_overview measures
// the frame's content once and hands the same width and height to three builders, which cut it by
// the same integer divisions so that their edges line up. A content of 1000 by 600 gives the
// leagues y 0 to 299, the playoffs x 0 to 665 and the history x 670 to 999, the last two from y
// 303 down. The builders share the grid and team helpers and read the association without changing
// it.
constexpr int32_t LOGO_MOST = 150;
constexpr int32_t HISTORY_YEAR_WIDTH = 40;

// Logs and returns null when the grid cannot be made, so each caller tests the result and leaves
// out just its own part. The bounds are worked out in 32 bits and clamped to 16 for the grid. The
// frame takes the grid as a child before a single cell is added.
WM_GRID* add_grid(PANEL_FRAME* frame, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t columns,
                  const int16_t* weights, const char* style, bool beige)
{
    auto* make = beige ? &create_grid_with_beige_background : &create_grid_with_background;
    WM_GRID* grid = make(frame, clamp16(left), clamp16(top), clamp16(right), clamp16(bottom), gs_grid_row_height,
                         int16_t(columns), weights, skin_style(style), skin_style(STYLE_TABLE_SCROLLBAR));
    if (!grid) {
        log_failed_widget("WM_GRID", "it could not be made");
        return nullptr;
    }
    frame->add_child(grid, true);
    return grid;
}

// Returns a std::string because the upper-cased text lives in a local KELM_STRING that is gone
// once the function returns.
std::string upper(const std::string& text)
{
    KELM_STRING shown(text.c_str());
    shown.to_upper();
    return shown.c_str();
}

// The click goes to app_global_event as LINK_TEAM with the team id, not to this page's
// handle_page. If the cell is not a WM_BUTTON the styling is skipped and nothing else fails.
void add_team_link(WM_GRID* grid, int32_t column, int32_t row, const char* text, const char* style, int32_t team_id)
{
    if (auto* button = dynamic_cast<WM_BUTTON*>(grid->add_button_cell(column, row, text, skin_style(style),
                                                                      &app_global_event, widget_code(LINK_TEAM),
                                                                      team_id, WM_BUTTON_EVENT_CLICK))) {
        button->button_flags |= WM_BUTTON_LEFT_JUSTIFY;
        button->elide = true;
    }
}

void add_leagues(PANEL_FRAME* frame, const ASSOCIATION& association, int32_t width, int32_t height)
{
    const int16_t one[1] = {1};
    WM_GRID* grid = add_grid(frame, 0, 0, width - 1, height / 2 - 1, 1, one, STYLE_GRID_DEFAULT_NO_LINES, false);
    if (!grid)
        return;
    grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT),
                        upper(std::string("Leagues of the ") + association.name.c_str()).c_str());
    PTRARRAY list;
    association.get_leagues(&list);
    std::vector<LEAGUE*> leagues;
    for (int32_t i = 0; i < list.count; ++i)
        leagues.push_back(static_cast<LEAGUE*>(list.get(i)));
    // The boxes follow the league ids whatever order get_leagues gives, so league 1 stands above
    // league 5.
    std::sort(leagues.begin(), leagues.end(), [](const LEAGUE* a, const LEAGUE* b) { return a->league_id < b->league_id; });
    const int32_t box_height = league_summary_box_height(gs_font_size_modifier);
    // The scroll bar takes its room from the boxes when they overflow.
    const bool overflow = grid->height - 20 < box_height * int32_t(leagues.size());
    // With a grid 300 high and boxes 150 high, one box fits (280 against 150) and runs to width -
    // 1; two do not (280 against 300), so they end at width - 17 and leave 16 for the scroll bar.
    const int32_t box_right = (overflow ? grid->width - 16 : grid->width) - 1;
    // Set after the title was added, so that the title keeps the ordinary row height and the box
    // rows get the tall one.
    grid->set_row_height(clamp16(box_height));
    int32_t row = 1;
    // The row number advances only when a box was made, so a league whose box fails leaves no gap.
    for (LEAGUE* league : leagues) {
        WM_SCRIPT* box = create_league_summary_box(league, box_right);
        if (box)
            put_in_cell(grid, GRID_COLUMN{0}, GRID_ROW{row++}, box);
    }
    // The room below boxes that do not fill the half is left empty: measured
    // in boxes it is less than one, and the grid would spread it over the
    // title and the boxes' cells.
    if (!overflow)
        grid->set_row_height(gs_grid_row_height);
}

// Each slot of a later round is as tall as the two slots that feed it.
void size_row(WM_GRID* grid, int32_t row, int32_t height)
{
    // Does nothing for a row the grid does not have, for instance when the cells meant to create
    // it were not added.
    if (row < grid->row_count)
        grid->rows[row]->set_height(height, grid->style);
}

// Fills one side of a series: logo, linked name, wins. An id of 0 or an unknown team leaves a
// single blank cell, and the wins text is dropped with it; the row still exists, so the caller can
// give it its height.
void add_team_row(WM_GRID* grid, int32_t row, int32_t team_id, const std::string& wins, bool bold, bool even)
{
    TEAM* team = team_id > 0 ? current_database->get_team(team_id) : nullptr;
    if (!team) {
        grid->add_text_cell(0, row, skin_style(STYLE_BLANK), "");
        return;
    }
    const char* plain = even ? STYLE_PLAYOFF_ENTRY_1 : STYLE_PLAYOFF_ENTRY_2;
    const char* strong = even ? STYLE_PLAYOFF_ENTRY_1_BOLD : STYLE_PLAYOFF_ENTRY_2_BOLD;
    grid->add_text_cell(0, row, skin_style(STYLE_BLANK), "");
    if (auto* logo = make_cell_widget<WM_IMAGE>(grid, GRID_COLUMN{0}, GRID_ROW{row},
                                                WM_IMAGE_LAYOUT{.callback = nullptr})) {
        // The logo is asked for as a square no larger than LOGO_MOST, then copied into the widget
        // and scaled there, so that the scaling works on the widget's picture and not on the one
        // the team returned. An empty picture or a widget without area is left undrawn.
        const int32_t size = std::min<int32_t>(logo->height, LOGO_MOST);
        const IMAGE* picture = team->get_logo_image(size, size);
        if (picture && picture->width > 0 && logo->width > 0 && logo->height > 0) {
            logo->picture.copy_image(picture);
            logo->picture.scale_to(logo->width, logo->height);
        }
    }
    add_team_link(grid, 1, row, DATABASE::get_team_name(team_id, current_database, true), bold ? strong : plain,
                  team_id);
    grid->add_text_cell(2, row, skin_style(bold ? strong : plain), wins.c_str());
}

// Draws one grid per round, side by side. At width 1000 with two rounds the column width is 328,
// so the grids span x 0 to 328 and 332 to 660. A plan without slots draws nothing, which leaves
// just the title that add_playoffs made.
void add_bracket(PANEL_FRAME* frame, const ASSOCIATION& association, int32_t width, int32_t height)
{
    const ASSOCIATION_BRACKET_PLAN plan = plan_association_bracket(width, association.playoff_rounds);
    const int32_t rh = gs_grid_row_height;
    for (int32_t r = 0; r < int32_t(plan.slots.size()); ++r) {
        const int32_t left = r * (plan.column_width + 4);
        // The logo column grows with the rows of its round up to LOGO_MOST: with a row height of
        // 20 it is 20, 40 and 80 for rounds 0 to 2, and 150 from round 3 on, where the row is 160.
        const int16_t weights[3] = {int16_t(-std::min(rh << r, LOGO_MOST)), 4, 1};
        WM_GRID* grid = add_grid(frame, left, height / 2 + 23, left + plan.column_width, height - 1, 3, weights,
                                 STYLE_GRID_DEFAULT_NO_LINES, false);
        if (!grid)
            continue;
        // The round's name is added while the grid has one column and the team rows after it is
        // back at three, so the name is not squeezed into the logo column.
        grid->set_columns(1, nullptr);
        const char* name = r < ASSOCIATION_PLAYOFF_ROUNDS ? association.round_names[r].c_str() : "";
        grid->add_text_cell(0, 0, skin_style(STYLE_GRID_ENTRY_BUTTON_BOLD_RED), name);
        grid->set_columns(3, weights);
        // Slots are filled in the order the series are stored. Series beyond the round's slots are
        // not drawn.
        std::vector<const PLAYOFF_SERIES*> series;
        for (int32_t i = 0; i < association.series.count; ++i)
            if (const auto* s = static_cast<const PLAYOFF_SERIES*>(association.series.get(i)); s && s->round == r)
                series.push_back(s);
        int32_t row = 1;
        for (int32_t slot = 0; slot < plan.slots[size_t(r)]; ++slot) {
            const PLAYOFF_SERIES* shown = slot < int32_t(series.size()) ? series[size_t(slot)] : nullptr;
            if (!shown) {
                // A slot without a series still takes two rows of full height. Every round then
                // adds up to the same height: with three rounds and a row height of 20, 4 slots of
                // 2 x 20, 2 of 2 x 40 and 1 of 2 x 80 each make 160.
                for (int32_t k = 0; k < 2; ++k, ++row) {
                    for (int32_t c = 0; c < 3; ++c)
                        grid->add_text_cell(c, row, skin_style(STYLE_GRID_ENTRY), "");
                    size_row(grid, row, rh << r);
                }
                continue;
            }
            // A missing opponent has id 0. The team that is there shows "Bye" in place of its
            // wins, and the row of the empty side stays blank.
            const bool bye = shown->team_id0 == 0 || shown->team_id1 == 0;
            const bool even = slot % 2 == 0;
            // A winner of 0 means undecided, so neither side is bold. Both rows of a series share
            // one entry style, which alternates from slot to slot.
            add_team_row(grid, row, shown->team_id0, bye ? "Bye" : std::to_string(shown->result0),
                         shown->winner != 0 && shown->winner == shown->team_id0, even);
            size_row(grid, row++, rh << r);
            add_team_row(grid, row, shown->team_id1, bye ? "Bye" : std::to_string(shown->result1),
                         shown->winner != 0 && shown->winner == shown->team_id1, even);
            size_row(grid, row++, rh << r);
        }
    }
}

void add_playoffs(PANEL_FRAME* frame, const ASSOCIATION& association, int32_t width, int32_t height)
{
    const int16_t one[1] = {1};
    WM_GRID* grid = add_grid(frame, 0, height / 2 + 3, 2 * (width / 3) - 1, height - 1, 1, one,
                             STYLE_GRID_DEFAULT_ONLY_USED, false);
    if (!grid)
        return;
    grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT),
                        upper(std::string(association.name.c_str()) + " Play-Offs").c_str());
    if (!association.playoffs_running && association.series.count == 0) {
        grid->add_text_cell(0, 1, skin_style(STYLE_GRID_ENTRY), "Not yet scheduled");
        return;
    }
    // The bracket's grids start 20 below the top of this title grid and lie over its lower part.
    add_bracket(frame, association, width, height);
}

void add_history(PANEL_FRAME* frame, const ASSOCIATION& association, int32_t width, int32_t height)
{
    const int16_t two[2] = {-HISTORY_YEAR_WIDTH, 1};
    WM_GRID* grid = add_grid(frame, 2 * (width / 3) + 4, height / 2 + 3, width - 1, height - 1, 1, nullptr,
                             STYLE_GRID_BEIGE_FIXED_TOP, true);
    if (!grid)
        return;
    grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_BEIGE_LEFT),
                        upper(std::string(association.name.c_str()) + " History").c_str());
    if (association.playoff_history.count == 0) {
        grid->add_text_cell(0, 1, skin_style(STYLE_GRID_ENTRY), "No history yet!");
        return;
    }
    // The title went in while the grid had one column; the finals need two, the year and the text.
    grid->set_columns(2, two);
    int32_t row = 1;
    for (int32_t i = 0; i < association.playoff_history.count; ++i) {
        const auto* final = static_cast<const PLAYOFF_SERIES*>(association.playoff_history.get(i));
        if (!final)
            continue;
        // A history record holds the year in its winner field.
        const int32_t year = final->winner;
        // The champion has to be found from the games won, since the winner field is taken by the
        // year. A 4 to 2 record makes team_id0 the champion and ends the second line with "4 to
        // 2".
        const ASSOCIATION_FINAL_LINES lines =
            association_final_lines(final->team_id0, final->team_id1, final->result0, final->result1);
        const TEAM* champion = current_database->get_team(lines.champion_id);
        const TEAM* loser = current_database->get_team(lines.loser_id);
        // The name is the one the team bore in that year, while the league is the one it belongs
        // to now. A team that is no longer found passes league id 0.
        const std::string champion_line =
            std::string(DATABASE::get_team_name_in_year(lines.champion_id, year)) + " (" +
            DATABASE::get_league_abbreviation(current_database, champion ? champion->league_id : 0) + ")";
        const std::string loser_line =
            std::string("beat the ") + DATABASE::get_team_name_in_year(lines.loser_id, year) + " (" +
            DATABASE::get_league_abbreviation(current_database, loser ? loser->league_id : 0) + "), " +
            std::to_string(lines.champion_wins) + " to " + std::to_string(lines.loser_wins);
        grid->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY_LEFT), std::to_string(year).c_str());
        add_team_link(grid, 1, row++, champion_line.c_str(), STYLE_GRID_ENTRY_BUTTON_BOLD_RED, lines.champion_id);
        // A final takes two rows, and the year cell of the second stays empty so that the year is
        // shown once.
        grid->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY_LEFT), "");
        grid->add_text_cell(1, row++, skin_style(STYLE_GRID_ENTRY_LEFT), loser_line.c_str());
    }
}

}  // namespace

void ASSOCIATION_PAGE::build_overview()
{
    // No association may be chosen, or the chosen one dissolved; the tab then keeps its empty
    // frame.
    const ASSOCIATION* association = selected();
    if (!association || !frame)
        return;
    const int32_t width = frame->get_content_width();
    const int32_t height = frame->get_content_height();
    add_leagues(frame, *association, width, height);
    add_playoffs(frame, *association, width, height);
    add_history(frame, *association, width, height);
}
