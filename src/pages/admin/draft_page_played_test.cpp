// The draft page over a league made through the new-game road and played
// for its days: the league's next draft is an expansion draft, which does
// not take place today. The page offers its tabs of such a draft, the
// protection lists first, and looks as its golden picture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/transactions/draft.h"
#include "pages/admin/draft_page.h"
#include "pages/testing/page_test_league.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class DraftPagePlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_draft_page();
    }
    void TearDown() override
    {
        current_draft_league_id = 0;
        current_league_id = 1;
        CONTENT_PAGE_BENCH::TearDown();
    }
    static void settle()
    {
        for (int32_t i = 0; i < 2; ++i) {
            wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
            WM_TEST_BENCH::frame();
        }
        wm_current_area = WM_AREA_CONTENT;
    }
};

TEST_F(DraftPagePlayed, AnExpansionDraftOnADayWithoutItLooksAsItsGolden)
{
    auto kit = page_test_league();
    ASSERT_TRUE(kit);
    LEAGUE* league = kit->league;
    current_league_id = league->league_id;
    current_draft_league_id = league->league_id;
    league->next_draft_type = DRAFT_TYPE_EXPANSION;
    // What the played days left for the screen (a notice and the page it
    // opens) is not this picture's business; the new game's first screen
    // takes the first page offered, which is then left for the next.
    clear_frame_requests();
    status_notice = STATUS_NOTICE();
    new DRAFT_PAGE(DRAFT_TAB_CONTINUE, 0);
    settle();
    auto* page = new DRAFT_PAGE(DRAFT_TAB_CONTINUE, 0);
    settle();
    ASSERT_EQ(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)), page);
    ASSERT_NE(page->frame, nullptr);
    std::vector<int32_t> tabs;
    for (int32_t i = 0; i < page->frame->tab_count; ++i)
        tabs.push_back(page->frame->tabs[i].id);
    ASSERT_FALSE(tabs.empty());
    EXPECT_EQ(tabs.front(), DRAFT_TAB_PROTECTION);
    EXPECT_EQ(page->league_id, league->league_id);
    EXPECT_EQ(std::string(page->get_main_title()), std::string(league->name.c_str()) + " Expansion Draft");
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("draft_page_no_draft_today", 0, 160, 1023, 719));
}

}  // namespace
