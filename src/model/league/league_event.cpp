/*
 * Names the dated events of a season calendar, tells which of them wait for the user, and moves an
 * event to and from a data device. A single table holds the text and the user flag by type, and
 * both lookups reach it through one range-checked helper, so an unknown type yields an empty text
 * and no user action. Types whose table text is empty get their names from the two builders, out
 * of an award name or a week number. Reading and writing list the same fields in the same order,
 * and a change to one has to be made in the other.
 */
#include "model/league/league_event.h"

namespace {

// A row has no type number of its own: its position is the type, so a row put in or moved shifts
// the meaning of those after it.
struct EVENT_TYPE_INFO {
    const char* text;
    bool user_acts;
};

// Indexed by type - 1. Types 22 to 25 and 32 are named from league data.
const EVENT_TYPE_INFO event_types[LEAGUE_EVENT_TYPE_COUNT] = {
    {"Inaugural Draft", true},
    {"First-Year Player Draft", true},
    {"First-Year Player Draft Pool Is Published", false},
    {"Rule 5 Draft", true},
    {"Trading Deadline", false},
    {"Expansion Draft Protection Lists Deadline", true},
    {"Expansion Draft", true},
    {"Salary Arbitration Hearings", false},
    {"Roster Expansion", false},
    {"Preseason begins", false},
    {"Spring Training Begins", false},
    {"OPENING DAY", false},
    {"Regular Season Ends", false},
    {"All-Star Teams announced", false},
    {"PLAYOFFS BEGIN", false},
    {"Playoffs are over, the Offseason starts", false},
    {"Eligible Players file for free agency", false},
    {"Winter Meetings start", false},
    {"Winter Meetings end", false},
    {"All-Star Game", false},
    {"Manager of the Year Award announced", false},
    {"", false},
    {"", false},
    {"", false},
    {"", false},
    {"Draft Pick Signing Deadline", false},
    {"International FA Signing Period Begins", false},
    {"Free Agent Draft", true},
    {"Batter of the Month Award Announcement", false},
    {"Pitcher of the Month Award Announcement", false},
    {"Rookie of the Month Award Announcement", false},
    {"", false},
};

// The space at the end matters, as the week number is appended directly: week 3 ends in "Week no.
// 3".
const char* const PLAYER_OF_WEEK_TEXT = "Player of the Week Award Announcement, Week no. ";

const EVENT_TYPE_INFO* find_type(int32_t type)
{
    // Types count from 1, so 32 is the last row, at index 31, while 0 and 33 give null.
    if (type < 1 || type > LEAGUE_EVENT_TYPE_COUNT)
        return nullptr;
    return &event_types[type - 1];
}

}  // namespace

const char* const LEAGUE_EVENT_TEXT_SPRING_TRAINING_NEXT_SEASON = "Spring Training begins";
const char* const LEAGUE_EVENT_TEXT_REGULAR_SEASON_NEXT_SEASON = "Regular Season begins";
const char* const LEAGUE_EVENT_TEXT_OFFSEASON_NO_PLAYOFFS = "Offseason starts";

bool LEAGUE_EVENT::get_from_data_device(DATA_DEVICE* device)
{
    // The chain stops at the first read that fails; the fields after it keep the values they had,
    // so a false result can leave the event partly filled.
    return read_long(device, &event_id) && read_long(device, &league_id) && read_long(device, &type)
        && start_date.get_from_data_device(device) && name.get_from_data_device(device)
        && read_char(device, &event_over) && read_char(device, &deleted)
        && read_char(device, &needs_human_action);
}

bool LEAGUE_EVENT::put_to_data_device(DATA_DEVICE* device)
{
    return write_long(device, event_id) && write_long(device, league_id) && write_long(device, type)
        && start_date.put_to_data_device(device) && name.put_to_data_device(device)
        && write_char(device, event_over) && write_char(device, deleted)
        && write_char(device, needs_human_action);
}

const char* get_league_event_text(int32_t type)
{
    const EVENT_TYPE_INFO* info = find_type(type);
    // The text belongs to the static table; callers must not free it.
    return info ? info->text : "";
}

KELM_STRING make_award_event_name(const char* award_name)
{
    // A null award name is taken as empty, which leaves just " announced".
    KELM_STRING name(award_name ? award_name : "");
    name.append(" announced");
    return name;
}

KELM_STRING make_player_of_week_event_name(int32_t week)
{
    KELM_STRING name(PLAYER_OF_WEEK_TEXT);
    name.append_int(week);
    return name;
}

bool league_event_type_needs_human_action(int32_t type)
{
    const EVENT_TYPE_INFO* info = find_type(type);
    return info && info->user_acts;
}
