#pragma once
// Least version: the manager's mailbox page, page id 6. Its mail tab lists
// the current manager's messages of one box (the "Select Filter" menu's
// codes 2010 to 2020) and shows the selected one beside the list; the link
// keeps the user id, the selected message, the box, the tab and the
// selected note. Still left: the notes tab (the tab is kept, its frame
// stays empty), the answers to trade offers, contract options, job offers
// and story questions, the news subscription settings and the help key.

#include <cstdint>

#include "platform/ptrarray.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"

class DATA_DEVICE;
class MESSAGE_LIST_PANEL;
class MESSAGE_PANEL;
class PANEL_FRAME;

enum MANAGER_NEWS_TAB : int32_t {
    MANAGER_NEWS_TAB_MAIL = 1,
    MANAGER_NEWS_TAB_NOTES = 2,  // any tab other than the mail's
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
    static constexpr bool has_notes_view = false;

    bool write_to_page_link(PAGE_LINK* link) override;
    // Nothing without a database and its current manager; else the frame,
    // and on the mail tab the box's list and the selected message.
    void create_page() override;
    // 2010 to 2020: the box, no message selected, the page rebuilt; -1009:
    // that message selected, the page rebuilt.
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;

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

private:
    void create_mail_view();
};

void register_manager_news_page();
