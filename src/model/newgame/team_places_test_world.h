#pragma once
// A small world for placing clubs in cities (test code): nations with
// cities at given positions, a league of clubs in divisions, scripted draws
// and a scratch custom-data folder for the nickname file.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/database/database_test_support.h"
#include "model/team/team_test_world.h"
#include "model/world/geography.h"
#include "platform/game_random.h"

class TeamPlacesWorld : public TeamTestWorld {
protected:
    static constexpr int32_t LOW = 0;       // r(n) = 1, a coin that holds
    static constexpr int32_t HIGH = 32767;  // r(n) = n, a coin that fails
    static constexpr int32_t SENTINEL = 4321;

    // The scripted value that makes random 1..n give k.
    static int32_t draw(int32_t k, int32_t n) { return int32_t((2 * int64_t(k) - 1) * 32767 / (2 * int64_t(n))); }

    void SetUp() override
    {
        TeamTestWorld::SetUp();
        duva_srand(11);
        const char* home = std::getenv("DUVA_HOME");
        std::string pattern = std::string(home && home[0] ? home : "/tmp") + "/team_places_XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        std::filesystem::create_directories(root + "/database");
    }

    void TearDown() override
    {
        set_random_script(nullptr, 0);
        std::filesystem::remove_all(root);
        TeamTestWorld::TearDown();
    }

    // The nickname file, in the custom data's "database" folder.
    void write_nick_names(const std::string& text)
    {
        std::ofstream(root + "/database/team_nick_names.txt", std::ios::binary) << text;
        FOLDER custom;
        ASSERT_TRUE(custom.set_path_if_exists(root.c_str()));
        add_path_macro("$MYCUSTDATA", &custom);
    }
    void write_numbered_nick_names(int32_t count)
    {
        std::string text;
        for (int32_t i = 1; i <= count; ++i)
            text += "Nick" + std::to_string(i) + "\n";
        write_nick_names(text);
    }

    NATION* add_nation(int32_t id)
    {
        auto* nation = new NATION;
        nation->id = id;
        EXPECT_TRUE(database->world->add_nation(nation));
        auto* state = new STATE;
        EXPECT_TRUE(database->world->add_state(state, nation));
        states.push_back(state);
        return nation;
    }

    CITY* add_city(NATION* nation, const std::string& name, int32_t population, double latitude = 0.0,
                   double longitude = 0.0)
    {
        auto* city = new CITY;
        city->name.set(name.c_str());
        city->population = population;
        city->latitude = latitude;
        city->longitude = longitude;
        STATE* state = nullptr;
        for (STATE* s : states)
            if (s->nation == nation)
                state = s;
        EXPECT_TRUE(database->world->add_city(nation, city, state));
        return city;
    }

    // count cities far apart (about 140 miles between neighbours), the
    // biggest first.
    std::vector<CITY*> add_cities(NATION* nation, int32_t count, const char* prefix = "City")
    {
        std::vector<CITY*> cities;
        for (int32_t i = 0; i < count; ++i)
            cities.push_back(add_city(nation, prefix + std::to_string(i), 1000000 - i * 100, 10.0 + 2.0 * (i % 30),
                                      -60.0 - 2.0 * (i / 30)));
        return cities;
    }

    // A sub-league per entry, its divisions holding that many new clubs.
    std::vector<TEAM*> add_clubs(LEAGUE* owner, const std::vector<std::vector<int32_t>>& sub_leagues)
    {
        std::vector<TEAM*> clubs;
        for (size_t s = 0; s < sub_leagues.size(); ++s) {
            auto* sub_league = new SUB_LEAGUE;
            for (int32_t size : sub_leagues[s]) {
                auto* division = new DIVISION;
                division->name.set(("Division " + std::to_string(sub_league->divisions.count + 1)).c_str());
                for (int32_t i = 0; i < size; ++i) {
                    TEAM* team = add_team(owner->league_id);
                    team->sub_league_id = int32_t(s);
                    division->add_team_id(team->team_id);
                    clubs.push_back(team);
                }
                sub_league->divisions.add(division);
            }
            owner->sub_leagues.add(sub_league);
        }
        return clubs;
    }

    static void keep_city(TEAM* team, const CITY* city)
    {
        team->city_id = city->id;
        team->nation_id = city->nation->id;
        team->city_placement[0] = 100;
        team->city_placement[1] = 0;
    }

    static void script(std::vector<int32_t> values)
    {
        values.push_back(SENTINEL);
        set_random_script(values.data(), int(values.size()));
    }
    // True when every scripted draw was used and no more.
    static bool script_used_up() { return duva_rand() == SENTINEL; }

    // The draws a step makes when every draw gives HIGH.
    template <typename STEP>
    static int32_t count_high_draws(STEP step)
    {
        constexpr int32_t LIMIT = 2000;
        std::vector<int32_t> values(LIMIT, HIGH);
        values.push_back(SENTINEL);
        set_random_script(values.data(), int(values.size()));
        step();
        int32_t left = 0;
        while (duva_rand() == HIGH)
            ++left;
        set_random_script(nullptr, 0);
        return LIMIT - left;
    }

    std::vector<STATE*> states;
    std::string root;
    SAVED_MACRO saved_custom_data{"$MYCUSTDATA"};
};
