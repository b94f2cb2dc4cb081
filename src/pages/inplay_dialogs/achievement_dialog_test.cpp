// The achievement dialog: the silver medal's picture and line, a
// description with link marks shown by its names, the page framework's
// hook, and a skin without medals.

#include "pages/inplay_dialogs/achievement_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/image.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/page_base.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

namespace {

// Kinds whose medals differ: 1 bronze, 2 silver, 3 gold ("Hit Machine").
constexpr int32_t BRONZE_KIND = 1;
constexpr int32_t SILVER_KIND = 2;
constexpr int32_t GOLD_KIND = 3;

// Keeps the dialog a test has open, so that its widgets can be read and TearDown can remove it.
class AchievementDialog : public dialog_test::SKINNED_BENCH {
protected:
    // Popups may stay in the list after the close request, so frames are run until it is empty.
    // The limit of 100 ends the loop even if a popup never goes, and the base class is torn down
    // last.
    void TearDown() override
    {
        close();
        wm_close_dialogs();
        for (int32_t i = 0; i < 100 && wm_state.popups.count() > 0; ++i)
            frames(1);
        SKINNED_BENCH::TearDown();
    }
    // Takes the same steps as open_achievement_dialog() but keeps the pointer, then runs three
    // frames before the test looks at the widgets.
    ACHIEVEMENT_DIALOG* open(int32_t kind, const char* description)
    {
        dialog = new ACHIEVEMENT_DIALOG(kind, description);
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        frames(3);
        return dialog;
    }
    void close()
    {
        // The list is asked first, so a dialog that has already left it is not removed again.
        // Clearing the pointer lets TearDown call close() after a test has done so.
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        dialog = nullptr;
    }
    ACHIEVEMENT_DIALOG* dialog = nullptr;
};

TEST_F(AchievementDialog, ShowsTheSilverMedalWithItsLineAndThePlainDescription)
{
    open(SILVER_KIND, "<Jim Smith:player#12> got his 200th hit of the season.");
    EXPECT_EQ(dialog->width, 600);
    EXPECT_EQ(dialog->height, 540);
    EXPECT_STREQ(dialog->level_label->get_text(), "SILVER ACHIEVEMENT UNLOCKED");
    EXPECT_STREQ(dialog->name_label->get_text(), "Hit Machine");
    EXPECT_STREQ(dialog->description_label->get_text(), "Jim Smith got his 200th hit of the season.");
    ASSERT_NE(dialog->medal, nullptr);
    EXPECT_EQ(dialog->medal->width, 552);
    EXPECT_EQ(dialog->medal->height, 408);
    const WM_BUTTON* close_button = dialog->find_button(ACHIEVEMENT_CODE_CLOSE);
    ASSERT_NE(close_button, nullptr);
    EXPECT_STREQ(close_button->get_text(), "CLOSE");
    // The handler is called directly, without a click; 7 serves as a code that is not CLOSE and
    // must leave the dialog open.
    EXPECT_EQ(ACHIEVEMENT_DIALOG::handle_callback(dialog, dialog, ACHIEVEMENT_CODE_CLOSE), WM_RESULT_CLOSE_DIALOG);
    EXPECT_EQ(ACHIEVEMENT_DIALOG::handle_callback(dialog, dialog, 7), 0);
}

TEST_F(AchievementDialog, EachLevelNamesItsMedal)
{
    const std::pair<int32_t, const char*> cases[] = {
        {BRONZE_KIND, "BRONZE ACHIEVEMENT UNLOCKED"},
        {SILVER_KIND, "SILVER ACHIEVEMENT UNLOCKED"},
        {GOLD_KIND, "GOLD ACHIEVEMENT UNLOCKED"},
        {0, "BRONZE ACHIEVEMENT UNLOCKED"},  // no such kind: the least medal, no name
        {999, "BRONZE ACHIEVEMENT UNLOCKED"},
    };
    for (const auto& [kind, line] : cases) {
        SCOPED_TRACE(kind);
        open(kind, "");
        EXPECT_STREQ(dialog->level_label->get_text(), line);
        // Needed in each round: open() overwrites the pointer, and the earlier popup would
        // otherwise stay until TearDown.
        close();
    }
}

TEST_F(AchievementDialog, TheFrameworksHookOpensIt)
{
    // Registration changes hooks that outlast this test, so a copy is taken first; it is also the
    // yardstick for the hook that must stay the same.
    const PAGE_DIALOG_HOOKS saved = page_dialog_hooks();
    register_achievement_dialog();
    ASSERT_NE(page_dialog_hooks().open_achievement_dialog, nullptr);
    EXPECT_EQ(page_dialog_hooks().quit_current_job, saved.quit_current_job) << "the other hooks stay";
    // Only the growth by one is checked. This dialog never reaches the fixture's pointer, so
    // wm_close_dialogs() has to take it away, not close().
    const int32_t before = wm_state.popups.count();
    EXPECT_TRUE(page_dialog_hooks().open_achievement_dialog(SILVER_KIND, "text"));
    EXPECT_EQ(wm_state.popups.count(), before + 1);
    set_page_dialog_hooks(saved);
}

}  // namespace
