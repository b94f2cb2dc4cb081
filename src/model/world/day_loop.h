#pragma once
// The day loop: advance_world moves a loaded game on by one day. Pages,
// dialogs and automated drivers call it once per day in loops of their own
// until their target is reached or it reports that it stopped. The games of
// the day are played by WORLD::sim_todays_games (declared with the world).

#include <cstdint>

class CALENDAR_DATE;
class DATABASE;
class KELM_STRING;
class SCHEDULED_GAME;
class WORLD;

// The services above the model that a day uses; the application registers
// them at start-up. Null hooks are skipped.
struct DAY_LOOP_SERVICES {
    // Creates or refreshes the players' baseball card files of the year.
    void (*update_bb_card_files)(int32_t year) = nullptr;
    // Closes the upload engine's connection; null while there is no engine.
    void (*ftp_upload_reset)() = nullptr;
    // Saves the open game without closing it; null saves through
    // DATABASE::save_database.
    bool (*save_database)(DATABASE* database) = nullptr;
};
void set_day_loop_services(const DAY_LOOP_SERVICES& services);

// Plays today's remaining games, stops when the user must act, then runs the
// end of the day, moves the date on and runs the start of the new date.
// True when the date moved on; false when the day stopped on the current
// date (a user action is pending). show_progress is passed on to
// WORLD::sim_todays_games.
bool advance_world(WORLD* world, bool show_progress);

// The progress text of a day's games: the date (month/day/year), then the
// state of the active manager's league and, in spring training or the
// regular season, his team's record ("Name: 90-72, .556, 3.5 GB, 2nd").
void make_sim_status_text(WORLD* world, KELM_STRING* text);

// A game of the day: neither played nor deleted, and dated that day. False
// for null.
bool is_open_game_of_day(const SCHEDULED_GAME* game, const CALENDAR_DATE& day);
