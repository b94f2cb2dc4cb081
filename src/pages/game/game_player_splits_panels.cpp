// The splits tabs of the game screen and the player page: one row per
// split kind of his current season (by hand, month, park, inning, base-out
// state, count, lineup spot ...), at one level or against one club, each
// row optionally crossed with a second kind; and for a pitcher how every
// batter did against him, kind by kind.

#include <iterator>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/player/opponent_splits.h"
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

// The game screen's widths, by the split tables' titles.
constexpr int16_t BATTING_WIDTHS[] = {-160, 80, 90, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 100, 100, 100, 100};
// Each entry belongs to the title at the same place, 17 of both. The 13th is 100 and the 14th 80,
// the reverse of the basic set, so the two sets can't stand in for each other.
constexpr int16_t EXPANDED_BATTING_WIDTHS[] = {-160, 80, 90, 80, 80, 80, 80, 80, 80, 80, 80, 80, 100, 80, 100, 100, 100};
constexpr int16_t PITCHING_WIDTHS[] = {-160, 80, 80, 80, 100, 80, 80, 100, 80, 80, 80, 80, 80, 120, 120, 120, 120};
constexpr int16_t OPPONENT_WIDTHS[] = {-160, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 100, 100, 100, 100};
// Has 15 entries where the other three pitching sets have 17. The add_grid call for view 2 asks
// for 15 columns to match; a larger count there would read past the end of the array.
constexpr int16_t EXPANDED_WIDTHS[] = {-160, 80, 80, 80, 100, 80, 100, 80, 80, 80, 80, 80, 80, 80, 100};
constexpr int16_t EXPANDED_2_WIDTHS[] = {-160, 70, 70, 80, 70, 70, 70, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90};
constexpr int16_t OPPONENTS_BASIC_WIDTHS[] = {-180, 80, 90, 80, 80, 80, 80, 80, 80,
                                              80,   80, 80, 80, 100, 100, 100, 100, 100};
constexpr int16_t OPPONENTS_EXPANDED_WIDTHS[] = {-180, 80, 90, 80, 80, 80, 80, 80,
                                                 80,   80, 80, 80, 100, 100, 100};

// The place in the list is the view number: 0 is basic and 1 expanded, as add_batting_splits_table
// indexes it.
constexpr SPLIT_TABLE_WIDTHS GAME_BATTING_SPLIT_WIDTHS = {{BATTING_WIDTHS, EXPANDED_BATTING_WIDTHS}};
// Must keep the order of the view switch in add_pitching_splits_table: basic, opponents, expanded,
// expanded 2.
constexpr SPLIT_TABLE_WIDTHS GAME_PITCHING_SPLIT_WIDTHS = {
    {PITCHING_WIDTHS, OPPONENT_WIDTHS, EXPANDED_WIDTHS, EXPANDED_2_WIDTHS}};

}  // namespace

// The basic set comes first with 18 columns, then the expanded one with 15;
// add_opponents_splits_table passes the same counts to add_grid.
const SPLIT_TABLE_WIDTHS OPPONENTS_SPLIT_WIDTHS = {{OPPONENTS_BASIC_WIDTHS, OPPONENTS_EXPANDED_WIDTHS}};

// ---- The rows --------------------------------------------------------------------------------

void write_batting_split_rows(WM_GRID* grid, PLAYER& player, const PANEL_SELECTIONS& choice, bool expanded)
{
    // Row 0 holds the titles that add_grid wrote, so the figures start at row 1.
    uint16_t row = 1;
    uint16_t column = 0;
    for (int32_t kind = 1; kind <= BATTING_SPLIT_KINDS; ++kind) {
        // With a club chosen, these kinds are left out before any figures are worked out for them.
        if (choice.versus_team > 0 && is_stored_line_kind(kind))
            continue;
        player.calc_batting_stats_by_period(kind, 0, choice.league_level, choice.versus_team, choice.double_split);
        // This is a reference into the player, not a copy. The next round of the loop calculates
        // into the same totals, so the row has to be written before then.
        const BATTING_STATS& line = player.batting_totals;
        if (line.pa <= 0)
            continue;
        const char* name = split_name_text(uint8_t(kind));
        if (expanded)
            add_expanded_batting_stats_row(name, grid, &row, &column, &line, 0);
        else
            add_batting_stats_row(name, grid, &row, &column, &line, 0, 0);
    }
    // The loop uses the player's own totals as its work space, so they are emptied before he is
    // used elsewhere.
    player.totals.write_batting().clear();
}

