// The player page's record of a batter against each pitcher he faced: by
// the pitchers' names, each linked with his present club, a pitcher who
// is gone left out without a gap.

#include "pages/player/player_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/player/stat_records.h"
#include "pages/player/player_games_test_support.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using player_games_test::PLAYER_GAMES_BENCH;
using wm_test::WM_TEST_BENCH;

class PlayerVersusPitchers : public PLAYER_GAMES_BENCH {
protected:
    void SetUp() override
    {
        PLAYER_GAMES_BENCH::SetUp();
        boston = club("Boston");
        quebec = club("Quebec");
        retired = pitcher_of("Old", "Timer", boston);
        retired->retired = 1;
        free_agent = pitcher_of("Fay", "Agent", nullptr);
        free_agent->team_id = 0;
        signed_up = pitcher_of("Sam", "Club", quebec);
        first_twin = pitcher_of("Ned", "Twin", quebec);
        second_twin = pitcher_of("Ned", "Twin", boston);
        gone = pitcher_of("Gus", "Gone", boston);
        gone->deleted = 1;
        faced(retired->id, 4, 1, 0);
        faced(first_twin->id, 6, 3, 1);
        faced(99999, 3, 3, 3);
        faced(free_agent->id, 0, 0, 0);
        faced(gone->id, 5, 5, 5);
        faced(signed_up->id, 8, 2, 1);
        faced(second_twin->id, 3, 1, 0);
    }
    PLAYER* pitcher_of(const char* first, const char* last, const TEAM* team)
    {
        return add_player(int32_t(database->players.count) + 1, first, last, team, 1);
    }
    void faced(int32_t id, uint8_t ab, uint8_t h, uint8_t hr)
    {
        auto* r = new INDIVIDUAL_BATTING_STATS;
        r->opponent_id = id;
        r->ab = ab;
        r->h = h;
        r->hr = hr;
        hitter->batting_vs_pitchers.add(r);
    }

    TEAM* boston = nullptr;
    TEAM* quebec = nullptr;
    PLAYER *retired = nullptr, *free_agent = nullptr, *signed_up = nullptr, *first_twin = nullptr,
           *second_twin = nullptr, *gone = nullptr;
};

// By last and first name, two pitchers of one name by the higher id first;
// no at-bat leaves AVG empty; the retired pitcher still naming a club and
// the signed ones link to it, the free agent's cell is plain.
TEST_F(PlayerVersusPitchers, ThePitchersByNameWithTheirClubs)
{
    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_BATTING_VS_PITCHERS);
    const std::string bos = DATABASE::get_team_name(boston->team_id, database, true);
    const std::string que = DATABASE::get_team_name(quebec->team_id, database, true);
    const std::vector<std::string> expected = {
        "Opponent|Current Team|AB|H|HR|AVG",
        "Fay Agent|Free Agent|0|0|0|",
        "Sam Club|" + que + "|8|2|1|.250",
        "Old Timer|Retired|4|1|0|.250",
        "Ned Twin|" + bos + "|3|1|0|.333",
        "Ned Twin|" + que + "|6|3|1|.500",
    };
    EXPECT_EQ(rows(page, "Opponent"), expected);
    const WM_GRID* grid = table(page, "Opponent");
    struct CASE {
        int32_t row;
        int32_t pitcher;
        int32_t club;  // 0: a plain cell
    } cases[] = {
        {1, free_agent->id, 0},
        {3, retired->id, boston->team_id},
        {4, second_twin->id, boston->team_id},
        {5, first_twin->id, quebec->team_id},
    };
    for (const CASE& c : cases) {
        const WM_BUTTON* name = button_at(grid, 0, c.row);
        ASSERT_NE(name, nullptr) << c.row;
        EXPECT_EQ(name->user_data, widget_code(LINK_PLAYER)) << c.row;
        EXPECT_EQ(name->callback_code, c.pitcher) << c.row;
        const WM_BUTTON* club_button = button_at(grid, 1, c.row);
        if (c.club == 0) {
            EXPECT_EQ(club_button, nullptr) << c.row;
            continue;
        }
        ASSERT_NE(club_button, nullptr) << c.row;
        EXPECT_EQ(club_button->user_data, widget_code(LINK_TEAM)) << c.row;
        EXPECT_EQ(club_button->callback_code, c.club) << c.row;
    }
}

}  // namespace
