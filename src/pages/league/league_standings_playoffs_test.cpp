// The standings page's playoff views on the bench's league put into a
// scripted playoff: two rounds, the first of two series.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/game/game_to_date_stats.h"
#include "model/player/stat_records.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "pages/league/league_pages_test_support.h"
#include "pages/league/league_standings_page.h"
#include "pages/league/league_standings_views.h"
#include "pages/league/playoff_bracket.h"
#include "platform/kelm_string.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/panel_frame.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using league_pages_test::LEAGUE_PAGES_BENCH;
using wm_test::WM_TEST_BENCH;

// Checks the playoff tree and the playoff coverage by scripting a small playoff in the bench's
// league and reading the page's grids back as rows of text. start_playoffs creates the two
// first-round series, and play_series_games adds the games, rosters and stat lines of the first of
// them; tests that look at games call both. Opening a page runs several frames before its grids
// are read. Many tests take entry 0 of the league's series list as Halifax against Boston, so the
// order in which the series are added matters. Other tests call the caption, title, text and
// choice functions directly and compare their results.
class LeagueStandingsPlayoffs : public LEAGUE_PAGES_BENCH {
protected:
    void SetUp() override
    {
        LEAGUE_PAGES_BENCH::SetUp();
        register_league_pages();
    }
    // Takes back the page registrations before the bench itself is torn down, so they do not carry
    // over into tests that follow in the same process.
    void TearDown() override
    {
        register_page_class(LEAGUE_STANDINGS_PAGE_ID, nullptr);
        register_page_constructor(LEAGUE_STANDINGS_PAGE_ID, nullptr);
        register_page_class(16, nullptr);
        register_page_constructor(16, nullptr);
        register_page_constructor(33, nullptr);
        LEAGUE_PAGES_BENCH::TearDown();
    }

    // A null team leaves id 0 on that side, which is how the tests make a bye. The new series goes
    // into the league's list and the returned pointer refers to that entry, so it must not be used
    // after the list is cleared.
    PLAYOFF_SERIES* add_series(int32_t round, TEAM* first, TEAM* second, int32_t wins0, int32_t wins1)
    {
        auto* series = new PLAYOFF_SERIES();
        series->round = uint8_t(round);
        series->best_of = 7;
        series->team_id0 = first ? first->team_id : 0;
        series->team_id1 = second ? second->team_id : 0;
        series->result0 = uint8_t(wins0);
        series->result1 = uint8_t(wins1);
        series->played = uint8_t(wins0 + wins1 > 0);
        // Comes after best_of and the results, which it judges by: best of 7 needs four wins, so 3
        // to 1 stays open and 4 to 1 is decided.
        series->mark_decided();
        league->playoff_series.add(series);
        return series;
    }

    // Halifax leads Boston 3 to 1; Tucson has beaten Victoria 4 to 1 and
    // waits in the final.
    void start_playoffs()
    {
        league->league_state = LEAGUE_STATE_PLAYOFFS;
        league->playoff_rounds = 2;
        league->playoff_round = 0;
        league->round_names[0].set("Semi-Finals");
        league->round_names[1].set("Duvanelle Series");
        // This order fixes the indexes the tests rely on: Halifax against Boston is series 0,
        // Victoria against Tucson series 1.
        add_series(0, club("Halifax"), club("Boston"), 3, 1);
        add_series(0, club("Victoria"), club("Tucson"), 1, 4);
    }

