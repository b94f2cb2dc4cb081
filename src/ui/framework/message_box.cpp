/*
 * Builds modal-style message and confirmation boxes, sizes them to their text and shows them as
 * popups over a screen area. Each show function allocates a box, whose constructor runs setup, and
 * passes it to show_as_popup. Setup grows the text box first and then fits the dialog around it,
 * because the final size is known only once the text has been laid out. The show functions return
 * null when the allocation fails, so callers must check before using the box.
 */
#include "ui/framework/message_box.h"

#include <algorithm>
#include <new>

#include "platform/clamp16.h"
#include "platform/image.h"
#include "ui/framework/page_base.h"
#include "ui/skin_names.h"
#include "ui/wm/screen_areas.h"
#include "ui/framework/text_box.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

namespace {

// The cache slot is local and starts at -1 on each call, so no value is kept between calls.
// Negative results become 0, which keeps them usable as sizes.
int32_t skin_constant(const char* name)
{
    int16_t cached = -1;
    return std::max(get_skin_constant(name, &wm_skin, &cached), 0);
}

// The area of the index, the current one for -1; another shown area when
// that one does not exist, so the box is always monitored.
WM_SCREEN_AREA* owner_area(int32_t index)
{
    // A negative index stands for the current area, which is then checked like any other index,
    // since it may have no area behind it.
    if (index < 0)
        index = wm_current_area;
    if (index >= 0 && index < WM_AREA_COUNT && index < wm_area_count && wm_areas[index])
        return wm_areas[index];
    for (int32_t a = 0; a < wm_area_count && a < WM_AREA_COUNT; ++a) {
        if (wm_areas[a])
            return wm_areas[a];
    }
    return nullptr;
}

// Accepts the null of a failed nothrow allocation, so the callers need no check of their own. The
// box is attached to its area before it is shown.
MESSAGE_BOX* show_as_popup(MESSAGE_BOX* box, int32_t area_index)
{
    if (!box)
        return nullptr;
    wm_add_popup(box, owner_area(area_index), false);
    box->show(true);
    return box;
}

}  // namespace

MESSAGE_BOX::MESSAGE_BOX(WM_LYT_APP_INFO* skin, const char* title, const char* text, int32_t user_value,
                         int32_t code, uint8_t type, WM_EVENT_CALLBACK callback)
    : DIALOG_BASE(skin, -1, -1, -1, -1, title, DIALOG_BUTTON_LAYOUT{"OK", user_value, code, type}, callback)
{
    setup(text);
}

MESSAGE_BOX::MESSAGE_BOX(WM_LYT_APP_INFO* skin, const char* title, const char* text,
                         const DIALOG_BUTTON_LAYOUT& first, const DIALOG_BUTTON_LAYOUT& second,
                         WM_EVENT_CALLBACK callback)
    : DIALOG_BASE(skin, -1, -1, -1, -1, title, first, second, callback)
{
    setup(text);
}

MESSAGE_BOX::MESSAGE_BOX(const char* title, const char* text, const DIALOG_BUTTON_LAYOUT& first,
                         const DIALOG_BUTTON_LAYOUT& second, const DIALOG_BUTTON_LAYOUT& third,
                         WM_EVENT_CALLBACK callback)
    : DIALOG_BASE(&wm_skin, -1, -1, title, first, second, third, callback, nullptr, nullptr)
{
    setup(text);
}

MESSAGE_BOX::~MESSAGE_BOX() = default;

