// The front office's budget edits: the league's maximum, the half-average
// limit of a club in the red (its cash counted), the seasons in which
// nothing may change, and the split of the scouting budget.

#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "model/staff/coach.h"
#include "model/team/team_budget_edits.h"
#include "model/team/team_test_world.h"

namespace {

constexpr int32_t IN_THE_BLACK = 0;
constexpr int32_t IN_THE_RED = 1;
constexpr int32_t RED_BUT_CASH_COVERS = 2;

// Every test starts from a fresh team in a preseason league whose two averages are 1'000'000. The
// expected numbers follow from that: a scouting maximum of 3'000'000, a development maximum of
// 5'000'000 and a limit of 500'000 for a club in the red. Changing an average here means reworking
// the tables below.
class TeamBudgetEdits : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        league->rules_financials = 1;
        league->league_state = LEAGUE_STATE_PRESEASON;
        league->average_scouting_budget = 1'000'000;
        league->average_development_budget = 1'000'000;
        team = add_team();
    }
    // The books: a large budget, one spent to the last dollar and beyond,
    // or that with cash enough to cover it.
    void set_books(int32_t books)
    {
        // projected_balance_with_cash counts negative cash as 0, so the -1'000'000 neither helps
        // nor hurts and the sign comes from budget and expenses alone. In the last state
        // 50'000'000 of cash outweighs the 10'000'000 of expenses, which lifts the halving.
        team->finances.budget = books == IN_THE_BLACK ? 100'000'000 : 0;
        team->finances.player_expenses = books == IN_THE_BLACK ? 0 : 10'000'000;
        team->finances.cash = books == RED_BUT_CASH_COVERS ? 50'000'000 : -1'000'000;
    }
    // In the order of SCOUTING_AREA, so an element's index is its area number and a whole split
    // compares in one step.
    std::array<int32_t, 4> shares() const
    {
        return {team->finances.scouting_major, team->finances.scouting_minor, team->finances.scouting_amateur,
                team->finances.scouting_international};
    }
    TEAM* team = nullptr;
};

TEST_F(TeamBudgetEdits, BudgetsStayWithinTheLeaguesLimits)
{
    struct CASE {
        const char* why;
        bool development;
        int32_t books;
        int32_t amount;
        int32_t stored;
        int32_t result;
    };
    // The row with 9'000'000 passes both limits: it is first capped to 3'000'000, then, still
    // above 500'000 with a negative balance, cut to 500'000, and the result carries both bits.
    // With 400'000 the amount is already under the half, so the same red books change nothing and
    // no bit is set.
    const CASE cases[] = {
        {"within the limits", false, IN_THE_BLACK, 2'000'000, 2'000'000, BUDGET_EDIT_STORED},
        {"above 3 x the average", false, IN_THE_BLACK, 6'000'000, 3'000'000, BUDGET_EDIT_AT_MAXIMUM},
        {"an absurd typed amount", false, IN_THE_BLACK, INT32_MAX, 3'000'000, BUDGET_EDIT_AT_MAXIMUM},
        {"a negative amount", false, IN_THE_BLACK, -5, 0, BUDGET_EDIT_STORED},
        {"in the red", false, IN_THE_RED, 700'000, 500'000, BUDGET_EDIT_HALVED},
        {"in the red, at most half", false, IN_THE_RED, 400'000, 400'000, BUDGET_EDIT_STORED},
        {"in the red, above the maximum", false, IN_THE_RED, 9'000'000, 500'000,
         BUDGET_EDIT_AT_MAXIMUM | BUDGET_EDIT_HALVED},
        {"cash covers the red", false, RED_BUT_CASH_COVERS, 700'000, 700'000, BUDGET_EDIT_STORED},
        {"development within", true, IN_THE_BLACK, 4'000'000, 4'000'000, BUDGET_EDIT_STORED},
        {"development above 5 x", true, IN_THE_BLACK, 6'000'000, 5'000'000, BUDGET_EDIT_AT_MAXIMUM},
        {"development in the red", true, IN_THE_RED, 700'000, 500'000, BUDGET_EDIT_HALVED},
        {"development, cash covers", true, RED_BUT_CASH_COVERS, 700'000, 700'000, BUDGET_EDIT_STORED},
    };
    for (const CASE& c : cases) {
        set_books(c.books);
        // Both budgets go back to 0 so that no row starts from what the row before it stored.
        team->finances.scouting_budget = 0;
        team->finances.development_budget = 0;
        const BUDGET_EDIT edit =
            c.development ? set_development_budget(*team, c.amount) : set_scouting_budget(*team, c.amount);
        const int32_t stored = c.development ? team->finances.development_budget : team->finances.scouting_budget;
        EXPECT_EQ(stored, c.stored) << c.why;
        EXPECT_EQ(edit.stored, c.stored) << c.why;
        EXPECT_EQ(edit.result, c.result) << c.why;
        // The maximum is filled in for each edit that passes the season check, not just for capped
        // ones, so it is expected in all rows.
        EXPECT_EQ(edit.maximum, c.development ? 5'000'000 : 3'000'000) << c.why;
    }
}

