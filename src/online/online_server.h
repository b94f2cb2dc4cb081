#pragma once
// The server-mode object: the program runs headless against the online
// league's database.

// Least version: the online database client is not built, so start never
// connects and the monitor ends a server run at its first frame. poll_worlds
// and check_commands answer true without touching anything.

#include <cstdint>

#include "platform/kelm_string.h"

class MYSQL_DATABASE;

constexpr int32_t ONLINE_SERVER_MINIMUM_WAIT = 10;

class ONLINE_SERVER {
public:
    ONLINE_SERVER() = default;
    virtual ~ONLINE_SERVER() = default;
    ONLINE_SERVER(const ONLINE_SERVER&) = delete;
    ONLINE_SERVER& operator=(const ONLINE_SERVER&) = delete;

    // Stores the login and opens the service's database; `database` stays
    // null when no connection could be made. The result is only advisory.
    virtual bool start(const char* host, int32_t port, const char* user_name, const char* password,
                       const char* database_name);
    // One poll over the worlds that want work; false when the job query
    // fails.
    virtual bool poll_worlds();
    // False when the server must quit (its close flag is set or the query
    // fails).
    virtual bool check_commands();

    int32_t server_id = 0;
    // Seconds between database checks; "wait_time=" may set it, never
    // below ONLINE_SERVER_MINIMUM_WAIT.
    int32_t wait_time = 30;
    // The connection to the service's database; null until start succeeds.
    MYSQL_DATABASE* database = nullptr;
    KELM_STRING host;
    KELM_STRING database_name;
    KELM_STRING user_name;
    KELM_STRING password;
    int32_t port = 0;
};
