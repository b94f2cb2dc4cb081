/*
 * Keeps one colour in two forms, red, green and blue bytes and hue, saturation and level
 * fractions, and draws the dialog's views from both. A widget's event arrives in callback, which
 * hands the code to handle. There the change goes into one form, the other is derived from it, and
 * refresh then repaints the views and rewrites the numbers. The two forms must agree before
 * refresh runs, because the field and the bar read the fractions while the preview reads the
 * bytes.
 */
#include "ui/framework/colour_picker.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string_view>

#include "platform/colour.h"
#include "platform/image.h"
#include "platform/message_boxes.h"
#include "ui/framework/app_hooks.h"
#include "ui/wm/button.h"
#include "ui/wm/frames.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"

namespace {

constexpr uint32_t MARKER_COLOUR = 0xFFFFFFFFu;
constexpr uint16_t IMAGE_FRAME_FLAGS = 0x800F;

// Row by row, four to a row.
constexpr uint32_t SWATCHES[SELECT_COLOUR_SWATCH_COUNT] = {
    0xFF000000u, 0xFF808080u, 0xFF800000u, 0xFF808000u, 0xFF008000u, 0xFF008080u, 0xFF000080u, 0xFF800080u,
    0xFFC0C0C0u, 0xFFFF0000u, 0xFFFFFF00u, 0xFF00FF00u, 0xFF00FFFFu, 0xFF0000FFu, 0xFFFF00FFu, 0xFFFFFFFFu,
};

// A missing setting, or one outside 0 to 2, counts as the smallest size. A base of 642 becomes 722
// at modifier 2.
int16_t dialog_side(int32_t base)
{
    // The larger font sizes need the room: 40 pixels a step.
    int32_t modifier = 0;
    if (!app_get_setting_int("FONT_SIZE_MODIFIER", &modifier) || modifier < 0 || modifier > 2)
        modifier = 0;
    return int16_t(base + 40 * modifier);
}

// The frame's thickness in pixels, with style 1 measured as style 6. Drawing and pointer tests
// both take this border off, so they must go on sharing the value, or a click would pick another
// colour than the one under the pointer.
int32_t frame_of(const WM_IMAGE* image)
{
    return wm_frame_thickness(image->frame_style == 1 ? 6 : image->frame_style);
}

// The typed number: "%hd" of the text, 0 when it holds none, then held to a
// byte.
int32_t typed_byte(WM_TEXT_EDIT* edit)
{
    // An emptied edit gets a visible 0, so that what it shows matches the value used.
    if (edit->length() == 0)
        edit->set_text("0");
    short value = 0;
    if (std::sscanf(edit->get_text(), "%hd", &value) != 1)
        value = 0;
    // 300 becomes 255 and -5 becomes 0, so the callers can narrow the result to a byte without
    // wrapping.
    return std::clamp<int32_t>(value, 0, 255);
}

// Writes only when the text differs, so an edit that already shows the number is left untouched. A
// typed "7" stays as it is, while "007" is rewritten as "7".
void set_number(WM_TEXT_EDIT* edit, int32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%hd", short(value));
    if (std::string_view(edit->get_text()) != text)
        edit->set_text(text);
}

// A white stroke, clipped to the picture.
void stroke(IMAGE& picture, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // Both ends are inclusive. A stroke wholly outside the picture ends up with its start past its
    // end, and the loops then draw nothing.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min<int32_t>(x2, picture.width - 1);
    y2 = std::min<int32_t>(y2, picture.height - 1);
    for (int32_t y = y1; y <= y2; ++y)
        for (int32_t x = x1; x <= x2; ++x)
            *picture.pixel_at(x, y) = MARKER_COLOUR;
}

}  // namespace

