/*
 * Moves a league's record lists between memory and the .dat files of the league folder, and
 * empties them. A loader clears its list, opens the file, reads a version and a count, then the
 * records; if one fails, the list is left empty, never half filled. Savers write a header with the
 * count and then the records. Order matters between loaders: ids are checked against the world and
 * the teams, and offers are attached to players, so those must be in memory first. The version
 * global of each record kind is shared by its loader and saver.
 */
#include "model/database/database_files.h"

#include <sys/stat.h>

#include <string>
#include <vector>

#include "model/codes.h"
#include "model/contracts/contract_offer.h"
#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/database/database_records.h"
#include "model/exchange/dat_file_header.h"
#include "model/league/league.h"
#include "model/newgame/names_database.h"
#include "model/player/person_face.h"
#include "model/player/person_name.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/park.h"
#include "model/world/record_version_scope.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "model/world/world_file.h"
#include "platform/calendar_date.h"
#include "platform/data_file.h"
#include "platform/date_texts.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/list_order.h"
#include "platform/local_user.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/profiler.h"
#include "platform/progress_dialog.h"
#include "platform/ptrarray.h"

namespace {

const char* const EMPTY_FILE_TEXT =
    "Could not load file. It exists but does not contain any data (file size = 0 bytes).";

// Below this data version the list files carry a bare record count instead
// of the common header.

// Damaged copies of one file found within the same second: more means a
// loop, not a user.
constexpr int32_t MAX_DAMAGED_COPIES_PER_SECOND = 1000;

// Any entry of that name, a link or folder too, keeps a copy from taking it.
bool name_taken(const FOLDER* folder, const char* name)
{
    struct stat info;
    // lstat looks at the entry itself and does not follow it, so even a link whose target is gone
    // counts as taken.
    return lstat(folder->get_file_path(name), &info) == 0;
}

void log_line(const char* name, const char* text) { add_to_log_file(name, text); }

void step_progress()
{
    step_progress_bar();
}

// Frees every record of a list through its class and empties the list. An
// owning list frees through its callback; any other list is freed here.
template <class RECORD>
void free_records(PTRARRAY* list)
{
    // With a callback, remove_all does the freeing; deleting here as well would free each record
    // twice.
    if (!list->delete_callback) {
        for (int32_t i = 0; i < list->count; i++)
            delete static_cast<RECORD*>(list->data[i]);
    }
    list->remove_all();
}

const CALENDAR_DATE* game_date(const DATABASE* database)
{
    // The pointer leads into the world object and is good only as long as that world lives.
    // Without a world the savers pass null to the header writer.
    return database->world ? &database->world->current_date : nullptr;
}

// Opens a list file of the league folder for reading. 1: open; 0: an
// optional file that is not there; -1: missing, unopenable or empty.
int open_list_file(DATABASE* database, const char* name, const char* log_name, bool optional, DATA_FILE** file)
{
    *file = nullptr;
    // Without a league folder an optional file counts as absent, which its loader treats as
    // success, while a required one counts as a failure.
    if (!database->league_folder)
        return optional ? 0 : -1;
    if (optional && !database->league_folder->file_exists(name))
        return 0;
    *file = open_data_file(database->league_folder, name, DATA_FILE_READ, DATA_FILE_HEADER);
    if (!*file)
        return -1;
    // This applies to optional files too: one that exists with 0 bytes gives -1, not 0, so data
    // loss is not mistaken for a list that was never written.
    if ((*file)->get_length() <= 0) {
        log_line(log_name, EMPTY_FILE_TEXT);
        close_data_file(file);
        return -1;
    }
    return 1;
}

// The record count of a list file: the header, which also sets the kind's
// version and the database's platform marker, or the bare count of old
// leagues. A version outside 1 .. the newest this program writes is refused
// and leaves the kind's version as it was: no record reader knows that
// layout. The count must fit in what is left of the file, one byte at least
// per record.
bool read_record_count(DATABASE* database, DATA_FILE* file, const char* name, const char* log_name,
                       int32_t* version, int32_t newest_version, int32_t* count)
{
    *count = 0;
    // A negative data version means no world.dat was read: a current league.
    if (loaded_data_version >= 0 && loaded_data_version < FIRST_HEADER_DATA_VERSION) {
        // The old layout holds no version or platform, so *version and data_platform keep the
        // values they had.
        if (!read_long(file, count))
            return false;
    } else {
        // Read into locals, so that a refused version has not yet touched the caller's variable or
        // the database.
        int32_t read_version = 0;
        int16_t platform = 0;
        if (!read_dat_file_header(file, name, read_version, *count, platform))
            return false;
        if (read_version < 1 || read_version > newest_version) {
            std::string text = std::string("Unknown format version ") + std::to_string(read_version) + " in " +
                               name + " (this program reads 1 to " + std::to_string(newest_version) + ")";
            log_line(log_name, text.c_str());
            return false;
        }
        // From here on both values are changed, even if the count below is refused. load_players
        // guards its version with a scope for that reason.
        database->data_platform = platform;
        *version = read_version;
    }
    // With 499 bytes left, a count of 500 is refused and 499 passes; a count of 0 passes even at
    // the end of the file. This keeps a damaged count from driving a huge read loop.
    if (*count < 0 || *count > file->remaining()) {
        std::string text = std::string("Bad record count ") + std::to_string(*count) + " in " + name;
        log_line(log_name, text.c_str());
        return false;
    }
    return true;
}

// Reads count records of one class, appending them to the list. A record
// that does not read is freed and ends the read with false.
template <class RECORD>
bool read_records(DATA_FILE* file, int32_t count, PTRARRAY* list, const char* log_name)
{
    // Records read before a failure stay in the list; the caller has to free them.
    for (int32_t i = 0; i < count; i++) {
        RECORD* record = new RECORD();
        if (!DATA_DEVICE_CLIENT::get_from_data_device(record, file)) {
            // The record has not been added yet, so nobody else would free it.
            delete record;
            std::string text = "Could not read record " + std::to_string(i + 1) + " of " + std::to_string(count);
            log_line(log_name, text.c_str());
            return false;
        }
        list->add(record);
    }
    return true;
}

// Each record the filter keeps, in list order; false at the first that
// does not write.
template <class RECORD, class KEEP>
bool write_records(DATA_FILE* file, const PTRARRAY* list, KEEP keep)
{
    // The filter must give the same answer here as in save_list_file's counting pass, or the
    // header's count and the records in the file would disagree.
    for (int32_t i = 0; i < list->count; i++) {
        RECORD* record = static_cast<RECORD*>(list->data[i]);
        if (keep(record) && !DATA_DEVICE_CLIENT::put_to_data_device(record, file))
            return false;
    }
    return true;
}

// The end of a saver: a file whose writing or closing failed is never taken
// as saved, and a new file it left half written is removed.
bool finish_list_file(DATA_FILE** file, bool written, const char* name)
{
    // The caller's file pointer is handed over by address, and the result covers both the records
    // and the closing, since buffered data can still fail to reach the disk at that point.
    if (close_written_data_file(file, written))
        return true;
    std::string text = std::string("Could not write file ") + name;
    add_to_log_file("save_list_file", text.c_str(), true);
    return false;
}

// The common saver: header with the kind's version (which the kind's global
// takes first), then each record the filter keeps.
template <class RECORD, class KEEP>
bool save_list_file(DATABASE* database, const char* name, int32_t* version, int32_t written_version,
                    const PTRARRAY* list, KEEP keep)
{
    if (!database->league_folder)
        return false;
    DATA_FILE* file = open_data_file(database->league_folder, name, DATA_FILE_WRITE, DATA_FILE_HEADER);
    if (!file)
        return false;
    int32_t count = 0;
    // The count stands in the header, ahead of the records, so the list is walked once before
    // anything is written. Five scouting sets of which two are free give a count of 3.
    for (int32_t i = 0; i < list->count; i++)
        count += keep(static_cast<RECORD*>(list->data[i])) ? 1 : 0;
    *version = written_version;
    // A header that does not write ends the chain, and no record is attempted.
    bool written = write_dat_file_header(file, name, written_version, count, game_date(database)) &&
                   write_records<RECORD>(file, list, keep);
    return finish_list_file(&file, written, name);
}

template <class RECORD>
bool keep_all(RECORD*)
{
    // The filter for lists saved whole, deleted records included.
    return true;
}

// The common loader of the lists whose records need no work while loading.
template <class RECORD>
bool load_simple_list(DATABASE* database, const char* name, const char* log_name, const char* log_text,
                      bool optional, int32_t* version, int32_t newest_version, PTRARRAY* list, bool* missing)
{
    log_line(log_name, log_text);
    DATA_FILE* file = nullptr;
    // Three outcomes: 1 goes on to read, 0 returns true with *missing set, and -1 returns false
    // with *missing clear. load_weather uses the flag to fall back on the installed table.
    int opened = open_list_file(database, name, log_name, optional, &file);
    *missing = opened == 0;
    if (opened <= 0)
        return opened == 0;
    int32_t count = 0;
    // A refused version or count stops the chain before any record is read.
    bool ok = read_record_count(database, file, name, log_name, version, newest_version, &count) &&
              read_records<RECORD>(file, count, list, log_name);
    close_data_file(&file);
    // Removes the records that were read before the failure, so callers never see part of a list.
    if (!ok)
        free_records<RECORD>(list);
    return ok;
}

}  // namespace

