/*
 * Exercises three team steps: emptying the dated game results, moving farm players between the
 * mound and the field, and letting foreigners go when the league's rule forbids them. Each test
 * builds players on a club in a prepared organisation, runs one step on that club and reads the
 * result back from the player records. Conversions also write a line of player history, so their
 * fixture puts its own text cache behind the global pointer for the length of a test and searches
 * that cache afterwards.
 */
#include <gtest/gtest.h>

#include "model/team/team.h"

namespace {

TEST(TeamSeasonSteps, GameResultsAreEmptied)
{
    TEAM team("City", "CTY", "Nicks");
    team.game_results.add(new GAME_RESULT);
    team.game_results.add(new GAME_RESULT);
    // The second call below runs on a list that is already empty, so the step has to be repeatable
    // and leave the count at 0.
    team.delete_game_results();
    EXPECT_EQ(team.game_results.count, 0);
    team.delete_game_results();
    EXPECT_EQ(team.game_results.count, 0);
}

}  // namespace

#include <string>

#include "model/player/test_player.h"
#include "model/transactions/organisation_test_world.h"
#include "platform/txt_file_cache.h"

namespace {

class PositionConversion : public OrganisationTestWorld {
protected:
    // A farm pitcher who cannot pitch but hits, fielding only where asked.
    PLAYER* hitting_pitcher(std::initializer_list<std::pair<int32_t, int16_t>> fielding, int16_t age = 22)
    {
        PLAYER* p = player_of(top, false);
        TEST_PLAYER_PROFILE profile{1};
        profile.batting = {150, 150, 150, 150, 5, 150, 150};
        profile.pitching = {0, 10, 10, 0, 5, 3};
        profile.pitches = {10, 10};
        make_test_player(*p, profile);
        // The fielding ratings change after make_test_player has run, so calc_values is called
        // again to bring the player's values in line with them.
        rate_player_at(p, fielding);
        p->calc_values();
        p->age = age;
        return p;
    }

    // A farm shortstop who cannot hit but throws two good pitches.
    PLAYER* pitching_hitter(int16_t age = 22)
    {
        PLAYER* p = player_of(top, false);
        TEST_PLAYER_PROFILE profile{6};
        profile.batting = {10, 10, 10, 10, 5, 10, 10};
        profile.pitching = {0, 150, 150, 0, 5, 3};
        profile.pitches = {150, 150};
        profile.fielding = 10;
        make_test_player(*p, profile);
        p->age = age;
        return p;
    }

    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        // The global is saved before it is replaced, because TearDown has to hand the same pointer
        // back.
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = &cache;
    }

    void TearDown() override
    {
        // The cache is a member of the fixture and dies with it, so the global must stop pointing
        // at it here.
        gs_txt_file_cache = saved_cache;
        OrganisationTestWorld::TearDown();
    }

    int history_lines(const PLAYER& p) const
    {
        int n = 0;
        // The loop treats used as the index of the last item, not as a count, hence the inclusive
        // bound; items marked free are passed over.
        for (int32_t i = 0; i <= cache.used; ++i)
            if (!cache.items[i].free && cache.items[i].kind == TXT_PLAYER_HISTORY && cache.items[i].owner == p.id)
                ++n;
        return n;
    }

