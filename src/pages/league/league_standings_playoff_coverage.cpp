// The standings page's playoff coverage: one series at a time, chosen by
// round and series tabs, its two teams compared in the side columns and
// its games in the middle.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/person_order.h"
#include "model/player/player.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/season/team_rankings.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/league/league_history_cells.h"
#include "pages/league/league_standings_page.h"
#include "pages/league/league_standings_views.h"
#include "platform/image.h"
#include "platform/kelm_string.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "ui/app/deferred_startup.h"
#include "ui/app/starting_pages.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// Draws the playoff coverage view from top to bottom: round tabs, series tabs, then a box split
// into thirds with a team in each outer third and the series' games between them. The selection
// lives on the page object as round, series index and record span. choose_coverage_series settles
// these first, and the tabs, columns and games are then drawn from the result. Each team column
// stacks a header, an info grid and a statistics grid, and the info grid's height decides where
// the statistics begin. The coverage helpers outside the unnamed namespace supply the series list,
// tab captions and run ranks.
constexpr int32_t LOGO_SOURCE_SIZE = 150;
constexpr int32_t TEAM_LOGO = 50;
constexpr int32_t BUNTING_WIDTH = 100;
constexpr int32_t BUNTING_HEIGHT = 50;
constexpr int32_t MOST_BATTERS = 8;
constexpr int32_t MOST_PITCHERS = 7;
// Height in pixels of the thin row between the batting and pitching parts, not a row index.
constexpr int32_t SPACER_ROW = 4;
constexpr int32_t STAT_RUNS_SCORED = 515;   // STAT_BATTING_R
constexpr int32_t STAT_RUNS_ALLOWED = 622;  // STAT_PITCHING_R
constexpr int32_t PERIOD_SEASON = 1;
constexpr int32_t PERIOD_PLAYOFFS = 21;

// Maps the grid row height to a step of 0, 1 or 2 that stretches the tabs and moves the box below
// them. A row height of 20 gives 0, 24 gives 4 / 3 = 1, and 26 or more gives 2. The clamp keeps
// small or very large rows inside that range.
int32_t font_setting() { return std::clamp((gs_grid_row_height - 20) / 3, 0, 2); }

// Returns 0 when there is no database or no active manager. choose_coverage_series takes 0 as "no
// team to prefer", so the view still works without a manager.
int32_t active_manager_team_id()
{
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    return manager ? manager->team_id : 0;
}

// Ids of 0 or below and a missing database both give null, so callers test the result instead of
// the id.
TEAM* find_team(int32_t id) { return id > 0 && current_database ? current_database->get_team(id) : nullptr; }

// Does nothing for a null team or a size that is not positive, which lets callers pass find_team's
// result straight in. A team whose logo has no usable pixels still gets an image widget, but with
// no picture put in it.
void put_logo(WM_SCREEN_OBJECT* parent, TEAM* team, int32_t left, int32_t top, int32_t size)
{
    if (!team || size <= 0)
        return;
    auto* image = make_widget<WM_IMAGE>(parent, WM_IMAGE_LAYOUT{.rect = {left, top, size, size}, .callback = nullptr});
    const IMAGE* picture = image ? team->get_logo_image(LOGO_SOURCE_SIZE, LOGO_SOURCE_SIZE) : nullptr;
    if (picture && picture->width > 0 && picture->height > 0) {
        image->picture.copy_image(picture);
        // The logo is requested at the large source size and scaled only once it is in the
        // widget's picture, so the same request serves both the tab logos and the header logos.
        image->picture.scale_to(size, size);
    }
}

// For 98 wins and 64 losses the text is "98-64, " followed by the percentage to three decimals.
// The percentage is passed in, not worked out from the two counts.
std::string record_text(int32_t wins, int32_t losses, double pct)
{
    return std::to_string(wins) + "-" + std::to_string(losses) + ", " + decimal_to_text(3, pct);
}

