#pragma once
// Messages of the season's turn: the owner's succession, and the labels of
// market size and fan loyalty.

#include <cstdint>

class PERSON;
class TEAM;

// Sends nothing for a team without a human manager.
void send_owner_change_message(TEAM* team, PERSON* old_owner, PERSON* new_owner);

// The labels of a market size and of a fan loyalty, 0 to 10 ("" outside:
// any market above 10 is "ASTRONOMICAL").
const char* market_size_text(int32_t market);
const char* fan_loyalty_text(int32_t loyalty);
