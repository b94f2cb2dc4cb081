/*
 * Checks the value pass from its parts up to the whole: first the quota arithmetic and the
 * grouping of single players, then full passes over a small league. The fixture builds a
 * three-team league, and each test adds its own players, runs calculate_league_values and reads
 * the lists and averages left on the league. Two rules get the most attention: players without
 * listed ratings must not drag the averages down, and a pass that counts nobody must keep the old
 * averages while emptying the lists.
 */
#include <gtest/gtest.h>

#include <map>

#include "model/league/league_value.h"
#include "model/season/league_values.h"
#include "model/team/team_test_world.h"

namespace {

TEST(LeagueValueQuotas, TeamsTimesBasePlusAThird)
{
    int32_t quota[LEAGUE_POSITION_CLASSES];
    league_value_quotas(30, 5, quota);
    // 30 x 1 + 30 / 3 = 40, which also holds for groups 0, 1 and 10.
    for (int32_t g = 0; g <= 10; ++g)
        EXPECT_EQ(quota[g], 40) << "group " << g;
    // 30 x 5 + 10 for starters and relievers alike; the two agree only because this rotation is
    // also 5.
    EXPECT_EQ(quota[11], 160);
    EXPECT_EQ(quota[12], 160);
    EXPECT_EQ(quota[13], 40);
    // Two teams add no third (2 / 3 is 0), and a rotation of 4 shows that the starters' base
    // follows the argument: 2 x 4 = 8.
    league_value_quotas(2, 4, quota);
    EXPECT_EQ(quota[2], 2);
    EXPECT_EQ(quota[11], 8);
    league_value_quotas(0, 5, quota);
    EXPECT_EQ(quota[11], 0);
}

// League 1 is the main league; three teams make quotas of 4 per position.
class LeagueValuePass : public TeamTestWorld {
protected:
    // Three is the smallest number of teams for which the added third is not 0: 3 x 1 + 3 / 3 = 4.
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        league->league_level = 1;
        auto* sub_league = new SUB_LEAGUE;
        auto* division = new DIVISION;
        for (int i = 0; i < 3; ++i)
            division->add_team_id(add_team()->team_id);
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
    }

    // A player of league 1, so the pass takes him unless a test changes his league or retires him.
    // A pitcher needs a role passed in, or he belongs to no group.
    PLAYER* member(int32_t position, uint8_t role = 0)
    {
        PLAYER* player = add_player(position);
        player->league_id = 1;
        player->role = role;
        return player;
    }

    // Tallies a sample list by class; a class without samples has no key, which lets two tallies
    // be compared as whole maps.
    std::map<int32_t, int32_t> groups_of(const PTRARRAY& list) const
    {
        std::map<int32_t, int32_t> counts;
        for (int32_t i = 0; i < list.count; ++i)
            ++counts[static_cast<const LEAGUE_VALUE*>(list.get(i))->position_class];
        return counts;
    }
};

TEST_F(LeagueValuePass, GroupsOfPlayers)
{
    // The last case is a closer, who is expected among the relievers because the fixture's plain
    // pitcher does not reach a starter's grade.
    struct CASE {
        int32_t position;
        uint8_t role;
        int32_t group;
    } cases[] = {{2, 0, 2}, {3, 0, 3}, {9, 0, 9}, {10, 0, 3}, {0, 0, 0}, {1, 11, 11}, {1, 12, 12}, {1, 13, 12}};
    for (const CASE& c : cases)
        EXPECT_EQ(league_value_group(*member(c.position, c.role), 1), c.group) << c.position << "/" << int(c.role);

    PLAYER* long_man = member(1, 12);
    long_man->internal_pitching_ratings_misc.stamina = 100;
    long_man->internal_pitching_ratings_misc.velocity = 10;
    long_man->internal_pitching_ratings_pitches = {100, 100, 100};
    // Asserted first, so that a change in the grading formula shows up here and not as a wrong
    // group below.
    ASSERT_GE(long_man->rate_as_starting_pitcher(1, false), 3);
    EXPECT_EQ(league_value_group(*long_man, 1), 11) << "a reliever graded as a starter counts among the starters";
}

TEST_F(LeagueValuePass, QuotasCapEachGroupAndRelieversAlsoCountAsClosers)
{
    for (int i = 0; i < 5; ++i)
        member(2);  // catchers: 4 counted
    member(10);     // a designated hitter counts at first base
    PLAYER* other = member(3);
    other->league_id = 2;
    other->last_league_id = 1;  // last season's players count too
    member(4)->league_id = 7;   // another league's player does not
    member(5)->retired = 1;
    // The reliever yields three samples in each list (12, 13 and 1), the starter after him two (11
    // and 1); the counts below follow from that.
    member(1, 12);
    member(1, 11);
    league->calculate_league_values();
    std::map<int32_t, int32_t> current = groups_of(league->league_values_current);
    EXPECT_EQ(current[2], 4);
    EXPECT_EQ(current[3], 2);
    // Uses count() because reading an absent key with [] would insert a 0 and spoil the map
    // comparisons further down.
    EXPECT_EQ(current.count(4) + current.count(5), 0u) << "other leagues' and retired players are not counted";
    EXPECT_EQ(current[11], 1);
    EXPECT_EQ(current[12], 1);
    EXPECT_EQ(current[13], 1);
    EXPECT_EQ(current[1], 2) << "each pitcher's pitching value";
    EXPECT_EQ(groups_of(league->league_values_potential), current);

    // A second pass starts from empty lists.
    league->calculate_league_values();
    // Were the lists not cleared, each class would now hold twice as many, 8 catchers instead of
    // 4.
    EXPECT_EQ(groups_of(league->league_values_current), current);
}

