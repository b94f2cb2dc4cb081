/*
 * These tests write a small league to text files, change chosen columns, read the files back and
 * compare the players with what was written. The fixture builds two teams with one known player
 * each, and its helpers turn a player into an exported line and a set of lines into an import.
 * Most import tests chain edited_line, which exports and edits, with import_lines, which writes
 * the file and reads it in. Players keep their changes from one step to the next within a test, so
 * later steps and table cases start from what earlier ones left. The last two tests cover the
 * pitch list and the uniform numbers of a season.
 */
#include "model/league/roster_text_files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/historical/league_historical_steps.h"
#include "model/team/team_test_world.h"
#include "platform/folder.h"

namespace fs = std::filesystem;

namespace {

// Empty fields in the middle are kept, so "a,,b" gives three fields, but an empty one after the
// last comma is lost: "a,b," gives two. Data lines end in "eol", so none of their columns goes
// missing and the indexes stay equal to the file's column numbers, counted from 0.
std::vector<std::string> split(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, ','))
        fields.push_back(field);
    return fields;
}

// The comma goes in front of every field but the first, so nothing trails the last one. Splitting
// a data line and joining it again therefore gives the same line.
std::string join(const std::vector<std::string>& fields)
{
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i)
        line += (i ? "," : "") + fields[i];
    return line;
}

// A file that can't be opened gives an empty list, not an error, so callers check the size before
// they index into the result.
std::vector<std::string> read_lines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// Both splits, the talent and the overall groups get the same value, so left and right sides match
// and a test can predict the numbers in the file. The misc and pitch groups are not touched; a
// caller that needs them sets them itself.
void rate_evenly(PLAYER* player, uint8_t value)
{
    for (BATTING_RATINGS* group : {&player->internal_batting_ratings_vsl, &player->internal_batting_ratings_vsr,
                                   &player->internal_batting_ratings_talent, &player->internal_batting_ratings_overall}) {
        group->contact = group->gap = group->eye = group->strikeouts = group->babip = group->hp = value;
        // Power takes more than a byte can hold, as the import of 300 further down shows, though
        // the value given here is a byte.
        group->power = value;
    }
    for (PITCHING_RATINGS* group : {&player->internal_pitching_ratings_vsl, &player->internal_pitching_ratings_vsr,
                                    &player->internal_pitching_ratings_talent,
                                    &player->internal_pitching_ratings_overall})
        group->control = group->movement = group->stuff = value;
    player->internal_running_ratings.speed = value;
    player->internal_fielding_ratings.infield_range = value;
    player->fielding_experience[3] = value;
}

