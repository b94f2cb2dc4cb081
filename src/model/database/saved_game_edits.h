#pragma once
// What the load-game dialog may do to the saved games: sort and number the
// list, mark a favourite, rename or delete a game's league folder, and note
// which game was loaded. A folder is renamed or deleted only when it is a
// league folder itself: a direct child of $SAVEDGAMES (no separator, not
// "." or ".."), named "<game>.lg", holding world.dat, neither of them a
// symbolic link. The open game's folder is never renamed or deleted.

#include <cstdint>

class FOLDER;
class PTRARRAY;
class SAVED_GAME_FILE;

constexpr const char* LEAGUE_FOLDER_SUFFIX = ".lg";
constexpr int32_t SAVED_GAME_NAME_LIMIT = 28;

enum SAVED_GAME_FOLDER_CHECK : int32_t {
    SAVED_GAME_FOLDER_OK,
    SAVED_GAME_FOLDER_BAD_NAME,     // empty, a separator, "." or "..", or no ".lg"
    SAVED_GAME_FOLDER_MISSING,      // nothing of that name
    SAVED_GAME_FOLDER_LINK,         // the folder or its world.dat is a link
    SAVED_GAME_FOLDER_NOT_A_GAME,   // not a folder, or no world.dat in it
    SAVED_GAME_FOLDER_OPEN_GAME,    // the folder of the game that is open
};

// Whether the folder of saved_games may be treated as a league folder.
SAVED_GAME_FOLDER_CHECK check_saved_game_folder(const FOLDER& saved_games, const char* folder_name);

// The list in name order: entries without a name first, then by game name
// ignoring case, then by folder name ignoring case (a total order, so the
// sort is the same whatever order the file held).
void sort_saved_games_by_name(PTRARRAY* list);
// Numbers the entries not deleted 0, 1, 2 ... in list order; deleted
// entries get -1.
void number_saved_games(PTRARRAY* list);

void toggle_saved_game_favourite(SAVED_GAME_FILE* game);

// The typed name without a trailing ".lg" (any case) when it has at least
// four characters.
const char* saved_game_name_without_suffix(const char* typed, char* buffer, int32_t size);

enum SAVED_GAME_RENAME : int32_t {
    SAVED_GAME_RENAMED,
    SAVED_GAME_RENAME_BAD_NAME,     // empty, too long, not a plain file name
    SAVED_GAME_RENAME_BAD_FOLDER,   // the game's folder fails the check
    SAVED_GAME_RENAME_TAKEN,        // a file or folder of the new name exists
    SAVED_GAME_RENAME_FAILED,       // the system refused the move
};
// Renames the game's league folder to the typed name (its ".lg" ending
// dropped) + ".lg" and gives the entry the new game name, folder name and
// path. On any refusal nothing changes.
SAVED_GAME_RENAME rename_saved_game(SAVED_GAME_FILE* game, const FOLDER& saved_games, const char* typed_name);

// Deletes the game's league folder with everything in it (quiet: no
// progress and no result box) and marks the entry deleted, also when some
// file could not be removed. False, with nothing touched, when the folder
// fails the check.
bool delete_saved_game(SAVED_GAME_FILE* game, const FOLDER& saved_games, bool quiet);

// After a load: the entries not deleted are marked last loaded exactly when
// their folder is the loaded one (ignoring case); that one also takes the
// present date and time.
void mark_saved_game_loaded(PTRARRAY* list, const char* folder_name);
