/*
 * Composes letters to a team's human manager and compares the filed messages with the expected
 * wording. Each test starts from a fresh database with one computer-run team, published through
 * the global current_database because the compose functions take no database argument. The letters
 * are appended to database->messages, and the tests read them back by position, so the order of
 * the compose calls matters. A helper turns the team into a human-run one, which lets a test
 * compare both situations.
 */
#include "model/mail/news.h"
#include "platform/number_texts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/mail/owner_letters.h"
#include "model/mail/player_letters.h"
#include "model/mail/retirement_messages.h"
#include "model/mail/season_turn_news.h"
#include "model/mail/staff_letters.h"
#include "model/player/person_name.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"

namespace fs = std::filesystem;

namespace {

// Message counts start at 0 in each test because the database is rebuilt for it.
class News : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An unset or empty DUVA_HOME falls back to /tmp. With DUVA_HOME set to /work, the files
        // go to /work/news.
        const char* home = std::getenv("DUVA_HOME");
        std::string base = std::string(home && home[0] ? home : "/tmp") + "/news";
        // The folder has to exist before set_path_if_exists, which the assertion below requires to
        // succeed.
        fs::create_directories(base);
        FOLDER data;
        ASSERT_TRUE(data.set_path_if_exists(base.c_str()));
        // Both macros lead to the same scratch folder and are set before the database is built, so
        // a path made from either stays inside it.
        add_path_macro("$MYCUSTDATA", &data);
        add_path_macro("$MYAPPDATA", &data);
        database = new DATABASE("News.lg");
        database->world = new WORLD(database);
        current_database = database;
        database->world->current_date.set_date(10, 2015, 1);
        team = new TEAM("Duvanelle", "DUV", "Herons");
        database->add_team(team);
    }

    void TearDown() override
    {
        // The global is cleared after the delete, so it does not keep pointing at a freed database
        // between tests.
        delete database;
        current_database = nullptr;
    }

    // Makes the team human-run. Until a test calls this, the team has no manager and stands for a
    // computer-run one.
    HUMAN_MANAGER* add_manager_for_team()
    {
        auto* manager = new HUMAN_MANAGER;
        // The manager is added first; his id is read for the team only afterwards.
        database->add_human_manager(manager);
        name.text.set("Ada");
        // The manager borrows the fixture's name object. Tests that use this helper end by setting
        // first_name to null, so the database is not torn down with a manager still pointing at a
        // name it did not allocate.
        manager->first_name = &name;
        // The flag and the id go together: the id is what leads from the team to the manager.
        team->human_team = 1;
        team->human_id = manager->id;
        return manager;
    }

    // Returns a copy, so the result stays valid after the local text is gone.
    std::string body_of(MAIL_MESSAGE* message)
    {
        KELM_STRING text;
        message->get_body(&text);
        return text.c_str();
    }

    DATABASE* database = nullptr;
    TEAM* team = nullptr;
    PERSON_NAME name;
};

// The same reminder is composed with and without an association name; the sentence must read right
// both ways.
TEST_F(News, PlayoffRosterMessageNamesTheAssociationWhenGiven)
{
    HUMAN_MANAGER* manager = add_manager_for_team();
    compose_playoff_roster_reminder(team, "Continental Association");
    compose_playoff_roster_reminder(team, nullptr);
    // Asserted and not merely expected, because the lines below fetch messages 0 and 1 and would
    // otherwise work on missing entries.
    ASSERT_EQ(database->messages.count, 2);
    auto* with = static_cast<MAIL_MESSAGE*>(database->messages.get(0));
    auto* without = static_cast<MAIL_MESSAGE*>(database->messages.get(1));
    KELM_STRING subject;
    with->get_subject(&subject);
    EXPECT_STREQ(subject.c_str(), "Please Set Your Playoff Roster!");
    EXPECT_EQ(with->importance, 0);
    EXPECT_EQ(with->recipient_id, manager->id);
    EXPECT_EQ(with->sender_id, team->team_id);
    // rfind with position 0 can match only at the start, so a result of 0 means that the body
    // begins with this text.
    EXPECT_EQ(body_of(with).rfind("Good morning, Ada,\n\ncongratulations for reaching the Continental Association "
                                  "playoffs! Please review your playoff roster now and make any necessary "
                                  "adjustments.\n\n",
                                  0),
              0u);
    // Without a name the words "Continental Association" drop out and leave no doubled blank
    // before "playoffs".
    EXPECT_EQ(body_of(without).rfind("Good morning, Ada,\n\ncongratulations for reaching the playoffs! Please", 0), 0u);
    EXPECT_NE(body_of(without).find("Good luck!"), std::string::npos);
    // Takes back the borrowed name before the database is deleted.
    manager->first_name = nullptr;
}

