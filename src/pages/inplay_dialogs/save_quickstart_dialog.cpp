/*
 * Builds a popup form that takes a name and a description and turns the open game into a
 * quickstart package. The constructor sets the two starting texts and makes the buttons, then
 * setup() lays out the form grid and the description box. Widget events pass through the static
 * handle_callback() to handle(), which copies edited text into quickstart_name and
 * quickstart_description; save_package() reads those strings, not the widgets. A refused save
 * opens a message box whose buttons report to the same callback, while the form stays open with
 * its texts.
 */
#include "pages/inplay_dialogs/save_quickstart_dialog.h"

#include <algorithm>
#include <new>

#include "model/database/database.h"
#include "model/newgame/quick_start_package.h"
#include "platform/clamp16.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "platform/sys/input.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int32_t BASE_WIDTH = 600;
constexpr int32_t BASE_HEIGHT = 340;
constexpr int16_t FORM_TOP = 16;
constexpr int32_t FORM_ROWS = 4;
// The grid's own gaps around its rows.
constexpr int32_t FORM_ROW_SLACK = 8;
constexpr int32_t BUTTON_GAP = 8;
constexpr int32_t BUTTON_ROW_FROM_BOTTOM = 27;
// handle() takes a code in this range, both ends included, as a help topic. The Help button of the
// error box sends its topic as its code, so a topic given to show_error() must lie in here, as
// 20000025 and 30000073 do.
constexpr int32_t FIRST_HELP_TOPIC = 20000000;
constexpr int32_t LAST_HELP_TOPIC = 30000103;
constexpr int32_t HELP_PACKAGE_EXISTS = 20000025;
constexpr int32_t HELP_FOLDER_FAILED = 30000073;
constexpr const char* INITIAL_NAME = "My Quickstart";
constexpr const char* INITIAL_DESCRIPTION = "Enter a description here!";
constexpr int16_t FORM_WEIGHTS[] = {1, 1};
constexpr uint16_t DESCRIPTION_FLAGS = TEXT_BOX_MULTI_LINE | TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE | TEXT_BOX_MENU |
                                       TEXT_BOX_REPORT_CHANGES | TEXT_BOX_PLAIN;

// Sets the folder topic first, so only the two name results need to override it. A result without
// a case of its own gets the general text and that same topic.
const char* save_refusal(QUICK_START_RESULT result, int32_t* help_topic)
{
    *help_topic = HELP_FOLDER_FAILED;
    switch (result) {
    case QUICK_START_NAME_TAKEN: *help_topic = HELP_PACKAGE_EXISTS; return "This quickstart game already exists!";
    case QUICK_START_NAME_REFUSED:
        *help_topic = HELP_PACKAGE_EXISTS;
        return "Please enter a name of letters, digits and blanks that does not begin with a dot.";
    case QUICK_START_FOLDER_FAILED: return "Could not create league folder!";
    case QUICK_START_GAME_NOT_SAVED: return "The game could not be saved, so no quickstart game was made.";
    case QUICK_START_COPY_FAILED: return "Could not copy the game's files into the quickstart game!";
    case QUICK_START_DESCRIPTION_FAILED: return "Could not write the description of the quickstart game!";
    default: return "Could not save the quickstart game!";
    }
}

}  // namespace

SAVE_QUICKSTART_DIALOG::SAVE_QUICKSTART_DIALOG()
    : DIALOG_BASE("SAVE GAME AS A QUICKSTART GAME", dialog_size_for_font(BASE_WIDTH), dialog_size_for_font(BASE_HEIGHT))
{
    // The client area takes the dialog's size before the form is laid out.
    resize(dialog_size_for_font(BASE_WIDTH), dialog_size_for_font(BASE_HEIGHT), true);
    // Both texts must be in place before setup() runs, because it hands them to the edit and the
    // description box as their contents.
    quickstart_name.set(INITIAL_NAME);
    quickstart_description.set(INITIAL_DESCRIPTION);
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    // The buttons are placed from the right edge. In a room 600 wide, button_width is 599 / 4 =
    // 149, so Cancel starts at 450 and SAVE at 599 - 298 - 8 = 293. SAVE ends at 441, which leaves
    // 8 pixels free between them.
    const int32_t button_width = (room_width - 1) / 4;
    const int32_t top = room_height - BUTTON_ROW_FROM_BOTTOM;
    const int32_t bottom = top + std::max<int32_t>(gs_grid_row_height, 1) + 1;
    struct BUTTON_PLACE {
        const char* caption;
        int32_t code;
        int32_t left;
    } places[] = {
        {"SAVE", SAVE_QUICKSTART_CODE_SAVE, room_width - 1 - 2 * button_width - BUTTON_GAP},
        {"Cancel", SAVE_QUICKSTART_CODE_CANCEL, room_width - 1 - button_width},
    };
    for (const BUTTON_PLACE& place : places) {
        auto* button = new (std::nothrow)
            WM_BUTTON(skin_style(STYLE_DIALOG_BUTTON), clamp16(place.left), clamp16(top),
                      clamp16(place.left + button_width - 1), clamp16(bottom), place.caption, nullptr,
                      &handle_callback, this, place.code, WM_BUTTON_EVENT_CLICK);
        // A button that cannot be allocated is left out. save_button then stays null, which
        // handle() checks before using it.
        if (!button)
            continue;
        add_child(button, true);
        if (place.code == SAVE_QUICKSTART_CODE_SAVE)
            save_button = button;
    }
    if (!setup())
        error_msgbox("SAVE_QUICKSTART_DIALOG::SAVE_QUICKSTART_DIALOG - unable to setup");
}

