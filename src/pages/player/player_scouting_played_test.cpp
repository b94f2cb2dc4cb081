// The player page's scouting pictures on a league played for its days,
// with the user running a club: the scouting run of today by the agency and
// the club's director, each report against the one before it from the same
// source (how a pitcher developed since the season began), and a pitcher's
// reports with the director's written report scrolling in its box.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/staff/scouting_change_text.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/player/player_page.h"
#include "pages/player/player_played_test_support.h"
#include "pages/player/player_view_test_support.h"
#include "ui/framework/hyper_text.h"
#include "ui/wm/grid.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using player_played_test::PLAYED_PLAYER_BENCH;
using player_view_test::find_grids;
using wm_test::WM_TEST_BENCH;

class PlayedPlayerScouting : public PLAYED_PLAYER_BENCH {
protected:
    void SetUp() override
    {
        PLAYED_PLAYER_BENCH::SetUp();
        if (HasFatalFailure())
            return;
        DATABASE* database = kit->database;
        ASSERT_NE(database->active_human_manager, nullptr);
        club = database->get_team(1);
        ASSERT_NE(club, nullptr);
        ASSERT_EQ(assign_manager_to_team(*database, *database->active_human_manager, club->team_id),
                  MANAGER_TEAM_ASSIGNED);
        ASSERT_NE(club->get_scouting_director(), 0);
        // The whole world's run, forced as when the scouting settings change:
        // the agency looks again three weeks after its first reports, the
        // club's director for the first time.
        database->world->update_scouting_reports(0, 1);
    }
    // The lines of change between the agency's last two reports of him.
    static int32_t agency_changes(const PLAYER& p)
    {
        const COMPRESSED_SCOUTING_REPORT* newer = nullptr;
        const COMPRESSED_SCOUTING_REPORT* older = nullptr;
        for (int32_t i = p.compressed_scouting_reports.count - 1; i >= 0 && !older; --i) {
            const auto* r = static_cast<const COMPRESSED_SCOUTING_REPORT*>(p.compressed_scouting_reports.get(i));
            if (r->team_id != 0)
                continue;
            (newer ? older : newer) = r;
        }
        KELM_STRING text;
        if (!older || !build_scouting_change_text(&text, *older, *newer, p.position == 1, false))
            return 0;
        int32_t lines = 1;
        for (const char* c = text.c_str(); *c; ++c)
            lines += *c == '\n';
        return lines;
    }

    TEAM* club = nullptr;
};

TEST_F(PlayedPlayerScouting, APitchersDevelopmentSinceTheSeasonBegan)
{
    const PLAYER* developed = best_player([](const PLAYER& p) { return p.position == 1 ? agency_changes(p) : 0; });
    ASSERT_NE(developed, nullptr) << "a pitcher the agency saw change";
    open(developed, PLAYER_TAB_DEVELOPMENT);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("player_page_development"));
}

// The user's own starter: the agency's reports and his director's, the
// director's text too long for its box.
TEST_F(PlayedPlayerScouting, APitchersReportsWithTheDirectorsText)
{
    const PLAYER* starter = nullptr;
    for (int32_t i = 0; i < club->player_list.count && !starter; ++i)
        if (const auto* p = static_cast<const PLAYER*>(club->player_list.get(i)); p && p->position == 1)
            starter = p;
    ASSERT_NE(starter, nullptr);
    ASSERT_NE(kit->database->find_scouting_report(club->get_scouting_director(), starter->id), nullptr);
    const PLAYER_PAGE* page = open(starter, PLAYER_TAB_SCOUTING_REPORTS);
    std::vector<const WM_GRID*> grids;
    find_grids(page->frame, &grids);
    bool scrolls = false;
    for (const WM_GRID* grid : grids)
        if (grid->row_count > 0 && dynamic_cast<const HYPER_TEXT*>(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0})))
            scrolls = true;
    EXPECT_TRUE(scrolls) << "the report's text scrolls in its box";
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("player_page_scouting_pitcher"));
}

}  // namespace
