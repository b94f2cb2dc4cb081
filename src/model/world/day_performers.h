#pragma once
// The day's top performers of a league: every player's line of today,
// scored, best first. Today's line is what his three newest stored game
// lines of that league dated today add up to; a player with none of those
// counts with his line of the game he is playing now. Pitchers (listed
// position 1) are scored by their pitching line, everyone else by his
// batting line.

#include <cstdint>
#include <vector>

#include "model/player/stat_records.h"

class DATABASE;
class PLAYER;
class WORLD;

struct DAY_PERFORMER {
    PLAYER* player = nullptr;  // the database's; not owned
    bool pitcher = false;
    double score = 0.0;
    BASIC_PITCHING_STATS pitching;  // today's line of a pitcher
    BASIC_BATTING_STATS batting;    // today's line of a batter
};

// IP + 0.3 extra outs + W - 1.5 R - 0.3 H - 0.3 BB + 0.3 K, and the innings
// once more for five or more hitless innings.
double pitcher_day_score(const BASIC_PITCHING_STATS& line);
// 0.7 H - 0.2 outs made at bat + 0.5 BB + 0.5 R + RBI + 0.7 HR.
double batter_day_score(const BASIC_BATTING_STATS& line);

// The players of the league with a line today (a pitcher who faced a
// batter, a batter who came to the plate), highest score first; equal
// scores keep the database's order.
void collect_day_performers(const DATABASE& database, const WORLD& world, int32_t league_id,
                            std::vector<DAY_PERFORMER>* out);

// The players who hit home runs in that scheduled game, in the database's
// order, with their club of the game and their count. Only each player's
// newest lines are read: his log is read from the newest line back and
// stops at the first line that is not a home-run line of the game once his
// three newest lines have been read.
struct GAME_HOME_RUN_HITTER {
    PLAYER* player = nullptr;  // the database's; not owned
    int32_t team_id = 0;
    int32_t home_runs = 0;
};
void collect_game_home_run_hitters(const DATABASE& database, int32_t game_id, std::vector<GAME_HOME_RUN_HITTER>* out);
