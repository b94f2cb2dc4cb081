#pragma once
// The line (or two) a team screen view shows in place of its content: a
// title-style text across a framed grid at the top of the view.

#include <cstdint>

class PANEL_FRAME;
class WM_GRID;

// The grid holds rows rows of the standard height whole, with no scroll
// bar; null (logged) when it cannot be made.
WM_GRID* add_team_view_notice(PANEL_FRAME* frame, int32_t left, int32_t width, int32_t rows, const char* text);
