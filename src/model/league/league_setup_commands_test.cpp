// The settings pages' league switches and imports: evolution, the era
// settings of a year, the historical database's folder and the fictional
// money of a running league.

#include "model/league/league_setup_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "platform/folder.h"

namespace {

// Switching evolution on turns every kind on; off leaves the kinds as
// they were.
TEST(LeagueEvolutionSwitch, OnTurnsEveryKindOnAndOffKeepsThem)
{
    LEAGUE league;
    league.evolution_kinds[3] = 0;
    set_league_evolution(&league, true);
    EXPECT_EQ(league.evolution_enabled, 1);
    for (int32_t kind = 0; kind < LEAGUE_EVOLUTION_KINDS; ++kind)
        EXPECT_EQ(league.evolution_kinds[kind], 1) << kind;
    ASSERT_TRUE(set_league_evolution_kind(&league, 3, false));
    set_league_evolution(&league, false);
    EXPECT_EQ(league.evolution_enabled, 0);
    EXPECT_EQ(league.evolution_kinds[3], 0);
    EXPECT_EQ(league.evolution_kinds[4], 1);
}

TEST(LeagueEvolutionSwitch, AKindOutOfRangeChangesNothing)
{
    LEAGUE league;
    for (const int32_t kind : {-1, LEAGUE_EVOLUTION_KINDS, 1000})
        EXPECT_FALSE(set_league_evolution_kind(&league, kind, true)) << kind;
    for (int32_t kind = 0; kind < LEAGUE_EVOLUTION_KINDS; ++kind)
        EXPECT_EQ(league.evolution_kinds[kind], 0) << kind;
    EXPECT_FALSE(set_league_evolution_kind(nullptr, 0, true));
}

}  // namespace

