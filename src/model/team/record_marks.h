// A bit of 64 for a player record's address. A setup that gathers a team's
// players into a list of its own ors together the marks of those it took:
// a record whose bit is clear is known not to be in the list without a walk
// over it.

#pragma once

#include <cstdint>

#include "platform/address_hash.h"

class PLAYER;

// By a multiplicative hash of the address, so that records lying a few
// hundred bytes apart take bits far apart.
inline uint64_t address_mark(const PLAYER* record)
{
    return uint64_t(1) << address_hash(record, 6);
}
