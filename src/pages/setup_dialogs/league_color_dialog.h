#pragma once
// LEAGUE_COLOR_DIALOG: a league's two colours and its logo, the league
// counterpart of the team colour dialog with the same colour editor. Every
// colour change is in the league at once; "Help" and "OK" report to the
// opener's callback, which runs apply_colour_codes on OK.

#include <cstdint>

#include "pages/setup_dialogs/colour_rows.h"
#include "ui/framework/dialog_base.h"

class LEAGUE;
class WM_GRID;
class WM_IMAGE;
class WM_SCRIPT;

constexpr int32_t LEAGUE_COLOR_DIALOG_ID = 1032;
constexpr int32_t LEAGUE_COLOR_CODE_BASE = 90000;

enum LEAGUE_COLOR_CODE : int32_t {
    LEAGUE_COLOR_HELP = 90100,
    LEAGUE_COLOR_OK = 90101,
    LEAGUE_COLOR_FIND = 90103,
    LEAGUE_COLOR_LOAD = 90109,
    LEAGUE_COLOR_PICKER_TAKE = 90116,
    LEAGUE_COLOR_PICKER_CLOSE = 90117,
    LEAGUE_COLOR_PICKER_HELP = 90118,
    LEAGUE_COLOR_CHOOSER_LOAD = 90120,
    LEAGUE_COLOR_CHOOSER_CANCEL = 90121,
    LEAGUE_COLOR_REGENERATE = 90122,
    LEAGUE_COLOR_QUESTION_YES = 90128,
    LEAGUE_COLOR_QUESTION_NO = 90129,
    LEAGUE_COLOR_CHOOSER_HELP = 90133,
};

class LEAGUE_COLOR_DIALOG : public DIALOG_BASE {
public:
    // "Help" and "OK" call the opener's callback with the user data.
    LEAGUE_COLOR_DIALOG(int32_t league_id, void* opener, WM_EVENT_CALLBACK callback);
    ~LEAGUE_COLOR_DIALOG() override;

    int32_t monitor() override;
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, void* dialog, int32_t code);
    int32_t handle(int32_t code);

    bool update_colour_row(int32_t row, int32_t mode);
    void refresh_logo(bool search);
    // Installs the chosen file as the league's logo; true.
    bool load_logo_file(const FOLDER* folder, const char* file_name);
    // The confirm step: each row's six-digit code is taken and both colours
    // written into the league. Always true.
    bool apply_colour_codes();

    LEAGUE* league = nullptr;  // not owned
    COLOUR_ROWS rows;
    WM_GRID* grid = nullptr;
    WM_SCRIPT* holder = nullptr;
    WM_IMAGE* logo = nullptr;
    int32_t picker_row = -1;
    int32_t pending_load = 0;
    int32_t pending_regenerate = 0;
    class SELECT_COLOUR* picker = nullptr;
    class SELECT_FILE_DIALOG* chooser = nullptr;

private:
    bool setup();
    void read_rows_from_league();
    void centre_logo();
    int32_t open_picker(int32_t row);
    int32_t open_chooser();
    int32_t take_chosen_file();
    int32_t ask_regenerate();
    int32_t regenerate();
};

// The dialog open now (one at a time); cleared when it goes.
extern LEAGUE_COLOR_DIALOG* league_color_dialog;

// Opens the league's dialog over the content area, confirmed by its own OK.
bool open_league_color_dialog(int32_t league_id);
void register_league_color_dialog();
