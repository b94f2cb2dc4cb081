/*
 * Keeps the list of saved games in memory and in saved_games.dat. At start the list is loaded and
 * then compared with the league folders on disk: entries whose folder is gone are marked deleted,
 * and unlisted folders are added. After a save the file is read again, the game's entry is filled
 * from the database, and the list is written back. Everything shares saved_games_list, which owns
 * its entries, so a reload makes earlier entry pointers invalid. The record reader depends on
 * saved_game_file_version, which must be set before any record is read.
 */
#include "model/database/saved_games.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "model/database/database.h"
#include "model/database/database_files.h"
#include "model/exchange/dat_file_header.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/folder_search.h"
#include "platform/log_file.h"
#include "platform/ptrarray.h"
#include "platform/sys/game_explorer.h"

// The layout that get_from_data_device expects, held here because that method is handed nothing
// but the device. Loading sets it from the file's header, saving sets it to the newest version.
int32_t saved_game_file_version = SAVED_GAMES_FILE_VERSION;
// Null until start_saved_games_list runs and again after end_saved_games_list, so the functions
// that may be called outside that time test it first.
PTRARRAY* saved_games_list = nullptr;

namespace {

constexpr const char* SAVED_GAMES_FILE = "saved_games.dat";
// Kept in the same folder as the real file, so that a rename can put it in the other's place.
constexpr const char* SAVED_GAMES_TEMP_FILE = "saved_games.dat.tmp";
constexpr const char* LOAD_LOG = "load_saved_games_list";
constexpr const char* STARTUP_LOG = "APP_FRAMEWORK::startup";
constexpr const char* LEAGUE_FOLDER_EXTENSION = ".lg";
// The length of LEAGUE_FOLDER_EXTENSION without its ending zero; the two must change together.
constexpr int32_t LEAGUE_FOLDER_EXTENSION_LENGTH = 3;

// Marks the device as failed and returns false, so that a reader or writer can do both in one
// return statement.
bool fail(DATA_DEVICE* device)
{
    device->error = 1;
    return false;
}

// The primitives take what bytes there are; a value the file has no room
// left for is damage, not a value.
bool read_byte(DATA_DEVICE* device, uint8_t* value)
{
    return device->remaining() >= 1 && read_char(device, value);
}

bool read_int(DATA_DEVICE* device, int32_t* value)
{
    return device->remaining() >= 4 && read_long(device, value);
}

bool read_date(DATA_DEVICE* device, CALENDAR_DATE* date)
{
    return device->remaining() >= 7 && date->get_from_data_device(device);
}

bool read_text(DATA_DEVICE* device, KELM_STRING* text)
{
    // The four bytes are only the least a text needs; how much follows them is left to the text's
    // own reader.
    return device->remaining() >= 4 && text->get_from_data_device(device);
}

SAVED_GAME_FILE* entry_at(const PTRARRAY* list, int32_t index)
{
    return static_cast<SAVED_GAME_FILE*>(list->get(index));
}

// The entry not deleted whose game name equals the text in any case.
SAVED_GAME_FILE* find_listed_game(const char* game_name)
{
    // Does not test the list for null, so callers must have done so.
    for (int32_t i = 0; i < saved_games_list->count; ++i) {
        SAVED_GAME_FILE* entry = entry_at(saved_games_list, i);
        if (entry != nullptr && !entry->deleted && entry->game_name.compare(game_name, true) == 0)
            return entry;
    }
    return nullptr;
}

// A saved_games.dat that did not read whole is moved aside before any new
// list can replace it: the entries it holds for other games are the user's.
void keep_unreadable_list(const FOLDER* folder)
{
    // An empty name means no unused one was found: the file then stays where it is and is reported
    // without a new name.
    KELM_STRING kept = unused_damaged_file_name(folder, SAVED_GAMES_FILE, true);
    bool moved = false;
    if (!kept.is_empty()) {
        // The old path is copied into its own buffer before get_file_path is asked for the second
        // one, so the rename does not depend on both results staying valid together.
        char path[FOLDER_PATH_SIZE];
        std::snprintf(path, sizeof path, "%s", folder->get_file_path(SAVED_GAMES_FILE));
        moved = std::rename(path, folder->get_file_path(kept.c_str())) == 0;
        if (moved)
            folder->sync();
    }
    report_damaged_file(folder, SAVED_GAMES_FILE, moved ? kept.c_str() : nullptr, LOAD_LOG);
}

// Everything buffered reaches the disk before the file may replace the old one.
bool flush_to_disk(DATA_FILE* file)
{
    // The order matters: the file's own buffer goes to the stream, the stream to the system, and
    // fsync then sends it to the disk. The first step that fails stops the rest.
    return file->flush_buffer() && file->stream != nullptr && std::fflush(file->stream) == 0 &&
           !std::ferror(file->stream) && fsync(fileno(file->stream)) == 0;
}

bool write_list(DATA_FILE* file, PTRARRAY* list)
{
    // The header states list->count records, so every slot must be written. An empty slot
    // therefore fails the whole save instead of leaving the count wrong; entries marked deleted
    // are written like the others.
    if (!write_dat_file_header(file, SAVED_GAMES_FILE, SAVED_GAMES_FILE_VERSION, list->count, nullptr))
        return false;
    for (int32_t i = 0; i < list->count; ++i) {
        SAVED_GAME_FILE* entry = entry_at(list, i);
        if (entry == nullptr || !entry->put_to_data_device(file))
            return false;
    }
    return true;
}

// The loaded game's league, its name and logo.
void take_main_league(SAVED_GAME_FILE* entry, DATABASE* database)
{
    LEAGUE* league = DATABASE::get_main_league(database);
    if (league != nullptr)
        entry->summary.set(league->name.c_str());
    else
        entry->summary.empty();
    if (database->world != nullptr) {
        entry->summary.append(", ");
        entry->summary.append(get_date_text(database->world->current_date, 2));
    }
    // Without a main league the entry keeps the league name and logo it had before; only the
    // summary has changed.
    if (league == nullptr)
        return;
    entry->main_league_name.set(league->name.c_str());
    entry->main_league_logo_file.set(league->logo_file.c_str());
    if (database->league_logos_folder != nullptr)
        entry->league_logo_folder.set(database->league_logos_folder->path);
}

}  // namespace

