/*
 * Checks the era readers in two ways: plain tests call the line parsing, the era table and the
 * contract scaling directly, while the fixture tests write small data files and run the LEAGUE
 * importers on them. The fixture redirects $MYCUSTDATA to a folder of its own, so the importers
 * open the files through their normal path. Each such test writes its file, imports, and then
 * compares league or park fields. Several set a field to an odd value beforehand to show that an
 * import left it alone. The two tests that read the log swap the global log state and put it back
 * at the end.
 */
#include "model/historical/era_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"

namespace {

namespace fs = std::filesystem;

// A database with one league of two teams, each with its own park, and the
// era files written into $MYCUSTDATA/database of the test's home.
class EraFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = current_database;
        database = make_current_test_database("era_files");
        FOLDER data;
        // The data folder is looked up before the macro is redirected below, so home lies inside
        // the regular test data folder.
        ASSERT_TRUE(select_macro_folder(&data, "$MYCUSTDATA"));
        home = fs::path(data.path) / "era_files_home";
        // Clears what an interrupted earlier run may have left, since a stale file would be read
        // as test data.
        fs::remove_all(home);
        fs::create_directories(home / "database");
        FOLDER own;
        ASSERT_TRUE(own.set_path_if_exists(home.c_str()));
        // From here on the importers resolve $MYCUSTDATA to home, which must already exist for
        // set_path_if_exists to accept it.
        add_path_macro("$MYCUSTDATA", &own);

        league = new LEAGUE();
        league->league_id = 1;
        league->historical_year = 1925;
        SUB_LEAGUE* sub_league = new SUB_LEAGUE();
        DIVISION* division = new DIVISION();
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        database->world->leagues.add(league);
        // Each club's id is also its name. They are the first teams added, and the tests reach
        // them as team ids 1 (NYA) and 2 (BOS).
        for (const char* id : {"NYA", "BOS"}) {
            TEAM* team = add_team(1, id, id);
            division->add_team_id(team->team_id);
        }
    }

    void TearDown() override
    {
        // One test deletes home itself; remove_all accepts a path that is already gone.
        fs::remove_all(home);
        delete database;
        current_database = previous;
    }

    TEAM* add_team(int32_t league_id, const char* historical_id, const char* name)
    {
        TEAM* team = new TEAM();
        database->add_team(team);
        team->league_id = league_id;
        team->historical_id.set(historical_id);
        team->name.set(name);
        PARK* park = new PARK();
        park->name.set("Old Grounds");
        // Type 2 and turf 1 differ from what the first ballpark row of the tests sets, so a field
        // that was not imported shows up.
        park->type = 2;
        park->turf = 1;
        database->set_park(park);
        team->park_id = park->park_id;
        return team;
    }

    PARK* park_of(int32_t team_id) { return database->get_park(database->get_team(team_id)->park_id); }

    void write_file(const char* name, const std::string& text)
    {
        // Binary mode keeps "\r\n" and "\n" exactly as the test wrote them. The stream is a
        // temporary, so it is closed at the end of the statement and the text is on disk before an
        // importer opens it. A second call replaces the file.
        std::ofstream(home / "database" / name, std::ios::binary) << text;
    }

    DATABASE* previous = nullptr;
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    fs::path home;
    // Built together with the fixture, so before SetUp redirects the macro.
    SAVED_MACRO saved_data{"$MYCUSTDATA"};
};

// A ballpark line: year, club, name, avg, d, t, hr, capacity, roof, surface,
// distances 300.. and heights 10...
std::string park_line(int year, const char* club, const char* name, const char* factor, const char* roof,
                      const char* surface)
{
    // The "x" fields fill columns the importer does not read, which puts the club in field 2, the
    // name in 5, the four factors in 7 to 10, the capacity in 14, the roof in 15 and the surface
    // in 16.
    std::string line = std::to_string(year) + ",x," + club + ",x,x," + name + ",x," + factor + "," + factor + ","
                       + factor + "," + factor + ",x,x,x,41000," + roof + "," + surface;
    for (int i = 0; i < 7; ++i)
        line += "," + std::to_string(300 + i);
    for (int i = 0; i < 7; ++i)
        line += "," + std::to_string(10 + i);
    return line + "\n";
}