// The font setting enlarges only the dialog's two sides here; setup places the widgets at fixed
// coordinates.
SELECT_COLOUR::SELECT_COLOUR(WM_EVENT_CALLBACK owner_callback, int32_t help_value, int32_t help_code,
                             int32_t ok_value, int32_t ok_code, int32_t cancel_value, int32_t cancel_code)
    : DIALOG_BASE(&wm_skin, dialog_side(642), dialog_side(370), "Select color...",
                  DIALOG_BUTTON_LAYOUT{"Help", help_value, help_code, DIALOG_BUTTON_HELP_KIND},
                  DIALOG_BUTTON_LAYOUT{"OK", ok_value, ok_code, DIALOG_BUTTON_POSITIVE},
                  DIALOG_BUTTON_LAYOUT{"Cancel", cancel_value, cancel_code, DIALOG_BUTTON_SECOND_NEGATIVE},
                  owner_callback, nullptr, nullptr)
{
    if (!setup())
        error_msgbox("SELECT_COLOUR::SELECT_COLOUR - unable to setup");
}

SELECT_COLOUR::~SELECT_COLOUR() = default;

// Stops at the first widget that cannot be made. Those added before it stay, and the pointers not
// yet filled stay null, which refresh checks for.
bool SELECT_COLOUR::setup()
{
    track_dialog_usage(this, SELECT_COLOUR_USAGE_ID);
    alpha = 255;
    red = green = blue = 0;
    hsl_from_colour();

    for (int32_t i = 0; i < SELECT_COLOUR_SWATCH_COUNT; ++i) {
        // Swatches repeat every 40 pixels in both directions: number 6 falls in column 2 of row 1,
        // so its left is 90 and its top 50. Its colour is also passed as its event code, which
        // handle recognises by the top byte.
        const int16_t left = int16_t(10 + 40 * (i % 4));
        const int16_t top = int16_t(10 + 40 * (i / 4));
        auto* swatch = new (std::nothrow)
            WM_BUTTON(left, top, int16_t(left + 29), int16_t(top + 29), SWATCHES[i], 0xFF000000u, "",
                      WM_BUTTON_MODE_NORMAL, 0, 15, &SELECT_COLOUR::callback, this, int32_t(SWATCHES[i]), true,
                      WM_BUTTON_EVENT_CLICK);
        if (swatch == nullptr)
            return false;
        add_child(swatch, true);
    }

    struct IMAGE_LAYOUT {
        WM_IMAGE** slot;
        int16_t x, y, width, height;
        int32_t code;
    };
    const IMAGE_LAYOUT images[] = {
        {&field_image, 170, 10, 150, 150, SELECT_COLOUR_FIELD},
        {&level_image, 330, 10, 30, 150, SELECT_COLOUR_LEVEL_BAR},
        {&picture_image, 370, 10, 220, 220, SELECT_COLOUR_PICTURE},
        {&preview_image, 312, 180, 48, 48, 0},
    };
    for (const IMAGE_LAYOUT& layout : images) {
        // Code 0 marks the preview, which only displays and so gets no callback.
        WM_EVENT_CALLBACK on_click = layout.code != 0 ? &SELECT_COLOUR::callback : nullptr;
        auto* image = new (std::nothrow) WM_IMAGE(layout.x, layout.y, layout.width, layout.height, on_click, this,
                                                  layout.code, WM_IMAGE_FIRE_ON_PRESS);
        if (image == nullptr)
            return false;
        image->frame_flags = IMAGE_FRAME_FLAGS;
        add_child(image, true);
        *layout.slot = image;
    }
    // The picture area starts empty; set_picture fills it.
    picture_image->picture.set_size(0, 0);

    struct ROW {
        const char* left_label;
        WM_TEXT_EDIT** left_edit;
        int32_t left_code;
        const char* right_label;
        WM_TEXT_EDIT** right_edit;
        int32_t right_code;
    };
    const ROW rows[] = {
        {"Red:", &red_edit, SELECT_COLOUR_RED, "Hue:", &hue_edit, SELECT_COLOUR_HUE},
        {"Green:", &green_edit, SELECT_COLOUR_GREEN, "Saturation:", &saturation_edit, SELECT_COLOUR_SATURATION},
        {"Blue:", &blue_edit, SELECT_COLOUR_BLUE, "Level:", &level_edit, SELECT_COLOUR_LEVEL},
    };
    WM_STYLE_SET* edit_style = skin_style("DIALOG_TEXT_EDIT");
    WM_STYLE_SET* label_style = skin_style("DIALOG_LABEL");
    int16_t top = 170;
    for (const ROW& row : rows) {
        // Collects the lower edge of the taller edit in the row, so the next row starts 10 pixels
        // below it. With edits 22 high, the row at 170 is followed by one at 202.
        int16_t bottom = top;
        const struct {
            const char* label;
            WM_TEXT_EDIT** edit;
            int32_t code;
            int16_t label_x, edit_x;
        } pair[2] = {{row.left_label, row.left_edit, row.left_code, 10, 70},
                     {row.right_label, row.right_edit, row.right_code, 144, 240}};
        for (const auto& p : pair) {
            auto* label = new (std::nothrow) WM_SCRIPT(label_style, p.label_x, int16_t(top + 2), -1, -1, p.label);
            auto* edit = new (std::nothrow)
                WM_TEXT_EDIT(edit_style, p.edit_x, top, 50, 3, "0", &SELECT_COLOUR::callback, this, p.code);
            // Neither widget has been added to the dialog yet, so the one that was made must be
            // deleted here; deleting the null one does nothing.
            if (label == nullptr || edit == nullptr) {
                delete label;
                delete edit;
                return false;
            }
            add_child(label, true);
            add_child(edit, true);
            *p.edit = edit;
            bottom = std::max<int16_t>(bottom, int16_t(top + edit->height));
        }
        top = int16_t(bottom + 10);
    }
    refresh();
    return true;
}

