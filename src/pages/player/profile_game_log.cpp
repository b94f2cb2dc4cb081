/*
 * Turns the numbers of one game into the short texts of a log line; the functions share no state.
 */
#include "pages/player/profile_game_log.h"
#include "model/player/pitching_stats.h"

std::string game_result_text(int32_t own_runs, int32_t other_runs)
{
    return std::string(own_runs > other_runs ? "Win" : "Loss") + ", " + std::to_string(own_runs) + "-" +
           std::to_string(other_runs);
}

std::string game_score_text(bool started, const BASIC_PITCHING_STATS& line)
{
    if (!started)
        return "-";
    return std::to_string(pitching_line_game_score(line));
}

std::string game_decision_text(const GAME_DECISION& d)
{
    // The later mark wins: a pitcher named for the save shows the save.
    std::string text = d.saved ? "SV" : d.lost ? "L" : d.won ? "W" : "";
    if (text == "SV")
        text += " (" + std::to_string(d.saves) + ")";
    else if (!text.empty())
        text += " (" + std::to_string(d.wins) + "-" + std::to_string(d.losses) + ")";
    else
        text = "-";
    // The blown save is added last, so it joins a decision or replaces the bare dash: a loss gives
    // "L (2-4), BS (1)", no decision gives "BS (2)".
    if (d.blown_save)
        text = (text == "-" ? std::string("BS (") : text + ", BS (") + std::to_string(d.blown_saves) + ")";
    return text;
}
