/*
 * Checks that database->import_db() reads back the CSV and statistics files the export writes,
 * applies edited rows to the live players and coaches, and leaves the world alone when a file is
 * damaged. The fixture builds a small league with two clubs, one hitter and one pitcher. Tests
 * turn live objects into rows, replace columns by zero-based index, write the files, import, then
 * look at the same objects again. A successful import needs the statistics files on disk too, so
 * those tests either export first or write empty ones.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "model/exchange/csv_export.h"
#include "model/exchange/exchange_test_world.h"
#include "model/exchange/stats_text_files.h"
#include "model/player/rates.h"
#include "model/staff/coach.h"
#include "model/staff/scouting_report.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/message_boxes.h"

namespace {

// Every test starts from this same world: the hitter belongs to the first club and the pitcher to
// the second, so a move between clubs or a player missing from a file shows up at once.
class CsvImport : public ExchangeTestWorld {
protected:
    void SetUp() override
    {
        ExchangeTestWorld::SetUp();
        // The fixed seed comes before the repertoire is generated below, so that random draws
        // repeat from run to run.
        duva_srand(7);
        // The sub-league and its division must exist before club() runs, because club() registers
        // each team in division (0, 0).
        league->sub_leagues.add(new SUB_LEAGUE);
        league->get_sub_league(0)->divisions.add(new DIVISION);
        first = club("Springfield");
        second = club("Shelbyville");
        hitter = signed_player(first, "Rivers", "Sam", 3);
        // Two salaries go with years = 2. The round-trip test reads the second one back as 750000,
        // so a contract cut to its first year would be noticed.
        hitter->contract.salary[0] = 500000;
        hitter->contract.salary[1] = 750000;
        hitter->contract.years = 2;
        hitter->contract.season_year = int16_t(league->season_year);
        pitcher = signed_player(second, "Abbot", "Lee", 1);
        pitcher->role = 11;
        pitcher->internal_pitching_ratings_misc.stamina = 150;
        pitcher->generate_pitch_repertoire(pitcher->internal_pitching_ratings_pitches, true, 11, false, false, 70);
        pitcher->internal_pitching_ratings_pitches_talent = pitcher->internal_pitching_ratings_pitches;
        pitcher->seed1 = 1234567;
        pitcher->seed2 = 7654321;
        pitcher->seed3 = 2345678;
        pitcher->calc_overall_ratings_from_splits();
        // The flag is a global that RowsEditThePlayers changes. It is kept here and put back in
        // TearDown, so its value does not leak into other tests.
        saved_developer_tools = gs_developer_tools;
    }

    void TearDown() override
    {
        gs_developer_tools = saved_developer_tools;
        ExchangeTestWorld::TearDown();
    }

    // Creates a team and lists it in the league's only division.
    TEAM* club(const char* name)
    {
        TEAM* team = named_team(name, "");
        league->get_division(0, 0)->add_team_id(team->team_id);
        team->prevent_any_moves = 1;
        return team;
    }


    // Builds a player who is both on the team's full roster and carries that team's id himself.
    // The two records are separate, so both are set here.
    PLAYER* signed_player(TEAM* team, const char* last, const char* first_name, int position)
    {
        PLAYER* player = named_player(last, first_name, position);
        player->bats = 1;
        player->throws = 1;
        // The arguments are month, year, day: RowsEditThePlayers expects month 4 after an age
        // edit.
        player->date_of_birth.set_date(4, 1990, 12);
        rate_evenly(player, 60);
        // Anyone but a pitcher (position 1) gets stuff 1, current and talent, in place of the even
        // rating. This has to precede the overall calculation that follows.
        if (position != 1)
            player->internal_pitching_ratings_overall.stuff = player->internal_pitching_ratings_talent.stuff = 1;
        player->calc_overall_ratings_from_splits();
        put(team, ROSTER_ALL, player->id);
        player->set_team(team->team_id, league->league_id, team->team_id);
        return player;
    }

    // players.csv as the export writes it, then the lines the test gives in
    // place of its data lines.
    void write_players(const std::vector<std::string>& lines)
    {
        // The column line is required: an import whose first line is anything else is refused.
        std::string text = std::string(PLAYERS_CSV_COLUMNS) + "\n";
        for (const std::string& line : lines)
            text += line + "\n";
        write_file("players.csv", text);
    }

    // Gives the row the export itself would write for the player as he is now, so tests never
    // spell out a full row by hand. The const_cast is there because the writer takes a non-const
    // pointer.
    std::string exported_line(const PLAYER* player)
    {
        KELM_STRING line;
        write_players_csv_line(const_cast<PLAYER*>(player), false, &line);
        return line.c_str();
    }

    // Takes the player's current row and overwrites the given columns. For example {4, "Brooks"}
    // replaces only the last name. An index must lie inside the row, and a value must hold no
    // comma, since the fields are joined again without quoting.
    std::string edited(const PLAYER* player, const std::vector<std::pair<int, std::string>>& changes)
    {
        std::vector<std::string> f = fields(exported_line(player));
        for (const auto& change : changes)
            f[size_t(change.first)] = change.second;
        std::string line;
        for (size_t i = 0; i < f.size(); ++i)
            line += (i ? "," : "") + f[i];
        return line;
    }

    // Empty statistics files are accepted, whereas absent ones make the import fail, so tests that
    // only care about players write these first.
    void write_empty_stats()
    {
        write_file("player_batting_stats.txt", "");
        write_file("player_pitching_stats.txt", "");
        write_file("player_fielding_stats.txt", "");
    }

    TEAM* first = nullptr;
    TEAM* second = nullptr;
    PLAYER* hitter = nullptr;
    PLAYER* pitcher = nullptr;
    bool saved_developer_tools = false;
};

TEST_F(CsvImport, ExportThenImportChangesNothing)
{
    // One batting line gives the statistics file a row to carry through the round trip.
    add_batting_line(hitter, first, int16_t(league->season_year));
    ASSERT_TRUE(database->export_teams_and_leagues());
    const std::vector<std::string> before = read_lines("players.csv");
    const std::vector<std::string> stats_before = read_lines("player_batting_stats.txt");
    ASSERT_TRUE(database->import_db());
    ASSERT_TRUE(database->export_teams_and_leagues());
    const std::vector<std::string> after = read_lines("players.csv");
    // Equal sizes are asserted first because the loops index both exports by the same line and
    // column.
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        const std::vector<std::string> a = fields(before[i]);
        const std::vector<std::string> b = fields(after[i]);
        ASSERT_EQ(a.size(), b.size());
        for (size_t c = 0; c < a.size(); ++c)
            EXPECT_EQ(a[c], b[c]) << "line " << i << " column " << c;
    }
    EXPECT_EQ(read_lines("player_batting_stats.txt"), stats_before);
    EXPECT_EQ(hitter->team_id, first->team_id);
    EXPECT_EQ(pitcher->team_id, second->team_id);
    EXPECT_EQ(pitcher->role, 11);
    EXPECT_EQ(hitter->contract.years, 2);
    EXPECT_EQ(hitter->contract.salary[1], 750000);
    EXPECT_EQ(hitter->contract.season_year, league->season_year);
    // The count stays 1 because the import replaces the lines already held; appending would give
    // 2.
    EXPECT_EQ(hitter->batting_lines.count, 1);
}

TEST_F(CsvImport, RowsEditThePlayers)
{
    gs_developer_tools = true;
    // The id 0 row comes first and names the same hitter, so "Nobody" would show if it were
    // applied or matched by name.
    write_players({edited(hitter, {{0, "0"}, {4, "Nobody"}}),
                   edited(hitter, {{8, "45"}, {4, "Brooks"}}),
                   edited(pitcher, {{20, "11"}, {113, "500"}})});
    write_empty_stats();
    ASSERT_TRUE(database->import_db());
    EXPECT_STREQ(hitter->get_last_name().c_str(), "Brooks") << "id 0 changes nothing";
    // Column 8 is the age. The import works out a new birth date from it, keeping the month, while
    // the day may land anywhere from 1 to 27.
    EXPECT_GE(hitter->date_of_birth.day, 1);
    EXPECT_LE(hitter->date_of_birth.day, 27);
    EXPECT_EQ(hitter->date_of_birth.month, 4);
    EXPECT_EQ(pitcher->position, 1);
    // With the developer tools on, 500 in column 113 is not taken as a loyalty: the player ends up
    // draft eligible and a free agent, with loyalty 80.
    EXPECT_EQ(pitcher->draft_eligible, 1);
    EXPECT_EQ(pitcher->personality_loyalty, 80);
    EXPECT_EQ(pitcher->free_agent, 1);

    gs_developer_tools = false;
    // The first import left this at 1, so it is cleared to let the last check show that the second
    // import does not set it again.
    pitcher->draft_eligible = 0;
    write_players({edited(pitcher, {{20, "11"}, {113, "500"}})});
    ASSERT_TRUE(database->import_db());
    EXPECT_EQ(pitcher->personality_loyalty, 255) << "without the developer tools 500 is the loyalty, kept in range";
    EXPECT_EQ(pitcher->draft_eligible, 0);
}

TEST_F(CsvImport, PositionElevenMakesAStartingPitcher)
{
    // Column 20 accepts role numbers as well as positions: 11 turns the hitter into a pitcher with
    // role 11, and 12 moves the pitcher from role 11 to 12.
    write_players({edited(hitter, {{20, "11"}}), edited(pitcher, {{20, "12"}})});
    write_empty_stats();
    ASSERT_TRUE(database->import_db());
    EXPECT_EQ(hitter->position, 1);
    EXPECT_EQ(hitter->role, 11);
    EXPECT_EQ(pitcher->role, 12);
}

TEST_F(CsvImport, PlayersTheFileLacksRetireOrGo)
{
    std::vector<PLAYER*> all = {hitter, pitcher};
    while (all.size() < 120)
        all.push_back(signed_player(first, "Depth", "Dan", 3));
    // Of the 20 players left out of the file, every second one gets a line from last season. That
    // history decides whether he is retired or deleted.
    for (size_t i = 100; i < 120; i += 2)
        add_batting_line(all[i], first, int16_t(league->season_year - 1));
    std::vector<std::string> lines;
    for (size_t i = 0; i < 100; ++i)
        lines.push_back(exported_line(all[i]));
    write_players(lines);
    write_empty_stats();
    ASSERT_TRUE(database->import_db());
    for (size_t i = 0; i < 120; ++i) {
        // Ids follow the order of creation from 1, so index i is id i + 1. Index 100 is id 101,
        // has a line and retires; index 101 is id 102, has none and is deleted.
        PLAYER* player = database->get_player(int32_t(i + 1));
        ASSERT_NE(player, nullptr);
        if (i < 100) {
            EXPECT_FALSE(player->retired || player->deleted) << i + 1;
        } else if (i % 2 == 0) {
            EXPECT_TRUE(player->retired && !player->deleted) << i + 1 << " has lines";
            EXPECT_EQ(player->team_id, 0);
        } else {
            EXPECT_TRUE(player->deleted) << i + 1 << " has none";
        }
    }
    // Neither the retired nor the deleted players count as active, which leaves the 100 listed
    // ones.
    EXPECT_EQ(database->active_players.count, 100);
}

TEST_F(CsvImport, AnIdBeyondTheListMakesPlaceholders)
{
    while (database->players.count < 120)
        signed_player(first, "Depth", "Dan", 3);
    std::vector<std::string> lines;
    for (int32_t id = 1; id <= 120; ++id)
        lines.push_back(exported_line(database->get_player(id)));
    // The row is the hitter's own with a new id, so the new player joins the first club as well.
    const std::string line = edited(hitter, {{0, "130"}, {4, "Newman"}});
    lines.push_back(line);
    // An absurd id would make millions of placeholders: it is refused.
    lines.push_back(edited(hitter, {{0, "99999999"}}));
    write_players(lines);
    write_empty_stats();
    ASSERT_TRUE(database->import_db());
    // 120 players plus a row for id 130 give 130 entries: ids 121 to 129 are filled with deleted
    // placeholders. The refused row adds nothing, yet does not stop the rest of the file.
    ASSERT_EQ(database->players.count, 130);
    for (int32_t id = 121; id <= 129; ++id)
        EXPECT_TRUE(database->get_player(id)->deleted) << id;
    PLAYER* newman = database->get_player(130);
    EXPECT_FALSE(newman->deleted);
    EXPECT_EQ(newman->id, 130);
    EXPECT_STREQ(newman->get_last_name().c_str(), "Newman");
    EXPECT_EQ(newman->team_id, first->team_id);
}

TEST_F(CsvImport, ADamagedFileChangesNothing)
{
    struct CASE {
        const char* why;
        std::string line;
    };
    const CASE cases[] = {
        {"a short row", "1,0,1,Springfield,Rivers,Sam"},
        {"a word in a number column", edited(hitter, {{16, "tall"}})},
    };
    for (const CASE& c : cases) {
        // The good row stands before the bad one, so finding "Rivers" afterwards proves that rows
        // are not applied as they are read.
        write_players({edited(hitter, {{4, "Changed"}}), c.line});
        EXPECT_FALSE(database->import_db()) << c.why;
        EXPECT_STREQ(hitter->get_last_name().c_str(), "Rivers") << c.why;
        EXPECT_EQ(hitter->team_id, first->team_id) << c.why;
    }
}

// A players.csv that is no whole export (empty, its column line lost, or
// cut down to the column line) would release every player it lacks: it is
// refused, and so is a set whose coaches.csv or statistics file is damaged,
// before anything of it is applied.
TEST_F(CsvImport, AFileOfTheSetThatIsNoWholeExportChangesNothing)
{
    const std::string line = edited(hitter, {{4, "Changed"}});
    const std::string columns = std::string(PLAYERS_CSV_COLUMNS) + "\n";
    struct CASE {
        const char* why;
        std::string players;
        std::string coaches;  // empty: no coaches.csv
        bool stats;
        // Part of the single message box the failed import must show, so each case has to fail for
        // its own reason.
        const char* shown;
    };
    const CASE cases[] = {
        {"an empty players.csv", "", "", true, "Line 1 of players.csv is not its column line"},
        {"only the column line", columns, "", true, "players.csv has its column line and no row"},
        {"rows without the column line", line + "\n", "", true, "Line 1 of players.csv is not its column line"},
        {"a short coaches.csv row", columns + line + "\n", std::string(COACHES_CSV_COLUMNS) + "\n1,0,1\n", true,
         "of coaches.csv has 3 fields"},
        {"a cut coaches.csv", columns + line + "\n", std::string(COACHES_CSV_COLUMNS) + "\n1,0", true,
         "coaches.csv has no line end"},
        {"no statistics files", columns + line + "\n", "", false, "Could not open file"},
    };
    for (const CASE& c : cases) {
        write_file("players.csv", c.players);
        // The cases share one directory, so a coaches.csv left by the previous case has to go
        // first. Removing a file that is not there is harmless.
        std::filesystem::remove(path("coaches.csv"));
        if (!c.coaches.empty())
            write_file("coaches.csv", c.coaches);
        if (c.stats)
            write_empty_stats();
        else
            std::filesystem::remove(path("player_batting_stats.txt"));
        // Clearing the record makes the count of one below belong to this case alone.
        exchange_message_boxes().clear();
        set_game_message_box_handler(record_exchange_message_box);
        EXPECT_FALSE(database->import_db()) << c.why;
        set_game_message_box_handler(nullptr);
        ASSERT_EQ(exchange_message_boxes().size(), 1u) << c.why;
        EXPECT_NE(exchange_message_boxes()[0].find(c.shown), std::string::npos) << exchange_message_boxes()[0];
        EXPECT_STREQ(hitter->get_last_name().c_str(), "Rivers") << c.why;
        EXPECT_EQ(hitter->team_id, first->team_id) << c.why;
        EXPECT_EQ(pitcher->team_id, second->team_id) << c.why << ": the player the file lacks stays";
        EXPECT_FALSE(pitcher->retired || pitcher->deleted) << c.why;
    }
}

// A nation id the world lacks: a player is born in the world's home nation,
// a coach in none.
TEST_F(CsvImport, AnUnknownNationFallsBackOnTheHomeNation)
{
    auto* abroad = new NATION;
    abroad->id = 4;
    ASSERT_TRUE(database->world->add_nation(abroad));
    auto* home = new NATION;
    home->id = 7;
    home->this_is_the_usa = 1;
    ASSERT_TRUE(database->world->add_nation(home));
    // Column 11 is the nation id. 4 exists and is kept although it is not the home nation; 999
    // does not exist and becomes 7, the nation flagged as home.
    write_players({edited(hitter, {{11, "4"}}), edited(pitcher, {{11, "999"}})});
    write_empty_stats();
    ASSERT_TRUE(database->import_db());
    EXPECT_EQ(hitter->nation_id, 4);
    EXPECT_EQ(pitcher->nation_id, 7);

    // Without the flag on any nation there is nothing to fall back on, so the same 999 now gives
    // 0.
    home->this_is_the_usa = 0;
    write_players({edited(hitter, {{11, "4"}}), edited(pitcher, {{11, "999"}})});
    ASSERT_TRUE(database->import_db());
    EXPECT_EQ(pitcher->nation_id, 0) << "no home nation: none";
}

// The import leaves every player it keeps with a fresh report of what he is
// now, and no club's lineups or depth charts hold a player the file moved.
TEST_F(CsvImport, PlayersLeaveEveryChartAndAreScoutedAnew)
{
    // The hitter is planted in charts of both the club he leaves and the club he joins. Both must
    // be cleared, since a place held before the move is not valid after it.
    second->lineups[0][0].player_id = hitter->id;
    second->depth_charts[0][2].starter = hitter->id;
    first->depth_charts[1][3].starter = hitter->id;
    // Column 2 is the team id and column 145 the retired flag.
    write_players({edited(hitter, {{2, std::to_string(second->team_id)}}), edited(pitcher, {{145, "1"}})});
    write_empty_stats();
    // No report exists beforehand, so the one found later must come from the import.
    ASSERT_EQ(database->find_scouting_report(SCOUT_ID_AGENCY, hitter->id), nullptr);
    ASSERT_TRUE(database->import_db());
    EXPECT_EQ(hitter->team_id, second->team_id);
    EXPECT_EQ(second->lineups[0][0].player_id, 0);
    EXPECT_EQ(second->depth_charts[0][2].starter, 0);
    EXPECT_EQ(first->depth_charts[1][3].starter, 0);
    EXPECT_EQ(hitter->last_team_id, first->team_id);
    const SCOUTING_REPORT* report = database->find_scouting_report(SCOUT_ID_AGENCY, hitter->id);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->player_id, hitter->id);
    EXPECT_TRUE(pitcher->retired);
    EXPECT_EQ(database->find_scouting_report(SCOUT_ID_AGENCY, pitcher->id), nullptr) << "a retired player is not scouted";
}

TEST_F(CsvImport, CoachRowsMoveAndEditCoaches)
{
    auto* coach = new COACH;
    database->coaches.add(coach);
    // The id is the list's count after the add, which makes the first coach id 1.
    coach->id = database->coaches.count;
    coach->set_last_name(database, "Skip");
    coach->set_first_name(database, "Sal");
    coach->date_of_birth.set_date(5, 1960, 3);
    coach->contract_salary = 200000;
    coach->contract_years = 2;
    ASSERT_TRUE(first->hire_coach(coach, STAFF_JOB_HITTING_COACH, 200000, 2));
    ASSERT_TRUE(database->export_teams_and_leagues());
    std::vector<std::string> f = fields(data_lines("coaches.csv")[0]);
    // Confirms that column 18 holds the job, and so that the row is the one expected, before other
    // columns are changed by index.
    ASSERT_EQ(f[18], std::to_string(STAFF_JOB_HITTING_COACH));
    // Only the team column changes and the job stays, so the coach should take the same post at
    // the second club.
    f[2] = std::to_string(second->team_id);
    f[4] = "Skipper";
    f[34] = "150";
    std::string line;
    for (size_t i = 0; i < f.size(); ++i)
        line += (i ? "," : "") + f[i];
    write_file("coaches.csv", std::string(COACHES_CSV_COLUMNS) + "\n" + line + "\n");
    ASSERT_TRUE(database->import_db());
    EXPECT_EQ(coach->team_id, second->team_id);
    // The old club must give up its staff entry too; otherwise the coach would hold a post at
    // both.
    EXPECT_EQ(first->get_staff_role(coach->id), 0);
    EXPECT_EQ(second->get_staff_role(coach->id), STAFF_JOB_HITTING_COACH);
    EXPECT_STREQ(coach->get_last_name().c_str(), "Skipper");
    EXPECT_EQ(coach->teach_hitting, 150);

    // Column 1 is the deleted flag. The row still names the second club, yet the coach must lose
    // his post there.
    f[1] = "1";
    line.clear();
    for (size_t i = 0; i < f.size(); ++i)
        line += (i ? "," : "") + f[i];
    write_file("coaches.csv", std::string(COACHES_CSV_COLUMNS) + "\n" + line + "\n");
    ASSERT_TRUE(database->import_db());
    EXPECT_EQ(coach->deleted, 1);
    EXPECT_EQ(second->get_staff_role(coach->id), 0);
}

TEST_F(CsvImport, StatisticsComeBackAfterThePlayers)
{
    add_batting_line(hitter, first, int16_t(league->season_year));
    ASSERT_TRUE(database->export_teams_and_leagues());
    std::vector<std::string> stats = read_lines("player_batting_stats.txt");
    // A reference into the vector, so rebuilding this string below also changes the text written
    // out. The last row is the hitter's, the only batting line added.
    std::string& last = stats.back();
    std::vector<std::string> f = fields(last);
    f[9] = "123";  // hits
    last.clear();
    for (size_t i = 0; i < f.size(); ++i)
        last += (i ? "," : "") + f[i];
    std::string text;
    for (const std::string& l : stats)
        text += l + "\n";
    write_file("player_batting_stats.txt", text);
    ASSERT_TRUE(database->import_db());
    // The edited row takes the place of the old line, so there is still one line, now with 123
    // hits.
    ASSERT_EQ(hitter->batting_lines.count, 1);
    EXPECT_EQ(static_cast<const BASIC_BATTING_STATS*>(hitter->batting_lines.get(0))->h, 123);
    // The rest of the set is intact and has just been imported, so the missing fielding file alone
    // causes the failure.
    std::filesystem::remove(path("player_fielding_stats.txt"));
    EXPECT_FALSE(database->import_db()) << "a statistics file that cannot be read fails the import";
}

}  // namespace