    // Sets the played mark explicitly, so a game ahead can be added with 0 to 0 runs without
    // reading as a result.
    SCHEDULED_GAME* add_playoff_game(int32_t day, TEAM* away, TEAM* home, int32_t away_runs, int32_t home_runs,
                                     bool played)
    {
        SCHEDULED_GAME* game = add_game(day, away, home, away_runs, home_runs);
        game->game_type = GAME_TYPE_PLAYOFF;
        game->played = played ? 1 : 0;
        return game;
    }
    // Every start carries the same figures except for the decision: one win or one loss. The
    // game_id ties the line to its game, which lets a record be narrowed to certain games.
    void add_pitching_line(PLAYER* pitcher, const SCHEDULED_GAME& game, bool won)
    {
        auto* line = new BASIC_PITCHING_STATS();
        line->year = league_pages_test::SEASON;
        line->league_id = league_pages_test::LEAGUE_ID;
        line->team_id = pitcher->team_id;
        line->game_id = game.game_id;
        line->level_id = 1;
        line->g = 1;
        line->gs = 1;
        line->ip = 7;
        line->ipf = 1;
        line->ha = 5;
        line->er = 2;
        line->bb = 2;
        line->k = 6;
        (won ? line->w : line->l) = 1;
        pitcher->pitching_game_logs.add(line);
    }
    // The home run count is also entered as rbi. Like the pitching line, this one is tied to its
    // game by game_id.
    void add_batting_line(PLAYER* hitter, const SCHEDULED_GAME& game, int16_t at_bats, int16_t hits, uint8_t home_runs)
    {
        auto* line = new BASIC_BATTING_STATS();
        line->year = league_pages_test::SEASON;
        line->league_id = league_pages_test::LEAGUE_ID;
        line->team_id = hitter->team_id;
        line->game_id = game.game_id;
        line->level_id = 1;
        line->g = 1;
        line->pa = at_bats;
        line->ab = at_bats;
        line->h = hits;
        line->hr = home_runs;
        line->rbi = home_runs;
        hitter->batting_game_logs.add(line);
    }
    // Player ids are their slots.
    int32_t next_id() const { return database->players.count + 1; }
    // Fills the slots from 0 upwards in all three rosters with the same ids; slots beyond the
    // given players are left as they were.
    static void put_on_roster(TEAM* team, const std::vector<PLAYER*>& players)
    {
        for (size_t i = 0; i < players.size(); ++i) {
            team->rosters.set(ROSTER_ALL, int32_t(i), players[i]->id);
            team->rosters.set(ROSTER_ACTIVE, int32_t(i), players[i]->id);
            team->rosters.set(ROSTER_PLAYOFF, int32_t(i), players[i]->id);  // the playoffs use it
        }
    }

    // The Halifax-Boston series as it stands on the bench's day: four games
    // played, the fourth today, the fifth tomorrow and the sixth after it.
    void play_series_games()
    {
        TEAM* halifax = club("Halifax");
        TEAM* boston = club("Boston");
        PLAYER* ace = add_player(next_id(), "Cal", "Tremblay", halifax, 1);
        PLAYER* slugger = add_player(next_id(), "Remi", "Aucoin", halifax, 3);
        PLAYER* starter = add_player(next_id(), "Walt", "Brennan", boston, 1);
        PLAYER* catcher = add_player(next_id(), "Ned", "Sullivan", boston, 2);
        // The players are also entered in the active list, in addition to the database's own
        // player list and the rosters below.
        for (PLAYER* player : {ace, slugger, starter, catcher})
            database->active_players.add(player);
        put_on_roster(halifax, {ace, slugger});
        put_on_roster(boston, {starter, catcher});
        // Each pair is Halifax's runs, then Boston's, whoever is at home. Halifax wins games 1, 3
        // and 4, which matches the 3 to 1 that start_playoffs gives the series.
        const int32_t scores[4][2] = {{5, 2}, {1, 3}, {6, 4}, {4, 0}};
        for (int32_t g = 0; g < 4; ++g) {
            // Games 1 and 3 are in Boston, 2 and 4 in Halifax, so the runs are swapped into away
            // and home order below. Game 2 has g = 1: Boston visits and wins 3 to 1.
            const bool at_boston = g % 2 == 0;
            TEAM* away = at_boston ? halifax : boston;
            TEAM* home = at_boston ? boston : halifax;
            const int32_t halifax_runs = scores[g][0], boston_runs = scores[g][1];
            // The days run from 8 to 11, and the bench's today is the 11th. The titles the tests
            // expect, April 8th for game 1 and today for game 4, depend on this.
            SCHEDULED_GAME* game = add_playoff_game(7 + g + 1, away, home, at_boston ? halifax_runs : boston_runs,
                                                    at_boston ? boston_runs : halifax_runs, true);
            const bool halifax_won = halifax_runs > boston_runs;
            // The same two pitchers get the decision in all four games, so they finish the series
            // at 3-1 and 1-3.
            game->winning_pitcher = halifax_won ? ace->id : starter->id;
            game->losing_pitcher = halifax_won ? starter->id : ace->id;
            add_pitching_line(ace, *game, halifax_won);
            add_pitching_line(starter, *game, !halifax_won);
            // The slugger hits two home runs in game 1 and one in game 4; the catcher hits none.
            add_batting_line(slugger, *game, 4, 2, uint8_t(g == 0 ? 2 : g == 3 ? 1 : 0));
            add_batting_line(catcher, *game, 3, 1, 0);
            series_games.push_back(game);
        }
        // series_games is indexed by game number less one, so these two become entries 4 and 5.
        // They have no winner and no stat lines.
        series_games.push_back(add_playoff_game(12, boston, halifax, 0, 0, false));
        series_games.push_back(add_playoff_game(13, halifax, boston, 0, 0, false));
    }

