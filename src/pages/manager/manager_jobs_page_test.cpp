// The available jobs on the skinned bench: which clubs are listed and in
// what order, the general manager's cells, the refusal online, and the
// commands checking again what the page showed.

#include "pages/manager/manager_jobs_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_page.h"
#include "platform/data_device.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/page_link.h"
#include "ui/skin_names.h"
#include "platform/image.h"
#include "platform/text_draw.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/style_set.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class ManagerJobsPage : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_manager_jobs_page();
        register_manager_home_page();
        manager = add_manager("Ann", "Baxter", nullptr, 0, 0);
        database->active_human_manager = manager;
        albany = add_team("Albany", "Owls", 1);
        second_albany = add_team("Albany", "Crows", 1);
        farm = add_team("Brandon", "Cubs", 3);
        farm->parent_team_id = montreal->team_id;
    }
    static std::vector<std::string> names(const PTRARRAY& teams)
    {
        std::vector<std::string> listed;
        for (int32_t i = 0; i < teams.count; ++i)
            listed.push_back(static_cast<const TEAM*>(teams.get(i))->get_team_name(true));
        return listed;
    }
    HUMAN_MANAGER* manager = nullptr;
    TEAM* albany = nullptr;
    TEAM* second_albany = nullptr;
    TEAM* farm = nullptr;
};

// A commissioner is offered every club but the deleted and all-star ones,
// by level, name and id, and sees no hint about his reputation; an
// affiliate's row has no market or fans and offers the manager's post.
TEST_F(ManagerJobsPage, ACommissionerSeesEveryClubInOrderAndAnAffiliateOffersTheManagersPost)
{
    manager->set_commissioner_mode(true);
    auto* page = show(new MANAGER_AVAILABLE_JOBS_PAGE());
    EXPECT_EQ(names(page->offered), (std::vector<std::string>{"Albany Owls", "Albany Crows", "Montr\xE9" "al Lynx",
                                                              "Denver Peaks", "Brandon Cubs"}));
    const std::vector<std::string> rows = rows_of(page->grid);
    ASSERT_EQ(rows.size(), 6u) << "the heading and one row a club, no hint";
    EXPECT_EQ(rows[0], "|TEAMS OFFERING A JOB|LEAGUE|MARKET SIZE|FAN INTEREST|ACTION");
    EXPECT_EQ(rows[5], "|Brandon Cubs|Northern League|||Apply as Manager");
    EXPECT_NE(rows[1].find("|Apply as GM"), std::string::npos) << rows[1];
}

// Online, a manager without commissioner rights reads only the refusal;
// offline he is offered the switch to commissioner mode, which the
// handler gives only offline.
TEST_F(ManagerJobsPage, OnlineWithoutRightsOnlyTheRefusalOfflineTheSwitch)
{
    database->world->settings.online_league_mode = 1;
    auto* online = show(new MANAGER_AVAILABLE_JOBS_PAGE());
    EXPECT_EQ(rows_of(online->grid),
              (std::vector<std::string>{"Cannot apply for a new job in an online league when not in commish mode!"}));
    EXPECT_EQ(online->handle_page(nullptr, MANAGER_JOBS_CODE_COMMISSIONER, 0), WM_RESULT_NONE);
    EXPECT_FALSE(manager->has_commissioner_rights());

    database->world->settings.online_league_mode = 0;
    auto* offline = show(new MANAGER_AVAILABLE_JOBS_PAGE());
    const std::vector<std::string> rows = rows_of(offline->grid);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[rows.size() - 1].substr(0, 32), "|Switch to commissioner mode now");
    EXPECT_EQ(offline->handle_page(nullptr, MANAGER_JOBS_CODE_COMMISSIONER, 0), WM_RESULT_REBUILD_PAGES);
    EXPECT_TRUE(manager->has_commissioner_rights());
}

// The reputation hint reads beside the logos, and its note and the words
// beside the button wrap in their cells: each row is as high as its lines,
// so no line runs past its cell's edge.
TEST_F(ManagerJobsPage, TheReputationHintWrapsInRowsAsHighAsItsLines)
{
    // A narrow screen, where neither text fits one line.
    wm_areas[WM_AREA_CONTENT]->resize(640, 560, false);
    auto* page = show(new MANAGER_AVAILABLE_JOBS_PAGE());
    WM_GRID* grid = page->grid;
    ASSERT_NE(grid, nullptr);
    int32_t notes = 0;
    for (int32_t r = 1; r < grid->row_count; ++r) {
        const WM_GRID_ROW* row = grid->rows[r];
        for (int32_t c = 0; row && c < row->cell_count; ++c) {
            auto* label = dynamic_cast<WM_SCRIPT*>(row->cells[c]);
            const std::string text = label ? label->get_text() : "";
            if (text.rfind("In order to get offers", 0) != 0 && text.rfind("When switching", 0) != 0)
                continue;
            SCOPED_TRACE(text);
            ++notes;
            EXPECT_EQ(c, 1 + (text[0] == 'W')) << "the note beside the logos, the words beside the button";
            EXPECT_TRUE(label->label_flags & WM_SCRIPT_WRAP_TEXT);
            const int32_t room = label->width - label->left_gap - label->right_gap;
            const int32_t width = text_width(&screen_image, text.c_str(), label->font_id == 255 ? -1 : label->font_id,
                                             label->font_x_size, label->font_y_size);
            // Wider than its room, the text takes two lines at least.
            ASSERT_GT(width, room);
            const int32_t least_lines = 2;
            EXPECT_GE(label->height, least_lines * label->font_y_size) << width << " in " << room;
        }
    }
    EXPECT_EQ(notes, 2);
}

