// The mailbox's page object, its link and the mail tab: the box's list
// newest first with the message chosen, the toolbar, the answer menu and
// the news subscription settings.

#include "pages/manager/manager_news_page.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/mail/mailbox_answers.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/data_device.h"
#include "platform/message_boxes.h"
#include "reports/league_home_page.h"
#include "ui/app/link_dispatcher.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/page_link.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/panels/message_list_panel.h"
#include "ui/panels/message_panel.h"
#include "ui/panels/news_filters.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/framework/upper_area_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t TITLE_LOGO_SIZE = 150;
// Negative, so it cannot be mistaken for one of the page's own commands in MANAGER_NEWS_CODE,
// which start at 1.
constexpr int32_t CODE_TAB = -2;
constexpr int16_t SETTINGS_ROW_HEIGHT = 20;
// Multiplied by the row height, this reserves 180 pixels at the foot of the left column. The grid
// fills rows 0 to 7: heading, level, a label and five rows of check boxes.
constexpr int16_t SETTINGS_ROWS = 9;
constexpr int16_t HALF_GAP = 4;
constexpr int16_t TOOLBAR_BUTTON_HEIGHT = 21;
constexpr int16_t MENU_MARGIN = 16;
// The question's label, then the buttons: both rows whole, with the
// grid's borders.
constexpr int16_t REPLY_ROWS = 2;
constexpr int16_t REPLIES_HEIGHT = 64;

// Indexed by the box code less MESSAGE_LIST_ALL_MESSAGES, so the order must follow the codes: 2012
// gives index 2, "Transactions", and 2020 gives index 10, "Injury News". A new box needs its
// heading here at the same place.
constexpr const char* BOX_HEADINGS[] = {
    "All Messages",      "Unread Messages", "Transactions", "General Messages", "Contract News", NEWS_NETWORK_NAME,
    "Game Performances", "Accomplishments", "Major Awards", "Minor Awards",     "Injury News",
};

// The values run from 0 to 5 without a gap. The settings grid clamps the stored level to that
// range and gives the item count as a plain 6, so both must change along with this table.
constexpr WM_LIST_ITEM NEWS_LEVELS[] = {
    {"No news, only personal messages", 0},
    {"News from your team only", 1},
    {"News from your entire organization", 2},
    {"News from your league", 3},
    {"News from your league & organization", 4},
    {"News from the entire world", 5},
};

// The subscription boxes two a row, by the category each stands for (-1:
// news naming his shortlisted players).
struct KIND_BOX {
    const char* caption;
    // Serves twice: as the index into the manager's news_kinds and as the offset from
    // MANAGER_NEWS_CODE_NEWS_KIND_FIRST. Category 8 thus reads news_kinds[8] and sends code 78,
    // the last of the range.
    int32_t category;
};
// The position in this table decides the cell, not the category. The shortlist entry comes last,
// at an odd index, which puts it in the wider right column.
constexpr KIND_BOX KIND_BOXES[] = {
    {"General league news", 0},  {"Trades & transactions", 1}, {"Contract news", 2},
    {"DUZ news stories", 3},     {"Game performances", 4},     {"Special accomplishments", 5},
    {"Major awards", 6},         {"Minor awards", 7},          {"Injury news", 8},
    {"News involving shortlisted players", -1},
};

// Both ends belong to the range. A code that fails this test would index outside BOX_HEADINGS.
bool known_box(int32_t box)
{
    return box >= MESSAGE_LIST_ALL_MESSAGES && box <= MESSAGE_LIST_BOX_LAST;
}

// Null both when no database is open and when it has no active manager. create_page stops on null,
// which is why the mail view's helpers use the result without testing it again.
HUMAN_MANAGER* current_manager()
{
    return current_database ? current_database->active_human_manager : nullptr;
}

// The array holds untyped pointers, so this cast relies on the mailbox query having filled it with
// messages.
const MAIL_MESSAGE* listed_message(const PTRARRAY& messages, int32_t index)
{
    return static_cast<const MAIL_MESSAGE*>(messages.get(index));
}

// Returns null when the button could not be made. The caller stores that in its slot and has to
// test it before use.
WM_BUTTON* tool(PANEL_FRAME* frame, const char* caption, int32_t code)
{
    auto* button = make_widget<WM_BUTTON>(nullptr,
                                          WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON, .caption = caption, .code = code});
    if (button)
        frame->add_toolbar_button(button);
    return button;
}

}  // namespace

