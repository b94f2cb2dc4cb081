#pragma once
// Ratings from a player's real (or neutralized) statistics: which lines go
// in, with which targets and modes, and the tables that turn rates into
// roles, stamina, speed, stealing and injury proneness. The choices are pure
// helpers so each can be tested on its own.

#include <cstdint>

struct BATTING_RATES;
struct PITCHING_RATES;
class DATABASE;
class KELM_STRING;
class PARK;
class PLAYER;
class TEAM;

// The seasons factor of a window of half-width w (0, 1, 2), one more when
// the current season counts twice.
int32_t get_seasons_factor(int32_t window, bool double_weight);

// How much of a short record is filled with league-average production:
// mode 2 weakens, 1 adjusts, 0 takes the line as it stands; target in
// at-bats (batting) or innings-equivalents (pitching).
struct RATING_TARGET {
    int32_t mode = 0;
    int32_t target = 0;
};
// weaken and adjust are the world's at-bat thresholds (50 and 250 by
// default); a pitcher's batting in the talents step has them halved, by
// whole-number division with whole_halves (the importers' rule: an odd
// threshold loses its half at-bat). The targets stay those of the full
// thresholds.
RATING_TARGET choose_batting_target(double at_bats, int32_t seasons, int32_t weaken, int32_t adjust,
                                    bool pitcher_batting, bool whole_halves = false);
// weaken and adjust are the innings thresholds (10 and 25); a starter's are
// four times as high. The talents step asks larger targets.
RATING_TARGET choose_pitching_target(double innings, int32_t seasons, int32_t weaken, int32_t adjust, bool starter,
                                     bool talents_step);

// The corrections of a batting rates record of season year. With
// babip_before_home_runs the babip is taken from the home runs before the
// late-era cut (the comma-separated importer's talents).
void correct_batting_rates(BATTING_RATES* rates, int32_t year, bool talents_step,
                           bool babip_before_home_runs = false);

// The conversions the potential and talents steps share: the summed line
// (walks net of intentional ones, moved to the neutral era for a league of
// rookies from all eras) padded toward its target against the league's
// baseline and corrected. False, and nothing written, when the line has no
// games. The pitching one also sets the ground/fly tendency and velocity;
// designated_hitter marks a line from a league with the designated hitter.
bool convert_historical_batting(const class LEAGUE& league, const PLAYER& player, class BATTING_STATS total,
                                bool talents_step, BATTING_RATES* out);
bool convert_historical_pitching(const class LEAGUE& league, PLAYER* player, class PITCHING_STATS total,
                                 bool talents_step, bool designated_hitter, PITCHING_RATES* out);

// The home-run floor and cap of a pitching rates record: at least the
// league's home runs per 550 at-bats over floor_divisor (a quarter unless
// told otherwise), at most 25.
void limit_pitching_home_runs(PITCHING_RATES* rates, double league_home_runs, double floor_divisor = 4.0);
// The talents step's corrections of a pitching rates record: hit batsmen,
// balks and wild pitches from the summed line's counts scaled to the
// record (factor = its plate appearances / the line's batters faced, 1
// without batters faced), the designated-hitter era shift from 1973 and the
// hit batsmen of the earliest seasons.
struct PITCHING_COUNTS {
    int32_t batters_faced = 0;
    int32_t hit_batsmen = 0;
    int32_t balks = 0;
    int32_t wild_pitches = 0;
};
void correct_pitching_rates(PITCHING_RATES* rates, const PITCHING_COUNTS& counts, int32_t year,
                            bool designated_hitter);
// The importers' corrections of a pitching rates record for current
// ratings: hit batsmen, balks and wild pitches from the summed line's
// counts scaled to the record (more than 10 hit batsmen count 12, at most 5
// balks and 6 wild pitches; a player who is not a pitcher gets 15, 10 and
// 30), the shift of a league with the designated hitter, and 6 hit batsmen
// before 1887.
void correct_imported_pitching_rates(PITCHING_RATES* rates, const PITCHING_COUNTS& counts, int32_t year,
                                     bool designated_hitter, bool pitcher);
// Strikeouts scaled by how much of his work came in starts (a closer's
// factor below 1 gains 0.05), then the home-run floor and cap again.
void apply_starter_factor(PITCHING_RATES* rates, int32_t games, int32_t starts, bool closer,
                          double league_home_runs);

// The club of a real statistics line: the database's team of the line's
// id when that slot holds one, else the team of the line's abbreviation;
// null when neither names one. Its park, null without one.
const TEAM* find_line_team(const DATABASE* database, int32_t team_id, const KELM_STRING& abbreviation);
const PARK* find_team_park(const DATABASE* database, const TEAM* team);

// The position 1..10 with the most games among the fielding lines of the
// season (a tie keeps the lower code); 0 when none has a game.
int32_t most_played_position(const class PTRARRAY& fielding_lines, int32_t year);

// The lines the potentials are based on, summed, by the league's potential
// base: 0 the window of seasons y - w .. y + w, 1 the seasons from y on, 2
// the peak seasons of the career, 3 the peak seasons from y on. A record of
// fewer than three lines (base 0: at most two) is taken whole, and so is a
// career whose lines average fewer than `peak_at_bats` at-bats.
void sum_potential_batting_lines(const class PTRARRAY& lines, int32_t y, int32_t w, int32_t base,
                                 class BATTING_STATS* total);
void sum_potential_pitching_lines(const class PTRARRAY& lines, int32_t y, int32_t w, int32_t base,
                                  int32_t peak_at_bats, class PITCHING_STATS* total);

// Role (11 starter, 12 reliever, 13 closer) and stamina talent from the
// pitching lines chosen by the league's stamina base (0 season, 1 three
// years, 2 career). outs = innings x 3 + thirds.
struct PITCHER_ROLE {
    int32_t role = 0;
    int32_t stamina = 0;
};
PITCHER_ROLE choose_pitcher_role(int32_t games, int32_t starts, int32_t outs, int32_t saves, int32_t stamina_base);

// Speed from the attempt index; under 300 at-bats an index above 30 counts
// as 30. Draws r(10) in the lower bands.
int32_t speed_from_attempts(double attempts, int32_t at_bats);
// Stealing from the success rate and the attempt index; middle_bonus is
// what the band from 15 to 30 attempts adds to the rate (the importers'
// rule adds 0.67).
int32_t stealing_from_success(double success, double attempts, double middle_bonus = 0.6);

// Injury proneness from the games of season Y in a season of `season_games`
// games (and, for pitchers, a rotation of `rotation` starters).
int32_t batter_proneness(int32_t games, int32_t season_games);
int32_t pitcher_proneness(int32_t games, int32_t starts, int32_t season_games, int32_t rotation);