TEST(EraLine, FieldsAreTheTextsBetweenCommas)
{
    const ERA_LINE line("1925,5000,,12abc,-3,1.5,x");
    EXPECT_EQ(line.get_int(0), 1925);
    EXPECT_EQ(line.get_int(2), 0);  // empty field
    EXPECT_EQ(line.get_int(3), 12);  // digits from the start
    EXPECT_EQ(line.get_int(4), -3);
    EXPECT_DOUBLE_EQ(line.get_double(5), 1.5);
    EXPECT_EQ(line.get_int(6), 0);
    EXPECT_EQ(line.get_int(40), 0);  // past the end of the line
    EXPECT_STREQ(line.get_text(40), "");
    // The value fits 64 bits but not 32, so it is the clamp that gives INT32_MAX here.
    EXPECT_EQ(ERA_LINE("99999999999999").get_int(0), INT32_MAX);
}

TEST(EraLine, MoneyLosesItsMarksAndStaysWithin32Bits)
{
    EXPECT_EQ(parse_money_text("$1,250,000"), 1250000);
    EXPECT_EQ(parse_money_text("1.250.000"), 1250000);
    EXPECT_EQ(parse_money_text("12/5"), 125);
    EXPECT_EQ(parse_money_text("$99999999999"), INT32_MAX);
    EXPECT_EQ(parse_money_text("-400"), 0);
    EXPECT_EQ(parse_money_text("abc"), 0);
    const ERA_LINE line("1925,$1250000,$12.50");
    // The amount has no commas inside, since ERA_LINE would split "$1,250,000" into three fields.
    EXPECT_EQ(line.get_money(1), 1250000);
    // The same kind of text read as money would give 1250, as only get_price keeps the point.
    EXPECT_DOUBLE_EQ(line.get_price(2), 12.5);
}

TEST(EraLine, SettingsOfTheEras)
{
    const struct {
        int year;
        int rotation, relievers, closers, stamina, ph_pitchers, ph_position, stealing, hit_and_run, relief;
    } cases[] = {
        {1870, 1, -2, -2, 2, -2, -1, 1, 2, 1}, {1878, 1, -2, -2, 2, -2, -1, 1, 2, 1},
        {1879, 2, -2, -2, 2, -2, -1, 1, 2, 1}, {1900, 4, -2, -2, 2, -2, -1, 1, 2, 1},
        {1901, 4, -2, -2, 2, -2, -1, 0, 2, 1}, {1918, 5, -2, -2, 1, -2, -1, 0, 2, 1},
        {1930, 5, -2, -2, 1, -2, -1, 0, 1, 1}, {1931, 5, -2, -2, 1, -2, -1, 0, 1, 0},
        {1959, 5, -1, -2, 1, -1, -1, -1, 1, 0}, {1960, 5, 0, -1, 0, 0, -1, -1, 0, 0},
        {1992, 5, 1, 0, 0, 1, -1, -1, 0, 0},   {1993, 5, 2, 2, -1, 2, -1, -1, -1, 0},
    };
    // The cases sit mostly on the edges of the table rows, such as 1878 and 1879 or 1992 and 1993,
    // so a boundary moved by one year fails.
    for (const auto& c : cases) {
        const ERA_SETTINGS s = get_era_settings(c.year);
        // Comparing whole vectors prints all nine settings of a failing year at once.
        EXPECT_EQ((std::vector<int>{s.rotation_size, s.relievers, s.closers, s.stamina, s.ph_pitchers,
                                    s.ph_position, s.stealing, s.hit_and_run, s.starters_in_relief}),
                  (std::vector<int>{c.rotation, c.relievers, c.closers, c.stamina, c.ph_pitchers, c.ph_position,
                                    c.stealing, c.hit_and_run, c.relief}))
            << c.year;
    }
}

