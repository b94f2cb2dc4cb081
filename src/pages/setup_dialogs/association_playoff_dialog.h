#pragma once
// ASSOCIATION_PLAYOFF_DIALOG ("CUSTOMIZE ASSOCIATION PLAYOFFS"): the
// playoffs between the leagues of an association: who qualifies (each
// league's champion, its two finalists, or places picked one by one), the
// first-round bracket and each round's series. The twin of the league's
// playoff dialog; it edits its own copy of the format
// (ASSOCIATION_PLAYOFF_FORMAT), "Confirm" hands it to the association and
// "Reset & Cancel" leaves the association without playoffs.

#include <cstdint>
#include <vector>

#include "model/world/association_playoff_format.h"
#include "ui/framework/dialog_base.h"
#include "ui/wm/rect.h"

class WM_BUTTON;
class WM_GRID;
class WM_LIST_BOX;

constexpr int32_t ASSOCIATION_PLAYOFF_DIALOG_ID = 1052;

enum ASSOCIATION_PLAYOFF_CODE : int32_t {
    ASSOCIATION_PLAYOFF_CODE_CONFIRM = 0,
    ASSOCIATION_PLAYOFF_CODE_RESET = 1,
    ASSOCIATION_PLAYOFF_CODE_FIRST_ROUND_MODE = 2,
    ASSOCIATION_PLAYOFF_CODE_LATER_ROUND_MODE = 3,
    ASSOCIATION_PLAYOFF_CODE_QUALIFYING_MODE = 4,
    ASSOCIATION_PLAYOFF_CODE_WILD_CARDS_LOWEST = 5,
    ASSOCIATION_PLAYOFF_CODE_ROUND_NAME = 6,          // + round
    ASSOCIATION_PLAYOFF_CODE_SERIES_LENGTH = 100000,  // + round
    ASSOCIATION_PLAYOFF_CODE_HOME_AWAY = 200000,      // + round
    ASSOCIATION_PLAYOFF_CODE_SLOT = 300000,           // + first-round slot
    ASSOCIATION_PLAYOFF_CODE_QUALIFIER = 1000000,     // x (league's place + 1), + the box's place
};

// The qualifier box of the league at that place of the id-sorted list.
constexpr int32_t association_qualifier_code(int32_t league_place, int32_t sub_league, int32_t row, int32_t place)
{
    return ASSOCIATION_PLAYOFF_CODE_QUALIFIER * (league_place + 1) + 10000 * (place - 1) + 100 * row + 10 * sub_league;
}

class ASSOCIATION_PLAYOFF_DIALOG : public DIALOG_BASE {
public:
    explicit ASSOCIATION_PLAYOFF_DIALOG(ASSOCIATION* association);
    ~ASSOCIATION_PLAYOFF_DIALOG() override;

    int32_t monitor() override;
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);
    static int32_t list_callback(WM_LIST_BOX* list, void* dialog, int32_t code);
    int32_t handle(WM_SCREEN_OBJECT* sender, int32_t code, int32_t value);

    bool create_qualifier_grid();
    bool create_matchup_grid();
    // The leagues in ascending order of id, as the qualifier boxes number them.
    std::vector<int32_t> leagues_by_id() const;

    ASSOCIATION* association = nullptr;  // not owned
    ASSOCIATION_PLAYOFF_FORMAT format;
    WM_BUTTON* confirm_button = nullptr;
    WM_BUTTON* reset_button = nullptr;
    WM_GRID* qualifier_grid = nullptr;  // owned through the children
    WM_GRID* matchup_grid = nullptr;
    bool rebuild_qualifiers = false;
    bool rebuild_matchups = false;
    int32_t matchup_scroll = -1;

private:
    WM_RECT matchup_rect() const;
    int32_t add_league_block(WM_GRID* grid, const LEAGUE& league, int32_t league_place, int32_t top);
    void build_rounds(WM_GRID* grid, int32_t first_row);
    void build_bracket(WM_GRID* grid, int32_t first_row);
    int32_t handle_qualifier(WM_SCREEN_OBJECT* sender, int32_t code);
};

// Opens the dialog over the content area for the association of the
// current game; false when there is no such association.
bool open_association_playoff_dialog(int32_t association_id);
void register_association_playoff_dialog();
