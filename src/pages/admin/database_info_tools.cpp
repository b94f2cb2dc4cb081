// The Tools menu of the database information page and the commands it and
// its dialogs send: the dumps (database_info_dumps.cpp), the import/export
// folder, purging deleted records, reloading the world data, name fixes,
// picture previews and the custom folders of the view's "..." buttons.
// Each command is one model or application operation that reports its
// outcome.

#include <cstring>
#include <string>
#include <strings.h>

#include "model/database/database.h"
#include "model/database/name_fixes.h"
#include "model/database/purge.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "model/world/world_geo_xml.h"
#include "pages/admin/database_info_page.h"
#include "pages/admin/storylines_list_dialog.h"
#include "pages/admin/database_manual.h"
#include "pages/setup_dialogs/custom_folder_chooser.h"
#include "platform/kelm_string.h"
#include "platform/message_boxes.h"
#include "platform/sys/game_explorer.h"
#include "ui/app/picture_preview_pages.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/message_box.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/ui_codes.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t TOOLS_MENU_HEIGHT = 21;
constexpr int32_t TOOLS_MENU_MARGIN = 16;
constexpr int32_t PURGE_WORD_LIMIT = 50;

const char* const PURGE_TEXT =
    "You should only use this feature if you have hundreds of deleted teams, players or coaches in your database. "
    "Deleted records are no problem at all, but purging them will make the database files smaller and reduce "
    "memory usage. Unfortunately, the purging can also cause trouble because it will change all player and team "
    "IDs in all stats and history data and text files, which has a lot potential for database damage. So, only do "
    "this if you're having trouble with the file size.\n+++ MAKE A BACKUP OF YOUR COMPLETE LEAGUE FOLDER BEFORE "
    "YOU START THIS ROUTINE! +++";
// The "..." buttons' folder kinds: the custom folder's index and the
// chooser's "Select" code.
struct FOLDER_KIND {
    // Sent by the "..." button; handle_page answers it by opening the chooser.
    int32_t code;
    // Tells open_custom_folder_chooser and take_custom_folder_choice which folder is meant; the
    // database folder has index 0.
    int32_t index;
    // Sent back to handle_page when a folder has been picked, and so the only link from the choice
    // to its kind.
    int32_t select_code;
};
// No code may stand in two rows, because the lookup stops at the first match. A new kind needs its
// row here and both its codes in the switch of handle_page.
constexpr FOLDER_KIND FOLDER_KINDS[] = {
    {DATABASE_INFO_CHOOSE_DATABASE_FOLDER, 0, DATABASE_INFO_SELECT_DATABASE_FOLDER},
    {DATABASE_INFO_CHOOSE_PHOTOS_FOLDER, DATABASE_CUSTOM_PHOTOS_FOLDER, DATABASE_INFO_SELECT_PHOTOS_FOLDER},
    {DATABASE_INFO_CHOOSE_LOGOS_FOLDER, DATABASE_CUSTOM_LOGOS_FOLDER, DATABASE_INFO_SELECT_LOGOS_FOLDER},
    {DATABASE_INFO_CHOOSE_JERSEYS_FOLDER, DATABASE_CUSTOM_JERSEYS_FOLDER, DATABASE_INFO_SELECT_JERSEYS_FOLDER},
    {DATABASE_INFO_CHOOSE_BALLCAPS_FOLDER, DATABASE_CUSTOM_BALLCAPS_FOLDER, DATABASE_INFO_SELECT_BALLCAPS_FOLDER},
};

// Finds the row by either of its codes: the logos button's code and the logos chooser's "Select"
// code both give the logos row. Null means that the code is no folder command, which handle_page
// uses as a test before it checks the user's rights.
const FOLDER_KIND* folder_kind(int32_t code)
{
    for (const FOLDER_KIND& kind : FOLDER_KINDS)
        if (kind.code == code || kind.select_code == code)
            return &kind;
    return nullptr;
}

const char* const RELOAD_TITLE = "Reload world data XML file";
const char* const NAMES_TITLE = "Replace names";