// Neither a team without a manager nor a null team may file anything.
TEST_F(News, NoPlayoffRosterMessageForAComputerTeam)
{
    compose_playoff_roster_reminder(team, "Continental Association");
    compose_playoff_roster_reminder(nullptr, nullptr);
    EXPECT_EQ(database->messages.count, 0);
}

// The same player is suspended before and after his team gets a manager, so the manager is the one
// difference between no message and a message.
TEST_F(News, ASuspensionIsMailedToTheHumanManagerOnly)
{
    // Lives on the stack and is not added to the database; the letter works from the object it is
    // given.
    PLAYER player;
    player.id = 77;
    // Position 6 is what puts "SS" in the subject.
    player.position = 6;
    player.team_id = team->team_id;
    player.set_first_name(database, "Abel");
    player.set_last_name(database, "Batter");
    player.suspension_games = 7;
    // The second argument tells whether a failed drug test was the cause.
    compose_suspension(&player, false);
    EXPECT_EQ(database->messages.count, 0);  // a computer-run team

    HUMAN_MANAGER* manager = add_manager_for_team();
    compose_suspension(&player, false);
    compose_suspension(&player, true);
    ASSERT_EQ(database->messages.count, 2);
    auto* plain = static_cast<MAIL_MESSAGE*>(database->messages.get(0));
    auto* drugs = static_cast<MAIL_MESSAGE*>(database->messages.get(1));
    KELM_STRING subject;
    plain->get_subject(&subject);
    EXPECT_STREQ(subject.c_str(), "SS Abel Batter Suspended");
    EXPECT_EQ(plain->recipient_id, manager->id);
    // The link is taken from the player instead of being written out, so the test does not depend
    // on the form of the tag.
    const std::string expected = std::string("You have just been informed that ") + player.get_link_tag(false).c_str()
                                 + " has been suspended for 7 games by the Office of the Commissioner.";
    EXPECT_EQ(body_of(plain), expected);
    // The drug notice is the plain text with one sentence added, so both are checked against the
    // same base.
    EXPECT_EQ(body_of(drugs), expected + " The player failed a recent drug test.");
    manager->first_name = nullptr;
}

// Unlike the suspension notice, the owner's letters are filed even for a computer-run team, but
// with recipient 0.
TEST_F(News, OwnersLettersReachOnlyAHumanManager)
{
    team->finances.budget = 50000000;
    compose_owner_budget(team);
    compose_owner_expectation(team);
    compose_market_size_change(false, team);
    compose_fan_loyalty_change(team, true);
    // A computer-run team's letters are filed for nobody.
    ASSERT_EQ(database->messages.count, 4);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<MAIL_MESSAGE*>(database->messages.get(i))->recipient_id, 0);

    HUMAN_MANAGER* manager = add_manager_for_team();
    compose_owner_budget(team);
    // The four unaddressed letters are still there, so the manager's first one is the fifth, at
    // index 4.
    ASSERT_EQ(database->messages.count, 5);
    auto* letter = static_cast<MAIL_MESSAGE*>(database->messages.get(4));
    EXPECT_EQ(letter->recipient_id, manager->id);
    KELM_STRING subject;
    letter->get_subject(&subject);
    EXPECT_STREQ(subject.c_str(), "Personal Message from the Owner: New Budget");
    const std::string body = body_of(letter);
    // The beginning and the end are checked separately because the amount between them depends on
    // how money is formatted.
    EXPECT_EQ(body.rfind("Ada,\n\nI have just decided on your budget for the upcoming season.\nYou will have ", 0), 0u);
    EXPECT_NE(body.find(" available for the total team expenses.\n\nYou have time"), std::string::npos);
    EXPECT_EQ(body.find("draft budget"), std::string::npos);
    // The closing is exactly 20 characters: ten for "Good Luck!", one line break and nine for "The
    // Owner".
    EXPECT_EQ(body.substr(body.size() - 20), "Good Luck!\nThe Owner");
    manager->first_name = nullptr;
}

// Compares whole bodies, so an extra or missing character around the inserted sentence also fails.
TEST_F(News, OwnersGoalSentenceFollowsTheExpectation)
{
    HUMAN_MANAGER* manager = add_manager_for_team();
    struct Case {
        int16_t expectation;
        const char* sentence;
    };
    // 0 and 5 have sentences of their own. 9 and -1 lie outside the known goals and must give an
    // empty sentence, with the rest of the letter unchanged.
    const Case cases[] = {{0, "that you can do whatever you like, I don't expect anything."},
                          {5, "that you should win it all this year!"},
                          {9, ""}, {-1, ""}};
    for (const Case& c : cases) {
        team->finances.owner_expectation = c.expectation;
        compose_owner_expectation(team);
        // Each pass files one more letter, so the current one is always the last in the list.
        auto* letter = static_cast<MAIL_MESSAGE*>(database->messages.get(database->messages.count - 1));
        EXPECT_EQ(body_of(letter),
                  std::string("Ada,\n\nI have now decided on the goal for the coming season. After evaluating several "
                              "factors, I have come to the conclusion ")
                      + c.sentence + "\n\nGood Luck!\nThe Owner");
    }
    manager->first_name = nullptr;
}

