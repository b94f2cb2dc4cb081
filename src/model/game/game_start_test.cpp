#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"
#include "model/world/game_options.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "model/database/database_test_support.h"

namespace fs = std::filesystem;

namespace {

class GameStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        database = make_current_test_database("GameStart.lg");
        league = new LEAGUE;
        league->league_id = 1;
        league->rules_active_roster_limit = 25;
        database->world->leagues.add(league);
        for (int i = 0; i < 2; ++i) {
            TEAM* team = new TEAM(i == 0 ? "Harbor City" : "Lakeside", "T", "Nick");
            team->team_id = i + 1;
            team->league_id = 1;
            database->teams.add(team);
        }
        scheduled.league_id = 1;
        scheduled.home_team = 2;
        scheduled.away_team = 1;
        status_notice = STATUS_NOTICE();
    }

    void TearDown() override
    {
        status_notice = STATUS_NOTICE();
        set_random_script(nullptr, 0);
        delete database;
        current_database = nullptr;
    }

    // Gives the club players of whom the first `pitchers` pitch.
    void give_players(int team_id, int count, int pitchers)
    {
        TEAM* team = database->get_team(team_id);
        for (int i = 0; i < count; ++i) {
            auto* p = new PLAYER;
            database->players.add(p);
            p->id = database->players.count;
            p->team_id = team_id;
            p->position = i < pitchers ? 1 : 2;
            team->rosters[ROSTER_ALL][i] = p->id;
            team->rosters[ROSTER_ACTIVE][i] = p->id;
        }
        team->build_active_list(true);
    }

    std::unique_ptr<GAME> create()
    {
        return std::unique_ptr<GAME>(scheduled.create_game(&options));
    }

    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    SCHEDULED_GAME scheduled;
    GAME_OPTIONS options;
};

TEST_F(GameStart, RosterNoticesNameTheClubAndTheCount)
{
    give_players(1, 8, 3);
    std::unique_ptr<GAME> game = create();
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->check_rosters(0));
    EXPECT_STREQ(status_notice.text.c_str(), "Harbor City has an illegal number of players on the active roster! (8)");

    status_notice = STATUS_NOTICE();
    give_players(2, 10, 0);
    EXPECT_FALSE(game->check_rosters(1));
    EXPECT_STREQ(status_notice.text.c_str(), "Lakeside has no pitchers on the active roster!(10)");
}

TEST_F(GameStart, OnlyRegularGamesHoldTheActiveLimit)
{
    give_players(1, 30, 12);
    give_players(2, 8, 3);
    struct CASE {
        int16_t type;
        bool big_roster_passes;
    };
    const CASE cases[] = {{GAME_TYPE_REGULAR_SEASON, false}, {GAME_TYPE_EXHIBITION, true}, {GAME_TYPE_SPRING_TRAINING, true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.type);
        scheduled.game_type = c.type;
        std::unique_ptr<GAME> game = create();
        EXPECT_EQ(game->check_rosters(0), c.big_roster_passes);
        EXPECT_FALSE(game->check_rosters(1)) << "fewer than nine fail every game";
    }
}

TEST_F(GameStart, NoActiveRosterNoticeWhileRealTimeGamesRun)
{
    give_players(1, 8, 3);
    database->world->games_in_progress.add(new GAME());
    std::unique_ptr<GAME> game = create();
    EXPECT_FALSE(game->check_rosters(0));
    EXPECT_EQ(status_notice.mode, 0);
}

TEST_F(GameStart, CrowdMoodByGameTypeAndAttendanceWithinItsBounds)
{
    struct CASE {
        int16_t type;
        int32_t attendance;
        int32_t mood;
    };
    const CASE cases[] = {
        {GAME_TYPE_PLAYOFF, 52000, 95},          // 50 + 48 + 10
        {GAME_TYPE_SPRING_TRAINING, 3000, 35},   // 10 - 1 + 10
        {GAME_TYPE_PLAYOFF, 4999, 60},           // adds 0
        {GAME_TYPE_ALL_STAR, 30000, 76},
        {GAME_TYPE_REGULAR_SEASON, 20000, 61},   // 30, +5 for the home opener
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.attendance);
        scheduled.game_type = c.type;
        std::unique_ptr<GAME> game = create();
        game->attendance = c.attendance;
        game->init_crowd_mood();
        EXPECT_EQ(game->crowd_mood, c.mood);
        EXPECT_EQ(game->crowd_sound_level, c.mood);
    }
    // A losing home side past a third of its schedule, opener played.
    TEAM* home = database->get_team(2);
    league->rules_schedule_games_per_team = 30;
    home->standing.g = 20;
    home->standing.w = 7;
    home->standing.l = 13;
    auto* result = new GAME_RESULT();
    result->at_home = 1;
    home->game_results.add(result);
    scheduled.game_type = GAME_TYPE_REGULAR_SEASON;
    std::unique_ptr<GAME> game = create();
    game->attendance = 20000;
    game->init_crowd_mood();
    EXPECT_EQ(game->crowd_mood, 46);  // 20 + 16 + 10
}