// The converted alpha is dropped: the alpha byte remains the one stored value, and get_colour
// packs it from there.
void SELECT_COLOUR::hsl_from_colour()
{
    double unused_alpha = 0;
    argb_to_ahsl(get_colour(), &hue, &saturation, &level, &unused_alpha);
}

// Alpha is left alone, and the fractions are not recalculated from the rounded bytes. At level 0
// every hue gives black, so converting back could not recover the hue the user had chosen.
void SELECT_COLOUR::colour_from_hsl()
{
    uint32_t colour = 0;
    ahsl_to_argb(&colour, alpha / 255.0, hue, saturation, level);
    red = uint8_t(colour >> 16);
    green = uint8_t(colour >> 8);
    blue = uint8_t(colour);
}

uint32_t SELECT_COLOUR::get_colour() const
{
    return pack_argb(alpha, red, green, blue);
}

// 0x80FF0000 gives alpha 128 and red 255. The fractions must be derived before refresh, which
// places both markers by them.
void SELECT_COLOUR::set_colour(uint32_t colour)
{
    alpha = uint8_t(colour >> 24);
    red = uint8_t(colour >> 16);
    green = uint8_t(colour >> 8);
    blue = uint8_t(colour);
    hsl_from_colour();
    refresh();
}

// An unusable picture returns early and leaves the area and picture_given as they were. An
// accepted one is copied, and picture_given then lets handle pick colours from it.
void SELECT_COLOUR::set_picture(const IMAGE* picture)
{
    if (picture_image == nullptr || picture == nullptr || !picture->has_pixels() ||
        !image_size_allowed(picture->width, picture->height))
        return;
    picture_image->picture.copy_image(picture);
    picture_given = true;
    picture_image->resize(picture->width, picture->height, false);
    picture_image->show(false);
}

// Hue runs from left to right and saturation from top to bottom, both from 0 to just under 1. The
// level is fixed at 0.5, so the field looks the same whatever level is chosen; the level bar shows
// that part.
void SELECT_COLOUR::draw_field()
{
    IMAGE& picture = field_image->picture;
    if (!picture.has_pixels())
        return;
    const int32_t b = frame_of(field_image);
    const int32_t inner_width = picture.width - 2 * b, inner_height = picture.height - 2 * b;
    if (inner_width <= 0 || inner_height <= 0)
        return;
    for (int32_t y = 0; y < inner_height; ++y) {
        for (int32_t x = 0; x < inner_width; ++x) {
            uint32_t colour = 0;
            ahsl_to_argb(&colour, 1.0, double(x) / inner_width, double(y) / inner_height, 0.5);
            *picture.pixel_at(b + x, b + y) = colour;
        }
    }
    // A typed 255 makes a fraction exactly 1, which puts the cross's centre just past the inner
    // area, so the drawing relies on stroke's clipping. The two strokes are each 12 pixels long
    // and 2 thick.
    const int32_t mx = b + int32_t(inner_width * hue), my = b + int32_t(inner_height * saturation);
    stroke(picture, mx - 5, my, mx + 6, my + 1);
    stroke(picture, mx, my - 5, mx + 1, my + 6);
}