// ---- Tabs --------------------------------------------------------------------

void build_round_tabs(PANEL_FRAME* frame, const LEAGUE& league, int32_t chosen)
{
    // The cap keeps i within the rounds the league has room for, since it indexes round_names
    // below.
    const int32_t rounds = std::min<int32_t>(league.playoff_rounds, LEAGUE_PLAYOFF_ROUNDS);
    if (rounds <= 0)
        return;
    // Integer division gives equal tabs and leaves the remainder unused at the right: 1000 pixels
    // over three rounds makes tabs of 333 with one pixel over. The corners are inclusive, hence
    // the - 1 on each right edge.
    const int32_t width = frame->get_content_width() / rounds;
    const int32_t bottom = 4 * font_setting() + 30;
    for (int32_t i = 0; i < rounds && width > 0; ++i) {
        KELM_STRING caption(league.round_names[i].c_str());
        caption.to_upper();
        make_widget<WM_BUTTON>(frame, WM_BUTTON_LAYOUT{.rect = WM_RECT::from_corners(i * width, 0, (i + 1) * width - 1,
                                                                                    bottom),
                                                       .style = i == chosen ? STYLE_PANEL_FRAME_TAB_MID_SELECTED
                                                                            : STYLE_PANEL_FRAME_TAB_MID,
                                                       .caption = caption.c_str(),
                                                       .code = STANDINGS_CODE_SERIES_ROUND,
                                                       .value = i});
    }
}

// Tab k stands for series[k], and its value k is what the page keeps as series_index. The vector
// must therefore be the filtered list from coverage_round_series, not the league's own list.
void build_series_tabs(PANEL_FRAME* frame, const std::vector<PLAYOFF_SERIES*>& series, int32_t chosen)
{
    if (series.empty())
        return;
    const int32_t width = frame->get_content_width() / int32_t(series.size());
    // The row starts 4 pixels below the round tabs' bottom and ends 4 above the box. At font step
    // 0 the round tabs end at 30, this row runs from 34 to 64 and the box starts at 68; at step 2
    // the figures are 38, 42 to 80, and 84. A change here has to be matched in build_round_tabs
    // and build_playoff_coverage_view.
    const int32_t top = 4 * font_setting() + 34;
    const int32_t bottom = 8 * font_setting() + 64;
    const int32_t height = bottom - top + 1;
    for (int32_t k = 0; k < int32_t(series.size()) && width > 0; ++k) {
        const PLAYOFF_SERIES& one = *series[size_t(k)];
        const std::string caption = coverage_tab_caption(one, width);
        auto* tab = make_widget<WM_BUTTON>(
            frame, WM_BUTTON_LAYOUT{.rect = WM_RECT::from_corners(k * width, top, (k + 1) * width - 1, bottom),
                                    .style = k == chosen ? STYLE_PANEL_FRAME_TAB_MID_SELECTED
                                                         : STYLE_PANEL_FRAME_TAB_MID,
                                    .caption = caption.c_str(),
                                    .code = STANDINGS_CODE_SERIES_INDEX,
                                    .value = k});
        if (!tab)
            continue;
        // The logos are squares of the tab's height less 4, set 2 pixels in from each side. With a
        // height of 31 they are 27 wide, and the right one starts at width - 29 and so ends 2
        // short of the edge.
        put_logo(tab, find_team(one.team_id0), 2, 2, height - 4);
        put_logo(tab, find_team(one.team_id1), width - height + 2, 2, height - 4);
    }
}

// ---- Team columns ------------------------------------------------------------

struct TEAM_COLUMN {
    WM_SCRIPT* box = nullptr;
    TEAM* team = nullptr;
    TEAM* opponent = nullptr;
    int32_t x = 0;      // the column's content left
    int32_t width = 0;  // C
    int32_t height = 0;
    bool right_side = false;
    // A column too narrow for the figures at their usual size takes the
    // small ones.
    bool small_figures = false;
    const char* figure_style() const { return small_figures ? STYLE_GRID_ENTRY_SMALL_RIGHT : STYLE_GRID_ENTRY_RIGHT; }
    const char* header_style() const
    {
        return small_figures ? STYLE_VERDANA_BLACK_BOLD_SMALL : STYLE_VERDANA_BLACK_BOLD;
    }
};

