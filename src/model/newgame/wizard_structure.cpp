/*
 * Turns a list value into a plan of counts, and a plan into leagues. fill_wizard_structure copies
 * one table row into a NEW_GAME_COUNTS; choose_wizard_structure fills a private one, has the
 * league rebuilt to it and hands it to the caller only on success. create_wizard_minor_leagues
 * goes the other way and reads the plan back from the league as it stands, so team counts edited
 * by hand reach the minor leagues too. It therefore has to run after the structure is settled.
 */
#include "model/newgame/wizard_structure.h"

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_settings_changes.h"
#include "model/newgame/fictional_league.h"
#include "model/newgame/league_reshape.h"
#include "model/newgame/new_game.h"
#include "model/newgame/running_game_leagues.h"
#include "model/world/world.h"

// Row order is part of the interface: the list value minus one is the index, so inserting a row
// shifts the meaning of the values after it, WIZARD_FIRST_STRUCTURE perhaps among them. Example:
// {2, 3, 5} is 2 x 3 x 5 = 30 teams.
const WIZARD_STRUCTURE WIZARD_STRUCTURES[WIZARD_STRUCTURE_COUNT] = {
    {"1 sub league, 1 division, 4 total teams", 1, 1, 4},
    {"1 sub league, 1 division, 8 total teams", 1, 1, 8},
    {"1 sub league, 1 division, 12 total teams", 1, 1, 12},
    {"1 sub league, 2 divisions, 8 total teams", 1, 2, 4},
    {"1 sub league, 2 divisions, 16 total teams", 1, 2, 8},
    {"1 sub league, 3 divisions, 24 total teams", 1, 3, 8},
    {"2 sub leagues, 1 division each, 8 total teams", 2, 1, 4},
    {"2 sub leagues, 1 division each, 16 total teams", 2, 1, 8},
    {"2 sub leagues, 2 divisions each, 16 total teams", 2, 2, 4},
    {"2 sub leagues, 2 divisions each, 24 total teams", 2, 2, 6},
    {"2 sub leagues, 3 divisions each, 30 total teams (MLB setup)", 2, 3, 5},
    {"2 sub leagues, 3 divisions each, 24 total teams", 2, 3, 4},
    {"2 sub leagues, 4 divisions each, 40 total teams", 2, 4, 5},
};

namespace {

constexpr int32_t CLEARED_TEAM_COUNT = 4;

LEAGUE* league_of(DATABASE* database, int32_t league_id)
{
    LEAGUE* league = database && database->world && league_id > 0 ? database->world->get_league(league_id) : nullptr;
    return league && !league->deleted ? league : nullptr;
}

}  // namespace

bool fill_wizard_structure(NEW_GAME_COUNTS* plan, int32_t value)
{
    if (!plan)
        return false;
    for (int32_t& count : plan->counts)
        count = 0;
    // The reset covers unused slots as well and runs before the value is checked, so a refused
    // value still leaves a defined plan.
    for (int32_t s = 0; s < 2; ++s)
        for (int32_t d = 0; d < NEW_GAME_COUNTS::DIVISION_SLOTS; ++d)
            plan->teams(s, d) = CLEARED_TEAM_COUNT;
    if (value < 1 || value > WIZARD_STRUCTURE_COUNT)
        return false;
    const WIZARD_STRUCTURE& chosen = WIZARD_STRUCTURES[value - 1];
    plan->counts[0] = chosen.sub_leagues;
    for (int32_t s = 0; s < chosen.sub_leagues; ++s) {
        plan->counts[1 + s] = chosen.divisions;
        for (int32_t d = 0; d < chosen.divisions; ++d)
            plan->teams(s, d) = chosen.teams;
    }
    return true;
}

bool choose_wizard_structure(DATABASE* database, int32_t league_id, NEW_GAME_COUNTS* plan, int32_t value,
                             const char** why)
{
    NEW_GAME_COUNTS chosen;
    if (!plan || !fill_wizard_structure(&chosen, value)) {
        if (why)
            *why = "There is no such structure; nothing was changed.";
        return false;
    }
    if (!reshape_fictional_league(database, league_id, chosen, why))
        return false;
    *plan = chosen;
    return true;
}

int32_t create_wizard_minor_leagues(DATABASE* database, int32_t league_id, const bool (&levels)[WIZARD_MINOR_LEVELS])
{
    LEAGUE* league = league_of(database, league_id);
    if (!league)
        return 0;
    int32_t created = 0;
    for (int32_t i = 0; i < WIZARD_MINOR_LEVELS; ++i) {
        if (!levels[i])
            continue;
        // Read anew for each level, so nothing a creation does to its plan reaches the next one.
        NEW_GAME_COUNTS plan;
        read_structure_plan(*league, &plan);
        if (create_fictional_league(database, &plan, league_id, WIZARD_FIRST_MINOR_LEVEL + i, 0, nullptr) > 0)
            ++created;
    }
    // Runs with false too: a set flag whose league could not be created does not count.
    set_wizard_minor_league_rules(league, created > 0);
    return created;
}