// The view has to be the one the grid was built for, because each row function fills the columns
// of its own title set. Like the batting version, it calculates one kind at a time into the
// player's totals and writes it at once.
void write_pitching_split_rows(WM_GRID* grid, PLAYER& player, const PANEL_SELECTIONS& choice, int32_t view)
{
    uint16_t row = 1;
    uint16_t column = 0;
    for (int32_t kind = 1; kind <= PITCHING_SPLIT_KINDS; ++kind) {
        if (choice.versus_team > 0 && is_stored_line_kind(kind))
            continue;
        player.calc_pitching_stats_by_period(kind, 0, choice.league_level, choice.versus_team, choice.double_split);
        const PITCHING_STATS& line = player.pitching_totals;
        // Games decide here, not batters faced: a kind in which he has no game gets no row, and
        // the next kind takes its place.
        if (line.g <= 0)
            continue;
        const char* name = split_name_text(uint8_t(kind));
        switch (view) {
        case 0: add_pitching_stats_row(name, grid, &row, &column, &line, 0); break;
        case 1: add_opponent_batting_stats_row(name, grid, &row, &column, &line, 0); break;
        case 2: add_expanded_pitching_stats_row(name, grid, &row, &column, &line, 0); break;
        default: add_expanded_pitching_stats_2_row(name, grid, &row, &column, &line, 0); break;
        }
    }
    player.totals.write_pitching().clear();
}

// Works from a finished list, one line per split, so it has no kinds to skip and no player totals
// to clear. The level, club and double split all go into the one query, and the rows keep the
// order in which the lines come back.
void write_opponent_split_rows(WM_GRID* grid, const DATABASE& database, PLAYER& pitcher,
                               const PANEL_SELECTIONS& choice, bool expanded)
{
    std::vector<OPPONENT_SPLIT_LINE> lines;
    opponents_batting_splits(database, pitcher,
                             {.level_id = choice.league_level,
                              .versus_team = choice.versus_team,
                              .double_split = choice.double_split},
                             &lines);
    uint16_t row = 1;
    uint16_t column = 0;
    for (const OPPONENT_SPLIT_LINE& split : lines) {
        const char* name = split_name_text(split.split);
        if (expanded)
            add_expanded_batting_stats_row(name, grid, &row, &column, &split.line, 0);
        else
            add_batting_stats_row(name, grid, &row, &column, &split.line, 0, 0);
    }
}

// ---- The tables with their menus -------------------------------------------------------------

void add_batting_splits_table(STATS_PANEL_LAYOUT& layout, void* owner, PLAYER& player, const PANEL_SELECTIONS& choice,
                              const SPLIT_TABLE_WIDTHS& widths)
{
    layout.add_fixed_menu("View", owner, BATTING_VIEW_ITEMS, int32_t(std::size(BATTING_VIEW_ITEMS)));
    layout.add_fixed_menu("League Scope", owner, LEAGUE_SCOPE_ITEMS, int32_t(std::size(LEAGUE_SCOPE_ITEMS)));
    layout.add_team_menu("Batting vs. Team", owner, player, "Versus ");
    layout.add_double_split_menu(owner, false);
    // Takes the cursor back to the left edge and below the menus. The view line and the grid are
    // placed from there, so they have to come after it.
    layout.end_menus();
    layout.add_view_line(opponents_view_text(choice, "Batting").c_str());
    // Picks the grid here and the row function in write_batting_split_rows; the same flag has to
    // reach both, or the figures would stand under the wrong titles.
    const bool expanded = choice.view_kind == 1;
    WM_GRID* grid = expanded ? layout.add_grid(17, widths.views[1], EXPANDED_BATTING_SPLIT_TITLES)
                             : layout.add_grid(17, widths.views[0], BATTING_SPLIT_TITLES);
    if (!grid)
        return;
    write_batting_split_rows(grid, player, choice, expanded);
    layout.finish(grid);
}

