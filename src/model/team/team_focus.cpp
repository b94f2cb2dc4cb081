// Least version: the general managers' focus review comes with their AI
// (average age, veteran core, the trading-block moves and the news line);
// until then no focus changes and nothing is announced.

#include "model/team/team.h"

void TEAM::update_team_focus(bool) {}
