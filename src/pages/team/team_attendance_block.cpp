// The salary report's third column: the club's attendance with its league
// rank, the average per home game and the change from last season, the
// attendance of past seasons, and a chart of every home game of the season
// against the ballpark's capacity.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "pages/team/team_salary_ranks.h"
#include "pages/team/team_salary_report_view.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "ui/app/starting_pages.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"

namespace {

// Builds one column of the salary report: a grid of attendance figures on top and, where the
// height leaves room, a chart below it. build_attendance_block divides the height between the two,
// fills the grid and then passes a box to build_attendance_chart. Grid rows are written from top
// to bottom through one running row number that the helpers advance. The chart measures upwards
// from a base line, with the scale, the capacity and the bars all drawn at 500 spectators to a
// pixel.
constexpr int32_t CHART_RESERVED = 200;  // the panel's height the chart keeps below the grid
constexpr int32_t CHART_GAP = 4;
constexpr int32_t TITLE_BAND = 20;
// Equals SCALE_STEPS times SCALE_STEP_PIXELS, 7 * 20, so that the top scale line lies on the
// plot's upper edge at 70,000.
constexpr int32_t PLOT_HEIGHT = 140;
// Also the free height above the plot when the chart is centred.
constexpr int32_t PLOT_MARGIN = 20;       // beside the season's home games
constexpr int32_t SPECTATORS_PER_PIXEL = 500;
constexpr int32_t SCALE_STEPS = 7;
constexpr int32_t SCALE_STEP_SPECTATORS = 10'000;
// Must stay SCALE_STEP_SPECTATORS / SPECTATORS_PER_PIXEL, 10,000 / 500 = 20. The scale lines use
// this number and the bars use the division, so changing one alone would make the bars disagree
// with their scale.
constexpr int32_t SCALE_STEP_PIXELS = 20;
constexpr int32_t SCALE_LABEL_WIDTH = 60;
constexpr int32_t SCALE_LABEL_GAP = 4;
// Serves as the label's height too, which makes its lower edge meet the capacity line.
constexpr int32_t CAPACITY_LABEL_RISE = 10;
constexpr int32_t CAPACITY_LABEL_WIDTH = 140;
constexpr int32_t LABEL_HEIGHT = 12;
constexpr size_t HISTORY_SHOWN = 10;

// The club's attendance figure: this season's, or last season's before
// anyone came this season.
int32_t attendance_figure(const TEAM& team)
{
    return team.finances.attendance != 0 ? team.finances.attendance : team.finances_last_season.attendance;
}

// Each club is entered with its own figure by the rule above, so one without attendance this
// season is ranked by last season's total. Empty entries of the list are skipped.
std::vector<RANKED_TEAM> league_attendance(const LEAGUE& league)
{
    PTRARRAY list;
    league.get_teams(&list, true);
    std::vector<RANKED_TEAM> teams;
    for (int32_t i = 0; i < list.count; ++i)
        if (const auto* other = static_cast<const TEAM*>(list.get(i)))
            teams.push_back({other->team_id, double(attendance_figure(*other))});
    return teams;
}

// Both cells go on the same row; the row number moves on only with the second. The layout is set
// on each call because the total's row above uses another one.
void add_pair(WM_GRID* grid, int32_t* row, const char* label, const char* value, const char* value_style)
{
    set_salary_row_layout(grid, SALARY_ROW_PLAYER);
    grid->add_text_cell(0, *row, skin_style(STYLE_PANEL_PROFILE_LABEL), label);
    grid->add_text_cell(1, (*row)++, skin_style(value_style), value);
}

// The change of this season's average per regular-season home game from
// last season's, whose average takes half the schedule at home. False when
// there is nothing to compare with (no home game, no attendance this
// season, or none last season or no schedule to divide by).
bool attendance_change(const TEAM& team, const LEAGUE& league, int32_t regular_home_games, double* change)
{
    // With 162 games this is 81. If 2,430,000 came last season, its average is 30,000; 330,000 in
    // 10 home games this season average 33,000, a change of 10.0 percent.
    const double last_home_games = double(league.rules_schedule_games_per_team) * 0.5;
    // Each test also guards a division below: by this season's home games, by last season's, and
    // by last season's average.
    if (regular_home_games < 1 || team.finances.attendance <= 0 || last_home_games <= 0 ||
        team.finances_last_season.attendance <= 0)
        return false;
    const double last = double(team.finances_last_season.attendance) / last_home_games;
    *change = (double(team.finances.attendance) / regular_home_games - last) / last * 100.0;
    return true;
}

void build_attendance_grid(WM_GRID* grid, TEAM& team, const LEAGUE& league)
{
    int32_t row = 0;
    add_salary_heading(grid, &row, "Attendance Info");
    const int32_t figure = attendance_figure(team);
    set_salary_row_layout(grid, SALARY_ROW_RANKED);
    grid->add_text_cell(0, row, skin_style(STYLE_PANEL_PROFILE_LABEL), "Total Attendance");
    grid->add_text_cell(1, row, skin_style(STYLE_GRID_ENTRY),
                        league_rank_text(league_rank(league_attendance(league), team.team_id, true)).c_str());
    grid->add_text_cell(2, row++, skin_style(STYLE_GRID_ENTRY_RIGHT), int_to_text_with_commas(figure));

    // Only the returned number of home games is used; the record is there because the call needs
    // one to fill.
    WIN_LOSS_RECORD record;
    const int32_t regular = team.calc_split_record(&record, GAME_TYPE_REGULAR_SEASON, SPLIT_HOME);
    const int32_t playoffs = team.calc_split_record(&record, GAME_TYPE_PLAYOFF, SPLIT_HOME);
    // Playoff home games count in the divisor: 300,000 over 8 regular and 2 playoff games give
    // 30,000. Before the first regular home game the text is "0", which also avoids dividing by
    // zero.
    const char* per_game =
        regular < 1 ? "0" : int_to_text_with_commas(int64_t(std::round(double(figure) / (regular + playoffs))));
    add_pair(grid, &row, "Attendance per Game", per_game, STYLE_GRID_ENTRY_RIGHT);
    double change = 0;
    // Without a comparison the row is left out and the history heading moves up.
    if (attendance_change(team, league, regular, &change)) {
        const std::string label = "Change from " + std::to_string(league.season_year - 1);
        // Sign and colour follow the unrounded change; only a rise needs its sign added here.
        const std::string value = (change > 0 ? "+" : "") + decimal_to_text(1, change) + "%";
        const char* style = change < 0   ? STYLE_GRID_ENTRY_RED_RIGHT
                            : change > 0 ? STYLE_GRID_ENTRY_GREEN_RIGHT
                                         : STYLE_GRID_ENTRY_RIGHT;
        add_pair(grid, &row, label.c_str(), value.c_str(), style);
    }
    add_salary_heading(grid, &row, "Attendance History");
    // Goes from the list's end backwards and stops after ten seasons. Empty entries do not use up
    // one of the ten.
    for (int32_t i = team.history.count - 1, shown = 0; i >= 0 && size_t(shown) < HISTORY_SHOWN; --i) {
        const auto* season = static_cast<const TEAM_HISTORY*>(team.history.get(i));
        if (!season)
            continue;
        add_pair(grid, &row, int_to_text(season->year), int_to_text_with_commas(season->finances.attendance),
                 STYLE_GRID_ENTRY_RIGHT);
        ++shown;
    }
}

// A line or bar of the chart, relative to the box.
void add_piece(WM_SCRIPT* box, WM_SCRIPT* piece)
{
    // A piece that could not be made is left out and the rest of the chart is still drawn.
    if (piece)
        box->add_child(piece, true);
}

void add_chart_label(WM_SCRIPT* box, int32_t left, int32_t top, int32_t width, int32_t height, const char* text)
{
    make_widget<WM_SCRIPT>(box, WM_LABEL_LAYOUT{.rect = {left, top, width, height},
                                                .style = STYLE_VERDANA_BLACK_SMALL,
                                                .text = text});
}

// Needs current_database->world, which the caller checks before it makes the box.
void build_attendance_chart(WM_SCRIPT* box, const TEAM& team, const LEAGUE& league)
{
    const int32_t box_width = box->width;
    const int32_t box_height = box->height;
    make_widget<WM_SCRIPT>(box, WM_LABEL_LAYOUT{.rect = {0, 0, box_width, TITLE_BAND},
                                                .style = STYLE_BOX_STATS_TITLE,
                                                .text = "Attendance Chart"});
    const int32_t plot_width = league.rules_schedule_games_per_team + PLOT_MARGIN;
    const int32_t x0 = (box_width - plot_width) / 2;
    // The y of the base line; y grows downwards. A box 200 high gives (200 - 160) / 2 + 160 = 180,
    // so the plot reaches from 40 to 180 with the margin above it.
    const int32_t y0 = (box_height - (PLOT_HEIGHT + PLOT_MARGIN)) / 2 + PLOT_HEIGHT + PLOT_MARGIN;
    // One pixel taller than the plot so that it meets the base line in the corner.
    add_piece(box, create_black_background(clamp16(x0), clamp16(y0 - PLOT_HEIGHT), 1, PLOT_HEIGHT + 1));
    add_piece(box, create_black_background(clamp16(x0), clamp16(y0), clamp16(plot_width + 1), 1));
    for (int32_t k = 1; k <= SCALE_STEPS; ++k) {
        const int32_t y = y0 - SCALE_STEP_PIXELS * k;
        const std::string label = int_to_text_with_commas(SCALE_STEP_SPECTATORS * k);
        add_chart_label(box, x0 - SCALE_LABEL_GAP - SCALE_LABEL_WIDTH, y, SCALE_LABEL_WIDTH, LABEL_HEIGHT,
                        label.c_str());
        add_piece(box, create_light_grey_background(clamp16(x0 + 1), clamp16(y), clamp16(plot_width), 1));
    }
    // A team without a known park gets no capacity line, but its games are still drawn.
    if (const PARK* park = current_database->get_park(team.park_id)) {
        const int32_t y = y0 - park->capacity / SPECTATORS_PER_PIXEL;
        const std::string label = std::string("Capacity: ") + int_to_text_with_commas(park->capacity);
        // The text stands on the line, not across it.
        add_chart_label(box, x0 + 1, y - CAPACITY_LABEL_RISE, CAPACITY_LABEL_WIDTH, CAPACITY_LABEL_RISE,
                        label.c_str());
        add_piece(box, create_grey_background(clamp16(x0 + 1), clamp16(y), clamp16(plot_width), 1));
    }
    // Starts just right of the axis and moves on only for a game that is drawn, so skipped games
    // leave no gaps.
    int32_t x = x0 + 1;
    const PTRARRAY& games = current_database->world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(games.get(i));
        if (!game || !game->played || game->deleted || game->home_team != team.team_id ||
            (game->game_type != GAME_TYPE_REGULAR_SEASON && game->game_type != GAME_TYPE_PLAYOFF))
            continue;
        // 30,250 spectators give 60, drawn as 61 pixels ending just above the base line. The extra
        // pixel keeps a game with no attendance visible, and a negative figure counts as none.
        const int32_t bar = std::max(game->attendance, 0) / SPECTATORS_PER_PIXEL;
        add_piece(box, create_yellow_background(clamp16(x), clamp16(y0 - 1 - bar), 1, clamp16(bar + 1)));
        ++x;
    }
}

}  // namespace

