#pragma once
// The screen check: what a user would see as broken on a screen drawn by the
// toolkit, told as records.
// - cut: a text drawn with some of its ink outside the clip it was drawn in
//   (a label, a grid cell, a button caption, a tab, a menu entry: wherever
//   the drawing code clips).
// - overlap: two shown sibling widgets whose rectangles overlap where the
//   layout did not ask for it: the upper one lies over a text the lower one
//   (or a widget inside it) shows. A plain box under another (a backdrop,
//   the pieces of a title bar) hides nothing and is not told; a widget
//   marked `floats` lies over its siblings on purpose.
// A text that must be shortened goes through wm_elided_text (or a label's
// `elide`), which ends it in "..." within its room, so nothing is cut.
//
// The test benches and a "--test-frames" run call wm_check_screen over the
// screen they show; ordinary frames record nothing.

#include <cstdint>
#include <string>
#include <vector>

class WM_SCREEN_OBJECT;

struct WM_CHECK_RECT {
    int32_t left = 0, top = 0, right = -1, bottom = -1;  // inclusive
};

enum WM_SCREEN_RECORD_KIND : int32_t { WM_RECORD_CUT = 1, WM_RECORD_OVERLAP };

struct WM_SCREEN_RECORD {
    WM_SCREEN_RECORD_KIND kind = WM_RECORD_CUT;
    std::string page;      // the page (or popup) the widget belongs to
    std::string widget;    // its class
    std::string text;      // the text cut, or the widget's text
    WM_CHECK_RECT rect;    // the text's line (cut) or the widget (overlap)
    WM_CHECK_RECT clip;    // the clip the text was cut at (cut)
    std::string other_widget;  // overlap: the sibling laid over the widget
    std::string other_text;
    WM_CHECK_RECT other_rect;

    // What names the record without its pixels: a checked-in list of known
    // records compares these, so a mend that moves a widget by a pixel does
    // not change the list.
    std::string key() const;
    // The key and the rectangles, for a failure message.
    std::string line() const;
};

// Repaints the whole screen with the text cuts recorded, then walks every
// shown area and popup for overlapping siblings. The screen's picture is
// left as the repaint drew it.
std::vector<WM_SCREEN_RECORD> wm_check_screen();

// The name of the page shown in a screen area; the framework sets it to the
// page's class. Without it the area's number and page id name the page.
using WM_PAGE_NAMER = std::string (*)(int32_t area);
void set_screen_check_page_namer(WM_PAGE_NAMER namer);

// A view whose content slides sideways past its edges and back (a ticker
// strip moving through its frame) shows every part in turn: while one lives,
// a text reaching out of the columns left to right is slid out of view, not
// cut. The view's drawing holds one around its content; views nest.
class WM_SLIDE_VIEW {
public:
    WM_SLIDE_VIEW(int32_t left, int32_t right);
    ~WM_SLIDE_VIEW();
    WM_SLIDE_VIEW(const WM_SLIDE_VIEW&) = delete;
    WM_SLIDE_VIEW& operator=(const WM_SLIDE_VIEW&) = delete;

private:
    int32_t outer_left, outer_right;
};

// The text shortened to end in "..." so that it fits `room` pixels in the
// font given (-1 values as text_width takes them); the text itself when it
// fits, "" when not even the dots fit. This is the one way a widget shows
// less than its whole text. The last `kept_tail` bytes (a club's
// abbreviation after a name) stay whole after the dots while they and the
// dots fit; otherwise the whole text is shortened as without them.
std::string wm_elided_text(const char* text, int32_t room, int font, int size_x, int size_y, size_t kept_tail = 0);

// The records' keys, one a line, sorted: what a known list holds.
std::vector<std::string> screen_record_keys(const std::vector<WM_SCREEN_RECORD>& records);
