/*
 * Drives the league's history page on a small made-up league and checks its link, its commands and
 * each of its views through the widgets that end up on screen. A fixture builds three finished
 * seasons with their champions, and a second fixture derived from it fills record books for the
 * league and for two teams. The tests shape players, notes or records first, then open a view, let
 * a few frames run and read grids, labels, menus and buttons back as text. Opening a page changes
 * the player lists' split for the whole program, so the fixture saves that value before a test and
 * puts it back afterwards. Rows are compared as their cells joined with a bar, which makes column
 * order part of what is checked.
 */
#include "pages/league/league_history_page.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database_test_support.h"
#include "model/league/league_history.h"
#include "model/league/league_history_note.h"
#include "model/league/league_trans.h"
#include "model/player/stat_records.h"
#include "model/player/player_sub_records.h"
#include "model/team/record_book.h"
#include "pages/league/league_pages_test_support.h"
#include "pages/league/league_standings_page.h"
#include "platform/data_device.h"
#include "platform/folder.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/panels/browser_panel.h"
#include "ui/panels/news_filters.h"
#include "ui/panels/player_list_panel.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using league_pages_test::LEAGUE_ID;
using league_pages_test::LEAGUE_PAGES_BENCH;
using league_pages_test::SEASON;
using wm_test::WM_TEST_BENCH;

// The three finished seasons before this one.
constexpr int32_t FIRST_SEASON = SEASON - 3;
// The page's default season while the league is not in its offseason, so most checks on
// selected_year compare with this. The champions' title shows it as 2026.
constexpr int32_t LAST_SEASON = SEASON - 1;
// The league log's record of a retirement.
constexpr uint8_t RETIREMENT = 6;

// Supplies a league with a past, helpers that make players with just enough statistics, and
// helpers that find widgets in the shown page. Tests add to the data before calling open(),
// because a view is built from what the league holds at that time.
class LeagueHistoryPage : public LEAGUE_PAGES_BENCH {
protected:
    // The base runs first because the league, the clubs and the database used by make_history()
    // come from it. The split is saved before a test can construct a page, since the constructor
    // that takes a view overwrites it.
    void SetUp() override
    {
        LEAGUE_PAGES_BENCH::SetUp();
        // The page sets the player lists' split for the whole program; the
        // next test's lists must not show careers.
        saved_split = player_list_state().list_settings.split;
        register_league_pages();
        make_history();
    }
    // Undoes the program-wide changes before the base is torn down: the split goes back, and each
    // listed page id loses both its class and its constructor, so a later test doesn't find them
    // registered.
    void TearDown() override
    {
        player_list_state().list_settings.split = saved_split;
        for (int32_t id : {int32_t(LEAGUE_STANDINGS_PAGE_ID), int32_t(LEAGUE_SCHEDULE_PAGE_ID),
                           int32_t(LEAGUE_HISTORY_PAGE_ID), 16, 33}) {
            register_page_class(id, nullptr);
            register_page_constructor(id, nullptr);
        }
        LEAGUE_PAGES_BENCH::TearDown();
    }

