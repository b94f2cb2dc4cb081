#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/contracts/scouted_working_values.h"
#include "model/database/database.h"
#include "model/player/free_agency_day.h"
#include "model/player/player.h"
#include "model/player/player_values.h"
#include "model/player/pricing_test_leagues.h"
#include "model/player/starter_bar_leagues.h"
#include "model/player/test_player.h"
#include "model/staff/coach.h"
#include "platform/ptrarray.h"

namespace {

// The pricing leagues and a general manager whose tilts price apart from
// nobody's.
class ScoutedWorkingValues : public PricingTestLeagues {
protected:
    void SetUp() override
    {
        PricingTestLeagues::SetUp();
        // The kept views are kept by id across records: a view another test
        // left for a player of the same id and ratings would serve the first
        // pricing here, which the tests count on being priced afresh.
        forget_kept_blocks();
        auto* coach = new COACH();
        database.coaches.add(coach);
        coach->id = database.coaches.count;
        coach->favor_pitching_to_hitting = 20;
        coach->favor_veterans_to_prospects = 5;
        gm_id = coach->id;
    }

    void make(PLAYER& p, bool pitcher)
    {
        const TEST_PLAYER_PROFILE profile = hitter_or_starter_profile(pitcher, 60);
        make_test_player(p, profile);
        p.id = 9;
        p.age = 30;
        p.league_id = MINOR_ID;
        p.stats_value_computed = 1;
        p.pitching_stats_value_computed = 1;
        p.values.stats_value = 900;
        p.values.pitching_stats_value = 900;
        p.values.stats_mod = 50;
    }

    // His scouted block as the viewer sees him now, priced afresh.
    PLAYER_VALUES fresh(PLAYER& p, int32_t viewer)
    {
        PLAYER_VALUES block;
        p.calc_values(database.get_coach(viewer), &block, false, false, DATABASE::get_main_league(&database));
        return block;
    }

