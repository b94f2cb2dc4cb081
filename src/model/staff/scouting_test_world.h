#pragma once
// Test support: a small world to scout in. One top league (id 1, in its
// regular season) with known average ratings, a human-run top team with a
// scouting budget and a scouting director, an affiliate in a minor league
// (id 2), and players made to order. Made the current database.

#include <gtest/gtest.h>

#include "model/database/database_test_support.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/test_player.h"
#include "model/staff/coach.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/world/world.h"

class ScoutingWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = current_database;
        database = make_current_test_database("Scouting.lg");
        world = database->world;
        world->current_date.set_date(5, 2030, 15);
        world->settings.complete_scouting = 1;
        world->settings.scouting_accuracy = 0;
        world->settings.show_potential_below_actual = 1;

        major = add_league(1, 0, 1);
        minor = add_league(2, 1, 2);

        team = new TEAM("Harbor City", "HC", "Gulls");
        team->league_id = 1;
        team->level = 1;
        team->human_team = 1;
        team->finances.scouting_budget = 4000000;
        team->finances.scouting_major = 35;
        team->finances.scouting_minor = 20;
        team->finances.scouting_amateur = 35;
        team->finances.scouting_international = 10;
        database->add_team(team);
        place_in_league(major, team->team_id);
        affiliate = new TEAM("Harbor Falls", "HF", "Terns");
        affiliate->league_id = 2;
        affiliate->level = 2;
        affiliate->parent_team_id = team->team_id;
        database->add_team(affiliate);
        place_in_league(minor, affiliate->team_id);

        scout = new COACH;
        database->set_coach(scout);
        scout->team_id = team->team_id;
        scout->league_id = 1;
        scout->organization_id = team->team_id;
        scout->scout_major = 160;
        scout->scout_minor = 120;
        scout->scout_amateur = 100;
        scout->scout_international = 80;
        scout->scout_amateur_preference = 2;
        for (int i = 0; i < COACH_RANDOM_VALUES; ++i)
            scout->coach_random_values[i] = 1234567 + 7919 * i;
        team->head_scout = scout->id;
    }

    void TearDown() override
    {
        // A letter to a human manager sets the program's pending notice; it
        // belongs to this world and goes with it.
        status_notice = STATUS_NOTICE();
        delete database;
        current_database = saved;
    }

    LEAGUE* add_league(int32_t id, int32_t parent, int32_t level)
    {
        auto* league = new LEAGUE;
        league->league_id = id;
        league->parent_league_id = parent;
        league->league_level = level;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->rules_financials = 1;
        league->average_scouting_budget = 4000000;
        league->avg_rating_contact = 100;
        league->avg_rating_gap = 100;
        league->avg_rating_power = 100;
        league->avg_rating_eye = 100;
        league->avg_rating_strikeouts = 100;
        league->avg_rating_stuff = 100;
        league->avg_rating_movement = 100;
        league->avg_rating_control = 100;
        world->leagues.add(league);
        return league;
    }

    // The league's one sub-league and division holds the team.
    static void place_in_league(LEAGUE* league, int32_t team_id)
    {
        if (league->sub_leagues.count == 0) {
            auto* sub_league = new SUB_LEAGUE;
            sub_league->divisions.add(new DIVISION);
            league->sub_leagues.add(sub_league);
        }
        static_cast<DIVISION*>(static_cast<SUB_LEAGUE*>(league->sub_leagues.get(0))->divisions.get(0))
            ->add_team_id(team_id);
    }

    // A player of the team (or the given team; 0 a free agent), aged 25
    // with a birthday in March, three service years and his own seeds.
    PLAYER* add_player(int32_t position = 6, int32_t team_id = -1, int16_t age = 25)
    {
        auto* player = new PLAYER;
        TEST_PLAYER_PROFILE profile;
        profile.position = position;
        if (position == 1) {
            profile.pitches = {};
            profile.pitches.fastball = 120;
            profile.pitches.slider = 90;
            profile.pitches.changeup = 80;
            profile.stamina = 120;
        }
        profile.batting.contact = 110;
        make_test_player(*player, profile);
        player->internal_batting_ratings_talent.contact = 150;  // room to grow
        player->internal_pitching_ratings_misc.hold = 77;
        database->add_player(player);
        const int32_t on = team_id < 0 ? team->team_id : team_id;
        player->team_id = on;
        player->free_agent = on == 0 ? 1 : 0;
        const TEAM* t = on > 0 ? database->get_team(on) : nullptr;
        player->league_id = t ? t->league_id : 0;
        player->age = age;
        player->date_of_birth.set_date(3, 2030 - age, 10);
        player->pro_service_years = 3;
        player->experience = 4;
        player->seed1 = 4242;
        player->seed2 = 777;
        for (int i = 0; i < PLAYER_SEED_LIST; ++i)
            player->seed_list[i] = 3000001 + 104729 * i + 13 * player->id;
        return player;
    }

    DATABASE* database = nullptr;
    DATABASE* saved = nullptr;
    WORLD* world = nullptr;
    LEAGUE* major = nullptr;
    LEAGUE* minor = nullptr;
    TEAM* team = nullptr;
    TEAM* affiliate = nullptr;
    COACH* scout = nullptr;
};
