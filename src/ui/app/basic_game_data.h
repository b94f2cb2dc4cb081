#pragma once
// The user's basic game data: the first-run install of every default-data
// package, and the top-up of the packages changed since the version the user
// last ran.

#include <cstdint>
#include <string>
#include <vector>

class FOLDER;
class PLAYER;

// The empty player the pages use as scratch space, from start-up to
// shutdown.
extern PLAYER* gs_temp_player;

// The program's version as app.cfg keeps it.
constexpr int32_t PROGRAM_VERSION_MAJOR = 14;
constexpr int32_t PROGRAM_VERSION_MINOR = 7;
constexpr int32_t PROGRAM_VERSION_BUILD = 42;

struct DEFAULT_PACKAGE {
    const char* name;
    // The version the package last changed in.
    uint8_t major, minor, build;
};
constexpr int32_t DEFAULT_PACKAGE_COUNT = 23;
extern const DEFAULT_PACKAGE default_packages[DEFAULT_PACKAGE_COUNT];

// The packages a user data folder of the stored version 14.minor.build
// lacks, in table order; none for a version at or above the program's.
std::vector<const char*> default_packages_newer_than(int32_t minor, int32_t build);

// Installs every package of the source into the target. Any package that
// fails ends the program ("Could not install basic user data! ..."), and
// the install stamps stay unwritten, so the next start installs again.
// Afterwards the request is cleared and the stamps written.
void install_basic_user_data(const FOLDER* source, const FOLDER* target);
// The same install without ending anything: false when a package failed
// (logged; the stamps stay unwritten). The headless tools install through
// it, so a user folder they fill is one the program takes as installed.
bool install_basic_game_data(const FOLDER* source, const FOLDER* target, bool show_progress);

// Writes 14.7.42 as the version that last ran, unless app.cfg holds a
// higher one.
void write_program_version();
// The top-up by the version app.cfg holds (skipped with patches off): the
// packages installed, in order, into the installed list when given. The
// program's version is then written, unless app.cfg holds a higher one,
// which is kept, or a package failed to install (the next start tries
// again).
void top_up_default_data(const FOLDER* source, const FOLDER* target, bool patches_off,
                         std::vector<std::string>* installed);

// The game the start screen offers: the league the start-up asked for when
// its folder exists in $SAVEDGAMES, else the user's current game. Nothing is
// loaded; a database that is current already is kept.
void create_current_database();

// The face generator, unless FaceGen is off: its OpenGL context, the
// generator, its model lists, beards and hairs, stepping the loading
// animation between them. Any failure leaves the generator null (its boxes
// only in trace mode) and releases a context made for it alone; a byte order
// the generator changed is written back to app.cfg.
void load_face_generator();

// The objects the whole run shares, in the start-up's order: the help
// engine (its topics and the help files' check), the league data file
// list, the game the start screen offers, the saved-games list, the text
// file cache, the temporary player and the browser history. Each is made
// once (one already there is kept); one that cannot be made ends the
// program with its text. A damaged saved-games list is reported through
// the system box, never the game's own box, which would hold a run
// without a user.
void create_start_objects();
