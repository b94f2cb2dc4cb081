// Least version: the mailbox's box, its list and the shown message; see the
// header for what is left.

#include "pages/manager/manager_news_page.h"

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/staff/human_manager.h"
#include "platform/data_device.h"
#include "platform/message_boxes.h"
#include "ui/app/link_dispatcher.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/message_list_panel.h"
#include "ui/panels/message_panel.h"
#include "ui/panels/news_filters.h"
#include "ui/wm/menu.h"
#include "ui/wm/skin.h"

namespace {

constexpr const char* BOX_HEADINGS[] = {
    "All Messages",      "Unread Messages", "Transactions", "General Messages", "Contract News", NEWS_NETWORK_NAME,
    "Game Performances", "Accomplishments", "Major Awards", "Minor Awards",     "Injury News",
};

bool known_box(int32_t box)
{
    return box >= MESSAGE_LIST_ALL_MESSAGES && box <= MESSAGE_LIST_BOX_LAST;
}

}  // namespace

MANAGER_NEWS_PAGE::MANAGER_NEWS_PAGE(int32_t tab, int32_t note_index, int32_t) : PAGE_BASE(MANAGER_NEWS_PAGE_ID)
{
    tab_item_id = tab;
    tab_id = tab;
    selected_note_index = std::max(note_index, 0);
}

MANAGER_NEWS_PAGE::MANAGER_NEWS_PAGE(DATA_DEVICE* link) : PAGE_BASE(MANAGER_NEWS_PAGE_ID)
{
    int32_t fields[5] = {-1, 0, MESSAGE_LIST_ALL_MESSAGES, MANAGER_NEWS_TAB_MAIL, 0};
    bool whole = link != nullptr;
    for (int32_t i = 0; whole && i < 5; ++i) {
        int32_t value = 0;
        whole = read_long(link, &value);
        if (whole)
            fields[i] = value;
    }
    if (!known_box(fields[2])) {
        fields[2] = MESSAGE_LIST_ALL_MESSAGES;
        whole = false;
    }
    user_id = fields[0];
    selected_message_id = std::max(fields[1], -1);
    box_code = fields[2];
    tab_item_id = fields[3];
    selected_note_index = std::max(fields[4], 0);
    tab_id = tab_item_id;
    if (!whole)
        error_msgbox("MANAGER_NEWS_PAGE::MANAGER_NEWS_PAGE - unable to read the mailbox from page link");
}

bool MANAGER_NEWS_PAGE::write_to_page_link(PAGE_LINK* link)
{
    return link && write_long(link, user_id) && write_long(link, selected_message_id) && write_long(link, box_code) &&
           write_long(link, tab_item_id) && write_long(link, selected_note_index);
}

void MANAGER_NEWS_PAGE::create_page()
{
    frame = nullptr;
    list_panel = nullptr;
    message_panel = nullptr;
    if (!current_database || !current_database->active_human_manager)
        return;
    const int16_t right = int16_t(std::clamp<int32_t>(get_area_width() - 1, 0, INT16_MAX));
    const int16_t bottom = int16_t(std::clamp<int32_t>(get_area_height() - 1, 0, INT16_MAX));
    const char* title = tab_item_id == MANAGER_NEWS_TAB_MAIL ? "Manager News & Mail" : "Manager Notes";
    frame = new (std::nothrow) PANEL_FRAME(&wm_skin, 0, 0, right, bottom, title, nullptr, 0, 0, PANEL_FRAME_HOLDER,
                                           nullptr, nullptr, nullptr);
    if (frame == nullptr) {
        log_failed_widget("PANEL_FRAME", "it could not be made");
        return;
    }
    add_to_area(frame, true);
    if (tab_item_id == MANAGER_NEWS_TAB_MAIL)
        create_mail_view();
}

void MANAGER_NEWS_PAGE::create_mail_view()
{
    DATABASE::get_manager_messages(&messages, box_code, false, 0);
    // A message that left the box (or never was in it) gives way to the first.
    const bool listed =
        std::any_of(messages.data, messages.data + messages.count, [this](void* entry) {
            return entry && static_cast<const MAIL_MESSAGE*>(entry)->message_id == selected_message_id;
        });
    if (messages.count == 0)
        selected_message_id = -1;
    else if (!listed)
        selected_message_id = static_cast<const MAIL_MESSAGE*>(messages.get(0))->message_id;

    const int16_t half = int16_t(frame->get_content_width() / 2);
    list_panel = new (std::nothrow)
        MESSAGE_LIST_PANEL(&messages, int16_t(half - 4), int16_t(frame->get_content_height() - 1),
                           MESSAGE_LIST_MAILBOX, 0, frame, selected_message_id);
    if (list_panel == nullptr) {
        log_failed_widget("MESSAGE_LIST_PANEL", "it could not be made");
        return;
    }
    frame->add_child(list_panel, true);
    list_panel->create_filter_menu();
    if (WM_MENU* menu = list_panel->filter_menu) {
        // Made after the panel went on screen: it shows itself.
        const std::string caption = std::string("Filter: ") + BOX_HEADINGS[box_code - MESSAGE_LIST_ALL_MESSAGES];
        menu->set_text(caption.c_str(), true);
        if (list_panel->shown)
            menu->show(true);
    }

    MAIL_MESSAGE* message = selected_message_id > 0 ? current_database->get_message(selected_message_id) : nullptr;
    if (!message || message->deleted)
        return;
    MESSAGE_RECIPIENT* recipient =
        DATABASE::find_manager_message(selected_message_id, current_database->active_human_manager->id);
    const int32_t width = frame->get_content_width();
    message_panel = new (std::nothrow) MESSAGE_PANEL(half, 0, int16_t(width - 1),
                                                     int16_t(frame->get_content_height() - 1), message, recipient);
    if (message_panel == nullptr) {
        log_failed_widget("MESSAGE_PANEL", "it could not be made");
        return;
    }
    frame->add_child(message_panel, true);
}

int32_t MANAGER_NEWS_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    if (known_box(code)) {
        box_code = code;
        selected_message_id = 0;
        request_refresh();
        return 0;
    }
    if (code == LINK_PAGE_HANDLER) {
        selected_message_id = value;
        request_refresh();
        return 0;
    }
    return PAGE_BASE::handle_page(object, code, value);
}

namespace {

PAGE_BASE* news_from_link(PAGE_LINK* link)
{
    return new (std::nothrow) MANAGER_NEWS_PAGE(link);
}

// (tab, selected note, unused); without them the mail tab.
PAGE_BASE* news_from_arguments(const int32_t* arguments, int32_t count)
{
    const int32_t tab = arguments && count > 0 ? arguments[0] : MANAGER_NEWS_TAB_MAIL;
    const int32_t note = arguments && count > 1 ? arguments[1] : 0;
    return new (std::nothrow) MANAGER_NEWS_PAGE(tab, note, 0);
}

}  // namespace

void register_manager_news_page()
{
    register_page_class(MANAGER_NEWS_PAGE_ID, &news_from_link);
    register_page_constructor(MANAGER_NEWS_PAGE_ID, &news_from_arguments);
}
