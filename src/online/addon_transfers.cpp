/*
 * Fetches add-on lists from servers into the catalogue and downloads single add-on files. The pass
 * over all servers and the typed address both end in load_list, which fetches the answer into
 * memory, writes it to temp.xml and has the catalogue parse that file. Parsing may add servers, so
 * the pass over them repeats until no unvisited one is left or time runs out. A file download goes
 * straight into the downloads folder and records its outcome in the ADDON_FILE. A failed list
 * fetch is logged, while a failed file download is also shown in a message box.
 */
#include "online/addon_transfers.h"

#include <strings.h>

#include <chrono>
#include <cstdio>

#include "model/addons/addon_catalogue.h"
#include "model/addons/addon_install.h"
#include "online/http_progress.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"

namespace {

constexpr const char* LOG_NAME = "ADDONS";

// Returns false so that a caller can log and fail in a single return statement.
bool log_failure(const std::string& text)
{
    add_to_log_file(LOG_NAME, text.c_str());
    return false;
}

bool has_scheme(const std::string& host)
{
    return host.find("//") != std::string::npos;
}

// The answer into temp.xml, whole or not at all.
bool write_temp_list(const FOLDER& folder, const std::string& bytes)
{
    FILE* file = folder.open_file("wb", ADDONS_TEMP_LIST_FILE);
    if (!file)
        return log_failure("ADDONS_DIALOG::load_addons_list_from_server - could not open local file temp.xml");
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing flushes buffered data, so a full disk may show up only here. It also runs after a
    // short write, so the file is closed before it is deleted.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        folder.delete_file(ADDONS_TEMP_LIST_FILE);
        return log_failure("ADDONS_DIALOG::load_addons_list_from_server - error writing data to temp.xml");
    }
    return true;
}

}  // namespace

std::string addon_list_url(const char* host, const char* path)
{
    std::string url = host ? host : "";
    if (!has_scheme(url))
        url = "https://" + url;
    if (url.empty() || url.back() != '/')
        url += '/';
    const char* rest = path ? path : "";
    url += rest[0] == '/' ? rest + 1 : rest;
    return url;
}

namespace {

// The fetch and merge; the transfer's reason for a failed fetch goes to
// reason when given.
bool load_list(ADDON_CATALOGUE* catalogue, const char* host, const char* path, std::string* reason)
{
    // A null catalogue or an empty host or path fails here, before anything on disk is touched.
    if (!catalogue || !host || !*host || !path || !*path)
        return log_failure("ADDONS_DIALOG::load_addons_list_from_server - invalid server data");
    if (!catalogue->is_open && !catalogue->open(catalogue->game))
        return log_failure("ADDONS_DIALOG::load_addons_list_from_server - could not open folder /addons");
    const FOLDER& folder = catalogue->addons_folder;
    // An old temp.xml must go first, or a list left by an earlier fetch could be taken for the new
    // answer.
    if (folder.file_exists(ADDONS_TEMP_LIST_FILE) && !folder.delete_file(ADDONS_TEMP_LIST_FILE))
        return log_failure("ADDONS_DIALOG::load_addons_list_from_server - could not delete old temp.xml");
    const std::string url = addon_list_url(host, path);
    HTTP_PROGRESS connection;
    // With no file name and no folder, the answer is collected in received_bytes instead of going
    // to disk.
    if (!connection.load_file(nullptr, url.c_str(), nullptr)) {
        if (reason)
            *reason = connection.last_error;
        return log_failure("ADDONS_DIALOG::load_addons_list_from_server - could not load file " + url + " (" +
                           connection.last_error + ")");
    }
    // An empty answer counts as success: nothing is parsed and the catalogue is not marked as
    // changed.
    if (connection.received_bytes.empty())
        return true;
    if (!write_temp_list(folder, connection.received_bytes))
        return false;
    // Set before parsing, so the mark stays even when the parse returns false.
    catalogue->changed = true;
    return catalogue->parse_list_file(&folder, ADDONS_TEMP_LIST_FILE);
}

}  // namespace

bool load_addons_list_from_server(ADDON_CATALOGUE* catalogue, const char* host, const char* path)
{
    return load_list(catalogue, host, path, nullptr);
}

