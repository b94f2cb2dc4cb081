#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <set>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/test_player.h"
#include "model/world/world.h"

namespace {

FIELDING_RATINGS all_ratings(uint8_t r)
{
    return {r, r, r, r, r, r, r, r, r};
}

// A player asked again after his ratings, height or experience changed
// gets what a player who never answered before gets from the same values.
TEST(PositionRatings, ARatingAskedAgainFollowsEveryChangeOfWhatItComesFrom)
{
    PLAYER player;
    player.internal_fielding_ratings = {90, 85, 70, 120, 95, 60, 65, 110, 100};
    player.height = 185;
    for (int32_t p = 1; p <= 9; ++p)
        player.fielding_experience[p] = static_cast<uint8_t>(20 * p);
    auto expect_as_fresh = [&player](const char* after) {
        PLAYER fresh;
        fresh.internal_fielding_ratings = player.internal_fielding_ratings;
        fresh.height = player.height;
        std::copy(std::begin(player.fielding_experience), std::end(player.fielding_experience),
                  std::begin(fresh.fielding_experience));
        for (int32_t position = 0; position <= 10; ++position)
            for (bool range : {false, true})
                for (bool scaled : {false, true})
                    EXPECT_EQ(player.calc_position_rating(range, scaled, position),
                              fresh.calc_position_rating(range, scaled, position))
                        << after << ", position " << position << (range ? " range" : "") << (scaled ? " scaled" : "");
    };
    expect_as_fresh("first asked");
    expect_as_fresh("asked again");
    player.internal_fielding_ratings.infield_range = 140;
    expect_as_fresh("infield range raised");
    player.internal_fielding_ratings.outfield_error = 30;
    expect_as_fresh("outfield error lowered");
    player.fielding_experience[6] = 200;
    expect_as_fresh("shortstop experience full");
    player.fielding_experience[2] = 10;
    expect_as_fresh("catcher experience lowered");
    player.height = 201;
    expect_as_fresh("taller");
}

// The nine ratings asked at once are the nine asked one by one, before and
// after what they come from changed; position 0 reads 0.
TEST(PositionRatings, AllPositionsAtOnceAreEachPositionAskedAlone)
{
    PLAYER player;
    player.internal_fielding_ratings = {90, 85, 70, 120, 95, 60, 65, 110, 100};
    player.height = 192;
    for (int32_t p = 1; p <= 9; ++p)
        player.fielding_experience[p] = static_cast<uint8_t>(200 - 15 * p);
    auto expect_alone = [&player](const char* after) {
        for (bool range : {false, true})
            for (bool scaled : {false, true}) {
                int16_t all[PLAYER_GAME_POSITIONS];
                std::fill(std::begin(all), std::end(all), int16_t(-1));
                player.calc_position_ratings(range, scaled, all);
                EXPECT_EQ(all[0], 0) << after;
                PLAYER fresh;
                fresh.internal_fielding_ratings = player.internal_fielding_ratings;
                fresh.height = player.height;
                std::copy(std::begin(player.fielding_experience), std::end(player.fielding_experience),
                          std::begin(fresh.fielding_experience));
                for (int32_t position = 1; position <= 9; ++position)
                    EXPECT_EQ(all[position], fresh.calc_position_rating(range, scaled, position))
                        << after << ", position " << position << (range ? " range" : "") << (scaled ? " scaled" : "");
            }
    };
    expect_alone("first asked");
    player.calc_position_rating(true, false, 4);
    expect_alone("one asked alone before");
    player.internal_fielding_ratings.catcher_arm = 30;
    expect_alone("catcher arm lowered");
    player.fielding_experience[3] = 0;
    expect_alone("first base experience gone");
    // The first and the last of the nine lie apart from the others' bytes.
    player.fielding_experience[1] = 200;
    expect_alone("pitcher experience full");
    player.fielding_experience[9] = 60;
    expect_alone("right field experience lowered");
    player.height = 170;
    expect_alone("shorter");
}

TEST(PositionRatings, ZeroTestsHeightAndExperience)
{
    struct CASE {
        const char* what;
        FIELDING_RATINGS ratings;
        int16_t height;
        int32_t position;
        uint8_t experience;
        bool experience_scaling;
        int16_t expected;
    } cases[] = {
        // IR 79 fails the shortstop minimum however good the rest is.
        {"short IR 79", {79, 200, 200, 200, 200, 200, 200, 200, 200}, 190, 6, 200, false, 0},
        {"short IR 80", {80, 200, 200, 200, 200, 200, 200, 200, 200}, 190, 6, 200, false, 100},
        // Ratings of 55 give 100 at first base before the height factor.
        {"first 190 cm", all_ratings(55), 190, 3, 0, false, 100},
        {"first 200 cm", all_ratings(55), 200, 3, 0, false, 120},
        {"first 180 cm", all_ratings(55), 180, 3, 0, false, 80},
        {"first 215 cm", all_ratings(55), 215, 3, 0, false, 150},
        {"first 230 cm", all_ratings(55), 230, 3, 0, false, 150},
        {"first 155 cm", all_ratings(55), 155, 3, 0, false, 30},
        {"first 140 cm", all_ratings(55), 140, 3, 0, false, 30},
        // Above 90 first base counts range and hands a quarter: 118, arms 200.
        {"first damped", all_ratings(200), 190, 3, 0, false, 222},
        // Below the stretch floor the rating goes negative unless he has
        // full experience there; the zero test still wins at full experience.
        {"left 20 raw", all_ratings(20), 190, 7, 100, false, -17},
        {"left 20 scaled", all_ratings(20), 190, 7, 100, true, -8},
        {"left 20 full experience", all_ratings(20), 190, 7, 200, true, 1},
        {"short IR 79 full experience", {79, 10, 10, 10, 10, 10, 10, 10, 10}, 190, 6, 200, true, 0},
        // Experience scaling halves at 100; a catcher below 50 is 0.
        {"centre scaled", all_ratings(200), 190, 8, 100, true, 111},
        {"catcher 49 scaled", all_ratings(200), 190, 2, 49, true, 0},
        {"catcher 49 raw", all_ratings(200), 190, 2, 49, false, 250},
        {"pitcher", all_ratings(100), 190, 1, 0, false, 242},
        {"designated hitter", all_ratings(200), 190, 10, 200, false, 0},
        {"position 0", all_ratings(200), 190, 0, 200, false, 0},
    };
    for (const CASE& c : cases) {
        PLAYER p;
        p.internal_fielding_ratings = c.ratings;
        p.height = c.height;
        if (c.position >= 0 && c.position < PLAYER_FIELDING_EXPERIENCE)
            p.fielding_experience[c.position] = c.experience;
        EXPECT_EQ(p.calc_position_rating(false, c.experience_scaling, c.position), c.expected) << c.what;
        // The listed ratings give the same through the listed copy.
        p.fielding_ratings = c.ratings;
        p.internal_fielding_ratings = {};
        EXPECT_EQ(p.calc_listed_position_rating(c.experience_scaling, c.position), c.expected) << c.what;
    }
}

TEST(PositionRatings, RangeWeightsAndGameDoublePlay)
{
    PLAYER p;
    p.internal_fielding_ratings = {200, 80, 0, 0, 0, 0, 0, 50, 0};
    p.height = 190;
    // Second base on range and arm: (0.9 x 200 + 0.1 x 73.7) / 0.8; with
    // the normal weights (0.55 x 200 + 0.05 x 73.7) / 0.8.
    EXPECT_EQ(p.calc_position_rating(true, false, 4), 0);  // DP below 60 fails the minimum
    p.internal_fielding_ratings.turn_doubleplay = 60;
    EXPECT_EQ(p.calc_position_rating(true, false, 4), 234);
    EXPECT_EQ(p.calc_position_rating(false, false, 4), 142);

    p.internal_fielding_ratings.turn_doubleplay = 150;
    p.fielding_experience[6] = 100;
    EXPECT_EQ(p.calc_game_doubleplay_rating(), 150);  // no game position
    p.game_block.game_position = 6;
    EXPECT_EQ(p.calc_game_doubleplay_rating(), 75);
    p.game_block.game_position = 10;
    EXPECT_EQ(p.calc_game_doubleplay_rating(), 150);
}

TEST(PositionRatings, BestPosition)
{
    // All ratings 0: his own position.
    PLAYER none;
    none.position = 7;
    EXPECT_EQ(none.find_best_position(false), 7);
    PLAYER unset;
    EXPECT_EQ(unset.find_best_position(false), 3);
    EXPECT_EQ(unset.position, 3);
    PLAYER pitcher;
    pitcher.position = 1;
    rate_player_at(&pitcher, {{6, 150}});
    EXPECT_EQ(pitcher.find_best_position(false), 1);

    // Catcher 60 scores 60 + 160 and beats first base's 100 + 0.
    PLAYER catcher;
    catcher.position = 3;
    rate_player_at(&catcher, {{2, 60}, {3, 100}, {5, 50}});
    EXPECT_EQ(catcher.find_best_position(false), 2);
    EXPECT_EQ(catcher.best_position_cache, 2);
    // The cache answers until cleared.
    rate_player_at(&catcher, {{3, 100}});
    catcher.best_position_cache = 2;
    EXPECT_EQ(catcher.find_best_position(false), 2);
    catcher.best_position_cache = 0;
    // No scarce position above 50: his own position, first base here.
    EXPECT_EQ(catcher.find_best_position(false), 3);

    // A shortstop who rates a little higher at third plays short (the
    // scarcer position): 70 + 140 against 90 + 60.
    PLAYER infielder;
    infielder.position = 4;
    rate_player_at(&infielder, {{6, 70}, {5, 90}});
    EXPECT_EQ(infielder.find_best_position(false), 6);

    // Experienced only: positions without experience do not count, and the
    // others are rated without the experience factor.
    PLAYER experienced;
    experienced.position = 9;
    experienced.internal_fielding_ratings = all_ratings(120);
    experienced.fielding_experience[8] = 1;
    EXPECT_EQ(experienced.find_best_position(true), 8);
    experienced.best_position_cache = 0;
    experienced.fielding_experience[8] = 0;
    EXPECT_EQ(experienced.find_best_position(true), 9);
}

// A best position asked again after a change of what it comes from (his
// position, experience at any of 2..9, any fielding rating, his height) is
// what a player who never answered gets, for both kinds, whether or not
// the answer went into best_position_cache.
TEST(PositionRatings, BestPositionAskedAgainFollowsEveryChangeOfWhatItComesFrom)
{
    // No scarce position above 50 at first: his own position, kept nowhere.
    PLAYER player;
    player.position = 5;
    rate_player_at(&player, {{2, 40}, {5, 45}, {8, 48}});
    auto expect_as_fresh = [&player](const std::string& after, int32_t expected) {
        for (bool experienced_only : {false, true}) {
            PLAYER fresh;
            fresh.position = player.position;
            fresh.height = player.height;
            fresh.internal_fielding_ratings = player.internal_fielding_ratings;
            std::copy(std::begin(player.fielding_experience), std::end(player.fielding_experience),
                      std::begin(fresh.fielding_experience));
            const int32_t fresh_answer = fresh.find_best_position(experienced_only);
            if (!experienced_only) {
                EXPECT_EQ(fresh_answer, expected) << after;
            }
            // Asked twice: the second time from what the first kept, with
            // the same mark left in the cache.
            for (int32_t ask = 0; ask < 2; ++ask) {
                player.best_position_cache = 0;
                EXPECT_EQ(player.find_best_position(experienced_only), fresh_answer)
                    << after << (experienced_only ? ", experienced only" : "") << ", ask " << ask;
                EXPECT_EQ(player.best_position_cache, fresh.best_position_cache) << after << ", ask " << ask;
            }
        }
    };
    expect_as_fresh("first", 5);
    struct CHANGE {
        const char* what;
        void (*apply)(PLAYER&);
        int32_t expected;
    };
    const CHANGE changes[] = {
        {"position", [](PLAYER& p) { p.position = 7; }, 7},
        {"experience in centre field", [](PLAYER& p) { p.fielding_experience[8] = 200; }, 8},
        {"no outfield range", [](PLAYER& p) { p.internal_fielding_ratings.outfield_range = 0; }, 7},
        {"strong at every position", [](PLAYER& p) { p.internal_fielding_ratings = all_ratings(200); }, 8},
        // First base rates 166 at 190 cm and 233 at 210 (height scales
        // first base alone): above centre field's 222, and beating the
        // scarce catcher's 63 + 160.
        {"experience at first base", [](PLAYER& p) { p.fielding_experience[3] = 150; }, 8},
        {"taller", [](PLAYER& p) { p.height = 210; }, 3},
        // Not read by the answer: the kept one stands.
        {"experience as a pitcher", [](PLAYER& p) { p.fielding_experience[1] = 200; }, 3},
        {"listed ratings", [](PLAYER& p) { p.fielding_ratings = all_ratings(0); }, 3},
    };
    for (const CHANGE& change : changes) {
        change.apply(player);
        expect_as_fresh(change.what, change.expected);
    }
}

class StarterGrade : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = current_database;
        database.world = new WORLD(&database);
        main = add_league(1, 1);
        current_database = &database;
        pitcher.position = 1;
        pitcher.league_id = 1;
        pitcher.internal_pitching_ratings_misc.stamina = 100;
        pitcher.internal_pitching_ratings_misc.velocity = 10;
    }
    void TearDown() override { current_database = saved; }

    LEAGUE* add_league(int32_t id, int level)
    {
        LEAGUE* league = new LEAGUE;
        league->league_id = id;
        league->league_level = uint8_t(level);
        database.world->leagues.add(league);
        return league;
    }

    DATABASE database{"Grades.lg"};
    DATABASE* saved = nullptr;
    LEAGUE* main = nullptr;
    PLAYER pitcher;
};