// Compared with the column's width, so the small styles apply when the box is narrower than 1200
// pixels: 1199 / 3 is 399.
constexpr int32_t USUAL_FIGURES_WIDTH = 400;

// Makes a grid across the column's content width and adds it to the box. In a box 1200 wide the
// left grid runs from 8 to 392 and the right one from 808 to 1192. Returns null if the grid could
// not be made, which callers must test before adding cells.
WM_GRID* column_grid(const TEAM_COLUMN& column, int32_t top, int32_t bottom, int32_t count, const int16_t* weights,
                     const char* style)
{
    WM_GRID* grid = create_grid_with_background(column.box, clamp16(column.x), clamp16(top),
                                                clamp16(column.x + column.width - 16), clamp16(bottom),
                                                clamp16(gs_grid_row_height - 2), int16_t(count), weights,
                                                skin_style(style), skin_style(STYLE_TABLE_SCROLLBAR));
    if (grid)
        column.box->add_child(grid, true);
    return grid;
}

// The list box always takes row 0, so the grids that use it start their text at row 1 or in the
// other columns of row 0.
WM_LIST_BOX* list_in_cell(WM_GRID* grid, int32_t column, const std::vector<WM_LIST_ITEM>& items, int32_t selected,
                          int32_t code)
{
    return make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{column}, GRID_ROW{0},
                                         WM_LIST_BOX_LAYOUT{.item_style = STYLE_HTML_LIST_BOX_ITEM,
                                                            .popup_style = STYLE_HTML_LIST_BOX_POPUP,
                                                            .readout_style = STYLE_HTML_LIST_BOX_READOUT,
                                                            .alternate_item_style = STYLE_HTML_LIST_BOX_ITEM_ALTERNATE,
                                                            .items = items.data(),
                                                            .item_count = int32_t(items.size()),
                                                            .selected_value = selected,
                                                            .code = code});
}

// The fan keeps its drawn size: scaled into another holder its pleats blur.
void put_bunting(WM_SCREEN_OBJECT* parent, int32_t left)
{
    const IMAGE* picture = get_skin_image(IMAGE_BUNTING, nullptr);
    if (!picture || picture->width <= 0 || picture->height <= 0)
        return;
    auto* image = make_widget<WM_IMAGE>(parent, WM_IMAGE_LAYOUT{.rect = {left, 0, BUNTING_WIDTH, BUNTING_HEIGHT},
                                                                .callback = nullptr});
    if (image)
        image->picture.copy_image(picture);
}

void build_column_header(const TEAM_COLUMN& column)
{
    // The bunting sits at the column's inner edge and the logo at its outer edge, so the two sides
    // mirror each other. In a box 1200 wide the left bunting covers 300 to 399 and the right one
    // starts at 800, while the logos start at 8 and 1142.
    put_bunting(column.box, column.right_side ? column.x - 8 : column.x + column.width - 108);
    const int32_t logo_left = column.right_side ? column.x + column.width - 66 : column.x;
    put_logo(column.box, column.team, logo_left, 8, TEAM_LOGO);
    // Takes back the 8-pixel inset so that both name lines span the whole third.
    const int32_t left = column.x - 8;
    make_widget<WM_SCRIPT>(column.box, WM_LABEL_LAYOUT{.rect = {left, 12, column.width, 18},
                                                       .style = STYLE_VERDANA_BLACK_BIG_BOLD,
                                                       .text = column.team->name.c_str()});
    make_widget<WM_SCRIPT>(column.box, WM_LABEL_LAYOUT{.rect = {left, 30, column.width, 18},
                                                       .style = STYLE_VERDANA_BLACK_BIG_BOLD,
                                                       .text = column.team->nickname.c_str()});
}

