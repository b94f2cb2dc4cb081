// The simulation accuracy view: the differences as a table of cases, and
// the view on the league pages' bench with two finished seasons, the season
// in progress and a three-year era_stats.txt in the custom data's database
// folder (2024, 2025 and 2027: the finished 2026 has no real line).

#include "pages/league_stats/league_accuracy_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/database/database_test_support.h"
#include "model/historical/era_files.h"
#include "model/historical/era_stats_writer.h"
#include "model/league/league.h"
#include "model/league/league_history.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "pages/league/league_pages_test_support.h"
#include "pages/league_stats/league_stats_page.h"
#include "platform/folder.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/panel_frame.h"
#include "ui/skin_names.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

namespace fs = std::filesystem;
using league_pages_test::LEAGUE_PAGES_BENCH;
using league_pages_test::SEASON;
using wm_test::WM_TEST_BENCH;

TEST(LeagueAccuracyDifferences, SignsTolerancesAndUnknownValues)
{
    struct CASE {
        bool simulated_known;
        double simulated;
        bool real_known;
        double real;
        double limit;
        const char* text;
        const char* style;
    };
    const CASE cases[] = {
        {true, 0.022, true, 0.020, 10, "+10.0%", STYLE_GRID_ENTRY_GREEN_RIGHT},  // at the limit
        {true, 0.02202, true, 0.020, 10, "+10.1%", STYLE_GRID_ENTRY_RED_RIGHT},
        {true, 0.018, true, 0.020, 10, "-10.0%", STYLE_GRID_ENTRY_GREEN_RIGHT},
        {true, 0.0179, true, 0.020, 10, "-10.5%", STYLE_GRID_ENTRY_RED_RIGHT},
        {true, 0.0043, true, 0.005, 15, "-14.0%", STYLE_GRID_ENTRY_GREEN_RIGHT},
        {true, 0.265, true, 0.265, 5, "0.0%", STYLE_GRID_ENTRY_GREEN_RIGHT},
        {true, 0.264999, true, 0.265, 5, "0.0%", STYLE_GRID_ENTRY_GREEN_RIGHT},  // no "-0.0%"
        {true, 0.265001, true, 0.265, 5, "0.0%", STYLE_GRID_ENTRY_GREEN_RIGHT},  // nor "+0.0%"
        {true, 4.63, true, 4.52, 10, "+2.4%", STYLE_GRID_ENTRY_GREEN_RIGHT},
        {true, 0.25, true, 0.0, 5, "-", STYLE_GRID_ENTRY_RIGHT},  // a real rate of 0
        {false, 0.0, true, 0.25, 5, "-", STYLE_GRID_ENTRY_RIGHT},
        {true, 0.25, false, 0.0, 5, "-", STYLE_GRID_ENTRY_RIGHT},
    };
    for (const CASE& c : cases) {
        const ACCURACY_CELL cell = accuracy_difference(c.simulated_known, c.simulated, c.real_known, c.real, c.limit);
        EXPECT_EQ(cell.text, c.text) << c.simulated << " / " << c.real;
        EXPECT_STREQ(cell.style, c.style) << c.simulated << " / " << c.real;
    }
}

