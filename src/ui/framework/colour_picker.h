#pragma once
// SELECT_COLOUR: the colour picker dialog. The user picks from sixteen
// swatches, a hue/saturation field with a level bar beside it, a picture the
// owner puts in (a league logo, say), or types red, green, blue, hue,
// saturation or level; every view follows every change. The owner handles
// Help, OK and Cancel in its own callback and reads get_colour().

#include <cstdint>

#include "platform/utility_functions.h"
#include "ui/framework/dialog_base.h"

class IMAGE;
class WM_IMAGE;
class WM_TEXT_EDIT;

// Widget codes the dialog's own callback tells apart; a swatch hands its
// colour (alpha 255) instead.
enum : int32_t {
    SELECT_COLOUR_FIELD = 3,
    SELECT_COLOUR_LEVEL_BAR = 4,
    SELECT_COLOUR_RED = 5,
    SELECT_COLOUR_HUE = 6,
    SELECT_COLOUR_GREEN = 7,
    SELECT_COLOUR_SATURATION = 8,
    SELECT_COLOUR_BLUE = 9,
    SELECT_COLOUR_LEVEL = 10,
    SELECT_COLOUR_PICTURE = 14,
};
constexpr int32_t SELECT_COLOUR_USAGE_ID = 1012;
constexpr int32_t SELECT_COLOUR_SWATCH_COUNT = 16;

class SELECT_COLOUR : public DIALOG_BASE, public UTILITY_FUNCTIONS {
public:
    // "Help", "OK" and "Cancel" report to the owner's callback with their
    // user values and codes. Centred; when the widgets cannot be made an
    // error box says so and the dialog stays without them.
    SELECT_COLOUR(WM_EVENT_CALLBACK owner_callback, int32_t help_value, int32_t help_code, int32_t ok_value,
                  int32_t ok_code, int32_t cancel_value, int32_t cancel_code);
    ~SELECT_COLOUR() override;

    // The dialog's, not the application's.
    int32_t monitor() override { return DIALOG_BASE::monitor(); }

    // 0xAARRGGBB.
    void set_colour(uint32_t colour);
    uint32_t get_colour() const;
    // A copy of the picture in the picture area, which takes its size; null
    // (or a picture without pixels) leaves the area empty.
    void set_picture(const IMAGE* picture);
    // Redraws the field, the bar and the preview and rewrites the edits.
    void refresh();

    static int32_t callback(WM_SCREEN_OBJECT* widget, void* user_data, int32_t code);

    uint8_t alpha = 255, red = 0, green = 0, blue = 0;
    double hue = 0, saturation = 0, level = 0;
    WM_IMAGE* field_image = nullptr;
    WM_IMAGE* level_image = nullptr;
    WM_IMAGE* preview_image = nullptr;
    WM_IMAGE* picture_image = nullptr;
    WM_TEXT_EDIT* red_edit = nullptr;
    WM_TEXT_EDIT* green_edit = nullptr;
    WM_TEXT_EDIT* blue_edit = nullptr;
    WM_TEXT_EDIT* hue_edit = nullptr;
    WM_TEXT_EDIT* saturation_edit = nullptr;
    WM_TEXT_EDIT* level_edit = nullptr;

private:
    bool setup();
    int32_t handle(WM_SCREEN_OBJECT* widget, int32_t code);
    void colour_from_hsl();
    void hsl_from_colour();
    void draw_field();
    void draw_level_bar();
    void draw_preview();
    // The pointer, relative to the image's inner area, while it lies inside
    // and has moved since the last event of that image.
    bool pointer_in(WM_IMAGE* image, int32_t* inner_x, int32_t* inner_y);

    // The area paints a blank picture of its own size until it is given one,
    // and a blank has no colour to pick.
    bool picture_given = false;
    int32_t last_x[3] = {-1, -1, -1};
    int32_t last_y[3] = {-1, -1, -1};
};