    // A new page has to go through some frames before its grids can be read. The content area is
    // made current afterwards, so that what a test then does to the page happens there.
    LEAGUE_STANDINGS_PAGE* open(int32_t view)
    {
        auto* page = show(new LEAGUE_STANDINGS_PAGE(view));
        for (int32_t i = 0; i < 3; ++i)
            WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
        return page;
    }
    std::vector<SCHEDULED_GAME*> series_games;

    // Compares the cell's font with that of the skin's bold entry style. A missing cell, or one
    // that is not text, counts as not bold.
    static bool bold(const WM_SCREEN_OBJECT* cell)
    {
        const auto* label = dynamic_cast<const WM_SCRIPT*>(cell);
        return label && label->font_id == skin_style(STYLE_PLAYOFF_ENTRY_1_BOLD)->font_id;
    }
};

// ---- The playoff tree -------------------------------------------------------

TEST_F(LeagueStandingsPlayoffs, TheTreeShowsEachRoundLevelWithTheSeriesFeedingIt)
{
    start_playoffs();
    LEAGUE_STANDINGS_PAGE* page = open(STANDINGS_VIEW_PLAYOFF_TREE);
    ASSERT_NE(page->frame, nullptr);
    const std::vector<WM_GRID*> rounds = grids_in(page->frame);
    ASSERT_EQ(rounds.size(), 2u);
    const std::vector<std::string> first = rows_of(rounds[0]);
    // One title row plus two rows for each of the two series.
    ASSERT_EQ(first.size(), 5u) << "the title and two series of two sides";
    EXPECT_EQ(first[0], "Semi-Finals");
    EXPECT_EQ(first[1], " |Halifax Harbourmen|3");
    EXPECT_EQ(first[2], " |Boston Beacons|1");
    EXPECT_EQ(first[3], " |Victoria Orcas|1");
    EXPECT_EQ(first[4], " |Tucson Saguaros|4");
    const std::vector<std::string> final_round = rows_of(rounds[1]);
    ASSERT_EQ(final_round.size(), 3u);
    // Tucson has won its series, but the final holds no series in the league's list; the tree does
    // not move a winner forward by itself.
    EXPECT_EQ(final_round[1], "||") << "no series yet: an empty slot";
}

TEST_F(LeagueStandingsPlayoffs, FourRoundsDoubleTheirRowsAndLeaveEmptySlotsEmpty)
{
    start_playoffs();
    // Overrides the two rounds set by start_playoffs, making room for eight first-round series.
    league->playoff_rounds = 4;
    // Uses clubs 4 to 11 in pairs. Together with the two series already there this fills slots 0
    // to 5 and leaves 6 and 7 empty.
    for (int32_t i = 2; i < 6; ++i)
        add_series(0, clubs[size_t(2 * i)], clubs[size_t(2 * i + 1)], 0, 0);
    LEAGUE_STANDINGS_PAGE* page = open(STANDINGS_VIEW_PLAYOFF_TREE);
    const std::vector<WM_GRID*> rounds = grids_in(page->frame);
    ASSERT_EQ(rounds.size(), 4u);
    const int32_t width = page->frame->get_content_width();
    for (int32_t r = 0; r < 4; ++r) {
        WM_GRID* grid = rounds[size_t(r)];
        // Below the title a round has 16, 8, 4 and 2 team rows.
        ASSERT_EQ(grid->row_count, 1 + (16 >> r)) << "round " << r;
        EXPECT_EQ(grid->rows[0]->height, gs_grid_row_height) << "round " << r;
        // Row heights double as the row count halves, 25, 50, 100 and 200, so the rows of each
        // round add up to the same 400 and a series stands level with the two that feed it.
        EXPECT_EQ(grid->rows[1]->height, 25 << r) << "round " << r;
        // A column is narrower than a quarter of the width by its gap, but the distance from one
        // column to the next is the full quarter.
        EXPECT_EQ(grid->x - rounds[0]->x, r * (width / 4)) << "round " << r;
    }
    const std::vector<std::string> first = rows_of(rounds[0]);
    // Slot n takes rows 1 + 2n and 2 + 2n, so slots 6 and 7 are rows 13 to 16.
    for (int32_t row = 13; row <= 16; ++row) {
        EXPECT_EQ(first[size_t(row)], "||") << "slots 6 and 7 are empty, row " << row;
        // An empty slot still has its three cells and is not a missing row.
        EXPECT_EQ(rounds[0]->rows[row]->cell_count, 3) << row;
    }
    // Slot 5 starts at row 1 + 2 * 5 = 11, and its first side is club 10, from the last turn of
    // the loop above.
    EXPECT_EQ(first[11], " |Reno Aces|0") << "the sixth series fills slot 5";
}

