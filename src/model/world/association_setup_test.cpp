// The association setup's operations: the ranges each rule takes, what a
// change carries along, the draft date that cannot lie before March, the
// playoffs switched off, and which leagues may join or leave.

#include "model/world/association_setup.h"

#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/world/association.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/ptrarray.h"

namespace {

// A fresh world for each test: leagues 1 and 2 are the members of association 1, while 3 and 4
// start out free. Changes made by one test never reach the next, so a test may delete or move
// leagues as it likes.
class AssociationSetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The global pointer is saved before it is replaced and put back in TearDown; without that
        // it would still point at this fixture's database after the fixture is destroyed.
        saved_database = current_database;
        database.world = new WORLD(&database);
        current_database = &database;
        // set_date takes month, year, day, so today is 10 April 2030 in these tests.
        database.world->current_date.set_date(4, 2030, 10);
        for (int32_t id = 1; id <= 4; ++id) {
            auto* league = new LEAGUE;
            league->league_id = id;
            league->start_date.set_date(4, 2030, 1);
            database.world->leagues.add(league);
        }
        PTRARRAY members;
        members.add(league(1));
        members.add(league(2));
        database.world->create_default_association(&members);
        association = database.get_association(1);
        // These two values fix the bounds the tests count on: with 6 free-agency years the highest
        // arbitration years are 5, and an expanded roster has to reach at least 25.
        association->rules_active_roster_limit = 25;
        association->rules_fa_minimum_years = 6;
    }
    void TearDown() override { current_database = saved_database; }

    LEAGUE* league(int32_t id) { return database.world->get_league(id); }

    DATABASE database{"Test.lg"};
    DATABASE* saved_database = nullptr;
    ASSOCIATION* association = nullptr;
};

