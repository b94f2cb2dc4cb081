// The league statistics page's team tables on the league pages' bench:
// each club's season lines scripted from its strength, the sub-league
// chosen by the stored scope, the totals those of the summed lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "pages/league/league_pages_test_support.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/league_stats/league_team_tables.h"
#include "platform/label_texts.h"
#include "platform/local_user.h"
#include "platform/number_texts.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using league_pages_test::LEAGUE_PAGES_BENCH;
using wm_test::WM_TEST_BENCH;

// Runs the league statistics page on the bench and reads its tables back as text. SetUp gives the
// clubs season lines, open() puts a view on screen, and table_rows() turns the grid into rows of
// cells parted by "|", which values_of() and headings() search. The helpers ask shown_page()
// afresh each time, because a click can replace the page and its widgets.
class LeagueTeamTables : public LEAGUE_PAGES_BENCH {
protected:
    // The base bench comes first because the loop below walks its clubs. Each club's index drives
    // its numbers, so a change in the order of the clubs changes the expected figures.
    void SetUp() override
    {
        LEAGUE_PAGES_BENCH::SetUp();
        register_league_stats_page();
        reset_settings();
        for (size_t i = 0; i < clubs.size(); ++i)
            give_season_lines(clubs[i], int32_t(i));
    }
    // The page registration is withdrawn by registering null under the same id, and the settings
    // are put back, since local_user outlives the single test and would carry a chosen scope or
    // staff into the next one.
    void TearDown() override
    {
        reset_settings();
        register_page_class(LEAGUE_STATS_PAGE_ID, nullptr);
        register_page_constructor(LEAGUE_STATS_PAGE_ID, nullptr);
        LEAGUE_PAGES_BENCH::TearDown();
    }
    static void reset_settings()
    {
        // Both settings are read by the page when it is built, so a test that wants another value
        // sets it before open().
        local_user.leaders_scope = 0;
        local_user.team_pitching_staff = 0;
    }

    // Lines that differ from club to club, their rates derived as a
    // season's adds derive them.
    static void give_season_lines(TEAM* team, int32_t i)
    {
        BATTING_STATS& b = team->season_stats.batting;
        b.g = 10;
        b.ab = 330 + 3 * i;
        b.h = 80 + 2 * i;
        b.d = 15 + i % 4;
        b.t = 1 + i % 3;
        b.hr = 8 + i % 5;
        b.bb = 30 + i;
        b.hp = 2 + i % 2;
        b.k = 60 + i;
        b.sf = 3;
        b.sh = 2;
        b.sb = 6 + i % 4;
        b.cs = 2 + i % 3;
        // Runs are not scripted here. RBI follow whatever runs the club already has, two below
        // them and never under zero: 45 runs give 43 RBI, 1 run gives 0.
        b.rbi = b.r - 2 > 0 ? b.r - 2 : 0;
        // Plate appearances are the sum of their parts, which keeps the rates consistent. The club
        // at index 0 gets 330 + 30 + 2 + 3 + 2 = 367.
        b.pa = b.ab + b.bb + b.hp + b.sf + b.sh;
        b.calc_rates();
        // Scripts one part of a staff. The share scales the counts, 2 for the starters and 1 for
        // the bullpen, and the offset makes the bullpen's line differ by more than its size, so a
        // table showing the wrong part is noticed.
        auto pitching = [&](PITCHING_STATS& p, int32_t share, int32_t offset) {
            p.g = share == 3 ? 10 : 10 * share;
            p.ip = 30 * share + i;
            // The thirds of an inning stay within 0 to 2. For the bullpen of the club at index 2,
            // (2 + 1) % 3 gives 0.
            p.ipf = (i + offset) % 3;
            p.ha = 27 * share + i + offset;
            p.hra = 2 * share + i % 3;
            p.bb = 9 * share + offset;
            p.k = 20 * share + i;
            p.er = 11 * share + i % 4 + offset;
            p.r = p.er + 2;
            p.bf = 130 * share + 4 * i;
            // At bats are the batters faced less the walks and two more. The starters of the club
            // at index 0 face 260, walk 18 and so have 240.
            p.ab = p.bf - p.bb - 2;
            p.hp = 1 + offset;
            p.gb = 40 * share;
            p.fb = 35 * share + i;
            p.calc_rates();
        };
        pitching(team->season_stats.starting_pitching, 2, 0);
        pitching(team->season_stats.bullpen_pitching, 1, 1);
        PITCHING_STATS& all = team->season_stats.pitching;
        // The runs allowed that the club had before are kept across clear() and put back after the
        // two parts are added. The rates are derived once more at the end, from the finished line.
        const int32_t runs = all.r;
        all.clear();
        all.add_stats(team->season_stats.starting_pitching);
        all.add_stats(team->season_stats.bullpen_pitching);
        all.r = runs;
        all.calc_rates();
        FIELDING_STATS& f = team->season_stats.fielding;
        f.g = 10;
        f.ip = all.ip;
        f.ipf = all.ipf;
        // Three putouts for each full inning and one for each odd third. The club at index 0 has
        // 60.0 and 30.1 innings, together 90.1, hence 271 putouts.
        f.po = 3 * all.ip + all.ipf;
        f.a = 100 + i;
        f.e = 4 + i % 3;
        f.dp = 8 + i % 4;
        f.tc = f.po + f.a + f.e;
        f.roe = f.e - 1;
        f.sba = 10 + i;
        f.rto = 3 + i % 3;
        f.pb = i % 2;
        // The cast forces a floating division; whole numbers would give 0. The club at index 0 has
        // 271 + 100 + 4 = 375 chances with 4 errors, so 371 / 375 or about .989.
        f.pct = double(f.tc - f.e) / f.tc;
        // Plays per nine innings, with the odd thirds counted as fractions: 371 * 9 / 90.33 is
        // about 36.96 for the club at index 0.
        f.range = (f.po + f.a) * 9.0 / (f.ip + f.ipf / 3.0);
        f.rtop = double(f.rto) / f.sba;
    }

