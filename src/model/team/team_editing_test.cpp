/*
 * Checks the club edits against a bare database, team and league, which the fixture builds anew
 * for each test. The number, price and trait tests run a table of inputs through a setter, then
 * compare its return value and the value it left behind, through the matching getter or in the
 * field itself. Enum values without a field are passed in by cast to see that they are turned
 * away. The park test adds its parks by hand and relies on ids that follow the order of adding.
 */
#include "model/team/team_editing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"

namespace {

class TeamEditing : public ::testing::Test {
protected:
    void SetUp() override
    {
        // set_team_city searches the world for a city; without one, an id other than 0 would be
        // refused for another reason than the one tested.
        database.world = new WORLD(&database);
        team.finances.ticket_price = 20.0;
        // The average of 25.0 puts the ticket limit at 250.0; the 20.0 above is the price that a
        // refused entry must leave standing.
        league.rules_average_ticket_price = 25.0;
    }

    DATABASE database{"Editing.lg"};
    TEAM team{"Springfield", "SPR", "Isotopes"};
    LEAGUE league;
};

// The numbers are held by the range their labels give; 0 stands although
// the fan interest's label says 1; a 64-bit number saturates in its field.
TEST_F(TeamEditing, NumbersAreHeldWithinTheirFields)
{
    // The largest 64-bit number; -huge - 1 in the table gives the smallest one without overflow.
    constexpr int64_t huge = std::numeric_limits<int64_t>::max();
    const struct {
        TEAM_NUMBER which;
        int64_t typed;
        int32_t stored;
    } cases[] = {
        {TEAM_NUMBER_FAN_INTEREST, 150, 100},       {TEAM_NUMBER_FAN_INTEREST, -3, 0},
        {TEAM_NUMBER_FAN_INTEREST, 0, 0},           {TEAM_NUMBER_FAN_INTEREST, 55, 55},
        {TEAM_NUMBER_FAN_LOYALTY, 11, 10},          {TEAM_NUMBER_FAN_LOYALTY, -1, 0},
        {TEAM_NUMBER_MARKET, 21, 20},               {TEAM_NUMBER_MARKET, 7, 7},
        {TEAM_NUMBER_FAN_MODIFIER, -40, -40},       {TEAM_NUMBER_FAN_MODIFIER, huge, INT16_MAX},
        {TEAM_NUMBER_NATIONAL_MEDIA_YEARS, -2, -2}, {TEAM_NUMBER_LOCAL_MEDIA_YEARS, -huge - 1, INT32_MIN},
    };
    for (const auto& c : cases) {
        // ASSERT ends the test at a refused store, since the value read back would then be a
        // leftover.
        ASSERT_TRUE(set_team_number(team, c.which, c.typed));
        EXPECT_EQ(team_number(team, c.which), c.stored) << c.which << " typed " << c.typed;
    }
    // Read from the fields themselves, so that a getter and a setter agreeing on a wrong field
    // would be noticed.
    EXPECT_EQ(team.finances.fan_modifier, INT16_MAX);
    EXPECT_EQ(team.finances.local_media_contract_expires, INT32_MIN);
    EXPECT_FALSE(set_team_number(team, TEAM_NUMBER(99), 1));
}

// What the editor's number edits pass on: typed text. An empty text is 0,
// but leaves a contract's years left as they were.
TEST_F(TeamEditing, ATypedNumberAndAnEmptyEdit)
{
    const struct {
        const char* why;
        TEAM_NUMBER which;
        const char* typed;
        bool stored;
        int32_t value;
    } cases[] = {
        {"fan interest -5", TEAM_NUMBER_FAN_INTEREST, "-5", true, 0},
        {"fan interest emptied", TEAM_NUMBER_FAN_INTEREST, "", true, 0},
        {"no number", TEAM_NUMBER_FAN_LOYALTY, "many", true, 0},
        {"years typed", TEAM_NUMBER_NATIONAL_MEDIA_YEARS, "3", true, 3},
        {"national years emptied", TEAM_NUMBER_NATIONAL_MEDIA_YEARS, "", false, 4},
        {"local years emptied", TEAM_NUMBER_LOCAL_MEDIA_YEARS, "", false, 4},
        {"an absurd number", TEAM_NUMBER_MARKET, "99999999999999999999999", true, 20},
    };
    for (const auto& c : cases) {
        // Every case starts from the same values, and none of them equals what a stored case
        // expects, so a store that did not happen shows. The refused cases expect the 4 set here.
        team.finances.fan_interest = 50;
        team.finances.fan_loyalty = 5;
        team.finances.market = 5;
        team.finances.national_media_contract_expires = 4;
        team.finances.local_media_contract_expires = 4;
        EXPECT_EQ(set_team_number_text(team, c.which, c.typed), c.stored) << c.why;
        EXPECT_EQ(team_number(team, c.which), c.value) << c.why;
    }
    EXPECT_FALSE(set_team_number_text(team, TEAM_NUMBER_MARKET, nullptr));
}

// Each money field is its own: writing one leaves the others, and last
// season's merchandising is not this season's.
TEST_F(TeamEditing, EachMoneyFieldIsItsOwn)
{
    const TEAM_MONEY fields[] = {TEAM_MONEY_CASH,
                                 TEAM_MONEY_BUDGET,
                                 TEAM_MONEY_PROJECTED_BUDGET,
                                 TEAM_MONEY_NATIONAL_MEDIA_CONTRACT,
                                 TEAM_MONEY_LOCAL_MEDIA_CONTRACT,
                                 TEAM_MONEY_MEDIA_REVENUE,
                                 TEAM_MONEY_MERCHANDISING_REVENUE,
                                 TEAM_MONEY_LAST_MERCHANDISING_REVENUE,
                                 TEAM_MONEY_PLAYER_EXPENSES,
                                 TEAM_MONEY_STAFF_EXPENSES};
    int32_t amount = 1000;
    // Ten different amounts, 1000 to 1009, are written before any is read: if two fields shared
    // one address, the first of them would read back the later amount.
    for (const TEAM_MONEY field : fields)
        ASSERT_TRUE(set_team_money(team, field, amount++));
    amount = 1000;
    for (const TEAM_MONEY field : fields)
        EXPECT_EQ(team_money(team, field), amount++) << field;
    // The amounts follow the order of the list: the projected budget is third and holds 1002, this
    // season's merchandising seventh with 1006, last season's eighth with 1007.
    EXPECT_EQ(team.finances.cash, 1000);
    EXPECT_EQ(team.projected_budget_override, 1002);
    EXPECT_EQ(team.finances.merchandising_revenue, 1006);
    EXPECT_EQ(team.finances_last_season.merchandising_revenue, 1007);
    EXPECT_FALSE(set_team_money(team, TEAM_MONEY(42), 5));
}

TEST_F(TeamEditing, TicketPriceAndFocus)
{
    const struct {
        double typed;
        bool stored;
        double price;
    } prices[] = {
        {0.0, false, 20.0},   {-5.0, false, 20.0}, {std::numeric_limits<double>::quiet_NaN(), false, 20.0},
        {31.5, true, 31.5},   {1000.0, true, 250.0}, {250.0, true, 250.0},
        {1250.0, true, 250.0},  // 50 x the reference: ten times it
    };
    for (const auto& c : prices) {
        // Put back so that a refused price is compared with 20.0 and not with the case before.
        team.finances.ticket_price = 20.0;
        EXPECT_EQ(set_ticket_price(team, league, c.typed), c.stored) << c.typed;
        EXPECT_DOUBLE_EQ(team.finances.ticket_price, c.price) << c.typed;
    }
    EXPECT_TRUE(set_team_focus(team, 2));
    EXPECT_EQ(team.team_focus, 2);
    // 3 and -1 lie just outside the range on either side, and the 2 stored before must survive
    // both.
    EXPECT_FALSE(set_team_focus(team, 3));
    EXPECT_FALSE(set_team_focus(team, -1));
    EXPECT_EQ(team.team_focus, 2);
}

// The owner's traits are 1..10 (0 and an empty text give 1); the birth
// date sets his age from today.
TEST_F(TeamEditing, OwnerTraitsAndBirthDate)
{
    COACH owner;
    const struct {
        int64_t typed;
        int32_t stored;
    } cases[] = {{0, 1}, {-7, 1}, {25, 10}, {6, 6}};
    for (const auto& c : cases) {
        ASSERT_TRUE(set_owner_trait(owner, OWNER_TRAIT_PATIENCE, c.typed));
        EXPECT_EQ(owner_trait(owner, OWNER_TRAIT_PATIENCE), c.stored) << c.typed;
    }
    // Patience stands at 6 after the last case and has to stay there while spending takes 9 in the
    // other field.
    ASSERT_TRUE(set_owner_trait(owner, OWNER_TRAIT_SPENDING, 9));
    EXPECT_EQ(owner.owner_value_1, 9);
    EXPECT_EQ(owner.owner_value_2, 6);

    CALENDAR_DATE today, born;
    // The order is month, year, day: 15 June 2027 against a birth on 1 July 1960. The birthday is
    // still 16 days off, so the age is 66 and not 67.
    today.set_date(6, 2027, 15);
    born.set_date(7, 1960, 1);
    ASSERT_TRUE(set_owner_birth_date(owner, born, today));
    EXPECT_EQ(owner.age, 66);
    EXPECT_FALSE(set_owner_birth_date(owner, CALENDAR_DATE(), today));
    EXPECT_EQ(owner.age, 66);
}

// A city, park or park name that names nothing changes nothing.
TEST_F(TeamEditing, CityAndParkMustExist)
{
    EXPECT_TRUE(set_team_city(database, team, 0));
    EXPECT_FALSE(set_team_city(database, team, 12345));
    EXPECT_EQ(team.city_id, 0);

    auto* park = new PARK();
    park->name.set("Old Yard");
    database.parks.add(park);
    auto* gone = new PARK();
    gone->deleted = 1;
    database.parks.add(gone);
    // The team has no park yet, so there is nothing to rename; this has to stand before the
    // set_team_park that succeeds.
    EXPECT_FALSE(rename_team_park(database, team, "Nowhere"));
    // Park 2 exists but is deleted, and park 3 was not added.
    EXPECT_FALSE(set_team_park(database, team, 2));
    EXPECT_FALSE(set_team_park(database, team, 3));
    ASSERT_TRUE(set_team_park(database, team, 1));
    ASSERT_TRUE(rename_team_park(database, team, std::string(150, 'x').c_str()));
    EXPECT_EQ(park->name.length(), TEAM_PARK_NAME_LENGTH);
}

}  // namespace
