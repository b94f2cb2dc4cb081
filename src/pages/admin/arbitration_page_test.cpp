// The salary-arbitration page on the content bench: its link, who stands
// in which section, the offers its buttons submit or withdraw through the
// model, the notes' dates and the free-agency check box.

#include "pages/admin/arbitration_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league_event.h"
#include "model/team/team.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_link.h"
#include "ui/framework/text_box.h"
#include "ui/framework/upper_area_page.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::WM_TEST_BENCH;

// Sets up a small league in which each player stands for one case: two are due for arbitration,
// one for free agency, and two are kept out by their contracts. The helpers open the real page on
// the bench, press its widgets with the mouse and read back grid rows and message boxes, so most
// tests pass through the same route as a user's click. Page switches take effect only between
// frames, which is why the helpers run frames after each action.
class ArbitrationPage : public content_page_test::CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_arbitration_page();
        // The arguments are month, year, day: this is October 20, 2027.
        database->world->current_date.set_date(10, 2027, 20);
        league = database->get_league(1);
        league->season_year = 2027;
        league->rules_financials = 1;
        // With these two limits, 3 to 5 years of service lead to arbitration and 6 or more to free
        // agency. The rules are set before the players are added, because add_signed reads the
        // league.
        league->rules_salary_arbitration_minimum_years = 3;
        league->rules_fa_minimum_years = 6;
        league->rules_minimum_salary = 400000;
        league->rules_fa_compensation = 1;
        manager = add_manager("Kai", "Lund", montreal, 0, 0);
        database->active_human_manager = manager;
        // The odd salary shows that the row prints the full figure, down to the last dollar.
        closer = add_signed("Dan", "Okafor", 1, 4, 1000003);
        closer->role = 13;
        catcher = add_signed("Rui", "Matos", 2, 5, 2400000);
        veteran = add_signed("Abe", "Stone", 8, 9, 7000000);
        // Type 3 is the one the list shows as "A".
        veteran->free_agent_type = 3;
        // Still in the first of two contract years, so neither section may list him in spite of
        // his 4 years of service.
        add_signed("Two", "Yearsleft", 6, 4, 900000)->contract.current_year = 0;
        // In his last contract year but with an extension signed, which also keeps him out of both
        // sections.
        add_signed("Ext", "Ended", 7, 4, 900000)->contract_extension.years = 3;
    }
    void TearDown() override
    {
        // Null entries take the page out of the factory again, so that the next test starts
        // without it.
        register_page_class(ARBITRATION_PAGE_ID, nullptr);
        register_page_constructor(ARBITRATION_PAGE_ID, nullptr);
        // Message boxes left open by a test are closed while the bench still exists.
        close_boxes();
        CONTENT_PAGE_BENCH::TearDown();
    }

    // Adds a player in the last year of a two-year contract, the state both sections require. His
    // service days are the full years plus 12, so the rows show "12 Days" whatever the league's
    // length of a year. For 4 years of service his age is 24 + 4 = 28.
    PLAYER* add_signed(const char* first, const char* last, uint8_t position, int32_t service, int32_t salary)
    {
        PLAYER* player = add_player(database->players.count + 1, first, last, montreal, position);
        player->age = 24 + service;
        player->mlb_service_years = uint8_t(service);
        player->mlb_service_days = int16_t(service * league->rules_min_service_days + 12);
        player->contract.is_major = 1;
        player->contract.years = 2;
        player->contract.current_year = 1;
        player->contract.salary[0] = salary;
        player->contract.salary[1] = salary;
        // A 0 marks a free roster slot. The player takes the first one, so that the team's
        // organisation list finds him.
        for (int32_t& slot : montreal->rosters.edit(ROSTER_ALL))
            if (slot == 0) {
                slot = player->id;
                break;
            }
        return player;
    }
    // Each call makes a new page, so changes to the league or the manager show in the next build.
    // The result is null if another kind of page holds the content area.
    ARBITRATION_PAGE* open()
    {
        show(new ARBITRATION_PAGE());
        frames();
        return shown();
    }
    // Runs two frames and then switches the content area by hand, so that a page waiting in the
    // pending slot becomes the shown one before a test looks at it.
    static void frames()
    {
        for (int32_t i = 0; i < 2; ++i)
            WM_TEST_BENCH::frame();
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        wm_current_area = WM_AREA_CONTENT;
    }
    static ARBITRATION_PAGE* shown()
    {
        return dynamic_cast<ARBITRATION_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }
    // Presses at the centre of the widget, with a frame between moving, pressing and releasing so
    // that each event is handled in turn. The closing frames let a refresh asked for by the click
    // take effect.
    static void click(const WM_SCREEN_OBJECT* object)
    {
        WM_TEST_BENCH::move_mouse(object->x + object->width / 2, object->y + object->height / 2);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        frames();
    }
    // Gives each open message box as "title|text", so one comparison checks both. Popups of other
    // kinds are passed over.
    static std::vector<std::string> shown_boxes()
    {
        std::vector<std::string> lines;
        for (int32_t i = 0; i < wm_state.popups.count(); ++i)
            if (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.at(i)))
                lines.push_back(std::string(box->get_title()) + "|" +
                                (box->text_box ? box->text_box->get_text() : ""));
        return lines;
    }
    // Stops at the first topmost popup that is not a message box, or when none is left.
    static void close_boxes()
    {
        while (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup()))
            wm_remove_popup(nullptr, box, true);
    }
    // Clears the page waiting for the content area. The link test calls it after each page it
    // makes but does not show.
    static void drop_pending() { wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot()); }
    // The row of the arbitration list that names the player, or -1.
    static int32_t row_of(const WM_GRID* grid, const std::string& name)
    {
        const std::vector<std::string> rows = rows_of(grid);
        for (size_t r = 0; r < rows.size(); ++r)
            if (rows[r].find(name) != std::string::npos)
                return int32_t(r);
        return -1;
    }
    // Types the amount into the player's offer edit and clicks Submit.
    void offer(const std::string& name, const char* typed)
    {
        ARBITRATION_PAGE* page = shown();
        const int32_t row = row_of(page->arbitration_grid, name);
        ASSERT_GE(row, 0) << name;
        // Columns 5 and 6 are the page's offer edit and its Submit or Change button, so this
        // helper depends on the column order in build_arbitration_section.
        auto* edit = dynamic_cast<WM_TEXT_EDIT*>(page->arbitration_grid->get_cell_object(GRID_COLUMN{5}, GRID_ROW{row}));
        ASSERT_NE(edit, nullptr);
        edit->set_text(typed);
        click(page->arbitration_grid->get_cell_object(GRID_COLUMN{6}, GRID_ROW{row}));
    }

    LEAGUE* league = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    PLAYER* closer = nullptr;
    PLAYER* catcher = nullptr;
    PLAYER* veteran = nullptr;
};

