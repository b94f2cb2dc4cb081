/*
 * Tests playing scheduled games without display and making games for the game screen, on a small
 * database with one league and two generated clubs. Some tests play whole games through sim_a_game
 * with a fixed random seed; others set a score by hand and run only the game's own ending, which
 * makes standings, streaks and series predictable. The screen tests take a game from
 * start_game_for_human, inspect it before its first pitch and free it with its options. The
 * functions under test work on current_database, so the fixture makes one for each test and clears
 * the pointer afterwards.
 */
#include "model/game/sim_a_game.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/world/game_options.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/local_user.h"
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

    // The world holds the new entry, so tests never free it. Each game gets the same date, 10 June
    // 2015, and the same clubs; a test that needs a difference changes the returned entry.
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
        // No setup_game or start_game is called, so no pitch is thrown. The runs must be in the
        // entry before update_streaks and finish_game, which work from the final score. Index 1 is
        // the home side.
        GAME_OPTIONS options;
        GAME* game = scheduled->create_game(&options);
        // A fatal assertion in a helper leaves only the helper; the calling test goes on with its
        // next statement.
        ASSERT_NE(game, nullptr);
        scheduled->runs[1] = static_cast<uint8_t>(home_runs);
        scheduled->runs[0] = static_cast<uint8_t>(away_runs);
        game->update_streaks();
        game->finish_game();
        delete game;
    }

    // Only the database is deleted in TearDown. The league and club pointers are borrowed from it
    // and are valid only while it lives.
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    TEAM* home_team = nullptr;
    TEAM* away_team = nullptr;
};

// Played pitch by pitch to the end: at least nine innings, no tie, each
// side's runs the sum of its line score, and the standings follow the score.
TEST_F(SimAGame, GamesArePlayedToADecisionAndTheLineScoreAddsUp)
{
    // The fixed seed gives the same 300 games on each run, so a failure can be repeated.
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
            // The sum runs over all the stored innings, not just those played, so an unplayed
            // inning must hold 0 for the total to match.
            for (int inning = 0; inning < SCHEDULED_GAME_INNINGS; ++inning)
                sum += game->line_score[side][inning];
            ASSERT_EQ(sum, game->runs[side]);
        }
    }
    EXPECT_EQ(home_team->standing.g, 300);
    // With no ties, each game gives exactly one of the two clubs a win, so their wins together
    // equal the number of games.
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
    // Two wins and then a loss leave the home club at -1, not at 1: a change of result starts the
    // streak again with the other sign. The away club mirrors it with 1.
    EXPECT_EQ(home_team->standing.streak, -1);
    EXPECT_EQ(away_team->standing.w, 1);
    EXPECT_EQ(away_team->standing.l, 2);
    EXPECT_EQ(away_team->standing.streak, 1);

    ASSERT_EQ(home_team->game_results.count, 3);
    ASSERT_EQ(away_team->game_results.count, 3);
    // Results are kept in the order played: index 0 is the 9-0 home win, and index 2 is the game
    // the away club won 1-0. Each club sees the score from its own side.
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

// The league's season totals take the game's lines and stay the league's
// lines of its season: every out and plate appearance adds without copying
// the identity of the empty line it came in.
TEST_F(SimAGame, TheLeagueSeasonTotalsKeepTheirYearAndLeagueThroughARegularGame)
{
    // The identity fields are set before the game so that a play which overwrote them with those
    // of its own empty line would show up below.
    PITCHING_STATS& pitching = *league->season_pitching;
    BATTING_STATS& batting = *league->season_batting[0];
    pitching.year = batting.year = 2015;
    pitching.league_id = batting.league_id = 1;
    pitching.level_id = batting.level_id = 1;
    duva_srand(3);
    sim_a_game(add_game(GAME_TYPE_REGULAR_SEASON));
    // When the home side leads after the top of the ninth, the bottom is not played: 9 innings
    // pitched by one side and 8 by the other make 17, the fewest in a full game.
    EXPECT_GE(pitching.ip, 17) << "both sides' outs";
    EXPECT_GT(batting.pa, 60);
    EXPECT_EQ(pitching.year, 2015);
    EXPECT_EQ(pitching.league_id, 1);
    EXPECT_EQ(pitching.level_id, 1);
    EXPECT_EQ(batting.year, 2015);
    EXPECT_EQ(batting.league_id, 1);
    EXPECT_EQ(batting.level_id, 1);
}