    // Each season a champion with its season entry; the last one's roster
    // is a few hitters and pitchers with that season's lines, managed by a
    // coach.
    void make_history()
    {
        // With two rounds counted from 0, index 1 is the final one. Its name is what the
        // champions' title carries, as in "2026 Duvanelle Series Winners".
        league->playoff_rounds = 2;
        league->round_names[1].set("Duvanelle Series");
        const char* champions[3] = {"Tucson", "Boston", "Halifax"};
        for (int32_t y = FIRST_SEASON; y <= LAST_SEASON; ++y) {
            auto* history = new LEAGUE_HISTORY();
            history->league_id = LEAGUE_ID;
            history->year = y;
            history->champion_team_id = club(champions[y - FIRST_SEASON])->team_id;
            league->histories.add(history);
            // The records step by three games a season: 90-72, 93-69, then 96-66. The last is
            // replaced below by 97-65.
            champion_season(club(champions[y - FIRST_SEASON]), y, 90 + (y - FIRST_SEASON) * 3, 72 - (y - FIRST_SEASON) * 3);
        }
        TEAM* halifax = club("Halifax");
        // The loop already made Halifax an entry for this year, so this call finds it, rewrites
        // its record and hands back the same object. No second entry for the season appears.
        halifax_season = champion_season(halifax, LAST_SEASON, 97, 65);
        halifax_season->performance_score = 87;
        // The coach look-up goes by slot: the id is the next slot's.
        halifax_season->manager_id =
            add_coach(database->coaches.count + 1, "Walt", "Marchetti", halifax, COACH_ROLE_MANAGER)->id;
        // Keeps a player's own position apart from the one where he played most, so the cards can
        // show which of the two was used. Tomas Quill is listed at 3 but has most games at 10, and
        // his card must read "DH Tomas Quill".
        struct MEMBER {
            const char* first;
            const char* last;
            uint8_t position;
            int16_t most_games_at;
        };
        const MEMBER members[] = {
            {"Ezra", "Blackwood", 6, 6}, {"Tomas", "Quill", 3, 10}, {"Ines", "Arroyo", 8, 8},
            {"Rafe", "Dunmore", 1, 1},   {"Cato", "Velez", 1, 1},
        };
        for (const MEMBER& m : members) {
            PLAYER* player = add_person(m.first, m.last, halifax, m.position);
            database->active_players.add(player);
            player->age = int16_t(25 + player->id % 7);
            add_season_lines(player, halifax, LAST_SEASON, m.most_games_at);
            // The season entry remembers its players by id only. These ids are what the champions
            // view turns into cards, so a player left out here gets none even if he has lines for
            // the season.
            halifax_season->add_history_id(player->id);
        }
    }
    // Finds the team's entry for the year and rewrites its record, or appends a new one, so
    // calling it twice for a year never duplicates the season. The update path leaves g alone;
    // that holds for Halifax because 96 + 66 and 97 + 65 are both 162.
    TEAM_HISTORY* champion_season(TEAM* team, int32_t year, int16_t wins, int16_t losses)
    {
        for (int32_t i = 0; i < team->history.count; ++i) {
            auto* entry = static_cast<TEAM_HISTORY*>(team->history.get(i));
            if (entry->year == year) {
                entry->w = wins;
                entry->l = losses;
                // The cast makes this a floating-point division; with integers each season would
                // come out as 0. For 97-65 it gives 97 / 162 = 0.5988, shown as .599. At least one
                // game is needed, or the divisor is zero.
                entry->pct = double(wins) / (wins + losses);
                return entry;
            }
        }
        auto* entry = new TEAM_HISTORY(team->team_id);
        entry->year = year;
        entry->team_id = team->team_id;
        entry->w = wins;
        entry->l = losses;
        entry->g = int16_t(wins + losses);
        entry->pct = double(wins) / (wins + losses);
        team->history.add(entry);
        return entry;
    }
    // A batting and a pitching line of the season, and fielding lines:
    // a few games at position 7, most at the given one.
    void add_season_lines(PLAYER* player, const TEAM* team, int32_t year, int16_t most_games_at)
    {
        auto* batting = new BASIC_BATTING_STATS();
        batting->year = int16_t(year);
        batting->league_id = LEAGUE_ID;
        batting->team_id = team->team_id;
        batting->level_id = 1;
        batting->split_id = 1;
        batting->g = 140;
        batting->pa = 600;
        batting->ab = 540;
        // Taking the remainder of the id varies the figures a little between players while keeping
        // them repeatable: hits fall in 160 to 169 and home runs in 20 to 24.
        batting->h = 160 + player->id % 10;
        batting->hr = 20 + player->id % 5;
        batting->r = 80;
        batting->rbi = 85;
        player->batting_lines.add(batting);
        // Pitchers get this line on top of the batting line above, so they have both kinds of
        // statistics for the season.
        if (player->position == 1) {
            auto* pitching = new BASIC_PITCHING_STATS();
            pitching->year = int16_t(year);
            pitching->league_id = LEAGUE_ID;
            pitching->team_id = team->team_id;
            pitching->level_id = 1;
            pitching->split_id = 1;
            pitching->g = 32;
            pitching->gs = 32;
            pitching->w = 15 + player->id % 3;
            pitching->l = 8;
            pitching->ip = 201;
            pitching->ipf = 1;
            pitching->er = 70;
            pitching->bb = 55;
            pitching->k = 190;
            player->pitching_lines.add(pitching);
        }
        // The line with few games is added first, so a card that merely took the first fielding
        // line would show position 7. The 120 games of the second line must win over the 12 of the
        // first. Passing 7 as the position would make two lines of 120 games each.
        for (int16_t position : {int16_t(7), most_games_at}) {
            auto* fielding = new BASIC_FIELDING_STATS();
            fielding->year = int16_t(year);
            fielding->league_id = LEAGUE_ID;
            fielding->team_id = team->team_id;
            fielding->level_id = 1;
            fielding->position = position;
            fielding->g = position == most_games_at ? 120 : 12;
            player->fielding_lines.add(fielding);
        }
    }
    // A career in the league: one regular-season line of the totals.
    PLAYER* add_career_player(const char* first, const char* last, uint8_t position, TEAM* team)
    {
        PLAYER* player = add_person(first, last, team, position);
        database->active_players.add(player);
        player->age = 34;
        // One game is enough for the player to count as having statistics in the league, which the
        // milestone and Hall of Fame lists ask for. Tests then write the totals they need into
        // this same line through batting_of() and pitching_of().
        auto* batting = new BASIC_BATTING_STATS();
        batting->year = int16_t(LAST_SEASON);
        batting->league_id = LEAGUE_ID;
        batting->team_id = team->team_id;
        batting->level_id = 1;
        batting->split_id = 1;
        batting->g = 1;
        player->batting_lines.add(batting);
        if (position == 1) {
            auto* pitching = new BASIC_PITCHING_STATS();
            pitching->year = int16_t(LAST_SEASON);
            pitching->league_id = LEAGUE_ID;
            pitching->team_id = team->team_id;
            pitching->level_id = 1;
            pitching->split_id = 1;
            pitching->g = 1;
            player->pitching_lines.add(pitching);
        }
        return player;
    }
    // Reaches the first batting line, which for a player from add_career_player() is his whole
    // career. The player must have at least one line.
    BASIC_BATTING_STATS* batting_of(PLAYER* player)
    {
        return static_cast<BASIC_BATTING_STATS*>(player->batting_lines.get(0));
    }
    // Works only for players made with position 1, as the others are given no pitching line. Once
    // further seasons are added it still refers to the first line, not to the career total.
    BASIC_PITCHING_STATS* pitching_of(PLAYER* player)
    {
        return static_cast<BASIC_PITCHING_STATS*>(player->pitching_lines.get(0));
    }
    // Adds one award entry per call, so giving the same award twice counts as two. The league is a
    // parameter to let a test hand out an award from elsewhere that the page must not count.
    void award(PLAYER* player, int32_t award_id, int32_t in_league)
    {
        auto* entry = new PLAYER_AWARD;
        entry->league_id = in_league;
        entry->award_id = uint8_t(award_id);
        entry->season = int16_t(LAST_SEASON);
        player->awards.add(entry);
    }

    // Makes the page by view, which also switches the player lists to careers, and runs three
    // frames before handing it back. A rebuild or a tab click may put another page in its place,
    // so tests look again with shown_page() after such a step.
    LEAGUE_HISTORY_PAGE* open(int32_t view)
    {
        auto* page = show(new LEAGUE_HISTORY_PAGE(view));
        frames(3);
        return page;
    }
    // Asks the content area what it holds now instead of trusting an earlier pointer. The dynamic
    // cast yields null if some other kind of page is there.
    LEAGUE_HISTORY_PAGE* shown_page() const
    {
        return dynamic_cast<LEAGUE_HISTORY_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }
    std::vector<WM_GRID*> grids() const { return grids_in(shown_page()->get_frame()); }
    // Returns the last grid found in the frame, whatever comes before it. Without any grid the
    // expectation fails but the test goes on, and the result is null.
    WM_GRID* only_grid() const
    {
        const std::vector<WM_GRID*> found = grids();
        EXPECT_FALSE(found.empty());
        return found.empty() ? nullptr : found.back();
    }
    // Matches the text anywhere in the joined row. Ending the text with a bar ties it to the end
    // of a cell: "Milo Near|" finds that player's rows and would not find a longer name starting
    // the same way.
    static std::vector<std::string> rows_with(const WM_GRID* grid, const std::string& text)
    {
        std::vector<std::string> found;
        for (const std::string& row : rows_of(grid))
            if (row.find(text) != std::string::npos)
                found.push_back(row);
        return found;
    }
    // Collects the widgets of one type at any depth below the object, in the order collect() meets
    // them; the object itself is not included. Tests rely on that order when they take the first
    // menu or the first date selector.
    template <class T>
    static std::vector<T*> widgets_in(WM_SCREEN_OBJECT* object)
    {
        std::vector<T*> found;
        collect(object, &found);
        return found;
    }
    // Children first, then a grid's cells row by row (a grid holds its
    // cells apart from its children).
    template <class T>
    static void collect(WM_SCREEN_OBJECT* object, std::vector<T*>* found)
    {
        // A match is recorded before its own contents are searched, and the search goes on inside
        // it, so a parent precedes what it holds and nested widgets of the same type are found
        // too.
        auto visit = [&](WM_SCREEN_OBJECT* child) {
            if (auto* widget = dynamic_cast<T*>(child))
                found->push_back(widget);
            collect(child, found);
        };
        for (int32_t i = 0; object && i < object->children.count(); ++i)
            visit(object->children.at(i));
        // Cells need this separate walk because they are not necessarily among the children. Empty
        // cells are skipped, and a cell that is also a child was visited by the loop above, so the
        // contains test keeps it from being reported twice.
        if (auto* grid = dynamic_cast<WM_GRID*>(object))
            for (int32_t r = 0; r < grid->row_count; ++r)
                for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c)
                    if (WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r}))
                        if (!object->children.contains(cell))
                            visit(cell);
    }
    // A player whose id is his slot, as the database's look-up wants.
    PLAYER* add_person(const char* first, const char* last, const TEAM* team, uint8_t position)
    {
        return add_player(database->players.count + 1, first, last, team, position);
    }

    // Points at Halifax's entry for the last season inside the team's own history list. Tests add
    // more player ids through it before opening the champions view.
    TEAM_HISTORY* halifax_season = nullptr;
    uint8_t saved_split = 1;
};

