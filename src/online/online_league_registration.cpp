// The league's registration and description on the service, its logos and
// commissioners, and the announcement and listing of its league files.

#include <strings.h>

#include <algorithm>
#include <string>

#include "model/database/database.h"
#include "model/database/league_data_files.h"
#include "model/league/league.h"
#include "model/newgame/random_logos.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "online/league_file_engine.h"
#include "online/online_league_interface.h"
#include "online/online_server.h"
#include "online/online_league_keys.h"
#include "online/online_league_texts.h"
#include "platform/calendar_date.h"
#include "platform/config_file.h"
#include "platform/date_texts.h"
#include "platform/file_crc.h"
#include "platform/folder.h"
#include "platform/image.h"

bool (*online_league_save_game)(DATABASE* database) = [](DATABASE* database) {
    return database != nullptr && database->save_database(false);
};

namespace {

// The world key this program makes for a league it registers.
constexpr int32_t REGISTRATION_KEY_LENGTH = 20;

bool empty_text(const char* text)
{
    return text == nullptr || *text == '\0';
}

WORLD* current_world_of_game()
{
    return current_database ? current_database->world : nullptr;
}

void log_error(LEAGUE_FILE_LIST* list, const char* text)
{
    log_league_file_engine(list, LEAGUE_FILE_ERROR, text);
}

// A status file value read into text; false when the key is missing.
bool status_value(CONFIG_FILE* status, const char* key, std::string* text)
{
    char value[CONFIG_VALUE_SIZE] = {};
    if (!status->get_value(key, value))
        return false;
    *text = value;
    return true;
}

}  // namespace

bool ONLINE_LEAGUE_INTERFACE::search_worlds(const char* view, const char* query, int32_t world_id, bool single)
{
    reset_request();
    const std::string id = std::to_string(world_id);
    const char* pairs[] = {"v1", query ? query : "", "v2", view ? view : "", "v3", id.c_str(), "v4",
                           single ? "1" : "0"};
    const bool ok = do_request(100, pairs, 4) && error_code == 0 && user_id > 0;
    if (!ok)
        reset_request();
    return ok;
}

bool ONLINE_LEAGUE_INTERFACE::find_world(int32_t online_world_id)
{
    return search_worlds(nullptr, "id", online_world_id, true) && pending_world != nullptr;
}

bool ONLINE_LEAGUE_INTERFACE::register_league()
{
    DATABASE* database = current_database;
    WORLD* world = current_world_of_game();
    if (world == nullptr)
        return false;
    user_data_user_id = 0;
    user_name.empty();
    user_first_name.empty();
    user_last_name.empty();
    const std::string world_key = online_random_text(REGISTRATION_KEY_LENGTH);
    new_world_id = 0;
    new_world_key.empty();
    if (world_key.size() != size_t(REGISTRATION_KEY_LENGTH))
        return false;
    const std::string text = build_league_registration_text(database, world_key.c_str());
    const std::string game_date = date_text(world->current_date);
    const char* pairs[] = {"v1", text.c_str(), "v2", game_date.c_str()};
    const bool answered = do_request(ONLINE_ACT_REGISTER_LEAGUE, pairs, 2);
    // The service's own id and key must both have come: without them the
    // league could never be reached again.
    if (!answered || error_code != 0 || user_id <= 0 || new_world_id <= 0 || new_world_key.is_empty())
        return false;
    WORLD_SETTINGS& settings = world->settings;
    settings.online_registered = 1;
    settings.online_world_id = new_world_id;
    set_league_keys(world, world_key.c_str(), new_world_key.c_str());
    if (HUMAN_MANAGER* manager = database->active_human_manager) {
        manager->online_user_id = user_data_user_id;
        manager->online_user_name.set(user_name.c_str());
        if (!user_first_name.is_empty() && !user_last_name.is_empty()) {
            manager->set_first_name(database, user_first_name.c_str());
            manager->set_last_name(database, user_last_name.c_str());
        }
    }
    return online_league_save_game(database);
}

bool ONLINE_LEAGUE_INTERFACE::update_league_data(bool first_submission)
{
    if (current_world_of_game() == nullptr)
        return false;
    const std::string text = build_league_data_text(current_database, first_submission);
    LEAGUE_KEYS keys(current_world_of_game());
    const char* pairs[] = {"v1", keys.world_id.c_str(), "v2", keys.world_key.c_str(), "v3", keys.server_key.c_str(),
                           "v4", text.c_str()};
    return do_request(124, pairs, 4) && error_code == 0 && user_id > 0;
}

