#pragma once
// Asks the processor to start loading memory that a loop will read a few
// steps later. The daily passes walk thousands of large records spread over
// the heap, and wait on memory far more than they compute.
//
// GCC counts a prefetch as no effect at all and drops loops, or calls of
// functions, that only prefetch: an empty volatile statement keeps them. A
// prefetch never faults, but an offset from a null pointer is undefined:
// callers pass records that exist.

#include <cstddef>

// Every cache line of the size bytes at p (null with size 0).
inline void prefetch_bytes(const void* p, size_t size)
{
    const char* bytes = static_cast<const char*>(p);
    for (size_t offset = 0; offset < size; offset += 64) {
        __builtin_prefetch(bytes + offset);
        asm volatile("");
    }
}
