// The Transactions tab's roster panels: how many lists show for a team and
// a holder size, which lists they open on and keep, the legend strip, the
// playoff roster view in and out of the playoffs, and a drop on the strip.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/frame_requests.h"
#include "model/league/league.h"
#include "pages/team/team_page.h"
#include "pages/team/team_roster_panels.h"
#include "platform/sys/input.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/panel_frame.h"
#include "ui/menus/drop_pages.h"
#include "ui/menus/person_actions.h"
#include "ui/panels/small_player_list_panel.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

constexpr const char* RELEASE = "; DROP PLAYER HERE TO RELEASE HIM! (Use drag & drop to move players)";

class TeamRosterPanels : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        saved_selections = team_screen_selections;
        current_league_id = 1;
        register_team_pages();
        reset_roster_panel_slots();
        league = database->get_league(1);
        database->active_human_manager = add_manager("Dana", "Whitley", montreal, 0, 0);
        database->world->current_date.set_date(9, 2027, 20);
        league->roster_expand_date.set_date(9, 2027, 1);
        league->rules_active_roster_limit = 25;
        league->rules_secondary_roster_limit = 40;
        league->rules_waiver_period_length = 3;
        league->rules_dfa_period_length = 10;
        for (int32_t i = 0; i < 4; ++i) {
            PLAYER* player = add_player(database->players.count + 1, "Luc", ("Tremblay" + std::to_string(i)).c_str(), montreal, 2);
            montreal->add_player_to_active_roster(player);
            players.push_back(player);
        }
    }
    void TearDown() override
    {
        team_screen_selections = saved_selections;
        CONTENT_PAGE_BENCH::TearDown();
    }
    TEAM_PAGE* open(int32_t tab)
    {
        auto* page = new TEAM_PAGE(montreal->team_id, tab, 0);
        show(page);
        WM_TEST_BENCH::frame();
        return page;
    }
    static std::vector<int32_t> kinds(TEAM_PAGE* page)
    {
        std::vector<int32_t> shown;
        for (int32_t i = 0; i < page->list_panel_count(); ++i)
            shown.push_back(page->list_panel_kind(i));
        return shown;
    }
    // The texts of the hyper texts in the view's grids (the legend, the
    // rules box), in the order the grids were made.
    static std::vector<std::string> hyper_texts(const WM_SCREEN_OBJECT* parent)
    {
        std::vector<std::string> texts;
        for (int32_t i = 0; i < parent->children.count(); ++i) {
            const auto* grid = dynamic_cast<const WM_GRID*>(parent->children.at(i));
            for (int32_t r = 0; grid && r < grid->row_count; ++r)
                for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c)
                    if (const auto* text =
                            dynamic_cast<const HYPER_TEXT*>(grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r})))
                        texts.push_back(text->text);
        }
        return texts;
    }

    LEAGUE* league = nullptr;
    std::vector<PLAYER*> players;
    TEAM_SCREEN_SELECTIONS saved_selections;
};

// The arrangement tables: the overview breaks at 700 / 720 high and 1300 /
// 1360 wide, the minor-league view at 720 and 1300 throughout.
TEST_F(TeamRosterPanels, ArrangementsFollowTheHolderSize)
{
    struct CASE {
        bool overview;
        int32_t count, width, height;
        int32_t per_row, rows, shown;
    };
    const CASE cases[] = {
        {true, 14, 1280, 800, 2, 3, 6},  {true, 14, 1400, 800, 3, 3, 9}, {true, 14, 1400, 700, 3, 2, 6},
        {true, 14, 1300, 700, 2, 2, 4},  {true, 2, 900, 500, 2, 1, 2},   {true, 3, 900, 500, 2, 2, 3},
        {true, 5, 1301, 500, 3, 2, 5},   {true, 6, 1300, 701, 2, 3, 6},  {true, 6, 1300, 700, 2, 2, 4},
        {true, 7, 1301, 701, 3, 3, 7},   {true, 8, 1300, 721, 2, 3, 6},  {true, 8, 1361, 700, 3, 2, 6},
        {false, 1, 900, 500, 1, 1, 1},   {false, 2, 900, 500, 2, 1, 2},  {false, 6, 1300, 721, 2, 3, 6},
        {false, 6, 1300, 720, 2, 2, 4},  {false, 9, 1301, 721, 3, 3, 9}, {false, 9, 1301, 720, 3, 2, 6},
        {false, 9, 1300, 720, 2, 2, 4},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " at " + std::to_string(c.width) + " x " + std::to_string(c.height) +
                     (c.overview ? " overview" : " minor leagues"));
        const ROSTER_PANEL_ARRANGEMENT a = c.overview ? overview_panel_arrangement(c.count, c.width, c.height)
                                                      : minor_league_panel_arrangement(c.count, c.width, c.height);
        EXPECT_EQ(a.per_row, c.per_row);
        EXPECT_EQ(a.rows, c.rows);
        EXPECT_EQ(a.shown, c.shown);
    }
}

