// The day's other games of the played league around the game on the
// screen: the world's day runs them from the watched game's first pitch,
// and the out-of-town box and the network view show them, looked at as
// their golden pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "model/game/game.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/score_update.h"
#include "model/world/world.h"
#include "pages/game/game_other_games.h"
#include "pages/game/game_page.h"
#include "pages/game/game_screen_played_fixture.h"
#include "platform/local_user.h"
#include "ui/wm/wm_test_bench.h"

using namespace game_played_test;

namespace {

bool shows(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::string upper(std::string text)
{
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

class OtherGamesPlayed : public GameScreenPlayed {
protected:
    void TearDown() override
    {
        scores_page = 0;
        scores_rotation_paused = 0;
        current_league_id = saved_league_id;
        GameScreenPlayed::TearDown();
    }

    // Today's game on the broadcast with the out-of-town box alone over
    // the field at its place and size, the rest of the day started around
    // it from its first pitch and played with it into the fifth inning:
    // the league's games start at the same hour, so the other two go on
    // with it.
    GAME_PAGE* day_under_way(int16_t x, int16_t y, int16_t step)
    {
        saved_league_id = current_league_id;
        current_league_id = kit->league->league_id;
        // The controls box stays open, for the quick-play buttons below
        // the field; its panel is hidden where the pictures want box 12.
        local_user.reset_widget_layout();
        const PLACE controls = {GAME_BOX_CONTROLS, local_user.widget_x[GAME_BOX_CONTROLS - 1],
                                local_user.widget_y[GAME_BOX_CONTROLS - 1],
                                local_user.widget_state[GAME_BOX_CONTROLS - 1]};
        place_boxes_by_hand({controls, {GAME_BOX_OUT_OF_TOWN, x, y, step}});
        GAME* game = start_game_for_human(scheduled);
        EXPECT_NE(game, nullptr);
        if (!game)
            return nullptr;
        game->start_game();
        game->start_live_simulation();
        EXPECT_EQ(database->world->games_in_progress.count, 2) << "the other two games of the day";
        EXPECT_TRUE(app_open_game_screen(game, GAME_MODE_BROADCAST));
        WM_TEST_BENCH::frame();
        const bool reached = frames_until([](GAME_PAGE* p) {
            return p->game && p->game->scheduled_game->innings >= 5 && p->play_shown;
        });
        EXPECT_TRUE(reached) << "the fifth inning";
        GAME_PAGE* page = current_game_page();
        if (!page)
            return nullptr;
        // The play goes, and its box with it: box 12 is looked at whole.
        page->dismiss_play();
        if (page->controls_box)
            page->controls_box->hide(true, true);
        return page;
    }

    // The day's other games, as the world runs them.
    std::vector<const GAME*> others() const
    {
        std::vector<const GAME*> games;
        const PTRARRAY& running = database->world->games_in_progress;
        for (int32_t i = 0; i < running.count; ++i)
            games.push_back(static_cast<const GAME*>(running.get(i)));
        return games;
    }
    std::string club(int32_t team_id, bool short_name) const
    {
        return database->get_team(team_id)->get_team_name(short_name);
    }

    int32_t saved_league_id = 0;
};

// The other games went on with the watched one, on the common clock of
// the day: each has innings behind it; the day's updates tell the scoring
// plays with the names of the league's clubs.
TEST_F(OtherGamesPlayed, TheDayRunsTheOtherGamesWithTheWatchedOne)
{
    GAME_PAGE* page = day_under_way(500, 0, 1);
    ASSERT_NE(page, nullptr);
    const std::vector<const GAME*> along = others();
    ASSERT_EQ(along.size(), 2u);
    std::set<std::string> clubs = {club(scheduled->away_team, false), club(scheduled->home_team, false)};
    for (const GAME* game : along) {
        EXPECT_NE(game->scheduled_game, scheduled);
        EXPECT_GE(game->scheduled_game->innings, 4) << "played along with the watched game";
        EXPECT_FALSE(game->game_over);
        for (const TEAM* team : game->teams)
            clubs.insert(team->get_team_name(false));
    }
    EXPECT_EQ(clubs.size(), 6u);
    const PTRARRAY& updates = database->world->score_updates;
    ASSERT_GT(updates.count, 0) << "the day's scoring plays";
    for (int32_t i = 0; i < updates.count; ++i) {
        const auto* update = static_cast<const SCORE_UPDATE*>(updates.get(i));
        const std::string text = update->text.c_str();
        EXPECT_EQ(update->league_id, kit->league->league_id) << text;
        EXPECT_TRUE(std::any_of(clubs.begin(), clubs.end(),
                                [&](const std::string& name) { return text.rfind(name + ": ", 0) == 0; }))
            << text;
    }
}

// The big box: the scoring updates and a card for each of the other games.
TEST_F(OtherGamesPlayed, TheBigBoxListsTheLeaguesUpdatesAndCards)
{
    GAME_PAGE* page = day_under_way(500, 0, 1);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->out_of_town_panel, nullptr);
    const std::vector<std::string> texts = shown_texts(page->out_of_town_panel);
    EXPECT_TRUE(shows(texts, "SCORING UPDATES"));
    EXPECT_TRUE(shows(texts, "SCORES"));
    for (const GAME* game : others())
        for (const TEAM* team : game->teams)
            EXPECT_TRUE(shows(texts, team->get_team_name(false))) << team->get_team_name(false) << " has its card";
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("oot_scores"));
}

// The small box shows one of the other games at a time and turns to the
// other and back.
TEST_F(OtherGamesPlayed, TheSmallBoxTurnsBetweenTheOtherGames)
{
    GAME_PAGE* page = day_under_way(620, 100, 0);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->out_of_town_panel, nullptr);
    ASSERT_EQ(page->score_pages.count, 2) << "the screen's own game is not one";
    const auto shown = [&] { return static_cast<const GAME*>(page->score_pages.get(scores_page)); };
    const auto shows_clubs_of = [&](const GAME* game) {
        const std::vector<std::string> texts = shown_texts(page->out_of_town_panel);
        return std::all_of(std::begin(game->teams), std::end(game->teams), [&](const TEAM* team) {
            const std::string name = team->get_team_name(false);
            return std::any_of(texts.begin(), texts.end(),
                               [&](const std::string& text) { return text.find(name) != std::string::npos; });
        });
    };
    scores_page = 0;
    page->refresh_out_of_town_scores();
    WM_TEST_BENCH::frame();
    const GAME* first = shown();
    EXPECT_TRUE(shows_clubs_of(first));
    page->handle(nullptr, GAME_CODE_SCORES_NEXT, 0);
    WM_TEST_BENCH::frame();
    ASSERT_NE(shown(), first);
    EXPECT_TRUE(shows_clubs_of(shown()));
    EXPECT_FALSE(shows_clubs_of(first));
    page->handle(nullptr, GAME_CODE_SCORES_BACK, 0);
    WM_TEST_BENCH::frame();
    EXPECT_EQ(shown(), first);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("oot_scores_single"));
}

// The network view: the league's two sub-leagues' games under their own
// names, the updates and the day's top performers.
TEST_F(OtherGamesPlayed, TheNetworkShowsTheSubLeaguesOfTheLeague)
{
    GAME_PAGE* page = day_under_way(500, 0, -1);
    ASSERT_NE(page, nullptr);
    page = switched_to(page, GAME_MODE_NETWORK);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->mode, GAME_MODE_NETWORK);
    EXPECT_EQ(page->game_league_id, kit->league->league_id);
    const std::vector<std::string> texts = shown_texts(page->frame);
    EXPECT_FALSE(shows(texts, "Live Simulation is not active!"));
    ASSERT_EQ(kit->league->count_sub_leagues(), 2);
    for (int32_t sub = 0; sub < 2; ++sub)
        EXPECT_TRUE(shows(texts, upper(std::string(GAME::get_sub_league_name(sub, kit->league)) + " Games")))
            << sub;
    EXPECT_TRUE(shows(texts, "SCORING UPDATES"));
    EXPECT_TRUE(shows(texts, "TOP PERFORMERS"));
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("network_view"));
}

}  // namespace