KELM_STRING unused_damaged_file_name(const FOLDER* folder, const char* name, bool plain_first)
{
    // With plain_first the first choice for players.dat is players.dat.damaged. Without it, or
    // when that name is taken, the name is players.dat.damaged_ followed by the time stamp.
    KELM_STRING plain(name);
    plain.append(".damaged");
    if (plain_first && !name_taken(folder, plain.c_str()))
        return plain;
    // The time the damage was found, as the incident folders carry it; two
    // finds within one second get a number.
    KELM_STRING stamp = get_current_date_string(15);
    // Date and time texts can hold characters that a file name may not, so the stamp is converted
    // before it is joined on.
    make_valid_file_name(&stamp, false);
    KELM_STRING stamped(plain);
    stamped.append("_");
    stamped.append(stamp.c_str());
    KELM_STRING candidate(stamped);
    // The first copy carries the stamp alone and the second ends in _2, which is why counting
    // starts at 2.
    for (int32_t number = 2; name_taken(folder, candidate.c_str()); ++number) {
        // The last name tried ends in _1000. If that is taken too, number reaches 1001 and an
        // empty string tells the caller that no name was found.
        if (number > MAX_DAMAGED_COPIES_PER_SECOND)
            return KELM_STRING();
        // Rebuilt from the stamped name each time; appending to the last candidate would give
        // endings like _2_3.
        candidate.set(stamped.c_str());
        candidate.append("_");
        candidate.append(std::to_string(number).c_str());
    }
    return candidate;
}

void report_damaged_file(const FOLDER* folder, const char* name, const char* kept_name, const char* log_name)
{
    // A null and an empty kept_name both mean that no copy exists, and the log line and the
    // message box then say so.
    const bool kept = kept_name != nullptr && kept_name[0] != '\0';
    std::string log_text = std::string(name) + " is damaged; " +
                           (kept ? std::string("it was kept as ") + kept_name : "it could not be kept aside");
    add_to_log_file(log_name, log_text.c_str(), true);
    std::string text = "The file " + std::string(name) + " could not be read completely. ";
    if (kept)
        text += "It has been kept as '" + std::string(kept_name) + "' in the folder " + folder->path + ".";
    else
        text += "DUVA could not keep a copy of it.";
    msgbox("Warning", text.c_str(), MESSAGE_BOX_BUTTONS_OK, nullptr, "damaged_file_kept");
}

bool keep_damaged_file(const FOLDER* folder, const char* name, const char* log_name)
{
    // Copies the file and leaves the original where it is. An empty name skips the copy, and the
    // user is told of the damage whether or not the copy worked.
    KELM_STRING kept = unused_damaged_file_name(folder, name, false);
    const bool copied = !kept.is_empty() && folder->copy_file(name, folder, kept.c_str());
    report_damaged_file(folder, name, copied ? kept.c_str() : nullptr, log_name);
    return copied;
}

void validate_record_ids(const char* kind, int32_t id, const char* field, int32_t value)
{
    // Only logs. Setting the field to zero is left to the callers, check_league_id and
    // check_team_id.
    std::string text = std::string("Error, ") + kind + " #" + std::to_string(id) + " has invalid " + field + " #" +
                       std::to_string(value) + ". Set " + field + " to zero to prevent crashes.";
    add_to_log_file("Invalid ID", text.c_str(), true);
    add_to_log_file("Invalid ID", text.c_str(), true);
}

// ---- Parks and weather ------------------------------------------------

void assign_park_weather(DATABASE* database, PARK* park)
{
    const TEAM* home_team = nullptr;
    // The loop stops at the first match, so when two teams share a park the one earlier in the
    // list decides its climate.
    for (int32_t i = 0; i < database->teams.count && !home_team; i++) {
        const TEAM* team = static_cast<const TEAM*>(database->teams.data[i]);
        if (team && team->park_id == park->park_id)
            home_team = team;
    }
    if (!home_team) {
        park->assign_weather(&database->weather, nullptr);
        return;
    }
    PARK_HOME home;
    home.nation_id = home_team->nation_id;
    const CITY* city = nullptr;
    // A city id of 0 means no city. The home then carries just the nation id, which is already
    // set.
    if (home_team->city_id != 0 && database->world)
        city = database->world->get_city(home_team->nation_id, home_team->city_id);
    if (city) {
        home.city_name = city->name.c_str();
        home.state_name = city->state ? city->state->name.c_str() : "";
    }
    park->assign_weather(&database->weather, &home);
}

