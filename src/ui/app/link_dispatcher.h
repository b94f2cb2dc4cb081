#pragma once
// The parts of the global link handler (APP_FRAMEWORK::global_handle_callback,
// global_handle_callback.cpp): the pages it opens by item number, the
// auto-play loops and what it hands to the outside world.

#include <cstdint>

#include "ui/ui_codes.h"

class CALENDAR_DATE;
class WORLD;

// Opens the page of one of the 48 item numbers the manager's reminders and
// menus link to (any other opens the manager's home page). Always 10.
int32_t open_page_item(int32_t item);

// The auto-play codes (-1018 to -1022, -1037) and the play to a scheduled
// game's date (-1036): 10 when the simulation page took over, 6 when the
// days were played here, 0 when nothing could be played.
int32_t auto_play(int32_t code, int32_t parameter);
int32_t play_to_scheduled_game(int32_t game_id);

// Whether an auto-play run of the code is over on the world's date: the
// week (a Monday other than the start), month or year has changed since the
// start, the league's playoffs (or playoff round) are over, or a league event
// of the type (done ones too when asked) is on today. Codes without an end
// of their own are over at once. The one check of every auto-play loop.
bool auto_play_end_reached(WORLD* world, int32_t code, int32_t event_type, int32_t league_id,
                           const CALENDAR_DATE& start, uint16_t start_round, bool done_events_count);

// Opens an address of a link outside the program: only an http or https
// address without blanks or control characters, or an existing file inside
// the user's data, saved games or application data folders. False (and
// nothing started) for anything else.
bool open_outside_address(const char* address);

// The help shortcuts of pages and dialogs: a help topic (from 20000000 on)
// with the page's extra value, and the help's index.
void open_help_topic(int32_t topic, int32_t value);
void open_help_index();

// What the handler uses to reach beyond the program: the day step of the
// auto-play loops and the opener of addresses. The program uses
// advance_world and open_url_in_browser.
extern bool (*auto_play_day_step)(WORLD* world, bool show_progress);
extern void (*outside_address_opener)(const char* address);
