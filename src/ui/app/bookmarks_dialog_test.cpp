// The top bar's bookmarks editor: its column layout, the edits on its copy
// and what OK and Cancel leave in the application's bookmarks.

#include "ui/framework/bookmarks_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ui/app/app_page_links.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/page_link.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/upper_area_page.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

// The table pins the arithmetic of bookmark_cell alone, with no dialog open. The expected cells
// follow one column height: the larger of the row count and the links divided by the columns,
// rounded up.
TEST(BookmarkLayout, LinksFillColumnByColumn)
{
    struct CASE {
        int32_t count, columns, rows, index;
        BOOKMARK_CELL cell;
        const char* why;
    };
    // Worked through for 25 links in 2 columns of 10 rows: half of 25 rounds up to 13, which
    // exceeds 10, so index 12 is still column 0, row 12, and index 24 is column 1, row 24 - 13 =
    // 11. With 5 links and 12 rows the rows win, and the second column stays empty.
    const CASE cases[] = {
        {24, 2, 10, 11, {0, 11}, "24 links in 2 columns are 12 a column, more than the 10 rows"},
        {24, 2, 10, 12, {1, 0}, "the 13th link starts the second column"},
        {24, 2, 10, 23, {1, 11}, "the last link ends the second column"},
        {25, 2, 10, 12, {0, 12}, "an odd count rounds up: 13 a column, none left over"},
        {25, 2, 10, 24, {1, 11}, "the 25th link lies in the second column, not a third"},
        {5, 2, 12, 4, {0, 4}, "a short list fills the first column's rows"},
        {5, 0, 12, 4, {0, 4}, "no columns set is one column"},
        {3, 2, 0, 2, {1, 0}, "no rows set: the count decides"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        const BOOKMARK_CELL cell = bookmark_cell(c.index, c.count, c.columns, c.rows);
        EXPECT_EQ(cell.column, c.cell.column);
        EXPECT_EQ(cell.row, c.cell.row);
        // A column count of 0 is laid out as one column, so the bound is raised to 1; without that
        // the check would demand a column below 0.
        EXPECT_LT(cell.column, std::max(c.columns, 1));
    }
}

// Puts the top bar's page on the bench and drives its bookmarks dialog by callback codes instead
// of mouse input. The bookmark list outlives a single test, so it is cleared at both ends.
class BookmarksDialog : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        clear_bookmark_page_links();
        wm_areas[WM_AREA_TOP_BAR]->move_to(0, 0);
        wm_areas[WM_AREA_TOP_BAR]->resize(1024, 154, false);
        // The area has its place and size before the switch is applied, and the page pointer is
        // read only after the switch and one frame.
        wm_apply_area_switch(WM_AREA_TOP_BAR, wm_page_manager);
        wm_test::WM_TEST_BENCH::frame();
        bar = upper_area_page;
        // A fatal failure here skips the test body, but TearDown still runs, which is why it
        // checks the pointer first.
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override
    {
        // Cancel closes whatever the bar still shows.
        if (bar)
            bar->handle(nullptr, BOOKMARKS_CODE_CANCEL, 0);
        clear_bookmark_page_links();
        CONTENT_PAGE_BENCH::TearDown();
    }

    // Returns void because ASSERT_TRUE needs that. A failure leaves only this helper, not the test
    // that called it.
    static void bookmark(const std::string& title)
    {
        PAGE_LINK link;
        link.page_id = 13;
        // Bookmarks of one page differ by their parameters.
        link.write(title.c_str(), int32_t(title.size()));
        link.set_title_string(title.c_str());
        ASSERT_TRUE(add_bookmark_page_link(link));
    }
    // Reads the application's stored list, not the dialog's copy, so a test can tell a pending
    // edit from a written one. A missing title is read as an empty string.
    static std::vector<std::string> titles()
    {
        std::vector<std::string> out;
        for (int32_t i = 0; i < count_bookmark_page_links(); ++i) {
            PAGE_LINK link;
            EXPECT_TRUE(get_bookmark_page_link(i, &link));
            out.push_back(link.get_title() ? link.get_title() : "");
        }
        return out;
    }
    // Opens the dialog the way the bar does, by a callback code. The result may be null, so
    // callers assert it, and the pointer is good only until OK or Cancel, after which the bar's
    // own pointer is null.
    BOOKMARKS_DIALOG* open()
    {
        EXPECT_EQ(bar->handle(nullptr, 78, 0), 0);
        wm_test::WM_TEST_BENCH::frame();
        return bar->bookmarks_dialog;
    }
    // The grid's buttons by cell: "column,row:title".
    static std::vector<std::string> cells(BOOKMARKS_DIALOG* dialog, int32_t columns, int32_t rows)
    {
        std::vector<std::string> out;
        // Columns are the outer loop, so the result comes out in bookmark order. A cell that is
        // empty or holds something other than a button fails the cast and is skipped.
        for (int32_t c = 0; c < columns; ++c)
            for (int32_t r = 0; r < rows; ++r)
                if (auto* cell = dynamic_cast<WM_BUTTON*>(dialog->grid->get_cell_object(GRID_COLUMN(c), GRID_ROW(r))))
                    out.push_back(std::to_string(c) + "," + std::to_string(r) + ":" + cell->get_text());
        return out;
    }
    // Hands the button's own data and code straight to the dialog's callback. The -100 is this
    // helper's answer for a disabled button and means that the callback was not reached.
    static int32_t press(WM_BUTTON* button)
    {
        return button->enabled ? BOOKMARKS_DIALOG::handle_callback(button, button->user_data, button->callback_code)
                               : -100;
    }

    // Stays null until SetUp has applied the area switch.
    UPPER_AREA_PAGE* bar = nullptr;
};

