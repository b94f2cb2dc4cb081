// The team screen's news view: the messages that name the team, filtered by
// the list's filter menu and newest first, on the left half; the chosen one
// on the right half.

#include <new>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "pages/team/team_page.h"
#include "reports/league_home_page.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/message_list_panel.h"
#include "ui/panels/message_panel.h"
#include "ui/panels/news_filters.h"
#include "ui/tables/table.h"
#include "ui/wm/menu.h"

namespace {

constexpr int16_t LIST_RIGHT_GAP = 4;

}  // namespace

void TEAM_PAGE::create_news_view()
{
    messages.remove_all();
    DATABASE::get_team_messages(message_filter, &messages, team_id);
    sort_news_newest_first(&messages);
    // An empty list leaves -1, which a later list keeps until the filter
    // changes or a row is chosen.
    if (messages.count == 0)
        selected_message_id = -1;
    else if (selected_message_id == 0)
        selected_message_id = static_cast<const MAIL_MESSAGE*>(messages.get(0))->message_id;
    const int16_t half = int16_t(frame->get_content_width() / 2);
    auto* list = new (std::nothrow)
        MESSAGE_LIST_PANEL(&messages, int16_t(half - LIST_RIGHT_GAP), int16_t(frame->get_content_height() - 1),
                           MESSAGE_LIST_LEAGUE, 0, frame, selected_message_id);
    if (!list) {
        log_failed_widget("MESSAGE_LIST_PANEL", "it could not be made");
        return;
    }
    frame->add_child(list, true);
    news_list = list;
    list->create_filter_menu();
    if (WM_MENU* menu = list->filter_menu) {
        // Made after the panel went on screen: it shows itself.
        menu->set_text(news_filter_caption(message_filter).c_str(), true);
        if (list->shown)
            menu->show(true);
    }
    show_selected_message();
}

void TEAM_PAGE::show_selected_message()
{
    if (!frame)
        return;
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

int32_t TEAM_PAGE::news_command(int32_t code, int32_t value)
{
    if (is_news_filter(code)) {
        message_filter = code;
        selected_message_id = 0;
        // The filter menu's callback drops what it is answered: the page
        // asks for its own rebuild.
        return WM_RESULT_REBUILD_PAGE;
    }
    // A row chosen: only the message on the right changes.
    selected_message_id = value;
    if (auto* list = dynamic_cast<MESSAGE_LIST_PANEL*>(news_list)) {
        list->selected_message_id = value;
        if (list->table)
            list->table->request_rebuild();
    }
    show_selected_message();
    return WM_RESULT_NONE;
}
