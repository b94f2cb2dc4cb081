#include "platform/number_texts.h"

#include <cstdio>

namespace {

constexpr int INT_TEXT_RING = 10;
char int_texts[INT_TEXT_RING][16];
int int_text_position = 0;

}  // namespace

const char* int_to_text(int32_t value)
{
    char* text = int_texts[int_text_position];
    int_text_position = (int_text_position + 1) % INT_TEXT_RING;
    snprintf(text, sizeof int_texts[0], "%d", value);
    return text;
}
