/*
 * Takes the league files that the online service lists, one after another, from download to the
 * league folder. import_league_files works out the version to ask from and loops over the list.
 * import_one downloads and unpacks a file, builds its data files inside a version folder and
 * checks them there; apply_version then puts the result into the league folder. The steps share
 * the list, which gathers the messages and hands the version folder to import_one. Lower versions
 * must come first, because a delta is merged with the folder of the version before it.
 */
#include "online/league_file_download.h"

#include <strings.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "online/http_progress.h"
#include "online/league_file_creation.h"
#include "online/league_file_engine.h"
#include "online/online_server.h"
#include "online/online_league_answer.h"
#include "online/online_league_archive.h"
#include "online/online_league_interface.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/gzip_file.h"
#include "platform/progress_dialog.h"
#include "platform/tar_file.h"

namespace fs = std::filesystem;

namespace {

// A folder made inside the version folder, where the report and text files wait until the data
// files have been copied.
constexpr const char* TEXTS_STAGING_FOLDER = "incoming_texts";

void error(LEAGUE_FILE_LIST* list, const std::string& text)
{
    log_league_file_engine(list, LEAGUE_FILE_ERROR, text.c_str());
}

void info(LEAGUE_FILE_LIST* list, const std::string& text)
{
    log_league_file_engine(list, LEAGUE_FILE_INFO, text.c_str());
}

// Compares without regard to case, so "A.TAR.GZ" counts. The length test must come first: for a
// name of two characters, length - 3 would wrap round to a huge number, as size_t has no negative
// values.
bool ends_with_gz(const char* name)
{
    const size_t length = std::strlen(name);
    return length >= 3 && strcasecmp(name + length - 3, ".gz") == 0;
}

// Moves every file under the staging folder to the same place under the
// target, replacing what is there; the staging folder goes in any case.
bool move_tree(const fs::path& staging, const fs::path& target)
{
    // The two error codes are kept apart: this one belongs to the walk through the folders and
    // ends the loop, while step belongs to a single file, so one file that cannot be moved does
    // not hold up the others.
    std::error_code failure;
    bool ok = true;
    for (fs::recursive_directory_iterator it(staging, failure), end; !failure && it != end; it.increment(failure)) {
        if (!it->is_regular_file())
            continue;
        // The path below the staging folder is kept: staging/a/b.txt goes to target/a/b.txt, and
        // target/a is created first because a rename does not make folders.
        const fs::path to = target / fs::relative(it->path(), staging);
        std::error_code step;
        fs::create_directories(to.parent_path(), step);
        fs::rename(it->path(), to, step);
        // The rename sets step anew, so this tests the rename alone. A parent folder that could
        // not be made still shows here, since renaming into a missing folder fails.
        if (step)
            ok = false;
    }
    // Must be read before remove_all reuses the variable. A walk that broke off halfway is a
    // failure even if the files it did reach were moved.
    if (failure)
        ok = false;
    fs::remove_all(staging, failure);
    return ok;
}

// A version whose data files passed their check goes into the league
// folder: the report and text files are unpacked aside first, then the data
// files are copied in as a whole and only then do the texts join them, so
// a failure at any step before leaves the league folder as it was.
bool apply_version(LEAGUE_FILE_LIST* list, TAR_FILE* tar, const FOLDER* version_folder, const FOLDER* league_folder)
{
    const fs::path staging = fs::path(version_folder->path) / TEXTS_STAGING_FOLDER;
    std::error_code ignored;
    // Files left by a run that broke off would otherwise be moved into the league folder along
    // with those of this version.
    fs::remove_all(staging, ignored);
    // A copy enters the staging folder, as version_folder must go on naming the folder that the
    // data files are copied from.
    FOLDER texts(*version_folder);
    if (!texts.enter_sub_folder(TEXTS_STAGING_FOLDER, true) ||
        !unpack_league_files(list, tar, &texts, ARCHIVE_MODE_TEXTS)) {
        fs::remove_all(staging, ignored);
        error(list, "Could not unpack the reports and text files into the league folder");
        return false;
    }
    if (!copy_online_league_files_to_folder(list, version_folder, league_folder)) {
        fs::remove_all(staging, ignored);
        error(list, "Could not copy *.dat files to league folder");
        return false;
    }
    // A server publishes the archive's reports as they come: the old tree
    // goes first, so no page of an earlier version is left among them.
    if (gs_online_server)
        gs_online_server->clear_league_html();
    // The data files are already in place by now, so a text that cannot be moved is logged and the
    // version still counts as applied.
    if (!move_tree(staging, league_folder->path))
        error(list, "Could not move every report and text file into the league folder");
    return true;
}

// Looks at names directly in the folder, minding case, and carries on after a failed delete so the
// rest still go. The strict size test spares a name that is nothing but the ending: with ".x", the
// file "a.x" is deleted and ".x" stays.
bool delete_files_ending(const FOLDER* folder, const char* ending)
{
    std::error_code failure;
    bool ok = true;
    const size_t length = std::strlen(ending);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder->path, failure)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > length && name.compare(name.size() - length, length, ending) == 0 &&
            !folder->delete_file(name.c_str()))
            ok = false;
    }
    return ok && !failure;
}

