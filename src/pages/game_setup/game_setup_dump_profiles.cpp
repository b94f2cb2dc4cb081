// The almanac view's "Edit Profile" buttons. An automatic dump's profile is
// written with the dump's defaults when missing, then edited in the profile
// editor, whose "Save" reaches the file only through its save(). The
// almanac's opens the report settings dialog on the almanac's report set.

#include <new>
#include <string>

#include "model/database/database.h"
#include "model/database/database_records.h"
#include "model/exchange/db_dump_engine.h"
#include "model/exchange/sqldb_table.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/online/ftp_upload_dialog.h"
#include "pages/setup_dialogs/edit_profile_dialog.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"
#include "ui/framework/page_base.h"
#include "ui/ui_codes.h"
#include "ui/wm/screen_areas.h"

const AUTOMATIC_DUMP_PROFILE AUTOMATIC_DUMP_PROFILES[6] = {
    {"db_monthly_dump_csv", DUMP_KIND_CSV},   {"db_monthly_dump_access", DUMP_KIND_ACCESS},
    {"db_monthly_dump_mysql", DUMP_KIND_MYSQL}, {"db_yearly_dump_csv", DUMP_KIND_CSV},
    {"db_yearly_dump_access", DUMP_KIND_ACCESS}, {"db_yearly_dump_mysql", DUMP_KIND_MYSQL},
};

int32_t GAME_SETUP_PAGE::edit_dump_profile(int32_t index)
{
    if (index < 0 || index >= 6)
        return WM_RESULT_NONE;
    return edit_profile(AUTOMATIC_DUMP_PROFILES[index].name, AUTOMATIC_DUMP_PROFILES[index].format);
}

int32_t GAME_SETUP_PAGE::edit_profile(const char* name, int32_t format)
{
    if (dump_editor || !name)
        return WM_RESULT_NONE;
    const AUTOMATIC_DUMP_PROFILE profile{name, format};
    const FOLDER* settings = current_database ? current_database->settings_folder : nullptr;
    if (!settings) {
        error_msgbox("No game is loaded: the dump profile cannot be edited.");
        return WM_RESULT_NONE;
    }
    const std::string file = std::string(profile.name) + ".cfg";
    if (!settings->file_exists(file.c_str()) && !DB_DUMP_ENGINE::write_default_profile(profile.format, profile.name)) {
        error_msgbox("DUVA could not create the dump profile!",
                     "The file could not be written in the league settings folder.");
        return WM_RESULT_NONE;
    }
    auto* editor = new (std::nothrow) EDIT_PROFILE_DIALOG(profile.name, &page_event_callback, EDIT_PROFILE_DUMP_OPTIONS,
                                                          EDIT_PROFILE_CODE_SAVE, 0, EDIT_PROFILE_CODE_CANCEL, 0,
                                                          profile.format);
    if (!editor) {
        error_msgbox("GAME_SETUP_PAGE::handle_page - unable to create edit profile dialog");
        return WM_RESULT_NONE;
    }
    dump_editor = editor;
    wm_add_popup(editor, wm_areas[WM_AREA_CONTENT], false);
    editor->show(true);
    return WM_RESULT_NONE;
}

int32_t GAME_SETUP_PAGE::close_dump_editor(bool save)
{
    if (!dump_editor)
        return WM_RESULT_REMOVE_POPUP;
    // A profile that did not reach the disk is not taken as saved: the
    // editor stays open with the choices made.
    if (save && !dump_editor->save()) {
        if (!dump_editor->file_unreadable)
            error_msgbox("DUVA could not save the dump profile!",
                         "The file could not be written in the league settings folder.");
        return WM_RESULT_NONE;
    }
    dump_editor = nullptr;
    return WM_RESULT_REMOVE_POPUP;
}

int32_t GAME_SETUP_PAGE::edit_almanac_profile()
{
    if (almanac_settings)
        return WM_RESULT_NONE;
    auto* dialog = new (std::nothrow) FTP_UPLOAD_DIALOG(
        &page_event_callback, GAME_SETUP_CODE_ALMANAC_SETTINGS_CANCEL, "Create Almanac Reports - Settings",
        "reports_set_season_almanac", "Save settings", GAME_SETUP_CODE_ALMANAC_SETTINGS_SAVE, "Cancel",
        FTP_UPLOAD_ALMANAC_SETTINGS, false);
    if (!dialog)
        fatal_error_exit("GAME_SETUP_PAGE::handle_page - unable to create almanac settings dialog");
    almanac_settings = dialog;
    add_screen_object(false, dialog);
    dialog->show(true);
    return WM_RESULT_NONE;
}

int32_t GAME_SETUP_PAGE::close_almanac_settings(bool save)
{
    if (!almanac_settings)
        return WM_RESULT_REMOVE_POPUP;
    // Settings that did not reach the disk are not taken as saved: the
    // dialog stays open with the choices made.
    if (save && !almanac_settings->save_settings()) {
        error_msgbox("DUVA could not save the almanac settings!",
                     "The files could not be written in the league settings folder.");
        return WM_RESULT_NONE;
    }
    almanac_settings = nullptr;
    return WM_RESULT_REMOVE_POPUP;
}
