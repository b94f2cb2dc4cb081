/*
 * Checks how runs are credited by setting up a game's state by hand and calling the scoring
 * methods directly, without playing any pitches. The fixture builds two generated teams, a
 * scheduled game in its third inning and four visiting hitters charged to the home pitcher. A test
 * queues runners with cross, sets the outs, errors or play result it needs, and calls
 * score_runners, with update_responsible_runners before or after it where debts matter. Results
 * are read from the scheduled game, the plate-appearance records, the league totals and the
 * catcher's earned runs.
 */
#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"

namespace {

// The visitors (team 2) bat against the home side (team 1), whose catcher
// keeps a game fielding line: his earned runs show which runs were earned.
class RunsScoring : public ::testing::Test {
protected:
    void SetUp() override
    {
        database = make_current_test_database("RunsScoring.lg");
        add_two_generated_teams(database, 0);
        // The scoring code looks for the catcher in game_lineup, so the first stored lineup is
        // copied there before play.
        for (TEAM* team : {database->get_team(1), database->get_team(2)}) {
            for (int spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot)
                team->game_lineup[spot] = team->lineups[0][spot];
        }
        game.teams[0] = database->get_team(2);
        game.teams[1] = database->get_team(1);
        game.scheduled_game = &scheduled;
        scheduled.innings = 3;
        game.batting_side = 0;
        game.fielding_side = 1;
        for (int side = 0; side < 2; ++side)
            game.side_pitcher[side] = database->get_player(game.teams[side]->pitching_slots[0]);
        game.pitcher = game.side_pitcher[1];
        // Relies on the generated lineup having its catcher in the first spot; otherwise the
        // earned runs would go to another player's line and earned would stay 0.
        catcher = game.lineup_player(1, 0);
        catcher->game_block.game_fielding_record = new BASIC_FIELDING_STATS;
        for (int spot = 0; spot < 4; ++spot) {
            hitters[spot] = game.lineup_player(0, spot);
            hitters[spot]->game_block.responsible_pitcher = game.pitcher;
            // Without a record for this game, runs and runs batted in would have no plate
            // appearance to land on.
            hitters[spot]->add_plate_appearance_record(SHORT_BATTING_STATS{}, false);
        }
        game.batter = hitters[3];
    }

    // The players' game data is cleared while the database still holds them, and the global
    // pointer is reset so that it does not outlive the deleted database.
    void TearDown() override
    {
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(database->players.get(i));
            player->clear_game_block();
            player->clear_game_plate_appearances();
        }
        delete database;
        current_database = nullptr;
    }

    // Only queues the runners; nothing is credited until score_runners runs and empties the queue.
    void cross(std::initializer_list<PLAYER*> runners)
    {
        for (PLAYER* runner : runners)
            game.add_scored_runner(runner);
    }

    int earned() const { return catcher->game_block.game_fielding_record->er; }

    // Reads the first record while the scoring code writes to the last; they are the same one
    // because the fixture adds just one per hitter.
    static const SHORT_BATTING_STATS& record_of(const PLAYER* player)
    {
        return *static_cast<const SHORT_BATTING_STATS*>(player->game_plate_appearances.get(0));
    }

    DATABASE* database = nullptr;
    SCHEDULED_GAME scheduled;
    GAME game;
    PLAYER* catcher = nullptr;
    PLAYER* hitters[4] = {};
};

// A runner who took a base on an error scores on a single: the single pays
// the base he owes, so his run turns earned when the reconstruction runs
// after the runs, and stays unearned when it ran before them.
TEST_F(RunsScoring, AnErrorRunnerScoringOnASingleDependsOnTheCallOrder)
{
    for (const bool error_on_play : {false, true}) {
        SCOPED_TRACE(error_on_play);
        catcher->game_block.game_fielding_record->er = 0;
        game.inning_runner_count = 0;
        // Renewed on each pass, since the first one pays the debt down to 0.
        hitters[0]->game_block.error_free_bases = 1;
        game.play_result = RESULT_SINGLE;
        cross({hitters[0]});
        // Called first, the reconstruction finds an empty list and pays nothing; score_runners
        // then lists the runner still owing 1. Called afterwards, the single's one base takes him
        // from 1 to 0 and the run becomes earned.
        if (error_on_play)
            game.update_responsible_runners(0);
        game.score_runners();
        EXPECT_EQ(earned(), 0);
        EXPECT_EQ(game.inning_runner_count, 1);
        if (!error_on_play)
            game.update_responsible_runners(0);
        EXPECT_EQ(earned(), error_on_play ? 0 : 1);
        EXPECT_EQ(game.inning_runner_count, error_on_play ? 1 : 0);
    }
}

