// The template file: its name, its writer and the reader that takes it
// whole into staging records.

#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/load_switches.h"
#include "model/league/league.h"
#include "model/newgame/new_game.h"
#include "model/newgame/world_template.h"
#include "model/newgame/world_template_staging.h"
#include "model/pictures/face_styles.h"
#include "model/player/person_name.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/text/storyline_engine.h"
#include "model/world/park.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "model/world/world_file.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/log_file.h"

namespace {

const char LOG_NAME[] = "world_template";
// The file carries no byte-order byte: it is written in this system's order.
constexpr uint8_t TEMPLATE_BYTE_ORDER = 0;
const char SCRATCH_SUFFIX[] = ".part";

// The process-wide state a WORLD's construction, read or write moves: kept
// for the life of the guard and put back when it ends, so reading or writing
// a template leaves the open game's readers as they were.
class WORLD_FILE_STATE_GUARD {
public:
    // Everything is copied at construction, so the guard must exist before the first WORLD is
    // built, read or written in its scope.
    WORLD_FILE_STATE_GUARD()
        : world(current_world), league(current_league_id), data_version(loaded_data_version),
          age_flag(world_data_age_flag)
    {
        std::memcpy(class_versions, world_class_versions, sizeof class_versions);
        // The weights sit on the individual styles of the shared lists, so they are saved by list
        // and position. An empty slot stores 0 merely to keep the later positions in step.
        for (const BEARD_LIST& list : beard_lists) {
            std::vector<int16_t> weights;
            for (int32_t i = 0; i < list.count; ++i) {
                const auto* style = static_cast<const BEARD_STYLE*>(list.get(i));
                weights.push_back(style ? style->weight : 0);
            }
            beard_weights.push_back(weights);
        }
    }
    ~WORLD_FILE_STATE_GUARD()
    {
        current_world = world;
        current_league_id = league;
        loaded_data_version = data_version;
        world_data_age_flag = age_flag;
        std::memcpy(world_class_versions, class_versions, sizeof class_versions);
        // Copying the version table back is followed by applying it, so the restored numbers take
        // effect and are not just stored.
        apply_world_class_versions();
        for (int l = 0; l < HAIR_COLOURS; ++l) {
            // Bounded by the list's present length and by the saved one, in case the list changed
            // size in between.
            for (int32_t i = 0; i < beard_lists[l].count && i < int32_t(beard_weights[l].size()); ++i)
                if (auto* style = static_cast<BEARD_STYLE*>(beard_lists[l].get(i)))
                    style->weight = beard_weights[l][i];
        }
    }
    // A copy would restore the same state a second time, at a moment of its own.
    WORLD_FILE_STATE_GUARD(const WORLD_FILE_STATE_GUARD&) = delete;
    WORLD_FILE_STATE_GUARD& operator=(const WORLD_FILE_STATE_GUARD&) = delete;

private:
    WORLD* world;
    int32_t league;
    int32_t data_version;
    uint8_t age_flag;
    int32_t class_versions[WORLD_CLASS_VERSION_COUNT];
    std::vector<std::vector<int16_t>> beard_weights;
};

bool template_folder(FOLDER* folder)
{
    return folder->set_path("$MYCUSTDATA", false) && folder->enter_sub_folder(WORLD_TEMPLATE_FOLDER, true);
}

// An empty slot fails the whole list instead of being skipped: the importer takes a record's place
// as its id, and a skipped slot would shift the ids of the records behind it.
bool write_list(DATA_DEVICE* device, const PTRARRAY& list)
{
    if (!write_long(device, list.count))
        return false;
    for (int32_t i = 0; i < list.count; ++i) {
        auto* record = static_cast<DATA_DEVICE_CLIENT*>(list.get(i));
        if (!record || !DATA_DEVICE_CLIENT::put_to_data_device(record, device))
            return false;
    }
    return true;
}

bool write_template(DATABASE* database, DATA_DEVICE* device)
{
    WORLD* world = database->world;
    if (!write_long(device, WORLD_TEMPLATE_MARKER))
        return false;
    // A database always has its storyline collection; one without writes
    // an empty one, as the world record needs it.
    STORYLINE_ENGINE empty_stories(nullptr, nullptr);
    world->storyline_engine = database->storyline_engine ? database->storyline_engine : &empty_stories;
    const bool world_written = world->put_to_data_device(device);
    // The world only borrows the collection for the write. The pointer must not outlive this
    // function, since it may name the local empty_stories.
    world->storyline_engine = nullptr;
    return world_written && write_list(device, database->teams) && write_list(device, database->players) &&
           write_list(device, database->coaches) && write_list(device, database->parks) &&
           write_list(device, database->weather) && write_list(device, database->names) &&
           write_list(device, database->scouting_sets);
}

// Pushes the data down in order: the file's own buffer, the C stream's buffer, then the disk. The
// caller does this before the rename, so the final name is not given to contents still in memory.
bool sync_file(DATA_FILE* file)
{
    return file->flush_buffer() && file->stream && std::fflush(file->stream) == 0 && fsync(fileno(file->stream)) == 0;
}

// A count of records each at least one byte long: never more than is left.
bool read_count(DATA_DEVICE* device, int32_t* count, const char* kind, KELM_STRING* error)
{
    if (!read_long(device, count)) {
        error->set("The template ends before its ");
        error->append(kind);
        error->append(" count.");
        return false;
    }
    // With 40 bytes left after the count, 40 is accepted and 41 refused. This stops a damaged
    // count before the record loop starts.
    if (*count < 0 || *count > device->remaining()) {
        error->set("The template's ");
        error->append(kind);
        error->append(" count ");
        error->append_int(*count);
        error->append(" does not fit in what is left of the file.");
        return false;
    }
    return true;
}

// On failure the records read so far stay in the list, which staging frees; the error gives the
// 1-based number of the record that failed.
template <class RECORD>
bool read_list(DATA_DEVICE* device, PTRARRAY* list, const char* kind, KELM_STRING* error)
{
    int32_t count = 0;
    if (!read_count(device, &count, kind, error))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* record = new RECORD();
        if (!DATA_DEVICE_CLIENT::get_from_data_device(record, device)) {
            // This record has not joined the list yet, so nobody else would free it.
            delete record;
            error->set("The template's ");
            error->append(kind);
            error->append(" record ");
            error->append_int(i + 1);
            error->append(" of ");
            error->append_int(count);
            error->append(" could not be read.");
            return false;
        }
        list->add(record);
    }
    return true;
}