// Spells out the bytes a link must hold, four per value with the lowest first: 2025 is 0x07E9 and
// becomes E9 07 00 00. The conversion to unsigned before the shift keeps a negative value's sign
// from spreading into the bytes.
std::vector<uint8_t> little_endian(const std::vector<int32_t>& values)
{
    std::vector<uint8_t> bytes;
    for (int32_t value : values)
        for (int32_t shift = 0; shift < 32; shift += 8)
            bytes.push_back(uint8_t(uint32_t(value) >> shift));
    return bytes;
}

// ---- The link and the defaults --------------------------------------------

TEST_F(LeagueHistoryPage, TheLinkKeepsItsFiveValuesInOrder)
{
    // The page is only constructed here and never shown, since writing its link needs nothing but
    // its fields. Scope 14 lies above RECORD_SCOPE_TEAM_BASE and so names team 4.
    auto* page = new LEAGUE_HISTORY_PAGE(HISTORY_VIEW_GAME_RECORDS);
    page->league_id = LEAGUE_ID;
    page->record_scope = 14;
    page->record_game_type = 2;
    page->selected_year = 2025;
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(&link));
    // Comparing raw bytes fixes both the order and the width of the fields. Reading back alone
    // would not notice two fields swapped in the writer and the reader alike, which would break
    // links stored earlier.
    EXPECT_EQ(std::vector<uint8_t>(link.bytes(), link.bytes() + link.size()),
              little_endian({LEAGUE_ID, HISTORY_VIEW_GAME_RECORDS, 14, 2, 2025}));

    // Moved off the league first, so the last check proves that reading the link is what makes its
    // league the current one. The link is then rewound because writing left its position at the
    // end.
    current_league_id = 1;
    link.seek(0, false);
    const auto* read = new LEAGUE_HISTORY_PAGE(&link);
    EXPECT_EQ(read->league_id, LEAGUE_ID);
    EXPECT_EQ(read->tab_item_id, HISTORY_VIEW_GAME_RECORDS);
    EXPECT_EQ(read->tab_id, HISTORY_VIEW_GAME_RECORDS);
    EXPECT_EQ(read->record_scope, 14);
    EXPECT_EQ(read->record_game_type, 2);
    EXPECT_EQ(read->selected_year, 2025);
    EXPECT_EQ(current_league_id, LEAGUE_ID);
}

// Writes shorter and shorter parts of a link and expects the page to keep what it could read and
// its defaults for the rest. With three values the view is taken from the link, while the game
// type and the year stay 0.
TEST_F(LeagueHistoryPage, ADamagedLinkKeepsTheDefaults)
{
    struct CASE {
        std::vector<int32_t> values;
        int32_t tab;
        int32_t year;
        const char* why;
    };
    const CASE cases[] = {
        {{}, HISTORY_VIEW_REPORT, 0, "no league"},
        {{LEAGUE_ID}, HISTORY_VIEW_REPORT, 0, "cut after the league"},
        {{LEAGUE_ID, HISTORY_VIEW_CHAMPIONS, 3}, HISTORY_VIEW_CHAMPIONS, 0, "cut after the scope"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        PAGE_LINK link;
        for (int32_t value : c.values)
            write_long(&link, value);
        link.seek(0, false);
        const auto* read = new LEAGUE_HISTORY_PAGE(&link);
        EXPECT_EQ(read->tab_item_id, c.tab);
        EXPECT_EQ(read->selected_year, c.year);
        EXPECT_EQ(read->record_game_type, 0);
    }
    // Of the three cuts, the empty link and the one holding just a league each bring up a message
    // box. The one that got past the view stays quiet, so the count is 2 and not 3.
    EXPECT_EQ(boxes.boxes.size(), 2u) << "the two cuts before the view are told";
}

TEST_F(LeagueHistoryPage, OnlyTheExplicitConstructorShowsCareersInTheLists)
{
    // Starts from a known split that differs from the career one, so both outcomes can be told
    // apart. The link case must come first: after the other constructor has run, the split is
    // already 24 and an unchanged value would prove nothing.
    player_list_state().list_settings.split = 1;
    PAGE_LINK link;
    for (int32_t value : {LEAGUE_ID, int32_t(HISTORY_VIEW_CHAMPIONS), 0, 0, 0})
        write_long(&link, value);
    link.seek(0, false);
    new LEAGUE_HISTORY_PAGE(&link);
    EXPECT_EQ(player_list_state().list_settings.split, 1) << "a page from a link leaves the split";
    new LEAGUE_HISTORY_PAGE(HISTORY_VIEW_CHAMPIONS);
    EXPECT_EQ(player_list_state().list_settings.split, 24) << "the career split";
}

TEST_F(LeagueHistoryPage, TheChampionsSeasonFollowsTheLeaguesState)
{
    struct CASE {
        uint8_t state;
        int32_t year;
    };
    const CASE cases[] = {
        {LEAGUE_STATE_REGULAR_SEASON, SEASON - 1},
        {LEAGUE_STATE_PLAYOFFS, SEASON - 1},
        {LEAGUE_STATE_OFFSEASON, SEASON},
    };
    for (const CASE& c : cases) {
        // The state is a uint8_t, which a stream would print as a character. The cast puts its
        // number in the failure message.
        SCOPED_TRACE(int32_t(c.state));
        league->league_state = c.state;
        EXPECT_EQ(default_history_year(*league), c.year);
    }
}

TEST_F(LeagueHistoryPage, RanksAndMilestonesCountAsTheTablesShowThem)
{
    // Ranks have no gaps after a tie: the three 4s behind two 5s take rank 2, where counting
    // places would give them 3.
    EXPECT_EQ(dense_ranks({5, 5, 4, 4, 4, 3}), (std::vector<int32_t>{1, 1, 2, 2, 2, 3}));
    EXPECT_EQ(dense_ranks({0, 0, 1}), (std::vector<int32_t>{1, 1, 2})) << "a first value of 0 still ranks first";
    EXPECT_TRUE(dense_ranks({}).empty());

    struct CASE {
        int32_t total;
        int32_t step;
        int32_t milestone;
        int32_t needed;
    };
    // The milestone is the next multiple strictly above the total, so a total already on one moves
    // a whole step on: 500 with step 100 gives 600 and 100 still needed. Likewise 0 with step 50
    // gives 50, and needed is never 0.
    const CASE cases[] = {
        {2880, 500, 3000, 120}, {401, 500, 500, 99}, {499, 100, 500, 1}, {500, 100, 600, 100}, {0, 50, 50, 50},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.total);
        const MILESTONE next = next_milestone(c.total, c.step);
        EXPECT_EQ(next.milestone, c.milestone);
        EXPECT_EQ(next.needed, c.needed);
    }
}