// Rows are label and value pairs for the current season. The split records are filled in by
// calc_split_record before any text is made, and the versus record is narrowed by passing the
// opponent's id.
std::vector<std::pair<std::string, std::string>> record_rows(LEAGUE& league, TEAM& team, TEAM& opponent)
{
    const TEAM_STANDING& s = team.standing;
    WIN_LOSS_RECORD home, road, versus;
    team.calc_split_record(&home, GAME_TYPE_REGULAR_SEASON, SPLIT_HOME);
    team.calc_split_record(&road, GAME_TYPE_REGULAR_SEASON, SPLIT_AWAY);
    team.calc_split_record(&versus, GAME_TYPE_REGULAR_SEASON, SPLIT_ALL, opponent.team_id);
    // The standing's position counts from zero, so a leader at 0 is shown as the ordinal of 1.
    return {{"Overall record", record_text(s.w, s.l, s.pct) + " PCT, " + ordinal_text(s.pos + 1)},
            {"Home / Road", record_text(home.wins, home.losses, home.pct) + " / " +
                                record_text(road.wins, road.losses, road.pct)},
            {std::string("Versus ") + opponent.get_team_name(false),
             record_text(versus.wins, versus.losses, versus.pct) + " PCT"},
            {"Runs Scored", coverage_run_rank_text(league, team, STAT_RUNS_SCORED)},
            {"Runs Against", coverage_run_rank_text(league, team, STAT_RUNS_ALLOWED)}};
}

std::vector<std::pair<std::string, std::string>> history_rows(const LEAGUE& league, TEAM& team)
{
    // Has to run before the rows are made, as they read display_standing afterwards. In that
    // record, streak is shown as the number of playoff trips and magic_number as the number of
    // championships, not in their usual sense.
    team.calc_league_record(league.league_id);
    const TEAM_STANDING& all = team.display_standing;
    return {{"All-time record", record_text(all.w, all.l, all.pct) + " PCT"},
            {"Trips to playoffs", std::to_string(all.streak)},
            {"Championships", std::to_string(all.magic_number)},
            {"Years w/o playoff trip", std::to_string(team.get_seasons_since_playoffs(false))},
            {"Years w/o championship", std::to_string(team.get_seasons_since_playoffs(true))}};
}

// Fills one of two sets of rows: compare 1 gives the history, any other value the season's record.
// The returned height places the statistics grid; a grid that could not be made returns 0, and the
// statistics then start at 70.
int32_t build_info_grid(const TEAM_COLUMN& column, LEAGUE& league, int32_t compare)
{
    const int16_t one[1] = {1};
    // The bottom edge leaves room for six rows of gs_grid_row_height - 2, one for the list box and
    // five for the text. With a row height of 20 the grid runs from 62 to 170, which is 108 pixels
    // or six rows of 18.
    WM_GRID* grid = column_grid(column, 62, 6 * gs_grid_row_height + 50, 1, one, STYLE_GRID_LINEUP);
    if (!grid)
        return 0;
    static const std::vector<WM_LIST_ITEM> sections = {{"Team Record & Stats", 0}, {"Team History", 1}};
    list_in_cell(grid, 0, sections, compare, STANDINGS_CODE_TEAM_COMPARE);
    const int16_t weights[3] = {8, 8, -8};
    // The grid starts with one column so that the list box fills the whole first row. The columns
    // are divided only afterwards, for the label and value rows below it.
    grid->set_columns(3, weights);
    const auto rows = compare == 1 ? history_rows(league, *column.team)
                                   : record_rows(league, *column.team, *column.opponent);
    for (size_t i = 0; i < rows.size(); ++i) {
        grid->add_text_cell(0, int32_t(i + 1), skin_style(STYLE_PANEL_PROFILE_LABEL), rows[i].first.c_str());
        grid->add_text_cell(1, int32_t(i + 1), skin_style(STYLE_GRID_ENTRY_LEFT), rows[i].second.c_str());
    }
    // A season's home and road records side by side ask more than half of
    // a third of the screen: the labels give what they do not need.
    wm_fit_columns(*grid);
    return grid->height;
}

