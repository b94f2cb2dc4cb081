#pragma once
// The chooser of a game's custom data folder (database, jerseys, ballcaps,
// logos, photos), opened from the "..." buttons of the database information
// page and of the new-game page's source view. The page keeps the dialog
// it opens and hands it back on "Select".

#include <cstdint>

class DATABASE;
class SELECT_FILE_DIALOG;
class WM_PAGE_BASE;

// The word of a custom folder's slot in the database (DATABASE_CUSTOM_*):
// the default sub-folder of $MYCUSTDATA and the word of the chooser's
// title; null for an index out of range.
const char* custom_folder_word(int32_t index);
// The chooser's recent-path key of the slot ("DATABASE_FOLDER", ...).
const char* custom_folder_recent_key(int32_t index);

// The page codes of the chooser's three buttons.
struct CUSTOM_FOLDER_CHOOSER_CODES {
    int32_t select = 0;
    int32_t help = 0;
    int32_t cancel = 0;
};

// Opens the folder chooser of the slot over the page: it starts in the
// game's custom folder of that kind, else in the kind's sub-folder of
// $MYCUSTDATA (a custom folder removed since it was chosen is logged and
// the default taken). Null for an index out of range; failing to make the
// dialog ends the program with the owner's name in the text.
SELECT_FILE_DIALOG* open_custom_folder_chooser(WM_PAGE_BASE* page, const DATABASE* database, int32_t index,
                                               const CUSTOM_FOLDER_CHOOSER_CODES& codes, const char* owner);

// The chooser's "Select": the chosen folder is remembered under the
// chooser's key and becomes the game's custom folder of the slot. A folder
// that cannot be used gets an error box and the game keeps its folder;
// false then.
bool take_custom_folder_choice(SELECT_FILE_DIALOG* chooser, DATABASE* database, int32_t index);

// The chooser's "Help": the help file "select_custom_data_source".
void open_custom_folder_help();
