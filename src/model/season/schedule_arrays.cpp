/*
 * Keeps a grid of up to three dimensions in one flat block and puts each access by index behind
 * the same bounds check. get, set and element call is_index_ok before they compute an offset, and
 * the counter methods go through element. The sizes stay 0 until the storage exists, so an array
 * without storage fails at the first x test.
 */
#include "model/season/schedule_arrays.h"

#include <algorithm>
#include <new>

#include "platform/message_boxes.h"

namespace {

// Larger sizes cannot come from a real league (at most a few hundred teams
// and games); refusing them keeps the element count inside 32 bits.
constexpr int64_t MAX_ELEMENTS = 64 * 1024 * 1024;

}  // namespace

template <class T>
INDEX_CHECKED_ARRAY<T>::INDEX_CHECKED_ARRAY(const char* name, int32_t x, int32_t y, int32_t z) : class_name(name)
{
    if (x <= 0 || y <= 0 || z <= 0)
        return;
    int64_t elements = static_cast<int64_t>(x) * y * z;
    if (elements > MAX_ELEMENTS)
        return;
    // The trailing () zero-fills the block; nothrow turns a failed allocation into the null tested
    // next.
    storage.reset(new (std::nothrow) T[elements]());
    if (!storage)
        return;
    size_x = x;
    size_y = y;
    size_z = z;
}

template <class T>
bool INDEX_CHECKED_ARRAY<T>::is_index_ok(int32_t x, int32_t y, int32_t z) const
{
    if (x < 0 || x >= size_x) {
        system_error_msgbox("%s::is_index_ok - invalid element_x", class_name);
        return false;
    }
    if (y < 0 || y >= size_y) {
        system_error_msgbox("%s::is_index_ok - invalid element_y", class_name);
        return false;
    }
    if (z < 0 || z >= size_z) {
        system_error_msgbox("%s::is_index_ok - invalid element_z", class_name);
        return false;
    }
    return true;
}

template <class T>
T INDEX_CHECKED_ARRAY<T>::get(int32_t x, int32_t y, int32_t z) const
{
    if (!is_index_ok(x, y, z))
        return 0;
    // In a 3 by 2 array (2, 1) lands at 2 + 3 * 1 = 5, the last of six elements.
    return storage[x + size_x * (y + size_y * z)];
}

template <class T>
void INDEX_CHECKED_ARRAY<T>::set(int32_t x, int32_t y, int32_t z, T value)
{
    if (is_index_ok(x, y, z))
        storage[x + size_x * (y + size_y * z)] = value;
}

template <class T>
void INDEX_CHECKED_ARRAY<T>::fill(T value)
{
    if (storage)
        std::fill(storage.get(), storage.get() + static_cast<int64_t>(size_x) * size_y * size_z, value);
}

template <class T>
T* INDEX_CHECKED_ARRAY<T>::element(int32_t x, int32_t y, int32_t z)
{
    if (!is_index_ok(x, y, z))
        return nullptr;
    return &storage[x + size_x * (y + size_y * z)];
}

void ARRAY_2D_LONG::add_to_element(int32_t x, int32_t y, int32_t value)
{
    // Unsigned sums wrap where signed ones would be undefined: INT32_MAX + 1 becomes INT32_MIN.
    if (int32_t* target = element(x, y, 0))
        *target = static_cast<int32_t>(static_cast<uint32_t>(*target) + static_cast<uint32_t>(value));
}

void ARRAY_2D_LONG::subtract_from_element(int32_t x, int32_t y, int32_t value)
{
    if (int32_t* target = element(x, y, 0))
        *target = static_cast<int32_t>(static_cast<uint32_t>(*target) - static_cast<uint32_t>(value));
}

// The template bodies live in this file, so another element type needs its own line here and in
// the header's extern list.
template class INDEX_CHECKED_ARRAY<uint8_t>;
template class INDEX_CHECKED_ARRAY<int16_t>;
template class INDEX_CHECKED_ARRAY<int32_t>;
