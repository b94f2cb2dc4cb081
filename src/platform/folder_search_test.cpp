/*
 * Checks folder listing against a scratch directory built afresh for each test: four files of five
 * bytes, one hidden and one read-only, and two folders. A helper gathers a whole search in a set,
 * since readdir promises no order, and the tests compare that set with the names expected for a
 * filter mode. Further tests look at the facts reported per entry, at a folder deleted after a
 * FOLDER was set to it, and at the array form with its growth, append and restart.
 */
#include "platform/folder_search.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

class FolderSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tmp = getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_search_XXXXXX";
        // mkdtemp writes the chosen name over the X characters in place, so the pattern holds the
        // real path only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        for (const char* name : {"a.txt", "b.TXT", "c.dat", ".hidden.txt"})
            std::ofstream(root / name) << "12345";
        // A folder whose name ends like a file's shows whether the filter was applied to folders.
        fs::create_directories(root / "dir.txt");
        fs::create_directories(root / "folder");
        // This clears the owner's write bit, which is the one the listing reads, so the result
        // does not depend on which user runs the test.
        chmod((root / "c.dat").c_str(), 0444);
        ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
    }

    void TearDown() override
    {
        // With an error code, a failed clean-up does not throw out of TearDown.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    std::set<std::string> list(const char* filter, int mode, bool include_hidden = false, bool filter_folders = false)
    {
        std::set<std::string> names;
        FOLDER_SEARCH* search = FOLDER_SEARCH::begin(&folder, filter, include_hidden, mode, filter_folders);
        EXPECT_NE(search, nullptr);
        // EXPECT_NE records a failure but carries on, so this return is what keeps a null search
        // from being used.
        if (search == nullptr)
            return names;
        FOLDER_SEARCH_ENTRY entry;
        while (search->get_next(&entry))
            names.insert(entry.name);
        FOLDER_SEARCH::end(search);
        return names;
    }

    fs::path root;
    FOLDER folder;
};

using NAMES = std::set<std::string>;

TEST_F(FolderSearchTest, FilterModes)
{
    // The files column leaves out the folders, which the loop adds. Mode 99 stands for an unknown
    // mode and acts like mode 0, and an empty filter passes all names even in the equals mode, as
    // it is tested before the mode.
    struct CASE {
        const char* filter;
        int mode;
        NAMES files;
    } cases[] = {
        {"TXT", 0, {"b.TXT"}},
        {"TXT", 1, {"a.txt", "b.TXT"}},
        {"a.", 2, {"a.txt"}},
        {"A.", 2, {}},
        {"A.", 3, {"a.txt"}},
        {".T", 4, {"b.TXT"}},
        {".T", 5, {"a.txt", "b.TXT"}},
        {"c.D", 5, {"c.dat"}},
        {"a.txt", 6, {"a.txt"}},
        {"A.TXT", 6, {}},
        {"A.TXT", 7, {"a.txt"}},
        {"txt", 99, {"a.txt"}},
        {"", 6, {"a.txt", "b.TXT", "c.dat"}},
        {nullptr, 0, {"a.txt", "b.TXT", "c.dat"}},
    };
    for (const CASE& c : cases) {
        NAMES expected = c.files;
        // Folders come back whatever the filter...
        expected.insert({"dir.txt", "folder"});
        EXPECT_EQ(list(c.filter, c.mode), expected) << (c.filter ? c.filter : "null") << " mode " << c.mode;
    }
    // ...unless the filter applies to them too.
    EXPECT_EQ(list("TXT", 1, false, true), (NAMES{"a.txt", "b.TXT", "dir.txt"}));
    // The case-sensitive mode drops "b.TXT", and "folder" goes too because it does not end in
    // "txt".
    EXPECT_EQ(list("txt", 0, false, true), (NAMES{"a.txt", "dir.txt"}));
}

TEST_F(FolderSearchTest, HiddenEntriesOnRequestAndNeverDotEntries)
{
    EXPECT_EQ(list("txt", 1, true), (NAMES{"a.txt", "b.TXT", ".hidden.txt", "dir.txt", "folder"}));
    NAMES all = list(nullptr, 0, true);
    EXPECT_EQ(all.count("."), 0u);
    EXPECT_EQ(all.count(".."), 0u);
    // Four files and two folders.
    EXPECT_EQ(all.size(), 6u);
}

