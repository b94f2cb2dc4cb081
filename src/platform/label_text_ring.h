#pragma once
// The result ring of one label or number text: a fixed number of static
// slots handed out in turn, so labelling thousands of values allocates
// nothing. A result stays valid until the ring comes round to its slot
// again: a caller keeping more results of one function at once copies them.

#include <cstddef>
#include <cstdint>
#include <cstring>

template <int SLOTS, int SIZE = 48>
class LABEL_TEXT_RING {
public:
    // The next slot, holding a copy of the text (cut to fit). Copied by
    // length: a formatted copy costs ten times as much, and labels are
    // asked for by the thousand.
    const char* next(const char* text)
    {
        char* slot = take();
        if (text) {
            const size_t length = strnlen(text, SIZE - 1);
            std::memcpy(slot, text, length);
            slot[length] = '\0';
        }
        return slot;
    }
    // The next slot, writable, holding the empty text.
    char* take()
    {
        char* slot = slots_[position_];
        position_ = static_cast<int16_t>((position_ + 1) % SLOTS);
        slot[0] = '\0';
        return slot;
    }
    static constexpr int size() { return SIZE; }

private:
    char slots_[SLOTS][SIZE] = {};
    int16_t position_ = 0;
};
