/*
 * Checks a team's performance score, the mood score derived from it, and the rule that holds back
 * roster moves during the playoffs. The fixture provides one league and one team; small helpers
 * write standings, past seasons, playoff series or an owner straight into the model, and the tests
 * compare the results with values worked out by hand. In the half-season cases the score is a sum
 * divided by 8, in which a standing part h is 130 less 13 per game behind until a clinch or a
 * playoff series replaces it.
 */
#include <gtest/gtest.h>

#include "model/staff/coach.h"
#include "model/staff/team_history.h"
#include "model/team/team_test_world.h"
#include "model/world/association.h"

namespace {

// A 160-game league: the first quarter ends after 40 games.
class TeamPerformance : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        league->rules_schedule_games_per_team = 160;
        team = add_team();
        team->finances.owner_expectation = 1;
    }

    // Halfway through the season: the raw score counts alone.
    void play_half_season(double pct)
    {
        // 80 games lie past the 40-game quarter, so last season has no share, and they give the
        // season-weighted term its factor of 80 / 160 = .5.
        team->standing.g = 80;
        team->standing.pct = pct;
    }

    // The entry is handed to the team's history list and not freed here; delete_history empties
    // the list again.
    void add_history(double pct, int16_t score)
    {
        auto* entry = new TEAM_HISTORY;
        entry->pct = pct;
        entry->performance_score = score;
        team->history.add(entry);
    }

    // The team under test takes slot 0, so its wins land in result0; 99 is an opponent id for
    // which no team is made. Without a list the series joins the league's own playoffs.
    PLAYOFF_SERIES* add_series(int32_t round, uint8_t wins, uint8_t opponent_wins, PTRARRAY* list = nullptr)
    {
        auto* series = new PLAYOFF_SERIES;
        series->team_id0 = team->team_id;
        series->team_id1 = 99;
        series->round = static_cast<uint8_t>(round);
        series->result0 = wins;
        series->result1 = opponent_wins;
        (list ? list : &league->playoff_series)->add(series);
        return series;
    }

    // The id is read after the add, so it is the coach's one-based position and 0 stays free to
    // mean no owner.
    void give_owner(int16_t patience)
    {
        auto* owner = new COACH;
        database->coaches.add(owner);
        owner->id = database->coaches.count;
        owner->owner_value_2 = patience;
        team->owner = owner->id;
    }

    TEAM* team = nullptr;
};

TEST_F(TeamPerformance, OpeningDayTakesLastSeasonsScoreOrFifty)
{
    EXPECT_EQ(team->calc_performance_score(), 50);
    add_history(0.600, 30);
    EXPECT_EQ(team->calc_performance_score(), 40);  // never below 40
    static_cast<TEAM_HISTORY*>(team->history.get(0))->performance_score = 75;
    EXPECT_EQ(team->calc_performance_score(), 75);
}

TEST_F(TeamPerformance, LastSeasonFadesOutOverTheFirstQuarter)
{
    // 39 games: o = (50 + 62.4375 * 39) / 40 -> 62; with last season's 90
    // the score is (90 + 62 * 39) / 40 -> 63.
    team->standing.g = 39;
    // 62.4375 is (250 + 100 + 80 * 39 / 160 + 130) / 8 = 499.5 / 8; the third term grows with the
    // games played, so 40 games give 500 / 8 = 62.5.
    team->standing.pct = 0.5;
    EXPECT_EQ(team->calc_performance_score(), 62);
    add_history(0.500, 90);
    EXPECT_EQ(team->calc_performance_score(), 63);
    // n = q: the blend still runs but leaves the rounded current score
    // (62.5 -> 63), last season's share being zero.
    team->delete_history();
    team->standing.g = 40;
    EXPECT_EQ(team->calc_performance_score(), 63);
    add_history(0.300, 10);
    EXPECT_EQ(team->calc_performance_score(), 63);
}

// For .32 the sum is 70 + 100 - 140 + 130 = 160, and 160 / 8 = 20. For .3125 and 11 games behind
// it is 62.5 + 100 - 147.5 + 130 - 143 = 2, so .25, which the floor lifts to 1.
TEST_F(TeamPerformance, RawScoreIsRoundedHalfUpWithAFloorOfOneAndNoCap)
{
    struct CASE {
        double pct;
        uint8_t games_behind;
        int32_t score;
    };
    // ((pct - .25) * 1000 + 100 + .5 * (pct - .46) * 2000 + 130 - 13 * gb) / 8
    const CASE cases[] = {
        {0.241, 0, 1},    // raw 0.25
        {0.3125, 11, 1},  // raw ~0.25 from games behind
        {0.10, 0, 1},     // negative
        {0.32, 0, 20},
        {0.36, 0, 30},
        {0.79, 0, 138},   // raw 137.5
    };
    for (const CASE& c : cases) {
        play_half_season(c.pct);
        team->race_games_behind = c.games_behind;
        EXPECT_EQ(team->calc_performance_score(), c.score) << c.pct;
    }
}

TEST_F(TeamPerformance, OwnerExpectationOutsideOneToFiveIsTheLowest)
{
    // Both values just outside the range give 70, five more than level 1, so they are not simply
    // clamped to the nearest valid level.
    const int16_t levels[] = {0, 1, 5, 6};
    const int32_t scores[] = {70, 65, 16, 70};
    play_half_season(0.5);
    for (int i = 0; i < 4; ++i) {
        team->finances.owner_expectation = levels[i];
        EXPECT_EQ(team->calc_performance_score(), scores[i]) << levels[i];
    }
}

