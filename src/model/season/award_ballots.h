#pragma once
// The computer's picks for the ballots of the award vote: the candidates
// the season's chooser would rank, best first, so that a user who lets the
// computer vote sees its order and may change it.

#include <cstdint>
#include <vector>

class LEAGUE;
class PLAYER;

enum AWARD_BALLOT_KIND : int32_t {
    AWARD_BALLOT_HITTER = 0,
    AWARD_BALLOT_PITCHER = 1,
    AWARD_BALLOT_ROOKIE = 2,
};

// The best `count` candidates of the sub-league by the award's score (with
// the playoff bonus), best first; of equal scores the later player in the
// database's order first, as the chooser takes him. Fewer when fewer
// qualify; none for a sub-league the league does not have.
std::vector<PLAYER*> computer_award_ballot(LEAGUE& league, AWARD_BALLOT_KIND kind, int32_t sub_league, int32_t count);
