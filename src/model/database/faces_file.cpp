/*
 * Moves persons' faces between memory and faces.dat in the league folder. Saving walks the person
 * lists twice, first to stamp types and count, then to write. Loading drops the old faces, checks
 * the count or header, then reads record by record and hands each face to the live person it
 * belongs to, who owns it from then on. The persons must already be in their lists, and
 * loaded_data_version must be set, since it chooses between the bare count and the header.
 */
#include "model/database/faces_file.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/database/database_files.h"
#include "model/exchange/dat_file_header.h"
#include "model/player/person.h"
#include "model/player/person_face.h"
#include "model/player/person_pictures.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/ptrarray.h"

namespace {

const char FILE_NAME[] = "faces.dat";
const char LOAD_LOG[] = "load_faces";
const char SAVE_LOG[] = "save_faces";
const char EMPTY_FILE_TEXT[] =
    "Could not load file. It exists but does not contain any data (file size = 0 bytes).";

// Below this data version faces.dat starts with a bare count.

void log_line(const char* name, const char* text) { add_to_log_file(name, text); }

// The three person lists in file order, with the type their faces carry.
struct PERSON_LIST {
    PTRARRAY* list;
    // Stamped into the face on saving, and used by owner_of on loading to pick the list to search.
    uint8_t type;
};

// The order here is the record order in the file, since save_faces writes as it visits. Empty
// slots are skipped, deleted persons are not. A visitor cannot stop the walk.
template <class VISIT>
void for_each_person(DATABASE* database, VISIT visit)
{
    const PERSON_LIST lists[] = {
        {&database->players, PERSON_TYPE_PLAYER},
        {&database->coaches, PERSON_TYPE_COACH},
        {&database->human_managers, PERSON_TYPE_MANAGER},
    };
    for (const PERSON_LIST& entry : lists)
        for (int32_t i = 0; i < entry.list->count; i++)
            if (auto* person = static_cast<PERSON*>(entry.list->data[i]))
                visit(person, entry.type);
}

// The first match wins. Passing over deleted persons lets a live one with the same id further down
// still be found.
PERSON* find_live_person(PTRARRAY* list, int32_t id)
{
    for (int32_t i = 0; i < list->count; i++) {
        auto* person = static_cast<PERSON*>(list->data[i]);
        if (person && !person->deleted && person->id == id)
            return person;
    }
    return nullptr;
}

// The person a face record belongs to; a manager's face falls back to a
// coach of that id.
PERSON* owner_of(DATABASE* database, const PERSON_FACE* face)
{
    if (face->person_id < 0)
        return nullptr;
    switch (face->person_type) {
    case PERSON_TYPE_PLAYER:
        return find_live_person(&database->players, face->person_id);
    case PERSON_TYPE_COACH:
        return find_live_person(&database->coaches, face->person_id);
    case PERSON_TYPE_MANAGER:
        if (PERSON* manager = find_live_person(&database->human_managers, face->person_id))
            return manager;
        return find_live_person(&database->coaches, face->person_id);
    // An unknown type has no owner: load_faces frees that face and reads on, without calling the
    // file damaged.
    default:
        return nullptr;
    }
}

// Takes ownership of the face. The pointer comparison keeps it from freeing the very face it is
// about to store.
void attach(PERSON* person, PERSON_FACE* face)
{
    // A second record for the same person replaces the first.
    if (person->face != face)
        delete person->face;
    person->face = face;
    // Fills in only a source that is still 0, so one set by convert_old_picture_files earlier in
    // the same load stays. Otherwise flag 0 gives 1 and any other flag gives 2.
    if (person->picture_source == 0)
        person->picture_source = face->face_data_flag == 0 ? 1 : 2;
}

}  // namespace

