// The farm system's parts of the team screen on the skinned bench: who is
// a prospect of the club, how many the home view and the Minor League
// Overview list, who the organisation's depth chart puts at a position and
// the chart's two shared choices.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/stat_records.h"
#include "model/world/world.h"
#include "pages/team/team_development_rankings.h"
#include "pages/team/team_farm_cells.h"
#include "pages/team/team_home_view.h"
#include "pages/team/team_page.h"
#include "platform/ptrarray.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

// The season all dates and stat lines here hang on. Birth years are written as YEAR minus an age,
// so the cases keep their meaning if it changes.
constexpr int32_t YEAR = 2027;

// Prepares league 1 as a major league in mid-season and offers helpers that add players, stat
// lines and page lookups. Tests work mostly on Montreal, and what they list is what they added
// through prospect().
class TeamFarmViews : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        // The choices are a global that pages and tests write to, so they are kept here and put
        // back in TearDown; otherwise one test's choice would reach the next.
        saved_choices = depth_chart_choices;
        league = database->get_league(1);
        league->league_level = 1;
        league->season_year = YEAR;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        current_league_id = 1;
        // The arguments run month, year, day: this is 10 May of YEAR.
        database->world->current_date.set_date(5, YEAR, 10);
        database->world->settings.top_prospect_list_mode = 0;  // the yearly list
        register_team_pages();
    }
    void TearDown() override
    {
        // Put back before the base class takes the bench down.
        depth_chart_choices = saved_choices;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // A ranked prospect of Montreal's organisation, 21 and new to the majors.
    PLAYER* prospect(const char* last, uint16_t rank, uint8_t position = POSITION_SHORTSTOP)
    {
        // The id is one above the current player count, so players added later get higher ids. The
        // ordering test for equal ratings depends on this.
        PLAYER* player = add_player(database->players.count + 1, "Cy", last, montreal, position);
        player->organization_id = montreal->team_id;
        player->prospect_rank = rank;
        // Born on 15 June, 21 years before YEAR, he is far below the age limit of 26, so a test
        // that wants him refused on age must replace this date.
        player->date_of_birth.set_date(6, YEAR - 21, 15);
        return player;
    }
    // Returns the full names in list order, so a test can check both who is listed and in what
    // place.
    std::vector<std::string> prospect_names()
    {
        PTRARRAY list;
        list_team_prospects(&list, *montreal);
        std::vector<std::string> names;
        for (int32_t i = 0; i < list.count; ++i)
            names.push_back(static_cast<PLAYER*>(list.get(i))->get_full_name(false).c_str());
        // The list only borrows its players, and the names are already copied into strings, so it
        // can be emptied here.
        list.remove_all();
        return names;
    }
    // Adds one fielding line for this season at one position. Call it once per position to split a
    // player's games between several.
    static void field(PLAYER* player, int16_t position, int16_t games)
    {
        auto* line = new BASIC_FIELDING_STATS;
        line->year = YEAR;
        line->team_id = player->team_id;
        line->league_id = player->league_id;
        line->level_id = 1;
        line->position = position;
        line->g = games;
        player->fielding_lines.add(line);
    }
    // Adds one regular season batting line carrying games only; its year, league and level match
    // the fixture's league.
    static void bat(PLAYER* player, int16_t games)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->year = YEAR;
        line->team_id = player->team_id;
        line->league_id = player->league_id;
        line->level_id = 1;
        line->split_id = SPLIT_REGULAR_SEASON;
        line->g = games;
        player->batting_lines.add(line);
    }
    // Looks at the direct children of the page's content only, in their order. Tests index the
    // result, so the order in which a view adds its grids matters here.
    static std::vector<WM_GRID*> grids_of(const TEAM_PAGE* page)
    {
        std::vector<WM_GRID*> grids;
        WM_OBJECT_LIST::WALK walk(page->frame->content->children);
        while (WM_SCREEN_OBJECT* child = walk.next())
            if (auto* grid = dynamic_cast<WM_GRID*>(child))
                grids.push_back(grid);
        return grids;
    }
    // The captions of the depth chart's two menus and the ranking menu's
    // items.
    struct CHART_MENUS {
        std::string shown, ranked;
        std::vector<std::string> ranking_items;
    };
    // The menus sit one level deeper than the grids, inside boxes of the content, so this walks
    // the children of each child. The first menu found is taken as the selection, the second as
    // the ranking.
    static CHART_MENUS chart_menus(const TEAM_PAGE* page)
    {
        CHART_MENUS menus;
        std::vector<WM_MENU*> found;
        WM_OBJECT_LIST::WALK boxes(page->frame->content->children);
        while (WM_SCREEN_OBJECT* box = boxes.next()) {
            WM_OBJECT_LIST::WALK walk(box->children);
            while (WM_SCREEN_OBJECT* child = walk.next())
                if (auto* menu = dynamic_cast<WM_MENU*>(child))
                    found.push_back(menu);
        }
        // With any other number of menus the texts stay empty, so the caller's comparisons fail
        // with a readable message instead of indexing past the end.
        if (found.size() != 2)
            return menus;
        menus.shown = found[0]->get_text();
        menus.ranked = found[1]->get_text();
        // The loop ends at the first index for which get_item gives null.
        for (int32_t i = 0; WM_BUTTON* item = found[1]->popup->get_item(i); ++i)
            menus.ranking_items.push_back(item->get_text());
        return menus;
    }

    // Belongs to the database; looked up again in every SetUp.
    LEAGUE* league = nullptr;
    DEPTH_CHART_CHOICES saved_choices;
};

