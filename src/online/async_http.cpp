#include "online/async_http.h"

#include <chrono>
#include <cstring>

#include <curl/curl.h>

namespace {

struct TRANSFER {
    std::string body;
    const std::atomic<bool>* stop = nullptr;
    bool too_large = false;
};

size_t take_body(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<TRANSFER*>(user);
    const size_t length = size * count;
    if (transfer->body.size() + length > size_t(ASYNC_HTTP_MAX_BODY)) {
        transfer->too_large = true;
        return 0;  // ends the transfer
    }
    transfer->body.append(data, length);
    return length;
}

// libcurl asks this at least once a second, also while nothing arrives, so
// an abort is seen soon.
int check_stop(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<TRANSFER*>(user)->stop->load() ? 1 : 0;
}

bool is_web_address(const char* url)
{
    return std::strncmp(url, "http://", 7) == 0 || std::strncmp(url, "https://", 8) == 0;
}

}  // namespace

ASYNC_HTTP::ASYNC_HTTP(int32_t timeout, int32_t connect_timeout)
    : timeout_ms(timeout), connect_timeout_ms(connect_timeout)
{
}

ASYNC_HTTP::~ASYNC_HTTP()
{
    stop = true;
    if (worker.joinable())
        worker.join();
}

bool ASYNC_HTTP::start_post(const char* url, const std::string& form_body)
{
    if (url == nullptr || !is_web_address(url) || running || worker.joinable())
        return false;
    empty();
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised)
        return false;
    {
        std::lock_guard<std::mutex> guard(lock);
        ok = false;
        body.clear();
        error.clear();
    }
    stop = false;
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
    TRANSFER transfer;
    transfer.stop = &stop;
    char reason[CURL_ERROR_SIZE] = {};
    bool done = false;
    std::string failure;
    CURL* curl = curl_easy_init();
    if (!curl) {
        failure = "could not create the HTTP client";
    } else {
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, form_body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(form_body.size()));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, take_body);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, check_stop);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(connect_timeout_ms));
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(timeout_ms));
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, reason);
        const CURLcode result = curl_easy_perform(curl);
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK)
            failure = transfer.too_large ? "the answer is too large" : reason[0] ? reason : curl_easy_strerror(result);
        else if (status != 200)
            failure = "the server answered with status " + std::to_string(status);
        else
            done = true;
        curl_easy_cleanup(curl);
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        ok = done;
        if (done)
            body = std::move(transfer.body);
        error = failure;
    }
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
    for (int32_t i = 0; pairs && i < pair_count; ++i) {
        if (pairs[2 * i] && pairs[2 * i + 1])
            append_form_field(&form_body, pairs[2 * i], pairs[2 * i + 1]);
    }
    return form_body;
}
