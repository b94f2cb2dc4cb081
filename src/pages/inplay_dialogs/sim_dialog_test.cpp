// The auto-play dialog over a bare world: its looks at two font sizes, the
// date entry's years, and what "Auto-Play" plays for a date before, on and
// after today in either display.

#include "pages/inplay_dialogs/sim_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/season/scheduled_game.h"
#include "model/world/world.h"
#include "platform/local_user.h"
#include "platform/sys/input.h"
#include "platform/sys/message_box.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/page_factory.h"
#include "ui/ui_codes.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int32_t SIM_PAGE_CLASS = 33;

std::vector<std::string> boxes;

int record_box(const char*, const char* text)
{
    boxes.emplace_back(text ? text : "");
    return MESSAGE_BOX_ANSWER_OK;
}

std::vector<int32_t> handed;

PAGE_BASE* record_sim_page(const int32_t* arguments, int32_t count)
{
    handed.assign(arguments, arguments + count);
    return nullptr;
}

class SimDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        saved_current = current_database;
        saved_display = local_user.auto_play_display;
        saved_modifier = gs_font_size_modifier;
        saved_row_height = gs_grid_row_height;
        saved_small_row_height = gs_grid_small_row_height;
        database = new DATABASE("AutoPlay.lg");
        database->world = new WORLD(database);
        database->is_open = 1;
        database->world->settings.auto_save_frequency = 0;
        current_database = database;
        // Thursday 11 June 2015.
        today().set_date(6, 2015, 11);
        database->world->latest_date_simulated = today();
        status_notice = STATUS_NOTICE();
        boxes.clear();
        handed.clear();
        set_message_box_answer_provider(record_box);
    }
    void TearDown() override
    {
        if (dialog != nullptr && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        register_page_constructor(SIM_PAGE_CLASS, nullptr);
        set_message_box_answer_provider(nullptr);
        status_notice = STATUS_NOTICE();
        last_key = -1;
        local_user.auto_play_display = saved_display;
        gs_font_size_modifier = saved_modifier;
        gs_grid_row_height = saved_row_height;
        gs_grid_small_row_height = saved_small_row_height;
        current_database = saved_current;
        database->is_open = 0;
        delete database;
        SKINNED_BENCH::TearDown();
    }

    CALENDAR_DATE& today() { return database->world->current_date; }
    SIM_DIALOG* open()
    {
        dialog = new SIM_DIALOG();
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        frames(3);
        return dialog;
    }
    // Picks the day in the entry's day list, as a click on it does.
    void pick_day(int32_t day)
    {
        WM_LIST_BOX* days = dialog->date_selector->day_list;
        days->select_by_value(day, true);
        DATE_SELECTOR::list_changed(days, dialog->date_selector, 0);
    }
    SCHEDULED_GAME* game_on(int32_t day)
    {
        auto* game = new SCHEDULED_GAME;
        game->day = uint8_t(day);
        game->month = 6;
        game->year = 2015;
        game->played = 0;
        game->league_id = 1;
        database->world->add_scheduled_game(game);
        return game;
    }

    DATABASE* database = nullptr;
    DATABASE* saved_current = nullptr;
    SIM_DIALOG* dialog = nullptr;
    uint8_t saved_display = 0;
    int32_t saved_modifier = 0;
    int16_t saved_row_height = 0;
    int16_t saved_small_row_height = 0;
};

TEST_F(SimDialog, GrowsTwentyPixelsAFontStepAndOffersTwoHundredYears)
{
    for (const int32_t modifier : {0, 2}) {
        SCOPED_TRACE(modifier);
        gs_font_size_modifier = modifier;
        set_grid_row_heights(modifier);
        open();
        EXPECT_EQ(dialog->width, 540 + 20 * modifier);
        EXPECT_EQ(dialog->height, 210 + 20 * modifier);
        EXPECT_STREQ(dialog->get_title(), "AUTO-PLAY TO DATE...");
        ASSERT_NE(dialog->date_selector, nullptr);
        EXPECT_EQ(dialog->date_selector->first_year, 2015);
        EXPECT_EQ(dialog->date_selector->last_year, 2215);
        EXPECT_TRUE(dialog->target_date.equals(today()));
        const std::string name = "sim_dialog_font_" + std::to_string(modifier);
        EXPECT_TRUE(dialog_test::snapshot(name.c_str(), dialog_test::rect_of(dialog)));
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        dialog = nullptr;
    }
    EXPECT_TRUE(boxes.empty());
}

