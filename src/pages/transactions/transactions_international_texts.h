#pragma once
// The texts of the International Amateur FA tab: the rules of the yearly
// bonus pool and where the user's club stands against it, and which
// signings the tab lists as recent.

#include <cstdint>
#include <string>

class CALENDAR_DATE;
class LEAGUE_TRANS;

// What the rules text is made from. Amounts in whole money units.
struct INTERNATIONAL_RULES {
    bool market_empty = false;
    bool creation_on = true;       // the league creates international amateurs
    std::string next_publication;  // the date of the next batch; empty: next year
    int32_t cap = 0;               // the yearly pool of a club; 0 none
    std::string team_link;         // the user's club as a link; empty: no club
    int32_t spent = 0;             // this year
    int32_t pending = 0;           // in open offers
    int32_t spent_last_year = 0;
};

// The rules box's text, its line breaks as "\n".
std::string international_rules_text(const INTERNATIONAL_RULES& rules);
// A line of the league's log the Recent Signings list: an international
// amateur's signing of the last 119 days.
bool is_recent_international_signing(const LEAGUE_TRANS& line, const CALENDAR_DATE& today);
