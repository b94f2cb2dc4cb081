#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/help/help_page.h"
#include "ui/tables/attribute_player_filter_dialog.h"
#include "ui/tables/filter_dialog_test_support.h"
#include "ui/wm/script.h"

namespace {

using filter_dialog_test::condition;
using filter_dialog_test::FILTER_BENCH;

class PlayerFilterDialog : public FILTER_BENCH {
protected:
    // A stored filter of the table with its conditions.
    static TABLE_FILTER* stored_filter(const char* name, const std::vector<TABLE_FILTER_CONDITION>& conditions,
                                       uint32_t icon_colour = 0)
    {
        auto* filter = new TABLE_FILTER;
        filter->name.set(name);
        for (const TABLE_FILTER_CONDITION& each : conditions) {
            auto* copy = new TABLE_FILTER_CONDITION;
            copy->copy_from(each);
            filter->conditions.add(copy);
        }
        if (icon_colour != 0) {
            filter->icon.set_size(12, 12);
            filter->icon.clear(icon_colour, true);
        }
        return filter;
    }
    std::vector<int16_t> fields() const
    {
        std::vector<int16_t> ids;
        for (int32_t i = 0; i < working().condition_count(); ++i)
            ids.push_back(working().get_condition(i)->field_id);
        return ids;
    }
    void click_button(WM_SCREEN_OBJECT* button)
    {
        ASSERT_NE(button, nullptr);
        click_centre(button);
        frames(2);
    }
};

TEST_F(PlayerFilterDialog, LooksAsDesigned)
{
    set_table_filter({condition(7, TABLE_OPERATOR_IS_BETWEEN, 20, 25), condition(17, TABLE_OPERATOR_IS, 13, -1, 1, 1)});
    open_player();
    EXPECT_EQ(std::string(dialog()->get_title()), "Player Filter");
    EXPECT_TRUE(dialog_test::snapshot("player_filter_dialog", dialog_test::rect_of(dialog())));
    // The check box's caption on the dialog's dark ground can be read.
    const WM_BUTTON* caption = dialog()->show_columns_box->label;
    ASSERT_NE(caption, nullptr);
    EXPECT_GE(wm_test::WM_TEST_BENCH::luminance_contrast(caption->x, caption->y, caption->x + caption->width - 1,
                                                          caption->y + caption->height - 1),
              60);
}

// An empty filter opens one disabled row offering only the field list; the
// options decide the "Attributes..." button.
TEST_F(PlayerFilterDialog, EmptyFilterOpensOneBlankRow)
{
    for (uint8_t options : {uint8_t(4), uint8_t(8)}) {
        open_player(options);
        ASSERT_EQ(working().condition_count(), 1);
        const TABLE_FILTER_CONDITION& blank = *working().get_condition(0);
        EXPECT_EQ(blank.field_id, -1);
        EXPECT_EQ(blank.type, TABLE_OPERATOR_NOT_CHOSEN);
        EXPECT_EQ(blank.enabled, 0);
        EXPECT_EQ(blank.first_value, -1.0);
        auto* enabled = dynamic_cast<WM_CHECK_BOX*>(cell(0, 0));
        ASSERT_NE(enabled, nullptr);
        EXPECT_FALSE(enabled->is_checked());
        EXPECT_EQ(cell(0, 1), nullptr);
        ASSERT_NE(list_at(0, 2), nullptr);
        EXPECT_EQ(list_at(0, 2)->popup->item_count, PLAYER_FILTER_FIELD_COUNT);
        EXPECT_EQ(shown_text(list_at(0, 2)), "");
        EXPECT_EQ(cell(0, 3), nullptr);
        EXPECT_EQ(cell(0, 4), nullptr);
        EXPECT_NE(cell(0, 5), nullptr);
        EXPECT_NE(cell(0, 6), nullptr);
        EXPECT_EQ(dialog()->attributes_button != nullptr, options == 8) << int(options);
        // No stored filters: nothing to import.
        EXPECT_FALSE(dialog()->import_menu->enabled);
        EXPECT_EQ(items_of(dialog()->template_menu),
                  (std::vector<std::string>{"Pitcher", "Starter", "Reliever", "Closer"}));
        press(dialog(), "Cancel");
        EXPECT_EQ(owner.dialog, nullptr);
    }
    // The dialog's use was counted under its help id; F1 opens its help.
    open_player();
    EXPECT_EQ(dialog()->dialog_id, PLAYER_FILTER_DIALOG_HELP_ID);
    const int32_t before = last_help_page_request.count;
    key(SDLK_F1);
    EXPECT_EQ(last_help_page_request.count, before + 1);
    EXPECT_EQ(last_help_page_request.mode, 1);
    EXPECT_EQ(last_help_page_request.topic, PLAYER_FILTER_DIALOG_HELP_ID);
    EXPECT_EQ(last_help_page_request.owner, dialog());
}

TEST_F(PlayerFilterDialog, TemplatesReplaceEveryCondition)
{
    set_table_filter({condition(7, TABLE_OPERATOR_IS_AT_LEAST, 20), condition(511, TABLE_OPERATOR_IS_AT_LEAST, 10),
                      condition(4, TABLE_OPERATOR_IS, -1, -1, 1, 0, "x")},
                     "Mine");
    open_player();
    const struct {
        const char* caption;
        int16_t field;
        double value;
        const char* shown;
    } cases[] = {{"Closer", 17, 13, "Closer"}, {"Pitcher", 16, 1, "Pitcher"}, {"Reliever", 17, 12, "Reliever"},
                 {"Starter", 17, 11, "Starter"}};
    for (const auto& each : cases) {
        choose_entry(dialog()->template_menu, each.caption);
        frames(1);
        EXPECT_EQ(std::string(working().name.c_str()), each.caption);
        ASSERT_EQ(working().condition_count(), 1);
        const TABLE_FILTER_CONDITION& made = *working().get_condition(0);
        EXPECT_EQ(made.field_id, each.field);
        EXPECT_EQ(made.type, TABLE_OPERATOR_IS);
        EXPECT_EQ(made.first_value, each.value);
        EXPECT_EQ(made.second_value, -1.0);
        EXPECT_EQ(made.enabled, 1);
        EXPECT_EQ(made.logical_or, 0);
        // The rows follow: the template's row, the old rows cleared.
        EXPECT_EQ(shown_text(dynamic_cast<WM_LIST_BOX*>(value_part(0, 0))), each.shown);
        EXPECT_EQ(cell(1, 2), nullptr);
        EXPECT_EQ(cell(2, 2), nullptr);
    }
}

// Import offers the default filters, then the saved ones after a line;
// choosing one replaces conditions, name and icon.
TEST_F(PlayerFilterDialog, ImportReplacesConditionsNameAndIcon)
{
    table->default_filters.add(stored_filter("Everyone Old", {condition(7, TABLE_OPERATOR_IS_AT_LEAST, 35)}));
    table->saved_filters.add(stored_filter(
        "Lefty Relievers",
        {condition(13, TABLE_OPERATOR_IS, 2), condition(17, TABLE_OPERATOR_IS, 12), condition(9, TABLE_OPERATOR_IS, 5)},
        0xFF20A040u));
    set_table_filter({condition(511, TABLE_OPERATOR_IS_AT_LEAST, 10)});
    open_player();
    ASSERT_TRUE(dialog()->import_menu->enabled);
    EXPECT_EQ(items_of(dialog()->import_menu), (std::vector<std::string>{"Everyone Old", "-", "Lefty Relievers"}));
    EXPECT_FALSE(working().icon.has_pixels());

    choose_entry(dialog()->import_menu, "Lefty Relievers");
    frames(1);
    EXPECT_TRUE(working().equals(*static_cast<TABLE_FILTER*>(table->saved_filters.get(0))));
    EXPECT_EQ(std::string(working().name.c_str()), "Lefty Relievers");
    EXPECT_TRUE(working().icon.has_pixels());
    EXPECT_EQ(shown_text(dynamic_cast<WM_LIST_BOX*>(value_part(2, 0))), "Aruba");
    EXPECT_EQ(shown_text(dynamic_cast<WM_LIST_BOX*>(value_part(0, 0))), "Left");

    choose_entry(dialog()->import_menu, "Everyone Old");
    frames(1);
    EXPECT_EQ(std::string(working().name.c_str()), "Everyone Old");
    EXPECT_EQ(fields(), (std::vector<int16_t>{7}));
    EXPECT_EQ(cell(1, 2), nullptr);
    EXPECT_EQ(cell(2, 2), nullptr);
}

// "-" empties the only row and removes any other, rebuilding the rows from
// it to the end; "+" inserts below, inside an Or group as an Or condition.
TEST_F(PlayerFilterDialog, RowsAreRemovedAndAddedInPlace)
{
    set_table_filter({condition(7, TABLE_OPERATOR_IS_AT_LEAST, 20), condition(511, TABLE_OPERATOR_IS_AT_LEAST, 10),
                      condition(4, TABLE_OPERATOR_IS, -1, -1, 1, 0, "x")});
    open_player();
    WM_SCREEN_OBJECT* first_row_field = cell(0, 2);
    click_button(cell(1, 5));
    EXPECT_EQ(fields(), (std::vector<int16_t>{7, 4}));
    EXPECT_EQ(cell(0, 2), first_row_field);  // row 0 was not rebuilt
    EXPECT_EQ(shown_text(list_at(1, 2)), "Name");
    EXPECT_EQ(list_at(1, 2)->code, FILTER_ROW_FIELD + 1);
    for (int32_t c = 0; c < 7; ++c)
        EXPECT_EQ(cell(2, c), nullptr) << c;

    // "+" on row 0 of an Or group: the new row joins the group.
    choose(list_at(1, 1), 1);
    frames(1);
    click_button(cell(0, 6));
    ASSERT_EQ(working().condition_count(), 3);
    EXPECT_EQ(fields(), (std::vector<int16_t>{7, -1, 4}));
    EXPECT_EQ(working().get_condition(1)->logical_or, 1);
    EXPECT_EQ(working().get_condition(1)->type, TABLE_OPERATOR_NOT_CHOSEN);
    EXPECT_EQ(shown_text(list_at(2, 2)), "Name");
    EXPECT_EQ(dynamic_cast<WM_CHECK_BOX*>(cell(2, 0))->callback_code, FILTER_ROW_ENABLED + 2);

    // Down to one row, whose "-" empties it.
    click_button(cell(2, 5));
    click_button(cell(1, 5));
    ASSERT_EQ(working().condition_count(), 1);
    click_button(cell(0, 5));
    ASSERT_EQ(working().condition_count(), 1);
    EXPECT_EQ(working().get_condition(0)->field_id, -1);
    EXPECT_EQ(working().get_condition(0)->enabled, 0);
    EXPECT_EQ(cell(0, 3), nullptr);
}

// A new field resets the row and enables it; the enabled box and the edits
// land in the working filter at once; Clear leaves one blank row.
TEST_F(PlayerFilterDialog, EditsLandInTheWorkingFilter)
{
    set_table_filter({condition(511, TABLE_OPERATOR_IS_BELOW, 30, -1, 0)});
    open_player();
    choose(list_at(0, 2), 526);
    frames(1);
    const TABLE_FILTER_CONDITION* row = working().get_condition(0);
    EXPECT_EQ(row->field_id, 526);
    EXPECT_EQ(row->type, TABLE_OPERATOR_IS_AT_LEAST);
    EXPECT_EQ(row->first_value, -1.0);
    EXPECT_EQ(row->enabled, 1);
    EXPECT_TRUE(dynamic_cast<WM_CHECK_BOX*>(cell(0, 0))->is_checked());

    type_into(value_part(0, 0), ".31");
    EXPECT_DOUBLE_EQ(working().get_condition(0)->first_value, 0.31);
    type_into(value_part(0, 0), "abc");
    EXPECT_EQ(working().get_condition(0)->first_value, 0.0);

    click_button(cell(0, 0));
    EXPECT_EQ(working().get_condition(0)->enabled, 0);

    choose(list_at(0, 2), 4);
    frames(1);
    type_into(value_part(0, 0), "Smi");
    EXPECT_EQ(std::string(working().get_condition(0)->text.c_str()), "Smi");
    EXPECT_EQ(working().get_condition(0)->first_value, -1.0);

    click_button(dialog()->clear_button);
    frames(1);
    ASSERT_EQ(working().condition_count(), 1);
    EXPECT_EQ(working().get_condition(0)->field_id, -1);
    EXPECT_EQ(cell(0, 3), nullptr);
}

// "Cancel" leaves the table's filter as it was, whatever was changed.
TEST_F(PlayerFilterDialog, CancelLeavesTheTableFilter)
{
    table->saved_filters.add(stored_filter("Catchers", {condition(16, TABLE_OPERATOR_IS, 2)}));
    set_table_filter({condition(7, TABLE_OPERATOR_IS_AT_LEAST, 30), condition(511, TABLE_OPERATOR_IS_AT_LEAST, 10)},
                     "Old Sluggers");
    TABLE_FILTER before;
    before.copy_from(table->current_filter);
    open_player();
    choose_entry(dialog()->import_menu, "Catchers");
    click_button(cell(0, 6));
    choose(list_at(1, 2), 512);
    press(dialog(), "Cancel");
    EXPECT_EQ(owner.dialog, nullptr);
    EXPECT_EQ(owner.cancels, 1);
    EXPECT_TRUE(table->current_filter.equals(before));
    EXPECT_EQ(std::string(table->current_filter.name.c_str()), "Old Sluggers");
}

// "OK" hands the filter to the table; with "Show Filter Columns" ticked the
// enabled conditions' columns come into view.
TEST_F(PlayerFilterDialog, OkAppliesTheFilterAndShowsItsColumns)
{
    for (bool tick : {false, true}) {
        set_table_filter({});
        open_player();
        choose_entry(dialog()->template_menu, "Closer");
        click_button(cell(0, 6));
        choose(list_at(1, 2), 511);  // enabled
        click_button(cell(1, 6));
        choose(list_at(2, 2), 7);
        click_button(cell(2, 0));  // disabled
        if (tick)
            click_button(dialog()->show_columns_box);
        TABLE_FILTER edited;
        edited.copy_from(working());
        press(dialog(), "OK");
        EXPECT_EQ(owner.dialog, nullptr);
        EXPECT_TRUE(table->current_filter.equals(edited));
        EXPECT_EQ(table->current_view.find_column(17)->shown, tick ? 1 : 0);
        EXPECT_EQ(table->current_view.find_column(511)->shown, tick ? 1 : 0);
        EXPECT_EQ(table->current_view.find_column(7)->shown, 0);
        EXPECT_EQ(table->current_view.find_column(1)->shown, 1);
    }
}

// The codes leave room for 99 conditions: "+" stops there and a longer
// imported filter keeps its first 99 (logged), so no row's code reaches
// the next range.
TEST_F(PlayerFilterDialog, ConditionsAreCappedWhereTheCodesEnd)
{
    std::vector<TABLE_FILTER_CONDITION> many;
    for (int32_t i = 0; i < 120; ++i)
        many.push_back(condition(511, TABLE_OPERATOR_IS_AT_LEAST, i));
    table->saved_filters.add(stored_filter("Long", many));
    for (int32_t i = 1; i < 140; ++i)
        table->saved_filters.add(stored_filter(("Saved " + std::to_string(i)).c_str(), {condition(7, 11, i)}));
    // A table filter longer than the codes allow opens with its first 99.
    set_table_filter(many);
    open_player();
    ASSERT_EQ(working().condition_count(), 99);
    EXPECT_EQ(working().get_condition(98)->first_value, 98.0);
    EXPECT_EQ(table->current_filter.condition_count(), 120);
    press(dialog(), "Cancel");

    many.resize(98);
    set_table_filter(many);
    open_player();
    // At most 100 saved entries, after the separator.
    EXPECT_EQ(dialog()->import_menu->popup->item_count, 101);
    dialog()->condition_grid->scroll_to_row(97);
    frames(2);
    click_button(cell(97, 6));
    EXPECT_EQ(working().condition_count(), 99);
    dialog()->condition_grid->scroll_to_row(98);
    frames(2);
    click_button(cell(98, 6));
    EXPECT_EQ(working().condition_count(), 99);
    EXPECT_EQ(dynamic_cast<WM_BUTTON*>(cell(98, 6))->callback_code, FILTER_ROW_ADD + 98);

    choose_entry(dialog()->import_menu, "Long");
    frames(1);
    EXPECT_EQ(std::string(working().name.c_str()), "Long");
    ASSERT_EQ(working().condition_count(), 99);
    EXPECT_EQ(working().get_condition(98)->first_value, 98.0);
    EXPECT_TRUE(boxes.errors().empty());
}

// The attribute picker over the dialog: its "OK" changes the working filter
// and the rows follow; its "Cancel" changes nothing.
TEST_F(PlayerFilterDialog, AttributesButtonOpensThePicker)
{
    set_table_filter({condition(101, TABLE_OPERATOR_IS_AT_LEAST, 12)});
    open_player();
    click_button(dialog()->attributes_button);
    ATTRIBUTE_PLAYER_FILTER_DIALOG* picker = dialog()->attribute_dialog;
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(current_attribute_filter_dialog, picker);
    // A second press does not open another.
    press_widget(dialog()->attributes_button, false);
    EXPECT_EQ(dialog()->attribute_dialog, picker);
    press(picker, "Cancel");
    EXPECT_EQ(dialog()->attribute_dialog, nullptr);
    EXPECT_EQ(current_attribute_filter_dialog, nullptr);
    EXPECT_EQ(fields(), (std::vector<int16_t>{101}));

    click_button(dialog()->attributes_button);
    picker = dialog()->attribute_dialog;
    ASSERT_NE(picker, nullptr);
    picker->boxes[0].box->toggle();   // EYE ticked
    picker->boxes[4].box->toggle();   // CON unticked
    press(picker, "OK");
    frames(2);
    EXPECT_EQ(dialog()->attribute_dialog, nullptr);
    EXPECT_EQ(fields(), (std::vector<int16_t>{104}));
    EXPECT_EQ(shown_text(list_at(0, 2)), "EYE");
    // Unticking everything leaves one blank row.
    click_button(dialog()->attributes_button);
    picker = dialog()->attribute_dialog;
    click_button(picker->clear_button);
    press(picker, "OK");
    frames(2);
    ASSERT_EQ(working().condition_count(), 1);
    EXPECT_EQ(working().get_condition(0)->field_id, -1);
    EXPECT_NE(list_at(0, 2), nullptr);
    EXPECT_TRUE(boxes.errors().empty());
}

}  // namespace
