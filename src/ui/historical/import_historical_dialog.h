#pragma once
// IMPORT_HISTORICAL_DIALOG: the options of a historical import, in league,
// player or team mode. Every control writes its option into the target
// database's import options as the user changes it; the caller gives the
// title and the confirm and cancel buttons, handles both itself and reads
// the chosen team (team mode) or list file (player mode) from the dialog.
//
// Choosing or clearing a list file and refreshing the team list rebuild the
// grid; a callback never rebuilds it itself (the control that called lives
// in it), it leaves needs_refresh for the next monitor.

#include <cstdint>
#include <vector>

#include "model/historical/historical_import_options.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/utility_functions.h"
#include "ui/app/app_framework.h"
#include "ui/framework/dialog_base.h"

class DATABASE;
class SELECT_FILE_DIALOG;
class WM_GRID;
class WM_LIST_BOX;

constexpr int32_t IMPORT_HISTORICAL_DIALOG_ID = 1013;
// The dialog grows by this much in each direction per font size step.
constexpr int32_t IMPORT_HISTORICAL_DIALOG_FONT_STEP = 40;

// Callback codes of the dialog's own controls besides the options'.
enum : int32_t {
    HISTORICAL_DIALOG_REFRESH_TEAMS = 12,
    HISTORICAL_DIALOG_TEAM = 13,
    HISTORICAL_DIALOG_SELECT_FILE = 19,
    HISTORICAL_DIALOG_FILE_CHOSEN = 20,
    HISTORICAL_DIALOG_FILE_CANCELLED = 21,
};

class IMPORT_HISTORICAL_DIALOG : public DIALOG_BASE, public APP_FRAMEWORK, public UTILITY_FUNCTIONS {
public:
    // Centred, (640 + 40 m) x (600 + 40 m) for the font size modifier m,
    // with the caller's confirm (positive) and cancel buttons on the
    // caller's callback, this dialog as their user data.
    IMPORT_HISTORICAL_DIALOG(DATABASE* database, int32_t mode, const char* title, const char* confirm_text,
                             int32_t confirm_code, const char* cancel_text, int32_t cancel_code,
                             WM_EVENT_CALLBACK callback);
    ~IMPORT_HISTORICAL_DIALOG() override;

    int32_t monitor() override;

    // Builds or rebuilds the grid of controls; false when it cannot be made.
    bool setup();
    // The season's AL and NL clubs from Teams.csv in the options' folder;
    // no team chosen afterwards.
    void load_team_list();
    // The callback of every control of the grid and of the file chooser.
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);

    // The historical id of the chosen team; null when none is chosen.
    const char* selected_team_id() const;

    int32_t mode = HISTORICAL_OPTIONS_LEAGUE;
    int32_t selected_team = -1;
    std::vector<HISTORICAL_TEAM_CHOICE> team_list;
    KELM_STRING list_file_name;
    FOLDER list_file_folder;
    DATABASE* database = nullptr;  // not owned
    WM_GRID* options_grid = nullptr;  // owned through the children
    uint8_t needs_refresh = 0;
    // The file chooser this dialog opened and that is still open.
    SELECT_FILE_DIALOG* file_dialog = nullptr;

private:
    int32_t handle(WM_SCREEN_OBJECT* sender, int32_t code);
    static int32_t list_callback(WM_LIST_BOX* list_box, void* dialog, int32_t code);
    int32_t open_file_dialog();
};
