/*
 * Builds the picker's widgets, keeps the condition row's operator and numbers in
 * condition_template, and turns changed ticks into conditions added to or removed from the filter.
 * The constructor runs setup, which lays out two grids and then calls populate to fill in the
 * boxes and, through create_condition_control, the row. Input goes through handle_callback, which
 * touches only ticks and template; a changed operator sets rebuild_pending, and the next monitor
 * call rebuilds the row. The filter itself changes only in action_changes, which finds its dialog
 * through current_attribute_filter_dialog.
 */
#include "ui/tables/attribute_player_filter_dialog.h"

#include <algorithm>
#include <new>

#include "platform/clamp16.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "ui/skin_names.h"
#include "ui/tables/player_filter_dialog.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

ATTRIBUTE_PLAYER_FILTER_DIALOG* current_attribute_filter_dialog = nullptr;

namespace {

constexpr int32_t number_edit_maximum = 8;

// Does not return, so callers use a pointer straight after its null check without an else branch.
[[noreturn]] void fail(const char* text)
{
    fatal_error_exit(text);
}

// A template value as the edits show it: whole, the fraction cut off, and
// nothing for -1.
std::string whole_text(double value)
{
    // The negated test also turns away NaN, for which both comparisons are false. Converting a
    // double outside the int32_t range would be undefined behaviour, so such values show as empty
    // text too.
    if (!(value >= -2147483648.0 && value <= 2147483647.0))
        return "";
    // The cast cuts toward zero, so 14.6 shows as "14", and -1.5 becomes -1 and shows as nothing.
    const int32_t whole = int32_t(value);
    return whole == -1 ? "" : int_to_text(whole);
}

// The code tells handle_callback which of the template's two numbers the edit feeds. Returns null
// when the allocation fails; callers must check.
WM_TEXT_EDIT* make_number_edit(ATTRIBUTE_PLAYER_FILTER_DIALOG* dialog, int32_t code, double value)
{
    auto* edit = new (std::nothrow)
        WM_TEXT_EDIT(skin_style(STYLE_DIALOG_TEXT_EDIT), 0, 0, 100, number_edit_maximum, whole_text(value).c_str(),
                     &ATTRIBUTE_PLAYER_FILTER_DIALOG::handle_callback, dialog, code);
    // What is typed has to reach condition_template through the callback, because action_changes
    // reads the template and not the edits.
    if (edit != nullptr)
        edit->report_changes = 1;
    return edit;
}

}  // namespace

ATTRIBUTE_PLAYER_FILTER_DIALOG::ATTRIBUTE_PLAYER_FILTER_DIALOG(PLAYER_FILTER_DIALOG* owner_dialog,
                                                               TABLE_FILTER* edited)
    : DIALOG_BASE(nullptr, -1, -1, ATTRIBUTE_FILTER_DIALOG_WIDTH, ATTRIBUTE_FILTER_DIALOG_HEIGHT, "Attribute Filter",
                  DIALOG_BUTTON_LAYOUT{"OK", 0, ATTRIBUTE_FILTER_OK, DIALOG_BUTTON_POSITIVE},
                  DIALOG_BUTTON_LAYOUT{"Cancel", 0, ATTRIBUTE_FILTER_CANCEL, DIALOG_BUTTON_NEGATIVE},
                  &PLAYER_FILTER_DIALOG::handle_callback),
      owner(owner_dialog)
{
    // The handler given to the base belongs to PLAYER_FILTER_DIALOG, so the buttons must hand it
    // the owner as user data, not this dialog. Slots without a button are skipped.
    for (DIALOG_BUTTON_SLOT& each : buttons)
        if (each.button != nullptr)
            each.button->user_data = owner_dialog;
    current_attribute_filter_dialog = this;
    if (!setup(edited))
        error_msgbox("ATTRIBUTE_PLAYER_FILTER_DIALOG::ATTRIBUTE_PLAYER_FILTER_DIALOG - unable to setup");
}

ATTRIBUTE_PLAYER_FILTER_DIALOG::~ATTRIBUTE_PLAYER_FILTER_DIALOG()
{
    // A dialog constructed later may already have taken the pointer over; it must then stay
    // current when this one goes.
    if (current_attribute_filter_dialog == this)
        current_attribute_filter_dialog = nullptr;
    // Keeps the owner from holding a dangling pointer to the destroyed dialog.
    if (owner != nullptr && owner->attribute_dialog == this)
        owner->attribute_dialog = nullptr;
}