TEST_F(LeagueHistoryPage, CommandsSetTheirViewsChoiceAndATabStartsAfresh)
{
    struct CASE {
        int32_t code;
        int32_t value;
        int32_t result;
        int32_t year, scope, game_type;
        const char* why;
    };
    // Each row opens a fresh page, so a choice from one row does not reach the next and the year
    // shows the default unless the row sets it. Game types run from 0 to RECORD_GAME_TYPES - 1,
    // which is why 9 ends up as 3.
    const CASE cases[] = {
        {HISTORY_CODE_SELECT_YEAR, FIRST_SEASON, WM_RESULT_REBUILD_PAGE, FIRST_SEASON, 0, 0, "a season of the menu"},
        {HISTORY_CODE_RECORD_SCOPE, 17, WM_RESULT_REBUILD_PAGE, LAST_SEASON, 17, 0, "a team's book"},
        {HISTORY_CODE_RECORD_GAME_TYPE, 3, WM_RESULT_REBUILD_PAGE, LAST_SEASON, 0, 3, "playoff extra innings"},
        {HISTORY_CODE_RECORD_GAME_TYPE, 9, WM_RESULT_REBUILD_PAGE, LAST_SEASON, 0, 3, "no such kind: the last"},
        {HISTORY_CODE_EVOLUTION_DELETE, 4, WM_RESULT_NONE, LAST_SEASON, 0, 0, "no such entry: nothing"},
        {77, 1, WM_RESULT_NONE, LAST_SEASON, 0, 0, "an unknown command"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        LEAGUE_HISTORY_PAGE* page = open(HISTORY_VIEW_CHAMPIONS);
        // The command goes straight to the handler with no sender. The codes used here are
        // recognised by number alone, whereas a tab click is told apart by its sender and is
        // therefore tested with a real click below.
        EXPECT_EQ(page->handle_page(nullptr, c.code, c.value), c.result);
        EXPECT_EQ(page->selected_year, c.year);
        EXPECT_EQ(page->record_scope, c.scope);
        EXPECT_EQ(page->record_game_type, c.game_type);
    }

    LEAGUE_HISTORY_PAGE* page = open(HISTORY_VIEW_CHAMPIONS);
    // Moves the page off its default season first. Otherwise the check after the tab click would
    // pass even if the old choice were carried over.
    page->handle_page(nullptr, HISTORY_CODE_SELECT_YEAR, FIRST_SEASON);
    frames(3);
    WM_BUTTON* tab = nullptr;
    for (WM_BUTTON* button : widgets_in<WM_BUTTON>(shown_page()->get_frame()))
        if (std::string(button->get_text()) == "SINGLE GAME RECORDS")
            tab = button;
    ASSERT_NE(tab, nullptr);
    click_centre(tab);
    frames(3);
    // The click replaces the page by a new object, and so the old pointer is used here for
    // comparison only. A fresh page brings its own defaults, which is how the chosen year is
    // dropped.
    ASSERT_NE(shown_page(), page);
    EXPECT_EQ(shown_page()->tab_item_id, HISTORY_VIEW_GAME_RECORDS);
    EXPECT_EQ(shown_page()->selected_year, LAST_SEASON) << "a new view starts on the default season";
}

// ---- Champions --------------------------------------------------------------

TEST_F(LeagueHistoryPage, ChampionsShowTheTeamItsRecordAndItsCards)
{
    LEAGUE_HISTORY_PAGE* page = open(HISTORY_VIEW_CHAMPIONS);
    EXPECT_EQ(page->selected_year, LAST_SEASON);
    // The title, the record and the score are labels, while the player and manager cards are
    // buttons, hence the two separate collections. The texts are searched for and not compared as
    // a list, so other labels and buttons may stand beside them.
    std::vector<std::string> texts;
    for (WM_SCRIPT* label : widgets_in<WM_SCRIPT>(page->get_frame()))
        texts.push_back(label->get_text());
    for (const char* wanted : {"2026 Duvanelle Series Winners", "Record: 97 Wins, 65 Losses, .599 PCT",
                               "Season Score: 87 out of 100"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), wanted), texts.end()) << wanted;
    std::vector<std::string> buttons;
    for (WM_BUTTON* button : widgets_in<WM_BUTTON>(page->get_frame()))
        buttons.push_back(button->get_text());
    for (const char* wanted : {"DH Tomas Quill", "SS Ezra Blackwood", "P Rafe Dunmore", "Walt Marchetti"})
        EXPECT_NE(std::find(buttons.begin(), buttons.end(), wanted), buttons.end()) << wanted;
}

TEST_F(LeagueHistoryPage, ChampionsRowsFollowTheLongerListAndNoHistorySaysSo)
{
    for (int32_t i = 0; i < 21; ++i) {
        // The first ten are pitchers and the remaining eleven position players, on top of the
        // fixture's two and three. That gives 12 and 14, and the longer list of 14 sets the number
        // of rows: 3 + 2 * 14 = 31.
        PLAYER* player = add_person("Extra", std::to_string(i).c_str(), club("Halifax"), i < 10 ? 1 : 4);
        halifax_season->add_history_id(player->id);
    }
    halifax_season->add_history_id(9999);  // names nobody: skipped
    // 12 pitchers and 14 hitters; rows: the top, the manager and its gap,
    // then a card row and a gap row for each of the 14.
    open(HISTORY_VIEW_CHAMPIONS);
    WM_GRID* cards = only_grid();
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->row_count, 3 + 2 * 14);

    // Only the league's own list of finished seasons is emptied; Halifax keeps its season entry
    // and its roster. The message must therefore depend on the league's histories and not on what
    // the teams remember.
    league->histories.remove_all();
    open(HISTORY_VIEW_CHAMPIONS);
    ASSERT_EQ(grids().size(), 1u);
    EXPECT_EQ(rows_of(grids()[0]), std::vector<std::string>{"No champions yet!"});
}

