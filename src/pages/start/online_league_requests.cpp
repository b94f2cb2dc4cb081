#include "pages/start/online_league_requests.h"

#include "online/online_league_interface.h"

void request_user_league_list() {}

bool login_online_league_user(const char* password_digest, const char* user_name)
{
    ONLINE_LEAGUE_INTERFACE* client = online_league_interface;
    if (!client || !client->login_with_digest(user_name, password_digest))
        return false;
    request_user_league_list();
    return true;
}
