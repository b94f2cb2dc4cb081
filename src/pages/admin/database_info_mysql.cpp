// The export of the database information page straight into a MySQL
// database: a small state machine that the page's poll drives one step at a
// time (the commissioner password where the league is locked, then the
// connection dialog, then the export), and the answers of its dialogs. The
// password is kept only while the export needs it and is never logged or
// shown.

#include <cstring>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/database/mysql_connection_settings.h"
#include "model/exchange/db_dump_engine.h"
#include "model/world/transfer_settings.h"
#include "model/world/world.h"
#include "pages/admin/database_info_page.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"

namespace {

constexpr int16_t CONNECTION_DIALOG_WIDTH = 640;
constexpr int16_t CONNECTION_DIALOG_HEIGHT = 400;
constexpr int32_t CONNECTION_FIELDS = 5;
constexpr int32_t PASSWORD_FIELD = 4;
const char* const MYSQL_DUMP_SETTINGS = "db_dump_standard_mysql";
const char* const DEFAULT_PORT = "3306";

const char* const CONNECTION_NOTE =
    "This feature will write the game data directly into a MySQL database. Please understand that we cannot give "
    "support on problems that you may have with your server or your database. Use this feature on your own risk! "
    "Depending on the settings you made in 'Configure SQL dump for MySQL', this feature will overwrite existing "
    "tables that have the same names as game data tables. If an SQL command fails, DUVA will write it to the log "
    "file if debug mode is enabled (see Preferences dialog, Troubleshooting tab).";

// Overwrites the text before it goes, so no copy of a password lingers in
// freed memory.
void wipe(KELM_STRING* text)
{
    if (text->text)
        std::memset(text->text, 0, std::strlen(text->text));
    text->set("");
}

}  // namespace

DATABASE_INFO_MYSQL_OUTCOME database_info_mysql_outcome(bool could_not_connect, int32_t succeeded, int32_t failed)
{
    if (could_not_connect)
        return {"Export to MySQL Failed",
                "The export to the MySQL database failed. DUVA could not connect to the database."};
    if (succeeded <= 0)
        return {"Export to MySQL",
                "The export to the MySQL database failed. No SQL commands could be executed. Please check the log "
                "file for further information (see preferences dialog/troubleshooting)."};
    const std::string done = "The export to the MySQL database is completed. " + std::to_string(succeeded);
    if (failed <= 0)
        return {"Export to MySQL", done + " SQL commands were successful and no errors occurred."};
    return {"Export to MySQL", done + " SQL commands were successful, but " + std::to_string(failed) +
                                   " SQL commands failed. Please check the log file for further information (see "
                                   "preferences dialog/troubleshooting)."};
}

void DATABASE_INFO_PAGE::forget_mysql_password()
{
    wipe(&mysql_password);
}

int32_t DATABASE_INFO_PAGE::handle_mysql_command(int32_t code)
{
    switch (code) {
    case DATABASE_INFO_EXPORT_MYSQL:
        // Every export starts over from the password.
        mysql_export_requested = true;
        mysql_settings_requested = false;
        mysql_export_ready = false;
        mysql_password_ok = false;
        mysql_host.set("");
        mysql_port.set("");
        mysql_database.set("");
        mysql_user.set("");
        forget_mysql_password();
        return WM_RESULT_NONE;
    case DATABASE_INFO_EXPORT_MYSQL_UNLOCKED:
        if (!password_dialog)
            return WM_RESULT_NONE;
        if (take_commish_password()) {
            mysql_password_ok = true;
            mysql_settings_requested = true;
        } else {
            show_message_box_with_help(-1, -1, "Error!", "Wrong commish password entered!");
            request_refresh();
        }
        return WM_RESULT_REMOVE_POPUP;
    case DATABASE_INFO_MYSQL_CONNECTION_OK:
        if (!connection_dialog)
            return WM_RESULT_REMOVE_POPUP;
        take_mysql_connection_settings();
        // A refused text keeps the dialog open with what was typed.
        return connection_dialog ? WM_RESULT_NONE : WM_RESULT_REMOVE_POPUP;
    case DATABASE_INFO_MYSQL_CONNECTION_CANCEL:
        if (connection_dialog && connection_dialog->fields.count > PASSWORD_FIELD)
            if (auto* field = static_cast<MULTI_TEXT_FIELD*>(connection_dialog->fields.data[PASSWORD_FIELD]))
                wipe(&field->value);
        connection_dialog = nullptr;
        mysql_export_requested = false;
        mysql_settings_requested = false;
        mysql_export_ready = false;
        forget_mysql_password();
        return WM_RESULT_REMOVE_POPUP;
    default:
        return WM_RESULT_NONE;
    }
}

void DATABASE_INFO_PAGE::step_mysql_export()
{
    DATABASE* database = current_database;
    if (!database || !database->is_open || !database->world) {
        mysql_export_requested = mysql_settings_requested = mysql_export_ready = false;
        return;
    }
    if (mysql_export_requested) {
        mysql_export_requested = false;
        if (!mysql_password_ok) {
            if (database_info_commands_locked(database)) {
                ask_commish_password(DATABASE_INFO_EXPORT_MYSQL_UNLOCKED);
                return;
            }
            mysql_settings_requested = true;
            mysql_password_ok = true;
        }
    }
    if (mysql_settings_requested) {
        mysql_settings_requested = false;
        open_mysql_connection_dialog();
        return;
    }
    if (mysql_export_ready) {
        mysql_export_ready = false;
        run_db_dump(DATABASE_INFO_EXPORT_MYSQL);
        mysql_export_requested = false;
    }
}

