/*
 * Tests the standings page at three depths: the link's bytes and the choices made from the
 * league's state, the layout arithmetic on plain numbers, and whole pages run for a few frames.
 * For the last, a test adjusts the league or its clubs, opens a view through the fixture, and
 * compares the grids' rows as text with bars between the cells. Changes must be made before the
 * page is built or be followed by a refresh, since the grids show what held at the build. Commands
 * are mostly sent straight to handle_page, so the test itself carries out the refresh or switch
 * that the result asks for.
 */
#include "pages/league/league_standings_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "pages/league/league_pages_test_support.h"
#include "pages/league/league_standings_tables.h"
#include "pages/league/league_standings_views.h"
#include "platform/data_device.h"
#include "platform/local_user.h"
#include "ui/app/screen_areas.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/skin_names.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using league_pages_test::LEAGUE_ID;
using league_pages_test::LEAGUE_PAGES_BENCH;
using wm_test::WM_TEST_BENCH;

std::vector<uint8_t> bytes_of(const PAGE_LINK& link)
{
    return std::vector<uint8_t>(link.bytes(), link.bytes() + link.size());
}

// Spells out the expected bytes, lowest first, whatever the machine's own order: 5 becomes 05 00
// 00 00 and -1 becomes FF FF FF FF. The cast to unsigned comes before the shift so that negative
// values shift in zeros.
std::vector<uint8_t> little_endian(const std::vector<int32_t>& values)
{
    std::vector<uint8_t> bytes;
    for (int32_t value : values)
        for (int32_t shift = 0; shift < 32; shift += 8)
            bytes.push_back(uint8_t(uint32_t(value) >> shift));
    return bytes;
}

class LeagueStandingsPage : public LEAGUE_PAGES_BENCH {
protected:
    void SetUp() override
    {
        // The bench comes first, since the pages are registered into what it has set up; TearDown
        // goes the other way round.
        LEAGUE_PAGES_BENCH::SetUp();
        register_league_pages();
    }
    void TearDown() override
    {
        // Null takes the place of the factory functions, so that a later test does not make pages
        // through registrations left behind by this one.
        register_page_class(LEAGUE_STANDINGS_PAGE_ID, nullptr);
        register_page_constructor(LEAGUE_STANDINGS_PAGE_ID, nullptr);
        register_page_class(16, nullptr);
        register_page_constructor(16, nullptr);
        register_page_constructor(33, nullptr);
        LEAGUE_PAGES_BENCH::TearDown();
    }

    // The area owns the page handed to show, so tests never delete it. The pointer stays good
    // across a refresh, but a tab's switch puts another page in its place; shown_page finds the
    // present one.
    LEAGUE_STANDINGS_PAGE* open(int32_t view)
    {
        auto* page = show(new LEAGUE_STANDINGS_PAGE(view));
        frames();
        return page;
    }
    void frames()
    {
        // Several frames give a requested refresh or a click time to take effect. They may leave
        // another area current, so the content area is set again for whatever the test does next.
        for (int32_t i = 0; i < 3; ++i)
            WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
    }
    LEAGUE_STANDINGS_PAGE* shown_page() const
    {
        // Gives null when the area is empty or shows a page of another class, which is why tests
        // check the result after a switch.
        return dynamic_cast<LEAGUE_STANDINGS_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }
    // This and leaders_boxes split the same frame's grids by the last argument. Both need a shown
    // page, and both collect the grids afresh, so call them again after a refresh instead of
    // keeping old pointers.
    std::vector<WM_GRID*> tables() const { return tables_in(shown_page()->frame, false); }
    std::vector<WM_GRID*> leaders_boxes() const { return tables_in(shown_page()->frame, true); }
    static std::vector<std::string> titles_of(const std::vector<WM_GRID*>& grids)
    {
        std::vector<std::string> titles;
        // A block's header row starts with "#||", and its title runs from the fourth character to
        // the next bar: "#||ATL North|W|L" has that bar at position 12, so 12 - 3 = 9 characters
        // give "ATL North". One grid can hold several blocks. A leaders box has no such row and
        // adds nothing.
        for (WM_GRID* grid : grids)
            for (const std::string& row : rows_of(grid))
                if (row.rfind("#||", 0) == 0)
                    titles.push_back(row.substr(3, row.find('|', 3) - 3));
        return titles;
    }
    static int32_t cells_in_row(const WM_GRID* grid, int32_t row) { return grid->rows[row]->cell_count; }
    // The row of the club in the grid ("" when it is not listed).
    static std::string row_of(const WM_GRID* grid, const std::string& name)
    {
        // The bars on both sides make the name match a whole cell, so a club whose name is only
        // part of another's is not mistaken for it.
        for (const std::string& row : rows_of(grid))
            if (row.find("|" + name + "|") != std::string::npos)
                return row;
        return "";
    }
};

// ---- The link -------------------------------------------------------------

