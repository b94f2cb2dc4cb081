#pragma once
// Messages of the season's turn: the owner's succession.

#include <cstdint>

class PERSON;
class TEAM;

// Sends nothing for a team without a human manager.
void send_owner_change_message(TEAM* team, PERSON* old_owner, PERSON* new_owner);

