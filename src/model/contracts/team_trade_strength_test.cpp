// The trade AI's team strength: scores by mode, the places they fill, the
// replacements for empty places and the scouted values priced once per
// evaluation step.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/contracts/scouted_working_values.h"
#include "model/contracts/trade.h"
#include "model/player/test_player.h"
#include "model/transactions/organisation_test_world.h"

namespace {

// 23 active places plus 2: the totals come out unscaled.
class TeamStrength : public OrganisationTestWorld {
protected:
    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        league->rules_active_roster_limit = 23;
        league->rotation_size = 5;
        league->relievers_non_dh = 7;
        league->position_players_non_dh = 11;  // a bench of two
    }

    PLAYER* catcher(int32_t age)
    {
        PLAYER* p = player_of(top, true);
        make_test_player(*p, TEST_PLAYER_PROFILE{2});
        p->age = int16_t(age);
        // His birthday today (before any leap day).
        database->world->current_date.set_date(1, 2014, 10);
        p->date_of_birth.set_date(1, 2014 - age, 10);
        update_scouted_values_for_player(0, p);
        return p;
    }

    void references(int32_t overall, int32_t talent)
    {
        for (int16_t& r : league->position_value_avg)
            r = int16_t(overall);
        for (int16_t& r : league->position_potential_avg)
            r = int16_t(talent);
    }

    // The top club's organisation as the passes take it: its list drawn
    // anew and copied into the pool.
    void organisation_pool(PTRARRAY* pool)
    {
        top->build_organization_list();
        for (int32_t i = 0; i < top->player_list.count; ++i)
            pool->add(top->player_list.get(i));
    }

    // The top club's organisation list as drawn now.
    std::vector<PLAYER*> top_organisation()
    {
        top->build_organization_list();
        std::vector<PLAYER*> organisation;
        for (int32_t i = 0; i < top->player_list.count; ++i)
            organisation.push_back(static_cast<PLAYER*>(top->player_list.get(i)));
        return organisation;
    }

    // Starters and relievers (a left-hander among them, the fourth
    // starter), batters at every place and a bench.
    void mixed_organisation()
    {
        references(900, 950);
        const PITCH_RATINGS starter_pitches[] = {
            {120, 110, 100}, {110, 90, 0, 0, 0, 80}, {100, 100, 100, 0, 0, 60}, {90, 0, 80, 0, 0, 70}, {130, 60}};
        for (int32_t i = 0; i < 5; ++i) {
            TEST_PLAYER_PROFILE profile{1};
            profile.pitches = starter_pitches[i];
            profile.stamina = uint8_t(60 + 10 * i);
            profile.velocity = uint8_t(8 + i);
            profile.throws = i == 3 ? 2 : 1;
            profile.pitching = {0, uint8_t(80 + 10 * i), uint8_t(120 - 5 * i), 0, 5, 3};
            PLAYER* p = player_of(top, true);
            make_test_player(*p, profile);
            p->age = int16_t(23 + 3 * i);
        }
        for (int32_t i = 0; i < 6; ++i) {
            TEST_PLAYER_PROFILE profile{1};
            profile.pitches = {uint8_t(100 + 8 * i), uint8_t(70 + 5 * i)};
            profile.stamina = 30;
            profile.velocity = uint8_t(9 + i % 3);
            profile.throws = i == 4 ? 2 : 1;
            PLAYER* p = player_of(top, i < 4);
            make_test_player(*p, profile);
            p->age = int16_t(21 + 2 * i);
        }
        for (int position : {2, 3, 4, 5, 6, 7, 8, 9, 2, 4, 6, 8, 3}) {
            TEST_PLAYER_PROFILE profile{position};
            const uint8_t r = uint8_t(70 + 7 * position);
            profile.batting = {r, r, uint8_t(170 - r), 100, 5, 100, uint8_t(r + 10)};
            profile.fielding = uint8_t(80 + 5 * position);
            PLAYER* p = player_of(top, position % 2 == 0);
            make_test_player(*p, profile);
            p->age = int16_t(20 + position * 2);
        }
    }

    int32_t strength_of(PLAYER* p, int32_t mode)
    {
        PTRARRAY pool;
        if (p)
            pool.add(p);
        return top->calc_team_strength(&pool, mode);
    }
};

