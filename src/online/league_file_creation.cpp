/*
 * Builds the next version of the online league file, and makes or merges the deltas between two
 * version folders. The build compares the highest version on disk, the last complete one and the
 * newest one online to choose the number and to decide between delta and full. It then fills a new
 * version folder step by step and packs it. A doubt about the previous version only turns the
 * delta off, while a failed step ends the build. Progress and errors go to the list's messages,
 * and current_database and online_league_interface must be set beforehand.
 */
#include "online/league_file_creation.h"

#include <algorithm>
#include <string>

#include "model/database/database.h"
#include "model/database/league_data_files.h"
#include "model/world/world.h"
#include "online/league_file_engine.h"
#include "online/online_league_archive.h"
#include "online/online_league_interface.h"
#include "online/vcdiff_codec.h"
#include "platform/folder.h"
#include "platform/tools.h"

// Both delta passes call through these pointers, so a replacement affects every later call until
// the old value is put back.
int32_t (*league_delta_encoder)(const char*, const char*, const char*) = vcdiff_encode_file;
int32_t (*league_delta_decoder)(const char*, const char*, const char*) = vcdiff_decode_file;

namespace {

bool database_loaded()
{
    return current_database != nullptr && current_database->world != nullptr;
}

// The online files of the table, in its order.
template <typename VISIT>
bool each_online_file(VISIT visit)
{
    // Only files marked versioned are visited. A visitor that returns false ends the walk and
    // makes the result false; a missing table counts as a completed walk with no files.
    for (int32_t i = 0; league_data_file_list && i < league_data_file_list->count; ++i) {
        const LEAGUE_DATA_FILE* file = league_data_file_at(i);
        if (file && file->versioned && !visit(std::string(file->name.c_str())))
            return false;
    }
    return true;
}

// The newest version the service lists; 0 for none. Entries that name no
// version are not counted.
int32_t newest_online_version(const ONLINE_LEAGUE_INTERFACE* service)
{
    // Starting from 0 means an empty list gives 0, and the order of the entries does not matter.
    int32_t newest = 0;
    for (const ONLINE_WORLD_FILE_ENTRY& entry : service->world_file_list)
        newest = std::max(newest, entry.version);
    return newest;
}

// A file new in this version has no delta, so a delta archive would not
// carry it and the general managers would never get it.
bool version_adds_a_file(const FOLDER* new_folder, const FOLDER* previous_folder)
{
    bool adds = false;
    each_online_file([&](const std::string& name) {
        // A file missing from both folders, or gone from the new one, does not count as added.
        adds = adds || (new_folder->file_exists(name.c_str()) && !previous_folder->file_exists(name.c_str()));
        return true;
    });
    return adds;
}

// Logged after the step's own message, so the list's last error is this general text while the
// specific cause stays among the messages. Returning false lets callers log and leave in one
// statement.
bool fail_build(LEAGUE_FILE_LIST* list)
{
    log_league_file_engine(list, LEAGUE_FILE_ERROR, "Could not build online league archive");
    return false;
}

void info(LEAGUE_FILE_LIST* list, const char* text)
{
    log_league_file_engine(list, LEAGUE_FILE_INFO, text);
}

void error(LEAGUE_FILE_LIST* list, const char* text)
{
    log_league_file_engine(list, LEAGUE_FILE_ERROR, text);
}

// The previous version's folder, when a delta can be made against it.
bool open_previous_version(LEAGUE_FILE_LIST* list, const FOLDER* league_folder, int32_t version, FOLDER* previous)
{
    // Works on a copy, so the league folder keeps its path and the caller's folder is set only
    // once both levels were entered. Failure here is not fatal: the build goes on as a full one.
    FOLDER folder(*league_folder);
    if (!folder.enter_sub_folder(LEAGUE_FILES_FOLDER, false)) {
        error(list, "Building a full league file because DUVA could not open league file folder");
        return false;
    }
    if (!folder.enter_sub_folder((LEAGUE_VERSION_PREFIX + std::to_string(version)).c_str(), false)) {
        error(list, "Building a full league file because DUVA could not open league file version folder");
        return false;
    }
    *previous = folder;
    return true;
}

// Runs after the archive exists, so nothing here fails the build: an unreadable time or unwritten
// version info is only logged as an error.
void report_archive(LEAGUE_FILE_LIST* list, const FOLDER* settings, const FOLDER* version_folder,
                    const char* archive_name, int32_t version)
{
    FOLDER_FILE_INFO archive_info;
    const bool have_info = version_folder->get_file_info(archive_name, &archive_info);
    uint32_t archive_time = 0;
    if (have_info && archive_info.write_time > 0) {
        // The saved time has 32 bits, so a later time is capped at UINT32_MAX instead of wrapping
        // round. Without a readable time, 0 is saved.
        archive_time = uint32_t(std::min<int64_t>(archive_info.write_time, UINT32_MAX));
        info(list, "Successfully read file mod timestamp of league files archive");
    } else {
        error(list, "Could not read file mod timestamp of league files archive");
    }
    if (settings != nullptr && write_league_file_version_info(settings, archive_time, version))
        info(list, "Successfully saved league file export info");
    else
        error(list, "Could not write league file export info");
    list->league_file_size = have_info ? int32_t(archive_info.size) : 0;
    list->league_file_name.set(archive_name);
    info(list, ("Successfully created league file '" + std::string(archive_name) + "'").c_str());
    KELM_STRING size_text;
    get_file_size_text(list->league_file_size, &size_text);
    info(list, ("Size of file is " + std::string(size_text.c_str()) + " (" +
                std::to_string(uint32_t(list->league_file_size)) + " bytes)")
                   .c_str());
}

}  // namespace