// Without a league average the good-pitch threshold is 50; velocity 10 adds
// 60 to a fastball, 30 to a slider, 20 to a curveball, nothing to a changeup.
TEST_F(StarterGrade, GradesByStaminaAndGoodPitches)
{
    struct CASE {
        const char* what;
        int32_t stamina;
        PITCH_RATINGS pitches;  // fastball, slider, curveball, screwball, forkball, changeup, ...
        int32_t league_level;   // of his own league; 1: the main league
        int32_t expected;
    } cases[] = {
        {"three good pitches", 100, {100, 100, 100}, 1, 4},
        {"stamina 49", 49, {100, 100, 100}, 1, 1},
        {"stamina 24", 24, {100, 100, 100}, 1, 0},
        {"one pitch", 100, {100}, 1, 0},
        {"one good pitch", 100, {100, 0, 0, 0, 0, 10}, 1, 0},
        // Two good (100 + 72) and a decent changeup: P 172 below 175.
        {"two good, P below 3.5b", 100, {100, 60, 0, 0, 0, 30}, 1, 2},
        // Slider 65 is worth 75.5, counted 76: P 176 reaches 175.
        {"two good, P at 3.5b", 100, {100, 65, 0, 0, 0, 30}, 1, 3},
        // Two good, nothing decent: 5.5b = 275 above P = 200.
        {"two good only", 100, {100, 100}, 1, 1},
        // A knuckleball worth 2r counts twice: with a good fastball G = 3.
        {"knuckleball and fastball", 100, {100, 0, 0, 0, 0, 0, 0, 0, 30}, 1, 4},
        {"knuckleball alone", 100, {0, 0, 0, 0, 0, 10, 0, 0, 30}, 1, 1},
        // Changeups of 5 are nothing in a top league; level 6 makes b 1 (G
        // equals g = 2, P 10 reaches 5.5), level 9 lowers g to 1.
        {"soft stuff level 1", 100, {0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 5}, 1, 0},
        {"soft stuff level 5", 100, {0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 5}, 5, 0},
        {"soft stuff level 6", 100, {0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 5}, 6, 2},
        {"soft stuff level 9", 100, {0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 5}, 9, 4},
        {"soft stuff level 10", 100, {0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 5}, 10, 4},
    };
    for (const CASE& c : cases) {
        pitcher.internal_pitching_ratings_misc.stamina = uint8_t(c.stamina);
        pitcher.internal_pitching_ratings_pitches = c.pitches;
        LEAGUE* own = main;
        if (c.league_level != 1) {
            own = add_league(database.world->leagues.count + 1, c.league_level);
        }
        pitcher.league_id = own->league_id;
        EXPECT_EQ(pitcher.rate_as_starting_pitcher(0, false), c.expected) << c.what;
        // The potential flag judges the talent pitches against the main league.
        pitcher.internal_pitching_ratings_pitches_talent = c.pitches;
        if (c.stamina >= 50 && c.league_level == 1) {
            EXPECT_EQ(pitcher.rate_as_starting_pitcher(0, true), c.expected) << c.what;
        }
    }
}