// Takes the player as a pointer because he may be missing, and the view as a number of its own, so
// the caller can settle an unlisted view without changing the stored choice.
void add_pitching_splits_table(STATS_PANEL_LAYOUT& layout, void* owner, PLAYER* player,
                               const PANEL_SELECTIONS& choice, int32_t view, const SPLIT_TABLE_WIDTHS& widths)
{
    layout.add_fixed_menu("View", owner, PITCHING_VIEW_ITEMS, int32_t(std::size(PITCHING_VIEW_ITEMS)));
    layout.add_fixed_menu("League Scope", owner, LEAGUE_SCOPE_ITEMS, int32_t(std::size(LEAGUE_SCOPE_ITEMS)));
    // Without a player the two fixed menus still appear, but the team menu, which needs his
    // opponents, and the table are left out.
    if (!player) {
        layout.end_menus();
        return;
    }
    layout.add_team_menu("Pitching vs. Team", owner, *player, "vs. ");
    layout.add_double_split_menu(owner, true);
    layout.end_menus();
    layout.add_view_line(opponents_view_text(choice, "Pitching").c_str());
    WM_GRID* grid = nullptr;
    switch (view) {
    case 0: grid = layout.add_grid(17, widths.views[0], PITCHING_SPLIT_TITLES); break;
    case 1: grid = layout.add_grid(17, widths.views[1], OPPONENT_SPLIT_TITLES); break;
    case 2: grid = layout.add_grid(15, widths.views[2], EXPANDED_PITCHING_SPLIT_TITLES); break;
    // Takes 3 and any number outside 0 to 2, just as the default case in write_pitching_split_rows
    // does, so grid and rows agree on any value.
    default: grid = layout.add_grid(17, widths.views[3], EXPANDED_PITCHING_2_SPLIT_TITLES); break;
    }
    if (!grid)
        return;
    write_pitching_split_rows(grid, *player, choice, view);
    layout.finish(grid);
}

void add_opponents_splits_table(STATS_PANEL_LAYOUT& layout, void* owner, PLAYER& pitcher,
                                const PANEL_SELECTIONS& choice)
{
    layout.add_fixed_menu("View", owner, OPPONENTS_VIEW_ITEMS, int32_t(std::size(OPPONENTS_VIEW_ITEMS)));
    layout.add_fixed_menu("League Scope", owner, LEAGUE_SCOPE_ITEMS, int32_t(std::size(LEAGUE_SCOPE_ITEMS)));
    layout.add_team_menu("Pitching vs. Team", owner, pitcher, "Versus ");
    layout.add_double_split_menu(owner, false);
    layout.end_menus();
    layout.add_view_line(opponents_view_text(choice).c_str());
    const bool expanded = choice.view_kind == 1;
    WM_GRID* grid = expanded ? layout.add_grid(15, OPPONENTS_SPLIT_WIDTHS.views[1], OPPONENTS_EXPANDED_BATTING_TITLES)
                             : layout.add_grid(18, OPPONENTS_SPLIT_WIDTHS.views[0], OPPONENTS_BATTING_TITLES);
    if (!grid)
        return;
    // Without a database the grid is still finished and shown, with its titles and no rows.
    if (current_database)
        write_opponent_split_rows(grid, *current_database, pitcher, choice, expanded);
    layout.finish(grid);
}

// ---- The game screen's tabs ------------------------------------------------------------------

void GAME_PAGE::create_player_batting_splits_panel(PLAYER& player)
{
    PLAYER_DETAILS_LAYOUT details;
    if (!add_player_personal_details(frame, PLAYER_VIEW_ON_GAME_SCREEN, &player, &details, {game, &picture}))
        return;
    PANEL_SELECTIONS& choice = panel_selections;
    // The selections are shared with the pitching tabs, which have views up to 3. A 2 or 3 left
    // over from there is set back to basic in the screen's own state, not just for this drawing.
    if (choice.view_kind > 1)
        choice.view_kind = 0;
    STATS_PANEL_LAYOUT layout(frame, details.left_column_width);
    add_batting_splits_table(layout, this, player, choice, GAME_BATTING_SPLIT_WIDTHS);
}

void GAME_PAGE::create_player_pitching_splits_panel(PLAYER& player)
{
    PLAYER_DETAILS_LAYOUT details;
    if (!add_player_personal_details(frame, PLAYER_VIEW_ON_GAME_SCREEN, &player, &details, {game, &picture}))
        return;
    // Read only here: a stored view of 5 is drawn as view 0 but stays 5 in the selections.
    const PANEL_SELECTIONS& choice = panel_selections;
    // A view the menu does not list is the basic one here.
    const int32_t view = choice.view_kind >= 1 && choice.view_kind <= 3 ? choice.view_kind : 0;
    STATS_PANEL_LAYOUT layout(frame, details.left_column_width);
    add_pitching_splits_table(layout, this, &player, choice, view, GAME_PITCHING_SPLIT_WIDTHS);
}