// Checks the direction of the change in the subject and the name of the new level in the body.
TEST_F(News, MarketAndLoyaltyLettersNameTheNewLevel)
{
    HUMAN_MANAGER* manager = add_manager_for_team();
    // Levels are set directly: market 11 must read "ASTRONOMICAL" and loyalty 2 "Pathetic".
    team->finances.market = 11;
    team->finances.fan_loyalty = 2;
    // The flag means a drop, though the two functions take it at opposite ends: false gives
    // "INCREASES" for the market, true gives "DROPS" for loyalty.
    compose_market_size_change(false, team);
    compose_fan_loyalty_change(team, true);
    ASSERT_EQ(database->messages.count, 2);
    auto* market = static_cast<MAIL_MESSAGE*>(database->messages.get(0));
    auto* loyalty = static_cast<MAIL_MESSAGE*>(database->messages.get(1));
    KELM_STRING subject;
    market->get_subject(&subject);
    EXPECT_STREQ(subject.c_str(), "Personal Message from the Owner: Market Size INCREASES");
    EXPECT_NE(body_of(market).find(" has increased to \"ASTRONOMICAL\".\nThat's very good news, keep up the good work!"),
              std::string::npos);
    loyalty->get_subject(&subject);
    EXPECT_STREQ(subject.c_str(), "Personal Message from the Owner: Fan Loyalty DROPS");
    EXPECT_NE(body_of(loyalty).find(" has dropped to a \"Pathetic\" rating.\nThat's very bad news"), std::string::npos);
    // Values off the scale give an empty text. The scales differ in length: 11 is a valid market
    // size but lies beyond the loyalty ratings.
    EXPECT_STREQ(market_size_text(-1), "");
    EXPECT_STREQ(fan_loyalty_text(11), "");
    manager->first_name = nullptr;
}

// The affiliate has no manager of its own, so the letter has to climb to the parent club while
// still naming the affiliate.
TEST_F(News, StaffLeavingAnAffiliateNamesItsLeagueAndLevel)
{
    auto* league = new LEAGUE;
    // The team's league_id below must match this id, or the league could not be found for the
    // letter.
    league->league_id = 4;
    // The abbreviation and level 2 together produce the "(IL, AAA)" after the team's name.
    league->abbr.set("IL");
    league->league_level = 2;
    database->world->leagues.add(league);
    auto* parent = new TEAM("Capital", "CAP", "Kings");
    database->add_team(parent);
    team->parent_team_id = parent->team_id;
    team->league_id = 4;
    // Built by hand because the helper would attach the manager to the affiliate. He gets no
    // borrowed name, so there is none to take back at the end.
    auto* manager = new HUMAN_MANAGER;
    database->add_human_manager(manager);
    parent->human_team = 1;
    parent->human_id = manager->id;  // the affiliate has none: the parent's hears of it

    // The staff list arrives as finished text and must reappear unchanged at the end of the body.
    compose_personnel_leaving("Scout <Al Bee:coach#3>\n", team);
    ASSERT_EQ(database->messages.count, 1);
    auto* message = static_cast<MAIL_MESSAGE*>(database->messages.get(0));
    EXPECT_EQ(message->recipient_id, manager->id);
    KELM_STRING subject;
    message->get_subject(&subject);
    EXPECT_STREQ(subject.c_str(), "Duvanelle Herons Personnel Leaving");
    EXPECT_EQ(body_of(message), std::string("The Office of the Commissioner has informed you that the following staff "
                                            "members of the ")
                                    + team->get_link_text(true, false)
                                    + " (IL, AAA) have left the team because their contracts ran out:\n\nScout "
                                      "<Al Bee:coach#3>\n");
}

// The new team is read from the manager's own team_id, which the helper does not set.
TEST_F(News, PromotionLetterNamesTheNewTeamAndLevel)
{
    HUMAN_MANAGER* manager = add_manager_for_team();
    manager->team_id = team->team_id;  // the letter comes once he runs his new team
    compose_promotion(manager);
    ASSERT_EQ(database->messages.count, 1);
    auto* message = static_cast<MAIL_MESSAGE*>(database->messages.get(0));
    KELM_STRING subject;
    message->get_subject(&subject);
    EXPECT_STREQ(subject.c_str(), "You have been promoted!");
    // Stops after "our " because the level's wording follows there; the two calls below check that
    // wording by itself.
    EXPECT_NE(body_of(message).find(std::string("promote you to the ") + team->get_link_text(true, false) + ", our "),
              std::string::npos);
    EXPECT_STREQ(league_level_text(1, true), "Major League Level");
    // 12 is the entry for all levels, and false asks for the text without "Level".
    EXPECT_STREQ(league_level_text(12, false), "All");
    manager->first_name = nullptr;
}

}  // namespace