// The roster's lines against the opponent over the period, best first.
std::vector<PLAYER*> roster_lines(TEAM& team, const TEAM& opponent, int32_t period, bool pitching)
{
    std::vector<std::pair<PLAYER*, std::pair<int32_t, int32_t>>> lines;
    // Refills the team's player_list, so the loop below must come after it.
    team.build_active_list(false);
    for (int32_t i = 0; i < team.player_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(team.player_list.get(i));
        if (!player)
            continue;
        if (pitching) {
            player->calc_pitching_stats_by_period(period, team.league_id, 0, opponent.team_id, 0);
            // Only pitchers with at least one game in the split are kept. The sort key is innings
            // first and the part innings second, so 6 and 2 comes before 6 and 1.
            if (player->pitching_totals.g >= 1)
                lines.push_back({player, {player->pitching_totals.ip, player->pitching_totals.ipf}});
        } else {
            player->calc_batting_stats_by_period(period, team.league_id, 0, opponent.team_id, 0);
            // Entry depends on plate appearances but order on at-bats, so a batter who only walked
            // is still listed, after those with at-bats.
            if (player->batting_totals.pa >= 1)
                lines.push_back({player, {player->batting_totals.ab, 0}});
        }
    }
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
        if (a.second != b.second)
            return a.second > b.second;
        // Equal keys fall back to the name, which keeps the order of tied players from depending
        // on the roster's order.
        return compare_persons_by_name(a.first, b.first, 0) < 0;
    });
    std::vector<PLAYER*> players;
    for (const auto& line : lines)
        players.push_back(line.first);
    return players;
}

void add_name_button(WM_GRID* grid, int32_t row, const PLAYER& player)
{
    // The player's id is passed twice, once for the link and once for its menu.
    history_link_cell(grid, 0, row, player.get_full_name(false).c_str(), STYLE_GRID_ENTRY_BUTTON, LINK_PLAYER,
                      player.id, LINK_PLAYER_MENU, player.id);
}

void add_right_cells(WM_GRID* grid, int32_t row, const std::vector<std::string>& cells, const char* style)
{
    // Column 0 belongs to the name, so cell c goes into column c + 1. Both parts pass seven cells
    // to fill the eight columns.
    for (size_t c = 0; c < cells.size(); ++c)
        grid->add_text_cell(int32_t(c + 1), row, skin_style(style), cells[c].c_str());
}

// Returns the first free row, where the caller continues. Three batters fill rows 1 to 3 and give
// 4; the full eight give 9.
int32_t add_batting_part(WM_GRID* grid, const TEAM_COLUMN& column, int32_t period, int32_t span)
{
    const std::string abbreviation = column.opponent->abbr.c_str();
    // Both captions are kept in named strings because the list items hold only pointers to their
    // characters, which must last through the call to list_in_cell.
    const std::string season = "Season vs " + abbreviation, series = "Series vs " + abbreviation;
    const std::vector<WM_LIST_ITEM> spans = {{season.c_str(), 0}, {series.c_str(), 1}};
    list_in_cell(grid, 0, spans, span, STANDINGS_CODE_RECORD_SPAN);
    const char* headers[] = {"POS", "AB", "HR", "RBI", "AVG", "OBP", "SLG"};
    for (int32_t c = 0; c < 7; ++c)
        grid->add_text_cell(c + 1, 0, skin_style(column.header_style()), headers[c]);
    int32_t row = 1;
    for (PLAYER* player : roster_lines(*column.team, *column.opponent, period, false)) {
        if (row > MOST_BATTERS)
            break;
        // The totals are working fields on the player that each calculation overwrites. They are
        // filled again here with the same arguments roster_lines used, so the row shows the split
        // the player was chosen by.
        player->calc_batting_stats_by_period(period, column.team->league_id, 0, column.opponent->team_id, 0);
        const BATTING_STATS& b = player->batting_totals;
        add_name_button(grid, row, *player);
        add_right_cells(grid, row,
                        {position_text(player->position), std::to_string(b.ab), std::to_string(b.hr),
                         std::to_string(b.rbi), decimal_to_text(3, b.avg), decimal_to_text(3, b.obp),
                         decimal_to_text(3, b.slg)},
                        column.figure_style());
        ++row;
    }
    return row;
}

