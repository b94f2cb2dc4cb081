/*
 * Checks the layout dialog from its number handling up to its controls. The first tests need no
 * window: they cover rounding, reading typed text and the profile's setters. The WidgetDialog
 * tests open the real dialog over a known layout, work its controls and compare local_user with
 * what is shown. Most changes to the layout rebuild the grid during later frames, so these tests
 * run frames and then fetch controls through the dialog again.
 */
#include "pages/inplay_dialogs/widget_dialog.h"

#include <gtest/gtest.h>

#include "platform/local_user.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/ui_codes.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

// A half moves away from zero on both sides: 385 becomes 390 and -15 becomes -20. The nearest ten
// to 32767 would be 32770, which 16 bits cannot hold, so 32760 is expected.
TEST(WidgetCoordinates, RoundedToTensHalvesAwayFromZero)
{
    const struct {
        int32_t in;
        int16_t out;
    } cases[] = {
        {385, 390}, {384, 380}, {-15, -20}, {-5, -10}, {-4, 0}, {0, 0}, {5, 10},
        // The largest tens 16 bits hold, never a wrapped sign.
        {32767, 32760}, {-32768, -32760},
    };
    for (const auto& c : cases)
        EXPECT_EQ(round_to_ten(c.in), c.out) << c.in;
}

TEST(WidgetCoordinates, TypedTextGivesItsLeadingNumberWithin16Bits)
{
    const struct {
        const char* text;
        int16_t value;
    } cases[] = {
        {"12ab", 12}, {"", 0}, {"abc", 0}, {"-40", -40}, {" 7", 7}, {nullptr, 0},
        {"99999999999999999999", 32767}, {"-70000", -32768},
    };
    // The null case is named in words, because a null char pointer must not be printed as text.
    for (const auto& c : cases)
        EXPECT_EQ(widget_coordinate_from_text(c.text), c.value) << (c.text ? c.text : "null");
}

// A refused call returns false and leaves the old value. It works on its own LOCAL_USER, so the
// shared profile is untouched. Setters count widgets from 1 and the arrays from 0: widget 3 is
// widget_state[2].
TEST(WidgetLayout, SettersRefuseWhatTheWidgetDoesNotOffer)
{
    LOCAL_USER user;
    const LOCAL_USER before = user;
    EXPECT_FALSE(user.set_widget_x(0, 5));
    EXPECT_FALSE(user.set_widget_y(13, 5));
    EXPECT_FALSE(user.set_widget_size(1, -1));  // the field cannot hide
    EXPECT_FALSE(user.set_widget_size(3, 1));   // the scoreboard has no expanded size
    EXPECT_FALSE(user.set_field_alignment(3));
    EXPECT_EQ(user.widget_state[0], before.widget_state[0]);
    EXPECT_EQ(user.widget_state[2], before.widget_state[2]);
    EXPECT_EQ(user.widget_dialog_value, before.widget_dialog_value);
    EXPECT_TRUE(user.set_widget_size(2, 3));
    EXPECT_TRUE(user.set_widget_size(6, 1));
    EXPECT_EQ(user.widget_state[1], 3);
}

// The dialog on the skinned bench, with the profile's layout put back after.
class WidgetDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        // The whole profile is copied, since the dialog writes to it with every change and has no
        // way to cancel.
        kept = local_user;
        local_user.reset_widget_layout();
        local_user.widget_dialog_flag = 0;
        // Set before the dialog opens, because setup reads the profile then. An alignment of 2
        // also differs from the first item, so a list that ignored the profile would be noticed.
        local_user.widget_dialog_value = 2;
        local_user.widget_state[0] = 0;  // the field fills the screen
        ASSERT_TRUE(open_widget_dialog(nullptr));
        // The opener returns only true or false, so the dialog is taken from the end of the popup
        // list and its type checked.
        dialog = dynamic_cast<WIDGET_DIALOG*>(wm_state.popups.last());
        ASSERT_NE(dialog, nullptr);
        frames(3);
    }
    void TearDown() override
    {
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_GAME], dialog, true);
        local_user = kept;
        SKINNED_BENCH::TearDown();
    }

    LOCAL_USER kept;
    WIDGET_DIALOG* dialog = nullptr;
};

