#pragma once
// A skin changed while the program runs: loading it from its cache or its
// text files takes a moment in which no frame is drawn, so a small popup
// with a bar stands on the screen and moves as the loader goes.

#include <cstdint>

// As load_skin; the popup is gone again when it returns, loaded or not.
bool load_skin_showing_progress(const char* skin_name, int32_t font_size_modifier, bool force_rebuild);
