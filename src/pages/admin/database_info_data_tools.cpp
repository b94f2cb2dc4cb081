// The data-file tools of the database information page's Tools menu: the
// historical .hvx builds, the roster editor's export and import, the
// projections and minor-league statistics imports, the mobile edition's
// export, the model league scripts, the default modifiers and the
// storylines import. Each command runs one model operation and shows what
// it reported.

#include <cstring>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/exchange/stats_text_files.h"
#include "model/historical/hvx_conversion.h"
#include "model/historical/scratch_world_tools.h"
#include "model/text/storyline_xml.h"
#include "pages/admin/database_info_page.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/message_boxes.h"
#include "ui/app/favourite_folders.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/message_box.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/ui_codes.h"
#include "ui/wm/screen_areas.h"

namespace {

// Commands arrive as integer codes: is_data_tool_command tells whether a code belongs here, and
// handle_data_tool runs it on current_database and answers with a WM_RESULT value. A tool that
// asks first takes two calls: one opens the question with this page as its receiver, the next
// handles the OK or Cancel code. The storylines import also spans calls, with storylines_chooser
// holding the open dialog between them. Both functions go through HVX_BUILDS before their switch,
// so a build needs only a table row, while any other tool needs a case in each switch.
constexpr int32_t HELP_MODE_PAGE = 2;
const char* const STORYLINES_CHOOSER_TITLE = "Select a storylines XML file to import into this database";

struct HVX_BUILD {
    int32_t code;
    HVX_FILE which;
};
constexpr HVX_BUILD HVX_BUILDS[] = {
    {DATABASE_INFO_BUILD_HISTORICAL_DATABASE, HVX_FILE::DATABASE},
    {DATABASE_INFO_BUILD_MOBILE_HISTORICAL_DATABASE, HVX_FILE::TINDRA},
    {DATABASE_INFO_BUILD_HISTORICAL_LINEUPS, HVX_FILE::LINEUPS},
    {DATABASE_INFO_BUILD_HISTORICAL_TRANSACTIONS, HVX_FILE::TRANSACTIONS},
};

// One flag picks both the title and the text, so an error text cannot appear under "Done!".
void report(bool done, const char* done_text, const char* error_text)
{
    show_message_box_with_help(-1, -1, done ? "Done!" : "Error", done ? done_text : error_text);
}

// The tools that empty the world or play it on work on a scratch copy of
// the game; the question says so, the box says what they wrote or why not.
const char* const HISTORICAL_MODEL_SCRIPT_QUESTION =
    "This imports every season from 1871 to 2008 into a copy of this game, one after the other, and writes their "
    "leagues and teams as an sql script into the import_export folder of your league. It takes a while. Your game "
    "itself is not changed. Do you want to go on?";
const char* const DEFAULT_MODIFIERS_QUESTION =
    "This plays the first league of a copy of this game on to its playoffs, without injuries, trades or drafts, and "
    "adds the totals modifiers it calibrates to the modifiers file of your custom data. It takes a while. Your game "
    "itself is not changed. Do you want to go on?";

// The text comes from the outcome in both cases, so a tool has to fill it on failure as well as on
// success.
void report_scratch_tool(const SCRATCH_TOOL_OUTCOME& outcome)
{
    show_message_box_with_help(-1, -1, outcome.done ? "Done!" : "Error", outcome.text.c_str());
}

// After an import every cached page shows stale figures.
int32_t report_import(bool done, const char* error_text)
{
    report(done, "Import complete.", error_text);
    // This happens after a failed import too: done chooses the text of the box and nothing else.
    mark_all_pages_for_update();
    return WM_RESULT_REMOVE_POPUP;
}

}  // namespace

// The list holds the answer codes of the questions and the chooser's buttons besides the menu
// commands. It has to stay in step with handle_data_tool: a code named here without a case there
// would end in the default branch and do nothing.
bool DATABASE_INFO_PAGE::is_data_tool_command(int32_t code)
{
    for (const HVX_BUILD& build : HVX_BUILDS)
        if (build.code == code)
            return true;
    switch (code) {
    case DATABASE_INFO_EXPORT_ROSTER_EDITOR: case DATABASE_INFO_IMPORT_ROSTER_EDITOR:
    case DATABASE_INFO_IMPORT_ROSTER_EDITOR_OK: case DATABASE_INFO_IMPORT_ROSTER_EDITOR_CANCEL:
    case DATABASE_INFO_IMPORT_PROJECTIONS: case DATABASE_INFO_IMPORT_MINOR_LEAGUE_STATS:
    case DATABASE_INFO_EXPORT_MOBILE_DATABASE: case DATABASE_INFO_EXPORT_MODEL_LEAGUE_SCRIPT:
    case DATABASE_INFO_EXPORT_HISTORICAL_MODEL_SCRIPT: case DATABASE_INFO_CREATE_DEFAULT_MODIFIERS:
    case DATABASE_INFO_HISTORICAL_MODEL_SCRIPT_OK: case DATABASE_INFO_DEFAULT_MODIFIERS_OK:
    case DATABASE_INFO_SCRATCH_TOOL_CANCEL:
    case DATABASE_INFO_IMPORT_STORYLINES: case DATABASE_INFO_IMPORT_STORYLINES_SELECT:
    case DATABASE_INFO_IMPORT_STORYLINES_CANCEL: case DATABASE_INFO_IMPORT_STORYLINES_HELP:
        return true;
    default:
        return false;
    }
}

