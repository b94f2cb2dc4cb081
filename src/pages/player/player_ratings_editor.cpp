// Least version: the right grid of the player editor (the ratings, their
// derived values and the statistics that turn into ratings). It builds
// nothing, shows nothing and changes nothing yet.

#include "pages/player/player_editor.h"
#include "ui/ui_codes.h"

void build_ratings_editor(PLAYER_PAGE&, PLAYER&, WM_GRID*, int32_t*) {}

void build_resulting_stats(PLAYER_PAGE&, PLAYER&, WM_GRID*, int32_t*, bool) {}

void refresh_editor_values(PLAYER_PAGE&) {}

void rederive_rating_modifiers(PLAYER_PAGE&, PLAYER&) {}

int32_t apply_ratings_editor_input(PLAYER_PAGE&, PLAYER&, WM_SCREEN_OBJECT*, int32_t, int32_t)
{
    return WM_RESULT_NONE;
}
