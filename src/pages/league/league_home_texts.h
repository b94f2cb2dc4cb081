#pragma once
// The league home page's rules that are worked out apart from its widgets:
// how many headlines and leader rows fit, where the score strip's sections
// start, the standings heading and selection, the milestones, and the
// texts of a transaction and of an injury.

#include <cstdint>
#include <string>

class DATABASE;
class LEAGUE;
class LEAGUE_TRANS;
class PLAYER;

// Headlines listed: as many as the list holds, at most one per 18 pixels
// of the grid's height.
int32_t home_news_rows(int32_t message_count, int32_t grid_height);

// The score strip: cells of the given width after a 100-pixel label;
// "TODAY : " starts after yesterday's cells (at 200 when there were none,
// after "No Games."); the strip ends 100 pixels after today's cells, or
// where today's section starts when there are none. Never negative.
struct STRIP_LAYOUT {
    int32_t today_x = 0;
    int32_t width = 0;
};
STRIP_LAYOUT score_strip_layout(int32_t yesterday_games, int32_t today_games, int32_t cell_width);

// The first "DIVISION" of the heading becomes "DIV.", as stored (no change
// of case, later ones kept).
std::string shorten_division_heading(const std::string& heading);

// The standings table a stored selection names: sub-league * 100 +
// division, a division past the sub-league's last its wild-card table. -1
// (or any other negative value) takes the user's own division when his
// team plays in the league, else the first; a sub-league past the last
// falls back to the first.
struct STANDINGS_CHOICE {
    int32_t sub_league = 0;
    int32_t division = 0;
    bool wild_card = false;
};
STANDINGS_CHOICE resolve_standings_choice(const LEAGUE& league, int32_t selection, int32_t user_league_id,
                                          int32_t user_team_id);

// One statistic's milestones: listed when the career value passes the
// minimum and the next multiple of the step is less than the window away.
struct MILESTONE_RULE {
    int32_t minimum = 0;
    int32_t step = 1;
    int32_t window = 0;
    const char* label = "";
};
struct MILESTONE_REACH {
    bool listed = false;
    int32_t milestone = 0;  // the next multiple of the step
    int32_t needs = 0;      // 1 to step
};
MILESTONE_REACH milestone_reach(int32_t value, const MILESTONE_RULE& rule);

// "Trade (from BOS)", "Becomes FA", ...; "" for a type without a text.
std::string transaction_description(const LEAGUE_TRANS& transaction, DATABASE* database);
// The team a transaction's row shows and links: the former team of a
// player who became a free agent, else the transaction's team.
int32_t transaction_team_id(const LEAGUE_TRANS& transaction);

// "", "Career Over!", "Diagnosis pending", "Day-to-Day, 3 days", "Out, one
// week".
std::string injury_text(const PLAYER& player);

// The leaderboards' rows: statistic rows of the picture height below the
// title row, at least three; the filler row's height after them (negative:
// no filler; 0: the grid's own row height).
struct LEADER_ROWS {
    int32_t statistics = 3;
    int32_t filler = 0;
};
LEADER_ROWS leader_rows(int32_t grid_height, int32_t row_height, int32_t picture_height);
