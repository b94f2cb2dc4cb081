// The spring-training page on the skinned bench: the spring standings of
// each division, the link and a league that is gone.

#include "pages/league_stats/spring_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/codes.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/data_device.h"
#include "platform/local_user.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/page_link.h"
#include "ui/panels/player_list_panel.h"
#include "ui/tables/table.h"
#include "ui/wm/button.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

class SpringPage : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_spring_page();
        league = database->world->get_league(1);
        albany = add_team("Albany", "Owls", 1);
        solo = add_team("Solo", "Ones", 1);
        auto* sub_league = new SUB_LEAGUE();
        sub_league->name.set("North");
        league->sub_leagues.add(sub_league);
        auto* east = new DIVISION();
        east->name.set("East");
        for (const TEAM* team : {montreal, denver, albany})
            east->add_team_id(team->team_id);
        sub_league->divisions.add(east);
        auto* west = new DIVISION();
        west->name.set("West");
        west->add_team_id(solo->team_id);
        sub_league->divisions.add(west);
        solo->alternate_gb = 4.5;  // left by an earlier ranking
        current_league_id = 1;
        saved_user = local_user;
        saved_list_settings = player_list_state().list_settings;
    }
    void TearDown() override
    {
        player_list_state().list_settings = saved_list_settings;
        database->active_players.remove_all();
        local_user.leaders_players = saved_user.leaders_players;
        local_user.leaders_position = saved_user.leaders_position;
        local_user.leaders_scope = saved_user.leaders_scope;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // The board of that title: the box whose first child reads it.
    static const WM_SCREEN_OBJECT* board(const SPRING_PAGE& page, const std::string& title)
    {
        const WM_SCREEN_OBJECT* content = page.panel_frame->content;
        for (int32_t i = 0; i < content->children.count(); ++i) {
            const WM_SCREEN_OBJECT* box = content->children.at(i);
            const auto* label = box->children.count() > 0 ? dynamic_cast<const WM_SCRIPT*>(box->children.at(0))
                                                          : nullptr;
            if (label && title == label->get_text())
                return box;
        }
        return nullptr;
    }
    void spring_game(const TEAM* away, const TEAM* home, int away_runs, int home_runs)
    {
        auto* game = new SCHEDULED_GAME();
        game->league_id = 1;
        game->away_team = away->team_id;
        game->home_team = home->team_id;
        game->game_type = GAME_TYPE_SPRING_TRAINING;
        game->runs[0] = uint8_t(away_runs);
        game->runs[1] = uint8_t(home_runs);
        game->played = 1;
        database->world->scheduled_games.add(game);
        game->game_id = database->world->scheduled_games.count;
    }
    // A batting game line of the game last added (its type as given).
    static void bat(PLAYER* player, const SCHEDULED_GAME* game, int16_t at_bats, int16_t hits)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->game_id = game->game_id;
        line->league_id = game->league_id;
        line->level_id = 1;
        line->team_id = game->home_team;
        line->g = 1;
        line->ab = at_bats;
        line->pa = at_bats;
        line->h = hits;
        player->batting_game_logs.add(line);
    }
    SCHEDULED_GAME* last_game() const
    {
        return static_cast<SCHEDULED_GAME*>(database->world->scheduled_games.get(
            database->world->scheduled_games.count - 1));
    }
    std::vector<std::string> standings()
    {
        auto* page = show(new SPRING_PAGE(SPRING_TAB_STANDINGS));
        return rows_of(page->standings_grids[0]);
    }
    LOCAL_USER saved_user;
    PLAYER_LIST_SETTINGS saved_list_settings;
    LEAGUE* league = nullptr;
    TEAM* albany = nullptr;
    TEAM* solo = nullptr;
};

// Columns: logo, team, W, L, PCT, GB, G.
TEST_F(SpringPage, BeforeTheFirstSpringGameEveryClubIsLevel)
{
    EXPECT_EQ(standings(), (std::vector<std::string>{
                               " |North East|W|L|PCT|GB|G",
                               "|Montr\xE9" "al Lynx|0|0|.000|-|0",
                               "|Denver Peaks|0|0|.000|-|0",
                               "|Albany Owls|0|0|.000|-|0",
                               " |North West|W|L|PCT|GB|G",
                               "|Solo Ones|0|0|.000|-|0",
                           }));
}

