#include "model/mail/staff_letters.h"

#include <gtest/gtest.h>

#include <string>

#include "model/mail/mail_test_support.h"
#include "model/mail/message_frame.h"
#include "model/mail/retirement_messages.h"

namespace {

class StaffLetters : public MailTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the tests build on its database, team and league; the
        // categories are loaded after it.
        MailTest::SetUp();
        // Category 400 is the only one with a second team tag, which has to resolve to the parent
        // club. Subject and body categories carry different tags, so a mix-up of the two shows in
        // the comparison.
        load_texts(category(10, "c10 [%teamname nick] [%personname f l] [%leaguename] [%subleaguename]")
                   + category(11, "c11 [%personname f l]") + category(132, "c132 [%personname f l]")
                   + category(133, "c133 [%teamname nick]") + category(134, "c134 [%personname f l]")
                   + category(135, "c135 [%teamname nick]") + category(136, "c136 [%personname f l]")
                   + category(137, "c137 [%teamname nick]") + category(399, "c399 [%teamname nick] [%leaguename]")
                   + category(400, "c400 [%teamname nick] [%teamname#2 nick] [%personname f] [%leaguename]"));
    }

    // A Triple A league with an affiliate of our club in it.
    TEAM* add_affiliate()
    {
        auto* farm = new LEAGUE;
        farm->league_id = 4;
        farm->name.set("Inland League");
        farm->abbr.set("IL");
        // Level 2 reads "Triple A" in the long form, as in a job offer, and "AAA" in the short
        // form, as in the retirement letters.
        farm->league_level = 2;
        database->world->leagues.add(farm);
        auto* affiliate = new TEAM("Riverside", "RIV", "Otters");
        database->add_team(affiliate);
        affiliate->league_id = 4;
        // This link turns the team into an affiliate: it selects the job offer's second wording
        // and leads letters to the parent's manager.
        affiliate->parent_team_id = team->team_id;
        return affiliate;
    }

    // Returns the first recipient entry with the message's id, or null when there is none, so the
    // caller has to check before reading it.
    const MESSAGE_RECIPIENT* recipient_of(const MAIL_MESSAGE* m) const
    {
        for (int32_t i = 0; i < database->message_recipients.count; ++i) {
            auto* r = static_cast<const MESSAGE_RECIPIENT*>(database->message_recipients.get(i));
            if (r->message_id == m->message_id)
                return r;
        }
        return nullptr;
    }
};

// The same manager gets two offers, one from the parent club and one from its affiliate. Only the
// second may have a level in the subject and name the parent in the body.
TEST_F(StaffLetters, AJobOfferNamesTheLevelOfAnAffiliateOnly)
{
    auto* manager = new HUMAN_MANAGER;  // out of a job
    database->add_human_manager(manager);
    manager->set_first_name(database, "Ada");
    compose_job_offer(manager, team);
    EXPECT_EQ(subject_of(last()), "Job Offer From The Duvanelle Herons");
    EXPECT_EQ(body_of(last()), "c399 Duvanelle Herons Duvanelle League");
    // The mark of a job offer, kept in the field that otherwise holds a trade's number.
    EXPECT_EQ(last()->trade_id, -3);
    EXPECT_EQ(last()->recipient_id, manager->id);
    EXPECT_EQ(last()->sender_id, team->team_id);
    // Has to be an ASSERT, because the next line reads through the pointer.
    ASSERT_NE(recipient_of(last()), nullptr);
    EXPECT_EQ(recipient_of(last())->response_needed, 1);

    TEAM* affiliate = add_affiliate();
    compose_job_offer(manager, affiliate);
    EXPECT_EQ(subject_of(last()), "Job Offer (Triple A) From The Riverside Otters");
    EXPECT_EQ(body_of(last()), "c400 Riverside Otters Duvanelle Herons Ada Inland League");
}

// Composes the letter for the parent club and then for its affiliate. The club's name stands
// alone, while the affiliate's is followed by the short names of its league and level.
TEST_F(StaffLetters, StaffLeavingNamesAnAffiliatesLeagueAndLevelOnly)
{
    HUMAN_MANAGER* manager = add_manager(team);
    compose_personnel_leaving("Scout <Al Bee:coach#3>\n", team);
    EXPECT_EQ(subject_of(last()), "Duvanelle Herons Personnel Leaving");
    EXPECT_EQ(body_of(last()), "The Office of the Commissioner has informed you that the following staff members of "
                               "the " + std::string(team->get_link_text(true, false))
                                   + " have left the team because their contracts ran out:\n\nScout <Al Bee:coach#3>\n");
    EXPECT_EQ(last()->recipient_id, manager->id);
    EXPECT_EQ(last()->message_type, 1);

    TEAM* affiliate = add_affiliate();
    compose_personnel_leaving("", affiliate);
    // Looks only for the part around the name, so the rest of the wording is not tied to this
    // case.
    EXPECT_NE(body_of(last()).find(std::string(affiliate->get_link_text(true, false)) + " (IL, AAA) have left"),
              std::string::npos)
        << body_of(last());
    EXPECT_EQ(last()->recipient_id, manager->id);  // the organisation's manager
}