// Leaves the user id, the box and the selected message at their in-class defaults. The selected
// message is then 0, which makes create_mail_view choose one. A negative note index becomes 0.
MANAGER_NEWS_PAGE::MANAGER_NEWS_PAGE(int32_t tab, int32_t note_index, int32_t) : PAGE_BASE(MANAGER_NEWS_PAGE_ID)
{
    tab_item_id = tab;
    tab_id = tab;
    selected_note_index = std::max(note_index, 0);
}

MANAGER_NEWS_PAGE::MANAGER_NEWS_PAGE(DATA_DEVICE* link) : PAGE_BASE(MANAGER_NEWS_PAGE_ID)
{
    // Defaults in the order write_to_page_link writes the fields. Reading stops at the first
    // failure and what follows keeps its default: a link holding just 7 and 2 gives user 7,
    // message 2, box 2010, the mail tab and note 0.
    int32_t fields[5] = {-1, 0, MESSAGE_LIST_ALL_MESSAGES, MANAGER_NEWS_TAB_MAIL, 0};
    bool whole = link != nullptr;
    for (int32_t i = 0; whole && i < 5; ++i) {
        int32_t value = 0;
        // Read into a local first, so that a failed read cannot disturb the default already in the
        // array.
        whole = read_long(link, &value);
        if (whole)
            fields[i] = value;
    }
    // An unknown box such as 3000 falls back to 2010 and counts as damage, while the other four
    // fields keep what was read.
    if (!known_box(fields[2])) {
        fields[2] = MESSAGE_LIST_ALL_MESSAGES;
        whole = false;
    }
    user_id = fields[0];
    // Any negative id becomes -1, the mark of an empty selection: -9 is stored as -1, with no
    // error told.
    selected_message_id = std::max(fields[1], -1);
    box_code = fields[2];
    tab_item_id = fields[3];
    selected_note_index = std::max(fields[4], 0);
    tab_id = tab_item_id;
    // Asked once, after the fields are set, so a link that is damaged in more than one way still
    // gives a single message and a usable page.
    if (!whole)
        error_msgbox("MANAGER_NEWS_PAGE::MANAGER_NEWS_PAGE - unable to read the mailbox from page link");
}

int32_t MANAGER_NEWS_PAGE::monitor()
{
    return monitor_with_help(tab_item_id);
}

// The order must stay that of the link constructor's fields array, since the values carry no
// names. Writing stops at the first failure and returns false, as it does for a null link.
bool MANAGER_NEWS_PAGE::write_to_page_link(PAGE_LINK* link)
{
    return link && write_long(link, user_id) && write_long(link, selected_message_id) && write_long(link, box_code) &&
           write_long(link, tab_item_id) && write_long(link, selected_note_index);
}

void MANAGER_NEWS_PAGE::create_page()
{
    // The page is built anew on a refresh, so the widget pointers are cleared before the first
    // return. show_selected_message removes whatever message_panel and reply_grid point at; a
    // pointer from an earlier build would be handed to a frame that never held it.
    frame = nullptr;
    list_panel = nullptr;
    message_panel = nullptr;
    reply_grid = nullptr;
    respond_menu = nullptr;
    std::fill(std::begin(toolbar_buttons), std::end(toolbar_buttons), nullptr);
    HUMAN_MANAGER* manager = current_manager();
    if (!manager)
        return;
    set_panel_tab(&tabs[0], "Manager News & Mail", 0, MANAGER_NEWS_TAB_MAIL);
    set_panel_tab(&tabs[1], "Manager Notes", 0, MANAGER_NEWS_TAB_NOTES);
    // Any tab value other than the mail's builds the notes view and highlights the notes tab, but
    // tab_item_id itself stays as given and goes into the link unchanged.
    const bool mail = tab_item_id == MANAGER_NEWS_TAB_MAIL;
    frame = make_widget<PANEL_FRAME>(nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                                              .tabs = tabs,
                                                              .tab_count = 2,
                                                              .selected_id = mail ? MANAGER_NEWS_TAB_MAIL
                                                                                  : MANAGER_NEWS_TAB_NOTES,
                                                              .options = PANEL_FRAME_HOLDER,
                                                              .code = CODE_TAB});
    // Both views place their widgets in the frame, so its absence ends the program, where a failed
    // list or message panel is merely logged.
    if (!frame)
        fatal_error_exit("MANAGER_NEWS_PAGE::create_page - unable to create panel frame");
    add_to_area(frame, true);
    // The name is copied into a string here because the title is used several times below.
    const std::string title = std::string(manager->get_full_name(false).c_str()) + (mail ? " News" : " Notes");
    if (!set_title(title.c_str(), "", title.c_str())) {
        error_msgbox("MANAGER_NEWS_PAGE::create_page - unable to set title");
        return;
    }
    // A team id of 0 means the manager has no club; the title then stays without a logo.
    TEAM* team = manager->team_id != 0 ? current_database->get_team(manager->team_id) : nullptr;
    const IMAGE* logo = team ? team->get_logo_image(TITLE_LOGO_SIZE, TITLE_LOGO_SIZE) : nullptr;
    // Sets the title a second time, now with the logo. Without a logo the plain title set above
    // stands.
    if (upper_area_page && logo)
        upper_area_page->set_title(title.c_str(), "", TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET, nullptr, logo, nullptr,
                                   nullptr);
    if (mail)
        create_mail_view();
    else
        create_notes_view();
}

