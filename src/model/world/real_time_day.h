#pragma once
// The real-time day's reach above the model: the clock, the page refreshes,
// the live pages and the upload engine. The application registers the
// services at start-up; null ones are skipped (a null clock is the
// platform's tick count).

#include <cstdint>
#include <string>

class CALENDAR_DATE;
class FOLDER;
class GAME;
class WORLD;

struct REAL_TIME_SERVICES {
    uint32_t (*tick_count)() = nullptr;
    void (*mark_all_pages_for_update)() = nullptr;
    void (*refresh_top_bar)() = nullptr;
    // Refreshes the league schedule page when it is the current page in its
    // live or its scoreboard view; false when it is not.
    bool (*refresh_live_schedule)() = nullptr;
    int32_t (*count_shown_popups)() = nullptr;
    // Writes the real-time page (0 the live page, 1 the day's archive) as
    // that file of the league's real_time_sim folder; false when it could not.
    bool (*make_real_time_sim_page)(int32_t kind, const char* file_name) = nullptr;
    bool (*make_game_log_page)(GAME* game) = nullptr;
    // The upload engine: created, reset and given the world's upload
    // settings, counters and remote paths on first use; false when it
    // cannot be.
    bool (*ftp_engine_ready)(WORLD* world) = nullptr;
    void (*ftp_queue)(const FOLDER* local_folder, const char* file_name, const char* remote_path) = nullptr;
    void (*ftp_monitor)() = nullptr;
};
void set_real_time_services(const REAL_TIME_SERVICES& services);
// The pages register their live refresh apart from the application's
// services (they are registered first); a refresh set in the services wins.
void set_live_schedule_refresh(bool (*refresh)());

// A remote path: base and tail joined with "/", every "\" made "/" and every
// doubled "//" made one.
std::string join_remote_path(const char* base, const char* tail);

// The real-time page's file name: "index.html" for the live page (kind 0),
// "real_time_sim_" + the date as year-month-day ("2014-04-07") + ".html" for
// the day's archive (kind 1).
std::string real_time_sim_page_name(int32_t kind, const CALENDAR_DATE& date);

// Uploads the real-time page of the kind (0 "index.html", 1 the day's
// archive page) with the running games' box scores and logs; true at once
// outside an online league with broadcasting on, false when the page or
// the upload engine could not be set up.
bool broadcast_rts(WORLD* world, int32_t kind);