// The result tells the caller what becomes of the screen: opening a question, the chooser or the
// help gives WM_RESULT_NONE, a declined question closes its dialog, imports remove the popup, and
// exports and builds rebuild the pages.
int32_t DATABASE_INFO_PAGE::handle_data_tool(int32_t code)
{
    DATABASE* database = current_database;
    // The lineups code, for example, matches the third row and converts with HVX_FILE::LINEUPS.
    // The switch below has no cases for these codes.
    for (const HVX_BUILD& build : HVX_BUILDS)
        if (build.code == code) {
            // The conversion names its outcome in its own box.
            convert_db(database, build.which);
            return WM_RESULT_REBUILD_PAGES;
        }
    switch (code) {
    case DATABASE_INFO_EXPORT_ROSTER_EDITOR:
        report(database->export_teams_and_leagues(),
               "Export complete. The csv files have been saved in the import_export folder of your league.",
               "Could not export database.");
        return WM_RESULT_REBUILD_PAGES;
    case DATABASE_INFO_IMPORT_ROSTER_EDITOR:
        // Nothing is imported yet; the work waits for the OK code, which comes back as a command
        // of its own.
        show_confirm_box("Cancel", -1, this, DATABASE_INFO_IMPORT_ROSTER_EDITOR_OK,
                         DATABASE_INFO_IMPORT_ROSTER_EDITOR_CANCEL, "OK", "Question",
                         "Are you sure? This will only work if the database was exported properly and the CSV files "
                         "have been edited correctly.");
        return WM_RESULT_NONE;
    case DATABASE_INFO_IMPORT_ROSTER_EDITOR_OK:
        // The import runs while the arguments are evaluated, so it has finished before the box is
        // shown and the pages are marked.
        return report_import(database->import_db(), "Could not import database.");
    case DATABASE_INFO_IMPORT_ROSTER_EDITOR_CANCEL:
        return WM_RESULT_CLOSE_DIALOG;
    case DATABASE_INFO_IMPORT_PROJECTIONS:
        return report_import(database->import_projections(), "Could not import database.");
    case DATABASE_INFO_IMPORT_MINOR_LEAGUE_STATS: {
        // The import always answers with a text; only its completion note
        // is a success, any other text says what went wrong.
        KELM_STRING result;
        const char* text = import_stats_text_files(database, &result, STATS_FILES_MINOR_CSV);
        // The null test comes first because strstr must not be given a null pointer. The match is
        // case-sensitive: a text with "Complete" would count as a failure.
        const bool done = text && std::strstr(text, "COMPLETE") != nullptr;
        // On success the import's own text is dropped for the common completion message; on
        // failure it is shown, and a null or empty one gives way to the general error.
        return report_import(done, text && *text ? text : "Could not import database.");
    }
    case DATABASE_INFO_EXPORT_MOBILE_DATABASE:
        database->export_db();
        return WM_RESULT_REBUILD_PAGES;
    case DATABASE_INFO_EXPORT_MODEL_LEAGUE_SCRIPT:
        report(database->generate_model_league_data_script(0, true),
               "Export complete. The sql script has been saved in the import_export folder of your league.",
               "Could not export SQL code!");
        return WM_RESULT_REBUILD_PAGES;
    case DATABASE_INFO_EXPORT_HISTORICAL_MODEL_SCRIPT:
        show_confirm_box("Cancel", -1, this, DATABASE_INFO_HISTORICAL_MODEL_SCRIPT_OK,
                         DATABASE_INFO_SCRATCH_TOOL_CANCEL, "OK", "Question", HISTORICAL_MODEL_SCRIPT_QUESTION);
        return WM_RESULT_NONE;
    case DATABASE_INFO_CREATE_DEFAULT_MODIFIERS:
        show_confirm_box("Cancel", -1, this, DATABASE_INFO_DEFAULT_MODIFIERS_OK, DATABASE_INFO_SCRATCH_TOOL_CANCEL,
                         "OK", "Question", DEFAULT_MODIFIERS_QUESTION);
        return WM_RESULT_NONE;
    case DATABASE_INFO_HISTORICAL_MODEL_SCRIPT_OK:
        // The question spells out its seasons as plain text, so changing these constants does not
        // change what the user is told.
        report_scratch_tool(
            write_historical_model_script(database, HISTORICAL_MODEL_FIRST_SEASON, HISTORICAL_MODEL_LAST_SEASON));
        return WM_RESULT_REBUILD_PAGES;
    case DATABASE_INFO_DEFAULT_MODIFIERS_OK:
        report_scratch_tool(create_default_modifiers(database));
        return WM_RESULT_REBUILD_PAGES;
    // Both scratch tool questions share this code, since declining either one just closes it with
    // no tool run.
    case DATABASE_INFO_SCRATCH_TOOL_CANCEL:
        return WM_RESULT_CLOSE_DIALOG;
    case DATABASE_INFO_IMPORT_STORYLINES:
        open_storylines_chooser();
        return WM_RESULT_NONE;
    case DATABASE_INFO_IMPORT_STORYLINES_SELECT:
        import_chosen_storylines();
        return WM_RESULT_REMOVE_POPUP;
    case DATABASE_INFO_IMPORT_STORYLINES_CANCEL:
        // Without this reset open_storylines_chooser would take the dialog for still open and
        // return at once on the next command.
        storylines_chooser = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case DATABASE_INFO_IMPORT_STORYLINES_HELP:
        // The chooser stays open behind the help: neither its pointer nor the popup is touched.
        open_help_page(HELP_MODE_PAGE, DATABASE_INFO_PAGE_ID, 0);
        return WM_RESULT_NONE;
    default:
        return WM_RESULT_NONE;
    }
}

