#pragma once
// One HTTP request run in the background (libcurl on a worker thread): the
// program starts it, goes on with its own work, and later takes the answer
// if it came, or abandons the request. The text the object is stays empty;
// it is what callers of the request object hand around.
//
// Only http and https addresses are fetched, redirects are not followed,
// and the answer is bounded: a request that takes longer than its time-out
// or answers more than ASYNC_HTTP_MAX_BODY bytes fails.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "platform/kelm_string.h"

constexpr int32_t ASYNC_HTTP_CONNECT_TIMEOUT_MS = 3000;
constexpr int32_t ASYNC_HTTP_TIMEOUT_MS = 10000;
constexpr int32_t ASYNC_HTTP_MAX_BODY = 256 * 1024;

class ASYNC_HTTP : public KELM_STRING {
public:
    explicit ASYNC_HTTP(int32_t timeout_ms = ASYNC_HTTP_TIMEOUT_MS,
                        int32_t connect_timeout_ms = ASYNC_HTTP_CONNECT_TIMEOUT_MS);
    // Aborts a request still running and waits for its thread.
    ~ASYNC_HTTP() override;
    ASYNC_HTTP(const ASYNC_HTTP&) = delete;
    ASYNC_HTTP& operator=(const ASYNC_HTTP&) = delete;

    // Starts an url-encoded form POST of the body to the address. False when
    // a request is already running, the address is not http or https, or the
    // thread cannot start.
    bool start_post(const char* url, const std::string& form_body);
    // The request was started and has not ended yet.
    bool is_running() const;
    // The request ended with an answer of status 200.
    bool succeeded() const;
    // Tells the running request to stop; true when one was running. The
    // thread ends within moments; the destructor waits for it.
    bool abort();
    // Waits up to the given time for the request to end; true when it has.
    bool wait(int32_t milliseconds) const;

    // The answer's body; empty when there is none.
    void get_response_body(KELM_STRING* text) const;
    // Why the request failed, trimmed; empty when it did not.
    void get_error_text(KELM_STRING* text) const;

    // The time-outs in milliseconds.
    int32_t timeout_ms;
    int32_t connect_timeout_ms;

private:
    void run(std::string url, std::string form_body);

    std::thread worker;
    std::atomic<bool> running{false};
    std::atomic<bool> stop{false};
    mutable std::mutex lock;  // guards what the worker hands over below
    bool ok = false;
    std::string body;
    std::string error;
};

// Appends "key=value" to the form body ("&" between pairs) with both
// url-encoded: letters, digits and "-._~" as they are, a blank as "+",
// every other byte as "%XX".
void append_form_field(std::string* form_body, const char* key, const char* value);

// The pairs of a key/value array (keys at even, values at odd places, 2 *
// pair_count texts) whose key and value are both present, in order, as an
// url-encoded form body.
std::string build_form_body(const char* const* pairs, int32_t pair_count);
