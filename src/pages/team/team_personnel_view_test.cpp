// The team screen's personnel view on the skinned bench: which of the six
// places show a box, a vacancy or nothing, what a filled box says about
// the person's record and contract, and the action buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "platform/image.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/profile_panel_grid.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// The fixture makes Montreal a club with a manager, bench coach, hitting coach and trainer, and
// assigns no pitching coach, so that place can serve as the vacancy. Tests change the model first,
// open the page, and then read back its boxes and buttons as plain strings.
class TeamPersonnelView : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        // The base comes first because the lines below already use its database and Montreal.
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        // The selections are a global that outlives the test, so a copy is kept here for TearDown
        // to put back.
        saved_selections = team_screen_selections;
        league = database->get_league(1);
        league->league_level = 1;
        // The contract texts count from this year: with two contract years the tests expect
        // "through 2028" in season.
        league->season_year = 2027;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        current_league_id = 1;
        register_team_pages();
        human = add_manager("Dana", "Whitley", montreal, 0, 0);
        database->active_human_manager = human;
        // The bench's coach 123 manages Montreal through another slot; the
        // staff below sit in their own slots.
        montreal->manager = staff("Ann", "Baxter", COACH_ROLE_MANAGER)->id;
        // The club's posts hold coach ids, not pointers, so the coach has to be added before his
        // post can be filled.
        montreal->bench_coach = staff("Ben", "Chalk", COACH_ROLE_BENCH_COACH)->id;
        montreal->hitting_coach = staff("Hank", "Swing", COACH_ROLE_HITTING_COACH)->id;
        montreal->doctor = staff("Doc", "Mends", COACH_ROLE_TRAINER)->id;
    }
    void TearDown() override
    {
        team_screen_selections = saved_selections;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // The new id is the number of coaches plus one, so successive calls get different ids as long
    // as the list grows with them. The six ratings all differ, and the tests expect a different
    // word for each (190 gives LEGENDARY, 30 gives Inexperienced), so two swapped rating rows
    // would show up as a mismatch.
    COACH* staff(const char* first, const char* last, uint8_t role)
    {
        COACH* coach = add_coach(database->coaches.count + 1, first, last, montreal, role);
        coach->age = 50;
        coach->contract_salary = 400'000;
        coach->contract_years = 2;
        coach->teach_hitting = 190;
        coach->teach_pitching = 130;
        coach->teach_fielding = 90;
        coach->handle_rookies = 60;
        coach->handle_veterans = 30;
        coach->handle_players = 110;
        return coach;
    }
    // Makes a new page on the personnel tab at each call. A test that changes the club or a coach
    // calls it again to see the change.
    TEAM_PAGE* open(TEAM* team)
    {
        return show(new TEAM_PAGE(team->team_id, TEAM_TAB_PERSONNEL, 0));
    }
    struct BOX {
        int32_t place;  // 0..5, left to right, then the lower row
        // Row 0 is the title, 1 the name, 2 the age, 3 the nationality and 4 the record; in a
        // manager's box the six ratings, the contract and a possible extension follow.
        std::vector<std::string> rows;
    };
    // The boxes by their place, and the rows' values (the labels lie over
    // the rows).
    static std::vector<BOX> boxes_of(const TEAM_PAGE* page)
    {
        std::vector<BOX> boxes;
        // These two sizes must follow the page's own layout of three columns and two rows with
        // gaps of 8, because the place is worked out from them. With a content width of 900, b is
        // 292 and the step 300, so a box 300 to the right of the edge is in column 1; if it also
        // lies one step down, its place is 1 + 3 = 4.
        const int32_t b = page->frame->get_content_width() / 3 - 8;
        const int32_t d = page->frame->get_content_height() / 2 - 4;
        const int32_t left = page->frame->content->x;
        const int32_t top = page->frame->content->y;
        WM_OBJECT_LIST::WALK walk(page->frame->content->children);
        // The content also holds the action buttons, so the cast picks out the profile boxes and
        // passes over the rest.
        while (WM_SCREEN_OBJECT* child = walk.next())
            if (auto* box = dynamic_cast<DUVA_PROFILE_PANEL_GRID*>(child))
                boxes.push_back(BOX{(box->x - left) / (b + 8) + 3 * ((box->y - top) / (d + 8)), rows_of(box->grid)});
        return boxes;
    }
    // Coach buttons are told from other buttons by the link code in their user data. The captions
    // come in the order of the content's children, and the tests compare that order too.
    static std::vector<std::string> action_buttons(const TEAM_PAGE* page)
    {
        std::vector<std::string> captions;
        WM_OBJECT_LIST::WALK walk(page->frame->content->children);
        while (WM_SCREEN_OBJECT* child = walk.next())
            if (auto* button = dynamic_cast<WM_BUTTON*>(child))
                if (intptr_t(button->user_data) == LINK_COACH_MENU)
                    captions.push_back(button->get_text());
        return captions;
    }
    static std::vector<std::string> titles(const std::vector<BOX>& boxes)
    {
        // "(empty)" means that no box stands at the place at all. A vacancy does have a box, and
        // its title is in mixed case ("Pitching Coach"), while a filled post has capitals
        // ("MANAGER").
        std::vector<std::string> shown(6, "(empty)");
        for (const BOX& box : boxes)
            if (box.place >= 0 && box.place < 6 && !box.rows.empty())
                shown[size_t(box.place)] = box.rows[0];
        return shown;
    }
    TEAM_SCREEN_SELECTIONS saved_selections;
    LEAGUE* league = nullptr;
    HUMAN_MANAGER* human = nullptr;
};

