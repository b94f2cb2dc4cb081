#include "ui/help/help_engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ui/wm/skin_test_support.h"

namespace fs = std::filesystem;

namespace {

class HelpEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = make_scratch_user_folders("help_engine");
        ASSERT_FALSE(root.empty());
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
};

// The engine makes its three folders in the user's custom data and reads
// the page name conversions: a pair a line, split at the first tab, each
// side trimmed, a line without both sides skipped.
TEST_F(HelpEngine, MakesItsFoldersAndReadsTheConversionsItKeeps)
{
    fs::create_directories(root / "custom" / "misc");
    {
        std::ofstream file(root / "custom" / "misc" / "conversions.txt", std::ios::binary);
        file << "team_page\tTeam_Page\n"
             << "  roster . lineups \t  Lineups and depth \r\n"
             << "no tab on this line\n"
             << "\tno from\n"
             << "no to\t   \n"
             << "\n"
             << "split\tat\tthe first tab\n"
             << std::string(1100, 'x') << "\tcut\n"
             << "last\tline";
    }
    HELP_ENGINE engine;
    EXPECT_TRUE(engine.folders_ready);
    for (const char* folder : {"help", "help/templates", "help/duva14"})
        EXPECT_TRUE(fs::is_directory(root / "custom" / folder)) << folder;
    EXPECT_EQ(fs::path(engine.templates_folder.path), root / "custom" / "help" / "templates");
    const struct {
        const char* from;
        const char* to;
    } expected[] = {
        {"team_page", "Team_Page"},
        {"roster . lineups", "Lineups and depth"},
        {"split", "at\tthe first tab"},
        {"last", "line"},
    };
    ASSERT_EQ(engine.conversions.count, int32_t(std::size(expected)));
    for (int32_t i = 0; i < engine.conversions.count; ++i) {
        const auto* pair = static_cast<const HELP_CONVERSION*>(engine.conversions.get(i));
        EXPECT_STREQ(pair->from.c_str(), expected[i].from) << i;
        EXPECT_STREQ(pair->to.c_str(), expected[i].to) << i;
        EXPECT_EQ(pair->value, 0);
    }
    EXPECT_FALSE(engine.conversions_changed);
    EXPECT_EQ(engine.topics.count, 0) << "the start-up fills the topic table, not the constructor";

    // Read again, the list starts over; without the file it is empty.
    EXPECT_TRUE(engine.load_conversions());
    EXPECT_EQ(engine.conversions.count, int32_t(std::size(expected)));
    fs::remove(root / "custom" / "misc" / "conversions.txt");
    EXPECT_TRUE(engine.load_conversions());
    EXPECT_EQ(engine.conversions.count, 0);
}

}  // namespace
