// The team screen's finances view on the skinned bench: a league of four
// clubs with their money, the owner, and the user's edits as SDL events.

#include "pages/team/team_finances_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/codes.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "platform/image.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/profile_panel_grid.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using namespace team_finance;

constexpr int32_t MILLION = 1000000;

class TeamFinancesView : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        saved_selections = team_screen_selections;
        database->world->current_date.set_date(7, 2027, 1);
        database->world->settings.complete_scouting = 1;
        database->world->settings.complete_coaching = 1;
        league = database->get_league(1);
        league->league_level = 1;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->season_year = 2027;
        league->rules_schedule_games_per_team = 162;
        league->rules_average_ticket_price = 25.0;
        auto* sub_league = new SUB_LEAGUE;
        sub_league->name.set("Eastern");
        auto* division = new DIVISION;
        division->name.set("East");
        quebec = add_team("Quebec", "Nordiques", 1);
        halifax = add_team("Halifax", "Gulls", 1);
        // Budgets 9, 7, 7 and 5 million: Montréal shares the second place.
        const struct {
            TEAM* team;
            int32_t budget;
        } clubs[] = {{quebec, 9}, {montreal, 7}, {denver, 7}, {halifax, 5}};
        for (const auto& club : clubs) {
            division->add_team_id(club.team->team_id);
            club.team->level = 1;
            club.team->finances.budget = club.budget * MILLION;
            club.team->standing.g = 81;
        }
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        current_league_id = 1;
        fill_montreal();
        register_team_pages();
    }
    void TearDown() override
    {
        team_screen_selections = saved_selections;
        CONTENT_PAGE_BENCH::TearDown();
    }
    void fill_montreal()
    {
        TEAM_FINANCES& f = montreal->finances;
        f.previous_balance = 4 * MILLION;
        f.revenue_sharing = -MILLION;
        f.cash_from_trades = 500000;
        f.cash_from_owner = 0;
        f.cash = 3500000;
        f.gate_revenue = 21 * MILLION;
        f.media_revenue = 12 * MILLION;
        f.merchandising_revenue = 3 * MILLION;
        f.player_expenses = 30 * MILLION;
        f.draft_signing_spent = 2 * MILLION;
        f.staff_expenses = 2500000;
        f.scouting_budget = 1500000;
        f.development_budget = MILLION;
        f.draft_budget = 400000;
        f.ticket_price = 22.5;
        f.market = 14;
        f.fan_loyalty = 6;
        f.fan_interest = 40;
        f.fan_modifier = 5;
        f.owner_expectation = 4;
        montreal->finances_last_season = f;
        montreal->finances_last_season.playoff_revenue = 2 * MILLION;
        montreal->team_focus = FOCUS_WIN_NOW;
        owner = add_coach(database->coaches.count + 1, "Hector", "Paquin", nullptr, COACH_ROLE_OWNER);
        owner->age = 67;
        owner->date_of_birth.set_date(3, 1960, 9);
        owner->nation_id = nation_id;
        owner->owner_value_2 = 10;  // patience: band 6, clamped to the top band
        owner->owner_value_1 = 1;   // spending: band 1
        montreal->owner = owner->id;
    }
    void become(TEAM* team, bool commissioner)
    {
        HUMAN_MANAGER* manager = add_manager("Dana", "Whitley", team, 0, 0);
        if (commissioner)
            manager->set_commissioner_mode(true);
        database->active_human_manager = manager;
    }
    TEAM_PAGE* open(TEAM* team)
    {
        return show(new TEAM_PAGE(team->team_id, TEAM_TAB_FINANCES, 0));
    }
    // The view's grids in the order they were built (left column first,
    // then the middle and the right one); the owner's block is not a grid.
    static std::vector<WM_GRID*> grids_of(const TEAM_PAGE* page)
    {
        std::vector<WM_GRID*> grids;
        WM_OBJECT_LIST::WALK walk(page->frame->content->children);
        while (WM_SCREEN_OBJECT* child = walk.next())
            if (auto* grid = dynamic_cast<WM_GRID*>(child))
                grids.push_back(grid);
        return grids;
    }
    static DUVA_PROFILE_PANEL_GRID* owner_block(const TEAM_PAGE* page)
    {
        WM_OBJECT_LIST::WALK walk(page->frame->content->children);
        while (WM_SCREEN_OBJECT* child = walk.next())
            if (auto* panel = dynamic_cast<DUVA_PROFILE_PANEL_GRID*>(child))
                return panel;
        return nullptr;
    }
    template <class T>
    static T* find_in(WM_SCREEN_OBJECT* parent)
    {
        WM_OBJECT_LIST::WALK walk(parent->children);
        while (WM_SCREEN_OBJECT* child = walk.next()) {
            if (auto* found = dynamic_cast<T*>(child))
                return found;
            if (T* deeper = find_in<T>(child))
                return deeper;
        }
        return nullptr;
    }
    static WM_BUTTON* button_captioned(WM_SCREEN_OBJECT* parent, const char* caption)
    {
        WM_OBJECT_LIST::WALK walk(parent->children);
        while (WM_SCREEN_OBJECT* child = walk.next()) {
            if (auto* button = dynamic_cast<WM_BUTTON*>(child); button && std::string(button->get_text()) == caption)
                return button;
            if (WM_BUTTON* deeper = button_captioned(child, caption))
                return deeper;
        }
        return nullptr;
    }
    // The texts of the owner block's rows: "label|value", or "" for a row
    // without a value.
    static const WM_SCRIPT* owner_value(DUVA_PROFILE_PANEL_GRID* panel, int32_t row)
    {
        return dynamic_cast<const WM_SCRIPT*>(panel->grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{row}));
    }
    static std::string owner_row(DUVA_PROFILE_PANEL_GRID* panel, int32_t row)
    {
        const WM_SCRIPT* value = owner_value(panel, row);
        if (!value)
            return "";
        std::string text = value->get_text();
        WM_OBJECT_LIST::WALK walk(const_cast<WM_SCRIPT*>(value)->children);
        while (WM_SCREEN_OBJECT* child = walk.next())
            if (auto* label = dynamic_cast<WM_SCRIPT*>(child))
                return std::string(label->get_text()) + "|" + text;
        return text;
    }
    static bool has_row(const std::vector<std::string>& rows, const std::string& text)
    {
        for (const std::string& row : rows)
            if (row == text)
                return true;
        return false;
    }
    // Whether the label is drawn in the style's text colour.
    static bool drawn_in(const WM_SCREEN_OBJECT* object, const char* style)
    {
        const auto* label = dynamic_cast<const WM_SCRIPT*>(object);
        return label && label->text_colour == skin_style(style)->fg_colour;
    }
    TEAM_PAGE* page_after_click()
    {
        if (auto* pending = static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data))
            return show(dynamic_cast<TEAM_PAGE*>(pending));
        wm_test::WM_TEST_BENCH::frame();
        return dynamic_cast<TEAM_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }

    LEAGUE* league = nullptr;
    TEAM* quebec = nullptr;
    TEAM* halifax = nullptr;
    COACH* owner = nullptr;
    TEAM_SCREEN_SELECTIONS saved_selections;
};

