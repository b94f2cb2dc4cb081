#pragma once
// What a player view needs from the screen it is built on: where its
// widgets go and how wide the details block left the left column. The
// player page, the game screen's player view and the contract page each
// fill one; a view differs by host only where its kind says so.

#include <cstdint>

class WM_SCREEN_OBJECT;
class WM_SCRIPT;

enum PLAYER_VIEW_HOST_KIND : int32_t {
    PLAYER_VIEW_ON_PLAYER_PAGE = 0,
    PLAYER_VIEW_ON_GAME_SCREEN = 1,
    PLAYER_VIEW_ON_CONTRACT_PAGE = 2,
};

struct PLAYER_VIEW_HOST {
    PLAYER_VIEW_HOST_KIND kind = PLAYER_VIEW_ON_PLAYER_PAGE;
    WM_SCREEN_OBJECT* content = nullptr;  // the frame whose content area holds the view
    int32_t width = 0;                    // of the content area
    int32_t height = 0;
    int32_t left_column_width = 0;        // as the details block left it
    int32_t details_rows = 0;             // the details block's rows; 0 its usual count
    int32_t league_id = 0;                // the league the suggested role is shown for
    int32_t tab_item_id = 0;
    // Where the suggested-role label goes once made; null on a host without
    // the role block.
    WM_SCRIPT** role_label = nullptr;
};
