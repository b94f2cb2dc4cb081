// The substitutions board of a game of the played league, the home club in
// the hands of the league's manager: before the first pitch, where a drag
// with the mouse trades two slots, during the game, where it changes
// nothing, and a player of the lineup opened from it, each looked at as its
// golden picture.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/game/game.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/game/game_page.h"
#include "pages/game/game_screen_played_fixture.h"
#include "platform/label_texts.h"
#include "platform/local_user.h"
#include "ui/menus/drop_pages.h"
#include "ui/wm/button.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

using namespace game_played_test;

namespace {

class SubstitutionsPlayed : public GameScreenPlayed {
protected:
    // The home club's board of today's game, run by the league's manager;
    // the game started (the visitors at bat) or about to start.
    GAME_PAGE* open_home_board(bool started)
    {
        HUMAN_MANAGER* manager = database->active_human_manager;
        EXPECT_NE(manager, nullptr) << "the new-game road's manager";
        home = database->get_team(scheduled->home_team);
        EXPECT_NE(home, nullptr);
        if (!manager || !home)
            return nullptr;
        manager->team_id = home->team_id;
        local_user.confirm_substitutions = 0;
        GAME* game = start_game_for_human(scheduled);
        EXPECT_NE(game, nullptr);
        if (!game)
            return nullptr;
        game->human_managed[1] = game->human_substitutions[1] = 1;
        if (started)
            game->start_game();
        EXPECT_TRUE(app_open_game_screen(game, GAME_MODE_TEAM_1_LINEUP));
        return settled();
    }
    static GAME_PAGE* settled()
    {
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
        return current_game_page();
    }
    // A press on the one button, eight moves to the other and a release.
    static GAME_PAGE* drag(const WM_BUTTON* from, const WM_BUTTON* to)
    {
        const int32_t x0 = from->x + from->width / 2, y0 = from->y + from->height / 2;
        const int32_t x1 = to->x + to->width / 2, y1 = to->y + to->height / 2;
        WM_TEST_BENCH::move_mouse(x0, y0);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        WM_TEST_BENCH::frame();
        for (int32_t step = 1; step <= 8; ++step) {
            WM_TEST_BENCH::move_mouse(x0 + (x1 - x0) * step / 8, y0 + (y1 - y0) * step / 8);
            WM_TEST_BENCH::frame();
        }
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        GAME_PAGE* page = settled();
        WM_TEST_BENCH::move_mouse(0, 0);
        WM_TEST_BENCH::frame();
        return page;
    }
    // Each slot's name is the button of the player the lineup holds there.
    static void expect_lineup_names(GAME_PAGE* page)
    {
        for (int32_t slot = 0; slot < TEAM_LINEUP_SPOTS; ++slot) {
            // Before the first pitch the pitcher's turn waits for him.
            if (page->game->awaiting_start && slot == page->game->pitcher_spot[1])
                continue;
            const PLAYER* player = page->game->lineup_player(1, slot);
            ASSERT_NE(player, nullptr) << slot;
            ASSERT_NE(page->lineup_buttons[slot], nullptr) << slot;
            EXPECT_EQ(page->lineup_buttons[slot]->drag_value1, player->id) << slot;
            EXPECT_EQ(std::string(page->lineup_buttons[slot]->get_text()), player->get_full_name(false).c_str())
                << slot;
        }
    }

    TEAM* home = nullptr;
};

// Before the first pitch: the board as it opens; the first slot's name
// dragged onto the third's trades the two slots, positions with them.
TEST_F(SubstitutionsPlayed, BeforeTheFirstPitchADragTradesTwoSlots)
{
    GAME_PAGE* page = open_home_board(false);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->mode, GAME_MODE_TEAM_1_LINEUP);
    ASSERT_TRUE(page->game->awaiting_start);
    expect_lineup_names(page);
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("subs_pregame"));

    const LINEUP_SPOT first = home->game_lineup[0];
    const LINEUP_SPOT third = home->game_lineup[2];
    page = drag(page->lineup_buttons[0], page->lineup_buttons[2]);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(home->game_lineup[2].player_id, first.player_id);
    EXPECT_EQ(home->game_lineup[2].position, first.position);
    EXPECT_EQ(home->game_lineup[0].player_id, third.player_id);
    EXPECT_EQ(home->game_lineup[0].position, third.position);
    expect_lineup_names(page);
    wm_redraw_all();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("game_substitutions_pregame"));
}

