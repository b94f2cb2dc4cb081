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
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"

// A team named "Team<id>" of the league, with the next id of the database's
// list and the season record given, put into the division.
inline TEAM* add_test_team(DATABASE* database, int32_t league_id, DIVISION* division, int16_t wins, int16_t losses)
{
    auto* team = new TEAM("City", "CTY", "Nicks");
    team->team_id = database->teams.count + 1;
    team->name.set(("Team" + std::to_string(team->team_id)).c_str());
    team->league_id = league_id;
    team->standing.w = wins;
    team->standing.l = losses;
    team->standing.g = static_cast<int16_t>(wins + losses);
    team->standing.pct = team->standing.g ? static_cast<double>(wins) / team->standing.g : 0.0;
    database->teams.add(team);
    division->add_team_id(team->team_id);
    return team;
}

class SEASON_TEST_WORLD {
public:
    // A database with its world dated 1 January of the year, the folders of
    // a league under the given root.
    SEASON_TEST_WORLD(const std::string& root, int32_t year)
    {
        std::filesystem::create_directories(root);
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
        league->start_date = first;
        league->rules_schedule_games_per_team = static_cast<uint16_t>(games_per_team);
        std::vector<int32_t> ids;
        for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
            auto* sub_league = static_cast<SUB_LEAGUE*>(league->sub_leagues.get(s));
            for (int32_t d = 0; d < sub_league->divisions.count; ++d) {
                auto* division = static_cast<DIVISION*>(sub_league->divisions.get(d));
                for (int32_t t = 0; t < division->team_ids.count; ++t)
                    ids.push_back(*static_cast<int32_t*>(division->team_ids.get(t)));
            }
        }
        // Scheduled teams field generated rosters so their games are played.
        for (int32_t id : ids) {
            TEAM* team = database->get_team(id);
            if (team && team->rosters[ROSTER_ACTIVE][0] == 0)
                give_generated_roster(database, team);
        }
        if (ids.size() % 2)
            ids.push_back(0);  // the team drawn against it rests
        const size_t n = ids.size();
        CALENDAR_DATE date = first;
        for (int32_t round = 0; round < games_per_team; ++round) {
            for (size_t i = 0; i < n / 2; ++i) {
                int32_t a = ids[i];
                int32_t b = ids[n - 1 - i];
                if (!a || !b)
                    continue;
                auto* game = new SCHEDULED_GAME;
                game->league_id = league->league_id;
                game->home_team = round % 2 ? a : b;
                game->away_team = round % 2 ? b : a;
                game->day = static_cast<uint8_t>(date.day);
                game->month = static_cast<uint8_t>(date.month);
                game->year = static_cast<int16_t>(date.year);
                game->time = 1905;
                game->game_type = GAME_TYPE_REGULAR_SEASON;
                world->add_scheduled_game(game);
            }
            // Rotate every team but the first.
            int32_t last = ids[n - 1];
            for (size_t i = n - 1; i > 1; --i)
                ids[i] = ids[i - 1];
            ids[1] = last;
            date.add_days(1);
        }
        world->add_event(first, LEAGUE_EVENT_REGULAR_SEASON_BEGINS, league->league_id, "OPENING DAY");
    }

    DATABASE* database = nullptr;
    WORLD* world = nullptr;
};
