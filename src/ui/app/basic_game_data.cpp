// The game's basic data and the objects the whole run shares, made by the
// deferred start-up.

#include "ui/app/basic_game_data.h"

#include <new>
#include <string>

#include "model/database/database.h"
#include "model/database/league_data_files.h"
#include "model/database/saved_games.h"
#include "model/player/player.h"
#include "model/game/wpa_table.h"
#include "model/pictures/person_photos.h"
#include "model/pictures/uniform_textures.h"
#include "pictures/face_generator.h"
#include "pictures/person_photos.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/local_user.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/startup_settings.h"
#include "platform/sys/message_box.h"
#include "platform/sys/presentation.h"
#include "platform/sys/window.h"
#include "platform/txt_file_cache.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_settings.h"
#include "ui/app/app_startup.h"
#include "ui/app/data_packages.h"
#include "ui/app/deferred_startup.h"
#include "ui/app/hints.h"
#include "ui/app/starting_pages.h"
#include "ui/help/browser_history.h"
#include "ui/help/help_engine.h"
#include "ui/wm/animation.h"
#include "ui/wm/screen_areas.h"

// Null until create_start_objects makes it late in the start-up; code that runs earlier, the
// install and the face generator's step among it, can't count on it.
PLAYER* gs_temp_player = nullptr;

// The table order is also the order of a top-up, since default_packages_newer_than walks it from
// top to bottom. A package reaches users who already have data only through its numbers here: if
// its contents change and the entry stays, a stored version at or above the entry never picks it
// up. The array size is fixed by DEFAULT_PACKAGE_COUNT, so a new row needs the count raised with
// it.
const DEFAULT_PACKAGE default_packages[DEFAULT_PACKAGE_COUNT] = {
    {"ballcap_files.tar", 14, 0, 1},
    {"ballpark_files.tar", 14, 0, 1},
    {"baseball_card_files.tar", 14, 0, 1},
    {"database_files.tar", 14, 6, 32},
    {"facegen_files.tar", 14, 0, 1},
    {"facegen_photofit_files.tar", 14, 0, 1},
    {"in-game_help_system_files.tar", 14, 0, 1},
    {"in-game_text_files.tar", 14, 6, 32},
    {"jersey_files.tar", 14, 0, 1},
    {"logo_files.tar", 14, 0, 1},
    {"logo_template_files.tar", 14, 0, 1},
    {"miscellaneous_game_files.tar", 14, 6, 32},
    {"online_scripts.tar", 14, 0, 1},
    {"photo_files.tar", 14, 0, 1},
    {"picture_files.tar", 14, 8, 41},
    {"quickstart_game_files.tar", 14, 2, 7},
    {"report_template_files.tar", 14, 0, 1},
    {"saved_game_files.tar", 14, 0, 1},
    {"schedule_template_files.tar", 14, 0, 1},
    {"sound_files.tar", 14, 0, 1},
    {"statistic_files.tar", 14, 4, 23},
    {"storyline_files.tar", 14, 6, 32},
    {"world_template_files.tar", 14, 0, 1},
};

namespace {

void startup_log(const std::string& text) { add_to_log_file("startup", text.c_str()); }

// Called between the long steps, which run one after another on this thread, so that the loading
// animation is drawn again while they last.
void step() { show_screen_object_now(gs_loading_animation); }

// A file whose information can't be read gives 0, so a missing ini file is stored as date 0 and
// not as an error.
int64_t file_stamp(const FOLDER& folder, const char* name)
{
    FOLDER_FILE_INFO info;
    return folder.get_file_info(name, &info) ? info.write_time : 0;
}

// Compares the minor number first and the build only within the same minor: 6.99 is older than
// 7.42 because 6 < 7, 7.41 is older by its build, and 7.42 itself is not. The major number is not
// looked at, so callers compare it themselves.
bool older_than_program(int32_t minor, int32_t build)
{
    return minor < PROGRAM_VERSION_MINOR || (minor == PROGRAM_VERSION_MINOR && build < PROGRAM_VERSION_BUILD);
}

}  // namespace

