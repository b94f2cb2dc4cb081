// The game setup page's "Import/Export" and "Colors & Graphics" header
// menus and the commands they send that the league functions do not carry:
// the roster import, the world data export, the standard dumps' settings,
// the league's colours and the rebuild of the teams' picture files.

#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/exchange/sqldb_table.h"
#include "model/league/league.h"
#include "model/league/roster_text_files.h"
#include "model/newgame/new_game.h"
#include "model/team/team_look_edits.h"
#include "model/world/world.h"
#include "model/world/world_geo_xml.h"
#include "pages/game_setup/game_setup_league_functions.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/setup_dialogs/league_color_dialog.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"
#include "ui/app/favourite_folders.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/ui_codes.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"

namespace {

// Limits only what can be typed. The check in export_world_data is tighter, so a name that fits
// the field can still be refused there.
constexpr int32_t WORLD_FILE_NAME_LENGTH = 50;
constexpr int32_t ROSTER_IMPORT_HELP_PAGE = 1026;
constexpr int32_t TEAM_PICTURES_HELP = 20000034;
// Indexed by kind, in step with STANDARD_FORMATS below: 0 is Access, 1 MySQL, 2 CSV. A new entry
// must go at the same place in both arrays, and the range checks on kind must grow with them.
constexpr const char* STANDARD_PROFILES[] = {"db_dump_standard_access", "db_dump_standard_mysql",
                                             "db_dump_standard_csv"};
constexpr int32_t STANDARD_FORMATS[] = {DUMP_KIND_ACCESS, DUMP_KIND_MYSQL, DUMP_KIND_CSV};

}  // namespace

