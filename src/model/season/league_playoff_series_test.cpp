/*
 * Tests how a league derives its playoff format from its structure, and how it creates, decides,
 * cancels and clears games on the schedule. The format and series-length tests work mostly on bare
 * LEAGUE objects. The others share a fixture that installs its own database as current_database,
 * with two leagues and four teams, and puts the old one back afterwards. Most of them compare the
 * games still live, written as short texts in list order, so one comparison covers dates, home
 * sides and deletions. The second league is there to show that its games are left alone.
 */
#include "model/league/league.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"

namespace {

// Gives every sub-league the same number of divisions, since set_default_playoff_format looks only
// at the first. Returns the league it was given.
LEAGUE* make_structure(LEAGUE* league, int sub_leagues, int divisions)
{
    for (int s = 0; s < sub_leagues; ++s) {
        auto* sub_league = new SUB_LEAGUE;
        for (int d = 0; d < divisions; ++d)
            sub_league->divisions.add(new DIVISION);
        league->sub_leagues.add(sub_league);
    }
    return league;
}

TEST(PlayoffFormat, DefaultsFollowTheStructure)
{
    // The structure and the mode and split wished for, followed by what the format should become.
    struct CASE {
        int sub_leagues, divisions;
        uint16_t mode;
        uint8_t split;
        uint16_t expected_mode, wildcards, rounds;
        uint8_t expected_split;
    };
    const CASE cases[] = {
        {2, 3, 0, 0, 1, 1, 3, 0},
        {2, 3, 0, 1, 1, 1, 3, 0},  // 3 / 2 is odd: no split season
        {2, 4, 0, 1, 0, 0, 4, 1},  // split season: 2 + lg(8) - 1
        {2, 2, 0, 0, 0, 0, 2, 0},
        {1, 1, 0, 0, 1, 1, 1, 0},
        {2, 4, 1, 0, 1, 4, 4, 0},  // mode 1 with 4 divisions: 4 wild cards, n + 2 rounds
        {3, 4, 1, 0, 1, 4, 5, 0},
        {2, 6, 0, 1, 1, 2, 4, 0},  // 6 / 2 is odd
        {2, 4, 0, 0, 0, 0, 3, 0},  // a power of two keeps mode 0
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.sub_leagues) + "x" + std::to_string(c.divisions) + " mode "
                     + std::to_string(c.mode) + " split " + std::to_string(c.split));
        // A fresh league for each case, because the call changes the mode and split it starts
        // from.
        LEAGUE league;
        make_structure(&league, c.sub_leagues, c.divisions);
        league.playoff_mode = c.mode;
        league.split_season = c.split;
        // A leftover value, so a case that expects 0 wild cards shows that they were reset.
        league.playoff_wildcards = 9;
        league.set_default_playoff_format();
        EXPECT_EQ(league.playoff_mode, c.expected_mode);
        EXPECT_EQ(league.playoff_wildcards, c.wildcards);
        EXPECT_EQ(league.playoff_rounds, c.rounds);
        EXPECT_EQ(league.split_season, c.expected_split);
    }
    // No sub-league yet: no negative round count.
    LEAGUE empty;
    // The sum is 0 + 0 - 1, which has to be stored as 0 and not wrap round.
    empty.set_default_playoff_format();
    EXPECT_EQ(empty.playoff_rounds, 0);
}

