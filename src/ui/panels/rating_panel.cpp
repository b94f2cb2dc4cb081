/*
 * Draws a rating, and a potential if there is one, as a bar or as coloured numbers. The
 * constructor settles what is shown, and both it and resize go through create_rating_bar, which
 * throws away the child widgets and builds them anew from the stored fields. Ratings are converted
 * to their display scale, then to a step from 0 to 20 that picks a ready-made bar picture from the
 * skin. The picture indexes are shared by the panels of the program.
 */
#include "ui/panels/rating_panel.h"

#include <algorithm>
#include <new>
#include <string>

#include "model/player/rating_scale.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "ui/skin_names.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// Sizes the index arrays and also caps rating_bar_step; the two must agree, because the step is
// used to index them.
constexpr int32_t BAR_STEPS = 20;

// Clamping comes before narrowing, so 40000 becomes 32767 instead of wrapping to a negative
// number.
int16_t as_rating(int32_t rating)
{
    return int16_t(std::clamp(rating, 0, 32767));
}

const char* shown_text(int32_t rating, int32_t scale)
{
    return int_to_text(get_rating_on_scale(as_rating(rating), scale));
}

// The bar pictures of one kind by step, each name with its own cached index.
IMAGE* bar_picture(const char* prefix, int32_t* caches, int32_t step)
{
    // The step must be 1 to 20: step 7 uses entry 6, and step 0 would reach before the array, so
    // callers skip the call for it.
    const std::string name = prefix + std::to_string(step);
    return get_skin_image(name.c_str(), &caches[step - 1]);
}

struct BAR_PICTURES {
    int32_t single[BAR_STEPS];
    int32_t current[BAR_STEPS];
    int32_t potential[BAR_STEPS];
    int32_t background = -1, small_box = -1, big_box = -1;
    // The arrays are filled in the body because an initialiser of {-1} would set only their first
    // element and leave the others 0.
    BAR_PICTURES()
    {
        std::fill(std::begin(single), std::end(single), -1);
        std::fill(std::begin(current), std::end(current), -1);
        std::fill(std::begin(potential), std::end(potential), -1);
    }
};
BAR_PICTURES bar_caches;

// An image widget over (x, y) of that size showing the picture (none: empty),
// mirrored when asked, added to the background.
void add_picture(WM_SCRIPT* background, int32_t x, int32_t y, int32_t width, int32_t height, const IMAGE* picture,
                 bool mirror)
{
    // Unlike WM_SCRIPT below, which is given corners, this widget is given a width and a height.
    // The max keeps at least one pixel when a narrow panel makes the width negative, as W - 7 does
    // for a W of 5.
    auto* widget = new (std::nothrow)
        WM_IMAGE(int16_t(x), int16_t(y), int16_t(std::max(width, 1)), int16_t(std::max(height, 1)), nullptr,
                 nullptr, 0, 0);
    if (!widget)
        return;
    if (picture && picture->has_pixels()) {
        // The widget's own copy is mirrored, which leaves the skin's shared picture as it is.
        widget->picture.copy_image(picture);
        if (mirror)
            widget->picture.mirror();
    }
    background->add_child(widget, true);
}

WM_SCRIPT* add_label(WM_SCRIPT* background, const WM_STYLE_SET* style, int32_t left, int32_t top, int32_t right,
                     int32_t bottom, const char* text)
{
    auto* label = new (std::nothrow)
        WM_SCRIPT(style, int16_t(left), int16_t(top), int16_t(right), int16_t(bottom), text);
    if (label)
        background->add_child(label, true);
    return label;
}

}  // namespace

int32_t rating_bar_step(int32_t rating, int32_t scale)
{
    // A rating of 0 skips the display scale and starts from step 0, so the scale cannot turn it
    // into a visible bar by itself.
    int32_t step = rating != 0 ? get_rating_on_scale(as_rating(rating), scale) : 0;
    rating_to_20_scale(scale, &step);
    return std::clamp(step, 0, BAR_STEPS);
}

