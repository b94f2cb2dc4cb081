/*
 * Resolves a side of 0 to the screen's size on first use and clips drawing to the resulting
 * rectangle.
 */
#include "ui/wm/wm_manager.h"

#include "platform/image.h"

WM_MANAGER::WM_MANAGER() : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0)
{
    kind |= WM_KIND_MANAGER;
}

WM_MANAGER::~WM_MANAGER() = default;

void WM_MANAGER::resize(int16_t new_width, int16_t new_height, bool)
{
    if (new_width == width && new_height == height)
        return;
    width = new_width;
    height = new_height;
    if (shown)
        show(false);
}

bool WM_MANAGER::accepts_focus()
{
    return false;
}

int16_t WM_MANAGER::get_width()
{
    // The screen's width is stored, so later screen changes don't alter it.
    if (width == 0)
        width = screen_image.width;
    return width;
}

int16_t WM_MANAGER::get_height()
{
    if (height == 0)
        height = screen_image.height;
    return height;
}

void WM_MANAGER::draw()
{
    // Fills in sides still 0; otherwise the clip would end at x - 1.
    get_width();
    get_height();
    IMAGE* image = screen_pointer;
    const IMAGE_RECT saved = image->clip;
    image->intersect_clip(x, y, x + width - 1, y + height - 1);
    WM_SCREEN_OBJECT::draw();
    image->clip = saved;
}
