// The team screen's scouting view on the skinned bench: the director's
// details, the budget and its split as the user types and drags, the
// seasons in which nothing can change, and the notices that replace it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/coach/coach_page.h"
#include "pages/team/team_page.h"
#include "platform/parameter.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/profile_panel_grid.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/scrollbar.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// Opens real team pages on a test bench and checks them from both ends: what the widgets show, and
// what the team and the director hold after typing, dragging, clicking or a direct command. SetUp
// builds one league, club, manager and scouting director in which the budget can be edited, and a
// test changes just the part it is about. The view reads the model while it is being built, so a
// test that wants another season or setting makes the change before open(). The static helpers
// find widgets by their place in the page, which ties them to the order in which the view adds its
// grids and rows.
class TeamScoutingView : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        // The selections are a global that outlives the test, so they are kept here and put back
        // in TearDown.
        saved_selections = team_screen_selections;
        league = database->get_league(1);
        league->league_level = 1;
        league->season_year = 2027;
        league->league_state = LEAGUE_STATE_PRESEASON;
        league->rules_financials = 1;
        // The limits in the tests follow from this average: three times it, 3,000,000, is the
        // maximum, and half of it, 500,000, is the cap for a club in the red.
        league->average_scouting_budget = 1'000'000;
        current_league_id = 1;
        register_team_pages();
        manager = add_manager("Dana", "Whitley", montreal, 0, 0);
        database->active_human_manager = manager;
        // Large enough that the club is not in the red by default; the typing test has to set
        // expenses of 200,000,000 against it to get there.
        montreal->finances.budget = 100'000'000;
        montreal->finances.scouting_budget = 1'000'000;
        // The four shares add up to 100, so nothing remains. A test that needs room to move a
        // slider upwards sets its own shares.
        set_shares(40, 30, 20, 10);
        director = add_coach(database->coaches.count + 1, "Hal", "Scoutman", montreal, COACH_ROLE_SCOUTING_DIRECTOR);
        director->age = 58;
        director->nation_id = nation_id;
        director->height = 185;
        director->weight = 190;
        director->date_of_birth.set_date(3, 1969, 14);
        director->contract_salary = 250'000;
        director->contract_years = 1;
        director->scout_major = 180;
        director->scout_minor = 20;
        director->scout_international = 100;
        director->scout_amateur = 140;
        // The link by which the view finds the director. Without it the panel, its buttons and the
        // check box would not be built.
        montreal->head_scout = director->id;
    }
    void TearDown() override
    {
        team_screen_selections = saved_selections;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // Writes straight into the team without any check of the sum, so it also takes shares that
    // leave a remainder.
    void set_shares(int32_t major, int32_t minor, int32_t amateur, int32_t international)
    {
        montreal->finances.scouting_major = major;
        montreal->finances.scouting_minor = minor;
        montreal->finances.scouting_amateur = amateur;
        montreal->finances.scouting_international = international;
    }
    // Builds a new page on the scouting tab at every call, which is how the tests with several
    // cases see a changed league state.
    TEAM_PAGE* open()
    {
        return show(new TEAM_PAGE(montreal->team_id, TEAM_TAB_SCOUTING, 0));
    }
    // Searches the whole tree below the parent, depth first, with a widget listed ahead of those
    // inside it. The parent itself is not tested, and it must not be null.
    template <class T>
    static std::vector<T*> widgets_of(WM_SCREEN_OBJECT* parent)
    {
        std::vector<T*> found;
        WM_OBJECT_LIST::WALK walk(parent->children);
        while (WM_SCREEN_OBJECT* child = walk.next()) {
            if (auto* widget = dynamic_cast<T*>(child))
                found.push_back(widget);
            for (T* inner : widgets_of<T>(child))
                found.push_back(inner);
        }
        return found;
    }
    // The budget field: the second row's value cell of the budget grid.
    static WM_TEXT_EDIT* budget_edit(const TEAM_PAGE* page)
    {
        // Row 0 holds the title and row 1 the budget. While the budget is locked that cell holds a
        // text label, so the cast gives null, and the tests read this null as "not editable".
        WM_GRID* grid = budget_grid(page);
        return grid ? dynamic_cast<WM_TEXT_EDIT*>(grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{1})) : nullptr;
    }
    // The texts of the budget grid's paragraph rows.
    static std::string paragraphs(const TEAM_PAGE* page)
    {
        std::string texts;
        // Without a grid the loop does not run and the result is empty.
        WM_GRID* grid = budget_grid(page);
        for (int32_t r = 0; grid && r < grid->row_count; ++r)
            if (const auto* text = dynamic_cast<const HYPER_TEXT*>(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r})))
                texts += text->text;
        return texts;
    }
    // The budget area's grid: the last grid straight in the holder.
    static WM_GRID* budget_grid(const TEAM_PAGE* page)
    {
        // Taking the last grid works because the view adds the budget area after the director's
        // panel. When a notice stands in for the view or for the budget area, this finds the
        // notice's grid instead.
        WM_GRID* last = nullptr;
        WM_OBJECT_LIST::WALK walk(page->frame->content->children);
        while (WM_SCREEN_OBJECT* child = walk.next())
            if (auto* grid = dynamic_cast<WM_GRID*>(child))
                last = grid;
        return last;
    }
    static std::string share_label(const TEAM_PAGE* page, int32_t slider)
    {
        // A missing label gives a text that no share can have, so the comparison fails with a
        // readable message and no null pointer is followed.
        const WM_SCRIPT* label = page->scouting_share_labels[slider];
        return label ? label->get_text() : "(none)";
    }
    // The director panel's values, a row a line (the labels lie over the
    // rows).
    static std::vector<std::string> director_rows(TEAM_PAGE* page)
    {
        std::vector<DUVA_PROFILE_PANEL_GRID*> panels = widgets_of<DUVA_PROFILE_PANEL_GRID>(page->frame->content);
        return panels.empty() ? std::vector<std::string>() : rows_of(panels[0]->grid);
    }
    TEAM_SCREEN_SELECTIONS saved_selections;
    LEAGUE* league = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    COACH* director = nullptr;
};

