#pragma once
// The manager's career table: a row per season he managed, the career
// total and the Manager of the Year footnote, each cell's text with the
// look it takes (bad, middle or good value) and its team link.

#include <cstdint>
#include <string>
#include <vector>

class HUMAN_MANAGER;

enum HISTORY_LOOK : int32_t {
    HISTORY_LOOK_PLAIN = -1,
    HISTORY_LOOK_BAD = 0,
    HISTORY_LOOK_MIDDLE = 1,
    HISTORY_LOOK_GOOD = 2,
};
// Below .450 bad, above .550 good.
HISTORY_LOOK history_pct_look(double pct);
// Below 30 bad, 30 to 59 middle, from 60 good.
HISTORY_LOOK history_score_look(int32_t score);

struct HISTORY_CELL {
    std::string text;
    HISTORY_LOOK look = HISTORY_LOOK_PLAIN;
    int32_t team_id = 0;  // a team link when not 0
};
using HISTORY_ROW = std::vector<HISTORY_CELL>;

constexpr int32_t HISTORY_COLUMNS = 10;
// The seasons with games, then the TOTAL row, then (when he won it) the
// footnote row of one cell. current_year's season shows no playoff text,
// and its score only once the league is past the playoffs (state above 3).
std::vector<HISTORY_ROW> manager_history_table(HUMAN_MANAGER& manager, int32_t current_year,
                                               uint8_t league_state);

// ---- Achievements: the tiers gold, silver, bronze, each with its heading
// and its achievements, the manager's newest first.
struct ACHIEVEMENT_ENTRY {
    std::string name;
    std::string text;  // the dates, the count and the award's text
};
struct ACHIEVEMENT_TIER {
    int32_t medal = 0;  // 2 gold, 1 silver, 0 bronze
    std::string heading;
    std::vector<ACHIEVEMENT_ENTRY> entries;  // empty: none unlocked so far
};
std::vector<ACHIEVEMENT_TIER> manager_achievement_tiers(const HUMAN_MANAGER& manager);

// ---- GM transactions, the newest first.
constexpr int32_t TRANSACTION_COLUMNS = 7;
// "Free Agent signing" .. "International FA signing" for types 0..10, ""
// for any other.
const char* gm_transaction_type_text(int32_t type);
// Date, "+" (good) or "-" (bad: the move lost the player), the player as
// a link, the type, the new and the previous team, the record's text.
struct TRANSACTION_CELL {
    std::string text;
    HISTORY_LOOK look = HISTORY_LOOK_PLAIN;
    int32_t player_id = 0;  // a player link when not 0
};
using TRANSACTION_ROW = std::vector<TRANSACTION_CELL>;
std::vector<TRANSACTION_ROW> manager_transaction_rows(const HUMAN_MANAGER& manager);
