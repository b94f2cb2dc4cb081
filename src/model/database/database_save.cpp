/*
 * Saves the open game in a fixed order: the league folder is found or made, the critical files are
 * written as one transaction, then the follow-up files, and last the database is closed if asked.
 * A failed transaction skips everything after it and makes the save fail. A failed follow-up file
 * only adds a line to a shared warning text, shown in one box at the end, and the save still
 * counts as done.
 */
#include "model/database/database_save.h"

#include "model/database/auto_save.h"
#include "model/database/accounts_data.h"
#include "model/database/database.h"
#include "model/database/database_files.h"
#include "model/database/saved_games.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "platform/sys/window.h"
#include "platform/txt_file_cache.h"

namespace {

const char* const SAVE_LOG = "save_database";

// Starts with both callbacks null, so a program or test that registers none can still save.
DATABASE_SAVE_SERVICES save_services;

void log_save(const char* text)
{
    add_to_log_file(SAVE_LOG, text);
}

void set_progress_text(const char* text)
{
    const PROGRESS_DIALOG_HOOKS& hooks = registered_progress_dialog_hooks();
    if (hooks.set_text)
        hooks.set_text(text, 0);
}

// Step 3 of a save: the league folder object, made on first use.
bool ensure_league_folder(DATABASE* database)
{
    // A folder set by an earlier save or by other code is kept and not looked up again.
    if (database->league_folder != nullptr)
        return true;
    FOLDER* folder = new FOLDER();
    if (!select_macro_folder(folder, "$SAVEDGAMES")) {
        delete folder;
        error_msgbox("DATABASE::save_database - Could not open saved games folder!");
        return false;
    }
    if (!folder->enter_sub_folder(database->folder_name.c_str(), true)) {
        delete folder;
        error_msgbox("DATABASE::save_database - Could not open or create league folder!");
        return false;
    }
    // The database receives the folder only when both steps have worked. After a failure the
    // pointer stays null, so the next save tries again.
    database->league_folder = folder;
    return true;
}

// The files outside the transaction; each failure adds a line to warnings.
void save_follow_up_files(DATABASE* database, KELM_STRING* warnings)
{
    log_save("Saving news...");
    set_progress_text("Saving news");
    step_progress_bar();
    if (gs_txt_file_cache != nullptr)
        gs_txt_file_cache->flush_txt_file_cache();

    // The remaining files are built from the world and its settings, so without a world the news
    // is all there is to save here.
    if (database->world == nullptr)
        return;
    log_save("Saving games in progress...");
    if (!save_games_in_progress(database)) {
        warnings->append("Could not write file games_in_progress.dat.\n");
        log_save("Could not write file 'games_in_progress.dat'");
    }

    const WORLD_SETTINGS& settings = database->world->settings;
    // Accounts files belong to the commissioner; any other manager's save ends here without
    // writing them.
    if (database->active_human_manager == nullptr || !database->active_human_manager->is_commissioner())
        return;
    if (settings.online_league_mode) {
        log_save("Saving gm accounts data...");
        if (!save_accounts_data(database, false, false)) {
            warnings->append("Could not write file 'accountsdata_gms.dat'.\n");
            log_save("Could not write file 'accountsdata_gms.dat'");
        }
    }
    // The commissioner's file is also the only place of the registration's
    // access texts, which world.dat leaves out.
    if (settings.online_league_mode || settings.online_registered || !settings.online_access_text_1.is_empty() ||
        !settings.online_access_text_2.is_empty()) {
        log_save("Saving commish account data...");
        if (!save_accounts_data(database, true, false)) {
            warnings->append("Could not write file 'accountsdata_commish.dat'.\n");
            log_save("Could not write file 'accountsdata_commish.dat'");
        }
    }
}

void save_saved_games_entry(DATABASE* database, KELM_STRING* warnings)
{
    log_save("Saving saved games list...");
    if (!save_saved_game_file(database)) {
        warnings->append("Could not write file 'saved_games.dat'.\n");
        log_save("Could not save saved_game file");
    }
}

}  // namespace

void set_database_save_services(const DATABASE_SAVE_SERVICES& services)
{
    save_services = services;
}

bool DATABASE::save_database(bool close)
{
    KELM_STRING warnings("");
    bool result = true;
    // Tested before the dialog opens, so this exit and the next have nothing to undo.
    if (folder_name.is_empty())
        return false;
    if (!ensure_league_folder(this))
        return false;

    open_progress_bar_dialog("Please wait, saving database...", "Initializing", 19, false);
    set_shutdown_block_reason("Please wait, DUVA is saving the current game...");
    if (save_services.save_recent_page_links)
        save_services.save_recent_page_links();
    if (save_services.save_bookmark_page_links)
        save_services.save_bookmark_page_links();

    // The dialog and the shutdown block are already in place, so this exit must take both down
    // itself. The page links above are stored even when no game is open.
    if (!is_open) {
        close_progress_bar_dialog();
        set_shutdown_block_reason(nullptr);
        return false;
    }

    // Set before the files are written, so that the saved settings name the current manager; 0
    // means none.
    if (world != nullptr)
        world->settings.active_manager_id = active_human_manager != nullptr ? active_human_manager->id : 0;

    // While the day's games are being played live the records are in use
    // by them and are not repaired.
    if (world == nullptr || world->games_in_progress.count == 0)
        check_consistency();

    if (!save_critical_database_files(this)) {
        result = false;
    } else {
        save_follow_up_files(this, &warnings);
        save_saved_games_entry(this, &warnings);
        // Closing comes last because the steps above still read the world and the manager. It is
        // inside the success branch: a game whose files could not be written stays in memory.
        if (close) {
            log_save("Closing database...");
            set_progress_text("Closing database");
            step_progress_bar();
            close_database();
        }
    }

    set_progress_text("Closing...");
    close_progress_bar_dialog();
    if (!warnings.is_empty()) {
        KELM_STRING text("An error occurred while saving the database. The error is not critical but you should "
                         "check your database files and find out what's wrong:\n");
        msgbox("Warning", text.c_str(), MESSAGE_BOX_BUTTONS_OK, warnings.c_str(), "db_save_warnings");
    }
    // The block on shutting down is lifted only after the warning box has been answered.
    set_shutdown_block_reason(nullptr);
    return result;
}
