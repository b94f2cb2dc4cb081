/*
 * Loads short texts for the categories the letters use, so that an expected body shows which
 * category was rendered and which objects filled its fields. The letters go to the manager
 * attached in SetUp, and the tests read back the newest message. The suspension test then takes
 * the human manager off the team and compares message counts instead.
 */
#include "model/mail/player_letters.h"

#include "model/mail/mail_test_support.h"
#include "model/mail/message_frame.h"
#include "platform/number_texts.h"

namespace {

class PlayerLetters : public MailTest {
protected:
    void SetUp() override
    {
        MailTest::SetUp();
        // The number after c repeats the category, so a letter taken from the wrong one fails its
        // comparison. Category 124 supplies the career phrase that the retirement news adds.
        load_texts(category(386, "c386 [%teamnickname] [%personname l] [%personname#2 f]")
                   + category(387, "c387 [%string]") + category(388, "c388 [%string]") + category(389, "c389")
                   + category(390, "c390") + category(391, "c391 [%personname l] [%leagueabbr]")
                   + category(392, "c392 [%teamnickname]") + category(124, "career [%batting g]"));
        manager = add_manager(team);
    }

    HUMAN_MANAGER* manager = nullptr;
};

TEST_F(PlayerLetters, LettersNameThePlayersRoleAndComeFromTheTexts)
{
    // The last two numbers make him a closer, shown as CL in the subject.
    PLAYER* closer = add_player("Carl", "Closer", 1, 13);
    compose_trade_request(closer, manager);
    EXPECT_EQ(subject_of(last()), "Personal Message from CL Carl Closer");
    EXPECT_EQ(body_of(last()), "c386 Herons Closer Ada");
    EXPECT_EQ(last()->sender_type, SENDER_PLAYER);
    EXPECT_EQ(last()->sender_id, closer->id);
    EXPECT_EQ(last()->recipient_id, manager->id);

    // Codes 0 and 9 have no wording of their own and fall back to the regular player, once with
    // each flag; 5 and 8 have theirs. True selects category 387, false 388.
    const struct {
        int32_t expectation;
        bool flag;
        const char* body;
    } cases[] = {
        {0, true, "c387 a regular major league player"},
        {9, false, "c388 a regular major league player"},
        {5, false, "c388 the closer"},
        {8, true, "c387 a hitter in the middle of the lineup"},
    };
    for (const auto& c : cases) {
        closer->expectation = uint8_t(c.expectation);
        compose_role_complaint(closer, manager, c.flag);
        EXPECT_EQ(body_of(last()), c.body);
    }
    compose_extension_wish(closer, manager);
    EXPECT_EQ(body_of(last()), "c389");
    compose_retirement_notice(closer, manager);
    EXPECT_EQ(body_of(last()), "c390");
}

TEST_F(PlayerLetters, SuspensionOnlyForAHumanRunTeam)
{
    PLAYER* closer = add_player("Carl", "Closer", 1, 13);
    closer->suspension_games = 4;
    compose_suspension(closer, true);
    EXPECT_EQ(subject_of(last()), "CL Carl Closer Suspended");
    EXPECT_EQ(body_of(last()), "You have just been informed that " + link(closer, false)
                                   + " has been suspended for 4 games by the Office of the Commissioner. The player "
                                     "failed a recent drug test.");
    const int32_t count = database->messages.count;
    // With the team's human marks cleared, the call that filed a letter above must file none.
    team->human_team = 0;
    team->human_id = 0;
    compose_suspension(closer, false);
    EXPECT_EQ(database->messages.count, count);
}

TEST_F(PlayerLetters, RetirementNewsEndsWithTheCareerPhrase)
{
    PLAYER* veteran = add_player("Vic", "Veteran");
    // A line with 150 yields the career phrase, while 99 further down yields an empty one and
    // leaves the body ending in the blank line.
    add_line(veteran, 2014, 150);
    compose_retirement_news(veteran, team, league);
    EXPECT_EQ(subject_of(last()), "c392 Herons");
    EXPECT_EQ(body_of(last()), "c391 Veteran DL\n\ncareer 150");
    EXPECT_EQ(last()->importance, 3);
    EXPECT_EQ(last()->message_type, 3);
    EXPECT_EQ(last()->hype, 1);
    EXPECT_EQ(last()->player_id[0], veteran->id);

    PLAYER* rookie = add_player("Rob", "Rookie");
    add_line(rookie, 2014, 99);
    compose_retirement_news(rookie, team, league);
    EXPECT_EQ(body_of(last()), "c391 Rookie DL\n\n");
}

}  // namespace