void clear_parks(DATABASE* database)
{
    // Teams refer to parks by number, not by pointer, so the teams can stay while the parks are
    // freed.
    log_line("clear_parks", "Closing park objects");
    free_records<PARK>(&database->parks);
}

void clear_park_models(DATABASE* database)
{
    log_line("clear_park_models", "Closing park model objects");
    // Park models have no class of their own yet; they are freed through the
    // list's callback.
    database->park_models.remove_all();
}

void clear_weather(DATABASE* database)
{
    log_line("clear_weather", "Closing weather objects");
    free_records<WEATHER>(&database->weather);
}

bool load_parks(DATABASE* database)
{
    clear_parks(database);
    bool missing = false;
    if (!load_simple_list<PARK>(database, "parks.dat", "load_parks", "Loading parks", false, &parks_file_version,
                                PARKS_FILE_VERSION, &database->parks, &missing))
        return false;
    // Needs the teams and the weather table in memory: assign_park_weather looks for the home team
    // in one and hands the other to the park.
    for (int32_t i = 0; i < database->parks.count; i++) {
        PARK* park = static_cast<PARK*>(database->parks.data[i]);
        // A first temperature of 0 marks a park that has no climate of its own yet; other parks
        // keep what the file gave them.
        if (park->temperature[0] == 0)
            assign_park_weather(database, park);
    }
    const int32_t park_count = database->parks.count;
    for (int32_t i = 0; i < database->teams.count; i++) {
        TEAM* team = static_cast<TEAM*>(database->teams.data[i]);
        // Park ids count from 1 up to the number of parks. With 30 parks, a team naming park 31 is
        // moved to park 1, while 30 and 0 stay as they are.
        if (team && team->park_id > park_count)
            team->park_id = 1;
    }
    return true;
}

// The names database's file: format version 2 is the only layout there is.
namespace {
int32_t names_file_version = NAMES_FILE_VERSION;
}  // namespace

bool load_names(DATABASE* database)
{
    if (!database)
        return false;
    clear_names(database);
    bool missing = false;
    if (!load_simple_list<PERSON_NAME>(database, "names.dat", "load_names", "Loading names", true,
                                       &names_file_version, NAMES_FILE_VERSION, &database->names, &missing))
        return false;
    // Runs after the whole list is read, and also when names.dat was missing, in which case the
    // list is empty.
    index_loaded_names(database);
    return true;
}

bool save_names_file(DATABASE* database)
{
    return database && save_list_file<PERSON_NAME>(database, "names.dat", &names_file_version, NAMES_FILE_VERSION,
                                                   &database->names, keep_all<PERSON_NAME>);
}

bool save_parks(DATABASE* database)
{
    return save_list_file<PARK>(database, "parks.dat", &parks_file_version, PARKS_FILE_VERSION, &database->parks,
                                keep_all<PARK>);
}

bool load_weather(DATABASE* database)
{
    clear_weather(database);
    bool missing = false;
    if (!load_simple_list<WEATHER>(database, "weather.dat", "load_weather", "Loading weather", true,
                                   &weather_file_version, WEATHER_FILE_VERSION, &database->weather, &missing))
        return false;
    // A missing file is not the same as a file holding no records: the latter loads as an empty
    // table and does not bring in the installed one.
    if (missing) {
        // Without weather.dat, the installed table; a league that has
        // neither keeps its parks' climate.
        if (!load_weather_table(database))
            return true;
        // Unlike load_parks, this replaces the climate of every park, and only of parks already in
        // memory.
        for (int32_t i = 0; i < database->parks.count; i++)
            assign_park_weather(database, static_cast<PARK*>(database->parks.data[i]));
    }
    return true;
}

bool save_weather(DATABASE* database)
{
    return save_list_file<WEATHER>(database, "weather.dat", &weather_file_version, 2, &database->weather,
                                   keep_all<WEATHER>);
}

bool load_games_in_progress(DATABASE* database)
{
    log_line("load_games_in_progress", "Loading games_in_progress");
    DATA_FILE* file = nullptr;
    if (open_list_file(database, "games_in_progress.dat", "load_games_in_progress", false, &file) <= 0)
        return false;
    int32_t count = 0;
    bool ok;
    // loaded_data_version is lent to this file while it is read. The scope puts the former value
    // back on leaving unless keep() is called, so a failed read does not change how later files
    // are taken.
    RECORD_VERSION_SCOPE entry_version({{&loaded_data_version, loaded_data_version}});
    if (loaded_data_version >= 0 && loaded_data_version < FIRST_HEADER_DATA_VERSION) {
        ok = read_long(file, &count);  // an old file's count, not used
    } else {
        int32_t version = 0;
        int16_t platform = 0;
        ok = read_dat_file_header(file, "games_in_progress.dat", version, count, platform);
        if (ok && (version < 1 || version > WORLD_DATA_VERSION)) {
            std::string text = "Unknown format version " + std::to_string(version) +
                               " in games_in_progress.dat (this program reads 1 to " +
                               std::to_string(WORLD_DATA_VERSION) + ")";
            log_line("load_games_in_progress", text.c_str());
            ok = false;
        }
        // Set before read_real_time_state runs, so that the entries are read under the version of
        // their own file.
        if (ok)
            loaded_data_version = version;
    }
    // A null world fails the load too, as there would be nowhere to put the state.
    ok = ok && database->world && database->world->read_real_time_state(file);
    close_data_file(&file);
    if (!ok) {
        // Nothing of a file that did not read is kept: not its version, not
        // the score updates the world held before.
        if (database->world)
            database->world->clear_score_updates();
    } else {
        entry_version.keep();
    }
    return ok;
}

bool save_games_in_progress(DATABASE* database)
{
    if (!database->league_folder || !database->world)
        return false;
    DATA_FILE* file =
        open_data_file(database->league_folder, "games_in_progress.dat", DATA_FILE_WRITE, DATA_FILE_HEADER);
    if (!file)
        return false;
    // A game not loaded from files is of the current data version.
    int32_t version = loaded_data_version >= 0 ? loaded_data_version : WORLD_DATA_VERSION;
    // The header's count is written as 0 because this file is no list of records; the loader reads
    // that count and makes no use of it.
    bool ok = write_dat_file_header(file, "games_in_progress.dat", version, 0, game_date(database)) &&
              database->world->write_real_time_state(file);
    return finish_list_file(&file, ok, "games_in_progress.dat");
}

void clear_injuries(DATABASE* database)
{
    log_line("clear_injuries", "Closing injury objects");
    database->injuries.remove_all();
}

void clear_off_field_injuries(DATABASE* database)
{
    log_line("clear_off_field_injuries", "Closing off-field injury objects");
    database->off_field_injuries.remove_all();
}

// ---- Players ----------------------------------------------------------

