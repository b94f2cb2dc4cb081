// The top bar's calendar strip over a small game: the day names and which
// of them play ahead, the lines of a day and where they sit, the result
// texts, hidden results, a manager without a league, the wheel, moving the
// shown days and auto-play to a day.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/frame_requests.h"
#include "model/league/league_event.h"
#include "platform/local_user.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"
#include "ui/app/app_framework.h"
#include "ui/framework/dialog_base.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/text_box.h"
#include "ui/app/top_bar_test_support.h"
#include "ui/menus/complex_menu.h"

namespace {

using top_bar_test::TOP_BAR_BENCH;
using wm_test::WM_TEST_BENCH;

class TopBarCalendar : public TOP_BAR_BENCH {
protected:
    void SetUp() override
    {
        TOP_BAR_BENCH::SetUp();
        saved_display = local_user.auto_play_display;
        hide_scores = 0;
        clear_frame_requests();
    }
    void TearDown() override
    {
        wm_close_dialogs();
        local_user.auto_play_display = saved_display;
        hide_scores = 0;
        clear_frame_requests();
        TOP_BAR_BENCH::TearDown();
    }

    // The lines of the cell, the separator left out.
    std::vector<std::string> cell(size_t index) const
    {
        EXPECT_LT(index, page->day_cells.size());
        return index < page->day_cells.size() ? lines_of(page->day_cells[index]) : std::vector<std::string>{};
    }
    void add_event(int32_t days, int32_t type, const char* name, bool over = false)
    {
        CALENDAR_DATE date = game->world->current_date;
        date.add_days(days);
        date.hour = date.minute = date.second = 0;
        game->world->add_event(date, type, 1, name);
        auto* event = static_cast<LEAGUE_EVENT*>(game->world->league_events.get(game->world->league_events.count - 1));
        event->event_over = over ? 1 : 0;
    }
    // Shows the days from the first shown date on: cell 0 is the day before.
    void show_from(int32_t days)
    {
        page->first_shown_date = game->world->current_date;
        if (days >= 0)
            page->first_shown_date.add_days(days);
        else
            page->first_shown_date.subtract_days(-days);
        page->refresh_calendar();
    }
    std::string box() const
    {
        auto* shown = dynamic_cast<MESSAGE_BOX*>(page->shown_box);
        if (!shown)
            return "";
        std::string line = std::string(shown->get_title()) + "|" + (shown->text_box ? shown->text_box->get_text() : "");
        for (const DIALOG_BUTTON_SLOT& slot : shown->buttons)
            if (slot.button)
                line += "|" + std::string(slot.button->get_text()) + ":" + std::to_string(slot.user_value) + "/" +
                        std::to_string(slot.code);
        return line;
    }

