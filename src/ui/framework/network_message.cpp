#include "ui/framework/network_message.h"

#include <cstdlib>

namespace {

constexpr int32_t slot_a = 1, slot_b = 9, slot_c = 17, slot_d = 25;

// The byte order is fixed, not the host's, so both ends read the same number.
void put_int32(uint8_t* at, int32_t value)
{
    const auto bits = uint32_t(value);
    for (int32_t i = 0; i < 4; ++i)
        at[i] = uint8_t(bits >> (8 * i));
}

int32_t get_int32(const uint8_t* at)
{
    uint32_t bits = 0;
    for (int32_t i = 0; i < 4; ++i)
        bits |= uint32_t(at[i]) << (8 * i);
    return int32_t(bits);
}

}  // namespace

bool NETWORK_MESSAGE::set_header(int32_t a, int32_t b, int32_t c, int32_t d)
{
    if (!data) {
        auto* header = static_cast<uint8_t*>(std::calloc(NETWORK_MESSAGE_HEADER_SIZE, 1));
        if (!header)
            return false;
        adopt(header, NETWORK_MESSAGE_HEADER_SIZE);
        // The body starts after the header, as after a first write.
        position = prefix;
    }
    // Data read from elsewhere may be too short to hold a header; writing
    // one would run past its end.
    if (length < NETWORK_MESSAGE_HEADER_SIZE)
        return false;
    data[0] = swap;
    put_int32(data + slot_a, a);
    put_int32(data + slot_b, b);
    if (c != 0)
        put_int32(data + slot_c, c);
    if (d != 0)
        put_int32(data + slot_d, d);
    return true;
}

void NETWORK_MESSAGE::get_header(int32_t* a, int32_t* b, int32_t* c, int32_t* d)
{
    int32_t values[4] = {0, 0, 0, 0};
    // A message shorter than a header (cut off in transit) yields zeros and
    // is never read past its end.
    if (data && length >= NETWORK_MESSAGE_HEADER_SIZE) {
        swap = data[0];
        values[0] = get_int32(data + slot_a);
        values[1] = get_int32(data + slot_b);
        values[2] = get_int32(data + slot_c);
        values[3] = get_int32(data + slot_d);
    }
    int32_t* outs[4] = {a, b, c, d};
    for (int32_t i = 0; i < 4; ++i)
        if (outs[i])
            *outs[i] = values[i];
}
