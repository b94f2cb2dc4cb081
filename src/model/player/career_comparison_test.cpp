/*
 * Checks similarity scores, main positions and first and last seasons against totals small enough
 * to work out by hand. The helpers add season lines to bare players, and the tests then ask the
 * player's own methods. Where a score is expected, the reference's career totals are worked out
 * first, because calc_similarity_score works out only those of the player it is called on.
 */
#include <gtest/gtest.h>

#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/player/stats_test_league.h"

namespace {

// The lists hold the pointers the helpers add, so a test can fetch a line afterwards and change a
// single field.
class CareerComparison : public StatsTestLeague {
protected:
    // Everything but games and starts is fixed, so two such lines with equal games score 1000. The
    // 9-7 record gives a winning share of .5625.
    static void pitched(PLAYER& p, int16_t year, int32_t league_id, int g, int gs)
    {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = year;
        line->league_id = league_id;
        line->team_id = 1;
        line->split_id = 1;
        // The field takes one byte, so games must stay below 256.
        line->g = uint8_t(g);
        line->gs = uint8_t(gs);
        line->w = 9;
        line->l = 7;
        line->ip = 180;
        line->er = 70;
        line->ha = 170;
        line->k = 150;
        line->bb = 50;
        p.pitching_lines.add(line);
    }
    // Only hits vary, and none go for extra bases, so batting and slugging averages move together.
    // The 600 plate appearances are 550 at-bats and 50 walks.
    static void batted(PLAYER& p, int16_t year, int32_t league_id, int hits)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->year = year;
        line->league_id = league_id;
        line->team_id = 1;
        line->split_id = 1;
        line->g = 150;
        line->ab = 550;
        line->pa = 600;
        line->h = int16_t(hits);
        line->bb = 50;
        p.batting_lines.add(line);
    }
    // The line always lands in LEAGUE_ID; a test that needs another league changes the line
    // afterwards.
    static void fielded(PLAYER& p, int16_t year, int position, int games)
    {
        auto* line = new BASIC_FIELDING_STATS;
        line->year = year;
        line->league_id = LEAGUE_ID;
        line->position = int16_t(position);
        line->g = int16_t(games);
        p.fielding_lines.add(line);
    }
};

TEST_F(CareerComparison, IdenticalPitchersDifferOnlyByTheirThrowingHand)
{
    struct CASE {
        int g, gs, same_hand_score, other_hand_score;
    };
    // Starts in all 32 games make two starters, who lose 10 for the other hand; 60 games without a
    // start make two relievers, who lose 25.
    for (const CASE& c : {CASE{32, 32, 1000, 990}, CASE{60, 0, 1000, 975}}) {
        PLAYER a, b;
        a.id = 1;
        b.id = 2;
        a.position = b.position = 1;
        a.throws = b.throws = 1;
        pitched(a, 2012, LEAGUE_ID, c.g, c.gs);
        pitched(b, 2012, LEAGUE_ID, c.g, c.gs);
        b.calc_career_pitching_stats(LEAGUE_ID, 1, 0, 0);
        a.calc_similarity_score(b, LEAGUE_ID, 0);
        EXPECT_EQ(a.similarity_score, c.same_hand_score);
        // The reference's totals still hold; the second call works out this player's again and
        // replaces his score.
        a.throws = 2;
        a.calc_similarity_score(b, LEAGUE_ID, 0);
        EXPECT_EQ(a.similarity_score, c.other_hand_score);
    }
}

TEST_F(CareerComparison, TheWinningShareCostsNoMoreThanTheWinsAndLossesBehindIt)
{
    PLAYER a, b;
    a.id = 1;
    b.id = 2;
    a.position = b.position = 1;
    pitched(a, 2012, LEAGUE_ID, 32, 32);
    pitched(b, 2012, LEAGUE_ID, 32, 32);
    // Changed before any totals are worked out, so the score sees 11-7.
    static_cast<BASIC_PITCHING_STATS*>(a.pitching_lines.get(0))->w = 11;
    b.calc_career_pitching_stats(LEAGUE_ID, 1, 0, 0);
    a.calc_similarity_score(b, LEAGUE_ID, 0);
    // 2 wins; the share .611 against .5625 would cost 24, capped at 1.5 x 2.
    EXPECT_EQ(a.similarity_score, 1000 - 2 - 3);
}

TEST_F(CareerComparison, NoScoreForTheSamePlayerOrAcrossPitchersAndBatters)
{
    PLAYER pitcher, batter;
    pitcher.id = 1;
    batter.id = 2;
    pitcher.position = 1;
    batter.position = 6;
    pitched(pitcher, 2012, LEAGUE_ID, 30, 30);
    batted(batter, 2012, LEAGUE_ID, 150);
    // Values left from before show that the calls reset the score rather than leave it alone.
    pitcher.similarity_score = batter.similarity_score = 500;
    // Asked both ways, since either player may be the pitcher. The calls return before reading any
    // totals, so none are prepared.
    pitcher.calc_similarity_score(batter, LEAGUE_ID, 0);
    batter.calc_similarity_score(pitcher, LEAGUE_ID, 0);
    EXPECT_EQ(pitcher.similarity_score, 0);
    EXPECT_EQ(batter.similarity_score, 0);
    batter.similarity_score = 500;
    batter.calc_similarity_score(batter, LEAGUE_ID, 0);
    EXPECT_EQ(batter.similarity_score, 0);
}