// Needs the manager and the frame that create_page has checked. The steps depend on each other:
// the list is filled and sorted, the selection settled from it, and then the toolbar, the list
// panel and the message are built from both.
void MANAGER_NEWS_PAGE::create_mail_view()
{
    const HUMAN_MANAGER* manager = current_manager();
    DATABASE::get_manager_messages(&messages, box_code, false, manager->id);
    // The choice below relies on this order, with index 0 the newest and the last index the
    // oldest. Messages of one day go by the higher id first, so three from the same day stand as
    // 3, 2, 1.
    sort_news_newest_first(&messages);
    // Tells whether the selected message is still in this box; after a deletion or a change of box
    // it may not be.
    const bool listed = std::any_of(messages.data, messages.data + messages.count, [this](void* entry) {
        return entry && static_cast<const MAIL_MESSAGE*>(entry)->message_id == selected_message_id;
    });
    // An empty box sets -1. A selection of 0, or an id no longer listed, is chosen afresh. A
    // selection of -1 meets neither test when mail has since arrived, so the page goes on showing
    // no message until something is chosen.
    if (messages.count == 0) {
        selected_message_id = -1;
    } else if (selected_message_id == 0 || (selected_message_id > 0 && !listed)) {
        // The oldest unread in list order, else the newest.
        selected_message_id = listed_message(messages, 0)->message_id;
        // Walks from the oldest end and stops at the first unread. With the list 3, 2, 1 and
        // message 1 already read, index 2 is passed over and index 1 selects message 2. If all are
        // read, message 3 from the line above stays.
        for (int32_t i = messages.count - 1; i >= 0; --i) {
            const MESSAGE_RECIPIENT* recipient = manager_recipient(*manager, listed_message(messages, i)->message_id);
            // A message without a recipient record of this manager does not count as unread.
            if (recipient && !recipient->read) {
                selected_message_id = listed_message(messages, i)->message_id;
                break;
            }
        }
    }
    build_toolbar();

    const int16_t width = frame->get_content_width();
    const int16_t height = frame->get_content_height();
    const int16_t half = int16_t(width / 2);
    // With a content height of 600 the list ends at 600 - 180 - 1 = 419 and the settings run from
    // 421 to 599. The floor of 1 keeps the bottom edge positive in a very low frame.
    const int16_t list_bottom = int16_t(std::max<int32_t>(height - SETTINGS_ROWS * SETTINGS_ROW_HEIGHT - 1, 1));
    // Gets the address of the page's own array and the selection settled above, so both must be
    // final by now.
    list_panel = new (std::nothrow)
        MESSAGE_LIST_PANEL(&messages, int16_t(half - HALF_GAP), list_bottom, MESSAGE_LIST_MAILBOX, 0, frame,
                           selected_message_id);
    // Leaves the page with its toolbar alone: the settings and the message are not built either.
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
    build_subscription_grid(int16_t(half - HALF_GAP), int16_t(list_bottom + 2), int16_t(height - 1));
    // Comes last because showing a message marks it read and fills the answer menu that
    // build_toolbar made.
    show_selected_message();
}

