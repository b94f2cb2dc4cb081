/*
 * Runs the import of real clubs against small Teams.csv files, and checks the name splitting and
 * the season lengths directly. The fixture builds a league in season 1975 with two sub-leagues, 0
 * for the AL and 1 for the NL, two nations and a folder that the league's import path points to. A
 * test makes clubs, writes rows, calls import_real_teams_csv and reads clubs, parks, divisions and
 * rules back. Only rows of season_year + 1 take effect, so a test for another year sets
 * season_year first.
 */
#include "model/historical/real_teams_import.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/historical/league_historical_steps.h"
#include "model/league/league_historical_transaction.h"
#include "model/team/team_test_world.h"
#include "model/world/geography.h"
#include "model/world/park.h"
#include "platform/kelm_string.h"

namespace fs = std::filesystem;

namespace {

// One Teams.csv row with the columns the import reads; the others empty.
struct ROW {
    std::string year;
    std::string league;
    std::string club;
    std::string franchise;
    std::string division;
    std::string name;
    std::string park = "Old Park";
    std::string factor = "100";
};

// Lays the values on the columns the import reads, 0 to 4, 40, 41 and 43, and leaves the rest
// empty so the positions hold. The name is quoted, and the tests expect it back without quotes.
std::string row_text(const ROW& row)
{
    std::vector<std::string> columns(48);
    columns[0] = row.year;
    columns[1] = row.league;
    columns[2] = row.club;
    columns[3] = row.franchise;
    columns[4] = row.division;
    columns[40] = "\"" + row.name + "\"";
    columns[41] = row.park;
    columns[43] = row.factor;
    std::string text;
    for (size_t i = 0; i < columns.size(); ++i)
        text += (i ? "," : "") + columns[i];
    return text;
}

class RealTeamsImport : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        // Uses DUVA_HOME when it is set and not empty, else /tmp. Leftovers of an earlier run are
        // removed below, so no old Teams.csv can be read.
        const char* home = std::getenv("DUVA_HOME");
        folder = std::string(home && *home ? home : "/tmp") + "/real_teams_import";
        fs::remove_all(folder);
        fs::create_directories(folder);
        league->league_level = 1;
        league->historical_league = 1;
        league->auto_expand = 1;
        league->rules_financials = 0;
        league->season_year = 1975;
        league->historical_import_path.set(folder.c_str());
        // Index 0 takes the AL rows and index 1 the NL rows; each needs a division 0 because club
        // puts its team there.
        league->sub_leagues.add(new SUB_LEAGUE);
        league->sub_leagues.add(new SUB_LEAGUE);
        for (int s = 0; s < 2; ++s)
            league->get_sub_league(s)->divisions.add(new DIVISION);
        // The arguments are month, year and day: the 20th is today for the transactions.
        world()->current_date.set_date(10, 1975, 20);

        auto* usa = new NATION;
        usa->id = 1;
        usa->name.set("USA");
        usa->this_is_the_usa = 1;
        world()->nations.add(usa);
        auto* canada = new NATION;
        canada->id = 2;
        canada->name.set("Canada");
        world()->nations.add(canada);
    }

    void TearDown() override
    {
        fs::remove_all(folder);
        TeamTestWorld::TearDown();
    }

    WORLD* world() { return database->world; }

    // Opening the stream empties the file, so a second call replaces the first. The header line
    // has no number in column 0 and is passed over by the year test.
    void write_teams(const std::vector<std::string>& lines)
    {
        std::ofstream out(folder + "/Teams.csv");
        out << "yearID,lgID,teamID,franchID,divID\n";
        for (const std::string& line : lines)
            out << line << "\n";
    }

    // A club of the league with its franchise id and a park.
    TEAM* club(const char* franchise, int32_t sub_league_index, const char* abbr)
    {
        TEAM* team = add_team(league->league_id);
        // The import matches on this id; the abbreviation and historical_id are what a row
        // changes.
        team->historical_franchise_id.set(franchise);
        team->historical_id.set(abbr);
        team->abbr.set(abbr);
        team->sub_league_id = sub_league_index;
        league->get_division(sub_league_index, 0)->add_team_id(team->team_id);
        auto* park = new PARK;
        park->capacity = 40000;
        database->set_park(park);
        team->park_id = park->park_id;
        return team;
    }

    // Searches every division of the league, as the deleted flag alone does not tell whether a
    // club has left its division.
    bool listed(int32_t team_id) const
    {
        for (int32_t s = 0; s < league->sub_leagues.count; ++s)
            for (int32_t d = 0; d < league->get_sub_league(s)->divisions.count; ++d) {
                const DIVISION* division = league->get_division(s, d);
                for (int32_t i = 0; i < division->team_ids.count; ++i)
                    if (division->get_team_id(i) == team_id)
                        return true;
            }
        return false;
    }

    LEAGUE_HISTORICAL_TRANSACTION* transaction(int day, const char* from, const char* to)
    {
        auto* entry = new LEAGUE_HISTORICAL_TRANSACTION;
        entry->date.set_date(10, 1975, day);
        entry->from_team.set(from);
        entry->to_team.set(to);
        league->historical_transactions.add(entry);
        return entry;
    }

    std::string folder;
};

