/*
 * Checks the weekly development in two groups of tests, each with a fresh database, a fixed date
 * and a seeded random generator. The first group builds leagues, teams, staff and stat lines, lets
 * set_development_context gather them and reads the result from the global development_context;
 * some tests then run develop_player. The second fills that context by hand around one player and
 * calls the talent routines directly. Because the context and current_database are global, both
 * fixtures reset them at the end. Most tests walk a table of cases, and those that depend on
 * chance repeat the call many times and judge counts or sets of results.
 */
#include "model/creation/development.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/game_random.h"

namespace {

// Starts with an empty world; the helpers add to it just what a test needs, so a value in the
// context can be traced to a line of that test.
class Development : public ::testing::Test {
protected:
    void SetUp() override
    {
        database = new DATABASE("Development.lg");
        database->world = new WORLD(database);
        current_database = database;
        database->world->current_date.set_date(6, 2015, 10);
        duva_srand(52);
    }

    void TearDown() override
    {
        // Emptied before the database is deleted, because the context holds bare pointers to
        // players, teams and leagues the tests put there.
        development_context = DEVELOPMENT_CONTEXT();
        set_random_script(nullptr, 0);
        delete database;
        current_database = nullptr;
    }

    // A reference to the live settings, so a change made between two calls already counts in the
    // second.
    WORLD_SETTINGS& settings() { return database->world->settings; }

    // A parent of 0 makes a top league. The season year equals the world's, so stat lines dated
    // 2015 belong to the current season.
    LEAGUE* add_league(int32_t id, int32_t parent_id)
    {
        auto* league = new LEAGUE;
        league->league_id = id;
        league->parent_league_id = parent_id;
        league->season_year = 2015;
        database->world->leagues.add(league);
        return league;
    }

    // The team's own id isn't set here; callers read team_id from the returned team to link
    // players and affiliates. A parent of 0 means it has no parent club.
    TEAM* add_team(int32_t league_id, int32_t parent_team_id = 0)
    {
        auto* team = new TEAM("Team", "T", "Nick");
        team->league_id = league_id;
        team->parent_team_id = parent_team_id;
        database->add_team(team);
        return team;
    }

    COACH* add_coach()
    {
        auto* coach = new COACH;
        database->set_coach(coach);
        return coach;
    }

    // All four seeds start at 1000, which keeps seed-driven results the same from test to test
    // until a test sets its own.
    PLAYER* add_player(int32_t position, int32_t age, int32_t team_id = 0)
    {
        auto* player = new PLAYER;
        player->position = static_cast<uint8_t>(position);
        player->age = static_cast<int16_t>(age);
        player->team_id = team_id;
        player->seed1 = player->seed2 = player->development_seed1 = player->development_seed2 = 1000;
        database->add_player(player);
        return player;
    }

    // Adds one season line, for pitching or batting. The pitching line keeps its games in a byte,
    // so more than 255 would wrap. Split 1 is the default because it counts as playing time.
    static void add_lines(PLAYER* player, bool pitching, int32_t year, int32_t level, int32_t games,
                          int32_t split = 1)
    {
        if (pitching) {
            auto* line = new BASIC_PITCHING_STATS;
            line->year = static_cast<int16_t>(year);
            line->level_id = static_cast<uint8_t>(level);
            line->g = static_cast<uint8_t>(games);
            line->split_id = static_cast<uint8_t>(split);
            player->pitching_lines.add(line);
        } else {
            auto* line = new BASIC_BATTING_STATS;
            line->year = static_cast<int16_t>(year);
            line->level_id = static_cast<uint8_t>(level);
            line->g = static_cast<int16_t>(games);
            line->split_id = static_cast<uint8_t>(split);
            player->batting_lines.add(line);
        }
    }

    DATABASE* database = nullptr;
};

// ---- Staff, budget and league ---------------------------------------------------

TEST_F(Development, CoachingComesFromTheStaffOrTheFixedValues)
{
    // The staff cases add the manager's figure for the age group, a quarter of the bench coach's
    // and twice that of the hitting or pitching coach: at 27 a hitter gets 100 + 40 / 4 + 2 * 50 =
    // 210, a pitcher 100 + 10 + 2 * 70 = 250.
    struct CASE {
        bool complete;
        bool staff;
        int32_t age;
        int32_t position;
        int32_t coaching, fielding, doctor;
    };
    // Manager: rookies 200, players 100, veterans 50, fielding 81. Bench:
    // rookies 80, players 40, veterans 20, fielding 30. Hitting coach 50,
    // pitching coach 70, doctor 90.
    const CASE cases[] = {
        {true, false, 27, 5, 0, 0, 0},
        {false, false, 27, 5, 500, 120, 150},
        {false, true, 27, 5, 500, 120, 150},
        {true, true, 27, 5, 100 + 10 + 100, 40 + 30, 90},
        {true, true, 23, 5, 200 + 20 + 100, 70, 90},
        {true, true, 33, 5, 50 + 5 + 100, 70, 90},
        {true, true, 27, 1, 100 + 10 + 140, 70, 90},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "complete " << c.complete << " staff " << c.staff << " age " << c.age
                                        << " position " << c.position);
        // When this is off the fixed values apply, whether or not the team has a staff; when it is
        // on, a team without staff gets zeros.
        settings().complete_coaching = c.complete;
        // A new team for each case, so no coach carries over into a case without staff. League 0
        // doesn't exist, so no budget enters the sums.
        TEAM* team = add_team(0);
        if (c.staff) {
            COACH* manager = add_coach();
            manager->handle_rookies = 200;
            manager->handle_players = 100;
            manager->handle_veterans = 50;
            // Odd on purpose for the table: half of 81 must come out as 40, rounded down, to give
            // 40 + 30 = 70.
            manager->teach_fielding = 81;
            COACH* bench = add_coach();
            bench->handle_rookies = 80;
            bench->handle_players = 40;
            bench->handle_veterans = 20;
            bench->teach_fielding = 30;
            COACH* hitting = add_coach();
            hitting->teach_hitting = 50;
            COACH* pitching = add_coach();
            pitching->teach_pitching = 70;
            COACH* doctor = add_coach();
            doctor->doctor_value = 90;
            team->manager = manager->id;
            team->bench_coach = bench->id;
            team->hitting_coach = hitting->id;
            team->pitching_coach = pitching->id;
            team->doctor = doctor->id;
        }
        PLAYER* player = add_player(c.position, c.age, team->team_id);
        ASSERT_TRUE(set_development_context(player));
        EXPECT_EQ(development_context.coaching_quality, c.coaching);
        EXPECT_EQ(development_context.fielding_coaching, c.fielding);
        EXPECT_EQ(development_context.doctor_quality, c.doctor);
    }
}

