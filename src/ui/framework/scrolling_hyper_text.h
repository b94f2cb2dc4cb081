#pragma once
// A laid-out hyper text put into a box: where it stands when it fits, else
// into a one-column grid that scrolls it with a scroll bar. The reports,
// history logs, answers and messages of the pages share it, so that a text
// longer than its box is always drawn, with its bar.

#include <cstdint>

#include "ui/wm/rect.h"

class HYPER_TEXT_BASE;
class WM_GRID;
class WM_SCREEN_OBJECT;

// Pixels an arrow of the scroll bar moves the text.
constexpr int32_t HYPER_TEXT_LINE_STEP = 14;

struct HYPER_TEXT_ROOM {
    int16_t left = 0, top = 0;  // the text's place in the box when it fits
    int32_t fit_height = 0;     // the most height it may take there
    WM_RECT scroller;           // the scrolling grid's place in the box otherwise
    int32_t page_step = 0;      // pixels a page of the scroll bar moves
};

// Takes the body (laid out, content_height known) into the box. Returns the
// scrolling grid, or null when the text fits (or the grid could not be made:
// then the text stands at its place, cut at the box's edge).
WM_GRID* place_hyper_text(WM_SCREEN_OBJECT* box, HYPER_TEXT_BASE* body, const HYPER_TEXT_ROOM& room);