bool load_faces(DATABASE* database)
{
    // Comes before the first return, so a missing or unreadable file leaves no faces from an
    // earlier load.
    clear_faces(database);
    log_line(LOAD_LOG, "Loading faces");
    const FOLDER* folder = database->league_folder;
    if (!folder || !folder->file_exists(FILE_NAME))
        return true;
    DATA_FILE* file = open_data_file(folder, FILE_NAME, DATA_FILE_READ, DATA_FILE_HEADER);
    if (!file)
        return true;
    // Tested ahead of the header, which could not be read from an empty file and would turn this
    // harmless case into a failed load.
    if (file->get_length() <= 0) {
        log_line(LOAD_LOG, EMPTY_FILE_TEXT);
        close_data_file(&file);
        return true;
    }
    int32_t count = 0;
    // A negative data version takes the header branch, as does FIRST_HEADER_DATA_VERSION itself.
    if (loaded_data_version >= 0 && loaded_data_version < FIRST_HEADER_DATA_VERSION) {
        if (!read_long(file, &count)) {
            close_data_file(&file);
            log_line(LOAD_LOG, "Could not read file size!");
            return false;
        }
    } else {
        int32_t version = 0;
        int16_t byte_order = 0;
        if (!read_dat_file_header(file, FILE_NAME, version, count, byte_order)) {
            close_data_file(&file);
            log_line(LOAD_LOG, "Could not read file header!");
            return false;
        }
        // Another version means another record layout: reading it would
        // attach faces made of the wrong bytes, and its version would decide
        // how the records of this whole load are read.
        if (version < 1 || version > FACES_FILE_VERSION) {
            close_data_file(&file);
            const std::string text = "faces.dat has format version " + std::to_string(version) +
                                     "; only versions 1 to " + std::to_string(FACES_FILE_VERSION) + " are read.";
            log_line(LOAD_LOG, text.c_str());
            // Runs after the file is closed. Returning true lets the game load go on without
            // faces.
            keep_damaged_file(folder, FILE_NAME, LOAD_LOG);
            return true;
        }
        // Set only once the version is in range and before the first record is read; a refused
        // file leaves the earlier value standing.
        faces_file_version = version;
        database->data_platform = byte_order;
    }
    // Games this old kept their pictures under other names.
    const bool bare_count = loaded_data_version >= 0 && loaded_data_version < FIRST_HEADER_DATA_VERSION;
    // The bare count is tested separately because that branch never sets faces_file_version, which
    // may hold any earlier value.
    if (bare_count || faces_file_version < 5)
        convert_old_picture_files(database);

    // Each record is read against what is left of the file, so an absurd
    // count ends at the first record that is not there.
    bool damaged = count < 0;
    // A negative count skips the loop but is already marked as damage; zero is a sound file
    // without faces.
    for (int32_t i = 0; i < count; i++) {
        auto* face = new PERSON_FACE(-1, 0);
        if (!DATA_DEVICE_CLIENT::get_from_data_device(face, file)) {
            log_line(LOAD_LOG, "Could not load faces record!");
            // Only the unfinished face is freed. Those attached in earlier rounds stay with their
            // persons.
            delete face;
            damaged = true;
            break;
        }
        if (PERSON* person = owner_of(database, face))
            attach(person, face);
        else
            delete face;
    }
    close_data_file(&file);
    if (damaged)
        keep_damaged_file(folder, FILE_NAME, LOAD_LOG);
    return true;
}

