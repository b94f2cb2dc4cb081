/*
 * Checks what a popular player's arrival, departure or extension does to a club: the change of the
 * fan modifier, the mail to a human manager and the morale of a teammate. Each test gives a player
 * a fixed popularity, applies the reaction and reads those effects from the team, the message list
 * and the teammate. The modifier and the teammate's morale add up from call to call, so the table
 * test resets them for each case. The last test covers how interest and modifier combine.
 */
#include "model/contracts/fan_reaction.h"

#include "model/mail/mail_test_support.h"
#include "platform/game_random.h"

namespace {

class FanReaction : public MailTest {
protected:
    void SetUp() override
    {
        MailTest::SetUp();
        // An arrival at level 5 draws a random number, so the seed makes its amount repeatable.
        duva_srand(7);
        manager = add_manager(team);
        // Stands for the organisation: morale events go to the players on the team's list, and his
        // morale shows whether one came.
        teammate = add_player("Tim", "Mate");
        team->player_list.add(teammate);
    }

    PLAYER* popular(int32_t level, int32_t position, int32_t role)
    {
        PLAYER* player = add_player("Abel", "Star", position, role);
        // An arrival updates local popularity before it reads the national one. Both are set to
        // the same level, as a departure goes by the local value.
        player->popularity_fixed = 1;  // his popularity is the case's
        player->national_pop = uint8_t(level);
        player->local_pop = uint8_t(level);
        return player;
    }

    HUMAN_MANAGER* manager = nullptr;
    PLAYER* teammate = nullptr;
};

TEST_F(FanReaction, TheFansWeighThePlayersLevelAndRole)
{
    // A pitcher with a role above 11 loses one level, with role 12 two, so level 3 falls to 2 or 1
    // and moves nothing. Role 11 keeps its level. For an extension the modifier takes the full
    // amount, but whether mail is sent depends on the half, rounded down.
    const struct {
        int32_t level, position, role, market, loyalty;
        bool leaving, extension;
        int32_t modifier;  // the change of the fan modifier
        bool mail;
        int32_t morale;    // 0 none, else the event the organisation gets
    } cases[] = {
        {3, 1, 12, 5, 5, false, false, 0, false, 0},   // a Well Known reliever counts as 1
        {3, 1, 13, 5, 5, false, false, 0, false, 0},   // a Well Known closer as 2
        {7, 6, 0, 5, 5, false, false, 0, false, 0},    // Disliked
        {7, 6, 0, 5, 5, true, false, 0, false, 0},
        {6, 1, 11, 10, 5, false, false, 6, true, 16},  // 11 - 10 / 2
        {4, 6, 0, 5, 5, false, true, 3, true, 0},      // half of 3 is 1: told
        {3, 6, 0, 5, 5, false, true, 2, true, 0},
        {6, 6, 0, 20, 5, false, false, 1, true, 16},
        {6, 6, 0, 20, 5, false, true, 1, false, 16},   // half of 1 is 0: not told
        {6, 6, 0, 5, 4, true, false, -6, true, 17},    // 8 - 4 / 2
        {5, 6, 0, 5, 7, true, false, -3, true, 0},     // 5 - 7 / 3
        {4, 6, 0, 5, 5, true, false, -3, true, 0},
    };
    for (const auto& c : cases) {
        team->finances.market = int16_t(c.market);
        team->finances.fan_loyalty = int16_t(c.loyalty);
        team->finances.fan_modifier = 0;
        teammate->morale_team_transactions = 0;
        // Messages pile up over the cases, so each counts from where it began.
        const int32_t mails = database->messages.count;
        PLAYER* player = popular(c.level, c.position, c.role);
        apply_fan_reaction(team, player, c.leaving, c.extension);
        const std::string label = std::to_string(c.level) + "/" + std::to_string(c.role) + "/"
                                  + std::to_string(c.market) + (c.leaving ? " leaving" : "")
                                  + (c.extension ? " extension" : "");
        EXPECT_EQ(team->finances.fan_modifier, c.modifier) << label;
        EXPECT_EQ(database->messages.count - mails, c.mail ? 1 : 0) << label;
        // A star's coming lifts the organisation's mood, his going lowers it.
        EXPECT_EQ(teammate->morale_team_transactions > 0, c.morale == 16) << label;
        EXPECT_EQ(teammate->morale_team_transactions < 0, c.morale == 17) << label;
    }
}

TEST_F(FanReaction, AnExtremelyPopularCloserCountsAsLevelFive)
{
    // Role 13 lowers level 6 to 5, where an arrival is worth 4 plus 1 or 2, hence the range of 5
    // to 6. The organisation is told by the lowered level, so the teammate's morale stays at 0.
    PLAYER* closer = popular(6, 1, 13);
    apply_fan_reaction(team, closer, false, false);
    EXPECT_GE(team->finances.fan_modifier, 5);
    EXPECT_LE(team->finances.fan_modifier, 6);
    EXPECT_EQ(teammate->morale_team_transactions, 0);
    EXPECT_EQ(subject_of(last()), "Fan Reaction to Acquisition of Abel Star");
    EXPECT_EQ(body_of(last()), "The reactions by the fans to the acquisition of " + link(closer, false)
                                   + " are amazing.\nThe overall fan interest increases significantly!");
}

TEST_F(FanReaction, AComputerTeamMovesItsFansWithoutMail)
{
    // The flag decides about the mail alone. The level 4 departure still takes 3 from the
    // modifier.
    team->human_team = 0;
    apply_fan_reaction(team, popular(4, 6, 0), true, false);
    EXPECT_EQ(team->finances.fan_modifier, -3);
    EXPECT_EQ(database->messages.count, 0);
}

TEST_F(FanReaction, FanInterestStaysWithinOneAndAHundred)
{
    // Interest and modifier are added, then held between 1 and 100: 95 + 10 = 105 gives 100, 0 - 5
    // gives 1, and even 0 + 0 gives 1.
    const struct {
        int16_t interest, modifier;
        int32_t effective;
    } cases[] = {{95, 10, 100}, {0, -5, 1}, {50, -3, 47}, {0, 0, 1}};
    for (const auto& c : cases) {
        team->finances.fan_interest = c.interest;
        team->finances.fan_modifier = c.modifier;
        EXPECT_EQ(team->get_fan_interest(), c.effective) << c.interest << " " << c.modifier;
    }
}

}  // namespace
