/*
 * Tests the opening of the plate-appearance record, the counters of each kind of play and the
 * statistics tail. The fixture joins a scheduled game, a batter, a pitcher and a league to one
 * game, and each test gets a new set of them. The tests change a few fields, call the game's
 * method or the counter function directly, and then compare the record, the batter's lists or the
 * league's lines.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"

namespace {

// The game is given the addresses of its fellow members, which live as long as the fixture object,
// so a test can change or read them directly.
class PlayHandlerFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        scheduled.innings = 7;
        scheduled.game_id = 4711;
        game.scheduled_game = &scheduled;
        game.auto_play = 1;
        game.batter = &hitter;
        game.pitcher = &arm;
        game.league = &league;
        hitter.id = 12;
        hitter.team_id = 3;
        arm.id = 44;
        // The year and league id are set so that a later test can see them survive the adding of
        // plays.
        league.season_batting[0]->year = 2026;
        league.season_batting[0]->league_id = 100;
        league.season_pitching->year = 2026;
        league.season_pitching->league_id = 100;
    }

    SCHEDULED_GAME scheduled;
    GAME game;
    LEAGUE league;
    PLAYER hitter;
    PLAYER arm;
    // Only their addresses matter: the record notes whether a base is occupied, not by whom.
    PLAYER on_base[3];
};

// Every counter each kind of play sets, and whether the single-game record
// check follows (with its code).
TEST_F(PlayHandlerFrame, EachPlaySetsItsOwnCounters)
{
    // The four lists name the counters expected to be 1; a counter that is not named must be 0.
    struct CASE {
        int32_t kind;
        // A pointer to member carries the member's type, so the 16-bit and 8-bit counters need
        // separate lists.
        std::vector<int16_t BASIC_BATTING_STATS::*> batting16;
        std::vector<uint8_t BASIC_BATTING_STATS::*> batting8;
        std::vector<int16_t BASIC_PITCHING_STATS::*> pitching16;
        std::vector<uint8_t BASIC_PITCHING_STATS::*> pitching8;
        bool check;
        int32_t code;
    };
    using B = BASIC_BATTING_STATS;
    using P = BASIC_PITCHING_STATS;
    const CASE cases[] = {
        {PLAY_STAT_STRIKEOUT, {&B::ab, &B::k, &B::pa}, {}, {&P::ab, &P::k, &P::bf}, {}, true, 1},
        {PLAY_STAT_WALK, {&B::pa, &B::bb}, {}, {&P::bf, &P::bb}, {}, true, 2},
        {PLAY_STAT_INTENTIONAL_WALK, {&B::pa, &B::bb}, {&B::ibb}, {&P::bf, &P::bb}, {&P::iw}, true, 2},
        {PLAY_STAT_GROUND_OUT, {&B::ab, &B::pa}, {}, {&P::ab, &P::bf, &P::gb}, {}, true, 4},
        {PLAY_STAT_GROUND_DOUBLE_PLAY, {&B::ab, &B::pa}, {&B::gdp}, {&P::ab, &P::bf, &P::gb}, {&P::dp}, true, 4},
        {PLAY_STAT_AIR_OUT, {&B::ab, &B::pa}, {}, {&P::ab, &P::bf, &P::fb}, {}, true, -2},
        {PLAY_STAT_SACRIFICE_FLY, {&B::pa}, {&B::sf}, {&P::bf, &P::fb}, {&P::sf}, false, 0},
        {PLAY_STAT_SINGLE, {&B::ab, &B::h, &B::pa}, {}, {&P::ab, &P::ha, &P::bf}, {&P::sa}, true, 6},
        {PLAY_STAT_DOUBLE, {&B::ab, &B::h, &B::pa}, {&B::d}, {&P::ab, &P::ha, &P::bf}, {&P::da}, true, 7},
        {PLAY_STAT_TRIPLE, {&B::ab, &B::h, &B::pa}, {&B::t}, {&P::ab, &P::ha, &P::bf}, {&P::ta}, true, 8},
        {PLAY_STAT_HOME_RUN, {&B::ab, &B::h, &B::pa}, {&B::hr}, {&P::ab, &P::ha, &P::bf}, {&P::hra}, true, 9},
        {PLAY_STAT_HIT_BY_PITCH, {&B::pa}, {&B::hp}, {&P::bf}, {&P::hp}, false, 0},
        {PLAY_STAT_INTERFERENCE, {&B::pa}, {&B::ci}, {&P::bf}, {&P::ci}, false, 0},
    };
    // The full lists make a counter set by mistake fail as surely as one that is missing. A new
    // counter is checked only once it is added here.
    const std::vector<int16_t B::*> all_b16 = {&B::ab, &B::h, &B::k, &B::pa, &B::pitches_seen, &B::r,
                                               &B::rbi, &B::bb, &B::sb, &B::g, &B::gs};
    const std::vector<uint8_t B::*> all_b8 = {&B::d, &B::t, &B::hr, &B::cs, &B::ibb, &B::gdp, &B::sh, &B::sf, &B::hp, &B::ci};
    const std::vector<int16_t P::*> all_p16 = {&P::ip, &P::ab, &P::tb, &P::ha, &P::k,  &P::bf, &P::rs,
                                               &P::bb, &P::r,  &P::er, &P::gb, &P::fb, &P::pi};
    const std::vector<uint8_t P::*> all_p8 = {&P::ipf, &P::g,  &P::gs, &P::w,  &P::l,  &P::s,   &P::sa,  &P::da,
                                              &P::sh,  &P::sf, &P::ta, &P::hra, &P::bk, &P::ci, &P::iw,  &P::wp,
                                              &P::hp,  &P::gf, &P::dp, &P::qs, &P::svo, &P::bs, &P::ra, &P::cg,
                                              &P::sho, &P::sb, &P::cs, &P::hld};
    // Gives 1 when the member is in the row's list and 0 otherwise; being generic, it serves all
    // four list types.
    auto expected = [](const auto& list, auto member) {
        for (auto m : list)
            if (m == member)
                return 1;
        return 0;
    };
    B batting;
    P pitching;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.kind);
        batting.hr = 200;  // left-overs of an earlier play are cleared
        pitching.wp = 9;
        // Starts as the opposite of the expected value, so a function that left it untouched would
        // fail.
        bool check = !c.check;
        EXPECT_EQ(fill_play_counters(c.kind, batting, pitching, &check), c.code);
        EXPECT_EQ(check, c.check);
        for (auto m : all_b16)
            EXPECT_EQ(batting.*m, expected(c.batting16, m));
        for (auto m : all_b8)
            EXPECT_EQ(batting.*m, expected(c.batting8, m));
        for (auto m : all_p16)
            EXPECT_EQ(pitching.*m, expected(c.pitching16, m));
        for (auto m : all_p8)
            EXPECT_EQ(pitching.*m, expected(c.pitching8, m));
    }
}

// The record carries the situation before the play: a game within three
// runs is close (a tie too), the spot is the order index + 1.
TEST_F(PlayHandlerFrame, TheRecordHoldsTheSituationBeforeThePlay)
{
    struct CASE {
        uint8_t away, home;
        int8_t close;
    };
    // Differences of 3 and 4 are tried with either side ahead, so a missing absolute value would
    // show.
    const CASE cases[] = {{5, 2, 1}, {6, 2, 0}, {2, 6, 0}, {2, 5, 1}, {0, 0, 1}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.away) << "-" << int(c.home));
        scheduled.runs[0] = c.away;
        scheduled.runs[1] = c.home;
        game.open_plate_appearance_record(RESULT_SINGLE);
        EXPECT_EQ(game.plate_appearance_record.close, c.close);
    }
    // Side 1 reads order_index[1], where 8 + 1 gives the spot 9 expected below.
    game.batting_side = 1;
    game.order_index[1] = 8;
    game.outs = 2;
    game.balls = 3;
    game.strikes = 1;
    // First base stays empty, so the three flags must come out as 0, 1, 1 and swapped bases would
    // show.
    game.runner[1] = &on_base[1];
    game.runner[2] = &on_base[2];
    game.open_plate_appearance_record(RESULT_WALK);
    const SHORT_BATTING_STATS& r = game.plate_appearance_record;
    EXPECT_EQ(r.spot, 9);
    EXPECT_EQ(r.outs, 2);
    EXPECT_EQ(r.balls, 3);
    EXPECT_EQ(r.strikes, 1);
    EXPECT_EQ(r.result, RESULT_WALK);
    EXPECT_EQ(r.base1, 0);
    EXPECT_EQ(r.base2, 1);
    EXPECT_EQ(r.base3, 1);
    EXPECT_EQ(r.game_id, 4711);
    EXPECT_EQ(r.inning, 7);
    EXPECT_EQ(r.team_id, 3);
    EXPECT_EQ(r.opponent_player_id, 44);
    EXPECT_EQ(r.sac, 0);
    // An ASSERT, because the next line dereferences the pointer and must not run on null.
    ASSERT_NE(game.batter_plate_appearance, nullptr);
    EXPECT_EQ(game.batter_plate_appearance->spot, 9);
    // The batter's record must be a separate object, since the game's own is overwritten at the
    // next plate appearance.
    EXPECT_NE(game.batter_plate_appearance, &game.plate_appearance_record);
}

// The record is kept beyond the game only from stats_detail 2 on; a pinch
// hitter's copy says so without the frame setting it.
TEST_F(PlayHandlerFrame, TheKeepFlagFollowsTheDetail)
{
    for (int32_t detail = 0; detail <= 3; detail++) {
        SCOPED_TRACE(detail);
        // A new batter for each level starts with empty lists, so the expected counts do not add
        // up over the passes.
        PLAYER batter;
        game.batter = &batter;
        game.stats_detail = detail;
        game.open_plate_appearance_record(RESULT_STRIKEOUT);
        EXPECT_EQ(batter.game_plate_appearances.count, 1);
        EXPECT_EQ(batter.plate_appearances.count, detail >= 2 ? 1 : 0);
        batter.clear_game_plate_appearances();
    }
    hitter.set_game_position(11);
    // The loop's last batter is gone by now, so the game must be pointed at a living one before
    // the next call.
    game.batter = &hitter;
    game.open_plate_appearance_record(RESULT_SINGLE);
    // The game's record stays at 0 while the batter's copy has 1, so the mark is made when the
    // copy is added, not when the record is filled.
    EXPECT_EQ(game.plate_appearance_record.pinch, 0);
    ASSERT_NE(game.batter_plate_appearance, nullptr);
    EXPECT_EQ(game.batter_plate_appearance->pinch, 1);
}

// Only a regular-season game adds to the league's totals: the batter's
// position line and the overall line, and the pitching line; the totals
// stay the league's lines.
TEST_F(PlayHandlerFrame, LeagueTotalsTakeOnlyRegularSeasonPlays)
{
    hitter.set_game_position(6);
    // Only the first pass may add to the league, so the totals of 1 after the loop also show that
    // the other four added nothing.
    const int16_t types[] = {GAME_TYPE_REGULAR_SEASON, 1, 2, 3, 4};
    for (int16_t type : types) {
        SCOPED_TRACE(type);
        scheduled.game_type = type;
        // The league's lines carry on from pass to pass, so the test compares the difference.
        const int32_t before = league.season_batting[0]->pa;
        // Set by hand because record_play_statistics takes only the kind and leaves play_result as
        // it is.
        game.play_result = RESULT_DOUBLE;
        game.record_play_statistics(PLAY_STAT_DOUBLE);
        EXPECT_EQ(league.season_batting[0]->pa - before, type == GAME_TYPE_REGULAR_SEASON ? 1 : 0);
    }
    EXPECT_EQ(league.season_batting[0]->d, 1);
    EXPECT_EQ(league.season_batting[6]->d, 1);
    EXPECT_EQ(league.season_batting[6]->ab, 1);
    // Another position's line must stay untouched.
    EXPECT_EQ(league.season_batting[5]->pa, 0);
    EXPECT_EQ(league.season_pitching->bf, 1);
    EXPECT_EQ(league.season_batting[0]->year, 2026);
    EXPECT_EQ(league.season_batting[0]->league_id, 100);
    EXPECT_EQ(league.season_pitching->year, 2026);
    EXPECT_EQ(league.season_pitching->league_id, 100);

    // Without a batter, a pitcher or a league the tail records what it can.
    game.batter = nullptr;
    game.pitcher = nullptr;
    game.league = nullptr;
    // The loop ended on another type; only a regular-season game gets as far as the test for a
    // missing league.
    scheduled.game_type = GAME_TYPE_REGULAR_SEASON;
    // A single has the record check switched on, so that step is reached without a batter too.
    game.record_play_statistics(PLAY_STAT_SINGLE);
    game.open_plate_appearance_record(RESULT_SINGLE);
    EXPECT_EQ(game.batter_plate_appearance, nullptr);
    // The league object still exists, only the game no longer points to it; the 1 is the double
    // from the loop.
    EXPECT_EQ(league.season_batting[0]->pa, 1);
}

}  // namespace
