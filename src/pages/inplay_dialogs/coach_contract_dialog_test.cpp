/*
 * Runs the coach contract dialog over a small hand-built model: one league, one team run by a
 * human manager and one free-agent pitching coach. The fixture builds the model, opens the dialog
 * as a popup and feeds it codes, either through handle, as a list or edit would, or through the
 * static handle_callback, whose result says whether the popup is to close. Outcomes are read from
 * the grid's cell texts and from the model. The league's rules_financials picks the path: at 0
 * signing fills the team's post at once, at 1 an offer goes onto the coach's list.
 */
#include "pages/inplay_dialogs/coach_contract_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/sys/message_box.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

// A cell outside the grid, an empty one or one that is neither label nor button reads as "", so a
// wrong position fails a comparison instead of crashing. The arguments are column first, while the
// grid stores its cells by row.
std::string text_at(WM_GRID* grid, int32_t column, int32_t row)
{
    if (!grid || row >= grid->row_count || column >= grid->rows[row]->cell_count)
        return "";
    WM_SCREEN_OBJECT* cell = grid->rows[row]->cells[column];
    if (auto* label = dynamic_cast<WM_SCRIPT*>(cell))
        return label->get_text();
    if (auto* button = dynamic_cast<WM_BUTTON*>(cell))
        return button->get_text();
    return "";
}

// Null means the cell is absent or holds something other than a list, so callers assert on the
// result before using it.
WM_LIST_BOX* list_at(WM_GRID* grid, int32_t column, int32_t row)
{
    return grid && row < grid->row_count && column < grid->rows[row]->cell_count
               ? dynamic_cast<WM_LIST_BOX*>(grid->rows[row]->cells[column])
               : nullptr;
}

class CoachContractDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        // Message boxes are answered with OK at once, so no test waits for a user.
        set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });
        database = new DATABASE("Coaches.lg");
        database->world = new WORLD(database);
        database->world->current_date.set_date(11, 2024, 12);
        current_database = database;
        league = new LEAGUE;
        league->league_id = 1;
        league->league_level = 1;
        league->name.set("Continental Baseball League");
        // The average salary is 20 whole steps of 25,000; the test with financials checks the
        // proposed salary against this step.
        league->rules_average_coach_salary = 500000;
        league->budget_step = 25000;
        league->rules_financials = 0;
        database->world->leagues.add(league);
        team = new TEAM("Harbor City", "HC", "Gulls");
        team->league_id = 1;
        team->level = 1;
        database->add_team(team);
        // The link between manager and team goes both ways, and each id is read only after its
        // object was added to the database.
        manager = new HUMAN_MANAGER;
        database->add_human_manager(manager);
        manager->team_id = team->team_id;
        team->human_id = manager->id;
        database->active_human_manager = manager;
        coach = new COACH;
        database->set_coach(coach);
        coach->set_first_name(database, "Walt");
        coach->set_last_name(database, "Brennan");
        coach->free_agent = 1;
        coach->position = COACH_ROLE_PITCHING_COACH;
        coach->pitching_coach_value = 150;
        coach->personality_greed = 100;
    }
    void TearDown() override
    {
        // The popup goes before the database is deleted, because the dialog works on the model's
        // objects.
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        database->active_human_manager = nullptr;
        delete database;
        // The global would otherwise still point at the freed database when the next test starts.
        current_database = nullptr;
        set_message_box_answer_provider(nullptr);
        SKINNED_BENCH::TearDown();
    }
    void open(bool extension)
    {
        ASSERT_TRUE(open_coach_contract_dialog(coach->id, extension));
        dialog = dynamic_cast<COACH_CONTRACT_DIALOG*>(wm_state.popups.last());
        ASSERT_NE(dialog, nullptr);
        frames(3);
    }
    // Stands in for a pick from a list: the code and value go straight to handle with no sender,
    // and two frames pass before the cells are read.
    void choose(int32_t code, int32_t value)
    {
        dialog->handle(nullptr, code, value);
        frames(2);
    }

    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    COACH* coach = nullptr;
    COACH_CONTRACT_DIALOG* dialog = nullptr;
};

