/*
 * Reads and writes the Automator's switches and day counts directly in the world's settings, which
 * hold all the state; nothing is kept here. Both switch functions go through one lookup from
 * switch to field, so a new switch needs a case there. Typed day counts pass through the parser
 * before they are stored, which keeps them from 0 to 999.
 */
#include "model/world/automator_settings.h"

#include <cctype>
#include <cstdint>

#include "model/world/world_settings.h"

namespace {

// The first hour that counts as afternoon, so 12 is still greeted as morning.
constexpr int32_t AFTERNOON = 13;
constexpr int32_t EVENING = 18;

// Gives null for a value outside the list, such as AUTOMATOR_SWITCH_COUNT; both callers test for
// it before touching the field.
uint8_t* switch_field(WORLD_SETTINGS& settings, AUTOMATOR_SWITCH which)
{
    switch (which) {
    case AUTOMATOR_BACKUP: return &settings.automate_backup;
    case AUTOMATOR_RETRIEVE_FROM_SERVER: return &settings.automate_retrieve_from_server;
    case AUTOMATOR_RETRIEVE_FROM_PC: return &settings.automate_retrieve_from_pc;
    case AUTOMATOR_BREAK_IF_MISSING: return &settings.automate_break_on_missing_files;
    case AUTOMATOR_RELEASE_DFA: return &settings.automate_dfa_release;
    case AUTOMATOR_AUTO_PLAY: return &settings.automate_auto_play;
    case AUTOMATOR_LEAGUE_FILE: return &settings.automate_league_file;
    case AUTOMATOR_HTML_REPORTS: return &settings.automate_html_reports;
    case AUTOMATOR_STATUS_REPORT: return &settings.automate_status_report;
    case AUTOMATOR_RESULT_EMAILS: return &settings.automate_result_emails;
    default: return nullptr;
    }
}

}  // namespace

bool get_automator_switch(const WORLD_SETTINGS& settings, AUTOMATOR_SWITCH which)
{
    // The const is cast away only to share the lookup; the field is just read.
    const uint8_t* field = switch_field(const_cast<WORLD_SETTINGS&>(settings), which);
    return field && *field != 0;
}

bool set_automator_switch(WORLD_SETTINGS& settings, AUTOMATOR_SWITCH which, bool on)
{
    uint8_t* field = switch_field(settings, which);
    if (!field)
        return false;
    *field = on ? 1 : 0;
    return true;
}

// "7days" gives 7, since reading stops at the first character that is no digit. Only spaces are
// skipped in front, and "- 5" gives 0.
int32_t parse_automator_days(const char* typed)
{
    if (!typed)
        return 0;
    while (*typed == ' ')
        ++typed;
    bool negative = false;
    if (*typed == '-' || *typed == '+')
        negative = *typed++ == '-';
    int64_t value = 0;
    // isdigit is undefined for negative values, which a plain char can hold, hence the cast.
    for (; std::isdigit(static_cast<unsigned char>(*typed)); ++typed) {
        value = value * 10 + (*typed - '0');
        if (value > AUTOMATOR_DAYS_MOST)
            value = AUTOMATOR_DAYS_MOST + 1;  // no overflow however long the text
    }
    if (negative)
        return 0;
    return value > AUTOMATOR_DAYS_MOST ? AUTOMATOR_DAYS_MOST : int32_t(value);
}

int32_t get_automator_days(const WORLD_SETTINGS& settings, AUTOMATOR_DAYS which)
{
    // Any value other than AUTOMATOR_DFA_DAYS means the auto-play count, here and in the setter.
    return which == AUTOMATOR_DFA_DAYS ? settings.automate_dfa_days : settings.automate_auto_play_days;
}

int32_t set_automator_days(WORLD_SETTINGS& settings, AUTOMATOR_DAYS which, const char* typed)
{
    const int32_t days = parse_automator_days(typed);
    (which == AUTOMATOR_DFA_DAYS ? settings.automate_dfa_days : settings.automate_auto_play_days) = days;
    return days;
}

const char* automator_greeting(int32_t hour)
{
    if (hour < AFTERNOON)
        return "Good morning, Commissioner. Welcome to the Automator. What would you like to do today?";
    if (hour < EVENING)
        return "Good afternoon, Commissioner. Welcome to the Automator. What would you like to do today?";
    return "Good evening, Commissioner. Welcome to the Automator. What would you like to do tonight?";
}
