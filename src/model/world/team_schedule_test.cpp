/*
 * Checks the schedule questions against small hand-built schedules. The fixture gives each test a
 * new world with a fixed today, and add_game appends games whose flags the test can still change
 * through the returned pointer. The order of the add_game calls matters, since several answers
 * depend on which matching game comes first. Many games are decoys that would change the result if
 * a filter for deletion, league, type or date were dropped.
 */
#include "model/world/team_schedule.h"

#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"

namespace {

// Takes the day first while set_date takes the month first; mixing them up would turn 10 June into
// 6 October.
CALENDAR_DATE date_of(int day, int month, int year)
{
    CALENDAR_DATE date;
    date.set_date(month, year, day);
    return date;
}

// Teams 1 to 4 in league 5, team 9 in league 7; today is 10 June 2015.
class TeamSchedule : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.world = new WORLD(&database);
        // Ids 5 to 8 also land in league 7, though no test schedules them.
        for (int32_t id = 1; id <= 9; ++id) {
            auto* team = new TEAM("Team", "T", "Nick");
            team->team_id = id;
            team->league_id = id <= 4 ? 5 : 7;
            database.teams.add(team);
        }
        world().current_date = date_of(10, 6, 2015);
        // Gives today a time of day, which matching by day, month and year has to ignore.
        world().current_date.hour = 10;
    }

    WORLD& world() { return *database.world; }

    // Copies the date fields as they are, so a broken date reaches the schedule still broken.
    SCHEDULED_GAME* add_game(int32_t home, int32_t away, const CALENDAR_DATE& date, int32_t league_id = 5,
                             int16_t type = GAME_TYPE_REGULAR_SEASON)
    {
        auto* game = new SCHEDULED_GAME;
        game->league_id = league_id;
        game->home_team = home;
        game->away_team = away;
        game->day = date.day;
        game->month = date.month;
        game->year = date.year;
        game->game_type = type;
        world().add_scheduled_game(game);
        return game;
    }

    DATABASE database{"schedule"};
};

TEST_F(TeamSchedule, LeagueFirstGameDateIsTheEarliestLiveDatedGame)
{
    // Starts from a set date, to show that the function clears it when the league has no games.
    CALENDAR_DATE first = date_of(1, 1, 2000);
    get_league_first_game_date(&first, world(), 5);
    EXPECT_FALSE(first.is_set()) << "a league without games has no first date";

    add_game(1, 2, date_of(12, 4, 2015))->played = 1;
    // Earlier than the expected answer, so it would win if deleted games counted.
    add_game(1, 2, date_of(2, 4, 2015))->deleted = 1;
    add_game(9, 9, date_of(1, 3, 2015), 7);           // another league
    add_game(3, 4, date_of(30, 2, 2015));             // broken date
    add_game(2, 1, date_of(5, 4, 2015));
    add_game(2, 3, date_of(9, 4, 2015));
    get_league_first_game_date(&first, world(), 5);
    // The live dated games of league 5 fall on 12, 5 and 9 April, so the minimum is neither first
    // nor last in the list.
    EXPECT_TRUE(first.equals(date_of(5, 4, 2015)));
}

TEST_F(TeamSchedule, OpponentOnDateAndDoubleheaderCount)
{
    const CALENDAR_DATE day = date_of(8, 6, 2015);
    // First in the list: if it counted, team 1 would get opponent 2 instead of 3.
    add_game(1, 2, day)->deleted = 1;
    SCHEDULED_GAME* first = add_game(3, 1, day);
    SCHEDULED_GAME* second = add_game(3, 1, day);
    add_game(1, 4, day);  // later in the list: not the answer

    // Neither valid value, so a 0 afterwards proves the function wrote it.
    uint8_t home = 9;
    EXPECT_EQ(get_opponent_on_date(world(), day, 1, &home), 3);
    EXPECT_EQ(home, 0);
    EXPECT_EQ(get_opponent_on_date(world(), day, 4, &home), 1);
    EXPECT_EQ(home, 0);
    EXPECT_EQ(get_opponent_on_date(world(), day, 3, &home), 1);
    EXPECT_EQ(home, 1);
    EXPECT_EQ(get_opponent_on_date(world(), date_of(9, 6, 2015), 3, &home), 0);
    EXPECT_EQ(home, 0);
    EXPECT_EQ(get_opponent_on_date(world(), CALENDAR_DATE(), 3, &home), 0) << "unset day";

    EXPECT_EQ(count_games_played_on_date(world(), day, 1), 0);
    // Marking the two games one at a time moves the count from 0 to 1 to 2; the game against team
    // 4 stays unplayed.
    first->played = 1;
    EXPECT_EQ(count_games_played_on_date(world(), day, 1), 1);
    second->played = 1;
    EXPECT_EQ(count_games_played_on_date(world(), day, 1), 2);
    EXPECT_EQ(count_games_played_on_date(world(), day, 2), 0) << "deleted game";
}