// Budgets 9, 7, 7 and 5 million rank 1st, t-2nd, t-2nd and 4th; the rank
// is the league's, whichever club's page shows it.
TEST_F(TeamFinancesView, BudgetRanksShareTiesAndSkipThePlaceAfterThem)
{
    become(montreal, true);
    const struct {
        TEAM* team;
        const char* row;
    } cases[] = {{quebec, "Budget|1st|$9,000,000"},
                 {montreal, "Budget|t-2nd|$7,000,000"},
                 {denver, "Budget|t-2nd|$7,000,000"},
                 {halifax, "Budget|4th|$5,000,000"}};
    for (const auto& c : cases) {
        std::vector<WM_GRID*> grids = grids_of(open(c.team));
        ASSERT_FALSE(grids.empty());
        const std::vector<std::string> rows = rows_of(grids[0]);
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(rows[1], c.row);
        // No payroll anywhere: every club shares the first place.
        EXPECT_EQ(rows[2], "Player Payroll|t-1st|$0");
    }
}

TEST(TeamFinanceSums, RemainingExpensesAndCappedRoom)
{
    const struct {
        int64_t payroll;
        int32_t games, played;
        bool offseason;
        int64_t remaining;
        const char* why;
    } remaining[] = {
        {100 * MILLION, 162, 81, false, 50 * MILLION, "half the season left"},
        {100 * MILLION, 162, 0, false, 100 * MILLION, "before the first game"},
        {100 * MILLION, 162, 162, true, 100 * MILLION, "the offseason owes the whole payroll"},
        {100 * MILLION, 0, 0, false, 100 * MILLION, "a league without games per team: no division by 0"},
        {100 * MILLION, 162, 170, false, 0, "more games than the schedule: nothing left, never negative"},
        {3, 162, 81, false, 2, "rounded half away from zero"},
    };
    for (const auto& c : remaining)
        EXPECT_EQ(remaining_expenses(c.payroll, c.games, c.played, c.offseason), c.remaining) << c.why;

    const struct {
        int64_t room, cap, cap_payroll, shown;
        bool capped;
        const char* why;
    } rooms[] = {
        {12 * MILLION, 90 * MILLION, 85 * MILLION, 5 * MILLION, true, "the cap room is smaller"},
        {12 * MILLION, 0, 85 * MILLION, 12 * MILLION, false, "no cap"},
        {3 * MILLION, 90 * MILLION, 85 * MILLION, 3 * MILLION, false, "the room is smaller than the cap room"},
        {12 * MILLION, 90 * MILLION, 95 * MILLION, 0, true, "over the cap: none"},
        {-4 * MILLION, 0, 0, 0, false, "never below 0"},
    };
    for (const auto& c : rooms) {
        bool capped = !c.capped;
        EXPECT_EQ(capped_room(c.room, c.cap, c.cap_payroll, &capped), c.shown) << c.why;
        EXPECT_EQ(capped, c.capped) << c.why;
    }
}

