#pragma once
// The trade screen's texts that follow rules of their own: the partner's
// first reaction and the buttons it opens, the budget sentences, the item
// lists of the trade's description and the scouting agency's account of
// both clubs' weaknesses.

#include <cstdint>
#include <string>
#include <vector>

#include "model/team/team.h"

// What the partner's verdict says and opens on the screen.
struct TRADE_REACTION {
    std::string text;
    bool complete = false;        // "Complete Trade" enabled
    bool submit = false;          // "Submit Offer" enabled
    bool cash_read_only = false;  // the cash fields no longer change
    bool search_off = false;      // "Make this work now!" disabled
};
// The verdict (5 .. -9 of TRADE::evaluate_trade) as the partner's general
// manager words it. immediate: he answers at once (winter meetings, the
// last week before the deadline, developer tools), so 0 and -1 are his
// last word instead of a "think about it". untouchable_tag replaces "%n"
// (the first of his players that he will not give up).
TRADE_REACTION trade_reaction(int32_t verdict, bool immediate, const std::string& untouchable_tag);

// The items joined by ", ", the last comma that is not part of a number
// ("$1,000,000") becoming " and"; "nothing" without items.
std::string join_trade_items(const std::vector<std::string>& items);

// Money as the league shows it.
using TRADE_MONEY_TEXT = std::string (*)(int32_t amount);
// A side's budget sentence for the change from before to after: ours
// always (also when nothing changes), theirs only when it changes (empty
// then). Each starts with a blank.
std::string trade_budget_sentence(bool ours, int32_t before, int32_t after, TRADE_MONEY_TEXT money);

// "BREKKA reports that the <team> have" ... for both clubs from their
// grades by position code (2..9, 11..13; below 0 a need), ending in the
// blank lines that keep the text clear of the box's edge.
std::string trade_needs_report(const std::string& own_link, const int32_t (&own)[TEAM_POSITION_GRADES],
                               const std::string& partner_link, const int32_t (&partner)[TEAM_POSITION_GRADES]);
