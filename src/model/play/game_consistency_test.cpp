#include <gtest/gtest.h>

#include <map>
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

namespace {

// Seeded games played part by part, so that the state after each play can
// be read before the runs are credited and the sides change.
class GameConsistency : public ::testing::Test {
protected:
    void SetUp() override
    {
        database = make_current_test_database("GameConsistency.lg");
        add_two_generated_teams(database, 1);
    }

    void TearDown() override
    {
        delete database;
        current_database = nullptr;
    }

    DATABASE* database = nullptr;
};

bool in_lineup(const TEAM* team, const PLAYER* player)
{
    for (const LINEUP_SPOT& spot : team->game_lineup) {
        if (spot.player_id == player->id)
            return true;
    }
    return false;
}

TEST_F(GameConsistency, AThousandSeededGamesAddUp)
{
    duva_srand(31);
    GAME_OPTIONS options;
    options.background_game = 1;
    int walk_offs = 0;
    int total_runs = 0;
    int games_with_lines = 0;  // sides whose players' game lines were open
    int sides_with_innings = 0;
    for (int n = 0; n < 1000; ++n) {
        SCOPED_TRACE(n);
        auto* scheduled = new SCHEDULED_GAME;
        scheduled->league_id = 1;
        scheduled->home_team = 1 + n % 2;
        scheduled->away_team = 2 - n % 2;
        database->world->add_scheduled_game(scheduled);
        GAME* game = scheduled->create_game(&options);
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->setup_game());
        game->start_game();

        int credited[2] = {};
        std::map<const PLAYER*, int> runs_by_player;
        int steps = 0;
        while (!game->game_over) {
            ASSERT_LT(++steps, 5000);
            for (int phase = 1; phase <= 5; ++phase)
                game->sim_one_pitch(phase);
            const int side = game->batting_side;
            const int outs = game->outs;
            ASSERT_LE(outs, 3);
            // Nobody stands on two bases or on base while batting, and only
            // the batting side's players score.
            for (int base = 0; base < 3; ++base) {
                const PLAYER* on_base = game->runner[base];
                if (!on_base)
                    continue;
                EXPECT_TRUE(in_lineup(game->teams[side], on_base));
                for (int other = base + 1; other < 3; ++other)
                    EXPECT_NE(on_base, game->runner[other]);
            }
            for (int i = 0; i < game->scored_runner_count; ++i) {
                const PLAYER* scored = game->scored_runners[i];
                ASSERT_NE(scored, nullptr);
                const PLAYER* charged = scored->game_block.responsible_pitcher;
                ASSERT_NE(charged, nullptr);
                // The pitcher who let him on: the one pitching now, or one
                // of his side's earlier pitchers for an inherited runner.
                bool fielding_pitcher = charged == game->side_pitcher[1 - side];
                for (int p = 0; p < game->pitchers_used[1 - side]; ++p)
                    fielding_pitcher = fielding_pitcher || charged == game->side_pitchers[1 - side][p];
                EXPECT_TRUE(fielding_pitcher);
                EXPECT_TRUE(in_lineup(game->teams[side], scored));
                for (const PLAYER* on_base : game->runner)
                    EXPECT_NE(scored, on_base);
                runs_by_player[scored]++;
                credited[side]++;
            }
            game->sim_one_pitch(6);
            if (game->game_over) {
                const bool walk_off = side == 1 && scheduled->runs[1] > scheduled->runs[0] && outs < 3;
                EXPECT_TRUE(outs == 3 || walk_off) << outs;
                walk_offs += walk_off ? 1 : 0;
            } else if (game->batting_side != side) {
                EXPECT_EQ(outs, 3);
            }
        }
        // Where the players' game lines are open, every plate appearance
        // is one of its kinds and the batters' runs are the team's.
        for (int side = 0; side < 2; ++side) {
            const TEAM* team = game->teams[side];
            int lines = 0, batters_runs = 0;
            for (int32_t i = 0; i < team->game_roster_list.count; ++i) {
                const PLAYER* player = static_cast<const PLAYER*>(team->game_roster_list.get(i));
                const BASIC_BATTING_STATS* line = player ? player->game_block.game_batting_line : nullptr;
                if (!line)
                    continue;
                lines++;
                batters_runs += line->r;
                EXPECT_EQ(line->pa, line->ab + line->bb + line->hp + line->sh + line->sf + line->ci) << player->id;
            }
            if (lines > 0) {
                games_with_lines++;
                EXPECT_EQ(batters_runs, scheduled->runs[side]) << side;
            }
            // Each out the side made in the field is a third of an inning
            // for its pitcher and for each of the nine men in the field.
            int pitcher_thirds = 0, fielder_thirds = 0;
            for (int32_t i = 0; i < team->game_roster_list.count; ++i) {
                const PLAYER* player = static_cast<const PLAYER*>(team->game_roster_list.get(i));
                if (!player)
                    continue;
                if (const BASIC_PITCHING_STATS* line = player->game_block.game_pitching_line)
                    pitcher_thirds += 3 * line->ip + line->ipf;
                if (const BASIC_FIELDING_STATS* record = player->game_block.game_fielding_record)
                    fielder_thirds += 3 * record->ip + record->ipf;
            }
            if (pitcher_thirds > 0) {
                sides_with_innings++;
                EXPECT_EQ(fielder_thirds, 9 * pitcher_thirds) << side;
            }
        }
        game->finish_game();
        delete game;

        EXPECT_EQ(scheduled->played, 1);
        EXPECT_GE(scheduled->innings, 9);
        EXPECT_NE(scheduled->runs[0], scheduled->runs[1]);
        int by_players = 0;
        for (const auto& [player, runs] : runs_by_player)
            by_players += runs;
        EXPECT_EQ(by_players, credited[0] + credited[1]);
        for (int side = 0; side < 2; ++side) {
            int line = 0;
            for (uint8_t inning_runs : scheduled->line_score[side])
                line += inning_runs;
            EXPECT_EQ(line, scheduled->runs[side]);
            EXPECT_EQ(credited[side], scheduled->runs[side]);
            total_runs += scheduled->runs[side];
        }
        if (HasFailure())
            return;
    }
    EXPECT_GT(walk_offs, 0);
    // Every side of every game now has its players' lines to check.
    EXPECT_EQ(games_with_lines, 2000);
    EXPECT_EQ(sides_with_innings, 2000);
    EXPECT_GT(total_runs, 4000);  // runs do score: a few a side each game
}

