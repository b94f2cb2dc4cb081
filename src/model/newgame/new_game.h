#pragma once
// Composing a new game in the creation database and starting it: the free
// name of the new game, the checks the start makes and the start's twenty
// steps, which hand the creation database over to the current slot and
// complete its world.

#include <cstdint>

class DATABASE;
class HUMAN_MANAGER;
class LEAGUE;
class PERSON;
class CALENDAR_DATE;

// Empties the creation slot and puts a new database there, named after the
// first free saved game of "New Game", "New Game 2", "New Game 3" ...; its
// world comes with the installed defaults. The city import level goes back
// to 0. Nothing reported; a failed allocation leaves the slot empty.
void create_new_game();

// The current game saved (when loaded), closed and freed, so that another
// can take its place; true without one. False, with the game kept current
// as it was, when it could not be saved: freeing it would lose what its
// files do not hold.
bool save_and_close_loaded_game();

// The fictional-league counts of the new-game page, read by the fictional
// league generator: sub-leagues, divisions per sub-league and teams per
// division. One record serves the page and the headless road.
struct NEW_GAME_COUNTS {
    static constexpr int32_t DIVISION_SLOTS = 50;
    static constexpr int32_t SIZE = 3 + 2 * DIVISION_SLOTS;
    // [0] sub-leagues (1 or 2), [1] and [2] divisions of sub-league 1 and
    // 2, [3 + 50 s + d] teams of division d of sub-league s.
    int32_t counts[SIZE] = {};

    NEW_GAME_COUNTS() { reset_to_defaults(); }
    // Two sub-leagues of two divisions of four teams; every other division
    // slot 2.
    void reset_to_defaults();
    int32_t& teams(int32_t sub_league, int32_t division) { return counts[3 + DIVISION_SLOTS * sub_league + division]; }
};

// What the page asked of a human manager's password: a manager who wants
// one must give it twice alike.
struct NEW_GAME_PASSWORD {
    const HUMAN_MANAGER* manager = nullptr;
    const char* password = nullptr;
    const char* confirmation = nullptr;
};

// Why the creation database cannot start, as the text of the error box;
// null when it can. Changes nothing but a start year outside 1800..3000,
// which becomes 1800. Passwords: the page's entries for the managers that
// ask for one (null and 0 when there are none).
const char* validate_new_game(DATABASE* database, const NEW_GAME_PASSWORD* passwords = nullptr,
                              int32_t password_count = 0);

// One start step: its name (for the log and the tests) and its work.
// A step that fails ends the start at once.
struct NEW_GAME_START_STEP {
    const char* name;
    bool (*run)();
};
// The twenty steps in their order.
const NEW_GAME_START_STEP* new_game_start_steps(int32_t* count);

// Checks the creation database (the refusal text in *refusal when it is not
// null) and, when it may start, runs the twenty steps; afterwards it is the
// current, saved and open game. The observer, when given, hears each step
// as it ends. False when refused (nothing changed) or when a step failed
// (the step's own message was shown; a loaded game that could not be saved
// is kept as it was).
bool start_new_game(const NEW_GAME_PASSWORD* passwords = nullptr, int32_t password_count = 0,
                    const char** refusal = nullptr, void (*observer)(int32_t index, const char* name) = nullptr);

// Start step 4 for one league: the minor-league rules off for a top league
// without minor leagues, and the media contracts of a top league with
// financial rules scaled to a season of neither 162 nor 0 games.
void adapt_new_game_league_rules(LEAGUE* league);

// Start step 18 for one league whose clubs have managed their rosters:
// every player of its organisations gets his first contract, and a top
// league that holds no inaugural draft sets its clubs' first finances
// (budgets, media contracts, last season's revenues) from those payrolls.
// Whatever builds a world of its own the way a new game does calls this,
// so its clubs have the money a new game's have.
void give_new_game_contracts_and_finances(LEAGUE* league);

// Start steps 11 and 17: the person keeps his age and gets a birth date in
// the calendar of the current date; the age is recomputed from it.
void rebase_birth_date(PERSON* person, const CALENDAR_DATE& current);

// A game name the saved-games folder can hold as a folder: not empty, at
// most 200 bytes, no '/', '\', "..", control characters nor a leading '.'.
bool new_game_name_is_safe(const char* name);
