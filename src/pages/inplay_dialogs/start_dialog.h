#pragma once
// START_DIALOG, "GETTING STARTED": the welcome the start screen shows once
// a run while the user's setting for it is on. Four short texts with links
// to the online manual, the video tutorials and the forums (the addresses
// are app.cfg settings, none by default: a link without an address is not
// offered), and a tick, "Show this dialog upon start", that is the setting
// itself. Continue or Escape closes the dialog and keeps a changed setting
// in the user's profile; a link leaves the dialog open.

#include <cstdint>
#include <string>

#include "ui/framework/dialog_base.h"

class WM_BUTTON;
class WM_CHECK_BOX;

constexpr int32_t START_DIALOG_ID = 1049;

class START_DIALOG : public DIALOG_BASE {
public:
    START_DIALOG();
    ~START_DIALOG() override;

    enum : int32_t {
        CODE_CONTINUE = 20,
        CODE_SHOW_UPON_START = 21,
        CODE_MANUAL = 22,
        CODE_VIDEOS = 23,
        CODE_FORUMS = 24,
    };

    bool setup();
    int32_t monitor() override;
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, void* user_data, int32_t code);

    WM_CHECK_BOX* show_upon_start = nullptr;  // a child
    WM_BUTTON* link_buttons[3] = {};          // manual, videos, forums; children

private:
    // Keeps a changed setting in the profile (a failed write is said).
    void keep_setting() const;
    uint8_t setting_when_opened = 1;
};

// The address a link code opens: the online manual on help_manual_host, the
// app.cfg settings "video_tutorials_address" and "forum_address"; empty
// when none is set or it is not a plain http(s) address.
std::string start_dialog_link_address(int32_t code);
