#include "ui/app/screen_areas.h"

#include <algorithm>
#include <cmath>

#include "platform/clamp16.h"
#include "platform/image.h"
#include "platform/local_user.h"
#include "platform/log_file.h"
#include "ui/skin_names.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/skin.h"

bool icon_bar_hidden = false;
IMAGE* current_background_picture = nullptr;
bool background_scaled = false;

namespace {

int32_t content_width = 0;

// A side the layout computes; a skin whose gaps exceed the screen gives 0
// rather than a negative side.
int16_t side(int32_t value)
{
    return int16_t(std::clamp<int32_t>(value, 0, INT16_MAX));
}

int32_t layout_constant(const char* name, int16_t* cached)
{
    return get_skin_constant(name, &wm_skin, cached);
}

// The background canvas: the window manager's first canvas.
IMAGE* background_canvas()
{
    return wm_page_manager ? wm_page_manager->canvases[0] : nullptr;
}

// A canvas of the screen's size; false (logged) when the screen is too large
// for one, which leaves the canvas as it was.
bool size_canvas(IMAGE* canvas, int32_t width, int32_t height)
{
    if (canvas->width == width && canvas->height == height && canvas->has_pixels())
        return true;
    if (canvas->try_set_size(width, height))
        return true;
    add_to_log_file("background", "The screen is too large for a background canvas; the background stays as it was");
    return false;
}

}  // namespace

int32_t layout_screen_areas()
{
    if (wm_area_count < WM_AREA_COUNT)
        return 0;
    static int16_t cached[6] = {-1, -1, -1, -1, -1, -1};
    const int32_t skin_upper = layout_constant(CONSTANT_UPPER_AREA_HEIGHT, &cached[0]);
    const int32_t skin_lower = layout_constant(CONSTANT_LOWER_AREA_HEIGHT, &cached[1]);
    const int32_t top_gap = layout_constant(CONSTANT_MIDDLE_AREA_BORDER_TOP_GAP, &cached[2]);
    const int32_t bottom_gap = layout_constant(CONSTANT_MIDDLE_AREA_BORDER_BOTTOM_GAP, &cached[3]);
    const int32_t left_gap = layout_constant(CONSTANT_MIDDLE_AREA_BORDER_LEFT_GAP, &cached[4]);
    const int32_t right_gap = layout_constant(CONSTANT_MIDDLE_AREA_BORDER_RIGHT_GAP, &cached[5]);
    const int32_t width = screen_image.width, height = screen_image.height;
    // A skin's bar sizes are held to the screen: a larger one would ask for
    // pictures no screen shows.
    const int32_t upper = std::clamp<int32_t>(skin_upper, 0, std::max(height, 0));
    const int32_t lower = std::clamp<int32_t>(skin_lower, 0, std::max(std::max(width, height), 0));
    WM_SCREEN_AREA* top_bar = wm_areas[WM_AREA_TOP_BAR];
    WM_SCREEN_AREA* icon_bar = wm_areas[WM_AREA_ICON_BAR];
    WM_SCREEN_AREA* content = wm_areas[WM_AREA_CONTENT];

    wm_areas[WM_AREA_START]->resize(side(width), side(height), false);
    wm_areas[WM_AREA_GAME]->resize(side(width), side(height), false);
    top_bar->resize(side(width), side(upper), false);
    // The bar's stored height, not get_height(): a bar of height 0 (a skin
    // without the constant) must not count as the whole screen.
    const int32_t top = top_bar->height;
    icon_bar->resize(side(lower), side(height - upper), false);
    const int32_t position = local_user.icon_bar_position;
    if (position != 2)
        content->resize(side(width - left_gap - right_gap - lower), side(height - top_gap - bottom_gap - top), false);
    if (icon_bar_hidden) {
        content->resize(side(width - left_gap - right_gap), side(height - top_gap - bottom_gap - top), false);
        content->move_to(clamp16(left_gap), clamp16(top + top_gap));
        icon_bar->hide(false, false);
    } else if (position == 0) {
        content->move_to(clamp16(left_gap), clamp16(top + top_gap));
        icon_bar->move_to(clamp16(width - lower), clamp16(top));
        icon_bar->show(false);
    } else if (position == 1) {
        content->move_to(clamp16(left_gap + lower), clamp16(top + top_gap));
        icon_bar->move_to(0, clamp16(top));
        icon_bar->show(false);
    } else if (position == 2) {
        content->resize(side(width - left_gap - right_gap), side(height - top - top_gap - bottom_gap - lower), false);
        content->move_to(clamp16(left_gap), clamp16(top + top_gap));
        icon_bar->resize(side(width), side(lower), false);
        icon_bar->move_to(0, clamp16(height - lower));
        // Shown as at the sides: a bar hidden before would otherwise stay
        // hidden after the user asks for it again.
        icon_bar->show(false);
    }
    content->show(false);
    top_bar->show(false);
    content_width = content->width;
    return content_width;
}

int32_t content_area_width()
{
    return content_width;
}

int32_t content_column_span(int32_t columns)
{
    // The content area as it stands: an area sized since the last layout
    // (a test bench, a window resized before the next layout) counts with
    // its own width.
    const int32_t width =
        WM_AREA_CONTENT < wm_area_count && wm_areas[WM_AREA_CONTENT] ? wm_areas[WM_AREA_CONTENT]->width : content_width;
    const double n = columns;
    const double x = ((width - 4) / 12.0 - 4.0) * n + (4.0 * n - 4.0);
    // Half away from zero; an absurd column count stays within an int.
    const double rounded = std::clamp(std::round(x), double(INT32_MIN) + 1.0, double(INT32_MAX));
    return int32_t(rounded) - 1;
}

bool load_background_image(bool force)
{
    if (!force && background_scaled)
        return true;
    static int32_t cached = -1;
    IMAGE* picture = get_skin_image(IMAGE_BACKGROUND_IMAGE, &cached);
    IMAGE* canvas = background_canvas();
    const int32_t width = screen_image.width, height = screen_image.height;
    if (!canvas || !picture->has_pixels() || width <= 0 || height <= 0)
        return true;
    IMAGE scaled;
    scaled.copy_image(picture);
    scaled.scale_to(width, height);
    wm_invalidate_all(nullptr);
    if (!size_canvas(canvas, width, height))
        return true;
    canvas->reset_clip();
    IMAGE::draw_image(canvas, 0, &scaled, 0, 0, 0, scaled.width, scaled.height, 1);
    background_scaled = true;
    return true;
}

void center_background_image()
{
    IMAGE* canvas = background_canvas();
    const int32_t width = screen_image.width, height = screen_image.height;
    if (!canvas || width <= 0 || height <= 0)
        return;
    wm_invalidate_all(nullptr);
    if (!size_canvas(canvas, width, height))
        return;
    IMAGE* picture = current_background_picture;
    if (picture && picture != canvas && picture->has_pixels()) {
        canvas->reset_clip();
        const int32_t x = std::max(0, (width - picture->width) / 2);
        const int32_t y = std::max(0, (height - picture->height) / 2);
        IMAGE::draw_image(canvas, int16_t(x), picture, 0, 0, int16_t(y), picture->width, picture->height, 1);
    }
    background_scaled = false;
}
