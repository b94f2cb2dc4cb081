// The league statistics page: its menus, link and commands as tables, and
// its views on the league pages' bench with scripted season lines, tabs
// and menu items clicked with the mouse.

#include "pages/league_stats/league_stats_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "model/player/player_sub_records.h"
#include "pages/league/league_pages_test_support.h"
#include "pages/league_stats/league_leader_boards.h"
#include "platform/data_device.h"
#include "platform/local_user.h"
#include "ui/framework/bar_page_opener.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/player_list_panel.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/wm_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using league_pages_test::LEAGUE_ID;
using league_pages_test::LEAGUE_PAGES_BENCH;
using league_pages_test::SEASON;
using wm_test::WM_TEST_BENCH;

// ---- The menus, the items' values and the texts ---------------------------

TEST(LeagueStatsMenus, TheLongMenuComesWithHistoryOrTheDeveloperTools)
{
    // A historical league and the developer tools each lengthen the menu by one entry at its end,
    // from 14 to 15, and shorten the caption of the team tab. The flags are tried one at a time,
    // not together.
    struct CASE {
        uint8_t historical;
        bool developer_tools;
        size_t entries;
        const char* team_caption;
    };
    const CASE cases[] = {
        {0, false, 14, "Team Statistics & Info"},
        {1, false, 15, "Team Statistics"},
        {0, true, 15, "Team Statistics"},
    };
    for (const CASE& c : cases) {
        // A fresh league in every round keeps the flag of one row from reaching the next.
        LEAGUE league;
        league.historical_league = c.historical;
        const std::vector<STATS_MENU_ENTRY> entries = stats_menu_entries(league, c.developer_tools);
        ASSERT_EQ(entries.size(), c.entries);
        // Index 9 is the second main tab: the first one stands at 0 and its eight sub tabs fill 1
        // to 8.
        EXPECT_STREQ(entries[9].caption, c.team_caption);
        EXPECT_EQ(entries[9].id, STATS_VIEW_TEAM_BATTING) << "a main tab opens its first sub tab";
        // Only the last entry is looked at, so the 15th entry must be the accuracy view, and a
        // menu of 14 must not end with it.
        const bool accuracy = std::string(entries.back().caption) == "Historical Simulation Accuracy";
        EXPECT_EQ(accuracy, c.entries == 15);
    }
}

TEST(LeagueStatsMenus, OnlyTheViewsThatCanBeShownAreOffered)
{
    for (bool developer_tools : {false, true}) {
        LEAGUE league;
        std::vector<PANEL_TAB> tabs;
        // The count is returned apart from the vector. The loop below trusts the count while the
        // last check uses the vector's end, so both must describe the same list.
        const int32_t count = stats_tab_list(league, developer_tools, &tabs);
        std::vector<std::string> captions;
        // Two blanks mark a sub tab, so one comparison of strings covers order, caption and
        // nesting together.
        for (int32_t i = 0; i < count; ++i)
            captions.push_back(std::string(tabs[size_t(i)].sub_tab ? "  " : "") + tabs[size_t(i)].caption);
        std::vector<std::string> expected = {"Player Statistics",  "  Batting Leaders",    "  Pitching Leaders",
                                             "  Hot & Cold",       "  Streaks",            "  Projected Batting",
                                             "  Projected Pitching", "  Fielding Leaders", "  Sortable Stats",
                                             developer_tools ? "Team Statistics" : "Team Statistics & Info",
                                             "  Team Batting Statistics", "  Team Pitching Statistics",
                                             "  Team Fielding Statistics", "  Team Finances"};
        if (developer_tools)
            expected.push_back("Historical Simulation Accuracy");
        EXPECT_EQ(captions, expected);
        // A main tab has no view of its own: it carries the id of its first sub tab, here the
        // batting leaders.
        EXPECT_EQ(tabs[0].id, STATS_VIEW_BATTING_LEADERS);
        EXPECT_EQ(tabs.back().id, developer_tools ? STATS_VIEW_ACCURACY : STATS_VIEW_TEAM_FINANCES);
    }
}

TEST(LeagueLeaderBoards, ScopeItemsNeverReachCombined)
{
    // The index counts sub-leagues from 0 and the value is the number of their menu item. The
    // first two have 1 and 2; from the third on it is 40 plus the index, so index 2 gives 42 and
    // index 9 gives 49. A plain index + 1 would give the third sub-league 3, which is Combined.
    struct CASE {
        int32_t index;
        int32_t value;
    };
    const CASE cases[] = {{0, 1}, {1, 2}, {2, 42}, {3, 43}, {9, 49}};
    for (const CASE& c : cases) {
        EXPECT_EQ(scope_item_value(c.index), c.value);
        EXPECT_EQ(scope_of_item_value(c.value), c.index);
    }
    // Two different negatives come back: -1 is the real choice Combined, -2 means that the value
    // is no scope item. 40 and 41 belong to the second kind, since sub-leagues 0 and 1 already
    // have the values 1 and 2.
    EXPECT_EQ(scope_of_item_value(3), -1) << "Combined";
    for (int32_t value : {0, 4, 41, 40, 140, -1})
        EXPECT_EQ(scope_of_item_value(value), -2) << value;
}

