/*
 * Keeps an online league's data files in numbered folders and guards them with checksums and a
 * status file. A version is built in order: the folder is made, the files are copied in, their
 * checksums are computed into the shared data file list, and the status file is written from that
 * list. Checking goes the other way, reading sums from the status file and comparing them with the
 * files on disk. The version info in the settings folder gives the starting point when the last
 * complete version is looked up. Files that matter are written under a temporary name and renamed.
 */
#include "online/league_file_engine.h"

#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/database/league_data_files.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/config_file.h"
#include "platform/data_device.h"
#include "platform/data_file.h"
#include "platform/file_crc.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/ptrarray.h"

namespace fs = std::filesystem;

namespace {

// Status files written before the checksum covered the whole file carry the
// CRC-32 of all but its first byte: such a version still checks.
bool matches_earlier_checksum(const char* name, uint32_t stored, const FOLDER* folder)
{
    // A file that cannot be read is no match, so the zero that earlier starts with is never
    // compared with a stored zero.
    uint32_t earlier = 0;
    return get_file_crc32(name, &earlier, folder) && earlier == stored;
}

// The temporary lies in the same folder as the file it replaces. Its extension is "writing", so
// one left behind in a kept version is removed by purge_league_file_versions.
constexpr const char* STATUS_TEMPORARY = "league_files_status.cfg.writing";
constexpr const char* VERSION_INFO_TEMPORARY = "online_league_file_version_info.dat.writing";
// First of the three numbers in the version info; the time and the version number follow it.
constexpr int32_t VERSION_INFO_FORMAT = 1;

bool database_loaded()
{
    // Both pointers are tested because the status file takes its game date from the world.
    return current_database != nullptr && current_database->world != nullptr;
}

int32_t data_file_count()
{
    // Zero while the list has not been built, so loops over the data files then do nothing.
    return league_data_file_list ? league_data_file_list->count : 0;
}

// The folder entries that name versions, each once with its number.
template <typename VISIT>
void each_version_folder(const char* folder_path, VISIT visit)
{
    // With an error code the iterator does not throw: a folder that cannot be opened gives no
    // entries, and a failing step ends the listing with what was found so far.
    std::error_code error;
    std::vector<std::pair<std::string, int32_t>> found;
    for (fs::directory_iterator it(folder_path, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Two names can share one number, as version_3 and version_03 do. The visit therefore gets
        // the name to act on as well as the number to compare.
        const int32_t version = league_version_of_name(name.c_str());
        // Kept apart from error, so that one entry whose kind cannot be read is passed over
        // without ending the loop.
        std::error_code kind_error;
        // A link is never taken for a folder.
        if (version >= 0 && it->symlink_status(kind_error).type() == fs::file_type::directory)
            found.emplace_back(name, version);
    }
    // Visited after the listing, so a visit may remove what it is given.
    for (const auto& [name, version] : found)
        visit(name, version);
}

std::string last_component(const FOLDER* folder)
{
    // For messages: a path ending in "league_files/version_1" gives "version_1", and a path
    // without a slash is given back whole.
    const std::string path = folder->path;
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string extension_of(const std::string& name)
{
    // Only the part behind the last dot counts: "players.dat.vcdiff" gives "vcdiff", and a name
    // without a dot gives an empty string.
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

// Puts a whole new file in place of the old one (or where there was none)
// in one step.
bool replace_with(const FOLDER* folder, const char* written, const char* name)
{
    // Both names are in one folder, so the rename stays within one file system, where it replaces
    // an existing target in one step.
    const std::string from = folder->get_file_path(written);
    const std::string to = folder->get_file_path(name);
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        // The temporary is dropped on failure; the file under the final name has not been touched.
        std::remove(from.c_str());
        return false;
    }
    // The sync comes after the rename, so a false from here can mean that the new file is already
    // in place.
    return folder->sync();
}

bool same_without_case(const std::string& a, const char* b)
{
    return strcasecmp(a.c_str(), b) == 0;
}

}  // namespace

void LEAGUE_FILE_LIST::clear_messages()
{
    // Only the collected lines go. last_error and next_log_row stay, so a table that is still
    // attached goes on at its next row.
    messages.clear();
}

void log_league_file_engine(LEAGUE_FILE_LIST* list, int32_t kind, const char* text, int32_t number)
{
    // Null text is logged as an empty line, and a null list makes the whole call do nothing, the
    // log file included.
    const char* line_text = text ? text : "";
    if (!list)
        return;
    if (kind == LEAGUE_FILE_ERROR)
        list->last_error.set(line_text);
    LEAGUE_FILE_MESSAGE message;
    message.kind = kind;
    message.text.set(line_text);
    message.number = number;
    list->messages.push_back(std::move(message));
    // The number is shown for LEAGUE_FILE_INFO_COUNT only, as in "c: 3". The stored message keeps
    // text and number apart for every kind.
    const std::string count = kind == LEAGUE_FILE_INFO_COUNT ? ": " + std::to_string(number) : std::string();
    if (list->log_table) {
        const std::string shown = (kind == LEAGUE_FILE_ERROR ? "ERROR - " : "") + std::string(line_text) + count;
        // The row advances only while a table is attached. The caller sets the first row through
        // next_log_row.
        list->log_table->show_line(list->next_log_row++, shown.c_str());
    }
    // The message list and the table get every line; the log file gets them only in trace mode.
    if (gs_trace_mode) {
        const std::string logged = (kind == LEAGUE_FILE_ERROR ? "ERROR - " : "Info - ") + std::string(line_text) + count;
        add_to_log_file(LEAGUE_FILE_ENGINE_LOG_NAME, logged.c_str());
    }
}

int32_t league_version_of_name(const char* name)
{
    const size_t prefix = std::strlen(LEAGUE_VERSION_PREFIX);
    // The digit test keeps out what strtoll would accept after the prefix, such as a sign or a
    // space: "version_-3" gives -1, not a negative version.
    if (name == nullptr || std::strncmp(name, LEAGUE_VERSION_PREFIX, prefix) != 0 || std::strlen(name) <= prefix ||
        !std::isdigit(static_cast<unsigned char>(name[prefix])))
        return -1;
    // strtoll stops at the largest long long when the digits overflow, so the clamp below holds
    // for any length: "version_99999999999" gives 2147483647.
    const long long value = std::strtoll(name + prefix, nullptr, 10);
    return value > INT32_MAX ? INT32_MAX : int32_t(value);
}

bool find_league_file_versions(const FOLDER* league_folder, int32_t* highest, int32_t* second)
{
    *highest = 0;
    *second = 0;
    // Works on a copy, so the caller's folder keeps pointing at the league.
    FOLDER folder(*league_folder);
    if (!folder.enter_sub_folder(LEAGUE_FILES_FOLDER, true))
        return false;
    // Keeps the top two in one pass, whatever order the entries come in: 3, 7, 5 gives 3 and 0,
    // then 7 and 3, then 7 and 5. The test against the highest stops a second name with the same
    // number from filling both places. An empty folder leaves both at 0, the same answer as for
    // version_0 alone.
    each_version_folder(folder.path, [highest, second](const std::string&, int32_t version) {
        if (version > *highest) {
            *second = *highest;
            *highest = version;
        } else if (version > *second && version != *highest) {
            *second = version;
        }
    });
    return true;
}

bool create_league_files_version_folder(LEAGUE_FILE_LIST* list, const FOLDER* league_folder, int32_t version)
{
    FOLDER folder(*league_folder);
    if (!folder.enter_sub_folder(LEAGUE_FILES_FOLDER, true)) {
        log_league_file_engine(list, LEAGUE_FILE_ERROR, "Could not open league files folder");
        return false;
    }
    const std::string name = LEAGUE_VERSION_PREFIX + std::to_string(version);
    if (!folder.enter_sub_folder(name.c_str(), true)) {
        log_league_file_engine(list, LEAGUE_FILE_ERROR, "Could not create league file version folder");
        return false;
    }
    // Set only once the folder has been entered, so after a failure the list still holds its
    // former folder. The list must not be null here, although the logger accepts null.
    list->version_folder = folder;
    log_league_file_engine(list, LEAGUE_FILE_INFO,
                           ("Successfully created league file version folder /" + name).c_str());
    return true;
}

bool open_league_files_version_folder(int32_t version, FOLDER* folder, const FOLDER* league_folder)
{
    // The lookup runs on a local copy and creates nothing; the caller's folder is assigned only
    // when both steps succeed.
    FOLDER found(*league_folder);
    const std::string name = LEAGUE_VERSION_PREFIX + std::to_string(version);
    if (!found.enter_sub_folder(LEAGUE_FILES_FOLDER, false) || !found.enter_sub_folder(name.c_str(), false))
        return false;
    *folder = found;
    return true;
}

bool copy_online_league_files_to_folder(LEAGUE_FILE_LIST* list, const FOLDER* source, const FOLDER* target)
{
    // Returns false without a message, so last_error does not tell of this case.
    if (!database_loaded())
        return false;
    // Every file is copied beside its target first and the copies take the
    // targets' names only once all of them are whole: a failed copy leaves
    // the target folder as it was, never half of one version and half of
    // another.
    constexpr const char* incoming = ".incoming";
    // staged holds the final names of files whose copy is whole; absent holds non-critical files
    // that were not copied and must go from the target too.
    std::vector<std::string> staged, absent;
    auto discard = [&staged, target] {
        for (const std::string& name : staged)
            target->delete_file((name + incoming).c_str());
    };
    for (int32_t i = 0; i < data_file_count(); ++i) {
        // Entries that are not versioned take no part: they are neither copied nor removed from
        // the target.
        const LEAGUE_DATA_FILE* file = league_data_file_at(i);
        if (!file || !file->versioned)
            continue;
        const std::string name = file->name.c_str();
        // A missing source file and a failed copy both fall through to the code below, where the
        // file's required flag decides whether the whole operation ends.
        if (source->file_exists(name.c_str()) && source->copy_file(name.c_str(), target, (name + incoming).c_str())) {
            staged.push_back(name);
            continue;
        }
        const std::string failure = "Could not copy '" + name + "' to folder '" + last_component(target) + "'";
        if (file->required) {
            discard();
            log_league_file_engine(list, LEAGUE_FILE_ERROR, failure.c_str());
            return false;
        }
        // A file the league can do without (faces, storylines) does not
        // stop the copy; an older copy of it does not stay either, since it
        // would not belong to the files beside it.
        if (source->file_exists(name.c_str())) {
            log_league_file_engine(list, LEAGUE_FILE_INFO, (failure + ", skipped").c_str());
            // Written directly because the logger reaches the log file only in trace mode. A
            // non-critical file that the source simply lacks is not reported.
            add_to_log_file(LEAGUE_FILE_ENGINE_LOG_NAME, (failure + ", skipped").c_str());
        }
        absent.push_back(name);
    }
    int32_t copied = 0;
    for (const std::string& name : staged) {
        const std::string from = target->get_file_path((name + incoming).c_str());
        const std::string to = target->get_file_path(name.c_str());
        if (std::rename(from.c_str(), to.c_str()) != 0) {
            discard();
            log_league_file_engine(list, LEAGUE_FILE_ERROR,
                                   ("Could not copy '" + name + "' to folder '" + last_component(target) + "'").c_str());
            return false;
        }
        ++copied;
    }
    // A non-critical file the source lacks is not kept from an older copy.
    for (const std::string& name : absent)
        if (target->file_exists(name.c_str()))
            target->delete_file(name.c_str());
    // Counts the files renamed into place, so skipped and absent ones are not in the number.
    log_league_file_engine(list, LEAGUE_FILE_INFO_COUNT, "Successfully copied league files to version folder", copied);
    return true;
}

bool update_online_league_files_crc32_checksums(LEAGUE_FILE_LIST* list, const FOLDER* folder)
{
    if (!database_loaded())
        return false;
    int32_t counted = 0;
    for (int32_t i = 0; i < data_file_count(); ++i) {
        LEAGUE_DATA_FILE* file = league_data_file_at(i);
        if (!file)
            continue;
        // Cleared first because the list is shared by all versions: a file absent from this folder
        // would otherwise keep the sum of another one. The status file then shows 0 for it.
        file->crc32 = 0;
        if (!file->versioned || !folder->file_exists(file->name.c_str()))
            continue;
        // The first failure ends the run, and entries further on keep the sums they had. The list
        // describes this folder only after true is returned.
        if (!get_whole_file_crc32(file->name.c_str(), &file->crc32, folder)) {
            log_league_file_engine(
                list, LEAGUE_FILE_ERROR,
                ("Could not create CRC32 checksum for file '" + std::string(file->name.c_str()) + "'").c_str());
            return false;
        }
        ++counted;
    }
    log_league_file_engine(list, LEAGUE_FILE_INFO_COUNT, "Successfully created CRC32 checksums", counted);
    return true;
}

bool write_online_league_files_status_file(LEAGUE_FILE_LIST* list, const FOLDER* folder, bool delta, int32_t version)
{
    if (!database_loaded())
        return false;
    const CALENDAR_DATE& date = current_database->world->current_date;
    // Stays empty when the world has no date; the GameDate key is written all the same.
    char game_date[32] = "";
    if (date.is_set())
        std::snprintf(game_date, sizeof game_date, "%04d-%02d-%02d", date.year, date.month, date.day);
    CALENDAR_DATE now;
    now.set_to_now();
    char created[48];
    std::snprintf(created, sizeof created, "%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    std::string text;
    // Each pair takes two lines, the key and then the value behind a tab: "Version", then tab and
    // "2".
    auto pair = [&text](const std::string& key, const std::string& value) { text += key + "\n\t" + value + "\n"; };
    pair("Type", delta ? "D" : "C");
    pair("GameDate", game_date);
    pair("Created", created);
    pair("Version", std::to_string(version));
    for (int32_t i = 0; i < data_file_count(); ++i) {
        const LEAGUE_DATA_FILE* file = league_data_file_at(i);
        // The sum comes from the list, not from the file, so
        // update_online_league_files_crc32_checksums must have run on this folder before. It is
        // printed unsigned: 0xFFFFFFF0 becomes 4294967280.
        if (file && file->versioned)
            pair(std::string("CRC32-") + file->name.c_str(), std::to_string(file->crc32));
    }
    // Written aside and renamed: a status file is either whole or the old one.
    FILE* stream = folder->open_file("wb", STATUS_TEMPORARY);
    bool written = stream != nullptr && std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    // Buffered bytes may reach the disk only at closing, so a failed close counts as a failed
    // write and the old status file stays.
    if (stream && std::fclose(stream) != 0)
        written = false;
    if (written)
        written = replace_with(folder, STATUS_TEMPORARY, LEAGUE_FILES_STATUS_FILE);
    if (!written) {
        // Without a stream no temporary was made, so there is nothing to delete.
        if (stream)
            folder->delete_file(STATUS_TEMPORARY);
        log_league_file_engine(list, LEAGUE_FILE_ERROR, "Could not write online league status file");
        return false;
    }
    log_league_file_engine(list, LEAGUE_FILE_INFO, "Successfully wrote online league status file");
    return true;
}

bool check_league_files_crc32(LEAGUE_FILE_LIST* list, CONFIG_FILE* status_file, const FOLDER* folder)
{
    int32_t counted = 0;
    for (int32_t i = 0; i < data_file_count(); ++i) {
        const LEAGUE_DATA_FILE* file = league_data_file_at(i);
        if (!file || !file->versioned)
            continue;
        const std::string name = file->name.c_str();
        // Tested before the status file is asked: an absent non-critical file is skipped whatever
        // sum is stored for it, while an absent critical one ends the check.
        if (!folder->file_exists(name.c_str())) {
            if (!file->required)
                continue;
            log_league_file_engine(list, LEAGUE_FILE_ERROR,
                                   ("Missing critical online league file '" + name + "'").c_str());
            return false;
        }
        uint32_t actual = 0;
        if (!get_whole_file_crc32(name.c_str(), &actual, folder)) {
            log_league_file_engine(list, LEAGUE_FILE_ERROR,
                                   ("Could not get CRC32 checksum for file '" + name + "'").c_str());
            return false;
        }
        char value[CONFIG_VALUE_SIZE] = {};
        // A file that is present needs its own entry, even a non-critical one. A null status file
        // therefore fails at the first file found.
        if (!status_file || !status_file->get_value(("CRC32-" + name).c_str(), value)) {
            log_league_file_engine(list, LEAGUE_FILE_ERROR,
                                   ("Could not read CRC32 checksum from status file for file '" + name + "'").c_str());
            return false;
        }
        // Stored unsigned; read as the 32 bits it names.
        const uint32_t stored = uint32_t(std::strtoull(value, nullptr, 10));
        // The whole-file sum is tried first; the file is read again for the earlier form only when
        // that one differs.
        if (stored != actual && !matches_earlier_checksum(name.c_str(), stored, folder)) {
            log_league_file_engine(list, LEAGUE_FILE_ERROR, ("CRC32 checksum test failed for file '" + name + "'").c_str());
            return false;
        }
        ++counted;
    }
    log_league_file_engine(list, LEAGUE_FILE_INFO_COUNT, "Successfully compared CRC32 checksum for league files",
                           counted);
    return true;
}

bool read_league_file_version_info(int32_t* version, const FOLDER* settings_folder, uint32_t* time)
{
    DATA_FILE* file = open_data_file(settings_folder, LEAGUE_FILE_VERSION_INFO_FILE, DATA_FILE_READ, 0);
    if (!file)
        return false;
    int32_t format = 0, stamp = 0, number = 0;
    // The order must match write_league_file_version_info: format, time, version. A short file
    // fails at the first number it cannot supply.
    const bool read = read_long(file, &format) && read_long(file, &stamp) && read_long(file, &number);
    // Closed before the result is looked at, so a failed read releases the file too. The caller's
    // variables are set only after all three numbers were read.
    close_data_file(&file);
    if (!read)
        return false;
    *version = number;
    if (time)
        *time = uint32_t(stamp);
    return true;
}

bool write_league_file_version_info(const FOLDER* settings_folder, uint32_t time, int32_t version)
{
    DATA_FILE* file = open_data_file(settings_folder, VERSION_INFO_TEMPORARY, DATA_FILE_WRITE, 0);
    if (!file)
        return false;
    const bool written = write_long(file, VERSION_INFO_FORMAT) && write_long(file, int32_t(time)) &&
                         write_long(file, version);
    // The rename below is reached only after a successful close, so an incomplete temporary never
    // takes the place of the version info.
    if (!close_written_data_file(&file, written))
        return false;
    return replace_with(settings_folder, VERSION_INFO_TEMPORARY, LEAGUE_FILE_VERSION_INFO_FILE);
}

int32_t get_last_complete_league_file_version(const char* saved_game_name)
{
    if (saved_game_name == nullptr || *saved_game_name == '\0')
        return -1;
    // Asked before the saved games' folder is known (the start screen of a
    // run without one), there is no version rather than a fatal path error.
    if (!path_macro_exists("$SAVEDGAMES"))
        return -1;
    FOLDER league;
    // The name comes without its extension: "Test" looks for the folder "Test.lg".
    const std::string name = std::string(saved_game_name) + ".lg";
    if (!league.set_path("$SAVEDGAMES") || !league.enter_sub_folder(name.c_str(), false))
        return -1;
    FOLDER settings(league);
    int32_t version = -1;
    if (!settings.enter_sub_folder("settings", false) || !read_league_file_version_info(&version, &settings, nullptr))
        return -1;
    // A damaged version info may name any number: only versions that are
    // there are looked at.
    FOLDER versions(league);
    // Stays -1 when no version folder is found, and then the loop below does not run.
    int32_t highest = -1;
    if (versions.enter_sub_folder(LEAGUE_FILES_FOLDER, false))
        each_version_folder(versions.path, [&highest](const std::string&, int32_t n) {
            if (n > highest)
                highest = n;
        });
    // Starts at the lower of the two numbers. With 2000000000 in the info and version_7 as the
    // highest folder it begins at 7, and if that one is incomplete it goes on to 6. Folders above
    // the info's number are not considered, and gaps in the numbering are stepped over because
    // opening them fails.
    for (int32_t v = version < highest ? version : highest; v >= 0; --v) {
        FOLDER folder;
        if (open_league_files_version_folder(v, &folder, &league) && league_data_files_complete(&folder))
            return v;
    }
    return -1;
}

bool purge_league_file_versions(int32_t version, const FOLDER* league_folder)
{
    FOLDER folder(*league_folder);
    if (!folder.enter_sub_folder(LEAGUE_FILES_FOLDER, false))
        return false;
    // Compares numbers but deletes by name. With 5, versions 3 and 4 go while 5 and 6 stay; a
    // negative number removes them all.
    each_version_folder(folder.path, [&folder, version](const std::string& name, int32_t n) {
        if (version < 0 || n < version)
            folder.delete_sub_folder(name.c_str(), true);
    });
    FOLDER kept;
    // A version that has no folder is no failure: the lower ones are gone by now and there is
    // nothing to clean.
    if (version < 0 || !open_league_files_version_folder(version, &kept, league_folder))
        return true;
    std::error_code error;
    // Collected before anything is deleted, so the directory does not change while it is being
    // listed.
    std::vector<std::pair<std::string, fs::file_type>> entries;
    for (fs::directory_iterator it(kept.path, error), end; !error && it != end; it.increment(error)) {
        std::error_code kind_error;
        entries.emplace_back(it->path().filename().string(), it->symlink_status(kind_error).type());
    }
    for (const auto& [name, type] : entries) {
        // The kind is that of the entry itself, so a link to a folder is handled as a file and
        // what it points to is not emptied. A real folder goes with its contents, whatever their
        // extensions.
        if (type == fs::file_type::directory) {
            kept.delete_sub_folder(name.c_str(), true);
        } else {
            const std::string extension = extension_of(name);
            // "Test.5.tar.gz" has the extension "gz" and goes; "NOTES.CFG" stays because case is
            // ignored.
            if (!same_without_case(extension, "dat") && !same_without_case(extension, "cfg"))
                kept.delete_file(name.c_str());
        }
    }
    return true;
}
