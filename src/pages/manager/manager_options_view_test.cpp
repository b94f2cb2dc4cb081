// The manager options view on the skinned bench: what an employed, an
// unemployed and an online manager without the rights are offered, the
// affiliate's "GM of" rows, and the controls writing through the model
// (the time zone by whole hours, acting as general manager only).

#include "pages/manager/manager_home_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/pictures/person_photos.h"
#include "model/player/person_pictures.h"
#include "model/staff/human_manager.h"
#include "model/transactions/team_transactions.h"
#include "model/world/world.h"
#include "pages/manager/manager_options_form.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class ManagerOptionsView : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_manager_home_page();
        home = add_manager("Ann", "Baxter", montreal, 0, 0);
        home->date_of_birth.set_date(4, 1981, 12);
        home->email_address.set("ann@lynx.example");
        database->active_human_manager = home;
        current_league_id = 1;
    }
    MANAGER_HOME_PAGE* open_options()
    {
        auto* page = show(new MANAGER_HOME_PAGE(MANAGER_HOME_VIEW_OPTIONS));
        WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
        return page;
    }
    // Each grid row as its cells read: a check box "[x] caption", a list
    // or field its text; "(off)" after a control that is disabled.
    static std::vector<std::string> lines(const MANAGER_HOME_PAGE* page, int32_t side)
    {
        std::vector<std::string> shown;
        const WM_GRID* grid = page->option_grids[side] ? page->option_grids[side]->grid() : nullptr;
        for (int32_t r = 0; grid && r < grid->row_count; ++r) {
            std::string line;
            for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c) {
                const WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r});
                std::string text;
                if (const auto* check = dynamic_cast<const WM_CHECK_BOX*>(cell))
                    text = std::string(check->is_checked() ? "[x] " : "[ ] ") +
                           (check->label ? check->label->get_text() : "") + (check->is_enabled() ? "" : " (off)");
                else if (const auto* field = dynamic_cast<const WM_TEXT_EDIT*>(cell))
                    text = std::string("<") + field->get_text() + ">";
                else if (const auto* button = dynamic_cast<const WM_BUTTON*>(cell))
                    text = std::string(button->get_text()) + (button->enabled ? "" : " (off)");
                else if (const auto* label = dynamic_cast<const WM_SCRIPT*>(cell))
                    text = label->get_text();
                if (text.empty())
                    continue;
                line += (line.empty() ? "" : "|") + text;
            }
            if (!line.empty())
                shown.push_back(line);
        }
        return shown;
    }
    static bool has_line(const std::vector<std::string>& shown, const std::string& line)
    {
        return std::find(shown.begin(), shown.end(), line) != shown.end();
    }
    static std::vector<std::string> toolbar(const MANAGER_HOME_PAGE* page)
    {
        std::vector<std::string> captions;
        for (const WM_SCREEN_OBJECT* object : page->frame->toolbar_objects)
            if (const auto* button = dynamic_cast<const WM_BUTTON*>(object))
                captions.push_back(std::string(button->get_text()) + (button->enabled ? "" : " (off)"));
        return captions;
    }
    // The picture menu's items as their captions read ("(off)" when
    // disabled).
    static std::vector<std::string> picture_items(const MANAGER_HOME_PAGE* page)
    {
        std::vector<std::string> items;
        for (WM_SCREEN_OBJECT* object : page->frame->toolbar_objects)
            if (auto* menu = dynamic_cast<WM_MENU*>(object); menu && menu->popup)
                for (int32_t i = 0; i < menu->popup->item_count; ++i)
                    if (const WM_BUTTON* item = menu->popup->get_item(i))
                        items.push_back(std::string(item->get_text()) + (item->enabled ? "" : " (off)"));
        return items;
    }
    static WM_SCREEN_OBJECT* control(const MANAGER_HOME_PAGE* page, int32_t code)
    {
        for (const auto& grid : page->option_grids)
            for (int32_t r = 0; grid && grid->grid() && r < grid->grid()->row_count; ++r)
                for (int32_t column = 0; column < grid->grid()->column_count; ++column) {
                    WM_SCREEN_OBJECT* object = grid->grid()->get_cell_object(GRID_COLUMN{column}, GRID_ROW{r});
                    if (const OPTION_ADDRESS* address = grid->control_of(object); address && address->code == code)
                        return object;
                }
        return nullptr;
    }

    HUMAN_MANAGER* home = nullptr;
};

}  // namespace

