#pragma once
// A team's batting and pitching statistics of the season, one line per
// player who played for it: "team_<id>_batting_stats_<set>_<split>.html"
// and "team_<id>_pitching_stats_<set>_<split>.html". The column set
// (batting 0 "Basic", 1 "Expanded"; pitching also 2 "Expanded 2" and 3
// "Opponent") and the statistics split are part of the name, and the page
// offers selectors for the others.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/kelm_string.h"

// Each sets out (may be null) to the file name built from the numbers as
// passed before anything else; a wrong team id shows "Wrong Team ID in team
// report!" and writes nothing. Split 0 is the overall split (1). A split
// the page does not define lists nobody. written (may be null) tells
// whether the whole page reached the disk.
void make_team_batting_stats_report(KELM_STRING* out, int32_t team_id, int32_t set, int32_t split,
                                    bool* written = nullptr);
void make_team_pitching_stats_report(KELM_STRING* out, int32_t team_id, int32_t set, int32_t split,
                                     bool* written = nullptr);

// While one lives, each club's players of the season are worked out once,
// from every active player's game logs and lines, and kept for all its
// statistics pages; the report set holds one over its team pages, where the
// world does not change. Without one each page works them out afresh.
// Nested ones share the pools, which go with the outermost.
class TEAM_PLAYER_POOLS {
public:
    TEAM_PLAYER_POOLS();
    ~TEAM_PLAYER_POOLS();
    TEAM_PLAYER_POOLS(const TEAM_PLAYER_POOLS&) = delete;
    TEAM_PLAYER_POOLS& operator=(const TEAM_PLAYER_POOLS&) = delete;
};

class PLAYER;

// Which outermost TEAM_PLAYER_POOLS is held: a number of its own for each,
// 0 while none is. Other per-run caches of the team pages are kept while it
// stays the same.
uint64_t team_player_pools_run();

// The active players who played for the club this season, in the order of
// the active list (kept while a TEAM_PLAYER_POOLS lives).
std::vector<PLAYER*> team_season_players(int32_t team_id);

// The page titles: "Basic Batting Stats Report - Split: Overall".
std::string team_stats_page_title(bool batting, int32_t set, int32_t split);