// During the game: a drag between two lineup names changes nothing; the
// league plays with the warm-up rule, so the board holds the bullpen's two
// slots, and a pitcher of the bench dropped on the first warms up there.
TEST_F(SubstitutionsPlayed, DuringTheGameTheBoardKeepsTheLineupAndWarmsARelieverUp)
{
    GAME_PAGE* page = open_home_board(true);
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->game->awaiting_start);
    expect_lineup_names(page);
    ASSERT_TRUE(page->bullpen_shown()) << "the league's warm-up rule";
    EXPECT_NE(page->pitcher_placeholders[1], nullptr);
    EXPECT_NE(page->pitcher_placeholders[2], nullptr);
    ASSERT_NE(page->pitcher_buttons[0], nullptr);
    EXPECT_EQ(page->pitcher_buttons[0]->drag_value1, page->game->side_pitcher[1]->id);
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("subs_live"));

    const int32_t first = home->game_lineup[0].player_id;
    const int32_t second = home->game_lineup[1].player_id;
    page = drag(page->lineup_buttons[0], page->lineup_buttons[1]);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(home->game_lineup[0].player_id, first);
    EXPECT_EQ(home->game_lineup[1].player_id, second);

    PLAYER* reliever = nullptr;
    for (int32_t i = 0; i < home->game_roster_list.count && !reliever; ++i) {
        auto* player = static_cast<PLAYER*>(home->game_roster_list.get(i));
        if (player->position == POSITION_PITCHER && std::string(pitcher_role_text(player->role, false)) == "MR" &&
            player != page->game->side_pitcher[1] && !player->game_block.game_has_played)
            reliever = player;
    }
    ASSERT_NE(reliever, nullptr) << "a reliever on the bench";
    ASSERT_NE(page->pitcher_placeholders[1], nullptr);
    const int32_t saved_area = wm_current_area;
    wm_current_area = WM_AREA_GAME;
    roster_drop_callback(nullptr, page->pitcher_placeholders[1], 0, 0, DROP_EVENT_STARTED, reliever->id, 0);
    roster_drop_callback(nullptr, page->pitcher_placeholders[1], 0, 0, DROP_EVENT_DROPPED, reliever->id, 0);
    wm_current_area = saved_area;
    page = settled();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->game->bullpen_slots[1][0], reliever->id);
    EXPECT_TRUE(reliever->game_block.warming_up);
    ASSERT_NE(page->pitcher_buttons[1], nullptr);
    EXPECT_EQ(page->pitcher_buttons[1]->drag_value1, reliever->id);
    const std::vector<std::string> texts = shown_texts(page->frame);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& text) { return text == "Cold"; }))
        << "his warm-up has only begun";
    wm_redraw_all();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("game_substitutions_live"));
}

// The leadoff man opened from the board shows his own view, and the way
// back comes to the board again.
TEST_F(SubstitutionsPlayed, APlayerOfTheLineupOpensAndComesBack)
{
    GAME_PAGE* page = open_home_board(true);
    ASSERT_NE(page, nullptr);
    const PLAYER* leadoff = page->game->lineup_player(1, 0);
    ASSERT_NE(leadoff, nullptr);
    ASSERT_EQ(page->handle(nullptr, GAME_CODE_OPEN_PLAYER, leadoff->id), WM_RESULT_SWITCH);
    wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
    page = settled();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->player_id, leadoff->id);
    const std::vector<std::string> texts = shown_texts(wm_areas[WM_AREA_GAME]);
    const std::string name = leadoff->get_full_name(false).c_str();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [&](const std::string& text) { return text.find(name) != std::string::npos; }))
        << name;
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("player_view"));

    ASSERT_EQ(page->handle(nullptr, GAME_CODE_RETURN_TO_GAME, 0), WM_RESULT_SWITCH);
    wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
    page = settled();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->player_id, 0);
    EXPECT_EQ(page->mode, GAME_MODE_TEAM_1_LINEUP);
}

}  // namespace