// Each test runs on a fresh world and an emptied folder tree. Exports go to import_export below
// the root, while hand-made import files sit in the root itself, so the two don't overwrite each
// other.
class RosterTextFiles : public TeamTestWorld {
protected:
    void SetUp() override
    {
        // The base must run first: the league and database used below come from it.
        TeamTestWorld::SetUp();
        const char* home = std::getenv("DUVA_HOME");
        root = std::string(home && *home ? home : "/tmp") + "/roster_text_files";
        // Clears what an aborted run may have left, since TearDown would not have removed it.
        fs::remove_all(root);
        fs::create_directories(root + "/import_export");
        fs::create_directories(root + "/stats");
        auto* folder = new FOLDER;
        // The path is taken only if the directory exists, so the directories have to be created
        // before this.
        ASSERT_TRUE(folder->set_path_if_exists((root + "/import_export").c_str()));
        database->import_export_folder = folder;
        league->league_level = 1;
        league->season_year = 1980;
        // The sub-league and its division must be in place before club(), which adds each team to
        // division 0 of sub-league 0.
        league->sub_leagues.add(new SUB_LEAGUE);
        league->get_sub_league(0)->divisions.add(new DIVISION);
        first = club();
        second = club();
        hitter = signed_player(first, "Rivers", "Sam", 3);
        // Salaries 0 and 1 come out in columns 91 and 92 of the roster file; the unset third year
        // comes out as 0 in column 93.
        hitter->contract.salary[0] = 500000;
        hitter->contract.salary[1] = 750000;
        hitter->contract.years = 2;
        hitter->contract.season_year = 1980;
        hitter->triples_share = 0.25;
        pitcher = signed_player(second, "Abbot", "Lee", 1);
        pitcher->role = 11;
        pitcher->throws = 2;
        pitcher->historical_id.set("abbotle01");
        pitcher->internal_pitching_ratings_misc.stamina = 150;
        pitcher->internal_pitching_ratings_misc.velocity = 12;
        pitcher->fielding_experience[1] = 200;
        pitcher->seed1 = 1234567;
        pitcher->seed2 = 7654321;
        pitcher->seed3 = 2345678;
        pitcher->generate_pitch_repertoire(pitcher->internal_pitching_ratings_pitches, true, 11, false, false, 70);
        // The talent starts as a copy of the current pitches and is then generated on top. With
        // the two steps swapped, the copy would overwrite the generated talent.
        pitcher->internal_pitching_ratings_pitches_talent = pitcher->internal_pitching_ratings_pitches;
        pitcher->generate_pitch_repertoire(pitcher->internal_pitching_ratings_pitches_talent, false, 11, false, false,
                                           90);
        // signed_player already calculated the overall ratings, but before stamina, velocity and
        // pitches were set, so they are worked out again here.
        pitcher->calc_overall_ratings_from_splits();
    }

    void TearDown() override
    {
        // SetUp allocated this folder. It is deleted and the pointer cleared before the base tears
        // down the database, which then holds no dangling pointer. A test that swaps the pointer
        // out has to put it back, or the folder leaks.
        delete database->import_export_folder;
        database->import_export_folder = nullptr;
        TeamTestWorld::TearDown();
        fs::remove_all(root);
    }

    // Needs the sub-league and division that SetUp adds, so it can't be called before they exist.
    TEAM* club()
    {
        TEAM* team = add_team(league->league_id);
        league->get_division(0, 0)->add_team_id(team->team_id);
        // The computer's roster pass after an import would give the players
        // roles and contracts of its own; these tests read what the import
        // wrote.
        team->prevent_any_moves = 1;
        return team;
    }

    // Gives a player with even ratings of 60 and a place on the team. Position 1 is a pitcher;
    // anyone else has his overall and talent stuff lowered to 1.
    PLAYER* signed_player(TEAM* team, const char* last, const char* first_name, int position)
    {
        PLAYER* player = add_player(position);
        player->set_last_name(database, last);
        player->set_first_name(database, first_name);
        player->bats = 1;
        player->throws = 1;
        player->date_of_birth.set_date(4, 1955, 12);
        rate_evenly(player, 60);
        if (position != 1)
            player->internal_pitching_ratings_overall.stuff = player->internal_pitching_ratings_talent.stuff = 1;
        // Contact follows babip, strikeouts and power in every player the
        // game makes.
        player->calc_overall_ratings_from_splits();
        // Membership is held twice: in the team's roster list and in the player's own team id.
        // Both are set here, and the tests check both after a move.
        put(team, ROSTER_ALL, player->id);
        player->set_team(team->team_id, league->league_id, team->team_id);
        return player;
    }

    // Looks in the team's full roster list and not at the player's team_id, so a move that updates
    // only one of the two is noticed.
    static bool on_roster(const TEAM* team, int32_t player_id)
    {
        for (int32_t id : team->rosters[ROSTER_ALL])
            if (id == player_id)
                return true;
        return false;
    }

    std::string path(const char* name) const { return root + "/import_export/" + name; }

    // The data line of the player in an exported file.
    std::string data_line(const std::string& file, const PLAYER* player) const
    {
        // Lines starting with a slash are headings. The id is compared as a whole field, so player
        // 1 does not match the line of player 12. A player who isn't in the file gives an empty
        // string.
        for (const std::string& line : read_lines(file))
            if (line[0] != '/' && split(line)[0] == std::to_string(player->id))
                return line;
        return "";
    }

