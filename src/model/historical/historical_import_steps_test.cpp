/*
 * Runs both historical importers in a small test world and checks which steps they take, in which
 * order, and what a failure leaves behind. An observer hooked into the importers records each
 * step's name in a shared list, which the tests clear before each run they compare. The fixture
 * provides the files of the comma-separated importer but no historical_database.hvx, so the
 * container importer is seen only where it stops. Further tests cover the choice between the two
 * importers, the copied neutralized option and the options' defaults.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/historical/historical_import_settings.h"
#include "model/historical/historical_importer.h"
#include "model/historical/historical_test_world.h"
#include "model/world/world.h"

namespace {

// Shared by the whole file because the observer is a plain function and has no test object to
// write to.
std::vector<std::string> steps;

// The step's name; the loaders of the league tables add their flag.
void record_step(const char* service, int32_t, int32_t detail)
{
    // The service name has the form class::step and must contain the two colons. Only the part
    // after them is kept, so the same step reads alike for both importers.
    const std::string name = service;
    std::string step = name.substr(name.find("::") + 2);
    // A flag of 0 adds nothing: a full import records load_league_tables, a season update
    // load_league_tables 1.
    if (step == "load_league_tables" && detail)
        step += " " + std::to_string(detail);
    steps.push_back(step);
}

class HistoricalImport : public HistoricalTestWorld {
protected:
    void SetUp() override
    {
        // The base makes the database, the league and the folder that everything below works on.
        HistoricalTestWorld::SetUp();
        ASSERT_TRUE(point_historical_import_folder(database, league));
        HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
        options.hist_year = 1927;
        options.hist_league_id = league->league_id;
        options.hist_complete_history = 1;
        // Each threshold is one above its default (300, 50, 40 and 10), so a value taken from a
        // default or from the wrong option shows up in the checks.
        options.hist_adjust_hitters_ab = 301;
        options.hist_weaken_hitters_ab = 51;
        options.hist_adjust_pitchers_ip = 41;
        options.hist_weaken_pitchers_ip = 11;
        // An empty file is enough for the load, but a missing one makes it fail; later tests
        // remove Managers.csv for that reason.
        for (const char* name : {"Batting.csv", "Pitching.csv", "Fielding.csv", "FieldingOF.csv", "Fielding2.csv",
                                 "AllstarFull.csv", "UniNumbers.csv", "AwardsPlayers.csv", "HallOfFame.csv",
                                 "Master.csv", "Managers.csv"})
            write_file(name, "");
        // One batting row and the matching master row give the season a single player.
        write_file("Batting.csv", "ruthba01,1927,1,NYA\n");
        write_file("Master.csv", "1,ruthba01,\n");
        const char* testdata = std::getenv("DUVA_TESTDATA");
        ASSERT_NE(testdata, nullptr);
        std::filesystem::copy_file(std::string(testdata) + "/historical/testdata/teams.csv", folder + "/Teams.csv");
        steps.clear();
        saved_observer = historical_import_observer;
        historical_import_observer = record_step;
        // A successful import writes last_import_year, so it is kept here for TearDown to put
        // back.
        saved_year = last_import_year;
    }

    void TearDown() override
    {
        // The observer goes back before the base takes the world down, so no other test records
        // into this list.
        historical_import_observer = saved_observer;
        last_import_year = saved_year;
        HistoricalTestWorld::TearDown();
    }

    HISTORICAL_IMPORT_OBSERVER saved_observer = nullptr;
    int32_t saved_year = 0;
};

using STEPS = std::vector<std::string>;

TEST_F(HistoricalImport, RunsItsStepsInOrder)
{
    // Postseason depends on the history flag alone, rosters on the player flag alone and awards on
    // both; the managers come last in each case.
    struct CASE {
        uint8_t players;
        uint8_t complete;
        STEPS steps;
    } cases[] = {
        {1, 1,
         {"import_league", "load_league_tables", "import_postseason", "import_rosters", "import_awards",
          "import_managers"}},
        {0, 1, {"import_league", "load_league_tables", "import_postseason", "import_managers"}},
        {1, 0, {"import_league", "load_league_tables", "import_rosters", "import_managers"}},
    };
    for (const CASE& c : cases) {
        database->historical_import.hist_complete_history = c.complete;
        // Reset before each run, so the 301 expected below must come from this run and not from
        // the one before.
        database->world->settings.stat_threshold_1 = 1;
        steps.clear();
        HISTORICAL_IMPORTER importer(database);
        // Set after the importer is made, and still obeyed: import() reads this option from the
        // database when it runs, unlike the neutralized choice, which is copied at construction.
        database->historical_import.hist_import_players = c.players;
        EXPECT_TRUE(importer.import());
        EXPECT_EQ(steps, c.steps) << int(c.players) << int(c.complete);
        // The league step built the season's league; the later steps work in it.
        EXPECT_EQ(importer.league_id, database->historical_import.hist_league_id);
        // The fixture's options named its own league. The league step has put the new league's id
        // there, so importer and options now agree on the league just built.
        LEAGUE* built = database->world->get_league(importer.league_id);
        ASSERT_NE(built, nullptr);
        EXPECT_STREQ(built->name.c_str(), "Major League 1927");
        const WORLD_SETTINGS& settings = database->world->settings;
        // Compared as one list of strings, so a mismatch prints all four thresholds together.
        EXPECT_EQ((STEPS{std::to_string(settings.stat_threshold_1), std::to_string(settings.stat_threshold_2),
                         std::to_string(settings.stat_threshold_3), std::to_string(settings.stat_threshold_4)}),
                  (STEPS{"301", "51", "41", "11"}));
        EXPECT_EQ(last_import_year, 1927);
        EXPECT_EQ(built->stats_totals_window, 1);
        // The league that was there before is not touched; only the imported one gets the totals
        // window.
        EXPECT_EQ(league->stats_totals_window, 0);
    }
}

TEST_F(HistoricalImport, FailingStepLeavesTheWorldAlone)
{
    // Different from the 301 in the options, so a threshold written by a failed import would be
    // seen.
    database->world->settings.stat_threshold_1 = 250;
    database->historical_import.hist_year = 1850;  // no row of the season
    HISTORICAL_IMPORTER without_league(database);
    EXPECT_FALSE(without_league.import());
    // The league step fails first, so no table is loaded and the world keeps its single league.
    EXPECT_EQ(steps, STEPS{"import_league"});
    EXPECT_EQ(database->world->settings.stat_threshold_1, 250);
    EXPECT_EQ(last_import_year, saved_year);
    EXPECT_EQ(database->world->leagues.count, 1);

    database->historical_import.hist_year = 1927;
    // Now the league step succeeds and the table load after it fails.
    std::filesystem::remove(folder + "/Managers.csv");
    steps.clear();
    HISTORICAL_IMPORTER without_file(database);
    EXPECT_FALSE(without_file.import());
    EXPECT_EQ(steps, (STEPS{"import_league", "load_league_tables"}));
    EXPECT_EQ(database->world->settings.stat_threshold_1, 250);
    // The league built before the failed load remains in the world, but the closing part of the
    // import never ran, so its totals window is still 0.
    const LEAGUE* built = database->world->get_league(without_file.league_id);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->stats_totals_window, 0);
}

// The season update loads without the players of the year who exist, takes
// the options' league and runs the rosters step; it succeeds however many
// players that brings, and fails only when the tables do not load.
TEST_F(HistoricalImport, SeasonPlayersAndNewPlayers)
{
    HISTORICAL_IMPORTER update(database);
    EXPECT_TRUE(update.import_season_players());
    EXPECT_EQ(steps, (STEPS{"load_league_tables 1", "import_rosters"}));
    // The id comes from the options, as a season update has no league step to set it.
    EXPECT_EQ(update.league_id, league->league_id);

    std::filesystem::remove(folder + "/Managers.csv");
    steps.clear();
    HISTORICAL_IMPORTER failed(database);
    EXPECT_FALSE(failed.import_season_players());
    // The rosters step is not reached when the tables do not load.
    EXPECT_EQ(steps, STEPS{"load_league_tables 1"});

    // New players: the draft class, then the player step with the flag.
    write_file("Master.csv", "1,rookie01" + std::string(24, ',') + "4/13/1927,\n");
    // The new Master.csv has only rookie01, with a date in the options' year, 1927, in its 26th
    // field.
    steps.clear();
    HISTORICAL_IMPORTER rookies(database);
    EXPECT_TRUE(rookies.import_new_players(1));
    // Managers.csv is still missing from the removal above, yet this succeeds: new players come
    // through load_database, which does not need that file.
    EXPECT_EQ(steps, (STEPS{"load_database", "import_players"}));
    std::filesystem::remove(folder + "/Master.csv");
    steps.clear();
    HISTORICAL_IMPORTER without_master(database);
    EXPECT_FALSE(without_master.import_new_players(1));
    EXPECT_EQ(steps, STEPS{"load_database"});
}

// The container importer keeps the order of the steps; without its file
// every entry point stops at the load (or, with no entries, at the league
// step) and leaves the world as it was. The draft class reads the file
// itself.
TEST_F(HistoricalImport, ContainerImporterStopsAtItsLoad)
{
    database->world->settings.stat_threshold_1 = 250;
    // The comma-separated files in the folder do not help this importer; it needs
    // historical_database.hvx, which is not there.
    DB_HISTORICAL_IMPORTER importer(database);
    EXPECT_FALSE(importer.import(true));
    EXPECT_EQ(steps, STEPS{"load_database"});
    steps.clear();
    // Without the load the league step is the first to run, and it fails because there are no
    // entries.
    EXPECT_FALSE(importer.import(false));
    EXPECT_EQ(steps, STEPS{"import_league"});
    steps.clear();
    EXPECT_FALSE(importer.import_season_players());
    EXPECT_FALSE(importer.import_new_players(1));
    // Two calls are recorded together. The first name is the season update's; the other two belong
    // to the new players, whose load_debut_tables reports itself and then load_database.
    EXPECT_EQ(steps, (STEPS{"load_database", "load_debut_tables", "load_database"}));
    EXPECT_EQ(database->world->settings.stat_threshold_1, 250);
    EXPECT_EQ(league->stats_totals_window, 0);
    EXPECT_EQ(database->world->leagues.count, 1);
}

// The importer is picked by historical_database.hvx opening in the folder;
// the neutralized choice is copied when the importer is made.
TEST_F(HistoricalImport, ChoiceOfImporterAndCopiedNeutralizedChoice)
{
    EXPECT_FALSE(historical_database_file_opens(database->historical_import));
    // Four zero bytes are enough, because the check only opens the file and closes it again
    // without reading its contents.
    write_file("historical_database.hvx", std::string(4, '\0'));
    EXPECT_TRUE(historical_database_file_opens(database->historical_import));

    database->historical_import.hist_neutralized = 1;
    HISTORICAL_IMPORTER csv(database);
    DB_HISTORICAL_IMPORTER container(database);
    // Cleared after both importers exist, and they still hold 1. A writer must therefore set this
    // option before it creates an importer.
    database->historical_import.hist_neutralized = 0;
    EXPECT_EQ(csv.neutralized, 1);
    EXPECT_EQ(container.neutralized, 1);
    // The id stays 0 until the league step or a season update sets it.
    EXPECT_EQ(csv.league_id, 0);
    EXPECT_EQ(container.league_id, 0);
}

// A new database offers the options' defaults, its year the last import's.
TEST(HistoricalImportOptions, Defaults)
{
    const int32_t saved = last_import_year;
    last_import_year = 1931;
    const HISTORICAL_IMPORT_SETTINGS options;
    // Put back before the checks, so a failure cannot leave 1931 behind. The year was read when
    // the object was made, so options still holds 1931.
    last_import_year = saved;
    EXPECT_EQ(options.hist_year, 1931);
    EXPECT_EQ((std::vector<int32_t>{options.hist_adjust_hitters_ab, options.hist_weaken_hitters_ab,
                                    options.hist_adjust_pitchers_ip, options.hist_weaken_pitchers_ip,
                                    options.hist_potential_basis}),
              (std::vector<int32_t>{300, 50, 40, 10, 1}));
    // Widened to int, so a failure prints the flags as numbers and not as characters.
    EXPECT_EQ((std::vector<int>{options.hist_random_splits, options.hist_keep_season_stats,
                                options.hist_complete_history, options.hist_neutralized, options.hist_import_players,
                                options.hist_into_draft_pool, options.hist_fielding_basis, options.hist_stamina_basis,
                                options.hist_all_eras}),
              (std::vector<int>{1, 0, 0, 0, 1, 0, 1, 1, 0}));
    EXPECT_TRUE(options.hist_player_id.is_empty());
}

}  // namespace
