#pragma once
// MESSAGE_LIST_PANEL: a list of mail messages shown as a table, one row per
// message with its status icon, date and subject link. The page owns the
// messages (in its order) and the one it shows beside the list; the panel
// marks that one and the unread mail, and hands a subject click and a box
// chosen in its "Select Filter" menu back to the page. It neither filters
// nor sorts by itself.

#include <cstdint>

#include "platform/ptrarray.h"
#include "ui/framework/page_factory.h"
#include "ui/wm/screen_object.h"

class DATA_DEVICE;
class MAIL_MESSAGE;
class PANEL_FRAME;
class TABLE;
class WM_MENU;
class WM_SCRIPT;

// The list kinds; any other builds no table.
enum : uint8_t {
    MESSAGE_LIST_MAILBOX = 1,
    MESSAGE_LIST_LEAGUE = 2,
};

// The "Select Filter" menu's box codes, handed to the current page.
enum : int32_t {
    MESSAGE_LIST_ALL_MESSAGES = 2010,
    MESSAGE_LIST_BOX_LAST = 2020,
};

// Only the first this many messages of the page's list are listed.
constexpr int32_t MESSAGE_LIST_ROW_LIMIT = 1000;
// The status picture of a message for the manager: "NIS_UNREAD_HIGH_PRIORITY"
// while notify is set and it waits for his answer or is personal to him or
// addressed to every manager at importance 3; else "NIS_UNREAD" while unread;
// else null (and null without his recipient record).
const char* message_status_picture(const MAIL_MESSAGE& message, int32_t manager_id);

class MESSAGE_LIST_PANEL : public WM_SCREEN_OBJECT {
public:
    // At (0, 0), right edge + 1 wide and bottom edge + 1 high. The source
    // list stays the page's, read only; a selected id that is no message's
    // (-1) marks none.
    MESSAGE_LIST_PANEL(const PTRARRAY* source, int16_t right, int16_t bottom, uint8_t kind, int32_t owner_value,
                       PANEL_FRAME* frame, int32_t selected_message_id);
    ~MESSAGE_LIST_PANEL() override;
    // A list panel keeps the layout it was built with.
    void resize(int16_t new_width, int16_t new_height, bool with_children) override;

    // The "Select Filter" menu, once; never on the manager home page.
    void create_filter_menu();
    // The shown list made a copy of the source list.
    void copy_source_list();
    // The rows first..last, the footer count and the scrolling to the
    // selected message.
    void create_message_list(TABLE* for_table, int32_t first, int32_t last);

    static int32_t table_callback(TABLE* table, int32_t event, int32_t first, int32_t last, intptr_t user_data,
                                  DATA_DEVICE* data_file, WM_MENU* menu);
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* panel, int32_t code);

    TABLE* table = nullptr;
    int32_t selected_message_id = -1;
    uint8_t scroll_to_top_pending = 0;
    uint8_t kind = 0;
    int32_t owner_value = 0;                // kept for the page, never read
    PANEL_FRAME* frame = nullptr;           // not owned
    WM_SCRIPT* background = nullptr;        // a child
    const PTRARRAY* source_list = nullptr;  // MAIL_MESSAGE*, the page's
    PTRARRAY shown_list;                    // MAIL_MESSAGE*, not owned
    WM_MENU* filter_menu = nullptr;         // a child, once built
};
