// The general managers' ideal roster and the roster-fit tests built on it.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <new>
#include <numeric>
#include <set>
#include <random>

#include "model/contracts/ideal_roster.h"
#include "model/contracts/scouted_working_values.h"
#include "model/contracts/team_roster_fit.h"
#include "model/player/test_player.h"
#include "model/transactions/organisation_test_world.h"
#include "platform/data_device.h"
#include "platform/ptrarray.h"

namespace {

// A pool drawn at random, for the forms of the builder that must agree.
struct POOL_SHAPE {
    const char* what;
    int players;
    int pitcher_share;  // percent
    int distinct_values;
    int relievers;  // the league's bullpen
    int foreigner_limit;
    int pitcher_limit;
    int left_share = 50;  // percent of left-handers
    // Shuffled, or in the worst order by overall value, or best first by the
    // value his role's order reads (a pitcher's pitching value): the keying
    // then meets the best entries before the ones it must leave behind them.
    enum { SHUFFLED, WORST_FIRST, BEST_FIRST } order = SHUFFLED;
};

class IdealRoster : public OrganisationTestWorld {
protected:
    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        // A fresh world frees the players of the last one.
        pool.clear();
        league->rotation_size = 1;
        league->relievers_non_dh = 1;
        league->position_players_non_dh = 9;
    }

    // A hitter whose scouted overall value is the given one, playing only
    // his position.
    PLAYER* hitter(int32_t position, int16_t value)
    {
        PLAYER* p = add_player(position);
        p->best_position_cache = position;
        p->scouted_values.overall_value = value;
        p->scouted_values.offensive_value = value;
        pool.push_back(p);
        return p;
    }

    // A pitcher of the starting role with the given stamina.
    PLAYER* pitcher(uint8_t stamina, int16_t value)
    {
        PLAYER* p = add_player(1);
        TEST_PLAYER_PROFILE profile{1};
        profile.stamina = stamina;
        profile.pitches = {100, 100, 100};
        make_test_player(*p, profile);
        p->role = 11;
        p->scouted_values.pitching_value = value;
        p->scouted_values.overall_value = value;
        pool.push_back(p);
        return p;
    }

    // A pitcher and four hitters of falling values on the market, their
    // own values their scouted ones, listed in that order.
    std::vector<PLAYER*> five_on_the_market(PTRARRAY& list)
    {
        std::vector<PLAYER*> market = {pitcher(100, 500), hitter(2, 400), hitter(3, 300), hitter(4, 200),
                                       hitter(5, 100)};
        for (PLAYER* p : market) {
            p->values = p->scouted_values;
            list.add(p);
        }
        return market;
    }

    // A club of ten places with a hitter of 500 at each position and the
    // arms the caller adds: a starter and a reliever take the other two.
    void club_of_ten_places()
    {
        league->rules_active_roster_limit = 10;
        for (int position = 2; position <= 9; ++position)
            hitter(position, 500);
    }

    // A pitcher judged by the same value against left-handers.
    PLAYER* arm(int16_t value)
    {
        PLAYER* p = pitcher(100, value);
        p->scouted_values.pitching_value_vsl = value;
        return p;
    }

    // A club's own players for a market walk: its picks (a starter, a
    // reliever, two catchers and a hitter at each other place) at 500 and,
    // with depth, six arms and a hitter at each place at 300 below them.
    std::vector<PLAYER*> own_picks_at_500(bool depth)
    {
        std::vector<PLAYER*> own = {arm(500), arm(500), hitter(2, 500)};
        for (int position = 2; position <= 9; ++position)
            own.push_back(hitter(position, 500));
        for (int i = 0; depth && i < 6; ++i)
            own.push_back(arm(300));
        for (int position = 2; depth && position <= 9; ++position)
            own.push_back(hitter(position, 300));
        return own;
    }

    // Below a club's depth: a hitter of 150 answering as given, then six
    // arms and six shortstops of 100 who turn it away. offer(p, answer)
    // puts each on the market. Answers the hitter.
    template <class OFFER>
    PLAYER* offer_below_depth(OFFER offer, IDEAL_ROSTER_SHEET_MARKET::ANSWER joiner)
    {
        PLAYER* low_joiner = hitter(4, 150);
        offer(low_joiner, joiner);
        for (int i = 0; i < 6; ++i) {
            offer(arm(100), IDEAL_ROSTER_SHEET_MARKET::TURNED_AWAY);
            offer(hitter(6, 100), IDEAL_ROSTER_SHEET_MARKET::TURNED_AWAY);
        }
        return low_joiner;
    }

    // A free agent on the market, unmarked, his own values his scouted ones.
    static void put_on_market(PLAYER* p)
    {
        p->values = p->scouted_values;
        p->scouted_values = PLAYER_VALUES();
        p->free_agent = 1;
        p->ideal_roster_mark = 0;
    }

    std::vector<PLAYER*> build()
    {
        std::vector<PLAYER*> roster;
        build_ideal_roster(pool, *top, *league, false, &roster);
        return roster;
    }

    // For each shape, three seeds and both designated-hitter rules, a pool
    // drawn and split: its last `outsiders` players apart from the rest.
    // The call gets the shape, seed, rule and generator, the whole pool, the
    // rest and the outsiders.
    template <class CALL>
    void for_each_split_pool(const std::vector<POOL_SHAPE>& shapes, size_t outsiders, CALL call)
    {
        for (const POOL_SHAPE& shape : shapes)
            for (uint32_t seed = 1; seed <= 3; ++seed)
                for (const bool designated_hitter : {false, true}) {
                    std::mt19937 random(seed * 104729u + uint32_t(shape.players));
                    draw_pool(shape, random);
                    const std::vector<PLAYER*> everyone = pool;
                    const std::vector<PLAYER*> rest(everyone.begin(), everyone.end() - ptrdiff_t(outsiders));
                    const std::vector<PLAYER*> apart(everyone.end() - ptrdiff_t(outsiders), everyone.end());
                    call(shape, seed, designated_hitter, random, everyone, rest, apart);
                }
    }

    // A fresh world with the league set for the shape and the pool drawn,
    // in a shuffled order.
    void draw_pool(const POOL_SHAPE& shape, std::mt19937& random)
    {
        SetUp();
        auto draw = [&](int n) { return int(random() % uint32_t(n)); };
        league->rotation_size = 5;
        league->relievers_non_dh = league->relievers_dh = shape.relievers;
        league->position_players_non_dh = 13;
        league->position_players_dh = 14;
        league->nation_id = top->nation_id = 1;
        league->rules_foreigner_limit = int16_t(shape.foreigner_limit);
        league->rules_foreigner_pitcher_limit = uint16_t(shape.pitcher_limit);
        for (int i = 0; i < shape.players; ++i) {
            const bool is_pitcher = draw(100) < shape.pitcher_share;
            TEST_PLAYER_PROFILE profile{is_pitcher ? 1 : 2 + draw(8)};
            profile.throws = draw(100) < shape.left_share ? 2 : 1;
            profile.fielding = uint8_t(20 + draw(120));
            if (is_pitcher) {
                profile.stamina = uint8_t(draw(140));
                profile.pitches = {uint8_t(40 + draw(80)), uint8_t(draw(120)), uint8_t(draw(120))};
            }
            PLAYER* p = add_player(profile.position);
            make_test_player(*p, profile);
            if (!is_pitcher && draw(8) == 0)
                p->position = 0;  // left to the best-position lookup
            else if (!is_pitcher && draw(2) == 0)
                p->best_position_cache = uint8_t(2 + draw(8));
            auto value = [&] { return int16_t(400 + 100 * draw(shape.distinct_values)); };
            PLAYER_VALUES& v = p->scouted_values;
            v.overall_value = value();
            v.pitching_value = value();
            v.pitching_value_vsl = value();
            v.offensive_value = value();
            v.talent_value = value();
            v.pitching_value_talent = value();
            v.offensive_value_talent = value();
            if (draw(6) == 0) {
                p->injury_is_injured = 1;
                p->injury_left = int16_t(draw(20));
                p->was_on_active = uint8_t(draw(2));
            }
            p->free_agent = uint8_t(draw(3) == 0);
            if (shape.foreigner_limit && draw(3) == 0)
                p->nation_id = 7;
            p->ideal_roster_mark = uint8_t(draw(2));  // what a caller's last pass left
            pool.push_back(p);
        }
        std::shuffle(pool.begin(), pool.end(), random);
        if (shape.order == POOL_SHAPE::WORST_FIRST)
            std::sort(pool.begin(), pool.end(), [](const PLAYER* a, const PLAYER* b) {
                const int16_t va = a->scouted_values.overall_value;
                const int16_t vb = b->scouted_values.overall_value;
                return va != vb ? va < vb : a->id < b->id;
            });
        if (shape.order == POOL_SHAPE::BEST_FIRST) {
            const auto read = [](const PLAYER* p) {
                return p->position == 1 ? p->scouted_values.pitching_value : p->scouted_values.overall_value;
            };
            std::sort(pool.begin(), pool.end(), [&](const PLAYER* a, const PLAYER* b) {
                return read(a) != read(b) ? read(a) > read(b) : a->id > b->id;
            });
        }
    }

    std::vector<PLAYER*> pool;
};

const POOL_SHAPE POOL_SHAPES[] = {
    {"a small pool, mostly hitters", 20, 30, 3, 7, 0, 0},
    {"a market of arms", 300, 85, 6, 7, 0, 0},
    {"a deep even pool", 120, 50, 400, 8, 0, 0},
    {"one value for all", 80, 50, 1, 7, 0, 0},
    {"foreigners under a limit", 150, 60, 5, 7, 3, 0},
    {"foreign pitchers under their own limit", 150, 70, 5, 7, 4, 1},
    {"no bullpen but its last place", 60, 60, 4, 1, 0, 0},
    {"no pitchers", 40, 0, 4, 7, 0, 0},
    {"only pitchers", 50, 100, 4, 7, 0, 0},
    // The first stretches fill with the first players keyed alone.
    {"a deep pool of pitchers only", 150, 100, 6, 7, 0, 0},
    {"a deep pool of hitters only", 130, 0, 6, 7, 0, 0},
    {"hardly a left-hander", 200, 70, 5, 7, 0, 0, 2},
    {"a left-hander or two among foreigners", 150, 70, 5, 6, 3, 1, 3},
    {"a deep pool in its worst order", 600, 50, 400, 8, 0, 0, 50, POOL_SHAPE::WORST_FIRST},
    {"a deep pool of arms in its worst order", 500, 85, 6, 7, 3, 1, 30, POOL_SHAPE::WORST_FIRST},
    {"a deep pool best first", 400, 60, 400, 8, 0, 0, 50, POOL_SHAPE::BEST_FIRST},
};

}  // namespace

TEST(ScoutedKey, OrdersByTheSignedValueThenTheSignedIdAndIsNeverZero)
{
    const std::array<int16_t, 5> values = {INT16_MIN, -1, 0, 1, INT16_MAX};
    const std::array<int32_t, 5> ids = {INT32_MIN, -1, 0, 1, INT32_MAX};
    for (const int16_t va : values)
        for (const int32_t ia : ids) {
            EXPECT_NE(scouted_key(va, ia), 0u);
            for (const int16_t vb : values)
                for (const int32_t ib : ids) {
                    const bool above = va > vb || (va == vb && ia > ib);
                    EXPECT_EQ(scouted_key(va, ia) > scouted_key(vb, ib), above)
                        << va << "/" << ia << " against " << vb << "/" << ib;
                }
        }
}

// The scouted order is the highest value first, equal values by the higher
// id, whatever the length of the list and whatever order it comes in.
TEST_F(IdealRoster, SortByScoutedGivesTheHighestValueFirstAndTiesByTheHigherId)
{
    enum ARRIVAL { SHUFFLED, BEST_FIRST, WORST_FIRST };
    struct CASE {
        const char* what;
        int players;
        int distinct_values;
        ARRIVAL arrival;
    };
    const CASE cases[] = {
        {"no player", 0, 1, SHUFFLED},
        {"one player", 1, 1, SHUFFLED},
        {"a short list of many ties", 12, 2, SHUFFLED},
        {"a club's list", 32, 6, SHUFFLED},
        {"a club's list, worst first", 32, 32, WORST_FIRST},
        {"a club's list, best first", 32, 32, BEST_FIRST},
        {"a long list", 150, 25, SHUFFLED},
        {"a long list, worst first", 150, 150, WORST_FIRST},
    };
    std::mt19937 random(20);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        std::vector<PLAYER*> list;
        for (int i = 0; i < c.players; ++i) {
            // Values below 0 too: the key must order them below the others.
            const auto value = int16_t(int(random() % uint32_t(c.distinct_values)) - c.distinct_values / 2);
            list.push_back(hitter(2 + i % 8, value));
        }
        const auto better = [](const PLAYER* a, const PLAYER* b) {
            const int16_t va = a->scouted_values.overall_value;
            const int16_t vb = b->scouted_values.overall_value;
            return va != vb ? va > vb : a->id > b->id;
        };
        if (c.arrival == SHUFFLED)
            std::shuffle(list.begin(), list.end(), random);
        else if (c.arrival == BEST_FIRST)
            std::sort(list.begin(), list.end(), better);
        else
            std::sort(list.begin(), list.end(), [&](const PLAYER* a, const PLAYER* b) { return better(b, a); });
        std::vector<PLAYER*> expected = list;
        std::sort(expected.begin(), expected.end(), better);
        sort_by_scouted(&list, &PLAYER_VALUES::overall_value);
        EXPECT_EQ(list, expected);
    }
}

TEST_F(IdealRoster, ANoLimitLeagueBuildsRostersOfTwentyFive)
{
    struct CASE {
        uint16_t limit;
        size_t size;
    } cases[] = {{0, 25}, {20, 20}, {25, 25}};
    for (const CASE& c : cases) {
        SetUp();
        league->rules_active_roster_limit = c.limit;
        for (int i = 0; i < 40; ++i)
            hitter(3 + i % 7, int16_t(500 + i));
        EXPECT_EQ(build().size(), c.size) << "limit " << c.limit;
    }
}

// The builder reads each order only as deep as a pass needs: the picks at
// the far end of a large pool and the order among equal values must be the
// ones a full sort gives.
TEST_F(IdealRoster, PicksDeepInALargePoolAndEqualValuesByTheHigherId)
{
    std::vector<PLAYER*> first_basemen;
    for (int i = 0; i < 400; ++i)
        first_basemen.push_back(hitter(3, int16_t(900 - i / 100)));  // four runs of equal values
    PLAYER* catcher_a = hitter(2, 100);
    PLAYER* catcher_b = hitter(2, 101);
    std::vector<PLAYER*> roster = build();
    ASSERT_EQ(roster.size(), 25u);
    EXPECT_NE(std::find(roster.begin(), roster.end(), catcher_a), roster.end());
    EXPECT_NE(std::find(roster.begin(), roster.end(), catcher_b), roster.end());
    // The rest come by value, equal values by the higher id: the last
    // first basemen added to the first run, from the top down.
    std::vector<PLAYER*> expected(first_basemen.rbegin() + 300, first_basemen.rbegin() + 323);
    std::vector<PLAYER*> hitters;
    for (PLAYER* p : roster)
        if (p != catcher_a && p != catcher_b)
            hitters.push_back(p);
    EXPECT_EQ(hitters, expected);
}

