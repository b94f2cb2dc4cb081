#pragma once
// The folders the file dialogs offer as shortcuts: the game's data, program
// and saved-games folders, the installed picture folders and, while a league
// is open, the league's own picture folders.

#include <cstdint>

#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

struct FAVOURITE_FOLDER {
    FOLDER folder;
    KELM_STRING name;        // the label shown
    uint8_t flag = 0;        // 0 for every entry the game makes
    uint8_t image_folder = 0;  // the folder holds pictures
};

// Owns its entries.
extern PTRARRAY favourite_folders;

// Rebuilds the list. Folders are never created: a sub-folder that does not
// exist leaves its entry where the walk stopped.
void init_favourite_folders();
// Deletes every entry and empties the list.
void clear_favourite_folders();
