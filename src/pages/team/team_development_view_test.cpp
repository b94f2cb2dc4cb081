// The team screen's player development view on the skinned bench: the
// budget typed in and capped as the league rules, the seasons in which it
// can change, the notes, the notices that replace the view and the
// affiliates with their records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// Sets up a league in preseason with an average budget of 1,000,000 and a manager who controls
// montreal. The budget's ceiling is thus 5,000,000, or 500,000 when the club is in the red without
// cash to cover it. Tests change these fields and then open the page, which reads them while it is
// built.
class TeamDevelopmentView : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        // The selections are a global that outlives a test, so they are saved here and put back in
        // TearDown.
        saved_selections = team_screen_selections;
        league = database->get_league(1);
        league->league_level = 1;
        league->season_year = 2027;
        league->league_state = LEAGUE_STATE_PRESEASON;
        league->rules_financials = 1;
        league->average_development_budget = 1'000'000;
        current_league_id = 1;
        register_team_pages();
        manager = add_manager("Dana", "Whitley", montreal, 0, 0);
        database->active_human_manager = manager;
        // Well below the expenses that in_the_red sets, which is what turns the balance negative
        // there.
        montreal->finances.budget = 100'000'000;
        montreal->finances.development_budget = 1'000'000;
    }
    void TearDown() override
    {
        team_screen_selections = saved_selections;
        CONTENT_PAGE_BENCH::TearDown();
    }
    TEAM_PAGE* open()
    {
        return show(new TEAM_PAGE(montreal->team_id, TEAM_TAB_PLAYER_DEVELOPMENT, 0));
    }
    // The view's grids in the order they were built.
    static std::vector<WM_GRID*> grids_of(const TEAM_PAGE* page)
    {
        // Only direct children of the frame's content count. In a full view index 0 is the budget
        // block and index 1 the affiliates; a refused view has just the notice.
        std::vector<WM_GRID*> grids;
        WM_OBJECT_LIST::WALK walk(page->frame->content->children);
        while (WM_SCREEN_OBJECT* child = walk.next())
            if (auto* grid = dynamic_cast<WM_GRID*>(child))
                grids.push_back(grid);
        return grids;
    }
    // Looks at the second cell of the row below the title. When the budget is plain text the cast
    // fails and the result is null, so the same call also tells whether the budget can be edited.
    static WM_TEXT_EDIT* budget_edit(const TEAM_PAGE* page)
    {
        const std::vector<WM_GRID*> grids = grids_of(page);
        return grids.empty() ? nullptr
                             : dynamic_cast<WM_TEXT_EDIT*>(grids[0]->get_cell_object(GRID_COLUMN{1}, GRID_ROW{1}));
    }
    // Expenses of 200 million against a budget of 100 million leave the books 100 million short
    // either way. Cash of 500 million outweighs that gap, and cash of -1 does not.
    void in_the_red(bool cash_covers)
    {
        montreal->finances.player_expenses = 200'000'000;
        montreal->finances.cash = cash_covers ? 500'000'000 : -1;
    }
    // Links the two teams from both sides, by the parent's id and by the parent's affiliate list.
    // The sum of w and l must not be 0, since pct is their quotient.
    TEAM* add_affiliate(const char* name, int16_t level, int16_t w, int16_t l, double gb)
    {
        TEAM* farm = add_team(name, "Farmhands", level);
        farm->parent_team_id = montreal->team_id;
        montreal->add_affiliate(farm->team_id, false);
        farm->standing.w = w;
        farm->standing.l = l;
        farm->standing.pct = double(w) / double(w + l);
        farm->standing.gb = gb;
        return farm;
    }
    TEAM_SCREEN_SELECTIONS saved_selections;
    LEAGUE* league = nullptr;
    HUMAN_MANAGER* manager = nullptr;
};

