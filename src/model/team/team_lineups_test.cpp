#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "model/codes.h"
#include "model/player/test_player.h"
#include "model/team/team_player_roles.h"
#include "model/team/team_test_world.h"
#include "platform/number_texts.h"

namespace {

class TeamLineups : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        team = add_team();
    }

    // A hitter of the club (the suite's team when none is named) listed at
    // the position, rated there and nowhere else.
    PLAYER* hitter(int32_t position, int16_t rating, int16_t value, TEAM* club = nullptr)
    {
        if (!club)
            club = team;
        PLAYER* p = add_player(position);
        rate_player_at(p, {{position, rating}});
        p->values.overall_value = p->values.overall_value_vsr = p->values.overall_value_vsl = value;
        p->values.offensive_value = p->values.offensive_value_vsr = p->values.offensive_value_vsl = value;
        put(club, ROSTER_ALL, p->id);
        put(club, ROSTER_ACTIVE, p->id);
        return p;
    }

    // The team an affiliate whose pool stands in order of talent, with a
    // fielder of talent 100 at each place from 2 to 9.
    void make_affiliate_with_fielders()
    {
        team->parent_team_id = add_team()->team_id;
        for (int p = 2; p <= 9; ++p)
            hitter(p, 60, 100)->values.talent_value = 100;
    }

    // A club of 11 to 18 hitters drawn from the seed, each listed at a
    // place from 2 to 9 and able to play several: the seeded clubs' figures,
    // drawn in one fixed order so that a seed always gives the same club.
    struct SEEDED_HITTER {
        int32_t position;
        FIELDING_RATINGS fielding;
        uint8_t experience[10];
        int16_t overall, overall_vsl, offense, running;
    };
    static std::vector<SEEDED_HITTER> seeded_hitters(uint32_t seed)
    {
        uint32_t state = seed;
        auto draw = [&](uint32_t n) {
            state = state * 1103515245u + 12345u;
            return (state >> 16) % n;
        };
        std::vector<SEEDED_HITTER> hitters(size_t(11 + draw(8)));
        for (SEEDED_HITTER& h : hitters) {
            h.position = int32_t(2 + draw(8));
            const uint8_t r = uint8_t(30 + draw(170));
            h.fielding = {r, uint8_t(20 + draw(180)), uint8_t(20 + draw(180)), r, uint8_t(20 + draw(180)),
                          uint8_t(20 + draw(180)), r, uint8_t(20 + draw(180)), uint8_t(20 + draw(180))};
            h.experience[0] = 0;
            for (int pos = 1; pos <= 9; ++pos)
                h.experience[pos] = uint8_t(draw(3) == 0 ? 0 : draw(200));
            h.overall = int16_t(60 + draw(80));
            h.overall_vsl = int16_t(60 + draw(80));
            h.offense = int16_t(60 + draw(80));
            h.running = int16_t(80 + draw(60));
        }
        return hitters;
    }

    // The seeded hitter made a player of the club, on its whole and active
    // lists.
    PLAYER* add_seeded_hitter(const SEEDED_HITTER& h, TEAM* club)
    {
        PLAYER* p = add_player(h.position);
        p->height = 185;
        p->internal_fielding_ratings = h.fielding;
        std::copy(std::begin(h.experience), std::end(h.experience), p->fielding_experience);
        p->best_position_cache = 0;
        PLAYER_VALUES& v = p->values;
        v.overall_value = v.overall_value_vsr = h.overall;
        v.overall_value_vsl = h.overall_vsl;
        v.offensive_value = v.offensive_value_vsl = v.offensive_value_vsr = h.offense;
        v.running_value = h.running;
        put(club, ROSTER_ALL, p->id);
        put(club, ROSTER_ACTIVE, p->id);
        return p;
    }

    TEAM* team = nullptr;
};

TEST(TeamGameLineup, ABrokenSpotIsFoundAndTheFieldingSidesLosesItsPosition)
{
    struct CASE {
        LINEUP_SPOT spot;
        bool fielding;
        bool broken;
        uint8_t position_after;
        const char* why;
    };
    const CASE cases[] = {
        {{7, 4}, true, false, 4, "a fielder at his place"},
        {{7, POSITION_DH}, true, false, POSITION_DH, "the designated hitter"},
        {{7, 0}, true, true, 0, "no position in the field"},
        {{7, POSITION_PINCH_HITTER}, true, true, 0, "a pinch hitter who took no place"},
        {{7, POSITION_PINCH_HITTER}, false, false, POSITION_PINCH_HITTER, "the batting side bats him"},
        {{0, 4}, true, true, 0, "nobody in the spot"},
        {{0, 4}, false, true, 4, "the batting side keeps the place"},
    };
    for (const CASE& c : cases) {
        TEAM team("Team", "T", "Nick");
        for (int32_t spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot)
            team.game_lineup[spot] = LINEUP_SPOT{100 + spot, uint8_t(spot + 1)};
        team.game_lineup[3] = c.spot;
        EXPECT_EQ(team.clear_broken_lineup_spots(c.fielding), c.broken) << c.why;
        EXPECT_EQ(team.game_lineup[3].position, c.position_after) << c.why;
        EXPECT_EQ(team.game_lineup[3].player_id, c.spot.player_id) << c.why;
        EXPECT_EQ(team.game_lineup[0].position, 1) << "a sound spot stays: " << c.why;
    }
}

TEST_F(TeamLineups, NoDhOrderKeepsThePitchersSpotFree)
{
    for (int s = 0; s < 8; ++s)
        team->lineups[0][s].player_id = add_player()->id;
    PLAYER* bench = add_player();
    team->set_batting_order_spot(bench->id, 0, 8);
    EXPECT_EQ(team->lineups[0][8].player_id, 0);
    const int32_t replaced = team->lineups[0][3].player_id;
    team->set_batting_order_spot(bench->id, 0, 3);
    EXPECT_EQ(team->lineups[0][3].player_id, bench->id);
    EXPECT_NE(team->lineups[0][3].player_id, replaced);
    // A DH kind fills its ninth spot.
    for (int s = 0; s < 8; ++s)
        team->lineups[2][s].player_id = team->lineups[0][s].player_id;
    team->lineups[2][3].player_id = replaced;
    team->set_batting_order_spot(bench->id, 2, 8);
    EXPECT_EQ(team->lineups[2][8].player_id, bench->id);
}

TEST_F(TeamLineups, DhOrderWithEightStartersIsIncomplete)
{
    for (int p = 2; p <= 9; ++p)
        team->depth_charts[2][p].starter = hitter(p, 50, int16_t(100 + p))->id;
    EXPECT_FALSE(team->build_batting_order(2, false));
    EXPECT_EQ(team->lineups[2][8].player_id, 0);
    for (int s = 0; s < 8; ++s)
        EXPECT_NE(team->lineups[2][s].player_id, 0) << s;
    for (int p = 2; p <= 9; ++p)
        team->depth_charts[0][p].starter = team->depth_charts[2][p].starter;
    EXPECT_TRUE(team->build_batting_order(0, false));
    // The best offensive figure bats third and keeps his position.
    EXPECT_EQ(team->lineups[0][2].player_id, team->depth_charts[0][9].starter);
    EXPECT_EQ(team->lineups[0][2].position, 9);
}

// Two infielders who both play shortstop and second base go where the
// weighted ratings sum highest: 1.3 x 80 + 1.0 x 75 = 179 against 148.
TEST_F(TeamLineups, RedistributionMaximisesTheWeightedRatings)
{
    hitter(2, 60, 90);
    hitter(3, 60, 89);
    PLAYER* y = hitter(6, 60, 88);  // listed at short
    rate_player_at(y, {{6, 60}, {4, 75}});
    PLAYER* x = hitter(4, 70, 87);  // listed at second
    rate_player_at(x, {{4, 70}, {6, 80}});
    for (int p = 5; p <= 9; ++p)
        hitter(p, 60, int16_t(80 - p));
    team->human_team = 1;  // targets stay the listed positions
    team->build_active_list(true);
    team->auto_set_lineups(0, false);
    EXPECT_EQ(team->depth_charts[0][6].starter, x->id);
    EXPECT_EQ(team->depth_charts[0][4].starter, y->id);
    EXPECT_TRUE(team->build_batting_order(0, false));
    EXPECT_FALSE(team->validate_lineups());  // the other kinds have no chart yet
}

// Eight players for the eight fielding places (and a ninth for the
// designated hitter's kinds), each rated at random over several of them:
// every one starts, and the redistribution leaves those beside the catcher
// where their weighted ratings sum highest, a player only where he rates at
// least 1, one assigned a place only there, and anybody at the designated
// hitter. A table of seeded clubs, against every arrangement of them.
TEST_F(TeamLineups, RedistributionFindsTheHighestSumOfEveryArrangement)
{
    static const double weights[11] = {0, 0, 1.4, 0.3, 1.0, 0.9, 1.3, 0.65, 1.3, 0.8, 0.0};
    uint32_t state = 0;
    auto draw = [&](uint32_t n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    struct CASE {
        int32_t kind;
        bool one_assigned;  // the first fielder beside the catcher is assigned where he is listed
    };
    const CASE cases[] = {{0, false}, {2, false}, {0, true}, {2, true}};
    int checked = 0;
    for (const CASE& c : cases) {
        const int places = c.kind >= 2 ? 8 : 7;  // from place 3
        for (uint32_t seed : {2u, 5u, 13u, 31u, 64u, 97u, 211u, 500u, 808u, 1234u}) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", assigned " << c.one_assigned << ", seed " << seed);
            state = seed;
            TEAM* club = add_team();
            club->human_team = 1;
            for (int position = 2; position <= 2 + places; ++position) {
                PLAYER* p = add_player(std::min(position, 9));
                p->height = 185;
                p->internal_fielding_ratings = {uint8_t(20 + draw(180)), uint8_t(20 + draw(180)), uint8_t(20 + draw(180)),
                                                uint8_t(20 + draw(180)), uint8_t(20 + draw(180)), uint8_t(20 + draw(180)),
                                                uint8_t(20 + draw(180)), uint8_t(20 + draw(180)), uint8_t(20 + draw(180))};
                for (int pos = 1; pos <= 9; ++pos)
                    p->fielding_experience[pos] = uint8_t(draw(5) == 0 ? 0 : 20 + draw(180));
                p->best_position_cache = 0;
                p->values.overall_value = p->values.overall_value_vsr = p->values.overall_value_vsl = int16_t(60 + draw(80));
                p->values.offensive_value = p->values.offensive_value_vsr = p->values.offensive_value_vsl = 50;
                if (c.one_assigned && position == 3)
                    assigned_position(p) = 3;
                put(club, ROSTER_ALL, p->id);
                put(club, ROSTER_ACTIVE, p->id);
            }
            club->build_active_list(true);
            club->auto_set_lineups(c.kind, false);
            const DEPTH_CHART_ENTRY* chart = club->depth_charts[c.kind];
            // score[i][k]: the i-th starter at place 3 + k, -1 where he may
            // not play.
            int score[8][8];
            for (int i = 0; i < places; ++i) {
                const PLAYER* p = database->get_player(chart[3 + i].starter);
                ASSERT_NE(p, nullptr) << "place " << 3 + i;
                int16_t ratings[PLAYER_GAME_POSITIONS];
                p->calc_position_ratings(false, true, ratings);
                const int assigned = assigned_position(p);
                for (int k = 0; k < places; ++k) {
                    const int16_t rating = k + 3 <= 9 ? ratings[k + 3] : 0;
                    const bool admitted = k + 3 == 10 || rating >= 1;
                    score[i][k] = !admitted || (assigned >= 3 && assigned != k + 3) ? -1 : round_to_int(rating * weights[k + 3]);
                }
            }
            int arrangement[8] = {0, 1, 2, 3, 4, 5, 6, 7};  // the place index of each starter
            int highest = -1;
            do {
                int sum = 0;
                for (int i = 0; i < places && sum >= 0; ++i)
                    sum = score[i][arrangement[i]] < 0 ? -1 : sum + score[i][arrangement[i]];
                highest = std::max(highest, sum);
            } while (std::next_permutation(arrangement, arrangement + places));
            if (highest < 0)
                continue;  // no arrangement places every one: the chart stays as the earlier steps left it
            ++checked;
            int placed = 0;
            for (int i = 0; i < places; ++i) {
                EXPECT_GE(score[i][i], 0) << "place " << 3 + i;
                placed += score[i][i];
            }
            EXPECT_EQ(placed, highest);
        }
    }
    EXPECT_GE(checked, 20);
}