TEST_F(GameStart, SetupNeedsALiveLeagueLegalRostersAndAComputerSidesStarter)
{
    give_generated_roster(database, database->get_team(1));
    give_generated_roster(database, database->get_team(2));
    EXPECT_TRUE(create()->setup_game());

    // An empty rotation slot: the computer finds the best free pitcher.
    database->get_team(2)->pitching_slots[0] = 0;
    database->get_team(2)->next_starter_slot = 1;
    EXPECT_TRUE(create()->setup_game()) << "the computer finds a starter";
    EXPECT_NE(database->get_team(2)->position_players[1], 0);
    options.human_control[1] = 1;
    EXPECT_TRUE(create()->setup_game()) << "the human names his own";
    EXPECT_EQ(database->get_team(2)->position_players[1], 0);

    league->deleted = 1;
    EXPECT_FALSE(create()->setup_game());
}

TEST(InjuryFrequency, SettingsOutsideTheScaleGiveTheDefault)
{
    const struct {
        int32_t setting;
        double factor;
    } cases[] = {{-2, 0.15}, {-1, 0.6}, {0, 0.9}, {1, 1.2}, {2, 1.7}, {7, 0.9}, {-3, 0.9}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(injury_frequency_factor(c.setting), c.factor) << c.setting;
}

TEST_F(GameStart, BaselineTakesTheTotalsThroughTheirModifiersAndTheBabipFromTheCounts)
{
    league->league_totals_ab = 12000;
    league->league_totals_pa = 13000;
    league->league_totals_h = 3200;
    league->league_totals_hr = 200;
    league->league_totals_k = 1865;
    league->league_totals_bb = 1001;
    league->league_totals_mod_bb = 2.0;
    league->league_totals_babip = 0.25;
    std::unique_ptr<GAME> game = create();
    game->set_league_baseline();
    EXPECT_NEAR(game->league_rates.babip, 0.30196, 0.000005);
    EXPECT_DOUBLE_EQ(game->league_rates.bb, 501);  // 500.5 rounds away from zero
    EXPECT_DOUBLE_EQ(game->league_babip, 0.25);
    league->historical_totals_switch = 1;
    game->set_league_baseline();
    EXPECT_DOUBLE_EQ(game->league_rates.bb, 1001);

    // No balls in play keeps the stored BABIP; never a division by zero.
    league->league_totals_k = 11800;
    game->set_league_baseline();
    EXPECT_DOUBLE_EQ(game->league_rates.babip, 0.25);
    league->league_totals_ab = 0;
    league->league_totals_k = 0;
    game->set_league_baseline();
    EXPECT_DOUBLE_EQ(game->league_rates.babip, 0.25);
}

TEST_F(GameStart, GameLogsFollowTheScopeUnlessTheGameKeepsNoReports)
{
    database->world->settings.game_logs_from = SCOPE_NONE;
    std::unique_ptr<GAME> game = create();
    game->start_game();
    EXPECT_EQ(game->write_log, 0);
    database->world->settings.game_logs_from = SCOPE_ALL_LEAGUES;
    game = create();
    game->start_game();
    EXPECT_EQ(game->write_log, 1);
    EXPECT_EQ(game->log_lines_written, 1);
    game = create();
    game->no_reports = 1;
    game->start_game();
    EXPECT_EQ(game->write_log, 0);
    database->world->settings.injury_frequency = 2;
    game = create();
    game->start_game();
    EXPECT_DOUBLE_EQ(game->injury_frequency, 1.7);
}

}  // namespace