// Six million is above 5 * 1,000,000, so 5,000,000 is stored and the field is rewritten as money.
// In the red 700,000 is above half the average, so 500,000 is stored while the field keeps what
// was typed.
TEST_F(TeamDevelopmentView, ATypedBudgetIsCappedAsTheLeagueRules)
{
    struct CASE {
        const char* why;
        bool red;
        bool cash_covers;
        const char* typed;
        int32_t stored;
        const char* shown;
    };
    const CASE cases[] = {
        {"within the limits", false, false, "4000000", 4'000'000, "4000000"},
        {"above five times the average: the maximum, shown", false, false, "6000000", 5'000'000, "$5,000,000"},
        {"in the red: half the average, the typed text kept", true, false, "700000", 500'000, "700000"},
        {"in the red, but the cash covers it", true, true, "700000", 700'000, "700000"},
    };
    WM_TEXT_EDIT* edit = budget_edit(open());
    ASSERT_NE(edit, nullptr);
    // One page and one field serve all the cases, so the expenses and the cash are reset each
    // time. Each case stores an amount other than the one before it, so a command that did nothing
    // would fail.
    for (const CASE& c : cases) {
        montreal->finances.player_expenses = 0;
        montreal->finances.cash = 0;
        if (c.red)
            in_the_red(c.cash_covers);
        type_into(edit, c.typed);
        EXPECT_EQ(montreal->finances.development_budget, c.stored) << c.why;
        EXPECT_STREQ(edit->get_text(), c.shown) << c.why;
    }
}

// The page is built while the manager still controls the club, and the user changes afterwards.
// This shows that the right is checked when the command arrives, not only when the view is made.
TEST_F(TeamDevelopmentView, ABudgetCommandOfAUserWithoutTheTeamChangesNothing)
{
    TEAM_PAGE* page = open();
    WM_TEXT_EDIT* edit = budget_edit(page);
    ASSERT_NE(edit, nullptr);
    edit->set_text("2000000");
    database->active_human_manager = add_manager("Sid", "Stranger", nullptr, 0, 0);
    // The refused and the accepted command return the same result, so only the stored budget tells
    // them apart.
    EXPECT_EQ(page->handle_page(edit, TEAM_CODE_DEVELOPMENT_BUDGET, 0), WM_RESULT_NONE);
    EXPECT_EQ(montreal->finances.development_budget, 1'000'000);
    database->active_human_manager = manager;
    EXPECT_EQ(page->handle_page(edit, TEAM_CODE_DEVELOPMENT_BUDGET, 0), WM_RESULT_NONE);
    EXPECT_EQ(montreal->finances.development_budget, 2'000'000) << "the same command of the club's manager";
}

// The cells of a row are joined with a bar. An edit field adds no text, so an editable budget
// reads "Player Development Budget|" with nothing behind the bar, and a fixed one ends in
// $1,000,000.
TEST_F(TeamDevelopmentView, TheBudgetBlockFollowsTheSeasonAndTheBooks)
{
    struct CASE {
        const char* why;
        uint8_t state;
        bool red;
        bool editable;
        std::vector<std::string> rows;
    };
    const std::string title = "PLAYER DEVELOPMENT BUDGET SETTINGS";
    const std::string average = "League Average Development Budget|$1,000,000";
    const std::string note_1 = "IMPORTANT: You can only edit the development budget";
    const std::string note_2 = "during offseason or preseason!";
    const std::string red_1 = "With a negative projected balance, the development";
    const std::string red_2 = "budget must be less than half the league average!";
    const CASE cases[] = {
        {"preseason", LEAGUE_STATE_PRESEASON, false, true, {title, "Player Development Budget|", average}},
        {"offseason", LEAGUE_STATE_OFFSEASON, false, true,
         {title, "Player Development Budget|", average, note_1, note_2}},
        {"spring training", LEAGUE_STATE_SPRING_TRAINING, false, false,
         {title, "Player Development Budget|$1,000,000", average, note_1, note_2}},
        {"regular season in the red (cash covering it)", LEAGUE_STATE_REGULAR_SEASON, true, false,
         {title, "Player Development Budget|$1,000,000", average, note_1, note_2, red_1, red_2}},
        {"preseason in the red", LEAGUE_STATE_PRESEASON, true, true,
         {title, "Player Development Budget|", average, red_1, red_2}},
    };
    for (const CASE& c : cases) {
        league->league_state = c.state;
        montreal->finances.player_expenses = 0;
        // The cash covers the gap here and the note is still expected, because the note leaves the
        // cash out.
        if (c.red)
            in_the_red(true);
        TEAM_PAGE* page = open();
        const std::vector<WM_GRID*> grids = grids_of(page);
        ASSERT_FALSE(grids.empty()) << c.why;
        std::vector<std::string> rows = rows_of(grids[0]);
        // Only blank rows at the end are dropped; one between the texts would still make the
        // comparison fail.
        while (!rows.empty() && rows.back().empty())
            rows.pop_back();
        EXPECT_EQ(rows, c.rows) << c.why;
        EXPECT_EQ(budget_edit(page) != nullptr, c.editable) << c.why;
    }
}

// The steps build on each other: the stranger signed in for the online case stays the active
// manager, so the third step shows that the same user sees the view once the online mode is off.
TEST_F(TeamDevelopmentView, NoticesStandInForTheViewOrTheBudget)
{
    league->average_development_budget = 0;
    std::vector<std::string> rows = rows_of(grids_of(open())[0]);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1], "Development Budget is disabled in the league rules.");

    league->average_development_budget = 1'000'000;
    database->world->settings.online_league_mode = 1;
    database->active_human_manager = add_manager("Sid", "Stranger", nullptr, 0, 0);
    std::vector<WM_GRID*> grids = grids_of(open());
    // A single grid means that none of the view's blocks was built beside the notice, and it makes
    // the index below valid.
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(rows_of(grids[0])[0], "This screen has confidential info. You do not control this team.");

    database->world->settings.online_league_mode = 0;
    grids = grids_of(open());
    EXPECT_GE(grids.size(), 2u) << "outside online leagues every manager sees the view";

    // A parent id other than 0 is all that marks the league as a minor league, so no league 7 has
    // to be set up.
    league->parent_league_id = 7;
    grids = grids_of(open());
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(rows_of(grids[0])[0], "This screen is not available for minor league teams.");
}

