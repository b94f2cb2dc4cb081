#pragma once
// NETWORK_MESSAGE: a message that travels between an online league's server
// and its clients. Its first bytes are a fixed header (the message type and
// four numbers the receiver dispatches on) that tell and seek skip, so the
// body is read and written with the same primitives as any message.
//
// Header layout: the type byte at 0, then a, b, c and d in eight-byte slots
// at 1, 9, 17 and 25, each an int32 in the slot's first four bytes (least
// significant first); the other four bytes of a slot are never written.

#include <cstdint>

#include "ui/framework/message.h"

constexpr int16_t NETWORK_MESSAGE_HEADER_SIZE = 33;

class NETWORK_MESSAGE : public MESSAGE {
public:
    NETWORK_MESSAGE() { prefix = NETWORK_MESSAGE_HEADER_SIZE; }

    // Makes the zero-filled header when the message has no data yet, then
    // writes the type byte, a and b, and c and d only when they are not 0 (a
    // 0 leaves what the slot held). False, nothing written, when the header
    // cannot be made or the data is shorter than a header.
    bool set_header(int32_t a, int32_t b, int32_t c, int32_t d);
    // All four 0 unless the message holds a whole header; then the type byte
    // and the four numbers come from it. Any out pointer may be null.
    void get_header(int32_t* a, int32_t* b, int32_t* c, int32_t* d);
};
