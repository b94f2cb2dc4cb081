#pragma once
// A growable array of pointers. It owns its items exactly when it carries a
// delete callback. The block grows linearly by the grow step, never by
// doubling: the game's lists are long and grow one record at a time.
//
// Sorting (stable: equal items keep their order) and searching pass the
// compare function along, so a compare function may itself sort or search.

#include <cstdint>

// Bounds every array's grow step and initial size is clamped to.
extern int16_t grow_step_min;
extern int16_t grow_step_max;
extern int32_t initial_size_min;
extern int32_t initial_size_max;

// Only the low 16 bits of the result count, read as a signed value: return
// -1, 0 or 1, never a raw difference of large numbers.
using PTRARRAY_COMPARE = int (*)(const void* a, const void* b, void* user);
using PTRARRAY_DELETE = void (*)(void* item);

class PTRARRAY {
public:
    explicit PTRARRAY(int16_t grow_step = 10, int32_t initial_size = 0);
    virtual ~PTRARRAY();
    PTRARRAY(const PTRARRAY&) = delete;
    PTRARRAY& operator=(const PTRARRAY&) = delete;

    // Destroys the item at the index when the array owns its items.
    virtual void free_item(int32_t index);

    void set_initial_size(int32_t size);
    // Null outside 0..count-1. Inline: every list walk calls it per item.
    void* get(int32_t index) const { return index < 0 || index >= count ? nullptr : data[index]; }
    bool add(void* item);
    bool remove_at(int32_t index);
    void remove_all();  // keeps the block
    void clear();       // frees the block
    // compare receives (item a, item b, user).
    void sort(PTRARRAY_COMPARE compare, void* user = nullptr);
    // compare receives (key, item, null); the index of a match or -1.
    int32_t binary_search(const void* key, PTRARRAY_COMPARE compare) const;

    void** data = nullptr;
    int32_t capacity = 0;
    int32_t count = 0;
    int16_t grow_step = 10;
    int32_t initial_size = 0;
    PTRARRAY_DELETE delete_callback = nullptr;
};
