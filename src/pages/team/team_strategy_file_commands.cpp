// The overall strategy's file commands: the team's strategy table written
// to its ".str" file, and a chosen file read back into it. The table is
// only replaced by a whole file of valid values (import_str_file checks
// that), and the export's box names the file only once it was written.

#include <new>
#include <string>

#include "model/database/database.h"
#include "model/team/team.h"
#include "model/team/team_strategy_file.h"
#include "pages/team/team_page.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/message_boxes.h"
#include "ui/app/favourite_folders.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/message_box.h"
#include "ui/ui_codes.h"
#include "ui/wm/page_manager.h"

namespace {

constexpr int32_t HELP_DEFAULT = 0;

// The chooser last opened; the window manager owns it and closes it on
// either answer. Its "Confirm" can only come from the chooser shown, which
// is the last one opened: a cancelled one never answers again.
SELECT_FILE_DIALOG* strategy_file_dialog = nullptr;

}  // namespace

int32_t TEAM_PAGE::strategy_file_command(int32_t code)
{
    switch (code) {
    case TEAM_CODE_IMPORT_STRATEGY_FILE: {
        if (!may_change_team())
            return WM_RESULT_NONE;
        FOLDER start;
        const FOLDER* exchange = current_database->import_export_folder ? current_database->import_export_folder
                                                                        : current_database->league_folder;
        if (exchange)
            start.copy_path(exchange);
        init_favourite_folders();
        auto* chooser = new (std::nothrow) SELECT_FILE_DIALOG(
            "Select a *.str file ...", &start, FILE_CHOOSER_START_AT_RECENT, "", "STRATEGY",
            DIALOG_BUTTON_LAYOUT{"Confirm", TEAM_CODE_STRATEGY_FILE_CHOSEN, 0, DIALOG_BUTTON_POSITIVE},
            DIALOG_BUTTON_LAYOUT{"Cancel", PAGE_CODE_DISMISS, 0, DIALOG_BUTTON_NEGATIVE}, &page_event_callback);
        if (!chooser)
            fatal_error_exit("TEAM_PAGE::handle - unable to create select file dialog");
        strategy_file_dialog = chooser;
        add_screen_object(false, chooser);
        chooser->show(true);
        return WM_RESULT_NONE;
    }
    case TEAM_CODE_STRATEGY_FILE_CHOSEN: {
        SELECT_FILE_DIALOG* chooser = strategy_file_dialog;
        strategy_file_dialog = nullptr;
        if (!chooser)
            return WM_RESULT_NONE;
        chooser->remember_recent_path();
        FOLDER folder;
        folder.copy_path(&chooser->current_folder);
        const KELM_STRING chosen = chooser->get_selected_file();
        wm_close_dialogs();
        // A file that is not a whole table of valid values changes nothing.
        if (may_change_team())
            import_str_file(&folder, team, chosen.c_str());
        return WM_RESULT_REBUILD_PAGE;
    }
    case TEAM_CODE_EXPORT_STRATEGY_FILE:
        if (!may_change_team())
            return WM_RESULT_NONE;
        if (!export_str_file(team)) {
            show_message_box_with_help(HELP_DEFAULT, -1, "Error!", "Could not export strategy.");
            return WM_RESULT_NONE;
        }
        show_message_box_with_help(
            HELP_DEFAULT, -1, "Information",
            ("The strategy has been exported to the following file: " + str_file_path(team)).c_str());
        return WM_RESULT_NONE;
    default: return -1;
    }
}