bool read_staged_world(DATA_DEVICE* device, WORLD_TEMPLATE_STAGING* staging, KELM_STRING* error)
{
    int32_t marker = 0;
    if (!read_long(device, &marker)) {
        error->set("The template is empty.");
        return false;
    }
    if (marker != WORLD_TEMPLATE_MARKER && marker != WORLD_TEMPLATE_OLDER_MARKER) {
        error->set("The file is not a world template (marker ");
        error->append_int(marker);
        error->append(").");
        return false;
    }
    staging->older_form = marker == WORLD_TEMPLATE_OLDER_MARKER;
    // Handed to staging before the read, so a half-read world is freed by staging's destructor.
    staging->world = new WORLD(nullptr);
    staging->world->storyline_engine = staging->stories;
    const bool world_read = DATA_DEVICE_CLIENT::get_from_data_device(staging->world, device);
    // The stories belong to staging, which deletes them itself; the world holds them only during
    // its own read.
    staging->world->storyline_engine = nullptr;
    if (!world_read) {
        error->set("The template's world record could not be read.");
        return false;
    }
    // Same order as write_template. The chain stops at the first list that fails, so the error
    // text describes that one.
    return read_list<TEAM>(device, &staging->teams, "team", error) &&
           read_list<PLAYER>(device, &staging->players, "player", error) &&
           read_list<COACH>(device, &staging->coaches, "coach", error) &&
           read_list<PARK>(device, &staging->parks, "park", error) &&
           read_list<WEATHER>(device, &staging->weather, "weather", error) &&
           read_list<PERSON_NAME>(device, &staging->names, "name", error) &&
           read_list<SCOUTING_SET>(device, &staging->scouting_sets, "scouting set", error);
}

}  // namespace

WORLD_TEMPLATE_STAGING::WORLD_TEMPLATE_STAGING() : stories(new STORYLINE_ENGINE(nullptr, nullptr))
{
    // Records the merge does not take are freed with their list; the taken ones have left an empty
    // slot behind.
    for (PTRARRAY* list : {&teams, &players, &coaches, &parks, &weather, &names, &scouting_sets})
        list->delete_callback = delete_client;
}