// ---- Who is a prospect ---------------------------------------------------------------

TEST_F(TeamFarmViews, TheProspectRuleCountsAgeOnNewYearsDayAndServiceBelowFortyFive)
{
    struct CASE {
        const char* last;
        int32_t birth_month, birth_year, birth_day;
        int16_t service;
        uint16_t rank;
        bool listed;
        const char* why;
    };
    // The cases come in pairs around a limit: one day of birth apart for age 26, one day apart for
    // 45 days of service. The ranks differ, so the order of those listed is fixed too.
    const CASE cases[] = {
        {"Jan1", 1, YEAR - 26, 1, 0, 1, false, "26 on 1 January"},
        {"Jan2", 1, YEAR - 26, 2, 0, 2, true, "still 25 on 1 January"},
        {"Served45", 6, YEAR - 21, 1, 45, 3, false, "45 days of service"},
        {"Served44", 6, YEAR - 21, 1, 44, 4, true, "44 days of service"},
        {"NoBirth", 0, 0, 0, 0, 5, true, "an incomplete birth date passes"},
        {"Unranked", 6, YEAR - 21, 1, 0, 0, false, "the yearly list takes ranked players only"},
    };
    for (const CASE& c : cases) {
        PLAYER* player = prospect(c.last, c.rank);
        // Clears the date the helper gave him. Without this the case with year 0 would keep a
        // valid June birthday and not test an incomplete one.
        player->date_of_birth = CALENDAR_DATE();
        if (c.birth_year > 0)
            player->date_of_birth.set_date(c.birth_month, c.birth_year, c.birth_day);
        player->mlb_service_days = c.service;
    }
    // Listed once after all six are added, so each case is judged with the others present.
    const std::vector<std::string> names = prospect_names();
    for (const CASE& c : cases) {
        const bool listed = std::find(names.begin(), names.end(), std::string("Cy ") + c.last) != names.end();
        EXPECT_EQ(listed, c.listed) << c.why;
    }
    // The listed ones by their places.
    EXPECT_EQ(names, (std::vector<std::string>{"Cy Jan2", "Cy Served44", "Cy NoBirth"}));
}

TEST_F(TeamFarmViews, TheDynamicListTakesEveryYoungPlayerOfTheOrganisation)
{
    // In this mode a rank of 0 no longer keeps a player out, but the service limit still holds:
    // the veteran's 400 days are well past 45.
    database->world->settings.top_prospect_list_mode = 1;
    prospect("Ranked", 1);
    prospect("Unranked", 0);
    PLAYER* veteran = prospect("Veteran", 0);
    veteran->mlb_service_days = 400;
    std::vector<std::string> names = prospect_names();
    // Sorted by name because this test checks who is listed, not the dynamic order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Cy Ranked", "Cy Unranked"}));
}

TEST_F(TeamFarmViews, TheHomeBlockShowsTheProspectsItHasRoomFor)
{
    struct CASE {
        int32_t height, rows;
    };
    // 63 and 64 are the heights on either side of the first row's fitting; 0 checks that no room
    // gives no rows.
    const CASE cases[] = {{300, 6}, {63, 0}, {64, 1}, {0, 0}};
    for (const CASE& c : cases)
        EXPECT_EQ(home_prospect_row_count(c.height), c.rows) << c.height;
}

