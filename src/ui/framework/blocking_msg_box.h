#pragma once
// The game's blocking message box, in the skin's dialog look: `msgbox` of the
// platform runs it through the handler the application registers. It shows the text with the buttons
// of its kind, runs its own frame loop (pumping the window's messages,
// monitoring only itself, redrawing only itself) until a button is pressed
// or its close time has passed, and answers which button it was.
//
// Kinds and answers: 0 OK (0); 1 OK (0), Cancel (1); 2 Yes (2), No (3);
// 3 Help, Yes (2), No (3), Cancel (1) where Help opens the help and the box
// stays. Escape presses OK, Cancel, No and Cancel; Enter the first button;
// F1 Help. 5 means the box was not shown.

#include <cstdint>

#include "platform/kelm_string.h"
#include "ui/wm/dialog.h"

class WM_BUTTON;
class TEXT_BOX_BASE;

constexpr int32_t MSGBOX_NOT_SHOWN = 5;

class BLOCKING_MSG_BOX : public WM_DIALOG {
public:
    BLOCKING_MSG_BOX(int32_t close_seconds, int32_t kind, const char* title, const char* text,
                     const char* second_text);
    ~BLOCKING_MSG_BOX() override;

    int32_t monitor() override;
    // Shows the box and runs it to an answer; it is then hidden, left for
    // its owner to delete.
    int32_t run();

    KELM_STRING help_name;
    WM_BUTTON* help_button = nullptr;
    WM_BUTTON* first_button = nullptr;
    WM_BUTTON* second_button = nullptr;
    WM_BUTTON* third_button = nullptr;
    const char* text = nullptr;
    int32_t result = MSGBOX_NOT_SHOWN;
    int32_t first_result = MSGBOX_NOT_SHOWN;
    int32_t second_result = MSGBOX_NOT_SHOWN;
    int32_t third_result = MSGBOX_NOT_SHOWN;
    int32_t kind = 0;
    TEXT_BOX_BASE* text_box = nullptr;
    int16_t button_columns = 2;
    int16_t next_x = 0;
    int16_t button_y = 0;
    int16_t button_width = 90;
    uint32_t start_ticks = 0;
    int32_t close_seconds = 0;
    // How far the box grew for its text.
    int16_t growth = 0;
    // The text shown: the text, the second text on a line of its own, a
    // final line break.
    KELM_STRING shown_text;

private:
    static int32_t button_callback(WM_SCREEN_OBJECT* button, void* user_data, int32_t code);
    // The answer of a box closed without a choice.
    int32_t closed_answer() const;
};

// Called at the start of every turn of a box's loop (tests inject input and
// move the clock here). While one is set, a box runs without a window.
using MSGBOX_TURN_HOOK = void (*)(BLOCKING_MSG_BOX* box, int32_t turn);
extern MSGBOX_TURN_HOOK msgbox_turn_hook;

// Builds, runs and destroys a box: its answer, or 5 unshown (an empty title
// or text, no skin yet: the system's box shows the text instead). The help
// name goes to the help; without one the text does.
int32_t show_blocking_msgbox(const char* title, const char* text, int32_t kind, const char* second_text,
                             const char* help_name, int32_t close_seconds);

// The handler the application registers with set_game_message_box_handler:
// the box's answer, or -1 where no box can be shown (no skin, no window, bad
// texts), so the platform's system box answers instead. A question closed by
// its time answers No (Yes/No) or Cancel, the answers of closing it.
int game_message_box(const char* title, const char* text, int button_set, const char* second_text,
                     const char* box_name, int auto_close_seconds);