RATING_PANEL::RATING_PANEL(int32_t potential, int32_t value, int32_t scale, bool show_digits, bool mirrored)
    : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0), value(value), potential(potential), scale(scale),
      show_digits(show_digits ? 1 : 0), mirrored(mirrored ? 1 : 0)
{
    // A world that hides the actual ratings still shows the potential, alone
    // and on its own scale.
    const RATING_DISPLAY_SCALES& scales = get_rating_display_scales();
    // The potential moves into the value before it is zeroed. With it at 0 the panel takes the
    // single-rating course: one number, the single bar and the small box.
    if (this->potential > 0 && scales.actual == 0) {
        this->value = this->potential;
        this->scale = scales.potential;
        this->potential = 0;
    }
    // Must be set before create_rating_bar, which makes the background widget with it.
    background_style = skin_style(STYLE_GRID_ENTRY);
    if (this->scale != 0 && !create_rating_bar())
        error_msgbox("RATING_PANEL::RATING_PANEL - unable to create objects");
}

RATING_PANEL::~RATING_PANEL() = default;

// The upper left corner stays and the other one moves. An unchanged size returns early and saves
// the rebuild.
void RATING_PANEL::resize(int16_t new_width, int16_t new_height, bool)
{
    if (new_width == x2 - x1 + 1 && new_height == y2 - y1 + 1)
        return;
    x2 = int16_t(x1 + new_width - 1);
    y2 = int16_t(y1 + new_height - 1);
    create_rating_bar();
}

WM_STYLE_SET* RATING_PANEL::get_grid_entry_style(int32_t rating) const
{
    static const char* const band_styles[6] = {STYLE_GRID_ENTRY,
                                               STYLE_GRID_ENTRY_VERY_LOW_VALUE,
                                               STYLE_GRID_ENTRY_LOW_VALUE,
                                               STYLE_GRID_ENTRY_MEDIUM_VALUE,
                                               STYLE_GRID_ENTRY_HIGH_VALUE,
                                               STYLE_GRID_ENTRY_VERY_HIGH_VALUE};
    // Zero is styled as very low directly, without going through the scale.
    if (rating == 0)
        return skin_style(STYLE_GRID_ENTRY_VERY_LOW_VALUE);
    const int32_t band = get_rating_band(get_rating_on_scale(as_rating(rating), scale), scale);
    return skin_style(band >= 1 && band <= 5 ? band_styles[band] : STYLE_GRID_ENTRY);
}

