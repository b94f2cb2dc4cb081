/*
 * Runs the yearly staff review on small teams and checks the posts, contracts, transaction lines
 * and letters it leaves behind. Each test finishes a season of a chosen winning percentage, puts
 * coaches into posts, scripts the random draws and then calls review_staff. The script is used up
 * in the order in which the review asks for numbers, so a draw added to or moved within the review
 * shifts the values that later steps get. A season of .600 without playoffs gives grade 3 and a
 * mood too high for dismissals that depend on it, which leaves a test free to look at one
 * decision.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/status_notice.h"
#include "model/mail/mail_message.h"
#include "model/player/person_name.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/team_test_world.h"
#include "platform/game_random.h"

namespace {

class StaffReview : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        // A null script of length 0 removes whatever an earlier test set.
        set_random_script(nullptr, 0);
        league->rules_schedule_games_per_team = 162;
        league->season_year = 2020;
        status_notice = STATUS_NOTICE{};
    }

    void TearDown() override
    {
        // The script points into this fixture's vector, so it is withdrawn before the fixture goes
        // away.
        set_random_script(nullptr, 0);
        status_notice = STATUS_NOTICE{};
        TeamTestWorld::TearDown();
    }

    // A finished season of this winning percentage; .000 makes the owner's
    // mood 1, .600 far above 30.
    static void finish_season(TEAM* team, double pct)
    {
        team->standing.g = 162;
        // Adding 0.5 before the cut rounds to the nearest win: .600 of 162 is 97.2, so 97 wins and
        // 65 losses.
        team->standing.w = int16_t(162 * pct + 0.5);
        team->standing.l = int16_t(162 - team->standing.w);
        team->standing.pct = pct;
    }

    // The post is taken by reference and receives the new coach's id, so any slot of a team can be
    // filled, a scout's included. The id is read after set_coach has entered him in the database.
    COACH* add_coach(int32_t& post, int32_t years, uint8_t manager_value = 100)
    {
        auto* coach = new COACH;
        database->set_coach(coach);
        coach->contract_years = years;
        coach->contract_salary = 100000;
        coach->manager_value = manager_value;
        post = coach->id;
        return coach;
    }

    void script(std::vector<int32_t> values)
    {
        // The values move into a member because set_random_script gets just a pointer and a count.
        // A local vector would be gone before the review draws from it.
        scripted = std::move(values);
        set_random_script(scripted.data(), int(scripted.size()));
    }

    HUMAN_MANAGER* make_human(TEAM* team)
    {
        auto* human = new HUMAN_MANAGER;
        database->add_human_manager(human);
        first.text.set("Ada");
        // The name is a member of the fixture and is shared by address, so it lives as long as the
        // test that uses the human.
        human->first_name = &first;
        team->human_team = 1;
        team->human_id = human->id;
        return human;
    }

    static bool has(const KELM_STRING& text, const char* part)
    {
        return std::string(text.c_str()).find(part) != std::string::npos;
    }

    std::vector<int32_t> scripted;
    PERSON_NAME first;
};

TEST_F(StaffReview, GeneralManagerFallsOnlyInAPoorYearsLowDraw)
{
    struct Case {
        double pct;
        int32_t draw;
        bool fired;
    };
    // Mood 1: x = 1 + the integer part of 6 r / 32767; x up to 3 fires.
    const Case cases[] = {{0.0, 0, true}, {0.0, 16383, true}, {0.0, 16384, false}, {0.6, 0, false}};
    for (const Case& c : cases) {
        TEAM* team = add_team();
        finish_season(team, c.pct);
        COACH* gm = add_coach(team->general_manager, 3);
        script({c.draw});
        EXPECT_TRUE(team->review_staff());
        EXPECT_EQ(team->general_manager == 0, c.fired) << c.pct << " " << c.draw;
        EXPECT_EQ(has(team->transactions_text, "Fired general manager "), c.fired);
        EXPECT_EQ(gm->contract_years, c.fired ? 0 : 2);
        // The year of experience is counted in both outcomes, as it is added before the verdict.
        EXPECT_EQ(gm->experience, 1);
    }
}

TEST_F(StaffReview, AffiliateManagerWithYearsLeftIsNeverDismissed)
{
    TEAM* parent = add_team();
    // The same draws of 0 are used for both contracts. With 2 years left no dismissal draw takes
    // place and the contract goes down to 1. With 1 year left x is 1 of 120, below the limit of 21
    // at mood 1.
    for (int32_t years : {2, 1}) {
        TEAM* farm = add_team();
        farm->parent_team_id = parent->team_id;
        finish_season(farm, 0.0);
        COACH* manager = add_coach(farm->manager, years);
        script({0, 0, 0});
        farm->review_staff();
        if (years == 2) {
            EXPECT_EQ(farm->manager, manager->id);
            EXPECT_EQ(manager->contract_years, 1);
        } else {
            EXPECT_EQ(farm->manager, 0);
            EXPECT_TRUE(has(farm->transactions_text, "Fired manager "));
        }
    }
}

TEST_F(StaffReview, BenchCoachBetterThanTheManagerMayBeAppointed)
{
    struct Case {
        int32_t appointment_draw;
        bool appointed;
    };
    // X = 1 + the integer part of 50 r / 32767 must stay below the bench
    // coach's experience (7 after the review); 140 is not above 160.
    for (const Case& c : {Case{0, true}, Case{32767, false}}) {
        TEAM* team = add_team();
        finish_season(team, 0.6);
        // The manager is in his last year and rated 130, while the bench coach has 140. That is
        // above 120 and above the manager, so the renewal is withheld and the post falls free.
        COACH* manager = add_coach(team->manager, 1, 130);
        COACH* bench = add_coach(team->bench_coach, 3, 140);
        bench->experience = 6;
        bench->stealing = 4;
        bench->shift_of = -2;
        // The first value goes to the manager's dismissal draw, which cannot succeed at this mood.
        // The second is the appointment draw: 0 gives x = 1, below 7 years of experience, and
        // 32767 gives a number far above it.
        script({32767, c.appointment_draw});
        team->review_staff();
        EXPECT_FALSE(has(team->transactions_text, "Signed Manager "));
        EXPECT_TRUE(has(team->transactions_text, " leaves the team, his contract was not renewed."));
        EXPECT_TRUE(manager->free_agent);
        EXPECT_EQ(team->manager, c.appointed ? bench->id : 0);
        EXPECT_EQ(team->bench_coach, c.appointed ? 0 : bench->id);
        EXPECT_EQ(has(team->transactions_text, "Appointed Bench Coach "), c.appointed);
        if (c.appointed) {
            EXPECT_EQ(bench->occupation, STAFF_JOB_MANAGER);
            EXPECT_EQ(bench->position, COACH_ROLE_MANAGER);
            // Two cells far apart in the table are checked, since the new manager's settings
            // should fill all of it and not just the first situation.
            EXPECT_EQ(team->strategy[3][8][STRATEGY_STEALING], 4);
            EXPECT_EQ(team->strategy[0][0][STRATEGY_SHIFT_OF], -2);
        }
    }
}

TEST_F(StaffReview, RenewalAndDepartureLinesOfAComputerTeam)
{
    TEAM* team = add_team();
    finish_season(team, 0.6);
    COACH* bench = add_coach(team->bench_coach, 1);
    COACH* scout = add_coach(team->scouts[2], 1);
    // The bench coach's renewal: a coin flip (0 wins), then 1 + 3 r / 32767
    // seasons.
    script({0, 20000});
    team->review_staff();
    EXPECT_EQ(bench->contract_years, 2);
    EXPECT_TRUE(has(team->transactions_text, "Signed Bench Coach "));
    EXPECT_TRUE(has(team->transactions_text, " to a 2-year contract extension."));
    EXPECT_EQ(team->scouts[2], 0);
    EXPECT_TRUE(has(team->transactions_text, "Scout "));
    EXPECT_TRUE(scout->free_agent);
    // Someone left, yet no letter is written, because no human runs this team or a parent of it.
    EXPECT_EQ(database->messages.count, 0);
}

TEST_F(StaffReview, HumanKeepingDecisionsLosesExpiringStaffAndHearsOfIt)
{
    TEAM* team = add_team();
    finish_season(team, 0.6);
    HUMAN_MANAGER* human = make_human(team);
    COACH* coach = add_coach(team->pitching_coach, 1);
    COACH* trainer = add_coach(team->doctor, 3);
    // One draw is needed, the pitching coach's dismissal draw after missed playoffs. The team has
    // no closed season, so the deviation is 0 and a draw of 1 does not dismiss him.
    script({0});
    team->review_staff();
    EXPECT_EQ(team->pitching_coach, 0);
    EXPECT_TRUE(coach->free_agent);
    // The trainer has years left and is just counted down, which shows that the departures are
    // limited to expired contracts.
    EXPECT_EQ(trainer->contract_years, 2);
    EXPECT_FALSE(has(team->transactions_text, "Signed "));
    ASSERT_EQ(database->messages.count, 1);
    auto* message = static_cast<MAIL_MESSAGE*>(database->messages.get(0));
    EXPECT_EQ(message->recipient_id, human->id);
    KELM_STRING subject;
    message->get_subject(&subject);
    EXPECT_TRUE(has(subject, " Personnel Leaving"));
    KELM_STRING body;
    message->get_body(&body);
    EXPECT_TRUE(has(body, "Pitching Coach "));
}

TEST_F(StaffReview, AgreedExtensionTakesEffectWithoutARenewal)
{
    TEAM* team = add_team();
    finish_season(team, 0.6);
    COACH* bench = add_coach(team->bench_coach, 1);
    bench->contract_extension_years = 2;
    bench->contract_extension_salary = 250000;
    team->review_staff();
    // The contract goes from 1 to 3 when the extension is taken up and to 2 in the same review. He
    // never reaches 0, so neither a renewal nor a departure follows.
    EXPECT_EQ(bench->contract_years, 2);
    EXPECT_EQ(bench->contract_salary, 250000);
    EXPECT_EQ(bench->contract_extension_years, 0);
    EXPECT_EQ(bench->contract_extension_salary, 0);
    EXPECT_FALSE(has(team->transactions_text, "Signed "));
}

TEST_F(StaffReview, OnlineModeKeepsTheOwnerAwayFromTheHumanManager)
{
    // Grade 3 (.600) against expectation 1 raises the standing by 2.
    for (uint8_t online : {0, 1}) {
        database->world->settings.online_league_mode = online;
        TEAM* team = add_team();
        finish_season(team, 0.6);
        team->finances.owner_expectation = 1;
        HUMAN_MANAGER* human = make_human(team);
        human->value_f = 4;
        team->review_staff();
        // Offline the standing goes from 4 to 6. Online the owner's judgement is skipped as a
        // whole and it stays at 4.
        EXPECT_EQ(human->value_f, online ? 4 : 6);
        // He keeps the team in both modes; offline the mood of 30 or more ends the judgement
        // before the dismissal draw.
        EXPECT_EQ(team->human_id, human->id);
    }
    database->world->settings.online_league_mode = 0;
}

TEST_F(StaffReview, HumanManagerOfAWinningAffiliateIsPromoted)
{
    // The parent gets no general manager, so that post is open, which a team at the top requires
    // before it takes a human over.
    TEAM* parent = add_team();
    TEAM* farm = add_team();
    farm->parent_team_id = parent->team_id;
    farm->level = 2;
    parent->level = 1;
    farm->affiliates[0] = 0;
    parent->affiliates[0] = farm->team_id;
    league->name = "Duvanelle League";
    finish_season(farm, 0.6);
    farm->finances.owner_expectation = 1;
    HUMAN_MANAGER* human = make_human(farm);
    // Grade 3 minus 1 for the top team is above the expectation 1.
    farm->review_staff();
    EXPECT_EQ(farm->human_team, 0);
    EXPECT_EQ(parent->human_id, human->id);
    EXPECT_EQ(parent->human_team, 1);
    EXPECT_TRUE(has(status_notice.text, "Congratulations!\nYou have been promoted, you now manage the "));
    EXPECT_TRUE(has(status_notice.text, " in the Duvanelle League!"));
}

TEST_F(StaffReview, PitchingCoachOfAStaffWellAboveTheLeaguesEraMayBeDismissed)
{
    auto* sub_league = new SUB_LEAGUE;
    auto* division = new DIVISION;
    sub_league->divisions.add(division);
    league->sub_leagues.add(sub_league);
    // The league's closed season: 900 innings at 600 and at 300 earned runs,
    // an ERA of 4.50; this team's 6.00 is 33 % above it.
    TEAM* rival = add_team();
    division->add_team_id(rival->team_id);
    auto* rival_season = new TEAM_HISTORY(rival->team_id);
    rival_season->year = 2020;
    // Innings and earned runs are enough for the rival, as the league's rate is worked out from
    // the sums. The reviewed team further down also needs its own era set, because the review
    // reads that field directly.
    rival_season->pitching_stats.ip = 900;
    rival_season->pitching_stats.er = 300;
    rival->history.add(rival_season);
    struct Case {
        int32_t draw;  // y = 1 + the integer part of 100 r / 32767; dismissed below 33 - 10
        bool fired;
    };
    // The draw 6880 gives 20.997, cut to 20, so y = 21 is below 23 and he is dismissed. The draw
    // 7209 gives 22.0008, so y = 23, which is no longer below 23.
    for (const Case& c : {Case{0, true}, Case{6880, true}, Case{7209, false}}) {
        TEAM* team = add_team();
        division->add_team_id(team->team_id);
        finish_season(team, 0.6);
        auto* season = new TEAM_HISTORY(team->team_id);
        season->year = 2020;
        season->pct = 0.6;
        season->pitching_stats.ip = 900;
        season->pitching_stats.er = 600;
        season->pitching_stats.era = 6.0;
        team->history.add(season);
        COACH* coach = add_coach(team->pitching_coach, 2);
        script({c.draw});
        team->review_staff();
        EXPECT_EQ(team->pitching_coach == 0, c.fired) << c.draw;
        EXPECT_EQ(has(team->transactions_text, "Fired Pitching coach "), c.fired) << c.draw;
        if (!c.fired) {
            EXPECT_EQ(coach->contract_years, 1);
        }
        // Deleted teams are left out of the league's totals. If this one stayed in, the next case
        // would have a league ERA of 5.00 and a deviation of 20 instead of 33.
        team->deleted = 1;
    }
}

}  // namespace
