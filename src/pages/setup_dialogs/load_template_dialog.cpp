/*
 * Shows the world template files of one folder as a list of buttons and imports the chosen one
 * into a game database. The constructor reads the folder once, and setup() turns the names found
 * into grid rows. A click on a row comes through handle_callback to handle(), which stores the
 * index and asks for a rebuild that monitor() carries out on its next run. The Load, Cancel and
 * error box buttons take the same way in, so one code space serves them all: indexes from 0 up,
 * the dialog's own codes below 0, help topics far above.
 */
#include "pages/setup_dialogs/load_template_dialog.h"

#include <algorithm>
#include <filesystem>
#include <new>
#include <strings.h>
#include <system_error>

#include "model/database/database.h"
#include "model/newgame/world_template.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/app/app_settings.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/message_box.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/rect.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

bool template_added_flag = false;

namespace {

constexpr int32_t BASE_WIDTH = 500;
constexpr int32_t BASE_HEIGHT = 340;
constexpr int32_t GRID_TOP = 8;
// Must stay between the two help bounds below: the error box's Help button sends it as its code,
// and handle() knows a help request only by that range.
constexpr int32_t HELP_TEMPLATE_FAILED = 20000021;
constexpr int32_t FIRST_HELP_TOPIC = 20000000;
constexpr int32_t LAST_HELP_TOPIC = 30000103;

// The strict size test turns away a name that is nothing but the extension and keeps the pointer
// inside the string. With the extension ".wtp", "autumn.WTP" has 10 characters, so the comparison
// starts at index 6 and ignores case.
bool has_template_extension(const std::string& name)
{
    const size_t length = std::char_traits<char>::length(WORLD_TEMPLATE_EXTENSION);
    return name.size() > length && strcasecmp(name.c_str() + name.size() - length, WORLD_TEMPLATE_EXTENSION) == 0;
}

}  // namespace

LOAD_TEMPLATE_DIALOG::LOAD_TEMPLATE_DIALOG(bool into_current)
    : DIALOG_BASE("LOAD A WORLD TEMPLATE", dialog_size_for_font(BASE_WIDTH), dialog_size_for_font(BASE_HEIGHT)),
      into_current_game(into_current ? 1 : 0)
{
    add_button(nullptr, DIALOG_BUTTON_POSITIVE, "Load Template", 0, LOAD_TEMPLATE_CODE_LOAD, &handle_callback, nullptr);
    add_button(nullptr, DIALOG_BUTTON_NEGATIVE, "Cancel", 0, LOAD_TEMPLATE_CODE_CANCEL, &handle_callback, nullptr);
    // handle_callback refuses a null dialog, and the buttons were added without one, so they get
    // it here.
    for (DIALOG_BUTTON_SLOT& each : buttons)
        if (each.button != nullptr)
            each.button->user_data = this;
    // Scanned before setup(), which makes one row for each name in the list.
    scan_templates();
    if (!setup())
        error_msgbox("LOAD_TEMPLATE_DIALOG::LOAD_TEMPLATE_DIALOG - unable to setup");
}

LOAD_TEMPLATE_DIALOG::~LOAD_TEMPLATE_DIALOG() = default;

int32_t LOAD_TEMPLATE_DIALOG::scan_templates()
{
    templates.clear();
    FOLDER custom;
    // A missing folder is an empty list; it is not made here.
    if (!custom.set_path("$MYCUSTDATA", false))
        return 0;
    const std::filesystem::path folder = std::filesystem::path(custom.path) / WORLD_TEMPLATE_FOLDER;
    std::error_code error;
    // The error_code forms do not throw: a folder that cannot be opened gives no entries, and a
    // failure midway ends the list with the names found so far. increment() sets the error anew,
    // so one entry that cannot be examined is only skipped.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // A link is not followed: only a file that lies in the folder.
        if (name.empty() || name[0] == '.' || !it->is_regular_file(error) || it->is_symlink(error))
            continue;
        if (has_template_extension(name) && is_world_template_name(name.c_str()))
            templates.push_back(name);
    }
    // Directory order is unspecified, and a template's position here becomes its button code and
    // the stored choice. The order is by bytes, so capitals come before small letters.
    std::sort(templates.begin(), templates.end());
    return int32_t(templates.size());
}

