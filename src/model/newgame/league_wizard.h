#pragma once
// What the league creation wizard changes in the world it adds a league to:
// the world's picture rules and auto-save frequency, the user's manager
// (found or made, his nation and birth date), the game's name, and a league
// it began and the user cancels. Each operation checks its value and says
// whether it took it; a refused value changes nothing.

#include <cstdint>

class CALENDAR_DATE;
class DATABASE;
class HUMAN_MANAGER;
class WORLD;
struct NEW_MANAGER_CHOICES;

// The world's rules for generated person pictures, one list each.
enum class WORLD_PICTURE_SETTING : uint8_t {
    PLAYER_PICTURES,  // 2 all players, 1 major league players only, 0 none
    COACH_PICTURES,   // 1 all coaches, scouts and managers, 0 none
    CREATE_PICTURES,  // 1 upon player creation, 0 on demand
    UPDATE_PICTURES,  // 2 each 1 January, 1 always if needed
    COLOUR_MODE,      // 0 normal, 1 black and white, 2 sepia
};
int32_t world_picture_setting(const WORLD& world, WORLD_PICTURE_SETTING setting);
// False for a value the setting has no entry for.
bool set_world_picture_setting(WORLD* world, WORLD_PICTURE_SETTING setting, int32_t value);

// A league added to a running game starts the world's history anew: the
// start year becomes the year of the world's date.
void start_world_in_current_year(WORLD* world);

// 1 yearly, 2 monthly, 3 weekly, 4 daily; false for any other value.
bool set_world_auto_save_frequency(WORLD* world, int32_t frequency);

// The game's name, when it can name the game's folder (new_game_name_is_safe);
// false, the name kept, otherwise.
bool set_wizard_game_name(DATABASE* database, const char* name);

// The database's first human manager; without one a new manager of the
// choices (his nation the world's USA when the world lacks the chosen one,
// his age from his birth date to the world's date, a fresh cipher key),
// added to the database. Null without a database or memory.
HUMAN_MANAGER* find_or_create_wizard_manager(DATABASE* database, const NEW_MANAGER_CHOICES& choices);

// False for a nation the world lacks.
bool set_manager_nation(const WORLD& world, HUMAN_MANAGER* manager, int32_t nation_id);
// The birth date and the whole years from it to today; false for an unset
// date or one after today.
bool set_manager_birth_date(HUMAN_MANAGER* manager, const CALENDAR_DATE& birth, const CALENDAR_DATE& today);

// Removes the league the wizard began, its children first (a child's parent
// link is cut once its parent goes), then the league; the players it held
// are marked deleted. The leagues are taken out of the list in the game
// being created and kept marked deleted in a running game. The number of
// leagues removed; 0 for an id below 1 or a league the world lacks.
int32_t discard_wizard_league(DATABASE* database, int32_t league_id);