    KELM_STRING import_lines(const std::vector<std::string>& lines)
    {
        std::ofstream out(root + "/edited.txt");
        out << "// an edited roster file\n";
        for (const std::string& line : lines)
            out << line << "\n";
        // Closing flushes the stream; without it the import could read a file that is still partly
        // in the buffer.
        out.close();
        FOLDER folder;
        folder.set_path_if_exists(root.c_str());
        return import_roster_text_file(league, &folder, "edited.txt");
    }

    // The exported line of the player with some columns replaced.
    std::string edited_line(const PLAYER* player, const std::vector<std::pair<int, std::string>>& changes)
    {
        // The export is made anew on each call, so the line carries the player's present state,
        // including what earlier imports in the same test changed. Column indexes count from 0,
        // and columns not named keep their current values.
        export_roster_text_file(league, "base.txt");
        std::vector<std::string> fields = split(data_line(path("base.txt"), player));
        for (const auto& change : changes)
            fields[change.first] = change.second;
        return join(fields);
    }

    std::string root;
    // The hitter starts on the first team and the pitcher on the second, so a wrong move of either
    // shows up as a changed team id.
    TEAM* first = nullptr;
    TEAM* second = nullptr;
    PLAYER* hitter = nullptr;
    PLAYER* pitcher = nullptr;
};

TEST_F(RosterTextFiles, ExportWritesTheTeamsHeaderAndOneLinePerPlayer)
{
    const KELM_STRING result = export_roster_text_file(league, "lg_rosters.txt");
    EXPECT_EQ(std::string(result.c_str()), "Export COMPLETED to file:\n " + path("lg_rosters.txt"));
    const std::vector<std::string> lines = read_lines(path("lg_rosters.txt"));
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0], "// List of Teams and their ID's:");
    EXPECT_EQ(lines[1], "//" + std::to_string(first->team_id) + " => ID of Springfield Owls");
    EXPECT_EQ(lines[3], "//");
    EXPECT_EQ(lines[4], "//FILE FORMAT:");
    const std::string& header = lines[5];
    // A search backwards from position 0 can match only at the start, so a result of 0 means the
    // line begins with this text. The same test is used throughout for beginnings of lines and
    // answers.
    EXPECT_EQ(header.rfind("//Player ID, deleted, Team ID, Team Name, LastName,", 0), 0u);
    EXPECT_NE(header.find("sac bunt, bunt hit,Move vL, Control vL"), std::string::npos);
    EXPECT_EQ(split(header).size(), 146u);
    EXPECT_EQ(lines[7], "// Springfield Owls, ID = " + std::to_string(first->team_id));

    const std::vector<std::string> fields = split(data_line(path("lg_rosters.txt"), hitter));
    // 146 data columns, 0 to 145, plus the closing "eol" at index 146.
    ASSERT_EQ(fields.size(), 147u);
    EXPECT_EQ(fields[146], "eol");
    EXPECT_EQ(fields[2], std::to_string(first->team_id));
    EXPECT_EQ(fields[3], "Springfield Owls");
    EXPECT_EQ(fields[4], "Rivers");
    EXPECT_EQ(fields[5], "Sam");
    EXPECT_EQ(fields[14], " ");  // no city of birth
    // Contact is compared with the player's own field and not with 60, because calculating the
    // overall ratings derives it from babip, strikeouts and power. Power keeps the 60 it was
    // given.
    EXPECT_EQ(fields[25], std::to_string(hitter->internal_batting_ratings_vsl.contact));
    EXPECT_EQ(fields[27], "60");  // power
    EXPECT_EQ(fields[83], "550");
    EXPECT_EQ(fields[84][0], '.');  // ".298", not "0.298"
    EXPECT_EQ(fields[91], "500000");
    EXPECT_EQ(fields[92], "750000");
    EXPECT_EQ(fields[93], "0");
    // The hitter's stuff is 60 against both sides, so the split is an even 1, written with four
    // decimals.
    EXPECT_EQ(fields[119], "1.0000");
    // The triples share of 0.25 is written with three decimals and no leading zero.
    EXPECT_EQ(fields[145], ".250");
}