// Every place but the first catcher's empty: the sums of the replacements.
constexpr int32_t CURRENT_REST = 7 * 660 + 220 + 5 * 660 + 7 * 360 + 2 * 220;
constexpr int32_t FUTURE_REST = 7 * 495 + 165 + 5 * 495 + 7 * 270 + 2 * 165;
// Potential: every empty place counts in full, four more starters, three
// more relievers and three more on each bench, scaled from 38 places.
constexpr int32_t POTENTIAL_REST = (9 + 9 + 8) * 803 + 10 * 438 - 803;

// What a pass leaves on a player that a later pass reads: his scouted
// values and his active mark.
struct LEFT {
    int16_t talent, overall, pitching, career;
    uint8_t active;
    bool operator==(const LEFT&) const = default;
};

std::vector<LEFT> left_on(const std::vector<PLAYER*>& everyone)
{
    std::vector<LEFT> players;
    for (const PLAYER* p : everyone) {
        const PLAYER_VALUES& v = p->scouted_values;
        players.push_back({v.talent_value, v.overall_value, v.pitching_value, v.career_value, p->was_on_active});
    }
    return players;
}

}  // namespace

TEST_F(TeamStrength, AnEmptyPoolRatesEveryPlaceAReplacement)
{
    league->rules_active_roster_limit = 25;
    league->set_roster_composition_targets();
    ASSERT_EQ(league->relievers_non_dh, 7);
    ASSERT_EQ(league->position_players_non_dh, 13);
    PTRARRAY empty;
    // Nine fielding places, five starters and a bench of four; relievers
    // at 600; bench places at a third; scaled from 27 places to 25.
    EXPECT_EQ(top->calc_team_strength(&empty, 0), std::lround((14 * 660 + 7 * 360 + 4 * 220) * 25.0 / 27));
    EXPECT_EQ(top->calc_team_strength(&empty, 1), std::lround((14 * 495 + 7 * 270 + 4 * 165) * 25.0 / 27));
    EXPECT_EQ(top->calc_team_strength(nullptr, 1), std::lround((14 * 495 + 7 * 270 + 4 * 165) * 25.0 / 27));
}

TEST_F(TeamStrength, FutureStrengthDiscountsCareersPastThirtyOne)
{
    struct CASE {
        int32_t age;
        double kept;
    } cases[] = {{31, 1.0}, {35, 0.8}, {40, 0.55}};
    for (const CASE& c : cases) {
        SetUp();
        PLAYER* p = catcher(c.age);
        const int32_t career = p->scouted_values.career_value;
        ASSERT_GT(career, 0);
        references(career, career);
        const int32_t kept = int32_t(std::lround(career * c.kept));
        const int32_t score = std::max<int32_t>(std::lround(1100.0 * kept / career), 517);
        EXPECT_EQ(strength_of(p, 1), score + FUTURE_REST) << "age " << c.age;
    }
}

TEST_F(TeamStrength, APlayerOnTheClubsOwnTradingBlockCountsFourFifths)
{
    PLAYER* p = catcher(28);
    const PLAYER_VALUES v = p->scouted_values;
    const int32_t k = int32_t(std::lround((v.ratings_value + v.overall_value) / 2.0));
    references(k, v.talent_value);
    const int32_t current = std::max<int32_t>(std::lround(1100.0 * (v.ratings_value + v.overall_value) / 2.0 / k), 682);
    const int32_t future = std::max<int32_t>(std::lround(1100.0 * v.career_value / k), 517);
    for (const uint8_t status : {uint8_t(0), uint8_t(2)}) {
        p->trade_status = status;
        const double share = status == 2 ? 0.8 : 1.0;
        EXPECT_EQ(strength_of(p, 0), std::lround(current * share) + CURRENT_REST);
        EXPECT_EQ(strength_of(p, 1), std::lround(future * share) + FUTURE_REST);
        const int32_t total = strength_of(p, 2);
        const int32_t potential = p->scouted_values.talent_value;  // the score it wrote back
        EXPECT_EQ(total, std::lround((std::lround(potential * share) + POTENTIAL_REST) * 25.0 / 38));
    }
    // Another club's block is none of this club's business.
    p->organization_id = top->team_id + 1;
    EXPECT_EQ(strength_of(p, 0), current + CURRENT_REST);
}

