#pragma once
// Sending the league's reports to its web server over FTP: file by file
// from the files list (one entry per frame, the remote folder changed only
// when the next file's folder differs), or the archive made last, with the
// unpack script beside the PHP archive. The report upload dialog arms the
// starts, shows what is going on and calls upload_next_file each frame; its
// automated run calls the same operations in a loop.

#include <cstdint>
#include <string>

#include "model/world/transfer_settings.h"
#include "platform/kelm_string.h"
#include "platform/text_file.h"

class FTP_CLIENT;
struct REPORT_UPLOAD_FILES;

constexpr int32_t REPORT_UPLOAD_RECONNECTS = 4;
constexpr uint32_t REPORT_UPLOAD_RECONNECT_PAUSE_MS = 3000;

enum REPORT_ARCHIVE_UPLOAD : int32_t {
    REPORT_ARCHIVE_NONE = 0,
    REPORT_ARCHIVE_PHP = 1,
    REPORT_ARCHIVE_PLAIN = 2,
};

// files_url, a "/" unless it ends with one, and the unpack script's name.
std::string unpack_script_address(const char* files_url);
// The address as a log may hold it: a "user:password@" before the host is
// left out.
std::string address_without_login(const std::string& address);
// "1st", "2nd", "3rd", "4th" (and on with "th").
std::string attempt_ordinal(int32_t attempt);

class REPORT_TRANSFER {
public:
    // The archive comes from files, which must outlive the transfer.
    REPORT_TRANSFER(const FTP_SETTINGS& settings, REPORT_UPLOAD_FILES* files);
    ~REPORT_TRANSFER();
    REPORT_TRANSFER(const REPORT_TRANSFER&) = delete;
    REPORT_TRANSFER& operator=(const REPORT_TRANSFER&) = delete;

    // Both check the settings, connect and get ready; false (with the reason
    // shown) when nothing can be sent.
    bool start_upload();
    bool start_archive_upload(bool php);
    // One entry of the list; true when it reached the server.
    bool upload_next_file();
    // The archive (and the unpack script for the PHP one) in one call; true
    // when everything arrived. Sets open_browser_request for the PHP archive.
    bool upload_archive();
    bool stop_upload();
    void close_connection();
    const KELM_STRING& get_error_text() const { return error_text; }

    // Waits between reconnects; tests give a clock of their own.
    void (*pause)(uint32_t milliseconds);

    FTP_SETTINGS settings;
    REPORT_UPLOAD_FILES* files;
    FTP_CLIENT* client = nullptr;
    TEXT_FILE list;
    bool list_open = false;
    bool running = false;
    int32_t archive_upload = REPORT_ARCHIVE_NONE;
    bool open_browser_request = false;
    int32_t total = 0;
    int32_t uploaded = 0;
    int32_t errors = 0;
    std::string current_remote_folder;
    int32_t folder_changes = 0;  // moves of the client to another folder
    KELM_STRING error_text;
    KELM_STRING status;

private:
    bool settings_usable();
    bool connect(bool with_progress);
    bool reconnect(int32_t* attempts);
    bool put_entry(char code, const char* name, const std::string& target);
    void lose_connection();
    bool finish_step(bool result);
};