// Runs four states of a single series through a one-round tree, checking both the text of the two
// sides and which wins figure is bold.
TEST_F(LeagueStandingsPlayoffs, ByesAndWinnersInTheTree)
{
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    league->playoff_rounds = 1;
    struct CASE {
        const char* what;
        bool second_side;
        int32_t wins0, wins1;
        const char* first_row;
        const char* second_row;
        bool first_bold, second_bold;
    };
    const CASE cases[] = {
        {"an open series", true, 2, 1, " |Halifax Harbourmen|2", " |Boston Beacons|1", false, false},
        {"a decided series", true, 4, 2, " |Halifax Harbourmen|4", " |Boston Beacons|2", true, false},
        {"the second side decides it", true, 1, 4, " |Halifax Harbourmen|1", " |Boston Beacons|4", false, true},
        {"a bye", false, 0, 0, " |Halifax Harbourmen|Bye", "||", false, false},
    };
    for (const CASE& c : cases) {
        // Leaves one series per case; otherwise the new one would land in a later slot than the
        // rows read below. The previous case's series pointer is not valid after this.
        league->clear_playoff_series();
        PLAYOFF_SERIES* series =
            add_series(0, club("Halifax"), c.second_side ? club("Boston") : nullptr, c.wins0, c.wins1);
        if (!c.second_side)
            series->winner = 0;  // a bye stays open in the tree
        LEAGUE_STANDINGS_PAGE* page = open(STANDINGS_VIEW_PLAYOFF_TREE);
        const std::vector<WM_GRID*> rounds = grids_in(page->frame);
        ASSERT_EQ(rounds.size(), 1u) << c.what;
        const std::vector<std::string> rows = rows_of(rounds[0]);
        ASSERT_EQ(rows.size(), 3u) << c.what;
        EXPECT_EQ(rows[1], c.first_row) << c.what;
        EXPECT_EQ(rows[2], c.second_row) << c.what;
        // Column 2 holds the wins. The winner's figure is bold in a decided series, whichever side
        // it is on; an open series and a bye have no bold figure.
        EXPECT_EQ(bold(rounds[0]->get_cell_object(GRID_COLUMN{2}, GRID_ROW{1})), c.first_bold) << c.what;
        EXPECT_EQ(bold(rounds[0]->get_cell_object(GRID_COLUMN{2}, GRID_ROW{2})), c.second_bold) << c.what;
    }
}

// The series from start_playoffs are present, so missing grids can only come from the round count.
// Eight rounds is the most a bracket takes, hence 9 as the first count beyond it; the frame is
// there all the same.
TEST_F(LeagueStandingsPlayoffs, NoTreeWithoutRoundsOrWithMoreThanItCanDraw)
{
    start_playoffs();
    for (uint16_t rounds : {uint16_t(0), uint16_t(9), uint16_t(40)}) {
        league->playoff_rounds = rounds;
        LEAGUE_STANDINGS_PAGE* page = open(STANDINGS_VIEW_PLAYOFF_TREE);
        ASSERT_NE(page->frame, nullptr) << rounds;
        EXPECT_TRUE(grids_in(page->frame).empty()) << rounds;
    }
}

