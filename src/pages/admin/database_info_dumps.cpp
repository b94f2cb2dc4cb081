// The file dumps of the database information page's Tools menu: an SQL
// dump for MS Access or MySQL, or CSV files, written into the league's
// import_export folder, in an online league behind the commissioner
// password.

#include <new>
#include <string>

#include "model/database/database.h"
#include "model/exchange/db_dump_engine.h"
#include "model/world/world.h"
#include "pages/admin/database_info_page.h"
#include "pages/setup_dialogs/edit_profile_dialog.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"
#include "platform/kelm_string.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"
#include "ui/wm/screen_areas.h"

namespace {

constexpr int32_t PASSWORD_LIMIT = 32;
constexpr int16_t PASSWORD_DIALOG_WIDTH = 420;
constexpr int16_t PASSWORD_DIALOG_HEIGHT = 200;

struct FILE_DUMP {
    int32_t code;
    int32_t after_password;
    int32_t kind;  // 0 MS Access, 1 MySQL, 2 CSV
    const char* settings_name;
};
constexpr FILE_DUMP FILE_DUMPS[] = {
    {DATABASE_INFO_DUMP_ACCESS, DATABASE_INFO_DUMP_ACCESS_UNLOCKED, 0, "db_dump_standard_access"},
    {DATABASE_INFO_DUMP_MYSQL, DATABASE_INFO_DUMP_MYSQL_UNLOCKED, 1, "db_dump_standard_mysql"},
    {DATABASE_INFO_DUMP_CSV, DATABASE_INFO_DUMP_CSV_UNLOCKED, 2, "db_dump_standard_csv"},
};
// The settings of the same dumps, edited before they run.
constexpr FILE_DUMP DUMP_SETTINGS[] = {
    {DATABASE_INFO_CONFIGURE_ACCESS, DATABASE_INFO_CONFIGURE_ACCESS_UNLOCKED, 0, "db_dump_standard_access"},
    {DATABASE_INFO_CONFIGURE_MYSQL, DATABASE_INFO_CONFIGURE_MYSQL_UNLOCKED, 1, "db_dump_standard_mysql"},
    {DATABASE_INFO_CONFIGURE_CSV, DATABASE_INFO_CONFIGURE_CSV_UNLOCKED, 2, "db_dump_standard_csv"},
};

template <size_t N>
const FILE_DUMP* find_dump(const FILE_DUMP (&table)[N], int32_t code)
{
    for (const FILE_DUMP& dump : table)
        if (dump.code == code || dump.after_password == code)
            return &dump;
    return nullptr;
}

const FILE_DUMP* file_dump(int32_t code) { return find_dump(FILE_DUMPS, code); }
const FILE_DUMP* dump_settings(int32_t code) { return find_dump(DUMP_SETTINGS, code); }

}  // namespace

bool database_info_commands_locked(const DATABASE* database)
{
    const WORLD* world = database ? database->world : nullptr;
    return world && world->settings.online_league_mode && !world->commish_password_is_empty();
}

bool DATABASE_INFO_PAGE::is_dump_command(int32_t code)
{
    return file_dump(code) || dump_settings(code) || code == DATABASE_INFO_PASSWORD_CANCEL ||
           code == DATABASE_INFO_EXPORT_MYSQL || code == DATABASE_INFO_EXPORT_MYSQL_UNLOCKED ||
           code == DATABASE_INFO_MYSQL_CONNECTION_OK || code == DATABASE_INFO_MYSQL_CONNECTION_CANCEL ||
           code == EDIT_PROFILE_CODE_SAVE || code == EDIT_PROFILE_CODE_CANCEL;
}

void DATABASE_INFO_PAGE::ask_commish_password(int32_t follow_up_code)
{
    if (password_dialog)
        return;
    auto* dialog = new (std::nothrow) ENTER_MULTI_TEXT_DIALOG(
        PASSWORD_DIALOG_WIDTH, PASSWORD_DIALOG_HEIGHT, "Main Commish Password", DATABASE_INFO_PASSWORD_HELP, 0,
        follow_up_code, 0, DATABASE_INFO_PASSWORD_CANCEL, 0, &page_event_callback);
    if (!dialog || !add_multi_text_field("Password:", nullptr, &dialog->fields, "", MULTI_TEXT_FIELD::MASKED)) {
        delete dialog;
        log_failed_widget("ENTER_MULTI_TEXT_DIALOG", "the password dialog could not be made");
        return;
    }
    dialog->create_fields();
    password_dialog = dialog;
    add_screen_object(false, dialog);
    dialog->show(true);
}

bool DATABASE_INFO_PAGE::take_commish_password()
{
    ENTER_MULTI_TEXT_DIALOG* dialog = password_dialog;
    password_dialog = nullptr;
    WORLD* world = current_database ? current_database->world : nullptr;
    if (!dialog || !world)
        return false;
    KELM_STRING entered;
    dialog->get_value(0, &entered);
    if (entered.length() > PASSWORD_LIMIT)
        entered.set("");
    const bool accepted = world->commish_password_is_empty() || world->check_commish_password(entered.c_str());
    // Neither the copy nor the form keeps what was typed; the dialog goes
    // with the answer's result.
    entered.set("");
    if (dialog->fields.count > 0)
        if (auto* field = static_cast<MULTI_TEXT_FIELD*>(dialog->fields.data[0]))
            field->value.set("");
    return accepted;
}