// One listed file, from its download to the league folder. False when the
// run must end at once (a patch without the version it patches); applied
// tells whether the league folder took the version.
bool import_one(LEAGUE_FILE_LIST* list, const ONLINE_WORLD_FILE_ENTRY& entry, const ONLINE_WORLD_ENTRY* world,
                const FOLDER* settings_folder, const FOLDER* league_folder, int32_t i, int32_t n, bool* applied)
{
    *applied = false;
    const int32_t v = entry.version;
    if (v < 1) {
        error(list, "Invalid league file version " + std::to_string(v) + " from the online league server");
        return true;
    }
    if (!is_plain_league_file_name(entry.filename.c_str())) {
        error(list, "Invalid league file name from the online league server");
        return true;
    }
    // Stays at the league folder for a file listed as complete. For a patch it walks down to the
    // version before, so v = 8 opens the folder of version 7. Only the folder's existence is
    // tested here, before the download starts; whether its files fit shows in the CRC32 check
    // after the merge.
    FOLDER previous(*league_folder);
    if (entry.patchfile) {
        if (!previous.enter_sub_folder(LEAGUE_FILES_FOLDER, false)) {
            error(list, "Could not open league file folder");
            return false;
        }
        if (!previous.enter_sub_folder((LEAGUE_VERSION_PREFIX + std::to_string(v - 1)).c_str(), false)) {
            error(list, "Could not open league file version folder");
            return false;
        }
    }
    if (!create_league_files_version_folder(list, league_folder, v)) {
        error(list, "create_league_files_version_folder failed");
        return true;
    }
    // Read from the list once create_league_files_version_folder has succeeded; the copy serves
    // the rest of this call.
    const FOLDER version_folder = list->version_folder;
    const std::string count = std::to_string(i) + " out of " + std::to_string(n);
    set_progress_bar_text(("Downloading file #" + count).c_str(), true);
    // Goes in as the listed file name and comes back cut by download_league_archive, so that
    // further down it names the unpacked archive.
    KELM_STRING name(entry.filename.c_str()), message;
    if (!download_league_archive(&version_folder, &name, &message, world->leaguefilesurl.c_str())) {
        error(list, "download_league_file() failed");
        return true;
    }
    if (!message.is_empty())
        info(list, message.c_str());
    FOLDER_FILE_INFO archive_info;
    const bool timed = version_folder.get_file_info(name.c_str(), &archive_info);
    if (timed)
        info(list, "Successfully read file mod timestamp of league files archive");
    else
        error(list, "Could not read file mod timestamp of league files archive");
    set_progress_bar_text(("Unpacking file #" + count).c_str(), true);
    std::string local = name.c_str();
    if (ends_with_gz(local.c_str()))
        local.resize(local.size() - 3);

    TAR_FILE tar;
    if (!tar.open(local.c_str(), &version_folder)) {
        error(list, "Could not open the league archive file '" + local + "'");
        return true;
    }
    // The status file is unpacked alone first, since its 'Type' decides which members are wanted
    // next. Asking for a count of exactly 1 also turns away an archive that does not hold it.
    int32_t unpacked = 0;
    if (!tar.unpack_files(&version_folder, LEAGUE_FILES_STATUS_FILE, true, &unpacked) || unpacked != 1) {
        error(list, "Could not unpack the league file status file from the league archive file");
        return true;
    }
    CONFIG_FILE status(&version_folder, LEAGUE_FILES_STATUS_FILE, false);
    char type[CONFIG_VALUE_SIZE] = {};
    if (!status.get_value("Type", type)) {
        error(list, "Could not read the 'Type' value from the league file status file");
        return true;
    }
    if (strcasecmp(type, "D") == 0) {
        info(list, "Type is 'D' = Delta");
        // A delta needs an entry listed as a patch, because only then was previous moved to the
        // older version's folder. The reverse is accepted: a complete archive listed as a patch is
        // unpacked without using previous.
        if (!entry.patchfile) {
            error(list, "'Type' value found in league file status file does not match value in online database");
            return true;
        }
        if (!unpack_league_files(list, &tar, &version_folder, ARCHIVE_MODE_DELTAS)) {
            error(list, "Could not unpack the *.dat.vcdiff files from league archive file");
            return true;
        }
        if (!merge_league_delta_files(list, &version_folder, &previous)) {
            error(list, "Could not patch the online league files");
            return true;
        }
        if (!delete_files_ending(&version_folder, ARCHIVE_MODE_DELTAS))
            error(list, "Could not delete the *.dat.vcdiff files in league version folder. This is not a critical "
                        "error.");
    } else if (strcasecmp(type, "C") == 0) {
        info(list, "Type is 'C' = Complete");
        if (!unpack_league_files(list, &tar, &version_folder, ARCHIVE_MODE_DATA)) {
            error(list, "Could not unpack the *.dat files from league archive file");
            return true;
        }
    } else {
        error(list, "Invalid 'Type' value found in league file status file");
        return true;
    }
    // Both types meet here with their data files in the version folder. The copy into the league
    // folder comes after this check, so files with wrong checksums do not get that far.
    if (!check_league_files_crc32(list, &status, &version_folder)) {
        error(list, "The CRC32 checksums of the *.dat files do not match the values in the league file status file");
        return true;
    }
    set_progress_bar_text("Copying files to league folder...", true);
    if (!apply_version(list, &tar, &version_folder, league_folder))
        return true;
    // Recorded only once the league folder holds the version: a version
    // that failed its check or its copy is asked for again next time.
    if (!write_league_file_version_info(settings_folder, timed ? uint32_t(archive_info.write_time) : 0, v))
        error(list, "Could not write the league file version info");
    *applied = true;
    return true;
}

}  // namespace