// A grade asked again after his pitches, velocity or the bar changed gets
// what a pitcher who was never graded gets from the same values; the
// current and the talent pitches are kept apart.
TEST_F(StarterGrade, AGradeAskedAgainFollowsEveryChangeOfWhatItComesFrom)
{
    LEAGUE* minor = add_league(2, 4);
    minor->avg_rating_overall = -1;  // stays out of the main league's way
    pitcher.internal_pitching_ratings_pitches = {100, 65, 0, 0, 0, 30};
    pitcher.internal_pitching_ratings_pitches_talent = {100, 100, 100};
    auto expect_as_fresh = [&](const char* after, int32_t current) {
        PLAYER fresh;
        fresh.position = pitcher.position;
        fresh.league_id = pitcher.league_id;
        fresh.internal_pitching_ratings_misc = pitcher.internal_pitching_ratings_misc;
        fresh.internal_pitching_ratings_pitches = pitcher.internal_pitching_ratings_pitches;
        fresh.internal_pitching_ratings_pitches_talent = pitcher.internal_pitching_ratings_pitches_talent;
        for (int32_t league_id : {0, 1, 2})
            for (bool potential : {false, true})
                EXPECT_EQ(pitcher.rate_as_starting_pitcher(league_id, potential),
                          fresh.rate_as_starting_pitcher(league_id, potential))
                    << after << ", league " << league_id << (potential ? " potential" : "");
        EXPECT_EQ(pitcher.rate_as_starting_pitcher(1, false), current) << after;
    };
    expect_as_fresh("first graded", 3);
    expect_as_fresh("graded again", 3);
    pitcher.internal_pitching_ratings_pitches.slider = 60;  // P 172 below 175
    expect_as_fresh("slider lowered", 2);
    pitcher.internal_pitching_ratings_pitches_talent.curveball = 0;
    expect_as_fresh("talent curveball gone", 2);
    pitcher.internal_pitching_ratings_misc.velocity = 12;
    expect_as_fresh("faster", 3);
    main->avg_rating_stuff = 160;  // b = 104: no good pitch
    expect_as_fresh("a higher bar", 0);
    main->avg_rating_stuff = 0;
    expect_as_fresh("the bar back", 3);
    pitcher.league_id = 2;  // judged at level 4
    expect_as_fresh("in the minor league", 3);
}

