#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/database/database_test_support.h"
#include "model/historical/historical_importer.h"
#include "model/historical/historical_test_world.h"
#include "platform/folder.h"
#include "platform/log_file.h"

namespace {

namespace fs = std::filesystem;

// era_stats.txt in $MYCUSTDATA/database of a home of the test's own, and a
// season of the league being imported.
class LeagueAverages : public HistoricalTestWorld {
protected:
    void SetUp() override
    {
        HistoricalTestWorld::SetUp();
        FOLDER data;
        ASSERT_TRUE(select_macro_folder(&data, "$MYCUSTDATA"));
        home = fs::path(data.path) / "league_averages_home";
        fs::remove_all(home);
        fs::create_directories(home / "database");
        FOLDER own;
        ASSERT_TRUE(own.set_path_if_exists(home.c_str()));
        add_path_macro("$MYCUSTDATA", &own);
        database->historical_import.hist_year = 1927;
        database->historical_import.hist_league_id = league->league_id;
    }

    void TearDown() override
    {
        fs::remove_all(home);
        HistoricalTestWorld::TearDown();
    }

    void write_era_stats(const std::string& text) { std::ofstream(home / "database" / "era_stats.txt") << text; }

    static std::vector<int32_t> counts(const BATTING_STATS& l)
    {
        return {l.ab, l.h, l.d, l.t, l.hr, l.bb, l.hp, l.k, l.pa};
    }

    fs::path home;
    SAVED_MACRO saved_data{"$MYCUSTDATA"};
};

TEST_F(LeagueAverages, DefaultLineWithoutTheSeason)
{
    write_era_stats("1926,80000,20000,3000,1000,500,6000,500,8000,\n\n");
    league->mod_error = 1.25;
    HISTORICAL_IMPORTER importer(database);
    importer.league_batting_line.sb = 9;  // cleared with the rest
    importer.import_league_averages(true);
    EXPECT_EQ(counts(importer.league_batting_line), (std::vector<int32_t>{550, 145, 29, 3, 17, 50, 6, 101, 606}));
    EXPECT_EQ(importer.league_batting_line.sb, 0);
    EXPECT_EQ((std::vector<int32_t>{league->league_totals_ab, league->league_totals_h, league->league_totals_d,
                                    league->league_totals_t, league->league_totals_hr, league->league_totals_bb,
                                    league->league_totals_hp, league->league_totals_k, league->league_totals_pa}),
              (std::vector<int32_t>{166335, 43991, 8863, 888, 5160, 15207, 1802, 30644, 183344}));
    // From the line per 550 at-bats: 128 / 432, not the raw 0.2975.
    EXPECT_DOUBLE_EQ(league->league_totals_babip, 128.0 / 432.0);
    EXPECT_DOUBLE_EQ(league->mod_error, 1.25);

    // Without the flag the league keeps its totals; the other importer
    // gives the same line.
    league->league_totals_ab = 7;
    DB_HISTORICAL_IMPORTER container(database);
    container.import_league_averages(false);
    EXPECT_EQ(counts(container.league_batting_line), counts(importer.league_batting_line));
    EXPECT_EQ(league->league_totals_ab, 7);
}

TEST_F(LeagueAverages, TheSeasonsFirstLineCounts)
{
    write_era_stats("1926,1,1,1,1,1,1,1,1,\n"
                    "\"1927\",\"55000\",15000,2500,900,450,4000,300,3700,\n"
                    "1927,1100,1,1,1,1,1,1,1,\n");
    HISTORICAL_IMPORTER importer(database);
    importer.import_league_averages(true);
    EXPECT_EQ(counts(importer.league_batting_line), (std::vector<int32_t>{550, 150, 25, 9, 5, 40, 3, 37, 593}));
    EXPECT_EQ(league->league_totals_ab, 55000);
    EXPECT_EQ(league->league_totals_pa, 59300);

    // Halves round away from zero: 1 hit in 1100 at-bats is 0.5 per 550.
    write_era_stats("1927,1100,1,0,0,0,0,0,0,\n");
    importer.import_league_averages(false);
    EXPECT_EQ(importer.league_batting_line.h, 1);
}

// Before 1950 the error modifier follows the era's fielding percentage
// (field 18) against 0.975; a season without one, or with none that is a
// fraction, leaves it.
TEST_F(LeagueAverages, ErrorModifierOfEarlySeasons)
{
    const std::string head = ",55000,15000,2500,900,450,4000,300,3700,x,x,x,x,x,x,x,x,x,";
    struct CASE {
        int32_t year;
        const char* fielding;
        double modifier;
    } cases[] = {
        {1920, "0.955", 1.8}, {1950, "0.955", 1.0}, {1949, "0.975", 1.0},
        {1920, "0", 1.0},     {1920, "", 1.0},      {1920, "1.2", 1.0},
    };
    for (const CASE& c : cases) {
        write_era_stats(std::to_string(c.year) + head + c.fielding + "\n");
        database->historical_import.hist_year = c.year;
        league->mod_error = 1.0;
        HISTORICAL_IMPORTER importer(database);
        importer.import_league_averages(true);
        EXPECT_NEAR(league->mod_error, c.modifier, 1e-9) << c.year << " " << c.fielding;
    }
}

// A season without at-bats gives no scale: the default line, no division
// by zero. With no league of the options' id only the line is set.
TEST_F(LeagueAverages, SeasonWithoutAtBatsAndMissingLeague)
{
    write_era_stats("1927,0,100,10,1,1,10,1,10,\n");
    database->historical_import.hist_league_id = 999;
    league->league_totals_ab = 7;
    HISTORICAL_IMPORTER importer(database);
    importer.import_league_averages(true);
    EXPECT_EQ(counts(importer.league_batting_line), (std::vector<int32_t>{550, 145, 29, 3, 17, 50, 6, 101, 606}));
    EXPECT_EQ(league->league_totals_ab, 7);
}

// Without the file nothing changes; a folder that cannot be opened is
// logged under the importer's name and changes nothing either.
TEST_F(LeagueAverages, MissingFileOrFolderChangesNothing)
{
    const KELM_STRING saved_log(gs_startup_log.c_str());
    DEBUG_STREAM* saved_stream = gs_trace_stream;
    gs_trace_stream = nullptr;
    gs_startup_log.set("");

    HISTORICAL_IMPORTER importer(database);
    importer.league_batting_line.ab = 123;
    league->league_totals_ab = 7;
    importer.import_league_averages(true);
    EXPECT_EQ(importer.league_batting_line.ab, 123);
    EXPECT_EQ(league->league_totals_ab, 7);
    EXPECT_STREQ(gs_startup_log.c_str(), "");

    fs::remove_all(home / "database");
    std::ofstream(home / "database") << "x";
    DB_HISTORICAL_IMPORTER container(database);
    container.league_batting_line.ab = 123;
    container.import_league_averages(true);
    EXPECT_EQ(container.league_batting_line.ab, 123);
    EXPECT_NE(std::string(gs_startup_log.c_str())
                  .find(" DB_HISTORICAL_IMPORTER::import_league_averages: Error: could not open database folder\n"),
              std::string::npos)
        << gs_startup_log.c_str();

    gs_trace_stream = saved_stream;
    gs_startup_log.set(saved_log.c_str());
}

}  // namespace
