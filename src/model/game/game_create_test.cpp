/*
 * Checks the creation of a game and the questions a game answers about its score, stamina, replay
 * scope and win probability. The first fixture builds a small current database with one league,
 * two clubs and two parks, and scripts the random draws so that results can be predicted. The
 * later tests need no database and set up a bare game, often through a small situation type that
 * ties it to a scheduled game with a given score. The last test writes its own table file and
 * loads it. Tests that replace global state, such as the win probability table or the user's play
 * mode, save it and put it back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/game_options.h"
#include "model/world/geography.h"
#include "model/world/park.h"
#include "model/world/real_time_controls.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/local_user.h"
#include "model/database/database_test_support.h"

namespace fs = std::filesystem;

namespace {

// Teams 1 (home) and 2 (away) of league 1, two parks.
class CreateGame : public ::testing::Test {
protected:
    // The tests count on the clubs getting ids 1 and 2 in the order they are added, and on the
    // parks being found as 1 and 2 in the same way.
    void SetUp() override
    {
        database = make_current_test_database("CreateGame.lg");
        league = new LEAGUE;
        league->league_id = 1;
        database->world->leagues.add(league);
        for (int i = 0; i < 2; ++i) {
            TEAM* team = new TEAM("Team", "T", "Nick");
            team->league_id = 1;
            database->add_team(team);
        }
        for (int i = 0; i < 2; ++i)
            database->parks.add(new PARK());
        scheduled.league_id = 1;
        scheduled.home_team = 1;
        scheduled.away_team = 2;
        scheduled.time = 1305;
    }

    void TearDown() override
    {
        // The scripted draws are shared by the whole process, so they are switched off here to
        // keep them out of the tests that follow.
        set_random_script(nullptr, 0);
        delete database;
        current_database = nullptr;
    }

    // Both scripted draws get the same value. The result is wrapped at once because create_game
    // hands over a game that its caller must delete.
    std::unique_ptr<GAME> create(int32_t draw)
    {
        const int32_t values[2] = {draw, draw};
        set_random_script(values, 2);
        return std::unique_ptr<GAME>(scheduled.create_game(&options));
    }

    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    SCHEDULED_GAME scheduled;
    GAME_OPTIONS options;
};

// The first draw's temperature only stands in until the weather is drawn:
// under a dome it is always 75, so the attendance shows the draws' order.
TEST_F(CreateGame, TemperatureAndAttendanceComeFromTwoDrawsInOrder)
{
    for (int i = 0; i < database->parks.count; ++i)
        static_cast<PARK*>(database->parks.data[i])->type = 1;
    struct CASE {
        int32_t draw;
        int32_t temperature, attendance;
    };
    // A draw of 0 gives the lowest number of a range and 32767 the highest, so attendance runs
    // from 30000 + 1 to 30000 + 10000.
    const CASE cases[] = {{0, 75, 30001}, {32767, 75, 40000}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.draw);
        std::unique_ptr<GAME> game = create(c.draw);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->temperature, c.temperature);
        EXPECT_EQ(game->attendance, c.attendance);
    }
    // Temperature first: distinct scripted values land in their own fields.
    const int32_t values[2] = {0, 32767};
    // The low value goes to the temperature and the high one to the attendance. If the draws were
    // swapped, the attendance would be 30001.
    set_random_script(values, 2);
    std::unique_ptr<GAME> game(scheduled.create_game(&options));
    EXPECT_EQ(game->temperature, 75);
    EXPECT_EQ(game->attendance, 40000);
}

// With no park there is no climate to redraw it from: the first draw's
// temperature stands.
TEST_F(CreateGame, WithoutAParkTheFirstDrawGivesTheTemperature)
{
    database->parks.remove_all();  // owned: the parks are deleted
    struct CASE {
        int32_t draw;
        int32_t temperature, attendance;
    };
    // The temperature is 73 plus a draw from 1 to 3, so the two extremes are 74 and 76.
    const CASE cases[] = {{0, 74, 30001}, {32767, 76, 40000}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.draw);
        std::unique_ptr<GAME> game = create(c.draw);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->park, nullptr);
        EXPECT_EQ(game->temperature, c.temperature);
        EXPECT_EQ(game->attendance, c.attendance);
    }
}

TEST_F(CreateGame, NightGamesStartAtNineteenHundredAndTheClockStartsAtTheScheduledTime)
{
    // 1900 is the first time that counts as night and 1859 the last that counts as day, so the
    // pair pins the boundary.
    scheduled.time = 1900;
    EXPECT_EQ(create(0)->coordinate_set, 1);
    scheduled.time = 1859;
    std::unique_ptr<GAME> game = create(0);
    EXPECT_EQ(game->coordinate_set, 0);
    // The home club has no city here, so no time zone shifts the clock away from the scheduled
    // time.
    EXPECT_EQ(game->start_seconds, 18 * 3600 + 59 * 60);
}

// The clock of a game in a park five hours behind runs on the world's
// common clock, as the day's games around it do: the watched game keeps
// them in step instead of holding them hours back. Day or night is the
// park's own hour.
TEST_F(CreateGame, TheClockIsTheDaysCommonClockWhereverThePark)
{
    auto* nation = new NATION;
    nation->id = 1;
    ASSERT_TRUE(database->world->add_nation(nation));
    auto* state = new STATE;
    ASSERT_TRUE(database->world->add_state(state, nation));
    auto* city = new CITY;
    city->id = 1;
    ASSERT_TRUE(database->world->add_city(nation, city, state));
    // Five hours behind turns 19:05 in the park into 24:05 on the common clock. The hours are not
    // wrapped at midnight, so the expected start is 86400 + 300 seconds.
    city->set_time_zone(-5);
    TEAM* home = database->get_team(1);
    home->nation_id = 1;
    home->city_id = 1;
    scheduled.time = 1905;
    std::unique_ptr<GAME> game = create(0);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->start_seconds, 24 * 3600 + 5 * 60);
    // Day or night is judged from 1905 as scheduled, not from the shifted clock.
    EXPECT_EQ(game->coordinate_set, GAME_COORDINATE_SET_NIGHT);
    // The day started around it from its first pitch starts there too.
    database->world->rts_running = 0;
    ASSERT_TRUE(watch_from_first_pitch(*database->world, scheduled));
    EXPECT_EQ(database->world->rts_clock, game->start_seconds);
}

// Each option gets a value that can be recognised in the game afterwards. Side 1 is the home club
// and is in human hands, side 0 is not.
TEST_F(CreateGame, StartsFreshWithTheTeamsTheOptionsAndAFallbackPark)
{
    options.park_id = 2;
    options.use_dh = 1;
    options.background_game = 0;
    options.human_control[1] = 1;
    options.computer_offense[1] = 1;  // the computer keeps the offence for the human
    options.pitcher_warmup = 1;
    std::unique_ptr<GAME> game = create(0);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->teams[0], database->get_team(2));
    EXPECT_EQ(game->teams[1], database->get_team(1));
    EXPECT_EQ(game->park, database->get_park(2));
    EXPECT_EQ(game->use_dh[0] + game->use_dh[1], 2);
    EXPECT_EQ(game->auto_play, 0);
    // A human controls side 1, but its offence was handed to the computer, so this byte is 0 while
    // the fielding positions, not handed over, give 1.
    EXPECT_EQ(game->human_offence_intents[1], 0);
    EXPECT_EQ(game->human_positioning[1], 1);
    EXPECT_EQ(game->human_substitutions[0], 0);
    EXPECT_EQ(game->awaiting_start, 1);
    // The home side fields first. create_game does not assign this value or the three after it, so
    // they show the state a new game begins in.
    EXPECT_EQ(game->fielding_side, 1);
    EXPECT_EQ(game->leading_side, 2);
    EXPECT_EQ(game->chosen_offence_intent, -1);
    EXPECT_EQ(game->play_result, -1);
    EXPECT_EQ(game->keep_replay, 1);  // watched
    EXPECT_EQ(game->use_warmup_rule, 1);

    options.park_id = 9;  // no such park
    options.pitcher_warmup = 0;
    // The new game is fully built before the assignment deletes the old one, so for a moment both
    // exist on the same clubs.
    game = create(0);
    EXPECT_EQ(game->park, database->get_park(1));
    EXPECT_EQ(game->use_warmup_rule, 0);
}

// A new game plays in the mode the screen last chose, whatever the game
// before it was switched to.
TEST_F(CreateGame, TakesItsPlayModeFromTheProfilesDefault)
{
    // The play mode belongs to the process-wide user profile, so the value found here is put back
    // at the end.
    const uint8_t kept = local_user.one_pitch_default;
    // The sequence covers switching on, staying on and switching off again, so a mode carried over
    // from the previous game would show up.
    for (const uint8_t chosen : {uint8_t(0), uint8_t(1), uint8_t(1), uint8_t(0)}) {
        local_user.one_pitch_default = chosen;
        std::unique_ptr<GAME> game = create(0);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->one_pitch_mode, chosen);
    }
    local_user.one_pitch_default = kept;
}

// Nothing of a club's last game carries over; a club whose starters may
// relieve keeps the starters of its next two games for the bullpen to
// spare.
TEST_F(CreateGame, AClubStartsWithoutItsLastLineupAndKnowsItsNextStarters)
{
    // The arguments are month, year and day. The date matches the first of the two games added
    // below, which give the home club a schedule to look ahead in.
    database->world->current_date.set_date(6, 2015, 10);
    for (const int day : {10, 11}) {
        auto* next = new SCHEDULED_GAME;
        next->league_id = 1;
        next->home_team = 1;
        next->away_team = 2;
        next->day = uint8_t(day);
        next->month = 6;
        next->year = 2015;
        database->world->add_scheduled_game(next);
    }
    TEAM* home = database->get_team(1);
    home->rotation_size = 5;
    home->rotation_mode = 1;  // strict order
    home->next_starter_slot = 2;
    // Slots are counted from 1, so slot n holds player 20 + n. Today's slot 2 is player 22, and
    // the next two starters are players 23 and 24.
    for (int slot = 0; slot < 5; ++slot)
        home->pitching_slots[slot] = 21 + slot;
    for (const uint8_t relieve : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(int(relieve));
        home->allow_sp_in_relief = relieve;
        // Leftovers from an earlier game: starters, a lineup spot with player 9 at position 3, and
        // a fielder. They are written again in each round so that both settings have something to
        // clear.
        home->probable_starters[0] = home->probable_starters[1] = 5;
        home->game_lineup[0] = {9, 3};
        home->position_players[1] = 9;
        std::unique_ptr<GAME> game = create(0);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(home->game_lineup[0].player_id, 0);
        EXPECT_EQ(home->game_lineup[0].position, 0);
        EXPECT_EQ(home->position_players[1], 0);
        // Today's starter is slot 2's; the next two games are slots 3 and 4's.
        EXPECT_EQ(home->probable_starters[0], relieve ? 23 : 0);
        EXPECT_EQ(home->probable_starters[1], relieve ? 24 : 0);
    }
}

// No club has id 7, so creation stops at the lookup and gives back null.
TEST_F(CreateGame, NoGameWithoutBothTeams)
{
    scheduled.away_team = 7;
    EXPECT_EQ(create(0), nullptr);
}

// The views and the ball's path read one set: the webcast's is the park's
// diagram block, and a damaged number shows the day set.
TEST(GameQueries, TheCoordinateSetPicksTheParkBlock)
{
    PARK park;
    GAME game;
    EXPECT_EQ(game.coordinates(), nullptr) << "no park";
    game.park = &park;
    // Sets 0 to 2 each pick their own block. The numbers on either side of that range, -1 and 9,
    // have to fall back to the day block instead of reading outside the park's blocks.
    for (const auto& [set, block] : {std::pair{0, &park.day}, std::pair{1, &park.night}, std::pair{2, &park.diagram},
                                     std::pair{-1, &park.day}, std::pair{9, &park.day}}) {
        game.coordinate_set = set;
        EXPECT_EQ(game.coordinates(), block) << set;
    }
    game.park = nullptr;
}

// With factor 1.0 and full readiness the base is 100, so each expected stamina reads as a
// percentage. 100 and 101 degrees fall on different sides of the hottest step, 40 and 39 on
// different sides of the cold one.
TEST(GameStamina, HeatAndColdCutTheRoundedStamina)
{
    struct CASE {
        int32_t temperature, stamina;
    };
    const CASE cases[] = {{101, 85}, {98, 90}, {91, 95}, {39, 95}, {60, 100}, {40, 100}, {100, 90}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.temperature);
        EXPECT_EQ(game_stamina(1.0, 100.0, c.temperature), c.stamina);
    }
    // Without the limit on the factor this would be 9 x 10 = 90; with it the result is 4 x 10 =
    // 40.
    EXPECT_EQ(game_stamina(9.0, 10.0, 60), 40);   // the factor stops at 4
    EXPECT_EQ(game_stamina(1.0, 50.5, 101), 43);  // 51 then 43.35
}

TEST(GameKeepsReplay, WatchedAlwaysExhibitionNeverOtherwiseTheScope)
{
    struct CASE {
        const char* name;
        REPLAY_FACTS facts;
        bool keeps;
    };
    // Fills the facts that most cases vary. The human flags are left at their defaults, and the
    // two cases that need one set it on their own copy.
    auto facts = [](bool auto_play, int16_t type, uint8_t scope, bool major) {
        REPLAY_FACTS f;
        f.auto_play = auto_play;
        f.game_type = type;
        f.replays_from = scope;
        f.league_is_major = major;
        return f;
    };
    REPLAY_FACTS human_team = facts(true, GAME_TYPE_REGULAR_SEASON, SCOPE_HUMAN_TEAMS, true);
    human_team.team_has_human = true;
    REPLAY_FACTS human_org = facts(true, GAME_TYPE_REGULAR_SEASON, SCOPE_HUMAN_ORGANIZATIONS, true);
    human_org.organization_has_human = true;
    // The cases also fix the order of the rules: being watched beats the exhibition rule, the
    // exhibition rule beats the widest scope, and an All-Star game is kept even with the scope at
    // none. Each human scope needs its matching flag, since the scope alone keeps nothing.
    const CASE cases[] = {
        {"watched exhibition", facts(false, GAME_TYPE_EXHIBITION, SCOPE_NONE, false), true},
        {"auto exhibition, all leagues", facts(true, GAME_TYPE_EXHIBITION, SCOPE_ALL_LEAGUES, true), false},
        {"All-Star under none", facts(true, GAME_TYPE_ALL_STAR, SCOPE_NONE, false), true},
        {"major leagues, league with a parent", facts(true, GAME_TYPE_REGULAR_SEASON, SCOPE_ALL_MAJOR_LEAGUES, false), false},
        {"major leagues, top league", facts(true, GAME_TYPE_PLAYOFF, SCOPE_ALL_MAJOR_LEAGUES, true), true},
        {"human teams", human_team, true},
        {"human teams, none", facts(true, GAME_TYPE_REGULAR_SEASON, SCOPE_HUMAN_TEAMS, true), false},
        {"human organisations", human_org, true},
        {"human leagues, none", facts(true, GAME_TYPE_REGULAR_SEASON, SCOPE_HUMAN_LEAGUES, true), false},
        {"none", facts(true, GAME_TYPE_REGULAR_SEASON, SCOPE_NONE, true), false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game_keeps_replay(c.facts), c.keeps);
    }
}

// A game in the ninth with the given score and the home side batting.
struct SITUATION {
    // The game points at the scheduled member beside it, so a copied situation would still read
    // the score of the original. Use the objects in place.
    SCHEDULED_GAME scheduled;
    GAME game;
    SITUATION(int away_runs, int home_runs, int batting_side, int inning = 9)
    {
        // Index 0 is the away side and 1 the home side. The fielding side is taken as the other
        // one, so batting_side must be 0 or 1.
        scheduled.runs[0] = static_cast<uint8_t>(away_runs);
        scheduled.runs[1] = static_cast<uint8_t>(home_runs);
        scheduled.innings = static_cast<uint8_t>(inning);
        game.scheduled_game = &scheduled;
        game.batting_side = static_cast<int16_t>(batting_side);
        game.fielding_side = static_cast<int16_t>(1 - batting_side);
    }
};

TEST(GameQueries, TheGameWouldEndOnAWalkOffOrAfterThreeOuts)
{
    PLAYER* const someone = reinterpret_cast<PLAYER*>(0x10);  // compared only
    SITUATION walk_off(4, 3, 1);
    // Runners who scored on the current play are not in the score yet. Two of them make it 5 to 4
    // for the home side and end the game; with one it is 4 to 4 and play goes on.
    walk_off.game.scored_runners[0] = walk_off.game.scored_runners[1] = someone;
    walk_off.game.scored_runner_count = 2;
    EXPECT_TRUE(walk_off.game.game_would_end());
    walk_off.game.scored_runner_count = 1;  // only ties
    EXPECT_FALSE(walk_off.game.game_would_end());

    // A lead of three in the bottom half is not enough in the eighth, as the game cannot end
    // before the ninth.
    SITUATION eighth(0, 3, 1, 8);
    EXPECT_FALSE(eighth.game.game_would_end());
    // When the home side leads after the top of the ninth its own half is not needed, but the
    // third out still has to be made first.
    SITUATION home_ahead_after_top(2, 3, 0);
    EXPECT_FALSE(home_ahead_after_top.game.game_would_end());
    home_ahead_after_top.game.outs = 3;
    EXPECT_TRUE(home_ahead_after_top.game.game_would_end());
    SITUATION home_behind(5, 3, 1);
    home_behind.game.outs = 3;
    EXPECT_TRUE(home_behind.game.game_would_end());
    // Three outs in the bottom half end the game only if the score is not level; at 3 to 3 it goes
    // to another inning.
    SITUATION tied(3, 3, 1);
    tied.game.outs = 3;
    EXPECT_FALSE(tied.game.game_would_end());
}

TEST(GameQueries, SubLeagueNamesByIndexAndEmptyOutsideTheList)
{
    LEAGUE league;
    for (const char* name : {"Eastern", "Western"}) {
        auto* sub_league = new SUB_LEAGUE;
        sub_league->name.set(name);
        league.sub_leagues.add(sub_league);
    }
    // An empty entry sits at index 2, so the list has three entries and index 3 is the first past
    // its end. Both must give an empty name, like -1 and 40.
    league.sub_leagues.add(nullptr);
    EXPECT_STREQ(GAME::get_sub_league_name(1, &league), "Western");
    for (const int32_t index : {-1, 2, 3, 40})
        EXPECT_STREQ(GAME::get_sub_league_name(index, &league), "") << index;
    EXPECT_STREQ(GAME::get_sub_league_name(0, nullptr), "");
}

TEST(GameQueries, MarginsOfTheScore)
{
    SITUATION tied(2, 2, 0);
    // The away side leads 3 to 2 and is batting, so side 1 has a deficit of one run.
    SITUATION one_run(3, 2, 0);
    EXPECT_TRUE(tied.game.is_close_game(0));
    EXPECT_FALSE(one_run.game.is_close_game(0));
    EXPECT_TRUE(one_run.game.is_close_game(1));
    EXPECT_TRUE(one_run.game.leads_by_at_least(0));
    // A margin of 0 counts a level score as leading by at least that much; a margin of 1 does not.
    EXPECT_TRUE(tied.game.leads_by_at_least(0));
    EXPECT_FALSE(tied.game.leads_by_at_least(1));
    EXPECT_EQ(one_run.game.get_run_deficit(1), 1);
    EXPECT_TRUE(one_run.game.trails_by_at_most(1, 1));
    // Side 0 is ahead, and a side that leads does not trail by at most five runs or any other
    // margin.
    EXPECT_FALSE(one_run.game.trails_by_at_most(0, 5));
    // The score is level in the ninth, but the away side is batting. The same score with the home
    // side up gives true.
    EXPECT_TRUE(tied.game.tied_late_in_bottom_half() == false);
    SITUATION tied_bottom(2, 2, 1);
    EXPECT_TRUE(tied_bottom.game.tied_late_in_bottom_half());
    EXPECT_EQ(GAME::defense_influence_die(50), 1500);
    EXPECT_EQ(GAME::defense_influence_die(250), 1);
}

TEST(GameQueries, TheBlendedRunningRatingWeighsSpeedTwiceAndRounds)
{
    GAME game;
    PLAYER runner;
    struct CASE {
        uint8_t speed, baserunning;
        int32_t blended;
    };
    // The blend is (2 x speed + baserunning) / 3. Speed 100 with 101 gives 301 / 3 = 100.33 and
    // rounds to 100, while 101 with 100 gives 302 / 3 = 100.67 and rounds to 101. The top case
    // sums to 750 before the division, more than the rating's own eight bits can hold.
    const CASE cases[] = {{100, 100, 100}, {100, 101, 100}, {101, 100, 101}, {0, 1, 0}, {0, 2, 1}, {250, 250, 250}};
    for (const CASE& c : cases) {
        runner.internal_running_ratings.speed = c.speed;
        runner.internal_running_ratings.baserunning = c.baserunning;
        // The listed ratings are for the pages, not the game.
        runner.running_ratings.speed = 1;
        EXPECT_EQ(game.blended_running_rating(&runner), c.blended) << int(c.speed) << " " << int(c.baserunning);
    }
    EXPECT_EQ(game.blended_running_rating(nullptr), 0);
}

TEST(GameQueries, WinProbabilityFromTheTableClampedAndZeroWithoutAnEntry)
{
    WPA_ENTRY entries[2];
    entries[0].home_bats = 1;
    entries[0].inning = 9;
    entries[0].outs = 1;
    entries[0].on_base[0] = 1;
    // The eleven chances stand for run differences from -5 to +5, so index 5 is a level score:
    // 0.05 + 5 x 0.09 = 0.5.
    for (int i = 0; i < 11; i++)
        entries[0].chance[i] = 0.05 + i * 0.09;
    entries[0].chance[0] = 0.012345;   // -5 and below
    entries[0].chance[10] = 0.987654;  // +5 and above
    // The second entry differs from the first only in its outs, and no situation below asks for
    // two outs.
    entries[1] = entries[0];
    entries[1].outs = 2;
    // The table is global and is made to point at the array above, which lives only as long as
    // this test. The saved copy must go back before the test ends.
    WPA_TABLE saved = wpa_table;
    wpa_table.entries = entries;
    wpa_table.count = 2;

    PLAYER* const someone = reinterpret_cast<PLAYER*>(0x10);
    // The home side is eight runs behind, which is held at -5 and reads 0.012345. As a percentage
    // with two decimals that is 1.23, and the away side gets what is left to 100.
    SITUATION far_behind(9, 1, 1);
    far_behind.game.outs = 1;
    far_behind.game.runner[0] = someone;
    EXPECT_DOUBLE_EQ(far_behind.game.get_win_probability(1), 1.23);
    EXPECT_DOUBLE_EQ(far_behind.game.get_win_probability(0), 100.0 - 1.23);
    // Seven runs ahead is held at +5: 0.987654 becomes 98.77.
    SITUATION far_ahead(0, 7, 1);
    far_ahead.game.outs = 1;
    far_ahead.game.runner[0] = someone;
    EXPECT_DOUBLE_EQ(far_ahead.game.get_win_probability(1), 98.77);
    SITUATION level(3, 3, 1);
    level.game.outs = 1;
    level.game.runner[0] = someone;
    EXPECT_DOUBLE_EQ(level.game.get_win_probability(1), 50.0);
    // The entries know only a runner on first. A lookup without a match gives the home side 0, so
    // the away side, taken as the rest, comes out at 100.
    level.game.runner[1] = someone;  // no entry for first and second
    EXPECT_DOUBLE_EQ(level.game.get_win_probability(1), 0.0);
    EXPECT_DOUBLE_EQ(level.game.get_win_probability(0), 100.0);

    wpa_table = saved;
}

}  // namespace

namespace {

TEST(WpaTableFile, RowsCommentsAndDamagedFields)
{
    // A file of this test process's own: the suites of several checkouts may
    // run at once on one machine.
    const std::string path =
        (fs::temp_directory_path() / ("wpa_table_test_" + std::to_string(::getpid()) + ".txt")).string();
    {
        // Binary mode writes the line ends exactly as given, so the file really holds both the
        // plain and the carriage return form.
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        // The rows mix a comment line, a quoted and an unquoted half, a field that is not a number
        // and a row with too few chances. The row after the empty line is well placed to show
        // where reading stops.
        std::fputs("/ half, inning, outs, on 1st, 2nd, 3rd, -5..+5\n"
                   "\"Away\",1,0,0,0,0,0.1,0.2,0.3,0.4,0.5,0.55,0.6,0.7,0.8,0.9,0.95\n"
                   "Home,9,2,1,0,1,x,0.2\r\n"
                   "\n"
                   "Away,2,0,0,0,0,0.5\n",
                   file);
        // Closing writes out what is still buffered; the loader opens the file by its path and
        // would otherwise find it incomplete.
        std::fclose(file);
    }
    WPA_TABLE saved = wpa_table;
    ASSERT_TRUE(load_wpa_table(path.c_str()));
    // Two rows and not three: the empty line ends the table, so the second inning's row behind it
    // is not loaded.
    ASSERT_EQ(wpa_table.count, 2);
    const WPA_ENTRY& away = wpa_table.entries[0];
    EXPECT_EQ(away.home_bats, 0);
    EXPECT_EQ(away.inning, 1);
    // Index 5 is the sixth chance of the row, the one for a level score.
    EXPECT_DOUBLE_EQ(away.chance[5], 0.55);
    EXPECT_DOUBLE_EQ(away.chance[10], 0.95);
    const WPA_ENTRY& home = wpa_table.entries[1];
    EXPECT_EQ(home.home_bats, 1);
    EXPECT_EQ(home.outs, 2);
    // The three bases are packed into one number so that a single check covers them: first counts
    // 1, second 2 and third 4, and 5 means first and third.
    EXPECT_EQ(home.on_base[0] + home.on_base[1] * 2 + home.on_base[2] * 4, 5);
    // A field that cannot be read becomes 0 but keeps its place, so 0.2 still lands at index 1.
    // The chances the row does not give are 0 as well.
    EXPECT_DOUBLE_EQ(home.chance[0], 0.0) << "not a number";
    EXPECT_DOUBLE_EQ(home.chance[1], 0.2);
    EXPECT_DOUBLE_EQ(home.chance[10], 0.0) << "missing";

    // A failed load reports false and must not touch the table in use, so the two rows loaded
    // before are still there.
    EXPECT_FALSE(load_wpa_table((path + ".missing").c_str()));
    EXPECT_EQ(wpa_table.count, 2) << "a missing file leaves the table";
    std::remove(path.c_str());
    wpa_table = saved;
}

}  // namespace