TEST_F(CareerComparison, BattersLoseForHitsRatesAndTheirMainPosition)
{
    PLAYER a, b;
    a.id = 1;
    b.id = 2;
    // Both are listed at 6, so the position cost can only come from the fielding line added below.
    a.position = b.position = 6;
    batted(a, 2012, LEAGUE_ID, 166);
    batted(b, 2012, LEAGUE_ID, 150);
    fielded(a, 2012, 4, 100);  // a second baseman against a shortstop
    b.calc_career_batting_stats(LEAGUE_ID, 1, 0, 0, 0);
    // Set by hand because scoring reads the reference's stored field. With no fielding lines,
    // choose_comparison_position would also fall back on 6.
    b.comparison_position = 6;
    a.calc_similarity_score(b, LEAGUE_ID, 0);
    // 16 hits: 1 for hits (16 / 15 whole), 15 (16 / 550 x 500 = 14.5)
    // each for avg and slg, 13 for obp (16 / 600 x 500); the positions
    // 168 - 132 = 36.
    const int32_t expected = 1000 - 1 - 15 - 15 - 13 - 36;
    EXPECT_EQ(a.similarity_score, expected);
}

TEST_F(CareerComparison, TheMainPositionHasTheMostGamesTheLowerOnATie)
{
    PLAYER p;
    p.position = 7;
    EXPECT_EQ(p.find_main_position_in_league(LEAGUE_ID, 0), 7);  // no games
    fielded(p, 2010, 8, 40);
    fielded(p, 2011, 6, 30);
    fielded(p, 2012, 6, 10);
    EXPECT_EQ(p.find_main_position_in_league(LEAGUE_ID, 0), 6);  // 40 and 40: the lower
    // Now 41 games against 40 at position 6.
    fielded(p, 2012, 8, 1);
    EXPECT_EQ(p.find_main_position_in_league(LEAGUE_ID, 0), 8);
    // No line belongs to that league yet, so the listed position answers.
    EXPECT_EQ(p.find_main_position_in_league(LEAGUE_ID + 1, 0), 7);
    // League 0 means any league: 45 games at second base in another league
    // lead the whole career.
    fielded(p, 2012, 4, 45);
    static_cast<BASIC_FIELDING_STATS*>(p.fielding_lines.get(p.fielding_lines.count - 1))->league_id = LEAGUE_ID + 1;
    EXPECT_EQ(p.find_main_position_in_league(LEAGUE_ID, 0), 8);
    EXPECT_EQ(p.find_main_position_in_league(LEAGUE_ID + 1, 0), 4);
    // Across leagues position 4 has 45 games, against 41 at 8 and 40 at 6.
    EXPECT_EQ(p.find_main_position_in_league(0, 0), 4);
    // Up to an age: born 1985, he was 26 in 2011.
    p.date_of_birth.set_date(3, 1985, 10);
    // Only the 2010 line is left, with 40 games at 8.
    EXPECT_EQ(p.find_main_position_in_league(LEAGUE_ID, 25), 8);
}

TEST_F(CareerComparison, FirstAndLastSeasonsInALeague)
{
    PLAYER p;
    p.position = 6;
    // Added in season order, which the search from either end relies on.
    batted(p, 2008, LEAGUE_ID + 1, 100);
    batted(p, 2009, LEAGUE_ID, 100);
    batted(p, 2011, LEAGUE_ID + 1, 100);
    EXPECT_EQ(p.get_first_season_year_in_league(LEAGUE_ID), 2009);  // also the last line of the league
    EXPECT_EQ(p.get_last_season_year_in_league(LEAGUE_ID), 2009);
    EXPECT_EQ(p.get_first_season_year_in_league(0), 2008);
    EXPECT_EQ(p.get_last_season_year_in_league(0), 2011);
    EXPECT_EQ(p.get_last_season_year_in_league(99), 0);
    // A pitcher's seasons are his pitching lines.
    p.position = 1;
    // His three batting lines are still there, but position 1 makes the search read the empty
    // pitching list.
    EXPECT_EQ(p.get_last_season_year_in_league(0), 0);
    EXPECT_EQ(p.get_last_season_year(), 0);
    // A separate list from pitching_lines, and the only one get_last_season_year reads for a
    // pitcher. Only the year matters, as no league is checked.
    auto* real = new BASIC_PITCHING_STATS;
    real->year = 1999;
    p.real_pitching_lines.add(real);
    EXPECT_EQ(p.get_last_season_year(), 1999);
}

}  // namespace