void add_pitching_part(WM_GRID* grid, int32_t row, const TEAM_COLUMN& column, int32_t period, int32_t span)
{
    // headers[0] points into this string, so it must stay alive until the header loop is done.
    const std::string title = std::string(span == 1 ? "Series vs " : "Season vs ") + column.opponent->abbr.c_str();
    const char* headers[] = {title.c_str(), "W-L", "IP", "HA", "HR", "BB", "K", "ERA"};
    for (int32_t c = 0; c < 8; ++c) {
        WM_SCREEN_OBJECT* header = grid->add_text_cell(c, row, skin_style(column.header_style()), headers[c]);
        // The title shares the names' column, which gives the figures
        // their room first: it ends in "..." as the names do.
        if (auto* title_cell = dynamic_cast<WM_SCRIPT*>(header); title_cell && c == 0)
            title_cell->elide = true;
    }
    ++row;
    int32_t shown = 0;
    for (PLAYER* player : roster_lines(*column.team, *column.opponent, period, true)) {
        // The test comes before the increment, so seven pitchers are drawn and the eighth ends the
        // loop.
        if (shown++ == MOST_PITCHERS)
            break;
        player->calc_pitching_stats_by_period(period, column.team->league_id, 0, column.opponent->team_id, 0);
        const PITCHING_STATS& p = player->pitching_totals;
        add_name_button(grid, row, *player);
        add_right_cells(grid, row,
                        {std::to_string(p.w) + "-" + std::to_string(p.l),
                         std::to_string(p.ip) + "." + std::to_string(p.ipf), std::to_string(p.ha),
                         std::to_string(p.hra), std::to_string(p.bb), std::to_string(p.k),
                         decimal_to_text(2, p.era)},
                        column.figure_style());
        ++row;
    }
}

// A third of a 1024-pixel screen cuts the figures at the parts' weights:
// the figure columns take the width their widest text asks, the same in
// both parts, and the names (shortened when they must be) the rest.
void fit_figure_columns(WM_GRID& grid)
{
    constexpr int32_t FIGURE_MARGIN = 0;
    // Column 0 keeps its positive weight of 1 and takes what is left over. The others get negative
    // weights, which stand for widths in pixels: a column that wants 40 is given -40. The cells
    // must already be in place, since the widths are measured from them.
    std::vector<int16_t> weights(size_t(grid.column_count), int16_t(1));
    for (int32_t c = 1; c < grid.column_count; ++c)
        weights[size_t(c)] = clamp16(-(wm_column_wanted_width(grid, c) + FIGURE_MARGIN));
    grid.reweigh_columns(weights.data());
}