void DATABASE_INFO_PAGE::open_mysql_connection_dialog()
{
    if (connection_dialog)
        return;
    const MYSQL_SETTINGS& stored = current_database->world->mysql;
    mysql_host.set(stored.host.c_str());
    // An empty port is offered as the server's usual one; the stored value
    // stays empty until the dialog's OK.
    mysql_port.set(stored.port.is_empty() ? DEFAULT_PORT : stored.port.c_str());
    mysql_database.set(stored.database_name.c_str());
    mysql_user.set(stored.user.c_str());
    mysql_password.set(stored.password.c_str());
    auto* dialog = new (std::nothrow) ENTER_MULTI_TEXT_DIALOG(
        CONNECTION_DIALOG_WIDTH, CONNECTION_DIALOG_HEIGHT, "Enter MySQL database info", DATABASE_INFO_PASSWORD_HELP,
        0, DATABASE_INFO_MYSQL_CONNECTION_OK, 0, DATABASE_INFO_MYSQL_CONNECTION_CANCEL, 0, &page_event_callback);
    struct FIELD {
        const char* label;
        const char* note;
        const KELM_STRING* value;
        int32_t type;
    };
    const FIELD fields[CONNECTION_FIELDS] = {
        {"Database host name", CONNECTION_NOTE, &mysql_host, MULTI_TEXT_FIELD::TEXT},
        {"Port of the MySQL database service", nullptr, &mysql_port, MULTI_TEXT_FIELD::TEXT},
        {"Database name", nullptr, &mysql_database, MULTI_TEXT_FIELD::TEXT},
        {"Database login user name", nullptr, &mysql_user, MULTI_TEXT_FIELD::TEXT},
        {"Database login user password", nullptr, &mysql_password, MULTI_TEXT_FIELD::MASKED},
    };
    bool made = dialog != nullptr;
    for (const FIELD& field : fields)
        made = made && add_multi_text_field(field.label, field.note, &dialog->fields, field.value->c_str(), field.type);
    forget_mysql_password();
    if (!made) {
        delete dialog;
        log_failed_widget("ENTER_MULTI_TEXT_DIALOG", "the MySQL connection dialog could not be made");
        return;
    }
    dialog->create_fields();
    connection_dialog = dialog;
    add_screen_object(false, dialog);
    dialog->show(true);
}

void DATABASE_INFO_PAGE::take_mysql_connection_settings()
{
    ENTER_MULTI_TEXT_DIALOG* dialog = connection_dialog;
    KELM_STRING* targets[CONNECTION_FIELDS] = {&mysql_host, &mysql_port, &mysql_database, &mysql_user,
                                               &mysql_password};
    for (int32_t i = 0; i < CONNECTION_FIELDS; i++) {
        targets[i]->set("");
        dialog->get_value(i, targets[i]);
        targets[i]->trim();
    }
    const MYSQL_SETTINGS_RESULT stored = store_mysql_connection_settings(
        current_database, MYSQL_CONNECTION_TEXTS{mysql_host.c_str(), mysql_port.c_str(), mysql_database.c_str(),
                                                 mysql_user.c_str(), mysql_password.c_str()});
    if (stored != MYSQL_SETTINGS_RESULT::STORED && stored != MYSQL_SETTINGS_RESULT::NOT_SAVED) {
        forget_mysql_password();
        show_message_box_with_help(-1, -1, "Error!", mysql_settings_refusal_text(stored));
        return;
    }
    if (stored == MYSQL_SETTINGS_RESULT::NOT_SAVED)
        show_message_box_with_help(-1, -1, "Error!", mysql_settings_refusal_text(stored));
    if (dialog->fields.count > PASSWORD_FIELD)
        if (auto* field = static_cast<MULTI_TEXT_FIELD*>(dialog->fields.data[PASSWORD_FIELD]))
            wipe(&field->value);
    connection_dialog = nullptr;
    // Without the four settings the export waits; they are kept for the
    // next try.
    mysql_export_ready = !mysql_host.is_empty() && !mysql_port.is_empty() && !mysql_database.is_empty() &&
                         !mysql_user.is_empty();
    if (!mysql_export_ready)
        forget_mysql_password();
}

void DATABASE_INFO_PAGE::run_mysql_export()
{
    const DATABASE* database = current_database;
    const bool settings_complete = !mysql_host.is_empty() && !mysql_port.is_empty() && !mysql_database.is_empty() &&
                                   !mysql_user.is_empty();
    if (!mysql_password_ok || !settings_complete || !database) {
        forget_mysql_password();
        return;
    }
    if (!database->import_export_folder) {
        forget_mysql_password();
        show_message_box_with_help(-1, -1, "Error!", "The export failed.");
        return;
    }
    DATABASE_INFO_MYSQL_OUTCOME outcome;
    {
        DB_DUMP_ENGINE engine(1, database->import_export_folder, true, MYSQL_DUMP_SETTINGS);
        engine.mysql_host.set(mysql_host.c_str());
        engine.mysql_port.set(mysql_port.c_str());
        engine.mysql_database.set(mysql_database.c_str());
        engine.mysql_user.set(mysql_user.c_str());
        engine.mysql_password.set(mysql_password.c_str());
        forget_mysql_password();
        engine.dump();
        wipe(&engine.mysql_password);
        outcome = database_info_mysql_outcome(engine.mysql_failed, engine.sql_succeeded, engine.sql_failed);
    }
    show_message_box_with_help(-1, -1, outcome.title, outcome.text.c_str());
}
