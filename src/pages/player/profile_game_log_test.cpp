/*
 * Pins the exact texts of the log line, including ties, relievers and games with more than one
 * mark.
 */
#include "pages/player/profile_game_log.h"

#include <gtest/gtest.h>

#include "model/player/stat_records.h"

namespace {

TEST(ProfileGameLog, ResultAndGameScore)
{
    EXPECT_EQ(game_result_text(5, 3), "Win, 5-3");
    EXPECT_EQ(game_result_text(3, 5), "Loss, 3-5");
    EXPECT_EQ(game_result_text(3, 3), "Loss, 3-3");
    // ip holds whole innings and ipf the extra outs, so 4 and 1 make 13 outs.
    const auto line = [](int16_t ip, int16_t ipf, int16_t ha, int16_t r, int16_t er, int16_t bb, int16_t k) {
        BASIC_PITCHING_STATS made;
        made.ip = ip, made.ipf = ipf, made.ha = ha, made.r = r, made.er = er, made.bb = bb, made.k = k;
        return made;
    };
    // 4.1 IP, 6 H, 3 R, 3 ER, 2 BB, 5 K.
    EXPECT_EQ(game_score_text(true, line(4, 1, 6, 3, 3, 2, 5)), "42");
    // By the usual game score: 50, plus 27 outs, 10 for five innings after the fourth and 12
    // strikeouts, makes 99.
    EXPECT_EQ(game_score_text(true, line(9, 0, 0, 0, 0, 0, 12)), "99");
    EXPECT_EQ(game_score_text(false, line(4, 1, 6, 3, 3, 2, 5)), "-");
}

TEST(ProfileGameLog, DecisionTexts)
{
    struct CASE {
        GAME_DECISION decision;
        const char* expected;
    };
    // Fields not named keep their defaults; the case with both won and saved proves that the win
    // is hidden.
    const CASE cases[] = {
        {{.won = true, .wins = 5, .losses = 3}, "W (5-3)"},
        {{.lost = true, .wins = 2, .losses = 4}, "L (2-4)"},
        {{.lost = true, .blown_save = true, .wins = 2, .losses = 4, .blown_saves = 1}, "L (2-4), BS (1)"},
        {{.saved = true, .saves = 12}, "SV (12)"},
        {{.won = true, .saved = true, .wins = 1, .saves = 7}, "SV (7)"},
        {{.blown_save = true, .blown_saves = 2}, "BS (2)"},
        {{}, "-"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(game_decision_text(c.decision), c.expected);
}

}  // namespace
