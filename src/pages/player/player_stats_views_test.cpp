// The player page's career batting and pitching tabs: the rows of a
// career (a season with two clubs, the totals, the 162-game line), the
// columns of each table and source, the row labels of each split, the
// widths the text size gives, and the menus that reach the page.

#include "pages/player/player_stats_views.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "pages/player/player_page.h"
#include "pages/player/player_view_test_support.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/panels/player_selections.h"
#include "ui/ui_codes.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using player_view_test::grid_rows;

struct LINE {
    int16_t year;
    uint8_t stint;
    const TEAM* team;
    uint8_t level;
    uint8_t split;
    int16_t games;
};

class PlayerStatsViews : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        saved_selections = panel_selections;
        panel_selections = PANEL_SELECTIONS{};
        toronto = add_team("Toronto", "Owls", 1);
        player = add_player(int32_t(database->players.count) + 1, "Vic", "Orme", montreal, 6);
        register_player_pages();
    }
    void TearDown() override
    {
        panel_selections = saved_selections;
        CONTENT_PAGE_BENCH::TearDown();
    }

    static void add_batting(PTRARRAY* lines, const LINE& l)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->year = l.year;
        line->stint = l.stint;
        line->team_id = l.team ? l.team->team_id : 0;
        line->league_id = 1;
        line->level_id = l.level;
        line->split_id = l.split;
        line->g = l.games;
        line->pa = int16_t(4 * l.games);
        line->ab = int16_t(4 * l.games);
        line->h = l.games;
        line->hr = int16_t(l.games / 10);
        lines->add(line);
    }
    static void add_pitching(PTRARRAY* lines, const LINE& l)
    {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = l.year;
        line->stint = l.stint;
        line->team_id = l.team ? l.team->team_id : 0;
        line->league_id = 1;
        line->level_id = l.level;
        line->split_id = l.split;
        line->g = l.games;
        line->gs = l.games;
        line->ip = int16_t(6 * l.games);
        line->k = int16_t(5 * l.games);
        lines->add(line);
    }

    // The tab built anew for the shown player; its table is the frame's
    // last grid (the details block's come first). A link to the page
    // already shown makes no new page: that one is built again.
    const WM_GRID* open(int32_t tab)
    {
        if (!page || page->tab_item_id != tab) {
            page = show(new PLAYER_PAGE(player->id, tab));
        } else {
            page->request_refresh();
            wm_test::WM_TEST_BENCH::frame();
        }
        std::vector<const WM_GRID*> grids;
        player_view_test::find_grids(page->frame, &grids);
        return grids.empty() ? nullptr : grids.back();
    }
    static std::vector<std::string> first_cells(const WM_GRID* grid, int32_t count)
    {
        std::vector<std::string> out;
        for (const std::string& row : grid_rows(grid)) {
            size_t end = 0;
            for (int32_t c = 0; c < count && end != std::string::npos; ++c)
                end = row.find('|', end + (c ? 1 : 0));
            out.push_back(row.substr(0, end));
        }
        return out;
    }
    static std::string abbreviation(const TEAM* team, int16_t year)
    {
        return DATABASE::get_team_abbreviation_in_year(team->team_id, year);
    }
    static WM_MENU* find_menu(WM_SCREEN_OBJECT* holder, const char* caption)
    {
        for (int32_t i = 0; holder && i < holder->children.count(); ++i) {
            WM_SCREEN_OBJECT* child = holder->children.at(i);
            if (auto* m = dynamic_cast<WM_MENU*>(child)) {
                if (std::string(m->get_text()) == caption)
                    return m;
            } else if (WM_MENU* found = find_menu(child, caption)) {
                return found;
            }
        }
        return nullptr;
    }
    WM_MENU* menu(const char* caption) const { return find_menu(page->frame, caption); }

    TEAM* toronto = nullptr;
    PLAYER* player = nullptr;
    PLAYER_PAGE* page = nullptr;
    PANEL_SELECTIONS saved_selections;
};

}  // namespace

