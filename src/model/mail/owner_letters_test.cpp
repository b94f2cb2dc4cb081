/*
 * Composes the owner's and office's letters for a team with a human manager and compares the text
 * of the newest filed message. The fixture attaches the manager to the team before a test runs,
 * and the tests then change the team's finances, owner, roster move lists or human_id to steer the
 * wording. Where no letter is due, the tests compare the message count before and after, since the
 * newest message would still be the earlier one.
 */
#include "model/mail/owner_letters.h"

#include "model/mail/mail_test_support.h"

namespace {

class OwnerLetters : public MailTest {
protected:
    void SetUp() override
    {
        MailTest::SetUp();
        manager = add_manager(team);
    }

    HUMAN_MANAGER* manager = nullptr;
};

TEST_F(OwnerLetters, TheOwnerSignsWithHisNameOrAsTheOwner)
{
    team->finances.budget = 40000000;
    compose_owner_budget(team);
    // The last 20 characters are the signature: 10 for "Good Luck!", one line break and 9 for "The
    // Owner". The owner named below is one letter longer, hence 21.
    EXPECT_EQ(body_of(last()).substr(body_of(last()).size() - 20), "Good Luck!\nThe Owner");
    EXPECT_EQ(body_of(last()).find("draft budget"), std::string::npos);

    auto* owner = new COACH;
    database->set_coach(owner);
    owner->set_first_name(database, "Olga");
    owner->set_last_name(database, "Owner");
    team->owner = owner->id;
    team->finances.draft_budget = 3000000;
    compose_owner_budget(team);
    const std::string body = body_of(last());
    // rfind with start position 0 can match only at the beginning, so this tests a prefix.
    EXPECT_EQ(body.rfind("Ada,\n\nI have just decided on your budget", 0), 0u);
    EXPECT_NE(body.find(std::string("suggested draft budget for the first-year player draft to ")
                        + DATABASE::format_money(database, 3000000) + "."),
              std::string::npos);
    EXPECT_EQ(body.substr(body.size() - 21), "Good Luck!\nOlga Owner");

    compose_market_size_change(true, team);
    EXPECT_EQ(subject_of(last()), "Personal Message from the Owner: Market Size DROPS");
    EXPECT_EQ(body_of(last()).rfind("Ada,\n\nYou have just been informed by the team owner Olga Owner that", 0), 0u);
}

TEST_F(OwnerLetters, AGoalOutsideTheSixLeavesTheSentenceOut)
{
    team->finances.owner_expectation = 7;
    compose_owner_expectation(team);
    // With goal 7 no goal words follow "conclusion", so its trailing space and the closing stay.
    EXPECT_EQ(body_of(last()), "Ada,\n\nI have now decided on the goal for the coming season. After evaluating several "
                               "factors, I have come to the conclusion \n\nGood Luck!\nThe Owner");
}

TEST_F(OwnerLetters, HistoricalNewsAndPlayoffReminderEmptyTheRosterMoves)
{
    team->players_lost.set("Lost SS Abel Batter.");
    compose_historical_transaction_news(team);
    // No moves were received, so the letter has no heading for them.
    EXPECT_EQ(body_of(last()), "Good morning, Ada,\nI'd like to inform you that the following historical "
                               "transaction(s) were executed today:\n\nPlayers lost:\nLost SS Abel Batter.\n");
    EXPECT_TRUE(team->players_lost.is_empty());

    team->players_received.set("Got C Cy Catcher.");
    team->players_lost.set("Lost P Pat Arm.");
    compose_playoff_roster_reminder(team, nullptr);
    EXPECT_TRUE(team->players_received.is_empty());
    EXPECT_TRUE(team->players_lost.is_empty());

    // Nothing without a human manager; the lists stay.
    team->human_id = 0;
    // Filled again so that the last check can tell an early return from a call that emptied the
    // list.
    team->players_lost.set("Lost P Pat Arm.");
    const int32_t count = database->messages.count;
    compose_historical_transaction_news(team);
    compose_playoff_roster_reminder(team, "Union");
    EXPECT_EQ(database->messages.count, count);
    EXPECT_FALSE(team->players_lost.is_empty());
}

TEST_F(OwnerLetters, FansReactionByKindAndLevel)
{
    PLAYER* player = add_player("Abel", "Batter");
    const std::string mark = link(player, false);
    // The two flags choose the subject: loss here, extension next, and acquisition when both are
    // false.
    compose_fan_reaction(team, player, 4, true, false);
    EXPECT_EQ(subject_of(last()), "Fan Reaction to Loss of Abel Batter");
    EXPECT_EQ(body_of(last()), "The fans are not happy that you let " + mark
                                   + " go.\nThe overall fan interest decreases noticeably.");
    compose_fan_reaction(team, player, 3, false, true);
    EXPECT_EQ(subject_of(last()), "Fan Reaction to Extension for Abel Batter");
    compose_fan_reaction(team, player, 6, false, false);
    EXPECT_EQ(subject_of(last()), "Fan Reaction to Acquisition of Abel Batter");
    EXPECT_EQ(body_of(last()), "Our fans are ecstatic that you signed " + mark
                                   + ".\nThe overall fan interest increase is amazing!");
    // Levels 2 and 7 lie just outside the accepted range and must file nothing.
    const int32_t count = database->messages.count;
    compose_fan_reaction(team, player, 2, false, false);
    compose_fan_reaction(team, player, 7, false, false);
    EXPECT_EQ(database->messages.count, count);
}

}  // namespace