TEST_F(TeamPersonnelView, EachPlaceShowsItsPersonAVacancyOrNothing)
{
    // A human-run top club: his own seat (the general manager's) is empty,
    // the pitching coach's post is vacant.
    EXPECT_EQ(titles(boxes_of(open(montreal))),
              (std::vector<std::string>{"(empty)", "MANAGER", "BENCH COACH", "Pitching Coach", "HITTING COACH",
                                        "TEAM TRAINER"}));
    // A human-run affiliate: the manager's seat is his; the general
    // manager, bench coach and trainer posts do not exist there.
    TEAM* farm = add_team("Ashby", "Cubs", 2);
    // The link is set on both sides: the farm names its parent, and the parent lists the farm.
    farm->parent_team_id = montreal->team_id;
    montreal->add_affiliate(farm->team_id, false);
    farm->human_team = 1;
    farm->human_id = human->id;
    // The affiliate borrows Montreal's hitting coach, so its lower row shows one filled box beside
    // the vacant pitching coach's.
    farm->hitting_coach = montreal->hitting_coach;
    EXPECT_EQ(titles(boxes_of(open(farm))),
              (std::vector<std::string>{"(empty)", "(empty)", "(empty)", "Pitching Coach", "HITTING COACH",
                                        "(empty)"}));
    // A seat whose human manager is gone is a vacancy.
    montreal->human_id = 99;
    // Changing the human's id does not bring the general manager's box back, because the club
    // still counts as human-run.
    EXPECT_EQ(titles(boxes_of(open(montreal)))[0], "(empty)") << "no general manager post at a human-run club";
    // Once the flag is cleared the post exists again, and with nobody in it the title appears in
    // mixed case as a vacancy.
    montreal->human_team = 0;
    EXPECT_EQ(titles(boxes_of(open(montreal)))[0], "General Manager");
}

TEST_F(TeamPersonnelView, AVacancyHasOneLineAndNoActionButton)
{
    TEAM_PAGE* page = open(montreal);
    for (const BOX& box : boxes_of(page))
        if (box.place == 3) {
            // An assertion rather than an expectation, because the next line reads the second row.
            ASSERT_GE(box.rows.size(), 2u);
            EXPECT_EQ(box.rows[1], "");  // the label "Not occupied!" lies over an empty value
        }
    // Four people give four buttons; a fifth caption would mean that the vacant place 3 had got
    // one.
    EXPECT_EQ(action_buttons(page), (std::vector<std::string>{"Ann Baxter Action", "Ben Chalk Action",
                                                              "Hank Swing Action", "Doc Mends Action"}));
}

