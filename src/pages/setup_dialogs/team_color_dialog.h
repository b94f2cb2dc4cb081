#pragma once
// TEAM_COLOR_DIALOG: a team's eight colours, its logo, cap and jersey
// pictures and the rendered pictures of its people. Every colour change is
// in the team at once; its "Help" and "OK" report to the opener's callback
// with the opener's page as the user data (OK with the confirm code), and
// the opener runs apply_colour_codes. There is no Cancel: what was changed
// stays. The cap and jersey pictures are the face generator's textures of
// the shown side: the team's stored picture, or one made from the side's
// style template in the team's colours.

#include <cstdint>

#include "model/team/team_look_edits.h"
#include "pages/setup_dialogs/colour_rows.h"
#include "ui/framework/dialog_base.h"

class IMAGE;
class TEAM;
class WM_CHECK_BOX;
class WM_GRID;
class WM_IMAGE;
class WM_LIST_BOX;
class WM_SCRIPT;

constexpr int32_t TEAM_COLOR_DIALOG_ID = 1011;
constexpr int32_t TEAM_COLOR_PICKER_HELP_TOPIC = 1012;
constexpr int32_t TEAM_COLOR_CHOOSER_HELP_ID = 1026;

// The widget codes; a colour row's fields are COLOUR_ROW_*_OFFSET + row.
enum TEAM_COLOR_CODE : int32_t {
    TEAM_COLOR_FIND_LOGO = 103,
    TEAM_COLOR_FIND_CAP_LOGO = 104,
    TEAM_COLOR_FIND_JERSEY_LOGO = 105,
    TEAM_COLOR_FIND_CAP = 106,
    TEAM_COLOR_FIND_JERSEY = 107,
    TEAM_COLOR_REFRESH_PREVIEW = 108,
    TEAM_COLOR_LOAD_LOGO = 109,
    TEAM_COLOR_LOAD_CAP_LOGO = 110,
    TEAM_COLOR_LOAD_JERSEY_LOGO = 111,
    TEAM_COLOR_LOAD_CAP = 112,
    TEAM_COLOR_LOAD_JERSEY = 113,
    TEAM_COLOR_ZOOM = 114,
    TEAM_COLOR_PICKER_TAKE = 116,
    TEAM_COLOR_PICKER_CLOSE = 117,
    TEAM_COLOR_PICKER_HELP = 118,
    TEAM_COLOR_CHOOSER_LOAD = 120,
    TEAM_COLOR_CHOOSER_CANCEL = 121,
    TEAM_COLOR_REGENERATE_LOGO = 122,
    TEAM_COLOR_REGENERATE_CAP_LOGO = 123,
    TEAM_COLOR_REGENERATE_JERSEY_LOGO = 124,
    TEAM_COLOR_REGENERATE_CAP = 125,
    TEAM_COLOR_REGENERATE_JERSEY = 126,
    TEAM_COLOR_ANGLE = 127,
    TEAM_COLOR_QUESTION_YES = 128,
    TEAM_COLOR_QUESTION_NO = 129,
    TEAM_COLOR_UPDATE_PICTURES_NOW = 130,
    TEAM_COLOR_JERSEY_STYLE = 131,
    TEAM_COLOR_BOX_OK = 132,
    TEAM_COLOR_CHOOSER_HELP = 133,
    TEAM_COLOR_BEARDS = 134,
    TEAM_COLOR_SWITCH_SIDE = 135,
    TEAM_COLOR_REQUEST_PICTURES = 136,
    TEAM_COLOR_CAP_STYLE = 137,
    TEAM_COLOR_TEAM_PICTURE_GO = 138,
    TEAM_COLOR_DEBUG = 139,
    TEAM_COLOR_CREATE_TEAM_PICTURE = 140,
    TEAM_COLOR_AUTO_UPDATE = 141,
    TEAM_COLOR_QUESTION_HELP = 24000000,
};

// The six pictures.
enum TEAM_PICTURE_SLOT : int32_t {
    SLOT_TEAM_LOGO = 0,
    SLOT_CAP_LOGO,
    SLOT_JERSEY_LOGO,
    SLOT_CAP,
    SLOT_JERSEY,
    SLOT_PREVIEW,
    TEAM_PICTURE_SLOTS,
};