// Batting and pitching share one grid, and rows are added strictly downwards. With eight batters
// the spacer is row 9, the pitching header row 10 and the pitchers rows 11 to 17.
void build_statistics_grid(const TEAM_COLUMN& column, int32_t info_height, int32_t span)
{
    const int16_t batting[8] = {4, 1, 1, 1, 1, 1, 1, 1};
    WM_GRID* grid = column_grid(column, info_height + 70, column.height - 3, 8, batting, STYLE_GRID_LINEUP);
    if (!grid)
        return;
    const int32_t period = span == 1 ? PERIOD_PLAYOFFS : PERIOD_SEASON;
    int32_t row = add_batting_part(grid, column, period, span);
    // The height is set for the spacer row alone and put back before the pitching rows are added;
    // without the second call they would be 4 pixels high too.
    grid->set_row_height(SPACER_ROW);
    grid->add_text_cell(0, row++, skin_style(STYLE_GRID_ENTRY), " ");
    grid->set_row_height(clamp16(gs_grid_row_height - 2));
    const int16_t pitching[8] = {10, 3, 3, 2, 2, 2, 2, 3};
    // Pitching starts with its own weights, but fit_figure_columns replaces both parts' weights
    // once all the text is in.
    grid->set_columns(8, pitching);
    add_pitching_part(grid, row, column, period, span);
    fit_figure_columns(*grid);
}

}  // namespace

// Keeps the league's order and leaves out series that do not yet have both teams. The pointers
// still belong to the league, and positions in the result are not positions in
// league.playoff_series.
std::vector<PLAYOFF_SERIES*> coverage_round_series(const LEAGUE& league, int32_t round)
{
    std::vector<PLAYOFF_SERIES*> kept;
    for (int32_t i = 0; i < league.playoff_series.count; ++i) {
        auto* series = static_cast<PLAYOFF_SERIES*>(league.playoff_series.get(i));
        if (series && series->round == round && series->team_id0 != 0 && series->team_id1 != 0)
            kept.push_back(series);
    }
    return kept;
}

// Turns the page's -1 markers into a real choice and writes it back, so later builds keep what was
// chosen. The round comes first because the list depends on it, then the index, then the span,
// which looks at the chosen series. The list may be empty, and the index is then 0 with nothing
// behind it, so callers must test for that before using it.
std::vector<PLAYOFF_SERIES*> choose_coverage_series(LEAGUE_STANDINGS_PAGE& page, const LEAGUE& league,
                                                    int32_t manager_team_id)
{
    if (page.series_round == -1) {
        page.series_round = league.playoff_round;
        // A newly chosen round also drops the old index, so that the manager's own series is
        // looked for again.
        page.series_index = -1;
    }
    std::vector<PLAYOFF_SERIES*> series = coverage_round_series(league, page.series_round);
    // The loop ends at the first match, because setting series_index breaks its own condition. An
    // index that was already chosen is left alone.
    for (size_t k = 0; page.series_index == -1 && manager_team_id != 0 && k < series.size(); ++k)
        if (series[k]->team_id0 == manager_team_id || series[k]->team_id1 == manager_team_id)
            page.series_index = int32_t(k);
    // Covers both a search that found nothing and an index left from a round with more series: 3
    // in a round of two series becomes 0.
    if (page.series_index < 0 || page.series_index >= int32_t(series.size()))
        page.series_index = 0;
    if (page.record_span == -1 && !series.empty()) {
        const PLAYOFF_SERIES& shown = *series[size_t(page.series_index)];
        // One win on either side is enough to open on the series figures; at 0-0 the season's
        // meetings are shown. Later series keep this span, since it is decided only while it is
        // -1.
        page.record_span = shown.result0 + shown.result1 > 0 ? 1 : 0;
    }
    return series;
}

// The width is that of one tab, so the number of series decides the form. In 1200 pixels three
// series get 400 each and the longest form, four get 300 and the middle one, and five get 240 and
// the abbreviation.
std::string coverage_tab_team(const TEAM& team, int32_t tab_width)
{
    if (tab_width >= 400)
        return team.get_team_name(true);
    if (tab_width >= 280)
        return team.get_team_name(false);
    return team.abbr.c_str();
}

