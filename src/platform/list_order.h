#pragma once
// The shape every list comparator shares. A comparator is a PTRARRAY_COMPARE
// whose user argument points at an int32_t direction flag (null reads as 0):
// flag 0 gives the key's natural order (highest first for numbers, A to Z
// for names), a non-zero flag the reversed one. The result is -1 when the
// first item goes before the second, +1 when after, 0 when the key sees no
// order. Comparators read their records only, keep no state and allocate
// nothing, so one list may be sorted by any of them with PTRARRAY::sort.

#include <cstdint>

#include "platform/ptrarray.h"

inline int32_t list_flag(const void* flag) { return flag ? *static_cast<const int32_t*>(flag) : 0; }

// Sorts the list by the comparator with the flag (the merge sort of
// PTRARRAY: stable, so items the comparator calls equal keep their order).
inline void sort_list(PTRARRAY* list, PTRARRAY_COMPARE compare, int32_t flag)
{
    if (list)
        list->sort(compare, &flag);
}

// Value with tie-break: flag 0 puts the higher key first, a non-zero flag
// the lower one; equal keys (a NaN is neither higher nor lower) give 0 and
// leave the decision to the caller's tie-break.
template <typename T>
inline int order_by_value(T first, T second, int32_t flag)
{
    if (first < second)
        return flag ? -1 : 1;
    if (first > second)
        return flag ? 1 : -1;
    return 0;
}

// An ascending three-way result: -1 when first < second.
template <typename T>
inline int order_ascending(T first, T second)
{
    return first < second ? -1 : (second < first ? 1 : 0);
}
