/*
 * Builds a modal question box and runs it in a private frame loop until a button, a key, the clock
 * or a quit request gives an answer. game_message_box tests whether a box can be shown and passes
 * the text through plain_error_text; show_blocking_msgbox then creates the box, calls run() and
 * deletes it. Inside run(), monitor() and button_callback report through one shared field, result,
 * and the loop goes on while it holds MSGBOX_NOT_SHOWN. The window manager's pending dirty
 * rectangles are saved before the loop and put back after it.
 */
#include "ui/framework/blocking_msg_box.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "platform/clamp16.h"
#include "platform/image.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "platform/sys/entry.h"
#include "platform/sys/pump.h"
#include "platform/sys/window.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/dialog_base.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/framework/text_box.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

MSGBOX_TURN_HOOK msgbox_turn_hook = nullptr;

namespace {

constexpr int16_t box_width = 460;
constexpr int16_t box_height = 120;
// Must stay button_width (90) plus the gap of 6: the start position worked out in the constructor
// counts on both numbers.
constexpr int16_t button_step = 96;  // a button's width and the gap after it
// These name the button, not the answer. The same FIRST_CODE answers 0 for an OK and 2 for a Yes,
// through first_result.
enum : int32_t { HELP_CODE = 0, FIRST_CODE = 1, SECOND_CODE = 2, THIRD_CODE = 3 };

bool is_empty(const char* text)
{
    return text == nullptr || text[0] == '\0';
}

// A key typed into the box is not the caller's.
void drop_typed_keys()
{
    while (key_queue_count() > 0)
        get_next_key();
}

}  // namespace

BLOCKING_MSG_BOX::BLOCKING_MSG_BOX(int32_t seconds, int32_t box_kind, const char* title, const char* message,
                                   const char* second_text)
    : WM_DIALOG(skin_style(STYLE_DIALOG_BACKGROUND), 0, 0, box_width, box_height,
                is_empty(title) ? "Information" : title, skin_style(STYLE_DIALOG_TITLE), nullptr, nullptr)
{
    int16_t cached = -1;
    const int32_t control_height = std::max(get_skin_constant(CONSTANT_DIALOG_DEFAULT_CONTROL_HEIGHT, &wm_skin, &cached), 0);
    // A kind without buttons could never be answered: it is an OK box.
    kind = box_kind >= 0 && box_kind <= 3 ? box_kind : 0;
    // Only the pointer is kept, so the caller's message must outlive the box.
    text = message;
    close_seconds = seconds;
    if (close_seconds >= 1)
        start_ticks = get_tick_count();
    // One more than the number of buttons lined up on the right: 2 for a lone OK, 3 for a pair, 4
    // for Yes, No and Cancel. Help stands at the left and is not counted.
    button_columns = kind == 0 ? 2 : kind <= 2 ? 3 : 4;

    // Gives null when the allocation fails, so the code that places or presses a button has to
    // test its pointer. The resize forces the common width and keeps the height the button came
    // with.
    auto make = [this](const char* style_name, const char* caption, int32_t code) {
        auto* button = new (std::nothrow) WM_BUTTON(skin_style(style_name), 0, 0, -1, -1, caption, nullptr,
                                                    &button_callback, this, code, WM_BUTTON_EVENT_CLICK);
        if (button) {
            button->focusable = 1;
            button->resize(button_width, button->height, false);
        }
        return button;
    };
    switch (kind) {
    case 0:
        first_button = make(STYLE_DIALOG_BUTTON_ACKNOWLEDGE, "OK", FIRST_CODE);
        first_result = 0;
        break;
    case 1:
        first_button = make(STYLE_DIALOG_BUTTON_POSITIVE_ACTION, "OK", FIRST_CODE);
        second_button = make(STYLE_DIALOG_BUTTON_CANCEL, "Cancel", SECOND_CODE);
        first_result = 0;
        second_result = 1;
        break;
    case 2:
        first_button = make(STYLE_DIALOG_BUTTON_POSITIVE_ACTION, "Yes", FIRST_CODE);
        second_button = make(STYLE_DIALOG_BUTTON_NEGATIVE_ACTION, "No", SECOND_CODE);
        first_result = 2;
        second_result = 3;
        break;
    default:
        help_button = make(STYLE_DIALOG_BUTTON_HELP, "Help", HELP_CODE);
        first_button = make(STYLE_DIALOG_BUTTON_POSITIVE_ACTION, "Yes", FIRST_CODE);
        second_button = make(STYLE_DIALOG_BUTTON_NEGATIVE_ACTION, "No", SECOND_CODE);
        third_button = make(STYLE_DIALOG_BUTTON_CANCEL, "Cancel", THIRD_CODE);
        first_result = 2;
        second_result = 3;
        third_result = 1;
        break;
    }

    std::string whole = message ? message : "";
    if (!is_empty(second_text))
        whole.append("\n").append(second_text);
    whole.append("\n");
    shown_text.set(whole.c_str());

    const int32_t room_width = client_area ? client_area->width : width;
    const int32_t room_height = client_area ? client_area->height : height;
    text_box = DIALOG_BASE::make_text_box(DIALOG_MESSAGE_STYLE, 0, nullptr, &wm_skin,
                                          clamp16(std::max(room_width - 1, 1)), clamp16(std::max(room_height - 1, 1)),
                                          shown_text.c_str());
    int32_t grown = 0;
    if (text_box) {
        // Text that does not fit widens and heightens its box by 8 at a time, until it fits or the
        // growth reaches two thirds of either screen side. On a 1024 by 768 screen the limits are
        // 682 and 512, so growth ends at 512 at the latest.
        const int32_t width_limit = screen_image.width * 2 / 3;
        const int32_t height_limit = screen_image.height * 2 / 3;
        while (DIALOG_BASE::text_box_needs_scrolling(text_box) && grown < width_limit && grown < height_limit) {
            text_box->resize(clamp16(text_box->width + 8), clamp16(text_box->height + 8), false);
            grown += 8;
        }
    }
    growth = clamp16(grown);
    // The dialog takes on the text's growth plus a row for the buttons. With a growth of 16 and a
    // control height of 24 it becomes 476 by 172.
    resize(clamp16(box_width + grown), clamp16(box_height + grown + control_height + 12), false);
    move_to(clamp16((screen_image.width - width) / 2), clamp16((screen_image.height - height) / 2));
    if (text_box)
        add_child(text_box, true);

    // Read again because the resize above may have changed the client area; the earlier room
    // values would put the buttons in the wrong place.
    const int32_t client_width = client_area ? client_area->width : width;
    const int32_t client_height = client_area ? client_area->height : height;
    const int32_t any_height = first_button ? first_button->height : 0;
    button_y = clamp16(client_height - any_height);
    // Chosen so that the last button ends one pixel inside the right edge. In a client area 460
    // wide, two buttons start at 460 + 11 - 18 - 180 = 273 and 369, and the second ends at 459; a
    // lone OK starts at 369 and ends there too.
    next_x = clamp16(client_width + 11 - 6 * button_columns - button_width * (button_columns - 1));
    if (help_button) {
        help_button->move_to(0, button_y);
        add_child(help_button, true);
    }
    for (WM_BUTTON* button : {first_button, second_button, third_button}) {
        if (!button)
            continue;
        button->move_to(next_x, clamp16(client_height - button->height));
        add_child(button, true);
        next_x = clamp16(next_x + button_step);
    }
}

