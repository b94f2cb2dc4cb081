#pragma once
// The server-mode object: the program runs headless against the online
// league's database.

#include <cstdint>

constexpr int32_t ONLINE_SERVER_MINIMUM_WAIT = 10;

class ONLINE_SERVER {
public:
    ONLINE_SERVER() = default;
    ~ONLINE_SERVER() = default;

    int32_t server_id = 0;
    // Seconds between database checks; "wait_time=" may set it, never
    // below ONLINE_SERVER_MINIMUM_WAIT.
    int32_t wait_time = 30;
};
