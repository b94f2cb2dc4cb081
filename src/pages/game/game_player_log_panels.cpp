// The game screen's game logs and the batter's record against each
// pitcher: one row per game of his log, with his line of that game and his
// season to date after it, and one row per pitcher he faced.

#include "model/player/game_log_totals.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "pages/game/game_page.h"
#include "pages/game/game_player_stats_panels.h"
#include "pages/player/game_log_tables.h"
#include "pages/player/personal_details.h"

// Builds three tabs of one shape: the personal details block goes in first and reports the width
// of the left column, and the table is laid out from that width. The two log tabs walk the stored
// log in its own order, look up the game of each line, add the line to a running total and write a
// row from all three. The opponents tab passes the width and the player on to a shared table
// function. A tab stops early when its details block or grid can't be built.
void GAME_PAGE::create_player_batting_log_panel(PLAYER& player)
{
    PLAYER_DETAILS_LAYOUT details;
    if (!add_player_personal_details(frame, PLAYER_VIEW_ON_GAME_SCREEN, &player, &details, {game, &picture}))
        return;
    STATS_PANEL_LAYOUT layout(frame, details.left_column_width);
    WM_GRID* grid = add_batting_game_log_grid(&layout);
    if (!grid)
        return;
    GAME_LOG_TOTALS<BATTING_STATS> totals;
    int32_t row = 1;
    for (int32_t i = 0; i < player.batting_game_logs.count; ++i) {
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(player.batting_game_logs.get(i));
        const SCHEDULED_GAME* game = line ? game_log_game(line->game_id) : nullptr;
        if (!game)
            continue;
        // The total runs on from line to line, so the log has to be walked in order. A line whose
        // game wasn't found has already been skipped and is missing from the later totals too.
        const BATTING_STATS* to_date = totals.add(*line, game->game_type);
        if (!to_date)
            continue;
        add_batting_game_log_row(grid, row, *line, *game, *to_date);
        ++row;
    }
    layout.finish(grid);
}

void GAME_PAGE::create_player_pitching_log_panel(PLAYER& player)
{
    PLAYER_DETAILS_LAYOUT details;
    if (!add_player_personal_details(frame, PLAYER_VIEW_ON_GAME_SCREEN, &player, &details, {game, &picture}))
        return;
    STATS_PANEL_LAYOUT layout(frame, details.left_column_width);
    WM_GRID* grid = add_pitching_game_log_grid(&layout);
    if (!grid)
        return;
    GAME_LOG_TOTALS<PITCHING_STATS> totals;
    int32_t row = 1;
    for (int32_t i = 0; i < player.pitching_game_logs.count; ++i) {
        const auto* line = static_cast<const BASIC_PITCHING_STATS*>(player.pitching_game_logs.get(i));
        const SCHEDULED_GAME* game = line ? game_log_game(line->game_id) : nullptr;
        if (!game)
            continue;
        const PITCHING_STATS* to_date = totals.add(*line, game->game_type);
        if (!to_date)
            continue;
        add_pitching_game_log_row(grid, row, player.id, *line, *game, *to_date, false);
        // Goes up only after a row is written: if the second of three lines is skipped, the other
        // two stand in rows 1 and 2 without a gap.
        ++row;
    }
    layout.finish(grid);
}

void GAME_PAGE::create_player_opponents_panel(PLAYER& player)
{
    PLAYER_DETAILS_LAYOUT details;
    if (!add_player_personal_details(frame, PLAYER_VIEW_ON_GAME_SCREEN, &player, &details, {game, &picture}))
        return;
    add_batting_vs_pitchers_table(frame, details.left_column_width, player);
}