// The page is opened again after the affiliates are added, since the list is read while the view
// is built.
TEST_F(TeamDevelopmentView, AffiliatesShowTheirRecordsAndGamesBehind)
{
    std::vector<std::string> rows = rows_of(grids_of(open())[1]);
    EXPECT_EQ(rows, (std::vector<std::string>{"MINOR LEAGUE SYSTEM OVERVIEW",
                                              "No affiliated teams found, reserve roster only."}));
    add_affiliate("Ashby", 2, 40, 30, 0.0)->clinch_prefix.set("x-");
    add_affiliate("Bixby", 3, 36, 33, 3.5);
    add_affiliate("Cobb", 4, 38, 31, 0.5);
    rows = rows_of(grids_of(open())[1]);
    // The leading bar is the logo's cell, which has no text. 36 of 69 games is .5217, shown as
    // .522, and 38 of 69 is .5507, shown as .551. The byte \xBD is the half sign, and the bar
    // after it ends the escape.
    EXPECT_EQ(rows, (std::vector<std::string>{"|MINOR LEAGUE AFFILIATES|W|L|PCT|GB|Level",
                                              "|x-Ashby Farmhands|40|30|.571|-|Triple A",
                                              "|Bixby Farmhands|36|33|.522|3\xBD|Double A",
                                              "|Cobb Farmhands|38|31|.551|\xBD|Single A"}));
}

// The button shows its caption in capitals, so the search uses capitals too. The link code is
// found in user_data and the page item in callback_code.
TEST_F(TeamDevelopmentView, TheHeaderOpensTheDevelopmentReport)
{
    TEAM_PAGE* page = open();
    const WM_BUTTON* report = nullptr;
    for (WM_SCREEN_OBJECT* object : page->frame->toolbar_objects)
        if (auto* button = dynamic_cast<WM_BUTTON*>(object))
            if (std::string(button->get_text()) == "OPEN PLAYER DEVELOPMENT REPORT")
                report = button;
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(intptr_t(report->user_data), LINK_PAGE_ITEM);
    EXPECT_EQ(report->callback_code, 37);
}

}  // namespace
