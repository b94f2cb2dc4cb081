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
#include "platform/folder.h"
#include "platform/game_random.h"

#include <string>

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
        team->rosters.set(ROSTER_ALL, i, p->id);
        if (i < 25)
            team->rosters.set(ROSTER_ACTIVE, i, p->id);
        if (team->parent_team_id == 0)
            team->rosters.set(ROSTER_40_MAN, i, p->id);
    }
}

// A database of its own for a benchmark, its world on a Wednesday of the
// 2014 regular season (not the first of the month), the user folders in /tmp.
inline DATABASE* make_benchmark_database(const char* name)
{
    FOLDER data;
    data.set_path_if_exists("/tmp");
    add_path_macro("$MYCUSTDATA", &data);
    add_path_macro("$MYAPPDATA", &data);
    auto* database = new DATABASE(name);
    database->world = new WORLD(database);
    current_database = database;
    database->world->current_date.set_date(6, 2014, 11);
    return database;
}

// A league of the level (1 the top, below it its affiliates' levels) in its
// regular season of 2014 with one sub-league of one division, added to the
// world; the caller sets the rules that differ.
inline LEAGUE* add_benchmark_league(DATABASE* database, int level)
{
    auto* league = new LEAGUE;
    league->league_id = level;
    league->league_level = uint8_t(level);
    league->parent_league_id = level == 1 ? 0 : 1;
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    league->season_year = 2014;
    league->rules_active_roster_limit = 25;
    league->sub_leagues.add(new SUB_LEAGUE);
    static_cast<SUB_LEAGUE*>(league->sub_leagues.get(0))->divisions.add(new DIVISION);
    database->world->leagues.add(league);
    return league;
}

// Seeds the draws, then 400 first and last names for the players to come.
inline void add_benchmark_names(DATABASE* database, unsigned seed)
{
    duva_srand(seed);
    for (int i = 0; i < 400; ++i) {
        DATABASE::add_first_name(database, ("First" + std::to_string(i)).c_str());
        DATABASE::add_last_name(database, ("Last" + std::to_string(i)).c_str());
    }
}

// Organisations of a top club (league 1) and its affiliates (leagues 2 on),
// each club with its generated players; the top clubs into tops.
inline void add_generated_organisations(DATABASE* database, TEAM** tops, int organisations, int affiliates,
                                        int top_players, int affiliate_players)
{
    for (int o = 0; o < organisations; ++o) {
        TEAM* top = add_generated_team(database, 1, 1, 0);
        tops[o] = top;
        add_generated_players(database, top, top_players);
        for (int a = 0; a < affiliates; ++a) {
            TEAM* affiliate = add_generated_team(database, 2 + a, 2 + a, top->team_id);
            top->add_affiliate(affiliate->team_id, false);
            add_generated_players(database, affiliate, affiliate_players);
        }
    }
}