// The pointers returned are the names in the static table, so they stay valid after the call and
// must not be freed.
std::vector<const char*> default_packages_newer_than(int32_t minor, int32_t build)
{
    std::vector<const char*> names;
    if (!older_than_program(minor, build))
        return names;
    // Both comparisons are strict, so a package from exactly the stored version counts as present.
    // With 14.4.10 stored, statistic_files.tar (14.4.23) is taken because 23 > 10; with 14.4.23
    // stored it is not, while the 14.6.32 packages still are because 6 > 4.
    for (const DEFAULT_PACKAGE& package : default_packages)
        if (package.minor > minor || (package.minor == minor && package.build > build))
            names.push_back(package.name);
    return names;
}

void install_basic_user_data(const FOLDER* source, const FOLDER* target)
{
    // A first run has no older data to fall back on, so the false that the headless tools can
    // handle ends the program here.
    if (!install_basic_game_data(source, target, true))
        fatal_error_exit("Could not install basic user data! Please reinstall DUVA Baseball.");
}

bool install_basic_game_data(const FOLDER* source, const FOLDER* target, bool show_progress)
{
    // The null name asks for the packages without picking one; top_up_default_data passes a name
    // to get a single package. Returning here comes before anything is marked as done, which is
    // what makes the next start install again.
    if (!install_game_files(source, target, show_progress, nullptr))
        return false;
    gs_request_install_basic_user_data = false;
    FOLDER app;
    if (path_macro_exists("$MYAPP"))
        app.set_to_macro("$MYAPP", false, nullptr, true);
    // The stamps are kept as 32-bit numbers, as the start-up compares them.
    if (!set_app_setting_int("default_ini_date", int32_t(file_stamp(app, "default_folders.ini"))))
        system_error_msgbox("%s", "Error, could not write disk_default_ini_date to config file!");
    // The files are installed by now, so a stamp that can't be written is shown in a box but does
    // not turn the result into a failure.
    if (!set_app_setting_int("custom_ini_date", int32_t(file_stamp(app, "custom_folders.ini"))))
        system_error_msgbox("%s", "Error, could not write disk_custom_ini_date to config file!");
    // A fresh install puts the patch date back to 0, replacing one left by earlier data. A failure
    // here is only logged, and the install still counts.
    if (!set_app_setting_int("cust_data_patch_file_date", 0))
        startup_log("could not write cust_data_patch_file_date to app.cfg");
    // Pages built before the install may show what the old files held, so they are marked once the
    // new files are in place.
    mark_all_pages_for_update();
    return true;
}

void top_up_default_data(const FOLDER* source, const FOLDER* target, bool patches_off,
                         std::vector<std::string>* installed)
{
    // These hold until app.cfg supplies a value; the package list is asked for only after major
    // and minor have both been read.
    int32_t major = 0, minor = 0, build = 0;
    bool all_installed = true;
    // Only a stored version of the same major number is topped up. With 13.9.99 stored, or no
    // version at all, the block is skipped, all_installed stays true and the program's version is
    // written without any package being installed.
    if (!patches_off && get_app_setting_int("version_major", &major) && major == PROGRAM_VERSION_MAJOR &&
        get_app_setting_int("version_minor", &minor)) {
        // The build is a 16-bit field; a missing one counts as 0.
        build = get_app_setting_int("version_build", &build) ? int32_t(uint16_t(build)) : 0;
        // Packages are installed one at a time by name, and a failure does not stop the loop, so
        // the later ones still get their turn. As the stored version then stays old, the next
        // start picks the same list and installs the successful ones again too.
        for (const char* name : default_packages_newer_than(minor, build)) {
            startup_log(std::string("Installing default data file ") + name);
            if (install_game_files(source, target, true, name)) {
                // The list is optional, and names are appended, so a caller that reuses one clears
                // it first.
                if (installed)
                    installed->push_back(name);
            } else {
                startup_log(std::string("could not install the default data file ") + name);
                all_installed = false;
            }
        }
    }
    // A package that did not install keeps the older version stored, so the
    // next start tops up again rather than counting the user's data current.
    if (all_installed)
        write_program_version();
    else
        startup_log("the program version stays as stored: a default data file did not install");
}