    int32_t gm_id = 0;
};

// While the clubs shop a viewer's pricing is kept for the day, yet whatever
// it read besides his ratings may change meanwhile (a signing moves him to
// another league, his stats part is worked out again): after each such
// change the block must be what a fresh pricing gives, and the change must
// move it (else the case proves nothing).
TEST_F(ScoutedWorkingValues, TheDaysPricingNeverOutlivesWhatMayChangeWhileTheClubsShop)
{
    using CHANGE = std::function<void(PLAYER&, int32_t& viewer)>;
    const struct {
        const char* name;
        bool pitcher;
        CHANGE change;
    } cases[] = {
        {"his league", true, [](auto& p, auto&) { p.league_id = LEAGUE_ID; }},
        {"turned batter", true, [](auto& p, auto&) { p.position = 6; }},
        {"pitcher's stats part", true, [](auto& p, auto&) { p.values.pitching_stats_value = 400; }},
        {"pitcher's stats part dropped", true, [](auto& p, auto&) { p.pitching_stats_value_computed = 0; }},
        {"batter's stats part", false, [](auto& p, auto&) { p.values.stats_value = 400; }},
        {"stats weight", false, [](auto& p, auto&) { p.values.stats_mod = 90; }},
        {"batter's stats part dropped", false, [](auto& p, auto&) { p.stats_value_computed = 0; }},
        {"age", false, [](auto& p, auto&) { p.age = 35; }},
        {"his ratings, by a storyline", true,
         [](auto& p, auto&) {
             p.internal_pitching_ratings_overall.control += 15;
             renew_open_keep_scopes();
         }},
        {"another viewer", false, [this](auto&, auto& viewer) { viewer = viewer == 0 ? gm_id : 0; }},
    };
    // The managers' daily step keeps as a day does, and a list is priced
    // as each of its players alone.
    for (const auto& c : cases) {
        for (const bool managers_step : {false, true}) {
            for (const bool as_list : {false, true}) {
                for (int32_t first_viewer : {0, gm_id}) {
                    PLAYER p;
                    make(p, c.pitcher);
                    PTRARRAY list;
                    list.add(&p);
                    const auto price = [&](int32_t viewer) {
                        if (as_list)
                            update_scouted_values_for_players(viewer, &list, nullptr);
                        else
                            update_scouted_values_for_player(viewer, &p);
                    };
                    int32_t viewer = first_viewer;
                    std::optional<FREE_AGENCY_DAY> day;
                    std::optional<STEADY_RATINGS_STEP> step;
                    if (managers_step)
                        step.emplace();
                    else
                        day.emplace();
                    price(viewer);
                    const PLAYER_VALUES before = p.scouted_values;
                    ASSERT_TRUE(same(before, fresh(p, viewer))) << c.name;
                    c.change(p, viewer);
                    p.scouted_values = PLAYER_VALUES();
                    price(viewer);
                    const PLAYER_VALUES expected = fresh(p, viewer);
                    EXPECT_TRUE(same(p.scouted_values, expected))
                        << c.name << (managers_step ? " in the managers' step" : " in a day")
                        << (as_list ? " as a list" : "") << " (first viewer " << first_viewer << "): overall "
                        << p.scouted_values.overall_value << " kept, " << expected.overall_value << " fresh";
                    EXPECT_FALSE(same(before, expected)) << c.name << " moved nothing";
                }
            }
        }
    }
}

// Free-agency days and the managers' steps follow one another, his ratings
// moving between them: each pricing kept under one is taken back within it
// and never under a later one of either kind, nested or not.
TEST_F(ScoutedWorkingValues, APricingKeptForOneStepOrDayNeverServesTheNext)
{
    PLAYER p;
    make(p, true);
    PTRARRAY list;
    list.add(&p);
    PLAYER_VALUES last;
    for (int32_t round = 0; round < 6; ++round) {
        std::optional<FREE_AGENCY_DAY> day;
        std::optional<STEADY_RATINGS_STEP> step;
        if (round % 3 != 1)
            day.emplace();
        if (round % 3 != 0)
            step.emplace();
        update_scouted_values_for_players(gm_id, &list, nullptr);
        const PLAYER_VALUES priced = p.scouted_values;
        EXPECT_TRUE(same(priced, fresh(p, gm_id))) << "round " << round;
        if (round > 0) {
            EXPECT_FALSE(same(priced, last)) << "round " << round << ": the change moved nothing";
        }
        p.scouted_values = PLAYER_VALUES();
        update_scouted_values_for_player(gm_id, &p);
        EXPECT_TRUE(same(p.scouted_values, priced)) << "round " << round << ": not kept within";
        last = priced;
        step.reset();
        day.reset();
        p.internal_pitching_ratings_overall.control += 15;
    }
}

// The day's pricing is taken back within the day and outside any
// evaluation step; his ratings move only between days, and the next day
// sees them.
TEST_F(ScoutedWorkingValues, TheDaysPricingIsTakenBackWithinTheDayOnly)
{
    PLAYER p;
    make(p, true);
    PLAYER_VALUES first;
    {
        FREE_AGENCY_DAY day;
        update_scouted_values_for_player(gm_id, &p);
        first = p.scouted_values;
        p.scouted_values = PLAYER_VALUES();
        update_scouted_values_for_player(gm_id, &p);
        EXPECT_TRUE(same(p.scouted_values, first));
        {
            SCOUTED_VALUES_STEP step;
            update_scouted_values_for_player(gm_id, &p);
            EXPECT_TRUE(same(p.scouted_values, first)) << "in a step";
        }
    }
    p.internal_pitching_ratings_overall.control += 40;
    update_scouted_values_for_player(gm_id, &p);
    const PLAYER_VALUES between = p.scouted_values;
    EXPECT_FALSE(same(between, first)) << "the change moved nothing";
    EXPECT_TRUE(same(between, fresh(p, gm_id)));
    p.internal_pitching_ratings_overall.control += 40;
    FREE_AGENCY_DAY next_day;
    update_scouted_values_for_player(gm_id, &p);
    EXPECT_FALSE(same(p.scouted_values, between)) << "the next day took back an earlier pricing";
    EXPECT_TRUE(same(p.scouted_values, fresh(p, gm_id)));
}

// A list is priced with look-aheads that stop short of its end: lists
// shorter and longer than any look-ahead, with passed-over places among
// them, price every player of theirs as he is priced alone, the last ones
// too; and so does the same list asked again, under no scope, a day, or an
// evaluation step within a day, whatever the first asking kept.
TEST_F(ScoutedWorkingValues, AListOfAnyLengthPricesEachOfItsPlayersAsAlone)
{
    constexpr int32_t MOST = 24;
    std::vector<PLAYER> players(MOST);
    for (int32_t i = 0; i < MOST; ++i) {
        PLAYER& p = players[size_t(i)];
        make(p, i % 2 == 0);
        p.id = 100 + i;
        // Each priced apart from the one before it.
        p.age = int16_t(22 + i % 13);
        p.values.stats_value = int16_t(500 + 20 * i);
        p.values.pitching_stats_value = int16_t(500 + 20 * i);
    }
    enum SCOPE { NONE, DAY, STEP_IN_DAY };
    for (const SCOPE scope : {NONE, DAY, STEP_IN_DAY}) {
        for (const int32_t count : {1, 2, 3, 5, 8, 9, 10, 11, 13, 17, MOST}) {
            for (const int32_t variant : {0, 1, 2}) {
                const bool with_gaps = variant == 1;
                const bool keep_days = variant != 2;
                std::optional<FREE_AGENCY_DAY> day;
                std::optional<SCOUTED_VALUES_STEP> step;
                if (scope != NONE)
                    day.emplace();
                if (scope == STEP_IN_DAY)
                    step.emplace();
                std::vector<PLAYER*> list;
                for (int32_t i = 0; i < count; ++i)
                    list.push_back(with_gaps && i % 4 == 1 ? nullptr : &players[size_t(i)]);
                PLAYER_VALUES garbage;
                garbage.overall_value = -7;
                for (const int32_t asking : {1, 2}) {
                    for (PLAYER& p : players)
                        p.scouted_values = garbage;
                    update_scouted_values_for_players(gm_id, list.data(), count, keep_days);
                    for (int32_t i = 0; i < MOST; ++i) {
                        PLAYER& p = players[size_t(i)];
                        const bool listed = i < count && list[size_t(i)] != nullptr;
                        const PLAYER_VALUES expected = listed ? fresh(p, gm_id) : garbage;
                        EXPECT_TRUE(same(p.scouted_values, expected))
                            << "place " << i << " of " << count << (with_gaps ? " with gaps" : "")
                            << (keep_days ? "" : " not kept for the day") << " in scope " << scope << ", asking "
                            << asking << (listed ? "" : ", passed over");
                    }
                }
            }
        }
    }
}

// A player without an id, or with a negative one, has no kept view: with
// views of players with ids kept beside him, each day's pricing of him in
// a list is priced afresh and follows his ratings.
TEST_F(ScoutedWorkingValues, APlayerWithoutAnIdIsPricedAfreshEveryDay)
{
    PLAYER kept_beside;
    make(kept_beside, true);
    kept_beside.id = 40;
    for (const int32_t id : {0, -1, -40}) {
        for (const bool pitcher : {false, true}) {
            PLAYER p;
            make(p, pitcher);
            p.id = id;
            PLAYER* list[] = {&kept_beside, &p};
            PLAYER_VALUES before;
            for (int32_t round = 0; round < 2; ++round) {
                p.value_price_cache.valid = false;
                p.staff_price_cache.valid = false;
                {
                    FREE_AGENCY_DAY day;
                    update_scouted_values_for_players(gm_id, list, 2, true);
                }
                const std::string where = "id " + std::to_string(id) + (pitcher ? ", a pitcher" : "") +
                                          ", round " + std::to_string(round);
                EXPECT_TRUE(p.value_price_cache.valid || p.staff_price_cache.valid) << where << ": not priced";
                EXPECT_TRUE(same(p.scouted_values, fresh(p, gm_id))) << where;
                if (round > 0) {
                    EXPECT_FALSE(same(p.scouted_values, before)) << where << ": the change moved nothing";
                }
                before = p.scouted_values;
                p.internal_pitching_ratings_overall.control += 30;
                p.internal_batting_ratings_overall.eye += 30;
            }
        }
    }
}

// Within a day a view the kept views serve is not taken as the day's
// pricing, which stays the one priced afresh: a batter whose league moves
// (his view does not read it, the day's pricing is keyed on it) and moves
// back is priced as afresh on every asking, and the day's pricing serves
// again once he is back.
TEST_F(ScoutedWorkingValues, AViewServedWithinTheDayLeavesTheDaysPricingAsItWas)
{
    PLAYER p;
    make(p, false);
    PTRARRAY list;
    list.add(&p);
    FREE_AGENCY_DAY day;
    update_scouted_values_for_players(gm_id, &list, nullptr);
    const PLAYER_VALUES first = p.scouted_values;
    EXPECT_TRUE(same(first, fresh(p, gm_id)));
    for (const int32_t league_id : {LEAGUE_ID, MINOR_ID, LEAGUE_ID, MINOR_ID}) {
        p.league_id = league_id;
        p.scouted_values = PLAYER_VALUES();
        update_scouted_values_for_players(gm_id, &list, nullptr);
        EXPECT_TRUE(same(p.scouted_values, fresh(p, gm_id))) << "league " << league_id;
        p.scouted_values = PLAYER_VALUES();
        update_scouted_values_for_player(gm_id, &p);
        EXPECT_TRUE(same(p.scouted_values, fresh(p, gm_id))) << "league " << league_id << ", alone";
    }
    // Back in his first league the day's pricing is what serves him, even
    // with the kept views gone.
    forget_kept_blocks();
    p.value_price_cache.valid = false;
    p.staff_price_cache.valid = false;
    update_scouted_values_for_players(gm_id, &list, nullptr);
    EXPECT_TRUE(same(p.scouted_values, first));
    EXPECT_FALSE(p.value_price_cache.valid || p.staff_price_cache.valid) << "priced again";
}

// Two viewers take turns at a player within a step or a day, the other's
// view served from the kept views: served in a list's walk (and outside an
// evaluation step also served alone), it never takes the place of the
// first viewer's kept pricing, which serves him again unpriced; and neither
// viewer is ever served the other's block.
TEST_F(ScoutedWorkingValues, AViewServedToAnotherViewerLeavesTheStepsAndDaysPricingInPlace)
{
    enum SCOPE { DAY, STEP_IN_DAY, MANAGERS_STEP };
    for (const SCOPE scope : {DAY, STEP_IN_DAY, MANAGERS_STEP}) {
        for (const bool pitcher : {false, true}) {
            for (const bool as_list : {false, true}) {
                forget_kept_blocks();
                PLAYER p;
                make(p, pitcher);
                PTRARRAY list;
                list.add(&p);
                const auto price = [&](int32_t viewer) {
                    p.scouted_values = PLAYER_VALUES();
                    p.value_price_cache.valid = false;
                    p.staff_price_cache.valid = false;
                    if (as_list)
                        update_scouted_values_for_players(viewer, &list, nullptr);
                    else
                        update_scouted_values_for_player(viewer, &p);
                    return p.value_price_cache.valid || p.staff_price_cache.valid;
                };
                const std::string where = std::string(pitcher ? "a pitcher" : "a batter") +
                                          (as_list ? " in a list" : " alone") + ", scope " + std::to_string(scope);
                // Nobody's view kept from before, to be served in the scope.
                price(0);
                std::optional<FREE_AGENCY_DAY> day;
                std::optional<SCOUTED_VALUES_STEP> step;
                std::optional<STEADY_RATINGS_STEP> managers;
                if (scope == MANAGERS_STEP)
                    managers.emplace();
                else
                    day.emplace();
                if (scope == STEP_IN_DAY)
                    step.emplace();
                EXPECT_TRUE(price(gm_id)) << where << ": the manager's first pricing served";
                const PLAYER_VALUES managers_view = p.scouted_values;
                EXPECT_TRUE(same(managers_view, fresh(p, gm_id))) << where;
                EXPECT_FALSE(price(0)) << where << ": nobody's view not served";
                EXPECT_TRUE(same(p.scouted_values, fresh(p, 0))) << where << ": nobody's view";
                EXPECT_FALSE(same(p.scouted_values, managers_view)) << where << ": the views do not differ";
                // With the kept views gone, only the manager's own kept
                // pricing can serve him.
                forget_kept_blocks();
                const bool left_in_place = as_list || scope != STEP_IN_DAY;
                EXPECT_EQ(price(gm_id), !left_in_place) << where << ": the manager's pricing kept or not";
                EXPECT_TRUE(same(p.scouted_values, managers_view)) << where;
                EXPECT_TRUE(price(0)) << where << ": nobody's view served from the manager's";
                EXPECT_TRUE(same(p.scouted_values, fresh(p, 0))) << where << ": nobody's view again";
            }
        }
    }
}

// A list priced without keeping its pricing for the day leaves the day's
// earlier pricing of a player in place: each later asking of the day, under
// what that one was priced for or under what the list priced, is what a
// fresh pricing gives.
TEST_F(ScoutedWorkingValues, AListNotKeptForTheDayLeavesEveryLaterAskingRight)
{
    for (const bool pitcher : {false, true}) {
        PLAYER p;
        make(p, pitcher);
        PLAYER* list[] = {&p};
        FREE_AGENCY_DAY day;
        // Kept for the day as his stats part stands at first.
        update_scouted_values_for_player(gm_id, &p);
        const PLAYER_VALUES first = p.scouted_values;
        const auto asked_alone_is_fresh = [&](const char* when) {
            p.scouted_values = PLAYER_VALUES();
            update_scouted_values_for_player(gm_id, &p);
            EXPECT_TRUE(same(p.scouted_values, fresh(p, gm_id))) << when << (pitcher ? ", a pitcher" : "");
        };
        // The list prices him afresh under another stats part, not kept.
        p.values.stats_value = 400;
        p.values.pitching_stats_value = 400;
        p.scouted_values = PLAYER_VALUES();
        update_scouted_values_for_players(gm_id, list, 1, false);
        EXPECT_TRUE(same(p.scouted_values, fresh(p, gm_id)));
        EXPECT_FALSE(same(p.scouted_values, first)) << "the change moved nothing";
        asked_alone_is_fresh("asked alone after the list");
        // Back as he was: the day's first pricing serves again.
        p.values.stats_value = 900;
        p.values.pitching_stats_value = 900;
        asked_alone_is_fresh("back as at first");
        EXPECT_TRUE(same(p.scouted_values, first));
        p.values.stats_value = 400;
        p.values.pitching_stats_value = 400;
        update_scouted_values_for_players(gm_id, list, 1, false);
        asked_alone_is_fresh("the list again, then alone");
    }
}

// A viewer's pricing kept from an earlier free-agency day or managers'
// step is served again, without being priced, while everything it was
// priced from holds; his ratings may have moved in between. After each
// change it reads, each form of the pricing must give what a pricing with
// nothing kept gives, starter bars too, and the change must move it (else
// the case proves nothing); after a change of what it does not read, it
// must be served as it was.
TEST_F(ScoutedWorkingValues, APricingOfAnEarlierDayServesOnlyWhileWhatItWasPricedFromHolds)
{
    // Another general manager who judges as the fixture's does.
    auto* twin = new COACH();
    twin->favor_pitching_to_hitting = 20;
    twin->favor_veterans_to_prospects = 5;
    database.coaches.add(twin);
    twin->id = database.coaches.count;
    const int32_t twin_id = twin->id;
    using CHANGE = std::function<void(PLAYER&, COACH& gm, int32_t& viewer)>;
    const struct {
        const char* name;
        bool pitcher;
        bool read;  // whether the pricing reads what the case changes
        CHANGE change;
    } cases[] = {
        {"overall control", true, true, [](auto& p, auto&, auto&) { p.internal_pitching_ratings_overall.control += 15; }},
        {"a talent pitch", true, true,
         [](auto& p, auto&, auto&) { p.internal_pitching_ratings_pitches_talent.slider = 200; }},
        {"stamina", true, true, [](auto& p, auto&, auto&) { p.internal_pitching_ratings_misc.stamina = 30; }},
        {"eye vs left", false, true, [](auto& p, auto&, auto&) { p.internal_batting_ratings_vsl.eye += 40; }},
        {"infield range", false, true, [](auto& p, auto&, auto&) { p.internal_fielding_ratings.infield_range = 150; }},
        {"triples share", false, true, [](auto& p, auto&, auto&) { p.triples_share = 0.4; }},
        {"pitcher's stats part", true, true, [](auto& p, auto&, auto&) { p.values.pitching_stats_value = 400; }},
        {"stats weight", false, true, [](auto& p, auto&, auto&) { p.values.stats_mod = 90; }},
        {"age", false, true, [](auto& p, auto&, auto&) { p.age = 35; }},
        {"turned batter", true, true, [](auto& p, auto&, auto&) { p.position = 6; }},
        {"his league", true, true, [](auto& p, auto&, auto&) { p.league_id = LEAGUE_ID; }},
        {"the main league's stuff", true, true, [this](auto&, auto&, auto&) { league->avg_rating_stuff = 400; }},
        {"the minor league's equivalency", true, true,
         [this](auto&, auto&, auto&) { minor->ml_equivalencies_k = 4.0; }},
        {"the viewer's pitching over hitting", true, true,
         [](auto&, auto& gm, auto&) { gm.favor_pitching_to_hitting = -20; }},
        {"the viewer's average over on-base", false, true, [](auto&, auto& gm, auto&) { gm.favor_avg_to_obp = 5; }},
        {"the viewer's veterans over prospects", false, true,
         [](auto&, auto& gm, auto&) { gm.favor_veterans_to_prospects = -5; }},
        {"nobody's judgement", false, true, [](auto&, auto&, auto& viewer) { viewer = 0; }},
        {"his listed ratings", false, false, [](auto& p, auto&, auto&) { p.batting_ratings_overall.contact = 10; }},
        {"the batting of a pitcher", true, false,
         [](auto& p, auto&, auto&) { p.internal_batting_ratings_overall.power += 40; }},
        {"another viewer of the same judgement", true, false, [&](auto&, auto&, auto& viewer) { viewer = twin_id; }},
    };
    enum FORM { ALONE, LIST, NOT_KEPT_FOR_THE_DAY };
    for (const auto& c : cases) {
        for (const FORM form : {ALONE, LIST, NOT_KEPT_FOR_THE_DAY}) {
            for (const bool then_managers_step : {false, true}) {
                league->avg_rating_stuff = 100;
                minor->ml_equivalencies_k = 1.0;
                COACH& gm = *database.get_coach(gm_id);
                gm.favor_pitching_to_hitting = 20;
                gm.favor_avg_to_obp = 0;
                gm.favor_veterans_to_prospects = 5;
                forget_kept_blocks();
                PLAYER p;
                make(p, c.pitcher);
                PLAYER* list[] = {&p};
                PTRARRAY listed;
                listed.add(&p);
                const LEAGUE* main = DATABASE::get_main_league(&database);
                PRICED_STARTER_BARS bars;
                const auto price = [&](int32_t viewer) {
                    p.scouted_values = PLAYER_VALUES();
                    bars = PRICED_STARTER_BARS();
                    if (form == ALONE)
                        update_scouted_values_for_player(viewer, &p, main, &bars);
                    else if (form == LIST)
                        update_scouted_values_for_players(viewer, &listed, nullptr);
                    else
                        update_scouted_values_for_players(viewer, list, 1, false);
                };
                int32_t viewer = gm_id;
                {
                    FREE_AGENCY_DAY day;
                    price(viewer);
                }
                const PLAYER_VALUES before = p.scouted_values;
                c.change(p, gm, viewer);
                p.value_price_cache.valid = false;
                p.staff_price_cache.valid = false;
                {
                    std::optional<FREE_AGENCY_DAY> day;
                    std::optional<STEADY_RATINGS_STEP> step;
                    if (then_managers_step)
                        step.emplace();
                    else
                        day.emplace();
                    price(viewer);
                }
                const bool priced = p.value_price_cache.valid || p.staff_price_cache.valid;
                const PLAYER_VALUES served = p.scouted_values;
                const PRICED_STARTER_BARS served_bars = bars;
                forget_kept_blocks();
                p.value_price_cache.valid = false;
                p.staff_price_cache.valid = false;
                PLAYER_VALUES expected;
                PRICED_STARTER_BARS expected_bars;
                p.calc_values(database.get_coach(viewer), &expected, false, false, main, &expected_bars);
                const std::string where = std::string(c.name) + (form == ALONE ? " alone" : " in a list") +
                                          (form == NOT_KEPT_FOR_THE_DAY ? " not kept for the day" : "") +
                                          (then_managers_step ? ", then in the managers' step" : ", then a day");
                EXPECT_TRUE(same(served, expected)) << where << ": overall " << served.overall_value << " served, "
                                                    << expected.overall_value << " fresh";
                EXPECT_EQ(c.read, !same(before, expected)) << where << (c.read ? " moved nothing" : " moved it");
                EXPECT_EQ(c.read, priced) << where << (c.read ? ": served" : ": priced again");
                if (form == ALONE) {
                    EXPECT_EQ(served_bars.known, expected_bars.known) << where;
                    for (int32_t k = 0; k < 2 && expected_bars.known; ++k) {
                        EXPECT_EQ(served_bars.bars[k].grade, expected_bars.bars[k].grade) << where;
                        EXPECT_EQ(served_bars.bars[k].good, expected_bars.bars[k].good) << where;
                        EXPECT_EQ(served_bars.bars[k].level, expected_bars.bars[k].level) << where;
                    }
                }
            }
        }
    }
}

// A list's walk reads each league's facts once for all the pitchers it
// meets of that league: pitchers of leagues whose ids share a place in what
// the walk keeps (6 and 14, 5 and 13 and -3, 13 and -3 finding no league),
// and of none, asked in turn, must each be judged by his own league's facts,
// whether his kept view still holds (served) or his league moved since
// (priced afresh), and whichever league was asked before him.
TEST_F(ScoutedWorkingValues, AListsPitchersAreEachJudgedByTheirOwnLeague)
{
    auto* other = new LEAGUE;
    other->league_id = 14;
    other->league_level = 4;
    other->season_year = CURRENT_YEAR;
    other->ml_equivalencies_k = 4.0;
    database.world->leagues.add(other);
    const int32_t leagues[] = {MINOR_ID, 14, MINOR_ID, LEAGUE_ID, 13, 14, -3, 0, LEAGUE_ID, 14};
    constexpr size_t COUNT = std::size(leagues);
    std::vector<PLAYER> players(COUNT);
    PTRARRAY listed;
    for (size_t i = 0; i < COUNT; ++i) {
        make(players[i], true);
        players[i].id = int32_t(200 + i);
        players[i].league_id = leagues[i];
        listed.add(&players[i]);
    }
    const LEAGUE* main = DATABASE::get_main_league(&database);
    // Each pass a day of its own, so that only the kept views may serve.
    const auto walk = [&] {
        for (PLAYER& p : players) {
            p.scouted_values = PLAYER_VALUES();
            p.value_price_cache.valid = false;
            p.staff_price_cache.valid = false;
        }
        FREE_AGENCY_DAY day;
        update_scouted_values_for_players(gm_id, &listed, nullptr);
    };
    // What a fresh pricing gives him: a twin of his ratings and league
    // without an id, which no kept view serves.
    const auto fresh_of = [&](const PLAYER& p) {
        PLAYER twin;
        make(twin, true);
        twin.id = 0;
        twin.league_id = p.league_id;
        PLAYER_VALUES block;
        twin.calc_values(database.get_coach(gm_id), &block, false, false, main);
        return block;
    };
    // Each pitcher's block as a fresh pricing gives it, priced afresh
    // exactly where his league's facts moved since the walk before.
    std::vector<STARTER_BAR_LEAGUES> facts_before(COUNT);
    const auto check = [&](const char* pass) {
        for (size_t i = 0; i < COUNT; ++i) {
            PLAYER& p = players[i];
            const STARTER_BAR_LEAGUES facts = starter_bar_leagues(p, main);
            const bool moved = std::memcmp(&facts, &facts_before[i], sizeof facts) != 0;
            const bool priced = p.value_price_cache.valid || p.staff_price_cache.valid;
            EXPECT_TRUE(same(p.scouted_values, fresh_of(p))) << pass << ": place " << i << " of league " << p.league_id;
            EXPECT_EQ(priced, moved) << pass << ": place " << i << " of league " << p.league_id;
            facts_before[i] = facts;
        }
    };
    // The leagues that share a place price apart (else the case proves
    // nothing).
    ASSERT_FALSE(same(fresh_of(players[0]), fresh_of(players[1])));
    ASSERT_FALSE(same(fresh_of(players[0]), fresh_of(players[3])));
    walk();
    for (size_t i = 0; i < COUNT; ++i)
        facts_before[i] = starter_bar_leagues(players[i], main);
    walk();
    check("nothing changed");
    // To the next one's league: 6 to 14, 5 to 13 (none found: the same facts
    // as the main league's), -3 to 0 (the same) and 14 to 6.
    for (size_t i = 0; i < COUNT; i += 3)
        players[i].league_id = leagues[(i + 1) % COUNT];
    walk();
    check("some moved");
    walk();
    check("nothing changed since");
}

}  // namespace