void build_attendance_block(PANEL_FRAME* frame, const SALARY_REPORT_COLUMN& column, int32_t height, TEAM& team,
                            const LEAGUE& league)
{
    const int32_t r = team_view_row_height();
    // With a height of 610 and rows of 20 this gives 20 rows, so the grid ends at 399. A low panel
    // still gets one row.
    const int32_t rows = std::max((height - CHART_RESERVED) / r, 1);
    WM_GRID* grid = create_styled_grid_with_background(
        frame, clamp16(column.left), 0, clamp16(column.left + column.width - 1), clamp16(rows * r - 1), 1, nullptr,
        clamp16(rows), skin_style(STYLE_GRID_DEFAULT_FIXED_TOP), skin_style(STYLE_TABLE_SCROLLBAR));
    if (!grid)
        return;
    frame->add_child(grid, true);
    build_attendance_grid(grid, team, league);
    const int32_t top = rows * r + CHART_GAP;
    // Rounds the height down to whole rows: 610 / 20 * 20 - 1 = 599. The chart's box then reaches
    // from 404 to 599.
    const int32_t bottom = height / r * r - 1;
    // When no height is left or no world is loaded, the column keeps its grid and goes without a
    // chart.
    if (bottom <= top || !current_database->world)
        return;
    WM_SCRIPT* box = make_widget<WM_SCRIPT>(
        frame, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(column.left, top, column.left + column.width - 1, bottom),
                               .style = STYLE_BOX_STATS,
                               .text = ""});
    if (box)
        build_attendance_chart(box, team, league);
}
