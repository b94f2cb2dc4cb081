/*
 * Runs the CSV export on a small world and checks the written files as text, field by field. The
 * fixture builds one league, one club, a hitter on that club and a pitcher without one; a test
 * changes these or adds its own objects, calls export_teams_and_leagues or, for the smaller
 * special export, export_db, and then reads the files back through data_lines and fields. Objects
 * must be in place before the export call. The tests of grades, factors and expected statistics
 * need no file and call the functions directly. Field indexes count from 0.
 */
#include "model/exchange/csv_export.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/exchange/exchange_test_world.h"
#include "model/exchange/player_rating_columns.h"
#include "model/player/rates.h"
#include "model/staff/coach.h"
#include "model/world/geography.h"
#include "model/world/park.h"
#include "platform/file_size_limit_test_support.h"

namespace {

// SetUp gives the hitter his team and league ids but puts him in no roster list, so a test that
// needs those lists, such as the one for the special export, has to fill them itself.
class CsvExport : public ExchangeTestWorld {
protected:
    void SetUp() override
    {
        ExchangeTestWorld::SetUp();
        league->name.set("Central League");
        league->abbr.set("CL");
        team = named_team("Springfield", "Owls");
        team->abbr.set("SPR");
        hitter = named_player("Rivers", "Sam");
        rate_evenly(hitter, 80);
        hitter->team_id = team->team_id;
        hitter->league_id = league->league_id;
        pitcher = named_player("Abbot", "Lee", 1);
        rate_evenly(pitcher, 90);
    }


    // Finds the line by the id in field 0, so a test need not know the order of the lines. A
    // player without a line gives an empty vector, so the size has to be known before a field is
    // indexed.
    std::vector<std::string> player_fields(const PLAYER* p) const
    {
        for (const std::string& line : data_lines("players.csv"))
            if (fields(line)[0] == std::to_string(p->id))
                return fields(line);
        return {};
    }

