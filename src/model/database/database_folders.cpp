// The league folder: one FOLDER object per sub-folder of the game, the HTML
// report tree registered as $HTML, the installed default files put in place
// and the league's settings file db.cfg.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <vector>

#include "model/database/database.h"
#include "model/database/season_almanac.h"
#include "model/database/server_report_root.h"
#include "platform/config_file.h"
#include "platform/data_device.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/folder_search.h"
#include "platform/message_boxes.h"
#include "platform/txt_file_cache.h"

KELM_STRING gs_server_report_root;

namespace {

enum FOLDER_BASE { BASE_LEAGUE, BASE_HTML };

struct FOLDER_ROW {
    FOLDER* DATABASE::*member;
    FOLDER_BASE base;
    const char* path;  // below the base, "/"-separated; null: the base itself
    // The report folders whose base must exist for the report tree to work.
    bool html_required;
};

// In the order the members are built.
const FOLDER_ROW league_folders[] = {
    {&DATABASE::league_folder, BASE_LEAGUE, nullptr, false},
    {&DATABASE::import_export_folder, BASE_LEAGUE, "import_export", false},
    {&DATABASE::temp_folder, BASE_LEAGUE, "temp", false},
    {&DATABASE::ballcaps_folder, BASE_LEAGUE, "ballcaps", false},
    {&DATABASE::jerseys_folder, BASE_LEAGUE, "jerseys", false},
    {&DATABASE::settings_folder, BASE_LEAGUE, "settings", false},
};

const FOLDER_ROW report_folders[] = {
    {&DATABASE::real_time_sim_folder, BASE_HTML, "real_time_sim", true},
    {&DATABASE::html_players_folder, BASE_HTML, "players", true},
    {&DATABASE::html_teams_folder, BASE_HTML, "teams", true},
    {&DATABASE::html_coaches_folder, BASE_HTML, "coaches", true},
    {&DATABASE::html_leagues_folder, BASE_HTML, "leagues", true},
    {&DATABASE::box_scores_folder, BASE_HTML, "box_scores", true},
    {&DATABASE::replays_folder, BASE_LEAGUE, "replays", false},
    {&DATABASE::game_logs_folder, BASE_HTML, "game_logs", true},
    {&DATABASE::reports_folder, BASE_HTML, "reports", true},
    {&DATABASE::html_temp_folder, BASE_HTML, "temp", true},
    {&DATABASE::history_folder, BASE_HTML, "history", true},
    {&DATABASE::league_text_folder, BASE_LEAGUE, "news/txt/leagues", false},
    {&DATABASE::team_text_folder, BASE_LEAGUE, "news/txt/teams", false},
    {&DATABASE::player_text_folder, BASE_LEAGUE, "news/txt/players", false},
    {&DATABASE::messages_folder, BASE_LEAGUE, "messages", false},
    {&DATABASE::images_folder, BASE_HTML, "images", false},
    {&DATABASE::team_logos_folder, BASE_HTML, "images/team_logos", false},
    {&DATABASE::league_logos_folder, BASE_HTML, "images/league_logos", false},
    {&DATABASE::person_pictures_folder, BASE_HTML, "images/person_pictures", false},
    {&DATABASE::hof_folder, BASE_HTML, "images/hof", false},
    {&DATABASE::bb_cards_folder, BASE_HTML, "images/bb_cards", false},
    {&DATABASE::profile_pictures_folder, BASE_HTML, "images/profile_pictures", false},
    {&DATABASE::kml_folder, BASE_HTML, "kml", false},
    {&DATABASE::scripts_folder, BASE_HTML, "scripts", true},
};

const char* const default_pictures[] = {"default_player_photo.png", "default_profile_picture.png"};
const char* const ballcap_files[] = {"default_ballcap_texture.png", "readme.txt"};

// Copies each named file the target lacks, or every one with the overwrite
// flag. A file the source lacks is skipped.
template <size_t N>
void copy_installed_files(const FOLDER& source, const FOLDER* target, const char* const (&names)[N], bool overwrite)
{
    if (!target)
        return;
    for (const char* name : names)
        if ((overwrite || !target->file_exists(name)) && source.file_exists(name))
            source.copy_file(name, target, name);
}

// An installed folder of the custom data; false when it is not there.
bool installed_folder(FOLDER* folder, const char* path)
{
    char macro_path[FOLDER_PATH_SIZE];
    std::snprintf(macro_path, sizeof macro_path, "$MYCUSTDATA/%s", path);
    return select_macro_folder(folder, macro_path);
}

// The folder of a macro, made below with each step created when missing.
bool enter_created(FOLDER* folder, const char* macro, const char* first, const char* rest)
{
    return select_macro_folder(folder, macro) && folder->enter_sub_folder(first, true) &&
           (!rest || folder->enter_path(rest));
}

enum BUILD_RESULT { BUILD_NO_MEMORY, BUILD_DONE, BUILD_NO_FOLDER };

// Builds one member anew. A member whose folder cannot be had is left null
// rather than pointing at its base or at the program's folder, where a later
// emptying or writing would hit the wrong files. A base that cannot be
// selected clears *html_ok for the report folders that need it.
BUILD_RESULT build_folder(DATABASE* database, const FOLDER_ROW& row, bool* html_ok)
{
    FOLDER*& member = database->*row.member;
    delete member;
    member = new (std::nothrow) FOLDER;
    if (!member)
        return BUILD_NO_MEMORY;
    if (row.base == BASE_HTML) {
        if (!select_macro_folder(member, "$HTML")) {
            if (row.html_required)
                *html_ok = false;
            delete member;
            member = nullptr;
            return BUILD_NO_FOLDER;
        }
    } else if (!enter_created(member, "$SAVEDGAMES", database->folder_name.c_str(), nullptr)) {
        delete member;
        member = nullptr;
        return BUILD_NO_FOLDER;
    }
    if (row.path && !member->enter_path(row.path)) {
        delete member;
        member = nullptr;
        return BUILD_NO_FOLDER;
    }
    return BUILD_DONE;
}

// $SAVEDGAMES / folder / news / html, or the server's report root while a
// server works on the league, registered as $HTML; *ok is cleared when the
// tree cannot be had. False only when the object cannot be made.
bool build_html_root(DATABASE* database, bool* ok)
{
    FOLDER*& member = database->html_folder;
    delete member;
    member = new (std::nothrow) FOLDER;
    if (!member)
        return false;
    FOLDER root;
    if (!gs_server_report_root.is_empty()) {
        std::error_code failure;
        std::filesystem::create_directories(gs_server_report_root.c_str(), failure);
        if (!failure && root.set_path_if_exists(gs_server_report_root.c_str()))
            add_path_macro("$HTML", &root);
        else
            *ok = false;
    } else if (enter_created(&root, "$SAVEDGAMES", database->folder_name.c_str(), "news/html"))
        add_path_macro("$HTML", &root);
    else
        *ok = false;
    if (!select_macro_folder(member, "$HTML"))
        *ok = false;
    return true;
}

// The league's own photos when it has a "photos" folder, else the shared
// one of the custom data.
bool build_photos_folder(DATABASE* database)
{
    delete database->photos_folder;
    database->photos_folder = new (std::nothrow) FOLDER;
    FOLDER* photos = database->photos_folder;
    if (!photos)
        return false;
    if (select_macro_folder(photos, "$SAVEDGAMES") && photos->enter_sub_folder(database->folder_name.c_str()) &&
        photos->enter_sub_folder("photos"))
        return true;
    if (!enter_created(photos, "$MYCUSTDATA", "photos", nullptr)) {
        delete photos;
        database->photos_folder = nullptr;
    }
    return true;
}

void copy_report_files(DATABASE* database)
{
    bool overwrite = database->refresh_report_files != 0;
    FOLDER source;
    if (installed_folder(&source, "templates/images"))
        copy_report_images(overwrite, database->images_folder, &source);
    if (installed_folder(&source, "templates/scripts"))
        copy_report_scripts(overwrite, database->scripts_folder, &source);
    if (installed_folder(&source, "pictures")) {
        copy_installed_files(source, database->images_folder, default_pictures, overwrite);
        copy_installed_files(source, database->person_pictures_folder, default_pictures, overwrite);
    }
}

void open_settings_file(DATABASE* database)
{
    delete database->settings_file;
    database->settings_file = nullptr;
    CONFIG_FILE* settings = nullptr;
    if (database->settings_folder)
        settings = new (std::nothrow) CONFIG_FILE(database->settings_folder, "db.cfg", true);
    // A missing file is made at the first write; one that is there but
    // cannot be read must not be replaced by an empty one.
    if (settings && !settings->load_cache(false)) {
        delete settings;
        settings = nullptr;
    }
    if (!settings) {
        error_msgbox("DUVA could not open or create the database settings folder.");
        return;
    }
    database->settings_file = settings;
}

}  // namespace

