#pragma once
// Composing a new game in the creation database and starting it: the free
// name of the new game, the checks the start makes and the start's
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

// Why the creation database cannot start, as the text of the "Error!" box
// (valid until the next call), and the help topic of that box in
// *help_topic when it is given (0 for a refusal without one); null when it
// can start. What a refusal changes, and nothing else: a start year outside
// 1800..3000 becomes 1800; a manager whose password and confirmation differ
// loses both typed texts; every league's preferred start date takes the
// start year and its start date is derived, up to the league refused.
// Passwords: the page's entries for the managers that ask for one, taken
// instead of the texts typed into the manager (null and 0 when there are
// none).
const char* validate_new_game(DATABASE* database, const NEW_GAME_PASSWORD* passwords = nullptr,
                              int32_t password_count = 0, int32_t* help_topic = nullptr);

// The usage counter the start counts into (category 3: item 11 when the
// world's last league is historical, 12 otherwise). The application
// registers it at start-up; without it nothing is counted.
void set_new_game_usage_hook(bool (*count_usage)(int32_t kind, int32_t id));

// The start's last world step: with a human manager in a league whose
// inaugural draft is still to be held the world moves on one day (to the
// draft); else a world of one historical league without spring training
// (season after 1900, no inaugural draft) starts on the day before its
// opening day, every age recomputed; then the managers' daily update.
void prepare_new_world_start();

// One start step: its name (for the log and the tests) and its work.
// A step that fails ends the start at once.
struct NEW_GAME_START_STEP {
    const char* name;
    bool (*run)();
};
// The steps in their order.
const NEW_GAME_START_STEP* new_game_start_steps(int32_t* count);

// Checks the creation database (the refusal text in *refusal when it is not
// null) and, when it may start, runs the start steps; afterwards it is the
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

// The start's step for one human manager of the new world whose start
// year and date are given: the typed confirmation goes; one born in the
// start year's last ten years is a child, so his birth date moves back by
// (start year - 2012) years; his age follows the date; a typed password is
// stored enciphered and the typed text dropped; a manager named for a team
// runs it, or loses his team, organisation and league when it is gone; his
// day starts afresh.
void set_up_new_game_manager(DATABASE* database, HUMAN_MANAGER* manager, int32_t start_year,
                             const CALENDAR_DATE& today);

// A game or template name that can become one part of a path: 1 to 28
// characters of letters, digits, the blank and @ ! # $ % ( ) + - . ; = [ ]
// _ { } ~ (so no '/', '\\', ':' nor control characters), not "." or "..",
// not beginning with '.' and without "..", so that the folder or file it
// names always lies inside the folder it is made in.
constexpr int32_t LONGEST_NEW_GAME_NAME = 28;
bool new_game_name_is_safe(const char* name);
// The same rule for names of another longest length (a quick-start game's,
// a quick-start package's).
bool game_folder_name_is_safe(const char* name, int32_t longest);
