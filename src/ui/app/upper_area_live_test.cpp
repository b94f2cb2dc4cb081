// The top bar's real-time strip: the clock's second and text, the strip in
// the calendar's place only while a real-time day runs, the speed list, the
// newest score boxes of the current league and the box of the club's game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/game/game.h"
#include "model/world/score_update.h"
#include "platform/date_texts.h"
#include "platform/sys/pump.h"
#include "ui/app/app_settings.h"
#include "ui/framework/game_screen_opener_test_support.h"
#include "ui/app/top_bar_test_support.h"
#include "ui/framework/hyper_text.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"

namespace {

using top_bar_test::TOP_BAR_BENCH;
using wm_test::WM_TEST_BENCH;

TEST(TopBarLiveClock, SecondsAndClockTexts)
{
    struct SECOND_CASE {
        uint32_t now, start;
        int32_t factor, base, second;
    } seconds[] = {
        {50000, 20000, 0, 3600, 3600},             // paused: the base stays
        {21500, 20000, 1, 100, 102},               // 1.5 rounds away from zero
        {21400, 20000, 1, 100, 101},
        {0x00000300u, 0xFFFFFF00u, 1, 100, 101},   // the tick count wrapped: 1024 ms
        {22000, 20000, 300, 0, 600},
    };
    for (const SECOND_CASE& c : seconds)
        EXPECT_EQ(live_clock_second(c.now, c.start, c.factor, c.base), c.second) << c.now << " " << c.factor;

    struct TEXT_CASE {
        int32_t second;
        bool manager;
        float offset;
        const char* text;
    } texts[] = {
        {47109, true, 0.0f, "1:05:09  PM  GMT "},
        {3600, true, -5.0f, "8:00:00  PM  EST "},
        {15 * 3600, true, 9.0f, "0:00:00  AM  JST "},   // hour 24 is 0 AM
        {12 * 3600 + 1, true, 0.0f, "12:00:01  PM  GMT "},
        {47109, false, -5.0f, "1:05:09  PM "},          // no manager: no zone
        {7200, true, 2.5f, "4:00:00  AM   "},           // a zone without a name
    };
    for (const TEXT_CASE& c : texts)
        EXPECT_EQ(live_clock_text(c.second, c.manager, c.offset), c.text) << c.second;
}

class TopBarLive : public TOP_BAR_BENCH {
protected:
    void SetUp() override
    {
        TOP_BAR_BENCH::SetUp();
        install_recording_game_screen_opener();
    }
    void TearDown() override
    {
        remove_recording_game_screen_opener();
        TOP_BAR_BENCH::TearDown();
    }
    void start_real_time_day(int32_t speed)
    {
        game->world->rts_running = 1;
        game->world->rts_speed = game->world->rts_saved_speed = speed;
    }
    // A scoring play of the league: away team, home team, runs, side,
    // inning and text.
    void add_update(int32_t league_id, int32_t away, int32_t home, int32_t away_runs, int32_t home_runs, int16_t side,
                    int16_t inning, const char* text, uint8_t kind = 1)
    {
        auto* update = new SCORE_UPDATE;
        update->league_id = league_id;
        update->team_ids[0] = away;
        update->team_ids[1] = home;
        update->runs[0] = int16_t(away_runs);
        update->runs[1] = int16_t(home_runs);
        update->side = side;
        update->inning = inning;
        update->text.set(text);
        update->kind = kind;
        game->world->score_updates.add(update);
    }
    // The panel rebuilt at a width of the test's choosing.
    void refresh_at_width(int32_t width)
    {
        page->live_scores_panel->resize(int16_t(width), page->live_scores_panel->height, false);
        page->live_score_count = -1;
        page->refresh_live_scores();
    }
    std::vector<WM_SCRIPT*> boxes() const
    {
        std::vector<WM_SCRIPT*> found;
        const WM_SCRIPT* panel = page->live_scores_panel;
        for (int32_t i = 0; i < panel->children.count(); ++i)
            if (auto* box = dynamic_cast<WM_SCRIPT*>(panel->children.at(i)); box && !dynamic_cast<WM_BUTTON*>(box))
                if (box->width > 100)
                    found.push_back(box);
        return found;
    }
    // The panel's click button: its code and how much of the panel it takes.
    WM_BUTTON* click_button(const WM_SCRIPT* panel) const
    {
        for (int32_t i = 0; i < panel->children.count(); ++i)
            if (auto* button = dynamic_cast<WM_BUTTON*>(panel->children.at(i)))
                return button;
        return nullptr;
    }
};

// Outside a real-time day the calendar shows; during one the strip takes its
// place with the speed in use selected; a chosen speed becomes both factors
// and starts a new period; the clock is redrawn only for a later second.
TEST_F(TopBarLive, TheStripTheSpeedsAndTheClock)
{
    make_game();
    show_bar();
    ASSERT_NE(page->live_strip, nullptr);
    EXPECT_FALSE(page->live_strip->shown);
    EXPECT_TRUE(page->calendar_background->shown);

    start_real_time_day(20);
    game->world->rts_clock = 47109;
    game->world->rts_last_tick = get_tick_count();
    wm_areas[WM_AREA_TOP_BAR]->rebuild_now = 1;
    WM_TEST_BENCH::frame();
    ASSERT_NE(page->live_strip, nullptr);
    EXPECT_TRUE(page->live_strip->shown);
    EXPECT_FALSE(page->calendar_background->shown);
    ASSERT_NE(page->speed_list, nullptr);
    EXPECT_EQ(page->speed_list->item_count, 10);
    EXPECT_EQ(page->speed_list->selected_value, 20);
    EXPECT_STREQ(page->speed_list->popup->get_item(page->speed_list->selected)->get_text(), "Factor 20");
    // The panels and the clock in their places.
    EXPECT_EQ(page->live_clock->x - page->menu_bar->x, 74);
    EXPECT_EQ(page->live_scores_panel->x - page->menu_bar->x, 200);
    EXPECT_EQ(page->followed_game_panel->x - page->menu_bar->x, 870 - 111);

    page->speed_list->select_index(0, true);
    EXPECT_EQ(page->handle(page->speed_list, 143, 0), 0);
    EXPECT_EQ(game->world->rts_speed, 0);
    EXPECT_EQ(game->world->rts_saved_speed, 0);
    EXPECT_EQ(game->world->rts_last_refresh, game->world->rts_last_tick);
    EXPECT_EQ(game->world->rts_last_broadcast, game->world->rts_last_tick);

    // Paused: the clock shows the base second however long it waits.
    WM_TEST_BENCH::step_clock(700);
    for (int32_t i = 0; i < 3; ++i)
        WM_TEST_BENCH::frame();
    EXPECT_EQ(page->last_clock_second, 47109);
    EXPECT_STREQ(page->live_clock->get_text(), "1:05:09  PM  GMT ");
    // Twice real time, 1.5 seconds on: 3 seconds later.
    WM_TEST_BENCH::step_clock(0);
    game->world->rts_speed = 2;
    game->world->rts_last_tick = get_tick_count() - 1500;
    WM_TEST_BENCH::frame();
    EXPECT_STREQ(page->live_clock->get_text(), "1:05:12  PM  GMT ");
    // An earlier second is never drawn.
    game->world->rts_clock = 100;
    WM_TEST_BENCH::frame();
    EXPECT_STREQ(page->live_clock->get_text(), "1:05:12  PM  GMT ");

    // A larger font widens the clock and moves the panels apart.
    ASSERT_TRUE(set_app_setting_int("FONT_SIZE_MODIFIER", 2));
    wm_areas[WM_AREA_TOP_BAR]->rebuild_now = 1;
    WM_TEST_BENCH::frame();
    EXPECT_EQ(page->live_clock->width, 230 - 74 + 1);
    EXPECT_EQ(page->live_scores_panel->x - page->menu_bar->x, 240);
    EXPECT_EQ(page->followed_game_panel->x - page->menu_bar->x, 870 - 40 - 111);
    ASSERT_TRUE(set_app_setting_int("FONT_SIZE_MODIFIER", 0));
    EXPECT_TRUE(errors.empty());
}

// The newest entries of the current league with a scoring side fill the
// boxes there is room for; "Game over" shows no inning; without entries a
// line says so; a panel too narrow for a box still takes clicks; the panel is
// rebuilt only when the count changed.
TEST_F(TopBarLive, ScoreBoxesShowTheNewestEntriesThereIsRoomFor)
{
    make_game();
    start_real_time_day(1);
    show_bar();
    ASSERT_NE(page->live_scores_panel, nullptr);
    EXPECT_EQ(lines_of(page->live_scores_panel), (std::vector<std::string>{"No scoring updates yet.@10"}));
    ASSERT_NE(click_button(page->live_scores_panel), nullptr);
    EXPECT_EQ(reinterpret_cast<intptr_t>(click_button(page->live_scores_panel)->user_data), 142);

    add_update(1, 1, 2, 1, 0, 0, 1, "WEX: single");
    add_update(1, 2, 3, 0, 2, 1, 2, "CAR: double");
    add_update(1, 3, 1, 3, 0, 0, 3, "CAR: homer");
    add_update(1, 1, 3, 4, 0, 0, 4, "Game Over: WEX wins");
    add_update(2, 1, 2, 9, 9, 0, 5, "another league");
    add_update(1, 2, 1, 0, 5, 1, 6, "WEX: triple", 0);
    add_update(1, 2, 1, 0, 6, -1, 6, "no scoring side");
    refresh_at_width(3 * 300 + 5);  // room for three
    const std::vector<WM_SCRIPT*> shown = boxes();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->width, 302);
    EXPECT_EQ(shown[1]->x - shown[0]->x, 302);
    EXPECT_EQ(lines_of(shown[0]), (std::vector<std::string>{"ASH@2", "0@2", "WEX@18", "5@18", "6th@18"}));
    EXPECT_EQ(lines_of(shown[1]), (std::vector<std::string>{"WEX@2", "4@2", "CAR@18", "0@18"}));
    EXPECT_EQ(lines_of(shown[2]), (std::vector<std::string>{"CAR@2", "3@2", "WEX@18", "0@18", "3rd@2"}));
    // The status text beside the numbers.
    bool status_found = false;
    for (int32_t i = 0; i < shown[1]->children.count(); ++i)
        if (auto* status = dynamic_cast<HYPER_TEXT*>(shown[1]->children.at(i))) {
            EXPECT_STREQ(status->text, "Game Over: WEX wins");
            EXPECT_EQ(status->x - shown[1]->x, 132);
            status_found = true;
        }
    EXPECT_TRUE(status_found);

