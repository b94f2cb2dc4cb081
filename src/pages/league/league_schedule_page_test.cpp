#include "pages/league/league_schedule_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/league/league_pages_test_support.h"
#include "pages/league/league_standings_page.h"
#include "pages/league/sim_page.h"
#include "platform/data_device.h"
#include "platform/sys/pump.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using league_pages_test::LEAGUE_ID;
using league_pages_test::LEAGUE_PAGES_BENCH;
using league_pages_test::SEASON;
using wm_test::WM_TEST_BENCH;

class LeagueSchedulePage : public LEAGUE_PAGES_BENCH {
protected:
    static void fill_link(PAGE_LINK* link, const std::vector<int32_t>& values, int32_t flag, CALENDAR_DATE* date)
    {
        for (int32_t value : values)
            write_long(link, value);
        if (flag >= 0)
            write_char(link, uint8_t(flag));
        if (date)
            date->put_to_data_device(link);
        link->seek(0, false);
    }
};

TEST_F(LeagueSchedulePage, TheLinkAlwaysCarriesTheDay)
{
    // A page belongs to its area from its construction on.
    auto* page = new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_UPCOMING);
    page->league_id = LEAGUE_ID;
    page->coverage_scroll_1 = 40;
    page->coverage_scroll_2 = -1;
    page->date.set_date(4, SEASON, 3);
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(&link));
    ASSERT_EQ(link.size(), 4 * 4 + 1 + 7);
    const uint8_t* bytes = link.bytes();
    EXPECT_EQ(bytes[0], LEAGUE_ID);
    EXPECT_EQ(bytes[4], SCHEDULE_VIEW_UPCOMING);
    EXPECT_EQ(bytes[8], 40);
    EXPECT_EQ(bytes[12], 0xFF);
    EXPECT_EQ(bytes[16], 1) << "the date follows";

    current_league_id = 1;
    link.seek(0, false);
    const auto* read = new LEAGUE_SCHEDULE_PAGE(&link);
    EXPECT_EQ(read->league_id, LEAGUE_ID);
    EXPECT_EQ(read->view, SCHEDULE_VIEW_UPCOMING);
    EXPECT_EQ(read->coverage_scroll_1, 40);
    EXPECT_EQ(read->coverage_scroll_2, -1);
    EXPECT_EQ(read->date.day, 3);
    EXPECT_EQ(current_league_id, LEAGUE_ID);
}

TEST_F(LeagueSchedulePage, ALinkWithoutAGoodDayShowsTheWorldsDate)
{
    CALENDAR_DATE impossible;
    impossible.day = 3;
    impossible.month = 13;
    impossible.year = int16_t(SEASON);
    CALENDAR_DATE earlier;
    earlier.set_date(4, SEASON, 2);
    struct CASE {
        int32_t flag;
        CALENDAR_DATE* date;
        int32_t day;
        const char* why;
    };
    const CASE cases[] = {
        {0, nullptr, league_pages_test::SCRIPTED_DAYS + 1, "the flag says no date"},
        {1, &earlier, 2, "the day the link names"},
        {1, &impossible, league_pages_test::SCRIPTED_DAYS + 1, "there is no thirteenth month"},
        {1, nullptr, league_pages_test::SCRIPTED_DAYS + 1, "the date is cut off"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        PAGE_LINK link;
        fill_link(&link, {LEAGUE_ID, SCHEDULE_VIEW_SCORES, -1, -1}, c.flag, c.date);
        const auto* read = new LEAGUE_SCHEDULE_PAGE(&link);
        EXPECT_EQ(read->date.day, c.day);
        EXPECT_EQ(read->date.month, 4);
    }
    // A league that is gone does not become the current one.
    current_league_id = LEAGUE_ID;
    PAGE_LINK stale;
    fill_link(&stale, {55, SCHEDULE_VIEW_SCORES, -1, -1}, 0, nullptr);
    EXPECT_EQ((new LEAGUE_SCHEDULE_PAGE(&stale))->league_id, 55);
    EXPECT_EQ(current_league_id, LEAGUE_ID);
}

TEST_F(LeagueSchedulePage, TheRealTimeClockNeverRunsBackwards)
{
    auto* manager = add_manager("Ida", "Vale", club("Boise"), 0, 0);
    manager->time_zone = -5.0f;
    database->active_human_manager = manager;
    WORLD* world = database->world;
    world->rts_speed = 10;
    world->rts_clock = 3600;
    world->rts_last_tick = get_tick_count();
    auto* page = show(new LEAGUE_SCHEDULE_PAGE(SCHEDULE_VIEW_SCORES));
    ASSERT_NE(page->clock_label, nullptr);
    EXPECT_EQ(page->clock_seconds, 3600);
    // The world's clock base moves on; the page follows it.
    world->rts_last_tick = get_tick_count();
    world->rts_clock = 7200;
    WM_TEST_BENCH::frame();
    EXPECT_GE(page->clock_seconds, 7200);
    EXPECT_LT(page->clock_seconds, 7200 + 60);
    const int32_t shown = page->clock_seconds;
    EXPECT_EQ(std::string(page->clock_label->get_text()).substr(0, 2), "9:") << "two hours less five, at night";
    // A world clock behind the page's changes nothing.
    world->rts_clock = 600;
    world->rts_last_tick = get_tick_count();
    page->clock_label->set_text("unchanged", true);
    WM_TEST_BENCH::frame();
    EXPECT_EQ(page->clock_seconds, shown);
    EXPECT_STREQ(page->clock_label->get_text(), "unchanged");
}

TEST_F(LeagueSchedulePage, TheFactoryBuildsTheLeaguePagesButNeverTheSimulationPageFromALink)
{
    register_league_pages();
    EXPECT_NE(registered_page_class(LEAGUE_SCHEDULE_PAGE_ID), nullptr);
    EXPECT_NE(registered_page_class(LEAGUE_STANDINGS_PAGE_ID), nullptr);
    EXPECT_EQ(registered_page_class(SIM_PAGE_ID), nullptr);
    EXPECT_NE(registered_page_constructor(SIM_PAGE_ID), nullptr) << "the auto-play callers construct it";
    // The simulation page keeps nothing in a link.
    CALENDAR_DATE target;
    target.set_date(5, SEASON, 1);
    auto* sim = new SIM_PAGE(3, 0, target);
    PAGE_LINK link;
    EXPECT_TRUE(sim->write_to_page_link(&link));
    EXPECT_EQ(link.size(), 0);
    EXPECT_EQ(sim->league_id, LEAGUE_ID);
    EXPECT_EQ(sim->target_date.month, 5);
    for (int32_t id : {LEAGUE_SCHEDULE_PAGE_ID, LEAGUE_STANDINGS_PAGE_ID, SIM_PAGE_ID}) {
        register_page_class(id, nullptr);
        register_page_constructor(id, nullptr);
    }
}

}  // namespace
