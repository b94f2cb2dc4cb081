// The schedule editor on a league made through the new-game road and played
// for its days: today, the next day to play, holds the league's games still
// to be played, each open to its edits, with the clubs' names.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/league_config/edit_schedule_page.h"
#include "pages/testing/page_test_league.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class PlayedEditSchedulePage : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_edit_schedule_page();
        kit = page_test_league();
        ASSERT_NE(kit, nullptr);
        kit->database->is_open = 1;
        // What the played days left for the screen (a notice and the news
        // it opens) is not this picture's business.
        clear_frame_requests();
        status_notice = STATUS_NOTICE{};
        current_league_id = kit->league->league_id;
    }
    void TearDown() override
    {
        register_page_class(EDIT_SCHEDULE_PAGE_ID, nullptr);
        register_page_constructor(EDIT_SCHEDULE_PAGE_ID, nullptr);
        kit.reset();
        CONTENT_PAGE_BENCH::TearDown();
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
};

}  // namespace

TEST_F(PlayedEditSchedulePage, TodaysGamesLookAsTheirGolden)
{
    PAGE_LINK link;
    link.page_id = EDIT_SCHEDULE_PAGE_ID;
    write_long(&link, kit->league->league_id);
    link.seek(0, false);
    ASSERT_TRUE(link.create_page());
    auto* page = dynamic_cast<EDIT_SCHEDULE_PAGE*>(
        static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data));
    ASSERT_NE(page, nullptr);
    show(page);
    WM_TEST_BENCH::frame();
    // Today picked in the date selector, as a user picks a day.
    const CALENDAR_DATE today = current_database->world->current_date;
    ASSERT_NE(page->date_selector, nullptr);
    page->date_selector->set_date(today);
    page->handle_page(page->date_selector, EDIT_SCHEDULE_CODE_DATE, EDIT_SCHEDULE_CODE_DATE);
    WM_TEST_BENCH::frame();
    ASSERT_EQ(get_area_page(WM_AREA_CONTENT), page);
    EXPECT_TRUE(page->selected_date.equals(today));
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("schedule_day", 0, 160, 1023, 719));
}
