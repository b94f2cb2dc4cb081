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
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/profile_panel_grid.h"
#include "ui/skin_names.h"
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

TEST_F(TeamFinancesView, ThePictureOfTheCurrentAndTheLastSeason)
{
    become(montreal, true);
    open(montreal);
    EXPECT_TRUE(wm_test::WM_TEST_BENCH::snapshot("team_finances_current"));
    TEAM_PAGE* page = static_cast<TEAM_PAGE*>(get_area_page(WM_AREA_CONTENT));
    click_centre(button_captioned(page->frame, "Show Last Year"));
    page = page_after_click();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->show_last_season_finances, 1);
    EXPECT_TRUE(wm_test::WM_TEST_BENCH::snapshot("team_finances_last_season"));
}

}  // namespace