// The market and the fans in the value styles of a 0-10 scale, the fans a
// tenth of their interest with the modifier, rounded.
TEST_F(ManagerJobsPage, TheMarketAndTheFansShowInTheirValueStyles)
{
    struct CASE {
        int16_t market;
        int16_t interest;
        int16_t modifier;
        const char* fans;
        const char* fan_style;
        const char* market_style;
    };
    const CASE cases[] = {
        {2, 0, 0, "1", STYLE_GRID_ENTRY_VERY_LOW_VALUE, STYLE_GRID_ENTRY_VERY_LOW_VALUE},
        {9, 90, 5, "95", STYLE_GRID_ENTRY_VERY_HIGH_VALUE, STYLE_GRID_ENTRY_VERY_HIGH_VALUE},
        {10, 84, 0, "84", STYLE_GRID_ENTRY_HIGH_VALUE, STYLE_GRID_ENTRY_VERY_HIGH_VALUE},
        {5, 60, 50, "100", STYLE_GRID_ENTRY_VERY_HIGH_VALUE, STYLE_GRID_ENTRY_MEDIUM_VALUE},
        {3, 45, 0, "45", STYLE_GRID_ENTRY_MEDIUM_VALUE, STYLE_GRID_ENTRY_LOW_VALUE},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.fans);
        albany->finances.market = c.market;
        albany->finances.fan_interest = c.interest;
        albany->finances.fan_modifier = c.modifier;
        const JOB_CELL fans = job_fan_interest_cell(*albany);
        EXPECT_EQ(fans.text, c.fans);
        ASSERT_NE(fans.style, nullptr);
        EXPECT_STREQ(fans.style->name, c.fan_style);
        const JOB_CELL market = job_market_cell(*albany);
        ASSERT_NE(market.style, nullptr);
        EXPECT_STREQ(market.style->name, c.market_style);
    }
}

// "Yes" takes the job the page asked about and opens his home; a club that
// went in the meantime is told and he stays where he was.
TEST_F(ManagerJobsPage, TheAnswerTakesTheJobOnlyWhileTheClubStillOffersIt)
{
    manager->set_commissioner_mode(true);
    TEAM* own = add_team("Calgary", "Bulls", 1);
    own->human_team = 1;
    own->human_id = manager->id;
    manager->team_id = own->team_id;
    manager->league_id = 1;
    auto* page = show(new MANAGER_AVAILABLE_JOBS_PAGE());

    EXPECT_EQ(page->handle_page(nullptr, MANAGER_JOBS_CODE_APPLY, albany->team_id), WM_RESULT_NONE);
    EXPECT_EQ(page->chosen_team_id, albany->team_id);
    albany->deleted = 1;
    boxes.boxes.clear();
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_JOBS_CODE_CONFIRMED, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(boxes.errors().size(), 1u);
    EXPECT_EQ(manager->team_id, own->team_id);
    EXPECT_EQ(own->human_id, manager->id);

    page = show(new MANAGER_AVAILABLE_JOBS_PAGE());
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_JOBS_CODE_APPLY, denver->team_id), WM_RESULT_NONE);
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_JOBS_CODE_CONFIRMED, 0), WM_RESULT_CROSSFADE);
    EXPECT_EQ(manager->team_id, denver->team_id);
    EXPECT_EQ(own->human_team, 0);
    wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
    WM_TEST_BENCH::frame();
    EXPECT_NE(dynamic_cast<MANAGER_HOME_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT))), nullptr);
}

// The link is the user id alone; one without it is told.
TEST_F(ManagerJobsPage, TheLinkIsTheUserId)
{
    auto* first = new MANAGER_AVAILABLE_JOBS_PAGE();  // the area's page slot owns each
    first->user_id = 4;
    PAGE_LINK link;
    ASSERT_TRUE(first->write_to_page_link(&link));
    EXPECT_EQ(link.size(), 4);
    link.seek(0, false);
    auto* again = new MANAGER_AVAILABLE_JOBS_PAGE(&link);
    EXPECT_EQ(again->user_id, 4);
    PAGE_LINK empty;
    auto* damaged = new MANAGER_AVAILABLE_JOBS_PAGE(&empty);
    EXPECT_EQ(damaged->user_id, -1);
    EXPECT_EQ(boxes.errors().size(), 1u);
}

}  // namespace
