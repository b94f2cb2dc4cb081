#pragma once
// Least version: the manager's mailbox page holds its box and its selected
// message and shows the box's mail in a message list; the box choices and
// subject clicks of the list come back through handle_page. The notes tab,
// the shown message's panel beside the list, its link parameters and the
// page's registration with the factory are left to the page's own work.

#include <cstdint>

#include "platform/ptrarray.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"

class MESSAGE_LIST_PANEL;
class PANEL_FRAME;

class MANAGER_NEWS_PAGE : public PAGE_BASE {
public:
    MANAGER_NEWS_PAGE();

    // Writes nothing yet: the link keeps only the page id.
    bool write_to_page_link(PAGE_LINK* link) override;
    // The frame and the list of the box's messages for the current manager.
    void create_page() override;
    // 2010 to 2020: the box, no message selected, the page rebuilt; -1009:
    // that message selected, the page rebuilt.
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;

    int32_t box_code = 2010;
    int32_t selected_message_id = 0;
    PTRARRAY messages;  // MAIL_MESSAGE*, the database's
    PANEL_FRAME* frame = nullptr;
    MESSAGE_LIST_PANEL* list_panel = nullptr;
};
