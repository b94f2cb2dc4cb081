/*
 * Copies the pattern into a separate string, replacing tokens on the way, and hands the result
 * over in one step at the end; pattern and values may therefore point into the old text of out.
 */
#include "platform/text_tokens.h"

#include <cstring>
#include <string>

void fill_text_tokens(KELM_STRING* out, const char* pattern, const TEXT_TOKEN* tokens, int count)
{
    if (!out)
        return;
    std::string filled;
    for (const char* at = pattern ? pattern : ""; *at;) {
        const TEXT_TOKEN* match = nullptr;
        size_t match_length = 0;
        if (*at == '%') {
            for (int i = 0; i < count; i++) {
                const char* key = tokens[i].key;
                const size_t length = key ? std::strlen(key) : 0;
                // Strictly longer, so the first of two equal keys wins, and a null or empty key
                // (length 0) never matches or reaches strncmp.
                if (length > match_length && std::strncmp(at + 1, key, length) == 0) {
                    match = &tokens[i];
                    match_length = length;
                }
            }
        }
        if (!match) {
            filled += *at++;
            continue;
        }
        if (match->value)
            filled += match->value;
        at += 1 + match_length;
    }
    out->set(filled.c_str());
}