namespace {

bool league_exists(DATABASE* database, int32_t id) { return database->world && database->world->get_league(id); }

bool team_exists(DATABASE* database, int32_t id)
{
    // A team's id is its place in the list counted from 1: id 1 is data[0]. With 30 teams, ids 0
    // and 31 name nothing, and neither does an id whose slot is null.
    return id >= 1 && id <= database->teams.count && database->teams.data[id - 1] != nullptr;
}

// Zeroes a league or team id that names nothing, with the log lines.
void check_league_id(DATABASE* database, const char* kind, int32_t id, const char* field, int32_t* value)
{
    // Zero means none and passes without a log line. Without a world no league exists, so any
    // other id would be cleared.
    if (*value != 0 && !league_exists(database, *value)) {
        validate_record_ids(kind, id, field, *value);
        *value = 0;
    }
}

void check_team_id(DATABASE* database, const char* kind, int32_t id, const char* field, int32_t* value)
{
    if (*value != 0 && !team_exists(database, *value)) {
        validate_record_ids(kind, id, field, *value);
        *value = 0;
    }
}

// The membership ids of a player or coach, in the order the log shows them.
template <class PERSON_RECORD>
void check_person_ids(DATABASE* database, const char* kind, PERSON_RECORD* person)
{
    // PLAYER and COACH share these field names, which lets one template serve both. Each id is
    // checked by itself: a bad team_id is zeroed while a valid league_id beside it stays.
    check_league_id(database, kind, person->id, "last_league_id", &person->last_league_id);
    check_team_id(database, kind, person->id, "last_team_id", &person->last_team_id);
    check_team_id(database, kind, person->id, "last_organization_id", &person->last_organization_id);
    check_league_id(database, kind, person->id, "league_id", &person->league_id);
    check_team_id(database, kind, person->id, "team_id", &person->team_id);
    check_team_id(database, kind, person->id, "organization_id", &person->organization_id);
}

int compare_player_ids(const void* a, const void* b, void*)
{
    int32_t id_a = static_cast<const PLAYER*>(a)->id;
    int32_t id_b = static_cast<const PLAYER*>(b)->id;
    // Compared instead of subtracted, since the difference of two extreme ids read from a damaged
    // file could overflow.
    return id_a < id_b ? -1 : (id_a > id_b ? 1 : 0);
}

// Moves the list's pointers out without freeing them.
std::vector<void*> take_items(PTRARRAY* list)
{
    // The pointers are copied first; then the slots are nulled and the count set to 0, so the list
    // can no longer free what it held. The caller either takes the pointers over or, for a list
    // that is only a view, drops the result.
    std::vector<void*> items(list->data, list->data + list->count);
    for (int32_t i = 0; i < list->count; i++)
        list->data[i] = nullptr;
    list->count = 0;
    return items;
}

// What a player of players.dat gets as he is read.
void prepare_loaded_player(PLAYER* player)
{
    if (player->values.stats_value == 0)
        player->scouted_values.stats_value = 1;
    player->calc_values();
}

// The values of every player once all are read and their ids checked.
void finish_loaded_players(DATABASE* database)
{
    // Runs over retired players and gap fillers as well. For players from players.dat this is the
    // second calculation, now that doubtful league and team ids have been zeroed.
    for (int32_t i = 0; i < database->players.count; i++) {
        PLAYER* player = static_cast<PLAYER*>(database->players.data[i]);
        player->calc_values();
        if (player->expectation == 0)
            player->update_expected_role();
    }
}

bool read_player_file(DATABASE* database, DATA_FILE* file, const char* name, bool retired)
{
    int32_t count = 0;
    if (!read_record_count(database, file, name, "load_players", &players_file_version, PLAYER_RECORD_VERSION,
                           &count))
        return false;
    for (int32_t i = 0; i < count; i++) {
        PLAYER* player = new PLAYER();
        if (!DATA_DEVICE_CLIENT::get_from_data_device(player, file)) {
            delete player;
            std::string text = std::string("Could not read player ") + std::to_string(i + 1) + " of " + name;
            log_line("load_players", text.c_str());
            return false;
        }
        // Retired players carry no offers and skip the first calculation; finish_loaded_players
        // still computes their values later.
        if (retired) {
            player->clear_contract_offers();
        } else {
            prepare_loaded_player(player);
        }
        // On a later failure the players added so far remain in the list, from which load_players
        // frees them.
        database->players.add(player);
    }
    return true;
}

// Ids must be positive, unique, and not so far beyond the records read that
// filling the gaps would be absurd.
bool player_ids_are_sane(DATABASE* database)
{
    // The list must be sorted by id, because a duplicate is noticed only next to its twin: 1, 2, 2
    // fails at the third player. The upper limit grows with the count, so with 100 players an id
    // of 100 plus the gap limit still passes and the next one does not.
    const int32_t count = database->players.count;
    int32_t previous = 0;
    for (int32_t i = 0; i < count; i++) {
        const int32_t id = static_cast<PLAYER*>(database->players.data[i])->id;
        const char* fault = nullptr;
        if (id <= 0)
            fault = "an id below 1";
        else if (id == previous)
            fault = "a duplicated id";
        else if (id > count + PLAYER_ID_GAP_LIMIT)
            fault = "an id far beyond the number of players";
        if (fault) {
            std::string text = std::string("Player file holds ") + fault + " (" + std::to_string(id) + ")";
            log_line("load_players", text.c_str());
            return false;
        }
        previous = id;
    }
    return true;
}

}  // namespace

void clear_players(DATABASE* database)
{
    log_line("clear_players", "Closing player objects");
    // This list holds the same pointers as the players list, so it is emptied before the players
    // are freed.
    database->active_players.remove_all();
    free_records<PLAYER>(&database->players);
}

void clear_player_staging_lists(DATABASE* database)
{
    // Views: the players stay owned by the players list.
    take_items(&database->players_staging);
    // The returned pointers are dropped on purpose. Emptying through take_items rather than
    // remove_all makes sure that no player is freed here.
    take_items(&database->retired_staging);
}

bool split_players_for_saving(DATABASE* database)
{
    // Starts from empty views, since leftovers of an earlier split would write players twice.
    // Afterwards each player is in exactly one of the two lists; a deleted player who is not
    // retired goes to players.dat.
    clear_player_staging_lists(database);
    for (int32_t i = 0; i < database->players.count; i++) {
        PLAYER* player = static_cast<PLAYER*>(database->players.data[i]);
        if (player->retired)
            database->retired_staging.add(player);
        else
            database->players_staging.add(player);
    }
    return true;
}

