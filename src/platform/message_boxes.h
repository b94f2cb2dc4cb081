#pragma once
// The message boxes every layer may show. The model cannot reach the user
// interface, so the game's own modal box is a hook the interface registers
// once its dialogs exist; until then, and whenever it cannot show a box, the
// system message box stands in. Headless runs answer every box through the
// answer provider of the system box, or without one as a box closed without a
// choice, so nothing ever waits for a user and nothing is agreed unread.

#include <string>

#include "platform/sys/message_box.h"

// Shows the game's modal box and returns the answer of the button pressed
// (a MESSAGE_BOX_ANSWER of the set), or -1 when it cannot show a box now.
using GAME_MESSAGE_BOX_HANDLER = int (*)(const char* title, const char* text, int button_set,
                                         const char* second_text, const char* box_name,
                                         int auto_close_seconds);
void set_game_message_box_handler(GAME_MESSAGE_BOX_HANDLER handler);
// The handler set, or null.
GAME_MESSAGE_BOX_HANDLER game_message_box_handler();

// Button set 0 is OK alone (OK gives 0), 1 OK and Cancel (0, 1), 2 Yes and
// No (2, 3), 3 Yes, No and Cancel (2, 3, 1); see MESSAGE_BOX_BUTTONS. An
// auto-close of -1 means none; the box name defaults to the title.
int msgbox(const char* title, const char* text, int button_set = MESSAGE_BOX_BUTTONS_OK,
           const char* second_text = nullptr, const char* box_name = nullptr, int auto_close_seconds = -1);

// Shows the message (and the extra text) in a box titled "Error", then logs
// both, forced, under "error_msgbox". The game's box shows a message that
// names the code that failed as its plain sentence (plain_error_text): the
// named form is for the log.
void error_msgbox(const char* message, const char* extra = nullptr);

// True when the text begins with the name of a function and " - ":
// "CLASS::function - ..." or "function_name - ...".
bool names_failing_code(const char* message);
// The sentence the user reads for the message: the message itself when it
// names no code, else what happened and what to do, told from what the
// message says after the name.
std::string plain_error_text(const char* message);

// A system box titled "Error" with the warning icon, for places where the
// game's dialogs may not exist yet. The text is cut at 4095 characters.
void system_error_msgbox(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A notice of the start-up code: a system box titled "Info" with the
// warning icon and an OK button. The text is cut at 4095 characters; a null
// format shows nothing.
void info_msgbox(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Shows the text (its plain sentence when it names the code that failed,
// the text itself going to the log), closes the display and ends the
// program.
[[noreturn]] void fatal_error_exit(const char* text);
