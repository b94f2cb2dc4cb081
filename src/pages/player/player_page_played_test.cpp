// The player page's pictures on a league made through the new-game road and
// played for its days: a batter's page with the browse buttons, a
// pitcher's profile, and each one's game log, all of real names, birth
// dates, clubs and game lines.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/database/status_notice.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "pages/player/player_page.h"
#include "pages/testing/page_test_league.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/panels/player_selections.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class PlayedPlayerPage : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        saved_selections = panel_selections;
        panel_selections = PANEL_SELECTIONS{};
        for (int32_t i = 0; i < player_list_state().shown_players.count; ++i)
            saved_browse.add(player_list_state().shown_players.get(i));
        player_list_state().shown_players.remove_all();
        kit = page_test_league();
        ASSERT_NE(kit, nullptr);
        kit->database->is_open = 1;
        // What the played days left for the screen (a notice and the news
        // it opens) is not these pictures' business.
        clear_frame_requests();
        status_notice = STATUS_NOTICE{};
        register_player_pages();
        batter = most_used(false);
        pitcher = most_used(true);
        ASSERT_NE(batter, nullptr);
        ASSERT_NE(pitcher, nullptr);
    }
    void TearDown() override
    {
        // The league goes first: the bench's world is current again before
        // the bench clears its areas and deletes that world.
        player_list_state().shown_players.remove_all();
        kit.reset();
        for (int32_t i = 0; i < saved_browse.count; ++i)
            player_list_state().shown_players.add(saved_browse.get(i));
        saved_browse.remove_all();
        panel_selections = saved_selections;
        CONTENT_PAGE_BENCH::TearDown();
    }

    PLAYER* most_used(bool pitching) const { return most_used_player(*kit, pitching); }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    PLAYER* batter = nullptr;
    PLAYER* pitcher = nullptr;
    PTRARRAY saved_browse;
    PANEL_SELECTIONS saved_selections;
};

}  // namespace

// The batter's page shows the list he was picked from in its browse
// buttons; the others show the player alone.
TEST_F(PlayedPlayerPage, EveryPictureLooksAsItsGolden)
{
    player_list_state().shown_players.add(batter);
    player_list_state().shown_players.add(pitcher);
    struct CASE {
        const char* golden;
        bool pitching;
        int32_t tab;
    } cases[] = {
        {"player_page_frame", false, PLAYER_TAB_PROFILE},
        {"player_page_pitcher_profile", true, PLAYER_TAB_PROFILE},
        {"player_page_batting_game_log", false, PLAYER_TAB_BATTING_GAME_LOG},
        {"player_page_pitching_game_log", true, PLAYER_TAB_PITCHING_GAME_LOG},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.golden);
        PLAYER_PAGE* page = show(new PLAYER_PAGE((c.pitching ? pitcher : batter)->id, c.tab));
        ASSERT_NE(page->frame, nullptr);
        WM_TEST_BENCH::frame();
        EXPECT_TRUE(WM_TEST_BENCH::snapshot(c.golden));
    }
}