// Copies byte by byte and replaces blanks, so "Test League.8.tar.gz" becomes
// "Test%20League.8.tar.gz". An empty name gives an empty string; a null pointer is not allowed.
std::string league_file_url_name(const char* name)
{
    std::string out;
    for (const char* c = name; *c; ++c)
        out += *c == ' ' ? std::string("%20") : std::string(1, *c);
    return out;
}

bool download_league_archive(const FOLDER* version_folder, KELM_STRING* file_name, KELM_STRING* message,
                             const char* base_url)
{
    message->set("");
    if (base_url == nullptr || base_url[0] == '\0')
        return false;
    // Keeps the name with its ending for the address and the downloaded file, because file_name is
    // overwritten below with the shorter one.
    const std::string given = file_name->c_str();
    std::string local = given;
    // Cuts three characters without looking at them; import_one has checked the name beforehand.
    // "a.tar.gz" has 8 characters, so the first 5 stay as "a.tar". A name of three characters or
    // fewer leaves nothing and is turned away below.
    if (!given.empty()) {
        local = given.size() > 3 ? given.substr(0, given.size() - 3) : std::string();
        file_name->set(local.c_str());
    }
    if (given.empty() || local.empty()) {
        message->set("Error: no league file name given");
        return true;
    }
    const KELM_STRING url = join_url(base_url, league_file_url_name(given.c_str()).c_str());
    {
        HTTP_PROGRESS connection;
        if (!connection.load_file(given.c_str(), url.c_str(), version_folder)) {
            message->set((std::string("Error: could not load file ") + url.c_str()).c_str());
            // A load that broke off may have left part of the file, which must not stay behind
            // under the archive's name.
            if (version_folder->file_exists(given.c_str()))
                version_folder->delete_file(given.c_str());
            return true;
        }
    }
    // The unpacked copy of an earlier try goes first; if it stayed and the unpacking failed, the
    // caller could open the old archive as if it were the new one.
    if (version_folder->file_exists(local.c_str()) && !version_folder->delete_file(local.c_str())) {
        message->set(("Error: could not replace the old copy of " + local).c_str());
        return true;
    }
    // A download that does not unpack is said so here; the open of the
    // missing archive then fails with its own error.
    if (!unpack_compressed_file(local.c_str(), given.c_str(), version_folder))
        message->set(("Error: could not unpack the league file " + given).c_str());
    return true;
}