TEST_F(Development, WithoutTeamOrLeagueNothingIsGatheredAndTheWorldYearCounts)
{
    PLAYER* player = add_player(1, 27);
    // He is a pitcher with batting games alone, so batting_active below can come from nothing but
    // this line, and it counts only if 2015 is taken as the current year.
    add_lines(player, false, 2015, 1, 30);  // the world's year
    ASSERT_TRUE(set_development_context(player));
    EXPECT_EQ(development_context.development_team, nullptr);
    EXPECT_EQ(development_context.development_league, nullptr);
    EXPECT_EQ(development_context.development_top_league, nullptr);
    EXPECT_EQ(development_context.coaching_quality, 0);
    EXPECT_EQ(development_context.doctor_quality, 0);
    EXPECT_FALSE(development_context.accelerated_development);
    EXPECT_TRUE(development_context.batting_active);
}

// The organisation's development budget against its top league's average
// (1000) moves a coaching value of 200 (the affiliate has a doctor).
TEST_F(Development, TheOrganisationsBudgetMovesTheCoaching)
{
    // Twice the average adds 100 and four times adds 300, which is also the most: nine times gives
    // no more. Half the average takes 100 off, and a deep debt stops at 0. With financials at 0 or
    // an average of 0 the coaching keeps its 200.
    struct CASE {
        int32_t budget;
        uint8_t financials;
        uint32_t average;
        int32_t coaching;
    };
    const CASE cases[] = {
        {2000, 1, 1000, 300}, {4000, 1, 1000, 500}, {9000, 1, 1000, 500}, {1000, 1, 1000, 200},
        {500, 1, 1000, 100},  {2000, 0, 1000, 200}, {2000, 1, 0, 200},    {-5000, 1, 1000, 0},
    };
    LEAGUE* top = add_league(1, 0);
    add_league(2, 1);
    TEAM* organisation = add_team(1);
    TEAM* affiliate = add_team(2, organisation->team_id);
    COACH* manager = add_coach();
    manager->handle_players = 200;
    affiliate->manager = manager->id;
    // A coach with no values set is enough: his presence lets the budget count, not his quality.
    affiliate->doctor = add_coach()->id;
    PLAYER* player = add_player(5, 27, affiliate->team_id);
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "budget " << c.budget << " average " << c.average);
        // The budget is set on the parent club while the player belongs to the affiliate, so the
        // result shows that the parent's money is the one used.
        organisation->finances.development_budget = c.budget;
        top->rules_financials = c.financials;
        top->average_development_budget = c.average;
        ASSERT_TRUE(set_development_context(player));
        EXPECT_EQ(development_context.development_organization, organisation);
        // The affiliate plays in league 2, yet the context names its parent league here, the same
        // one as the top league.
        EXPECT_EQ(development_context.development_league, top);
        EXPECT_EQ(development_context.development_top_league, top);
        EXPECT_EQ(development_context.coaching_quality, c.coaching);
    }
}

// Under the complete coaching system a staff without any doctor leaves the
// budget out; the organisation's doctor stands in for the team's.
TEST_F(Development, WithoutADoctorTheBudgetDoesNotWeighIn)
{
    // The budget is twice the average, so the coaching of 200 becomes 300 when the budget counts.
    LEAGUE* top = add_league(1, 0);
    add_league(2, 1);
    top->rules_financials = 1;
    top->average_development_budget = 1000;
    TEAM* organisation = add_team(1);
    organisation->finances.development_budget = 2000;  // +100 when it counts
    TEAM* affiliate = add_team(2, organisation->team_id);
    COACH* manager = add_coach();
    manager->handle_players = 200;
    affiliate->manager = manager->id;
    COACH* doctor = add_coach();
    doctor->doctor_value = 90;
    PLAYER* player = add_player(5, 27, affiliate->team_id);

    // In the last case the fixed 500 still gains the budget's 100 and reaches 600, though neither
    // club has a doctor: the condition belongs to the complete coaching system.
    struct CASE {
        const char* name;
        bool complete;
        bool team_doctor, organisation_doctor;
        int32_t coaching, doctor;
    };
    const CASE cases[] = {
        {"no doctor anywhere", true, false, false, 200, 0},
        {"the team's doctor", true, true, false, 300, 90},
        {"the organisation's doctor", true, false, true, 300, 90},
        {"fixed values without the coaching system", false, false, false, 600, 150},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        settings().complete_coaching = c.complete;
        // An id of 0 leaves the post empty. One doctor serves both posts in turn, so the expected
        // quality of 90 is the same wherever he is found.
        affiliate->doctor = c.team_doctor ? doctor->id : 0;
        organisation->doctor = c.organisation_doctor ? doctor->id : 0;
        ASSERT_TRUE(set_development_context(player));
        EXPECT_EQ(development_context.coaching_quality, c.coaching);
        EXPECT_EQ(development_context.doctor_quality, c.doctor);
    }
}