void write_program_version()
{
    int32_t major = 0, minor = 0, build = 0;
    // If the major or minor number can't be read there is nothing to protect, and the program's
    // version is written straight away.
    if (get_app_setting_int("version_major", &major) && get_app_setting_int("version_minor", &minor)) {
        get_app_setting_int("version_build", &build);
        // True for a version strictly above the program's. Stored 14.9.0 is not older and its
        // minor differs from 7, so it is kept; stored 14.7.42 is not older but equal in both
        // numbers, so it is simply written again; 15.0.0 is settled by the major number alone.
        const bool newer = major > PROGRAM_VERSION_MAJOR ||
                           (major == PROGRAM_VERSION_MAJOR && !older_than_program(minor, int32_t(uint16_t(build))) &&
                            (minor != PROGRAM_VERSION_MINOR || int32_t(uint16_t(build)) != PROGRAM_VERSION_BUILD));
        if (newer)
            return;
    }
    // The chain stops at the first write that fails, so the later keys are then not touched; the
    // failure is logged and the start goes on.
    const bool written = set_app_setting_int("version_major", PROGRAM_VERSION_MAJOR) &&
                         set_app_setting_int("version_minor", PROGRAM_VERSION_MINOR) &&
                         set_app_setting_int("version_build", PROGRAM_VERSION_BUILD);
    if (!written)
        startup_log("could not write the program version to app.cfg");
}

namespace {

// A league folder of that name below $SAVEDGAMES; nothing is created.
bool saved_game_exists(const char* name)
{
    // The name is checked before it is used as part of a path, so a request like ../saved/Named.lg
    // is turned down without looking on the disk. The macro must exist as well before the folder
    // can be set from it.
    if (!is_safe_folder_name(name) || !path_macro_exists("$SAVEDGAMES"))
        return false;
    FOLDER folder;
    return folder.set_to_macro("$SAVEDGAMES", false, nullptr, true) && folder.enter_sub_folder(name, false);
}

}  // namespace

void create_current_database()
{
    // Makes a second call harmless: a database made earlier is neither replaced nor leaked.
    if (current_database)
        return;
    const KELM_STRING requested = get_request_load_game();
    if (saved_game_exists(requested.c_str())) {
        startup_log("Creating db object from request_load_game value");
        current_database = new (std::nothrow) DATABASE(requested.c_str());
    } else {
        startup_log("Creating db object from local_user.current_game_path");
        current_database = new (std::nothrow) DATABASE(local_user.current_game_path.c_str());
    }
    // The nothrow new gives null when memory runs out, and that is only logged, so code that uses
    // current_database has to check it, as render_person_photo does.
    startup_log(current_database ? "db object created successfully" : "Error, could not create db object");
}

