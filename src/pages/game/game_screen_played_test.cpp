// The game screen over a league made through the new-game road and played
// for a few weeks: one of today's games between two of its clubs, watched
// on the broadcast and the webcast, its substitutions tab and, once it is
// over, its box score, each looked at as its golden picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/game/game.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "pages/game/game_page.h"
#include "pages/game/game_screen_played_fixture.h"
#include "pages/game/game_webcast.h"
#include "pages/player/player_page.h"
#include "ui/panels/player_selections.h"
#include "ui/wm/page_manager.h"
#include "ui/framework/hyper_text.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_test_bench.h"

using namespace game_played_test;

namespace {

// The broadcast in the fourth inning or later, a runner on and a count on
// the batter, its play told in the text database's words; the webcast of
// the same moment; the home club's substitutions; the box score once the
// rest of the game has been played quickly.
TEST_F(GameScreenPlayed, TheGameOfTwoClubsOfTheLeagueOnEachTab)
{
    GAME_PAGE* page = broadcast_at_the_moment();
    ASSERT_NE(page, nullptr);
    GAME* game = page->game;
    ASSERT_NE(game, nullptr);
    const TEAM* away = game->teams[0];
    const TEAM* home = game->teams[1];
    ASSERT_TRUE(away && home);
    EXPECT_EQ(away->team_id, scheduled->away_team);
    EXPECT_EQ(home->team_id, scheduled->home_team);
    // The home club's park, named at the head of the field.
    ASSERT_NE(game->park, nullptr);
    EXPECT_EQ(game->park, database->get_park(home->park_id));
    const std::vector<std::string> texts = shown_texts(page->frame);
    const std::string park_line = std::string(game->park->name.c_str()) + ", attendance: ";
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [&](const std::string& text) { return text.rfind(park_line, 0) == 0; }))
        << park_line;
    // The scoreboard's rows are the clubs'.
    for (int32_t side = 0; side < 2; ++side) {
        const auto* name = dynamic_cast<const WM_SCRIPT*>(page->total_cells[6 + side]);
        ASSERT_NE(name, nullptr);
        EXPECT_STREQ(name->get_text(), game->teams[side]->name.c_str());
    }
    // The play in words: the new-game road loaded the text database (the
    // league's copy of the installed one), so a line names the batter and
    // none is a text's code.
    ASSERT_NE(text_engine, nullptr);
    EXPECT_TRUE(text_engine->loaded);
    ASSERT_NE(game->batter, nullptr);
    const std::string batter = game->batter->get_last_name().c_str();
    const std::vector<std::string> lines = shown_texts(page->pbp_grid);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const std::string& line) { return line.find(batter) != std::string::npos; }))
        << batter;
    for (const std::string& line : lines) {
        EXPECT_FALSE(line.empty());
        EXPECT_FALSE(line.size() > 1 && line[0] == 'C' && std::isdigit(static_cast<unsigned char>(line[1]))) << line;
    }
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("broadcast_played"));

    page = switched_to(page, GAME_MODE_WEBCAST);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->mode, GAME_MODE_WEBCAST);
    page->dismiss_play();
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("webcast_played"));

    page = switched_to(page, GAME_MODE_TEAM_1_LINEUP);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->mode, GAME_MODE_TEAM_1_LINEUP);
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("game_substitutions_played"));

    page = switched_to(page, GAME_MODE_BROADCAST);
    ASSERT_NE(page, nullptr);
    page->handle(nullptr, GAME_CODE_QUICK_GAME, 0);
    ASSERT_TRUE(frames_until([](GAME_PAGE* p) { return p->mode == GAME_MODE_BOX_SCORE; }, 20000, 100));
    page = current_game_page();
    ASSERT_NE(page->game, nullptr);
    EXPECT_TRUE(page->game->game_over);
    // The browser shows the written page a frame after it is built.
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("game_box_score_played"));
}

