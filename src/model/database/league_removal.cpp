// Removing a league with everything that hangs on it: its games and events,
// its players and coaches (free agents from then on), its teams and the
// affiliations pointing at them, and the links of other leagues to it.

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace {

template <typename T, typename F>
void for_each_in(const PTRARRAY& list, F&& work)
{
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* item = static_cast<T*>(list.get(i)))
            work(item);
}

void free_player(DATABASE* database, PLAYER* player)
{
    if (player->organization_id != 0 && player->organization_id != player->team_id)
        if (TEAM* organization = database->get_team(player->organization_id))
            organization->remove_player_from_roster_lists(true, player, true);
    player->team_id = 0;
    player->league_id = 0;
    player->organization_id = 0;
    player->free_agent = 1;
    player->is_changed = 1;
    player->clear_contract_offers();
    if (database == creation_database) {
        player->deleted = 1;
        // His picture files are those of this game's folders: the ids of
        // the game being created name other persons in the loaded game.
        player->delete_picture_files(database->profile_picture_folder, database->standard_picture_folder, false);
    }
}

void cut_links_to_team(DATABASE* database, const TEAM* removed)
{
    for_each_in<TEAM>(database->teams, [&](TEAM* team) {
        if (team->parent_team_id == removed->team_id) {
            team->parent_team_id = 0;
            // The club is its own organisation now.
            for (int32_t id : team->rosters[ROSTER_ALL])
                if (PLAYER* player = id > 0 ? database->get_player(id) : nullptr)
                    player->organization_id = team->team_id;
        }
        for (int32_t& affiliate : team->affiliates)
            if (affiliate == removed->team_id)
                affiliate = 0;
    });
}

}  // namespace

void DATABASE::delete_league(int32_t league_id, bool remove)
{
    if (!world)
        return;
    // The roster helpers and the league's release work on current_database:
    // removing a league of the game being created never touches the loaded
    // game's clubs.
    CURRENT_DATABASE_FOR current(this);

    for_each_in<SCHEDULED_GAME>(world->scheduled_games, [&](SCHEDULED_GAME* game) {
        if (game->league_id == league_id)
            game->deleted = 1;
    });
    for_each_in<LEAGUE_EVENT>(world->league_events, [&](LEAGUE_EVENT* event) {
        if (event->league_id == league_id)
            event->deleted = 1;
    });

    for_each_in<PLAYER>(players, [&](PLAYER* player) {
        if (player->league_id == league_id)
            free_player(this, player);
        if (player->last_league_id == league_id)
            player->last_league_id = 0;
    });

    for_each_in<COACH>(coaches, [&](COACH* coach) {
        if (coach->league_id == league_id) {
            coach->team_id = 0;
            coach->league_id = 0;
            coach->organization_id = 0;
            coach->free_agent = 1;
            coach->is_changed = 1;
        }
        if (coach->last_league_id == league_id)
            coach->last_league_id = 0;
    });

    for_each_in<TEAM>(teams, [&](TEAM* team) {
        if (team->league_id == league_id && !team->deleted) {
            team->deleted = 1;
            cut_links_to_team(this, team);
        }
    });

    for (int32_t i = 0; i < world->leagues.count;) {
        auto* league = static_cast<LEAGUE*>(world->leagues.get(i));
        if (!league || league->league_id != league_id) {
            ++i;
            continue;
        }
        if (remove) {
            // The list owns its leagues: taking one out frees it, and no
            // cached lookup may point at it afterwards.
            world->leagues.remove_at(i);
            for (LEAGUE*& cached : world->league_cache)
                cached = nullptr;
            continue;
        }
        league->deleted = 1;
        league->release_all_players(false);
        ++i;
    }

    for_each_in<LEAGUE>(world->leagues, [&](LEAGUE* league) {
        if (league->parent_league_id == league_id)
            league->parent_league_id = 0;
        if (league->feeding_league_id == league_id)
            league->feeding_league_id = 0;
    });
}