// One league and player go through three states in turn, and the context is gathered again after
// each change; flags left from the step before would fail the checks.
TEST_F(Development, LeagueStateHighSchoolAndDraftEligibilitySetTheFlags)
{
    LEAGUE* league = add_league(3, 0);
    TEAM* team = add_team(3);
    PLAYER* player = add_player(5, 17, team->team_id);

    // This state alone turns on the acceleration, without the slowdown.
    league->league_state = 2;
    ASSERT_TRUE(set_development_context(player));
    EXPECT_TRUE(development_context.accelerated_development);
    EXPECT_FALSE(development_context.amateur_slowdown);

    // Leaving state 2 must clear the acceleration again, while the feeding league and level 10
    // bring the slowdown.
    league->league_state = 4;
    league->feeding_league_id = 1;
    league->league_level = 10;
    ASSERT_TRUE(set_development_context(player));
    EXPECT_FALSE(development_context.accelerated_development);
    EXPECT_TRUE(development_context.amateur_slowdown);

    // Two things change at once, the level and the eligibility, so this step shows both flags can
    // be set together but not which change caused which.
    league->league_level = 9;
    player->draft_eligible = 1;
    ASSERT_TRUE(set_development_context(player));
    EXPECT_TRUE(development_context.accelerated_development);
    EXPECT_TRUE(development_context.amateur_slowdown);
}

// Both refusals must leave the context without a player, and the routines that read it must then
// do nothing or return 0 or false.
TEST_F(Development, NoPlayerNoContext)
{
    PLAYER* retired = add_player(5, 30);
    retired->retired = 1;
    EXPECT_FALSE(set_development_context(nullptr));
    EXPECT_FALSE(set_development_context(retired));
    EXPECT_EQ(development_context.development_player, nullptr);
    develop_player();  // nothing to develop: no crash
    EXPECT_EQ(calc_growth_end_age(), 0);
    EXPECT_FALSE(is_running_decline_due());
}

// ---- Playing time -------------------------------------------------------------

TEST_F(Development, RecentGamesDecideWhoDevelopsAsPitcherAndHitter)
{
    // One season line for add_lines; split is left out in most cases and then counts as 1.
    struct LINE {
        bool pitching;
        int32_t year, level, games;
        int32_t split = 1;
    };
    // A player stays active in his own role; the other role is added when its games outnumber his
    // own. A pitcher with 30 games of each doesn't hit, one with 5 pitched and 40 batted does.
    struct CASE {
        const char* name;
        int32_t position;
        std::vector<LINE> lines;
        bool pitching_active, batting_active;
    };
    // The season is 2015, so 2013 is the oldest year that counts. In the split case 8 batting
    // games stand against 20 pitched; adding the splits would make 68 and wrongly turn batting on.
    const CASE cases[] = {
        {"pitcher who batted in every game he pitched", 1, {{true, 2015, 1, 30}, {false, 2015, 1, 30}}, true, false},
        {"pitcher who mostly batted", 1, {{true, 2015, 1, 5}, {false, 2015, 1, 40}}, true, true},
        {"college batting does not count", 1, {{true, 2015, 1, 20}, {false, 2015, 9, 60}}, true, false},
        {"three years back does not count", 1, {{true, 2015, 1, 20}, {false, 2012, 1, 60}}, true, false},
        {"two years back counts", 1, {{true, 2015, 1, 20}, {false, 2013, 1, 60}}, true, true},
        {"unsplit lines count", 1, {{true, 2015, 1, 20}, {false, 2015, 1, 60, 0}}, true, true},
        // The split lines repeat the season's games: counting them would
        // count a pitcher's few at-bats several times over.
        {"split lines do not count", 1,
         {{true, 2015, 1, 20}, {false, 2015, 1, 8}, {false, 2015, 1, 30, 2}, {false, 2015, 1, 30, 3}},
         true, false},
        {"hitter who pitched more", 5, {{true, 2015, 1, 20}, {false, 2015, 1, 10}}, true, true},
        {"hitter", 5, {{false, 2015, 1, 100}}, false, true},
    };
    add_league(4, 0);
    TEAM* team = add_team(4);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // A new player for each case, since lines added to the same one would pile up.
        PLAYER* player = add_player(c.position, 27, team->team_id);
        for (const LINE& line : c.lines)
            add_lines(player, line.pitching, line.year, line.level, line.games, line.split);
        ASSERT_TRUE(set_development_context(player));
        EXPECT_EQ(development_context.pitching_active, c.pitching_active);
        EXPECT_EQ(development_context.batting_active, c.batting_active);
    }
}

