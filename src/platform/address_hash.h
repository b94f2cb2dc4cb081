// The top bits of a multiplicative hash of an address, for the small
// tables and bit marks that look records up by where they lie: records a
// few hundred bytes apart take places far apart.

#pragma once

#include <cstddef>
#include <cstdint>

// bits: from 1 to 63.
inline size_t address_hash(const void* address, int bits)
{
    return size_t(uint64_t(reinterpret_cast<uintptr_t>(address)) * 0x9E3779B97F4A7C15ull >> (64 - bits));
}