// With a budget of 1,000,000 one percent is 10,000, so 40 percent reads $400,000. The shares add
// up to 100, which leaves the last label at zero.
TEST_F(TeamScoutingView, ShareLabelsTellWhatEachShareComesTo)
{
    TEAM_PAGE* page = open();
    EXPECT_EQ(share_label(page, TEAM_SCOUTING_MAJOR), "40%, equals $400,000");
    EXPECT_EQ(share_label(page, TEAM_SCOUTING_MINOR), "30%, equals $300,000");
    EXPECT_EQ(share_label(page, TEAM_SCOUTING_AMATEUR), "20%, equals $200,000");
    EXPECT_EQ(share_label(page, TEAM_SCOUTING_INTERNATIONAL), "10%, equals $100,000");
    EXPECT_EQ(share_label(page, TEAM_SCOUTING_REMAINING), "0%, equals $0");
}

TEST_F(TeamScoutingView, ADraggedSliderGetsWhatTheOtherSharesLeave)
{
    // The other three shares take 30 + 20 + 10 = 60, so the major share can rise from 10 to 40 at
    // the most.
    set_shares(10, 30, 20, 10);
    TEAM_PAGE* page = open();
    WM_SCROLLBAR* bar = page->scouting_slider_bars[TEAM_SCOUTING_MAJOR];
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->enabled);
    // The thumb dragged to the far right asks for 100.
    int32_t first = 0, end = 0;
    // The drag must start on the thumb, so the press goes to the middle of its span.
    bar->thumb_span(&first, &end);
    WM_TEST_BENCH::move_mouse((first + end) / 2, bar->y + bar->height / 2);
    frames(1);
    WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
    frames(1);
    // Moves in steps of 20 pixels, with a frame after every step, and on to 40 pixels past the
    // bar's end. The bar thus keeps asking for more after the team has stopped giving, which tries
    // the refresh in the middle of a drag.
    for (int32_t x = (first + end) / 2; x <= bar->x + bar->width + 40; x += 20) {
        WM_TEST_BENCH::move_mouse(x, bar->y + bar->height / 2);
        frames(1);
    }
    WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
    frames(2);
    // The team, the slider's parameter and the label must agree on 40; a bar left at the 100 it
    // asked for would show up in the second check.
    EXPECT_EQ(montreal->finances.scouting_major, 40);
    EXPECT_EQ(page->scouting_sliders[TEAM_SCOUTING_MAJOR].get_int(PARAMETER_VALUE), 40);
    EXPECT_EQ(page->scouting_sliders[TEAM_SCOUTING_REMAINING].get_int(PARAMETER_VALUE), 0);
    EXPECT_EQ(share_label(page, TEAM_SCOUTING_MAJOR), "40%, equals $400,000");
    EXPECT_EQ(share_label(page, TEAM_SCOUTING_REMAINING), "0%, equals $0");
}

