// The mailbox's operations: which answers a message still takes, by the
// offer it carries and the side the manager is on; an offer that no longer
// stands says so and moves nothing; deleting a message reopens only an
// open proposal.

#include <gtest/gtest.h>

#include <string>

#include "model/contracts/trade.h"
#include "model/mail/mail_message.h"
#include "model/mail/mailbox_answers.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team_test_world.h"
#include "model/world/world.h"

namespace {

// A world with two clubs and one human manager who runs the first. Team and organisation id are
// the same, so he counts as a parent club's manager unless a test clears both.
class MailboxAnswers : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        database->world->current_date.set_date(6, 2026, 20);
        // Kept as a copy, so a test may move the world's date and put it back from here.
        today = database->world->current_date;
        own = add_team();
        other = add_team();
        manager = new HUMAN_MANAGER();
        database->add_human_manager(manager);
        manager->team_id = own->team_id;
        manager->organization_id = own->team_id;
    }
    // The first club is the one making the offer: add_trade(other, own) is an offer to him,
    // add_trade(own, other) is his own.
    TRADE* add_trade(TEAM* first, TEAM* second)
    {
        auto* trade = new TRADE();
        trade->team_id[0] = first->team_id;
        trade->team_id[1] = second->team_id;
        database->add_trade(trade);
        return trade;
    }
    // A personal message to him that asks an answer.
    MAIL_MESSAGE* add_message(int32_t trade_id, int32_t sender_id = 0)
    {
        auto* message = new MAIL_MESSAGE();
        message->recipient_id = manager->id;
        message->trade_id = trade_id;
        message->sender_id = sender_id;
        message->date = today;
        // This text is the marker for an untouched message: the tests compare against it to see
        // whether expiry has replaced the body.
        message->set_body("Offer");
        database->add_mail_message(message, 1);
        return message;
    }
    std::string body(MAIL_MESSAGE* message) { return message->body_text()->c_str(); }

    HUMAN_MANAGER* manager = nullptr;
    TEAM* own = nullptr;
    TEAM* other = nullptr;
    CALENDAR_DATE today;
};