    // Returns the page found in the content area after the frames have run, not the pointer just
    // made, so a null result means that no league statistics page is on screen.
    LEAGUE_STATS_PAGE* open(int32_t view)
    {
        show(new LEAGUE_STATS_PAGE(view));
        frames();
        return shown_page();
    }
    static void frames()
    {
        for (int32_t i = 0; i < 3; ++i)
            WM_TEST_BENCH::frame();
        // The frames may leave another area current, so the content area is set again for the
        // calls that follow.
        wm_current_area = WM_AREA_CONTENT;
    }
    static LEAGUE_STATS_PAGE* shown_page()
    {
        // Gives null when the content area holds a page of another class. The helpers below use
        // the result unchecked and need an open league statistics page.
        return dynamic_cast<LEAGUE_STATS_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }
    // Clicks the middle of the object. Position, press and release each get a frame of their own,
    // so that the page sees them as separate states. The area switch is then applied, which can
    // replace the page: widget pointers taken before the call must not be used after it.
    static void click(const WM_SCREEN_OBJECT* object)
    {
        WM_TEST_BENCH::move_mouse(object->x + object->width / 2, object->y + object->height / 2);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        WM_TEST_BENCH::frame();
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        frames();
    }
    // Opens the menu and clicks the first item whose text matches exactly. False means no menu, no
    // popup or no such item. It returns right after the item's click, because the menu may be gone
    // by then.
    static bool choose(WM_MENU* menu, const std::string& text)
    {
        if (!menu || !menu->popup)
            return false;
        click(menu);
        for (int32_t i = 0; i < menu->popup->item_count; ++i)
            if (WM_BUTTON* item = menu->popup->get_item(i))
                if (text == item->get_text()) {
                    click(item);
                    return true;
                }
        return false;
    }
    // The menus in the frame's content, left to right.
    static std::vector<WM_MENU*> menus()
    {
        std::vector<WM_MENU*> found;
        const WM_SCREEN_OBJECT* content = shown_page()->panel_frame->content;
        // The order is that of the content's child list, without a sort by position. The bullpen
        // test's check of the distance between the menus would fail if they were added the other
        // way round.
        for (int32_t i = 0; i < content->children.count(); ++i)
            if (auto* menu = dynamic_cast<WM_MENU*>(content->children.at(i)))
                found.push_back(menu);
        return found;
    }
    static std::vector<std::string> table_rows()
    {
        const std::vector<WM_GRID*> grids = grids_in(shown_page()->panel_frame->content);
        // The last grid in the content is taken as the table. Without a grid there is a single row
        // reading "no table", so a failed comparison says what was missing.
        return grids.empty() ? std::vector<std::string>{"no table"} : rows_of(grids.back());
    }
    // The row whose second cell is that text, from its third cell on.
    static std::string values_of(const std::string& name)
    {
        // From "|Halifax|10|367" the name Halifax yields "10|367". The name must fill the whole
        // second cell, and a miss returns text beginning "no row", which tests can look for.
        for (const std::string& row : table_rows()) {
            const size_t first = row.find('|');
            const size_t second = first == std::string::npos ? first : row.find('|', first + 1);
            if (second != std::string::npos && row.substr(first + 1, second - first - 1) == name)
                return row.substr(second + 1);
        }
        return "no row " + name;
    }
    static std::vector<std::string> headings()
    {
        std::vector<std::string> found;
        // A heading is told from a team row by its first bar and its "G" column title. The
        // finances' headings have no such column and are not counted here.
        for (const std::string& row : table_rows())
            if (row.rfind("|", 0) == 0 && row.find("|G|") != std::string::npos)
                found.push_back(row.substr(1, row.find('|', 1) - 1));
        return found;
    }
};

