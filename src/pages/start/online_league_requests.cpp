/*
 * Carries the start screen's login and league-list requests to the shared client,
 * online_league_interface, and does nothing when there is none. Both logins go on to
 * request_user_league_list after success, which turns the client's world_list into user_leagues
 * through user_league_entry. The result of that request is not passed on, so a login counts as
 * successful even when the list stays empty.
 */
#include "pages/start/online_league_requests.h"

#include <string>

#include "online/online_league_interface.h"
#include "platform/message_boxes.h"

ONLINE_LEAGUE_ENTRY user_league_entry(const ONLINE_WORLD_ENTRY& world)
{
    ONLINE_LEAGUE_ENTRY entry;
    entry.name.set(world.title.c_str());
    entry.user_team_count = int32_t(world.teams.size());
    // With several teams, or none, no single name would be right, so both name fields are left
    // unset and the count speaks for itself.
    if (world.teams.size() == 1) {
        entry.team_name.set(world.teams[0].name.c_str());
        entry.team_nickname.set(world.teams[0].nickname.c_str());
    }
    entry.role.set(world.iscommish ? "Commissioner" : "");
    entry.folder_name.set(world.gamename.c_str());
    // The league's own link goes first; the reports address fills in when it is empty.
    entry.website_url.set(world.league_link.is_empty() ? world.reportsurl.c_str() : world.league_link.c_str());
    entry.download_url.set(world.leaguefilesurl.c_str());
    entry.server_file_version = world.version;
    entry.world_id = world.worldid;
    return entry;
}

void request_user_league_list()
{
    ONLINE_LEAGUE_INTERFACE* client = online_league_interface;
    if (!client)
        return;
    client->user_leagues.clear();
    if (!client->search_worlds("fileversions", "involved", 0, false))
        return;
    for (const ONLINE_WORLD_ENTRY& world : client->world_list)
        client->user_leagues.push_back(user_league_entry(world));
}

bool login_online_league_user(const char* password_digest, const char* user_name)
{
    ONLINE_LEAGUE_INTERFACE* client = online_league_interface;
    // The two arguments change places here: this function takes the digest first, the client the
    // user name. Both are plain strings, so the compiler would not notice a mix-up.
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
    // The client keeps only the password's digest, never the password. With
    // saving off, an earlier stored login is forgotten too: else the next
    // start would log in with it.
    const bool stored = save_password ? client->save_online_settings(password ? password : "",
                                                                     user_name ? user_name : "", true,
                                                                     login_on_startup)
                                      : client->forget_online_settings();
    // A failed save is reported but does not undo the login: the league list is still asked for
    // and the result is true.
    if (!stored)
        msgbox("Login", (std::string("Could not save login data: ") + client->error_text.c_str()).c_str());
    request_user_league_list();
    return true;
}
