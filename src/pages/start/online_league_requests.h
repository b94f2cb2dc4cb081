#pragma once
// The start screen's requests of the online-league service for its user.

struct ONLINE_LEAGUE_ENTRY;
struct ONLINE_WORLD_ENTRY;

// Asks the service for the leagues the user takes part in, with their file
// versions; the answer becomes the client's league list (empty when the
// request failed: a list of an earlier login must not stay on the screen).
void request_user_league_list();
// One league of that answer as the start screen's list shows it.
ONLINE_LEAGUE_ENTRY user_league_entry(const ONLINE_WORLD_ENTRY& world);

// Logs the user in with the stored login (its password digest) and, on
// success, asks for his league list; false when the login failed, with the
// client's error code and text telling why.
bool login_online_league_user(const char* password_digest, const char* user_name);

// "OK" of the login dialog: logs in with the typed user name and password
// ("Login" / "Failure: " + the client's error on failure); after a login
// with the password to be kept, stores the login with both choices, then
// asks for the user's leagues. True when logged in.
bool login_from_start_screen(const char* user_name, const char* password, bool save_password,
                             bool login_on_startup);
