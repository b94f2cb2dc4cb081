#pragma once
// Drawing a working list again from its start.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/ptrarray.h"

// As list.remove_all() and then draw(), which appends to the list: the
// entries past the list's end are left null. The day's roster steps draw a
// club's lists again and again, mostly at the length they had: a list that
// owns nothing is written over from its start, and only the entries of the
// last drawing past the new one's end are emptied. draw() must not read the
// list's entries.
template <typename DRAW>
void redraw_list(PTRARRAY& list, DRAW draw)
{
    if (list.delete_callback) {
        list.remove_all();
        draw();
        return;
    }
    const int32_t held = list.count;
    list.count = 0;
    draw();
    // A drawing over a longer one empties the rest by whole blocks (a null
    // entry is all zero bytes).
    if (list.count < held)
        std::memset(static_cast<void*>(list.data + list.count), 0, size_t(held - list.count) * sizeof(void*));
}
