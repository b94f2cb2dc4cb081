/*
 * Checks how a league's statistical factors are stored as one CSV record per year, read back, and
 * recalculated from real era figures against played or simulated totals. The plain tests call the
 * parsing, formatting and single-pass functions directly on a local LEAGUE. The fixture tests go
 * through the league's own methods, which find their files through the current database and the
 * $MYCUSTDATA macro. Both are shared state, so the fixture redirects them before a test and puts
 * the database and the season simulator back afterwards. Most expectations start from the neutral
 * factor 1.0, so a test that runs a second calculation resets the league or the factor first.
 */
#include "model/historical/total_modifiers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/historical/csv_field_list.h"
#include "model/historical/era_files.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/world/world.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/ptrarray.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as stored, so size comparisons hold on platforms that translate line
// ends. A file that cannot be opened gives an empty string, not an error.
std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CsvFieldList, FieldsOfALine)
{
    // Splits into five fields: the year, the quoted name, an empty one, x, and another empty one
    // because the line ends in a comma. The comma inside the quotes does not split; it comes back
    // as a slash.
    char line[] = "1925,\"Polo, Grounds\",,x,";
    PTRARRAY fields;
    make_csv_field_list(&fields, line);
    ASSERT_EQ(fields.count, 5);
    EXPECT_STREQ(get_csv_field(&fields, 1).c_str(), "Polo/ Grounds");  // a quoted comma
    EXPECT_STREQ(get_csv_field(&fields, 2).c_str(), "");
    EXPECT_STREQ(get_csv_field(&fields, 4).c_str(), "");  // after the last comma
    EXPECT_STREQ(get_csv_field(&fields, 5).c_str(), "");  // past the end
    EXPECT_STREQ(get_csv_field(&fields, -1).c_str(), "");
    // Splitting again into the same array replaces the five old fields. A null line leaves no
    // fields at all, while an empty line still counts as one empty field.
    split_csv_line(&fields, nullptr);
    EXPECT_EQ(fields.count, 0);
    char empty[] = "";
    split_csv_line(&fields, empty);
    EXPECT_EQ(fields.count, 1);
    free_csv_field_list(&fields);
    EXPECT_EQ(fields.count, 0);
}

TEST(TotalModifiers, NeutralRecord)
{
    LEAGUE league;
    league.historical_year = 1925;
    char record[TOTAL_MODIFIER_LINE_SIZE];
    // A new league has neutral factors, so the record is the year, forty times 1.000 with three
    // decimals, and a newline after the last comma.
    format_total_modifiers_record(&league, record, sizeof record);
    std::string expected = "1925,";
    for (int i = 0; i < 40; ++i)
        expected += "1.000,";
    EXPECT_EQ(std::string(record), expected + "\n");
}

TEST(TotalModifiers, RecordFieldsSetTheFactorsButNotPositionZero)
{
    LEAGUE league;
    std::string text = "1925";
    // Field i holds the number i, so each expected value below names the column its factor is read
    // from. Columns 1 to 22 are single factors; from 23 on, range and error alternate for
    // positions 1 to 9, ending with the error of position 9 in column 40.
    for (int i = 1; i <= 40; ++i)
        text += "," + std::to_string(i);
    text += ",";
    PTRARRAY fields;
    make_csv_field_list(&fields, text.data());
    // Position 0 has no column in the record. The odd value 7 shows that applying a record leaves
    // the slot alone instead of resetting it to 1.
    league.mod_position_range[0] = 7.0;
    apply_total_modifiers_record(&league, &fields);
    free_csv_field_list(&fields);
    EXPECT_EQ(league.league_totals_mod_h, 1.0 * 1);
    EXPECT_EQ(league.mod_line_drive_dp, 22.0);
    EXPECT_EQ(league.mod_position_range[1], 23.0);
    EXPECT_EQ(league.mod_position_error[1], 24.0);
    EXPECT_EQ(league.mod_position_error[9], 40.0);
    EXPECT_EQ(league.mod_position_range[0], 7.0);
    EXPECT_EQ(league.mod_position_error[0], 1.0);
}

