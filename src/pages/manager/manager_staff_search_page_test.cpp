// The staff desk on the skinned bench: who the search lists, the shortlist,
// the tabs and the link.

#include "pages/manager/manager_staff_search_page.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "platform/data_device.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/page_link.h"
#include "ui/panels/coach_list_panel.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class ManagerStaffSearchPage : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_manager_staff_search_page();
        manager = add_manager("Ann", "Baxter", montreal, 0, 0);
        database->active_human_manager = manager;
        add_coach(8, "Olga", "Owner", montreal, COACH_ROLE_OWNER);
        add_coach(9, "Dora", "Deleted", nullptr, COACH_ROLE_SCOUT)->deleted = 1;
        trainer = add_coach(10, "Tom", "Trainer", denver, COACH_ROLE_TRAINER);
    }
    static std::vector<int32_t> ids(const PTRARRAY& coaches)
    {
        std::vector<int32_t> listed;
        for (int32_t i = 0; i < coaches.count; ++i)
            listed.push_back(static_cast<const COACH*>(coaches.get(i))->id);
        return listed;
    }
    HUMAN_MANAGER* manager = nullptr;
    COACH* trainer = nullptr;
};

// The search lists the free staff and every club's, without the retired,
// the deleted and the owners; the shortlist lists his own, in his order.
TEST_F(ManagerStaffSearchPage, TheSearchLeavesOutRetiredDeletedAndOwnersTheShortlistIsHis)
{
    auto* search = show(new MANAGER_STAFF_SEARCH_PAGE(MANAGER_STAFF_SEARCH_TAB_SEARCH));
    ASSERT_NE(search->list_panel, nullptr);
    EXPECT_EQ(ids(search->listed_coaches), (std::vector<int32_t>{123, 7, 10}));

    auto* empty = show(new MANAGER_STAFF_SEARCH_PAGE(MANAGER_STAFF_SEARCH_TAB_SHORTLIST));
    ASSERT_NE(empty->list_panel, nullptr);
    EXPECT_EQ(empty->listed_coaches.count, 0);

    manager->add_to_staff_shortlist(trainer);
    manager->add_to_staff_shortlist(static_cast<COACH*>(database->coaches.get(2)));  // Otto Kranz
    auto* shortlist = show(new MANAGER_STAFF_SEARCH_PAGE(MANAGER_STAFF_SEARCH_TAB_SHORTLIST));
    EXPECT_EQ(ids(shortlist->listed_coaches), (std::vector<int32_t>{10, 7}));

    // A tab click opens the page anew on the clicked tab.
    ASSERT_NE(shortlist->panel_frame, nullptr);
    shortlist->panel_frame->selected_id = MANAGER_STAFF_SEARCH_TAB_SEARCH;
    EXPECT_EQ(shortlist->handle_page(shortlist->panel_frame, 1, 0), WM_RESULT_SWITCH);
    wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
    WM_TEST_BENCH::frame();
    auto* opened = dynamic_cast<MANAGER_STAFF_SEARCH_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->tab_item_id, MANAGER_STAFF_SEARCH_TAB_SEARCH);
    EXPECT_EQ(opened->listed_coaches.count, 3);
}

// The link is 8 bytes and reopens its tab; a damaged one is told and opens
// the frame without a list.
TEST_F(ManagerStaffSearchPage, TheLinkReopensItsTabAndADamagedOneShowsNoList)
{
    auto* first = new MANAGER_STAFF_SEARCH_PAGE(MANAGER_STAFF_SEARCH_TAB_SEARCH);
    PAGE_LINK link;
    ASSERT_TRUE(first->write_to_page_link(&link));
    EXPECT_EQ(link.size(), 8);
    link.seek(0, false);
    auto* reopened = show(new MANAGER_STAFF_SEARCH_PAGE(&link));
    EXPECT_EQ(reopened->tab_item_id, MANAGER_STAFF_SEARCH_TAB_SEARCH);
    EXPECT_NE(reopened->list_panel, nullptr);
    EXPECT_TRUE(boxes.errors().empty());

    struct CASE {
        const char* why;
        std::vector<int32_t> values;
    };
    const CASE cases[] = {{"empty", {}}, {"no tab", {-1}}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        boxes.boxes.clear();
        PAGE_LINK damaged;
        for (int32_t value : c.values)
            write_long(&damaged, value);
        damaged.seek(0, false);
        auto* page = show(new MANAGER_STAFF_SEARCH_PAGE(&damaged));
        EXPECT_EQ(page->tab_item_id, 0);
        EXPECT_NE(page->panel_frame, nullptr);
        EXPECT_EQ(page->list_panel, nullptr);
        EXPECT_EQ(boxes.errors().size(), 1u);
    }
}

}  // namespace
