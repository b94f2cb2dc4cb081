#pragma once
// The boxes report pages embed: the standings of a sub-league (all its
// divisions) or of one team's division, and the leader box of one statistic
// for a league or a team. Each builder empties g_report_box_text and leaves
// its HTML there; the caller copies it into a placeholder of its own page.

#include <cstdint>
#include <string>
#include <vector>

class TEAM;

// Leader box categories: AVG, HR, RBI, W, ERA, K.
constexpr int32_t LEADER_BOX_CATEGORIES = 6;

// The standings of every division of that sub-league (index from 0); empty
// for a missing league or sub-league.
void add_league_standings_box(int32_t sub_league_index, int32_t league_id);
// The standings of the team's division; empty for no such team or league.
void add_league_standings_box2(int32_t team_id);
// The five leaders of the category (0 to 5) of the league (league true) or
// of the team; false, and the text empty, for no box.
bool get_leader_box(int32_t id, bool league, int32_t category);

// The standings order of a division in the boxes: games behind ascending,
// percentage, wins and games descending, name (bytes) and id ascending.
bool standings_box_before(const TEAM* a, const TEAM* b);

// ---- The leader box's layout (kept apart so its ties can be checked) -------

constexpr int32_t LEADER_BOX_SHOWN = 10;

// The printed value of a category: AVG .333, ERA 3.41, the others whole.
// Ties are judged on these texts (.3004 and .2996 both read .300).
std::string leader_box_value_text(double value, int32_t category);

// One of the box's five lines: a player (position in the list), a tied
// group that does not fit ("3 tied with"), the rest of a group going on past
// the box ("2 more tied with") or a filler line.
struct LEADER_BOX_LINE {
    enum KIND { PLAYER, TIED, MORE_TIED, FILLER };
    KIND kind = FILLER;
    int32_t position = -1;
    int16_t rank = 0;  // competition rank (1, 2, 2, 4); 0 on a filler line
    std::string value;
    std::string text;
};
// The five lines for the value texts of the list, leader first (the list
// may stop after the tenth entry once a tie run there ends). Empty for no
// values.
std::vector<LEADER_BOX_LINE> plan_leader_box_lines(const std::vector<std::string>& list_values);
