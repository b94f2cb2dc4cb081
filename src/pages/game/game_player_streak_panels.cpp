// The game screen's streak tabs: the streaks still running, then those
// that have ended, each with its kind, length, league and dates. The game
// engine keeps the streaks; these tabs only show them, the batting tab
// the four batting kinds and the pitching tab the four pitching kinds.

#include "model/player/player.h"
#include "pages/game/game_page.h"
#include "pages/player/personal_details.h"
#include "pages/player/streak_table.h"

namespace {

// The game screen's running streaks keep the ended section's five columns.
constexpr int16_t GAME_SCREEN_ACTIVE_COLUMNS = 5;

void add_streaks_panel(PANEL_FRAME* frame, GAME_SCREEN_DETAILS on_game, PLAYER& player, STREAK_GROUP group)
{
    PLAYER_DETAILS_LAYOUT details;
    if (!add_player_personal_details(frame, PLAYER_VIEW_ON_GAME_SCREEN, &player, &details, on_game))
        return;
    add_streaks_table(frame, details.left_column_width, player, group, GAME_SCREEN_ACTIVE_COLUMNS);
}

}  // namespace

void GAME_PAGE::create_player_batting_streaks_panel(PLAYER& player)
{
    add_streaks_panel(frame, {game, &picture}, player, STREAKS_OF_BATTING);
}

void GAME_PAGE::create_player_pitching_streaks_panel(PLAYER& player)
{
    add_streaks_panel(frame, {game, &picture}, player, STREAKS_OF_PITCHING);
}
