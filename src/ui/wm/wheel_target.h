#pragma once
// The receiver of the mouse wheel: grids and scroll bars claim it when the
// mouse comes over them and take the wheel steps the input layer gathers.

class WM_SCREEN_OBJECT;

// Null when nothing takes the wheel.
extern WM_SCREEN_OBJECT* wm_wheel_target;
// Drops the steps gathered so far and makes the object the receiver.
void wm_set_wheel_target(WM_SCREEN_OBJECT* object);