// The user's show_rating_bars setting chooses between two layouts: at 0 the numbers stand alone in
// the colours of their bands, otherwise pictures form a bar with the digits in a box on it.
bool RATING_PANEL::create_rating_bar()
{
    const int32_t potential_scale = get_rating_display_scales().potential;
    const bool with_potential = potential > 0;
    const int32_t value_step = rating_bar_step(value, scale);
    const int32_t potential_step = with_potential ? rating_bar_step(potential, potential_scale) : 0;
    // Step 0 has no picture; the null passes on to add_picture, which then adds an empty widget.
    const IMAGE* bar = value_step > 0 ? bar_picture(with_potential ? "RATING_BAR_CURRENT_" : "RATING_BAR_",
                                                    with_potential ? bar_caches.current : bar_caches.single,
                                                    value_step)
                                      : nullptr;
    const IMAGE* potential_bar =
        potential_step > 0 ? bar_picture("RATING_BAR_POTENTIAL_", bar_caches.potential, potential_step)
                           : nullptr;
    const IMAGE* bar_background = get_skin_image(IMAGE_RATING_BAR_BG, &bar_caches.background);
    const IMAGE* box = with_potential ? get_skin_image(IMAGE_RATING_BAR_DIGIT_BG_BIG, &bar_caches.big_box)
                                      : get_skin_image(IMAGE_RATING_BAR_DIGIT_BG_SMALL, &bar_caches.small_box);
    const WM_STYLE_SET* digits_style = skin_style(STYLE_VERDANA_WHITE_RATING_BAR);

    // The old widgets go first, or a resize would stack a second bar on the first.
    while (!children.empty())
        remove_child(children.last(), true, true);
    background = new (std::nothrow) WM_SCRIPT(background_style, x1, y1, x2, y2, "");
    if (!background)
        return true;
    add_child(background, true);
    const int32_t W = x2 - x1 + 1, H = y2 - y1 + 1;
    if (scale == 0)
        return true;

    if (local_user.show_rating_bars == 0) {
        if (!with_potential) {
            WM_SCRIPT* label = add_label(background, get_grid_entry_style(value), 0, 0, W - 4, H - 1,
                                         shown_text(value, scale));
            if (label)
                label->label_flags = mirrored ? WM_SCRIPT_LEFT_JUSTIFY : WM_SCRIPT_RIGHT_JUSTIFY;
            return true;
        }
        // Three labels instead of one text, so that the two numbers can have different colours and
        // the slash between them stays neutral.
        WM_SCRIPT* parts[3] = {
            add_label(background, get_grid_entry_style(value), 0, 0, -1, H - 1, shown_text(value, scale)),
            add_label(background, skin_style(STYLE_GRID_ENTRY), 0, 0, -1, H - 1, " / "),
            add_label(background, get_grid_entry_style(potential), 0, 0, -1, H - 1,
                      shown_text(potential, potential_scale)),
        };
        // The widths are summed before anything is placed, because a mirrored row must end near
        // the right edge: with W at 100 and a total of 60 it starts at 36.
        int32_t total = 0;
        for (WM_SCRIPT* part : parts)
            if (part) {
                part->label_flags = 0;
                part->resize(part->width, int16_t(H), true);
                total += part->width;
            }
        int32_t left = mirrored ? W - 4 - total : 0;
        for (WM_SCRIPT* part : parts)
            if (part) {
                // move_to takes a position that includes the background's own, while the labels
                // were made with offsets inside it.
                part->move_to(int16_t(background->x + left), background->y);
                left += part->width;
            }
        return true;
    }

    const int32_t w = x2 - x1, h = y2 - y1;
    if (w <= 0 || h <= 0)
        return true;
    const int32_t bar_height = std::min(h, 16);
    // Centred and then raised by one pixel, but not above the top: a height of 24 gives a bar of
    // 16 at 3, and a height of 17 gives 0 instead of -1.
    const int32_t top = std::max((H - bar_height) / 2 - 1, 0);
    // The order of adding is the order of layers: background, potential, current value, box,
    // digits. The bars lie one pixel inside the background at either side, and their rectangle
    // does not depend on the step; the length is in the picture.
    add_picture(background, 2, top, W - 5, bar_height, bar_background, mirrored != 0);
    if (with_potential)
        add_picture(background, 3, top, W - 7, bar_height, potential_bar, mirrored != 0);
    add_picture(background, 3, top, W - 7, bar_height, bar, mirrored != 0);
    if (show_digits) {
        // Room for two numbers or for one. Mirrored with W at 100 and one number, the box starts
        // at 77, is 19 wide and ends at 95, the same pixel as the bar.
        const int32_t d = with_potential ? 43 : 17;
        add_picture(background, mirrored ? W - 6 - d : 3, top + 1, d + 2, bar_height - 2, box, false);
        std::string text = shown_text(value, scale);
        if (with_potential) {
            text += " / ";
            text += shown_text(potential, potential_scale);
        }
        WM_SCRIPT* label = add_label(background, digits_style, 4, top + 1, d + 2, top + bar_height, text.c_str());
        // Moved by its actual width, so the text ends one pixel inside the box, just as it starts
        // one pixel inside when not mirrored.
        if (label && mirrored)
            label->move_to(int16_t(background->x + W - label->width - 5), label->y);
    }
    return true;
}
