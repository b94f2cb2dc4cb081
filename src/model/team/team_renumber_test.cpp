/*
 * Runs TEAM::remap_ids over a prepared team and checks which ids move and which must stay.
 * SAMPLE_TEAM fills the team and hands it a season history and a scouting report, keeping pointers
 * to both so that a test can read them afterwards. Each test may adjust the sample, then fills a
 * map, runs it once and compares.
 */
#include <gtest/gtest.h>

#include "model/exchange/id_change_map.h"
#include "model/staff/scouting_report.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"

namespace {

// A team holding one id of every kind it renumbers.
struct SAMPLE_TEAM {
    SAMPLE_TEAM()
    {
        team.team_id = 7;
        team.sub_league_id = 1;
        team.human_id = 44;
        team.nation_id = 3;
        team.league_id = 2;
        team.park_id = 5;
        team.city_id = 9;
        team.parent_team_id = 8;
        team.affiliates[0] = 8;
        // A slot far up the list, so that a loop stopping early would leave the old id behind.
        team.rosters.set(0, 199, 10);
        team.manager = 20;
        team.owner = 0;
        team.scouts[4] = 21;
        history = new TEAM_HISTORY(7);
        history->manager_id = 44;
        // Decides what manager_id means: with 1 it is a human's id and stays, with 0 it is a
        // coach's id and is renumbered.
        history->human_managed = 1;
        history->best_hitter_id = 10;
        history->playoff_series[9].opponent_id = 8;
        team.history.add(history);
        report = new SCOUTING_REPORT;
        report->scout_id = -1;
        report->player_id = 10;
        report->team_id = 8;
        team.scouting_reports.add(report);
    }

    TEAM team{"Springfield", "SPR", "Owls"};
    TEAM_HISTORY* history = nullptr;
    SCOUTING_REPORT* report = nullptr;
};

TEST(TeamRenumbering, EmptyMapChangesNothing)
{
    SAMPLE_TEAM sample;
    // A map without pairs, not a null one, so the whole renumbering runs and has to give back each
    // id as it was.
    ID_CHANGE_MAP map;
    sample.team.remap_ids(&map);
    const TEAM& t = sample.team;
    EXPECT_EQ(3, t.nation_id);
    EXPECT_EQ(2, t.league_id);
    EXPECT_EQ(5, t.park_id);
    EXPECT_EQ(9, t.city_id);
    EXPECT_EQ(8, t.parent_team_id);
    EXPECT_EQ(10, t.rosters[0][199]);
    EXPECT_EQ(20, t.manager);
    EXPECT_EQ(-1, sample.report->scout_id);
    EXPECT_EQ(44, sample.history->manager_id);
}

TEST(TeamRenumbering, EveryKindMovesAndOwnIdsStay)
{
    SAMPLE_TEAM sample;
    ID_CHANGE_MAP map;
    // The order is kind, new id, old id: nation 3 becomes 30.
    map.add_pair(ID_KIND_NATION, 30, 3);
    map.add_pair(ID_KIND_LEAGUE, 12, 2);
    map.add_pair(ID_KIND_PARK, 15, 5);
    map.add_pair(ID_KIND_CITY, 19, 9);
    // Team 8 is the parent, an affiliate, a playoff opponent and the report's team, so this one
    // pair has to show in four places.
    map.add_pair(ID_KIND_TEAM, 4, 8);
    map.add_pair(ID_KIND_TEAM, 1, 7);      // the team's own id is the purge's business
    map.add_pair(ID_KIND_TEAM, 6, 8);      // a later pair of the same old id loses
    map.add_pair(ID_KIND_PLAYER, 11, 10);
    map.add_pair(ID_KIND_COACH, 22, 21);
    map.add_pair(ID_KIND_COACH, 23, 20);
    map.add_pair(ID_KIND_COACH, 24, 0);    // never applies to an empty slot
    map.add_pair(ID_KIND_COACH, 45, 44);   // a human's id in a history is no coach id
    map.add_pair(ID_KIND_COACH, 50, -1);   // the agency is no coach
    sample.team.remap_ids(&map);

    const TEAM& t = sample.team;
    EXPECT_EQ(30, t.nation_id);
    EXPECT_EQ(12, t.league_id);
    EXPECT_EQ(15, t.park_id);
    EXPECT_EQ(19, t.city_id);
    EXPECT_EQ(4, t.parent_team_id);
    EXPECT_EQ(4, t.affiliates[0]);
    EXPECT_EQ(11, t.rosters[0][199]);
    EXPECT_EQ(23, t.manager);
    EXPECT_EQ(22, t.scouts[4]);
    EXPECT_EQ(0, t.owner);
    EXPECT_EQ(7, t.team_id);
    EXPECT_EQ(1, t.sub_league_id);
    EXPECT_EQ(44, t.human_id);

    EXPECT_EQ(44, sample.history->manager_id);
    EXPECT_EQ(11, sample.history->best_hitter_id);
    EXPECT_EQ(4, sample.history->playoff_series[9].opponent_id);
    EXPECT_EQ(-1, sample.report->scout_id);
    EXPECT_EQ(11, sample.report->player_id);
    EXPECT_EQ(4, sample.report->team_id);
}

// The counterpart of the human-run season above: the same field now holds coach 20 and has to
// follow him to 23.
TEST(TeamRenumbering, ComputerRunSeasonMovesItsManager)
{
    SAMPLE_TEAM sample;
    sample.history->human_managed = 0;
    sample.history->manager_id = 20;
    ID_CHANGE_MAP map;
    map.add_pair(ID_KIND_COACH, 23, 20);
    sample.team.remap_ids(&map);
    EXPECT_EQ(23, sample.history->manager_id);
}

}  // namespace