// Compares two results for every entry: the budget the team stores and the text left in the field.
// They differ on purpose in the last case, where 500,000 is stored while the typed 700000 stays.
TEST_F(TeamScoutingView, ATypedBudgetIsCappedAsTheLeagueRules)
{
    struct CASE {
        const char* why;
        bool in_the_red;
        const char* typed;
        int32_t stored;
        const char* shown;
    };
    const CASE cases[] = {
        {"within the limits", false, "2000000", 2'000'000, "2000000"},
        {"above three times the average: the maximum, shown", false, "6000000", 3'000'000, "$3,000,000"},
        {"50 digits saturate at the maximum", false, "99999999999999999999999999999999999999999999999999",
         3'000'000, "$3,000,000"},
        {"in the red: half the average, the typed text kept", true, "700000", 500'000, "700000"},
    };
    // One field serves all the cases, so every entry replaces the text and the budget left by the
    // one before it.
    WM_TEXT_EDIT* edit = budget_edit(open());
    ASSERT_NE(edit, nullptr);
    for (const CASE& c : cases) {
        // Expenses of 200,000,000 against a budget of 100,000,000, with cash of -1, put the
        // balance below zero. The finances are set again for every case, before the typing,
        // because the limit depends on them at that moment.
        montreal->finances.player_expenses = c.in_the_red ? 200'000'000 : 0;
        montreal->finances.cash = c.in_the_red ? -1 : 0;
        type_into(edit, c.typed);
        EXPECT_EQ(montreal->finances.scouting_budget, c.stored) << c.why;
        EXPECT_STREQ(edit->get_text(), c.shown) << c.why;
    }
}

// Whether the controls are open and whether the note stands are separate columns, because the
// offseason has both: the controls are open and the note is shown.
TEST_F(TeamScoutingView, ControlsAreOpenOnlyBeforeAndAfterTheSeason)
{
    struct CASE {
        uint8_t state;
        bool editable;
        bool important_note;
    };
    const CASE cases[] = {
        {LEAGUE_STATE_PRESEASON, true, false},
        {LEAGUE_STATE_REGULAR_SEASON, false, true},
        {LEAGUE_STATE_PLAYOFFS, false, true},
        {LEAGUE_STATE_OFFSEASON, true, true},
    };
    for (const CASE& c : cases) {
        league->league_state = c.state;
        TEAM_PAGE* page = open();
        EXPECT_EQ(budget_edit(page) != nullptr, c.editable) << int(c.state);
        // The budget is either a field or a label, never both. This one is an assertion that stops
        // the test, since the label is followed right after it.
        ASSERT_EQ(page->scouting_budget_label != nullptr, !c.editable) << int(c.state);
        if (!c.editable) {
            EXPECT_STREQ(page->scouting_budget_label->get_text(), "$1,000,000");
        }
        for (int32_t i = 0; i < TEAM_SCOUTING_SLIDERS; ++i) {
            WM_SCROLLBAR* bar = page->scouting_slider_bars[i];
            ASSERT_NE(bar, nullptr);
            // The remaining share is expected to be locked even in the seasons in which the other
            // four can be moved.
            EXPECT_EQ(bar->enabled != 0, c.editable && i != TEAM_SCOUTING_REMAINING) << int(c.state) << " " << i;
        }
        EXPECT_EQ(paragraphs(page).find("IMPORTANT:") != std::string::npos, c.important_note) << int(c.state);
    }
}

// The page is opened while everything is allowed, so its controls exist and are enabled. The user
// and then the season change beneath it, which shows that the commands check the rights again when
// they arrive and do not rely on locked widgets.
TEST_F(TeamScoutingView, CommandsOfAUserWithoutTheTeamOrOutOfSeasonChangeNothing)
{
    TEAM_PAGE* page = open();
    WM_TEXT_EDIT* edit = budget_edit(page);
    ASSERT_NE(edit, nullptr);
    edit->set_text("2000000");
    HUMAN_MANAGER* stranger = add_manager("Sid", "Stranger", nullptr, 0, 0);
    database->active_human_manager = stranger;
    // Stands in for a drag by setting the slider's own value. The 5 must not reach the team, whose
    // major share stays at 40.
    page->scouting_sliders[TEAM_SCOUTING_MAJOR].set_int(PARAMETER_VALUE, 5);
    // The command goes straight to the page's handler, past the widget's own enabled state.
    EXPECT_EQ(page->handle_page(edit, TEAM_CODE_SCOUTING_BUDGET, 0), WM_RESULT_NONE);
    EXPECT_EQ(page->handle_page(page->scouting_slider_bars[0], TEAM_CODE_SCOUTING_MAJOR, 0), WM_RESULT_NONE);
    EXPECT_EQ(montreal->finances.scouting_budget, 1'000'000);
    EXPECT_EQ(montreal->finances.scouting_major, 40);

    database->active_human_manager = manager;
    // Now the right manager is back and only the season forbids the change, so the two reasons are
    // tested one at a time.
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    EXPECT_EQ(page->handle_page(edit, TEAM_CODE_SCOUTING_BUDGET, 0), WM_RESULT_NONE);
    EXPECT_EQ(page->handle_page(page->scouting_slider_bars[0], TEAM_CODE_SCOUTING_MAJOR, 0), WM_RESULT_NONE);
    EXPECT_EQ(montreal->finances.scouting_budget, 1'000'000);
    EXPECT_EQ(montreal->finances.scouting_major, 40);
    // A refused command also has to put the slider back: the 5 set above has given way to the
    // team's 40.
    EXPECT_EQ(page->scouting_sliders[TEAM_SCOUTING_MAJOR].get_int(PARAMETER_VALUE), 40);
}

TEST_F(TeamScoutingView, TheCheckBoxSetsTheDirectorsOpponentReports)
{
    director->send_opponent_reports = 1;
    TEAM_PAGE* page = open();
    WM_GRID* grid = budget_grid(page);
    ASSERT_NE(grid, nullptr);
    // The view adds the check box after everything else in the grid, so it is looked for in the
    // last row.
    auto* box = dynamic_cast<WM_CHECK_BOX*>(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{grid->row_count - 1}));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->is_checked());
    // The box starts checked because the director's setting is 1, so a single click must bring the
    // setting to 0.
    click_centre(box);
    EXPECT_EQ(director->send_opponent_reports, 0);
}