namespace {

// The scaling rounds each value half away from zero as std::lround does,
// halves and the doubles just below them included, on both signs; the
// overall value before it is kept.
TEST(ScaleScoutedValues, RoundsEachValueAsTheLibraryDoes)
{
    const double factors[] = {0.0, -0.0, 0.5, -0.5, 0.25, -0.25, 0.1, -0.1, 1.0 / 3, -2.0 / 3,
                              0.49999999999999994, -0.49999999999999994, 0.05, 1e9, -1e9, 7.5, -7.5};
    const int16_t values[] = {0, 1, -1, 2, -3, 10, -10, 999, 1000, -1000, 1234, 2500, 32767, -32768};
    for (const double f : factors) {
        for (const int16_t v : values) {
            for (const bool talent_too : {false, true}) {
                PLAYER p;
                p.scouted_values.overall_value = v;
                p.scouted_values.offensive_value = int16_t(v / 2);
                p.scouted_values.pitching_value = int16_t(-v / 3);
                p.scouted_values.pitching_value_vsl = int16_t(v / 5);
                p.scouted_values.talent_value = int16_t(v / 7);
                const PLAYER_VALUES before = p.scouted_values;
                scale_scouted_values(&p, f, talent_too);
                const auto expected = [f](int16_t x) { return int16_t(x + std::lround(f * x)); };
                const PLAYER_VALUES& after = p.scouted_values;
                EXPECT_EQ(p.scouted_overall_before, before.overall_value);
                EXPECT_EQ(after.overall_value, expected(before.overall_value)) << f << " " << v;
                EXPECT_EQ(after.offensive_value, expected(before.offensive_value)) << f << " " << v;
                EXPECT_EQ(after.pitching_value, expected(before.pitching_value)) << f << " " << v;
                EXPECT_EQ(after.talent_value, talent_too ? expected(before.talent_value) : before.talent_value);
                EXPECT_EQ(after.pitching_value_vsl,
                          talent_too ? before.pitching_value_vsl : expected(before.pitching_value_vsl));
            }
        }
    }
}

}  // namespace

