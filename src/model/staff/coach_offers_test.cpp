// A coach weighing the offers made to him: which are due, his asking
// salary, the answers each team hears, signing an extension or a job.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/database/database_records.h"
#include "model/mail/mail_message.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_test_world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

// The answer codes, told apart by their letters.
const char* const ANSWER_MARKS[] = {"just what I was looking for", "if you want to employ me",
                                    "decided to sign elsewhere",  "but I received a better one",
                                    "preferred your offer so far", "I prefer it at the moment"};

// Three human-run clubs, each with its own manager record, compete for one free pitching coach. A
// test adds offers, fixes the random draws, calls negotiate_extension once or once per row, and
// reads the letters back as reaction codes. The coach, his offers and the league's state are
// shared by the rows of a test, so tests with several rows reset what the row before has changed.
class CoachOffers : public ScoutingWorld {
protected:
    void SetUp() override
    {
        ScoutingWorld::SetUp();
        world->settings.complete_coaching = 1;
        major->rules_average_coach_salary = 500000;
        major->league_state = LEAGUE_STATE_OFFSEASON;  // no signing unless a test wants it
        // Letters are found by the manager they are addressed to, so the team needs a manager of
        // its own.
        team->human_id = add_manager();
        rival = add_club("Port Mesa", true);
        third = add_club("Cold Creek", true);
        coach = new COACH;
        database->set_coach(coach);
        coach->free_agent = 1;
        coach->position = COACH_ROLE_PITCHING_COACH;
        coach->pitching_coach_value = 150;  // factor 1.0: years from his interest
    }
    void TearDown() override
    {
        // The script belongs to the random generator, not to this fixture, and would otherwise
        // still be set when the next test draws.
        set_random_script(nullptr, 0);
        ScoutingWorld::TearDown();
    }

    int32_t add_manager()
    {
        auto* human = new HUMAN_MANAGER;
        database->add_human_manager(human);
        return human->id;
    }

    // With human set, the club gets a manager without computer control being switched on, which
    // makes it both a recipient of letters and a team whose refusal delays signing.
    TEAM* add_club(const char* name, bool human)
    {
        auto* club = new TEAM(name, "XX", "Birds");
        club->league_id = 1;
        club->level = 1;
        database->add_team(club);
        place_in_league(major, club->team_id);
        if (human) {
            club->human_team = 1;
            club->human_id = add_manager();
        }
        return club;
    }

    // A job offer (pitching coach) of the club, due today.
    COACH_CONTRACT* offer(TEAM* club, int32_t salary, int32_t years = 3, TEAM* job_team = nullptr)
    {
        auto* made = new COACH_CONTRACT;
        made->coach_id = coach->id;
        made->offering_team_id = club->team_id;
        // Differs from the offering team when a club offers a job at its affiliate.
        made->job_team_id = (job_team ? job_team : club)->team_id;
        made->job = STAFF_JOB_PITCHING_COACH;
        made->salary = salary;
        made->years = uint8_t(years);
        // Past the limit of four days, so the offer is judged without using up a scripted draw.
        made->days_pending = 5;
        made->offer_date = world->current_date;
        coach->offer_list.add(made);
        return made;
    }

    // The codes the club's human manager has heard, in order.
    std::vector<int32_t> answers(const TEAM* club) const
    {
        std::vector<int32_t> codes;
        // Starting at first_message lets a test with several rows leave out the letters of earlier
        // rows.
        for (int32_t i = first_message; i < database->messages.count; ++i) {
            auto* message = static_cast<MAIL_MESSAGE*>(database->messages.get(i));
            if (!message || message->recipient_id != club->human_id)
                continue;
            KELM_STRING subject, body;
            message->get_subject(&subject);
            message->get_body(&body);
            // Checked for every letter found, so each test that reads answers also checks the
            // subject and the link to the coach.
            EXPECT_EQ(std::string(subject.c_str()),
                      std::string("Pitching Coach ") + coach->get_full_name(false).c_str() + " Reacts To Offer");
            const std::string text = body.c_str();
            EXPECT_NE(text.find(coach->get_link_tag(true).c_str()), std::string::npos);
            // The code is the position in ANSWER_MARKS: 0 signed, 1 salary too low, 2 signed
            // elsewhere, 3 better offer, 4 overtaken, 5 preferred.
            for (int32_t code = 0; code < 6; ++code)
                if (text.find(ANSWER_MARKS[code]) != std::string::npos)
                    codes.push_back(code);
        }
        return codes;
    }

    COACH_DEMAND demand_of(const TEAM* club, bool extension = false) const
    {
        COACH_DEMAND demand;
        coach->compute_contract_demand(&demand, club->team_id, extension);
        return demand;
    }

    // The next 1-in-6 draw: 6 keeps him waiting.
    static void no_lucky_draw()
    {
        // 32767 gives the top of whatever range is drawn: 6 of 1..6, but also 99 of 0..99. An
        // offer that is not yet due therefore stays waiting under this script as well.
        static const int32_t six[] = {32767};
        set_random_script(six, 1);
    }