// The stored scope picks a sub-league by its index. Every value without a sub-league behind it,
// below zero or past the last, shows the first one, and the view must not write its fallback into
// the setting.
TEST_F(LeagueTeamTables, TheScopeChoosesTheSubLeagueAndCombinedShowsTheFirst)
{
    struct CASE {
        int32_t scope;
        std::vector<std::string> divisions;
    };
    // With two sub-leagues in the league, 0 and 1 are real choices, 2 is the first index past the
    // end, and the negative values stand for the combined scope and for nonsense.
    const CASE cases[] = {
        {0, {"ATL North", "ATL South"}},
        {1, {"PAC Coast", "PAC Desert"}},
        {-1, {"ATL North", "ATL South"}},
        {2, {"ATL North", "ATL South"}},
        {-7, {"ATL North", "ATL South"}},
    };
    for (int32_t view : {int32_t(STATS_VIEW_TEAM_BATTING), int32_t(STATS_VIEW_TEAM_PITCHING),
                         int32_t(STATS_VIEW_TEAM_FIELDING)})
        for (const CASE& c : cases) {
            local_user.leaders_scope = c.scope;
            open(view);
            EXPECT_EQ(headings(), c.divisions) << "view " << view << ", scope " << c.scope;
            EXPECT_EQ(local_user.leaders_scope, c.scope) << "the view leaves the setting";
        }
}

TEST_F(LeagueTeamTables, TheSubLeagueMenuChoosesWithTheMouse)
{
    open(STATS_VIEW_TEAM_BATTING);
    ASSERT_NE(shown_page()->scope_menu, nullptr);
    // The menu lists the sub-leagues by full name, while the headings use the abbreviation:
    // "Pacific Conference" becomes "PAC Coast".
    ASSERT_TRUE(choose(shown_page()->scope_menu, "Pacific Conference"));
    EXPECT_EQ(local_user.leaders_scope, 1);
    EXPECT_EQ(headings(), (std::vector<std::string>{"PAC Coast", "PAC Desert"}));
    // Choosing a sub-league must keep the view that was open.
    EXPECT_EQ(shown_page()->view, STATS_VIEW_TEAM_BATTING);
}