// The redistribution's answer is kept for the team and kind with the scores
// it came from, and a kind may take the answer another kind of the team
// kept: a setup after a change of ratings places the infielders by the new
// ratings, the same ratings again give the same places, and the old ratings
// back give the old places, whichever kind asked them last.
TEST_F(TeamLineups, RedistributionFollowsAChangeOfRatingsBetweenSetups)
{
    hitter(2, 60, 90);
    hitter(3, 60, 89);
    PLAYER* y = hitter(6, 60, 88);
    PLAYER* x = hitter(4, 70, 87);
    for (int p = 5; p <= 9; ++p)
        hitter(p, 60, int16_t(80 - p));
    team->human_team = 1;
    struct CASE {
        const char* what;
        int32_t kind;
        int16_t x_at_short, y_at_short;
        int32_t shortstop;
    };
    // At second x rates 70 and y 75: 1.3 x short + 1.0 x second.
    const CASE cases[] = {
        {"x the better shortstop", 0, 80, 60, x->id},  // 104 + 75 against 78 + 70
        {"then y", 0, 50, 90, y->id},                  // 65 + 75 against 117 + 70
        {"y again, as kept", 0, 50, 90, y->id},
        {"x once more", 0, 80, 60, x->id},
        {"y against left-handers, new to that kind", 1, 50, 90, y->id},
        {"x against left-handers, as the other kind kept it", 1, 80, 60, x->id},
        {"y against right-handers, as the other kind kept it", 0, 50, 90, y->id},
        {"x by a little against left-handers, asked of no kind", 1, 70, 64, x->id},  // 91 + 75 against 83 + 70
        {"y by a little against right-handers, asked of no kind", 0, 70, 76, y->id},  // 91 + 75 against 99 + 70
    };
    for (const CASE& c : cases) {
        rate_player_at(y, {{6, c.y_at_short}, {4, 75}});
        rate_player_at(x, {{4, 70}, {6, c.x_at_short}});
        team->build_active_list(true);
        team->auto_set_lineups(c.kind, false);
        const int32_t second = c.shortstop == x->id ? y->id : x->id;
        EXPECT_EQ(team->depth_charts[c.kind][6].starter, c.shortstop) << c.what;
        EXPECT_EQ(team->depth_charts[c.kind][4].starter, second) << c.what;
    }
}

// A substitute rated above 25, not the twin kind's starter there: at 97 %
// of the starter's value he starts every 5th game; at 101 % the first
// substitute every 2nd and the second every 5th.
TEST_F(TeamLineups, SubstitutesStartByTheirShareOfTheStartersValue)
{
    for (int p = 2; p <= 9; ++p)
        hitter(p, 60, 100);
    PLAYER* starter_ss = database->get_player(team->rosters[ROSTER_ALL][4]);
    ASSERT_EQ(starter_ss->position, 6);
    PLAYER* sub_a = hitter(6, 50, 97);
    team->human_team = 1;
    team->build_active_list(true);
    team->auto_set_lineups(0, false);
    ASSERT_EQ(team->depth_charts[0][6].starter, starter_ss->id);
    EXPECT_EQ(team->depth_charts[0][6].backups[0].player_id, sub_a->id);
    EXPECT_EQ(team->depth_charts[0][6].backups[0].starts, 5);

    sub_a->values.overall_value_vsr = 101;
    assigned_position(starter_ss) = 6;  // the better value stays on the bench
    PLAYER* sub_b = hitter(6, 50, 99);
    team->build_active_list(true);
    team->auto_set_lineups(0, false);
    ASSERT_EQ(team->depth_charts[0][6].starter, starter_ss->id);
    EXPECT_EQ(team->depth_charts[0][6].backups[0].player_id, sub_a->id);
    EXPECT_EQ(team->depth_charts[0][6].backups[0].starts, 2);
    EXPECT_EQ(team->depth_charts[0][6].backups[1].player_id, sub_b->id);
    EXPECT_EQ(team->depth_charts[0][6].backups[1].starts, 5);
}

// A bench player rated 5 to 9 at a place, no better than its starter and
// listed elsewhere, backs it up when he has fielding experience of 50 or
// more there. Where nobody on the bench qualifies or rates above 1, the
// place takes the best rated of those with experience above 5. Experience
// runs to 200: a high mark counts as high.
TEST_F(TeamLineups, ABackupsFieldingExperienceCountsFromFiftyAndAFallbacksAboveFive)
{
    struct CASE {
        int place;
        uint8_t experience;
        bool backs_up;
    } cases[] = {
        {3, 49, false}, {3, 50, true}, {3, 130, true}, {3, 200, true},
        {6, 0, false},  {6, 5, false}, {6, 6, true},   {6, 200, true},
    };
    for (const CASE& c : cases) {
        TEAM* club = add_team();
        club->human_team = 1;
        for (int p = 2; p <= 9; ++p)
            hitter(p, 60, 100, club);
        // Listed in left, where he has never played; rated 5 to 9 at first
        // base and, below the shortstop's minimum range, 0 at short.
        PLAYER* a = add_player(7);
        a->height = 190;
        a->best_position_cache = 0;
        const uint8_t at_first = c.place == 3 ? c.experience : 50;
        bool rated = false;
        for (int v = 1; v <= 79 && !rated; ++v) {
            const uint8_t r = uint8_t(v);
            a->internal_fielding_ratings = {r, r, r, r, r, r, r, r, r};
            std::fill(std::begin(a->fielding_experience), std::end(a->fielding_experience), uint8_t(0));
            a->fielding_experience[3] = at_first;
            const int16_t rating = a->calc_position_rating(false, true, 3);
            rated = rating >= 5 && rating <= 9;
        }
        ASSERT_TRUE(rated) << "experience " << int(c.experience);
        if (c.place == 6)
            a->fielding_experience[6] = c.experience;
        ASSERT_EQ(a->calc_position_rating(false, true, 6), 0);
        PLAYER_VALUES& v = a->values;
        v.overall_value = v.overall_value_vsr = v.overall_value_vsl = 90;
        v.offensive_value = v.offensive_value_vsr = v.offensive_value_vsl = 90;
        put(club, ROSTER_ALL, a->id);
        put(club, ROSTER_ACTIVE, a->id);
        // Qualifies at first by his rating alone, after the other by value.
        PLAYER* b = hitter(3, 12, 80, club);
        club->build_active_list(true);
        club->auto_set_lineups(0, false);

        const DEPTH_CHART_ENTRY& entry = club->depth_charts[0][c.place];
        EXPECT_FALSE(TEAM::is_starter_in_chart(club->depth_charts[0], a->id)) << c.place << " " << int(c.experience);
        bool named = false;
        for (const DEPTH_CHART_BACKUP& backup : entry.backups)
            named = named || backup.player_id == a->id;
        EXPECT_EQ(named, c.backs_up) << "place " << c.place << ", experience " << int(c.experience);
        if (c.place == 3)
            EXPECT_EQ(entry.backups[c.backs_up ? 1 : 0].player_id, b->id) << int(c.experience);
        else
            EXPECT_EQ(entry.backups[0].player_id, c.backs_up ? a->id : 0) << int(c.experience);
    }
}