TEST_F(LeagueStandingsPage, TheLinkKeepsLeagueViewAndCoverageChoices)
{
    // A page belongs to its area from its construction on.
    auto* page = new LEAGUE_STANDINGS_PAGE(STANDINGS_VIEW_EXPANDED);
    // Index 2 and round 3 differ, so the byte comparison below notices if the two change places in
    // the link.
    page->series_index = 2;
    page->series_round = 3;
    page->record_span = 1;
    page->team_compare = 1;
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(&link));
    // League, view, then the series index before its round.
    EXPECT_EQ(bytes_of(link), little_endian({LEAGUE_ID, 5, 2, 3, 1, 1}));

    // Another league is made current and the link is rewound, so the checks below can only pass if
    // the constructor reads from the first byte and switches the league itself.
    current_league_id = 1;
    link.seek(0, false);
    const auto* read = new LEAGUE_STANDINGS_PAGE(&link);
    EXPECT_EQ(read->league_id, LEAGUE_ID);
    EXPECT_EQ(read->view, STANDINGS_VIEW_EXPANDED);
    EXPECT_EQ(read->series_index, 2);
    EXPECT_EQ(read->series_round, 3);
    EXPECT_EQ(read->record_span, 1);
    EXPECT_EQ(read->team_compare, 1);
    // The link carries no date, so a page read from it starts on the world's present day.
    EXPECT_EQ(read->date_is_today, 1);
    EXPECT_EQ(current_league_id, LEAGUE_ID) << "reading a link switches the current league";
}

TEST_F(LeagueStandingsPage, ADamagedLinkKeepsTheDefaultsAndTheCurrentLeague)
{
    // The values are written to the link in order, league first; the other two numbers are what
    // the page must hold after reading them.
    struct CASE {
        std::vector<int32_t> values;
        int32_t league_id;
        int32_t view;
        const char* why;
    };
    // The three links fail at different points. The first ends before the view, the second is
    // complete but names no league, and the third fails on its very first read. None of them may
    // move current_league_id away from 1.
    const CASE cases[] = {
        {{LEAGUE_ID}, LEAGUE_ID, STANDINGS_VIEW_DIVISIONS, "cut after the league: no view, nothing else read"},
        {{77, 4, 1, 1, 0, 1}, 77, 4, "a league that does not exist does not become current"},
        {{}, -1, STANDINGS_VIEW_DIVISIONS, "no league at all"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        current_league_id = 1;
        PAGE_LINK link;
        for (int32_t value : c.values)
            write_long(&link, value);
        link.seek(0, false);
        const auto* read = new LEAGUE_STANDINGS_PAGE(&link);
        EXPECT_EQ(read->league_id, c.league_id);
        EXPECT_EQ(read->view, c.view);
        // Only the short links are held to the defaults; the complete one, with league 77, brings
        // its own values for these four.
        if (c.values.size() < 6) {
            EXPECT_EQ(read->series_round, -1);
            EXPECT_EQ(read->series_index, -1);
            EXPECT_EQ(read->record_span, -1);
            EXPECT_EQ(read->team_compare, 0);
        }
        EXPECT_EQ(current_league_id, 1);
    }
    // Counted once after all three cases, because the bench gathers the message boxes of the whole
    // test. The link cut after its league must return without one.
    const auto errors = std::count_if(boxes.boxes.begin(), boxes.boxes.end(), [](const auto& box) {
        return box.text.find("unable to read user id from page link") != std::string::npos;
    });
    EXPECT_EQ(errors, 1) << "only the link without a league is an error";
}

// ---- The view and the tabs by the league's state ---------------------------

TEST_F(LeagueStandingsPage, TheDefaultViewFollowsTheLeaguesState)
{
    struct CASE {
        uint8_t state;
        uint8_t playoffs_disabled;
        int32_t current;
        int32_t expected;
        const char* why;
    };
    const CASE cases[] = {
        {LEAGUE_STATE_PLAYOFFS, 0, LEAGUE_ID, STANDINGS_VIEW_PLAYOFF_COVERAGE, "in the playoffs"},
        {LEAGUE_STATE_OFFSEASON, 0, LEAGUE_ID, STANDINGS_VIEW_PLAYOFF_COVERAGE, "after them"},
        {LEAGUE_STATE_PLAYOFFS, 1, LEAGUE_ID, STANDINGS_VIEW_DIVISIONS, "playoffs disabled"},
        {LEAGUE_STATE_REGULAR_SEASON, 0, LEAGUE_ID, STANDINGS_VIEW_DIVISIONS, "the season"},
        {LEAGUE_STATE_PLAYOFFS, 0, 99, STANDINGS_VIEW_DIVISIONS, "no such league"},
    };
    // The pages are only constructed here, never built, because the view is already settled in the
    // constructor. The second expectation holds for every row: a view that was asked for is not
    // replaced, whatever the league's state.
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        league->league_state = c.state;
        league->playoffs_disabled = c.playoffs_disabled;
        current_league_id = c.current;
        EXPECT_EQ((new LEAGUE_STANDINGS_PAGE(STANDINGS_VIEW_CHOOSE))->view, c.expected);
        EXPECT_EQ((new LEAGUE_STANDINGS_PAGE(STANDINGS_VIEW_EXPANDED))->view, STANDINGS_VIEW_EXPANDED);
    }
}

