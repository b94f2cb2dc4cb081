#pragma once
// A small game for tests and benchmarks of whole seasons: leagues of teams in
// one sub-league and division, a round-robin regular season and the season
// events that drive a league from preseason to opening day. Test support
// only; the real schedule maker and season calendar are the season code's.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/season/scheduled_game.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"
#include "model/world/round_robin.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"

// A team named "Team<id>" of the league, with the next id of the database's
// list and the season record given, put into the division.
inline TEAM* add_test_team(DATABASE* database, int32_t league_id, DIVISION* division, int16_t wins, int16_t losses)
{
    return add_round_robin_team(database, league_id, division, wins, losses);
}

class SEASON_TEST_WORLD {
public:
    // A database with its world dated 1 January of the year, the folders of
    // a league under the given root.
    SEASON_TEST_WORLD(const std::string& root, int32_t year) : root(root)
    {
        created_root = std::filesystem::create_directories(root);
        auto* folder = new FOLDER();
        folder->set_path_if_exists(root.c_str());
        add_path_macro("$MYCUSTDATA", folder);
        add_path_macro("$MYAPPDATA", folder);
        database = new DATABASE("Season.lg");
        database->league_folder = folder;
        database->world = new WORLD(database);
        world = database->world;
        world->current_date.set_date(1, year, 1);
        world->latest_date_simulated = world->current_date;
        world->settings.auto_save_frequency = 0;
        database->storylines_enabled = 0;
        current_database = database;
    }

    ~SEASON_TEST_WORLD()
    {
        delete database;
        current_database = nullptr;
        // A folder made here goes when nothing was left in it; what a test
        // wrote there is the test's to remove.
        std::error_code ignored;
        if (created_root)
            std::filesystem::remove(root, ignored);
    }

    SEASON_TEST_WORLD(const SEASON_TEST_WORLD&) = delete;
    SEASON_TEST_WORLD& operator=(const SEASON_TEST_WORLD&) = delete;

    // A league of team_count teams in one division, its id the next of the
    // world's list.
    LEAGUE* add_league(int32_t team_count, bool playoffs)
    {
        auto* league = new LEAGUE;
        league->league_id = world->leagues.count + 1;
        league->name.set(("League " + std::to_string(league->league_id)).c_str());
        league->playoffs_disabled = playoffs ? 0 : 1;
        league->league_state = 0;
        league->season_year = world->current_date.year;
        league->rules_spring_training = 0;
        auto* sub_league = new SUB_LEAGUE;
        auto* division = new DIVISION;
        for (int32_t i = 0; i < team_count; ++i)
            add_test_team(database, league->league_id, division, 0, 0);
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        // One division: its winner meets a wild card.
        league->set_default_playoff_format();
        world->leagues.add(league);
        return league;
    }

    // A regular season from the first date: every day each team plays once
    // (circle-method rounds), games_per_team days in all; the home side
    // alternates by round. Preseason on the world's date, opening day on the
    // first date.
    void schedule_season(LEAGUE* league, const CALENDAR_DATE& first, int32_t games_per_team)
    {
        // Scheduled teams field generated rosters so their games are played.
        for (int32_t id : league_team_ids(league)) {
            TEAM* team = database->get_team(id);
            if (team && team->rosters[ROSTER_ACTIVE][0] == 0)
                give_generated_roster(database, team);
        }
        schedule_round_robin(world, league, first, games_per_team, false);
    }

    DATABASE* database = nullptr;
    WORLD* world = nullptr;

private:
    std::string root;
    bool created_root = false;
};