TEST_F(MailboxAnswers, ATradeOfferTakesTheAnswersOfHisSide)
{
    struct CASE {
        const char* why;
        // The first row of flags sets the case up, the second lists what mail_answers must return
        // for it.
        bool offered_to_him, accepted, closed, his_club;
        bool complete, reject, discuss, again, separator, expired;
    };
    // Accepted matters differently by side: an offer to him can be completed either way and only
    // gains the separator, while his own needs the acceptance before it can be completed or
    // rejected. The last two rows expire for separate reasons, a closed trade and a manager whose
    // ids no longer match.
    const CASE cases[] = {
        {"offered to him", true, false, false, true, true, true, true, false, false, false},
        {"offered to him, accepted", true, true, false, true, true, true, true, false, true, false},
        {"his own, not accepted yet", false, false, false, true, false, false, false, true, false, false},
        {"his own, accepted", false, true, false, true, true, true, false, true, true, false},
        {"closed", true, false, true, true, false, false, false, false, false, true},
        {"no longer his club's", true, false, false, false, false, false, false, false, false, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        TRADE* trade = c.offered_to_him ? add_trade(other, own) : add_trade(own, other);
        trade->accepted = c.accepted ? 1 : 0;
        trade->closed = c.closed ? 1 : 0;
        MAIL_MESSAGE* message = add_message(trade->trade_id);
        // Set on every pass, because the last row takes his club away while the trade itself stays
        // open.
        manager->team_id = manager->organization_id = c.his_club ? own->team_id : 0;
        const MAIL_ANSWERS answers = mail_answers(*manager, *message, today);
        // Open holds in the expired rows as well: it says that an answer is asked, not that the
        // offer stands.
        EXPECT_TRUE(answers.open);
        EXPECT_EQ(answers.complete_trade, c.complete);
        EXPECT_EQ(answers.reject_trade, c.reject);
        EXPECT_EQ(answers.discuss_trade, c.discuss);
        EXPECT_EQ(answers.discuss_trade_again, c.again);
        EXPECT_EQ(answers.separator, c.separator);
        EXPECT_EQ(answers.expired, c.expired);
        // The body is checked only after this call, since mail_answers by itself never changes the
        // message.
        EXPECT_EQ(mark_expired_answer(*manager, *message, today), c.expired);
        EXPECT_EQ(body(message), c.expired ? TRADE_OFFER_EXPIRED_TEXT : "Offer");

        // Answered, or not his: the menu offers nothing.
        manager_recipient(*manager, message->message_id)->responded = 1;
        EXPECT_FALSE(mail_answers(*manager, *message, today).open);
        HUMAN_MANAGER stranger;
        // An id with no record of the message. His attempt to reject must stop at that and leave
        // the trade's closed flag as the row set it.
        stranger.id = manager->id + 50;
        EXPECT_FALSE(mail_answers(stranger, *message, today).open);
        EXPECT_EQ(reject_trade_offer(stranger, *message, today), MAIL_ANSWER_NOT_OFFERED);
        EXPECT_EQ(trade->closed, c.closed ? 1 : 0);
    }
}

TEST_F(MailboxAnswers, AJobOfferStandsOnlyOnItsDayForAManagerWithoutAClub)
{
    manager->set_commissioner_mode(true);  // every club would hire him
    struct CASE {
        const char* why;
        bool has_club;
        int32_t offer_days_ago;  // -1: none logged
        bool stands;
    };
    // Each failing row breaks one condition only: the third has an offer from the day before but
    // no club, the fourth a fresh offer but a club of his own.
    const CASE cases[] = {
        {"today, without a club", false, 0, true},
        {"nothing logged, without a club", false, -1, true},
        {"read a day late", false, 1, false},
        {"he has a club", true, 0, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // Offers logged by earlier rows would otherwise still be in his log and could make a later
        // one look old.
        manager->clear_job_offers();
        if (c.offer_days_ago >= 0) {
            // Recording an offer takes no date, so the world's date is turned back for the call
            // and restored after it. Starting from today on each pass keeps the days from adding
            // up.
            database->world->current_date = today;
            database->world->current_date.subtract_days(c.offer_days_ago);
            manager->record_job_offer(other->team_id);
            database->world->current_date = today;
        }
        manager->team_id = manager->organization_id = c.has_club ? own->team_id : 0;
        MAIL_MESSAGE* message = add_message(MAIL_ANSWER_JOB_OFFER, other->team_id);
        const MAIL_ANSWERS answers = mail_answers(*manager, *message, today);
        EXPECT_EQ(answers.accept_job, c.stands);
        EXPECT_EQ(answers.expired, !c.stands);
        if (!c.stands) {
            TEAM* taken = nullptr;
            // mail_answers above has left the body alone; it is this call that writes the expired
            // text. The club pointer must stay null, as it is written only when the job is taken.
            EXPECT_EQ(accept_job_offer(*manager, *message, today, &taken), MAIL_ANSWER_EXPIRED);
            EXPECT_EQ(taken, nullptr);
            EXPECT_EQ(body(message), MESSAGE_EXPIRED_TEXT);
            EXPECT_EQ(other->human_id, 0) << "he did not take the club";
        }
    }
}

// No free-agency filing ahead (or no option left): the option letter has
// expired and nothing of the contract changes.
TEST_F(MailboxAnswers, AContractOptionAfterTheFilingHasExpired)
{
    PLAYER* player = add_player();
    player->team_id = player->organization_id = own->team_id;
    // With 5 years and current year 2 three years remain, so the option is looked up in slot 0,
    // the one set below. The contract itself therefore passes, and the expiry has to come from the
    // filing.
    player->contract.years = 5;
    player->contract.current_year = 2;
    player->contract.option_type[0] = CONTRACT_OPTION_TEAM;
    auto* message = add_message(MAIL_ANSWER_CONTRACT_OPTION, own->team_id);
    message->player_id[0] = player->id;
    // False asks to void the year. The check returns before the contract is touched, so the years
    // stay at 5 and the option stays the team's.
    EXPECT_EQ(answer_contract_option(*manager, *message, today, false), MAIL_ANSWER_EXPIRED);
    EXPECT_EQ(body(message), MESSAGE_EXPIRED_TEXT);
    EXPECT_EQ(player->contract.years, 5);
    EXPECT_EQ(player->contract.option_type[0], CONTRACT_OPTION_TEAM);
}

TEST_F(MailboxAnswers, AStaleTradeMovesNothingAndARejectedOneIsClosedAndTold)
{
    PLAYER* player = add_player();
    player->organization_id = player->team_id = other->team_id;
    TRADE* trade = add_trade(other, own);
    // Listed on side 0, the side of the club he belongs to at this point, so the trade starts out
    // consistent.
    trade->player_id[0][0] = player->id;
    MAIL_MESSAGE* message = add_message(trade->trade_id);

    // He was released since the offer: the trade no longer holds.
    player->organization_id = player->team_id = 0;
    TRADE_COMPLETION completion;
    // The trade is open and still names his club, so the answer is offered; it is the later
    // validity test that stops it.
    EXPECT_EQ(complete_trade_offer(*manager, *message, today, &completion), MAIL_ANSWER_EXPIRED);
    // Still the value it was created with, because the completion is not written when the trade is
    // found invalid.
    EXPECT_EQ(completion.result, TRADE_COMPLETION_NOT_MADE);
    EXPECT_EQ(body(message), TRADE_OFFER_EXPIRED_TEXT);
    EXPECT_EQ(trade->closed, 0);
    EXPECT_EQ(player->organization_id, 0);
    EXPECT_FALSE(manager_recipient(*manager, message->message_id)->responded) << "he may still reject it";

    EXPECT_EQ(reject_trade_offer(*manager, *message, today), MAIL_ANSWER_DONE);
    EXPECT_EQ(trade->closed, 1);
    EXPECT_TRUE(manager_recipient(*manager, message->message_id)->responded);
    // Searched for instead of compared whole, since the sentence is appended to the expired text
    // already in the body.
    EXPECT_NE(body(message).find("\n You have REJECTED this trade!"), std::string::npos);
    // The trade is closed now, yet the result is not offered instead of expired, because his
    // recorded answer is looked at first.
    EXPECT_EQ(reject_trade_offer(*manager, *message, today), MAIL_ANSWER_NOT_OFFERED) << "answered once";
}

TEST_F(MailboxAnswers, DiscussingTurnsTheOfferToHisSideAsAnUnsentProposal)
{
    PLAYER* theirs = add_player();
    theirs->organization_id = other->team_id;
    PLAYER* his = add_player();
    his->organization_id = own->team_id;
    // He is on side 1 here, so everything on that side has to end up on side 0 of the proposal and
    // the reverse.
    TRADE* offer = add_trade(other, own);
    offer->player_id[0][0] = theirs->id;
    offer->player_id[1][0] = his->id;
    offer->cash[0] = 500'000;
    offer->draft_round[1][0] = 2;
    // All three flags start at 1, so the zeros checked below show that the offer's state is not
    // carried over.
    offer->proposed = offer->answered = offer->accepted = 1;
    MAIL_MESSAGE* message = add_message(offer->trade_id);

    TRADE* proposal = discuss_trade_offer(*manager, *message, today);
    ASSERT_NE(proposal, nullptr);
    // The proposal runs from his club to the other one and is a separate trade; the offer he was
    // sent stays as it was.
    EXPECT_NE(proposal, offer);
    EXPECT_EQ(proposal->team_id[0], own->team_id);
    EXPECT_EQ(proposal->team_id[1], other->team_id);
    EXPECT_EQ(proposal->player_id[0][0], his->id);
    EXPECT_EQ(proposal->player_id[1][0], theirs->id);
    // The other club's cash moves from index 0 to 1, while his own round 2 pick moves from side 1
    // to side 0.
    EXPECT_EQ(proposal->cash[1], 500'000);
    EXPECT_EQ(proposal->draft_round[0][0], 2);
    EXPECT_EQ(proposal->proposed + proposal->answered + proposal->accepted, 0);
    EXPECT_TRUE(proposal->date.equals(today));
}

// Only his record goes; an open proposal it was about may be sent again,
// a closed trade keeps its flags.
TEST_F(MailboxAnswers, DeletingAMessageReopensOnlyAnOpenProposal)
{
    struct CASE {
        const char* why;
        uint8_t proposed, answered, closed;
        uint8_t proposed_after, answered_after;
    };
    // The flags are cleared when the trade was never sent or has been answered. One still awaiting
    // its answer keeps proposed at 1, and closed overrides both, so 1 and 1 stay.
    const CASE cases[] = {
        {"answered", 1, 1, 0, 0, 0},
        {"never sent", 0, 1, 0, 0, 0},
        {"sent, awaiting its answer", 1, 0, 0, 1, 0},
        {"closed", 1, 1, 1, 1, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        TRADE* trade = add_trade(own, other);
        trade->proposed = c.proposed;
        trade->answered = c.answered;
        trade->closed = c.closed;
        MAIL_MESSAGE* message = add_message(trade->trade_id);
        EXPECT_TRUE(delete_message(*manager, message->message_id));
        EXPECT_EQ(trade->proposed, c.proposed_after);
        EXPECT_EQ(trade->answered, c.answered_after);
        // A deleted record is no longer found, which is also why the second delete reports false.
        EXPECT_EQ(manager_recipient(*manager, message->message_id), nullptr);
        EXPECT_FALSE(delete_message(*manager, message->message_id)) << "already gone";
        EXPECT_FALSE(message->deleted) << "the message itself stays for its other readers";
    }
}

}  // namespace
