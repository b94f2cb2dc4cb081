/*
 * Builds real tables on a window test bench, drives their view and filter menus, and checks the
 * entries, titles, prompts, saved lists, sort keys and header lines that result. The fixture's
 * make() puts a table in the content area; a test then changes it, runs frames so that the menus
 * catch up, and picks an entry, either through choose(), which calls TABLE::handle_callback
 * directly, or with a mouse click. The prompts and questions this opens are reached through the
 * shared table_prompts slots, which go back to null when the dialog closes.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sys/input.h"
#include "ui/app/app_startup.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/tables/table.h"
#include "ui/tables/table_prompts.h"
#include "ui/tables/table_test_support.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/script.h"

namespace {

using table_test::CATALOGUE;
using table_test::TEST_OWNER;
using wm_test::WM_TEST_BENCH;

// The entries of a menu as its user sees them; "-" for a separator, a
// trailing "~" for a disabled entry.
std::vector<std::string> entries_of(WM_MENU* menu)
{
    std::vector<std::string> texts;
    for (int32_t i = 0; i < menu->popup->item_count; ++i) {
        // Separators are dealt with before get_item(), whose result is used below without a null
        // test.
        if (menu->popup->is_separator(i)) {
            texts.push_back("-");
            continue;
        }
        const WM_BUTTON* item = menu->popup->get_item(i);
        texts.push_back(std::string(item->get_text()) + (item->enabled ? "" : "~"));
    }
    return texts;
}

// Finds the first entry whose text matches exactly, enabled or not; the "~" that entries_of() adds
// is no part of the text. Gives null when no entry matches.
WM_BUTTON* entry_named(WM_MENU* menu, const char* text)
{
    for (int32_t i = 0; i < menu->popup->item_count; ++i) {
        WM_BUTTON* item = menu->popup->get_item(i);
        if (item != nullptr && std::string(item->get_text()) == text)
            return item;
    }
    return nullptr;
}

// Matches the caption kept in the dialog's slot, not the button's own text, and passes over slots
// that lack a button or a caption.
WM_BUTTON* dialog_button(DIALOG_BASE* dialog, const char* caption)
{
    for (const DIALOG_BUTTON_SLOT& slot : dialog->buttons)
        if (slot.button != nullptr && slot.caption != nullptr && std::string(slot.caption) == caption)
            return slot.button;
    return nullptr;
}

// Owns the catalogue and the record owner that the table is built on, while the content area holds
// the table itself. The table pointer is only a handle: a test that removes the table must clear
// it or call make() again, or TearDown() removes the same table twice.
class TableMenus : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        // Set before make() builds a table, so that layouts and snapshots rest on a known row
        // height.
        gs_grid_row_height = 20;
    }
    void TearDown() override
    {
        // The table goes while the bench is still up, and before the catalogue and owner members
        // it was built on are destroyed.
        if (table != nullptr)
            wm_areas[WM_AREA_CONTENT]->remove_child(table, true, false);
        // Lets go of Shift even if a test ended with it held, so that later clicks are plain ones.
        WM_TEST_BENCH::key(SDLK_LSHIFT, false);
        SKINNED_BENCH::TearDown();
    }
    // Builds a table with its top left at 20, 40 and shows it for one frame, so that the menus
    // exist when a test reads them. The record count is set first because the table asks the owner
    // through the callback.
    TABLE* make(uint32_t flags, int16_t right = 620, int16_t bottom = 320)
    {
        owner.records = 12;
        table = new TABLE(20, 40, right, bottom, catalogue.view, &TEST_OWNER::callback,
                          reinterpret_cast<intptr_t>(&owner), flags, nullptr, nullptr, nullptr);
        wm_areas[WM_AREA_CONTENT]->add_child(table, false);
        WM_TEST_BENCH::frame();
        return table;
    }
    // A menu entry chosen as the menu reports it.
    int32_t choose(WM_MENU* menu, const char* text)
    {
        // Goes past the mouse and the enabled state: the entry's own code is handed to the table's
        // handler, so a disabled entry can be chosen too. A missing entry fails the test and gives
        // -1, which differs from the handler's 0.
        WM_BUTTON* item = entry_named(menu, text);
        EXPECT_NE(item, nullptr) << text;
        return item ? TABLE::handle_callback(item, table, item->callback_code) : -1;
    }
    // Types a name into the open name prompt.
    void enter_name(const char* name)
    {
        // An ASSERT in a helper leaves only the helper; the test itself runs on after the failure.
        ASSERT_NE(table_prompts.name_prompt, nullptr);
        // The text is set directly instead of key by key, so the positive button is brought up to
        // date by hand before a test presses it.
        table_prompts.name_prompt->input->set_text(name);
        table_prompts.name_prompt->update_positive_button();
    }
    // Clicks a button of a dialog once the dialog has settled (a message box
    // grows to its text in its first frames).
    void press(DIALOG_BASE* dialog, const char* caption)
    {
        ASSERT_NE(dialog, nullptr) << caption;
        frames(3);
        // Looked up after the frames, so the click goes to where the button has come to rest.
        WM_BUTTON* button = dialog_button(dialog, caption);
        ASSERT_NE(button, nullptr) << caption;
        click_centre(button);
    }
    void frames(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i)
            WM_TEST_BENCH::frame();
    }
    // Gives an empty string when no question is open, so a missing question shows up as a failed
    // comparison and not as a crash.
    std::string question_text() const
    {
        return table_prompts.question && table_prompts.question->text_box ? table_prompts.question->text_box->get_text()
                                                                         : "";
    }

    // The view made from these arguments shows four columns and starts sorted by column 1. Tests
    // count on both: hiding one column leaves 3 shown, and "Default" brings back 4.
    CATALOGUE catalogue{4, 1};
    TEST_OWNER owner;
    TABLE* table = nullptr;
};

TEST_F(TableMenus, EntriesFollowTheFlagsAndTheSavedLists)
{
    // An untouched view has nothing to save, and with no saved views or filters there is nothing
    // to edit, so those entries start disabled.
    make(TABLE_VIEW_MENU | TABLE_FILTER_MENU);
    EXPECT_EQ(entries_of(table->view_menu),
              (std::vector<std::string>{"Customize...", "Save View...~", "-", "Default", "-", "Edit Views...~"}));
    EXPECT_EQ(entries_of(table->filter_menu), (std::vector<std::string>{"Customize...", "Save Filter...~",
                                                                        "Clear Filter~", "-", "Edit Filters...~"}));
    TABLE_VIEW saved;
    saved.copy_from(catalogue.view);
    saved.name.set("Mine");
    table->add_saved_view(saved);
    // The menus take up a changed list in the next frame, so a frame must pass before the entries
    // are read.
    frames(1);
    EXPECT_EQ(entries_of(table->view_menu), (std::vector<std::string>{"Customize...", "Save View...~", "-", "Default",
                                                                      "-", "Mine", "-", "Edit Views..."}));
    EXPECT_EQ(table->filter_menu->x, table->view_menu->x + table->view_menu->width + 4) << "right of the view menu";
    // With two menus the ring closes on itself: each one's next is the other.
    EXPECT_EQ(table->view_menu->ring_next, table->filter_menu);
    EXPECT_EQ(table->filter_menu->ring_next, table->view_menu);

    WM_TEST_BENCH::frame();
    wm_areas[WM_AREA_CONTENT]->remove_child(table, true, false);
    // The ONLY flags drop the entries for customising, saving and editing. What stays is the
    // built-in entry and the saved names, so the filter menu, with no saved filter, is down to one
    // disabled entry.
    make(TABLE_VIEW_MENU | TABLE_VIEW_MENU_VIEWS_ONLY | TABLE_FILTER_MENU | TABLE_FILTER_MENU_FILTERS_ONLY);
    table->add_saved_view(saved);
    frames(1);
    EXPECT_EQ(entries_of(table->view_menu), (std::vector<std::string>{"Default", "-", "Mine"}));
    EXPECT_EQ(entries_of(table->filter_menu), (std::vector<std::string>{"Clear Filter~"}));
}

// The title has three cases: NONE without conditions, Custom for conditions without a name, and
// the filter's own name once it has one.
TEST_F(TableMenus, TheFilterMenusTitleNamesTheFilter)
{
    make(TABLE_VIEW_MENU | TABLE_FILTER_MENU);
    EXPECT_STREQ(table->filter_menu->get_text(), "Filter : NONE");
    EXPECT_STREQ(table->view_menu->get_text(), "View : Default");
    TABLE_FILTER filter;
    for (int16_t id : {1, 2}) {
        TABLE_FILTER_CONDITION condition;
        condition.field_id = id;
        condition.enabled = 1;
        filter.add_condition(condition);
    }
    table->set_filter(filter);
    frames(1);
    EXPECT_STREQ(table->filter_menu->get_text(), "Filter : Custom");
    // Setting a filter makes it current but does not save it: saving and clearing become possible,
    // while "Edit Filters..." stays disabled because the saved list is still empty.
    EXPECT_EQ(entries_of(table->filter_menu),
              (std::vector<std::string>{"Customize...", "Save Filter...", "Clear Filter", "-", "Edit Filters...~"}));
    filter.name.set("Two");
    table->set_filter(filter);
    frames(1);
    EXPECT_STREQ(table->filter_menu->get_text(), "Filter : Two");
}

TEST_F(TableMenus, SavingUnderACaseDifferentNameOverwritesAfterTheQuestion)
{
    make(TABLE_VIEW_MENU | TABLE_FILTER_MENU);
    TABLE_VIEW batting;
    batting.copy_from(catalogue.view);
    batting.name.set("Batting");
    table->add_saved_view(batting);
    // Hiding a column makes the current view differ from "Batting", so the overwritten entry can
    // be told from the old one by its column count, 3 instead of 4.
    table->current_view.set_column_shown(3, false);
    frames(1);
    EXPECT_EQ(choose(table->view_menu, "Save View..."), 0);
    enter_name("BATTING");
    frames(1);
    press(table_prompts.name_prompt, "Save");
    ASSERT_NE(table_prompts.question, nullptr);
    EXPECT_EQ(question_text(), "You already have an existing view named 'Batting'. Overwrite this view?");
    // Until the question is answered the saved list is untouched.
    EXPECT_EQ(table->saved_views.count, 1);
    press(table_prompts.question, "Yes");
    frames(1);
    EXPECT_EQ(wm_count_shown_popups(), 0) << "the prompt and the question are gone";
    // Fatal on failure, because the first entry is dereferenced next. The count stays at 1: the
    // new view replaces "Batting" instead of joining it.
    ASSERT_EQ(table->saved_views.count, 1);
    const auto* saved = static_cast<const TABLE_VIEW*>(table->saved_views.get(0));
    // The name as typed wins over the stored spelling.
    EXPECT_STREQ(saved->name.c_str(), "BATTING");
    EXPECT_EQ(saved->shown_count(), 3);
    EXPECT_STREQ(table->current_view.name.c_str(), "BATTING");
    EXPECT_TRUE(table->is_view_saved());
    // One event in the whole test, which also covers the add_saved_view() call above.
    EXPECT_EQ(owner.events_of_kind(TABLE_EVENT_SAVED_CHANGED).size(), 1u);
}

TEST_F(TableMenus, AStoredNameIsDataInTheQuestion)
{
    make(TABLE_VIEW_MENU | TABLE_FILTER_MENU);
    TABLE_FILTER stored;
    // These would be conversions if the name were ever used as a printf format. The question has
    // to show them as plain characters.
    stored.name.set("%s%n%x");
    table->add_saved_filter(stored);
    TABLE_FILTER current;
    TABLE_FILTER_CONDITION condition;
    condition.field_id = 2;
    condition.enabled = 1;
    current.add_condition(condition);
    table->set_filter(current);
    frames(1);
    choose(table->filter_menu, "Save Filter...");
    // Differs from the stored name in case only, so it counts as the same name; the question
    // quotes the stored spelling.
    enter_name("%S%N%X");
    // Neither sender nor table is passed: the handler has to find the table and the typed name
    // through table_prompts.
    EXPECT_EQ(TABLE::handle_callback(nullptr, nullptr, TABLE_SAVE_FILTER_SAVE), 0);
    EXPECT_EQ(question_text(), "You already have an existing filter named '%s%n%x'. Overwrite this filter?");
    press(table_prompts.question, "No");
    EXPECT_EQ(table_prompts.question, nullptr);
    EXPECT_NE(table_prompts.name_prompt, nullptr) << "the name prompt stays for another name";
    press(table_prompts.name_prompt, "Cancel");
    EXPECT_EQ(wm_count_shown_popups(), 0);
    EXPECT_EQ(table->saved_filters.count, 1);
}

// A name not yet in the list raises no question: prompt and save are over in one press, and the
// view becomes the current one under that name.
TEST_F(TableMenus, ANewNameIsSavedAtOnce)
{
    make(TABLE_VIEW_MENU | TABLE_FILTER_MENU);
    table->current_view.set_column_shown(2, false);
    frames(1);
    choose(table->view_menu, "Save View...");
    enter_name("Narrow");
    press(table_prompts.name_prompt, "Save");
    frames(1);
    EXPECT_EQ(wm_count_shown_popups(), 0);
    EXPECT_EQ(table_prompts.name_prompt, nullptr);
    EXPECT_EQ(table->saved_views.count, 1);
    EXPECT_STREQ(table->current_view.name.c_str(), "Narrow");
    EXPECT_STREQ(table->view_menu->get_text(), "View : Narrow");
    // Without the "~" the entry is enabled, since there is now a view to edit.
    EXPECT_EQ(entries_of(table->view_menu).back(), "Edit Views...");
}

// Replacing an unsaved view or filter would lose it, so the table asks first. No leaves everything
// as it was; Yes goes on with the choice.
TEST_F(TableMenus, AViewNotSavedIsAskedForAndNoKeepsIt)
{
    make(TABLE_VIEW_MENU | TABLE_FILTER_MENU);
    table->current_view.set_column_shown(2, false);
    frames(1);
    EXPECT_EQ(choose(table->view_menu, "Default"), 0);
    ASSERT_NE(table_prompts.question, nullptr);
    EXPECT_EQ(question_text(), "A snapshot of the current view has not been saved. Continue anyway?");
    press(table_prompts.question, "No");
    EXPECT_EQ(table_prompts.question, nullptr);
    EXPECT_EQ(table->current_view.shown_count(), 3) << "No keeps the customised view";

    // The same choice again, now answered with Yes: the hidden column returns and the count goes
    // from 3 to 4.
    choose(table->view_menu, "Default");
    press(table_prompts.question, "Yes");
    frames(1);
    EXPECT_EQ(table->current_view.shown_count(), 4);

    // "Clear Filter" on an unsaved filter asks first; Yes clears it.
    TABLE_FILTER filter;
    TABLE_FILTER_CONDITION condition;
    condition.field_id = 2;
    condition.enabled = 1;
    filter.add_condition(condition);
    table->set_filter(filter);
    frames(1);
    choose(table->filter_menu, "Clear Filter");
    EXPECT_EQ(question_text(), "A snapshot of the current filter has not been saved. Continue anyway?");
    press(table_prompts.question, "Yes");
    frames(1);
    EXPECT_EQ(table->current_filter.condition_count(), 0);
    EXPECT_STREQ(table->filter_menu->get_text(), "Filter : NONE");
}

// With Shift held a click adds a column to the sort keys, or flips it if it is one already.
// Without Shift the clicked column becomes the only key.
TEST_F(TableMenus, ShiftClicksOnHeadingsAddSortKeys)
{
    make(TABLE_VIEW_MENU | TABLE_FILTER_MENU);
    // Looks the button up at each use, so no pointer is kept across frames in which the headings
    // may change.
    const auto heading = [&](int32_t n) { return table->current_view.get_shown_column(n)->heading_button; };
    // The ids of the sort columns in order of precedence, the main key first.
    const auto sort_ids = [&] {
        std::vector<int16_t> ids;
        for (int32_t n = 0; n < table->current_view.sort_count(); ++n)
            ids.push_back(table->current_view.get_sort_column(n)->id);
        return ids;
    };
    WM_TEST_BENCH::key(SDLK_LSHIFT, true);
    click_centre(heading(1));  // A
    frames(1);
    click_centre(heading(2));  // B
    frames(1);
    // Column 1 is the view's own sort key and stays in front; the clicks append 2 and then 3.
    EXPECT_EQ(sort_ids(), (std::vector<int16_t>{1, 2, 3}));
    click_centre(heading(1));  // A again: flipped
    frames(1);
    // The second click turns the direction to 1, but the column keeps its place among the keys.
    EXPECT_EQ(table->current_view.find_column(2)->direction, 1);
    EXPECT_EQ(sort_ids(), (std::vector<int16_t>{1, 2, 3}));
    int32_t cached = -1;
    const WM_STYLE_SET* sorting = get_style_set(nullptr, "TABLE_HEADING_MIDDLE_SORTING", &wm_skin, &cached);
    EXPECT_EQ(heading(1)->background_colour, sorting->bg_colour) << "a sort key's heading takes the sorting style";
    WM_TEST_BENCH::key(SDLK_LSHIFT, false);
    click_centre(heading(2));  // B without Shift: the only key, flipped
    frames(1);
    // Keys 1 and 2 are dropped. Column 3 was already a key, so its direction flips as well.
    EXPECT_EQ(sort_ids(), std::vector<int16_t>{3});
    EXPECT_EQ(table->current_view.find_column(3)->direction, 1);
    EXPECT_NE(heading(1)->background_colour, sorting->bg_colour);
}

// Compares the table, first with its menu closed and then with it open, with stored pictures.
TEST_F(TableMenus, LooksAsDesigned)
{
    make(TABLE_VIEW_MENU | TABLE_FILTER_MENU | TABLE_PAGE_SELECTOR | TABLE_HEADER_LINE | TABLE_HEADING_TOOLTIPS,
         520, 260);
    table->set_header_text("Twelve players");
    frames(2);
    EXPECT_TRUE(dialog_test::snapshot("table_with_menus", dialog_test::rect_of(table)));
    click_centre(table->view_menu);
    frames(3);
    ASSERT_TRUE(table->view_menu->popup->shown);
    const auto menu = dialog_test::rect_of(table->view_menu->popup);
    // The picture runs from the table's corner to the menu's bottom, and is at least 200 wide even
    // when the menu is narrower. The cast gives std::max two arguments of one type.
    EXPECT_TRUE(dialog_test::snapshot("table_view_menu_open",
                                      {table->x, table->y, std::max(menu.right, int32_t(table->x) + 200), menu.bottom}));
}

// A panel names its table's header; a panel without a table is left alone.
TEST_F(TableMenus, APanelSetsItsTablesHeader)
{
    make(TABLE_HEADER_LINE);
    ASSERT_NE(table->header_line, nullptr);
    set_panel_table_header(wm_areas[WM_AREA_CONTENT], KELM_STRING("Scores around the league"));
    EXPECT_STREQ(table->header_line->get_text(), "Scores around the league");
    // This panel holds no table, and the next call passes no panel at all; both must return
    // without touching the header set above.
    WM_SCRIPT empty(nullptr, 0, 0, 10, 10, "");
    set_panel_table_header(&empty, KELM_STRING("Nobody"));
    set_panel_table_header(nullptr, KELM_STRING("Nobody"));
    EXPECT_STREQ(table->header_line->get_text(), "Scores around the league");
}

// The header and footer lines keep the table's width: a state line longer
// than the table ends in "..." inside it, never over a neighbour beside it.
TEST_F(TableMenus, LongHeaderAndFooterLinesStayInsideTheTable)
{
    make(TABLE_HEADER_LINE | TABLE_FOOTER_LINE, 260, 200);
    ASSERT_NE(table->header_line, nullptr);
    ASSERT_NE(table->footer_line, nullptr);
    const std::string line = "Default View - No Filter - Position: All Players - Scouting by: BREKKA - 74 Players found";
    for (WM_SCRIPT* shown : {table->header_line, table->footer_line}) {
        // Read before the text is set, so the check below shows that a long text does not widen
        // the line.
        const int16_t width = shown->width;
        if (shown == table->header_line)
            table->set_header_text(line.c_str());
        else
            table->set_footer_text(line.c_str());
        EXPECT_EQ(shown->width, width);
        EXPECT_LE(shown->x + shown->width, table->x + table->width);
        EXPECT_EQ(shown->get_text(), line) << "the whole text is kept";
    }
    frames(1);
    // The screen check lists texts as they are drawn: a record equal to the whole line would mean
    // it was not shortened.
    for (const WM_SCREEN_RECORD& record : wm_check_screen())
        EXPECT_NE(record.text, line) << record.line();
}

TEST_F(TableMenus, ClickingAnEntryReachesTheTable)
{
    make(TABLE_VIEW_MENU | TABLE_FILTER_MENU);
    table->current_view.set_column_shown(4, false);
    // A real click needs an enabled entry, unlike choose(). The column was hidden directly on the
    // view, so the menu is marked for rebuilding to enable "Save View...".
    table->dirty |= TABLE_DIRTY_VIEW_MENU;
    frames(1);
    click_centre(table->view_menu);
    frames(3);
    ASSERT_TRUE(table->view_menu->popup->shown);
    click_centre(entry_named(table->view_menu, "Save View..."));
    frames(3);
    ASSERT_NE(table_prompts.name_prompt, nullptr);
    EXPECT_EQ(table_prompts.owner, table);
    // Escape has to act as Cancel: the prompt closes and nothing is saved.
    WM_TEST_BENCH::press(SDLK_ESCAPE);
    frames(3);
    EXPECT_EQ(table_prompts.name_prompt, nullptr) << "Escape pressed Cancel";
    EXPECT_EQ(wm_count_shown_popups(), 0);
    EXPECT_EQ(table->saved_views.count, 0);
}

TEST_F(TableMenus, ATableGoingAwayTakesItsPromptsWithIt)
{
    make(TABLE_VIEW_MENU | TABLE_FILTER_MENU);
    table->current_view.set_column_shown(4, false);
    frames(1);
    choose(table->view_menu, "Save View...");
    ASSERT_NE(table_prompts.name_prompt, nullptr);
    // The table is removed while its prompt is open; the prompt must close and the shared slots be
    // cleared along with it.
    wm_areas[WM_AREA_CONTENT]->remove_child(table, true, false);
    // Keeps TearDown() from removing the table a second time.
    table = nullptr;
    EXPECT_EQ(table_prompts.owner, nullptr);
    EXPECT_EQ(table_prompts.name_prompt, nullptr);
    EXPECT_EQ(wm_count_shown_popups(), 0);
    // Runs the window system on without the table, so that anything still pointing to it would
    // come to light here.
    frames(2);
}

}  // namespace