// Each row holds one colour, the current hue and saturation at that row's level: black at the top,
// nearly white at the bottom. It therefore has to be redrawn when the hue or saturation changes,
// not only the level.
void SELECT_COLOUR::draw_level_bar()
{
    IMAGE& picture = level_image->picture;
    if (!picture.has_pixels())
        return;
    const int32_t b = frame_of(level_image);
    const int32_t inner_width = picture.width - 2 * b, inner_height = picture.height - 2 * b;
    if (inner_width <= 0 || inner_height <= 0)
        return;
    for (int32_t y = 0; y < inner_height; ++y) {
        uint32_t colour = 0;
        ahsl_to_argb(&colour, 1.0, hue, saturation, double(y) / inner_height);
        for (int32_t x = 0; x < inner_width; ++x)
            *picture.pixel_at(b + x, b + y) = colour;
    }
    const int32_t middle = picture.width / 2, my = b + int32_t(inner_height * level);
    stroke(picture, middle - 5, my, middle + 6, my + 1);
}

// The order matters: white first, then the lines, then the colour over both, so that the lines can
// show through it. A picture 48 pixels wide has its lines at 12, 24 and 36.
void SELECT_COLOUR::draw_preview()
{
    IMAGE& picture = preview_image->picture;
    if (!picture.has_pixels())
        return;
    picture.reset_clip();
    picture.clear(0xFFFFFFFFu, true);
    if (alpha != 255) {
        // Dark lines under a see-through colour show how see-through it is.
        for (int32_t q = 1; q <= 3; ++q) {
            const int32_t x = picture.width * q / 4, y = picture.height * q / 4;
            picture.fill_rectangle(x, 0, x, picture.height - 1, 0xFF000000u, false);
            picture.fill_rectangle(0, y, picture.width - 1, y, 0xFF000000u, false);
        }
    }
    picture.fill_rectangle(0, 0, picture.width - 1, picture.height - 1, get_colour(), true);
}

// Testing level_edit covers all six edits, because setup makes it last. A change to the order of
// the rows in setup must keep that true, or the writes below could meet a null edit.
void SELECT_COLOUR::refresh()
{
    // A setup that failed part-way leaves some views missing; none is drawn.
    if (field_image == nullptr || level_image == nullptr || preview_image == nullptr || picture_image == nullptr ||
        level_edit == nullptr)
        return;
    // The field, the bar and the picture follow a held button every frame.
    field_image->repeat_while_held = 1;
    level_image->repeat_while_held = 1;
    picture_image->repeat_while_held = 1;
    draw_field();
    draw_level_bar();
    draw_preview();
    for (WM_IMAGE* image : {field_image, level_image, preview_image})
        image->show(false);
    set_number(red_edit, red);
    set_number(green_edit, green);
    set_number(blue_edit, blue);
    // The fraction is cut, not rounded: a hue of 0.5 shows as 127.
    set_number(hue_edit, int32_t(hue * 255));
    set_number(saturation_edit, int32_t(saturation * 255));
    set_number(level_edit, int32_t(level * 255));
}

bool SELECT_COLOUR::pointer_in(WM_IMAGE* image, int32_t* inner_x, int32_t* inner_y)
{
    // The field, the bar and the picture each keep their own last position, so an event in one
    // does not hide a movement in another.
    const int32_t slot = image == field_image ? 0 : image == level_image ? 1 : 2;
    const int32_t b = frame_of(image);
    const int32_t x = image->click_offset_x - b, y = image->click_offset_y - b;
    const int32_t inner_width = image->width - 2 * b, inner_height = image->height - 2 * b;
    if (image->click_offset_x < 0 || x < 0 || y < 0 || x >= inner_width || y >= inner_height)
        return false;
    // A held button repeats its event every frame; without this test a resting pointer would cause
    // the same conversion and redraw each time.
    if (x == last_x[slot] && y == last_y[slot])
        return false;
    last_x[slot] = x;
    last_y[slot] = y;
    *inner_x = x;
    *inner_y = y;
    return true;
}

