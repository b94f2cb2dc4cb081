/*
 * Moves storylines and ongoing stories between the .dat files of the league folder and the
 * STORYLINE_ENGINE of the DATABASE. Loading storylines empties the engine, reads storylines.dat,
 * falls back to the custom XML folder when that gives no storyline, then checks and sorts the
 * result. The engine's storylines_loaded flag ties the two directions together: load_storylines
 * sets it, and save_storylines leaves the file alone while it is 0. Global version variables tell
 * the record readers which layout a file has; they are set around a read and put back after it.
 */
#include "model/text/storylines.h"

#include <string>

#include "model/database/database.h"
#include "model/exchange/dat_file_header.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline.h"
#include "model/text/storyline_engine.h"
#include "model/text/storyline_start.h"
#include "model/text/storyline_xml.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/log_file.h"

namespace {

const char* const STORYLINES_FILE = "storylines.dat";
const char* const ONGOING_STORIES_FILE = "ongoingstories.dat";
const char* const EMPTY_FILE_TEXT =
    "Could not load file. It exists but does not contain any data (file size = 0 bytes).";
// The frequency table is stored as this many (event, frequency) pairs.
constexpr int32_t STORED_FREQUENCIES = TRIGGER_FREQUENCY_COUNT;

// Gives the date stamped into the header of a saved file; without a world the header writer gets a
// null date.
const CALENDAR_DATE* game_date_of(const DATABASE* database)
{
    return database->world ? &database->world->current_date : nullptr;
}

void log_failure(const char* log_name, const std::string& text)
{
    add_to_log_file(log_name, text.c_str(), true);
}

// A file of a layout this program no longer reads is kept under a name of
// its own ("storylines.dat.old", then ".old_2" ...), never deleted. False
// when it could not be moved: it then still stands at storylines.dat, and the
// next save would write over it.
bool keep_old_storylines_file(const FOLDER* folder)
{
    // With ".old" and ".old_2" taken, n = 3 gives ".old_3", which is used if it is free. The bound
    // on n ends the search at ".old_999".
    std::string name = std::string(STORYLINES_FILE) + ".old";
    for (int n = 2; folder->file_exists(name.c_str()) && n < 1000; ++n)
        name = std::string(STORYLINES_FILE) + ".old_" + std::to_string(n);
    if (folder->rename_file(STORYLINES_FILE, folder, name.c_str())) {
        log_failure("load_storylines", "Old storylines file kept as " + name);
        return true;
    }
    log_failure("load_storylines", "Could not rename the old storylines file to " + name);
    return false;
}

// Reads storylines.dat into the engine. 1: storylines were read; 0: the
// file holds none or is of an old layout; -1: the file is damaged.
int read_storylines_file(DATABASE* database, STORYLINE_ENGINE* engine)
{
    const char* const log_name = "load_storylines";
    // The caller has already made sure that league_folder is set and holds the file.
    const FOLDER* folder = database->league_folder;
    DATA_FILE* file = open_data_file(folder, STORYLINES_FILE, DATA_FILE_READ, DATA_FILE_HEADER);
    if (!file) {
        log_failure(log_name, "Could not open storylines.dat");
        return -1;
    }
    // Tested ahead of the header so that the log names the empty file as the reason.
    if (file->get_length() <= 0) {
        log_failure(log_name, EMPTY_FILE_TEXT);
        close_data_file(&file);
        return -1;
    }
    int32_t version = 0, count = 0;
    int16_t platform = 0;
    if (!read_dat_file_header(file, STORYLINES_FILE, version, count, platform)) {
        log_failure(log_name, "Could not read the header of storylines.dat");
        close_data_file(&file);
        return -1;
    }
    if (version < STORYLINE_OLDEST_READ_VERSION + 1) {
        // Closed before the rename, so the file is not moved while it is open. Returning 0 lets
        // load_storylines go on to the XML import.
        close_data_file(&file);
        // An old file that cannot be moved aside fails the load like a
        // damaged one, so that nothing is written over it.
        return keep_old_storylines_file(folder) ? 0 : -1;
    }
    // A record takes at least one byte, so a count above the bytes left cannot be true: with 200
    // bytes left, 201 records are refused before one is read.
    if (version > STORYLINE_RECORD_VERSION || count < 0 || count > file->remaining()) {
        log_failure(log_name, "Unknown format version or bad record count in storylines.dat (version " +
                                  std::to_string(version) + ", " + std::to_string(count) + " records)");
        close_data_file(&file);
        return -1;
    }
    // Tells the record reader which layout to expect. There is no return between here and the
    // reset below, so a failed read cannot leave the file's version behind for a later read.
    storyline_record_version = version;
    bool ok = true;
    for (int32_t i = 0; ok && i < count; ++i) {
        // The engine gets the storyline even when its read fails; load_storylines clears the
        // engine on the -1 that follows.
        auto* storyline = new STORYLINE();
        ok = DATA_DEVICE_CLIENT::get_from_data_device(storyline, file);
        // What could be read of a damaged record stays with the others.
        engine->storylines.add(storyline);
        if (!ok)
            log_failure(log_name, "Could not read storyline " + std::to_string(i + 1) + " of " +
                                      std::to_string(count) + " in storylines.dat");
    }
    int32_t pairs = 0;
    ok = ok && read_long(file, &pairs);
    // A pair is two 32-bit values, 8 bytes, so 80 bytes left allow at most 10 pairs. The count
    // comes from the file and need not equal STORED_FREQUENCIES.
    if (ok && (pairs < 0 || pairs > file->remaining() / 8)) {
        log_failure(log_name, "Bad event frequency count " + std::to_string(pairs) + " in storylines.dat");
        ok = false;
    }
    for (int32_t i = 0; ok && i < pairs; ++i) {
        int32_t event = 0, frequency = 0;
        ok = read_long(file, &event) && read_long(file, &frequency);
        if (!ok) {
            log_failure(log_name, "Could not read the event frequencies of storylines.dat");
            break;
        }
        // Goes through the setter because it also limits the value: a stored 10000 or -3 ends up
        // as 5000, while 9999 and 0 stay.
        engine->set_event_frequency(event, frequency);
    }
    storyline_record_version = STORYLINE_RECORD_VERSION;
    close_data_file(&file);
    if (!ok)
        return -1;
    return engine->storylines.count > 0 ? 1 : 0;
}

// The storyline XML folder of the custom data, when it is there.
bool find_storyline_folder(FOLDER* folder)
{
    // Each step changes or relies on where folder points, so the order matters: it must stand at
    // the custom folder before "storylines" is looked up and entered. After false it may be left
    // there.
    return select_macro_folder(folder, "$MYCUSTDATA") && folder->file_exists("storylines") &&
           folder->enter_sub_folder("storylines", false);
}

}  // namespace