// Every play adds only counters to the league's season lines; when the game
// ends their rates are derived from them, as if each play had derived them.
TEST_F(SimAGame, TheLeagueSeasonRatesAreDerivedWhenTheGameEnds)
{
    duva_srand(5);
    sim_a_game(add_game(GAME_TYPE_REGULAR_SEASON));
    // Zero means that no season line still waits for its rates to be derived.
    EXPECT_EQ(league->season_rates_due, 0u);
    const BATTING_STATS& batting = *league->season_batting[0];
    const PITCHING_STATS& pitching = *league->season_pitching;
    // Both divisors are checked first, so the formulas below never divide by zero.
    ASSERT_GT(batting.ab, 0);
    ASSERT_GT(pitching.ip, 0);
    EXPECT_DOUBLE_EQ(batting.avg, double(batting.h) / batting.ab);
    // ip holds whole innings and ipf the extra thirds. With 6 innings, 1 third and 2 earned runs,
    // this is 18 / 6.333, about 2.84. The factor 0.333 is part of the expected value; an exact
    // third would give a slightly different result.
    EXPECT_DOUBLE_EQ(pitching.era, pitching.er * 9.0 / (pitching.ip + 0.333 * pitching.ipf));
    // A copy of the counters is derived afresh. The comparison is exact, without tolerance,
    // because the same calculation on the same counters must give identical doubles.
    BATTING_STATS rederived;
    rederived.assign(batting);
    rederived.derive_added_rates();
    // Pointers to members let one loop compare the same rate in both objects; a further rate only
    // needs adding to the list.
    for (double BATTING_STATS::*rate : {&BATTING_STATS::avg, &BATTING_STATS::obp, &BATTING_STATS::slg,
                                         &BATTING_STATS::ops, &BATTING_STATS::woba, &BATTING_STATS::rc})
        EXPECT_EQ(batting.*rate, rederived.*rate);
    PITCHING_STATS rederived_pitching;
    rederived_pitching.assign(pitching);
    rederived_pitching.derive_added_rates();
    for (double PITCHING_STATS::*rate : {&PITCHING_STATS::era, &PITCHING_STATS::whip, &PITCHING_STATS::fip,
                                          &PITCHING_STATS::k9, &PITCHING_STATS::avg, &PITCHING_STATS::babip})
        EXPECT_EQ(pitching.*rate, rederived_pitching.*rate);
}

TEST_F(SimAGame, OtherGamesLeaveTheStandingsAlone)
{
    // All three are played to the end like a regular game, so the untouched standings come from
    // the game type and not from a game that was skipped.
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
    // Slot 0 is club 2, the away side of these games, so a 0-1 home loss adds to result0. In a
    // best of 3, two wins decide the series.
    series->team_id0 = 2;
    series->team_id1 = 1;
    series->best_of = 3;
    league->playoff_series.add(series);
    SCHEDULED_GAME* later = add_game(GAME_TYPE_PLAYOFF);
    // This game stays unplayed while the two on day 10 decide the series, so it is the one left
    // over to be deleted.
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
    // Had the 9-0 home win counted, played would be 3 and result1 would be 1.
    EXPECT_EQ(series->played, 2);
    EXPECT_EQ(series->result1, 0);
    EXPECT_EQ(series->winner, 2);
}

// ---- Games for the game screen ----------------------------------------------

// The game screen's remembered choices are global: each test puts them back.
struct SAVED_SCREEN_CHOICES {
    // The copy is taken when the object is made, so it must be declared before a test changes any
    // choice. The destructor also runs when a failed assertion leaves the test early.
    LOCAL_USER saved = local_user;
    ~SAVED_SCREEN_CHOICES() { local_user = saved; }
};

// The caller owns the game and its options.
void end_watched(GAME* game)
{
    // The options are reached only through the game, so their pointer is taken before the game is
    // deleted.
    GAME_OPTIONS* options = game->options;
    delete game;
    delete options;
}

