#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"

namespace {

constexpr int32_t LEAGUE_ID = 7;
constexpr int32_t US = 1;
constexpr int32_t LEFTY = 1;   // player ids
constexpr int32_t RIGHTY = 2;

// Team 1 and its opponents 2 and 3 in league 7, with twelve played
// regular-season games of team 1 in 2014 and, after them in the list, games
// that must never count for it.
class TeamSplitRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.world = new WORLD(&database);
        world = database.world;
        world->current_date.set_date(6, 2014, 1);
        auto* league = new LEAGUE;
        league->league_id = LEAGUE_ID;
        world->leagues.add(league);
        for (int i = 0; i < 3; ++i) {
            TEAM* team = new TEAM("City", "CTY", "Nicks");
            team->team_id = database.teams.count + 1;
            team->league_id = LEAGUE_ID;
            database.teams.add(team);
        }
        for (uint8_t throws : {2, 1}) {
            auto* player = new PLAYER;
            player->id = database.players.count + 1;
            player->throws = throws;
            database.players.add(player);
        }
        current_database = &database;

        //   month/day  away home  runs  inn  opposing starter
        for (uint8_t day = 1; day <= 4; ++day)
            add(4, day, US, 3, 1, 5, 9, 0);  // four early away losses
        add(4, 10, 2, US, 3, 5, 9, LEFTY);    // home win by 2
        add(4, 20, US, 2, 4, 3, 9, RIGHTY);   // away win by 1
        add(5, 5, US, 3, 2, 2, 9, RIGHTY);    // level score: a loss
        add(5, 15, 3, US, 6, 5, 11, LEFTY);   // home loss by 1 in extras
        add(6, 1, 2, US, 0, 7, 9, 0);         // home win, starter unknown
        add(7, 10, US, 2, 8, 1, 9, RIGHTY);   // away win
        add(7, 20, 3, US, 1, 2, 10, LEFTY);   // home win by 1 in extras
        add(8, 3, US, 3, 5, 6, 9, RIGHTY);    // away loss by 1

        add(8, 4, 2, 3, 1, 0, 9, 0);          // not our game
        add(8, 5, US, 2, 9, 0, 9, 0)->played = 0;
        add(8, 6, US, 2, 9, 0, 9, 0)->deleted = 1;
        add(8, 7, US, 2, 9, 0, 9, 0)->league_id = LEAGUE_ID + 1;
        add(8, 8, 2, US, 4, 1, 9, 0)->game_type = GAME_TYPE_SPRING_TRAINING;
    }

    void TearDown() override { current_database = nullptr; }

    SCHEDULED_GAME* add(uint8_t month, uint8_t day, int32_t away, int32_t home, int away_runs, int home_runs,
                        uint8_t innings, int32_t opposing_starter)
    {
        auto* game = new SCHEDULED_GAME;
        game->league_id = LEAGUE_ID;
        game->away_team = away;
        game->home_team = home;
        game->month = month;
        game->day = day;
        game->year = 2014;
        game->runs[0] = static_cast<uint8_t>(away_runs);
        game->runs[1] = static_cast<uint8_t>(home_runs);
        game->innings = innings;
        game->starter[home == US ? 0 : 1] = opposing_starter;
        game->played = 1;
        world->scheduled_games.add(game);
        return game;
    }

    TEAM* us() const { return database.get_team(US); }

    DATABASE database{"Splits.lg"};
    WORLD* world = nullptr;
};