// Runs, runs batted in and the pitcher's runs reach the league's season
// totals (and the line of the scorer's position) in regular-season games
// only, as they reach the players' lines.
TEST_F(RunsScoring, LeagueSeasonTotalsCountRegularSeasonRuns)
{
    LEAGUE league;
    game.league = &league;
    hitters[0]->game_block.game_position = 4;
    game.play_result = RESULT_SINGLE;
    cross({hitters[0], hitters[1]});
    game.score_runners();
    EXPECT_EQ(league.season_batting[0]->r, 2);
    EXPECT_EQ(league.season_batting[0]->rbi, 2);
    EXPECT_EQ(league.season_batting[4]->r, 1);
    EXPECT_EQ(league.season_pitching->r, 2);
    EXPECT_EQ(league.season_pitching->er, 2);

    // The player's run still counts in an exhibition, but the league's totals must stay at the 2
    // from before.
    scheduled.game_type = GAME_TYPE_EXHIBITION;
    cross({hitters[2]});
    game.score_runners();
    EXPECT_EQ(league.season_batting[0]->r, 2);
    EXPECT_EQ(league.season_pitching->r, 2);
    // The league is local to this test while the game belongs to the fixture, so the pointer is
    // dropped before the league goes away.
    game.league = nullptr;
}

TEST_F(RunsScoring, NoRunIsEarnedOnceTheErrorsWouldHaveEndedTheInning)
{
    // In order: 2 + 2 and 1 + 2 reach three outs, so the run is unearned; 0 + 2 does not, so it is
    // earned. Two real outs without error outs leave it earned, and a runner who reached on an
    // error scores unearned even with no outs.
    const struct {
        int16_t outs;
        int32_t error_outs;
        uint8_t reached_on_error;
        int earned;
    } cases[] = {{2, 2, 0, 0}, {1, 2, 0, 0}, {0, 2, 0, 1}, {2, 0, 0, 1}, {0, 0, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outs << " outs, " << c.error_outs << " errors");
        catcher->game_block.game_fielding_record->er = 0;
        game.outs = c.outs;
        game.error_outs = c.error_outs;
        hitters[0]->game_block.reached_on_error = c.reached_on_error;
        cross({hitters[0]});
        game.score_runners();
        EXPECT_EQ(earned(), c.earned);
    }
    // Nor does the reconstruction pay a later runner's bases.
    game.outs = 2;
    game.error_outs = 2;
    game.inning_runners[0] = hitters[1];
    game.inning_runner_count = 1;
    hitters[1]->game_block.error_free_bases = 1;
    game.play_result = RESULT_HOME_RUN;
    // A home run is worth 4 bases and would clear the debt of 1, so the unchanged 1 shows that the
    // method returned before paying.
    game.update_responsible_runners(0);
    EXPECT_EQ(hitters[1]->game_block.error_free_bases, 1);
}

TEST_F(RunsScoring, RunsBattedInOnAPlayThatBringsNone)
{
    const struct {
        uint8_t no_rbi;
        int16_t outs;
        int rbi;
    } cases[] = {{1, 1, 2}, {1, 2, 0}, {0, 2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.no_rbi) << " " << c.outs);
        auto* batter_record = static_cast<SHORT_BATTING_STATS*>(game.batter->game_plate_appearances.get(0));
        // Runs batted in are reset for each case, but runs are not, which is why the first hitter
        // ends with 3.
        batter_record->rbi = 0;
        game.no_rbi_play = c.no_rbi;
        game.outs = c.outs;
        cross({hitters[0], hitters[1], hitters[2]});
        game.score_runners();
        EXPECT_EQ(record_of(game.batter).rbi, c.rbi);
        EXPECT_EQ(game.no_rbi_play, 0);
        EXPECT_EQ(game.scored_runner_count, 0);
    }
    EXPECT_EQ(record_of(hitters[0]).r, 3);
    // Three cases of three runners each make 9, all in the third inning, whose cell has index 2.
    EXPECT_EQ(scheduled.runs[0], 9);
    EXPECT_EQ(scheduled.line_score[0][2], 9);
    EXPECT_EQ(game.inning_runs, 9);
}

