#pragma once
// The operating system's message box: an SDL box while a real display is up,
// standard error otherwise. Headless runs (tests, server mode) never block:
// an answer provider, when installed, decides every box instead of the user.

enum MESSAGE_BOX_ICON { MESSAGE_BOX_INFORMATION, MESSAGE_BOX_WARNING, MESSAGE_BOX_ERROR };

// Given the caption and the text of a box, returns the button to press.
using MESSAGE_BOX_ANSWER_PROVIDER = int (*)(const char* caption, const char* text);
void set_message_box_answer_provider(MESSAGE_BOX_ANSWER_PROVIDER provider);

// Shows a box with an OK button and returns when it is closed.
void system_message_box(const char* caption, const char* text, MESSAGE_BOX_ICON icon);

// Shows the text and ends the process at once (no shutdown step runs).
[[noreturn]] void fatal_application_exit(const char* text);
