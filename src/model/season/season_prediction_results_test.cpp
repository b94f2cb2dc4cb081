// The two prediction runs halved into one season: the team's shown counts
// round half away from zero like its record, and a player's caches sum only
// the prediction lines of the league before their counts are halved.

#include <gtest/gtest.h>

#include "model/player/stat_records.h"
#include "model/season/season_prediction_results.h"
#include "model/team/team_test_world.h"

namespace {

class PredictionResults : public TeamTestWorld {};

TEST_F(PredictionResults, TheTeamsShownCountsAreHalvedRoundingHalvesUp)
{
    TEAM* team = add_team();
    team->predicted_record.games = 324;
    team->predicted_record.wins = 181;
    team->predicted_record.losses = 143;
    team->exhibition_stats.batting.hr = 377;
    team->exhibition_stats.batting.sb = 2;
    team->exhibition_stats.batting.rbi = 900;
    team->exhibition_stats.pitching.k = 1;
    team->exhibition_stats.pitching.bb = 0;
    halve_predicted_team_lines(*team, 162);
    EXPECT_EQ(team->predicted_record.wins, 91);
    EXPECT_EQ(team->predicted_record.losses, 71) << "cut to the games per team";
    EXPECT_EQ(team->exhibition_stats.batting.hr, 189);
    EXPECT_EQ(team->exhibition_stats.batting.sb, 1);
    EXPECT_EQ(team->exhibition_stats.batting.rbi, 900) << "a count the page does not show stays";
    EXPECT_EQ(team->exhibition_stats.pitching.k, 1);
    EXPECT_EQ(team->exhibition_stats.pitching.bb, 0);
}

TEST_F(PredictionResults, APlayersCachesSumOnlyTheLeaguesPredictionLines)
{
    PLAYER* player = add_player();
    struct LINE {
        int32_t game_id;
        int32_t league_id;
        int32_t hr;
    };
    // Prediction games carry negative ids.
    for (const LINE& l : {LINE{-4, 1, 5}, LINE{-9, 1, 2}, LINE{-5, 2, 30}, LINE{12, 1, 40}}) {
        auto* line = new BASIC_BATTING_STATS;
        line->game_id = l.game_id;
        line->league_id = l.league_id;
        line->g = 1;
        line->ab = 4;
        line->pa = 4;
        line->h = l.hr;
        line->hr = l.hr;
        player->batting_game_logs.add(line);
    }
    compile_predicted_player_lines(*player, 1);
    EXPECT_EQ(player->totals.batting().hr, 3) << "7 of two runs, halved down";
    EXPECT_EQ(player->totals.batting().ab, 4);
    EXPECT_EQ(player->totals.batting().g, 1);
    EXPECT_EQ(player->totals.pitching().g, 0);
}

}  // namespace