// ---- Milestones ---------------------------------------------------------------

TEST_F(LeagueHistoryPage, MilestonesListThoseWithinTheirWindows)
{
    TEAM* quebec = club("Quebec");
    struct CASE {
        const char* last;
        int32_t runs;
        int32_t hits;
        size_t rows;
        const char* why;
    };
    // The values sit on both sides of each limit. 401 runs is listed but 400 is not, and 2880 hits
    // is listed with 120 to go but 2800 is not with 200. 1000 runs is exactly on a step, so the
    // next milestone is a full 500 away.
    const CASE cases[] = {
        {"Near", 401, 2880, 2, "401 runs: 99 to 500, 2880 hits: 120 to 3000"},
        {"Short", 400, 2800, 0, "400 runs is not above the minimum; 200 hits to go is not within"},
        {"Round", 1000, 1500, 0, "a whole step of runs to go; 1500 hits is not above the minimum"},
    };
    for (const CASE& c : cases) {
        PLAYER* player = add_career_player("Milo", c.last, 7, quebec);
        batting_of(player)->r = c.runs;
        batting_of(player)->h = c.hits;
    }
    PLAYER* pitcher = add_career_player("Gus", "Workhorse", 1, quebec);
    // A season line holds at most 255 games: 599 over three seasons. (499
    // would need 1 as well, but the games section lists only totals above
    // 500.)
    pitching_of(pitcher)->g = 200;
    for (uint8_t games : {uint8_t(200), uint8_t(199)}) {
        auto* line = new BASIC_PITCHING_STATS(*pitching_of(pitcher));
        // Copying the first line keeps league, team and split, so just the year has to change. The
        // count grows with each added line, giving 2024 and then 2023 beside the first line's
        // 2026: three different seasons, with 200 + 200 + 199 = 599 games.
        line->year = int16_t(line->year - 1 - pitcher->pitching_lines.count);
        line->g = games;
        pitcher->pitching_lines.add(line);
    }
    // A deleted player whose slot is still in the active list, and a
    // retired one, never appear however near they are.
    PLAYER* gone = add_career_player("Del", "Eted", 7, quebec);
    // 450 runs is 50 short of 500, nearer than Milo Near's listed 401. Only the deleted mark can
    // keep this player off the list, and the retired mark does the same for the next one.
    batting_of(gone)->r = 450;
    gone->deleted = 1;
    PLAYER* retired = add_career_player("Ret", "Ired", 7, quebec);
    batting_of(retired)->r = 450;
    retired->retired = 1;

    open(HISTORY_VIEW_MILESTONE_HITTERS);
    WM_GRID* grid = only_grid();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(rows_with(grid, "Milo " + std::string(c.last) + "|").size(), c.rows);
    }
    // Pins the columns (name, age, club, milestone, total, still needed) and the order of the
    // sections, with hits before runs for the same player.
    EXPECT_EQ(rows_with(grid, "Milo Near|"),
              (std::vector<std::string>{"Milo Near|34|Quebec Voyageurs|3000 Hits|2880 Hits|120 Hits",
                                        "Milo Near|34|Quebec Voyageurs|500 Runs|401 Runs|99 Runs"}));
    EXPECT_TRUE(rows_with(grid, "Eted").empty());
    EXPECT_TRUE(rows_with(grid, "Ired").empty());

    open(HISTORY_VIEW_MILESTONE_PITCHERS);
    EXPECT_EQ(rows_with(only_grid(), "Gus Workhorse|"),
              std::vector<std::string>{"Gus Workhorse|34|Quebec Voyageurs|600 Games|599 Games|1 Games"});
}

// ---- Hall of Fame and the recently retired ------------------------------------

TEST_F(LeagueHistoryPage, HallOfFameCountsItsMembersAndTheirAwards)
{
    TEAM* boston = club("Boston");
    PLAYER* slugger = add_career_player("Hank", "Basher", 9, boston);
    slugger->hall_of_fame = 1;
    slugger->retired = 1;
    slugger->inducted = 2026;
    batting_of(slugger)->ab = 9000;
    batting_of(slugger)->h = 2700;
    batting_of(slugger)->hr = 51;
    award(slugger, AWARD_HITTER, LEAGUE_ID);
    award(slugger, AWARD_HITTER, LEAGUE_ID);
    award(slugger, AWARD_ALLSTAR, LEAGUE_ID);
    // The same kind of award as the two counted above, given in league 1. If the view ignored the
    // league, the last column would read 3 and not 2.
    award(slugger, AWARD_HITTER, 1);  // another league's: not counted
    PLAYER* still_active = add_career_player("Cal", "Active", 4, boston);
    still_active->hall_of_fame = 1;
    still_active->inducted = 2025;
    PLAYER* deleted = add_career_player("Del", "Gone", 4, boston);
    deleted->hall_of_fame = 1;
    deleted->deleted = 1;
    // Marked as a Hall of Famer but without a single line in this league, so he must stay out.
    // Together with the deleted player, that leaves two of the four.
    PLAYER* elsewhere = add_person("Other", "League", nullptr, 4);
    elsewhere->hall_of_fame = 1;

    open(HISTORY_VIEW_HALL_OF_FAME_HITTERS);
    WM_GRID* grid = only_grid();
    const std::vector<std::string> rows = rows_of(grid);
    // The heading, two players and the closing count line make four rows.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].substr(0, rows[1].find('|')), "Cal Active") << "name order; still active is listed";
    EXPECT_EQ(rows[2].substr(0, rows[2].find('|')), "Hank Basher");
    EXPECT_EQ(rows[2].substr(rows[2].size() - 6), "|1|0|2") << "AS 1, GG 0, MVP 2 of this league";
    EXPECT_EQ(rows[3], "2 Position Players inducted");

    // None of these is marked retired, yet all 23 must be counted. The two position players listed
    // above do not add to the pitchers' total.
    for (int32_t i = 0; i < 23; ++i) {
        PLAYER* pitcher = add_career_player("Pitcher", std::to_string(100 + i).c_str(), 1, boston);
        pitcher->hall_of_fame = 1;
    }
    open(HISTORY_VIEW_HALL_OF_FAME_PITCHERS);
    EXPECT_EQ(rows_of(only_grid()).back(), "23 Pitchers inducted");
}

