#include "online/http_transfer.h"

#include <cstring>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <strings.h>

#include <curl/curl.h>

namespace {

struct SINK {
    HTTP_TRANSFER* transfer;
    int64_t received = 0;
};

size_t take_body(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<SINK*>(user);
    HTTP_TRANSFER* transfer = sink->transfer;
    const size_t length = size * count;
    if (transfer->max_bytes > 0 && sink->received + int64_t(length) > transfer->max_bytes) {
        transfer->too_large = true;
        return 0;  // ends the transfer
    }
    if (transfer->file) {
        if (std::fwrite(data, 1, length, transfer->file) != length)
            return 0;
    } else if (transfer->body) {
        transfer->body->append(data, length);
    }
    sink->received += int64_t(length);
    return length;
}

// libcurl asks this at least once a second, also while nothing arrives.
int report_progress(void* user, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t)
{
    const HTTP_TRANSFER* transfer = static_cast<SINK*>(user)->transfer;
    if (!transfer->progress)
        return 0;
    return transfer->progress(transfer->progress_user, int64_t(received), int64_t(expected)) ? 1 : 0;
}

bool has_prefix(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// Only a host that cannot name another machine: a name that merely begins
// "127." is an ordinary DNS name and may point anywhere.
bool is_loopback_host(const char* host)
{
    if (strcasecmp(host, "localhost") == 0)
        return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host, &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    const size_t length = std::strlen(host);
    if (length < 2 || host[0] != '[' || host[length - 1] != ']')
        return false;
    const std::string inner(host + 1, length - 2);
    in6_addr v6{};
    return inet_pton(AF_INET6, inner.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

bool global_init()
{
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return initialised;
}

}  // namespace

bool is_loopback_address(const char* url)
{
    if (url == nullptr || !(has_prefix(url, "http://") || has_prefix(url, "https://")) || !global_init())
        return false;
    CURLU* parts = curl_url();
    if (!parts)
        return false;
    bool loopback = false;
    char* host = nullptr;
    if (curl_url_set(parts, CURLUPART_URL, url, 0) == CURLUE_OK &&
        curl_url_get(parts, CURLUPART_HOST, &host, 0) == CURLUE_OK && host) {
        loopback = is_loopback_host(host);
        curl_free(host);
    }
    curl_url_cleanup(parts);
    return loopback;
}

bool run_http_transfer(HTTP_TRANSFER* transfer)
{
    transfer->status = 0;
    transfer->content_length = -1;
    transfer->too_large = false;
    transfer->refused = false;
    transfer->error.clear();
    const char* url = transfer->url;
    const bool https = url && has_prefix(url, "https://");
    const bool http = url && has_prefix(url, "http://");
    if (!https && !http) {
        transfer->refused = true;
        transfer->error = "only http and https addresses are fetched";
        return false;
    }
    if (http && transfer->http_only_to_loopback && !is_loopback_address(url)) {
        transfer->refused = true;
        transfer->error = "an address outside this machine needs https";
        return false;
    }
    if (!global_init()) {
        transfer->error = "could not start the HTTP client";
        return false;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        transfer->error = "could not create the HTTP client";
        return false;
    }
    SINK sink{transfer};
    char reason[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, https ? "https" : "http");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    if (transfer->method == HTTP_METHOD_HEAD) {
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    } else if (transfer->method == HTTP_METHOD_POST) {
        static const std::string nothing;
        const std::string* form = transfer->form_body ? transfer->form_body : &nothing;
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, form->c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(form->size()));
    }
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, take_body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, report_progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &sink);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(transfer->connect_timeout_ms));
    if (transfer->total_timeout_ms > 0)
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(transfer->total_timeout_ms));
    if (transfer->stall_timeout_ms > 0) {
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long((transfer->stall_timeout_ms + 999) / 1000));
    }
    if (transfer->max_bytes > 0)
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(transfer->max_bytes));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, reason);
    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    transfer->status = int32_t(status);
    curl_off_t length = -1;
    if (curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
        transfer->content_length = int64_t(length);
    if (result == CURLE_FILESIZE_EXCEEDED)
        transfer->too_large = true;
    if (result != CURLE_OK)
        transfer->error = transfer->too_large ? "the answer is too large" : reason[0] ? reason : curl_easy_strerror(result);
    curl_easy_cleanup(curl);
    return result == CURLE_OK;
}