TEST_F(TeamStrength, APlaceWithoutALeagueReferenceScoresNobody)
{
    PLAYER* p = catcher(28);
    references(0, 0);
    // Only the replacements count: the catcher adds nothing, not a floor.
    EXPECT_EQ(strength_of(p, 0), CURRENT_REST);
    EXPECT_EQ(strength_of(p, 1), FUTURE_REST);
    EXPECT_EQ(strength_of(p, 2), std::lround(POTENTIAL_REST * 25.0 / 38));
    EXPECT_EQ(p->scouted_values.talent_value, 0);
}

TEST_F(TeamStrength, PotentialFallsAfterTwentyFour)
{
    PLAYER* young = catcher(20);
    const int32_t talent = young->scouted_values.talent_value;
    ASSERT_GE(young->scouted_values.overall_value, std::lround(0.9 * talent));
    references(young->scouted_values.overall_value, talent);
    strength_of(young, 2);
    EXPECT_EQ(young->scouted_values.talent_value, 1100);
    // A 26-year-old whose talent is below his present value: no blend
    // toward the present value.
    PLAYER* older = catcher(26);
    older->internal_batting_ratings_talent = {80, 80, 80, 80, 5, 80, 80};
    older->calc_values();
    update_scouted_values_for_player(0, older);
    ASSERT_GE(older->scouted_values.overall_value, std::lround(0.9 * older->scouted_values.talent_value));
    references(older->scouted_values.overall_value, older->scouted_values.talent_value);
    strength_of(older, 2);
    // Two years past 24 (his birthday is today): a fifth off.
    EXPECT_EQ(older->scouted_values.talent_value, 1100 - 220);
}

TEST_F(TeamStrength, AStepPricesTheScoutedValuesOnceWithTheSameResults)
{
    for (int position : {2, 3, 4, 5, 6, 7, 8, 9, 3, 7})
        make_test_player(*player_of(top, true), TEST_PLAYER_PROFILE{position});
    references(900, 900);
    PTRARRAY pool;
    organisation_pool(&pool);
    int32_t alone[3];
    for (int32_t mode = 0; mode < 3; ++mode)
        alone[mode] = top->calc_team_strength(&pool, mode);
    SCOUTED_VALUES_STEP step;
    // Potential writes its scores into the scouted talent values; the step
    // gives every later pricing the values as first priced.
    for (int32_t mode : {2, 0, 1, 2, 1, 0})
        EXPECT_EQ(top->calc_team_strength(&pool, mode), alone[mode]) << "mode " << mode;
}

// A whole organisation: starters and relievers (a left-hander among them),
// batters at every place and a bench. Its strengths by mode are pinned, and
// they are the same whatever order the pool lists its players in: the
// passes rank players by value and id alone.
TEST_F(TeamStrength, AMixedOrganisationsStrengthsHangOnNoPlaceInThePool)
{
    mixed_organisation();
    top->build_organization_list();
    PTRARRAY pool, reversed;
    for (int32_t i = 0; i < top->player_list.count; ++i) {
        pool.add(top->player_list.get(i));
        reversed.add(top->player_list.get(top->player_list.count - 1 - i));
    }
    // With the left-handed starter right-handed the current relief pass
    // looks for a left-hander among the relievers.
    PLAYER* lefty_starter = static_cast<PLAYER*>(top->player_list.get(3));
    ASSERT_EQ(lefty_starter->throws, 2);
    const int32_t pinned[2][3] = {{24126, 17120, 17344}, {24142, 17132, 17344}};
    for (int32_t hand = 0; hand < 2; ++hand) {
        lefty_starter->throws = uint8_t(hand == 0 ? 2 : 1);
        for (int32_t mode = 0; mode < 3; ++mode) {
            const int32_t strength = top->calc_team_strength(&pool, mode);
            EXPECT_EQ(strength, pinned[hand][mode]) << "mode " << mode << ", hand " << hand;
            EXPECT_EQ(top->calc_team_strength(&reversed, mode), strength) << "mode " << mode << ", hand " << hand;
        }
    }
}

