#pragma once
// Accented Latin-1 letters reduced to plain ASCII, so names sort and compare
// without regard to accents.

#include <cstdint>

#include "platform/kelm_string.h"

// The program's shared scratch text for reports and dumps. Not re-entrant.
extern KELM_STRING shared_text_work_buffer;

// The plain text of one character: a character below 0x80 itself (in the
// 2-byte buffer when one is given, else in a static one), an accented
// letter its base letter or letters, any other character "?".
const char* get_plain_letters(char* buffer, uint8_t c);

// Writes the plain-letter form of shared_text_work_buffer into the buffer
// (at least 1024 bytes).
void plain_letters_of_work_text(char* buffer);

// -1, 0 or 1 as the first text sorts before, equal to or after the second,
// comparing the plain texts of the characters pair by pair.
int compare_texts_collated(const char* first, const char* second, bool ignore_case);
