/*
 * Checks the chooser's rules without opening a dialog. Tests that need a disk use a fixture with a
 * temporary folder of their own, where they create files, list them and store recent and favourite
 * paths through CONFIG_FILE. The rules that work on text, visited paths or click times alone are
 * tested without it, mostly from tables of inputs and expected results. Several tests call the
 * same function repeatedly on one object, so the order of those calls is part of what they check.
 */
#include "ui/framework/file_chooser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class FileChooserFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the generated name over the X characters, so the pattern has to be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/file_chooser_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
    }
    void TearDown() override { fs::remove_all(root); }

    void touch(const std::string& name) { std::ofstream(root / name) << "x"; }
    // Marks folders with a leading slash. A file name cannot contain one, so the mark is
    // unambiguous when a test separates folders from files.
    std::vector<std::string> names(const FILE_CHOOSER_LISTING& listing)
    {
        std::vector<std::string> out;
        for (const FILE_ENTRY& entry : listing.entries)
            out.push_back(std::string(entry.is_directory ? "/" : "") + entry.name.c_str());
        return out;
    }
    // Reads the numbered values back directly, without going through get_recent_path, which gives
    // only the newest. It tries six slots although five are kept, so a sixth value left behind
    // would make the comparison fail.
    std::vector<std::string> recent(CONFIG_FILE& config, const char* key)
    {
        std::vector<std::string> out;
        for (int i = 0; i < 6; ++i) {
            char value[CONFIG_VALUE_SIZE] = {};
            const std::string name = std::string(key) + "_" + std::to_string(i);
            if (config.get_value(name.c_str(), value))
                out.emplace_back(value);
        }
        return out;
    }

    fs::path root;
    FOLDER folder;
};

TEST_F(FileChooserFolderTest, RecentPathsKeepFiveDistinctMostRecentFirst)
{
    CONFIG_FILE config(&folder, "recent_paths.cfg", false);
    const KELM_STRING key = chooser_recent_key("SKIN");
    EXPECT_STREQ(key.c_str(), "SKIN_RECENT_PATH");
    EXPECT_STREQ(chooser_recent_key(nullptr).c_str(), "RECENT_PATH");

    ASSERT_TRUE(remember_recent_path(&config, key.c_str(), "$APP/a"));
    // Storing the same path again must not add a second entry.
    ASSERT_TRUE(remember_recent_path(&config, key.c_str(), "$APP/a"));
    EXPECT_EQ(recent(config, key.c_str()), (std::vector<std::string>{"$APP/a"}));

    for (const char* path : {"$APP/b", "$APP/c", "$APP/d", "$APP/e"})
        ASSERT_TRUE(remember_recent_path(&config, key.c_str(), path));
    // A known path in another case moves to the front without a copy.
    ASSERT_TRUE(remember_recent_path(&config, key.c_str(), "$app/C"));
    // Before the last call the order was e, d, c, b, a. The match ignores case, so the old
    // "$APP/c" is removed and the new spelling "$app/C" goes to the front, still five entries in
    // all.
    EXPECT_EQ(recent(config, key.c_str()),
              (std::vector<std::string>{"$app/C", "$APP/e", "$APP/d", "$APP/b", "$APP/a"}));
    // A sixth distinct folder drops the oldest.
    ASSERT_TRUE(remember_recent_path(&config, key.c_str(), "$APP/f"));
    EXPECT_EQ(recent(config, key.c_str()),
              (std::vector<std::string>{"$APP/f", "$app/C", "$APP/e", "$APP/d", "$APP/b"}));
    KELM_STRING last;
    ASSERT_TRUE(get_recent_path(&config, key.c_str(), &last));
    EXPECT_STREQ(last.c_str(), "$APP/f");
    // Other purposes keep their own lists.
    EXPECT_FALSE(get_recent_path(&config, "RECENT_PATH", &last));
}

TEST_F(FileChooserFolderTest, FavouritesKeepTenMostRecentDistinct)
{
    CONFIG_FILE config(&folder, "favorite_paths.cfg", false);
    // Twelve distinct paths pass through ten places, so f0 and f1 fall out and f11 down to f2
    // remain.
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(remember_favourite_path(&config, ("$APP/f" + std::to_string(i)).c_str()));
    ASSERT_TRUE(remember_favourite_path(&config, "$app/F11"));  // already known
    std::vector<KELM_STRING> paths = read_favourite_paths(&config);
    ASSERT_EQ(paths.size(), 10U);
    // The spelling is still "$APP/f11": a known favourite leaves the list untouched, whereas a
    // known recent path is replaced by its new spelling.
    EXPECT_STREQ(paths[0].c_str(), "$APP/f11");
    EXPECT_STREQ(paths[9].c_str(), "$APP/f2");
}

