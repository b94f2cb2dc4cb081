#include "ui/app/favourite_folders.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "model/database/database.h"

namespace {

void delete_favourite_folder(void* item)
{
    delete static_cast<FAVOURITE_FOLDER*>(item);
}

// The new entry, on no folder yet; null when it could not be made, and the
// list then ends where it is.
FAVOURITE_FOLDER* add_favourite_folder(const char* name, uint8_t image_folder)
{
    auto* entry = new (std::nothrow) FAVOURITE_FOLDER;
    if (entry == nullptr)
        return nullptr;
    entry->name.set(name);
    entry->image_folder = image_folder;
    if (!favourite_folders.add(entry)) {
        delete entry;
        return nullptr;
    }
    return entry;
}

}  // namespace

PTRARRAY favourite_folders;

void clear_favourite_folders()
{
    favourite_folders.delete_callback = delete_favourite_folder;
    favourite_folders.remove_all();
}

void init_favourite_folders()
{
    clear_favourite_folders();
    struct ENTRY {
        const char* name;
        const char* path;
        uint8_t image_folder;
    };
    static const ENTRY entries[] = {
        {"Data Folder", "$MYCUSTDATA", 0},
        {"Program Folder", "$MYAPP", 0},
        {"Saved Games", "$SAVEDGAMES", 0},
        {"Quickstart Games", "$MYCUSTDATA/quickstart_games", 0},
        {"Schedules", "$MYCUSTDATA/schedules", 0},
        {"Logos", "$MYCUSTDATA/logos", 1},
        {"Logo Templates", "$MYCUSTDATA/logo_templates", 0},
        {"Caps", "$MYCUSTDATA/ballcaps", 0},
        {"Jerseys", "$MYCUSTDATA/jerseys", 0},
    };
    for (const ENTRY& entry : entries) {
        // A run that never registered the folder (a tool, a test) has no
        // such favourite: an unknown folder name would end the program.
        char macro[32];
        std::snprintf(macro, sizeof macro, "%.*s", int(std::strcspn(entry.path, "/")), entry.path);
        if (!path_macro_exists(macro))
            continue;
        FAVOURITE_FOLDER* added = add_favourite_folder(entry.name, entry.image_folder);
        if (added == nullptr)
            return;
        added->folder.set_path(entry.path);
    }

    // The open league's own picture folders.
    const DATABASE* database = current_database;
    if (database == nullptr || !database->is_open)
        return;
    struct LEAGUE_ENTRY {
        const char* name;
        const FOLDER* folder;
        uint8_t image_folder;
    };
    const LEAGUE_ENTRY league_entries[] = {
        {"League Images", database->images_folder, 1},
        {"League Caps", database->ballcaps_folder, 0},
        {"League Jerseys", database->jerseys_folder, 0},
    };
    // A folder the league never set up offers nothing to go to.
    for (const LEAGUE_ENTRY& entry : league_entries) {
        if (entry.folder == nullptr)
            continue;
        FAVOURITE_FOLDER* added = add_favourite_folder(entry.name, entry.image_folder);
        if (added == nullptr)
            return;
        added->folder.copy_path(entry.folder);
    }
}
