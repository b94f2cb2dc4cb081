#pragma once
// Least version: the start screen's requests of the online-league service
// for the logged-in user. The service is not built, so nothing is asked and
// the client's league list stays as it is.

// Asks the service for the user's league list, which fills the client's.
void request_user_league_list();
