/*
 * Shows a list of saved entries in which the user can delete and rename, working on copies so that
 * Cancel costs nothing. set_up() fills the working list, clicks come in through handle_callback(),
 * and the changes they make set flags that monitor() turns into a rebuilt grid. OK and Cancel
 * report to TABLE::handle_callback instead, and hand_back() replaces the table's list with the
 * edited one. The entry type is left to copy_entry() and name_of().
 */
#include "ui/tables/table_saved_list_dialog.h"

#include <algorithm>
#include <new>

#include "ui/framework/text_entry_dialog.h"
#include "ui/skin_names.h"
#include "ui/tables/table.h"
#include "ui/tables/table_skin_lookups.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"
#include "ui/wm/wm_manager.h"

namespace {

}  // namespace

// Lays out the label at the top, the two buttons at the bottom and the grid in the space between.
// A control that could not be allocated stays null and is left out, so later code tests for it.
// The list itself is empty until set_up() runs.
TABLE_SAVED_LIST_DIALOG::TABLE_SAVED_LIST_DIALOG(TABLE* owner, WM_LYT_APP_INFO* skin_records,
                                                 const TABLE_SAVED_LIST_WORDS& words)
    : DIALOG_BASE(skin_records, -1, -1, clamp16(table_constant_of(skin_records, words.width_name)),
                  clamp16(table_constant_of(skin_records, words.height_name)), words.title,
                  DIALOG_BUTTON_LAYOUT{"Cancel", 0, words.cancel_value, DIALOG_BUTTON_NEGATIVE},
                  DIALOG_BUTTON_LAYOUT{"OK", 0, words.ok_value, DIALOG_BUTTON_POSITIVE}, &TABLE::handle_callback),
      skin(skin_records),
      table(owner),
      rename_title(words.rename_title),
      ok_value(words.ok_value)
{
    dialog_id = words.dialog_number;
    // Centred only now, when the base has fixed the size: on a screen 800 wide a dialog 300 wide
    // goes to x 250.
    move_to(clamp16((screen_image.width - width) / 2), clamp16((screen_image.height - height) / 2));

    list_label = new (std::nothrow) WM_SCRIPT(table_style_of(skin, STYLE_DIALOG_LABEL), 0, 0, -1, -1, words.list_label);
    if (list_label != nullptr)
        add_child(list_label, true);
    const int32_t room_width = client != nullptr ? client->width : width;
    const int32_t room_height = client != nullptr ? client->height : height;
    const WM_STYLE_SET* background = table_style_of(skin, STYLE_DIALOG_BACKGROUND);
    const int32_t x_gap = background != nullptr ? background->x_spacing : 0;
    const int32_t y_gap = background != nullptr ? background->y_spacing : 0;

    const WM_STYLE_SET* button_style = table_style_of(skin, STYLE_DIALOG_BUTTON_NORMAL);
    // Delete and Rename both carry code 0, which is also the code of the first list entry.
    // handle_callback() therefore tells them apart by sender.
    delete_button = new (std::nothrow) WM_BUTTON(button_style, 0, 0, -1, -1, "Delete", nullptr,
                                                 &TABLE_SAVED_LIST_DIALOG::handle_callback, this, 0,
                                                 WM_BUTTON_EVENT_CLICK);
    int32_t buttons_top = room_height;
    if (delete_button != nullptr) {
        buttons_top = room_height - delete_button->height;
        delete_button->move_to(0, clamp16(buttons_top));
        // Nothing is selected yet; select() enables both buttons.
        delete_button->set_enabled(false);
        add_child(delete_button, true);
    }
    rename_button = new (std::nothrow) WM_BUTTON(button_style, 0, 0, -1, -1, "Rename", nullptr,
                                                 &TABLE_SAVED_LIST_DIALOG::handle_callback, this, 0,
                                                 WM_BUTTON_EVENT_CLICK);
    if (rename_button != nullptr) {
        const int32_t left = delete_button != nullptr ? delete_button->width + x_gap : 0;
        buttons_top = std::min(buttons_top, room_height - rename_button->height);
        rename_button->move_to(clamp16(left), clamp16(room_height - rename_button->height));
        rename_button->set_enabled(false);
        add_child(rename_button, true);
    }

    const int32_t grid_top = (list_label != nullptr ? list_label->height : 0) + y_gap;
    // The grid's edges are inclusive, hence the -1. With the buttons' top at 176, a label 16 high
    // and a gap of 4, it runs from 20 to 171. When there is no room, the bottom is held at the
    // top.
    const int32_t grid_bottom = buttons_top - y_gap - 1;
    static const int16_t one_column[1] = {1};
    list_grid = new (std::nothrow) WM_GRID(
        0, clamp16(grid_top), clamp16(room_width - 1), clamp16(std::max(grid_bottom, grid_top)),
        clamp16(table_constant_of(skin, CONSTANT_DIALOG_DEFAULT_CONTROL_HEIGHT)), 1, one_column,
        table_style_of(skin, STYLE_DIALOG_LIST_GRID), table_style_of(skin, STYLE_DIALOG_LIST_SCROLLBAR), nullptr, nullptr);
    if (list_grid != nullptr)
        add_child(list_grid, true);
}

