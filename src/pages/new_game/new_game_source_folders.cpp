// The "..." buttons of the new-game page's source view: each opens the
// chooser of its custom folder, whose "Select" points the new world's
// database at the chosen folder. The database folder stays as it is once
// the world holds a league, whose names and geography came from it.

#include "model/database/database.h"
#include "pages/game_setup/world_option_rows.h"
#include "pages/new_game/new_game_page.h"
#include "pages/setup_dialogs/custom_folder_chooser.h"
#include "ui/ui_codes.h"

int32_t GAME_CREATE_NEW_GAME_PAGE::handle_source_folder(int32_t code)
{
    DATABASE* db = database();
    if (code >= SOURCE_CODE_CHOOSE_FOLDER && code <= SOURCE_CODE_CHOOSE_FOLDER_LAST) {
        const int32_t slot = code - SOURCE_CODE_CHOOSE_FOLDER;
        if (!db || folder_chooser || (slot == 0 && !world_holds_no_league(db->world)))
            return WM_RESULT_NONE;
        folder_chooser = open_custom_folder_chooser(this, db, slot,
                                                    CUSTOM_FOLDER_CHOOSER_CODES{.select = SOURCE_CODE_SELECT_FOLDER,
                                                                                .help = SOURCE_CODE_FOLDER_HELP,
                                                                                .cancel = SOURCE_CODE_FOLDER_CANCEL},
                                                    "GAME_CREATE_NEW_GAME_PAGE");
        folder_chooser_slot = folder_chooser ? slot : -1;
        return WM_RESULT_NONE;
    }
    switch (code) {
    case SOURCE_CODE_SELECT_FOLDER: {
        SELECT_FILE_DIALOG* chooser = folder_chooser;
        folder_chooser = nullptr;
        // A league added while the chooser was open locks the database
        // folder all the same.
        if (chooser && db && (folder_chooser_slot != 0 || world_holds_no_league(db->world)))
            take_custom_folder_choice(chooser, db, folder_chooser_slot);
        return WM_RESULT_REBUILD_PAGES_DROP_POPUPS;
    }
    case SOURCE_CODE_FOLDER_HELP:
        open_custom_folder_help();
        return WM_RESULT_NONE;
    case SOURCE_CODE_FOLDER_CANCEL:
        folder_chooser = nullptr;
        return WM_RESULT_REBUILD_PAGES_DROP_POPUPS;
    default:
        return WM_RESULT_NONE;
    }
}