void fill_player_id_gaps(DATABASE* database)
{
    // Expects the list sorted by rising id. After it, when the gaps were within the limit, player
    // n sits at index n - 1.
    std::vector<void*> sorted = take_items(&database->players);
    int32_t next_id = 1;
    for (void* item : sorted) {
        PLAYER* player = static_cast<PLAYER*>(item);
        // The loader refuses such gaps; a caller that did not check gets no
        // flood of blank players either.
        if (player->id - next_id > PLAYER_ID_GAP_LIMIT)
            next_id = player->id;
        // With ids 1, 2 and 5, next_id is 3 when player 5 comes up, so blanks 3 and 4 are added
        // before him and next_id moves on to 6.
        for (; next_id < player->id; next_id++) {
            PLAYER* blank = new PLAYER();
            blank->id = next_id;
            // The face carries the id of its person, so it has to follow the id given to the
            // blank.
            if (blank->face)
                blank->face->person_id = next_id;
            database->players.add(blank);
        }
        database->players.add(player);
        next_id = player->id + 1;
    }
}

bool load_players(DATABASE* database)
{
    // Each way out of this function stops the timer again, with 0 after a failure and the number
    // of players after success. The world and the teams must already be loaded: against empty
    // lists, every league and team id of the players would be zeroed.
    start_performance_timer("load_players");
    clear_players(database);
    log_line("load_players", "Loading players");
    DATA_FILE* file = nullptr;
    if (open_list_file(database, "players.dat", "load_players", false, &file) <= 0) {
        stop_performance_timer("load_players", 0);
        return false;
    }
    // Only a missing retired.dat means no retired players; one that is there
    // but empty or unreadable fails the load, so the next save cannot write
    // the retired players away.
    DATA_FILE* retired_file = nullptr;
    const int retired_opened = open_list_file(database, "retired.dat", "load_players", true, &retired_file);
    // Both files set the one players' version; a failed load leaves it as it
    // was, whichever of the two failed.
    RECORD_VERSION_SCOPE entry_version({{&players_file_version, players_file_version}});

    // A retired.dat that is there but did not open gives -1, and the load then fails before any
    // player is read.
    bool ok = retired_opened >= 0 && read_player_file(database, file, "players.dat", false);
    step_progress();
    if (ok && retired_file)
        ok = read_player_file(database, retired_file, "retired.dat", true);
    close_data_file(&file);
    close_data_file(&retired_file);
    if (ok) {
        // Ids run across both files: 1 and 3 may stand in players.dat and 2 in retired.dat. The
        // sort merges them, as the checks on ids and the filling of gaps require.
        database->players.sort(compare_player_ids);
        ok = player_ids_are_sane(database);
    }
    if (!ok) {
        // active_players is still empty at this point, so no view is left pointing at the freed
        // players.
        free_records<PLAYER>(&database->players);
        stop_performance_timer("load_players", 0);
        return false;
    }
    entry_version.keep();
    fill_player_id_gaps(database);

    // The ids are checked in this pass and the values computed in a later one, so that no value is
    // worked out from an id about to be zeroed.
    for (int32_t i = 0; i < database->players.count; i++) {
        PLAYER* player = static_cast<PLAYER*>(database->players.data[i]);
        check_person_ids(database, "player ID", player);
        // active_players only borrows the pointer; the players list remains the owner.
        if (!player->retired && !player->deleted)
            database->active_players.add(player);
    }
    finish_loaded_players(database);
    stop_performance_timer("load_players", database->players.count);
    return true;
}

bool save_players(DATABASE* database)
{
    start_performance_timer("save_players");
    if (!database->league_folder) {
        clear_player_staging_lists(database);
        stop_performance_timer("save_players", 0);
        return false;
    }
    step_progress();
    // A caller may have split the players beforehand, and those lists are then written as they
    // stand. Only when both are empty is the split made here.
    if (database->players_staging.count == 0 && database->retired_staging.count == 0)
        split_players_for_saving(database);
    DATA_FILE* file = open_data_file(database->league_folder, "players.dat", DATA_FILE_WRITE, DATA_FILE_HEADER);
    DATA_FILE* retired_file =
        open_data_file(database->league_folder, "retired.dat", DATA_FILE_WRITE, DATA_FILE_HEADER);
    // Both files must open before either gets a header, so one that does not open fails the whole
    // save.
    bool ok = file && retired_file;
    const PTRARRAY* lists[2] = {&database->players_staging, &database->retired_staging};
    DATA_FILE* files[2] = {file, retired_file};
    const char* names[2] = {"players.dat", "retired.dat"};
    // The first failure ends the loop, and the remaining file is not written.
    for (int k = 0; ok && k < 2; k++) {
        if (k == 1)
            step_progress();
        players_file_version = PLAYER_RECORD_VERSION;
        ok = write_dat_file_header(files[k], names[k], PLAYER_RECORD_VERSION, lists[k]->count, game_date(database)) &&
             write_records<PLAYER>(files[k], lists[k], keep_all<PLAYER>);
    }
    // The two files are one list: when either did not reach the disk, new
    // files of this save are removed together.
    if (ok) {
        ok = file->close();
        // The call to close comes first in the expression, so the second file is closed even when
        // the first close failed.
        ok = retired_file->close() && ok;
    }
    // Only when both closes succeeded are the two kept; otherwise both are discarded, so that
    // players.dat and retired.dat never come from different saves by way of a half finished one.
    if (ok) {
        close_data_file(&file);
        close_data_file(&retired_file);
    } else {
        add_to_log_file("save_players", "Could not write players.dat and retired.dat", true);
        discard_data_file(&file);
        discard_data_file(&retired_file);
    }
    // Emptied after failure as well as success, so the next save sorts the players afresh instead
    // of reusing an old split.
    clear_player_staging_lists(database);
    stop_performance_timer("save_players", ok ? 1 : 0);
    return ok;
}

// ---- Scouting sets ----------------------------------------------------

void clear_scouting_sets(DATABASE* database)
{
    log_line("clear_scouting_sets", "Closing scouting set objects");
    free_records<SCOUTING_SET>(&database->scouting_sets);
}

bool load_scouting_sets(DATABASE* database)
{
    clear_scouting_sets(database);
    const char* const log_name = "load_scouting_sets";
    log_line(log_name, "Loading scouting_sets");
    DATA_FILE* file = nullptr;
    int opened = open_list_file(database, "scouting.dat", log_name, true, &file);
    if (opened <= 0)
        return opened == 0;
    int32_t count = 0;
    bool ok = read_record_count(database, file, "scouting.dat", log_name, &scouting_file_version,
                                SCOUTING_FILE_VERSION, &count);
    // A set that is marked free, has no scout or holds no reports is read and then dropped. That
    // is no error, so the list may end up shorter than the count in the file.
    for (int32_t i = 0; ok && i < count; i++) {
        SCOUTING_SET* set = new SCOUTING_SET();
        if (!DATA_DEVICE_CLIENT::get_from_data_device(set, file)) {
            delete set;
            log_line(log_name, "Could not read a scouting set");
            ok = false;
        } else if (set->is_free || set->scout_id == 0 || set->reports.count == 0) {
            delete set;
        } else {
            database->scouting_sets.add(set);
        }
    }
    close_data_file(&file);
    if (!ok) {
        free_records<SCOUTING_SET>(&database->scouting_sets);
        return false;
    }
    std::string size = std::to_string(SCOUTED_RATINGS_LOGGED_SIZE);
    add_to_log_file("load scouting set", ("Size of scouted ratings struct=" + size).c_str());
    size = std::to_string(SCOUTING_REPORT_LOGGED_SIZE);
    add_to_log_file("load scouting set", ("Size of rating report object=" + size).c_str());
    return true;
}