TEST(RealClubNames, SplitIntoCityAndNickname)
{
    struct CASE {
        const char* name;
        const char* city;
        const char* nickname;
    };
    // The names cover three ways of splitting: the last word alone, a listed ending that takes the
    // word before it, and a whole name from the table. In Gulfport Colt 45 s the join makes 45s,
    // which is not a listed ending, so Colt stays with the city.
    const CASE cases[] = {
        {"Rivertown Red Sox", "Rivertown", "Red Sox"},
        {"Lake City Pilots", "Lake City", "Pilots"},
        {"Northfield Blue Jays", "Northfield", "Blue Jays"},
        {"New Harbor Kings", "New Harbor", "Kings"},
        {"Los Angeles Angels of Anaheim", "Los Angeles", "Angels"},
        {"Tampa Bay Devil Rays", "Tampa Bay", "Devil Rays"},
        {"Gulfport Colt .45's", "Gulfport", "Colt .45's"},
        {"Gulfport Colt 45 s", "Gulfport Colt", "45s"},
        {"Mill Town Grey Stockings", "Mill Town", "Grey Stockings"},
        // The first word is always the city's.
        {"Pilots", "", ""},
        {"Boston Sox", "", " Sox"},
        {"", "", ""},
    };
    for (const CASE& c : cases) {
        // Starting from x shows that both texts are written even when the result is empty.
        KELM_STRING city("x");
        KELM_STRING nickname("x");
        split_real_club_name(c.name, &city, &nickname);
        EXPECT_STREQ(city.c_str(), c.city) << c.name;
        EXPECT_STREQ(nickname.c_str(), c.nickname) << c.name;
    }
}

TEST(RealClubNames, SeasonLengthFollowsTheRealSchedules)
{
    // Years on both sides of the steps: 1878 is the last with 60 games and 1879 the first with 84.
    // 1918 to 1920 show the single short season of 1919, and 1860 that years before the table take
    // its first entry.
    const int32_t cases[][2] = {{1860, 30},   {1871, 30},   {1872, 50},   {1878, 60},  {1879, 84},  {1883, 98},
                                {1884, 112},  {1887, 126},  {1890, 154},  {1895, 132}, {1899, 154}, {1900, 140},
                                {1903, 140},  {1904, 154},  {1918, 154},  {1919, 140}, {1920, 154}, {1960, 154},
                                {1961, 162},  {2008, 162}};
    for (const auto& c : cases)
        EXPECT_EQ(real_season_games(c[0]), c[1]) << c[0];
}

TEST_F(RealTeamsImport, ReadsTheRowsOfTheComingSeasonOnly)
{
    TEAM* team = club("RIV", 0, "RIV");
    // 2007 is the last season with an import. The three rows share the franchise, so the
    // abbreviation RV2 shows that only the 2008 row was used.
    league->season_year = 2007;
    write_teams({row_text({"2007", "AL", "RV1", "RIV", "E", "Old Town Owls"}),
                 row_text({"2008", "AL", "RV2", "RIV", "E", "Rivertown Red Sox"}),
                 row_text({"2009", "AL", "RV3", "RIV", "E", "Late Town Larks"})});
    import_real_teams_csv(league);
    EXPECT_STREQ(team->name.c_str(), "Rivertown");
    EXPECT_STREQ(team->nickname.c_str(), "Red Sox");
    EXPECT_STREQ(team->abbr.c_str(), "RV2");
    EXPECT_STREQ(team->historical_id.c_str(), "RV2");
    EXPECT_EQ(league->rules_schedule_games_per_team, 162);

    // From 2008 on the data set has nothing more to give.
    league->season_year = 2008;
    // 99 is no length that real_season_games gives, so it survives only if the import did not set
    // the rules.
    league->rules_schedule_games_per_team = 99;
    import_real_teams_csv(league);
    EXPECT_STREQ(team->abbr.c_str(), "RV2");
    EXPECT_EQ(league->rules_schedule_games_per_team, 99);
}

