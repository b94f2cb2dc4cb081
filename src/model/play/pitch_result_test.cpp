#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "model/game/combine_rates.h"
#include "model/game/game.h"
#include "model/game/game_setup_test_world.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "platform/game_random.h"

namespace {

// Raw values of the generator that give these draws.
constexpr int32_t TOP = 32767;  // out of 100000: 100000; out of 60000: 60001

const BATTING_RATINGS AVERAGE_BATTER = {100, 70, 100, 100, 5, 100, 100};
const PITCHING_RATINGS AVERAGE_PITCHER = {120, 100, 110, 2, 5, 5};

// A plate appearance of the visitors in the first inning of a fictional
// league with totals: an average batter against the home side's starter.
class PitchResult : public ::testing::Test {
protected:
    void SetUp() override
    {
        league.season_year = 2013;
        league.league_totals_mod_h = 1.0;
        scheduled.innings = 1;
        game.scheduled_game = &scheduled;
        game.league = &league;
        game.batter = &batter;
        game.pitcher = &pitcher;
        game.side_pitcher[1] = &pitcher;
        game.side_starting_pitcher[1] = &pitcher;
        game.league_rates = LEAGUE_RATES{165000, 183000, 42000, 8300, 850, 5000, 16000, 2000, 38000, 0.3};
        game.league_babip = 0.3;
        batter.position = 5;
        batter.bats = 1;
        batter.seed4 = 1;  // with the pitcher's 1: a neutral day
        batter.game_block.game_readiness = 100;
        pitcher.position = 1;
        pitcher.throws = 1;
        pitcher.seed4 = 1;
        pitcher.height = 183;
        pitcher.internal_pitching_ratings_misc.ground_fly = 54;
        pitcher.game_block.game_stamina = 100;
        pitcher.game_block.game_starter_grade = 4;
        for (PLAYER* p : {&batter, &pitcher}) {
            p->internal_batting_ratings_vsl = p->internal_batting_ratings_vsr = AVERAGE_BATTER;
            p->internal_pitching_ratings_vsl = p->internal_pitching_ratings_vsr = AVERAGE_PITCHER;
            p->internal_pitching_ratings_overall = AVERAGE_PITCHER;
        }
    }

    void TearDown() override { set_random_script(nullptr, 0); }

    int32_t decide(std::initializer_list<int32_t> draws)
    {
        set_random_script(draws.begin(), static_cast<int>(draws.size()));
        const int32_t result = game.decide_pitch_result();
        set_random_script(nullptr, 0);
        return result;
    }

    // No interference, no walk, no strikeout or home run, a hit, then the
    // kind of hit drawn from its lowest value.
    int32_t decide_hit() { return decide({TOP, TOP, TOP, 0, 0}); }

