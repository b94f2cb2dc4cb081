// A club's offseason summary: the lines since the league's offseason began
// that name the club, who came and went by which way, the WAR year by the
// league's state, the record shown and the ranking's order.

#include "model/team/team_offseason_summary.h"

#include <gtest/gtest.h>

#include "model/league/league_event.h"
#include "model/league/league_trans.h"
#include "model/team/team_test_world.h"

namespace {

// The world stands at 10 December 2026, in an offseason that began on 1 November, so the November
// lines made by line() fall inside it. home is the club being summarised, and rival is the other
// side of its moves.
class TeamOffseasonSummary : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        database->world->current_date.set_date(12, 2026, 10);
        league->season_year = 2026;
        league->league_state = LEAGUE_STATE_OFFSEASON;
        home = add_team();
        rival = add_team();
        CALENDAR_DATE start;
        start.set_date(11, 2026, 1);
        // The event must carry the id of the clubs' league. An event of another league is passed
        // over, and the start would fall back to 1 January.
        database->world->add_event(start, LEAGUE_EVENT_OFFSEASON_STARTS, 1, "");
    }
    // A line of the league's log on the day of November (the offseason
    // began on the 1st).
    LEAGUE_TRANS* line(int32_t day, uint8_t move, PLAYER* player, const TEAM* to, const TEAM* from,
                       LEAGUE* in = nullptr)
    {
        auto* made = new LEAGUE_TRANS;
        made->date.set_date(11, 2026, day);
        made->type = move;
        made->player_id = player->id;
        // A null club is logged as 0, meaning that side of the move has no club.
        made->team_id = to ? to->team_id : 0;
        made->other_team_id = from ? from->team_id : 0;
        (in ? in : league)->transactions.add(made);
        // Returned so that a test can still change the line, such as its date, after it is in the
        // log.
        return made;
    }
    // A batter worth war wins in the year (ten runs above replacement a win).
    PLAYER* batter_worth(double war, int16_t year = 2026)
    {
        // Position 6 is not a pitcher, so the summary asks for his batting WAR, which the line
        // below supplies.
        PLAYER* player = add_player(6);
        add_batting_line(player, home, year);
        static_cast<BASIC_BATTING_STATS*>(player->batting_lines.get(0))->vorp = war * 10.0;
        return player;
    }

    TEAM* home = nullptr;
    TEAM* rival = nullptr;
};

}  // namespace

TEST_F(TeamOffseasonSummary, AClubWithoutMovesHasNothingAndGainsNothing)
{
    PLAYER* elsewhere = batter_worth(3.0);
    TEAM* third = add_team();
    // The log is not empty: this trade between two other clubs is in it, so the empty lists show
    // that lines are chosen by club.
    line(5, OFFSEASON_MOVE_TRADE, elsewhere, third, rival);
    const TEAM_OFFSEASON_SUMMARY summary = summarize_team_offseason(*home);
    EXPECT_TRUE(summary.added.empty());
    EXPECT_TRUE(summary.lost.empty());
    EXPECT_DOUBLE_EQ(summary.war_gained(), 0.0);
}