bool ONLINE_LEAGUE_INTERFACE::upload_league_logos()
{
    DATABASE* database = current_database;
    LEAGUE* league = database ? DATABASE::get_main_league(database) : nullptr;
    if (league == nullptr || database->league_logos_folder == nullptr)
        return false;
    if (league->logo_file.is_empty())
        create_random_league_logo(database, league);
    league->load_logo(database->league_logos_folder, false);
    if (league->get_logo_image(database->league_logos_folder, 150, 150) == nullptr)
        return false;
    const std::string logo = league->logo_file.c_str();
    const size_t dot = logo.find_last_of('.');
    const std::string base = dot == std::string::npos ? logo : logo.substr(0, dot);
    const std::string extension = dot == std::string::npos ? std::string() : logo.substr(dot + 1);
    std::vector<std::pair<std::string, std::string>> files = {{logo, "0"}};
    for (int32_t i = 0; i < database->teams.count; ++i) {
        const TEAM* team = static_cast<const TEAM*>(database->teams.data[i]);
        if (team)
            files.emplace_back(base + "_" + std::to_string(team->team_id) + "." + extension,
                               std::to_string(team->team_id));
    }
    LEAGUE_KEYS keys(database->world);
    for (const auto& [file, team_id] : files) {
        if (!database->league_logos_folder->file_exists(file.c_str()))
            continue;
        const char* pairs[] = {"v1", keys.world_id.c_str(), "v2", keys.world_key.c_str(), "v3",
                               keys.server_key.c_str(), "v4", team_id.c_str(), "v5", extension.c_str()};
        // A logo the connection failed to carry is passed over; an answer
        // that refuses it stops the upload.
        if (!do_request(129, pairs, 5, database->league_logos_folder, file.c_str(), "upload"))
            continue;
        if (error_code != 0 || user_id <= 0)
            return false;
    }
    return true;
}

namespace {

bool send_user_name(ONLINE_LEAGUE_INTERFACE* service, int32_t act, const char* name)
{
    WORLD* world = current_world_of_game();
    if (empty_text(name) || world == nullptr)
        return false;
    LEAGUE_KEYS keys(world);
    const char* pairs[] = {"v1", keys.world_id.c_str(), "v2", keys.world_key.c_str(), "v3", keys.server_key.c_str(),
                           "v4", name};
    return service->do_request(act, pairs, 4) && service->error_code == 0 && service->user_id > 0;
}

}  // namespace

bool ONLINE_LEAGUE_INTERFACE::add_co_commissioner(const char* name)
{
    return send_user_name(this, 133, name);
}

bool ONLINE_LEAGUE_INTERFACE::release_co_commissioner(const char* name)
{
    return send_user_name(this, 134, name);
}

bool ONLINE_LEAGUE_INTERFACE::hand_over_league(const char* name)
{
    return send_user_name(this, 135, name);
}

bool ONLINE_LEAGUE_INTERFACE::deactivate_league(const char* league_name)
{
    if (!send_user_name(this, 136, league_name))
        return false;
    WORLD* world = current_world_of_game();
    world->settings.online_registered = 0;
    world->settings.online_world_id = 0;
    set_league_keys(world, "", "");
    return online_league_save_game(current_database);
}

bool ONLINE_LEAGUE_INTERFACE::request_to_join(int32_t world_id, const char* message)
{
    if (message == nullptr)
        return false;
    const std::string id = std::to_string(world_id);
    const char* pairs[] = {"v1", id.c_str(), "v2", message};
    return do_request(125, pairs, 2) && error_code == 0 && user_id > 0;
}

bool ONLINE_LEAGUE_INTERFACE::list_league_files()
{
    clear_world_files();
    WORLD* world = current_world_of_game();
    if (world == nullptr)
        return false;
    LEAGUE_KEYS keys(world);
    const char* pairs[] = {"v1", keys.world_id.c_str(), "v2", keys.world_key.c_str(), "v3", keys.server_key.c_str()};
    const bool ok = do_request(121, pairs, 3) && error_code == 0 && user_id > 0;
    if (!ok)
        clear_world_files();
    return ok;
}

