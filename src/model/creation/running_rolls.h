#pragma once
// The running ratings of a new player (speed by position, aged and scaled
// by the league, with stealing and baserunning following it) and his bunt
// ratings and hitter type, which follow his speed and power.

#include <cstdint>

class PLAYER;
struct CREATION_CONTEXT;
struct CREATION_MODIFIERS;

// Speed, stealing and baserunning. Outfielders start from the outfield
// range the fielding roll left. A speed specialist (the quality tier of
// that name) runs at least 160 before the young-age and modifier steps.
void roll_speed_rating(PLAYER& player, const CREATION_CONTEXT& context, const CREATION_MODIFIERS& modifiers,
                       bool speed_specialist);

// Bunt, bunt for hit and hitter type from the speed and the current and
// talent power already rolled.
void roll_bunt_and_hitter_type(PLAYER& player, const CREATION_CONTEXT& context);

// The steps of the speed roll before the league's modifier: the speed by
// position (1..9; others as first base), the decline of age, the youth
// bonus, the specialist's floor and the caps, the youngest and pitchers'
// cuts. The working speed, at most 210.
int32_t roll_working_speed(const PLAYER& player, int32_t position, bool speed_specialist);

// The working speed under the league's speed modifier (1.0 keeps it, the
// modifier counts half), kept within 1..255.
int32_t scale_speed_by_modifier(int32_t x, double modifier);

// The band weights of the starting speed at a working position 1..6 (any
// other position gives null): twenty bands of ten, 1-10 to 191-200.
const double* speed_band_weights(int32_t position);