// Measured from the season 2015, a draft in 2012 lies three years back and the experience goes;
// one in 2013 lies exactly two back and it stays.
TEST_F(Development, UnusedFieldingExperienceIsForgottenOnlyAfterTwoProYears)
{
    add_league(4, 0);
    TEAM* team = add_team(4);
    struct CASE {
        int32_t position;
        bool pitching;
        int32_t draft_year;
        bool cleared;
    };
    const CASE cases[] = {{1, true, 2012, true}, {1, true, 2013, false}, {6, false, 2012, true}, {6, false, 2013, false}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << " drafted " << c.draft_year);
        PLAYER* player = add_player(c.position, 27, team->team_id);
        player->draft_year = static_cast<uint16_t>(c.draft_year);
        // Experience is indexed by position, so the slots run from 1 to 9.
        for (int p = 1; p <= 9; ++p)
            player->fielding_experience[p] = 100;
        // He plays in his own role alone, which makes the other role's experience unused.
        add_lines(player, c.pitching, 2015, 1, 20);
        ASSERT_TRUE(set_development_context(player));
        // Looks at one slot from the unused side, 6 for a pitcher and 1 for a fielder, and then at
        // the player's own slot, which must survive either way.
        const int other = c.position == 1 ? 6 : 1;
        EXPECT_EQ(player->fielding_experience[other], c.cleared ? 0 : 100);
        EXPECT_EQ(player->fielding_experience[c.position], 100);
    }
}

// ---- Ages and rates -----------------------------------------------------------

TEST_F(Development, GrowthEndAgeWalksBandsThatLeaveGaps)
{
    // Work ethic, intelligence and coaching 0: bands 0..19 18, 20..50 19,
    // 70..120 20, 190..270 21, 460..580 22; the rest goes by the second seed:
    // ..280 25, ..440 26, 720..840 27, otherwise 26.
    struct CASE {
        // s and t are the seeds' last three digits, which pick the age. The thousands added below
        // must make no difference.
        int32_t s, t, age;
    };
    // An s of 60 falls between the bands 20..50 and 70..120, so t decides: 100 gives 25, 300 gives
    // 26 and 800 gives 27. A t of 600 lies in the second seed's own gap and gives 26. The edges
    // 19, 20, 50 and 280 are tried as well.
    const CASE cases[] = {{5, 0, 18},    {19, 0, 18},   {20, 0, 19},   {50, 0, 19},   {100, 0, 20},
                          {200, 0, 21},  {500, 0, 22},  {60, 100, 25}, {60, 300, 26}, {60, 800, 27},
                          {60, 600, 26}, {150, 950, 26}, {999, 280, 25}};
    PLAYER* player = add_player(5, 20);
    // The context is set by hand, so the coaching stays 0 and calc_growth_end_age can be called
    // without gathering anything.
    development_context.development_player = player;
    development_context.coaching_quality = 0;
    for (const CASE& c : cases) {
        player->development_seed1 = 3000 + c.s;
        player->development_seed2 = 7000 + c.t;
        EXPECT_EQ(calc_growth_end_age(), c.age) << "s " << c.s << " t " << c.t;
    }
}

// The x values noted fit seed1 plus work ethic divided by 3.2 and rounded: 100 gives 31, 150 gives
// 47 and 2000 gives 625. The cap of 12 applies before the second seed's 3 are added, which is how
// the top rate of 15 is reached.
TEST_F(Development, GrowthRateBands)
{
    struct CASE {
        int32_t seed1, seed2, work_ethic, coaching, rate;
    };
    const CASE cases[] = {
        {0, 0, 0, 0, 1},          // x = 0
        {100, 0, 0, 0, 2},        // x = 31
        {2000, 0, 0, 0, 6},       // x = 625
        {0, 0, 150, 0, 4},        // x = 47: band 2, plus 2 for work ethic
        {0, 16, 0, 0, 4},         // second seed % 15 = 1: plus 3
        {2400, 0, 255, 1000, 12},  // band 10 plus 3, capped
        {2400, 16, 255, 1000, 15},
        {-3000, 0, 0, 0, 10},     // a negative sum lands in the top band
    };
    PLAYER* player = add_player(5, 20);
    development_context.development_player = player;
    for (const CASE& c : cases) {
        player->development_seed1 = c.seed1;
        player->development_seed2 = c.seed2;
        player->personality_work_ethic = static_cast<uint8_t>(c.work_ethic);
        // Set straight in the context, since calc_growth_rate reads it from there and no staff
        // exists in this test.
        development_context.coaching_quality = c.coaching;
        EXPECT_EQ(calc_growth_rate(), c.rate) << "seeds " << c.seed1 << "/" << c.seed2;
    }
}

// Gathers the context 200 times and collects the decline ages, because a random draw decides
// between two neighbouring ages. It goes through set_development_context, since calc_decline_age
// alone isn't capped at 43. The last context is left in place, and callers read its decline_rate.
std::set<int32_t> decline_ages(PLAYER* player)
{
    std::set<int32_t> ages;
    for (int i = 0; i < 200; ++i) {
        // EXPECT rather than ASSERT, because ASSERT returns without a value and can't be used in a
        // function that returns one.
        EXPECT_TRUE(set_development_context(player));
        ages.insert(development_context.decline_age);
    }
    return ages;
}