void MESSAGE_BOX::setup(const char* text)
{
    const int32_t box_width = skin_constant(CONSTANT_MESSAGE_BOX_WIDTH);
    const int32_t box_height = skin_constant(CONSTANT_MESSAGE_BOX_HEIGHT);
    const int32_t control_height = skin_constant(CONSTANT_DIALOG_DEFAULT_CONTROL_HEIGHT);
    dialog_id = MESSAGE_BOX_DIALOG_ID;
    // Has to run after each resize, as it uses the current size: a box 300 wide on a screen 800
    // wide goes to x 250.
    auto centre = [this]() {
        move_to(clamp16((screen_image.width - width) / 2), clamp16((screen_image.height - height) / 2));
        if (shown)
            invalidate(this);
    };
    // The dialog takes its base size first so that the client area, if there is one, can be
    // measured for the text box.
    resize(clamp16(box_width), clamp16(box_height), true);
    centre();

    const int32_t room_width = client ? client->width : 0;
    const int32_t room_height = client ? client->height : 0;
    text_box = make_text_box(DIALOG_MESSAGE_STYLE, 0, nullptr, nullptr, clamp16(std::max(room_width - 2, 1)),
                             clamp16(std::max(room_height - 2, 1)), text);
    // Without a text box the dialog stays centred at its base size.
    if (!text_box)
        return;
    const int32_t width_limit = screen_image.width * 2 / 3;
    const int32_t height_limit = screen_image.height * 2 / 3;
    int32_t grown = 0;
    // Width and height grow together by 8 until the text has a grid and needs no scrolling, or
    // until the growth reaches two thirds of either screen dimension. On a 1024 x 768 screen the
    // limits are 682 and 512, so it stops after at most 64 rounds.
    while ((!text_box_has_grid(text_box) || text_box_needs_scrolling(text_box)) && grown < width_limit && grown < height_limit) {
        text_box->resize(clamp16(text_box->width + 8), clamp16(text_box->height + 8), false);
        grown += 8;
    }
    growth = clamp16(grown);
    // The dialog gets the same growth as the text, plus one control height: after three rounds it
    // is 24 wider and 24 plus that height taller than its base size.
    resize(clamp16(box_width + grown), clamp16(box_height + grown + control_height), true);
    centre();
    text_box->move_to(1, 1);
    add_child(text_box, true);
}

MESSAGE_BOX* show_message_box_with_help(int32_t help_topic, int32_t area_index, const char* title, const char* text)
{
    const int32_t topic = help_topic < 1 ? MESSAGE_BOX_DEFAULT_HELP_TOPIC : help_topic;
    auto* box = new (std::nothrow)
        MESSAGE_BOX(&wm_skin, title, text, DIALOG_BUTTON_LAYOUT{"Help", topic, 0, DIALOG_BUTTON_HELP_KIND},
                    DIALOG_BUTTON_LAYOUT{"OK", MESSAGE_BOX_OK_VALUE, 0, DIALOG_BUTTON_POSITIVE}, &page_event_callback);
    return show_as_popup(box, area_index);
}

MESSAGE_BOX* show_message_box_without_help(int32_t area_index, const char* title, const char* text)
{
    auto* box = new (std::nothrow)
        MESSAGE_BOX(&wm_skin, title, text, MESSAGE_BOX_OK_VALUE, 0, DIALOG_BUTTON_POSITIVE, &page_event_callback);
    return show_as_popup(box, area_index);
}

MESSAGE_BOX* show_confirm_box(const char* negative_caption, int32_t help_topic, WM_PAGE_BASE* owner,
                              int32_t positive_value, int32_t negative_value, const char* positive_caption,
                              const char* title, const char* text)
{
    const DIALOG_BUTTON_LAYOUT positive{positive_caption ? positive_caption : "OK", positive_value, 0,
                                      DIALOG_BUTTON_POSITIVE};
    const DIALOG_BUTTON_LAYOUT negative{negative_caption ? negative_caption : "Cancel", negative_value, 0,
                                      DIALOG_BUTTON_NEGATIVE};
    MESSAGE_BOX* box;
    // Topic 0 still gives a Help button here; only a negative topic drops it. In
    // show_message_box_with_help anything below 1 is replaced by the default topic.
    if (help_topic >= 0)
        box = new (std::nothrow) MESSAGE_BOX(title, text, DIALOG_BUTTON_LAYOUT{"Help", help_topic, 0, DIALOG_BUTTON_HELP_KIND},
                                             positive, negative, &page_event_callback);
    else
        box = new (std::nothrow) MESSAGE_BOX(&wm_skin, title, text, positive, negative, &page_event_callback);
    // Without an owner the index is -1, which owner_area resolves to the current area.
    return show_as_popup(box, owner ? owner->area_index : -1);
}