// A season of two clubs at one level: both lines, then its total, which
// names no club and has no OPS+; 81 games in all double every count in the
// 162-game line.
TEST_F(PlayerStatsViews, ASeasonWithTwoClubsGetsItsTotalAnd81GamesDoubleTo162)
{
    add_batting(&player->batting_lines, {2012, 1, montreal, 1, 1, 50});
    add_batting(&player->batting_lines, {2012, 2, toronto, 1, 1, 31});
    const WM_GRID* table = open(PLAYER_TAB_BATTING_STATS);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->column_count, 19);
    const std::string m = abbreviation(montreal, 2012), t = abbreviation(toronto, 2012);
    const std::vector<std::string> expected = {"Split|Team", "2012 Season|" + m, "2012 Season|" + t, "Total 2012|",
                                               " | ",        "TOTAL|" + t,       "162 Game AVG|",   "Career Highs|"};
    EXPECT_EQ(first_cells(table, 2), expected);
    const std::vector<std::string> rows = grid_rows(table);
    ASSERT_EQ(rows.size(), expected.size());
    EXPECT_EQ(rows[3].substr(rows[3].rfind('|')), "|-") << "a season total has no OPS+";
    EXPECT_NE(rows[5].substr(rows[5].rfind('|')), "|-") << "the career total has its OPS+";
    // G, AB, R, H, 2B, 3B, HR: 81 games of 4 at bats, a hit and 8 home runs.
    EXPECT_EQ(first_cells(table, 9)[6], "162 Game AVG||162|648|0|162|0|0|16");
}

// A career of nothing at the chosen level still closes with its rows.
TEST_F(PlayerStatsViews, NoLinesLeaveTheClosingRowsOfZeros)
{
    add_batting(&player->batting_lines, {2012, 1, montreal, 1, 1, 50});
    panel_selections.league_level = 2;
    const WM_GRID* table = open(PLAYER_TAB_BATTING_STATS);
    ASSERT_NE(table, nullptr);
    const std::vector<std::string> rows = grid_rows(table);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(first_cells(table, 1), (std::vector<std::string>{"Split", " ", "TOTAL", "162 Game AVG", "Career Highs"}));
    EXPECT_EQ(rows[2], "TOTAL|| |0|0|0|0|0|0|0|0|0|0|0|.000|.000|.000|.000|-") << "G blank, OPS+ \"-\"";
}

// Each tab, view and source: the columns, the last title, and the lines
// shown (his own 120 games, real life 100, neutralized 90).
TEST_F(PlayerStatsViews, ColumnsFollowTheTabAndTheView)
{
    add_batting(&player->batting_lines, {1998, 1, montreal, 1, 1, 120});
    add_batting(&player->real_batting_lines, {1998, 1, montreal, 1, 1, 100});
    add_batting(&player->neutralized_batting_lines, {1998, 1, montreal, 1, 1, 90});
    add_pitching(&player->pitching_lines, {1998, 1, montreal, 1, 1, 30});
    add_pitching(&player->real_pitching_lines, {1998, 1, montreal, 1, 1, 25});
    add_pitching(&player->neutralized_pitching_lines, {1998, 1, montreal, 1, 1, 20});
    struct CASE {
        int32_t tab, view_kind, columns;
        const char* last_title;
        const char* games;  // the first line's G (or for pitching W) cells
        int32_t view_after;
    } cases[] = {
        {PLAYER_TAB_BATTING_STATS, 0, 19, "OPS+", "1998 Season|M|120", 0},
        {PLAYER_TAB_BATTING_STATS, 1, 18, "WAR", "1998 Season|M| ", 1},  // GS blank at 0
        // Two tables only: a pitching view falls back to the basic one.
        {PLAYER_TAB_BATTING_STATS, 3, 19, "OPS+", "1998 Season|M|120", 0},
        {PLAYER_TAB_REAL_BATTING, 0, 18, "OPS", "1998 Season|M|100", 0},
        {PLAYER_TAB_NEUTRALIZED_BATTING, 0, 18, "OPS", "1998 Season|M|90", 0},
        {PLAYER_TAB_PITCHING_STATS, 0, 18, "WAR", "1998 Season|M|0", 0},
        {PLAYER_TAB_REAL_PITCHING, 0, 17, "ERA+", "1998 Season|M|0", 0},
        {PLAYER_TAB_PITCHING_STATS, 1, 18, "OPS", "1998 Season|M|0", 1},
        {PLAYER_TAB_PITCHING_STATS, 2, 18, "RS/G", "1998 Season|M|30", 2},
        {PLAYER_TAB_NEUTRALIZED_PITCHING, 2, 18, "RS/G", "1998 Season|M|20", 2},
        {PLAYER_TAB_PITCHING_STATS, 3, 19, "WAR", "1998 Season|M|0", 3},
        // A view past the last table is the last table.
        {PLAYER_TAB_PITCHING_STATS, 7, 19, "WAR", "1998 Season|M|0", 7},
    };
    const std::string m = abbreviation(montreal, 1998);
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + " view " + std::to_string(c.view_kind));
        panel_selections.view_kind = c.view_kind;
        const WM_GRID* table = open(c.tab);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->column_count, c.columns);
        const std::string titles = grid_rows(table).front();
        EXPECT_EQ(titles.substr(titles.rfind('|') + 1), c.last_title);
        std::string games = c.games;
        games.replace(games.find("|M|"), 3, "|" + m + "|");
        EXPECT_EQ(first_cells(table, 3)[1], games);
        EXPECT_EQ(panel_selections.view_kind, c.view_after);
    }
}

