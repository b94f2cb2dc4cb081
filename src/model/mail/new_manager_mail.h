#pragma once
// The welcome letter of a human manager who takes over a team.

class HUMAN_MANAGER;
class LEAGUE;
class SUB_LEAGUE;
class TEAM;

// The letter to the manager from his new club in its league and sub-league
// (null when the team's sub-league is not listed). Incomplete: writes
// nothing yet; the letter's texts come with the owner's letters.
void compose_new_manager_mail(TEAM* team, HUMAN_MANAGER* manager, LEAGUE* league, SUB_LEAGUE* sub_league);