TEST_F(LeagueHistoryPage, RecentlyRetiredListsEachRetirementRecord)
{
    TEAM* boston = club("Boston");
    TEAM* reno = club("Reno");
    PLAYER* twice = add_career_player("Two", "Timer", 1, boston);
    twice->retired = 1;
    twice->last_organization_id = boston->team_id;
    twice->retirement_year = 2026;
    // The pitcher has 12 games in his batting line and 40 in his pitching line. The two differ so
    // that the games column shows which one was taken.
    batting_of(twice)->g = 12;
    pitching_of(twice)->g = 40;
    award(twice, AWARD_HITTER, LEAGUE_ID);
    award(twice, AWARD_HITTER, LEAGUE_ID);
    award(twice, AWARD_PITCHER, LEAGUE_ID);
    PLAYER* drifter = add_career_player("No", "Club", 7, reno);
    drifter->retired = 1;
    drifter->last_organization_id = 0;
    PLAYER* renoan = add_career_player("Ren", "Local", 7, reno);
    renoan->retired = 1;
    renoan->last_organization_id = reno->team_id;
    // Two Timer is entered twice, with others in between, and the last id belongs to no player.
    // The records are deliberately not in the expected order, since the list is sorted by last
    // organization afterwards.
    for (int32_t id : {twice->id, drifter->id, renoan->id, twice->id, 9999})
        add_league_transaction(league, id, 0, RETIREMENT, 0, "retired");
    // A transaction of another type for a player who is also in the list. Were the type ignored,
    // Ren Local would appear twice and the row count would be 6.
    add_league_transaction(league, renoan->id, 0, 0, 0, "a plain move");

    open(HISTORY_VIEW_RECENTLY_RETIRED);
    const std::vector<std::string> rows = rows_of(only_grid());
    ASSERT_EQ(rows.size(), 5u) << "the heading and four records; the one naming nobody is skipped";
    std::vector<std::string> names;
    for (size_t i = 1; i < rows.size(); ++i)
        names.push_back(rows[i].substr(0, rows[i].find('|')));
    // Reno's id is above Boston's; the player without a club comes last.
    ASSERT_GT(reno->team_id, boston->team_id);
    // The higher team id comes first, so Reno stands before Boston although Two Timer has the
    // newer record. An organization of 0 sorts below every club and ends up last.
    EXPECT_EQ(names, (std::vector<std::string>{"Ren Local", "Two Timer", "Two Timer", "No Club"}));
    // Two hitter awards and one pitcher award add up to 3 in the shared column.
    EXPECT_EQ(rows[2].substr(rows[2].size() - 6), "|0|0|3") << "MVP/CY is the two awards together";
    EXPECT_NE(rows[2].find("|BOS|2026|P|40|"), std::string::npos) << "G is the larger of the two";
    EXPECT_NE(rows[4].find("No Club|-|"), std::string::npos);
}

// ---- The single-game record book ----------------------------------------------

class LeagueHistoryRecords : public LeagueHistoryPage {
protected:
    // Fills three books: the league's with hits and home runs, Quebec's with one entry, and that
    // of a team in another league. The third is there to show that clearing this league's records
    // stops at its own teams.
    void SetUp() override
    {
        LeagueHistoryPage::SetUp();
        const int32_t star = add_career_player("Buck", "Rivera", 7, club("Halifax"))->id;
        const int16_t values[] = {5, 5, 4, 4, 4, 3};
        // The index serves as the day, which gives each entry its own game. The entry at index 2
        // goes to id 77777, which belongs to no player, to see what the table does with such a
        // record.
        for (size_t i = 0; i < std::size(values); ++i)
            enter(league->game_records, RECORD_HITS, i == 2 ? 77777 : star, club("Halifax")->team_id, values[i],
                  int32_t(i));
        enter(league->game_records, RECORD_HOME_RUNS, star, club("Halifax")->team_id, 3, 0);
        enter(&club("Quebec")->record_book, RECORD_HITS, star, club("Quebec")->team_id, 6, 1);
        other_league_team = add_team("Elsewhere", "Strays", 1);
        other_league_team->league_id = 1;
        enter(&other_league_team->record_book, RECORD_HITS, star, other_league_team->team_id, 4, 2);
    }
    // Adds one regular-season record. The day sets both the game id and the date, so day 0 is game
    // 100 on the first of May. Entries of one person in one category need different days, or they
    // would count as the same game.
    static void enter(RECORD_BOOK* book, int32_t category, int32_t person, int32_t team, int16_t value, int32_t day)
    {
        RECORD_ENTRY entry;
        entry.person_id = person;
        entry.team_id = team;
        entry.value = value;
        entry.game_id = 100 + day;  // one record per player and game
        entry.date.set_date(5, LAST_SEASON, 1 + day);
        book->add_single_game_record(category, entry, RECORD_GAME_TYPE_REGULAR_SEASON, 9, nullptr, nullptr);
    }
    // Adds up the lists of all categories, so 0 means that the whole book is empty and not merely
    // its hits.
    static int32_t entries(const RECORD_BOOK& book)
    {
        int32_t count = 0;
        for (const PTRARRAY& list : book.lists)
            count += list.count;
        return count;
    }
    // Finds the table by its first row, which holds the category's title. The emptiness test has
    // to come before that row is read. The result is null when no table has the title.
    WM_GRID* hits_table() const
    {
        for (WM_GRID* grid : grids())
            if (!rows_of(grid).empty() && rows_of(grid)[0] == "Hits")
                return grid;
        return nullptr;
    }
    // Searches the whole frame and compares the caption as it is shown, so capitals matter. Gives
    // null when there is no such button.
    WM_BUTTON* toolbar_button(const char* caption) const
    {
        for (WM_BUTTON* button : widgets_in<WM_BUTTON>(shown_page()->get_frame()))
            if (std::string(button->get_text()) == caption)
                return button;
        return nullptr;
    }
    TEAM* other_league_team = nullptr;
};

TEST_F(LeagueHistoryRecords, TheBookRanksEqualValuesTogether)
{
    open(HISTORY_VIEW_GAME_RECORDS);
    // There is one table per category, including those without any entry; the fixture fills only
    // two of them for the league.
    ASSERT_EQ(grids().size(), size_t(RECORD_BOOK_CATEGORIES));
    const std::vector<std::string> rows = rows_of(hits_table());
    // A title row, a heading row and the six entries. The ranks are therefore read from row 2 on.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[1], "#|Player|TM|Date|H");
    std::vector<std::string> ranks;
    for (size_t i = 2; i < rows.size(); ++i)
        ranks.push_back(rows[i].substr(0, rows[i].find('|')));
    EXPECT_EQ(ranks, (std::vector<std::string>{"1", "1", "2", "2", "2", "3"}));
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const std::string& r) { return r.find("|B. Rivera|") != std::string::npos; }), 5)
        << "the record of a player gone keeps its line with an empty name";
}

