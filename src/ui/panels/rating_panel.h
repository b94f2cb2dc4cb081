#pragma once
// RATING_PANEL: one player rating (with his potential when given) in a small
// rectangle, usually a grid cell. With the user's "Display Bars" it draws a
// bar that grows with the rating over a bar background (the potential's bar
// behind it) and, if asked, the number in a box at one end; with "Numbers
// Only" it writes the number in its band's colour ("current / potential").
// The look follows the settings of the moment it is built or resized.

#include <cstdint>

#include "ui/wm/screen_object.h"

class WM_SCRIPT;
class WM_STYLE_SET;

class RATING_PANEL : public WM_SCREEN_OBJECT {
public:
    // Ratings in internal units on display scale `scale` (0: nothing shown);
    // a potential of 0 or less shows the rating alone. When the world shows
    // no actual ratings, a potential is shown alone on the potential scale.
    // The panel is empty until a grid (or the caller) gives it a size.
    RATING_PANEL(int32_t potential, int32_t value, int32_t scale, bool show_digits, bool mirrored);
    ~RATING_PANEL() override;

    // Builds the contents again for the new size; the same size changes
    // nothing.
    void resize(int16_t new_width, int16_t new_height, bool with_children) override;
    // Deletes the old pieces and makes them anew for the inner rectangle.
    bool create_rating_bar();
    // The band style set of a rating in internal units on the panel's scale
    // (rating 0: the very low one).
    WM_STYLE_SET* get_grid_entry_style(int32_t rating) const;

    int32_t value;
    int32_t potential;
    int32_t scale;
    uint8_t show_digits;
    uint8_t mirrored;
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    WM_SCRIPT* background = nullptr;
    WM_STYLE_SET* background_style = nullptr;
};

// The step 0..20 of the rating bar pictures for a rating in internal units
// shown on a display scale: 0 shows no bar.
int32_t rating_bar_step(int32_t rating, int32_t scale);
