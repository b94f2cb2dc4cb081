#pragma once
// What the deferred start-up (APP_FRAMEWORK::deferred_startup) leaves for
// the rest of the run, and its steps the tests run alone. The grid row
// heights it sets are the framework's (ui/framework/display_settings.h).

#include <cstdint>

#include "ui/framework/display_settings.h"

class ASYNC_HTTP;
class WM_ANIMATION;

// Set once the deferred start-up has done its work; the dialogs and the main
// menu wait for it.
extern bool gs_startup_complete;
// The busy strip shown while the deferred start-up works; null outside it.
extern WM_ANIMATION* gs_loading_animation;

// The news and usage flags of app.cfg (their defaults written when
// missing), the news crash marker and the installation key. True when a
// news request object would be made: news or the usage tracker on and no
// crash marker of this month.
bool prepare_news_and_usage();
// The news flags and the usage counts read (prepare_news_and_usage), then,
// when a request is wanted and the news host is set, the request for the
// newest news item started in the background with the usage data string
// (only with the user's consent). Null when nothing was asked.
ASYNC_HTTP* start_news_request();
// Takes what the request has answered so far: an accepted item becomes
// gs_server_news. A request still running is stopped; nothing waits for
// it. The object is deleted and the pointer nulled.
void collect_news_request(ASYNC_HTTP** request);
// The skin: the one "build_skin=" names, else app.cfg's CURRENT_SKIN, else
// the first installed skin that loads (stored as CURRENT_SKIN). Every
// failure ends the program.
void load_startup_skin();
