/*
 * Checks the history queries on a small league whose running season is 2020, with one sub-league
 * and one division. Each test builds its clubs with add_league_team and their past with
 * add_season, then compares the answers with numbers worked out by hand. Most cases sit where the
 * history and the running season meet: no history yet, a season in both places, or a club that has
 * left its league.
 */
#include <gtest/gtest.h>

#include "model/league/league_history.h"
#include "model/league/sub_league_list.h"
#include "model/staff/team_history.h"
#include "model/team/team_test_world.h"

namespace {

// The league starts without any history of its own, so tests that need a league history entry add
// it themselves.
class TeamHistoryQueries : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        league->season_year = 2020;
        auto* sub_league = new SUB_LEAGUE();
        division = new DIVISION();
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
    }

    // Puts the club into the division as well. Setting its league alone is not enough for the runs
    // ranking, which takes its clubs from the league's structure.
    TEAM* add_league_team()
    {
        TEAM* team = add_team(1);
        division->add_team_id(team->team_id);
        return team;
    }

    // Appends in call order without sorting by year, so the caller decides which entry counts as
    // first and last. The entry is returned so that a test can fill in its numbers.
    static TEAM_HISTORY* add_season(TEAM* team, int32_t year, int32_t league_id = 1, bool playoffs = false,
                                    bool title = false)
    {
        auto* entry = new TEAM_HISTORY(team->team_id);
        entry->year = year;
        entry->league_id = league_id;
        entry->made_playoffs = playoffs ? 1 : 0;
        entry->won_playoffs = title ? 1 : 0;
        team->history.add(entry);
        return entry;
    }

    DIVISION* division = nullptr;
};

TEST_F(TeamHistoryQueries, EmptyHistoryAnswersFromTheTeamAndItsLeague)
{
    TEAM* team = add_league_team();
    team->sub_league_id = 1;
    EXPECT_EQ(team->get_seasons_since_playoffs(false), 0);
    EXPECT_EQ(team->get_seasons_since_playoffs(true), 0);
    EXPECT_EQ(team->count_championships(), 0);
    // With no season recorded for 2019, the club's present sub-league is the expected answer.
    EXPECT_EQ(team->get_sub_league_in_year(2019), 1);
    // Without league history the season being played is the first.
    EXPECT_EQ(team->get_first_season_year(0), 2020);
    auto* first = new LEAGUE_HISTORY(1);
    first->year = 2001;
    league->histories.add(first);
    // The league's oldest recorded year now takes the place of its running season.
    EXPECT_EQ(team->get_first_season_year(0), 2001);
    EXPECT_EQ(team->get_first_season_year(1), 2001);
    EXPECT_EQ(team->get_last_season_year(0, false), 2020);
}

TEST_F(TeamHistoryQueries, SeasonsSincePlayoffsAndTitles)
{
    struct Case {
        int marked_season;  // 0-based index of the only playoff season, -1 none
        int32_t expected;
    };
    // With five seasons, a mark on index 0 leaves four seasons after it, a mark on index 4 leaves
    // none, and no mark at all counts all five.
    for (Case c : {Case{0, 4}, Case{4, 0}, Case{-1, 5}, Case{2, 2}}) {
        TEAM* team = add_league_team();
        for (int i = 0; i < 5; ++i)
            add_season(team, 2015 + i, 1, i == c.marked_season, false);
        EXPECT_EQ(team->get_seasons_since_playoffs(false), c.expected) << c.marked_season;
        // No season here carries a title, so the title count runs through all five whatever the
        // playoff mark.
        EXPECT_EQ(team->get_seasons_since_playoffs(true), 5) << c.marked_season;
    }
    TEAM* champion = add_league_team();
    add_season(champion, 2017, 1, true, true);
    add_season(champion, 2018, 1, true, false);
    add_season(champion, 2019, 1, true, true);
    EXPECT_EQ(champion->count_championships(), 2);
    // The newest season is itself a title, so the walk ends before counting anything.
    EXPECT_EQ(champion->get_seasons_since_playoffs(true), 0);
    // A missing entry stops the walk.
    champion->history.add(nullptr);
    EXPECT_EQ(champion->get_seasons_since_playoffs(false), 0);
}