// The sub-league is assembled by hand before the page opens, because the menu and the headings
// come from the league as it stands when the page is built.
TEST_F(LeagueTeamTables, AThirdSubLeagueIsChosenAndALeagueWithoutAnyShowsNoTeams)
{
    auto* third = new SUB_LEAGUE();
    third->name.set("Northern Conference");
    third->abbr.set("NTH");
    auto* lakes = new DIVISION();
    lakes->name.set("Lakes");
    TEAM* duluth = add_team("Duluth", "Ice", 1);
    duluth->league_id = league->league_id;
    // This id has to equal the index the new sub-league gets in the league's list. Two exist
    // already, so the third stands at 2, the value the menu choice is expected to store.
    duluth->sub_league_id = 2;
    lakes->add_team_id(duluth->team_id);
    third->divisions.add(lakes);
    auto* plains = new DIVISION();  // a division without teams
    plains->name.set("Plains");
    third->divisions.add(plains);
    league->sub_leagues.add(third);
    open(STATS_VIEW_TEAM_FIELDING);
    ASSERT_TRUE(choose(shown_page()->scope_menu, "Northern Conference"));
    EXPECT_EQ(local_user.leaders_scope, 2);
    EXPECT_EQ(headings(), (std::vector<std::string>{"NTH Lakes", "NTH Plains"}));
    const std::vector<std::string> rows = table_rows();
    // The rows are the Lakes heading, Duluth, the Plains heading and a blank one. The count is
    // asserted first because rows 2 and 3 are indexed below.
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[2].substr(0, 12), "|NTH Plains|") << "its heading alone, then the blank row";
    EXPECT_EQ(rows[3].find_first_not_of(" |"), std::string::npos);
    // rfind at position 0 tests the beginning of the text: anything other than "no row" means that
    // Duluth has a row.
    EXPECT_NE(values_of("Duluth").rfind("no row", 0), 0u);

    // The bench's other league has no sub-league: every view is built, with
    // an empty menu and no team.
    current_league_id = 1;
    for (int32_t view : {int32_t(STATS_VIEW_TEAM_BATTING), int32_t(STATS_VIEW_TEAM_PITCHING),
                         int32_t(STATS_VIEW_TEAM_FIELDING), int32_t(STATS_VIEW_TEAM_FINANCES)}) {
        LEAGUE_STATS_PAGE* page = open(view);
        ASSERT_NE(page, nullptr) << view;
        ASSERT_NE(page->scope_menu, nullptr) << view;
        // The menu and its popup still exist here; only the items are missing.
        EXPECT_EQ(page->scope_menu->popup->item_count, 0) << view;
        EXPECT_TRUE(headings().empty()) << view;
    }
}

TEST_F(LeagueTeamTables, BattingRowsInStandingsOrderAndATotalOfTheSums)
{
    open(STATS_VIEW_TEAM_BATTING);
    const std::vector<std::string> rows = table_rows();
    ASSERT_GE(rows.size(), 10u);
    EXPECT_EQ(rows[0], "|ATL North|G|PA|AB|H|2B|3B|HR|RBI|R|BB|IBB|HP|K|SH|SF|SB|CS|AVG|OBP|SLG|OPS");
    // The division in standings order: fewest games behind first.
    std::vector<TEAM*> north = {club("Halifax"), club("Quebec"), club("Portland")};
    // A stable sort leaves clubs with equal games behind in the order listed above, so the
    // expected order of ties is part of the test.
    std::stable_sort(north.begin(), north.end(), [](const TEAM* a, const TEAM* b) {
        return a->standing.gb < b->standing.gb;
    });
    for (size_t i = 0; i < north.size(); ++i)
        EXPECT_EQ(rows[1 + i].substr(1, rows[1 + i].find('|', 1) - 1), north[i]->name.c_str()) << i;
    BATTING_STATS sum;
    // The first six clubs are taken as the teams of the shown sub-league. A bench that listed its
    // clubs differently would make this sum miss the table's total.
    for (int32_t i = 0; i < 6; ++i)
        sum.add_stats(clubs[size_t(i)]->season_stats.batting);
    ASSERT_EQ(rows[rows.size() - 2].find_first_not_of(" |"), std::string::npos) << "a blank row before the total";
    const std::string total = values_of("TOTAL");
    // values_of() starts at the third cell, so the text before the first bar is the games column.
    EXPECT_EQ(total.substr(0, total.find('|')), std::to_string(sum.g));
    EXPECT_NE(total.find("|" + std::to_string(sum.ab) + "|"), std::string::npos) << total;
    EXPECT_EQ(total.substr(total.rfind('|') + 1), decimal_to_text(3, sum.ops)) << "the rate of the summed line";
}

