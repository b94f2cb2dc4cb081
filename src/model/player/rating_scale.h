#pragma once
// Internal ratings shown on the display scales of the world settings
// (RATINGS_SCALE codes).

#include <cstdint>

// The rating on the scale: 0 for rating 0 or an unknown code, otherwise at
// least 1; above the scale's top it is cut to the top when the current
// database's world caps ratings (every world does when none is open).
int32_t get_rating_on_scale(int16_t rating, int32_t scale);
// The same value as decimal text, "-" for rating 0 or an unknown code. The
// text lives in int_to_text's ring: valid for the next 9 number texts.
const char* get_rating_on_scale_string(int32_t scale, int16_t rating);