// Teams 1 and 2 belong to sub-league 0 of league 1, teams 3 and 4 to sub-league 1. Today is 1
// October 2021, so the first game of a new series falls on the 2nd.
class LeagueSeries : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_database = current_database;
        // The league methods find world and teams through this global, so it must be set before
        // the tests call them.
        current_database = &database;
        database.world = new WORLD(&database);
        world = database.world;
        world->current_date.set_date(10, 2021, 1);
        league = add_league(1);
        other = add_league(2);
        for (int32_t id = 1; id <= 4; ++id) {
            auto* team = new TEAM("City", "CTY", "Nicks");
            team->team_id = id;
            team->league_id = 1;
            team->sub_league_id = id <= 2 ? 0 : 1;
            database.teams.add(team);
        }
    }

    // The database is a member and goes with the fixture, so the global must not keep pointing at
    // it.
    void TearDown() override { current_database = saved_database; }

    LEAGUE* add_league(int32_t id)
    {
        auto* made = new LEAGUE;
        made->league_id = id;
        make_structure(made, 2, 1);
        world->leagues.add(made);
        return made;
    }

    // The game is in September 2021 and already played, with a run on the board, so that clearing
    // a result can be seen. A test that wants it cancelled has to set played back to 0 first.
    SCHEDULED_GAME* add_game(int32_t league_id, int16_t type, int32_t home, int32_t away, int day = 5)
    {
        auto* game = new SCHEDULED_GAME;
        game->league_id = league_id;
        game->game_type = type;
        game->home_team = home;
        game->away_team = away;
        game->day = static_cast<uint8_t>(day);
        game->month = 9;
        game->year = 2021;
        game->played = 1;
        game->runs[0] = 3;
        world->add_scheduled_game(game);
        return game;
    }

    SCHEDULED_GAME* game_at(int32_t i) const { return static_cast<SCHEDULED_GAME*>(world->scheduled_games.get(i)); }

    // "day home-away" of every game not deleted, in list order.
    std::vector<std::string> live_games() const
    {
        std::vector<std::string> result;
        for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
            const SCHEDULED_GAME* game = game_at(i);
            if (game && !game->deleted)
                result.push_back(std::to_string(game->day) + " " + std::to_string(game->home_team) + "-"
                                 + std::to_string(game->away_team));
        }
        return result;
    }

    DATABASE database{"Series.lg"};
    WORLD* world = nullptr;
    LEAGUE* league = nullptr;
    LEAGUE* other = nullptr;
    DATABASE* saved_database = nullptr;
};

TEST_F(LeagueSeries, ABestOfSevenPlaysTheDefaultPatternFromTomorrow)
{
    league->round_best_of[0] = 7;
    // Pattern 0 is replaced by the default for seven games, and the test expects to find 3 stored
    // in the league afterwards.
    league->round_home_pattern[0] = 0;
    league->create_playoff_series(1, 2);  // team 2 has home field

    ASSERT_EQ(league->playoff_series.count, 1);
    const auto* series = static_cast<PLAYOFF_SERIES*>(league->playoff_series.get(0));
    EXPECT_EQ(series->team_id0, 1);
    EXPECT_EQ(series->team_id1, 2);
    EXPECT_EQ(series->best_of, 7);
    EXPECT_EQ(series->round, 0);
    EXPECT_EQ(league->round_home_pattern[0], 3);
    // Two games at team 2, three at team 1 and two at team 2 again, with a free day at each
    // change: the 4th and the 8th.
    EXPECT_EQ(live_games(),
              (std::vector<std::string>{"2 2-1", "3 2-1", "5 1-2", "6 1-2", "7 1-2", "9 2-1", "10 2-1"}));
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        const SCHEDULED_GAME* game = game_at(i);
        EXPECT_EQ(game->league_id, 1);
        EXPECT_EQ(game->game_type, GAME_TYPE_PLAYOFF);
        EXPECT_EQ(game->time, 1905);
        EXPECT_EQ(game->extra_game, 1);
        EXPECT_EQ(game->month, 10);
    }

    // Custom playoffs keep the stored pattern: 5 is "3 home, 3 away, 1 home".
    league->custom_playoffs = 1;
    // Moves the league to its second round, so length and pattern now come from index 1.
    league->playoff_round = 1;
    league->round_best_of[1] = 7;
    league->round_home_pattern[1] = 5;
    // Takes the first series off the schedule, so that live_games shows only the new one.
    world->delete_league_games(1, false);
    league->create_playoff_series(3, 4);
    EXPECT_EQ(league->round_home_pattern[1], 5);
    EXPECT_EQ(live_games(),
              (std::vector<std::string>{"2 4-3", "3 4-3", "4 4-3", "6 3-4", "7 3-4", "8 3-4", "10 4-3"}));
}

TEST_F(LeagueSeries, OneGameSeriesAndLengthsWithoutASchedule)
{
    league->round_best_of[0] = 1;
    league->create_playoff_series(3, 4);
    EXPECT_EQ(live_games(), (std::vector<std::string>{"2 4-3"}));
    auto* series = static_cast<PLAYOFF_SERIES*>(league->playoff_series.get(0));
    // Played before the check, because deciding the series cancels every game that is still
    // unplayed.
    game_at(0)->played = 1;
    series->played = 1;
    // result1 counts the wins of team_id1, here team 4.
    series->result1 = 1;
    EXPECT_TRUE(league->check_series_decided(series));
    EXPECT_EQ(series->winner, 4);

    // A length no schedule has makes the record and no games.
    league->round_best_of[0] = 4;
    league->create_playoff_series(1, 2);
    EXPECT_EQ(league->playoff_series.count, 2);
    // Still only the game of the first series.
    EXPECT_EQ(live_games().size(), 1u);
}

