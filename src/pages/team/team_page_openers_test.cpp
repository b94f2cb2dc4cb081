// Every way the bars open the team screen: each entry of the top bar's team
// menu, the icon bar's team buttons and the top bar's team button opens the
// team page of the current club on its view, with the report its Reports
// view starts on, and shows no error box.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pages/team/team_page.h"
#include "ui/app/screen_ports.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/lower_area_page.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/upper_area_page.h"
#include "ui/menus/complex_menu.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// The report the Reports view showed before a click: an entry that opens
// another view keeps it.
constexpr int32_t EARLIER_REPORT = 51;

struct VIEW {
    int32_t tab;
    int32_t report;  // the Reports view's report after the click
};

// Montréal runs a farm system in a league with trades and waivers; the
// manager runs Montréal, which the team menu shows.
class TeamPageOpeners : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        saved_selections = team_screen_selections;
        saved_team = current_team_id;
        saved_league = current_league_id;
        LEAGUE* league = database->get_league(1);
        auto* sub_league = new SUB_LEAGUE;
        auto* division = new DIVISION;
        division->add_team_id(montreal->team_id);
        division->add_team_id(denver->team_id);
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        league->league_level = 1;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        TEAM* farm = add_team("Laval", "Cubs", 2);
        farm->parent_team_id = montreal->team_id;
        montreal->add_affiliate(farm->team_id, false);
        database->active_human_manager = add_manager("Dana", "Whitley", montreal, 0, 0);
        current_league_id = 1;
        current_team_id = montreal->team_id;
        register_team_pages();
        screen_port_openings().clear();
        // The bars are built over the game, as once it is loaded.
        wm_apply_area_switch(WM_AREA_TOP_BAR, wm_page_manager);
        wm_apply_area_switch(WM_AREA_ICON_BAR, wm_page_manager);
        WM_TEST_BENCH::frame();
    }
    void TearDown() override
    {
        menu.reset();
        screen_port_openings().clear();
        team_screen_selections = saved_selections;
        current_team_id = saved_team;
        current_league_id = saved_league;
        CONTENT_PAGE_BENCH::TearDown();
    }

    static WM_PAGE_BASE* pending_page()
    {
        return static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data);
    }

    // Clicks the widget as the pointer does, from the bar's area, and shows
    // the team page it opened.
    TEAM_PAGE* click(WM_SCREEN_OBJECT* widget, int32_t area)
    {
        team_screen_selections.selected_team_report = EARLIER_REPORT;
        boxes.boxes.clear();
        wm_current_area = area;
        const int32_t result = WM_SCREEN_OBJECT::call_event_callback(widget, true);
        EXPECT_EQ(result, WM_RESULT_SWITCH);
        auto* page = dynamic_cast<TEAM_PAGE*>(pending_page());
        if (!page)
            return nullptr;
        show(page);
        return page;
    }

    void expect_view(const TEAM_PAGE* page, const VIEW& view)
    {
        ASSERT_NE(page, nullptr) << "no team page was opened";
        EXPECT_EQ(page->team, montreal);
        EXPECT_EQ(page->tab_item_id, view.tab);
        EXPECT_EQ(team_screen_selections.selected_team_report, view.report);
        EXPECT_NE(page->frame, nullptr) << "the page shows nothing";
        // The bench has no report templates: the views that write report
        // pages say so, and are looked at over a played league instead.
        std::vector<std::string> errors;
        for (const std::string& error : boxes.errors())
            if (error.find("template") == std::string::npos)
                errors.push_back(error);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

    std::unique_ptr<COMPLEX_MENU> menu;
    TEAM_SCREEN_SELECTIONS saved_selections;
    int32_t saved_team = 0;
    int32_t saved_league = 0;
};

