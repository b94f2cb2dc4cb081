/*
 * Builds the favourites list against a throwaway folder tree and compares its entries by position,
 * so a changed order in init_favourite_folders fails here as well as a wrong name, path or picture
 * flag. Each test makes its tree, points the path macros at it and only then rebuilds the list.
 * The list and the macros outlive a single test, so both tests register the macros themselves and
 * empty the list at the end.
 */
#include "ui/app/favourite_folders.h"

#include "model/database/database.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Uses EXPECT_TRUE because the ASSERT macros need a function that returns void; a missing folder
// is reported with its path and the test carries on.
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
    // mkdtemp writes the unique name over the X's inside pattern itself, so root can be taken from
    // pattern only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    fs::path root = pattern;
    fs::create_directories(root / "custom" / "logos");
    fs::create_directories(root / "custom" / "ballcaps");
    fs::create_directories(root / "app");
    fs::create_directories(root / "saves");
    FOLDER custom = folder_at(root / "custom");
    FOLDER app = folder_at(root / "app");
    FOLDER saves = folder_at(root / "saves");
    // An entry whose macro is not registered is skipped. Seven of the nine entries start with
    // $MYCUSTDATA and one with each of the other two, so without this line only two would be
    // listed.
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
    // Stops the test on a wrong count, since the loop below uses the list's index on expected and
    // would run past its end.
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

// While a league is open its picture folders follow the built-in ones; a
// league not open, or none, adds nothing.
TEST(FavouriteFolders, AnOpenLeagueAddsItsPictureFolders)
{
    const char* tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_favourites_XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    fs::path root = pattern;
    for (const char* name : {"images", "ballcaps", "jerseys"})
        fs::create_directories(root / "Open.lg" / name);
    FOLDER base = folder_at(root);
    // All three macros can share one folder here, because this test checks the nine built-in
    // entries by their number alone.
    for (const char* macro : {"$MYCUSTDATA", "$MYAPP", "$SAVEDGAMES"})
        add_path_macro(macro, &base);
    FOLDER images = folder_at(root / "Open.lg" / "images");
    FOLDER caps = folder_at(root / "Open.lg" / "ballcaps");
    FOLDER jerseys = folder_at(root / "Open.lg" / "jerseys");
    DATABASE database("Open.lg");
    database.images_folder = &images;
    database.ballcaps_folder = &caps;
    database.jerseys_folder = &jerseys;

    // The open league has to stay the last case: the checks after the loop read the list its
    // rebuild leaves behind, 9 built-in entries plus 3 of the league.
    const struct {
        const char* why;
        DATABASE* current;
        uint8_t is_open;
        int32_t count;
    } cases[] = {
        {"no league", nullptr, 0, 9},
        {"a league read but not open", &database, 0, 9},
        {"an open league", &database, 1, 12},
    };
    for (const auto& c : cases) {
        database.is_open = c.is_open;
        CURRENT_DATABASE_FOR scope(c.current);
        init_favourite_folders();
        EXPECT_EQ(favourite_folders.count, c.count) << c.why;
    }
    struct EXPECTED {
        const char* name;
        fs::path path;
        uint8_t image_folder;
    };
    const EXPECTED league_entries[] = {
        {"League Images", root / "Open.lg" / "images", 1},
        {"League Caps", root / "Open.lg" / "ballcaps", 0},
        {"League Jerseys", root / "Open.lg" / "jerseys", 0},
    };
    ASSERT_EQ(favourite_folders.count, 12);
    for (int32_t i = 0; i < 3; ++i) {
        // The league's entries start right after the built-in ones at 0 to 8, so i from 0 to 2
        // reads 9 to 11.
        auto* entry = static_cast<FAVOURITE_FOLDER*>(favourite_folders.get(9 + i));
        EXPECT_STREQ(entry->name.c_str(), league_entries[i].name);
        EXPECT_EQ(fs::path(entry->folder.path), league_entries[i].path) << league_entries[i].name;
        EXPECT_EQ(entry->image_folder, league_entries[i].image_folder) << league_entries[i].name;
    }

    clear_favourite_folders();
    // The three folders are locals of this test, so the database's pointers to them are cleared
    // before it is destroyed.
    database.images_folder = database.ballcaps_folder = database.jerseys_folder = nullptr;
    database.is_open = 0;
    fs::remove_all(root);
}

}  // namespace
