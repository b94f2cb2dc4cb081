#include "pages/start/online_league_requests.h"

#include <string>

#include "online/online_league_interface.h"
#include "platform/message_boxes.h"

void request_user_league_list() {}

bool login_online_league_user(const char* password_digest, const char* user_name)
{
    ONLINE_LEAGUE_INTERFACE* client = online_league_interface;
    if (!client || !client->login_with_digest(user_name, password_digest))
        return false;
    request_user_league_list();
    return true;
}

bool login_from_start_screen(const char* user_name, const char* password, bool save_password,
                             bool login_on_startup)
{
    ONLINE_LEAGUE_INTERFACE* client = online_league_interface;
    if (!client)
        return false;
    if (!client->login(user_name ? user_name : "", password ? password : "")) {
        msgbox("Login", (std::string("Failure: ") + client->error_text.c_str()).c_str());
        return false;
    }
    // The client keeps only the password's digest, never the password.
    if (save_password && !client->save_online_settings(password ? password : "", user_name ? user_name : "", true,
                                                       login_on_startup))
        msgbox("Login", (std::string("Could not save login data: ") + client->error_text.c_str()).c_str());
    request_user_league_list();
    return true;
}
