#pragma once
// The manager's mailbox page, page id 6. Its mail tab lists the current
// manager's messages of one box (the "Select Filter" menu's codes 2010 to
// 2020) newest first, shows the selected one beside the list, answers the
// messages that ask for an answer (trade offers, contract options, job
// offers) and holds his news subscription; the notes tab is his notebook.
// The link keeps the user id, the selected message, the box, the tab and
// the selected note. A story's question shows its replies under it.

#include <cstdint>
#include <vector>

#include "model/mail/mailbox_answers.h"
#include "platform/ptrarray.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/panel_frame.h"

class DATA_DEVICE;
class MAIL_MESSAGE;
class MESSAGE_LIST_PANEL;
class MESSAGE_PANEL;
class WM_BUTTON;
class WM_GRID;
class WM_MENU;

enum MANAGER_NEWS_TAB : int32_t {
    MANAGER_NEWS_TAB_MAIL = 1,
    MANAGER_NEWS_TAB_NOTES = 2,  // any tab other than the mail's
};

enum MANAGER_NEWS_CODE : int32_t {
    MANAGER_NEWS_CODE_DELETE = 1,
    MANAGER_NEWS_CODE_DELETE_ALL = 2,
    MANAGER_NEWS_CODE_READ_ALL = 3,
    MANAGER_NEWS_CODE_DELETE_ALL_YES = 5,
    MANAGER_NEWS_CODE_NEWS_LEVEL = 6,
    MANAGER_NEWS_CODE_SHORTLIST_NEWS = 7,
    MANAGER_NEWS_CODE_NEWS_KIND_FIRST = 70,  // + the news category, 0 to 8
    MANAGER_NEWS_CODE_NEWS_KIND_LAST = 78,
    MANAGER_NEWS_CODE_REJECT_TRADE = 100,
    MANAGER_NEWS_CODE_REJECT_TRADE_YES = 101,
    MANAGER_NEWS_CODE_COMPLETE_TRADE = 102,
    MANAGER_NEWS_CODE_COMPLETE_TRADE_YES = 103,
    MANAGER_NEWS_CODE_DISCUSS_TRADE_AGAIN = 104,
    MANAGER_NEWS_CODE_DISCUSS_TRADE = 105,
    MANAGER_NEWS_CODE_EXECUTE_OPTION = 106,
    MANAGER_NEWS_CODE_VOID_OPTION = 107,
    MANAGER_NEWS_CODE_ACCEPT_JOB = 108,
    MANAGER_NEWS_CODE_SELECT_NOTE = 109,
    MANAGER_NEWS_CODE_DELETE_NOTE = 111,
    MANAGER_NEWS_CODE_CREATE_NOTE = 112,
    MANAGER_NEWS_CODE_NOTE_SUBJECT = 113,
    MANAGER_NEWS_CODE_NOTE_TEXT = 114,
    MANAGER_NEWS_CODE_NOTE_REMINDER = 115,
    MANAGER_NEWS_CODE_NOTE_DAYS = 116,
    MANAGER_NEWS_CODE_NOTE_RECURRING = 117,
    MANAGER_NEWS_CODE_NOTE_DATE = 118,
    MANAGER_NEWS_CODE_STORY_REPLY = 120,  // value: the reply's article
    MANAGER_NEWS_CODE_NOTE_RECIPIENTS = 10000,
};

class MANAGER_NEWS_PAGE : public PAGE_BASE {
public:
    // (tab, selected note, unused): the "All Messages" box, the page picks
    // the message it shows.
    explicit MANAGER_NEWS_PAGE(int32_t tab = MANAGER_NEWS_TAB_MAIL, int32_t note_index = 0, int32_t unused = 0);
    // A link that ends early or holds a box the page does not know is told
    // and keeps the defaults for what it could not read.
    explicit MANAGER_NEWS_PAGE(DATA_DEVICE* link);

    // Whether the notes tab is built: until it is, nothing offers a way to
    // it.
    static constexpr bool has_notes_view = true;

    // F1 opens the help of the page's tab.
    int32_t monitor() override;
    bool write_to_page_link(PAGE_LINK* link) override;
    // Nothing without a database and its current manager; else the frame,
    // and on the mail tab the box's list and the selected message.
    void create_page() override;
    // The toolbar, the subscription settings, the answers and the notes'
    // commands (MANAGER_NEWS_CODE); 2010 to 2020: the box, no message
    // selected, the page rebuilt; -1009: that message selected.
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;

    // The shown message: null for none, or one no longer his.
    MAIL_MESSAGE* selected_message() const;

    int32_t user_id = -1;  // not read by the page, kept in its link
    int32_t tab_item_id = MANAGER_NEWS_TAB_MAIL;
    int32_t box_code = 2010;
    // 0: none chosen yet (the page shows the box's first), -1: the box is empty.
    int32_t selected_message_id = 0;
    int32_t selected_note_index = 0;
    PTRARRAY messages;  // MAIL_MESSAGE*, the database's
    PANEL_FRAME* frame = nullptr;
    MESSAGE_LIST_PANEL* list_panel = nullptr;
    MESSAGE_PANEL* message_panel = nullptr;
    WM_GRID* reply_grid = nullptr;  // the story's replies under the message
    WM_MENU* respond_menu = nullptr;
    WM_BUTTON* toolbar_buttons[3] = {};  // delete, delete all, read all
    PANEL_TAB tabs[2] = {};

private:
    void create_mail_view();
    void build_toolbar();
    void build_respond_menu(MAIL_MESSAGE* message);
    void build_subscription_grid(int16_t width, int16_t top, int16_t bottom);
    void show_selected_message();
    void build_reply_row(const std::vector<STORY_REPLY>& replies, int16_t left, int16_t top, int16_t right);
    void create_notes_view();
    int32_t answer(int32_t code);
    int32_t note_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
};

void register_manager_news_page();
