#pragma once
// CREATE_PLAYER_DIALOG ("CREATE FICTIONAL PLAYER(S)"): the commissioner's
// form for fictional players made on demand: position or role, kind, age,
// quality, development stage, draft eligibility, the league whose level
// they are made for, and how many. The choices live in the dialog;
// "Create Player(s)" hands them to the model (create_fictional_players),
// whose report of the names becomes the attention message.

#include <cstdint>
#include <string>

#include "model/creation/fictional_players.h"
#include "ui/framework/dialog_base.h"

class WM_BUTTON;
class WM_GRID;
class WM_LIST_BOX;
class WM_TEXT_EDIT;

constexpr int32_t CREATE_PLAYER_DIALOG_ID = 1005;

enum CREATE_PLAYER_CODE : int32_t {
    CREATE_PLAYER_CODE_CREATE = 1,
    CREATE_PLAYER_CODE_CANCEL = 2,
    CREATE_PLAYER_CODE_TYPE = 3,
    CREATE_PLAYER_CODE_COUNT = 4,
    CREATE_PLAYER_CODE_POSITION = 5,
    CREATE_PLAYER_CODE_DRAFT_ELIGIBLE = 6,
    CREATE_PLAYER_CODE_LEAGUE = 7,
    CREATE_PLAYER_CODE_DEVELOPMENT = 8,
    CREATE_PLAYER_CODE_AGE = 9,
    CREATE_PLAYER_CODE_QUALITY = 10,
};

class CREATE_PLAYER_DIALOG : public DIALOG_BASE {
public:
    explicit CREATE_PLAYER_DIALOG(int32_t league_id);
    ~CREATE_PLAYER_DIALOG() override;

    int32_t monitor() override;
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);
    static int32_t list_callback(WM_LIST_BOX* list, void* dialog, int32_t code);
    int32_t handle(WM_SCREEN_OBJECT* sender, int32_t code, int32_t value);
    bool setup();

    FICTIONAL_PLAYER_CHOICES choices;
    std::string count_text = "1";  // as typed
    bool rebuild_requested = false;
    WM_BUTTON* create_button = nullptr;
    WM_BUTTON* cancel_button = nullptr;
    WM_GRID* grid = nullptr;  // owned through the children
    WM_TEXT_EDIT* count_edit = nullptr;

private:
    int32_t create();
};

// Opens the dialog over the content area, its league the one given.
bool open_create_player_dialog(int32_t league_id);