// The commands that exist only with the developer tools; sent without them
// they do nothing.
bool needs_developer_tools(int32_t code)
{
    switch (code) {
    // The numbers are compared with the same raw code that handle_page receives. A command that
    // gets another number must be changed here too, or it slips past this check.
    case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 13: case 14: case 15: case 16:
    case 17: case 18: case 26: case 27: case 29: case 30: case 31: case 62: case 63: case 76:
    case DATABASE_INFO_HISTORICAL_MODEL_SCRIPT_OK: case DATABASE_INFO_DEFAULT_MODIFIERS_OK:
        return true;
    default:
        return false;
    }
}

// Names the commands that the switch of handle_page carries out itself and that need the
// commissioner's rights. The dumps, data tools, speech, storyline tests and folder buttons have
// tests of their own. A new tool in that switch must be listed here, otherwise it runs without the
// check on rights.
bool is_tool_command(int32_t code)
{
    switch (code) {
    case DATABASE_INFO_OPEN_IMPORT_EXPORT_FOLDER: case DATABASE_INFO_PURGE: case DATABASE_INFO_PURGE_OK:
    case DATABASE_INFO_PURGE_CANCEL: case DATABASE_INFO_REPLACE_NAMES: case DATABASE_INFO_REPLACE_NAMES_OK:
    case DATABASE_INFO_REPLACE_NAMES_DONE: case DATABASE_INFO_RELOAD_WORLD: case DATABASE_INFO_RELOAD_WORLD_ASK:
    case DATABASE_INFO_RELOAD_WORLD_ADD: case DATABASE_INFO_RELOAD_WORLD_UPDATE:
    case DATABASE_INFO_RELOAD_WORLD_DONE: case DATABASE_INFO_PICTURE_PREVIEW:
    case DATABASE_INFO_FULL_PICTURE_PREVIEW: case DATABASE_INFO_FOLDER_CHOOSER_HELP:
    case DATABASE_INFO_FOLDER_CHOOSER_CANCEL: case DATABASE_INFO_OPEN_STORYLINES:
        return true;
    default:
        return false;
    }
}

// The menu must already have its popup; build_tools_menu makes sure of that before the first item.
// The separator is drawn before the item, so a true starts a new group.
void add_item(WM_MENU* menu, int32_t code, bool separator_before, const char* caption)
{
    menu->popup->add_item(&page_event_callback, widget_code(code), 0, separator_before, caption);
}

// Puts up a question and returns at once: the answer comes later, as the pressed button's code,
// through page_event_callback to the page.
void show_box(WM_PAGE_BASE* page, const char* title, const char* text, const DIALOG_BUTTON_LAYOUT& first,
              const DIALOG_BUTTON_LAYOUT& second)
{
    auto* box = new (std::nothrow) MESSAGE_BOX(&wm_skin, title, text, first, second, &page_event_callback);
    // When the box cannot be made the failure is only logged, so a question that never appears
    // also never sends a code and its action does not run.
    if (!box) {
        log_failed_widget("MESSAGE_BOX", "it could not be made");
        return;
    }
    page->add_screen_object(false, box);
    box->show(true);
}

// The same for three buttons. This MESSAGE_BOX constructor takes no skin argument, unlike the one
// for two.
void show_box(WM_PAGE_BASE* page, const char* title, const char* text, const DIALOG_BUTTON_LAYOUT& first,
              const DIALOG_BUTTON_LAYOUT& second, const DIALOG_BUTTON_LAYOUT& third)
{
    auto* box = new (std::nothrow) MESSAGE_BOX(title, text, first, second, third, &page_event_callback);
    if (!box) {
        log_failed_widget("MESSAGE_BOX", "it could not be made");
        return;
    }
    page->add_screen_object(false, box);
    box->show(true);
}

// A box with one "OK" that sends the code.
void show_ok_box(WM_PAGE_BASE* page, const char* title, const char* text, int32_t code)
{
    // This constructor takes the bare code where the others take a button layout.
    auto* box = new (std::nothrow) MESSAGE_BOX(&wm_skin, title, text, code, 0, DIALOG_BUTTON_POSITIVE,
                                               &page_event_callback);
    if (!box) {
        log_failed_widget("MESSAGE_BOX", "it could not be made");
        return;
    }
    page->add_screen_object(false, box);
    box->show(true);
}

}  // namespace

