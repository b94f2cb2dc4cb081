// Parks for the teams that have none, and the neutral park of spring
// training. The class draws follow one another in a fixed order per park:
// hitting, walls, dimensions, capacity.

#include <algorithm>
#include <cstdint>

#include "model/database/database.h"
#include "model/league/league_structure.h"
#include "model/team/team.h"
#include "model/world/park.h"

namespace {

// The name is the only mark of the spring park. create_parks_for_teams() looks for it to decide
// whether one exists, so a save whose spring park has another name would get a second one.
constexpr const char* SPRING_PARK_NAME = "Spring Ballpark";
constexpr int32_t SPRING_PARK_CAPACITY = 5000;
constexpr int16_t SPRING_PARK_TEMPERATURE = 70;
constexpr int32_t CLIMATE_CHECK_MONTH = 7;  // the eighth month: 0 until a climate is set

// dimensions carries the size level from one park to the next: when both size coins fail, the park
// takes over the value left by the park before. The caller must therefore pass the same variable
// for a whole run.
PARK* generate_park(DATABASE* database, int32_t team_id, int32_t* dimensions)
{
    const PARK_LEVELS c = roll_park_levels(dimensions);
    auto* park = new PARK;
    park->create_random_park(team_id, c.attendance, c.hitting, c.size, c.wall, true);
    database->set_park(park);
    return park;
}

// Returns the first club in list order that is not deleted, or null for a park without one.
const TEAM* home_team_of(const DATABASE& database, int32_t park_id)
{
    for (int32_t i = 0; i < database.teams.count; ++i) {
        const auto* team = static_cast<const TEAM*>(database.teams.get(i));
        if (team && !team->deleted && team->park_id == park_id)
            return team;
    }
    return nullptr;
}

}  // namespace

void DATABASE::create_parks_for_teams()
{
    DATABASE* database = current_database;
    if (!database)
        return;
    int32_t dimensions = 0;
    for (int32_t i = 0; i < database->teams.count; ++i) {
        auto* team = static_cast<TEAM*>(database->teams.get(i));
        // A park_id of 0 means no park, so clubs that have one keep it when this runs again.
        if (!team || team->deleted || team->allstar_team || team->park_id != 0)
            continue;
        team->park_id = generate_park(database, team->team_id, &dimensions)->park_id;
    }
    bool spring_park = false;
    for (int32_t i = 0; i < database->parks.count; ++i) {
        auto* park = static_cast<PARK*>(database->parks.get(i));
        if (!park)
            continue;
        // Parks that were there before are looked at too, and those with a climate are left alone.
        if (park->temperature[CLIMATE_CHECK_MONTH] == 0) {
            const TEAM* team = home_team_of(*database, park->park_id);
            PARK_HOME home;
            if (team) {
                home.nation_id = team->nation_id;
                // The home only points at the club's own text and is used within this round of the
                // loop.
                home.city_name = team->name.c_str();
            }
            park->assign_weather(&database->weather, team ? &home : nullptr);
        }
        spring_park = spring_park || park->name.equals(SPRING_PARK_NAME);
    }
    if (spring_park)
        return;
    // Made after the weather loop, so that its fixed climate is not preceded by a drawn one. Team
    // id 0 leaves it without a club.
    PARK* park = generate_park(database, 0, &dimensions);
    park->type = 0;
    park->name.set(SPRING_PARK_NAME);
    park->capacity = SPRING_PARK_CAPACITY;
    std::fill(std::begin(park->temperature), std::end(park->temperature), SPRING_PARK_TEMPERATURE);
    std::fill(std::begin(park->rain), std::end(park->rain), int16_t(0));
}
