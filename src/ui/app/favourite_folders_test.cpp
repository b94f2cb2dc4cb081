#include "ui/app/favourite_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

FOLDER folder_at(const fs::path& path)
{
    FOLDER folder;
    EXPECT_TRUE(folder.set_path_if_exists(path.c_str())) << path;
    return folder;
}

TEST(FavouriteFolders, BuiltInEntriesInOrderWithoutCreatingFolders)
{
    const char* tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_favourites_XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    fs::path root = pattern;
    fs::create_directories(root / "custom" / "logos");
    fs::create_directories(root / "custom" / "ballcaps");
    fs::create_directories(root / "app");
    fs::create_directories(root / "saves");
    FOLDER custom = folder_at(root / "custom");
    FOLDER app = folder_at(root / "app");
    FOLDER saves = folder_at(root / "saves");
    add_path_macro("$MYCUSTDATA", &custom);
    add_path_macro("$MYAPP", &app);
    add_path_macro("$SAVEDGAMES", &saves);

    init_favourite_folders();
    init_favourite_folders();  // rebuilding replaces, never appends

    struct EXPECTED {
        const char* name;
        fs::path path;
        uint8_t image_folder;
    };
    const EXPECTED expected[] = {
        {"Data Folder", root / "custom", 0},
        {"Program Folder", root / "app", 0},
        {"Saved Games", root / "saves", 0},
        {"Quickstart Games", root / "custom", 0},  // missing: the walk stops in the data folder
        {"Schedules", root / "custom", 0},
        {"Logos", root / "custom" / "logos", 1},
        {"Logo Templates", root / "custom", 0},
        {"Caps", root / "custom" / "ballcaps", 0},
        {"Jerseys", root / "custom", 0},
    };
    ASSERT_EQ(favourite_folders.count, int32_t(std::size(expected)));
    for (int32_t i = 0; i < favourite_folders.count; ++i) {
        auto* entry = static_cast<FAVOURITE_FOLDER*>(favourite_folders.get(i));
        EXPECT_STREQ(entry->name.c_str(), expected[i].name);
        EXPECT_EQ(fs::path(entry->folder.path), expected[i].path) << expected[i].name;
        EXPECT_EQ(entry->image_folder, expected[i].image_folder) << expected[i].name;
        EXPECT_EQ(entry->flag, 0);
    }
    for (const char* name : {"quickstart_games", "schedules", "logo_templates", "jerseys"})
        EXPECT_FALSE(fs::exists(root / "custom" / name)) << name;

    clear_favourite_folders();
    EXPECT_EQ(favourite_folders.count, 0);
    fs::remove_all(root);
}

}  // namespace
