// The rules, financials and strategy tabs on the game setup page of the bench's small
// game, as the user sees them, and a change made through a real list that
// reaches the league.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "model/league/league_event.h"
#include "model/league/league_origins.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/setup_dialogs/select_nation_dialog.h"
#include "pages/league_settings/era_files_test_support.h"
#include "pages/league_settings/league_financials_tab.h"
#include "pages/league_settings/league_modifier_rows.h"
#include "pages/league_settings/league_options_tab.h"
#include "pages/league_settings/league_rules_tab.h"
#include "pages/league_settings/league_settings_editor.h"
#include "pages/league_settings/league_strategy_tab.h"
#include "pages/league_settings/wm_settings_grid.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/message_box.h"
#include "ui/framework/widget_layouts.h"
#include "ui/framework/page_link.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class LeagueRuleTabsPage : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_game_setup_page();
        league = database->get_league(1);
        league->season_year = 2021;
        for (const char* name : {"Eastern", "Western"}) {
            auto* sub_league = new SUB_LEAGUE;
            sub_league->name.set(name);
            league->sub_leagues.add(sub_league);
        }
        league->get_sub_league(1)->designated_hitter = 1;
        // A farm below it keeps its 40-man roster on this page.
        auto* farm = new LEAGUE();
        farm->league_id = 2;
        farm->parent_league_id = 1;
        farm->name.set("Valley League");
        farm->abbr.set("VL");
        farm->league_level = 3;
        database->world->leagues.add(farm);
    }
    // The page answers the active manager: make it the commissioner.
    void sign_in_commissioner()
    {
        HUMAN_MANAGER* commissioner = add_manager("Ruth", "Banks", nullptr, 0, 0);
        commissioner->set_commissioner_mode(true);
        database->active_human_manager = commissioner;
    }
    void TearDown() override
    {
        database->active_human_manager = nullptr;
        CONTENT_PAGE_BENCH::TearDown();
    }

    GAME_SETUP_PAGE* open_tab(int32_t tab)
    {
        PAGE_LINK link;
        link.page_id = GAME_SETUP_PAGE_ID;
        for (const int32_t value : {1, 1, tab, 0})
            write_long(&link, value);
        link.seek(0, false);
        EXPECT_TRUE(link.create_page());
        auto* pending = static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data);
        auto* page = dynamic_cast<GAME_SETUP_PAGE*>(pending);
        return page ? show(page) : nullptr;
    }
    // The control widget of the row; null when the view shows none.
    static WM_SCREEN_OBJECT* control(const GAME_SETUP_PAGE* page, int32_t code)
    {
        const WM_GRID* table = page->settings_grid ? page->settings_grid->grid() : nullptr;
        for (int32_t r = 0; table && r < table->row_count; ++r)
            for (int32_t c = 0; c < table->column_count; ++c) {
                WM_SCREEN_OBJECT* object = table->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r});
                if (const SETTINGS_CONTROL_ID* made = page->settings_grid->control_of(object);
                    made && made->code == code)
                    return object;
            }
        return nullptr;
    }

    LEAGUE* league = nullptr;
};

// Two divisions a sub-league, with nine nations of origin: the options tab
// opens on them and leaves the league with two playoff rounds. (Its flags
// and choices are the rows' own tests'; its picture is drawn on the
// played league.)
TEST_F(LeagueRuleTabsPage, OptionsTabLooks)
{
    const uint32_t colours[] = {0xFFC0392B, 0xFF2980B9, 0xFF27AE60, 0xFFF1C40F, 0xFF8E44AD,
                                0xFFE67E22, 0xFF16A085, 0xFF7F8C8D, 0xFF2C3E50};
    for (const uint32_t colour : colours) {
        auto* nation = new NATION();
        nation->flag_image = new IMAGE;
        nation->flag_image->set_size(24, 16);
        nation->flag_image->clear(colour, true);
        database->world->add_nation(nation);
        auto* origin = new PLAYER_ORIGIN{nation->id, 10.0};
        league->origin_default.add(origin);
        if (league->origin_intl.count < 3)
            league->origin_intl.add(new PLAYER_ORIGIN{nation->id, 30.0});
    }
    league->origin_default_random = 10.0;
    database->world->current_date.set_date(3, 2021, 1);
    league->intl_fa_reveal_date.set_date(7, 2021, 2);
    for (int32_t s = 0; SUB_LEAGUE* sub_league = league->get_sub_league(s); ++s)
        for (const char* name : {"North", "South"}) {
            auto* division = new DIVISION;
            division->name.set(name);
            sub_league->divisions.add(division);
        }
    ASSERT_NE(open_tab(LEAGUE_TAB_OPTIONS), nullptr);
    WM_TEST_BENCH::frame();
    EXPECT_EQ(league->playoff_rounds, 2);
}

