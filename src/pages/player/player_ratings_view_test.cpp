// The ratings view: its four grids for the display scales of the world,
// the pitches a pitcher throws, and the projected role that only the
// player page shows.

#include "pages/player/player_ratings_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/staff/scouting_report.h"
#include "model/player/player.h"
#include "model/player/rating_scale.h"
#include "model/world/world.h"
#include "pages/player/player_page.h"
#include "pages/player/player_view_test_support.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using player_view_test::find_grids;
using player_view_test::grid_rows;

class RatingsView : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        saved_scales = get_rating_display_scales();
        set_rating_display_scales({5, 5, 5, 5});
        player = add_player(int32_t(database->players.count) + 1, "Vic", "Orme", montreal, 1);
        register_player_pages();
    }
    void TearDown() override
    {
        set_rating_display_scales(saved_scales);
        CONTENT_PAGE_BENCH::TearDown();
    }
    PLAYER_PAGE* open() { return show(new PLAYER_PAGE(player->id, PLAYER_TAB_RATINGS)); }
    // The four grids built anew on the page's frame with the listed ratings
    // the test set (the page shows what the scouts report).
    std::vector<std::vector<std::string>> view(PLAYER_VIEW_HOST_KIND kind = PLAYER_VIEW_ON_PLAYER_PAGE)
    {
        const player_view_test::LISTED listed = player_view_test::listed_of(*player);
        page = open();
        player_view_test::put_listed(listed, player);
        std::vector<const WM_GRID*> before;
        find_grids(page->frame, &before);
        PLAYER_VIEW_HOST host = page->view_host();
        host.kind = kind;
        if (kind != PLAYER_VIEW_ON_PLAYER_PAGE)
            host.role_label = nullptr;
        add_player_ratings_view(host, *player);
        std::vector<const WM_GRID*> after;
        find_grids(page->frame, &after);
        std::vector<std::vector<std::string>> grids;
        for (size_t i = before.size(); i < after.size(); ++i)
            grids.push_back(grid_rows(after[i]));
        return grids;
    }
    enum { DEFENSIVE, POSITIONS, BATTING, PITCHING };
    PLAYER* player = nullptr;
    PLAYER_PAGE* page = nullptr;
    RATING_DISPLAY_SCALES saved_scales;
};

TEST_F(RatingsView, FourGridsInTheirOrderWithTheirTitles)
{
    const auto grids = view();
    ASSERT_EQ(grids.size(), 4u);
    EXPECT_EQ(grids[DEFENSIVE][0], "DEFENSIVE RATINGS");
    EXPECT_EQ(grids[DEFENSIVE][1], "Catcher Abil.|#0@5");
    EXPECT_EQ(grids[DEFENSIVE][9], "Outfield Arm|#0@5");
    EXPECT_EQ(grids[POSITIONS][0], "POSITION RATINGS");
    EXPECT_EQ(grids[BATTING][0], "BATTING| |CURRENT / POTENTIAL| |vs. LHP| |vs. RHP");
    EXPECT_EQ(grids[BATTING][6], "OTHER OFFENSIVE RATINGS");
    EXPECT_EQ(grids[BATTING][9], "Baserunning|#0@5||Hitter Type|Normal");
    EXPECT_EQ(grids[PITCHING][0], "PITCHING| |CURRENT / POTENTIAL| |vs. LHB| |vs. RHB");
    EXPECT_EQ(grids[PITCHING][4], "OTHER PITCHING RATINGS");
    EXPECT_EQ(grids[PITCHING][7], "Groundball %|0|");  // a plain number, no percent sign
    EXPECT_EQ(grids[PITCHING][9], "PITCHES|CURRENT / POTENTIAL| ");
}

// The hitter type is the shown (scouted) one, as the ratings beside it.
TEST_F(RatingsView, TheHitterTypeIsTheShownOne)
{
    // Truly a pull hitter; the agency's report sees a spray hitter.
    player->internal_batting_ratings_misc.hitter_type = 2;
    database->world->settings.complete_scouting = 1;
    auto* report = new SCOUTING_REPORT();
    report->player_id = player->id;
    report->scout_id = SCOUT_ID_AGENCY;
    report->league_id = 1;
    report->ratings.batting_misc.hitter_type = 1;
    database->add_scouting_report(report);
    const auto grids = view();
    ASSERT_EQ(grids.size(), 4u);
    EXPECT_EQ(grids[BATTING][9], "Baserunning|#0@5||Hitter Type|Spray Hitter");
}

