/*
 * Builds a tiny league with one pitcher and two batters, runs the split summing on it and checks
 * the RBI sums, the untouched source records and the empty result.
 */
#include "model/player/opponent_splits.h"

#include <gtest/gtest.h>

#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/player/stats_test_league.h"
#include "model/season/scheduled_game.h"

namespace {

// A right-handed pitcher of team 2; a left- and a right-handed batter of
// team 1 faced him in one regular-season game, the left-hander also faced
// someone else.
class OpponentSplits : public StatsTestLeague {
protected:
    void SetUp() override
    {
        StatsTestLeague::SetUp();
        database.world->current_date.set_date(6, CURRENT_YEAR, 12);
        auto* g = new SCHEDULED_GAME;
        g->game_id = 1;
        g->league_id = LEAGUE_ID;
        g->home_team = 1;
        g->away_team = 2;
        g->game_type = 0;
        g->year = CURRENT_YEAR;
        g->month = 6;
        g->day = 10;
        database.world->scheduled_games.add(g);
        pitcher = person(1, 1);
        pitcher->team_id = 2;
        lefty = person(2, 1);
        righty = person(1, 1);
        // The RBI values are distinct powers of two, so a sum tells which appearances went into
        // it: 1 + 2 = 3 is the left-hander alone, 4 the right-hander, 7 both. The 8 against
        // pitcher 999 would push a sum past 7 if it were counted.
        appearance(lefty, pitcher->id, 1);
        appearance(lefty, pitcher->id, 2);
        appearance(righty, pitcher->id, 4);
        appearance(lefty, 999, 8);
    }
    PLAYER* person(uint8_t bats, uint8_t throws)
    {
        PLAYER* p = new PLAYER;
        p->bats = bats;
        p->throws = throws;
        database.add_player(p);
        return p;
    }
    void appearance(PLAYER* batter, int32_t pitcher_id, int32_t rbi)
    {
        auto* pa = new SHORT_BATTING_STATS;
        // Ties the appearance to the game scheduled in SetUp, whose game_id is also 1.
        pa->game_id = 1;
        pa->team_id = 1;
        pa->opponent_player_id = pitcher_id;
        pa->rbi = uint8_t(rbi);
        batter->plate_appearances.add(pa);
    }
    // The pointer goes into lines, so it holds only until the next call that refills the vector;
    // null means the split gave no line.
    const OPPONENT_SPLIT_LINE* find(uint8_t split) const
    {
        for (const OPPONENT_SPLIT_LINE& l : lines)
            if (l.split == split)
                return &l;
        return nullptr;
    }

    PLAYER* pitcher = nullptr;
    PLAYER* lefty = nullptr;
    PLAYER* righty = nullptr;
    std::vector<OPPONENT_SPLIT_LINE> lines;
};

}  // namespace

TEST_F(OpponentSplits, EveryBatterAgainstHimSplitBySplit)
{
    struct CASE {
        const char* name;
        OPPONENT_SPLIT_CHOICE choice;
        // With double_split 3 only the right-hander's 4 is left overall, and the left-handed split
        // has no line at all.
        int overall_rbi;  // -1: no "Overall" line
        int left_rbi;
    } cases[] = {
        {"every level, every club", {}, 1 + 2 + 4, 1 + 2},
        {"the club he faced", {.versus_team = 1}, 1 + 2 + 4, 1 + 2},
        {"a club he never faced", {.versus_team = 3}, -1, -1},
        {"a level he never pitched at", {.level_id = 4}, -1, -1},
        {"crossed with versus right", {.double_split = 3}, 4, -1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // The same vector serves every case, so each call also has to drop the lines of the case
        // before.
        opponents_batting_splits(database, *pitcher, c.choice, &lines);
        const OPPONENT_SPLIT_LINE* overall = find(1);
        const OPPONENT_SPLIT_LINE* left = find(2);
        // A missing line reads as -1, which keeps it apart from a line whose RBI sum is 0.
        EXPECT_EQ(overall ? overall->line.rbi : -1, c.overall_rbi);
        EXPECT_EQ(left ? left->line.rbi : -1, c.left_rbi);
        for (const OPPONENT_SPLIT_LINE& l : lines)
            EXPECT_GT(l.line.pa, 0) << int(l.split);
    }
}

// The batters' own records keep naming the pitcher they faced: the sum
// works on copies.
TEST_F(OpponentSplits, TheBattersRecordsAreLeftAsTheyWere)
{
    opponents_batting_splits(database, *pitcher, {}, &lines);
    // Without any line the summing would not have run, and the loop below would prove nothing.
    ASSERT_FALSE(lines.empty());
    for (const PLAYER* batter : {lefty, righty})
        for (int32_t i = 0; i < batter->plate_appearances.count; ++i) {
            const auto* pa = static_cast<const SHORT_BATTING_STATS*>(batter->plate_appearances.get(i));
            // Relabelling a record in place would have put the batter's own id here.
            EXPECT_NE(pa->opponent_player_id, batter->id);
        }
}

TEST_F(OpponentSplits, NobodyFacedGivesNoLines)
{
    PLAYER* rookie = person(1, 1);
    // A leftover line goes in first: an untouched vector would fail the check, so the call must
    // clear it even when it finds no appearances.
    lines.push_back({});
    opponents_batting_splits(database, *rookie, {}, &lines);
    EXPECT_TRUE(lines.empty());
}