TEST_F(TeamSchedule, LastOpponentLooksBackTenDaysAcrossMonthEnds)
{
    uint8_t home = 9;
    // The tenth and last step back from 10 June, so it is just found.
    add_game(9, 1, date_of(31, 5, 2015), 7);  // 10 days before today
    EXPECT_EQ(find_last_opponent(world(), 1, &home), 9);
    EXPECT_EQ(home, 0);

    add_game(2, 1, date_of(10, 6, 2015));  // today does not count
    // Nearer than 31 May, so the answer changes from 9 to 3 and the side from away to home.
    add_game(1, 3, date_of(4, 6, 2015));
    EXPECT_EQ(find_last_opponent(world(), 1, &home), 3);
    EXPECT_EQ(home, 1);

    add_game(4, 2, date_of(30, 5, 2015));  // 11 days before today
    // Team 2 has only today's game and one a day too old, so nothing is found.
    EXPECT_EQ(find_last_opponent(world(), 2, &home), 0);
    EXPECT_EQ(home, 0);

    // From 2 January the fifth step back reaches 28 December, across the year end.
    world().current_date = date_of(2, 1, 2016);
    add_game(4, 2, date_of(28, 12, 2015));
    EXPECT_EQ(find_last_opponent(world(), 2, &home), 4);
}

TEST_F(TeamSchedule, NextSeriesSpansOffDaysWithinElevenDays)
{
    // Team 1 idle for more than 10 days: today's game starts the series.
    add_game(1, 2, date_of(20, 5, 2015));
    add_game(1, 2, date_of(10, 6, 2015));
    add_game(1, 2, date_of(11, 6, 2015));
    // 12 June is an off-day.
    add_game(1, 2, date_of(13, 6, 2015));
    add_game(1, 2, date_of(21, 6, 2015));  // the eleventh day after today
    add_game(1, 2, date_of(22, 6, 2015));  // beyond the scan
    add_game(1, 2, date_of(14, 6, 2015))->deleted = 1;

    TEAM_SERIES series;
    // A leftover count that must be cleared, or it would be added to the result.
    series.games = 77;
    find_next_series(1, world(), &series);
    EXPECT_EQ(series.home_team_id, 1);
    EXPECT_EQ(series.away_team_id, 2);
    // 10, 11, 13 and 21 June count; the off-day does not end the series.
    EXPECT_EQ(series.games, 4);
}

TEST_F(TeamSchedule, NextSeriesSkipsTheLastSeriesAndEndsADayAtAnotherOpponent)
{
    // Makes 3 the last opponent with team 1 away, the pair that the games at team 3 today are
    // compared with.
    add_game(3, 1, date_of(9, 6, 2015));  // last series: team 1 away at 3
    add_game(3, 1, date_of(10, 6, 2015), 5, GAME_TYPE_SPRING_TRAINING);
    add_game(3, 1, date_of(10, 6, 2015));  // goes on with the last series
    add_game(4, 1, date_of(10, 6, 2015));  // the new series
    add_game(4, 1, date_of(11, 6, 2015));
    add_game(4, 2, date_of(12, 6, 2015));  // home team 4 against another: day ends
    add_game(4, 1, date_of(12, 6, 2015));
    add_game(2, 1, date_of(13, 6, 2015));  // team 1 away at another park: day ends
    add_game(4, 1, date_of(13, 6, 2015));
    add_game(4, 1, date_of(14, 6, 2015));

    TEAM_SERIES series;
    find_next_series(1, world(), &series);
    EXPECT_EQ(series.home_team_id, 4);
    EXPECT_EQ(series.away_team_id, 1);
    // 10, 11 and 14 June count. On 12 and 13 June the first game listed shares only one role with
    // the series, so the matching game behind it is never reached.
    EXPECT_EQ(series.games, 3);

    // A team whose only game today goes on with its last series starts none.
    find_next_series(3, world(), &series);
    // The series still holds the result for team 1, so the zeros also show that it was cleared.
    EXPECT_EQ(series.games, 0);
    EXPECT_EQ(series.home_team_id, 0);
    EXPECT_EQ(series.away_team_id, 0);
}

TEST_F(TeamSchedule, CountTeamGamesByTypeAndSide)
{
    add_game(1, 2, date_of(1, 6, 2015));
    add_game(2, 1, date_of(2, 6, 2015));
    add_game(1, 3, date_of(3, 6, 2015), 5, GAME_TYPE_PLAYOFF);
    add_game(4, 1, date_of(4, 6, 2015), 5, GAME_TYPE_SPRING_TRAINING);
    // Would raise the home count from 2 to 3 if deleted games counted.
    add_game(1, 4, date_of(5, 6, 2015))->deleted = 1;
    add_game(2, 3, date_of(6, 6, 2015));

    struct CASE {
        int32_t type;
        int32_t side;
        uint16_t expected;
    };
    // Each row is type, side and expected count for team 1, whose live games are two at home and
    // two away. Its playoff game is at home, so asking for playoff games away gives 0.
    const CASE cases[] = {
        {-1, -1, 4}, {-1, 1, 2}, {-1, 0, 2}, {GAME_TYPE_REGULAR_SEASON, -1, 2}, {GAME_TYPE_REGULAR_SEASON, 1, 1},
        {GAME_TYPE_PLAYOFF, 0, 0}, {GAME_TYPE_SPRING_TRAINING, 0, 1}, {GAME_TYPE_ALL_STAR, -1, 0},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(count_team_games(world(), 1, c.type, c.side), c.expected) << c.type << " " << c.side;
}

}  // namespace