// How a slot is rebuilt.
enum : uint8_t {
    REFRESH_SEARCH = 1,
    REFRESH_CHAIN = 2,
    REFRESH_REGENERATE = 4,
    REFRESH_NEW_STYLE = 8,  // a cap or jersey made again from the style just chosen
};

class TEAM_COLOR_DIALOG : public DIALOG_BASE {
public:
    // The help code is the opener's code for the dialog's help.
    TEAM_COLOR_DIALOG(int32_t confirm_code, void* page, int32_t team_id, int32_t help_code,
                      WM_EVENT_CALLBACK callback);
    ~TEAM_COLOR_DIALOG() override;

    int32_t monitor() override;
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, void* dialog, int32_t code);
    int32_t handle(WM_SCREEN_OBJECT* widget, int32_t code);

    // The confirm step: each colour row's six-digit code is taken, all
    // colours written into the team and, after a change, the pictures of
    // the team's people marked for drawing. Always true.
    bool apply_colour_codes();
    bool update_colour_row(int32_t row, int32_t mode);
    void refresh_picture(int32_t slot, uint8_t how);
    // Installs the chosen file for the load code (109..113); true.
    bool load_picture_file(int32_t load_code, const FOLDER* folder, const char* file_name);
    void set_auto_update_pictures(bool on);
    // False when any phase was stopped by Escape.
    bool update_team_pictures(bool render_now);

    int32_t team_id = 0;
    int32_t help_code = 0;
    TEAM* team = nullptr;  // not owned
    bool facegen_active = false;
    bool away_side = false;
    bool changed = false;
    int32_t picker_row = -1;
    int32_t pending_load = 0;
    int32_t pending_regenerate = 0;
    COLOUR_ROWS rows;
    WM_GRID* grid = nullptr;
    WM_SCRIPT* holders[TEAM_PICTURE_SLOTS] = {};
    WM_IMAGE* pictures[TEAM_PICTURE_SLOTS] = {};
    WM_SCRIPT* cap_caption = nullptr;
    WM_SCRIPT* jersey_caption = nullptr;
    WM_LIST_BOX* cap_styles = nullptr;
    WM_LIST_BOX* jersey_styles = nullptr;
    WM_CHECK_BOX* beards_box = nullptr;
    WM_CHECK_BOX* auto_update_box = nullptr;
    class SELECT_COLOUR* picker = nullptr;
    class SELECT_FILE_DIALOG* chooser = nullptr;

private:
    bool setup();
    void build_logo_section(int32_t* row);
    void build_uniform_section(int32_t* row);
    void build_style_row(int32_t* row);
    void add_extra_buttons();
    void set_title_for_side(bool switched);
    int32_t create_team_picture_file(bool asked);
    void read_rows_from_team(int32_t first, int32_t last);
    void show_picture(int32_t slot, const IMAGE* picture, int32_t width, int32_t height);
    void centre_picture(int32_t slot);
    bool preview_slot(bool search);
    bool uniform_slot(int32_t slot, uint8_t how, IMAGE* work);
    void prepare_preview_pictures_again();
    void fill_style_lists();
    void select_styles();
    int32_t open_picker(int32_t row);
    int32_t take_picked_colour();
    int32_t open_chooser(int32_t load_code);
    int32_t take_chosen_file();
    int32_t ask_regenerate(int32_t code);
    int32_t regenerate();
    int32_t switch_side();
    int32_t step_preview(bool zoom);
    int32_t show_debug_info();
    int32_t handle_picture_code(int32_t code);
    void show_box(const char* title, const char* text, int32_t ok_code);
    void not_available();
};

// The dialog open now (one at a time); cleared when it goes.
extern TEAM_COLOR_DIALOG* team_color_dialog;

// The opener of the top bar's and the menus' "Edit Colors & Uniforms":
// the team's dialog over the content area, confirmed by its own OK.
bool open_team_color_dialog(int32_t team_id);
void register_team_color_dialog();