// A quarter of the screen is narrow: a table full enough for its scroll bar
// still shows its headings and figures whole, and the long names give way.
TEST_F(LeagueHistoryRecords, AFullTableShowsItsFiguresWholeBesideItsScrollBar)
{
    const int32_t long_named =
        add_career_player("Maximiliano", "Featherstonehaugh", 7, club("Halifax"))->id;
    // Twelve days give values falling in pairs from 12 down to 7, each in its own game. All belong
    // to the long-named player, so every row of the table competes for the same width.
    for (int32_t day = 0; day < 12; ++day)
        enter(league->game_records, RECORD_RBI, long_named, club("Halifax")->team_id, int16_t(12 - day / 2),
              day);
    open(HISTORY_VIEW_GAME_RECORDS);
    WM_GRID* table = nullptr;
    for (WM_GRID* grid : grids())
        if (!rows_of(grid).empty() && rows_of(grid)[0] == "Runs Batted In")
            table = grid;
    ASSERT_NE(table, nullptr);
    ASSERT_GE(table->row_count, 2 + 10) << "more rows than a quarter of the screen shows: the bar is drawn";
    const std::vector<int32_t> drawn = wm_drawn_column_widths(*table);
    ASSERT_EQ(drawn.size(), 5u);
    // Starts at row 1 to take in the headings but not the title row. Columns 2 to 4 are the team,
    // the date and the figure, and none of them may be drawn narrower than its text needs.
    for (int32_t row = 1; row < table->row_count; ++row)
        for (int32_t column : {2, 3, 4}) {
            SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
            EXPECT_GE(drawn[size_t(column)], wm_wanted_width(table->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row})));
        }
    // The counterpart of the loop above: the missing width has to come from somewhere, and it must
    // be the name column that ends up below its wanted width.
    EXPECT_LT(drawn[1], wm_wanted_width(table->get_cell_object(GRID_COLUMN{1}, GRID_ROW{2})))
        << "the long name is the one shortened";
}

TEST_F(LeagueHistoryRecords, AScopeChosenFromTheMenuShowsThatTeamsBook)
{
    open(HISTORY_VIEW_GAME_RECORDS);
    std::vector<WM_MENU*> menus = widgets_in<WM_MENU>(shown_page()->get_frame());
    ASSERT_GE(menus.size(), 2u);
    // The first menu chooses the scope. Before any choice it names the league's own book.
    WM_MENU* scope = menus[0];
    EXPECT_STREQ(scope->get_text(), "Atlantic Conference Records");
    click_centre(scope);
    // The items live in the menu's popup and not in the page's frame, so the menu is opened first
    // and its popup is searched.
    WM_BUTTON* quebec = nullptr;
    for (WM_BUTTON* item : widgets_in<WM_BUTTON>(scope->popup))
        if (std::string(item->get_text()) == "Quebec Voyageurs")
            quebec = item;
    ASSERT_NE(quebec, nullptr);
    click_centre(quebec);
    frames(3);
    // A team's scope is its id plus 10, which keeps team ids apart from the low scope values. The
    // page and its tables are looked up again here because the choice has rebuilt them.
    EXPECT_EQ(shown_page()->record_scope, club("Quebec")->team_id + RECORD_SCOPE_TEAM_BASE);
    const std::vector<std::string> rows = rows_of(hits_table());
    // Title, heading and the single entry of 6 hits that the fixture put in Quebec's book. The
    // league's six entries must not show through.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].substr(rows[2].size() - 2), "|6");
    EXPECT_STREQ(widgets_in<WM_MENU>(shown_page()->get_frame())[0]->get_text(), "Quebec Voyageurs Records");
}

TEST_F(LeagueHistoryRecords, ClearingAsksAndOnlyOkEmptiesThisLeaguesBooks)
{
    struct CASE {
        const char* answer;
        bool cleared;
    };
    // Cancel has to run first: it proves that the books survive, and it leaves them full for the
    // OK case, which would show nothing on empty books.
    for (const CASE& c : {CASE{"Cancel", false}, CASE{"OK", true}}) {
        SCOPED_TRACE(c.answer);
        open(HISTORY_VIEW_GAME_RECORDS);
        WM_BUTTON* clear = toolbar_button("CLEAR RECORDS");  // the bar writes captions in capitals
        ASSERT_NE(clear, nullptr);
        click_centre(clear);
        frames(2);
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
        ASSERT_NE(box, nullptr);
        EXPECT_STREQ(box->get_title(), "Question");
        ASSERT_NE(box->text_box, nullptr);
        EXPECT_STREQ(box->text_box->get_text(), "Are you sure? This will erase the entire record book!");
        std::vector<std::string> captions;
        WM_BUTTON* answer = nullptr;
        for (WM_BUTTON* button : widgets_in<WM_BUTTON>(box)) {
            captions.push_back(button->get_text());
            if (captions.back() == c.answer)
                answer = button;
        }
        EXPECT_EQ(std::count(captions.begin(), captions.end(), std::string("Help")), 0) << "no help button";
        ASSERT_NE(answer, nullptr);
        click_centre(answer);
        frames(3);
        EXPECT_EQ(dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup()), nullptr);
        // Comparing emptiness with the expected flag covers both answers in one line: after Cancel
        // the book must still hold entries, after OK it must hold none. The same goes for Quebec's
        // book below.
        EXPECT_EQ(entries(*league->game_records) == 0, c.cleared);
        EXPECT_EQ(entries(club("Quebec")->record_book) == 0, c.cleared);
        EXPECT_EQ(entries(other_league_team->record_book), 1) << "another league's team keeps its book";
    }
}

// ---- The evolution list ---------------------------------------------------------

TEST_F(LeagueHistoryPage, EvolutionShowsOldestFirstAndStoresLatestFirst)
{
    // Added out of order, so neither the stored nor the shown order can come out right by
    // accident. A new note lands at the end of the list, which is why the last one is dated each
    // time.
    for (int16_t year : {1995, 2001, 1980}) {
        league->add_history_note(("Change of " + std::to_string(year)).c_str(), 0, 0);
        static_cast<LEAGUE_HISTORY_NOTE*>(league->history_notes.get(league->history_notes.count - 1))
            ->date.set_date(4, year, 1);
    }
    // Opening the view is what puts the league's own list in order, latest first. The screen then
    // goes through it the other way round, so a row's place on screen is not its index in the
    // list.
    open(HISTORY_VIEW_EVOLUTION);
    std::vector<int16_t> stored;
    for (int32_t i = 0; i < league->history_notes.count; ++i)
        stored.push_back(static_cast<LEAGUE_HISTORY_NOTE*>(league->history_notes.get(i))->date.year);
    EXPECT_EQ(stored, (std::vector<int16_t>{2001, 1995, 1980}));
    std::vector<int16_t> shown;
    for (DATE_SELECTOR* selector : widgets_in<DATE_SELECTOR>(shown_page()->get_frame()))
        shown.push_back(selector->date.year);
    EXPECT_EQ(shown, (std::vector<int16_t>{1980, 1995, 2001}));
    const DATE_SELECTOR* oldest = widgets_in<DATE_SELECTOR>(shown_page()->get_frame())[0];
    EXPECT_EQ(oldest->first_year, 1930);
    EXPECT_EQ(oldest->last_year, 2030);
}