    LEAGUE league;
    SCHEDULED_GAME scheduled;
    PLAYER batter;
    PLAYER pitcher;
    GAME game;
};

TEST_F(PitchResult, HitBatterIntentHitsHimWithoutADraw)
{
    game.defence_intent = DEFENCE_HIT_BATTER;
    const int32_t next[] = {1234};
    set_random_script(next, 1);
    EXPECT_EQ(game.decide_pitch_result(), RESULT_HIT_BY_PITCH);
    EXPECT_EQ(duva_rand(), 1234);  // still pending
    set_random_script(nullptr, 0);
}

TEST_F(PitchResult, CatchersInterferenceBelowTenOutOfSixtyThousand)
{
    EXPECT_EQ(decide({4}), RESULT_CATCHER_INTERFERENCE);  // d = 8
    EXPECT_NE(decide({5, TOP, TOP, TOP, 0}), RESULT_CATCHER_INTERFERENCE);  // d = 10
    // The draw is not capped: 60001 is no interference either.
    EXPECT_NE(decide({TOP, TOP, TOP, TOP, 0}), RESULT_CATCHER_INTERFERENCE);
}

TEST_F(PitchResult, EachDrawDecidesItsEvent)
{
    EXPECT_EQ(decide({TOP, 0}), RESULT_WALK);
    EXPECT_EQ(decide({TOP, TOP, 0}), RESULT_STRIKEOUT);
    EXPECT_EQ(decide({TOP, TOP, TOP, TOP}), RESULT_IN_PLAY_OUT);
    EXPECT_EQ(decide({TOP, TOP, TOP, 0, TOP}), RESULT_SINGLE);
    EXPECT_EQ(decide_hit(), RESULT_DOUBLE);
}

TEST_F(PitchResult, ABigDayMultipliesWalksBySixAndAQuarterUnderTheCap)
{
    decide({TOP, TOP, TOP, TOP});
    const double plain = game.batter_rates.walks;

    BASIC_BATTING_STATS day;
    day.pa = 4;
    day.h = 4;
    day.hr = 2;
    batter.game_block.game_batting_line = &day;
    decide({TOP, TOP, TOP, TOP});
    EXPECT_NEAR(game.batter_rates.walks / plain, 6.25, 1e-9);

    // A walker with such a day would walk nine times in ten; the chance
    // stops at 60000 out of 100000. No hit-by-pitch chance in between.
    batter.internal_batting_ratings_vsr.eye = 250;
    batter.internal_batting_ratings_vsr.hp = 0;
    pitcher.internal_pitching_ratings_vsr.hp = 0;
    EXPECT_EQ(decide({TOP, 19660, TOP, TOP}), RESULT_WALK);  // d = 60000
    EXPECT_NE(decide({TOP, 19661, TOP, TOP}), RESULT_WALK);  // d = 60003
    batter.game_block.game_batting_line = nullptr;
}

// Home runs show the fatigue factor alone: movement is not scaled by the
// pitcher's condition, and a tired pitcher's home runs are not capped
// against the league's. After the fatigue step they still meet the first
// time through the order (x 0.97): (home runs x f + 3) x 0.97.
class PitchResultFatigue : public PitchResult {
protected:
    void SetUp() override
    {
        PitchResult::SetUp();
        pitcher.internal_pitching_ratings_vsr.movement = 150;
        decide({TOP, TOP, TOP, TOP});
        fresh = game.pitcher_rates.home_runs;
    }

    double fatigue_factor() const { return (game.pitcher_rates.home_runs / 0.97 - 3) / (fresh / 0.97); }

