#include "model/database/custom_folders.h"

#include <new>

#include "model/database/database.h"
#include "model/world/world_file.h"
#include "platform/folder.h"

bool set_custom_folder(DATABASE* database, int32_t index, const char* absolute_path)
{
    if (!database || index < 0 || index >= DATABASE_CUSTOM_FOLDERS || !absolute_path ||
        !FOLDER::is_directory(absolute_path))
        return false;
    FOLDER chosen;
    // A folder the saved game would not keep is refused now rather than
    // lost unseen at the next save.
    if (!chosen.set_path_if_exists(absolute_path) || !custom_folder_is_kept(chosen.path))
        return false;
    FOLDER*& folder = database->custom_folders[index];
    if (!folder) {
        folder = new (std::nothrow) FOLDER(chosen);
        return folder != nullptr;
    }
    *folder = chosen;
    return true;
}