// ---- The record ----------------------------------------------------------------

bool SAVED_GAME_FILE::get_from_data_device(DATA_DEVICE* device)
{
    // The order of the reads is the file layout, and each version step adds its fields at the end.
    // A record of an older version returns early, and the fields it lacks keep the values the
    // constructor gave them.
    const int32_t version = saved_game_file_version;
    if (!read_text(device, &game_name) || !read_text(device, &folder_path) || !read_date(device, &game_date) ||
        !read_text(device, &main_league_name) || !read_text(device, &main_league_logo_file) ||
        !read_text(device, &league_logo_folder))
        return fail(device);
    if (version < 2)
        return true;
    if (!read_byte(device, &favourite) || !read_byte(device, &deleted) || !read_text(device, &folder_name) ||
        !read_byte(device, &last_loaded) || !read_date(device, &last_loaded_at) || !read_text(device, &summary))
        return fail(device);
    if (version < 3)
        return true;
    if (!read_date(device, &backup_date) || !read_date(device, &backup_game_date))
        return fail(device);
    if (version < 4)
        return true;
    if (!read_byte(device, &online_league))
        return fail(device);
    // Version 4 kept two texts and a number that nothing uses any more.
    KELM_STRING obsolete_a;
    KELM_STRING obsolete_b;
    // These bytes must be read although they are dropped, or online_league_id would be taken from
    // the middle of a text.
    if (version == 4 && (!read_text(device, &obsolete_a) || !read_text(device, &obsolete_b)))
        return fail(device);
    if (!read_int(device, &online_league_id))
        return fail(device);
    // It stands at the end of a version 4 record; left unread, its four bytes would be taken for
    // the start of the next record.
    int32_t obsolete_number = 0;
    if (version == 4 && !read_int(device, &obsolete_number))
        return fail(device);
    return true;
}

