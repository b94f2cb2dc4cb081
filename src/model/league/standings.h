#pragma once
// Standings of a league's teams: division standings, wild-card standings and
// the playoff-qualification marks. Every result lives in the teams' standings
// fields; the operations are simply run again whenever fresh values are
// needed. Teams are resolved in the current database.

#include <cstdint>
#include <string>

class CALENDAR_DATE;
class LEAGUE;
class TEAM;
struct WIN_LOSS_RECORD;

constexpr int16_t NO_MAGIC_NUMBER = 1000;

// The two orders of division and wild-card lists. By percentage: higher pct,
// more wins, more games, the name greater by unsigned bytes, the higher id.
// By games behind: lower gb, then the percentage order.
bool standings_before_by_pct(const TEAM* a, const TEAM* b);
bool standings_before_by_gb(const TEAM* a, const TEAM* b);
// The scratch order of alternate_pct: higher first, then the higher id.
bool standings_before_by_alternate_pct(const TEAM* a, const TEAM* b);
// The order of standings for another day or for spring training: lower
// alternate_gb first, then the lower id.
bool standings_before_by_alternate_gb(const TEAM* a, const TEAM* b);

// Games behind of a team against a reference team.
double games_behind(const TEAM* team, const TEAM* reference);

// How a games-behind figure reads; every form writes "-" for none (the
// leader, or a team level with him) and a minus sign before a lead.
enum GAMES_BEHIND_FORM : int32_t {
    GAMES_BEHIND_HALF_SIGN,    // "3", "\xBD", "3\xBD": the pages, the top bar, the reports' tables
    GAMES_BEHIND_DECIMAL,      // "3", "0.5", "3.5": the day's news, the game preview, the mails
    GAMES_BEHIND_ONE_DECIMAL,  // "3.0", ".5", "12.5": the standings boxes
};
std::string games_behind_text(double games_behind, GAMES_BEHIND_FORM form = GAMES_BEHIND_HALF_SIGN);

// pct, gb, pos, magic_number and standings_mark of every division.
void calculate_standings(LEAGUE* league);
// The division standings, then the wild-card race of every sub-league in gb,
// pos, magic_number and standings_mark.
void calculate_wildcard_standings(LEAGUE* league);
// Clears and sets clinch_prefix, clinch_state and race_games_behind of every
// team of the league; with clinched_only clear, as if the season ended today.
// Leaves the division standings in place.
void mark_playoff_teams(LEAGUE* league, bool clinched_only);
// alternate_pct and alternate_gb of every division from the regular-season
// games of each team's own league played on or before that date.
void calculate_standings_on_date(LEAGUE* league, const CALENDAR_DATE& date);
// Percent of the season played, by the team with the most games; 0 when the
// league plays no games.
int32_t get_season_progress(const LEAGUE* league);

// Byes that complete a custom first round of that many qualifiers.
int32_t count_first_round_byes(int32_t qualifiers);

// alternate_pct and alternate_gb of every division from each team's
// spring-training games.
void calculate_spring_training_standings(LEAGUE* league);
// alternate_pct of every division from each team's predicted_record, and
// that record's gb against the division's predicted leader.
void calculate_predicted_standings(LEAGUE* league);

// The team's record in one half (1 or 2) of a split season: its played
// regular-season games of the league, in the order of the world's
// schedule, half 1 the first games_per_team / 2 of them and half 2 the
// rest. A game the team did not win is a loss; pct is 0 without games.
void calculate_half_season_record(const TEAM* team, int32_t league_id, int32_t half, int32_t games_per_team,
                                  WIN_LOSS_RECORD* record);