// The passes keep the room of their orders from pass to pass: a small
// pool ranked after a whole organisation answers as it did before it,
// nothing of the larger pool's orders left in its own.
TEST_F(TeamStrength, APoolAnswersAsBeforeAfterALargerPoolWasRanked)
{
    mixed_organisation();
    PTRARRAY organisation;
    organisation_pool(&organisation);
    PTRARRAY small;
    for (int32_t i : {0, 6, 12})
        small.add(organisation.get(i));
    int32_t before[3];
    calc_team_strengths(*top, &small, before);
    int32_t whole[3];
    calc_team_strengths(*top, &organisation, whole);
    int32_t again[3] = {-1, -1, -1};
    calc_team_strengths(*top, &small, again);
    for (int32_t mode = 0; mode < 3; ++mode) {
        EXPECT_NE(whole[mode], before[mode]) << "mode " << mode;
        EXPECT_EQ(again[mode], before[mode]) << "mode " << mode;
    }
}

// The three scales at once answer as three calls in mode order, and leave
// every player's scouted values (the potential pass's scores in their
// talent values) and active marks as those calls do: with the pricing of
// each call, and within an evaluation step that prices once.
TEST_F(TeamStrength, TheThreeScalesAtOnceAnswerAndLeaveThePlayersAsThreeCalls)
{
    mixed_organisation();
    PTRARRAY pool;
    organisation_pool(&pool);
    // One of the pool off the active roster but marked as if on it.
    PLAYER* marked = nullptr;
    for (int32_t i = 0; i < pool.count && !marked; ++i)
        if (auto* p = static_cast<PLAYER*>(pool.get(i)); !top->is_on_active_roster(p->id))
            marked = p;
    ASSERT_NE(marked, nullptr);
    const auto left = [&] {
        std::vector<PLAYER*> players;
        for (int32_t i = 0; i < pool.count; ++i)
            players.push_back(static_cast<PLAYER*>(pool.get(i)));
        return left_on(players);
    };
    for (bool in_step : {false, true}) {
        SCOUTED_VALUES_STEP* step = in_step ? new SCOUTED_VALUES_STEP : nullptr;
        marked->was_on_active = 1;
        int32_t alone[3];
        for (int32_t mode = 0; mode < 3; ++mode)
            alone[mode] = top->calc_team_strength(&pool, mode);
        const std::vector<LEFT> by_calls = left();
        marked->was_on_active = 1;
        int32_t at_once[3] = {-1, -1, -1};
        calc_team_strengths(*top, &pool, at_once);
        for (int32_t mode = 0; mode < 3; ++mode)
            EXPECT_EQ(at_once[mode], alone[mode]) << "mode " << mode << (in_step ? " in a step" : "");
        EXPECT_TRUE(left() == by_calls) << (in_step ? "in a step" : "priced by each call");
        delete step;
    }
    EXPECT_EQ(marked->was_on_active, 0);
}