// The overview's count and its default lists for a club, an affiliate and
// a feeder league's team.
TEST_F(TeamRosterPanels, CountAndDefaultsFollowTheOrganisation)
{
    TEAM* farm = add_team("Trois-Rivi\xE8res", "Aigles", 2);
    std::vector<TEAM*> farms;
    for (int32_t k = 0; k < 9; ++k) {
        TEAM* t = k == 0 ? farm : add_team("Farm", "Club", 3);
        t->parent_team_id = montreal->team_id;
        montreal->add_affiliate(t->team_id, false);
        farms.push_back(t);
    }
    EXPECT_EQ(overview_panel_count(*montreal, league), 14) << "waivers: five lists and nine affiliates";
    league->rules_waiver_period_length = 0;
    EXPECT_EQ(overview_panel_count(*montreal, league), 12);
    EXPECT_EQ(overview_panel_count(*farm, league), 2);
    league->rules_waiver_period_length = 3;

    const std::vector<int16_t> club = overview_default_kinds(*montreal, league, 14);
    ASSERT_EQ(club.size(), 14u);
    EXPECT_EQ(club[0], SMALL_LIST_ACTIVE);
    EXPECT_EQ(club[1], SMALL_LIST_40_MAN);
    EXPECT_EQ(club[2], SMALL_LIST_FIRST_AFFILIATE);
    EXPECT_EQ(club[10], SMALL_LIST_FIRST_AFFILIATE + 8);
    EXPECT_EQ(club[11], SMALL_LIST_DISABLED);
    EXPECT_EQ(club[12], SMALL_LIST_WAIVERS);
    EXPECT_EQ(club[13], SMALL_LIST_DESIGNATED);
    EXPECT_EQ(overview_default_kinds(*montreal, league, 6).size(), 6u) << "only the shown panels get one";
    EXPECT_EQ(overview_default_kinds(*farm, league, 2), (std::vector<int16_t>{SMALL_LIST_ACTIVE, SMALL_LIST_DISABLED}));
    league->rules_secondary_roster_limit = 0;
    EXPECT_EQ(overview_default_kinds(*montreal, league, 2), (std::vector<int16_t>{SMALL_LIST_ACTIVE, SMALL_LIST_RESERVE}));

    for (TEAM* t : farms)
        montreal->remove_affiliate(t->team_id, false);
    league->feeding_league_id = 4;
    EXPECT_EQ(overview_panel_count(*montreal, league), 2) << "a feeder league's team";
}

