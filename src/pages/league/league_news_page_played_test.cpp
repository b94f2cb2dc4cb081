// The league news page on a league made through the new-game road and
// played for its days: the listing of the news its games made, the
// newspaper's first two pages, a news article being written, two events
// being added, and the league's standings report, each as its golden
// picture. The new game's first days make no transaction news: the listing
// of transactions alone is drawn on its own fixture.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/database/status_notice.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/league/league_news_page.h"
#include "pages/league/league_news_reports.h"
#include "pages/league/league_standings_page.h"
#include "pages/testing/page_test_league.h"
#include "platform/data_device.h"
#include "reports/templates_cache.h"
#include "ui/app/screen_ports.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/wm/button.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class PlayedLeagueNews : public CONTENT_PAGE_BENCH {
protected:
    // The shape of the league played.
    virtual REPORT_LEAGUE_SHAPE shape() const { return {}; }
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        page_selections.selected_league_report = 0;
        list_minor_awards = false;
        register_league_pages();
        kit = page_test_league(shape());
        ASSERT_NE(kit, nullptr);
        user = current_database->active_human_manager;
        ASSERT_NE(user, nullptr);
        const TEAM* club = current_database->get_team(user->team_id > 0 ? user->team_id : 1);
        ASSERT_NE(club, nullptr);
        current_league_id = club->league_id;
        // What the played days left for the screen (a notice and the news
        // it opens) is not these pictures' business.
        clear_frame_requests();
        status_notice = STATUS_NOTICE{};
    }
    void TearDown() override
    {
        clear_templates();
        kit.reset();
        page_selections.selected_league_report = 0;
        list_minor_awards = false;
        current_league_id = 1;
        CONTENT_PAGE_BENCH::TearDown();
    }

    LEAGUE_NEWS_PAGE* open(int32_t tab)
    {
        show(new LEAGUE_NEWS_PAGE(tab, 0));
        frames();
        return shown_page();
    }
    void frames()
    {
        for (int32_t i = 0; i < 3; ++i)
            WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
    }
    LEAGUE_NEWS_PAGE* shown_page() const
    {
        return dynamic_cast<LEAGUE_NEWS_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }
    // The page's answer to a command, carried out as the toolkit does.
    void command(int32_t code)
    {
        LEAGUE_NEWS_PAGE* page = shown_page();
        ASSERT_NE(page, nullptr);
        if (page->handle_page(nullptr, code, 0) == WM_RESULT_REBUILD_PAGE)
            page->request_refresh();
        frames();
    }
    ::testing::AssertionResult snapshot(const char* golden)
    {
        return WM_TEST_BENCH::snapshot(golden, 0, 160, 1023, 719);
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    HUMAN_MANAGER* user = nullptr;
};

}  // namespace

TEST_F(PlayedLeagueNews, TheListingAndTheNewspaperLookAsTheirGoldens)
{
    ASSERT_NE(open(NEWS_TAB_LISTING), nullptr);
    EXPECT_TRUE(snapshot("league_news_listing"));

    ASSERT_NE(open(NEWS_TAB_NEWSPAPER), nullptr);
    EXPECT_TRUE(snapshot("league_news_newspaper"));
    command(NEWS_CODE_NEXT_PAGE);
    EXPECT_EQ(shown_page()->newspaper_page, 1) << "the played days' news fills more than a page";
    EXPECT_TRUE(snapshot("league_news_newspaper_page_2"));
}

// Writing news and adding events are the commissioner's.
TEST_F(PlayedLeagueNews, TheCommissionersToolsLookAsTheirGoldens)
{
    user->set_commissioner_mode(true);
    ASSERT_NE(open(NEWS_TAB_WRITE), nullptr);
    command(NEWS_CODE_ADD_ARTICLE);
    ASSERT_NE(shown_page()->write_box, nullptr);
    EXPECT_TRUE(snapshot("league_news_write"));

    ASSERT_NE(open(NEWS_TAB_EVENTS), nullptr);
    command(NEWS_CODE_ADD_EVENT);
    command(NEWS_CODE_SAVE_EVENT);
    command(NEWS_CODE_ADD_EVENT);
    ASSERT_NE(shown_page()->event_date_selector, nullptr);
    EXPECT_TRUE(snapshot("league_news_events"));
}

// Two divisions a sub-league of three clubs each: the standings report runs
// past the browser's view, as a full league's does, and its footer (dated
// with the day the test runs) stays out of the picture.
class PlayedLeagueReports : public PlayedLeagueNews {
protected:
    REPORT_LEAGUE_SHAPE shape() const override { return {.teams = 12, .divisions = 2}; }
};

TEST_F(PlayedLeagueReports, TheStandingsReportLooksAsItsGolden)
{
    // The report tree's style sheet, as a new game installs it.
    namespace fs = std::filesystem;
    const fs::path templates = fs::path(installed_data_path()) / "templates";
    fs::copy_file(templates / "styles_duva default.css", kit->html() / "styles.css",
                  fs::copy_options::overwrite_existing);
    ASSERT_NE(open(NEWS_TAB_REPORTS), nullptr);
    EXPECT_TRUE(boxes.errors().empty());
    EXPECT_TRUE(snapshot("league_news_reports"));
}