// The one rule for who may use the tools. build_tools_menu asks it to decide whether there is a
// menu, and handle_page asks it again for each tool command. As it refuses a null database, the
// tool commands behind that check can use the database without testing it.
bool database_info_tools_allowed(const DATABASE* database)
{
    if (!database || !database->is_open)
        return false;
    const WORLD* world = database->world;
    // A database without a world counts as an offline one and is allowed, so a command that needs
    // the world has to test for it itself, as the reload does.
    if (!world || !world->settings.online_league_mode)
        return true;
    const HUMAN_MANAGER* manager = database->active_human_manager;
    // In an online league a missing active manager means no rights.
    return manager && manager->has_commissioner_rights();
}

// "PURGE" and "Purge" pass, "purge " and "purged" do not. Null is refused before the comparison,
// which needs a real string.
bool database_info_is_purge_word(const char* entered)
{
    // Exactly the word, in any case: a blank around it is not the word.
    return entered && strcasecmp(entered, "purge") == 0;
}

// Makes the menu, fills it and hands it to the frame's toolbar. On each early return the frame
// gets no button and tools_menu keeps the value it had.
void DATABASE_INFO_PAGE::build_tools_menu(PANEL_FRAME* frame)
{
    if (!frame || !database_info_tools_allowed(current_database))
        return;
    WM_MENU* menu =
        make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.rect = {0, 0, 1, TOOLS_MENU_HEIGHT}, .caption = "Tools"});
    // Items are added through the popup, so a menu without one is of no use and is deleted here,
    // before anything else knows of it. Deleting a null menu does nothing.
    if (!menu || !menu->popup) {
        delete menu;
        log_failed_widget("WM_MENU", "the tools menu could not be made");
        return;
    }
    menu->set_text("Tools", true);
    // The width is read after the caption has been set and then gets the margin: a width of 40
    // becomes 56. The sum is an int, hence the cast.
    menu->resize(int16_t(menu->width + TOOLS_MENU_MARGIN), menu->height, true);
    add_item(menu, DATABASE_INFO_CONFIGURE_ACCESS, false, "Configure SQL dump for MS Access");
    add_item(menu, DATABASE_INFO_CONFIGURE_MYSQL, false, "Configure SQL dump for MySQL");
    add_item(menu, DATABASE_INFO_CONFIGURE_CSV, false, "Configure data export to CSV files");
    add_item(menu, DATABASE_INFO_DUMP_ACCESS, true, "Create SQL dump for MS Access");
    add_item(menu, DATABASE_INFO_DUMP_MYSQL, false, "Create SQL dump for MySQL");
    add_item(menu, DATABASE_INFO_DUMP_CSV, false, "Export data to CSV files");
    add_item(menu, DATABASE_INFO_EXPORT_MYSQL, true, "Export data directly into a MySQL database");
    add_item(menu, DATABASE_INFO_OPEN_IMPORT_EXPORT_FOLDER, true, "Open import/export folder");
    // Leaving the items out is only half of the guard: handle_page also drops the codes named in
    // needs_developer_tools when the tools are off.
    if (gs_developer_tools) {
        add_item(menu, DATABASE_INFO_BUILD_HISTORICAL_DATABASE, true, "Create historical_database.hvx");
        add_item(menu, DATABASE_INFO_BUILD_MOBILE_HISTORICAL_DATABASE, true, "Create Tindra historical_database.hvx");
        add_item(menu, DATABASE_INFO_BUILD_HISTORICAL_LINEUPS, false, "Create historical_lineups.hvx");
        add_item(menu, DATABASE_INFO_BUILD_HISTORICAL_TRANSACTIONS, false, "Create historical_transactions.hvx");
        add_item(menu, DATABASE_INFO_CREATE_DEFAULT_MODIFIERS, false, "Create default modifiers");
        add_item(menu, DATABASE_INFO_EXPORT_ROSTER_EDITOR, true, "Export DB for roster editor");
        add_item(menu, DATABASE_INFO_IMPORT_ROSTER_EDITOR, false, "Import DB from roster editor");
        add_item(menu, DATABASE_INFO_IMPORT_PROJECTIONS, true, "Import 2011 projections");
        add_item(menu, DATABASE_INFO_IMPORT_MINOR_LEAGUE_STATS, false, "Import 2011 minor league stats");
        add_item(menu, DATABASE_INFO_EXPORT_MOBILE_DATABASE, true, "Export DB for Tindra");
        add_item(menu, DATABASE_INFO_EXPORT_MODEL_LEAGUE_SCRIPT, true, "Export SQL code to create model league data");
        add_item(menu, DATABASE_INFO_EXPORT_HISTORICAL_MODEL_SCRIPT, false,
                 "Export SQL code to create model of all historical league data");
    }
    // Stands between the two developer blocks because everyone who gets the menu may import
    // storylines. The purge item below starts its own group, so the separators come out right with
    // or without those blocks.
    add_item(menu, DATABASE_INFO_IMPORT_STORYLINES, true, "Import storylines from XML file");
    if (gs_developer_tools) {
        add_item(menu, DATABASE_INFO_STORYLINES_START, true, "Storyline engine: start");
        add_item(menu, DATABASE_INFO_STORYLINES_PROCEED, false, "Storyline engine: proceed");
        add_item(menu, DATABASE_INFO_STORYLINES_COMPLETE, false, "Storyline engine: complete");
        add_item(menu, DATABASE_INFO_STORYLINES_LIST, false, "Storyline engine: list ongoing");
        add_item(menu, DATABASE_INFO_OPEN_STORYLINES, false, "Storyline engine: open list");
        add_item(menu, DATABASE_INFO_TEST_SPEECH, true, "Test text-to-speech");
    }
    add_item(menu, DATABASE_INFO_PURGE, true, "Purge deleted records from database");
    add_item(menu, DATABASE_INFO_RELOAD_WORLD, false, "Reload world database from XML file");
    add_item(menu, DATABASE_INFO_REPLACE_NAMES, false, "Replace names");
    add_item(menu, DATABASE_INFO_PICTURE_PREVIEW, true, "Create logo & picture preview (all leagues)");
    add_item(menu, DATABASE_INFO_FULL_PICTURE_PREVIEW, false, "Create FULL logo & picture preview");
    // The popup is positioned once the items are all in and the menu has its final size.
    menu->position_popup();
    frame->add_toolbar_button(menu);
    // Remembered only after the toolbar has taken the menu, so a failed build never leaves a
    // deleted menu here.
    tools_menu = menu;
}

