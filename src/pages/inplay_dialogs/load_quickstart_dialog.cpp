/*
 * Lets the player choose a quick-start package, name a game and start it, then hands over to the
 * game's own screens. Buttons, package rows and the name field report integer codes to one static
 * callback, which forwards them to the dialog passed along with the code. Choosing a row or
 * finishing the manager set-up only sets a flag, and monitor does the heavy work on a later pass.
 * Each rebuild goes through setup, which lays out the list first, because the list decides whether
 * the selected package is ready, and the form and the create button depend on that.
 */
#include "pages/inplay_dialogs/load_quickstart_dialog.h"

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/newgame/new_game.h"
#include "model/newgame/quick_start_package.h"
#include "model/world/world.h"
#include "platform/clamp16.h"
#include "platform/folder_tree.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "platform/sys/input.h"
#include "pages/inplay_dialogs/save_quickstart_dialog.h"
#include "pages/setup_dialogs/new_game_manager_set_up.h"
#include "pages/start/entry_page.h"
#include "ui/app/app_framework.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

// Set by the constructor and cleared by the destructor. While it is set,
// open_load_quickstart_dialog refuses to open a second dialog.
LOAD_QUICKSTART_DIALOG* open_load_quickstart_dialog_instance = nullptr;

namespace {

constexpr int32_t BASE_SIZE = 600;
constexpr int16_t LIST_TOP = 8;
// Codes from here to LAST_HELP_TOPIC, both ends included, are taken as help topics before any
// other meaning is tried, so every topic a message box uses must lie in this range.
constexpr int32_t FIRST_HELP_TOPIC = 20000000;
constexpr int32_t LAST_HELP_TOPIC = 30000103;
constexpr int32_t HELP_NAME_TAKEN = 20000020;
constexpr int32_t HELP_FOLDER_FAILED = 30000073;
constexpr int32_t USAGE_KIND_FEATURE = 3;
constexpr int32_t USAGE_QUICK_START = 10;
constexpr const char* DEFAULT_PACKAGE = "Majors.quick";
constexpr const char* NOT_READY_NOTE =
    "+++++ This quickstart game must be loaded from our server before you can use it. Please open the Add-Ons "
    "Central in the Game menu, locate the quickstart game in the files list, then download and install it. "
    "Unfortunately, you need to create or load another game to access the Add-Ons Central dialog. We will fix that "
    "in the next release. +++++";
// Two equal columns for the name row: caption on the left, text field on the right.
constexpr int16_t FORM_WEIGHTS[] = {1, 1};

// The description comes from a file: shown as it is written (never as
// the in-game text markup), scrolled when it is long, not editable.
constexpr uint16_t DESCRIPTION_FLAGS = TEXT_BOX_MULTI_LINE | TEXT_BOX_SELECTABLE | TEXT_BOX_PLAIN;

// Returns string literals, so the caller never frees the text. The topic is preset and only the
// folder failure replaces it, which means help_topic is filled for every result, including those
// that fall to the default text.
const char* creation_refusal(QUICK_START_RESULT result, int32_t* help_topic)
{
    *help_topic = HELP_NAME_TAKEN;
    switch (result) {
    case QUICK_START_NAME_TAKEN: return "This game name already exists!";
    case QUICK_START_NAME_REFUSED:
        return "Please enter a name of letters, digits and blanks that does not begin with a dot.";
    case QUICK_START_FOLDER_FAILED: *help_topic = HELP_FOLDER_FAILED; return "Could not create league folder!";
    case QUICK_START_UNPACK_FAILED: return "Could not unpack quick start game files from archive!";
    case QUICK_START_COPY_FAILED: return "Could not copy quick start game files!";
    case QUICK_START_NOT_A_PACKAGE: return "This quickstart game must be loaded from our server before you can use it.";
    default: return "Could not create the game!";
    }
}

int32_t shown_area()
{
    // From the start screen the dialog lies over it; in a game over the
    // content area.
    const bool start_shown = WM_AREA_START < wm_area_count && wm_areas[WM_AREA_START] &&
                             wm_areas[WM_AREA_START]->shown;
    return start_shown ? int32_t(WM_AREA_START) : int32_t(WM_AREA_CONTENT);
}

}  // namespace