TEST_F(TeamFarmViews, TheOverviewListsFifteenOfSixteenProspects)
{
    // Sixteen ranked prospects, one more than MINOR_LEAGUE_PROSPECTS_SHOWN, so the limit has
    // someone to leave out.
    for (uint16_t rank = 1; rank <= 16; ++rank)
        prospect(("P" + std::to_string(rank)).c_str(), rank);
    TEAM_PAGE* page = show(new TEAM_PAGE(montreal->team_id, TEAM_TAB_MINOR_LEAGUE_OVERVIEW, 0));
    const std::vector<WM_GRID*> grids = grids_of(page);
    // Stops the test here if a grid is missing, since the next checks index the first two.
    ASSERT_GE(grids.size(), 2u);
    // Without affiliates the system's grid holds its heading only.
    EXPECT_EQ(rows_of(grids[0]), (std::vector<std::string>{"MINOR LEAGUE SYSTEM"}));
    // The heading takes a row of its own: 1 + 15 = 16.
    EXPECT_EQ(grids[1]->row_count, 1 + MINOR_LEAGUE_PROSPECTS_SHOWN);
    EXPECT_NE(page->player_list, nullptr);
}

// ---- Texts of the prospects ------------------------------------------------------------

TEST_F(TeamFarmViews, ProspectLinesReadAsTheirKindOfPlayer)
{
    struct CASE {
        uint8_t position;
        int32_t games, starts, saves, wins, losses;
        const char* development;  // the Player Dev. list
        const char* farm;         // the home view and the overview
    };
    // 16 starts in 30 games is more than half and shows starts; 15 is exactly half and shows
    // games. The farm text shows games in either case. Neither innings nor runs are set, so ERA
    // and innings read zero.
    const CASE cases[] = {
        {POSITION_PITCHER, 30, 16, 0, 5, 4, "16 GS, 5-4, 0.00 ERA", "30 G, 5-4, 0.00 ERA, 0.0 IP"},
        {POSITION_PITCHER, 30, 15, 0, 5, 4, "30 G, 5-4, 0.00 ERA", "30 G, 5-4, 0.00 ERA, 0.0 IP"},
        {POSITION_PITCHER, 20, 0, 3, 1, 1, "20 G, 3 SV, 0.00 ERA", "20 G, 3 SV, 0.00 ERA, 0.0 IP"},
    };
    for (const CASE& c : cases) {
        // A new player for each case, so the figures of one case do not add to the next.
        PLAYER* player = prospect("Arm", 1, c.position);
        auto* line = new BASIC_PITCHING_STATS;
        line->year = YEAR;
        line->team_id = montreal->team_id;
        line->league_id = montreal->league_id;
        line->level_id = 1;
        // The same split prospect_stats_line asks for when it calculates the totals.
        line->split_id = SPLIT_REGULAR_SEASON;
        line->g = c.games;
        line->gs = c.starts;
        line->s = c.saves;
        line->w = c.wins;
        line->l = c.losses;
        player->pitching_lines.add(line);
        EXPECT_EQ(development_prospect_stats(*player), c.development);
        EXPECT_EQ(prospect_stats_line(*player), c.farm);
    }
    struct RANK {
        int32_t rank;
        const char* text;
    };
    // 200 is the last place that gets a text; 201 and the unranked 0 give an empty one.
    for (const RANK& r : {RANK{1, "1st"}, RANK{200, "200th"}, RANK{201, ""}, RANK{0, ""}})
        EXPECT_EQ(prospect_rank_text(r.rank), r.text) << r.rank;
}

// ---- The organisation's depth chart --------------------------------------------------