TEST_F(AssociationSetup, EachRuleTakesOnlyWhatItsListOffers)
{
    struct CASE {
        ASSOCIATION_RULE rule;
        int32_t value;
        bool taken;
    };
    // The rows run in order against one association, so an accepted value stays stored for the
    // rows after it. Most pairs sit on both sides of a bound, such as 50 and 51 for the active
    // roster. 256 would pass as 0 if it were narrowed to a byte before the range check. The enum
    // has a fixed underlying type, so the cast of 99 is a valid way to pass an unknown rule.
    const CASE cases[] = {
        {ASSOCIATION_RULE_ACTIVE_ROSTER, 14, false},     {ASSOCIATION_RULE_ACTIVE_ROSTER, 50, true},
        {ASSOCIATION_RULE_ACTIVE_ROSTER, 51, false},     {ASSOCIATION_RULE_RESERVE_ROSTER, 0, true},
        {ASSOCIATION_RULE_RESERVE_ROSTER, 10, false},    {ASSOCIATION_RULE_FOREIGN_LIMIT, -1, true},
        {ASSOCIATION_RULE_FOREIGN_LIMIT, -2, false},     {ASSOCIATION_RULE_FOREIGN_LIMIT, 11, false},
        {ASSOCIATION_RULE_WAIVER_DAYS, 0, true},         {ASSOCIATION_RULE_DFA_DAYS, 1, false},
        {ASSOCIATION_RULE_DISABLED_LIST_DAYS, 0, false}, {ASSOCIATION_RULE_DISABLED_LIST_DAYS, 300, false},
        {ASSOCIATION_RULE_ARBITRATION_YEARS, 5, true},   {ASSOCIATION_RULE_ARBITRATION_YEARS, 6, false},
        {ASSOCIATION_RULE_MINOR_FA_YEARS, 13, false},    {ASSOCIATION_RULE_DRAFT_ROUNDS, 0, false},
        {ASSOCIATION_RULE_GENERATE_ROUNDS, 150, true},   {ASSOCIATION_RULE_GENERATE_ROUNDS, 256, false},
        {ASSOCIATION_RULE_REVEAL_DAYS, 35, true},        {ASSOCIATION_RULE_REVEAL_DAYS, 36, false},
        {ASSOCIATION_RULE_MINOR_OPTIONS, 2, false},      {ASSOCIATION_RULE(99), 1, false},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(set_association_rule(association, c.rule, c.value), c.taken) << c.rule << " " << c.value;
    EXPECT_FALSE(set_association_rule(nullptr, ASSOCIATION_RULE_ACTIVE_ROSTER, 25));
}

// The age limits are typed: only a plain decimal within a player's ages is
// taken, never a number a byte would wrap (256 -> 0, 300 -> 44).
TEST_F(AssociationSetup, TypedAgeLimitsAreDecimalsWithinAPlayersAges)
{
    // stored is what the minimum holds after the row, not what the row asked for. "25", "0" and
    // "099" store 25, 0 and 99 in turn; the refused rows after them must leave that 99 alone.
    // "099" also shows that a leading zero does not make the number octal, and the twenty nines
    // that a number too long for an integer is refused instead of wrapping.
    struct CASE {
        const char* typed;
        bool taken;
        int32_t stored;  // the minimum afterwards
    };
    const CASE cases[] = {
        {"25", true, 25},    {"0", true, 0},          {"099", true, 99},  {"100", false, 99},
        {"255", false, 99},  {"256", false, 99},      {"300", false, 99}, {"", false, 99},
        {"-5", false, 99},   {"+5", false, 99},       {" 25", false, 99}, {"2a", false, 99},
        {"1.5", false, 99},  {"99999999999999999999", false, 99},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(set_association_rule_text(association, ASSOCIATION_RULE_AGE_MINIMUM, c.typed), c.taken)
            << '"' << c.typed << '"';
        EXPECT_EQ(association->roster_age_minimum, c.stored) << '"' << c.typed << '"';
    }
    ASSERT_TRUE(set_association_rule_text(association, ASSOCIATION_RULE_AGE_MAXIMUM, "38"));
    EXPECT_EQ(association->roster_age_maximum, 38);
    EXPECT_EQ(association->roster_age_minimum, 99) << "each limit has its own byte";
    EXPECT_FALSE(set_association_rule_text(association, ASSOCIATION_RULE_AGE_MAXIMUM, nullptr));
    EXPECT_FALSE(set_association_rule_text(nullptr, ASSOCIATION_RULE_AGE_MAXIMUM, "30"));
    // The association's own limits: the members keep theirs.
    EXPECT_EQ(league(1)->roster_age_minimum, 0);
    EXPECT_EQ(league(2)->roster_age_maximum, 0);

    // Copying the rules clears a member's postseason flag while the expanded limit is 0. A limit
    // of 40 rules that out, so the last check below depends only on whether the association's own
    // flag is copied.
    ASSERT_TRUE(set_association_rule(association, ASSOCIATION_RULE_EXPANDED_ROSTER, 40));
    EXPECT_FALSE(set_association_rule(association, ASSOCIATION_RULE_POSTSEASON_ROSTER, 2));
    ASSERT_TRUE(set_association_rule(association, ASSOCIATION_RULE_POSTSEASON_ROSTER, 1));
    EXPECT_EQ(association->postseason_roster_rules, 1);
    // The member is given the opposite of the value the association takes next, so a copy would
    // show as 0.
    league(1)->postseason_roster_rules = 1;
    ASSERT_TRUE(set_association_rule(association, ASSOCIATION_RULE_POSTSEASON_ROSTER, 0));
    EXPECT_EQ(association->postseason_roster_rules, 0);
    EXPECT_EQ(league(1)->postseason_roster_rules, 1) << "not copied into the members";
}

TEST_F(AssociationSetup, AChangeReachesEveryMemberAndCarriesTheRulesThatHangOnIt)
{
    ASSERT_TRUE(set_association_rule(association, ASSOCIATION_RULE_WAIVER_DAYS, 7));
    EXPECT_EQ(league(1)->rules_waiver_period_length, 7);
    EXPECT_EQ(league(2)->rules_waiver_period_length, 7);
    EXPECT_NE(league(3)->rules_waiver_period_length, 7) << "no member";

    // The pitcher and hitter limits may not exceed the foreign limit: with 4 in force, 4 pitchers
    // are taken and 5 hitters refused. Lowering the limit to 2 then pulls the stored 4 pitchers
    // down to 2.
    ASSERT_TRUE(set_association_rule(association, ASSOCIATION_RULE_FOREIGN_LIMIT, 4));
    ASSERT_TRUE(set_association_rule(association, ASSOCIATION_RULE_FOREIGN_PITCHERS, 4));
    EXPECT_FALSE(set_association_rule(association, ASSOCIATION_RULE_FOREIGN_HITTERS, 5));
    ASSERT_TRUE(set_association_rule(association, ASSOCIATION_RULE_FOREIGN_LIMIT, 2));
    EXPECT_EQ(association->rules_foreigner_pitcher_limit, 2);

    // Arbitration years must stay below the free-agency years. 5 fits under 6, but once free
    // agency drops to 3 the highest value left is 2, and the lowered value has to reach the
    // members as well.
    ASSERT_TRUE(set_association_rule(association, ASSOCIATION_RULE_ARBITRATION_YEARS, 5));
    ASSERT_TRUE(set_association_rule(association, ASSOCIATION_RULE_FA_YEARS, 3));
    EXPECT_EQ(association->rules_salary_arbitration_minimum_years, 2);
    EXPECT_EQ(league(2)->rules_salary_arbitration_minimum_years, 2);

    // 30 is valid while the active roster is 25. Raising the active roster to 35 would leave the
    // expanded one smaller, so it is lifted to 35 too.
    ASSERT_TRUE(set_association_rule(association, ASSOCIATION_RULE_EXPANDED_ROSTER, 30));
    ASSERT_TRUE(set_association_rule(association, ASSOCIATION_RULE_ACTIVE_ROSTER, 35));
    EXPECT_EQ(association->rules_expanded_roster_limit, 35) << "raised to the active roster";
}

TEST_F(AssociationSetup, TheDraftDateCannotLieBeforeMarch)
{
    // Both dates are given as month, year, day, the order set_date uses. March has 31 days, so 31
    // January keeps its day.
    struct CASE {
        int month, year, day;
        ASSOCIATION_DATE_RESULT result;
        int taken_month, taken_year, taken_day;
    };
    const CASE cases[] = {
        {2, 2031, 15, ASSOCIATION_DATE_MOVED_TO_MARCH, 3, 2031, 15},
        {1, 2031, 31, ASSOCIATION_DATE_MOVED_TO_MARCH, 3, 2031, 31},
        {4, 2031, 20, ASSOCIATION_DATE_TAKEN, 4, 2031, 20},
        {1, -5, 10, ASSOCIATION_DATE_MOVED_TO_MARCH, 3, 0, 10},
    };
    for (const CASE& c : cases) {
        // The fields are written one by one so that the function gets exactly these values, a year
        // of -5 included.
        CALENDAR_DATE date;
        date.day = uint8_t(c.day);
        date.month = uint8_t(c.month);
        date.year = int16_t(c.year);
        EXPECT_EQ(set_association_draft_date(association, date), c.result) << c.month << "/" << c.day;
        EXPECT_EQ(association->draft_date.month, c.taken_month);
        EXPECT_EQ(association->draft_date.year, c.taken_year);
        EXPECT_EQ(association->draft_date.day, c.taken_day);
        EXPECT_EQ(league(1)->draft_date.month, c.taken_month) << "copied into the members";
    }
    CALENDAR_DATE no_day;
    no_day.day = 0;
    no_day.month = 2;
    no_day.year = 2031;
    EXPECT_EQ(set_association_draft_date(association, no_day), ASSOCIATION_DATE_MOVED_TO_MARCH);
    EXPECT_EQ(association->draft_date.day, 1) << "a day below 1 becomes the 1st";
    // Only January and February move to March. Month 13 is no month at all, so both date setters
    // refuse it.
    CALENDAR_DATE broken;
    broken.month = 13;
    EXPECT_EQ(set_association_draft_date(association, broken), ASSOCIATION_DATE_REFUSED);
    EXPECT_EQ(set_association_rule5_date(association, broken), ASSOCIATION_DATE_REFUSED);
}

TEST_F(AssociationSetup, PlayoffsOffClearTheirSetupButNotWhileTheyArePlayed)
{
    // The playoffs are switched on with a champion stored, so that both a refused and an accepted
    // switch leave something to see. The refused call comes first and must leave the flag at 0.
    association->disable_playoffs = 0;
    association->champion_id = 9;
    association->playoffs_running = 1;
    EXPECT_FALSE(set_association_playoffs_enabled(association, false));
    EXPECT_EQ(association->disable_playoffs, 0);
    association->playoffs_running = 0;
    EXPECT_TRUE(set_association_playoffs_enabled(association, false));
    EXPECT_EQ(association->disable_playoffs, 1);
    EXPECT_EQ(association->champion_id, 0);
}

TEST_F(AssociationSetup, OnlyFreeTopLeaguesJoinAndTheLastMemberStays)
{
    // Each league is now ruled out for its own reason: 1 and 2 are members, 3 has a parent and 4
    // is deleted. Without its parent, league 3 alone becomes free again.
    league(3)->parent_league_id = 4;
    league(4)->deleted = 1;
    PTRARRAY free_leagues;
    list_unassociated_top_leagues(&free_leagues);
    EXPECT_EQ(free_leagues.count, 0);
    league(3)->parent_league_id = 0;
    list_unassociated_top_leagues(&free_leagues);
    ASSERT_EQ(free_leagues.count, 1);
    EXPECT_EQ(free_leagues.get(0), league(3));

    EXPECT_FALSE(join_league_to_association(association, 4)) << "deleted";
    EXPECT_FALSE(join_league_to_association(association, 1)) << "already a member";
    EXPECT_FALSE(join_league_to_association(association, 77)) << "unknown";
    EXPECT_TRUE(join_league_to_association(association, 3));
    EXPECT_EQ(league(3)->association_id, 1);

    // Three members are taken down to one. League 1 is then refused because an association keeps
    // at least one league, and the final check makes sure the refused call did not drop it anyway.
    EXPECT_TRUE(part_league_from_association(association, 3));
    EXPECT_TRUE(part_league_from_association(association, 2));
    EXPECT_FALSE(part_league_from_association(association, 1)) << "the last member";
    EXPECT_FALSE(part_league_from_association(association, 3)) << "no member";
    EXPECT_TRUE(association->has_league(1));
}

}  // namespace