TEST_F(TeamHistoryQueries, RunsRankNeedsEveryClubsLastSeason)
{
    TEAM* a = add_league_team();
    TEAM* b = add_league_team();
    TEAM* c = add_league_team();
    // Clubs a and b have their seasons but c does not, and that one gap makes the rank 0 for all
    // three, in both directions.
    add_season(a, 2019)->batting_stats.r = 700;
    add_season(b, 2019)->batting_stats.r = 800;
    // c is an expansion club without a closed season.
    EXPECT_EQ(a->get_league_runs_rank(false), 0);
    EXPECT_EQ(b->get_league_runs_rank(true), 0);
    EXPECT_EQ(c->get_league_runs_rank(false), 0);

    // With this entry the ranking becomes possible. Runs scored are 800, 700 and 600 for b, a and
    // c; runs allowed are 600, 650 and 750 for c, a and b, so the two orders differ.
    TEAM_HISTORY* last_c = add_season(c, 2019);
    last_c->batting_stats.r = 600;
    static_cast<TEAM_HISTORY*>(a->history.get(0))->pitching_stats.r = 650;
    static_cast<TEAM_HISTORY*>(b->history.get(0))->pitching_stats.r = 750;
    last_c->pitching_stats.r = 600;
    EXPECT_EQ(b->get_league_runs_rank(false), 1);
    EXPECT_EQ(a->get_league_runs_rank(false), 2);
    EXPECT_EQ(c->get_league_runs_rank(false), 3);
    // Fewest runs allowed is first.
    EXPECT_EQ(c->get_league_runs_rank(true), 1);
    EXPECT_EQ(a->get_league_runs_rank(true), 2);
    EXPECT_EQ(b->get_league_runs_rank(true), 3);
    // A team outside the league's divisions has no place.
    TEAM* outsider = add_team(1);
    // Given a season so that the 0 below can only come from the club not being in the ranked list,
    // not from a lack of history.
    add_season(outsider, 2019);
    EXPECT_EQ(outsider->get_league_runs_rank(false), 0);
}

TEST_F(TeamHistoryQueries, YearLinesComeFromTheSeasonOrTheHistory)
{
    TEAM* team = add_league_team();
    team->season_stats.batting.r = 321;
    team->standing.w = 50;
    // A 2020 entry with a different run total shows which source is used: 321 must come from the
    // running season, not 999 from here.
    TEAM_HISTORY* same_year = add_season(team, 2020);
    same_year->batting_stats.r = 999;
    // Added after the 2020 entry, so the year has to be found by comparing and not by its place in
    // the list.
    TEAM_HISTORY* old = add_season(team, 2018);
    old->batting_stats.r = 640;
    old->pitching_stats.r = 610;
    old->w = 88;
    old->l = 74;

    team->load_year_stats(2020);
    EXPECT_EQ(team->display_stats.batting.r, 321);
    EXPECT_EQ(team->display_standing.w, 50);

    team->load_year_stats(2018);
    EXPECT_EQ(team->display_stats.batting.r, 640);
    EXPECT_EQ(team->display_stats.pitching.r, 610);
    EXPECT_EQ(team->display_standing.w, 88);
    EXPECT_EQ(team->display_standing.l, 74);

    // Follows a load that filled the display lines, so the zeros prove that nothing of 2018 is
    // left over.
    team->load_year_stats(2017);
    EXPECT_EQ(team->display_stats.batting.r, 0);
    EXPECT_EQ(team->display_stats.pitching.r, 0);
    EXPECT_EQ(team->display_standing.w, 0);
    EXPECT_EQ(team->display_standing.l, 0);
}

