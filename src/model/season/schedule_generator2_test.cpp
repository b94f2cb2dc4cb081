#include "model/season/schedule_generator2.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/season/schedule_arrays.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/game_random.h"
#include "platform/sys/message_box.h"

namespace {

std::vector<std::string> boxes;

int record_box(const char*, const char* text)
{
    boxes.push_back(text);
    return MESSAGE_BOX_ANSWER_OK;
}

CALENDAR_DATE date_of(int day, int month, int year)
{
    CALENDAR_DATE date;
    date.set_date(month, year, day);
    return date;
}

TEST(ScheduleArrays, ABadIndexIsReportedReadsZeroAndWritesNothing)
{
    boxes.clear();
    set_message_box_answer_provider(record_box);
    ARRAY_2D_SHORT shorts(3, 2);
    shorts.set(2, 1, 7);
    EXPECT_EQ(shorts.get(2, 1), 7);
    shorts.set(3, 0, 9);
    EXPECT_EQ(shorts.get(3, 0), 0);
    EXPECT_EQ(shorts.get(-1, 0), 0);
    EXPECT_EQ(shorts.get(0, 2), 0);
    ARRAY_3D_SHORT cube(2, 2, 2);
    cube.set(1, 1, 1, 5);
    EXPECT_EQ(cube.get(1, 1, 1), 5);
    EXPECT_EQ(cube.get(0, 0, 0), 0);
    EXPECT_EQ(cube.get(0, 0, 2), 0);
    ARRAY_2D_LONG longs(1, 1);
    EXPECT_EQ(longs.get(0, 5), 0);
    ARRAY_2D_CBOOL bools(1, 1);
    bools.set(1, 0, 1);
    // Nothing spilled into the storage of the other elements.
    EXPECT_EQ(shorts.get(0, 0), 0);
    EXPECT_EQ(shorts.get(0, 1), 0);
    set_message_box_answer_provider(nullptr);
    const std::vector<std::string> expected = {
        "ARRAY_2D_SHORT::is_index_ok - invalid element_x", "ARRAY_2D_SHORT::is_index_ok - invalid element_x",
        "ARRAY_2D_SHORT::is_index_ok - invalid element_x", "ARRAY_2D_SHORT::is_index_ok - invalid element_y",
        "ARRAY_3D_SHORT::is_index_ok - invalid element_z", "ARRAY_2D_LONG::is_index_ok - invalid element_y",
        "ARRAY_2D_CBOOL::is_index_ok - invalid element_x"};
    EXPECT_EQ(boxes, expected);
}

// A league of two sub-leagues of one division each, teams 1.. in the first
// and the rest in the second; the world's date lies before the season.
class ScheduleGenerator : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_database = current_database;
        current_database = &database;
        database.world = new WORLD(&database);
        world = database.world;
        world->current_date = date_of(1, 1, 2014);
        league = new LEAGUE;
        league->league_id = 3;
        league->name.set("Test League");
        league->allstar_game = 0;
        world->leagues.add(league);
        boxes.clear();
        set_message_box_answer_provider(record_box);
        duva_srand(17);
    }
    void TearDown() override
    {
        set_message_box_answer_provider(nullptr);
        current_database = saved_database;
    }

    void make_sub_leagues(int first, int second)
    {
        int counts[2] = {first, second};
        for (int s = 0; s < 2; ++s) {
            auto* sub_league = new SUB_LEAGUE;
            auto* division = new DIVISION;
            sub_league->divisions.add(division);
            league->sub_leagues.add(sub_league);
            for (int t = 0; t < counts[s]; ++t) {
                auto* team = new TEAM("City", "CTY", "Nicks");
                team->team_id = database.teams.count + 1;
                team->league_id = league->league_id;
                team->sub_league_id = s;
                database.teams.add(team);
                division->add_team_id(team->team_id);
            }
        }
    }

    bool generate(int games, int series, int type = GAME_TYPE_REGULAR_SEASON)
    {
        SCHEDULE_GENERATOR2 generator(league->league_id, games, start, series, type);
        return generator.generate();
    }

    std::vector<const SCHEDULED_GAME*> live_games() const
    {
        std::vector<const SCHEDULED_GAME*> result;
        for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
            auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(i));
            if (game && !game->deleted)
                result.push_back(game);
        }
        return result;
    }

    // Days from the start to each day that has a game of the type.
    std::set<int32_t> game_days(int type = GAME_TYPE_REGULAR_SEASON) const
    {
        std::set<int32_t> days;
        for (const SCHEDULED_GAME* game : live_games())
            if (game->game_type == type)
                days.insert(game->get_date().days_since(start));
        return days;
    }

    struct TEAM_COUNT {
        int games = 0, home = 0;
    };
    // Per team: games and home games; fails when a team plays twice a day or
    // meets a team of the other sub-league.
    std::map<int32_t, TEAM_COUNT> count_games(int type = GAME_TYPE_REGULAR_SEASON) const
    {
        std::map<int32_t, TEAM_COUNT> counts;
        std::set<std::pair<int32_t, int32_t>> team_days;
        for (const SCHEDULED_GAME* game : live_games()) {
            if (game->game_type != type)
                continue;
            int32_t day = game->get_date().days_since(start);
            for (int32_t team : {game->home_team, game->away_team})
                EXPECT_TRUE(team_days.insert({team, day}).second) << "team " << team << " day " << day;
            EXPECT_EQ(database.get_team(game->home_team)->sub_league_id,
                      database.get_team(game->away_team)->sub_league_id);
            EXPECT_NE(game->home_team, game->away_team);
            EXPECT_EQ(game->league_id, league->league_id);
            ++counts[game->home_team].games;
            ++counts[game->home_team].home;
            ++counts[game->away_team].games;
        }
        return counts;
    }

    DATABASE database{"Generator.lg"};
    DATABASE* saved_database = nullptr;
    WORLD* world = nullptr;
    LEAGUE* league = nullptr;
    CALENDAR_DATE start = date_of(1, 4, 2014);
};

