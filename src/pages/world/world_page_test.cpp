// The world page: the leagues of the home tab and their grouping, the
// boxes' width, the nations table's cells and the direction of its sorts,
// the link, and both tabs over a played league against their goldens.

#include "pages/world/world_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/database/frame_requests.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "model/world/world_geo_xml.h"
#include "pages/testing/page_test_league.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::WM_TEST_BENCH;

// A club's name as far as its file name keeps it whole.
std::string first_word(const std::string& name)
{
    // A name without a space comes back whole, because find then gives npos and substr takes
    // everything.
    return name.substr(0, name.find(' '));
}

// Gives each test a bench world, with helpers that add leagues and nations to it and open the page
// in the content area.
class WorldPage : public content_page_test::CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        // The base comes first, as it provides the database whose world is kept here.
        CONTENT_PAGE_BENCH::SetUp();
        register_world_page();
        world = database->world;
    }
    void TearDown() override
    {
        // Takes the page's two registrations back while the bench still stands, so that no later
        // test finds them.
        register_page_class(WORLD_PAGE_ID, nullptr);
        register_page_constructor(WORLD_PAGE_ID, nullptr);
        CONTENT_PAGE_BENCH::TearDown();
    }
    // Adds a league with just the fields that ordering and grouping read. The casts narrow the
    // values: a level must fit 8 bits without sign, a feeding league 16 bits with sign.
    LEAGUE* add_league(int32_t id, const char* name, int32_t level, int32_t parent, int32_t feeding = 0)
    {
        auto* league = new LEAGUE();
        league->league_id = id;
        league->name.set(name);
        league->league_level = uint8_t(level);
        league->parent_league_id = parent;
        league->feeding_league_id = int16_t(feeding);
        world->leagues.add(league);
        return league;
    }
    // Leaves the abbreviation and the continent unset, which is why those cells are empty in the
    // expected row of the sort test.
    NATION* add_nation(int32_t id, const char* short_name, int32_t population)
    {
        auto* nation = new NATION;
        nation->id = id;
        nation->name.set(short_name);
        nation->short_name.set(short_name);
        nation->population = population;
        world->add_nation(nation);
        return nation;
    }
    // Shows a new page, lets two frames run and makes the content area current. The pointer is
    // fetched from the area rather than kept from the new, so it is the page really shown, or null
    // if that is of another class.
    WORLD_PAGE* open(int32_t tab)
    {
        show(new WORLD_PAGE(tab));
        for (int32_t i = 0; i < 2; ++i)
            WM_TEST_BENCH::frame();
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        wm_current_area = WM_AREA_CONTENT;
        return dynamic_cast<WORLD_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }
    static WORLD_PAGE* shown_world_page()
    {
        return dynamic_cast<WORLD_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }
    // Empties the content area's pending slot; the link test calls it after each page it makes by
    // itself.
    static void drop_pending() { wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot()); }
    // Reads the ids straight from the world's list, so a sort can be checked without rebuilding
    // the table.
    std::vector<int32_t> nation_order() const
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < world->nations.count; ++i)
            ids.push_back(static_cast<const NATION*>(world->nations.get(i))->id);
        return ids;
    }

    WORLD* world = nullptr;
};

// Covers order and grouping together: two top leagues with members, one league out of reach, one
// deleted and one that belongs twice.
TEST_F(WorldPage, LeaguesStandUnderTheirTopLeagues)
{
    // The bench's "Northern League" (id 1) has level 0 and no parent.
    add_league(2, "Zeta Majors", 1, 0);
    add_league(3, "Beta AAA", 2, 2);
    add_league(4, "Alpha AA", 3, 2);
    add_league(5, "Alpha Majors", 1, 0);
    add_league(6, "Gamma A", 4, 5);
    add_league(7, "Under a minor", 5, 3);          // its parent is no top league
    // Its parent is a top league, so only the deleted mark keeps it out.
    add_league(8, "Gone", 2, 5)->deleted = 1;
    add_league(9, "College", 9, 2, 5);             // two top leagues: listed twice
    std::vector<std::string> names;
    for (const LEAGUE* league : world_page_leagues(*world))
        names.push_back(league->name.c_str());
    // Level goes before name: "Beta AAA" at level 2 precedes "Alpha AA" at level 3, while the two
    // Majors share level 1 and follow the alphabet.
    const std::vector<std::string> expected = {"Northern League", "Alpha Majors", "Gamma A", "College",
                                               "Zeta Majors",     "Beta AAA",     "Alpha AA", "College"};
    EXPECT_EQ(names, expected);
}

