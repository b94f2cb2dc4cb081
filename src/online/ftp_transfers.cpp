/*
 * Carries out one FTP job per call, each on a client of its own that is gone when the call
 * returns. A job checks its arguments and the mode first, then connects, enters the remote folder,
 * does its one action and closes; the first step that fails decides the result code. The folder
 * walks also work on a client the caller already holds open. The only state kept between calls is
 * the replaceable clock behind the time stamp of renamed files.
 */
#include "online/ftp_transfers.h"

#include <cstdio>
#include <memory>
#include <string>

#include "online/ftp_client.h"
#include "platform/calendar_date.h"
#include "platform/startup_settings.h"

namespace {

void (*clock_now)(CALENDAR_DATE* date) = nullptr;

// Different codes may share a text: -101 and -201 both read "Connect error". Branch on the code,
// not on the text.
const struct {
    int32_t code;
    const char* text;
} error_texts[] = {
    {FTP_MISSING_LOGIN_DATA, "Missing login data"},
    {FTP_DOWNLOAD_CONNECT_ERROR, "Connect error"},
    {FTP_DOWNLOAD_ERROR, "Download error"},
    {FTP_DOWNLOAD_WRONG_PATH, "Wrong path"},
    {FTP_FILE_NOT_FOUND, "File not found"},
    {FTP_UNKNOWN_ERROR, "Unknown error"},
    {FTP_UPLOAD_CONNECT_ERROR, "Connect error"},
    {FTP_UPLOAD_ERROR, "Upload error"},
    {FTP_UPLOAD_WRONG_PATH, "Wrong path"},
    {FTP_WRONG_BASE_FOLDER, "Wrong base folder"},
    {FTP_ACTIVE_SECURE_MODE, FTP_ACTIVE_SECURE_REFUSED},
};

// The levels of a path split at "/", empty ones left out.
template <typename VISIT>
bool for_each_level(const std::string& path, VISIT visit)
{
    // For "/web//x" the levels are "web" and "x". An empty path has no levels, so nothing is
    // visited and the result is true.
    size_t at = 0;
    // A trailing "/" puts at exactly on path.size(); that last round yields an empty level, and at
    // then passes the size and ends the loop.
    while (at <= path.size()) {
        size_t end = path.find('/', at);
        if (end == std::string::npos)
            end = path.size();
        const std::string level = path.substr(at, end - at);
        at = end + 1;
        if (!level.empty() && !visit(level))
            return false;
    }
    return true;
}

// "YYYYMMDD_hhmmss" of the moment.
std::string stamp_now()
{
    CALENDAR_DATE date;
    if (clock_now)
        clock_now(&date);
    else
        date.set_to_now();
    // The stamp of a four-digit year takes 15 characters and the terminator, well within the
    // buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d_%02d%02d%02d", date.year, date.month, date.day, date.hour,
                  date.minute, date.second);
    return text;
}

// Gives a connected client or null. The timeout is set before open, so that it is already in place
// while connecting.
std::unique_ptr<FTP_CLIENT> open_client(const char* host, const char* user, const char* password, uint16_t port,
                                        int32_t passive_mode, int32_t security)
{
    auto client = std::make_unique<FTP_CLIENT>();
    client->set_timeout();
    if (!client->open(host, user, password, port, passive_mode, security))
        return nullptr;
    return client;
}

}  // namespace

void set_ftp_transfer_clock(void (*now)(CALENDAR_DATE* date))
{
    clock_now = now;
}

const char* ftp_error_text(int32_t code)
{
    // Success, 0, has no row and so gives "" like an unknown code.
    for (const auto& row : error_texts)
        if (row.code == code)
            return row.text;
    return "";
}

// With "/web" present, "/web/league" takes three steps: enter "/web", fail to enter "/web/league",
// then make "league" and enter it. An empty path succeeds without a command.
bool create_remote_path(FTP_CLIENT* client, const char* path)
{
    if (!client)
        return false;
    if (!path || !*path)
        return true;
    // Starts empty and gains "/" plus a level each round, so "web/x" without a leading slash is
    // walked as "/web/x".
    std::string so_far;
    return for_each_level(path, [&](const std::string& level) {
        so_far += "/" + level;
        if (client->cd(so_far.c_str()))
            return true;
        // The bare level, made in whatever folder the client stands in: the
        // last level entered.
        return client->mkdir(level.c_str()) && client->cd(so_far.c_str());
    });
}