// The best balance of wins and losses leads, with "-", even over a better
// percentage; equal balances share their games behind and stand by id; a
// club alone in its division leads it whatever an earlier ranking left.
TEST_F(SpringPage, TheBestBalanceLeadsEqualBalancesStandByIdALoneClubLeads)
{
    spring_game(montreal, denver, 5, 1);  // Montreal 1-0
    spring_game(albany, denver, 3, 2);    // Albany 3-1, Denver 0-4
    spring_game(albany, denver, 3, 2);
    spring_game(denver, albany, 1, 0);
    spring_game(albany, denver, 4, 0);
    spring_game(solo, albany, 2, 1);      // Albany 3-2, Solo 1-0
    EXPECT_EQ(standings(), (std::vector<std::string>{
                               " |North East|W|L|PCT|GB|G",
                               "|Montr\xE9" "al Lynx|1|0|1.000|-|1",
                               "|Albany Owls|3|2|.600|-|5",
                               "|Denver Peaks|1|4|.200|2|5",
                               " |North West|W|L|PCT|GB|G",
                               "|Solo Ones|1|0|1.000|-|1",
                           }));

    spring_game(albany, montreal, 6, 0);  // Albany 4-2, Montreal 1-1: the better balance leads
    EXPECT_EQ(standings()[1], "|Albany Owls|4|2|.667|-|6");
    EXPECT_EQ(standings()[2], "|Montr\xE9" "al Lynx|1|1|.500|1|2");
}

TEST_F(SpringPage, GamesBehindReadAsWholeNumbersOrHalves)
{
    struct CASE {
        double games;
        const char* text;
    };
    const CASE cases[] = {{0.0, "-"}, {1.0, "1"}, {2.5, "2.5"}, {0.5, "0.5"}, {12.0, "12"}};
    for (const CASE& c : cases)
        EXPECT_EQ(spring_games_behind_text(c.games), c.text) << c.games;
}

// The link is the league and the tab; the league read becomes current. A
// league gone since gives way to the manager's; without any the page says
// so. A tab outside the five shows the frame and no view.
TEST_F(SpringPage, TheLinkKeepsItsLeagueAndALeagueGoneGivesWayToTheManagers)
{
    auto* first = show(new SPRING_PAGE(SPRING_TAB_STANDINGS));
    PAGE_LINK link;
    ASSERT_TRUE(first->write_to_page_link(&link));
    EXPECT_EQ(link.size(), 8);
    current_league_id = 0;
    link.seek(0, false);
    auto* again = show(new SPRING_PAGE(&link));
    EXPECT_EQ(current_league_id, 1);
    EXPECT_EQ(again->tab_item_id, SPRING_TAB_STANDINGS);
    EXPECT_NE(again->standings_grids[0], nullptr);

    HUMAN_MANAGER* manager = add_manager("Ann", "Baxter", montreal, 0, 0);
    database->active_human_manager = manager;
    PAGE_LINK gone;
    write_long(&gone, 77);
    write_long(&gone, SPRING_TAB_STANDINGS);
    gone.seek(0, false);
    auto* fallen_back = show(new SPRING_PAGE(&gone));
    EXPECT_EQ(fallen_back->user_id, 1);
    EXPECT_NE(fallen_back->panel_frame, nullptr);
    EXPECT_TRUE(boxes.errors().empty());

    // No league left to show: the manager has none and the league's id names
    // another.
    manager->league_id = 0;
    league->league_id = 99;
    boxes.boxes.clear();
    PAGE_LINK nothing;
    write_long(&nothing, 77);
    write_long(&nothing, SPRING_TAB_STANDINGS);
    nothing.seek(0, false);
    auto* none = show(new SPRING_PAGE(&nothing));
    EXPECT_EQ(none->panel_frame, nullptr);
    EXPECT_EQ(boxes.errors().size(), 1u);
    league->league_id = 1;
}

TEST_F(SpringPage, ATabOutsideTheFiveShowsTheFrameAndNoView)
{
    for (int32_t tab : {0, 6, -3}) {
        SCOPED_TRACE(tab);
        auto* page = show(new SPRING_PAGE(tab));
        ASSERT_NE(page->panel_frame, nullptr);
        EXPECT_EQ(page->standings_grids[0], nullptr);
        EXPECT_STREQ(page->get_main_title(), "Northern League Spring Coverage");
    }
}

// The players menu reads the kind chosen on either leaders tab; a kind the
// tab does not offer reads "Players: " alone. Before any spring game every
// board shows its title alone.
TEST_F(SpringPage, ThePlayersChoiceCarriesAcrossTheTabsAndNoSpringGameLeavesTitlesOnly)
{
    struct CASE {
        int32_t tab;
        int32_t kind;
        const char* caption;
        const char* fifth_board;
    };
    const CASE cases[] = {
        {SPRING_TAB_BATTING_LEADERS, 0, "Players: Qualified Players", "Runs Created / 27 Outs"},
        {SPRING_TAB_BATTING_LEADERS, 2, "Players: All Players", "Runs Created / 27 Outs"},
        {SPRING_TAB_BATTING_LEADERS, 3, "Players: ", "Runs Created / 27 Outs"},
        {SPRING_TAB_PITCHING_LEADERS, 0, "Players: Qualified Starting Pitchers", "Games Started"},
        {SPRING_TAB_PITCHING_LEADERS, 1, "Players: Qualified Relievers", "Games Pitched"},
        {SPRING_TAB_PITCHING_LEADERS, 3, "Players: All Players", "Games Started"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.caption);
        local_user.leaders_players = c.kind;
        auto* page = show(new SPRING_PAGE(c.tab));
        ASSERT_NE(page->player_filter_menu, nullptr);
        EXPECT_STREQ(page->player_filter_menu->get_text(), c.caption);
        EXPECT_EQ(page->position_filter_menu != nullptr, c.tab == SPRING_TAB_BATTING_LEADERS);
        const WM_SCREEN_OBJECT* fifth = board(*page, c.fifth_board);
        ASSERT_NE(fifth, nullptr);
        EXPECT_EQ(fifth->children.count(), 1) << "the title alone";
    }
}

