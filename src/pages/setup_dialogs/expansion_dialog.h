#pragma once
// EXPANSION_DIALOG ("LEAGUE EXPANSION WIZARD"): adds 2 to 10 new clubs to a
// running league. The user names each club and picks its division, and
// decides whether an expansion draft is held and under which rules. The
// clubs live in the dialog's own records until "Expand League" hands them
// to the model (expand_league), which checks the alignment first; the
// draft rules are the league's and are written as they change.

#include <array>
#include <cstdint>
#include <string>

#include "model/league/league.h"
#include "ui/framework/dialog_base.h"

class WM_BUTTON;
class WM_CHECK_BOX;
class WM_GRID;
class WM_LIST_BOX;
class WM_SCRIPT;
class WM_TEXT_EDIT;

constexpr int32_t EXPANSION_DIALOG_ID = 1009;
constexpr int32_t EXPANSION_DIALOG_RECORDS = 10;

enum EXPANSION_DIALOG_CODE : int32_t {
    EXPANSION_CODE_EXPAND = 1,
    EXPANSION_CODE_TEAM_COUNT = 2,
    EXPANSION_CODE_HOLD_DRAFT = 3,
    EXPANSION_CODE_PROTECTED_PLAYERS = 4,
    EXPANSION_CODE_AUTO_PROTECT = 5,
    EXPANSION_CODE_PICK_LIMIT = 6,
    EXPANSION_CODE_CLOSE = 8,  // "Cancel", and "OK" of the error box
    EXPANSION_CODE_NAME = 10,          // + the club's index
    EXPANSION_CODE_NICKNAME = 20,      // + the club's index
    EXPANSION_CODE_ABBREVIATION = 30,  // + the club's index
    EXPANSION_CODE_TARGET = 40,        // + the club's index
};

class EXPANSION_DIALOG : public DIALOG_BASE {
public:
    explicit EXPANSION_DIALOG(int32_t league_id);
    ~EXPANSION_DIALOG() override;

    int32_t monitor() override;
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);
    static int32_t list_callback(WM_LIST_BOX* list, void* dialog, int32_t code);
    int32_t handle(WM_SCREEN_OBJECT* sender, int32_t code, int32_t value);
    // The page; false when the league id names no league.
    bool setup();
    // The hint under the pick limit: "" for no limit.
    std::string pick_limit_hint() const;

    int32_t league_id = 0;
    std::array<EXPANSION_TEAM, EXPANSION_DIALOG_RECORDS> teams;
    int32_t team_count = 2;
    // Held by default: a new club without a draft starts with no players
    // of the league's own.
    bool expansion_draft = true;
    bool rebuild = false;
    WM_BUTTON* expand_button = nullptr;
    WM_BUTTON* cancel_button = nullptr;
    WM_SCRIPT* panel = nullptr;  // owned through the children
    WM_GRID* team_grid = nullptr;
    WM_GRID* draft_grid = nullptr;
    std::array<WM_TEXT_EDIT*, 3 * EXPANSION_DIALOG_RECORDS> edits{};
    // The last error box's text ("" none).
    std::string last_error;

private:
    LEAGUE* league() const;
    int32_t add_paragraph(const char* text, int32_t top, int32_t height);
    void build_team_grid(int32_t top, int32_t height);
    void build_draft_grid(int32_t top);
    // What the edits hold goes into the records, so that a rebuild and
    // "Expand League" keep the typing.
    void take_edits();
    int32_t expand();
    void show_error(const char* text);
};

// Opens the dialog over the content area for the league of the current game.
bool open_expansion_dialog(int32_t league_id);
void register_expansion_dialog();
