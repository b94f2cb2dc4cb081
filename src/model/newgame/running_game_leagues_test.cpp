// Leagues added to a running game: the wizard's seven minor-league rules
// and the setup page's roads with their "Information" texts.

#include "model/newgame/running_game_leagues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/team/team_test_world.h"
#include "platform/message_boxes.h"

namespace {

std::vector<std::string> boxes;

int record_box(const char* title, const char* text, int, const char*, const char*, int)
{
    boxes.push_back(std::string(title) + ": " + text);
    return 0;
}

class RunningGameLeagues : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        boxes.clear();
        set_game_message_box_handler(record_box);
    }

    void TearDown() override
    {
        set_game_message_box_handler(nullptr);
        TeamTestWorld::TearDown();
    }
};

TEST_F(RunningGameLeagues, TheWizardSetsTheSevenRulesByWhetherAMinorLeagueCame)
{
    struct CASE {
        bool created;
        int secondary, expanded, waivers, options, rule_5, dfa, fa_years;
    };
    const CASE cases[] = {{true, 40, 40, 3, 1, 1, 10, 6}, {false, 0, 0, 0, 0, 0, 0, 0}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.created);
        league->rules_secondary_roster_limit = 7;
        league->rules_expanded_roster_limit = 7;
        league->rules_waiver_period_length = 7;
        league->rules_minor_league_options = c.created ? 0 : 1;
        league->rules_rule_5 = c.created ? 0 : 1;
        league->rules_dfa_period_length = 7;
        league->rules_minor_league_fa_minimum_years = 7;
        set_wizard_minor_league_rules(league, c.created);
        EXPECT_EQ(league->rules_secondary_roster_limit, c.secondary);
        EXPECT_EQ(league->rules_expanded_roster_limit, c.expanded);
        EXPECT_EQ(league->rules_waiver_period_length, c.waivers);
        EXPECT_EQ(league->rules_minor_league_options, c.options);
        EXPECT_EQ(league->rules_rule_5, c.rule_5);
        EXPECT_EQ(league->rules_dfa_period_length, c.dfa);
        EXPECT_EQ(league->rules_minor_league_fa_minimum_years, c.fa_years);
    }
}

// The league generator is not built yet: no league comes, the draft rounds
// stay, and no box tells of leagues that were not created.
TEST_F(RunningGameLeagues, WithoutANewLeagueNothingGrowsAndNoBoxTellsOfOne)
{
    league->rules_amateur_draft_rounds = 20;
    league->draft_generate_rounds = 10;
    EXPECT_EQ(add_minor_leagues_to_running_game(league), 0);
    EXPECT_FALSE(add_minor_league_to_running_game(league, 3));
    EXPECT_EQ(league->rules_amateur_draft_rounds, 20);
    EXPECT_EQ(league->draft_generate_rounds, 10);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(database->world->leagues.count, 1);
    EXPECT_EQ(add_minor_leagues_to_running_game(nullptr), 0);
}

}  // namespace
