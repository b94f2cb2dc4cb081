#pragma once
// A human manager's own options, as his options page shows and sets them:
// his switches (fired or not, general manager only, when auto-play stops),
// the limits that stop auto-play, his time zone, his contact texts and the
// decisions he leaves to the computer normally and on vacation. Each
// setter checks its value and answers false, changing nothing, when it is
// not one the options offer.

#include <cstdint>
#include <span>

class HUMAN_MANAGER;

// His on/off switches.
enum MANAGER_SWITCH : int32_t {
    MANAGER_SWITCH_CANNOT_BE_FIRED = 0,
    MANAGER_SWITCH_EXIT_ON_INJURY,
    MANAGER_SWITCH_EXIT_ON_DTD,
    MANAGER_SWITCH_EXIT_ON_MINOR_INJURIES,
    MANAGER_SWITCH_EXIT_ON_DL_ELIGIBLE,
    MANAGER_SWITCH_EXIT_ON_MESSAGE,
    MANAGER_SWITCH_EXIT_ON_TRADE_PROPOSAL,
    MANAGER_SWITCH_COUNT,
};
bool get_manager_switch(const HUMAN_MANAGER& manager, MANAGER_SWITCH which);
bool set_manager_switch(HUMAN_MANAGER& manager, MANAGER_SWITCH which, bool on);

// A choice of a list: its text and the value stored.
struct MANAGER_CHOICE {
    const char* text;
    int32_t value;
};
// The days out that stop auto-play, and the performance drops in percent
// (0: no limit).
std::span<const MANAGER_CHOICE> injury_limit_choices();
std::span<const MANAGER_CHOICE> dtd_drop_choices();
bool set_injury_days_limit(HUMAN_MANAGER& manager, int32_t days);
bool set_dtd_drop_limit(HUMAN_MANAGER& manager, int32_t percent);

// The 24 zones from UTC + 12 to UTC - 11 hours, in the list's order.
std::span<const MANAGER_CHOICE> time_zone_choices();
// The zone shown for his time zone: its whole hours, truncated toward 0
// (5.5 is UTC + 5 hours).
int32_t shown_time_zone(const HUMAN_MANAGER& manager);
// A zone of the list, stored as its whole hours.
bool set_time_zone(HUMAN_MANAGER& manager, int32_t hours);

// His contact texts and their longest lengths.
enum MANAGER_CONTACT : int32_t {
    MANAGER_CONTACT_EMAIL = 0,
    MANAGER_CONTACT_FORUM_NAME,
    MANAGER_CONTACT_MORE_INFO,
    MANAGER_CONTACT_PROFILE_NOTES,
    MANAGER_CONTACT_COUNT,
};
int32_t manager_contact_most(MANAGER_CONTACT which);
const char* get_manager_contact(const HUMAN_MANAGER& manager, MANAGER_CONTACT which);
// A null text is empty; a longer one is refused.
bool set_manager_contact(HUMAN_MANAGER& manager, MANAGER_CONTACT which, const char* text);

// Who decides each kind of decision (AI_DECISION_KIND, 0..6): the manager
// (false) or the computer (true); the vacation set is what the computer
// takes over while he is away.
bool get_team_control(const HUMAN_MANAGER& manager, int32_t kind, bool vacation);
bool set_team_control(HUMAN_MANAGER& manager, int32_t kind, bool computer, bool vacation);
// With the roster moves left to the computer, the minor-league signings
// and promotions follow them: the options set both and offer neither.
void settle_minor_league_control(HUMAN_MANAGER& manager);

// "Act as GM only": the lineups, depth charts and pitching staffs of his
// club and its farm clubs go to the computer (and come back), normally and
// on vacation.
void set_act_as_gm_only(HUMAN_MANAGER& manager, bool on);