void MANAGER_NEWS_PAGE::build_toolbar()
{
    // The three buttons depend on the box having mail, not on a message being selected. After mail
    // arrives in an empty box they are on while the selection is still -1.
    const bool any = messages.count > 0;
    toolbar_buttons[0] = tool(frame, "Delete Message", MANAGER_NEWS_CODE_DELETE);
    toolbar_buttons[1] = tool(frame, "Delete all Messages", MANAGER_NEWS_CODE_DELETE_ALL);
    toolbar_buttons[2] = tool(frame, "Read all Messages", MANAGER_NEWS_CODE_READ_ALL);
    for (WM_BUTTON* button : toolbar_buttons)
        if (button)
            button->set_enabled(any);
    respond_menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.rect = {0, 0, 1, TOOLBAR_BUTTON_HEIGHT},
                                                              .caption = "Respond to Message",
                                                              .direction = WM_MENU_ABOVE});
    if (!respond_menu || !respond_menu->popup) {
        respond_menu = nullptr;
        return;
    }
    respond_menu->set_text("Respond to Message", true);
    // The menu starts 1 pixel wide; the margin is added to the width it has once its text is set.
    respond_menu->resize(int16_t(respond_menu->width + MENU_MARGIN), respond_menu->height, true);
    // Off until build_respond_menu finds an answer that can still be given.
    respond_menu->set_enabled(false);
    frame->add_toolbar_button(respond_menu);
}

// mail_answers decides from the manager, the message and the current date what may be answered;
// this method turns the result into menu items. The menu stays disabled if the message asks for
// nothing or its time has passed.
void MANAGER_NEWS_PAGE::build_respond_menu(MAIL_MESSAGE* message)
{
    if (!respond_menu || !message)
        return;
    const HUMAN_MANAGER* manager = current_manager();
    const MAIL_ANSWERS answers = mail_answers(*manager, *message, current_database->world->current_date);
    if (!answers.open)
        return;
    if (answers.expired) {
        // Rewrites the message itself: a trade offer closed elsewhere then reads "This trade offer
        // has expired!". The message panel must therefore be made after this call.
        mark_expired_answer(*manager, *message, current_database->world->current_date);
        return;
    }
    respond_menu->set_enabled(true);
    WM_FLOATING_MENU* popup = respond_menu->popup;
    auto item = [popup](int32_t code, const char* text, bool separator) {
        popup->add_item(&page_event_callback, widget_code(code), 0, separator, text);
    };
    // The order of these tests is the order of the items. A trade offered to the manager's club
    // gives "Complete Trade", "Reject Trade", "Discuss Trade".
    if (answers.complete_trade)
        item(MANAGER_NEWS_CODE_COMPLETE_TRADE, "Complete Trade", false);
    if (answers.reject_trade)
        item(MANAGER_NEWS_CODE_REJECT_TRADE, "Reject Trade", false);
    if (answers.discuss_trade)
        item(MANAGER_NEWS_CODE_DISCUSS_TRADE, "Discuss Trade", answers.separator);
    if (answers.discuss_trade_again)
        item(MANAGER_NEWS_CODE_DISCUSS_TRADE_AGAIN, "Discuss Trade Again", answers.separator);
    if (answers.execute_option)
        item(MANAGER_NEWS_CODE_EXECUTE_OPTION, "Execute Option", false);
    if (answers.void_option)
        item(MANAGER_NEWS_CODE_VOID_OPTION, "Void last contract year", false);
    if (answers.accept_job)
        item(MANAGER_NEWS_CODE_ACCEPT_JOB, "Accept Job Offer", false);
    // Placed after the last item is in, when the popup's contents are final.
    respond_menu->position_popup();
}

