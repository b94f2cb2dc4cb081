/*
 * Reads and changes a human manager's settings: notification switches, injury limits, time zone,
 * contact texts, and which kinds of decision the computer makes for him. Values from outside are
 * checked against a table, a length or a range; a refused one returns false and leaves the manager
 * untouched. An accepted one is stored and sets is_changed, even if it equals the old value.
 * Control by the computer is kept in two parallel arrays, one for normal play and one for
 * vacation, and some kinds of decision are tied together across them.
 */
#include "model/staff/manager_options.h"

#include <cmath>
#include <cstring>

#include "model/staff/human_manager.h"
#include "model/transactions/team_transactions.h"

namespace {

// Serves both as the list handed out for display and as the set of values the setter accepts, so a
// new row here is enough to allow a new limit. The same holds for the two tables below.
constexpr MANAGER_CHOICE INJURY_LIMITS[] = {
    {"No Injury Limit", 0},          {"Out for at least 3 days", 3},  {"Out for at least 5 days", 5},
    {"Out for at least 1 week", 7},  {"Out for at least 2 weeks", 14}, {"Out for at least 3 weeks", 21},
    {"Out for at least 1 month", 30}, {"Out 2 months or more", 60},
};

constexpr MANAGER_CHOICE DTD_DROPS[] = {
    {"No Limit", 0},
    {"Min. 5% performance drop", 5},
    {"Min. 10% performance drop", 10},
    {"Min. 15% performance drop", 15},
    {"Min. 20% performance drop", 20},
    {"Min. 25% performance drop", 25},
    {"30% or more performance drop", 30},
};

constexpr MANAGER_CHOICE TIME_ZONES[] = {
    {"UTC + 12 hours", 12},
    {"UTC + 11 hours", 11},
    {"UTC + 10 hours", 10},
    {"UTC + 9 hours (Japan / Korea Standard Time)", 9},
    {"UTC + 8 hours", 8},
    {"UTC + 7 hours", 7},
    {"UTC + 6 hours", 6},
    {"UTC + 5 hours", 5},
    {"UTC + 4 hours", 4},
    {"UTC + 3 hours", 3},
    {"UTC + 2 hours (Eastern European Time)", 2},
    {"UTC + 1 hour (Central European Time)", 1},
    {"UTC (Greenwich Mean Time)", 0},
    {"UTC - 1 hour", -1},
    {"UTC - 2 hours", -2},
    {"UTC - 3 hours", -3},
    {"UTC - 4 hours", -4},
    {"UTC - 5 hours (EST, Eastern Standard Time)", -5},
    {"UTC - 6 hours (CST, Central Standard Time)", -6},
    {"UTC - 7 hours (MST, Mountain Standard Time)", -7},
    {"UTC - 8 hours (PST, Pacific Standard Time)", -8},
    {"UTC - 9 hours (AST, Alaska Standard Time)", -9},
    {"UTC - 10 hours", -10},
    {"UTC - 11 hours", -11},
};

// Indexed by MANAGER_CONTACT, so the order must follow that enumeration. The lengths are bytes as
// strlen counts them, without the closing zero.
constexpr int32_t CONTACT_MOST[MANAGER_CONTACT_COUNT] = {100, 50, 255, 255};

bool offered(std::span<const MANAGER_CHOICE> choices, int32_t value)
{
    for (const MANAGER_CHOICE& choice : choices)
        if (choice.value == value)
            return true;
    return false;
}

// The one place that ties a switch to its field, shared by reading and writing so the two can't
// drift apart. Null for an unknown switch, which both callers check.
uint8_t* switch_field(HUMAN_MANAGER& manager, MANAGER_SWITCH which)
{
    switch (which) {
    case MANAGER_SWITCH_CANNOT_BE_FIRED: return &manager.cannot_be_fired;
    case MANAGER_SWITCH_EXIT_ON_INJURY: return &manager.notify_injuries;
    case MANAGER_SWITCH_EXIT_ON_DTD: return &manager.notify_dtd_injuries;
    case MANAGER_SWITCH_EXIT_ON_MINOR_INJURIES: return &manager.notify_minor_league_injuries;
    case MANAGER_SWITCH_EXIT_ON_DL_ELIGIBLE: return &manager.notify_off_dl;
    case MANAGER_SWITCH_EXIT_ON_MESSAGE: return &manager.notify_personal_messages;
    case MANAGER_SWITCH_EXIT_ON_TRADE_PROPOSAL: return &manager.notify_trade_proposals;
    default: return nullptr;
    }
}

KELM_STRING* contact_field(HUMAN_MANAGER& manager, MANAGER_CONTACT which)
{
    switch (which) {
    case MANAGER_CONTACT_EMAIL: return &manager.email_address;
    case MANAGER_CONTACT_FORUM_NAME: return &manager.forum_user_name;
    case MANAGER_CONTACT_MORE_INFO: return &manager.more_contact_info;
    case MANAGER_CONTACT_PROFILE_NOTES: return &manager.profile_notes;
    default: return nullptr;
    }
}

bool is_decision_kind(int32_t kind)
{
    return kind >= 0 && kind < HUMAN_MANAGER_DECISION_KINDS;
}

}  // namespace

