/*
 * Runs export and import against real text files and checks both the rows and the player lines
 * left in memory. A test fills season lines through the fixture's helpers, exports them or writes
 * rows by hand, then reads the result back as split fields or from the players' line lists. Import
 * opens the kinds in a fixed order and stops at a missing one, so tests expecting a complete
 * import supply all three files, with empty text where a kind is not under test. Field numbers in
 * the checks count from zero, as the import's own refusals do.
 */
#include "model/exchange/stats_text_files.h"

#include <gtest/gtest.h>

#include <string>

#include "model/exchange/exchange_test_world.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/kelm_string.h"

namespace {

// A league with two teams and two players, to which each test adds the season lines it needs. The
// players start without lines, so the row counts in the tests are exact.
class StatsTextFiles : public ExchangeTestWorld {
protected:
    void SetUp() override
    {
        // The base set-up must come first, because the league named on the next line is its work.
        // Creation order then fixes the ids: teams 1 and 2, players 1 (hitter) and 2 (pitcher).
        // Handwritten rows and expected texts use these numbers, so reordering the calls breaks
        // them.
        ExchangeTestWorld::SetUp();
        league->name.set("Central League");
        first = named_team("Springfield", "Owls");
        second = named_team("Shelbyville", "");
        hitter = named_player("Rivers", "Sam");
        pitcher = named_player("Abbot", "Lee", 1);
    }

    // Adds a line that a by-ids export accepts as long as the team is not 0. The line is returned
    // after it was added, so a caller can still alter it in place, for example to turn it into a
    // split line.
    static BASIC_BATTING_STATS* batting(PLAYER* player, int16_t year, int32_t team_id, uint8_t level, int16_t hits)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->year = year;
        line->team_id = team_id;
        line->league_id = 1;
        line->level_id = level;
        // Export writes lines of split 1 and leaves out split 2, so the helper's lines qualify by
        // default.
        line->split_id = 1;
        line->g = 10;
        line->ab = 40;
        line->h = hits;
        line->vorp = 2.25;
        player->batting_lines.add(line);
        return line;
    }

    // Innings are given in two parts, whole innings and the remaining thirds: 187 and 2 mean 187
    // and two thirds.
    static BASIC_PITCHING_STATS* pitching(PLAYER* player, int16_t year, int32_t team_id, int16_t ip, uint8_t ipf)
    {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = year;
        line->team_id = team_id;
        line->league_id = 1;
        line->level_id = 1;
        line->split_id = 1;
        line->ip = ip;
        line->ipf = ipf;
        line->k = 33;
        // A fraction close to the next integer tells cutting from rounding: the pitching file must
        // show 7, not 8.
        line->vorp = 7.9;
        player->pitching_lines.add(line);
        return line;
    }

    std::string export_files(int32_t variant = STATS_FILES_BY_IDS)
    {
        KELM_STRING result;
        // The returned text is copied into the std::string before the local result is destroyed,
        // so the caller never holds a pointer into it.
        return export_stats_text_files(database, &result, variant, nullptr);
    }

    std::string import_files(int32_t variant = STATS_FILES_TEXT)
    {
        KELM_STRING result;
        return import_stats_text_files(database, &result, variant);
    }

    TEAM* first = nullptr;
    TEAM* second = nullptr;
    PLAYER* hitter = nullptr;
    PLAYER* pitcher = nullptr;
};