// A player among the first eight who plays only his own place (above 25
// nowhere else) claims it, even when he is assigned elsewhere. The best
// hitter, listed at second and playing centre and first too, takes second
// at once while no more than one of his places is unclaimed, and the
// second baseman who plays nowhere else sits. When the centre fielder
// assigned to first also plays right, centre and first are unclaimed: the
// best hitter waits, the second baseman takes second, and the best hitter
// goes to centre, the first open place he plays.
TEST_F(TeamLineups, PlacesClaimedByTheirOnlyPlayersDecideWhoWaits)
{
    struct CASE {
        const char* what;
        bool centre_claimed;
    };
    const CASE cases[] = {
        {"centre claimed", true},
        {"centre unclaimed", false},
    };
    for (const CASE& c : cases) {
        TEAM* club = add_team();
        club->human_team = 1;  // targets stay the listed positions
        auto add = [&](int32_t position, std::initializer_list<std::pair<int32_t, int16_t>> ratings, int16_t value) {
            PLAYER* p = add_player(position);
            rate_player_at(p, ratings);
            p->values.overall_value = p->values.overall_value_vsr = p->values.overall_value_vsl = value;
            p->values.offensive_value = p->values.offensive_value_vsr = p->values.offensive_value_vsl = value;
            put(club, ROSTER_ALL, p->id);
            put(club, ROSTER_ACTIVE, p->id);
            return p;
        };
        PLAYER* best = add(4, {{4, 60}, {8, 60}, {3, 60}}, 100);
        add(6, {{6, 60}}, 95);
        PLAYER* first = c.centre_claimed ? add(8, {{8, 60}}, 92) : add(8, {{8, 60}, {9, 60}}, 92);
        assigned_position(first) = 3;
        PLAYER* second = add(4, {{4, 60}}, 90);
        add(9, {{9, 60}}, 84);
        add(2, {{2, 60}}, 68);
        add(5, {{5, 60}}, 65);
        add(7, {{7, 60}}, 63);
        add(5, {{5, 60}}, 61);  // the ninth: the setup's first pass ends with him
        PLAYER* centre = add(8, {{8, 60}}, 60);
        club->build_active_list(true);
        club->auto_set_lineups(0, false);
        const DEPTH_CHART_ENTRY* chart = club->depth_charts[0];
        EXPECT_EQ(chart[3].starter, first->id) << c.what;
        EXPECT_EQ(chart[4].starter, c.centre_claimed ? best->id : second->id) << c.what;
        EXPECT_EQ(chart[8].starter, c.centre_claimed ? centre->id : best->id) << c.what;
        EXPECT_EQ(TEAM::is_starter_in_chart(chart, second->id), !c.centre_claimed) << c.what;
    }
}

TEST_F(TeamLineups, DhKindNamesADesignatedHitterAndPinchLists)
{
    for (int p = 2; p <= 9; ++p)
        hitter(p, 60, 100);
    PLAYER* bat = hitter(3, 10, 95);
    bat->values.running_value = 120;
    team->human_team = 1;
    team->build_active_list(true);
    team->auto_set_lineups(2, false);
    EXPECT_EQ(team->depth_charts[2][10].starter, bat->id);
    EXPECT_TRUE(team->build_batting_order(2, false));
    auto empty_chart = [&](int kind) {
        for (int p = 2; p <= 10; ++p)
            if (team->depth_charts[kind][p].starter)
                return false;
        return true;
    };
    EXPECT_TRUE(empty_chart(1));
    // A trial chart leaves the team's own alone.
    DEPTH_CHART_ENTRY trial[TEAM_DEPTH_CHART_POSITIONS];
    team->auto_set_lineups(1, false, trial, add_player());
    EXPECT_TRUE(empty_chart(1));
    EXPECT_TRUE(TEAM::is_starter_in_chart(trial, team->depth_charts[2][6].starter));
}

// A trial chart with a player the team lists already takes him once: the
// only player rated at short and second starts at one of them, not both.
TEST_F(TeamLineups, ATrialOfAListedPlayerTakesHimOnce)
{
    for (int p : {2, 3, 5, 7, 8, 9})
        hitter(p, 60, 100);
    PLAYER* both = hitter(6, 60, 90);
    rate_player_at(both, {{4, 60}, {6, 60}});
    team->build_active_list(true);
    DEPTH_CHART_ENTRY trial[TEAM_DEPTH_CHART_POSITIONS];
    team->auto_set_lineups(0, false, trial, both);
    int starts = 0;
    for (int p = 2; p <= 9; ++p)
        starts += trial[p].starter == both->id;
    EXPECT_EQ(starts, 1);
}

// An affiliate's pool stands in order of talent and its designated hitter's
// bench is chosen in order of value: how often the backup starts is his
// talent's share of the starter's, whoever the re-sort moved into the
// starter's old place.
TEST_F(TeamLineups, AnAffiliatesDesignatedHitterBackupIsMeasuredAgainstTheStarter)
{
    make_affiliate_with_fielders();
    // The starter by talent; the backup is worth more today and so takes
    // the starter's place when the bench is put in order of value.
    PLAYER* bat = hitter(3, 10, 88);
    bat->values.talent_value = 60;
    PLAYER* backup = hitter(3, 10, 90);
    backup->values.talent_value = 50;
    team->human_team = 1;
    team->build_active_list(true);
    team->auto_set_lineups(2, false);
    ASSERT_EQ(team->depth_charts[2][10].starter, bat->id);
    EXPECT_EQ(team->depth_charts[2][10].backups[0].player_id, backup->id);
    // 50 / 60 of the starter's talent is too little for more than the one
    // start every first backup gets; measured against himself he would get 3.
    EXPECT_EQ(team->depth_charts[2][10].backups[0].starts, 1);
}

// The affiliate's bench behind the designated hitter goes by today's value
// even where talent, which orders the rest of its setup, ranks the other
// way round.
TEST_F(TeamLineups, AnAffiliatesDesignatedHittersBenchGoesByValueNotTalent)
{
    make_affiliate_with_fielders();
    PLAYER* bat = hitter(3, 10, 80);
    bat->values.talent_value = 90;
    PLAYER* more_talent = hitter(3, 10, 85);
    more_talent->values.talent_value = 70;
    PLAYER* more_value = hitter(3, 10, 95);
    more_value->values.talent_value = 60;
    team->human_team = 1;
    team->build_active_list(true);
    for (int kind : {2, 3}) {
        team->auto_set_lineups(kind, false);
        const DEPTH_CHART_ENTRY& dh = team->depth_charts[kind][10];
        ASSERT_EQ(dh.starter, bat->id) << "kind " << kind;
        EXPECT_EQ(dh.backups[0].player_id, more_value->id) << "kind " << kind;
        EXPECT_EQ(dh.backups[1].player_id, more_talent->id) << "kind " << kind;
    }
}

// The designated hitter is the best offense of the bench who is not listed
// as a catcher: a reserve catcher who hits better stays on the bench, and a
// first baseman who hits as well takes the place.
TEST_F(TeamLineups, TheDesignatedHitterIsNoListedCatcher)
{
    struct CASE {
        int32_t listed;  // the best bat's listed position
        bool designated;
    };
    const CASE cases[] = {{2, false}, {3, true}};
    for (const CASE& c : cases) {
        TEAM* club = add_team();
        club->human_team = 1;  // targets stay the listed positions
        const auto add = [&](int32_t position, int16_t rating, int16_t value) {
            return hitter(position, rating, value, club);
        };
        for (int32_t p = 2; p <= 9; ++p)
            add(p, 60, 100);
        PLAYER* best_bat = add(c.listed, 10, 97);
        PLAYER* other_bat = add(3, 10, 95);
        club->build_active_list(true);
        club->auto_set_lineups(2, false);
        EXPECT_EQ(club->depth_charts[2][10].starter, c.designated ? best_bat->id : other_bat->id)
            << "listed at " << c.listed;
    }
}

// Behind a designated hitter with an offensive value a substitute is
// measured by his offense against the starter's pitching hand: the second
// substitute starts now and then while his offense is any share of the
// starter's, and never with none, however much he is worth overall.
TEST_F(TeamLineups, TheDesignatedHittersSubstitutesAreMeasuredByOffense)
{
    struct CASE {
        int16_t offense;  // the second substitute's against right-handers
        int16_t starts;
    };
    const CASE cases[] = {{80, 1}, {0, 0}};
    for (const CASE& c : cases) {
        TEAM* club = add_team();
        club->human_team = 1;
        const auto add = [&](int32_t position, int16_t rating, int16_t value) {
            return hitter(position, rating, value, club);
        };
        for (int32_t p = 2; p <= 9; ++p)
            add(p, 60, 100);
        PLAYER* bat = add(3, 10, 95);
        PLAYER* first = add(3, 10, 92);
        PLAYER* second = add(3, 10, 91);
        second->values.offensive_value_vsr = c.offense;
        club->build_active_list(true);
        club->auto_set_lineups(2, false);
        const DEPTH_CHART_ENTRY& dh = club->depth_charts[2][10];
        ASSERT_EQ(dh.starter, bat->id) << c.offense;
        ASSERT_EQ(dh.backups[0].player_id, first->id) << c.offense;
        ASSERT_EQ(dh.backups[1].player_id, second->id) << c.offense;
        EXPECT_EQ(dh.backups[1].starts, c.starts) << "offense " << c.offense;
    }
}

// An affiliate rates a player only at the places he has played: a bench
// shortstop who never played second or right is nobody's backup there,
// though his fielding would rate him at either, and once he has played one
// of them he backs up its starter. A table of both places with and without
// the experience.
TEST_F(TeamLineups, AnAffiliateRatesAPlayerOnlyWhereHeHasPlayed)
{
    struct CASE {
        int32_t place;
        bool played;
    };
    const CASE cases[] = {{4, false}, {4, true}, {9, false}, {9, true}};
    for (const CASE& c : cases) {
        TEAM* club = add_team();
        club->parent_team_id = add_team()->team_id;
        club->human_team = 1;
        auto add = [&](int32_t position, std::initializer_list<std::pair<int32_t, int16_t>> ratings, int16_t talent) {
            PLAYER* p = add_player(position);
            rate_player_at(p, ratings);
            p->values.overall_value = p->values.overall_value_vsr = p->values.overall_value_vsl = talent;
            p->values.talent_value = talent;
            put(club, ROSTER_ALL, p->id);
            put(club, ROSTER_ACTIVE, p->id);
            return p;
        };
        for (int32_t p = 2; p <= 9; ++p)
            add(p, {{p, 60}}, 100);
        PLAYER* bench = c.played ? add(6, {{6, 60}, {c.place, 50}}, 90) : add(6, {{6, 60}}, 90);
        int16_t unscaled[PLAYER_GAME_POSITIONS];
        bench->calc_position_ratings(false, false, unscaled);
        ASSERT_GE(unscaled[c.place], 10) << "place " << c.place;  // he would qualify on his fielding alone
        club->build_active_list(true);
        club->auto_set_lineups(0, false);
        const DEPTH_CHART_ENTRY& entry = club->depth_charts[0][c.place];
        ASSERT_NE(entry.starter, bench->id);
        bool backs_up = false;
        for (const DEPTH_CHART_BACKUP& b : entry.backups)
            backs_up = backs_up || b.player_id == bench->id;
        EXPECT_EQ(backs_up, c.played) << "place " << c.place << (c.played ? " played" : " never played");
    }
}

