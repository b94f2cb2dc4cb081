/*
 * These tests drive the contract, staff, signing bonus and compensation letter composers against
 * an in-memory mail database and check the messages that come out. Each test sets up an offer,
 * coach or player, calls a composer and reads the newest message through last(), or compares the
 * message count when nothing may be sent. The fixture loads marker texts that print their own
 * category number, so an expected string shows which text was chosen. Strings spelled out in full
 * are wording that does not come from those loaded texts.
 */
#include "model/mail/contract_letters.h"

#include "model/contracts/contract_offer.h"
#include "model/mail/compensation_letters.h"
#include "model/mail/mail_test_support.h"
#include "model/mail/message_frame.h"
#include "platform/number_texts.h"

namespace {

// Gives every test a team with a human manager and a player named Abel Batter. Tests that need a
// team without a manager add a second one themselves.
class ContractLetters : public MailTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, because the steps below already use its team and its
        // helpers.
        MailTest::SetUp();
        std::string texts;
        // Each text prints its category number and then three filled tokens. "c120 Batter Herons
        // 3" therefore proves that category 120 was used with this player, this team and a
        // three-year offer.
        for (int32_t id : {106, 107, 108, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 128, 129, 131})
            texts += category(id, "c" + std::to_string(id) + " [%personname l] [%teamnickname] [%contract years]");
        // The two phrase texts start with different words and print a games figure, so a test can
        // see both which phrase was chosen and which total went into it.
        texts += category(124, "career [%batting g]") + category(92, "season [%batting g]");
        load_texts(texts);
        manager = add_manager(team);
        player = add_player("Abel", "Batter");
    }

    HUMAN_MANAGER* manager = nullptr;
    PLAYER* player = nullptr;
};

// Code 1 takes subject 120 and the other codes in the table take 121, while the body changes with
// the code. The major flag matters too: with code 1 a major offer gets text 107 and a minor one
// gets a fixed sentence.
TEST_F(ContractLetters, OfferReactionByAnswerCode)
{
    CONTRACT_OFFER offer;
    offer.years = 3;
    offer.offer_round = 1;
    const struct {
        int32_t code;
        uint8_t major;
        const char* subject;
        const char* body;
    } cases[] = {
        {1, 1, "c120 Batter Herons 3", "c107 Batter Herons 3"},
        {1, 0, "c120 Batter Herons 3",
         "Thanks for the offer. It is fair, and unless someone else offers me a better deal I'll sign with you.\n\nCheers!"},
        {3, 1, "c121 Batter Herons 3", "c106 Batter Herons 3"},
        {6, 1, "c121 Batter Herons 3", "c108 Batter Herons 3"},
        {7, 1, "c121 Batter Herons 3", "c111 Batter Herons 3"},
        {8, 1, "c121 Batter Herons 3", "c131 Batter Herons 3"},
        {10, 1, "c121 Batter Herons 3",
         "I'm sorry, but I have made up my mind. I will test free agency after the season."},
        {12, 1, "c121 Batter Herons 3",
         "You are offering me a role which does not make sense to me. Please check your offer again!"},
    };
    // One offer object serves all the cases, so both the code and the major flag are set again on
    // every turn.
    for (const auto& c : cases) {
        offer.response = int16_t(c.code);
        offer.is_major = c.major;
        compose_offer_reaction(player, team, league, &offer);
        EXPECT_EQ(subject_of(last()), c.subject) << c.code;
        EXPECT_EQ(body_of(last()), c.body) << c.code;
        EXPECT_EQ(last()->recipient_id, manager->id);
        EXPECT_EQ(last()->sender_type, SENDER_PLAYER);
        EXPECT_EQ(last()->message_type, 2);
    }
    // An answer the letters have no words for sends nothing.
    const int32_t count = database->messages.count;
    // Code 2 is left out of this list because it does produce a letter, as the next test relies
    // on. The count is compared once after the loop, so a single stray message from any of these
    // codes fails the test.
    for (int16_t code : {0, 4, 5, 9, 13}) {
        offer.response = code;
        compose_offer_reaction(player, team, league, &offer);
    }
    EXPECT_EQ(database->messages.count, count);
}

