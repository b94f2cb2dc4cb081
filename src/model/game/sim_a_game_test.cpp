#include "model/game/sim_a_game.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/world/game_options.h"
#include "model/league/league.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "model/database/database_test_support.h"

namespace fs = std::filesystem;

namespace {

// Teams 1 (home side of the games below) and 2 in league 1.
class SimAGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        database = make_current_test_database("SimAGame.lg");
        add_two_generated_teams(database, 1);
        league = database->get_league(1);
        home_team = database->get_team(1);
        away_team = database->get_team(2);
    }

    void TearDown() override
    {
        set_random_script(nullptr, 0);
        delete database;
        current_database = nullptr;
    }

    SCHEDULED_GAME* add_game(int16_t type)
    {
        auto* game = new SCHEDULED_GAME;
        game->league_id = 1;
        game->home_team = 1;
        game->away_team = 2;
        game->day = 10;
        game->month = 6;
        game->year = 2015;
        game->game_type = type;
        database->world->add_scheduled_game(game);
        return game;
    }

    // Ends the game with this score through the game's own end: the
    // results, standings and series are written as when the last out falls.
    void finish(SCHEDULED_GAME* scheduled, int home_runs, int away_runs)
    {
        GAME_OPTIONS options;
        GAME* game = scheduled->create_game(&options);
        ASSERT_NE(game, nullptr);
        scheduled->runs[1] = static_cast<uint8_t>(home_runs);
        scheduled->runs[0] = static_cast<uint8_t>(away_runs);
        game->update_streaks();
        game->finish_game();
        delete game;
    }

    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    TEAM* home_team = nullptr;
    TEAM* away_team = nullptr;
};

// Played pitch by pitch to the end: at least nine innings, no tie, each
// side's runs the sum of its line score, and the standings follow the score.
TEST_F(SimAGame, GamesArePlayedToADecisionAndTheLineScoreAddsUp)
{
    duva_srand(7);
    for (int i = 0; i < 300; ++i) {
        SCHEDULED_GAME* game = add_game(GAME_TYPE_REGULAR_SEASON);
        sim_a_game(game);
        ASSERT_EQ(game->played, 1);
        ASSERT_EQ(game->in_progress, 0);
        ASSERT_NE(game->runs[0], game->runs[1]);
        ASSERT_GE(game->innings, 9);
        for (int side = 0; side < 2; ++side) {
            int sum = 0;
            for (int inning = 0; inning < SCHEDULED_GAME_INNINGS; ++inning)
                sum += game->line_score[side][inning];
            ASSERT_EQ(sum, game->runs[side]);
        }
    }
    EXPECT_EQ(home_team->standing.g, 300);
    EXPECT_EQ(home_team->standing.w + away_team->standing.w, 300);
    EXPECT_EQ(home_team->game_results.count, 300);
}

TEST_F(SimAGame, ARegularSeasonGameCountsInTheStandingsAndTheResults)
{
    SCHEDULED_GAME* first = add_game(GAME_TYPE_REGULAR_SEASON);
    finish(first, 9, 0);
    EXPECT_EQ(first->played, 1);
    SCHEDULED_GAME* second = add_game(GAME_TYPE_REGULAR_SEASON);
    finish(second, 9, 0);
    SCHEDULED_GAME* third = add_game(GAME_TYPE_REGULAR_SEASON);
    finish(third, 0, 1);

    EXPECT_EQ(home_team->standing.g, 3);
    EXPECT_EQ(home_team->standing.w, 2);
    EXPECT_EQ(home_team->standing.l, 1);
    EXPECT_EQ(home_team->standing.streak, -1);
    EXPECT_EQ(away_team->standing.w, 1);
    EXPECT_EQ(away_team->standing.l, 2);
    EXPECT_EQ(away_team->standing.streak, 1);

    ASSERT_EQ(home_team->game_results.count, 3);
    ASSERT_EQ(away_team->game_results.count, 3);
    const GAME_RESULT* home_first = static_cast<const GAME_RESULT*>(home_team->game_results.get(0));
    EXPECT_EQ(home_first->opponent_id, 2);
    EXPECT_EQ(home_first->runs_for, 9);
    EXPECT_EQ(home_first->runs_against, 0);
    EXPECT_EQ(home_first->at_home, 1);
    EXPECT_EQ(home_first->day, 10);
    EXPECT_EQ(home_first->month, 6);
    const GAME_RESULT* away_last = static_cast<const GAME_RESULT*>(away_team->game_results.get(2));
    EXPECT_EQ(away_last->opponent_id, 1);
    EXPECT_EQ(away_last->runs_for, 1);
    EXPECT_EQ(away_last->runs_against, 0);
    EXPECT_EQ(away_last->at_home, 0);

    // Played or deleted games are left alone.
    sim_a_game(first);
    SCHEDULED_GAME* deleted = add_game(GAME_TYPE_REGULAR_SEASON);
    deleted->deleted = 1;
    sim_a_game(deleted);
    sim_a_game(nullptr);
    EXPECT_EQ(deleted->played, 0);
    EXPECT_EQ(home_team->standing.g, 3);
    EXPECT_EQ(home_team->game_results.count, 3);
}

TEST_F(SimAGame, OtherGamesLeaveTheStandingsAlone)
{
    for (int16_t type : {GAME_TYPE_EXHIBITION, GAME_TYPE_SPRING_TRAINING, GAME_TYPE_ALL_STAR}) {
        sim_a_game(add_game(type));
    }
    EXPECT_EQ(home_team->standing.g, 0);
    EXPECT_EQ(away_team->standing.g, 0);
    // The spring-training and all-star games are listed; the exhibition is not.
    EXPECT_EQ(home_team->game_results.count, 2);
}

TEST_F(SimAGame, APlayoffGameCountsForTheSeriesUntilItIsDecided)
{
    auto* series = new PLAYOFF_SERIES;
    series->team_id0 = 2;
    series->team_id1 = 1;
    series->best_of = 3;
    league->playoff_series.add(series);
    SCHEDULED_GAME* later = add_game(GAME_TYPE_PLAYOFF);
    later->day = 12;

    finish(add_game(GAME_TYPE_PLAYOFF), 0, 1);
    EXPECT_EQ(series->played, 1);
    EXPECT_EQ(series->result0, 1);
    EXPECT_EQ(series->result1, 0);
    EXPECT_EQ(series->finished, 0);

    finish(add_game(GAME_TYPE_PLAYOFF), 0, 1);
    EXPECT_EQ(series->played, 2);
    EXPECT_EQ(series->result0, 2);
    EXPECT_EQ(series->finished, 1);
    EXPECT_EQ(series->winner, 2);
    EXPECT_EQ(later->deleted, 1) << "the decided series' remaining game";
    EXPECT_EQ(home_team->standing.g, 0);

    // A decided series takes no more games.
    finish(add_game(GAME_TYPE_PLAYOFF), 9, 0);
    EXPECT_EQ(series->played, 2);
    EXPECT_EQ(series->result1, 0);
    EXPECT_EQ(series->winner, 2);
}

}  // namespace
