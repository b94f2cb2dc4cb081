#pragma once
// The contract and status view: beside the details block, the player's
// running contract with its clauses, a signed extension, and under both
// his roster standing (service time, waivers, options, arbitration, free
// agency). On the player page its two buttons open the contract page for
// an offer or an extension; the game screen shows the same grids without
// them.

#include <cstdint>

#include "pages/player/player_view_host.h"

class PLAYER;

// Where the view's grids went, for the views the same build makes after
// it: the contract grids' left edge and column width, and the top of the
// roster grid.
struct PLAYER_CONTRACT_VIEW_LAYOUT {
    int32_t left = 0;
    int32_t column_width = 0;
    int32_t lower_top = 0;
};

// Builds the three grids into the host's content area right of its left
// column and gives their layout.
PLAYER_CONTRACT_VIEW_LAYOUT add_player_contract_view(const PLAYER_VIEW_HOST& host, PLAYER& player);