TEST_F(IdealRoster, AStarterByRoleOnlyLeadsTheRotationWhenInjuredOnTheActiveRoster)
{
    PLAYER* by_role = pitcher(40, 900);
    PLAYER* starter = pitcher(120, 800);
    ASSERT_LT(by_role->rate_as_starting_pitcher(league->league_id, false), 3);
    ASSERT_GE(starter->rate_as_starting_pitcher(league->league_id, false), 3);
    std::vector<PLAYER*> roster = build();
    ASSERT_GE(roster.size(), 2u);
    EXPECT_EQ(roster[0], starter);  // the rotation of one
    EXPECT_EQ(roster[1], by_role);  // the bullpen of one
    by_role->injury_is_injured = 1;
    by_role->was_on_active = 1;
    roster = build();
    EXPECT_EQ(roster[0], by_role);
    EXPECT_EQ(roster[1], starter);  // now the reliever
}

TEST_F(IdealRoster, TheBenchTakesOneFirstBasemanWhoPlaysNoOtherInfieldPosition)
{
    league->position_players_non_dh = 12;  // a bench of three: two infielders
    for (int position = 2; position <= 9; ++position)
        hitter(position, 900);
    hitter(2, 890);
    hitter(3, 800);
    PLAYER* second_first_baseman = hitter(3, 790);
    PLAYER* shortstop = hitter(6, 700);
    std::vector<PLAYER*> roster = build();
    EXPECT_NE(std::find(roster.begin(), roster.end(), shortstop), roster.end());
    const auto second = std::find(roster.begin(), roster.end(), second_first_baseman);
    // He only comes in as the last filler, after the shortstop.
    ASSERT_NE(second, roster.end());
    EXPECT_GT(second, std::find(roster.begin(), roster.end(), shortstop));
}

// The positions are filled one after another, each from the top of the
// overall order. A hitter the catchers' walk passed over, ahead of players
// already taken, must still lead at his own position: the walks may skip
// the taken and the pitchers at the top, never a free hitter.
TEST_F(IdealRoster, AHitterPassedOverAtOnePositionStillLeadsAtHisOwn)
{
    PLAYER* shortstop = hitter(6, 900);
    PLAYER* arm = pitcher(120, 850);  // the rotation of one, taken first
    hitter(2, 800);
    hitter(2, 790);
    for (int position : {3, 4, 5, 7, 8, 9})
        hitter(position, 700);
    PLAYER* second_shortstop = hitter(6, 500);
    std::vector<PLAYER*> roster = build();
    ASSERT_EQ(roster.size(), 11u);  // everyone
    EXPECT_EQ(roster[0], arm);
    // Two catchers, the corners and second base, then short.
    EXPECT_EQ(roster[6], shortstop);
    EXPECT_EQ(roster.back(), second_shortstop);  // a filler
}

// Each position's walk reads again the free hitters the walks before it
// passed over, in the overall order, before the ones no walk has read; and
// the bench then starts at the first hitter they all left free, wherever
// the takes between lay.
TEST_F(IdealRoster, TheWalksOfLaterPositionsAndTheBenchReadEveryHitterLeftFree)
{
    struct HITTER {
        int32_t position;
        int16_t value;
    };
    struct CASE {
        const char* what;
        int32_t position_players;  // 9: no bench; 10: one infielder
        std::vector<HITTER> hitters;
        std::vector<size_t> expected;  // the hitters' places, in the order taken after the arm
    } cases[] = {
        {"the best hitter plays the last position",
         9,
         {{9, 990}, {2, 800}, {2, 790}, {3, 780}, {4, 770}, {5, 760}, {6, 750}, {7, 740}, {8, 730}},
         {1, 2, 3, 4, 5, 6, 7, 8, 0}},
        {"a left fielder taken between those passed over and those unread",
         9,
         {{7, 990}, {9, 985}, {2, 800}, {2, 790}, {3, 780}, {4, 770}, {5, 760}, {6, 750}, {8, 730}},
         {2, 3, 4, 5, 6, 7, 0, 8, 1}},
        {"the bench's infielder lies ahead of every hitter taken but one",
         10,
         {{3, 990}, {3, 985}, {2, 800}, {2, 790}, {4, 770}, {5, 760}, {6, 750}, {7, 740}, {8, 730}, {9, 720},
          {6, 600}},
         {2, 3, 0, 4, 5, 6, 7, 8, 9, 1, 10}},
    };
    for (const CASE& c : cases) {
        SetUp();
        league->relievers_non_dh = 0;
        league->position_players_non_dh = c.position_players;
        PLAYER* arm = pitcher(120, 500);
        std::vector<PLAYER*> hitters;
        for (const HITTER& h : c.hitters)
            hitters.push_back(hitter(h.position, h.value));
        std::vector<PLAYER*> expected = {arm};
        for (size_t at : c.expected)
            expected.push_back(hitters[at]);
        EXPECT_EQ(build(), expected) << c.what;
    }
}

// The bullpen walks the pitching order again after the rotation: it may
// start behind the arms at the top that the rotation took, never behind a
// free arm the rotation passed over between them, wherever the rotation's
// takes lie.
TEST_F(IdealRoster, AnArmTheRotationPassedOverStillLeadsTheBullpen)
{
    struct CASE {
        const char* what;
        bool starters[4];  // the four best arms, best first: a starter's grade or not
    } cases[] = {
        {"a reliever between the starters", {true, false, true, false}},
        {"a reliever behind the two starters", {true, true, false, false}},
        {"a reliever at the top", {false, true, true, false}},
        {"relievers between and behind", {true, false, false, true}},
    };
    for (const CASE& c : cases) {
        SetUp();
        league->rotation_size = 2;
        league->relievers_non_dh = 2;
        std::vector<PLAYER*> starters, relievers;
        for (int k = 0; k < 4; ++k) {
            PLAYER* p = pitcher(c.starters[k] ? 120 : 40, int16_t(900 - 50 * k));
            ASSERT_EQ(p->rate_as_starting_pitcher(league->league_id, false) >= 3, c.starters[k]) << c.what;
            // A left-hander taken first: the bullpen keeps to the pitching order.
            p->throws = k == 0 ? 2 : 1;
            (c.starters[k] ? starters : relievers).push_back(p);
        }
        PLAYER* filler = pitcher(40, 500);
        const std::vector<PLAYER*> expected = {starters[0], starters[1], relievers[0], relievers[1], filler};
        EXPECT_EQ(build(), expected) << c.what;
    }
}

TEST_F(IdealRoster, ForeignersTakeThePlacesTheLimitLeavesAndStillFillTheRoster)
{
    // A limit of one foreigner and nine places (two catchers and every other
    // position): the passes that fill the places stop at one foreigner, and
    // an injured foreign active (his pass applies no room test) uses it up,
    // so that the second catcher's place stays open for the filling pass,
    // which applies none either and takes the best left: a foreigner.
    const struct {
        bool injured_foreigner;
        uint16_t size;
        int foreigners;
        bool filled_by_foreign_catcher;  // the last place goes to the best foreign catcher
    } cases[] = {{false, 9, 1, false}, {true, 9, 2, true}, {false, 11, 2, false}, {true, 11, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.injured_foreigner ? "an injured foreign active" : "no injured foreigner")
                                        << ", size " << c.size);
        SetUp();
        league->nation_id = top->nation_id = 1;
        league->rules_foreigner_limit = 1;
        league->rules_active_roster_limit = c.size;
        for (int position = 3; position <= 9; ++position)
            hitter(position, 600)->nation_id = 1;
        PLAYER* foreign_catcher = hitter(2, 900);
        foreign_catcher->nation_id = 7;
        hitter(2, 850)->nation_id = 7;
        hitter(2, 500)->nation_id = 1;
        PLAYER* injured = hitter(5, 950);
        injured->nation_id = c.injured_foreigner ? 7 : 1;
        injured->injury_is_injured = 1;
        injured->was_on_active = 1;
        const std::vector<PLAYER*> roster = build();
        ASSERT_EQ(roster.size(), size_t(c.size));
        EXPECT_EQ(roster[0], injured);
        EXPECT_EQ(std::count_if(roster.begin(), roster.end(), [](const PLAYER* p) { return p->nation_id == 7; }),
                  c.foreigners);
        EXPECT_EQ(roster.back() == foreign_catcher, c.filled_by_foreign_catcher);
    }
}

// Without a limit of foreigners (a limit of pitchers alone is none) the
// builder asks nobody's nation: the roster is the one the same pool gives
// with everyone from home. Under a limit the foreign catchers and arms at
// the top of their orders are not all taken, so the two rosters differ.
TEST_F(IdealRoster, WithoutALimitForeignersAreTakenAsPlayersFromHome)
{
    const struct {
        int16_t limit;
        uint16_t pitcher_limit;
        bool as_from_home;
    } cases[] = {{0, 0, true}, {0, 1, true}, {1, 0, false}, {-1, 0, false}, {3, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "limit " << c.limit << ", of pitchers " << c.pitcher_limit);
        SetUp();
        league->nation_id = top->nation_id = 1;
        league->rules_foreigner_limit = c.limit;
        league->rules_foreigner_pitcher_limit = c.pitcher_limit;
        league->rotation_size = 2;
        league->rules_active_roster_limit = 14;
        for (int position = 3; position <= 9; ++position)
            hitter(position, 600)->nation_id = 1;
        std::vector<PLAYER*> foreigners = {hitter(2, 900), hitter(2, 850), arm(800), arm(750)};
        for (PLAYER* p : foreigners)
            p->nation_id = 7;
        hitter(2, 500)->nation_id = 1;
        arm(300)->nation_id = 1;
        arm(200)->nation_id = 1;
        const std::vector<PLAYER*> roster = build();
        for (PLAYER* p : foreigners)
            p->nation_id = 1;
        EXPECT_EQ(roster == build(), c.as_from_home);
    }
}

// The builder keys its orders once per pool, keeps the pitching orders to
// pitchers and the offensive one to the others, and sorts each only as far
// as a pass reads. On pools of every shape (few distinct values, so ties by
// id everywhere; left- and right-handers; the injured; foreigners under
// limits; a position of 0 left to the best-position lookup) and under every
// option it must take the same players in the same order as the plain form,
// which sorts the whole pool by each value.
TEST_F(IdealRoster, TheQuickOrdersSelectAsFullSortsOfTheWholePool)
{
    struct OPTIONS_CASE {
        const char* what;
        IDEAL_ROSTER_OPTIONS options;
        bool designated_hitter;
    };
    std::vector<OPTIONS_CASE> option_cases;
    option_cases.push_back({"the usual roster", IDEAL_ROSTER_OPTIONS(), false});
    option_cases.push_back({"with a designated hitter", IDEAL_ROSTER_OPTIONS(), true});
    {
        IDEAL_ROSTER_OPTIONS o;
        o.orders = talent_roster_orders();
        option_cases.push_back({"by talent", o, true});
    }
    {
        IDEAL_ROSTER_OPTIONS o;
        o.injured_with_team = true;
        o.size = 30;
        option_cases.push_back({"the injured with a team, thirty places", o, false});
    }
    {
        IDEAL_ROSTER_OPTIONS o;
        o.injured_with_team = true;
        o.injured_use_places = true;
        o.starter_change = -1;
        o.reliever_change = -2;
        option_cases.push_back({"the injured use places, smaller staff", o, true});
    }
    {
        IDEAL_ROSTER_OPTIONS o;
        o.size = 9;
        o.starter_change = 3;
        o.reliever_change = 4;
        option_cases.push_back({"nine places, a large staff", o, false});
    }
    {
        // The pitching order is read far past its first stretch.
        IDEAL_ROSTER_OPTIONS o;
        o.size = 150;
        o.starter_change = 30;
        o.reliever_change = 70;
        option_cases.push_back({"a staff of a hundred", o, true});
    }
    for (const POOL_SHAPE& shape : POOL_SHAPES)
        for (uint32_t seed = 1; seed <= 4; ++seed) {
            std::mt19937 random(seed * 7919u + uint32_t(shape.players));
            draw_pool(shape, random);
            for (const OPTIONS_CASE& c : option_cases) {
                SCOPED_TRACE(testing::Message() << shape.what << ", seed " << seed << ", " << c.what);
                std::vector<PLAYER*> plain;
                build_ideal_roster_plainly(pool, *top, *league, c.designated_hitter, &plain, c.options);
                std::vector<uint8_t> plain_marks;
                for (const PLAYER* p : pool)
                    plain_marks.push_back(p->ideal_roster_mark);
                std::vector<PLAYER*> quick;
                build_ideal_roster(pool, *top, *league, c.designated_hitter, &quick, c.options);
                std::vector<uint8_t> quick_marks;
                for (const PLAYER* p : pool)
                    quick_marks.push_back(p->ideal_roster_mark);
                EXPECT_FALSE(quick.empty());
                EXPECT_EQ(quick, plain);
                EXPECT_EQ(quick_marks, plain_marks);
            }
        }
}

// A kept base serves a run of rosters that each add a few players to it
// (the candidates of a waiver pass): its orders are sorted once and merged
// with the added players', and each player's answers to the builder are
// kept between the rosters. Every roster of the run, under whatever marks
// the last one left, must take the same players in the same order, and
// leave the same marks, as the plain form on the whole pool; the added
// players are pitchers, left-handers, the injured and foreigners as drawn,
// one to four at a time, and a base may hold nobody.
TEST_F(IdealRoster, AKeptBaseWithAddedPlayersSelectsAsFullSortsOfTheWholePool)
{
    std::vector<POOL_SHAPE> shapes(std::begin(POOL_SHAPES), std::end(POOL_SHAPES));
    shapes.push_back({"nobody kept but the added", 8, 50, 3, 7, 0, 0});
    for_each_split_pool(
        shapes, 8,
        [&](const POOL_SHAPE& shape, uint32_t seed, bool designated_hitter, std::mt19937& random,
            const std::vector<PLAYER*>& everyone, const std::vector<PLAYER*>& kept,
            const std::vector<PLAYER*>& outsiders) {
            IDEAL_ROSTER_BASE base;
            keep_ideal_roster_base(kept, *top, *league, designated_hitter, &base);
            ASSERT_TRUE(base.known);
            for (PLAYER* p : outsiders)
                EXPECT_FALSE(base.holds(p));
            for (int round = 0; round < 12; ++round) {
                std::vector<PLAYER*> added = outsiders;
                std::shuffle(added.begin(), added.end(), random);
                added.resize(1 + random() % 4);
                std::vector<uint8_t> left;  // the marks a caller's last pass left
                for (size_t i = 0; i < everyone.size(); ++i)
                    left.push_back(uint8_t(random() % 2));
                const auto marks = [&](bool restore) {
                    std::vector<uint8_t> now;
                    for (size_t i = 0; i < everyone.size(); ++i) {
                        if (restore)
                            everyone[i]->ideal_roster_mark = left[i];
                        now.push_back(everyone[i]->ideal_roster_mark);
                    }
                    return now;
                };
                SCOPED_TRACE(testing::Message() << shape.what << ", seed " << seed << ", designated hitter "
                                                << designated_hitter << ", round " << round);
                marks(true);
                std::vector<PLAYER*> whole = kept;
                whole.insert(whole.end(), added.begin(), added.end());
                std::vector<PLAYER*> plain;
                build_ideal_roster_plainly(whole, *top, *league, designated_hitter, &plain);
                const std::vector<uint8_t> plain_marks = marks(false);
                marks(true);
                std::vector<PLAYER*> quick;
                build_ideal_roster_on(base, added, &quick);
                EXPECT_FALSE(quick.empty());
                EXPECT_EQ(quick, plain);
                EXPECT_EQ(marks(false), plain_marks);
            }
        });
}