    uint8_t saved_display = 1;
};

// Today and the past are names only; a future day is a button that asks to
// play on to it, unless an online league's manager lacks the rights. The
// bar's list of buttons holds only the buttons shown.
TEST_F(TopBarCalendar, DayNamesAndWhichDaysPlayAhead)
{
    make_game();
    show_bar();
    ASSERT_EQ(page->day_cells.size(), 2u);  // 870 - 428 - 72 = 370: two cells of 185
    EXPECT_EQ(page->day_cells[0]->width, 185);
    EXPECT_EQ(page->day_cells[1]->x - page->day_cells[0]->x, 185);
    EXPECT_EQ(cell(0), (std::vector<std::string>{"YESTERDAY@4"}));
    EXPECT_EQ(cell(1), (std::vector<std::string>{"TODAY@4", "No Game.@22"}));
    EXPECT_TRUE(page->bar_buttons.empty());

    EXPECT_EQ(page->handle(page->next_day_button, 107, 0), 0);
    EXPECT_EQ(cell(0), (std::vector<std::string>{"TODAY@4", "No Game.@22"}));
    EXPECT_EQ(cell(1), (std::vector<std::string>{"[TOMORROW]@4"}));
    page->handle(page->next_day_button, 107, 0);
    EXPECT_EQ(cell(1), (std::vector<std::string>{"[TUE. JUN. 16TH, 2015]@4"}));
    auto* far_day = dynamic_cast<WM_BUTTON*>(find_text(page->day_cells[1], "TUE. JUN. 16TH, 2015"));
    ASSERT_NE(far_day, nullptr);
    EXPECT_EQ(reinterpret_cast<intptr_t>(far_day->user_data), 111);
    EXPECT_EQ(far_day->callback_code, 2);
    EXPECT_EQ(page->bar_buttons, (std::vector<WM_BUTTON*>{
                                     dynamic_cast<WM_BUTTON*>(find_text(page->day_cells[0], "TOMORROW")), far_day}));

    page->handle(page->previous_day_button, 109, 0);
    EXPECT_EQ(cell(0), (std::vector<std::string>{"TODAY@4", "No Game.@22"}));
    page->handle(page->next_day_button, 107, 0);
    page->handle(nullptr, 108, 0);
    EXPECT_EQ(cell(1), (std::vector<std::string>{"TODAY@4", "No Game.@22"}));

    // Online without commissioner rights: no day plays ahead.
    game->world->settings.online_league_mode = 1;
    show_from(1);
    EXPECT_EQ(cell(1), (std::vector<std::string>{"TOMORROW@4"}));
    EXPECT_TRUE(page->bar_buttons.empty());
    manager->set_commissioner_mode(true);
    show_from(1);
    EXPECT_EQ(cell(1), (std::vector<std::string>{"[TOMORROW]@4"}));
}

// Where the lines of a day sit: one item from y 4 in steps of 18 then 13,
// more than one item in steps of 14 then 9, from y 2 without an event, but
// never onto the line above, which is 10 high (a result 11); the event sits
// 2 higher; monthly awards, finished and deleted events are not shown; lines
// stop below y 32.
TEST_F(TopBarCalendar, LinesOfADayAndWhereTheySit)
{
    make_game();
    add_game(1, 2, 1);                       // tomorrow: one game
    add_game(2, 2, 1);                       // a double header
    add_game(2, 1, 3);
    add_game(3, 1, 2);                       // an event and a game
    add_event(3, LEAGUE_EVENT_TRADING_DEADLINE, "Trading Deadline");
    add_event(4, LEAGUE_EVENT_BATTER_OF_MONTH, "Batter of the Month");
    add_event(4, LEAGUE_EVENT_ALL_STAR_GAME, "All-Star Game", true);
    add_game(5, 2, 1);                       // three games: two lines fit
    add_game(5, 3, 1);
    add_game(5, 1, 2);
    add_game(6, 2, 3);                       // others' game only, and a
    add_event(6, LEAGUE_EVENT_WINTER_MEETINGS_START, "Winter Meetings");  // deleted event
    static_cast<LEAGUE_EVENT*>(game->world->league_events.get(game->world->league_events.count - 1))->deleted = 1;
    show_bar();

    const struct {
        int32_t first_shown;
        std::vector<std::string> lines;
    } days[] = {
        {2, {"[TOMORROW]@4", "[vs Ashby]@22"}},
        {3, {"[TUE. JUN. 16TH, 2015]@2", "[vs Ashby]@16", "[at Carlow]@26"}},
        {4, {"[WED. JUN. 17TH, 2015]@4", "Trading Deadline@16", "[at Ashby]@26"}},
        {5, {"[THU. JUN. 18TH, 2015]@4"}},
        {6, {"[FRI. JUN. 19TH, 2015]@2", "[vs Ashby]@16", "[vs Carlow]@26"}},
        {7, {"[SAT. JUN. 20TH, 2015]@4"}},
    };
    for (const auto& day : days) {
        show_from(day.first_shown);
        EXPECT_EQ(cell(0), day.lines) << day.first_shown;
    }
    // An unplayed game's line opens the opponent's page through the global
    // handler.
    show_from(2);
    auto* line = dynamic_cast<WM_BUTTON*>(find_text(page->day_cells[0], "vs Ashby"));
    ASSERT_NE(line, nullptr);
    app_last_global_callback = {};
    click_centre(line);
    EXPECT_EQ(app_last_global_callback.code, -1004);
    EXPECT_EQ(app_last_global_callback.argument, 2);
}

// Results read from the club's side, green for a win and red otherwise (a
// tie too), with the innings past nine; each opens the box score. With
// scores hidden a past day shows no result at all.
TEST_F(TopBarCalendar, ResultsAndHiddenScores)
{
    make_game();
    SCHEDULED_GAME* extra = add_game(-1, 2, 1);
    set_result(extra, 4, 5, 11);
    set_result(add_game(-1, 1, 3), 3, 3, 9);
    set_result(add_game(-2, 1, 2), 7, 2, 9);
    set_result(add_game(-2, 3, 1), 6, 1, 10);
    show_bar();
    show_from(0);
    EXPECT_EQ(cell(0), (std::vector<std::string>{"YESTERDAY@2", "[Win vs ASH, 5-4 (11)]@16", "[Loss at CAR, 3-3]@27"}));
    auto* win = dynamic_cast<WM_BUTTON*>(find_text(page->day_cells[0], "Win vs ASH, 5-4 (11)"));
    auto* tie = dynamic_cast<WM_BUTTON*>(find_text(page->day_cells[0], "Loss at CAR, 3-3"));
    ASSERT_NE(win, nullptr);
    ASSERT_NE(tie, nullptr);
    // The skin's green and red.
    EXPECT_EQ(win->text_colour & 0xFFFFFFu, 0x4FD97Au);
    EXPECT_EQ(tie->text_colour & 0xFFFFFFu, 0xF06060u);
    EXPECT_EQ(reinterpret_cast<intptr_t>(win->user_data), 600000);
    EXPECT_EQ(win->callback_code, extra->game_id);
    show_from(-1);
    EXPECT_EQ(cell(0), (std::vector<std::string>{"FRI. JUN. 12TH, 2015@2", "[Win at ASH, 7-2]@16",
                                                 "[Loss vs CAR, 1-6 (10)]@27"}));

    hide_scores = 1;
    show_from(0);
    EXPECT_EQ(cell(0), (std::vector<std::string>{"YESTERDAY@2"}));
}

// A manager without a league sees the day names, and "No Game." today only;
// with no game loaded the cells stay empty.
TEST_F(TopBarCalendar, AManagerWithoutALeagueSeesNamesOnly)
{
    make_game();
    add_game(0, 2, 1);
    manager->league_id = 0;
    show_bar();
    EXPECT_EQ(cell(0), (std::vector<std::string>{"YESTERDAY@4"}));
    EXPECT_EQ(cell(1), (std::vector<std::string>{"TODAY@4", "No Game.@22"}));
    page->handle(nullptr, 107, 0);
    EXPECT_EQ(cell(1), (std::vector<std::string>{"[TOMORROW]@4"}));
}

// The wheel moves the days only while the pointer is inside the calendar,
// and not on the frame it comes in: what was turned before is dropped.
TEST_F(TopBarCalendar, TheWheelMovesTheDaysFromTheSecondFrameInside)
{
    make_game();
    show_bar();
    const CALENDAR_DATE today = game->world->current_date;
    auto wheel = [](int32_t notches) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = notches;
        event.wheel.preciseY = float(notches);
        WM_TEST_BENCH::send(event);
    };
    const int32_t inside_x = page->calendar_background->x + page->calendar_left + 50;
    WM_TEST_BENCH::move_mouse(20, 120);
    WM_TEST_BENCH::frame();
    wheel(3);
    WM_TEST_BENCH::move_mouse(inside_x, 20);
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(page->mouse_over_calendar);
    EXPECT_TRUE(page->first_shown_date.equals(today));