TABLE_SAVED_LIST_DIALOG::~TABLE_SAVED_LIST_DIALOG()
{
    // An open prompt reports to this dialog: it goes with it.
    if (ENTER_TEXT_DIALOG* prompt = live_prompt())
        wm_remove_popup(this, prompt, true);
    rename_prompt = nullptr;
}

// Fills the working list with copies, so that edits do not reach the saved list before
// hand_back().
void TABLE_SAVED_LIST_DIALOG::set_up(const PTRARRAY& saved)
{
    for (int32_t i = 0; i < saved.count; ++i) {
        if (void* copy = copy_entry(saved.get(i)))
            working.add(copy);
    }
    build_list();
}

const KELM_STRING* TABLE_SAVED_LIST_DIALOG::entry_name_at(int32_t index) const
{
    void* entry = working.get(index);
    return entry != nullptr ? name_of(entry) : nullptr;
}

// Compares pointers, not names, as two entries may share a name. Gives -1 when nothing is
// selected.
int32_t TABLE_SAVED_LIST_DIALOG::selected_index() const
{
    for (int32_t i = 0; i < working.count; ++i)
        if (working.get(i) == selected)
            return i;
    return -1;
}

// The prompt can be closed without this dialog hearing of it. The pointer is therefore looked up
// among the open popups before use, and forgotten when it is not there.
ENTER_TEXT_DIALOG* TABLE_SAVED_LIST_DIALOG::live_prompt()
{
    if (rename_prompt != nullptr && !wm_state.popups.contains(rename_prompt))
        rename_prompt = nullptr;
    return rename_prompt;
}

// Rebuilds the grid from the working list, highlights the selected entry and enables OK only once
// something has changed.
void TABLE_SAVED_LIST_DIALOG::build_list()
{
    if (list_grid != nullptr) {
        list_grid->clear(true);
        const WM_STYLE_SET* plain = table_style_of(skin, STYLE_DIALOG_LIST_ITEM);
        const WM_STYLE_SET* highlighted = table_style_of(skin, STYLE_DIALOG_LIST_ITEM_HIGHLIGHTED);
        for (int32_t i = 0; i < working.count; ++i) {
            void* entry = working.get(i);
            // The entry's index is the button's code: a click on a button
            // the next rebuild replaces finds the entry or nothing.
            list_grid->add_button_cell(0, i, name_of(entry)->c_str(), entry == selected ? highlighted : plain,
                                       &TABLE_SAVED_LIST_DIALOG::handle_callback, this, i, WM_BUTTON_EVENT_CLICK);
        }
    }
    enable_buttons_by_code(changed != 0, ok_value);
}

int32_t TABLE_SAVED_LIST_DIALOG::monitor()
{
    // Clicks only set the flag: rebuilding inside a click on an entry would clear the grid while
    // that button's callback is still running.
    if (refresh) {
        refresh = 0;
        build_list();
    }
    return DIALOG_BASE::monitor();
}

// Switches Delete and Rename with the selection. The highlight moves only when the grid is
// rebuilt, so callers set refresh too.
void TABLE_SAVED_LIST_DIALOG::select(void* entry)
{
    selected = entry;
    const bool any = selected != nullptr;
    if (delete_button != nullptr)
        delete_button->set_enabled(any);
    if (rename_button != nullptr)
        rename_button->set_enabled(any);
}