TEST_F(RealTeamsImport, UnusableFilesChangeNothing)
{
    TEAM* team = club("RIV", 0, "RIV");
    league->rules_schedule_games_per_team = 99;
    // None of these files gives a usable row. If the import went on with an empty list it would
    // mark the club deleted and empty the divisions, which is what the checks below look for.
    const std::vector<std::vector<std::string>> files = {
        {},                                                                   // no row of 1976
        {row_text({"1976", "NA", "RV2", "RIV", "E", "Rivertown Red Sox"})},  // no known league code
        // A row of the season without a comma ends the import, whatever follows.
        {"1976", row_text({"1976", "AL", "RV2", "RIV", "E", "Rivertown Red Sox"})},
        // The rest of an overlong line is no row of its own.
        {std::string(1023, 'x') + row_text({"1976", "AL", "RV2", "RIV", "E", "Rivertown Red Sox"})},
    };
    // In the last file the 1,023 letters fill the line buffer of 1,024, so the valid row begins
    // exactly with the second piece and must be swallowed.
    for (const auto& lines : files) {
        write_teams(lines);
        import_real_teams_csv(league);
        EXPECT_STREQ(team->abbr.c_str(), "RIV");
        EXPECT_EQ(team->deleted, 0);
        EXPECT_EQ(league->rules_schedule_games_per_team, 99);
        EXPECT_TRUE(listed(team->team_id));
    }
    fs::remove(folder + "/Teams.csv");
    import_real_teams_csv(league);
    EXPECT_EQ(league->rules_schedule_games_per_team, 99);
}

TEST_F(RealTeamsImport, FoundClubsTakeTheRowsNamesNationAndPark)
{
    TEAM* montreal = club("MON", 1, "MON");
    TEAM* rivertown = club("RIV", 0, "RIV");
    database->get_park(rivertown->park_id)->capacity = 10000;  // 15,000 < 30,000
    // The two clubs stand on opposite sides, so this entry needs both renames, made one club after
    // the other.
    LEAGUE_HISTORICAL_TRANSACTION* tomorrow = transaction(21, "RIV", "MON");
    LEAGUE_HISTORICAL_TRANSACTION* today = transaction(20, "x", "RIV");
    LEAGUE_HISTORICAL_TRANSACTION* yesterday = transaction(19, "RIV", "MON");
    write_teams({row_text({"1976", "NL", "MO2", "MON", "E", "Montreal Expos", "Jarry", "120"}),
                 row_text({"1976", "AL", "RV2", "RIV", "E", "Rivertown Red Sox", "Fenwick", ""})});
    import_real_teams_csv(league);

    // The nation goes with the city of the row: Montreal gets nation 2, Canada, and Rivertown
    // nation 1.
    EXPECT_EQ(montreal->nation_id, 2);
    EXPECT_EQ(rivertown->nation_id, 1);
    EXPECT_EQ(montreal->sub_league_id, 1);
    EXPECT_EQ(rivertown->sub_league_id, 0);
    const PARK* jarry = database->get_park(montreal->park_id);
    EXPECT_STREQ(jarry->name.c_str(), "Jarry");
    // Half of the distance from 100 counts: 120 becomes 1 + 0.2 / 2 = 1.1 for all eight factors,
    // and by the same rule the 0 of the other park gives 0.5.
    for (double factor : {jarry->avg, jarry->avg_l, jarry->avg_r, jarry->d, jarry->t, jarry->hr, jarry->hr_r,
                          jarry->hr_l})
        EXPECT_DOUBLE_EQ(factor, 1.1);
    EXPECT_EQ(jarry->capacity, 40000);
    const PARK* fenwick = database->get_park(rivertown->park_id);
    EXPECT_DOUBLE_EQ(fenwick->hr, 0.5);  // an empty factor counts as 0
    EXPECT_GT(fenwick->capacity, 45000);  // raised above the average crowd times 1.5
    EXPECT_EQ(fenwick->capacity % 10, 0);

    // Transactions still to replay follow the clubs' new ids.
    EXPECT_STREQ(tomorrow->from_team.c_str(), "RV2");
    EXPECT_STREQ(tomorrow->to_team.c_str(), "MO2");
    EXPECT_STREQ(today->from_team.c_str(), "x");
    EXPECT_STREQ(today->to_team.c_str(), "RV2");
    EXPECT_STREQ(yesterday->from_team.c_str(), "RIV");
    EXPECT_STREQ(yesterday->to_team.c_str(), "MON");
}

