#pragma once
// The simulation page's panel, rebuilt after every simulated day: the
// leaders boxes at both edges, the sub-leagues' standings (in the playoffs
// the bracket) in the middle and the league's latest news below. The sizes
// are planned apart from the widgets so the rules can be checked alone.

#include <cstdint>
#include <string>
#include <vector>

#include "pages/league/playoff_bracket.h"

class LEAGUE;
class MAIL_MESSAGE;
class WM_SCREEN_OBJECT;

struct SIM_PANEL_INPUT {
    int32_t width = 0;   // the content area's
    int32_t height = 0;
    int32_t league_state = 0;
    int32_t team_count = 0;
    int32_t sub_league_count = 0;
    int32_t two_units = 0;  // widths of two, four and six layout units
    int32_t four_units = 0;
    int32_t six_units = 0;
    int32_t row_height = 20;
};

struct SIM_PANEL_LAYOUT {
    bool leaders = false;
    int32_t middle_left = 0;  // where the standings, the bracket and the news start
    int32_t block_width = 0;
    int32_t news_right = 0;
    int32_t news_height = 0;
    int32_t news_rows = 0;    // messages that fit below the news header
};
SIM_PANEL_LAYOUT plan_sim_panel(const SIM_PANEL_INPUT& input);

// The bracket's columns: one per round, each round r holding
// 2^rounds / 2^(r + 1) slots of two team rows 2^r row heights high. No
// bracket (shown false) for a league without rounds or with more than
// eight: the standings are shown instead.
struct SIM_BRACKET_PLAN {
    bool shown = false;
    int32_t rounds = 0;
    int32_t column_width = 0;
    int32_t height = 0;
    bool short_names = false;
    std::vector<int32_t> slots;  // per round
};
constexpr int32_t SIM_BRACKET_MOST_ROUNDS = PLAYOFF_BRACKET_MOST_ROUNDS;
SIM_BRACKET_PLAN plan_sim_bracket(int32_t width, int32_t height, int32_t news_height, int32_t middle_left,
                                  int32_t rounds, int32_t row_height);

// The league's news for the panel, newest first (then the more important,
// then the higher id), at most the count.
std::vector<MAIL_MESSAGE*> sim_panel_news(int32_t league_id, int32_t count);

// Builds the panel into the content (emptied first).
void build_sim_panel(WM_SCREEN_OBJECT* content, LEAGUE* league);
