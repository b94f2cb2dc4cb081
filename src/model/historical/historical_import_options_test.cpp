/*
 * Checks how typed text and control values become fields of HISTORICAL_IMPORT_SETTINGS, and how
 * the list of a year's clubs is read from Teams.csv. The option tests need no world: they write to
 * a settings object on the stack and compare the stored field and, for the year, the text handed
 * back to the edit. The team list test runs in the shared test world and takes its folder through
 * three states: a good table, a damaged one and no table.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/historical/historical_import_options.h"
#include "model/historical/historical_import_settings.h"
#include "model/historical/historical_test_world.h"
#include "platform/kelm_string.h"

namespace {

TEST(HistoricalImportOptionsBinding, YearIsHeldToTheFirstSeasonOutsidePlayerMode)
{
    // Stored year and shown text are checked apart because they can differ. Outside player mode
    // the stored year is never below 1871, but the edit is rewritten only from 1801 on: 1850 turns
    // into 1871 on screen, while 1800, 192 and the empty text stay as typed with 1871 stored.
    // Player mode keeps 1850, and text without a number stores 0. A number too large for the field
    // stops at INT32_MAX.
    struct CASE {
        int32_t mode;
        const char* typed;
        int32_t stored;
        const char* shown;  // the edit's text afterwards
    } cases[] = {
        {HISTORICAL_OPTIONS_LEAGUE, "1850", 1871, "1871"},
        {HISTORICAL_OPTIONS_TEAM, "1801", 1871, "1871"},
        {HISTORICAL_OPTIONS_LEAGUE, "1800", 1871, "1800"},
        {HISTORICAL_OPTIONS_LEAGUE, "192", 1871, "192"},  // still being typed
        {HISTORICAL_OPTIONS_TEAM, "", 1871, ""},
        {HISTORICAL_OPTIONS_LEAGUE, "1927", 1927, "1927"},
        {HISTORICAL_OPTIONS_LEAGUE, "1871", 1871, "1871"},
        {HISTORICAL_OPTIONS_PLAYER, "1850", 1850, "1850"},
        {HISTORICAL_OPTIONS_PLAYER, "x", 0, "x"},
        {HISTORICAL_OPTIONS_LEAGUE, "99999999999999", INT32_MAX, "99999999999999"},
    };
    for (const CASE& c : cases) {
        // A new object for each case starts from last_import_year, so no case can pass on the year
        // stored by the one before it.
        HISTORICAL_IMPORT_SETTINGS options;
        // The edit starts with the typed text, so equal text afterwards means the call left it
        // alone.
        KELM_STRING shown(c.typed);
        EXPECT_TRUE(set_historical_import_option(&options, c.mode, HISTORICAL_OPTION_YEAR, c.typed, 0, &shown));
        EXPECT_EQ(options.hist_year, c.stored) << c.mode << " " << c.typed;
        EXPECT_STREQ(shown.c_str(), c.shown) << c.mode << " " << c.typed;
    }
}

TEST(HistoricalImportOptionsBinding, EachCodeWritesItsOption)
{
    HISTORICAL_IMPORT_SETTINGS options;
    // No edit is passed here, so these codes must work with a null text to write back to.
    auto set = [&](int32_t code, const char* text, int32_t value) {
        return set_historical_import_option(&options, HISTORICAL_OPTIONS_LEAGUE, code, text, value, nullptr);
    };
    struct THRESHOLD {
        int32_t code;
        int32_t* option;
    } thresholds[] = {
        {HISTORICAL_OPTION_ADJUST_HITTERS, &options.hist_adjust_hitters_ab},
        {HISTORICAL_OPTION_WEAKEN_HITTERS, &options.hist_weaken_hitters_ab},
        {HISTORICAL_OPTION_ADJUST_PITCHERS, &options.hist_adjust_pitchers_ip},
        {HISTORICAL_OPTION_WEAKEN_PITCHERS, &options.hist_weaken_pitchers_ip},
    };
    for (const THRESHOLD& t : thresholds) {
        // The order counts: 0 follows 250, so it must really be written, and 1 comes last to show
        // that a small threshold is not raised. Negative and empty text both give 0. The first
        // pair fixes the type of the whole list.
        for (const auto& [typed, stored] : {std::pair{"250", 250}, {"0", 0}, {"-5", 0}, {"", 0}, {"1", 1}}) {
            EXPECT_TRUE(set(t.code, typed, 0));
            EXPECT_EQ(*t.option, stored) << t.code << " " << typed;
        }
    }

    struct FLAG {
        int32_t code;
        uint8_t* option;
    } flags[] = {
        {HISTORICAL_OPTION_RANDOM_SPLITS, &options.hist_random_splits},
        {HISTORICAL_OPTION_KEEP_SEASON_STATS, &options.hist_keep_season_stats},
        {HISTORICAL_OPTION_COMPLETE_HISTORY, &options.hist_complete_history},
        {HISTORICAL_OPTION_INTO_DRAFT_POOL, &options.hist_into_draft_pool},
        {HISTORICAL_OPTION_ALL_ERAS, &options.hist_all_eras},
    };
    // Random splits start at 1 and the other four flags at 0, so only setting both values in turn
    // shows that each field is written.
    for (const FLAG& f : flags) {
        EXPECT_TRUE(set(f.code, nullptr, 1));
        EXPECT_EQ(*f.option, 1) << f.code;
        EXPECT_TRUE(set(f.code, nullptr, 0));
        EXPECT_EQ(*f.option, 0) << f.code;
    }

    EXPECT_TRUE(set(HISTORICAL_OPTION_NEUTRALIZED, nullptr, 1));
    EXPECT_EQ(options.hist_neutralized, 1);
    EXPECT_TRUE(set(HISTORICAL_OPTION_NEUTRALIZED, nullptr, 0));
    EXPECT_EQ(options.hist_neutralized, 0);

    // List boxes: a value none of their items gives changes nothing.
    EXPECT_TRUE(set(HISTORICAL_OPTION_POTENTIAL_BASIS, nullptr, 3));
    EXPECT_EQ(options.hist_potential_basis, 3);
    // The result is still true for the refused 4: it tells that the code names an option, not that
    // the value was stored.
    EXPECT_TRUE(set(HISTORICAL_OPTION_POTENTIAL_BASIS, nullptr, 4));
    EXPECT_EQ(options.hist_potential_basis, 3);
    // Fielding and stamina know the bases 0 to 2, so stamina refuses the 3 that potential accepts.
    EXPECT_TRUE(set(HISTORICAL_OPTION_FIELDING_BASIS, nullptr, 2));
    EXPECT_EQ(options.hist_fielding_basis, 2);
    EXPECT_TRUE(set(HISTORICAL_OPTION_FIELDING_BASIS, nullptr, -1));
    EXPECT_EQ(options.hist_fielding_basis, 2);
    EXPECT_TRUE(set(HISTORICAL_OPTION_STAMINA_BASIS, nullptr, 0));
    EXPECT_EQ(options.hist_stamina_basis, 0);
    EXPECT_TRUE(set(HISTORICAL_OPTION_STAMINA_BASIS, nullptr, 3));
    EXPECT_EQ(options.hist_stamina_basis, 0);

    EXPECT_TRUE(set(HISTORICAL_OPTION_PLAYER_ID, "kestra01", 0));
    EXPECT_STREQ(options.hist_player_id.c_str(), "kestra01");
    EXPECT_FALSE(set(10, "x", 1)) << "a code that holds no option";
    // Without settings to write to, even a known code gives false.
    EXPECT_FALSE(set_historical_import_option(nullptr, 0, HISTORICAL_OPTION_YEAR, "1927", 0, nullptr));
}

class HistoricalTeamList : public HistoricalTestWorld {};

TEST_F(HistoricalTeamList, MajorLeagueClubsOfTheYearFromTeamsCsv)
{
    const char* testdata = std::getenv("DUVA_TESTDATA");
    ASSERT_NE(testdata, nullptr);
    // A copy, because the test later overwrites and removes the file.
    std::filesystem::copy_file(std::string(testdata) + "/historical/testdata/teams.csv", folder + "/Teams.csv");
    ASSERT_TRUE(point_historical_import_folder(database, league));
    const FOLDER* teams_folder = &database->historical_import.hist_folder;
    std::vector<std::string> shown;
    std::vector<std::string> ids;
    for (const HISTORICAL_TEAM_CHOICE& team : load_historical_team_list(teams_folder, 1927)) {
        shown.push_back(team.shown);
        ids.push_back(team.id);
    }
    // Order is part of the check: names and ids are gathered in the same pass, so the same
    // position in both lists means the same club.
    EXPECT_EQ(shown, (std::vector<std::string>{"1927 New York Yankees", "1927 Philadelphia Athletics",
                                               "1927 Pittsburgh Pirates", "1927 St. Louis Cardinals"}));
    EXPECT_EQ(ids, (std::vector<std::string>{"NYA", "PHA", "PIT", "SLN"}));
    EXPECT_TRUE(load_historical_team_list(teams_folder, 1850).empty());

    // A line too long for the list's buffer is dropped whole, its rest too.
    write_file("Teams.csv", "1927,AL,LNG," + std::string(2000, 'x') + ",1927,AL,TWO\n1927,NL,BRO" +
                                std::string(37, ',') + ",Brooklyn Robins\n");
    // The long line ends in a piece that looks like the start of a 1927 row, which would show if
    // the reader went on in the middle of the line. The next line must still be read; its club
    // name is the 41st field, after BRO and 38 commas.
    const std::vector<HISTORICAL_TEAM_CHOICE> damaged = load_historical_team_list(teams_folder, 1927);
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(damaged[0].shown, "1927 Brooklyn Robins");
    std::filesystem::remove(folder + "/Teams.csv");
    // A missing file and a null folder both give an empty list, not an error.
    EXPECT_TRUE(load_historical_team_list(teams_folder, 1927).empty());
    EXPECT_TRUE(load_historical_team_list(nullptr, 1927).empty());
}

}  // namespace