TEST_F(WorldPage, PlayerSharesHaveTwoDecimals)
{
    // The second and third cases show the same zero players, but only a total above zero gives a
    // number in the brackets. The last one checks the cut to two decimals: 100 / 3 is 33.333...,
    // shown as 33.33.
    struct CASE {
        int32_t players;
        int64_t all;
        const char* text;
    } cases[] = {
        {1234, 10000, "1,234 (12.34%)"},
        {0, 5, "0 (0.00%)"},
        {0, 0, "0 (%)"},  // nobody counted in the whole world
        {1, 3, "1 (33.33%)"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(nation_players_text(c.players, c.all), c.text);
}

// The steps build on each other, as the page carries its column and direction from one click to
// the next.
TEST_F(WorldPage, AHeaderSortsUpFirstThenFlipsAndANewOneKeepsTheWay)
{
    add_nation(2, "Brazil", 200);
    add_nation(3, "Aruba", 100);
    add_nation(4, "Cuba", 300);
    // Nation 1 comes with the bench. With these values the names run 3, 2, 1, 4 and the
    // populations 3, 2, 4, 1, so the two sorts cannot be mistaken for each other.
    world->get_nation(1)->short_name.set("Canada");
    world->get_nation(1)->population = 400;
    WORLD_PAGE* page = open(WORLD_TAB_EXPLORE);
    struct STEP {
        int32_t code;
        uint8_t ascending;
        std::vector<int32_t> order;
    } steps[] = {
        {int32_t(WORLD_CODE_SORT_FIRST) + NATION_COLUMN_POPULATION, 1, {3, 2, 4, 1}},
        {int32_t(WORLD_CODE_SORT_FIRST) + NATION_COLUMN_POPULATION, 0, {1, 4, 2, 3}},
        {int32_t(WORLD_CODE_SORT_FIRST) + NATION_COLUMN_NAME, 0, {4, 1, 2, 3}},  // the new column keeps descending
        {int32_t(WORLD_CODE_SORT_FIRST) + NATION_COLUMN_NAME, 1, {3, 2, 1, 4}},
    };
    for (const STEP& s : steps) {
        // A null object is no click on the frame, so the code alone decides. The result only asks
        // for a rebuild; the checks below look at the world's list.
        EXPECT_EQ(page->handle_page(nullptr, s.code, 0), WM_RESULT_REBUILD_PAGE);
        EXPECT_EQ(page->sort_ascending, s.ascending);
        EXPECT_EQ(nation_order(), s.order);
    }
    // A new page object sorts up again; the world keeps its order.
    WORLD_PAGE* fresh = open(WORLD_TAB_EXPLORE);
    EXPECT_EQ(fresh->sort_column, WORLD_NO_SORT_COLUMN);
    EXPECT_EQ(nation_order(), (std::vector<int32_t>{3, 2, 1, 4}));
    const std::vector<std::string> rows = rows_of(fresh->nations_grid);
    // The header and four nations.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], "Nation|Abbreviation|Continent|Population|Leagues|Teams|Players|Baseball Qual.");
    EXPECT_EQ(rows[1], "Aruba|||100|0|0|0 (%)|Non-Existent") << "the bench's players have no nation";
}

// A nation's flag stands before its abbreviation at the text's height in
// its proportions, past a gap: at its own size the row showed a stripe of
// its middle against the letters.
TEST_F(WorldPage, TheFlagStandsBeforeTheAbbreviationAtTheLinesHeight)
{
    NATION* nation = world->get_nation(1);
    ASSERT_NE(nation, nullptr);
    nation->abbreviation.set("JPN");
    // The nation holds its flag by a plain pointer, so the old image is deleted before a new one
    // takes its place.
    delete nation->flag_image;
    // At 60 by 40 the proportion is 3 to 2, which the width check below relies on.
    nation->flag_image = new IMAGE(60, 40);
    nation->flag_image->reset_clip();
    nation->flag_image->clear(0xFFD01010u, true);
    const WORLD_PAGE* page = open(WORLD_TAB_EXPLORE);
    ASSERT_NE(page->nations_grid, nullptr);
    // Column 1 holds the abbreviation, and row 1 is the first nation, below the header buttons.
    const auto* cell = dynamic_cast<const WM_SCRIPT*>(page->nations_grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{1}));
    ASSERT_NE(cell, nullptr);
    EXPECT_STREQ(cell->get_text(), "JPN");
    ASSERT_TRUE(cell->icon.has_pixels());
    EXPECT_EQ(cell->icon.height, cell->font_y_size) << "the flag is not at the line's height";
    // Compares without a division: a flag 14 high should be 21 wide, and 21 * 2 equals 14 * 3. One
    // pixel of rounding in the width moves the left side by 2, which is the tolerance.
    EXPECT_NEAR(cell->icon.width * 2, cell->icon.height * 3, 2) << "the flag lost its proportions";
    EXPECT_NE(cell->label_flags & WM_SCRIPT_ICON_LEFT, 0u) << "the flag is not before the text";
    EXPECT_NE(cell->label_flags & WM_SCRIPT_ICON_ATTACH, 0u);
    EXPECT_GE(cell->x_spacing, 3) << "the flag touches the text";
}

TEST_F(WorldPage, TheLinkKeepsTheTab)
{
    WORLD_PAGE* page = open(WORLD_TAB_EXPLORE);
    // Neither 3 nor the explore tab is a default of the class, so a copy that read nothing would
    // fail the checks.
    page->user_id = 3;
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(&link));
    // The link is written and read through one position, so it goes back to the start before the
    // page is read from it.
    link.seek(0, false);
    const WORLD_PAGE* copy = new WORLD_PAGE(&link);
    EXPECT_EQ(copy->user_id, 3);
    EXPECT_EQ(copy->tab_item_id, WORLD_TAB_EXPLORE);
    drop_pending();
    // A cut link is reported; the page keeps its start state.
    PAGE_LINK cut;
    // Only the user id is written: the first read succeeds and the second one fails.
    write_long(&cut, 3);
    cut.seek(0, false);
    const WORLD_PAGE* damaged = new WORLD_PAGE(&cut);
    ASSERT_FALSE(boxes.errors().empty());
    EXPECT_EQ(boxes.errors().back(), "WORLD_PAGE::WORLD_PAGE - unable to read tab item id from page link");
    EXPECT_EQ(damaged->tab_item_id, WORLD_TAB_HOME);
    EXPECT_EQ(damaged->sort_column, WORLD_NO_SORT_COLUMN);
    drop_pending();
    // A tab the page lacks opens the home screen.
    EXPECT_EQ(open(9)->tab_item_id, WORLD_TAB_HOME);
}

