#include "ui/app/starting_pages.h"

#include "platform/image.h"
#include "platform/sys/presentation.h"
#include "platform/sys/pump.h"
#include "platform/sys/window.h"
#include "ui/wm/screen_object.h"

namespace {

uint32_t last_shown_tick = 0;

}  // namespace

void show_screen_object_now(WM_SCREEN_OBJECT* object)
{
    if (server_mode_no_display || object == nullptr)
        return;
    last_shown_tick = get_tick_count();
    if (!object->shown)
        return;
    // The busy strip moves on by its own clock.
    object->process_events(false);
    screen_image.fill_rectangle(object->x, object->y, object->x + object->width - 1,
                                object->y + object->height - 1, 0xFF000000u, false);
    wm_draw_object_now(object);
    present_screen(0);
}