// Choosing "Bullpen" must switch the team rows and the total together to the bullpen lines, and
// the total's earned run average must come from the summed line, not from an average of the clubs'
// averages.
TEST_F(LeagueTeamTables, TheBullpenTotalIsTheSumOfTheBullpenLines)
{
    open(STATS_VIEW_TEAM_PITCHING);
    const std::vector<WM_MENU*> shown = menus();
    // The pitching view has two menus, the sub-league's and then the split's. The count is
    // asserted before both are indexed.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->x - shown[0]->x, shown[0]->width + 8) << "the split menu stands 8 pixels after";
    ASSERT_TRUE(choose(shown[1], "Bullpen"));
    EXPECT_EQ(local_user.team_pitching_staff, 2);
    PITCHING_STATS sum;
    for (int32_t i = 0; i < 6; ++i)
        sum.add_stats(clubs[size_t(i)]->season_stats.bullpen_pitching);
    const TEAM& halifax = *club("Halifax");
    const PITCHING_STATS& own = halifax.season_stats.bullpen_pitching;
    const std::string row = values_of("Halifax");
    EXPECT_EQ(row.substr(0, row.find('|')), std::to_string(own.g)) << row;
    // Innings are shown with their odd thirds after the point, so 30 innings and one third read
    // 30.1 and not 30.3.
    EXPECT_NE(row.find("|" + std::to_string(own.ip) + "." + std::to_string(own.ipf) + "|"), std::string::npos);
    const std::string total = values_of("TOTAL");
    const std::string innings = std::to_string(sum.ip) + "." + std::to_string(sum.ipf);
    EXPECT_NE(total.find("|" + innings + "|"), std::string::npos) << total;
    EXPECT_EQ(total.substr(total.rfind('|') + 1), decimal_to_text(2, sum.era)) << total;
}

TEST_F(LeagueTeamTables, DefensiveEfficiencyWithoutBallsInPlayIsZero)
{
    // Halifax's batters faced are all walks, hit batsmen, strikeouts and
    // home runs: no ball was put in play; nor did a fielder get a chance.
    TEAM* halifax = club("Halifax");
    PITCHING_STATS& p = halifax->season_stats.pitching;
    // Balls in play are the batters faced less walks, hit batsmen, strikeouts and home runs.
    // Setting the batters faced to exactly that sum makes the divisor zero.
    p.bf = p.bb + p.hp + p.k + p.hra;
    FIELDING_STATS& f = halifax->season_stats.fielding;
    // An empty line has no chances either, so the fielding percentage must also come out as .000
    // from a zero divisor.
    f = FIELDING_STATS();
    open(STATS_VIEW_TEAM_FIELDING);
    const std::string row = values_of("Halifax");
    std::vector<std::string> cells;
    // Splits the row at its bars. The text after the last bar is kept even when empty, so "a|"
    // gives two cells, and the loop ends once no further bar was found.
    for (size_t at = 0, next; at != std::string::npos; at = next == std::string::npos ? next : next + 1) {
        next = row.find('|', at);
        cells.push_back(row.substr(at, next == std::string::npos ? next : next - at));
    }
    // Cells count from G at 0, which puts PCT at 7, DEF at 9, ZR at 10 and PB at 14; fifteen cells
    // are needed to reach PB.
    ASSERT_GE(cells.size(), 15u) << row;
    EXPECT_EQ(cells[7], ".000") << "PCT";
    EXPECT_EQ(cells[9], ".000") << "DEF";
    EXPECT_EQ(cells[10], "0.0") << "ZR without players";
    EXPECT_EQ(table_rows()[0], "|ATL North|G|IP|PO|A|DP|TP|E|PCT|RNG|DEF|ZR|SB Att.|CS|CS%|PB|")
        << "the last column stays empty";
}

