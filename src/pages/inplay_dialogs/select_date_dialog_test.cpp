// The select date dialog as its opener uses it: the title in capitals,
// 21 years around the initial date, and the date read back only through
// the positive button, so that the negative one leaves the opener's date.

#include "pages/inplay_dialogs/select_date_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/framework/date_selector.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/display_settings.h"
#include "ui/ui_codes.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int32_t OPENER_OK = 701;
constexpr int32_t OPENER_CANCEL = 702;

// The opener: the date the e-mails were last sent, replaced on OK only.
CALENDAR_DATE opener_date;

// Both buttons arrive here and are told apart by their user value alone. The date is read while
// the dialog still exists, since its removal is only requested by the return value.
int32_t opener_callback(WM_SCREEN_OBJECT*, void* value, int32_t)
{
    if (intptr_t(value) == OPENER_OK) {
        const CALENDAR_DATE chosen = select_date_dialog_date();
        // An unset date means that no dialog was registered, and the opener then keeps the date it
        // had.
        if (chosen.is_set())
            opener_date = chosen;
    }
    return WM_RESULT_REMOVE_POPUP;
}

class SelectDateDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        // The font step and the row heights are globals that a test may change, so they are kept
        // here and put back in TearDown().
        saved_modifier = gs_font_size_modifier;
        saved_row_height = gs_grid_row_height;
        saved_small_row_height = gs_grid_small_row_height;
        opener_date.set_date(4, 2016, 3);
    }
    void TearDown() override
    {
        // Catches a dialog that a failed assertion left open. The check against the popup list
        // keeps one that is already gone from being removed twice.
        if (dialog != nullptr && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        current_select_date_dialog = nullptr;
        gs_font_size_modifier = saved_modifier;
        gs_grid_row_height = saved_row_height;
        gs_grid_small_row_height = saved_small_row_height;
        SKINNED_BENCH::TearDown();
    }
    SELECT_DATE_DIALOG* open()
    {
        // Both codes are 0 on purpose of the setup here: only the values 701 and 702 distinguish
        // the buttons.
        dialog = new SELECT_DATE_DIALOG(opener_date, "OK", 0, OPENER_OK, "Cancel", 0, OPENER_CANCEL,
                                        &opener_callback);
        // The dialog does not register itself, so this has to happen before
        // select_date_dialog_date() can find it.
        current_select_date_dialog = dialog;
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        frames(3);
        return dialog;
    }
    void pick_year(int32_t year)
    {
        WM_LIST_BOX* years = dialog->date_selector->year_list;
        years->select_by_value(year, true);
        // The change handler is called by hand after the selection, standing in for the list's own
        // event. The tests then expect target_date to hold the new year.
        DATE_SELECTOR::list_changed(years, dialog->date_selector, 0);
    }

    SELECT_DATE_DIALOG* dialog = nullptr;
    int32_t saved_modifier = 0;
    int16_t saved_row_height = 0;
    int16_t saved_small_row_height = 0;
};

TEST_F(SelectDateDialog, ShowsItsTitleInCapitalsAndTwentyOneYears)
{
    for (const int32_t modifier : {0, 2}) {
        SCOPED_TRACE(modifier);
        gs_font_size_modifier = modifier;
        // The row heights must match the font step before open(), because the dialog reads
        // gs_grid_row_height while it is being built.
        set_grid_row_heights(modifier);
        open();
        // Each font step adds 40 pixels both ways, so step 2 gives a dialog of 620 by 250.
        EXPECT_EQ(dialog->width, 540 + 40 * modifier);
        EXPECT_EQ(dialog->height, 170 + 40 * modifier);
        EXPECT_STREQ(dialog->get_title(), "SEND E-MAILS TO GMS");
        ASSERT_NE(dialog->date_selector, nullptr);
        EXPECT_EQ(dialog->date_selector->first_year, 2006);
        EXPECT_EQ(dialog->date_selector->last_year, 2026);
        EXPECT_EQ(dialog->date_selector->year_list->item_count, 21);
        EXPECT_TRUE(dialog->target_date.equals(opener_date));
        // The picture is compared at the standard font step only; the larger one is checked by its
        // numbers.
        if (modifier == 0) {
            EXPECT_TRUE(dialog_test::snapshot("select_date_dialog", dialog_test::rect_of(dialog)));
        }
        // Removed within the loop so that the next font step starts with a new dialog, and set to
        // null so that TearDown() has nothing left to do.
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        dialog = nullptr;
    }
}

TEST_F(SelectDateDialog, OnlyThePositiveButtonHandsTheOpenerTheChosenDate)
{
    struct CASE {
        uint8_t button;
        int32_t year_after;
        const char* why;
    } cases[] = {
        {DIALOG_BUTTON_NEGATIVE, 2016, "Cancel keeps the date the opener had"},
        {DIALOG_BUTTON_POSITIVE, 2012, "OK takes the date picked"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // Set again for each case, because a confirmed date would otherwise carry over into the
        // next one.
        opener_date.set_date(4, 2016, 3);
        open();
        pick_year(2012);
        // The dialog holds the picked year in both cases, so what Cancel protects is the opener's
        // date, not the dialog's.
        EXPECT_EQ(dialog->target_date.year, 2012);
        EXPECT_EQ(dialog->press_button(c.button), WM_RESULT_REMOVE_POPUP);
        EXPECT_EQ(opener_date.year, c.year_after);
        // Only the year was picked, so the month and day must come through unchanged with either
        // button.
        EXPECT_EQ(opener_date.month, 4);
        EXPECT_EQ(opener_date.day, 3);
        // press_button() hands back the callback's answer, and the dialog may still be in the
        // popup list afterwards, so it is removed here if needed.
        if (wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        dialog = nullptr;
    }
}

// A dialog gone (closed by Escape before its opener asked) leaves no
// pointer to it: the opener then reads no date.
TEST_F(SelectDateDialog, AClosedDialogLeavesNoPointerBehind)
{
    open();
    pick_year(2012);
    EXPECT_EQ(select_date_dialog_date().year, 2012);
    // Removes the dialog without pressing a button, so the opener's callback has no part in
    // clearing the pointer; the destructor does it.
    wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
    dialog = nullptr;
    EXPECT_EQ(current_select_date_dialog, nullptr);
    EXPECT_FALSE(select_date_dialog_date().is_set());
}

}  // namespace