TEST_F(TeamRosterPanels, TheLegendNamesOnlyTheMarkersInUse)
{
    struct CASE {
        ROSTER_LEGEND_RULES rules;
        std::string text;
    };
    const CASE cases[] = {
        {{}, RELEASE},
        {{.secondary_roster = true}, std::string("LEGEND:  ... * = 0n the secondary (40-man) roster  ") + RELEASE},
        {{.rule_5 = true, .organisation = true},
         std::string("LEGEND:  ... # = Rule 5 Draft eligible   ... ! = Must be on Active Roster   ... ^ = Has right "
                     "to refuse minors assignment  ") +
             RELEASE},
        {{true, true, true, true, true},
         std::string("LEGEND:  ... * = 0n the secondary (40-man) roster   ... + = Out of minor league options   ... "
                     "# = Rule 5 Draft eligible   ... ! = Must be on Active Roster   ... & = Playoff Roster "
                     "eligible   ... ^ = Has right to refuse minors assignment  ") +
             RELEASE},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(roster_legend_text(c.rules), c.text);

    // A league without any of the rules, for a club without a farm system.
    league->rules_secondary_roster_limit = 0;
    league->rules_minor_league_options = 0;
    league->rules_rule_5 = 0;
    league->postseason_roster_rules = 0;
    TEAM_PAGE* page = open(TEAM_TAB_TRANSACTIONS);
    EXPECT_EQ(hyper_texts(page->frame->content), (std::vector<std::string>{RELEASE}));
}

// The overview opens on its defaults; a list chosen in a panel stays in its
// place when the page is built again.
TEST_F(TeamRosterPanels, AChosenListKeepsItsPanel)
{
    TEAM_PAGE* page = open(TEAM_TAB_TRANSACTIONS);
    // Five lists (waivers are on), four shown on the bench's holder.
    EXPECT_EQ(kinds(page), (std::vector<int32_t>{SMALL_LIST_ACTIVE, SMALL_LIST_40_MAN, SMALL_LIST_DISABLED,
                                                 SMALL_LIST_WAIVERS}));
    page->roster_panels[2]->settings->kind = SMALL_LIST_TRADING_BLOCK;
    page->request_refresh();
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::frame();
    EXPECT_EQ(kinds(page), (std::vector<int32_t>{SMALL_LIST_ACTIVE, SMALL_LIST_40_MAN, SMALL_LIST_TRADING_BLOCK,
                                                 SMALL_LIST_WAIVERS}));
    // Another team's screen with the same count shows the same choice.
    page->roster_panels[2]->settings->kind = SMALL_LIST_DISABLED;
    EXPECT_EQ(kinds(open(TEAM_TAB_TRADE_STATUS)),
              (std::vector<int32_t>{SMALL_LIST_ACTIVE, SMALL_LIST_TRADING_BLOCK, SMALL_LIST_UNTOUCHABLE,
                                    SMALL_LIST_NOT_INTERESTED}));
    EXPECT_EQ(kinds(open(TEAM_TAB_DISABLED_LIST)), (std::vector<int32_t>{SMALL_LIST_ACTIVE, SMALL_LIST_DISABLED}));
}

// Outside the playoffs, or for a team in no series, only the message; in
// them the three lists and the rules with the expansion date and the spots
// left.
TEST_F(TeamRosterPanels, PlayoffRosterInAndOutOfThePlayoffs)
{
    league->postseason_roster_rules = 1;
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    const std::string message =
        "The league does not have playoff roster rules or this team is not in the playoffs.";
    TEAM_PAGE* page = open(TEAM_TAB_PLAYOFF_ROSTER);
    EXPECT_EQ(page->list_panel_count(), 0);
    EXPECT_TRUE(hyper_texts(page->frame->content).empty()) << "no legend strip";

    league->league_state = LEAGUE_STATE_PLAYOFFS;
    EXPECT_EQ(open(TEAM_TAB_PLAYOFF_ROSTER)->list_panel_count(), 0) << "a team in no series";

    league->create_playoff_series(montreal->team_id, denver->team_id);
    montreal->playoff_additions = 2;
    page = open(TEAM_TAB_PLAYOFF_ROSTER);
    EXPECT_EQ(kinds(page),
              (std::vector<int32_t>{SMALL_LIST_PLAYOFF, SMALL_LIST_PLAYOFF_ELIGIBLE, SMALL_LIST_ACTIVE}));
    const std::vector<std::string> texts = hyper_texts(page->frame->content);
    ASSERT_EQ(texts.size(), 2u);
    const std::string& rules = texts[0];
    EXPECT_NE(rules.find(std::string("roster expansion (") + get_date_text(league->roster_expand_date, 2) + ")"),
              std::string::npos);
    EXPECT_NE(rules.find("You may add 2 player(s) to the playoff roster."), std::string::npos);
    EXPECT_EQ(rules.find("%"), std::string::npos);

    montreal->playoff_additions = 0;
    page = open(TEAM_TAB_PLAYOFF_ROSTER);
    EXPECT_EQ(hyper_texts(page->frame->content)[0].find("You may add"), std::string::npos);
}

// A player dragged from a panel onto the legend strip (outside every list)
// gets the release question and nothing else happens to him.
TEST_F(TeamRosterPanels, ADropOnTheStripAsksToReleaseHim)
{
    TEAM_PAGE* page = open(TEAM_TAB_TRANSACTIONS);
    ASSERT_GE(page->list_panel_count(), 1);
    PLAYER* player = players[0];
    clear_frame_requests();
    const SMALL_PLAYER_LIST_PANEL* first = page->roster_panels[0];
    // Over the strip at the holder's bottom, below every panel.
    mouse_x = int16_t(first->background->x + 10);
    mouse_y = int16_t(page->frame->content->y + page->frame->get_content_height() - 10);
    wm_current_area = WM_AREA_CONTENT;
    for (int32_t i = 0; i < page->list_panel_count(); ++i)
        ASSERT_FALSE(page->list_panel_hit(i, mouse_x, mouse_y));
    roster_drop_callback(nullptr, page->frame, 0, 0, DROP_EVENT_DROPPED, player->id, SMALL_LIST_ACTIVE);
    EXPECT_EQ(frame_requests.question, 177) << (boxes.boxes.empty() ? std::string() : boxes.boxes[0].text);
    EXPECT_EQ(frame_requests.action_person_id, player->id);
    EXPECT_EQ(player->team_id, montreal->team_id);
    EXPECT_TRUE(montreal->is_on_active_roster(player->id));

    // Over the first panel the drop is a move within the same list: nothing.
    clear_frame_requests();
    mouse_y = int16_t(first->background->y + first->background->height / 2);
    EXPECT_TRUE(page->list_panel_hit(0, mouse_x, mouse_y));
    roster_drop_callback(nullptr, page->frame, 0, 0, DROP_EVENT_DROPPED, player->id, SMALL_LIST_ACTIVE);
    EXPECT_EQ(frame_requests.question, 0);
}

// The lists are brought in line before the panels read them: a player
// left listed as a free agent is released, the active marks follow the
// active roster.
TEST_F(TeamRosterPanels, TheViewRefreshesTheOrganisationFirst)
{
    players[1]->free_agent = 1;
    players[2]->is_active = 0;
    open(TEAM_TAB_TRANSACTIONS);
    EXPECT_FALSE(montreal->is_on_active_roster(players[1]->id));
    EXPECT_EQ(players[2]->is_active, 1);
}

// A user who may not run the team moves nobody by a drop.
TEST_F(TeamRosterPanels, ADropForAnotherClubIsRefused)
{
    database->active_human_manager = add_manager("Rae", "Quint", denver, 0, 0);
    TEAM_PAGE* page = open(TEAM_TAB_TRANSACTIONS);
    clear_frame_requests();
    static std::vector<std::string> said;
    said.clear();
    const ACTION_BOX_FUNCTION saved = action_box_function;
    action_box_function = [](int32_t, int32_t, const char*, const char* text) -> MESSAGE_BOX* {
        said.push_back(text ? text : "");
        return nullptr;
    };
    wm_current_area = WM_AREA_CONTENT;
    mouse_x = int16_t(page->roster_panels[0]->background->x + 10);
    mouse_y = int16_t(page->frame->content->y + page->frame->get_content_height() - 10);
    roster_drop_callback(nullptr, page->frame, 0, 0, DROP_EVENT_DROPPED, players[0]->id, SMALL_LIST_ACTIVE);
    action_box_function = saved;
    EXPECT_EQ(frame_requests.question, 0);
    EXPECT_EQ(said, (std::vector<std::string>{"You are not allowed to control this team."}));
    EXPECT_TRUE(montreal->is_on_active_roster(players[0]->id));
}

}  // namespace