    int32_t first_message = 0;  // earlier letters are not looked at
    TEAM* rival = nullptr;
    TEAM* third = nullptr;
    COACH* coach = nullptr;
};

TEST_F(CoachOffers, EveryYearShortOfHisWishAsksTenPercentMore)
{
    const COACH_DEMAND wish = demand_of(team);
    // The first case offers two years fewer than he wishes, which must still leave at least one.
    ASSERT_GE(wish.years, 3);  // room for two years short
    ASSERT_GT(wish.salary, 0);
    // For a wish of 3 years at 100000, offers of 1, 2, 3 and 4 years must reach 120000, 110000,
    // 100000 and 90000.
    struct CASE {
        int32_t years_short;
        double factor;
    } cases[] = {{2, 1.2}, {1, 1.1}, {0, 1.0}, {-1, 0.9}};
    for (const CASE& c : cases) {
        const int32_t asking = round_to_int(c.factor * wish.salary);
        // One unit under the asking salary must be refused and the exact amount accepted, which
        // pins down both the rounding and the comparison.
        for (int32_t below : {1, 0}) {
            SCOPED_TRACE(c.years_short * 10 + below);
            // The offer of the previous round would otherwise compete with the new one.
            coach->clear_offers();
            no_lucky_draw();
            COACH_CONTRACT* made = offer(team, asking - below, wish.years - c.years_short);
            coach->negotiate_extension();
            EXPECT_EQ(made->considered, 1);
            EXPECT_EQ(made->times_considered, 1);
            EXPECT_EQ(made->declined, below ? -1 : 0);
        }
    }
    // Four cases with two rounds each: too low, then preferred. Nothing is signed, as the draw is
    // 6, the league is in its offseason and the offer was made today.
    EXPECT_EQ(answers(team), (std::vector<int32_t>{1, 5, 1, 5, 1, 5, 1, 5}));
}

TEST_F(CoachOffers, AnOfferIsDueAfterFourDaysOrOnAnEvenDraw)
{
    struct CASE {
        int16_t days_pending;
        int32_t draw;  // the raw value behind the 0..99 draw; -1 none
        bool considered;
        int16_t days_after;
    } cases[] = {
        {5, -1, true, 0},
        {4, 16056, true, 0},   // 49
        {4, 16384, false, 5},  // 50, and no opening day ahead
        {0, 32767, false, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.days_pending);
        coach->clear_offers();
        // The salary plays no part in what this test checks, which is whether the offer was judged
        // and how its days were counted.
        COACH_CONTRACT* made = offer(team, 1);
        made->days_pending = c.days_pending;
        // The first value decides whether the offer is due, and the second keeps a later 1-in-6
        // draw from signing him.
        const int32_t script[] = {c.draw, 32767};
        if (c.draw >= 0)
            set_random_script(script, 2);
        else
            set_random_script(script + 1, 1);
        // The row with 5 days is judged without a draw and its count returns to 0. With 4 days, a
        // draw of 49 is due, while 50 leaves it waiting and raises the count to 5.
        coach->negotiate_extension();
        EXPECT_EQ(made->considered != 0, c.considered);
        EXPECT_EQ(made->days_pending, c.days_after);
    }
}

TEST_F(CoachOffers, ABestExtensionIsSignedAtOnceAndTheOthersVanishUnanswered)
{
    // An extension needs a coach in office, so he is tied to the team from both sides: his own
    // fields and the team's post.
    coach->free_agent = 0;
    coach->team_id = team->team_id;
    coach->league_id = 1;
    coach->contract_salary = 300000;
    coach->occupation = STAFF_JOB_PITCHING_COACH;
    team->pitching_coach = coach->id;
    // Five times his demand, so that this offer beats the rival's at double the demand.
    COACH_CONTRACT* extension = offer(team, demand_of(team, true).salary * 5, 4);
    extension->is_extension = 1;
    offer(rival, demand_of(rival).salary * 2);
    coach->negotiate_extension();
    EXPECT_EQ(coach->contract_extension_salary, demand_of(team, true).salary * 5);
    EXPECT_EQ(coach->contract_extension_years, 4);
    EXPECT_EQ(coach->offer_list.count, 0);
    EXPECT_EQ(answers(team), std::vector<int32_t>{0});
    // The extension was added first, so he signs it before the loop comes to the rival's offer.
    EXPECT_TRUE(answers(rival).empty());
    EXPECT_NE(std::string(team->transactions_text.c_str())
                  .find(std::string("Signed Pitching Coach ") + coach->make_html_anchor()
                        + " to a 4-year contract extension."),
              std::string::npos);
    // The extension leaves him in the post he already held.
    EXPECT_EQ(team->pitching_coach, coach->id);
}