    double fresh = 0;
};

TEST_F(PitchResultFatigue, PitchesBeyondTheBudgetTireThePitcher)
{
    const struct {
        int budget, count;
        double f;
    } cases[] = {
        {100, 130, 130.0 / 103},
        {100, 309, 3.0},
        {100, 400, 3.0},  // at most 3
    };
    for (const auto& c : cases) {
        pitcher.game_block.game_stamina = c.budget;
        pitcher.game_block.game_pitch_count = static_cast<int16_t>(c.count);
        decide({TOP, TOP, TOP, TOP});
        EXPECT_NEAR(fatigue_factor(), c.f, 1e-9) << c.count;
    }
    // Three pitches of grace beyond the budget.
    pitcher.game_block.game_pitch_count = 103;
    decide({TOP, TOP, TOP, TOP});
    EXPECT_DOUBLE_EQ(game.pitcher_rates.home_runs, fresh);
}

TEST_F(PitchResultFatigue, ABudgetBelowOneBecomesTenAndStays)
{
    pitcher.game_block.game_stamina = 0;
    pitcher.game_block.game_pitch_count = 26;
    decide({TOP, TOP, TOP, TOP});
    EXPECT_EQ(pitcher.game_block.game_stamina, 10);
    EXPECT_NEAR(fatigue_factor(), 2.0, 1e-9);  // 26 / 13
}

TEST_F(PitchResult, AHomeRunChanceNeverRoundsToNothing)
{
    // No strikeouts to speak of in a league striking out nine times in ten,
    // and a batter without power against a pitcher who allows none: both
    // chances compute to 0, and the lowest draw is still a home run.
    game.league_rates.k = 0.9 * game.league_rates.ab_scale;
    league.season_year = 1900;
    batter.internal_batting_ratings_vsr.power = 1;
    batter.internal_batting_ratings_vsr.strikeouts = 250;
    pitcher.internal_pitching_ratings_vsr.stuff = 1;
    pitcher.internal_pitching_ratings_vsr.movement = 255;
    pitcher.internal_pitching_ratings_misc.ground_fly = 75;
    game.defence_intent = DEFENCE_PITCH_TO_CONTACT;
    EXPECT_EQ(decide({TOP, TOP, 0}), RESULT_HOME_RUN);
    EXPECT_NE(decide({TOP, TOP, 4}), RESULT_HOME_RUN);  // d = 13
}

// Under the warm-up rule a pitcher who did not warm up strikes out fewer
// and gives up more home runs and twice the walks; warmed up, or without
// the rule, nothing changes.
TEST_F(PitchResult, APitcherWhoDidNotWarmUpUnderTheRuleIsHitHarder)
{
    decide({TOP, TOP, TOP, TOP});
    const BATTING_RATES plain = game.batter_rates;
    const struct {
        int rule, warmed;
        double k, hr, bb;
    } cases[] = {{1, 0, 0.6, 1.3, 2.0}, {1, 1, 1, 1, 1}, {0, 0, 1, 1, 1}};
    for (const auto& c : cases) {
        game.use_warmup_rule = static_cast<uint8_t>(c.rule);
        pitcher.game_block.game_warmed_up = static_cast<uint8_t>(c.warmed);
        decide({TOP, TOP, TOP, TOP});
        EXPECT_NEAR(game.batter_rates.strikeouts / plain.strikeouts, c.k, 1e-9) << c.rule << c.warmed;
        EXPECT_NEAR(game.batter_rates.home_runs / plain.home_runs, c.hr, 1e-9) << c.rule << c.warmed;
        EXPECT_NEAR(game.batter_rates.walks / plain.walks, c.bb, 1e-9) << c.rule << c.warmed;
    }
}

TEST_F(PitchResult, OnlyANonPitcherHasHisStrikeoutsCapped)
{
    batter.internal_batting_ratings_vsr.strikeouts = 1;  // 390 per 550 at-bats
    decide({TOP, TOP, TOP, TOP});
    EXPECT_DOUBLE_EQ(game.batter_rates.strikeouts, 150 * 1.04);  // visitors bat
    batter.position = 1;
    decide({TOP, TOP, TOP, TOP});
    EXPECT_DOUBLE_EQ(game.batter_rates.strikeouts, 390 * 1.04);
}

TEST_F(PitchResult, RatingBlocksBySplitOrByTalent)
{
    const BATTING_RATINGS vs_left = {11, 12, 13, 14, 15, 16, 17};
    const BATTING_RATINGS vs_right = {21, 22, 23, 24, 25, 26, 27};
    const BATTING_RATINGS talent = {31, 32, 33, 34, 35, 36, 37};
    const PITCHING_RATINGS p_vs_left = {41, 42, 43, 44, 45, 46};
    const PITCHING_RATINGS p_vs_right = {51, 52, 53, 54, 55, 56};
    const PITCHING_RATINGS p_talent = {61, 62, 63, 64, 65, 66};
    batter.internal_batting_ratings_vsl = vs_left;
    batter.internal_batting_ratings_vsr = vs_right;
    batter.internal_batting_ratings_talent = talent;
    pitcher.internal_pitching_ratings_vsl = p_vs_left;
    pitcher.internal_pitching_ratings_vsr = p_vs_right;
    pitcher.internal_pitching_ratings_talent = p_talent;
    const struct {
        const char* what;
        int feeding, throws, bats;
        int contact, control;
    } cases[] = {
        {"right against right", 0, 1, 1, 21, 52},
        {"a left-hander pitching to a left-handed batter", 0, 2, 2, 11, 42},
        {"a switch hitter bats left against a right-hander", 0, 1, 3, 21, 42},
        {"a switch hitter bats right against a left-hander", 0, 2, 3, 11, 52},
        {"a feeding league reads the talents only", 7, 2, 2, 31, 62},
    };
    for (const auto& c : cases) {
        league.feeding_league_id = static_cast<int16_t>(c.feeding);
        pitcher.throws = static_cast<uint8_t>(c.throws);
        batter.bats = static_cast<uint8_t>(c.bats);
        decide({TOP, TOP, TOP, TOP});
        EXPECT_EQ(game.batter_ratings.contact, c.contact) << c.what;
        EXPECT_EQ(game.pitcher_ratings.control, c.control) << c.what;
    }
}

TEST_F(PitchResult, AWalkOffHitIsASingle)
{
    const struct {
        const char* what;
        int inning, side, away, home;
        bool first, second, third;
        int32_t result;
    } cases[] = {
        {"down one, bases loaded", 9, 1, 5, 4, true, true, true, RESULT_SINGLE},
        {"down one, first and second", 9, 1, 5, 4, true, true, false, RESULT_DOUBLE},
        {"tied, runner on third", 10, 1, 3, 3, false, false, true, RESULT_SINGLE},
        {"tied, runner on second", 9, 1, 3, 3, false, true, false, RESULT_DOUBLE},
        {"top half", 9, 0, 4, 5, true, true, true, RESULT_DOUBLE},
        {"eighth inning", 8, 1, 5, 4, true, true, true, RESULT_DOUBLE},
    };
    PLAYER runners[3];
    for (const auto& c : cases) {
        scheduled.innings = static_cast<uint8_t>(c.inning);
        game.batting_side = static_cast<int16_t>(c.side);
        game.fielding_side = static_cast<int16_t>(1 - c.side);
        scheduled.runs[0] = static_cast<uint8_t>(c.away);
        scheduled.runs[1] = static_cast<uint8_t>(c.home);
        game.runner[0] = c.first ? &runners[0] : nullptr;
        game.runner[1] = c.second ? &runners[1] : nullptr;
        game.runner[2] = c.third ? &runners[2] : nullptr;
        EXPECT_EQ(decide_hit(), c.result) << c.what;
    }

    // A batter whose extra-base hits are all triples: demoted the same way.
    batter.triples_share = 1.0;
    game.runner[0] = game.runner[1] = game.runner[2] = nullptr;
    scheduled.innings = 9;
    game.batting_side = 1;
    scheduled.runs[0] = scheduled.runs[1] = 2;
    EXPECT_EQ(decide_hit(), RESULT_TRIPLE);
    game.runner[2] = &runners[2];
    EXPECT_EQ(decide_hit(), RESULT_SINGLE);
}

// Doubles and triples are read against the league's share of its hits: a
// league whose totals hold no hits gives no share, and the batter's own
// extra bases decide.
TEST_F(PitchResult, ALeagueWithoutHitsLeavesTheBattersOwnExtraBases)
{
    game.league_rates.h = 0;
    EXPECT_EQ(decide_hit(), RESULT_DOUBLE);
    EXPECT_EQ(decide({TOP, TOP, TOP, 0, TOP}), RESULT_SINGLE);
}

// Pitchers' hit rates on balls in play are read off the league's; a league
// that lost its stored rate would otherwise give up no hits in play.
TEST_F(PitchResult, AMissingLeagueRateOnBallsInPlayIsTakenFromTheTotals)
{
    decide({TOP, TOP, TOP, TOP});
    const double stored = game.pitcher_rates.babip;
    game.league_babip = 0;
    decide({TOP, TOP, TOP, TOP});
    EXPECT_DOUBLE_EQ(game.pitcher_rates.babip, stored);  // the totals' rate is 0.3 as well

    game.league_rates.babip = 0;
    decide({TOP, TOP, TOP, TOP});
    EXPECT_NEAR(game.pitcher_rates.babip, stored - 0.002, 1e-9);  // a typical 0.298
}

// A league without totals (a new one, or damaged counts) has no rates to
// compare with: every plate appearance still gets one of the results.
TEST_F(PitchResult, ALeagueWithoutTotalsStillDecides)
{
    game.league_rates = LEAGUE_RATES{};
    game.league_babip = 0;
    duva_srand(7);
    const int32_t valid[] = {RESULT_STRIKEOUT, RESULT_WALK,   RESULT_IN_PLAY_OUT, RESULT_SINGLE,
                             RESULT_DOUBLE,    RESULT_TRIPLE, RESULT_HOME_RUN,    RESULT_HIT_BY_PITCH,
                             RESULT_CATCHER_INTERFERENCE};
    int home_runs = 0;
    for (int i = 0; i < 2000; i++) {
        const int32_t result = game.decide_pitch_result();
        EXPECT_NE(std::find(std::begin(valid), std::end(valid), result), std::end(valid));
        home_runs += result == RESULT_HOME_RUN;
        ASSERT_FALSE(std::isnan(game.batter_rates.babip));
    }
    EXPECT_GT(home_runs, 0);  // no reference in the league leaves the home runs alone
}

// A game built from its scheduled game, the home side in the field with its
// starter of record and a reliever on the mound: a two-pitch reliever, whose
// stuff in relief is well above his overall stuff, a starter's.
class ReliefStuff : public GameSetupWorld {
protected:
    void SetUp() override
    {
        GameSetupWorld::SetUp();
        database->world->settings.morale_system = 0;
        arm = player(reliever(home, 0));
        arm->internal_pitching_ratings_misc.velocity = 12;
        arm->internal_pitching_ratings_pitches = PITCH_RATINGS{};
        arm->internal_pitching_ratings_pitches.fastball = 150;
        arm->internal_pitching_ratings_pitches.slider = 140;
        arm->calc_stuff_from_pitches();
        create();
        game->batting_side = AWAY;
        game->fielding_side = HOME;
        game->side_starting_pitcher[HOME] = player(rotation(home, 0));
        game->batter = player(hitter(away, 0));
    }