// The batting head puts the id before the team name, while the pitching and fielding heads put the
// name first. A team without a nickname is shown by its city alone, with no second space before
// what follows.
TEST_F(StatsTextFiles, HeadsNameTheTeamsTheWayEachFileDoes)
{
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check; the path after it is left open.
    EXPECT_EQ(export_files().rfind("Export COMPLETED to path:\n ", 0), 0u);
    const std::vector<std::string> batting = read_lines("player_batting_stats.txt");
    // Stops the test when the file is too short, since the indexing below would otherwise read
    // past the end of the vector.
    ASSERT_GE(batting.size(), 7u);
    EXPECT_EQ(batting[0], "// List of Teams and their ID's plus league IDs :");
    EXPECT_EQ(batting[1], "//1 => Springfield Owls (Central League => 1)");
    EXPECT_EQ(batting[2], "//2 => Shelbyville (Central League => 1)");
    EXPECT_EQ(batting[3], "//");
    EXPECT_EQ(batting[4], "//FILE FORMAT:");
    EXPECT_EQ(batting[5], "//player ID, lastname, firstname, year, team ID, g, gs, pa, ab, h, 2b, 3b, hr, rbi, r, "
                          "sb, cs, bb, hp, k, sh, sf, gdp, ibb, ci, pitches seen, vorp, league_level_id, "
                          "lahman_team_id");
    EXPECT_EQ(batting[6], "//NOTE: Player names are purely cosmetical and will not be used when importing stats "
                          "from this file!");
    const std::vector<std::string> pitching = read_lines("player_pitching_stats.txt");
    ASSERT_GE(pitching.size(), 6u);
    EXPECT_EQ(pitching[1], "//Springfield Owls => 1 (Central League => 1)");
    EXPECT_EQ(pitching[5], "//player ID, lastname, firstname, year, team id, g, gs, w, l, s, ip, ha, r, er, bb, hp, "
                           "k, bf, ab, 1b, 2b, 3b, hr, tb, sh, sf, ci, iw, bk, wp, dp, qs, svopp, blownsv, "
                           "reliefapp, cg, sho, holds, sb, cs, gb, fb, pitches, runsupport, vorp,league_level_id, "
                           "lahman_team_id");
    const std::vector<std::string> fielding = read_lines("player_fielding_stats.txt");
    ASSERT_GE(fielding.size(), 6u);
    EXPECT_EQ(fielding[2], "//Shelbyville => 2 (Central League => 1)");
    EXPECT_EQ(fielding[5], "//player ID, lastname, firstname, year, team id, position, g, gs, ip, tc, po, a, e, dp, "
                           "tp, pb, sb attempts, cs, lahman_team_id, plays, plays_base, league_level_id");
}

TEST_F(StatsTextFiles, ExportWritesEachQualifyingSeasonLine)
{
    first->historical_id.set("SPR");
    batting(hitter, 2019, first->team_id, 1, 12);
    batting(hitter, 2019, second->team_id, 1, 5);
    batting(hitter, 2019, 0, 1, 3)->split_id = 1;  // a line without a team: not by ids
    batting(hitter, 2019, first->team_id, 1, 9)->split_id = 2;  // a split line
    export_files();
    const std::vector<std::string> lines = data_lines("player_batting_stats.txt");
    ASSERT_EQ(lines.size(), 2u);
    // The last columns are vorp, level, the team's historical id and the end mark. The vorp of
    // 2.25 appears with one decimal as 2.2.
    EXPECT_EQ(lines[0], "1,Rivers,Sam,2019,1,10,0,0,40,12,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2.2,1,SPR,eol");
    EXPECT_EQ(fields(lines[1])[4], "2");
    // Field 28 is the team's historical id. The second team has none, yet its column stays, empty,
    // so the row keeps its width.
    EXPECT_EQ(fields(lines[1])[28], "");
}

// Four lines go in and two come out: the level 3 line and the retired player's line are left out.
// Unlike the export by ids, the line without a team is written, with a dash in the team column.
TEST_F(StatsTextFiles, ByHistoricalIdsWritesLevelOneLinesOfActivePlayers)
{
    hitter->historical_id.set("riverssa01");
    first->abbr.set("SPR");
    batting(hitter, 2019, first->team_id, 1, 12);
    batting(hitter, 2019, first->team_id, 3, 6);
    batting(hitter, 2019, 0, 1, 2);
    PLAYER* retired = named_player("Old", "Timer");
    retired->retired = 1;
    batting(retired, 2000, first->team_id, 1, 50);
    export_files(STATS_FILES_BY_HISTORICAL_IDS);
    const std::vector<std::string> lines = data_lines("player_batting_stats.txt");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(fields(lines[0])[0], "riverssa01");
    EXPECT_EQ(fields(lines[0])[4], "SPR");
    EXPECT_EQ(fields(lines[1])[4], "-");
}

