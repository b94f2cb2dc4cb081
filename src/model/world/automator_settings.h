#pragma once
// The commissioner's Automator settings as its panel shows and sets them:
// which steps a run takes and the two day counts. Each is stored in the
// world's settings at once and saved with the world.

#include <cstdint>

class WORLD_SETTINGS;

enum AUTOMATOR_SWITCH : int32_t {
    AUTOMATOR_BACKUP = 0,
    AUTOMATOR_RETRIEVE_FROM_SERVER,
    AUTOMATOR_RETRIEVE_FROM_PC,
    AUTOMATOR_BREAK_IF_MISSING,
    AUTOMATOR_RELEASE_DFA,
    AUTOMATOR_AUTO_PLAY,
    AUTOMATOR_LEAGUE_FILE,
    AUTOMATOR_HTML_REPORTS,
    AUTOMATOR_STATUS_REPORT,
    AUTOMATOR_RESULT_EMAILS,
    AUTOMATOR_SWITCH_COUNT,
};
bool get_automator_switch(const WORLD_SETTINGS& settings, AUTOMATOR_SWITCH which);
// False, nothing changed, for a switch outside the list.
bool set_automator_switch(WORLD_SETTINGS& settings, AUTOMATOR_SWITCH which, bool on);

enum AUTOMATOR_DAYS : int32_t {
    AUTOMATOR_DFA_DAYS = 0,
    AUTOMATOR_AUTO_PLAY_DAYS = 1,
};
// The most days a field takes: a longer run is no Automator's day.
constexpr int32_t AUTOMATOR_DAYS_MOST = 999;
// A typed day count: its leading decimal number; no number is 0, a
// negative one 0, one beyond the most the most.
int32_t parse_automator_days(const char* typed);
int32_t get_automator_days(const WORLD_SETTINGS& settings, AUTOMATOR_DAYS which);
// The typed count stored as parse_automator_days reads it; the value stored.
int32_t set_automator_days(WORLD_SETTINGS& settings, AUTOMATOR_DAYS which, const char* typed);

// The panel's greeting for the hour of the local clock (0..23).
const char* automator_greeting(int32_t hour);