std::string coverage_tab_caption(const PLAYOFF_SERIES& series, int32_t tab_width)
{
    std::string caption;
    const int32_t ids[2] = {series.team_id0, series.team_id1};
    const int32_t wins[2] = {series.result0, series.result1};
    for (int32_t side = 0; side < 2; ++side) {
        if (side == 1)
            caption += " vs. ";
        if (const TEAM* team = find_team(ids[side]))
            caption += coverage_tab_team(*team, tab_width);
        // Once the series has been played both counts appear, even a zero, as in "AAA (3) vs. BBB
        // (0)". A team that cannot be found leaves out only its name.
        if (series.played)
            caption += " (" + std::to_string(wins[side]) + ")";
    }
    return caption;
}

// The code picks both the ranking and the total shown: STAT_RUNS_ALLOWED reads the pitching runs,
// any other code the batting runs. 700 runs tied for third reads "700 - tied for ", then the
// ordinal of 3 and the sub-league's abbreviation if it has one. Without a rank the text is "700 -
// -".
std::string coverage_run_rank_text(const LEAGUE& league, TEAM& team, int32_t code)
{
    const bool allowed = code == STAT_RUNS_ALLOWED;
    bool tied = false;
    const int32_t rank = get_team_runs_rank(league, team, code, allowed, &tied);
    const int32_t value = allowed ? team.season_stats.pitching.r : team.season_stats.batting.r;
    std::string text = std::to_string(value) + " - ";
    if (rank <= 0)
        return text + "-";
    text += std::string(tied ? "tied for " : "") + ordinal_text(rank);
    const SUB_LEAGUE* sub_league = league.get_sub_league(team.sub_league_id);
    if (sub_league && !sub_league->abbr.is_empty())
        text += std::string(" in ") + sub_league->abbr.c_str();
    return text;
}

void build_playoff_coverage_view(LEAGUE_STANDINGS_PAGE& page, LEAGUE& league)
{
    PANEL_FRAME* frame = page.frame;
    if (!frame || !current_database || !current_database->world)
        return;
    // Must come before the tabs, which mark their selection from the round and index it writes to
    // the page.
    const std::vector<PLAYOFF_SERIES*> series = choose_coverage_series(page, league, active_manager_team_id());
    build_round_tabs(frame, league, page.series_round);
    build_series_tabs(frame, series, page.series_index);
    // A round with no complete series still shows its round tabs, so another round can be picked.
    // Past this point the index is within the list.
    if (series.empty())
        return;
    const PLAYOFF_SERIES& shown = *series[size_t(page.series_index)];
    TEAM* teams[2] = {find_team(shown.team_id0), find_team(shown.team_id1)};
    const int32_t top = 8 * font_setting() + 68;
    auto* box = make_widget<WM_SCRIPT>(
        frame, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(0, top, frame->get_content_width() - 1,
                                                             frame->get_content_height() - 1),
                               .style = STYLE_GRID_BACKGROUND,
                               .text = ""});
    if (!box)
        return;
    const int32_t w = box->width, h = box->height, c = w / 3;
    // Thin upright lines at one and two thirds separate the middle from the team columns.
    for (int32_t x : {c, 2 * c})
        if (WM_SCRIPT* line = create_grey_background(int16_t(x), 0, 1, int16_t(h - 7)))
            box->add_child(line, true);
    for (int32_t side = 0; side < 2; ++side) {
        // Each column compares its team with the other, so if either is missing neither column is
        // drawn. The games in the middle are still built.
        if (!teams[side] || !teams[1 - side])
            continue;
        const TEAM_COLUMN column{.box = box,
                                 .team = teams[side],
                                 .opponent = teams[1 - side],
                                 .x = side == 0 ? 8 : w - c + 8,
                                 .width = c,
                                 .height = h,
                                 .right_side = side == 1,
                                 .small_figures = c < USUAL_FIGURES_WIDTH};
        build_column_header(column);
        const int32_t info_height = build_info_grid(column, league, page.team_compare);
        build_statistics_grid(column, info_height, page.record_span);
    }
    build_coverage_series_games(box, league, shown, c, h);
}