    // The same count keeps the panel as it is.
    WM_SCREEN_OBJECT* first = page->live_scores_panel->children.at(0);
    page->refresh_live_scores();
    EXPECT_EQ(page->live_scores_panel->children.at(0), first);

    refresh_at_width(299);
    EXPECT_TRUE(boxes().empty());
    WM_BUTTON* button = click_button(page->live_scores_panel);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->width, 299);
    EXPECT_TRUE(errors.empty());
}

// The club's game: its start time before the first pitch, then the score,
// the batting side and the inning; a click takes the user into it. Once it
// is over the box shows the final.
TEST_F(TopBarLive, TheClubsGameBeforeDuringAndAfter)
{
    make_game();
    start_real_time_day(1);
    SCHEDULED_GAME* scheduled = add_game(0, 2, 1);
    auto* running = new GAME();
    running->scheduled_game = scheduled;
    running->awaiting_start = 1;
    running->auto_play = 1;
    game->world->games_in_progress.add(running);
    // The start time names the manager's zone, as the program's hook gives it.
    register_active_time_zone_hook([](float* hours) {
        *hours = 0.0f;
        return true;
    });
    show_bar();
    register_active_time_zone_hook(nullptr);
    ASSERT_NE(page->followed_game_panel, nullptr);
    EXPECT_EQ(lines_of(page->followed_game_panel), (std::vector<std::string>{"ASH@0", "WEX@18", "7:05 GMT@10"}));

    running->awaiting_start = 0;
    scheduled->innings = 3;
    scheduled->runs[0] = 2;
    scheduled->runs[1] = 1;
    running->batting_side = 1;
    page->refresh_live_scores();
    EXPECT_EQ(lines_of(page->followed_game_panel),
              (std::vector<std::string>{"ASH@2", "2@2", "WEX@18", "1@18", "3rd@18"}));
    WM_BUTTON* button = click_button(page->followed_game_panel);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(reinterpret_cast<intptr_t>(button->user_data), 144);
    EXPECT_EQ(button->callback_code, scheduled->game_id);

    EXPECT_EQ(page->handle(button, 144, scheduled->game_id), 11);
    EXPECT_EQ(running->auto_play, 0);
    EXPECT_EQ(running->human_managed[1], 1);
    EXPECT_EQ(running->human_managed[0], 0);
    EXPECT_EQ(running->human_substitutions[1], 1);
    EXPECT_EQ(game->world->rts_watched_game, scheduled);
    ASSERT_EQ(game_screen_openings().size(), 1u);
    EXPECT_EQ(game_screen_openings()[0].game, running);
    EXPECT_EQ(game_screen_openings()[0].mode, 0) << "followed live";
    // A game id no running game has opens nothing.
    EXPECT_EQ(page->handle(button, 144, scheduled->game_id + 5), 0);
    EXPECT_EQ(game_screen_openings().size(), 1u);

    running->game_over = 1;
    set_result(scheduled, 2, 4, 9);
    page->refresh_live_scores();
    EXPECT_EQ(lines_of(page->followed_game_panel),
              (std::vector<std::string>{"ASH@2", "WEX@18", "2@2", "4@18", "F@10"}));
    EXPECT_EQ(click_button(page->followed_game_panel), nullptr);
}

TEST_F(TopBarLive, SnapshotOfTheStrip)
{
    make_game();
    start_real_time_day(20);
    game->world->rts_clock = 47109;
    game->world->rts_last_tick = get_tick_count();
    add_update(1, 3, 1, 3, 0, 0, 3, "CAR: Lee homers to left");
    SCHEDULED_GAME* scheduled = add_game(0, 2, 1);
    auto* running = new GAME();
    running->scheduled_game = scheduled;
    scheduled->innings = 3;
    scheduled->runs[0] = 2;
    scheduled->runs[1] = 1;
    running->batting_side = 1;
    game->world->games_in_progress.add(running);
    game->world->rts_speed = 0;
    show_bar();
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("top_bar_live_strip", 154, 0, 1023, 35));
}

}  // namespace