// Comparing the two whole files covers every column at once, so a column that is written but read
// back wrongly shows up with its line and number.
TEST_F(RosterTextFiles, ExportThenImportChangesNothing)
{
    export_roster_text_file(league, "before.txt");
    FOLDER folder;
    folder.set_path_if_exists((root + "/import_export").c_str());
    EXPECT_STREQ(import_roster_text_file(league, &folder, "before.txt").c_str(), "Import COMPLETE!");
    export_roster_text_file(league, "after.txt");

    const std::vector<std::string> before = read_lines(path("before.txt"));
    const std::vector<std::string> after = read_lines(path("after.txt"));
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        const std::vector<std::string> a = split(before[i]);
        const std::vector<std::string> b = split(after[i]);
        ASSERT_EQ(a.size(), b.size()) << before[i];
        for (size_t c = 0; c < a.size(); ++c) {
            // The stuff split is read back through whole vs-left and vs-right
            // stuff ratings, so its last places may move.
            if (c == 119)
                EXPECT_NEAR(std::atof(a[c].c_str()), std::atof(b[c].c_str()), 0.01) << "line " << i;
            else
                EXPECT_EQ(a[c], b[c]) << "line " << i << " column " << c;
        }
    }
    EXPECT_STREQ(hitter->get_last_name().c_str(), "Rivers");
    EXPECT_EQ(hitter->team_id, first->team_id);
    EXPECT_EQ(pitcher->team_id, second->team_id);
    EXPECT_EQ(pitcher->role, 11);
    EXPECT_EQ(hitter->contract.years, 2);
    EXPECT_EQ(hitter->contract.salary[1], 750000);
    // The import must leave this flag at 0 when it returns, after a success as after a refusal.
    EXPECT_EQ(database->world->settings.setup_flag, 0);
}

TEST_F(RosterTextFiles, TeamColumnsMoveAndReleasePlayers)
{
    const std::string to_second = edited_line(hitter, {{2, std::to_string(second->team_id)}});
    EXPECT_STREQ(import_lines({to_second}).c_str(), "Import COMPLETE!");
    EXPECT_EQ(hitter->team_id, second->team_id);
    EXPECT_TRUE(on_roster(second, hitter->id));
    EXPECT_FALSE(on_roster(first, hitter->id));

    // An empty "deleted" column releases him whatever the team column says.
    import_lines({edited_line(hitter, {{1, ""}})});
    EXPECT_EQ(hitter->team_id, 0);
    EXPECT_EQ(hitter->free_agent, 1);

    // Free agents come last, and a free agent read back stays one.
    export_roster_text_file(league, "free.txt");
    const std::vector<std::string> lines = read_lines(path("free.txt"));
    const auto free_agents = std::find(lines.begin(), lines.end(), "// FREE AGENTS");
    // Stops the test if the heading is missing, since the search below starts from it.
    ASSERT_NE(free_agents, lines.end());
    const std::string line = data_line(path("free.txt"), hitter);
    // Searching from the heading onward proves that the line stands in the free agent section and
    // not merely somewhere in the file.
    EXPECT_NE(std::find(free_agents, lines.end(), line), lines.end());
    EXPECT_EQ(split(line)[2], "0");
    import_lines({line});
    EXPECT_EQ(hitter->team_id, 0);
    EXPECT_FALSE(on_roster(first, hitter->id) || on_roster(second, hitter->id));

    // A line naming no player changes nothing.
    import_lines({edited_line(pitcher, {{0, "9999"}, {2, std::to_string(first->team_id)}})});
    EXPECT_EQ(pitcher->team_id, second->team_id);
}