bool change_remote_dir(FTP_CLIENT* client, bool absolute, bool create, const char* path)
{
    if (!client)
        return false;
    const std::string text = path ? path : "";
    if (absolute) {
        if (text.empty())
            return client->cd("/");
        // The whole path is tried in one step first; the walk level by level is needed only when
        // that fails and create is set.
        if (client->cd(text.c_str()))
            return true;
        return create && create_remote_path(client, text.c_str()) && client->cd(text.c_str());
    }
    // Each level is entered from the one before, so the client's current folder is the starting
    // point. An empty relative path succeeds and leaves the client where it is.
    return for_each_level(text, [&](const std::string& level) {
        if (client->cd(level.c_str()))
            return true;
        return create && client->mkdir(level.c_str()) && client->cd(level.c_str());
    });
}

int32_t download_file_from_server(const char* host, const char* user, const char* password, uint16_t port,
                                  int32_t passive_mode, int32_t security, const char* remote_path,
                                  const char* file_name, const FOLDER* local_folder)
{
    if (!host || !user || !password)
        return FTP_MISSING_LOGIN_DATA;
    // Passive mode is the value 2. The check stands before open_client, so a refused combination
    // never reaches the server.
    if (!ftp_mode_is_usable(passive_mode == 2, security))
        return FTP_ACTIVE_SECURE_MODE;
    std::unique_ptr<FTP_CLIENT> client = open_client(host, user, password, port, passive_mode, security);
    if (!client)
        return FTP_DOWNLOAD_CONNECT_ERROR;
    // A null or empty path skips the change and stays in the login folder. create is false here: a
    // missing folder is an error for a download.
    if (remote_path && *remote_path && !change_remote_dir(client.get(), true, false, remote_path)) {
        client->close();
        return FTP_DOWNLOAD_WRONG_PATH;
    }
    int64_t size = 0;
    client->get_remote_file_size(file_name, &size);
    if (!client->get(local_folder, file_name)) {
        client->close();
        return FTP_DOWNLOAD_ERROR;
    }
    client->close();
    return 0;
}

std::string remote_imported_name(const char* file_name)
{
    // "team_4.duva" at 14:05:09 on 3 March 2014 becomes "team_4.duva.imported_20140303_140509". A
    // null name leaves just the suffix.
    return std::string(file_name ? file_name : "") + ".imported_" + stamp_now();
}

int32_t handle_remote_file_after_import(const char* host, const char* user, const char* password, uint16_t port,
                                        int32_t passive_mode, int32_t security, const char* remote_path,
                                        const char* file_name)
{
    // 1 deletes and 2 renames. This is decided before the login data is looked at, so with any
    // other setting even null arguments give 0 and nothing connects.
    const int32_t setting = gs_startup_settings.handle_team_files_after_import;
    if (setting != 1 && setting != 2)
        return 0;
    if (!host || !user || !password || !file_name)
        return FTP_MISSING_LOGIN_DATA;
    if (!ftp_mode_is_usable(passive_mode == 2, security))
        return FTP_ACTIVE_SECURE_MODE;
    std::unique_ptr<FTP_CLIENT> client = open_client(host, user, password, port, passive_mode, security);
    if (!client)
        return FTP_DOWNLOAD_CONNECT_ERROR;
    if (remote_path && *remote_path && !change_remote_dir(client.get(), true, false, remote_path)) {
        client->close();
        return FTP_DOWNLOAD_WRONG_PATH;
    }
    // Both calls use bare names, which count from the folder entered above. A failure of either is
    // reported as FTP_DOWNLOAD_ERROR.
    const bool done = setting == 1
                          ? client->remove_remote_file(file_name)
                          : client->rename_remote_file(file_name, remote_imported_name(file_name).c_str());
    client->close();
    return done ? 0 : FTP_DOWNLOAD_ERROR;
}

int32_t upload_file_to_server(const char* host, const char* user, const char* password, uint16_t port,
                              int32_t passive_mode, int32_t security, const char* remote_path,
                              const char* file_name, const FOLDER* local_folder)
{
    if (!host || !user || !password)
        return FTP_MISSING_LOGIN_DATA;
    if (!ftp_mode_is_usable(passive_mode == 2, security))
        return FTP_ACTIVE_SECURE_MODE;
    std::unique_ptr<FTP_CLIENT> client = open_client(host, user, password, port, passive_mode, security);
    if (!client)
        return FTP_UPLOAD_CONNECT_ERROR;
    // Unlike the download, this asks for missing levels to be made, so FTP_UPLOAD_WRONG_PATH means
    // that the folder could be neither entered nor made.
    if (remote_path && *remote_path && !change_remote_dir(client.get(), true, true, remote_path)) {
        client->close();
        return FTP_UPLOAD_WRONG_PATH;
    }
    const bool sent = client->put(local_folder, file_name, nullptr);
    client->close();
    return sent ? 0 : FTP_UPLOAD_ERROR;
}
