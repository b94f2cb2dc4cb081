#pragma once
// Numbered fatal errors of the platform: a box "ERROR: %04X:" with the
// code's text, then the process ends at once, without any shutdown step.

[[noreturn]] void fatal_error(int code);

// The warning that the sound layer could not start, with the detail text
// appended; the program goes on.
void show_warning(const char* detail);

// Shows a warning box (stderr without a display); the further-information
// text, when given, only adds the question whether more is wanted.
void show_error_box(const char* text, const char* caption, const char* further_information);

// The text of a fatal error code, or null for an unknown code.
const char* fatal_error_text(int code);