void DATABASE_INFO_PAGE::open_storylines_chooser()
{
    // One chooser at a time: the pointer is set from opening until Select or Cancel clears it.
    if (storylines_chooser)
        return;
    FOLDER start;
    // When the first step succeeds but the subfolder cannot be entered, start has already been
    // changed, so it is replaced by a default folder rather than left halfway.
    if (!start.set_to_macro("$MYCUSTDATA", false, nullptr, true) || !start.enter_sub_folder("storylines"))
        start = FOLDER();
    init_favourite_folders();
    auto* chooser = new (std::nothrow) SELECT_FILE_DIALOG(
        STORYLINES_CHOOSER_TITLE, &start, "", FILE_CHOOSER_ENDING_ONLY, ".xml", "STORYLINES_IMPORT_FOLDER",
        DIALOG_BUTTON_LAYOUT{"Help", DATABASE_INFO_IMPORT_STORYLINES_HELP, 0, DIALOG_BUTTON_HELP_KIND},
        DIALOG_BUTTON_LAYOUT{"Select", DATABASE_INFO_IMPORT_STORYLINES_SELECT, 0, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", DATABASE_INFO_IMPORT_STORYLINES_CANCEL, 0, DIALOG_BUTTON_NEGATIVE},
        &page_event_callback);
    if (!chooser)
        fatal_error_exit("DATABASE_INFO_PAGE::handle_page - unable to create select folder dialog");
    // Stored before the dialog is shown, so that a Select finds it.
    storylines_chooser = chooser;
    add_screen_object(false, chooser);
    chooser->show(true);
}

// Runs on Select. The field is cleared before anything can fail, so each early return leaves the
// page ready to open a new chooser. The local pointer is still read afterwards, so the popup may
// only be removed once this function has returned, as its caller's result asks.
void DATABASE_INFO_PAGE::import_chosen_storylines()
{
    SELECT_FILE_DIALOG* chooser = storylines_chooser;
    storylines_chooser = nullptr;
    if (!chooser)
        return;
    // Done ahead of the checks, so the path is remembered even if the import then fails.
    chooser->remember_recent_path();
    // A missing database and a database without an engine both end in the same notice.
    STORYLINE_ENGINE* engine = current_database ? current_database->storyline_engine : nullptr;
    if (!engine) {
        show_message_box_with_help(0, area_index, "Attention",
                                   "Storylines are not enabled for this database. Set storylines_enabled to 1 in "
                                   "settings/db.cfg");
        return;
    }
    const KELM_STRING file = chooser->get_selected_file();
    KELM_STRING error;
    if (file.is_empty()) {
        show_message_box_with_help(-1, -1, "Error", "No storylines file was chosen.");
        return;
    }
    // The folder and the file name are passed separately. A successful import shows no box from
    // here.
    if (!import_from_xml(engine, &chooser->current_folder, file.c_str(), &error)) {
        // The importer's own reason is preferred; the general sentence stands in when it left
        // error empty.
        const std::string text = std::string("The storylines could not be imported from the file. ") +
                                 (error.is_empty() ? "It is missing, too large or not well-formed." : error.c_str());
        show_message_box_with_help(-1, -1, "Error", text.c_str());
    }
}