bool save_scouting_sets(DATABASE* database)
{
    // Free sets are left out, and since the same filter feeds the count, the header matches what
    // is written.
    return save_list_file<SCOUTING_SET>(database, "scouting.dat", &scouting_file_version, SCOUTING_FILE_VERSION,
                                        &database->scouting_sets, [](SCOUTING_SET* set) { return !set->is_free; });
}

// ---- Teams ------------------------------------------------------------

void clear_teams(DATABASE* database)
{
    log_line("clear_teams", "Closing team objects");
    free_records<TEAM>(&database->teams);
}

bool load_teams(DATABASE* database)
{
    clear_teams(database);
    const char* const log_name = "load_teams";
    log_line(log_name, "Loading teams");
    DATA_FILE* file = nullptr;
    if (open_list_file(database, "teams.dat", log_name, false, &file) <= 0)
        return false;
    // The marks hold the lowest and the highest team id of the file, with -1 meaning that none has
    // been read yet.
    database->list_file_marks[0] = -1;
    database->list_file_marks[1] = -1;
    int32_t count = 0;
    bool ok = read_record_count(database, file, "teams.dat", log_name, &teams_file_version, TEAMS_FILE_VERSION,
                                &count);
    for (int32_t i = 0; ok && i < count; i++) {
        TEAM* team = new TEAM();
        if (!DATA_DEVICE_CLIENT::get_from_data_device(team, file)) {
            delete team;
            log_line(log_name, "Could not read a team");
            ok = false;
            break;
        }
        // A deleted team gets no colors or logo but is still added below: team ids are places in
        // the list, and leaving one out would shift every team after it.
        if (!team->deleted) {
            if (!team->has_default_colors())
                team->make_colors_opaque();
            team->create_logo(database->team_logos_folder, database->prepare_league_logos != 0);
        }
        database->teams.add(team);
        int32_t* marks = database->list_file_marks;
        // Team ids 4, 2, 9 give the marks 4 and 4, then 2 and 4, then 2 and 9.
        if (marks[0] == -1 || team->team_id < marks[0])
            marks[0] = team->team_id;
        if (marks[1] == -1 || team->team_id > marks[1])
            marks[1] = team->team_id;
    }
    close_data_file(&file);
    if (!ok) {
        free_records<TEAM>(&database->teams);
        // Goes back to -1 with the list, so the marks do not describe teams that have been freed.
        database->list_file_marks[0] = database->list_file_marks[1] = -1;
        return false;
    }

    // A pass of its own, because a parent or affiliate may come later in the file: team 1 may name
    // team 30, which would not exist yet while team 1 was being read. The leagues must already be
    // in the world, or each league id would be cleared.
    for (int32_t i = 0; i < database->teams.count; i++) {
        TEAM* team = static_cast<TEAM*>(database->teams.data[i]);
        if (team->deleted)
            continue;
        check_league_id(database, "team ID", team->team_id, "league_id", &team->league_id);
        check_team_id(database, "team ID", team->team_id, "parent_team_id", &team->parent_team_id);
        for (int slot = 0; slot < TEAM_AFFILIATE_SLOTS; slot++)
            check_team_id(database, "team ID", team->team_id, "affiliated_team_id", &team->affiliates[slot]);
    }
    for (int32_t i = 0; i < database->teams.count; i++) {
        TEAM* team = static_cast<TEAM*>(database->teams.data[i]);
        // The level stored with the team is replaced by that of its league; a team without a known
        // league keeps its own.
        LEAGUE* league = database->world ? database->world->get_league(team->league_id) : nullptr;
        if (league)
            team->level = league->league_level;
        // A temporary list of the affiliates, gathered after the ids were checked, from which the
        // slots are rebuilt without holes. Two affiliates fill slots 0 and 1, and the rest become
        // 0. If none are found, the slots are left alone.
        PTRARRAY affiliates;
        team->get_affiliate_list(&affiliates);
        if (affiliates.count > 0) {
            for (int slot = 0; slot < TEAM_AFFILIATE_SLOTS; slot++)
                team->affiliates[slot] = 0;
            // Stops at the number of slots, so affiliates beyond it are not stored.
            for (int32_t k = 0; k < affiliates.count && k < TEAM_AFFILIATE_SLOTS; k++)
                team->affiliates[k] = static_cast<TEAM*>(affiliates.data[k])->team_id;
        }
    }
    return true;
}

bool save_teams(DATABASE* database)
{
    // The accumulated news texts are rebuilt each session.
    for (int32_t i = 0; i < database->teams.count; i++) {
        // This empties the texts of the live teams too, not just what goes into the file, and it
        // happens even if the save then fails.
        TEAM* team = static_cast<TEAM*>(database->teams.data[i]);
        team->major_transactions_text.set("");
        team->transactions_text.set("");
        team->league_news_text.set("");
        team->major_league_news_text.set("");
    }
    return save_list_file<TEAM>(database, "teams.dat", &teams_file_version, TEAMS_FILE_VERSION, &database->teams,
                                keep_all<TEAM>);
}

// ---- Coaches ----------------------------------------------------------

namespace {

TEAM* team_of(DATABASE* database, int32_t id)
{
    // Null for 0 and for ids out of range. A deleted team is still returned, so callers for whom
    // that matters test the flag themselves.
    return team_exists(database, id) ? static_cast<TEAM*>(database->teams.data[id - 1]) : nullptr;
}

// Off the team without paying out his contract, and a free agent.
void release_coach(DATABASE* database, COACH* coach)
{
    // Comes first because it needs the team id, which is zeroed further down.
    coach->remove_from_team(team_of(database, coach->team_id), false);
    if (coach->team_id != 0 && coach->face)
        coach->invalidate_picture();
    // The present ids must be copied into the last_ fields before the next assignment clears them.
    coach->last_team_id = coach->team_id;
    coach->last_league_id = coach->league_id;
    coach->last_organization_id = coach->organization_id;
    coach->team_id = coach->league_id = coach->organization_id = 0;
    coach->free_agent = 1;
    coach->is_changed = 1;
}

}  // namespace

void clear_coaches(DATABASE* database)
{
    log_line("clear_coaches", "Closing coaches objects");
    free_records<COACH>(&database->coaches);
}