TEST(LeagueAccuracyDifferences, ZeroDenominatorsShowADash)
{
    BATTING_STATS empty;
    FIELDING_STATS no_chances;
    const ERA_LINE real("2025,100000,25000,5000,500,2000,9000,600,17000,800,400,0,0,0,0,0.045,0,4.50,0.980");
    const std::vector<ACCURACY_CELL> cells = accuracy_cells(empty, no_chances, &real);
    ASSERT_EQ(cells.size(), 22u);
    for (size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(cells[i].text, "-") << i;
    const ERA_LINE damaged("2025,0,0,0,0,0,0,0,0,0,0");
    BATTING_STATS line;
    line.ab = 1000;
    line.h = 250;
    line.g = 20;
    line.r = 90;
    EXPECT_EQ(accuracy_cells(line, no_chances, &damaged)[0].text, ".250");
    for (const ACCURACY_CELL& cell : accuracy_cells(line, no_chances, &damaged)) {
        if (cell.style != std::string(STYLE_GRID_ENTRY)) {
            EXPECT_EQ(cell.text, "-");
        }
    }
}

// ---- The view ----------------------------------------------------------------

// Real 2025: .250, HR/AB .020 (HR 20000 of 1000000), R/G 4.50.
const char* const ERA_FILE =
    "2024,1000000,260000,50000,5000,19000,90000,6000,170000,8000,4000,0,0,0,0,0.045,0,4.40,0.981\n"
    "\n"
    "2025,1000000,250000,50000,5000,20000,90000,6000,170000,8000,4000,0,0,0,0,0.045,0,4.50,0.980\n"
    "2027,1000000,255000,50000,5000,20000,90000,6000,170000,8000,4000,0,0,0,0,0.045,0,4.60,0.982\n";

class LeagueAccuracy : public LEAGUE_PAGES_BENCH {
protected:
    void SetUp() override
    {
        LEAGUE_PAGES_BENCH::SetUp();
        register_league_stats_page();
        home = make_scratch_test_folder("league_accuracy");
        ASSERT_FALSE(home.empty());
        fs::create_directories(home / "database");
        FOLDER own;
        ASSERT_TRUE(own.set_path_if_exists(home.c_str()));
        add_path_macro("$MYCUSTDATA", &own);
        write_era_file(ERA_FILE);
        league->historical_league = 1;
        // 2025: .250 and 10.0 % more home runs than the real league; the
        // two sub-leagues' lines are summed, their games halved.
        add_history(2025, {5000, 1250, 250, 25, 110, 450, 30, 850, 40, 20, 5800, 162 * 8},
                    {5000, 1250, 250, 25, 110, 450, 30, 850, 40, 20, 5800, 162 * 8});
        add_history(2026, {5000, 1300, 250, 25, 100, 450, 30, 850, 40, 20, 5900, 162 * 8},
                    {5000, 1300, 250, 25, 100, 450, 30, 850, 40, 20, 5900, 162 * 8});
        // The season so far: 10.1 % more home runs than 2027's real league.
        BATTING_STATS& season = *league->season_batting[0];
        season = BATTING_STATS();
        season.ab = 100000;
        season.h = 25500;
        season.d = 5000;
        season.t = 500;
        season.hr = 2202;
        season.bb = 9000;
        season.hp = 600;
        season.k = 17000;
        season.sb = 800;
        season.cs = 400;
        season.r = 23400;
        season.g = 2600;
        for (int32_t position = 1; position <= 9; ++position) {
            FIELDING_STATS& line = *league->season_fielding[position];
            line.po = 3000;
            line.a = 1000;
            line.e = 80;
            line.tc = 4080;
        }
    }
    void TearDown() override
    {
        register_page_class(LEAGUE_STATS_PAGE_ID, nullptr);
        register_page_constructor(LEAGUE_STATS_PAGE_ID, nullptr);
        LEAGUE_PAGES_BENCH::TearDown();
        std::error_code ignored;
        fs::remove_all(home, ignored);
    }

    void write_era_file(const std::string& text)
    {
        std::ofstream(home / "database" / "era_stats.txt", std::ios::binary) << text;
    }

    struct LINE {
        int32_t ab, h, d, t, hr, bb, hp, k, sb, cs, r, g;
    };
    void add_history(int32_t year, const LINE& first, const LINE& second)
    {
        auto* history = new LEAGUE_HISTORY();
        history->league_id = league->league_id;
        history->year = year;
        const LINE* lines[2] = {&first, &second};
        for (int32_t s = 0; s < 2; ++s) {
            BATTING_STATS& b = history->batting[s];
            const LINE& l = *lines[s];
            b.ab = l.ab;
            b.h = l.h;
            b.d = l.d;
            b.t = l.t;
            b.hr = l.hr;
            b.bb = l.bb;
            b.hp = l.hp;
            b.k = l.k;
            b.sb = l.sb;
            b.cs = l.cs;
            b.r = l.r;
            b.g = l.g;
            FIELDING_STATS& f = history->fielding[s];
            f.po = 13000;
            f.a = 5000;
            f.e = 360;
            f.tc = 18360;
        }
        league->histories.add(history);
    }

    std::vector<std::string> rows()
    {
        show(new LEAGUE_STATS_PAGE(STATS_VIEW_ACCURACY));
        for (int32_t i = 0; i < 3; ++i)
            WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
        auto* page = dynamic_cast<LEAGUE_STATS_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
        const std::vector<WM_GRID*> grids = grids_in(page->panel_frame->content);
        return grids.empty() ? std::vector<std::string>{} : rows_of(grids.back());
    }
    static std::vector<std::string> cells_of(const std::string& row)
    {
        std::vector<std::string> cells;
        size_t at = 0;
        for (size_t next; (next = row.find('|', at)) != std::string::npos; at = next + 1)
            cells.push_back(row.substr(at, next - at));
        cells.push_back(row.substr(at));
        return cells;
    }
    static std::vector<std::string> years(const std::vector<std::string>& shown)
    {
        std::vector<std::string> found;
        for (size_t i = 2; i < shown.size(); ++i)
            found.push_back(shown[i].substr(0, shown[i].find('|')));
        return found;
    }

    fs::path home;
    SAVED_MACRO saved_data{"$MYCUSTDATA"};
};

TEST_F(LeagueAccuracy, EverySeasonBesideTheRealLeagueOfItsYear)
{
    const std::vector<std::string> shown = rows();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0], "Simulation results compared to real life league totals");
    EXPECT_EQ(shown[1], "Year|AVG|+/-|2B/AB|+/-|3B/AB|+/-|HR/AB|+/-|BB/PA|+/-|K/AB|+/-|R/G|+/-|SB/1B|+/-|SB%|+/-|FLD%|"
                        "+/-|BABIP|+/-");
    EXPECT_EQ(years(shown), (std::vector<std::string>{"2025", "2026", std::to_string(SEASON)}));
    const std::vector<std::string> finished = cells_of(shown[2]);
    ASSERT_EQ(finished.size(), 23u);
    EXPECT_EQ(finished[1], ".250");
    EXPECT_EQ(finished[2], "0.0%") << "the same average as the real league";
    EXPECT_EQ(finished[7], ".022");
    EXPECT_EQ(finished[8], "+10.0%");
    // Runs of both lines over half their games, times 0.5: 11600 / 1296 / 2.
    EXPECT_EQ(finished[13], "4.48");
    const std::vector<std::string> missing = cells_of(shown[3]);
    EXPECT_EQ(missing[1], ".260") << "the simulated values stay";
    for (size_t i = 2; i < missing.size(); i += 2)
        EXPECT_EQ(missing[i], "-") << "2026 has no real line, column " << i;
    const std::vector<std::string> season = cells_of(shown[4]);
    EXPECT_EQ(season[8], "+10.1%");
    EXPECT_EQ(season[19], ".980") << "the ten fielding lines summed";
}