TEST_F(LeagueStandingsPage, TheTabListFollowsTheStateAndTheWildCards)
{
    struct CASE {
        uint8_t state;
        uint8_t playoffs_disabled;
        uint16_t wild_cards;
        const char* expected;
        const char* why;
    };
    // In the expected texts ">" marks a sub tab and the number is the tab's id. "Playoffs" and
    // "Playoff Coverage" share id 2, so both lead to the same view.
    const CASE cases[] = {
        {LEAGUE_STATE_PLAYOFFS, 0, 1,
         "Playoffs 2|>Playoff Coverage 2|>Playoff Tree 3|Standings 1|Wild Cards 6|By Subleague 4|Expanded Standings 5",
         "playoffs with wild cards"},
        {LEAGUE_STATE_OFFSEASON, 0, 0,
         "Playoffs 2|>Playoff Coverage 2|>Playoff Tree 3|Standings 1|By Subleague 4|Expanded Standings 5",
         "playoffs"},
        {LEAGUE_STATE_REGULAR_SEASON, 0, 2, "Standings 1|Wild Cards 6|By Subleague 4|Expanded Standings 5",
         "season with wild cards"},
        {LEAGUE_STATE_SPRING_TRAINING, 0, 0, "Standings 1|By Subleague 4|Expanded Standings 5", "season"},
        {LEAGUE_STATE_OFFSEASON, 1, 2, "Standings 1|By Subleague 4|Expanded Standings 5",
         "offseason with the playoffs disabled: no playoff or wild-card tabs"},
    };
    for (const CASE& c : cases) {
        league->league_state = c.state;
        league->playoffs_disabled = c.playoffs_disabled;
        league->playoff_wildcards = c.wild_cards;
        // A fresh, zeroed array for each case keeps the tabs of a longer list from showing up in
        // the next, shorter one.
        PANEL_TAB tabs[STANDINGS_TAB_LIST_MAX] = {};
        const int32_t count = standings_tab_list(*league, tabs);
        std::string listed;
        // Only the first count entries are joined, so a wrong count shows up as a missing or an
        // extra tab in the comparison.
        for (int32_t i = 0; i < count; ++i)
            listed += std::string(i ? "|" : "") + (tabs[i].sub_tab ? ">" : "") + tabs[i].caption + " " +
                      std::to_string(tabs[i].id);
        EXPECT_EQ(listed, c.expected) << c.why;
    }
}

// ---- The layout of the division standings ----------------------------------

TEST(StandingsViewLayout, LeadersAndScreenWidthDecideTheTables)
{
    // The planner takes plain numbers, so widths on either side of a limit can be tried without a
    // screen of that size.
    struct CASE {
        STANDINGS_VIEW_INPUT input;
        bool leaders;
        bool compact;
        int32_t box;
        int32_t table;
        int32_t left;
        const char* why;
    };
    // Every case starts from this wide screen on the current day. Its box takes the two units,
    // 190, the tables take the four units, 400, and they start 4 pixels after the box, at 194.
    const STANDINGS_VIEW_INPUT base{.show_leaderboards = true, .today = true, .screen_width = 1200,
                                    .two_units = 190, .four_units = 400, .six_units = 600};
    // Works on a copy, so a change made for one case does not reach the next and each row shows
    // only what differs from the base.
    auto with = [&](auto change) {
        STANDINGS_VIEW_INPUT input = base;
        change(input);
        return input;
    };
    // The limit lies between 1199 and 1200 pixels. For the box the limit is 190: at 191 it shrinks
    // to 191 - 30 = 161, the tables grow to 400 + 30 = 430, and their left edge moves to 161 + 4 =
    // 165. Without boxes the tables take the six units, 600, from the edge.
    const CASE cases[] = {
        {base, true, false, 190, 400, 194, "1200 pixels: the full tables beside the boxes"},
        {with([](auto& i) { i.screen_width = 1199; }), true, true, 190, 400, 194, "1199 pixels: compact"},
        {with([](auto& i) { i.two_units = 191; }), true, false, 161, 430, 165,
         "a box wider than 190 gives 30 pixels to the tables"},
        {with([](auto& i) { i.show_leaderboards = false; i.screen_width = 1000; }), false, false, 190, 600, 0,
         "no leaders: six units from the left edge, full even on a narrow screen"},
        {with([](auto& i) { i.today = false; }), false, true, 190, 600, 0, "another day: compact, no boxes"},
        {with([](auto& i) { i.spring = true; }), true, true, 190, 400, 194, "spring: seven columns"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        const STANDINGS_VIEW_LAYOUT layout = plan_standings_view(c.input);
        EXPECT_EQ(layout.leaders_shown, c.leaders);
        EXPECT_EQ(layout.compact, c.compact);
        EXPECT_EQ(layout.box_width, c.box);
        EXPECT_EQ(layout.table_width, c.table);
        EXPECT_EQ(layout.tables_left, c.left);
    }
}

// ---- The views in the program ----------------------------------------------

TEST_F(LeagueStandingsPage, TheStandingsShowEveryDivisionAndTheWildCardRace)
{
    LEAGUE_STANDINGS_PAGE* page = open(STANDINGS_VIEW_DIVISIONS);
    ASSERT_NE(page->frame, nullptr);
    EXPECT_STREQ(page->get_main_title(), "DBA STANDINGS");
    ASSERT_NE(page->date_selector, nullptr) << "the regular season shows the date of the standings";
    const std::vector<WM_GRID*> shown = tables();
    // One grid for each sub-league; its divisions and the wild-card race are blocks inside it,
    // which is why two grids give six titles.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(titles_of(shown), (std::vector<std::string>{"ATL North", "ATL South", "ATL  Wild Card", "PAC Coast",
                                                          "PAC Desert", "PAC  Wild Card"}));
    // The header row's ten cells are the rank, an untitled one, the block's title and seven
    // figures. The compact tables stop after GB and have seven cells.
    EXPECT_EQ(cells_in_row(shown[0], 0), 10);
    // Rows by games behind: each club's record, last ten, streak and magic
    // number as the games left them.
    const std::vector<std::string> rows = rows_of(shown[0]);
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[0], "#||ATL North|W|L|PCT|GB|Last 10|Strk|Magic#");
    for (int32_t r = 1; r <= 3; ++r)
        EXPECT_EQ(rows[size_t(r)].substr(0, 2), std::to_string(r) + "|");
    // The club on top is looked up by its name in the row rather than fixed in the test, so the
    // check holds whichever club the fixture's games put first.
    const TEAM* first = nullptr;
    for (TEAM* team : clubs)
        if (rows[1].find(std::string("|") + team->get_team_name(true) + "|") != std::string::npos)
            first = team;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->standing.gb, 0.0);
    // A club 0.0 games behind shows "-" in the GB column, not a zero.
    EXPECT_NE(rows[1].find("|-|"), std::string::npos) << rows[1];
}