bool load_coaches(DATABASE* database)
{
    clear_coaches(database);
    const char* const log_name = "load_coaches";
    log_line(log_name, "Loading coaches");
    DATA_FILE* file = nullptr;
    if (open_list_file(database, "coaches.dat", log_name, false, &file) <= 0)
        return false;
    int32_t count = 0;
    bool ok = read_record_count(database, file, "coaches.dat", log_name, &coaches_file_version,
                                COACHES_FILE_VERSION, &count);
    for (int32_t i = 0; ok && i < count; i++) {
        COACH* coach = new COACH();
        if (!DATA_DEVICE_CLIENT::get_from_data_device(coach, file)) {
            delete coach;
            log_line(log_name, "Could not read a coach");
            ok = false;
            break;
        }
        database->coaches.add(coach);
        // Teams and world have to be loaded by now, since an id that matches nothing in them is
        // set to zero.
        check_person_ids(database, "coach ID", coach);
        // Follows the id check, so a coach whose unknown team was just cleared loses his standing
        // task as well.
        if (coach->team_id == 0)
            coach->clear_standing_task();
        // A free agent with a team contradicts himself; the free agent mark wins, and he is taken
        // off the team.
        if (coach->free_agent && coach->team_id != 0) {
            coach->remove_from_team(team_of(database, coach->team_id), false);
            coach->make_free_agent();
        }
    }
    close_data_file(&file);
    if (!ok) {
        free_records<COACH>(&database->coaches);
        return false;
    }

    for (int32_t i = 0; i < database->coaches.count; i++) {
        COACH* coach = static_cast<COACH*>(database->coaches.data[i]);
        coach->compute_offer_values();
        // Runs backwards because remove_at moves later offers down. After offer 1 of three is
        // removed, only offer 0 is left to visit and none is skipped.
        for (int32_t k = coach->offer_list.count - 1; k >= 0; k--) {
            COACH_CONTRACT* offer = static_cast<COACH_CONTRACT*>(coach->offer_list.data[k]);
            TEAM* team = team_of(database, offer->offering_team_id);
            // An offer with team id 0 is kept; one whose team is unknown or deleted is dropped.
            if (offer->offering_team_id != 0 && (!team || team->deleted)) {
                // As in free_records: a list with a callback frees what it removes, so deleting
                // the offer here is right only without one.
                if (!coach->offer_list.delete_callback)
                    delete offer;
                coach->offer_list.remove_at(k);
            }
        }
        TEAM* team = team_of(database, coach->team_id);
        if (team && team->deleted)
            release_coach(database, coach);
    }
    // The teams' staff lists have the last word. A coach found on a staff takes his ids from that
    // team, whatever his own record said.
    for (int32_t i = 0; i < database->teams.count; i++) {
        TEAM* team = static_cast<TEAM*>(database->teams.data[i]);
        PTRARRAY staff;
        team->collect_staff(&staff);
        for (int32_t k = 0; k < staff.count; k++) {
            COACH* coach = static_cast<COACH*>(staff.data[k]);
            if (!coach->free_agent && !team->deleted) {
                coach->team_id = team->team_id;
                coach->league_id = team->league_id;
                // The organization is the parent team, or the team itself if it has no parent:
                // team 12 with parent 5 gives 5, with parent 0 it gives 12.
                coach->organization_id = team->parent_team_id != 0 ? team->parent_team_id : team->team_id;
            } else {
                // Set even though he is about to leave, because release_coach uses it to find the
                // team to remove him from and then keeps it as his last team.
                coach->team_id = team->team_id;
                release_coach(database, coach);
            }
        }
    }
    return true;
}

bool save_coaches(DATABASE* database)
{
    return save_list_file<COACH>(database, "coaches.dat", &coaches_file_version, COACHES_FILE_VERSION,
                                 &database->coaches, keep_all<COACH>);
}

// ---- Contract offers --------------------------------------------------

void clear_contract_offers(DATABASE* database)
{
    log_line("clear_contract_offers", "Closing contract offer objects");
    // The players' offer lists point into this list; they must not keep
    // pointers to freed offers.
    for (int32_t i = 0; i < database->players.count; i++) {
        PLAYER* player = static_cast<PLAYER*>(database->players.data[i]);
        if (player && player->contract_offers.count > 0) {
            // Drops the pointers without freeing; the offers belong to the database's list and are
            // freed once, below.
            take_items(&player->contract_offers);
            player->best_contract_offer_id = 0;
        }
    }
    free_records<CONTRACT_OFFER>(&database->contract_offers);
    // Called after the offers are freed here and again once load_contract_offers has read new
    // ones, so no remembered place refers to an earlier list.
    forget_every_club_offer_places();
}

bool load_contract_offers(DATABASE* database)
{
    clear_contract_offers(database);
    bool missing = false;
    if (!load_simple_list<CONTRACT_OFFER>(database, "offers.dat", "load_contract_offers", "Loading contract_offers",
                                          true, &offers_file_version, CONTRACT_OFFERS_FILE_VERSION,
                                          &database->contract_offers, &missing))
        return false;
    // Without a world there is no date and each offer counts as 0 days old, so none is withdrawn
    // for its age.
    const CALENDAR_DATE* today = game_date(database);
    for (int32_t i = 0; i < database->contract_offers.count; i++) {
        CONTRACT_OFFER* offer = static_cast<CONTRACT_OFFER*>(database->contract_offers.data[i]);
        const int32_t days = today ? today->days_since(offer->offer_date) : 0;
        // An unanswered offer 61 days old is withdrawn, while one of 60 days is still attached to
        // its player. An answered offer older than 60 days, or one already withdrawn, stays in the
        // database's list without being attached.
        if (!offer->answered && days > 60) {
            offer->withdrawn = 1;
        } else if (!offer->withdrawn && days <= 60) {
            PLAYER* player = database->get_player(offer->player_id);
            // The players must be loaded already. Only free agents and offers of an extension
            // qualify, and the player's list borrows the pointer while the database keeps the
            // offer.
            if (player && (player->free_agent || offer->offer_kind == OFFER_KIND_EXTENSION))
                player->contract_offers.add(offer);
        }
    }
    for (int32_t i = 0; i < database->players.count; i++) {
        PLAYER* player = static_cast<PLAYER*>(database->players.data[i]);
        if (player->contract_offers.count > 1)
            sort_list(&player->contract_offers, compare_offers_by_round, 1);  // the earliest round first
    }
    forget_every_club_offer_places();
    return true;
}

bool save_contract_offers(DATABASE* database)
{
    return save_list_file<CONTRACT_OFFER>(database, "offers.dat", &offers_file_version, CONTRACT_OFFERS_FILE_VERSION,
                                          &database->contract_offers, keep_all<CONTRACT_OFFER>);
}

// ---- Trades -----------------------------------------------------------

void clear_trades(DATABASE* database)
{
    log_line("clear_trades", "Closing trade objects");
    free_records<TRADE>(&database->trades);
    free_records<TRADE_LOG>(&database->trade_history);
}