// A setup that keeps the batting positions starts each batter where his
// batting order puts him, and a batter it keeps there is a starter to the
// rest of the setup: he takes no other place and sits on no bench list. The
// pitcher's spot names a player outside the pool, who is placed but counts
// for nobody.
TEST_F(TeamLineups, KeptBattingPositionsMakeStartersTheBenchListsLeaveOut)
{
    std::vector<PLAYER*> fielders;
    for (int p = 2; p <= 9; ++p)
        fielders.push_back(hitter(p, 60, 100));
    PLAYER* bench_first = hitter(4, 70, 120);
    PLAYER* bench_second = hitter(6, 55, 90);
    PLAYER* pitcher = add_player(1);
    put(team, ROSTER_ALL, pitcher->id);
    put(team, ROSTER_ACTIVE, pitcher->id);
    team->human_team = 1;
    team->build_active_list(true);
    // The batting order plays the better second baseman at short and
    // leaves the listed shortstop out.
    LINEUP_SPOT* spots = team->lineups[0];
    spots[0] = {bench_first->id, 6};
    spots[1] = {pitcher->id, 1};
    for (int p = 2, at = 2; p <= 9; ++p)
        if (p != 6)
            spots[at++] = {fielders[size_t(p - 2)]->id, uint8_t(p)};
    team->auto_set_lineups(0, true);
    const DEPTH_CHART_ENTRY* chart = team->depth_charts[0];
    EXPECT_EQ(chart[1].starter, pitcher->id);
    EXPECT_EQ(chart[6].starter, bench_first->id);
    for (int p = 2; p <= 9; ++p) {
        if (p != 6) {
            EXPECT_EQ(chart[p].starter, fielders[size_t(p - 2)]->id) << "place " << p;
        }
    }
    const int32_t shortstop = fielders[4]->id;
    int listed = 0;
    for (const DEPTH_CHART_BACKUP& b : chart[11].backups) {
        EXPECT_FALSE(TEAM::is_starter_in_chart(chart, b.player_id) && b.player_id != 0);
        listed += b.player_id == shortstop || b.player_id == bench_second->id;
    }
    EXPECT_EQ(listed, 2);
    for (int p = 2; p <= 9; ++p)
        for (const DEPTH_CHART_BACKUP& b : chart[p].backups)
            EXPECT_TRUE(b.player_id == 0 || !TEAM::is_starter_in_chart(chart, b.player_id))
                << "place " << p;
}

