#pragma once
// What the scouts' letters share: who they go to and how a scout's scores
// are written in the world's display of scores.

#include <cstdint>
#include <string>

class HUMAN_MANAGER;
class SCOUTING_REPORT;
class TEAM;

// The manager playing now when he runs the team, else the human manager a
// human-run team stores; null otherwise (the letter is then not written).
HUMAN_MANAGER* scout_addressee(const TEAM* team);

// The world's display of scores: 0 stars, 1 the 20-80 scale, any other
// value none (also without a world).
int32_t score_display_mode();
// A 20-80 score as the mode shows it: the number, or the stars with one
// decimal; empty in any other mode.
std::string score_text(int32_t score, int32_t mode);

// "His potential, relative to the <team's league>, is <score> out of 80."
// (or "... stars."); empty without a report or when scores are not shown.
std::string potential_sentence(const SCOUTING_REPORT* report, const TEAM& team);