// The label and the Clear button come first because the grids are sized from their heights and
// width, and populate comes last because it needs both grids. A widget that cannot be created ends
// the program, so false can only come from populate.
bool ATTRIBUTE_PLAYER_FILTER_DIALOG::setup(TABLE_FILTER* edited)
{
    // 1.
    filter = edited;
    rebuild_pending = 0;
    // Each new dialog starts again from "Is At Least" 15; values typed into an earlier one are not
    // carried over. The second value keeps the empty condition's -1, which whole_text shows as
    // blank.
    condition_template = empty_filter_condition();
    condition_template.type = TABLE_OPERATOR_IS_AT_LEAST;
    condition_template.first_value = 15.0;

    const int32_t content_width = client ? client->width : width;
    const int32_t content_height = client ? client->height : height;
    const int32_t h_spacing = std::max<int32_t>(background_style.x_spacing, 0);
    const int32_t v_spacing = std::max<int32_t>(background_style.y_spacing, 0);

    // 2.
    auto* label = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_DIALOG_LABEL), 0, 0, -1, -1, "Select Attributes");
    if (label == nullptr)
        fail("ATTRIBUTE_PLAYER_FILTER_DIALOG::setup - unable to create select attributes script");
    // 3.
    clear_button = new (std::nothrow) WM_BUTTON(skin_style(STYLE_DIALOG_BUTTON), 0, 0, -1, -1, "Clear", nullptr,
                                                &handle_callback, this, 0, WM_BUTTON_EVENT_CLICK);
    if (clear_button == nullptr)
        fail("ATTRIBUTE_PLAYER_FILTER_DIALOG::setup - unable to create clear button");
    // With a content height of 460 and a button 20 high this gives 439, so the button's last pixel
    // row is 458. That is content_height - 2, the same bottom edge the condition grid gets below.
    const int32_t clear_y = content_height - 1 - clear_button->height;
    clear_button->move_to(0, clamp16(clear_y));
    // 4.
    const int32_t grid_top = label->height + v_spacing;
    // Fills the space between the label and the Clear button, with v_spacing left free on both
    // sides. The max keeps the bottom edge below the top one even when the two leave no room.
    attribute_grid = new (std::nothrow)
        WM_GRID(0, clamp16(grid_top), clamp16(content_width - 2),
                clamp16(std::max(clear_y - v_spacing - 1, grid_top + 1)), 0, ATTRIBUTE_FILTER_COLUMNS, nullptr,
                skin_style(STYLE_DIALOG_LIST_GRID_BIG_BORDER), skin_style(STYLE_DIALOG_LIST_SCROLLBAR), nullptr,
                nullptr);
    if (attribute_grid == nullptr)
        fail("ATTRIBUTE_PLAYER_FILTER_DIALOG::setup - unable to create attribute grid");
    attribute_grid->rows_per_page = ATTRIBUTE_FILTER_BOXES_PER_COLUMN;
    // The spacing is added once because the last row needs none after it. A height of 400 with
    // spacing 2 and border gaps of 1 each gives 400 / 15 = 26, the remainder being dropped.
    attribute_grid->apply_row_height((attribute_grid->height + attribute_grid->style.y_spacing -
                                      attribute_grid->style.border_bottom_gap - attribute_grid->style.border_top_gap) /
                                     attribute_grid->rows_per_page);
    // 5.
    static const int16_t condition_weights[] = {3, 2, 4};
    condition_grid = new (std::nothrow)
        WM_GRID(clamp16(clear_button->width + h_spacing), clamp16(clear_y), clamp16(content_width - 2),
                clamp16(std::max(content_height - 2, clear_y + 1)), 0, 3, condition_weights,
                skin_style(STYLE_DIALOG_LAYOUT_GRID), skin_style(STYLE_BLANK), nullptr, nullptr);
    if (condition_grid == nullptr)
        fail("ATTRIBUTE_PLAYER_FILTER_DIALOG::setup - unable to create condition grid");
    condition_grid->rows_per_page = 1;
    condition_grid->apply_row_height(condition_grid->height + condition_grid->style.y_spacing -
                                     condition_grid->style.border_bottom_gap - condition_grid->style.border_top_gap);
    // 6.
    add_child(label, true);
    add_child(attribute_grid, true);
    add_child(clear_button, true);
    add_child(condition_grid, true);
    // 7, 8.
    return populate();
}

