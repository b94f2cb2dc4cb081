/*
 * Downloads the team files of a whole league run and imports them row by row, from an FTP server
 * or from the online league interface. The rows are built once from the database; start_download
 * prepares the source and sets the position before the first row, and frame then handles at most
 * one row per call, so the caller must keep calling it. Each row is fetched, imported and cleaned
 * up in that order, and its date is kept in a small file in the settings folder. The FTP client
 * and the folder listing are shared by all rows of a run.
 */
#include "online/team_files_download.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/team/team_file.h"
#include "model/world/world.h"
#include "online/ftp_client.h"
#include "online/ftp_settings.h"
#include "online/ftp_transfers.h"
#include "online/online_league_interface.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/progress_dialog.h"
#include "platform/startup_settings.h"

// A null team leaves the other fields at their defaults. Otherwise the shown name gets the
// league's abbreviation when there is one: a team "Harbor" in a league "NL" ends in ", NL".
TEAM_FILE_DOWNLOAD_ROW::TEAM_FILE_DOWNLOAD_ROW(TEAM* row_team, WORLD* world) : team(row_team)
{
    if (!team)
        return;
    team_id = team->team_id;
    display_name.set(team->get_team_name_alt(true));
    const LEAGUE* league = world ? world->get_league(team->league_id) : nullptr;
    if (league && !league->abbr.is_empty()) {
        display_name.append(", ");
        display_name.append(league->abbr.c_str());
    }
}

// Rows follow the world's order of leagues, and within a league the order of team names. Leagues
// and teams with a parent are left out, as are deleted ones and all-star teams. A missing database
// or world gives an empty list.
std::vector<TEAM_FILE_DOWNLOAD_ROW> team_file_download_rows(const DATABASE* database)
{
    std::vector<TEAM_FILE_DOWNLOAD_ROW> rows;
    if (database == nullptr || database->world == nullptr)
        return rows;
    const WORLD* world = database->world;
    for (int32_t l = 0; l < world->leagues.count; ++l) {
        const LEAGUE* league = static_cast<const LEAGUE*>(world->leagues.data[l]);
        if (league == nullptr || league->deleted || league->parent_league_id != 0)
            continue;
        std::vector<TEAM*> teams;
        for (int32_t t = 0; t < database->teams.count; ++t) {
            TEAM* team = static_cast<TEAM*>(database->teams.data[t]);
            if (team && team->league_id == league->league_id && !team->deleted && !team->allstar_team &&
                team->parent_team_id == 0)
                teams.push_back(team);
        }
        // Names are compared byte by byte, so capitals come before small letters. Equal names fall
        // back to the team id, which keeps the order the same from one call to the next.
        std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) {
            const int order = std::strcmp(a->name.c_str(), b->name.c_str());
            return order != 0 ? order < 0 : a->team_id < b->team_id;
        });
        for (TEAM* team : teams) {
            TEAM_FILE_DOWNLOAD_ROW row(team, database->world);
            CALENDAR_DATE date;
            // The row keeps its default date when the file is missing, unreadable or holds an
            // unset date.
            if (read_team_date_file(database->settings_folder, team->team_id, &date) && date.is_set())
                row.local_date = date;
            rows.push_back(row);
        }
    }
    return rows;
}

std::string team_date_file_name(int32_t team_id)
{
    return "online_league_file_team_" + std::to_string(team_id) + ".duva.cfg";
}

// Reads into a local date first, so the caller's date is changed only when the whole read
// succeeded. False covers both a missing file and a broken one.
bool read_team_date_file(const FOLDER* settings, int32_t team_id, CALENDAR_DATE* date)
{
    const std::string name = team_date_file_name(team_id);
    if (settings == nullptr || !settings->file_exists(name.c_str()))
        return false;
    DATA_FILE file;
    if (!file.open(settings, name.c_str(), DATA_FILE_READ, 0))
        return false;
    CALENDAR_DATE read;
    const bool ok = read.get_from_data_device(&file);
    file.close();
    if (ok)
        *date = read;
    return ok;
}

bool write_team_date_file(const FOLDER* settings, int32_t team_id, const CALENDAR_DATE& date)
{
    DATA_FILE file;
    if (settings == nullptr || !file.open(settings, team_date_file_name(team_id).c_str(), DATA_FILE_WRITE, 0))
        return false;
    CALENDAR_DATE copy = date;
    const bool written = copy.put_to_data_device(&file);
    // close() stands first on purpose: the other way round, a failed write would skip it. A
    // failure of either makes the result false.
    return file.close() && written;
}

