// The middle column of the playoff coverage: the state of one series
// and its games, each with its result or its probable starters.

#include <algorithm>
#include <string>

#include "model/database/database.h"
#include "model/game/game_to_date_stats.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/league/league_standings_page.h"
#include "pages/league/league_standings_views.h"
#include "platform/calendar_date.h"
#include "platform/date_texts.h"
#include "platform/kelm_string.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// Fills the middle grid for one playoff series: a line with the state of the series, then a title
// row, a text row and a thin spacer for each of its games. build_coverage_series_games creates the
// grid and hands a running row index to add_game_rows, which takes its wording from
// coverage_game_title and coverage_game_text. A played game shows its result, a running one a
// pointer to the live scores, and one still ahead the probable starters. Row height and column
// layout are settings of the grid that stay in force, so code that changes them for a row sets
// them back before the next.
constexpr int32_t SPACER_ROW = 4;
constexpr int32_t DATE_STYLE_MONTH_DAY_YEAR = 18;
constexpr int32_t PERIOD_SPRING = 19;
constexpr int32_t PERIOD_PLAYOFFS = 21;

// Turns the row height into a font step from 0 to 2: heights up to 22 give 0, 23 to 25 give 1, and
// 26 or more give 2.
int32_t font_setting() { return std::clamp((gs_grid_row_height - 20) / 3, 0, 2); }

// An id of 0 or less stands for an empty side, so callers must expect null and put an empty name
// or nothing in its place.
TEAM* find_team(int32_t id) { return id > 0 && current_database ? current_database->get_team(id) : nullptr; }

// Leaves the grid at usual_height, so the next row added does not inherit the low spacer height.
void add_spacer(WM_GRID* grid, int32_t row, int32_t usual_height)
{
    grid->set_row_height(SPACER_ROW);
    grid->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY), " ");
    grid->set_row_height(clamp16(usual_height));
}

// Advances *row by three per game: title, text, spacer. With the first game at row 2, game 5
// starts at 2 + 4 * 3 = 14. Without a world nothing is added and *row stays put.
void add_game_rows(WM_GRID* grid, int32_t* row, const SCHEDULED_GAME& game, int32_t number, const LEAGUE& league,
                   const PLAYOFF_SERIES& series, int32_t width, int32_t usual_height)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return;
    const std::string title = coverage_game_title(game, number, world->current_date);
    if (game.played) {
        // The button's column grows with the font step: 30, 35 or 40, entered as a negative weight
        // beside the title's 1.
        const int16_t weights[2] = {1, int16_t(-(30 + 5 * font_setting()))};
        grid->set_columns(2, weights);
        grid->add_text_cell(0, *row, skin_style(STYLE_VERDANA_BLACK_BOLD), title.c_str());
        make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN{1}, GRID_ROW{*row},
                                    WM_BUTTON_LAYOUT{.style = STYLE_GRID_ENTRY_BUTTON,
                                                     .caption = "Box",
                                                     .code = STANDINGS_CODE_BOX_SCORE,
                                                     .value = game.game_id});
        // Back to a single column before the text row, which would otherwise be laid out in the
        // title's two columns.
        const int16_t one[1] = {1};
        grid->set_columns(1, one);
    } else {
        grid->add_text_cell(0, *row, skin_style(STYLE_VERDANA_RED_BOLD), title.c_str());
    }
    ++*row;
    // If the allocation fails, the text row is skipped but *row still moves on, so the later games
    // keep their places.
    auto* block = new (std::nothrow) HYPER_TEXT("BOX_STATS", 0, 0, int16_t(width - 21), -1);
    if (block) {
        block->set_text(coverage_game_text(game, league, series).c_str());
        // The height is known only once the text is set; a block that reports none gets the usual
        // row height.
        const int32_t height = block->content_height > 0 ? block->content_height : usual_height;
        grid->set_row_height(clamp16(height));
        // A block the grid refuses still belongs to this function and is deleted here; an accepted
        // one is left to the grid.
        if (!grid->set_cell_object(0, *row, block))
            delete block;
        grid->set_row_height(clamp16(usual_height));
    }
    ++*row;
    add_spacer(grid, (*row)++, usual_height);
}

// Relies on the caller having checked the database and its world. A team without a probable
// starter still gets its label, such as "HAL: ".
std::string starter_text(TEAM& team, const SCHEDULED_GAME& game, const LEAGUE& league, const PLAYOFF_SERIES& series)
{
    std::string text = std::string(team.abbr.c_str()) + ": ";
    const WORLD* world = current_database->world;
    // Days from today to the game, 1 for tomorrow; a date already past counts as today.
    const int32_t days = game.get_date().days_since(world->current_date);
    PLAYER* starter = current_database->get_player(team.get_probable_starter(std::max(days, 0)));
    if (!starter)
        return text;
    // Playoff figures are used once the series has a win on either side; at 0-0 the last branch
    // applies instead. The calculation must come before pitching_totals is read below.
    if (game.game_type == GAME_TYPE_SPRING_TRAINING)
        starter->calc_pitching_stats_by_period(PERIOD_SPRING, league.league_id, 0, 0, 0);
    else if (game.game_type == GAME_TYPE_PLAYOFF && series.result0 + series.result1 > 0)
        starter->calc_pitching_stats_by_period(PERIOD_PLAYOFFS, league.league_id, 0, 0, 0);
    else
        starter->calc_pitching_stats(league.league_id, 0, 0, 1, -1);
    const PITCHING_STATS& line = starter->pitching_totals;
    return text + starter->get_link_tag(true).c_str() + " (" + std::to_string(line.w) + "-" + std::to_string(line.l) +
           ", " + decimal_to_text(2, line.era) + " ERA)";
}

}  // namespace

