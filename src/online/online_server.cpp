#include "online/online_server.h"

bool ONLINE_SERVER::start(const char* new_host, int32_t new_port, const char* new_user_name,
                          const char* new_password, const char* new_database_name)
{
    host.set(new_host ? new_host : "");
    port = new_port;
    user_name.set(new_user_name ? new_user_name : "");
    password.set(new_password ? new_password : "");
    database_name.set(new_database_name ? new_database_name : "");
    // No database client yet: the connection stays null.
    return false;
}

bool ONLINE_SERVER::poll_worlds()
{
    return true;
}

bool ONLINE_SERVER::check_commands()
{
    return true;
}