// Needs both grids. Catalogue fields that are not attributes are passed over without using up a
// cell, so the boxes stand without gaps.
bool ATTRIBUTE_PLAYER_FILTER_DIALOG::populate()
{
    boxes.clear();
    int32_t k = 0;
    for (const FILTER_FIELD& field : player_filter_fields) {
        if (field.attribute != 1)
            continue;
        // The match is by column id, so two catalogue fields that share an id both come ticked
        // from one condition. Without a filter nothing is ticked.
        const bool ticked = filter != nullptr && filter->find_condition_index(int16_t(field.column_id)) >= 0;
        // No callback: the ticks are read by action_changes.
        auto* box = new (std::nothrow)
            WM_CHECK_BOX(skin_style(STYLE_DIALOG_CHECK_BOX), 0, 0, field.label, nullptr, nullptr, ticked ? 1 : 0);
        if (box == nullptr)
            fail("ATTRIBUTE_PLAYER_FILTER_DIALOG::populate - unable to create attribute check box");
        // The mark may change from here on, while the 1 or 0 passed above as the callback code
        // stays as the state at opening. action_changes finds the user's changes by comparing the
        // two.
        box->set_checked(ticked);
        // Cells fill downwards, then to the right: k = 17 goes to column 1, row 2, and k = 45 to
        // column 3, row 0. A null result means the grid did not take the box, so it is deleted
        // here and kept out of boxes, which would otherwise hold a dangling pointer.
        if (attribute_grid->set_cell_object(k / ATTRIBUTE_FILTER_BOXES_PER_COLUMN,
                                            k % ATTRIBUTE_FILTER_BOXES_PER_COLUMN, box) == nullptr) {
            delete box;
        } else {
            boxes.push_back({box, int16_t(field.column_id)});
        }
        // Counts a refused box too, so that the later ones keep their places.
        ++k;
    }
    if (!create_condition_control()) {
        error_msgbox("ATTRIBUTE_PLAYER_FILTER_DIALOG::populate - unable to create condition control");
        return false;
    }
    return true;
}

