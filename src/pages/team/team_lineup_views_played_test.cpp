// The depth charts, strategies and lineups of the user's club in a league
// made through the new-game road and played for a few weeks of a whole
// season: the charts and orders the computer manager keeps, a player's own
// settings, a week of lineups partly planned, and the box a chart with an
// empty place gives. Each view looks as its golden picture.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/player/player.h"
#include "model/player/player_strategy_options.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "pages/testing/page_test_league.h"
#include "platform/image.h"
#include "ui/app/person_picture_images.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/text_box.h"
#include "ui/panels/player_list_panel.h"
#include "ui/panels/player_selections.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class TeamLineupViewsPlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        saved_selections = team_screen_selections;
        saved_list_settings = player_list_state().list_settings;
        saved_scout = shown_scout;
        register_team_pages();
        kit = page_test_league();
        ASSERT_TRUE(kit);
        user = current_database->active_human_manager;
        ASSERT_NE(user, nullptr);
        // The club of the league's busiest batter, so that the player
        // strategy view has a regular to show; the user runs it.
        batter = most_used_player(*kit, false);
        ASSERT_NE(batter, nullptr);
        club = current_database->get_team(batter->team_id);
        ASSERT_NE(club, nullptr);
        ASSERT_EQ(assign_manager_to_team(*current_database, *user, club->team_id), MANAGER_TEAM_ASSIGNED);
        current_league_id = club->league_id;
        // The new game left its first screen waiting for the content area:
        // it takes the first page offered, which is then left for the views.
        clear_frame_requests();
        new TEAM_PAGE(club->team_id, TEAM_TAB_HOME, 0);
        for (int32_t i = 0; i < 2; ++i) {
            wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
            WM_TEST_BENCH::frame();
        }
    }
    void TearDown() override
    {
        while (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup()))
            wm_remove_popup(nullptr, box, true);
        kit.reset();
        team_screen_selections = saved_selections;
        player_list_state().list_settings = saved_list_settings;
        shown_scout = saved_scout;
        CONTENT_PAGE_BENCH::TearDown();
    }
    TEAM_PAGE* open(int32_t tab, int32_t chart_kind = 0, int32_t player_id = 0)
    {
        auto* page = new TEAM_PAGE(club->team_id, tab, player_id);
        page->depth_chart_lineup_kind = chart_kind;
        show(page);
        WM_TEST_BENCH::frame();
        return page;
    }
    ::testing::AssertionResult looks_as(const TEAM_PAGE* page, const char* golden)
    {
        if (!page->frame || page->frame->content->children.empty())
            return ::testing::AssertionFailure() << golden << ": the view built nothing";
        return WM_TEST_BENCH::snapshot(golden, 0, 160, 1023, 160 + 559);
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    HUMAN_MANAGER* user = nullptr;
    PLAYER* batter = nullptr;
    TEAM* club = nullptr;
    TEAM_SCREEN_SELECTIONS saved_selections;
    PLAYER_LIST_SETTINGS saved_list_settings;
    int32_t saved_scout = 0;
};

// The chart versus right-handers with the designated hitter as a table and
// on the field, filled by the computer manager over the weeks played.
TEST_F(TeamLineupViewsPlayed, TheDepthChartsLookAsTheirGoldens)
{
    constexpr int32_t VS_RHP_DH = 2;
    ASSERT_NE(club->depth_charts[VS_RHP_DH][POSITION_DH].starter, 0) << "the new game fills the charts";
    EXPECT_TRUE(looks_as(open(TEAM_TAB_DEPTH_CHART_FIRST + VS_RHP_DH, VS_RHP_DH), "team_depth_chart_vs_rhp_dh"));
    EXPECT_TRUE(looks_as(open(TEAM_TAB_GRAPHICAL_DEPTH_CHART, VS_RHP_DH), "team_graphical_depth_chart"));
}