TEST_F(TeamScoutingView, TheTaskListButtonOpensTheDirectorsTaskList)
{
    // The task list lies on the coach's page: without that page there is
    // no button that would open it.
    const auto task_list_button = [](TEAM_PAGE* page) -> WM_BUTTON* {
        for (WM_BUTTON* button : widgets_of<WM_BUTTON>(page->frame->content))
            if (std::string(button->get_text()) == "Visit Scout Task-List")
                return button;
        return nullptr;
    };
    // A null constructor counts as a page that is not built, which is the condition the view tests
    // before it adds the button.
    register_page_constructor(COACH_PAGE_ID, nullptr);
    EXPECT_EQ(task_list_button(open()), nullptr);

    register_coach_pages();
    director->occupation = STAFF_JOB_SCOUTING_DIRECTOR;
    WM_BUTTON* button = task_list_button(open());
    ASSERT_NE(button, nullptr);
    click_centre(button);
    // The test applies the content area's page switch itself and runs a frame before it looks at
    // the page that is now in that area.
    wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
    WM_TEST_BENCH::frame();
    const auto* next = dynamic_cast<const COACH_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->user_id, director->id);
    EXPECT_EQ(next->tab_item_id, COACH_TAB_SCOUT_TASKS);
    // Takes the coach's page out of the registry again, so that it does not stay registered for
    // tests that run later in the same process.
    register_page_class(COACH_PAGE_ID, nullptr);
    register_page_constructor(COACH_PAGE_ID, nullptr);
}