// Brings the user's data up to date before anything that reads it: install, patch or top-up first,
// then the skins, then the face generator, whose kit lies in $MYCUSTDATA, and last the shared
// objects. Moving a later step forward would let it read files that are missing or about to be
// replaced.
void APP_FRAMEWORK::load_basic_game_data()
{
    startup_log("loading hints...");
    // Must come before the install, which clears the request; here the flag still tells the loader
    // that this is a first run.
    if (!load_hint_list(gs_request_install_basic_user_data))
        startup_log("could not read the hints of the progress dialog");
    FOLDER custom, source;
    // Kept in a local because a successful install clears the global. The tests further down would
    // otherwise take a first run for an ordinary start and try to patch or top up data just
    // installed.
    const bool first_run = gs_request_install_basic_user_data;
    if (first_run) {
        if (!custom.set_to_macro("$MYCUSTDATA", false, nullptr, true))
            fatal_error_exit("Could not open folder cust data. Please reinstall Duvanelle Baseball.");
        if (!open_default_data_folder(&source))
            fatal_error_exit("Could not install basic user data, source folder not found! Please reinstall DUVA "
                             "Baseball.");
        install_basic_user_data(&source, &custom);
        // The start-up read the win expectancy table before the install
        // brought it; without this the first session would play without it.
        load_wpa_table();
    }
    // The order of the conditions matters: the patch is not even tried on a first run or with
    // patches off.
    const bool patched = !first_run && !gs_patches_off && install_data_patch("cust_data");
    // A top-up is the fallback for an ordinary start on which no patch was installed. The other
    // two cases already have their new files and go straight to writing the version.
    if (!first_run && !patched) {
        const bool have_folders =
            custom.set_to_macro("$MYCUSTDATA", false, nullptr, true) && open_default_data_folder(&source);
        // When either folder can't be opened, the call is made as if patches were off, so that no
        // install is tried with an unset folder.
        top_up_default_data(&source, &custom, gs_patches_off || !have_folders, nullptr);
    } else {
        write_program_version();
    }
    // The user's own copy of the skins (a first run, or a user who removed
    // his): the caches of the skins are written there from the next load on.
    copy_installed_skins();
    step();
    load_face_generator();
    create_start_objects();
}

namespace {

// Has the plain signature set_progress wants; the pointer is the gs_loading_animation that
// load_face_generator passes along with it. It is taken off again at the end of that function, so
// faces made later don't draw the loading animation.
void face_progress(void* animation)
{
    show_screen_object_now(static_cast<WM_SCREEN_OBJECT*>(animation));
}

// A failed step of the generator shows its box only to whom asked for the
// trace. The game's box would hold a start nobody watches, so the system's
// shows it (standard error without a display); a server, which has no
// display at all, keeps it in its trace.
void facegen_box(const char* text)
{
    if (server_mode_no_display)
        add_to_log_file("startup", text, true);
    else
        system_error_msgbox("%s", text);
}

// Used for the steps that fail; a byte order that can't be saved goes to facegen_box directly and
// so is reported in every mode.
void facegen_trace_box(const char* text)
{
    if (gs_trace_mode)
        facegen_box(text);
}

KELM_STRING render_person_photo(PERSON* person, const FOLDER* folder, const char* file_name, bool profile, bool away)
{
    PHOTO_REQUEST request;
    // Pictures can be asked for while no world is loaded, and the colour mode is 0 then.
    request.colour_mode = current_database && current_database->world ? current_database->world->settings.face_color_mode : 0;
    request.folder = folder;
    request.file_name = file_name;
    request.profile = profile;
    // A profile picture goes on the profile page's own backdrop.
    request.background = profile ? 1 : 0;
    request.away = away;
    // A player looks as his morale is; the others as loyal as they are.
    if (person != nullptr && person->person_type == PERSON_TYPE_PLAYER && !profile)
        return get_person_photo_path(person, request.colour_mode, folder, file_name, away, false);
    // Profile pictures, people who are not players and a null person all end here; only a player's
    // ordinary picture takes the path above.
    return make_photo(myfacegen, person, request);
}

KELM_STRING render_card_photo(PERSON* person, const CARD_PHOTO_REQUEST& card)
{
    return make_card_photo(myfacegen, person, card);
}

// PhotoFit files lie in the face generator's own folder.
bool photofit_folder(FOLDER* folder)
{
    // On false the caller's folder is left as it was.
    if (myfacegen == nullptr)
        return false;
    folder->copy_path(&myfacegen->facegen_folder);
    return true;
}

bool bind_photofit_file(PERSON* person, const FOLDER* folder, const char* file_name)
{
    return load_photofit_file(myfacegen, person, folder, file_name);
}

// The texture is local and dropped on return, so the call is made only for what jersey_texture
// does along the way.
void prepare_home_jersey(TEAM* team)
{
    FG_TEXTURE texture;
    if (myfacegen != nullptr)
        myfacegen->jersey_texture(team, false, &texture);
}

// The model asks the generator only through these.
void register_face_generator_hooks()
{
    // Starts from an empty set, so without a generator this registers no functions and replaces
    // whatever an earlier call had registered. It has to run after the last point where
    // load_face_generator may delete the generator, or the model would keep functions that pass on
    // a null one.
    FACE_GENERATOR_HOOKS hooks;
    if (myfacegen != nullptr)
        hooks.is_active = facegen_may_render;
    if (myfacegen != nullptr)
        hooks.make_photo = render_person_photo;
    if (myfacegen != nullptr)
        hooks.make_card_photo = render_card_photo;
    if (myfacegen != nullptr) {
        hooks.photofit_folder = photofit_folder;
        hooks.load_photofit_file = bind_photofit_file;
    }
    set_face_generator_hooks(hooks);
    set_prepare_jersey_hook(myfacegen != nullptr ? prepare_home_jersey : nullptr);
}

// Can be called twice: deleting null does nothing, and load_face_generator relies on that when its
// common failure branch follows a step that already cleaned up.
void delete_face_generator()
{
    delete myfacegen;
    myfacegen = nullptr;
}

}  // namespace

