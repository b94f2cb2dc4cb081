#pragma once
// SKARVET_UPLOAD_DIALOG: the commissioner's league file for a league
// registered with the online-league service. It creates the league file (a
// patch when possible, or a full file), uploads the youngest one to the
// league's FTP space, publishes its status to the service, and shows which
// version is here and which one the service knows.

#include <cstdint>
#include <string>

#include "online/league_file_engine.h"
#include "online/league_file_upload.h"
#include "ui/framework/dialog_base.h"

class DATABASE;
class HYPER_TEXT;
class WM_BUTTON;
class WM_GRID;

constexpr int32_t SKARVET_UPLOAD_DIALOG_ID = 1040;

constexpr int32_t SKARVET_UPLOAD_FORCE_FULL = 100;
constexpr int32_t SKARVET_UPLOAD_CREATE = 101;
constexpr int32_t SKARVET_UPLOAD_OPEN_FOLDER = 102;
constexpr int32_t SKARVET_UPLOAD_UPLOAD = 103;
constexpr int32_t SKARVET_UPLOAD_PUBLISH = 104;

// The size of the league file created last, for the upload's progress text.
extern int32_t skarvet_upload_file_size;

class SKARVET_UPLOAD_DIALOG : public DIALOG_BASE, public LEAGUE_FILE_LOG_TABLE {
public:
    // help_code and close_code go to the owner's callback; the automator
    // makes it with automatic set and calls the operations itself.
    SKARVET_UPLOAD_DIALOG(DATABASE* database, int32_t help_code, int32_t close_code, WM_EVENT_CALLBACK owner_callback,
                          bool automatic, bool save_first);
    ~SKARVET_UPLOAD_DIALOG() override;

    int32_t monitor() override;
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);
    int32_t handle(WM_SCREEN_OBJECT* sender, int32_t code);

    bool create_league_file(bool force_full, std::string* out_text);
    bool upload_league_file(std::string* out_text);
    bool publish_league_file_status();
    void refresh_league_file_info();

    // The log table's rows, one text a row.
    void show_line(int32_t row, const char* text) override;
    void add_log_row(const std::string& text);

    DATABASE* database = nullptr;  // not owned
    LOCAL_LEAGUE_FILE league_file;
    std::string info_text;
    bool upload_requested = false;
    bool automatic = false;
    HYPER_TEXT* info = nullptr;    // owned through the children
    WM_GRID* log_table = nullptr;  // owned through the children
    WM_BUTTON* folder_button = nullptr;  // owned through the children
    int16_t next_log_row = 1;

private:
    bool setup();
    void enable_folder_button(bool enabled, const std::string& caption);
};
