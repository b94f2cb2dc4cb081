#pragma once
// The texts of one line of the profile view's recent-games log: the result
// with its score, a starter's game score and the pitcher's decision.

#include <cstdint>
#include <string>

class BASIC_PITCHING_STATS;

// "Win, 5-3" when his side scored more, else "Loss, 3-5"; a tie has no
// winner and reads as a loss ("Loss, 3-3").
std::string game_result_text(int32_t own_runs, int32_t other_runs);

// The game score of his line (pitching_line_game_score) for his side's
// starter; "-" for a reliever.
std::string game_score_text(bool started, const BASIC_PITCHING_STATS& line);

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