// The list's choice reaches the league through the page's callback; a
// rule that changes the view has it built again.
TEST_F(LeagueRuleTabsPage, AListsChoiceReachesTheLeague)
{
    sign_in_commissioner();
    GAME_SETUP_PAGE* page = open_tab(LEAGUE_TAB_RULES);
    ASSERT_NE(page, nullptr);
    WM_TEST_BENCH::frame();
    auto* active = dynamic_cast<WM_LIST_BOX*>(control(page, ROW_RULES_ACTIVE_ROSTER));
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->selected_value, 25);
    active->select_by_value(30, true);
    page->handle(active, LEAGUE_SETTINGS_CODE_CHANGE, 0);
    EXPECT_EQ(league->rules_active_roster_limit, 30);
    WM_TEST_BENCH::frame();
    // The running league's foreigner list now reaches one short of 30.
    page = static_cast<GAME_SETUP_PAGE*>(get_area_page(WM_AREA_CONTENT));
    ASSERT_NE(page, nullptr);
    auto* foreigners = dynamic_cast<WM_LIST_BOX*>(control(page, ROW_RULES_FOREIGNER_LIMIT));
    ASSERT_NE(foreigners, nullptr);
    foreigners->select_by_value(29, true);
    page->handle(foreigners, LEAGUE_SETTINGS_CODE_CHANGE, 0);
    EXPECT_EQ(league->rules_foreigner_limit, 29);
    EXPECT_TRUE(boxes.boxes.empty()) << (boxes.boxes.empty() ? "" : boxes.boxes[0].text);
}

// A date chosen in a real selector reaches the league, and the running
// league's expansion follows it.
TEST_F(LeagueRuleTabsPage, ADateChosenReachesTheLeagueAndItsCalendar)
{
    sign_in_commissioner();
    GAME_SETUP_PAGE* page = open_tab(LEAGUE_TAB_RULES);
    ASSERT_NE(page, nullptr);
    WM_TEST_BENCH::frame();
    auto* selector = dynamic_cast<DATE_SELECTOR*>(control(page, ROW_RULES_EXPANSION_DATE));
    ASSERT_NE(selector, nullptr);
    ASSERT_NE(selector->day_list, nullptr);
    // It reports to the page as the grid's other controls do.
    EXPECT_EQ(selector->event_callback, &page_event_callback);
    EXPECT_EQ(selector->user_data, widget_code(LEAGUE_SETTINGS_CODE_CHANGE));
    selector->day_list->select_by_value(5, true);
    DATE_SELECTOR::list_changed(selector->day_list, selector, 0);
    page->handle(selector, LEAGUE_SETTINGS_CODE_CHANGE, 0);
    EXPECT_EQ(league->roster_expand_date.day, 5);
    const LEAGUE_EVENT* event = database->world->find_event(league->league_id, LEAGUE_EVENT_ROSTER_EXPANSION);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->start_date.day, 5);
    EXPECT_TRUE(boxes.boxes.empty()) << (boxes.boxes.empty() ? "" : boxes.boxes[0].text);
}

// Each origin row's button opens the nation dialog on its own list.
TEST_F(LeagueRuleTabsPage, EachEditButtonOpensItsOriginList)
{
    sign_in_commissioner();
    GAME_SETUP_PAGE* page = open_tab(LEAGUE_TAB_OPTIONS);
    ASSERT_NE(page, nullptr);
    WM_TEST_BENCH::frame();
    for (const int32_t list : {LEAGUE_ORIGIN_DEFAULT, LEAGUE_ORIGIN_DRAFT_POOL, LEAGUE_ORIGIN_INTERNATIONAL,
                               LEAGUE_ORIGIN_ESTABLISHED}) {
        SCOPED_TRACE(list);
        page->handle(nullptr, LEAGUE_SETTINGS_CODE_EDIT_ORIGINS + list, 0);
        auto* dialog = dynamic_cast<SELECT_NATION_DIALOG*>(wm_topmost_shown_popup());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->list_kind, list);
        EXPECT_EQ(dialog->league, league);
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
    }
}

// Restore Defaults only asks; its confirmed follow-up puts the level's
// totals modifiers back.
TEST_F(LeagueRuleTabsPage, RestoreDefaultsActsOnlyOnItsAnswer)
{
    sign_in_commissioner();
    GAME_SETUP_PAGE* page = open_tab(LEAGUE_TAB_STRATEGY);
    ASSERT_NE(page, nullptr);
    WM_TEST_BENCH::frame();
    league->league_totals_mod_h = 1.5;
    page->handle(nullptr, LEAGUE_SETTINGS_CODE_RESTORE_TOTALS, 0);
    EXPECT_EQ(league->league_totals_mod_h, 1.5) << "the question alone changes nothing";
    EXPECT_EQ(page->handle(nullptr, LEAGUE_SETTINGS_CODE_RESTORE_TOTALS_CONFIRMED, 0), WM_RESULT_REMOVE_POPUP)
        << "the answered question goes";
    EXPECT_EQ(league->league_totals_mod_h, 1.0);
}

