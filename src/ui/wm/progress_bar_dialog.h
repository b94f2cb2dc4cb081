#pragma once
// WM_PROGRESS_BAR_DIALOG: the base of the progress dialogs of long
// operations. A centred dialog titled "Please wait" with a text line and a
// progress bar in its client area, shown and removed at once. Long loops
// run inside one frame and no frame redraws the screen meanwhile, so with
// draw now it paints and presents itself whenever its text changes; the bar
// does the same for its own steps.

#include <cstdint>

#include "ui/wm/dialog.h"

class WM_PROGRESS_BAR;
class WM_SCRIPT;
class WM_STYLE_SET;

class WM_PROGRESS_BAR_DIALOG : public WM_DIALOG {
public:
    // Null styles take the dialog's built-in ones; a null progress style
    // gives a plain bar in the dialog's colours.
    WM_PROGRESS_BAR_DIALOG(int16_t width, int16_t height, const WM_STYLE_SET* background_style,
                           const WM_STYLE_SET* title_style, const WM_STYLE_SET* progress_style);
    // With draw now, the screen is presented once more as the dialog goes.
    ~WM_PROGRESS_BAR_DIALOG() override;

    // The text line's text; with draw now on the screen before it returns.
    void set_title(const char* text) override;

    uint8_t draw_now = 0;
    WM_SCRIPT* label = nullptr;       // a child of the client area
    WM_PROGRESS_BAR* bar = nullptr;   // a child of the client area; maximum 20 at first

protected:
    void set_up(uint32_t bar_colour, bool draw_at_once, const WM_STYLE_SET* progress_style, bool wrap);
    // Shown, painted and presented at once.
    void draw_at_once();
};
