#include "ui/app/favourite_folders.h"

#include <new>

namespace {

void delete_favourite_folder(void* item)
{
    delete static_cast<FAVOURITE_FOLDER*>(item);
}

// False when the entry could not be made; the list then ends where it is.
bool add_favourite_folder(const char* name, const char* path, uint8_t image_folder)
{
    auto* entry = new (std::nothrow) FAVOURITE_FOLDER;
    if (entry == nullptr)
        return false;
    entry->folder.set_path(path);
    entry->name.set(name);
    entry->image_folder = image_folder;
    if (!favourite_folders.add(entry)) {
        delete entry;
        return false;
    }
    return true;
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
    for (const ENTRY& entry : entries)
        if (!add_favourite_folder(entry.name, entry.path, entry.image_folder))
            return;

    // "League Images" (images_folder, image_folder set), "League Caps"
    // (ballcaps_folder) and "League Jerseys" (jerseys_folder) of the open
    // league follow here, added only when current_database is loaded and
    // current_database->is_open(); there is no database yet.
}
