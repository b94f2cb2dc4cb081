#include "model/database/database_load.h"

#include <cstdio>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/database/accounts_data.h"
#include "model/database/auto_save.h"
#include "model/database/database_files.h"
#include "model/database/faces_file.h"
#include "model/database/database_init.h"
#include "model/database/database_lookups.h"
#include "model/database/injury_tables.h"
#include "model/database/load_switches.h"
#include "model/database/mail_store.h"
#include "model/database/saved_games.h"
#include "model/exchange/dat_file_header.h"
#include "model/league/league.h"
#include "model/newgame/names_database.h"
#include "model/pictures/baseball_cards.h"
#include "model/pictures/uniform_textures.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_engine.h"
#include "model/text/storylines.h"
#include "model/world/world.h"
#include "platform/config_file.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"

uint8_t converted_data_pending = 0;
uint8_t load_real_pictures = 1;
uint8_t load_photofit_files = 1;
QUICK_START_LEAGUE_DATA* quick_start_league_data = nullptr;
QUICK_START_SERVER_SETTINGS* quick_start_server_settings = nullptr;

namespace {

DATABASE_LOAD_SERVICES load_services;

// The league files create a great many short texts; each gets only its
// length plus one while they are read.
constexpr int32_t LOAD_STRING_MINIMUM = 1;
constexpr int32_t NORMAL_STRING_MINIMUM = 50;
constexpr int32_t LOAD_PROGRESS_STEPS = 22;
// Saves up to this data version kept their ongoing stories apart.
constexpr int32_t LAST_SEPARATE_ONGOING_STORIES_VERSION = 31;

void log_line(const char* name, const char* message)
{
    add_to_log_file(name, message);
}

// One step of the progress dialog: its text, a pump of the window at most
// every 300 ms, one step of the bar.
void progress_step(const char* text)
{
    const PROGRESS_DIALOG_HOOKS& hooks = registered_progress_dialog_hooks();
    if (hooks.is_open && hooks.is_open()) {
        if (hooks.set_text)
            hooks.set_text(text, 0);
        if (hooks.cancelled)
            hooks.cancelled();
    }
    step_progress_bar();
}

// A db.cfg key read into a byte; a missing key is written back with the
// value kept, so the file lists every key after the first load.
bool read_setting(CONFIG_FILE* settings, const char* key, uint8_t* value)
{
    int32_t number = *value;
    if (settings->get_int(key, &number)) {
        *value = uint8_t(number != 0 ? 1 : 0);
        return false;
    }
    settings->set_int(key, *value);
    return true;
}

void read_settings(DATABASE* database, bool* styles_current)
{
    *styles_current = false;
    CONFIG_FILE* settings = database->settings_file;
    if (!settings)
        return;
    bool written = read_setting(settings, "storylines_enabled", &database->storylines_enabled);
    written |= read_setting(settings, "bb_cards_enabled", &database->bb_cards_enabled);
    written |= read_setting(settings, "away_uniforms_enabled", &database->away_uniforms_enabled);
    written |= read_setting(settings, "load_real_pictures", &load_real_pictures);
    written |= read_setting(settings, "load_photofit_files", &load_photofit_files);
    if (written)
        settings->save_cache();
    int32_t styles_version = 0;
    *styles_current = settings->get_int("styles_css_version", &styles_version) &&
                      styles_version == FILE_VERSION_STYLES_CSS;
}

bool update_style_sheet(DATABASE* database)
{
    const char* const log_name = "load_database";
    log_line(log_name, "styles_css_version in config_file is different from this version's FILE_VERSION_STYLES_CSS");
    FOLDER* html = database->html_folder;
    if (html) {
        if (html->file_exists("styles.bak"))
            html->delete_file("styles.bak");
        if (html->file_exists("styles.css") && !html->copy_file("styles.css", html, "styles.bak"))
            log_line(log_name, "could not overwrite styles.bak");
    }
    if (load_services.install_style_sheet && load_services.install_style_sheet(database)) {
        log_line(log_name, "updated styles.css");
        // A version that could not be stored leaves the sheet to be
        // installed again at the next open: said, not taken as saved.
        if (database->settings_file && database->settings_file->set_int("styles_css_version", FILE_VERSION_STYLES_CSS) &&
            !database->settings_file->save_cache())
            log_line(log_name, "could not store styles_css_version: styles.css is installed again next time");
        return true;
    }
    log_line(log_name, "Error, could not update styles.css");
    return false;
}

// An actor of an ongoing story points at its record again; one whose record
// is gone is emptied.
void resolve_story_source(DATABASE* database, STORYLINE_DATA_SOURCE* source)
{
    void* object = nullptr;
    const int32_t id = source->object_id;
    switch (source->type) {
    case DATA_OBJECT_TEAM:
    case DATA_OBJECT_OTHER_TEAM: {
        TEAM* team = database->get_team(id);
        object = team;
        break;
    }
    case DATA_OBJECT_LEAGUE:
    case DATA_OBJECT_OTHER_LEAGUE:
    case DATA_OBJECT_LOWER_LEAGUE:
    case DATA_OBJECT_HIGHER_LEAGUE:
        object = database->world && id > 0 ? database->world->get_league(id) : nullptr;
        break;
    case DATA_OBJECT_PLAYER:
    case DATA_OBJECT_TEAM_MATE:
    case DATA_OBJECT_NON_TEAM_MATE: {
        PLAYER* player = database->get_player(id);
        object = player ? static_cast<PERSON*>(player) : nullptr;
        break;
    }
    case DATA_OBJECT_OWNER:
    case DATA_OBJECT_MANAGER:
    case DATA_OBJECT_PITCHING_COACH:
    case DATA_OBJECT_HITTING_COACH:
    case DATA_OBJECT_BENCH_COACH:
    case DATA_OBJECT_HEAD_SCOUT:
    case DATA_OBJECT_DOCTOR: {
        COACH* coach = database->get_coach(id);
        object = coach ? static_cast<PERSON*>(coach) : nullptr;
        break;
    }
    default:
        return;
    }
    source->object = object;
    if (!object)
        source->type = DATA_OBJECT_NONE;
}

}  // namespace

