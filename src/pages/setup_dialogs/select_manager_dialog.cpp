/*
 * Lets the user choose the human manager he plays as, asks for that manager's password when one is
 * in use, and makes him the active one. Clicks, keys and a quick start leave flags and an index
 * behind, and monitor() works them off in a fixed order: click time, rebuild of the rows,
 * confirmation, then keys. refresh() derives pending from the selected index, and select_pending()
 * and check_entered_password() act on pending alone, so a rebuild has to come between a new
 * selection and its confirmation. Both end in make_current(), which switches the database to the
 * manager and stores his id.
 */
#include "pages/setup_dialogs/select_manager_dialog.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "model/database/accounts_data.h"
#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/world/world.h"
#include "online/ftp_info_options.h"
#include "online/online_league_interface.h"
#include "platform/clamp16.h"
#include "platform/config_file.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/message_box.h"
#include "ui/framework/online_league_update.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/upper_area_page.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

QUICK_START_MANAGER_CHOICE quick_start_manager_choice;

namespace {

constexpr int32_t BASE_WIDTH = 440;
constexpr int32_t BASE_HEIGHT = 600;
constexpr int16_t LABEL_TOP = 4;
constexpr int16_t GRID_TOP = 26;
constexpr int32_t GRID_ROOM_BELOW = 35;
// Commissioner mark, name and team, in the order in which refresh() fills its three texts.
constexpr int16_t COLUMN_WEIGHTS[] = {1, 8, 8};
constexpr int32_t PASSWORD_LENGTH = 32;
constexpr int32_t HELP_WRONG_PASSWORD = 20000009;
// handle() takes a code in this range as a help topic. HELP_WRONG_PASSWORD lies inside it, so the
// Help button of the wrong password box needs no case of its own.
constexpr int32_t FIRST_HELP_TOPIC = 20000000;
constexpr int32_t LAST_HELP_TOPIC = 30000103;
// Read by the constructor and written by make_current(); the two must use the same key or the
// choice is not found again.
constexpr const char* CURRENT_MANAGER_KEY = "current_manager";

// Tested when the list is built and again at each refresh(), because the flags of a manager may
// change while the dialog holds a pointer to him.
bool listed(const HUMAN_MANAGER* manager)
{
    return manager && !manager->deleted && !manager->retired;
}

// db.cfg of the game, opened once and kept with it; null (after the box)
// when it cannot be.
CONFIG_FILE* game_settings(DATABASE* database)
{
    return game_settings_file(database);
}

}  // namespace

SELECT_MANAGER_DIALOG::SELECT_MANAGER_DIALOG(bool required_mode)
    : DIALOG_BASE("SELECT MANAGER", dialog_size_for_font(BASE_WIDTH), dialog_size_for_font(BASE_HEIGHT)),
      required(required_mode)
{
    DATABASE* database = current_database;
    int32_t stored = -1;
    if (CONFIG_FILE* settings = game_settings(database); settings && settings->get_int(CURRENT_MANAGER_KEY, &stored))
        current_manager_id = stored;
    // Comes after db.cfg has been read, so a quick start with both an id and a password wins over
    // the stored manager. The confirmation is only requested here; monitor() presses the button
    // after the first refresh() has set pending. If the id belongs to nobody in the list, pending
    // stays null and select_pending() does nothing.
    if (quick_start_manager_choice.manager_id > 0 && !quick_start_manager_choice.password.empty()) {
        current_manager_id = preselected_id = quick_start_manager_choice.manager_id;
        quick_password.set(quick_start_manager_choice.password.c_str());
        confirm_requested = true;
    }
    // The choice is this dialog's once, with a password or without one (a
    // mail may leave it out): no later dialog of another game takes it.
    quick_start_manager_choice = QUICK_START_MANAGER_CHOICE();
    add_button(nullptr, DIALOG_BUTTON_POSITIVE, "Select Manager", 0, SELECT_MANAGER_CODE_SELECT, &handle_callback,
               nullptr);
    add_button(nullptr, DIALOG_BUTTON_NEGATIVE, "Cancel", 0,
               required ? SELECT_MANAGER_CODE_REQUIRED_CANCEL : SELECT_MANAGER_CODE_CANCEL, &handle_callback, nullptr);
    // handle_callback() is static and knows the dialog only by the user data of the button, which
    // was null when the buttons were added.
    for (DIALOG_BUTTON_SLOT& each : buttons)
        if (each.button != nullptr)
            each.button->user_data = this;
    // Without a database the list stays empty. The pointers belong to the database, so the dialog
    // must not outlive it.
    for (int32_t i = 0; database && i < database->human_managers.count; ++i)
        if (auto* manager = static_cast<HUMAN_MANAGER*>(database->human_managers.get(i)); listed(manager))
            managers.push_back(manager);
    // Last names compare byte by byte, and equal names fall back to the lower id, which gives two
    // Abbots a fixed order. The order must not change afterwards: selected_index and the click
    // codes of the rows are positions in this vector.
    std::stable_sort(managers.begin(), managers.end(), [](const HUMAN_MANAGER* a, const HUMAN_MANAGER* b) {
        const int order = std::strcmp(a->get_last_name().c_str(), b->get_last_name().c_str());
        return order != 0 ? order < 0 : a->id < b->id;
    });
    if (!setup())
        error_msgbox("SELECT_MANAGER_DIALOG::SELECT_MANAGER_DIALOG - unable to setup");
}