TEST_F(ArbitrationPage, TheLinkKeepsTheUserAndADamagedOneTakesTheManager)
{
    ARBITRATION_PAGE* page = open();
    // A number that differs from the manager's id, so the check below can pass only if the id came
    // from the link.
    page->user_id = 7;
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(&link));
    // Writing left the position at the end; the reader has to begin at the start.
    link.seek(0, false);
    EXPECT_EQ((new ARBITRATION_PAGE(&link))->user_id, 7);
    drop_pending();
    // Nothing was written to this link, so the read fails and the constructor falls back to the
    // active manager.
    PAGE_LINK empty;
    EXPECT_EQ((new ARBITRATION_PAGE(&empty))->user_id, manager->id);
    drop_pending();
}

TEST_F(ArbitrationPage, EachSectionListsItsCandidatesInPositionOrder)
{
    ARBITRATION_PAGE* page = open();
    ASSERT_NE(page->arbitration_grid, nullptr);
    const std::vector<std::string> rows = rows_of(page->arbitration_grid);
    // The caption row plus the closer and the catcher.
    ASSERT_EQ(rows.size(), 3u) << "two years left or an extension: in no section";
    // Cuts the row at its second bar, leaving the name and age. The pitcher is shown by his role,
    // "CL".
    EXPECT_EQ(rows[1].substr(0, rows[1].find('|', rows[1].find('|') + 1)), "CL Dan Okafor|28");
    // The empty field between the salary and "Submit" is the offer edit, which adds no text to the
    // row.
    EXPECT_NE(rows[1].find("|4 Ys, 12 Days|0.0 IP, 0-0, 0.00 ERA|$1,000,003||Submit|Withdraw"), std::string::npos)
        << rows[1];
    // Searching backwards from position 0 finds the text only at the very start of the row.
    EXPECT_EQ(rows[2].rfind("C Rui Matos|29|5 Ys, 12 Days|", 0), 0u) << rows[2];
    ASSERT_NE(page->free_agency_grid, nullptr);
    const std::vector<std::string> free_agents = rows_of(page->free_agency_grid);
    ASSERT_EQ(free_agents.size(), 2u);
    EXPECT_EQ(free_agents[1].rfind("CF Abe Stone|33|A|", 0), 0u) << free_agents[1];
    EXPECT_GT(closer->arbitration_amount_b, 0) << "his figure is filled when first shown";

    // Without compensation the second section is not built, so its grid pointer stays null on the
    // new page.
    league->rules_fa_compensation = 0;
    EXPECT_EQ(open()->free_agency_grid, nullptr);
}