namespace {

// The texts of a grid's figure columns (and, unless asked, its header
// rows) that their cells cut.
// The headers and figures narrower than their texts, and the names and
// block titles that would be cut rather than elided ("name").
std::vector<std::string> cut_figures(const WM_GRID* grid, bool names_whole)
{
    std::vector<std::string> cut;
    for (int32_t row = 0; row < grid->row_count; ++row) {
        // The first two columns are not examined. Column 2 holds the club's name or the block's
        // title and has rules of its own below; the columns after it are figures and their
        // headers, which must always fit.
        for (int32_t column = 2; column < grid->rows[row]->cell_count; ++column) {
            const WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row});
            // An empty cell has no object and cannot be cut. An object exactly as wide as its text
            // wants still counts as whole.
            if (!cell || cell->width >= wm_wanted_width(cell))
                continue;
            // A figure that is too narrow is reported by its text. For column 2, names_whole
            // reports any narrow cell; otherwise a button or a script that ends in an ellipsis is
            // accepted, and only one that would be cut hard is reported.
            if (column != 2)
                cut.push_back(dynamic_cast<const WM_SCRIPT*>(cell)->get_text());
            else if (names_whole)
                cut.push_back("name");
            else if (auto* name = dynamic_cast<const WM_BUTTON*>(cell); !name || !name->elide)
                if (auto* title = dynamic_cast<const WM_SCRIPT*>(cell); !title || !title->elide)
                    cut.push_back("name");
        }
    }
    return cut;
}

}  // namespace

TEST_F(LeagueStandingsPage, FiguresNamesAndHeadersShowWholeInEveryTableView)
{
    struct CASE {
        int32_t view;
        int32_t leaderboards;
        // The expanded table's names cannot all fit a 1024-pixel screen
        // beside its figures and headers: they end in "..." instead.
        bool names_whole;
    };
    for (const CASE& c :
         {CASE{STANDINGS_VIEW_DIVISIONS, 0, true}, CASE{STANDINGS_VIEW_DIVISIONS, 1, true},
          CASE{STANDINGS_VIEW_WILD_CARDS, 0, true}, CASE{STANDINGS_VIEW_BY_SUBLEAGUE, 0, true},
          CASE{STANDINGS_VIEW_EXPANDED, 0, false}}) {
        // Set before the page is opened, because the layout is decided while the page is built.
        local_user.standings_page_option = c.leaderboards;
        open(c.view);
        const std::vector<WM_GRID*> shown = tables();
        // Without this check a view that drew no table at all would pass, since the loop below
        // would have nothing to look at.
        ASSERT_FALSE(shown.empty()) << c.view;
        for (const WM_GRID* grid : shown)
            EXPECT_EQ(cut_figures(grid, c.names_whole), std::vector<std::string>{})
                << "view " << c.view << ", leaderboards " << c.leaderboards;
    }
    // local_user is shared by the tests, so the option is put back for the ones that follow.
    local_user.standings_page_option = 0;
}

