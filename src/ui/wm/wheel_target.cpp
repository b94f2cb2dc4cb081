/*
 * Swaps the wheel's receiver; even setting the current one again discards pending steps.
 */
#include "ui/wm/wheel_target.h"

#include "platform/sys/input.h"

WM_SCREEN_OBJECT* wm_wheel_target = nullptr;

void wm_set_wheel_target(WM_SCREEN_OBJECT* object)
{
    wheel_steps = 0;
    wm_wheel_target = object;
}