// The field's boxes show each starter's face in a square. The league's
// players have no pictures; the tall card their club gives them in its
// place would be squashed into the square: each face is the default face
// instead.
TEST_F(TeamLineupViewsPlayed, TheFieldShowsFacesNotSquashedClubCards)
{
    TEAM_PAGE* page = open(TEAM_TAB_GRAPHICAL_DEPTH_CHART, 2);
    ASSERT_NE(page->frame, nullptr);
    std::vector<const WM_IMAGE*> faces;
    const std::function<void(WM_SCREEN_OBJECT*)> walk = [&](WM_SCREEN_OBJECT* object) {
        if (const auto* image = dynamic_cast<const WM_IMAGE*>(object);
            image && image->width == image->height && image->picture.has_pixels())
            faces.push_back(image);
        for (int32_t i = 0; i < object->children.count(); ++i)
            walk(object->children.at(i));
    };
    walk(page->frame->content);
    ASSERT_EQ(faces.size(), 9u) << "a face for every starter, the designated hitter's too";
    // The pixels in which two pictures of one size differ.
    const auto differing = [](const IMAGE& a, const IMAGE& b) {
        int32_t count = 0;
        for (int32_t y = 0; y < a.height; ++y)
            for (int32_t x = 0; x < a.width; ++x)
                count += *a.pixel_at(a.origin_x + x, a.origin_y + y) != *b.pixel_at(b.origin_x + x, b.origin_y + y);
        return count;
    };
    IMAGE card;
    ASSERT_TRUE(load_person_picture(batter, &card, false, false));
    ASSERT_NE(card.width, card.height) << "the club's card stands upright";
    const IMAGE& first = faces[0]->picture;
    card.scale_to(first.width, first.height);
    EXPECT_GT(differing(first, card), first.width * first.height / 4) << "the face is not the card";
    for (const WM_IMAGE* face : faces) {
        ASSERT_EQ(face->picture.width, first.width);
        ASSERT_EQ(face->picture.height, first.height);
        EXPECT_EQ(differing(face->picture, first), 0) << "every starter without a picture has the default face";
    }
}

// The catcher taken off the chart versus right-handers: asking the manager
// for that lineup cannot fill it, and the box says why.
TEST_F(TeamLineupViewsPlayed, AChartWithoutItsCatcherGivesTheIncompleteBox)
{
    const int32_t catcher = club->depth_charts[0][POSITION_CATCHER].starter;
    ASSERT_NE(catcher, 0);
    club->remove_from_depth_chart(POSITION_CATCHER, catcher, 0, true);
    ASSERT_EQ(club->depth_charts[0][POSITION_CATCHER].starter, 0);
    TEAM_PAGE* page = open(TEAM_TAB_LINEUP_VS_RHP);
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_ASK_MANAGER_LINEUP_FIRST, 0), WM_RESULT_REBUILD_PAGE);
    WM_TEST_BENCH::frame();
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->text_box, nullptr);
    EXPECT_EQ(std::string(box->text_box->get_text()),
              "Could not fill the lineup properly because the depth charts are not complete!");
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("team_lineup_incomplete_depth_charts_box", box->x, box->y,
                                        box->x + box->width - 1, box->y + box->height - 1));
}

// The club's own tendencies and the busiest batter's settings, which the
// user has changed from the team's: he steals often, never pinch-hits for
// himself and sits a day now and then.
TEST_F(TeamLineupViewsPlayed, TheStrategiesLookAsTheirGoldens)
{
    EXPECT_TRUE(looks_as(open(TEAM_TAB_OVERALL_STRATEGY), "team_overall_strategy"));
    for (const auto& [option, value] : {std::pair{PLAYER_OPTION_OVERRIDE_TEAM, 1}, std::pair{PLAYER_OPTION_STEALING, 3},
                                        std::pair{PLAYER_OPTION_RUNNING, -2},
                                        std::pair{PLAYER_OPTION_NEVER_PINCH_HIT, 1},
                                        std::pair{PLAYER_OPTION_BENCH_DAYS, 2}})
        ASSERT_TRUE(set_player_strategy_option(batter, option, value)) << option;
    EXPECT_TRUE(looks_as(open(TEAM_TAB_PLAYER_STRATEGY, 0, batter->id), "team_player_strategy"));
}

// The week ahead with the lineups in use and only the next game day
// planned: the other days wait for theirs.
TEST_F(TeamLineupViewsPlayed, AWeekOfLineupsPartlyPlanned)
{
    ASSERT_TRUE(club->set_plan_option(TEAM::PLAN_USE_SEVEN_DAY_LINEUPS, 1));
    TEAM_PAGE* page = open(TEAM_TAB_7_DAY_LINEUPS);
    ASSERT_NE(page->frame, nullptr);
    // The view found the week's game days; the first from today on gets
    // the lineup of its kind.
    const int32_t today = current_database->world->current_date.get_weekday() - 1;
    int32_t planned = -1;
    for (int32_t ahead = 0; ahead < TEAM_SEVEN_DAYS && planned < 0; ++ahead)
        if (club->seven_day_game_days[(today + ahead) % TEAM_SEVEN_DAYS])
            planned = (today + ahead) % TEAM_SEVEN_DAYS;
    ASSERT_GE(planned, 0) << "a game day in the week ahead";
    ASSERT_TRUE(club->paste_lineup_into_seven_day(planned));
    EXPECT_NE(club->seven_day_lineups[planned][0].player_id, 0);
    EXPECT_TRUE(looks_as(open(TEAM_TAB_7_DAY_LINEUPS), "team_7_day_lineups"));
}

}  // namespace