// The go-ahead run decides the loser: a runner put on by the relieved
// pitcher makes him the loser, the current one when it is his own runner.
TEST_F(RunsScoring, TheGoAheadRunnersPitcherIsTheLoser)
{
    PLAYER* relieved = game.side_pitcher[1];
    PLAYER* reliever = database->get_player(game.teams[1]->pitching_slots[4]);
    // Both pointers must move to the reliever: the loser and the inherited runs are taken from
    // pitcher, the winner from side_pitcher.
    game.pitcher = reliever;
    game.side_pitcher[1] = reliever;
    hitters[0]->game_block.responsible_pitcher = reliever;
    hitters[1]->game_block.responsible_pitcher = relieved;
    BASIC_PITCHING_STATS line;
    reliever->game_block.game_pitching_line = &line;
    reliever->game_block.save_situation = 1;

    scheduled.runs[0] = 1;
    scheduled.runs[1] = 2;
    // Must agree with the 1 to 2 score, because only a difference from the stored leader triggers
    // the update.
    game.leading_side = 1;
    cross({hitters[0], hitters[1]});  // the second run puts the visitors ahead
    game.score_runners();
    EXPECT_EQ(game.leading_side, 0);
    EXPECT_EQ(game.losing_pitcher, relieved);
    EXPECT_EQ(game.winning_pitcher, game.side_pitcher[0]);
    EXPECT_EQ(reliever->game_block.inherited_scored, 1);
    EXPECT_EQ(line.bs, 1);
    EXPECT_EQ(reliever->game_block.save_situation, 0);
    // The line lives on this test's stack, so it is detached before the teardown clears the game
    // block.
    reliever->game_block.game_pitching_line = nullptr;

    game.batting_side = 1;
    game.fielding_side = 0;
    game.pitcher = game.side_pitcher[0];
    PLAYER* home_hitter = game.lineup_player(1, 1);
    home_hitter->game_block.responsible_pitcher = nullptr;
    cross({home_hitter});  // tied again
    game.score_runners();
    EXPECT_EQ(game.leading_side, 2);
    EXPECT_EQ(game.winning_pitcher, nullptr);
    EXPECT_EQ(game.losing_pitcher, nullptr);
    // From 3 to 3, one run gives a margin of 1 and index 0, the home hitter, who has no
    // responsible pitcher.
    cross({home_hitter});
    game.score_runners();
    EXPECT_EQ(game.losing_pitcher, game.side_pitcher[0]);  // no responsible pitcher: the one on the mound
    EXPECT_EQ(game.winning_pitcher, reliever);
}

TEST_F(RunsScoring, ScoresStopAt250AndLateInningsStayOffTheLineScore)
{
    // One below the cap, so the first of three runners reaches 250 and the other two add only to
    // inning_runs.
    scheduled.runs[0] = 249;
    scheduled.line_score[0][2] = 249;
    cross({hitters[0], hitters[1], hitters[2]});
    game.score_runners();
    EXPECT_EQ(scheduled.runs[0], 250);
    EXPECT_EQ(scheduled.line_score[0][2], 250);
    EXPECT_EQ(game.inning_runs, 3);

    scheduled.runs[0] = 5;
    // An inning beyond the line score's columns: the total still rises from 5 to 6, while both
    // sides' cells must match the copy taken beforehand.
    scheduled.innings = 40;
    uint8_t before[2][SCHEDULED_GAME_INNINGS];
    std::copy(&scheduled.line_score[0][0], &scheduled.line_score[0][0] + 2 * SCHEDULED_GAME_INNINGS, &before[0][0]);
    cross({hitters[0]});
    game.score_runners();
    EXPECT_EQ(scheduled.runs[0], 6);
    EXPECT_TRUE(std::equal(&before[0][0], &before[0][0] + 2 * SCHEDULED_GAME_INNINGS, &scheduled.line_score[0][0]));
}

}  // namespace
