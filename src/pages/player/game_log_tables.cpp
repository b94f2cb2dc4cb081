/*
 * Writes the rows of the batting and pitching game logs and the complete table of a batter's
 * record against pitchers. For a log, the caller makes the grid first and then adds rows by
 * number, passing the game, the line and the season to date. Both log writers fill the same three
 * opening cells through one helper, then continue from the fourth column with a small cursor that
 * moves right after each value. The order of the values must therefore follow the header arrays.
 */
#include "pages/player/game_log_tables.h"

#include <string>

#include "model/database/database.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/stat_line_comparators.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/world/world.h"
#include "pages/game/game_player_stats_panels.h"
#include "pages/player/profile_game_log.h"
#include "platform/number_texts.h"
#include "ui/app/app_framework.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"

namespace {

constexpr int32_t BOX_SCORE_CODE = 600000;  // + the game's id

constexpr const char* BATTING_LOG_HEADERS[] = {"Date", "Opp", "Result", "AB", "R",   "H",   "2B",  "3B",  "HR",
                                               "RBI",  "BB",  "K",      "SB", "AVG", "OBP", "SLG", "OPS"};
constexpr int16_t BATTING_LOG_WIDTHS[] = {-70, -50, -70, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 100, 100, 100, 100};
constexpr const char* PITCHING_LOG_HEADERS[] = {"Date", "Opp", "Result", "IP", "H",  "R",  "ER",  "HR",  "BB",
                                                "K",    "GB",  "FB",     "BF", "PI", "GSC", "DEC", "ERA"};
constexpr int16_t PITCHING_LOG_WIDTHS[] = {-70, -50, -70, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, -75, 100};
// Both logs share this count, so the two header arrays and the two width arrays need 17 entries
// each: 3 opening cells and 14 values.
constexpr int16_t LOG_COLUMNS = 17;
constexpr int16_t LOG_LEFT_HEADERS = 3;  // date, opponent, result
constexpr const char* VS_PITCHERS_HEADERS[] = {"Opponent", "Current Team", "AB", "H", "HR", "AVG"};
constexpr int16_t VS_PITCHERS_WIDTHS[] = {4, 4, 1, 1, 1, 1};

// The value cells of one row, from its first value column on.
struct LOG_ROW {
    WM_GRID* grid;
    int32_t row;
    int32_t column = LOG_LEFT_HEADERS;

    void value(const std::string& text, const char* style = STYLE_GRID_ENTRY_SMALL_RIGHT)
    {
        grid->add_text_cell(column++, row, skin_style(style), text.c_str());
    }
};

// Date, opponent and result: the cells both logs open with.
void add_game_cells(WM_GRID* grid, int32_t row, const SCHEDULED_GAME& game, int32_t team_id)
{
    // The side is decided by the club on the player's line of that game, not by his present club,
    // so the row stays right after he moves.
    const bool home = game.home_team == team_id;
    const int32_t opponent = home ? game.away_team : game.home_team;
    const std::string date =
        std::to_string(game.month) + "/" + std::to_string(game.day) + "/" + std::to_string(game.year);
    grid->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY_SMALL), date.c_str());
    // The club is looked up first, and one that is not found shows as "-". An away game puts "@"
    // in front in either case.
    const char* abbr =
        current_database->get_team(opponent) ? DATABASE::get_team_abbreviation(opponent, current_database) : "-";
    const std::string opp = (home ? "" : "@") + std::string(abbr);
    grid->add_button_cell(1, row, opp.c_str(), skin_style(STYLE_GRID_ENTRY_BUTTON),
                          &APP_FRAMEWORK::global_handle_callback, widget_code(LINK_TEAM), opponent, WM_BUTTON_EVENT_CLICK);
    // Index 1 holds the home side's runs and index 0 the away side's. In a game the home club won
    // 5 to 3, a home player's row gets 5 and 3, an away player's 3 and 5.
    const int32_t own = game.runs[home ? 1 : 0];
    const int32_t other = game.runs[home ? 0 : 1];
    // Unlike the club link, which goes to the application's global handler, this one goes to the
    // page's handler. The game is carried in the code itself: game 1234 sends 601234.
    grid->add_button_cell(2, row, game_result_text(own, other).c_str(), skin_style(STYLE_GRID_ENTRY_BUTTON),
                          &page_event_callback, widget_code(BOX_SCORE_CODE + game.game_id), 0,
                          WM_BUTTON_EVENT_CLICK);
}

// The decision's colour: green for his win, red for his loss.
const char* decision_style(const GAME_DECISION& decision)
{
    if (decision.won)
        return STYLE_GRID_ENTRY_GREEN_RIGHT;
    if (decision.lost)
        return STYLE_GRID_ENTRY_RED_RIGHT;
    return STYLE_GRID_ENTRY_SMALL_RIGHT;
}

}  // namespace

// Null as well when no database or world is loaded, so a caller needs only one check.
const SCHEDULED_GAME* game_log_game(int32_t game_id)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world && game_id > 0 ? world->get_scheduled_game(game_id) : nullptr;
}

WM_GRID* add_batting_game_log_grid(STATS_PANEL_LAYOUT* layout)
{
    return layout->add_grid(LOG_COLUMNS, BATTING_LOG_WIDTHS, BATTING_LOG_HEADERS, LOG_LEFT_HEADERS);
}

WM_GRID* add_pitching_game_log_grid(STATS_PANEL_LAYOUT* layout)
{
    return layout->add_grid(LOG_COLUMNS, PITCHING_LOG_WIDTHS, PITCHING_LOG_HEADERS, LOG_LEFT_HEADERS);
}