TEST_F(CoachContractDialog, WithoutFinancialsTheCoachIsSignedAtOnce)
{
    open(false);
    ASSERT_NE(dialog->action_button, nullptr);
    EXPECT_STREQ(dialog->action_button->get_text(), "Sign Contract");
    EXPECT_EQ(dialog->terms.salary, 0);
    // Column 0 holds the coach's comment, with its caption in row 6 and the answer itself in row
    // 7.
    EXPECT_EQ(text_at(dialog->grid, 0, 7), "You have not offered a job yet.");
    EXPECT_FALSE(dialog->action_button->enabled);
    choose(COACH_CONTRACT_CODE_JOB, STAFF_JOB_PITCHING_COACH);
    EXPECT_EQ(text_at(dialog->grid, 0, 6), "Comment from Walt Brennan");
    EXPECT_EQ(text_at(dialog->grid, 0, 7), "I would like to work for the team!");
    EXPECT_TRUE(dialog->action_button->enabled);

    EXPECT_EQ(COACH_CONTRACT_DIALOG::handle_callback(dialog->action_button, dialog, COACH_CONTRACT_CODE_SIGN),
              WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(team->pitching_coach, coach->id);
}

TEST_F(CoachContractDialog, WithFinancialsAnOfferIsSubmittedWithTheTermsTyped)
{
    // Set before open, since the button's label already depends on it.
    league->rules_financials = 1;
    open(false);
    EXPECT_STREQ(dialog->action_button->get_text(), "Submit Offer");
    choose(COACH_CONTRACT_CODE_JOB, STAFF_JOB_PITCHING_COACH);
    // Finding the phrase at position 0 is a starts-with check; the terms that follow it are left
    // open.
    EXPECT_EQ(text_at(dialog->grid, 0, 7).rfind("I would sign a ", 0), 0u) << text_at(dialog->grid, 0, 7);
    EXPECT_EQ(dialog->terms.salary % 25000, 0) << "a whole number of salary steps";
    // 640,000 is 25.6 steps of 25,000, so this also shows that a typed salary is kept as it is and
    // not rounded to a step. Setting the text is followed by the edit's own code, which makes the
    // dialog read it.
    dialog->salary_edit->set_text("$640,000");
    dialog->handle(dialog->salary_edit, COACH_CONTRACT_CODE_SALARY, 0);
    choose(COACH_CONTRACT_CODE_YEARS, 3);
    EXPECT_EQ(COACH_CONTRACT_DIALOG::handle_callback(dialog->action_button, dialog, COACH_CONTRACT_CODE_SUBMIT),
              WM_RESULT_REMOVE_POPUP);
    // Asserted first because the offer found below is dereferenced.
    ASSERT_EQ(coach->offer_list.count, 1);
    const COACH_CONTRACT* offer = coach->find_offer_from_team(team->team_id);
    EXPECT_EQ(offer->salary, 640000);
    EXPECT_EQ(offer->years, 3);
    EXPECT_EQ(offer->job, STAFF_JOB_PITCHING_COACH);
    EXPECT_EQ(team->pitching_coach, 0) << "he answers later";
}

TEST_F(CoachContractDialog, TeamsWithoutJobsAndLostRightsOfferNothing)
{
    // Every post filled.
    for (int32_t* post : {&team->general_manager, &team->manager, &team->bench_coach, &team->pitching_coach,
                          &team->hitting_coach, &team->head_scout, &team->doctor}) {
        // A post of 0 counts as vacant, so each one gets a coach of its own.
        auto* holder = new COACH;
        database->set_coach(holder);
        *post = holder->id;
    }
    open(false);
    EXPECT_EQ(text_at(dialog->grid, 1, 2), "No Jobs Available!");
    choose(COACH_CONTRACT_CODE_TEAM, 0);
    EXPECT_EQ(text_at(dialog->grid, 1, 2), "No Team Selected!");
    EXPECT_FALSE(dialog->action_button->enabled);

    // A manager who no longer runs the team makes no offer.
    team->pitching_coach = 0;
    // Choosing the team again after the post was emptied lets the dialog offer the job.
    choose(COACH_CONTRACT_CODE_TEAM, team->team_id);
    choose(COACH_CONTRACT_CODE_JOB, STAFF_JOB_PITCHING_COACH);
    // Both sides of the link are cut after the terms are chosen, so the rights have to be checked
    // at signing.
    manager->team_id = 0;
    team->human_id = 0;
    EXPECT_EQ(COACH_CONTRACT_DIALOG::handle_callback(dialog->action_button, dialog, COACH_CONTRACT_CODE_SIGN),
              WM_RESULT_REMOVE_POPUP);
    // The popup closes here just as after a signing, so only the post tells that no contract was
    // made.
    EXPECT_EQ(team->pitching_coach, 0);
}

TEST_F(CoachContractDialog, AnExtensionListsEveryJobWithBothListsFixed)
{
    // An extension starts from a coach who already holds the post, and the dialog takes the
    // selected job from there.
    team->pitching_coach = coach->id;
    coach->team_id = team->team_id;
    coach->free_agent = 0;
    open(true);
    EXPECT_STREQ(dialog->action_button->get_text(), "Sign Extension");
    EXPECT_EQ(dialog->selected_job, STAFF_JOB_PITCHING_COACH);
    WM_LIST_BOX* jobs = list_at(dialog->grid, 1, 2);
    ASSERT_NE(jobs, nullptr);
    // The list is not narrowed to vacant posts here: one empty entry plus twelve jobs makes 13.
    EXPECT_EQ(jobs->popup->item_count, 13) << "None Selected and the twelve jobs";
    EXPECT_FALSE(jobs->enabled);
    ASSERT_NE(list_at(dialog->grid, 0, 2), nullptr);
    EXPECT_FALSE(list_at(dialog->grid, 0, 2)->enabled);
}

}  // namespace
