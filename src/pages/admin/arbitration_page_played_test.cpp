// The salary-arbitration page over a league made through the new-game road
// and played for a few weeks: the user's club lists its own players with
// their real season lines, the notes carry the league's real event dates,
// and the page looks as its golden picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/admin/arbitration_page.h"
#include "pages/testing/page_test_league.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class ArbitrationPagePlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_arbitration_page();
    }
    void TearDown() override
    {
        register_page_class(ARBITRATION_PAGE_ID, nullptr);
        register_page_constructor(ARBITRATION_PAGE_ID, nullptr);
        CONTENT_PAGE_BENCH::TearDown();
    }
    static ARBITRATION_PAGE* shown()
    {
        return dynamic_cast<ARBITRATION_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }
};

TEST_F(ArbitrationPagePlayed, TheUsersClubShowsItsRealPlayersAndLooksAsItsGolden)
{
    auto kit = page_test_league();
    ASSERT_TRUE(kit);
    DATABASE* played = current_database;
    ASSERT_NE(played, nullptr);
    HUMAN_MANAGER* user = played->active_human_manager;
    ASSERT_NE(user, nullptr);
    TEAM* club = played->get_team(user->team_id > 0 ? user->team_id : 1);
    ASSERT_NE(club, nullptr);
    user->team_id = club->team_id;
    LEAGUE* league = played->get_league(club->league_id);
    ASSERT_NE(league, nullptr);
    // The first arbitration case holds an offer and the first free agent is
    // offered arbitration, so both kinds of row show their second state.
    club->build_organization_list();
    std::vector<PLAYER*> arbitration, free_agency;
    for (int32_t i = 0; i < club->player_list.count; ++i) {
        auto* p = static_cast<PLAYER*>(club->player_list.get(i));
        if (!p || !p->contract.is_major || p->contract.current_year + 1 != p->contract.years ||
            p->contract_extension.years)
            continue;
        if (!p->retired && !p->free_agent && league->is_arbitration_eligible(p))
            arbitration.push_back(p);
        if (league->is_free_agent_eligible(p))
            free_agency.push_back(p);
    }
    ASSERT_GE(arbitration.size(), 2u) << "the new game signs players of every service time";
    ASSERT_FALSE(free_agency.empty());
    arbitration.front()->arbitration_salary = arbitration.front()->get_current_salary();
    free_agency.front()->offered_arbitration = 1;
    clear_frame_requests();
    new ARBITRATION_PAGE();
    for (int32_t i = 0; i < 2; ++i) {
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        WM_TEST_BENCH::frame();
    }
    show(new ARBITRATION_PAGE());
    WM_TEST_BENCH::frame();
    ARBITRATION_PAGE* page = shown();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->arbitration_grid, nullptr);
    ASSERT_NE(page->free_agency_grid, nullptr);
    // A heading row, then one row a player.
    const std::vector<std::string> rows = rows_of(page->arbitration_grid);
    EXPECT_EQ(rows.size(), arbitration.size() + 1);
    EXPECT_EQ(rows_of(page->free_agency_grid).size(), free_agency.size() + 1);
    const std::string first = arbitration.front()->get_full_name(false).c_str();
    const auto named = std::find_if(rows.begin(), rows.end(),
                                    [&](const std::string& row) { return row.find(first) != std::string::npos; });
    ASSERT_NE(named, rows.end()) << first;
    EXPECT_NE(named->find("|Change|Withdraw"), std::string::npos) << *named;
    // The league's own events date both notes.
    const std::string notes[] = {arbitration_note(*league, played->world->current_date), free_agency_note(*league)};
    for (const std::string& note : notes)
        EXPECT_EQ(note.find("%d"), std::string::npos) << note;
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("arbitration_page", 0, 160, 1023, 719));
}

}  // namespace