TEST_F(RealTeamsImport, DroppedClubLeavesTheDivisionsAndLosesItsFarmClubs)
{
    TEAM* kept = club("RIV", 0, "RIV");
    TEAM* dropped = club("OLD", 0, "OLD");
    LEAGUE* farm_league = add_league(2);
    farm_league->parent_league_id = league->league_id;
    // A season under way keeps adjust_farm_seasons away from this league, so only the removal of
    // clubs can change it.
    farm_league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    farm_league->sub_leagues.add(new SUB_LEAGUE);
    farm_league->get_sub_league(0)->divisions.add(new DIVISION);
    TEAM* farm = add_team(2);
    farm->parent_team_id = dropped->team_id;
    dropped->affiliates[0] = farm->team_id;
    farm_league->get_division(0, 0)->add_team_id(farm->team_id);
    // A farm club of the kept parent in the same league shows that only the dropped club's own
    // farm clubs go.
    TEAM* other_farm = add_team(2);
    other_farm->parent_team_id = kept->team_id;
    farm_league->get_division(0, 0)->add_team_id(other_farm->team_id);

    write_teams({row_text({"1976", "AL", "RIV", "RIV", "E", "Rivertown Red Sox"})});
    import_real_teams_csv(league);
    EXPECT_EQ(dropped->deleted, 1);
    EXPECT_FALSE(listed(dropped->team_id));
    EXPECT_EQ(farm->deleted, 1);
    EXPECT_EQ(farm_league->count_teams(-1), 1);
    EXPECT_EQ(kept->deleted, 0);
    EXPECT_TRUE(listed(kept->team_id));
    EXPECT_EQ(other_farm->deleted, 0);
}

TEST_F(RealTeamsImport, DivisionsAreRebuiltFromTheCodes)
{
    club("A1", 0, "A1");
    club("A2", 0, "A2");
    club("N1", 1, "N1");
    club("N2", 1, "N2");
    club("N3", 1, "N3");
    // The NL rows name a western club first, yet the eastern division must come first, so the
    // order comes from the code and not from the file. A1 and A2 share one division because X is
    // treated like E; a sub-league with eastern clubs alone gets one division without a name.
    write_teams({row_text({"1976", "AL", "A1", "A1", "E", "East One"}),
                 row_text({"1976", "AL", "A2", "A2", "X", "East Two"}),  // unknown codes go first
                 row_text({"1976", "NL", "N1", "N1", "W", "West One"}),
                 row_text({"1976", "NL", "N2", "N2", "E", "East Three"}),
                 row_text({"1976", "NL", "N3", "N3", "W", "West Two"})});
    import_real_teams_csv(league);

    // The sub-leagues survive an import and only their divisions are replaced, so this pointer is
    // used again after the second file.
    const SUB_LEAGUE* american = league->get_sub_league(0);
    ASSERT_EQ(american->divisions.count, 1);
    EXPECT_EQ(american->get_division(0)->id, 0);
    EXPECT_STREQ(american->get_division(0)->name.c_str(), "");
    EXPECT_EQ(american->get_division(0)->team_ids.count, 2);
    const SUB_LEAGUE* national = league->get_sub_league(1);
    ASSERT_EQ(national->divisions.count, 2);
    EXPECT_EQ(national->get_division(0)->id, 0);
    EXPECT_STREQ(national->get_division(0)->name.c_str(), "Eastern Division");
    EXPECT_EQ(national->get_division(0)->team_ids.count, 1);
    EXPECT_EQ(national->get_division(1)->id, 1);
    EXPECT_STREQ(national->get_division(1)->name.c_str(), "Western Division");
    EXPECT_EQ(national->get_division(1)->team_ids.count, 2);

    // A sub-league of western clubs alone has one division named so.
    write_teams({row_text({"1977", "AL", "A1", "A1", "W", "East One"}),
                 row_text({"1977", "NL", "N1", "N1", "W", "West One"})});
    // Makes 1977 the coming season. A2, N2 and N3 have no row in that file and are dropped.
    league->season_year = 1976;
    import_real_teams_csv(league);
    ASSERT_EQ(american->divisions.count, 1);
    EXPECT_EQ(american->get_division(0)->id, 0);
    EXPECT_STREQ(american->get_division(0)->name.c_str(), "Western Division");
}

