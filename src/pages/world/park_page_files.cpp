// The park page's Import / Export menu: one park or every park written to
// the league's exchange folder as .prk files with their pictures, one park
// read from a chosen file or from the ballpark folder by its name, every
// park read from a chosen folder. The files' checks live in the model
// (exchange_files.h): a file is read whole before the shown park changes.

#include <string>

#include "model/database/database.h"
#include "model/exchange/exchange_files.h"
#include "model/exchange/stats_text_files.h"
#include "pages/world/park_page.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/message_box.h"
#include "ui/ui_codes.h"
#include "ui/wm/page_manager.h"

namespace {

constexpr int32_t EXPORT_HELP = 30000088;
constexpr int32_t IMPORT_HELP = 30000089;
constexpr int32_t COUNT_HELP = 0;

void tell(int32_t help, const char* title, const char* text)
{
    show_message_box_with_help(help, -1, title, text);
}

}  // namespace

// Works in pairs of codes: an ASK code puts up a question that carries the matching export code,
// and a CHOOSE code opens a chooser that carries the matching import code. The second command
// finds its input in the park or in file_dialog.
int32_t PARK_PAGE::files_command(WM_SCREEN_OBJECT*, int32_t code, int32_t)
{
    DATABASE& database = *current_database;
    FOLDER exchange;
    // Entered again for each command, so a confirmed export works out its folder afresh and does
    // not rely on what the question found.
    const bool have_exchange = enter_import_export_folder(&database, &exchange);
    switch (code) {
    case PARK_CODE_ASK_EXPORT: {
        const std::string text = std::string("The ballpark will be saved as: ") + exchange.path + "/" +
                                 park->name.c_str() +
                                 ".prk and the two ballpark images will be copied to the same location. Proceed?";
        ask(PARK_CODE_EXPORT, text.c_str());
        return WM_RESULT_NONE;
    }
    case PARK_CODE_EXPORT: {
        // The question is closed before the work starts, so the message with the result is put up
        // after that clearing and not swept away by it.
        wm_close_dialogs();
        FOLDER pictures;
        const bool have_pictures = ballpark_folder(&pictures);
        KELM_STRING path;
        // Without the exchange folder nothing is written and the export counts as failed. A
        // missing picture folder does not stop it: the park file is then exported with a null
        // folder for the pictures.
        const PARK_FILE_RESULT result =
            have_exchange ? export_park_file(*park, exchange, have_pictures ? &pictures : nullptr, &path)
                          : PARK_FILE_FAILED;
        if (result == PARK_FILE_FAILED) {
            tell(EXPORT_HELP, "Error!", "The export failed.");
            return WM_RESULT_NONE;
        }
        const std::string saved = std::string("File saved as:\n") + path.c_str();
        // A result that is neither FAILED nor DONE gets here too, and is reported as pictures that
        // could not be copied.
        tell(EXPORT_HELP, "Information",
             result == PARK_FILE_DONE ? saved.c_str() : "Could not copy ballpark pictures.");
        return WM_RESULT_NONE;
    }
    case PARK_CODE_ASK_EXPORT_ALL: {
        const std::string text = std::string("The ballparks will be exported to ") + exchange.path +
                                 ", and the two ballpark images will be copied to the same location. Proceed?";
        ask(PARK_CODE_EXPORT_ALL, text.c_str());
        return WM_RESULT_NONE;
    }
    case PARK_CODE_EXPORT_ALL:
        tell(COUNT_HELP, "Information", database.export_ballpark_files());
        request_refresh();
        return WM_RESULT_REMOVE_POPUP;
    case PARK_CODE_CHOOSE_IMPORT_FILE:
        // While a chooser is still held, a second request opens nothing.
        if (!file_dialog)
            open_file_dialog("Select a ballpark (*.prk) file...", exchange, FILE_CHOOSER_START_AT_RECENT, "prk",
                             false, "Load", PARK_CODE_IMPORT);
        return WM_RESULT_NONE;
    case PARK_CODE_IMPORT: {
        SELECT_FILE_DIALOG* dialog = file_dialog;
        // Let go before anything can return, so the next choose command finds no chooser held,
        // whether this import succeeds or fails.
        file_dialog = nullptr;
        if (!dialog)
            return WM_RESULT_REMOVE_POPUP;
        FOLDER pictures;
        const bool have_pictures = ballpark_folder(&pictures);
        const KELM_STRING name = dialog->get_selected_file();
        if (import_park_file(*park, dialog->current_folder, name.c_str(), have_pictures ? &pictures : nullptr) ==
            PARK_FILE_DONE)
            tell(IMPORT_HELP, "Information", "Import complete!");
        else
            tell(IMPORT_HELP, "Error!", "The import failed.");
        request_refresh();
        return WM_RESULT_REMOVE_POPUP;
    }
    case PARK_CODE_AUTO_IMPORT: {
        FOLDER ballparks;
        const KELM_STRING name = park->name + ".prk";
        const bool found = ballpark_folder(&ballparks);
        // The file is looked for under the park's own name: a park called Elm Field needs Elm
        // Field.prk. No picture folder is passed, as the file already comes from the ballpark
        // folder.
        if (found && import_park_file(*park, ballparks, name.c_str(), nullptr) == PARK_FILE_DONE) {
            tell(IMPORT_HELP, "Information", "Import complete!");
        } else {
            // The folder's path is quoted when the folder could be entered; otherwise the plain
            // word stands in for it.
            const std::string text = std::string("The import failed. Could not find file ") +
                                     (found ? ballparks.path : "ballparks") + "/" + name.c_str();
            tell(IMPORT_HELP, "Error!", text.c_str());
        }
        request_refresh();
        return WM_RESULT_REMOVE_POPUP;
    }
    case PARK_CODE_CHOOSE_IMPORT_FOLDER: {
        FOLDER start;
        start.set_to_macro("$MYCUSTDATA", false, nullptr, true);
        if (!file_dialog)
            open_file_dialog("Select folder containing ballpark data please...", start,
                             FILE_CHOOSER_FOLDER_ONLY | FILE_CHOOSER_START_AT_RECENT, "", false, "Select",
                             PARK_CODE_IMPORT_ALL);
        return WM_RESULT_NONE;
    }
    case PARK_CODE_IMPORT_ALL: {
        SELECT_FILE_DIALOG* dialog = file_dialog;
        file_dialog = nullptr;
        // The chooser's current folder is the input here, not a selected file. With no chooser
        // nothing is imported, but the page is still refreshed.
        if (dialog)
            tell(COUNT_HELP, "Information", database.import_ballpark_files(&dialog->current_folder));
        request_refresh();
        return WM_RESULT_REMOVE_POPUP;
    }
    default:
        // No case above returns this value, so the caller can tell a code that is not this menu's
        // from one that was dealt with.
        return WM_RESULT_HANDLED;
    }
}
