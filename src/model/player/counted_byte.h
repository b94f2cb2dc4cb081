#pragma once
// A byte of a record whose every change is counted by COUNT, for a walk
// that keeps what it found while the count stands: a write that changes
// the value, a record made or destroyed, and a record stream that reads
// the byte in place. Read as the byte it always was. COUNT gives
// count(n), adding n changes, and changes().

#include <cstdint>

template <typename COUNT>
class COUNTED_BYTE {
public:
    COUNTED_BYTE() { COUNT::count(1); }
    // A copy would be a byte of no record, or a count missed: none is made.
    COUNTED_BYTE(const COUNTED_BYTE&) = delete;
    ~COUNTED_BYTE() { COUNT::count(1); }
    // A byte written as it stood changes nothing a walk read: not counted.
    COUNTED_BYTE& operator=(const COUNTED_BYTE& other) { return *this = other.value_; }
    COUNTED_BYTE& operator=(uint8_t value)
    {
        COUNT::count(value_ != value);
        value_ = value;
        return *this;
    }
    operator uint8_t() const { return value_; }
    // For a record stream that reads the byte in place: counted as a change
    // (a stream that writes it reads it only, and is counted too).
    uint8_t& stream_place()
    {
        COUNT::count(1);
        return value_;
    }

    // How many changes there have been of anything COUNT counts.
    static uint64_t changes() { return COUNT::changes(); }

private:
    uint8_t value_ = 0;
};