// Runs once from populate and again from monitor after an operator change. It replaces the row's
// widgets, so pointers to the old ones must not be kept. The numbers survive because the new edits
// are filled from condition_template; a stored 14.6 then shows as "14" while the template still
// holds 14.6.
bool ATTRIBUTE_PLAYER_FILTER_DIALOG::create_condition_control()
{
    // 1.
    if (condition_grid == nullptr) {
        error_msgbox("ATTRIBUTE_PLAYER_FILTER_DIALOG::create_condition_control - invalid condition grid");
        return false;
    }
    // 2.
    condition_grid->reset_rows(0, condition_grid->row_count - 1);
    // 3.
    auto* label = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_DIALOG_LABEL), 0, 0, -1, -1, "Attribute Value");
    if (label == nullptr)
        fail("ATTRIBUTE_PLAYER_FILTER_DIALOG::create_condition_control - unable to create attribute value script");
    if (condition_grid->set_cell_object(0, 0, label) == nullptr)
        delete label;
    // 4.
    struct ITEM {
        const char* caption;
        uint8_t value;
    };
    // The order here is the order in the list. Each value travels with its item and comes back as
    // selected_value in handle_callback.
    static const ITEM operators[] = {{"Is At Least", TABLE_OPERATOR_IS_AT_LEAST},
                                     {"Is Below", TABLE_OPERATOR_IS_BELOW},
                                     {"Is Between", TABLE_OPERATOR_IS_BETWEEN},
                                     {"Is", TABLE_OPERATOR_IS},
                                     {"Is Not", TABLE_OPERATOR_IS_NOT}};
    auto* list =
        new (std::nothrow) WM_LIST_BOX(skin_style(STYLE_DIALOG_LIST_BOX_ITEM), skin_style(STYLE_DIALOG_LIST_BOX_POPUP),
                                       skin_style(STYLE_DIALOG_LIST_BOX_READOUT), 0, 0, 99, 19, &list_callback, this,
                                       FILTER_ROW_OPERATOR, skin_style(STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE));
    if (list == nullptr || list->popup == nullptr)
        fail("ATTRIBUTE_PLAYER_FILTER_DIALOG::create_condition_control - unable to create condition type list box");
    // An operator the list does not offer falls back to "Is At Least", so that select_by_value has
    // an item to find and the template agrees with what is shown.
    if (std::none_of(std::begin(operators), std::end(operators),
                     [&](const ITEM& item) { return item.value == condition_template.type; }))
        condition_template.type = TABLE_OPERATOR_IS_AT_LEAST;
    for (const ITEM& item : operators)
        list->add_item(item.caption, false, item.value);
    list->select_by_value(condition_template.type, true);
    if (condition_grid->set_cell_object(1, 0, list) == nullptr)
        delete list;
    // 5.
    WM_TEXT_EDIT* first = make_number_edit(this, FILTER_ROW_FIRST_NUMBER, condition_template.first_value);
    if (first == nullptr)
        fail("ATTRIBUTE_PLAYER_FILTER_DIALOG::create_condition_controls - unable to create condition value text edit");
    // Column 2 takes a single object: the lone edit, or for "Is Between" a nested grid holding
    // both edits and the word between them.
    WM_SCREEN_OBJECT* value = first;
    if (condition_template.type == TABLE_OPERATOR_IS_BETWEEN) {
        static const int16_t weights[] = {5, 2, 5};
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // The nested grid is built to the size of the cell it goes into; the max calls below keep
        // its right and bottom edges from falling before its left and top.
        condition_grid->get_cell_rect(2, 0, &x1, &y1, &x2, &y2);
        // BLANK draws nothing; the group is shown so that its controls are.
        WM_STYLE_SET shown_blank;
        shown_blank.copy_from(skin_style(STYLE_BLANK));
        shown_blank.visible = 1;
        WM_STYLE_SET* blank = &shown_blank;
        auto* group =
            new (std::nothrow) WM_GRID(clamp16(x1), clamp16(y1), clamp16(std::max(x2, x1)), clamp16(std::max(y2, y1)),
                                       0, 3, weights, blank, blank, nullptr, nullptr);
        if (group == nullptr)
            fail("ATTRIBUTE_PLAYER_FILTER_DIALOG::create_condition_controls - unable to create control grid");
        group->rows_per_page = 1;
        group->apply_row_height(group->height + group->style.y_spacing - group->style.border_bottom_gap -
                                group->style.border_top_gap);
        auto* between = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_DIALOG_LABEL_CENTRE_ALIGNED), 0, 0, 9, 9, "and");
        if (between == nullptr)
            fail("ATTRIBUTE_PLAYER_FILTER_DIALOG::create_condition_controls - unable to create between script");
        WM_TEXT_EDIT* second = make_number_edit(this, FILTER_ROW_SECOND_NUMBER, condition_template.second_value);
        if (second == nullptr)
            fail("ATTRIBUTE_PLAYER_FILTER_DIALOG::create_condition_controls - unable to create condition secondary "
                 "value text edit");
        // From here the group owns each part it accepts; a refused part is deleted at once.
        WM_SCREEN_OBJECT* parts[] = {first, between, second};
        for (int32_t c = 0; c < 3; ++c)
            if (group->set_cell_object(c, 0, parts[c]) == nullptr)
                delete parts[c];
        value = group;
    }
    if (condition_grid->set_cell_object(2, 0, value) == nullptr)
        delete value;
    // After an operator change the grid is already on screen, so it is shown again to bring up its
    // new widgets.
    if (condition_grid->shown)
        condition_grid->show(false);
    return true;
}

// The list box wants a callback taking a WM_LIST_BOX pointer, so this one passes the call on to
// the common handler.
int32_t ATTRIBUTE_PLAYER_FILTER_DIALOG::list_callback(WM_LIST_BOX* list_box, void* dialog, int32_t code)
{
    return handle_callback(list_box, dialog, code);
}