TEST_F(TeamBudgetEdits, NothingChangesOutsidePreseasonAndOffseason)
{
    set_books(IN_THE_BLACK);
    team->finances.scouting_major = 40;
    struct CASE {
        uint8_t state;
        bool editable;
    };
    const CASE cases[] = {
        {LEAGUE_STATE_PRESEASON, true},      {LEAGUE_STATE_SPRING_TRAINING, false},
        {LEAGUE_STATE_REGULAR_SEASON, false}, {LEAGUE_STATE_PLAYOFFS, false},
        {LEAGUE_STATE_OFFSEASON, true},
    };
    for (const CASE& c : cases) {
        league->league_state = c.state;
        // The starting 1'000'000 differs from the 2'000'000 asked for, which tells a refused edit
        // from a stored one. The amount is below both maximums and the books are in the black, so
        // the season alone decides.
        team->finances.scouting_budget = 1'000'000;
        team->finances.development_budget = 1'000'000;
        // The cast prints the state as a number in a failure message; a uint8_t would be streamed
        // as a character.
        EXPECT_EQ(budgets_editable_now(*team), c.editable) << int(c.state);
        const BUDGET_EDIT scouting = set_scouting_budget(*team, 2'000'000);
        const BUDGET_EDIT development = set_development_budget(*team, 2'000'000);
        const int32_t share = set_scouting_share(*team, SCOUTING_AREA_MAJOR, 30);
        const int32_t expected = c.editable ? 2'000'000 : 1'000'000;
        EXPECT_EQ(team->finances.scouting_budget, expected) << int(c.state);
        EXPECT_EQ(team->finances.development_budget, expected) << int(c.state);
        EXPECT_EQ(scouting.result, c.editable ? BUDGET_EDIT_STORED : BUDGET_EDIT_NOT_NOW) << int(c.state);
        EXPECT_EQ(development.result, c.editable ? BUDGET_EDIT_STORED : BUDGET_EDIT_NOT_NOW) << int(c.state);
        // A share edit has no result bits: a refusal shows as -1, which no stored share can be,
        // since those lie in 0..100.
        EXPECT_EQ(share, c.editable ? 30 : -1) << int(c.state);
        EXPECT_EQ(team->finances.scouting_major, c.editable ? 30 : 40) << int(c.state);
        // An editable season leaves 30 behind; without this reset the next closed season would
        // find 30 where 40 is expected.
        team->finances.scouting_major = 40;
    }
}

