// Promotion and demotion advice: the rule over suggested level, current
// level and season performance, and the look-ups of a real organisation.

#include "model/transactions/promotion_advice.h"

#include "model/transactions/organisation_test_world.h"

namespace {

TEST(PromotionAdviceRule, LevelsAndPerformance)
{
    struct CASE {
        int32_t suggested, current;
        double performance;
        bool lowest;
        int32_t advice;
    };
    const CASE cases[] = {
        // Suited two levels higher: up even after a poor season.
        {2, 4, -5.0, false, 1},
        {2, 4, 0.0, false, 1},
        // One level higher needs a season above his level.
        {3, 4, 0.5, false, 1},
        {3, 4, 0.0, false, 0},
        // One level lower: down only below -2; two lower always.
        {5, 4, -2.5, false, -1},
        {5, 4, -2.0, false, 0},
        {6, 4, 3.0, false, -1},
        // At his level: down from -7.
        {4, 4, -7.0, false, -1},
        {4, 4, -6.0, false, 0},
        {4, 4, 5.0, false, 0},
        // Nobody is sent below the lowest affiliate or the rookie level.
        {6, 4, -9.0, true, 0},
        {6, 6, -9.0, false, 0},
        {6, 5, -9.0, true, 0},
        // Going up is still advised there.
        {4, 6, 0.0, true, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.suggested << " " << c.current << " " << c.performance << " "
                                        << c.lowest);
        EXPECT_EQ(promotion_advice_for(c.suggested, c.current, c.performance, c.lowest), c.advice);
    }
}

class PromotionAdvice : public OrganisationTestWorld {
protected:
    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        // Absolute levels: 0.9 x 333 and more suits the major league, under
        // 0.38 x 333 the rookie league.
        league->allow_ghost_players = true;
        league->position_value_avg[3] = 333;
        double_a = add_affiliate(3);
        single_a = add_affiliate(4);
    }
    PLAYER* first_baseman(TEAM* team, int16_t value)
    {
        PLAYER* p = player_of(team, true);
        p->position = 3;
        p->best_position_cache = 3;
        p->values.overall_value = value;
        return p;
    }
    TEAM* double_a = nullptr;
    TEAM* single_a = nullptr;
};

TEST_F(PromotionAdvice, AnOrganisationsAffiliates)
{
    EXPECT_EQ(get_promotion_advice(first_baseman(double_a, 300)), 1);
    EXPECT_EQ(get_promotion_advice(first_baseman(double_a, 10)), -1);
    // The lowest affiliate keeps even the weakest.
    EXPECT_EQ(get_promotion_advice(first_baseman(single_a, 10)), 0);
    EXPECT_EQ(get_promotion_advice(first_baseman(single_a, 300)), 1);
}

TEST_F(PromotionAdvice, NoTeamOrLeagueGivesNoAdvice)
{
    EXPECT_EQ(get_promotion_advice(nullptr), 0);
    PLAYER* free_agent = first_baseman(double_a, 300);
    free_agent->team_id = 0;
    EXPECT_EQ(get_promotion_advice(free_agent), 0);
    PLAYER* lost = first_baseman(double_a, 300);
    lost->league_id = 99;
    EXPECT_EQ(get_promotion_advice(lost), 0);
    DATABASE* saved = current_database;
    current_database = nullptr;
    EXPECT_EQ(get_promotion_advice(lost), 0);
    current_database = saved;
}

}  // namespace