TEST_F(ScheduleGenerator, EveryTeamPlaysItsGamesHalfAtHomeOncePerDay)
{
    make_sub_leagues(6, 6);
    struct CASE {
        int asked, games, first_off_day;
    };
    // The first off day tells the series lengths of the first slots: it
    // follows the slot that brings twelve days in a row. 162: 3+3+3+3;
    // 160: 2+3+2+3+3 (the two short series in rounds 1 and 3); 164:
    // 4+3+4+3 (two long ones).
    const CASE cases[] = {{162, 162, 12}, {161, 162, 12}, {160, 160, 13}, {164, 164, 14}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.asked);
        world->scheduled_games.remove_all();
        ASSERT_TRUE(generate(c.asked, 3));
        std::map<int32_t, TEAM_COUNT> counts = count_games();
        ASSERT_EQ(counts.size(), 12u);
        for (const auto& [team, count] : counts) {
            EXPECT_EQ(count.games, c.games) << "team " << team;
            EXPECT_EQ(count.home, c.games / 2) << "team " << team;
        }
        std::set<int32_t> days = game_days();
        int32_t first_gap = 0;
        while (days.count(first_gap))
            ++first_gap;
        EXPECT_EQ(first_gap, c.first_off_day);
        EXPECT_EQ(*days.begin(), 0);
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ScheduleGenerator, AnOddSubLeagueGivesEachRoundOneBye)
{
    make_sub_leagues(5, 7);
    ASSERT_TRUE(generate(40, 2));
    std::map<int32_t, TEAM_COUNT> counts = count_games();
    ASSERT_EQ(counts.size(), 12u);
    for (const auto& [team, count] : counts) {
        EXPECT_LT(count.games, 40) << "team " << team;
        EXPECT_GT(count.games, 0) << "team " << team;
    }
    // Per round one team sits out: 20 rounds of two-game series with two
    // pairs (five teams) and three pairs (seven teams).
    int sub_league_games[2] = {};
    for (const SCHEDULED_GAME* game : live_games())
        ++sub_league_games[database.get_team(game->home_team)->sub_league_id];
    EXPECT_EQ(sub_league_games[0], 20 * 2 * 2);
    EXPECT_EQ(sub_league_games[1], 20 * 3 * 2);
}

TEST_F(ScheduleGenerator, TheAllStarBreakFollowsTheFirstSlotOnOrAfterMidSeason)
{
    make_sub_leagues(6, 6);
    league->allstar_game = 1;
    ASSERT_TRUE(generate(162, 3));
    // Slots of three days and an off day after every fourth: the slot
    // boundaries lie 3, 6, 9 and 13 days into each 13 days. The first on or
    // after start + 80 is start + 81 (21 June); the game is the day after.
    EXPECT_TRUE(league->allstar_date.equals(date_of(22, 6, 2014)));
    std::set<int32_t> days = game_days();
    EXPECT_TRUE(days.count(80));
    EXPECT_FALSE(days.count(81));
    EXPECT_FALSE(days.count(82));
    EXPECT_FALSE(days.count(83));
    EXPECT_TRUE(days.count(84));
    for (const auto& [team, count] : count_games())
        EXPECT_EQ(count.home, 81) << "team " << team;
}

TEST_F(ScheduleGenerator, ASeasonStartingInThePastStartsToday)
{
    make_sub_leagues(4, 4);
    world->current_date = date_of(10, 4, 2014);
    ASSERT_TRUE(generate(12, 3));
    std::set<int32_t> days = game_days();
    EXPECT_EQ(*days.begin(), 9);
}

