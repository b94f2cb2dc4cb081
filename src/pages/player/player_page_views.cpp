// The player page's views. The news view and the report-page view are
// built here; the others come with their own parts.

#include <new>
#include <string>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "pages/player/player_page.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"
#include "reports/player/player_report_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/browser_panel.h"
#include "ui/panels/message_list_panel.h"
#include "ui/panels/message_panel.h"
#include "ui/panels/news_filters.h"
#include "ui/wm/menu.h"

void PLAYER_PAGE::create_news_view()
{
    messages.remove_all();
    DATABASE::get_player_messages(message_filter, &messages, player_id);
    if (messages.count == 0)
        selected_message_id = -1;
    else if (selected_message_id == 0)
        selected_message_id = static_cast<const MAIL_MESSAGE*>(messages.get(0))->message_id;
    const int16_t half = int16_t(frame->get_content_width() / 2);
    message_list = new (std::nothrow) MESSAGE_LIST_PANEL(&messages, int16_t(half - 4),
                                                         int16_t(frame->get_content_height() - 1),
                                                         MESSAGE_LIST_LEAGUE, 0, frame, selected_message_id);
    if (!message_list) {
        log_failed_widget("MESSAGE_LIST_PANEL", "it could not be made");
        return;
    }
    frame->add_child(message_list, true);
    message_list->create_filter_menu();
    if (WM_MENU* menu = message_list->filter_menu) {
        // Made after the panel went on screen: it shows itself.
        menu->set_text(news_filter_caption(message_filter).c_str(), true);
        if (message_list->shown)
            menu->show(true);
    }
    show_selected_message();
}

void PLAYER_PAGE::show_selected_message()
{
    if (message_panel) {
        frame->remove_child(message_panel, true, true);
        message_panel = nullptr;
    }
    MAIL_MESSAGE* message =
        current_database && selected_message_id > 0 ? current_database->get_message(selected_message_id) : nullptr;
    if (!message || message->deleted)
        return;
    const int32_t width = frame->get_content_width();
    const int16_t half = int16_t(width / 2);
    // The panel's own rectangle reaches from its left edge to its box: it
    // is made at the left and moved to the right half, so that it does not
    // lie over the list.
    message_panel = new (std::nothrow) MESSAGE_PANEL(0, 0, int16_t(width - half - 1),
                                                     int16_t(frame->get_content_height() - 1), message, nullptr);
    if (!message_panel) {
        log_failed_widget("MESSAGE_PANEL", "it could not be made");
        return;
    }
    frame->add_child(message_panel, true);
    message_panel->move_to(int16_t(message_panel->x + half), message_panel->y);
}

void PLAYER_PAGE::create_report_page_view()
{
    const KELM_STRING page = make_player_report_page(player_id);
    const FOLDER* folder = current_database ? current_database->html_players_folder : nullptr;
    auto* browser = folder ? new (std::nothrow) BROWSER_PANEL(*folder, frame->get_content_width(),
                                                              int16_t(frame->get_content_height() - 1), frame, false,
                                                              false, false, page)
                           : nullptr;
    if (!browser) {
        error_msgbox("PLAYER_PAGE::create_page - unable to create browser panel");
        return;
    }
    frame->add_child(browser, true);
    browser->show(true);
}
