#pragma once
// A season of batting or pitching ability as counts per a number of at-bats
// (normally 550): the form in which creation, the imports, the projections
// and the values exchange ability, and the conversions between these
// records and a player's rating groups. The game engine converts the
// batter's and pitcher's groups and applies the park before every pitch, so
// the conversions and the park steps allocate nothing.

#include <cstdint>

class BASIC_BATTING_STATS;
class BASIC_PITCHING_STATS;
class PARK;
class PLAYER;
struct BATTING_RATINGS;
struct PITCHING_RATINGS;
struct PITCH_RATINGS;

struct BATTING_RATES {
    double avg = 0.0;               // hits per at-bat
    double obp = 0.0;               // (hits + walks + hit_by_pitch) / plate_appearances
    double slg = 0.0;               // total bases per at-bat
    double babip = 0.0;             // (hits - home_runs) / (at_bats - strikeouts - home_runs)
    double hits = 0.0;
    double doubles = 0.0;
    double triples = 0.0;
    double home_runs = 0.0;
    double walks = 0.0;
    double strikeouts = 0.0;
    double hit_by_pitch = 0.0;
    double at_bats = 0.0;           // the scale; 550 when 0
    double plate_appearances = 0.0; // at_bats + walks + hit_by_pitch
};

struct PITCHING_RATES {
    double at_bats = 0.0;           // the scale, normally 550
    double plate_appearances = 0.0; // at_bats + walks + hit_batsmen
    double hits = 0.0;
    double innings = 0.0;
    double era = 0.0;
    double avg = 0.0;               // hits / at_bats
    double unused_1 = 0.0;          // kept for the layout; nothing reads them
    double unused_2 = 0.0;
    double home_runs = 0.0;
    double walks = 0.0;
    double strikeouts = 0.0;
    double hit_batsmen = 0.0;
    double balks = 0.0;
    double wild_pitches = 0.0;
    double babip = 0.0;
};

// ---- The scales between each rating and its rate, both ways. Ratings from
// rates are clamped (1..250, power 1..350, movement 1..255); a high
// strikeouts rating means few strikeouts.
namespace rate_scale {
int32_t contact_from_avg(double avg);
double avg_from_contact(int32_t contact);
int32_t eye_from_walks(double walks);
double walks_from_eye(int32_t eye);
int32_t strikeouts_rating_from_strikeouts(double strikeouts);
double strikeouts_from_strikeouts_rating(int32_t rating);  // never below 10
int32_t babip_rating_from_babip(double babip);
double babip_from_babip_rating(int32_t rating);
int32_t power_from_home_runs(double home_runs);
double home_runs_from_power(int32_t power);
int32_t control_from_walks(double walks);
double walks_from_control(int32_t control);  // at least 5
// gf: the pitcher's internal ground/fly tendency.
int32_t movement_from_home_runs(double home_runs, int32_t gf);
double home_runs_from_movement(int32_t movement, int32_t gf, bool listed);
}  // namespace rate_scale

// ---- Batting.

// at_bats becomes 550 when it is 0; babip = (hits - home_runs) /
// (at_bats - strikeouts - home_runs), 0 when that divisor is 0.
void batting_rates_update_babip(BATTING_RATES& rates);

// Fills the seven fields of the group from counts per 550 at-bats (the
// record's babip is recomputed from its counts first).
void batting_rates_to_ratings(BATTING_RATES& rates, BATTING_RATINGS& group);

// Fills the whole record from the group, scaled to at_bats (0 or less count
// as 1). With fixed_triples a tenth of the extra-base hits are triples, else
// the player's triples share or his running speed decide. A group whose
// babip is 0 gets one from its contact, strikeouts and power.
void batting_ratings_to_rates(const PLAYER& player, BATTING_RATES& rates, BATTING_RATINGS& group, double at_bats,
                              bool fixed_triples);

// ---- Pitching.

// Fills the group from counts per 550 at-bats. The pitch block is scaled in
// its kinds and proportions until its stuff reaches the strikeouts, and the
// group's stuff becomes that block's stuff as a starter.
void pitching_rates_to_ratings(PLAYER& player, const PITCHING_RATES& rates, PITCHING_RATINGS& group,
                               PITCH_RATINGS& pitches);

// Fills the record from the group, scaled to at_bats. league_babip is the
// league's hit rate on balls in play (0.298 without a league figure);
// no_adjustments leaves out the pitcher's own hit-rate adjustments;
// listed_movement reads movement in its listed form.
void pitching_ratings_to_rates(const PITCHING_RATINGS& group, PITCHING_RATES& rates, const PLAYER& player,
                               double at_bats, bool no_adjustments, bool listed_movement, double league_babip);

// ---- Parks. batter_left: the batter hits from the left side in this plate
// appearance.

void apply_park_to_batting_rates(BATTING_RATES& rates, const PARK& park, bool batter_left);
void apply_park_to_pitching_rates(const PARK& park, PITCHING_RATES& rates, bool batter_left, double league_babip);

// A season line brought to a neutral park: the batter's side of the season
// factors (half the home park, half the other seven of an eight-park
// league), the pitcher's by his throwing hand.
void remove_park_from_batting_rates(const PARK& park, const PLAYER& player, BATTING_RATES& rates);
void remove_park_from_pitching_rates(const PARK& park, const PLAYER& player, PITCHING_RATES& rates);

// A stored line brought to a neutral park with half-strength factors; each
// count is rounded and kept within its field's range.
void remove_park_from_batting_line(const PLAYER& player, BASIC_BATTING_STATS& line, const PARK& park);
void remove_park_from_pitching_line(const PLAYER& player, const PARK& park, BASIC_PITCHING_STATS& line);