TEST_F(RatingsView, AKnuckleballAloneSitsInRowTen)
{
    player->pitching_ratings_pitches.knuckleball = 140;
    player->pitching_ratings_pitches_talent.knuckleball = 160;
    const auto grids = view();
    ASSERT_EQ(grids.size(), 4u);
    ASSERT_EQ(grids[PITCHING].size(), 11u);
    EXPECT_EQ(grids[PITCHING][10], "Knuckleball|#140/160@5|");

    player->pitching_ratings_pitches = PITCH_RATINGS{};
    EXPECT_EQ(view()[PITCHING].size(), 10u);  // the title row stays
}

TEST_F(RatingsView, ScalesDecideHeadersAndWhichPanelsAreMade)
{
    player->batting_ratings_overall.power = 300;  // sixteen bits: must reach the panel whole
    player->batting_ratings_talent.power = 320;
    player->batting_ratings_vsl.power = 290;
    player->batting_ratings_vsr.power = 310;
    struct CASE {
        RATING_DISPLAY_SCALES scales;
        const char* header;
        const char* power_row;
        const char* position_row;
    };
    const CASE cases[] = {
        {{5, 5, 5, 5}, "BATTING| |CURRENT / POTENTIAL| |vs. LHP| |vs. RHP", "Power||#300/320@5||#290@5||#310@5",
         "Pitcher|-"},
        // Only potentials: the hands have blank headers and no panels.
        {{0, 4, 5, 5}, "BATTING| |POTENTIAL| | | | ", "Power||#320@4||||", "Pitcher|-"},
        // Nothing current or potential: an empty panel, the other ratings
        // still shown.
        {{0, 0, 5, 5}, "BATTING| || | | | ", "Power||#320@0||||", "Pitcher|-"},
        {{5, 0, 0, 5}, "BATTING| |CURRENT| |vs. LHP| |vs. RHP", "Power||#300/320@5||#290@5||#310@5", "Pitcher|-"},
    };
    for (const CASE& c : cases) {
        set_rating_display_scales(c.scales);
        const auto grids = view();
        ASSERT_EQ(grids.size(), 4u);
        EXPECT_EQ(grids[BATTING][0], c.header) << c.scales.actual << c.scales.potential;
        EXPECT_EQ(grids[BATTING][3], c.power_row) << c.scales.actual << c.scales.potential;
        // A position he cannot play shows "-" whatever the scale.
        EXPECT_EQ(grids[POSITIONS][1], c.position_row);
        EXPECT_EQ(grids[DEFENSIVE][1], "Catcher Abil.|#0@" + std::to_string(c.scales.other));
    }
}

TEST_F(RatingsView, TheRoleBlockIsThePlayerPagesOnly)
{
    auto grids = view();
    ASSERT_EQ(grids.size(), 4u);
    EXPECT_EQ(grids[PITCHING][5], "Stamina|#0@5|Projected Role in|[list]");
    EXPECT_EQ(grids[PITCHING][6], "Hold Runners|#0@5|   Strictly Bullpen");
    ASSERT_NE(page->role_label, nullptr);

    grids = view(PLAYER_VIEW_ON_GAME_SCREEN);
    ASSERT_EQ(grids.size(), 4u);
    EXPECT_EQ(grids[PITCHING][5], "Stamina|#0@5||");
    EXPECT_EQ(grids[PITCHING][6], "Hold Runners|#0@5||");
}

TEST_F(RatingsView, APageOfNoPlayerShowsNothing)
{
    for (const int32_t id : {0, -3, 99999}) {
        PLAYER_PAGE* none = show(new PLAYER_PAGE(id, PLAYER_TAB_RATINGS));
        std::vector<const WM_GRID*> grids;
        find_grids(none->frame, &grids);
        EXPECT_TRUE(grids.empty()) << id;
    }
}

}  // namespace
