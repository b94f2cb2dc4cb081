// Least version: the left grid's rows are not built yet and its controls
// change nothing.

#include "pages/player/player_editor_rows.h"

#include "ui/ui_codes.h"

void fill_player_editor_rows(PLAYER_PAGE&, PLAYER&, WM_GRID*) {}

int32_t apply_player_editor_row(PLAYER_PAGE&, PLAYER&, WM_SCREEN_OBJECT*, int32_t, int32_t)
{
    return WM_RESULT_NONE;
}