// The two bars a pricing works out together are the current bar in his own
// league and the talent bar in the main one, whatever decides them: stamina,
// the number of pitches, a league of another level or none, a finesse
// pitcher's lowered threshold.
TEST_F(StarterGrade, BothBarsAreTheCurrentAndTheTalentBarAlone)
{
    main->avg_rating_stuff = 120;
    main->avg_rating_control = 60;
    main->avg_rating_movement = 60;
    LEAGUE* minor = add_league(2, 4);
    minor->ml_equivalencies_k = 0.8;
    struct CASE {
        const char* what;
        int32_t stamina;
        PITCH_RATINGS pitches;
        int32_t league_id;  // his own; 9: none such
        uint8_t control;    // of the current and the talent ratings
    } cases[] = {
        {"stamina 20", 20, {100, 100, 100}, 1, 50},
        {"stamina 45", 45, {100, 100, 100}, 1, 50},
        {"one pitch", 100, {100}, 1, 50},
        {"main league", 100, {100, 65, 0, 0, 0, 30}, 1, 50},
        {"minor league", 100, {100, 65, 0, 0, 0, 30}, 2, 50},
        {"no such league", 100, {100, 65, 0, 0, 0, 30}, 9, 50},
        {"finesse", 100, {60, 60, 60}, 2, 120},
    };
    for (const CASE& c : cases) {
        pitcher.internal_pitching_ratings_misc.stamina = uint8_t(c.stamina);
        pitcher.internal_pitching_ratings_pitches = c.pitches;
        pitcher.internal_pitching_ratings_pitches_talent = c.pitches;
        pitcher.internal_pitching_ratings_pitches_talent.slider = 90;
        pitcher.internal_pitching_ratings_overall.control = c.control;
        pitcher.internal_pitching_ratings_overall.movement = 70;
        pitcher.internal_pitching_ratings_overall.stuff = 50;
        pitcher.internal_pitching_ratings_talent = pitcher.internal_pitching_ratings_overall;
        pitcher.internal_pitching_ratings_talent.control = uint8_t(c.control - 10);
        pitcher.league_id = c.league_id;
        STARTER_BAR bars[2];
        pitcher.starter_bars(main, bars);
        for (bool potential : {false, true}) {
            const STARTER_BAR alone = pitcher.starter_bar(0, potential, main);
            const STARTER_BAR& both = bars[potential ? 1 : 0];
            EXPECT_EQ(both.grade, alone.grade) << c.what << (potential ? ", talent" : ", current");
            EXPECT_EQ(both.good, alone.good) << c.what << (potential ? ", talent" : ", current");
            EXPECT_EQ(both.level, alone.level) << c.what << (potential ? ", talent" : ", current");
        }
    }
    // The finesse pitcher's two bars differ: the minor league's, lowered by
    // his current control, and the main league's by his talent.
    STARTER_BAR last[2];
    pitcher.starter_bars(main, last);
    EXPECT_EQ(last[0].good, 27);
    EXPECT_EQ(last[1].good, 52);
}

