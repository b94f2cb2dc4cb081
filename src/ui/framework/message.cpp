/*
 * Keeps a byte buffer with one cursor that reads, writes and seeks share, and turns it into text
 * or a device record and back. Both decoders end in adopt, which takes over a finished buffer,
 * frees the old one and puts the cursor at 0; the kind in swap is set only after that. The buffer
 * comes from malloc or realloc and is released with free, so a buffer handed to adopt must be
 * malloc'ed too.
 */
#include "ui/framework/message.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/encoders.h"

MESSAGE::~MESSAGE()
{
    std::free(data);
}

int32_t MESSAGE::tell()
{
    if (!data || length == 0)
        return 0;
    return position - prefix;
}

void MESSAGE::seek(int32_t offset, bool from_end)
{
    if (!data || length == 0)
        return;
    // Worked out in 64 bits so that an extreme offset cannot overflow before it is clamped. With
    // prefix 4 and length 10, offset 3 gives position 7 from either end: 4 + 3 or 10 - 3.
    const int64_t target = from_end ? int64_t(length) - offset : int64_t(prefix) + offset;
    if (target < prefix)
        position = prefix;
    else if (target > length)
        position = length;
    else
        position = int32_t(target);
}

int32_t MESSAGE::read(void* buffer, int32_t n)
{
    if (!data || !buffer || n <= 0 || position >= length)
        return 0;
    // A read near the end is cut short: with 3 bytes left, a request for 8 copies 3 and returns 3.
    const int32_t count = n < length - position ? n : length - position;
    std::memcpy(buffer, data + position, std::size_t(count));
    position += count;
    return count;
}

int32_t MESSAGE::write(const void* buffer, int32_t n)
{
    if (!buffer || n <= 0)
        return 0;
    const bool was_empty = !data;
    // The first write leaves room for the header: with prefix 4, writing 2 bytes allocates 6,
    // zeroes the first 4 and leaves position at 6.
    const int32_t start = was_empty ? prefix : position;
    if (int64_t(start) + n > INT32_MAX)
        return 0;
    const int32_t needed = start + n;
    // Overwriting inside the buffer keeps its length; only a write that passes the end
    // reallocates. If realloc fails, the old buffer and the position are untouched.
    if (needed > length) {
        auto* grown = static_cast<uint8_t*>(std::realloc(data, std::size_t(needed)));
        if (!grown)
            return 0;
        if (was_empty)
            std::memset(grown, 0, std::size_t(prefix));
        data = grown;
        length = needed;
    }
    position = start;
    std::memcpy(data + position, buffer, std::size_t(n));
    position += n;
    return n;
}

int32_t MESSAGE::remaining()
{
    return data && position < length ? length - position : 0;
}

// The kind and the prefix survive; only the bytes, length and position are reset.
void MESSAGE::clear()
{
    std::free(data);
    data = nullptr;
    length = 0;
    position = 0;
}

void MESSAGE::adopt(uint8_t* buffer, int32_t n)
{
    clear();
    data = buffer;
    length = buffer ? n : 0;
    position = 0;
}

bool MESSAGE::to_string(char* buffer, int32_t size) const
{
    // Kind 1 with bytes AB 0F becomes "100000002AB0F": 13 characters and the terminator, which is
    // 2 x 2 + 10.
    if (!buffer || length < 0 || int64_t(size) < 2 * int64_t(length) + 10 || (length > 0 && !data))
        return false;
    std::snprintf(buffer, 10, "%c%08X", char('0' + swap), unsigned(length));
    static const char digits[] = "0123456789ABCDEF";
    char* out = buffer + 9;
    for (int32_t i = 0; i < length; ++i) {
        *out++ = digits[data[i] >> 4];
        *out++ = digits[data[i] & 0xF];
    }
    *out = '\0';
    return true;
}

bool MESSAGE::set_from_string(const char* text)
{
    // Every character is checked before anything changes: a damaged or
    // hostile hyperlink text must neither read past its end nor leave a
    // half-decoded message behind.
    if (!text || text[0] < '0' || text[0] > '9')
        return false;
    int64_t n = 0;
    // Eight hexadecimal digits can exceed 32 bits signed, hence the 64-bit sum, which is checked
    // against the limit before it is narrowed.
    for (int32_t i = 1; i < 9; ++i) {
        const int digit = hex_digit_value(text[i]);
        if (digit < 0)
            return false;
        n = n * 16 + digit;
    }
    if (n > MESSAGE_TEXT_MAX_LENGTH)
        return false;
    const char* hex = text + 9;
    for (int64_t i = 0; i < 2 * n; ++i) {
        if (hex_digit_value(hex[i]) < 0)
            return false;
    }
    if (hex[2 * n] != '\0')
        return false;
    uint8_t* buffer = nullptr;
    if (n > 0) {
        buffer = static_cast<uint8_t*>(std::malloc(std::size_t(n)));
        if (!buffer)
            return false;
        for (int64_t i = 0; i < n; ++i)
            buffer[i] = uint8_t(hex_digit_value(hex[2 * i]) * 16 + hex_digit_value(hex[2 * i + 1]));
    }
    adopt(buffer, int32_t(n));
    swap = uint8_t(text[0] - '0');
    return true;
}

bool MESSAGE::get_from_data_device(DATA_DEVICE* device)
{
    // Clearing first means that every failure below leaves no bytes, though the previous kind
    // stays.
    clear();
    if (!device)
        return false;
    uint8_t kind_byte = 0;
    if (!read_char(device, &kind_byte))
        return false;
    int32_t n = 0;
    if (!read_long(device, &n) || n < 0)
        return false;
    // A damaged length must not make us reserve more than the record holds.
    if (n > device->remaining()) {
        device->error = 1;
        return false;
    }
    uint8_t* buffer = nullptr;
    if (n > 0) {
        buffer = static_cast<uint8_t*>(std::malloc(std::size_t(n)));
        if (!buffer)
            return false;
        if (device->read(buffer, n) != n) {
            std::free(buffer);
            device->error = 1;
            return false;
        }
    }
    adopt(buffer, n);
    swap = kind_byte;
    return true;
}

bool MESSAGE::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    const int32_t n = data ? length : 0;
    if (!write_char(device, swap) || !write_long(device, n))
        return false;
    if (n > 0 && device->write(data, n) != n) {
        device->error = 1;
        return false;
    }
    return true;
}

void MESSAGE::copy_from(const MESSAGE& other)
{
    if (&other == this)
        return;
    // Kind and prefix are taken over even when the other message has no bytes or the allocation
    // fails.
    clear();
    swap = other.swap;
    prefix = other.prefix;
    if (!other.data || other.length <= 0)
        return;
    auto* buffer = static_cast<uint8_t*>(std::malloc(std::size_t(other.length)));
    if (!buffer)
        return;
    std::memcpy(buffer, other.data, std::size_t(other.length));
    data = buffer;
    length = other.length;
    position = other.position;
}

// Kind, position and prefix take no part in the comparison.
bool MESSAGE::equal_contents(const MESSAGE& other) const
{
    if (length != other.length)
        return false;
    if (length == 0)
        return true;
    if (!data || !other.data)
        return false;
    return std::memcmp(data, other.data, std::size_t(length)) == 0;
}