TEST_F(ArbitrationPage, SubmitAcceptsEightyPercentAndRefusesLess)
{
    // 0.8 x 2,400,000 = 1,920,000.
    struct CASE {
        const char* typed;
        const char* box;
        int32_t offer_after;
        const char* button_after;
    };
    // The cases share one player and run in order, each starting from the offer the last one left.
    // The refused 1,919,999 follows an accepted 1,920,000, so its expected 0 shows that a refusal
    // also clears the earlier offer. The last case empties the edit and withdraws 2,000,000.
    const CASE cases[] = {
        {"$1,920,000", "Information|You submitted the following contract figure: $1,920,000", 1920000, "Change"},
        {"$1,919,999",
         "Error|You submitted a value lower than the minimum salary or less than 80% of the previous salary!", 0,
         "Submit"},
        {"$2,000,000", "Information|You submitted the following contract figure: $2,000,000", 2000000, "Change"},
        {"", "Information|You withdrew a contract offer. The player will become a free agent if no offer is made!", 0,
         "Submit"},
    };
    open();
    for (const CASE& c : cases) {
        offer("Rui Matos", c.typed);
        EXPECT_EQ(shown_boxes(), std::vector<std::string>{c.box}) << c.typed;
        EXPECT_EQ(catcher->arbitration_salary, c.offer_after) << c.typed;
        // Closed before the next case, whose comparison expects exactly one box.
        close_boxes();
        frames();
        // Fetched again, because the refresh after a submission can replace the page and its grid.
        ARBITRATION_PAGE* page = shown();
        const int32_t row = row_of(page->arbitration_grid, "Rui Matos");
        auto* button = dynamic_cast<WM_BUTTON*>(page->arbitration_grid->get_cell_object(GRID_COLUMN{6}, GRID_ROW{row}));
        ASSERT_NE(button, nullptr);
        EXPECT_STREQ(button->get_text(), c.button_after) << c.typed;
    }
}

TEST_F(ArbitrationPage, WithdrawAndTheCheckBoxActOnTheRowsPlayer)
{
    // Set before the page opens, so there is an offer to withdraw.
    catcher->arbitration_salary = 2000000;
    ARBITRATION_PAGE* page = open();
    // Ids far above a hundred stay apart from the commands: the id is the value.
    page->handle_page(nullptr, ARBITRATION_ACTION_WITHDRAW, catcher->id);
    EXPECT_EQ(catcher->arbitration_salary, 0);
    close_boxes();
    page->handle_page(nullptr, ARBITRATION_ACTION_OFFER_ARBITRATION, veteran->id);
    EXPECT_EQ(veteran->offered_arbitration, 1);
    // The same command a second time takes the offer of arbitration back.
    page->handle_page(nullptr, ARBITRATION_ACTION_OFFER_ARBITRATION, veteran->id);
    EXPECT_EQ(veteran->offered_arbitration, 0);
    // A stale id changes nothing and says nothing.
    page->handle_page(nullptr, ARBITRATION_ACTION_WITHDRAW, 999999);
    EXPECT_TRUE(shown_boxes().empty());
}

TEST_F(ArbitrationPage, TheNoteShowsNextYearsHearingOnceThisYearsIsPast)
{
    auto* hearings = new LEAGUE_EVENT;
    hearings->type = LEAGUE_EVENT_ARBITRATION_HEARINGS;
    hearings->league_id = 1;
    // A leap day, so that moving it on a year has to land on a day that exists: 02/28/2029.
    hearings->start_date.set_date(2, 2028, 29);
    database->world->league_events.add(hearings);
    const std::string before = arbitration_note(*league, database->world->current_date);
    EXPECT_NE(before.find("Before 02/29/2028, you must"), std::string::npos) << before;
    CALENDAR_DATE later;
    // March 2, 2028, two days after the hearings.
    later.set_date(3, 2028, 2);
    EXPECT_NE(arbitration_note(*league, later).find("Before 02/28/2029, you must"), std::string::npos);
    // The minimum of 3 years set up above gives "at least 2 years", and 17% belongs to the older
    // rule set.
    EXPECT_NE(before.find("top 17% of service time among players with at least 2 years"), std::string::npos);
}

// A league whose calendar holds neither the hearings nor the filing names
// no date, under either rule set; a bare "%d" is never shown.
TEST_F(ArbitrationPage, WithoutTheEventsTheNotesNameNoDate)
{
    for (const bool cba_2012 : {false, true}) {
        league->cba_2012_rules = cba_2012;
        const std::string arbitration = arbitration_note(*league, database->world->current_date);
        const std::string free_agency = free_agency_note(*league);
        EXPECT_EQ(arbitration.find("%d"), std::string::npos) << arbitration;
        EXPECT_EQ(free_agency.find("%d"), std::string::npos) << free_agency;
        EXPECT_NE(arbitration.find("Before the salary arbitration hearings, you must submit"), std::string::npos);
        EXPECT_NE(free_agency.find("he will receive a 1-year contract at a salary determined"), std::string::npos);
        // The other codes are filled as with the events.
        EXPECT_NE(arbitration.find(cba_2012 ? "top 22% of service" : "top 17% of service"), std::string::npos);
    }
}

TEST_F(ArbitrationPage, WithoutTeamOrArbitrationOnlyTheTitle)
{
    // The club is still there, so the normal title appears, but the page stops before it makes a
    // frame.
    league->rules_salary_arbitration_minimum_years = 0;
    EXPECT_EQ(open()->frame, nullptr);
    EXPECT_EQ(std::string(upper_area_page->get_main_title()), "Salary Arbitration");
    // An id of 0 means no club. This is checked before the league's rules, so the title changes
    // although arbitration is still switched off.
    manager->team_id = 0;
    EXPECT_EQ(open()->frame, nullptr);
    EXPECT_EQ(std::string(upper_area_page->get_main_title()), "You don't manage a team!");
}

}  // namespace