// Column 20 holds position and pitching role in one number. 11 and 13 set that role and make the
// player a pitcher. A plain 1 keeps a pitching role he already has (11 stays 11) and otherwise
// gives 12. 3 makes him a fielder and clears the role. 99 is out of range and ends as position 1
// with role 12.
TEST_F(RosterTextFiles, PositionsAndRoles)
{
    struct CASE {
        const char* position;
        uint8_t role_before;
        uint8_t position_after;
        uint8_t role_after;
    };
    const CASE cases[] = {{"11", 0, 1, 11}, {"13", 12, 1, 13}, {"1", 0, 1, 12}, {"1", 11, 1, 11},
                          {"3", 12, 3, 0},  {"99", 0, 1, 12}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.position);
        // The line is exported before role_before is set, so the import is the first to meet that
        // role.
        const std::string line = edited_line(hitter, {{20, c.position}});
        hitter->role = c.role_before;
        import_lines({line});
        EXPECT_EQ(hitter->position, c.position_after);
        EXPECT_EQ(hitter->role, c.role_after);
        // Put back to a fielder without a role, so the next case exports from the same starting
        // point.
        hitter->position = 3;
        hitter->role = 0;
    }
}

// Columns 91 to 100 are the ten salaries, 101 the current year, and the extension starts at 102.
// An empty salary repeats the one before it and a 0 ends the contract: "1000", "2000", "", "0"
// becomes 1000, 2000, 2000 and 0, which is three years.
TEST_F(RosterTextFiles, ContractColumns)
{
    struct CASE {
        std::vector<std::string> salaries;  // columns 91 on; the rest 0
        const char* current_year;
        std::vector<int32_t> expected;
        uint8_t years;
        uint8_t is_major;
    };
    // In the last case the first salary is 0, so the 5000 after it is dropped and nothing is left
    // to pay.
    const CASE cases[] = {
        {{"1000", "2000", "", "0"}, "1", {1000, 2000, 2000, 0}, 3, 1},
        {{"1000", "2000", "", "0"}, "", {1000, 2000, 2000, 0}, 3, 1},
        // The current year pays nothing: the one-year empty default.
        {{"1000", "2000", "", "0"}, "4", {1000, 2000, 2000, 0}, 1, 0},
        // A current year outside the ten is treated the same way.
        {{"1000", "2000", "", "0"}, "12", {1000, 2000, 2000, 0}, 1, 0},
        {{"1000", "2000", "", "0"}, "-1", {1000, 2000, 2000, 0}, 1, 0},
        {{"0", "5000"}, "0", {0, 0}, 1, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.current_year);
        // All ten salary columns are replaced in every case, with "0" for those not listed,
        // because the exported line still carries the contract the previous case left.
        std::vector<std::pair<int, std::string>> changes;
        for (int i = 0; i < 10; ++i)
            changes.push_back({91 + i, i < int(c.salaries.size()) ? c.salaries[i] : "0"});
        changes.push_back({101, c.current_year});
        import_lines({edited_line(hitter, changes)});
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(hitter->contract.salary[i], c.expected[i]) << i;
        EXPECT_EQ(hitter->contract.years, c.years);
        EXPECT_EQ(hitter->contract.is_major, c.is_major);
        // Even for "12" and "-1" the stored year stays a valid index into the ten salaries.
        EXPECT_LT(hitter->contract.current_year, 10);
    }

    // Extension salaries: the leading ones count.
    import_lines({edited_line(hitter, {{102, "3000"}, {103, ""}, {104, "0"}, {105, "9000"}})});
    // Two years: 3000, then the empty column repeating 3000. The 0 in column 104 ends the list, so
    // the 9000 behind it is not stored.
    EXPECT_EQ(hitter->contract_extension.years, 2);
    EXPECT_EQ(hitter->contract_extension.salary[1], 3000);
    EXPECT_EQ(hitter->contract_extension.salary[3], 0);
    EXPECT_EQ(hitter->contract_extension.season_year, 1980);
}

