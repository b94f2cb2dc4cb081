#include "platform/player_history_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/folder.h"

namespace fs = std::filesystem;

namespace {

class PlayerHistory : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tmp = getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_history_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
    }

    void TearDown() override { fs::remove_all(root); }

    void write_history(int32_t id, const std::string& bytes)
    {
        std::ofstream(root / ("player_" + std::to_string(id) + "_history.txt"), std::ios::binary) << bytes;
    }

    std::string read_history(int32_t id)
    {
        std::ifstream in(root / ("player_" + std::to_string(id) + "_history.txt"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string shown(int32_t id, int category)
    {
        return get_player_history_text(&folder, id, category).c_str();
    }

    fs::path root;
    FOLDER folder;
};

TEST_F(PlayerHistory, EntriesOfOneDateShareALine)
{
    write_history(7,
                  "20140704\t[G]Signed a contract\n"
                  "20140704\t[A]Hit for the cycle\n"
                  "20140704\t[I]Sprained ankle\n"
                  "20140705\t[W]Player of the week\n"
                  "20140704\t[G]Back in the lineup\n");
    EXPECT_EQ(shown(7, PLAYER_HISTORY_COMPLETE),
              "07/04/2014: Signed a contract ... Hit for the cycle ... Sprained ankle\n"
              "07/05/2014: Player of the week\n"
              "07/04/2014: Back in the lineup");
    // The filter decides before entries are joined.
    EXPECT_EQ(shown(7, PLAYER_HISTORY_GENERAL),
              "07/04/2014: Signed a contract ... Back in the lineup");
    EXPECT_EQ(shown(7, PLAYER_HISTORY_AWARDS), "07/05/2014: Player of the week");
    EXPECT_EQ(shown(7, PLAYER_HISTORY_SCOUTING), "No history data found");
}

TEST_F(PlayerHistory, TagsAndKeywordsPickTheCategory)
{
    struct {
        const char* entry;
        int category;  // -1: only in the complete history
    } cases[] = {
        // Tags decide whatever the text says.
        {"[G]Won the batting title", PLAYER_HISTORY_GENERAL},
        {"[A]Scouted by the Hawks", PLAYER_HISTORY_ACCOMPLISHMENTS},
        {"[W]Traded", PLAYER_HISTORY_AWARDS},
        {"[I]Placed on waivers", PLAYER_HISTORY_INJURIES},
        {"[S]Hit a homer", PLAYER_HISTORY_SCOUTING},
        {"[X]Hit a homer", -1},
        {"[g]Hit a homer", -1},
        // Untagged: the award keywords are tried first.
        {"Got an AWARD as he wins the pennant", PLAYER_HISTORY_AWARDS},
        {"Voted to the all-star team", PLAYER_HISTORY_AWARDS},
        {"Named pitcher of the month", PLAYER_HISTORY_AWARDS},
        {"Was selected first overall", PLAYER_HISTORY_AWARDS},
        {"Team wins again", PLAYER_HISTORY_AWARDS},
        {"20-game hitting streak", PLAYER_HISTORY_ACCOMPLISHMENTS},
        {"Homered against the Lions", PLAYER_HISTORY_ACCOMPLISHMENTS},
        {"Hit his 300th homer", PLAYER_HISTORY_ACCOMPLISHMENTS},
        {"Placed on the 15-day list", PLAYER_HISTORY_INJURIES},
        {"Injured his knee", PLAYER_HISTORY_ACCOMPLISHMENTS},  // " his " comes first
        {"Knee injury", PLAYER_HISTORY_INJURIES},
        {"Scouting report: good arm", PLAYER_HISTORY_SCOUTING},
        {"Signed a contract", PLAYER_HISTORY_GENERAL},
        {"Winsome smile", PLAYER_HISTORY_GENERAL},
    };
    for (const auto& c : cases) {
        write_history(3, std::string("20140704\t") + c.entry + "\n");
        EXPECT_NE(shown(3, PLAYER_HISTORY_COMPLETE), "No history data found") << c.entry;
        for (int category = 1; category <= 5; ++category)
            EXPECT_EQ(shown(3, category) != "No history data found", category == c.category)
                << c.entry << " in category " << category;
    }
}

TEST_F(PlayerHistory, LineLayout)
{
    struct {
        const char* file;
        const char* complete;
    } cases[] = {
        {"20140704 typed with a blank\n", "07/04/2014: typed with a blank"},
        {"20140704\t[W]Cy Young\n", "07/04/2014: Cy Young"},
        {"20140704\t[X]odd tag\n", "07/04/2014: odd tag"},
        {"20140704\t[W\n", "07/04/2014: "},
        {"20140704\t[\n", "07/04/2014: "},
        {"20140704\t\n", "07/04/2014: "},
        {"20130230\tFebruary 30\n", ": February 30"},
        {"20120229\tLeap day\n", "02/29/2012: Leap day"},
        {"20141304\tMonth 13\n", ": Month 13"},
        {"abcdefgh\tNot a date\n", ": Not a date"},
        {"20140704\r\n20140704-dash\n\n2014070\n", "No history data found"},
        {"", "No history data found"},
        {"\t\tDraft log style\n", "No history data found"},
    };
    for (const auto& c : cases) {
        write_history(9, c.file);
        EXPECT_EQ(shown(9, PLAYER_HISTORY_COMPLETE), c.complete) << c.file;
    }
}

TEST_F(PlayerHistory, MissingFileOrFolder)
{
    EXPECT_EQ(shown(404, PLAYER_HISTORY_COMPLETE), "No history data found");
    EXPECT_STREQ(get_player_history_text(nullptr, 1, 0).c_str(), "No history data found");
    EXPECT_STREQ(get_player_history_raw_text(&folder, 404).c_str(), "");
    EXPECT_STREQ(get_player_history_raw_text(nullptr, 404).c_str(), "");
}

TEST_F(PlayerHistory, ReportAnchorsBecomeLinkMarks)
{
    write_history(5,
                  "20140704\t[A]Homered off <a href=\"../players/player_12.html\">Al Smith</a>, "
                  "<a href=\"../players/player_13.html\">Bo Jones</a> of the "
                  "<a href=\"../teams/team_4.html\">Lions</a>\n"
                  "20140705\t[G]Met <a href=\"../coaches/coach_2.html\">Cy Bell</a>, see "
                  "<a href=\"../../../../../help/help_9.html\">trades</a>\n"
                  "20140706\t[G]Broken <a href=\"../players/player_1.html\">Ed\n");
    EXPECT_EQ(shown(5, PLAYER_HISTORY_COMPLETE),
              "07/04/2014: Homered off <Al Smith:player#12>, <Bo Jones:player#13> of the "
              "<Lions:team#4>\n"
              "07/05/2014: Met <Cy Bell:coach#2>, see <trades:help#9>\n"
              "07/06/2014: Broken <a href=\"../players/player_1.html\">Ed");
}

TEST_F(PlayerHistory, RawTextForTheEditorAndBack)
{
    write_history(8,
                  "20140704\t[W]Award\twith a tab inside\n"
                  "20140705\tPlaced on the list\r\n"
                  "free text typed by hand\n");
    KELM_STRING raw = get_player_history_raw_text(&folder, 8);
    EXPECT_STREQ(raw.c_str(),
                 "20140704 [W]Award\twith a tab inside\n"
                 "20140705 Placed on the list\n"
                 "free text typed by hand\n");
    std::string before = shown(8, PLAYER_HISTORY_COMPLETE);

    save_player_history_text(&folder, 8, raw.c_str());
    EXPECT_EQ(read_history(8), raw.c_str());
    EXPECT_EQ(shown(8, PLAYER_HISTORY_COMPLETE), before);
    EXPECT_EQ(shown(8, PLAYER_HISTORY_INJURIES), "07/05/2014: Placed on the list");
    EXPECT_FALSE(fs::exists(root / "player_8_history.txt.tmp"));

    // A null text leaves the file alone; an empty one empties it.
    save_player_history_text(&folder, 8, nullptr);
    EXPECT_EQ(read_history(8), raw.c_str());
    save_player_history_text(&folder, 8, "");
    EXPECT_EQ(read_history(8), "");
    EXPECT_EQ(shown(8, PLAYER_HISTORY_COMPLETE), "No history data found");

    // Saving creates a missing file.
    save_player_history_text(&folder, 21, "20140704 [S]Good arm\n");
    EXPECT_EQ(shown(21, PLAYER_HISTORY_SCOUTING), "07/04/2014: Good arm");
}

TEST_F(PlayerHistory, LongLinesStayWhole)
{
    std::string long_entry(9000, 'x');
    std::string file = "20140704\t[G]" + long_entry + "\n20140705\t[G]next\n";
    write_history(6, file);
    EXPECT_EQ(shown(6, PLAYER_HISTORY_COMPLETE), "07/04/2014: " + long_entry + "\n07/05/2014: next");

    KELM_STRING raw = get_player_history_raw_text(&folder, 6);
    EXPECT_EQ(std::string(raw.c_str()), "20140704 [G]" + long_entry + "\n20140705 [G]next\n");
    save_player_history_text(&folder, 6, raw.c_str());
    EXPECT_EQ(read_history(6), raw.c_str());

    // A line exactly filling the read buffer.
    std::string exact = "20140704\t" + std::string(4095 - 9, 'y');
    write_history(6, exact + "\n20140705\tz\n");
    EXPECT_EQ(std::string(get_player_history_raw_text(&folder, 6).c_str()),
              "20140704 " + std::string(4095 - 9, 'y') + "\n20140705 z\n");
}

TEST_F(PlayerHistory, UnicodeSurvivesTheEditor)
{
    // A name with a character beyond Latin-1 travels as an escape run.
    write_history(11, "20140704\t[G]Signed \xC5\x81ukasz and Jos\xC3\xA9\n");
    KELM_STRING raw = get_player_history_raw_text(&folder, 11);
    save_player_history_text(&folder, 11, raw.c_str());
    EXPECT_EQ(read_history(11), "20140704 [G]Signed \xC5\x81ukasz and Jos\xC3\xA9\n");
}

}  // namespace
