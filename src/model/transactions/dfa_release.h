#pragma once
// The end of the designations for assignment whose time ran out, for every
// organisation of the top leagues at once (the manager's home page and the
// automator ask for it).

#include <cstdint>

// Every player of a top league's organisations who is designated for
// assignment with at most max(day, 0) days of it left is handled: a
// major-league player goes back onto the active roster, or is outrighted
// when his waivers ran out unclaimed and he may not refuse; any other
// player is outrighted to the first affiliate with room unless his options
// are used up or his waivers still run. Whoever is not placed is released.
// Each handled player gets a log line under "MANAGER_HOME_PAGE::release_dfa".
void release_dfa(int32_t day);
