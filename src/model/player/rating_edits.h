#pragma once
// The internal ratings a commissioner types into the player editor, one
// checked write each. A value outside the rating's range is not stored, but
// the recomputation the rating asks for still runs, so the derived values a
// page shows next are those of the player as he now is.

#include <cstdint>

class PLAYER;

// Each editable rating. The pitch rows run in pitch-kind order (fastball
// to knuckle curve), the fielding rows in the editor's order, the
// experience rows by position 1 to 9.
enum PLAYER_RATING : uint8_t {
    RATING_VSL_BABIP,
    RATING_VSL_AVOID_K,
    RATING_VSL_GAP,
    RATING_VSL_POWER,
    RATING_VSL_EYE,
    RATING_VSR_BABIP,
    RATING_VSR_AVOID_K,
    RATING_VSR_GAP,
    RATING_VSR_POWER,
    RATING_VSR_EYE,
    RATING_POTENTIAL_BABIP,
    RATING_POTENTIAL_AVOID_K,
    RATING_POTENTIAL_GAP,
    RATING_POTENTIAL_POWER,
    RATING_POTENTIAL_EYE,
    RATING_HIT_BY_PITCH,
    RATING_HITTER_TYPE,
    RATING_SACRIFICE_BUNT,
    RATING_BUNT_FOR_HIT,
    RATING_SPEED,
    RATING_STEALING,
    RATING_BASERUNNING,
    RATING_PITCH_FIRST,  // fastball; + kind - 1
    RATING_PITCH_LAST = RATING_PITCH_FIRST + 11,
    RATING_PITCH_POTENTIAL_FIRST,
    RATING_PITCH_POTENTIAL_LAST = RATING_PITCH_POTENTIAL_FIRST + 11,
    RATING_VELOCITY,
    RATING_VSR_STUFF,
    RATING_POTENTIAL_STUFF,
    RATING_VSR_CONTROL,
    RATING_VSR_MOVEMENT,
    RATING_VSL_CONTROL,
    RATING_VSL_MOVEMENT,
    RATING_POTENTIAL_CONTROL,
    RATING_POTENTIAL_MOVEMENT,
    RATING_BALKS,
    RATING_HIT_BATSMEN,
    RATING_WILD_PITCHES,
    RATING_GROUND_BALL_PCT,
    RATING_STAMINA,
    RATING_HOLD,
    RATING_INFIELD_RANGE,
    RATING_INFIELD_ARM,
    RATING_INFIELD_ERROR,
    RATING_TURN_DOUBLE_PLAY,
    RATING_OUTFIELD_RANGE,
    RATING_OUTFIELD_ARM,
    RATING_OUTFIELD_ERROR,
    RATING_CATCHER_ARM,
    RATING_CATCHER_ABILITY,
    RATING_EXPERIENCE_FIRST,  // pitcher; + position - 1
    RATING_EXPERIENCE_LAST = RATING_EXPERIENCE_FIRST + 8,
    RATING_COUNT,
};

// What an edit of the rating recomputes, stored or not.
enum RATING_FOLLOW_UP : uint8_t {
    RATING_FOLLOW_NONE,           // nothing depends on it
    RATING_FOLLOW_VALUES,         // only the shown values and the pricing
    RATING_FOLLOW_MODIFIERS,      // split ratios derived and applied again
    RATING_FOLLOW_STUFF,          // stuff from the pitches
    RATING_FOLLOW_CURRENT_PITCH,  // stuff, then the ratios applied and the overall groups
};

struct PLAYER_RATING_RANGE {
    int32_t low = 0;
    int32_t high = 0;
};

// The accepted values, both ends included.
PLAYER_RATING_RANGE player_rating_range(PLAYER_RATING rating);
RATING_FOLLOW_UP player_rating_follow_up(PLAYER_RATING rating);
// The stored value; 0 for a rating beyond the list.
int32_t get_player_rating(const PLAYER& player, PLAYER_RATING rating);
// Stores the value when it is within the range (a potential also in the
// true-potential copy), then runs the follow-up either way. False when the
// value was not stored or the rating is beyond the list (nothing runs).
bool set_player_rating(PLAYER& player, PLAYER_RATING rating, int64_t value);
// The follow-up alone, for a typed text that is no number at all.
void run_player_rating_follow_up(PLAYER& player, PLAYER_RATING rating);

// The share of triples among doubles and triples; above 0.75 it is stored
// as 0.75, and 0 lets the speed rating decide. False (unchanged) for a
// negative value or one that is not a number.
bool set_player_triple_ratio(PLAYER& player, double ratio);
// The stuff rating's platoon split, 0 <= split < 5; the split groups are
// rebuilt from the overall groups whether it was stored or not. False when
// it was not stored.
bool set_player_stuff_split(PLAYER& player, double split);
