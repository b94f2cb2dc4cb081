#pragma once
// The operating system's message box: an SDL box while a real display is up,
// standard error otherwise. Headless runs (tests, server mode) never block:
// an answer provider, when installed, decides every box instead of the user;
// without one a question is logged and answered as a box closed without a
// choice would be.

enum MESSAGE_BOX_ICON { MESSAGE_BOX_INFORMATION, MESSAGE_BOX_WARNING, MESSAGE_BOX_ERROR };

// The button sets of a box that asks, and the answer each button gives.
enum MESSAGE_BOX_BUTTONS {
    MESSAGE_BOX_BUTTONS_OK = 0,
    MESSAGE_BOX_BUTTONS_OK_CANCEL = 1,
    MESSAGE_BOX_BUTTONS_YES_NO = 2,
    MESSAGE_BOX_BUTTONS_YES_NO_CANCEL = 3,
};
enum MESSAGE_BOX_ANSWER {
    MESSAGE_BOX_ANSWER_OK = 0,
    MESSAGE_BOX_ANSWER_CANCEL = 1,
    MESSAGE_BOX_ANSWER_YES = 2,
    MESSAGE_BOX_ANSWER_NO = 3,
};

// Given the caption and the text of a box, returns the answer of the button
// to press (a MESSAGE_BOX_ANSWER).
using MESSAGE_BOX_ANSWER_PROVIDER = int (*)(const char* caption, const char* text);
void set_message_box_answer_provider(MESSAGE_BOX_ANSWER_PROVIDER provider);
bool message_box_answer_provider_installed();

// Shows a box with an OK button and returns when it is closed.
void system_message_box(const char* caption, const char* text, MESSAGE_BOX_ICON icon);

// Shows a box with the buttons of the set (any other set number is OK alone)
// and returns the answer of the button pressed. A provider's answer that the
// set does not offer gives the set's first button, the one Enter presses. A
// box that nobody can see (no display, no provider) gives the answer of
// closing it: Cancel where offered, else No, else OK.
int system_message_box_ask(const char* caption, const char* text, MESSAGE_BOX_ICON icon, int button_set);

// True when the answer is one of the set's buttons.
bool message_box_set_offers(int button_set, int answer);

// Whether a box can be seen without a window of ours: the session has an X
// or Wayland display and no headless video driver is asked for (the
// environment's SDL_VIDEODRIVER, DISPLAY and WAYLAND_DISPLAY).
bool session_has_display(const char* video_driver, const char* x_display, const char* wayland_display);

// Shows the text and ends the process at once (no shutdown step runs).
[[noreturn]] void fatal_application_exit(const char* text);
