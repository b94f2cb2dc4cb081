#pragma once
// Opening a saved game: the league folder and its settings, the version test
// of world.dat, every league file in a fixed order, and the initialisation
// of the open game. The callers (start screen, load dialog, server mode)
// hand over a freshly constructed DATABASE that is current_database.

#include <cstdint>

#include "model/world/transfer_settings.h"
#include "platform/kelm_string.h"

class DATABASE;

// The program version world.dat must carry in its header to be loaded.
constexpr int32_t LOADABLE_WORLD_PROGRAM_VERSION = 14;
// The style sheet of the HTML output that this program installs.
constexpr int32_t FILE_VERSION_STYLES_CSS = 4;

// last_load_result codes.
enum : int32_t {
    LOAD_RESULT_STARTED = 1,
    LOAD_RESULT_LOADED = 2,
    LOAD_RESULT_READ_FAILED = 3,
    LOAD_RESULT_OTHER_VERSION = 4,
    LOAD_RESULT_NO_FOLDER_NAME = 5,
    LOAD_RESULT_FOLDERS_FAILED = 6,
    LOAD_RESULT_REPAIR_DECLINED = 7,
    LOAD_RESULT_REPAIR_COPY_FAILED = 8,
    LOAD_RESULT_REPAIR_FAILED = 9,
    LOAD_RESULT_NO_WORLD_FILE = 10,
    LOAD_RESULT_RESTORE_DECLINED = 11,
    LOAD_RESULT_RESTORE_BY_HAND = 12,
    LOAD_RESULT_RESTORE_COPY_FAILED = 13,
    LOAD_RESULT_RESTORE_FAILED = 14,
};

// Set by the world readers when the world.dat read is older than data
// version 4, and by the world-template import: the league and team readers
// convert old data, and the game is saved and read back once loaded.
extern uint8_t converted_data_pending;

// Whether persons are shown with their real photos and with photofit files;
// set from db.cfg at every load.
extern uint8_t load_real_pictures;
extern uint8_t load_photofit_files;

// What the online-league quick start leaves for the next load, which takes
// and deletes it.
struct QUICK_START_LEAGUE_DATA {
    KELM_STRING league_file_name;
    KELM_STRING league_file_address;
};
struct QUICK_START_SERVER_SETTINGS {
    FTP_SETTINGS settings;
};
extern QUICK_START_LEAGUE_DATA* quick_start_league_data;
extern QUICK_START_SERVER_SETTINGS* quick_start_server_settings;

// What a load asks of the layers above the model; the application registers
// them at start-up. Any may be null: the step is then skipped (a missing
// load_templates counts as a failed preload).
struct DATABASE_LOAD_SERVICES {
    void (*clear_browser_cache)() = nullptr;
    void (*clear_templates)() = nullptr;
    bool (*load_templates)() = nullptr;
    // Forgets the player the manager news page and the player actions hold.
    void (*reset_manager_page_player)() = nullptr;
    // Installs the current style sheet and background images in the HTML
    // folder.
    bool (*install_style_sheet)(DATABASE* database) = nullptr;
    // The opened game's steps in the application: the stored previous page
    // link is forgotten; the recent and bookmarked page links of the league
    // are read again; the style sheet and backgrounds of the HTML output are
    // chosen and the panel and shadow images read from the images folder;
    // the bottom bar is asked to refresh.
    void (*forget_previous_page_link)() = nullptr;
    void (*load_page_links)() = nullptr;
    void (*load_interface_images)(DATABASE* database) = nullptr;
    void (*refresh_bottom_bar)() = nullptr;
};
void set_database_load_services(const DATABASE_LOAD_SERVICES& services);
const DATABASE_LOAD_SERVICES& registered_database_load_services();

// Installs the report pages' style sheet unless the game's settings record
// this version's: a game set up for the first time has none, and its pages
// would show unstyled until it was opened again. True when the sheet is
// current; a failed install is logged and tried again at the next open.
bool ensure_report_style_sheet(DATABASE* database);

// A game made from a quick-start package carries the report pages' style
// sheet and pictures of whoever made the package: the sheet of this
// program's skin is installed whatever db.cfg records, and the pictures of
// $MYCUSTDATA/templates/images are copied into the game's report images
// (the game must be current). False when the sheet could not be installed
// (logged; the next open tries again).
bool install_report_images(DATABASE* database);

// Opens the game; check_world makes it refuse a world.dat of another
// program version. Sets last_load_result; true when the game was loaded.
bool load_database(DATABASE* database, bool check_world);
// Reads every league file in order; the first that fails stops the load
// with an error box naming it.
bool load_league_files(DATABASE* database);
// Points every actor of the ongoing stories at its record again, by its id
// and kind; an actor whose record is gone is emptied (no object, type 0) and
// keeps the id it was read with. False for a missing story.
bool resolve_ongoing_story_sources(DATABASE* database);