void convert_old_picture_files(DATABASE* database)
{
    const FOLDER* folder = database ? database->person_pictures_folder : nullptr;
    if (folder == nullptr)
        return;
    const struct {
        PTRARRAY* list;
        const char* prefix;
        // Deleted players and coaches are skipped; managers are converted whether deleted or not.
        bool live_only;
    } lists[] = {
        {&database->players, "player_", true},
        {&database->coaches, "coach_", true},
        {&database->human_managers, "manager_", false},
    };
    for (const auto& entry : lists) {
        for (int32_t i = 0; i < entry.list->count; i++) {
            auto* person = static_cast<PERSON*>(entry.list->data[i]);
            if (person == nullptr || (entry.live_only && person->deleted))
                continue;
            KELM_STRING found;
            IMAGE scratch;
            // The search fills in the name that load_image then uses. A person without a readable
            // photo keeps his picture source and status.
            if (!find_person_photo_file(folder, person, &found, nullptr, false) ||
                !load_image(&scratch, folder, found.c_str(), -1, -1) || scratch.width <= 0)
                continue;
            // Case does not count: for a player, "PLAYER_7.png" gives source 1. A name without the
            // prefix gives 2 if he has a face, else 3.
            if (strncasecmp(found.c_str(), entry.prefix, std::strlen(entry.prefix)) == 0) {
                person->picture_source = 1;
            } else if (person->face) {
                person->face->face_data_flag = 1;
                person->picture_source = 2;
            } else {
                person->picture_source = 3;
            }
            const std::string name = person->get_picture_file_name(true, false).c_str();
            const std::string temp_name = name + ".tmp";
            // Clears away a temporary file left by an interrupted conversion.
            folder->delete_file(temp_name.c_str());
            bool written = save_png_image_file(&scratch, folder, temp_name.c_str());
            if (written) {
                const std::string temp_path = folder->get_file_path(temp_name.c_str());
                // Both names lie in the same folder, so the rename needs no copying and, on POSIX,
                // replaces a file already under the final name.
                written = std::rename(temp_path.c_str(), folder->get_file_path(name.c_str())) == 0;
            }
            if (!written) {
                folder->delete_file(temp_name.c_str());
                // The photo found is still there, as it is removed only further down. Source 0
                // lets attach choose again from the face record.
                person->picture_source = 0;
                continue;
            }
            // When both names are equal the rename has already replaced the old photo, and
            // deleting it would remove the new one.
            if (name != found.c_str())
                folder->delete_file(found.c_str());
            person->picture_status = PICTURE_STATE_FILE;
        }
    }
}

// Two passes are needed because the header, with its count, goes before the records. Both must
// apply the same test on person_id, or the count would not match what follows.
bool save_faces(DATABASE* database)
{
    if (!database->league_folder)
        return false;
    DATA_FILE* file = open_data_file(database->league_folder, FILE_NAME, DATA_FILE_WRITE, DATA_FILE_HEADER);
    if (!file)
        return false;
    int32_t count = 0;
    for_each_person(database, [&](PERSON* person, uint8_t type) {
        if (person->face) {
            // The list decides the type, whatever the face carried before: a coach's face marked 2
            // is written as 1.
            person->face->person_type = type;
            if (person->face->person_id >= 0)
                count++;
        }
    });
    faces_file_version = FACES_FILE_VERSION;
    const CALENDAR_DATE* date = database->world ? &database->world->current_date : nullptr;
    if (!write_dat_file_header(file, FILE_NAME, FACES_FILE_VERSION, count, date)) {
        discard_data_file(&file);
        log_line(SAVE_LOG, "Could not write file header!");
        return false;
    }
    bool ok = true;
    for_each_person(database, [&](PERSON* person, uint8_t type) {
        // After the first failed record the remaining visits do nothing.
        if (!ok || !person->face)
            return;
        person->face->person_type = type;
        if (person->face->person_id >= 0 && !DATA_DEVICE_CLIENT::put_to_data_device(person->face, file))
            ok = false;
    });
    if (!ok) {
        log_line(SAVE_LOG, "Could not write record!");
        // The header already promises the full count, so a partly written file is discarded
        // instead of being closed as finished.
        discard_data_file(&file);
        return false;
    }
    // Closing can fail too, so the save succeeds only after this step.
    if (!close_written_data_file(&file, true)) {
        log_line(SAVE_LOG, "Could not write file faces.dat!");
        return false;
    }
    return true;
}

void clear_faces(DATABASE* database)
{
    log_line(LOAD_LOG, "Closing faces objects");
    for_each_person(database, [](PERSON* person, uint8_t) { person->delete_face(); });
}