TEST_F(RealTeamsImport, SeasonRulesFollowTheImportedYear)
{
    club("A1", 0, "A1");
    club("N1", 1, "N1");
    struct CASE {
        int32_t year;
        int32_t games;
        uint16_t first_round;
        uint8_t dh;
        uint8_t inter_league;
    };
    // 5 is the first round set_playoff_rules starts with; 9 and 7 come from
    // set_historical_playoffs. 1950 follows 1997, so its 154 games show that the length is set
    // anew in each import.
    const CASE cases[] = {{1919, 140, 9, 0, 0}, {1973, 162, 5, 1, 0}, {1997, 162, 7, 0, 1}, {1950, 154, 7, 0, 0}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.year);
        league->season_year = c.year - 1;
        // The import only switches these two on, so each case has to start from 0; otherwise 1997
        // would still show the designated hitter of 1973.
        league->get_sub_league(0)->designated_hitter = 0;
        league->rules_schedule_inter_league = 0;
        const std::string y = std::to_string(c.year);
        write_teams({row_text({y, "AL", "A1", "A1", "E", "East One"}), row_text({y, "NL", "N1", "N1", "E", "West One"})});
        import_real_teams_csv(league);
        EXPECT_EQ(league->rules_schedule_games_per_team, c.games);
        EXPECT_EQ(league->round_best_of[0], c.first_round);
        EXPECT_EQ(league->get_sub_league(0)->designated_hitter, c.dh);
        EXPECT_EQ(league->get_sub_league(1)->designated_hitter, 0);
        EXPECT_EQ(league->rules_schedule_inter_league, c.inter_league);
    }
}

TEST_F(RealTeamsImport, FarmLeaguesBetweenSeasonsFollowTheSeasonLength)
{
    club("A1", 0, "A1");
    struct CASE {
        uint8_t level;
        uint8_t state;
        uint16_t games_before;
        uint16_t games_after;
    };
    // Under a parent with 154 games, 30 is raised to the floor of 60, 100 goes to 154 and is cut
    // to 140, and 150 is cut to 140. The last league is in its season and keeps 100.
    const CASE cases[] = {
        {5, LEAGUE_STATE_OFFSEASON, 30, 60},        // short-season clubs play at least 60
        {2, LEAGUE_STATE_PRESEASON, 100, 140},      // at least the parent's, at most 140
        {6, LEAGUE_STATE_OFFSEASON, 150, 140},
        {2, LEAGUE_STATE_REGULAR_SEASON, 100, 100}, // a season under way is left alone
    };
    std::vector<LEAGUE*> farms;
    for (size_t i = 0; i < std::size(cases); ++i) {
        LEAGUE* farm = add_league(static_cast<int32_t>(10 + i));
        farm->parent_league_id = league->league_id;
        farm->league_level = cases[i].level;
        farm->league_state = cases[i].state;
        farm->rules_schedule_games_per_team = cases[i].games_before;
        farms.push_back(farm);
    }
    league->season_year = 1949;
    write_teams({row_text({"1950", "AL", "A1", "A1", "E", "East One"})});
    import_real_teams_csv(league);
    EXPECT_EQ(league->rules_schedule_games_per_team, 154);
    for (size_t i = 0; i < farms.size(); ++i) {
        EXPECT_EQ(farms[i]->rules_schedule_games_per_team, cases[i].games_after) << i;
        EXPECT_EQ(farms[i]->schedule_length_changed, 0) << i;
    }

    // A parent season shorter than 60 games caps the short-season clubs too.
    league->season_year = 1872;
    // 1873 has 50 games: 30 is raised to 60 and then cut to 50, since the parent's length is
    // applied last.
    farms[0]->rules_schedule_games_per_team = 30;
    write_teams({row_text({"1873", "AL", "A1", "A1", "E", "East One"})});
    import_real_teams_csv(league);
    EXPECT_EQ(league->rules_schedule_games_per_team, 50);
    EXPECT_EQ(farms[0]->rules_schedule_games_per_team, 50);
    EXPECT_EQ(league->schedule_length_changed, 1);  // before 1901
}