// The menus' codes set the filters and rebuild the page; a tab click shows
// every position again but keeps the players' kind.
TEST_F(SpringPage, TheMenusSetTheFiltersAndATabClickResetsThePositionOnly)
{
    auto* page = show(new SPRING_PAGE(SPRING_TAB_BATTING_LEADERS));
    EXPECT_EQ(page->handle_page(nullptr, SPRING_CODE_PLAYERS + 1, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(page->handle_page(nullptr, SPRING_CODE_POSITION + 6, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(local_user.leaders_players, 1);
    EXPECT_EQ(local_user.leaders_position, 6);
    page = show(new SPRING_PAGE(SPRING_TAB_BATTING_LEADERS));
    EXPECT_STREQ(page->position_filter_menu->get_text(), "Position: SS");
    page->panel_frame->selected_id = SPRING_TAB_PITCHING_LEADERS;
    EXPECT_EQ(page->handle_page(page->panel_frame, 0, 0), WM_RESULT_SWITCH);
    EXPECT_EQ(local_user.leaders_position, 0);
    EXPECT_EQ(local_user.leaders_players, 1);
    EXPECT_EQ(page->handle_page(nullptr, 9, 0), WM_RESULT_NONE) << "not the page's";
}

// The sortable tab lists the active players with a game line of the
// league's spring games and nobody else, and sums their spring lines alone:
// a regular-season game counts neither for the list nor for the figures.
// A page opened afresh lists the league's level; one rebuilt from a link
// keeps the level chosen last.
TEST_F(SpringPage, TheSortableTabListsTheSpringPlayersWithTheirSpringLinesAlone)
{
    league->league_level = 1;
    auto player_of = [&](int32_t id) -> PLAYER* {
        for (int32_t i = 0; i < database->players.count; ++i)
            if (auto* p = static_cast<PLAYER*>(database->players.get(i)); p && p->id == id)
                return p;
        return nullptr;
    };
    PLAYER* ortega = player_of(1);
    PLAYER* lee = player_of(123);
    PLAYER* free_agent = player_of(4);
    ASSERT_TRUE(ortega && lee && free_agent);
    spring_game(montreal, denver, 3, 2);
    bat(ortega, last_game(), 4, 2);
    spring_game(denver, montreal, 1, 0);
    bat(ortega, last_game(), 4, 1);
    spring_game(denver, montreal, 1, 0);
    last_game()->game_type = GAME_TYPE_REGULAR_SEASON;
    bat(ortega, last_game(), 5, 5);   // his season, not his spring
    bat(free_agent, last_game(), 3, 3);  // no spring game at all
    for (PLAYER* player : {ortega, lee, free_agent})
        database->active_players.add(player);

    player_list_state().list_settings.level = 4;
    auto* page = show(new SPRING_PAGE(SPRING_TAB_SORTABLE_STATS));
    EXPECT_EQ(player_list_state().list_settings.level, 1) << "the league's level";
    ASSERT_NE(page->spring_stats_panel, nullptr);
    EXPECT_EQ(page->spring_stats_panel->stats_period, SPLIT_SPRING_TRAINING);
    ASSERT_EQ(page->spring_players.count, 1);
    EXPECT_EQ(page->spring_players.get(0), ortega);

    PLAYER_LIST_PANEL& panel = *page->spring_stats_panel;
    ASSERT_NE(panel.table, nullptr);
    panel.table->select_view_by_name("Batting Stats 1");
    panel.stats_dirty = 1;
    panel.populate_player_stats();
    EXPECT_EQ(ortega->totals.batting().ab, 8);
    EXPECT_EQ(ortega->totals.batting().h, 3);
    KELM_STRING line;
    panel.compose_state_line(panel.table->current_view, panel.table->current_filter, &line);
    EXPECT_NE(std::string(line.c_str()).find("Period: Spring Training - "), std::string::npos) << line.c_str();

    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(&link));
    player_list_state().list_settings.level = 0;
    link.seek(0, false);
    auto* again = show(new SPRING_PAGE(&link));
    EXPECT_EQ(again->tab_item_id, SPRING_TAB_SORTABLE_STATS);
    EXPECT_EQ(player_list_state().list_settings.level, 0) << "a rebuilt page keeps the level chosen";
    EXPECT_NE(again->spring_stats_panel, nullptr);
}

}  // namespace
