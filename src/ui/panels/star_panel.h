#pragma once
// STAR_PANEL: a value shown as a row of up to five stars, whole and half,
// centred in a small rectangle (usually a grid cell): gold for a player's
// overall grade, silver for his potential. The caller gives the number of
// stars; the row is laid out anew whenever the panel's size changes.

#include <cstdint>

#include "ui/wm/screen_object.h"

class WM_SCRIPT;
class WM_STYLE_SET;

class STAR_PANEL : public WM_SCREEN_OBJECT {
public:
    // Empty until it is given a size (a grid sizes it to its cell).
    STAR_PANEL(bool gold, const WM_STYLE_SET* background_style, bool mirrored, double stars);
    ~STAR_PANEL() override;
    // A new size rebuilds the stars; the same size changes nothing.
    void resize(int16_t new_width, int16_t new_height, bool with_children) override;
    // The background label over the inner rectangle and the stars on it;
    // false when the label cannot be made.
    bool create_objects();

    double stars = 0.0;
    uint8_t gold = 1;
    uint8_t mirrored = 0;
    // The inner rectangle, inclusive, relative to the panel.
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    WM_SCRIPT* background = nullptr;  // a child
    const WM_STYLE_SET* background_style = nullptr;
};