    bool history_has(const PLAYER& p, const std::string& text) const
    {
        for (int32_t i = 0; i <= cache.used; ++i) {
            const TXT_FILE_CACHE_ITEM& item = cache.items[i];
            if (!item.free && item.kind == TXT_PLAYER_HISTORY && item.owner == p.id &&
                std::string(item.buffer, size_t(item.length)).find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    TXT_FILE_CACHE cache{100};
    TXT_FILE_CACHE* saved_cache = nullptr;
};

TEST_F(PositionConversion, APitcherWhoFieldsBecomesAFielderOnceAndNoOlderThan27)
{
    // Both limits are tested from each side: age 27 converts and 28 does not, a rating of 26
    // converts and 25 does not, even when held at two positions.
    PLAYER* young = hitting_pitcher({{8, 26}}, 27);
    PLAYER* old = hitting_pitcher({{8, 26}}, 28);
    PLAYER* clumsy = hitting_pitcher({{8, 25}, {2, 25}});
    convert_player_position(top);
    EXPECT_EQ(young->position, 8);
    EXPECT_EQ(young->role, 0);
    EXPECT_EQ(young->position_converted, 1);
    EXPECT_TRUE(history_has(*young, "Was converted from Pitcher to Center Field."));
    for (const PLAYER* p : {old, clumsy}) {
        EXPECT_EQ(p->position, 1);
        EXPECT_EQ(p->position_converted, 0);
    }

    // Converted once, never again: back on the mound he stays there.
    young->position = 1;
    young->role = 12;
    // His age and rating would still qualify him; position_converted, left at 1 by the first run,
    // is what holds him back.
    convert_player_position(top);
    EXPECT_EQ(young->position, 1);
}

TEST_F(PositionConversion, AHitterWithTwoPitchesBecomesAPitcherWhenHisTalentGains)
{
    PLAYER* thrower = pitching_hitter();
    PLAYER* hitter = player_of(top, false);
    make_test_player(*hitter, TEST_PLAYER_PROFILE{6});  // no pitches
    // Kept to show that a hitter without pitches comes out of the step with the same talent value.
    const int16_t talent = hitter->values.talent_value;
    convert_player_position(top);
    EXPECT_EQ(thrower->position, 1);
    EXPECT_TRUE(thrower->role == 11 || thrower->role == 12);
    EXPECT_TRUE(history_has(*thrower, "Was converted from Shortstop to Pitcher."));
    EXPECT_EQ(hitter->position, 6);
    EXPECT_EQ(hitter->role, 0);
    EXPECT_EQ(hitter->values.talent_value, talent);
}

TEST_F(PositionConversion, AFailedTryPutsTheHitterBackWithoutARole)
{
    // Two pitches but a far better shortstop than pitcher.
    PLAYER* p = player_of(top, false);
    TEST_PLAYER_PROFILE profile{6};
    profile.pitches = {20, 20};
    profile.pitching = {0, 20, 20, 0, 5, 3};
    make_test_player(*p, profile);
    // Guards the setup: with fewer than two pitches no conversion would be tried, and the checks
    // below would pass without testing the way back.
    ASSERT_GE(p->count_pitches(true), 2);
    const PLAYER_VALUES before = p->values;
    convert_player_position(top);
    EXPECT_EQ(p->position, 6);
    EXPECT_EQ(p->role, 0);
    EXPECT_EQ(p->position_converted, 0);
    EXPECT_EQ(p->values.talent_value, before.talent_value);
    EXPECT_EQ(history_lines(*p), 0);
}

TEST_F(PositionConversion, OnlyTheFarmIsLookedAt)
{
    // Without affiliates the active players are not farm players.
    PLAYER* active = pitching_hitter();
    put(top, ROSTER_ACTIVE, active->id);
    convert_player_position(top);
    EXPECT_EQ(active->position, 6);

    // With an affiliate the club's own roster is left alone, the
    // affiliate's converted.
    PLAYER* reserve = pitching_hitter();
    // The reserve is already on the club when the affiliate is added, so the club goes from having
    // its own reserves converted to having them left alone.
    TEAM* farm = add_affiliate(2);
    PLAYER* down = pitching_hitter();
    put(farm, ROSTER_ALL, down->id);
    convert_player_position(top);
    EXPECT_EQ(reserve->position, 6);
    EXPECT_EQ(down->position, 1);
}

TEST_F(PositionConversion, AClubKeptFromMovesConvertsNobody)
{
    PLAYER* p = pitching_hitter();
    top->prevent_any_moves = 1;
    convert_player_position(top);
    EXPECT_EQ(p->position, 6);
}

}  // namespace

namespace {

class ForeignerReleases : public OrganisationTestWorld {};

TEST_F(ForeignerReleases, ALeagueClosedToForeignersReleasesThemAtTheRollover)
{
    league->nation_id = 1;
    league->foreign_limit_by_team_nation = 0;
    league->rules_foreigner_limit = -1;  // "No Foreigners allowed"
    // League and club share nation 1, so a player of nation 2 is a foreigner whichever of the two
    // he is measured against.
    top->nation_id = 1;
    PLAYER* foreigner = player_of(top, true);
    foreigner->nation_id = 2;
    foreigner->age = 25;
    PLAYER* native = player_of(top, true);
    native->nation_id = 1;
    native->age = 25;
    top->release_foreigner_rule_violators();
    EXPECT_EQ(foreigner->team_id, 0);
    EXPECT_EQ(native->team_id, top->team_id);

    // A limit already met is no reason to let anyone go: the club counts
    // itself in it.
    league->rules_foreigner_limit = 1;
    // The first foreigner has already left the club, so he no longer counts towards the limit of
    // 1.
    PLAYER* second = player_of(top, true);
    second->nation_id = 2;
    second->age = 25;
    top->release_foreigner_rule_violators();
    EXPECT_EQ(second->team_id, top->team_id);
}

}  // namespace