// The first cell of a line: the year and the split's name, which batting
// leaves empty and pitching shows as "-" for the postseason; a line of no
// games leaves G blank.
TEST_F(PlayerStatsViews, RowLabelsNameTheYearAndTheSplit)
{
    add_batting(&player->batting_lines, {1998, 1, montreal, 1, 1, 0});
    add_batting(&player->batting_lines, {1998, 1, montreal, 1, 21, 12});
    add_batting(&player->batting_lines, {1998, 1, montreal, 1, 2, 40});
    add_pitching(&player->pitching_lines, {1998, 1, montreal, 1, 21, 3});
    const std::string m = abbreviation(montreal, 1998);
    struct CASE {
        int32_t tab, split;
        std::string first_line;
    } cases[] = {
        {PLAYER_TAB_BATTING_STATS, 1, "1998 Season|" + m + "| "},
        {PLAYER_TAB_BATTING_STATS, 21, "1998 |" + m + "|12"},
        {PLAYER_TAB_BATTING_STATS, 2, "1998 vs. Left|" + m + "|40"},
        {PLAYER_TAB_PITCHING_STATS, 21, "1998 -|" + m + "|0"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.first_line);
        panel_selections.stat_split = c.split;
        const WM_GRID* table = open(c.tab);
        ASSERT_NE(table, nullptr);
        ASSERT_GE(table->row_count, 2);
        EXPECT_EQ(first_cells(table, 3)[1], c.first_line);
    }
}

// The label columns grow by 10 pixels a text-size step; the number
// columns keep their weights.
TEST(PlayerCareerTableWidths, LabelColumnsGrowWithTheTextSize)
{
    struct CASE {
        int32_t modifier;
        int16_t split, batting_team, pitching_team;
    } cases[] = {
        {0, -90, -60, -70},
        {1, -100, -70, -80},
        {2, -110, -80, -90},
        // A setting outside the steps counts as the normal size.
        {3, -90, -60, -70},
        {-1, -90, -60, -70},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.modifier);
        const CAREER_TABLE_WIDTHS w = career_table_widths(c.modifier);
        for (const int16_t* table : {w.batting, w.expanded_batting}) {
            EXPECT_EQ(table[0], c.split);
            EXPECT_EQ(table[1], c.batting_team);
        }
        for (const int16_t* table : {w.pitching, w.opponents, w.expanded_pitching, w.expanded_pitching_2}) {
            EXPECT_EQ(table[0], c.split);
            EXPECT_EQ(table[1], c.pitching_team);
        }
        EXPECT_EQ(w.batting[2], 90);   // G
        EXPECT_EQ(w.batting[18], 100);  // OPS+
        EXPECT_EQ(w.pitching[8], 110);  // IP
    }
}