TEST_F(TeamScoutingView, TheContractRunsThroughTheSeasonItEnds)
{
    struct CASE {
        uint8_t state;
        const char* through;
    };
    // The contract has one year and the season is 2027. During the season that year is 2027
    // itself; once the season is over the year still to come counts, hence 2028.
    const CASE cases[] = {{LEAGUE_STATE_REGULAR_SEASON, "2027"}, {LEAGUE_STATE_OFFSEASON, "2028"}};
    for (const CASE& c : cases) {
        league->league_state = c.state;
        const std::vector<std::string> rows = director_rows(open());
        ASSERT_GE(rows.size(), 14u);
        // The name is in a one-byte encoding, with E9 for the accented letter. The literal is
        // split because a hexadecimal escape takes in all the hexadecimal digits that follow, and
        // the "a" after it is one.
        EXPECT_EQ(rows[11], "Montr\xE9" "al Lynx (NL)");
        EXPECT_EQ(rows[12], "$250,000");
        EXPECT_EQ(rows[13], c.through) << int(c.state);
        EXPECT_EQ(rows[14], "Scouting Ratings") << "no extension rows";
    }
    director->contract_extension_years = 3;
    director->contract_extension_salary = 300'000;
    const std::vector<std::string> rows = director_rows(open());
    ASSERT_GE(rows.size(), 17u);
    EXPECT_EQ(rows[14], "$300,000");
    EXPECT_EQ(rows[15], "3 Years");
    EXPECT_EQ(rows[16], "Scouting Ratings");
}

// Every case sets all five conditions anew, so nothing carries over from the case before. Together
// they also fix the order of the checks: offline, a user without the team gets the budget area's
// notice and not the one about confidential information.
TEST_F(TeamScoutingView, NoticesStandInForWhatCannotBeShown)
{
    struct CASE {
        const char* why;
        bool scouting;
        bool online;
        bool controls;
        bool financials;
        int32_t parent_league;
        const char* first_title;
    };
    const CASE cases[] = {
        {"no scouting", false, false, true, true, 0, "No scouting in this game!"},
        {"online, not his team", true, true, false, true, 0,
         "This screen has confidential info. You do not control this team."},
        {"no financials", true, false, true, false, 0,
         "No financials in this league, the scouting will just take scouting ratings into account!"},
        {"a minor league", true, false, true, true, 1,
         "No financials in this league, the scouting will just take scouting ratings into account!"},
        {"offline, not his team", true, false, false, true, 0, "You cannot control this team!"},
    };
    for (const CASE& c : cases) {
        database->world->settings.complete_scouting = c.scouting ? 1 : 0;
        database->world->settings.online_league_mode = c.online ? 1 : 0;
        database->active_human_manager = c.controls ? manager : add_manager("Sid", "Stranger", nullptr, 0, 0);
        league->rules_financials = c.financials ? 1 : 0;
        league->parent_league_id = c.parent_league;
        TEAM_PAGE* page = open();
        // The notice is read through the budget grid's helper, since the notice's grid is then the
        // last one in the holder and its first row holds the text.
        const std::vector<std::string> rows = rows_of(budget_grid(page));
        ASSERT_FALSE(rows.empty()) << c.why;
        EXPECT_EQ(rows[0], c.first_title) << c.why;
        // Beside the notice there must be no controls left: neither a slider bar that the page
        // could refresh nor a field for the budget.
        EXPECT_EQ(page->scouting_slider_bars[0], nullptr) << c.why;
        EXPECT_EQ(budget_edit(page), nullptr) << c.why;
    }
}

}  // namespace