// The season is over after the last game of the schedule; in the
// offseason the books stay open with their projection.
TEST_F(TeamFinancesView, TheBalanceRowsFollowTheSeason)
{
    become(montreal, true);
    const struct {
        int16_t played;
        uint8_t state;
        bool final;
    } cases[] = {{81, LEAGUE_STATE_REGULAR_SEASON, false},
                 {162, LEAGUE_STATE_REGULAR_SEASON, true},
                 {162, LEAGUE_STATE_PLAYOFFS, true},
                 {162, LEAGUE_STATE_OFFSEASON, false}};
    for (const auto& c : cases) {
        montreal->standing.g = c.played;
        league->league_state = c.state;
        std::vector<WM_GRID*> grids = grids_of(open(montreal));
        ASSERT_EQ(grids.size(), 4u);
        const std::vector<std::string> rows = rows_of(grids[3]);
        EXPECT_EQ(has_row(rows, "FINAL BALANCE|=|$4,100,000"), c.final) << c.played << " " << int(c.state);
        EXPECT_EQ(has_row(rows, "CURRENT BALANCE|=|$4,100,000"), !c.final) << c.played << " " << int(c.state);
        bool projection = false;
        for (const std::string& row : rows)
            projection = projection || row.rfind("PROJ. FINAL BALANCE|=|", 0) == 0;
        EXPECT_EQ(projection, !c.final);
    }
}

// The current subtotal is the sum of the rows shown; the last season's is
// its fixed sum (development, scouting, staff and player expenses), and its
// development row is always there.
TEST_F(TeamFinancesView, ExpenseSubtotalsOfBothSeasons)
{
    become(montreal, true);
    database->world->settings.complete_scouting = 0;
    database->world->settings.complete_coaching = 0;
    league->advanced_draftee_signing = 0;
    league->average_development_budget = 0;
    TEAM_PAGE* page = open(montreal);
    std::vector<std::string> rows = rows_of(grids_of(page)[3]);
    EXPECT_TRUE(has_row(rows, "Player Expenses|-|$28,000,000"));
    EXPECT_TRUE(has_row(rows, "Expenses Subtotal|=|$28,000,000"));
    EXPECT_FALSE(has_row(rows, "Player Development Exp.|-|$1,000,000"));
    EXPECT_FALSE(has_row(rows, "Staff Expenses|-|$2,500,000"));

    click_centre(button_captioned(page->frame, "Show Last Year"));
    page = page_after_click();
    ASSERT_NE(page, nullptr);
    rows = rows_of(grids_of(page)[3]);
    EXPECT_EQ(rows[0], "LAST SEASON OVERVIEW");
    EXPECT_TRUE(has_row(rows, "Player Development Exp.|-|$1,000,000"));
    EXPECT_TRUE(has_row(rows, "Expenses Subtotal|=|$35,000,000"));
    EXPECT_FALSE(has_row(rows, "Staff Expenses|-|$2,500,000"));

    // And back: the choice travels with the page.
    click_centre(button_captioned(page->frame, "Show Current Year"));
    page = page_after_click();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->show_last_season_finances, 0);
    EXPECT_EQ(rows_of(grids_of(page)[3])[0], "CURRENT FINANCIAL OVERVIEW");
}

