#pragma once
// Two small text builders: a few lines about the computer for the About
// text, and the web addresses that publish a news message on two social
// networks through the maker's posting service (the caller opens them in the
// browser). The services' base addresses are settings of the deployment,
// read from app.cfg ("news_post_address", "short_news_post_address").

#include "platform/encoders.h"
#include "platform/kelm_string.h"

class SYSTEM_INFORMATION;

// What the builders take of a news message: its subject and body as plain
// text, link marks already reduced to their visible text.
struct NEWS_POST_MESSAGE {
    const char* subject = nullptr;
    const char* body = nullptr;
};

// The world's three news-post texts; empty or null ones are left out.
struct NEWS_POST_WORLD {
    const char* picture_address = nullptr;
    const char* link = nullptr;
    const char* caption = nullptr;
};

// The base address of a web service that app.cfg names under the key
// ("" when it names none), ending in "/".
void get_service_address(const char* key, KELM_STRING* out);

// The posting service under the key ("news_post_address" or
// "short_news_post_address") as app.cfg sets it: true only for an https
// address. Nothing is posted, and no posting button shown, without one.
bool posting_service_is_set(const char* key);

// Operating system, processors, free disk space and memory, one item a line.
KELM_STRING get_system_info_text();
// The same for a record already filled.
KELM_STRING get_system_info_text(const SYSTEM_INFORMATION* info);

// The address for the first network, with picture, link and caption when the
// world gives them. Empty without a message. Always true.
bool build_news_post_address(KELM_STRING* out, const NEWS_POST_WORLD* world, const NEWS_POST_MESSAGE* message);
// The address for the second network, subject only. Empty without a message.
// Always true.
bool build_short_news_post_address(KELM_STRING* out, const NEWS_POST_MESSAGE* message);