TEST_F(Development, DeclineAgeBySeedPositionAndKnuckleball)
{
    // The set holds both ages the draw can give, and a test fails if one never turns up or a third
    // does. Where both reach the cap, 43 is left alone.
    struct CASE {
        int32_t position, seed1, seed2, knuckleball;
        std::set<int32_t> ages;
    };
    // The first and third rows differ in position only: the same seeds give 32 or 33 for position
    // 2 and 35 or 36 for position 5. The second row shows that a second seed of 5 instead of 4
    // takes this difference away.
    const CASE cases[] = {
        {2, 1350, 4, 0, {32, 33}},  // a catcher's seed counts 300 lower
        {2, 1350, 5, 0, {35, 36}},
        {5, 1350, 4, 0, {35, 36}},
        {5, 4, 4, 0, {28, 29}},
        {5, 995, 4, 0, {43}},       // 44 or 45, capped
        {1, 1400, 4, 101, {43}},    // a knuckleballer
        {1, 1999, 4, 101, {43}},
        {1, 1001, 4, 101, {39, 40}},
        {1, 1999, 4, 100, {43}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << " seed1 " << c.seed1 << " knuckleball "
                                        << c.knuckleball);
        PLAYER* player = add_player(c.position, 30);
        player->seed1 = c.seed1;
        player->seed2 = c.seed2;
        player->internal_pitching_ratings_pitches_talent.knuckleball = static_cast<uint8_t>(c.knuckleball);
        EXPECT_EQ(decline_ages(player), c.ages);
    }
}

// The same player is measured twice. With an ordinary decline age his own rate of 2 stands; once
// the seed and the knuckleball push the age to 43, the rate is raised to 4.
TEST_F(Development, ALateDeclineAgeDeclinesAtRateFourAtLeast)
{
    // Bright, hard-working and fast: decline rate 2 on its own.
    PLAYER* player = add_player(1, 30);
    player->personality_intelligence = 200;
    player->personality_work_ethic = 200;
    player->internal_running_ratings.speed = 200;
    player->seed2 = 2000;
    player->development_seed1 = 400;
    player->seed1 = 1350;
    for (int32_t age : decline_ages(player))
        EXPECT_LE(age, 36);
    // Reads the context from the last of the 200 calls in decline_ages.
    EXPECT_EQ(development_context.decline_rate, 2);

    // Together with the knuckleball talent of 120 this gives the latest possible age, and
    // everything that sets the rate of 2 stays unchanged.
    player->seed1 = 1999;
    player->internal_pitching_ratings_pitches_talent.knuckleball = 120;
    EXPECT_EQ(decline_ages(player), std::set<int32_t>{43});
    EXPECT_EQ(development_context.decline_rate, 4);
}

// With the setting on, the context is still gathered successfully, so it is develop_player that
// must leave the player alone.
TEST_F(Development, DraftEligiblePlayersStayAsTheyAreWhenTheirDevelopmentIsOff)
{
    for (uint8_t disabled : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "disabled " << int(disabled));
        settings().draft_eligible_development_disabled = disabled;
        PLAYER* player = add_player(5, 18);
        player->draft_eligible = 1;
        // The large gap between 40 and a potential of 200 gives him plenty of room to grow, so
        // standing still can't come from being at his limit.
        player->internal_batting_ratings_vsl.babip = player->internal_batting_ratings_vsr.babip = 40;
        player->true_potential_batting.babip = 200;
        // A single week may change nothing by chance, and young routines can be slowed to one week
        // in five; 300 weeks make movement practically certain when development is on.
        for (int week = 0; week < 300; ++week) {
            ASSERT_TRUE(set_development_context(player));
            develop_player();
        }
        // The seeds count as movement too: with development off not even they may drift from the
        // 1000 that add_player gave them.
        const bool moved = player->development_seed1 != 1000 || player->development_seed2 != 1000 ||
                           player->internal_batting_ratings_vsl.babip != 40;
        EXPECT_EQ(moved, disabled == 0);
    }
}

// The high speeds make ratings move often, so a rebuild left out of the weekly step would soon
// show as a difference.
TEST_F(Development, TheWeeksDependentRatingsAreRebuiltOnceAtTheEnd)
{
    settings().pitcher_development_speed = 50.0;
    settings().batter_development_speed = 50.0;
    // Three ages far apart, so the step is tried at different points of a career.
    for (int32_t age : {19, 28, 38}) {
        SCOPED_TRACE(age);
        PLAYER* player = add_player(1, age);
        player->internal_pitching_ratings_pitches.fastball = player->true_potential_pitches.fastball = 80;
        player->internal_pitching_ratings_vsl.control = player->internal_pitching_ratings_vsr.control = 60;
        player->true_potential_pitching.control = 150;
        player->internal_batting_ratings_vsl.babip = player->internal_batting_ratings_vsr.babip = 60;
        player->true_potential_batting.babip = 150;
        // Brings the overall ratings in line with the splits set above before the first week.
        player->apply_platoon_splits();
        for (int week = 0; week < 30; ++week) {
            ASSERT_TRUE(set_development_context(player));
            develop_player();
            EXPECT_FALSE(development_context.defer_platoon_splits);
            EXPECT_FALSE(development_context.platoon_splits_pending);
            // Rebuilding again changes nothing: the step left them current.
            const PITCHING_RATINGS pitching = player->internal_pitching_ratings_overall;
            // Copies, not references: the rebuild below writes to these very groups, and a
            // reference would compare them with themselves.
            const BATTING_RATINGS batting = player->internal_batting_ratings_overall;
            // If develop_player had moved a split rating without rebuilding afterwards, this call
            // would change the overall ratings and the checks below would fail.
            player->apply_platoon_splits();
            ASSERT_EQ(player->internal_pitching_ratings_overall.control, pitching.control) << week;
            ASSERT_EQ(player->internal_pitching_ratings_overall.stuff, pitching.stuff) << week;
            ASSERT_EQ(player->internal_batting_ratings_overall.babip, batting.babip) << week;
            ASSERT_EQ(player->internal_batting_ratings_overall.contact, batting.contact) << week;
        }
    }
}