TEST_F(LeagueHistoryPage, EvolutionEditsAddsAndDeletesThroughTheScreen)
{
    league->add_history_note("Founded", 0, 0);
    open(HISTORY_VIEW_EVOLUTION);
    std::vector<WM_TEXT_EDIT*> edits = widgets_in<WM_TEXT_EDIT>(shown_page()->get_frame());
    ASSERT_EQ(edits.size(), 1u);
    type_into(edits[0], "Six clubs join");
    EXPECT_STREQ(static_cast<LEAGUE_HISTORY_NOTE*>(league->history_notes.get(0))->text.c_str(), "Six clubs join")
        << "every keystroke reaches the note";

    // Searches the shown page at each call and keeps no pointer, because adding and deleting both
    // rebuild the page. With several buttons of the same caption it returns the first.
    auto button = [&](const char* caption) -> WM_BUTTON* {
        for (WM_BUTTON* b : widgets_in<WM_BUTTON>(shown_page()->get_frame()))
            if (std::string(b->get_text()) == caption)
                return b;
        return nullptr;
    };
    ASSERT_NE(button("Add New Entry"), nullptr);
    click_centre(button("Add New Entry"));
    frames(3);
    ASSERT_EQ(league->history_notes.count, 2);
    // The new note stands at index 1, behind the one already there. It starts with the fixed
    // prompt text and the world's current date.
    auto* added = static_cast<LEAGUE_HISTORY_NOTE*>(league->history_notes.get(1));
    EXPECT_STREQ(added->text.c_str(), "Enter Description...");
    EXPECT_TRUE(added->date.equals(database->world->current_date));
    EXPECT_EQ(widgets_in<WM_TEXT_EDIT>(shown_page()->get_frame()).size(), 2u) << "the page was rebuilt";

    // Two entries are on screen now, and the helper takes the first Delete button it meets. The
    // check is on the number of notes left, not on which one went.
    ASSERT_NE(button("Delete"), nullptr);
    click_centre(button("Delete"));
    frames(3);
    EXPECT_EQ(league->history_notes.count, 1);
}

// ---- The other views --------------------------------------------------------------

TEST_F(LeagueHistoryPage, TheReportViewsShowTheirPageUnderTheNetworksName)
{
    // The reports are written from the installed templates into a history
    // folder of this test's own.
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("league_history_" + std::to_string(getpid()));
    // The process id in the name keeps test programs running side by side apart. Leftovers are
    // removed first, so a report file found later was written by this run.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "history");
    TEMPLATES_ENGINE::set_templates_folder((std::filesystem::path(installed_data_path()) / "templates").c_str());
    database->history_folder = new FOLDER();
    // The folder is accepted only if it exists, so the directories must have been created before
    // this call.
    ASSERT_TRUE(database->history_folder->set_path_if_exists((root / "history").c_str()));
    struct CASE {
        int32_t view;
        const char* file;
    };
    // A null file name means that just the title and the single browser panel are checked for that
    // view. For the other the written report must also be on disk.
    const CASE cases[] = {
        {HISTORY_VIEW_REPORT, "league_2_index.html"},
        {HISTORY_VIEW_LEADERBOARDS, nullptr},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.view);
        LEAGUE_HISTORY_PAGE* page = open(c.view);
        EXPECT_STREQ(page->get_main_title(), NEWS_NETWORK_NAME);
        EXPECT_EQ(widgets_in<BROWSER_PANEL>(page->get_frame()).size(), 1u);
        if (c.file) {
            EXPECT_TRUE(std::filesystem::exists(root / "history" / c.file));
        }
    }
    // The loaded templates and the templates folder are shared by the whole program, so both are
    // reset before the test ends.
    clear_templates();
    TEMPLATES_ENGINE::set_templates_folder(nullptr);
    std::filesystem::remove_all(root);
}

TEST_F(LeagueHistoryPage, PlayerListsChooseTheirPlayersAndAnUnknownViewShowsTheFrame)
{
    PLAYER* famer = add_career_player("Hall", "Famer", 7, club("Boston"));
    famer->retired = 1;
    famer->hall_of_fame = 1;
    PLAYER* famer_active = add_career_player("Still", "Playing", 7, club("Boston"));
    famer_active->hall_of_fame = 1;
    PLAYER* elsewhere = add_person("Other", "Leaguer", nullptr, 7);
    elsewhere->retired = 1;
    PLAYER* gone = add_career_player("Long", "Gone", 7, club("Boston"));
    gone->retired = 1;
    gone->hall_of_fame = 1;
    gone->deleted = 1;
    // Checks who must be in the list and who must not, without demanding the exact list, because
    // the fixture's own players may appear as well.
    struct CASE {
        int32_t view;
        std::vector<const PLAYER*> listed;
        std::vector<const PLAYER*> left_out;
    };
    // The first view wants Hall of Famers who are retired. The second takes retired players even
    // without statistics in this league, so elsewhere is in. The third asks for such statistics
    // and ignores the retired mark. The deleted player fails in all three although he has every
    // other mark.
    const CASE cases[] = {
        {HISTORY_VIEW_SORTABLE_HALL_OF_FAME, {famer}, {famer_active, elsewhere, gone}},
        {HISTORY_VIEW_RETIRED_PLAYERS, {famer, elsewhere}, {famer_active, gone}},
        {HISTORY_VIEW_RETIRED_AND_ACTIVE, {famer, famer_active}, {elsewhere, gone}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.view);
        LEAGUE_HISTORY_PAGE* page = open(c.view);
        std::vector<const PLAYER*> listed;
        for (int32_t i = 0; i < page->player_list.count; ++i)
            listed.push_back(static_cast<const PLAYER*>(page->player_list.get(i)));
        for (const PLAYER* player : c.listed)
            EXPECT_NE(std::find(listed.begin(), listed.end(), player), listed.end()) << player->id;
        for (const PLAYER* player : c.left_out)
            EXPECT_EQ(std::find(listed.begin(), listed.end(), player), listed.end()) << player->id;
    }
    LEAGUE_HISTORY_PAGE* unknown = open(99);
    ASSERT_NE(unknown->get_frame(), nullptr);
    EXPECT_TRUE(grids().empty()) << "an old link's unknown view shows the frame alone";
}

}  // namespace
