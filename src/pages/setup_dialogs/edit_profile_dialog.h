#pragma once
// EDIT_PROFILE_DIALOG: edits an option profile (an OPTION_LIST kept as
// "<name>.cfg" in the league's settings folder): the switches of a database
// dump or of a report set, one check box each, "Activate all" and
// "Deactivate all", and for the SQL dumps the table name prefix. Nothing
// reaches the switches before the opener, hearing its Save code, calls
// save(); the opener closes the dialog on either of its codes.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/kelm_string.h"
#include "ui/framework/dialog_base.h"

class OPTION_LIST;
class OPTION_LIST_ITEM;
class WM_CHECK_BOX;
class WM_GRID;
class WM_TEXT_EDIT;
class HYPER_TEXT;

constexpr int32_t EDIT_PROFILE_DIALOG_ID = 1015;
constexpr int32_t EDIT_PROFILE_PREFIX_LENGTH = 20;

enum EDIT_PROFILE_KIND : int32_t {
    EDIT_PROFILE_DUMP_OPTIONS = 0,
    EDIT_PROFILE_REPORT_SWITCHES = 1,
};

// The dump formats; the report switches pass the last.
enum EDIT_PROFILE_FORMAT : int32_t {
    EDIT_PROFILE_FORMAT_ACCESS = 0,
    EDIT_PROFILE_FORMAT_MYSQL = 1,
    EDIT_PROFILE_FORMAT_CSV = 2,
    EDIT_PROFILE_FORMAT_OTHER = 3,
};

enum EDIT_PROFILE_CODE : int32_t {
    EDIT_PROFILE_CODE_DEACTIVATE_ALL = -1100,
    EDIT_PROFILE_CODE_ACTIVATE_ALL = -1101,
    // The codes the openers give the bottom buttons.
    EDIT_PROFILE_CODE_SAVE = -1102,
    EDIT_PROFILE_CODE_CANCEL = -1103,
    EDIT_PROFILE_CODE_PREFIX = -1104,
    EDIT_PROFILE_CODE_SWITCH = -1107,
};

class EDIT_PROFILE_DIALOG : public DIALOG_BASE {
public:
    // (600 + 40 f) wide for the font size modifier f and as high as the
    // screen less 20 pixels (at least 700), centred; "Save" and "Cancel"
    // carry the opener's user values and codes to its callback. Without a
    // name, or when the profile cannot be set up, it says so and stays empty.
    EDIT_PROFILE_DIALOG(const char* profile_name, WM_EVENT_CALLBACK opener_callback, int32_t kind,
                        int32_t save_user_data, int32_t save_code, int32_t cancel_user_data, int32_t cancel_code,
                        int32_t format);
    ~EDIT_PROFILE_DIALOG() override;

    int32_t monitor() override;
    // Loads the profile, declares the kind's switches on it and lays the
    // boxes out; false without an open game.
    bool setup();
    // The boxes' states into the switches, in box order (a switch turned on
    // turns its linked ones off), then the file; false when it could not be
    // written (the file then as it was), or, with a message, when the file
    // did not read (it is left alone).
    bool save();
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);

    std::vector<WM_CHECK_BOX*> boxes;        // in the grid
    std::vector<OPTION_LIST_ITEM*> switches; // of options, parallel to boxes
    WM_TEXT_EDIT* prefix_edit = nullptr;     // in side_grid, the SQL dumps only
    HYPER_TEXT* intro = nullptr;             // a child
    WM_GRID* switch_grid = nullptr;          // a child
    WM_GRID* side_grid = nullptr;            // a child
    KELM_STRING profile_name;                // without ".cfg"
    int32_t kind = EDIT_PROFILE_DUMP_OPTIONS;
    std::unique_ptr<OPTION_LIST> options;
    int32_t format = EDIT_PROFILE_FORMAT_OTHER;
    // The profile file exists but did not read: shown with the defaults,
    // never saved over.
    bool file_unreadable = false;

private:
    int32_t handle(WM_SCREEN_OBJECT* sender, int32_t code);
    void remove_layout();
    bool build_side_grid(int32_t room_height, int32_t row_height);
    bool build_switch_grid(int32_t left, int32_t room_width, int32_t room_height, int32_t row_height);
    void switch_checked(WM_CHECK_BOX* box);
    void check_all(bool checked);
};