// ---- Talent changes ---------------------------------------------------------------

class TalentChanges : public ::testing::Test {
protected:
    // The player is a member of the fixture and isn't added to the database. The context is
    // written by hand instead of gathered, which fixes the ages and rates: at 25 he stands between
    // the growth age of 23 and the decline age of 33.
    void SetUp() override
    {
        database = new DATABASE("Talents.lg");
        database->world = new WORLD(database);
        database->world->current_date.set_date(6, 2015, 10);
        current_database = database;
        duva_srand(132);
        player.position = 5;
        player.age = 25;
        player.experience = 4;
        player.seed1 = player.seed2 = 1000;
        player.development_seed1 = player.development_seed2 = 1000;  // % 5 = 0: every week has its chance
        player.personality_work_ethic = 100;
        set_batting(100);
        PITCH_RATINGS& pitches = player.true_potential_pitches;
        pitches.fastball = pitches.slider = pitches.curveball = 20;
        // Current, talent and potential start with the same three pitches, so he counts as
        // throwing exactly these.
        player.internal_pitching_ratings_pitches = player.internal_pitching_ratings_pitches_talent = pitches;
        player.true_potential_pitching.control = player.true_potential_pitching.movement = 100;
        player.internal_pitching_ratings_misc.velocity = 16;
        player.internal_pitching_ratings_misc.stamina = 100;
        // Starts from a blank context, so no league, team or flag from elsewhere can affect the
        // talent routines.
        development_context = DEVELOPMENT_CONTEXT();
        development_context.development_player = &player;
        development_context.growth_age = 23;
        development_context.decline_age = 33;
        development_context.growth_rate = 5;
        development_context.decline_rate = 5;
        development_context.batting_active = true;
    }

    void TearDown() override
    {
        development_context = DEVELOPMENT_CONTEXT();
        delete database;
        current_database = nullptr;
    }

    WORLD_SETTINGS& settings() { return database->world->settings; }

    void set_batting(int32_t value)
    {
        BATTING_RATINGS& p = player.true_potential_batting;
        p.babip = p.gap = p.eye = p.strikeouts = static_cast<uint8_t>(value);
        p.power = static_cast<int16_t>(value);
    }

    // Five ratings of 100 make 500, the baseline the tests compare with.
    int32_t batting_potentials() const
    {
        const BATTING_RATINGS& p = player.true_potential_batting;
        return p.babip + p.gap + p.eye + p.strikeouts + p.power;
    }

    // Weeks out of n in which the true batting potentials moved.
    int weeks_with_a_change(int n)
    {
        int changed = 0;
        for (int week = 0; week < n; ++week) {
            // Putting the potentials back each week makes the weeks independent: none starts from
            // the result of the one before, and none runs into a limit.
            set_batting(100);
            // The seed may move during a week, and another remainder by 5 would take away the next
            // week's chance.
            player.development_seed2 = 1000;
            apply_weekly_talent_change();
            changed += batting_potentials() != 500;
        }
        return changed;
    }

    PLAYER player;
    DATABASE* database = nullptr;
};

// Experience 0 and a high randomness make changes likely, so finding none is not luck. The two
// injury counters are tried one at a time, as either alone must be enough.
TEST_F(TalentChanges, AHurtPlayerGetsNoWeeklyChangeAndDrawsNothing)
{
    settings().talent_change_randomness = 200;
    player.experience = 0;
    for (int which = 0; which < 2; ++which) {
        player.injury_left = which == 0 ? 5 : 0;
        player.injury_dl_left = which == 1 ? 3 : 0;
        duva_srand(9);
        // Notes the first number after the seed, then seeds again. If the weekly call drew a
        // number itself, the next one would no longer match.
        const int32_t expected = duva_rand();
        duva_srand(9);
        apply_weekly_talent_change();
        EXPECT_EQ(duva_rand(), expected);
        EXPECT_EQ(weeks_with_a_change(500), 0);
    }
}

// A 16-year-old newcomer is a likely case for change, so 5000 weeks without one show that the
// setting alone switches it off.
TEST_F(TalentChanges, WithoutRandomnessNoBoostOrDrop)
{
    settings().talent_change_randomness = 0;
    player.experience = 0;
    player.age = 16;
    EXPECT_EQ(weeks_with_a_change(5000), 0);
}

// The factors 90 and 10 suggest nine times as many changes; asking for more than five leaves room
// for chance.
TEST_F(TalentChanges, NewcomersChangeFarMoreOftenThanVeterans)
{
    settings().talent_change_randomness = 100;
    player.age = 22;
    player.experience = 0;  // k = 90
    const int newcomer = weeks_with_a_change(20000);
    player.experience = 4;  // k = 10
    const int veteran = weeks_with_a_change(20000);
    // Far more experience must not lower the chance further, so the count should stay near the one
    // for four years.
    player.experience = 30;
    const int long_serving = weeks_with_a_change(20000);
    // Without this check a count of 0 for the veteran would let the comparison below pass far too
    // easily.
    EXPECT_GT(veteran, 0);
    EXPECT_GT(newcomer, 5 * veteran);
    EXPECT_NEAR(long_serving, veteran, veteran / 2 + 10);
}

