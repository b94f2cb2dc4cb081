#pragma once
// The application's one progress dialog (ui/framework/progress_dialog.h),
// opened, advanced and closed from anywhere through the platform's progress
// calls (platform/progress_dialog.h, platform/folder_tree.h): start-up
// registers these as the platform's progress hooks, so model loops reach the
// dialog without knowing the screen.

#include <cstdint>

// Registers the functions below as the platform's progress hooks, and the
// 300 ms pump as the text engine's loading progress.
void register_progress_dialog_hooks();

// Opens the dialog (its title in capitals), or, when one is open, gives it
// the new title, message and number of steps and puts its bar back to 0
// (whether it can be cancelled stays as it was). Nothing without a display.
void app_open_progress_dialog(const char* title, const char* text, int32_t steps, bool can_cancel);
// Opening and the text and step calls first show the next hint when the
// current one has been up long enough (ui/app/hints.h), and last pump the
// window messages when more than 300 ms passed since the last pump; the
// position setters never pump.

// The message of the open dialog; a maximum above 0 becomes the bar's.
void app_set_progress_text(const char* text, int32_t maximum);
// One step further on the bar (never past its maximum), drawn at once.
void app_step_progress_dialog();
// The bar at the position (kept when outside 0..maximum).
void app_set_progress_step(int32_t position);
// As app_set_progress_step, without a new hint.
void app_set_progress_position(int32_t position);
// One step further, without a new hint or a pump.
void app_advance_progress_bar();
// A negative maximum is ignored; the position comes down to a smaller one.
void app_set_progress_maximum(int32_t maximum);
// Takes the dialog off the screen and deletes it.
void app_close_progress_dialog();
bool app_progress_dialog_open();
// Empties the hint box.
void app_clear_progress_hints();