// The chooser opens on the league's import_export folder; its "Import"
// reads the file chosen.
void GAME_SETUP_PAGE::ask_roster_file()
{
    // Without a database or its folder, start stays as constructed and the chooser still opens.
    FOLDER start;
    if (const FOLDER* exchange = current_database ? current_database->import_export_folder : nullptr)
        start.copy_path(exchange);
    init_favourite_folders();
    auto* chooser = new (std::nothrow) SELECT_FILE_DIALOG(
        "Select the comma-delimited roster file...", &start, FILE_CHOOSER_START_AT_RECENT, "", "ROSTERS",
        DIALOG_BUTTON_LAYOUT{"Import", SETUP_FUNCTION_IMPORT_ROSTERS_CHOSEN, 0, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", PAGE_CODE_DISMISS, 0, DIALOG_BUTTON_NEGATIVE}, &page_event_callback);
    if (!chooser)
        fatal_error_exit("GAME_SETUP_PAGE::handle_callback - unable to create select file dialog");
    // Kept so that import_chosen_rosters can tell this chooser from any other popup when "Import"
    // is pressed.
    roster_chooser = chooser;
    add_screen_object(false, chooser);
    chooser->show(true);
}

// Only the chooser still open is answered; the import reports what it did.
void GAME_SETUP_PAGE::import_chosen_rosters()
{
    SELECT_FILE_DIALOG* chooser = roster_chooser;
    // Cleared before the checks, so each chooser is answered at most once, even when the command
    // is then turned down.
    roster_chooser = nullptr;
    LEAGUE* league = selected_league();
    if (!chooser || !league || wm_topmost_shown_popup() != chooser)
        return;
    // The folder is remembered even if no file turns out to be selected.
    chooser->remember_recent_path();
    // Folder and file name are copied out before wm_close_dialogs, because the chooser should not
    // be read once it has been closed.
    FOLDER folder;
    folder.copy_path(&chooser->current_folder);
    const KELM_STRING chosen = chooser->get_selected_file();
    wm_close_dialogs();
    // With nothing selected the chooser just closes, with no message and no import.
    if (chosen.is_empty())
        return;
    const KELM_STRING report = import_roster_text_file(league, &folder, chosen.c_str());
    show_message_box_with_help(0, area_index, "Information", report.c_str());
    // Runs whatever the report says, so pages showing roster data are redrawn after a partial
    // import too.
    mark_all_pages_for_update();
}

// First half of the world export: it only asks for the name. "OK" sends
// SETUP_FUNCTION_EXPORT_WORLD_NAMED, which run_header_command passes to export_world_data. If the
// dialog can't be allocated, that is logged and the command ends, unlike the roster chooser, where
// it is fatal.
void GAME_SETUP_PAGE::ask_world_file_name()
{
    const DIALOG_BUTTON_LAYOUT ok{"OK", SETUP_FUNCTION_EXPORT_WORLD_NAMED, 0, DIALOG_BUTTON_POSITIVE};
    const DIALOG_BUTTON_LAYOUT cancel{"Cancel", PAGE_CODE_DISMISS, 0, DIALOG_BUTTON_NEGATIVE};
    auto* dialog = new (std::nothrow)
        ENTER_TEXT_DIALOG(&wm_skin, "Enter World Data File Name", nullptr, "File Name :", "", WORLD_FILE_NAME_LENGTH,
                          ENTER_TEXT_NEEDED, ok, cancel, &page_event_callback, 0);
    if (!dialog) {
        log_failed_widget("ENTER_TEXT_DIALOG", "it could not be made");
        return;
    }
    add_screen_object(false, dialog);
    dialog->show(true);
    world_file_dialog = dialog;
}

// The typed name becomes "<name>.xml" of the league's import_export folder:
// a name that could lead out of it is refused. The writer replaces an
// earlier file of the name only once the new one is whole.
void GAME_SETUP_PAGE::export_world_data()
{
    ENTER_TEXT_DIALOG* dialog = world_file_dialog;
    world_file_dialog = nullptr;
    if (!dialog || wm_topmost_shown_popup() != dialog)
        return;
    // The text is taken before the popup is removed, as the dialog is not to be used after that.
    const std::string typed = dialog->get_text();
    wm_remove_popup(wm_areas[area_index], dialog, true);
    // The name is checked as typed, before the extension is added: "season" passes as "season" and
    // is written as "season.xml".
    if (!new_game_name_is_safe(typed.c_str())) {
        const std::string text = "Could not export the world data: \"" + typed +
                                 "\" is not a plain file name (at most 28 characters, no folder).";
        show_message_box_with_help(0, area_index, "Export World Data", text.c_str());
        return;
    }
    const std::string name = typed + ".xml";
    WORLD* world = current_database ? current_database->world : nullptr;
    const FOLDER* folder = current_database ? current_database->import_export_folder : nullptr;
    KELM_STRING result;
    // A message left in result by the writer is shown as it stands, for success and failure alike.
    // The texts here only fill an empty result, which also covers a missing world or folder, when
    // the writer is never called.
    if (world && folder && export_world_data_to_xml(&result, world, folder, name.c_str())) {
        if (result.is_empty())
            result.set(("Successfully exported the world data to " + name +
                        ". The file is saved in the import_export folder of your league.")
                           .c_str());
    } else if (result.is_empty()) {
        result.set("Could not export the world data to XML - unknown error");
    }
    show_message_box_with_help(0, area_index, "Export World Data", result.c_str());
}

// Opens the settings of one standard dump, or asks for the password first while the commissioner
// is locked out. The password command carries the kind: kind 1 gives
// SETUP_FUNCTION_CONFIGURE_ACCESS_PASSWORD + 2, which run_header_command turns back into 1. This
// relies on the three password codes lying two apart in the order Access, MySQL, CSV.
void GAME_SETUP_PAGE::ask_profile_editor(int32_t kind)
{
    if (kind < 0 || kind > 2)
        return;
    if (commissioner_locked()) {
        ask_password(SETUP_FUNCTION_CONFIGURE_ACCESS_PASSWORD + 2 * kind);
        return;
    }
    edit_profile(STANDARD_PROFILES[kind], STANDARD_FORMATS[kind]);
}

// Only the password dialog still on top is answered; a wrong password opens
// nothing and leaves the commissioner locked out.
void GAME_SETUP_PAGE::edit_after_password(int32_t kind)
{
    ENTER_TEXT_DIALOG* dialog = password_dialog;
    password_dialog = nullptr;
    WORLD* world = current_database ? current_database->world : nullptr;
    // The range of kind is checked again because it indexes both arrays below without passing
    // through ask_profile_editor.
    if (!dialog || !world || wm_topmost_shown_popup() != dialog || kind < 0 || kind > 2)
        return;
    const std::string entered = dialog->get_text();
    wm_remove_popup(wm_areas[area_index], dialog, true);
    if (!world->check_commish_password(entered.c_str())) {
        show_message_box_with_help(0, area_index, "Error!", "Wrong Commish Password entered!");
        request_refresh();
        return;
    }
    edit_profile(STANDARD_PROFILES[kind], STANDARD_FORMATS[kind]);
}

// Returns true when the code is one of this file's commands, and only then sets *result. On false,
// *result is untouched and the caller must handle the code itself.
bool GAME_SETUP_PAGE::run_header_command(int32_t code, int32_t* result)
{
    switch (code) {
    case SETUP_FUNCTION_CONFIGURE_ACCESS:
    case SETUP_FUNCTION_CONFIGURE_MYSQL:
    case SETUP_FUNCTION_CONFIGURE_CSV:
        // The configure codes also lie two apart, so half the distance from the first is the kind:
        // a distance of 4 gives 2, CSV.
        ask_profile_editor((code - SETUP_FUNCTION_CONFIGURE_ACCESS) / 2);
        *result = WM_RESULT_NONE;
        return true;
    case SETUP_FUNCTION_CONFIGURE_ACCESS_PASSWORD:
    case SETUP_FUNCTION_CONFIGURE_MYSQL_PASSWORD:
    case SETUP_FUNCTION_CONFIGURE_CSV_PASSWORD:
        edit_after_password((code - SETUP_FUNCTION_CONFIGURE_ACCESS_PASSWORD) / 2);
        *result = WM_RESULT_NONE;
        return true;
    case SETUP_FUNCTION_IMPORT_ROSTERS:
        ask_roster_file();
        *result = WM_RESULT_NONE;
        return true;
    case SETUP_FUNCTION_IMPORT_ROSTERS_CHOSEN:
        import_chosen_rosters();
        *result = WM_RESULT_NONE;
        return true;
    case SETUP_FUNCTION_IMPORT_ROSTERS_HELP:
        open_help_page(nullptr, 1, ROSTER_IMPORT_HELP_PAGE, nullptr);
        *result = WM_RESULT_NONE;
        return true;
    case SETUP_FUNCTION_EXPORT_WORLD:
        ask_world_file_name();
        *result = WM_RESULT_NONE;
        return true;
    case SETUP_FUNCTION_EXPORT_WORLD_NAMED:
        export_world_data();
        *result = WM_RESULT_NONE;
        return true;
    case SETUP_GRAPHICS_LEAGUE_COLOURS:
        // With no league selected nothing opens, but the command still counts as handled.
        if (const LEAGUE* league = selected_league())
            open_league_color_dialog(league->league_id);
        *result = WM_RESULT_NONE;
        return true;
    default:
        break;
    }
    // Each reset code only asks; the question carries the rebuild code at the same offset. The
    // third reset code, offset 2, leads to SETUP_GRAPHICS_REBUILD_TEAM_LOGOS + 2, so both ranges
    // must list the pictures in the same order.
    if (code >= SETUP_GRAPHICS_RESET_TEAM_LOGOS && code <= SETUP_GRAPHICS_RESET_JERSEY_TEXTURES) {
        confirm("ARE YOU SURE?\nThis will delete and rebuild the current picture file for each team in the database!",
                TEAM_PICTURES_HELP, code - SETUP_GRAPHICS_RESET_TEAM_LOGOS + SETUP_GRAPHICS_REBUILD_TEAM_LOGOS);
        *result = WM_RESULT_NONE;
        return true;
    }
    if (code >= SETUP_GRAPHICS_REBUILD_TEAM_LOGOS && code <= SETUP_GRAPHICS_REBUILD_JERSEY_TEXTURES) {
        // The question goes before the work, whose progress shows over it.
        wm_close_dialogs();
        // The offset is cast straight to TEAM_PICTURE_FILE, so that enum must follow the order of
        // the rebuild codes, starting at 0 for the team logos.
        rebuild_team_picture_files(current_database,
                                   TEAM_PICTURE_FILE(code - SETUP_GRAPHICS_REBUILD_TEAM_LOGOS));
        mark_all_pages_for_update();
        *result = WM_RESULT_REMOVE_POPUP;
        return true;
    }
    return false;
}
