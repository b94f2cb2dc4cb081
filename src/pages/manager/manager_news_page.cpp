// Least version: the mailbox's box and selection and its message list; see
// the header for what is left.

#include "pages/manager/manager_news_page.h"

#include <algorithm>
#include <new>

#include "model/database/database.h"
#include "platform/message_boxes.h"
#include "ui/app/link_dispatcher.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/message_list_panel.h"
#include "ui/wm/skin.h"

MANAGER_NEWS_PAGE::MANAGER_NEWS_PAGE() : PAGE_BASE(MANAGER_NEWS_PAGE_ID) {}

MANAGER_NEWS_PAGE::MANAGER_NEWS_PAGE(int32_t shown_view, int32_t note_index) : PAGE_BASE(MANAGER_NEWS_PAGE_ID)
{
    view = shown_view == MANAGER_NEWS_VIEW_NOTES ? MANAGER_NEWS_VIEW_NOTES : MANAGER_NEWS_VIEW_MAIL;
    selected_note_index = note_index < 0 ? 0 : note_index;
}

bool MANAGER_NEWS_PAGE::write_to_page_link(PAGE_LINK*)
{
    return true;
}

void MANAGER_NEWS_PAGE::create_page()
{
    const int16_t right = int16_t(std::clamp<int32_t>(get_area_width() - 1, 0, INT16_MAX));
    const int16_t bottom = int16_t(std::clamp<int32_t>(get_area_height() - 1, 0, INT16_MAX));
    frame = new (std::nothrow) PANEL_FRAME(&wm_skin, 0, 0, right, bottom, "Mail", nullptr, 0, 0, PANEL_FRAME_HOLDER,
                                           nullptr, nullptr, nullptr);
    if (frame == nullptr) {
        log_failed_widget("PANEL_FRAME", "it could not be made");
        return;
    }
    add_to_area(frame, true);
    DATABASE::get_manager_messages(&messages, box_code, false, 0);
    list_panel = new (std::nothrow) MESSAGE_LIST_PANEL(&messages, int16_t(frame->get_content_width() - 1),
                                                       int16_t(frame->get_content_height() - 1), MESSAGE_LIST_MAILBOX,
                                                       0, frame, selected_message_id);
    if (list_panel == nullptr) {
        log_failed_widget("MESSAGE_LIST_PANEL", "it could not be made");
        return;
    }
    frame->add_child(list_panel, true);
}

int32_t MANAGER_NEWS_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    if (code >= MESSAGE_LIST_ALL_MESSAGES && code <= MESSAGE_LIST_BOX_LAST) {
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
