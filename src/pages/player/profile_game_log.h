#pragma once
// The texts of one line of the profile view's recent-games log: the result
// with its score, a starter's game score and the pitcher's decision.

#include <cstdint>
#include <string>

// "Win, 5-3" when his side scored more, else "Loss, 3-5"; a tie has no
// winner and reads as a loss ("Loss, 3-3").
std::string game_result_text(int32_t own_runs, int32_t other_runs);

// 42 + k + 5 ip + ipf - bb - 2 (h + r + er) for his side's starter, whose
// line it is; "-" for a reliever.
std::string game_score_text(bool started, int32_t ip, int32_t ipf, int32_t hits, int32_t runs, int32_t earned_runs,
                            int32_t walks, int32_t strikeouts);

// His part in one game and his season to that game.
struct GAME_DECISION {
    bool won = false;
    bool lost = false;
    bool saved = false;
    bool blown_save = false;
    int32_t wins = 0, losses = 0, saves = 0, blown_saves = 0;  // season to date
};
// "W (5-3)", "L (2-4)", "SV (12)" (a save wins over a decision named in
// the same game), "-" for none; a blown save adds "BS (n)".
std::string game_decision_text(const GAME_DECISION& decision);
