// The manager's career page: its link, its tabs in their order, a tab it
// does not know, and the seasons table it shows.

#include "pages/manager/manager_history_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/staff/human_manager.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/page_link.h"
#include "ui/ui_codes.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

// Registers the page and makes a manager with a 90-72 season in Montreal the active one, so the
// pages under test have somebody to show.
class ManagerHistoryPage : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        // The base set-up runs first because montreal and database, used below, come from the
        // bench.
        CONTENT_PAGE_BENCH::SetUp();
        register_manager_history_page();
        manager = add_manager("Ann", "Baxter", montreal, 90, 72);
        database->active_human_manager = manager;
    }
    HUMAN_MANAGER* manager = nullptr;
};

}  // namespace

// Each case writes its values as a link, reads them through the page's constructor and writes the
// page out again.
TEST_F(ManagerHistoryPage, TheLinkKeepsTheTabAndAnUnknownTabShowsTheTransactions)
{
    struct CASE {
        const char* why;
        std::vector<int32_t> values;
        int32_t tab;
        // Error boxes expected: the link without a user id is told, while one that ends after it
        // or names tab 7 is not.
        size_t boxes;
    };
    const CASE cases[] = {
        {"seasons", {-1, 1}, MANAGER_HISTORY_TAB_SEASONS, 0},
        {"achievements", {-1, 3}, MANAGER_HISTORY_TAB_ACHIEVEMENTS, 0},
        {"a tab it does not know", {-1, 7}, MANAGER_HISTORY_TAB_TRANSACTIONS, 0},
        {"ends after the user id", {-1}, MANAGER_HISTORY_TAB_TRANSACTIONS, 0},
        {"empty", {}, MANAGER_HISTORY_TAB_TRANSACTIONS, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // Boxes from the case before would otherwise count in this one.
        boxes.boxes.clear();
        PAGE_LINK link;
        for (int32_t value : c.values)
            write_long(&link, value);
        // Writing left the position at the end, so the link is rewound before the constructor
        // reads it.
        link.seek(0, false);
        auto* page = new MANAGER_HISTORY_PAGE(&link);
        EXPECT_EQ(page->tab_item_id, c.tab);
        EXPECT_EQ(boxes.errors().size(), c.boxes);
        PAGE_LINK written;
        ASSERT_TRUE(page->write_to_page_link(&written));
        // Two values of four bytes, the user id and the tab, even when the link that was read held
        // fewer.
        EXPECT_EQ(written.size(), 8);
    }
}

TEST_F(ManagerHistoryPage, TheTabsInTheirOrderAndTheSeasonsTable)
{
    auto* page = show(new MANAGER_HISTORY_PAGE(MANAGER_HISTORY_TAB_SEASONS));
    wm_test::WM_TEST_BENCH::frame();
    ASSERT_NE(page->frame, nullptr);
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < page->frame->tab_count; ++i)
        ids.push_back(page->frame->tabs[i].id);
    // The tabs stand as seasons, achievements, transactions, so their ids are not in ascending
    // order.
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 3, 2}));
    EXPECT_STREQ(page->get_main_title(), "Ann Baxter MANAGER HISTORY");
    ASSERT_NE(page->table, nullptr);
    const std::vector<std::string> rows = rows_of(page->table);
    ASSERT_EQ(rows.size(), 3u);  // headings, the season, the total
    EXPECT_EQ(rows[0], "Year|Team|Record|AVG|Runs|ERA|R allowed|Position|Playoffs|Score");
    // 90 / 162 is .5556, shown as .556.
    EXPECT_NE(rows[1].find("90-72, .556 PCT, - GB"), std::string::npos) << rows[1];
    EXPECT_EQ(rows[2].substr(0, 6), "TOTAL|");
    // Every other command is ignored.
    EXPECT_EQ(page->handle_page(nullptr, 1, 0), WM_RESULT_NONE);
}

// The command's value is 0 both times, yet the flag ends at 0 and then at 1: the page has to read
// the state from the box itself.
TEST_F(ManagerHistoryPage, UntickingTheNoticesChangesOnlyTheFlag)
{
    auto* page = show(new MANAGER_HISTORY_PAGE(MANAGER_HISTORY_TAB_ACHIEVEMENTS));
    wm_test::WM_TEST_BENCH::frame();
    ASSERT_NE(page->notify_box, nullptr);
    EXPECT_TRUE(page->notify_box->is_checked());
    // A rebuild would make another table, so the pointer kept here shows whether one took place.
    WM_GRID* shown_table = page->table;
    page->notify_box->set_checked(false);
    EXPECT_EQ(page->handle_page(page->notify_box, MANAGER_HISTORY_CODE_NOTIFY, 0), WM_RESULT_NONE);
    EXPECT_EQ(manager->notify_achievements, 0);
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_EQ(page->table, shown_table) << "not rebuilt";
    page->notify_box->set_checked(true);
    page->handle_page(page->notify_box, MANAGER_HISTORY_CODE_NOTIFY, 0);
    EXPECT_EQ(manager->notify_achievements, 1);
    // The same code from anything but the box is no answer to it.
    page->handle_page(nullptr, MANAGER_HISTORY_CODE_NOTIFY, 0);
    EXPECT_EQ(manager->notify_achievements, 1);
}
