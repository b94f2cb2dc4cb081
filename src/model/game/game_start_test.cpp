/*
 * Checks what happens between creating a game and its first pitch: roster checks and the
 * computer's repairs, crowd mood, setup, the remaking of lineups, injury frequency, the league
 * baseline and the game log. Most tests fill a small in-memory league, create a game from the
 * scheduled one and call a single step on it. Table-driven tests share one world across their
 * cases, so the order of the cases and the clearing between them matter. Repairs are followed
 * through the recorded step names, and failures through the global status notice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/game/game.h"
#include "model/game/game_setup_test_world.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/rates.h"
#include "model/season/scheduled_game.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"
#include "model/world/game_options.h"
#include "model/world/step_recorder.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "model/database/database_test_support.h"

namespace fs = std::filesystem;

namespace {

// One league with an active limit of 25 and two clubs that start without players. Harbor City
// (team 1) is the away side 0 and Lakeside (team 2) the home side 1, so side and team id differ by
// one.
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
            // The clubs go straight into the teams list, so their ids are set by hand and must
            // match the ones used in scheduled.
            team->team_id = i + 1;
            team->league_id = 1;
            database->teams.add(team);
        }
        scheduled.league_id = 1;
        scheduled.home_team = 2;
        scheduled.away_team = 1;
        // The notice is global, so one left by an earlier test would otherwise be read as this
        // test's result.
        status_notice = STATUS_NOTICE();
    }

    void TearDown() override
    {
        status_notice = STATUS_NOTICE();
        set_random_script(nullptr, 0);
        delete database;
        // The checks look clubs and leagues up through current_database, which must not go on
        // pointing at the deleted one.
        current_database = nullptr;
    }

    // Gives the club players of whom the first `pitchers` pitch; the one at
    // `rated` (-1 none) has a pitching rating, and the value that keeps him
    // on a roster the computer cuts down.
    void give_players(int team_id, int count, int pitchers, int rated = -1)
    {
        // Writes slots 0 to count - 1 and leaves later slots as they are. A test that calls this
        // again with a smaller count has to empty the lists first.
        TEAM* team = database->get_team(team_id);
        for (int i = 0; i < count; ++i) {
            PLAYER* p = new_player(team_id);
            // Position 1 is the pitcher and 2 stands for anybody else.
            p->position = i < pitchers ? 1 : 2;
            if (i == rated) {
                // One rating is enough for the pitcher check; the high value makes the roster
                // manager keep this player when it cuts.
                p->internal_pitching_ratings_overall.control = 40;
                p->values.overall_value = p->values.pitching_value = 100;
            }
            team->rosters.set(ROSTER_ALL, i, p->id);
            team->rosters.set(ROSTER_ACTIVE, i, p->id);
        }
        team->build_active_list(true);
    }

    // Players of the club's organisation who are not on its active roster.
    void give_reserves(int team_id, int count)
    {
        TEAM* team = database->get_team(team_id);
        // Starts at the first empty slot, so it must come after give_players: with twelve players
        // there, four reserves take slots 12 to 15.
        int slot = 0;
        while (team->rosters[ROSTER_ALL][slot] != 0)
            ++slot;
        for (int i = 0; i < count; ++i)
            team->rosters.set(ROSTER_ALL, slot + i, new_player(team_id)->id);
    }

    // The id is the count after adding, so the first player gets 1. An id of 0 would read as an
    // empty roster slot.
    PLAYER* new_player(int team_id)
    {
        auto* p = new PLAYER;
        database->players.add(p);
        p->id = database->players.count;
        p->team_id = team_id;
        p->position = 2;
        return p;
    }

    // The caller owns the game. Changes to scheduled and options are made before the call.
    std::unique_ptr<GAME> create()
    {
        return std::unique_ptr<GAME>(scheduled.create_game(&options));
    }

    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    SCHEDULED_GAME scheduled;
    GAME_OPTIONS options;
};

// Eight players fail on the head count before pitchers are looked at; ten fielders without a
// rating get as far as the last check. The texts are compared whole, including the space that just
// the first has before its count.
TEST_F(GameStart, RosterNoticesNameTheClubAndTheCount)
{
    give_players(1, 8, 3);
    std::unique_ptr<GAME> game = create();
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->check_rosters(0));
    EXPECT_STREQ(status_notice.text.c_str(), "Harbor City has an illegal number of players on the active roster! (8)");

    // Cleared so that the second text cannot be a leftover of the first.
    status_notice = STATUS_NOTICE();
    give_players(2, 10, 0);
    EXPECT_FALSE(game->check_rosters(1));
    EXPECT_STREQ(status_notice.text.c_str(), "Lakeside has no pitchers on the active roster!(10)");
}

TEST_F(GameStart, OnlyRegularGamesHoldTheActiveLimit)
{
    // The rated player is the first one, whose value keeps him through the cut to 25; without him
    // the last case would fail for want of a pitcher.
    give_players(1, 30, 12, 0);
    give_players(2, 8, 3, 0);
    struct CASE {
        int16_t type;
        bool computer_kept_out;
        bool big_roster_passes;
        int32_t active_after;
    };
    // The computer, when it may, brings the roster within the limit before
    // the game (last, as it changes the roster).
    const CASE cases[] = {{GAME_TYPE_REGULAR_SEASON, true, false, 30},
                          {GAME_TYPE_EXHIBITION, true, true, 30},
                          {GAME_TYPE_SPRING_TRAINING, true, true, 30},
                          {GAME_TYPE_REGULAR_SEASON, false, true, 25}};
    // The first three cases leave all 30 players in place. The last one cuts the roster for good,
    // so a case added after it would start from 25.
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.type);
        scheduled.game_type = c.type;
        database->get_team(1)->prevent_any_moves = c.computer_kept_out ? 1 : 0;
        std::unique_ptr<GAME> game = create();
        EXPECT_EQ(game->check_rosters(0), c.big_roster_passes);
        EXPECT_EQ(database->get_team(1)->count_active_roster(), c.active_after);
        // The minimum does not depend on the kind of game: eight fail even where the upper limit
        // is lifted.
        EXPECT_FALSE(game->check_rosters(1)) << "fewer than nine fail every game";
    }
}

TEST_F(GameStart, NoActiveRosterNoticeWhileRealTimeGamesRun)
{
    give_players(1, 8, 3);
    // The check asks just whether the list has an entry, so an empty game will do.
    database->world->games_in_progress.add(new GAME());
    std::unique_ptr<GAME> game = create();
    EXPECT_FALSE(game->check_rosters(0));
    EXPECT_EQ(status_notice.mode, 0);
}

// The computer's repairs of a club's roster (free agents, roster moves)
// are tried in the order the checks find the faults; the check then judges
// the roster they leave. Signings find nobody yet; the roster manager
// brings a roster above the limit down to it, but cannot make players.
TEST_F(GameStart, TheComputerTriesItsRepairsBeforeARosterFails)
{
    // A recorded step is its name, the team id and the value passed along, if there is one.
    const std::string sign = "TEAM::ai_sign_free_agents 1 1";
    const std::string manage = "TEAM::ai_manage_roster 1 101";
    const std::string assess = "TEAM::assess_roster_needs 1";
    struct CASE {
        const char* name;
        int players, pitchers, rated;
        bool human, real_time;
        bool passes;
        std::vector<std::string> calls;
        std::string notice;
    };
    // The calls show the path taken. With eight players the repair step signs nobody and so does
    // not manage; the first round then manages, the second signs and manages, and the count is
    // still eight. With nine and no pitcher the size is legal, so after the first signing the
    // pitcher step adds assess, sign and manage.
    const CASE cases[] = {
        // Fewer than three pitchers needs repair; one pitching rating is
        // enough to play.
        {"nine, two of them pitchers, one rated", 9, 2, 1, false, false, true, {sign}, ""},
        {"nine, no pitcher, one rated", 9, 0, 3, false, false, true, {sign, assess, sign, manage}, ""},
        {"nine, no pitcher, nobody rated", 9, 0, -1, false, false, false, {sign, assess, sign, manage},
         "Harbor City has no pitchers on the active roster!(9)"},
        {"above the limit", 30, 12, 0, false, false, true, {manage}, ""},
        {"short of players", 8, 3, 0, false, false, false, {sign, manage, sign, manage},
         "Harbor City has an illegal number of players on the active roster! (8)"},
        // A human's club is never signed for; the roster manager decides
        // for itself what it may do.
        {"human club short of pitchers", 9, 2, 1, true, false, true, {}, ""},
        {"human club above the limit", 30, 12, 0, true, false, true, {manage}, ""},
        // Rosters of games running in real time stay as they are, quietly.
        {"above the limit while games run", 30, 12, 0, false, true, false, {}, ""},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TEAM* club = database->get_team(1);
        // All lists are emptied because give_players overwrites just the slots it needs: after a
        // case with 30 players, one with eight would still hold 22 old ones.
        for (auto& list : club->rosters.edit_all())
            std::fill(std::begin(list), std::end(list), 0);
        club->human_team = c.human ? 1 : 0;
        give_players(1, c.players, c.pitchers, c.rated);
        database->world->games_in_progress.remove_all();
        if (c.real_time)
            database->world->games_in_progress.add(new GAME());
        status_notice = STATUS_NOTICE();
        std::unique_ptr<GAME> game = create();
        // Made after the game, so that it records the steps of check_rosters and none from
        // creating the game.
        STEP_RECORDER recorder;
        EXPECT_EQ(game->check_rosters(0), c.passes);
        EXPECT_EQ(recorder.texts(), c.calls);
        EXPECT_EQ(status_notice.text.c_str(), c.notice);
        // Takes the running game out again, or later checks would still see games in progress.
        database->world->games_in_progress.remove_all();
    }
}

// Twelve active players and four reserves meet limits of 4, 3 and 0. Four against a limit of 4 is
// legal, since the check fails on more than the limit.
TEST_F(GameStart, TheReserveRosterLimitHoldsForATopLeagueWithoutMinorLeagues)
{
    struct CASE {
        const char* name;
        uint16_t limit;
        int32_t parent;
        uint8_t prevent_moves;
        bool passes;
        std::vector<std::string> calls;
    };
    // League 9 is not set up: the parent id being other than 0 is enough to take a league out of
    // this rule.
    const CASE cases[] = {
        {"within the limit", 4, 0, 0, true, {}},
        // The roster manager makes the reserves active, within the active limit.
        {"above it: the computer tries first", 3, 0, 0, true, {"TEAM::assess_roster_needs 1", "TEAM::ai_manage_roster 1 101"}},
        {"above it, the computer kept out", 3, 0, 1, false, {}},
        {"no limit", 0, 0, 0, true, {}},
        {"a minor league has none", 3, 9, 0, true, {}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TEAM* club = database->get_team(1);
        for (auto& list : club->rosters.edit_all())
            std::fill(std::begin(list), std::end(list), 0);
        // Twelve players with five pitchers, one of them rated, satisfy the later checks, so a
        // failure here comes from the reserve limit.
        give_players(1, 12, 5, 0);
        give_reserves(1, 4);
        league->reserve_roster_limit = c.limit;
        league->parent_league_id = c.parent;
        database->get_team(1)->prevent_any_moves = c.prevent_moves;
        status_notice = STATUS_NOTICE();
        std::unique_ptr<GAME> game = create();
        STEP_RECORDER recorder;
        EXPECT_EQ(game->check_rosters(0), c.passes);
        // The filter leaves other recorded steps out of the comparison.
        EXPECT_EQ(recorder.texts({"TEAM::assess_roster_needs", "TEAM::ai_manage_roster"}), c.calls);
        EXPECT_EQ(status_notice.text.c_str(),
                  std::string(c.passes ? "" : "Harbor City has an illegal number of players on the reserve roster! (4)"));
    }
}

TEST_F(GameStart, AnAffiliateOfALeagueThatFillsItsRostersIsNotChecked)
{
    auto* parent = new LEAGUE;
    parent->league_id = 3;
    database->world->leagues.add(parent);
    league->parent_league_id = 3;
    give_players(1, 30, 12, 0);
    // Kept from the computer, which would cut the roster down to the limit.
    database->get_team(1)->prevent_any_moves = 1;
    // The same roster of 30 is judged twice. With 1 the check returns before it counts; with 0 it
    // goes on to the limit of 25 and fails.
    for (const uint8_t fills : {uint8_t(1), uint8_t(0)}) {
        SCOPED_TRACE(int(fills));
        parent->allow_ghost_players = fills;
        std::unique_ptr<GAME> game = create();
        EXPECT_EQ(game->check_rosters(0), fills == 1) << "30 players against a limit of 25";
    }
}

TEST_F(GameStart, AnAllStarSideWithoutPlayersHasTheRostersSelectedAndFailsOnce)
{
    // Each club gets a sub-league of its own, which gives the all-star selection two sides with
    // generated players to choose from.
    for (int s = 0; s < 2; ++s) {
        auto* sub_league = new SUB_LEAGUE;
        auto* division = new DIVISION;
        division->add_team_id(s + 1);
        database->get_team(s + 1)->sub_league_id = s;
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        give_generated_roster(database, database->get_team(s + 1));
    }
    league->create_allstar_teams();
    ASSERT_NE(league->allstar_team_id0, 0);
    scheduled.game_type = GAME_TYPE_ALL_STAR;
    scheduled.away_team = league->allstar_team_id0;
    scheduled.home_team = league->allstar_team_id1;

    std::unique_ptr<GAME> game = create();
    ASSERT_NE(game, nullptr);
    // The first call finds an empty roster, runs the selection and still reports failure. The
    // selection covers both sides, which is why the home side passes below on its first check.
    EXPECT_FALSE(game->check_rosters(0));
    EXPECT_EQ(status_notice.mode, 0) << "no notice: the next attempt finds the rosters";
    const TEAM* stars = database->get_team(league->allstar_team_id0);
    EXPECT_NE(stars->rosters[ROSTER_ACTIVE][0], 0) << "the selection ran";
    EXPECT_TRUE(game->check_rosters(0));
    EXPECT_TRUE(game->check_rosters(1));
}

TEST_F(GameStart, CrowdMoodByGameTypeAndAttendanceWithinItsBounds)
{
    struct CASE {
        int16_t type;
        int32_t attendance;
        int32_t mood;
    };
    // The all-star row is 40 + 26 + 10. The first row adds up to 108 and is cut to 95; the second
    // comes to 19 and is raised to 35.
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
    // A third of 30 is 10, and 20 games are more than that, so the record counts: 7 wins in 20 is
    // 0.35 and gives the base of 20.
    league->rules_schedule_games_per_team = 30;
    home->standing.g = 20;
    home->standing.w = 7;
    home->standing.l = 13;
    auto* result = new GAME_RESULT();
    // One home result takes the opener's bonus away; without it the mood would be 51.
    result->at_home = 1;
    home->game_results.add(result);
    scheduled.game_type = GAME_TYPE_REGULAR_SEASON;
    std::unique_ptr<GAME> game = create();
    game->attendance = 20000;
    game->init_crowd_mood();
    EXPECT_EQ(game->crowd_mood, 46);  // 20 + 16 + 10
}

// The steps build on one another: the emptied rotation slot is still empty when the human takes
// over the home side.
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
    // Side 1 is team 2. Setup succeeds with no pitcher named, and check_start_lineup is what
    // refuses such a side.
    options.human_control[1] = 1;
    EXPECT_TRUE(create()->setup_game()) << "the human names his own";
    EXPECT_EQ(database->get_team(2)->position_players[1], 0);

    // Kept for last, as no setup succeeds once the league is deleted.
    league->deleted = 1;
    EXPECT_FALSE(create()->setup_game());
}

// Someone watches: right before the first pitch the computer makes its
// sides' lineups again; a side whose human makes the changes keeps his,
// and a game nobody watches starts with the lineups the setup made.
class WatchedGameStart : public GameSetupWorld {};

// Swapping the first two spots after setup marks the lineup. The setup's order afterwards means it
// was made again; the swapped order means it was left alone.
TEST_F(WatchedGameStart, TheComputersLineupsAreMadeAgainRightBeforeTheFirstPitch)
{
    for (const uint8_t watched : {uint8_t(1), uint8_t(0)}) {
        SCOPED_TRACE(int(watched));
        options.background_game = watched ? 0 : 1;
        ASSERT_TRUE(create()->setup_game());
        // Read after a fresh setup in each pass, so the swap of the first pass does not reach the
        // expected values of the second.
        int32_t made[2][2];
        for (int side = 0; side < 2; ++side) {
            LINEUP_SPOT* lineup = game->teams[side]->game_lineup;
            made[side][0] = lineup[0].player_id;
            made[side][1] = lineup[1].player_id;
            std::swap(lineup[0], lineup[1]);
        }
        // The home side counts as human for its changes, so its swapped order must stand in both
        // passes.
        game->human_substitutions[1] = 1;
        game->start_game();
        const LINEUP_SPOT* computer = game->teams[0]->game_lineup;
        const LINEUP_SPOT* human = game->teams[1]->game_lineup;
        EXPECT_EQ(computer[0].player_id, made[0][watched ? 0 : 1]);
        EXPECT_EQ(computer[1].player_id, made[0][watched ? 1 : 0]);
        EXPECT_EQ(human[0].player_id, made[1][1]) << "the human's order stands";
        EXPECT_EQ(human[1].player_id, made[1][0]);
    }
}

// Settings 7 and -3 lie outside the scale and give the same 0.9 as setting 0.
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
    // Balls in play are 12000 - 200 - 1865 = 9935, and 3000 hits other than home runs over 9935
    // give 0.30196. The stored 0.25 differs on purpose, so the two sources can be told apart.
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
    // Real totals are taken as they are; a feeder league's are not
    // calibrated to its average players, so they stay so.
    league->historical_totals_switch = 1;
    // A feeding league id other than 0 keeps the calibration out; it would replace the walks that
    // are compared next.
    league->feeding_league_id = 2;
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

// A top league replaying real totals: its average batter facing its
// average pitcher meets the totals (home runs a tenth above them, walks a
// tenth below) once the league member is calibrated.
TEST_F(GameStart, RealTotalsAreMetByTheLeaguesAveragePlayers)
{
    league->league_totals_ab = 5500;
    league->league_totals_pa = 6150;
    league->league_totals_h = 1430;
    league->league_totals_d = 280;
    league->league_totals_t = 30;
    league->league_totals_hr = 160;
    league->league_totals_bb = 520;
    league->league_totals_hp = 55;
    league->league_totals_k = 1050;
    league->league_totals_babip = 0.295;
    league->avg_rating_contact = 95;
    league->avg_rating_gap = 100;
    league->avg_rating_power = 90;
    league->avg_rating_eye = 98;
    league->avg_rating_strikeouts = 92;
    league->avg_rating_stuff = 91;
    league->avg_rating_movement = 96;
    league->avg_rating_control = 93;
    league->avg_rating_babip = 100;
    league->avg_rating_hbp_batters = 6.0;
    league->avg_rating_hbp_pitchers = 7.0;
    std::unique_ptr<GAME> game = create();
    game->set_league_baseline();
    // Taken while the historical switch is still off, so these are the uncalibrated members. They
    // serve below as the target for the BABIP: 1270 / 4290, about 0.296.
    const LEAGUE_RATES plain = game->league_rates;

    // What the league's average players are, made on a neutral player.
    PLAYER model;
    model.throws = 1;
    model.height = 183;
    model.internal_running_ratings.speed = 100;
    model.internal_pitching_ratings_misc.ground_fly = 54;
    // Worked out by hand from the averages above, so that the rounding is tested too: 95 x 1.1 is
    // 104.5 and becomes 105, and 92 x 1.05 is 96.6 and becomes 97.
    BATTING_RATINGS batting{105, 100, 103, 97, 6, 100, 95};  // contact x1.1, eye, strikeouts, power x1.05
    PITCHING_RATINGS pitching{100, 102, 101, 3, 7, 3};        // stuff, control x1.1, movement x1.05
    BATTING_RATES b;
    batting_ratings_to_rates(model, b, batting, 550, false);
    PITCHING_RATES p;
    // The same 550 at-bats as in the calibration; with another number the rates compared below
    // would not match.
    pitching_ratings_to_rates(pitching, p, model, 550, false, false, 0.295);

    struct CASE {
        const char* name;
        uint8_t historical;
        int16_t feeding;
        bool calibrated;
    };
    // Calibration needs both the historical switch and a feeding league id of 0, so just the
    // middle case has it.
    const CASE cases[] = {
        {"own totals", 0, 0, false},
        {"real totals", 1, 0, true},
        {"real totals of a feeder league", 1, 4, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        league->historical_totals_switch = c.historical;
        league->feeding_league_id = c.feeding;
        game->set_league_baseline();
        const LEAGUE_RATES& r = game->league_rates;
        if (!c.calibrated) {
            EXPECT_DOUBLE_EQ(r.k, 1050);
            EXPECT_DOUBLE_EQ(r.babip, plain.babip);
            continue;
        }
        // Hits, doubles and triples are not among the members the calibration replaces.
        EXPECT_DOUBLE_EQ(r.h, 1430) << "hits keep the totals";
        EXPECT_DOUBLE_EQ(r.d, 280);
        // Puts the calibrated member back into the matchup formula, batter times pitcher over
        // league, and expects the league's own strikeout rate of 1050 in 5500.
        EXPECT_NEAR(b.strikeouts / 550 * (p.strikeouts / 550) / (r.k / 5500), 1050.0 / 5500, 1e-12);
        // Home runs come out at 176 in 5500 at-bats, and the walks below at 468 in 6150 plate
        // appearances.
        EXPECT_NEAR(b.home_runs / 550 * (p.home_runs / 550) / (r.hr / 5500), 1.1 * 160 / 5500, 1e-12);
        EXPECT_NEAR(b.walks / b.plate_appearances * (p.walks / p.plate_appearances) / (r.bb / 6150), 0.9 * 520 / 6150,
                    1e-12);
        // The 6 and 7 are the average hit-by-pitch ratings set above, used directly as counts.
        EXPECT_NEAR(6.0 / b.plate_appearances * (7.0 / p.plate_appearances) / (r.hp / 6150), 55.0 / 6150, 1e-12);
        EXPECT_NEAR(b.babip * p.babip / r.babip, plain.babip, 1e-12);
        EXPECT_EQ(current_database->temp_player->height, 183) << "the scratch player is the model";
    }

    // A member at 0 stays 0 rather than becoming a division by zero.
    league->historical_totals_switch = 1;
    league->feeding_league_id = 0;
    // The zero member would be the divisor, so its step is skipped while the others are still
    // calibrated.
    league->league_totals_hp = 0;
    game->set_league_baseline();
    EXPECT_EQ(game->league_rates.hp, 0.0);
    // Without at-bats there is nothing to calibrate against.
    league->league_totals_ab = 0;
    game->set_league_baseline();
    // The plain total is back, which also shows that a new call does not build on the calibrated
    // values of the last one.
    EXPECT_DOUBLE_EQ(game->league_rates.k, 1050);
}

// The settings are changed before start_game, which fixes the log flag and the injury factor for
// that game; a new game is made for each combination.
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
    // The game's own flag wins over a scope that takes in all leagues.
    game->no_reports = 1;
    game->start_game();
    EXPECT_EQ(game->write_log, 0);
    database->world->settings.injury_frequency = 2;
    game = create();
    game->start_game();
    // Setting 2 arrives in the game as the factor from injury_frequency_factor, not as the raw
    // setting.
    EXPECT_DOUBLE_EQ(game->injury_frequency, 1.7);
}

}  // namespace