void load_face_generator()
{
    // The face generator starts from our face kit in $MYCUSTDATA/facegen;
    // any step that fails leaves the run without generated faces (photos and
    // the default pictures serve), the reason in the trace.
    facegen_debug_mode = gs_facegen_debug;
    if (!gs_facegen_off) {
        // The presentation's own context is never the generator's to drop.
        const bool had_context = opengl_context_exists();
        // Turns true only after the context, the constructor, init and the model lists have all
        // succeeded; every other way leads to the clean-up branch below.
        bool ready = false;
        if (!fg_opengl_init()) {
            facegen_trace_box("startup - Facegen disabled: fg_opengl_init() failed");
        } else {
            startup_log("fg_opengl_init() succeeded");
            step();
            // init gets a pointer to the setting and may change it in place, so the old value is
            // copied first to see afterwards whether app.cfg needs a write.
            const int32_t endian_status = gs_startup_settings.endian_files_status;
            myfacegen = new (std::nothrow) MYFACEGEN;
            if (myfacegen == nullptr) {
                facegen_trace_box("startup - Facegen disabled: myfacegen constructor failed");
            } else {
                // Set before init, so that the animation can already be drawn while init and the
                // loads run.
                myfacegen->set_progress(&face_progress, gs_loading_animation);
                // A constructor can't return a failure, so it leaves this flag; the object exists
                // but must be deleted unused.
                if (myfacegen->delete_myfacegen_object) {
                    facegen_trace_box("startup - Facegen disabled: delete_myfacegen_object was TRUE");
                    delete_face_generator();
                } else {
                    step();
                    if (!myfacegen->init(&gs_startup_settings.endian_files_status)) {
                        startup_log("error during myfacegen->init()");
                        facegen_trace_box("startup - Facegen disabled: myfacegen->init() failed");
                        delete_face_generator();
                    } else {
                        startup_log("myfacegen successfully initialized");
                        if (myfacegen->load_modellists()) {
                            startup_log("myfacegen->load_modellists() successfully executed");
                            ready = true;
                        } else {
                            startup_log("error during myfacegen->load_modellists()");
                            facegen_trace_box("startup - Facegen disabled: myfacegen->load_modellists() failed");
                            delete_face_generator();
                        }
                    }
                }
            }
            // init may have converted the model files to this machine's byte
            // order; the next start must know.
            if (gs_startup_settings.endian_files_status != endian_status &&
                !set_app_setting_int("endian_files_status", gs_startup_settings.endian_files_status))
                facegen_box("APP_FRAMEWORK::load_basic_game_data - unable to write endian_files_status to app.cfg "
                            "config file");
        }
        step();
        // Beards and hairs are extras: if either fails to load, the reason is logged and the
        // generator stays in use without them.
        if (ready && myfacegen != nullptr) {
            step();
            if (myfacegen->load_beards()) {
                startup_log("Beard textures loaded successfully");
            } else {
                startup_log("Could not load beards");
                facegen_trace_box("startup - Could not load beards");
            }
            step();
            if (myfacegen->load_hairs()) {
                startup_log("Hair textures loaded successfully");
            } else {
                startup_log("Could not load hairs");
                facegen_trace_box("startup - Could not load hairs");
            }
        } else {
            // Only a context that was not there on entry is released. If the presentation had one
            // already, had_context is true and it stays.
            if (!had_context && opengl_context_exists())
                release_opengl_blit();
            delete_face_generator();
            startup_log("Could not initialize OpenGL and/or myfacegen: myfacegen will not be used!");
        }
    }
    startup_log(myfacegen != nullptr ? "facegen has been loaded" : "facegen has NOT been loaded");
    // Runs with FaceGen switched off as well, so the model ends up with hooks that match the
    // generator's state in every case.
    register_face_generator_hooks();
    if (myfacegen != nullptr)
        myfacegen->set_progress(nullptr, nullptr);
    step();
}

