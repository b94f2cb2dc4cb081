#pragma once
// The one libcurl transfer under every HTTP request of the program: the
// blocking connection of the online-league service and the downloads, and
// the background request that runs it on a thread. One place sets what
// every request shares: only http and https, no redirects, certificates and
// host names checked, the answer bounded, and a stall ends the request.

#include <cstdint>
#include <cstdio>
#include <string>

enum HTTP_METHOD : int32_t { HTTP_METHOD_GET, HTTP_METHOD_HEAD, HTTP_METHOD_POST };

// Told how far the answer came (bytes so far, expected bytes or 0 when
// unknown); true stops the transfer.
using HTTP_TRANSFER_PROGRESS = bool (*)(void* user, int64_t received, int64_t expected);

struct HTTP_TRANSFER {
    const char* url = nullptr;
    HTTP_METHOD method = HTTP_METHOD_GET;
    // The url-encoded form of a POST.
    const std::string* form_body = nullptr;
    int32_t connect_timeout_ms = 30000;
    // The whole request at most this long; 0 sets no such limit.
    int32_t total_timeout_ms = 0;
    // No byte for this long ends the request; 0 sets no such limit.
    int32_t stall_timeout_ms = 0;
    // An answer longer than this ends the request as too large.
    int64_t max_bytes = 0;
    // Plain http only to this machine: what travels to another host travels
    // over TLS.
    bool http_only_to_loopback = false;
    // The answer goes into the text, or into the open file when given.
    std::string* body = nullptr;
    FILE* file = nullptr;
    HTTP_TRANSFER_PROGRESS progress = nullptr;
    void* progress_user = nullptr;

    // Filled by the transfer.
    int32_t status = 0;
    int64_t content_length = -1;
    bool too_large = false;
    bool refused = false;  // not sent at all (address or scheme refused)
    std::string error;
};

// True when an answer came in whole (of any status); false with the reason
// in error otherwise.
bool run_http_transfer(HTTP_TRANSFER* transfer);

// True for an http or https address whose host is this machine
// (127.0.0.0/8, ::1 or "localhost").
bool is_loopback_address(const char* url);