TEST(LeagueLeaderBoards, GridSizesFollowTheContentAndTheLineHeight)
{
    // Traced: 1004 gives 984 / 6 = 164, less one 163; 1007 gives 164.5, rounded to 165, less one
    // 164; 1006 gives 164.33 and so 163 again. A width of 20 leaves nothing to share and yields
    // -1, which is not clamped to zero.
    struct CASE {
        int32_t content_width;
        int32_t width;
    };
    // (W - 20) / 6 rounded half away from zero, less one.
    const CASE widths[] = {{1004, 163}, {1007, 164}, {1006, 163}, {20, -1}};
    for (const CASE& c : widths)
        EXPECT_EQ(six_board_width(c.content_width), c.width) << c.content_width;
    // The same height of 188 holds 9, 7 or 6 rows as the font modifier grows. At modifier 0 a
    // single pixel, 78 against 79, decides between no row and the first one.
    struct ROWS {
        int32_t font_size_modifier;
        int32_t height;
        int32_t rows;
    };
    const ROWS rows[] = {{0, 188, 9}, {1, 188, 7}, {2, 188, 6}, {0, 78, 0}, {0, 79, 1}};
    // The row heights are globals that the loop changes. They are saved here and put back at the
    // end, or later tests would lay out their grids with the last modifier.
    const int16_t saved_small = gs_grid_small_row_height;
    const int16_t saved_standard = gs_grid_row_height;
    for (const ROWS& c : rows) {
        // This must run before the check, which reads the small row height it has just set.
        set_grid_row_heights(c.font_size_modifier);
        EXPECT_EQ(leader_board_rows(c.height, gs_grid_small_row_height), c.rows)
            << "modifier " << c.font_size_modifier << ", height " << c.height;
    }
    gs_grid_small_row_height = saved_small;
    gs_grid_row_height = saved_standard;
}