// Tells senders apart first by pointer, then by type, and last by code. Nothing here touches the
// filter, which is why "Cancel" has nothing to undo.
int32_t ATTRIBUTE_PLAYER_FILTER_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* user_data, int32_t code)
{
    auto* dialog = static_cast<ATTRIBUTE_PLAYER_FILTER_DIALOG*>(user_data);
    if (sender == nullptr) {
        error_msgbox("ATTRIBUTE_PLAYER_FILTER_DIALOG::handle_callback - invalid attribute check box");
        return 0;
    }
    if (dialog == nullptr) {
        error_msgbox("ATTRIBUTE_PLAYER_FILTER_DIALOG::handle_callback - invalid attribute filter dialog");
        return 0;
    }
    if (dialog->attribute_grid == nullptr) {
        error_msgbox("ATTRIBUTE_PLAYER_FILTER_DIALOG::handle_callback - invalid attribute grid");
        return 0;
    }
    // Only the ticks go; the condition row keeps its operator and numbers, and the conditions stay
    // in the filter until action_changes runs.
    if (sender == dialog->clear_button) {
        for (const ATTRIBUTE_BOX& each : dialog->boxes)
            if (each.box->is_checked())
                each.box->set_checked(false);
        return 0;
    }
    if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(sender)) {
        if (code == FILTER_ROW_SECOND_NUMBER)
            dialog->condition_template.second_value = read_filter_number(edit->get_text());
        else if (code == FILTER_ROW_FIRST_NUMBER)
            dialog->condition_template.first_value = read_filter_number(edit->get_text());
        return 0;
    }
    if (auto* list = dynamic_cast<WM_LIST_BOX*>(sender); list != nullptr && code == FILTER_ROW_OPERATOR) {
        dialog->condition_template.type = uint8_t(list->selected_value);
        // The sending list box is itself part of the row, so rebuilding here would destroy it
        // inside its own callback. monitor does it once the callback has returned.
        dialog->rebuild_pending = 1;
    }
    return 0;
}

int32_t ATTRIBUTE_PLAYER_FILTER_DIALOG::monitor()
{
    if (rebuild_pending) {
        // Cleared before the attempt, so a failed rebuild is reported once and not again on every
        // later call.
        rebuild_pending = 0;
        if (!create_condition_control()) {
            error_msgbox("ATTRIBUTE_PLAYER_FILTER_DIALOG::monitor - unable to create condition control");
            return 0;
        }
    }
    return DIALOG_BASE::monitor();
}

// A box whose tick is as it was at opening is left alone: a field already tested keeps its own
// operator and numbers, whatever the condition row says. Boxes are walked in grid order, so new
// conditions are added in that order and not in the order of clicking.
bool ATTRIBUTE_PLAYER_FILTER_DIALOG::action_changes()
{
    ATTRIBUTE_PLAYER_FILTER_DIALOG* dialog = current_attribute_filter_dialog;
    if (dialog == nullptr || dialog->attribute_grid == nullptr) {
        error_msgbox("ATTRIBUTE_PLAYER_FILTER_DIALOG::action_changes - invalid attribute grid");
        return false;
    }
    TABLE_FILTER* filter = dialog->filter;
    if (filter == nullptr) {
        error_msgbox("ATTRIBUTE_PLAYER_FILTER_DIALOG::action_changes - invalid table filter");
        return false;
    }
    // "EYE" and "K's" have two boxes each: the second box of a pair whose
    // first already removed the one condition has nothing left to remove.
    std::vector<int16_t> removed;
    for (const ATTRIBUTE_BOX& each : dialog->boxes) {
        const bool ticked = each.box->is_checked();
        const bool ticked_at_setup = each.box->callback_code == 1;
        if (ticked && !ticked_at_setup) {
            // A copy, so that each new condition gets its own field id while the template stays
            // fit for the next box.
            TABLE_FILTER_CONDITION added = dialog->condition_template;
            added.field_id = each.column_id;
            added.text.set("");
            added.enabled = 1;
            added.logical_or = 0;
            filter->add_condition(added);
        } else if (!ticked && ticked_at_setup) {
            // Looked up afresh for each box, because every removal shifts the conditions behind
            // it.
            const int32_t index = filter->find_condition_index(each.column_id);
            if (index < 0) {
                if (std::find(removed.begin(), removed.end(), each.column_id) != removed.end())
                    continue;
                error_msgbox("ATTRIBUTE_PLAYER_FILTER_DIALOG::action_changes - unable to find condition");
                return false;
            }
            // Takes out one condition per box; a second condition on the same field stays in the
            // filter.
            filter->remove_condition(index);
            removed.push_back(each.column_id);
        }
    }
    return true;
}