TEST_F(TeamOffseasonSummary, EachMoveIsAddedOrLostOnItsSide)
{
    struct CASE {
        const char* why;
        uint8_t move;
        // home_receives makes home the line's team_id; otherwise home is the giving side and rival
        // the receiver. rival_gives matters only when home receives.
        bool home_receives, rival_gives;
        bool added, lost;
    } cases[] = {
        {"a signing", OFFSEASON_MOVE_SIGNING, true, false, true, false},
        {"an international signing", OFFSEASON_MOVE_INTERNATIONAL, true, false, true, false},
        {"a trade in", OFFSEASON_MOVE_TRADE, true, true, true, false},
        {"a trade out", OFFSEASON_MOVE_TRADE, false, true, false, true},
        {"a waiver claim out", OFFSEASON_MOVE_WAIVER_CLAIM, false, true, false, true},
        {"a Rule 5 pick in", OFFSEASON_MOVE_RULE5, true, true, true, false},
        {"an expansion pick out", OFFSEASON_MOVE_EXPANSION, false, true, false, true},
        {"a release named as the giving club", OFFSEASON_MOVE_RELEASE, false, false, false, true},
        {"a retirement named as the new club", OFFSEASON_MOVE_RETIREMENT, true, false, false, true},
        {"lost to free agency", OFFSEASON_MOVE_LOST_TO_FREE_AGENCY, true, false, false, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case needs a fresh world, as the lines of earlier cases would otherwise stay in the
        // log and break the expected list sizes. It also makes home and rival anew.
        SetUp();
        PLAYER* player = batter_worth(2.5);
        // The club the case does not put on the receiving side gives him up.
        const TEAM* to = c.home_receives ? home : rival;
        // A signing has no giving club, so from is null and the row's other club is expected to be
        // 0.
        const TEAM* from = c.home_receives ? (c.rival_gives ? rival : nullptr) : home;
        line(3, c.move, player, to, from);
        const TEAM_OFFSEASON_SUMMARY summary = summarize_team_offseason(*home);
        ASSERT_EQ(summary.added.size(), c.added ? 1u : 0u);
        ASSERT_EQ(summary.lost.size(), c.lost ? 1u : 0u);
        // Each case expects a row in exactly one of the lists, so the other one is not read.
        const OFFSEASON_ROW& row = c.added ? summary.added[0] : summary.lost[0];
        EXPECT_EQ(row.player, player);
        EXPECT_EQ(row.move, c.move);
        // The way names the other club of the move.
        EXPECT_EQ(row.other_team_id, c.added ? (from ? from->team_id : 0) : (to ? to->team_id : 0));
        // A lost player's WAR counts against the club, so the same 2.5 gives -2.5.
        EXPECT_DOUBLE_EQ(summary.war_gained(), c.added ? 2.5 : -2.5);
    }
}

TEST_F(TeamOffseasonSummary, OnlyLinesSinceTheOffseasonBeganOfAnyLeagueCount)
{
    LEAGUE* other = add_league(2);
    PLAYER* before = batter_worth(1.0);
    PLAYER* across = batter_worth(2.0);
    // His 4.0 WAR sits in a deleted league's log, which is left out although the line's date is
    // inside the offseason.
    PLAYER* gone_league = batter_worth(4.0);
    auto* old = line(1, OFFSEASON_MOVE_SIGNING, before, home, nullptr);
    old->date.set_date(10, 2026, 31);  // the day before
    line(1, OFFSEASON_MOVE_SIGNING, across, home, nullptr, other);  // the first day, in another league
    LEAGUE* deleted = add_league(3);
    deleted->deleted = 1;
    line(2, OFFSEASON_MOVE_SIGNING, gone_league, home, nullptr, deleted);
    const TEAM_OFFSEASON_SUMMARY summary = summarize_team_offseason(*home);
    ASSERT_EQ(summary.added.size(), 1u);
    EXPECT_EQ(summary.added[0].player, across);

    // Without an offseason event the year's first day is the start.
    database->world->league_events.remove_all();
    // The 31 October line now falls after the start and joins the other league's line, making two.
    // The deleted league's line still does not count.
    EXPECT_EQ(summarize_team_offseason(*home).added.size(), 2u);
}

TEST_F(TeamOffseasonSummary, TheWarIsThisSeasonsInTheOffseasonElseLastSeasons)
{
    PLAYER* player = add_player(6);
    add_batting_line(player, home, 2026);
    add_batting_line(player, home, 2025);
    // The lines are reached in the order they were added: index 0 is 2026 with 30 runs, or 3.0
    // WAR, and index 1 is 2025 with 12 runs, or 1.2.
    static_cast<BASIC_BATTING_STATS*>(player->batting_lines.get(0))->vorp = 30.0;
    static_cast<BASIC_BATTING_STATS*>(player->batting_lines.get(1))->vorp = 12.0;
    line(4, OFFSEASON_MOVE_SIGNING, player, home, nullptr);
    struct CASE {
        uint8_t state;
        int32_t year;
        double war;
    } cases[] = {{LEAGUE_STATE_OFFSEASON, 2026, 3.0}, {LEAGUE_STATE_PRESEASON, 2025, 1.2},
                 {LEAGUE_STATE_REGULAR_SEASON, 2025, 1.2}};
    for (const CASE& c : cases) {
        // Only the state changes. season_year stays 2026, so outside the offseason the WAR year is
        // 2025, while the signing still counts because the start date comes from the event.
        league->league_state = c.state;
        EXPECT_EQ(offseason_war_year(*league), c.year) << int(c.state);
        EXPECT_NEAR(summarize_team_offseason(*home).added_war, c.war, 1e-9) << int(c.state);
    }
}

TEST_F(TeamOffseasonSummary, ANoWinRecordShowsLastSeasonsWhenHeld)
{
    home->standing.w = 0;
    home->standing.l = 0;
    TEAM_OFFSEASON_SUMMARY summary = summarize_team_offseason(*home);
    EXPECT_EQ(summary.wins, 0) << "no history: the current record";
    auto* last = new TEAM_HISTORY(home->team_id);
    // The year has to be season_year - 1, here 2026 - 1; a history entry of another year would not
    // be used.
    last->year = 2025;
    last->w = 85;
    last->l = 77;
    last->pct = 85.0 / 162.0;
    home->history.add(last);
    summary = summarize_team_offseason(*home);
    EXPECT_EQ(summary.wins, 85);
    EXPECT_EQ(summary.losses, 77);
    // One win or more is enough to keep the current record, so the history added above is no
    // longer looked at.
    home->standing.w = 3;
    home->standing.l = 1;
    EXPECT_EQ(summarize_team_offseason(*home).wins, 3) << "a record with wins stands";
}

TEST_F(TeamOffseasonSummary, EqualGainsRankByTeamId)
{
    TEAM* third = add_team();
    TEAM_OFFSEASON_SUMMARY a, b, c;
    a.team = rival;
    a.added_war = 1.0;
    // home was added before rival and is expected to have the lower id, so b goes ahead of a at
    // equal gains of 1.0.
    b.team = home;
    b.added_war = 1.0;
    c.team = third;
    c.added_war = 2.0;
    // c gains 2.0 - 0.5 = 1.5, which puts it ahead of a's 1.0 whatever the team ids are.
    c.lost_war = 0.5;
    EXPECT_TRUE(ranks_before_by_war_gained(c, a)) << "more gained first";
    EXPECT_TRUE(ranks_before_by_war_gained(b, a)) << "equal: the lower id";
    EXPECT_FALSE(ranks_before_by_war_gained(a, b));
    // A summary must not rank before itself, or the function could not serve as a sort's
    // comparison.
    EXPECT_FALSE(ranks_before_by_war_gained(a, a));
}