// The league part of the bar, asked again after a fact of either league
// changed, is what those facts give: the main league's stuff or creation
// modifier, his league's equivalency and level, and whether his league is
// the main one. A fact it does not read leaves it as it was.
TEST_F(StarterGrade, TheLeaguesPartOfTheBarFollowsEveryFactItComesFrom)
{
    main->avg_rating_stuff = 100;
    LEAGUE* minor = add_league(2, 2);
    minor->avg_rating_overall = -1;  // stays out of the main league's way
    pitcher.internal_pitching_ratings_pitches = {100, 100, 100};
    pitcher.internal_pitching_ratings_overall.stuff = 200;  // no finesse pitcher
    pitcher.internal_pitching_ratings_talent.stuff = 200;
    pitcher.league_id = 2;
    struct CHANGE {
        const char* what;
        void (*apply)(LEAGUE& main, LEAGUE& minor);
        int32_t minor_good;  // his bar in his league
        int32_t main_good;   // his talent bar, in the main league
    };
    const CHANGE changes[] = {
        // round(65 x 1.0) = 65 in the main league, 0.9 of it at level 2.
        {"as made", [](LEAGUE&, LEAGUE&) {}, 59, 65},
        {"main league's stuff", [](LEAGUE& m, LEAGUE&) { m.avg_rating_stuff = 120; }, 70, 78},
        {"no stuff: the creation modifier", [](LEAGUE& m, LEAGUE&) { m.avg_rating_stuff = 0; }, 45, 50},
        {"creation modifier", [](LEAGUE& m, LEAGUE&) { m.player_creation_modifier_stuff = 1.2; }, 54, 60},
        {"equivalency", [](LEAGUE&, LEAGUE& l) { l.ml_equivalencies_k = 0.5; }, 27, 60},
        {"level 4", [](LEAGUE&, LEAGUE& l) { l.league_level = 4; }, 20, 60},
        {"level 5", [](LEAGUE&, LEAGUE& l) { l.league_level = 5; }, 11, 60},
        {"level 6", [](LEAGUE&, LEAGUE& l) { l.league_level = 6; }, 1, 60},
        {"level 9", [](LEAGUE&, LEAGUE& l) { l.league_level = 9; }, 1, 60},
        // At the main league's level his league still scales by its own
        // equivalency, a nought one too; the main league's bar stays.
        {"level 1", [](LEAGUE&, LEAGUE& l) { l.league_level = 1; }, 30, 60},
        {"no equivalency", [](LEAGUE&, LEAGUE& l) { l.ml_equivalencies_k = 0; }, 0, 60},
        {"equivalency back", [](LEAGUE&, LEAGUE& l) { l.ml_equivalencies_k = 0.5; }, 30, 60},
        // Not read: his league's own stuff and creation modifier.
        {"his league's stuff", [](LEAGUE&, LEAGUE& l) { l.avg_rating_stuff = 300; }, 30, 60},
        {"his league's creation modifier", [](LEAGUE&, LEAGUE& l) { l.player_creation_modifier_stuff = 3; }, 30, 60},
        {"main league's stuff again", [](LEAGUE& m, LEAGUE&) { m.avg_rating_stuff = 100; }, 33, 65},
    };
    for (const CHANGE& change : changes) {
        change.apply(*main, *minor);
        EXPECT_EQ(pitcher.starter_bar(0, false, main).good, change.minor_good) << change.what;
        EXPECT_EQ(pitcher.starter_bar(0, true, main).good, change.main_good) << change.what;
        STARTER_BAR bars[2];
        pitcher.starter_bars(main, bars);
        EXPECT_EQ(bars[0].good, change.minor_good) << change.what;
        EXPECT_EQ(bars[1].good, change.main_good) << change.what;
    }
}