TEST_F(TeamHistoryQueries, LeagueRecordCountsTheRunningSeasonOnce)
{
    TEAM* team = add_league_team();
    TEAM_HISTORY* earlier = add_season(team, 2019, 1, true, true);
    earlier->w = 90;
    earlier->l = 72;
    // Played in league 2: its 100-62 record, playoff season and title must all stay out of the
    // league 1 totals.
    TEAM_HISTORY* elsewhere = add_season(team, 2018, 2, true, true);
    elsewhere->w = 100;
    elsewhere->l = 62;
    team->standing.w = 10;
    team->standing.l = 10;

    // Before the season is closed it comes from the standings line.
    team->calc_league_record(1);
    // 90-72 from 2019 plus the running 10-10 gives 100-82, or 182 games for the percentage.
    EXPECT_EQ(team->display_standing.w, 100);
    EXPECT_EQ(team->display_standing.l, 82);
    EXPECT_EQ(team->display_standing.streak, 1);
    EXPECT_EQ(team->display_standing.magic_number, 1);
    EXPECT_DOUBLE_EQ(team->display_standing.pct, 100.0 / 182.0);

    // After it, from its history entry only.
    TEAM_HISTORY* closed = add_season(team, 2020, 1, false, false);
    closed->w = 10;
    closed->l = 10;
    team->calc_league_record(1);
    EXPECT_EQ(team->display_standing.w, 100);
    EXPECT_EQ(team->display_standing.l, 82);

    // A league never played in stays all zero.
    team->calc_league_record(7);
    EXPECT_EQ(team->display_standing.w, 0);
    EXPECT_EQ(team->display_standing.l, 0);
    EXPECT_EQ(team->display_standing.pct, 0.0);
}

// The club's league is 1 while its single season was played in league 2, so the two sources can be
// told apart.
TEST_F(TeamHistoryQueries, DeletedTeamAnswersFromHistoryOnly)
{
    TEAM* team = add_league_team();
    add_season(team, 2018, 2);
    EXPECT_TRUE(team->has_played_in_league(1));
    EXPECT_TRUE(team->has_played_in_league(2));
    // From here league 1 no longer counts, because nothing but the club's present league field
    // spoke for it.
    team->deleted = 1;
    EXPECT_FALSE(team->has_played_in_league(1));
    EXPECT_TRUE(team->has_played_in_league(2));
    EXPECT_FALSE(team->has_played_in_league(3));

    // First and last years of a league the club left.
    EXPECT_EQ(team->get_first_season_year(2), 2018);
    // League 0 accepts the first entry whatever its league.
    EXPECT_EQ(team->get_first_season_year(0), 2018);
    EXPECT_EQ(team->get_last_season_year(2, false), 2018);
    // The newest entry belongs to league 2, so the year comes from league 1's running season.
    EXPECT_EQ(team->get_last_season_year(1, false), 2020);
    EXPECT_EQ(team->get_last_season_year(2, true), 0);  // league 2 does not exist here
}

TEST_F(TeamHistoryQueries, ClearSeasonStatsKeepsHistoryAndDisplay)
{
    TEAM* team = add_league_team();
    add_season(team, 2019);
    team->season_stats.batting.r = 5;
    team->season_stats.pitching.r = 6;
    team->season_stats.bullpen_pitching.r = 2;
    team->season_stats.starting_pitching.r = 4;
    team->season_stats.fielding.e = 3;
    // Every field gets a value other than zero, so that a field missed by the reset could show up.
    team->standing = TEAM_STANDING{162, 90, 72, 1, 0.555, 2.5, 3, 1000};
    team->display_standing.w = 7;
    team->clear_season_stats();
    EXPECT_EQ(team->season_stats.batting.r, 0);
    EXPECT_EQ(team->season_stats.pitching.r, 0);
    EXPECT_EQ(team->season_stats.bullpen_pitching.r, 0);
    EXPECT_EQ(team->season_stats.starting_pitching.r, 0);
    EXPECT_EQ(team->season_stats.fielding.e, 0);
    EXPECT_EQ(team->standing.g, 0);
    EXPECT_EQ(team->standing.w, 0);
    EXPECT_EQ(team->standing.pct, 0.0);
    EXPECT_EQ(team->standing.gb, 0.0);
    EXPECT_EQ(team->standing.magic_number, 0);
    EXPECT_EQ(team->history.count, 1);
    // The display line keeps its 7 wins, since the reset is for the running season alone.
    EXPECT_EQ(team->display_standing.w, 7);
}

}  // namespace
