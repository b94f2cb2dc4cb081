// A team's strength at a position, now and in its farm system, and the
// player who leads the position.

#include <vector>

#include "model/transactions/organisation_test_world.h"

namespace {

class PositionalStrength : public OrganisationTestWorld {
protected:
    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        league->league_level = 1;
        league->rotation_size = 5;
    }

    PLAYER* member(TEAM* team, int32_t position, int16_t value, int16_t age = 28, bool active = true)
    {
        PLAYER* p = player_of(team, active);
        p->position = uint8_t(position);
        p->age = age;
        p->values.overall_value = value;
        p->values.talent_value = value;
        return p;
    }

    PLAYER* arm(TEAM* team, int32_t role, int16_t value, int16_t age = 28, bool active = true)
    {
        PLAYER* p = member(team, 1, value, age, active);
        p->role = uint8_t(role);
        p->values.pitching_value = value;
        p->values.pitching_value_talent = value;
        if (role == 11) {
            p->internal_pitching_ratings_misc.stamina = 100;
            p->internal_pitching_ratings_misc.velocity = 10;
            p->internal_pitching_ratings_pitches = {100, 100, 100};
        }
        return p;
    }

    // The prospect values of the first n players of the farm's list at the
    // position, as the strength just left them there, and how many the
    // list holds at that position.
    double farm_sum(int32_t n, int32_t code) const
    {
        double sum = 0;
        for (int32_t i = 0, taken = 0; i < top->player_list.count && taken < n; ++i) {
            const auto* p = static_cast<const PLAYER*>(top->player_list.get(i));
            if (code == 11 ? p->position == 1 && p->role == 11 : p->position == code) {
                sum += p->rank_value;
                ++taken;
            }
        }
        return sum;
    }
    int32_t farm_count(int32_t code) const
    {
        int32_t n = 0;
        for (int32_t i = 0; i < top->player_list.count; ++i) {
            const auto* p = static_cast<const PLAYER*>(top->player_list.get(i));
            n += code == 11 ? p->position == 1 && p->role == 11 : p->position == code;
        }
        return n;
    }
};

TEST_F(PositionalStrength, RotationSumsItsBestStartersAndNeedsEnoughOfThem)
{
    std::vector<PLAYER*> starters;
    for (int16_t v : {500, 400, 300})
        starters.push_back(arm(top, 11, v, 24));
    ASSERT_GE(starters[0]->rate_as_starting_pitcher(league->league_id, false), 3);
    arm(top, 12, 1000);  // not a starter, however good
    EXPECT_EQ(top->calc_positional_strength(0, 11), 0.0);  // three of the four needed

    arm(top, 11, 200, 24);
    arm(top, 11, 100, 24);
    EXPECT_EQ(top->calc_positional_strength(0, 11), 500 + 400 + 300 + 200);
    // The farm's view counts one more: the five young starters, each at the
    // prospect value the agency's view gives him.
    const double farm = top->calc_positional_strength(1, 11);
    EXPECT_EQ(farm, farm_sum(5, 11));
    EXPECT_EQ(farm_count(11), 5);
    EXPECT_EQ(top->find_best_at_position(0, 11), starters[0]);
}

TEST_F(PositionalStrength, ShortBullpenCountsItsNonStartersAgain)
{
    arm(top, 11, 900);
    arm(top, 11, 800);
    PLAYER* closer = arm(top, 13, 250);
    for (int16_t v : {300, 200, 100})
        arm(top, 12, v);
    // Five places (10 - 5): the three relievers, then from the top the
    // first two who are not starters, the best reliever once more.
    EXPECT_EQ(top->calc_positional_strength(0, 12), 300 + 200 + 100 + 300 + 250);
    EXPECT_EQ(top->calc_positional_strength(0, 13), 250);
    EXPECT_EQ(top->find_best_at_position(0, 13), closer);
}

// The team's strength overview counts a reliever once: the short bullpen
// fills only from pitchers not counted yet, and stays short without them.
TEST_F(PositionalStrength, ShortBullpenCountedOnceForTheOverview)
{
    arm(top, 11, 900);
    arm(top, 11, 800);
    arm(top, 13, 250);
    for (int16_t v : {300, 200, 100})
        arm(top, 12, v);
    const int32_t codes[] = {12, 13};
    double at[2] = {};
    top->calc_positional_strengths(0, codes, 2, at, nullptr, true);
    EXPECT_EQ(at[0], 0.0) << "four pitchers who are not starters for five places";
    EXPECT_EQ(at[1], 250);
    arm(top, 12, 50);
    top->calc_positional_strengths(0, codes, 2, at, nullptr, true);
    EXPECT_EQ(at[0], 300 + 200 + 100 + 50 + 250);
    top->calc_positional_strengths(0, codes, 2, at, nullptr, false);
    EXPECT_EQ(at[0], 300 + 200 + 100 + 50 + 300) << "the league's overview counts the best reliever again";
}

TEST_F(PositionalStrength, NoCatcherNoStrengthAtCatcher)
{
    member(top, 3, 400);
    member(top, 6, 300);
    EXPECT_EQ(top->calc_positional_strength(0, 2), 0.0);
    EXPECT_EQ(top->find_best_at_position(0, 2), nullptr);
    EXPECT_EQ(top->calc_positional_strength(0, 3), 400.0);
}

