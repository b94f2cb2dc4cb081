// The game screen's player profile, contract, ratings, scouting and history
// tabs: the personal details block of the game screen, then the same grids
// as the player page's views without what only the player page offers (the suggested-role
// choice, contract offers).

#include "model/player/player.h"
#include "pages/game/game_page.h"
#include "pages/player/personal_details.h"
#include "pages/player/player_contract_view.h"
#include "pages/player/player_history_view.h"
#include "pages/player/player_ratings_view.h"
#include "pages/player/player_scouting_view.h"
#include "pages/player/profile_ratings_band.h"
#include "ui/framework/panel_frame.h"

namespace {

// The game screen's player view as the host of a view, once the details
// block has laid out its column; false when the block built nothing.
bool game_screen_host(PANEL_FRAME* frame, GAME_SCREEN_DETAILS on_game, PLAYER& player, int32_t tab,
                      PLAYER_VIEW_HOST* host, PLAYER_DETAILS_LAYOUT* details = nullptr)
{
    PLAYER_DETAILS_LAYOUT own;
    PLAYER_DETAILS_LAYOUT& layout = details ? *details : own;
    if (!add_player_personal_details(frame, PLAYER_VIEW_ON_GAME_SCREEN, &player, &layout, on_game))
        return false;
    host->kind = PLAYER_VIEW_ON_GAME_SCREEN;
    host->content = frame;
    host->width = frame->get_content_width();
    host->height = frame->get_content_height();
    host->left_column_width = layout.left_column_width;
    host->details_rows = layout.band_rows;
    host->tab_item_id = tab;
    return true;
}

}  // namespace

void GAME_PAGE::create_player_profile_panel(PLAYER& player)
{
    PLAYER_VIEW_HOST host;
    PLAYER_DETAILS_LAYOUT layout;
    if (!game_screen_host(frame, {game, &picture}, player, mode, &host, &layout))
        return;
    add_profile_statistics_grid(frame, layout.left_column_width, layout.lower_band_top, &player);
    add_profile_ratings_band(host, player);
}

void GAME_PAGE::create_player_contract_panel(PLAYER& player)
{
    PLAYER_VIEW_HOST host;
    if (game_screen_host(frame, {game, &picture}, player, mode, &host))
        add_player_contract_view(host, player);
}

void GAME_PAGE::create_player_ratings_panel(PLAYER& player)
{
    PLAYER_VIEW_HOST host;
    if (game_screen_host(frame, {game, &picture}, player, mode, &host))
        add_player_ratings_view(host, player);
}

void GAME_PAGE::create_player_scouting_panel(PLAYER& player)
{
    PLAYER_VIEW_HOST host;
    if (game_screen_host(frame, {game, &picture}, player, mode, &host))
        add_player_scouting_view(host, player);
}

void GAME_PAGE::create_player_history_panel(PLAYER& player)
{
    // No details block and no editor here: the view takes the whole tab,
    // and its section buttons answer to the screen's panel choice.
    PLAYER_VIEW_HOST host;
    host.kind = PLAYER_VIEW_ON_GAME_SCREEN;
    host.content = frame;
    host.width = frame ? frame->get_content_width() : 0;
    host.height = frame ? frame->get_content_height() : 0;
    host.tab_item_id = mode;
    PLAYER_HISTORY_VIEW_STATE state;
    state.section = player_panel_choice >= 0 && player_panel_choice <= 5 ? player_panel_choice : 0;
    add_player_history_view(host, player, state);
}