// Needs no bench, because the shape is worked out from the numbers passed in.
TEST(PlayoffTreeShape, TheBracketFitsTheContentArea)
{
    struct CASE {
        const char* what;
        int32_t width, height, rounds;
        int32_t column_width, grid_height;
    };
    // With two rounds a column is 1000 / 2 - 4 = 496 wide, and four team rows need 4 * 25 + 27 =
    // 127. In the low window four rounds would need 427, but 300 - 100 leaves 200. With 0 or 9
    // rounds the function returns before it divides by the round count, so both sizes stay 0.
    const CASE cases[] = {
        {"two rounds in a tall area", 1000, 600, 2, 496, 4 * 25 + 27},
        {"four rounds", 1000, 600, 4, 246, 16 * 25 + 27},
        {"a low window cuts the grids at 100 pixels above the bottom", 1000, 300, 4, 246, 200},
        {"no rounds", 1000, 600, 0, 0, 0},
        {"more rounds than a bracket holds", 1000, 600, 9, 0, 0},
    };
    for (const CASE& c : cases) {
        const PLAYOFF_BRACKET_SHAPE shape = playoff_tree_shape(c.width, c.height, c.rounds, 20);
        EXPECT_EQ(shape.column_width, c.column_width) << c.what;
        EXPECT_EQ(shape.height, c.grid_height) << c.what;
    }
    // Eight rounds start with 2^8 = 256 team rows and end with 2 in round 7, counted from 0. Round
    // 8 lies past the end and has none.
    EXPECT_EQ(playoff_bracket_team_rows(8, 0), 256);
    EXPECT_EQ(playoff_bracket_team_rows(8, 7), 2);
    EXPECT_EQ(playoff_bracket_team_rows(8, 8), 0);
}

// ---- The playoff coverage ---------------------------------------------------

TEST_F(LeagueStandingsPlayoffs, TheCoverageComparesTheSeriesTeamsBesideItsGames)
{
    start_playoffs();
    play_series_games();
    LEAGUE_STANDINGS_PAGE* page = open(STANDINGS_VIEW_PLAYOFF_COVERAGE);
    ASSERT_NE(page->frame, nullptr);
    // The new page was given no choice of series; these values were settled while it was being
    // built.
    EXPECT_EQ(page->series_round, 0);
    EXPECT_EQ(page->series_index, 0);
    EXPECT_EQ(page->record_span, 1) << "a game has been won: the series' own games";
    const std::vector<WM_GRID*> grids = grids_in(page->frame);
    ASSERT_EQ(grids.size(), 5u) << "two grids per team and the middle";
    const std::vector<std::string> middle = rows_of(grids[4]);
    // The state line and its spacer, then three rows for each of six games.
    ASSERT_GE(middle.size(), 2u + 6u * 3u);
    EXPECT_EQ(middle[0], "Halifax Harbourmen lead series, 3 to 1.");
    // Game n has its title in row 2 + 3 * (n - 1), so games 1, 4, 5 and 6 are in rows 2, 11, 14
    // and 17. The box column appears for played games and is absent from the two ahead.
    EXPECT_EQ(middle[2], "Game 1, April 8th in Boston:|Box");
    EXPECT_EQ(middle[11], "Game 4, today in Halifax:|Box");
    EXPECT_EQ(middle[14], "Game 5, tomorrow in Halifax:");
    EXPECT_EQ(middle[17], "Game 6, April 13th in Boston:");
    // The grids come in the order information and statistics of the first team, the same for the
    // second team, then the middle as number 4.
    const std::vector<std::string> halifax_info = rows_of(grids[0]);
    ASSERT_EQ(halifax_info.size(), 6u);
    EXPECT_EQ(halifax_info[3].substr(0, 14), "Versus Boston|");
    const std::vector<std::string> halifax_stats = rows_of(grids[1]);
    ASSERT_GE(halifax_stats.size(), 4u);
    EXPECT_NE(halifax_stats[1].find("Remi Aucoin|"), std::string::npos);
}

