#pragma once
// What a league's market sheet reads of each listed player: his id,
// whether he pitches (his position), and the two blocks of four values and
// the overall value of his own values; with his talent value, also what
// the depth walk's talent bars read of a free agent. Every club's walk
// checks the sheet against a list of hundreds, while between two checks
// hardly anyone's change: every change of anyone's, his record made, read
// from a file or destroyed included, is counted, so a sheet that finds the
// count and its list as it left them stands without reading its players
// again.
//
// The position is counted by its own type below. His own values are
// written only by his pricing (PLAYER::calc_values) and his id only by the
// database as it adds or renumbers records: those call changed() when what
// they write differs. A record stream, which writes all three, reads his
// position in place and is counted by it (the person's read counts too).

#include <cstdint>

#include "model/player/counted_byte.h"

class SHEET_READS {
public:
    // One of them changed (counted once however many did).
    static void changed() { ++changes_; }
    static void count(uint64_t n) { changes_ += n; }
    // How many changes of anyone's there have been.
    static uint64_t changes() { return changes_; }

private:
    inline static uint64_t changes_ = 0;
};

// A player's position (1 pitcher .. 9 right field), counted as a read of
// the sheet.
using SHEET_POSITION = COUNTED_BYTE<SHEET_READS>;
static_assert(sizeof(SHEET_POSITION) == sizeof(uint8_t), "a position takes the room of a byte");
