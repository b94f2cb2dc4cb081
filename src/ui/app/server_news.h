#pragma once
// The news item the update server sends at each start, and the request that
// asks for it and carries the usage counts along. Nothing is asked while the
// app.cfg setting NEWS_SERVER_HOST_KEY is empty, as it is by default.

#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/kelm_string.h"

class ASYNC_HTTP;

// app.cfg: the update server ("host", "host:port" or a full http or https
// address; empty: no request), and the system code the request sends.
constexpr const char* NEWS_SERVER_HOST_KEY = "news_server_host";
constexpr const char* NEWS_OS_CODE_KEY = "news_os_code";
constexpr int32_t NEWS_DEFAULT_OS_CODE = 33;
constexpr int32_t NEWS_REQUEST_PAIRS = 18;

struct SERVER_NEWS {
    int32_t id = 0;
    KELM_STRING title;
    KELM_STRING message;
    KELM_STRING link_labels[3];
    KELM_STRING link_addresses[3];
    CALENDAR_DATE date;  // never sent; stays empty

    void clear();
    // Link n (0..2) has both a label and an address.
    bool has_link(int32_t n) const;
};

// The item the start screen shows; id 0 when there is none.
extern SERVER_NEWS gs_server_news;

// Reads the answer into gs_server_news: the element "NEWS" and its children
// "newsid", "title", "msg", "link1" .. "link3", "link1url" .. "link3url" (a
// missing child leaves its field). Accepted when the id is above 0 and the
// trimmed title and message are not empty; otherwise, and for a text that
// does not parse, the item is cleared and the result false.
bool parse_news_xml(const char* answer);

// The request's address for the host setting: "" when the host is empty or
// holds anything but an address (blanks, control characters, another scheme).
KELM_STRING news_request_url(const char* host);

// Starts the POST of the pairs (2 * NEWS_REQUEST_PAIRS texts, key then
// value; a pair with a missing key or value is left out) to the address.
// The object's text is emptied. False when the request could not start.
bool request_server_news(ASYNC_HTTP* request, const char* url, const char* const* pairs);
