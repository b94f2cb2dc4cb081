// Choosing a game's custom data folder: only an existing directory inside
// the game's data folders is taken, for one of the five kinds, and a refused choice keeps the folder
// the game had.

#include "model/database/custom_folders.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "platform/folder.h"

namespace {

namespace fs = std::filesystem;

std::string fresh_folder(const fs::path& root, const char* name)
{
    const fs::path path = root / "custom_folders" / name;
    fs::remove_all(path);
    fs::create_directories(path);
    return fs::canonical(path).string();
}

// The game keeps custom folders inside its data folders only: the custom
// data folder is a scratch one here.
class CustomFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        data = make_scratch_test_folder("custom_data");
        FOLDER folder;
        ASSERT_TRUE(folder.set_path_if_exists(data.c_str()));
        add_path_macro("$MYCUSTDATA", &folder);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(data, ignored);
    }
    SAVED_MACRO saved{"$MYCUSTDATA"};
    fs::path data;
};

TEST_F(CustomFolders, OnlyAnExistingDirectoryOfAKnownKindIsTakenAndARefusalKeepsTheOldFolder)
{
    const std::string first = fresh_folder(data, "first");
    const std::string second = fresh_folder(data, "second");
    // An existing folder the saved game would drop at its next save.
    const std::string outside = fresh_folder(::testing::TempDir(), "outside");
    std::ofstream(fs::path(first) / "plain.txt") << "x\n";
    DATABASE database("Custom.lg");
    // The record is made for a game without one.
    ASSERT_TRUE(set_custom_folder(&database, 3, first.c_str()));
    ASSERT_NE(database.custom_folders[3], nullptr);
    EXPECT_EQ(fs::path(database.custom_folders[3]->path), fs::path(first));
    struct CASE {
        DATABASE* database;
        int32_t index;
        std::string path;
    };
    const CASE refused[] = {
        {nullptr, 3, second},
        {&database, -1, second},
        {&database, DATABASE_CUSTOM_FOLDERS, second},
        {&database, 3, second + "/missing"},
        {&database, 3, first + "/plain.txt"},
        {&database, 3, ""},
        {&database, 3, outside},
    };
    for (const CASE& c : refused) {
        EXPECT_FALSE(set_custom_folder(c.database, c.index, c.path.c_str())) << c.index << " " << c.path;
        EXPECT_EQ(fs::path(database.custom_folders[3]->path), fs::path(first)) << c.path;
    }
    EXPECT_FALSE(set_custom_folder(&database, 3, nullptr));
    // A second choice moves the same record.
    const FOLDER* record = database.custom_folders[3];
    ASSERT_TRUE(set_custom_folder(&database, 3, second.c_str()));
    EXPECT_EQ(database.custom_folders[3], record);
    EXPECT_EQ(fs::path(database.custom_folders[3]->path), fs::path(second));
    for (int32_t i : {0, 1, 2, 4})
        EXPECT_EQ(database.custom_folders[i], nullptr) << i;
}

}  // namespace
