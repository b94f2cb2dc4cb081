/*
 * Tests the projections import at two levels: single rows applied directly to a player, and whole
 * files written to a temporary data folder and imported through the database. The fixture sets the
 * date to 2013, so a player needs a 2012 line to be matched, and replaces the random numbers by
 * zeros, so the expected ratings are exact. The row helpers fill only the columns the import
 * reads, and the fixture frees the split rows at the end of each test.
 */
#include "model/exchange/projections_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "model/exchange/exchange_test_world.h"
#include "model/historical/csv_field_list.h"
#include "model/player/player.h"
#include "model/player/rates.h"
#include "model/world/park.h"
#include "platform/game_random.h"
#include "platform/ptrarray.h"

namespace {

// A projections row: the given columns, every other one empty.
std::string row(const std::map<int, std::string>& columns, int width = 50)
{
    // The default width of 50 leaves room for the highest column used, the batter's id in 48.
    std::string line;
    for (int i = 0; i < width; ++i) {
        if (i)
            line += ",";
        auto it = columns.find(i);
        if (it != columns.end())
            line += it->second;
    }
    return line;
}

class Projections : public ExchangeTestWorld {
protected:
    void SetUp() override
    {
        ExchangeTestWorld::SetUp();
        database->world->current_date.set_date(1, 2013, 15);
        team = named_team("Boston", "Beans");
        // With zeros as the random numbers, rand_in_range() gives its lower bound, so a test can
        // expect the low end of a band, such as 186 for the band 186 to 195.
        const int32_t none[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        set_random_script(none, 16);
    }

    void TearDown() override
    {
        // The script is taken away again so that it does not reach into other tests.
        set_random_script(nullptr, 0);
        for (PTRARRAY* fields : made) {
            free_csv_field_list(fields);
            delete fields;
        }
        ExchangeTestWorld::TearDown();
    }

    const PTRARRAY& fields(const std::string& line)
    {
        // The splitter gets a writable text with a closing zero, hence the copy of the line.
        std::vector<char> text(line.begin(), line.end());
        text.push_back('\0');
        // The fixture keeps the list, so the reference stays good until TearDown(), also when
        // later calls make the vector grow.
        made.push_back(make_csv_field_list(new PTRARRAY, text.data()));
        return *made.back();
    }

    PLAYER* played_last_season(const char* last, const char* first, int position = 3)
    {
        PLAYER* player = named_player(last, first, position);
        // The team and the 2012 line are what the full import asks for; tests that apply a row
        // directly do not depend on the line.
        player->team_id = team->team_id;
        add_batting_line(player, team, 2012);
        return player;
    }

    // A batting row: 500 at-bats, the hits and steals given.
    static std::string batting_row(int stolen, int caught, const char* hits = "150", int id = 0,
                                   const char* home_runs = "0", const char* triples = "0")
    {
        // Doubles, walks and hit by pitch are left empty and read as 0, so the times on base are
        // the hits less triples and home runs.
        return row({{1, "Ortiz"},
                    {2, "David"},
                    {6, "74"},
                    {7, "230"},
                    {13, "560"},
                    {14, "500"},
                    {18, triples},
                    {19, home_runs},
                    {20, hits},
                    {29, std::to_string(stolen)},
                    {30, std::to_string(caught)},
                    {48, std::to_string(id)}});
    }

    static std::string pitching_row(int games, int starts, int id = 0)
    {
        return row({{1, "Lester"},
                    {2, "Jon"},
                    {5, "76"},
                    {6, "240"},
                    {16, std::to_string(games)},
                    {17, std::to_string(starts)},
                    {18, "180.0"},
                    {19, "170"},
                    {20, "18"},
                    {21, "60"},
                    {22, "170"},
                    {25, "0.45"},
                    {39, std::to_string(id)}});
    }

    void write_projection(const char* name, const std::string& text)
    {
        std::filesystem::create_directories(root / "data" / "projections");
        std::ofstream(root / "data" / "projections" / name) << text;
    }

    void use_custom_data()
    {
        // The folder has to exist first, because set_path_if_exists() is expected to return true
        // below.
        std::filesystem::create_directories(root / "data");
        FOLDER data;
        ASSERT_TRUE(data.set_path_if_exists((root / "data").string().c_str()));
        add_path_macro("$MYCUSTDATA", &data);
    }

    TEAM* team = nullptr;
    std::vector<PTRARRAY*> made;
};

TEST_F(Projections, StealsCountTheExtraOverFortyAndFewAttemptsKeepTheRunning)
{
    // 150 times on base, no triples. 45 + 5 count as 48 + 5: the attempt
    // index int(53 / 150 x 140) = 49 and success 48 / 53, so stealing is
    // round(0.9057 x 220) = 199 (45 / 5 as read would give 198) and speed
    // the band below 50, from 186.
    PLAYER* runner = played_last_season("Ortiz", "David");
    apply_batting_projection(runner, fields(batting_row(45, 5)), nullptr);
    EXPECT_EQ(runner->internal_running_ratings.stealing, 199);
    EXPECT_EQ(runner->internal_running_ratings.speed, 186);

    // The first two pairs make 5 attempts, one below the limit, and the last pair none at all. The
    // marks 77 and 66 would change if anything were written.
    struct {
        int stolen, caught;
    } few[] = {{3, 2}, {5, 0}, {0, 0}};
    for (const auto& attempts : few) {
        PLAYER* slow = played_last_season("Slow", "Sam");
        slow->internal_running_ratings.speed = 77;
        slow->internal_running_ratings.stealing = 66;
        apply_batting_projection(slow, fields(batting_row(attempts.stolen, attempts.caught)), nullptr);
        EXPECT_EQ(slow->internal_running_ratings.speed, 77) << attempts.stolen << "/" << attempts.caught;
        EXPECT_EQ(slow->internal_running_ratings.stealing, 66) << attempts.stolen << "/" << attempts.caught;
    }

    // A pitcher who stole fewer than 5 is in the slowest band: index
    // int(6 / 150 x 140) = 5, stealing int((4 / 6 + 0.55) x 110) = 133.
    PLAYER* pitcher = played_last_season("Arm", "Al", 1);
    apply_batting_projection(pitcher, fields(batting_row(4, 2)), nullptr);
    EXPECT_EQ(pitcher->internal_running_ratings.speed, 6);
    EXPECT_EQ(pitcher->internal_running_ratings.stealing, 133);

    // An index below 2 is the slowest band too, a success of 1 taken as a
    // half: stealing int((0.5 + 0.55) x 20) = 21.
    PLAYER* rare = played_last_season("Rare", "Ray");
    apply_batting_projection(rare, fields(batting_row(6, 0, "500")), nullptr);
    EXPECT_EQ(rare->internal_running_ratings.speed, 6);
    EXPECT_EQ(rare->internal_running_ratings.stealing, 21);
}

TEST_F(Projections, TriplesMoveTheSpeedWithinFifty)
{
    // 20 triples and no doubles: 130 times on base, the index 57 gives the
    // band from 201; d = 900 - 170 is capped at 50, and 251 cut to 240.
    PLAYER* runner = played_last_season("Crawford", "Carl");
    apply_batting_projection(runner, fields(batting_row(45, 5, "150", 0, "0", "20")), nullptr);
    EXPECT_EQ(runner->internal_running_ratings.speed, 240);
}

TEST_F(Projections, YoungBattersGetTalentsAboveTheirRatings)
{
    // 13 home runs in 500 at-bats: x 1.1 and scaled to 550, round(15.73) =
    // 16, a power rating of 100; at 22 the talent of 90 becomes
    // round(100 x 1.175) = 118.
    PLAYER* young = played_last_season("Young", "Yves");
    young->age = 22;
    young->internal_batting_ratings_talent.power = 90;
    young->internal_batting_ratings_talent.eye = 250;
    apply_batting_projection(young, fields(batting_row(0, 0, "150", 0, "13")), nullptr);
    EXPECT_EQ(young->internal_batting_ratings_overall.power, 100);
    EXPECT_EQ(young->internal_batting_ratings_talent.power, 118);
    EXPECT_EQ(young->true_potential_batting.power, 118);
    EXPECT_EQ(young->internal_batting_ratings_talent.eye, 250);  // above the rating: kept
    EXPECT_EQ(young->height, 188);                               // 74 inches
    EXPECT_EQ(young->weight, 230);

    PLAYER* veteran = played_last_season("Old", "Otto");
    veteran->age = 31;
    veteran->internal_batting_ratings_talent.power = 250;
    apply_batting_projection(veteran, fields(batting_row(0, 0, "150", 0, "13")), nullptr);
    EXPECT_EQ(veteran->internal_batting_ratings_talent.power, 100);
}

TEST_F(Projections, StartersByHalfTheirGames)
{
    struct {
        // 15 of 30 is exactly half and counts as a starter; 14 of 30 leaves the role 12 set below.
        // With 31 games the limit is 15.5.
        int games, starts;
        int role;
    } cases[] = {{30, 15, 11}, {30, 14, 12}, {31, 16, 11}};
    for (const auto& c : cases) {
        PLAYER* pitcher = played_last_season("Lester", "Jon", 1);
        pitcher->role = 12;
        pitcher->age = 30;
        apply_pitching_projection(pitcher, fields(pitching_row(c.games, c.starts)), nullptr);
        EXPECT_EQ(pitcher->role, c.role) << c.games << " games, " << c.starts << " starts";
        EXPECT_EQ(pitcher->height, 193);
        EXPECT_EQ(pitcher->internal_pitching_ratings_misc.ground_fly, 54);  // round(0.45 x 119)
        if (c.role == 11) {
            EXPECT_GE(pitcher->internal_pitching_ratings_misc.stamina, 111);
        }
        // At 30 the talents are replaced by the ratings, so the two must be equal.
        EXPECT_EQ(pitcher->internal_pitching_ratings_talent.control,
                  pitcher->internal_pitching_ratings_overall.control);
    }
}

TEST_F(Projections, ANeutralParkChangesNothingAndAHittersParkLowersTheLine)
{
    PLAYER batter;
    batter.bats = 2;
    PARK park;
    park.avg = park.avg_l = park.avg_r = park.d = park.t = park.hr = park.hr_l = park.hr_r = 1.0;
    BATTING_RATES rates;
    rates.at_bats = 550;
    rates.plate_appearances = 600;
    rates.hits = 150;
    rates.doubles = 30;
    rates.home_runs = 20;
    adjust_batting_projection_for_park(rates, park, batter);
    EXPECT_DOUBLE_EQ(rates.hits, 150);
    EXPECT_DOUBLE_EQ(rates.home_runs, 20);
    EXPECT_DOUBLE_EQ(rates.avg, 150.0 / 550);

    // The divisor is 1.214, so 20 home runs become about 16.5. The first call left the line
    // unchanged, so this one starts from 20 again.
    park.hr_l = 1.5;  // counted (1.5 + 6.5 / 7) x 0.5
    adjust_batting_projection_for_park(rates, park, batter);
    EXPECT_NEAR(rates.home_runs, 20 / ((1.5 + 6.5 / 7) * 0.5), 1e-9);

    PLAYER lefty;
    lefty.throws = 2;
    PITCHING_RATES against;
    against.at_bats = 550;
    against.home_runs = 20;
    against.hits = 150;
    // Only the home run factor differs from 1, so the home runs fall to about 18.2 while the hits
    // stay at 150.
    park.hr_l = 2.0;  // (2 + 4) / 5 = 1.2 -> 1.1
    adjust_pitching_projection_for_park(against, park, lefty);
    EXPECT_NEAR(against.home_runs, 20 / 1.1, 1e-9);
    EXPECT_NEAR(against.hits, 150, 1e-9);
}

TEST_F(Projections, TheImportMatchesByIdThenNameAndSkipsPlayersWithoutLastSeason)
{
    use_custom_data();
    // The row with id 4711 carries the name David Ortiz, so this player can only be reached by his
    // id.
    PLAYER* by_id = played_last_season("Someone", "Else");
    by_id->projection_id = 4711;
    PLAYER* by_name = played_last_season("Ortiz", "David");
    // The row's id 12 belongs to nobody, so the name decides, and the import then replaces the 5
    // by 12.
    by_name->projection_id = 5;  // another id than the row's
    PLAYER* absent = named_player("Lester", "Jon", 1);  // no 2012 line
    absent->height = 150;
    // He is found by name, but a line of 2011 is not enough in 2013: the row is dropped and
    // neither height nor id is written.
    add_batting_line(absent, team, 2011);

    write_projection("pecota_pitching.csv", "/ a comment\n" + pitching_row(30, 15, 99) + "\n");
    // Both rows that matter stand before the broken line, at which the reading may end. The row
    // after it only repeats an id, so the checks hold whether or not it is read.
    write_projection("pecota_batting.csv",
                     "/ header\n" + batting_row(0, 0, "150", 4711) + "\n" + batting_row(0, 0, "150", 12) +
                         "\nbroken line without commas\n" + batting_row(0, 0, "150", 4711) + "\n");
    EXPECT_TRUE(database->import_projections());
    EXPECT_EQ(by_id->height, 188);
    EXPECT_EQ(by_name->height, 188);
    EXPECT_EQ(by_name->projection_id, 12);
    EXPECT_EQ(absent->height, 150);
    EXPECT_EQ(absent->projection_id, 0);
    EXPECT_EQ(database->find_player_by_projection_id(12), by_name);
    EXPECT_EQ(database->find_player_by_projection_id(777), nullptr);
}

TEST_F(Projections, AMissingFileEndsTheImportWithFalse)
{
    use_custom_data();
    PLAYER* player = played_last_season("Ortiz", "David");
    player->height = 150;
    // The batting row would match the player, but the pitching file is missing, so he must keep
    // his height of 150.
    write_projection("pecota_batting.csv", batting_row(0, 0) + "\n");
    EXPECT_FALSE(database->import_projections());
    EXPECT_EQ(player->height, 150);
    EXPECT_TRUE(std::filesystem::is_directory(root / "data" / "projections"));
}

TEST_F(Projections, ShortAndNonNumericRowsReadAsZero)
{
    PLAYER* player = played_last_season("Ortiz", "David");
    // The height is no number and the later columns do not exist. With 0 at bats both functions
    // skip the scaling, so neither divides by zero.
    apply_batting_projection(player, fields("x,Ortiz,David,,,,seventy"), nullptr);
    apply_pitching_projection(player, fields("x,Ortiz,David"), nullptr);
    EXPECT_EQ(player->height, 0);
}

}  // namespace
