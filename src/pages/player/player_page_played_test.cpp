// The player page's pictures on a league made through the new-game road and
// played for its days: a batter's page with the browse buttons, a
// pitcher's profile, ratings and streaks, each one's game log and the
// batter's record against the pitchers he faced, all of real names, birth
// dates, clubs and game lines.

#include <gtest/gtest.h>

#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "pages/player/player_page.h"
#include "pages/player/player_played_test_support.h"
#include "ui/panels/player_selections.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using player_played_test::PLAYED_PLAYER_BENCH;
using wm_test::WM_TEST_BENCH;

class PlayedPlayerPage : public PLAYED_PLAYER_BENCH {};

}  // namespace

// The batter's page shows the list he was picked from in its browse
// buttons; the others show the player alone.
TEST_F(PlayedPlayerPage, EveryPictureLooksAsItsGolden)
{
    player_list_state().shown_players.add(batter);
    player_list_state().shown_players.add(pitcher);
    // The pitcher with both running and ended streaks, the most of them.
    const PLAYER* streaky = best_player([](const PLAYER& p) {
        int32_t running = 0, ended = 0;
        for (int32_t i = 0; p.position == 1 && i < p.streaks.count; ++i)
            ++(static_cast<const PLAYER_STREAK*>(p.streaks.get(i))->has_ended ? ended : running);
        return running > 0 && ended > 0 ? running + ended : 0;
    });
    ASSERT_NE(streaky, nullptr);
    ASSERT_GT(batter->batting_vs_pitchers.count, 3) << "he faced the pitchers of several clubs";
    struct CASE {
        const char* golden;
        const PLAYER* player;
        int32_t tab;
    } cases[] = {
        {"player_page_frame", batter, PLAYER_TAB_PROFILE},
        {"player_page_pitcher_profile", pitcher, PLAYER_TAB_PROFILE},
        {"player_page_batting_game_log", batter, PLAYER_TAB_BATTING_GAME_LOG},
        {"player_page_pitching_game_log", pitcher, PLAYER_TAB_PITCHING_GAME_LOG},
        {"player_page_batting_vs_pitchers", batter, PLAYER_TAB_BATTING_VS_PITCHERS},
        {"player_page_ratings_pitcher", pitcher, PLAYER_TAB_RATINGS},
        {"player_page_pitching_streaks", streaky, PLAYER_TAB_PITCHING_STREAKS},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.golden);
        PLAYER_PAGE* page = open(c.player, c.tab);
        ASSERT_NE(page->frame, nullptr);
        EXPECT_TRUE(WM_TEST_BENCH::snapshot(c.golden));
    }
}