TEST(EraLine, MediaContractFollowsTheSeasonLength)
{
    EXPECT_EQ(scale_media_contract_to_season(25000000, 162), 25000000);
    EXPECT_EQ(scale_media_contract_to_season(25000000, 0), 25000000);
    // 25,000,000 x 324 / 316 = 25,632,911, then the next step of 1,000,000.
    EXPECT_EQ(scale_media_contract_to_season(25000000, 154), 26000000);
    // An amount of 0 is not lifted to a first money step.
    EXPECT_EQ(scale_media_contract_to_season(0, 154), 0);
}

TEST_F(EraFilesTest, TotalsComeFromTheFirstLineOfTheYear)
{
    // The wanted row ends in "\r\n" and is followed by a blank line and a second 1925 row. The
    // nines of that row would show up in the totals if reading went on after the first match.
    write_file("era_stats.txt", "1924,1,1,1,1,1,1,1,1\n"
                                "1925,5000,1400,250,60,100,450,30,500\r\n"
                                "\n"
                                "1925,9,9,9,9,9,9,9,9\n");
    league->import_historical_totals();
    EXPECT_EQ(league->league_totals_ab, 5000);
    EXPECT_EQ(league->league_totals_h, 1400);
    EXPECT_EQ(league->league_totals_k, 500);
    EXPECT_EQ(league->league_totals_pa, 5480);
    EXPECT_DOUBLE_EQ(league->league_totals_babip, 1300.0 / 4400.0);

    // A year whose at-bats are all home runs and strikeouts has no rate.
    write_file("era_stats.txt", "1925,600,100,0,0,100,0,0,500\n");
    // 600 at-bats less 100 home runs and 500 strikeouts leave 0 balls in play, the case that would
    // divide by zero.
    league->import_historical_totals();
    EXPECT_EQ(league->league_totals_babip, 0.0);

    league->historical_year = 1800;
    league->import_historical_totals();
    // There is no row for 1800, so the 600 at-bats of the import before must still stand.
    EXPECT_EQ(league->league_totals_ab, 600);
}

TEST_F(EraFilesTest, OverLongLineIsSkippedWhole)
{
    // The tail of the long line starts with "1925," and must not be read as
    // a line of its own.
    std::string longline = "1900," + std::string(1100, '7') + ",1925,1,1,1,1,1,1,1,1\n";
    // The first line exceeds the 1,023 characters that fit an ERA_LINE_SIZE buffer. The row after
    // it must still be read from its own beginning, which only works if the long line is used up
    // exactly to its end.
    write_file("era_stats.txt", longline + "1925,4000,1000,0,0,0,0,0,0\n");
    league->import_historical_totals();
    EXPECT_EQ(league->league_totals_ab, 4000);
}

TEST_F(EraFilesTest, BallparksOfTheYearInFileOrder)
{
    // This club belongs to league 2 and its historical id is not in the file, so only the search
    // by team name can find it.
    TEAM* other = add_team(2, "XXX", "Brooklyn Robins");
    write_file("era_ballparks.txt", park_line(1925, "NYA", "Polo Grounds", "1.05", "d", "g")
                                        + park_line(1926, "BOS", "Wrong Year", "1.20", "o", "g")
                                        + park_line(1925, "NYA", "Yankee Stadium", "0.95", "?", "?")
                                        + park_line(1925, "Brooklyn Robins", "Ebbets Field", "1.10", "o", "t")
                                        + park_line(1925, "NONE", "Nowhere", "1.10", "o", "t"));
    // NYA has two rows for the year, BOS has one for the wrong year, and NONE matches no club and
    // must be skipped without harm.
    league->import_ballparks(1925);

    PARK* yankees = park_of(1);
    // Both NYA rows were applied in turn, and the later one decides the name and the factors.
    EXPECT_STREQ(yankees->name.c_str(), "Yankee Stadium");
    EXPECT_DOUBLE_EQ(yankees->avg_l, 0.95);
    EXPECT_DOUBLE_EQ(yankees->hr_r, 0.95);
    EXPECT_EQ(yankees->capacity, 41000);
    EXPECT_EQ(yankees->type, 1);  // the later line's roof text is unknown
    // The surface also keeps the 0 of the first row's "g", as "?" is no known letter.
    EXPECT_EQ(yankees->turf, 0);
    // The last of the seven distances is 300 + 6, which proves the whole run of fields was read.
    EXPECT_EQ(yankees->distances[6], 306);
    EXPECT_EQ(yankees->wall_heights[0], 10);
    // The only BOS row is for 1926, so the park keeps the name from add_team.
    EXPECT_STREQ(park_of(2)->name.c_str(), "Old Grounds");
    PARK* robins = park_of(other->team_id);
    EXPECT_STREQ(robins->name.c_str(), "Ebbets Field");
    EXPECT_EQ(robins->turf, 1);
    EXPECT_EQ(robins->type, 0);
}

