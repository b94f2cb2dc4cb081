/*
 * These tests check how the game picks a relief pitcher for side 1: by requested role, by the
 * matchup with the batter, and by inning and score. A typical test gives a few relievers their
 * role, usage and throwing hand, trims the bullpen where others could interfere, sets the score
 * and the batter, and then asks the game for a pitcher. The calls share one game and mark or
 * remember the pitcher they choose, so loops that pick relievers rebuild the fixture after each
 * row.
 */
#include <gtest/gtest.h>

#include "model/game/manager_test_support.h"

namespace {

// The home side (1) is in the field and changes pitchers.
class RelieverChoice : public ManagerTest {
protected:
    // Rewrites the reliever already at this index and does not create one. A second call with the
    // same index therefore changes the same player. Fields it does not set, such as the pitching
    // values, keep what the fixture gave them.
    PLAYER* cast(int index, int role, int usage, int throws = 1)
    {
        PLAYER* p = relievers(1)[index];
        primary_role(p) = static_cast<int16_t>(role);
        usage_option(p) = static_cast<int16_t>(usage);
        p->throws = static_cast<uint8_t>(throws);
        return p;
    }
};

TEST_F(RelieverChoice, ACloserWhoseUsageDoesNotFitIsPassedOver)
{
    struct CASE {
        const char* name;
        int usage, innings, outs, runners;
        bool taken;
    };
    // Leading 3-1: a save situation.
    const CASE cases[] = {
        {"8th or later, in the 8th", 0, 8, 0, 0, true},
        {"9th or later, in the 8th", 2, 8, 0, 0, false},
        {"9th or later, in the 9th", 2, 9, 0, 0, true},
        {"8th+, nobody on", 1, 8, 1, 0, false},
        {"8th+, a runner on and an out", 1, 8, 1, 1, true},
        {"8th+, a runner on, no out", 1, 8, 0, 1, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER* closer = cast(0, 8, c.usage);
        score(c.innings, 1, 3);
        game->outs = static_cast<int16_t>(c.outs);
        game->runner[0] = c.runners ? batting_player(1) : nullptr;
        // The two calls differ on a misfit: the search by role returns null, while choose_reliever
        // must still bring in somebody else, unmarked as a closer.
        EXPECT_EQ(game->find_reliever_for_role(1, 8), c.taken ? closer : nullptr);
        PLAYER* chosen = game->choose_reliever(1);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen == closer, c.taken);
        EXPECT_EQ(chosen->game_block.entered_as_closer, c.taken ? 1 : 0);
        // The fixture is rebuilt by hand because choosing a pitcher marks him, and that mark would
        // still be there for the next row. Pointers taken before this point must not be used after
        // it.
        TearDown();
        SetUp();
    }
}

TEST_F(RelieverChoice, WithNoCloserTheRequestFallsDownTheRolesToTheRotation)
{
    struct CASE {
        int roles_left;  // how many of stopper, setup, middle, long, emergency starter remain
        int expected_role;
    };
    // The request is for role 8 each time, and the highest role still present should answer. With
    // 3 left, roles 2, 4 and 5 are cast, so 5 is expected.
    const CASE cases[] = {{5, 7}, {4, 6}, {3, 5}, {2, 4}, {1, 2}};
    const int roles[] = {2, 4, 5, 6, 7};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.roles_left);
        std::vector<PLAYER*> kept;
        for (int i = 0; i < c.roles_left; ++i)
            kept.push_back(cast(i, roles[i], 1));
        keep_only(1, kept);
        score(5, 0, 0);
        PLAYER* chosen = game->choose_reliever_by_role(1, 8);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(primary_role(chosen), c.expected_role);
        TearDown();
        SetUp();
    }
    // Nobody in the bullpen: a starter who is not due to start soon, when
    // the club allows it.
    keep_only(1, {});
    TEAM* team = game->teams[1];
    team->allow_sp_in_relief = 1;
    // With slot 2 next, the pitchers of slots 1 and 2 are both ruled out below, as is the pitcher
    // now in the game.
    team->next_starter_slot = 2;
    score(5, 0, 0);
    PLAYER* chosen = game->choose_reliever_by_role(1, 8);
    ASSERT_NE(chosen, nullptr);
    EXPECT_NE(chosen, game->side_pitcher[1]);
    EXPECT_NE(chosen->id, team->pitching_slots[1]);
    EXPECT_NE(chosen->id, team->pitching_slots[2]);
    bool in_rotation = false;
    for (int slot = 0; slot < team->rotation_size; ++slot)
        in_rotation = in_rotation || team->pitching_slots[slot] == chosen->id;
    EXPECT_TRUE(in_rotation);
}

