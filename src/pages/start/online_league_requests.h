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