WORLD_TEMPLATE_STAGING::~WORLD_TEMPLATE_STAGING()
{
    // Declared before the deletes and so ended after them: whatever taking down the staged world
    // does to the shared state is undone.
    WORLD_FILE_STATE_GUARD state;
    delete world;
    delete stories;
}

// Passes ownership to the caller. The slot becomes null but the count stays, so a loop over the
// list keeps its indexes and the list will not free the item again.
void* take_from_list(PTRARRAY* list, int32_t index)
{
    void* item = list->get(index);
    if (item)
        list->data[index] = nullptr;
    return item;
}

bool is_world_template_name(const char* name)
{
    if (!name || !*name || name[0] == '.' || std::strstr(name, ".."))
        return false;
    for (const char* c = name; *c; ++c) {
        // Without the unsigned cast a byte from 0x80 up could be negative, fall below 0x20 and
        // have an accented name refused.
        const auto byte = static_cast<unsigned char>(*c);
        if (byte < 0x20 || byte == 0x7F || byte == '/' || byte == '\\')
            return false;
    }
    return true;
}

// With leagues 100, 101 and 103 the answer is 102. A deleted league still in the list keeps its id
// taken, and a null world gives 100. The search reserves nothing: add the league before asking for
// the next id.
int32_t first_free_league_id(const WORLD* world)
{
    for (int32_t id = 100;; ++id) {
        bool used = false;
        for (int32_t i = 0; world && i < world->leagues.count && !used; ++i) {
            const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i));
            used = league && league->league_id == id;
        }
        if (!used)
            return id;
    }
}

bool save_world_template(DATABASE* database, const char* name)
{
    // A typed name follows the rule of game names: it becomes a file name.
    if (!database || !database->world || !new_game_name_is_safe(name))
        return false;
    FOLDER folder;
    if (!template_folder(&folder))
        return false;
    const std::string file_name = std::string(name) + WORLD_TEMPLATE_EXTENSION;
    // Opening for reading serves as the test for existence; success means the name is taken.
    if (DATA_FILE* existing = open_data_file(&folder, file_name.c_str(), DATA_FILE_READ, TEMPLATE_BYTE_ORDER)) {
        close_data_file(&existing);
        return false;
    }
    const std::string scratch = file_name + SCRATCH_SUFFIX;
    // Removes what an interrupted save may have left under the scratch name.
    folder.delete_file(scratch.c_str());
    DATA_FILE* file = open_data_file(&folder, scratch.c_str(), DATA_FILE_WRITE, TEMPLATE_BYTE_ORDER);
    if (!file)
        return false;
    bool written = false;
    {
        WORLD_FILE_STATE_GUARD state;
        written = write_template(database, file) && sync_file(file);
    }
    // Closing can fail as well, so only its result decides whether the scratch file may take the
    // final name.
    if (!close_written_data_file(&file, written)) {
        folder.delete_file(scratch.c_str());
        add_to_log_file(LOG_NAME, ("Could not write the template " + file_name).c_str(), true);
        return false;
    }
    // A template that appeared meanwhile is not replaced either.
    if (folder.file_exists(file_name.c_str()) || !folder.rename_file(scratch.c_str(), &folder, file_name.c_str())) {
        folder.delete_file(scratch.c_str());
        return false;
    }
    // The new name is an entry of the folder, not part of the file already flushed, so the folder
    // is synced after the rename.
    folder.sync();
    return true;
}

bool read_world_template(DATA_DEVICE* device, WORLD_TEMPLATE_STAGING* staging, KELM_STRING* error)
{
    WORLD_FILE_STATE_GUARD state;
    const uint8_t older_switch = world_template_import;
    // The older form's records are shorter: the switch tells their readers.
    int32_t marker = 0;
    const int32_t start = device->tell();
    if (read_long(device, &marker) && marker == WORLD_TEMPLATE_OLDER_MARKER)
        world_template_import = 1;
    // The marker was only peeked at, to set the switch before the first record is read. The
    // position goes back for read_staged_world, and the error is cleared so that an empty file
    // gets its own message there.
    device->seek(start, false);
    device->error = 0;
    bool read = read_staged_world(device, staging, error);
    world_template_import = older_switch;
    // An error left on the device fails the read even when each record reader reported success.
    if (read && device->error) {
        error->set("The template could not be read whole.");
        read = false;
    }
    return read;
}