// The era settings import asks first: its list keeps the year, Cancel
// changes nothing, and OK imports the kept year into the running league,
// which keeps its own historical year and shows the year's totals list.
TEST_F(LeagueRuleTabsPage, TheSettingsImportActsOnlyOnItsAnswer)
{
    settings_tab_test::SCRATCH_ERA_FILES era_files;
    sign_in_commissioner();
    GAME_SETUP_PAGE* page = open_tab(LEAGUE_TAB_STRATEGY);
    ASSERT_NE(page, nullptr);
    WM_TEST_BENCH::frame();
    const WM_GRID* table = page->settings_grid ? page->settings_grid->grid() : nullptr;
    ASSERT_NE(table, nullptr);
    WM_LIST_BOX* list = nullptr;
    for (int32_t r = 0; r < table->row_count && !list; ++r)
        if (auto* found = dynamic_cast<WM_LIST_BOX*>(table->get_cell_object(GRID_COLUMN{1}, GRID_ROW{r}));
            found && found->list_user_data == widget_code(LEAGUE_SETTINGS_CODE_IMPORT_SETTINGS))
            list = found;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->selected_value, 0) << "Select Year";
    league->historical_year = 2013;
    league->rotation_size = 6;
    const double contact = league->player_creation_modifier_contact;

    // "Select Year" asks too, and its answer imports nothing.
    page->handle(list, LEAGUE_SETTINGS_CODE_IMPORT_SETTINGS, 0);
    EXPECT_NE(dynamic_cast<const MESSAGE_BOX*>(wm_topmost_shown_popup()), nullptr);
    page->handle(nullptr, LEAGUE_SETTINGS_CODE_IMPORT_SETTINGS_CONFIRMED, 0);
    EXPECT_EQ(league->rotation_size, 6);
    const int32_t shown_year = page->selected_year;

    list->select_by_value(1925, true);
    page->handle(list, LEAGUE_SETTINGS_CODE_IMPORT_SETTINGS, 0);
    const auto* question = dynamic_cast<const MESSAGE_BOX*>(wm_topmost_shown_popup());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(league->rotation_size, 6) << "the question alone changes nothing";
    page->handle(nullptr, PAGE_CODE_DISMISS, 0);
    EXPECT_EQ(league->rotation_size, 6);
    EXPECT_EQ(league->player_creation_modifier_contact, contact);

    page->handle(nullptr, LEAGUE_SETTINGS_CODE_IMPORT_SETTINGS_CONFIRMED, 0);
    EXPECT_EQ(league->rotation_size, 5) << "the era's rotation";
    EXPECT_DOUBLE_EQ(league->player_creation_modifier_contact, 1.1);
    EXPECT_EQ(league->rules_cash_maximum, 502000u);
    EXPECT_EQ(league->historical_year, 2013);
    EXPECT_NE(shown_year, 1925);
    EXPECT_EQ(page->selected_year, 1925);
}

// The year lists stand for no field: each tells the page its own command,
// and the grid does not take them for controls of the form.
TEST_F(LeagueRuleTabsPage, TheYearListsTellThePageTheirCommand)
{
    sign_in_commissioner();
    for (const auto& [tab, command] : {std::pair{LEAGUE_TAB_FINANCIALS, LEAGUE_SETTINGS_CODE_FINANCIALS_YEAR},
                                       std::pair{LEAGUE_TAB_STRATEGY, LEAGUE_SETTINGS_CODE_TOTALS_YEAR}}) {
        SCOPED_TRACE(command);
        GAME_SETUP_PAGE* page = open_tab(tab);
        ASSERT_NE(page, nullptr);
        WM_TEST_BENCH::frame();
        const WM_GRID* table = page->settings_grid ? page->settings_grid->grid() : nullptr;
        ASSERT_NE(table, nullptr);
        const WM_LIST_BOX* found = nullptr;
        for (int32_t r = 0; table && r < table->row_count && !found; ++r)
            if (const auto* list = dynamic_cast<const WM_LIST_BOX*>(table->get_cell_object(GRID_COLUMN{1}, GRID_ROW{r}));
                list && list->list_user_data == widget_code(command))
                found = list;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->selected_value, 0) << "Select Year";
        EXPECT_EQ(page->settings_grid->control_of(found), nullptr);
        // "Select Year" imports nothing.
        const int16_t year = league->historical_year;
        page->handle(const_cast<WM_LIST_BOX*>(found), command, 0);
        EXPECT_EQ(league->historical_year, year);
    }
}

}  // namespace
