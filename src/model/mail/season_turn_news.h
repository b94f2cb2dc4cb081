#pragma once
// Messages of the season's turn: contract options, the owner's succession
// and the top prospects list.

class LEAGUE;
class PERSON;
class PTRARRAY;
class PLAYER;
class TEAM;

// Each sends nothing for a team without a human manager.
void send_vesting_option_message(TEAM* team, PLAYER* player, bool met);
void send_player_option_exercised_message(TEAM* team, PLAYER* player);
void send_player_option_declined_message(TEAM* team, PLAYER* player);
void send_team_option_decision_message(PLAYER* player, TEAM* team);
void send_owner_change_message(TEAM* team, PERSON* old_owner, PERSON* new_owner);

// "Top 100 Prospects List Published" for the league's news.
void send_top_prospects_message(PTRARRAY* list, LEAGUE* league);