// The strengths after a trade taken from the pass before answer, and
// leave every player's scouted values and active marks, as a pass over the
// pool after: with players leaving and coming, none, a pool after out of
// the pool's order, a pool listing a player twice (passed in full) and a
// pool after listing a coming player twice (his two entries tie in the
// fielding order).
TEST_F(TeamStrength, TheStrengthsAfterATradeFromThePassBeforeAnswerAsAFreshPass)
{
    mixed_organisation();
    TEAM* other = add_team(1);
    std::vector<PLAYER*> coming;
    for (int position : {1, 6, 1}) {
        TEST_PLAYER_PROFILE profile{position};
        profile.pitches = {110, 90, 80};
        profile.stamina = uint8_t(position == 1 && coming.empty() ? 80 : 30);
        PLAYER* p = player_of(other, true);
        make_test_player(*p, profile);
        p->age = int16_t(22 + 3 * int32_t(coming.size()));
        coming.push_back(p);
    }
    const std::vector<PLAYER*> organisation = top_organisation();
    ASSERT_GT(organisation.size(), 8u);
    struct CASE {
        const char* name;
        std::vector<size_t> leaving;  // places in the organisation
        size_t coming;                // the first of the other club's players
        bool swapped;                 // the first two staying swapped in the pool after
        bool listed_twice;            // the pool before lists its first player twice
        bool coming_twice = false;    // the pool after lists its first coming player twice
    } cases[] = {
        {"no change", {}, 0, false, false},
        {"one leaves", {3}, 0, false, false},
        {"two leave, one comes", {0, 7}, 1, false, false},
        {"one leaves, three come", {5}, 3, false, false},
        {"two come", {}, 2, false, false},
        {"out of order", {2}, 1, true, false},
        {"listed twice", {4}, 1, false, true},
        {"one comes listed twice", {1}, 2, false, false, true},
    };
    std::vector<PLAYER*> everyone = organisation;
    everyone.insert(everyone.end(), coming.begin(), coming.end());
    const auto left = [&] { return left_on(everyone); };
    for (const CASE& c : cases) {
        PTRARRAY before;
        PTRARRAY after;
        if (c.listed_twice)
            before.add(organisation[0]);
        std::vector<PLAYER*> staying;
        for (size_t i = 0; i < organisation.size(); ++i) {
            before.add(organisation[i]);
            if (std::find(c.leaving.begin(), c.leaving.end(), i) == c.leaving.end())
                staying.push_back(organisation[i]);
        }
        if (c.swapped)
            std::swap(staying[0], staying[1]);
        for (PLAYER* p : staying)
            after.add(p);
        for (size_t i = 0; i < c.coming; ++i)
            after.add(coming[i]);
        if (c.coming_twice)
            after.add(coming[0]);
        for (bool in_step : {false, true}) {
            const std::string name = std::string(c.name) + (in_step ? " in a step" : "");
            SCOUTED_VALUES_STEP* step = in_step ? new SCOUTED_VALUES_STEP : nullptr;
            int32_t strengths[3];
            for (PLAYER* p : coming)
                p->was_on_active = 1;
            calc_team_strengths(*top, &before, strengths);
            int32_t fresh[3];
            calc_team_strengths(*top, &after, fresh);
            const std::vector<LEFT> by_fresh_pass = left();
            for (PLAYER* p : coming)
                p->was_on_active = 1;
            calc_team_strengths(*top, &before, strengths);
            int32_t taken[3] = {-1, -1, -1};
            calc_team_strengths_after(*top, &after, true, taken);
            for (int32_t mode = 0; mode < 3; ++mode)
                EXPECT_EQ(taken[mode], fresh[mode]) << name << ", mode " << mode;
            EXPECT_TRUE(left() == by_fresh_pass) << name;
            delete step;
        }
    }
}

