#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/historical/historical_import_settings.h"
#include "model/historical/historical_importer.h"
#include "model/historical/historical_test_world.h"
#include "model/world/world.h"

namespace {

std::vector<std::string> steps;

void record_step(const char* service, int32_t, int32_t)
{
    const std::string name = service;
    steps.push_back(name.substr(name.find("::") + 2));
}

class HistoricalImport : public HistoricalTestWorld {
protected:
    void SetUp() override
    {
        HistoricalTestWorld::SetUp();
        ASSERT_TRUE(point_historical_import_folder(database, league));
        HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
        options.import_first_year = 1927;
        options.import_league_id = league->league_id;
        options.import_full_history = 1;
        const int32_t thresholds[4] = {300, 50, 40, 10};
        for (int i = 0; i < 4; ++i)
            options.import_threshold[i] = thresholds[i];
        for (const char* name : {"Batting.csv", "Pitching.csv", "Fielding.csv", "FieldingOF.csv", "Fielding2.csv",
                                 "AllstarFull.csv", "UniNumbers.csv", "AwardsPlayers.csv", "HallOfFame.csv",
                                 "Master.csv", "Managers.csv"})
            write_file(name, "");
        write_file("Batting.csv", "ruthba01,1927,1,NYA\n");
        steps.clear();
        saved_observer = historical_import_observer;
        historical_import_observer = record_step;
        saved_year = last_import_year;
    }

    void TearDown() override
    {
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
        database->historical_import.import_full_history = c.complete;
        database->world->settings.stat_threshold_1 = 1;
        steps.clear();
        HISTORICAL_IMPORTER importer(database);
        importer.hist_import_players = c.players;
        EXPECT_TRUE(importer.import());
        EXPECT_EQ(steps, c.steps) << int(c.players) << int(c.complete);
        EXPECT_EQ(importer.league_id, league->league_id);
        const WORLD_SETTINGS& settings = database->world->settings;
        EXPECT_EQ((STEPS{std::to_string(settings.stat_threshold_1), std::to_string(settings.stat_threshold_2),
                         std::to_string(settings.stat_threshold_3), std::to_string(settings.stat_threshold_4)}),
                  (STEPS{"300", "50", "40", "10"}));
        EXPECT_EQ(last_import_year, 1927);
    }
}

TEST_F(HistoricalImport, FailingStepLeavesTheWorldAlone)
{
    database->world->settings.stat_threshold_1 = 250;
    database->historical_import.import_league_id = 9999;  // no such league
    HISTORICAL_IMPORTER without_league(database);
    EXPECT_FALSE(without_league.import());
    EXPECT_EQ(steps, STEPS{"import_league"});
    EXPECT_EQ(database->world->settings.stat_threshold_1, 250);
    EXPECT_EQ(last_import_year, saved_year);

    database->historical_import.import_league_id = league->league_id;
    std::filesystem::remove(folder + "/Managers.csv");
    steps.clear();
    HISTORICAL_IMPORTER without_file(database);
    EXPECT_FALSE(without_file.import());
    EXPECT_EQ(steps, (STEPS{"import_league", "load_league_tables"}));
    EXPECT_EQ(database->world->settings.stat_threshold_1, 250);
}

}  // namespace