SELECT_MANAGER_DIALOG::~SELECT_MANAGER_DIALOG()
{
    // The password that came with a quick start goes with the dialog.
    quick_password.set("");
}

// Called once by the constructor, after the quick start and the list are settled. It leaves
// current_manager_id and confirm_requested alone, since resetting them would lose what the
// constructor has just put there.
bool SELECT_MANAGER_DIALOG::setup()
{
    track_dialog_usage(this, SELECT_MANAGER_DIALOG_ID);
    selected_index = -1;
    refresh_requested = false;
    store_click_time = false;
    last_click_time = 0;
    last_clicked_index = -1;
    // Without a client area the size of the whole dialog is used.
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    auto* label = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_DIALOG_LABEL_LEFT_ALIGNED), 0, LABEL_TOP,
                                               clamp16(room_width - 2), clamp16(GRID_TOP - 2), "Active Managers");
    if (!label)
        fatal_error_exit("SELECT_MANAGER_DIALOG::setup - unable to create bookmarks script");
    add_child(label, true);
    // At least 1, because the height of a row is a divisor further down.
    const int32_t row_height = std::max<int32_t>(gs_grid_row_height, 1);
    // Keeps room for one row even in a very low dialog. A room of 600 gives a bottom of 565; a
    // room of 50 with rows of 20 would give 15, above the grid's top, so 26 + 20 = 46 is taken.
    const int32_t grid_bottom = std::max(room_height - GRID_ROOM_BELOW, GRID_TOP + row_height);
    grid = new (std::nothrow)
        WM_GRID(0, GRID_TOP, clamp16(std::max(room_width - 3, 1)), clamp16(grid_bottom), clamp16(row_height), 3,
                COLUMN_WEIGHTS, skin_style(STYLE_DIALOG_LIST_GRID), skin_style(STYLE_DIALOG_LIST_SCROLLBAR), nullptr,
                nullptr);
    if (!grid)
        fatal_error_exit("SELECT_MANAGER_DIALOG::setup - unable to create grid");
    add_child(grid, true);
    rows_per_page = std::max((room_height - GRID_ROOM_BELOW) / row_height, 1);
    // No row is added here; the first monitor() sees this flag and calls refresh().
    refresh_requested = true;
    return true;
}

