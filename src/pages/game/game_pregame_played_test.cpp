// One of today's games of the played league before its first pitch and
// just after it, looked at as its golden pictures: the pre-game options
// with the home club in the user's hands, the live frame the start turns
// the page into, and a play of several lines caught as it is written.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/game/sim_a_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/game/game_page.h"
#include "pages/game/game_screen_played_fixture.h"
#include "platform/local_user.h"
#include "ui/framework/game_screen_opener.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/button.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

using namespace game_played_test;

namespace {

class GamePregamePlayed : public GameScreenPlayed {
protected:
    // Today's game on its pre-game page, both lineups set by a human.
    GAME_PAGE* open_pre_game()
    {
        GAME* game = start_game_for_human(scheduled);
        EXPECT_NE(game, nullptr);
        if (!game)
            return nullptr;
        game->human_substitutions[0] = game->human_substitutions[1] = 1;
        EXPECT_TRUE(app_open_game_screen(game, GAME_MODE_OPTIONS));
        WM_TEST_BENCH::frame();
        return current_game_page();
    }
    std::string club(int side) const
    {
        return database->get_team(side == 0 ? scheduled->away_team : scheduled->home_team)->get_team_name(false);
    }
    // The list box the page shows with that code (and value); null when none.
    static WM_LIST_BOX* list_with_code(GAME_PAGE* page, int32_t code, int32_t value = 0)
    {
        std::vector<WM_SCREEN_OBJECT*> all;
        collect_objects(page->frame, &all);
        for (WM_SCREEN_OBJECT* object : all)
            if (auto* list = dynamic_cast<WM_LIST_BOX*>(object);
                list && list->list_user_data == widget_code(code) && list->code == value)
                return list;
        return nullptr;
    }
    static std::vector<std::string> tab_captions(const PANEL_FRAME* frame)
    {
        std::vector<std::string> captions;
        for (int32_t i = 0; frame && i < frame->tab_count; ++i)
            captions.push_back(frame->tabs[i].caption);
        return captions;
    }
};

// The options beside both lineups before the first pitch, the home club
// run by the league's manager: his name on its controls, the visitors'
// left to the computer.
TEST_F(GamePregamePlayed, TheOptionsViewBeforeTheStart)
{
    HUMAN_MANAGER* manager = database->active_human_manager;
    ASSERT_NE(manager, nullptr) << "the new-game road's manager";
    // Named as the user names himself on the road; the kit leaves him
    // without a name.
    DATABASE::add_first_name(database, "Rhea");
    DATABASE::add_last_name(database, "Ostrander");
    manager->set_first_name(database, "Rhea");
    manager->set_last_name(database, "Ostrander");
    TEAM* home = database->get_team(scheduled->home_team);
    ASSERT_NE(home, nullptr);
    manager->team_id = home->team_id;
    home->human_team = 1;
    home->human_id = manager->id;
    GAME_PAGE* page = open_pre_game();
    ASSERT_NE(page, nullptr);
    const std::vector<std::string> texts = shown_texts(page->frame);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "GAME OPTIONS"), texts.end());
    // The items keep their trailing blanks.
    for (auto [code, text] : {std::pair{GAME_CODE_PLAYER_PHOTOS, "No, just info "},
                              std::pair{GAME_CODE_SIMULATE_WORLD, "No (disables Rerevuri Vovi Dadizaz) "}}) {
        WM_LIST_BOX* list = list_with_code(page, code);
        ASSERT_TRUE(list && list->popup && list->popup->get_item(0)) << code;
        EXPECT_STREQ(list->popup->get_item(0)->get_text(), text);
    }
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("options_pregame"));
}

