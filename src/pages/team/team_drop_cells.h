#pragma once
// The team screen's drop cells: every player button and every blank cell a
// lineup view places (lineup spots, depth-chart slots, bench entries), with
// the player it holds, the role the drag handler reads (a lineup's kind + 1,
// a depth-chart row's position, 11 the pinch hitters, 12 the pinch runners)
// and the cell the drop lands on. A blank cell is kept too, so that a player
// can be dropped where nobody stands yet. Rebuilt with the page.

#include <cstdint>
#include <vector>

#include "ui/menus/drop_pages.h"

class WM_SCREEN_OBJECT;

// The cells carry no filter of the team's player list.
constexpr uint8_t TEAM_DROP_NO_LIST_FILTER = 255;

struct TEAM_DROP_CELL_ENTRY {
    const WM_SCREEN_OBJECT* object = nullptr;
    int32_t player_id = 0;  // 0 for a blank cell
    int32_t role = 0;
    uint8_t list_filter = TEAM_DROP_NO_LIST_FILTER;
    DROP_CELL cell;
};

class TEAM_DROP_CELLS {
public:
    void clear() { entries.clear(); }
    // A null object (a cell that could not be made) is not kept.
    void add(const WM_SCREEN_OBJECT* object, int32_t player_id, int32_t role, const DROP_CELL& cell);
    // The cell of the object; null when the object is none of them.
    const TEAM_DROP_CELL_ENTRY* find(const WM_SCREEN_OBJECT* object) const;

    std::vector<TEAM_DROP_CELL_ENTRY> entries;
};