TEST_F(EraFilesTest, RookiesFromAllErasKeepNeutralParks)
{
    // With this flag set, the 1.17 in the row must not reach any factor.
    league->random_rookies_all_eras = 1;
    write_file("era_ballparks.txt", park_line(1925, "BOS", "Fenway Park", "1.17", "o", "g"));
    league->import_ballparks(1925);
    PARK* park = park_of(2);
    EXPECT_STREQ(park->name.c_str(), "Fenway Park");
    for (double factor : {park->avg, park->avg_l, park->avg_r, park->d, park->t, park->hr, park->hr_l, park->hr_r})
        EXPECT_EQ(factor, 1.0);
    EXPECT_EQ(park->capacity, 41000);
    EXPECT_EQ(park->distances[3], 303);
    EXPECT_EQ(park->wall_heights[6], 16);
}

TEST_F(EraFilesTest, CreationModifiersOfTheYearOrTheNext)
{
    write_file("era_modifiers.txt", "1925,1.1,1.2,1.3,1.4,1.5,1.6,1.7,1.8,1.9,2.0\n"
                                    "1926,0.5,0.5,0.5,0.5,0.5,0.5,0.5,0.5,0.5,0.75\n");
    league->import_historical_creation_modifiers(0);
    EXPECT_DOUBLE_EQ(league->player_creation_modifier_contact, 1.1);
    EXPECT_DOUBLE_EQ(league->player_creation_modifier_control, 1.8);
    EXPECT_DOUBLE_EQ(league->player_creation_modifier_fielding, 2.0);
    // Mode 1 moves the wanted year on to 1926 while historical_year stays 1925.
    league->import_historical_creation_modifiers(1);
    EXPECT_DOUBLE_EQ(league->player_creation_modifier_gap, 0.5);
    EXPECT_DOUBLE_EQ(league->player_creation_modifier_fielding, 0.75);
    EXPECT_DOUBLE_EQ(league->player_creation_modifier_stamina, 1.0);  // not in the file
}

// A financials line: cash, coach, minimum, the eight tiers (salary 7 first),
// national media, attendance, ticket price.
std::string money_line(int year, const char* cash, const char* coach, const char* tier, const char* national,
                       const char* attendance = "30000", const char* ticket = "$12.50")
{
    std::string line = std::to_string(year) + ",x," + cash + "," + coach + ",100000";
    // All eight tiers carry the same text, so the expected tier value depends only on the row it
    // was taken from.
    for (int i = 0; i < 8; ++i)
        line += std::string(",") + tier;
    return line + "," + national + "," + attendance + "," + ticket + "\n";
}