// The grade is his pitches graded against his bar, however many pitches he
// has and wherever among the twelve they lie (the number decides both the
// bar before the leagues and, above two, whether a finesse pitcher's bar is
// lowered), in the main league, a minor one, one beyond the cache of
// leagues and none of his own, the talent grade too.
TEST_F(StarterGrade, TheGradeIsThePitchesAgainstHisBar)
{
    main->avg_rating_stuff = 120;
    main->avg_rating_control = 60;
    main->avg_rating_movement = 60;
    LEAGUE* minor = add_league(2, 4);
    minor->avg_rating_overall = -1;  // stays out of the main league's way
    minor->ml_equivalencies_k = 0.8;
    // A league whose id lies beyond the world's cache of leagues.
    LEAGUE* far = add_league(LEAGUE_CACHE_SIZE + 50, 2);
    far->avg_rating_overall = -1;
    far->ml_equivalencies_k = 0.6;
    pitcher.internal_pitching_ratings_overall = {50, 120, 70};  // stuff, control, movement: finesse
    pitcher.internal_pitching_ratings_talent = {50, 110, 70};
    struct CASE {
        const char* what;
        PITCH_RATINGS pitches;
        uint8_t talent_knuckleball;
    } cases[] = {
        {"none", {}, 0},
        {"one of the first eight", {0, 0, 0, 90}, 0},
        {"one of the last four", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 90}, 0},
        // The first and the ninth byte, and the eighth and the twelfth, lie
        // at the same place of their words.
        {"first and ninth", {90, 0, 0, 0, 0, 0, 0, 0, 60}, 0},
        {"eighth and twelfth", {0, 0, 0, 0, 0, 0, 0, 90, 0, 0, 0, 90}, 0},
        {"two, finesse by a talent knuckleball", {90, 80}, 40},
        {"three", {90, 80, 0, 0, 0, 70}, 0},
        {"three across both words", {90, 0, 0, 0, 0, 0, 0, 0, 0, 80, 70}, 0},
        {"all twelve", {90, 80, 70, 60, 50, 40, 30, 20, 10, 90, 80, 70}, 0},
    };
    std::set<int32_t> grades;
    int32_t lowest_good = INT32_MAX, highest_good = 0;
    for (const CASE& c : cases) {
        pitcher.internal_pitching_ratings_pitches = c.pitches;
        pitcher.internal_pitching_ratings_pitches_talent = c.pitches;
        pitcher.internal_pitching_ratings_pitches_talent.knuckleball = c.talent_knuckleball;
        for (int32_t league_id : {1, 2, LEAGUE_CACHE_SIZE + 50, 0}) {
            pitcher.league_id = league_id;
            for (bool potential : {false, true}) {
                const STARTER_BAR bar = pitcher.starter_bar(0, potential, main);
                const int32_t grade = pitcher.rate_as_starting_pitcher(0, potential, main);
                EXPECT_EQ(grade, pitcher.grade_against_bar(bar, potential))
                    << c.what << ", league " << league_id << (potential ? ", talent" : "");
                grades.insert(grade);
                if (bar.grade < 0 && league_id == 2 && !potential) {
                    lowest_good = std::min(lowest_good, bar.good);
                    highest_good = std::max(highest_good, bar.good);
                }
            }
        }
    }
    // What the cases must reach to show a fault: grades that differ, and
    // a bar the finesse lowers.
    EXPECT_GE(grades.size(), 3u);
    EXPECT_LT(lowest_good, highest_good);
}