// Builds all rows anew from managers and finds pending again on the way. It may be called at any
// time after setup(), and is called directly by move_selection().
bool SELECT_MANAGER_DIALOG::refresh()
{
    if (!grid) {
        error_msgbox("SELECT_MANAGER_DIALOG::refresh - invalid grid");
        return false;
    }
    // Clearing the grid removes its rows, so the position is noted first and put back once they
    // stand again.
    const int32_t scrolled = grid->scroll_position();
    grid->clear(true);
    // Stays null when the selected manager is no longer listed, which also disables the Select
    // button below.
    pending = nullptr;
    DATABASE* database = current_database;
    int32_t highlighted_row = -1;
    for (size_t i = 0; i < managers.size(); ++i) {
        HUMAN_MANAGER* manager = managers[i];
        if (!listed(manager))
            continue;
        // The position in managers, not the row in the grid. If managers[0] has retired since the
        // dialog opened, managers[1] stands in row 0 but still sends code 1 when clicked.
        const int32_t index = int32_t(i);
        bool highlighted = index == selected_index;
        // db.cfg's manager (or the quick start's) is preselected once.
        if (selected_index < 0 && manager->id == current_manager_id) {
            current_manager_id = -1;
            selected_index = index;
            highlighted = true;
        }
        if (highlighted)
            pending = manager;
        const WM_STYLE_SET* style =
            skin_style(highlighted ? STYLE_DIALOG_LIST_ITEM_HIGHLIGHTED : STYLE_DIALOG_LIST_ITEM);
        // No team, no database or an id the database does not know all show as dashes.
        const std::string team = manager->team_id > 0 && database && database->get_team(manager->team_id)
                                     ? DATABASE::get_team_name(manager->team_id, database, true)
                                     : "---";
        const std::string texts[3] = {manager->has_commissioner_rights() ? "*" : " ",
                                      manager->get_full_name(false).c_str(), team};
        // Read once before the cells are added, so that all three go into the same new row.
        const int32_t row = grid->row_count;
        for (int32_t column = 0; column < 3; ++column)
            if (!grid->add_button_cell(column, row, texts[column].c_str(), style, &handle_callback, this, index,
                                       WM_BUTTON_EVENT_CLICK))
                fatal_error_exit("SELECT_MANAGER_DIALOG::setup - unable to create button");
        if (highlighted)
            highlighted_row = row;
    }
    // The old position first, the highlighted row second: the other way round the old position
    // could move the highlighted row out of view again.
    grid->set_scroll_position(scrolled);
    if (highlighted_row >= 0)
        grid->scroll_to_row(highlighted_row);
    enable_buttons_by_code(pending != nullptr, SELECT_MANAGER_CODE_SELECT);
    return true;
}

// Does nothing more when set_active_manager() refuses. The steps after it rely on the manager
// already being the active one. No password is checked here; callers do that first.
void SELECT_MANAGER_DIALOG::make_current(HUMAN_MANAGER* manager)
{
    DATABASE* database = current_database;
    if (!database || !manager || !set_active_manager(*database, manager))
        return;
    // The choice is used up; another press of Select finds no manager until a refresh() sets one.
    pending = nullptr;
    database->init_current_league_and_team();
    load_accounts_data();
    // This is the file the constructor opened through game_settings(). If that failed, the id is
    // simply not stored and no second box appears.
    if (CONFIG_FILE* settings = database->settings_file)
        settings->set_value(CURRENT_MANAGER_KEY, std::to_string(manager->id).c_str());
    if (!manager->has_commissioner_rights())
        return;
    // Only a flag is set; the top bar picks it up and clears it in its own frame.
    if (upper_area_page)
        upper_area_page->commissioner_chosen = true;
    take_service_account(database, manager);
}

// A commissioner of an official online league who has no service account
// yet takes the one the user is logged in with; the service's own user
// data say which. Without a session the request fails and nothing changes.
void SELECT_MANAGER_DIALOG::take_service_account(DATABASE* database, HUMAN_MANAGER* manager)
{
    // The online interface, not the client area of the dialog that setup() measures.
    ONLINE_LEAGUE_INTERFACE* client = online_league_interface;
    if (!client || manager->online_user_id > 0 || !is_official_online_league(database->world))
        return;
    // The request has to succeed before the id and name are read, since it is what fills them in;
    // the order of the two conditions sees to that. The id is the one in the user data, so an
    // answer with user 31 gives the manager account 31.
    if (!client->get_user_data() ||
        !set_manager_online_account(*manager, client->user_data_user_id, client->user_name.c_str()))
        add_to_log_file("SELECT_MANAGER_DIALOG", "the service gave no account for the commissioner");
}

// The one entry point for the rows, the dialog's buttons, the password entry and the error box:
// all of them carry this dialog as user data. The result goes back to the window manager, where 0
// leaves the popups as they are.
int32_t SELECT_MANAGER_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    if (sender == nullptr) {
        error_msgbox("SELECT_MANAGER_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (dialog == nullptr) {
        error_msgbox("SELECT_MANAGER_DIALOG::handle_callback - invalid dialog");
        return 0;
    }
    return static_cast<SELECT_MANAGER_DIALOG*>(dialog)->handle(code);
}

// The first click on a row only selects it and asks monitor() to note the time. With that time at
// 10000, a second click on the same row at 10500 is below 10600 and confirms, while one at 10700
// counts as a new first click. A click on a different row is always a first click.
void SELECT_MANAGER_DIALOG::click_row(int32_t index)
{
    selected_index = index;
    refresh_requested = true;
    if (index == last_clicked_index && get_tick_count() < last_click_time + SELECT_MANAGER_DOUBLE_CLICK_MS) {
        confirm_requested = true;
        return;
    }
    last_clicked_index = index;
    store_click_time = true;
}