// At .500 the sum without h is 250 + 100 + 40 = 390, so h = 240 gives 630 / 8 = 78.75, rounded to
// 79.
TEST_F(TeamPerformance, PlayoffRunEarnsRoundsTitleMarginAndSweep)
{
    play_half_season(0.5);
    league->playoff_rounds = 1;
    add_series(0, 5, 1);  // h = 200 + 40
    EXPECT_EQ(team->calc_performance_score(), 79);
    league->clear_playoff_series();
    add_series(0, 4, 0);  // the same margin, swept: 50 more
    EXPECT_EQ(team->calc_performance_score(), 85);

    // Two rounds, the second reached and won: 200 + 50 + 100 + 80 + 50.
    league->playoff_rounds = 2;
    // The 4-0 series of round 0 is still listed, so both margins count, 40 each: (390 + 480) / 8 =
    // 108.75, rounded to 109.
    add_series(1, 4, 0);
    league->champion_team_id = team->team_id;
    EXPECT_EQ(team->calc_performance_score(), 109);

    // A losing run gets no margin points; no rounds configured: 200 flat.
    league->clear_playoff_series();
    league->champion_team_id = 0;
    league->playoff_rounds = 0;
    add_series(0, 1, 4);
    EXPECT_EQ(team->calc_performance_score(), 74);
}

TEST_F(TeamPerformance, AssociationPlayoffsAndClinchStates)
{
    play_half_season(0.5);
    team->clinch_state = 1;
    EXPECT_EQ(team->calc_performance_score(), 71);  // h = 180
    team->clinch_state = 2;
    team->race_games_behind = 5;
    EXPECT_EQ(team->calc_performance_score(), 65);  // h = 130 whatever the race

    auto* association = new ASSOCIATION;
    database->world->associations.add(association);
    // The association is linked by its one-based position. From here its own rounds, champion and
    // series count, and the clinch state set above no longer decides h: (390 + 390) / 8 = 97.5,
    // rounded to 98.
    league->association_id = database->world->associations.count;
    association->playoff_rounds = 1;
    association->champion_id = team->team_id;
    add_series(0, 4, 0, &association->series);
    EXPECT_EQ(team->calc_performance_score(), 98);  // h = 200 + 100 + 40 + 50
}

TEST_F(TeamPerformance, OwnersMoodLiftsRebuildersAndFollowsPatience)
{
    struct CASE {
        double pct;
        uint8_t focus;
        int16_t patience;  // 0: no owner
        int32_t mood;
    };
    const CASE cases[] = {
        {0.32, 2, 0, 30},    // 20 lifted by 10
        {0.36, 2, 0, 35},    // 30 lifted to 35
        {0.32, 0, 0, 20},    // not rebuilding
        {0.36, 0, 1, 30},    // x 1.0
        {0.36, 0, 3, 33},    // x 1.1
        {0.36, 0, 5, 36},    // x 1.2
        {0.36, 0, 10, 51},   // x 1.7
        {0.79, 0, 10, 100},  // 138 x 1.7, clamped
    };
    for (const CASE& c : cases) {
        play_half_season(c.pct);
        team->team_focus = c.focus;
        // Clears the owner left by an earlier case, so that patience 0 really runs without one.
        team->owner = 0;
        if (c.patience > 0)
            give_owner(c.patience);
        EXPECT_EQ(team->calc_adjusted_performance_score(), c.mood) << c.pct << " " << int(c.patience);
    }
}

TEST_F(TeamPerformance, WithoutItsLeagueTheScoreIsZero)
{
    team->league_id = 7;
    EXPECT_EQ(team->calc_performance_score(), 0);
    // A league without a schedule length never divides by zero.
    team->league_id = 1;
    // Without a length the season-weighted term, worth 40 at half season, drops out, hence 60
    // instead of 65.
    league->rules_schedule_games_per_team = 0;
    team->standing.g = 3;
    team->standing.pct = 0.5;
    EXPECT_EQ(team->calc_performance_score(), 60);  // (250 + 100 + 130) / 8
}

TEST_F(TeamPerformance, RosterMovesInThePlayoffsWaitForTheSeries)
{
    EXPECT_TRUE(team->may_change_playoff_roster());  // not in the playoffs
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    PLAYOFF_SERIES* series = add_series(0, 0, 0);
    EXPECT_TRUE(team->may_change_playoff_roster());  // not started
    series->result0 = 1;
    EXPECT_FALSE(team->may_change_playoff_roster());
    team->parent_team_id = 5;
    EXPECT_TRUE(team->may_change_playoff_roster());  // an affiliate
    team->parent_team_id = 0;
    series->finished = 1;
    EXPECT_TRUE(team->may_change_playoff_roster());
    // The team's only series belongs to round 0, so being finished no longer helps once the league
    // is in round 1.
    league->playoff_round = 1;  // eliminated in an earlier round
    EXPECT_FALSE(team->may_change_playoff_roster());

    // A team that appears in no series stays free to move, unlike one that was knocked out.
    TEAM* outsider = add_team();
    EXPECT_TRUE(outsider->may_change_playoff_roster());

    auto* association = new ASSOCIATION;
    database->world->associations.add(association);
    league->association_id = database->world->associations.count;
    association->current_round = 2;
    auto* shared = new PLAYOFF_SERIES;
    shared->team_id0 = outsider->team_id;
    shared->round = 2;
    // A win of either side counts as a start. The association's round 2 is the one compared, as
    // the league's own round is still 1.
    shared->result1 = 2;
    association->series.add(shared);
    EXPECT_FALSE(outsider->may_change_playoff_roster());
    shared->finished = 1;
    EXPECT_TRUE(outsider->may_change_playoff_roster());
}

}  // namespace
