#pragma once
// The flags the daily pools' walk tests first of every player of the
// database, five leagues a day: whether he is a free agent, retired or
// deleted, and of a player whether he is eligible for the draft or has a
// career-ending injury. Each is read as the byte it always was. Between two
// walks hardly anyone's change: every change of anyone's, a record made,
// read from a file or destroyed included, is counted, so a walk that finds
// the count and the database's list of players as it left them finds the
// players who pass them where it found them.

#include <cstdint>

#include "model/player/counted_byte.h"

// The count of every change of anyone's pool flags.
class POOL_FLAGS {
public:
    static void count(uint64_t n) { changes_ += n; }
    static uint64_t changes() { return changes_; }

private:
    inline static uint64_t changes_ = 0;
};

using POOL_FLAG = COUNTED_BYTE<POOL_FLAGS>;
static_assert(sizeof(POOL_FLAG) == sizeof(uint8_t), "a flag takes the room of a byte");
