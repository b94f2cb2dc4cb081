// The game screen's splits tabs: one row per split kind of his current
// season (by hand, month, park, inning, base-out state, count, lineup
// spot ...), at one level or against one club, each row optionally crossed
// with a second kind.

#include <iterator>
#include <string>

#include "model/database/database.h"
#include "model/player/player.h"
#include "pages/game/game_page.h"
#include "pages/game/game_player_stats_panels.h"
#include "pages/player/personal_details.h"
#include "platform/label_texts.h"
#include "ui/panels/player_selections.h"
#include "ui/panels/stat_split_rows.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"

namespace {

constexpr int32_t BATTING_SPLIT_KINDS = 74;
constexpr int32_t PITCHING_SPLIT_KINDS = 32;

// The previous two seasons and the career come from stored lines, which
// know no opposing club.
bool is_stored_line_kind(int32_t kind) { return kind >= 22 && kind <= 24; }

constexpr const char* BATTING_HEADERS[] = {"Split", "G",  "AB", "R",   "H",   "2B",  "3B",  "HR",  "RBI",
                                           "BB",    "K",  "SB", "CS",  "AVG", "OBP", "SLG", "OPS"};
constexpr int16_t BATTING_WIDTHS[] = {-160, 80, 90, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 100, 100, 100, 100};
constexpr const char* EXPANDED_BATTING_HEADERS[] = {"Split", "GS",  "SF",  "SH",  "HBP",  "IBB", "GDP",   "TPA",  "PIT",
                                                    "TB",    "XBH", "SBP", "wOBA", "ISO", "RC/27", "VORP", "WAR"};
constexpr int16_t EXPANDED_BATTING_WIDTHS[] = {-160, 80, 90, 80, 80, 80, 80, 80, 80, 80, 80, 80, 100, 80, 100, 100, 100};

constexpr const char* PITCHING_HEADERS[] = {"Split", "W",  "L",  "SV", "ERA", "G",  "GS",   "IP",    "HA",
                                            "ER",    "HR", "BB", "K",  "WHIP", "BABIP", "ERA+", "WAR"};
constexpr int16_t PITCHING_WIDTHS[] = {-160, 80, 80, 80, 100, 80, 80, 100, 80, 80, 80, 80, 80, 120, 120, 120, 120};
constexpr const char* OPPONENT_HEADERS[] = {"Split", "BF", "AB", "R",  "H",   "2B",  "3B",  "HR", "BB",
                                            "HP",    "K",  "SB", "CS", "AVG", "OBP", "SLG", "OPS"};
constexpr int16_t OPPONENT_WIDTHS[] = {-160, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 100, 100, 100, 100};
constexpr const char* EXPANDED_HEADERS[] = {"Split", "G",  "GS", "QS",  "QSP", "CG", "CGP", "SHO",
                                            "RA",    "GF", "HLD", "SVO", "SV",  "BS", "SVP"};
constexpr int16_t EXPANDED_WIDTHS[] = {-160, 80, 80, 80, 100, 80, 100, 80, 80, 80, 80, 80, 80, 80, 100};
constexpr const char* EXPANDED_2_HEADERS[] = {"Split", "SH",  "SF",   "GDP", "WP",   "BK",  "IBB", "G/F",  "P/G",
                                              "K/BB",  "RA/9", "H/9", "HR/9", "BB/9", "K/9", "FIP", "VORP"};
constexpr int16_t EXPANDED_2_WIDTHS[] = {-160, 70, 70, 80, 70, 70, 70, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90};

constexpr MENU_ITEM_LAYOUT BATTING_VIEW_ITEMS[] = {{"Basic Batting Stats", 1000}, {"Expanded Batting Stats", 1001}};
constexpr MENU_ITEM_LAYOUT PITCHING_VIEW_ITEMS[] = {{"Basic Pitching Stats", 1000},
                                                  {"Opponents Batting Stats", 1001},
                                                  {"Expanded Pitching Stats", 1002},
                                                  {"Expanded Pitching Stats 2", 1003}};

}  // namespace