TEST_F(PositionalStrength, BestCloserFallsBackToTheBestMiddleReliever)
{
    arm(top, 11, 900);
    arm(top, 12, 100);
    PLAYER* best_middle = arm(top, 12, 300);
    EXPECT_EQ(top->find_best_at_position(0, 13), best_middle);
    EXPECT_EQ(top->find_best_at_position(0, 7), nullptr);
}

TEST_F(PositionalStrength, CombinedStrengthAddsHalfTheFarm)
{
    member(top, 2, 100);
    TEAM* affiliate = add_affiliate(2);
    member(affiliate, 2, 40, 22);
    member(affiliate, 2, 20, 21);
    EXPECT_EQ(top->calc_positional_strength(0, 2), 100.0);
    const double farm = top->calc_positional_strength(1, 2);
    EXPECT_EQ(farm, farm_sum(2, 2));
    EXPECT_EQ(top->calc_positional_strength(2, 2), 100.0 + farm / 2);

    // Older players of the affiliates still count for the farm's strength
    // but never lead its prospects; older players of the club never count.
    PLAYER* older_down = member(affiliate, 2, 500, 27);
    member(top, 2, 700, 27, false);
    const double with_older = top->calc_positional_strength(1, 2);
    EXPECT_EQ(with_older, farm_sum(2, 2));
    EXPECT_EQ(farm_count(2), 3) << "the club's older catchers are left out";
    const PLAYER* best = top->find_best_at_position(1, 2);
    ASSERT_NE(best, nullptr);
    EXPECT_NE(best, older_down);
    EXPECT_EQ(best->values.talent_value, 40);
}

TEST_F(PositionalStrength, AllCodesAtOnceGiveWhatEachGivesAlone)
{
    TEAM* affiliate = add_affiliate(2);
    member(top, 2, 90);
    member(top, 3, 80);
    member(top, 6, 60, 24);
    member(top, 8, 75, 27, false);  // the club's older reserve: no prospect
    for (int16_t v = 50; v <= 90; v += 10)
        arm(top, 11, v);
    arm(top, 13, 70)->values.overall_value = 20;  // ranked by his arm, not his bat
    arm(top, 12, 55)->values.overall_value = 5;
    member(affiliate, 2, 300, 27);  // older: counts for the farm, never leads it
    member(affiliate, 2, 40, 22);
    member(affiliate, 6, 35, 21);
    member(affiliate, 8, 400, 29);
    arm(affiliate, 11, 45, 23);
    arm(affiliate, 12, 500, 28);  // an older reliever, passed over as the best
    arm(affiliate, 12, 30, 20);
    PLAYER* hurt = member(top, 9, 65, 28, false);
    put(top, ROSTER_DL60, hurt->id);
    hurt->injury_left = 10;

    // Kinds interleaved, so that the shared list is rebuilt as they change.
    const int32_t codes[] = {12, 2, 13, 3, 11, 4, 5, 6, 7, 8, 9, 10, 12};
    constexpr int32_t COUNT = int32_t(sizeof codes / sizeof codes[0]);
    for (int32_t mode = 0; mode < 2; ++mode) {
        double strengths[COUNT];
        PLAYER* best[COUNT];
        top->calc_positional_strengths(mode, codes, COUNT, strengths, best);
        for (int32_t i = 0; i < COUNT; ++i) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " code " << codes[i]);
            EXPECT_EQ(strengths[i], top->calc_positional_strength(mode, codes[i]));
            EXPECT_EQ(best[i], top->find_best_at_position(mode, codes[i]));
        }
        top->calc_positional_strengths(mode, codes, COUNT, strengths, nullptr);  // strengths alone
        for (int32_t i = 0; i < COUNT; ++i)
            EXPECT_EQ(strengths[i], top->calc_positional_strength(mode, codes[i])) << codes[i];
    }
}

TEST_F(PositionalStrength, DisabledPlayersCountWhenDueBackInTime)
{
    struct CASE {
        int32_t state;
        int16_t days;
        bool counts;
    };
    const CASE cases[] = {
        {LEAGUE_STATE_PLAYOFFS, 0, true},         {LEAGUE_STATE_PLAYOFFS, 1, false},
        {LEAGUE_STATE_REGULAR_SEASON, 30, true},  {LEAGUE_STATE_REGULAR_SEASON, 31, false},
        {LEAGUE_STATE_SPRING_TRAINING, 15, true}, {LEAGUE_STATE_SPRING_TRAINING, 16, false},
        {LEAGUE_STATE_OFFSEASON, 90, true},       {LEAGUE_STATE_PRESEASON, 91, false},
        {LEAGUE_STATE_REGULAR_SEASON, 20, true},  {LEAGUE_STATE_SPRING_TRAINING, 20, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.days);
        TearDown();
        SetUp();
        league->league_state = c.state;
        PLAYER* hurt = member(top, 8, 70, 28, false);
        put(top, ROSTER_DL60, hurt->id);
        hurt->injury_left = c.days;
        EXPECT_EQ(top->calc_positional_strength(0, 8), c.counts ? 70.0 : 0.0);
    }
}

}  // namespace
