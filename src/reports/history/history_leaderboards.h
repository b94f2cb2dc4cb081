#pragma once
// The ranked lists behind the league history's leaderboard pages and the
// texts their values print as (history_leaderboards.cpp).

#include <cstdint>
#include <string>
#include <vector>

class LEAGUE;
class PLAYER;

// One place of a ranked list: a single season (first and last year the
// same) or a career (the player, with his career totals in his caches).
struct LEADER_ROW {
    int32_t player_id = 0;
    int32_t first_year = 0;
    int32_t last_year = 0;
    double value = 0.0;
    // Career innings (pitched or at the position) as whole innings and outs.
    int32_t innings = 0;
    int32_t outs = 0;
    const PLAYER* player = nullptr;  // careers only
};

// The first places (at most most) of the statistic id's single-season
// (season) or career list of the league, best first, position 0 any; rows
// and first may be null. The single-season list is ordered here, whatever
// order the service gives: equal values by the earlier season, then the
// lower player id. Returns the number of places; 0 for an id outside the
// player statistics.
int32_t list_history_leaders(LEAGUE* league, int32_t id, int32_t position, bool season, int32_t most,
                             std::vector<LEADER_ROW>* rows, LEADER_ROW* first);

// A run of many history pages (the report set's league history section):
// while one lasts, each list above is made once per league, statistic,
// position and kind and kept (its first 100 places) until the run ends, so
// the overview, the ranked pages and the categories that share a position
// read the same list; outside a run every page makes its own. Runs nest;
// nothing the pages print depends on whether one is open.
class HISTORY_LEADERS_RUN {
public:
    HISTORY_LEADERS_RUN();
    ~HISTORY_LEADERS_RUN();
    HISTORY_LEADERS_RUN(const HISTORY_LEADERS_RUN&) = delete;
    HISTORY_LEADERS_RUN& operator=(const HISTORY_LEADERS_RUN&) = delete;
};

// The value of a place as the overview prints it and as the ranked pages
// do; a team season's value on the team leaderboards.
std::string history_overview_value_text(int32_t id, const LEADER_ROW& row, bool season);
std::string history_ranked_value_text(int32_t id, const LEADER_ROW& row, bool season);
std::string history_team_value_text(int32_t id, double value);

// The playing time the overview's table heads print for G games a season
// and H past seasons.
struct HISTORY_THRESHOLDS {
    int64_t batting_season = 0;
    int64_t batting_career = 0;
    int64_t pitching_season = 0;
    int64_t pitching_career = 0;
    int64_t fielding_season = 0;
    int64_t fielding_career = 0;
};
HISTORY_THRESHOLDS history_thresholds(int32_t games, int32_t seasons);