TEST_F(LeagueAccuracy, TheSeasonInProgressNeedsAHundredAtBatsAndAYearOfItsOwn)
{
    struct CASE {
        int32_t at_bats;
        int32_t last_history_year;
        bool season_row;
    };
    const CASE cases[] = {
        {99, 2026, false},
        {100, 2026, true},
        {100000, SEASON, false},  // the season has just been stored
    };
    for (const CASE& c : cases) {
        league->season_batting[0]->ab = c.at_bats;
        static_cast<LEAGUE_HISTORY*>(league->histories.get(1))->year = c.last_history_year;
        const std::vector<std::string> shown = rows();
        ASSERT_GE(shown.size(), 4u);
        const std::vector<std::string> listed = years(shown);
        EXPECT_EQ(std::count(listed.begin(), listed.end(), std::to_string(SEASON)),
                  c.season_row ? 1 : (c.last_history_year == SEASON ? 1 : 0))
            << c.at_bats << " at-bats, last history " << c.last_history_year;
        EXPECT_EQ(shown.size(), c.season_row ? 5u : 4u) << c.at_bats;
    }
}

TEST_F(LeagueAccuracy, ADamagedOrMissingFileLosesNothingAndSaysSo)
{
    // A line longer than the reader takes is skipped whole: neither its
    // first 1023 characters stand for 2025 nor its rest for 2026.
    const std::string long_line = "2025," + std::string(1018, '9') + "2026,1000000,1,1,1,1,1,1,1,1,1\n";
    write_era_file(long_line + ERA_FILE);
    std::vector<std::string> shown = rows();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(cells_of(shown[2])[2], "0.0%") << "2025 from its good line";
    EXPECT_EQ(cells_of(shown[3])[2], "-");
    fs::remove(home / "database" / "era_stats.txt");
    shown = rows();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2], "The real league totals (era_stats.txt in the database folder) could not be read.");
    EXPECT_EQ(league->histories.count, 2) << "the seasons stay";
}

// The table the era tool writes from Teams.csv is the one the view reads:
// 2025's clubs batted .250 with 200 home runs in 10000 at-bats, stole 60 of
// 100 and scored 900 runs in 200 games; one 2026 club has no runs.
TEST_F(LeagueAccuracy, TheInstalledTableOfTheEraToolIsReadBack)
{
    const fs::path historical = home / "historical";
    fs::create_directories(historical);
    const auto club = [](const char* year, const char* league, const char* runs) {
        return std::string(year) + "," + league + ",X,,,,100,,,,,,,," + runs +
               ",5000,1250,250,25,100,450,850,30,20,30,15,,,,10,,,4000,,,,,72,,.980,Club\n";
    };
    std::ofstream(historical / "Teams.csv", std::ios::binary)
        << "yearID,lgID,teamID\n"
        << club("2025", "NL", "450") << club("2025", "AL", "450") << club("2026", "NL", "450")
        << club("2026", "AL", "NA");
    FOLDER source;
    ASSERT_TRUE(source.set_path_if_exists(historical.c_str()));
    const ERA_STATS_OUTCOME outcome = install_era_stats(source);
    ASSERT_TRUE(outcome.written) << outcome.message;
    const std::vector<std::string> shown = rows();
    ASSERT_EQ(shown.size(), 5u);
    const std::vector<std::string> y2025 = cells_of(shown[2]), y2026 = cells_of(shown[3]);
    struct CASE {
        size_t column;
        const char* text;
        const char* why;
    };
    const CASE cases[] = {
        {2, "0.0%", "the same average, .250"},
        {8, "+10.0%", "HR/AB .022 against .020"},
        {10, "0.0%", "BB/PA 900 of 10960 both"},
        {14, "-0.5%", "R/G 4.4753 against 4.50"},
        {18, "+11.1%", "SB% 66.7 against 60.0"},
        {20, "0.0%", "FLD% .980 both"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(y2025[c.column], c.text) << c.column << ": " << c.why;
    EXPECT_EQ(y2026[14], "-") << "R/G without the real runs";
    EXPECT_EQ(y2026[2], "+4.0%") << "2026 from its own line: .260 against .250";
}

}  // namespace