// A program running as the league's server reads the list from its own
// database; every other program asks the service.
bool ONLINE_LEAGUE_INTERFACE::list_league_files_to_fetch(int32_t world_id, int32_t version)
{
    clear_world_files();
    if (gs_online_server) {
        gs_online_server->read_world_files(world_id, version);
    } else {
        const std::string id = std::to_string(world_id), from = std::to_string(version);
        const char* pairs[] = {"v1", id.c_str(), "v2", from.c_str()};
        if (!do_request(123, pairs, 2) || error_code != 0 || user_id <= 0)
            return false;
    }
    std::stable_sort(world_file_list.begin(), world_file_list.end(),
                     [](const ONLINE_WORLD_FILE_ENTRY& a, const ONLINE_WORLD_FILE_ENTRY& b) {
                         return a.version < b.version;
                     });
    return true;
}

bool ONLINE_LEAGUE_INTERFACE::send_league_file_info(const char* text)
{
    WORLD* world = current_world_of_game();
    if (world == nullptr || text == nullptr)
        return false;
    LEAGUE_KEYS keys(world);
    const char* pairs[] = {"v1", keys.world_id.c_str(), "v2", keys.world_key.c_str(), "v3", keys.server_key.c_str(),
                           "v4", text};
    return do_request(122, pairs, 4) && error_code == 0 && user_id > 0;
}

bool ONLINE_LEAGUE_INTERFACE::announce_league_file(LEAGUE_FILE_LIST* list)
{
    DATABASE* database = current_database;
    if (database == nullptr || database->world == nullptr || database->league_folder == nullptr) {
        log_error(list, "No database object, world or saved_game_path found");
        return false;
    }
    int32_t version = 0, second = 0;
    if (!find_league_file_versions(database->league_folder, &version, &second)) {
        log_error(list, "Could not open database league files folder");
        return false;
    }
    if (version < 1) {
        log_error(list, "No league file found");
        return false;
    }
    FOLDER folder;
    if (!open_league_files_version_folder(version, &folder, database->league_folder)) {
        log_error(list, "Could not open league files folder for this version");
        return false;
    }
    CONFIG_FILE status(&folder, LEAGUE_FILES_STATUS_FILE, false);
    std::string text;
    if (!status_value(&status, "Version", &text)) {
        log_error(list, "Could not read 'Version' value from league file status file");
        return false;
    }
    if (text != std::to_string(version)) {
        log_error(list, "Invalid value for version in league file status file");
        return false;
    }
    if (!status_value(&status, "Type", &text)) {
        log_error(list, "Could not read 'Type' value from league file status file");
        return false;
    }
    LEAGUE_FILE_ANNOUNCEMENT file;
    if (strcasecmp(text.c_str(), "D") == 0) {
        file.delta = true;
    } else if (strcasecmp(text.c_str(), "C") != 0) {
        log_error(list, "Invalid 'Type' value found in league file status file");
        return false;
    }
    KELM_STRING name;
    if (!get_league_archive_name(database, &name, version)) {
        log_error(list, "Could not determine league file name");
        return false;
    }
    if (!folder.file_exists(name.c_str())) {
        log_error(list, "Could not find local league file");
        return false;
    }
    FOLDER_FILE_INFO info;
    if (!folder.get_file_info(name.c_str(), &info)) {
        log_error(list, "Could not determine size of league file");
        return false;
    }
    if (!get_whole_file_crc32(name.c_str(), &file.crc32, &folder)) {
        log_error(list, "Could not determine CRC32 for league file");
        return false;
    }
    if (!status_value(&status, "GameDate", &text)) {
        log_error(list, "Could not read 'GameDate' value from league file status file");
        return false;
    }
    CALENDAR_DATE game_date;
    if (!parse_date_text(KELM_STRING(text.c_str()), &game_date)) {
        log_error(list, "Invalid game date value in league file status file");
        return false;
    }
    const CALENDAR_DATE& today = database->world->current_date;
    if (game_date.day != today.day || game_date.month != today.month || game_date.year != today.year) {
        log_error(list, "League file game date and actual game date differ");
        return false;
    }
    if (!status_value(&status, "Created", &file.created)) {
        log_error(list, "Could not read 'Created' value from league file status file");
        return false;
    }
    CALENDAR_DATE created;
    if (!parse_date_text(KELM_STRING(file.created.c_str()), &created)) {
        log_error(list, "Invalid creation time value in league file status file");
        return false;
    }
    file.world_id = database->world->settings.online_world_id;
    file.file_name = name.c_str();
    file.file_size = info.size;
    file.version = version;
    file.game_date = date_text(game_date);
    return send_league_file_info(build_league_file_announcement(file).c_str());
}
