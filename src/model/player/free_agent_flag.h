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

class POOL_FLAG {
public:
    POOL_FLAG() { ++changes_; }
    // A copy would be a flag of no record, or a count missed: none is made.
    POOL_FLAG(const POOL_FLAG&) = delete;
    ~POOL_FLAG() { ++changes_; }
    // A flag written as it stood changes nothing a walk read: not counted.
    POOL_FLAG& operator=(const POOL_FLAG& other) { return *this = other.flag_; }
    POOL_FLAG& operator=(uint8_t flag)
    {
        changes_ += flag_ != flag;
        flag_ = flag;
        return *this;
    }
    operator uint8_t() const { return flag_; }
    // For a record stream that reads the flag in place: counted as a change
    // (a stream that writes it reads it only, and is counted too).
    uint8_t& stream_place()
    {
        ++changes_;
        return flag_;
    }

    // How many changes of anyone's flags there have been.
    static uint64_t changes() { return changes_; }

private:
    uint8_t flag_ = 0;
    inline static uint64_t changes_ = 0;
};
static_assert(sizeof(POOL_FLAG) == sizeof(uint8_t), "a flag takes the room of a byte");