TEST_F(TeamFarmViews, AFielderCountsAtAPositionPastAFifthOfHisGames)
{
    struct CASE {
        int16_t games_at_first;
        bool listed;
    };
    // 25 of 100 games is above a fifth and counts; 20 is exactly a fifth and does not, so the
    // limit itself is excluded.
    for (const CASE& c : {CASE{25, true}, CASE{20, false}}) {
        PLAYER* catcher = prospect("Mask", 1, POSITION_CATCHER);
        bat(catcher, 100);
        // The two fielding lines add up to the 100 games of the batting line, so the share at
        // first base is the same against either total.
        field(catcher, POSITION_CATCHER, 100 - c.games_at_first);
        field(catcher, POSITION_FIRST_BASE, c.games_at_first);
        EXPECT_EQ(plays_position_for_depth_chart(*catcher, POSITION_FIRST_BASE), c.listed) << c.games_at_first;
        // He has 75 or 80 games as catcher, so his main position holds in both cases, while
        // shortstop has no line at all.
        EXPECT_TRUE(plays_position_for_depth_chart(*catcher, POSITION_CATCHER));
        EXPECT_FALSE(plays_position_for_depth_chart(*catcher, POSITION_SHORTSTOP));
    }
}

TEST_F(TeamFarmViews, TheChartsChoicesAreSharedAndTheWholeOrganisationRanksByPotential)
{
    // Starts from the default choices, whatever the global held before, because the first captions
    // are checked against them.
    depth_chart_choices = DEPTH_CHART_CHOICES();
    TEAM_PAGE* page = show(new TEAM_PAGE(montreal->team_id, TEAM_TAB_PLAYER_DEVELOPMENT, 0));
    CHART_MENUS menus = chart_menus(page);
    EXPECT_EQ(menus.shown, "Show: Prospects Only");
    EXPECT_EQ(menus.ranked, "Ranked by: Prospect Ranking");
    EXPECT_EQ(menus.ranking_items,
              (std::vector<std::string>{"Current Ratings", "Potential Ratings", "League Prospect Ranking"}));

    // Values no item has change nothing.
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_DEPTH_CHART_SELECTION, 2), WM_RESULT_NONE);
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_DEPTH_CHART_RANKING, -1), WM_RESULT_NONE);
    EXPECT_EQ(depth_chart_choices.selection, DEPTH_CHART_PROSPECTS_ONLY);
    EXPECT_EQ(depth_chart_choices.ranking, DEPTH_CHART_BY_PROSPECT_RANK);

    // Only the selection is sent, yet the ranking changes with it: the checks below expect
    // potential ratings, and the item for the league's prospect ranking gone from the menu.
    page->handle_page(nullptr, TEAM_CODE_DEPTH_CHART_SELECTION, DEPTH_CHART_ENTIRE_ORGANISATION);
    // The next team page opens on the same choice.
    page = show(new TEAM_PAGE(denver->team_id, TEAM_TAB_PLAYER_DEVELOPMENT, 0));
    // Read again from the new page, which belongs to Denver, so the choice cannot have come from
    // anything kept for Montreal.
    menus = chart_menus(page);
    EXPECT_EQ(menus.shown, "Show: Entire Organization");
    EXPECT_EQ(menus.ranked, "Ranked by: Potential Ratings");
    EXPECT_EQ(menus.ranking_items, (std::vector<std::string>{"Current Ratings", "Potential Ratings"}));
}

TEST_F(TeamFarmViews, RatingsOrderTheChartByValueThenTheHigherId)
{
    // Added in this order, the three have rising ids and falling rank numbers: Low has the lowest
    // id and rank 3, Second the highest id and rank 1.
    PLAYER* low = prospect("Low", 3);
    PLAYER* first = prospect("First", 2);
    PLAYER* second = prospect("Second", 1);
    low->values.talent_value = 40;
    // The tie at 60 leaves only the id to decide between these two; Low's 40 puts him last though
    // his id is the lowest.
    first->values.talent_value = second->values.talent_value = 60;
    PTRARRAY list;
    list_depth_chart_candidates(&list, *montreal, DEPTH_CHART_ENTIRE_ORGANISATION, DEPTH_CHART_BY_POTENTIAL);
    ASSERT_EQ(list.count, 3);
    // Equal values: the higher id first.
    EXPECT_EQ(list.get(0), second);
    EXPECT_EQ(list.get(1), first);
    EXPECT_EQ(list.get(2), low);
    // The list is passed again without being emptied. A count of 3 and not 6 shows that the call
    // clears it first.
    list_depth_chart_candidates(&list, *montreal, DEPTH_CHART_PROSPECTS_ONLY, DEPTH_CHART_BY_PROSPECT_RANK);
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(list.get(0), second);  // the league's first place
    list.remove_all();
}

}  // namespace