void GAME_PAGE::create_player_batting_splits_panel(PLAYER& player)
{
    PLAYER_DETAILS_LAYOUT details;
    if (!add_player_personal_details(frame, PLAYER_VIEW_ON_GAME_SCREEN, &player, &details, {game, &picture}))
        return;
    PANEL_SELECTIONS& choice = panel_selections;
    if (choice.view_kind > 1)
        choice.view_kind = 0;
    STATS_PANEL_LAYOUT layout(frame, details.left_column_width);
    layout.add_fixed_menu("View", this, BATTING_VIEW_ITEMS, int32_t(std::size(BATTING_VIEW_ITEMS)));
    layout.add_fixed_menu("League Scope", this, LEAGUE_SCOPE_ITEMS, int32_t(std::size(LEAGUE_SCOPE_ITEMS)));
    layout.add_team_menu("Batting vs. Team", this, player, "Versus ");
    WM_MENU* splits = layout.add_menu("Double Splits", this);
    for (int32_t kind = 1; kind <= BATTING_SPLIT_KINDS; ++kind)
        if (!is_stored_line_kind(kind))
            layout.add_item(splits, split_name_text(uint8_t(kind)), 4000 + kind, false);
    layout.close_menu(splits);
    layout.end_menus();
    layout.add_view_line(opponents_view_text(choice, "Batting").c_str());
    const bool expanded = choice.view_kind == 1;
    WM_GRID* grid = expanded ? layout.add_grid(17, EXPANDED_BATTING_WIDTHS, EXPANDED_BATTING_HEADERS)
                             : layout.add_grid(17, BATTING_WIDTHS, BATTING_HEADERS);
    if (!grid)
        return;
    uint16_t row = 1;
    uint16_t column = 0;
    for (int32_t kind = 1; kind <= BATTING_SPLIT_KINDS; ++kind) {
        if (choice.versus_team > 0 && is_stored_line_kind(kind))
            continue;
        player.calc_batting_stats_by_period(kind, 0, choice.league_level, choice.versus_team, choice.double_split);
        const BATTING_STATS& line = player.batting_totals;
        if (line.pa <= 0)
            continue;
        const char* name = split_name_text(uint8_t(kind));
        if (expanded)
            add_expanded_batting_stats_row(name, grid, &row, &column, &line, 0);
        else
            add_batting_stats_row(name, grid, &row, &column, &line, 0, 0);
    }
    player.totals.write_batting().clear();
    layout.finish(grid);
}

void GAME_PAGE::create_player_pitching_splits_panel(PLAYER& player)
{
    PLAYER_DETAILS_LAYOUT details;
    if (!add_player_personal_details(frame, PLAYER_VIEW_ON_GAME_SCREEN, &player, &details, {game, &picture}))
        return;
    PANEL_SELECTIONS& choice = panel_selections;
    STATS_PANEL_LAYOUT layout(frame, details.left_column_width);
    layout.add_fixed_menu("View", this, PITCHING_VIEW_ITEMS, int32_t(std::size(PITCHING_VIEW_ITEMS)));
    layout.add_fixed_menu("League Scope", this, LEAGUE_SCOPE_ITEMS, int32_t(std::size(LEAGUE_SCOPE_ITEMS)));
    layout.add_team_menu("Pitching vs. Team", this, player, "vs. ");
    WM_MENU* splits = layout.add_menu("Double Splits", this);
    layout.add_item(splits, "Overall", 4000, false);
    for (int32_t kind = 4; kind <= PITCHING_SPLIT_KINDS; ++kind)
        if (!is_stored_line_kind(kind))
            layout.add_item(splits, split_name_text(uint8_t(kind)), 4000 + kind, false);
    layout.close_menu(splits);
    layout.end_menus();
    layout.add_view_line(opponents_view_text(choice, "Pitching").c_str());
    const int32_t view = choice.view_kind;
    WM_GRID* grid = nullptr;
    switch (view) {
    case 1: grid = layout.add_grid(17, OPPONENT_WIDTHS, OPPONENT_HEADERS); break;
    case 2: grid = layout.add_grid(15, EXPANDED_WIDTHS, EXPANDED_HEADERS); break;
    case 3: grid = layout.add_grid(17, EXPANDED_2_WIDTHS, EXPANDED_2_HEADERS); break;
    default: grid = layout.add_grid(17, PITCHING_WIDTHS, PITCHING_HEADERS); break;
    }
    if (!grid)
        return;
    uint16_t row = 1;
    uint16_t column = 0;
    for (int32_t kind = 1; kind <= PITCHING_SPLIT_KINDS; ++kind) {
        if (choice.versus_team > 0 && is_stored_line_kind(kind))
            continue;
        player.calc_pitching_stats_by_period(kind, 0, choice.league_level, choice.versus_team, choice.double_split);
        const PITCHING_STATS& line = player.pitching_totals;
        if (line.g <= 0)
            continue;
        const char* name = split_name_text(uint8_t(kind));
        switch (view) {
        case 1: add_opponent_batting_stats_row(name, grid, &row, &column, &line, 0); break;
        case 2: add_expanded_pitching_stats_row(name, grid, &row, &column, &line, 0); break;
        case 3: add_expanded_pitching_stats_2_row(name, grid, &row, &column, &line, 0); break;
        default: add_pitching_stats_row(name, grid, &row, &column, &line, 0); break;
        }
    }
    player.totals.write_pitching().clear();
    layout.finish(grid);
}
