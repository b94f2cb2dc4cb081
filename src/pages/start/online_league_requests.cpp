// Least version: see the header.

#include "pages/start/online_league_requests.h"

void request_user_league_list() {}