// A comma inside a name would shift every later column. It becomes a space, so the comma and the
// space after it leave two spaces, and the double quote becomes an apostrophe.
TEST_F(StatsTextFiles, NamesLoseTheirCommasAndQuotes)
{
    PLAYER* odd = named_player("O\"Neil, Jr", "Pat");
    batting(odd, 2019, first->team_id, 1, 1);
    export_files();
    const std::vector<std::string> lines = data_lines("player_batting_stats.txt");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("3,O'Neil  Jr,Pat,2019,", 0), 0u) << lines[0];
}

TEST_F(StatsTextFiles, InningsTravelAsInningsAndThirds)
{
    pitching(pitcher, 2019, first->team_id, 187, 2);
    export_files();
    std::vector<std::string> lines = data_lines("player_pitching_stats.txt");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(fields(lines[0])[10], "187.2");
    EXPECT_EQ(fields(lines[0])[44], "7");  // vorp cut to an integer

    // The edited row goes back without any head lines, so the import must not depend on them. Its
    // 45.1 has to be split into 45 innings and 1 third, not read as a decimal fraction.
    std::string edited = lines[0];
    edited.replace(edited.find("187.2"), 5, "45.1");
    write_file("player_pitching_stats.txt", edited + "\n");
    write_file("player_batting_stats.txt", "");
    write_file("player_fielding_stats.txt", "");
    // Both marks are set beforehand so that finding them 0 afterwards proves the import cleared
    // them; values computed from the old lines would otherwise stay in use.
    pitcher->stats_value_computed = pitcher->pitching_stats_value_computed = 1;
    EXPECT_EQ(import_files(), "Import COMPLETE!");
    ASSERT_EQ(pitcher->pitching_lines.count, 1);
    const auto* line = static_cast<const BASIC_PITCHING_STATS*>(pitcher->pitching_lines.get(0));
    EXPECT_EQ(line->ip, 45);
    EXPECT_EQ(line->ipf, 1);
    EXPECT_EQ(line->k, 33);
    EXPECT_EQ(pitcher->stats_value_computed, 0);
    EXPECT_EQ(pitcher->pitching_stats_value_computed, 0);
    export_files();
    lines = data_lines("player_pitching_stats.txt");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(fields(lines[0])[10], "45.1");
}

TEST_F(StatsTextFiles, APlayersLinesAreReplacedOnceAtHisFirstLine)
{
    // Nine fillers take ids 3 to 11, so the next player gets 12. That id begins with the hitter's
    // id 1, so a match on part of the number would show up in the hitter's lines.
    for (int i = 0; i < 9; ++i)
        named_player("Filler", "Fred");
    PLAYER* twelfth = named_player("Twelve", "Tom");
    ASSERT_EQ(twelfth->id, 12);
    batting(twelfth, 2010, first->team_id, 1, 99);
    batting(hitter, 2010, first->team_id, 1, 77);
    // The first row for player 12 drops his 2010 line and the second only adds, which leaves two
    // lines; clearing at each row would leave one. The row for the unknown id 999 is passed over
    // without failing the import.
    write_file("player_batting_stats.txt",
               "// a comment\n"
               "12,Twelve,Tom,2018,1,5,5,20,18,6,1,0,1,2,3,0,0,2,0,4,0,0,0,0,0,70,1.5,1,,eol\n"
               "12,Twelve,Tom,2019,2,6,6,22,20,7,1,0,1,2,3,0,0,2,0,4,0,0,0,0,0,71,-0.5,1,,eol\n"
               "999,Nobody,Here,2019,2,6,6,22,20,7,1,0,1,2,3,0,0,2,0,4,0,0,0,0,0,71,0,1,,eol\n");
    write_file("player_pitching_stats.txt", "");
    write_file("player_fielding_stats.txt", "");
    EXPECT_EQ(import_files(), "Import COMPLETE!");
    ASSERT_EQ(twelfth->batting_lines.count, 2);
    const auto* a = static_cast<const BASIC_BATTING_STATS*>(twelfth->batting_lines.get(0));
    const auto* b = static_cast<const BASIC_BATTING_STATS*>(twelfth->batting_lines.get(1));
    EXPECT_EQ(a->year, 2018);
    EXPECT_EQ(a->h, 6);
    EXPECT_EQ(a->pitches_seen, 70);
    EXPECT_DOUBLE_EQ(a->vorp, 1.5);
    // The file has no split column, so the import itself must supply split 1; without it the next
    // export would skip the line.
    EXPECT_EQ(a->split_id, 1);
    EXPECT_EQ(b->year, 2019);
    EXPECT_EQ(b->team_id, 2);
    EXPECT_EQ(hitter->batting_lines.count, 1) << "a player the file does not name keeps his lines";
}

