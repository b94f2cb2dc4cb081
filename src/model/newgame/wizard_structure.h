#pragma once
// The wizard's fictional league: the structures it offers, the league built
// again to the structure the user picks or edits, and the minor leagues
// added under it with the roster rules that follow from them. Each
// operation checks what it is given and leaves the plan and the league as
// they were when it refuses.

#include <cstdint>

class DATABASE;
struct NEW_GAME_COUNTS;

// One of the structures the list offers: every sub-league has as many
// divisions, every division as many teams.
struct WIZARD_STRUCTURE {
    const char* text;
    int32_t sub_leagues;
    int32_t divisions;
    int32_t teams;
};
constexpr int32_t WIZARD_STRUCTURE_COUNT = 13;
// List values 1 to 13 are entries 0 to 12.
extern const WIZARD_STRUCTURE WIZARD_STRUCTURES[WIZARD_STRUCTURE_COUNT];
// The structure the fictional road starts with: two sub-leagues of two
// divisions of four teams.
constexpr int32_t WIZARD_FIRST_STRUCTURE = 9;
// The list value of a structure changed by hand: no entry is selected.
constexpr int32_t WIZARD_NO_STRUCTURE = -1;

// Every team count of both sub-leagues 4, then the structure of the list
// value; false for a value the list has not (the plan keeps the counts 4).
bool fill_wizard_structure(NEW_GAME_COUNTS* plan, int32_t value);

// The league built again under its id (reshape_fictional_league) to the
// structure of the list value; the plan takes it. False, plan and league
// unchanged and *why the reason, for a value the list has not or a league
// that cannot be built again.
bool choose_wizard_structure(DATABASE* database, int32_t league_id, NEW_GAME_COUNTS* plan, int32_t value,
                             const char** why = nullptr);

// The minor-league levels the wizard offers, 2 (Triple A) to 6 (Rookie
// League), one flag each.
constexpr int32_t WIZARD_FIRST_MINOR_LEVEL = 2;
constexpr int32_t WIZARD_MINOR_LEVELS = 5;

// A minor league under the league for each level whose flag is set, in
// level order, each with the league's sub-leagues, divisions and team
// counts; then the league's roster rules (set_wizard_minor_league_rules) by
// whether any came. The number created; 0, nothing changed, without a
// database or a league of that id.
int32_t create_wizard_minor_leagues(DATABASE* database, int32_t league_id, const bool (&levels)[WIZARD_MINOR_LEVELS]);