// The same moment on a screen of 1920 by 1080, with its right column, and
// with the field as the background of the boxes.
TEST_F(GameScreenPlayed, TheBroadcastWideAndOverAFullscreenField)
{
    GAME_PAGE* page = broadcast_at_the_moment();
    ASSERT_NE(page, nullptr);
    // The bench's screen grows for this one picture.
    screen_image.set_size(1920, 1080);
    screen_image.reset_clip();
    screen_image.clear(0xFF000000u, true);
    wm_areas[WM_AREA_GAME]->resize(1920, 1080, false);
    page = rebuilt(page);
    ASSERT_NE(page, nullptr);
    wm_invalidate_all(nullptr);
    WM_TEST_BENCH::frame();
    EXPECT_NE(page->pitch_sequence_panel, nullptr) << "the right column";
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("broadcast_1920"));
    screen_image.set_size(WM_TEST_BENCH::width, WM_TEST_BENCH::height);
    screen_image.reset_clip();
    wm_areas[WM_AREA_GAME]->resize(WM_TEST_BENCH::width, WM_TEST_BENCH::height, false);

    local_user.widget_dialog_flag = 0;
    local_user.reset_widget_layout();
    local_user.widget_state[GAME_BOX_FIELD - 1] = 0;
    local_user.widget_dialog_value = 1;
    page = rebuilt(page);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->field_view, nullptr);
    wm_invalidate_all(nullptr);
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("broadcast_fullscreen"));
}

// The boxes placed by hand in two columns over the field, each holding its
// widget with the clubs' own players; then the team information alone,
// expanded, with the benches and bullpens listed.
TEST_F(GameScreenPlayed, TheBoxesByHandAndTheTeamInfoExpanded)
{
    GAME_PAGE* page = broadcast_at_the_moment();
    ASSERT_NE(page, nullptr);
    place_boxes_by_hand({{GAME_BOX_SCOREBOARD, 0, 0, 0},
                         {GAME_BOX_LINEUP_OFFENSE, 0, 122, 0},
                         {GAME_BOX_PITCHER, 0, 360, 0},
                         {GAME_BOX_BATTER, 0, 512, 0},
                         {GAME_BOX_LINEUP_DEFENSE, 382, 0, 0},
                         {GAME_BOX_QUICK_VISITOR, 382, 238, 0},
                         {GAME_BOX_TEAM_INFO, 382, 400, 0},
                         {GAME_BOX_CONTROLS, 382, 562, 1}});
    page = rebuilt(page);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->controls_box, nullptr);
    wm_redraw_all();
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("broadcast_widgets"));

    place_boxes_by_hand({{GAME_BOX_TEAM_INFO, 0, 0, 1}});
    page = rebuilt(page);
    ASSERT_NE(page, nullptr);
    const std::vector<std::string> texts = shown_texts(page->frame);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Pinch Hitters:"), 2);
    wm_redraw_all();
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("broadcast_team_info", page->frame->content->x, page->frame->content->y,
                                        page->frame->content->x + 380, page->frame->content->y + 300));
}

// A player's tab of the game screen, opened from the page: his own view
// first, then the tab.
GAME_PAGE* open_player_tab(GAME_PAGE* page, int32_t player_id, int32_t tab)
{
    if (page->player_id != player_id) {
        if (page->handle(nullptr, GAME_CODE_OPEN_PLAYER, player_id) != WM_RESULT_SWITCH)
            return nullptr;
        wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
        WM_TEST_BENCH::frame();
        page = current_game_page();
    }
    if (!page || page->mode == tab)
        return page;
    page->frame->selected_id = tab;
    if (page->handle(page->frame, 0, 0) != WM_RESULT_SWITCH)
        return nullptr;
    wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
    WM_TEST_BENCH::frame();
    return current_game_page();
}

