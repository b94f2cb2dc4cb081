/*
 * Builds the view of one mail or news message as children of a box script: a title with posting
 * buttons, a grid of facts, the body text and a player card. create_objects drives the build: it
 * empties the box, clears the pointers to the last build's parts and runs the add_ methods from
 * top to bottom. The layout hangs on gs_grid_row_height, which sets where the facts end and the
 * body begins. Building has a side effect, as add_facts marks the message read, and the news
 * displays are refreshed after that.
 */
#include "ui/panels/message_panel.h"

#include <cstdio>
#include <new>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_read.h"
#include "model/player/player.h"
#include "platform/calendar_date.h"
#include "platform/kelm_string.h"
#include "platform/message_boxes.h"
#include "platform/startup_settings.h"
#include "platform/system_information_text.h"
#include "ui/app/app_framework.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/scrolling_hyper_text.h"
#include "ui/framework/lower_area_page.h"
#include "ui/framework/upper_area_page.h"
#include "ui/panels/trading_card.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// The pointer only carries a number and must not be dereferenced; intptr_t brings the value to
// pointer size before the cast.
void* as_user_data(int32_t value)
{
    return reinterpret_cast<void*>(intptr_t(value));
}

WM_SCRIPT* left_aligned_label(const char* style, int16_t left, int16_t top, int16_t right, int16_t bottom,
                              const char* text)
{
    auto* label = new (std::nothrow) WM_SCRIPT(skin_style(style), left, top, right, bottom, text);
    // The right bit is cleared first so that the label cannot end up with both justifications set.
    if (label)
        label->label_flags = (label->label_flags & ~uint32_t(WM_SCRIPT_RIGHT_JUSTIFY)) | WM_SCRIPT_LEFT_JUSTIFY;
    return label;
}

// The two offsets are subtracted from the box's width: at 600 wide, 280 and 142 give a button from
// 320 to 458, and 140 and 2 one from 460 to 598.
struct POSTING_BUTTON {
    const char* service_key;
    int32_t code;
    int16_t left_from_right, right_from_right;
    const char* caption;
    const char* tool_tip;
};
constexpr POSTING_BUTTON posting_buttons[] = {
    {"news_post_address", MESSAGE_PANEL_SHARE_MESSAGE, 280, 142, "Facebook",
     "Post this message on your Facebook wall"},
    {"short_news_post_address", MESSAGE_PANEL_SHARE_SUBJECT, 140, 2, "Twitter", "Post this message on Twitter"},
};

// The first of the message's two first players that exists.
PLAYER* message_player(const MAIL_MESSAGE* message)
{
    if (!message || !current_database)
        return nullptr;
    for (int32_t i = 0; i < 2; ++i) {
        PLAYER* player = message->player_id[i] > 0 ? current_database->get_player(message->player_id[i]) : nullptr;
        // A record whose id is not the one asked for is refused. With ids 999 and 1, where 999
        // names nobody, the loop goes on and returns player 1.
        if (player && !player->deleted && player->id == message->player_id[i])
            return player;
    }
    return nullptr;
}

}  // namespace

// The null test has to come first, as the later ones read the record. responded counts only when
// an answer is needed: response_needed 0 with responded 1 still gives "Read".
const char* MESSAGE_PANEL::status_text(const MESSAGE_RECIPIENT* recipient)
{
    if (!recipient)
        return "League News";
    if (!recipient->response_needed)
        return "Read";
    return recipient->responded ? "Responded" : "Response Needed";
}

MESSAGE_PANEL::MESSAGE_PANEL(int16_t left, int16_t top, int16_t right, int16_t bottom, MAIL_MESSAGE* shown,
                             MESSAGE_RECIPIENT* shown_recipient)
    : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0), x1(left), y1(top), x2(right), y2(bottom), message(shown),
      recipient(shown_recipient)
{
    // The box carries the corners; the panel's own rectangle takes it in
    // for the hit tests and redraws of its parent.
    width = int16_t(x2 + 1);
    height = int16_t(y2 + 1);
    background = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_BOX_STATS), x1, y1, x2, y2, "");
    if (!background)
        fatal_error_exit("MESSAGE_PANEL::MESSAGE_PANEL - unable to create background script");
    add_child(background, true);
    if (!create_objects())
        error_msgbox("MESSAGE_PANEL::MESSAGE_PANEL - unable to create objects");
}

MESSAGE_PANEL::~MESSAGE_PANEL() = default;

bool MESSAGE_PANEL::create_objects()
{
    if (!background) {
        error_msgbox("MESSAGE_PANEL::create_objects - invalid background script");
        return false;
    }
    // The pointers are cleared along with the old parts because add_body and add_card can return
    // without setting body_scroller or card, which would otherwise still point into the last
    // build.
    WM_SCREEN_OBJECT::unlink(background, false, true);
    facts = nullptr;
    body = nullptr;
    body_scroller = nullptr;
    card = nullptr;
    const int32_t line_height = gs_grid_row_height;
    add_title_and_posting_buttons();
    add_facts(line_height);
    // The body starts one pixel under the facts: at a line height of 20 the grid's bottom is 4 *
    // 20 + 20 = 100 and the body's top 101. The 20 and the 21 belong together.
    add_body(4 * line_height + 21);
    add_card();
    // Both refreshes come after add_facts, so that they run with the message already marked read.
    // Either page may be absent.
    if (lower_area_page)
        lower_area_page->refresh_news_button();
    if (upper_area_page)
        upper_area_page->refresh_news_count();
    background->show(true);
    return true;
}

