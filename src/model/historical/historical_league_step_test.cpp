/*
 * Runs the season's league step of both importers against a small world and checks what it leaves
 * in the database. The fixture puts the authored Teams table where the import settings point.
 * import() then sets the year, runs the comma-separated importer and hands back the league, while
 * the tests read clubs, parks and divisions from the same database. That database lives for the
 * whole test, so a second import adds to the first. The last test fills the container importer's
 * entries by hand and needs no table file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/historical/db_entry.h"
#include "model/historical/historical_import_settings.h"
#include "model/historical/historical_importer.h"
#include "model/historical/historical_test_world.h"
#include "model/world/geography.h"
#include "model/world/park.h"
#include "model/world/world.h"

namespace fs = std::filesystem;

namespace {

// A world of two nations and a few cities, and the authored Teams table
// (testdata/teams.csv) in the import folder.
class HistoricalLeagueStep : public HistoricalTestWorld {
protected:
    // The base set-up comes first because the folder, the database and the league used below
    // belong to it. Nations precede cities, since add_city links each city to its nation. A failed
    // ASSERT here makes the test framework skip the test body, but TearDown still runs.
    void SetUp() override
    {
        HistoricalTestWorld::SetUp();
        usa = add_nation(1, "USA");
        usa->this_is_the_usa = 1;
        canada = add_nation(2, "Canada");
        for (const char* name : {"New York", "Chicago", "Kansas City", "Arlington", "Miami"})
            add_city(usa, name);
        add_city(canada, "Toronto");
        // getenv gives null when the variable is not set, and a path cannot be built from null, so
        // the check has to stand before the copy.
        const char* testdata = std::getenv("DUVA_TESTDATA");
        ASSERT_NE(testdata, nullptr);
        // The copy takes the name Teams.csv that the importer looks for. Without an overwrite
        // option copy_file throws if the target exists, so the folder must not hold that table
        // yet.
        fs::copy_file(fs::path(testdata) / "historical/testdata/teams.csv", fs::path(folder) / "Teams.csv");
        ASSERT_TRUE(point_historical_import_folder(database, league));
        saved_year = last_import_year;
    }

    // A successful import writes its year to last_import_year. Putting the old value back keeps
    // one test's year from reaching the next.
    void TearDown() override
    {
        last_import_year = saved_year;
        HistoricalTestWorld::TearDown();
    }

    // The caller picks the id and must keep it unique: the tests expect clubs to carry 1 for the
    // USA and 2 for Canada.
    NATION* add_nation(int32_t id, const char* name)
    {
        auto* nation = new NATION;
        nation->id = id;
        nation->name.set(name);
        database->world->nations.add(nation);
        return nation;
    }

    CITY* add_city(NATION* nation, const char* name)
    {
        auto* city = new CITY;
        // The id is taken from the count before the city is added, so in an empty list New York
        // gets 1 and Toronto, the sixth, gets 6. No city gets 0, which the club tests read as "no
        // city".
        city->id = database->world->cities.count + 1;
        city->name.set(name);
        city->nation = nation;
        database->world->cities.add(city);
        nation->cities.add(city);
        return city;
    }

    // An unknown name gives -1 and not 0, so a misspelt city in a test cannot pass for a club
    // without a city.
    int32_t city_id(const char* name) const
    {
        for (int32_t i = 0; i < database->world->cities.count; ++i) {
            auto* city = static_cast<CITY*>(database->world->cities.get(i));
            if (city->name.equals(name))
                return city->id;
        }
        return -1;
    }

    // The league of the year through the comma-separated importer; null
    // when the step fails.
    LEAGUE* import(int32_t year)
    {
        database->historical_import.hist_year = year;
        // The importer ends with this call. The league is looked up in the world by its id, so the
        // returned pointer does not depend on the importer.
        HISTORICAL_IMPORTER importer(database);
        if (!importer.import_league())
            return nullptr;
        // These are EXPECT and not ASSERT checks because the fatal form returns no value and does
        // not compile in a function that returns a pointer.
        EXPECT_EQ(importer.league_id, database->historical_import.hist_league_id);
        EXPECT_EQ(importer.dh_flag, year >= 1973 ? 1 : 0);
        return database->world->get_league(importer.league_id);
    }

    // Searches from the newest club back, so after two imports in one test the later season's club
    // is found. Empty slots are passed over, and null means that no club has the abbreviation.
    TEAM* club(const char* abbr) const
    {
        for (int32_t i = database->teams.count - 1; i >= 0; --i) {
            auto* team = static_cast<TEAM*>(database->teams.get(i));
            if (team && team->abbr.equals(abbr))
                return team;
        }
        return nullptr;
    }

    NATION* usa = nullptr;
    NATION* canada = nullptr;
    // Also the yardstick of the failure test: a failed import must leave last_import_year at this
    // value.
    int32_t saved_year = 0;
};

TEST_F(HistoricalLeagueStep, BuildsTheSeasonsMajorLeague)
{
    LEAGUE* built = import(1927);
    ASSERT_NE(built, nullptr);
    EXPECT_STREQ(built->name.c_str(), "Major League 1927");
    EXPECT_STREQ(built->abbr.c_str(), "ML");
    // Ids are tried from 100 upwards, and no league of the fixture holds 100.
    EXPECT_EQ(built->league_id, 100);
    EXPECT_EQ(database->historical_import.hist_league_id, 100);
    EXPECT_EQ(built->league_level, 1);
    EXPECT_EQ(built->historical_league, 1);
    EXPECT_EQ(built->nation_id, 1);
    EXPECT_EQ(built->historical_year, 1927);
    // Fatal, because the lines below dereference both sub-leagues.
    ASSERT_EQ(built->sub_leagues.count, 2);
    EXPECT_STREQ(built->get_sub_league(0)->abbr.c_str(), "AL");
    EXPECT_STREQ(built->get_sub_league(1)->name.c_str(), "NL");
    EXPECT_EQ(built->get_sub_league(1)->id, 1);
    // Only the exact "AL" and "NL" rows make clubs: four, in file order.
    EXPECT_EQ(database->teams.count, 4);
    EXPECT_EQ(club("XX1"), nullptr);
    EXPECT_EQ(club("XX2"), nullptr);
    TEAM* yankees = club("NYA");
    ASSERT_NE(yankees, nullptr);
    EXPECT_EQ(yankees->team_id, 1);
    EXPECT_STREQ(yankees->nickname.c_str(), "Yankees");
    EXPECT_STREQ(yankees->historical_franchise_id.c_str(), "NYY");
    EXPECT_EQ(yankees->city_id, city_id("New York"));
    EXPECT_EQ(yankees->league_id, 100);
    EXPECT_EQ(yankees->level, 1);
    EXPECT_EQ(club("SLN")->sub_league_id, 1);

    // No division codes: one unnamed division per sub-league.
    const DIVISION* al = built->get_division(0, 0);
    ASSERT_NE(al, nullptr);
    EXPECT_EQ(built->get_sub_league(0)->divisions.count, 1);
    EXPECT_TRUE(al->name.is_empty());
    EXPECT_EQ(al->team_ids.count, 2);

    // Park factors (v + 100) / 200 for all eight; an empty factor is 0.5.
    const PARK* bronx = database->get_park(yankees->park_id);
    ASSERT_NE(bronx, nullptr);
    EXPECT_STREQ(bronx->name.c_str(), "Bronx Grounds");
    // 1.05 belongs to a table value of 110: (110 + 100) / 200. An empty field counts as 0, which
    // gives the 0.5 expected of the other park.
    for (double factor : {bronx->avg, bronx->avg_l, bronx->avg_r, bronx->d, bronx->t, bronx->hr, bronx->hr_r,
                          bronx->hr_l})
        EXPECT_DOUBLE_EQ(factor, 1.05);
    const PARK* shibe = database->get_park(club("PHA")->park_id);
    EXPECT_DOUBLE_EQ(shibe->avg, 0.5);
    EXPECT_DOUBLE_EQ(shibe->hr_l, 0.5);

    // The era's rules and the world's settings.
    EXPECT_EQ(built->rules_schedule_games_per_team, 154);
    EXPECT_EQ(built->reserve_clause_era, 1);
    EXPECT_EQ(built->rules_fa_minimum_years, 0);
    EXPECT_EQ(built->expansion_protected_players, 15);
    EXPECT_EQ(built->rules_schedule_balanced, 1);
    EXPECT_EQ(built->rules_rule_5, 0);
    EXPECT_EQ(built->recalc_ratings, 1);
    // Compared with a freshly made league: this importer leaves the attendance at its default,
    // while the container's importer sets it.
    EXPECT_EQ(built->rules_average_attendance, LEAGUE().rules_average_attendance);
    EXPECT_EQ(database->world->settings.injury_frequency, -1);
    EXPECT_EQ(last_import_year, 1927);
}

// With 100 and 101 taken the search stops at 102, and the clubs must carry the id that was found,
// not the one first tried.
TEST_F(HistoricalLeagueStep, TakesTheFirstFreeIdFromOneHundred)
{
    add_league(100);
    add_league(101);
    LEAGUE* built = import(1927);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->league_id, 102);
    EXPECT_EQ(club("NYA")->league_id, 102);
}

// Checks both sides of the boundary. In 1972 both sub-leagues have 0; in 1973 sub-league 0 (AL)
// changes to 1 and sub-league 1 (NL) stays at 0.
TEST_F(HistoricalLeagueStep, DesignatedHitterFrom1973)
{
    for (int32_t year : {1972, 1973}) {
        LEAGUE* built = import(year);
        ASSERT_NE(built, nullptr) << year;
        EXPECT_EQ(built->get_sub_league(0)->designated_hitter, year >= 1973 ? 1 : 0) << year;
        EXPECT_EQ(built->get_sub_league(1)->designated_hitter, 0) << year;
    }
}

// City and nickname of the clubs' full names, their nations and cities.
TEST_F(HistoricalLeagueStep, ClubNamesNationsAndCities)
{
    ASSERT_NE(import(2001), nullptr);
    struct CASE {
        const char* abbr;
        const char* city;
        const char* nickname;
        int32_t nation_id;
        const char* city_of;  // the city whose id the club gets; null: none
    } cases[] = {
        {"TOR", "Toronto", "Blue Jays", 2, "Toronto"},
        {"CHA", "Chicago", "White Sox", 1, "Chicago"},
        {"SL4", "St. Louis", "Brown Stockings", 1, nullptr},
        {"KCA", "Kansas City", "Royals", 1, "Kansas City"},
        {"HOU", "Houston", "Colt .45's", 1, nullptr},
        // "45 s" is joined first, so ".45's" no longer takes "Colt" along.
        {"HO2", "Houston Colt", "45s", 1, nullptr},
        {"ANA", "Los Angeles", "Angels", 1, nullptr},
        {"TBA", "Tampa Bay", "Devil Rays", 1, nullptr},
        {"WON", "", "", 1, nullptr},
        // Named after the state, the club plays in its city.
        {"TEX", "Texas", "Rangers", 1, "Arlington"},
    };
    for (const CASE& c : cases) {
        TEAM* team = club(c.abbr);
        ASSERT_NE(team, nullptr) << c.abbr;
        EXPECT_STREQ(team->name.c_str(), c.city) << c.abbr;
        EXPECT_STREQ(team->nickname.c_str(), c.nickname) << c.abbr;
        EXPECT_EQ(team->nation_id, c.nation_id) << c.abbr;
        // Los Angeles, Houston, St. Louis and Tampa Bay are not among the fixture's cities, so
        // their clubs keep city id 0 although their names were split properly.
        EXPECT_EQ(team->city_id, c.city_of ? city_id(c.city_of) : 0) << c.abbr;
    }
}

TEST_F(HistoricalLeagueStep, DivisionsFromTheCodes)
{
    LEAGUE* built = import(2001);
    ASSERT_NE(built, nullptr);
    // AL: East, Central and West. NL: West only, then named as such.
    struct CASE {
        int32_t sub_league;
        int32_t division;
        const char* name;
        std::vector<std::string> clubs;
    } cases[] = {
        {0, 0, "Eastern Division", {"TOR", "TBA"}},
        {0, 1, "Central Division", {"CHA", "KCA"}},
        {0, 2, "Western Division", {"ANA", "TEX"}},
        {1, 0, "Western Division", {"SL4", "HOU", "HO2", "WON"}},
    };
    for (const CASE& c : cases) {
        const DIVISION* division = built->get_division(c.sub_league, c.division);
        ASSERT_NE(division, nullptr) << c.name;
        // The id is the place among the divisions the sub-league really has, not a fixed number
        // per region: West is 2 in the AL of 2001, 0 in the NL, where it stands alone, and 1 in
        // 1975 beside East.
        EXPECT_EQ(division->id, c.division);
        EXPECT_STREQ(division->name.c_str(), c.name);
        std::vector<std::string> clubs;
        for (int32_t i = 0; i < division->team_ids.count; ++i)
            clubs.push_back(database->get_team(division->get_team_id(i))->abbr.c_str());
        // Vectors compare element by element, so the order of the clubs within a division is
        // checked as well as their membership.
        EXPECT_EQ(clubs, c.clubs) << c.name;
    }
    EXPECT_EQ(built->get_sub_league(1)->divisions.count, 1);

    // East and West only: ids 0 and 1, both named.
    LEAGUE* seventies = import(1975);
    ASSERT_NE(seventies, nullptr);
    EXPECT_STREQ(seventies->get_division(0, 0)->name.c_str(), "Eastern Division");
    EXPECT_STREQ(seventies->get_division(0, 1)->name.c_str(), "Western Division");
    EXPECT_EQ(seventies->get_division(0, 1)->id, 1);
}

TEST_F(HistoricalLeagueStep, PlayoffsOfTheEra)
{
    struct CASE {
        int32_t year;
        uint16_t mode;
        // 0 means that the length of the first round is not checked for that year, as for 1995.
        uint16_t first_round;
    } cases[] = {{1995, 1, 0}, {1975, 0, 5}, {1985, 0, 7}, {1920, 0, 9}, {1927, 0, 7}};
    for (const CASE& c : cases) {
        LEAGUE* built = import(c.year);
        ASSERT_NE(built, nullptr) << c.year;
        EXPECT_EQ(built->playoff_mode, c.mode) << c.year;
        if (c.first_round) {
            EXPECT_EQ(built->round_best_of[0], c.first_round) << c.year;
        }
    }
}

// No row of the year, a damaged line of the year, or no file: false, and
// nothing is made.
TEST_F(HistoricalLeagueStep, FailuresCreateNothing)
{
    // Counted before the imports because the fixture already has a league of its own.
    const int32_t leagues = database->world->leagues.count;
    // 7 is a marker that no import here would assign, so any write to the setting by a failing
    // step shows up.
    database->historical_import.hist_league_id = 7;
    for (int32_t year : {1850, 1930, -5, 70000}) {
        EXPECT_EQ(import(year), nullptr) << year;
        EXPECT_EQ(database->teams.count, 0) << year;
        EXPECT_EQ(database->parks.count, 0) << year;
        EXPECT_EQ(database->world->leagues.count, leagues) << year;
        EXPECT_EQ(database->historical_import.hist_league_id, 7) << year;
        EXPECT_EQ(last_import_year, saved_year) << year;
    }
    // Removed after the loop, whose years need the table to be there. 1927 imports well with the
    // file in place, so its absence is what makes this call fail.
    fs::remove(fs::path(folder) / "Teams.csv");
    EXPECT_EQ(import(1927), nullptr);
    EXPECT_EQ(database->teams.count, 0);
}

// The container's twin reads the code-12 entries; a short one is skipped,
// and it sets the attendance and the two strategy values.
TEST_F(HistoricalLeagueStep, ContainerEntries)
{
    // import() builds the other importer, so the year is set by hand here.
    database->historical_import.hist_year = 1927;
    DB_HISTORICAL_IMPORTER importer(database);
    EXPECT_FALSE(importer.import_league()) << "no entries";
    EXPECT_EQ(database->world->leagues.count, 1);

    // A failed ASSERT leaves just this lambda, not the test; the entry is then not added to the
    // importer.
    auto entry = [&](uint8_t code, const std::string& fields) {
        auto* added = new DB_ENTRY;
        ASSERT_TRUE(added->set_text(code, fields.c_str()));
        importer.entries.add(added);
    };
    // Columns 0 to 43, with those not set below left empty. Each is followed by a tab, the last
    // one too, so the positions hold even where fields are empty.
    std::string columns[44];
    columns[0] = "1927";
    columns[1] = "AL";
    columns[2] = "NYA";
    columns[40] = "New York Yankees";
    columns[41] = "Bronx Grounds";
    columns[43] = "110";
    std::string text;
    for (const std::string& column : columns)
        text += column + "\t";
    entry(12, "1927\t");
    // The same full row under code 11 must be ignored; if codes were not told apart, there would
    // be two clubs instead of one.
    entry(11, text);
    entry(12, text);
    // The importer that failed without entries is used again, so a failed run must leave it able
    // to succeed.
    ASSERT_TRUE(importer.import_league());
    LEAGUE* built = database->world->get_league(importer.league_id);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(database->teams.count, 1);
    EXPECT_STREQ(club("NYA")->nickname.c_str(), "Yankees");
    // Column 43 holds 110, which gives (110 + 100) / 200 = 1.05, the same rule as for the
    // comma-separated table.
    EXPECT_DOUBLE_EQ(database->get_park(club("NYA")->park_id)->hr, 1.05);
    EXPECT_EQ(built->rules_average_attendance, 30000u);
    EXPECT_EQ(built->strategy_extra_1, 12);
    EXPECT_EQ(built->strategy_extra_2, 13);
}

}  // namespace