TEST_F(TeamPersonnelView, AFilledBoxGivesRecordRatingsAndContract)
{
    COACH* manager = database->get_coach(montreal->manager);
    struct CASE {
        const char* why;
        uint8_t state;
        int32_t extension_years;
        std::vector<std::string> rows;
    };
    // Both cases share the same two-year contract, and the league state moves its last year: 2027
    // + 2 - 1 = 2028 during the season, 2027 + 2 = 2029 in the offseason.
    const CASE cases[] = {
        {"in season, two years left, no history", LEAGUE_STATE_REGULAR_SEASON, 0,
         {"MANAGER", "Ann Baxter", "50", "", "0-0, .000", "LEGENDARY", "Good", "Average", "OK", "Inexperienced",
          "Decent", "$400,000, through 2028"}},
        {"in the offseason, with an extension", LEAGUE_STATE_OFFSEASON, 3,
         {"MANAGER", "Ann Baxter", "50", "", "0-0, .000", "LEGENDARY", "Good", "Average", "OK", "Inexperienced",
          "Decent", "$400,000, through 2029", "$500,000, 3yrs"}},
    };
    for (const CASE& c : cases) {
        league->league_state = c.state;
        manager->contract_extension_years = c.extension_years;
        // The extension's salary is set in both cases, so the first one also shows that zero
        // extension years keep the extension row away.
        manager->contract_extension_salary = 500'000;
        for (const BOX& box : boxes_of(open(montreal)))
            if (box.place == 1) {
                // The minimum keeps the end iterator within a shorter list. Since thirteen rows
                // are kept, the first case with its twelve expected rows also fails if a
                // thirteenth row appears.
                std::vector<std::string> rows(box.rows.begin(), box.rows.begin() + std::min<size_t>(13, box.rows.size()));
                EXPECT_EQ(rows, c.rows) << c.why;
            }
    }
}

// The nationality row shows the abbreviation with the flag after it at
// the text's height; as the value's whole picture the flag was stretched
// over the row and its label.
TEST_F(TeamPersonnelView, TheFlagStandsBesideTheNationalityInItsProportions)
{
    NATION* nation = database->world->get_nation(nation_id);
    ASSERT_NE(nation, nullptr);
    nation->abbreviation.set("CAN");
    // The old picture is freed before its pointer is overwritten.
    delete nation->flag_image;
    // At 60 by 40 the flag is wider than high and too tall for the row, so both a stretched and an
    // unscaled flag can be told from a correct one.
    nation->flag_image = new IMAGE(60, 40);
    nation->flag_image->reset_clip();
    nation->flag_image->clear(0xFFD01010u, true);
    database->get_coach(montreal->manager)->nation_id = nation_id;
    const WM_SCRIPT* value = nullptr;
    WM_OBJECT_LIST::WALK walk(open(montreal)->frame->content->children);
    while (WM_SCREEN_OBJECT* child = walk.next())
        if (auto* box = dynamic_cast<DUVA_PROFILE_PANEL_GRID*>(child))
            if (auto* row = dynamic_cast<const WM_SCRIPT*>(box->grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{3}));
                row && std::string(row->get_text()) == "CAN")
                value = row;
    ASSERT_NE(value, nullptr);
    // The middle piece is the one that would fill the row; it must be missing or without pixels.
    const IMAGE* whole = value->image.pieces[WM_FRAMED_MID_MID];
    EXPECT_FALSE(whole != nullptr && whole->has_pixels()) << "the flag lies over the row";
    ASSERT_TRUE(value->icon.has_pixels());
    EXPECT_LT(value->icon.height, 40) << "taller than the line, the flag is cut to it";
    // Multiplying crosswise avoids fractions and leaves room for rounding. A flag 16 high should
    // be 24 wide (960 against 960); a width of 25 gives 1000 and passes, 26 gives 1040 and is too
    // far off.
    EXPECT_NEAR(value->icon.width * 40, value->icon.height * 60, 60) << "the flag keeps its proportions";
}