namespace {

// A club's answers for a market, drawn: one who joins carries his values as
// his scouted ones, an unvalued one -1 for the three a club may withhold.
// What a market's answer leaves of the free agent it was asked: a joiner
// is scouted at his own values, an unvalued one below 0.
void scout_as_answered(PLAYER* p, IDEAL_ROSTER_SHEET_MARKET::ANSWER a)
{
    if (a == IDEAL_ROSTER_SHEET_MARKET::TURNED_AWAY)
        return;
    p->scouted_values = p->values;
    if (a == IDEAL_ROSTER_SHEET_MARKET::JOINS_UNVALUED)
        p->scouted_values.overall_value = p->scouted_values.offensive_value = p->scouted_values.pitching_value = -1;
}

// With a bar, its walks answer NOT_VALUED for those under it (none of whom
// joins at a value), as an affiliate's walks do, and ask the rest in full.
class DRAWN_MARKET final : public IDEAL_ROSTER_SHEET_MARKET {
public:
    DRAWN_MARKET(const IDEAL_ROSTER_SHEET& sheet, const std::map<const PLAYER*, ANSWER>& answers,
                 const std::set<const PLAYER*>* under_bar = nullptr)
        : IDEAL_ROSTER_SHEET_MARKET(sheet), answers(answers), under_bar(under_bar)
    {
    }
    size_t asked = 0;
    std::vector<const PLAYER*> asked_players;

private:
    ANSWER ask(PLAYER* p) override
    {
        ++asked;
        asked_players.push_back(p);
        const ANSWER a = answers.at(p);
        scout_as_answered(p, a);
        return a;
    }
    const IDEAL_ROSTER_KEYED* pass_turned_away(const IDEAL_ROSTER_KEYED* from, const IDEAL_ROSTER_KEYED* stop,
                                               uint8_t* noted, ANSWER* fresh) override
    {
        return pass_asking(from, stop, noted, fresh, [this](PLAYER* p) {
            return under_bar && under_bar->count(p) ? NOT_VALUED : ask(p);
        });
    }
    const std::map<const PLAYER*, ANSWER>& answers;
    const std::set<const PLAYER*>* under_bar;
};

// The build with the market streamed against the plain build with everyone
// who joins, asked before it as a full walk asks: the same roster, and the
// same marks over the pool (those never asked were never pooled: their
// marks stay 0, as the plain build leaves everyone it did not take). The
// market's players are unscouted for the streamed build; check reads its
// market after it.
std::vector<PLAYER*> expect_streamed_as_plain(const std::vector<PLAYER*>& pool, const std::vector<PLAYER*>& own,
                                              const std::vector<PLAYER*>& market,
                                              const std::map<const PLAYER*, IDEAL_ROSTER_SHEET_MARKET::ANSWER>& answers,
                                              const IDEAL_ROSTER_SHEET& sheet, const TEAM& team, const LEAGUE& league,
                                              bool designated_hitter, const IDEAL_ROSTER_OPTIONS& options,
                                              const std::function<void(const DRAWN_MARKET&)>& check,
                                              const std::set<const PLAYER*>* under_bar = nullptr,
                                              const std::vector<IDEAL_ROSTER_STARTER>* graded = nullptr)
{
    std::vector<PLAYER*> whole = own;
    for (PLAYER* p : market) {
        const auto a = answers.at(p);
        if (a == IDEAL_ROSTER_SHEET_MARKET::TURNED_AWAY)
            continue;
        scout_as_answered(p, a);
        whole.push_back(p);
    }
    std::vector<PLAYER*> plain;
    build_ideal_roster_plainly(whole, team, league, designated_hitter, &plain, options);
    const auto marks = [&pool] {
        std::vector<uint8_t> marks;
        for (const PLAYER* p : pool)
            marks.push_back(p->ideal_roster_mark);
        return marks;
    };
    const std::vector<uint8_t> plain_marks = marks();
    for (PLAYER* p : market) {
        p->ideal_roster_mark = 0;
        p->scouted_values = PLAYER_VALUES();
    }
    DRAWN_MARKET streamed(sheet, answers, under_bar);
    std::vector<PLAYER*> quick;
    build_ideal_roster_with_market(own, streamed, team, league, designated_hitter, &quick, options, graded);
    EXPECT_EQ(quick, plain);
    EXPECT_EQ(marks(), plain_marks);
    check(streamed);
    return quick;
}

// The starter grades a caller asked of some of the own pitchers before
// the build, as the builder asks them, in no particular order.
std::vector<IDEAL_ROSTER_STARTER> graded_before(const std::vector<PLAYER*>& own, const TEAM& team,
                                                std::mt19937& random)
{
    const LEAGUE* main = DATABASE::get_main_league(current_database);
    std::vector<IDEAL_ROSTER_STARTER> graded;
    for (const PLAYER* p : own)
        if (p->position == 1 && random() % 4 != 0)
            graded.push_back({p, p->rate_as_starting_pitcher(team.league_id, false, main) >= IDEAL_STARTER_GRADE});
    std::shuffle(graded.begin(), graded.end(), random);
    return graded;
}

}  // namespace

// A club's in-season market streams the league's free agents into its
// build, asking each the club's questions only when an order reaches him.
// Against the plain form on the pool with everyone who joins added, under
// marks the club's own players carry, it must take the same players in the
// same order and leave the same marks: with a third turned away, some
// listed twice and a gap in the list, an affiliate's unvalued players
// (below every value of 0 or more, read only past them), values below 0,
// a club of a few players who reads deep into the market, and the
// affiliate's smaller staff. An affiliate's walks tell those under its bar
// without asking them in full (all who join unvalued, some turned away):
// it takes the same players, with ids close together or far apart, and
// where nearly the whole market is under the bar it asks few of them in
// full. A club that brings the starter grades it asked of some of its own
// pitchers before the build takes the same.
TEST_F(IdealRoster, AStreamedMarketSelectsAsThePlainBuildWithEveryoneWhoJoins)
{
    struct MARKET_CASE {
        const char* what;
        int own_players;    // of the drawn pool; the rest is the market
        int unvalued_share;  // percent of those who join
        int negative_share;  // percent of the market valued below 0
        bool designated_hitter;
        bool affiliate_staff;
    };
    const MARKET_CASE cases[] = {
        {"a club of forty and a market of hundreds", 40, 0, 0, false, false},
        {"with a designated hitter", 40, 0, 0, true, false},
        {"an affiliate under its talent bar", 30, 40, 0, false, true},
        {"a short club", 4, 0, 0, true, false},
        {"a short affiliate, values below 0", 3, 30, 20, false, true},
        {"a short club, values below 0 and none unvalued", 3, 0, 30, false, false},
        {"nobody of its own", 0, 10, 10, true, false},
        {"an affiliate with nearly all the market under its bar", 20, 95, 0, false, true},
        {"the same, values below 0", 20, 95, 20, true, true},
    };
    const POOL_SHAPE shapes[] = {
        {"a market of arms", 300, 85, 6, 7, 0, 0},
        {"a deep even pool", 400, 50, 400, 8, 0, 0},
        {"foreigners under a limit", 150, 60, 5, 7, 3, 1, 30},
        {"hardly a left-hander", 200, 70, 5, 7, 0, 0, 2},
    };
    for (const POOL_SHAPE& shape : shapes)
        for (const MARKET_CASE& c : cases)
            for (uint32_t seed = 1; seed <= 3; ++seed)
                for (const bool by_talent : {false, true}) {
                    if (by_talent && c.unvalued_share == 0)
                        continue;
                    SCOPED_TRACE(testing::Message() << shape.what << ", " << c.what << ", seed " << seed
                                                    << (by_talent ? ", walks by talent" : ""));
                    std::mt19937 random(seed * 31337u + uint32_t(shape.players));
                    draw_pool(shape, random);
                    auto draw = [&](int n) { return int(random() % uint32_t(n)); };
                    const std::vector<PLAYER*> own(pool.begin(), pool.begin() + c.own_players);
                    const std::vector<PLAYER*> market(pool.begin() + c.own_players, pool.end());
                    std::map<const PLAYER*, IDEAL_ROSTER_SHEET_MARKET::ANSWER> answers;
                    PTRARRAY list;
                    for (PLAYER* p : market) {
                        // Ids far apart, for the last seed walking by talent:
                        // the unvalued are then found by id through a sort.
                        if (by_talent && seed == 3)
                            p->id *= 1'000;
                        p->values = p->scouted_values;
                        if (draw(100) < c.negative_share)
                            p->values.overall_value = p->values.pitching_value = p->values.offensive_value =
                                int16_t(-draw(3));
                        p->free_agent = 1;
                        p->ideal_roster_mark = 0;
                        answers[p] = draw(3) == 0                          ? IDEAL_ROSTER_SHEET_MARKET::TURNED_AWAY
                                     : draw(100) < c.unvalued_share ? IDEAL_ROSTER_SHEET_MARKET::JOINS_UNVALUED
                                                                          : IDEAL_ROSTER_SHEET_MARKET::JOINS;
                        list.add(p);
                        if (draw(20) == 0)
                            list.add(draw(2) ? p : nullptr);
                    }
                    IDEAL_ROSTER_OPTIONS options;
                    options.injured_with_team = true;
                    options.injured_use_places = draw(2) == 0;
                    if (c.affiliate_staff) {
                        options.starter_change = -1;
                        options.reliever_change = -2;
                    }
                    IDEAL_ROSTER_SHEET sheet;
                    sheet.make(list);
                    ASSERT_TRUE(sheet.stands(list));
                    std::set<const PLAYER*> under_bar;
                    std::mt19937 bar_random(seed);
                    for (const PLAYER* p : market)
                        if (answers.at(p) == IDEAL_ROSTER_SHEET_MARKET::JOINS_UNVALUED ||
                            (answers.at(p) == IDEAL_ROSTER_SHEET_MARKET::TURNED_AWAY && bar_random() % 2 == 0))
                            under_bar.insert(p);

                    const std::vector<PLAYER*> quick = expect_streamed_as_plain(
                        pool, own, market, answers, sheet, *top, *league, c.designated_hitter, options,
                        [&](const DRAWN_MARKET& streamed) {
                            for (const PLAYER* p : streamed.joined_players())
                                EXPECT_NE(answers.at(p), IDEAL_ROSTER_SHEET_MARKET::TURNED_AWAY);
                            if (c.own_players >= 30 && c.negative_share == 0 && c.unvalued_share == 0 &&
                                market.size() >= 200) {
                                EXPECT_LT(streamed.asked, market.size() / 2)
                                    << "a club with players of its own reads the head";
                            }
                            if (by_talent && c.unvalued_share >= 90 && market.size() >= 200) {
                                EXPECT_LT(streamed.asked, market.size() / 2)
                                    << "those under the bar are asked in full only as far as the build reads them";
                            }
                        },
                        by_talent ? &under_bar : nullptr);
                    EXPECT_FALSE(quick.empty());
                    const std::vector<IDEAL_ROSTER_STARTER> graded = graded_before(own, *top, random);
                    EXPECT_EQ(expect_streamed_as_plain(pool, own, market, answers, sheet, *top, *league,
                                                       c.designated_hitter, options, [](const DRAWN_MARKET&) {},
                                                       by_talent ? &under_bar : nullptr, &graded),
                              quick)
                        << "with starter grades asked before";
                }
}

// Affiliates of one league build on its sheet in turn on a day, each with
// its own players and answers: the order by id the first one's build drew
// of the sheet serves the next (whom it asks is its own), and each takes
// what the plain build takes with everyone who joins it, with ids close
// together (a table) or far apart (a sort). Mostly unvalued, they read
// that order deep.
TEST_F(IdealRoster, ClubsBuildingInTurnOnOneSheetEachTakeWhatThePlainBuildTakes)
{
    using ANSWER = IDEAL_ROSTER_SHEET_MARKET::ANSWER;
    const POOL_SHAPE shape{"a deep even pool", 360, 50, 400, 8, 0, 0};
    constexpr int CLUBS = 3;
    constexpr int OWN = 15;
    for (const bool ids_far_apart : {false, true})
        for (uint32_t seed = 1; seed <= 2; ++seed) {
            SCOPED_TRACE(testing::Message() << (ids_far_apart ? "ids far apart" : "ids close together") << ", seed "
                                            << seed);
            std::mt19937 random(seed * 7919u);
            draw_pool(shape, random);
            const std::vector<PLAYER*> market(pool.begin() + CLUBS * OWN, pool.end());
            PTRARRAY list;
            for (PLAYER* p : market) {
                if (ids_far_apart)
                    p->id *= 1'000;
                p->values = p->scouted_values;
                p->free_agent = 1;
                p->ideal_roster_mark = 0;
                list.add(p);
            }
            IDEAL_ROSTER_SHEET sheet;
            sheet.make(list);
            IDEAL_ROSTER_SHEET fresh;
            fresh.make(list);
            while (fresh.draw_next_by_id()) {
            }
            std::vector<uint32_t> drawn;
            for (int club = 0; club < CLUBS; ++club) {
                SCOPED_TRACE(testing::Message() << "club " << club);
                const std::vector<PLAYER*> own(pool.begin() + club * OWN, pool.begin() + (club + 1) * OWN);
                // Each club's pool starts unmarked, as the last one left it cleared.
                for (PLAYER* p : pool)
                    p->ideal_roster_mark = 0;
                std::map<const PLAYER*, ANSWER> answers;
                std::set<const PLAYER*> under_bar;
                for (PLAYER* p : market) {
                    const int draw = int(random() % 20);
                    answers[p] = draw < 3   ? IDEAL_ROSTER_SHEET_MARKET::TURNED_AWAY
                                 : draw < 5 ? IDEAL_ROSTER_SHEET_MARKET::JOINS
                                            : IDEAL_ROSTER_SHEET_MARKET::JOINS_UNVALUED;
                    if (answers[p] == IDEAL_ROSTER_SHEET_MARKET::JOINS_UNVALUED)
                        under_bar.insert(p);
                }
                IDEAL_ROSTER_OPTIONS options;
                options.injured_with_team = true;
                options.starter_change = -1;
                options.reliever_change = -2;
                expect_streamed_as_plain(pool, own, market, answers, sheet, *top, *league, club % 2 == 0, options,
                                         [](const DRAWN_MARKET&) {}, &under_bar);
                // What the clubs before drew stands at the head of the order,
                // which is the fresh sheet's as far as drawn.
                const std::vector<uint32_t>& now = sheet.slots_by_id();
                ASSERT_GE(now.size(), drawn.size());
                EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), now.begin()));
                ASSERT_LE(now.size(), fresh.slots_by_id().size());
                EXPECT_TRUE(std::equal(now.begin(), now.end(), fresh.slots_by_id().begin()));
                drawn = now;
            }
            EXPECT_FALSE(drawn.empty()) << "the affiliates read the order by id";
        }
}