// Covers both ways to a choice: calling choose_coverage_series with the page's fields set by hand,
// and sending the page the codes its controls use.
TEST_F(LeagueStandingsPlayoffs, TheCoverageSettlesItsChoices)
{
    start_playoffs();
    auto* manager = add_manager("Ida", "Vale", club("Tucson"), 0, 0);
    struct CASE {
        const char* what;
        int32_t round, index, manager_team;
        int32_t round_after, index_after;
    };
    // A value of -1 means nothing chosen yet, and manager team 0 means no manager. The manager's
    // series is looked for only when the index is -1: index 5 falls back to series 0 even though
    // Tucson plays in series 1.
    const CASE cases[] = {
        {"nothing chosen: the round in progress, its first series", -1, -1, 0, 0, 0},
        {"nothing chosen: the manager's series", -1, -1, club("Tucson")->team_id, 0, 1},
        {"a chosen series stays", 0, 1, 0, 0, 1},
        {"an index beyond the round: the first series", 0, 5, club("Tucson")->team_id, 0, 0},
        {"a round without series: index 0", 1, -1, club("Tucson")->team_id, 1, 0},
    };
    // A page registers itself in its area: it lives on the heap.
    LEAGUE_STANDINGS_PAGE& page = *open(STANDINGS_VIEW_PLAYOFF_COVERAGE);
    for (const CASE& c : cases) {
        page.series_round = c.round;
        page.series_index = c.index;
        page.record_span = -1;
        // Writes the settled round and index back into the page and returns the series of that
        // round, two for round 0 and none for round 1.
        const std::vector<PLAYOFF_SERIES*> series = choose_coverage_series(page, *league, c.manager_team);
        EXPECT_EQ(page.series_round, c.round_after) << c.what;
        EXPECT_EQ(page.series_index, c.index_after) << c.what;
        EXPECT_EQ(series.size(), c.round_after == 0 ? 2u : 0u) << c.what;
    }
    // Choosing a round forgets the series, so the next build picks the
    // manager's again.
    database->active_human_manager = manager;
    LEAGUE_STANDINGS_PAGE* shown = open(STANDINGS_VIEW_PLAYOFF_COVERAGE);
    // Tucson's manager is now the active one, so a freshly opened page starts on series 1.
    EXPECT_EQ(shown->series_index, 1);
    shown->handle_page(nullptr, STANDINGS_CODE_SERIES_INDEX, 0);
    EXPECT_EQ(shown->series_index, 0);
    // Round 0 is already the chosen round, yet picking it again still sets the index back to -1.
    shown->handle_page(nullptr, STANDINGS_CODE_SERIES_ROUND, 0);
    EXPECT_EQ(shown->series_index, -1);
    std::vector<PLAYOFF_SERIES*> again = choose_coverage_series(*shown, *league, manager->team_id);
    EXPECT_EQ(shown->series_index, 1);
    // Undoes the change to the bench's database before the test ends.
    database->active_human_manager = nullptr;
}

TEST_F(LeagueStandingsPlayoffs, TheSpanFollowsTheFirstWin)
{
    start_playoffs();
    PLAYOFF_SERIES* fresh = static_cast<PLAYOFF_SERIES*>(league->playoff_series.get(0));
    // start_playoffs left this series at 3 to 1; with its wins cleared it stands for one that has
    // not begun.
    fresh->result0 = fresh->result1 = 0;
    fresh->played = 0;
    LEAGUE_STANDINGS_PAGE& page = *open(STANDINGS_VIEW_PLAYOFF_COVERAGE);
    // Opening the page has already settled a span. Without going back to -1 the call would keep
    // that one and the test would show nothing.
    page.record_span = -1;
    choose_coverage_series(page, *league, 0);
    EXPECT_EQ(page.record_span, 0) << "no game won: the season";
    // A win for the second side is enough. The played mark stays 0, so the span follows the
    // results and not that mark.
    fresh->result1 = 1;
    page.record_span = -1;
    choose_coverage_series(page, *league, 0);
    EXPECT_EQ(page.record_span, 1);
    page.record_span = 0;
    choose_coverage_series(page, *league, 0);
    EXPECT_EQ(page.record_span, 0) << "a stored span stays";
}

