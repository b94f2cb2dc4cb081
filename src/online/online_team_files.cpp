// Team files and general managers through the service: a general manager
// uploads his team file, the commissioner lists and downloads them, and
// handles the league's requests to join and its managers.

#include <cstdio>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_file.h"
#include "model/world/world.h"
#include "online/online_league_interface.h"
#include "online/online_league_keys.h"
#include "online/online_league_texts.h"
#include "platform/encoders.h"
#include "platform/file_crc.h"
#include "platform/folder.h"

namespace {

// The keys and then the action's own values, as form pairs.
class FORM {
public:
    // The three keys come first, so they are sent as v1, v2 and v3, and an action's own values
    // begin at v4.
    explicit FORM(const WORLD* world) : keys(world)
    {
        add(keys.world_id);
        add(keys.world_key);
        add(keys.server_key);
    }
    // The order of the calls decides the field names, so it is part of the agreement with the
    // service: swapping two calls swaps the meaning of two fields. Returning the form allows the
    // calls to be chained.
    FORM& add(const std::string& value)
    {
        values.push_back(value);
        return *this;
    }
    // Turns the values into name and value pointers for do_request(). The count passed is that of
    // the pairs: four values give eight pointers and the count 4.
    bool send(ONLINE_LEAGUE_INTERFACE* service, int32_t act, const FOLDER* folder = nullptr,
              const char* file = nullptr, const char* mode = nullptr)
    {
        std::vector<const char*> pairs;
        names.clear();
        // All names are made before the first pointer is taken. A later push_back could move the
        // strings and leave the pointers collected so far invalid.
        for (size_t i = 0; i < values.size(); ++i)
            names.push_back("v" + std::to_string(i + 1));
        for (size_t i = 0; i < values.size(); ++i) {
            pairs.push_back(names[i].c_str());
            pairs.push_back(values[i].c_str());
        }
        return service->do_request(act, pairs.data(), int32_t(values.size()), folder, file, mode);
    }

private:
    LEAGUE_KEYS keys;
    std::vector<std::string> values, names;
};

// An answer alone is not enough: the service must also report no error and a positive user id.
bool succeeded(const ONLINE_LEAGUE_INTERFACE* service, bool answered)
{
    return answered && service->error_code == 0 && service->user_id > 0;
}

// Without a world the text is empty instead of missing, so the field is still sent and those after
// it keep their numbers.
std::string game_date_text(const DATABASE* database)
{
    return database && database->world ? date_text(database->world->current_date) : std::string();
}

void clear_user_data(ONLINE_LEAGUE_INTERFACE* service)
{
    service->user_data_user_id = 0;
    // On this string class empty() clears the text, while is_empty() asks whether there is one;
    // std::string uses empty() for the question.
    for (KELM_STRING* text : {&service->user_name, &service->user_first_name, &service->user_last_name,
                              &service->user_forum_name, &service->user_contact_info, &service->user_notes})
        text->empty();
}

// Null and text made only of blanks both give an empty string. For " Ann " the first kept position
// is 1 and the last is 3, so three characters from position 1 remain.
std::string trimmed(const char* text)
{
    const std::string s = text ? text : "";
    const size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Written beside the final name and renamed once whole: a cut download
// never stands in the folder as a team file.
int32_t write_team_file(ONLINE_LEAGUE_INTERFACE* service, const FOLDER* folder, const std::string& name,
                        const std::vector<unsigned char>& bytes)
{
    const std::string temporary = name + ".receiving";
    FILE* file = folder->open_file("wb", temporary.c_str());
    if (file == nullptr)
        return service->set_error("failed to open team data file for writing");
    // An empty file counts as written without calling fwrite, since the data pointer of an empty
    // vector may be null.
    bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first so that the file is closed even after a failed write. Its result matters
    // too, because buffered bytes may only reach the disk at that point.
    written = std::fclose(file) == 0 && written;
    if (!written || !folder->rename_file(temporary.c_str(), folder, name.c_str())) {
        folder->delete_file(temporary.c_str());
        return service->set_error("could not write to team data file");
    }
    return 0;
}

}  // namespace

// Works on the current database and expects the team's file to have been exported into the league
// folder already. The fields after the keys are the team id as v4, the file's checksum in decimal
// as v5 and the game date as v6.
int32_t ONLINE_LEAGUE_INTERFACE::upload_team_data(TEAM* team)
{
    DATABASE* database = current_database;
    if (database == nullptr || team == nullptr || database->league_folder == nullptr)
        return set_error("db or team object missing");
    const std::string name = team_file_name(team);
    const FOLDER* folder = database->league_folder;
    if (!folder->file_exists(name.c_str()))
        return set_error("team data export file missing");
    uint32_t crc = 0;
    if (!get_whole_file_crc32(name.c_str(), &crc, folder))
        return set_error("team data export file missing");
    FORM form(database->world);
    form.add(std::to_string(team->team_id)).add(std::to_string(crc)).add(game_date_text(database));
    if (!form.send(this, 110, folder, name.c_str(), "upload"))
        return set_error("request 110 failed");
    // The request itself went through, so the result is the error code it left, with 0 for
    // success.
    return error_code;
}

// Runs in two stages: request 112 refreshes the contact texts of the team's manager, then request
// 111 fetches the file. The first stage is optional, and its failure does not stop the download.
int32_t ONLINE_LEAGUE_INTERFACE::download_team_data(DATABASE* database, TEAM* team)
{
    if (database == nullptr || team == nullptr || database->league_folder == nullptr)
        return set_error("db or team object missing for import");
    const std::string team_id = std::to_string(team->team_id);
    if (HUMAN_MANAGER* manager = team->human_id ? database->get_human_manager(team->human_id) : nullptr) {
        // Emptied before the request, so that values from an earlier user cannot pass the test
        // below as this answer.
        user_data_user_id = 0;
        user_forum_name.empty();
        user_contact_info.empty();
        user_notes.empty();
        FORM contact(database->world);
        contact.add(team_id);
        const bool answered = contact.send(this, 112);
        const bool any_text =
            !user_forum_name.is_empty() || !user_contact_info.is_empty() || !user_notes.is_empty();
        // The answer must belong to the same online user as the local manager and contain at least
        // one text. Then all three texts are taken over, so an empty one clears the local value;
        // otherwise the manager keeps what he had.
        if (answered && user_data_user_id == manager->online_user_id && any_text) {
            manager->forum_user_name.set(user_forum_name.c_str());
            manager->more_contact_info.set(user_contact_info.c_str());
            manager->profile_notes.set(user_notes.c_str());
        }
    }
    const FOLDER* folder = database->league_folder;
    const std::string name = team_file_name(team);
    answer_cdata.empty();
    // The checksum must come with this answer, never stay from an earlier one.
    team_file_crc32.empty();
    FORM form(database->world);
    form.add(team_id);
    if (!form.send(this, 111, folder, name.c_str(), "download"))
        return set_error("request 111 failed");
    if (answer_cdata.is_empty())
        return set_error("no data received");
    // The first call has no buffer and only asks for the size, the second decodes into a buffer of
    // that size. Both must agree: four base64 characters without padding, for example, stand for
    // three bytes. A negative size means the text could not be decoded.
    const int32_t needed = base64_decode(answer_cdata.c_str(), nullptr, 0);
    std::vector<unsigned char> bytes(size_t(needed > 0 ? needed : 0));
    if (needed < 0 || base64_decode(answer_cdata.c_str(), bytes.data(), int32_t(bytes.size())) != needed)
        return set_error("failed decoding team data");
    if (const int32_t failed = write_team_file(this, folder, name, bytes); failed != 0)
        return failed;
    // Compared as text: "0123" and "123" differ, as the service meant them to.
    // A file uploaded before the checksum covered the whole file carries the
    // CRC-32 of all but its first byte, and still checks.
    uint32_t crc = 0, earlier = 0;
    // Calculated from the stored file, not from the bytes in memory, so the check covers the
    // writing as well.
    const bool whole = get_whole_file_crc32(name.c_str(), &crc, folder) && std::to_string(crc) == team_file_crc32.c_str();
    if (!whole && !(get_file_crc32(name.c_str(), &earlier, folder) && std::to_string(earlier) == team_file_crc32.c_str()))
        return set_error("crc32 checksum test failed");
    return 0;
}

// The old list is cleared before the database is checked, so a failed call does not leave the
// teams of an earlier answer behind.
bool ONLINE_LEAGUE_INTERFACE::list_team_files(DATABASE* database)
{
    clear_team_data();
    if (database == nullptr || database->world == nullptr)
        return false;
    FORM form(database->world);
    return succeeded(this, form.send(this, 120));
}

bool ONLINE_LEAGUE_INTERFACE::fetch_gm_request()
{
    // The request id, user data and texts are reset before anything can fail. After a false result
    // the caller finds no request left from an earlier call.
    gm_request_id = 0;
    clear_user_data(this);
    user_message.empty();
    user_info.empty();
    if (current_database == nullptr || current_database->world == nullptr)
        return false;
    FORM form(current_database->world);
    form.add("0");
    return succeeded(this, form.send(this, 126));
}

// The service is asked first, and the local league changes only after it has agreed. A request id
// of -1 ends there with success, without a new manager for the team.
bool ONLINE_LEAGUE_INTERFACE::accept_gm_request(DATABASE* database, TEAM* team, int32_t request_id, int32_t user)
{
    if (database == nullptr || database->world == nullptr || team == nullptr)
        return false;
    clear_user_data(this);
    FORM form(database->world);
    form.add(std::to_string(team->team_id))
        .add(std::to_string(request_id))
        .add(std::to_string(user))
        .add(get_team_record_text(team))
        .add(game_date_text(database));
    if (!succeeded(this, form.send(this, 127)))
        return false;
    if (request_id == -1)
        return true;
    HUMAN_MANAGER* manager = new HUMAN_MANAGER();
    // Without a user name in the answer the manager gets a placeholder and online id 0, even if a
    // user id came along.
    if (user_name.is_empty()) {
        manager->online_user_name.set("User name");
        manager->online_user_id = 0;
    } else {
        manager->online_user_name.set(user_name.c_str());
        manager->online_user_id = user_data_user_id;
    }
    // Default names come first so that names from the answer can replace them; in the reverse
    // order they could overwrite the received ones. A missing first or last name keeps its
    // default.
    DATABASE::get_default_names(database, manager);
    if (!user_first_name.is_empty())
        manager->set_first_name(database, user_first_name.c_str());
    if (!user_last_name.is_empty())
        manager->set_last_name(database, user_last_name.c_str());
    manager->set_commissioner_mode(false);
    // The manager is entered in the database before the team refers to him. This method does not
    // delete him; the pointer is handed on to both.
    database->add_human_manager(manager);
    team->set_human_manager(manager);
    return true;
}

bool ONLINE_LEAGUE_INTERFACE::reject_gm_request(int32_t request_id)
{
    if (current_database == nullptr || current_database->world == nullptr)
        return false;
    FORM form(current_database->world);
    form.add(std::to_string(request_id));
    return succeeded(this, form.send(this, 128));
}

// Only the service is told here. The method itself leaves the team and its manager in the local
// database as they are, so a caller has to handle that side.
bool ONLINE_LEAGUE_INTERFACE::release_team_gm(DATABASE* database, TEAM* team)
{
    if (database == nullptr || database->world == nullptr || team == nullptr)
        return false;
    FORM form(database->world);
    form.add(std::to_string(team->team_id)).add(get_team_record_text(team)).add(game_date_text(database));
    return succeeded(this, form.send(this, 130));
}

// The team comes from the manager's own team_id, so he must already belong to one. The early
// returns give false without setting an error text; only a request that does not lead to a user
// sets one.
bool ONLINE_LEAGUE_INTERFACE::assign_gm_by_user_name(DATABASE* database, HUMAN_MANAGER* manager,
                                                     const char* name)
{
    if (database == nullptr || database->world == nullptr || manager == nullptr || name == nullptr)
        return false;
    clear_user_data(this);
    TEAM* team = database->get_team(manager->team_id);
    const std::string wanted = trimmed(name);
    if (team == nullptr || wanted.empty())
        return false;
    FORM form(database->world);
    form.add(wanted)
        .add(std::to_string(team->team_id))
        .add(get_team_record_text(team))
        .add(game_date_text(database));
    // Success needs a user id and a user name in the answer besides the service's consent. Both
    // were cleared above, so they can only come from this request.
    if (succeeded(this, form.send(this, 131)) && user_data_user_id > 0 && !user_name.is_empty()) {
        manager->online_user_name.set(user_name.c_str());
        manager->online_user_id = user_data_user_id;
        team->set_human_manager(manager);
        return true;
    }
    // Replaces whatever the request reported, so a failed connection and an unknown user name end
    // with the same text.
    set_error("No GM request found for this user name");
    return false;
}