bool start_random_storyline(LEAGUE* league, DATABASE* database)
{
    // Event 0 stands for a start without a trigger.
    return league && start_storyline_for_event(database, 0, league);
}

bool process_due_ongoing_stories(DATABASE* database)
{
    // Makes sure of the engine and the world's date that the overload called below is given; with
    // storylines switched off no story advances.
    if (!database || !database->storylines_enabled || !database->storyline_engine || !database->world)
        return false;
    return process_due_ongoing_stories(database->storyline_engine, database->world->current_date);
}

bool load_storylines(DATABASE* database)
{
    STORYLINE_ENGINE* engine = database ? database->storyline_engine : nullptr;
    if (!engine)
        return false;
    // Emptied before the switch is looked at, so that a load with storylines switched off does not
    // leave an earlier set in the engine.
    engine->delete_storylines();
    if (!database->storylines_enabled)
        return true;
    add_to_log_file("load_storylines", "Loading storylines");
    // Stays 0 without a league folder or file, which then counts like a file that holds no
    // storylines.
    int read = 0;
    if (database->league_folder && database->league_folder->file_exists(STORYLINES_FILE)) {
        read = read_storylines_file(database, engine);
        if (read < 0) {
            // The file stays as it was; nothing of it is taken for the game.
            engine->delete_storylines();
            return false;
        }
    }
    // Must be set before the import: save_storylines returns true without writing while the flag
    // is 0, so the imported storylines would silently stay out of storylines.dat.
    engine->storylines_loaded = 1;
    FOLDER folder;
    if (engine->storylines.count == 0 && find_storyline_folder(&folder)) {
        if (!import_storylines_from_folder(&folder, engine)) {
            // What the damaged files left is played, but storylines.dat is
            // not written from it, now or at a later save: the next load
            // imports the folder again, mended or not.
            engine->storylines_loaded = 0;
            add_to_log_file("load_storylines", "A storylines file was damaged: storylines.dat is not written",
                            true);
        } else if (database->league_folder && !save_storylines(database)) {
            // A failed write is logged but does not fail the load, as the imported storylines are
            // already in the engine.
            add_to_log_file("load_storylines", "Could not write storylines.dat", true);
        }
    }
    // Both steps come after the save of an import, so the file written there keeps the order of
    // the import, not the sorted one.
    check_storylines(engine);
    engine->sort_storylines_by_usage();
    return true;
}

