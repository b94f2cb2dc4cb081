// Leagues added to a running game: the wizard's seven minor-league rules
// and the setup page's roads with their "Information" texts.

#include "model/newgame/running_game_leagues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/team/team_test_world.h"
#include "model/world/geography.h"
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
    const CASE cases[] = {{true, 40, 40, 3, 1, 1, 10, 6}, {false, 0, 7, 0, 0, 0, 0, 0}};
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

// A selected league the world does not hold gets no league below it: the
// draft rounds stay and no box tells of leagues that were not created.
TEST_F(RunningGameLeagues, WithoutANewLeagueNothingGrowsAndNoBoxTellsOfOne)
{
    LEAGUE outside;
    outside.league_id = 999;
    outside.rules_amateur_draft_rounds = 20;
    outside.draft_generate_rounds = 10;
    EXPECT_FALSE(add_minor_league_to_running_game(&outside, 3));
    EXPECT_EQ(outside.rules_amateur_draft_rounds, 20);
    EXPECT_EQ(outside.draft_generate_rounds, 10);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(database->world->leagues.count, 1);
    EXPECT_EQ(add_minor_leagues_to_running_game(nullptr), 0);
}

// A league below the selected one comes with clubs, parks and a schedule;
// the selected league drafts five more rounds and the box tells of it.
TEST_F(RunningGameLeagues, ANewLeagueBelowGrowsTheDraftAndTheBoxTellsOfIt)
{
    auto* usa = new NATION;
    usa->id = 206;
    usa->this_is_the_usa = 1;
    ASSERT_TRUE(database->world->add_nation(usa));
    database->world->current_date.set_date(1, 2013, 1);
    league->abbr.set("TL");
    league->rules_amateur_draft_rounds = 20;
    league->draft_generate_rounds = 10;
    EXPECT_TRUE(add_minor_league_to_running_game(league, 3));
    ASSERT_EQ(database->world->leagues.count, 2);
    auto* created = static_cast<LEAGUE*>(database->world->leagues.get(1));
    EXPECT_STREQ(created->name.c_str(), "TL Double A");
    EXPECT_EQ(created->parent_league_id, 1);
    EXPECT_EQ(created->count_teams(0) + created->count_teams(1), 16);
    // The generator sets the parent's rounds for one affiliated league (5),
    // and the setup page adds its five.
    EXPECT_EQ(league->rules_amateur_draft_rounds, 10);
    EXPECT_EQ(league->draft_generate_rounds, 11);
    EXPECT_TRUE(database->world->league_has_games(created->league_id));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Information: The minor league has been created", 0), 0u);
}

// The new league takes the selected league's structure (one sub-league of
// two divisions, three and two clubs); a minor league gets none below it.
TEST_F(RunningGameLeagues, ANewLeagueCopiesItsParentsStructureAndAMinorLeagueGetsNone)
{
    auto* usa = new NATION;
    usa->id = 206;
    usa->this_is_the_usa = 1;
    ASSERT_TRUE(database->world->add_nation(usa));
    database->world->current_date.set_date(1, 2013, 1);
    league->abbr.set("TL");
    league->add_sub_league();
    league->add_division(0);
    league->add_division(0);
    for (int32_t i = 0; i < 5; ++i)
        league->get_sub_league(0)->get_division(i < 3 ? 0 : 1)->add_team_id(add_team()->team_id);
    int32_t created_id = -1;
    ASSERT_TRUE(add_minor_league_to_running_game(league, 4, &created_id));
    LEAGUE* created = database->get_league(created_id);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->sub_leagues.count, 1);
    EXPECT_EQ(created->count_teams(0), 5);

    boxes.clear();
    EXPECT_FALSE(add_minor_league_to_running_game(created, 5, &created_id));
    EXPECT_EQ(created_id, 0);
    EXPECT_EQ(add_minor_leagues_to_running_game(created), 0);
    EXPECT_EQ(database->world->leagues.count, 2);
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
