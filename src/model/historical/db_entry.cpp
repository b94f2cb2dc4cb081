// The .hvx record.

#include "model/historical/db_entry.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int32_t DB_ENTRY_MAX_TEXT = 65535;

}  // namespace

DB_ENTRY::~DB_ENTRY()
{
    free_text();
}

void DB_ENTRY::free_text()
{
    std::free(text);
    text = nullptr;
    text_length = 0;
    field_count = 0;
    text_capacity = 0;
}

// Copies the bytes into the buffer (grown only when too small), ends them
// with a zero and turns each tab into a field end.
bool DB_ENTRY::take_text(const char* bytes, int32_t length)
{
    if (length + 1 > text_capacity) {
        char* grown = static_cast<char*>(std::realloc(text, length + 1));
        if (!grown)
            return false;
        text = grown;
        text_capacity = length + 1;
    }
    if (bytes)
        std::memcpy(text, bytes, length);
    text[length] = 0;
    text_length = static_cast<uint16_t>(length);
    field_count = 0;
    for (char* p = static_cast<char*>(std::memchr(text, '\t', length)); p;
         p = static_cast<char*>(std::memchr(p + 1, '\t', text + length - (p + 1)))) {
        *p = 0;
        ++field_count;
    }
    return true;
}

bool DB_ENTRY::get_from_data_device(DATA_DEVICE* device)
{
    uint16_t length = 0;
    if (!read_char(device, &table_code) || !read_ushort(device, &length))
        return false;
    if (length == 0) {
        if (text)
            text[0] = 0;
        text_length = 0;
        field_count = 0;
        return true;
    }
    // The length is checked against what the file still holds before the
    // buffer is sized for it.
    if (length > device->remaining()) {
        device->error = 1;
        return false;
    }
    if (length + 1 > text_capacity) {
        char* grown = static_cast<char*>(std::realloc(text, length + 1));
        if (!grown) {
            device->error = 1;
            return false;
        }
        text = grown;
        text_capacity = length + 1;
    }
    if (device->read(text, length) != length) {
        text[0] = 0;
        text_length = 0;
        field_count = 0;
        device->error = 1;
        return false;
    }
    take_text(nullptr, length);
    return true;
}

bool DB_ENTRY::put_to_data_device(DATA_DEVICE* device)
{
    // The device's error flag is the writer's record of every earlier
    // record: the primitives reset it per transfer, a good record here does
    // not clear a failure before it.
    const uint8_t earlier_error = device->error;
    const uint16_t length = text ? text_length : 0;
    if (!write_char(device, table_code) || !write_ushort(device, length))
        return false;
    // The fields go out with their tabs again, in blocks, so a record read
    // and written back is the same bytes.
    char block[512];
    for (int32_t done = 0; done < length;) {
        const int32_t n = length - done < static_cast<int32_t>(sizeof block) ? length - done
                                                                          : static_cast<int32_t>(sizeof block);
        for (int32_t i = 0; i < n; ++i)
            block[i] = text[done + i] == 0 ? '\t' : text[done + i];
        if (device->write(block, n) != n) {
            device->error = 1;
            return false;
        }
        done += n;
    }
    device->error = earlier_error;
    return true;
}

bool DB_ENTRY::set_text(uint8_t code, const char* fields_with_tabs)
{
    table_code = code;
    const size_t length = fields_with_tabs ? std::strlen(fields_with_tabs) : 0;
    if (length > static_cast<size_t>(DB_ENTRY_MAX_TEXT) ||
        !take_text(fields_with_tabs, static_cast<int32_t>(length))) {
        free_text();
        return false;
    }
    return true;
}

const char* db_entry_field(const DB_ENTRY* entry, int32_t n)
{
    if (!entry || !entry->text || n < 0 || n >= entry->field_count)
        return nullptr;
    const char* field = entry->text;
    // Each counted field ends with a zero inside the text, so the walk stays
    // in the buffer.
    for (int32_t i = 0; i < n; ++i)
        field += std::strlen(field) + 1;
    return field;
}

int32_t db_entry_field_year(const DB_ENTRY* entry, int32_t n)
{
    const char* field = db_entry_field(entry, n);
    if (!field)
        return -1;
    const char* slash = std::strrchr(field, '/');
    const char* dot = std::strrchr(field, '.');
    const char* last = slash;
    if (!last || (dot && dot > slash))
        last = dot;
    return static_cast<int32_t>(std::strtol(last ? last + 1 : field, nullptr, 10));
}
