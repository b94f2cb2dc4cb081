/*
 * Stands in for the online-league client with fixed answers: a test fills the public fields or
 * calls add, and the pages read them back through the overridden interface methods, while
 * automatic login, world search and folder creation report failure.
 */
#pragma once
// Test code: the online-league client as a test gives it (a user, logged in
// or not, and his league list), for the pages that show the account.

#include <cstdint>
#include <string>
#include <vector>

#include "online/online_league_files.h"
#include "platform/kelm_string.h"

class FAKE_ONLINE_LEAGUE_INTERFACE : public ONLINE_LEAGUE_INTERFACE {
public:
    bool is_logged_in() override { return logged_in; }
    const char* user_name() override { return user.c_str(); }
    bool auto_login() override { return false; }
    int32_t league_count() override { return int32_t(leagues.size()); }
    // An index outside the list gives null. The pointer leads into the vector, so a later add may
    // reallocate and leave it dangling; add the leagues before fetching entries.
    const ONLINE_LEAGUE_ENTRY* get_league_entry(int32_t index) override
    {
        return index >= 0 && index < league_count() ? &leagues[size_t(index)] : nullptr;
    }
    bool find_world(int32_t) override { return false; }
    bool create_league_files_version_folder(const FOLDER*, KELM_STRING*) override { return false; }

    void add(const char* name, bool marked, int32_t teams, const char* team, const char* nickname, const char* role,
             int32_t server_version)
    {
        ONLINE_LEAGUE_ENTRY& entry = leagues.emplace_back();
        entry.name.set(name);
        entry.marked = marked;
        entry.user_team_count = teams;
        entry.team_name.set(team);
        entry.team_nickname.set(nickname);
        entry.role.set(role);
        entry.folder_name.set(name);
        entry.server_file_version = server_version;
    }

    bool logged_in = true;
    std::string user = "casey";
    std::vector<ONLINE_LEAGUE_ENTRY> leagues;
};