bool create_league_delta_files(LEAGUE_FILE_LIST* list, const FOLDER* new_folder, const FOLDER* previous_folder)
{
    if (!database_loaded())
        return false;
    int32_t made = 0;
    const bool all = each_online_file([&](const std::string& name) {
        // A delta needs both copies. A file missing on either side is passed over without an error
        // and is not counted.
        if (!new_folder->file_exists(name.c_str()) || !previous_folder->file_exists(name.c_str()))
            return true;
        const std::string dictionary = previous_folder->get_file_path(name.c_str());
        const std::string target = new_folder->get_file_path(name.c_str());
        const std::string delta = new_folder->get_file_path((name + ".vcdiff").c_str());
        // The encoder takes the delta path second and the target last, although the target is its
        // input here. The first failure stops the walk, so deltas already made stay in the folder.
        if (league_delta_encoder(dictionary.c_str(), delta.c_str(), target.c_str()) != 0) {
            error(list, ("Could not create delta file for " + name).c_str());
            return false;
        }
        ++made;
        return true;
    });
    if (!all)
        return false;
    log_league_file_engine(list, LEAGUE_FILE_INFO_COUNT, "Successfully created delta files", made);
    return true;
}

bool merge_league_delta_files(LEAGUE_FILE_LIST* list, const FOLDER* new_folder, const FOLDER* previous_folder)
{
    if (!database_loaded())
        return false;
    int32_t merged = 0;
    const bool all = each_online_file([&](const std::string& name) {
        // Only the previous copy is tested. If that exists but its delta cannot be decoded, the
        // merge fails, and files rebuilt before it remain.
        if (!previous_folder->file_exists(name.c_str()))
            return true;
        const std::string dictionary = previous_folder->get_file_path(name.c_str());
        const std::string delta = new_folder->get_file_path((name + ".vcdiff").c_str());
        const std::string target = new_folder->get_file_path(name.c_str());
        if (league_delta_decoder(dictionary.c_str(), delta.c_str(), target.c_str()) != 0) {
            error(list, ("Could not merge delta file into " + name).c_str());
            return false;
        }
        ++merged;
        return true;
    });
    if (!all)
        return false;
    log_league_file_engine(list, LEAGUE_FILE_INFO_COUNT, "Successfully merged delta files into league files", merged);
    return true;
}