// What each manager is offered: the profile always; the exits, the play
// modes and the resignation only where he may change them.
TEST_F(ManagerOptionsView, EachManagerIsOfferedWhatHeMayChange)
{
    MANAGER_HOME_PAGE* page = open_options();
    std::vector<std::string> left = lines(page, 0);

    EXPECT_TRUE(has_line(left, "Current Team|Montr\xE9" "al Lynx"));
    EXPECT_TRUE(has_line(left, "Date of Birth|April 12th, 1981 (Age 44)"));
    EXPECT_TRUE(has_line(left, "[ ] Commissioner Mode"));
    EXPECT_TRUE(has_line(left, "EXIT AUTO-PLAY..."));
    EXPECT_TRUE(has_line(left, "E-mail Address|<ann@lynx.example>"));
    EXPECT_EQ(toolbar(page), (std::vector<std::string>{"SET MAIN COMMISH PASSWORD (off)", "SET MANAGER PASSWORD (off)",
                                                       "GO ON VACATION", "RESIGN FROM TEAM", "PICTURE"}));

    // Unemployed: no club, and nothing to resign from.
    HUMAN_MANAGER* drifter = add_manager("Jean", "Sans-Club", nullptr, 0, 0);
    drifter->date_of_birth.set_date(9, 1975, 3);
    database->active_human_manager = drifter;
    page = open_options();
    EXPECT_TRUE(has_line(lines(page, 0), "Current Team|Unemployed"));
    const std::vector<std::string> drifter_tools = toolbar(page);
    EXPECT_EQ(std::count(drifter_tools.begin(), drifter_tools.end(), "RESIGN FROM TEAM (off)"), 1);

    // Online without the rights: no exits, no resignation, the play modes
    // shown but not his to change.
    database->active_human_manager = home;
    database->world->settings.online_league_mode = 1;
    page = open_options();
    left = lines(page, 0);

    EXPECT_FALSE(has_line(left, "EXIT AUTO-PLAY..."));
    EXPECT_FALSE(has_line(left, "[ ] When you receive a trade proposal"));
    EXPECT_TRUE(has_line(left, "[ ] Commissioner Mode (off)"));
    EXPECT_TRUE(has_line(left, "[ ] Act as GM only (off)"));
    EXPECT_TRUE(has_line(left, "[ ] Cannot be fired (off)"));
    const std::vector<std::string> tools = toolbar(page);
    EXPECT_EQ(std::count(tools.begin(), tools.end(), "RESIGN FROM TEAM"), 0);
    database->world->settings.online_league_mode = 0;
}

// The manager of an affiliate answers to its organisation: its general
// manager's rows name it and the farm rows are not his.
TEST_F(ManagerOptionsView, AnAffiliatesManagerSeesGmOfTheOrganisationAndNoFarmRows)
{
    denver->parent_team_id = montreal->team_id;
    database->active_human_manager = add_manager("Kim", "Farm", denver, 0, 0);
    MANAGER_HOME_PAGE* page = open_options();
    const std::vector<std::string> right = lines(page, 1);
    const std::string gm_of = "GM of Montr\xE9" "al";
    for (const char* row : {"Roster Moves (Demotions, Promotions etc)", "Transactions (Signing, Releasing Players etc)",
                            "Roster moves (Demotions, Promotions etc)", "Transactions (Signing, Releasing Players)"})
        EXPECT_TRUE(has_line(right, std::string(row) + "|" + gm_of)) << row;
    EXPECT_EQ(std::count(right.begin(), right.end(), "Initiate and react to trades|" + gm_of), 2);
    for (const std::string& line : right)
        EXPECT_EQ(line.find("Minor League"), std::string::npos) << line;
    EXPECT_EQ(control(page, MANAGER_OPTIONS_CODE_CONTROL_MINOR_SIGNINGS), nullptr);
}