void MANAGER_NEWS_PAGE::build_subscription_grid(int16_t width, int16_t top, int16_t bottom)
{
    const HUMAN_MANAGER* manager = current_manager();
    // The right column holds the longest caption, the shortlist's.
    const int16_t weights[2] = {2, 3};
    WM_GRID* grid = create_grid_with_background(frame, 0, top, int16_t(width - 1), bottom, SETTINGS_ROW_HEIGHT, 2,
                                                weights, skin_style(STYLE_GRID_BEIGE_ONLY_USED),
                                                skin_style(STYLE_TABLE_SCROLLBAR));
    if (!grid)
        return;
    frame->add_child(grid, true);
    auto label = [grid](int32_t row, int32_t column, const char* text, const char* style) {
        make_cell_widget<WM_SCRIPT>(grid, GRID_COLUMN{column}, GRID_ROW{row},
                                    WM_LABEL_LAYOUT{.style = style, .text = text});
    };
    // The heading row runs across both columns.
    grid->set_columns(1, nullptr);
    label(0, 0, "News Subscription Settings", STYLE_GRID_TITLE_BEIGE_LEFT);
    // Back to two columns before row 1 is filled, since the cells from here on address columns 0
    // and 1.
    grid->set_columns(2, weights);
    label(1, 0, "Subscribe to:", STYLE_GRID_ENTRY_LEFT);
    // A stored level outside the range shows as the nearest one, and a negative level switches the
    // kind boxes off just as 0 does. The manager's own setting is not corrected.
    const int32_t level = std::clamp<int32_t>(manager->news_subscription, 0, 5);
    make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{1}, GRID_ROW{1},
                                  WM_LIST_BOX_LAYOUT{.item_style = STYLE_DIALOG_LIST_BOX_ITEM,
                                                     .popup_style = STYLE_DIALOG_LIST_BOX_POPUP,
                                                     .readout_style = STYLE_DIALOG_LIST_BOX_READOUT,
                                                     .alternate_item_style = STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE,
                                                     .items = NEWS_LEVELS,
                                                     .item_count = 6,
                                                     .selected_value = level,
                                                     .code = MANAGER_NEWS_CODE_NEWS_LEVEL});
    label(2, 0, "Subscriptions include:", STYLE_GRID_ENTRY_LEFT);
    // Two boxes a row, starting at row 3: index 8 lands in column 0 of row 7 and index 9, the
    // shortlist, in column 1 of the same row.
    for (int32_t i = 0; i < int32_t(std::size(KIND_BOXES)); ++i) {
        const KIND_BOX& kind = KIND_BOXES[i];
        // Settled first because the shortlist's category of -1 must reach neither the news_kinds
        // index nor the code sum below; it has a code and a field of its own.
        const bool shortlist = kind.category < 0;
        auto* box = make_cell_widget<WM_CHECK_BOX>(
            grid, GRID_COLUMN{i % 2}, GRID_ROW{3 + i / 2},
            WM_CHECK_BOX_LAYOUT{.caption = kind.caption,
                                .code = shortlist ? MANAGER_NEWS_CODE_SHORTLIST_NEWS
                                                  : MANAGER_NEWS_CODE_NEWS_KIND_FIRST + kind.category,
                                .checked = shortlist ? manager->shortlist_news != 0
                                                     : manager->news_kinds[kind.category] != 0});
        // Personal messages alone take no news of any kind; news naming
        // his shortlisted players still reaches him.
        if (box && !shortlist)
            box->set_enabled(level != 0);
    }
}

// Ids of 0 and -1 stand for no message and are refused before any lookup. A recipient record is
// required as well, so an id from a link that was never sent to this manager shows nothing, and
// neither does a message marked deleted.
MAIL_MESSAGE* MANAGER_NEWS_PAGE::selected_message() const
{
    const HUMAN_MANAGER* manager = current_manager();
    if (!manager || selected_message_id <= 0 || !manager_recipient(*manager, selected_message_id))
        return nullptr;
    MAIL_MESSAGE* message = current_database->get_message(selected_message_id);
    return message && !message->deleted ? message : nullptr;
}

// Can run again on the same frame, as it first takes down the panel and the replies of the message
// shown before.
void MANAGER_NEWS_PAGE::show_selected_message()
{
    if (message_panel) {
        frame->remove_child(message_panel, true, true);
        // Cleared at once, because the return for no message further down would otherwise leave
        // the pointer to a removed panel.
        message_panel = nullptr;
    }
    if (reply_grid) {
        frame->remove_child(reply_grid, true, true);
        reply_grid = nullptr;
    }
    MAIL_MESSAGE* message = selected_message();
    if (!message)
        return;
    const HUMAN_MANAGER* manager = current_manager();
    // Marks the message read after the selection has been made. A rebuild still keeps it, since
    // its id is positive and listed; a new page, starting from 0, moves on to the next unread one.
    read_message(*manager, message->message_id);
    // Comes before the panel is made because it may replace the text of an expired offer.
    build_respond_menu(message);
    const int16_t width = frame->get_content_width();
    const int16_t half = int16_t(width / 2);
    // Fetched before the panel is made, as its height depends on whether there are replies.
    const std::vector<STORY_REPLY> replies = story_replies(*current_database, *message);
    const int16_t replies_height = replies.empty() ? 0 : REPLIES_HEIGHT;
    // With a content height of 600, a question's panel ends at 535 and its replies take 536 to
    // 599. A message without replies reaches down to 599.
    const int16_t panel_bottom = int16_t(frame->get_content_height() - 1 - replies_height);
    // The panel's own rectangle reaches from its left edge to its box: it
    // is made at the left and moved to the right half, so that it lies over
    // neither the list nor the settings.
    message_panel = new (std::nothrow) MESSAGE_PANEL(0, 0, int16_t(width - half - 1), panel_bottom, message,
                                                     manager_recipient(*manager, message->message_id));
    if (message_panel == nullptr) {
        log_failed_widget("MESSAGE_PANEL", "it could not be made");
        return;
    }
    frame->add_child(message_panel, true);
    // For a content width of 800 the half is 400: a panel made from 0 to 399 ends up at 400 to
    // 799, clear of the list, which stops at 396.
    message_panel->move_to(int16_t(message_panel->x + half), message_panel->y);
    if (!replies.empty())
        build_reply_row(replies, half, int16_t(panel_bottom + 1), int16_t(width - 1));
}