TEST_F(TeamBudgetEdits, ALeagueWithoutDevelopmentBudgetsOrAClubWithoutLeagueStoresNothing)
{
    set_books(IN_THE_BLACK);
    // An average of 0 would make the maximum 0 and overwrite the budget with 0. That 123 survives
    // shows that the edit returns before it gets that far.
    league->average_development_budget = 0;
    team->finances.development_budget = 123;
    EXPECT_EQ(set_development_budget(*team, 1000).result, BUDGET_EDIT_NO_LEAGUE);
    EXPECT_EQ(team->finances.development_budget, 123);

    // The scouting edit has no special case for an average of 0, so the result expected here can
    // come only from payroll_league finding no league for this team.
    TEAM* stray = add_team(99);
    stray->finances.scouting_budget = 77;
    EXPECT_EQ(set_scouting_budget(*stray, 1000).result, BUDGET_EDIT_NO_LEAGUE);
    EXPECT_EQ(stray->finances.scouting_budget, 77);
    EXPECT_EQ(set_scouting_share(*stray, SCOUTING_AREA_MAJOR, 10), -1);
}

TEST_F(TeamBudgetEdits, AShareGetsAtMostWhatTheOtherAreasLeave)
{
    struct CASE {
        const char* why;
        std::array<int32_t, 4> before;
        int32_t area;
        int32_t percent;
        int32_t answer;
        std::array<int32_t, 4> after;
    };
    // The area's own old share is left out of the sum. For 80 against 0/20/10/10 the others hold
    // 40, and 80 + 40 passes 100, so 60 is stored. For 0/60/50/10 the others hold 120, and the
    // remaining -20 is clamped to 0. SCOUTING_AREAS is 4, the first index past the last area.
    const CASE cases[] = {
        {"fits", {10, 30, 20, 10}, SCOUTING_AREA_MAJOR, 40, 40, {40, 30, 20, 10}},
        {"60 against 30/20/10", {40, 30, 20, 10}, SCOUTING_AREA_MAJOR, 60, 40, {40, 30, 20, 10}},
        {"80 against 40 in the others", {0, 20, 10, 10}, SCOUTING_AREA_MAJOR, 80, 60, {60, 20, 10, 10}},
        {"international cut", {40, 30, 20, 0}, SCOUTING_AREA_INTERNATIONAL, 25, 10, {40, 30, 20, 10}},
        {"above 100", {0, 0, 0, 0}, SCOUTING_AREA_AMATEUR, 150, 100, {0, 0, 100, 0}},
        {"below 0", {10, 10, 10, 10}, SCOUTING_AREA_MINOR, -20, 0, {10, 0, 10, 10}},
        {"the others already past 100", {0, 60, 50, 10}, SCOUTING_AREA_MAJOR, 30, 0, {0, 60, 50, 10}},
        {"an unknown area", {10, 10, 10, 10}, SCOUTING_AREAS, 5, -1, {10, 10, 10, 10}},
        {"a negative area", {10, 10, 10, 10}, -1, 5, -1, {10, 10, 10, 10}},
    };
    for (const CASE& c : cases) {
        team->finances.scouting_major = c.before[0];
        team->finances.scouting_minor = c.before[1];
        team->finances.scouting_amateur = c.before[2];
        team->finances.scouting_international = c.before[3];
        EXPECT_EQ(set_scouting_share(*team, c.area, c.percent), c.answer) << c.why;
        // Comparing all four shares also shows that the other areas stay as they were, and that an
        // unknown area writes nothing.
        EXPECT_EQ(shares(), c.after) << c.why;
    }
}

TEST_F(TeamBudgetEdits, TheDirectorsOpponentReportsNeedADirector)
{
    EXPECT_FALSE(set_director_opponent_reports(*team, false));
    auto* director = new COACH;
    database->coaches.add(director);
    // Taken after the add, so the count already includes this coach and the id is not 0. The team
    // refers to its director by this id.
    director->id = database->coaches.count;
    team->head_scout = director->id;
    // An assertion that stops the test, since the flag read next says nothing about the call when
    // no director was found.
    ASSERT_TRUE(set_director_opponent_reports(*team, false));
    EXPECT_EQ(director->send_opponent_reports, 0);
    ASSERT_TRUE(set_director_opponent_reports(*team, true));
    EXPECT_EQ(director->send_opponent_reports, 1);
}

}  // namespace