void DATABASE_INFO_PAGE::run_db_dump(int32_t code)
{
    if (code == DATABASE_INFO_EXPORT_MYSQL) {
        run_mysql_export();
        return;
    }
    const FILE_DUMP* dump = file_dump(code);
    const DATABASE* database = current_database;
    if (!dump || !database)
        return;
    bool written = false;
    if (database->import_export_folder) {
        DB_DUMP_ENGINE engine(dump->kind, database->import_export_folder, false, dump->settings_name);
        written = engine.dump();
    }
    // A dump the engine could not write whole is no dump: saying it was
    // written would send the user off with missing tables.
    if (written)
        show_message_box_with_help(-1, -1, "Database Export",
                                   "The data files have been written to the import_export folder in your league "
                                   "directory.");
    else
        show_message_box_with_help(-1, -1, "Error!", "The export failed.");
}

void DATABASE_INFO_PAGE::open_dump_settings(int32_t code)
{
    const FILE_DUMP* dump = dump_settings(code);
    const FOLDER* settings = current_database ? current_database->settings_folder : nullptr;
    if (!dump || profile_editor)
        return;
    if (!settings) {
        error_msgbox("No game is loaded: the dump settings cannot be edited.");
        return;
    }
    // The defaults are written only for a game without the settings file.
    const std::string file = std::string(dump->settings_name) + ".cfg";
    if (!settings->file_exists(file.c_str()) && !DB_DUMP_ENGINE::write_default_profile(dump->kind, dump->settings_name)) {
        error_msgbox("DUVA could not create the dump profile!",
                     "The file could not be written in the league settings folder.");
        return;
    }
    auto* editor = new (std::nothrow)
        EDIT_PROFILE_DIALOG(dump->settings_name, &page_event_callback, EDIT_PROFILE_DUMP_OPTIONS,
                            EDIT_PROFILE_CODE_SAVE, 0, EDIT_PROFILE_CODE_CANCEL, 0, dump->kind);
    if (!editor) {
        log_failed_widget("EDIT_PROFILE_DIALOG", "it could not be made");
        return;
    }
    profile_editor = editor;
    add_screen_object(false, editor);
    editor->show(true);
}

int32_t DATABASE_INFO_PAGE::handle_dump_command(int32_t code)
{
    if (code == DATABASE_INFO_EXPORT_MYSQL || code == DATABASE_INFO_EXPORT_MYSQL_UNLOCKED ||
        code == DATABASE_INFO_MYSQL_CONNECTION_OK || code == DATABASE_INFO_MYSQL_CONNECTION_CANCEL)
        return handle_mysql_command(code);
    if (code == EDIT_PROFILE_CODE_SAVE || code == EDIT_PROFILE_CODE_CANCEL) {
        if (!profile_editor)
            return WM_RESULT_REMOVE_POPUP;
        // Settings that did not reach the disk are not taken as saved: the
        // editor stays open with the choices made.
        if (code == EDIT_PROFILE_CODE_SAVE && !profile_editor->save()) {
            if (!profile_editor->file_unreadable)
                error_msgbox("DUVA could not save the dump profile!",
                             "The file could not be written in the league settings folder.");
            return WM_RESULT_NONE;
        }
        profile_editor = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    }
    if (const FILE_DUMP* settings = dump_settings(code)) {
        if (code == settings->code) {
            if (database_info_commands_locked(current_database))
                ask_commish_password(settings->after_password);
            else
                open_dump_settings(code);
            return WM_RESULT_NONE;
        }
        if (!take_commish_password()) {
            show_message_box_with_help(-1, -1, "Error!", "Wrong Commish Password entered!");
            request_refresh();
        } else {
            open_dump_settings(code);
        }
        return WM_RESULT_REMOVE_POPUP;
    }
    if (code == DATABASE_INFO_PASSWORD_CANCEL) {
        password_dialog = nullptr;
        mysql_export_requested = mysql_settings_requested = mysql_export_ready = false;
        request_refresh();
        return WM_RESULT_REMOVE_POPUP;
    }
    const FILE_DUMP* dump = file_dump(code);
    if (!dump)
        return WM_RESULT_NONE;
    if (code == dump->code) {
        if (database_info_commands_locked(current_database)) {
            ask_commish_password(dump->after_password);
            return WM_RESULT_NONE;
        }
        run_db_dump(code);
        return WM_RESULT_NONE;
    }
    if (!take_commish_password()) {
        show_message_box_with_help(-1, -1, "Error!", "Wrong commish password entered!");
        request_refresh();
        return WM_RESULT_REMOVE_POPUP;
    }
    run_db_dump(code);
    return WM_RESULT_REMOVE_POPUP;
}
