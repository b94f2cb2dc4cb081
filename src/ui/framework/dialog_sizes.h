#pragma once

// The sizes dialogs share: a size that grows with the user's font setting,
// and the row height of a dialog's form.

#include <cstdint>

// Pixels a dialog grows by for each step of the font setting.
constexpr int32_t DIALOG_FONT_STEP = 40;

// The font setting's steps, held to -8..8: a setting far outside its range
// cannot make a dialog absurd.
int32_t dialog_font_steps();

// base + step for each font step, held to 16 bits.
int16_t dialog_size_for_font(int32_t base, int32_t step = DIALOG_FONT_STEP);

// The standard grid row height, or more when the skin's form labels need it.
int32_t dialog_form_row_height();