TEST_F(LeagueStandingsPage, AnEarlierDateShowsSevenColumnsCountedToThatDay)
{
    LEAGUE_STANDINGS_PAGE* page = open(STANDINGS_VIEW_DIVISIONS);
    ASSERT_NE(page->date_selector, nullptr);
    CALENDAR_DATE earlier;
    earlier.set_date(4, league_pages_test::SEASON, 5);
    page->date_selector->set_date(earlier);
    // Called directly, so nobody acts on the returned rebuild request; the refresh two lines on
    // does that work. The selector's own date is read, which is why it is set first.
    EXPECT_EQ(page->handle_page(page->date_selector, STANDINGS_CODE_DATE, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(page->date_is_today, 0);
    page->request_refresh();
    frames();
    // Picking a date rebuilds the same page object, unlike a tab, which opens a new one.
    ASSERT_EQ(shown_page(), page);
    // The day survives the build only because date_is_today is 0; otherwise create_page would have
    // put the world's date back.
    EXPECT_TRUE(page->date.equals(earlier));
    const std::vector<WM_GRID*> shown = tables();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(titles_of(shown), (std::vector<std::string>{"ATL North", "ATL South", "PAC Coast", "PAC Desert"}))
        << "no wild-card block for another day";
    EXPECT_EQ(cells_in_row(shown[0], 0), 7);
    EXPECT_TRUE(leaders_boxes().empty());
    // The records are those of the first five days.
    for (TEAM* team : clubs) {
        WIN_LOSS_RECORD record;
        team->calc_split_record(&record, GAME_TYPE_REGULAR_SEASON, SPLIT_UP_TO_DATE, 0, &earlier);
        // The grids stand in the order of the sub-leagues, so the club's sub_league_id picks the
        // one that lists it.
        const std::string row = row_of(shown[size_t(team->sub_league_id)], team->get_team_name(true));
        EXPECT_NE(row.find("|" + std::to_string(record.wins) + "|" + std::to_string(record.losses) + "|"),
                  std::string::npos)
            << row;
        // Fewer games than the club has played by now shows that the table was counted to the
        // chosen day; today's standings would fail here.
        EXPECT_LT(record.wins + record.losses, team->standing.g);
    }
    // The current date again: the page follows the world's date from then on.
    page->date_selector->set_date(database->world->current_date);
    page->handle_page(page->date_selector, STANDINGS_CODE_DATE, 0);
    EXPECT_EQ(page->date_is_today, 1);
}

TEST_F(LeagueStandingsPage, TheLeaderboardsCheckBoxShowsTheBoxesBesideCompactTables)
{
    LEAGUE_STANDINGS_PAGE* page = open(STANDINGS_VIEW_DIVISIONS);
    // The hitters arrive after the first build; they can appear in the boxes because the click
    // below makes the page build itself again.
    add_hitter(501, "Ada", "Quill", club("Halifax"), 18, 4);
    add_hitter(502, "Ben", "Roe", club("Tucson"), 15, 6);
    WM_CHECK_BOX* check = nullptr;
    // The check box has no member of its own in the page, so it is found by its class among the
    // objects in the frame's header.
    for (WM_SCREEN_OBJECT* object : page->frame->header_objects)
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object))
            check = box;
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(check->is_checked());
    // A real click instead of a call to handle_page, so the check box, its command and the refresh
    // are tested together. The frames afterwards carry out the rebuild.
    click_centre(check);
    frames();
    EXPECT_EQ(local_user.standings_page_option, 1);
    ASSERT_NE(shown_page(), nullptr);
    const std::vector<WM_GRID*> leaders = leaders_boxes();
    ASSERT_EQ(leaders.size(), 2u);
    EXPECT_EQ(rows_of(leaders[0])[0], "ATL LEADERS");
    EXPECT_EQ(rows_of(leaders[1])[0], "PAC LEADERS");
    EXPECT_LT(leaders[0]->x, tables()[0]->x) << "the first box at the left edge, the tables after it";
    EXPECT_GT(leaders[1]->x, tables()[1]->x) << "the second box at the right edge";
    // The bench's screen is narrower than 1200 pixels: compact tables.
    EXPECT_EQ(cells_in_row(tables()[0], 0), 7);
}

TEST_F(LeagueStandingsPage, WildCardCoLeadersStayInTheRace)
{
    // Halifax and Quebec level at the top of the North: neither is a sole
    // leader, so both are in the race.
    club("Halifax")->standing.w = club("Quebec")->standing.w = 7;
    club("Halifax")->standing.l = club("Quebec")->standing.l = 3;
    // The games played must agree with the record: 7 wins and 3 losses make 10.
    club("Halifax")->standing.g = club("Quebec")->standing.g = 10;
    // Boston alone on top of the South.
    club("Boston")->standing.w = 6;
    club("Boston")->standing.l = 4;
    open(STANDINGS_VIEW_WILD_CARDS);
    const std::vector<WM_GRID*> shown = tables();
    ASSERT_EQ(shown.size(), 2u);
    const std::vector<std::string> rows = rows_of(shown[0]);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], "#||ATL  Wild Card|W|L|PCT|GB|Last 10|Strk|Magic#");
    const std::string halifax = row_of(shown[0], club("Halifax")->get_team_name(true));
    const std::string quebec = row_of(shown[0], club("Quebec")->get_team_name(true));
    // A first cell of "-" marks a division's sole leader, while a club in the race has its rank
    // there. Level at 7-3, neither of these two may carry the dash.
    EXPECT_NE(halifax.substr(0, 2), "-|") << halifax;
    EXPECT_NE(quebec.substr(0, 2), "-|") << quebec;
    // One division leader alone on top is listed first with "-", then the
    // separator, then the race.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[1], row_of(shown[0], club("Boston")->get_team_name(true)));
    // The dash, an empty second cell and then the first letter of the club's name: the leader has
    // no rank but otherwise fills its row like any other club.
    EXPECT_EQ(rows[1].substr(0, 4), "-||B") << rows[1];
    // Nine bars separate ten cells, so the separator has the full width of the table and only its
    // first cell holds anything.
    EXPECT_EQ(rows[2], " " + std::string(9, '|')) << "the separator holds a blank alone";
    EXPECT_EQ(rows[3].substr(0, 2), "1|");
    // Just one dash in the whole table: Boston's. The North, with two clubs level at the top, adds
    // none.
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const std::string& r) { return r.rfind("-|", 0) == 0; }),
              1);
}