TEST_F(RosterTextFiles, BadValuesAreCorrected)
{
    import_lines({edited_line(hitter, {{8, "31"}, {9, "2"}, {10, "1960"}, {11, "77"}, {18, "7"}, {19, ""},
                                       {25, "900"}, {27, "300"}, {7, "-5"}})});
    // Only the day is cleared when it doesn't exist in the month; the month itself is kept.
    EXPECT_EQ(hitter->date_of_birth.day, 0);  // no 31 February
    EXPECT_EQ(hitter->date_of_birth.month, 2);
    // The 77 in column 11 is replaced by 0.
    EXPECT_EQ(hitter->nation_id, 0);
    // The out-of-range 7 for bats and the empty column for throws both end as 1.
    EXPECT_EQ(hitter->bats, 1);
    EXPECT_EQ(hitter->throws, 1);
    // 300 is kept as written, not cut at 255.
    EXPECT_EQ(hitter->internal_batting_ratings_vsl.power, 300);
    // The -5 in column 7 becomes 0.
    EXPECT_EQ(hitter->uniform_number, 0);

    // Names are applied even when empty.
    import_lines({edited_line(hitter, {{6, ""}, {5, "Samuel"}})});
    EXPECT_STREQ(hitter->get_first_name().c_str(), "Samuel");
    EXPECT_STREQ(hitter->get_last_name().c_str(), "Rivers");
}

TEST_F(RosterTextFiles, ImportRefusesADeletedLeagueAndMissingFiles)
{
    // Exported while the league is still live. The empty column 1 would release the hitter and
    // column 4 would rename him, so either change would show if the refusal came too late.
    const std::string line = edited_line(hitter, {{1, ""}, {4, "Gone"}});
    league->deleted = 1;
    const KELM_STRING refused = import_lines({line});
    EXPECT_EQ(std::string(refused.c_str()).rfind("ERROR", 0), 0u);
    EXPECT_EQ(hitter->deleted, 0);
    EXPECT_EQ(hitter->team_id, first->team_id);
    EXPECT_STREQ(hitter->get_last_name().c_str(), "Rivers");
    // Undone so that the next answer comes from the missing file and not from the deleted league.
    league->deleted = 0;

    FOLDER folder;
    folder.set_path_if_exists(root.c_str());
    EXPECT_EQ(std::string(import_roster_text_file(league, &folder, "missing.txt").c_str()),
              "ERROR: Could not open file:\n " + root + "/missing.txt");
}