void load_all_server_lists(ADDON_CATALOGUE* catalogue, int32_t time_limit_ms)
{
    if (!catalogue)
        return;
    open_progress_bar_dialog("Loading add-ons lists", "Please wait...", int32_t(catalogue->servers.size()), false);
    for (ADDON_SERVER& server : catalogue->servers)
        server.visited = 0;
    const auto start = std::chrono::steady_clock::now();
    // Repeats until a whole pass finds no unvisited server. If the first of two servers adds a
    // third, the same pass reaches it at index 2, and the next pass loads nothing and ends the
    // loop.
    for (bool loaded = true; loaded;) {
        loaded = false;
        // By index: a list may add servers, which this pass reaches too.
        for (size_t i = 0; i < catalogue->servers.size(); ++i) {
            if (catalogue->servers[i].visited)
                continue;
            // Marked before loading, so a server is tried once even if its load fails, and lists
            // that name each other cannot keep the loop going.
            catalogue->servers[i].visited = 1;
            loaded = true;
            step_progress_bar();
            set_progress_bar_text(catalogue->servers[i].unique_name.c_str(), false);
            // Host and path are copied because loading may add servers, which can move the
            // elements and leave pointers into them dangling.
            const std::string host = catalogue->servers[i].host.c_str();
            const std::string info = catalogue->servers[i].add_ons_info.c_str();
            const bool found =
                !host.empty() && !info.empty() && load_addons_list_from_server(catalogue, host.c_str(), info.c_str());
            catalogue->servers[i].has_addons = found ? 1 : 0;
        }
        // The time is checked only between passes, so a pass that has begun runs to its end, and
        // even a limit of 0 allows one full pass.
        if (std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(time_limit_ms))
            break;
    }
    close_progress_bar_dialog();
}

bool load_list_from_url(ADDON_CATALOGUE* catalogue, const char* text, std::string* error)
{
    std::string rest = text ? text : "";
    // A typed scheme stays with the host, so that the transfer refuses plain
    // http to another machine rather than quietly asking for https.
    std::string scheme;
    for (const char* typed : {"http://", "https://"}) {
        if (rest.size() >= std::char_traits<char>::length(typed) &&
            strncasecmp(rest.c_str(), typed, std::char_traits<char>::length(typed)) == 0) {
            scheme = typed;
            rest = rest.substr(scheme.size());
            break;
        }
    }
    const size_t slash = rest.find('/');
    // No slash means there is no path; a slash at position 0 means there is no host.
    if (slash == std::string::npos || slash == 0) {
        if (error)
            *error = "the address names no list on a host";
        return false;
    }
    const std::string host = scheme + rest.substr(0, slash);
    const std::string path = rest.substr(slash + 1);
    if (path.empty()) {
        if (error)
            *error = "the address names no list on a host";
        return false;
    }
    // The catalogue must already be open here; load_list's own opening step is not relied on.
    if (!catalogue || !catalogue->is_open) {
        if (error)
            *error = "the add-ons folder could not be opened";
        return false;
    }
    std::string reason;
    const bool loaded = load_list(catalogue, host.c_str(), path.c_str(), &reason);
    // Only a failed fetch fills in reason, so other failures in load_list get the general text.
    if (!loaded && error)
        *error = reason.empty() ? "the list did not parse" : reason;
    return loaded;
}

bool download_addon_file(ADDON_CATALOGUE* catalogue, ADDON_FILE* file)
{
    if (!catalogue || !file) {
        error_msgbox("ADDONS_DIALOG::download_file - invalid file parameter");
        return false;
    }
    if (file->host.is_empty()) {
        error_msgbox("ADDONS_DIALOG::download_file - invalid file host parameter");
        return false;
    }
    // The name is checked before it is used to delete or write anything in the downloads folder.
    if (file->name.is_empty() || !is_plain_file_name(file->name.c_str())) {
        error_msgbox("ADDONS_DIALOG::download_file - invalid file name parameter");
        return false;
    }
    const FOLDER& downloads = catalogue->downloads_folder;
    // is_open is tested first, so the downloads folder is not used while the catalogue is closed.
    if (!catalogue->is_open ||
        (downloads.file_exists(file->name.c_str()) && !downloads.delete_file(file->name.c_str()))) {
        error_msgbox("ADDONS_DIALOG::download_file - could not delete existing local file");
        return false;
    }
    HTTP_PROGRESS connection;
    connection.callback_interval_ms = 250;
    connection.progress_callback = &report_download_progress;
    report_download_progress(-1, -1);
    const std::string title = std::string("Downloading ") + file->name.c_str();
    open_progress_bar_dialog(title.c_str(), "Connecting to server...", 100, true);
    const std::string url = addon_download_url(*file);
    // Passing a name and a folder makes the transfer write to disk, unlike the list fetch, which
    // passes null for both.
    const bool loaded = connection.load_file(file->name.c_str(), url.c_str(), &downloads);
    report_download_progress(-1, -1);
    close_progress_bar_dialog();
    if (loaded) {
        file->downloaded = 1;
        msgbox("Success", "Downloaded file successfully.");
        return true;
    }
    // Any earlier copy was deleted before the transfer, so flags set by a previous download no
    // longer hold. The early returns above leave both flags as they were.
    file->downloaded = 0;
    file->installed = 0;
    // The transfer writes beside the name and removes what it left; a file
    // under the name itself is never half a download.
    downloads.delete_file(file->name.c_str());
    error_msgbox("ADDONS_DIALOG::download_file - could not download file", connection.last_error.c_str());
    add_to_log_file(LOG_NAME, ("ADDONS_DIALOG::download_file - could not download file " + url).c_str());
    return false;
}