bool select_macro_folder(FOLDER* folder, const char* macro_path)
{
    if (!folder || !macro_path || macro_path[0] != '$')
        return false;
    // Naming a macro nobody registered ends the program, so ask first.
    char macro[64];
    size_t length = std::strcspn(macro_path, "/");
    if (length >= sizeof macro)
        return false;
    std::memcpy(macro, macro_path, length);
    macro[length] = 0;
    return path_macro_exists(macro) && folder->set_path(macro_path, false, nullptr, false, true);
}

namespace {

const FOLDER* open_game_text_folder(int kind)
{
    const DATABASE* database = current_database;
    if (!database)
        return nullptr;
    if (kind >= TXT_LEAGUE_TRANSACTIONS && kind <= TXT_LEAGUE_DRAFT_LOG)
        return database->league_text_folder;
    if (kind >= TXT_TEAM_TRANSACTIONS && kind <= TXT_TEAM_DEVELOPMENT)
        return database->team_text_folder;
    return kind == TXT_PLAYER_HISTORY ? database->player_text_folder : nullptr;
}

}  // namespace

void register_text_file_folders()
{
    set_txt_file_folder_resolver(open_game_text_folder);
}

bool set_up_database_folders(DATABASE* database)
{
    if (!database)
        return false;
    bool html_ok = true;
    for (const FOLDER_ROW& row : league_folders) {
        BUILD_RESULT built = build_folder(database, row, &html_ok);
        if (built == BUILD_NO_MEMORY)
            return false;
        if (built != BUILD_DONE)
            continue;
        if (row.member == &DATABASE::temp_folder) {
            database->temp_folder->delete_contents(nullptr);
        } else if (row.member == &DATABASE::ballcaps_folder) {
            // The user's own readme and texture are never replaced.
            FOLDER installed;
            if (installed_folder(&installed, "ballcaps"))
                copy_installed_files(installed, database->ballcaps_folder, ballcap_files, false);
        }
    }
    if (!build_html_root(database, &html_ok))
        return false;
    for (const FOLDER_ROW& row : report_folders)
        if (build_folder(database, row, &html_ok) == BUILD_NO_MEMORY)
            return false;
    if (!build_photos_folder(database))
        return false;

    copy_report_files(database);
    FOLDER logo_templates;
    enter_created(&logo_templates, "$MYCUSTDATA", "logo_templates", nullptr);
    open_settings_file(database);
    return html_ok;
}