// Copes with bare name lists and with long listings that put the name last. In "-rw-r--r-- 1 gm gm
// 512 Mar 3 10:15 team_7.duva" the last word is the name and matches. A line
// "team_7.duva.imported_x" does not match "team_7.duva", because whole names are compared and not
// parts of them.
bool listing_has_file(const char* listing, const char* name)
{
    if (listing == nullptr || name == nullptr || name[0] == '\0')
        return false;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        // Servers commonly end listing lines with CR LF, and getline removes only the LF; a CR
        // left at the end would make every comparison fail.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        const size_t blank = line.find_last_of(" \t");
        const std::string last = blank == std::string::npos ? line : line.substr(blank + 1);
        // The whole line is tried too, so a name with blanks in it is still found in a bare list.
        if (line == name || last == name)
            return true;
    }
    return false;
}

// Gives a blank for a status outside 0 to 2, so a table cell can show it as it is.
const char* team_file_download_text(int16_t download_status)
{
    switch (download_status) {
    case 0:
        return "Loaded";
    case 1:
        return "Not found";
    case 2:
        return "Error";
    default:
        return " ";
    }
}

// Negative values give a blank, 0 to 5 pick from the table and higher ones show their number: 3
// gives "Wrong # games", 8 gives "Error 8". The bound 5 below must move along when a text is added
// to the table.
std::string team_file_import_cell_text(int16_t import_status)
{
    static const char* const texts[] = {"OK", "Cannot open", "Wrong date", "Wrong # games", "Wrong team ID",
                                        "Wrong version"};
    if (import_status < 0)
        return " ";
    if (import_status <= 5)
        return texts[import_status];
    return "Error " + std::to_string(import_status);
}

// Builds the rows for either source. For the service it also asks who uploaded which file and
// when, and shows that time in place of the date read from the settings folder.
TEAM_FILES_DOWNLOAD::TEAM_FILES_DOWNLOAD(DATABASE* database, int32_t mode, int32_t source)
    : database(database), mode(mode), source(source), rows(team_file_download_rows(database))
{
    ONLINE_LEAGUE_INTERFACE* service = online_league_interface;
    if (source != TEAM_FILES_FROM_SERVICE || service == nullptr)
        return;
    open_progress_bar_dialog("Updating Team Info", "Please wait", 1, false);
    // After a failed request the list is emptied, so that entries from an earlier one are not
    // shown as current.
    if (!service->list_team_files(database))
        service->team_data_list.clear();
    for (TEAM_FILE_DOWNLOAD_ROW& row : rows)
        for (const ONLINE_TEAM_DATA_ENTRY& entry : service->team_data_list)
            if (entry.datteamid == row.team_id) {
                row.uploaded_by.set(entry.gm_screenname.c_str());
                row.local_date = entry.timestamp;
            }
    close_progress_bar_dialog();
}

TEAM_FILES_DOWNLOAD::~TEAM_FILES_DOWNLOAD()
{
    close_client();
}

// Can be called when no connection is open, which start_download, stop_download, the destructor
// and the end of a run rely on.
void TEAM_FILES_DOWNLOAD::close_client()
{
    if (client)
        client->close();
    client.reset();
}

// Outside automatic mode the first call only raises connect_wait and returns false, which here
// means postponed, not failed. frame calls again once the count has reached 3, and the connection
// is made then. With no rows it returns true and nothing starts to run.
bool TEAM_FILES_DOWNLOAD::start_download()
{
    if (mode != TEAM_FILES_AUTOMATIC && connect_wait < 3) {
        ++connect_wait;
        return false;
    }
    fetched = failed = 0;
    close_client();
    // The service needs no connection of its own, so client stays null for the whole run; later
    // steps test it before touching the server.
    if (!rows.empty() && source == TEAM_FILES_FROM_SERVICE) {
        last_error.set("");
        running = true;
        finished = false;
        row_done = false;
        current = -1;
    } else if (!rows.empty()) {
        if (database == nullptr || database->world == nullptr) {
            result_code = FTP_DOWNLOAD_CONNECT_ERROR;
            return false;
        }
        const FTP_SETTINGS& settings = database->world->ftp_team_file_upload;
        client = std::make_unique<FTP_CLIENT>();
        client->set_timeout();
        if (!client->open(settings.host.c_str(), settings.user.c_str(), settings.password.c_str(),
                          uint16_t(settings.port), get_effective_ftp_mode(database, settings.passive_mode),
                          settings.security)) {
            close_client();
            result_code = FTP_DOWNLOAD_CONNECT_ERROR;
            return false;
        }
        // An empty remote folder means staying where the login lands. A folder that cannot be
        // entered ends the start, with a code of its own to tell it from a failed connection.
        if (!settings.remote_folder.is_empty() &&
            !change_remote_dir(client.get(), true, false, settings.remote_folder.c_str())) {
            close_client();
            result_code = FTP_DOWNLOAD_WRONG_PATH;
            return false;
        }
        listing.set("");
        // The whole folder rather than "*.duva": not every server globs a
        // listing, and presence is a whole-name test either way.
        if (!client->get_dir_listing("", &listing))
            listing.set("");
        running = true;
        finished = false;
        row_done = false;
        // One before the first row: the first download_next handles no file and only announces row
        // 0.
        current = -1;
    }
    return true;
}