// The postscript belongs to one round only, the one just before the player's patience runs out.
// With a limit of 3, rounds 1, 2 and 3 are tried and just round 2 may end with it.
TEST_F(ContractLetters, ImpatiencePostscriptOnlyOneRoundBeforeTheLimit)
{
    const int32_t limit = player->get_negotiation_patience(team->team_id);
    // Keeps limit - 2 from going below zero, so that the three rounds tried are valid ones.
    ASSERT_GE(limit, 2);
    CONTRACT_OFFER offer;
    offer.response = 2;
    const std::string ps = "\n\nPS: I am getting impatient. The next offer could be the last I'm listening to!";
    for (int32_t round : {limit - 2, limit - 1, limit}) {
        offer.offer_round = int16_t(round);
        compose_offer_reaction(player, team, league, &offer);
        const std::string body = body_of(last());
        // The size is tested first because the subtraction is unsigned: for a body shorter than
        // the postscript it would wrap round, and compare would throw instead of returning a
        // mismatch.
        EXPECT_EQ(body.size() > ps.size() && body.compare(body.size() - ps.size(), ps.size(), ps) == 0,
                  round == limit - 1)
            << round << ": " << body;
    }
}

TEST_F(ContractLetters, StaffAnswerOnlyToAHumanRunTeam)
{
    COACH coach;
    coach.set_first_name(database, "Cal");
    coach.set_last_name(database, "Coach");
    coach.position = 3;
    auto* computer = new TEAM("Capital", "CAP", "Kings");
    database->add_team(computer);
    // Three calls that must stay silent: a team without a manager, then a code above the known
    // range and one below it. The count is still 0 afterwards, so the single message expected
    // further down can only come from the valid call.
    compose_staff_offer_reaction(computer, &coach, OFFER_REACTION_SIGNED);
    compose_staff_offer_reaction(team, &coach, 6);
    compose_staff_offer_reaction(team, &coach, -1);
    EXPECT_EQ(database->messages.count, 0);

    compose_staff_offer_reaction(team, &coach, OFFER_REACTION_PREFERRED);
    ASSERT_EQ(database->messages.count, 1);
    EXPECT_EQ(subject_of(last()), std::string(coach_role_text(3)) + " Cal Coach Reacts To Offer");
    EXPECT_EQ(body_of(last()),
              "Dear Sir,\nthat was a fine offer, I prefer it at the moment!\n\nRegards,\n" + link(&coach));
    // The answer is filed under the league's id and not the coach's; the coach appears in the
    // subject and as the link that signs the body.
    EXPECT_EQ(last()->sender_type, SENDER_LEAGUE);
    EXPECT_EQ(last()->sender_id, team->league_id);
    EXPECT_EQ(last()->message_type, 1);
}

// With result 0 the reason byte picks the sentence. Reasons 6 and 7 put their own complaint in
// front of the general money sentence, reason 2 gives the money sentence alone, and reason 3
// leaves it out.
TEST_F(ContractLetters, SigningBonusAnswers)
{
    const std::string opening = link(player) + " has just informed you that ";
    const std::string money =
        " he is not satisfied with the total amount of money offered by you. Please improve your offer!";
    const struct {
        int32_t result, reason;
        std::string rest;
    } cases[] = {
        {0, 2, money},
        {0, 6,
         " he does not want to sign such a long major league contract. Please reduce the length and submit a new "
         "offer."
             + money},
        {0, 7,
         " he is upset that your offer was worse than the previous one! If you want to sign him, you should get much "
         "closer to his demands."
             + money},
        {0, 3, " he definitely wants a major league contract as part of the signing bonus. Please adjust your offer "
               "accordingly."},
        {1, 1, " he was convinced by your offer! He has joined your organization and can be found in the DFA area or "
               "your lowest minor league team."},
        {2, 2, " he still is not satisfied with your offer and he has no intentions to negotiate any further! He will "
               "not sign, continue education and will re-enter the draft next year.\n\nYou will receive an adequate "
               "compensation pick in the upcoming draft."},
    };
    for (const auto& c : cases) {
        // The composer takes the reason from the player's record and not as an argument, so it has
        // to be stored before the call.
        player->signing_record_a.byte4 = uint8_t(c.reason);
        compose_signing_bonus_reaction(team, player, c.result);
        EXPECT_EQ(subject_of(last()), "Abel Batter reacts to signing bonus offer");
        EXPECT_EQ(body_of(last()), opening + c.rest) << c.result << "/" << c.reason;
    }
    const int32_t count = database->messages.count;
    compose_signing_bonus_reaction(team, player, 3);
    EXPECT_EQ(database->messages.count, count);
}