// The start turns the pre-game tabs into the live ones, the bottom bar
// below the frame with its way out that saves the game.
TEST_F(GamePregamePlayed, TheStartShowsTheLiveTabsAndTheBottomBar)
{
    GAME_PAGE* page = open_pre_game();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->frame, nullptr);
    EXPECT_EQ(page->handle(nullptr, GAME_CODE_START_GAME, 0), WM_RESULT_SWITCH);
    wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
    WM_TEST_BENCH::frame();
    page = current_game_page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(tab_captions(page->frame),
              (std::vector<std::string>{"DUZ Broadcast", "DUZ Webcast", "DUZ Network", club(0) + " Substitutions",
                                        club(1) + " Substitutions", "Options", "Box Score", "Game Log"}));
    EXPECT_EQ(page->frame->height, WM_TEST_BENCH::height - page->lower_area_height);
    EXPECT_GT(page->lower_area_height, 0);
    ASSERT_NE(page->leave_button, nullptr);
    EXPECT_STREQ(page->leave_button->get_text(), "Save & Leave") << "before the end the way out saves the game";
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("game_screen_live"));

    // Played to its end, the broadcast's way out leaves the game.
    page->handle(nullptr, GAME_CODE_QUICK_GAME, 0);
    ASSERT_TRUE(frames_until([](GAME_PAGE* p) { return p->mode == GAME_MODE_BOX_SCORE; }, 20000, 100));
    page = switched_to(current_game_page(), GAME_MODE_BROADCAST);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->game && page->game->game_over);
    ASSERT_NE(page->leave_button, nullptr);
    EXPECT_STREQ(page->leave_button->get_text(), "LEAVE GAME ");
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("game_screen_over"));

    // The box score with the recap writer open below it.
    page = switched_to(page, GAME_MODE_BOX_SCORE);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->mode, GAME_MODE_BOX_SCORE);
    page->game->recap_subject.set("Late runs settle it");
    page->game->recap_text.set("The bullpen held the lead through the last three innings.");
    EXPECT_EQ(page->handle(nullptr, GAME_CODE_RECAP, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(page->recap_open, 1);
    page->request_refresh();
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::frame();  // the browser shows its page
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("game_screen_box_score_recap"));
}

// Before the start, the preview's team statistics of both clubs.
TEST_F(GamePregamePlayed, TheTeamStatsPreview)
{
    GAME_PAGE* page = open_pre_game();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->hand_over(GAME_MODE_TEAM_STATS, 0, false), nullptr);
    wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::frame();
    page = current_game_page();
    ASSERT_NE(page, nullptr);
    const std::vector<std::string> texts = shown_texts(page->frame);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Team Batting Stats & Rankings"), texts.end());
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("preview_team_stats"));
}

// With the pause on, a play of more than one line caught after its first:
// no key is asked for before the whole play is written.
TEST_F(GamePregamePlayed, ThePlayAsItIsWritten)
{
    local_user.pause_after_each_play = 1;
    ASSERT_NE(open_broadcast(), nullptr);
    ASSERT_TRUE(frames_until([](GAME_PAGE* p) {
        if (p->pitch_phase == 5 && !p->play_pending && !p->play_shown)
            p->handle(nullptr, GAME_CODE_CONTINUE, 0);
        if (p->play_shown && p->game->last_play_lines() && p->game->play_lines.count < 3)
            p->dismiss_play();
        return p->play_pending && !p->play_shown && p->pbp_line == 0 && p->game->play_lines.count >= 3;
    }));
    WM_TEST_BENCH::frame();
    GAME_PAGE* page = current_game_page();
    ASSERT_NE(page->continue_hint, nullptr);
    EXPECT_FALSE(page->continue_hint->shown) << "no key is asked for before the play is written";
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("game_core_play"));

    // Once written, the play waits for the key it asks for.
    ASSERT_TRUE(frames_until([](GAME_PAGE* p) { return p->play_shown != 0; }));
    page = current_game_page();
    ASSERT_NE(page->continue_hint, nullptr);
    EXPECT_TRUE(page->continue_hint->shown);
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("game_core_shown"));
}

}  // namespace
