#pragma once
// Messages of the season's turn: contract options, the owner's succession
// and the top prospects list.

#include <cstdint>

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

// The owner's letters to the team's human manager: the new budget, the
// season's goal, a market size or fan loyalty that moved (dropped when up
// is false).
void send_budget_message(TEAM* team);
void mail_owner_season_expectation(TEAM* team);
void send_market_size_message(TEAM* team, bool up);
void send_fan_loyalty_message(TEAM* team, bool up);
// The labels of a market size and of a fan loyalty, 0 to 10 ("" outside:
// any market above 10 is "ASTRONOMICAL").
const char* market_size_text(int32_t market);
const char* fan_loyalty_text(int32_t loyalty);

// "Top 100 Prospects List Published" for the league's news.
void send_top_prospects_message(PTRARRAY* list, LEAGUE* league);
