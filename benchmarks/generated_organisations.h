#pragma once
// Clubs and generated players for the organisation benchmarks: a club in a
// league of the world (leagues numbered from 1, each with one division),
// and players created for its league.
#include "model/creation/player_creation.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"

inline TEAM* add_generated_team(DATABASE* database, int32_t league_id, int32_t level, int32_t parent)
{
    auto* team = new TEAM("City", "CTY", "Nicks");
    database->teams.add(team);
    team->team_id = database->teams.count;
    team->league_id = league_id;
    team->level = level;
    team->parent_team_id = parent;
    auto* league = static_cast<LEAGUE*>(database->world->leagues.get(league_id - 1));
    static_cast<DIVISION*>(static_cast<SUB_LEAGUE*>(league->sub_leagues.get(0))->divisions.get(0))
        ->add_team_id(team->team_id);
    return team;
}

// Twelve pitchers (five starters) to every thirteen hitters of all
// positions, generated for the club's league; the first 25 active, the top
// club's on its 40-man roster.
inline void add_generated_players(DATABASE* database, TEAM* team, int count)
{
    LEAGUE* league = static_cast<LEAGUE*>(database->world->leagues.get(team->league_id - 1));
    for (int i = 0; i < count; ++i) {
        const bool pitcher = i % 25 < 12;
        const int32_t code = pitcher ? (i % 25 < 5 ? 11 : 12) : 2 + i % 8;
        PLAYER* p = create_random_player(code, database, league, CREATED_DEFAULT, 0, 0, 0, false, false);
        database->players.add(p);
        p->id = database->players.count;
        p->set_team(team->team_id, team->league_id, team->parent_team_id ? team->parent_team_id : team->team_id);
        team->rosters[ROSTER_ALL][i] = p->id;
        if (i < 25)
            team->rosters[ROSTER_ACTIVE][i] = p->id;
        if (team->parent_team_id == 0)
            team->rosters[ROSTER_40_MAN][i] = p->id;
    }
}
