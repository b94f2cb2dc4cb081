#pragma once
// Filling a sentence's tokens ("%n", "%i", ...) with their values.

#include "platform/kelm_string.h"

// One token: its key after the "%" and the text that replaces it.
struct TEXT_TOKEN {
    const char* key;
    const char* value;
};

// The pattern into out with every "%" + key replaced by its value, in one
// pass over the pattern: an inserted value is never scanned again, so a name
// holding "%i" stays as written. The longest matching key wins; a "%" that
// starts no key is kept. A null pattern gives an empty text, a null value
// an empty replacement.
void fill_text_tokens(KELM_STRING* out, const char* pattern, const TEXT_TOKEN* tokens, int count);
