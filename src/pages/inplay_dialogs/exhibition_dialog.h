#pragma once
// EXHIBITION_DIALOG, "PLAY EXHIBITION GAME": an away club and a home club,
// each from any league, and "Play", which puts an exhibition between them
// on today's schedule at 19:00 and opens it on the game screen. The lists
// are rebuilt from the four ids on the frame after a choice.

#include <cstdint>

#include "ui/framework/dialog_base.h"

class WM_GRID;
class WM_LIST_BOX;

constexpr int32_t EXHIBITION_DIALOG_ID = 1027;

enum EXHIBITION_DIALOG_CODE : int32_t {
    EXHIBITION_CODE_AWAY_LEAGUE = 0,
    EXHIBITION_CODE_HOME_LEAGUE = 1,
    EXHIBITION_CODE_AWAY_TEAM = 2,
    EXHIBITION_CODE_HOME_TEAM = 3,
    EXHIBITION_CODE_CANCEL = 4,
    EXHIBITION_CODE_PLAY = 5,
};

class EXHIBITION_DIALOG : public DIALOG_BASE {
public:
    EXHIBITION_DIALOG();
    ~EXHIBITION_DIALOG() override;

    int32_t monitor() override;
    bool setup();
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);
    int32_t handle(int32_t code, int32_t value);
    // Play is offered for two different clubs of chosen leagues.
    bool may_play() const;

    int32_t away_league_id = 0;
    int32_t home_league_id = 0;
    int32_t away_team_id = 0;
    int32_t home_team_id = 0;
    bool needs_rebuild = false;
    WM_GRID* choice_grid = nullptr;  // owned through the children

private:
    static int32_t list_chosen(WM_LIST_BOX* list, void* dialog, int32_t code);
    int32_t play();
};

// Opens the dialog over the content area; false without a loaded world.
bool open_exhibition_dialog();
// Lets the top bar's "Play Exhibition Game" open it.
void register_exhibition_dialog();