void build_coverage_series_games(WM_SCRIPT* box, const LEAGUE& league, const PLAYOFF_SERIES& series, int32_t c,
                                 int32_t h)
{
    const int32_t usual_height = gs_grid_row_height + 2;
    const int16_t one[1] = {1};
    WM_GRID* grid = create_grid_with_background(box, clamp16(c + 8), 12, clamp16(2 * c), clamp16(h - 3),
                                                clamp16(usual_height), 1, one,
                                                skin_style(STYLE_GRID_DEFAULT_NO_LINES),
                                                skin_style(STYLE_TABLE_SCROLLBAR));
    if (!grid)
        return;
    box->add_child(grid, true);
    KELM_STRING state;
    append_playoff_series_standing(series, &state);
    // One row holds the state: a long club name on a narrow screen ends in
    // "..." rather than being cut at the column's edge.
    if (auto* line = dynamic_cast<WM_SCRIPT*>(grid->add_text_cell(0, 0, skin_style(STYLE_VERDANA_BLACK_BIG_BOLD),
                                                                  state.c_str())))
        line->elide = true;
    add_spacer(grid, 1, usual_height);
    // Rows 0 and 1 hold the state line and its spacer.
    int32_t row = 2;
    PTRARRAY games;
    current_database->world->get_playoff_games_between(&games, series.team_id0, series.team_id1);
    for (int32_t i = 0; i < games.count; ++i)
        if (const auto* game = static_cast<const SCHEDULED_GAME*>(games.get(i)))
            add_game_rows(grid, &row, *game, i + 1, league, series, grid->width, usual_height);
}

std::string coverage_game_title(const SCHEDULED_GAME& game, int32_t number, const CALENDAR_DATE& today)
{
    CALENDAR_DATE tomorrow = today;
    tomorrow.add_days(1);
    const CALENDAR_DATE date = game.get_date();
    const bool is_today = date.equals(today);
    std::string line = "Game " + std::to_string(number) + ", ";
    if (is_today)
        line += "today in ";
    else if (date.equals(tomorrow))
        line += "tomorrow in ";
    else
        line += std::string(get_date_string(date, DATE_STYLE_MONTH_DAY_YEAR).c_str()) + " in ";
    // An unknown home team leaves the name empty; the colon still closes the title.
    const TEAM* home = find_team(game.home_team);
    line += std::string(home ? home->get_team_name(false) : "") + ":";
    // A date of this year reads without its year, and without the comma
    // that stood before it.
    const std::string year = " " + std::to_string(is_today ? today.year : tomorrow.year);
    // On December 31st, 2027 tomorrow's year is 2028, so "January 3rd, 2028 in Boston" loses ",
    // 2028", six characters, and reads "January 3rd in Boston". On December 30th the year searched
    // for is still 2027 and the 2028 stays.
    if (size_t at = line.find(year); at != std::string::npos) {
        const bool comma = at > 0 && line[at - 1] == ',';
        line.erase(comma ? at - 1 : at, year.size() + (comma ? 1 : 0));
    }
    return line;
}

std::string coverage_game_text(const SCHEDULED_GAME& game, const LEAGUE& league, const PLAYOFF_SERIES& series)
{
    DATABASE* database = current_database;
    if (!database || !database->world)
        return "";
    if (game.played) {
        // Index 0 is the visitors, 1 the home side, in both runs and teams. Visitors ahead 5 to 2
        // give winner 0, so the text names the away team first and reads "5 to 2".
        const bool visitors_won = game.runs[0] > game.runs[1];
        const int32_t winner = visitors_won ? 0 : 1;
        const int32_t teams[2] = {game.away_team, game.home_team};
        const TEAM* winning = find_team(teams[winner]);
        const TEAM* losing = find_team(teams[1 - winner]);
        KELM_STRING text;
        text.append(winning ? winning->get_team_name(true) : "");
        text.append(" defeat ");
        text.append(losing ? losing->get_team_name(true) : "");
        text.append(", ");
        text.append_int(game.runs[winner]);
        text.append(" to ");
        text.append_int(game.runs[1 - winner]);
        text.append("\n");
        const bool detail = league.stats_detail >= 1;
        // The last argument narrows the pitchers' records to games between these two clubs.
        append_game_pitchers_of_record(game, league.league_id, detail, &text, true);
        text.append("\nHR - ");
        append_game_home_runs(game, league.league_id, detail, database->players, &text, true);
        return text.c_str();
    }
    // Must be asked before the starters are listed, because a running game is not yet marked as
    // played.
    if (database->world->is_game_running(&game))
        return "In progress. Please check the live scores screen!";
    std::string text;
    // The order follows the series and not the host, so both previews of a home-and-away pair list
    // the same club first.
    const int32_t sides[2] = {series.team_id0, series.team_id1};
    for (int32_t side = 0; side < 2; ++side) {
        if (side == 1)
            text += "\n";
        if (TEAM* team = find_team(sides[side]))
            text += starter_text(*team, game, league, series);
    }
    return text;
}
