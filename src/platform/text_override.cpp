#include "platform/text_override.h"

const char* get_text_override(const char* text)
{
    // Least version: the program reads no override table yet, so every text
    // stands for itself; the table's loader gives this its entries.
    return text;
}