LOAD_QUICKSTART_DIALOG::LOAD_QUICKSTART_DIALOG()
    : DIALOG_BASE("LOAD QUICKSTART GAME", dialog_size_for_font(BASE_SIZE), dialog_size_for_font(BASE_SIZE))
{
    // The steps here depend on each other: the folder is looked up before scan_entries reads it,
    // and the entries must be known before setup builds a row for each.
    new_game_name.set(first_free_new_game_name().c_str());
    folder_found = quick_start_games_folder(&quickstart_folder, false);
    add_button(nullptr, DIALOG_BUTTON_POSITIVE, "Create Game", 0, LOAD_QUICKSTART_CODE_CREATE, &handle_callback,
               nullptr);
    add_button(nullptr, DIALOG_BUTTON_NEGATIVE, "Cancel", 0, LOAD_QUICKSTART_CODE_CANCEL, &handle_callback, nullptr);
    // The buttons were added without user data. handle_callback needs the dialog there and rejects
    // a null one, so the pointer is filled in for the slots that hold a button.
    for (DIALOG_BUTTON_SLOT& each : buttons)
        if (each.button != nullptr)
            each.button->user_data = this;
    // Create starts disabled; the setup call below enables it again if the preselected package is
    // ready and a name is present.
    enable_buttons_by_code(false, LOAD_QUICKSTART_CODE_CREATE);
    open_load_quickstart_dialog_instance = this;
    scan_entries();
    if (!setup())
        error_msgbox("LOAD_QUICKSTART_DIALOG::LOAD_QUICKSTART_DIALOG - unable to setup");
}

LOAD_QUICKSTART_DIALOG::~LOAD_QUICKSTART_DIALOG()
{
    // Clears the pointer only if it still refers to this dialog, so destroying one object cannot
    // wipe the entry of another.
    if (open_load_quickstart_dialog_instance == this)
        open_load_quickstart_dialog_instance = nullptr;
}

void LOAD_QUICKSTART_DIALOG::scan_entries()
{
    // Without a folder the list is empty, which also keeps the create button disabled.
    entries = folder_found ? list_quick_start_packages(quickstart_folder) : std::vector<std::string>();
}

// Can be called repeatedly: it removes the old controls and builds new ones from new_game_name,
// selected_entry and description, which live in the dialog and so survive the rebuild. Returns
// false when either grid could not be allocated; a missing description box does not count as
// failure.
bool LOAD_QUICKSTART_DIALOG::setup()
{
    track_dialog_usage(this, LOAD_QUICKSTART_DIALOG_ID);
    // The three members have different pointer types, so they are visited through a common base
    // pointer type. Each is set to null after removal so that a failed allocation later leaves no
    // stale pointer.
    for (WM_SCREEN_OBJECT** old : {reinterpret_cast<WM_SCREEN_OBJECT**>(&list_grid),
                                    reinterpret_cast<WM_SCREEN_OBJECT**>(&form_grid),
                                    reinterpret_cast<WM_SCREEN_OBJECT**>(&description_view)}) {
        if (*old) {
            remove_child(*old, true, true);
            *old = nullptr;
        }
    }
    // The text field sat inside the form grid just removed, so its pointer must go too.
    name_edit = nullptr;
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    // With a client height of 600 this gives (600 - 5) / 3 = 198. The list then spans 8 to 205,
    // the form starts at 198 + 12 = 210 and is 600 - 30 - 210 = 360 high.
    const int32_t third = std::max((room_height - 5) / 3, 1);
    // monitor compares this with the current client height; if it were not recorded here, the
    // layout would be rebuilt on every pass.
    laid_out_height = room_height;
    // Reset first because build_list only assigns it when a valid entry is selected.
    ready = false;
    build_list(room_width, third);
    build_form(third + 12, room_width, room_height - 30 - (third + 12));
    update_create_button();
    return list_grid != nullptr && form_grid != nullptr;
}

