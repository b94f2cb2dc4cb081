/*
 * Runs the GAME menu pages inside the content page bench, which supplies the database, teams and
 * managers. Pages are opened through a link or built directly, then driven by real clicks and key
 * presses. Results are read back as grid rows joined to text, recorded error boxes, help requests
 * and the state of the teams. The last tests cover the rating styles of grid entries and a picture
 * of the status page.
 */
#include "ui/framework/game_menu_pages.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/player/rating_scale.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/help/help_page.h"
#include "ui/panels/rating_grid_styles.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using framework_test::BOX_RECORDER;
using wm_test::WM_TEST_BENCH;
using ROWS = std::vector<std::string>;

// Cells are joined by bars, so the closing bar stands for the empty heading of the seventh column.
const std::string HEADINGS = "Manager|Age|Nationality|Current Team|Lifetime Record|Reputation|";

class GameMenuPages : public CONTENT_PAGE_BENCH {
protected:
    // The page a link of that id and those bytes opens, made current.
    template <class PAGE>
    PAGE* open(int32_t page_id, const std::vector<int32_t>& values)
    {
        // An empty value list makes a link without a user id, which is how the failed read is
        // provoked.
        PAGE_LINK link;
        link.page_id = page_id;
        for (const int32_t value : values)
            write_long(&link, value);
        EXPECT_TRUE(link.create_page());
        // The switch is applied and one frame run before the area is asked for its page. The cast
        // below is unchecked, so the caller must name a type that fits page_id.
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        WM_TEST_BENCH::frame();
        return static_cast<PAGE*>(get_area_page(WM_AREA_CONTENT));
    }
    GAME_GENERAL_MANAGER_STATUS_PAGE* status() { return show(new GAME_GENERAL_MANAGER_STATUS_PAGE()); }
    // The current manager gets the commissioner's rights.
    static void grant_rights(HUMAN_MANAGER* manager) { manager->access_code = COMMISSIONER_CODE_MODULUS * 3; }
    // Checks the heading row once and drops it, so tests compare manager rows only. The second
    // emptiness test is needed because EXPECT_FALSE does not stop the function, and erasing from
    // an empty list is undefined.
    static ROWS without_headings(ROWS rows)
    {
        EXPECT_FALSE(rows.empty());
        if (!rows.empty()) {
            EXPECT_EQ(rows.front(), HEADINGS);
            rows.erase(rows.begin());
        }
        return rows;
    }
};

// The three framed pages: their header, title and history text, and the user
// id their links carry, which a link without one reports.
TEST_F(GameMenuPages, FramedPagesShowTheirHeaderAndKeepTheUserId)
{
    struct CASE {
        int32_t id;
        const char* class_name;
        const char* header;
        const char* title;
        const char* history;
    } cases[] = {
        {GAME_CREDITS_PAGE_ID, "GAME_CREDITS_PAGE", " Credits", "Game Credits", "Credits"},
        {GAME_COMMUNITY_PAGE_ID, "GAME_COMMUNITY_PAGE", " Community", "Game Community", "Community"},
        {GAME_HELP_PAGE_ID, "GAME_HELP_PAGE", "Help", "Help", "Help"},
        {GAME_GENERAL_MANAGER_STATUS_PAGE_ID, "GAME_GENERAL_MANAGER_STATUS_PAGE",
         "Human General Managers in this Baseball World", "Human Managers", "Human Managers Status"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.class_name);
        // The recorder is shared, and each case ends with an error box on purpose; without
        // clearing, the next case would find it.
        BOX_RECORDER::boxes.clear();
        // 77 differs from the default of -1, so a user id that was never read shows up.
        auto* page = open<GAME_MENU_FRAME_PAGE>(c.id, {77});
        ASSERT_EQ(page->page_id, c.id);
        EXPECT_EQ(page->user_id, 77);
        ASSERT_NE(page->frame, nullptr);
        EXPECT_STRCASEEQ(page->frame->get_header_text(), c.header);
        EXPECT_STREQ(upper_area_page->get_main_title(), c.title);
        EXPECT_STREQ(upper_area_page->get_sub_title(), " ");
        PAGE_LINK current;
        ASSERT_TRUE(app_get_current_page_link(&current));
        EXPECT_STREQ(current.get_title(), c.history);
        int32_t kept = 0;
        // Back to the start of the link, where the user id is the first number, to prove that it
        // survives being written again.
        current.seek(0, false);
        EXPECT_TRUE(read_long(&current, &kept));
        EXPECT_EQ(kept, 77);
        EXPECT_TRUE(BOX_RECORDER::boxes.empty());

        // The class name appears twice in the expected text because the constructor passes it as
        // the place of the error too.
        page = open<GAME_MENU_FRAME_PAGE>(c.id, {});
        EXPECT_EQ(page->user_id, -1);
        EXPECT_EQ(BOX_RECORDER::errors(),
                  ROWS({std::string(c.class_name) + "::" + c.class_name + " - unable to read user id from page link"}));
    }
}

