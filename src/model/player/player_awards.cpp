#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/world/world.h"

// Least version: the award is recorded; its line in the player's history
// comes with the history texts.
void PLAYER::add_award(int32_t league_id, int32_t sub_league_index, int32_t award_id, int32_t position)
{
    WORLD* world = get_game_world();
    const LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    auto* award = new PLAYER_AWARD;
    award->league_id = league_id;
    award->team_id = team_id;
    award->sub_league_id = uint8_t(sub_league_index < 0 ? 0 : sub_league_index);
    award->award_id = uint8_t(award_id);
    award->position = uint8_t(position);
    award->season = int16_t(league ? league->season_year : 0);
    if (world) {
        award->year = world->current_date.year;
        award->day = world->current_date.day;
        award->month = world->current_date.month;
    }
    awards.add(award);
}
