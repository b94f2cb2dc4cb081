/*
 * Moves a text between a KELM_STRING and its length-prefixed record, with the limit checked on
 * both sides.
 */
#include "ui/tables/table_text.h"

#include <algorithm>

#include "platform/kelm_string.h"

bool read_table_text(DATA_DEVICE* device, KELM_STRING* text)
{
    uint32_t length = 0;
    // The length is checked before it sizes the read, so 256 never reaches the 256-byte buffer,
    // which also needs room for the terminator.
    if (!read_ulong(device, &length) || length > uint32_t(TABLE_TEXT_LIMIT) ||
        int64_t(length) > int64_t(device->remaining()))
        return false;
    char bytes[TABLE_TEXT_LIMIT + 1];
    if (length > 0 && device->read(bytes, int32_t(length)) != int32_t(length))
        return false;
    bytes[length] = '\0';
    text->set(bytes);
    return true;
}

bool write_table_text(DATA_DEVICE* device, const KELM_STRING& text)
{
    const int32_t length = std::min(text.length(), TABLE_TEXT_LIMIT);
    if (!write_ulong(device, uint32_t(length)))
        return false;
    return length == 0 || device->write(text.c_str(), length) == length;
}