TEST_F(StatsTextFiles, LevelComesFromTheTeamElseTheFile)
{
    second->level = 0;
    // All three rows claim level 4. The first team's own level 1 wins, the second team has level 0
    // and so takes the file's 4, and team 77 does not exist, which gives level 1 despite the file.
    write_file("player_batting_stats.txt",
               "1,R,S,2019,1,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,4,,eol\n"
               "1,R,S,2019,2,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,4,,eol\n"
               "1,R,S,2019,77,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,4,,eol\n");
    write_file("player_pitching_stats.txt", "");
    write_file("player_fielding_stats.txt", "");
    EXPECT_EQ(import_files(), "Import COMPLETE!");
    ASSERT_EQ(hitter->batting_lines.count, 3);
    EXPECT_EQ(static_cast<const BASIC_BATTING_STATS*>(hitter->batting_lines.get(0))->level_id, 1);
    EXPECT_EQ(static_cast<const BASIC_BATTING_STATS*>(hitter->batting_lines.get(1))->level_id, 4);
    EXPECT_EQ(static_cast<const BASIC_BATTING_STATS*>(hitter->batting_lines.get(2))->level_id, 1);
}

TEST_F(StatsTextFiles, MinorLeagueFilesKeepTheLevelOneLines)
{
    TEAM* farm = named_team("Capital City", "Goofballs");
    farm->level = 3;
    batting(hitter, 2019, first->team_id, 1, 12);
    batting(hitter, 2019, farm->team_id, 3, 40);
    // Team 3 is the farm team. Its 40-hit line gives way to the 8-hit row, while the 12-hit level
    // 1 line stays and keeps its place ahead of the new one.
    write_file("minor_batting.csv", "1,Rivers,Sam,2019,3,1,1,1,1,8,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,3,,eol\n");
    write_file("minor_pitching.csv", "");
    write_file("minor_fielding.csv", "");
    EXPECT_EQ(import_files(STATS_FILES_MINOR_CSV), "Import COMPLETE!");
    ASSERT_EQ(hitter->batting_lines.count, 2);
    EXPECT_EQ(static_cast<const BASIC_BATTING_STATS*>(hitter->batting_lines.get(0))->h, 12);
    EXPECT_EQ(static_cast<const BASIC_BATTING_STATS*>(hitter->batting_lines.get(1))->h, 8);
    EXPECT_EQ(static_cast<const BASIC_BATTING_STATS*>(hitter->batting_lines.get(1))->level_id, 3);
}

TEST_F(StatsTextFiles, AMissingFileStopsTheImportAfterTheKindsBeforeIt)
{
    batting(hitter, 2019, first->team_id, 1, 12);
    // The pitching file is deliberately not written. Hits going from 12 to 3 show that the batting
    // import stays applied after the failure.
    write_file("player_batting_stats.txt",
               "1,Rivers,Sam,2019,1,1,1,1,1,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,,eol\n");
    const std::string result = import_files();
    EXPECT_EQ(result, "ERROR: Could not open file:\n " + path("player_pitching_stats.txt"));
    ASSERT_EQ(hitter->batting_lines.count, 1);
    EXPECT_EQ(static_cast<const BASIC_BATTING_STATS*>(hitter->batting_lines.get(0))->h, 3);
}

