/*
 * Copies a game by a round trip through disk: the loaded game's writers run with its league folder
 * pointed at a new temp folder, and the matching readers fill a fresh DATABASE from there. The
 * constructor notes the globals, writes, switches the globals and reads, ending at the first
 * failure with failure_text set. restore() undoes it all, both for a failed construction and for
 * the destructor. Because the replaced state is global, copies alive at the same time must end in
 * the reverse order of their making.
 */
#include "model/database/scratch_database.h"

#include <stdlib.h>

#include <array>
#include <filesystem>
#include <new>
#include <vector>

#include "model/database/auto_save.h"
#include "model/database/database.h"
#include "model/database/database_files.h"
#include "model/database/database_records.h"
#include "model/database/injury_tables.h"
#include "model/newgame/names_database.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"
#include "platform/txt_file_cache.h"

namespace {

// The record files the copy is made of, each written by the loaded game
// and read back by the copy. Mail is left out: its writer also stores the
// loaded game's changed letters in the game's own folder.
struct RECORD_FILE {
    // Put into the failure text as it stands: a failed save_parks gives "The game's ballparks
    // could not be copied into ...".
    const char* what;
    bool (*write)(DATABASE*);
    bool (*read)(DATABASE*);
};
// Written and read in this order, in both cases after the world, which has its own calls.
const RECORD_FILE RECORD_FILES[] = {
    {"names", save_names_file, load_names},
    {"teams", save_teams, load_teams},
    {"ballparks", save_parks, load_parks},
    {"weather", save_weather, load_weather},
    {"coaches", save_coaches, load_coaches},
    {"players", save_players, load_players},
    {"scouting sets", save_scouting_sets, load_scouting_sets},
    {"managers", save_human_managers, load_human_managers},
    {"contract offers", save_contract_offers, load_contract_offers},
    {"trades", save_trades, load_trades},
};

// The game's own injury tables, read before the custom and installed ones.
const char* const INJURY_TABLES[] = {"injuries.txt", "off_field_injuries.txt"};

}  // namespace

SCRATCH_DATABASE::SCRATCH_DATABASE(DATABASE* game) : loaded(game)
{
    // Noted before the first return: the destructor runs even when the constructor gives up early,
    // and restore() then writes all of these back unconditionally.
    previous_database = current_database;
    previous_world = current_world;
    previous_cache = gs_txt_file_cache;
    previous_data_version = loaded_data_version;
    previous_notice = status_notice;
    previous_league_id = current_league_id;
    previous_team_id = current_team_id;
    previous_scouting_director_id = current_scouting_director_id;
    if (!loaded || !loaded->world) {
        failure_text = "No game is loaded.";
        return;
    }
    // No restore() is needed here, as no global has been switched yet; a folder already made is
    // removed by the destructor.
    if (!make_folder() || !write_loaded_records())
        return;
    // Both are allocated before any global changes; if just one succeeds, restore() frees that
    // one.
    own_cache = new (std::nothrow) TXT_FILE_CACHE(512);
    copy = new (std::nothrow) DATABASE("Scratch.lg");
    if (!own_cache || !copy) {
        failure_text = "There is not enough memory for a copy of the game.";
        restore();
        return;
    }
    // Switched before the reading, so that a text line queued by a reader lands in the copy's
    // queue and not in the loaded game's.
    gs_txt_file_cache = own_cache;
    current_database = copy;
    if (!read_records())
        restore();
}

SCRATCH_DATABASE::~SCRATCH_DATABASE()
{
    restore();
}

bool SCRATCH_DATABASE::make_folder()
{
    FOLDER user;
    if (!path_macro_exists("$MYUSERDATA") || !user.set_to_macro("$MYUSERDATA", true, nullptr, true) ||
        !user.enter_sub_folder("temp", true)) {
        failure_text = "The user's data folder has no temp folder for a copy of the game.";
        return false;
    }
    std::string pattern = std::string(user.path) + "/scratch_XXXXXX";
    // mkdtemp replaces the six X's in place, so it needs the string's own writable buffer, and it
    // creates the folder under a name not yet in use.
    if (!mkdtemp(pattern.data()) || !folder.set_path_if_exists(pattern.c_str())) {
        failure_text = std::string("No folder for a copy of the game could be made in ") + user.path + ".";
        return false;
    }
    // Set only now that the folder exists: restore() deletes whatever root names with all its
    // contents, and an empty root means there is nothing to delete.
    root = folder.path;
    return true;
}

