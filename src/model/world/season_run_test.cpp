// Whole seasons through the day loop: the league's states follow each other
// on the right days and the season ends with a champion.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/world/day_loop.h"
#include "model/world/season_test_world.h"
#include "model/database/status_notice.h"

namespace {

std::string test_root(const char* name)
{
    const char* home = std::getenv("DUVA_HOME");
    return std::string(home && home[0] ? home : "/tmp") + "/" + name;
}

struct STATE_CHANGE {
    int state;
    int day;  // days after the first
};

TEST(SeasonRun, LeagueGoesFromPreseasonToOffseasonWithAChampion)
{
    SEASON_TEST_WORLD game(test_root("season_run_playoffs"), 2013);
    game.world->current_date.set_date(3, 2013, 25);
    game.world->latest_date_simulated = game.world->current_date;
    LEAGUE* league = game.add_league(8, true);
    league->round_best_of[0] = 7;
    CALENDAR_DATE first;
    first.set_date(4, 2013, 1);
    game.schedule_season(league, first, 60);

    std::vector<STATE_CHANGE> changes;
    int last_state = league->league_state;
    int day = 0;
    for (; day < 200 && league->league_state != 4; ++day) {
        status_notice.mode = 0;
        ASSERT_TRUE(advance_world(game.world, false)) << "stopped on day " << day;
        if (league->league_state != last_state) {
            last_state = league->league_state;
            changes.push_back({last_state, day});
        }
    }
    ASSERT_EQ(league->league_state, 4) << "no offseason within 200 days";
    ASSERT_GE(changes.size(), 3u);
    EXPECT_EQ(changes[0].state, 2);  // opening day
    EXPECT_EQ(changes[1].state, 3);  // the playoffs after the 60th game day
    EXPECT_GT(changes[1].day, 60);
    EXPECT_EQ(changes.back().state, 4);
    EXPECT_GT(league->champion_team_id, 0);
    EXPECT_TRUE(game.world->regular_season_over(league->league_id));
    EXPECT_TRUE(game.world->playoffs_over(league->league_id));
}

TEST(SeasonRun, LeagueWithoutPlayoffsCrownsTheBestRecord)
{
    SEASON_TEST_WORLD game(test_root("season_run_no_playoffs"), 2013);
    game.world->current_date.set_date(3, 2013, 30);
    game.world->latest_date_simulated = game.world->current_date;
    LEAGUE* league = game.add_league(6, false);
    CALENDAR_DATE first;
    first.set_date(4, 2013, 1);
    game.schedule_season(league, first, 30);

    for (int day = 0; day < 120 && league->league_state != 4; ++day) {
        status_notice.mode = 0;
        ASSERT_TRUE(advance_world(game.world, false));
    }
    ASSERT_EQ(league->league_state, 4);
    ASSERT_GT(league->champion_team_id, 0);
    const TEAM* champion = static_cast<TEAM*>(game.database->teams.get(league->champion_team_id - 1));
    for (int32_t i = 0; i < game.database->teams.count; ++i) {
        const TEAM* team = static_cast<TEAM*>(game.database->teams.get(i));
        EXPECT_LE(team->standing.pct, champion->standing.pct) << team->name.c_str();
    }
}

}  // namespace
