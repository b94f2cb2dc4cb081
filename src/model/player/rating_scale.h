#pragma once
// Internal ratings shown on the display scales of the world settings
// (RATINGS_SCALE codes).

#include <cstdint>

// The rating on the scale: 0 for rating 0 or an unknown code, otherwise at
// least 1; above the scale's top it is cut to the top only while a game is
// loaded whose world cuts ratings off ("Show Ratings > Max"), so without a
// game rating 250 is 7 on the 1 to 5 scale.
int32_t get_rating_on_scale(int16_t rating, int32_t scale);
// The same value as decimal text, "-" for rating 0 or an unknown code. The
// text lives in int_to_text's ring: valid for the next 9 number texts.
const char* get_rating_on_scale_string(int32_t scale, int16_t rating);

// The rating display's four scales, handed over from the world settings each
// time world.dat is read or written; every one 1 to 20 until then.
struct RATING_DISPLAY_SCALES {
    int32_t actual = 4;
    int32_t potential = 4;
    int32_t other = 4;
    int32_t staff = 4;
};
void set_rating_display_scales(const RATING_DISPLAY_SCALES& scales);
const RATING_DISPLAY_SCALES& get_rating_display_scales();

// The rating on one of the display scales (get_rating_on_scale).
int32_t rating_on_actual_scale(int16_t rating);
int32_t rating_on_potential_scale(int16_t rating);
int32_t rating_on_other_scale(int16_t rating);
// The rating as text on the other-ratings scale, "-" for rating 0
// (get_rating_on_scale_string).
const char* rating_text(int32_t rating);
// The potential scale's text, "-" for rating 0 (get_rating_on_scale_string).
const char* potential_rating_text(int16_t rating);

// The band 1 (very low) .. 5 (very high) of a display value on its scale,
// by the upper limits of bands 1 to 4 (a value equal to a limit belongs to
// that band; values below the first limit, negative ones too, are band 1);
// 0 for value 0; 3 for an unknown scale. Grids pick their colour by it.
int32_t get_rating_band(int32_t value, int32_t scale);