TEST_F(LeagueStandingsPage, TheBySubleagueViewRanksByPercentageWithDivisionGamesBehind)
{
    open(STANDINGS_VIEW_BY_SUBLEAGUE);
    const std::vector<WM_GRID*> shown = tables();
    ASSERT_EQ(shown.size(), 2u);
    // These tables carry the sub-league's full name, where the division blocks use its
    // abbreviation.
    EXPECT_EQ(titles_of(shown), (std::vector<std::string>{"Atlantic Conference", "Pacific Conference"}));
    // The second table is the Pacific one, whose two divisions, Coast and Desert, are mixed into a
    // single ranking.
    const std::vector<std::string> rows = rows_of(shown[1]);
    ASSERT_EQ(rows.size(), 7u);
    // Both division leaders read "-" however far apart they are.
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const std::string& r) { return r.find("|-|") != std::string::npos; }),
              2);
}

TEST_F(LeagueStandingsPage, TheExpandedStandingsShowExpectedWinsAndSplits)
{
    TEAM* halifax = club("Halifax");
    // The record is made to give round checks: 90 of 162 is .5556, shown as .556. With 750 runs
    // scored and 700 allowed the page expects 86 wins and 162 - 86 = 76 losses, and the difference
    // is 90 - 86 = +4.
    halifax->standing.w = 90;
    halifax->standing.l = 72;
    halifax->standing.g = 162;
    halifax->season_stats.batting.r = 750;
    halifax->season_stats.pitching.r = 700;
    TEAM* eugene = club("Eugene");
    // A club without a run is the edge case of the expected record: it must come out as no wins at
    // all instead of failing on the zero.
    eugene->season_stats.batting.r = 0;
    open(STANDINGS_VIEW_EXPANDED);
    const std::vector<WM_GRID*> shown = tables();
    // All four divisions share a single grid here, while the division view has one for each
    // sub-league.
    ASSERT_EQ(shown.size(), 1u);
    WM_GRID* grid = shown[0];
    EXPECT_EQ(titles_of(shown),
              (std::vector<std::string>{"ATL North", "ATL South", "PAC Coast", "PAC Desert"}));
    EXPECT_EQ(cells_in_row(grid, 0), 21);
    const std::vector<std::string> rows = rows_of(grid);
    EXPECT_EQ(rows[0], "#||ATL North|W|L|PCT|GB|G|Pyt|Diff|Home|Away|X-Inn|1-Run|Pre AS|Post AS|vs. LHP|vs. RHP|"
                       "Last 10|Strk|Magic#");
    const std::string row = row_of(grid, halifax->get_team_name(true));
    EXPECT_NE(row.find("|90|72|.556|-|162|86-76|+4|"), std::string::npos) << row;
    // The Diff cell is green for wins above the expected ones.
    int32_t halifax_row = -1;
    // The row text is searched for again to get its number, since get_cell_object needs a position
    // and row_of returns only the text.
    for (size_t r = 0; r < rows.size(); ++r)
        if (rows[r] == row)
            halifax_row = int32_t(r);
    ASSERT_GE(halifax_row, 0);
    // Counting from 0, the header reads #, blank, title, W, L, PCT, GB, G, Pyt, Diff, which puts
    // Diff in column 9.
    auto* diff = dynamic_cast<WM_SCRIPT*>(grid->get_cell_object(GRID_COLUMN{9}, GRID_ROW{halifax_row}));
    ASSERT_NE(diff, nullptr);
    // Two throwaway texts supply the colours of the styles, so no colour value is written into the
    // test. They must differ from each other, or the last comparison would prove nothing.
    const WM_SCRIPT green(skin_style(STYLE_GRID_ENTRY_GREEN_RIGHT), 0, 0, 10, 10, "");
    const WM_SCRIPT plain(skin_style(STYLE_GRID_ENTRY_RIGHT), 0, 0, 10, 10, "");
    ASSERT_NE(green.text_colour, plain.text_colour);
    EXPECT_EQ(diff->text_colour, green.text_colour);
    // No runs scored: no expected wins, so the difference is the wins.
    const std::string eugene_row = row_of(grid, eugene->get_team_name(true));
    // The plus sign belongs to a difference above zero only. A club with 4 wins in 10 games reads
    // "|0-10|+4|", and one without a win "|0-10|0|".
    const std::string expected = "|0-" + std::to_string(eugene->standing.g) + "|" +
                                 (eugene->standing.w > 0 ? "+" : "") + std::to_string(eugene->standing.w) + "|";
    EXPECT_NE(eugene_row.find(expected), std::string::npos) << eugene_row;
    // Only the second sub-league is preceded by the 8-pixel spacer.
    std::vector<int32_t> spacers;
    // Twenty bars with nothing between them are the 21 empty cells of a spacer row.
    for (int32_t r = 0; r < grid->row_count; ++r)
        if (rows[size_t(r)] == std::string(20, '|'))
            spacers.push_back(grid->rows[r]->height);
    // Sorting puts the tallest last. If the first and the fourth are then equal, all four between
    // the divisions are, and the fifth must be 4 pixels taller.
    std::sort(spacers.begin(), spacers.end());
    ASSERT_EQ(spacers.size(), 5u) << "four after the divisions, one before the second sub-league";
    EXPECT_EQ(spacers[3], spacers[0]);
    EXPECT_EQ(spacers[4], spacers[0] + 4);
}