TEST_F(TalentChanges, ABoostLeavesAPlayerFarAboveHisPositionsLevelAsHeIs)
{
    // A local object that the context points to until TearDown replaces it, so nothing may read
    // the league through the context after the test body.
    LEAGUE league;
    league.avg_rating_babip = 100;
    league.avg_rating_power = league.avg_rating_eye = league.avg_rating_strikeouts = 100;
    league.position_value_avg[5] = 100;
    development_context.development_league = &league;
    struct CASE {
        // The value is compared with the level of his position: twice the level, 200 against 100,
        // already stops a boost, while 199 still lets one through.
        int16_t overall_value;
        int16_t reference;
        bool boosted;
    };
    // A league without a level for the position scales nothing.
    const CASE cases[] = {{200, 100, false}, {250, 100, false}, {199, 100, true}, {500, 0, true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.overall_value << " " << c.reference);
        league.position_value_avg[5] = c.reference;
        player.values.overall_value = c.overall_value;
        int boosted = 0;
        // One boost may raise nothing by chance, so fifty are tried. For a player who is too good
        // not one of them may raise the sum above 500.
        for (int i = 0; i < 50; ++i) {
            set_batting(100);
            apply_talent_boost(true);
            boosted += batting_potentials() > 500;
        }
        EXPECT_EQ(boosted > 0, c.boosted);
    }
}

TEST_F(TalentChanges, ANewPitchStartsAtAThirdOfItsTalent)
{
    player.position = 1;
    player.age = 22;
    development_context.pitching_active = true;
    development_context.batting_active = false;
    int added = 0;
    // Not all boosts add a pitch, so it tries up to 400 times and stops after five additions.
    for (int i = 0; i < 400 && added < 5; ++i) {
        PITCH_RATINGS& pitches = player.true_potential_pitches;
        // Back to three pitches on each pass; otherwise he would collect more and more, and the
        // count of 4 below would hold only for the first addition.
        pitches = PITCH_RATINGS();
        pitches.fastball = pitches.slider = pitches.curveball = 60;
        player.internal_pitching_ratings_pitches = player.internal_pitching_ratings_pitches_talent = pitches;
        // Zero marks that no pitch was added, so it must be cleared before the boost to tell a new
        // addition from an old one.
        player.last_added_pitch = 0;
        apply_talent_boost(true);
        if (player.last_added_pitch == 0)
            continue;
        ++added;
        const int kind = player.last_added_pitch;
        SCOPED_TRACE(kind);
        ASSERT_NE(kind, PITCH_KNUCKLEBALL);
        const int32_t potential = pitch_rating_of(player.true_potential_pitches, kind);
        EXPECT_GE(potential, 20);
        EXPECT_LE(potential, 200);
        // A potential of 20 gives 20 / 3 = 6 and one of 200 gives 66. The floor of 1 matters
        // because a rating of 0 means the pitch isn't thrown.
        EXPECT_EQ(pitch_rating_of(player.internal_pitching_ratings_pitches_talent, kind), std::max(potential / 3, 1));
        EXPECT_GE(pitch_rating_of(player.internal_pitching_ratings_pitches, kind), 1);
        EXPECT_EQ(player.count_pitches(false), 4);
    }
    // Makes sure the loop checked something: without any addition all its checks would have been
    // skipped.
    EXPECT_GT(added, 0);
}

// The returned pointers lead into the player's own ratings, so their addresses tell the kinds
// apart.
TEST_F(TalentChanges, PickNewPitchFindsOnlyPitchesNotThrown)
{
    player.internal_pitching_ratings_pitches = PITCH_RATINGS();
    std::set<uint8_t*> seen;
    // With 11 kinds drawn about evenly, missing one in 300 draws is next to impossible, so the
    // full count can be demanded.
    for (int i = 0; i < 300; ++i) {
        uint8_t* pitch = pick_new_pitch();
        ASSERT_NE(pitch, nullptr);
        EXPECT_EQ(*pitch, 0);
        seen.insert(pitch);
    }
    EXPECT_EQ(seen.size(), 11u);  // every kind but the knuckleball
    EXPECT_EQ(seen.count(&player.internal_pitching_ratings_pitches.knuckleball), 0u);
    PITCH_RATINGS& all = player.internal_pitching_ratings_pitches;
    // The knuckleball stays at 0 here, and still the answer is null: it isn't offered even when it
    // is the last pitch left.
    all.fastball = all.slider = all.curveball = all.screwball = all.forkball = all.changeup = all.sinker =
        all.splitter = all.cutter = all.circlechange = all.knucklecurve = 50;
    EXPECT_EQ(pick_new_pitch(), nullptr);
}