// The menus' items reach the page's callback, which keeps the choice and
// has the page built again; a level choice clears the club choice and keeps
// the split.
TEST_F(PlayerStatsViews, MenuItemsKeepTheChoiceForTheNextBuild)
{
    add_batting(&player->batting_lines, {2012, 1, montreal, 1, 1, 50});
    ASSERT_NE(open(PLAYER_TAB_BATTING_STATS), nullptr);
    panel_selections.versus_team = montreal->team_id;
    struct CASE {
        const char* menu;
        const char* item;
        int32_t code;
    } cases[] = {
        {"View", "Expanded Batting Stats", 1001},
        {"Splits", "Postseason", 3021},
        // Clears the club choice, keeps the split.
        {"League Scope", "Triple-A Level", 2002},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.item);
        WM_MENU* m = menu(c.menu);
        ASSERT_NE(m, nullptr);
        WM_BUTTON* chosen = nullptr;
        for (int32_t i = 0; i < m->popup->item_count; ++i)
            if (WM_BUTTON* item = m->popup->get_item(i); item && std::string(item->get_text()) == c.item)
                chosen = item;
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->callback_code, c.code);
        EXPECT_EQ(chosen->event_callback, &PLAYER_PAGE::handle_callback);
        EXPECT_EQ(chosen->event_callback(chosen, chosen->user_data, chosen->callback_code), WM_RESULT_REBUILD_PAGE);
    }
    EXPECT_EQ(panel_selections.view_kind, 1);
    EXPECT_EQ(panel_selections.league_level, 2);
    EXPECT_EQ(panel_selections.versus_team, 0);
    EXPECT_EQ(panel_selections.stat_split, 21);
}

// A player of no games this season: every menu of a splits tab is built,
// the club menu holds "All Teams Combined" alone, and the table its titles.
TEST_F(PlayerStatsViews, ASplitsTabOfNoGamesShowsItsMenusAndTitles)
{
    struct CASE {
        int32_t tab;
        const char* club_menu;
        int32_t columns;
    } cases[] = {
        {PLAYER_TAB_BATTING_SPLITS, "Batting vs. Team", 17},
        {PLAYER_TAB_PITCHING_SPLITS, "Pitching vs. Team", 17},
        {PLAYER_TAB_OPPONENTS_SPLITS, "Pitching vs. Team", 18},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.tab);
        const WM_GRID* table = open(c.tab);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->row_count, 1);
        EXPECT_EQ(table->column_count, c.columns);
        for (const char* caption : {"View", "League Scope", "Double Splits"})
            EXPECT_NE(menu(caption), nullptr) << caption;
        WM_MENU* clubs = menu(c.club_menu);
        ASSERT_NE(clubs, nullptr);
        ASSERT_EQ(clubs->popup->item_count, 1);
        EXPECT_STREQ(clubs->popup->get_item(0)->get_text(), "All Teams Combined");
    }
}

// A view built for an id that names nobody adds nothing beside the details,
// but the pitching views keep their first menus, made before the player is
// looked for.
TEST_F(PlayerStatsViews, AnIdThatNamesNobodyLeavesOnlyThePitchingMenus)
{
    ASSERT_NE(open(PLAYER_TAB_PROFILE), nullptr);
    struct CASE {
        const char* view;
        void (*build)(PLAYER_PAGE*);
        int32_t menus;
    } cases[] = {
        {"batting", [](PLAYER_PAGE* p) { p->create_batting_stats_view(false, false); }, 0},
        {"pitching", [](PLAYER_PAGE* p) { p->create_pitching_stats_view(false, false); }, 3},
        {"batting splits", [](PLAYER_PAGE* p) { p->create_batting_splits_view(); }, 0},
        {"pitching splits", [](PLAYER_PAGE* p) { p->create_pitching_splits_view(); }, 2},
        {"opponents", [](PLAYER_PAGE* p) { p->create_opponents_batting_splits_view(); }, 0},
    };
    const int32_t shown_id = page->player_id;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.view);
        const int32_t before = int32_t(page->frame->content->children.count());
        page->player_id = 6;  // a deleted player's slot
        c.build(page);
        page->player_id = shown_id;
        const int32_t added = int32_t(page->frame->content->children.count()) - before;
        EXPECT_EQ(added, c.menus);
        for (int32_t i = before; i < page->frame->content->children.count(); ++i)
            EXPECT_NE(dynamic_cast<WM_MENU*>(page->frame->content->children.at(i)), nullptr);
    }
}