bool SAVED_GAME_FILE::put_to_data_device(DATA_DEVICE* device)
{
    // Writes the newest layout whatever version was loaded, in the same order as the reader and
    // without the dropped fields of version 4. A new field needs a place in both methods and a new
    // version number, or older files will be misread.
    if (!game_name.put_to_data_device(device) || !folder_path.put_to_data_device(device) ||
        !game_date.put_to_data_device(device) || !main_league_name.put_to_data_device(device) ||
        !main_league_logo_file.put_to_data_device(device) || !league_logo_folder.put_to_data_device(device) ||
        !write_char(device, favourite) || !write_char(device, deleted) ||
        !folder_name.put_to_data_device(device) || !write_char(device, last_loaded) ||
        !last_loaded_at.put_to_data_device(device) || !summary.put_to_data_device(device) ||
        !backup_date.put_to_data_device(device) || !backup_game_date.put_to_data_device(device) ||
        !write_char(device, online_league) || !write_long(device, online_league_id))
        return fail(device);
    return true;
}

// ---- The file ------------------------------------------------------------------

bool load_saved_games_list(const FOLDER* folder)
{
    if (saved_games_list == nullptr)
        return false;
    // The old entries are freed before the file is even opened, so a failed load leaves the list
    // empty or cut short, never with its earlier content.
    delete_all_and_clear(saved_games_list);
    if (folder == nullptr)
        return false;
    DATA_FILE* file = open_data_file(folder, SAVED_GAMES_FILE, DATA_FILE_READ, DATA_FILE_HEADER);
    if (file == nullptr) {
        // A file that exists but does not open is kept aside; a file that does not exist is simply
        // a list not made yet.
        if (folder->file_exists(SAVED_GAMES_FILE))
            keep_unreadable_list(folder);
        return false;
    }
    // An empty file holds no entries worth keeping, so it is not moved aside.
    if (file->get_length() == 0) {
        close_data_file(&file);
        return false;
    }
    int32_t version = 0;
    int32_t record_count = 0;
    int16_t byte_order = 0;
    // A version above the newest known one is refused too, since its records may have a layout the
    // reader does not know.
    if (!read_dat_file_header(file, SAVED_GAMES_FILE, version, record_count, byte_order) || version < 1 ||
        version > SAVED_GAMES_FILE_VERSION || record_count < 0) {
        add_to_log_file(LOAD_LOG, "saved_games.dat has no valid header");
        // Closed first, because keep_unreadable_list renames the file.
        close_data_file(&file);
        keep_unreadable_list(folder);
        return false;
    }
    // Must come before the first record, whose reader looks at this value to know which fields to
    // expect.
    saved_game_file_version = version;

    // A damaged record ends the list there: the entries before it are whole,
    // nothing after it can be trusted, and a half-read entry is never listed.
    bool ok = true;
    bool damaged = false;
    for (int32_t i = 0; ok && i < record_count; ++i) {
        auto* entry = new (std::nothrow) SAVED_GAME_FILE();
        if (entry == nullptr || !DATA_DEVICE_CLIENT::get_from_data_device(entry, file)) {
            // Only a record that failed to read counts as damage. When memory runs out the loading
            // stops as well, but the file is not moved aside, for nothing shows it to be bad.
            damaged = entry != nullptr;
            delete entry;
            add_to_log_file(LOAD_LOG, "saved_games.dat is damaged; the entries after the damage are dropped");
            ok = false;
        } else if (entry->deleted) {
            // Entries marked deleted stay in memory and in the file until the next load, which
            // leaves them out here.
            delete entry;
        } else if (!saved_games_list->add(entry)) {
            // The list did not take the entry, so it has no other owner.
            delete entry;
            ok = false;
        }
    }
    close_data_file(&file);
    if (damaged)
        keep_unreadable_list(folder);
    // With five records and damage in the third, the first two stay listed, the file is moved
    // aside and the answer is false.
    return ok;
}

