#pragma once
// The program's blocking HTTP connection ("HTTP_CONNECTION" in messages):
// a GET into memory or into a file, a HEAD for a resource's size and the
// form POST of the online-league service, each on the calling thread. While
// a transfer runs it reports its progress to the caller's routine and keeps
// the window alive, at most every callback interval; once the routine asked
// to stop, every later transfer of the object stops too, so each download a
// user can cancel gets an object of its own.
//
// What it sends or fetches outside this machine goes over https with the
// certificate and the host name checked; answers are bounded.

#include <cstdint>
#include <string>

#include "platform/kelm_string.h"

class FOLDER;

// The largest answer taken into memory or into a file.
constexpr int64_t HTTP_MAX_ANSWER_BYTES = 64 * 1024 * 1024;
// What stands in a log where a password digest or a key would.
constexpr const char* HTTP_LOG_MASK = "********";

// Gets the expected size and the percent done; true asks to stop.
using HTTP_PROGRESS_CALLBACK = bool (*)(int32_t total, int32_t percent);

// One field of a form; a confidential value never reaches the log.
struct HTTP_FORM_FIELD {
    const char* name = nullptr;
    const char* value = nullptr;
    bool confidential = false;
};

class HTTP_PROGRESS {
public:
    HTTP_PROGRESS();
    HTTP_PROGRESS(const HTTP_PROGRESS&) = delete;
    HTTP_PROGRESS& operator=(const HTTP_PROGRESS&) = delete;

    void set_progress_interval();
    // The size of the resource from a HEAD request answered with 200; else -1.
    int32_t get_content_length(const char* url);
    // GET of the address: with a name into that file of the folder (one
    // try), without one into received_bytes (three tries).
    bool load_file(const char* name, const char* url, const FOLDER* folder);
    // The form POST of path on host (scheme and authority, as
    // "https://example.org"). Any answer is success, its body in page_text.
    // Mode "upload" sends the file as "bindata", mode "download" deletes it
    // first; both only when folder and file are given.
    bool load_page(const char* mode, const char* path, const char* host, const HTTP_FORM_FIELD* params,
                   int32_t count, const FOLDER* folder, const char* file);
    // Cuts the first CDATA section out of page_text into cdata_text.
    bool get_cdata_text();
    // The transfer's percent-done event: throttled on one tick for every
    // object, it calls the progress routine and pumps the window once.
    void percent_done(int32_t percent, bool* abort);

    HTTP_PROGRESS_CALLBACK progress_callback = nullptr;
    int32_t callback_interval_ms = 250;
    bool abort_requested = false;
    int32_t callback_total = 0;
    KELM_STRING cdata_text;
    std::string received_bytes;
    KELM_STRING page_text;
    int32_t timeout_ms = 30000;
    int32_t content_length = 0;
    // The last failure's text; empty after a success.
    std::string last_error;
    // The HTTP status of the last answer; 0 when none came.
    int32_t last_status = 0;

    // The tick of the last progress call of any object.
    static uint32_t last_progress_tick;
    // The waits after each failed try of the three; tests shorten them.
    static int32_t retry_sleep_ms[3];

private:
    bool transfer_with_retries(struct HTTP_TRANSFER* transfer, int32_t tries);
};

// The host part of an address: "http://" taken off, trimmed, cut at the first "/".
KELM_STRING get_url_host(const char* url);
// The base, "/" unless it ends with one, then the name when given.
KELM_STRING join_url(const char* base, const char* name);
// The service's own encoding: line feed, blank, ASCII punctuation and most
// 8-bit letters as "%XX"; false only for a null text. Not the platform's
// url_encode, which keeps "-._~" and encodes the rest of the 8-bit range.
bool online_url_encode(KELM_STRING* out, const char* text);

// The progress routines of the global progress dialog; (-1, -1) resets.
bool report_download_progress(int32_t total, int32_t percent);
bool report_ftp_download_percent(int32_t percent);