// Fan interest with its modifier between 1 and 100, styled by its tenth:
// 45 reads as 5 (medium); a sum of 0 or less shows 1 (very low).
TEST_F(TeamFinancesView, FanInterestIsHeldAndStyledByItsTenth)
{
    become(montreal, true);
    const struct {
        int16_t interest, modifier;
        const char* shown;
        const char* style;
    } cases[] = {{40, 5, "45", STYLE_GRID_ENTRY_MEDIUM_VALUE},
                 {-10, 0, "1", STYLE_GRID_ENTRY_VERY_LOW_VALUE},
                 {95, 30, "100", STYLE_GRID_ENTRY_VERY_HIGH_VALUE}};
    ASSERT_NE(skin_style(STYLE_GRID_ENTRY_MEDIUM_VALUE)->fg_colour, skin_style(STYLE_GRID_ENTRY_LOW_VALUE)->fg_colour);
    for (const auto& c : cases) {
        montreal->finances.fan_interest = c.interest;
        montreal->finances.fan_modifier = c.modifier;
        WM_GRID* general = grids_of(open(montreal))[1];
        const auto* number = general->get_cell_object(GRID_COLUMN{2}, GRID_ROW{6});
        ASSERT_NE(number, nullptr);
        EXPECT_STREQ(static_cast<const WM_SCRIPT*>(number)->get_text(), c.shown);
        EXPECT_TRUE(drawn_in(number, c.style)) << c.shown;
    }
}

// The owner's traits by band (10 is clamped into the top band), his
// expectation's text, and his mood only for the user's own club or a
// commissioner.
TEST_F(TeamFinancesView, TheOwnersRows)
{
    become(montreal, false);
    DUVA_PROFILE_PANEL_GRID* panel = owner_block(open(montreal));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(owner_row(panel, 7), "Patience|Understanding");
    EXPECT_TRUE(drawn_in(owner_value(panel, 7), STYLE_PANEL_PROFILE_ENTRY_VERY_HIGH_VALUE));
    EXPECT_EQ(owner_row(panel, 8), "Fiscal Personality|Penny-pincher");
    EXPECT_TRUE(drawn_in(owner_value(panel, 8), STYLE_PANEL_PROFILE_ENTRY_VERY_LOW_VALUE));
    EXPECT_EQ(owner_row(panel, 10), "Expectation|Reach the Playoffs");
    EXPECT_EQ(owner_row(panel, 11).rfind("Current Mood|", 0), 0u);

    for (const int16_t expectation : {0, 6}) {
        montreal->finances.owner_expectation = expectation;
        panel = owner_block(open(montreal));
        EXPECT_EQ(owner_row(panel, 10), "Expectation|None") << expectation;
    }

    // The manager of another club sees no mood; a commissioner does.
    become(denver, false);
    EXPECT_EQ(owner_row(owner_block(open(montreal)), 11), "");
    database->active_human_manager->set_commissioner_mode(true);
    EXPECT_EQ(owner_row(owner_block(open(montreal)), 11).rfind("Current Mood|", 0), 0u);

    montreal->owner = 999;
    EXPECT_EQ(owner_row(owner_block(open(montreal)), 1), "Owner|No Owner!");
}