TEST_F(WidgetDialog, EveryWidgetWithItsSizeAndCornerAndTheFieldsAlignment)
{
    ASSERT_NE(dialog->alignment_list, nullptr);
    EXPECT_EQ(dialog->alignment_list->selected_value, 2);
    EXPECT_EQ(dialog->size_lists[1]->selected_value, 0);
    // Widget 5 is hidden in the layout that reset_widget_layout gives.
    EXPECT_EQ(dialog->size_lists[5]->selected_value, -1);
    EXPECT_TRUE(wm_test::WM_TEST_BENCH::snapshot("widget_dialog"));
}

TEST_F(WidgetDialog, EditsGoIntoTheProfileAtOnce)
{
    // Edit 4 belongs to widget_x[3]. No button is pressed before the check, so the value must be
    // stored by the typing itself.
    type_into(dialog->x_edits[4], "12ab");
    EXPECT_EQ(local_user.widget_x[3], 12);
    type_into(dialog->y_edits[4], "");
    EXPECT_EQ(local_user.widget_y[3], 0);

    // The field leaves the full screen: its alignment list goes, and comes
    // back with the stored alignment when it fills the screen again.
    choose_list_item(dialog->size_lists[1], "800 * 600");
    // Lets monitor rebuild the grid. The lists used before are gone by then, and size_lists[1]
    // below is a new one.
    frames(2);
    EXPECT_EQ(local_user.widget_state[0], 2);
    EXPECT_EQ(dialog->alignment_list, nullptr);
    choose_list_item(dialog->size_lists[1], "Fullscreen");
    frames(2);
    ASSERT_NE(dialog->alignment_list, nullptr);
    EXPECT_EQ(dialog->alignment_list->selected_value, 2);
    choose_list_item(dialog->alignment_list, "Align left");
    EXPECT_EQ(local_user.widget_dialog_value, 0);
}

TEST_F(WidgetDialog, RoundResetAndTheAutomaticSetUp)
{
    // Written straight into the profile behind the dialog's back, so the edit can show 390 further
    // down only if rounding also rebuilt the grid.
    local_user.widget_x[4] = 385;
    local_user.widget_y[4] = -15;
    press_dialog_button(dialog, "Round Coordinates");
    EXPECT_EQ(local_user.widget_x[4], 390);
    EXPECT_EQ(local_user.widget_y[4], -20);
    EXPECT_STREQ(dialog->x_edits[5]->get_text(), "390");

    // Reset keeps the alignment and the automatic flag.
    local_user.widget_state[2] = -1;
    press_dialog_button(dialog, "Reset");
    EXPECT_EQ(local_user.widget_state[2], 0);
    // 180 is where a reset puts widget 5, replacing the rounded 390.
    EXPECT_EQ(local_user.widget_x[4], 180);
    EXPECT_EQ(local_user.widget_dialog_value, 2);
    EXPECT_EQ(local_user.widget_dialog_flag, 0);

    // The automatic set-up locks every list and edit, and frees them again.
    click_centre(dialog->automatic_box->box);
    // The lock appears only after the rebuild, when each control is made anew from the changed
    // flag.
    frames(2);
    EXPECT_EQ(local_user.widget_dialog_flag, 1);
    for (int32_t w = 1; w <= LOCAL_USER_WIDGETS; ++w) {
        EXPECT_FALSE(dialog->size_lists[size_t(w)]->enabled) << w;
        EXPECT_TRUE(dialog->x_edits[size_t(w)]->read_only) << w;
        EXPECT_TRUE(dialog->y_edits[size_t(w)]->read_only) << w;
    }
    click_centre(dialog->automatic_box->box);
    frames(2);
    EXPECT_EQ(local_user.widget_dialog_flag, 0);
    EXPECT_TRUE(dialog->size_lists[3]->enabled);
    EXPECT_FALSE(dialog->x_edits[3]->read_only);

    press_dialog_button(dialog, "OK");
    EXPECT_FALSE(wm_state.popups.contains(dialog));
    // OK has already removed the dialog, so the pointer is cleared and TearDown leaves it alone.
    dialog = nullptr;
}

}  // namespace
