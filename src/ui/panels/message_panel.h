#pragma once
// MESSAGE_PANEL: the message selected in a mail or news list: a title with
// its id, the posting buttons (when a posting service is set), a small grid
// of its status, kind, subject and date, its body as running text with
// links (scrolled when it is long) and the trading card of the player it is
// about. Showing a message marks it read for the current manager and
// refreshes the unread counters of the screen.

#include <cstdint>

#include "ui/ui_codes.h"
#include "ui/wm/screen_object.h"

class HYPER_TEXT;
class MAIL_MESSAGE;
class MESSAGE_RECIPIENT;
class TRADING_CARD;
class WM_GRID;
class WM_SCRIPT;

// The codes of the posting buttons, with the message id as the value.
enum : int32_t {
    MESSAGE_PANEL_SHARE_MESSAGE = LINK_SHARE_MESSAGE,
    MESSAGE_PANEL_SHARE_SUBJECT = LINK_SHARE_SUBJECT,
};

class MESSAGE_PANEL : public WM_SCREEN_OBJECT {
public:
    // Inclusive corners of the panel's box in its parent; the message and
    // the current manager's recipient record (null for league news) are not
    // owned. A box that cannot be made ends the program.
    MESSAGE_PANEL(int16_t x1, int16_t y1, int16_t x2, int16_t y2, MAIL_MESSAGE* message,
                  MESSAGE_RECIPIENT* recipient);
    ~MESSAGE_PANEL() override;

    // Builds everything anew; false (with an error box) without the box.
    bool create_objects();

    // The status shown for the recipient: "League News" without one, else
    // "Read", "Responded" or "Response Needed".
    static const char* status_text(const MESSAGE_RECIPIENT* recipient);

    WM_SCRIPT* background = nullptr;  // owned through the child list
    int16_t x1, y1, x2, y2;
    MAIL_MESSAGE* message;
    MESSAGE_RECIPIENT* recipient;
    // What the last build made; owned through the background.
    WM_GRID* facts = nullptr;
    HYPER_TEXT* body = nullptr;
    WM_GRID* body_scroller = nullptr;
    TRADING_CARD* card = nullptr;

private:
    void add_title_and_posting_buttons();
    void add_facts(int32_t line_height);
    void add_body(int32_t body_top);
    void add_card();
};