    PLAYER* arm = nullptr;
};

// The game works out every player's stuff in relief when it is built: his
// four best pitches with a little more velocity; 0 for a player without
// pitches.
TEST_F(ReliefStuff, EveryPlayersReliefRepertoireIsWorkedOutWhenTheGameIsBuilt)
{
    for (const TEAM* team : {home, away}) {
        for (int32_t i = 0; i < team->game_roster_list.count; i++) {
            const auto* p = static_cast<const PLAYER*>(team->game_roster_list.get(i));
            EXPECT_EQ(p->game_block.game_repertoire_stuff,
                      p->count_pitches(false) == 0
                          ? 0
                          : p->calc_pitch_block_stuff(p->internal_pitching_ratings_pitches, true))
                << p->id;
        }
    }
    EXPECT_EQ(arm->game_block.game_repertoire_stuff, arm->calc_pitch_block_stuff(arm->internal_pitching_ratings_pitches, true));
    EXPECT_GT(arm->game_block.game_repertoire_stuff, arm->internal_pitching_ratings_overall.stuff);
}

// From the fifth inning on, a reliever meets each batter who has not yet
// batted with his split stuff times his relief repertoire over his overall
// stuff; earlier, or against a batter who has batted, his split stuff.
TEST_F(ReliefStuff, ARelieverFromTheFifthOnMeetsANewBatterWithHisReliefRepertoire)
{
    arm->rust = 0;
    arm->injury_is_injured = 0;
    arm->game_block.game_starter_grade = 0;
    game->pitcher = game->side_pitcher[HOME] = arm;
    game->batter->bats = 1;
    const int32_t split = arm->internal_pitching_ratings_vsr.stuff;
    const double f = double(arm->game_block.game_repertoire_stuff) / arm->internal_pitching_ratings_overall.stuff;
    const int32_t relief = std::min(255, round_to_int(split * f));
    ASSERT_NE(relief, split);

    BASIC_BATTING_STATS day;
    const struct {
        int inning, batted;
        int32_t stuff;
    } cases[] = {{4, 0, split}, {5, 0, relief}, {5, 1, split}, {9, 0, relief}};
    for (const auto& c : cases) {
        scheduled->innings = static_cast<uint8_t>(c.inning);
        day.pa = static_cast<int16_t>(c.batted);
        game->batter->game_block.game_batting_line = &day;
        game->decide_pitch_result();
        EXPECT_EQ(game->pitcher_ratings.stuff, c.stuff) << c.inning << " " << c.batted;
    }
    game->batter->game_block.game_batting_line = nullptr;
}

}  // namespace
