// Reshaping a league being composed and moving it to another nation or
// region: the checks first, so a refusal changes nothing.

#include "model/codes.h"
#include "model/newgame/league_reshape.h"

#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/fictional_league.h"
#include "model/newgame/new_game.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/game_random.h"

namespace {

constexpr int32_t FIRST_EDITABLE_LEAGUE_ID = 100;

bool fail(const char** error, const char* why)
{
    if (error)
        *error = why;
    return false;
}

LEAGUE* live_league(DATABASE* database, int32_t league_id)
{
    LEAGUE* league = database && database->world ? database->get_league(league_id) : nullptr;
    return league && !league->deleted ? league : nullptr;
}

bool counts_fit(const NEW_GAME_COUNTS& counts)
{
    const int32_t sub_leagues = counts.counts[0];
    if (sub_leagues < 1 || sub_leagues > LEAGUE_MAX_SUB_LEAGUES)
        return false;
    for (int32_t s = 0; s < sub_leagues; ++s) {
        const int32_t divisions = counts.counts[1 + s];
        if (divisions < 1 || divisions > NEW_GAME_COUNTS::DIVISION_SLOTS)
            return false;
        for (int32_t d = 0; d < divisions; ++d) {
            const int32_t clubs = counts.counts[3 + NEW_GAME_COUNTS::DIVISION_SLOTS * s + d];
            if (clubs < LEAGUE_MIN_CLUBS || clubs > LEAGUE_MAX_CLUBS)
                return false;
        }
    }
    return true;
}

// The league's clubs in its divisions' order, resolved in its own database
// (the creation one or the current one).
std::vector<TEAM*> clubs_of(const DATABASE& database, const LEAGUE& league)
{
    std::vector<TEAM*> clubs;
    for (int32_t s = 0; s < league.sub_leagues.count; ++s)
        if (const SUB_LEAGUE* sub_league = league.get_sub_league(s))
            for (int32_t d = 0; d < sub_league->divisions.count; ++d)
                if (const DIVISION* division = sub_league->get_division(d))
                    for (int32_t j = 0; j < division->team_ids.count; ++j)
                        if (TEAM* team = database.get_team(division->get_team_id(j)))
                            clubs.push_back(team);
    return clubs;
}

// Every slot gets a new club: the generator carries over a club its
// template's division still lists, so the lists are emptied first. The old
// clubs still name the league and leave with the template.
void forget_clubs(LEAGUE& league)
{
    for (int32_t s = 0; s < league.sub_leagues.count; ++s)
        if (SUB_LEAGUE* sub_league = league.get_sub_league(s))
            for (int32_t d = 0; d < sub_league->divisions.count; ++d)
                if (DIVISION* division = sub_league->get_division(d))
                    division->team_ids.remove_all();
}

bool origins_from_builtin_mix(const WORLD& world, const LEAGUE& league)
{
    return league.region_id == 0 && league.nation_id == world.get_usa_nation_id();
}

void clubs_follow_the_league(DATABASE* database, LEAGUE* league)
{
    for (TEAM* team : clubs_of(*database, *league))
        team->nation_id = league->nation_id;
    database->assign_team_cities(league->league_id, 0);
}

}  // namespace

bool league_structure_is_editable(const LEAGUE& league)
{
    return league.league_id >= FIRST_EDITABLE_LEAGUE_ID && !league.historical_league;
}

bool reshape_fictional_league(DATABASE* database, int32_t league_id, const NEW_GAME_COUNTS& counts,
                              const char** error)
{
    if (!database || !database->world)
        return fail(error, "There is no game to change; nothing was changed.");
    LEAGUE* league = live_league(database, league_id);
    if (!league)
        return fail(error, "The league is no longer there; nothing was changed.");
    if (!league_structure_is_editable(*league))
        return fail(error, "The structure of a standard or historical league cannot be edited.");
    if (!counts_fit(counts))
        return fail(error,
                    "A league has 1 or 2 sub leagues of 1 to 50 divisions with 2 to 50 teams each; nothing was "
                    "changed.");
    forget_clubs(*league);
    // The template is gone once the league is built: league is not read
    // after this call.
    const int32_t built = create_fictional_league(database, &counts, league->parent_league_id, league->league_level,
                                                  league->nation_id, league);
    if (built != league_id)
        return fail(error, "The league could not be built again.");
    database->world->delete_league_games(league_id, false);
    return true;
}

bool move_league_to_nation(DATABASE* database, int32_t league_id, int32_t nation_id, const char** error)
{
    if (!database || !database->world)
        return fail(error, "There is no game to change; nothing was changed.");
    WORLD* world = database->world;
    LEAGUE* league = live_league(database, league_id);
    if (!league)
        return fail(error, "The league is no longer there; nothing was changed.");
    if (!world->get_nation(nation_id))
        return fail(error, "There is no such nation; nothing was changed.");
    league->nation_id = nation_id;
    league->set_level_talent_modifiers(database);
    if (league->region_id == 0)
        clubs_follow_the_league(database, league);
    for (int32_t i = 0; i < world->leagues.count; ++i) {
        auto* below = static_cast<LEAGUE*>(world->leagues.get(i));
        if (below && below != league && below->parent_league_id == league_id)
            below->set_level_talent_modifiers(database);
    }
    league->set_default_player_origins(origins_from_builtin_mix(*world, *league), false);
    return true;
}

bool move_league_to_region(DATABASE* database, int32_t league_id, int32_t region_id, const char** error)
{
    if (!database || !database->world)
        return fail(error, "There is no game to change; nothing was changed.");
    WORLD* world = database->world;
    LEAGUE* league = live_league(database, league_id);
    if (!league)
        return fail(error, "The league is no longer there; nothing was changed.");
    if (region_id != 0 && !world->get_region(region_id))
        return fail(error, "There is no such region; nothing was changed.");
    league->region_id = region_id;
    // A league of a region draws its players from that region alone; a
    // league of one nation takes a share of foreigners. The share is set
    // before the origins, which read it.
    league->foreigner_percentage = region_id != 0 ? 0 : 30;
    if (region_id != 0) {
        PTRARRAY nations;
        world->get_nations_of_region(&nations, region_id);
        if (nations.count > 0)
            if (const auto* drawn = static_cast<const NATION*>(nations.get(rand_1_to_n(nations.count) - 1)))
                league->nation_id = drawn->id;
    }
    clubs_follow_the_league(database, league);
    league->set_default_player_origins(origins_from_builtin_mix(*world, *league), false);
    return true;
}
