#include "platform/number_texts.h"

#include <cstdio>

namespace {

constexpr int INT_TEXT_RING = 10;
char int_texts[INT_TEXT_RING][16];
int int_text_position = 0;
char comma_texts[INT_TEXT_RING][16];
int comma_text_position = 0;

}  // namespace

const char* int_to_text(int32_t value)
{
    char* text = int_texts[int_text_position];
    int_text_position = (int_text_position + 1) % INT_TEXT_RING;
    snprintf(text, sizeof int_texts[0], "%d", value);
    return text;
}

const char* int_to_text_with_commas(int32_t value)
{
    char* text = comma_texts[comma_text_position];
    comma_text_position = (comma_text_position + 1) % INT_TEXT_RING;
    char digits[16];
    const int64_t magnitude = value < 0 ? -int64_t(value) : int64_t(value);
    const int count = snprintf(digits, sizeof digits, "%lld", static_cast<long long>(magnitude));
    char* p = text;
    if (value < 0)
        *p++ = '-';
    for (int n = 0; n < count; ++n) {
        if (n > 0 && (count - n) % 3 == 0)
            *p++ = ',';
        *p++ = digits[n];
    }
    *p = '\0';
    return text;
}