SAVE_QUICKSTART_DIALOG::~SAVE_QUICKSTART_DIALOG() = default;

// Runs once from the constructor and again from monitor() when a rebuild is requested. The widgets
// are filled from the dialog's own strings, so text they have already reported survives a rebuild;
// the buttons are not touched. Without a grid it returns false, but a missing description box
// still counts as success.
bool SAVE_QUICKSTART_DIALOG::setup()
{
    track_dialog_usage(this, SAVE_QUICKSTART_DIALOG_ID);
    for (WM_SCREEN_OBJECT** old : {reinterpret_cast<WM_SCREEN_OBJECT**>(&form_grid),
                                   reinterpret_cast<WM_SCREEN_OBJECT**>(&description_box)}) {
        if (*old) {
            // The pointer is cleared straight after the removal, because the early return below
            // would otherwise leave it pointing at a widget that is no longer a child.
            remove_child(*old, true, true);
            *old = nullptr;
        }
    }
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    const int32_t row_height = std::max<int32_t>(gs_grid_row_height, 1);
    const int32_t form_bottom = FORM_TOP + std::max(room_height - 30, 5 * row_height) - 1;
    // Four rows of captions and the name; the description box lies below.
    const int32_t grid_bottom = FORM_TOP + FORM_ROWS * row_height + FORM_ROW_SLACK;
    auto* grid = new (std::nothrow)
        WM_GRID(0, FORM_TOP, clamp16(std::max(room_width - 3, 1)), clamp16(grid_bottom), clamp16(row_height), 2,
                FORM_WEIGHTS, skin_style(STYLE_GRID_BLANK), nullptr, nullptr, nullptr);
    if (!grid)
        return false;
    // The column count is switched as the rows are filled: one for the heading in row 0, two for
    // the caption and edit in row 1, one again for the caption in row 3.
    grid->set_columns(1, nullptr);
    grid->add_text_cell(0, 0, skin_style(STYLE_DIALOG_LABEL_LEFT_ALIGNED), "Enter Name for the Quickstart Game");
    grid->set_columns(2, FORM_WEIGHTS);
    grid->add_text_cell(0, 1, skin_style(STYLE_DIALOG_LABEL_LEFT_ALIGNED), "Enter Name");
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The edit is sized from its cell, so the two-column layout has to be set before the cell is
    // measured.
    grid->get_cell_rect(1, 1, &x1, &y1, &x2, &y2);
    auto* edit = new (std::nothrow)
        WM_TEXT_EDIT(skin_style(STYLE_DIALOG_TEXT_EDIT), 0, 0, clamp16(std::max(x2 - x1, 1)),
                     LONGEST_QUICK_START_PACKAGE_NAME, quickstart_name.c_str(), &handle_callback, this,
                     SAVE_QUICKSTART_CODE_NAME);
    if (edit) {
        edit->report_changes = 1;
        // The name becomes a folder: only the characters a file name takes.
        edit->character_filter = &is_file_name_char;
        // The grid owns the edit only once it has accepted it, so a refused one is deleted here.
        if (!grid->set_cell_object(1, 1, edit))
            delete edit;
    }
    grid->set_columns(1, nullptr);
    grid->add_text_cell(0, 3, skin_style(STYLE_DIALOG_LABEL_LEFT_ALIGNED), "Enter Game Description");
    form_grid = grid;
    add_child(grid, true);
    // The description fills the rest of the form above the buttons.
    const int32_t box_top = grid_bottom + 2;
    // The box ends at whichever limit comes first. With a room height of 340 and rows of 20, the
    // grid ends at 16 + 80 + 8 = 104, the box starts at 106 and ends at min(325, 307) = 307, 6
    // pixels above the buttons. In a very low room the call below still gives it one row.
    const int32_t box_bottom = std::min(form_bottom, room_height - BUTTON_ROW_FROM_BOTTOM - 6);
    auto* box = new (std::nothrow)
        TEXT_BOX_BASE(&wm_skin, 0, clamp16(box_top), clamp16(std::max(room_width - 3, 5)),
                      clamp16(std::max(box_bottom, box_top + row_height)), quickstart_description.c_str(),
                      LONGEST_QUICK_START_DESCRIPTION, nullptr, DESCRIPTION_FLAGS, "DIALOG_INPUT", &handle_callback,
                      this, SAVE_QUICKSTART_CODE_DESCRIPTION);
    if (box) {
        add_child(box, true);
        description_box = box;
    }
    return true;
}