// The clubs' roster runs judge an organisation through one of its staff:
// each evaluator sees the same players through his own preferences, so two
// of different judgement value them apart, and nobody's view (no
// evaluator, or an id naming no coach) is the truth, his own block. Asked
// again, whoever asked in between and however the last run scaled the
// working copy, an evaluator sees the same block: within a day's keeping,
// the managers' step and under none.
TEST_F(ScoutedWorkingValues, EachEvaluatorSeesThePlayersThroughHisOwnJudgement)
{
    auto* other = new COACH();
    database.coaches.add(other);
    other->id = database.coaches.count;
    other->favor_speed_to_power = -4;
    other->favor_avg_to_obp = 3;
    other->favor_defense_to_offense = 2;
    other->favor_pitching_to_hitting = -10;
    other->favor_veterans_to_prospects = -5;
    const int32_t other_id = other->id;
    const int32_t nobody = other_id + 50;

    const LEAGUE* main = DATABASE::get_main_league(&database);
    PLAYER batter;
    PLAYER pitcher;
    make(batter, false);
    make(pitcher, true);
    batter.id = 21;
    pitcher.id = 22;
    PTRARRAY list;
    list.add(&batter);
    list.add(nullptr);
    list.add(&pitcher);

    enum SCOPE { NONE, DAY, MANAGERS_STEP };
    for (const SCOPE scope : {NONE, DAY, MANAGERS_STEP}) {
        SCOPED_TRACE(scope);
        std::optional<FREE_AGENCY_DAY> day;
        std::optional<STEADY_RATINGS_STEP> step;
        if (scope == DAY)
            day.emplace();
        if (scope == MANAGERS_STEP)
            step.emplace();
        for (PLAYER* p : {&batter, &pitcher})
            p->calc_values(nullptr, nullptr, false, false, main);
        const auto seen_by = [&](int32_t evaluator, PLAYER& p) {
            update_scouted_ratings_for_players(evaluator, &list);
            return p.scouted_values;
        };
        for (PLAYER* p : {&batter, &pitcher}) {
            SCOPED_TRACE(p->position == 1 ? "pitcher" : "batter");
            const PLAYER_VALUES by_gm = seen_by(gm_id, *p);
            const PLAYER_VALUES by_other = seen_by(other_id, *p);
            EXPECT_TRUE(same(by_gm, fresh(*p, gm_id)));
            EXPECT_TRUE(same(by_other, fresh(*p, other_id)));
            EXPECT_NE(by_gm.overall_value, by_other.overall_value);
            EXPECT_NE(by_gm.overall_value, p->values.overall_value);
            for (const int32_t none : {0, nobody})
                EXPECT_TRUE(same(seen_by(none, *p), p->values)) << "evaluator " << none;
            // A run scales the working copy in place; the next refresh by
            // the same evaluator gives back what he sees.
            scale_scouted_values(p, 0.3, true);
            EXPECT_TRUE(same(seen_by(gm_id, *p), by_gm));
            EXPECT_TRUE(same(seen_by(other_id, *p), by_other));
            scale_scouted_values(p, -0.2, false);
            EXPECT_TRUE(same(seen_by(other_id, *p), by_other));
            EXPECT_TRUE(same(seen_by(gm_id, *p), by_gm));
        }
    }
    // No list, nothing refreshed.
    update_scouted_ratings_for_players(gm_id, nullptr);
}
