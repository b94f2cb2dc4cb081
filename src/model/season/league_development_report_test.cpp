/*
 * Checks the developer report by comparing the text file it leaves in a temporary folder with the
 * expected lines. The fixture builds a league with one division on top of the shared test world
 * and switches the developer mode on; the tests then add teams, players and counters and let the
 * report run, mostly through the league's season end. The mode, the trace stream and the startup
 * log are globals, so the fixture sets them before each test and puts the first two back
 * afterwards, leaving the log empty. The cases cover the full block, averages over nothing,
 * appending, the mode switched off and files that can't be written.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/league/sub_league_list.h"
#include "model/staff/team_history.h"
#include "model/team/team_test_world.h"
#include "platform/debug_stream.h"
#include "platform/log_file.h"

namespace {

class LeagueDevelopmentReport : public TeamTestWorld {
protected:
    void SetUp() override
    {
        // The base has to run first, since the lines below already use its league and database.
        TeamTestWorld::SetUp();
        // The old values are saved before they are overwritten, so that TearDown can put them back
        // for other tests.
        saved_mode = gs_developer_tools;
        saved_stream = gs_trace_stream;
        gs_developer_tools = true;
        gs_trace_stream = nullptr;
        // Starting from an empty log means that a message found later was written during this
        // test.
        gs_startup_log.set("");

        league->season_year = 2020;
        league->rules_financials = 0;
        auto* sub_league = new SUB_LEAGUE();
        // The pointer is kept in the fixture because add_league_team enters each team's id in this
        // division.
        division = new DIVISION();
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);

        const char* home = std::getenv("DUVA_HOME");
        // An unset or empty variable falls back to "/tmp".
        std::string base = home && home[0] ? home : "/tmp";
        std::string pattern = base + "/dev_report_XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        // mkdtemp replaces the X's in place, so it needs a writable buffer that ends in a zero
        // byte; the changed buffer is then read back as the directory's name.
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        directory = name.data();
        auto* folder = new FOLDER();
        // The path is accepted only if the directory exists, so this has to follow mkdtemp.
        ASSERT_TRUE(folder->set_path_if_exists(directory.c_str()));
        database->league_folder = folder;  // the database deletes it
    }

    void TearDown() override
    {
        gs_developer_tools = saved_mode;
        gs_trace_stream = saved_stream;
        gs_startup_log.set("");
        // Removes whatever a test left at the report's path as well, be it a file, a directory or
        // a link.
        std::filesystem::remove_all(directory);
        TeamTestWorld::TearDown();
    }

    // Being listed in the division is what makes a team part of the league here; a team made with
    // add_team alone, like the farm team below, is not.
    TEAM* add_league_team()
    {
        TEAM* team = add_team(1);
        division->add_team_id(team->team_id);
        return team;
    }

    // A player of the league on the team's roster; a salary below 0 gives
    // a minor-league contract.
    PLAYER* sign(TEAM* team, int32_t position, int16_t age, uint8_t service_years, int32_t salary)
    {
        PLAYER* player = add_player(position);
        // The report's age averages go by this field, not by the roster the player is on.
        player->league_id = team->league_id;
        player->team_id = team->team_id;
        player->age = age;
        player->mlb_service_years = service_years;
        player->contract.is_major = salary >= 0 ? 1 : 0;
        player->contract.years = 1;
        // The 50,000 of a minor-league contract must not turn up in any salary figure; if it were
        // counted, the averages would no longer match.
        player->contract.salary[0] = salary >= 0 ? salary : 50000;
        put(team, ROSTER_ALL, player->id);
        return player;
    }

    // The report puts the league's id in the file name; the test league's id is 1.
    std::string path() const { return directory + "/league_dev_1.txt"; }

    // Reads the whole file at once; a file that doesn't exist gives an empty text, so the
    // comparison fails rather than the read.
    std::string report() const
    {
        std::ifstream in(path());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Uses the same "%.2f" as the report, so that expected and written values are rounded alike.
    static std::string two_decimals(double value)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%.2f", value);
        return text;
    }

    // Gives each counter its own value from 1 to 19, so a line that prints the wrong counter shows
    // up in the comparison. "Talent decrease" is the one sum: 10 + 11 = 21.
    void set_counters()
    {
        int32_t* counters[] = {&database->trade_2ndbest_count,           &database->trade_2ndbest_pitcher_count,
                               &database->trade_2ndbest_prospect_count,  &database->trade_block_2ndbest_count,
                               &database->trade_block_prospect_count,    &database->trade_star_prospect_count,
                               &database->talent_increase_count,         &database->talent_increase_ex_count,
                               &database->talent_increase_sl_count,      &database->talent_decrease_count,
                               &database->injury_talent_loss_count,      &database->talent_decrease_ex_count,
                               &database->talent_decrease_sl_count,      &database->talent_increase_batter_count,
                               &database->talent_decrease_batter_count,  &database->talent_increase_pitcher_count,
                               &database->talent_decrease_pitcher_count, &database->staff_fired_count[0],
                               &database->staff_fired_count[1]};
        int32_t value = 1;
        for (int32_t* counter : counters)
            *counter = value++;
    }

    DIVISION* division = nullptr;
    std::string directory;
    bool saved_mode = false;
    DEBUG_STREAM* saved_stream = nullptr;
};

TEST_F(LeagueDevelopmentReport, TheSeasonEndAppendsTheBlockWithItsLabelsAndNumberForms)
{
    // The values carry their index, so a table read one place off is noticed: "P" has to print 101
    // and 201, while 100 and 200 at index 0 must not appear.
    for (int32_t i = 0; i < LEAGUE_POSITION_CLASSES; ++i) {
        league->position_value_avg[i] = int16_t(100 + i);
        league->position_potential_avg[i] = int16_t(200 + i);
    }
    league->avg_rating_contact = 51;
    league->avg_rating_gap = 52;
    league->avg_rating_power = 53;
    league->avg_rating_eye = 54;
    league->avg_rating_strikeouts = 55;
    league->avg_rating_babip = 56;
    league->avg_rating_stuff = 57;
    league->avg_rating_movement = 58;
    league->avg_rating_control = 59;
    for (int32_t i = 0; i < LEAGUE_FIELDING_LINES; ++i)
        league->avg_rating_fielding[i] = 60 + i;
    league->avg_talent_contact = 71;
    league->avg_talent_gap = 72;
    league->avg_talent_power = 73;
    league->avg_talent_eye = 74;
    league->avg_talent_strikeouts = 75;
    league->avg_talent_stuff = 76;
    league->avg_talent_movement = 77;
    league->avg_talent_control = 78;
    // The third decimal shows the rounding: 27.456 is expected as 27.46.
    league->avg_rating_age = 27.456;
    league->demand_factor = 0.95;
    set_counters();

    TEAM* a = add_league_team();
    TEAM* b = add_league_team();
    TEAM_FINANCES& fa = a->finances;
    fa.market = 10;
    fa.fan_loyalty = 50;
    fa.fan_interest = 95;
    fa.fan_modifier = 10;  // fan level held at 100
    fa.staff_expenses = 1000000;
    fa.player_expenses = 2000000;
    fa.scouting_budget = 300000;
    fa.development_budget = 400000;
    fa.draft_budget = 500000;
    fa.draft_signing_spent = 250000;
    // The single unit makes the revenues add up to 4,000,001, so the expected 2,000,000 shows that
    // the half is cut off. The odd staff expenses and budget of the second team do the same for
    // their lines.
    fa.playoff_revenue = 1;
    fa.merchandising_revenue = 500000;
    fa.media_revenue = 1000000;
    fa.gate_revenue = 1500000;
    fa.budget = 50000000;
    TEAM_FINANCES& fb = b->finances;
    fb.market = 5;
    fb.fan_loyalty = 41;
    fb.fan_interest = 3;
    fb.fan_modifier = -5;  // fan level held at 1
    fb.staff_expenses = 2000001;
    fb.gate_revenue = 1000000;
    fb.budget = 40000001;

    sign(a, 1, 25, 1, 500000);     // Min
    sign(a, 1, 30, 4, 3000000);    // Arb
    // His first season pays 1 and his second 10,000,000, so reading the wrong year would change
    // both the FA average and the overall salary.
    PLAYER* star = sign(a, 6, 22, 7, 1);  // FA, paid by his second season
    star->contract.years = 2;
    star->contract.current_year = 1;
    star->contract.salary[1] = 10000000;
    // He counts towards the ages but not the contracts: the non-pitchers are 22, 23 and 24, which
    // gives 23.00.
    sign(a, 3, 23, 5, -1);         // a minor-league contract
    sign(b, 2, 24, 0, 600000);     // Min
    TEAM* farm = add_team(2);      // an affiliate outside the league
    // The link to the affiliate is what brings the farm player into the organisation's list.
    a->affiliates[0] = farm->team_id;
    // His 1,000,000 brings the Min average to 2,100,000 / 3 = 700,000. His age of 40 must stay
    // out, or the non-pitchers' average would be 27.25.
    sign(farm, 4, 40, 2, 1000000); // Min, in the organisation but not the league

    // The expected scores come from the teams' own methods instead of fixed numbers, so this
    // checks the averaging and the labels, not the score formulas. Dividing by 2.0 keeps a half.
    const std::string score = two_decimals((a->calc_performance_score() + b->calc_performance_score()) / 2.0);
    const std::string mood =
        two_decimals((a->calc_adjusted_performance_score() + b->calc_adjusted_performance_score()) / 2.0);

    league->end_season();

    std::string expected = "\n\nYear 2020:\n\n";
    const char* labels[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    for (int i = 1; i <= 13; ++i)
        expected += "Overall Value " + std::string(labels[i - 1]) + ": " + std::to_string(100 + i) + "\n";
    for (int i = 1; i <= 13; ++i)
        expected += "Overall Stats Value " + std::string(labels[i - 1]) + ": " + std::to_string(200 + i) + "\n";
    expected += "\nAverage contact: 51\nAverage gap: 52\nAverage power: 53\nAverage eye: 54\n"
                "Average strikeouts: 55\n\nAverage babip: 56\n\n"
                "Average stuff: 57\nAverage movement: 58\nAverage control: 59\n\n";
    for (int i = 1; i <= 9; ++i)
        expected += "Overall Fielding " + std::string(labels[i - 1]) + ": " + std::to_string(60 + i) + "\n";
    expected += "\nAverage contact Talent: 71\nAverage gap Talent: 72\nAverage power Talent: 73\n"
                "Average eye Talent: 74\nAverage strikeouts Talent: 75\n\n"
                "Average stuff Talent: 76\nAverage movement Talent: 77\nAverage control Talent: 78\n\n"
                "\nAverage age: 27.46\nAverage Pi: 27.50\nAverage Ba: 23.00\n"
                "Average Market: 7.50\nAverage Loyalty: 45.50\nAverage Fan: 50.50\nAverage Fan Mod: 2.50\n"
                "Average Cost: 3,100,000\nAverage Revenue: 2,000,000\nAverage Budget: 45,000,000\n"
                "Average Payroll: 7,550,000\nAverage Salary: 3,020,000\nMajor Contracts per Team: 2\n"
                "Average Scouting B.: 150,000\nAverage Dev Budget: 200,000\nAverage Draft Budget: 375,000\n"
                "Num Min Contracts: 3\nAVG Min Contract: 700,000\n"
                "Num Arb Contracts: 1\nAVG Arb Contract: 3,000,000\n"
                "Num FA Contracts: 1\nAVG FA Contract: 10,000,000\n"
                "Demand Factor: .950\n"
                "trade_2ndbest: 1\ntrade_2ndbest_pitcher: 2\ntrade_2ndbest_prospect: 3\n"
                "trade_block_2ndbest: 4\ntrade_block_prospect: 5\ntrade_star_prospect: 6\n"
                "Talent increase: 7\nTalent increase ex: 8\nTalent increase sl: 9\nTalent decrease: 21\n"
                "Talent decrease inj: 11\nTalent decrease ex: 12\nTalent decrease sl: 13\n"
                "Talent inc batter: 14\nTalent dec batter: 15\nTalent inc pitcher: 16\nTalent dec pitcher: 17\n"
                "\nAverage Season Score: " + score + "\nAverage Owner Mood: " + mood + "\n"
                "Fired Major: 18\nFired Minor: 19\n";
    // The whole file is compared, so a missing, extra or moved line fails the test, blank lines
    // included.
    EXPECT_EQ(report(), expected);
    // A top league's report starts the firing counts afresh.
    EXPECT_EQ(database->staff_fired_count[0], 0);
    EXPECT_EQ(database->staff_fired_count[1], 0);
}

// Averages over no teams, no players of the league or no contract of a
// class print 0 instead of dividing by zero.
TEST_F(LeagueDevelopmentReport, AveragesOverNothingPrintZero)
{
    // The pass without a team has to come first, because the team added in the second pass stays
    // in the league.
    for (bool with_team : {false, true}) {
        if (with_team) {
            TEAM* team = add_league_team();
            team->finances.budget = 1000;
            // He is a pitcher, so the average age of the other players is also taken over nobody
            // and prints 0.00.
            sign(team, 1, 30, 9, 700000);  // one FA contract only: Min and Arb stay empty
        }
        // The report appends, so without this the second pass would also find the lines of the
        // first.
        std::filesystem::remove(path());
        league->write_development_report();
        const std::string text = report();
        const std::vector<std::string> zero_lines =
            with_team ? std::vector<std::string>{"Average Ba: 0.00\n", "Num Min Contracts: 0\n",
                                                 "AVG Min Contract: 0\n", "AVG Arb Contract: 0\n",
                                                 "Average Budget: 1,000\n", "AVG FA Contract: 700,000\n"}
                      : std::vector<std::string>{"Average Pi: 0.00\n",      "Average Ba: 0.00\n",
                                                 "Average Market: 0.00\n",  "Average Fan: 0.00\n",
                                                 "Average Cost: 0\n",       "Average Salary: 0\n",
                                                 "Major Contracts per Team: 0\n", "AVG FA Contract: 0\n",
                                                 "Average Season Score: 0.00\n",  "Average Owner Mood: 0.00\n"};
        // The newline in front ties the match to the start of a line, and the one at the end of
        // each text to its end, so "AVG Min Contract: 0" can't match a longer number.
        for (const std::string& line : zero_lines)
            EXPECT_NE(text.find("\n" + line), std::string::npos) << with_team << " " << line << text;
    }
}

TEST_F(LeagueDevelopmentReport, EachSeasonEndAddsABlockAndKeepsWhatWasThere)
{
    // Text that was in the file beforehand shows that the report appends even on its first run.
    std::ofstream(path()) << "kept\n";
    database->staff_fired_count[0] = 2;
    league->end_season();
    // The reset after the first block is checked here, before the count is set again for the
    // second season.
    EXPECT_EQ(database->staff_fired_count[0], 0);
    database->staff_fired_count[0] = 3;
    league->season_year = 2021;
    league->end_season();

    const std::string text = report();
    // rfind with position 0 can match only at the very start, so this asks whether the file begins
    // with the old text followed directly by the first block.
    EXPECT_EQ(text.rfind("kept\n\n\nYear 2020:\n\n", 0), 0u) << text;
    // Splits the text at the second block, so that each firing count is looked for in its own
    // season.
    const size_t second = text.find("\n\nYear 2021:\n\n");
    ASSERT_NE(second, std::string::npos) << text;
    EXPECT_NE(text.substr(0, second).find("\nFired Major: 2\n"), std::string::npos) << text;
    EXPECT_NE(text.substr(second).find("\nFired Major: 3\n"), std::string::npos) << text;
    // The first and the last match being the same place means the 2020 block was written only
    // once.
    EXPECT_EQ(text.find("Year 2020"), text.rfind("Year 2020"));

    // A child league's report leaves the counters to its top league.
    league->parent_league_id = 7;
    // A nonzero parent id marks the league as a child, so its report is written but the count of 4
    // stays.
    database->staff_fired_count[1] = 4;
    league->write_development_report();
    EXPECT_EQ(database->staff_fired_count[1], 4);
}

TEST_F(LeagueDevelopmentReport, NothingIsWrittenOutsideTheDeveloperMode)
{
    // SetUp has switched the mode on, so it has to be switched off again here.
    gs_developer_tools = false;
    database->staff_fired_count[0] = 5;
    league->end_season();
    EXPECT_FALSE(std::filesystem::exists(path()));
    // The report returns before it reaches the reset, so the count is still 5 after the season
    // end.
    EXPECT_EQ(database->staff_fired_count[0], 5);
}

// A file that cannot be opened, or whose lines cannot be written, is logged
// and skipped; the firing counts stay for the next block.
TEST_F(LeagueDevelopmentReport, AFileThatCannotBeWrittenIsLoggedAndSkipped)
{
    struct Case {
        const char* what;
        const char* message;
    };
    // The first two cases fail on opening and share a message; the third opens its file and fails
    // only when the text is written or the file is closed.
    const Case cases[] = {
        {"no folder", "LEAGUE::write_development_report: Could not open or create league_dev_1.txt."},
        {"a directory in the way", "LEAGUE::write_development_report: Could not open or create league_dev_1.txt."},
        {"a full disk", "LEAGUE::write_development_report: Could not write league_dev_1.txt."},
    };
    // The folder is remembered because one case sets the database's pointer to null.
    FOLDER* folder = database->league_folder;
    for (const Case& c : cases) {
        // Clears what the previous case put in the way; for the link this removes the link itself,
        // not the device it points to.
        std::filesystem::remove_all(path());
        database->league_folder = folder;
        if (std::string(c.what) == "no folder")
            database->league_folder = nullptr;
        else if (std::string(c.what) == "a directory in the way")
            std::filesystem::create_directory(path());
        else
            std::filesystem::create_symlink("/dev/full", path());
        // The first two cases expect the same text, so a message left from the first would let the
        // second pass wrongly.
        gs_startup_log.set("");
        database->staff_fired_count[0] = 6;
        league->end_season();
        EXPECT_NE(std::string(gs_startup_log.c_str()).find(c.message), std::string::npos)
            << c.what << ": " << gs_startup_log.c_str();
        EXPECT_EQ(database->staff_fired_count[0], 6) << c.what;
    }
    // The database needs its folder back, since it is the one that deletes it.
    database->league_folder = folder;
    std::filesystem::remove_all(path());
}

}  // namespace