// A league in a database whose $MYCUSTDATA is the test's own folder.
class TotalModifiersFileTest : public ::testing::Test {
protected:
    // The order matters: the old database is remembered before the test one becomes current, and
    // the macro is resolved to a real folder before it is pointed at a subfolder of that same
    // folder.
    void SetUp() override
    {
        previous = current_database;
        database = make_current_test_database("total_modifiers");
        FOLDER data;
        ASSERT_TRUE(select_macro_folder(&data, "$MYCUSTDATA"));
        home = fs::path(data.path) / "total_modifiers_home";
        // Removes what an interrupted earlier run may have left, since an old factor file would
        // change both the file sizes and the loaded values.
        fs::remove_all(home);
        fs::create_directories(home / "database");
        FOLDER own;
        ASSERT_TRUE(own.set_path_if_exists(home.c_str()));
        // From here on the macro leads to the test's own folder, so saving and loading cannot
        // touch the files of the folder it named before.
        add_path_macro("$MYCUSTDATA", &own);
        league = new LEAGUE();
        league->league_id = 1;
        league->historical_year = 1925;
        database->world->leagues.add(league);
    }

    void TearDown() override
    {
        // The simulator is a global hook that one of the tests sets. Clearing it here keeps it
        // from reaching the next test, even when an assertion ended the test early.
        set_test_season_simulator(nullptr);
        fs::remove_all(home);
        delete database;
        current_database = previous;
    }

    fs::path file() const { return home / "database" / "total_modifiers.txt"; }

    // Replaces the whole file. The stream is a temporary, so it is flushed and closed at the end
    // of the statement, before the league reads the file.
    void write_era(const char* name, const std::string& text)
    {
        std::ofstream(home / "database" / name, std::ios::binary) << text;
    }

    DATABASE* previous = nullptr;
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    fs::path home;
    // As a member it is constructed before SetUp redirects the macro and destroyed only after
    // TearDown has run.
    SAVED_MACRO saved_data{"$MYCUSTDATA"};
};

TEST_F(TotalModifiersFileTest, SavedRecordsLoadTheLaterOne)
{
    ASSERT_TRUE(league->save_total_modifiers()) << gs_startup_log.c_str();  // no file yet: created
    // 5 bytes for the year and its comma, 40 factors of 6 bytes each and the newline: 246 bytes.
    EXPECT_EQ(read_file(file()).size(), std::string("1925,").size() + 40 * 6 + 1);
    league->mod_balk = 1.25;
    league->mod_position_error[3] = 0.5;
    ASSERT_TRUE(league->save_total_modifiers());
    // After the reset, 1.25 and 0.5 can only come from the file. Two records were saved for 1925,
    // and the later one has to win over the neutral first one. Both values fit in three decimals,
    // so they survive the round trip.
    league->reset_total_modifiers();
    league->load_total_modifiers();
    EXPECT_DOUBLE_EQ(league->mod_balk, 1.25);
    EXPECT_DOUBLE_EQ(league->mod_position_error[3], 0.5);

    // A year without a record leaves the league as it is.
    league->historical_year = 1930;
    league->load_total_modifiers();
    EXPECT_DOUBLE_EQ(league->mod_balk, 1.25);
}

TEST_F(TotalModifiersFileTest, NeutralizedRatingsUseTheirOwnFile)
{
    league->ratings_base_neutralized = 1;
    league->mod_error = 0.8;
    ASSERT_TRUE(league->save_total_modifiers());
    EXPECT_TRUE(fs::exists(home / "database" / "total_modifiers_neutralized.txt"));
    EXPECT_FALSE(fs::exists(file()));
    // Appends two lines behind the saved record. The one starting with a slash is skipped as a
    // comment, so the 9s never arrive; the short one is the latest record for 1925 and replaces
    // the saved factors.
    std::ofstream(home / "database" / "total_modifiers_neutralized.txt", std::ios::app)
        << "/ 1925,9,9,9\n1925,2,2\n";
    league->load_total_modifiers();
    EXPECT_DOUBLE_EQ(league->league_totals_mod_h, 2.0);
    EXPECT_DOUBLE_EQ(league->mod_error, 0.0);  // a missing field reads 0
}

