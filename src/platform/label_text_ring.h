#pragma once
// The result ring of one label or number text: a fixed number of static
// slots handed out in turn, so labelling thousands of values allocates
// nothing. A result stays valid until the ring comes round to its slot
// again: a caller keeping more results of one function at once copies them.

#include <cstdint>
#include <cstdio>

template <int SLOTS, int SIZE = 48>
class LABEL_TEXT_RING {
public:
    // The next slot, holding a copy of the text (cut to fit).
    const char* next(const char* text)
    {
        char* slot = take();
        std::snprintf(slot, SIZE, "%s", text ? text : "");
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