bool load_trades(DATABASE* database)
{
    clear_trades(database);
    const char* const log_name = "load_trades";
    log_line(log_name, "Loading trades");
    DATA_FILE* file = nullptr;
    int opened = open_list_file(database, "trades.dat", log_name, true, &file);
    if (opened <= 0)
        return opened == 0;
    int32_t count = 0;
    bool ok = read_record_count(database, file, "trades.dat", log_name, &trades_file_version, TRADES_FILE_VERSION,
                                &count) &&
              read_records<TRADE>(file, count, &database->trades, log_name);
    // Files of version 1 and 2 end after the trades. Later ones add a second count and the trade
    // log, and that count gets the same check against the remaining bytes as the first.
    if (ok && trades_file_version > 2) {
        int32_t log_count = 0;
        ok = read_long(file, &log_count) && log_count >= 0 && log_count <= file->remaining() &&
             read_records<TRADE_LOG>(file, log_count, &database->trade_history, log_name);
    }
    close_data_file(&file);
    if (!ok) {
        log_line(log_name, "Could not read trades.dat");
        // Both lists are emptied together, even if only the log failed to read.
        free_records<TRADE>(&database->trades);
        free_records<TRADE_LOG>(&database->trade_history);
    }
    return ok;
}

bool save_trades(DATABASE* database)
{
    if (!database->league_folder)
        return false;
    DATA_FILE* file = open_data_file(database->league_folder, "trades.dat", DATA_FILE_WRITE, DATA_FILE_HEADER);
    if (!file)
        return false;
    trades_file_version = TRADES_FILE_VERSION;
    // Two lists share this file, which save_list_file cannot write. The header counts the trades
    // alone; the log's own count follows the last trade, just where load_trades looks for it.
    bool written =
        write_dat_file_header(file, "trades.dat", TRADES_FILE_VERSION, database->trades.count, game_date(database)) &&
        write_records<TRADE>(file, &database->trades, keep_all<TRADE>) &&
        write_long(file, database->trade_history.count) &&
        write_records<TRADE_LOG>(file, &database->trade_history, keep_all<TRADE_LOG>);
    return finish_list_file(&file, written, "trades.dat");
}

// ---- Human managers ---------------------------------------------------

namespace {

// A manager made from the local user's profile, for a league without one.
void make_default_manager(DATABASE* database)
{
    HUMAN_MANAGER* manager = new HUMAN_MANAGER();
    WORLD* world = database->world;
    manager->nation_id = local_user.nation_id;
    // The profile may name a nation that this world does not have; the manager then gets the
    // world's USA id.
    if (world && !world->get_nation(manager->nation_id))
        manager->nation_id = world->get_usa_nation_id();
    CALENDAR_DATE birth = local_user.birth_date;
    if (birth.is_set() || birth.year != 0) {
        // Moves the birth year along with the start of the game: someone born in 1980 becomes 1984
        // in a world starting in 2012, and a negative result becomes 0.
        int32_t year = birth.year + (world ? world->settings.starting_year - 2008 : 0);
        birth.year = int16_t(year < 0 ? 0 : year);
        // The shifted year can make the day impossible: 29 February 1980 moved to 1981 does not
        // exist, so the day becomes 0. The month is tested before it is passed to
        // get_days_in_month.
        if (birth.day < 1 || birth.month < 1 || birth.month > 12 ||
            birth.day > get_days_in_month(birth.year, birth.month))
            birth.day = 0;
    }
    manager->date_of_birth = birth;
    if (world && birth.is_set())
        manager->age = int16_t(birth.years_between(world->current_date));
    manager->set_first_name(database, local_user.first_name.c_str());
    manager->set_last_name(database, local_user.last_name.c_str());
    manager->use_password = 0;
    manager->default_manager = 1;
    manager->renew_cipher_key();
    database->add_human_manager(manager);
    database->active_human_manager = manager;
}

}  // namespace

void clear_human_managers(DATABASE* database)
{
    log_line("clear_human_managers", "Closing human manager objects");
    // Nulled first, since it points at one of the managers freed on the next line.
    database->active_human_manager = nullptr;
    free_records<HUMAN_MANAGER>(&database->human_managers);
}

bool load_human_managers(DATABASE* database)
{
    clear_human_managers(database);
    const char* const log_name = "load_human_managers";
    log_line(log_name, "Loading human_managers");
    DATA_FILE* file = nullptr;
    int opened = open_list_file(database, "human_managers.dat", log_name, true, &file);
    // Unlike in other loaders, a missing file does not end the load here: the code goes on and
    // makes a default manager.
    if (opened < 0)
        return false;
    if (opened > 0) {
        int32_t count = 0;
        bool ok = read_record_count(database, file, "human_managers.dat", log_name, &human_managers_file_version,
                                    HUMAN_MANAGERS_FILE_VERSION, &count);
        // A place in the file counted from 1, not an id stored in the record. It is compared with
        // the list's count right after adding, so 2 picks the second manager and 0 picks none.
        const int32_t active_id = database->world ? database->world->settings.active_manager_id : 0;
        for (int32_t i = 0; ok && i < count; i++) {
            HUMAN_MANAGER* manager = new HUMAN_MANAGER();
            if (!DATA_DEVICE_CLIENT::get_from_data_device(manager, file)) {
                delete manager;
                log_line(log_name, "Could not read a human manager");
                ok = false;
                break;
            }
            database->human_managers.add(manager);
            // An unknown team is cleared without a log line. For a known one, only a league or
            // organization still at 0 is filled in, and values the record already has are kept.
            if (manager->team_id > 0) {
                TEAM* team = team_of(database, manager->team_id);
                if (!team) {
                    manager->team_id = 0;
                } else {
                    if (manager->league_id == 0)
                        manager->league_id = team->league_id;
                    if (manager->organization_id == 0)
                        manager->organization_id = team->parent_team_id != 0 ? team->parent_team_id : team->team_id;
                }
            }
            if (database->human_managers.count == active_id)
                database->active_human_manager = manager;
        }
        close_data_file(&file);
        if (!ok) {
            // Used instead of free_records because the active manager may already point at one of
            // the records being freed.
            clear_human_managers(database);
            return false;
        }
        // The setting may name a place beyond the list or none at all; the first manager then
        // becomes active.
        if (!database->active_human_manager && database->human_managers.count > 0)
            database->active_human_manager = static_cast<HUMAN_MANAGER*>(database->human_managers.data[0]);
    }
    // Reached with nobody active when the file is missing or holds no managers, so a successful
    // load always ends with an active manager.
    if (!database->active_human_manager)
        make_default_manager(database);
    // Comes last, once the active manager is settled.
    database->init_current_league_and_team();
    return true;
}

bool save_human_managers(DATABASE* database)
{
    return save_list_file<HUMAN_MANAGER>(database, "human_managers.dat", &human_managers_file_version,
                                         HUMAN_MANAGERS_FILE_VERSION, &database->human_managers,
                                         keep_all<HUMAN_MANAGER>);
}