TEST_F(TotalModifiersFileTest, NoFolderWritesNothing)
{
    // Saving creates a missing file but not a missing folder. Loading without the folder is no
    // error either: the factors stay as they are.
    fs::remove_all(home / "database");
    EXPECT_FALSE(league->save_total_modifiers());
    EXPECT_FALSE(fs::exists(home / "database"));
    league->mod_balk = 3.0;
    league->load_total_modifiers();
    EXPECT_EQ(league->mod_balk, 3.0);
}

TEST_F(TotalModifiersFileTest, FailedWriteIsReported)
{
    std::ofstream(file()) << "/ kept\n";
    // The limit equals the present size of the file, 7 bytes, so any growth fails. The save must
    // then return false and leave the old content byte for byte.
    const int result = run_with_file_size_limit(fs::file_size(file()), [this] {
        return league->save_total_modifiers() ? 1 : 0;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(read_file(file()), "/ kept\n");
}

TEST_F(TotalModifiersFileTest, PlayedSeasonWithYearPastTheFile)
{
    // A season of 1,000 at-bats with 250 hits, 20 home runs and 200
    // strikeouts: hits on balls in play .295; the file's last line, not the
    // missing year, gives the real .300.
    write_era("era_stats.txt", "1920,900,1,1,1,1,1,1,1\n1921,1000,254,40,10,20,80,5,200\n\n");
    // A line with only the year is enough here: the file has to exist, but the hit factor takes
    // nothing from it.
    write_era("era_fielding.txt", "1921\n");
    league->historical_year = 1999;
    BATTING_STATS& batting = *league->season_batting[0];
    batting.ab = 1000;
    batting.h = 250;
    batting.d = 40;
    batting.t = 10;
    batting.hr = 20;
    batting.k = 200;
    league->adjust_total_modifiers_from_season();
    // Home runs and strikeouts are not balls in play, so both sides divide by 1000 - 20 - 200 =
    // 780. Real hits are 254 - 20 = 234 and the season's are 250 - 20 = 230, which gives a factor
    // of about 1.017.
    EXPECT_DOUBLE_EQ(league->league_totals_mod_h, (234.0 / 780.0) / (230.0 / 780.0));
    EXPECT_DOUBLE_EQ(league->mod_sac_bunt, 1.0);  // no sacrifices in the season

    // Without the fielding file nothing changes.
    fs::remove(home / "database" / "era_fielding.txt");
    // Back to neutral first, so a recalculation would show as 1.017 again.
    league->league_totals_mod_h = 1.0;
    league->adjust_total_modifiers_from_season();
    EXPECT_EQ(league->league_totals_mod_h, 1.0);
}

TEST_F(TotalModifiersFileTest, PositionErrorsUnlessTheParentPlaysGhosts)
{
    write_era("era_stats.txt", "1925,1000,250,40,10,20,80,5,200\n");
    write_era("era_fielding.txt", "1925,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0.98,0.99,0.97,0.95,0.95,0.98,0.96\n");
    LEAGUE* parent = new LEAGUE();
    parent->league_id = 2;
    // The league finds its parent by id through the world, so the parent must be listed there
    // before the calculation runs.
    database->world->leagues.add(parent);
    league->parent_league_id = 2;
    league->season_batting[0]->ab = 1000;
    league->season_batting[0]->h = 250;
    // A shortstop of the season before with 10 errors in 100 chances.
    PLAYER* player = new PLAYER();
    database->players.add(player);
    player->id = 1;
    BASIC_FIELDING_STATS* line = new BASIC_FIELDING_STATS();
    line->year = 1924;
    line->league_id = 1;
    line->position = 6;
    line->tc = 100;
    line->e = 10;
    player->fielding_lines.add(line);

    league->adjust_total_modifiers_from_season();
    EXPECT_NEAR(league->mod_position_error[6], 0.5, 1e-12);  // 5 % real errors against 10 %
    EXPECT_EQ(league->mod_position_error[3], 1.0);            // no chances at first base

    // Without this reset the 0.5 from the first run would still be there, and the check could not
    // tell a skipped step from a repeated one.
    league->reset_total_modifiers();
    parent->allow_ghost_players = 1;
    league->adjust_total_modifiers_from_season();
    EXPECT_EQ(league->mod_position_error[6], 1.0);
    // An id that leads to no league counts like a parent with ghost players: the position errors
    // are left alone.
    league->parent_league_id = 9;  // a parent that cannot be found
    league->adjust_total_modifiers_from_season();
    EXPECT_EQ(league->mod_position_error[6], 1.0);
}

TEST_F(TotalModifiersFileTest, TestSeasonCalibrationWithoutASimulator)
{
    write_era("era_stats.txt", "1999,1000,250,40,10,20,80,5,200\n");
    write_era("era_fielding.txt", "1999\n");
    // The simulation cannot run: the passes end at once, and only the
    // closing steps change the factors.
    league->historical_year = 2000;
    league->season_year = 2000;
    // A value no calculation here would produce: 1.0 afterwards means the closing steps ran, 1.7
    // means they did not.
    league->mod_sp_stamina = 1.7;
    league->adjust_total_modifiers(false);
    EXPECT_EQ(league->mod_sp_stamina, 1.0);
    EXPECT_DOUBLE_EQ(league->league_totals_mod_bb, 0.98);
    EXPECT_DOUBLE_EQ(league->league_totals_mod_hr, 0.98);

    // A simulator that plays a season without at-bats stops everything.
    set_test_season_simulator([](LEAGUE*) { return true; });
    league->reset_total_modifiers();
    league->mod_sp_stamina = 1.7;
    league->adjust_total_modifiers(false);
    // Unlike a simulation that cannot run, one that reports success but has no at-bats also skips
    // the closing steps, so stamina stays at 1.7 and walks do not get their 0.98.
    EXPECT_EQ(league->mod_sp_stamina, 1.7);
    EXPECT_EQ(league->league_totals_mod_bb, 1.0);
}

TEST(TotalModifierPass, StaminaAndClampedFactors)
{
    LEAGUE league;
    league.historical_year = 1925;
    const ERA_LINE stats("1925,1000,250,40,10,20,80,5,200,0,0,0,0,0,0,0.5,0.7,0,0.98,0,0,0.1,0.2,0.5,0.3,0,0,0,0,"
                         "21.0,0,0,0.45,0.5");
    TOTALS_CALIBRATION_OPTIONS options;

    // No complete game: stamina only clamped.
    SIMULATED_TOTALS sim;
    sim.starts = 10;
    sim.starter_innings = 60;
    league.mod_sp_stamina = 3.0;
    apply_total_modifiers_pass(&league, stats, nullptr, sim, options);
    EXPECT_EQ(league.mod_sp_stamina, 2.0);

    // 18 outs a start against 21, and 25 % complete games against 50 %:
    // (21 / 18 x 100 + 0.5 / 0.25 x 50) / 150.
    sim.complete_games = 4;
    // 96 innings are 288 outs, or 18 for each of 16 starts, and 4 of 16 are complete games. With
    // stamina starting at 1.0 the result is the blended ratio itself, about 1.44.
    sim.starts = 16;
    sim.starter_innings = 96;
    league.mod_sp_stamina = 1.0;
    apply_total_modifiers_pass(&league, stats, nullptr, sim, options);
    EXPECT_DOUBLE_EQ(league.mod_sp_stamina, (21.0 / 18.0 * 100 + 2.0 * 50) / 150);

    // Steals far below the real rate stop at 20; outfield assists at 3.
    SIMULATED_TOTALS steals;
    // 100 hits and 100 walks put 200 runners on first base, and one attempt makes a rate of 0.005.
    // Against the real 0.5 that asks for a factor of 100, which is cut to 20. The one attempt
    // succeeded, so the success factor is 0.7 / 1.0.
    steals.h = 100;
    steals.bb = 100;
    steals.sb = 1;
    steals.innings = 100;
    steals.outfield_assists = 1;
    league.reset_total_modifiers();
    apply_total_modifiers_pass(&league, stats, nullptr, steals, options);
    EXPECT_EQ(league.mod_sb_attempt, 20.0);
    EXPECT_EQ(league.mod_of_assist, 3.0);
    EXPECT_DOUBLE_EQ(league.mod_sb_success, 0.7);
    EXPECT_EQ(league.mod_sac_bunt, 1.0);
    EXPECT_EQ(league.mod_wild_pitch, 1.0);  // no wild pitches: left
}

// A column the era table has no value for (an empty field) leaves its
// factor: a simulated season with wild pitches, balks, sacrifices and
// double plays would otherwise scale them all to 0.
TEST(TotalModifierPass, AnEmptyColumnLeavesItsFactor)
{
    LEAGUE league;
    league.historical_year = 1925;
    // As the era tool writes a year: counts, steals, runs, fielding,
    // complete games and sacrifice flies, every other column empty.
    const ERA_LINE stats("1925,1000,250,40,10,20,80,5,200,30,20,,,,,0.25,0.6,4.5,0.98,,,,,,,,,,,,,,,0.4,,,,,,,0.01");
    TOTALS_CALIBRATION_OPTIONS options;
    SIMULATED_TOTALS sim;
    sim.h = 100;
    sim.bb = 100;
    sim.sb = 10;
    sim.cs = 10;
    sim.innings = 100;
    sim.ab = 400;
    sim.sh = 5;
    // These counts must not be zero: a simulated count of zero also leaves its factor at 1, and
    // the test would then pass without the empty column playing a part.
    sim.wild_pitches = 4;
    sim.balks = 2;
    sim.passed_balls = 3;
    sim.outfield_assists = 5;
    sim.ground_balls = 50;
    sim.fly_balls = 50;
    sim.gidp = 6;
    sim.line_drive_dps = 2;
    sim.starts = 10;
    sim.complete_games = 2;
    sim.starter_innings = 60;
    league.reset_total_modifiers();
    apply_total_modifiers_pass(&league, stats, nullptr, sim, options);
    // Stamina belongs here although the complete game rate is present: the column for outs per
    // start is empty, and half of the blend is not enough to change it.
    for (double LEAGUE::*factor : {&LEAGUE::mod_wild_pitch, &LEAGUE::mod_balk, &LEAGUE::mod_passed_ball,
                                   &LEAGUE::mod_of_assist, &LEAGUE::mod_groundball, &LEAGUE::mod_sac_bunt,
                                   &LEAGUE::mod_grounder_dp, &LEAGUE::mod_line_drive_dp, &LEAGUE::mod_sp_stamina})
        EXPECT_EQ(league.*factor, 1.0);
    // The columns there still count: 0.25 attempts a time on first base
    // against 20 of 200, 60 % successful against 50 %.
    EXPECT_DOUBLE_EQ(league.mod_sb_attempt, 2.5);
    EXPECT_DOUBLE_EQ(league.mod_sb_success, 1.2);
}

TEST(TotalModifierPass, ErasOfTheClosingTweaks)
{
    LEAGUE league;
    league.use_historical_lineups = 1;
    league.season_year = 1945;
    league.historical_year = 1945;
    league.mod_sp_stamina = 1.5;
    apply_era_tweaks(&league);
    EXPECT_DOUBLE_EQ(league.league_totals_mod_h, 1.02);
    EXPECT_DOUBLE_EQ(league.league_totals_mod_hr, 1.07);
    EXPECT_DOUBLE_EQ(league.league_totals_mod_bb, 1.02);
    EXPECT_EQ(league.mod_sp_stamina, 1.5);
    // The tweaks multiply into the present factors, so the 1.07 has to go before the next era is
    // checked.
    league.reset_total_modifiers();
    league.use_historical_lineups = 0;
    league.season_year = 1920;
    apply_era_tweaks(&league);
    EXPECT_DOUBLE_EQ(league.league_totals_mod_hr, 0.9);
}

TEST(TotalModifierPass, RatingsFactorOfTheHomeRuns)
{
    LEAGUE league;
    league.historical_year = 1990;
    league.recalc_ratings = 1;
    league.recalc_avg_power = 100;
    league.recalc_avg_movement = 100;
    league.avg_rating_power = 110;
    league.avg_rating_movement = 100;
    // Power averages 110 against a base of 100, a ratio of 1 / 1.1. Averaged with 1.0 this gives
    // about 0.955, so only half of the surplus is taken back.
    EXPECT_DOUBLE_EQ(get_ratings_home_run_factor(&league), (1.0 + 1.0 / 1.1) / 2.0);
    league.league_state = 3;
    EXPECT_EQ(get_ratings_home_run_factor(&league), 1.0);
    // The state goes back to 0 so that the year 2011 alone is the reason for the neutral result.
    league.league_state = 0;
    league.historical_year = 2011;
    EXPECT_EQ(get_ratings_home_run_factor(&league), 1.0);
}

}  // namespace
