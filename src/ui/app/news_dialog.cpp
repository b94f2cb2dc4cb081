/*
 * Builds the server's news dialog in one pass and answers clicks on its links. The constructor
 * copies the news, and build_news_dialog works from that copy from top to bottom: the message box,
 * a button for each usable link, then the dismiss check box, with the dialog's height settled
 * before the buttons are placed. Clicks come back through the static handle_callback, which gets
 * the dialog as its user data and the link's number as its code.
 */
#include "ui/app/news_dialog.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <strings.h>

#include "platform/clamp16.h"
#include "platform/image.h"
#include "platform/message_boxes.h"
#include "ui/app/link_dispatcher.h"
#include "ui/framework/text_box.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"
#include "ui/wm/wm_manager.h"

namespace {

// Used when the caller gives no callback: the returned code alone asks for the dialog to be
// closed.
int32_t close_news_dialog(WM_SCREEN_OBJECT*, void*, int32_t)
{
    return WM_RESULT_CLOSE_DIALOG;
}

bool is_web_address(const char* address)
{
    return strncasecmp(address, "http://", 7) == 0 || strncasecmp(address, "https://", 8) == 0;
}

}  // namespace

NEWS_DIALOG::NEWS_DIALOG(WM_EVENT_CALLBACK close_callback)
    : DIALOG_BASE(&wm_skin, -1, -1, NEWS_DIALOG_WIDTH, NEWS_DIALOG_HEIGHT, gs_server_news.title.c_str(),
                  DIALOG_BUTTON_LAYOUT{"Close", NEWS_DIALOG_CLOSE_CODE, NEWS_DIALOG_CLOSE_CODE, DIALOG_BUTTON_POSITIVE},
                  close_callback ? close_callback : &close_news_dialog)
{
    // The base class is built before this member exists, which is why the title above comes
    // straight from gs_server_news; the later steps read the copy.
    news = gs_server_news;
    build_news_dialog();
}

NEWS_DIALOG::~NEWS_DIALOG() = default;

void NEWS_DIALOG::build_news_dialog()
{
    // Works from the current width and height, so it has to run again after a resize.
    auto centre = [this]() {
        move_to(clamp16((screen_image.width - width) / 2), clamp16((screen_image.height - height) / 2));
    };
    resize(NEWS_DIALOG_WIDTH, NEWS_DIALOG_HEIGHT, true);
    centre();
    const int32_t room_width = client ? client->width : 0;
    const int32_t room_height = client ? client->height : 0;
    text_box = make_text_box(DIALOG_MESSAGE_STYLE, 0, nullptr, nullptr, clamp16(std::max(room_width - 2, 1)),
                             clamp16(std::max(room_height - 2, 1)), news.message.c_str());
    if (!text_box)
        return;
    // A long message makes the box taller until it needs no scroll bar; a
    // screen's height is the most it may grow.
    int32_t grown = 0;
    while (text_box_needs_scrolling(text_box) && grown < screen_image.height) {
        text_box->resize(text_box->width, clamp16(text_box->height + 8), false);
        grown += 8;
    }
    growth = clamp16(grown);
    int32_t links = 0;
    for (int32_t n = 0; n < 3; ++n)
        links += news.has_link(n) ? 1 : 0;
    // The first resize left the height at 200, so a message that did not grow and three links give
    // 200 + 0 + 20 + 72 + 24 = 316; the last 24 make room for the check box.
    resize(NEWS_DIALOG_WIDTH, clamp16(height + grown + 20 + NEWS_LINK_BUTTON_HEIGHT * links + 24), true);
    centre();
    text_box->move_to(1, 1);
    add_child(text_box, true);

    int32_t y = 1 + text_box->height;
    const int32_t button_width = std::max((client ? client->width : width) - 2, 1);
    for (int32_t n = 0; n < 3; ++n) {
        if (!news.has_link(n))
            continue;
        // The code is the link's slot plus one, not its row: if just the third link is usable, its
        // button sits in the first row and still reports 3.
        auto* button = new (std::nothrow)
            WM_BUTTON(skin_style(STYLE_PANEL_BUTTON_SMALL), 1, clamp16(y), clamp16(button_width),
                      clamp16(y + NEWS_LINK_BUTTON_HEIGHT - 1), news.link_labels[n].c_str(), nullptr,
                      &NEWS_DIALOG::handle_callback, this, n + 1, WM_BUTTON_EVENT_CLICK);
        if (!button)
            continue;
        link_buttons[n] = button;
        add_child(button, true);
        y += NEWS_LINK_BUTTON_HEIGHT;
    }
    dismiss_box = new (std::nothrow) WM_CHECK_BOX(skin_style(STYLE_DIALOG_CHECK_BOX), 1, clamp16(y + 8),
                                                  "Dismiss this message", nullptr, this, 0);
    if (!dismiss_box)
        return;
    // The check box style is made for the light form grids; here it lies on
    // the dialog's own background, so its caption takes the labels' colour.
    const WM_STYLE_SET* label_style = skin_style(STYLE_DIALOG_LABEL);
    if (label_style && dismiss_box->label)
        dismiss_box->label->text_colour = label_style->fg_colour;
    add_child(dismiss_box, true);
}

// False as well when building stopped early and there is no check box.
bool NEWS_DIALOG::dismiss_checked() const
{
    return dismiss_box && dismiss_box->is_checked();
}

int32_t NEWS_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* user_data, int32_t code)
{
    if (sender == nullptr)
        fatal_error_exit("NEWS_DIALOG::handle_callback - invalid object");
    auto* dialog = static_cast<NEWS_DIALOG*>(user_data);
    if (dialog == nullptr)
        fatal_error_exit("NEWS_DIALOG::handle_callback - invalid dialog ptr1");
    if (code < 1 || code > 3)
        return 0;
    // Codes 1 to 3 map to slots 0 to 2; the range test above keeps the index inside the array.
    const char* address = dialog->news.link_addresses[code - 1].c_str();
    // An address from the server is opened only as a web page.
    if (*address != '\0' && is_web_address(address))
        open_outside_address(address);
    return 0;
}