// Most of a market turns a club away. A club whose own players fill its
// places asks no free agent below the own players its passes read, in any
// order, even when its own are just enough to fill them; one that fills its
// last places from the market reads it to its end and still finds a joiner
// there, valued or not. Either way it takes what the plain build takes with
// everyone who joins.
TEST_F(IdealRoster, AStreamedMarketAsksOnlyAboveTheOwnPlayersItsPassesRead)
{
    struct MARKET_DEPTH_CASE {
        const char* what;
        int32_t roster_limit;
        IDEAL_ROSTER_SHEET_MARKET::ANSWER low_joiner;
        bool depth;  // own players below its picks
        bool low_asked;
    };
    using ANSWER = IDEAL_ROSTER_SHEET_MARKET::ANSWER;
    const MARKET_DEPTH_CASE cases[] = {
        {"a club full from its own, its depth below its picks", 11, IDEAL_ROSTER_SHEET_MARKET::JOINS, true, false},
        {"the same with an unvalued joiner below", 11, IDEAL_ROSTER_SHEET_MARKET::JOINS_UNVALUED, true, false},
        {"a club its own players just fill", 11, IDEAL_ROSTER_SHEET_MARKET::JOINS, false, false},
        {"a club filling its last places from the market", 30, IDEAL_ROSTER_SHEET_MARKET::JOINS, true, true},
        {"the same with an unvalued joiner below", 30, IDEAL_ROSTER_SHEET_MARKET::JOINS_UNVALUED, true, true},
    };
    for (const MARKET_DEPTH_CASE& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        league->rules_active_roster_limit = c.roster_limit;
        const std::vector<PLAYER*> own = own_picks_at_500(c.depth);
        // The market: above the club a joiner and some turned away, below
        // its depth a joiner among many turned away.
        std::map<const PLAYER*, ANSWER> answers;
        std::vector<PLAYER*> market, low;
        auto offer = [&](PLAYER* p, ANSWER a, bool below) {
            put_on_market(p);
            answers[p] = a;
            market.push_back(p);
            if (below)
                low.push_back(p);
        };
        offer(hitter(3, 550), IDEAL_ROSTER_SHEET_MARKET::JOINS, false);
        for (int i = 0; i < 2; ++i) {
            offer(arm(600), IDEAL_ROSTER_SHEET_MARKET::TURNED_AWAY, false);
            offer(hitter(5, 600), IDEAL_ROSTER_SHEET_MARKET::TURNED_AWAY, false);
        }
        PLAYER* low_joiner = offer_below_depth([&](PLAYER* p, ANSWER a) { offer(p, a, true); }, c.low_joiner);
        PTRARRAY list;
        for (PLAYER* p : market)
            list.add(p);
        IDEAL_ROSTER_SHEET sheet;
        sheet.make(list);

        const std::vector<PLAYER*> quick = expect_streamed_as_plain(
            pool, own, market, answers, sheet, *top, *league, false, IDEAL_ROSTER_OPTIONS(),
            [&](const DRAWN_MARKET& streamed) {
                for (const PLAYER* p : low) {
                    const bool asked = std::find(streamed.asked_players.begin(), streamed.asked_players.end(), p) !=
                                       streamed.asked_players.end();
                    EXPECT_EQ(asked, c.low_asked) << "player " << p->id;
                }
            });
        EXPECT_EQ(std::find(quick.begin(), quick.end(), low_joiner) != quick.end(), c.low_asked);
    }
}

// However many free agents above a club's own players its walk has to pass
// before it reaches the first one below them, it asks each of those above
// and none below: the place where the walk stops is found right whether it
// lies next to where the walk stands or far on.
TEST_F(IdealRoster, AStreamedMarketStopsAtTheFirstFreeAgentBelowTheClubWhereverHeLies)
{
    using ANSWER = IDEAL_ROSTER_SHEET_MARKET::ANSWER;
    // Every distance up to past a few doublings of the search's step.
    for (int above = 0; above <= 40; ++above) {
        SCOPED_TRACE(testing::Message() << above << " turned away above the club");
        SetUp();
        // A club its own players fill, with depth.
        league->rules_active_roster_limit = 11;
        const std::vector<PLAYER*> own = own_picks_at_500(true);
        std::map<const PLAYER*, ANSWER> answers;
        std::vector<PLAYER*> market, high, low;
        auto offer = [&](PLAYER* p, ANSWER a, std::vector<PLAYER*>& side) {
            put_on_market(p);
            answers[p] = a;
            market.push_back(p);
            side.push_back(p);
        };
        // Above the club in every order, each a little below the one before.
        for (int i = 0; i < above; ++i) {
            offer(arm(int16_t(700 - i)), IDEAL_ROSTER_SHEET_MARKET::TURNED_AWAY, high);
            offer(hitter(5, int16_t(700 - i)), IDEAL_ROSTER_SHEET_MARKET::TURNED_AWAY, high);
        }
        offer_below_depth([&](PLAYER* p, ANSWER a) { offer(p, a, low); }, IDEAL_ROSTER_SHEET_MARKET::JOINS);
        PTRARRAY list;
        for (PLAYER* p : market)
            list.add(p);
        IDEAL_ROSTER_SHEET sheet;
        sheet.make(list);

        expect_streamed_as_plain(pool, own, market, answers, sheet, *top, *league, false, IDEAL_ROSTER_OPTIONS(),
                                 [&](const DRAWN_MARKET& streamed) {
                                     const auto asked = [&](const PLAYER* p) {
                                         return std::find(streamed.asked_players.begin(),
                                                          streamed.asked_players.end(),
                                                          p) != streamed.asked_players.end();
                                     };
                                     for (const PLAYER* p : high)
                                         EXPECT_TRUE(asked(p)) << "player " << p->id;
                                     for (const PLAYER* p : low)
                                         EXPECT_FALSE(asked(p)) << "player " << p->id;
                                 });
    }
}

// The sheet is the league's for every club while its list and what its
// orders read stand; any change to those makes it stale, and a change
// the orders do not read leaves it standing.
TEST_F(IdealRoster, AMarketSheetGoesStaleWhenWhatItsOrdersReadChanges)
{
    struct CHANGE {
        const char* what;
        std::function<void(std::vector<PLAYER*>&, PTRARRAY&)> make;
        bool stands;
    };
    const CHANGE changes[] = {
        {"nothing", [](std::vector<PLAYER*>&, PTRARRAY&) {}, true},
        {"his injury and talent", [](std::vector<PLAYER*>& m, PTRARRAY&) {
             m[1]->injury_left = 40;
             m[1]->values.talent_value = 900;
         }, true},
        {"his overall value", [](std::vector<PLAYER*>& m, PTRARRAY&) { ++m[2]->values.overall_value; }, false},
        {"his offensive value", [](std::vector<PLAYER*>& m, PTRARRAY&) { ++m[3]->values.offensive_value; }, false},
        {"a pitcher's value against left-handers",
         [](std::vector<PLAYER*>& m, PTRARRAY&) { ++m[0]->values.pitching_value_vsl; }, false},
        {"a hitter now pitches", [](std::vector<PLAYER*>& m, PTRARRAY&) { m[2]->position = 1; }, false},
        {"a hitter moves to another field position", [](std::vector<PLAYER*>& m, PTRARRAY&) { m[3]->position = 8; },
         true},
        {"another id at his address", [](std::vector<PLAYER*>& m, PTRARRAY&) { m[4]->id += 1000; }, false},
        {"one signed off the list", [](std::vector<PLAYER*>&, PTRARRAY& l) { l.remove_at(3); }, false},
        {"one more listed", [](std::vector<PLAYER*>& m, PTRARRAY& l) { l.add(m[0]); }, false},
        {"two swap places", [](std::vector<PLAYER*>&, PTRARRAY& l) { std::swap(l.data[0], l.data[1]); }, false},
    };
    for (const CHANGE& change : changes) {
        SCOPED_TRACE(change.what);
        SetUp();
        PTRARRAY list;
        std::vector<PLAYER*> market = five_on_the_market(list);
        IDEAL_ROSTER_SHEET sheet;
        sheet.make(list);
        ASSERT_TRUE(sheet.stands(list));
        change.make(market, list);
        EXPECT_EQ(sheet.stands(list), change.stands);
    }
}

// The check walks a long list in rounds of entries while it reads the
// records ahead: a change at any place of it (the first, inside a round,
// the last round read ahead, the tail after it, a gap) must make the sheet
// stale, and undoing it make it stand again.
TEST_F(IdealRoster, AMarketSheetGoesStaleWhateverPlaceOfALongListChanges)
{
    struct CHANGE {
        const char* what;
        std::function<void(PLAYER&, int)> make;  // by +1 or back by -1
    };
    const CHANGE changes[] = {
        {"his overall value", [](PLAYER& p, int by) { p.values.overall_value = int16_t(p.values.overall_value + by); }},
        {"his offensive value against right-handers",
         [](PLAYER& p, int by) { p.values.offensive_value_vsr = int16_t(p.values.offensive_value_vsr + by); }},
        {"his pitching value", [](PLAYER& p, int by) { p.values.pitching_value = int16_t(p.values.pitching_value + by); }},
        {"his id", [](PLAYER& p, int by) { p.id += by; }},
        {"whether he pitches", [](PLAYER& p, int by) { p.position = uint8_t(p.position == 1 ? 2 : 1); (void)by; }},
    };
    SetUp();
    constexpr int LISTED = 37;  // a few turns of the walk and an odd tail
    std::vector<PLAYER*> listed;
    PTRARRAY list;
    for (int i = 0; i < LISTED; ++i) {
        PLAYER* p = nullptr;
        if (i % 9 != 4) {  // a gap now and then
            p = i % 3 == 0 ? pitcher(100, int16_t(900 - i)) : hitter(2 + i % 8, int16_t(900 - i));
            p->values = p->scouted_values;
        }
        listed.push_back(p);
        list.add(p);
    }
    IDEAL_ROSTER_SHEET sheet;
    sheet.make(list);
    ASSERT_TRUE(sheet.stands(list));
    PLAYER* outsider = hitter(3, 100);
    for (int at = 0; at < LISTED; ++at) {
        SCOPED_TRACE(testing::Message() << "place " << at);
        if (!listed[at]) {
            list.data[at] = outsider;
            EXPECT_FALSE(sheet.stands(list)) << "a player in a gap";
            list.data[at] = nullptr;
            EXPECT_TRUE(sheet.stands(list));
            continue;
        }
        list.data[at] = nullptr;
        EXPECT_FALSE(sheet.stands(list)) << "a gap in his place";
        list.data[at] = outsider;
        EXPECT_FALSE(sheet.stands(list)) << "another player in his place";
        list.data[at] = listed[at];
        for (const CHANGE& change : changes) {
            SCOPED_TRACE(change.what);
            change.make(*listed[at], 1);
            EXPECT_FALSE(sheet.stands(list));
            change.make(*listed[at], -1);
            EXPECT_TRUE(sheet.stands(list));
        }
    }
}

// The check walks its list in turns of two rounds of players, asking for
// one round's records while it compares another's, and compares what is
// left one by one: whatever the list's length (too short for a turn, just
// long enough, a turn and part of another, turns and a tail), a change to
// the first, the last or any other listed player must make the sheet stale,
// and undoing it make it stand again.
TEST_F(IdealRoster, AMarketSheetGoesStaleAtAnyPlaceWhateverTheListsLength)
{
    const int lengths[] = {0, 1, 4, 11, 12, 13, 19, 20, 21, 27, 28, 29, 44};
    for (const int length : lengths) {
        SCOPED_TRACE(testing::Message() << length << " listed");
        SetUp();
        std::vector<PLAYER*> listed;
        PTRARRAY list;
        for (int i = 0; i < length; ++i) {
            PLAYER* p = i % 3 == 0 ? pitcher(100, int16_t(800 - i)) : hitter(2 + i % 8, int16_t(800 - i));
            p->values = p->scouted_values;
            listed.push_back(p);
            list.add(p);
        }
        IDEAL_ROSTER_SHEET sheet;
        sheet.make(list);
        ASSERT_EQ(sheet.players.size(), size_t(length));
        ASSERT_TRUE(sheet.stands(list));
        for (int at = 0; at < length; ++at) {
            SCOPED_TRACE(testing::Message() << "place " << at);
            PLAYER& p = *listed[at];
            ++p.values.pitching_value_vsr;
            EXPECT_FALSE(sheet.stands(list)) << "his pitching value against right-handers";
            --p.values.pitching_value_vsr;
            --p.values.overall_value;
            EXPECT_FALSE(sheet.stands(list)) << "his overall value";
            ++p.values.overall_value;
            p.id += 7;
            EXPECT_FALSE(sheet.stands(list)) << "his id";
            p.id -= 7;
            const uint8_t position = p.position;
            p.position = uint8_t(position == 1 ? 2 : 1);
            EXPECT_FALSE(sheet.stands(list)) << "whether he pitches";
            p.position = position;
            EXPECT_TRUE(sheet.stands(list));
        }
    }
}

// The check reads the values of each listed player once, however often he is
// listed: a change to one listed twice, seen from either place, and any
// change to what either place holds must make the sheet stale.
TEST_F(IdealRoster, AMarketSheetOfAPlayerListedTwiceGoesStaleAtEitherPlace)
{
    struct CHANGE {
        const char* what;
        std::function<void(PLAYER& twice, PLAYER& other, PTRARRAY&)> make;
    };
    constexpr int FIRST = 1, SECOND = 14;  // the second place lies past the stretch read ahead
    const CHANGE changes[] = {
        {"his pitching value against left-handers",
         [](PLAYER& t, PLAYER&, PTRARRAY&) { ++t.values.pitching_value_vsl; }},
        {"his overall value", [](PLAYER& t, PLAYER&, PTRARRAY&) { --t.values.overall_value; }},
        {"his id", [](PLAYER& t, PLAYER&, PTRARRAY&) { ++t.id; }},
        {"he now pitches", [](PLAYER& t, PLAYER&, PTRARRAY&) { t.position = 1; }},
        {"another player at his first place", [](PLAYER&, PLAYER& o, PTRARRAY& l) { l.data[FIRST] = &o; }},
        {"another player at his second place", [](PLAYER&, PLAYER& o, PTRARRAY& l) { l.data[SECOND] = &o; }},
        {"a gap at his second place", [](PLAYER&, PLAYER&, PTRARRAY& l) { l.data[SECOND] = nullptr; }},
    };
    for (const CHANGE& change : changes) {
        SCOPED_TRACE(change.what);
        SetUp();
        PTRARRAY list;
        PLAYER* twice = hitter(4, 500);
        for (int i = 0; i < 20; ++i) {
            PLAYER* p = twice;
            if (i != FIRST && i != SECOND)
                p = i % 4 == 0 ? pitcher(100, int16_t(300 + i)) : hitter(2 + i % 8, int16_t(300 + i));
            p->values = p->scouted_values;
            list.add(p);
        }
        PLAYER* other = hitter(4, 500);
        other->values = other->scouted_values;
        IDEAL_ROSTER_SHEET sheet;
        sheet.make(list);
        ASSERT_EQ(sheet.players.size(), 19u);
        ASSERT_TRUE(sheet.stands(list));
        change.make(*twice, *other, list);
        EXPECT_FALSE(sheet.stands(list));
        sheet.make(list);
        EXPECT_TRUE(sheet.stands(list)) << "made again for the changed list";
    }
}