// ---- Commands and bad moments ------------------------------------------------

TEST_F(LeagueStandingsPage, ATabOpensAFreshPageOfThatView)
{
    LEAGUE_STANDINGS_PAGE* page = open(STANDINGS_VIEW_DIVISIONS);
    // Values other than the defaults, so that finding -1 in the opened page shows that nothing was
    // carried over.
    page->series_round = 2;
    page->series_index = 1;
    // handle_page takes the view from the frame's selection, not from its value argument, so the
    // selection is made before the call.
    page->frame->selected_id = STANDINGS_VIEW_EXPANDED;
    EXPECT_EQ(page->handle_page(page->frame, STANDINGS_CODE_TAB, 0), WM_RESULT_SWITCH);
    // The command only asks for the switch; this carries it out. From here on the old page is
    // compared by its address and not read any more, as the area may have let it go.
    wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
    frames();
    LEAGUE_STANDINGS_PAGE* opened = shown_page();
    ASSERT_NE(opened, nullptr);
    EXPECT_NE(opened, page);
    EXPECT_EQ(opened->view, STANDINGS_VIEW_EXPANDED);
    EXPECT_EQ(opened->series_round, -1);
    EXPECT_EQ(opened->series_index, -1);
    EXPECT_EQ(opened->date_selector, nullptr) << "only the standings view has the date";
}

TEST_F(LeagueStandingsPage, CommandsStoreTheirChoice)
{
    LEAGUE_STANDINGS_PAGE* page = open(STANDINGS_VIEW_DIVISIONS);
    page->series_index = 3;
    // A null sender matches neither the frame nor the date selector, so the code alone decides
    // what happens.
    EXPECT_EQ(page->handle_page(nullptr, STANDINGS_CODE_SERIES_ROUND, 2), WM_RESULT_NONE);
    EXPECT_EQ(page->series_round, 2);
    EXPECT_EQ(page->series_index, -1) << "a new round picks its series again";
    EXPECT_EQ(page->handle_page(nullptr, STANDINGS_CODE_SERIES_INDEX, 1), WM_RESULT_NONE);
    EXPECT_EQ(page->series_index, 1);
    // An unknown code is answered with no result and leaves the stored choices alone.
    EXPECT_EQ(page->handle_page(nullptr, 99, 1), WM_RESULT_NONE);
    EXPECT_EQ(page->series_index, 1);
}

TEST_F(LeagueStandingsPage, AMissingCurrentLeagueFallsBackToTheMainLeague)
{
    // The view is given, so the constructor does not need the league; the missing one is first
    // noticed when the page is built.
    current_league_id = 99;
    LEAGUE_STANDINGS_PAGE* page = open(STANDINGS_VIEW_DIVISIONS);
    ASSERT_NE(page->frame, nullptr) << "the page is built, the program goes on";
    LEAGUE* main = DATABASE::get_main_league(database);
    ASSERT_NE(main, nullptr);
    // The page's id and the global one must both move to the main league, or the next page opened
    // would start from 99 again.
    EXPECT_EQ(page->league_id, main->league_id);
    EXPECT_EQ(current_league_id, main->league_id);
}

TEST_F(LeagueStandingsPage, AnUnknownViewShowsTheFrameAlone)
{
    // No tab has this id. The number is neither refused nor replaced on the way, so the page keeps
    // it and build_view draws nothing.
    LEAGUE_STANDINGS_PAGE* page = open(9);
    ASSERT_NE(page->frame, nullptr);
    EXPECT_TRUE(tables().empty());
    EXPECT_EQ(page->view, 9);
}

TEST_F(LeagueStandingsPage, TheFactoryBuildsThePageFromItsLink)
{
    PAGE_LINK link;
    // The factory is chosen by this id, so it has to be set before create_page. The values after
    // the league and the view are the page's own defaults, in the link's order: index, round,
    // span, compare.
    link.page_id = LEAGUE_STANDINGS_PAGE_ID;
    for (int32_t value : {LEAGUE_ID, int32_t(STANDINGS_VIEW_BY_SUBLEAGUE), -1, -1, -1, 0})
        write_long(&link, value);
    current_league_id = 1;
    // Unlike the tests that hand a link to the constructor, this one does not rewind it first;
    // create_page is relied on to read from the start.
    ASSERT_TRUE(link.create_page());
    frames();
    LEAGUE_STANDINGS_PAGE* page = shown_page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->view, STANDINGS_VIEW_BY_SUBLEAGUE);
    EXPECT_EQ(current_league_id, LEAGUE_ID);
    EXPECT_EQ(tables().size(), 2u);
}

}  // namespace