TEST_F(GameMenuPages, WithoutHumanManagersTheStatusShowsOnlyTheHeadings)
{
    EXPECT_EQ(rows_of(status()->table), ROWS({HEADINGS}));
    EXPECT_TRUE(BOX_RECORDER::boxes.empty());
}

// Each manager's row; the commissioner sees "Resign" beside every manager
// who has a team, anyone else sees only who retired.
TEST_F(GameMenuPages, StatusRowsAndTheCommissionersResignButtons)
{
    HUMAN_MANAGER* boss = add_manager("Vera", "Stone", montreal, 81, 81);
    add_manager("Hal", "Moss", nullptr, 50, 100);
    add_manager("Old", "Timer", nullptr, 0, 0)->retired = 1;
    // The literal is split after \xE9 because a hex escape takes in every hex digit that follows,
    // and the "a" of "al" is one.
    const ROWS plain{"Vera Stone|44|Canadian|Montr\xE9" "al (NL)|81-81, .500 PCT|Solid GM|",
                     "Hal Moss|44|Canadian|Unemployed|50-100, .333 PCT|Very inexperienced|",
                     "Old Timer|44|Canadian|Unemployed|0-0, .000 PCT|Greenhorn|Retired"};
    EXPECT_EQ(without_headings(rows_of(status()->table)), plain);

    grant_rights(boss);
    // Only the first row changes: the other two managers have no team to resign from, and the
    // third keeps "Retired".
    ROWS with_rights = plain;
    with_rights[0] = "Vera Stone|44|Canadian|Montr\xE9" "al (NL)|81-81, .500 PCT|Solid GM|Resign";
    EXPECT_EQ(without_headings(rows_of(status()->table)), with_rights);
    EXPECT_TRUE(BOX_RECORDER::boxes.empty());
}

// Resign asks first; "No" changes nothing, "Yes" frees every team the
// manager runs (his own and another naming him) and closes the box.
TEST_F(GameMenuPages, ResigningFreesEveryTeamTheManagerRuns)
{
    HUMAN_MANAGER* boss = add_manager("Vera", "Stone", montreal, 81, 81);
    grant_rights(boss);
    // Denver names the boss although his own team is Montreal, so only the pass over all teams in
    // resign_human_manager can free it.
    denver->human_team = 1;
    denver->human_id = boss->id;

    // "No" must come first, since it has to leave everything in place for "Yes". The casts give
    // the two enumerators one type, which the braced list needs.
    for (const int32_t answer : {int32_t(PAGE_CODE_DISMISS), int32_t(STATUS_PAGE_CODE_RESIGN_CONFIRMED)}) {
        SCOPED_TRACE(answer);
        GAME_GENERAL_MANAGER_STATUS_PAGE* page = status();
        // Row 0 holds the headings, so the first manager is in row 1; column 6 is the last of
        // seven.
        WM_SCREEN_OBJECT* resign = page->table->get_cell_object(GRID_COLUMN{6}, GRID_ROW{1});
        ASSERT_NE(resign, nullptr);
        click_centre(resign);
        auto* box = dynamic_cast<MESSAGE_BOX*>(page->message_box);
        ASSERT_NE(box, nullptr);
        EXPECT_STRCASEEQ(box->get_title(), "Quit");
        // Buttons are found by the code they send, and the caption is checked separately below.
        WM_BUTTON* button = box->find_button(answer);
        ASSERT_NE(button, nullptr);
        EXPECT_STREQ(button->get_text(), answer == PAGE_CODE_DISMISS ? "No" : "Yes");
        ASSERT_NE(box->find_button(STATUS_PAGE_RESIGN_HELP_TOPIC), nullptr);
        click_centre(button);
        WM_TEST_BENCH::frame();
        EXPECT_EQ(wm_count_shown_popups(), 0);
        const bool resigned = answer == STATUS_PAGE_CODE_RESIGN_CONFIRMED;
        EXPECT_EQ(boss->team_id, resigned ? 0 : montreal->team_id);
        for (const TEAM* team : {montreal, denver}) {
            EXPECT_EQ(team->human_team, resigned ? 0 : 1);
            EXPECT_EQ(team->human_id, resigned ? 0 : boss->id);
        }
    }
    // Fetched from the area again, so the check reads the page that is current after the
    // resignation. The last cell is empty: he has no team now and is not retired.
    auto* page = static_cast<GAME_GENERAL_MANAGER_STATUS_PAGE*>(get_area_page(WM_AREA_CONTENT));
    EXPECT_EQ(without_headings(rows_of(page->table)), ROWS({"Vera Stone|44|Canadian|Unemployed|81-81, .500 PCT|Solid GM|"}));
    // No manager has the id 99, so the call returns false.
    EXPECT_FALSE(resign_human_manager(99));
}