TEST_F(FolderSearchTest, EntryFacts)
{
    // The link leads to a folder, so it must come back both as a link and as a directory: its
    // facts are those of the target.
    fs::create_directory_symlink(root / "folder", root / "link");
    FOLDER_SEARCH* search = FOLDER_SEARCH::begin(&folder, nullptr, true, 0, false);
    ASSERT_NE(search, nullptr);
    FOLDER_SEARCH_ENTRY entry;
    int seen = 0;
    while (search->get_next(&entry)) {
        ++seen;
        std::string name = entry.name;
        EXPECT_EQ(entry.folder, &folder);
        EXPECT_EQ(entry.is_directory, name == "dir.txt" || name == "folder" || name == "link") << name;
        EXPECT_EQ(entry.is_link, name == "link") << name;
        EXPECT_EQ(entry.is_hidden, name == ".hidden.txt") << name;
        EXPECT_TRUE(entry.permissions & FOLDER_PERMISSION_READ);
        EXPECT_EQ((entry.permissions & FOLDER_PERMISSION_WRITE) == 0, name == "c.dat") << name;
        // The size of a directory depends on the file system, so only file sizes are compared.
        if (!entry.is_directory) {
            EXPECT_EQ(entry.size, 5) << name;
        }
        EXPECT_GT(entry.write_time, 1000000000);
    }
    FOLDER_SEARCH::end(search);
    // The six entries of SetUp and the link.
    EXPECT_EQ(seen, 7);
}

TEST_F(FolderSearchTest, MissingFolderCannotBeListed)
{
    FOLDER gone;
    ASSERT_TRUE(gone.set_path_if_exists(root.c_str()));
    // A FOLDER can only be set to a directory that exists, so the folder is made, entered and then
    // removed from under it.
    ASSERT_TRUE(gone.enter_sub_folder("gone", true));
    fs::remove(root / "gone");
    EXPECT_EQ(FOLDER_SEARCH::begin(&gone, nullptr), nullptr);
    FOLDER_SEARCH::end(nullptr);
}

TEST_F(FolderSearchTest, FolderEntriesCollectFilesOrFolders)
{
    FOLDER_ENTRY* entries = nullptr;
    int32_t count = 0;
    // Starting at one entry and growing by one forces a realloc at the second match.
    ASSERT_TRUE(get_folder_entries(1, false, &count, &folder, false, false, &entries, "txt", 1, 1));
    ASSERT_EQ(count, 2);
    NAMES names;
    for (int32_t i = 0; i < count; ++i) {
        names.insert(entries[i].name);
        EXPECT_STREQ(entries[i].folder_path, root.c_str());
        EXPECT_FALSE(entries[i].is_directory);
        EXPECT_EQ(entries[i].size, 5);
    }
    EXPECT_EQ(names, (NAMES{"a.txt", "b.TXT"}));

    // Appending the read-only file after them.
    ASSERT_TRUE(get_folder_entries(6, false, &count, &folder, false, true, &entries, "c.dat", 0, 0));
    // The sizes of 0 are raised to 1. The array of two counts as full, so the third entry grows it
    // to three.
    ASSERT_EQ(count, 3);
    EXPECT_STREQ(entries[2].name, "c.dat");
    EXPECT_TRUE(entries[2].is_read_only);

    // Without append the array starts again; folders only, filtered by name.
    ASSERT_TRUE(get_folder_entries(1, false, &count, &folder, true, false, &entries, "txt", 10, 5));
    ASSERT_EQ(count, 1);
    EXPECT_STREQ(entries[0].name, "dir.txt");
    EXPECT_TRUE(entries[0].is_directory);

    free_folder_entries(&entries);
    EXPECT_EQ(entries, nullptr);
    free_folder_entries(&entries);

    FOLDER gone;
    ASSERT_TRUE(gone.set_path_if_exists(root.c_str()));
    ASSERT_TRUE(gone.enter_sub_folder("gone", true));
    fs::remove(root / "gone");
    count = 5;
    // The stale count of 5 must be reset even though the listing fails.
    EXPECT_FALSE(get_folder_entries(0, false, &count, &gone, false, false, &entries, nullptr, 4, 4));
    EXPECT_EQ(count, 0);
    // The array was allocated before the folder was opened, so it needs freeing despite the
    // failure.
    free_folder_entries(&entries);
}

}  // namespace