bool save_saved_games_list(PTRARRAY* list, const FOLDER* folder)
{
    if (list == nullptr || folder == nullptr)
        return false;
    // A temporary file left by an interrupted save goes first; the list
    // replaces the old file only once it is whole on disk.
    folder->delete_file(SAVED_GAMES_TEMP_FILE);
    DATA_FILE* file = open_data_file(folder, SAVED_GAMES_TEMP_FILE, DATA_FILE_WRITE, DATA_FILE_HEADER);
    if (file == nullptr)
        return false;
    saved_game_file_version = SAVED_GAMES_FILE_VERSION;
    bool ok = write_list(file, list) && flush_to_disk(file);
    // The close stands first in the condition so that it runs even when the writing failed; a
    // failed close also spoils the result.
    ok = close_data_file(&file) && ok;
    if (ok) {
        char temp_path[FOLDER_PATH_SIZE];
        std::snprintf(temp_path, sizeof temp_path, "%s", folder->get_file_path(SAVED_GAMES_TEMP_FILE));
        // rename puts the new file in the old one's place in one step, so saved_games.dat is the
        // old list or the new one, never a part of either.
        ok = std::rename(temp_path, folder->get_file_path(SAVED_GAMES_FILE)) == 0;
    }
    if (!ok) {
        folder->delete_file(SAVED_GAMES_TEMP_FILE);
        add_to_log_file("save_saved_games_list", "Could not write saved_games.dat");
        return false;
    }
    // The rename changed the folder, not the file's content that was flushed before, so the folder
    // gets a sync of its own.
    folder->sync();
    return true;
}

bool rebuild_saved_games_list(const FOLDER* folder)
{
    if (saved_games_list == nullptr || folder == nullptr)
        return false;
    bool changed = false;
    // First pass: an entry whose league folder or world.dat is gone is marked deleted but stays in
    // the list, so positions do not shift during the loop.
    for (int32_t i = 0; i < saved_games_list->count; ++i) {
        SAVED_GAME_FILE* entry = entry_at(saved_games_list, i);
        if (entry == nullptr || entry->deleted)
            continue;
        // A copy, because entering a sub-folder changes the object, and the saved games folder is
        // needed again for the next entry.
        FOLDER league(*folder);
        if (!league.enter_sub_folder(entry->folder_name.c_str(), false) || !league.file_exists("world.dat")) {
            entry->deleted = 1;
            changed = true;
        }
    }

    FOLDER_SEARCH* search =
        FOLDER_SEARCH::begin(folder, LEAGUE_FOLDER_EXTENSION, false, FILTER_ENDS_WITH_NOCASE, true);
    if (search == nullptr)
        return false;
    FOLDER_SEARCH_ENTRY found;
    while (search->get_next(&found)) {
        if (!found.is_directory || found.is_hidden)
            continue;
        const size_t length = std::strlen(found.name);
        // A folder named just ".lg" would leave an empty game name.
        if (length <= size_t(LEAGUE_FOLDER_EXTENSION_LENGTH))
            continue;
        FOLDER league(*folder);
        if (!league.enter_sub_folder(found.name, false) || !league.file_exists("world.dat"))
            continue;
        KELM_STRING game_name(found.name);
        // Cuts the ending off: "Game.lg" has 7 characters, so the zero goes to index 4 and "Game"
        // remains.
        game_name.char_at(int32_t(length) - LEAGUE_FOLDER_EXTENSION_LENGTH)[0] = '\0';
        // Deleted entries do not match here, so a league folder whose only entry was marked
        // deleted in the first pass gets a new one.
        if (find_listed_game(game_name.c_str()) != nullptr)
            continue;
        auto* entry = new (std::nothrow) SAVED_GAME_FILE();
        // From here on the list owns the entry, so the fields can be filled afterwards. On failure
        // the open search must be ended before leaving.
        if (entry == nullptr || !saved_games_list->add(entry)) {
            delete entry;
            FOLDER_SEARCH::end(search);
            return false;
        }
        entry->game_name.set(game_name.c_str());
        entry->folder_name.set(found.name);
        entry->folder_path.set(league.path);
        changed = true;
    }
    FOLDER_SEARCH::end(search);

    // A missing file forces a save even when nothing changed, which covers both a first start and
    // a damaged list that the load has just moved aside.
    if (changed || !folder->file_exists(SAVED_GAMES_FILE))
        return save_saved_games_list(saved_games_list, folder);
    return true;
}

