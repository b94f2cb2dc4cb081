#pragma once
// SIMULATION_MODULE_DIALOG, "Simulation Module": a first and a second club
// of any leagues, a number of games or a best-of series, the ballpark and
// the days off; "Start Simulation" plays the run off the record and opens
// its report in the in-game browser. The choices are the database's
// simulation-module settings, so the next opening shows them again.

#include <cstdint>

#include "ui/framework/dialog_base.h"

class WM_GRID;
class WM_LIST_BOX;
class WM_TEXT_EDIT;

constexpr int32_t SIMULATION_MODULE_DIALOG_ID = 1038;

enum SIMULATION_MODULE_CODE : int32_t {
    SIM_MODULE_CODE_FIRST_LEAGUE = 0,
    SIM_MODULE_CODE_SECOND_LEAGUE = 1,
    SIM_MODULE_CODE_FIRST_TEAM = 2,
    SIM_MODULE_CODE_SECOND_TEAM = 3,
    SIM_MODULE_CODE_CANCEL = 4,
    SIM_MODULE_CODE_START = 5,
    SIM_MODULE_CODE_MODE = 6,
    SIM_MODULE_CODE_GAMES = 7,
    SIM_MODULE_CODE_OFF_DAYS = 8,
    SIM_MODULE_CODE_BALLPARK = 9,
};

// The number of games typed: its leading decimal integer, 0 when the text
// is no number.
int32_t simulation_games_from_text(const char* text);

class SIMULATION_MODULE_DIALOG : public DIALOG_BASE {
public:
    SIMULATION_MODULE_DIALOG();
    ~SIMULATION_MODULE_DIALOG() override;

    int32_t monitor() override;
    bool setup();
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);
    int32_t handle(WM_SCREEN_OBJECT* sender, int32_t code, int32_t value);

    bool needs_rebuild = false;
    WM_GRID* grid = nullptr;  // owned through the children
    WM_TEXT_EDIT* games_edit = nullptr;

private:
    static int32_t list_chosen(WM_LIST_BOX* list, void* dialog, int32_t code);
    void build_team_rows(int32_t* row);
    void build_option_rows(int32_t* row);
    int32_t start();
};

// Opens the dialog over the content area; false without a loaded world.
bool open_simulation_module_dialog();
// Lets the top bar's "Simulation Module" open it.
void register_simulation_module_dialog();
