#pragma once
// One news message of a league as a page of its own: its picture, date,
// subject and text, and the two share links of the news network, which
// exist only when the settings name the sharing services' hosts.

#include <cstdint>

#include "platform/kelm_string.h"

class MAIL_MESSAGE;
class WORLD;

// Writes "league_<league>_news_<message>.html" into the leagues folder when
// both the league and the message (its 1-based id) exist, and returns that
// name in every case; written (when given) tells whether the page reached
// the disk whole.
KELM_STRING make_league_news_article_page(int32_t league_id, int32_t message_id, bool* written = nullptr);

// The app.cfg keys of the two sharing services' hosts; empty by default,
// and then no share address is made.
extern const char* const NEWS_SHARE_HOST_KEY;
extern const char* const NEWS_POST_HOST_KEY;

// "https://" + the host the key names + the path; false (the text emptied)
// when no host is set or the setting is not a plain host name (an "https://"
// before it is allowed, any other scheme is refused).
bool make_share_base_address(KELM_STRING* out, const char* key, const char* path);
// The first service's address: the plain subject and text, then the
// world's logo address, website and online league name where set, every
// value URL-encoded. False (empty) without a host.
bool make_facebook_share_url(KELM_STRING* out, const WORLD* world, MAIL_MESSAGE* message);
// The second service's address: "#duva14 " and the plain subject,
// URL-encoded. False (empty) without a host.
bool make_twitter_share_url(KELM_STRING* out, MAIL_MESSAGE* message);
