#pragma once
// The commissioner's fetch of every general manager's team file from the
// league's FTP server, one team a step, with what each row shows: whether
// the file came, how its import went, the date of the file imported last
// and the team's own team file date. The dialog that shows the table drives
// it a frame at a time; the automator drives it in a loop.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/calendar_date.h"
#include "platform/kelm_string.h"

class DATABASE;
class FOLDER;
class FTP_CLIENT;
class TEAM;
class WORLD;

// Where the files come from: the league's FTP server, or the online-league
// service for a league registered there.
enum TEAM_FILES_SOURCE : int32_t {
    TEAM_FILES_FROM_FTP = 0,
    TEAM_FILES_FROM_SERVICE = 1,
};

enum TEAM_FILES_DOWNLOAD_MODE : int32_t {
    TEAM_FILES_INTERACTIVE = 0,
    TEAM_FILES_AUTOMATIC = 2,
};

struct TEAM_FILE_DOWNLOAD_ROW {
    TEAM_FILE_DOWNLOAD_ROW() = default;
    // The row of the team (none: id -1 and no name), named "<team>
    // <nickname>" and, when the team's league in the world has an
    // abbreviation, ", <abbreviation>"; both states untried.
    TEAM_FILE_DOWNLOAD_ROW(TEAM* team, WORLD* world);

    TEAM* team = nullptr;  // not owned
    int32_t team_id = -1;
    KELM_STRING display_name;
    int16_t download_status = -1;  // -1 not tried, 0 fetched, 1 not found, 2 transfer error
    int16_t import_status = -1;    // -1 not tried, else the team file reader's code
    CALENDAR_DATE local_date;      // of the file imported last; unset when none
    // From the service: who uploaded the stored file (empty without one).
    KELM_STRING uploaded_by;
};

// The teams that send team files: of every league neither deleted nor below
// another, its teams by name (bytes, then id), without deleted, all-star
// and affiliate teams. Each row's local date comes from the team's date
// file.
std::vector<TEAM_FILE_DOWNLOAD_ROW> team_file_download_rows(const DATABASE* database);

// "online_league_file_team_<id>.duva.cfg" of the settings folder: the date
// of the team file last imported, one 7-byte date record.
std::string team_date_file_name(int32_t team_id);
bool read_team_date_file(const FOLDER* settings, int32_t team_id, CALENDAR_DATE* date);
bool write_team_date_file(const FOLDER* settings, int32_t team_id, const CALENDAR_DATE& date);

// True when a line of the listing names the file: the whole line, or its
// last field in a long listing, equal to the name. A name that only ends or
// begins a listed one ("old_team_5.duva") is not there.
bool listing_has_file(const char* listing, const char* name);

// The cells' texts; a state not tried, or one unknown to the download,
// shows a blank.
const char* team_file_download_text(int16_t download_status);
std::string team_file_import_cell_text(int16_t import_status);

class TEAM_FILES_DOWNLOAD {
public:
    // From the service, the rows take the service's time stamp of each
    // team's stored file as their local date where it has one.
    TEAM_FILES_DOWNLOAD(DATABASE* database, int32_t mode, int32_t source = TEAM_FILES_FROM_FTP);
    ~TEAM_FILES_DOWNLOAD();
    TEAM_FILES_DOWNLOAD(const TEAM_FILES_DOWNLOAD&) = delete;
    TEAM_FILES_DOWNLOAD& operator=(const TEAM_FILES_DOWNLOAD&) = delete;

    // Begins a run. Interactive, the first call only arms the connect wait
    // (false); frame() then starts the run once the status had a frame to
    // show. False with the result code when the server cannot be reached.
    bool start_download();
    bool stop_download();
    // One step: handles the current row, then moves to the next; false when
    // the team handled failed.
    bool download_next();
    // One frame of the dialog: the connect wait, or one step while running.
    void frame();

    DATABASE* database;
    int32_t mode;
    int32_t source;
    std::vector<TEAM_FILE_DOWNLOAD_ROW> rows;
    int32_t current = -1;
    bool running = false;
    bool finished = false;
    bool row_done = false;
    int32_t fetched = 0;
    int32_t failed = 0;
    int16_t result_code = 0;
    int16_t connect_wait = 0;
    KELM_STRING last_error;
    KELM_STRING current_team_name;
    KELM_STRING status_line;
    KELM_STRING error_line;
    KELM_STRING listing;

private:
    bool handle_row(int32_t index);
    // Fetches the row's file into the league folder; the date it carries.
    void fetch_by_ftp(TEAM_FILE_DOWNLOAD_ROW* row, const std::string& name, CALENDAR_DATE* date);
    void fetch_from_service(TEAM_FILE_DOWNLOAD_ROW* row, CALENDAR_DATE* date);
    void close_client();
    std::unique_ptr<FTP_CLIENT> client;
};