// A pass kept for the strengths after a trade later in its evaluation
// step answers as a fresh pass over the pool after and leaves the players
// as it would, though later passes priced and marked the staying players
// since. It serves only its own club (a player on that club's block counts
// four fifths there alone) in its own step (a catcher aged ten years
// since, seen by a fresh pass), and a pool after laid out otherwise is
// passed in full. Within its step it stands for what its entries read:
// nothing changes while the clubs talk, so the catcher aged there is not
// seen.
TEST_F(TeamStrength, AKeptPassServesTheStrengthsAfterATradeForItsClubInItsStepOnly)
{
    mixed_organisation();
    TEAM* other = add_team(1);
    std::vector<PLAYER*> coming;
    for (int position : {1, 6}) {
        TEST_PLAYER_PROFILE profile{position};
        profile.pitches = {110, 90, 80};
        profile.stamina = 80;
        PLAYER* p = player_of(other, true);
        make_test_player(*p, profile);
        p->age = 23;
        coming.push_back(p);
    }
    const std::vector<PLAYER*> organisation = top_organisation();
    PLAYER* aging = nullptr;
    PLAYER* on_block = nullptr;
    for (PLAYER* p : organisation) {
        if (p->position == 2 && !aging)
            aging = p;
        else if (p->position == 4 && !on_block)
            on_block = p;
    }
    ASSERT_TRUE(aging && on_block && organisation[3] != aging && organisation[3] != on_block);
    on_block->trade_status = 2;
    const int16_t age = aging->age;
    struct CASE {
        const char* name;
        bool new_step;  // the pool after is asked in a step opened since
        bool other;     // ... by the other club, with the top club's pass
        bool swapped;   // the first two staying swapped in the pool after
        bool aged;      // the catcher aged ten years before it is asked
        bool served;    // the answer is the pass's, aged or not
    } cases[] = {
        {"stale players", false, false, false, false, true},
        {"aged in the step", false, false, false, true, true},
        {"aged in a new step", true, false, false, true, false},
        {"the other club", false, true, false, false, false},
        {"out of order", false, false, true, false, false},
    };
    std::vector<PLAYER*> everyone = organisation;
    everyone.insert(everyone.end(), coming.begin(), coming.end());
    const auto left = [&] { return left_on(everyone); };
    // What another club's pass leaves on the players.
    const auto stale = [&] {
        for (PLAYER* p : everyone) {
            p->scouted_values.talent_value = -1;
            p->scouted_values.overall_value = -1;
            p->was_on_active = 1;
        }
    };
    for (const CASE& c : cases) {
        aging->age = age;
        PTRARRAY before;
        PTRARRAY after;
        std::vector<PLAYER*> staying;
        for (size_t i = 0; i < organisation.size(); ++i) {
            before.add(organisation[i]);
            if (i != 3)
                staying.push_back(organisation[i]);
        }
        if (c.swapped)
            std::swap(staying[0], staying[1]);
        for (PLAYER* p : staying)
            after.add(p);
        for (PLAYER* p : coming)
            after.add(p);
        TEAM* asking = c.other ? other : top;
        auto* step = new SCOUTED_VALUES_STEP;
        int32_t strengths[3];
        calc_team_strengths(*top, &before, strengths);
        const std::shared_ptr<const TEAM_STRENGTH_PASS> pass = keep_last_strength_pass();
        ASSERT_TRUE(pass) << c.name;
        int32_t first[3];
        calc_team_strengths(*asking, &after, first);
        if (c.new_step) {
            delete step;
            step = new SCOUTED_VALUES_STEP;
        }
        if (c.aged)
            aging->age = int16_t(age + 10);
        stale();
        int32_t fresh[3];
        calc_team_strengths(*asking, &after, fresh);
        const std::vector<LEFT> by_fresh_pass = left();
        if (c.aged) {
            EXPECT_FALSE(std::equal(fresh, fresh + 3, first)) << c.name << ": the age moves no strength";
        }
        stale();
        int32_t taken[3] = {-1, -1, -1};
        calc_team_strengths_after(*asking, &after, *pass, taken);
        for (int32_t mode = 0; mode < 3; ++mode)
            EXPECT_EQ(taken[mode], c.served ? first[mode] : fresh[mode]) << c.name << ", mode " << mode;
        if (!c.aged || !c.served) {
            EXPECT_TRUE(left() == by_fresh_pass) << c.name;
        }
        delete step;
    }
    aging->age = age;
    // Made outside a step, no pass is kept.
    int32_t strengths[3];
    PTRARRAY pool;
    organisation_pool(&pool);
    calc_team_strengths(*top, &pool, strengths);
    EXPECT_EQ(keep_last_strength_pass(), nullptr);
}

