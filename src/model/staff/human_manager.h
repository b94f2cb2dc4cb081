#pragma once
// The persona of one human player of a league. Only the vacation flag is
// here so far.

#include <cstdint>

class HUMAN_MANAGER {
public:
    HUMAN_MANAGER() = default;
    virtual ~HUMAN_MANAGER() = default;
    HUMAN_MANAGER(const HUMAN_MANAGER&) = delete;
    HUMAN_MANAGER& operator=(const HUMAN_MANAGER&) = delete;

    uint8_t on_vacation = 0;  // while set, the computer may decide for him
};