TEST_F(ScheduleGenerator, ASpringScheduleHasNoBreakAndKeepsTheRegularSeason)
{
    make_sub_leagues(6, 6);
    league->allstar_game = 1;
    league->allstar_date = date_of(15, 7, 2014);
    auto* regular = new SCHEDULED_GAME;
    regular->league_id = league->league_id;
    regular->home_team = 1;
    regular->away_team = 2;
    regular->day = 20;
    regular->month = 7;
    regular->year = 2014;
    world->add_scheduled_game(regular);
    start = date_of(1, 3, 2014);
    ASSERT_TRUE(generate(24, 1, GAME_TYPE_SPRING_TRAINING));
    EXPECT_EQ(regular->deleted, 0);
    EXPECT_TRUE(league->allstar_date.equals(date_of(15, 7, 2014)));
    std::map<int32_t, TEAM_COUNT> counts = count_games(GAME_TYPE_SPRING_TRAINING);
    ASSERT_EQ(counts.size(), 12u);
    for (const auto& [team, count] : counts) {
        EXPECT_EQ(count.games, 24);
        EXPECT_EQ(count.home, 12);
    }
    // One-game slots, an off day after twelve days in a row.
    std::set<int32_t> days = game_days(GAME_TYPE_SPRING_TRAINING);
    EXPECT_FALSE(days.count(12));
    EXPECT_EQ(days.size(), 24u);

    // A regular season replaces the old regular-season games (the old
    // game's slot is reused: look for it by its date).
    ASSERT_TRUE(generate(12, 3));
    for (const SCHEDULED_GAME* game : live_games())
        EXPECT_FALSE(game->game_type == GAME_TYPE_REGULAR_SEASON && game->month == 7);
}

TEST_F(ScheduleGenerator, NothingIsMadeWhenASubLeagueHasNoTeams)
{
    make_sub_leagues(6, 0);
    auto* old = new SCHEDULED_GAME;
    old->league_id = league->league_id;
    old->home_team = 1;
    old->away_team = 2;
    old->day = 2;
    old->month = 4;
    old->year = 2014;
    world->add_scheduled_game(old);
    EXPECT_TRUE(generate(162, 3));
    EXPECT_EQ(world->scheduled_games.count, 1);
    EXPECT_EQ(old->deleted, 0);

    EXPECT_TRUE(boxes.empty());
}

TEST_F(ScheduleGenerator, AnUnknownLeagueIsReportedAndMakesNothing)
{
    SCHEDULE_GENERATOR2 generator(99, 162, start, 3, GAME_TYPE_REGULAR_SEASON);
    EXPECT_FALSE(generator.generate());
    EXPECT_EQ(world->scheduled_games.count, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "SCHEDULE_GENERATOR2::SCHEDULE_GENERATOR2 - invalid league id");
}

// A league whose series length or season length was never set cannot be
// laid out: failure, and nothing made.
TEST_F(ScheduleGenerator, NoSeriesLengthOrNoGamesIsAFailure)
{
    make_sub_leagues(4, 4);
    EXPECT_FALSE(generate(162, 0));
    EXPECT_FALSE(generate(0, 3));
    EXPECT_FALSE(generate(-4, 3));
    EXPECT_EQ(world->scheduled_games.count, 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ScheduleGenerator, TheWorldsRegenerationMakesTheSeasonAndItsCalendar)
{
    make_sub_leagues(4, 4);
    league->start_date = start;
    league->structure_changed = 1;
    ASSERT_TRUE(world->generate_league_schedule(league->league_id, 24, start, 3, true, false,
                                                GAME_TYPE_REGULAR_SEASON, true));
    for (const auto& [team, count] : count_games())
        EXPECT_EQ(count.games, 24) << "team " << team;
    EXPECT_EQ(league->structure_changed, 0);
    int opening_days = 0;
    for (int32_t i = 0; i < world->league_events.count; ++i) {
        auto* event = static_cast<const LEAGUE_EVENT*>(world->league_events.get(i));
        if (!event->deleted && event->type == LEAGUE_EVENT_REGULAR_SEASON_BEGINS && event->start_date.equals(start))
            ++opening_days;
    }
    EXPECT_EQ(opening_days, 1);
}

// The exchange pass finds its partner games through a by-date index; over
// leagues where it has work to do it must leave exactly the schedule the
// walk over the whole list leaves.
TEST_F(ScheduleGenerator, TheDateIndexExchangesAsTheFullWalkDoes)
{
    // Short seasons of a three-team and a six-team sub-league leave teams
    // that never visit the team with too many home games: only exchanges
    // can even them out.
    make_sub_leagues(3, 6);
    int32_t exchanges = 0;
    for (int games = 4; games <= 14; games += 2) {
        for (int series = 2; series <= 4; ++series) {
            SCOPED_TRACE(std::to_string(games) + " games, series of " + std::to_string(series));
            std::vector<std::string> made[2];
            for (int run = 0; run < 2; ++run) {
                world->scheduled_games.remove_all();
                duva_srand(static_cast<uint32_t>(games * 10 + series));
                SCHEDULE_GENERATOR2 generator(league->league_id, games, start, series, GAME_TYPE_REGULAR_SEASON);
                generator.use_date_index = run == 0;
                ASSERT_TRUE(generator.generate());
                if (run == 0)
                    exchanges += generator.exchanges_made;
                for (const SCHEDULED_GAME* game : live_games())
                    made[run].push_back(std::to_string(game->get_date().days_since(start)) + " "
                                        + std::to_string(game->home_team) + "-" + std::to_string(game->away_team));
                count_games();
            }
            EXPECT_EQ(made[0], made[1]);
        }
    }
    EXPECT_GT(exchanges, 10);
}

}  // namespace
