// Shopping a player around: what he is worth to the clubs, which of their
// players they would look at for him, and which clubs answer.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/contracts/trade_search.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_test_world.h"

namespace {

// Only the test of the answering clubs needs the world of leagues and teams; the value and fit
// tests work on loose players that belong to no club.
class TradeShop : public TeamTestWorld {
protected:
    // The caller owns the player. One made inside a call, as in *make(...), lives until the end of
    // that whole expression, long enough for the check that reads him.
    static std::unique_ptr<PLAYER> make(int32_t position, int32_t age, int16_t overall, int16_t talent)
    {
        auto player = std::make_unique<PLAYER>();
        player->position = uint8_t(position);
        player->age = int16_t(age);
        player->values.overall_value = overall;
        player->values.talent_value = talent;
        return player;
    }
};

TEST_F(TradeShop, AYoungTalentIsShoppedAtHisTalent)
{
    // At 26 the talent of 70 beats the overall 50 and counts; at 27 the same player falls back to
    // 50. At 22 the overall 70 stays, because the talent of 60 is not above it.
    struct CASE {
        int32_t age;
        int16_t overall, talent;
        int32_t value;
    } cases[] = {{26, 50, 70, 70}, {27, 50, 70, 50}, {22, 70, 60, 70}};
    for (const CASE& c : cases)
        EXPECT_EQ(shop_value(*make(6, c.age, c.overall, c.talent)), c.value) << c.age;
}

// The shopped player: a 28-year-old shortstop valued 100 (window 80..130
// exclusive).
TEST_F(TradeShop, AClubLooksAtCandidatesByPositionAgeFocusAndValue)
{
    const auto shopped = make(6, 28, 100, 100);
    // Each refusal has a single cause. The two win-now players aged 30 are priced at their
    // overall, 85 and 97, both inside the window, so only the share of talent separates them: 85 /
    // 121 is about 70 %, 97 / 121 just over 80 %.
    struct CASE {
        const char* why;
        int32_t position, age;
        int16_t overall, talent;
        int32_t focus;
        bool fits;
    } cases[] = {
        {"same position four years apart", 6, 24, 100, 100, 0, false},
        {"same position five years apart", 6, 23, 100, 100, 0, true},
        {"another position, same age", 4, 28, 100, 100, 0, true},
        {"rebuilding, 29", 4, 29, 100, 100, 2, false},
        {"rebuilding, 28", 4, 28, 100, 100, 2, true},
        {"win now, 24", 4, 24, 100, 100, 1, false},
        {"win now, 70 % of his talent", 4, 30, 85, 121, 1, false},
        {"win now, 80 % of his talent", 4, 30, 97, 121, 1, true},
        {"at the window's low end", 4, 28, 80, 80, 0, false},
        {"just inside the low end", 4, 28, 81, 81, 0, true},
        {"at the window's high end", 4, 28, 130, 130, 0, false},
        {"just inside the high end", 4, 28, 129, 129, 0, true},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(shop_candidate_fits(*shopped, *make(c.position, c.age, c.overall, c.talent), c.focus), c.fits)
            << c.why;

    // A pitcher is compared by his role.
    const auto starter = make(1, 28, 100, 100);
    // Both are position 1 and one year apart, so only the differing roles keep the age rule from
    // refusing the pair; once the roles match, it does.
    starter->role = 11;
    const auto reliever = make(1, 27, 100, 100);
    reliever->role = 12;
    EXPECT_TRUE(shop_candidate_fits(*starter, *reliever, 0));
    reliever->role = 11;
    EXPECT_FALSE(shop_candidate_fits(*starter, *reliever, 0));
}

// Other leagues answer only when both leagues trade across leagues; the
// user's own club, affiliates, human and all-star clubs never.
TEST_F(TradeShop, OnlyComputerClubsOfTradingLeaguesAnswer)
{
    LEAGUE* other_league = add_league(2);
    TEAM* own = add_team(1);
    TEAM* rival = add_team(1);
    TEAM* affiliate = add_team(1);
    affiliate->parent_team_id = rival->team_id;
    TEAM* human = add_team(1);
    human->human_team = 1;
    TEAM* stars = add_team(1);
    stars->allstar_team = 1;
    TEAM* abroad = add_team(2);
    // The answers are compared as ordered lists, so rival has to be added to the world before
    // abroad.
    struct CASE {
        uint8_t own_across, other_trading, other_across;
        std::vector<TEAM*> answer;
    } cases[] = {
        {1, 1, 1, {rival, abroad}},
        {0, 1, 1, {rival}},
        {1, 0, 1, {rival}},
        {1, 1, 0, {rival}},
    };
    // Each case writes all three flags, so nothing carries over from the case before.
    for (const CASE& c : cases) {
        league->rules_trades_other_leagues = c.own_across;
        other_league->rules_trading = c.other_trading;
        other_league->rules_trades_other_leagues = c.other_across;
        EXPECT_EQ(shop_partner_teams(*own), c.answer);
    }
    // The flags of the last case still let the rival answer, so the empty result does not come
    // from a lack of partners.
    PLAYER* stranger = add_player();
    stranger->organization_id = rival->team_id;
    EXPECT_TRUE(field_shop_offers(*own, *stranger).empty()) << "not a player of his";
}

}  // namespace
