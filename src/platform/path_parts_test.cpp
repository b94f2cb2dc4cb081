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

TEST(PathParts, FolderFileAndTitle)
{
    struct CASE {
        const char* path;
        const char* folder_part;
        const char* file_part;
        const char* title;
    };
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
    const char* home = std::getenv("DUVA_HOME");
    std::string base = home && home[0] ? home : "/tmp";
    fs::create_directories(base);
    std::string pattern = base + "/path_parts_test_XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    std::string directory = name.data();
    for (const char* file : {"names_1.txt", "NAMES_2.txt", "names.txt", "other_names_3.txt", ".names_hidden"})
        std::ofstream(directory + "/" + file) << "x";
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
    EXPECT_TRUE(delete_files_with_prefix(&folder, "nothing_"));
    fs::remove_all(directory);
}

}  // namespace
