// Choosing a game's custom data folder: only an existing directory is
// taken, for one of the five kinds, and a refused choice keeps the folder
// the game had.

#include "model/database/custom_folders.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/database/database.h"
#include "platform/folder.h"

namespace {

namespace fs = std::filesystem;

std::string fresh_folder(const char* name)
{
    const fs::path path = fs::path(::testing::TempDir()) / "custom_folders" / name;
    fs::remove_all(path);
    fs::create_directories(path);
    return fs::canonical(path).string();
}

TEST(CustomFolders, OnlyAnExistingDirectoryOfAKnownKindIsTakenAndARefusalKeepsTheOldFolder)
{
    const std::string first = fresh_folder("first");
    const std::string second = fresh_folder("second");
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