// A row is handled within a single call, so a stop takes effect between rows and leaves none half
// done. Statuses already set in the rows stay.
bool TEAM_FILES_DOWNLOAD::stop_download()
{
    running = false;
    close_client();
    fetched = failed = 0;
    return true;
}

// Spreads a manual start over several frames, so that "Connecting to server..." can be drawn
// before the connection blocks. A start request sets connect_wait to 1, the next two frames raise
// it to 2 and 3, and the third connects. Rows are loaded only while no start is pending.
void TEAM_FILES_DOWNLOAD::frame()
{
    if (connect_wait == 1) {
        connect_wait = 2;
        status_line.set("Connecting to server...");
    } else if (connect_wait == 2) {
        connect_wait = 3;
    } else if (connect_wait == 3) {
        start_download();
        // Reset after the call, not before: start_download must still see 3, or it would just
        // count up again and put off the connection.
        connect_wait = 0;
    } else if (running) {
        download_next();
    }
}

// Handles the row announced by the call before, then announces the next one, so the status line
// can be drawn before the slow transfer. With two rows, three calls are needed: the first moves
// current from -1 to 0, the second loads row 0, the third loads row 1, finds current at 2 and
// finishes. The result tells how the handled row went; a failed row does not end the run.
bool TEAM_FILES_DOWNLOAD::download_next()
{
    bool result = true;
    if (!row_done) {
        result = handle_row(current);
        row_done = true;
    }
    current = current < 0 ? 0 : current + 1;
    if (current >= int32_t(rows.size())) {
        running = false;
        finished = true;
    }
    if (running) {
        row_done = false;
        status_line.set(("Loading team_" + std::to_string(rows[size_t(current)].team_id) + ".duva...").c_str());
    }
    if (finished) {
        close_client();
        fetched = failed = 0;
        status_line.set(source == TEAM_FILES_FROM_SERVICE ? "Download complete." : "FTP download complete.");
    }
    return result;
}

// Leaves the file in the league folder with download_status 0, or sets 1 when the listing lacks it
// and 2 when the transfer or the move fails. The date is filled in only if the server gives a
// usable time; without one the file is still fetched.
void TEAM_FILES_DOWNLOAD::fetch_by_ftp(TEAM_FILE_DOWNLOAD_ROW* row_pointer, const std::string& name,
                                       CALENDAR_DATE* date_out)
{
    TEAM_FILE_DOWNLOAD_ROW& row = *row_pointer;
    CALENDAR_DATE& date = *date_out;
    if (!listing_has_file(listing.c_str(), name.c_str())) {
        row.download_status = 1;
        result_code = FTP_FILE_NOT_FOUND;
        add_to_log_file("download_league_file", "Error: file not found on server");
    } else {
        const FOLDER* temp = database->temp_folder;
        if (temp && temp->file_exists(name.c_str()))
            temp->delete_file(name.c_str());
        KELM_STRING time_text;
        // The time has to be asked for now, while the file is still on the server under this name:
        // handle_row may delete or rename it after the import.
        if (client && client->get_remote_file_mod_time(name.c_str(), &time_text)) {
            const std::string t = time_text.c_str();
            int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
            // Expects 14 digits, year first: "20240315174502" becomes 15 March 2024, 17:45:02.
            // Anything after them is ignored, and set_date_time takes the month before the year.
            if (t.size() >= 14 &&
                std::sscanf(t.c_str(), "%4d%2d%2d%2d%2d%2d", &year, &month, &day, &hour, &minute, &second) == 6 &&
                year > 0 && month > 0 && day > 0)
                date.set_date_time(month, year, day, hour, minute, second);
            else
                add_to_log_file("download_league_file",
                                "Error: get_remote_file_mod_time returned invalid timestamp");
        }
        // The reader takes the team's file from the league folder.
        const FOLDER* into = database->league_folder;
        const bool got = client && temp && into && client->get(temp, name.c_str());
        // The old league copy is removed only once the new file has arrived, so a failed transfer
        // leaves it in place.
        if (got && (!into->file_exists(name.c_str()) || into->delete_file(name.c_str())) &&
            temp->rename_file(name.c_str(), into, name.c_str())) {
            row.download_status = 0;
            ++fetched;
        } else {
            row.download_status = 2;
            result_code = FTP_DOWNLOAD_ERROR;
        }
    }
}