// The counts come from the single game, the four rates from the season to date. The ten counts and
// four rates follow the header order; changing one list means changing the other.
void add_batting_game_log_row(WM_GRID* grid, int32_t row, const BASIC_BATTING_STATS& line,
                              const SCHEDULED_GAME& game, const BATTING_STATS& to_date)
{
    add_game_cells(grid, row, game, line.team_id);
    LOG_ROW cells{grid, row};
    for (int32_t n : {int32_t(line.ab), int32_t(line.r), int32_t(line.h), int32_t(line.d), int32_t(line.t),
                      int32_t(line.hr), int32_t(line.rbi), int32_t(line.bb), int32_t(line.k), int32_t(line.sb)})
        cells.value(std::to_string(n));
    for (double rate : {to_date.avg, to_date.obp, to_date.slg, to_date.ops})
        cells.value(decimal_to_text(3, rate));
}

void add_pitching_game_log_row(WM_GRID* grid, int32_t row, int32_t player_id, const BASIC_PITCHING_STATS& line,
                               const SCHEDULED_GAME& game, const PITCHING_STATS& to_date, bool coloured_decision)
{
    add_game_cells(grid, row, game, line.team_id);
    LOG_ROW cells{grid, row};
    // Innings and the extra outs are joined as text: 6 and 2 read "6.2", which is not a decimal
    // fraction.
    cells.value(std::to_string(line.ip) + "." + std::to_string(line.ipf));
    for (int32_t n : {int32_t(line.ha), int32_t(line.r), int32_t(line.er), int32_t(line.hra), int32_t(line.bb),
                      int32_t(line.k), int32_t(line.gb), int32_t(line.fb), int32_t(line.bf), int32_t(line.pi)})
        cells.value(std::to_string(n));
    const bool home = game.home_team == line.team_id;
    // The starter is looked up for the pitcher's own side, with the same index rule as the runs: 1
    // for home, 0 for away.
    const bool started = game.starter[home ? 1 : 0] == player_id;
    cells.value(game_score_text(started, line));
    // The decision is put together from three sources: win, loss and save from the pitchers named
    // in the game, the blown save from his line, and the running totals from the season to date.
    GAME_DECISION decision;
    decision.won = game.winning_pitcher == player_id;
    decision.lost = game.losing_pitcher == player_id;
    decision.saved = game.save_pitcher == player_id;
    decision.blown_save = line.bs > 0;
    decision.wins = to_date.w;
    decision.losses = to_date.l;
    decision.saves = to_date.s;
    decision.blown_saves = to_date.bs;
    cells.value(game_decision_text(decision),
                coloured_decision ? decision_style(decision) : STYLE_GRID_ENTRY_SMALL_RIGHT);
    cells.value(decimal_to_text(2, to_date.era));
}

void add_batting_vs_pitchers_table(PANEL_FRAME* frame, int32_t left_column_width, PLAYER& player)
{
    STATS_PANEL_LAYOUT layout(frame, left_column_width);
    WM_GRID* grid = layout.add_grid(6, VS_PITCHERS_WIDTHS, VS_PITCHERS_HEADERS, 2, STYLE_GRID_TITLE_BEIGE_LEFT);
    if (!grid)
        return;
    // Sorts the player's own list, not a copy, which is why the player is not const here.
    player.batting_vs_pitchers.sort(compare_batting_vs_pitchers_by_name);
    // Counted apart from the list index, so a skipped pitcher leaves no gap. Row 0 is left to the
    // headers.
    int32_t row = 1;
    for (int32_t i = 0; i < player.batting_vs_pitchers.count; ++i) {
        const auto* record = static_cast<const INDIVIDUAL_BATTING_STATS*>(player.batting_vs_pitchers.get(i));
        const PLAYER* pitcher = record ? current_database->get_player(record->opponent_id) : nullptr;
        if (!pitcher || pitcher->deleted)
            continue;
        grid->add_button_cell(0, row, pitcher->get_full_name(false).c_str(), skin_style(STYLE_GRID_ENTRY_BUTTON),
                              &APP_FRAMEWORK::global_handle_callback, widget_code(LINK_PLAYER), pitcher->id,
                              WM_BUTTON_EVENT_CLICK);
        const bool retired = pitcher->retired;
        // Retirement takes precedence over the club in the text, and a pitcher with no club who is
        // not retired is a free agent.
        const std::string team = retired ? "Retired"
                                 : pitcher->team_id > 0
                                     ? DATABASE::get_team_name(pitcher->team_id, current_database, true)
                                     : "Free Agent";
        // A retired pitcher who still names a club links to it as well.
        if (pitcher->team_id > 0)
            grid->add_button_cell(1, row, team.c_str(), skin_style(STYLE_GRID_ENTRY_BUTTON),
                                  &APP_FRAMEWORK::global_handle_callback, widget_code(LINK_TEAM), pitcher->team_id,
                                  WM_BUTTON_EVENT_CLICK);
        else
            grid->add_text_cell(1, row, skin_style(STYLE_GRID_ENTRY_LEFT), team.c_str());
        LOG_ROW cells{grid, row, 2};
        cells.value(std::to_string(record->ab));
        cells.value(std::to_string(record->h));
        cells.value(std::to_string(record->hr));
        // The cast keeps the division from being done in integers, which would give 0 for any
        // average below 1. For example, 3 hits in 12 at bats give 0.25. With no at bats the cell
        // is left empty, which also avoids dividing by zero.
        cells.value(record->ab > 0 ? decimal_to_text(3, double(record->h) / record->ab) : std::string());
        ++row;
    }
    // Called once the rows are in place; when the grid could not be made, the method has already
    // returned.
    layout.finish(grid);
}