bool start_saved_games_list()
{
    // A list that already exists is used again and refilled by the load.
    if (saved_games_list == nullptr) {
        saved_games_list = new (std::nothrow) PTRARRAY();
        if (saved_games_list == nullptr)
            return false;
    }
    FOLDER folder;
    bool updated = goto_saved_games_folder(&folder);
    if (updated) {
        load_saved_games_list(&folder);  // a missing list is made by the rebuild
        updated = rebuild_saved_games_list(&folder);
    }
    // A failed update is only logged: the program can start with an empty or partial list, and
    // false is returned only when the list object itself could not be made.
    add_to_log_file(STARTUP_LOG, updated ? "saved games list updated" : "Error, could not update saved games list");
    return true;
}

void end_saved_games_list()
{
    // The entries go first, since deleting them needs the list's slots. With no list, both calls
    // do nothing.
    delete_all_and_clear(saved_games_list);
    delete saved_games_list;
    saved_games_list = nullptr;
}

void take_online_league_of_world(const DATABASE* database)
{
    if (saved_games_list == nullptr || database == nullptr || database->world == nullptr)
        return;
    // The lookup adds an entry when the game has none, so null here means that memory ran out or
    // the list refused it.
    SAVED_GAME_FILE* entry = find_saved_game_by_folder(database->league_name.c_str());
    if (entry == nullptr)
        return;
    entry->online_league = database->world->settings.online_league_mode;
    entry->online_league_id = database->world->settings.online_world_id;
}

// ---- Lookups -------------------------------------------------------------------

SAVED_GAME_FILE* find_saved_game_by_folder(const char* game_name)
{
    // Compares the game name, without the ".lg" ending, and not the folder name. A name that is
    // not found is added, so a call can make the list grow; do not use it just to ask whether a
    // game is listed.
    if (game_name == nullptr || saved_games_list == nullptr)
        return nullptr;
    SAVED_GAME_FILE* entry = find_listed_game(game_name);
    if (entry != nullptr)
        return entry;
    entry = new (std::nothrow) SAVED_GAME_FILE();
    if (entry == nullptr || !saved_games_list->add(entry)) {
        delete entry;
        return nullptr;
    }
    // A new entry knows nothing but its name; the folder, dates and league are for the caller to
    // fill in.
    entry->game_name.set(game_name);
    return entry;
}

SAVED_GAME_FILE* find_saved_game_by_id(int32_t id)
{
    // -1 marks an entry the load-game screen has not numbered: no number.
    if (saved_games_list == nullptr || id < 0)
        return nullptr;
    // The numbers hold for the list as it was last numbered; a reload replaces the entries and
    // their ids with them.
    for (int32_t i = 0; i < saved_games_list->count; ++i) {
        SAVED_GAME_FILE* entry = entry_at(saved_games_list, i);
        if (entry != nullptr && !entry->deleted && entry->id == id)
            return entry;
    }
    return nullptr;
}

int32_t count_saved_games()
{
    int32_t count = 0;
    // Entries marked deleted are still in the list, so list->count alone would be too high.
    for (int32_t i = 0; saved_games_list != nullptr && i < saved_games_list->count; ++i) {
        SAVED_GAME_FILE* entry = entry_at(saved_games_list, i);
        if (entry != nullptr && !entry->deleted)
            ++count;
    }
    return count;
}

int32_t count_favourite_saved_games()
{
    int32_t count = 0;
    for (int32_t i = 0; saved_games_list != nullptr && i < saved_games_list->count; ++i) {
        SAVED_GAME_FILE* entry = entry_at(saved_games_list, i);
        if (entry != nullptr && !entry->deleted && entry->favourite)
            ++count;
    }
    return count;
}