// A sheet made again after its list or values changed keeps what stands of
// its last make: its players and every order must be those of a sheet made
// afresh for the list, whatever moved, left or joined, and however often.
TEST_F(IdealRoster, AMarketSheetMadeAgainIsTheSheetMadeAfresh)
{
    using MAKE = std::function<void(std::vector<PLAYER*>&, PTRARRAY&, std::mt19937&)>;
    struct CHANGE {
        const char* what;
        MAKE make;
    };
    const auto pick = [](std::mt19937& r, size_t n) { return size_t(r() % uint32_t(n)); };
    const CHANGE changes[] = {
        {"nothing", [](std::vector<PLAYER*>&, PTRARRAY&, std::mt19937&) {}},
        {"one signed off the list",
         [&](std::vector<PLAYER*>&, PTRARRAY& l, std::mt19937& r) { l.remove_at(int32_t(pick(r, size_t(l.count)))); }},
        {"a few signed off, one released onto it",
         [&](std::vector<PLAYER*>& m, PTRARRAY& l, std::mt19937& r) {
             for (int k = 0; k < 3; ++k)
                 l.remove_at(int32_t(pick(r, size_t(l.count))));
             l.add(m[pick(r, m.size())]);
         }},
        {"values up and down",
         [&](std::vector<PLAYER*>& m, PTRARRAY&, std::mt19937& r) {
             for (int k = 0; k < 6; ++k) {
                 PLAYER_VALUES& v = m[pick(r, m.size())]->values;
                 const auto by = int16_t(int(pick(r, 600)) - 300);
                 v.overall_value = int16_t(v.overall_value + by);
                 v.offensive_value = int16_t(v.offensive_value - by);
                 v.pitching_value = int16_t(v.pitching_value + by);
                 v.pitching_value_vsl = int16_t(v.pitching_value_vsl - by);
             }
         }},
        {"a hitter pitches now, a pitcher fields",
         [&](std::vector<PLAYER*>& m, PTRARRAY&, std::mt19937&) {
             m[1]->position = 1;
             m[0]->position = 7;
         }},
        {"another id at an address", [&](std::vector<PLAYER*>& m, PTRARRAY&, std::mt19937& r) {
             m[pick(r, m.size())]->id += 1000;
         }},
        {"listed twice, a gap, places swapped",
         [&](std::vector<PLAYER*>& m, PTRARRAY& l, std::mt19937& r) {
             l.add(m[pick(r, m.size())]);
             l.add(nullptr);
             std::swap(l.data[0], l.data[l.count - 3]);
         }},
        {"two players under one key",
         [&](std::vector<PLAYER*>& m, PTRARRAY&, std::mt19937&) {
             m[3]->id = m[2]->id;
             m[3]->position = m[2]->position;
             m[3]->values = m[2]->values;
         }},
        {"two changed players under one new key",
         [&](std::vector<PLAYER*>& m, PTRARRAY&, std::mt19937& r) {
             m[5]->values.overall_value = int16_t(pick(r, 900));
             m[5]->position = 4;
             m[6]->id = m[5]->id;
             m[6]->position = m[5]->position;
             m[6]->values = m[5]->values;
         }},
        {"a tie made, then undone",
         [&](std::vector<PLAYER*>& m, PTRARRAY&, std::mt19937&) {
             if (m[8]->id == m[7]->id) {
                 m[8]->id += 5000;
                 return;
             }
             m[8]->id = m[7]->id;
             m[8]->position = m[7]->position;
             m[8]->values = m[7]->values;
         }},
        {"only values no order reads",
         [&](std::vector<PLAYER*>& m, PTRARRAY&, std::mt19937& r) {
             for (int k = 0; k < 6; ++k) {
                 PLAYER_VALUES& v = m[pick(r, m.size())]->values;
                 v.offensive_value_vsr = int16_t(v.offensive_value_vsr + 7);
                 v.pitching_value_vsr = int16_t(v.pitching_value_vsr - 7);
             }
         }},
        {"everyone gone", [](std::vector<PLAYER*>&, PTRARRAY& l, std::mt19937&) { l.clear(); }},
    };
    for (const CHANGE& change : changes)
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(testing::Message() << change.what << ", seed " << seed);
            SetUp();
            std::mt19937 random(seed);
            std::vector<PLAYER*> market;
            for (int i = 0; i < 60; ++i) {
                PLAYER* p = i % 3 == 0 ? pitcher(100, 0) : hitter(2 + i % 8, 0);
                p->values.overall_value = int16_t(int(pick(random, 900)) - 100);
                p->values.offensive_value = int16_t(pick(random, 900));
                p->values.pitching_value = int16_t(pick(random, 900));
                p->values.pitching_value_vsl = int16_t(pick(random, 900));
                market.push_back(p);
            }
            PTRARRAY list;
            for (size_t i = 0; i < market.size() - 10; ++i)
                list.add(market[i]);
            IDEAL_ROSTER_SHEET sheet;
            sheet.make(list);
            // Changed and made again twice over: each make starts from the last,
            // its order by id part drawn by the builds before.
            for (int round = 0; round < 2; ++round) {
                for (int k = 0; k < 7; ++k)
                    sheet.draw_next_by_id();
                change.make(market, list, random);
                sheet.make(list);
                IDEAL_ROSTER_SHEET fresh;
                fresh.make(list);
                EXPECT_TRUE(sheet.stands(list));
                EXPECT_EQ(sheet.players, fresh.players);
                for (int o = 0; o < IDEAL_ROSTER_MARKET::ORDER_COUNT; ++o) {
                    ASSERT_EQ(sheet.orders[o].size(), fresh.orders[o].size()) << "order " << o;
                    for (size_t k = 0; k < fresh.orders[o].size(); ++k) {
                        EXPECT_EQ(sheet.orders[o][k].key, fresh.orders[o][k].key) << "order " << o << ", " << k;
                        EXPECT_EQ(sheet.orders[o][k].slot, fresh.orders[o][k].slot) << "order " << o << ", " << k;
                    }
                    EXPECT_EQ(sheet.valued_end[o], fresh.valued_end[o]) << "order " << o;
                }
                while (sheet.draw_next_by_id()) {
                }
                while (fresh.draw_next_by_id()) {
                }
                EXPECT_EQ(sheet.slots_by_id(), fresh.slots_by_id());
                // The highest id first, of an id shared the later slot first.
                std::vector<uint32_t> by_id(fresh.players.size());
                std::iota(by_id.begin(), by_id.end(), 0u);
                std::sort(by_id.begin(), by_id.end(), [&](uint32_t a, uint32_t b) {
                    const int32_t ia = fresh.players[a]->id, ib = fresh.players[b]->id;
                    return ia != ib ? ia > ib : a > b;
                });
                EXPECT_EQ(fresh.slots_by_id(), by_id);
            }
        }
}

// A sheet that finds its list as it left it stands without reading its
// players while nobody's id, position or own values changed: each writer of
// those must make it read them again (and a make then give the sheet made
// afresh), and a write that leaves what it reads as it stood must let it
// stand unread.
TEST_F(IdealRoster, AMarketSheetStandsUnreadOnlyWhileWhatItReadsStands)
{
    struct CHANGE {
        const char* what;
        std::function<void(std::vector<PLAYER*>&)> make;
        bool stands_unread;
    };
    const CHANGE changes[] = {
        {"nothing", [](std::vector<PLAYER*>&) {}, true},
        {"his pricing, afresh",
         [](std::vector<PLAYER*>& m) {
             const PLAYER_VALUES before = m[2]->values;
             m[2]->calc_values();
             ASSERT_NE(std::memcmp(&before, &m[2]->values, sizeof before), 0) << "the pricing changed nothing";
         },
         false},
        {"his pricing served from the kept block",
         [](std::vector<PLAYER*>& m) {
             const int16_t written = m[1]->values.overall_value;
             m[1]->calc_values();
             ASSERT_EQ(m[1]->values.overall_value, written - 50) << "not the pricing made before the sheet";
         },
         false},
        {"a hitter now pitches", [](std::vector<PLAYER*>& m) { m[3]->position = 1; }, false},
        {"his record read anew from another's",
         [](std::vector<PLAYER*>& m) {
             MEMORY_DEVICE device;
             ASSERT_TRUE(m[0]->put_to_data_device(&device));
             device.seek(0, false);
             EXPECT_TRUE(m[4]->get_from_data_device(&device));
         },
         false},
        {"another record made at his address",
         [](std::vector<PLAYER*>& m) {
             const int32_t id = m[4]->id;
             m[4]->~PLAYER();
             ::new (static_cast<void*>(m[4])) PLAYER();
             m[4]->id = id;
             m[4]->position = 1;
         },
         false},
        {"his position written as it stood", [](std::vector<PLAYER*>& m) { m[3]->position = uint8_t(m[3]->position); },
         true},
        {"his role and injury", [](std::vector<PLAYER*>& m) {
             m[0]->role = 12;
             m[0]->injury_left = 40;
         }, true},
        {"his pricing again, to the values it gave", [](std::vector<PLAYER*>& m) { m[2]->calc_values(); }, true},
    };
    for (const CHANGE& change : changes) {
        SCOPED_TRACE(change.what);
        SetUp();
        PTRARRAY list;
        std::vector<PLAYER*> market = five_on_the_market(list);
        // Priced before the sheet is made: the kept block serves the next
        // pricing, once his block is written past his pricing.
        market[1]->calc_values();
        const int16_t priced = market[1]->values.overall_value;
        market[1]->values.overall_value = int16_t(priced + 50);
        if (change.stands_unread)
            market[2]->calc_values();
        IDEAL_ROSTER_SHEET sheet;
        sheet.make(list);
        ASSERT_TRUE(sheet.still_stands(list));
        // A sheet the count serves stands unread: a change no writer makes
        // (it is not counted) does not show.
        const auto unread = [&] {
            ++market[0]->values.overall_value;
            const bool served = sheet.still_stands(list);
            --market[0]->values.overall_value;
            return served;
        };
        const uint64_t before = SHEET_READS::changes();
        change.make(market);
        EXPECT_EQ(SHEET_READS::changes() == before, change.stands_unread);
        if (change.stands_unread) {
            EXPECT_TRUE(unread());
            EXPECT_TRUE(sheet.stands(list));
            continue;
        }
        EXPECT_FALSE(sheet.still_stands(list));
        sheet.make(list);
        IDEAL_ROSTER_SHEET fresh;
        fresh.make(list);
        EXPECT_EQ(sheet.players, fresh.players);
        for (int o = 0; o < IDEAL_ROSTER_MARKET::ORDER_COUNT; ++o) {
            ASSERT_EQ(sheet.orders[o].size(), fresh.orders[o].size()) << "order " << o;
            for (size_t k = 0; k < fresh.orders[o].size(); ++k)
                EXPECT_EQ(sheet.orders[o][k].key, fresh.orders[o][k].key) << "order " << o << ", " << k;
        }
        EXPECT_TRUE(sheet.still_stands(list));
        EXPECT_TRUE(unread()) << "made again, it stands unread";
    }
}

// A candidate the roster without him passes over is left out by the build
// with him, which gives that very roster; the claims the team brings along
// are added to both. Enough of each kind are passed over and taken for the
// test to mean something.
TEST_F(IdealRoster, ACandidateTheBareRosterPassesOverIsLeftOutOfTheBuildWithHim)
{
    std::vector<POOL_SHAPE> shapes(std::begin(POOL_SHAPES), std::end(POOL_SHAPES));
    // Few left out: the later passes reach far into the orders.
    shapes.push_back({"a full roster and little else", 38, 50, 6, 7, 0, 0});
    shapes.push_back({"few arms to spare, hardly a left-hander", 40, 50, 8, 7, 0, 0, 4});
    shapes.push_back({"few hitters to spare", 40, 35, 8, 5, 0, 0});
    constexpr size_t OUTSIDERS = 10;
    int passed_over[2] = {};  // hitters, pitchers
    int taken = 0;
    for (const POOL_SHAPE& shape : shapes)
        for (uint32_t seed = 1; seed <= (shape.players <= 40 ? 12u : 3u); ++seed)
            for (const bool designated_hitter : {false, true})
                for (const size_t brought : {size_t(0), size_t(2)}) {
                    std::mt19937 random(seed * 7919u + uint32_t(shape.players) + uint32_t(brought));
                    draw_pool(shape, random);
                    const std::vector<PLAYER*> everyone = pool;
                    const std::vector<PLAYER*> kept(everyone.begin(), everyone.end() - OUTSIDERS);
                    const std::vector<PLAYER*> others(everyone.end() - OUTSIDERS, everyone.end() - OUTSIDERS + brought);
                    IDEAL_ROSTER_BASE base;
                    keep_ideal_roster_base(kept, *top, *league, designated_hitter, &base);
                    BARE_ROSTER bare;
                    keep_bare_roster(kept, others, *top, *league, designated_hitter, &bare);
                    ASSERT_TRUE(bare.known);
                    const std::vector<PLAYER*> bare_roster = bare.roster;
                    for (auto it = everyone.end() - OUTSIDERS + brought; it != everyone.end(); ++it) {
                        PLAYER* candidate = *it;
                        SCOPED_TRACE(testing::Message() << shape.what << ", seed " << seed << ", designated hitter "
                                                        << designated_hitter << ", brought " << brought
                                                        << ", candidate " << candidate->id);
                        const bool passed = bare_roster_passes_over(bare, candidate);
                        std::vector<PLAYER*> added{candidate};
                        added.insert(added.end(), others.begin(), others.end());
                        std::vector<PLAYER*> roster;
                        build_ideal_roster_on(base, added, &roster);
                        if (passed) {
                            ++passed_over[candidate->position == 1 ? 1 : 0];
                            EXPECT_FALSE(candidate->ideal_roster_mark);
                            EXPECT_EQ(roster, bare_roster);
                        }
                        taken += candidate->ideal_roster_mark ? 1 : 0;
                    }
                }
    EXPECT_GT(passed_over[0], 100);
    EXPECT_GT(passed_over[1], 100);
    EXPECT_GT(taken, 100);
}