TEST_F(LeagueTeamTables, ZoneRatingsAreTheTeamsPlayersSummedAndSigned)
{
    // Shortstops measured against the league's, who made 10095 plays on
    // 10000 balls in their zones: Halifax's just above them, Quebec's well
    // below, Portland without one.
    FIELDING_STATS& shortstops = *league->season_fielding[6];
    shortstops.plays = 10095;
    shortstops.plays_base = 10000;
    struct CASE {
        const char* team;
        int16_t plays;
        const char* zone;
    };
    // The league makes 1.0095 plays per ball in the zone, so 99 balls call for 99.94. Halifax's
    // 100 are a hair above, which rounds to 0.0 but keeps its plus; Quebec's 90 are almost ten
    // short; Portland's exact zero has no sign.
    const CASE cases[] = {{"Halifax", 100, "+0.0"}, {"Quebec", 90, "-5.9"}, {"Portland", 0, "0.0"}};
    int32_t id = 800;
    // A case with no plays gets no player at all, so Portland's zero comes from an empty sum.
    for (const CASE& c : cases) {
        if (c.plays == 0)
            continue;
        PLAYER* player = add_hitter(id++, "Sam", c.team, club(c.team), 10, 0);
        // Year, league, team and position place the line in this season at shortstop, position 6,
        // the same index whose league totals were set above.
        auto* line = new BASIC_FIELDING_STATS();
        line->year = league_pages_test::SEASON;
        line->league_id = league->league_id;
        line->team_id = player->team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->position = 6;
        line->g = 10;
        line->plays = c.plays;
        line->plays_base = 99;
        player->fielding_lines.add(line);
    }
    open(STATS_VIEW_TEAM_FIELDING);
    // The expected total adds the unrounded values of the first sub-league's clubs and rounds
    // once, which can differ from adding the figures shown in the rows.
    double sum = 0.0;
    for (TEAM* team : clubs)
        if (team->sub_league_id == 0)
            sum += team->sum_player_fielding_value();
    for (const CASE& c : cases) {
        const std::string row = values_of(c.team);
        size_t at = 0;
        // Ten steps past a bar reach the cell at index 10, the zone rating.
        for (int32_t k = 0; k < 10; ++k)
            at = row.find('|', at) + 1;
        EXPECT_EQ(row.substr(at, row.find('|', at) - at), c.zone) << c.team;
    }
    const std::string total = values_of("TOTAL");
    size_t at = 0;
    for (int32_t k = 0; k < 10; ++k)
        at = total.find('|', at) + 1;
    char expected[32];
    std::snprintf(expected, sizeof expected, "%.1f", sum);
    EXPECT_EQ(total.substr(at, total.find('|', at) - at), expected) << "the total has no sign of its own";
    EXPECT_LT(sum, 0.0);
}

// ---- The finances ---------------------------------------------------------

class LeagueTeamFinances : public LeagueTeamTables {
protected:
    // Spreads the money figures by club index on top of the season lines. The test of the headings
    // relies on Quebec standing at index 1, which gives it a ticket price of 10.5 and an
    // attendance of 127,919.
    void SetUp() override
    {
        LeagueTeamTables::SetUp();
        for (size_t i = 0; i < clubs.size(); ++i) {
            TEAM_FINANCES& money = clubs[i]->finances;
            const int32_t k = int32_t(i);
            money.budget = 60000000 + 2500000 * k;
            money.market = int16_t(k % 11);
            // The remainder keeps loyalty, like the market above, within 0 to 10: index 4 gives 13
            // % 11 = 2.
            money.fan_loyalty = int16_t((3 * k + 1) % 11);
            money.fan_interest = int16_t(30 + 6 * k);
            money.ticket_price = 9.5 + k;
            money.attendance = 120000 + 7919 * k;
            clubs[i]->finances_last_season.attendance = 1900000 + 31337 * k;
        }
    }
    // The budget that leaves the team that much room.
    static void give_room(TEAM* team, int32_t room)
    {
        // Shifts the budget by the difference between the wanted and the present room. With
        // 5,000,000 free and a room of -1 wanted, the budget drops by 5,000,001. The assertion
        // confirms that the room follows the budget one for one; a failure leaves only this
        // helper, and the test runs on.
        team->finances.budget += room - team->compute_free_budget();
        ASSERT_EQ(team->compute_free_budget(), room);
    }
    // Finds the team by the button in column 1 and returns the text label in the wanted column of
    // that row. Null stands for no grid, no such team or a cell that is not a text label.
    static const WM_SCRIPT* cell_of(const std::string& team, int32_t column)
    {
        const std::vector<WM_GRID*> grids = grids_in(shown_page()->panel_frame->content);
        if (grids.empty())
            return nullptr;
        const WM_GRID* grid = grids.back();
        for (int32_t r = 0; r < grid->row_count; ++r)
            if (const auto* name = dynamic_cast<const WM_BUTTON*>(grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{r})))
                if (team == name->get_text())
                    return dynamic_cast<const WM_SCRIPT*>(grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{r}));
        return nullptr;
    }
    // Only the text colour is compared, so two styles of the same colour look alike here. The
    // tests that depend on it check that the colours they tell apart really differ.
    static bool drawn_in(const WM_SCRIPT* label, const char* style)
    {
        return label && label->text_colour == skin_style(style)->fg_colour;
    }
};

