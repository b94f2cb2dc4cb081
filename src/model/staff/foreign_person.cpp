/*
 * Decides whether a person is foreign by three rules tried in order: the team's nation if the
 * league's team-nation flag is set, then the nations of the league's region, then the league's own
 * nation. The guards before them answer not foreign when the person, his nation, the database or
 * the league is missing.
 */
#include "model/staff/foreign_person.h"

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/person.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"

bool list_has_nation(const PTRARRAY* nations, int32_t nation_id)
{
    if (!nations || nation_id == 0)
        return false;
    for (int32_t i = 0; i < nations->count; ++i) {
        const NATION* nation = static_cast<const NATION*>(nations->get(i));
        if (nation && nation->id == nation_id)
            return true;
    }
    return false;
}

bool is_foreign_player(int32_t team_id, int32_t league_id, const PERSON* person)
{
    DATABASE* database = current_database;
    if (!person || person->nation_id == 0 || !database)
        return false;
    const LEAGUE* league = database->get_league(league_id);
    if (!league)
        return false;
    if (league->foreign_limit_by_team_nation) {
        const TEAM* team = team_id > 0 ? database->get_team(team_id) : nullptr;
        return team && person->nation_id != team->nation_id;
    }
    // The region replaces the league's own nation, so that nation is foreign here if the region
    // lacks it.
    if (league->region_id > 0 && database->world) {
        PTRARRAY home(16);
        database->world->get_nations_of_region(&home, league->region_id);
        return !list_has_nation(&home, person->nation_id);
    }
    return person->nation_id != league->nation_id;
}