// A side whose starter got every out has one pitcher in its list, and he is
// credited with the complete game (a shutout when he allowed no run); a
// side that used more has nobody credited. A starter alone was once left
// out of the list, so no complete game was ever credited.
TEST_F(GameConsistency, AStarterWhoGetsEveryOutHasTheCompleteGame)
{
    duva_srand(37);
    GAME_OPTIONS options;
    options.background_game = 1;
    int complete_games = 0;
    for (int n = 0; n < 500; ++n) {
        SCOPED_TRACE(n);
        auto* scheduled = new SCHEDULED_GAME;
        scheduled->league_id = 1;
        scheduled->home_team = 1 + n % 2;
        scheduled->away_team = 2 - n % 2;
        database->world->add_scheduled_game(scheduled);
        GAME* game = scheduled->create_game(&options);
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->setup_game());
        game->start_game();
        for (int side = 0; side < 2; ++side) {
            ASSERT_EQ(game->pitchers_used[side], 1);
            EXPECT_EQ(game->side_pitchers[side][0], game->side_starting_pitcher[side]);
        }
        int steps = 0;
        while (!game->game_over) {
            ASSERT_LT(++steps, 5000);
            for (int phase = 1; phase <= 6; ++phase)
                game->sim_one_pitch(phase);
        }
        for (int side = 0; side < 2; ++side) {
            const TEAM* team = game->teams[side];
            std::vector<const PLAYER*> pitched;
            int credited = 0;
            for (int32_t i = 0; i < team->game_roster_list.count; ++i) {
                const PLAYER* player = static_cast<const PLAYER*>(team->game_roster_list.get(i));
                const BASIC_PITCHING_STATS* line = player ? player->game_block.game_pitching_line : nullptr;
                if (!line || line->bf == 0)
                    continue;
                pitched.push_back(player);
                credited += line->cg;
                if (line->cg) {
                    EXPECT_EQ(line->sho, line->r == 0 ? 1 : 0);
                }
            }
            ASSERT_EQ(game->pitchers_used[side], int(pitched.size()));
            if (pitched.size() == 1) {
                EXPECT_EQ(pitched[0], game->side_starting_pitcher[side]);
                EXPECT_EQ(credited, 1);
                complete_games++;
            } else {
                EXPECT_EQ(credited, 0);
            }
        }
        game->finish_game();
        delete game;
        if (HasFailure())
            return;
    }
    EXPECT_GT(complete_games, 0);
}

}  // namespace