BLOCKING_MSG_BOX::~BLOCKING_MSG_BOX() = default;

// The same answers Escape leads to: Cancel's 1 for kinds 1 and 3, No's 3 for kind 2, and OK's 0
// otherwise.
int32_t BLOCKING_MSG_BOX::closed_answer() const
{
    switch (kind) {
    case 1:
    case 3:
        return 1;
    case 2:
        return 3;
    default:
        return 0;
    }
}

// Stores an answer and closes nothing itself; run() sees the changed result at its next loop test.
// Help leaves result alone, which is what keeps the box waiting.
int32_t BLOCKING_MSG_BOX::button_callback(WM_SCREEN_OBJECT*, void* user_data, int32_t code)
{
    auto* box = static_cast<BLOCKING_MSG_BOX*>(user_data);
    if (!box)
        return 0;
    switch (code) {
    case HELP_CODE:
        // The help opens beside the box; the box waits on.
        open_help_page(box, 1, 0, box->help_name.c_str());
        break;
    case FIRST_CODE:
        box->result = box->first_result;
        break;
    case SECOND_CODE:
        box->result = box->second_result;
        break;
    case THIRD_CODE:
        box->result = box->third_result;
        break;
    default:
        break;
    }
    return 0;
}

int32_t BLOCKING_MSG_BOX::monitor()
{
    // The unsigned 32-bit difference stays right when the tick counter wraps: from 0xFFFFFF00 to
    // 0x00000100 is 512 ms. The limit is multiplied in 64 bits, so a long time cannot overflow.
    // The answer is 0 for every kind, and game_message_box turns it into No or Cancel where the
    // set has no OK.
    if (close_seconds > 0 &&
        uint64_t(uint32_t(get_tick_count() - start_ticks)) >= uint64_t(close_seconds) * 1000u) {
        result = 0;
        return 0;
    }
    WM_BUTTON* pressed = nullptr;
    if (last_key == VK_ESCAPE)
        pressed = kind == 0 ? first_button : kind == 3 ? third_button : second_button;
    else if (last_key == VK_RETURN)
        pressed = first_button;
    else if (last_key == VK_F1)
        pressed = help_button;
    // Stays null for other keys, and for F1 in a box without Help; those go on to the dialog's
    // ordinary monitoring.
    if (pressed) {
        // The key is used up before the press, so the next turn does not act on it again.
        last_key = -1;
        press_widget(pressed, true);
        drop_typed_keys();
        return 0;
    }
    return WM_DIALOG::monitor();
}