TEST_F(StarterGrade, LeagueThresholdAndFinesse)
{
    // Two good pitches worth 100 and a decent third.
    pitcher.internal_pitching_ratings_pitches = {100, 100, 0, 0, 0, 30};
    EXPECT_EQ(pitcher.rate_as_starting_pitcher(0, false), 3);  // b 50: P 200 below 5b
    main->avg_rating_stuff = 80;                               // b = round(52)
    EXPECT_EQ(pitcher.rate_as_starting_pitcher(0, false), 3);
    main->avg_rating_stuff = 160;  // b = 104: no good pitch
    EXPECT_EQ(pitcher.rate_as_starting_pitcher(0, false), 0);
    // A finesse pitcher with more than two pitches: his control and movement
    // (300) beat the league's (150), so b = round(104 x 150 / 300) = 52.
    main->avg_rating_control = 75;
    main->avg_rating_movement = 75;
    pitcher.internal_pitching_ratings_overall = {100, 150, 150};
    EXPECT_EQ(pitcher.rate_as_starting_pitcher(0, false), 3);
    // A minor league applies its strikeout equivalency: 52 x 2 = 104.
    LEAGUE* minor = add_league(2, 1);
    minor->avg_rating_overall = -1;  // stays out of the main league's way
    minor->ml_equivalencies_k = 2.0;
    pitcher.league_id = 2;
    EXPECT_EQ(pitcher.rate_as_starting_pitcher(0, false), 0);
    EXPECT_EQ(pitcher.rate_as_starting_pitcher(1, false), 3);

    // No league anywhere: 1.
    current_database = nullptr;
    EXPECT_EQ(pitcher.rate_as_starting_pitcher(0, false), 1);
}

}  // namespace
