#pragma once
// Completing a trade the user agreed or forced: the checks before it, the
// trade carried out, the notice that tells him what happened and the
// achievements a trade for a star earns. The trade screen and the news page
// both complete trades through complete_trade and show its notice.

#include <cstdint>
#include <string>

class CALENDAR_DATE;
class HUMAN_MANAGER;
class LEAGUE;
class TRADE;

// The help topics of the two notices.
constexpr int32_t TRADE_COMPLETED_HELP_TOPIC = 30000015;
constexpr int32_t TRADE_WAIVERS_HELP_TOPIC = 30000018;
// The achievements a trade can earn.
constexpr int32_t ACHIEVEMENT_TRADED_FOR_ALL_STAR = 46;
constexpr int32_t ACHIEVEMENT_TRADED_FOR_PLAYER_OF_THE_YEAR = 47;

enum TRADE_COMPLETION_RESULT : int32_t {
    // Nothing was done: no trade, or one already closed or that could not
    // be carried out. No notice.
    TRADE_COMPLETION_NOT_MADE = 0,
    // A real-time day is running: trades wait until it ends.
    TRADE_COMPLETION_BLOCKED = 1,
    // Its players were put on waivers; the trade waits for them.
    TRADE_COMPLETION_WAIVERS = 2,
    TRADE_COMPLETION_DONE = 3,
};

struct TRADE_COMPLETION {
    TRADE_COMPLETION_RESULT result = TRADE_COMPLETION_NOT_MADE;
    int32_t help_topic = 0;  // 0: the notice has no help page
    std::string text;        // empty: nothing to tell
};

// Carries the trade out (make_trade) unless a real-time day is running,
// and words the notice: the waiver text when it became a waiver trade, else
// "The trade has been completed!" and where the manager's league put the
// players he received (designated for assignment, the active roster with
// minor leagues, the reserve roster otherwise or without his league). A
// completed trade gives the human manager of side 0's team, for each of the
// first five players he received, "Traded for Player of the Year" when the
// player won a pitcher or hitter award of that team's league this year or
// last, else "Traded for an All-Star" for an all-star selection there.
TRADE_COMPLETION complete_trade(TRADE* trade, const HUMAN_MANAGER* manager);

// Clears every player slot whose player is no longer in his side's
// organisation (released, traded or gone since he was offered). True when
// a slot was cleared.
bool clear_departed_trade_players(TRADE* trade);

// A general manager of the league answers a proposal at once: during the
// winter meetings, in the last seven days before a trading deadline still
// to come, or with the developer tools on.
bool trade_answer_is_immediate(const LEAGUE* league, const CALENDAR_DATE& today, bool developer_tools);

// The trade screen offers "Complete Trade": the trade is valid and the
// partner accepts it (a verdict of 1 or more, or 0 when he answers at once).
bool trade_may_be_completed(const TRADE& trade);

// The user's proposal goes to the partner's general manager, who answers
// within days. False for no trade, a closed or empty one, or one already
// submitted.
bool submit_trade_offer(TRADE* trade);
// The proposal is withdrawn: the trade is closed and never carried out.
// False for no trade or a closed one.
bool withdraw_trade(TRADE* trade);