bool resolve_ongoing_story_sources(DATABASE* database)
{
    STORYLINE_ENGINE* engine = database->storyline_engine;
    if (!engine)
        return true;
    for (int32_t i = 0; i < engine->ongoing.count; i++) {
        ONGOING_STORY* story = static_cast<ONGOING_STORY*>(engine->ongoing.data[i]);
        if (!story)
            return false;
        for (STORYLINE_DATA_SOURCE& source : story->sources)
            resolve_story_source(database, &source);
    }
    return true;
}

namespace {

void open_load_progress(DATABASE* database)
{
    std::string title = "Please wait, loading";
    if (database->league_name.is_empty())
        title += " game";
    else
        title += std::string(" '") + database->league_name.c_str() + "'";
    title += "...";
    open_progress_bar_dialog(title.c_str(), "Initializing", LOAD_PROGRESS_STEPS, false);
}

struct LIST_FILE_STEP {
    const char* step_text;
    bool (*load)(DATABASE* database);
    const char* error_text;
};

// The list files in the order they depend on each other.
const LIST_FILE_STEP list_file_steps[] = {
    {"Loading names", load_names, "Could not load names file"},
    {"Loading teams", load_teams, "Could not load teams file"},
    {"Loading ballparks", load_parks, "Could not load ballparks file"},
    {"Loading weather data", load_weather, "Could not load weather file"},
    {"Loading injuries", load_injuries, "Could not load injuries file"},
    {"Loading off-fields injuries", load_off_field_injuries, "Could not load off-fields injuries file"},
    {"Loading coaches", load_coaches, "Could not load coaches file"},
    {"Loading players", load_players, "Could not load players file"},
    {"Loading scouting sets", load_scouting_sets, "Could not load scouting file"},
    {"Loading managers", load_human_managers, "Could not load managers file"},
    {"Loading contract offers", load_contract_offers, "Could not load offers file"},
    {"Loading trades", load_trades, "Could not load trades file"},
    {"Loading messages", load_messages, "Could not load messages file"},
};

// An online league whose active manager has no commissioner rights came as
// a download: its custom folders stay unused (and are written back as read).
void settle_custom_folders(DATABASE* database)
{
    if (!database->custom_folders_ignored)
        return;
    const HUMAN_MANAGER* manager = database->active_human_manager;
    if (manager && manager->is_commissioner()) {
        database->custom_folders_ignored = 0;
        return;
    }
    for (const FOLDER* folder : database->custom_folders) {
        if (folder) {
            log_line("load_world", "The custom folders of this online league were chosen by its commissioner and "
                                   "are not used here.");
            return;
        }
    }
}

// The uniform textures are read afresh for every load, and only with the
// face generator on; a missing texture never stops the load.
void load_uniform_textures()
{
    clear_jersey_list();
    clear_ballcap_list();
    if (!face_generator_on())
        return;
    progress_step("Loading jersey files");
    add_to_log_file("startup", load_jerseys() ? "Jerseys loaded successfully" : "Could not load jerseys");
    add_to_log_file("startup", load_ballcaps() ? "Ballcaps loaded successfully" : "Could not load ballcaps");
}

bool read_league_files(DATABASE* database, const char** error_text)
{
    delete database->world;
    database->world = new (std::nothrow) WORLD(database);
    if (!database->world) {
        *error_text = "Could not load world file";
        return false;
    }
    progress_step("Loading leagues");
    if (!database->load_world()) {
        *error_text = "Could not load world file";
        return false;
    }
    take_online_league_of_world(database);
    load_uniform_textures();
    for (const LIST_FILE_STEP& step : list_file_steps) {
        progress_step(step.step_text);
        if (!step.load(database)) {
            *error_text = step.error_text;
            return false;
        }
    }
    settle_custom_folders(database);
    progress_step("Initializing names");
    database->initialize_names();
    progress_step("Loading storylines");
    if (!load_storylines(database)) {
        *error_text = "Could not load storyline file";
        return false;
    }
    progress_step("Loading games in progress");
    load_games_in_progress(database);  // a day in progress is not worth stopping the load for
    // A save of the old format kept its ongoing stories in a file of their
    // own.
    STORYLINE_ENGINE* engine = database->storyline_engine;
    if (loaded_data_version <= LAST_SEPARATE_ONGOING_STORIES_VERSION && engine && engine->ongoing.count == 0) {
        progress_step("Loading ongoing stories");
        if (!load_ongoing_stories(database)) {
            *error_text = "Could not load ongoing stories file";
            return false;
        }
    }
    progress_step("Checking database");
    database->check_consistency();
    progress_step("Loading faces");
    if (!load_faces(database)) {
        *error_text = "Could not load faces file";
        return false;
    }
    return true;
}

// Teams whose colours or textures changed get their people's faces drawn
// again, whatever the load gave.
void refresh_flagged_team_pictures(DATABASE* database)
{
    for (int32_t i = 0; i < database->teams.count; i++) {
        TEAM* team = static_cast<TEAM*>(database->teams.data[i]);
        if (team && team->refresh_pictures_later) {
            team->refresh_pictures_later = 0;
            DATABASE::refresh_team_person_pictures(team, database);
        }
    }
}

// Every save writes the account files from the world, so every load reads
// them back: a save never replaces them with the world's defaults. The
// commissioner's file also brings back the online access texts, which
// world.dat leaves out. A file that does not read is kept aside first, as
// the next save will replace it.
void read_account_files(DATABASE* database)
{
    const char* const log_name = "load_accounts_data";
    for (bool commissioner : {true, false}) {
        const char* name = commissioner ? accounts_commish_file_name : accounts_gms_file_name;
        if (load_accounts_data_file(database, commissioner)) {
            log_line(log_name, commissioner ? "Successfully loaded commish accounts data"
                                            : "Successfully loaded GM accounts data");
            continue;
        }
        log_line(log_name, commissioner ? "Could not load commish accounts data" : "Could not load GM accounts data");
        if (database->settings_folder)
            keep_damaged_file(database->settings_folder, name, log_name);
    }
}

void forget_quick_start_hand_over()
{
    delete quick_start_league_data;
    quick_start_league_data = nullptr;
    delete quick_start_server_settings;
    quick_start_server_settings = nullptr;
}

struct QUICK_START_HAND_OVER_SCOPE {
    QUICK_START_HAND_OVER_SCOPE() = default;
    ~QUICK_START_HAND_OVER_SCOPE() { forget_quick_start_hand_over(); }
    QUICK_START_HAND_OVER_SCOPE(const QUICK_START_HAND_OVER_SCOPE&) = delete;
    QUICK_START_HAND_OVER_SCOPE& operator=(const QUICK_START_HAND_OVER_SCOPE&) = delete;
};

}  // namespace

