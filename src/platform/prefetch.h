#pragma once
// Asks the processor to start loading memory that a loop will read a few
// steps later. The daily passes walk thousands of large records spread over
// the heap, and wait on memory far more than they compute.

#include <cstddef>

// Every cache line of the size bytes at p; a prefetch never faults, so p may
// be null. GCC counts a prefetch as no effect at all and drops loops, or
// calls of functions, that only prefetch: the empty volatile statement keeps
// them.
inline void prefetch_bytes(const void* p, size_t size)
{
    const char* bytes = static_cast<const char*>(p);
    for (size_t offset = 0; offset < size; offset += 64) {
        __builtin_prefetch(bytes + offset);
        asm volatile("");
    }
}
