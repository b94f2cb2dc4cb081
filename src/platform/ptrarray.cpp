#include "platform/ptrarray.h"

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

// The compare function of the one sort or search running.
PTRARRAY_COMPARE active_compare = nullptr;
void* active_user = nullptr;

// Only the low 16 bits of a compare result count, as they always have.
int low_16_bits(int result) { return static_cast<int16_t>(result & 0xFFFF); }

int compare_items(const void* a, const void* b)
{
    return low_16_bits(active_compare(*static_cast<void* const*>(a), *static_cast<void* const*>(b),
                                      active_user));
}

int compare_key_with_item(const void* key, const void* slot)
{
    return low_16_bits(active_compare(key, *static_cast<void* const*>(slot), nullptr));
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

void PTRARRAY::sort(PTRARRAY_COMPARE compare, void* user)
{
    if (count < 2 || !compare)
        return;
    active_compare = compare;
    active_user = user;
    std::qsort(data, static_cast<size_t>(count), sizeof(void*), compare_items);
}

int32_t PTRARRAY::binary_search(const void* key, PTRARRAY_COMPARE compare) const
{
    if (count == 0 || !compare)
        return -1;
    active_compare = compare;
    active_user = nullptr;
    void* found = std::bsearch(key, data, static_cast<size_t>(count), sizeof(void*), compare_key_with_item);
    if (!found)
        return -1;
    return static_cast<int32_t>(static_cast<void**>(found) - data);
}