// Thirty severe injuries in a row, each measured against the potentials just before it. The starts
// are low and high, 20 and 200 for the pitches, to try the limit at both ends.
TEST_F(TalentChanges, InjuryLossesStayWithinHalfThePotentialAndStaminaAndVelocityWait)
{
    player.position = 1;
    development_context.pitching_active = true;
    development_context.batting_active = false;
    PITCH_RATINGS& pitches = player.true_potential_pitches;
    pitches = PITCH_RATINGS();
    pitches.fastball = 20;
    pitches.slider = 200;
    player.internal_pitching_ratings_pitches = pitches;
    player.true_potential_pitching.control = 10;
    player.true_potential_pitching.movement = 12;
    for (int i = 0; i < 30; ++i) {
        // Copied before the call, which writes to the originals.
        const PITCH_RATINGS before = player.true_potential_pitches;
        const PITCHING_RATINGS potential = player.true_potential_pitching;
        apply_injury_rating_effects(true, 1);
        // What remains must be at least half, rounded up: 20 leaves no less than 10, and 15 no
        // less than 8.
        EXPECT_GE(player.true_potential_pitches.fastball, (before.fastball + 1) / 2);
        EXPECT_GE(player.true_potential_pitches.slider, (before.slider + 1) / 2);
        EXPECT_GE(player.true_potential_pitching.control, (potential.control + 1) / 2);
        EXPECT_GE(player.true_potential_pitching.movement, (potential.movement + 1) / 2);
    }
    EXPECT_LT(player.true_potential_pitches.slider, 200);
    // A severe injury sets stamina and velocity aside; the current values wait.
    EXPECT_EQ(player.internal_pitching_ratings_misc.stamina, 100);
    // Still 70 after thirty injuries, so the waiting losses don't pile up on one another; the same
    // goes for the velocity, 14 against 16.
    EXPECT_EQ(player.internal_pitching_ratings_misc.pending_stamina, 70);
    EXPECT_EQ(player.internal_pitching_ratings_misc.velocity, 16);
    EXPECT_EQ(player.internal_pitching_ratings_misc.pending_velocity, 14);
}

// A severe injury must leave the eye at 150, while a lesser one has to lower it; the comparison
// with severe covers both directions in one line.
TEST_F(TalentChanges, ASevereInjuryCostsAHitterNoEye)
{
    for (bool severe : {true, false}) {
        SCOPED_TRACE(severe);
        set_batting(150);
        apply_injury_rating_effects(severe, 1);
        EXPECT_EQ(player.true_potential_batting.eye == 150, severe);
        // The loss of gap is limited as well: from 150 no less than 30 may remain.
        EXPECT_GE(player.true_potential_batting.gap, 30);
    }
}

// Levels and averages of 0 would be divisors if the scaling didn't skip them. High values and a
// large randomness make sure the scaled paths are reached, and talents must still move.
TEST_F(TalentChanges, ALeagueWithoutValueLevelsStillChangesTalents)
{
    LEAGUE league;  // no averages and no position levels at all
    development_context.development_league = &league;
    development_context.development_top_league = &league;
    development_context.pitching_active = true;
    settings().talent_change_randomness = 200;
    player.experience = 0;
    player.age = 28;
    player.values.overall_value = 300;
    player.values.talent_value = 300;
    player.values.pitching_value_talent = 300;
    EXPECT_GT(weeks_with_a_change(3000), 0);
}

// Drives the routines with values far outside normal play. They have to finish, and power must end
// inside its range.
TEST_F(TalentChanges, AbsurdPlayersAndSettingsStayDefined)
{
    LEAGUE league;
    league.feeding_league_id = 0;
    // Close to the 32-bit limit of 2147483647, so adding two of these in 32 bits would overflow.
    league.avg_rating_stuff = league.avg_rating_movement = league.avg_rating_control = 2000000000;
    league.avg_rating_power = league.avg_rating_eye = league.avg_rating_strikeouts = -2000000000;
    league.position_value_avg[5] = -100;
    settings().talent_change_randomness = 255;
    // Far past any integer type. speed_threshold holds a speed to 1000 times its base before the
    // conversion, which would otherwise be undefined.
    settings().pitcher_development_speed = settings().batter_development_speed = 1e300;
    for (int32_t value : {-2000000000, -1, 0, 2000000000}) {
        SCOPED_TRACE(value);
        player.seed1 = player.seed2 = player.seed3 = player.seed4 = value;
        player.development_seed1 = player.development_seed2 = value;
        for (int32_t& seed : player.seed_list)
            seed = value;
        // The remainder keeps the sign and fits the narrow type. Two thousand million divides
        // evenly by 200, so the age becomes 0, and by 32000, so height and weight become 0 as
        // well; the experience becomes 20000, and -1 stays -1 throughout.
        player.age = static_cast<int16_t>(value % 200);
        player.experience = static_cast<int16_t>(value % 30000);
        player.height = player.weight = static_cast<int16_t>(value % 32000);
        // The largest 16-bit value, so any gain added to it in that width would overflow.
        player.pending_weight_gain = 32767;
        player.values.overall_value = player.values.talent_value = static_cast<int16_t>(value % 32000);
        // Negative values run with the extreme league, the others without one, so both ways
        // through the value scaling are used.
        development_context.development_league = value < 0 ? &league : nullptr;
        development_context.development_top_league = development_context.development_league;
        development_context.pitching_active = true;
        development_context.growth_rate = value;
        development_context.decline_rate = value;
        development_context.coaching_quality = value;
        // Calls the routines one by one instead of through develop_player, so each of them runs
        // whatever the absurd age would select.
        for (int week = 0; week < 50; ++week) {
            develop_height_and_weight();
            develop_fielding_and_running();
            apply_running_decline(true);
            develop_talents_and_tendencies();
            apply_weekly_talent_change();
            apply_talent_boost(true);
            apply_injury_rating_effects(true, 1);
        }
        for (int kind = 1; kind <= PITCH_KINDS; ++kind)
            EXPECT_LE(pitch_rating_of(player.true_potential_pitches, kind), 255);
        // Power is a signed 16-bit value, so a wrong sum could turn it negative or carry it past
        // 220.
        EXPECT_GE(player.true_potential_batting.power, 1);
        EXPECT_LE(player.true_potential_batting.power, 220);
    }
}

}  // namespace
