#pragma once
// The colours of rating and grade cells in every list: a value on its
// display scale falls into one of five bands, and each band has a plain
// style set and one for the column the list is sorted by.

#include <cstdint>

class WM_STYLE_SET;

// The skin name of a band's cell style; any band but 1 to 5 is the
// no-value style.
const char* rating_band_style_name(int32_t band, bool highlighted);
// The skin's style set of a band (the skin's default set when it lacks the
// name).
const WM_STYLE_SET* rating_band_style(int32_t band, bool highlighted);
// A rating already on its display scale: the staff scale with coach_scale,
// the actual-ratings scale otherwise.
const WM_STYLE_SET* get_rating_cell_style(int16_t value, bool highlighted, bool coach_scale);
