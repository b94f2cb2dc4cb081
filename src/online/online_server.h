#pragma once
// The server-mode object: the program runs headless against the online
// league's database.

#include <cstdint>

class ONLINE_SERVER {
public:
    ONLINE_SERVER() = default;
    ~ONLINE_SERVER() = default;

    int32_t server_id = 0;
    int32_t wait_time = 10;  // seconds between database checks, at least 10
};
