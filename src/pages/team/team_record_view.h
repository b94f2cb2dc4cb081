#pragma once
// The texts of the team record view (team_record_view.cpp), apart so that
// their rules can be checked without a page.

#include <cstdint>
#include <string>

class LEAGUE;
class TEAM;

// Games behind: "-" for none, "3" for whole games, "2.5" otherwise.
std::string team_record_games_behind_text(double games_behind);

// The team's value of a ranked statistic and where it stands among the
// teams of its sub-league: ".271 - 3rd  in Eastern League", with " tied
// for " before the place of a shared rank. Ranking rewrites the sort value
// of every team of the sub-league.
std::string team_record_rank_text(LEAGUE& league, TEAM& team, int32_t code, int32_t decimals);

// The standings rows: "Position in Division" and, in a league with wild
// cards, "Position in Wildcard". Working out the wild-card race rewrites the
// league's standings, so the division standings are worked out again
// afterwards and every team's place is its division place once more.
struct TEAM_RECORD_PLACES {
    std::string division;
    std::string wildcard;  // empty without wild cards
};
TEAM_RECORD_PLACES team_record_places(LEAGUE& league, TEAM& team);