bool SCRATCH_DATABASE::write_loaded_records()
{
    // The writers store into the game's league folder: pointed at the
    // scratch folder for the copy, then back. The teams' writer empties
    // the news texts the session gathered, as a save does; the game keeps
    // them, since nothing of it is saved here.
    std::vector<std::array<KELM_STRING, 4>> news(size_t(loaded->teams.count));
    // Kept by position in the team list, with empty texts for a null slot. The loop after the
    // writing uses the same positions, so no writer may add, remove or reorder teams.
    for (int32_t i = 0; i < loaded->teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(loaded->teams.get(i)))
            news[size_t(i)] = {team->major_transactions_text, team->transactions_text, team->league_news_text,
                               team->major_league_news_text};
    FOLDER* own_folder = loaded->league_folder;
    // The game now points at a member of this object. No return may come between here and the line
    // that puts own_folder back, or the game would keep a pointer that dies with the copy.
    loaded->league_folder = &folder;
    split_players_for_saving(loaded);
    bool written = save_world(loaded);
    const char* failed = written ? nullptr : "world";
    // After the first failure the remaining writers are skipped, and failed keeps the name of that
    // first one.
    for (const RECORD_FILE& file : RECORD_FILES)
        if (written && !file.write(loaded)) {
            written = false;
            failed = file.what;
        }
    loaded->league_folder = own_folder;
    for (int32_t i = 0; i < loaded->teams.count; ++i)
        if (auto* team = static_cast<TEAM*>(loaded->teams.get(i))) {
            team->major_transactions_text = news[size_t(i)][0];
            team->transactions_text = news[size_t(i)][1];
            team->league_news_text = news[size_t(i)][2];
            team->major_league_news_text = news[size_t(i)][3];
        }
    if (!written) {
        failure_text = std::string("The game's ") + failed + " could not be copied into " + folder.path + ".";
        return false;
    }
    // These tables are copied as plain files, since RECORD_FILES has no writer for them. A missing
    // table is passed over and is no failure.
    if (own_folder)
        for (const char* table : INJURY_TABLES)
            if (own_folder->file_exists(table))
                own_folder->copy_file(table, &folder, table);
    return true;
}

bool SCRATCH_DATABASE::read_records()
{
    // Three separate objects starting at the same path, because enter_sub_folder changes the
    // object it is called on.
    copy->league_folder = new (std::nothrow) FOLDER(folder);
    copy->import_export_folder = new (std::nothrow) FOLDER(folder);
    copy->settings_folder = new (std::nothrow) FOLDER(folder);
    copy->world = new (std::nothrow) WORLD(copy);
    if (!copy->league_folder || !copy->import_export_folder || !copy->settings_folder || !copy->world ||
        !copy->import_export_folder->enter_sub_folder("import_export", true) ||
        !copy->settings_folder->enter_sub_folder("settings", true)) {
        failure_text = "The copy of the game could not be set up.";
        return false;
    }
    copy->league_name = loaded->league_name;
    copy->historical_import = loaded->historical_import;
    copy->custom_folders_ignored = loaded->custom_folders_ignored;
    // Each folder is cloned, so the two games share no FOLDER. A failed allocation leaves the
    // entry null, like a folder the game does not have.
    for (int32_t i = 0; i < DATABASE_CUSTOM_FOLDERS; ++i)
        if (loaded->custom_folders[i])
            copy->custom_folders[i] = new (std::nothrow) FOLDER(*loaded->custom_folders[i]);
    copy->set_storylines_enabled(false);
    if (!copy->load_world()) {
        failure_text = "The copy of the game's world could not be read.";
        return false;
    }
    // Waits until the world has been read; the remaining readers then run with the copy's world as
    // the current one.
    current_world = copy->world;
    for (const RECORD_FILE& file : RECORD_FILES)
        if (!file.read(copy)) {
            failure_text = std::string("The copy of the game's ") + file.what + " could not be read.";
            return false;
        }
    load_injuries(copy);
    load_off_field_injuries(copy);
    copy->initialize_names();
    copy->check_consistency();
    // Matched by id, since the loaded game's pointer names an object of the other database.
    // Without an active manager, id 0 is looked up.
    const int32_t manager_id = loaded->active_human_manager ? loaded->active_human_manager->id : 0;
    copy->active_human_manager = copy->get_human_manager(manager_id);
    copy->init_current_league_and_team();
    // Open for the operations that ask; never saved (see restore).
    copy->is_open = 1;
    return true;
}

// May run twice, after a failed read and again in the destructor: freed pointers are nulled and
// root is cleared, so the second call only sets the globals again. The copy is deleted while its
// own queue is still current, so lines queued during its teardown are dropped as well.
void SCRATCH_DATABASE::restore()
{
    if (copy) {
        copy->forget_without_saving();
        delete copy;
        copy = nullptr;
    }
    if (own_cache) {
        own_cache->used = -1;  // the copy's lines are never written
        gs_txt_file_cache = previous_cache;
        delete own_cache;
        own_cache = nullptr;
    }
    current_database = previous_database;
    current_world = previous_world;
    loaded_data_version = previous_data_version;
    status_notice = previous_notice;
    current_league_id = previous_league_id;
    current_team_id = previous_team_id;
    current_scouting_director_id = previous_scouting_director_id;
    if (!root.empty()) {
        // The overload with an error code reports a file system error there instead of throwing,
        // which matters inside a destructor; a folder that cannot be removed stays behind
        // silently.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
        root.clear();
    }
}
