#pragma once
// A player's best offer's id (0 none). Every club's walk for those in talks
// with it reads the id of each free agent of the market, hundreds a club,
// thirty clubs a day, while hardly any changes between two clubs' turns:
// every change of any player's id, his record made, copied or read from a
// file included, is counted, so what a walk read of the market stands as
// long as the count does.

#include <cstdint>

class BEST_OFFER_ID {
public:
    BEST_OFFER_ID() { ++changes_; }
    BEST_OFFER_ID(int32_t id) : id_(id) { ++changes_; }  // NOLINT: an id is one
    BEST_OFFER_ID(const BEST_OFFER_ID& other) : id_(other.id_) { ++changes_; }
    ~BEST_OFFER_ID() { ++changes_; }
    // An id written as it stood changes nothing a walk read: not counted
    // (the talks clear ids that are mostly 0 already).
    BEST_OFFER_ID& operator=(const BEST_OFFER_ID& other) { return *this = other.id_; }
    BEST_OFFER_ID& operator=(int32_t id)
    {
        changes_ += id_ != id;
        id_ = id;
        return *this;
    }
    operator int32_t() const { return id_; }
    // For a record stream that reads the id in place, at once: counted as
    // a change.
    int32_t& stream_place()
    {
        ++changes_;
        return id_;
    }

    // How many changes of any player's id there have been.
    static uint64_t changes() { return changes_; }

private:
    int32_t id_ = 0;
    inline static uint64_t changes_ = 0;
};
static_assert(sizeof(BEST_OFFER_ID) == sizeof(int32_t), "the id takes the room of an int32_t");
