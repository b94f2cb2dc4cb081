#pragma once
// PLAYOFF_DIALOG ("CUSTOMIZE PLAYOFFS"): a league's custom playoff format.
// The upper grid ticks the standings places that qualify (division places
// and wild cards of each sub-league); the lower one sets how the first
// round is paired, each round's name, series length and home/away pattern,
// and the first-round bracket itself. The dialog edits its own copy of the
// format (CUSTOM_PLAYOFF_FORMAT); "Confirm" hands the copy to the league,
// "Reset & Cancel" ends custom playoffs. Escape closes nothing: the league
// must be left with one or the other.

#include <cstdint>

#include "model/season/custom_playoff_format.h"
#include "ui/wm/rect.h"
#include "ui/framework/dialog_base.h"

class DATABASE;
class LEAGUE;
class WM_BUTTON;
class WM_GRID;
class WM_LIST_BOX;

constexpr int32_t PLAYOFF_DIALOG_ID = 1028;

enum PLAYOFF_DIALOG_CODE : int32_t {
    PLAYOFF_CODE_CONFIRM = 0,
    PLAYOFF_CODE_RESET = 1,
    PLAYOFF_CODE_FIRST_ROUND_MODE = 2,
    PLAYOFF_CODE_LATER_ROUND_MODE = 3,
    PLAYOFF_CODE_WILD_CARDS_LOWEST = 4,
    PLAYOFF_CODE_ROUND_NAME = 5,  // + round
    // PLAYOFF_QUALIFIER_CODE_BASE (100000) + the box's place: the qualifier boxes
    PLAYOFF_CODE_SERIES_LENGTH = 1000000,  // + round
    PLAYOFF_CODE_HOME_AWAY = 2000000,      // + round
    PLAYOFF_CODE_SLOT = 3000000,           // + first-round slot
};

class PLAYOFF_DIALOG : public DIALOG_BASE {
public:
    PLAYOFF_DIALOG(LEAGUE* league, DATABASE* database);
    ~PLAYOFF_DIALOG() override;

    int32_t monitor() override;
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);
    static int32_t list_callback(WM_LIST_BOX* list, void* dialog, int32_t code);
    int32_t handle(WM_SCREEN_OBJECT* sender, int32_t code, int32_t value);

    bool create_qualifier_grid();
    // True when at least two teams qualify; Confirm is enabled exactly then.
    bool create_matchup_grid();

    LEAGUE* league = nullptr;      // not owned
    DATABASE* database = nullptr;  // not owned
    CUSTOM_PLAYOFF_FORMAT format;  // the copy being edited
    WM_BUTTON* confirm_button = nullptr;
    WM_BUTTON* reset_button = nullptr;
    WM_GRID* qualifier_grid = nullptr;  // owned through the children
    WM_GRID* matchup_grid = nullptr;
    bool rebuild_qualifiers = false;
    bool rebuild_matchups = false;
    int32_t matchup_scroll = -1;
    // The last answer of the league to Confirm.
    CUSTOM_PLAYOFF_RESULT confirm_result = CUSTOM_PLAYOFF_APPLIED;

private:
    WM_RECT qualifier_rect() const;
    WM_RECT matchup_rect() const;
    void build_round_columns(WM_GRID* grid, int32_t first_row);
    void build_bracket(WM_GRID* grid, int32_t first_row);
    int32_t confirm();
    int32_t handle_qualifier(WM_SCREEN_OBJECT* sender, int32_t code);
};

// Shared with the association's twin: a caption of the qualifier grid,
// shortened to end in "..." when its column is narrower than the text, and
// the bracket's horizontal rule through the middle of a cell.
WM_SCREEN_OBJECT* add_playoff_caption(WM_GRID* grid, int32_t column, int32_t row, const char* text);
void add_playoff_rule(WM_GRID* grid, int32_t column, int32_t row);

// Opens the dialog over the content area for the league of the current game
// (its id); false when there is no such league.
bool open_playoff_dialog(int32_t league_id);
void register_playoff_dialog();