TEST_F(BookmarksDialog, WithoutBookmarksNothingCanBeEdited)
{
    BOOKMARKS_DIALOG* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->edits.count(), 0);
    EXPECT_TRUE(cells(dialog, 2, 12).empty());
    EXPECT_FALSE(dialog->delete_button->enabled);
    EXPECT_FALSE(dialog->rename_button->enabled);
    EXPECT_EQ(press(dialog->delete_button), -100);
    // OK is accepted on an empty list too, with the same result as after real edits.
    EXPECT_EQ(bar->handle(nullptr, BOOKMARKS_CODE_OK, 0), WM_RESULT_REBUILD_PAGES_DROP_POPUPS);
    EXPECT_EQ(count_bookmark_page_links(), 0);
    EXPECT_EQ(bar->bookmarks_dialog, nullptr);
}

// Follows the selected index through three deletions: 2, then 1, then 0, then -1 once the list is
// empty.
TEST_F(BookmarksDialog, DeletingMovesTheSelectionBackAndOkWritesTheList)
{
    for (const char* title : {"One", "Two", "Three"})
        bookmark(title);
    BOOKMARKS_DIALOG* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(cells(dialog, 2, 12), (std::vector<std::string>{"0,0:One", "0,1:Two", "0,2:Three"}));

    // The last link selected and deleted: the one before it is selected.
    auto* last = dynamic_cast<WM_BUTTON*>(dialog->grid->get_cell_object(GRID_COLUMN(0), GRID_ROW(2)));
    ASSERT_NE(last, nullptr);
    // Pressing a link's button selects it, and this is what enables Delete and Rename below.
    press(last);
    EXPECT_EQ(dialog->edits.current, 2);
    EXPECT_TRUE(dialog->delete_button->enabled);
    EXPECT_TRUE(dialog->rename_button->enabled);
    press(dialog->delete_button);
    EXPECT_EQ(dialog->edits.current, 1);
    press(dialog->delete_button);
    EXPECT_EQ(dialog->edits.current, 0);
    // The grid is read only after a frame has run since the deletions.
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_EQ(cells(dialog, 2, 12), (std::vector<std::string>{"0,0:One"}));
    // Nothing is written before OK.
    EXPECT_EQ(titles(), (std::vector<std::string>{"One", "Two", "Three"}));
    // The only one deleted: nothing selected, nothing to edit.
    press(dialog->delete_button);
    EXPECT_EQ(dialog->edits.current, -1);
    EXPECT_FALSE(dialog->delete_button->enabled);
    EXPECT_FALSE(dialog->rename_button->enabled);

    EXPECT_EQ(bar->handle(nullptr, BOOKMARKS_CODE_OK, 0), WM_RESULT_REBUILD_PAGES_DROP_POPUPS);
    EXPECT_EQ(count_bookmark_page_links(), 0);
}