TEST_F(TeamPersonnelView, ALifetimeRecordSumsEverySeason)
{
    COACH* manager = database->get_coach(montreal->manager);
    // The wins add up to 162 and so do the losses (72 + 90), hence .500. Neither season alone
    // gives that figure, so the expected text needs both.
    for (int16_t wins : {90, 72}) {
        auto* season = new TEAM_HISTORY(montreal->team_id);
        season->g = 162;
        season->w = wins;
        season->l = int16_t(162 - wins);
        manager->team_histories.add(season);
    }
    for (const BOX& box : boxes_of(open(montreal)))
        if (box.place == 1) {
            ASSERT_GE(box.rows.size(), 5u);
            EXPECT_EQ(box.rows[4], "162-162, .500");
        }
}

// The action button lies over the last rows of its box: the box leaves
// room for it under its last text, also for a manager with his six ratings,
// his contract and an extension.
TEST_F(TeamPersonnelView, AnActionButtonCoversNoTextOfItsBox)
{
    COACH* manager = database->get_coach(montreal->manager);
    manager->contract_extension_salary = 500'000;
    manager->contract_extension_years = 3;
    TEAM_PAGE* page = open(montreal);
    // Counts the buttons compared, because the loops below would pass without a single check if no
    // button were found.
    int32_t checked = 0;
    WM_OBJECT_LIST::WALK walk(page->frame->content->children);
    while (WM_SCREEN_OBJECT* child = walk.next()) {
        auto* box = dynamic_cast<DUVA_PROFILE_PANEL_GRID*>(child);
        if (!box || !box->grid)
            continue;
        const std::vector<std::string> rows = rows_of(box->grid);
        // Trailing rows without text may lie under the button, so the search goes back to the last
        // row with a value and stops at the title at the latest.
        int32_t last = int32_t(rows.size()) - 1;
        while (last > 0 && rows[size_t(last)].empty())
            --last;
        int32_t top = 0, bottom = 0;
        ASSERT_TRUE(box->grid->get_row_span(last, &top, &bottom));
        // A second walk over the same children, since a box and its button are siblings. A button
        // belongs to the box whose rectangle holds its top left corner.
        WM_OBJECT_LIST::WALK buttons(page->frame->content->children);
        while (WM_SCREEN_OBJECT* other = buttons.next())
            if (auto* button = dynamic_cast<WM_BUTTON*>(other); button &&
                intptr_t(button->user_data) == LINK_COACH_MENU && button->x >= box->x &&
                button->x < box->x + box->width && button->y >= box->y && button->y < box->y + box->height) {
                EXPECT_GT(button->y, bottom) << rows[0] << ": \"" << rows[size_t(last)] << "\" under the button";
                ++checked;
            }
    }
    EXPECT_EQ(checked, 4) << "the manager, the bench coach, the hitting coach and the trainer";
}

TEST_F(TeamPersonnelView, WithoutCoachesThereIsOneNotice)
{
    // The setting is switched off before the page is opened, because the view is chosen while it
    // is built.
    database->world->settings.complete_coaching = 0;
    TEAM_PAGE* page = open(montreal);
    EXPECT_TRUE(boxes_of(page).empty());
    WM_OBJECT_LIST::WALK walk(page->frame->content->children);
    std::vector<std::string> rows;
    while (WM_SCREEN_OBJECT* child = walk.next())
        if (auto* grid = dynamic_cast<WM_GRID*>(child))
            rows = rows_of(grid);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], "No coaches in this game!");
}

}  // namespace