void SAVE_QUICKSTART_DIALOG::show_error(const char* text, int32_t help_topic)
{
    auto* box = new (std::nothrow)
        MESSAGE_BOX(&wm_skin, "Error!", text, DIALOG_BUTTON_LAYOUT{"Help", 0, help_topic, DIALOG_BUTTON_HELP_KIND},
                    DIALOG_BUTTON_LAYOUT{"OK", 0, SAVE_QUICKSTART_CODE_BOX_OK, DIALOG_BUTTON_POSITIVE},
                    &handle_callback);
    if (!box)
        return;
    // The layouts above hold no dialog pointer, so it is set on each button here.
    // handle_callback() needs it to get from the message box back to this form.
    for (DIALOG_BUTTON_SLOT& each : box->buttons)
        if (each.button != nullptr)
            each.button->user_data = this;
    wm_add_popup(box, this, false);
    box->show(true);
}

// The pointer given to each widget as user data comes back as dialog, and the cast relies on it
// being a SAVE_QUICKSTART_DIALOG. A null sender or dialog is reported and answered with 0.
int32_t SAVE_QUICKSTART_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    if (sender == nullptr) {
        error_msgbox("SAVE_QUICKSTART_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (dialog == nullptr) {
        error_msgbox("SAVE_QUICKSTART_DIALOG::handle_callback - invalid dialog");
        return 0;
    }
    return static_cast<SAVE_QUICKSTART_DIALOG*>(dialog)->handle(code, sender);
}

int32_t SAVE_QUICKSTART_DIALOG::handle(int32_t code, WM_SCREEN_OBJECT* sender)
{
    if (code >= FIRST_HELP_TOPIC && code <= LAST_HELP_TOPIC) {
        app_open_help_for_current_screen(code);
        return 0;
    }
    switch (code) {
    case SAVE_QUICKSTART_CODE_NAME:
    case SAVE_QUICKSTART_CODE_DESCRIPTION:
        // The type of the sender, not the code, decides which string is updated: a text edit feeds
        // the name, a text box the description.
        if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(sender))
            quickstart_name.set(edit->get_text());
        else if (auto* box = dynamic_cast<TEXT_BOX_BASE*>(sender))
            quickstart_description.set(box->get_text());
        // SAVE is enabled only while both strings hold text. Clearing the name disables it, and
        // typing one letter enables it again if there is a description.
        if (save_button)
            save_button->set_enabled(!quickstart_name.is_empty() && !quickstart_description.is_empty());
        return 0;
    case SAVE_QUICKSTART_CODE_CANCEL:
    // Cancel comes from the form and this code from the error box, so confirming an error does not
    // cancel the form.
    case SAVE_QUICKSTART_CODE_BOX_OK:
        return WM_RESULT_REMOVE_POPUP;
    case SAVE_QUICKSTART_CODE_SAVE:
        return save_package();
    default:
        return 0;
    }
}

int32_t SAVE_QUICKSTART_DIALOG::save_package()
{
    // handle() disables SAVE when a text becomes empty, but this method is public and can be
    // called without the button, so it checks again.
    if (quickstart_name.is_empty() || quickstart_description.is_empty())
        return 0;
    open_progress_bar_dialog("Please wait", "Copying folders...", 0, false);
    const QUICK_START_RESULT saved =
        save_game_as_quick_start(current_database, quickstart_name.c_str(), quickstart_description.c_str());
    // Closed before the result is examined, so the progress dialog is gone on success and failure
    // alike and does not compete with the error box.
    close_progress_bar_dialog();
    if (saved == QUICK_START_DONE)
        return WM_RESULT_REMOVE_POPUP;
    int32_t help_topic = 0;
    // This call fills help_topic, so it must finish before show_error() is called. As nested
    // arguments, the topic could be read before it was set.
    const char* text = save_refusal(saved, &help_topic);
    show_error(text, help_topic);
    return 0;
}

int32_t SAVE_QUICKSTART_DIALOG::monitor()
{
    if (rebuild_requested) {
        // Cleared before setup(), so a rebuild that fails is not tried again on every pass. The
        // base monitor below then works with the new widgets.
        rebuild_requested = false;
        setup();
    }
    open_key_queue();
    if (last_key == VK_F1) {
        // Marks F1 as used, so the next pass does not open the help page again. Both ways out of
        // this method close the key queue opened above.
        last_key = -1;
        open_help_page(this, 1, SAVE_QUICKSTART_DIALOG_ID, nullptr);
        close_key_queue();
        return 0;
    }
    const int32_t result = DIALOG_BASE::monitor();
    close_key_queue();
    return result;
}

bool open_save_quickstart_dialog()
{
    const DATABASE* database = current_database;
    // save_package() passes current_database on unchecked, so the dialog is not opened unless a
    // database is there and open.
    if (!database || !database->is_open)
        return false;
    auto* dialog = new (std::nothrow) SAVE_QUICKSTART_DIALOG();
    if (!dialog)
        return false;
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    return true;
}
