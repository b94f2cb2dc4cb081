/*
 * Drives a table's list dialogs as a user would, with clicks and typed text on a skinned test
 * bench. A test makes a table, opens a dialog from its menu, finds it again through the shared
 * table_prompts, and compares the table before and after "OK" or "Cancel". Input takes effect only
 * as frames run, so the helpers run frames after sending it. CATEGORISED builds the catalogues for
 * the column chooser tests; the saved-list tests use the fixture's plain one. Two tests compare a
 * dialog with a stored picture.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/sys/input.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/tables/column_chooser_dialog.h"
#include "ui/tables/table.h"
#include "ui/tables/table_filters_dialog.h"
#include "ui/tables/table_prompts.h"
#include "ui/tables/table_test_support.h"
#include "ui/tables/table_views_dialog.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"

namespace {

using table_test::TEST_OWNER;
using wm_test::WM_TEST_BENCH;

// Gives the first entry whose text matches exactly, or null, so a test can tell a missing entry
// from a disabled one.
WM_BUTTON* entry_named(WM_MENU* menu, const char* text)
{
    for (int32_t i = 0; i < menu->popup->item_count; ++i) {
        WM_BUTTON* item = menu->popup->get_item(i);
        if (item != nullptr && std::string(item->get_text()) == text)
            return item;
    }
    return nullptr;
}

WM_BUTTON* dialog_button(DIALOG_BASE* dialog, const char* caption)
{
    // Slots without a button or caption are passed over; building a std::string from a null
    // caption would be undefined.
    for (const DIALOG_BUTTON_SLOT& slot : dialog->buttons)
        if (slot.button != nullptr && slot.caption != nullptr && std::string(slot.caption) == caption)
            return slot.button;
    return nullptr;
}

bool button_enabled(DIALOG_BASE* dialog, const char* caption)
{
    WM_BUTTON* button = dialog_button(dialog, caption);
    // A missing button counts as disabled. An expected false therefore does not prove that the
    // button exists.
    return button != nullptr && button->enabled;
}

// A catalogue whose columns fall into categories: sizes[k] columns in
// category k (values 100 + k), ids counting from 1, the first `shown` of
// each category shown. No sizes: one category-less list of `plain` columns.
struct CATEGORISED {
    std::unique_ptr<TABLE_VIEW_COLUMN[]> columns;
    std::unique_ptr<TABLE_VIEW_CATEGORY[]> categories;
    std::vector<std::string> names;
    TABLE_VIEW view;

    CATEGORISED(const std::vector<int32_t>& sizes, int32_t shown, int32_t plain = 0)
    {
        int32_t total = plain;
        for (int32_t n : sizes)
            total += n;
        // One more element than there are columns: the view is given no count, and the last
        // element, left at its defaults, ends the list. The categories below are handled the same
        // way.
        columns = std::make_unique<TABLE_VIEW_COLUMN[]>(size_t(total) + 1);
        categories = std::make_unique<TABLE_VIEW_CATEGORY[]>(sizes.size() + 1);
        int16_t id = 1;
        size_t at = 0;
        for (size_t k = 0; k < sizes.size(); ++k) {
            names.push_back("Group " + std::to_string(k + 1));
            // The ids run on across the categories: sizes {3, 3} give ids 1 to 3 in category 100
            // and 4 to 6 in 101. Being shown is decided by the place within the category, so with
            // one shown these are ids 1 and 4.
            for (int32_t i = 0; i < sizes[k]; ++i, ++id, ++at) {
                const std::string title = "C" + std::to_string(id);
                columns[at].init("", "", title.c_str(), id, int16_t(100 + k), 0, 0, i < shown ? 1 : 0, -1,
                                 id == 1 ? 0 : -1, 0);
            }
        }
        // These carry the category -1, which matches none of the values from 100 up.
        for (int32_t i = 0; i < plain; ++i, ++id, ++at) {
            const std::string title = "C" + std::to_string(id);
            columns[at].init("", "", title.c_str(), id, -1, 0, 0, i < shown ? 1 : 0, -1, id == 1 ? 0 : -1, 0);
        }
        for (size_t k = 0; k < sizes.size(); ++k) {
            categories[k].name.set(names[k].c_str());
            categories[k].value = int16_t(100 + k);
        }
        TABLE_VIEW made("Default", columns.get(), sizes.empty() ? nullptr : categories.get());
        // The view is copied here, so a later change to the columns array does not reach it. A
        // test that changes flags builds its own view from the arrays.
        view.copy_from(made);
    }
};

class TableListDialogs : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        gs_grid_row_height = 20;
    }
    void TearDown() override
    {
        // The table is a child of the content area, so it has to go before the bench is taken
        // down.
        drop_table();
        SKINNED_BENCH::TearDown();
    }
    void drop_table()
    {
        if (table != nullptr)
            wm_areas[WM_AREA_CONTENT]->remove_child(table, true, false);
        // Cleared so that a second call, such as the one from TearDown after a test dropped the
        // table itself, does nothing.
        table = nullptr;
    }
    TABLE* make(const TABLE_VIEW& catalogue, uint32_t flags = TABLE_VIEW_MENU | TABLE_FILTER_MENU)
    {
        // A test may call this several times, once for each case; the table before is removed
        // first, so no more than one stands at a time.
        drop_table();
        owner.records = 12;
        table = new TABLE(20, 40, 620, 320, catalogue, &TEST_OWNER::callback, reinterpret_cast<intptr_t>(&owner),
                          flags, nullptr, nullptr, nullptr);
        wm_areas[WM_AREA_CONTENT]->add_child(table, false);
        // One frame lets the new table take its place before a test clicks on it.
        frames(1);
        return table;
    }
    void frames(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i)
            WM_TEST_BENCH::frame();
    }
    // A menu entry clicked as the user does: the menu opened, the entry hit.
    void choose(WM_MENU* menu, const char* text)
    {
        // A failed ASSERT leaves only this helper, not the test. The tests therefore assert again
        // that the dialog they wanted is there.
        ASSERT_NE(menu, nullptr);
        click_centre(menu);
        // The menu needs frames to open before its entry can be hit.
        frames(3);
        WM_BUTTON* item = entry_named(menu, text);
        ASSERT_NE(item, nullptr) << text;
        ASSERT_TRUE(item->enabled) << text;
        click_centre(item);
        frames(3);
    }
    // Typed characters reach the focused input a few a frame.
    void type(const char* typed)
    {
        for (const char* at = typed; *at != '\0'; ++at) {
            // The event is zeroed, so the single character is followed by the terminator that
            // makes it a string.
            SDL_Event event{};
            event.type = SDL_TEXTINPUT;
            event.text.text[0] = *at;
            WM_TEST_BENCH::send(event);
            frames(1);
        }
        // Runs on until the queued keys are used up, but for 20 frames at most, so that input
        // nobody takes cannot hang the test.
        for (int32_t i = 0; i < 20 && key_queue_count() > 0; ++i)
            frames(1);
    }
    void press(DIALOG_BASE* dialog, const char* caption)
    {
        ASSERT_NE(dialog, nullptr) << caption;
        frames(2);
        WM_BUTTON* button = dialog_button(dialog, caption);
        ASSERT_NE(button, nullptr) << caption;
        click_centre(button);
        // The click may have closed the dialog, so it is not touched again after this.
        frames(2);
    }
    void add_filters(const std::vector<const char*>& names)
    {
        for (const char* name : names) {
            TABLE_FILTER filter;
            filter.name.set(name);
            table->add_saved_filter(filter);
        }
        frames(1);
    }
    void add_views(const std::vector<const char*>& names)
    {
        for (const char* name : names) {
            TABLE_VIEW view;
            // Starts from the table's current view, so the saved views differ from it in name
            // alone.
            view.copy_from(table->current_view);
            view.name.set(name);
            table->add_saved_view(view);
        }
        frames(1);
    }
    TABLE_FILTERS_DIALOG* filters_dialog() const
    {
        // Null both when the slot is empty and when it holds a dialog of another type, so one
        // ASSERT_NE covers both.
        return dynamic_cast<TABLE_FILTERS_DIALOG*>(table_prompts.filters_dialog);
    }
    TABLE_VIEWS_DIALOG* views_dialog() const { return dynamic_cast<TABLE_VIEWS_DIALOG*>(table_prompts.views_dialog); }
    TABLE_VIEW_COLUMNS_DIALOG* chooser() const
    {
        return dynamic_cast<TABLE_VIEW_COLUMNS_DIALOG*>(table_prompts.column_chooser);
    }
    // The names in the dialog's list as the user sees them; a "*" marks the
    // highlighted one.
    static std::vector<std::string> listed(TABLE_SAVED_LIST_DIALOG* dialog)
    {
        std::vector<std::string> texts;
        int32_t cached = -1;
        // The selection is recognised by its look: an entry counts as highlighted when its
        // background has the colour of the highlighted style. That checks what the user sees
        // rather than the dialog's own record of the selection.
        const WM_STYLE_SET* lit = get_style_set(nullptr, STYLE_DIALOG_LIST_ITEM_HIGHLIGHTED, &wm_skin, &cached);
        for (int32_t r = 0; r < dialog->list_grid->row_count; ++r) {
            auto* button = static_cast<WM_BUTTON*>(dialog->list_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r}));
            if (button == nullptr)
                continue;
            texts.push_back(std::string(button->get_text()) + (button->background_colour == lit->bg_colour ? "*" : ""));
        }
        return texts;
    }
    void click_entry(TABLE_SAVED_LIST_DIALOG* dialog, int32_t row)
    {
        // The row is that of the list's grid, counted from 0.
        WM_SCREEN_OBJECT* cell = dialog->list_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{row});
        ASSERT_NE(cell, nullptr) << row;
        click_centre(cell);
        frames(1);
    }
    // The entries are untyped, so this is for lists of filters only. A list of views goes through
    // view_names, which casts to TABLE_VIEW.
    static std::vector<std::string> names_of(const PTRARRAY& list)
    {
        std::vector<std::string> names;
        for (int32_t i = 0; i < list.count; ++i)
            names.emplace_back(static_cast<const TABLE_FILTER*>(list.get(i))->name.c_str());
        return names;
    }
    static std::vector<std::string> view_names(const PTRARRAY& list)
    {
        std::vector<std::string> names;
        for (int32_t i = 0; i < list.count; ++i)
            names.emplace_back(static_cast<const TABLE_VIEW*>(list.get(i))->name.c_str());
        return names;
    }

    table_test::CATALOGUE plain{4, 1};
    TEST_OWNER owner;
    // Null while no table stands; make and drop_table keep it so.
    TABLE* table = nullptr;
};

// ---- The saved-list dialogs -------------------------------------------------------

TEST_F(TableListDialogs, DeletingMovesTheSelectionAndOnlyOkHandsTheListBack)
{
    // After a deletion the selection stays at the same index if an entry has moved up into it:
    // taking "Middle" at 1 selects "Right", now at 1. Taking the last one at 2 selects 1 instead.
    struct CASE {
        std::vector<const char*> saved;
        int32_t clicked;
        std::vector<std::string> after;  // the list after "Delete", "*" the selection
        bool buttons_on;
    };
    const CASE cases[] = {
        {{"Left", "Middle", "Right"}, 1, {"Left", "Right*"}, true},  // the next one
        {{"Left", "Middle", "Right"}, 2, {"Left", "Middle*"}, true},   // the last: the one before
        {{"Only"}, 0, {}, false},                                     // none left: both off
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.clicked);
        // A new table for each case, so the saved filters start from nothing.
        make(plain.view);
        add_filters(c.saved);
        choose(table->filter_menu, "Edit Filters...");
        TABLE_FILTERS_DIALOG* dialog = filters_dialog();
        ASSERT_NE(dialog, nullptr);
        // Runs one more frame before the state of the buttons is read.
        frames(1);
        EXPECT_STREQ(dialog->get_title(), "Edit Filters");
        EXPECT_EQ(dialog->dialog_id, 3);
        EXPECT_FALSE(button_enabled(dialog, "OK")) << "nothing changed yet";
        EXPECT_FALSE(dialog->delete_button->enabled);
        EXPECT_FALSE(dialog->rename_button->enabled);

        click_entry(dialog, c.clicked);
        EXPECT_TRUE(dialog->delete_button->enabled);
        EXPECT_TRUE(dialog->rename_button->enabled);
        EXPECT_FALSE(button_enabled(dialog, "OK")) << "a selection is no change";
        click_centre(dialog->delete_button);
        frames(1);
        EXPECT_EQ(listed(dialog), c.after);
        EXPECT_EQ(dialog->delete_button->enabled, c.buttons_on);
        EXPECT_EQ(dialog->rename_button->enabled, c.buttons_on);
        // The deletion is the first real change, so "OK" comes on now, even when the list has
        // become empty.
        EXPECT_TRUE(button_enabled(dialog, "OK"));
        // The dialog works on its own copies, so the table still has the full number of filters.
        EXPECT_EQ(table->saved_filters.count, int32_t(c.saved.size())) << "nothing reaches the table before OK";

        press(dialog, "OK");
        EXPECT_EQ(table_prompts.filters_dialog, nullptr);
        EXPECT_EQ(wm_count_shown_popups(), 0);
        std::vector<std::string> kept;
        // Strips the selection mark. For a name without "*" find gives npos, and substr then keeps
        // the whole name.
        for (const std::string& name : c.after)
            kept.push_back(name.substr(0, name.find('*')));
        EXPECT_EQ(names_of(table->saved_filters), kept);
    }
    // The last case deleted every entry: the menu has nothing to edit.
    WM_BUTTON* edit = entry_named(table->filter_menu, "Edit Filters...");
    // This relies on the case that empties its list standing last in the table above, since each
    // round replaces the table.
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->enabled);
}

// The counterpart for views: deletions in the working list must leave no trace in the table once
// the dialog is cancelled.
TEST_F(TableListDialogs, CancelDropsTheWorkingList)
{
    make(plain.view);
    add_views({"Batting", "Pitching"});
    choose(table->view_menu, "Edit Views...");
    TABLE_VIEWS_DIALOG* dialog = views_dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->get_title(), "Edit Views");
    EXPECT_EQ(dialog->dialog_id, 5);
    click_entry(dialog, 0);
    click_centre(dialog->delete_button);
    frames(1);
    // No new selection is needed, because the first deletion moved it to the remaining entry.
    click_centre(dialog->delete_button);
    frames(1);
    EXPECT_TRUE(listed(dialog).empty());
    press(dialog, "Cancel");
    EXPECT_EQ(table_prompts.views_dialog, nullptr);
    EXPECT_EQ(view_names(table->saved_views), (std::vector<std::string>{"Batting", "Pitching"}));
    // The entry is still enabled because the table kept both views.
    EXPECT_TRUE(entry_named(table->view_menu, "Edit Views...")->enabled);
}

TEST_F(TableListDialogs, RenamingToANameAlreadyThereIsAccepted)
{
    make(plain.view);
    add_views({"Batting", "Pitching", "Fielding"});
    choose(table->view_menu, "Edit Views...");
    TABLE_VIEWS_DIALOG* dialog = views_dialog();
    ASSERT_NE(dialog, nullptr);
    // Row 1 is "Pitching", the name the prompt must offer below.
    click_entry(dialog, 1);

    // The prompt's "Cancel" changes nothing.
    click_centre(dialog->rename_button);
    frames(2);
    ASSERT_NE(dialog->rename_prompt, nullptr);
    press(dialog->rename_prompt, "Cancel");
    // The dialog forgets the prompt when it closes, so a second click on the rename button opens a
    // new one.
    EXPECT_EQ(dialog->rename_prompt, nullptr);
    // A cancelled prompt is no change, so there is still nothing to confirm.
    EXPECT_FALSE(button_enabled(dialog, "OK"));

    click_centre(dialog->rename_button);
    frames(2);
    ENTER_TEXT_DIALOG* prompt = dialog->rename_prompt;
    ASSERT_NE(prompt, nullptr);
    EXPECT_STREQ(prompt->get_title(), "Rename View");
    EXPECT_STREQ(prompt->get_text(), "Pitching");
    // The typed name replaces the old one, letter by letter.
    for (size_t i = 0; i < std::strlen("Pitching"); ++i)
        key(SDLK_BACKSPACE);
    // The eight backspaces have emptied the input, so the text is now exactly what is typed here.
    type("Batting");
    EXPECT_STREQ(prompt->get_text(), "Batting");
    press(prompt, "OK");
    EXPECT_EQ(dialog->rename_prompt, nullptr);
    frames(1);
    // The renamed entry keeps its place and its selection. The equal name in row 0 is neither
    // refused nor merged.
    EXPECT_EQ(listed(dialog), (std::vector<std::string>{"Batting", "Batting*", "Fielding"}));
    EXPECT_TRUE(button_enabled(dialog, "OK"));
    press(dialog, "OK");
    // Both entries with the same name reach the table, in the order of the list.
    EXPECT_EQ(view_names(table->saved_views), (std::vector<std::string>{"Batting", "Batting", "Fielding"}));
}

TEST_F(TableListDialogs, ANameIsCutToTwentyCharacters)
{
    make(plain.view);
    add_filters({"Short"});
    choose(table->filter_menu, "Edit Filters...");
    TABLE_FILTERS_DIALOG* dialog = filters_dialog();
    ASSERT_NE(dialog, nullptr);
    click_entry(dialog, 0);
    click_centre(dialog->rename_button);
    frames(2);
    ASSERT_NE(dialog->rename_prompt, nullptr);
    EXPECT_STREQ(dialog->rename_prompt->get_title(), "Rename Filter");
    // The prompt opens with the old name, and its letters count too: after the 5 of "Short" there
    // is room for 15 of the 26 typed here.
    type("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(std::strlen(dialog->rename_prompt->get_text()), 20u);
}

// Two popups are open, the dialog and the prompt on top of it, when their table is removed. Both
// must close with it and the shared slot must be emptied.
TEST_F(TableListDialogs, ATableGoingAwayTakesTheDialogAndItsPrompt)
{
    make(plain.view);
    add_filters({"One", "Two"});
    choose(table->filter_menu, "Edit Filters...");
    TABLE_FILTERS_DIALOG* dialog = filters_dialog();
    ASSERT_NE(dialog, nullptr);
    click_entry(dialog, 0);
    click_centre(dialog->rename_button);
    frames(2);
    ASSERT_NE(dialog->rename_prompt, nullptr);
    // From here on the dialog pointer is stale, so the checks below read only the shared slot and
    // the popup count.
    drop_table();
    EXPECT_EQ(table_prompts.filters_dialog, nullptr);
    EXPECT_EQ(wm_count_shown_popups(), 0);
    // A few more frames would bring to light anything that still refers to the removed dialogs.
    frames(2);
}

TEST_F(TableListDialogs, ListDialogLooksAsDesigned)
{
    make(plain.view);
    add_filters({"Left-handed hitters", "Prospects", "Veterans over 33"});
    choose(table->filter_menu, "Edit Filters...");
    TABLE_FILTERS_DIALOG* dialog = filters_dialog();
    ASSERT_NE(dialog, nullptr);
    // Selects the middle entry so that the picture holds a highlighted row and enabled buttons.
    click_entry(dialog, 1);
    frames(3);
    EXPECT_TRUE(dialog_test::snapshot("table_filters_dialog", dialog_test::rect_of(dialog)));
}

// ---- The column chooser ---------------------------------------------------------------

TEST_F(TableListDialogs, TheLargestCategorySetsSizeAndBoxesARow)
{
    struct CASE {
        std::vector<int32_t> sizes;
        int32_t plain;
        const char* width_name;
        const char* height_name;
        int32_t per_row;
    };
    // The limits lie between 10 and 11 and between 21 and 22. What counts is the largest category,
    // not the sum: {10, 4} has 14 columns and still gives 2 boxes a row, {21, 2} has 23 and gives
    // 3. Nor is it the first one, as {3, 11} and {2, 22} show. A catalogue without categories is
    // measured by its whole list.
    const CASE cases[] = {
        {{10, 4}, 0, CONSTANT_TABLE_VIEW_COLUMNS_DIALOG_WIDTH, CONSTANT_TABLE_VIEW_COLUMNS_DIALOG_HEIGHT, 2},
        {{3, 11}, 0, CONSTANT_TABLE_VIEW_COLUMNS_DIALOG_WIDTH_MEDIUM, CONSTANT_TABLE_VIEW_COLUMNS_DIALOG_HEIGHT_MEDIUM, 3},
        {{21, 2}, 0, CONSTANT_TABLE_VIEW_COLUMNS_DIALOG_WIDTH_MEDIUM, CONSTANT_TABLE_VIEW_COLUMNS_DIALOG_HEIGHT_MEDIUM, 3},
        {{2, 22}, 0, CONSTANT_TABLE_VIEW_COLUMNS_DIALOG_WIDTH_LARGE, CONSTANT_TABLE_VIEW_COLUMNS_DIALOG_HEIGHT_LARGE, 4},
        {{}, 12, CONSTANT_TABLE_VIEW_COLUMNS_DIALOG_WIDTH_MEDIUM, CONSTANT_TABLE_VIEW_COLUMNS_DIALOG_HEIGHT_MEDIUM, 3},
        {{}, 9, CONSTANT_TABLE_VIEW_COLUMNS_DIALOG_WIDTH, CONSTANT_TABLE_VIEW_COLUMNS_DIALOG_HEIGHT, 2},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.width_name + std::to_string(c.plain));
        CATEGORISED catalogue(c.sizes, 1, c.plain);
        make(catalogue.view);
        choose(table->view_menu, "Customize...");
        TABLE_VIEW_COLUMNS_DIALOG* dialog = chooser();
        ASSERT_NE(dialog, nullptr);
        EXPECT_STREQ(dialog->get_title(), "Customize View");
        EXPECT_EQ(dialog->dialog_id, 4);
        int16_t cached = -1;
        EXPECT_EQ(dialog->width, get_skin_constant(c.width_name, &wm_skin, &cached));
        // Set back to -1 so that the height is looked up afresh and not through what was
        // remembered for the width's name.
        cached = -1;
        EXPECT_EQ(dialog->height, get_skin_constant(c.height_name, &wm_skin, &cached) + 8);
        EXPECT_EQ(dialog->per_row, c.per_row);
        EXPECT_EQ(dialog->grid->column_count, c.per_row);
        // Closed before the next round, which makes a new table.
        press(dialog, "Cancel");
        EXPECT_EQ(table_prompts.column_chooser, nullptr);
    }
}

TEST_F(TableListDialogs, BoxesFillTheGridColumnByColumn)
{
    // 11 columns in the first category give 3 boxes a row; the second
    // holds 7: rows of 3, filled 3, 3, 1.
    CATEGORISED catalogue({11, 7}, 2);
    make(catalogue.view);
    choose(table->view_menu, "Customize...");
    TABLE_VIEW_COLUMNS_DIALOG* dialog = chooser();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->panel, nullptr);
    // The chooser opens on the tab of the first column, here id 1 in category 100.
    EXPECT_EQ(dialog->selected_category, 100) << "the first column's category";
    ASSERT_EQ(dialog->panel->tab_buttons.size(), 2u);
    click_centre(dialog->panel->tab_buttons[1]);
    frames(2);
    // Asserted because the boxes read below belong to the selected tab.
    ASSERT_EQ(dialog->selected_category, 101);
    // The second category starts at id 12, after the 11 of the first, and its first two columns
    // are shown, hence "C12+" and "C13+". By itself its size of 7 would give 2 boxes a row; the 3
    // comes from the larger category and holds for both tabs.
    std::vector<std::vector<std::string>> by_grid_column(3);
    for (int32_t c = 0; c < 3; ++c)
        for (int32_t r = 0; r < dialog->grid->row_count; ++r)
            if (auto* box = static_cast<WM_CHECK_BOX*>(dialog->grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r})))
                by_grid_column[size_t(c)].push_back(std::string(box->label->get_text()) +
                                                    (box->is_checked() ? "+" : ""));
    EXPECT_EQ(by_grid_column, (std::vector<std::vector<std::string>>{
                                  {"C12+", "C13+", "C14"}, {"C15", "C16", "C17"}, {"C18"}}));
}

TEST_F(TableListDialogs, OkNeedsAShownColumn)
{
    // One shown column in each category makes ids 1 and 4 visible. Hiding 4 below leaves a single
    // tick in the whole dialog.
    CATEGORISED catalogue({3, 3}, 1);
    make(catalogue.view);
    // Only column 1 stays shown.
    for (int16_t id : {4})
        table->current_view.set_column_shown(id, false);
    choose(table->view_menu, "Customize...");
    TABLE_VIEW_COLUMNS_DIALOG* dialog = chooser();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(button_enabled(dialog, "OK"));
    WM_CHECK_BOX* first = dialog->find_box(1);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->is_checked());
    // The click goes to the box's own button; the check box also has a label beside it.
    click_centre(first->box);
    EXPECT_FALSE(first->is_checked());
    EXPECT_FALSE(button_enabled(dialog, "OK")) << "no column left to show";
    // Any column will do, not just the one that was ticked off. Ticking 3 brings "OK" back.
    click_centre(dialog->find_box(3)->box);
    EXPECT_TRUE(button_enabled(dialog, "OK"));
    press(dialog, "OK");
    EXPECT_EQ(table_prompts.column_chooser, nullptr);
    ASSERT_EQ(table->current_view.shown_count(), 1);
    // The table takes the new choice over: column 1 is gone and 3 stands alone.
    EXPECT_EQ(table->current_view.get_shown_column(0)->id, 3);
}

TEST_F(TableListDialogs, ClearEmptiesOnlyTheShownTab)
{
    CATEGORISED catalogue({3, 3}, 2);
    // A fixed column: its box cannot be ticked off by hand, "Clear" takes it
    // too, and applying the view gives it back.
    catalogue.columns[1].flags |= TABLE_COLUMN_FIXED_VISIBILITY;
    // The catalogue's own view was copied before the flag was set, so a new one is built from the
    // changed arrays.
    TABLE_VIEW fixed("Default", catalogue.columns.get(), catalogue.categories.get());
    make(fixed);
    choose(table->view_menu, "Customize...");
    TABLE_VIEW_COLUMNS_DIALOG* dialog = chooser();
    ASSERT_NE(dialog, nullptr);
    WM_CHECK_BOX* fixed_box = dialog->find_box(2);
    ASSERT_NE(fixed_box, nullptr);
    // The user cannot untick a fixed column, although "Clear" below does.
    EXPECT_FALSE(fixed_box->box->enabled);
    press(dialog, "Clear");
    for (int16_t id : {1, 2, 3})
        EXPECT_FALSE(dialog->find_box(id)->is_checked()) << id;
    // Columns 4 and 5 in the second category are still ticked. "OK" looks at the whole view, not
    // just the open tab.
    EXPECT_TRUE(button_enabled(dialog, "OK")) << "the other tab still shows columns";
    click_centre(dialog->panel->tab_buttons[1]);
    frames(2);
    EXPECT_TRUE(dialog->find_box(4)->is_checked());
    EXPECT_TRUE(dialog->find_box(5)->is_checked());
    press(dialog, "Clear");
    // Now nothing is ticked. The fixed column does not count in its favour, although applying the
    // view would bring it back.
    EXPECT_FALSE(button_enabled(dialog, "OK"));
    click_centre(dialog->find_box(6)->box);
    press(dialog, "OK");
    std::vector<int16_t> shown;
    for (int32_t n = 0; n < table->current_view.shown_count(); ++n)
        shown.push_back(table->current_view.get_shown_column(n)->id);
    // Column 6 was ticked by hand. Column 2 was cleared in the dialog and is shown again because
    // its visibility is fixed.
    EXPECT_EQ(shown, (std::vector<int16_t>{2, 6})) << "the fixed column comes back from the catalogue";
}

TEST_F(TableListDialogs, ThreeTimesGivesThreeRecordsARow)
{
    CATEGORISED catalogue({4}, 2);
    make(catalogue.view, TABLE_VIEW_MENU | TABLE_FILTER_MENU | TABLE_REPEAT_CHOICE);
    // Measured before the change, to compare with the page after it whatever the height of the
    // table.
    const int32_t one_a_row = table->records_per_page();
    choose(table->view_menu, "Customize...");
    TABLE_VIEW_COLUMNS_DIALOG* dialog = chooser();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->repeat_list, nullptr);
    // A value of 1 is "Once", a single set of columns.
    EXPECT_EQ(dialog->repeat_list->selected_value, 1);
    EXPECT_STREQ(dialog->repeat_label->get_text(), "Repeat Columns");
    EXPECT_LT(dialog->panel->y + dialog->panel->height, dialog->repeat_list->y) << "the panel leaves the list room";
    std::vector<std::string> choices;
    for (int32_t i = 0; i < dialog->repeat_list->popup->item_count; ++i)
        choices.emplace_back(dialog->repeat_list->popup->get_item(i)->get_text());
    EXPECT_EQ(choices, (std::vector<std::string>{"Once", "Twice", "Three Times", "Four Times", "Five Times",
                                                 "Six Times", "Seven Times", "Eight Times"}));
    click_centre(dialog->repeat_list);
    frames(3);
    ASSERT_TRUE(dialog->repeat_list->popup->shown);
    // Entries count from 0 and repeats from 1, so entry 2 is "Three Times" and sets the repeat to
    // 3.
    click_centre(dialog->repeat_list->popup->get_item(2));
    frames(3);
    // The choice is already in the working view here, while the table gets it only with "OK".
    EXPECT_EQ(dialog->working.repeat, 3);
    press(dialog, "OK");
    frames(2);
    EXPECT_EQ(table->repeat_count(), 3);
    EXPECT_EQ(table->records_per_page(), 3 * one_a_row);
    // Two columns are shown, so the grid ends up with 3 * 2 = 6 columns.
    EXPECT_EQ(table->grid->column_count, 3 * table->current_view.shown_count());
}

TEST_F(TableListDialogs, AViewWithTwentyFiveCategoriesOffersTheFirstTwenty)
{
    // One column a category; the first column lies in a category beyond
    // the tabs, so the first tab opens.
    std::vector<int32_t> sizes(25, 1);
    CATEGORISED catalogue(sizes, 1);
    make(catalogue.view);
    // Leaves 22 and 24 shown among the columns beyond the tabs, so the check at the end sees both
    // states.
    for (int16_t id : {21, 23, 25})
        table->current_view.set_column_shown(id, false);
    // The first listed column moves to category 122 (the 23rd).
    table->current_view.get_column(0)->category = 122;
    choose(table->view_menu, "Customize...");
    TABLE_VIEW_COLUMNS_DIALOG* dialog = chooser();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->tab_count, COLUMN_CHOOSER_TAB_LIMIT);
    EXPECT_EQ(dialog->panel->tab_buttons.size(), size_t(COLUMN_CHOOSER_TAB_LIMIT));
    EXPECT_EQ(dialog->selected_category, 100) << "the first tab";
    // The second tab holds just column 2, which makes the effect of "Clear" easy to follow.
    click_centre(dialog->panel->tab_buttons[1]);
    frames(2);
    ASSERT_EQ(dialog->selected_category, 101);
    press(dialog, "Clear");
    EXPECT_FALSE(dialog->find_box(2)->is_checked());
    press(dialog, "OK");
    // Columns without a tab cannot be edited here, so "OK" must hand them back as they were: 21,
    // 23 and 25 hidden, 22 and 24 shown.
    for (int16_t id = 21; id <= 25; ++id)
        EXPECT_EQ(table->current_view.find_column(id)->shown, (id == 21 || id == 23 || id == 25) ? 0 : 1) << id;
    // The cleared column shows that the edit itself was taken over along with the untouched rest.
    EXPECT_EQ(table->current_view.find_column(2)->shown, 0);
}

TEST_F(TableListDialogs, ChooserLooksAsDesigned)
{
    CATEGORISED catalogue({5, 11, 3}, 3);
    catalogue.columns[1].flags |= TABLE_COLUMN_FIXED_VISIBILITY;
    // Built after the flag was set, so that the picture includes a fixed column's disabled box.
    TABLE_VIEW view("Default", catalogue.columns.get(), catalogue.categories.get());
    // The repeat choice adds the list below the panel to the picture. The largest category has 11
    // columns, so there are 3 boxes a row.
    make(view, TABLE_VIEW_MENU | TABLE_FILTER_MENU | TABLE_REPEAT_CHOICE);
    choose(table->view_menu, "Customize...");
    TABLE_VIEW_COLUMNS_DIALOG* dialog = chooser();
    ASSERT_NE(dialog, nullptr);
    frames(3);
    EXPECT_TRUE(dialog_test::snapshot("table_view_columns_dialog", dialog_test::rect_of(dialog)));
}

}  // namespace
