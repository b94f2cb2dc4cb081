/*
 * Exercises the rows of the player filter dialog: the catalogue of fields, the reading of typed
 * numbers, and the operator and value controls a row gets for its field. The dialog tests share
 * one path: a filter is put on the table, the dialog opens and builds its rows from it, the mouse
 * helpers change a control, frames run so that rows are rebuilt, and the working filter is
 * compared with what the row shows. The order matters, since the units and the table's filter have
 * to be in place before the dialog builds its lists. Row numbers double as condition indexes
 * throughout.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ui/tables/filter_dialog_test_support.h"
#include "ui/wm/script.h"

namespace {

using filter_dialog_test::condition;
using filter_dialog_test::FILTER_BENCH;

// Gives these tests their own suite name on the shared bench. The bench starts with height unit 0
// and weight unit 2 and puts the old units back in its teardown, so a test may set either one
// freely.
class FilterConditionRows : public FILTER_BENCH {};

TEST(FilterFields, PlayerCatalogueKindsAndAttributes)
{
    // The ids are gathered into sets, which hide repeats; the two columns known to be listed twice
    // are therefore counted separately.
    int32_t attributes = 0, eyes = 0, ks = 0;
    std::set<int32_t> text, choice, measure, nationality;
    for (const FILTER_FIELD& field : player_filter_fields) {
        // Adding the flag itself counts attributes as long as the flag is 0 or 1.
        attributes += field.attribute;
        eyes += field.column_id == 104;
        ks += field.column_id == 105;
        if (field.kind == FILTER_FIELD_TEXT)
            text.insert(field.column_id);
        if (field.kind == FILTER_FIELD_CHOICE)
            choice.insert(field.column_id);
        if (field.kind == FILTER_FIELD_MEASURE)
            measure.insert(field.column_id);
        if (field.kind == FILTER_FIELD_NATIONALITY)
            nationality.insert(field.column_id);
    }
    EXPECT_EQ(attributes, 59);
    // Columns 104 and 105 each stand at two places in the catalogue, so a column id does not
    // identify a single entry.
    EXPECT_EQ(eyes, 2);
    EXPECT_EQ(ks, 2);
    // Comparing whole sets fails for an extra id as well as for a missing one, so a new field of
    // one of these kinds has to be added here.
    EXPECT_EQ(text, (std::set<int32_t>{1, 2, 3, 4, 8}));
    EXPECT_EQ(choice, (std::set<int32_t>{12, 13, 16, 17, 23}));
    EXPECT_EQ(measure, (std::set<int32_t>{10, 11}));
    EXPECT_EQ(nationality, (std::set<int32_t>{9}));
    EXPECT_EQ(player_filter_fields[0].kind, FILTER_FIELD_NONE);
    // The neighbours of the attribute run: Velocity and Ground/Fly % are not
    // attributes, Stamina and Hold are; the last entry is one.
    for (const FILTER_FIELD& field : player_filter_fields) {
        if (field.column_id == 213 || field.column_id == 216 || field.column_id == 511) {
            EXPECT_EQ(field.attribute, 0) << field.label;
        }
        if (field.column_id == 214 || field.column_id == 217 || field.column_id == 29 || field.column_id == 211) {
            EXPECT_EQ(field.attribute, 1) << field.label;
        }
    }
    EXPECT_STREQ(player_filter_fields[PLAYER_FILTER_FIELD_COUNT - 1].label, "Fielding Rating at RF");
    // The first of the twins is the one found.
    EXPECT_EQ(find_filter_field(player_filter_fields, PLAYER_FILTER_FIELD_COUNT, 104), &player_filter_fields[36]);
    // The field list's empty item carries -1, so the lookup has to answer that value with null,
    // just as it does an unknown id.
    EXPECT_EQ(find_filter_field(player_filter_fields, PLAYER_FILTER_FIELD_COUNT, -1), nullptr);
    EXPECT_EQ(find_filter_field(player_filter_fields, PLAYER_FILTER_FIELD_COUNT, 999), nullptr);
}

TEST(FilterFields, NumbersAreReadFromTheTextsStart)
{
    // Reading skips leading blanks, takes a sign and stops at the first character that does not
    // fit: "-3.5x" gives -3.5, and "1e5" gives 1 because exponents are not read. Text with no
    // number at its start gives 0. The whole number drops the fraction towards zero, so -3.5
    // becomes -3, and is held at the int32 limits instead of wrapping.
    const struct {
        const char* text;
        double decimal;
        int32_t whole;
    } cases[] = {
        {"12.7", 12.7, 12},
        {"  .275", 0.275, 0},
        {"-3.5x", -3.5, -3},
        {"abc", 0.0, 0},
        {"", 0.0, 0},
        {"+8", 8.0, 8},
        {"1e5", 1.0, 1},
        {"nan", 0.0, 0},
        {"-", 0.0, 0},
        {"99999999999", 99999999999.0, INT32_MAX},
        {"-99999999999", -99999999999.0, INT32_MIN},
    };
    for (const auto& each : cases) {
        EXPECT_DOUBLE_EQ(read_filter_number(each.text), each.decimal) << each.text;
        EXPECT_EQ(read_filter_whole_number(each.text), each.whole) << each.text;
    }
    // A null text counts as empty text and reads as zero.
    EXPECT_EQ(read_filter_number(nullptr), 0.0);
    EXPECT_EQ(read_filter_whole_number(nullptr), 0);
}

// A new row's operator falls back by the field's kind: choosing the field
// shows the fallback and writes it into the condition.
TEST_F(FilterConditionRows, ChoosingAFieldGivesItsKindsOperators)
{
    // The cases run one after another on the same row, so later ones replace a field already
    // chosen. Going from 7 to 511 shows that the old operator is dropped: 511 offers "Is Between"
    // too, yet the row must fall back to "Is At Least".
    const struct {
        int16_t field;
        uint8_t fallback;
        std::vector<std::string> operators;
    } cases[] = {
        {7, TABLE_OPERATOR_IS_BETWEEN, {"Is At Least", "Is Below", "Is Between", "Is", "Is Not"}},
        {511, TABLE_OPERATOR_IS_AT_LEAST, {"Is At Least", "Is Below", "Is Between", "Is", "Is Not"}},
        {11, TABLE_OPERATOR_IS_AT_LEAST, {"Is At Least", "Is Below", "Is Between", "Is", "Is Not"}},
        {4, TABLE_OPERATOR_IS, {"Is", "Is Not", "Contains", "Begins With", "Ends With"}},
        {9, TABLE_OPERATOR_IS, {"Is", "Is Not", "Contains", "Begins With", "Ends With"}},
        {12, TABLE_OPERATOR_IS, {"Is", "Is Not"}},
    };
    open_player();
    for (const auto& each : cases) {
        choose(list_at(0, 2), each.field);
        frames(1);
        // Looked up again for each case, after the frames, because a new field rebuilds the row's
        // controls and an earlier pointer may no longer be the row's list.
        WM_LIST_BOX* operators = list_at(0, 3);
        ASSERT_NE(operators, nullptr) << each.field;
        EXPECT_EQ(items_of(operators), each.operators) << each.field;
        EXPECT_EQ(operators->selected_value, each.fallback) << each.field;
        // The fallback must be stored as well as shown, or the filter would run with an operator
        // the user does not see.
        EXPECT_EQ(working().get_condition(0)->type, each.fallback) << each.field;
        EXPECT_EQ(working().get_condition(0)->enabled, 1) << each.field;
    }
}

// Each field's own value control, built from a stored condition, with the
// defaults it writes back.
TEST_F(FilterConditionRows, ValueControlsByField)
{
    // The arguments are field, operator, first value, second value, enabled, "or" flag and text. A
    // first value of -1 means that none is set: the list fields replace it with a default, while a
    // number edit stays empty.
    set_table_filter({
        condition(17, TABLE_OPERATOR_IS, -1),                         // 0 Role: -1 becomes Starter
        condition(16, TABLE_OPERATOR_IS, -1),                         // 1 Position: Pitcher
        condition(23, TABLE_OPERATOR_IS, 7),                          // 2 League Level
        condition(12, TABLE_OPERATOR_IS_NOT, -1),                     // 3 Bats: Right
        condition(13, TABLE_OPERATOR_IS, 2),                          // 4 Throws
        condition(9, TABLE_OPERATOR_IS, -1),                          // 5 Nationality: -1 becomes 1
        condition(9, TABLE_OPERATOR_CONTAINS, -1, -1, 1, 0, "an"),    // 6 Nationality as text
        condition(526, TABLE_OPERATOR_IS_AT_LEAST, 0.275),            // 7 AVG
        condition(7, TABLE_OPERATOR_IS_BELOW, 24.9),                  // 8 Age, cut
        condition(634, TABLE_OPERATOR_IS_BELOW, 3.5),                 // 9 ERA, two decimals
        condition(511, TABLE_OPERATOR_IS_AT_LEAST, -1),               // 10 HR without value
        condition(1, TABLE_OPERATOR_BEGINS_WITH, -1, -1, 1, 0, "Jo"), // 11 First Name
    });
    open_player();
    ASSERT_EQ(working().condition_count(), 12);
    const struct {
        int32_t row;
        std::string shown;
        double stored;
    } lists[] = {{0, "Starter", 11}, {1, "Pitcher", 1}, {2, "International", 7}, {3, "Right", 1}, {4, "Left", 2}};
    for (const auto& each : lists) {
        // The cast gives null for a control of another type, so the assertion below catches a
        // wrong control as well as an empty cell.
        auto* list = dynamic_cast<WM_LIST_BOX*>(value_part(each.row, 0));
        ASSERT_NE(list, nullptr) << each.row;
        EXPECT_EQ(shown_text(list), each.shown) << each.row;
        EXPECT_EQ(working().get_condition(each.row)->first_value, each.stored) << each.row;
        // The row number is added to the base code, so row 4 reports FILTER_ROW_FIRST_LIST + 4 and
        // one callback can tell the rows apart.
        EXPECT_EQ(list->code, FILTER_ROW_FIRST_LIST + each.row);
    }
    auto* levels = dynamic_cast<WM_LIST_BOX*>(value_part(2, 0));
    EXPECT_EQ(items_of(levels), (std::vector<std::string>{"MLB Level", "Triple A", "Double A", "Single A",
                                                          "Short Season Single A", "Rookie League", "Winter League",
                                                          "International", "College", "High School"}));
    // The named nations in the world's order, with their flags; 1 is no
    // nation here, so nothing is selected.
    auto* nations = dynamic_cast<WM_LIST_BOX*>(value_part(5, 0));
    ASSERT_NE(nations, nullptr);
    // The bench adds Canada (7), a nation without a name (3) and Aruba (5). The nameless one is
    // left out, and the rest keep that order, sorted neither by id nor by name.
    EXPECT_EQ(items_of(nations), (std::vector<std::string>{"Canada", "Aruba"}));
    for (int32_t i = 0; i < 2; ++i) {
        const IMAGE* flag = &nations->popup->get_item(i)->icon;
        ASSERT_TRUE(flag->has_pixels()) << i;
        // The alpha byte is forced on both sides, so only the colour of the flag is compared.
        EXPECT_EQ(*flag->pixel_at(2, 2) | 0xFF000000u, i == 0 ? 0xFFD02020u : 0xFF2050D0u);
    }
    EXPECT_EQ(shown_text(nations), "");
    EXPECT_EQ(working().get_condition(5)->first_value, 1.0);
    // Edits: the text value, or the number as its field shows it.
    const struct {
        int32_t row;
        std::string text;
        int32_t code;
    } edits[] = {{6, "an", FILTER_ROW_TEXT}, {7, ".275", FILTER_ROW_FIRST_NUMBER}, {8, "24", FILTER_ROW_FIRST_NUMBER},
                 {9, "3.50", FILTER_ROW_FIRST_NUMBER}, {10, "", FILTER_ROW_FIRST_NUMBER}, {11, "Jo", FILTER_ROW_TEXT}};
    // The stored number is formatted by its field: 0.275 loses its leading zero, 24.9 is cut to 24
    // and not rounded, 3.5 is padded to 3.50, and -1 shows as an empty edit.
    for (const auto& each : edits) {
        auto* edit = dynamic_cast<WM_TEXT_EDIT*>(value_part(each.row, 0));
        ASSERT_NE(edit, nullptr) << each.row;
        EXPECT_EQ(std::string(edit->get_text()), each.text) << each.row;
        EXPECT_EQ(edit->callback_code, each.code + each.row);
        EXPECT_EQ(edit->maximum_length, each.code == FILTER_ROW_TEXT ? 255 : 8);
        EXPECT_TRUE(edit->report_changes);
    }
    // Changing Nationality's operator to "Is" turns its text edit into the list.
    choose(list_at(6, 3), TABLE_OPERATOR_IS);
    frames(1);
    EXPECT_NE(dynamic_cast<WM_LIST_BOX*>(value_part(6, 0)), nullptr);
}

TEST_F(FilterConditionRows, HeightBetweenStartsAtFiveFeet)
{
    set_table_filter({condition(10, TABLE_OPERATOR_IS_AT_LEAST, -1)});
    open_player();
    choose(list_at(0, 3), TABLE_OPERATOR_IS_BETWEEN);
    frames(1);
    auto* first = dynamic_cast<WM_LIST_BOX*>(value_part(0, 0));
    // The "Is Between" value cell is a group of first list, "and" and second list. For a single
    // control part 2 is null, so finding a list here also proves that the group was built.
    auto* second = dynamic_cast<WM_LIST_BOX*>(value_part(0, 2));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(shown_text(first), "5' 0\"");
    EXPECT_EQ(shown_text(second), "0");
    EXPECT_EQ(first->code, FILTER_ROW_FIRST_LIST);
    EXPECT_EQ(second->code, FILTER_ROW_SECOND_LIST);
    EXPECT_EQ(working().get_condition(0)->first_value, 152.0);
    // Only the first bound gets a default. The second stays at -1, which is the value of the
    // list's "0" item.
    EXPECT_EQ(working().get_condition(0)->second_value, -1.0);
    EXPECT_EQ(std::string(static_cast<WM_SCRIPT*>(value_part(0, 1))->get_text()), "and");
    // The second list reaches the condition.
    choose(second, 194);
    EXPECT_EQ(working().get_condition(0)->second_value, 194.0);
    // The std::string on the right makes this compare characters; two plain char pointers would
    // compare addresses.
    EXPECT_EQ(working().get_condition(0)->text.c_str(), std::string(""));
}

TEST_F(FilterConditionRows, HeightAndWeightListsByUnit)
{
    // The unit changes captions and steps, but the stored heights stay in centimetres and the
    // weights in pounds: "40 kg" carries 88, "6 stone" carries 6 x 14 = 84, and "1.5 m" and "150
    // cm" both carry 150. Feet and plain inches share one set of values, so switching between
    // those two keeps a stored height selectable.
    const struct {
        int32_t height;
        int32_t weight;
        std::vector<std::string> height_items;
        std::vector<int32_t> height_values;
        std::vector<int32_t> weight_values;
        std::string weight_first;
    } cases[] = {
        {0, 0, {"0", "5' 0\"", "5' 4\"", "5' 8\"", "6' 0\"", "6' 4\"", "6' 8\""}, {-1, 152, 162, 173, 183, 194, 204},
         {-1, 88, 110, 132, 154, 176, 198, 220, 243}, "40 kg"},
        {1, 1, {"0", "60 inches", "64 inches", "68 inches", "72 inches", "76 inches", "80 inches"},
         {-1, 152, 162, 173, 183, 194, 204}, {-1, 84, 112, 140, 168, 196, 224, 252}, "6 stone"},
        {2, 2, {"0", "1.5 m", "1.6 m", "1.7 m", "1.8 m", "1.9 m", "2.0 m"}, {-1, 150, 160, 170, 180, 190, 200},
         {-1, 90, 110, 130, 150, 170, 190, 210, 230}, "90 Lb"},
        {3, 2, {"0", "150 cm", "160 cm", "170 cm", "180 cm", "190 cm", "200 cm"}, {-1, 150, 160, 170, 180, 190, 200},
         {-1, 90, 110, 130, 150, 170, 190, 210, 230}, "90 Lb"},
    };
    for (const auto& each : cases) {
        height_unit = each.height;
        weight_unit = each.weight;
        // The populate functions take a bare list box and read the global units, so no dialog is
        // opened here.
        WM_LIST_BOX heights(nullptr, nullptr, nullptr, 0, 0, 99, 19, nullptr, nullptr, 0, nullptr);
        WM_LIST_BOX weights(nullptr, nullptr, nullptr, 0, 0, 99, 19, nullptr, nullptr, 0, nullptr);
        ASSERT_TRUE(PLAYER_FILTER_DIALOG::populate_height_list_box(&heights));
        ASSERT_TRUE(PLAYER_FILTER_DIALOG::populate_weight_list_box(&weights));
        EXPECT_EQ(items_of(&heights), each.height_items);
        std::vector<int32_t> values;
        for (int32_t i = 0; i < heights.popup->item_count; ++i)
            values.push_back(heights.popup->get_item(i)->callback_code);
        EXPECT_EQ(values, each.height_values) << each.height;
        values.clear();
        for (int32_t i = 0; i < weights.popup->item_count; ++i)
            values.push_back(weights.popup->get_item(i)->callback_code);
        EXPECT_EQ(values, each.weight_values) << each.weight;
        // Index 1 is the first real weight; index 0 is the unset item with the value -1.
        EXPECT_EQ(items_of(&weights)[1], each.weight_first);
    }
}

// A stored height that is no item of the unit's list selects nothing; an
// absurd unit gets its message and breaks nothing.
TEST_F(FilterConditionRows, HeightUnitsMismatchAndFailure)
{
    // In metres the nearest item carries 150, so a stored 152, which is 5' 0" in feet, has no
    // exact match.
    height_unit = 2;
    set_table_filter({condition(10, TABLE_OPERATOR_IS, 152), condition(4, TABLE_OPERATOR_IS, -1, -1, 1, 0, "x"),
                      condition(11, TABLE_OPERATOR_IS, 150)});
    open_player();
    EXPECT_EQ(shown_text(dynamic_cast<WM_LIST_BOX*>(value_part(0, 0))), "");
    // A value without a matching item is kept; replacing it with a default would alter the user's
    // filter merely by opening the dialog.
    EXPECT_EQ(working().get_condition(0)->first_value, 152.0);
    EXPECT_TRUE(boxes.errors().empty());
    frames(2);

    // Both units are made invalid, yet only height messages are expected below: the weight row
    // already has its list, and changing the second row must not rebuild it.
    height_unit = 9;
    weight_unit = -4;
    choose(list_at(1, 2), 10);  // the second row becomes a height row: its list cannot be filled
    frames(2);
    // The messages run from the innermost failure outwards: the list, then the row's controls,
    // then the monitor that asked for them.
    EXPECT_EQ(boxes.errors(),
              (std::vector<std::string>{
                  "PLAYER_FILTER_DIALOG::populate_height_list_box - invalid height unit",
                  "PLAYER_FILTER_DIALOG::create_condition_controls - unable to populate height list box",
                  "PLAYER_FILTER_DIALOG::monitor - unable to create condition controls"}));
    // Nothing lost: the conditions stand, the first row still works, and
    // the failed rebuild is not retried every frame.
    ASSERT_EQ(working().condition_count(), 3);
    // The chosen field is stored even though its controls could not be built.
    EXPECT_EQ(working().get_condition(1)->field_id, 10);
    EXPECT_EQ(working().get_condition(2)->first_value, 150.0);
    frames(3);
    EXPECT_EQ(boxes.errors().size(), 3u);
    // The weight failure names the height unit, as it always has.
    WM_LIST_BOX weights(nullptr, nullptr, nullptr, 0, 0, 99, 19, nullptr, nullptr, 0, nullptr);
    EXPECT_FALSE(PLAYER_FILTER_DIALOG::populate_weight_list_box(&weights));
    EXPECT_EQ(boxes.errors().back(), "PLAYER_FILTER_DIALOG::populate_weight_list_box - invalid height unit");
}

TEST_F(FilterConditionRows, EyeFromEitherEntrySelectsTheFirst)
{
    open_player();
    // These are positions in the list, not column ids. The choose helper searches by value and
    // would stop at entry 36 both times, so the items are pressed directly.
    for (int32_t entry : {36, 43}) {
        WM_LIST_BOX* fields = list_at(0, 2);
        click_centre(fields);
        frames(2);
        press_widget(fields->popup->get_item(entry), false);
        fields->close_popup(true);
        frames(3);
        EXPECT_EQ(working().get_condition(0)->field_id, 104);
        // The condition stores just the column id 104, and looking that up finds the first twin.
        // Picking entry 43 therefore ends with 36 selected.
        EXPECT_EQ(list_at(0, 2)->selected, 36) << entry;
        EXPECT_EQ(shown_text(list_at(0, 2)), "EYE");
        // Back to the empty entry: the row is disabled again.
        choose(list_at(0, 2), -1);
        EXPECT_EQ(working().get_condition(0)->enabled, 0);
        // With no field there is no operator to offer, so that cell is emptied. This also returns
        // the row to its starting state for the second entry.
        EXPECT_EQ(cell(0, 3), nullptr);
    }
}

TEST_F(FilterConditionRows, OrGroupsAreHighlighted)
{
    // The "or" flag joins a condition to the one above it. A row is highlighted when its own flag
    // or that of the row below is set: row 0 through row 1's flag, row 1 through its own, and row
    // 2 through neither.
    set_table_filter({condition(7, TABLE_OPERATOR_IS_AT_LEAST, 20),
                      condition(511, TABLE_OPERATOR_IS_AT_LEAST, 10, -1, 1, 1),
                      condition(4, TABLE_OPERATOR_IS, -1, -1, 1, 0, "x")});
    open_player();
    WM_GRID* grid = dialog()->condition_grid;
    EXPECT_EQ(grid->rows[0]->highlighted, 1);
    EXPECT_EQ(grid->rows[1]->highlighted, 1);
    EXPECT_EQ(grid->rows[2]->highlighted, 0);
    EXPECT_EQ(cell(0, 1), nullptr);  // no connective on the first row
    EXPECT_EQ(shown_text(list_at(1, 1)), "Or");
    EXPECT_EQ(shown_text(list_at(2, 1)), "And");
    // Joining the third row by "Or" highlights it and rebuilds the row above.
    choose(list_at(2, 1), 1);
    frames(1);
    EXPECT_EQ(working().get_condition(2)->logical_or, 1);
    EXPECT_EQ(grid->rows[2]->highlighted, 1);
    // Ending the group at the second row takes the first out of it.
    choose(list_at(1, 1), 0);
    frames(1);
    // Row 0 has no flag of its own and row 1's is now cleared, so nothing ties it to a group. The
    // row above a changed connective has to be refreshed along with the changed row.
    EXPECT_EQ(grid->rows[0]->highlighted, 0);
}

}  // namespace
