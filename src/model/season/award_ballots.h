#pragma once
// The computer's picks for the ballots of the award vote: the candidates
// the season's chooser would rank, best first, so that a user who lets the
// computer vote sees its order and may change it.

#include <cstdint>
#include <string>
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

// The computer's defense award pick at the position (1-9) in the
// sub-league: the best fielding score of those who started more games
// there than the season's threshold; null when nobody did.
PLAYER* computer_defense_pick(LEAGUE& league, int32_t sub_league, int32_t position);

// Records a season award as the season's chooser does: the contract bonus
// (hitter and pitcher awards of a top league with financials), the news
// when he played for a club of the league, the award in his record, the
// storyline and the card.
void announce_season_award(LEAGUE& league, AWARD_BALLOT_KIND kind, PLAYER& winner, int32_t sub_league);
// Records the defense award at the position (1-9) and adds his line
// ("Shortstop: <name> (<club>)") to the summary the caller posts with
// send_defense_award_news.
void announce_defense_winner(LEAGUE& league, PLAYER& winner, int32_t sub_league, int32_t position,
                             std::string* summary);
