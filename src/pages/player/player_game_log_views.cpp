// The player page's game logs: one row per game he played, his last game
// first, each with his line of that game and his season to date as it stood
// after it. The season to date is summed again for each row from every
// line of his log (the model's sum to a game), so that both games of a
// doubleheader read the same day's totals; it is left in his cached lines.

#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "pages/game/game_player_stats_panels.h"
#include "pages/player/game_log_tables.h"
#include "pages/player/personal_details.h"
#include "pages/player/player_page.h"
#include "ui/framework/panel_frame.h"

void PLAYER_PAGE::create_batting_game_log_view()
{
    PLAYER* player = find_shown_player(player_id);
    if (!player || !frame)
        return;
    add_player_page_personal_details(this);
    STATS_PANEL_LAYOUT layout(frame, left_column_width);
    WM_GRID* grid = add_batting_game_log_grid(&layout);
    if (!grid)
        return;
    int32_t row = 1;
    for (int32_t i = player->batting_game_logs.count - 1; i >= 0; --i) {
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(player->batting_game_logs.get(i));
        const SCHEDULED_GAME* game = line ? game_log_game(line->game_id) : nullptr;
        if (!game)
            continue;
        // A batter's season counts the league he batted in.
        player->calc_batting_stats_to_game(game->game_id, line->league_id, 0);
        add_batting_game_log_row(grid, row++, *line, *game, player->batting_totals);
    }
    layout.finish(grid);
}

void PLAYER_PAGE::create_pitching_game_log_view()
{
    PLAYER* player = find_shown_player(player_id);
    if (!player || !frame)
        return;
    add_player_page_personal_details(this);
    STATS_PANEL_LAYOUT layout(frame, left_column_width);
    WM_GRID* grid = add_pitching_game_log_grid(&layout);
    if (!grid)
        return;
    int32_t row = 1;
    for (int32_t i = player->pitching_game_logs.count - 1; i >= 0; --i) {
        const auto* line = static_cast<const BASIC_PITCHING_STATS*>(player->pitching_game_logs.get(i));
        const SCHEDULED_GAME* game = line ? game_log_game(line->game_id) : nullptr;
        if (!game)
            continue;
        // A pitcher's season counts the league of the game.
        player->calc_pitching_stats_to_game(game->game_id, game->league_id, 0);
        add_pitching_game_log_row(grid, row++, player->id, *line, *game, player->pitching_totals, true);
    }
    layout.finish(grid);
}
