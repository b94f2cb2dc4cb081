#include "model/team/team_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/team/team_test_world.h"

namespace {

namespace fs = std::filesystem;

class TeamFileNames : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        root = fs::temp_directory_path() / ("team_file_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        database->league_folder = new FOLDER();
        ASSERT_TRUE(database->league_folder->set_path_if_exists(root.c_str()));
        for (int i = 0; i < 12; ++i)
            team = add_team();
    }
    void TearDown() override
    {
        TeamTestWorld::TearDown();
        fs::remove_all(root);
    }
    void write(const std::string& name, const std::string& text)
    {
        std::ofstream out(root / name, std::ios::binary);
        out << text;
    }

    fs::path root;
    TEAM* team = nullptr;
};

TEST_F(TeamFileNames, ImportedFileGetsTheTimeStamp)
{
    ASSERT_EQ(12, team->team_id);
    EXPECT_EQ("team_12.duva", team_file_name(team));
    write("team_12.duva", "data");
    CALENDAR_DATE when;
    when.set_date(1, 2014, 3);
    when.hour = 9;
    when.minute = 5;
    when.second = 7;
    ASSERT_TRUE(mark_team_file_imported(team, when));
    EXPECT_FALSE(fs::exists(root / "team_12.duva"));
    EXPECT_TRUE(fs::exists(root / "team_12.duva.imported_20140103_090507"));

    // A second file of the same second keeps its name and the first stays.
    write("team_12.duva", "again");
    EXPECT_FALSE(mark_team_file_imported(team, when));
    EXPECT_TRUE(fs::exists(root / "team_12.duva"));
    EXPECT_FALSE(mark_team_file_imported(nullptr, when));
}

TEST_F(TeamFileNames, DeleteRemovesOnlyTheTeamsFile)
{
    write("team_12.duva", "data");
    write("team_1.duva", "other");
    EXPECT_TRUE(delete_team_file(team));
    EXPECT_FALSE(fs::exists(root / "team_12.duva"));
    EXPECT_TRUE(fs::exists(root / "team_1.duva"));
    EXPECT_FALSE(delete_team_file(team));
}

TEST(TeamFileTexts, ResultCodesHaveTheirTexts)
{
    struct CASE {
        int32_t code;
        const char* text;
    };
    const CASE cases[] = {{0, ""},
                          {1, ""},
                          {2, "Wrong game date"},
                          {5, "Wrong build number"},
                          {112, "Could not load minor team data"},
                          {120, "Player id not found in db"},
                          {141, "Couldn't load human manager "},
                          {182, "Couldn't load contract offer"},
                          {183, "Couldn't find contract offer's player id in db"},
                          {999, "Checksum does not match"},
                          {6, "Unknown error"},
                          {-1, "Unknown error"}};
    for (const CASE& c : cases)
        EXPECT_STREQ(c.text, team_file_error_text(c.code)) << c.code;
}

}  // namespace