// Besides filling the list, this sets ready for the selected package, which build_form and
// update_create_button read afterwards.
void LOAD_QUICKSTART_DIALOG::build_list(int32_t room_width, int32_t list_height)
{
    // At least 1, since the height is used as a divisor below.
    const int32_t row_height = std::max<int32_t>(gs_grid_row_height, 1);
    auto* grid = new (std::nothrow)
        WM_GRID(0, LIST_TOP, clamp16(std::max(room_width - 3, 1)), clamp16(LIST_TOP + list_height - 1),
                clamp16(row_height), 1, nullptr, skin_style(STYLE_DIALOG_LIST_GRID),
                skin_style(STYLE_DIALOG_LIST_SCROLLBAR), nullptr, nullptr);
    if (!grid)
        return;
    // A list height of 198 with rows of 20 gives 9 rows per page; a list lower than one row still
    // gets 1.
    grid->rows_per_page = clamp16(std::max(list_height / row_height, 1));
    grid->add_text_cell(0, 0, skin_style(STYLE_DIALOG_FORM_LABEL), "Select a Quickstart Game");
    for (size_t i = 0; i < entries.size(); ++i) {
        // The shipped league is offered first.
        if (selected_entry < 0 && entries[i] == DEFAULT_PACKAGE)
            select_entry(int32_t(i));
        const bool chosen = int32_t(i) == selected_entry;
        // Row 0 holds the caption, so entry 0 is placed in row 1, while the code it reports stays
        // the plain index 0.
        grid->add_button_cell(0, int32_t(i) + 1, quick_start_package_caption(entries[i]).c_str(),
                              skin_style(chosen ? STYLE_DIALOG_LIST_ITEM_HIGHLIGHTED : STYLE_DIALOG_LIST_ITEM),
                              &handle_callback, this, int32_t(i), WM_BUTTON_EVENT_CLICK);
    }
    if (selected_entry >= 0 && size_t(selected_entry) < entries.size())
        ready = quick_start_package_source(quickstart_folder, entries[size_t(selected_entry)].c_str()) !=
                QUICK_START_NOT_READY;
    list_grid = grid;
    add_child(grid, true);
}

void LOAD_QUICKSTART_DIALOG::build_form(int32_t top, int32_t room_width, int32_t form_height)
{
    const int32_t row_height = std::max<int32_t>(gs_grid_row_height, 1);
    auto* grid = new (std::nothrow)
        WM_GRID(0, clamp16(top), clamp16(std::max(room_width - 3, 1)), clamp16(top + std::max(form_height, row_height) - 1),
                clamp16(row_height), 2, FORM_WEIGHTS, skin_style(STYLE_GRID_BLANK), nullptr, nullptr, nullptr);
    if (!grid)
        return;
    grid->add_text_cell(0, 0, skin_style(STYLE_DIALOG_LABEL_LEFT_ALIGNED), "Enter Name for the Game:");
    // The field is made as wide as the second cell of the first row, and at least 1 wide if the
    // cell has no width.
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    grid->get_cell_rect(1, 0, &x1, &y1, &x2, &y2);
    auto* edit = new (std::nothrow)
        WM_TEXT_EDIT(skin_style(STYLE_DIALOG_TEXT_EDIT), 0, 0, clamp16(std::max(x2 - x1, 1)),
                     LONGEST_QUICK_START_GAME_NAME, new_game_name.c_str(), &handle_callback, this,
                     LOAD_QUICKSTART_CODE_NAME);
    if (edit) {
        // Each edit is reported with LOAD_QUICKSTART_CODE_NAME, which keeps new_game_name and the
        // create button in step with the typing.
        edit->report_changes = 1;
        // The name becomes a folder: only the characters a file name takes.
        edit->character_filter = &is_file_name_char;
        // Once the grid has accepted the field it is no longer deleted here; if the grid refuses
        // it, nothing else holds it and it must be freed.
        if (grid->set_cell_object(1, 0, edit))
            name_edit = edit;
        else
            delete edit;
    }
    // Switched to one column only after the name row is placed, so the description caption gets
    // the full width.
    grid->set_columns(1, nullptr);
    grid->add_text_cell(0, 2, skin_style(STYLE_DIALOG_LABEL_LEFT_ALIGNED), "Description of the selected Quickstart Game");
    form_grid = grid;
    add_child(grid, true);
    // The description fills what is left below the captions.
    const int32_t text_top = top + 3 * row_height + 4;
    // At least four rows are counted, so the box ends below its top edge even in a very low
    // window. With top 210, height 360 and rows of 20 it runs from 274 to 569.
    const int32_t text_bottom = top + std::max(form_height, 4 * row_height) - 1;
    std::string text = description;
    // The note is put before the description only in the displayed copy; the description member
    // stays as it was read.
    if (selected_entry >= 0 && !ready)
        text = std::string(NOT_READY_NOTE) + "\n\n" + text;
    auto* view = new (std::nothrow)
        TEXT_BOX_BASE(&wm_skin, 0, clamp16(text_top), clamp16(std::max(room_width - 3, 5)), clamp16(text_bottom),
                      text.c_str(), int32_t(text.size()) + 1, nullptr, DESCRIPTION_FLAGS, "DIALOG_INPUT", nullptr,
                      nullptr, 0);
    if (view) {
        add_child(view, true);
        description_view = view;
    }
}

// Only records the choice and reads its text; the highlight and ready change at the next setup. A
// negative index becomes a huge value in the size_t cast, fails the range test and gives an empty
// description.
void LOAD_QUICKSTART_DIALOG::select_entry(int32_t index)
{
    selected_entry = index;
    description = size_t(index) < entries.size()
                      ? read_quick_start_description(quickstart_folder, entries[size_t(index)].c_str())
                      : std::string();
}