TEST_F(LeagueTeamFinances, FanInterestIsHeldWithinItsScaleAndGradedByItsTens)
{
    struct CASE {
        const char* team;
        int16_t interest;
        int16_t modifier;
        const char* shown;
        const char* style;
    };
    // The figure shown is interest plus modifier, held within 1 to 100: 20 + 5 gives 25, 10 - 40
    // gives 1 and 95 + 30 gives 100. The pair 24 and 25 stands on both sides of a change of grade.
    const CASE cases[] = {
        {"Halifax", 24, 0, "24", STYLE_GRID_ENTRY_VERY_LOW_VALUE},
        {"Quebec", 20, 5, "25", STYLE_GRID_ENTRY_LOW_VALUE},
        {"Portland", 0, 0, "1", STYLE_GRID_ENTRY_VERY_LOW_VALUE},
        {"Boston", 10, -40, "1", STYLE_GRID_ENTRY_VERY_LOW_VALUE},
        {"Norfolk", 95, 30, "100", STYLE_GRID_ENTRY_VERY_HIGH_VALUE},
        {"Savannah", 64, 0, "64", STYLE_GRID_ENTRY_MEDIUM_VALUE},
    };
    ASSERT_NE(skin_style(STYLE_GRID_ENTRY_VERY_LOW_VALUE)->fg_colour, skin_style(STYLE_GRID_ENTRY_LOW_VALUE)->fg_colour);
    for (const CASE& c : cases) {
        club(c.team)->finances.fan_interest = c.interest;
        club(c.team)->finances.fan_modifier = c.modifier;
    }
    open(STATS_VIEW_TEAM_FINANCES);
    for (const CASE& c : cases) {
        const WM_SCRIPT* cell = cell_of(c.team, 7);
        ASSERT_NE(cell, nullptr) << c.team;
        EXPECT_STREQ(cell->get_text(), c.shown) << c.team;
        EXPECT_TRUE(drawn_in(cell, c.style)) << c.team << " " << c.style;
    }
    struct LEVEL {
        int32_t interest;
        int32_t level;
    };
    // The level is the interest in tens, halves rounded up and held within 0 to 10: 24 gives 2, 25
    // gives 3, 95 gives 10 and so does 400. Negative values give 0.
    const LEVEL levels[] = {{24, 2}, {25, 3}, {-3, 0}, {0, 0}, {1, 0}, {5, 1}, {94, 9}, {95, 10}, {400, 10}};
    for (const LEVEL& c : levels)
        EXPECT_EQ(fan_interest_level(c.interest), c.level) << c.interest;
}

