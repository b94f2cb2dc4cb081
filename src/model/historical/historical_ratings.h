#pragma once
// Ratings from a player's real (or neutralized) statistics: which lines go
// in, with which targets and modes, and the tables that turn rates into
// roles, stamina, speed, stealing and injury proneness. The choices are pure
// helpers so each can be tested on its own.

#include <cstdint>

struct BATTING_RATES;
class FIELDING_STATS;
class PLAYER;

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
// default); a pitcher's batting in the talents step has them halved.
RATING_TARGET choose_batting_target(double at_bats, int32_t seasons, int32_t weaken, int32_t adjust,
                                    bool pitcher_batting);
// weaken and adjust are the innings thresholds (10 and 25); a starter's are
// four times as high. The talents step asks larger targets.
RATING_TARGET choose_pitching_target(double innings, int32_t seasons, int32_t weaken, int32_t adjust, bool starter,
                                     bool talents_step);

// The corrections of a batting rates record of season year.
void correct_batting_rates(BATTING_RATES* rates, int32_t year, bool talents_step);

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
// Stealing from the success rate and the attempt index.
int32_t stealing_from_success(double success, double attempts);

// Injury proneness from the games of season Y in a season of `season_games`
// games (and, for pitchers, a rotation of `rotation` starters).
int32_t batter_proneness(int32_t games, int32_t season_games);
int32_t pitcher_proneness(int32_t games, int32_t starts, int32_t season_games, int32_t rotation);

// The fielding ratings of the player from his fielding lines of the year
// (a rookie's over the base period), measured against the league's fielding
// baseline of positions 0 to 9.
void calc_fielding_ratings_from_stats(PLAYER* player, int16_t year, int32_t rookie_fielding_base,
                                      int32_t neutralized, FIELDING_STATS* const* baseline);