// With no human manager in the organisation the letter is still filed, with recipient 0. Once the
// parent club has a manager, the same call for the affiliate reaches him.
TEST_F(StaffLetters, RetiringPlayersReachTheOrganisationOrNobody)
{
    TEAM* affiliate = add_affiliate();
    compose_players_retiring("SS <Bo Cole:player#9>\n", affiliate);
    // Stops the test here if nothing was filed, since the lines after it read the last message.
    ASSERT_EQ(database->messages.count, 1);
    EXPECT_EQ(last()->recipient_id, 0);  // filed for nobody
    EXPECT_EQ(subject_of(last()), "Riverside Otters Players Retiring");

    HUMAN_MANAGER* manager = add_manager(team);
    compose_players_retiring("SS <Bo Cole:player#9>\n", affiliate);
    EXPECT_EQ(last()->recipient_id, manager->id);
    EXPECT_EQ(body_of(last()), "Here is a list of " + std::string(affiliate->get_link_text(true, false))
                                   + " (IL, AAA) players who decided to retire:\n\nSS <Bo Cole:player#9>\n");
}

// Runs the same news with the next draft type at 0 and then at 1. Only the second may end with the
// sentence about the draft.
TEST_F(StaffLetters, NewManagerNewsLooksAheadToAnInauguralDraftOnly)
{
    HUMAN_MANAGER* manager = add_manager(team);
    league->next_draft_type = 0;
    compose_new_manager_news(team, manager, league, sub_league);
    EXPECT_EQ(subject_of(last()), "c11 Ada Lovel");
    EXPECT_EQ(body_of(last()), "c10 Duvanelle Herons Ada Lovel Duvanelle League North");
    EXPECT_EQ(last()->importance, 3);
    EXPECT_EQ(last()->hype, 3);
    // The news goes to recipient -1 and links the league but not the team, so the first team slot
    // stays 0.
    EXPECT_EQ(last()->recipient_id, -1);
    EXPECT_EQ(last()->league_id[0], 1);
    EXPECT_EQ(last()->team_id[0], 0);

    league->next_draft_type = 1;
    // Passes no sub-league this time, yet "North" is still expected in the body, so the text must
    // not depend on that argument being set.
    compose_new_manager_news(team, manager, league, nullptr);
    const std::string sentence = "\n\nTomorrow at the Inaugural Draft it will be the first chance for the new skipper "
                                 "to show off his skills.";
    EXPECT_EQ(body_of(last()), "c10 Duvanelle Herons Ada Lovel Duvanelle League North" + sentence);
}

// Runs the three kinds of firing through one table, as they differ only in the function called and
// the categories used. The links and the recipient must be the same for each.
TEST_F(StaffLetters, FiredStaffNewsTakesThePostsCategories)
{
    auto* coach = new COACH;
    database->set_coach(coach);
    coach->set_first_name(database, "Cy");
    coach->set_last_name(database, "Dorn");
    HUMAN_MANAGER* human = add_manager(team);
    struct CASE {
        const char* why;
        // Kinds 0 and 1 go through compose_staff_fired_news, where 0 sets the general manager
        // flag; kind 2 uses the function for the human manager.
        int32_t kind;  // 0 general manager, 1 manager, 2 the human general manager
        const char* subject;
        const char* body;
    } cases[] = {
        {"a general manager", 0, "c132 Cy Dorn", "c133 Duvanelle Herons"},
        {"a manager", 1, "c134 Cy Dorn", "c135 Duvanelle Herons"},
        {"the human general manager", 2, "c137 Duvanelle Herons", "c136 Ada Lovel"},
    };
    for (const CASE& c : cases) {
        // Names the row in the output when one of its checks fails.
        SCOPED_TRACE(c.why);
        if (c.kind < 2)
            compose_staff_fired_news(team, coach, c.kind == 0);
        else
            compose_gm_fired_news(team, human);
        EXPECT_EQ(subject_of(last()), c.subject);
        EXPECT_EQ(body_of(last()), c.body);
        EXPECT_EQ(last()->recipient_id, -1);
        EXPECT_EQ(last()->league_id[0], 1);
        EXPECT_EQ(last()->team_id[0], team->team_id);
    }
}

// Covers the letters with fixed wording, whose tokens are filled in code and not by a text
// category.
TEST_F(StaffLetters, PromotionAndTheInternationalLettersFillTheirTokensOnce)
{
    TEAM* affiliate = add_affiliate();
    // If the filling looked again at text it had just inserted, this name would be expanded a
    // second time and the comparison below would fail.
    affiliate->name.set("Riverside %n");  // a token in a value stays as it is
    // The manager runs the affiliate itself, so the promotion names the affiliate and its league,
    // and the international letters find him through the same team.
    HUMAN_MANAGER* manager = add_manager(affiliate);
    compose_promotion(manager);
    EXPECT_EQ(subject_of(last()), "You have been promoted!");
    EXPECT_NE(body_of(last()).find("promote you to the " + std::string(affiliate->get_link_text(true, false))
                                   + ", our Triple A affiliate in the Inland League! We hope"),
              std::string::npos)
        << body_of(last());
    EXPECT_EQ(last()->recipient_id, manager->id);

    compose_international_free_agents(affiliate, "SP <Ren Oda:player#4>\n");
    EXPECT_EQ(subject_of(last()), "International Free Agents Enter Market");
    EXPECT_EQ(body_of(last()), "League officials have been informed that the following international free agents "
                               "have indicated interest in playing in the Inland League next season, and are now "
                               "visible in the free agents list:\n\nSP <Ren Oda:player#4>\n");
    // An empty list is allowed: the letter goes out with its wording alone.
    compose_international_signing_period(affiliate, "");
    EXPECT_EQ(subject_of(last()), "International Free Agents Signing Period Starts");
    EXPECT_NE(body_of(last()).find("signed by teams of the Inland League, and"), std::string::npos);
    EXPECT_EQ(last()->message_type, 1);
}

}  // namespace
