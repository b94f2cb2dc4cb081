#pragma once
// RATING_PANEL: one player rating (with his potential when given) in a small
// rectangle, usually a grid cell, coloured by the rating's band.

// Least version: the rating (and the potential after a "/") as a label in
// the band's grid entry style; the bar drawing and the preference between
// bars and digits come with the panels' own work.

#include <cstdint>

#include "ui/wm/script.h"

class RATING_PANEL : public WM_SCRIPT {
public:
    // Ratings in internal units, shown on the display scale; a potential of
    // 0 or less shows the rating alone.
    RATING_PANEL(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int32_t potential, int32_t value, int32_t scale,
                 bool show_digits, bool mirrored);
    ~RATING_PANEL() override;

    // The band style set of a rating in internal units on the panel's scale.
    WM_STYLE_SET* get_grid_entry_style(int32_t rating) const;

    int32_t potential;
    int32_t value;
    int32_t scale;
    bool show_digits;
    bool mirrored;
};