// A file that is cut, empty or damaged in any row is refused whole before
// any row is applied: the edit of the good row before the bad one is not
// made either.
TEST_F(RosterTextFiles, DamagedFilesAreRefusedWholeWithTheLineNumber)
{
    // The good row changes both the name and the team, so a row applied before the damage is found
    // would be visible in either.
    const std::string moved = edited_line(hitter, {{4, "Changed"}, {2, std::to_string(second->team_id)}});
    const std::string pitcher_line = edited_line(pitcher, {});
    std::vector<std::string> short_fields = split(pitcher_line);
    short_fields.resize(40);
    struct CASE {
        std::string content;
        std::string answer;
    };
    const std::string head = "// an edited roster file\n" + moved + "\n";
    // The last two cases have no damaged value. A complete row, and even a closing comment, is
    // refused when the newline after it is missing, since a cut file can't be told from a whole
    // one.
    const CASE cases[] = {
        {"", "ERROR: The roster file is empty; nothing was imported."},
        {head + join(short_fields) + "\n", "ERROR: Line 3 of the roster file has 40 fields, not 146; nothing was imported."},
        {head + edited_line(pitcher, {{21, "12x"}}) + "\n",
         "ERROR: Line 3 of the roster file has no number in column 21 (ML Service); nothing was imported."},
        {head + "\n" + edited_line(pitcher, {{84, "abc"}}) + "\n",
         "ERROR: Line 4 of the roster file has no number in column 84 (expected avg); nothing was imported."},
        {head + edited_line(pitcher, {{119, "1.2.3"}}) + "\n",
         "ERROR: Line 3 of the roster file has no number in column 119 (Stuff R/L split); nothing was imported."},
        {head + pitcher_line,
         "ERROR: Line 3 of the roster file has no line end (the file may be cut short); nothing was imported."},
        {head + pitcher_line + "\n// a closing note",
         "ERROR: Line 4 of the roster file has no line end (the file may be cut short); nothing was imported."},
    };
    FOLDER folder;
    folder.set_path_if_exists(root.c_str());
    for (const CASE& c : cases) {
        // The temporary stream is destroyed at the end of the statement, which closes the file
        // before the import opens it. Binary mode writes the bytes as given.
        std::ofstream(root + "/damaged.txt", std::ios::binary) << c.content;
        EXPECT_EQ(std::string(import_roster_text_file(league, &folder, "damaged.txt").c_str()), c.answer);
        // Each refusal leaves the hitter as he was, so the cases run one after another without a
        // reset.
        EXPECT_STREQ(hitter->get_last_name().c_str(), "Rivers") << c.answer;
        EXPECT_EQ(hitter->team_id, first->team_id) << c.answer;
        EXPECT_EQ(database->world->settings.setup_flag, 0);
    }

    // Blank lines carry nothing and are passed over; a good file still
    // imports, with its values as written.
    std::ofstream(root + "/damaged.txt", std::ios::binary)
        << head << "\n   \n" << edited_line(pitcher, {{21, " 12 "}, {84, ".250"}}) << "\r\n";
    // Accepted although the file has an empty line, a line of spaces, a number padded with spaces,
    // an average without a leading zero and a carriage return before the last newline.
    EXPECT_STREQ(import_roster_text_file(league, &folder, "damaged.txt").c_str(), "Import COMPLETE!");
    EXPECT_STREQ(hitter->get_last_name().c_str(), "Changed");
    EXPECT_EQ(hitter->team_id, second->team_id);
    EXPECT_EQ(pitcher->mlb_service_days, 12);
}

// The slash in "../escape.txt" is turned into an underscore, which keeps the file in the export
// folder as ".._escape.txt". Names that are empty or only dots are refused.
TEST_F(RosterTextFiles, ExportNamesStayInTheFolderAndFailedWritesAreReported)
{
    EXPECT_EQ(std::string(export_roster_text_file(league, "../escape.txt").c_str()).rfind("Export COMPLETED", 0), 0u);
    EXPECT_FALSE(fs::exists(root + "/escape.txt"));
    EXPECT_TRUE(fs::exists(path(".._escape.txt")));
    for (const char* name : {"..", "", "."})
        EXPECT_EQ(std::string(export_roster_text_file(league, name).c_str()).rfind("Could not create file:\n ", 0), 0u)
            << name;

    // On Linux /dev/full opens normally but fails each write as if the disk were full. The export
    // must therefore notice errors when it writes out its data, not only when it opens the file.
    ASSERT_EQ(symlink("/dev/full", path("full.txt").c_str()), 0);
    EXPECT_EQ(std::string(export_roster_text_file(league, "full.txt").c_str()),
              "Could not create file:\n " + path("full.txt"));
    EXPECT_EQ(std::string(export_player_id_text_file(league, "full.txt").c_str()),
              "Could not create file:\n " + path("full.txt"));

    // The pointer is kept aside and restored for TearDown. The check between is a non-fatal one,
    // so the restore runs even if it fails.
    FOLDER* folder = database->import_export_folder;
    database->import_export_folder = nullptr;
    EXPECT_STREQ(export_roster_text_file(league, "x.txt").c_str(), "ERROR!");
    database->import_export_folder = folder;
}