TEST_F(CoachOffers, ABestJobOfferIsPreferredUntilTheSigningConditionsHold)
{
    struct CASE {
        uint8_t offering_league_state;
        bool lucky_draw;
        std::vector<int32_t> codes;
        bool hired;
    } cases[] = {
        {LEAGUE_STATE_OFFSEASON, false, {5}, false},
        {LEAGUE_STATE_OFFSEASON, true, {5, 0}, true},         // the 1-in-6 draw
        {LEAGUE_STATE_REGULAR_SEASON, false, {5, 0}, true},   // not waiting for an offseason
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.offering_league_state * 10 + c.lucky_draw);
        // Letters of the previous row are left out from here on.
        first_message = database->messages.count;
        // A row that hires him fills the post and ends his free agency, so both are put back
        // before the next offer.
        team->pitching_coach = 0;
        coach->free_agent = 1;
        coach->team_id = 0;
        coach->clear_offers();
        major->league_state = c.offering_league_state;
        // 0 gives a 1 in the 1-in-6 draw and 32767 a 6. The offer is overdue and uses no draw of
        // its own, so this is the value that reaches it.
        const int32_t draw[] = {c.lucky_draw ? 0 : 32767};
        set_random_script(draw, 1);
        offer(team, demand_of(team).salary * 2);
        coach->negotiate_extension();
        EXPECT_EQ(answers(team), c.codes);
        EXPECT_EQ(team->pitching_coach == coach->id, c.hired);
        // Hiring empties the offer list; an offer that is preferred but not signed stays in it.
        EXPECT_EQ(coach->offer_list.count, c.hired ? 0 : 1);
    }
}

TEST_F(CoachOffers, SigningTellsOnlyTheOtherOrganisationsHeSignedElsewhere)
{
    // Outside the offseason he signs without the lucky draw or a passed decision date.
    major->league_state = LEAGUE_STATE_REGULAR_SEASON;
    // Two offers standing since an earlier day: one of the same organisation
    // for its affiliate, one of a rival. (Turning a human team down today
    // would keep him from signing.)
    for (COACH_CONTRACT* standing :
         {offer(team, demand_of(affiliate).salary * 2, 3, affiliate), offer(rival, demand_of(rival).salary * 2)}) {
        // Already considered, so the judging passes over them and they get no answer before the
        // signing.
        standing->considered = 1;
        standing->days_pending = 0;
    }
    offer(team, demand_of(team).salary * 4);
    coach->negotiate_extension();
    EXPECT_EQ(team->pitching_coach, coach->id);
    EXPECT_EQ(coach->offer_list.count, 0);
    // The club hears that it is preferred and then that he signed. It gets no letter about its
    // affiliate offer, because both offers come from the same team.
    EXPECT_EQ(answers(team), (std::vector<int32_t>{5, 0}));
    EXPECT_EQ(answers(rival), std::vector<int32_t>{2});
}

TEST_F(CoachOffers, AnOvertakenLeaderHearsSoAndTheNewLosersHearOfABetterOne)
{
    COACH_CONTRACT* leader = offer(rival, demand_of(rival).salary * 2);
    // Considered on an earlier day, so it counts as the leader but is not judged again.
    leader->considered = 1;
    leader->days_pending = 0;
    offer(team, demand_of(team).salary * 4);
    // Above his demand but below the first club's four times, so it is acceptable and still loses.
    // Refusing this human-run club also keeps him from signing today.
    offer(third, demand_of(third).salary * 2 + 1000);
    no_lucky_draw();
    coach->negotiate_extension();
    EXPECT_EQ(answers(team), std::vector<int32_t>{5});
    EXPECT_EQ(answers(third), std::vector<int32_t>{3});
    EXPECT_EQ(answers(rival), std::vector<int32_t>{4});
    // Being outbid does not remove an offer; all three stay in the list.
    EXPECT_EQ(coach->offer_list.count, 3);
}

TEST_F(CoachOffers, AClosedJobIsDeclinedSilently)
{
    // The post needs a holder other than the coach himself, and the scout serves as one.
    team->pitching_coach = scout->id;  // taken
    COACH_CONTRACT* made = offer(team, demand_of(team).salary * 2);
    no_lucky_draw();
    coach->negotiate_extension();
    EXPECT_EQ(made->declined, -1);
    // The offer was high enough, so the closed post is the sole reason for the refusal, and that
    // reason sends no letter.
    EXPECT_TRUE(answers(team).empty());
}

TEST_F(CoachOffers, OffersOfTeamsThatAreGoneAreDropped)
{
    // The first three offers cover one way each to lose a team: an unknown offering team, an
    // unknown job team and a team marked deleted.
    offer(team, 1)->offering_team_id = 999;
    offer(team, 1)->job_team_id = 998;
    rival->deleted = 1;
    offer(rival, 1);
    COACH_CONTRACT* kept = offer(team, demand_of(team).salary * 2);
    no_lucky_draw();
    coach->negotiate_extension();
    ASSERT_EQ(coach->offer_list.count, 1);
    // The survivor is the same object as before, so the pointers to the remaining offers stay good
    // while others are dropped.
    EXPECT_EQ(coach->get_offer(0), kept);
}

}  // namespace