int32_t BLOCKING_MSG_BOX::run()
{
    // The box changes only itself: what else waits to be drawn is kept for
    // the frame after it, and what the box marks is drawn at once.
    const int16_t saved_count = wm_state.dirty_count;
    // A full copy on the stack, since drawing the box uses the same list and clears it on each
    // redraw.
    WM_DIRTY_RECT saved[WM_DIRTY_CAPACITY];
    std::memcpy(saved, wm_state.dirty, sizeof saved);
    wm_clear_dirty_rects();

    show(true);
    wm_draw_object_now(this);
    if (wm_present)
        wm_present(-1);
    // Set anew so that an answer from an earlier run cannot end this loop at once.
    result = MSGBOX_NOT_SHOWN;
    int32_t turn = 0;
    while (result == MSGBOX_NOT_SHOWN) {
        if (msgbox_turn_hook) {
            msgbox_turn_hook(this, turn++);
            skip_next_wait = true;
        }
        pump_messages();
        // A remote view's clicks reach the box, and its requests are
        // answered, while the box waits.
        run_between_frames_work();
        // A test run's frames end here too, as a closed window would.
        if (quit_requested || app_count_test_frame()) {
            result = closed_answer();
            break;
        }
        // Zero only while this turn's events and monitoring run. The old value is put back each
        // turn, so the surrounding state is unchanged when the box ends.
        const uint8_t routing = wm_state.popup_routing;
        wm_state.popup_routing = 0;
        process_events(false);
        monitor();
        wm_state.popup_routing = routing;
        // Draws only when something was marked, then empties the list so that the next turn does
        // not draw the same marks again.
        if (wm_state.dirty_count > 0) {
            wm_draw_object_now(this);
            if (wm_present)
                wm_present(-1);
            wm_clear_dirty_rects();
        }
    }

    // Restored before the dialog is ended and hidden: whatever those steps mark is added to the
    // saved list, where a later restore would overwrite it.
    std::memcpy(wm_state.dirty, saved, sizeof saved);
    wm_state.dirty_count = saved_count;
    end_dialog(this, 0);
    hide(false, true);
    return result;
}

int32_t show_blocking_msgbox(const char* title, const char* text, int32_t kind, const char* second_text,
                             const char* help_name, int32_t close_seconds)
{
    if (is_empty(title) || is_empty(text)) {
        system_error_msgbox("msgbox() called with invalid parameters!");
        return MSGBOX_NOT_SHOWN;
    }
    wm_redraw_all();
    // Before the skin, and with nobody to see the box, the system's box
    // shows the text.
    if (!wm_skin_loaded || (!main_window_handle() && !msgbox_turn_hook)) {
        // The text goes in as an argument, not as the format, so a percent sign in it is shown as
        // it is.
        system_error_msgbox("%s", text);
        return MSGBOX_NOT_SHOWN;
    }
    // The title is capitalised before the closing time is added, which keeps the note in small
    // letters: "Save" with 10 seconds reads "SAVE (closes after 10 sec.)".
    KELM_STRING upper;
    upper.set(title);
    upper.to_upper();
    std::string shown_title = upper.c_str();
    if (close_seconds > 0)
        shown_title += " (closes after " + std::to_string(close_seconds) + " sec.)";
    auto* box = new (std::nothrow) BLOCKING_MSG_BOX(close_seconds, kind, shown_title.c_str(), text, second_text);
    if (!box) {
        system_error_msgbox("%s", text);
        return MSGBOX_NOT_SHOWN;
    }
    box->swallow_key = 1;
    box->help_name.set(is_empty(help_name) ? text : help_name);
    const int32_t answer = box->run();
    delete box;
    return answer;
}

// Makes the same tests as show_blocking_msgbox before calling it. That function would put up a
// system box of its own, and the -1 returned here would then bring a second one from the platform.
int game_message_box(const char* title, const char* text, int button_set, const char* second_text,
                     const char* box_name, int auto_close_seconds)
{
    // Where no box can be shown the platform's own answers, once.
    if (is_empty(title) || is_empty(text) || !wm_skin_loaded || (!main_window_handle() && !msgbox_turn_hook))
        return -1;
    // A text that names the code that failed went to the log with the
    // error; the user reads what happened and what to do.
    const std::string shown = plain_error_text(text);
    const int32_t answer =
        show_blocking_msgbox(title, shown.c_str(), button_set, second_text, box_name, auto_close_seconds);
    if (answer == MSGBOX_NOT_SHOWN)
        return -1;
    // A question that closed by its time answers as one closed without a
    // choice: its OK is no answer of the set, and the platform would ask
    // again in a box of its own.
    if (!message_box_set_offers(button_set, answer))
        return button_set == MESSAGE_BOX_BUTTONS_YES_NO ? MESSAGE_BOX_ANSWER_NO : MESSAGE_BOX_ANSWER_CANCEL;
    return answer;
}
