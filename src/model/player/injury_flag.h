#pragma once
// Whether a player is injured, as the computer managers' roster market
// reads it of every free agent of a league for every club: the walk asks
// only the injured of anything, and between two walks hardly anyone is
// hurt or heals. Every change of anyone's flag, a record made, read from a
// file or destroyed included, is counted, so a walk that finds the count
// and the market list as it left them finds the injured at the places it
// found them. Read as the byte it always was; a write is one compare and
// one add, as the game hurts players pitch by pitch.

#include <cstdint>

#include "model/player/counted_byte.h"

// The count of every change of anyone's injury flag.
class INJURY_FLAGS {
public:
    static void count(uint64_t n) { changes_ += n; }
    static uint64_t changes() { return changes_; }

private:
    inline static uint64_t changes_ = 0;
};

using INJURY_FLAG = COUNTED_BYTE<INJURY_FLAGS>;
static_assert(sizeof(INJURY_FLAG) == sizeof(uint8_t), "a flag takes the room of a byte");
