/*
 * Sets up a ready-made league in its own world and scratch folder, so that a schedule test needs
 * only one object. The constructor does all the building; tests then add games by team id and read
 * the live ones back as plain tuples that compare with ==. With three teams per sub-league the
 * tests count on ids 1 to 3 in the first division and 4 to 6 in the second.
 */
#pragma once
// Test support for the schedule files: a world dated 1 January 2014 with one
// league of two sub-leagues, one division each, of named teams, and helpers
// to add games and to read and write files of a scratch folder.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "model/world/season_test_world.h"

class SCHEDULE_TEST_LEAGUE {
public:
    explicit SCHEDULE_TEST_LEAGUE(const std::string& name, int32_t teams_per_sub_league = 3)
        : root(scratch_root(name)), world(root, 2014)
    {
        // Only the "files" folder is emptied here; a test that uses another folder under root has
        // to clear it itself. The folder must exist before set_path_if_exists() is called.
        std::filesystem::remove_all(root + "/files");
        std::filesystem::create_directories(root + "/files");
        folder.set_path_if_exists((root + "/files").c_str());
        league = new LEAGUE;
        league->league_id = 1;
        league->name.set("Test League");
        league->season_year = 2014;
        league->rules_schedule_games_per_team = 4;
        league->start_date.set_date(4, 2014, 1);
        league->preferred_start_date = league->start_date;
        for (int32_t s = 0; s < 2; ++s) {
            auto* sub_league = new SUB_LEAGUE;
            auto* division = new DIVISION;
            division->name.set(s ? "West" : "East");
            // Sub-league 0 is East and 1 is West, and each team carries that number, so it can be
            // traced back to its sub-league.
            for (int32_t t = 0; t < teams_per_sub_league; ++t)
                add_test_team(world.database, 1, division, 0, 0)->sub_league_id = s;
            sub_league->divisions.add(division);
            league->sub_leagues.add(sub_league);
        }
        world.world->leagues.add(league);
    }

    // Static because the constructor calls it before any member is built. An empty DUVA_HOME
    // counts as unset: "schedule_selection" then gives /tmp/schedule_selection.
    static std::string scratch_root(const std::string& name)
    {
        const char* home = std::getenv("DUVA_HOME");
        return std::string(home && home[0] ? home : "/tmp") + "/" + name;
    }

    SCHEDULED_GAME* add_game(int32_t away, int32_t home, int month, int day, int year = 2014,
                             int16_t type = GAME_TYPE_REGULAR_SEASON, uint16_t time = 1905)
    {
        auto* game = new SCHEDULED_GAME;
        game->league_id = league->league_id;
        game->away_team = away;
        game->home_team = home;
        game->month = uint8_t(month);
        game->day = uint8_t(day);
        game->year = int16_t(year);
        game->game_type = type;
        game->time = time;
        world.world->add_scheduled_game(game);
        // The returned pointer lets a test set further fields, such as played, on the game already
        // in the list.
        return game;
    }

    // Every live game of the league as (date, away, home, type, time), in
    // list order.
    std::vector<std::tuple<std::string, int32_t, int32_t, int16_t, uint16_t>> games() const
    {
        std::vector<std::tuple<std::string, int32_t, int32_t, int16_t, uint16_t>> result;
        for (int32_t i = 0; i < world.world->scheduled_games.count; ++i) {
            auto* game = static_cast<SCHEDULED_GAME*>(world.world->scheduled_games.get(i));
            // Dates are joined without leading zeros, so 1 April 2014 reads "2014-4-1".
            if (game && !game->deleted && game->league_id == league->league_id)
                result.emplace_back(std::to_string(game->year) + "-" + std::to_string(game->month) + "-"
                                        + std::to_string(game->day),
                                    game->away_team, game->home_team, game->game_type, game->time);
        }
        return result;
    }

    std::string path(const std::string& file) const { return root + "/files/" + file; }

    void write_file(const std::string& file, const std::string& text) const
    {
        std::ofstream(path(file), std::ios::binary) << text;
    }

    std::string read_file(const std::string& file) const
    {
        // A file that can't be opened reads as an empty string, just like an empty file.
        std::ifstream in(path(file), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Must stay declared before world: members are built in the order of declaration, and world is
    // built from root.
    std::string root;
    SEASON_TEST_WORLD world;
    FOLDER folder;
    LEAGUE* league = nullptr;
};