// The talks weigh the same trade again within a step: its strengths after
// are served, and worked out afresh for any other pool after, pass before
// or step. A player coming aged within the step shows the serving (a fresh
// pass reads his age); what the players are left with is a fresh pass's.
TEST_F(TeamStrength, TheSameTradeWeighedAgainInAStepIsServedItsStrengthsAfter)
{
    mixed_organisation();
    TEAM* other = add_team(1);
    std::vector<PLAYER*> coming;
    for (int position : {6, 8}) {
        PLAYER* p = player_of(other, true);
        make_test_player(*p, TEST_PLAYER_PROFILE{position});
        p->age = 23;
        coming.push_back(p);
    }
    const std::vector<PLAYER*> organisation = top_organisation();
    ASSERT_GT(organisation.size(), 6u);
    struct CASE {
        const char* name;
        bool new_step;     // asked again in a step opened since
        bool other_after;  // ... with the players coming in the other order
        bool other_before; // ... from a pass over a pool less one more
        bool served;
    } cases[] = {
        {"the same trade", false, false, false, true},
        {"a new step", true, false, false, false},
        {"another pool after", false, true, false, false},
        {"another pass before", false, false, true, false},
    };
    std::vector<PLAYER*> everyone = organisation;
    everyone.insert(everyone.end(), coming.begin(), coming.end());
    PLAYER* aging = coming[0];
    for (const CASE& c : cases) {
        aging->age = 23;
        const auto pools = [&](bool less_one, bool swapped, PTRARRAY* before, PTRARRAY* after) {
            for (size_t i = 0; i < organisation.size(); ++i) {
                if (less_one && i == 5)
                    continue;
                before->add(organisation[i]);
                if (i != 3 && i != 5)
                    after->add(organisation[i]);
            }
            after->add(coming[swapped ? 1 : 0]);
            after->add(coming[swapped ? 0 : 1]);
        };
        auto* step = new SCOUTED_VALUES_STEP;
        PTRARRAY before;
        PTRARRAY after;
        pools(false, false, &before, &after);
        int32_t strengths[3];
        calc_team_strengths(*top, &before, strengths);
        const std::shared_ptr<const TEAM_STRENGTH_PASS> pass = keep_last_strength_pass();
        ASSERT_TRUE(pass) << c.name;
        int32_t first[3];
        calc_team_strengths_after(*top, &after, *pass, first);
        if (c.new_step) {
            delete step;
            step = new SCOUTED_VALUES_STEP;
        }
        aging->age = 33;
        PTRARRAY before_again;
        PTRARRAY after_again;
        pools(c.other_before, c.other_after, &before_again, &after_again);
        calc_team_strengths(*top, &before_again, strengths);
        const std::shared_ptr<const TEAM_STRENGTH_PASS> pass_again = keep_last_strength_pass();
        ASSERT_TRUE(pass_again) << c.name;
        int32_t fresh[3];
        calc_team_strengths(*top, &after_again, fresh);
        const std::vector<LEFT> by_fresh_pass = left_on(everyone);
        EXPECT_FALSE(std::equal(fresh, fresh + 3, first)) << c.name << ": the age moves no strength";
        calc_team_strengths(*top, &before_again, strengths);
        int32_t taken[3] = {-1, -1, -1};
        calc_team_strengths_after(*top, &after_again, *keep_last_strength_pass(), taken);
        for (int32_t mode = 0; mode < 3; ++mode)
            EXPECT_EQ(taken[mode], c.served ? first[mode] : fresh[mode]) << c.name << ", mode " << mode;
        EXPECT_TRUE(left_on(everyone) == by_fresh_pass) << c.name;
        delete step;
    }
    aging->age = 23;
}

// The current relief pass fills its last place with the best against
// left-handers while no left-hander is among the pitchers taken; a
// left-handed starter spares it. With three more relievers, the fixture's
// left-handed reliever made right-handed and strong or even against
// left-handers (his split) moves the strength only when every starter is
// right-handed.
TEST_F(TeamStrength, TheLastRelieverIsTheBestAgainstLeftHandersOnlyWithoutALeftHanderTaken)
{
    mixed_organisation();
    for (int32_t i = 0; i < 3; ++i) {
        TEST_PLAYER_PROFILE profile{1};
        profile.pitches = {uint8_t(90 + 6 * i), uint8_t(70 + 5 * i)};
        profile.stamina = 30;
        PLAYER* p = player_of(top, false);
        make_test_player(*p, profile);
        p->age = int16_t(24 + i);
    }
    PTRARRAY pool;
    organisation_pool(&pool);
    PLAYER* lefty_starter = static_cast<PLAYER*>(pool.get(3));
    PLAYER* reliever = static_cast<PLAYER*>(pool.get(9));
    ASSERT_EQ(lefty_starter->throws, 2);
    ASSERT_EQ(reliever->throws, 2);
    const auto with_split = [&](double split) {
        TEST_PLAYER_PROFILE profile{1};
        profile.pitches = {80, 60};
        profile.stamina = 30;
        profile.pitching_split = split;
        const int16_t age = reliever->age;
        make_test_player(*reliever, profile);
        reliever->age = age;
        return top->calc_team_strength(&pool, 0);
    };
    for (const int32_t hand : {2, 1}) {
        lefty_starter->throws = uint8_t(hand);
        const int32_t strong_against_left = with_split(0.3);
        const int32_t even = with_split(1.0);
        if (hand == 2)
            EXPECT_EQ(strong_against_left, even) << "a left-handed starter";
        else
            EXPECT_NE(strong_against_left, even) << "right-handed starters";
    }
}