// The service delivers the file itself and then reports its time in team_file_timestamp. Unlike
// with FTP, that time is required: a download without it counts as an error and is not imported.
void TEAM_FILES_DOWNLOAD::fetch_from_service(TEAM_FILE_DOWNLOAD_ROW* row, CALENDAR_DATE* date)
{
    ONLINE_LEAGUE_INTERFACE* service = online_league_interface;
    if (service == nullptr || service->download_team_data(database, row->team) != 0) {
        row->download_status = 1;
        result_code = FTP_FILE_NOT_FOUND;
        add_to_log_file("skarvet_team_file_download",
                        service ? service->error_text.c_str() : "Online league interface not loaded");
        return;
    }
    *date = service->team_file_timestamp;
    if (date->is_set()) {
        row->download_status = 0;
        ++fetched;
    } else {
        row->download_status = 2;
        result_code = FTP_DOWNLOAD_ERROR;
    }
}

// Takes one row through download, import and clean-up, and returns true only when the file was
// imported. Index -1 is the step before the first row and succeeds without doing anything. Trouble
// in the clean-up or with the date file does not change the result.
bool TEAM_FILES_DOWNLOAD::handle_row(int32_t index)
{
    if (index < 0)
        return true;
    if (index >= int32_t(rows.size()) || database == nullptr)
        return false;
    TEAM_FILE_DOWNLOAD_ROW& row = rows[size_t(index)];
    current_team_name.set(row.team->name.c_str());
    const std::string name = "team_" + std::to_string(row.team_id) + ".duva";
    CALENDAR_DATE date;
    if (source == TEAM_FILES_FROM_SERVICE)
        fetch_from_service(&row, &date);
    else
        fetch_by_ftp(&row, name, &date);
    if (row.download_status == 0) {
        row.import_status = int16_t(import_team_file(row.team));
        if (row.import_status == 0) {
            // The server's copy goes only once the file was taken in.
            const int32_t setting = gs_startup_settings.handle_team_files_after_import;
            // 1 deletes both copies, 2 renames both, any other value leaves them. With the service
            // as source there is no client, so only the local copy is touched.
            if (setting == 1) {
                if (client)
                    client->remove_remote_file(name.c_str());
                delete_team_file(row.team);
            } else if (setting == 2) {
                if (client)
                    client->rename_remote_file(name.c_str(), remote_imported_name(name.c_str()).c_str());
                mark_team_file_imported(row.team);
            }
            const FOLDER* settings = database->settings_folder;
            const std::string date_file = team_date_file_name(row.team_id);
            // The old date goes even when the new one is unknown, so that a date from an earlier
            // file is never kept for the one just imported.
            if (settings && settings->file_exists(date_file.c_str()))
                settings->delete_file(date_file.c_str());
            // The row shows the new date only if it was also written to disk, so the table agrees
            // with what the next start will read.
            if (date.is_set() && write_team_date_file(settings, row.team_id, date))
                row.local_date = date;
        }
    }
    // A failed download comes first, since no import was tried for it and import_status says
    // nothing about this file.
    if (row.download_status != 0) {
        ++failed;
        error_line.set(ftp_error_text(result_code));
        last_error.set((std::string(source == TEAM_FILES_FROM_SERVICE ? "Error during download. "
                                                                       : "Error during FTP download. ") +
                        team_file_download_text(row.download_status))
                           .c_str());
        return false;
    }
    if (row.import_status != 0) {
        last_error.set(("Could not load team file. " + team_file_import_cell_text(row.import_status)).c_str());
        return false;
    }
    return true;
}
