#pragma once
// A league's leader lists of one statistic: the season leaders of the
// regular season, qualified players only, as owned entries, best first;
// and the history pages' career, single-season and team-season lists.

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
// The career list of the record book: the history pages' career list below
// (every player with lines in the league, any position), each entry with
// the player's career value and his team in the league.
bool get_career_leaders(LEAGUE* league, int32_t code, PTRARRAY* list);

// One team season of a team-season leader list.
struct TEAM_SEASON_LEADER {
    int32_t team_id = 0;
    int32_t year = 0;
    double value = 0.0;
};


// The league history pages' lists; each empties its list first and sets its
// growth step large. Career: PLAYER views with their career totals of the
// league in their caches, best first, equal values by name; position 0 any;
// active takes only the active players who are not retired. Single seasons:
// owned PLAYER_LEAGUE_LEADER entries (player, year, amount), one per
// qualifying season, unordered. Team seasons: owned TEAM_SEASON_LEADER
// entries of the sub-league, best first and worst first, value 0 left out.
void get_career_leaders(LEAGUE* league, PTRARRAY* list, int32_t code, int32_t position, bool active);
void get_single_season_leaders(LEAGUE* league, PTRARRAY* list, int32_t code, int32_t position);
// The league's single-season records of the statistic: owned
// PLAYER_LEAGUE_LEADER entries (holder, year, value), the record first.
void get_single_season_records(LEAGUE* league, PTRARRAY* list, int32_t code);
void get_team_season_leaders(LEAGUE* league, PTRARRAY* best, PTRARRAY* worst, int32_t code, int32_t sub_league_id);
// A player's value of the code from the totals the career list has just
// put in his caches (the history pages print what the list ranked by).
double history_career_value(const class PLAYER* player, int32_t code);