bool open_league_address_in_browser(const DATABASE* database, const char* address)
{
    std::vector<FOLDER> almanacs;
    FOLDER news;
    if (database && database->league_folder) {
        news.copy_path(database->league_folder);
        FOLDER_SEARCH* search = news.enter_sub_folder("news") ? FOLDER_SEARCH::begin(&news, "almanac_", false,
                                                                                     FILTER_STARTS_WITH, true)
                                                              : nullptr;
        FOLDER_SEARCH_ENTRY entry;
        while (search && search->get_next(&entry)) {
            FOLDER almanac(news);
            if (entry.is_directory && !entry.is_link && almanac.enter_sub_folder(entry.name))
                almanacs.push_back(almanac);
        }
        FOLDER_SEARCH::end(search);
    }
    std::vector<const FOLDER*> report_folders;
    if (database && database->html_folder)
        report_folders.push_back(database->html_folder);
    for (const FOLDER& almanac : almanacs)
        report_folders.push_back(&almanac);
    return open_league_url_in_browser(address, report_folders.data(), static_cast<int32_t>(report_folders.size()));
}

CONFIG_FILE* game_settings_file(DATABASE* database)
{
    if (!database)
        return nullptr;
    if (!database->settings_file)
        open_settings_file(database);
    return database->settings_file;
}