bool save_storylines(DATABASE* database)
{
    STORYLINE_ENGINE* engine = database ? database->storyline_engine : nullptr;
    if (!engine || !database->league_folder)
        return false;
    if (!engine->storylines_loaded)
        return true;
    // The header goes out ahead of the records and holds their number, so this count must skip the
    // same storylines as the loop below: three with one disabled give 2.
    int32_t count = 0;
    for (int32_t i = 0; i < engine->storylines.count; ++i)
        count += engine->storyline_at(i)->disabled ? 0 : 1;
    DATA_FILE* file = open_data_file(database->league_folder, STORYLINES_FILE, DATA_FILE_WRITE, DATA_FILE_HEADER);
    if (!file)
        return false;
    storyline_record_version = STORYLINE_RECORD_VERSION;
    bool written =
        write_dat_file_header(file, STORYLINES_FILE, STORYLINE_RECORD_VERSION, count, game_date_of(database));
    for (int32_t i = 0; written && i < engine->storylines.count; ++i) {
        STORYLINE* storyline = engine->storyline_at(i);
        if (!storyline->disabled)
            written = DATA_DEVICE_CLIENT::put_to_data_device(storyline, file);
    }
    // Same layout as the reader expects: the number of pairs, then the pairs. Once written is
    // false, the remaining writes are skipped.
    written = written && write_long(file, STORED_FREQUENCIES);
    for (int32_t event = 0; written && event < STORED_FREQUENCIES; ++event)
        written = write_long(file, event) && write_long(file, engine->event_frequency[event]);
    // Called after a failed write too, with the outcome so far; its own result decides, so a
    // failure at closing also fails the save.
    if (close_written_data_file(&file, written))
        return true;
    add_to_log_file("save_storylines", "Could not write file storylines.dat", true);
    return false;
}

// Takes all or nothing: a bad header, count or story empties the ongoing stories again and returns
// false. Unlike load_storylines it does not look at storylines_enabled.
bool load_ongoing_stories(DATABASE* database)
{
    STORYLINE_ENGINE* engine = database ? database->storyline_engine : nullptr;
    if (!engine)
        return false;
    engine->delete_ongoing_stories();
    add_to_log_file("load_ongoing_stories", "Loading ongoing_stories");
    if (!database->league_folder || !database->league_folder->file_exists(ONGOING_STORIES_FILE))
        return true;
    DATA_FILE* file = open_data_file(database->league_folder, ONGOING_STORIES_FILE, DATA_FILE_READ, DATA_FILE_HEADER);
    if (!file)
        return false;
    if (file->get_length() <= 0) {
        log_failure("load_ongoing_stories", EMPTY_FILE_TEXT);
        close_data_file(&file);
        return false;
    }
    int32_t version = 0, count = 0;
    int16_t platform = 0;
    bool ok = read_dat_file_header(file, ONGOING_STORIES_FILE, version, count, platform) && version >= 1 &&
              version <= ONGOING_STORY_VERSION && count >= 0 && count <= file->remaining();
    if (ok) {
        // The story reader goes by this global, so it is put back whether or not the loop got
        // through.
        const int32_t kept_version = ongoing_story_version;
        ongoing_story_version = version;
        for (int32_t i = 0; ok && i < count; ++i) {
            auto* story = new ONGOING_STORY();
            // Handed to the engine only when read whole; until then nothing else holds the story,
            // so a partial one is deleted here.
            ok = DATA_DEVICE_CLIENT::get_from_data_device(story, file);
            if (ok)
                engine->add_ongoing_story(story);
            else
                delete story;
        }
        ongoing_story_version = kept_version;
    }
    close_data_file(&file);
    if (!ok) {
        log_failure("load_ongoing_stories", "Could not read ongoingstories.dat");
        engine->delete_ongoing_stories();
    }
    return ok;
}
