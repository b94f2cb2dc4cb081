#pragma once
// The server's news item in a dialog: its message, a button for each of its
// links and the check box "Dismiss this message". The start screen reads the
// check box once the dialog is closed through its "Close" button.

#include <cstdint>

#include "ui/app/server_news.h"
#include "ui/framework/dialog_base.h"

class TEXT_BOX_BASE;
class WM_BUTTON;
class WM_CHECK_BOX;

constexpr int16_t NEWS_DIALOG_WIDTH = 500;
constexpr int16_t NEWS_DIALOG_HEIGHT = 200;
constexpr int16_t NEWS_LINK_BUTTON_HEIGHT = 24;
// The code of the "Close" button; the link buttons use 1 to 3.
constexpr int32_t NEWS_DIALOG_CLOSE_CODE = 100;

class NEWS_DIALOG : public DIALOG_BASE {
public:
    // A copy of gs_server_news; "Close" runs the callback (none: the dialog
    // closes itself).
    explicit NEWS_DIALOG(WM_EVENT_CALLBACK close_callback = nullptr);
    ~NEWS_DIALOG() override;

    // A link button opens its address: only an http or https address, and
    // only through the program's checked opener, never a shell.
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* user_data, int32_t code);

    bool dismiss_checked() const;

    SERVER_NEWS news;
    TEXT_BOX_BASE* text_box = nullptr;
    WM_BUTTON* link_buttons[3] = {};
    WM_CHECK_BOX* dismiss_box = nullptr;
    int16_t growth = 0;  // what the text box grew to show the whole message

private:
    void build_news_dialog();
};
