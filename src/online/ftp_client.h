#pragma once
// The program's FTP client over libcurl. One easy handle per client keeps
// the control connection open between requests; transfers run on a multi
// handle that get and put poll on the caller's thread, calling the caller's
// progress callback, which may cancel. libcurl has no "current folder", so
// the client keeps its own: every request names the folder it is meant for,
// and libcurl's CWDs follow from the URL.
//
// Passwords never reach a trace or the session log: the lines that carry
// them (USER, PASS, AUTH) are masked. Every request is bounded by the
// connect, response and idle time-outs, so nothing waits for ever.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/kelm_string.h"

class DEBUG_STREAM;
class FOLDER;

using FTP_PROGRESS_CALLBACK = bool (*)(int32_t percent);  // true: cancel

class FTP_CLIENT {
public:
    FTP_CLIENT();
    ~FTP_CLIENT();
    FTP_CLIENT(const FTP_CLIENT&) = delete;
    FTP_CLIENT& operator=(const FTP_CLIENT&) = delete;

    void set_callback_rate_ms(int32_t milliseconds);
    bool set_passive_mode();
    bool set_active_mode();
    // passive_mode 2 passive, 1 active, anything else keeps the last choice;
    // security 1 AUTH SSL, 2 AUTH TLS, both demanded and with the server's
    // certificate and host name checked. Null texts count as empty.
    bool open(const char* host, const char* user, const char* password, uint16_t port, int32_t passive_mode,
              int32_t security);
    void close();
    // A folder path: "/" first makes it absolute, otherwise it is taken from
    // the current folder. Levels "." and ".." and control characters are
    // refused, so a name from settings or a team cannot leave the folder it
    // is given or add a command.
    bool cd(const char* folder);
    bool mkdir(const char* folder);
    bool set_bin_mode();
    bool set_timeout();
    // File names are bare names in the current folder (no "/").
    bool get(const FOLDER* local_folder, const char* name);
    bool put(const FOLDER* local_folder, const char* name, const char* remote_name);
    bool get_dir_listing(const char* pattern, KELM_STRING* text);
    bool get_remote_file_size(const char* name, int64_t* size);
    // 14 digits YYYYMMDDhhmmss; true with an empty text when the file is not
    // there; false when it is there and its time cannot be read.
    bool get_remote_file_mod_time(const char* name, KELM_STRING* text);
    bool remove_remote_file(const char* name);
    bool rename_remote_file(const char* from, const char* to);

    // The current remote folder as the client tracks it ("" the login folder).
    const std::string& current_folder() const { return folder_text; }
    bool is_passive() const { return passive; }

    KELM_STRING error_text;  // after a failed upload: why
    int32_t timeout_ms = 30000;
    int64_t file_size = 0;
    FTP_PROGRESS_CALLBACK upload_progress = nullptr;
    FTP_PROGRESS_CALLBACK download_progress = nullptr;
    int32_t callback_rate_ms = 300;
    bool cancel_requested = false;
    DEBUG_STREAM* trace_stream = nullptr;
    int32_t send_buffer_size = 131072;
    // The server's protocol dialogue, USER, PASS and AUTH masked.
    std::string session_log;

private:
    struct REQUEST;
    void trace(const char* name, const std::string& message) const;
    void disconnect();
    bool configured() const;
    void apply_connection(void* easy) const;
    bool run_command(const std::string& url_path, const std::vector<std::string>& commands, std::string* replies,
                     std::string* error);
    bool transfer(const char* name, bool upload, const std::string& url, void* file, FTP_PROGRESS_CALLBACK callback,
                  std::string* error, bool* cancelled);
    std::string url_for(const std::string& path) const;

    void* easy = nullptr;   // CURL*
    void* multi = nullptr;  // CURLM*
    bool passive = false;
    bool is_open = false;
    std::string host_text;
    std::string user_text;
    std::string password_text;
    uint16_t port_number = 21;
    int32_t security_mode = 0;
    std::string folder_path;  // the folder as URL path segments, encoded
    std::string folder_text;  // the same as the user gave it
    std::string last_error;
    uint32_t last_callback_ms = 0;
    // Set by the debug callback while an upload's STOR was accepted.
    bool store_accepted = false;
    friend int ftp_client_debug(void*, int, char*, size_t, void*);
};

// A path's levels percent-encoded one by one for an FTP URL ("a b/c" ->
// "a%20b/c"; an absolute path starts with "%2F"); false for a level "." or
// "..", an empty middle level or a control character.
bool ftp_encode_path(const char* path, std::string* encoded);
// A name that stays in its folder: not empty, not "." or "..", no "/",
// "\" or control character.
bool ftp_is_bare_name(const char* name);
// A protocol line as it may be shown: the argument of USER, PASS, ACCT and
// AUTH replaced by "****".
std::string ftp_masked_line(const std::string& line);

// What every FTP request of the program sets on its libcurl handle: the
// login, the data connection's direction, the demanded and checked TLS, and
// the time-outs that keep a request from waiting for ever.
struct FTP_CONNECTION_OPTIONS {
    const char* user;
    const char* password;
    bool passive;
    int32_t security;  // 1 AUTH SSL, 2 AUTH TLS, else plain
    int32_t timeout_ms;
    int32_t buffer_size;
};
void ftp_set_connection_options(void* curl, const FTP_CONNECTION_OPTIONS& options);

// The transfer library cannot open an active data connection under SSL or
// TLS (the transfer breaks off), so an active secure session is refused
// with this text rather than moved to passive behind the user's back.
constexpr const char* FTP_ACTIVE_SECURE_REFUSED =
    "Active mode cannot be used with SSL or TLS: choose passive mode in the FTP settings.";
bool ftp_mode_is_usable(bool passive, int32_t security);
// The upload buffer within libcurl's bounds.
int32_t ftp_upload_buffer_size(int32_t wanted);
// "ftp://host:port/" and the encoded path.
std::string ftp_url(const std::string& host, uint16_t port, const std::string& encoded_path);
// A host text that cannot change the URL it is put in.
bool ftp_is_host_name(const char* host);
// The argument of a server's "213" answer to MDTM: 14 digits (a fraction
// may follow) that make a real date and time; false for anything else.
bool ftp_read_mod_time(const std::string& argument, std::string* digits);
// The argument of a "213" answer to SIZE: digits only, within a sane bound.
bool ftp_read_size(const std::string& argument, int64_t* size);