struct PLAY_CASE {
    int32_t day;      // of June 2015; today is the 11th
    uint8_t display;  // 0 the simple loop, 1 the simulation page
    int32_t result;
    int32_t end_day;  // the world's day afterwards
    std::vector<int32_t> handed;
    const char* why;
};

TEST_F(SimDialog, AutoPlayPlaysToTheMorningOfTheChosenDate)
{
    const PLAY_CASE cases[] = {
        {11, 0, WM_RESULT_REMOVE_POPUP, 11, {}, "today plays nothing"},
        {10, 0, WM_RESULT_REMOVE_POPUP, 11, {}, "an earlier day plays nothing"},
        {12, 0, WM_RESULT_REMOVE_POPUP, 12, {}, "tomorrow plays exactly one day"},
        {15, 0, WM_RESULT_REMOVE_POPUP, 15, {}, "four days on"},
        {11, 1, WM_RESULT_REMOVE_POPUP, 11, {}, "today hands nothing to the simulation page"},
        {13, 1, WM_RESULT_SWITCH, 11, {3, 0, 20150613, 1}, "the simulation page takes the date"},
    };
    for (const PLAY_CASE& c : cases) {
        SCOPED_TRACE(c.why);
        today().set_date(6, 2015, 11);
        handed.clear();
        local_user.auto_play_display = c.display;
        register_page_constructor(SIM_PAGE_CLASS, c.display ? &record_sim_page : nullptr);
        SCHEDULED_GAME* target_game = game_on(c.day);
        open();
        pick_day(c.day);
        EXPECT_EQ(dialog->target_date.day, c.day);
        EXPECT_EQ(dialog->press_button(DIALOG_BUTTON_POSITIVE), c.result);
        EXPECT_EQ(today().day, c.end_day);
        EXPECT_EQ(today().month, 6);
        EXPECT_EQ(handed, c.handed);
        // The games of the target date itself are left for the user.
        EXPECT_EQ(target_game->played, 0);
        // An unplayed game of a day gone by would hold the next case up.
        target_game->deleted = 1;
        if (wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        dialog = nullptr;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SimDialog, ANoticeForTheUserOrAKeyStopsTheSimpleLoop)
{
    local_user.auto_play_display = 0;
    open();
    pick_day(20);
    set_status_notice(1, "The draft is today.", 0, 0);
    EXPECT_EQ(dialog->press_button(DIALOG_BUTTON_POSITIVE), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(today().day, 11);
}

TEST_F(SimDialog, CancelClosesAndAnInvalidCallerIsReported)
{
    open();
    pick_day(20);
    EXPECT_EQ(dialog->press_button(DIALOG_BUTTON_NEGATIVE), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(today().day, 11);
    EXPECT_EQ(SIM_DIALOG::handle_callback(nullptr, dialog, SIM_DIALOG_CODE_AUTO_PLAY), WM_RESULT_NONE);
    EXPECT_EQ(today().day, 11);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("invalid object"), std::string::npos) << boxes[0];
}

TEST_F(SimDialog, ThePlayMenusLinkOpensTheDialog)
{
    register_sim_dialog();
    const bool opened = open_screen_port("SIM_DIALOG", 0);
    register_screen_opener("SIM_DIALOG", SCREEN_OPENER(nullptr));
    ASSERT_TRUE(opened);
    dialog = dynamic_cast<SIM_DIALOG*>(wm_state.popups.last());
    ASSERT_NE(dialog, nullptr);
}

}  // namespace