TEST_F(TeamSplitRecord, CountsEachSplitKind)
{
    CALENDAR_DATE may_15;
    may_15.set_date_time(5, 2014, 15, 12, 0, 0);  // the day's game counts whatever the hour
    struct CASE {
        int32_t kind;
        int32_t opponent;
        const CALENDAR_DATE* date;
        int wins;
        int losses;
    };
    const CASE cases[] = {
        {SPLIT_ALL, 0, nullptr, 5, 7},
        {SPLIT_HOME, 0, nullptr, 3, 1},
        {SPLIT_AWAY, 0, nullptr, 2, 6},
        {SPLIT_EXTRA_INNINGS, 0, nullptr, 1, 1},
        {SPLIT_ONE_RUN, 0, nullptr, 2, 2},
        {SPLIT_JANUARY + 3, 0, nullptr, 2, 4},  // April
        {SPLIT_JANUARY + 4, 0, nullptr, 0, 2},  // May
        {SPLIT_DECEMBER, 0, nullptr, 0, 0},
        {SPLIT_BEFORE_ALL_STAR, 0, nullptr, 4, 6},  // no event: July 15
        {SPLIT_AFTER_ALL_STAR, 0, nullptr, 1, 1},
        {SPLIT_VS_LEFTY, 0, nullptr, 2, 1},
        {SPLIT_VS_RIGHTY, 0, nullptr, 2, 2},  // an unknown starter is neither
        {SPLIT_LAST_10, 0, nullptr, 5, 5},
        {SPLIT_LAST_5, 0, nullptr, 3, 2},
        {SPLIT_LAST_20, 0, nullptr, 5, 7},
        {SPLIT_UP_TO_DATE, 0, &may_15, 2, 6},
        {SPLIT_UP_TO_DATE, 0, nullptr, 0, 0},
        {SPLIT_LAST_GAME, 0, nullptr, 0, 1},
        {SPLIT_ALL, 2, nullptr, 4, 0},
        {SPLIT_ALL, 3, nullptr, 1, 7},
        // The last five games of the team, of which two against team 2; not
        // its last five against team 2.
        {SPLIT_LAST_5, 2, nullptr, 2, 0},
        // Only the most recent game, which team 2 did not play.
        {SPLIT_LAST_GAME, 2, nullptr, 0, 0},
        {SPLIT_LAST_GAME, 3, nullptr, 0, 1},
        {30, 0, nullptr, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " opponent " << c.opponent);
        WIN_LOSS_RECORD record;
        record.gb = 3.0;
        int32_t result = us()->calc_split_record(&record, GAME_TYPE_REGULAR_SEASON, c.kind, c.opponent, c.date);
        EXPECT_EQ(record.wins, c.wins);
        EXPECT_EQ(record.losses, c.losses);
        EXPECT_EQ(record.games, c.wins + c.losses);
        EXPECT_EQ(result, c.wins + c.losses);
        const int decisions = c.wins + c.losses;
        EXPECT_DOUBLE_EQ(record.pct, decisions > 0 ? static_cast<double>(c.wins) / decisions : 0.0);
        EXPECT_DOUBLE_EQ(record.gb, 0.0);
    }
}

TEST_F(TeamSplitRecord, AllStarGameEventSplitsTheSeason)
{
    CALENDAR_DATE date;
    date.set_date_time(7, 2014, 10, 19, 5, 0);
    world->add_event(date, LEAGUE_EVENT_ALL_STAR_GAME, LEAGUE_ID, "All-Star Game");
    WIN_LOSS_RECORD record;
    us()->calc_split_record(&record, GAME_TYPE_REGULAR_SEASON, SPLIT_BEFORE_ALL_STAR);
    EXPECT_EQ(record.wins, 3);
    EXPECT_EQ(record.losses, 6);
    // The game on the all-star date itself belongs to the second half.
    us()->calc_split_record(&record, GAME_TYPE_REGULAR_SEASON, SPLIT_AFTER_ALL_STAR);
    EXPECT_EQ(record.wins, 2);
    EXPECT_EQ(record.losses, 1);
}

TEST_F(TeamSplitRecord, GameTypesAndTeamsWithoutGames)
{
    WIN_LOSS_RECORD record;
    EXPECT_EQ(us()->calc_split_record(&record, GAME_TYPE_SPRING_TRAINING, SPLIT_ALL), 1);
    EXPECT_EQ(record.games, 1);
    EXPECT_EQ(record.losses, 1);
    EXPECT_DOUBLE_EQ(record.pct, 0.0);

    // No spring games for team 3: an empty record, not a stale one.
    record = {5, 4, 1, 0.8, 2.0};
    EXPECT_EQ(database.get_team(3)->calc_split_record(&record, GAME_TYPE_SPRING_TRAINING, SPLIT_ALL), 0);
    EXPECT_EQ(record.games, 0);
    EXPECT_EQ(record.wins, 0);
    EXPECT_EQ(record.losses, 0);
    EXPECT_DOUBLE_EQ(record.pct, 0.0);
    EXPECT_DOUBLE_EQ(record.gb, 0.0);

    // A team of another league does not count this league's games.
    us()->league_id = LEAGUE_ID + 2;
    EXPECT_EQ(us()->calc_split_record(&record, GAME_TYPE_REGULAR_SEASON, SPLIT_ALL), 0);
    EXPECT_EQ(us()->calc_split_record(nullptr, GAME_TYPE_REGULAR_SEASON, SPLIT_ALL), 0);
}

