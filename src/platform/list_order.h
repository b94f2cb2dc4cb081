#pragma once
// The shape every list comparator shares. A comparator is a PTRARRAY_COMPARE
// whose user argument points at an int32_t direction flag (null reads as 0):
// flag 0 gives the key's natural order (highest first for numbers, A to Z
// for names), a non-zero flag the reversed one. The result is -1 when the
// first item goes before the second, +1 when after, 0 when the key sees no
// order. Comparators read their records only, keep no state and allocate
// nothing, so one list may be sorted by any of them with PTRARRAY::sort.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ptrarray.h"

inline int32_t list_flag(const void* flag) { return flag ? *static_cast<const int32_t*>(flag) : 0; }

// Sorts the list by the comparator with the flag (the merge sort of
// PTRARRAY: stable, so items the comparator calls equal keep their order).
inline void sort_list(PTRARRAY* list, PTRARRAY_COMPARE compare, int32_t flag)
{
    if (list)
        list->sort(compare, &flag);
}

// The same for a list kept as a vector of item pointers (the order the
// PTRARRAY's stable sort leaves, written back in place).
template <typename T>
inline void sort_list(std::vector<T*>* items, PTRARRAY_COMPARE compare, int32_t flag)
{
    if (!items || items->size() < 2)
        return;
    PTRARRAY list(10, static_cast<int32_t>(items->size()));
    for (T* item : *items)
        list.add(const_cast<void*>(static_cast<const void*>(item)));
    // A list that could not be copied whole stays as it was.
    if (list.count != static_cast<int32_t>(items->size()))
        return;
    list.sort(compare, &flag);
    for (int32_t i = 0; i < list.count; ++i)
        (*items)[static_cast<size_t>(i)] = static_cast<T*>(list.get(i));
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

template <typename>
struct LIST_FIELD_OF;
template <typename RECORD, typename VALUE>
struct LIST_FIELD_OF<VALUE RECORD::*> {
    using record = RECORD;
};

// The small value records: one field (a byte, a 16- or 32-bit number, a
// double) decides, highest first for flag 0 and lowest first otherwise;
// equal values (a NaN among them) give 0. compare_by_field<&RECORD::field>.
template <auto FIELD>
int compare_by_field(const void* a, const void* b, void* flag)
{
    using RECORD = typename LIST_FIELD_OF<decltype(FIELD)>::record;
    return order_by_value(static_cast<const RECORD*>(a)->*FIELD, static_cast<const RECORD*>(b)->*FIELD,
                          list_flag(flag));
}
