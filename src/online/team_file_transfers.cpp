/*
 * Moves single team files over FTP with the settings kept in the current database's world: one
 * function sends a file and hands back a code, the other fetches a team's file, imports it and
 * tells the user. The fetched file passes from the server to the temp folder and then to the
 * league folder, where the reader takes it. An old league copy is removed only after the download
 * has succeeded, and the copies here and on the server are cleaned up only after the import has
 * returned 0.
 */
#include "online/team_file_transfers.h"

#include <string>

#include "model/database/database.h"
#include "model/team/team.h"
#include "model/team/team_file.h"
#include "model/world/world.h"
#include "online/ftp_settings.h"
#include "online/ftp_transfers.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "platform/startup_settings.h"

// Without a world there are no settings to read, so this returns FTP_MISSING_LOGIN_DATA before any
// connection is tried. It shows nothing to the user: the caller has to turn the code into a
// message.
int32_t ftp_upload_file(const FOLDER* folder, const char* file_name)
{
    if (!current_database || !current_database->world)
        return FTP_MISSING_LOGIN_DATA;
    const FTP_SETTINGS& settings = current_database->world->ftp_team_file_upload;
    return upload_file_to_server(settings.host.c_str(), settings.user.c_str(), settings.password.c_str(),
                                 static_cast<uint16_t>(settings.port),
                                 get_effective_ftp_mode(current_database, settings.passive_mode), settings.security,
                                 settings.remote_folder.c_str(), file_name, folder);
}

// Codes 0 to 5 have a fixed sentence; any other gives null, so a caller must test the pointer
// first. import_team_file_from_server then builds a sentence that carries the number: code 9 ends
// in "The error code is 9."
const char* team_file_import_text(int32_t code)
{
    switch (code) {
    case 0:
        return "Team file imported successfully!";
    case 1:
        return "Team file has been loaded from the server, but not imported. The file could not be opened.";
    case 2:
        return "Team file has been loaded from the server, but not imported. It contains a wrong game date.";
    case 3:
        return "Team file has been loaded from the server, but not imported. It contains a wrong number of games "
               "played.";
    case 4:
        return "Team file has been loaded from the server, but not imported. It contains a wrong team id.";
    case 5:
        return "Team file has been loaded from the server, but not imported. It was exported using a different "
               "version of the game.";
    default:
        return nullptr;
    }
}

bool import_team_file_from_server(TEAM* team)
{
    DATABASE* database = current_database;
    if (team == nullptr || database == nullptr || database->world == nullptr || database->league_folder == nullptr ||
        database->temp_folder == nullptr)
        return false;
    const std::string name = team_file_name(team);
    open_progress_bar_dialog("Please wait...", ("Loading file " + name + " from server...").c_str(), 1, false);
    // A file left by an earlier run goes first, so that it cannot be taken for the one fetched
    // now.
    if (database->temp_folder->file_exists(name.c_str()))
        database->temp_folder->delete_file(name.c_str());
    const FTP_SETTINGS& settings = database->world->ftp_team_file_upload;
    // Worked out once, so that the download and the later clean-up on the server are given the
    // same mode.
    const int32_t passive = get_effective_ftp_mode(database, settings.passive_mode);
    const int32_t code = download_file_from_server(settings.host.c_str(), settings.user.c_str(),
                                                   settings.password.c_str(), uint16_t(settings.port), passive,
                                                   settings.security, settings.remote_folder.c_str(), name.c_str(),
                                                   database->temp_folder);
    // Closed before the result is looked at, so no path below leaves the progress bar open behind
    // a message box.
    close_progress_bar_dialog();
    if (code != 0) {
        msgbox("Error!", ("Could not import team file from FTP server.\nError " + std::to_string(code) + ": " +
                          ftp_error_text(code))
                             .c_str());
        return false;
    }
    // The reader takes the team's file from the league folder; the fresh
    // copy replaces an old one there.
    const FOLDER* into = database->league_folder;
    // A failed download has returned by now and left the old league copy alone. From here on that
    // copy is gone, even if the import then refuses the new file.
    if (into->file_exists(name.c_str()))
        into->delete_file(name.c_str());
    // Copy and delete stand in when the rename fails. Both must succeed: a copy whose original
    // stays in the temp folder counts as a failed move, and the import is not tried.
    if (!database->temp_folder->rename_file(name.c_str(), into, name.c_str()) &&
        !(database->temp_folder->copy_file(name.c_str(), into, name.c_str()) &&
          database->temp_folder->delete_file(name.c_str()))) {
        msgbox("Error!", ("Team file has been loaded from the server, but could not be moved to the league folder: " +
                          name)
                             .c_str());
        return false;
    }
    const int32_t result = import_team_file(team);
    if (result != 0) {
        const char* text = team_file_import_text(result);
        const std::string shown = text ? std::string(text)
                                       : "Team file has been loaded from the server, but not imported. It is either "
                                         "corrupt, incomplete or has an old file format. The error code is " +
                                             std::to_string(result) + ".";
        msgbox("Error!", shown.c_str());
        return false;
    }
    // Only a file that was taken in goes, here and on the server.
    if (gs_startup_settings.handle_team_files_after_import == 1)
        delete_team_file(team);
    else if (gs_startup_settings.handle_team_files_after_import == 2)
        mark_team_file_imported(team);
    // Reached only after a successful import, whatever the setting is; with 0 the server's copy
    // stays under its name.
    const int32_t handled = handle_remote_file_after_import(settings.host.c_str(), settings.user.c_str(),
                                                            settings.password.c_str(), uint16_t(settings.port),
                                                            passive, settings.security,
                                                            settings.remote_folder.c_str(), name.c_str());
    msgbox("Done!", team_file_import_text(0));
    // The team is already imported at this point, so trouble with the server's copy adds a second
    // box but the result stays true.
    if (handled != 0)
        error_msgbox("The team file on the FTP server could not be deleted or renamed.");
    return true;
}
