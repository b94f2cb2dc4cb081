#pragma once
// The preseason prediction's result: two runs of the season summed in the
// teams' and players' lines and halved into one predicted season, and the
// predicted standings of each division.

#include <cstdint>
#include <vector>

class LEAGUE;
class PLAYER;
class TEAM;

// Two runs summed into one predicted season: games, wins and losses halved,
// rounded half away from zero, losses cut so that wins and losses do not
// exceed the games per team (when set); the percentage is wins over games.
void halve_predicted_record(TEAM* team, int32_t games_per_team);

// The team's predicted record halved as above, and the counts its top-ten
// lines show of its exhibition lines (home runs, steals and runs; strikeouts,
// walks and runs allowed) halved alike.
void halve_predicted_team_lines(TEAM& team, int32_t games_per_team);

// The player's prediction lines of the league summed into his caches, the
// counts halved, the rates kept from the full sums.
void compile_predicted_player_lines(PLAYER& player, int32_t league_id);

// Each division's predicted games behind the team of the best predicted
// percentage, the best value shifted to 0.
void calc_prediction_games_behind(LEAGUE* league);

// A division's teams in the order of the predicted standings: fewest
// predicted games behind first, equal values by the higher team id.
void order_predicted_division(std::vector<TEAM*>* teams);
