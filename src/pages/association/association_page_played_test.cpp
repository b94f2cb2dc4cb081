// The association overview over a league made through the new-game road
// and played for its days, the association made of the league: the
// league's box with its playoff places, leaders and coming events, before
// the association's playoffs are set up and while their first round is
// played with a title of the year before. Each looks as its golden
// picture. (The form and the members view choose among several top
// leagues; the page league is one, and they are drawn on a game of more.)

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/season/playoff_series.h"
#include "model/team/team.h"
#include "model/world/association.h"
#include "model/world/world.h"
#include "pages/association/association_page.h"
#include "pages/association/league_summary_box.h"
#include "pages/testing/page_test_league.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/display_settings.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class AssociationPagePlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_association_page();
        kit = page_test_league();
        ASSERT_TRUE(kit);
        played = current_database;
        ASSERT_NE(played, nullptr);
        current_league_id = kit->league->league_id;
    }
    void TearDown() override
    {
        kit.reset();
        register_page_class(ASSOCIATION_PAGE_ID, nullptr);
        register_page_constructor(ASSOCIATION_PAGE_ID, nullptr);
        current_league_id = 1;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // What the played days left for the screen (a notice and the page it
    // opens) is not these pictures' business; the new game's first screen
    // takes the first page offered, which is then left for the next.
    ASSOCIATION_PAGE* open(int32_t association_id, int32_t tab)
    {
        clear_frame_requests();
        status_notice = STATUS_NOTICE();
        if (!first_page_offered) {
            new ASSOCIATION_PAGE(association_id, tab);
            settle();
            first_page_offered = true;
        }
        auto* page = new ASSOCIATION_PAGE(association_id, tab);
        settle();
        return dynamic_cast<ASSOCIATION_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT))) == page
                   ? page
                   : nullptr;
    }
    static void settle()
    {
        for (int32_t i = 0; i < 2; ++i) {
            wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
            WM_TEST_BENCH::frame();
        }
        wm_current_area = WM_AREA_CONTENT;
    }
    // The association of the page league, as the world makes it of the
    // leagues chosen.
    ASSOCIATION* associate_the_league()
    {
        PTRARRAY members;
        members.add(kit->league);
        const int32_t id = played->world->create_default_association(&members);
        return played->get_association(id);
    }
    // The first grid of the frame's content: the leagues' boxes.
    static WM_GRID* first_grid(const ASSOCIATION_PAGE& page)
    {
        auto* content = reinterpret_cast<WM_SCREEN_OBJECT*>(page.frame->content);
        for (int32_t i = 0; content && i < content->children.count(); ++i)
            if (auto* grid = dynamic_cast<WM_GRID*>(content->children.at(i)))
                return grid;
        return nullptr;
    }
    // The club of the sub-league with the best record so far.
    TEAM* leader_of(int32_t sub_league) const
    {
        PTRARRAY teams;
        kit->league->get_teams_of_sub_league(&teams, sub_league);
        TEAM* best = nullptr;
        for (int32_t i = 0; i < teams.count; ++i)
            if (auto* team = static_cast<TEAM*>(teams.get(i)); team && (!best || team->standing.pct > best->standing.pct))
                best = team;
        return best;
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    DATABASE* played = nullptr;
    bool first_page_offered = false;
};

}  // namespace

TEST_F(AssociationPagePlayed, TheOverviewLooksAsItsGoldensBeforeAndDuringItsPlayoffs)
{
    ASSOCIATION* association = associate_the_league();
    ASSERT_NE(association, nullptr);
    // The league's box holds the clubs the standings give a place.
    EXPECT_FALSE(league_summary_teams(kit->league).teams.empty());
    ASSOCIATION_PAGE* page = open(association->association_id, ASSOCIATION_TAB_OVERVIEW);
    ASSERT_NE(page, nullptr);
    // One league's box leaves most of the upper half empty: the room stays
    // below it, the title keeps its row's height.
    WM_GRID* leagues = first_grid(*page);
    ASSERT_NE(leagues, nullptr);
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_TRUE(leagues->get_cell_rect(0, 0, &x1, &y1, &x2, &y2));
    EXPECT_LE(y2 - y1, 2 * gs_grid_row_height) << "the title's row took the room below the box";
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("association_overview_played", 0, 160, 1023, 719));

    // Two rounds between the sub-leagues' leaders, the first of them with a
    // bye, and the title of the year before won by the other.
    TEAM* first = leader_of(0);
    TEAM* second = leader_of(1);
    ASSERT_TRUE(first && second);
    association->playoff_rounds = 2;
    association->round_names[0].set("Semi-Finals");
    association->round_names[1].set("Association Final");
    association->playoffs_running = 1;
    auto* bye = new PLAYOFF_SERIES();
    bye->team_id0 = first->team_id;
    association->series.add(bye);
    auto* past = new PLAYOFF_SERIES();
    past->team_id0 = second->team_id;
    past->team_id1 = first->team_id;
    past->result0 = 4;
    past->result1 = 2;
    past->winner = kit->league->season_year - 1;
    association->playoff_history.add(past);
    ASSERT_NE(open(association->association_id, ASSOCIATION_TAB_OVERVIEW), nullptr);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("association_overview", 0, 160, 1023, 719));
}