// Each object is guarded by its own null check, so a second call makes nothing again. Most
// failures end the program, but a missing league data file list or database is only logged and the
// start continues.
void create_start_objects()
{
    if (help_engine == nullptr) {
        help_engine = new (std::nothrow) HELP_ENGINE;
        if (help_engine == nullptr)
            fatal_error_exit("APP_FRAMEWORK::startup - could not create help_engine object");
        startup_log("Help engine loaded");
        step();
        help_engine->build_help_topic_table();
        startup_log("Help engine ID list filled");
        step();
        help_engine->check_help_files();
        startup_log("Help files checked");
        step();
    }
    if (league_data_file_list == nullptr && !build_league_data_file_list())
        startup_log("could not build the league data file list");
    create_current_database();
    step();
    step();
    if (saved_games_list == nullptr) {
        // The game's own box would wait for a user that a run without one
        // never has (its loop counts no frames); the system box shows the
        // notice at a display and answers at once without one.
        const GAME_MESSAGE_BOX_HANDLER game_box = game_message_box_handler();
        // The null handler must last only for this one call. It is put back before the result is
        // looked at, so the game's own box is in place again whichever way the list turned out.
        set_game_message_box_handler(nullptr);
        const bool made = start_saved_games_list();
        set_game_message_box_handler(game_box);
        if (!made)
            fatal_error_exit("APP_FRAMEWORK::startup - could not create saved_games_list");
    }
    if (gs_txt_file_cache == nullptr) {
        // The size comes from the start-up settings, which therefore have to be read before this
        // point.
        gs_txt_file_cache = new (std::nothrow) TXT_FILE_CACHE(gs_startup_settings.txt_file_cache_size);
        if (gs_txt_file_cache == nullptr)
            fatal_error_exit("APP_FRAMEWORK::startup - could not create txt_file_cache");
        startup_log("text file cache created");
    }
    step();
    if (gs_temp_player == nullptr) {
        gs_temp_player = new (std::nothrow) PLAYER();
        if (gs_temp_player == nullptr)
            fatal_error_exit("APP_FRAMEWORK::startup - could not create g_temp_player");
        startup_log("temporary player object created");
    }
    step();
    if (browser_history == nullptr) {
        browser_history = new (std::nothrow) BROWSER_HISTORY;
        if (browser_history == nullptr)
            fatal_error_exit("APP_FRAMEWORK::startup - could not create browser_history ");
        startup_log("browser history object created");
    }
}
