#pragma once
// MESSAGE_BOX: the non-blocking message dialog a page opens as a popup; its
// buttons report like any other widget (the page's handle, through the
// callback given). It sizes itself from the skin and grows, 8 pixels a step,
// while its text does not fit, up to two thirds of the screen.

#include <cstdint>

#include "ui/framework/dialog_base.h"

class TEXT_BOX_BASE;
class WM_PAGE_BASE;

// The help topic a help button opens when none is given.
constexpr int32_t MESSAGE_BOX_DEFAULT_HELP_TOPIC = 20000004;
// The user value of the OK button of the ready-made boxes; the page closes
// the box on it.
constexpr int32_t MESSAGE_BOX_OK_VALUE = -104;
constexpr int32_t MESSAGE_BOX_DIALOG_ID = 2;

class MESSAGE_BOX : public DIALOG_BASE {
public:
    // One button, captioned "OK".
    MESSAGE_BOX(WM_LYT_APP_INFO* skin, const char* title, const char* text, int32_t user_value, int32_t code,
                uint8_t type, WM_EVENT_CALLBACK callback);
    MESSAGE_BOX(WM_LYT_APP_INFO* skin, const char* title, const char* text, const DIALOG_BUTTON_LAYOUT& first,
                const DIALOG_BUTTON_LAYOUT& second, WM_EVENT_CALLBACK callback);
    // The current skin.
    MESSAGE_BOX(const char* title, const char* text, const DIALOG_BUTTON_LAYOUT& first,
                const DIALOG_BUTTON_LAYOUT& second, const DIALOG_BUTTON_LAYOUT& third, WM_EVENT_CALLBACK callback);
    ~MESSAGE_BOX() override;

    // The paragraph; null until set up.
    TEXT_BOX_BASE* text_box = nullptr;
    // How far the box grew for its text.
    int16_t growth = 0;

private:
    void setup(const char* text);
};

// A box with "Help" (the topic; the default one below 1) and "OK" (user
// value -104), both reporting to the current page, shown as a popup of the
// screen area (-1: the current one). Null when it could not be made.
MESSAGE_BOX* show_message_box_with_help(int32_t help_topic, int32_t area_index, const char* title, const char* text);
// The same box with "OK" alone, for a text whose help has no page.
MESSAGE_BOX* show_message_box_without_help(int32_t area_index, const char* title, const char* text);
// A question box: the positive button (default "OK") and the negative one
// (default "Cancel"), after "Help" when the topic is 0 or more; shown as a
// popup of the page's area (the current one without a page).
MESSAGE_BOX* show_confirm_box(const char* negative_caption, int32_t help_topic, WM_PAGE_BASE* owner,
                              int32_t positive_value, int32_t negative_value, const char* positive_caption,
                              const char* title, const char* text);
