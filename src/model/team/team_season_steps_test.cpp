#include "model/team/team_season_steps.h"

#include <gtest/gtest.h>

#include "model/team/team.h"

namespace {

TEST(TeamSeasonSteps, DayRecordsAreEmptied)
{
    TEAM team("City", "CTY", "Nicks");
    team.game_results.add(new GAME_RESULT);
    team.game_results.add(new GAME_RESULT);
    empty_team_day_records(&team);
    EXPECT_EQ(team.game_results.count, 0);
    empty_team_day_records(nullptr);
}

}  // namespace