bool get_manager_switch(const HUMAN_MANAGER& manager, MANAGER_SWITCH which)
{
    // The cast lets the const reader share switch_field; nothing is written through the pointer.
    const uint8_t* field = switch_field(const_cast<HUMAN_MANAGER&>(manager), which);
    return field && *field != 0;
}

bool set_manager_switch(HUMAN_MANAGER& manager, MANAGER_SWITCH which, bool on)
{
    uint8_t* field = switch_field(manager, which);
    if (!field)
        return false;
    *field = on ? 1 : 0;
    manager.is_changed = 1;
    return true;
}

std::span<const MANAGER_CHOICE> injury_limit_choices()
{
    return INJURY_LIMITS;
}

std::span<const MANAGER_CHOICE> dtd_drop_choices()
{
    return DTD_DROPS;
}

// Takes a listed value and doesn't round to the nearest: 7 is stored, 6 is refused.
bool set_injury_days_limit(HUMAN_MANAGER& manager, int32_t days)
{
    if (!offered(INJURY_LIMITS, days))
        return false;
    manager.injury_threshold = days;
    manager.is_changed = 1;
    return true;
}

bool set_dtd_drop_limit(HUMAN_MANAGER& manager, int32_t percent)
{
    if (!offered(DTD_DROPS, percent))
        return false;
    manager.dtd_threshold = percent;
    manager.is_changed = 1;
    return true;
}

std::span<const MANAGER_CHOICE> time_zone_choices()
{
    return TIME_ZONES;
}

int32_t shown_time_zone(const HUMAN_MANAGER& manager)
{
    // A damaged or absurd value shows no zone rather than overflowing.
    if (!std::isfinite(manager.time_zone) || std::fabs(manager.time_zone) > 24.0f)
        return 0;
    // Drops the fraction towards zero, so 5.5 gives 5 and -3.5 gives -3. A value such as 14 passes
    // the bound above but matches no row of TIME_ZONES.
    return int32_t(std::trunc(manager.time_zone));
}

bool set_time_zone(HUMAN_MANAGER& manager, int32_t hours)
{
    if (!offered(TIME_ZONES, hours))
        return false;
    manager.time_zone = float(hours);
    manager.is_changed = 1;
    return true;
}

int32_t manager_contact_most(MANAGER_CONTACT which)
{
    return which >= 0 && which < MANAGER_CONTACT_COUNT ? CONTACT_MOST[which] : 0;
}

const char* get_manager_contact(const HUMAN_MANAGER& manager, MANAGER_CONTACT which)
{
    const KELM_STRING* field = contact_field(const_cast<HUMAN_MANAGER&>(manager), which);
    return field ? field->c_str() : "";
}

// A text that is too long is refused whole, not cut: 256 bytes against a limit of 255 leave the
// old text standing. A null text counts as empty and clears the field.
bool set_manager_contact(HUMAN_MANAGER& manager, MANAGER_CONTACT which, const char* text)
{
    KELM_STRING* field = contact_field(manager, which);
    const char* shown = text ? text : "";
    if (!field || int32_t(std::strlen(shown)) > manager_contact_most(which))
        return false;
    field->set(shown);
    manager.is_changed = 1;
    return true;
}

bool get_team_control(const HUMAN_MANAGER& manager, int32_t kind, bool vacation)
{
    if (!is_decision_kind(kind))
        return false;
    return (vacation ? manager.vacation_computer_control[kind] : manager.computer_control[kind]) != 0;
}

// The result tells whether the kind was valid, not whether the value stuck: switching off
// AI_KIND_MINOR_SIGNINGS while the computer has the roster moves returns true, but the settling
// below puts it back to 1.
bool set_team_control(HUMAN_MANAGER& manager, int32_t kind, bool computer, bool vacation)
{
    if (!is_decision_kind(kind))
        return false;
    (vacation ? manager.vacation_computer_control : manager.computer_control)[kind] = computer ? 1 : 0;
    settle_minor_league_control(manager);
    manager.is_changed = 1;
    return true;
}

// Where the computer makes the roster moves it also gets the minor league signings and promotions,
// judged separately for normal play and vacation. It works one way: giving the roster moves back
// leaves the other two at 1. It doesn't set is_changed, so that is up to the caller.
void settle_minor_league_control(HUMAN_MANAGER& manager)
{
    for (uint8_t* control : {manager.computer_control, manager.vacation_computer_control}) {
        if (!control[AI_KIND_ROSTER_MOVES])
            continue;
        control[AI_KIND_MINOR_SIGNINGS] = 1;
        control[AI_KIND_MINOR_PROMOTIONS] = 1;
    }
}

// Lineups follow the flag in both arrays, and turning it off writes 0 over whatever was chosen for
// them before. The roster moves aren't touched, so no settling is needed. A later set_team_control
// can change a lineup kind again without altering gm_only.
void set_act_as_gm_only(HUMAN_MANAGER& manager, bool on)
{
    const uint8_t value = on ? 1 : 0;
    manager.gm_only = value;
    for (uint8_t* control : {manager.computer_control, manager.vacation_computer_control}) {
        control[AI_KIND_LINEUPS] = value;
        control[AI_KIND_MINOR_LINEUPS] = value;
    }
    manager.is_changed = 1;
}