// The widths sit on both sides of each limit: full names from 400 up, cities from 280 to 399,
// abbreviations below 280.
TEST_F(LeagueStandingsPlayoffs, SeriesTabsNameTheTeamsByTheirWidth)
{
    start_playoffs();
    const PLAYOFF_SERIES& series = *static_cast<PLAYOFF_SERIES*>(league->playoff_series.get(0));
    const struct {
        int32_t width;
        const char* caption;
    } cases[] = {
        {400, "Halifax Harbourmen (3) vs. Boston Beacons (1)"},
        {399, "Halifax (3) vs. Boston (1)"},
        {280, "Halifax (3) vs. Boston (1)"},
        {279, "HAL (3) vs. BOS (1)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(coverage_tab_caption(series, c.width), c.caption) << c.width;
    // A copy, so the league's own series keeps its mark. The copy still holds 3 and 1, which shows
    // that the played mark alone decides whether the wins appear.
    PLAYOFF_SERIES unplayed = series;
    unplayed.played = 0;
    EXPECT_EQ(coverage_tab_caption(unplayed, 279), "HAL vs. BOS");
}

TEST_F(LeagueStandingsPlayoffs, RunRanksShareTiedPlaces)
{
    // The Atlantic clubs' runs: 1st, two tied for 2nd, then 4th.
    const struct {
        const char* city;
        int32_t runs;
        const char* text;
    } cases[] = {
        {"Halifax", 70, "70 - 1st in ATL"},     {"Quebec", 60, "60 - tied for 2nd in ATL"},
        {"Boston", 60, "60 - tied for 2nd in ATL"}, {"Portland", 50, "50 - 4th in ATL"},
        {"Norfolk", 40, "40 - 5th in ATL"},     {"Savannah", 30, "30 - 6th in ATL"},
    };
    for (const auto& c : cases)
        club(c.city)->season_stats.batting.r = c.runs;
    // The two clubs with 60 share 2nd place and use up 3rd as well, so the club with 50 comes out
    // 4th.
    for (const auto& c : cases)
        EXPECT_EQ(coverage_run_rank_text(*league, *club(c.city), 515), c.text) << c.city;
    // This ranking runs the other way, with the lowest figure first. Just the first nine
    // characters are compared, which leaves out the division.
    club("Halifax")->season_stats.pitching.r = 10;
    EXPECT_EQ(coverage_run_rank_text(*league, *club("Halifax"), 622).substr(0, 9), "10 - 1st ")
        << "fewest runs allowed first";
}

TEST_F(LeagueStandingsPlayoffs, GameTitlesSayTodayTomorrowOrTheDate)
{
    CALENDAR_DATE today;
    // The arguments are month, year, day: December 30th, 2027.
    today.set_date(12, 2027, 30);
    const struct {
        int32_t month, day, year;
        const char* title;
    } cases[] = {
        {12, 30, 2027, "Game 2, today in Boston:"},
        {12, 31, 2027, "Game 2, tomorrow in Boston:"},
        {12, 28, 2027, "Game 2, December 28th in Boston:"},
        {1, 1, 2028, "Game 2, January 1st, 2028 in Boston:"},
    };
    for (const auto& c : cases) {
        // Just the home team and the date are set; the number and today's date reach the title
        // function as arguments.
        SCHEDULED_GAME game;
        game.home_team = club("Boston")->team_id;
        game.month = uint8_t(c.month);
        game.day = uint8_t(c.day);
        game.year = int16_t(c.year);
        // With today at December 30th tomorrow is still in 2027, so December 28th loses its year
        // while January 1st, 2028 keeps it.
        EXPECT_EQ(coverage_game_title(game, 2, today), c.title) << c.month << "/" << c.day;
    }
    // The day after a year's last day belongs to the next year: its year
    // goes.
    today.set_date(12, 2027, 31);
    SCHEDULED_GAME game;
    game.home_team = club("Boston")->team_id;
    game.month = 1;
    game.day = 3;
    game.year = 2028;
    // Today's year is 2027, but the year dropped is that of tomorrow, January 1st, 2028.
    EXPECT_EQ(coverage_game_title(game, 3, today), "Game 3, January 3rd in Boston:");
}

TEST_F(LeagueStandingsPlayoffs, GameTextsWithAndWithoutStatistics)
{
    start_playoffs();
    play_series_games();
    const PLAYOFF_SERIES& series = *static_cast<PLAYOFF_SERIES*>(league->playoff_series.get(0));
    league->stats_detail = 1;
    // An earlier playoff win of Halifax's starter against another club
    // counts in his record, but not in the record against Boston.
    PLAYER* ace = database->get_player(series_games[0]->winning_pitcher);
    ASSERT_NE(ace, nullptr);
    // Day 7 lies before the first game of the series, so this win already counts when the
    // pitcher's record is taken for game 1. The game is not added to series_games, whose indexes
    // stay as they were.
    SCHEDULED_GAME* other = add_playoff_game(7, club("Halifax"), club("Victoria"), 3, 1, true);
    add_pitching_line(ace, *other, true);
    KELM_STRING overall;
    // Without the last argument the record covers other opponents too: the win over Victoria and
    // game 1 make 2-0. His later wins in the series are not in it.
    append_game_pitchers_of_record(*series_games[0], league->league_id, true, &overall);
    EXPECT_NE(std::string(overall.c_str()).find(" (2-0) "), std::string::npos) << overall.c_str();
    const std::string detailed = coverage_game_text(*series_games[0], *league, series);
    EXPECT_EQ(detailed.substr(0, 48), "Halifax Harbourmen defeat Boston Beacons, 5 to 2");
    // coverage_game_text narrows the record to the two clubs, so the same game now gives 1-0.
    EXPECT_NE(detailed.find(" (1-0) "), std::string::npos) << detailed;
    EXPECT_NE(detailed.find("HR - HAL: "), std::string::npos) << detailed;
    league->stats_detail = 0;
    const std::string plain = coverage_game_text(*series_games[0], *league, series);
    EXPECT_EQ(plain.find(" (1-0)"), std::string::npos) << plain;
    // The slugger's two home runs are still in his log; at detail 0 they are not reported.
    EXPECT_NE(plain.find("HR - None"), std::string::npos) << plain;
    // Entry 5 is game 6, played in Boston. Halifax still comes first because it is the first side
    // of the series.
    const std::string ahead = coverage_game_text(*series_games[5], *league, series);
    EXPECT_EQ(ahead.substr(0, 5), "HAL: ") << ahead;
    EXPECT_NE(ahead.find("\nBOS: "), std::string::npos) << ahead;
}

TEST_F(LeagueStandingsPlayoffs, DamagedSeriesAndAbsurdChoicesShowWhatTheyCan)
{
    start_playoffs();
    play_series_games();
    // Becomes series 2 of round 0. add_series takes a team and not an id, so the unknown id is put
    // in afterwards.
    PLAYOFF_SERIES* damaged = add_series(0, club("Quebec"), nullptr, 1, 0);
    damaged->team_id1 = 9999;  // names no club
    struct CASE {
        const char* what;
        int32_t round, index, span, compare;
        size_t grids;  // two per team column, one in the middle
        int32_t index_after;
    };
    // A bad round leaves no grids at all, while a negative index falls back to series 0 and an
    // unknown span or section still gives the full five. Index 2 is within the round and is kept,
    // although its team columns cannot be built.
    const CASE cases[] = {
        {"a round beyond the league's: tabs only", 1000, 0, 0, 0, 0, 0},
        {"a negative index: the first series", 0, -7, 0, 0, 5, 0},
        {"a span and a section no list holds", 0, 0, 7, 9, 5, 0},
        {"a series whose second club is gone: the middle alone", 0, 2, 0, 0, 1, 2},
    };
    for (const CASE& c : cases) {
        LEAGUE_STANDINGS_PAGE* page = open(STANDINGS_VIEW_PLAYOFF_COVERAGE);
        // The values are written straight into the page's fields, past the handlers of its
        // controls. The refresh and the frames after it make the page build itself again from
        // them.
        page->series_round = c.round;
        page->series_index = c.index;
        page->record_span = c.span;
        page->team_compare = c.compare;
        page->request_refresh();
        for (int32_t i = 0; i < 3; ++i)
            WM_TEST_BENCH::frame();
        ASSERT_NE(page->frame, nullptr) << c.what;
        EXPECT_EQ(grids_in(page->frame).size(), c.grids) << c.what;
        EXPECT_EQ(page->series_index, c.index_after) << c.what;
    }
}

TEST_F(LeagueStandingsPlayoffs, APlayedGamesBoxButtonOpensItsBoxScore)
{
    start_playoffs();
    play_series_games();
    LEAGUE_STANDINGS_PAGE* page = open(STANDINGS_VIEW_PLAYOFF_COVERAGE);
    const std::vector<WM_GRID*> grids = grids_in(page->frame);
    ASSERT_EQ(grids.size(), 5u);
    // Row 2 is the title row of game 1, and its column 1 holds the button.
    const auto* box = dynamic_cast<const WM_BUTTON*>(grids[4]->get_cell_object(GRID_COLUMN{1}, GRID_ROW{2}));
    ASSERT_NE(box, nullptr);
    // The layout's code ends up in user_data and its value in callback_code, so the button carries
    // both what to open and which game.
    EXPECT_EQ(int32_t(reinterpret_cast<intptr_t>(box->user_data)), STANDINGS_CODE_BOX_SCORE);
    EXPECT_EQ(box->callback_code, series_games[0]->game_id);
    // Row 14 is the title of game 5, which has not been played and therefore has a single column.
    EXPECT_EQ(grids[4]->get_cell_object(GRID_COLUMN{1}, GRID_ROW{14}), nullptr) << "an unplayed game has no box";
}

}  // namespace