// Checks the choice of text, the hype and the closing phrase together. The lines of 99 and 20
// games make the phrases distinguishable: the career one must show 99 + 20 = 119, the season one
// just the 20 of 2015.
TEST_F(ContractLetters, ContractNewsEndsWithThePhraseOfTheLeaguesState)
{
    CONTRACT_OFFER offer;
    offer.offer_kind = OFFER_KIND_FREE_AGENT;
    offer.years = 2;
    add_line(player, 2014, 99);
    add_line(player, 2015, 20);
    league->league_state = 4;
    compose_contract_news(&offer, player, team, league, 0);
    EXPECT_EQ(subject_of(last()), "c119 Batter Herons 2");
    EXPECT_EQ(body_of(last()), "c115 Batter Herons 2\n\ncareer 119");
    EXPECT_EQ(last()->importance, 3);
    EXPECT_EQ(last()->hype, 2);
    EXPECT_EQ(last()->player_id[0], player->id);
    EXPECT_EQ(last()->team_id[0], team->team_id);
    EXPECT_EQ(last()->league_id[0], league->league_id);

    // State, offer kind and comment flag all change here, so this call must move to other subject
    // and body texts, to the season phrase and to hype 1.
    league->league_state = 2;
    offer.offer_kind = OFFER_KIND_EXTENSION;
    compose_contract_news(&offer, player, team, league, 1);
    EXPECT_EQ(subject_of(last()), "c116 Batter Herons 2");
    EXPECT_EQ(body_of(last()), "c113 Batter Herons 2\n\nseason 20");
    EXPECT_EQ(last()->hype, 1);

    // Fewer than 100 career games: the breaks stay, the phrase is empty.
    PLAYER* rookie = add_player("Rob", "Rookie");
    // One game short of the border, so the body has to stop right after the two line breaks.
    add_line(rookie, 2014, 99);
    league->league_state = 1;
    compose_contract_news(&offer, rookie, team, league, 0);
    EXPECT_EQ(body_of(last()), "c114 Rookie Herons 2\n\n");
}

// The letter goes to the manager of the team that loses the pick, with the former team as its
// sender. Round 1 adds the closing sentence about the first half of the order, and round 2 must
// not contain it.
TEST_F(ContractLetters, CompensationLostNamesTheFirstHalfOnlyInRoundOne)
{
    auto* former = new TEAM("Capital", "CAP", "Kings");
    database->add_team(former);
    const std::string first_half =
        " This does not apply to first round picks when your team drafts in the first half of the order.";
    compose_compensation_lost(player, team, former, 1);
    EXPECT_EQ(body_of(last()).substr(body_of(last()).size() - first_half.size()), first_half);
    EXPECT_NE(body_of(last()).find("They received a 1st-round draft pick from your team."), std::string::npos);
    compose_compensation_lost(player, team, former, 2);
    EXPECT_EQ(body_of(last()).find("first half"), std::string::npos);
    EXPECT_NE(body_of(last()).find("They received a 2nd-round draft pick from your team."), std::string::npos);
    EXPECT_EQ(last()->recipient_id, manager->id);
    EXPECT_EQ(last()->sender_id, former->team_id);
}

TEST_F(ContractLetters, SignedElsewhereOnlyForAHumanOrTheCurrentTeam)
{
    auto* signing = new TEAM("Capital", "CAP", "Kings");
    database->add_team(signing);
    // The two teams swap roles between the calls: the first argument is the team being told, the
    // last the one that signed the player. Only the second call tells a team with a human manager.
    compose_player_signs_elsewhere(signing, player, team);  // computer-run, nobody plays it
    EXPECT_EQ(database->messages.count, 0);
    compose_player_signs_elsewhere(team, player, signing);
    ASSERT_EQ(database->messages.count, 1);
    EXPECT_EQ(subject_of(last()), "Abel Batter signs with Capital");
    EXPECT_EQ(body_of(last()), "You have just been informed by " + link(player)
                                   + " that he has signed a contract with the Capital Kings.");
}

}  // namespace