void LOAD_QUICKSTART_DIALOG::update_create_button()
{
    const bool can_create = ready && selected_entry >= 0 && !entries.empty() && !new_game_name.is_empty();
    enable_buttons_by_code(can_create, LOAD_QUICKSTART_CODE_CREATE);
}

void LOAD_QUICKSTART_DIALOG::show_error(const char* text, int32_t help_topic)
{
    // The Help button's code is the topic itself, so handle recognises it by its range and opens
    // that page.
    auto* box = new (std::nothrow)
        MESSAGE_BOX(&wm_skin, "Error!", text, DIALOG_BUTTON_LAYOUT{"Help", 0, help_topic, DIALOG_BUTTON_HELP_KIND},
                    DIALOG_BUTTON_LAYOUT{"OK", 0, LOAD_QUICKSTART_CODE_BOX_OK, DIALOG_BUTTON_POSITIVE},
                    &handle_callback);
    if (!box)
        return;
    // As in the constructor, the box's buttons need this dialog as user data because they share
    // its callback.
    for (DIALOG_BUTTON_SLOT& each : box->buttons)
        if (each.button != nullptr)
            each.button->user_data = this;
    wm_add_popup(box, this, false);
    box->show(true);
}

int32_t LOAD_QUICKSTART_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    if (sender == nullptr) {
        error_msgbox("LOAD_QUICKSTART_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (dialog == nullptr) {
        error_msgbox("LOAD_QUICKSTART_DIALOG::handle_callback - invalid dialog");
        return 0;
    }
    return static_cast<LOAD_QUICKSTART_DIALOG*>(dialog)->handle(code, sender);
}

int32_t LOAD_QUICKSTART_DIALOG::handle(int32_t code, WM_SCREEN_OBJECT* sender)
{
    // Tested before the row indexes, since help topics are non-negative as well.
    if (code >= FIRST_HELP_TOPIC && code <= LAST_HELP_TOPIC) {
        app_open_help_for_current_screen(code);
        return 0;
    }
    switch (code) {
    // The error box shares this handler, so its OK gives the same removal result as the dialog's
    // Cancel.
    case LOAD_QUICKSTART_CODE_CANCEL:
    case LOAD_QUICKSTART_CODE_BOX_OK:
        return WM_RESULT_REMOVE_POPUP;
    case LOAD_QUICKSTART_CODE_NAME:
        // A sender that is not a text field leaves the stored name unchanged.
        if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(sender))
            new_game_name.set(edit->get_text());
        update_create_button();
        return 0;
    case LOAD_QUICKSTART_CODE_CREATE:
        return create_game();
    default:
        break;
    }
    // Any other non-negative code is a package index: with three entries, 0 to 2 select a row and
    // 3 is ignored.
    if (code >= 0 && size_t(code) < entries.size()) {
        select_entry(code);
        selection_changed = true;
        // The row that called lives in the grid: rebuilt next frame.
        rebuild_requested = true;
    }
    return 0;
}

// The new league folder is made before the open game is touched, so a refused name or a failed
// copy leaves the current game running. Every path returns 0, which keeps the dialog open until
// the manager set-up is finished.
int32_t LOAD_QUICKSTART_DIALOG::create_game()
{
    if (!ready || selected_entry < 0 || size_t(selected_entry) >= entries.size())
        return 0;
    const std::string entry = entries[size_t(selected_entry)];
    const std::string name = new_game_name.c_str();
    open_progress_bar_dialog("Please wait", "Copying quick start files...", 0, false);
    const QUICK_START_RESULT made = create_game_from_quick_start(quickstart_folder, entry.c_str(), name.c_str());
    close_progress_bar_dialog();
    if (made != QUICK_START_DONE) {
        int32_t help_topic = 0;
        const char* text = creation_refusal(made, &help_topic);
        show_error(text, help_topic);
        return 0;
    }
    // A game named "Test" has its league folder called "Test.lg".
    const std::string folder_name = name + ".lg";
    // The open game is kept before the new one takes its place; one that
    // cannot be written stays open, and the new league folder goes again.
    if (!save_and_close_loaded_game()) {
        FOLDER saves;
        if (saves.set_to_macro("$SAVEDGAMES", false, nullptr, true))
            delete_folder_tree(saves, true, folder_name.c_str());
        show_error("The open game could not be saved, so no new game was started.", HELP_NAME_TAKEN);
        return 0;
    }
    auto* created = new (std::nothrow) DATABASE(folder_name.c_str());
    current_database = created;
    if (!created || !load_database(created, true)) {
        // The load has said what went wrong.
        if (created)
            created->forget_without_saving();
        delete created;
        current_database = nullptr;
        mark_all_pages_for_update();
        return 0;
    }
    app_track_usage(USAGE_KIND_FEATURE, USAGE_QUICK_START);
    // The package's report pages were styled for whoever made it.
    ready_quick_start_game(created);
    if (!open_manager_dialog())
        fatal_error_exit("LOAD_QUICKSTART_DIALOG::handle_callback - unable to create the managers dialog");
    return 0;
}

