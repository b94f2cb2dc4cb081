// The wizard's historical road in the model: the eras of its season list,
// the season recaps, and the import of 1927's league with what a replay of
// one season or a career game makes of the world.

#include "model/newgame/wizard_historical.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/historical/historical_1927_tables.h"
#include "model/historical/historical_import_settings.h"
#include "model/historical/historical_test_world.h"
#include "model/league/league.h"
#include "model/newgame/league_wizard.h"
#include "model/season/scheduled_game.h"
#include "model/world/geography.h"
#include "model/world/world.h"

namespace {

using historical_tables::write_1927_tables;

TEST(WizardHistoricalEras, EachYearFallsInOneEra)
{
    struct CASE {
        int32_t year;
        int32_t era;
    };
    for (const CASE& c : {CASE{1860, 0}, CASE{1871, 0}, CASE{1900, 0}, CASE{1901, 1}, CASE{1920, 1}, CASE{1927, 2},
                          CASE{2004, 6}, CASE{2005, 7}, CASE{2012, 7}}) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(wizard_era_of_year(c.year), c.era);
    }
    // The eras follow each other without a gap.
    EXPECT_STREQ(WIZARD_ERAS[1].text, "Deadball Era (1901 - 1920)");
    for (int32_t i = 1; i < WIZARD_ERA_COUNT; ++i)
        EXPECT_EQ(WIZARD_ERAS[i].first_year, WIZARD_ERAS[i - 1].last_year + 1) << i;
    EXPECT_EQ(WIZARD_ERAS[0].first_year, 1871);
    EXPECT_EQ(WIZARD_ERAS[WIZARD_ERA_COUNT - 1].last_year, 2012);
}

TEST(WizardHistoricalRecaps, TheFirstLineOfTheYearWithItsLineBreaks)
{
    const std::string path = ::testing::TempDir() + "wizard_recaps.txt";
    std::ofstream(path, std::ios::binary) << "1926,Another season.\n"
                                             "19270,Not this year.\n"
                                             "1927,A\\nB\r\n"
                                             "1927,The second line of the year.\n"
                                             "nonsense\n"
                                             "1930,\n";
    constexpr const char* NONE = "No season recap found for this year.";
    struct CASE {
        int32_t year;
        const char* recap;
    };
    for (const CASE& c : {CASE{1927, "A\nB"}, CASE{1926, "Another season."}, CASE{1930, ""}, CASE{1928, NONE}}) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(read_historical_recap(path.c_str(), c.year), c.recap);
    }
    EXPECT_EQ(read_historical_recap((path + ".missing").c_str(), 1927), NONE);
    std::filesystem::remove(path);
}

class WizardHistoricalImport : public HistoricalTestWorld {
protected:
    void SetUp() override
    {
        HistoricalTestWorld::SetUp();
        ASSERT_TRUE(point_historical_import_folder(database, league));
        HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
        options.hist_year = 1927;
        options.hist_import_players = 1;
        auto* usa = new NATION;
        usa->name.set("The United States");
        usa->this_is_the_usa = 1;
        database->world->add_nation(usa);
        database->world->current_date.set_date(4, 2030, 1);
        database->world->settings.starting_year = 2030;
        league->draft_date.set_date(6, 2030, 5);
        saved_year = last_import_year;
    }
    void TearDown() override
    {
        last_import_year = saved_year;
        HistoricalTestWorld::TearDown();
    }
    int32_t live_leagues() const
    {
        int32_t count = 0;
        for (int32_t i = 0; i < database->world->leagues.count; ++i)
            if (const auto* each = static_cast<const LEAGUE*>(database->world->leagues.get(i)); each && !each->deleted)
                ++count;
        return count;
    }

    int32_t saved_year = 0;
};

// A replay of one season turns development off, trades very rarely and
// looks at one year without spring training; a career game keeps
// development and looks at three years. Either way the world starts in the
// season and the scouts see the players as they are.
TEST_F(WizardHistoricalImport, ASeasonReplayAndACareerGameSettleTheWorldApart)
{
    ASSERT_TRUE(write_1927_tables(folder));
    struct CASE {
        bool replay;
        uint8_t development_disabled;
        int32_t trading;
        uint8_t recalc_base;
    };
    for (const CASE& c : {CASE{true, 1, -2, 0}, CASE{false, 0, 1, 1}}) {
        SCOPED_TRACE(c.replay);
        WORLD_SETTINGS& settings = database->world->settings;
        settings.development_disabled = 1 - c.development_disabled;
        settings.ai_trading_frequency = 1;
        settings.complete_scouting = 1;
        int32_t made = 0;
        ASSERT_EQ(import_wizard_historical_league(database, true, c.replay, &made), WIZARD_IMPORT_RESULT::IMPORTED);
        LEAGUE* imported = database->world->get_league(made);
        ASSERT_NE(imported, nullptr);
        EXPECT_EQ(imported->recalc_ratings, 1);
        EXPECT_EQ(imported->ratings_recalc_base, c.recalc_base);
        if (c.replay) {
            EXPECT_EQ(imported->rules_spring_training, 0);
        }
        EXPECT_EQ(settings.development_disabled, c.development_disabled);
        EXPECT_EQ(settings.ai_trading_frequency, c.trading);
        EXPECT_EQ(settings.complete_scouting, 0);
        EXPECT_EQ(settings.starting_year, 1927);
        EXPECT_EQ(database->world->current_date.year, 1927);
        EXPECT_EQ(league->draft_date.year, 1927) << "every league's dates follow";
        discard_wizard_league(database, made);
    }
}

// Before 1871 nothing is tried; a folder without the tables fails and
// leaves no league behind, nor does one whose league stands but whose
// player tables are missing.
TEST_F(WizardHistoricalImport, AFailedImportLeavesNoLeagueBehind)
{
    const int32_t before = live_leagues();
    int32_t made = -1;
    database->historical_import.hist_year = 1860;
    EXPECT_EQ(import_wizard_historical_league(database, true, false, &made), WIZARD_IMPORT_RESULT::YEAR_OUT_OF_RANGE);
    EXPECT_EQ(made, 0);
    database->historical_import.hist_year = 1927;
    EXPECT_EQ(import_wizard_historical_league(database, true, false, &made), WIZARD_IMPORT_RESULT::FAILED);
    EXPECT_EQ(live_leagues(), before);

    ASSERT_TRUE(write_1927_tables(folder));
    std::filesystem::remove(std::filesystem::path(folder) / "Master.csv");
    EXPECT_EQ(import_wizard_historical_league(database, true, false, &made), WIZARD_IMPORT_RESULT::FAILED);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(live_leagues(), before) << "the half-built league is gone";
    EXPECT_EQ(database->world->settings.starting_year, 2030) << "the world is as it was";
}

}  // namespace
