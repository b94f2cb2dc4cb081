#include "platform/ptrarray.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

int16_t grow_step_min = 10;
int16_t grow_step_max = 1024;
int32_t initial_size_min = 0;
int32_t initial_size_max = 1024;

namespace {

int16_t clamp_grow_step(int16_t step)
{
    if (step > grow_step_max)
        step = grow_step_max;
    if (step < grow_step_min)
        step = grow_step_min;
    return step;
}

int32_t clamp_initial_size(int32_t size)
{
    if (size > initial_size_max)
        size = initial_size_max;
    if (size < initial_size_min)
        size = initial_size_min;
    return size;
}

// Only the low 16 bits of a compare result count, as they always have.
int low_16_bits(int result) { return static_cast<int16_t>(result & 0xFFFF); }

// Sorts items[0..n) stably: equal items keep their order. Every index stays
// inside its half whatever the compare function answers, so one that
// contradicts itself (a shuffle draws at random) gives some order of the
// same items, never a read or write outside the array.
void merge_sort(void** items, void** buffer, int32_t n, PTRARRAY_COMPARE compare, void* user)
{
    if (n < 2)
        return;
    const int32_t left = n / 2;
    merge_sort(items, buffer, left, compare, user);
    merge_sort(items + left, buffer, n - left, compare, user);
    int32_t i = 0, j = left, k = 0;
    while (i < left && j < n) {
        if (low_16_bits(compare(items[i], items[j], user)) <= 0)
            buffer[k++] = items[i++];
        else
            buffer[k++] = items[j++];
    }
    while (i < left)
        buffer[k++] = items[i++];
    // What is left of the right half already stands in its place.
    std::memcpy(items, buffer, static_cast<size_t>(k) * sizeof(void*));
}

// Without room for the merge buffer: the same order, by insertion.
void insertion_sort(void** items, int32_t n, PTRARRAY_COMPARE compare, void* user)
{
    for (int32_t i = 1; i < n; ++i) {
        void* item = items[i];
        int32_t j = i;
        while (j > 0 && low_16_bits(compare(items[j - 1], item, user)) > 0) {
            items[j] = items[j - 1];
            --j;
        }
        items[j] = item;
    }
}

}  // namespace

PTRARRAY::PTRARRAY(int16_t step, int32_t size)
    : grow_step(clamp_grow_step(step)), initial_size(clamp_initial_size(size))
{
}

PTRARRAY::~PTRARRAY() { clear(); }

void PTRARRAY::free_item(int32_t index)
{
    if (delete_callback)
        delete_callback(data[index]);
}

void PTRARRAY::set_initial_size(int32_t size) { initial_size = clamp_initial_size(size); }

bool PTRARRAY::add(void* item)
{
    if (count >= capacity) {
        // A step of 0 (bounds set to 0) would never make room.
        int32_t step = grow_step > 0 ? grow_step : 1;
        if (!data && initial_size > step)
            step = initial_size;
        if (step > INT32_MAX - capacity)
            return false;
        int32_t grown_capacity = capacity + step;
        void** grown = static_cast<void**>(
            std::realloc(data, static_cast<size_t>(grown_capacity) * sizeof(void*)));
        if (!grown)
            return false;
        for (int32_t i = capacity; i < grown_capacity; ++i)
            grown[i] = nullptr;
        data = grown;
        capacity = grown_capacity;
    }
    data[count++] = item;
    return true;
}

bool PTRARRAY::remove_at(int32_t index)
{
    if (index < 0 || index >= count)
        return false;
    free_item(index);
    std::memmove(data + index, data + index + 1, static_cast<size_t>(count - index - 1) * sizeof(void*));
    data[--count] = nullptr;
    return true;
}

void PTRARRAY::remove_all()
{
    // The working lists own nothing and are emptied many times a day.
    if (!delete_callback) {
        std::fill_n(data, count, nullptr);
        count = 0;
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        if (delete_callback)
            free_item(i);
        data[i] = nullptr;
    }
    count = 0;
}

void PTRARRAY::clear()
{
    if (delete_callback)
        for (int32_t i = 0; i < count; ++i)
            free_item(i);
    std::free(data);
    data = nullptr;
    capacity = 0;
    count = 0;
}

// Both pass the compare function along rather than keep it in shared
// storage, so a compare function may itself sort or search.
void PTRARRAY::sort(PTRARRAY_COMPARE compare, void* user)
{
    if (count < 2 || !compare || !data)
        return;
    // Lists are often sorted again by the same order (the roster pickers
    // sort their working list at every pick): an ordered list is left as
    // the stable sort would leave it, after one pass.
    int32_t ordered = 1;
    while (ordered < count && low_16_bits(compare(data[ordered - 1], data[ordered], user)) <= 0)
        ++ordered;
    if (ordered == count)
        return;
    void** buffer = static_cast<void**>(std::malloc(static_cast<size_t>(count) * sizeof(void*)));
    if (buffer == nullptr) {
        insertion_sort(data, count, compare, user);
        return;
    }
    merge_sort(data, buffer, count, compare, user);
    std::free(buffer);
}

int32_t PTRARRAY::binary_search(const void* key, PTRARRAY_COMPARE compare) const
{
    if (count == 0 || !compare || !data)
        return -1;
    int32_t low = 0, high = count;
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        const int order = low_16_bits(compare(key, data[middle], nullptr));
        if (order == 0)
            return middle;
        if (order < 0)
            high = middle;
        else
            low = middle + 1;
    }
    return -1;
}