void MESSAGE_PANEL::add_title_and_posting_buttons()
{
    char title[48];
    std::snprintf(title, sizeof title, "Message ID: %d", message ? int(message->message_id) : 0);
    if (WM_SCRIPT* label = left_aligned_label(STYLE_BOX_STATS_TITLE, 4, 0, -1, 20, title))
        background->add_child(label, true);
    if (!gs_startup_settings.social_media_features || !message)
        return;
    const int32_t w = background->width;
    for (const POSTING_BUTTON& posting : posting_buttons) {
        // A posting address comes only from the settings: without one there
        // is nowhere to post, and no button.
        if (!posting_service_is_set(posting.service_key))
            continue;
        auto* button = new (std::nothrow)
            WM_BUTTON(skin_style(STYLE_PANEL_BUTTON_SMALL), int16_t(w - posting.left_from_right), 1,
                      int16_t(w - posting.right_from_right), 17, posting.caption, posting.tool_tip,
                      &APP_FRAMEWORK::global_handle_callback, as_user_data(posting.code), message->message_id,
                      WM_BUTTON_EVENT_CLICK);
        if (button)
            background->add_child(button, true);
    }
}

void MESSAGE_PANEL::add_facts(int32_t line_height)
{
    const int16_t widths[] = {-120, 1};
    facts = new (std::nothrow) WM_GRID(2, 20, int16_t(background->width - 5), int16_t(4 * line_height + 20), 0, 2,
                                       widths, skin_style(STYLE_GRID_WHITE), skin_style(STYLE_BLANK), nullptr,
                                       nullptr);
    if (!facts)
        return;
    facts->rows_per_page = 4;
    // Four rows have three gaps between them; one more y_spacing splits the inner height into four
    // equal shares of row plus gap. With a height of 81 and no spacing or borders the share is 81
    // / 4 = 20.
    facts->apply_row_height(
        (facts->height + facts->style.y_spacing - facts->style.border_bottom_gap - facts->style.border_top_gap) / 4);

    // Showing the status is what marks the message read for the manager.
    const char* status = status_text(recipient);
    if (recipient)
        mark_message_read(*recipient);
    // The rows table below keeps bare pointers into these two strings, so they must outlive the
    // loop and stay unchanged until the cells are made. Without a message both stay empty.
    KELM_STRING subject;
    KELM_STRING date;
    if (message) {
        message->get_subject(&subject);
        date.set(get_date_text(message->date, 2));
    }
    const char* rows[4][2] = {
        {"Status", status},
        {"Message Type", message ? MAIL_MESSAGE::get_category_name(message->message_type) : ""},
        {"Subject", subject.c_str()},
        {"Date", date.c_str()},
    };
    for (int32_t row = 0; row < 4; ++row) {
        for (int32_t column = 0; column < 2; ++column) {
            WM_SCRIPT* cell = left_aligned_label(column == 0 ? STYLE_VERDANA_BLACK_BOLD : STYLE_VERDANA_BLACK, 0, 0,
                                                 -1, -1, rows[row][column]);
            // A long subject ends in dots within the pane.
            if (cell && column == 1)
                cell->elide = true;
            // The grid takes a cell over only when it accepts it; a refused one still has to be
            // deleted here.
            if (cell && !facts->set_cell_object(column, row, cell))
                delete cell;
        }
    }
    background->add_child(facts, true);
}

void MESSAGE_PANEL::add_body(int32_t body_top)
{
    const int16_t w = background->width, h = background->height;
    const int16_t top = int16_t(body_top), right = int16_t(w - 2), bottom = int16_t(h - 3);
    if (auto* layer = new (std::nothrow)
            WM_SCRIPT(skin_style(STYLE_WHITE_TRANSPARENT_BACKGROUND), 1, top, right, bottom, ""))
        background->add_child(layer, true);
    body = new (std::nothrow) HYPER_TEXT("BLACK", 1, top, right, bottom);
    if (!body)
        fatal_error_exit("MESSAGE_PANEL::create_objects - unable to create hyper text");
    KELM_STRING text;
    if (message)
        message->get_body(&text);
    body->set_text(text.c_str());

    const int32_t room = h - body_top;
    // Without a message the empty text lies straight on the box and body_scroller stays null. With
    // one, place_hyper_text returns null for a text that fits, and otherwise the grid that holds
    // it.
    if (!message) {
        background->add_child(body, true);
        return;
    }
    // The arrows move 14 pixels, a page the room under the facts.
    body_scroller = place_hyper_text(background, body,
                                     HYPER_TEXT_ROOM{.left = 1,
                                                     .top = top,
                                                     .fit_height = room,
                                                     .scroller = WM_RECT::from_corners(1, top, right, bottom),
                                                     .page_step = room});
}

void MESSAGE_PANEL::add_card()
{
    PLAYER* player = message_player(message);
    if (!player)
        return;
    // The card's own rectangle reaches from its left top to its picture:
    // made at the background's corner it would lie over the title, the
    // facts and the body. It is made there with no offset and moved down.
    card = new (std::nothrow) TRADING_CARD(0, 0, player, false);
    if (!card)
        return;
    background->add_child(card, true);
    // Adding to card->x and card->y keeps the offset between the card's rectangle and its picture.
    // In a box of 600 by 500, with a base width of 480, the card moves 60 right and 316 down.
    card->move_to(int16_t(card->x + (background->width - TRADING_CARD_BASE_WIDTH) / 2),
                  int16_t(card->y + background->height - 184));
}
