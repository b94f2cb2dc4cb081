/*
 * Checks the start page with its list of leagues and the index page of a single league, reading
 * both back from the files written. The suite builds one kit and adds leagues that bring out the
 * edge cases: a young league with a parent and one sub-league, and two deleted leagues, with and
 * without a past. Templates are swapped for ones that echo their tokens between a marker and an
 * end character, so that lines_of can cut the rows out and echoed can read single fields. The
 * tests share the kit, and changes to league 1 are not undone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_history.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "reports/history/history_report.h"
#include "reports/testing/history_test_kit.h"
#include "reports/testing/report_test_kit.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> INDEX_LINE = {"ID",     "Name",           "Level", "FromTo", "ParentLeagueID",
                                             "ParentLeagueName", "CLASS"};
// Both row templates are echoed with the full two-set list, so a test can also see that the second
// set stayed empty.
const std::vector<std::string> LEAGUE_LINE = {
    "Year",          "League_ID",    "Lg1_Abbr",   "Lg1_ID", "LgAvg1", "LgERA1", "Champion1_Name",
    "Champion1_ID",  "LINKCLASS1",   "Lg2_Abbr",   "Lg2_ID", "LgAvg2", "LgERA2", "Champion2_Name",
    "Champion2_ID",  "LINKCLASS2",   "CLASS"};

// The lines of a page that begin with the marker.
std::vector<std::string> lines_of(const std::string& text, const std::string& marker)
{
    // Takes the text between a marker and the next \x01, and finds several in one line:
    // "@2|ab\x01@2|cd\x01" with marker "@2|" gives "ab" and "cd". Without an end character the
    // length becomes huge and substr stops at the end of the line.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        for (size_t at = line.find(marker); at != std::string::npos; at = line.find(marker, at + 1))
            lines.push_back(line.substr(at + marker.size(), line.find('\x01', at + 1) - at - marker.size()));
    return lines;
}

}  // namespace

// The kit and the added leagues are built once for the suite, and SetUp fails a test early if
// there is no kit.
class HistoryIndex : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        kit = small_report_league().release();
        if (!kit)
            return;
        // Three past seasons before 2013 make league 1 run from 2010 to 2013.
        add_report_past_seasons(kit->league, 3);
        WORLD* world = kit->database->world;
        // A league in its first season with one sub-league, and two deleted
        // ones: with and without past seasons.
        auto* young = new LEAGUE();
        young->league_id = 7;
        young->name.set("Young <League>");
        young->abbr.set("YL");
        young->league_level = 2;
        // League 1 is the parent, which fills the two parent columns on the start page.
        young->parent_league_id = 1;
        young->season_year = 2013;
        young->add_sub_league();
        young->add_division(0);
        // Left empty so that the page has to fall back on the league's own YL.
        young->get_sub_league(0)->abbr.set("");
        // The final round's name sits at the index playoff_rounds. Its ampersand also shows
        // whether the hint is escaped.
        young->round_names[young->playoff_rounds].set("Final & Cup");
        world->leagues.add(young);
        for (const char* name : {"Young A", "Young B"}) {
            auto* team = new TEAM(name, "YA", "");
            team->league_id = 7;
            kit->database->add_team(team);
            young->get_sub_league(0)->get_division(0)->add_team_id(team->team_id);
        }
        for (int32_t id : {8, 9}) {
            auto* gone = new LEAGUE();
            gone->league_id = id;
            gone->name.set(id == 8 ? "Gone Empty" : "Gone With Past");
            gone->deleted = 1;
            // The 1999 entry is what separates the two deleted leagues: 9 is listed because of it,
            // while 8 has none and is left out.
            if (id == 9) {
                auto* entry = new LEAGUE_HISTORY();
                entry->year = 1999;
                gone->histories.add(entry);
            }
            world->leagues.add(gone);
        }
    }
    static void TearDownTestSuite()
    {
        delete kit;
        kit = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(kit); }
    fs::path history() const { return kit->html() / "history"; }

    static SMALL_REPORT_LEAGUE* kit;
};

SMALL_REPORT_LEAGUE* HistoryIndex::kit = nullptr;

TEST_F(HistoryIndex, StartPageListsTheLeagues)
{
    ECHO_TEMPLATES echo({{"history_index_dataline.tpl", "@" + echo_of(INDEX_LINE) + "\x01\n"}});
    // Type 52 is the start page, which needs no league, so the ids are passed as -1.
    const std::string text = read_report_file(history() / make_history_report(nullptr, 52, -1, -1, -1, -1, -1, 0, 0, -1).c_str());
    const std::vector<std::string> lines = lines_of(text, "@");
    // Leagues 1, 7 and 9 appear; 8 is deleted and has no past.
    ASSERT_EQ(lines.size(), 3u) << text;
    EXPECT_EQ(echoed(lines[0], "ID"), "1");
    EXPECT_EQ(echoed(lines[0], "Name"), "Kit &amp; &quot;League&quot; &lt;One&gt;");
    EXPECT_EQ(echoed(lines[0], "Level"), "ML");
    EXPECT_EQ(echoed(lines[0], "FromTo"), "2010-2013");
    // The row of a league without a parent leaves both parent fields unset.
    EXPECT_EQ(echoed(lines[0], "ParentLeagueID"), "");
    EXPECT_EQ(echoed(lines[0], "CLASS"), "g");
    EXPECT_EQ(echoed(lines[1], "ID"), "7");
    // With no history entries, the first year falls back to the current season.
    EXPECT_EQ(echoed(lines[1], "FromTo"), "2013-2013");
    EXPECT_EQ(echoed(lines[1], "Level"), "AAA");
    EXPECT_EQ(echoed(lines[1], "ParentLeagueID"), "1");
    EXPECT_EQ(echoed(lines[1], "ParentLeagueName"), "Kit &amp; &quot;League&quot; &lt;One&gt;");
    EXPECT_EQ(echoed(lines[1], "CLASS"), "");
    EXPECT_EQ(echoed(lines[2], "Name"), "Gone With Past");
    // This suite sets no season_year on league 9, so the range ends in the value the object
    // already had.
    EXPECT_EQ(echoed(lines[2], "FromTo"), "1999-2013");
    EXPECT_EQ(echoed(lines[2], "CLASS"), "g");
}

// Four seasons of two sub-leagues, the oldest recorded with one: totals,
// pennant winners and the champion in bold, the current season without a
// champion.
TEST_F(HistoryIndex, LeagueIndexOfTwoSubLeagues)
{
    // The markers @2| and @1| tell which of the two row templates was used, so a row from the
    // wrong one cannot pass unnoticed.
    ECHO_TEMPLATES echo({{"history_league_index_dataline2.tpl", "@2|" + echo_of(LEAGUE_LINE) + "\x01\n"},
                         {"history_league_index_dataline1.tpl", "@1|" + echo_of(LEAGUE_LINE) + "\x01\n"},
                         {"history_league_index_table_start.tpl",
                          "START|" + echo_of({"TITLE", "TITLE_UPPER", "SUBTITLE", "SUBTITLE_UPPER"}) + "\n"},
                         {"history_hint_line.tpl", "HINT|" + echo_of({"HINT"}) + "\n"}});
    LEAGUE* league = kit->league;
    league->get_sub_league(0)->abbr.set("NU");
    // The abbreviation and the final round's name are emptied to bring out their fallbacks: the
    // league's abbreviation and "World Championship".
    league->get_sub_league(1)->abbr.set("");
    league->round_names[league->playoff_rounds].set("");
    const std::string text = read_report_file(history() / make_history_report(nullptr, 53, 1, -1, -1, -1, -1, 0, 0, -1).c_str());
    // Writing the page changes the model: the sub-league now holds the abbreviation itself.
    EXPECT_STREQ(league->get_sub_league(1)->abbr.c_str(), "K&L") << "the league's abbreviation is stored";
    const std::vector<std::string> lines = lines_of(text, "@2|");
    ASSERT_EQ(lines.size(), 4u) << text;
    EXPECT_TRUE(lines_of(text, "@1|").empty());
    for (int32_t i = 0; i < 4; ++i) {
        const std::string& line = lines[i];
        const int32_t year = 2010 + i;
        EXPECT_EQ(echoed(line, "Year"), std::to_string(year));
        EXPECT_EQ(echoed(line, "League_ID"), "1");
        EXPECT_EQ(echoed(line, "Lg1_Abbr"), "NU");
        EXPECT_EQ(echoed(line, "Lg1_ID"), "0");
        EXPECT_EQ(echoed(line, "CLASS"), i % 2 ? "" : "g");
        // Expected winners and champions come from the league's own methods, so the test checks
        // how they are printed and not how they are found.
        const int32_t champion = league->get_champion(year);
        for (int32_t s = 0; s < 2; ++s) {
            const std::string n = std::to_string(s + 1);
            // The league has two sub-leagues today, so the wide template is used, but the 2010
            // entry records one and the second set stays empty.
            if (s == 1 && year == 2010) {
                EXPECT_EQ(echoed(line, "Lg2_Abbr"), "") << "2010 had one sub-league";
                EXPECT_EQ(echoed(line, "Champion2_ID"), "");
                continue;
            }
            const int32_t winner = league->get_sub_league_winner(year, s);
            EXPECT_EQ(echoed(line, "Champion" + n + "_ID"), std::to_string(winner)) << year;
            EXPECT_EQ(echoed(line, "LINKCLASS" + n), winner == champion ? "bold" : "a1") << year << " " << s;
            // Past seasons must have a real pennant winner; otherwise "0" compared with "0" would
            // pass above without proving anything.
            if (year < 2013) {
                EXPECT_GT(winner, 0) << year << " " << s;
            }
        }
    }
    // 2012: 5100 at-bats, 1310 + s hits; 1440 innings, 620 + s earned runs.
    EXPECT_EQ(echoed(lines[2], "LgAvg1"), ".257");
    // 620 * 9 / 1440 = 3.875, printed as 3.88. The averages are 1310 / 5100 = .2569 and 1311 /
    // 5100 = .2571, which both round to .257.
    EXPECT_EQ(echoed(lines[2], "LgERA1"), "3.88");
    EXPECT_EQ(echoed(lines[2], "LgAvg2"), ".257");
    EXPECT_EQ(echoed(lines[2], "Lg2_Abbr"), "K&amp;L");
    EXPECT_EQ(echoed(lines[2], "Lg2_ID"), "1");
    // One final winner per season: exactly one bold pennant in the past.
    for (int32_t i = 1; i < 3; ++i)
        EXPECT_NE(echoed(lines[i], "LINKCLASS1"), echoed(lines[i], "LINKCLASS2")) << 2010 + i;
    // The season in progress has no pennant winner, so the name is a single blank and not an empty
    // text.
    EXPECT_EQ(echoed(lines[3], "Champion1_Name"), " ");
    EXPECT_EQ(echoed(lines[3], "Champion1_ID"), "0");
    EXPECT_EQ(echoed(lines[3], "LINKCLASS1"), "bold") << "no pennant and no champion count as equal";
    EXPECT_EQ(echoed(text, "TITLE"), "Kit &amp; &quot;League&quot; &lt;One&gt;");
    // The upper-case tokens are separate values, raised by the report code and not by the
    // template.
    EXPECT_EQ(echoed(text, "SUBTITLE_UPPER"), "HISTORY INDEX");
    EXPECT_EQ(echoed(text, "HINT"), "Bold indicates World Championship Champion");
}

TEST_F(HistoryIndex, LeagueInItsFirstSeasonWithOneSubLeague)
{
    ECHO_TEMPLATES echo({{"history_league_index_dataline2.tpl", "@2|" + echo_of(LEAGUE_LINE) + "\x01\n"},
                         {"history_league_index_dataline1.tpl", "@1|" + echo_of(LEAGUE_LINE) + "\x01\n"},
                         {"history_hint_line.tpl", "HINT|" + echo_of({"HINT"}) + "\n"}});
    const std::string text = read_report_file(history() / make_history_report(nullptr, 53, 7, -1, -1, -1, -1, 0, 0, -1).c_str());
    const std::vector<std::string> lines = lines_of(text, "@1|");
    // Without past seasons the loop over the years runs once, for 2013.
    ASSERT_EQ(lines.size(), 1u) << text;
    EXPECT_TRUE(lines_of(text, "@2|").empty());
    EXPECT_EQ(echoed(lines[0], "Year"), "2013");
    EXPECT_EQ(echoed(lines[0], "Lg1_Abbr"), "YL");
    // Neither a pennant winner nor a champion exists yet, and the two zeros compare as equal.
    EXPECT_EQ(echoed(lines[0], "LINKCLASS1"), "bold");
    EXPECT_EQ(echoed(lines[0], "Champion1_Name"), " ");
    EXPECT_EQ(echoed(lines[0], "Lg2_Abbr"), "");
    EXPECT_EQ(echoed(text, "HINT"), "Bold indicates Final &amp; Cup Champion");
    // An unknown league: head and foot alone.
    const std::string unknown = read_report_file(history() / make_history_report(nullptr, 53, 999, -1, -1, -1, -1, 0, 0, -1).c_str());
    // League 999 does not exist, so the table code stops before its first write, with no rows and
    // no hint, while the closing html tag still shows that the page was finished.
    EXPECT_TRUE(lines_of(unknown, "@1|").empty());
    EXPECT_EQ(unknown.find("HINT|"), std::string::npos);
    EXPECT_NE(unknown.find("</html>"), std::string::npos);
}
