#pragma once
// Least version: the manager's mailbox page holds its box and its selected
// message and shows the box's mail in a message list; the box choices and
// subject clicks of the list come back through handle_page. It keeps the
// view and the note asked for (the home's new note opens it so), but the
// notes view itself, the shown message's panel beside the list, its link
// parameters and the page's registration with the factory are left to the
// page's own work.

#include <cstdint>

#include "platform/ptrarray.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"

class MESSAGE_LIST_PANEL;
class PANEL_FRAME;

// Its views: the mailbox and the manager's notes.
enum MANAGER_NEWS_VIEW : int32_t {
    MANAGER_NEWS_VIEW_MAIL = 1,
    MANAGER_NEWS_VIEW_NOTES = 2,
};

class MANAGER_NEWS_PAGE : public PAGE_BASE {
public:
    MANAGER_NEWS_PAGE();
    // On a view, with the note of that index selected in the notes view.
    MANAGER_NEWS_PAGE(int32_t shown_view, int32_t note_index);

    // Whether the notes view is built: until it is, nothing offers a way
    // to it.
    static constexpr bool has_notes_view = false;

    // Writes nothing yet: the link keeps only the page id.
    bool write_to_page_link(PAGE_LINK* link) override;
    // The frame and the list of the box's messages for the current manager.
    void create_page() override;
    // 2010 to 2020: the box, no message selected, the page rebuilt; -1009:
    // that message selected, the page rebuilt.
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;

    int32_t view = MANAGER_NEWS_VIEW_MAIL;
    int32_t selected_note_index = 0;
    int32_t box_code = 2010;
    int32_t selected_message_id = 0;
    PTRARRAY messages;  // MAIL_MESSAGE*, the database's
    PANEL_FRAME* frame = nullptr;
    MESSAGE_LIST_PANEL* list_panel = nullptr;
};