bool LOAD_QUICKSTART_DIALOG::open_manager_dialog()
{
    const ADD_MANAGER_DIALOG_REQUEST request =
        new_game_manager_request(current_database, LOAD_QUICKSTART_CODE_MANAGER_OK, LOAD_QUICKSTART_CODE_MANAGER_CANCEL,
                                 &manager_dialog_callback, shown_area());
    return open_registered_screen(ADD_MANAGER_DIALOG_CLASS, request);
}

// The user data carries a code here instead of a dialog pointer, so the dialog is found through
// the global instance.
int32_t LOAD_QUICKSTART_DIALOG::manager_dialog_callback(WM_SCREEN_OBJECT* sender, void* user_data, int32_t)
{
    LOAD_QUICKSTART_DIALOG* dialog = open_load_quickstart_dialog_instance;
    if (sender == nullptr || dialog == nullptr) {
        error_msgbox("LOAD_QUICKSTART_DIALOG::handle_callback - invalid object");
        return 0;
    }
    // Set-up mode has no Cancel: only OK reaches here.
    if (int32_t(reinterpret_cast<intptr_t>(user_data)) != LOAD_QUICKSTART_CODE_MANAGER_OK)
        return 0;
    return dialog->set_up_manager();
}

int32_t LOAD_QUICKSTART_DIALOG::set_up_manager()
{
    finish_new_game_manager_set_up(current_database);
    // The switch is left to monitor because this runs inside the managers dialog's own callback.
    go_to_game = true;
    return WM_RESULT_REMOVE_POPUP;
}

void LOAD_QUICKSTART_DIALOG::open_game_screens()
{
    // This dialog goes at once: the start screen is hidden with every popup
    // over it, and a dialog hidden while it fades out never finishes its
    // close, so it would stay open unseen and no other quick start could
    // be opened. Its deletion waits for the end of this frame's step.
    wm_remove_popup(nullptr, this, true);
    show_game_areas();
    APP_FRAMEWORK::global_handle_callback(nullptr, LINK_MANAGER_HOME, 0);
    wm_close_dialogs();
    mark_all_pages_for_update();
}

int32_t LOAD_QUICKSTART_DIALOG::monitor()
{
    // The bottom buttons take their row only after the dialog is shown: the
    // grids are laid out again in the room that is left.
    if (rebuild_requested || (client && client->height != laid_out_height)) {
        rebuild_requested = false;
        setup();
    }
    if (go_to_game) {
        // Cleared before the switch so that it happens once. The return skips the base monitor, as
        // the dialog has just been removed from the popups.
        go_to_game = false;
        open_game_screens();
        return LOAD_QUICKSTART_GAME_OPENED;
    }
    open_key_queue();
    // The key is consumed here so the base class does not see it, and the queue is closed on this
    // path too, to match the open above.
    if (last_key == VK_F1) {
        last_key = -1;
        open_help_page(this, 1, LOAD_QUICKSTART_DIALOG_ID, nullptr);
        close_key_queue();
        return 0;
    }
    const int32_t result = DIALOG_BASE::monitor();
    close_key_queue();
    return result;
}

bool open_load_quickstart_dialog()
{
    if (open_load_quickstart_dialog_instance)
        return false;
    auto* dialog = new (std::nothrow) LOAD_QUICKSTART_DIALOG();
    if (!dialog)
        return false;
    // The area is chosen at the moment of opening, so the dialog belongs to whichever screen is
    // showing then.
    wm_add_popup(dialog, wm_areas[shown_area()], false);
    dialog->show(true);
    return true;
}

void register_quickstart_dialogs()
{
    // The openers ignore both arguments, so any values passed with the screen name have no effect.
    register_screen_opener("LOAD_QUICKSTART_DIALOG", [](int32_t, const char*) { return open_load_quickstart_dialog(); });
    register_screen_opener("SAVE_QUICKSTART_DIALOG", [](int32_t, const char*) { return open_save_quickstart_dialog(); });
}