int32_t SELECT_MANAGER_DIALOG::handle(int32_t code)
{
    if (code >= FIRST_HELP_TOPIC && code <= LAST_HELP_TOPIC) {
        app_open_help_for_current_screen(code);
        return 0;
    }
    // Rows send their position in managers as the code, which is why the button codes start above
    // 999 and the code of the error box is negative. A position past the end is ignored.
    if (code >= 0 && code <= SELECT_MANAGER_CODE_LAST_ROW) {
        if (size_t(code) < managers.size())
            click_row(code);
        return 0;
    }
    switch (code) {
    case SELECT_MANAGER_CODE_SELECT:
        return select_pending();
    case SELECT_MANAGER_CODE_PASSWORD_OK:
        return check_entered_password();
    case SELECT_MANAGER_CODE_PASSWORD_CANCEL:
        // The result closes the entry, so the pointer must go too: while it is set,
        // select_pending() opens no new entry and monitor() handles no keys.
        password_entry = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case SELECT_MANAGER_CODE_ERROR_OK:
        return WM_RESULT_REMOVE_POPUP;
    case SELECT_MANAGER_CODE_CANCEL:
        return WM_RESULT_REMOVE_POPUP;
    case SELECT_MANAGER_CODE_REQUIRED_CANCEL:
        // An online league is not played without a manager chosen.
        if (current_database)
            current_database->close_database();
        mark_all_pages_for_update();
        return WM_RESULT_REMOVE_POPUP;
    case SELECT_MANAGER_CODE_HELP:
        open_help_page(this, 1, SELECT_MANAGER_DIALOG_ID, nullptr);
        return 0;
    default:
        return 0;
    }
}