// Whoever the setup moves in and out of the starting places, the chart it
// leaves names every bench player it may: the pinch hitters are exactly the
// best non-starters, never a starter, and no starter is his own backup. A
// table of seeded pools where places change hands while the chart is built.
TEST_F(TeamLineups, TheBenchListsNameExactlyThePlayersWhoDoNotStart)
{
    uint32_t state = 0;
    auto draw = [&](uint32_t n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    for (uint32_t seed : {1u, 7u, 19u, 42u, 77u, 123u, 404u, 999u}) {
        state = seed;
        TEAM* club = add_team();
        std::vector<PLAYER*> hitters;
        const int count = 10 + int(draw(8));
        for (int i = 0; i < count; ++i) {
            PLAYER* p = add_player(int32_t(2 + draw(8)));
            p->height = 185;
            const uint8_t r = uint8_t(30 + draw(170));
            p->internal_fielding_ratings = {r, uint8_t(20 + draw(180)), uint8_t(20 + draw(180)), r,
                                            uint8_t(20 + draw(180)), uint8_t(20 + draw(180)), r,
                                            uint8_t(20 + draw(180)), uint8_t(20 + draw(180))};
            for (int pos = 1; pos <= 9; ++pos)
                p->fielding_experience[pos] = uint8_t(draw(3) == 0 ? 0 : draw(200));
            p->best_position_cache = 0;
            PLAYER_VALUES& v = p->values;
            v.overall_value = v.overall_value_vsl = v.overall_value_vsr = int16_t(60 + draw(80));
            v.offensive_value = v.offensive_value_vsl = v.offensive_value_vsr = int16_t(60 + draw(80));
            v.talent_value = int16_t(60 + draw(80));
            v.running_value = int16_t(80 + draw(60));
            put(club, ROSTER_ALL, p->id);
            put(club, ROSTER_ACTIVE, p->id);
            hitters.push_back(p);
        }
        for (int kind = 0; kind < TEAM_LINEUP_KINDS; ++kind) {
            club->build_active_list(true);
            club->auto_set_lineups(kind, false);
            const DEPTH_CHART_ENTRY* chart = club->depth_charts[kind];
            const int last = kind >= 2 ? 10 : 9;
            int bench = 0;
            for (PLAYER* p : hitters)
                bench += TEAM::is_starter_in_chart(chart, p->id) ? 0 : 1;
            int listed = 0;
            for (const DEPTH_CHART_BACKUP& b : chart[11].backups) {
                if (b.player_id == 0)
                    continue;
                ++listed;
                EXPECT_FALSE(TEAM::is_starter_in_chart(chart, b.player_id)) << "seed " << seed << " kind " << kind;
            }
            EXPECT_EQ(listed, std::min(bench, TEAM_DEPTH_CHART_BACKUPS)) << "seed " << seed << " kind " << kind;
            for (int p = 2; p <= last; ++p)
                for (const DEPTH_CHART_BACKUP& b : chart[p].backups)
                    EXPECT_TRUE(b.player_id == 0 || b.player_id != chart[p].starter)
                        << "seed " << seed << " kind " << kind << " place " << p;
        }
    }
}

// Pools of up to 32 players and past it, which are ordered another way:
// fielders of high value rated only in right field come first in the pool,
// and the only players rated at the other places, of lower value, stand at
// its end. Each of them starts at his place in every kind, the best right
// fielder in right and the next at designated hitter.
TEST_F(TeamLineups, APoolOfManyPlayersFindsStartersAtItsEnd)
{
    for (int fillers : {20, 25, 26, 40, 70}) {
        SCOPED_TRACE(testing::Message() << fillers << " right fielders first");
        TEAM* club = add_team();
        std::vector<PLAYER*> right_fielders;
        for (int i = 0; i < fillers; ++i)
            right_fielders.push_back(hitter(9, 60, int16_t(100 + fillers - i), club));
        PLAYER* specialist[9] = {};
        for (int p = 2; p <= 8; ++p)
            specialist[p] = hitter(p, 60, int16_t(60 - p), club);
        club->build_active_list(true);
        club->auto_set_every_lineup();
        for (int kind = 0; kind < TEAM_LINEUP_KINDS; ++kind) {
            const DEPTH_CHART_ENTRY* chart = club->depth_charts[kind];
            for (int p = 2; p <= 8; ++p)
                EXPECT_EQ(chart[p].starter, specialist[p]->id) << "kind " << kind << " place " << p;
            EXPECT_EQ(chart[9].starter, right_fielders[0]->id) << "kind " << kind;
            if (kind >= 2) {
                EXPECT_EQ(chart[10].starter, right_fielders[1]->id) << "kind " << kind;
            }
        }
    }
}

// The computer's four kinds set in one go read each player's values and
// ratings once, yet the first kinds move players to other positions, and
// with them where the later kinds aim to play them: the charts, batting
// positions and kept best positions come out as four separate calls leave
// them. Two clubs of the same seeded players, one set each way; one seed's
// clubs are affiliates, which order by talent and rate only positions
// played.
TEST_F(TeamLineups, EveryKindInOneGoSetsTheChartsOfFourSeparateCalls)
{
    struct CASE {
        uint32_t seed;
        bool affiliate;
    };
    bool moved_by_first_kind = false;
    for (const CASE c : {CASE{3u, false}, CASE{11u, false}, CASE{29u, false}, CASE{58u, false}, CASE{101u, false},
                         CASE{777u, false}, CASE{41u, true}}) {
        const uint32_t seed = c.seed;
        TEAM* apart = add_team();
        TEAM* together = add_team();
        if (c.affiliate) {
            const TEAM* parent = add_team();
            apart->parent_team_id = parent->team_id;
            together->parent_team_id = parent->team_id;
        }
        std::vector<PLAYER*> players[2];
        for (const SEEDED_HITTER& h : seeded_hitters(seed))
            for (int side = 0; side < 2; ++side)
                players[side].push_back(add_seeded_hitter(h, side == 0 ? apart : together));
        apart->build_active_list(true);
        std::vector<uint8_t> before;
        for (const PLAYER* p : players[0])
            before.push_back(p->position);
        for (int kind = 0; kind < TEAM_LINEUP_KINDS; ++kind) {
            apart->auto_set_lineups(kind, false);
            for (size_t i = 0; kind == 0 && i < players[0].size(); ++i)
                moved_by_first_kind = moved_by_first_kind || players[0][i]->position != before[i];
        }
        together->build_active_list(true);
        together->auto_set_every_lineup();

        // The same place of the other club's list.
        auto index_of = [&](int side, int32_t id) {
            for (size_t i = 0; i < players[side].size(); ++i)
                if (players[side][i]->id == id)
                    return int(i);
            return id == 0 ? -1 : -2;
        };
        for (int kind = 0; kind < TEAM_LINEUP_KINDS; ++kind)
            for (int p = 0; p < TEAM_DEPTH_CHART_POSITIONS; ++p) {
                const DEPTH_CHART_ENTRY& a = apart->depth_charts[kind][p];
                const DEPTH_CHART_ENTRY& b = together->depth_charts[kind][p];
                EXPECT_EQ(index_of(0, a.starter), index_of(1, b.starter)) << "seed " << seed << " kind " << kind << " place " << p;
                for (int k = 0; k < TEAM_DEPTH_CHART_BACKUPS; ++k) {
                    EXPECT_EQ(index_of(0, a.backups[k].player_id), index_of(1, b.backups[k].player_id))
                        << "seed " << seed << " kind " << kind << " place " << p << " backup " << k;
                    EXPECT_EQ(a.backups[k].starts, b.backups[k].starts) << "seed " << seed << " kind " << kind;
                }
            }
        for (size_t i = 0; i < players[0].size(); ++i) {
            EXPECT_EQ(players[0][i]->position, players[1][i]->position) << "seed " << seed << " player " << i;
            EXPECT_EQ(players[0][i]->best_position_cache, players[1][i]->best_position_cache) << "seed " << seed;
        }
    }
    // The case the one go must get right: a later kind aims a player the
    // first kind moved.
    EXPECT_TRUE(moved_by_first_kind);
}

// The walks for a place's starter skip the entries ranked high who start
// already, and each placing may free the place's former starter for the
// next walk. Seeded clubs of hitters who play several places: the starters
// of places 2 to 10 of every kind (their places in the club's list, -1
// nobody) as walks over every entry of the pool set them. A walk that passes
// over an entry who starts nowhere moves starters of most of these clubs.
TEST_F(TeamLineups, SeededClubsStartTheHittersTheWalksOverEveryEntryStart)
{
    struct CASE {
        uint32_t seed;
        int starters[TEAM_LINEUP_KINDS][9];
    };
    const CASE cases[] = {
        {1u, {{7, 4, 13, 6, 10, 5, 12, 9, -1}, {0, 8, 13, 16, 3, 10, 12, 14, -1},
              {7, 8, 13, 3, 10, 6, 12, 4, 16}, {0, 8, 13, 16, 3, 10, 12, 9, 14}}},
        {2u, {{0, 8, 11, 10, 14, 12, 5, 6, -1}, {1, 10, 5, 8, 4, 2, 9, 6, -1},
              {0, 10, 9, 8, 14, 12, 5, 6, 11}, {1, 10, 9, 8, 3, 2, 5, 6, 4}}},
        {3u, {{6, 2, 13, 1, 5, 9, 0, 10, -1}, {6, 11, 7, 10, 1, 3, 12, 13, -1},
              {6, 4, 13, 1, 5, 9, 0, 10, 2}, {6, 7, 13, 1, 5, 3, 12, 10, 11}}},
        {4u, {{10, 4, 6, 0, 7, 3, 2, 9, -1}, {10, 4, 6, 0, 8, 1, 2, 5, -1},
              {10, 9, 6, 0, 8, 7, 3, 11, 4}, {10, 7, 6, 0, 8, 1, 2, 5, 4}}},
    };
    for (const CASE& c : cases) {
        TEAM* club = add_team();
        std::vector<PLAYER*> players;
        for (const SEEDED_HITTER& h : seeded_hitters(c.seed))
            players.push_back(add_seeded_hitter(h, club));
        club->build_active_list(true);
        club->auto_set_every_lineup();
        for (int kind = 0; kind < TEAM_LINEUP_KINDS; ++kind)
            for (int p = 2; p <= 10; ++p) {
                const int32_t id = club->depth_charts[kind][p].starter;
                const auto at = std::find_if(players.begin(), players.end(), [&](const PLAYER* q) { return q->id == id; });
                const int index = at == players.end() ? -1 : int(at - players.begin());
                EXPECT_EQ(index, c.starters[kind][p - 2]) << "seed " << c.seed << " kind " << kind << " place " << p;
            }
    }
}

// A hitter the list holds twice, at its head, in the middle or at its end,
// enters the pool once: every kind's chart comes out as that of a club of
// the same hitters listed once each.
TEST_F(TeamLineups, AHitterListedTwiceEntersThePoolOnce)
{
    struct HITTER_SHAPE {
        int32_t position;
        int16_t rating, value;
    };
    const HITTER_SHAPE shapes[] = {{2, 60, 90}, {3, 70, 95}, {4, 65, 99}, {5, 55, 92}, {6, 80, 97}, {7, 50, 91},
                                 {8, 75, 96}, {9, 62, 93}, {4, 58, 94}, {6, 72, 98}, {8, 40, 89}, {3, 45, 88}};
    for (const int copied : {0, 5, 11}) {
        SCOPED_TRACE(testing::Message() << "hitter " << copied << " listed twice");
        TEAM* clubs[2] = {add_team(), add_team()};
        std::vector<PLAYER*> hitters[2];
        for (int side = 0; side < 2; ++side)
            for (const HITTER_SHAPE& h : shapes)
                hitters[side].push_back(hitter(h.position, h.rating, h.value, clubs[side]));
        for (TEAM* club : clubs)
            club->build_active_list(true);
        clubs[1]->player_list.add(hitters[1][size_t(copied)]);
        for (TEAM* club : clubs)
            club->auto_set_every_lineup();
        auto index_of = [&](int side, int32_t id) {
            for (size_t i = 0; i < hitters[side].size(); ++i)
                if (hitters[side][i]->id == id)
                    return int(i);
            return id == 0 ? -1 : -2;
        };
        for (int kind = 0; kind < TEAM_LINEUP_KINDS; ++kind)
            for (int p = 0; p < TEAM_DEPTH_CHART_POSITIONS; ++p) {
                const DEPTH_CHART_ENTRY& once = clubs[0]->depth_charts[kind][p];
                const DEPTH_CHART_ENTRY& twice = clubs[1]->depth_charts[kind][p];
                EXPECT_EQ(index_of(0, once.starter), index_of(1, twice.starter)) << "kind " << kind << " place " << p;
                for (int k = 0; k < TEAM_DEPTH_CHART_BACKUPS; ++k) {
                    EXPECT_EQ(index_of(0, once.backups[k].player_id), index_of(1, twice.backups[k].player_id))
                        << "kind " << kind << " place " << p << " backup " << k;
                    EXPECT_EQ(once.backups[k].starts, twice.backups[k].starts) << "kind " << kind << " place " << p;
                }
            }
    }
}

// A team's setup keeps its last question and chart for each kind, and the
// same question again takes that chart. One club goes through a table of
// changes, one input of the setup at a time, each setup on top of the
// chart kept from the one before; a club of a new id with the same players
// and settings, set from the same positions, has nothing kept and works
// the chart out afresh: every chart and every position it gives must match.
// Each change moves the chart (else it would show no stale answer), and a
// question asked again gives the starters their positions again.
TEST_F(TeamLineups, AKeptChartStandsOnlyWhileNothingItReadsHasChanged)
{
    uint32_t state = 5;
    auto draw = [&](uint32_t n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    TEAM* club = add_team();
    club->human_team = 1;
    std::vector<PLAYER*> hitters;
    for (int i = 0; i < 15; ++i) {
        PLAYER* p = add_player(int32_t(2 + i % 8));
        p->height = 185;
        const uint8_t r = uint8_t(60 + draw(140));
        p->internal_fielding_ratings = {r, uint8_t(20 + draw(180)), uint8_t(20 + draw(180)), r, uint8_t(20 + draw(180)),
                                        uint8_t(20 + draw(180)), r, uint8_t(20 + draw(180)), uint8_t(20 + draw(180))};
        for (int pos = 1; pos <= 9; ++pos)
            p->fielding_experience[pos] = uint8_t(pos == p->position ? 150 : draw(3) == 0 ? 0 : draw(200));
        PLAYER_VALUES& v = p->values;
        v.overall_value = v.overall_value_vsl = v.overall_value_vsr = int16_t(90 + draw(20));
        v.offensive_value = v.offensive_value_vsl = v.offensive_value_vsr = int16_t(90 + draw(20));
        v.talent_value = int16_t(60 + draw(80));
        v.running_value = int16_t(100 + draw(60));
        put(club, ROSTER_ALL, p->id);
        put(club, ROSTER_ACTIVE, p->id);
        hitters.push_back(p);
    }
    auto bench_player = [&](int kind) {
        for (PLAYER* p : hitters)
            if (!TEAM::is_starter_in_chart(club->depth_charts[kind], p->id) && club->is_on_active_roster(p->id))
                return p;
        return hitters.back();
    };
    auto starter_at = [&](int kind, int place) { return database->get_player(club->depth_charts[kind][place].starter); };
    struct CASE {
        const char* what;
        int kind;
        bool moves_chart;
        std::function<void()> change;
    };
    std::vector<uint8_t> positions_before_computer;
    PLAYER* valueless = nullptr;
    const CASE cases[] = {
        {"the first setup", 0, true, [] {}},
        {"nothing changed", 0, false, [] {}},
        {"a bench player's values", 0, true,
         [&] {
             PLAYER_VALUES& v = bench_player(0)->values;
             v.overall_value_vsr = v.offensive_value_vsr = 400;
         }},
        {"a starter's fielding ratings", 0, true,
         [&] {
             PLAYER* p = starter_at(0, 6);
             p->internal_fielding_ratings = {1, 1, 1, 1, 1, 1, 1, 1, 1};
             p->best_position_cache = 0;
         }},
        {"a starter's fielding experience", 0, true,
         [&] {
             PLAYER* p = starter_at(0, 8);
             std::fill(std::begin(p->fielding_experience), std::end(p->fielding_experience), uint8_t(0));
             p->best_position_cache = 0;
         }},
        {"a bench player's listed position", 0, true, [&] { bench_player(0)->position = 2; }},
        {"a bench player's assigned position", 0, true, [&] { assigned_position(bench_player(0)) = 4; }},
        // His first backup, who started more than once by his share of the
        // starter's value, then starts once.
        {"a starter's overall value below 1", 0, true,
         [&] {
             for (int p = 2; p <= 9; ++p)
                 if (club->depth_charts[0][p].backups[0].starts > 1) {
                     valueless = starter_at(0, p);
                     valueless->values.overall_value = 0;
                     return;
                 }
             ADD_FAILURE() << "no backup starts more than once";
         }},
        {"the starter's overall value put back", 0, true, [&] { valueless->values.overall_value = 100; }},
        {"the first pinch runner's speed", 0, true,
         [&] { database->get_player(club->depth_charts[0][12].backups[0].player_id)->values.running_value = 50; }},
        {"a starter leaves the active roster", 0, true,
         [&] {
             const int32_t id = club->depth_charts[0][3].starter;
             for (int32_t& slot : club->rosters.edit(ROSTER_ACTIVE))
                 if (slot == id)
                     slot = 0;
         }},
        {"the chart against the other hand", 0, true,
         [&] {
             // A first backup who would start more than once starts once
             // when he starts in the other chart.
             for (int p = 2; p <= 9; ++p)
                 if (club->depth_charts[0][p].backups[0].starts > 1) {
                     club->depth_charts[1][p].starter = club->depth_charts[0][p].backups[0].player_id;
                     return;
                 }
             ADD_FAILURE() << "no backup starts more than once";
         }},
        {"the club turns computer-run", 0, true,
         [&] {
             club->human_team = 0;
             positions_before_computer.clear();
             for (const PLAYER* p : hitters)
                 positions_before_computer.push_back(p->position);
         }},
        {"the positions put back as they stood", 0, false,
         [&] {
             for (size_t i = 0; i < hitters.size(); ++i)
                 hitters[i]->position = positions_before_computer[i];
         }},
        {"the kind against left-handers", 1, true, [] {}},
        {"a bench player's values against right-handers", 1, false,
         [&] {
             PLAYER_VALUES& v = bench_player(1)->values;
             v.overall_value_vsr = v.offensive_value_vsr = 400;
         }},
        // The pool keeps its order, so only the value itself tells.
        {"a bench player's offense against left-handers", 1, true,
         [&] { bench_player(1)->values.offensive_value_vsl = 400; }},
        {"the designated hitter's kind", 2, true, [] {}},
        {"the club becomes an affiliate", 2, true, [&] { club->parent_team_id = add_team()->team_id; }},
    };
    bool positions_moved = false;
    DEPTH_CHART_ENTRY last[TEAM_DEPTH_CHART_POSITIONS] = {};
    for (const CASE& c : cases) {
        c.change();
        std::vector<uint8_t> before;
        for (const PLAYER* p : hitters)
            before.push_back(p->position);
        club->build_active_list(true);
        club->auto_set_lineups(c.kind, false);
        std::vector<uint8_t> after;
        for (size_t i = 0; i < hitters.size(); ++i) {
            after.push_back(hitters[i]->position);
            positions_moved = positions_moved || (c.moves_chart == false && after[i] != before[i]);
            hitters[i]->position = before[i];
        }

        TEAM* fresh = add_team();
        fresh->human_team = club->human_team;
        fresh->parent_team_id = club->parent_team_id;
        std::ranges::copy(club->rosters[ROSTER_ALL], fresh->rosters.edit(ROSTER_ALL));
        std::ranges::copy(club->rosters[ROSTER_ACTIVE], fresh->rosters.edit(ROSTER_ACTIVE));
        std::copy(std::begin(club->depth_charts[c.kind ^ 1]), std::end(club->depth_charts[c.kind ^ 1]),
                  fresh->depth_charts[c.kind ^ 1]);
        fresh->build_active_list(true);
        fresh->auto_set_lineups(c.kind, false);

        const DEPTH_CHART_ENTRY* chart = club->depth_charts[c.kind];
        bool moved = false;
        for (int p = 0; p < TEAM_DEPTH_CHART_POSITIONS; ++p) {
            EXPECT_EQ(chart[p].starter, fresh->depth_charts[c.kind][p].starter) << c.what << ", place " << p;
            moved = moved || chart[p].starter != last[p].starter;
            for (int k = 0; k < TEAM_DEPTH_CHART_BACKUPS; ++k) {
                const DEPTH_CHART_BACKUP& a = chart[p].backups[k];
                const DEPTH_CHART_BACKUP& b = fresh->depth_charts[c.kind][p].backups[k];
                EXPECT_EQ(a.player_id, b.player_id) << c.what << ", place " << p << " backup " << k;
                EXPECT_EQ(a.starts, b.starts) << c.what << ", place " << p << " backup " << k;
                moved = moved || a.player_id != last[p].backups[k].player_id || a.starts != last[p].backups[k].starts;
            }
        }
        EXPECT_EQ(moved, c.moves_chart) << c.what;
        for (size_t i = 0; i < hitters.size(); ++i)
            EXPECT_EQ(hitters[i]->position, after[i]) << c.what << ", player " << i;
        std::copy(chart, chart + TEAM_DEPTH_CHART_POSITIONS, last);
    }
    // The question asked again gave the starters their places back.
    EXPECT_TRUE(positions_moved);
}

// A club too short to fill its chart leaves places open and gives nobody a
// position; the same question asked again takes the kept chart and must not
// give positions either.
TEST_F(TeamLineups, AKeptChartOfAShortClubGivesNoPositions)
{
    // Rated alike everywhere, so the chart may start a player away from his
    // listed position.
    std::vector<PLAYER*> hitters;
    for (int32_t i = 0; i < 5; ++i) {
        PLAYER* p = hitter(3 + i, 150, int16_t(100 + i));
        p->internal_fielding_ratings = {150, 150, 150, 150, 150, 150, 150, 150, 150};
        std::fill(std::begin(p->fielding_experience), std::end(p->fielding_experience), uint8_t(100));
        hitters.push_back(p);
    }
    auto positions = [&] {
        std::vector<uint8_t> listed;
        for (const PLAYER* p : hitters)
            listed.push_back(p->position);
        return listed;
    };
    const std::vector<uint8_t> before = positions();
    team->build_active_list(true);
    team->auto_set_lineups(0, false);
    const std::vector<uint8_t> first = positions();
    bool open_place = false;
    for (int p = 2; p <= 9; ++p)
        open_place = open_place || team->depth_charts[0][p].starter == 0;
    EXPECT_TRUE(open_place);
    for (size_t i = 0; i < hitters.size(); ++i)
        hitters[i]->position = before[i];
    team->auto_set_lineups(0, false);
    EXPECT_EQ(positions(), first);
}

// The pinch lists take the bench by value, equal values by the lower id,
// for a bench of an ordinary roster and for one of an unlimited roster.
TEST_F(TeamLineups, PinchListsGoByValueThenId)
{
    for (int bench_size : {5, 31}) {
        TEAM* club = add_team();
        std::vector<PLAYER*> hitters;
        for (int position = 2; position <= 10; ++position) {
            PLAYER* p = add_player(position == 10 ? 3 : position);
            rate_player_at(p, {{position == 10 ? 3 : position, 90}});
            p->values.overall_value = p->values.overall_value_vsl = p->values.overall_value_vsr = 150;
            p->values.offensive_value = p->values.offensive_value_vsl = p->values.offensive_value_vsr = 150;
            put(club, ROSTER_ALL, p->id);
            put(club, ROSTER_ACTIVE, p->id);
            hitters.push_back(p);
        }
        for (int i = 0; i < bench_size; ++i) {
            PLAYER* p = add_player(3);
            rate_player_at(p, {{3, 5}});
            PLAYER_VALUES& v = p->values;
            v.overall_value = v.overall_value_vsl = v.overall_value_vsr = 100;
            v.offensive_value = v.offensive_value_vsl = v.offensive_value_vsr = int16_t(i % 3 == 1 ? 95 : 90);
            v.running_value = int16_t(i % 4 == 2 ? 90 : i % 2 == 0 ? 120 : 100);
            put(club, ROSTER_ALL, p->id);
            put(club, ROSTER_ACTIVE, p->id);
            hitters.push_back(p);
        }
        for (int kind = 0; kind < TEAM_LINEUP_KINDS; ++kind) {
            club->build_active_list(true);
            club->auto_set_lineups(kind, false);
            const DEPTH_CHART_ENTRY* chart = club->depth_charts[kind];
            std::vector<PLAYER*> sitting;
            for (PLAYER* p : hitters)
                if (!TEAM::is_starter_in_chart(chart, p->id))
                    sitting.push_back(p);
            ASSERT_GE(sitting.size(), size_t(TEAM_DEPTH_CHART_BACKUPS)) << "bench " << bench_size;
            auto listed = [&](int place, auto value, bool (*counts)(const PLAYER*)) {
                std::vector<PLAYER*> expected;
                for (PLAYER* p : sitting)
                    if (counts(p))
                        expected.push_back(p);
                std::stable_sort(expected.begin(), expected.end(), [&](const PLAYER* a, const PLAYER* b) {
                    return value(a) != value(b) ? value(a) > value(b) : a->id < b->id;
                });
                for (int i = 0; i < TEAM_DEPTH_CHART_BACKUPS; ++i) {
                    const int32_t want = i < int(expected.size()) ? expected[size_t(i)]->id : 0;
                    EXPECT_EQ(chart[place].backups[i].player_id, want)
                        << "bench " << bench_size << " kind " << kind << " place " << place << " backup " << i;
                }
            };
            listed(11, [](const PLAYER* p) { return p->values.offensive_value_vsr; },
                   [](const PLAYER*) { return true; });
            listed(12, [](const PLAYER* p) { return p->values.running_value; },
                   [](const PLAYER* p) { return p->values.running_value >= 100; });
        }
    }
}

// The pool stands in order of value, the later players worth more here;
// the pinch lists still break a tie of offense or speed by the lower id.
TEST_F(TeamLineups, PinchListsBreakTiesByIdAgainstThePoolsOrder)
{
    std::vector<int32_t> regulars;
    for (int position = 2; position <= 10; ++position) {
        PLAYER* p = hitter(position == 10 ? 3 : position, 90, 150);
        rate_player_at(p, {{position == 10 ? 3 : position, 90}});
        regulars.push_back(p->id);
    }
    std::vector<int32_t> bench;
    for (int i = 0; i < 6; ++i) {
        PLAYER* p = hitter(3, 5, 90);
        p->values.overall_value = p->values.overall_value_vsl = p->values.overall_value_vsr = int16_t(100 + i);
        p->values.running_value = 120;
        bench.push_back(p->id);
    }
    team->build_active_list(true);
    for (int kind = 0; kind < TEAM_LINEUP_KINDS; ++kind) {
        team->auto_set_lineups(kind, false);
        const DEPTH_CHART_ENTRY* chart = team->depth_charts[kind];
        // A regular left out (no designated hitter) hits first, worth 150;
        // none of them runs well enough to pinch-run.
        std::vector<int32_t> hitters;
        for (int32_t id : regulars)
            if (!TEAM::is_starter_in_chart(chart, id))
                hitters.push_back(id);
        EXPECT_EQ(hitters.size(), kind >= 2 ? 0u : 1u) << "kind " << kind;
        hitters.insert(hitters.end(), bench.begin(), bench.end());
        for (int i = 0; i < TEAM_DEPTH_CHART_BACKUPS; ++i) {
            EXPECT_EQ(chart[11].backups[i].player_id, hitters[size_t(i)]) << "kind " << kind << " backup " << i;
            EXPECT_EQ(chart[12].backups[i].player_id, bench[size_t(i)]) << "kind " << kind << " backup " << i;
        }
    }
}

TEST_F(TeamLineups, UniformNumbersFindTheLowestFreeFromOne)
{
    PLAYER* a = hitter(2, 1, 1);
    PLAYER* b = hitter(3, 1, 1);
    PLAYER* c = hitter(4, 1, 1);
    a->uniform_number = 99;
    b->uniform_number = 1;
    c->uniform_number = 99;
    team->assign_free_uniform_number(c);
    EXPECT_EQ(c->uniform_number, 2);
    c->uniform_number = 120;
    team->assign_free_uniform_number(c);
    EXPECT_EQ(c->uniform_number, 120);
    a->uniform_number = 5;
    c->uniform_number = 5;
    team->assign_free_uniform_number(c);
    EXPECT_EQ(c->uniform_number, 6);
}

TEST_F(TeamLineups, UniformNumbersSkipEveryNumberTheOthersWear)
{
    // The others wear the numbers listed; the player asks with his own.
    struct CASE {
        std::vector<int> others;
        int own;
        int expected;
    };
    const CASE cases[] = {
        {{}, 7, 7},                  // nobody else wears it
        {{7}, 7, 8},                 // taken: the next one
        {{7, 8, 9, 10}, 7, 11},      // a run taken: the first past it
        {{99, 1, 2}, 98, 98},        // his own free beside taken ones
        {{98, 99, 1, 2, 3}, 98, 4},  // the count goes round past 99 to 1
        {{0, 1}, 0, 2},              // no number yet: from 1
        {{64, 65}, 64, 66},          // a number past the first word of bits
        {{150, 5}, 5, 6},            // a number of 100 or more holds none below
    };
    for (const CASE& c : cases) {
        TEAM* club = add_team();
        for (int number : c.others) {
            PLAYER* o = hitter(2, 1, 1, club);
            o->uniform_number = uint8_t(number);
        }
        PLAYER* asking = hitter(3, 1, 1, club);
        asking->uniform_number = uint8_t(c.own);
        club->assign_free_uniform_number(asking);
        EXPECT_EQ(asking->uniform_number, c.expected) << "own " << c.own;
    }
    // Every number from 1 to 99 worn by another: his own stands.
    TEAM* full = add_team();
    for (int number = 1; number <= 99; ++number)
        hitter(2, 1, 1, full)->uniform_number = uint8_t(number);
    PLAYER* last = hitter(3, 1, 1, full);
    last->uniform_number = 40;
    full->assign_free_uniform_number(last);
    EXPECT_EQ(last->uniform_number, 40);
}

TEST_F(TeamLineups, DepthChartPlacesAndDragAndDrop)
{
    PLAYER* a = hitter(6, 60, 100);
    PLAYER* b = hitter(4, 60, 100);
    team->set_depth_chart_place(0, 6, a->id, 0);
    team->set_depth_chart_place(0, 4, b->id, 0);
    team->set_depth_chart_place(0, 6, b->id, 1);
    EXPECT_EQ(team->depth_charts[0][6].backups[0].player_id, b->id);
    EXPECT_EQ(team->depth_charts[0][6].backups[0].starts, 1);
    team->set_depth_chart_place(0, 4, a->id, 0);  // starts nowhere else
    EXPECT_EQ(team->depth_charts[0][6].starter, 0);
    EXPECT_EQ(team->depth_charts[0][4].starter, a->id);
    EXPECT_TRUE(team->is_lineup_starter(a->id, 0));
    EXPECT_FALSE(team->is_lineup_starter(b->id, 0));
    team->move_depth_chart_place(0, 6, 0, 4, a->id);  // drop the second baseman at short
    EXPECT_EQ(team->depth_charts[0][6].starter, a->id);
    EXPECT_EQ(team->depth_charts[0][4].starter, 0);
    team->move_depth_chart_place(0, 11, 0, 6, a->id);  // a pinch list takes only pinch lists
    EXPECT_EQ(team->depth_charts[0][6].starter, a->id);

    // The fourth substitute of a position takes a player like the others,
    // who then stands in that row once; a fifth place is none.
    team->set_depth_chart_place(0, 6, b->id, 4);
    EXPECT_EQ(team->depth_charts[0][6].backups[3].player_id, b->id);
    EXPECT_EQ(team->depth_charts[0][6].backups[0].player_id, 0) << "not twice in one row";
    team->move_depth_chart_place(0, 6, 2, 6, b->id);
    EXPECT_EQ(team->depth_charts[0][6].backups[1].player_id, b->id);
    EXPECT_EQ(team->depth_charts[0][6].backups[3].player_id, 0);
    team->move_depth_chart_place(0, 6, 4, 6, b->id);
    EXPECT_EQ(team->depth_charts[0][6].backups[3].player_id, b->id);
    team->remove_from_depth_chart(6, b->id, 0, true);
    EXPECT_EQ(team->depth_charts[0][6].backups[3].player_id, 0);
    team->set_depth_chart_place(0, 6, b->id, 5);
    for (const DEPTH_CHART_BACKUP& backup : team->depth_charts[0][6].backups)
        EXPECT_NE(backup.player_id, b->id);
}

}  // namespace

namespace {

class TeamBattingOrder : public TeamLineups {
protected:
    // A starter of the kind at the position, with his name, offensive and
    // leadoff values and power against right-handers (contact and gap 50).
    PLAYER* starter(int32_t kind, int32_t position, const char* last, int16_t offense, int16_t power,
                    int16_t leadoff = 0)
    {
        PLAYER* p = hitter(position, 50, offense);
        p->set_first_name(database, "Pat");
        p->set_last_name(database, last);
        p->values.leadoff_value_vsr = p->values.leadoff_value_vsl = leadoff;
        for (BATTING_RATINGS* r : {&p->internal_batting_ratings_vsr, &p->internal_batting_ratings_vsl}) {
            r->contact = 50;
            r->gap = 50;
            r->power = power;
        }
        team->depth_charts[kind][position].starter = p->id;
        return p;
    }
};

// Equal projections fall to the names at spots 4 and 2 (whoever sorts first
// bats there), to the ids at spot 5.
TEST_F(TeamBattingOrder, EqualSluggersAndHittersGoByName)
{
    starter(0, 2, "Hart", 200, 50);  // the best offense bats third
    PLAYER* zimmer = starter(0, 3, "Zimmer", 100, 80);
    PLAYER* adams = starter(0, 4, "Adams", 100, 80);
    starter(0, 5, "Lane", 90, 50, 200);  // the leadoff man
    starter(0, 6, "Young", 80, 50);
    PLAYER* baker = starter(0, 7, "Baker", 80, 50);
    starter(0, 8, "Cole", 80, 50);
    starter(0, 9, "Dunn", 80, 50);
    ASSERT_TRUE(team->build_batting_order(0, false));
    EXPECT_EQ(team->lineups[0][3].player_id, adams->id) << "fourth: Adams before Zimmer";
    EXPECT_EQ(team->lineups[0][4].player_id, zimmer->id);
    EXPECT_EQ(team->lineups[0][1].player_id, baker->id) << "second: Baker first of four equal averages";
}

// A validation works out the values of the hitters each kind's batting
// order picks first and second. A hitter picked again whose stats parts
// were stored before is not worked out again; one whose parts the first
// working-out stored afresh is, as those blend apart from the fresh ones.
// Either way the values, the parts and the orders end as when each kind's
// order is built alone, with every pick worked out.
TEST_F(TeamBattingOrder, AValidationEndsAsTheOrdersBuiltOneByOne)
{
    struct SEEN {
        std::vector<int32_t> figures;  // per hitter: values, parts and marks
        std::vector<int32_t> picks;    // every kind's order
        bool operator==(const SEEN&) const = default;
    };
    for (const uint8_t stored : {1, 0}) {
        SetUp();
        SCOPED_TRACE(stored ? "parts stored" : "parts worked out afresh");
        league->season_year = 2020;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        const char* names[9] = {"Hart", "Zimmer", "Adams", "Lane", "Young", "Baker", "Cole", "Dunn", "Eliot"};
        std::vector<PLAYER*> hitters;
        for (int place = 2; place <= 10; ++place) {
            PLAYER* p = starter(0, std::min(place, 9), names[place - 2], int16_t(60 + 7 * place), int16_t(30 + 5 * place),
                                int16_t(200 - 9 * place));
            for (int kind = 0; kind < TEAM_LINEUP_KINDS; ++kind)
                if (place <= 9 || kind >= 2)
                    team->depth_charts[kind][place].starter = p->id;
            p->league_id = league->league_id;
            add_batting_line(p, team, 2020, int16_t(300 + 20 * place));
            p->stats_value_computed = stored;
            p->values.stats_value = int16_t(stored ? 20 + place : 0);
            p->values.stats_mod = int16_t(stored ? 40 : 0);
            hitters.push_back(p);
        }
        std::vector<std::pair<PLAYER_VALUES, uint8_t>> before;
        for (const PLAYER* p : hitters)
            before.push_back({p->values, p->stats_value_computed});
        const auto restore = [&] {
            for (size_t i = 0; i < hitters.size(); ++i) {
                hitters[i]->values = before[i].first;
                hitters[i]->stats_value_computed = before[i].second;
            }
        };
        const auto seen = [&] {
            SEEN s;
            for (const PLAYER* p : hitters) {
                const PLAYER_VALUES& v = p->values;
                s.figures.insert(s.figures.end(), {v.overall_value, v.offensive_value, v.offensive_value_vsl,
                                                   v.offensive_value_vsr, v.leadoff_value_vsl, v.leadoff_value_vsr,
                                                   v.talent_value, v.stats_value, v.stats_mod, p->stats_value_computed});
            }
            for (const auto& kind : team->lineups)
                for (const LINEUP_SPOT& spot : kind)
                    s.picks.push_back(spot.player_id);
            return s;
        };
        team->validate_lineups();
        const SEEN validated = seen();
        restore();
        for (int32_t kind = 0; kind < TEAM_LINEUP_KINDS; ++kind)
            team->build_batting_order(kind, false);
        const SEEN one_by_one = seen();
        EXPECT_TRUE(validated == one_by_one);
        // The case asks somebody twice, and a second working-out of fresh
        // parts moves his values: a second ask wrongly passed over shows.
        int twice = 0;
        for (const PLAYER* p : hitters) {
            int picked = 0;
            for (const auto& kind : team->lineups)
                picked += (kind[0].player_id == p->id) + (kind[1].player_id == p->id);
            twice += picked >= 2;
        }
        EXPECT_GT(twice, 0);
        restore();
        hitters[0]->calc_values();
        const int16_t once = hitters[0]->values.offensive_value;
        hitters[0]->calc_values();
        EXPECT_EQ(hitters[0]->values.offensive_value != once, stored == 0);
    }
}

// A batting order asked again with the same starters, places, values,
// ratings and blending takes the order it gave; each change of what it
// reads gives the order a club with no order kept builds, and so does a
// change of the names an earlier order broke a tie by.
TEST_F(TeamBattingOrder, AKeptOrderStandsOnlyWhileNothingItReadsHasChanged)
{
    const char* names[8] = {"Hart", "Zimmer", "Adams", "Lane", "Young", "Baker", "Cole", "Dunn"};
    std::vector<PLAYER*> starters;
    for (int place = 2; place <= 9; ++place) {
        PLAYER* p = starter(0, place, names[place - 2], int16_t(200 - 10 * place), int16_t(40 + 9 * place),
                            int16_t(place == 5 ? 200 : 10 + place));
        // No two alike in average or slugging: no name is read.
        p->internal_batting_ratings_vsr.contact = p->internal_batting_ratings_vsl.contact = uint8_t(90 - 7 * place);
        p->values.talent_value = int16_t(50 + place);
        starters.push_back(p);
    }
    PLAYER* bench = hitter(9, 50, 70);
    const auto at = [&](int place) { return starters[size_t(place - 2)]; };
    bool blend = false;
    struct CASE {
        const char* what;
        bool moves;
        std::function<void()> change;
    };
    const CASE cases[] = {
        {"the first order", true, [] {}},
        {"nothing changed", false, [] {}},
        {"a starter's offense against right-handers", true, [&] { at(9)->values.offensive_value_vsr = 300; }},
        {"a starter's offense against left-handers, the sides apart", false,
         [&] { at(3)->values.offensive_value_vsl = 900; }},
        {"the sides blended", true, [&] { blend = true; }},
        {"a starter's leadoff value", true, [&] { at(6)->values.leadoff_value_vsr = 400; }},
        {"a starter's power against right-handers", true, [&] { at(2)->internal_batting_ratings_vsr.power = 250; }},
        {"a starter's power against left-handers, the sides blended", true,
         [&] { at(8)->internal_batting_ratings_vsl.power = 250; }},
        {"a starter's contact", true,
         [&] { at(7)->internal_batting_ratings_vsr.contact = at(7)->internal_batting_ratings_vsl.contact = 200; }},
        {"a starter's gap", true,
         [&] { at(9)->internal_batting_ratings_vsr.gap = at(9)->internal_batting_ratings_vsl.gap = 250; }},
        {"the sides apart again", true, [&] { blend = false; }},
        {"two leading hitters level but for talent", false,
         [&] {
             for (PLAYER* p : {at(7), at(9)}) {
                 p->values.offensive_value_vsl = p->values.offensive_value_vsr = 500;
                 p->values.leadoff_value_vsl = p->values.leadoff_value_vsr = 20;
             }
         }},
        {"the talent of the one behind", true, [&] { at(7)->values.talent_value = 99; }},
        {"two starters trade places", true,
         [&] { std::swap(team->depth_charts[0][7].starter, team->depth_charts[0][8].starter); }},
        {"a bench player starts", true, [&] { team->depth_charts[0][6].starter = bench->id; }},
        {"a starter's overall value and fielding", false,
         [&] {
             at(5)->values.overall_value_vsr = 1;
             at(5)->internal_fielding_ratings = {1, 1, 1, 1, 1, 1, 1, 1, 1};
         }},
        {"a player out of the order", false, [&] { at(6)->values.offensive_value_vsr = 999; }},
        {"the other kinds' charts", false, [&] { team->depth_charts[1][2].starter = bench->id; }},
        {"two hitters alike, told apart by their names", true,
         [&] {
             for (PLAYER* p : {at(3), at(4)}) {
                 p->internal_batting_ratings_vsr = at(5)->internal_batting_ratings_vsr;
                 p->values.offensive_value_vsr = 40;
             }
         }},
        {"the one named first renamed last", true, [&] { at(4)->set_last_name(database, "Zywicki"); }},
    };
    std::vector<PLAYER*> everyone = starters;
    everyone.push_back(bench);
    struct STATE {
        std::vector<PLAYER_VALUES> values;
        std::vector<uint8_t> computed;
    };
    const auto state_of = [&] {
        STATE s;
        for (const PLAYER* p : everyone) {
            s.values.push_back(p->values);
            s.computed.push_back(p->stats_value_computed);
        }
        return s;
    };
    const auto restore = [&](const STATE& s) {
        for (size_t i = 0; i < everyone.size(); ++i) {
            everyone[i]->values = s.values[i];
            everyone[i]->stats_value_computed = s.computed[i];
        }
    };
    const auto same_values = [](const STATE& a, const STATE& b) {
        for (size_t i = 0; i < a.values.size(); ++i)
            if (std::memcmp(&a.values[i], &b.values[i], sizeof a.values[i]) != 0 || a.computed[i] != b.computed[i])
                return false;
        return true;
    };
    LINEUP_SPOT last[TEAM_LINEUP_SPOTS] = {};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        const STATE asked = state_of();
        const bool complete = team->build_batting_order(0, blend);
        const STATE after = state_of();
        restore(asked);
        TEAM* fresh = add_team();
        std::copy(std::begin(team->depth_charts[0]), std::end(team->depth_charts[0]), fresh->depth_charts[0]);
        EXPECT_EQ(complete, fresh->build_batting_order(0, blend));
        // The same hitters' values were worked out.
        EXPECT_TRUE(same_values(after, state_of()));
        restore(asked);
        bool moved = false;
        for (int s = 0; s < TEAM_LINEUP_SPOTS; ++s) {
            const LINEUP_SPOT& spot = team->lineups[0][s];
            EXPECT_EQ(spot.player_id, fresh->lineups[0][s].player_id) << "spot " << s;
            EXPECT_EQ(spot.position, fresh->lineups[0][s].position) << "spot " << s;
            moved = moved || spot.player_id != last[s].player_id || spot.position != last[s].position;
        }
        EXPECT_EQ(moved, c.moves);
        std::copy(std::begin(team->lineups[0]), std::end(team->lineups[0]), last);
    }
}

// Kind 0 faces right-handers: alone that hand decides; blended, a quarter
// of the left-handed side counts too.
TEST_F(TeamBattingOrder, ValidateBlendsThePlatoonSidesWhenTheWorldSaysSo)
{
    PLAYER* platoon = starter(0, 2, "Ames", 0, 50);
    platoon->values.offensive_value_vsl = 200;
    platoon->values.offensive_value_vsr = 60;
    PLAYER* steady = starter(0, 3, "Bell", 0, 50);
    steady->values.offensive_value_vsl = 80;
    steady->values.offensive_value_vsr = 90;
    for (int p = 4; p <= 9; ++p)
        starter(0, p, "Cruz", 10, 50);
    struct CASE {
        uint8_t blend;
        const PLAYER* third;
    };
    for (const CASE& c : {CASE{0, steady}, CASE{1, platoon}}) {
        database->world->settings.blend_platoon_splits = c.blend;
        team->validate_lineups();
        EXPECT_EQ(team->lineups[0][2].player_id, c.third->id) << int(c.blend);
    }
}

}  // namespace

