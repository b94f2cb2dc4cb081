/*
 * Checks the top bar's popup menus: where a popup lands, how some texts and heights are worked
 * out, which entries a given game state brings, and how the mouse opens and closes them. The
 * fixture builds one menu over a small game and reads its popup back through the visible texts. A
 * test then changes the world, a league, a team or the manager and calls build_entries() again,
 * because entries show the state at the time they were built. The mouse tests work the bar's own
 * game menu frame by frame. Globals such as current_database, wm_menu_mode and the registered
 * screen openers outlive a test body, so they are put back after use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "ui/app/top_bar_test_support.h"
#include "ui/menus/complex_menu.h"
#include "ui/menus/menu_screens.h"
#include "ui/framework/page_factory.h"
#include "ui/menus/complex_menu_parts.h"
#include "ui/skin_names.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/app/screen_ports.h"
#include "ui/wm/wm_test_bench.h"

namespace {

TEST(ComplexMenuPlacement, BelowAboveAndBesideTheButtonWithinTheScreen)
{
    // x, y, w and h are the button's rectangle, pw and ph the popup's size; the expected placement
    // can differ from the one asked for when the popup has no room there.
    struct CASE {
        const char* what;
        int32_t placement, x, y, w, h, pw, ph;
        int32_t expected_placement, expected_x, expected_y;
    };
    // Below, the popup starts 4 left of the button and 4 under it: x 100 - 4 = 96, y 40 + 32 + 4 =
    // 76. Above, it keeps the button's x and ends 4 over it: 700 - 340 - 4 = 356. Beside the
    // button there is no gap: right starts at 100 + 100 = 200, left at 700 - 300 = 400, both at
    // the button's own y.
    const CASE cases[] = {
        {"room below", COMPLEX_MENU_BELOW, 100, 40, 100, 32, 460, 340, COMPLEX_MENU_BELOW, 96, 76},
        {"near the bottom: above", COMPLEX_MENU_BELOW, 100, 700, 100, 32, 460, 340, COMPLEX_MENU_ABOVE, 100, 356},
        {"fits neither: below", COMPLEX_MENU_BELOW, 100, 300, 100, 32, 460, 600, COMPLEX_MENU_BELOW, 96, 336},
        {"right edge: ends at the last column", COMPLEX_MENU_BELOW, 900, 40, 100, 32, 460, 340, COMPLEX_MENU_BELOW,
         1023 - 460, 76},
        {"above without room: back below", COMPLEX_MENU_ABOVE, 100, 40, 100, 32, 460, 340, COMPLEX_MENU_BELOW, 96,
         76},
        {"left without room: right", COMPLEX_MENU_LEFT, 100, 40, 100, 32, 300, 340, COMPLEX_MENU_RIGHT, 200, 40},
        {"right without room: left", COMPLEX_MENU_RIGHT, 700, 40, 100, 32, 300, 340, COMPLEX_MENU_LEFT, 400, 40},
    };
    // The last row but one shows why a side flips: left of x 100 a popup 300 wide would start at
    // -200. In the last row the right side would need 700 + 100 + 300 = 1100 columns of 1024.
    for (const CASE& c : cases) {
        int32_t px = -1, py = -1;
        const int32_t placement = place_complex_popup(c.placement, c.x, c.y, c.w, c.h, c.pw, c.ph, 1024, 768, &px, &py);
        EXPECT_EQ(placement, c.expected_placement) << c.what;
        EXPECT_EQ(px, c.expected_x) << c.what;
        EXPECT_EQ(py, c.expected_y) << c.what;
    }
}

TEST(ComplexMenuTexts, AlmanacFolderNamesReadAsTitles)
{
    char text[64];
    // The part "almanac_" turns into "Almanac " wherever it stands in the name, while other
    // underscores stay, as the "my_" below shows. A null name gives an empty text rather than
    // leaving the buffer as it was.
    almanac_menu_text("almanac_2015", text, int32_t(sizeof text));
    EXPECT_STREQ(text, "Almanac 2015");
    almanac_menu_text("my_almanac_1", text, int32_t(sizeof text));
    EXPECT_STREQ(text, "my_Almanac 1");
    almanac_menu_text(nullptr, text, int32_t(sizeof text));
    EXPECT_STREQ(text, "");
}

TEST(ComplexMenuTexts, PlayMenuIsCutToTheScreenLessHundredAndTwenty)
{
    int32_t grid = 0;
    // 20 rows of 20 need 20 * 17 + 80 = 420, which fits into 768 - 120 = 648, so the grid is not
    // limited and the 0 set above must become -1.
    EXPECT_EQ(play_menu_height(768, 20, 20, 0, &grid), 20 * 17 + 80);
    EXPECT_EQ(grid, -1);
    EXPECT_EQ(play_menu_height(768, 20, 20, 1, &grid), 20 * 17 + 20 + 80);
    // 30 rows need 20 * 27 + 80 = 620, more than 600 - 120 = 480; the popup is cut to 480 and the
    // grid to 600 - 200 = 400.
    EXPECT_EQ(play_menu_height(600, 20, 30, 0, &grid), 480);
    EXPECT_EQ(grid, 400);
}

// The menus over the top bar's small game: one league (Northern League, NL)
// of Wexford, Ashby and Carlow, the manager running Wexford.
class ComplexMenus : public top_bar_test::TOP_BAR_BENCH {
protected:
    void TearDown() override
    {
        // The menu goes first, so that its destructor still runs with the bench and its game in
        // place.
        menu.reset();
        TOP_BAR_BENCH::TearDown();
    }

    COMPLEX_MENU_POPUP* build(int32_t kind, int32_t subject = 0)
    {
        // The old menu is destroyed before the new one is made, so two never exist side by side. A
        // popup pointer from an earlier build() must not be used after this.
        menu.reset();
        int32_t cached = -1;
        // The popup belongs to the menu kept in the fixture; callers get a plain pointer and must
        // not delete it.
        menu = std::make_unique<COMPLEX_MENU>(get_style_set(nullptr, STYLE_TOP_MENU_DUVA, &wm_skin, &cached), 100, 40,
                                              299, 71, "MENU", kind, subject);
        return menu->popup;
    }

    static std::vector<WM_GRID*> grids(const COMPLEX_MENU_POPUP* popup)
    {
        std::vector<WM_GRID*> found;
        // A popup without a canvas gives an empty list. The grids come in the order of the
        // canvas's children, and the tests rely on it when they index them as columns.
        for (int32_t i = 0; popup->canvas && i < popup->canvas->children.count(); ++i) {
            if (auto* grid = dynamic_cast<WM_GRID*>(popup->canvas->children.at(i)))
                found.push_back(grid);
        }
        return found;
    }
    // The texts of a grid's cells, row by row ("" for a spacer).
    static std::vector<std::string> cells(const WM_GRID* grid)
    {
        std::vector<std::string> texts;
        for (int32_t r = 0; r < grid->row_count; ++r) {
            std::string line;
            // The cells of a row are joined without anything between them, so a label matches in
            // row_of() only when the other cells of its row have no text.
            for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c)
                line += text_of(grid->rows[r]->cells[c]);
            texts.push_back(line);
        }
        return texts;
    }
    // The row of the entry in its grid; -1 when the popup has none.
    static int32_t row_of(const COMPLEX_MENU_POPUP* popup, const std::string& label)
    {
        // The grids are searched in order and the first match wins. The number is the row within
        // that grid and does not tell which grid it was.
        for (WM_GRID* grid : grids(popup)) {
            const std::vector<std::string> texts = cells(grid);
            for (size_t r = 0; r < texts.size(); ++r) {
                if (texts[r] == label)
                    return int32_t(r);
            }
        }
        return -1;
    }
    // Looks at grid rows only; a text placed straight on the canvas is not found this way. For a
    // drop-down use drop_down(), for the button itself entry().
    static bool has(const COMPLEX_MENU_POPUP* popup, const std::string& label) { return row_of(popup, label) >= 0; }
    static WM_BUTTON* entry(const COMPLEX_MENU_POPUP* popup, const std::string& label)
    {
        // Searches the popup's own list of entries instead of its grids, by the exact text. The
        // cast is unchecked, so it relies on the list holding buttons only.
        for (int32_t i = 0; i < popup->entries.count; ++i) {
            auto* button = static_cast<WM_BUTTON*>(popup->entries.get(i));
            if (button->get_text() == label)
                return button;
        }
        return nullptr;
    }
    static WM_MENU* drop_down(const COMPLEX_MENU_POPUP* popup, const std::string& starting)
    {
        // A drop-down may sit on the canvas itself or in a grid cell, so both are gathered, the
        // canvas's children first.
        std::vector<WM_SCREEN_OBJECT*> candidates;
        for (int32_t i = 0; popup->canvas && i < popup->canvas->children.count(); ++i)
            candidates.push_back(popup->canvas->children.at(i));
        for (WM_GRID* grid : grids(popup)) {
            for (int32_t r = 0; r < grid->row_count; ++r)
                for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c)
                    candidates.push_back(grid->rows[r]->cells[c]);
        }
        for (WM_SCREEN_OBJECT* object : candidates) {
            // The cast gives null for other kinds of object and for a null cell, so both are
            // passed over. Only the start of the text is compared, because the rest can carry the
            // current choice, as in "Act as...  (Currently: WEX)".
            auto* found = dynamic_cast<WM_MENU*>(object);
            if (found && std::string(found->get_text()).rfind(starting, 0) == 0)
                return found;
        }
        return nullptr;
    }
    // A drop-down's items as "text" or "|text" for one after a separator.
    static std::vector<std::string> items_of(WM_MENU* drop)
    {
        std::vector<std::string> items;
        bool separator = false;
        // A null drop-down or one without a popup gives an empty list, so a comparison fails
        // instead of crashing. The bound of 64 ends the loop, since a null item alone does not
        // mean the end.
        for (int32_t i = 0; drop && drop->popup && i < 64; ++i) {
            WM_BUTTON* item = drop->popup->get_item(i);
            if (!item) {
                // A null item below item_count is a separator, one at or past it is beyond the
                // list. The mark waits for the next real item: an item, a null and an item read as
                // "A", "|B"; a separator at the very end leaves no trace.
                separator = i < drop->popup->item_count;
                continue;
            }
            items.push_back((separator ? "|" : "") + std::string(item->get_text()));
            separator = false;
        }
        return items;
    }

    void go_online(bool commissioner)
    {
        // Only changes the state; a popup already built keeps its entries until build_entries()
        // runs again.
        game->world->settings.online_league_mode = 1;
        manager->set_commissioner_mode(commissioner);
    }

    std::unique_ptr<COMPLEX_MENU> menu;
};

TEST_F(ComplexMenus, OnlineWithoutRightsHidesTheCommissionersEntries)
{
    make_game();
    struct CASE {
        bool online, commissioner, shown;
    };
    const char* game_entries[] = {"Database Info & Tools", "Setup & Options", "Save as Quickstart"};
    const char* manager_entries[] = {"Resign from Team", "Available Jobs", "Add / Edit Human Manager"};
    // Rights matter only online: offline without them the entries stand, online without them they
    // go, online with them they are back.
    for (const CASE& c : {CASE{false, false, true}, CASE{true, false, false}, CASE{true, true, true}}) {
        game->world->settings.online_league_mode = c.online ? 1 : 0;
        manager->set_commissioner_mode(c.commissioner);
        // The manager has to run team 1 in the game's eyes, or "Resign from Team" would be missing
        // whatever the rights are.
        game->get_team(1)->human_team = 1;
        game->get_team(1)->human_id = manager->id;
        COMPLEX_MENU_POPUP* popup = build(COMPLEX_MENU_GAME);
        for (const char* label : game_entries)
            EXPECT_EQ(has(popup, label), c.shown) << label << " online " << c.online << " rights " << c.commissioner;
        EXPECT_EQ(has(popup, "Commissioner Portal"), c.online && c.commissioner);
        EXPECT_EQ(has(popup, "ONLINE LEAGUE"), c.online);
        popup = build(COMPLEX_MENU_MANAGER);
        for (const char* label : manager_entries)
            EXPECT_EQ(has(popup, label), c.shown) << label << " online " << c.online << " rights " << c.commissioner;
        // Unlike the entries above, this drop-down follows the rights alone: in the first case,
        // offline without rights, it is absent although the others are shown.
        EXPECT_EQ(drop_down(popup, "Act as... ") != nullptr, c.commissioner);
    }
}

TEST_F(ComplexMenus, GameMenuKeepsExitInItsRowAndListsTheAlmanacs)
{
    make_game();
    game->almanac_list.add(new KELM_STRING("almanac_2014"));
    COMPLEX_MENU_POPUP* popup = build(COMPLEX_MENU_GAME);
    // Rows count from 0, so this is the 14th row, spacers included. An entry added or dropped
    // above it without a matching spacer shows up here.
    EXPECT_EQ(row_of(popup, "Exit DUVA"), 13);
    EXPECT_EQ(row_of(popup, "Run Performance Tests"), -1);
    EXPECT_EQ(popup->height, 340);
    EXPECT_EQ(items_of(drop_down(popup, "Almanac")),
              (std::vector<std::string>{"Almanac 2014", "|Almanac Options...", "Generate Almanac now"}));
    game->clear_almanac_list();
    // Builds again in the same popup, so the pointer stays good while drop-downs and buttons
    // fetched before must be looked up anew.
    popup->build_entries();
    // Without almanacs no separator stands before the options.
    EXPECT_EQ(items_of(drop_down(popup, "Almanac")),
              (std::vector<std::string>{"Almanac Options...", "Generate Almanac now"}));
    go_online(true);
    popup->build_entries();
    // Online with rights the menu is 50 higher than the 340 of the offline one, which makes room
    // for the online section.
    EXPECT_EQ(popup->height, 390);
    // Without a game only the basics and the advanced headline.
    current_database = nullptr;
    popup->build_entries();
    EXPECT_FALSE(has(popup, "CURRENT GAME"));
    // An assertion that ends the test, because the next line indexes the second grid. The empty
    // text in that grid is the spacer row over the headline.
    ASSERT_EQ(grids(popup).size(), 2u);
    EXPECT_EQ(cells(grids(popup)[1]), (std::vector<std::string>{"", "ADVANCED"}));
    // The global is put back before the teardown, which then finds the game again.
    current_database = game;
}

TEST_F(ComplexMenus, ATeamRunByAnotherHumanMovesAvailableJobsUp)
{
    make_game();
    TEAM* wexford = game->get_team(1);
    // Both fields count: human_team says that a human runs the club, human_id says which one. The
    // second half changes only the id, so the club is still run by a human, just not by this
    // manager.
    wexford->human_team = 1;
    wexford->human_id = manager->id;
    COMPLEX_MENU_POPUP* popup = build(COMPLEX_MENU_MANAGER);
    EXPECT_EQ(row_of(popup, "Wexford Home Screen"), 8);
    EXPECT_EQ(row_of(popup, "Resign from Team"), 9);
    EXPECT_EQ(row_of(popup, "Available Jobs"), 10);
    wexford->human_id = manager->id + 1;
    popup->build_entries();
    EXPECT_FALSE(has(popup, "Wexford Home Screen"));
    EXPECT_FALSE(has(popup, "Resign from Team"));
    // The two entries in rows 8 and 9 go without leaving gaps, so the one from row 10 moves up to
    // 8.
    EXPECT_EQ(row_of(popup, "Available Jobs"), 8);
}

TEST_F(ComplexMenus, ActAsListsNoneThenTheClubsAToZAndNoneClearsTheTeam)
{
    make_game();
    go_online(true);
    // The menu is the bar's own and not one from build(), because the choice of "None" below has
    // to travel on to the bar's handler.
    UPPER_AREA_PAGE* bar = show_bar();
    ASSERT_NE(bar->manager_menu, nullptr);
    COMPLEX_MENU_POPUP* popup = bar->manager_menu->popup;
    popup->build_entries();
    WM_MENU* act_as = drop_down(popup, "Act as... ");
    ASSERT_NE(act_as, nullptr);
    EXPECT_STREQ(act_as->get_text(), "Act as...  (Currently: WEX)");
    // "None" is item 0 and a separator follows it, so the clubs start at item 2 of the popup
    // although they are second in this list.
    EXPECT_EQ(items_of(act_as),
              (std::vector<std::string>{"None", "|Ashby Owls", "Carlow Owls", "Wexford Owls"}));
    EXPECT_EQ(row_of(popup, "Act as...  (Currently: WEX)"), 11);
    // "None" reaches the bar's handler through the item's own callback.
    const int32_t saved_area = wm_current_area;
    // The callback is called by hand outside a frame, so the area it runs in is set here and
    // restored right after.
    wm_current_area = WM_AREA_TOP_BAR;
    WM_SCREEN_OBJECT::call_event_callback(act_as->popup->get_item(0), true);
    wm_current_area = saved_area;
    // Acting as nobody clears both the manager's team and the global current team; if one kept its
    // old value, menus and manager would disagree about the club.
    EXPECT_EQ(manager->team_id, 0);
    EXPECT_EQ(current_team_id, 0);
    EXPECT_EQ(game->world->settings.acting_as_warning_shown, 1);
}

TEST_F(ComplexMenus, LeagueMenuSpecialEventsFollowTheCalendarAndTheManager)
{
    make_game();
    LEAGUE* league = game->get_league(1);
    // The abbreviation becomes part of an entry's label, "List all ABL Players", so it must be set
    // before the popup is built.
    league->abbr.set("ABL");
    COMPLEX_MENU_POPUP* popup = build(COMPLEX_MENU_LEAGUE);
    const std::vector<WM_GRID*> columns = grids(popup);
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(cells(columns[0]).front(), "BASICS");
    EXPECT_TRUE(has(popup, "List all ABL Players"));
    // The middle column counts as 15 rows whatever it holds, so the popup is never lower than 14
    // rows plus 108. The casts give std::max one common type.
    const int32_t rows = std::max({int32_t(columns[0]->row_count), 15, int32_t(columns[2]->row_count)});
    EXPECT_EQ(popup->height, (rows - 1) * COMPLEX_MENU_POPUP::row_height() + 108);

    // Arbitration ahead in the offseason: only for a manager with a team.
    league->league_state = LEAGUE_STATE_OFFSEASON;
    CALENDAR_DATE later = game->world->current_date;
    later.add_days(5);
    game->world->add_event(later, LEAGUE_EVENT_ARBITRATION_HEARINGS, 1, "Arbitration");
    popup->build_entries();
    // The special events take the top of the first column, where "BASICS" stood before.
    EXPECT_EQ(cells(grids(popup)[0]).front(), "SPECIAL EVENTS");
    EXPECT_TRUE(has(popup, "Salary Arbitration"));
    manager->team_id = 0;
    popup->build_entries();
    EXPECT_FALSE(has(popup, "Salary Arbitration"));

    // The First-Year Player Draft today: both entries, the second only with
    // a team; the draft's league is remembered.
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    game->world->add_event(game->world->current_date, LEAGUE_EVENT_FIRST_YEAR_DRAFT, 1, "Draft");
    // Cleared first, so that the 1 found below can only come from building the entries.
    event_league_id = 0;
    popup->build_entries();
    EXPECT_TRUE(has(popup, "First-Year Player Draft"));
    // The manager still has no team from the step before, so the draft is offered but not the
    // negotiation, until team_id is 1 again.
    EXPECT_FALSE(has(popup, "Negotiate with Draftees"));
    EXPECT_EQ(event_league_id, 1);
    manager->team_id = 1;
    popup->build_entries();
    EXPECT_TRUE(has(popup, "Negotiate with Draftees"));
    const std::vector<WM_GRID*> with_events = grids(popup);
    // With the special events the height counts one row less than before: if 15 is the largest
    // count, it is 13 rows plus 108 instead of 14 rows plus 108.
    const int32_t event_rows =
        std::max({int32_t(with_events[0]->row_count), 15, int32_t(with_events[2]->row_count)}) - 1;
    EXPECT_EQ(popup->height, (event_rows - 1) * COMPLEX_MENU_POPUP::row_height() + 108);
}

TEST_F(ComplexMenus, AMinorLeagueHidesItsOrganisationReports)
{
    make_game();
    const char* reports[] = {"Top Prospects", "Top Minor League Systems", "Upcoming Free Agents", "Financial Report"};
    COMPLEX_MENU_POPUP* popup = build(COMPLEX_MENU_LEAGUE);
    for (const char* label : reports)
        EXPECT_TRUE(has(popup, label)) << label;
    // A parent id other than 0 is enough to make the league a minor one; the small game has no
    // league 7, and the reports go all the same.
    game->get_league(1)->parent_league_id = 7;
    popup->build_entries();
    for (const char* label : reports)
        EXPECT_FALSE(has(popup, label)) << label;
}

TEST_F(ComplexMenus, LeagueSelectorGroupsLeaguesUnderTheirTopLeague)
{
    make_game();
    const struct {
        int32_t id;
        const char* name;
        uint8_t level;
        int32_t rating, parent;
        uint8_t deleted;
    } more[] = {{2, "Southern League", 1, 40, 0, 0}, {3, "Northern Minors", 2, 30, 1, 0},
                {4, "Gone League", 1, 10, 0, 1}};
    // The names, ids and ratings are mixed on purpose of the check: Southern, id 2 with 40, is
    // expected before Northern, id 1 with 60, so neither the alphabet nor the id gives the order.
    game->get_league(1)->avg_rating_overall = 60;
    game->get_league(1)->league_level = 1;
    for (const auto& m : more) {
        auto* league = new LEAGUE();
        league->league_id = m.id;
        league->name.set(m.name);
        league->league_level = m.level;
        league->avg_rating_overall = m.rating;
        league->parent_league_id = m.parent;
        league->deleted = m.deleted;
        game->world->leagues.add(league);
    }
    COMPLEX_MENU_POPUP* popup = build(COMPLEX_MENU_LEAGUE);
    WM_MENU* selector = drop_down(popup, "Select active league...");
    ASSERT_NE(selector, nullptr);
    EXPECT_TRUE(selector->enabled);
    // The minor league stands indented under its parent, the separator divides the two top
    // leagues, and the deleted league is left out.
    EXPECT_EQ(items_of(selector),
              (std::vector<std::string>{"Southern League (Major League Level)", "|Northern League (Major League Level)",
                                        "    Northern Minors (Triple A)"}));
    // Choosing a league switches it, keeps the popup and rebuilds it.
    WM_SCREEN_OBJECT::call_event_callback(selector->popup->get_item(0), true);
    // One choice has to reach several places: the global league, the menu's subject and its text
    // in capitals. The popup gets its rebuild flag set, which asks for new entries while it stays
    // open.
    EXPECT_EQ(current_league_id, 2);
    EXPECT_EQ(popup->rebuild, 1);
    EXPECT_EQ(menu->subject, 2);
    EXPECT_STREQ(menu->get_text(), "SOUTHERN LEAGUE");
}

TEST_F(ComplexMenus, TeamMenuFollowsTheTeamsPlaceInItsOrganisation)
{
    make_game();
    current_team_id = 0;
    COMPLEX_MENU_POPUP* popup = build(COMPLEX_MENU_TEAM);
    // The first team A to Z becomes the current team.
    EXPECT_EQ(current_team_id, 2);
    EXPECT_STREQ(popup->get_title(), "ASHBY OWLS");
    const char* organisation[] = {"Team Finances", "Waivers & DFA", "Trade Player(s)", "Player Trade Status",
                                  "Top Prospects"};
    // Ashby has no parent team yet, so the entries that belong to the head of an organisation are
    // there.
    for (const char* label : organisation)
        EXPECT_TRUE(has(popup, label)) << label;
    EXPECT_EQ(entry(popup, "Lineups & Depth Charts")->callback_code, 12);
    TEAM* ashby = game->get_team(2);
    // Makes Ashby an affiliate of Wexford, team 1; the same five entries must then vanish.
    ashby->parent_team_id = 1;
    popup->build_entries();
    for (const char* label : organisation)
        EXPECT_FALSE(has(popup, label)) << label;
    EXPECT_EQ(cells(grids(popup)[1]).at(1), "Personnel");

    // The lineups of a league with the designated hitter.
    ashby->parent_team_id = 0;
    LEAGUE* league = game->get_league(1);
    // The designated hitter is a setting of the sub-league, not of the league. The label of the
    // lineups entry stays the same and only its callback code changes, from 12 to 14.
    static_cast<SUB_LEAGUE*>(league->sub_leagues.get(0))->designated_hitter = 1;
    popup->build_entries();
    EXPECT_EQ(entry(popup, "Lineups & Depth Charts")->callback_code, 14);

    // The playoff roster: in the playoffs, for a team still in a series.
    league->postseason_roster_rules = 1;
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    popup->build_entries();
    // The league's playoffs alone are not enough: Ashby is in no series yet. The series of teams 2
    // and 3 made next brings the entry.
    EXPECT_FALSE(has(popup, "Playoff Roster"));
    league->create_playoff_series(2, 3);
    popup->build_entries();
    EXPECT_TRUE(has(popup, "Playoff Roster"));

    // Without a team: the small popup.
    current_team_id = 0;
    // Clearing the current team alone made the menu pick the first club at the start of this test,
    // so the subject also has to name a team that does not exist.
    popup->subject = 99;
    popup->build_entries();
    EXPECT_STREQ(popup->get_title(), "Please select a team!");
    EXPECT_EQ(popup->width, 320);
    EXPECT_EQ(popup->height, 160);
}

TEST_F(ComplexMenus, PlayMenuTodayTextsFollowTheSchedule)
{
    make_game();
    COMPLEX_MENU_POPUP* popup = build(COMPLEX_MENU_PLAY);
    EXPECT_TRUE(has(popup, "No games today!"));
    EXPECT_FALSE(has(popup, "TODAY'S GAME"));
    // The arguments are the days ahead, the visitors and the home team: Wexford, team 1, is at
    // home here, hence "vs. Ashby".
    SCHEDULED_GAME* home = add_game(0, 2, 1);
    popup->build_entries();
    EXPECT_TRUE(has(popup, "Play Game vs. Ashby"));
    EXPECT_TRUE(has(popup, "Start Real-Time Simulation"));
    // The same game is turned into an away game for Wexford at Carlow, so the text changes from
    // "vs." to "at" although the variable keeps its name.
    home->home_team = 3;
    home->away_team = 1;
    popup->build_entries();
    EXPECT_TRUE(has(popup, "Play Game at Carlow"));
    set_result(home, 3, 2, 9);
    popup->build_entries();
    EXPECT_TRUE(has(popup, "All games today are finished!"));
    EXPECT_FALSE(has(popup, "Play Game at Carlow"));

    // The next game, when it is not today, with the date as m/d/yyyy.
    add_game(3, 1, 2);
    popup->build_entries();
    // Three days ahead is June 17, so today is June 14, 2015. Month and day carry no leading
    // zeros, and the club has its full name here, while today's game shows only "Ashby".
    EXPECT_TRUE(has(popup, "... Your Next Game (at Ashby Owls, 6/17/2015)"));
}

TEST_F(ComplexMenus, PlayMenuOffersLeagueEventsAheadBelowTheAwards)
{
    make_game();
    CALENDAR_DATE date = game->world->current_date;
    const struct {
        int32_t days, type;
        const char* name;
    } events[] = {{9, LEAGUE_EVENT_TRADING_DEADLINE, "Trading Deadline"},
                  {2, LEAGUE_EVENT_ALL_STAR_GAME, "All-Star Game"},
                  {4, LEAGUE_EVENT_BATTER_OF_MONTH, "Batter of the Month"},
                  {0, LEAGUE_EVENT_ROSTER_EXPANSION, "Rosters Expand"}};
    for (const auto& e : events) {
        // add_days() changes the date it is called on, so each event starts from a fresh copy;
        // otherwise the days would add up from one event to the next.
        CALENDAR_DATE on = date;
        on.add_days(e.days);
        game->world->add_event(on, e.type, 1, e.name);
    }
    COMPLEX_MENU_POPUP* popup = build(COMPLEX_MENU_PLAY);
    std::vector<std::string> offered;
    for (int32_t i = 0; i < popup->entries.count; ++i) {
        auto* button = static_cast<WM_BUTTON*>(popup->entries.get(i));
        // user_data holds a number here, not an address: -1022 marks the entries of league events,
        // and their callback code is the event's type.
        if (reinterpret_cast<intptr_t>(button->user_data) == -1022)
            offered.push_back(std::to_string(button->callback_code));
    }
    // The events were added with the deadline before the all-star game but are offered by date, 2
    // days ahead before 9. The monthly award and the event of today are not offered.
    EXPECT_EQ(offered, (std::vector<std::string>{std::to_string(LEAGUE_EVENT_ALL_STAR_GAME),
                                                 std::to_string(LEAGUE_EVENT_TRADING_DEADLINE)}));
    EXPECT_TRUE(has(popup, "... until Playoffs end"));
    EXPECT_FALSE(has(popup, "... until next Playoff Round"));
}

TEST_F(ComplexMenus, PauseAndContinueKeepTheSpeed)
{
    make_game();
    WORLD* world = game->world;
    COMPLEX_MENU_POPUP* popup = build(COMPLEX_MENU_PLAY);
    struct CASE {
        int32_t speed, saved;
        int32_t expected_speed, expected_saved;
    };
    // Speed 0 means paused. Pausing overwrites the old kept value, 1 by 5; continuing leaves the
    // kept value in place; with nothing kept the speed becomes 1, so continuing never stays stuck
    // at 0.
    const CASE cases[] = {
        {5, 1, 0, 5},   // pause: the speed is kept
        {0, 20, 20, 20},  // continue at the kept speed
        {0, 0, 1, 0},   // nothing kept: real time
    };
    for (const CASE& c : cases) {
        world->rts_speed = c.speed;
        world->rts_saved_speed = c.saved;
        // Zeroed so that the checks below can see the clock being restarted by the toggle. Without
        // a restart the time spent in a pause would count as elapsed on the next tick.
        world->rts_last_tick = world->rts_last_refresh = world->rts_last_broadcast = 0;
        EXPECT_EQ(COMPLEX_MENU_POPUP::handle_callback(nullptr, popup, COMPLEX_MENU_CODE_PAUSE), 0);
        EXPECT_EQ(world->rts_speed, c.expected_speed) << c.speed << "/" << c.saved;
        EXPECT_EQ(world->rts_saved_speed, c.expected_saved) << c.speed << "/" << c.saved;
        EXPECT_NE(world->rts_last_tick, 0u);
        EXPECT_EQ(world->rts_last_refresh, world->rts_last_tick);
    }
    // While running, the menu offers pause or continue, finish, and no
    // advanced section.
    world->rts_running = 1;
    // The speed was left by the last case above and must be 0 here, as the text says "Continue"
    // only for a paused simulation.
    world->rts_speed = 0;
    popup->build_entries();
    EXPECT_TRUE(has(popup, "Continue Simulation"));
    EXPECT_TRUE(has(popup, "Finish Simulation"));
    EXPECT_FALSE(has(popup, "Play Exhibition Game"));
    ASSERT_NE(popup->speed_list, nullptr);
    EXPECT_EQ(popup->speed_list->selected_value, 0);
    // Ends the simulated run before the teardown.
    world->rts_running = 0;
}

TEST_F(ComplexMenus, OnlineWithoutRightsThePlayMenuShowsOnlyItsTitle)
{
    make_game();
    // Set before the popup is built, since the entries are left out while building and not hidden
    // later.
    go_online(false);
    COMPLEX_MENU_POPUP* popup = build(COMPLEX_MENU_PLAY);
    EXPECT_EQ(popup->entries.count, 0);
    EXPECT_TRUE(grids(popup).empty());
    EXPECT_STREQ(popup->get_title(), "PLAY MENU");
}

// The top bar's game menu worked with the mouse on the bench.
class ComplexMenuInput : public ComplexMenus {
protected:
    using BENCH = wm_test::WM_TEST_BENCH;
    static void frames(int32_t n)
    {
        // Mouse events only take effect when the bench runs a frame, so every press or release has
        // to be followed by some.
        for (int32_t i = 0; i < n; ++i)
            BENCH::frame();
    }
    static void press_at(int32_t x, int32_t y)
    {
        BENCH::move_mouse(x, y);
        BENCH::button(SDL_BUTTON_LEFT, true);
        frames(2);
    }
    static void release_at(int32_t x, int32_t y)
    {
        BENCH::move_mouse(x, y);
        BENCH::button(SDL_BUTTON_LEFT, false);
        frames(2);
    }
    static void click(const WM_SCREEN_OBJECT* object)
    {
        // Aims at the middle of the object's present rectangle. The position is read again for the
        // release, so the object must survive the press.
        press_at(object->x + object->width / 2, object->y + object->height / 2);
        release_at(object->x + object->width / 2, object->y + object->height / 2);
    }
    static int32_t openings_of(const char* name)
    {
        // Counts the recorded openings instead of asking whether there was one, so a screen opened
        // twice by a single click would show up.
        return int32_t(std::count_if(screen_port_openings().begin(), screen_port_openings().end(),
                                     [name](const SCREEN_PORT_OPENING& o) { return o.class_name == name; }));
    }
    void TearDown() override
    {
        // Restored even when an assertion has ended the test early, so hover mode does not leak
        // into the next test.
        wm_menu_mode = saved_mode;
        ComplexMenus::TearDown();
    }
    // Taken when the fixture object is made, which is before a test body can change the mode.
    int32_t saved_mode = wm_menu_mode;
};

TEST_F(ComplexMenuInput, TheOpeningClickActsOnNothingAndAReleaseOnAnEntryDoes)
{
    make_game();
    // The add-ons dialog as a built class would register it.
    register_screen_opener("ADDONS_DIALOG", [](int32_t, const char*) { return true; });
    // The bar comes after the opener is registered, because an entry whose screen has no opener is
    // built disabled and a click would prove nothing.
    UPPER_AREA_PAGE* bar = show_bar();
    COMPLEX_MENU* game_menu = bar->game_menu;
    ASSERT_NE(game_menu, nullptr);
    // The click that opens the popup is swallowed until every button is up:
    // a press the next frame, released on an entry, chooses nothing.
    BENCH::move_mouse(game_menu->x + 10, game_menu->y + 10);
    BENCH::button(SDL_BUTTON_LEFT, true);
    frames(2);
    BENCH::button(SDL_BUTTON_LEFT, false);
    // Just one frame, so that the press below comes as early as possible after the opening click.
    BENCH::frame();
    ASSERT_TRUE(game_menu->popup->shown);
    WM_BUTTON* addons = entry(game_menu->popup, "Add-Ons Central");
    ASSERT_NE(addons, nullptr);
    BENCH::move_mouse(addons->x + 5, addons->y + 5);
    BENCH::button(SDL_BUTTON_LEFT, true);
    BENCH::frame();
    release_at(addons->x + 5, addons->y + 5);
    EXPECT_TRUE(game_menu->popup->shown);
    EXPECT_EQ(openings_of("ADDONS_DIALOG"), 0);
    // A click on the entry now runs it and hides the popup.
    addons = entry(game_menu->popup, "Add-Ons Central");
    // The entry was looked up again, since the popup may have built its entries anew in the
    // meantime.
    click(addons);
    EXPECT_EQ(openings_of("ADDONS_DIALOG"), 1);
    EXPECT_FALSE(game_menu->popup->shown);
    // Running an entry hides the popup at once, while the button's open state and the popup list
    // are checked only after further frames.
    frames(2);
    EXPECT_EQ(game_menu->is_open, 0);
    EXPECT_FALSE(game_menu->popup->is_in_popup_list());
    // Opened again, a release more than 8 pixels outside ends it, running
    // nothing; one 8 pixels outside does not.
    click(game_menu);
    COMPLEX_MENU_POPUP* popup = game_menu->popup;
    ASSERT_TRUE(popup->shown);
    // The last column that belongs to the popup. With x 100 and width 200 it is 299: a click at
    // 307 is 8 outside and keeps the popup, one at 308 ends it.
    const int32_t right = popup->x + popup->width - 1;
    press_at(right + 8, popup->y + 40);
    release_at(right + 8, popup->y + 40);
    EXPECT_TRUE(popup->shown);
    press_at(right + 9, popup->y + 40);
    release_at(right + 9, popup->y + 40);
    EXPECT_FALSE(popup->shown);
    EXPECT_EQ(openings_of("ADDONS_DIALOG"), 1);
    // Removes the opener again; the next test expects "Add-Ons Central" to be disabled.
    register_screen_opener("ADDONS_DIALOG", nullptr);
}

// An entry whose screen is not built yet stands disabled in its row and a
// click on it opens nothing; once its class registers, it acts.
TEST_F(ComplexMenuInput, AnEntryWhoseScreenIsNotBuiltIsDisabled)
{
    make_game();
    UPPER_AREA_PAGE* bar = show_bar();
    COMPLEX_MENU* game_menu = bar->game_menu;
    ASSERT_NE(game_menu, nullptr);
    click(game_menu);
    ASSERT_TRUE(game_menu->popup->shown);
    struct CASE {
        const char* entry;
        const char* screen;
    };
    const CASE cases[] = {{"Add-Ons Central", "ADDONS_DIALOG"},
                          {"Backup Game", "BACKUP_DIALOG"},
                          {"Restore Game", "RESTORE_DIALOG"},
                          {"Create Quickstart Game", "LOAD_QUICKSTART_DIALOG"},
                          {"Save as Quickstart", "SAVE_QUICKSTART_DIALOG"},
                          {"Preferences", "PREFERENCES_DIALOG"}};
    for (const CASE& c : cases) {
        WM_BUTTON* button = entry(game_menu->popup, c.entry);
        ASSERT_NE(button, nullptr) << c.entry;
        EXPECT_FALSE(button->enabled) << c.entry;
        EXPECT_EQ(openings_of(c.screen), 0) << c.entry;
    }
    WM_BUTTON* backup = entry(game_menu->popup, "Backup Game");
    click(backup);
    EXPECT_EQ(openings_of("BACKUP_DIALOG"), 0);
    register_screen_opener("BACKUP_DIALOG", [](int32_t, const char*) { return true; });
    // Whether an entry is enabled is settled while building, so registering the class needs a
    // rebuild to show. The old button pointers are not used after it.
    game_menu->popup->build_entries();
    EXPECT_TRUE(entry(game_menu->popup, "Backup Game")->enabled);
    // The registration counts for its own class only, so the neighbouring entry stays disabled.
    EXPECT_FALSE(entry(game_menu->popup, "Restore Game")->enabled);
    register_screen_opener("BACKUP_DIALOG", nullptr);
    // The almanac's options are a tab of the setup page, not built yet.
    ASSERT_EQ(registered_page_class(GAME_SETUP_PAGE_ID), nullptr);
    // Holds only while the setup page has no registered class, which is why that is asserted
    // first.
    EXPECT_FALSE(menu_entry_is_built(30001));
    EXPECT_TRUE(menu_entry_is_built(43)) << "saving is built";
}

TEST_F(ComplexMenuInput, InHoverModeLeavingBothClosesUnlessThePopupWasDragged)
{
    // Set before the bar is shown, so that its buttons are created for hovering, as the mode check
    // below confirms.
    wm_menu_mode = 2;
    make_game();
    UPPER_AREA_PAGE* bar = show_bar();
    COMPLEX_MENU* game_menu = bar->game_menu;
    ASSERT_NE(game_menu, nullptr);
    EXPECT_EQ(game_menu->mode, WM_BUTTON_MODE_AUTO_ACTIVATE);
    // Hovering opens it.
    BENCH::move_mouse(game_menu->x + 10, game_menu->y + 10);
    frames(2);
    COMPLEX_MENU_POPUP* popup = game_menu->popup;
    ASSERT_TRUE(popup->shown);
    // Within the margin the popup stays; past it, it ends.
    BENCH::move_mouse(popup->x + popup->width + 7, popup->y + 20);
    frames(2);
    EXPECT_TRUE(popup->shown);
    BENCH::move_mouse(popup->x + popup->width + 40, popup->y + 20);
    frames(2);
    EXPECT_FALSE(popup->shown);
    // A popup the user moved stays where it was put.
    BENCH::move_mouse(game_menu->x + 10, game_menu->y + 10);
    frames(2);
    ASSERT_TRUE(popup->shown);
    // A target that differs from the present x is what a drag leaves behind. The mouse then goes
    // 60 past the width, so even a popup that has moved 30 to the right is still left by far more
    // than the margin.
    popup->target_x = int16_t(popup->x + 30);
    BENCH::move_mouse(popup->x + popup->width + 60, popup->y + 20);
    frames(2);
    EXPECT_TRUE(popup->shown);
}

}  // namespace