TEST_F(EraFilesTest, FinancialsOfTheYearWithTheTiersOfTheYearBefore)
{
    // The third 1924 row stands after the 1925 row and must not be used, because the reader stops
    // at the wanted year. Its tiers of 1 would be easy to tell from 400000.
    write_file("financials.txt", money_line(1924, "1", "1", "300000", "1") + money_line(1924, "1", "1", "400000", "1")
                                     + money_line(1925, "500000", "100000", "$500000", "100000000")
                                     + money_line(1924, "1", "1", "1", "1"));
    // An odd value that must survive the import without attendance.
    league->rules_average_attendance = 7;
    league->import_financials(false);
    EXPECT_EQ(league->rules_cash_maximum, 502000u);  // the next fine step above
    EXPECT_EQ(league->rules_average_coach_salary, 101000u);
    EXPECT_EQ(league->average_scouting_budget, 3030000u);
    EXPECT_EQ(league->average_development_budget, 3030000u);
    EXPECT_EQ(league->rules_minimum_salary, 101000u);
    // The later 1924 row before the year row.
    for (uint32_t tier : league->rules_player_salary)
        EXPECT_EQ(tier, 402000u);
    EXPECT_EQ(league->slot_bonus_baseline, 402000);
    // The exact amounts here also show that no balance pass ran, as each pass would have raised
    // the media money.
    EXPECT_EQ(league->rules_average_national_media_contract, 101000000u);
    EXPECT_EQ(league->average_local_media_contract, 68000000u);  // 67,333,333 up
    EXPECT_EQ(league->average_merchandising_revenue, 34000000u);
    EXPECT_EQ(league->rules_national_media_contract_fixed, 1);
    EXPECT_EQ(league->rules_average_attendance, 7u);
    EXPECT_DOUBLE_EQ(league->rules_average_ticket_price, 12.5);
    league->import_financials(true);
    // 30000 from the row times 1.1.
    EXPECT_EQ(league->rules_average_attendance, 33000u);
}

TEST_F(EraFilesTest, FinancialsWithoutThePreviousYearAndOfAShortSeason)
{
    write_file("financials.txt", money_line(1925, "500000", "100000", "$250000", "100000000"));
    // The contract is first rounded up to 101,000,000 and only then scaled to 154 games, so both
    // steps show in the expected amount.
    league->rules_schedule_games_per_team = 154;
    league->import_financials(true);
    for (uint32_t tier : league->rules_player_salary)
        EXPECT_EQ(tier, 252000u);
    // 101,000,000 x 324 / 316 = 103,556,962, up to the next normal step.
    EXPECT_EQ(league->rules_average_national_media_contract, 110000000u);
    // The same as for a full season, because this amount is derived before the scaling.
    EXPECT_EQ(league->average_local_media_contract, 68000000u);

    league->historical_year = 1930;
    league->rules_cash_maximum = 5;
    league->import_financials(true);  // no line of the year
    // A year without a row returns before any field is written.
    EXPECT_EQ(league->rules_cash_maximum, 5u);
}

TEST_F(EraFilesTest, FinancialsOfTheGamesOwnFolderComeFirst)
{
    write_file("financials.txt", money_line(1925, "500000", "100000", "1", "100000000"));
    fs::create_directories(home / "own");
    // The two files differ in cash alone: the installed one would give 502000, this one gives
    // 710000.
    std::ofstream(home / "own" / "financials.txt") << money_line(1925, "700000", "100000", "1", "100000000");
    database->custom_folders[0] = new FOLDER();
    ASSERT_TRUE(database->custom_folders[0]->set_path_if_exists((home / "own").c_str()));
    league->import_financials(false);
    EXPECT_EQ(league->rules_cash_maximum, 710000u);
}

TEST_F(EraFilesTest, ShortRevenueRaisesTheMediaMoney)
{
    // No revenue at all against a coach of 4 and budgets of 120: one pass
    // starts the contracts at 100 and 100 and the merchandising at 50, then
    // adds a tenth and rounds up to the next step.
    write_file("financials.txt", money_line(1925, "0", "3", "0", "0", "0", "0"));
    league->import_financials(true);
    // 100 plus a tenth is 110, rounded up to 120; merchandising goes from 50 to 55 and then to 60.
    EXPECT_EQ(league->rules_average_national_media_contract, 120u);
    EXPECT_EQ(league->average_local_media_contract, 120u);
    EXPECT_EQ(league->average_merchandising_revenue, 60u);

    // More spending takes more passes, and they stop once revenue covers it.
    write_file("financials.txt", money_line(1925, "0", "1000", "0", "0", "0", "0"));
    league->import_financials(true);
    const int64_t spending = league->project_budget(1) + league->project_budget(2);
    EXPECT_GE(league->project_budget(0), spending);
    EXPECT_GT(league->rules_average_national_media_contract, 120u);
    // Both contracts start from 0, get the same start value and are raised alike, so they stay
    // equal after any number of passes.
    EXPECT_EQ(league->average_local_media_contract, league->rules_average_national_media_contract);
}

