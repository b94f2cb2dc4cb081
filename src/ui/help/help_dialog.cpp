/*
 * Shows the in-game help as a centred popup, with a panel frame holding a browser panel on a page
 * the help engine makes. Both constructors end in finish_construction, which places the window and
 * runs setup; help_dialog_open turns true only if that succeeds. An empty help_name tells setup to
 * use the topic, page and view numbers, and any other name selects a named page.
 */
#include "ui/help/help_dialog.h"

#include <new>
#include <string>

#include "platform/image.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/framework/panel_frame.h"
#include "ui/help/help_engine.h"
#include "ui/panels/browser_panel.h"
#include "ui/ui_codes.h"
#include "ui/wm/wm_manager.h"
#include "ui/wm/skin.h"

bool help_dialog_open = false;

namespace {

constexpr const char* ID_TITLE = "Duvanelle Baseball In-game Help";
constexpr const char* NAMED_TITLE = "IN-GAME HELP";
constexpr int16_t HELP_DIALOG_WIDTH = 1010;
constexpr int16_t HELP_DIALOG_SMALL_HEIGHT = 700;

int16_t dialog_height()
{
    // A screen 1080 high gives 1060, which leaves 10 above and below once centred; a screen of 700
    // or less gets 700.
    return screen_image.height <= HELP_DIALOG_SMALL_HEIGHT ? HELP_DIALOG_SMALL_HEIGHT
                                                           : int16_t(screen_image.height - 20);
}

const DIALOG_BUTTON_LAYOUT ok_button{"OK", 0, HELP_DIALOG_OK_CODE, DIALOG_BUTTON_POSITIVE};

}  // namespace

HELP_DIALOG::HELP_DIALOG(int32_t topic, int32_t page, int32_t view)
    : DIALOG_BASE(&wm_skin, 0, 0, HELP_DIALOG_WIDTH, dialog_height(), ID_TITLE, ok_button,
                  &HELP_DIALOG::handle_callback),
      page_id(page),
      view_id(view),
      topic_number(topic)
{
    finish_construction();
}

HELP_DIALOG::HELP_DIALOG(const char* name)
    : DIALOG_BASE(&wm_skin, 0, 0, HELP_DIALOG_WIDTH, dialog_height(), NAMED_TITLE, ok_button,
                  &HELP_DIALOG::handle_callback)
{
    // A null name becomes an empty one, so setup then asks for the topic page with all three
    // numbers at their default 0.
    help_name.set(name ? name : "");
    finish_construction();
}

void HELP_DIALOG::finish_construction()
{
    move_to(int16_t((screen_image.width - width) / 2), int16_t((screen_image.height - height) / 2));
    // On failure the object still exists, showing the error and leaving the flag unset.
    if (setup())
        help_dialog_open = true;
    else
        error_msgbox("HELP_DIALOG::HELP_DIALOG - unable to setup");
}

HELP_DIALOG::~HELP_DIALOG()
{
    help_dialog_open = false;
}

bool HELP_DIALOG::setup()
{
    track_dialog_usage(this, HELP_DIALOG_ID);
    // Checked before any child is made, since both the page and the panel's folder come from the
    // engine.
    if (help_engine == nullptr)
        return false;
    const int16_t room_width = client != nullptr ? client->width : width;
    const int16_t room_height = client != nullptr ? client->height : height;
    frame = new (std::nothrow) PANEL_FRAME(&wm_skin, 0, 0, int16_t(room_width - 2), int16_t(room_height - 2), "",
                                           nullptr, 0, 0, 0, "DIALOG", &HELP_DIALOG::handle_callback, this);
    if (frame == nullptr)
        fatal_error_exit("HELP_DIALOG::setup - unable to create panel frame");
    add_child(frame, true);
    const std::string file = help_name.is_empty()
                                 ? help_engine->make_topic_help_page(std::to_string(topic_number).c_str(), page_id, view_id)
                                 : help_engine->make_named_help_page(help_name.c_str());
    // From here on help_name holds the file that was made, such as "help_team_page.roster.html",
    // and no longer tells which constructor ran.
    help_name.set(file.c_str());
    // Sized from the frame's content area, so the frame has to be made first.
    auto* panel = new (std::nothrow) BROWSER_PANEL(help_engine->help_folder, frame->get_content_width(),
                                                   frame->get_content_height(), frame, true, false, false,
                                                   KELM_STRING(file.c_str()));
    if (panel == nullptr)
        return false;
    frame->add_child(panel, true);
    return true;
}

int32_t HELP_DIALOG::monitor()
{
    if (last_key == VK_F1) {
        // Uses up the key before the base class can see it, so F1 has no further effect.
        last_key = -1;
        return 0;
    }
    return DIALOG_BASE::monitor();
}

int32_t HELP_DIALOG::handle_callback(WM_SCREEN_OBJECT*, void*, int32_t code)
{
    // Links a help page sends outside are opened by the browser itself,
    // through the checked opener: the data of this callback is the dialog,
    // never an address to trust.
    return code == HELP_DIALOG_OK_CODE ? WM_RESULT_REMOVE_POPUP : WM_RESULT_NONE;
}
