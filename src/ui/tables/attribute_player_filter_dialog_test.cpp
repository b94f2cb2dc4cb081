/*
 * Drives the picker with simulated clicks and typing, then checks the player dialog's working
 * filter and the error messages raised. A test loads conditions and opens the picker through
 * open_picker, changes ticks or the condition row, presses "OK" or "Cancel" and compares the field
 * ids left, in order. The frames calls between the steps matter: a changed condition row is
 * rebuilt only when the dialog's monitor runs, so widgets fetched too early would be the old ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/tables/attribute_player_filter_dialog.h"
#include "ui/tables/filter_dialog_test_support.h"
#include "ui/wm/script.h"

namespace {

using filter_dialog_test::condition;
using filter_dialog_test::FILTER_BENCH;

// The helpers reach the picker through the player dialog's attribute_dialog without a null check,
// so box_of, tick and row_cell may be used only while it is open.
class AttributePlayerFilterDialog : public FILTER_BENCH {
protected:
    // Opens the player dialog over the conditions, then the picker.
    ATTRIBUTE_PLAYER_FILTER_DIALOG* open_picker(const std::vector<TABLE_FILTER_CONDITION>& conditions)
    {
        // The conditions must be in place before the picker opens, since it reads them once, when
        // it sets its ticks.
        set_table_filter(conditions);
        open_player();
        click_centre(dialog()->attributes_button);
        frames(3);
        return dialog()->attribute_dialog;
    }
    // nth counts boxes with the same label from 0 and drops only on a label match. For ("EYE", 1)
    // the first match lowers nth from 1 to 0 and the second is returned.
    const ATTRIBUTE_PLAYER_FILTER_DIALOG::ATTRIBUTE_BOX& box_of(const char* label, int32_t nth = 0) const
    {
        for (const auto& each : dialog()->attribute_dialog->boxes)
            if (std::string(each.box->label->get_text()) == label && nth-- == 0)
                return each;
        // ADD_FAILURE records the failure without leaving the function, so a box is still needed
        // for the returned reference.
        ADD_FAILURE() << label;
        return dialog()->attribute_dialog->boxes.front();
    }
    // A click toggles, so calling this on a box that came ticked unticks it.
    void tick(const char* label, int32_t nth = 0)
    {
        click_centre(box_of(label, nth).box->box);
        frames(2);
    }
    std::vector<int16_t> fields() const
    {
        std::vector<int16_t> ids;
        for (int32_t i = 0; i < working().condition_count(); ++i)
            ids.push_back(working().get_condition(i)->field_id);
        return ids;
    }
    // Column 0 is the label, 1 the operator list and 2 the number edit, or the nested grid for "Is
    // Between". Fetch the cells again after changing the operator, because the row is built anew.
    WM_SCREEN_OBJECT* row_cell(int32_t column) const
    {
        return dialog()->attribute_dialog->condition_grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{0});
    }
};

// Column by column, 15 a column, the 59 attributes in catalogue order;
// those the filter tests come ticked.
TEST_F(AttributePlayerFilterDialog, BoxesFollowTheCatalogueAndTheFilter)
{
    ATTRIBUTE_PLAYER_FILTER_DIALOG* picker = open_picker({condition(101, TABLE_OPERATOR_IS_AT_LEAST, 12),
                                                          condition(104, TABLE_OPERATOR_IS_AT_LEAST, 9)});
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->width, 800);
    EXPECT_EQ(picker->height, 500);
    EXPECT_EQ(std::string(picker->get_title()), "Attribute Filter");
    ASSERT_EQ(picker->boxes.size(), 59u);
    const struct {
        int32_t column, row;
        const char* label;
    } places[] = {{0, 0, "EYE"}, {0, 4, "CON"}, {0, 14, "CON vsR"}, {1, 0, "GAP vsR"}, {3, 0, "Outfield Range"},
                  {3, 13, "Fielding Rating at RF"}};
    for (const auto& each : places) {
        auto* box = dynamic_cast<WM_CHECK_BOX*>(
            picker->attribute_grid->get_cell_object(GRID_COLUMN{each.column}, GRID_ROW{each.row}));
        ASSERT_NE(box, nullptr) << each.label;
        EXPECT_EQ(std::string(box->label->get_text()), each.label);
    }
    // The 59 boxes are numbered 0 to 58, and the last lands in column 58 / 15 = 3, row 58 % 15 =
    // 13, so the cell below it stays empty.
    EXPECT_EQ(picker->attribute_grid->get_cell_object(GRID_COLUMN{3}, GRID_ROW{14}), nullptr);
    for (const auto& each : picker->boxes) {
        // Compared by column id and not by label, because field 104 has two boxes and both must
        // come ticked.
        const bool tested = each.column_id == 101 || each.column_id == 104;
        EXPECT_EQ(each.box->is_checked(), tested) << each.column_id;
        EXPECT_EQ(each.box->callback_code, tested ? 1 : 0) << each.column_id;
    }
    // The condition row starts at "Is At Least" 15.
    EXPECT_EQ(std::string(static_cast<WM_SCRIPT*>(row_cell(0))->get_text()), "Attribute Value");
    EXPECT_EQ(shown_text(dynamic_cast<WM_LIST_BOX*>(row_cell(1))), "Is At Least");
    EXPECT_EQ(items_of(dynamic_cast<WM_LIST_BOX*>(row_cell(1))),
              (std::vector<std::string>{"Is At Least", "Is Below", "Is Between", "Is", "Is Not"}));
    EXPECT_EQ(std::string(dynamic_cast<WM_TEXT_EDIT*>(row_cell(2))->get_text()), "15");
    tick("POW");
    // Moves the pointer off the box just clicked, so that it does not rest there in the snapshot.
    wm_test::WM_TEST_BENCH::move_mouse(0, 0);
    frames(2);
    EXPECT_TRUE(dialog_test::snapshot("attribute_player_filter_dialog", dialog_test::rect_of(picker)));
}

TEST_F(AttributePlayerFilterDialog, OkAddsTheTickedAndRemovesTheUnticked)
{
    open_picker({condition(101, TABLE_OPERATOR_IS_AT_LEAST, 12), condition(7, TABLE_OPERATOR_IS_BETWEEN, 20, 30)});
    tick("CON");  // unticked
    tick("POW");  // newly ticked, the row untouched
    tick("Hold");
    press(dialog()->attribute_dialog, "OK");
    frames(2);
    EXPECT_EQ(dialog()->attribute_dialog, nullptr);
    // Field 7 has no box, so its condition is never touched. It moves to the front when 101 is
    // removed, and the two new conditions follow it.
    EXPECT_EQ(fields(), (std::vector<int16_t>{7, 103, 217}));
    for (int32_t i = 1; i < 3; ++i) {
        const TABLE_FILTER_CONDITION& added = *working().get_condition(i);
        EXPECT_EQ(added.type, TABLE_OPERATOR_IS_AT_LEAST);
        EXPECT_EQ(added.first_value, 15.0);
        // The row had no second number, so the template's initial -1 is carried over.
        EXPECT_EQ(added.second_value, -1.0);
        EXPECT_EQ(added.enabled, 1);
        EXPECT_EQ(added.logical_or, 0);
    }
    // The rows follow.
    EXPECT_EQ(shown_text(list_at(1, 2)), "POW");
    EXPECT_EQ(shown_text(list_at(2, 2)), "Hold");
    EXPECT_TRUE(boxes.errors().empty());
}

// Every added condition carries the row's operator and values; "Is
// Between" without a second value keeps -1; a trailing unset condition is
// filled first.
TEST_F(AttributePlayerFilterDialog, TheRowGivesEveryAddedCondition)
{
    open_picker({condition(7, TABLE_OPERATOR_IS_AT_LEAST, 20), condition(-1, TABLE_OPERATOR_NOT_CHOSEN, -1, -1, 0)});
    auto* picker = dialog()->attribute_dialog;
    choose(dynamic_cast<WM_LIST_BOX*>(row_cell(1)), TABLE_OPERATOR_IS_BETWEEN);
    // Gives monitor the chance to rebuild the row; until then column 2 still holds the single
    // edit.
    frames(2);
    auto* group = dynamic_cast<WM_GRID*>(row_cell(2));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(std::string(dynamic_cast<WM_TEXT_EDIT*>(group->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0}))->get_text()),
              "15");
    EXPECT_EQ(std::string(dynamic_cast<WM_TEXT_EDIT*>(group->get_cell_object(GRID_COLUMN{2}, GRID_ROW{0}))->get_text()),
              "");
    type_into(group->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0}), "14.6");
    tick("Speed");
    tick("CON");
    press(picker, "OK");
    frames(2);
    // "Speed" was ticked before "CON", yet 101 comes before 401, because the boxes are walked in
    // grid order. Three ids and not four show that the unset condition was reused.
    EXPECT_EQ(fields(), (std::vector<int16_t>{7, 101, 401}));
    for (int32_t i = 1; i < 3; ++i) {
        EXPECT_EQ(working().get_condition(i)->type, TABLE_OPERATOR_IS_BETWEEN);
        EXPECT_DOUBLE_EQ(working().get_condition(i)->first_value, 14.6);
        EXPECT_EQ(working().get_condition(i)->second_value, -1.0);
    }
    // A typed second value reaches them too.
    click_centre(dialog()->attributes_button);
    frames(3);
    // The first picker was destroyed by "OK", so the pointer has to be fetched again.
    picker = dialog()->attribute_dialog;
    choose(dynamic_cast<WM_LIST_BOX*>(row_cell(1)), TABLE_OPERATOR_IS_BETWEEN);
    frames(2);
    type_into(dynamic_cast<WM_GRID*>(row_cell(2))->get_cell_object(GRID_COLUMN{2}, GRID_ROW{0}), "18");
    tick("GAP");
    press(picker, "OK");
    frames(2);
    // The boxes for 101 and 401 come ticked this time and stay so, which leaves their conditions
    // alone and adds only 102.
    ASSERT_EQ(fields(), (std::vector<int16_t>{7, 101, 401, 102}));
    // The new picker starts from a fresh template, so the first value is 15 again and not the 14.6
    // typed earlier.
    EXPECT_EQ(working().get_condition(3)->first_value, 15.0);
    EXPECT_EQ(working().get_condition(3)->second_value, 18.0);
}

// "Clear" unticks every box: "OK" removes every condition ticked at
// opening (only the first of two on one field); "Cancel" changes nothing.
TEST_F(AttributePlayerFilterDialog, ClearCancelAndTwoConditionsOnOneField)
{
    const std::vector<TABLE_FILTER_CONDITION> start = {
        condition(101, TABLE_OPERATOR_IS_AT_LEAST, 12), condition(7, TABLE_OPERATOR_IS_AT_LEAST, 20),
        condition(101, TABLE_OPERATOR_IS_BELOW, 18), condition(214, TABLE_OPERATOR_IS_AT_LEAST, 10)};
    open_picker(start);
    click_centre(dialog()->attribute_dialog->clear_button);
    frames(2);
    for (const auto& each : dialog()->attribute_dialog->boxes)
        EXPECT_FALSE(each.box->is_checked());
    press(dialog()->attribute_dialog, "Cancel");
    frames(2);
    // The boxes were all cleared, but the filter is changed only on "OK".
    EXPECT_EQ(fields(), (std::vector<int16_t>{101, 7, 101, 214}));

    click_centre(dialog()->attributes_button);
    frames(3);
    click_centre(dialog()->attribute_dialog->clear_button);
    frames(2);
    press(dialog()->attribute_dialog, "OK");
    frames(2);
    // The box for 101 takes out the "Is At Least" condition and the box for 214 its only one; 7
    // and the second condition on 101 remain.
    EXPECT_EQ(fields(), (std::vector<int16_t>{7, 101}));
    EXPECT_EQ(working().get_condition(1)->type, TABLE_OPERATOR_IS_BELOW);
    EXPECT_TRUE(boxes.errors().empty());
}

// "EYE" has two boxes: with EYE tested at opening both come ticked, and
// unticking both removes the one condition and finishes, where the second
// box would otherwise stop "OK" half-way for want of a condition.
TEST_F(AttributePlayerFilterDialog, TwinBoxesUntickedTogetherFinish)
{
    open_picker({condition(104, TABLE_OPERATOR_IS_AT_LEAST, 12), condition(7, TABLE_OPERATOR_IS_AT_LEAST, 20)});
    EXPECT_TRUE(box_of("EYE", 0).box->is_checked());
    EXPECT_TRUE(box_of("EYE", 1).box->is_checked());
    tick("EYE", 0);
    tick("EYE", 1);
    tick("POW");
    press(dialog()->attribute_dialog, "OK");
    frames(2);
    EXPECT_EQ(dialog()->attribute_dialog, nullptr);
    EXPECT_TRUE(boxes.errors().empty());
    // The first "EYE" box removes 104; the second finds no condition but sees its id among those
    // just removed and goes on, so "POW" is still added as 103.
    EXPECT_EQ(fields(), (std::vector<int16_t>{7, 103}));

    // A condition unticked that the filter no longer holds is still an error.
    click_centre(dialog()->attributes_button);
    frames(3);
    // Takes 103 out of the filter behind the picker's back, while its box still counts as ticked
    // at opening. Nothing was removed for that id during this "OK", so the missing condition is
    // reported.
    working().remove_condition(1);
    tick("POW");
    press(dialog()->attribute_dialog, "OK");
    frames(2);
    // The picker's own message comes first; the false it returns then makes the player dialog's
    // handler add the second.
    EXPECT_EQ(boxes.errors(),
              (std::vector<std::string>{"ATTRIBUTE_PLAYER_FILTER_DIALOG::action_changes - unable to find condition",
                                        "PLAYER_FILTER_DIALOG::handle_callback - unable to action changes"}));
    EXPECT_NE(dialog()->attribute_dialog, nullptr);  // it stays open
}

}  // namespace