// The widgets get the dialog as user_data in setup, which is how this static function finds its
// way back to the object.
int32_t SELECT_COLOUR::callback(WM_SCREEN_OBJECT* widget, void* user_data, int32_t code)
{
    auto* dialog = static_cast<SELECT_COLOUR*>(user_data);
    return dialog && widget ? dialog->handle(widget, code) : 0;
}

int32_t SELECT_COLOUR::handle(WM_SCREEN_OBJECT* widget, int32_t code)
{
    // A swatch's code is its colour, such as 0xFFFF0000, while the widget codes are small numbers
    // with a zero top byte. This works only as long as the swatches are opaque. The cast comes
    // before the shift because a signed shift would give -1 instead of 0xFF.
    if ((uint32_t(code) >> 24) == 0xFF) {
        set_colour(uint32_t(code));
        return 0;
    }
    int32_t x = 0, y = 0;
    switch (code) {
    case SELECT_COLOUR_FIELD:
        if (widget == field_image && pointer_in(field_image, &x, &y)) {
            const int32_t b = frame_of(field_image);
            // The inverse of draw_field's formula: with an inner width of 142, x = 71 gives a hue
            // of 0.5. The level keeps its value, so the result matches the colour under the
            // pointer only when the level is 0.5.
            hue = double(x) / (field_image->width - 2 * b);
            saturation = double(y) / (field_image->height - 2 * b);
            colour_from_hsl();
            refresh();
        }
        break;
    case SELECT_COLOUR_LEVEL_BAR:
        if (widget == level_image && pointer_in(level_image, &x, &y)) {
            // pointer_in keeps y below the inner height, so the level stays below 1; only typing
            // 255 reaches 1.
            level = double(y) / (level_image->height - 2 * frame_of(level_image));
            colour_from_hsl();
            refresh();
        }
        break;
    case SELECT_COLOUR_PICTURE:
        if (widget == picture_image && picture_given && picture_image->picture.has_pixels() && pointer_in(picture_image, &x, &y)) {
            const int32_t b = frame_of(picture_image);
            const IMAGE& picture = picture_image->picture;
            // pointer_in took the frame off; adding it back gives the position in the picture
            // itself. The test keeps the read within the pixels should the widget be larger than
            // its picture. The pixel's alpha is taken over too.
            if (x + b < picture.width && y + b < picture.height)
                set_colour(*picture.pixel_at(x + b, y + b));
        }
        break;
    case SELECT_COLOUR_RED:
    case SELECT_COLOUR_GREEN:
    case SELECT_COLOUR_BLUE: {
        // The cast below is valid only for a text edit, so a widget of another kind is ignored.
        if (!widget->has_kind(WM_KIND_TEXT_EDIT))
            break;
        const uint8_t value = uint8_t(typed_byte(static_cast<WM_TEXT_EDIT*>(widget)));
        (code == SELECT_COLOUR_RED ? red : code == SELECT_COLOUR_GREEN ? green : blue) = value;
        // The bytes were typed, so here the fractions follow them; in the next group of cases it
        // is the other way round.
        hsl_from_colour();
        refresh();
        break;
    }
    case SELECT_COLOUR_HUE:
    case SELECT_COLOUR_SATURATION:
    case SELECT_COLOUR_LEVEL: {
        if (!widget->has_kind(WM_KIND_TEXT_EDIT))
            break;
        // Held to 0..255 like the bytes: a fraction beyond 1 has no colour.
        const double value = typed_byte(static_cast<WM_TEXT_EDIT*>(widget)) / 255.0;
        (code == SELECT_COLOUR_HUE ? hue : code == SELECT_COLOUR_SATURATION ? saturation : level) = value;
        colour_from_hsl();
        refresh();
        break;
    }
    default:
        break;
    }
    return 0;
}