TEST(LeagueLeaderBoards, StreakTexts)
{
    // The star and the year exclude each other: the star belongs to a running streak on a season
    // board, the year in brackets to an all-time board, and there only if it is not 0.
    struct CASE {
        int32_t length;
        bool running;
        bool all_time;
        int32_t year;
        const char* suffix;
        const char* text;
    };
    const CASE cases[] = {
        {23, true, false, 0, " Gms", "23 Gms *"},
        {23, false, false, 0, " Gms", "23 Gms"},
        {41, false, true, 1998, " Gms", "41 Gms (1998)"},
        {41, true, true, 1998, "", "41 (1998)"},  // a row; no mark on an all-time board
        {12, false, true, 0, " Saves", "12 Saves"},
        {7, true, false, 0, "", "7 *"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(streak_value_text(c.length, c.running, c.all_time, c.year, c.suffix), c.text);
}

TEST(LeagueLeaderBoards, FieldingValueTexts)
{
    // Each format has its own rule: zone ratings get a plus sign above zero but none at zero,
    // percentages are multiplied by 100 (0.455 becomes 45.5), and three-place values drop the zero
    // before the point only below one.
    struct CASE {
        CLUB_LEADER_FORMAT format;
        double value;
        const char* text;
    };
    const CASE cases[] = {
        {CLUB_LEADER_ZONE, 4.1, "+4.1"}, {CLUB_LEADER_ZONE, 0.0, "0.0"},    {CLUB_LEADER_ZONE, -3.2, "-3.2"},
        {CLUB_LEADER_PERCENT, 0.455, "45.5"}, {CLUB_LEADER_THREE_PLACES, 1.0, "1.000"},
        {CLUB_LEADER_THREE_PLACES, 0.987, ".987"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(club_leader_number_text(c.format, c.value), c.text) << c.value;
}

// ---- The page on the bench -------------------------------------------------

class LeagueStatsPage : public LEAGUE_PAGES_BENCH {
protected:
    // The bench comes up first, then the page class is registered so that it can be opened by its
    // id, and last the settings that outlive a page are brought to a known state.
    void SetUp() override
    {
        LEAGUE_PAGES_BENCH::SetUp();
        register_league_stats_page();
        reset_settings();
        // The player lists share their filters: another test's must not
        // narrow the sortable list.
        saved_list_settings = player_list_state().list_settings;
        // Default settings let the sortable list show every player a test adds, which its count of
        // players relies on.
        player_list_state().list_settings = PLAYER_LIST_SETTINGS{};
        saved_keep = player_list_state().keep_list_settings;
        player_list_state().keep_list_settings = 0;
    }
    // Undoes SetUp with the bench last. Registering null for the class and its constructor takes
    // the page's id out of use, so that no later test opens this page by it.
    void TearDown() override
    {
        reset_settings();
        player_list_state().list_settings = saved_list_settings;
        player_list_state().keep_list_settings = saved_keep;
        register_page_class(LEAGUE_STATS_PAGE_ID, nullptr);
        register_page_constructor(LEAGUE_STATS_PAGE_ID, nullptr);
        LEAGUE_PAGES_BENCH::TearDown();
    }
    // These settings live in a global user and carry over from page to page, so they are cleared
    // before and after each test. Zero is a real choice: the first sub-league, qualified players,
    // the combined position. Tests that want the whole league set the scope to -1 themselves.
    static void reset_settings()
    {
        local_user.stats_level = local_user.stats_qualifier = 0;
        local_user.stats_rookies_only = 0;
        local_user.leaders_scope = local_user.leaders_players = local_user.leaders_position = 0;
        local_user.team_pitching_staff = 0;
    }

    // Shows a new page and hands back what the content area then holds, not the pointer just made,
    // so that a caller sees the page that is really displayed.
    LEAGUE_STATS_PAGE* open(int32_t view)
    {
        show(new LEAGUE_STATS_PAGE(view));
        frames();
        return shown_page();
    }
    // Runs three frames and ends with the content as the current area, so that each step of a test
    // starts from the same area.
    static void frames()
    {
        for (int32_t i = 0; i < 3; ++i)
            WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
    }
    // Gives null when the content area holds a page of another class. Tests call it again after
    // each choice or tab, since these rebuild or replace the page and an older pointer no longer
    // stands for what is shown.
    static LEAGUE_STATS_PAGE* shown_page()
    {
        return dynamic_cast<LEAGUE_STATS_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }
    // Moves, presses and releases with a frame after each step, so that the window code meets them
    // as separate events. The object is read only for the first move, so it may disappear in the
    // course of the click.
    static void click(const WM_SCREEN_OBJECT* object)
    {
        // The centre is used: an object at x 304 that is 300 wide is clicked at 454.
        WM_TEST_BENCH::move_mouse(object->x + object->width / 2, object->y + object->height / 2);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        WM_TEST_BENCH::frame();
        // Carries out a page change that the click asked for; the frames after it then run on the
        // page now shown.
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        frames();
    }
    static std::string upper(std::string text)
    {
        // toupper is undefined for negative values, so a plain char above 127 has to pass through
        // unsigned char first.
        for (char& c : text)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }
    // The tab of that caption clicked, as a user does; the skin may write
    // captions in capitals.
    static bool click_tab(const char* caption)
    {
        // Empty slots and tabs without text are passed over. The function returns right after the
        // click, because the click may replace the page and with it the list being walked.
        for (WM_BUTTON* tab : shown_page()->panel_frame->tab_buttons)
            if (tab && tab->get_text() && upper(tab->get_text()) == upper(caption)) {
                click(tab);
                return true;
            }
        return false;
    }
    // The menu opened and its item of that text clicked.
    static bool choose(WM_MENU* menu, const std::string& text)
    {
        // A menu the view lacks gives false, so that a test fails on its ASSERT_TRUE instead of
        // crashing here.
        if (!menu || !menu->popup)
            return false;
        // The menu is opened before its items are looked at, since an item can be hit with the
        // mouse only while the popup is on screen. Unlike tab captions, item texts must match
        // exactly, capitals included.
        click(menu);
        for (int32_t i = 0; i < menu->popup->item_count; ++i)
            if (WM_BUTTON* item = menu->popup->get_item(i))
                if (text == item->get_text()) {
                    click(item);
                    return true;
                }
        return false;
    }
    static std::vector<std::string> items_of(WM_MENU* menu)
    {
        // Reads the popup without opening it. A missing menu or popup gives an empty list, and
        // empty slots are left out.
        std::vector<std::string> items;
        for (int32_t i = 0; menu && menu->popup && i < menu->popup->item_count; ++i)
            if (WM_BUTTON* item = menu->popup->get_item(i))
                items.push_back(item->get_text());
        return items;
    }

    static const char* text_of(const WM_SCREEN_OBJECT* object)
    {
        // Boards mix plain texts and clickable names, so both kinds are tried; any other object
        // has no text and gives null.
        if (const auto* label = dynamic_cast<const WM_SCRIPT*>(object))
            return label->get_text();
        if (const auto* button = dynamic_cast<const WM_BUTTON*>(object))
            return button->get_text();
        return nullptr;
    }
    // The board of that title in the frame's content.
    static const WM_SCREEN_OBJECT* board(const std::string& title)
    {
        // A board is recognised by its first child, whose text must equal the title in full. That
        // keeps "Hitting Streak" apart from "All-Time Hitting Streak". Null means that the view
        // has no such board.
        const WM_SCREEN_OBJECT* content = shown_page()->panel_frame->content;
        for (int32_t i = 0; i < content->children.count(); ++i) {
            const WM_SCREEN_OBJECT* box = content->children.at(i);
            if (box->children.count() > 0 && text_of(box->children.at(0)) &&
                title == text_of(box->children.at(0)))
                return box;
        }
        return nullptr;
    }
    // The leader block's texts (headline, name, summaries), then one
    // "rank|name|value" per ranked row.
    static std::vector<std::string> board_lines(const std::string& title)
    {
        // Reading starts at child 1 because child 0 is the title. The children must come in
        // drawing order: leader block first, then rank, name and value of each row.
        std::vector<std::string> lines;
        const WM_SCREEN_OBJECT* box = board(title);
        // A missing board yields one line, not none, so a test that expects 0 lines proves that
        // the board is there and empty.
        if (!box)
            return {"no board " + title};
        std::string row;
        for (int32_t i = 1; i < box->children.count(); ++i) {
            const WM_SCREEN_OBJECT* child = box->children.at(i);
            const char* text = text_of(child);
            if (!text || !*text)
                continue;
            // The upper 90 pixels of a board are the leader's block, where each text becomes a
            // line of its own.
            if (child->y - box->y < 90) {
                lines.push_back(text);
                continue;
            }
            // A text 4 pixels from the left edge is a rank and starts a new row; the others are
            // joined to the row begun before. "2.", "B. Roe, TUC" and "9" become "2.|B. Roe,
            // TUC|9".
            if (child->x - box->x == 4) {
                if (!row.empty())
                    lines.push_back(row);
                row = text;
            } else {
                row += std::string("|") + text;
            }
        }
        // A row is stored only when the next rank turns up, so the last one has to be added here.
        if (!row.empty())
            lines.push_back(row);
        return lines;
    }

    // Innings come in two parts, whole innings and thirds: 180 and 2 are shown as 180.2. The
    // games, starts and earned runs are given by the test, the rest of the line is derived from
    // the whole innings.
    PLAYER* add_pitcher(int32_t id, const char* first, const char* last, TEAM* team, uint8_t g, uint8_t gs,
                        int16_t ip, uint8_t ipf, int16_t er)
    {
        PLAYER* player = add_player(id, first, last, team, 1);
        database->active_players.add(player);
        auto* batting = new BASIC_BATTING_STATS();  // a season line marks him as taking part
        batting->year = SEASON;
        batting->league_id = LEAGUE_ID;
        batting->team_id = team->team_id;
        batting->level_id = 1;
        batting->split_id = 1;
        player->batting_lines.add(batting);
        auto* line = new BASIC_PITCHING_STATS();
        line->year = SEASON;
        line->league_id = LEAGUE_ID;
        line->team_id = team->team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->g = g;
        line->gs = gs;
        line->ip = ip;
        line->ipf = ipf;
        line->er = er;
        // With 180 innings this gives 180 hits, 180 strikeouts, 60 walks and 720 batters faced, so
        // pitchers with equal whole innings are level in these figures too.
        line->ha = int16_t(ip);
        line->k = int16_t(ip);
        line->bb = int16_t(ip / 3);
        line->bf = int16_t(ip * 4);
        player->pitching_lines.add(line);
        return player;
    }
    // A running streak has no end date and has_ended stays 0. Start and end lie in the same year,
    // so a record from 1998 belongs to that year by either date.
    void add_streak(PLAYER* player, uint8_t kind, uint8_t length, bool running, int16_t start_year)
    {
        auto* streak = new PLAYER_STREAK();
        streak->league_id = LEAGUE_ID;
        streak->streak_id = kind;
        streak->value = length;
        streak->has_ended = running ? 0 : 1;
        streak->started.set_date(5, start_year, 1);
        if (!running)
            streak->ended.set_date(6, start_year, 1);
        player->streaks.add(streak);
    }
    // Ten qualified hitters, a power hitter and his equals among them.
    PLAYER_LIST_SETTINGS saved_list_settings;
    // Together with the settings above, this holds the shared player list state for the length of
    // one test; SetUp fills both and TearDown writes them back.
    uint8_t saved_keep = 0;

    // Home runs fall with the index, so hitter 0 leads and hitters 1 and 2 tie at 9. Each plays
    // for a different club, which lets the abbreviation in a row confirm the player.
    std::vector<PLAYER*> add_batting_season()
    {
        const char* names[][2] = {{"Ada", "Quill"}, {"Ben", "Roe"},   {"Cy", "Stone"},  {"Dee", "Tarn"},
                                  {"Eli", "Urso"},  {"Fay", "Vance"}, {"Gus", "Wren"},  {"Hal", "Yates"},
                                  {"Ira", "Zell"},  {"Jo", "Abbot"}};
        const int16_t home_runs[] = {10, 9, 9, 8, 7, 6, 5, 4, 3, 2};
        const char* cities[] = {"Halifax", "Tucson", "Quebec", "Boston", "Victoria", "Reno",
                                "Norfolk", "Eugene", "Portland", "Boise"};
        std::vector<PLAYER*> hitters;
        for (int32_t i = 0; i < 10; ++i)
            hitters.push_back(
                add_hitter(600 + i, names[i][0], names[i][1], club(cities[i]), int16_t(9 + i), home_runs[i]));
        return hitters;
    }
};

TEST_F(LeagueStatsPage, TheLinkKeepsLeagueAndView)
{
    auto* page = new LEAGUE_STATS_PAGE(STATS_VIEW_STREAKS);
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(&link));
    // Two 32-bit numbers, low byte first: the league, then the view, where Streaks is 4. Comparing
    // raw bytes fixes the stored layout, which a mere write and read back would not.
    EXPECT_EQ(std::vector<uint8_t>(link.bytes(), link.bytes() + link.size()),
              (std::vector<uint8_t>{LEAGUE_ID, 0, 0, 0, 4, 0, 0, 0}));
    // Another league is made current first, so that the last check can tell a switch from a value
    // that was already there.
    current_league_id = 1;
    // Writing leaves the link at its end; reading must start from the beginning.
    link.seek(0, false);
    const auto* read = new LEAGUE_STATS_PAGE(&link);
    EXPECT_EQ(read->league_id, LEAGUE_ID);
    EXPECT_EQ(read->view, STATS_VIEW_STREAKS);
    EXPECT_EQ(current_league_id, LEAGUE_ID) << "reading a link switches the current league";
}

TEST_F(LeagueStatsPage, ADamagedLinkLeavesTheBattingLeadersAndTheCurrentLeague)
{
    // The values are written one after the other, so a short list is a link cut off early. What
    // could be read is kept, and the rest falls back to -1 for the league and the batting leaders
    // for the view.
    struct CASE {
        std::vector<int32_t> values;
        int32_t league_id;
        int32_t view;
        const char* error;
        const char* why;
    };
    const CASE cases[] = {
        {{}, -1, STATS_VIEW_BATTING_LEADERS, "unable to read user id", "no league"},
        {{LEAGUE_ID}, LEAGUE_ID, STATS_VIEW_BATTING_LEADERS, "unable to read tab item id", "no view"},
        {{77, 4}, 77, 4, nullptr, "a league that does not exist does not become current"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        current_league_id = 1;
        // Boxes from the row before would otherwise count as this row's message.
        boxes.boxes.clear();
        PAGE_LINK link;
        for (int32_t value : c.values)
            write_long(&link, value);
        link.seek(0, false);
        const auto* read = new LEAGUE_STATS_PAGE(&link);
        EXPECT_EQ(read->league_id, c.league_id);
        EXPECT_EQ(read->view, c.view);
        EXPECT_EQ(current_league_id, 1);
        // The null test comes before the search, because find must not be given a null pointer;
        // the third row expects no message.
        const bool shown = std::any_of(boxes.boxes.begin(), boxes.boxes.end(), [&](const auto& box) {
            return c.error && box.text.find(c.error) != std::string::npos;
        });
        EXPECT_EQ(shown, c.error != nullptr);
    }
}

TEST_F(LeagueStatsPage, AnAbsurdViewShowsTheFrameAlone)
{
    // Values below, above and at zero that match no view: the page keeps the number it was given
    // and leaves the frame's content empty.
    for (int32_t view : {0, 99, -5}) {
        LEAGUE_STATS_PAGE* page = open(view);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->panel_frame, nullptr) << view;
        EXPECT_EQ(page->panel_frame->content->children.count(), 0) << view;
        EXPECT_EQ(page->view, view);
    }
}

TEST_F(LeagueStatsPage, AMissingCurrentLeagueFallsBackToTheMainLeague)
{
    // No league has this id, so the page has to correct both its own league and the global one; a
    // page that changed only itself would fail the last check.
    current_league_id = 99;
    LEAGUE_STATS_PAGE* page = open(STATS_VIEW_BATTING_LEADERS);
    ASSERT_NE(page->panel_frame, nullptr) << "the page is built, the program goes on";
    LEAGUE* main = DATABASE::get_main_league(database);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(page->league_id, main->league_id);
    EXPECT_EQ(current_league_id, main->league_id);
}

TEST_F(LeagueStatsPage, TheBarsOpenThePageOnItsViewForTheCurrentLeague)
{
    // The settings start at level 0, so a 3 found afterwards can only come from the league.
    league->league_level = 3;
    ASSERT_TRUE(open_bar_page(LEAGUE_STATS_PAGE_ID, STATS_VIEW_FIELDING_LEADERS));
    // Opening from a bar only asks for the page; the area switch puts it in place, and without it
    // shown_page would not find it.
    wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
    frames();
    LEAGUE_STATS_PAGE* page = shown_page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->view, STATS_VIEW_FIELDING_LEADERS);
    EXPECT_EQ(page->league_id, LEAGUE_ID);
    EXPECT_EQ(local_user.stats_level, 3) << "the league's level for the player lists";
}

TEST_F(LeagueStatsPage, CommandsStoreTheirChoice)
{
    LEAGUE_STATS_PAGE* page = open(STATS_VIEW_BATTING_LEADERS);
    // The pointer to member names the setting a row looks at, so one loop can check fields of
    // different meaning.
    struct CASE {
        int32_t code;
        int32_t value;
        int32_t result;
        int32_t LOCAL_USER::*setting;
        int32_t expected;
    };
    // The rows build on each other and must stay in this order. Value 26 stores position 6, and
    // the later rows for 31 and for code 99 expect that 6 to be untouched; 9 likewise leaves the 3
    // that 13 stored.
    const CASE cases[] = {
        {STATS_CODE_VIEW_MENU, 1, WM_RESULT_REBUILD_PAGE, &LOCAL_USER::leaders_scope, 0},
        {STATS_CODE_VIEW_MENU, 2, WM_RESULT_REBUILD_PAGE, &LOCAL_USER::leaders_scope, 1},
        {STATS_CODE_VIEW_MENU, 3, WM_RESULT_REBUILD_PAGE, &LOCAL_USER::leaders_scope, -1},
        {STATS_CODE_VIEW_MENU, 44, WM_RESULT_REBUILD_PAGE, &LOCAL_USER::leaders_scope, 4},
        {STATS_CODE_VIEW_MENU, 8, WM_RESULT_REBUILD_PAGE, &LOCAL_USER::team_pitching_staff, 2},
        {STATS_CODE_VIEW_MENU, 13, WM_RESULT_REBUILD_PAGE, &LOCAL_USER::leaders_players, 3},
        {STATS_CODE_VIEW_MENU, 26, WM_RESULT_REBUILD_PAGE, &LOCAL_USER::leaders_position, 6},
        {STATS_CODE_VIEW_MENU, 31, WM_RESULT_NONE, &LOCAL_USER::leaders_position, 6},
        {STATS_CODE_VIEW_MENU, 9, WM_RESULT_NONE, &LOCAL_USER::leaders_players, 3},
        {STATS_CODE_QUALIFIER, 2, WM_RESULT_REBUILD_PAGE, &LOCAL_USER::stats_qualifier, 2},
        {STATS_CODE_QUALIFIER, 7, WM_RESULT_NONE, &LOCAL_USER::stats_qualifier, 2},
        // Another code with a menu's value sets nothing.
        {99, 20, WM_RESULT_NONE, &LOCAL_USER::leaders_position, 6},
    };
    for (const CASE& c : cases) {
        // The handler is called directly and its result only compared, so the page is not rebuilt
        // and the same pointer serves for all rows.
        EXPECT_EQ(page->handle_page(nullptr, c.code, c.value), c.result) << c.code << " " << c.value;
        EXPECT_EQ(local_user.*c.setting, c.expected) << c.code << " " << c.value;
    }
    EXPECT_EQ(page->handle_page(nullptr, STATS_CODE_ROOKIES, 1), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(local_user.stats_rookies_only, 1);
    // Only 1 turns the rookies filter on; any other value tried here, such as 5, turns it off and
    // still asks for a rebuild.
    EXPECT_EQ(page->handle_page(nullptr, STATS_CODE_ROOKIES, 5), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(local_user.stats_rookies_only, 0);
}

TEST_F(LeagueStatsPage, TheBattingLeadersRankTiesAndChooseWithTheMouse)
{
    add_batting_season();
    LEAGUE_STATS_PAGE* page = open(STATS_VIEW_BATTING_LEADERS);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->scope_menu, nullptr);
    ASSERT_NE(page->players_menu, nullptr);
    ASSERT_NE(page->position_menu, nullptr);
    // Positions are measured from the content's left edge, which keeps the checks independent of
    // where the frame lies. The three menus stand 304 pixels apart.
    const int32_t left = page->panel_frame->content->x;
    EXPECT_EQ(page->scope_menu->x - left, 0);
    EXPECT_EQ(page->players_menu->x - left, 304);
    EXPECT_EQ(page->position_menu->x - left, 608);
    EXPECT_STREQ(page->scope_menu->get_text(), "League Scope: Atlantic Conference");
    EXPECT_EQ(items_of(page->scope_menu),
              (std::vector<std::string>{"Combined", "Atlantic Conference", "Pacific Conference"}));
    EXPECT_EQ(items_of(page->position_menu),
              (std::vector<std::string>{"Combined", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"}));

    ASSERT_TRUE(choose(page->scope_menu, "Combined"));
    // The choice rebuilt the page, so its menus must be read from the new one.
    page = shown_page();
    EXPECT_EQ(local_user.leaders_scope, -1);
    EXPECT_STREQ(page->scope_menu->get_text(), "League Scope: Combined");
    // 10, 9, 9, 8 home runs: ranks 1, 2, 2, 4.
    const std::vector<std::string> home_runs = board_lines("Home Runs");
    // Four texts of the leader and three ranked rows are read below; the assertion stops the test
    // before an index runs past the end.
    ASSERT_GE(home_runs.size(), 7u);
    EXPECT_EQ(home_runs[0], "10 HR");
    EXPECT_EQ(home_runs[1], "A. Quill, HAL");
    EXPECT_EQ(home_runs[2], ".225 AVG - 10 HR");
    EXPECT_EQ(home_runs[3], "30 RBI - 0 SB");
    EXPECT_EQ(home_runs[4], "2.|B. Roe, TUC|9");
    EXPECT_EQ(home_runs[5], "2.|C. Stone, QUE|9");
    EXPECT_EQ(home_runs[6], "4.|D. Tarn, BOS|8");
}

TEST_F(LeagueStatsPage, AThirdSubLeagueIsChosenWithoutReachingCombined)
{
    add_batting_season();
    // Added last, the new sub-league has index 2 and therefore the item value 42. With 3 the click
    // would have chosen Combined and stored -1 instead of 2.
    auto* north = new SUB_LEAGUE();
    north->name.set("Northern Conference");
    league->sub_leagues.add(north);
    LEAGUE_STATS_PAGE* page = open(STATS_VIEW_BATTING_LEADERS);
    EXPECT_EQ(items_of(page->scope_menu), (std::vector<std::string>{"Combined", "Atlantic Conference",
                                                                    "Pacific Conference", "Northern Conference"}));
    ASSERT_TRUE(choose(page->scope_menu, "Northern Conference"));
    EXPECT_EQ(local_user.leaders_scope, 2);
    EXPECT_STREQ(shown_page()->scope_menu->get_text(), "League Scope: Northern Conference");
    EXPECT_EQ(board_lines("Home Runs").size(), 0u) << "no club plays in it";
    // A scope the league does not have shows every sub-league.
    local_user.leaders_scope = 7;
    page = open(STATS_VIEW_BATTING_LEADERS);
    EXPECT_EQ(local_user.leaders_scope, -1);
    EXPECT_STREQ(page->scope_menu->get_text(), "League Scope: Combined");
}

TEST_F(LeagueStatsPage, FewerThanTwoSubLeaguesShowNoScopeMenu)
{
    add_batting_season();
    // The list owns its sub-leagues: it is shortened and restored in place.
    const int32_t sub_leagues = league->sub_leagues.count;
    league->sub_leagues.count = 1;
    // Starting from -1 shows that the page itself moves the scope to 0: with a single sub-league
    // there is nothing to combine and no menu to choose from, and the players menu takes the free
    // place on the left.
    local_user.leaders_scope = -1;
    LEAGUE_STATS_PAGE* page = open(STATS_VIEW_BATTING_LEADERS);
    EXPECT_EQ(page->scope_menu, nullptr);
    EXPECT_EQ(page->players_menu->x - page->panel_frame->content->x, 0);
    EXPECT_EQ(local_user.leaders_scope, 0);
    EXPECT_EQ(board_lines("Home Runs")[1], "A. Quill, HAL") << "the first sub-league's players";
    // Without any sub-league the boards show their titles alone.
    league->sub_leagues.count = 0;
    page = open(STATS_VIEW_PITCHING_LEADERS);
    EXPECT_EQ(page->scope_menu, nullptr);
    ASSERT_NE(board("Earned Run Average"), nullptr);
    EXPECT_EQ(board_lines("Earned Run Average").size(), 0u);
    league->sub_leagues.count = sub_leagues;
}

TEST_F(LeagueStatsPage, APositionTheMenuLacksIsShownOrDropped)
{
    // The last field is the setting after the page was opened. 10 is kept although the menu has no
    // item for it, while 77 and -3 are set back to 0, so a bad value does not live on.
    struct CASE {
        int32_t position;
        const char* caption;
        int32_t kept;
    };
    // The designated hitter comes from other screens' choices.
    const CASE cases[] = {{10, "Position: DH", 10}, {6, "Position: SS", 6}, {77, "Position: Combined", 0},
                          {-3, "Position: Combined", 0}};
    for (const CASE& c : cases) {
        local_user.leaders_position = c.position;
        LEAGUE_STATS_PAGE* page = open(STATS_VIEW_BATTING_LEADERS);
        ASSERT_NE(page->position_menu, nullptr);
        EXPECT_STREQ(page->position_menu->get_text(), c.caption);
        EXPECT_EQ(local_user.leaders_position, c.kept);
    }
}

TEST_F(LeagueStatsPage, ARowEqualToTheLeaderSharesHisRank)
{
    add_hitter(701, "Kim", "Ash", club("Halifax"), 12, 6);
    add_hitter(702, "Lou", "Birch", club("Tucson"), 12, 6);
    local_user.leaders_scope = -1;
    open(STATS_VIEW_BATTING_LEADERS);
    const std::vector<std::string> home_runs = board_lines("Home Runs");
    // These two are the only players, so the board holds exactly the leader's four texts and one
    // row.
    ASSERT_EQ(home_runs.size(), 5u);
    EXPECT_EQ(home_runs[1], "K. Ash, HAL") << "equal values by last name";
    EXPECT_EQ(home_runs[4], "1.|L. Birch, TUC|6");
}

TEST_F(LeagueStatsPage, ProjectedLeadersRankTheWholeLeagueAndKeepThatScope)
{
    add_batting_season();
    // Both settings are given values this view does not use, so the checks below show that opening
    // it changes them to 0 and -1.
    local_user.leaders_scope = 1;
    local_user.leaders_players = 3;  // left by the pitching view
    LEAGUE_STATS_PAGE* page = open(STATS_VIEW_PROJECTED_BATTING);
    EXPECT_EQ(page->scope_menu, nullptr);
    ASSERT_NE(page->players_menu, nullptr);
    EXPECT_EQ(page->players_menu->x - page->panel_frame->content->x, 0) << "the players menu moves to the left";
    EXPECT_STREQ(page->players_menu->get_text(), "Players: Qualified Players");
    EXPECT_EQ(local_user.leaders_players, 0);
    EXPECT_EQ(local_user.leaders_scope, -1);
    // Going back by the tab shows that the reset is lasting: the scope menu returns with Combined,
    // not with the sub-league set at the start.
    ASSERT_TRUE(click_tab("Batting Leaders"));
    page = shown_page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->view, STATS_VIEW_BATTING_LEADERS);
    ASSERT_NE(page->scope_menu, nullptr);
    EXPECT_STREQ(page->scope_menu->get_text(), "League Scope: Combined");
}

TEST_F(LeagueStatsPage, ATabResetsThePositionButKeepsThePlayersChoice)
{
    add_batting_season();
    LEAGUE_STATS_PAGE* page = open(STATS_VIEW_BATTING_LEADERS);
    // This stores 1, which the pitching view reads as Qualified Relievers. The number is shared
    // and only its caption depends on the view, so going back to batting shows the rookies again.
    ASSERT_TRUE(choose(page->players_menu, "Qualified Rookies"));
    ASSERT_TRUE(choose(shown_page()->position_menu, "SS"));
    EXPECT_EQ(local_user.leaders_position, 6);
    EXPECT_STREQ(shown_page()->position_menu->get_text(), "Position: SS");
    ASSERT_TRUE(click_tab("Pitching Leaders"));
    EXPECT_EQ(shown_page()->view, STATS_VIEW_PITCHING_LEADERS);
    EXPECT_EQ(local_user.leaders_position, 0);
    EXPECT_STREQ(shown_page()->players_menu->get_text(), "Players: Qualified Relievers")
        << "one players kind for every leader view";
    ASSERT_TRUE(click_tab("Batting Leaders"));
    EXPECT_STREQ(shown_page()->players_menu->get_text(), "Players: Qualified Rookies");
    EXPECT_STREQ(shown_page()->position_menu->get_text(), "Position: Combined");
}

TEST_F(LeagueStatsPage, PitchingBoardsRankInningsAndLowestFirstTies)
{
    TEAM* halifax = club("Halifax");
    // The first two differ only in the thirds of an inning, 180.2 against 180.1, and share rank 1
    // because ranks compare whole innings. The other two allowed no earned run and tie at 0.00,
    // where Young comes before Adams.
    add_pitcher(801, "Al", "Baker", halifax, 30, 30, 180, 2, 60);
    add_pitcher(802, "Bo", "Cole", halifax, 30, 30, 180, 1, 70);
    add_pitcher(803, "Cal", "Adams", halifax, 5, 0, 6, 0, 0);
    add_pitcher(804, "Dan", "Young", halifax, 5, 0, 5, 0, 0);
    local_user.leaders_scope = -1;
    local_user.leaders_players = 3;  // all pitchers
    LEAGUE_STATS_PAGE* page = open(STATS_VIEW_PITCHING_LEADERS);
    ASSERT_NE(page->players_menu, nullptr);
    EXPECT_STREQ(page->players_menu->get_text(), "Players: All Pitchers");
    EXPECT_EQ(page->position_menu, nullptr);

    const std::vector<std::string> innings = board_lines("Innings Pitched");
    ASSERT_GE(innings.size(), 5u);
    EXPECT_EQ(innings[0], "180.2 IP");
    EXPECT_EQ(innings[1], "A. Baker, HAL");
    EXPECT_EQ(innings[4], "1.|B. Cole, HAL|180.1") << "whole innings share the rank";
    // Two earned run averages of 0.00: both first, Z to A.
    const std::vector<std::string> era = board_lines("Earned Run Average");
    ASSERT_GE(era.size(), 5u);
    EXPECT_EQ(era[0], "0.00 ERA");
    EXPECT_EQ(era[1], "D. Young, HAL");
    EXPECT_EQ(era[4], "1.|C. Adams, HAL|0.00");
}

TEST_F(LeagueStatsPage, RelieversStartFewerThanHalfTheirGames)
{
    TEAM* halifax = club("Halifax");
    struct CASE {
        uint8_t g;
        uint8_t gs;
        bool reliever;
    };
    // Half the games is counted in whole games: 5 starts of 11 are not below
    // 11 / 2 = 5, and a single relief outing is not below 1 / 2 = 0.
    const CASE cases[] = {{12, 5, true}, {11, 5, false}, {10, 5, false}, {1, 0, false}, {20, 20, false}};
    constexpr int32_t COUNT = int32_t(std::size(cases));
    // The last name is one letter taken from the index, so a row of the table can be found on the
    // board as "R. A, HAL", "R. B, HAL" and so on.
    for (int32_t i = 0; i < COUNT; ++i)
        add_pitcher(810 + i, "Rel", std::string(1, char('A' + i)).c_str(), halifax, cases[i].g, cases[i].gs, 20, 0, 5);
    local_user.leaders_scope = -1;
    local_user.leaders_players = 1;
    LEAGUE_STATS_PAGE* page = open(STATS_VIEW_PITCHING_LEADERS);
    EXPECT_STREQ(page->players_menu->get_text(), "Players: Qualified Relievers");
    // The boards depend on the kind of pitcher: relievers get games pitched in place of games
    // started, and the choice at the end turns this round.
    EXPECT_EQ(board("Games Started"), nullptr);
    const std::vector<std::string> games = board_lines("Games Pitched");
    // All lines are joined before the search, so a pitcher is found whether he leads the board or
    // stands in a ranked row.
    std::string listed;
    for (const std::string& line : games)
        listed += line + ";";
    for (int32_t i = 0; i < COUNT; ++i) {
        const std::string name = std::string("R. ") + char('A' + i) + ", HAL";
        EXPECT_EQ(listed.find(name) != std::string::npos, cases[i].reliever)
            << int(cases[i].g) << " G, " << int(cases[i].gs) << " GS";
    }
    ASSERT_TRUE(choose(page->players_menu, "Qualified Starting Pitchers"));
    EXPECT_NE(board("Games Started"), nullptr);
    EXPECT_EQ(board("Games Pitched"), nullptr);
}

TEST_F(LeagueStatsPage, StreakBoardsMarkRunningStreaksAndGiveTheRecordsYear)
{
    PLAYER* running = add_hitter(901, "Max", "Orr", club("Halifax"), 12, 1);
    PLAYER* ended = add_hitter(902, "Ned", "Abel", club("Tucson"), 12, 1);
    PLAYER* record = add_hitter(903, "Oz", "Pike", club("Quebec"), 12, 1);
    // Orr and Abel both have 23, and Abel would come first by name, so Orr in the lead shows that
    // a running streak goes before the name. Pike's 41 belongs to 1998 and counts only on the
    // all-time board; his 5 of this season ranks third, after two players sharing first.
    add_streak(running, 0, 23, true, SEASON);
    add_streak(ended, 0, 23, false, SEASON);
    add_streak(record, 0, 41, false, 1998);
    add_streak(record, 0, 5, false, SEASON);
    LEAGUE_STATS_PAGE* page = open(STATS_VIEW_STREAKS);
    EXPECT_EQ(page->scope_menu, nullptr);
    EXPECT_EQ(page->players_menu, nullptr);
    const std::vector<std::string> season = board_lines("Hitting Streak");
    // Four texts of the leader and two ranked rows.
    ASSERT_GE(season.size(), 6u);
    EXPECT_EQ(season[0], "23 Gms *");
    EXPECT_EQ(season[1], "M. Orr, HAL") << "a running streak first among equals";
    EXPECT_EQ(season[4], "1.|N. Abel, TUC|23");
    EXPECT_EQ(season[5], "3.|O. Pike, QUE|5");
    const std::vector<std::string> all_time = board_lines("All-Time Hitting Streak");
    ASSERT_GE(all_time.size(), 2u);
    EXPECT_EQ(all_time[0], "41 Gms (1998)");
    EXPECT_EQ(all_time[1], "O. Pike, QUE");
}

TEST_F(LeagueStatsPage, TheFieldingViewHasNoPlayersMenuAndResetsTheKind)
{
    const std::vector<PLAYER*> hitters = add_batting_season();
    // Shortstops' lines: innings, chances and errors.
    for (int32_t i = 0; i < 10; ++i) {
        PLAYER* player = hitters[size_t(i)];
        auto* line = new BASIC_FIELDING_STATS();
        line->year = SEASON;
        line->league_id = LEAGUE_ID;
        line->team_id = player->team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->position = 6;
        line->g = 10;
        // The first and the last hitter have 150 whole innings, the others 81 to 88. The last has
        // one third more, so he is shown with 150.2 and the first follows at 150.1 with the same
        // rank.
        line->ip = int16_t(i == 0 || i == 9 ? 150 : 80 + i);
        line->ipf = int16_t(i == 9 ? 2 : 1);
        line->po = int16_t(15 + i);
        line->a = int16_t(25 + 2 * i);
        line->e = int16_t(i % 3);
        // Chances are the sum of putouts, assists and errors, which keeps the line consistent: for
        // index 4 it is 19 + 33 + 1 = 53.
        line->tc = int16_t(line->po + line->a + line->e);
        line->dp = int16_t(i / 2);
        player->fielding_lines.add(line);
    }
    local_user.leaders_scope = -1;
    // A kind left by another view has no menu here to change it, so the page must return it to 0.
    local_user.leaders_players = 2;
    LEAGUE_STATS_PAGE* page = open(STATS_VIEW_FIELDING_LEADERS);
    EXPECT_EQ(page->players_menu, nullptr);
    ASSERT_NE(page->position_menu, nullptr);
    // The position menu moves up to the second place, where other views have the players menu.
    EXPECT_EQ(page->position_menu->x - page->panel_frame->content->x, 304);
    EXPECT_EQ(local_user.leaders_players, 0);
    const std::vector<std::string> innings = board_lines("Innings Played");
    ASSERT_GE(innings.size(), 3u);
    EXPECT_EQ(innings[0], "150.2 IP");
    EXPECT_EQ(innings[1], "J. Abbot, BOI");
    EXPECT_EQ(innings[2], "1.|A. Quill, HAL|150.1") << "whole innings share the rank";
    EXPECT_NE(board("Passed Balls"), nullptr);
}

TEST_F(LeagueStatsPage, SortableStatsApplyQualifierAndRookiesTogether)
{
    TEAM* halifax = club("Halifax");
    PLAYER* rookie = add_hitter(951, "Pat", "Rook", halifax, 10, 1);
    PLAYER* veteran = add_hitter(952, "Vic", "Old", halifax, 10, 1);
    // Each filter has one player to remove: the service days rule Vic out as a rookie, and five
    // plate appearances leave Sam below the batting qualifier. Only Pat passes both, so one filter
    // replacing the other would show up in the count.
    veteran->mlb_service_days = 900;
    PLAYER* part_timer = add_hitter(953, "Sam", "Few", halifax, 2, 0);
    // The list hands out its entries as a more general type, hence the cast. Index 0 is the
    // batting line that add_hitter gave him.
    static_cast<BASIC_BATTING_STATS*>(part_timer->batting_lines.get(0))->pa = 5;
    LEAGUE_STATS_PAGE* page = open(STATS_VIEW_SORTABLE);
    ASSERT_NE(page->player_list_panel, nullptr);
    ASSERT_NE(page->qualifier_menu, nullptr);
    ASSERT_NE(page->rookies_menu, nullptr);
    EXPECT_EQ(page->players.count, 3);
    ASSERT_TRUE(choose(page->rookies_menu, "Only Rookies"));
    // The second menu is taken from the page rebuilt by the first choice. The item's long text is
    // shortened on the button, as the check below shows.
    ASSERT_TRUE(choose(shown_page()->qualifier_menu, "Batting Qualifiers (3.1 PA per team game)"));
    page = shown_page();
    // The button bar writes its menus in capitals.
    EXPECT_EQ(upper(page->qualifier_menu->get_text()), "QUALIFY: BATTING QUALIFIERS");
    EXPECT_EQ(upper(page->rookies_menu->get_text()), "PLAYERS: ONLY ROOKIES");
    // The count is asserted first, since the next line reads entry 0.
    ASSERT_EQ(page->players.count, 1);
    EXPECT_EQ(page->players.get(0), rookie);
}

}  // namespace