TEST_F(LeagueSeries, ADecidedSeriesCancelsOnlyItsLeaguesRemainingGames)
{
    league->round_best_of[0] = 5;
    league->create_playoff_series(1, 2);
    // Days 2, 3 (team 2 home), 5, 6 (team 1 home), 8: the default pattern.
    ASSERT_EQ(live_games(), (std::vector<std::string>{"2 2-1", "3 2-1", "5 1-2", "6 1-2", "8 2-1"}));
    // Added after the series, so the games at index 0 to 2 are still the first three of the
    // series.
    SCHEDULED_GAME* stray = add_game(2, GAME_TYPE_PLAYOFF, 1, 2, 20);  // another league, same teams
    stray->played = 0;
    auto* series = static_cast<PLAYOFF_SERIES*>(league->playoff_series.get(0));
    // The check comes before each win, so it is refused at 0, 1 and 2 wins. The third win is a
    // majority of five and decides the series after the loop.
    for (int g = 0; g < 3; ++g) {
        EXPECT_FALSE(league->check_series_decided(series));
        game_at(g)->played = 1;
        series->played++;
        series->result0++;
    }
    EXPECT_TRUE(league->check_series_decided(series));
    EXPECT_EQ(series->finished, 1);
    EXPECT_EQ(series->winner, 1);
    EXPECT_EQ(series->played, 3);
    // The games of days 6 and 8 go; the played ones and the other league's stay.
    EXPECT_EQ(live_games(), (std::vector<std::string>{"2 2-1", "3 2-1", "5 1-2", "20 1-2"}));

    // The order of the two teams does not matter for the search.
    EXPECT_EQ(league->find_playoff_series(2, 1), series);
    EXPECT_EQ(league->find_playoff_series(1, 2), series);
    EXPECT_EQ(league->find_playoff_series(1, 3), nullptr);
}

TEST_F(LeagueSeries, CancellingWithAnyTeam)
{
    SCHEDULED_GAME* a = add_game(1, GAME_TYPE_PLAYOFF, 1, 2);
    SCHEDULED_GAME* b = add_game(1, GAME_TYPE_PLAYOFF, 3, 4);
    SCHEDULED_GAME* c = add_game(1, GAME_TYPE_REGULAR_SEASON, 1, 2);
    // add_game makes played games, and those are never cancelled.
    for (SCHEDULED_GAME* game : {a, b, c})
        game->played = 0;
    // Every playoff game of team 2, whoever the opponent is. Game b has neither team 2 nor a
    // reason to go until both ids are 0.
    league->cancel_playoff_games(2, 0);
    EXPECT_EQ(a->deleted, 1);
    EXPECT_EQ(b->deleted, 0);
    league->cancel_playoff_games(0, 0);
    EXPECT_EQ(b->deleted, 1);
    // A regular-season game stays even when both teams are left open.
    EXPECT_EQ(c->deleted, 0);
}

TEST_F(LeagueSeries, ResettingAndClearingTheSchedule)
{
    SCHEDULED_GAME* regular = add_game(1, GAME_TYPE_REGULAR_SEASON, 1, 2);
    SCHEDULED_GAME* spring = add_game(1, GAME_TYPE_SPRING_TRAINING, 1, 2);
    SCHEDULED_GAME* playoff = add_game(1, GAME_TYPE_PLAYOFF, 1, 2);
    SCHEDULED_GAME* added = add_game(1, GAME_TYPE_REGULAR_SEASON, 1, 2);
    // Marks it as a game added to the schedule, which is what sets it apart from the first regular
    // game when the season is reset.
    added->extra_game = 1;
    SCHEDULED_GAME* foreign = add_game(2, GAME_TYPE_PLAYOFF, 1, 2);

    league->reset_season_games(1);
    EXPECT_EQ(playoff->deleted, 1);
    EXPECT_EQ(spring->deleted, 0);
    EXPECT_EQ(regular->played, 1);
    // Brought back so that the next reset has to delete it itself.
    playoff->deleted = 0;

    // The first regular game stays with its result wiped; spring, playoff and added games go.
    league->reset_season_games(0);
    EXPECT_EQ(spring->deleted, 1);
    EXPECT_EQ(playoff->deleted, 1);
    EXPECT_EQ(added->deleted, 1);
    EXPECT_EQ(regular->deleted, 0);
    EXPECT_EQ(regular->played, 0);
    EXPECT_EQ(regular->runs[0], 0);
    EXPECT_EQ(foreign->deleted, 0);

    // A sub-league clears only games between two existing teams one of
    // which is its own.
    SCHEDULED_GAME* first = add_game(1, GAME_TYPE_REGULAR_SEASON, 1, 2);     // sub-league 0
    SCHEDULED_GAME* second = add_game(1, GAME_TYPE_REGULAR_SEASON, 3, 4);    // sub-league 1
    SCHEDULED_GAME* mixed = add_game(1, GAME_TYPE_ALL_STAR, 3, 1);
    // There is no team 77, so no sub-league can claim this game even though team 3 is in
    // sub-league 1.
    SCHEDULED_GAME* unknown = add_game(1, GAME_TYPE_REGULAR_SEASON, 3, 77);
    league->clear_schedule(1);
    // Both of its teams are in sub-league 0, so it keeps its result too.
    EXPECT_EQ(first->deleted, 0);
    EXPECT_EQ(first->played, 1);
    EXPECT_EQ(second->deleted, 1);
    EXPECT_EQ(second->played, 0);
    EXPECT_EQ(mixed->deleted, 1);
    EXPECT_EQ(unknown->deleted, 0);
    // A negative index asks for no teams, so now the game with the unknown team goes as well.
    league->clear_schedule(-1);
    EXPECT_EQ(first->deleted, 1);
    EXPECT_EQ(unknown->deleted, 1);
    EXPECT_EQ(regular->deleted, 1);
    EXPECT_EQ(foreign->deleted, 0);
}