bool import_league_files(LEAGUE_FILE_LIST* list, const ONLINE_WORLD_ENTRY* world, const FOLDER* settings_folder,
                         const FOLDER* league_folder)
{
    list->clear_messages();
    ONLINE_LEAGUE_INTERFACE* service = online_league_interface;
    if (service == nullptr) {
        error(list, "No online league interface loaded");
        return false;
    }
    if (world == nullptr) {
        error(list, "No online league world loaded");
        return false;
    }
    int32_t local_version = 0;
    // Without readable version info the game counts as having no version, and the service is asked
    // from 0.
    if (!read_league_file_version_info(&local_version, settings_folder, nullptr))
        local_version = 0;
    int32_t from = 0;
    if (local_version >= 1) {
        int32_t highest = 0, second = 0;
        if (!find_league_file_versions(league_folder, &highest, &second)) {
            error(list, "Could not open database league files folder");
            return false;
        }
        // The lower of the two is where a patch can start. Info 9 with highest folder 8 asks from
        // 8, as there is no folder 9 to patch; info 8 with a folder 9 left by a failed try also
        // asks from 8.
        from = std::min(local_version, highest);
    }
    service->list_league_files_to_fetch(world->worldid, from);
    // Worked through in the order the service object holds it. Nothing is sorted here, so the list
    // must already run from the lowest version up.
    const std::vector<ONLINE_WORLD_FILE_ENTRY> files = service->world_file_list;
    const int32_t n = int32_t(files.size());
    close_progress_bar_dialog();
    // import_one sets up to three progress texts for a file, for download, unpacking and copying,
    // so 2 files make 6 steps.
    open_progress_bar_dialog("Download league File", "Please wait...", 3 * n, false);
    // Stands for "nothing applied"; it cannot clash with a real version, as import_one refuses
    // those below 1.
    int32_t last_applied = -1;
    for (int32_t i = 0; i < n; ++i) {
        bool applied = false;
        if (!import_one(list, files[size_t(i)], world, settings_folder, league_folder, i + 1, n, &applied)) {
            close_progress_bar_dialog();
            return false;
        }
        if (applied)
            last_applied = files[size_t(i)].version;
    }
    close_progress_bar_dialog();
    if (n == 0)
        error(list, "No newer league file available");
    else if (last_applied < 0)
        error(list, "Could not import online league archive");
    // The versions below the last one applied are no longer needed; a newer
    // one that failed stays for the next run to try again.
    if (last_applied >= 0)
        purge_league_file_versions(last_applied, league_folder);
    // Publishing needs both a server and a reports path. If it fails, that is logged and the
    // result stays true, since the league folder has its version.
    if (last_applied >= 0 && gs_online_server && !gs_online_server->reports_path.is_empty() &&
        !gs_online_server->publish_league_html())
        error(list, "Could not copy the league's reports into the reports path");
    return last_applied >= 0;
}
