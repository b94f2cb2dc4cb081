// The news page's listing (the league's messages by filter, newest first,
// with the chosen one read beside the list) and its newspaper (the
// league's newest messages as article teasers, page by page).

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "pages/league/league_news_page.h"
#include "pages/league/league_newspaper_layout.h"
#include "reports/league_home_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/article_panel.h"
#include "ui/panels/message_list_panel.h"
#include "ui/panels/message_panel.h"
#include "ui/panels/news_filters.h"
#include "ui/tables/table.h"
#include "ui/wm/menu.h"

namespace {

constexpr int16_t LIST_RIGHT_GAP = 4;
// The newspaper asks the database for every message of the league.
constexpr int32_t NEWSPAPER_FILTER = 10;
constexpr int32_t PAGE_LABEL_WIDTH = 71;

MAIL_MESSAGE* listed_message(int32_t id)
{
    MAIL_MESSAGE* message = current_database && id > 0 ? current_database->get_message(id) : nullptr;
    return message && !message->deleted ? message : nullptr;
}

}  // namespace

void LEAGUE_NEWS_PAGE::create_listing_view()
{
    DATABASE::get_league_messages(filter_code, &messages, league_id);
    sort_news_newest_first(&messages);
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
    message_list_panel = list;
    const std::string caption = news_filter_caption(filter_code);
    set_panel_table_header(list, KELM_STRING(caption.c_str()));
    list->create_filter_menu();
    if (WM_MENU* menu = list->filter_menu) {
        // Made after the panel went on screen: it shows itself.
        menu->set_text(caption.c_str(), true);
        if (list->shown)
            menu->show(true);
    }
    if (tab_item_id == NEWS_TAB_WRITE)
        create_write_view();
    else
        create_read_view();
}

void LEAGUE_NEWS_PAGE::create_read_view()
{
    if (!frame)
        return;
    if (message_panel) {
        frame->remove_child(message_panel, true, true);
        message_panel = nullptr;
    }
    MAIL_MESSAGE* message = listed_message(selected_message_id);
    if (!message)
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

void LEAGUE_NEWS_PAGE::create_newspaper_view(const LEAGUE& league)
{
    DATABASE::get_league_messages(NEWSPAPER_FILTER, &messages, league_id);
    sort_news_newest_first(&messages);
    std::vector<NEWSPAPER_MESSAGE> facts(size_t(messages.count));
    for (int32_t k = 0; k < messages.count; ++k) {
        auto* message = static_cast<MAIL_MESSAGE*>(messages.get(k));
        facts[size_t(k)] = {message->hype, std::strstr(message->subject_text()->c_str(), "DUZ Stats") != nullptr};
    }
    NEWSPAPER_REQUEST request{.width = frame->get_content_width(),
                              .height = frame->get_content_height(),
                              .first = newspaper_first,
                              .page = std::clamp(newspaper_page, 0, NEWSPAPER_PAGES - 1)};
    for (int32_t k = 0; k < 3; ++k)
        request.seeds[k] = league.random_values[k];
    // A single article is laid out to learn how much of its cell it fills;
    // the one that stays is made again below with the others.
    const auto measure = [this](const NEWSPAPER_ARTICLE& a) {
        ARTICLE_PANEL probe(int16_t(a.left), int16_t(a.top), int16_t(a.right), int16_t(a.bottom),
                            static_cast<MAIL_MESSAGE*>(messages.get(a.index)), !a.picture, a.last_column);
        return probe.content_height;
    };
    const NEWSPAPER_LAYOUT layout = lay_out_newspaper(request, facts, measure);
    // The articles draw no ground of their own: the page is printed on white.
    make_widget<WM_SCRIPT>(frame, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(0, 0, request.width - 1,
                                                                                request.height - 1),
                                                  .style = STYLE_GRID_BACKGROUND,
                                                  .text = ""});
    for (const NEWSPAPER_ARTICLE& a : layout.articles) {
        auto* panel = new (std::nothrow)
            ARTICLE_PANEL(int16_t(a.left), int16_t(a.top), int16_t(a.right), int16_t(a.bottom),
                          static_cast<MAIL_MESSAGE*>(messages.get(a.index)), !a.picture, a.last_column);
        if (!panel) {
            log_failed_widget("ARTICLE_PANEL", "it could not be made");
            continue;
        }
        frame->add_child(panel, true);
    }

    if (newspaper_steps[request.page] == 0)
        newspaper_steps[request.page] = newspaper_shown;
    newspaper_shown = layout.next - std::max(newspaper_first, 0);

    if (auto* next = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON,
                                                                     .caption = "Next Page >",
                                                                     .code = NEWS_CODE_NEXT_PAGE})) {
        next->set_enabled(layout.next < messages.count && newspaper_page < NEWSPAPER_PAGES - 1);
        frame->add_header_object(next);
    }
    const std::string page_text = "Page " + std::to_string(request.page + 1);
    // Fixed at 71 pixels so the buttons do not move as the number grows;
    // the height follows the text.
    if (auto* label = make_widget<WM_SCRIPT>(nullptr, WM_LABEL_LAYOUT{.rect = {0, 0, PAGE_LABEL_WIDTH, 0},
                                                                     .style = STYLE_VERDANA_WHITE_BOLD,
                                                                     .text = page_text.c_str()}))
        frame->add_header_object(label);
    if (auto* previous = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON,
                                                                         .caption = "< Previous Page",
                                                                         .code = NEWS_CODE_PREVIOUS_PAGE})) {
        previous->set_enabled(newspaper_page > 0);
        frame->add_header_object(previous);
    }
    frame->arrange_header_objects();
}