TEST_F(StatsTextFiles, ADamagedFileIsRefusedWholeAndChangesNothing)
{
    struct CASE {
        const char* why;
        const char* second_line;
        const char* refusal;
    };
    const CASE cases[] = {
        {"a short row", "1,Rivers,Sam,2019,1,1,1\n", "has 7 fields, not 28"},
        {"a word in a number column", "1,Rivers,Sam,2019,1,1,1,1,1,many,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,,eol\n",
         "has no number in column 9 (h)"},
        {"a file cut inside its last line", "1,Rivers,Sam,2019,1,1,1,1,1,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1",
         "has no line end"},
    };
    batting(hitter, 2019, first->team_id, 1, 12);
    for (const CASE& c : cases) {
        // The first row is valid and would set 3 hits. Finding 12 afterwards proves that no row is
        // applied until the whole file has been read, and it lets the next case start from the
        // same state.
        write_file("player_batting_stats.txt",
                   std::string("1,Rivers,Sam,2019,1,1,1,1,1,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,,eol\n") +
                       c.second_line);
        const std::string result = import_files();
        EXPECT_EQ(result.rfind("ERROR: Line 2 of player_batting_stats.txt ", 0), 0u) << c.why << ": " << result;
        EXPECT_NE(result.find(c.refusal), std::string::npos) << c.why << ": " << result;
        ASSERT_EQ(hitter->batting_lines.count, 1) << c.why;
        EXPECT_EQ(static_cast<const BASIC_BATTING_STATS*>(hitter->batting_lines.get(0))->h, 12) << c.why;
    }
}

TEST_F(StatsTextFiles, AFailedWriteIsReported)
{
    // Each row takes over 70 bytes, so 300 of them go well past the 4096-byte limit and the write
    // has to fail partway. The years 1800 to 2099 fit in 16 bits.
    for (int i = 0; i < 300; ++i)
        batting(hitter, int16_t(1800 + i), first->team_id, 1, 12);
    const std::string expected = "Could not create file:\n " + path("player_batting_stats.txt");
    const int code = run_with_file_size_limit(4096, [&] { return export_files() == expected ? 0 : 1; });
    EXPECT_EQ(code, 0);
}

TEST_F(StatsTextFiles, ExportAndImportGiveTheSameLines)
{
    batting(hitter, 2019, first->team_id, 1, 12)->sf = 3;
    BASIC_PITCHING_STATS* line = pitching(pitcher, 2019, second->team_id, 100, 1);
    line->hld = 4;
    line->rs = 120;
    line->vorp = 7.0;
    auto* fielding = new BASIC_FIELDING_STATS;
    fielding->year = 2019;
    fielding->team_id = first->team_id;
    fielding->league_id = 1;
    fielding->level_id = 1;
    fielding->position = 6;
    fielding->ip = 800;
    fielding->ipf = 2;
    fielding->rto = 5;
    fielding->plays_base = 17;
    hitter->fielding_lines.add(fielding);
    export_files();
    // The first export is kept in memory because the second one overwrites the same files.
    // Comparing text with text leaves out what the first export already rounded, such as 2.25 to
    // 2.2.
    const std::vector<std::string> before[3] = {read_lines("player_batting_stats.txt"),
                                                read_lines("player_pitching_stats.txt"),
                                                read_lines("player_fielding_stats.txt")};
    // A refused import would leave the old lines in place and the comparison would pass without
    // testing anything, so the test stops here unless the import completed.
    ASSERT_EQ(import_files(), "Import COMPLETE!");
    EXPECT_EQ(static_cast<const BASIC_FIELDING_STATS*>(hitter->fielding_lines.get(0))->plays_base, 17);
    export_files();
    EXPECT_EQ(read_lines("player_batting_stats.txt"), before[0]);
    EXPECT_EQ(read_lines("player_pitching_stats.txt"), before[1]);
    EXPECT_EQ(read_lines("player_fielding_stats.txt"), before[2]);
}

}  // namespace