// A bare roster puts its lists in order only as far as its walks go: the
// answer for a candidate is the same whether it is the first asked of a
// fresh roster or comes after others walked the lists far or hardly at all.
TEST_F(IdealRoster, ABareRostersAnswerDoesNotHangOnTheCandidatesAskedBefore)
{
    std::vector<POOL_SHAPE> shapes(std::begin(POOL_SHAPES), std::end(POOL_SHAPES));
    shapes.push_back({"a full roster and little else", 38, 50, 6, 7, 0, 0});
    shapes.push_back({"few hitters to spare", 40, 35, 8, 5, 0, 0});
    int passed_over = 0;
    int asked = 0;
    for_each_split_pool(
        shapes, 12,
        [&](const POOL_SHAPE& shape, uint32_t seed, bool designated_hitter, std::mt19937&,
            const std::vector<PLAYER*>&, const std::vector<PLAYER*>& kept, const std::vector<PLAYER*>& candidates) {
            std::vector<bool> alone;
            for (PLAYER* candidate : candidates) {
                BARE_ROSTER fresh;
                keep_bare_roster(kept, {}, *top, *league, designated_hitter, &fresh);
                alone.push_back(bare_roster_passes_over(fresh, candidate));
            }
            BARE_ROSTER forward;
            BARE_ROSTER backward;
            keep_bare_roster(kept, {}, *top, *league, designated_hitter, &forward);
            keep_bare_roster(kept, {}, *top, *league, designated_hitter, &backward);
            for (size_t i = 0; i < candidates.size(); ++i) {
                SCOPED_TRACE(testing::Message() << shape.what << ", seed " << seed << ", designated hitter "
                                                << designated_hitter << ", candidate " << i);
                const size_t j = candidates.size() - 1 - i;
                EXPECT_EQ(bare_roster_passes_over(forward, candidates[i]), alone[i]);
                EXPECT_EQ(bare_roster_passes_over(backward, candidates[j]), alone[j]);
                passed_over += alone[i] ? 1 : 0;
                ++asked;
            }
        });
    EXPECT_GT(passed_over, 50);
    EXPECT_GT(asked - passed_over, 50);
}

// Ten places: a starter, a reliever and a hitter at each position. An arm
// from outside below the spare one left out is passed over, one above him
// is not; brought along, the better arm takes the bullpen's place and the
// reliever is left out too.
TEST_F(IdealRoster, ABareRosterPassesOverWhoComesAfterTheOnesItLeavesOut)
{
    club_of_ten_places();
    arm(500);
    PLAYER* reliever = arm(450);
    arm(400);  // the spare
    const std::vector<PLAYER*> kept = pool;
    BARE_ROSTER bare;
    keep_bare_roster(kept, {}, *top, *league, false, &bare);
    EXPECT_EQ(bare.roster.size(), 10u);
    EXPECT_TRUE(reliever->ideal_roster_mark);
    PLAYER* weak = arm(300);
    PLAYER* strong = arm(480);
    EXPECT_TRUE(bare_roster_passes_over(bare, weak));
    EXPECT_FALSE(bare_roster_passes_over(bare, strong));

    keep_bare_roster(kept, {strong}, *top, *league, false, &bare);
    EXPECT_TRUE(strong->ideal_roster_mark);
    EXPECT_FALSE(reliever->ideal_roster_mark);
    EXPECT_TRUE(bare_roster_passes_over(bare, weak));
    // Injured, he is read by the injured pass wherever his values put him.
    weak->injury_is_injured = 1;
    weak->injury_left = 3;
    EXPECT_FALSE(bare_roster_passes_over(bare, weak));
}

// Three spare arms left out, best first 400, 380, 360: an arm from outside is
// passed over as long as any spare is above him, whether he is asked of a
// fresh roster or after others, and whatever came before in the run.
TEST_F(IdealRoster, AnArmIsPassedOverWhileASpareLeftOutIsAboveHim)
{
    club_of_ten_places();
    arm(500);
    arm(450);
    for (const int16_t spare : {360, 400, 380})
        arm(spare);
    const std::vector<PLAYER*> kept = pool;
    const struct {
        int16_t value;
        bool passed_over;
    } cases[] = {{390, true}, {410, false}, {370, true}, {350, true}, {399, true}, {401, false}};
    std::vector<PLAYER*> candidates;
    for (const auto& c : cases)
        candidates.push_back(arm(c.value));
    BARE_ROSTER run;
    keep_bare_roster(kept, {}, *top, *league, false, &run);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].value);
        BARE_ROSTER fresh;
        keep_bare_roster(kept, {}, *top, *league, false, &fresh);
        EXPECT_EQ(bare_roster_passes_over(fresh, candidates[i]), cases[i].passed_over);
        EXPECT_EQ(bare_roster_passes_over(run, candidates[i]), cases[i].passed_over);
    }
}

// Without a left-hander taken, the bullpen's last place goes by the value
// against left-handers: an arm from outside who beats there every arm left
// out is reached, and taken, however low his pitching value.
TEST_F(IdealRoster, TheBullpensLastPlaceByTheValueAgainstLeftHandersIsNotPassedOver)
{
    league->relievers_non_dh = 2;
    league->rules_active_roster_limit = 11;
    for (int position = 2; position <= 9; ++position)
        hitter(position, 500);
    const auto arm = [&](int16_t value, int16_t vsl) {
        PLAYER* p = pitcher(100, value);
        p->scouted_values.pitching_value_vsl = vsl;
        p->throws = 1;
        return p;
    };
    arm(500, 500);
    arm(450, 450);
    PLAYER* left_out = arm(440, 100);
    PLAYER* last = arm(400, 200);
    const std::vector<PLAYER*> kept = pool;
    IDEAL_ROSTER_BASE base;
    keep_ideal_roster_base(kept, *top, *league, false, &base);
    BARE_ROSTER bare;
    keep_bare_roster(kept, {}, *top, *league, false, &bare);
    EXPECT_TRUE(last->ideal_roster_mark);
    EXPECT_FALSE(left_out->ideal_roster_mark);
    // Between the one left out and the last one taken he is not reached,
    // but nothing left out shows it.
    struct CASE {
        int16_t vsl;
        bool passed_over;
        bool taken;
    } cases[] = {{50, true, false}, {150, false, false}, {250, false, true}};
    for (const CASE& c : cases) {
        PLAYER* candidate = arm(300, c.vsl);
        EXPECT_EQ(bare_roster_passes_over(bare, candidate), c.passed_over) << c.vsl;
        std::vector<PLAYER*> roster;
        build_ideal_roster_on(base, {candidate}, &roster);
        EXPECT_EQ(candidate->ideal_roster_mark != 0, c.taken) << c.vsl;
    }
}

// The bench takes one first baseman who plays too little else: a weak one
// left out behind him passes over another weak one, never an infielder who
// would take the bench's last infield place.
TEST_F(IdealRoster, AWeakFirstBasemanLeftOutPassesOverOnlyAnotherWeakOne)
{
    league->position_players_non_dh = 12;  // a bench of two infielders and an outfielder
    league->rules_active_roster_limit = 14;
    const auto fielder = [&](int32_t best, std::initializer_list<std::pair<int32_t, int16_t>> ratings, int16_t value) {
        PLAYER* p = hitter(best, value);
        rate_player_at(p, ratings);
        p->best_position_cache = best;
        return p;
    };
    fielder(2, {{2, 60}}, 600);
    fielder(2, {{2, 60}}, 590);
    for (int32_t position = 3; position <= 9; ++position)
        fielder(position, {{position, 60}}, 600);
    fielder(3, {{3, 60}}, 450);                           // weak, on the bench
    PLAYER* left_out = fielder(3, {{3, 60}, {5, 60}}, 440);  // weak too, behind him
    fielder(7, {{7, 60}}, 430);
    fielder(4, {{4, 60}}, 400);
    pitcher(100, 500);
    pitcher(100, 450);
    const std::vector<PLAYER*> kept = pool;
    IDEAL_ROSTER_BASE base;
    keep_ideal_roster_base(kept, *top, *league, false, &base);
    BARE_ROSTER bare;
    keep_bare_roster(kept, {}, *top, *league, false, &bare);
    ASSERT_EQ(bare.roster.size(), 14u);
    EXPECT_FALSE(left_out->ideal_roster_mark);
    struct CASE {
        const char* who;
        int32_t best;
        bool passed_over;
        bool taken;
    } cases[] = {{"a weak first baseman", 3, true, false}, {"a third baseman", 5, false, true}};
    for (const CASE& c : cases) {
        PLAYER* candidate = fielder(c.best, {{c.best, 60}}, 420);
        EXPECT_EQ(bare_roster_passes_over(bare, candidate), c.passed_over) << c.who;
        std::vector<PLAYER*> roster;
        build_ideal_roster_on(base, {candidate}, &roster);
        EXPECT_EQ(candidate->ideal_roster_mark != 0, c.taken) << c.who;
    }
}

class RosterFit : public OrganisationTestWorld {
protected:
    PLAYER* rated(PLAYER* p, int position)
    {
        make_test_player(*p, TEST_PLAYER_PROFILE{position});
        return p;
    }

    // The given places on the 40-man roster, the club alone in a division
    // (ranks up to 4 are within reach).
    void forty_man_places(uint16_t places)
    {
        league->rules_secondary_roster_limit = places;
        auto* sub_league = new SUB_LEAGUE;
        auto* division = new DIVISION;
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        division->add_team_id(top->team_id);
    }

    // A member of the club's organisation under a major-league contract,
    // listed in the order made.
    PLAYER* member(bool active, const TEST_PLAYER_PROFILE& profile)
    {
        PLAYER* p = player_of(top, active);
        make_test_player(*p, profile);
        p->contract.is_major = 1;
        members.push_back(p);
        return p;
    }

    // A player from outside the organisation.
    PLAYER* outsider(const TEST_PLAYER_PROFILE& profile)
    {
        PLAYER* p = add_player(6);
        make_test_player(*p, profile);
        return p;
    }

    static TEST_PLAYER_PROFILE batter(uint8_t rating)
    {
        TEST_PLAYER_PROFILE profile{6};
        profile.batting = {rating, rating, rating, rating, 5, rating, rating};
        return profile;
    }

    // Five places on the 40-man roster and seven batters of rising ratings
    // on major-league contracts, the first two active.
    void seven_batters()
    {
        forty_man_places(5);
        for (int i = 0; i < 7; ++i)
            member(i < 2, batter(uint8_t(120 + 15 * i)));
    }

    // The members' marks, in the order made, then the candidate's.
    std::vector<int> marks_of(const PLAYER* candidate) const
    {
        std::vector<int> marks;
        for (const PLAYER* p : members)
            marks.push_back(p->ideal_roster_mark);
        marks.push_back(candidate->ideal_roster_mark);
        return marks;
    }

    std::vector<PLAYER*> members;  // by member()
};

TEST_F(RosterFit, TheCandidatesValuesAreScaledByWaiversAndTheSeason)
{
    struct CASE {
        bool on_waivers;
        bool waiver_context;
        uint8_t state;
        double f;
    } cases[] = {
        {false, false, LEAGUE_STATE_REGULAR_SEASON, -0.05},
        {true, false, LEAGUE_STATE_REGULAR_SEASON, -0.15},
        {false, true, LEAGUE_STATE_REGULAR_SEASON, -0.15},
        {false, false, LEAGUE_STATE_SPRING_TRAINING, -0.04},
        {false, false, LEAGUE_STATE_OFFSEASON, -0.03},
        {true, false, LEAGUE_STATE_PLAYOFFS, -0.13},
    };
    for (const CASE& c : cases) {
        SetUp();
        league->league_state = c.state;
        PLAYER* candidate = rated(add_player(6), 6);
        candidate->is_on_waivers = c.on_waivers;
        top->would_make_roster(candidate, true, c.waiver_context);
        const int32_t before = candidate->scouted_overall_before;
        ASSERT_GT(before, 0);
        EXPECT_EQ(candidate->scouted_values.overall_value, before + std::lround(c.f * before))
            << "waivers " << c.on_waivers << " context " << c.waiver_context << " state " << int(c.state);
    }
}

TEST_F(RosterFit, AFreshTestMarksTheRosterPlacesTheActiveAndFortyManListsHold)
{
    // Slot -1: not on the list; slots past the first block are found too,
    // and an id naming no player is passed over.
    struct CASE {
        const char* what;
        int32_t active_slot, forty_man_slot;
        bool stale_mark;  // marked before the test as if on both lists
    } cases[] = {
        {"on neither", -1, -1, true},
        {"active", 0, -1, false},
        {"forty-man", -1, 0, false},
        {"both, in the last slots", 199, 199, false},
        {"both, mid-list", 57, 130, true},
    };
    for (const CASE& c : cases) {
        SetUp();
        PLAYER* p = player_of(top, false);
        rated(p, 6);
        for (const int list : {ROSTER_ACTIVE, ROSTER_40_MAN})
            top->rosters.set(list, 1, database->players.count + 50);  // no such player
        if (c.active_slot >= 0)
            top->rosters.set(ROSTER_ACTIVE, c.active_slot, p->id);
        if (c.forty_man_slot >= 0)
            top->rosters.set(ROSTER_40_MAN, c.forty_man_slot, p->id);
        p->was_on_active = p->was_on_secondary = c.stale_mark ? 1 : 0;
        top->would_make_roster(rated(add_player(6), 6), true, false);
        EXPECT_EQ(p->was_on_active, c.active_slot >= 0 ? 1 : 0) << c.what;
        EXPECT_EQ(p->was_on_secondary, c.forty_man_slot >= 0 ? 1 : 0) << c.what;
    }
}

TEST_F(RosterFit, ACandidateMakesAThinRosterAndNotAFullOne)
{
    league->rules_active_roster_limit = 3;
    PLAYER* candidate = rated(add_player(6), 6);
    EXPECT_FALSE(top->would_make_roster(nullptr, true, false));
    EXPECT_TRUE(top->would_make_roster(candidate, true, false));
    // Three better shortstops already in the organisation.
    for (int i = 0; i < 3; ++i) {
        PLAYER* p = player_of(top, true);
        TEST_PLAYER_PROFILE profile{6};
        profile.batting = {160, 160, 160, 160, 5, 160, 160};
        make_test_player(*p, profile);
    }
    EXPECT_FALSE(top->would_make_roster(candidate, true, false));
}

