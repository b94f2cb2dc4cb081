// A world template loaded while the wizard is open: the wizard leaves its
// road for the template's confirmation step, whose button starts the new
// game or, in a running game, only finishes.

#include <gtest/gtest.h>

#include "model/newgame/world_template.h"
#include "model/team/team.h"
#include "pages/setup_dialogs/load_template_dialog.h"
#include "pages/setup_dialogs/wizard_dialog_test_support.h"

namespace {

using namespace wizard_test;

// Gives each test a saved one-team template and a cleared template_added_flag, the global that a
// template load leaves for the wizard to take.
class WizardTemplateRoad : public WizardDialog {
protected:
    void SetUp() override
    {
        WizardDialog::SetUp();
        template_added_flag = false;
        // This database lives only until SetUp returns, so the tests meet its team only through
        // the template stored under "one_club".
        DATABASE source("Source.lg");
        source.world = new WORLD(&source);
        source.add_team(new TEAM("Ashford", "AS", "Owls"));
        ASSERT_TRUE(save_world_template(&source, "one_club"));
    }
    void TearDown() override
    {
        // The flag outlives the fixture, so a test that stopped before the wizard took it would
        // hand it to the next one.
        template_added_flag = false;
        WizardDialog::TearDown();
    }
    // The template dialog over the wizard, its one template loaded.
    void load_template(bool into_current_game)
    {
        auto* dialog = new LOAD_TEMPLATE_DIALOG(into_current_game);
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        frames(3);
        // A failed ASSERT leaves only this helper; the calling test still runs on to its own
        // checks.
        ASSERT_NE(dialog->list_grid, nullptr);
        auto* row = dynamic_cast<WM_BUTTON*>(dialog->list_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{1}));
        ASSERT_NE(row, nullptr);
        // The row must be chosen before the button is pressed, with frames between for the click
        // to take effect.
        click_centre(row);
        frames(2);
        press_dialog_button(dialog, "Load Template");
        frames(3);
    }
};

TEST_F(WizardTemplateRoad, ALoadedTemplateShowsItsConfirmationStep)
{
    struct CASE {
        const char* why;
        bool running;
        const char* caption;
    };
    for (const CASE& c : {CASE{"the game being created", false, "START GAME"}, CASE{"a running game", true, "Finish"}}) {
        SCOPED_TRACE(c.why);
        DATABASE* on = c.running ? current_database : creation_database;
        ASSERT_NE(on, nullptr);
        WIZARD_DIALOG* wizard = open(false, on);
        // Starting on the standard road makes the later change to the template road visible.
        click_code(wizard, WIZARD_CODE_STANDARD_ROAD);
        load_template(c.running);
        ASSERT_EQ(shown_wizard(), wizard) << "the template dialog closed, the wizard stays";
        EXPECT_FALSE(template_added_flag) << "the wizard took the flag";
        EXPECT_EQ(wizard->road, WIZARD_ROAD_TEMPLATE);
        // Steps count from 0, so step 1 is the title's "Step 2 out of 2".
        EXPECT_EQ(wizard->step, 1);
        EXPECT_STREQ(wizard->get_title(), "League Creation Wizard - Step 2 out of 2") << "as written";
        EXPECT_FALSE(button_on(wizard, WIZARD_CODE_CANCEL));
        EXPECT_FALSE(button_on(wizard, WIZARD_CODE_PREVIOUS));
        EXPECT_TRUE(button_on(wizard, WIZARD_CODE_NEXT));
        EXPECT_EQ(next_caption(wizard), c.caption);
        press_next(wizard);
        EXPECT_EQ(shown_wizard(), nullptr);
        EXPECT_EQ(start_game_requested, !c.running);
        // Left set by the first case, this global would fail the running game's case, which
        // expects false.
        start_game_requested = false;
    }
}

}  // namespace
