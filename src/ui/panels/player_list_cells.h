#pragma once
// The cell of one player in one column of a player list: one new screen
// object, which the table then owns.

#include <cstdint>

class PLAYER;
class PLAYER_LIST_PANEL;
class WM_SCREEN_OBJECT;
class WM_STYLE_SET;

struct PLAYER_LIST_CELL_STYLES {
    const WM_STYLE_SET* label = nullptr;  // text cells
    const WM_STYLE_SET* link = nullptr;   // link buttons; the name colour for ids 1-5
    const WM_STYLE_SET* icon = nullptr;   // status and morale cells
};

// The cell of the column id; null with *known false for an id without a
// rule, null with *known true for a rule that makes no object.
WM_SCREEN_OBJECT* make_player_list_cell(PLAYER_LIST_PANEL* panel, PLAYER* player, int16_t column_id,
                                        const PLAYER_LIST_CELL_STYLES& styles, bool sorted, bool* known);
