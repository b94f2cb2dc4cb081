#pragma once
// The start screen's requests of the online-league service for its user.

// Least version: the league list's own request comes with the service's
// league operations; until then nothing is asked and the client's list
// stays as it is.
void request_user_league_list();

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