bool ensure_report_style_sheet(DATABASE* database)
{
    if (!database)
        return false;
    int32_t version = 0;
    if (database->settings_file && database->settings_file->get_int("styles_css_version", &version) &&
        version == FILE_VERSION_STYLES_CSS)
        return true;
    return update_style_sheet(database);
}

bool install_report_images(DATABASE* database)
{
    if (!database)
        return false;
    const bool installed = update_style_sheet(database);
    if (database == current_database)
        refresh_league_report_images();
    return installed;
}

void set_database_load_services(const DATABASE_LOAD_SERVICES& services)
{
    load_services = services;
}

const DATABASE_LOAD_SERVICES& registered_database_load_services()
{
    return load_services;
}

bool DATABASE::load_world()
{
    const char* const log_name = "load_world";
    add_to_log_file("DATABASE::load_world", "Loading world");
    if (!league_folder) {
        log_line(log_name, "Could not load file. saved_game_path not set.");
        return false;
    }
    if (!league_folder->file_exists("world.dat")) {
        log_line(log_name, "Could not load file. It does not exist!");
        return false;
    }
    if (!world) {
        world = new (std::nothrow) WORLD(this);
        if (!world)
            return false;
    }
    world->storyline_engine = storyline_engine;
    const int32_t program_version = check_dat_file_magic(league_folder);
    DATA_FILE* file = open_data_file(league_folder, "world.dat", DATA_FILE_READ, 0);
    if (!file || file->get_length() <= 0) {
        log_line(log_name, "Could not load file. It exists but does not contain any data (file size = 0 bytes).");
        close_data_file(&file);
        world->storyline_engine = nullptr;
        return false;
    }
    if (program_version >= 10) {
        int32_t data_version = -1;
        int32_t count = 0;
        int16_t platform = 0;
        if (!read_dat_file_header(file, "world.dat", data_version, count, platform)) {
            log_line(log_name, "Could not read file header.");
            close_data_file(&file);
            world->storyline_engine = nullptr;
            return false;
        }
        loaded_data_version = data_version;
        data_platform = platform;
    }
    if (!world->get_from_data_device(file)) {
        log_line(log_name, "Could not read file data.");
        close_data_file(&file);
        world->storyline_engine = nullptr;
        return false;
    }
    close_data_file(&file);
    // Whether this machine may use an online league's custom folders is
    // known once the managers are read; until then they are not used.
    custom_folders_ignored = world->settings.online_league_mode != 0;
    if (world_data_age_flag)
        converted_data_pending = 1;
    if (world->ftp_league_file_upload.league_file_name.is_empty())
        world->ftp_league_file_upload.league_file_name = folder_name;
    if (world->ftp_league_file_download.league_file_name.is_empty())
        world->ftp_league_file_download.league_file_name = folder_name;
    if (world->schools.count == 0)
        load_schools(this);
    return true;
}