TEST_F(RosterFit, AKeptOrganisationSideJudgesARunOfCandidatesAsAFreshTestDoes)
{
    league->rules_active_roster_limit = 3;
    league->rules_secondary_roster_limit = 40;
    std::vector<PLAYER*> organisation;
    for (int i = 0; i < 3; ++i) {
        PLAYER* p = player_of(top, i == 0);
        TEST_PLAYER_PROFILE profile{6};
        profile.batting = {160, 160, 160, 160, 5, 160, 160};
        make_test_player(*p, profile);
        organisation.push_back(p);
    }
    PLAYER* weak = rated(add_player(6), 6);
    PLAYER* strong = add_player(6);
    TEST_PLAYER_PROFILE profile{6};
    profile.batting = {250, 250, 250, 250, 5, 250, 250};
    make_test_player(*strong, profile);

    SCOUTED_VALUES_STEP step;
    ORGANIZATION_FIT fit;
    // Each answer, and what the organisation's players are left valued at,
    // as the test without the kept side gives them.
    const auto judged_alike = [&](PLAYER* candidate, const char* when) {
        const bool fresh = top->would_make_roster(candidate, true, true);
        std::vector<int16_t> fresh_values;
        for (PLAYER* p : organisation)
            fresh_values.push_back(p->scouted_values.overall_value);
        // The 40-man test in between rescales the organisation's values.
        top->would_make_40_man_roster(candidate);
        EXPECT_EQ(top->would_make_roster(candidate, true, true, &fit), fresh) << when;
        for (size_t i = 0; i < organisation.size(); ++i)
            EXPECT_EQ(organisation[i]->scouted_values.overall_value, fresh_values[i]) << when << " player " << i;
        return fresh;
    };
    EXPECT_FALSE(judged_alike(weak, "weak first"));
    EXPECT_TRUE(judged_alike(strong, "strong"));
    EXPECT_FALSE(judged_alike(weak, "weak again"));

    // A changed organisation is worked out afresh: three better shortstops
    // take the strong candidate's place.
    for (int i = 0; i < 3; ++i) {
        PLAYER* star = player_of(top, true);
        make_test_player(*star, profile);
        organisation.push_back(star);
    }
    EXPECT_FALSE(judged_alike(strong, "after the organisation changed"));
}

// A candidate answered from the roster without him leaves the
// organisation marked as his own build would, whatever test came before:
// a walk later reads the marks of the players the club releases.
TEST_F(RosterFit, AKeptSideLeavesTheOrganisationMarkedAsAFreshTestDoes)
{
    league->rules_active_roster_limit = 3;
    league->rules_secondary_roster_limit = 40;
    std::vector<PLAYER*> organisation;
    for (int i = 0; i < 8; ++i) {
        PLAYER* p = player_of(top, i < 3);
        TEST_PLAYER_PROFILE profile{6};
        const uint8_t r = uint8_t(120 + 5 * i);
        profile.batting = {r, r, r, r, 5, r, r};
        make_test_player(*p, profile);
        organisation.push_back(p);
    }
    PLAYER* weak = rated(add_player(6), 6);
    PLAYER* strong = add_player(6);
    TEST_PLAYER_PROFILE profile{6};
    profile.batting = {250, 250, 250, 250, 5, 250, 250};
    make_test_player(*strong, profile);

    SCOUTED_VALUES_STEP step;
    ORGANIZATION_FIT fit;
    const auto marks = [&] {
        std::vector<uint8_t> now;
        for (PLAYER* p : organisation)
            now.push_back(p->ideal_roster_mark);
        return now;
    };
    struct CASE {
        PLAYER* candidate;
        bool forty_man_before;
        const char* when;
    } cases[] = {
        {weak, false, "weak first"},
        {strong, false, "strong"},
        {weak, false, "weak after a build that took the strong one"},
        {weak, true, "weak after a 40-man test"},
        {weak, false, "weak again"},
    };
    // A fresh test marks them as his build alone does; asked first, as
    // fresh tests in between would have the kept side worked out again.
    std::vector<std::vector<uint8_t>> fresh_marks;
    std::vector<bool> fresh;
    for (const CASE& c : cases) {
        fresh.push_back(top->would_make_roster(c.candidate, true, true));
        fresh_marks.push_back(marks());
    }
    EXPECT_FALSE(fresh[0]);
    EXPECT_TRUE(fresh[1]);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const CASE& c = cases[i];
        if (c.forty_man_before)
            top->would_make_40_man_roster(c.candidate);
        EXPECT_EQ(top->would_make_roster(c.candidate, true, true, &fit), fresh[i]) << c.when;
        EXPECT_EQ(marks(), fresh_marks[i]) << c.when;
    }
}

// A run of candidates leaves the organisation valued as a fresh test leaves
// it, however they follow: straight on, after a 40-man test (which values it
// its own way and is noticed without help), or after the caller valued it
// otherwise and cleared the kept side's serial to say so.
TEST_F(RosterFit, AKeptSideLeavesTheOrganisationValuedAsAFreshTestWhateverCameBetween)
{
    league->rules_active_roster_limit = 3;
    league->rules_secondary_roster_limit = 40;
    std::vector<PLAYER*> organisation;
    TEST_PLAYER_PROFILE profile{6};
    profile.batting = {160, 160, 160, 160, 5, 160, 160};
    for (int i = 0; i < 3; ++i) {
        PLAYER* p = player_of(top, i == 0);
        make_test_player(*p, profile);
        organisation.push_back(p);
    }
    PLAYER* weak = rated(add_player(6), 6);
    PLAYER* strong = add_player(6);
    profile.batting = {250, 250, 250, 250, 5, 250, 250};
    make_test_player(*strong, profile);

    SCOUTED_VALUES_STEP step;
    using VALUES = std::vector<std::array<int32_t, 3>>;
    const auto values_of = [&] {
        VALUES v;
        for (PLAYER* p : organisation)
            v.push_back({p->scouted_values.overall_value, p->scouted_values.offensive_value,
                         p->scouted_overall_before});
        return v;
    };
    const bool weak_fresh = top->would_make_roster(weak, true, true);
    const bool strong_fresh = top->would_make_roster(strong, true, true);
    ASSERT_NE(weak_fresh, strong_fresh);
    const VALUES fresh = values_of();

    ORGANIZATION_FIT fit;
    const auto nothing = [] {};
    const auto forty_man_test = [&] { top->would_make_40_man_roster(strong); };
    const auto valued_otherwise = [&] {
        for (PLAYER* p : organisation)
            scale_scouted_values(p, 0.5, true);
        fit.values_serial = 0;
    };
    const struct {
        PLAYER* candidate;
        bool expected;
        std::function<void()> between;
        const char* when;
    } run[] = {
        {weak, weak_fresh, nothing, "first"},
        {strong, strong_fresh, nothing, "straight on"},
        {weak, weak_fresh, nothing, "straight on again"},
        {strong, strong_fresh, forty_man_test, "after a 40-man test"},
        {weak, weak_fresh, valued_otherwise, "after the caller valued them"},
        {strong, strong_fresh, nothing, "straight on at the end"},
    };
    for (const auto& c : run) {
        c.between();
        EXPECT_EQ(top->would_make_roster(c.candidate, true, true, &fit), c.expected) << c.when;
        EXPECT_EQ(values_of(), fresh) << c.when;
    }
}

// A waiver pass gathers the players its team has claimed once; a claim made
// or moved in the run is told to the kept side, which gathers them afresh:
// claimed shortstops who are better push a candidate off a roster of three
// places, and give it back once their claims are gone.
TEST_F(RosterFit, AKeptSideTakesTheTeamsClaimsAsTheyStandAfterAClaim)
{
    league->rules_active_roster_limit = 3;
    PLAYER* own = player_of(top, true);
    rated(own, 6);
    PLAYER* candidate = rated(add_player(6), 6);
    TEAM* waiving = add_team(1);
    std::vector<PLAYER*> claimed;
    for (int i = 0; i < 3; ++i) {
        PLAYER* p = player_of(waiving, false);
        TEST_PLAYER_PROFILE profile{6};
        profile.batting = {160, 160, 160, 160, 5, 160, 160};
        make_test_player(*p, profile);
        p->is_on_waivers = 1;
        league->waiver_players.add(p);
        claimed.push_back(p);
    }
    SCOUTED_VALUES_STEP step;
    ORGANIZATION_FIT fit;
    const auto judged = [&](bool expected, const char* when) {
        const bool fresh = top->would_make_roster(candidate, true, true);
        EXPECT_EQ(fresh, expected) << when;
        EXPECT_EQ(top->would_make_roster(candidate, true, true, &fit), fresh) << when;
    };
    judged(true, "nobody claimed");
    for (PLAYER* p : claimed)
        p->claimed_team_id = top->team_id;
    fit.forget_claims();
    judged(false, "three better claimed");
    for (PLAYER* p : claimed)
        p->claimed_team_id = waiving->team_id;
    fit.forget_claims();
    judged(true, "the claims moved to another team");
}