// A hitter of the home club and the pitcher of the moment opened from the
// broadcast, each tab showing his weeks in the league: the hitter's
// profile, his seasons' batting and his fielding, the pitcher's splits against the batters and
// his streaks.
TEST_F(GameScreenPlayed, ThePlayersOfTheMomentOnTheirTabs)
{
    panel_selections = PANEL_SELECTIONS{};
    GAME_PAGE* page = broadcast_at_the_moment();
    ASSERT_NE(page, nullptr);
    // The home club's first hitter of the lineup who is no pitcher.
    const PLAYER* hitter = nullptr;
    for (int32_t spot = 0; spot < 9 && !hitter; ++spot)
        if (const PLAYER* in_spot = page->game->spot_players[1][spot][0];
            in_spot && in_spot->position != POSITION_PITCHER)
            hitter = in_spot;
    ASSERT_TRUE(hitter && page->game->pitcher);
    const int32_t batter = hitter->id;
    const int32_t pitcher = page->game->pitcher->id;
    const std::string batter_name = hitter->get_last_name().c_str();
    page->dismiss_play();
    const struct {
        int32_t player, tab;
        const char* golden;
    } tabs[] = {
        {batter, PLAYER_TAB_PROFILE, "game_player_view"},
        {batter, PLAYER_TAB_BATTING_STATS, "game_player_batting_stats"},
        {batter, PLAYER_TAB_CAREER_FIELDING, "game_player_fielding"},
        {pitcher, PLAYER_TAB_OPPONENTS_SPLITS, "game_player_opponents"},
        {pitcher, PLAYER_TAB_PITCHING_STREAKS, "game_player_streaks"},
    };
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.golden);
        page = open_player_tab(page, t.player, t.tab);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->player_id, t.player);
        EXPECT_EQ(page->mode, t.tab);
        if (t.tab == PLAYER_TAB_PROFILE) {
            const std::vector<std::string> texts = shown_texts(page->frame);
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
                return text.find(batter_name) != std::string::npos;
            })) << batter_name;
        }
        WM_TEST_BENCH::frame();
        wm_redraw_all();
        EXPECT_TRUE(WM_TEST_BENCH::snapshot(t.golden));
    }
    panel_selections = PANEL_SELECTIONS{};
}

// Each overlay of the webcast but the matchup, as the user picks it, over
// the same moment of the game.
TEST_F(GameScreenPlayed, EachWebcastOverlayAsItIsDrawn)
{
    GAME_PAGE* page = broadcast_at_the_moment();
    ASSERT_NE(page, nullptr);
    // On until a run has come in, for the box scores and the line score.
    // The scoring plays list a real-time day's updates only (the game posts
    // none outside one), so theirs stays empty here.
    ASSERT_TRUE(frames_until([](GAME_PAGE* p) {
        const SCHEDULED_GAME* played = p->game ? p->game->scheduled_game : nullptr;
        return played && played->runs[0] + played->runs[1] >= 1 && p->play_shown && !p->game->game_over;
    }));
    page = current_game_page();
    page = switched_to(page, GAME_MODE_WEBCAST);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->mode, GAME_MODE_WEBCAST);
    page->dismiss_play();
    const int32_t kept = webcast_overlay_choice;
    const char* names[] = {"game_webcast_stats", "game_webcast_box_scores", "game_webcast_scoring_plays",
                           "game_webcast_team_info", "game_webcast_ballpark_info"};
    for (int32_t overlay = GAME_WEBCAST_STATS; overlay < GAME_WEBCAST_OVERLAYS; ++overlay) {
        GAME_PAGE* shown = current_game_page();
        ASSERT_NE(shown, nullptr);
        // The moment's play stays told: no next pitch is written over the
        // overlay being drawn.
        shown->dismiss_play();
        shown->handle(nullptr, GAME_CODE_WEBCAST_OVERLAY, overlay);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
        shown = current_game_page();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->webcast_overlay, overlay);
        EXPECT_TRUE(WM_TEST_BENCH::snapshot(names[overlay - 1]));
    }
    // The last play keeps to its one line above the overlay panel: a long
    // one ends in dots rather than wrap under the panel.
    GAME_PAGE* shown = current_game_page();
    ASSERT_NE(shown, nullptr);
    std::vector<WM_SCREEN_OBJECT*> all;
    collect_objects(shown->frame, &all);
    int32_t plays = 0;
    for (WM_SCREEN_OBJECT* object : all)
        if (auto* play = dynamic_cast<HYPER_TEXT_BASE*>(object); play && std::string(play->text).rfind("LAST PLAY ", 0) == 0) {
            ++plays;
            HYPER_TEXT one_word(play->name, 0, 0, int16_t(play->width - 1), int16_t(play->height - 1));
            one_word.set_text("LAST");
            EXPECT_EQ(play->content_height, one_word.content_height) << play->text;
        }
    EXPECT_EQ(plays, 1);
    // The controls' title gives way to the alignment menus while they show.
    if (shown->infield_menu && shown->infield_menu->shown) {
        ASSERT_NE(shown->controls_title, nullptr);
        EXPECT_LT(shown->controls_title->x + shown->controls_title->width, shown->infield_menu->x);
    }
    webcast_overlay_choice = kept;
}

}  // namespace
