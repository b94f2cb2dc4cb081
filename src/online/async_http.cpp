/*
 * Runs a blocking form POST on a worker thread while the caller polls for its end. start_post
 * checks the address and starts run, which works on its own strings and hands ok, body and error
 * over under the lock before it clears running. In the other direction, abort and the destructor
 * set stop, which the transfer reads through its progress callback. Only the destructor joins the
 * thread, so an object carries one started request in its life.
 */
#include "online/async_http.h"

#include <chrono>
#include <cstring>

#include "online/http_transfer.h"

namespace {

bool is_web_address(const char* url)
{
    return std::strncmp(url, "http://", 7) == 0 || std::strncmp(url, "https://", 8) == 0;
}

bool stop_asked(void* user, int64_t, int64_t)
{
    return static_cast<const std::atomic<bool>*>(user)->load();
}

}  // namespace

ASYNC_HTTP::ASYNC_HTTP(int32_t timeout, int32_t connect_timeout)
    : timeout_ms(timeout), connect_timeout_ms(connect_timeout)
{
}

ASYNC_HTTP::~ASYNC_HTTP()
{
    // Stop is set before the join, which would otherwise last until the transfer ended or timed
    // out. Destroying a std::thread that is still joinable would terminate the program.
    stop = true;
    if (worker.joinable())
        worker.join();
}

bool ASYNC_HTTP::start_post(const char* url, const std::string& form_body)
{
    // A finished worker stays joinable, so a second start is refused even after the request has
    // ended.
    if (url == nullptr || !is_web_address(url) || running || worker.joinable())
        return false;
    empty();
    {
        std::lock_guard<std::mutex> guard(lock);
        ok = false;
        body.clear();
        error.clear();
    }
    // An abort on an idle object leaves stop set, which would end the new request at once.
    stop = false;
    // Set before the thread exists: a quick worker could otherwise clear it first, and it would
    // then stay true for good.
    running = true;
    try {
        worker = std::thread(&ASYNC_HTTP::run, this, std::string(url), form_body);
    } catch (...) {
        running = false;
        return false;
    }
    return true;
}

void ASYNC_HTTP::run(std::string url, std::string form_body)
{
    std::string answer;
    HTTP_TRANSFER transfer;
    transfer.url = url.c_str();
    transfer.method = HTTP_METHOD_POST;
    transfer.form_body = &form_body;
    transfer.connect_timeout_ms = connect_timeout_ms;
    transfer.total_timeout_ms = timeout_ms;
    transfer.max_bytes = ASYNC_HTTP_MAX_BODY;
    transfer.body = &answer;
    transfer.progress = stop_asked;
    transfer.progress_user = &stop;
    bool done = false;
    std::string failure;
    if (!run_http_transfer(&transfer))
        failure = transfer.error;
    else if (transfer.status != 200)
        failure = "the server answered with status " + std::to_string(transfer.status);
    else
        done = true;
    {
        std::lock_guard<std::mutex> guard(lock);
        ok = done;
        if (done)
            body = std::move(answer);
        error = failure;
    }
    // Cleared last, so whoever sees the request ended finds its results complete.
    running = false;
}

bool ASYNC_HTTP::is_running() const
{
    return running;
}

bool ASYNC_HTTP::succeeded() const
{
    if (running)
        return false;
    std::lock_guard<std::mutex> guard(lock);
    return ok;
}

bool ASYNC_HTTP::abort()
{
    const bool was_running = running;
    stop = true;
    return was_running;
}

bool ASYNC_HTTP::wait(int32_t milliseconds) const
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (running) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void ASYNC_HTTP::get_response_body(KELM_STRING* text) const
{
    std::lock_guard<std::mutex> guard(lock);
    text->set(running ? "" : body.c_str());
}

void ASYNC_HTTP::get_error_text(KELM_STRING* text) const
{
    std::lock_guard<std::mutex> guard(lock);
    text->set(running ? "" : error.c_str());
    text->trim();
}

void append_form_field(std::string* form_body, const char* key, const char* value)
{
    static const char digits[] = "0123456789ABCDEF";
    auto encode = [form_body](const char* text) {
        // Bytes are read as unsigned so that the shift gives a valid index: 0xE9 gives 14 and 9,
        // hence "%E9".
        for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c; ++c) {
            if ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') || *c == '-' ||
                *c == '.' || *c == '_' || *c == '~') {
                form_body->push_back(char(*c));
            } else if (*c == ' ') {
                form_body->push_back('+');
            } else {
                form_body->push_back('%');
                form_body->push_back(digits[*c >> 4]);
                form_body->push_back(digits[*c & 15]);
            }
        }
    };
    if (!form_body->empty())
        form_body->push_back('&');
    encode(key);
    form_body->push_back('=');
    encode(value);
}

std::string build_form_body(const char* const* pairs, int32_t pair_count)
{
    std::string form_body;
    // A null array gives an empty body. A pair with a null half is skipped, while an empty value
    // is kept as "key=".
    for (int32_t i = 0; pairs && i < pair_count; ++i) {
        if (pairs[2 * i] && pairs[2 * i + 1])
            append_form_field(&form_body, pairs[2 * i], pairs[2 * i + 1]);
    }
    return form_body;
}