TEST_F(RosterTextFiles, PitchListGradesThePotentials)
{
    // The pairs stand on both sides of each step: 0 gives 0, and grades 1 to 5 begin at 1, 30, 70,
    // 110 and 160.
    const int32_t grades[][2] = {{0, 0},  {1, 1},   {29, 1},  {30, 2},  {69, 2},  {70, 3},
                                 {109, 3}, {110, 4}, {159, 4}, {160, 5}, {255, 5}};
    for (const auto& g : grades)
        EXPECT_EQ(pitch_potential_grade(g[0]), g[1]) << g[0];

    // Clears the pitches generated in SetUp, so those not set below are listed as 0.
    pitcher->internal_pitching_ratings_pitches_talent = PITCH_RATINGS{};
    pitcher->internal_pitching_ratings_pitches_talent.fastball = 29;
    pitcher->internal_pitching_ratings_pitches_talent.changeup = 30;
    pitcher->internal_pitching_ratings_pitches_talent.curveball = 90;
    pitcher->internal_pitching_ratings_pitches_talent.screwball = 200;
    // The small letter is deliberate test data: in plain byte order "aaron" would come after
    // "Abbot", but without regard to case it comes first.
    PLAYER* second_pitcher = signed_player(second, "aaron", "Zed", 1);
    second_pitcher->historical_id.set("aaronze01");
    PLAYER* unknown = signed_player(second, "Baker", "Al", 1);  // no historical id
    hitter->historical_id.set("riverssa01");  // not a pitcher
    (void)unknown;
    EXPECT_STREQ(export_player_id_text_file(league, "pitches.csv").c_str(), " ");
    const std::vector<std::string> lines = read_lines(path("pitches.csv"));
    // Four heading lines and two pitchers; the pitcher without a historical id and the hitter are
    // left out.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3].rfind("//Player ID, LastName, FirstName, LahmanID, Fastball (scale: 0-5), Changeup,", 0), 0u);
    // By name without regard to case.
    EXPECT_EQ(lines[4].rfind(std::to_string(second_pitcher->id) + ",aaron,Zed,aaronze01,", 0), 0u);
    // Potentials of 29, 30 and 90 give 1, 2 and 3, and the screwball's 200 gives the 5 just before
    // "eol".
    EXPECT_EQ(lines[5], std::to_string(pitcher->id) + ",Abbot,Lee,abbotle01,1,2,3,0,0,0,0,0,0,0,0,5,eol");
}

TEST_F(RosterTextFiles, UniformNumbersOfTheSeason)
{
    league->historical_import_path.set((root + "/stats").c_str());
    hitter->historical_id.set("riverssa01");
    PLAYER* retired = signed_player(first, "Old", "Timer", 3);
    retired->historical_id.set("oldti01");
    retired->retired = 1;
    hitter->uniform_number = 3;
    pitcher->uniform_number = 4;
    retired->uniform_number = 5;

    import_uniform_numbers(league);  // no file: nothing
    EXPECT_EQ(hitter->uniform_number, 3);

    // Rows hold the historical id, the year and the number. The cases are a row of another year,
    // an empty number, one too large, a second number for the same player, and a retired player.
    std::ofstream(root + "/stats/UniNumbers.csv") << "riverssa01,1979,11\n"
                                                      "abbotle01,1980,\n"
                                                      "abbotle01,1980,300\n"
                                                      "abbotle01,1980,22\n"
                                                      "riverssa01,1980,33\n"
                                                      "riverssa01,1980,44\n"
                                                      "oldti01,1980,55\n";
    import_uniform_numbers(league);
    // The 1979 row is not of the league's season, so 33 is the first that counts, and the later 44
    // does not replace it.
    EXPECT_EQ(hitter->uniform_number, 33);
    // The empty number and the 300 are passed over without using up the player's turn, so the 22
    // after them is taken.
    EXPECT_EQ(pitcher->uniform_number, 22);
    // Retired players keep the number they had, even with a valid row for the season.
    EXPECT_EQ(retired->uniform_number, 5);
}

}  // namespace