TEST_F(EraFilesTest, BalanceThatNeverComesStopsWithALogLine)
{
    const KELM_STRING saved_log(gs_startup_log.c_str());
    DEBUG_STREAM* saved_stream = gs_trace_stream;
    // With no trace stream set, the messages are looked for in gs_startup_log. The old state is
    // put back by hand at the end; the checks between are EXPECTs, which carry on after a failure,
    // so that code is reached.
    gs_trace_stream = nullptr;
    gs_startup_log.set("");
    // Payroll tiers at the 32-bit limit outweigh any media money.
    write_file("financials.txt", money_line(1925, "0", "1000", "$99999999999", "0", "0", "0"));
    league->import_financials(true);
    // The tier is already at INT32_MAX, and the rounding up to a money step must not push it past
    // that.
    EXPECT_EQ(league->rules_player_salary[0], uint32_t(INT32_MAX));
    // Spending is still ahead after the last pass, so the loop ended by its limit and not by
    // reaching balance.
    EXPECT_LT(league->project_budget(0), league->project_budget(1) + league->project_budget(2));
    EXPECT_NE(std::string(gs_startup_log.c_str()).find("LEAGUE::import_financials: "), std::string::npos);
    gs_trace_stream = saved_stream;
    gs_startup_log.set(saved_log.c_str());
}

TEST_F(EraFilesTest, FolderFailuresAreLogged)
{
    const KELM_STRING saved_log(gs_startup_log.c_str());
    DEBUG_STREAM* saved_stream = gs_trace_stream;
    gs_trace_stream = nullptr;
    gs_startup_log.set("");

    // "database" is a file: the folder can neither be entered nor made.
    fs::remove_all(home / "database");
    std::ofstream(home / "database") << "x";
    // The import must return before it touches the totals, so this value has to stay.
    league->league_totals_ab = 77;
    league->import_historical_totals();
    EXPECT_EQ(league->league_totals_ab, 77);
    EXPECT_NE(std::string(gs_startup_log.c_str())
                  .find(" LEAGUE::import_historical_totals: Error: could not open database folder\n"),
              std::string::npos)
        << gs_startup_log.c_str();

    // The custom data folder itself is gone.
    fs::remove_all(home);
    // Now the check on the macro's folder fails, which comes before the one on "database" and logs
    // the other message.
    league->import_ballparks(1925);
    EXPECT_NE(std::string(gs_startup_log.c_str())
                  .find(" LEAGUE::import_ballparks: Error: could not open DAZE_CUST_DATA\n"),
              std::string::npos)
        << gs_startup_log.c_str();

    gs_trace_stream = saved_stream;
    gs_startup_log.set(saved_log.c_str());
}

TEST_F(EraFilesTest, MissingDatabaseFolderIsCreated)
{
    fs::remove_all(home / "database");
    // The new folder holds no modifiers file, so the import then stops; creating the folder is its
    // only effect here.
    league->import_historical_creation_modifiers(0);
    EXPECT_TRUE(fs::is_directory(home / "database"));
}

TEST_F(EraFilesTest, DefaultEraSettingsSetTheStrategy)
{
    league->historical_year = 1900;
    league->strategy_bunting = 2;
    // The era defaults do not cover this setting, so the 2 must remain, while the bunting value
    // above is reset to 0.
    league->strategy_defensive_subs = 2;
    league->set_default_era_settings();
    EXPECT_EQ(league->rotation_size, 4);
    EXPECT_EQ(league->strategy_stealing, 1);
    EXPECT_EQ(league->strategy_bunting, 0);
    EXPECT_EQ(league->strategy_defensive_subs, 2);
    EXPECT_EQ(league->starters_in_relief, 1);
    // The roster targets follow the new rotation.
    const int16_t relievers = league->relievers_dh;
    league->historical_year = 1993;
    league->set_default_era_settings();
    // The rotation goes from 4 to 5, and the reliever target can only change if the targets are
    // worked out anew on each call.
    EXPECT_NE(league->relievers_dh, relievers);
}

}  // namespace