// Needs at least one reply, because their number becomes the column count; the caller skips the
// call for an empty list.
void MANAGER_NEWS_PAGE::build_reply_row(const std::vector<STORY_REPLY>& replies, int16_t left, int16_t top,
                                        int16_t right)
{
    const int16_t one[1] = {1};
    reply_grid = create_styled_grid_with_background(frame, left, top, right, int16_t(top + REPLIES_HEIGHT - 1), 1, one,
                                                    REPLY_ROWS, skin_style(STYLE_GRID_BEIGE_ONLY_USED),
                                                    skin_style(STYLE_TABLE_SCROLLBAR));
    // The message stays on screen without its reply buttons.
    if (!reply_grid)
        return;
    frame->add_child(reply_grid, true);
    make_cell_widget<WM_SCRIPT>(reply_grid, GRID_COLUMN{0}, GRID_ROW{0},
                                WM_LABEL_LAYOUT{.style = STYLE_GRID_TITLE_BEIGE_LEFT, .text = "Please select your reply:"});
    // The buttons share the row evenly, in the author's order; a reply too
    // long for its share takes room from the shorter ones, so that every
    // answer reads whole.
    std::vector<int16_t> even(replies.size(), 1);
    // Set after the label is in place: the label's row was filled while the grid had a single
    // column, and the buttons' row gets one column for each reply.
    reply_grid->set_columns(int32_t(replies.size()), even.data());
    // The buttons share one code, so the article id in the value is what tells the chosen reply
    // apart.
    for (size_t i = 0; i < replies.size(); ++i)
        make_cell_widget<WM_BUTTON>(reply_grid, GRID_COLUMN{int32_t(i)}, GRID_ROW{1},
                                    WM_BUTTON_LAYOUT{.style = STYLE_DIALOG_BUTTON,
                                                     .caption = replies[i].text.c_str(),
                                                     .code = MANAGER_NEWS_CODE_STORY_REPLY,
                                                     .value = replies[i].article_id});
    // Runs once the buttons exist, since the fit depends on their captions.
    wm_fit_columns(*reply_grid);
}

namespace {

// Returns null when memory runs out. Damage in the link does not lead to null; the constructor
// reports it and falls back on defaults.
PAGE_BASE* news_from_link(PAGE_LINK* link)
{
    return new (std::nothrow) MANAGER_NEWS_PAGE(link);
}

// (tab, selected note, unused); without them the mail tab.
PAGE_BASE* news_from_arguments(const int32_t* arguments, int32_t count)
{
    // The count is tested for each argument on its own, so a caller may give the tab alone and get
    // note 0.
    const int32_t tab = arguments && count > 0 ? arguments[0] : MANAGER_NEWS_TAB_MAIL;
    const int32_t note = arguments && count > 1 ? arguments[1] : 0;
    return new (std::nothrow) MANAGER_NEWS_PAGE(tab, note, 0);
}

}  // namespace

// Registers two ways to make the page under one id: from a saved link, and from the numbers a
// caller passes, such as a notice that opens the mailbox.
void register_manager_news_page()
{
    register_page_class(MANAGER_NEWS_PAGE_ID, &news_from_link);
    register_page_constructor(MANAGER_NEWS_PAGE_ID, &news_from_arguments);
}