// 5.5 hours shows as UTC + 5; choosing it stores the whole hours. Acting as
// general manager only hands the four lineup rows to the computer, and the
// rows show it after the rebuild.
TEST_F(ManagerOptionsView, TheControlsWriteThroughTheModel)
{
    home->time_zone = 5.5f;
    MANAGER_HOME_PAGE* page = open_options();
    auto* zone = dynamic_cast<WM_LIST_BOX*>(control(page, MANAGER_OPTIONS_CODE_TIME_ZONE));
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->selected_value, 5);
    EXPECT_STREQ(zone->get_text(), "UTC + 5 hours");
    EXPECT_EQ(page->handle_page(zone, MANAGER_OPTIONS_CODE_TIME_ZONE, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(home->time_zone, 5.0f);

    page = open_options();
    auto* gm_only = dynamic_cast<WM_CHECK_BOX*>(control(page, MANAGER_OPTIONS_CODE_ACT_AS_GM_ONLY));
    ASSERT_NE(gm_only, nullptr);
    gm_only->set_checked(true);
    EXPECT_EQ(page->handle_page(gm_only, MANAGER_OPTIONS_CODE_ACT_AS_GM_ONLY, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(home->gm_only, 1);
    for (int32_t kind : {AI_KIND_LINEUPS, AI_KIND_MINOR_LINEUPS}) {
        EXPECT_EQ(home->computer_control[kind], 1);
        EXPECT_EQ(home->vacation_computer_control[kind], 1);
    }
    EXPECT_EQ(home->computer_control[AI_KIND_TRADES], 0);
    page = open_options();
    auto* lineups = dynamic_cast<WM_LIST_BOX*>(control(page, MANAGER_OPTIONS_CODE_CONTROL_LINEUPS));
    ASSERT_NE(lineups, nullptr);
    EXPECT_EQ(lineups->selected_value, 1);

    // Roster moves to the computer: the farm's signings follow and are
    // not offered apart.
    auto* roster = dynamic_cast<WM_LIST_BOX*>(control(page, MANAGER_OPTIONS_CODE_CONTROL_ROSTER_MOVES));
    ASSERT_NE(roster, nullptr);
    roster->select_by_value(1, true);
    EXPECT_EQ(page->handle_page(roster, MANAGER_OPTIONS_CODE_CONTROL_ROSTER_MOVES, 0), WM_RESULT_REBUILD_PAGE);
    page = open_options();
    auto* signings = dynamic_cast<WM_LIST_BOX*>(control(page, MANAGER_OPTIONS_CODE_CONTROL_MINOR_SIGNINGS));
    ASSERT_NE(signings, nullptr);
    EXPECT_EQ(signings->selected_value, 1);
    EXPECT_FALSE(signings->enabled);

    // A field's text is stored as it is typed and read back.
    auto* email = dynamic_cast<WM_TEXT_EDIT*>(control(page, MANAGER_OPTIONS_CODE_EMAIL));
    ASSERT_NE(email, nullptr);
    email->set_text("ann@peaks.example");
    page->handle_page(email, MANAGER_OPTIONS_CODE_EMAIL, 0);
    EXPECT_STREQ(home->email_address.c_str(), "ann@peaks.example");
}

// The picture menu offers the photo import and the reload only to a
// manager who may change his own settings; the cards stay in the menu,
// off for him unless he has a stored picture. Without the face generator
// no face command is offered, and a command sent all the same by a
// manager who may not is refused.
TEST_F(ManagerOptionsView, ThePictureMenuOffersWhatTheManagerMayDo)
{
    ASSERT_FALSE(facegen_is_active());
    struct CASE {
        const char* why;
        bool online;
        int32_t picture_status;
        std::vector<std::string> items;
    };
    const CASE cases[] = {
        {"offline", false, 0, {"Import photo file", "Auto-reload picture", "Baseball Cards"}},
        {"online without the rights", true, 0, {"Baseball Cards (off)"}},
        {"online without the rights, a stored picture", true, PICTURE_STATE_FILE, {"Baseball Cards"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        database->world->settings.online_league_mode = c.online ? 1 : 0;
        home->picture_status = c.picture_status;
        EXPECT_EQ(picture_items(open_options()), c.items);
    }
    // A reload the menu did not offer leaves his picture as it was.
    home->picture_status = PICTURE_STATE_FILE;
    home->picture_source = PICTURE_SOURCE_PHOTO;
    MANAGER_HOME_PAGE* page = open_options();
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_HOME_CODE_RELOAD_PICTURE, 0), WM_RESULT_NONE);
    EXPECT_EQ(home->picture_source, PICTURE_SOURCE_PHOTO);
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_HOME_CODE_IMPORT_PHOTO, 0), WM_RESULT_NONE);
    EXPECT_EQ(page->photo_chooser, nullptr);
    // Offline the reload works the picture out again.
    database->world->settings.online_league_mode = 0;
    page = open_options();
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_HOME_CODE_RELOAD_PICTURE, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_NE(home->picture_source, PICTURE_SOURCE_PHOTO);
    // The face's own commands do nothing without the generator.
    const int32_t source = home->picture_source;
    for (const int32_t code : {MANAGER_HOME_CODE_SAME_PICTURE, MANAGER_HOME_CODE_NEW_PICTURE,
                               MANAGER_HOME_CODE_BEARD, MANAGER_HOME_CODE_IMPORT_FACE_FILE})
        EXPECT_EQ(page->handle_page(nullptr, code, 1), WM_RESULT_NONE) << code;
    EXPECT_EQ(home->picture_source, source);
    EXPECT_EQ(page->face_file_chooser, nullptr);
}