TEST_F(SimAGame, AGameForTheScreenIsWatchedSetUpNotStartedAndHumanOnlyWhereAClubIsHuman)
{
    SAVED_SCREEN_CHOICES keep;
    // The computer takes offence, pitching and baserunning; the human keeps
    // defence and substitutions; the warm-up rule is on.
    remember_computer_switch(SWITCH_OFFENSE, 1);
    remember_computer_switch(SWITCH_DEFENSE, 0);
    remember_computer_switch(SWITCH_PITCHING, 1);
    remember_computer_switch(SWITCH_SUBSTITUTIONS, 0);
    remember_computer_switch(SWITCH_BASERUNNING, 1);
    local_user.use_warmup_rule = 1;

    SCHEDULED_GAME* scheduled = add_game(GAME_TYPE_REGULAR_SEASON);
    GAME* neither = start_game_for_human(scheduled);
    ASSERT_NE(neither, nullptr);
    EXPECT_EQ(neither->auto_play, 0);
    EXPECT_EQ(neither->options->background_game, 0);
    EXPECT_EQ(neither->options->pitcher_warmup, 1);
    EXPECT_EQ(neither->use_warmup_rule, 1) << "the game plays by the choice";
    EXPECT_EQ(neither->awaiting_start, 1) << "the game screen starts it";
    EXPECT_EQ(scheduled->in_progress, 0);
    EXPECT_EQ(scheduled->played, 0);
    for (int side = 0; side < 2; side++) {
        // Neither club is human yet, so the switches remembered above must have no effect on
        // either side.
        EXPECT_EQ(neither->options->human_control[side], 0) << side;
        // Adding the flags checks five at once: the sum of flags that are 0 or 1 is 0 only when
        // none is set.
        EXPECT_EQ(neither->human_offence_intents[side] + neither->human_positioning[side]
                      + neither->human_defence_intents[side] + neither->human_substitutions[side]
                      + neither->human_baserunning[side],
                  0)
            << "the computer manages side " << side;
        EXPECT_NE(neither->teams[side]->position_players[1], 0) << "a starter for side " << side;
    }
    end_watched(neither);

    // The same entry can be used again because the first game was never started: played and
    // in_progress are still 0.
    home_team->human_team = 1;
    GAME* home_human = start_game_for_human(scheduled);
    ASSERT_NE(home_human, nullptr);
    const GAME_OPTIONS* options = home_human->options;
    EXPECT_EQ(options->human_control[0], 0);
    EXPECT_EQ(options->computer_offense[0] + options->computer_baserunning[0], 0) << "a computer side has no switches";
    EXPECT_EQ(options->human_control[1], 1);
    // A switch says what the computer does, and the game's flags say what the human does, so they
    // run opposite ways: offence switch 1 gives human_offence_intents 0, defence switch 0 gives
    // human_positioning 1.
    EXPECT_EQ(options->computer_offense[1], 1);
    EXPECT_EQ(options->computer_defense[1], 0);
    EXPECT_EQ(home_human->human_offence_intents[1], 0);
    EXPECT_EQ(home_human->human_positioning[1], 1);
    // This stays 0 although the defence switch is 0, so it does not simply follow that switch as
    // human_positioning does.
    EXPECT_EQ(home_human->human_defence_intents[1], 0);
    EXPECT_EQ(home_human->human_substitutions[1], 1);
    EXPECT_EQ(home_human->human_baserunning[1], 0);
    EXPECT_EQ(home_human->human_positioning[0] + home_human->human_substitutions[0], 0);
    EXPECT_EQ(home_human->auto_play, 0);
    end_watched(home_human);
}

TEST_F(SimAGame, AGameForTheScreenIsPlayedInTheSpringBallparkInSpringTraining)
{
    // The order matters: this park is added first, which makes it the one the fallback at the end
    // of the test must find.
    PARK* home_park = new PARK();
    home_park->name.set("Home Field");
    database->set_park(home_park);
    PARK* spring = new PARK();
    spring->name.set("Spring Ballpark");
    database->set_park(spring);
    home_team->park_id = home_park->park_id;

    GAME* regular = start_game_for_human(add_game(GAME_TYPE_REGULAR_SEASON));
    ASSERT_NE(regular, nullptr);
    EXPECT_EQ(regular->park, home_park);
    end_watched(regular);
    GAME* training = start_game_for_human(add_game(GAME_TYPE_SPRING_TRAINING));
    ASSERT_NE(training, nullptr);
    // The club's own park is still home_park, so the spring park can only have come from the game
    // type.
    EXPECT_EQ(training->options->park_id, spring->park_id);
    EXPECT_EQ(training->park, spring);
    end_watched(training);
    // Without a park of that name the game falls back to the first park.
    spring->name.set("Grapefruit Field");
    // The club now plays in the renamed second park. If the game used the club's park instead of
    // the first one, the check on home_park would fail.
    home_team->park_id = spring->park_id;
    GAME* fallback = start_game_for_human(add_game(GAME_TYPE_SPRING_TRAINING));
    ASSERT_NE(fallback, nullptr);
    // A park id of 0 in the options stands for no park found; the game itself then settles on one.
    EXPECT_EQ(fallback->options->park_id, 0);
    EXPECT_EQ(fallback->park, home_park);
    end_watched(fallback);
}

TEST_F(SimAGame, NoGameForTheScreenWhenTheGameCannotBePlayed)
{
    EXPECT_EQ(start_game_for_human(nullptr), nullptr);
    // Each case has its own entry with a single obstacle, so a null result can be put down to that
    // obstacle alone.
    SCHEDULED_GAME* played = add_game(GAME_TYPE_REGULAR_SEASON);
    played->played = 1;
    EXPECT_EQ(start_game_for_human(played), nullptr);
    SCHEDULED_GAME* deleted = add_game(GAME_TYPE_REGULAR_SEASON);
    deleted->deleted = 1;
    EXPECT_EQ(start_game_for_human(deleted), nullptr);
    SCHEDULED_GAME* no_club = add_game(GAME_TYPE_REGULAR_SEASON);
    // No club has id 99. The entry is neither played nor deleted, so it gets past the first check
    // and is refused only later, after the options have been made.
    no_club->away_team = 99;
    EXPECT_EQ(start_game_for_human(no_club), nullptr);
    // A game that fails its set-up: the options and the game are freed (the
    // sanitizer build sees a leak otherwise) and the game stays unplayed.
    league->deleted = 1;
    SCHEDULED_GAME* unplayable = add_game(GAME_TYPE_REGULAR_SEASON);
    EXPECT_EQ(start_game_for_human(unplayable), nullptr);
    // A failed set-up must not mark the entry as played, or later attempts would be turned away at
    // the first check.
    EXPECT_EQ(unplayable->played, 0);
    league->deleted = 0;
}

}  // namespace