// Also serves as the refresh after a click: it reuses the names already read, so selected_template
// still points at the same file. After a false return there is no list, as the old one is taken
// out first.
bool LOAD_TEMPLATE_DIALOG::setup()
{
    track_dialog_usage(this, LOAD_TEMPLATE_DIALOG_ID);
    if (list_grid != nullptr) {
        remove_child(list_grid, true, true);
        list_grid = nullptr;
    }
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    // At least 1, because the page size below is divided by it.
    const int32_t row_height = std::max<int32_t>(gs_grid_row_height, 1);
    // The grid's corners: W - 2 wide, reaching down to H - 45.
    const int32_t bottom = std::max(room_height - 45, GRID_TOP + row_height);
    auto* grid = new (std::nothrow)
        WM_GRID(0, GRID_TOP, clamp16(std::max(room_width - 3, 1)), clamp16(bottom), clamp16(row_height), 1,
                nullptr, skin_style(STYLE_DIALOG_LIST_GRID), skin_style(STYLE_DIALOG_LIST_SCROLLBAR), nullptr,
                nullptr);
    if (grid == nullptr)
        return false;
    // The 53 is GRID_TOP plus the 45 left free at the bottom. A room height of 340 with rows of 20
    // gives 287 / 20, so 14 full rows.
    grid->rows_per_page = clamp16(std::max<int32_t>((room_height - 53) / row_height, 1));
    if (!grid->add_text_cell(0, 0, skin_style(STYLE_DIALOG_FORM_LABEL), "Select a World Template")) {
        // Not yet a child of the dialog, so nothing else would free it.
        delete grid;
        return false;
    }
    // The heading holds row 0, so template i sits in row i + 1 but carries code i: the third name
    // is in row 3 and sends 2.
    for (size_t i = 0; i < templates.size(); ++i) {
        const bool chosen = int32_t(i) == selected_template;
        grid->add_button_cell(0, int32_t(i) + 1, templates[i].c_str(),
                              skin_style(chosen ? STYLE_DIALOG_LIST_ITEM_HIGHLIGHTED : STYLE_DIALOG_LIST_ITEM),
                              &handle_callback, this, int32_t(i), WM_BUTTON_EVENT_CLICK);
    }
    list_grid = grid;
    add_child(grid, true);
    enable_buttons_by_code(selected_template >= 0, LOAD_TEMPLATE_CODE_LOAD);
    return true;
}

// The cast is unchecked: the user data of a button using this callback must be a
// LOAD_TEMPLATE_DIALOG.
int32_t LOAD_TEMPLATE_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    if (sender == nullptr || dialog == nullptr) {
        error_msgbox("LOAD_TEMPLATE_DIALOG::handle_callback - invalid object");
        return 0;
    }
    return static_cast<LOAD_TEMPLATE_DIALOG*>(dialog)->handle(code);
}

// The result decides the sender's popup: WM_RESULT_REMOVE_POPUP closes it, 0 leaves it open.
int32_t LOAD_TEMPLATE_DIALOG::handle(int32_t code)
{
    if (code >= FIRST_HELP_TOPIC && code <= LAST_HELP_TOPIC) {
        app_open_help_for_current_screen(code);
        return 0;
    }
    switch (code) {
    // Sent by the error box, so it is the box that closes while this dialog stays.
    case LOAD_TEMPLATE_CODE_ERROR_OK:
        return WM_RESULT_REMOVE_POPUP;
    case LOAD_TEMPLATE_CODE_CANCEL:
        templates.clear();
        return WM_RESULT_REMOVE_POPUP;
    case LOAD_TEMPLATE_CODE_LOAD:
        return load_selected_template();
    default:
        break;
    }
    if (code >= 0 && code < int32_t(templates.size())) {
        selected_template = code;
        enable_buttons_by_code(true, LOAD_TEMPLATE_CODE_LOAD);
        // The button that called lives in the grid: rebuilt next frame.
        rebuild_requested = 1;
    }
    return 0;
}

int32_t LOAD_TEMPLATE_DIALOG::load_selected_template()
{
    // Covers both no choice (-1) and a list already emptied by Cancel or by a finished load.
    if (selected_template < 0 || selected_template >= int32_t(templates.size()))
        return 0;
    DATABASE* target = into_current_game ? current_database : creation_database;
    // A missing target counts as a failed load; the test comes first so that the import is not
    // called with null.
    if (!target || DATABASE::import_world_template(target, templates[size_t(selected_template)].c_str()) == 0) {
        auto* box = new (std::nothrow)
            MESSAGE_BOX(&wm_skin, "Error!", "Loading of the template failed!",
                        DIALOG_BUTTON_LAYOUT{"Help", 0, HELP_TEMPLATE_FAILED, DIALOG_BUTTON_HELP_KIND},
                        DIALOG_BUTTON_LAYOUT{"OK", 0, LOAD_TEMPLATE_CODE_ERROR_OK, DIALOG_BUTTON_POSITIVE},
                        &handle_callback);
        if (box != nullptr) {
            // The box uses this dialog's callback, so its Help and OK codes arrive in handle()
            // here.
            for (DIALOG_BUTTON_SLOT& each : box->buttons)
                if (each.button != nullptr)
                    each.button->user_data = this;
            wm_add_popup(box, this, false);
            box->show(true);
        }
        return 0;
    }
    template_added_flag = true;
    mark_all_pages_for_update();
    templates.clear();
    return WM_RESULT_REMOVE_POPUP;
}

int32_t LOAD_TEMPLATE_DIALOG::monitor()
{
    if (rebuild_requested != 0) {
        // Lowered before the attempt, so a failing setup() reports once and not on each frame.
        rebuild_requested = 0;
        if (!setup())
            error_msgbox("LOAD_TEMPLATE_DIALOG::monitor - unable to refresh");
    }
    open_key_queue();
    if (last_key == VK_F1) {
        // The key is used up here. This path skips the base monitor for the frame and must close
        // the key queue itself, as the normal path does below.
        last_key = -1;
        open_help_page(this, 1, LOAD_TEMPLATE_DIALOG_ID, nullptr);
        close_key_queue();
        return 0;
    }
    const int32_t result = DIALOG_BASE::monitor();
    close_key_queue();
    return result;
}