bool load_league_files(DATABASE* database)
{
    default_string_minimum = LOAD_STRING_MINIMUM;
    open_load_progress(database);
    const char* error_text = "";
    bool ok = read_league_files(database, &error_text);
    refresh_flagged_team_pictures(database);
    if (ok) {
        progress_step("Initializing ongoing stories");
        if (!resolve_ongoing_story_sources(database)) {
            error_text = "Could not initialize ongoing stories";
            ok = false;
        }
    }
    progress_step("Starting");
    default_string_minimum = NORMAL_STRING_MINIMUM;
    close_progress_bar_dialog();
    if (!ok)
        error_msgbox("An error occurred while loading the database!", error_text[0] ? error_text : nullptr);
    return ok;
}

bool load_database(DATABASE* database, bool check_world)
{
    // What a quick join left is for this load only: a load that stops
    // early must not hand it to the next game opened.
    QUICK_START_HAND_OVER_SCOPE hand_over;
    last_load_result = LOAD_RESULT_STARTED;
    if (!database || database->folder_name.is_empty()) {
        last_load_result = LOAD_RESULT_NO_FOLDER_NAME;
        return false;
    }
    database->refresh_report_files = converted_data_pending;
    converted_data_pending = 0;
    if (!set_up_database_folders(database)) {
        last_load_result = LOAD_RESULT_FOLDERS_FAILED;
        return false;
    }
    bool styles_current = false;
    read_settings(database, &styles_current);
    if (!styles_current)
        update_style_sheet(database);

    const int32_t repair = recover_unfinished_save(database);
    if (repair != 0) {
        last_load_result = repair;
        return false;
    }

    if (check_world) {
        if (!database->league_folder || !database->league_folder->file_exists("world.dat")) {
            error_msgbox("DUVA cannot load this database because the file world.dat is missing!");
            last_load_result = LOAD_RESULT_NO_WORLD_FILE;
            return false;
        }
        if (check_dat_file_magic(database->league_folder) != LOADABLE_WORLD_PROGRAM_VERSION) {
            error_msgbox("DUVA cannot load this database because it has been created with an earlier version of "
                         "DUVA. Please use the button 'Import DUVA 13' to import the database.");
            last_load_result = LOAD_RESULT_OTHER_VERSION;
            return false;
        }
    }
    if (load_services.reset_manager_page_player)
        load_services.reset_manager_page_player();

    bool loaded = load_league_files(database);
    if (loaded) {
        initialize_database(database);
    } else if (!converted_data_pending) {
        const int32_t restore = recover_unreadable_league(database);
        if (restore != 0) {
            close_progress_bar_dialog();
            last_load_result = restore;
            return false;
        }
        loaded = load_league_files(database);
        if (loaded)
            initialize_database(database);
    }

    if (loaded) {
        read_account_files(database);
        // The counts live beside the game, not in its files: without this
        // every card of the game would show as none until the year's end.
        count_bb_cards_of_opened_game(database);
    }

    // Only a world read whole takes the mail's values: the accounts file
    // written with them would otherwise hold a half-read world's settings.
    if (loaded && database->world && (quick_start_league_data || quick_start_server_settings)) {
        if (quick_start_league_data) {
            FTP_SETTINGS& download = database->world->ftp_league_file_download;
            download.files_url = quick_start_league_data->league_file_address;
            download.league_file_name = quick_start_league_data->league_file_name;
        }
        // The mail carries the team file server (the one a general manager
        // sends his team files to), as its writer takes it from the world.
        if (quick_start_server_settings)
            database->world->ftp_team_file_upload = quick_start_server_settings->settings;
        save_accounts_data(database, false, true);
    }
    forget_quick_start_hand_over();
    close_progress_bar_dialog();

    // Data of an older format is written once in the current one and read
    // back, so that the game always runs on what a load of its files gives.
    // Only a save that worked is read back: reading the old files again would
    // convert them again, without end. The reload's outcome is the load's.
    if (converted_data_pending) {
        converted_data_pending = 0;
        if (loaded && database->save_database(true))
            return load_database(database, true);
    }

    last_load_result = loaded ? LOAD_RESULT_LOADED : LOAD_RESULT_READ_FAILED;
    return loaded;
}
