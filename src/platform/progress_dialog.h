#pragma once
// The application's progress dialog, reached through the hooks it registers
// (folder_tree.h). Without hooks (tests, the server) every call does nothing.

#include <cstdint>

void open_progress_bar_dialog(const char* title, const char* text, int32_t steps, bool can_cancel);
void step_progress_bar();
void close_progress_bar_dialog();
void clear_progress_bar_hints();