TEST_F(TeamSplitRecord, LastTenAgainstOneOpponentAreHisGamesAmongTheTeamsLastTen)
{
    // The team's last ten games start on April 3; six of them were against
    // team 3 (one won), while all eight games against team 3 go back further.
    WIN_LOSS_RECORD record;
    EXPECT_EQ(us()->calc_split_record(&record, GAME_TYPE_REGULAR_SEASON, SPLIT_LAST_10, 3), 6);
    EXPECT_EQ(record.wins, 1);
    EXPECT_EQ(record.losses, 5);
    EXPECT_EQ(us()->calc_split_record(&record, GAME_TYPE_REGULAR_SEASON, SPLIT_ALL, 3), 8);
}

TEST_F(TeamSplitRecord, RecentSeasonRecordStopsAtOneScheduleLength)
{
    LEAGUE* league = world->get_league(LEAGUE_ID);
    struct CASE {
        uint16_t length;
        int wins;
        int losses;
    };
    // Newest first: 8/3 L, 7/20 W, 7/10 W, 6/1 W, 5/15 L, 5/5 L, ...
    const CASE cases[] = {{5, 3, 2}, {1, 0, 1}, {162, 5, 7}, {0, 0, 0}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.length);
        league->rules_schedule_games_per_team = c.length;
        WIN_LOSS_RECORD record;
        record.pct = 9.0;
        us()->calc_recent_season_record(&record);
        EXPECT_EQ(record.wins, c.wins);
        EXPECT_EQ(record.losses, c.losses);
        EXPECT_EQ(record.games, c.wins + c.losses);
        EXPECT_DOUBLE_EQ(record.pct, c.wins + c.losses ? double(c.wins) / (c.wins + c.losses) : 0.0);
    }
    us()->calc_recent_season_record(nullptr);
}

TEST_F(TeamSplitRecord, LastSeasonFallsBackToTheStandingWithoutHistory)
{
    TEAM* team = us();
    team->standing.pct = 0.4567;
    EXPECT_EQ(team->get_last_season_result(), 0);
    team->update_last_season_pct();
    EXPECT_EQ(team->playoff_sort_key, 457);

    struct CASE {
        uint8_t made;
        uint8_t won;
        double pct;
        int32_t result;
        int64_t key;
    };
    const CASE cases[] = {{0, 0, 0.5625, 0, 563}, {1, 0, 0.6, 1, 600}, {1, 1, 0.0625, 2, 63}};
    for (const CASE& c : cases) {
        auto* older = new TEAM_HISTORY;
        older->pct = 0.9;
        older->won_playoffs = 1;
        team->history.add(older);
        auto* last = new TEAM_HISTORY;
        last->made_playoffs = c.made;
        last->won_playoffs = c.won;
        last->pct = c.pct;
        team->history.add(last);
        EXPECT_EQ(team->get_last_season_result(), c.result);
        team->update_last_season_pct();
        EXPECT_EQ(team->playoff_sort_key, c.key);
        team->delete_history();
    }
}

TEST_F(TeamSplitRecord, ParentTeamIsLookedUpInTheGivenDatabase)
{
    TEAM* team = us();
    EXPECT_EQ(team->get_parent_team(), nullptr);
    team->parent_team_id = 2;
    EXPECT_EQ(team->get_parent_team(), database.get_team(2));
    EXPECT_EQ(team->get_parent_team(&database), database.get_team(2));
    DATABASE other{"Other.lg"};
    EXPECT_EQ(team->get_parent_team(&other), nullptr);
    team->parent_team_id = 99;
    EXPECT_EQ(team->get_parent_team(), nullptr);
}

}  // namespace