TEST_F(BookmarksDialog, ARenameIsKeptOnlyByOk)
{
    for (const char* title : {"One", "Two"})
        bookmark(title);
    // Cancel has to come first: it leaves "Two" stored, so the second pass finds the same title to
    // rename. With OK first, the box would open with "Second" and the check on its text would
    // fail.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "OK" : "Cancel");
        BOOKMARKS_DIALOG* dialog = open();
        ASSERT_NE(dialog, nullptr);
        auto* second = dynamic_cast<WM_BUTTON*>(dialog->grid->get_cell_object(GRID_COLUMN(0), GRID_ROW(1)));
        ASSERT_NE(second, nullptr);
        press(second);
        press(dialog->rename_button);
        // The box is kept in a local pointer because the dialog drops its own when the rename is
        // confirmed, while the popup still has to be removed afterwards.
        ENTER_TEXT_DIALOG* box = dialog->rename_box;
        ASSERT_NE(box, nullptr);
        EXPECT_STREQ(box->get_text(), "Two");
        box->input->set_text("Second");
        WM_BUTTON* ok = box->find_button(BOOKMARKS_CODE_RENAME_OK);
        ASSERT_NE(ok, nullptr);
        // The callback is called directly with the dialog as its data. It only answers that the
        // popup should go; no toolkit loop runs here to act on that.
        EXPECT_EQ(BOOKMARKS_DIALOG::handle_callback(ok, dialog, BOOKMARKS_CODE_RENAME_OK), WM_RESULT_REMOVE_POPUP);
        EXPECT_EQ(dialog->rename_box, nullptr);
        // What the toolkit does with the answer.
        wm_remove_popup(dialog, box, true);
        wm_test::WM_TEST_BENCH::frame();
        // Both passes see the new title in the grid, since the rename changes the dialog's copy at
        // once. Only the stored titles below depend on the button.
        EXPECT_EQ(cells(dialog, 2, 12), (std::vector<std::string>{"0,0:One", "0,1:Second"}));
        bar->handle(nullptr, confirm ? BOOKMARKS_CODE_OK : BOOKMARKS_CODE_CANCEL, 0);
        EXPECT_EQ(titles(), (std::vector<std::string>{"One", confirm ? "Second" : "Two"}));
        EXPECT_EQ(bar->bookmarks_dialog, nullptr);
    }
}

// With 12 links a column, column 1, row 2 is index 12 + 2 = 14, which is the 15th bookmark.
TEST_F(BookmarksDialog, TwentyFourBookmarksFillTwoColumns)
{
    for (int32_t i = 1; i <= 24; ++i)
        bookmark("Bookmark number " + std::to_string(i));
    BOOKMARKS_DIALOG* dialog = open();
    ASSERT_NE(dialog, nullptr);
    auto* chosen = dynamic_cast<WM_BUTTON*>(dialog->grid->get_cell_object(GRID_COLUMN(1), GRID_ROW(2)));
    ASSERT_NE(chosen, nullptr);
    EXPECT_STREQ(chosen->get_text(), "Bookmark number 15");
    press(chosen);
    wm_test::WM_TEST_BENCH::frame();
    wm_test::WM_TEST_BENCH::frame();
    // The dialog alone: the bars around it belong to their own tests.
    EXPECT_TRUE(wm_test::WM_TEST_BENCH::snapshot("bookmarks_dialog_24", dialog->x, dialog->y,
                                                     dialog->x + dialog->width - 1, dialog->y + dialog->height - 1));
}

}  // namespace