TEST_F(LeagueValuePass, RatingAveragesLeaveAvoidKOut)
{
    const uint8_t contact[] = {40, 61};
    for (uint8_t c : contact) {
        PLAYER* hitter = member(6);
        hitter->batting_ratings_overall.contact = c;
        hitter->batting_ratings_overall.gap = 50;
        hitter->batting_ratings_overall.power = 50;
        hitter->batting_ratings_overall.eye = 50;
        // Set far from the other ratings so that it would show in the overall mean: with it the
        // average would be 571 / 8 = 71, without it 371 / 7 = 53.
        hitter->batting_ratings_overall.strikeouts = 200;
        hitter->batting_ratings_overall.hp = 3;
        hitter->age = 30;
    }
    PLAYER* pitcher = member(1, 11);
    pitcher->pitching_ratings_overall.stuff = 70;
    pitcher->pitching_ratings_overall.movement = 40;
    pitcher->pitching_ratings_overall.control = 60;
    pitcher->pitching_ratings_overall.hp = 8;
    pitcher->age = 27;
    league->calculate_league_values();
    EXPECT_EQ(league->avg_rating_contact, 51) << "50.5 rounds away from zero";
    EXPECT_EQ(league->avg_rating_strikeouts, 200);
    EXPECT_EQ(league->avg_rating_overall, (51 + 50 + 50 + 50 + 70 + 40 + 60) / 7);
    EXPECT_DOUBLE_EQ(league->avg_rating_hbp_batters, 3.0);
    EXPECT_DOUBLE_EQ(league->avg_rating_hbp_pitchers, 8.0);
    // (30 + 30 + 27) / 3, one mean over hitters and pitchers together. It comes out exact only
    // while no part of a year is added to these ages.
    EXPECT_DOUBLE_EQ(league->avg_rating_age, 29.0);
}

// A minor league whose players are mostly unscouted by their organisations
// (their listed ratings cleared) keeps averages on the scale of the players
// it knows: the top league's hitters and its own are rated alike.
TEST_F(LeagueValuePass, UnscoutedPlayersLeaveTheRatingAveragesOnScale)
{
    auto hitter = [&](int16_t power) {
        PLAYER* player = member(6);
        BATTING_RATINGS& r = player->batting_ratings_overall;
        r.contact = r.gap = r.eye = r.strikeouts = 80;
        r.power = power;
        // Talent equals the current ratings, so both power averages are expected to be 65.
        player->batting_ratings_talent = r;
        player->age = 24;
        return player;
    };
    auto pitcher = [&](uint8_t stuff) {
        PLAYER* player = member(1, 11);
        player->pitching_ratings_overall.stuff = stuff;
        player->pitching_ratings_overall.movement = player->pitching_ratings_overall.control = 70;
        player->age = 24;
        return player;
    };
    hitter(64);
    hitter(66);
    pitcher(90);
    // Five shortstops now compete for four places, so two cleared ones are counted beside the two
    // known; the six cleared players differ from the others only in their listed ratings.
    for (int i = 0; i < 3; ++i) {
        PLAYER::clear_displayed_ratings(hitter(64));
        PLAYER::clear_displayed_ratings(pitcher(90));
    }
    league->calculate_league_values();
    // Counting the two cleared shortstops as 0 would give 130 / 4 = 32.5.
    EXPECT_EQ(league->avg_rating_power, 65) << "the two known shortstops, not (64 + 66) / 4";
    EXPECT_EQ(league->avg_talent_power, 65);
    EXPECT_EQ(league->avg_rating_contact, 80);
    EXPECT_EQ(league->avg_rating_stuff, 90);
    EXPECT_EQ(league->avg_rating_control, 70);
    EXPECT_DOUBLE_EQ(league->avg_rating_age, 24.0) << "every counted player's age counts";
    EXPECT_EQ(groups_of(league->league_values_current)[6], 4) << "their values are counted as before";

    // A league none of whose players is known keeps the averages it had.
    for (int32_t i = 0; i < current_database->players.count; ++i)
        PLAYER::clear_displayed_ratings(static_cast<PLAYER*>(current_database->players.get(i)));
    // With both rating counts at 0 this time, the averages of the pass above must survive.
    league->calculate_league_values();
    EXPECT_EQ(league->avg_rating_power, 65);
    EXPECT_EQ(league->avg_rating_stuff, 90);
}

TEST_F(LeagueValuePass, AllRetiredKeepsAveragesAndEmptiesLists)
{
    // Marker values set by hand: they can only still be there afterwards if the pass wrote nothing
    // over them.
    league->avg_rating_contact = 55;
    league->avg_rating_age = 27.5;
    league->position_value_avg[2] = 300;
    // A sample put in beforehand, so an empty list afterwards proves it was cleared and not merely
    // never filled.
    league->league_values_current.add(new LEAGUE_VALUE);
    member(2)->retired = 1;
    member(1, 11)->retired = 1;
    league->calculate_league_values();
    EXPECT_EQ(league->league_values_current.count, 0);
    EXPECT_EQ(league->league_values_potential.count, 0);
    EXPECT_EQ(league->avg_rating_contact, 55);
    EXPECT_DOUBLE_EQ(league->avg_rating_age, 27.5);
    EXPECT_EQ(league->position_value_avg[2], 300);
}

}  // namespace
