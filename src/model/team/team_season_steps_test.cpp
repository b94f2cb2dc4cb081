#include <gtest/gtest.h>

#include "model/team/team.h"

namespace {

TEST(TeamSeasonSteps, GameResultsAreEmptied)
{
    TEAM team("City", "CTY", "Nicks");
    team.game_results.add(new GAME_RESULT);
    team.game_results.add(new GAME_RESULT);
    team.delete_game_results();
    EXPECT_EQ(team.game_results.count, 0);
    team.delete_game_results();
    EXPECT_EQ(team.game_results.count, 0);
}

}  // namespace