namespace {

// A league replaying the 1985 season with the players' real statistics.
class TeamHistoricalLineups : public TeamLineups {
protected:
    void SetUp() override
    {
        TeamLineups::SetUp();
        league->historical_league = 1;
        league->historical_totals_switch = 1;
        league->season_year = 1985;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    }

    // His real regular-season lines of the year: the plate appearances,
    // and the games at each position given.
    static void real_season(PLAYER* p, int16_t year, int16_t pa, std::initializer_list<std::pair<int, int16_t>> games)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->year = year;
        line->split_id = 1;
        line->level_id = 1;
        line->pa = pa;
        p->real_batting_lines.add(line);
        for (const auto& [position, g] : games) {
            auto* fielding = new BASIC_FIELDING_STATS;
            fielding->year = year;
            fielding->position = int16_t(position);
            fielding->g = g;
            p->real_fielding_lines.add(fielding);
        }
    }
};

// A computer club plays a hitter where he played most of the real season
// (the next one in the offseason) and lists him there: a first baseman who
// caught 100 games and played first in 20 catches, the other first baseman
// plays first. Where the real statistics are not replayed he stays at
// first, and nobody catches.
TEST_F(TeamHistoricalLineups, AHitterPlaysWhereHePlayedMostOfTheRealSeason)
{
    struct CASE {
        const char* what;
        int16_t year;
        int32_t state;
        uint8_t statistics;
        bool catches;
    };
    const CASE cases[] = {
        {"the season replayed", 1985, LEAGUE_STATE_REGULAR_SEASON, 1, true},
        {"the offseason reads the next season", 1986, LEAGUE_STATE_OFFSEASON, 1, true},
        {"another season", 1984, LEAGUE_STATE_REGULAR_SEASON, 1, false},
        {"real statistics off", 1985, LEAGUE_STATE_REGULAR_SEASON, 0, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        league->league_state = c.state;
        league->historical_totals_switch = c.statistics;
        PLAYER* catcher = hitter(3, 80, 100);
        rate_player_at(catcher, {{3, 80}, {2, 40}});
        real_season(catcher, c.year, 500, {{2, 100}, {3, 20}});
        PLAYER* first = hitter(3, 60, 90);
        real_season(first, c.year, 500, {{3, 120}});
        for (int p = 4; p <= 9; ++p)
            real_season(hitter(p, 60, 80), c.year, 500, {{p, 120}});
        team->build_active_list(true);
        team->auto_set_lineups(0, false);
        EXPECT_EQ(team->depth_charts[0][2].starter == catcher->id, c.catches);
        EXPECT_EQ(team->depth_charts[0][3].starter, c.catches ? first->id : catcher->id);
        EXPECT_EQ(catcher->position, c.catches ? 2 : 3);
    }
}

// A computer club weighs a hitter's values by his real plate appearances:
// 0.5 + 0.125 % of each, at most 1.2 (400 give 1.0, 560 and 600 give 1.2,
// none 0.5), rounded. Of two shortstops the one of the higher weighed value
// starts. A human club weighs nothing.
TEST_F(TeamHistoricalLineups, RealPlateAppearancesWeighAHittersValues)
{
    struct CASE {
        const char* what;
        int16_t a_value, a_pa, b_value, b_pa;
        bool human;
        bool b_starts;
    };
    const CASE cases[] = {
        {"100 x 1.0 against 90 x 1.2", 100, 400, 90, 600, false, true},
        {"100 x 1.0 against 81 x 1.2, not 1.25", 100, 400, 81, 600, false, false},
        {"100 x 1.0 against 84 x 1.2 = 101", 100, 400, 84, 560, false, true},
        {"100 without a season against 51 x 1.0", 100, 0, 51, 400, false, true},
        {"a human club", 100, 400, 90, 600, true, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        team->human_team = uint8_t(c.human);
        PLAYER* a = hitter(6, 60, c.a_value);
        if (c.a_pa > 0)
            real_season(a, 1985, c.a_pa, {{6, 100}});
        PLAYER* b = hitter(6, 60, c.b_value);
        real_season(b, 1985, c.b_pa, {{6, 100}});
        for (int p = 2; p <= 9; ++p)
            if (p != 6)
                real_season(hitter(p, 60, 40), 1985, 400, {{p, 120}});
        team->build_active_list(true);
        team->auto_set_lineups(0, false);
        EXPECT_EQ(team->depth_charts[0][6].starter, c.b_starts ? b->id : a->id);
    }
}

}  // namespace
