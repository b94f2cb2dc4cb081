#pragma once
// A league's leader lists of one statistic as owned entries: the season
// leaders of the regular season, qualified players only, and the career
// leaders, best first. The career lists are not kept yet: asked for, they
// report themselves unavailable.

#include <cstdint>

class LEAGUE;
class PTRARRAY;

// One place of a leader list.
struct STAT_LEADER {
    int32_t player_id = 0;
    int32_t team_id = 0;  // the player's team in the league; 0 when none
    double value = 0.0;   // his value of the statistic
};

// Each fills the list with owned STAT_LEADER entries, best first; the list
// is emptied first and gets the delete callback of its entries. False when
// the leaders cannot be listed (the list is then empty): an empty list with
// true means the statistic has no leaders.
bool get_stat_leaders(LEAGUE* league, int32_t code, PTRARRAY* list);
// The same list for one sub-league of the league, by its index.
bool get_stat_leaders(LEAGUE* league, int32_t code, int32_t sub_league_index, PTRARRAY* list);
bool get_career_leaders(LEAGUE* league, int32_t code, PTRARRAY* list);
