#pragma once
// The wizard's schedule step for a league being created: its opening day,
// the schedule's length and shape, the all-star game and what the page
// offers of the playoff format. Each operation checks its value and says
// whether it took it; a refused value changes nothing. The playoff
// switches, mode and rounds go through the league rules (league_rules.h).

#include <cstdint>

class DATABASE;
class LEAGUE;

constexpr int32_t WIZARD_FEWEST_GAMES = 2;
constexpr int32_t WIZARD_MOST_GAMES = 200;
constexpr int32_t WIZARD_LONGEST_SERIES = 5;

// Before the page is shown. In a running game a preferred opening day in
// a year before the world's date moves into that year (a day the month
// lacks there becomes its last day) and the world starts in that year.
// Then, unless the playoffs are off or custom, the league takes its
// default playoff format, which the page shows.
void prepare_wizard_schedule(DATABASE* database, LEAGUE* league, bool running_game);

// The games each team plays: an even number from 2 to 200, which the
// schedule generator can pair; false otherwise.
bool set_wizard_games_per_team(LEAGUE* league, int32_t games);
// 1 to 5 games; false otherwise.
bool set_wizard_typical_series(LEAGUE* league, int32_t games);
void set_wizard_balanced_schedule(LEAGUE* league, bool balanced);
// Only a league of two sub-leagues plays the other one; false otherwise.
bool set_wizard_inter_league(LEAGUE* league, bool played);
void set_wizard_allstar_game(LEAGUE* league, bool held);
void set_wizard_auto_allstar_date(LEAGUE* league, bool automatic);

// What the page offers of the playoff format, by the divisions of the
// first sub-league: a split season only where they halve into halves of
// an even count (1, 2, 4, 8 ...), division winners alone only where they
// fill a bracket (fewer than 3, or a power of two).
bool wizard_offers_split_season(const LEAGUE& league);
bool wizard_offers_division_winners_only(const LEAGUE& league);
