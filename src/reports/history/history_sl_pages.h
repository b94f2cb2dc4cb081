#pragma once
// What the sub-league season pages of the history section offer besides
// their section builders (history_sections.h).

#include <cstdint>

// The award counts of a team's season: of the players who played for the
// team in the year, every award of the team's league up to that year.
struct TEAM_AWARD_COUNTS {
    int32_t allstars_of_year = 0;    // all-star selections of the year itself
    int32_t allstar_selections = 0;  // all-star selections up to the year
    int32_t hitter = 0;
    int32_t pitcher = 0;
    int32_t rookie = 0;
    int32_t fielding = 0;
};

// All counts 0 for an id that names no team; a player who played for two
// teams in the year counts for both.
void count_team_award_winners(int32_t year, int32_t team_id, TEAM_AWARD_COUNTS* counts);

class BATTING_STATS;
class DATA_FILE;
class PITCHING_STATS;
class TEMPLATES_ENGINE;

// The player tables of the season pages: the headline before the first
// line, the shading alternating from the first line on, and the headline
// again (headline_add) after every 30th line.
struct HISTORY_TABLE_LINES {
    DATA_FILE* file;
    const char* headline;
    const char* headline_add;
    void (*prepare_headline)(TEMPLATES_ENGINE* headline) = nullptr;  // values of both headlines
    bool shaded = true;
    int32_t counter = 0;  // 0: no headline yet
    int32_t written = 0;

    void append_headline();
    void append(TEMPLATES_ENGINE* line);
};

// The end template with Count: the number and what was counted
// (" Players").
void append_history_count(DATA_FILE* file, const char* end_template, int32_t count, const char* what);

// A player's batting line (G, AB, R, H, 2B, 3B, HR, RBI, SB, CS, BB, SO, AVG,
// OBP, SLG, OPS) and pitching line (W, L, Pct, ERA, G, GS, CG, SHO, SV, IP,
// H, ER, HR, BB, SO) of the registers and the rookie and draft tables.
void set_history_batting_line(TEMPLATES_ENGINE* line, const BATTING_STATS& batting);
void set_history_pitching_line(TEMPLATES_ENGINE* line, const PITCHING_STATS& pitching);