// F1 opens help topic 20, but not while the resign box is open.
TEST_F(GameMenuPages, F1OpensTheStatusHelpUnlessABoxIsOpen)
{
    // Without the commissioner's rights there would be no Resign button to open the box with.
    grant_rights(add_manager("Vera", "Stone", montreal, 81, 81));
    GAME_GENERAL_MANAGER_STATUS_PAGE* page = status();
    last_help_page_request = {};
    key(SDLK_F1);
    EXPECT_EQ(last_help_page_request.count, 1);
    EXPECT_EQ(last_help_page_request.mode, 2);
    EXPECT_EQ(last_help_page_request.topic, GAME_GENERAL_MANAGER_STATUS_PAGE_ID);

    click_centre(page->table->get_cell_object(GRID_COLUMN{6}, GRID_ROW{1}));
    // Must stop the test on failure: with no box open, the check that F1 stays silent would mean
    // nothing.
    ASSERT_EQ(wm_count_shown_popups(), 1);
    last_help_page_request = {};
    key(SDLK_F1);
    EXPECT_EQ(last_help_page_request.count, 0);
}

TEST_F(GameMenuPages, RatingBandsPickTheGridEntryStyles)
{
    // The scales are global, so they are saved here and restored at the end. The checks between
    // are all EXPECTs, which let the test run on to the restoring line.
    const RATING_DISPLAY_SCALES saved = get_rating_display_scales();
    RATING_DISPLAY_SCALES scales;
    scales.actual = 6;  // 1 to 100: bands end at 20, 40, 60, 80
    set_rating_display_scales(scales);
    // One value from inside each band: 90 lies above 80, 10 below 20. 0 gets the plain entry
    // style, not the very low one.
    const struct {
        int32_t value;
        const char* style;
    } cases[] = {{90, "GRID_ENTRY_VERY_HIGH_VALUE"}, {70, "GRID_ENTRY_HIGH_VALUE"}, {50, "GRID_ENTRY_MEDIUM_VALUE"},
                 {30, "GRID_ENTRY_LOW_VALUE"},      {10, "GRID_ENTRY_VERY_LOW_VALUE"}, {0, "GRID_ENTRY"}};
    for (const auto& c : cases)
        EXPECT_STREQ(get_grid_entry_style_for_rating(c.value)->name, c.style) << c.value;
    // The other ratings go by their own scale, not the actual one.
    scales.other = 6;
    // The actual scale is moved away so that a lookup by the wrong field can show up as a
    // different style.
    scales.actual = 4;
    set_rating_display_scales(scales);
    for (const auto& c : cases)
        EXPECT_STREQ(get_rating_style_set(c.value)->name, c.style) << c.value;
    set_rating_display_scales(saved);
}

TEST_F(GameMenuPages, StatusPicture)
{
    grant_rights(add_manager("Vera", "Stone", montreal, 81, 81));
    add_manager("Hal", "Moss", nullptr, 50, 100);
    add_manager("Old", "Timer", nullptr, 0, 0)->retired = 1;
    // A flag of red, white and red bands, as the nation cells show it.
    NATION* nation = database->world->get_nation(nation_id);
    ASSERT_NE(nation, nullptr);
    // The fills include both end columns: 0 to 5 and 15 to 20 are red, six wide each, leaving nine
    // white columns from 6 to 14.
    nation->flag_image = new IMAGE(21, 14);
    nation->flag_image->reset_clip();
    nation->flag_image->clear(0xFFFFFFFFu, true);
    nation->flag_image->fill_rectangle(0, 0, 5, 13, 0xFFD01010u, true);
    nation->flag_image->fill_rectangle(15, 0, 20, 13, 0xFFD01010u, true);
    // The flag has to be in place before this call, because the nation cell takes its picture
    // while the page is built.
    status();
    wm_invalidate_all(nullptr);
    WM_TEST_BENCH::frame();
    // The picture starts at the top of the content area and is 1024 wide and 160 high, as both
    // ends count.
    const int32_t top = wm_areas[WM_AREA_CONTENT]->y;
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("game_general_manager_status_page", 0, top, 1023, top + 159));
}

}  // namespace