TEST_F(RosterFit, AKeptFortyManSideRanksARunOfCandidatesAsAFreshTestDoes)
{
    // Five places: two locked by the active roster, one ranked prospect on
    // the 40-man list, and major-league contracts ranked by talent for the
    // rest; one of them out on the 60-day list is not ranked.
    forty_man_places(5);
    const TEST_PLAYER_PROFILE strong = batter(160);
    const TEST_PLAYER_PROFILE star = batter(250);
    member(true, TEST_PLAYER_PROFILE{6});
    member(true, TEST_PLAYER_PROFILE{6});
    PLAYER* prospect = member(false, TEST_PLAYER_PROFILE{6});
    put(top, ROSTER_40_MAN, prospect->id);
    prospect->prospect_rank = 2;
    member(false, TEST_PLAYER_PROFILE{6});
    member(false, strong);
    member(false, TEST_PLAYER_PROFILE{4});
    member(false, star)->is_on_dl60 = 1;

    PLAYER* weak = rated(add_player(6), 6);
    PLAYER* good = outsider(strong);
    PLAYER* best = outsider(star);
    PLAYER* twin = outsider(strong);
    PLAYER* listed = outsider(star);  // on the club's 40-man list: worked out in full
    put(top, ROSTER_40_MAN, listed->id);
    PLAYER* insider = members[3];

    SCOUTED_VALUES_STEP step;
    FORTY_MAN_FIT fit;
    struct STATE {
        std::vector<int> marks;
        std::vector<int> talents;
        std::vector<int> before;
        bool operator==(const STATE&) const = default;
    };
    const auto state_of = [&](PLAYER* candidate) {
        STATE s;
        std::vector<PLAYER*> all = members;
        all.push_back(candidate);
        for (PLAYER* p : all) {
            s.marks.push_back(p->ideal_roster_mark);
            s.talents.push_back(p->scouted_values.talent_value);
            s.before.push_back(p->scouted_overall_before);
        }
        return s;
    };
    // Each answer, and how the organisation and the candidate are left
    // valued and marked, as the test without the kept side gives them; a
    // roster test and another candidate in between change the working values.
    const auto disturb = [&](PLAYER* candidate) {
        top->would_make_roster(best, true, true);
        top->would_make_40_man_roster(weak == candidate ? best : weak);
    };
    const auto judged_alike = [&](PLAYER* candidate, const char* when) {
        disturb(candidate);
        const bool fresh = top->would_make_40_man_roster(candidate);
        const STATE fresh_state = state_of(candidate);
        disturb(candidate);
        EXPECT_EQ(top->would_make_40_man_roster(candidate, &fit), fresh) << when;
        EXPECT_TRUE(state_of(candidate) == fresh_state) << when;
        return fresh;
    };
    struct CASE {
        PLAYER* candidate;
        bool makes_it;
        const char* when;
    } cases[] = {
        {weak, false, "weak"},     {best, true, "best"},       {good, true, "good"},   {twin, true, "twin"},
        {weak, false, "weak again"}, {listed, true, "listed"}, {insider, false, "insider"}, {best, true, "best again"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(judged_alike(c.candidate, c.when), c.makes_it) << c.when;
    EXPECT_TRUE(fit.known);
    // Another list left in the working list is not taken for the
    // organisation: it is drawn again.
    top->build_40_man_list();
    EXPECT_TRUE(top->would_make_40_man_roster(good, &fit));
    EXPECT_EQ(top->player_list.count, int32_t(members.size()));
    // The organisation list a roster test drew serves only while the working
    // list still holds it.
    {
        FORTY_MAN_FIT after_roster_test;
        top->build_organization_list();
        const std::vector<PLAYER*> drawn(reinterpret_cast<PLAYER* const*>(top->player_list.data),
                                         reinterpret_cast<PLAYER* const*>(top->player_list.data) +
                                             top->player_list.count);
        after_roster_test.drawn = &drawn;
        EXPECT_TRUE(top->would_make_40_man_roster(good, &after_roster_test)) << "the list drawn";
        top->build_40_man_list();
        after_roster_test.known = false;
        EXPECT_TRUE(top->would_make_40_man_roster(good, &after_roster_test)) << "another list left in it";
        EXPECT_EQ(top->player_list.count, int32_t(members.size()));
    }

    // What the kept side read changes: each is worked out afresh.
    league->rules_secondary_roster_limit = 4;
    EXPECT_FALSE(judged_alike(good, "one place fewer"));
    EXPECT_FALSE(judged_alike(best, "one place fewer, a star"));
    league->rules_secondary_roster_limit = 6;
    EXPECT_FALSE(judged_alike(weak, "one place more: the organisation's three ranked ahead"));
    league->rules_secondary_roster_limit = 7;
    EXPECT_TRUE(judged_alike(weak, "two places more"));
    league->rules_secondary_roster_limit = 5;
    EXPECT_TRUE(judged_alike(best, "back to five places"));
    member(false, star);
    member(false, star);
    EXPECT_FALSE(judged_alike(best, "two stars joined"));
    EXPECT_TRUE(fit.known);
    // A damaged file lists a ranked member on an affiliate too: the test
    // scales him twice, so the list gets no kept side and each answer is the
    // full test's.
    put(add_affiliate(2), ROSTER_ALL, insider->id);
    members.push_back(insider);
    judged_alike(best, "a member listed twice");
    EXPECT_FALSE(fit.known);
    judged_alike(twin, "a member listed twice, another candidate");
    EXPECT_FALSE(fit.known);
}

// Four places left after the prospect pass, taken by the organisation's
// batters of 200, 170, 140 and 110: a candidate from outside ranked anywhere
// among them, ahead of all or behind all, takes a place or not and pushes
// out the last one in as the full test does, and leaves everyone marked so.
TEST_F(RosterFit, AKeptFortyManAnswerPushesOutTheLastOneInWhereverTheCandidateRanks)
{
    forty_man_places(5);
    member(true, TEST_PLAYER_PROFILE{6});
    for (const uint8_t rating : {110, 200, 140, 170})
        member(false, batter(rating));
    member(false, batter(90));
    member(false, batter(230))->is_on_dl60 = 1;
    const struct {
        uint8_t rating;
        bool makes_it;
    } cases[] = {{250, true}, {185, true}, {155, true}, {125, true}, {100, false}, {60, false}};
    std::vector<PLAYER*> candidates;
    for (const auto& c : cases)
        candidates.push_back(outsider(batter(c.rating)));
    SCOUTED_VALUES_STEP step;
    FORTY_MAN_FIT fit;
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(int(cases[i].rating));
        PLAYER* candidate = candidates[i];
        EXPECT_EQ(top->would_make_40_man_roster(candidate), cases[i].makes_it);
        const std::vector<int> fresh = marks_of(candidate);
        // Another candidate in between leaves other marks.
        top->would_make_40_man_roster(candidates[(i + 1) % std::size(cases)]);
        EXPECT_EQ(top->would_make_40_man_roster(candidate, &fit), cases[i].makes_it);
        EXPECT_EQ(marks_of(candidate), fresh);
    }
    EXPECT_TRUE(fit.known);
}

// A waiver pass asks the roster test and the 40-man test of each candidate
// in turn: the kept sides leave the organisation valued and marked after
// every test, once its values are settled for a reader, as the same run of
// fresh tests does, whether a reader settles them in between or not.
TEST_F(RosterFit, KeptRosterAndFortyManSidesTakingTurnsLeaveTheOrganisationAsFreshTests)
{
    league->rules_active_roster_limit = 3;
    forty_man_places(5);
    const TEST_PLAYER_PROFILE strong = batter(160);
    const TEST_PLAYER_PROFILE star = batter(250);
    member(true, TEST_PLAYER_PROFILE{6});
    member(true, strong);
    PLAYER* prospect = member(false, TEST_PLAYER_PROFILE{6});
    put(top, ROSTER_40_MAN, prospect->id);
    prospect->prospect_rank = 2;
    member(false, strong);
    member(false, TEST_PLAYER_PROFILE{4});
    member(false, star)->is_on_dl60 = 1;
    PLAYER* weak = rated(add_player(6), 6);
    PLAYER* good = outsider(strong);
    PLAYER* best = outsider(star);

    struct STATE {
        std::vector<std::array<int32_t, 7>> players;
        bool operator==(const STATE&) const = default;
    };
    const auto state_of = [&](PLAYER* candidate, bool values) {
        STATE s;
        std::vector<PLAYER*> all = members;
        all.push_back(candidate);
        for (PLAYER* p : all) {
            const PLAYER_VALUES& v = p->scouted_values;
            const bool shown = values || p == candidate;
            s.players.push_back({p->ideal_roster_mark, shown ? v.overall_value : 0, shown ? v.offensive_value : 0,
                                 shown ? v.pitching_value : 0, shown ? v.pitching_value_vsl : 0,
                                 shown ? v.talent_value : 0, shown ? p->scouted_overall_before : 0});
        }
        return s;
    };
    const struct {
        PLAYER* candidate;
        bool settled;  // a reader settles the values after the 40-man test
    } run[] = {{weak, false}, {good, false}, {weak, true}, {best, false}, {good, true}, {weak, false}};

    SCOUTED_VALUES_STEP step;
    // Both runs start from the organisation as one fresh 40-man test leaves it.
    top->would_make_40_man_roster(best);
    struct FRESH {
        bool roster;
        bool forty_man;
        STATE after_roster;
        STATE after_forty_man;
        STATE marked;  // after the 40-man test, the organisation's values left out
    };
    std::vector<FRESH> fresh;
    for (const auto& c : run) {
        FRESH f;
        f.roster = top->would_make_roster(c.candidate, true, true);
        f.after_roster = state_of(c.candidate, true);
        f.forty_man = top->would_make_40_man_roster(c.candidate);
        f.after_forty_man = state_of(c.candidate, true);
        f.marked = state_of(c.candidate, false);
        fresh.push_back(f);
    }
    ASSERT_NE(fresh[0].roster || fresh[0].forty_man, fresh[3].roster || fresh[3].forty_man);

    top->would_make_40_man_roster(best);
    ORGANIZATION_FIT fit;
    FORTY_MAN_FIT forty_man_fit;
    forty_man_fit.roster_side = &fit;
    for (size_t i = 0; i < std::size(run); ++i) {
        SCOPED_TRACE(i);
        PLAYER* candidate = run[i].candidate;
        EXPECT_EQ(top->would_make_roster(candidate, true, true, &fit), fresh[i].roster);
        EXPECT_TRUE(state_of(candidate, true) == fresh[i].after_roster);
        forty_man_fit.drawn = fit.known ? &fit.players : nullptr;
        EXPECT_EQ(top->would_make_40_man_roster(candidate, &forty_man_fit), fresh[i].forty_man);
        EXPECT_TRUE(state_of(candidate, false) == fresh[i].marked);
        if (run[i].settled || i + 1 == std::size(run)) {
            settle_forty_man_values(&forty_man_fit);
            EXPECT_TRUE(state_of(candidate, true) == fresh[i].after_forty_man);
        }
    }
    EXPECT_TRUE(fit.known);
    EXPECT_TRUE(forty_man_fit.known);
}

// A run of outsiders whom neither test takes, with a member out too long for
// the roster test's pool, whom the 40-man test leaves out and a roster test
// of his own takes, marked otherwise than the 40-man test marks him when the
// run starts. Whatever comes between the run's tests (nothing, a reader who
// settles, his own roster test, another club's), each roster test and the
// settle at the end leave the organisation as fresh tests do.
TEST_F(RosterFit, KeptFortyManAnswersLeaveTheMarksOfFreshTestsForWhoeverComesNext)
{
    league->rules_active_roster_limit = 3;
    forty_man_places(4);
    const TEST_PLAYER_PROFILE strong = batter(160);
    member(true, TEST_PLAYER_PROFILE{6});
    member(true, strong);
    member(false, strong);
    member(false, batter(140));
    member(false, TEST_PLAYER_PROFILE{4});
    PLAYER* out_long = member(false, batter(180));
    out_long->injury_left = IDEAL_OUT_DAYS + 10;
    out_long->contract.is_major = 0;
    TEAM* rival = add_team(top->league_id);
    std::vector<PLAYER*> weak;
    for (int i = 0; i < 4; ++i)
        weak.push_back(rated(add_player(6), 6));
    PLAYER* other = rated(add_player(6), 6);

    const auto state_of = [&](PLAYER* candidate) {
        std::vector<std::array<int32_t, 4>> s;
        std::vector<PLAYER*> all = members;
        all.push_back(candidate);
        for (PLAYER* p : all) {
            const PLAYER_VALUES& v = p->scouted_values;
            s.push_back({p->ideal_roster_mark, v.overall_value, v.talent_value, p->scouted_overall_before});
        }
        return s;
    };
    enum BETWEEN { NOTHING, SETTLE, HIS_TEST, OTHER_CLUB };
    const struct {
        PLAYER* candidate;
        BETWEEN between;  // after the candidate's 40-man test
    } run[] = {{weak[0], NOTHING},    {weak[1], NOTHING}, {weak[2], SETTLE},  {weak[3], NOTHING},
               {weak[0], HIS_TEST},   {weak[1], NOTHING}, {weak[2], NOTHING}, {weak[3], OTHER_CLUB},
               {weak[0], NOTHING},    {weak[1], NOTHING}};
    // What comes between; the player whose state is looked at then.
    const auto between = [&](BETWEEN b, PLAYER* candidate) {
        if (b == HIS_TEST) {
            EXPECT_TRUE(top->would_make_roster(out_long, true, false));
            return out_long;
        }
        if (b == OTHER_CLUB) {
            rival->would_make_roster(other, true, false);
            return other;
        }
        return candidate;
    };

    SCOUTED_VALUES_STEP step;
    const auto start = [&] {
        top->would_make_40_man_roster(other);
        out_long->ideal_roster_mark = out_long->ideal_roster_mark ? 0 : 1;
    };
    struct FRESH {
        std::vector<std::array<int32_t, 4>> after_roster;
        std::vector<std::array<int32_t, 4>> after_between;
    };
    std::vector<FRESH> fresh;
    start();
    for (const auto& c : run) {
        FRESH f;
        ASSERT_FALSE(top->would_make_roster(c.candidate, true, true));
        f.after_roster = state_of(c.candidate);
        ASSERT_FALSE(top->would_make_40_man_roster(c.candidate));
        EXPECT_FALSE(out_long->ideal_roster_mark);
        f.after_between = state_of(between(c.between, c.candidate));
        fresh.push_back(f);
    }

    start();
    ORGANIZATION_FIT fit;
    FORTY_MAN_FIT forty_man_fit;
    forty_man_fit.roster_side = &fit;
    for (size_t i = 0; i < std::size(run); ++i) {
        SCOPED_TRACE(i);
        PLAYER* candidate = run[i].candidate;
        EXPECT_FALSE(top->would_make_roster(candidate, true, true, &fit));
        EXPECT_EQ(state_of(candidate), fresh[i].after_roster);
        forty_man_fit.drawn = fit.known ? &fit.players : nullptr;
        EXPECT_FALSE(top->would_make_40_man_roster(candidate, &forty_man_fit));
        if (run[i].between == SETTLE || i + 1 == std::size(run))
            settle_forty_man_values(&forty_man_fit);
        PLAYER* looked_at = between(run[i].between, candidate);
        if (run[i].between != NOTHING || i + 1 == std::size(run)) {
            EXPECT_EQ(state_of(looked_at), fresh[i].after_between);
        }
    }
    EXPECT_TRUE(fit.known);
    EXPECT_TRUE(forty_man_fit.known);
}

// A 40-man side kept beside a roster-test side of the run looks its
// candidates up in that side's table of the list: whatever came between (a
// roster test of a member, which works the roster side out afresh, or
// another club's run, which fills the table with its own list), an active
// member is judged as the full test judges him and an outsider as a fresh
// test does.
TEST_F(RosterFit, AFortyManSideKeptBesideARosterSideTellsItsMembersWhateverCameBetween)
{
    enum BETWEEN { NOTHING, MEMBER_TEST, OTHER_CLUB };
    for (const BETWEEN between : {NOTHING, MEMBER_TEST, OTHER_CLUB}) {
        SCOPED_TRACE(between);
        SetUp();
        members.clear();
        seven_batters();
        PLAYER* weak = outsider(batter(60));
        PLAYER* strong = outsider(batter(250));
        TEAM* rival = add_team(top->league_id);
        for (int i = 0; i < 3; ++i)
            make_test_player(*player_of(rival, i == 0), batter(uint8_t(130 + 20 * i)));
        SCOUTED_VALUES_STEP step;
        ORGANIZATION_FIT fit;
        FORTY_MAN_FIT forty_man_fit;
        forty_man_fit.roster_side = &fit;
        const auto judged_alike = [&](PLAYER* candidate) {
            const bool fresh = top->would_make_40_man_roster(candidate);
            const std::vector<int> fresh_marks = marks_of(candidate);
            forty_man_fit.drawn = fit.known ? &fit.players : nullptr;
            EXPECT_EQ(top->would_make_40_man_roster(candidate, &forty_man_fit), fresh);
            EXPECT_EQ(marks_of(candidate), fresh_marks);
            return fresh;
        };
        top->would_make_roster(weak, true, true, &fit);
        EXPECT_FALSE(judged_alike(weak));
        top->would_make_roster(strong, true, true, &fit);
        judged_alike(strong);
        ASSERT_TRUE(forty_man_fit.known);
        ORGANIZATION_FIT rival_fit;
        if (between == MEMBER_TEST)
            top->would_make_roster(members.back(), true, true, &fit);
        if (between == OTHER_CLUB)
            for (PLAYER* candidate : {weak, strong})
                rival->would_make_roster(candidate, true, true, &rival_fit);
        EXPECT_TRUE(judged_alike(members.front()));
        EXPECT_FALSE(judged_alike(weak));
        settle_forty_man_values(&forty_man_fit);
    }
}

// A weak outsider is out of reach by talent, but once he is on the club's
// 40-man list as a ranked prospect the prospect pass takes him: the kept
// 40-man side, worked out before he was listed, must see the changed slots
// and work him out in full, as must a member asked after an outsider.
TEST_F(RosterFit, AFortyManSideKeptBeforeTheSlotsChangedJudgesAsTheFullTest)
{
    seven_batters();
    PLAYER* weak = outsider(batter(60));
    PLAYER* strong = outsider(batter(250));
    SCOUTED_VALUES_STEP step;
    FORTY_MAN_FIT fit;
    const auto judged_alike = [&](PLAYER* candidate, const char* when) {
        const bool fresh = top->would_make_40_man_roster(candidate);
        const std::vector<int> fresh_marks = marks_of(candidate);
        EXPECT_EQ(top->would_make_40_man_roster(candidate, &fit), fresh) << when;
        EXPECT_EQ(marks_of(candidate), fresh_marks) << when;
        return fresh;
    };
    judged_alike(strong, "a strong outsider");
    EXPECT_FALSE(judged_alike(weak, "a weak outsider"));
    ASSERT_TRUE(fit.known);
    put(top, ROSTER_40_MAN, weak->id);
    weak->prospect_rank = 1;
    EXPECT_TRUE(judged_alike(weak, "listed since as a prospect"));
    EXPECT_TRUE(judged_alike(members.front(), "an active member"));
    judged_alike(strong, "a strong outsider again");
}

// The roster test's kept side looks its candidates up in the organisation
// list it was worked out for: a member asked after outsiders, with the
// kept side in place, is judged as the test without it judges him.
TEST_F(RosterFit, ARosterSideKeptForOutsidersJudgesAMemberAsAFreshTest)
{
    league->rules_active_roster_limit = 3;
    seven_batters();
    PLAYER* weak = outsider(batter(60));
    PLAYER* strong = outsider(batter(250));
    SCOUTED_VALUES_STEP step;
    ORGANIZATION_FIT fit;
    const auto judged_alike = [&](PLAYER* candidate, const char* when) {
        const bool fresh = top->would_make_roster(candidate, true, true);
        const std::vector<int> fresh_marks = marks_of(candidate);
        EXPECT_EQ(top->would_make_roster(candidate, true, true, &fit), fresh) << when;
        EXPECT_EQ(marks_of(candidate), fresh_marks) << when;
        return fresh;
    };
    EXPECT_FALSE(judged_alike(weak, "a weak outsider"));
    judged_alike(strong, "a strong outsider");
    ASSERT_TRUE(fit.known);
    judged_alike(members.back(), "the best member");
    judged_alike(members.front(), "the weakest member");
    EXPECT_FALSE(judged_alike(weak, "the weak outsider again"));
}

TEST_F(RosterFit, FortyManSelection)
{
    // No organisation: any candidate makes it.
    PLAYER* candidate = rated(add_player(6), 6);
    EXPECT_TRUE(top->would_make_40_man_roster(candidate));

    // Two places: the active player is locked in; the ranked prospect on the
    // 40-man list goes ahead of the more talented candidate.
    league->rules_secondary_roster_limit = 2;
    auto* sub_league = new SUB_LEAGUE;
    auto* division = new DIVISION;
    sub_league->divisions.add(division);
    league->sub_leagues.add(sub_league);
    division->add_team_id(top->team_id);  // ranks up to 4 are within reach
    PLAYER* regular = rated(player_of(top, true), 6);
    PLAYER* prospect = rated(player_of(top, false), 6);
    put(top, ROSTER_40_MAN, prospect->id);
    prospect->contract.is_major = 1;
    prospect->prospect_rank = 3;
    PLAYER* better = player_of(top, false);
    TEST_PLAYER_PROFILE profile{6};
    profile.batting = {160, 160, 160, 160, 5, 160, 160};
    make_test_player(*better, profile);
    better->contract.is_major = 1;
    EXPECT_FALSE(top->would_make_40_man_roster(better));
    EXPECT_TRUE(top->would_make_40_man_roster(regular));
    prospect->prospect_rank = 0;  // unranked: talent decides
    EXPECT_TRUE(top->would_make_40_man_roster(better));
    // A question changes no roster standing.
    prospect->is_on_secondary = 1;
    prospect->just_signed = 1;
    top->would_make_40_man_roster(better);
    EXPECT_EQ(prospect->is_on_secondary, 1);
    EXPECT_EQ(prospect->just_signed, 1);
}
