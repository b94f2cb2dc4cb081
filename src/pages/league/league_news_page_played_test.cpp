// The league news page on a league made through the new-game road and
// played for its days: the listing of the news its games made, the
// newspaper's first two pages, a news article being written, two events
// being added, and the league's standings report, each as its golden
// picture; and, after clubs have traded, the listing of the transactions.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/database/status_notice.h"
#include "model/codes.h"
#include "model/contracts/trade.h"
#include "model/mail/mail_message.h"
#include "model/player/player.h"
#include "model/world/day_loop.h"
#include "model/world/world.h"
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

// Three trades on three days, carried out as a trade is: the news tells of
// each, and the listing's transactions filter shows them.
TEST_F(PlayedLeagueNews, TheListingOfTransactionsLooksAsItsGolden)
{
    std::vector<TEAM*> clubs;
    for (int32_t i = 0; i < kit->database->teams.count; ++i)
        if (auto* team = static_cast<TEAM*>(kit->database->teams.get(i)); team && team->league_id == kit->league->league_id)
            clubs.push_back(team);
    ASSERT_GE(clubs.size(), 6u);
    // The k-th player of a club's roster whose side (pitcher or not) is asked.
    auto roster_player = [](TEAM* team, bool pitcher, int32_t k) -> PLAYER* {
        team->build_roster_list();
        for (int32_t i = 0; i < team->player_list.count; ++i)
            if (auto* player = static_cast<PLAYER*>(team->player_list.get(i));
                player && (player->position == 1) == pitcher && k-- == 0)
                return player;
        return nullptr;
    };
    int32_t trades = 0;
    for (size_t a = 0; a < 3; ++a) {
        TRADE trade;
        trade.team_id[0] = clubs[a]->team_id;
        trade.team_id[1] = clubs[5 - a]->team_id;
        PLAYER* given = roster_player(clubs[a], a == 1, 2);
        PLAYER* taken = roster_player(clubs[5 - a], a != 0, 3);
        ASSERT_TRUE(given && taken);
        ASSERT_TRUE(trade.add_player(0, given->id) && trade.add_player(1, taken->id));
        ASSERT_TRUE(trade.is_valid(true)) << a;
        trade.execute_trade();
        EXPECT_EQ(given->team_id, clubs[5 - a]->team_id);
        ++trades;
        ASSERT_TRUE(advance_world(kit->database->world, false));
    }
    clear_frame_requests();
    status_notice = STATUS_NOTICE{};

    LEAGUE_NEWS_PAGE* page = open(NEWS_TAB_LISTING);
    ASSERT_NE(page, nullptr);
    command(2012);  // the transactions of the list's filter menu
    page = shown_page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->filter_code, 2012);
    int32_t listed = 0;
    for (int32_t i = 0; i < page->messages.count; ++i)
        if (const auto* message = static_cast<const MAIL_MESSAGE*>(page->messages.get(i)))
            listed += message->message_type == MAIL_TYPE_TRANSACTIONS ? 1 : 0;
    EXPECT_EQ(listed, page->messages.count) << "the filter lists transactions alone";
    EXPECT_GE(listed, trades) << "each trade is in the news";
    EXPECT_TRUE(snapshot("league_news_listing_transactions"));
    // The listing's table keeps its settings in the league's folders when
    // it goes: it goes while they are there.
    ASSERT_NE(open(NEWS_TAB_NEWSPAPER), nullptr);
    EXPECT_TRUE(boxes.errors().empty()) << ::testing::PrintToString(boxes.errors());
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
