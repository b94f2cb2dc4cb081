/*
 * Moves typed values between memory and a byte device. The typed functions share one read helper
 * and one write helper, which apply the device's swap flag and set its error flag; character runs
 * and text records build on them. The memory device keeps its data in one growing block, with the
 * position held between 0 and the length.
 */
#include "platform/data_device.h"

#include <climits>
#include <cstdlib>
#include <cstring>

int32_t DATA_DEVICE::remaining() { return INT32_MAX; }

bool DATA_DEVICE_CLIENT::get_from_data_device(DATA_DEVICE_CLIENT* client, DATA_DEVICE* device)
{
    // One argument selects the record's virtual method. The flag is set last, so the record's
    // result replaces whatever its inner transfers left there.
    bool ok = client->get_from_data_device(device);
    device->error = ok ? 0 : 1;
    return ok;
}

bool DATA_DEVICE_CLIENT::put_to_data_device(DATA_DEVICE_CLIENT* client, DATA_DEVICE* device)
{
    bool ok = client->put_to_data_device(device);
    device->error = ok ? 0 : 1;
    return ok;
}

void delete_client(void* record)
{
    // The pointer must have been a DATA_DEVICE_CLIENT pointer when it became void, since this cast
    // adjusts nothing. The virtual destructor then runs the derived class's own.
    delete static_cast<DATA_DEVICE_CLIENT*>(record);
}

namespace {

void reverse_bytes(uint8_t* bytes, int n)
{
    // With n = 4 this swaps 0 with 3 and 1 with 2; with n = 1 it does nothing, so single bytes
    // ignore the swap flag.
    for (int i = 0, j = n - 1; i < j; ++i, --j) {
        uint8_t t = bytes[i];
        bytes[i] = bytes[j];
        bytes[j] = t;
    }
}

// Values are little-endian in memory on every platform this builds for, so
// the stored form is the memory form, reversed under the swap flag.
// A value is read whole or not at all: a file cut inside a value must not
// read as good data, and the destination keeps its old value on failure.
bool read_value(DATA_DEVICE* device, void* value, int n)
{
    // Room for the widest value, a double; n must not exceed 8.
    uint8_t bytes[8];
    int32_t moved = device->read(bytes, n);
    device->error = moved == n ? 0 : 1;
    if (device->error)
        return false;
    if (device->swap)
        reverse_bytes(bytes, n);
    std::memcpy(value, bytes, n);
    return true;
}

bool write_value(DATA_DEVICE* device, const void* value, int n)
{
    uint8_t copy[8];
    std::memcpy(copy, value, n);
    if (device->swap)
        reverse_bytes(copy, n);
    int32_t moved = device->write(copy, n);
    device->error = moved > 0 ? 0 : 1;
    return device->error == 0;
}

}  // namespace

bool read_char(DATA_DEVICE* d, uint8_t* v) { return read_value(d, v, 1); }
bool read_char(DATA_DEVICE* d, int8_t* v) { return read_value(d, v, 1); }
bool write_char(DATA_DEVICE* d, uint8_t v) { return write_value(d, &v, 1); }
bool write_char(DATA_DEVICE* d, int8_t v) { return write_value(d, &v, 1); }
bool read_short(DATA_DEVICE* d, int16_t* v) { return read_value(d, v, 2); }
bool read_ushort(DATA_DEVICE* d, uint16_t* v) { return read_value(d, v, 2); }
bool write_short(DATA_DEVICE* d, int16_t v) { return write_value(d, &v, 2); }
bool write_ushort(DATA_DEVICE* d, uint16_t v) { return write_value(d, &v, 2); }
bool read_long(DATA_DEVICE* d, int32_t* v) { return read_value(d, v, 4); }
bool read_ulong(DATA_DEVICE* d, uint32_t* v) { return read_value(d, v, 4); }
bool write_long(DATA_DEVICE* d, int32_t v) { return write_value(d, &v, 4); }
bool write_ulong(DATA_DEVICE* d, uint32_t v) { return write_value(d, &v, 4); }
bool read_float(DATA_DEVICE* d, float* v) { return read_value(d, v, 4); }
bool write_float(DATA_DEVICE* d, float v) { return write_value(d, &v, 4); }
bool read_double(DATA_DEVICE* d, double* v) { return read_value(d, v, 8); }
bool write_double(DATA_DEVICE* d, double v) { return write_value(d, &v, 8); }

MEMORY_DEVICE::MEMORY_DEVICE(const void* source, int32_t n)
{
    if (n > 0 && reserve(n)) {
        std::memcpy(bytes, source, n);
        length = n;
    }
}

MEMORY_DEVICE::~MEMORY_DEVICE() { std::free(bytes); }

bool MEMORY_DEVICE::reserve(int32_t needed)
{
    if (needed <= capacity)
        return true;
    // Doubling in 64 bits cannot overflow. With capacity 256, a need of 600 gives 600 rather than
    // 512; a capacity of 2^30 is capped at INT32_MAX, which still covers any int32 need.
    int64_t grown = capacity ? int64_t(capacity) * 2 : 256;
    if (grown < needed)
        grown = needed;
    if (grown > INT32_MAX)
        grown = INT32_MAX;
    auto* block = static_cast<uint8_t*>(std::realloc(bytes, size_t(grown)));
    if (!block)
        return false;
    bytes = block;
    capacity = int32_t(grown);
    return true;
}

void MEMORY_DEVICE::seek(int32_t target, bool from_end)
{
    // Clamping to the data keeps writes from leaving a gap: with length 10, -4 from the end gives
    // 6 and 25 from the start gives 10.
    int64_t p = from_end ? int64_t(length) + target : target;
    position = p < 0 ? 0 : p > length ? length : int32_t(p);
}

int32_t MEMORY_DEVICE::read(void* buffer, int32_t n)
{
    if (n <= 0)
        return 0;
    int32_t k = remaining() < n ? remaining() : n;
    // An empty device may have no block, and memcpy must not be given a null pointer.
    if (k > 0)
        std::memcpy(buffer, bytes + position, k);
    position += k;
    return k;
}

int32_t MEMORY_DEVICE::write(const void* buffer, int32_t n)
{
    // The sum is tested in 64 bits before position + n is formed as int32. A write is taken whole
    // or refused with 0.
    if (n <= 0 || int64_t(position) + n > INT32_MAX || !reserve(position + n))
        return 0;
    std::memcpy(bytes + position, buffer, n);
    position += n;
    if (position > length)
        length = position;
    return n;
}

bool read_chars(DATA_DEVICE* device, uint8_t* values, int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        if (!read_char(device, &values[i]))
            return false;
    return true;
}

bool write_chars(DATA_DEVICE* device, const uint8_t* values, int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        if (!write_char(device, values[i]))
            return false;
    return true;
}

bool put_string_to_data_device(DATA_DEVICE* device, const char* text)
{
    const size_t length = text != nullptr ? std::strlen(text) : 0;
    // The device counts in int32: a longer text cannot be written whole.
    if (length > size_t(INT32_MAX)) {
        // Refused before the length goes out, so nothing of the record is written.
        device->error = 1;
        return false;
    }
    if (!write_ulong(device, uint32_t(length)))
        return false;
    // A null text ends here, before its pointer could reach the device.
    if (length == 0)
        return true;
    const bool ok = device->write(text, int32_t(length)) == int32_t(length);
    device->error = ok ? 0 : 1;
    return ok;
}
