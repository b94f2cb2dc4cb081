#pragma once
// The manager options view's form: the active manager's profile, play
// modes, contacts and auto-play exits (the left grid), the decisions he
// leaves to the computer normally and on vacation, and his news (the right
// grid). Each row reads and sets his record through the model's checked
// operations (model/staff/manager_options.h, manager_actions.h); the
// password and commissioner-mode boxes go to the page's prompts instead.

#include <cstdint>
#include <span>
#include <string>

#include "ui/forms/option_grid.h"

class HUMAN_MANAGER;
class TEAM;

// The codes the view's controls send.
enum MANAGER_OPTIONS_CODE : int32_t {
    // Team control (normally), by decision.
    MANAGER_OPTIONS_CODE_CONTROL_ROSTER_MOVES = 1,
    MANAGER_OPTIONS_CODE_CONTROL_LINEUPS = 2,
    MANAGER_OPTIONS_CODE_CONTROL_MINOR_SIGNINGS = 3,
    MANAGER_OPTIONS_CODE_CONTROL_TRANSACTIONS = 4,
    MANAGER_OPTIONS_CODE_CONTROL_TRADES = 5,
    // While on vacation.
    MANAGER_OPTIONS_CODE_VACATION_ROSTER_MOVES = 6,
    MANAGER_OPTIONS_CODE_VACATION_LINEUPS = 7,
    MANAGER_OPTIONS_CODE_VACATION_MINOR_SIGNINGS = 8,
    MANAGER_OPTIONS_CODE_VACATION_TRANSACTIONS = 9,
    MANAGER_OPTIONS_CODE_VACATION_TRADES = 10,
    // Auto-play exits.
    MANAGER_OPTIONS_CODE_INJURY_LIMIT = 11,
    MANAGER_OPTIONS_CODE_EXIT_ON_INJURY = 12,
    MANAGER_OPTIONS_CODE_EXIT_ON_DTD = 13,
    MANAGER_OPTIONS_CODE_DTD_LIMIT = 14,
    MANAGER_OPTIONS_CODE_EXIT_ON_MESSAGE = 15,
    MANAGER_OPTIONS_CODE_EXIT_ON_TRADE_PROPOSAL = 16,
    MANAGER_OPTIONS_CODE_NEWS_LEVEL = 17,
    MANAGER_OPTIONS_CODE_NEWS_SHORTLISTED = 18,
    MANAGER_OPTIONS_CODE_EXIT_ON_DL_ELIGIBLE = 33,
    MANAGER_OPTIONS_CODE_VACATION_MINOR_LINEUPS = 35,
    MANAGER_OPTIONS_CODE_CONTROL_MINOR_LINEUPS = 36,
    MANAGER_OPTIONS_CODE_CANNOT_BE_FIRED = 37,
    MANAGER_OPTIONS_CODE_EXIT_ON_MINOR_INJURIES = 38,
    MANAGER_OPTIONS_CODE_ACT_AS_GM_ONLY = 39,
    MANAGER_OPTIONS_CODE_CONTROL_MINOR_PROMOTIONS = 60,
    MANAGER_OPTIONS_CODE_VACATION_MINOR_PROMOTIONS = 61,
    MANAGER_OPTIONS_CODE_NEWS_KIND_FIRST = 70,  // to 78: the news categories 0 to 8
    MANAGER_OPTIONS_CODE_NEWS_KIND_LAST = 78,
    MANAGER_OPTIONS_CODE_EMAIL = 291,
    MANAGER_OPTIONS_CODE_TIME_ZONE = 295,
    MANAGER_OPTIONS_CODE_FORUM_NAME = 298,
    MANAGER_OPTIONS_CODE_MORE_CONTACT_INFO = 299,
    MANAGER_OPTIONS_CODE_PROFILE_NOTES = 300,
};

// The manager and what his rows show, read once as the view is built.
struct MANAGER_OPTIONS_FORM : OPTION_PLACE {
    HUMAN_MANAGER* manager = nullptr;
    const TEAM* team = nullptr;          // his club; null when unemployed
    const TEAM* organization = nullptr;  // the parent club of an affiliate
    // Online league mode is off, or he holds commissioner rights: the
    // exits, the play modes and the resignation are his to change.
    bool unlocked = false;
    std::string first_name, last_name, birth, nationality, team_name;
    std::string own_name;          // the first entry of a control list
    std::string computer;          // "<manager> (Computer)"
    std::string vacation_computer; // the same for the vacation rows
    std::string general_manager_of;  // "GM of " + the organisation
};
using MANAGER_OPTIONS_ROW = OPTION_ROW<MANAGER_OPTIONS_FORM>;

// The active manager's form (no manager: a form without one).
MANAGER_OPTIONS_FORM make_manager_options_form();

// The left grid: profile, play modes, contacts, then (unlocked) the exits.
std::span<const MANAGER_OPTIONS_ROW> manager_profile_rows();
// The right grid: team control, vacation settings, news.
std::span<const MANAGER_OPTIONS_ROW> manager_control_rows();
