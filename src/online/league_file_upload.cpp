/*
 * Finds the newest local version folder that still holds its league archive, describes it next to
 * the online record, and sends it over FTP under a temporary name that is renamed last. The search
 * runs first, and its LOCAL_LEAGUE_FILE feeds both the info text and the upload; a version of -1
 * in it means nothing was found. The upload opens no dialog: it returns success as a bool and
 * leaves the texts in its result struct, which it resets at the start.
 */
#include "online/league_file_upload.h"

#include "model/database/database.h"
#include "model/database/league_data_files.h"
#include "model/world/transfer_settings.h"
#include "model/world/world.h"
#include "online/ftp_settings.h"
#include "online/ftp_transfers.h"
#include "online/league_file_engine.h"
#include "online/online_league_interface.h"
#include "platform/calendar_date.h"
#include "platform/startup_settings.h"

namespace {

constexpr int32_t UPLOAD_CALLBACK_RATE_MS = 250;

std::string date_text(const CALENDAR_DATE& date)
{
    return date_formatter.format_date(date, 3);
}

// The client's session log, a row per line; it masks USER, PASS and AUTH.
void add_session_log(const FTP_CLIENT& client, std::vector<std::string>* rows)
{
    const std::string& log = client.session_log;
    size_t start = 0;
    while (start < log.size()) {
        // Either character ends a row, so the pair "\r\n" leaves an empty piece between its two
        // halves, which the length test drops: "A\r\nB" gives the rows A and B.
        size_t end = log.find_first_of("\r\n", start);
        // A last line without a line end still becomes a row; start then lands past the size and
        // the loop stops.
        if (end == std::string::npos)
            end = log.size();
        if (end > start)
            rows->push_back(log.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

bool find_local_league_file(const DATABASE* database, LOCAL_LEAGUE_FILE* file)
{
    *file = LOCAL_LEAGUE_FILE();
    // The output is already reset here, so a false return leaves version at -1; youngest_version
    // can still be set when folders exist but none has its file.
    if (database == nullptr || database->league_folder == nullptr)
        return false;
    int32_t highest = -1, second = -1;
    if (!find_league_file_versions(database->league_folder, &highest, &second))
        return false;
    file->youngest_version = highest;
    // Gaps in the numbering are passed over like folders without their file. With an empty
    // version_5 and an archive in version_3, v runs 5, 4, 3 and stops there.
    for (int32_t v = highest; v >= 0; --v) {
        FOLDER folder;
        KELM_STRING name;
        if (!open_league_files_version_folder(v, &folder, database->league_folder) ||
            !get_league_archive_name(database, &name, v) || !folder.file_exists(name.c_str()))
            continue;
        file->version = v;
        file->folder = folder;
        file->name = name;
        return true;
    }
    return false;
}

std::string league_file_info_text(const DATABASE* database, const LOCAL_LEAGUE_FILE& file,
                                  ONLINE_LEAGUE_INTERFACE* service)
{
    std::string text = file.version >= 0
                           ? "The youngest local league file found has the version #" + std::to_string(file.version) +
                                 "\n"
                           : std::string("No local league file found.\n");
    if (service == nullptr || !service->list_league_files()) {
        text += "Could not read league file data from online database";
        return text;
    }
    // Online versions count from 1, while a local version 0 is accepted as a real file above.
    if (service->world_file_list.empty() || service->world_file_list[0].version < 1) {
        text += "No league file record found in online database.\n";
        return text;
    }
    const ONLINE_WORLD_FILE_ENTRY& entry = service->world_file_list[0];
    text += "Current league file version in online database is #" + std::to_string(entry.version) + "\n";
    text += "Created by " + std::string(entry.screenname.c_str()) + " on " + date_text(entry.filecreated) + "\n";
    text += "The game date in the league file is " + date_text(entry.gamedate) + "\n";
    if (database && database->world)
        text += "The current local game date is " + date_text(database->world->current_date);
    text += "\n";
    return text;
}

bool upload_league_file_by_ftp(const DATABASE* database, const FTP_SETTINGS& settings, const LOCAL_LEAGUE_FILE& file,
                               FTP_PROGRESS_CALLBACK progress, const std::function<bool()>& publish,
                               LEAGUE_FILE_UPLOAD* result)
{
    *result = LEAGUE_FILE_UPLOAD();
    FTP_CLIENT client;
    client.set_callback_rate_ms(UPLOAD_CALLBACK_RATE_MS);
    // Zero or less keeps the timeout the client already has.
    if (gs_startup_settings.ftp_timeout_ms > 0)
        client.timeout_ms = gs_startup_settings.ftp_timeout_ms;
    client.upload_progress = progress;
    if (!client.open(settings.host.c_str(), settings.user.c_str(), settings.password.c_str(),
                     uint16_t(settings.port), get_effective_ftp_mode(database, settings.passive_mode),
                     settings.security)) {
        // A failed connect fills only out_text; log_rows and message stay empty.
        result->out_text = "Error, could not connect to FTP server!";
        return false;
    }
    bool uploaded = false;
    std::string message;
    if (!change_remote_dir(&client, true, true, settings.remote_folder.c_str())) {
        // Nothing on the server is touched in a folder that could not be
        // entered.
        message = "Error: Could not open export directory on server";
    } else if (file.version < 0 || file.name.is_empty() || !file.folder.file_exists(file.name.c_str())) {
        // The file is looked for again, so one deleted since the search stops the run before
        // anything on the server is removed.
        message = "Error: Archive file not found";
    } else {
        const std::string name = file.name.c_str();
        const std::string transfer = name + LEAGUE_FILE_TRANSFER_SUFFIX;
        // A transfer file a failed run left behind; a missing one is no error.
        client.remove_remote_file(transfer.c_str());
        // A failed put leaves the file under the final name untouched, because its removal comes
        // only after a complete transfer.
        if (!client.put(&file.folder, name.c_str(), transfer.c_str())) {
            result->log_rows.push_back("Error: Could not upload archive file. The following lines show the FTP log:");
            add_session_log(client, &result->log_rows);
            result->out_text = "Error: Could not upload archive file";
        } else {
            // Only now, with the new file complete beside it, the old one goes.
            client.remove_remote_file(name.c_str());
            // The removal before this goes unchecked, since a first upload has nothing to remove;
            // an old file that blocks the name shows up as a failed rename.
            if (!client.rename_remote_file(transfer.c_str(), name.c_str())) {
                result->log_rows.push_back("Error: could not rename transfer file after uploading it.");
                add_session_log(client, &result->log_rows);
                result->out_text = "Error: Could not upload archive file";
            } else {
                // Set before publish runs, so its outcome changes the message but not the return
                // value.
                uploaded = true;
                message = "Transfer file renamed.";
                if (publish && publish())
                    message = "Archive file has been uploaded. League file info in online database has been updated.";
            }
        }
    }
    // A failed put or rename leaves message empty, having already stored its own rows and
    // out_text; the test keeps those from being overwritten.
    if (!message.empty()) {
        result->log_rows.push_back(message);
        result->out_text = message;
    }
    result->message = message;
    client.close();
    return uploaded;
}
