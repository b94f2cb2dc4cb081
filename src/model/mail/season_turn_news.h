#pragma once
// Messages of the season's turn: the owner's succession.

#include <cstdint>

class PERSON;
class TEAM;

// The league news of the new owner (his patience and his way with money
// named), then, for a team with a human manager, the letter telling him.
void send_owner_change_news(TEAM* team, PERSON* old_owner, PERSON* new_owner);