TEST_F(RelieverChoice, LateInACloseGameAgainstALeftHandedBatterTheBestLeftHanderComes)
{
    PLAYER* weak_lefty = cast(0, 5, 1, 2);
    PLAYER* good_lefty = cast(1, 5, 1, 2);
    PLAYER* righty = cast(2, 5, 1, 1);
    keep_only(1, {weak_lefty, good_lefty, righty});
    weak_lefty->values.pitching_value_vsl = 60;
    good_lefty->values.pitching_value_vsl = 80;
    // The right-hander has the highest value even against left-handed batters, 100 to 80. A choice
    // by value alone would take him, so expecting good_lefty proves that the hand counts first.
    righty->values.pitching_value_vsl = 100;
    righty->values.pitching_value_vsr = 100;
    score(7, 2, 2);
    game->batter->bats = 2;
    EXPECT_EQ(game->choose_reliever_by_role(1, 5), good_lefty);
    game->batter->bats = 1;
    EXPECT_EQ(game->choose_reliever_by_role(1, 5), righty) << "against right-handed hitting the better arm";
}

TEST_F(RelieverChoice, ASpecialistComesInForTheMatchupAndIsMarked)
{
    league.strategy_relievers = 2;
    PLAYER* lefty = cast(0, 3, 0, 2);  // "vs Left-Handed"
    lefty->values.pitching_value_vsl = 90;
    game->side_pitcher[1]->throws = 1;
    // By the 1.2 factor used further down, 1.2 x 50 is 60, short of the specialist's 90, so the
    // change is made.
    game->side_pitcher[1]->values.pitching_value_vsl = 50;
    score(7, 2, 2);
    game->batter->bats = 2;
    EXPECT_TRUE(game->find_platoon_specialist(1));
    EXPECT_EQ(game->chosen_substitute, lefty);
    EXPECT_EQ(lefty->game_block.entered_for_matchup, 1);

    // The successful call left its pick here, so it is cleared before the cases that should find
    // nobody.
    game->chosen_substitute = nullptr;
    game->batter->bats = 3;
    EXPECT_FALSE(game->find_platoon_specialist(1)) << "no matchup against a switch hitter";
    game->batter->bats = 2;
    game->side_pitcher[1]->throws = 2;
    game->side_pitcher[1]->values.pitching_value_vsl = 80;  // 1.2 x 80 covers 90
    EXPECT_FALSE(game->find_platoon_specialist(1));
}

TEST_F(RelieverChoice, TheMatchupRelieverMustBeatTheCurrentPitchersMark)
{
    PLAYER* current = game->side_pitcher[1];
    current->throws = 1;
    current->values.pitching_value_vsr = 100;
    PLAYER* better = cast(0, 5, 1, 1);
    better->values.pitching_value_vsr = 120;
    PLAYER* left_specialist = cast(1, 3, 0, 2);
    left_specialist->values.pitching_value_vsr = 500;  // counts 0 against a right-handed batter
    keep_only(1, {better, left_specialist});
    score(8, 1, 3);
    game->batter->bats = 1;
    EXPECT_EQ(game->choose_matchup_reliever(1), better);
    // Now both stand at 100. Equal is not enough, so no change is expected.
    better->values.pitching_value_vsr = 100;
    EXPECT_EQ(game->choose_matchup_reliever(1), nullptr);
}

TEST_F(RelieverChoice, TheHandForTheComingBatters)
{
    struct CASE {
        int bats[3];
        int hand;
    };
    // In each row the expected hand is the one that at least two of the three batters share.
    const CASE cases[] = {{{2, 2, 1}, 2}, {{1, 1, 2}, 1}, {{2, 1, 2}, 2}, {{1, 2, 1}, 1}, {{1, 2, 2}, 2}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.bats[0] * 100 + c.bats[1] * 10 + c.bats[2]);
        for (int i = 0; i < 3; ++i)
            batting_player(i)->bats = static_cast<uint8_t>(c.bats[i]);
        game->order_index[0] = 0;
        EXPECT_EQ(game->pitcher_hand_for_next_batters(0), c.hand);
    }
    PLAYER* switch_hitter = batting_player(0);
    switch_hitter->bats = 3;
    // A switch hitter is met with the hand he hits worse: 50 against left-handers is below 60,
    // which gives 2. The tie at 60 further down gives 1.
    switch_hitter->values.offensive_value_vsl = 50;
    switch_hitter->values.offensive_value_vsr = 60;
    EXPECT_EQ(GAME::pitcher_hand_for_batter(switch_hitter), 2);
    switch_hitter->values.offensive_value_vsl = 60;
    EXPECT_EQ(GAME::pitcher_hand_for_batter(switch_hitter), 1);
}

TEST_F(RelieverChoice, TheRoleOfTheSituation)
{
    struct CASE {
        int innings, away, home, role;
    };
    // The home side in the field; the closer tendency is neutral.
    const CASE cases[] = {{10, 0, 0, 8}, {9, 1, 3, 8}, {9, 0, 5, 6}, {8, 2, 2, 6}, {8, 0, 6, 6}, {8, 6, 0, 5},
                          {4, 0, 0, 4}, {6, 0, 7, 4}, {6, 1, 1, 5}};
    // Scores are away first, so with the home side in the field {9, 1, 3} is a two-run lead and
    // asks for role 8, {9, 0, 5} is too wide a lead for that and asks for 6, and {8, 6, 0} is a
    // deficit of six and asks for 5.
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.innings * 100 + c.away * 10 + c.home);
        score(c.innings, c.away, c.home);
        EXPECT_EQ(game->reliever_role_for_situation(1), c.role);
    }
}

}  // namespace
