/*
 * Backs fullscreen dialogs with DIALOG_BASE, adding a way to place a button's right edge.
 */
#include "ui/framework/dialog_base.h"

#include "ui/wm/button.h"

FULLSCREEN_DIALOG_BASE::FULLSCREEN_DIALOG_BASE(const char* title) : DIALOG_BASE(FULLSCREEN{}, title) {}

FULLSCREEN_DIALOG_BASE::~FULLSCREEN_DIALOG_BASE() = default;

void FULLSCREEN_DIALOG_BASE::add_button(WM_LYT_APP_INFO* skin, uint8_t type, const char* caption,
                                        int32_t user_value, int32_t code, WM_EVENT_CALLBACK callback,
                                        const char* tool_tip, int16_t right_edge)
{
    // Searched before the base call, which is relied on to fill the first free slot.
    int32_t used_before = 0;
    while (used_before < DIALOG_BUTTON_SLOTS && buttons[used_before].type != DIALOG_BUTTON_FREE)
        ++used_before;
    DIALOG_BASE::add_button(skin, type, caption, user_value, code, callback, tool_tip);
    if (used_before >= DIALOG_BUTTON_SLOTS || right_edge <= 0)
        return;
    // The edge is inclusive: 99 makes the button 100 wide, its height unchanged.
    if (WM_BUTTON* added = buttons[used_before].button)
        added->resize(int16_t(right_edge + 1), added->height, false);
}
