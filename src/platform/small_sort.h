#pragma once
// A stable sort for the short arrays a game sorts many times over (a bench,
// a bullpen): an insertion sort, which gives the order std::stable_sort
// gives without the buffer std::stable_sort takes from the heap each time.

#include <utility>

template <typename ITEM, typename BEFORE>
void stable_small_sort(ITEM* first, ITEM* last, BEFORE before)
{
    if (first == last)
        return;
    for (ITEM* i = first + 1; i < last; ++i) {
        ITEM item = std::move(*i);
        ITEM* j = i;
        for (; j > first && before(item, *(j - 1)); --j)
            *j = std::move(*(j - 1));
        *j = std::move(item);
    }
}