bool build_league_file(LEAGUE_FILE_LIST* list, bool force_full)
{
    list->clear_messages();
    DATABASE* database = current_database;
    if (!database_loaded() || database->league_folder == nullptr) {
        error(list, "No database object found");
        return false;
    }
    // Starts as the caller's wish and can only go from true to false below, so a forced full build
    // stays full.
    bool delta = !force_full;
    int32_t recorded = 0;
    uint32_t previous_time = 0;
    if (database->settings_folder == nullptr ||
        !read_league_file_version_info(&recorded, database->settings_folder, &previous_time))
        previous_time = 0;
    // The last version known to be complete. A build that failed midway leaves its folder behind,
    // so the highest number on disk can be above this one.
    const int32_t complete = get_last_complete_league_file_version(database->league_name.c_str());

    int32_t highest = 0, second = 0;
    if (!find_league_file_versions(database->league_folder, &highest, &second)) {
        error(list, "Could not open database league files folder");
        return false;
    }
    // With 2 as the highest on disk but 1 as the last complete, version 2 is no base for a delta.
    // The test for below 1 covers the first build, where both numbers may be 0 and so equal.
    if (delta && (highest < 1 || highest != complete)) {
        info(list, "Building a full league file (last version on disk different from last confirmed version)");
        delta = false;
    }
    ONLINE_LEAGUE_INTERFACE* service = online_league_interface;
    // Needed for a forced full build too, because the online list helps set the new number.
    // Leaving here comes before any folder is made.
    if (service == nullptr || !service->list_league_files()) {
        error(list, "Could not read league file data from online database");
        return false;
    }
    const int32_t online = newest_online_version(service);
    // The delta's base has to be the version the service has as its newest, not just one that
    // exists here.
    if (delta && online != highest) {
        info(list, "Building a full league file (last version in online db is different from last version on disk)");
        delta = false;
    }
    // With 3 on disk and 9 online the new version is 10. A delta is still possible only when both
    // numbers agree, so highest then names the previous version opened below.
    highest = std::max(highest, online);
    const int32_t version = highest + 1;

    FOLDER previous;
    if (delta && !open_previous_version(list, database->league_folder, highest, &previous))
        delta = false;
    if (!create_league_files_version_folder(list, database->league_folder, version)) {
        error(list, "create_league_files_version_folder failed");
        return fail_build(list);
    }
    // Read only after the step above, which puts the new version's folder into the list.
    const FOLDER new_folder = list->version_folder;
    if (!copy_online_league_files_to_folder(list, database->league_folder, &new_folder)) {
        error(list, "copy_online_league_files_to_folder failed");
        return fail_build(list);
    }
    if (!update_online_league_files_crc32_checksums(list, &new_folder)) {
        error(list, "update_online_league_files_crc32_checksums failed");
        return fail_build(list);
    }
    // Can be decided only now, since it compares the files actually copied with those of the
    // previous version.
    if (delta && version_adds_a_file(&new_folder, &previous)) {
        info(list, "Building a full league file (a league file is new in this version)");
        delta = false;
    }
    // Comes after the checksum step, so the deltas are encoded from the files as that step left
    // them.
    if (delta && !create_league_delta_files(list, &new_folder, &previous)) {
        error(list, "Could not create league delta files");
        return fail_build(list);
    }
    // Written once delta can no longer change, so the status file and the archive agree on the
    // kind of file.
    if (!write_online_league_files_status_file(list, &new_folder, delta, version)) {
        error(list, "write_online_league_files_status_file failed");
        return fail_build(list);
    }
    KELM_STRING base_name, archive_name;
    if (!get_league_file_base_name(database, &base_name))
        return fail_build(list);
    if (!build_online_league_archive(list, &new_folder, base_name.c_str(), delta, previous_time, version,
                                     &archive_name)) {
        error(list, "build_online_league_archive failed");
        return fail_build(list);
    }
    report_archive(list, database->settings_folder, &new_folder, archive_name.c_str(), version);
    return true;
}