TEST_F(FileChooserFolderTest, DamagedSettingsFilesAreReadWithoutLoss)
{
    // A value stands on a tabbed line below its key. Here only path_0 has a usable one: path_3 is
    // empty, one line has no value and the last holds bytes that are not valid UTF-8. Reading must
    // skip these and still find "$APP/x".
    std::ofstream(root / "favorite_paths.cfg") << "path_0\n\t$APP/x\ngarbage without value\npath_3\n\t\n\xff\xfe\n";
    CONFIG_FILE config(&folder, "favorite_paths.cfg", false);
    std::vector<KELM_STRING> paths = read_favourite_paths(&config);
    ASSERT_EQ(paths.size(), 1U);
    EXPECT_STREQ(paths[0].c_str(), "$APP/x");
    // Writing to the damaged file must keep the value that could be read, now in second place
    // behind the new one.
    ASSERT_TRUE(remember_favourite_path(&config, "$APP/y"));
    paths = read_favourite_paths(&config);
    ASSERT_EQ(paths.size(), 2U);
    EXPECT_STREQ(paths[1].c_str(), "$APP/x");
}

TEST_F(FileChooserFolderTest, WriteFailureIsReported)
{
    // The folder has to exist to be entered, so it is created first and deleted afterwards. The
    // FOLDER object then still names a place where no file can be written.
    FOLDER missing(folder);
    fs::create_directory(root / "gone");
    ASSERT_TRUE(missing.enter_sub_folder("gone", false));
    fs::remove_all(root / "gone");
    CONFIG_FILE config(&missing, "recent_paths.cfg", false);
    EXPECT_FALSE(remember_recent_path(&config, "RECENT_PATH", "$APP/a"));
    EXPECT_FALSE(remember_favourite_path(&config, "$APP/a"));
}