    TEAM* team = nullptr;
    PLAYER* hitter = nullptr;
    PLAYER* pitcher = nullptr;
};

TEST_F(CsvExport, ColumnLinesAreTheFilesOwn)
{
    ASSERT_TRUE(database->export_teams_and_leagues());
    EXPECT_EQ(read_lines("teams.csv")[0], "//team_id, name, abbr, league_id, level_id, parent_team_id");
    EXPECT_EQ(read_lines("leagues.csv")[0], "//league_id, name, abbr, level_id, parent_league_id");
    EXPECT_EQ(read_lines("cities.csv")[0], "//city_id, nation_id, name, region, latitude, longitude, population");
    EXPECT_EQ(read_lines("nations.csv")[0],
              "//nation_id, name, short_name, abbreviation, name_nationality, continent_id, language_id, gender, "
              "baseball_quality, population, language_ids0, language_ids1, language_ids2, language_ids3, "
              "language_ids4, language_ids_pct0, language_ids_pct1, language_ids_pct2, language_ids_pct3, "
              "language_ids_pct4, language_pct_total, ethnicity_pct0, ethnicity_pct1, ethnicity_pct2, "
              "ethnicity_pct3, ethnicity_pct4, quality_total");
    EXPECT_EQ(read_lines("coaches.csv")[0],
              "//Coach ID, deleted, Team ID, Team Name, LastName, FirstName, NickName, DayOB, MonthOB, YearOB, "
              "NationalityID, Nation, CityID, CityName, facial_type, Height, Weight, Preferred Position, Job, "
              "experience, handle_players, handle_rookies, handle_veterans, heal_arms, heal_back, heal_legs, "
              "heal_other, heal_rest, scout_preference, scout_major, scout_minor, scout_amateur, "
              "scout_international, teach_fielding, teach_hitting, teach_pitching, contract salary, "
              "contract years, retired");
    const std::string players = read_lines("players.csv")[0];
    // A search with rfind from position 0 can match only at the start, so 0 means that the line
    // begins with this text. Odd spellings such as Contract Vr are part of the expected text;
    // tidying them in the export fails the test.
    EXPECT_EQ(players.rfind("//Player ID, deleted, Team ID, Team Name, LastName, FirstName, NickName, "
                            "UniformNumber, DayOB, MonthOB, YearOB, NationalityID, Nation, CityID, City, "
                            "facial_type, Height (cm), Weight (kg), Bats, Throws, Position, ML Service, "
                            "40 man roster service, pro years, options used, Contact vL, Gap vL, Power vL, Eye vL, "
                            "Avoid K vL, BABIP vL, Contract Vr, Gap Vr, Power vR, Eye vR, Ks vR, BABIP vR, ",
                            0),
              0u);
    EXPECT_NE(players.find(", sac bunt, bunt hit,Move vL, Control vL, Movement vR, "), std::string::npos);
    EXPECT_NE(players.find(", Current Year, greed, loyalty, "), std::string::npos);
    const std::string tail = ", Status, On 40-man roster, On DL, Inj. Time Left, LahmanID, RetroID, HoltzID, "
                             "BBRefID, BBRefMinorID, SuspDays, LastContrYr, DtD%, Diagnosis, IntlComplex";
    // Sizes are unsigned: for a line shorter than the tail the subtraction below would wrap round
    // to a huge position and substr would throw.
    ASSERT_GE(players.size(), tail.size());
    EXPECT_EQ(players.substr(players.size() - tail.size()), tail);
    EXPECT_EQ(fields(players).size(), 159u);
    const std::string special = SPECIAL_PLAYERS_CSV_COLUMNS;
    const std::string special_tail = ", Status, On 40-man roster, On DL, Lahman id";
    EXPECT_EQ(special.substr(special.size() - special_tail.size()), special_tail);
    EXPECT_EQ(fields(special).size(), 149u);
}

TEST_F(CsvExport, PlayersLinesFollowTheColumns)
{
    PLAYER* gone = named_player("Gone", "Gary");
    gone->deleted = 1;
    PLAYER* old = named_player("Old", "Otto");
    old->retired = 1;
    // Draft eligibility takes the place of the loyalty in the file: field 113 must be 500 and not
    // the 77 set here. The import knows 500 as the same mark.
    hitter->draft_eligible = 1;
    hitter->personality_loyalty = 77;
    hitter->contract.salary[0] = 500000;
    hitter->contract_extension.salary[0] = 900000;
    hitter->contract.current_year = 0;
    hitter->contract.option_type[1] = CONTRACT_OPTION_TEAM;
    hitter->historical_id.set("riverssa01");
    // The pitch fields start at 121 and hold grades: 0 stays 0, 109 is the last rating of grade 3,
    // 110 the first of grade 4, and 200 gives 5. The knuckleball is the last of the twelve, at
    // 132.
    pitcher->internal_pitching_ratings_pitches.fastball = 0;
    pitcher->internal_pitching_ratings_pitches.slider = 109;
    pitcher->internal_pitching_ratings_pitches.curveball = 110;
    pitcher->internal_pitching_ratings_pitches.knuckleball = 200;
    pitcher->split_stuff = 1.123456;
    ASSERT_TRUE(database->export_teams_and_leagues());
    EXPECT_EQ(data_lines("players.csv").size(), 3u) << "no line for the deleted player";

    const std::vector<std::string> h = player_fields(hitter);
    ASSERT_EQ(h.size(), 160u) << "159 values and eol";
    EXPECT_EQ(h[3], "Springfield Owls");
    EXPECT_EQ(h[4], "Rivers");
    EXPECT_EQ(h[82], "1");
    EXPECT_EQ(h[83], "550");
    EXPECT_EQ(h[91], "500000");
    EXPECT_EQ(h[101], "900000");
    EXPECT_EQ(h[111], "0");
    EXPECT_EQ(h[113], "500") << "a draft-eligible player";
    EXPECT_EQ(h[145], "0");
    EXPECT_EQ(h[149], "riverssa01");
    EXPECT_EQ(h[155], "1") << "a team option";
    EXPECT_EQ(h[159], "eol");

    const std::vector<std::string> p = player_fields(pitcher);
    ASSERT_EQ(p.size(), 160u);
    // Four decimals are written, so 1.123456 is rounded to 1.1235.
    EXPECT_EQ(p[119], "1.1235");
    EXPECT_EQ(p[121], "0");
    EXPECT_EQ(p[122], "3");
    EXPECT_EQ(p[123], "4");
    EXPECT_EQ(p[132], "5");
    EXPECT_EQ(p[85], "0");
    EXPECT_EQ(p[86], "0");
    EXPECT_EQ(player_fields(old)[145], "1") << "a retired player";
}

TEST_F(CsvExport, GradesAndLevelFactors)
{
    // The pairs stand on both sides of each limit: grades 2, 3, 4 and 5 begin at 30, 70, 110 and
    // 160, and 0 is the only rating with grade 0.
    const struct {
        int rating;
        const char* grade;
    } grades[] = {{0, "0"}, {1, "1"}, {29, "1"}, {30, "2"}, {69, "2"}, {70, "3"},
                  {109, "3"}, {110, "4"}, {159, "4"}, {160, "5"}, {255, "5"}};
    for (const auto& g : grades)
        EXPECT_STREQ(rating_to_grade_text(g.rating), g.grade) << g.rating;
    double f[6];
    get_level_stat_factors(5, f);
    EXPECT_DOUBLE_EQ(f[1], 0.30);
    EXPECT_DOUBLE_EQ(f[5], 0.70);
    for (int level : {1, 7, 8, 0, 11}) {
        get_level_stat_factors(level, f);
        for (double v : f)
            EXPECT_DOUBLE_EQ(v, 1.0) << level;
    }
}

TEST_F(CsvExport, ExpectedStatisticsScaleByTheLevel)
{
    const EXPECTED_LINE plain = expected_line(*hitter);
    const EXPECTED_LINE major = expected_line_at_level(*hitter, 1);
    const EXPECTED_LINE level5 = expected_line_at_level(*hitter, 5);
    // At level 1 only the round trip through the ratings moves the figures.
    EXPECT_NEAR(major.home_runs, plain.home_runs, 1.0);
    EXPECT_NEAR(major.avg, plain.avg, 0.005);
    // A level-5 batter's home runs are the rate's divided by 0.30, within
    // what the rating steps keep.
    EXPECT_NEAR(level5.home_runs, plain.home_runs / 0.30, plain.home_runs / 0.30 * 0.08);
    EXPECT_GT(level5.avg, plain.avg);

    const EXPECTED_LINE pitching = expected_line_at_level(*pitcher, 5);
    const EXPECTED_LINE pitching_plain = expected_line(*pitcher);
    // For a pitcher the level lowers the home runs, while it raises a batter's. The import undoes
    // both: it divides a pitcher's home runs by the first factor and multiplies a batter's by the
    // second.
    EXPECT_LT(pitching.home_runs, pitching_plain.home_runs);
    EXPECT_EQ(pitcher->internal_pitching_ratings_overall.stuff, 90) << "the player is left as he was";
}

TEST_F(CsvExport, GeographyLines)
{
    auto* nation = new NATION;
    nation->id = 4;
    nation->name.set("Freedonia");
    nation->short_name.set("Freedonia");
    nation->abbreviation.set("FRE");
    nation->demonym.set("Freedonian");
    nation->population = 1234567;
    nation->baseball_quality = 3;
    database->world->nations.add(nation);
    auto* city = new CITY;
    city->id = 9;
    // A comma inside a value would start a new field, so the export writes a space for it. The
    // name has a space there already, hence the two in the expected line.
    city->name.set("New York, NY");
    city->nation = nation;
    city->latitude = 40.7128;
    city->longitude = -74.0060;
    city->population = 8000000;
    database->world->cities.add(city);
    ASSERT_TRUE(database->export_teams_and_leagues());
    const std::vector<std::string> nations = data_lines("nations.csv");
    ASSERT_EQ(nations.size(), 1u);
    EXPECT_EQ(nations[0], "4,Freedonia,Freedonia,FRE,Freedonian,0,0,0,3,1234567,eol");
    const std::vector<std::string> cities = data_lines("cities.csv");
    ASSERT_EQ(cities.size(), 1u);
    // Coordinates carry three decimals: 40.7128 becomes 40.713. The empty field before them is the
    // region, which the test leaves unset.
    EXPECT_EQ(cities[0], "9,4,New York  NY,,40.713,-74.006,8000000,eol");
    EXPECT_EQ(data_lines("teams.csv")[0], "1,Springfield Owls,SPR,1,1,0,eol");
    EXPECT_EQ(data_lines("leagues.csv")[0], "1,Central League,CL,1,0,eol");
}

TEST_F(CsvExport, CoachLines)
{
    auto* coach = new COACH;
    database->coaches.add(coach);
    // The id is the count after the add, one more than the coach's index in the list; the import
    // finds a coach by the same rule.
    coach->id = database->coaches.count;
    coach->set_last_name(database, "Skip");
    coach->set_first_name(database, "Sal");
    coach->teach_hitting = 140;
    coach->contract_salary = 250000;
    coach->contract_years = 2;
    auto* gone = new COACH;
    database->coaches.add(gone);
    gone->id = database->coaches.count;
    gone->deleted = 1;
    ASSERT_TRUE(database->export_teams_and_leagues());
    const std::vector<std::string> lines = data_lines("coaches.csv");
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<std::string> f = fields(lines[0]);
    ASSERT_EQ(f.size(), 40u);
    EXPECT_EQ(f[4], "Skip");
    EXPECT_EQ(f[34], "140");
    EXPECT_EQ(f[36], "250000");
    EXPECT_EQ(f[37], "2");
    EXPECT_EQ(f[38], "0");
}

TEST_F(CsvExport, AFailedWriteFailsTheExport)
{
    // Each player line has at least the commas after its 159 values, so 200 lines take 31,800
    // bytes or more, well past the limit of 20,000. The write fails part way, and the export must
    // report it by returning false, which becomes 0 here.
    for (int i = 0; i < 200; ++i)
        rate_evenly(named_player("Many", "Mo"), 50);
    EXPECT_EQ(run_with_file_size_limit(20000, [&] { return database->export_teams_and_leagues() ? 1 : 0; }), 0);
}

TEST_F(CsvExport, TheSpecialExportWritesTheFirstLeaguesRostersAndParks)
{
    auto* park = new PARK;
    park->name.set("Owl Park");
    database->parks.add(park);
    park->park_id = 1;
    team->park_id = 1;
    league->sub_leagues.add(new SUB_LEAGUE);
    league->get_sub_league(0)->divisions.add(new DIVISION);
    league->get_division(0, 0)->add_team_id(team->team_id);
    put(team, ROSTER_ALL, hitter->id);
    put(team, ROSTER_40_MAN, hitter->id);
    hitter->organization_id = team->team_id;
    hitter->is_on_secondary = 1;
    // Of the two free agents only the one with a batting line from the season before is expected
    // in the file. Neither Ike, who has none, nor the fixture's pitcher, who has no club and is
    // not marked a free agent, gets a line.
    PLAYER* free_agent = named_player("Loose", "Lou");
    free_agent->free_agent = 1;
    add_batting_line(free_agent, team, int16_t(league->season_year - 1));
    PLAYER* idle = named_player("Idle", "Ike");
    idle->free_agent = 1;
    database->export_db();
    const std::vector<std::string> lines = data_lines("players.csv");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(fields(lines[0])[0], std::to_string(hitter->id));
    EXPECT_EQ(fields(lines[1])[0], std::to_string(free_agent->id));
    EXPECT_EQ(fields(lines[0]).size(), 150u) << "148 columns, the historical id and eol";
    // The park file is named by the club's abbreviation, not by the park.
    EXPECT_TRUE(std::filesystem::exists(path("SPR.prk")));
    EXPECT_TRUE(std::filesystem::exists(path("player_batting_stats.txt")));
}

}  // namespace
