#pragma once
// The application's one progress dialog, reached through the hooks it
// registers (folder_tree.h). Without hooks (tests, the server) every call
// does nothing.
//
// A long job opens the dialog with its number of steps, gives a text per
// step (advancing the bar with it or with step_progress_bar), may poll the
// cancel, and closes it. Opening while it is open resets it for the next
// phase. The text and step calls keep the window alive: they pump the window
// messages when more than 300 ms passed since the last pump; the position
// setters do not pump.

#include <cstdint>

void open_progress_bar_dialog(const char* title, const char* text, int32_t steps, bool can_cancel);
// The step text, after one step of the bar when advance is set.
void set_progress_bar_text(const char* text, bool advance);
void step_progress_bar();
// The bar at the position, with the next hint; no pump.
void set_progress_bar_step(int32_t position);
// The bar at the position when it lies within 0 and the maximum.
void set_progress_bar_position(int32_t position);
// One step further, never past the maximum; no hint, no pump.
void advance_progress_bar();
// A negative maximum is ignored; a position above a new maximum comes down.
void set_progress_bar_maximum(int32_t maximum);
// True once after the user asked a cancellable dialog to stop (Escape or
// its button); false without a dialog.
bool progress_dialog_cancelled();
void close_progress_bar_dialog();
void clear_progress_bar_hints();