// Takes a command through two gates, developer tools and commissioner's rights, then offers it to
// the groups that have their own handlers, then to the switch, and last to PAGE_BASE. The return
// value tells the window manager what to do next, such as removing the popup, rebuilding the pages
// or quitting.
int32_t DATABASE_INFO_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    DATABASE* database = current_database;
    // Refused without a message, like a tool command without the rights below.
    if (needs_developer_tools(code) && !gs_developer_tools)
        return WM_RESULT_NONE;
    // The tools are the commissioner's in an online league: a command sent
    // around the hidden menu does nothing either.
    if ((is_tool_command(code) || folder_kind(code) || is_dump_command(code) || is_data_tool_command(code) ||
         is_speech_command(code) || is_storyline_test_command(code)) &&
        !database_info_tools_allowed(database))
        return WM_RESULT_NONE;
    // The groups must come after the check on rights: run_storyline_test, for one, uses the
    // current database without a null test. A code that belonged to two groups would go to the
    // first one asked.
    if (is_speech_command(code))
        return handle_speech_command(code);
    if (is_storyline_test_command(code))
        return run_storyline_test(code);
    if (is_dump_command(code))
        return handle_dump_command(code);
    if (is_data_tool_command(code))
        return handle_data_tool(code);
    switch (code) {
    case DATABASE_INFO_OPEN_STORYLINES:
        // OPEN_STORYLINES is among the tool commands, so the database is known to be there.
        if (!database->storylines_enabled) {
            show_message_box_with_help(0, area_index, "Attention",
                                       "Storylines are not enabled for this database. Set storylines_enabled to 1 "
                                       "in settings/db.cfg");
            return WM_RESULT_NONE;
        }
        open_storylines_list_dialog();
        return WM_RESULT_NONE;
    case DATABASE_INFO_OPEN_IMPORT_EXPORT_FOLDER:
        // Without an import/export folder the command does nothing and shows no message.
        if (database->import_export_folder)
            open_folder_in_explorer(database->import_export_folder);
        return WM_RESULT_NONE;
    case DATABASE_INFO_PURGE: {
        // A second dialog would replace the pointer from which PURGE_OK reads the word.
        if (purge_dialog)
            return WM_RESULT_NONE;
        auto* dialog = new (std::nothrow) ENTER_TEXT_DIALOG(
            &wm_skin, "Purge deleted data", PURGE_TEXT, "Enter the word 'purge':", "", PURGE_WORD_LIMIT,
            ENTER_TEXT_NEEDED, DIALOG_BUTTON_LAYOUT{"OK", DATABASE_INFO_PURGE_OK, 0, DIALOG_BUTTON_POSITIVE},
            DIALOG_BUTTON_LAYOUT{"Cancel", DATABASE_INFO_PURGE_CANCEL, 0, DIALOG_BUTTON_NEGATIVE},
            &page_event_callback, 0);
        if (!dialog) {
            log_failed_widget("ENTER_TEXT_DIALOG", "it could not be made");
            return WM_RESULT_NONE;
        }
        // Set only once the dialog exists. PURGE_OK and PURGE_CANCEL clear it, and until then
        // further purge commands are ignored.
        purge_dialog = dialog;
        add_screen_object(false, dialog);
        dialog->show(true);
        return WM_RESULT_NONE;
    }
    case DATABASE_INFO_PURGE_OK: {
        const std::string entered = purge_dialog ? purge_dialog->get_text() : "";
        // The word has been copied into "entered" by now, so the pointer can go whatever the
        // outcome; the menu item can then open a new dialog.
        purge_dialog = nullptr;
        // A wrong word closes the dialog without purging and without a message.
        if (!database_info_is_purge_word(entered.c_str()))
            return WM_RESULT_REMOVE_POPUP;
        // The purge fills these in. They start at zero, so counts it leaves untouched read as
        // nothing removed.
        int32_t teams = 0, players = 0, coaches = 0;
        const bool purged = purge_deleted_persons_and_teams(&teams, &players, &coaches);
        // Only when all three are zero does the game go on. One removed player, counts 0, 1 and 0,
        // is enough for the report and the forced exit.
        if (teams == 0 && players == 0 && coaches == 0) {
            // A purge that could not start changed nothing; the operation
            // has said why.
            if (purged)
                show_message_box_with_help(-1, -1, "Purge Deleted Data",
                                           "Purge process finished. No action was taken because no deleted teams, "
                                           "players or coaches where found in this game database.");
            return WM_RESULT_REMOVE_POPUP;
        }
        const std::string report = "Purge process finished! GAME WILL EXIT TO FORCE A RESTART.\n"
                                   "Number of teams removed from database: " +
                                   std::to_string(teams) + "\nNumber of players removed from database: " +
                                   std::to_string(players) + "\nNumber of coaches removed from database: " +
                                   std::to_string(coaches);
        // The report comes first because the game is on its way out after it. The exit is needed
        // since a purge changes the IDs of players and teams, and data already loaded could still
        // hold the old ones.
        show_message_box_without_help(-1, "Purge Deleted Data", report.c_str());
        wm_close_dialogs();
        return WM_RESULT_QUIT;
    }
    case DATABASE_INFO_PURGE_CANCEL:
        // Without this the menu item would find a dialog still noted as open and ignore each later
        // purge command.
        purge_dialog = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case DATABASE_INFO_REPLACE_NAMES:
        // Only asks. The names are replaced when the box's OK comes back as REPLACE_NAMES_OK.
        show_box(this, NAMES_TITLE,
                 "This function replaces certain names, for example if they include typos. To use it, place a text "
                 "file 'namefixes.txt' in the import_export folder of this database and then call this function. "
                 "The file must contain one name pair oldname / newname per line, separated by a tabulator "
                 "character.",
                 DIALOG_BUTTON_LAYOUT{"OK", DATABASE_INFO_REPLACE_NAMES_OK, 0, DIALOG_BUTTON_POSITIVE},
                 DIALOG_BUTTON_LAYOUT{"Cancel", DATABASE_INFO_REPLACE_NAMES_DONE, 0, DIALOG_BUTTON_NEGATIVE});
        return WM_RESULT_NONE;
    case DATABASE_INFO_REPLACE_NAMES_OK: {
        KELM_STRING report;
        // Success and failure look alike here: whatever replace_names wrote into the report is
        // shown.
        replace_names(&report);
        show_ok_box(this, NAMES_TITLE, report.c_str(), DATABASE_INFO_REPLACE_NAMES_DONE);
        return WM_RESULT_REMOVE_POPUP;
    }
    // The boxes of these two tools are not remembered in a field, so closing them leaves no
    // pointer to clear, unlike the purge dialog.
    case DATABASE_INFO_REPLACE_NAMES_DONE:
    case DATABASE_INFO_RELOAD_WORLD_DONE:
        return WM_RESULT_REMOVE_POPUP;
    case DATABASE_INFO_RELOAD_WORLD:
        // The first of two questions: OK leads to RELOAD_WORLD_ASK, whose answer starts the
        // reload. Nothing is changed before that second answer.
        show_box(this, RELOAD_TITLE,
                 "ARE YOU SURE? This function reloads the world data from the world_default.xml file to implement "
                 "changes. It will use the data IDs to identify the records, so it will only work if you did not "
                 "change the IDs in your world default database when you created this database. Make a backup of "
                 "your database before you run this function!",
                 DIALOG_BUTTON_LAYOUT{"OK", DATABASE_INFO_RELOAD_WORLD_ASK, 0, DIALOG_BUTTON_POSITIVE},
                 DIALOG_BUTTON_LAYOUT{"Cancel", DATABASE_INFO_RELOAD_WORLD_DONE, 0, DIALOG_BUTTON_NEGATIVE});
        return WM_RESULT_NONE;
    case DATABASE_INFO_RELOAD_WORLD_ASK:
        // "No" is not a way out: it runs the reload without adding records. Only "Cancel" leaves
        // the data alone, which is why it has the negative button style and "No" the free one.
        show_box(this, RELOAD_TITLE,
                 "Do you want to update and add missing nations, states and cities to your database, or do you "
                 "just want to update the existing data? Click \"Yes\" to add missing data or \"No\" to run an "
                 "update.",
                 DIALOG_BUTTON_LAYOUT{"Yes", DATABASE_INFO_RELOAD_WORLD_ADD, 0, DIALOG_BUTTON_POSITIVE},
                 DIALOG_BUTTON_LAYOUT{"No", DATABASE_INFO_RELOAD_WORLD_UPDATE, 0, DIALOG_BUTTON_FREE},
                 DIALOG_BUTTON_LAYOUT{"Cancel", DATABASE_INFO_RELOAD_WORLD_DONE, 0, DIALOG_BUTTON_NEGATIVE});
        return WM_RESULT_REMOVE_POPUP;
    case DATABASE_INFO_RELOAD_WORLD_ADD:
    case DATABASE_INFO_RELOAD_WORLD_UPDATE: {
        // The two answers differ only in this flag and in the sentence it adds to the report.
        const bool add = code == DATABASE_INFO_RELOAD_WORLD_ADD;
        std::string text = "The world data has been updated.";
        if (add)
            text += " Missing data has been added.";
        // The && binds tighter than the ?:, so a missing world skips the reload and gives the
        // error text. A successful run with "Yes" reads "Success! The world data has been updated.
        // Missing data has been added."; on an error the prepared text is dropped whole.
        text = database->world && reload_world_xml(database->world, add) ? "Success! " + text : "An error occurred.";
        show_ok_box(this, RELOAD_TITLE, text.c_str(), DATABASE_INFO_RELOAD_WORLD_DONE);
        return WM_RESULT_REMOVE_POPUP;
    }
    case DATABASE_INFO_PASSWORD_HELP:
        return WM_RESULT_NONE;
    case DATABASE_INFO_MAKE_MANUAL:
        // No control sends it: a developer's tool, started by hand.
        generate_installed_manual();
        return WM_RESULT_NONE;
    case DATABASE_INFO_PICTURE_PREVIEW:
    case DATABASE_INFO_FULL_PICTURE_PREVIEW:
        // Both previews are the same call; the flag is true only for the full one.
        create_picture_preview_pages(nullptr, code == DATABASE_INFO_FULL_PICTURE_PREVIEW);
        return WM_RESULT_NONE;
    case DATABASE_INFO_CHOOSE_DATABASE_FOLDER:
    case DATABASE_INFO_CHOOSE_PHOTOS_FOLDER:
    case DATABASE_INFO_CHOOSE_LOGOS_FOLDER:
    case DATABASE_INFO_CHOOSE_JERSEYS_FOLDER:
    case DATABASE_INFO_CHOOSE_BALLCAPS_FOLDER:
        // Only opens the chooser. The choice arrives later as one of the "Select" codes below, or
        // as the cancel code.
        open_folder_chooser(code);
        return WM_RESULT_NONE;
    case DATABASE_INFO_SELECT_DATABASE_FOLDER:
    case DATABASE_INFO_SELECT_PHOTOS_FOLDER:
    case DATABASE_INFO_SELECT_LOGOS_FOLDER:
    case DATABASE_INFO_SELECT_JERSEYS_FOLDER:
    case DATABASE_INFO_SELECT_BALLCAPS_FOLDER: {
        // The chooser is moved to a local and the field cleared first, so the page no longer
        // counts it as open when the pages are rebuilt.
        SELECT_FILE_DIALOG* chooser = folder_chooser;
        folder_chooser = nullptr;
        // The lookup cannot give null here: each of the five case labels is the select code of a
        // row in FOLDER_KINDS. A label added without its row would break this.
        take_custom_folder_choice(chooser, database, folder_kind(code)->index);
        // Removing the popup alone would leave the page as it was built before the choice; the
        // rebuild lets it be made anew with the folder just taken.
        return WM_RESULT_REBUILD_PAGES_DROP_POPUPS;
    }
    case DATABASE_INFO_FOLDER_CHOOSER_HELP:
        // The chooser stays open behind the help, so folder_chooser is kept.
        open_custom_folder_help();
        return WM_RESULT_NONE;
    case DATABASE_INFO_FOLDER_CHOOSER_CANCEL:
        // The cancel code is the same for all folder kinds, as there is no choice to store.
        // Clearing the field is what lets a "..." button open a chooser again.
        folder_chooser = nullptr;
        return WM_RESULT_REBUILD_PAGES_DROP_POPUPS;
    default:
        // Codes that are not this page's own go on to the base class with their arguments
        // unchanged.
        return PAGE_BASE::handle_page(object, code, value);
    }
}

// Gives the chooser the codes it is to send back. Help and cancel are shared by all kinds; only
// the select code differs, because it has to tell handle_page which folder was being chosen.
void DATABASE_INFO_PAGE::open_folder_chooser(int32_t code)
{
    const FOLDER_KIND* kind = folder_kind(code);
    // An unknown code or a chooser that is still open ends the call, so the pointer to the open
    // one is not overwritten.
    if (!kind || folder_chooser)
        return;
    folder_chooser = open_custom_folder_chooser(
        this, current_database, kind->index,
        CUSTOM_FOLDER_CHOOSER_CODES{.select = kind->select_code,
                                    .help = DATABASE_INFO_FOLDER_CHOOSER_HELP,
                                    .cancel = DATABASE_INFO_FOLDER_CHOOSER_CANCEL},
        "DATABASE_INFO_PAGE");
}
