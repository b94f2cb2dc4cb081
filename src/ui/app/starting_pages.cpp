/*
 * Makes the start page, hands out team colours and background panels, and draws a single object
 * outside the frame loop. The pages library registers a constructor first; create_entry_page then
 * calls it and publishes the result in entry_page. Colours and panels are looked up in wm_skin by
 * name, so a skin must be loaded to get its looks.
 */
#include "ui/app/starting_pages.h"

#include "online/web_server.h"
#include "platform/image.h"
#include "platform/sys/presentation.h"
#include "platform/sys/pump.h"
#include "platform/sys/window.h"
#include "ui/app/app_framework.h"
#include "ui/wm/screen_object.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

#include <new>

WM_PAGE_BASE* entry_page = nullptr;

namespace {

uint32_t last_shown_tick = 0;
ENTRY_PAGE_CONSTRUCTOR entry_page_constructor = nullptr;

// The position is the team colour number, so the order is fixed. The bound 19 in get_team_colour
// is the length of this table; change both together.
const char* const team_colour_names[] = {
    "TEAM_COLOR_BLACK",    "TEAM_COLOR_WHITE",    "TEAM_COLOR_BLUE_1",   "TEAM_COLOR_BLUE_2",
    "TEAM_COLOR_BLUE_3",   "TEAM_COLOR_CYAN_1",   "TEAM_COLOR_CYAN_2",   "TEAM_COLOR_GREEN_1",
    "TEAM_COLOR_GREEN_2",  "TEAM_COLOR_PURPLE_1", "TEAM_COLOR_RED_1",    "TEAM_COLOR_RED_2",
    "TEAM_COLOR_RED_3",    "TEAM_COLOR_RED_4",    "TEAM_COLOR_ORANGE_1", "TEAM_COLOR_YELLOW_1",
    "TEAM_COLOR_YELLOW_2", "TEAM_COLOR_GOLD_1",   "TEAM_COLOR_SILVER_1",
};

// WM_SCRIPT takes inclusive corners, hence the minus one: x 10 and width 200 give a right edge of
// 209. The result is null when the allocation fails, as new is nothrow here.
WM_SCRIPT* background(const char* style_name, int16_t x, int16_t y, int16_t width, int16_t height)
{
    int32_t cached = -1;
    const WM_STYLE_SET* style = get_style_set(nullptr, style_name, &wm_skin, &cached);
    return new (std::nothrow)
        WM_SCRIPT(style, x, y, int16_t(x + width - 1), int16_t(y + height - 1), "");
}

}  // namespace

void register_entry_page_constructor(ENTRY_PAGE_CONSTRUCTOR constructor) { entry_page_constructor = constructor; }

ENTRY_PAGE_CONSTRUCTOR registered_entry_page_constructor() { return entry_page_constructor; }

bool create_entry_page()
{
    // The page made here replaces the one in the start area, whose
    // destructor lets go of entry_page.
    WM_PAGE_BASE* page = entry_page_constructor ? entry_page_constructor() : nullptr;
    if (!page)
        return false;
    // Set only after the constructor has returned: the old page's destructor, run during the
    // replacement, would otherwise clear the new pointer.
    entry_page = page;
    return true;
}

uint32_t* get_team_colour(int32_t number)
{
    // The cast folds both range checks into one: -1 becomes 4294967295, which fails index < 19
    // just as 19 does.
    const uint32_t index = uint32_t(number);
    return get_skin_colour(index < 19 ? team_colour_names[index] : "DEFAULT_TITLE_BACKGROUND_COLOUR");
}

WM_SCRIPT* create_white_background(int16_t x, int16_t y, int16_t width, int16_t height)
{
    return background("WHITE_BACKGROUND", x, y, width, height);
}

WM_SCRIPT* create_black_background(int16_t x, int16_t y, int16_t width, int16_t height)
{
    return background("BLACK_BACKGROUND", x, y, width, height);
}

WM_SCRIPT* create_grey_background(int16_t x, int16_t y, int16_t width, int16_t height)
{
    return background("GREY_BACKGROUND", x, y, width, height);
}

WM_SCRIPT* create_light_grey_background(int16_t x, int16_t y, int16_t width, int16_t height)
{
    return background("LIGHT_GREY_BACKGROUND", x, y, width, height);
}

WM_SCRIPT* create_blue_background(int16_t width, int16_t height)
{
    return background("BLUE_BACKGROUND", 0, 20, width, height);
}

WM_SCRIPT* create_yellow_background(int16_t x, int16_t y, int16_t width, int16_t height)
{
    return background("YELLOW_BACKGROUND", x, y, width, height);
}

void show_screen_object_now(WM_SCREEN_OBJECT* object)
{
    // A long start runs no frames for seconds: the remote view is answered
    // between its steps (a click waits for the frames after it).
    if (gs_web_server_mode)
        web_server_handle_request();
    if (server_mode_no_display || object == nullptr)
        return;
    last_shown_tick = get_tick_count();
    if (!object->shown)
        return;
    // The busy strip moves on by its own clock.
    object->process_events(false);
    // The rectangle goes down before the object is drawn, so pixels left from its previous state
    // don't show through. The corners are inclusive, as in background().
    screen_image.fill_rectangle(object->x, object->y, object->x + object->width - 1,
                                object->y + object->height - 1, 0xFF000000u, false);
    wm_draw_object_now(object);
    present_screen(0);
}