// The owner's flag follows his nation's abbreviation at the text's height
// in its proportions, past a gap, and so does his mood's face: the flag
// taken whole was a stripe of its middle touching the text.
TEST_F(TeamFinancesView, TheOwnersFlagAndMoodStandBesideTheirTexts)
{
    NATION* nation = database->world->get_nation(nation_id);
    ASSERT_NE(nation, nullptr);
    nation->abbreviation.set("CAN");
    delete nation->flag_image;
    nation->flag_image = new IMAGE(60, 40);
    nation->flag_image->reset_clip();
    nation->flag_image->clear(0xFFD01010u, true);
    become(montreal, false);
    DUVA_PROFILE_PANEL_GRID* panel = owner_block(open(montreal));
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(owner_row(panel, 6), "Nationality|CAN");
    for (const int32_t row : {6, 11}) {
        SCOPED_TRACE(owner_row(panel, row));
        const WM_SCRIPT* value = owner_value(panel, row);
        ASSERT_NE(value, nullptr);
        ASSERT_TRUE(value->icon.has_pixels());
        EXPECT_LE(value->icon.height, value->font_y_size) << "the picture is cut to the line";
        EXPECT_NE(value->label_flags & WM_SCRIPT_ICON_RIGHT, 0u) << "the picture is not after the text";
        EXPECT_NE(value->label_flags & WM_SCRIPT_ICON_ATTACH, 0u);
        EXPECT_GE(value->x_spacing, 3) << "the picture touches the text";
    }
    const IMAGE& flag = owner_value(panel, 6)->icon;
    EXPECT_EQ(flag.height, owner_value(panel, 6)->font_y_size) << "the flag is not at the line's height";
    EXPECT_NEAR(flag.width * 2, flag.height * 3, 2) << "the flag lost its proportions";
}

// A league without finances and another user's club in an online league
// show their message alone.
TEST_F(TeamFinancesView, GuardsShowTheirMessageAlone)
{
    become(denver, false);
    database->world->settings.online_league_mode = 1;
    std::vector<WM_GRID*> grids = grids_of(open(montreal));
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(rows_of(grids[0]), std::vector<std::string>{"You have no control over this team!"});
    EXPECT_EQ(owner_block(static_cast<TEAM_PAGE*>(get_area_page(WM_AREA_CONTENT))), nullptr);

    league->rules_financials = 0;
    grids = grids_of(open(denver));
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(rows_of(grids[0]), std::vector<std::string>{"No financials in this league!"});
}

// The ticket price and the focus typed and chosen as the user does: an
// amount of 0 keeps the price, one above ten times the league's average is
// held there; a club the user does not control shows both as text.
TEST_F(TeamFinancesView, TicketPriceAndFocusFromTheUsersInput)
{
    become(montreal, false);
    denver->finances.ticket_price = 19.5;
    denver->team_focus = FOCUS_REBUILDING;
    const std::vector<std::string> others = rows_of(grids_of(open(denver))[1]);
    EXPECT_EQ(others[1], "Ticket Price|$19.50");
    EXPECT_EQ(others[2], "Team Focus|Rebuilding");

    TEAM_PAGE* page = open(montreal);
    WM_GRID* general = grids_of(page)[1];
    auto* price = dynamic_cast<WM_TEXT_EDIT*>(general->get_cell_object(GRID_COLUMN{1}, GRID_ROW{1}));
    ASSERT_NE(price, nullptr);
    // The price follows every change of the text: emptying "$1,000" a key
    // at a time stores 100, 10 and 1, and then "$", the empty text and "0"
    // keep that 1.
    type_into(price, "$1,000");
    EXPECT_DOUBLE_EQ(montreal->finances.ticket_price, 250.0);
    type_into(price, "0");
    EXPECT_DOUBLE_EQ(montreal->finances.ticket_price, 1.0);
    type_into(price, "-5");
    EXPECT_DOUBLE_EQ(montreal->finances.ticket_price, 1.0);
    type_into(price, "31.75");
    EXPECT_DOUBLE_EQ(montreal->finances.ticket_price, 31.75);

    choose_list_item(general->get_cell_object(GRID_COLUMN{1}, GRID_ROW{2}), "Rebuild");
    EXPECT_EQ(montreal->team_focus, FOCUS_REBUILDING);

}

// Only a commissioner has the way to the editor.
TEST_F(TeamFinancesView, EditFinancesOpensTheEditorForACommissioner)
{
    become(montreal, false);
    TEAM_PAGE* page = open(montreal);
    EXPECT_EQ(button_captioned(page->frame, "EDIT FINANCES"), nullptr);
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_EDIT_FINANCES, 0), WM_RESULT_NONE);

    database->active_human_manager->set_commissioner_mode(true);
    page = open(montreal);
    click_centre(button_captioned(page->frame, "EDIT FINANCES"));
    page = page_after_click();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, TEAM_TAB_EDITOR);
    EXPECT_EQ(page->team_id, montreal->team_id);
}

}  // namespace
