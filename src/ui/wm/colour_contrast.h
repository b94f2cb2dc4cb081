#pragma once
// Whether a text colour stands out from the colour under it, measured as
// the web's accessibility guidelines measure it, and the light or dark
// text to take when it does not (a club's text colour over another club's
// background, say). Colours are 0xAARRGGBB; the alpha byte is not read.

#include <cstdint>

class IMAGE;

// The contrast ratio of two colours, from 1 (the same) to 21 (black and
// white).
double wm_contrast_ratio(uint32_t a, uint32_t b);

// What large bold text (a title) needs to be read: 3 to 1.
constexpr double WM_TITLE_CONTRAST = 3.0;

// The text colour itself when its contrast with the ground reaches
// `least`; otherwise opaque white or the skin's near-black, whichever
// stands out more.
uint32_t wm_readable_text_colour(uint32_t text, uint32_t ground, double least = WM_TITLE_CONTRAST);

// The colour a picture shows on average when drawn over `under`: each
// pixel blended by its alpha over it (the ground text is read on when it
// lies over the picture). `under` for an empty picture.
uint32_t wm_mean_colour(const IMAGE& picture, uint32_t under);
