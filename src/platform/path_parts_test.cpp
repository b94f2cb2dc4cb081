/*
 * Checks path splitting on fixed tables, and checks prefix deletion and relative moves on real
 * folders. Each disk test builds its own tree below a fresh temporary folder, points a FOLDER at
 * it, compares the outcome with the file system and removes the tree at the end.
 */
#include "platform/path_parts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/folder.h"

namespace {

namespace fs = std::filesystem;

// A new empty folder below the test home; the test removes it.
std::string make_temporary_folder(const char* prefix)
{
    // An unset or empty variable falls back to /tmp.
    const char* home = std::getenv("DUVA_HOME");
    std::string base = home && home[0] ? home : "/tmp";
    fs::create_directories(base);
    std::string pattern = base + "/" + prefix + "_XXXXXX";
    // mkdtemp replaces the six X characters in place, so it needs a writable, terminated copy of
    // the pattern.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // Failure comes back as an empty string, which the callers assert against before they build
    // any paths from it.
    return mkdtemp(name.data()) ? std::string(name.data()) : std::string();
}

TEST(PathParts, FolderFileAndTitle)
{
    struct CASE {
        const char* path;
        const char* folder_part;
        const char* file_part;
        const char* title;
    };
    // The edge rows: "trailing/" has an empty file part, and the only dot of ".hidden" is its
    // first character, so its title is empty.
    const CASE cases[] = {
        {"reports/2024/report.final.html", "reports/2024", "report.final.html", "report.final"},
        {"C:\\league\\teams.txt", "C:\\league", "teams.txt", "teams"},
        {"mixed\\dir/name", "mixed\\dir", "name", "name"},
        {"plain.txt", "", "plain.txt", "plain"},
        {"folder.d/noext", "folder.d", "noext", "noext"},
        {"trailing/", "trailing", "", ""},
        {".hidden", "", ".hidden", ""},
        {"", "", "", ""},
    };
    for (const CASE& c : cases) {
        // Names the failing row's path in the messages, since the checks below share their lines
        // between all rows.
        SCOPED_TRACE(c.path);
        EXPECT_STREQ(get_path_folder_part(c.path), c.folder_part);
        EXPECT_STREQ(get_path_file_part(c.path), c.file_part);
        KELM_STRING title;
        get_file_title(c.path, &title);
        EXPECT_STREQ(title.c_str(), c.title);
    }
    EXPECT_STREQ(get_path_folder_part(nullptr), "");
    EXPECT_STREQ(get_path_file_part(nullptr), "");
}

TEST(PathParts, DeleteFilesWithPrefix)
{
    const std::string directory = make_temporary_folder("path_parts_test");
    ASSERT_FALSE(directory.empty());
    // The first two names differ in case and must both go. "names.txt" lacks the underscore, and
    // "other_names_3.txt" has the prefix only in its middle, so both stay.
    for (const char* file : {"names_1.txt", "NAMES_2.txt", "names.txt", "other_names_3.txt", ".names_hidden"})
        std::ofstream(directory + "/" + file) << "x";
    // The folder's name does match the prefix, so only the directory check keeps it.
    fs::create_directories(directory + "/names_folder");
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(directory.c_str()));

    EXPECT_TRUE(delete_files_with_prefix(&folder, "names_"));
    EXPECT_FALSE(fs::exists(directory + "/names_1.txt"));
    EXPECT_FALSE(fs::exists(directory + "/NAMES_2.txt"));
    EXPECT_TRUE(fs::exists(directory + "/names.txt"));
    EXPECT_TRUE(fs::exists(directory + "/other_names_3.txt"));
    EXPECT_TRUE(fs::exists(directory + "/.names_hidden"));
    EXPECT_TRUE(fs::is_directory(directory + "/names_folder"));
    // No match means no failed deletion, so the result is true.
    EXPECT_TRUE(delete_files_with_prefix(&folder, "nothing_"));
    fs::remove_all(directory);
}

}  // namespace

namespace {

TEST(PathParts, FolderPartKeepsItsSeparator)
{
    // Unlike the other folder function, this one keeps the separator, so "/" gives "/" and not an
    // empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\dir\\report.tpl", "C:\\dir\\"}, {"styles/site.css", "styles/"}, {"a/b\\c", "a/b\\"},
        {"plain.txt", ""},                   {"/", "/"},                     {"", ""},
    };
    for (const auto& [path, folder] : cases)
        EXPECT_STREQ(path_folder_part(path), folder) << path;
    // Null stays null here, while get_path_folder_part turns it into an empty text.
    EXPECT_EQ(path_folder_part(nullptr), nullptr);
    // A path longer than a folder path is cut, never written past the buffer.
    const std::string long_path = std::string(5000, 'x') + "/name";
    // The part up to and including the slash is 5001 characters; the result must fill the buffer
    // except for its terminator.
    EXPECT_EQ(std::string(path_folder_part(long_path.c_str())).size(), size_t(FOLDER_PATH_SIZE - 1));
}

TEST(PathParts, EnterRelativePathStepByStep)
{
    const std::string root = make_temporary_folder("relative_path_test");
    ASSERT_FALSE(root.empty());
    fs::create_directories(root + "/a/b");
    fs::create_directories(root + "/x");

    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists((root + "/a").c_str()));
    // From root/a, ".." leads to root and "x" then to root/x.
    EXPECT_TRUE(folder_enter_relative_path(&folder, "../x"));
    EXPECT_EQ(std::string(folder.path), root + "/x");

    // The previous call moved the folder object, so every case sets its starting point again.
    ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
    EXPECT_TRUE(folder_enter_relative_path(&folder, "\\a\\b"));  // a leading separator is skipped
    EXPECT_EQ(std::string(folder.path), root + "/a/b");

    // A missing folder fails its step and creates nothing; the later steps
    // still apply.
    ASSERT_TRUE(folder.set_path_if_exists((root + "/a").c_str()));
    EXPECT_FALSE(folder_enter_relative_path(&folder, "missing/b"));
    EXPECT_FALSE(fs::exists(root + "/a/missing"));
    // The failed step leaves the folder at root/a, and "b" is then entered from there.
    EXPECT_EQ(std::string(folder.path), root + "/a/b");

    const std::string too_long(300, 'n');
    ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
    // A 300-character name does not fit the 256-byte piece buffer, so it is passed over and "a" is
    // entered from the root.
    EXPECT_FALSE(folder_enter_relative_path(&folder, (too_long + "/a").c_str()));
    EXPECT_EQ(std::string(folder.path), root + "/a");

    EXPECT_TRUE(folder_enter_relative_path(&folder, ""));
    EXPECT_FALSE(folder_enter_relative_path(&folder, nullptr));
    EXPECT_FALSE(folder_enter_relative_path(nullptr, "a"));
    fs::remove_all(root);
}

}  // namespace
