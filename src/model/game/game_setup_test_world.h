#pragma once
// Test support: a league of two generated clubs (home team 1, away team 2)
// with one scheduled game on the world's current day, and the game built
// from it with both game rosters ready. Test code only.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"
#include "model/world/game_options.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/sys/message_box.h"

class GameSetupWorld : public ::testing::Test {
protected:
    static constexpr int HOME = 1;
    static constexpr int AWAY = 0;

    void SetUp() override
    {
        database = make_current_test_database("GameSetupWorld.lg");
        league = new LEAGUE;
        league->league_id = 1;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->rules_schedule_games_per_team = 162;
        database->world->leagues.add(league);
        for (int i = 0; i < 2; ++i) {
            TEAM* team = new TEAM("Team", "T", "Nick");
            team->league_id = 1;
            database->add_team(team);
            give_generated_roster(database, team);
            team->standing.g = 60;
            team->standing.magic_number = 1000;
        }
        home = database->get_team(1);
        away = database->get_team(2);
        home->name.set("Home");
        away->name.set("Away");
        scheduled = new SCHEDULED_GAME;
        scheduled->league_id = 1;
        scheduled->home_team = 1;
        scheduled->away_team = 2;
        scheduled->day = 10;
        scheduled->month = 6;
        scheduled->year = 2015;
        database->world->add_scheduled_game(scheduled);
        database->world->current_date.set_date(6, 2015, 10);  // a Wednesday
        captured().clear();
    }

    void TearDown() override
    {
        set_random_script(nullptr, 0);
        set_message_box_answer_provider(nullptr);
        game.reset();
        delete database;
        current_database = nullptr;
    }

    // The game with both game rosters built, as the set-up has them.
    GAME* create()
    {
        game.reset(scheduled->create_game(&options));
        game->check_rosters(0);
        game->check_rosters(1);
        return game.get();
    }

    PLAYER* player(int32_t id) { return database->get_player(id); }
    // The generated clubs' rotation starters and hitters by place.
    int32_t rotation(const TEAM* team, int slot) { return team->pitching_slots[slot]; }
    int32_t hitter(const TEAM* team, int n) { return team->rosters[ROSTER_ALL][GENERATED_ROSTER_PITCHERS + n]; }
    int32_t reliever(const TEAM* team, int n) { return team->rosters[ROSTER_ALL][5 + n]; }

    // The texts of the boxes shown since SetUp.
    static std::vector<std::string>& captured()
    {
        static std::vector<std::string> texts;
        return texts;
    }
    static int capture(const char*, const char* text)
    {
        captured().push_back(text ? text : "");
        return 0;
    }

    // Tires a player completely: a full outing today.
    // A pitcher who threw 200 pitches today; a position player far past
    // his limit of fatigue points.
    static void tire(PLAYER* p)
    {
        p->fatigue_pitches[PLAYER_FATIGUE_DAYS - 1] = 200;
        p->fatigue_points = 1000;
    }

    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    TEAM* home = nullptr;
    TEAM* away = nullptr;
    SCHEDULED_GAME* scheduled = nullptr;
    GAME_OPTIONS options;
    std::unique_ptr<GAME> game;
};
