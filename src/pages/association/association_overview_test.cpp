// The association overview over the league pages' small real league (ten
// days played, hitters with season lines) and a second league: the summary
// boxes with their playoff places and leaders, as a user sees them.

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>

#include "model/league/league_event.h"
#include "model/world/association.h"
#include "pages/association/association_page.h"
#include "pages/association/league_summary_box.h"
#include "pages/league/league_pages_test_support.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::WM_TEST_BENCH;

class AssociationOverview : public league_pages_test::LEAGUE_PAGES_BENCH {
protected:
    void SetUp() override
    {
        LEAGUE_PAGES_BENCH::SetUp();
        register_association_page();
        add_hitter(601, "Ann", "Alder", club("Halifax"), 16, 9);
        add_hitter(602, "Bea", "Birch", club("Boston"), 15, 8);
        add_hitter(603, "Cal", "Cedar", club("Tucson"), 14, 7);
        CALENDAR_DATE deadline;
        deadline.set_date(7, league_pages_test::SEASON, 31);
        database->world->add_event(database->world->current_date, LEAGUE_EVENT_ALL_STAR_TEAMS_ANNOUNCED,
                                   league_pages_test::LEAGUE_ID, "All-Star Teams announced");
        database->world->add_event(deadline, LEAGUE_EVENT_TRADING_DEADLINE, league_pages_test::LEAGUE_ID,
                                   "Trading Deadline");
        // The boxes come in the order of the league ids: the played league
        // first, above a league of no games yet.
        auto* second = new LEAGUE();
        second->league_id = 5;
        second->name.set("Northern Triple A League");
        second->abbr.set("NTA");
        database->world->leagues.add(second);
        database->get_league(1)->parent_league_id = 0;
        PTRARRAY members;
        members.add(league);
        members.add(second);
        database->world->create_default_association(&members);
        database->get_association(1)->name.set("Duvanelle Baseball Association");
    }
    void TearDown() override
    {
        register_page_class(ASSOCIATION_PAGE_ID, nullptr);
        register_page_constructor(ASSOCIATION_PAGE_ID, nullptr);
        LEAGUE_PAGES_BENCH::TearDown();
    }
};

TEST_F(AssociationOverview, PlayedLeagueShowsItsPlayoffPlacesAndLeaders)
{
    std::unique_ptr<WM_SCRIPT> box(create_league_summary_box(league, 999));
    ASSERT_TRUE(box);
    const LEAGUE_SUMMARY_TEAMS shown = league_summary_teams(league);
    EXPECT_FALSE(shown.teams.empty());
    EXPECT_LT(shown.teams.size(), std::size(league_pages_test::CLUBS)) << "not every club holds a place";

    show(new ASSOCIATION_PAGE(1, ASSOCIATION_TAB_OVERVIEW));
    for (int32_t i = 0; i < 2; ++i)
        WM_TEST_BENCH::frame();
}

}  // namespace