TEST_F(TeamPageOpeners, EveryEntryOfTheTeamMenuOpensTheTeamPageOnItsView)
{
    auto view = [](int32_t tab) { return VIEW{tab, EARLIER_REPORT}; };
    auto report = [](int32_t id) { return VIEW{TEAM_TAB_REPORTS, id}; };
    const std::map<std::string, VIEW> expected = {
        {"Team Home Screen", view(TEAM_TAB_HOME)},
        {"Scores & Schedule", view(TEAM_TAB_SCHEDULE)},
        {"Roster Overview", view(TEAM_TAB_ROSTER)},
        {"Pitching Staff", view(TEAM_TAB_PITCHING)},
        {"Lineups & Depth Charts", view(TEAM_TAB_LINEUP_VS_RHP)},
        {"Team Strategy", view(TEAM_TAB_OVERALL_STRATEGY)},
        {"Player Strategy", view(TEAM_TAB_PLAYER_STRATEGY)},
        {"Organization Overview", view(TEAM_TAB_TRANSACTIONS)},
        {"Disabled List", view(TEAM_TAB_DISABLED_LIST)},
        {"Minor Leagues", view(TEAM_TAB_MINOR_LEAGUES)},
        {"Waivers & DFA", view(TEAM_TAB_WAIVERS)},
        {"Player Trade Status", view(TEAM_TAB_TRADE_STATUS)},
        {"Team Finances", view(TEAM_TAB_FINANCES)},
        {"Salary Obligations", report(39)},
        {"Possible Free Agents", view(TEAM_TAB_POSSIBLE_FREE_AGENTS)},
        {"Scouting", view(TEAM_TAB_SCOUTING)},
        {"Player Development", view(TEAM_TAB_PLAYER_DEVELOPMENT)},
        {"International Complex", view(TEAM_TAB_INTERNATIONAL)},
        {"Personnel", view(TEAM_TAB_PERSONNEL)},
        {"News Log", report(43)},
        {"Injury Log", report(44)},
        {"Major Transactions", report(41)},
        {"All Transactions", report(42)},
        {"Team News", view(TEAM_TAB_NEWS)},
        {"Statistics & Leaders", view(TEAM_TAB_TEAM_RANKINGS)},
        {"Player Batting Stats", report(31)},
        {"Player Pitching Stats", report(32)},
        {"Player Fielding Stats", report(33)},
        {"Positional Strength Report", report(35)},
        {"Player Ratings", report(34)},
        {"Player Potential Ratings", report(36)},
        {"Player Development Rep.", report(37)},
        {"Top Prospects", report(46)},
        {"Minor League Report", report(47)},
        {"Team History Index", view(TEAM_TAB_HISTORY)},
        {"Team Setup", view(TEAM_TAB_EDITOR)},
    };
    int32_t cached = -1;
    menu = std::make_unique<COMPLEX_MENU>(get_style_set(nullptr, STYLE_TOP_MENU_DUVA, &wm_skin, &cached), 100, 40, 299,
                                          71, "TEAM", 2, montreal->team_id);
    ASSERT_NE(menu->popup, nullptr);
    std::map<std::string, int32_t> opened;
    for (int32_t i = 0; i < menu->popup->entries.count; ++i) {
        auto* entry = static_cast<WM_BUTTON*>(menu->popup->entries.get(i));
        const std::string label = entry->get_text();
        SCOPED_TRACE(label);
        if (label == "Trade Player(s)") {
            wm_current_area = WM_AREA_TOP_BAR;
            EXPECT_EQ(WM_SCREEN_OBJECT::call_event_callback(entry, true), WM_RESULT_SWITCH);
            EXPECT_EQ(pending_page()->page_id, LEAGUE_TRANSACTIONS_PAGE_ID);
            continue;
        }
        if (label == "Edit Colors & Uniforms") {
            // Offered exactly while the dialog's opener is registered (the
            // program registers it with the pages, as the page walk does
            // in this process), so a click on it cannot pass for an
            // opened dialog.
            EXPECT_EQ(entry->enabled, registered_screen_opener("TEAM_COLOR_DIALOG") != nullptr);
            continue;
        }
        const auto wanted = expected.find(label);
        ASSERT_NE(wanted, expected.end()) << "an entry the test does not know";
        expect_view(click(entry, WM_AREA_TOP_BAR), wanted->second);
        ++opened[label];
    }
    // Each view the club has is offered once.
    EXPECT_EQ(opened.size(), expected.size());
    for (const auto& [label, count] : opened)
        EXPECT_EQ(count, 1) << label;
}

TEST_F(TeamPageOpeners, TheIconBarsTeamButtonsAndTheTopBarsTeamButtonOpenTheTeamPage)
{
    auto* icons = dynamic_cast<LOWER_AREA_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_ICON_BAR)));
    ASSERT_NE(icons, nullptr);
    const struct {
        const char* what;
        WM_BUTTON* button;
        int32_t tab;
    } cases[] = {
        {"team home", icons->team_home_button, TEAM_TAB_HOME},
        {"pitching staff", icons->pitching_staff_button, TEAM_TAB_PITCHING},
        {"lineups", icons->lineups_button, TEAM_TAB_LINEUP_OVERVIEW},
        {"transactions", icons->team_transactions_button, TEAM_TAB_TRANSACTIONS},
        {"front office", icons->front_office_button, TEAM_TAB_FINANCES},
        {"team options", icons->team_options_button, TEAM_TAB_EDITOR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.button, nullptr);
        expect_view(click(c.button, WM_AREA_ICON_BAR), {c.tab, EARLIER_REPORT});
    }

    // The club's name on the top bar opens its home page, whichever team
    // the team menu shows.
    ASSERT_NE(upper_area_page->team_button, nullptr);
    current_team_id = denver->team_id;
    expect_view(click(upper_area_page->team_button, WM_AREA_TOP_BAR), {TEAM_TAB_HOME, EARLIER_REPORT});
}

}  // namespace
