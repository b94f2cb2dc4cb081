#pragma once
// The commissioner's dialogs that fetch every general manager's team file
// and import it, a team a frame, with a table of what each team's file did:
// DOWNLOAD_LEAGUE_FILES from the league's FTP server, and
// SKARVET_DOWNLOAD_TEAM_FILES from the online-league service. The run
// itself is TEAM_FILES_DOWNLOAD's; the dialog only shows its rows.

#include <cstdint>
#include <vector>

#include "online/team_files_download.h"
#include "ui/framework/dialog_base.h"

class DATABASE;
class WM_GRID;
class WM_SCRIPT;

class TEAM_FILES_DOWNLOAD_DIALOG : public DIALOG_BASE {
public:
    ~TEAM_FILES_DOWNLOAD_DIALOG() override;
    int32_t monitor() override;

    bool start_download() { return run.start_download(); }
    bool stop_download();

    TEAM_FILES_DOWNLOAD run;
    WM_GRID* table = nullptr;  // owned through the children

protected:
    TEAM_FILES_DOWNLOAD_DIALOG(DATABASE* database, int32_t mode, int32_t source, const char* title, int32_t help_id,
                               WM_EVENT_CALLBACK owner_callback);
    bool setup(bool with_uploader);
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);
    int32_t start_code = 0;
    int32_t close_code = 0;
    int32_t help_code = 0;

private:
    struct ROW_CELLS {
        WM_SCRIPT* local_date = nullptr;
        WM_SCRIPT* download = nullptr;
        WM_SCRIPT* import = nullptr;
        WM_SCRIPT* team_date = nullptr;
    };
    void show_rows();
    WM_SCRIPT* put_text(int32_t column, int32_t row, const char* text);
    int32_t help_id;
    WM_EVENT_CALLBACK owner_callback;
    std::vector<ROW_CELLS> cells;
    WM_SCRIPT* status_cell = nullptr;
    WM_SCRIPT* error_cell = nullptr;
    int32_t columns = 0;
};

class SKARVET_DOWNLOAD_TEAM_FILES : public TEAM_FILES_DOWNLOAD_DIALOG {
public:
    SKARVET_DOWNLOAD_TEAM_FILES(WM_EVENT_CALLBACK owner_callback, DATABASE* database, int32_t mode);
};

class DOWNLOAD_LEAGUE_FILES : public TEAM_FILES_DOWNLOAD_DIALOG {
public:
    DOWNLOAD_LEAGUE_FILES(WM_EVENT_CALLBACK owner_callback, DATABASE* database, const char* title,
                          const char* help_caption, int32_t help_code, const char* start_caption, int32_t start_code,
                          const char* cancel_caption, int32_t cancel_code, int32_t mode);
};