    wheel(2);  // away from the user: back in time
    WM_TEST_BENCH::frame();
    CALENDAR_DATE expected = today;
    expected.subtract_days(2);
    EXPECT_TRUE(page->first_shown_date.equals(expected));
    wheel(-5);
    WM_TEST_BENCH::frame();
    expected.add_days(5);
    EXPECT_TRUE(page->first_shown_date.equals(expected));

    // On the calendar's edge the pointer is outside.
    WM_TEST_BENCH::move_mouse(page->calendar_background->x + page->calendar_left, 20);
    wheel(1);
    WM_TEST_BENCH::frame();
    EXPECT_FALSE(page->mouse_over_calendar);
    EXPECT_TRUE(page->first_shown_date.equals(expected));
}

// A future day asks first; "Yes" plays the days here in the simple display,
// or hands the target to the simulation page with the bars locked. A quit
// request or a typed key stops the loop before the next day.
TEST_F(TopBarCalendar, AutoPlayToADay)
{
    make_game();
    show_bar();
    show_from(2);
    auto* day = dynamic_cast<WM_BUTTON*>(find_text(page->day_cells[1], "TUE. JUN. 16TH, 2015"));
    ASSERT_NE(day, nullptr);
    click_centre(day);
    EXPECT_EQ(box(), "Question|Do you want to auto-play to the selected date?|Yes:146/2|No:-105/0");
    // "No" closes it with the other dialogs; once it has faded out and is
    // gone, the next question replaces nothing that is left.
    page->handle(nullptr, -105, 0);
    WM_TEST_BENCH::step_clock(100);
    for (int32_t i = 0; i < 50 && wm_state.popups.count() > 0; ++i)
        WM_TEST_BENCH::frame();
    ASSERT_EQ(wm_state.popups.count(), 0);
    EXPECT_EQ(page->handle(day, 111, 2), 0);
    EXPECT_EQ(wm_state.popups.count(), 1);
    EXPECT_EQ(box().substr(0, 8), "Question");
    page->handle(nullptr, -105, 0);

    // The fixture's clubs have no players: without the league's roster
    // checks the days pass.
    static_cast<LEAGUE*>(game->world->leagues.get(0))->deleted = 1;
    local_user.auto_play_display = 0;
    frame_requests.quit = 1;
    EXPECT_EQ(page->handle(nullptr, 146, 2), 6);
    EXPECT_EQ(game->world->current_date.day, 14);
    frame_requests.quit = 0;
    EXPECT_EQ(page->handle(nullptr, 146, 2), 6);
    EXPECT_EQ(game->world->current_date.day, 16);
    EXPECT_EQ(game->world->current_date.month, 6);
    EXPECT_EQ(last_key, -1);

    // A key typed while a day is played ends the loop before the next one:
    // the day loop keeps the window alive, and the key arrives then.
    struct KEY_AT_PUMP : EVENT_LISTENER {
        void on_event(QUEUED_EVENT*) override { WM_TEST_BENCH::press(SDLK_a); }
    } typing;
    ASSERT_TRUE(add_event_listener(&typing));
    ASSERT_TRUE(queue_event(new QUEUED_EVENT, true));
    WM_TEST_BENCH::step_clock(400);
    EXPECT_EQ(page->handle(nullptr, 146, 3), 6);
    remove_event_listener(&typing);
    WM_TEST_BENCH::step_clock(10);
    EXPECT_EQ(game->world->current_date.day, 17);

    // The standings display without a simulation page to hand over to: the
    // days are played here and the bars are not left locked.
    local_user.auto_play_display = 1;
    EXPECT_EQ(page->handle(nullptr, 146, 3), 6);
    EXPECT_EQ(game->world->current_date.day, 20);
    ASSERT_EQ(screen_port_openings().size(), 1u);
    EXPECT_EQ(screen_port_openings()[0].class_name, "SIM_PAGE");
    EXPECT_EQ(screen_port_openings()[0].mode, 3);
    EXPECT_TRUE(page->next_day_button->enabled);
    EXPECT_TRUE(page->game_menu->enabled);

    // With one, the page gets the target and the bars stay locked for it.
    static std::vector<int32_t> handed;
    handed.clear();
    ASSERT_TRUE(register_page_constructor(33, [](const int32_t* arguments, int32_t count) -> PAGE_BASE* {
        handed.assign(arguments, arguments + count);
        return nullptr;
    }));
    EXPECT_EQ(page->handle(nullptr, 146, 3), 0);
    register_page_constructor(33, nullptr);
    EXPECT_EQ(game->world->current_date.day, 20);
    EXPECT_EQ(handed, (std::vector<int32_t>{3, 3, 20150623, 1}));
    EXPECT_FALSE(page->next_day_button->enabled);
    EXPECT_FALSE(page->game_menu->enabled);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TopBarCalendar, SnapshotOfTheCalendar)
{
    make_game();
    set_result(add_game(-1, 2, 1), 4, 5, 11);
    set_result(add_game(-1, 1, 3), 3, 3, 9);
    add_event(0, LEAGUE_EVENT_TRADING_DEADLINE, "Trading Deadline");
    add_game(0, 1, 2);
    show_bar();
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("top_bar_calendar", 154 + 424, 0, 1023, 39));
}

}  // namespace
