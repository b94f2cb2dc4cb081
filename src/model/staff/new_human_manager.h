#pragma once
// A human manager being set up, from the choices of the set-up dialog: his
// making, his team and his password while he is new. Each step checks the
// choice and says why it refuses one; a refused step changes nothing. What
// is applied when the game takes the new managers on is manager_access's.

#include <cstdint>

#include "platform/calendar_date.h"

class DATABASE;
class HUMAN_MANAGER;
class TEAM;

enum NEW_MANAGER_RESULT : int32_t {
    NEW_MANAGER_DONE = 0,
    NEW_MANAGER_NAME_MISSING = 1,  // an empty first or last name
    NEW_MANAGER_TEAM_TAKEN = 2,    // run by another human, chosen by another manager, or no team to run
    NEW_MANAGER_RETIRED = 3,       // a retired manager takes no team
    NEW_MANAGER_NOT_NEW = 4,       // a confirmed manager's password is not typed here
    NEW_MANAGER_NOT_MADE = 5,      // no database, or no memory for him
};

// The choices a new manager is made from.
struct NEW_MANAGER_CHOICES {
    const char* first_name = "";
    const char* last_name = "";
    CALENDAR_DATE date_of_birth;
    int32_t nation_id = 0;
};

// Makes the manager, new (his team and password still to be applied), and
// adds him to the database, which gives him his id; *made is he, or null
// when refused.
NEW_MANAGER_RESULT create_human_manager(DATABASE* database, const NEW_MANAGER_CHOICES& choices, HUMAN_MANAGER** made);

// A manager for a running game's dialog to keep until its OK: new, of the
// choices' birth date and nation, in no database yet; null without memory.
HUMAN_MANAGER* make_waiting_human_manager(const NEW_MANAGER_CHOICES& choices);

// Managers made in a running game's dialog, kept out of the game until its
// OK, with the names typed for them: all join the game (which gives each
// his id and the names) or none does. Each needs both names and a team, if
// he chose one while he waited, that is still free and not the choice of
// one before him. Refused (NAME_MISSING, TEAM_TAKEN, NOT_MADE): nothing
// changes, the caller keeps them and *refused (when given) is the place of
// the first refused.
struct WAITING_MANAGER {
    HUMAN_MANAGER* manager = nullptr;
    const char* first_name = "";
    const char* last_name = "";
};
NEW_MANAGER_RESULT add_waiting_human_managers(DATABASE* database, const WAITING_MANAGER* managers, int32_t count,
                                              int32_t* refused = nullptr);

// A team the manager may take: a club of the game not run by a human other
// than he, and not the choice of another manager of the game.
bool team_is_free_for_manager(const DATABASE* database, const TEAM* team, const HUMAN_MANAGER* manager);
// The team he is to run; an id naming no team leaves him unemployed.
NEW_MANAGER_RESULT choose_manager_team(DATABASE* database, HUMAN_MANAGER& manager, int32_t team_id);

// Only a new manager chooses his password here; the texts stay as typed
// until the game takes him on.
NEW_MANAGER_RESULT set_new_manager_uses_password(HUMAN_MANAGER& manager, bool uses);
NEW_MANAGER_RESULT type_new_manager_password(HUMAN_MANAGER& manager, bool confirmation, const char* text);
// In a running game, once his typed password went to the game: he is
// confirmed and no plain text of it stays in him.
NEW_MANAGER_RESULT confirm_new_manager(HUMAN_MANAGER& manager);