namespace {

TEST_F(LeagueStandingsPage, ASplitSeasonWithoutWildCardsShowsTheHalfLeaders)
{
    // The half leaders appear here in the place of the wild-card race, so the wild cards are
    // switched off along with turning the split season on.
    league->playoff_wildcards = 0;
    league->split_season = 1;
    league->rules_schedule_games_per_team = 10;  // five games a half
    open(STANDINGS_VIEW_DIVISIONS);
    const std::vector<WM_GRID*> shown = tables();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(titles_of({shown[0]}), (std::vector<std::string>{"ATL North", "ATL South", "ATL  1st Half Leaders",
                                                               "ATL  2nd Half Leaders"}));
    // The half leaders directly below the divisions, one a division, each
    // with the record of its half and nothing from the games behind on.
    const std::vector<std::string> rows = rows_of(shown[0]);
    // The whole header is compared: ten cells as in the division blocks, with the last three
    // titles left blank because these rows have no figures for them.
    const auto first = std::find(rows.begin(), rows.end(), "#||ATL  1st Half Leaders|W|L|PCT|GB|||");
    ASSERT_NE(first, rows.end());
    ASSERT_NE(first, rows.begin());
    // The row above is the third club of the last division. A spacer there would start with
    // something other than its rank.
    EXPECT_EQ((first - 1)->substr(0, 2), "3|") << "no empty row above the block";
    for (int32_t d = 0; d < 2; ++d) {
        const std::string& row = *(first + 1 + d);
        // The leader is worked out again from the half's records. Only a strictly better
        // percentage takes over, so of two level clubs the first in the games-behind order stays.
        TEAM* best = nullptr;
        WIN_LOSS_RECORD best_record;
        for (TEAM* team : division_teams(*league, 0, d, STANDINGS_ORDER::BY_GAMES_BEHIND)) {
            WIN_LOSS_RECORD record;
            calculate_half_season_record(team, LEAGUE_ID, 1, 10, &record);
            if (!best || record.pct > best_record.pct) {
                best = team;
                best_record = record;
            }
        }
        ASSERT_NE(best, nullptr);
        EXPECT_NE(row.find(std::string("|") + best->get_team_name(true) + "|" + std::to_string(best_record.wins) +
                           "|" + std::to_string(best_record.losses) + "|"),
                  std::string::npos)
            << row;
        // Four bars at the end mean four empty cells after the percentage: GB, Last 10, Strk and
        // Magic#.
        EXPECT_EQ(row.substr(row.size() - 4), "||||") << "the games behind and after stay empty";
    }
}

TEST_F(LeagueStandingsPage, SpringTrainingCountsOnlyItsOwnGames)
{
    league->league_state = LEAGUE_STATE_SPRING_TRAINING;
    // The game is added first and marked as spring training afterwards; without that mark it would
    // not count in these tables. Portland wins it 9 to 1.
    SCHEDULED_GAME* spring = add_game(1, club("Portland"), club("Halifax"), 9, 1);
    spring->game_type = GAME_TYPE_SPRING_TRAINING;
    LEAGUE_STANDINGS_PAGE* page = open(STANDINGS_VIEW_DIVISIONS);
    EXPECT_EQ(page->date_selector, nullptr) << "no date of standings before the season";
    const std::vector<WM_GRID*> shown = tables();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(titles_of(shown), (std::vector<std::string>{"ATL North", "ATL South", "PAC Coast", "PAC Desert"}))
        << "no wild-card block in spring";
    const std::vector<std::string> rows = rows_of(shown[0]);
    EXPECT_EQ(rows[0], "#||ATL North|W|L|PCT|GB");
    // One win and no loss make 1.000 and the lead, although the fixture's other games left
    // different standings. Halifax, at 0-1, is ((1 - 0) + (1 - 0)) / 2 = 1 game behind.
    EXPECT_EQ(rows[1], "1||Portland Gulls|1|0|1.000|-");
    EXPECT_EQ(rows[3], "3||Halifax Harbourmen|0|1|.000|1");
}

TEST_F(LeagueStandingsPage, ThePreseasonLeavesRoomForBoxesItDoesNotDraw)
{
    league->league_state = LEAGUE_STATE_PRESEASON;
    LEAGUE_STANDINGS_PAGE* page = open(STANDINGS_VIEW_DIVISIONS);
    ASSERT_EQ(tables().size(), 2u);
    // Read before the option is turned on, because the refresh replaces the tables and the old
    // position is needed for the comparison at the end.
    const int32_t at_the_edge = tables()[0]->x;
    local_user.standings_page_option = 1;
    page->request_refresh();
    frames();
    EXPECT_TRUE(leaders_boxes().empty());
    ASSERT_EQ(tables().size(), 2u);
    // The same planner the page uses, fed with the real screen's width and units, so the expected
    // shift holds on any bench size.
    const STANDINGS_VIEW_LAYOUT layout = plan_standings_view({.show_leaderboards = true,
                                                              .today = true,
                                                              .screen_width = screen_image.width,
                                                              .two_units = standings_layout_units(2),
                                                              .four_units = standings_layout_units(4),
                                                              .six_units = standings_layout_units(6)});
    ASSERT_GT(layout.box_width, 0);
    // The tables move right by the box and its 4-pixel gap although no box is drawn: the room is
    // kept, only the content is missing.
    EXPECT_EQ(tables()[0]->x - at_the_edge, layout.box_width + 4);
}

}  // namespace
