/*
 * Checks both forms of assign_team_nick_names(): without a text it gives nicknames to the clubs of
 * a league in order, with a text it fills only that text. The nickname file is read again on each
 * call, so a test writes its file into the scratch folder first and may replace it between calls.
 * The last test needs no world and looks at the installed list itself.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "model/newgame/team_places_test_world.h"

namespace {

// Gives the clubs nicknames Own0, Own1 and so on, so that a kept nickname can be told from a drawn
// one and traced to its club.
class TeamNickNames : public TeamPlacesWorld {
protected:
    std::vector<TEAM*> named_clubs(int32_t count)
    {
        std::vector<TEAM*> clubs = add_clubs(league, {{count}});
        for (size_t i = 0; i < clubs.size(); ++i)
            clubs[i]->nickname.set(("Own" + std::to_string(i)).c_str());
        return clubs;
    }
};

}  // namespace

// A line is removed from the list once drawn, so 16 clubs and 20 lines must give 16 different
// nicknames whatever the draws are.
TEST_F(TeamNickNames, NoTwoClubsOfALeagueGetTheSameLine)
{
    write_numbered_nick_names(20);
    std::vector<TEAM*> clubs = named_clubs(16);
    database->assign_team_nick_names(league->league_id);
    std::set<std::string> seen;
    for (TEAM* club : clubs) {
        const std::string nickname = club->nickname.c_str();
        // rfind() with position 0 looks only at the start of the text, so this tests for the
        // prefix Nick.
        EXPECT_EQ(nickname.rfind("Nick", 0), 0u) << nickname;
        seen.insert(nickname);
    }
    EXPECT_EQ(seen.size(), 16u);
}

// Ten lines serve the first ten clubs, and 16 - 10 = 6 clubs keep theirs. Which line a club gets
// is random, but which clubs get one is not.
TEST_F(TeamNickNames, ClubsLeftWhenTheLinesRunOutKeepTheirs)
{
    write_numbered_nick_names(10);
    std::vector<TEAM*> clubs = named_clubs(16);
    database->assign_team_nick_names(league->league_id);
    int32_t kept = 0;
    std::set<std::string> drawn;
    for (size_t i = 0; i < clubs.size(); ++i) {
        if (clubs[i]->nickname.c_str() == "Own" + std::to_string(i))
            ++kept;
        else
            drawn.insert(clubs[i]->nickname.c_str());
    }
    EXPECT_EQ(kept, 6);
    EXPECT_EQ(drawn.size(), 10u);
    // The first ten clubs drew, in league order.
    EXPECT_STRNE(clubs[9]->nickname.c_str(), "Own9");
    EXPECT_STREQ(clubs[10]->nickname.c_str(), "Own10");
}

TEST_F(TeamNickNames, WithoutAUsableFileNothingChanges)
{
    // The case without a file has to stay first, since the later ones leave a file in the folder.
    const struct {
        const char* why;
        bool write;
        const char* text;
    } cases[] = {
        {"no file", false, ""},
        {"an empty file", true, ""},
        {"only empty lines and control characters", true, "\n\n\t\r\n\x07\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.write)
            write_nick_names(c.text);
        // The league grows by two clubs in each round; the checks look only at the newest pair.
        std::vector<TEAM*> clubs = named_clubs(2);
        // A run with usable lines clears this mark on a club that keeps its name and city. Without
        // lines the function returns before it reaches the clubs, so the mark must survive.
        clubs[0]->city_placement[0] = 100;
        KELM_STRING out("Stars");
        // One empty script covers both calls, as neither may draw.
        script({});
        database->assign_team_nick_names(league->league_id);
        database->assign_team_nick_names(league->league_id, &out);
        EXPECT_TRUE(script_used_up());
        EXPECT_STREQ(out.c_str(), "Stars");
        EXPECT_STREQ(clubs[0]->nickname.c_str(), "Own0");
        EXPECT_STREQ(clubs[1]->nickname.c_str(), "Own1");
        EXPECT_EQ(clubs[0]->city_placement[0], 100) << "the mark stays for the next step";
    }
}

TEST_F(TeamNickNames, TheUsersFileIsCleanedLineByLine)
{
    // The line is cut at 255 characters, and the other 45 must be read and dropped, or they would
    // turn up as a nickname of their own.
    const std::string long_line(300, 'x');
    // Blank and empty lines, a tab, a carriage return, a bell, a stray
    // escape byte, a line too long and a letter beyond 8 bits (omega).
    write_nick_names("\nRed\tWings\r\n" + long_line + "\nBlue \x07Sox\n   \n\x01\nSt\x01" "ars\n\xCE\xA9mega\n");
    // Random 1..n over the lines that are left, in file order.
    const struct {
        int32_t k;
        std::string nickname;
    } cases[] = {{1, "RedWings"},
                 {2, std::string(255, 'x')},
                 {3, "Blue Sox"},
                 {4, "Stars"},
                 {5, "\x01,03A9\x01mega"}};  // as the text reader gives it
    for (const auto& c : cases) {
        KELM_STRING out;
        // Five lines survive the cleaning, so the draw is made for 1..5. Filling a text does not
        // use up the line, as the next call reads the whole file again.
        script({draw(c.k, 5)});
        database->assign_team_nick_names(league->league_id, &out);
        EXPECT_TRUE(script_used_up()) << c.k;
        EXPECT_EQ(std::string(out.c_str()), c.nickname) << c.k;
    }
}

TEST_F(TeamNickNames, TheCustomDatabaseFolderComesFirst)
{
    // Each file has a single line, so the result tells which file was read and does not depend on
    // the draw.
    write_nick_names("Installed\n");
    const std::string custom = root + "/custom";
    std::filesystem::create_directories(custom);
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // it is read.
    std::ofstream(custom + "/team_nick_names.txt") << "Custom\n";
    database->custom_folders[0] = new FOLDER;  // the database deletes it
    ASSERT_TRUE(database->custom_folders[0]->set_path_if_exists(custom.c_str()));
    KELM_STRING out;
    database->assign_team_nick_names(league->league_id, &out);
    EXPECT_STREQ(out.c_str(), "Custom");
}

TEST(TeamNickNamesFile, TheInstalledListIsLongDistinctAndColourful)
{
    std::ifstream file(installed_data_path() + "/database/team_nick_names.txt");
    ASSERT_TRUE(file.good());
    std::set<std::string> lines;
    std::string line;
    int32_t coloured = 0;
    while (std::getline(file, line)) {
        ASSERT_FALSE(line.empty());
        // Longer lines would be cut by the game's reader, which keeps 255 characters.
        ASSERT_LE(line.size(), 255u);
        // Drawn lines are removed one at a time and not by their text, so a repeated line could
        // give two clubs the same nickname.
        EXPECT_TRUE(lines.insert(line).second) << "repeated: " << line;
        for (const char* word : {"Red", "Blue", "Sea", "Gold"})
            if (line.find(word) != std::string::npos) {
                // Leaving the loop at the first match counts a line once even if it holds two of
                // the words.
                ++coloured;
                break;
            }
    }
    EXPECT_GE(lines.size(), 300u);
    EXPECT_GE(coloured, 20);
}