TEST_F(LeagueSeries, TheLastScheduledDateIsNeverBeforeTheStart)
{
    // 2 April 2021, 13:05. The time of day shows later whether the answer is this start or the
    // date of a game.
    league->start_date.set_date_time(4, 2021, 2, 13, 5, 0);
    add_game(1, GAME_TYPE_PLAYOFF, 1, 2, 28);
    add_game(2, GAME_TYPE_REGULAR_SEASON, 1, 2, 29);
    // The league has only a playoff game so far, and the later game is another league's. Neither
    // counts, so the start comes back with its time.
    CALENDAR_DATE last = league->get_last_scheduled_game_date();
    EXPECT_EQ(last.month, 4);
    EXPECT_EQ(last.day, 2);
    EXPECT_EQ(last.hour, 13);
    EXPECT_EQ(last.minute, 5);

    // Later than the game added next, but deleted, so the 12th is the answer.
    add_game(1, GAME_TYPE_REGULAR_SEASON, 1, 2, 27)->deleted = 1;
    add_game(1, GAME_TYPE_REGULAR_SEASON, 1, 2, 12);
    last = league->get_last_scheduled_game_date();
    EXPECT_EQ(last.month, 9);
    EXPECT_EQ(last.day, 12);
    // A date taken from a game has no time of day, unlike the start.
    EXPECT_EQ(last.hour, 0);
}

TEST(SeriesLength, UnknownLengthsAreMadeOddAndAtMostNine)
{
    // Even lengths go up to the next odd one, 0 becomes 1, and everything above 9 becomes 9.
    const uint16_t given[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 500};
    const uint16_t made[] = {1, 1, 3, 3, 5, 5, 7, 7, 9, 9, 9, 9, 9};
    for (size_t i = 0; i < sizeof given / sizeof given[0]; ++i)
        EXPECT_EQ(coerce_series_length(given[i]), made[i]) << given[i];

    LEAGUE league;
    league.name.set("Coast League");
    // The log is shared by the whole program; it is emptied so that only this call's line can be
    // found in it.
    gs_startup_log.set("");
    // Index 2 appears in the log as round 3, and best of 4 becomes 5. The call still succeeds.
    EXPECT_TRUE(league.set_round_best_of(2, 4));
    EXPECT_EQ(league.round_best_of[2], 5);
    EXPECT_NE(std::string(gs_startup_log.c_str()).find("League = Coast League: round 3 was best of 4"),
              std::string::npos);
    gs_startup_log.set("");
    EXPECT_TRUE(league.set_round_best_of(3, 9));
    EXPECT_EQ(league.round_best_of[3], 9);
    // A length that needs no change writes nothing to the log.
    EXPECT_STREQ(gs_startup_log.c_str(), "");
    // The first index past the end and a negative one are both refused.
    EXPECT_FALSE(league.set_round_best_of(LEAGUE_PLAYOFF_ROUNDS, 5));
    EXPECT_FALSE(league.set_round_best_of(-1, 5));
}

}  // namespace
