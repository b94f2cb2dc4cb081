#pragma once
// BB_CARDS_DIALOG: the baseball cards of one player for one year, a popup
// over the page that opens it; its Close button sends the opener's closing
// command to the opener's callback.
//
// Least version: the dialog names the player and the year and has only its
// Close button; the cards themselves come with the cards viewer.

#include <cstdint>

#include "ui/framework/dialog_base.h"

class BB_CARDS_DIALOG : public DIALOG_BASE {
public:
    // (mode, player id, year, closing command); mode 0 is the one player's
    // cards, the only mode built.
    BB_CARDS_DIALOG(int32_t mode, int32_t player_id, int32_t year, int32_t closing_code, WM_EVENT_CALLBACK callback);
    ~BB_CARDS_DIALOG() override = default;

    int32_t player_id = -1;
    int32_t year = 0;
};
