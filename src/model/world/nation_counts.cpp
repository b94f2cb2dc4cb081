/*
 * Recounts from nothing on each call: one pass zeroes the nations and indexes them by id, then one
 * pass each over the leagues, teams and players raises a counter of the nation whose id the record
 * carries. The work grows with the sum of the lists, not their product. A record whose nation id
 * is not in the index adds to nothing.
 */
#include "model/world/nation_counts.h"

#include <unordered_map>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"

void count_nation_members(DATABASE& database)
{
    WORLD* world = database.world;
    if (!world)
        return;
    // One walk of each list: the players alone run to tens of thousands.
    std::unordered_map<int32_t, NATION*> by_id;
    for (int32_t i = 0; i < world->nations.count; ++i)
        if (auto* nation = static_cast<NATION*>(world->nations.get(i))) {
            nation->league_count = 0;
            nation->team_count = 0;
            nation->player_count = 0;
            // emplace keeps the first nation stored under an id, so a later one with the same id
            // stays at zero.
            by_id.emplace(nation->id, nation);
        }
    // Uses find because operator[] would insert a null entry for each unknown id.
    auto nation_of = [&by_id](int32_t id) {
        const auto found = by_id.find(id);
        return found != by_id.end() ? found->second : nullptr;
    };
    for (int32_t i = 0; i < world->leagues.count; ++i)
        if (const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i)))
            if (NATION* nation = nation_of(league->nation_id))
                ++nation->league_count;
    for (int32_t i = 0; i < database.teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(database.teams.get(i)); team && !team->deleted)
            if (NATION* nation = nation_of(team->nation_id))
                ++nation->team_count;
    for (int32_t i = 0; i < database.players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(database.players.get(i));
        if (!player || player->retired || player->hidden || player->deleted || player->team_id == 0)
            continue;
        if (NATION* nation = nation_of(player->nation_id))
            ++nation->player_count;
    }
}