namespace {

// Only between seasons' start and the regular season, and never before
// the inaugural draft; a refusal does nothing.
TEST(LeagueSetupCommands, ModifiersAreWorkedOutOnlyBeforeTheSeason)
{
    struct CASE {
        uint8_t state;
        int32_t next_draft;
        bool may;
    };
    const CASE cases[] = {
        {LEAGUE_STATE_PRESEASON, 0, true},
        {LEAGUE_STATE_SPRING_TRAINING, 0, true},
        {LEAGUE_STATE_REGULAR_SEASON, 0, false},
        {LEAGUE_STATE_OFFSEASON, 0, false},
        {LEAGUE_STATE_PRESEASON, 1, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(int(c.state) * 10 + c.next_draft);
        LEAGUE league;
        league.league_state = c.state;
        league.next_draft_type = c.next_draft;
        league.control_engine = 1;
        EXPECT_EQ(may_auto_calculate_league_modifiers(league), c.may);
        if (!c.may) {
            EXPECT_FALSE(auto_calculate_league_modifiers(&league));
            EXPECT_EQ(league.control_engine, 1);
        }
    }
    EXPECT_FALSE(auto_calculate_league_modifiers(nullptr));
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// One league in a database whose $MYCUSTDATA is the test's own folder,
// with the era files of 1925 written there.
class LeagueYearImports : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = current_database;
        database = make_current_test_database("league_year_imports");
        FOLDER data;
        ASSERT_TRUE(select_macro_folder(&data, "$MYCUSTDATA"));
        home = fs::path(data.path) / "league_year_imports_home";
        fs::remove_all(home);
        fs::create_directories(home / "database");
        fs::create_directories(home / "stats");
        FOLDER own;
        ASSERT_TRUE(own.set_path_if_exists(home.c_str()));
        add_path_macro("$MYCUSTDATA", &own);
        write("era_modifiers.txt", "1925,1.1,1.2,1.3,1.4,1.5,1.6,1.7,1.8,1.9,2.0\n");
        write("era_stats.txt", "1925,5000,1400,250,60,50,400,30,300\n");
        // Cash, coach, minimum, the eight salary tiers, national media,
        // attendance, ticket price.
        std::string money = "1925,x,500000,100000,100000";
        for (int i = 0; i < 8; ++i)
            money += ",250000";
        write("financials.txt", money + ",100000000,30000,$12.50\n");
        league = new LEAGUE();
        league->league_id = 1;
        league->historical_year = 2013;
        database->world->leagues.add(league);
    }
    void TearDown() override
    {
        fs::remove_all(home);
        delete database;
        current_database = previous;
    }
    void write(const char* name, const std::string& text) const
    {
        std::ofstream(home / "database" / name) << text;
    }

    DATABASE* previous = nullptr;
    DATABASE* database = nullptr;
    fs::path home;
    LEAGUE* league = nullptr;
};

// The year's era settings on each page: a league being composed takes the
// season totals too, and keeps the year unless it replays its own history;
// a running league keeps its year and its totals.
TEST_F(LeagueYearImports, AYearsSettingsReachTheLeagueAsEachPageAsks)
{
    struct CASE {
        const char* why;
        bool running_game;
        uint8_t historical_league;
        int16_t year_after;
        int32_t at_bats_after;
    };
    const CASE cases[] = {
        {"a fictional league being composed plays on in the era", false, 0, 1925, 5000},
        {"a historical league being composed keeps its own year", false, 1, 2013, 5000},
        {"a running league keeps its year and totals", true, 0, 2013, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        league->historical_year = 2013;
        league->historical_league = c.historical_league;
        league->league_totals_ab = 0;
        league->rotation_size = 6;
        league->player_creation_modifier_contact = 1.0;
        league->rules_cash_maximum = 0;
        EXPECT_TRUE(import_league_settings_of_year(league, 1925, c.running_game));
        EXPECT_EQ(league->historical_year, c.year_after);
        EXPECT_EQ(league->league_totals_ab, c.at_bats_after);
        EXPECT_EQ(league->rotation_size, 5) << "the era's rotation";
        EXPECT_EQ(league->starters_in_relief, 1);
        EXPECT_DOUBLE_EQ(league->player_creation_modifier_contact, 1.1);
        EXPECT_EQ(league->rules_cash_maximum, 502000u);
        EXPECT_EQ(league->rules_average_attendance, 33000u);
    }
}

// "Select Year" and a year the field cannot hold import nothing.
TEST_F(LeagueYearImports, NoYearImportsNothing)
{
    const uint32_t cash = league->rules_cash_maximum;
    for (const int32_t year : {0, -5, 40000}) {
        SCOPED_TRACE(year);
        league->rotation_size = 6;
        EXPECT_FALSE(import_league_settings_of_year(league, year, false));
        EXPECT_FALSE(import_league_settings_of_year(league, year, true));
        EXPECT_EQ(league->rotation_size, 6);
        EXPECT_EQ(league->historical_year, 2013);
        EXPECT_EQ(league->rules_cash_maximum, cash);
    }
    EXPECT_FALSE(import_league_settings_of_year(nullptr, 1925, false));
}

// A path is kept only when it names an existing folder where it points;
// anything else leaves the stored path as it was.
TEST_F(LeagueYearImports, TheDatabasePathNamesAnExistingFolderOnly)
{
    fs::create_directories(home / "outside");
    const std::string stats = (home / "stats").string();
    struct CASE {
        std::string path;
        bool taken;
        const char* why;
    };
    const CASE cases[] = {
        {stats, true, "an absolute path of a folder"},
        {"$MYCUSTDATA/stats", true, "a macro path of a folder"},
        {"$MYCUSTDATA/stats/../outside", false, "a step out of the folder"},
        {stats + "/..", false, "a step up at the end"},
        {(home / "missing").string(), false, "no such folder"},
        {"$MYCUSTDATA/missing", false, "no such folder below the macro"},
        {"stats", false, "a path relative to nothing known"},
        {"", false, "no path"},
        {stats + "/" + std::string(200, 'x'), false, "longer than the field"},
        {stats + "\n", false, "a control character"},
        {(home / "database" / "era_stats.txt").string(), false, "a file, not a folder"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        league->historical_import_path.set("$MYCUSTDATA");
        const char* why = nullptr;
        EXPECT_EQ(set_league_historical_import_path(league, c.path.c_str(), &why), c.taken);
        EXPECT_STREQ(league->historical_import_path.c_str(), c.taken ? c.path.c_str() : "$MYCUSTDATA");
        EXPECT_EQ(why == nullptr, c.taken);
    }
    EXPECT_FALSE(set_league_historical_import_path(league, nullptr));
    EXPECT_FALSE(set_league_historical_import_path(nullptr, stats.c_str()));
}

// Fictional money is given only where a league keeps money of its own; a
// refusal says why.
TEST_F(LeagueYearImports, FictionalMoneyGoesOnlyToATopLeagueWithAFinancialSystem)
{
    struct CASE {
        int32_t parent;
        uint8_t financials;
        FICTIONAL_MONEY_RESULT result;
    };
    const CASE cases[] = {
        {0, 1, FICTIONAL_MONEY_RESULT::DONE},
        {0, 0, FICTIONAL_MONEY_RESULT::NO_FINANCIALS},
        {7, 1, FICTIONAL_MONEY_RESULT::MINOR_LEAGUE},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(int(c.result));
        LEAGUE league;
        league.parent_league_id = c.parent;
        league.rules_financials = c.financials;
        EXPECT_EQ(assign_fictional_team_finances(&league), c.result);
        EXPECT_EQ(assign_fictional_player_contracts(&league), c.result);
        EXPECT_EQ(assign_fictional_staff_contracts(&league), c.result);
        EXPECT_EQ(*fictional_money_refusal(c.result) == '\0', c.result == FICTIONAL_MONEY_RESULT::DONE);
    }
    EXPECT_EQ(assign_fictional_team_finances(nullptr), FICTIONAL_MONEY_RESULT::NO_LEAGUE);
}

}  // namespace