TEST_F(LeagueTeamFinances, TheRoomLeftIsRedBelowZeroPlainAtZeroGreenAbove)
{
    struct CASE {
        const char* team;
        int32_t room;
        const char* style;
    };
    // One unit on either side of zero catches a comparison that puts zero with the red or the
    // green figures.
    const CASE cases[] = {
        {"Halifax", -1, STYLE_GRID_ENTRY_RED_RIGHT},
        {"Quebec", 0, STYLE_GRID_ENTRY_RIGHT},
        {"Portland", 1, STYLE_GRID_ENTRY_GREEN_RIGHT},
    };
    for (const CASE& c : cases)
        give_room(club(c.team), c.room);
    open(STATS_VIEW_TEAM_FINANCES);
    for (const CASE& c : cases) {
        // Columns count from 0 with the team's name at 1, so payroll is 2, budget 3 and the
        // projected room 4.
        const WM_SCRIPT* cell = cell_of(c.team, 4);
        ASSERT_NE(cell, nullptr) << c.team;
        EXPECT_STREQ(cell->get_text(), DATABASE::format_money(database, c.room)) << c.team;
        EXPECT_TRUE(drawn_in(cell, c.style)) << c.team;
    }
    EXPECT_NE(skin_style(STYLE_GRID_ENTRY_RED_RIGHT)->fg_colour, skin_style(STYLE_GRID_ENTRY_RIGHT)->fg_colour);
}

TEST_F(LeagueTeamFinances, TheHeadingsFollowTheLeaguesYearAndTheFiguresTheirTeam)
{
    // The two attendance headings are made from this year and the one before it, so a fixed year
    // shows that they follow the league and not the calendar.
    league->season_year = 2014;
    open(STATS_VIEW_TEAM_FINANCES);
    const std::vector<std::string> rows = table_rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], "|ATL North|Payroll|Budget|Proj. Room|Market Size|Fan Loyalty|Fan Interest|Ticket|"
                       "Att. 2014|Att. 2013");
    const TEAM& quebec = *club("Quebec");
    const WM_SCRIPT* market = cell_of("Quebec", 5);
    ASSERT_NE(market, nullptr);
    EXPECT_STREQ(market->get_text(), market_size_text(quebec.finances.market));
    EXPECT_STREQ(cell_of("Quebec", 8)->get_text(), DATABASE::format_money_decimal(database, 10.5));
    EXPECT_STREQ(cell_of("Quebec", 9)->get_text(), "127,919");
    EXPECT_STREQ(cell_of("Quebec", 10)->get_text(), "1,931,337");
    // This text is what values_of() returns for a missing row.
    EXPECT_EQ(values_of("TOTAL"), "no row TOTAL") << "the finances have no total";
    local_user.leaders_scope = 1;
    open(STATS_VIEW_TEAM_FINANCES);
    EXPECT_NE(cell_of("Tucson", 2), nullptr) << "the chosen sub-league";
}

TEST_F(LeagueTeamFinances, OnlineOnlyCommissionersSeeTheFigures)
{
    HUMAN_MANAGER* manager = add_manager("Nell", "Price", club("Halifax"), 0, 0);
    database->active_human_manager = manager;
    struct CASE {
        uint8_t online;
        bool commissioner;
        bool figures;
    };
    // Offline, the figures are open to everybody. Online, the commissioner mode alone decides
    // whether the table or the notice is built.
    const CASE cases[] = {{0, false, true}, {1, true, true}, {1, false, false}};
    for (const CASE& c : cases) {
        database->world->settings.online_league_mode = c.online;
        manager->set_commissioner_mode(c.commissioner);
        LEAGUE_STATS_PAGE* page = open(STATS_VIEW_TEAM_FINANCES);
        const std::vector<std::string> rows = table_rows();
        if (c.figures) {
            EXPECT_NE(page->scope_menu, nullptr);
            EXPECT_NE(cell_of("Halifax", 2), nullptr) << "online " << int(c.online);
            continue;
        }
        // The refused page has no sub-league menu, and its whole table is the one row with the
        // notice.
        EXPECT_EQ(page->scope_menu, nullptr) << "no menu";
        EXPECT_EQ(rows, std::vector<std::string>{
                            "This screen has confidential info and is not available in online leagues."});
    }
    database->active_human_manager = nullptr;
}

}  // namespace
