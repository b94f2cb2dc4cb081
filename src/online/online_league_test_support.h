#pragma once
// Test code: the online-league client as a test gives it (a user, logged in
// or not, and his league list), for the pages that show the account. It
// never reaches a service: no address is set, and it is logged out before
// the client's own end would log out.

#include <cstdint>

#include "online/online_league_interface.h"

class FAKE_ONLINE_LEAGUE_INTERFACE : public ONLINE_LEAGUE_INTERFACE {
public:
    FAKE_ONLINE_LEAGUE_INTERFACE()
    {
        stored_user_name.set("casey");
        set_logged_in(true);
    }
    ~FAKE_ONLINE_LEAGUE_INTERFACE() { set_logged_in(false); }

    void set_logged_in(bool logged_in)
    {
        user_id = logged_in ? 1 : 0;
        session_key.set(logged_in ? "test-session" : "");
    }

    void add(const char* name, bool marked, int32_t teams, const char* team, const char* nickname, const char* role,
             int32_t server_version)
    {
        ONLINE_LEAGUE_ENTRY& entry = user_leagues.emplace_back();
        entry.name.set(name);
        entry.marked = marked;
        entry.user_team_count = teams;
        entry.team_name.set(team);
        entry.team_nickname.set(nickname);
        entry.role.set(role);
        entry.folder_name.set(name);
        entry.server_file_version = server_version;
    }
};