TEST_F(RealTeamsImport, NewClubsAreAllCreatedAndPlaced)
{
    club("A0", 0, "A0");
    std::vector<std::string> lines = {row_text({"1976", "AL", "A0", "A0", "E", "Old Club"})};
    // Odd numbers go to the AL and even ones to the NL, six and five clubs. Every third is a
    // western club, so new clubs land in both divisions of both sub-leagues.
    for (int i = 1; i <= 11; ++i) {
        const std::string id = "X" + std::to_string(i);
        lines.push_back(row_text({"1976", i % 2 ? "AL" : "NL", id, id, i % 3 ? "E" : "W", "Town" + id + " Larks",
                                  "Park " + id, "110"}));
    }
    write_teams(lines);
    const int32_t teams_before = database->teams.count;
    const int32_t parks_before = database->parks.count;
    import_real_teams_csv(league);

    EXPECT_EQ(database->teams.count, teams_before + 11);
    EXPECT_EQ(database->parks.count, parks_before + 11);
    EXPECT_EQ(league->count_teams(-1), 12);
    for (int i = 1; i <= 11; ++i) {
        const std::string id = "X" + std::to_string(i);
        // The import itself looks clubs up this way, so each new club must be found by its
        // franchise id or the next season would create it again.
        TEAM* team = database->find_team_by_hist_franchise_id(id.c_str(), league->league_id, false);
        ASSERT_NE(team, nullptr) << id;
        EXPECT_TRUE(listed(team->team_id)) << id;
        EXPECT_EQ(team->expansion_flag, 1);
        EXPECT_EQ(team->level, 1);
        EXPECT_STREQ(team->abbr.c_str(), id.c_str());
        EXPECT_STREQ(team->historical_id.c_str(), id.c_str());
        EXPECT_STREQ(team->nickname.c_str(), "Larks");
        EXPECT_EQ(team->nation_id, 1);
        EXPECT_EQ(team->sub_league_id, i % 2 ? 0 : 1);
        const PARK* park = database->get_park(team->park_id);
        ASSERT_NE(park, nullptr);
        EXPECT_STREQ(park->name.c_str(), ("Park " + id).c_str());
        EXPECT_DOUBLE_EQ(park->t, 1.05);
    }
    // 1976 is not before 1901, so the flag comes from the clubs created.
    EXPECT_EQ(league->schedule_length_changed, 1);
}

// A row of a sub-league the league lacks is passed over: no club is made
// for it (it would sit in no division), and a club of the league that only
// such a row names is dropped like any club the rows no longer name.
TEST_F(RealTeamsImport, ARowOfAMissingSubLeagueMakesNoClub)
{
    // Leaves index 0 alone, so rows of the NL find no sub-league.
    league->sub_leagues.remove_at(1);
    TEAM* kept = club("A0", 0, "A0");
    TEAM* orphaned = club("B0", 0, "B0");
    write_teams({row_text({"1976", "AL", "A0", "A0", "E", "Old Club"}),
                 row_text({"1976", "NL", "B0", "B0", "E", "Other Club"}),
                 row_text({"1976", "NL", "N1", "N1", "E", "New Club"})});
    const int32_t teams_before = database->teams.count;
    import_real_teams_csv(league);
    EXPECT_EQ(database->teams.count, teams_before);
    EXPECT_EQ(database->find_team_by_hist_franchise_id("N1", league->league_id, false), nullptr);
    EXPECT_TRUE(listed(kept->team_id));
    EXPECT_EQ(kept->deleted, 0);
    // Its NL row is passed over before the franchise lookup, so the club never gets its mark and
    // counts as unnamed.
    EXPECT_EQ(orphaned->deleted, 1);
    EXPECT_FALSE(listed(orphaned->team_id));
    EXPECT_EQ(league->count_teams(-1), 1);
}

// Clubs the import creates in the open game carry the mark.
TEST_F(RealTeamsImport, ImportedClubsAreMarkedAsAddedDuringPlay)
{
    club("A0", 0, "A0");
    write_teams({row_text({"1976", "AL", "A0", "A0", "E", "Old Club"}),
                 row_text({"1976", "NL", "N1", "N1", "E", "New Club"})});
    import_real_teams_csv(league);
    TEAM* made = database->find_team_by_hist_franchise_id("N1", league->league_id, false);
    ASSERT_NE(made, nullptr);
    // create_club sets this when the database is not creation_database, as here.
    EXPECT_EQ(made->added_during_play, 1);
}

}  // namespace