// Compares the box width of two builds: the bench's one league fits, while seven leagues do not.
TEST_F(WorldPage, BoxesMakeRoomForTheScrollBarWhenTheyDoNotFit)
{
    WORLD_PAGE* page = open(WORLD_TAB_HOME);
    // The width is kept as a number because the second open replaces the page.
    const int32_t full = page->league_box_width;
    for (int32_t id = 2; id < 8; ++id)
        add_league(id, ("Major " + std::to_string(id)).c_str(), 1, 0);
    page = open(WORLD_TAB_HOME);
    // The 16 repeats SCROLL_BAR_WIDTH, which is local to the page's source file.
    EXPECT_EQ(page->league_box_width, full - 16);
}

TEST_F(WorldPage, BothTabsLookAsTheirGoldensOverAPlayedLeague)
{
    auto kit = page_test_league();
    ASSERT_TRUE(kit);
    // The pointer is taken after the league is set up, so it is the played database and not the
    // bench's own.
    DATABASE* played = current_database;
    FOLDER custom;
    ASSERT_TRUE(custom.set_to_macro("$MYCUSTDATA", false));
    // The installed world data goes into the custom data folder before the world is read again;
    // files already there are kept.
    std::filesystem::copy(std::filesystem::path(installed_data_path()) / "database",
                          std::filesystem::path(custom.get_file_path("database")),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    ASSERT_TRUE(reload_world_xml(played->world, true));
    // The flags are loaded after the reload and before a page is built, since the explore tab
    // takes each nation's flag while filling its rows.
    load_nation_flags(played->world);
    clear_frame_requests();
    new WORLD_PAGE(WORLD_TAB_HOME);
    for (int32_t i = 0; i < 2; ++i) {
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        WM_TEST_BENCH::frame();
    }
    struct CASE {
        int32_t tab;
        const char* golden;
    } cases[] = {{WORLD_TAB_HOME, "world_home_played"}, {WORLD_TAB_EXPLORE, "world_explore_played"}};
    for (const CASE& c : cases) {
        WORLD_PAGE* page = show(new WORLD_PAGE(c.tab));
        ASSERT_NE(page->frame, nullptr) << c.golden;
        WM_TEST_BENCH::frame();
        EXPECT_TRUE(WM_TEST_BENCH::snapshot(c.golden, 0, 160, 1023, 160 + 559)) << c.golden;
    }

    // Each map entry writes the map of its kind: the team's for the
    // players of the active team, the league's for the others.
    current_league_id = kit->league->league_id;
    current_team_id = 0;
    // Stops at the first live team of the league; if there is none the id stays 0 and the
    // assertion below ends the test.
    for (int32_t i = 0; i < played->teams.count && current_team_id == 0; ++i)
        if (const auto* team = static_cast<const TEAM*>(played->teams.get(i));
            team && !team->deleted && team->league_id == current_league_id)
            current_team_id = team->team_id;
    ASSERT_GT(current_team_id, 0);
    ASSERT_NE(played->kml_folder, nullptr);
    // The file "x" need not exist: its path serves only to reach the folder through parent_path.
    const std::filesystem::path kml(played->kml_folder->get_file_path("x"));
    struct MAP {
        int32_t code;
        std::string begins;
    } maps[] = {
        {WORLD_CODE_MAP_FIRST + 0, "Teams in "},
        {WORLD_CODE_MAP_FIRST + 1, "All Major League Teams"},
        {WORLD_CODE_MAP_FIRST + 3, "All Teams.kml"},
        {WORLD_CODE_MAP_FIRST + 4, "Players of " + first_word(played->get_team(current_team_id)->name.c_str())},
        {WORLD_CODE_MAP_FIRST + 6, "Players of " + std::string(kit->league->abbr.c_str())},
        {WORLD_CODE_MAP_FIRST + 7, "Players of Game"},
    };
    for (const MAP& m : maps) {
        // Starting each round with an empty folder proves that the one file found comes from this
        // code.
        std::filesystem::remove_all(kml.parent_path());
        std::filesystem::create_directories(kml.parent_path());
        // An export leaves the page in place, so the next round can use the shown page again.
        EXPECT_EQ(shown_world_page()->handle_page(nullptr, m.code, 0), WM_RESULT_NONE);
        std::vector<std::string> written;
        for (const auto& entry : std::filesystem::directory_iterator(kml.parent_path()))
            written.push_back(entry.path().filename().string());
        ASSERT_EQ(written.size(), 1u) << m.code;
        // Searching backward from position 0 can match only at the start, so this tests a prefix;
        // the rest of the name is left open.
        EXPECT_EQ(written[0].rfind(m.begins, 0), 0u) << written[0];
    }
}

}  // namespace
