#pragma once
// Quick-start packages: ready leagues in "quickstart_games" of $MYCUSTDATA
// from which new games are made. A package is a folder whose name ends in
// ".quick" (any case) holding either a saved league folder's files or an
// archive of them named after the folder with ".tar" added (the archive is
// taken when both are there), and optionally "description.txt". A package
// with neither is a placeholder still to be downloaded.
//
// Names come from the user: a new game's or package's name must pass
// game_folder_name_is_safe, so the folders made always lie inside their
// parent. A creation or save that fails removes the folder it made, so no
// half-filled league or package is left to be taken for a whole one.

#include <cstdint>
#include <string>
#include <vector>

class DATABASE;
class FOLDER;

constexpr const char* QUICK_START_GAMES_FOLDER = "quickstart_games";
constexpr const char* QUICK_START_EXTENSION = ".quick";
constexpr const char* QUICK_START_DESCRIPTION_FILE = "description.txt";
constexpr int32_t LONGEST_QUICK_START_GAME_NAME = 50;
constexpr int32_t LONGEST_QUICK_START_PACKAGE_NAME = 20;
constexpr int32_t LONGEST_QUICK_START_DESCRIPTION = 32000;

// $MYCUSTDATA/quickstart_games, made when asked; false when it is not there.
bool quick_start_games_folder(FOLDER* folder, bool create);

// The entries of the folder whose names end in ".quick" (any case), by
// name without regard to case; empty when the folder cannot be listed.
std::vector<std::string> list_quick_start_packages(const FOLDER& games);
// The name shown for an entry: without its last six characters.
std::string quick_start_package_caption(const std::string& entry);
// description.txt of the package, each line followed by "\n"; empty
// without one (or for an entry that is no folder).
std::string read_quick_start_description(const FOLDER& games, const char* entry);

enum QUICK_START_SOURCE : int32_t {
    QUICK_START_NOT_READY = 0,  // a placeholder, a file, or a name refused
    QUICK_START_FROM_FOLDER = 1,
    QUICK_START_FROM_ARCHIVE = 2,
};
QUICK_START_SOURCE quick_start_package_source(const FOLDER& games, const char* entry);

// "New Game", else "New Game 2", "New Game 3", ... the first whose league
// folder $SAVEDGAMES does not hold.
std::string first_free_new_game_name();

enum QUICK_START_RESULT : int32_t {
    QUICK_START_DONE = 0,
    QUICK_START_NAME_REFUSED,   // not a safe name of its length
    QUICK_START_NAME_TAKEN,     // the folder exists already
    QUICK_START_FOLDER_FAILED,  // the folder could not be made
    QUICK_START_NOT_A_PACKAGE,  // the package is not ready
    QUICK_START_UNPACK_FAILED,  // the archive could not be opened or unpacked
    QUICK_START_COPY_FAILED,    // a file could not be copied
    QUICK_START_GAME_NOT_SAVED, // the open game could not be written first
    QUICK_START_DESCRIPTION_FAILED,
};

// Makes $SAVEDGAMES/<name>.lg from the package: the archive unpacked (its
// entries kept inside the folder, within the archive limits) or the folder
// copied. On failure the league folder made here is removed.
QUICK_START_RESULT create_game_from_quick_start(const FOLDER& games, const char* entry, const char* game_name);

// A game just loaded from a package starts without its managers: their
// teams go back to the computer, the managers are removed, and the game
// counts as just created.
void clear_quick_start_managers(DATABASE* database);

// The package the start screen's major-league quick start makes its games
// from. No package ships with the program: the first such quick start
// builds the league and writes the package, and later ones copy it.
constexpr const char* PRESET_QUICK_START_PACKAGE = "Majors.quick";

enum QUICK_START_PACKAGE_STATE : int32_t {
    QUICK_START_PACKAGE_MISSING = 0,  // no entry of that name
    QUICK_START_PACKAGE_READY = 1,
    QUICK_START_PACKAGE_DAMAGED = 2,  // there, but no league can come of it
};
// Ready: a real folder whose archive opens and holds world.dat, or (without
// an archive) whose world.dat, teams.dat and players.dat are there and
// world.dat is of this program version. Anything else of that name
// (a file, a link, an archive that does not read, a folder missing those
// files) is damaged.
QUICK_START_PACKAGE_STATE quick_start_package_state(const FOLDER& games, const char* entry);

// Saves the open game and writes its league folder as the package <entry>
// of the games folder, with the description as description.txt. The copy
// goes into "<entry>.part" and is renamed only when whole, so that a
// package under its own name is always a whole one; a ".part" left by a run
// that stopped goes first. A package already there is never replaced
// (QUICK_START_NAME_TAKEN); after a failure nothing of the new package
// stays.
QUICK_START_RESULT make_quickstart(DATABASE* database, const FOLDER& games, const char* entry, const char* description);

// Removes the package when it is damaged, never a ready one. True when no
// entry of that name is left.
bool discard_damaged_quick_start_package(const FOLDER& games, const char* entry);

// A game just loaded from a package made ready for its new manager: the
// report pages' style sheet and pictures installed (a failure is logged:
// the game plays without them), the package's managers removed (their
// clubs back to the computer) and the game counted as just created.
void ready_quick_start_game(DATABASE* database);

// The same, and each club's logo, cap and jersey pictures built and the
// shared ballparks read, as the major-league quick start has them. The
// game must be current.
void prepare_quick_start_game(DATABASE* database);

// Saves the open game and copies its league folder into a new package
// <name>.quick with the description as description.txt. An existing
// package is refused, every time; on a failure after the folder was made
// the package folder is removed.
QUICK_START_RESULT save_game_as_quick_start(DATABASE* database, const char* name, const char* description);
