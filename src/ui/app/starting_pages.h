#pragma once
// The pages that live for the whole run (the top bar, the start screen, the
// bottom bar), the plain coloured background panels and the team colours of
// the skin.

#include <cstdint>

class WM_SCREEN_OBJECT;

// Draws the object at once over an opaque black rectangle and presents the
// screen, for work that runs outside the frame loop (the start-up's busy
// strip). Nothing in server mode, nor for a null or hidden object.
void show_screen_object_now(WM_SCREEN_OBJECT* object);