void TABLE_SAVED_LIST_DIALOG::delete_selected()
{
    const int32_t index = selected_index();
    if (index < 0)
        return;
    // From here until select() the selected pointer refers to an entry no longer in the list. Of
    // A, B, C, deleting B (index 1) selects C, and deleting C (index 2) selects B. Deleting the
    // only entry asks for index -1, which finds nothing and disables both buttons.
    working.remove_at(index);
    // The one after it moves into its place; the last gives way to the one
    // before it.
    select(working.get(index < working.count ? index : index - 1));
    refresh = 1;
    changed = 1;
    enable_buttons_by_code(true, ok_value);
}

// Opens one prompt at a time, starting from the entry's present name.
void TABLE_SAVED_LIST_DIALOG::open_rename_prompt()
{
    if (selected == nullptr || live_prompt() != nullptr)
        return;
    auto* prompt = new (std::nothrow) ENTER_TEXT_DIALOG(
        skin, rename_title, nullptr, "Enter Name", name_of(selected)->c_str(), TABLE_NAME_LIMIT, ENTER_TEXT_NEEDED,
        DIALOG_BUTTON_LAYOUT{"Cancel", 0, TABLE_RENAME_CANCEL, DIALOG_BUTTON_NEGATIVE},
        DIALOG_BUTTON_LAYOUT{"OK", 0, TABLE_RENAME_OK, DIALOG_BUTTON_POSITIVE}, &TABLE_SAVED_LIST_DIALOG::handle_callback,
        0);
    if (prompt == nullptr)
        return;
    // Its buttons carry this dialog, so that the answer finds its entry.
    for (DIALOG_BUTTON_SLOT& slot : prompt->buttons)
        if (slot.button != nullptr)
            slot.button->user_data = this;
    rename_prompt = prompt;
    wm_add_popup(prompt, this, false);
}

// Gives true only when the list was replaced. With no changes, no list or a failed copy it gives
// false and leaves the list as it was.
bool TABLE_SAVED_LIST_DIALOG::hand_back(PTRARRAY* list) const
{
    if (!changed || list == nullptr)
        return false;
    // Every copy is made before the list is touched: a failed copy keeps
    // the saved list as it was.
    PTRARRAY copies;
    // The temporary list deletes what it holds, so an early return also frees the copies made so
    // far.
    copies.delete_callback = working.delete_callback;
    for (int32_t i = 0; i < working.count; ++i) {
        void* copy = copy_entry(working.get(i));
        if (copy == nullptr || !copies.add(copy)) {
            // A copy that could not be added belongs to no list and has to be deleted here.
            if (copy != nullptr && working.delete_callback != nullptr)
                working.delete_callback(copy);
            return false;
        }
    }
    list->remove_all();
    for (int32_t i = 0; i < copies.count; ++i)
        list->add(copies.get(i));
    copies.delete_callback = nullptr;  // the list owns them now
    return true;
}

// Serves the dialog's own buttons, the rename prompt and the list entries, and the order of the
// tests matters. Senders come first because code 0 is shared, then the two rename codes; any other
// code is taken as an entry's index. The result 0 leaves the popups alone, while
// WM_RESULT_REMOVE_POPUP closes the prompt.
int32_t TABLE_SAVED_LIST_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* data, int32_t code)
{
    auto* dialog = static_cast<TABLE_SAVED_LIST_DIALOG*>(data);
    if (dialog == nullptr || sender == nullptr)
        return 0;
    if (sender == dialog->delete_button) {
        dialog->delete_selected();
        return 0;
    }
    if (sender == dialog->rename_button) {
        dialog->open_rename_prompt();
        return 0;
    }
    if (code == TABLE_RENAME_CANCEL) {
        dialog->rename_prompt = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    }
    if (code == TABLE_RENAME_OK) {
        ENTER_TEXT_DIALOG* prompt = dialog->live_prompt();
        // The same name may stand twice: entries are kept by place.
        if (prompt != nullptr && dialog->selected != nullptr) {
            dialog->name_of(dialog->selected)->set(prompt->get_text());
            dialog->refresh = 1;
            dialog->changed = 1;
            dialog->enable_buttons_by_code(true, dialog->ok_value);
        }
        // Forgotten before the result has the prompt removed, so no pointer to it is left behind.
        dialog->rename_prompt = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    }
    // A code from an outdated button may lie past the end of a shortened list; it then finds no
    // entry and the click is ignored.
    if (void* entry = dialog->working.get(code)) {
        dialog->select(entry);
        dialog->refresh = 1;
    }
    return 0;
}