TEST_F(FileChooserFolderTest, ListsFoldersFirstThenFilesByMode)
{
    fs::create_directory(root / "zeta");
    fs::create_directory(root / "Photos");
    for (const char* name : {"a.PNG", "b.txt", "p.gif", "c.pcx", "notes.txt", "logo.jpg", "face.FG", "fg"})
        touch(name);
    struct CASE {
        uint8_t mode;
        const char* filter;
        const char* required;
        std::vector<std::string> files;
        size_t folders;  // the filter applies to folders too
    };
    // The fixed name and the word filter ignore case: "NOTES.txt" finds "notes.txt", and "O" finds
    // "notes.txt" and "logo.jpg". The filter also keeps "Photos" but drops "zeta", which is why
    // that case expects one folder. The other modes restrict files only, so both folders stay.
    const CASE cases[] = {
        {0, "", "", {"a.PNG", "b.txt", "p.gif", "c.pcx", "notes.txt", "logo.jpg", "face.FG", "fg"}, 2},
        {FILE_CHOOSER_PICTURES_ONLY, "", "", {"a.PNG", "c.pcx", "logo.jpg"}, 2},
        {FILE_CHOOSER_FIXED_NAME, "", "NOTES.txt", {"notes.txt"}, 2},
        {0, "O", "", {"notes.txt", "logo.jpg"}, 1},
        // A name that is the ending alone is no file of the kind.
        {FILE_CHOOSER_ENDING_ONLY, "", ".fg", {"face.FG"}, 2},
    };
    for (const CASE& c : cases) {
        FILE_CHOOSER_LISTING listing;
        list_chooser_folder(&folder, c.filter, c.mode, c.required, "", &listing);
        std::vector<std::string> got = names(listing);
        // Folders come first; within a group the folder's own order holds.
        size_t folders = 0;
        // Counts the leading folders; the loop after it then proves that no folder appears among
        // the files.
        while (folders < got.size() && got[folders][0] == '/')
            ++folders;
        for (size_t i = folders; i < got.size(); ++i)
            EXPECT_NE(got[i][0], '/') << "mode " << int(c.mode);
        std::vector<std::string> files(got.begin() + static_cast<long>(folders), got.end());
        std::vector<std::string> want = c.files;
        // The order within a group comes from the file system and can differ between machines, so
        // both sides are sorted before they are compared.
        std::sort(files.begin(), files.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(files, want) << "mode " << int(c.mode) << " filter " << c.filter;
        EXPECT_EQ(folders, c.folders) << "filter " << c.filter;
    }
}

TEST_F(FileChooserFolderTest, ChosenNameIsHighlightedOnlyWhenSelectable)
{
    touch("notes.txt");
    FILE_CHOOSER_LISTING listing;
    list_chooser_folder(&folder, "", 0, "", "notes.txt", &listing);
    ASSERT_EQ(listing.entries.size(), 1U);
    EXPECT_TRUE(listing.entries[0].highlighted);
    EXPECT_TRUE(listing.selected_listed);
    // Unlike the filter, the chosen name must match exactly, so "Notes.txt" does not select
    // "notes.txt". The listing object is reused on purpose: selected_listed was true before and
    // has to be reset by each call.
    list_chooser_folder(&folder, "", 0, "", "Notes.txt", &listing);
    EXPECT_FALSE(listing.selected_listed);
    list_chooser_folder(&folder, "", FILE_CHOOSER_FOLDER_ONLY, "", "notes.txt", &listing);
    EXPECT_FALSE(listing.selected_listed);
}

TEST_F(FileChooserFolderTest, LargeFolderStopsAtOneThousandRowsWithNotice)
{
    // 1500 files exceed the limit by 500. The notice is reported through too_many and takes no
    // place among the 1000 entries.
    for (int i = 0; i < 1500; ++i)
        touch("f" + std::to_string(i));
    FILE_CHOOSER_LISTING listing;
    list_chooser_folder(&folder, "", 0, "", "", &listing);
    EXPECT_EQ(listing.entries.size(), 1000U);
    EXPECT_TRUE(listing.too_many);
    EXPECT_STREQ(FILE_CHOOSER_TOO_MANY_TEXT,
                 "This directory contains more than 1000 files. Only the first 1000 are displayed.");
}

TEST_F(FileChooserFolderTest, UnreadableFolderListsNothing)
{
    FOLDER gone(folder);
    fs::create_directory(root / "gone");
    ASSERT_TRUE(gone.enter_sub_folder("gone", false));
    fs::remove_all(root / "gone");
    FILE_CHOOSER_LISTING listing;
    list_chooser_folder(&gone, "", 0, "", "", &listing);
    // The flag distinguishes a folder that cannot be listed from an empty one, as both give no
    // entries.
    EXPECT_FALSE(listing.readable);
    EXPECT_TRUE(listing.entries.empty());
}

TEST_F(FileChooserFolderTest, NewFolderIsOnePlainComponentInsideTheFolder)
{
    struct CASE {
        const char* name;
        int32_t result;
    };
    fs::create_directory(root / "old");
    // Whatever else shares the temporary folder may have left a "b" beside ours.
    const bool b_beside_before = fs::exists(root.parent_path() / "b");
    const CASE cases[] = {
        {"a/b", NEW_FOLDER_FAILED}, {"..", NEW_FOLDER_FAILED},   {".", NEW_FOLDER_FAILED},
        {"", NEW_FOLDER_FAILED},    {"a\\b", NEW_FOLDER_FAILED}, {"x*y", NEW_FOLDER_FAILED},
        {"old", NEW_FOLDER_EXISTS}, {"New Season 1", NEW_FOLDER_CREATED},
    };
    for (const CASE& c : cases) {
        // Works on a copy, because a successful creation enters the new folder and would move the
        // starting point of the following cases. Every other result, including NEW_FOLDER_EXISTS,
        // must leave the copy where it was.
        FOLDER here(folder);
        EXPECT_EQ(create_chooser_folder(&here, c.name), c.result) << c.name;
        if (c.result == NEW_FOLDER_CREATED)
            EXPECT_EQ(fs::path(here.path), root / c.name);
        else
            EXPECT_TRUE(here.is_same(&folder)) << c.name;
    }
    EXPECT_FALSE(fs::exists(root / "a"));
    EXPECT_EQ(fs::exists(root.parent_path() / "b"), b_beside_before);
    // 256 characters are one more than the 255 a name may have. This check and the null folder
    // below only demand that nothing is reported as created.
    EXPECT_FALSE(create_chooser_folder(&folder, std::string(256, 'a').c_str()) == NEW_FOLDER_CREATED);
    EXPECT_FALSE(create_chooser_folder(nullptr, "x") == NEW_FOLDER_CREATED);
}

TEST(FileChooser, SelectedFileGetsTheRequiredEnding)
{
    struct CASE {
        const char* name;
        const char* required;
        uint8_t mode;
        const char* want;
    };
    // The ending is compared without regard to case, so "Notes.TXT" stays as it is. "txt" lacks
    // the dot and becomes "txt.txt". An empty name stays empty and does not turn into a bare
    // ".txt", and a null name is treated as empty.
    const CASE cases[] = {
        {"notes", ".txt", 0, "notes.txt"},
        {"Notes.TXT", ".txt", 0, "Notes.TXT"},
        {"txt", ".txt", 0, "txt.txt"},
        {"", ".txt", 0, ""},
        {"notes", "", 0, "notes"},
        {"notes", ".txt", FILE_CHOOSER_FOLDER_ONLY, ""},
        {nullptr, ".txt", 0, ""},
    };
    for (const CASE& c : cases)
        EXPECT_STREQ(chooser_selected_file(c.name, c.required, c.mode).c_str(), c.want)
            << (c.name ? c.name : "(null)");
    // The result fits its 256-byte buffer.
    const std::string long_name(300, 'n');
    // 300 characters plus the ending would make 304; the result is cut to 255, which leaves room
    // for the terminating zero.
    EXPECT_EQ(chooser_selected_file(long_name.c_str(), ".txt", 0).length(), FILE_CHOOSER_NAME_MAXIMUM);
}

TEST(FileChooser, PathLineShortensOneLongFolderNamePerStep)
{
    // Only names between two slashes count, so the last one is never shortened. The second case
    // continues from the first: "..." has just three characters and is passed over, and "game" is
    // next. "abc" is also too short to change.
    const std::pair<const char*, const char*> cases[] = {
        {"c:/program files/game/data", "c:/.../game/data"},
        {"c:/.../game/data", "c:/.../.../data"},
        {"c:/abc/def", "c:/abc/def"},
        {"/home/user/leagues", "/.../user/leagues"},
        {"no slashes", "no slashes"},
        {"", ""},
    };
    for (const auto& [path, want] : cases) {
        // The path is changed in place, so it is copied into a writable buffer. A replaced name
        // has at least four characters and becomes three, so the text can only get shorter.
        char line[64];
        std::snprintf(line, sizeof line, "%s", path);
        EXPECT_EQ(shorten_chooser_path(line), std::string(path) != want) << path;
        EXPECT_STREQ(line, want);
    }
    EXPECT_FALSE(shorten_chooser_path(nullptr));
}

TEST(FileChooser, PictureNames)
{
    // ".png" has exactly four characters and fails, since a name needs something before its
    // ending.
    const std::pair<const char*, bool> cases[] = {
        {"a.png", true}, {"A.JPG", true}, {"x.Pcx", true}, {".png", false},
        {"a.gif", false}, {"png", false}, {"", false}, {nullptr, false},
    };
    for (const auto& [name, want] : cases)
        EXPECT_EQ(is_picture_name(name), want) << (name ? name : "(null)");
}

TEST(FileChooser, HistoryWrapsBothWays)
{
    FILE_CHOOSER_HISTORY history;
    EXPECT_EQ(history.previous(), nullptr);
    EXPECT_EQ(history.next(), nullptr);
    // Recording does not move the index, which stays 0 at "a". "Previous" therefore wraps to 2
    // ("c") and then goes to 1 ("b"); "Next" goes to 2 ("c") and wraps to 0 ("a").
    for (const char* path : {"$APP/a", "$APP/b", "$APP/c"})
        history.record(path);
    EXPECT_STREQ(history.previous(), "$APP/c");  // at the first entry
    EXPECT_STREQ(history.previous(), "$APP/b");
    EXPECT_STREQ(history.next(), "$APP/c");
    EXPECT_STREQ(history.next(), "$APP/a");
}

TEST(FileChooser, DoubleClickNeedsSameRowWithin600Ticks)
{
    struct CASE {
        int32_t first_row;
        uint32_t first_ticks;
        int32_t second_row;
        uint32_t second_ticks;
        bool accepted;
    };
    // The limit is exclusive: 599 ticks apart is a double click, 600 is not. In the last case the
    // counter overflows between the clicks, but the unsigned difference 0x100 - 0xFFFFFF00 is
    // 0x200, or 512 ticks, so the pair still counts.
    const CASE cases[] = {
        {3, 1000, 3, 1599, true},
        {3, 1000, 3, 1600, false},
        {3, 1000, 4, 1100, false},
        {0, 0xFFFFFF00u, 0, 0x100u, true},  // across the tick counter's wrap
    };
    for (const CASE& c : cases) {
        FILE_CHOOSER_CLICKS clicks;
        EXPECT_FALSE(clicks.click(c.first_row, c.first_ticks));
        EXPECT_EQ(clicks.click(c.second_row, c.second_ticks), c.accepted) << c.second_ticks;
    }
    // A third quick click starts a new pair rather than accepting again.
    FILE_CHOOSER_CLICKS clicks;
    clicks.click(1, 0);
    EXPECT_TRUE(clicks.click(1, 100));
    // Only 100 ticks have passed since the second click, so the refusal comes from the finished
    // pair and not from the time limit.
    EXPECT_FALSE(clicks.click(1, 200));
}

}  // namespace