int32_t SELECT_MANAGER_DIALOG::select_pending()
{
    HUMAN_MANAGER* manager = pending;
    // An entry that is already open blocks a second one.
    if (!manager || password_entry)
        return 0;
    if (!manager->use_password) {
        remember_selected_manager(manager);
        make_current(manager);
        mark_all_pages_for_update();
        return WM_RESULT_REBUILD_PAGES_DROP_POPUPS;
    }
    const std::string title = std::string("Enter Password of ") + manager->get_full_name(false).c_str();
    // The quick start's password is filled in only for the manager it came with; for another row
    // the field starts empty.
    const char* initial = manager->id == preselected_id && !quick_password.is_empty() ? quick_password.c_str() : "";
    auto* entry = new (std::nothrow) ENTER_TEXT_DIALOG(
        &wm_skin, title.c_str(), nullptr, "Enter Password", initial, PASSWORD_LENGTH, ENTER_TEXT_EMPTY_OK,
        DIALOG_BUTTON_LAYOUT{"OK", 0, SELECT_MANAGER_CODE_PASSWORD_OK, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", 0, SELECT_MANAGER_CODE_PASSWORD_CANCEL, DIALOG_BUTTON_NEGATIVE},
        &handle_callback, 0);
    if (!entry)
        return 0;
    // The entry's OK and Cancel are to arrive in this dialog's handle(), so their user data is
    // this dialog and not the entry.
    for (DIALOG_BUTTON_SLOT& each : entry->buttons)
        if (each.button != nullptr)
            each.button->user_data = this;
    // A password is never shown as typed.
    if (entry->input) {
        entry->input->flags |= TEXT_BOX_PASSWORD;
        // The flag is set after the box was built, so the box has to be drawn again for it to
        // show.
        WM_SCREEN_OBJECT::invalidate(entry->input);
    }
    password_entry = entry;
    wm_add_popup(entry, this, false);
    entry->show(true);
    return 0;
}

int32_t SELECT_MANAGER_DIALOG::check_entered_password()
{
    ENTER_TEXT_DIALOG* entry = password_entry;
    // Cleared before any return, because each result below closes the entry. The local pointer is
    // still good for reading the text.
    password_entry = nullptr;
    HUMAN_MANAGER* manager = pending;
    DATABASE* database = current_database;
    if (!entry || !manager || !database)
        return WM_RESULT_REMOVE_POPUP;
    // The commissioner's unlock lasts only until the next login: the check
    // below gives it back when the commissioner password was typed.
    if (database->world)
        database->world->lock_commissioner();
    if (!manager->check_password(entry->get_text())) {
        auto* box = new (std::nothrow) MESSAGE_BOX(
            &wm_skin, "Error!", "You have entered the wrong password.",
            DIALOG_BUTTON_LAYOUT{"Help", 0, HELP_WRONG_PASSWORD, DIALOG_BUTTON_HELP_KIND},
            DIALOG_BUTTON_LAYOUT{"OK", 0, SELECT_MANAGER_CODE_ERROR_OK, DIALOG_BUTTON_POSITIVE}, &handle_callback);
        if (box) {
            for (DIALOG_BUTTON_SLOT& each : box->buttons)
                if (each.button != nullptr)
                    each.button->user_data = this;
            wm_add_popup(box, this, false);
            box->show(true);
        }
        // Closes the entry only. The error box stands over the dialog, which stays open with the
        // same manager highlighted for another try.
        return WM_RESULT_REMOVE_POPUP;
    }
    remember_selected_manager(manager);
    make_current(manager);
    mark_all_pages_for_update();
    // The entry and this dialog both close; the pages show him.
    return WM_RESULT_REBUILD_PAGES_DROP_POPUPS;
}

void SELECT_MANAGER_DIALOG::move_selection(int32_t index)
{
    // With an empty list the upper bound would be -1, below the lower bound, which std::clamp does
    // not allow.
    if (managers.empty())
        return;
    selected_index = std::clamp<int32_t>(index, 0, int32_t(managers.size()) - 1);
    // Called directly and not by the flag, because monitor() has already passed its refresh step
    // when it handles keys.
    refresh();
}

// Returns true for a key it has dealt with, even when the selection could not move. Without a
// selection the index is -1: Up and Down do nothing, while Page Down with 10 rows per page goes to
// index 9, or to the last one in a shorter list.
bool SELECT_MANAGER_DIALOG::handle_key(int32_t key)
{
    const int32_t last = int32_t(managers.size()) - 1;
    switch (key) {
    // Carried out by the next monitor(), whose confirmation step comes before the keys.
    case VK_RETURN: confirm_requested = true; return true;
    case VK_PRIOR: move_selection(std::max(selected_index - rows_per_page, 0)); return true;
    case VK_NEXT: move_selection(std::min(selected_index + rows_per_page, last)); return true;
    case VK_END: move_selection(last); return true;
    case VK_HOME: move_selection(0); return true;
    case VK_UP:
        if (selected_index > 0)
            move_selection(selected_index - 1);
        return true;
    case VK_DOWN:
        if (selected_index >= 0 && selected_index < last)
            move_selection(selected_index + 1);
        return true;
    case VK_F1: open_help_page(this, 1, SELECT_MANAGER_DIALOG_ID, nullptr); return true;
    default: return false;
    }
}

int32_t SELECT_MANAGER_DIALOG::monitor()
{
    if (store_click_time) {
        store_click_time = false;
        last_click_time = get_tick_count();
    }
    // Must come before the confirmation. A double click or a quick start sets both flags, and
    // pending names the right manager only after the rows have been rebuilt.
    if (refresh_requested) {
        refresh_requested = false;
        if (!refresh()) {
            error_msgbox("SELECT_MANAGER_DIALOG::monitor - unable to refresh");
            return 0;
        }
    }
    if (confirm_requested) {
        confirm_requested = false;
        return press_button(DIALOG_BUTTON_POSITIVE);
    }
    // The password entry and the boxes over the dialog take the keys.
    if (password_entry || wm_state.popups.last() != this)
        return DIALOG_BASE::monitor();
    open_key_queue();
    // A handled key is set back to -1 so that it is not acted on twice. The queue is closed on
    // both ways out.
    if (last_key != -1 && handle_key(last_key)) {
        last_key = -1;
        close_key_queue();
        return 0;
    }
    close_key_queue();
    return DIALOG_BASE::monitor();
}

bool open_select_manager_dialog(int32_t mode)
{
    const DATABASE* database = current_database;
    if (!database || !database->is_open)
        return false;
    auto* dialog = new (std::nothrow) SELECT_MANAGER_DIALOG(mode == 1);
    if (!dialog)
        return false;
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    return true;
}

void register_select_manager_dialog()
{
    // Makes the dialog available by name to code that opens screens that way; the text argument is
    // not used.
    register_screen_opener("SELECT_MANAGER_DIALOG", [](int32_t mode, const char*) {
        return open_select_manager_dialog(mode);
    });
}