void delete_all_and_clear(PTRARRAY* list)
{
    if (list == nullptr)
        return;
    // Each record goes through its own destructor whether or not the list
    // carries a delete callback; the emptied slots are not freed again.
    for (int32_t i = 0; i < list->count; ++i) {
        // The slots have no type of their own, so the cast gives delete a destructor to call. The
        // list may therefore hold only objects derived from DATA_DEVICE_CLIENT.
        delete static_cast<DATA_DEVICE_CLIENT*>(list->data[i]);
        list->data[i] = nullptr;
    }
    list->count = 0;
}

// ---- After a save --------------------------------------------------------------

bool save_saved_game_file(DATABASE* database)
{
    const char* const log_name = "save_saved_game_file";
    if (saved_games_list == nullptr) {
        add_to_log_file(log_name, "Missing saved games list object");
        return false;
    }
    FOLDER saved_games;
    if (database == nullptr || !goto_saved_games_folder(&saved_games))
        return false;
    // Frees every entry, so pointers taken before this call are invalid, and changes made in
    // memory but not saved are lost. The result is not needed: with a missing or damaged list the
    // entry is simply added below.
    load_saved_games_list(&saved_games);

    SAVED_GAME_FILE* entry = find_saved_game_by_folder(database->league_name.c_str());
    if (entry == nullptr)
        return false;
    // The lookup ignores case, so the name is set again to take on the database's own spelling.
    entry->game_name.set(database->league_name.c_str());
    if (database->world != nullptr)
        entry->game_date = database->world->current_date;
    if (database->league_folder != nullptr) {
        entry->folder_path.set(database->league_folder->path);
        entry->folder_name.set(entry->game_name.c_str());
        // The folder name is the game name plus the last three characters of the path: "Game" with
        // a path ending in "Game.lg" gives "Game.lg", in the case the path uses.
        const int32_t path_length = entry->folder_path.length();
        if (path_length >= LEAGUE_FOLDER_EXTENSION_LENGTH)
            entry->folder_name.append(entry->folder_path.c_str() + path_length - LEAGUE_FOLDER_EXTENSION_LENGTH);
    }
    take_main_league(entry, database);
    if (database->world != nullptr) {
        entry->backup_date = database->world->settings.last_backup_real_date;
        entry->backup_game_date = database->world->settings.last_backup_game_date;
        // The list was read again from the file: what the load copied from
        // the world is taken once more.
        entry->online_league = database->world->settings.online_league_mode;
        entry->online_league_id = database->world->settings.online_world_id;
    }

    // The logo name comes from the league's files: it may only name a file
    // of the pictures folder.
    KELM_STRING thumbnail;
    const char* logo = entry->main_league_logo_file.c_str();
    // A logo name with a slash, such as "x/logo.png", leaves the thumbnail empty, and so does a
    // missing pictures folder.
    if (database->images_folder != nullptr && logo[0] != '\0' && std::strchr(logo, '/') == nullptr)
        thumbnail.set(database->images_folder->get_file_path(logo));

    // This step and the next serve the desktop only; when they fail it is logged and the list is
    // still saved.
    if (!write_game_explorer_saved_game_file(entry->game_name.c_str(), thumbnail.c_str(), entry->game_name.c_str(),
                                             entry->summary.c_str()))
        add_to_log_file(log_name, "Could not write game_explorer_saved_game_file");
    if (!add_to_windows_recent_files_list(entry->game_name.c_str()))
        add_to_log_file(log_name, "The method add_to_windows_recent_files_list returned an error.");
    return save_saved_games_list(saved_games_list, &saved_games);
}

bool set_to_league_folder(FOLDER* folder)
{
    // When the saved games folder is found but the league folder is not, the answer is false
    // although the folder passed in may already have been moved; use it only after true.
    if (folder == nullptr || current_database == nullptr || !goto_saved_games_folder(folder))
        return false;
    return folder->enter_sub_folder(current_database->folder_name.c_str(), false);
}
