/*
 * Checks the helpers that read and write single numbers in config files, using real files in a
 * temporary directory made and removed for each test. Two sibling folders can hold a file of the
 * same name with different contents, so the value read or the bytes written show which folder a
 * helper used. Tests write the file text, run a helper, then compare the returned flag together
 * with the field or the whole file. Fields start at a value that a miss must leave alone.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/config_file.h"
#include "platform/folder.h"
#include "ui/wm/skin.h"

namespace fs = std::filesystem;

namespace {

class SkinSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tmp = std::getenv("TMPDIR");
        // An empty TMPDIR counts as unset. The string has to be writable because mkdtemp replaces
        // the X's in place; root is taken from it only after that call.
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_skin_settings_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(root / "own");
        fs::create_directories(root / "other");
        ASSERT_TRUE(own.set_path_if_exists((root / "own").c_str()));
        ASSERT_TRUE(other.set_path_if_exists((root / "other").c_str()));
    }
    void TearDown() override
    {
        // This runs even when an assertion ended SetUp early; root may then still be empty, and
        // removing an empty path does nothing.
        fs::remove_all(root);
    }
    static void write_file(const fs::path& file, const std::string& text)
    {
        // The unnamed stream closes at the end of the statement, so the text is in the file before
        // a helper opens it. Earlier contents are truncated, not appended to.
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string read_file(const fs::path& file)
    {
        // A file that cannot be opened yields an empty string, which fails the comparisons below
        // rather than stopping the test.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path root;
    FOLDER own, other;
};

TEST_F(SkinSettings, ReadsKeepTheLowBitsOfTheKeysIntegerAndMissesLeaveTheField)
{
    // The file the helpers are given lives in "own"; the "_in" read looks in
    // "other" for a file of the same name.
    write_file(root / "own" / "look.cfg", "font_id\n\t7\n");
    write_file(root / "other" / "look.cfg",
               "small\n\t12\nnegative\n\t-5\nwide\n\t70000\nhigh\n\t40000\n"
               "text\n\tabc\nfont_id\n\t9\n");
    CONFIG_FILE config(&own, "look.cfg", false);

    struct CASE {
        const char* key;
        bool found;
        int16_t expected;
    };
    const CASE cases[] = {
        {"small", true, 12},
        {"negative", true, -5},
        {"wide", true, 4464},     // 70000 - 65536
        {"high", true, -25536},   // 40000 - 65536
        {"text", true, 0},        // not a number reads as 0
        {"font_id", true, 9},     // the other folder's file, not the given one
        {"absent", false, 321},
    };
    for (const CASE& c : cases) {
        // Set afresh for each key. 321 is no value in the file, so "absent" proves the field
        // untouched, while "text" counts as found and overwrites it with 0.
        int16_t field = 321;
        EXPECT_EQ(read_config_short_in(&other, &config, c.key, &field), c.found) << c.key;
        EXPECT_EQ(field, c.expected) << c.key;
    }

    int16_t field = 321;
    CONFIG_FILE missing(&own, "missing.cfg", false);
    EXPECT_FALSE(read_config_short_in(&other, &missing, "small", &field)) << "no such file";
    EXPECT_FALSE(read_config_short_in(nullptr, &config, "small", &field));
    EXPECT_FALSE(read_config_short_in(&other, &config, "small", nullptr));
    EXPECT_EQ(field, 321);
}

TEST_F(SkinSettings, TheFontIdIsKeptInAByte)
{
    struct CASE {
        const char* file_text;
        bool found;
        uint8_t expected;
    };
    // A number too big for the byte still counts as found: 256 is 0x100, whose low byte is 0, and
    // -1 has all bits set, leaving 255.
    const CASE cases[] = {
        {"font_id\n\t3\n", true, 3},
        {"font_id\n\t255\n", true, 255},
        {"font_id\n\t256\n", true, 0},
        {"font_id\n\t-1\n", true, 255},
        {"font_idx\n\t4\n", false, 77},  // keys compare exactly
        {"", false, 77},
    };
    for (const CASE& c : cases) {
        write_file(root / "own" / "style.ss", c.file_text);
        CONFIG_FILE config(&own, "style.ss", false);
        uint8_t field = 77;
        EXPECT_EQ(read_font_id(&config, &field), c.found) << c.file_text;
        EXPECT_EQ(field, c.expected) << c.file_text;
    }
    CONFIG_FILE missing(&own, "missing.ss", false);
    uint8_t field = 77;
    EXPECT_FALSE(read_font_id(&missing, &field));
    EXPECT_FALSE(read_font_id(nullptr, &field));
    EXPECT_EQ(field, 77);
}

TEST_F(SkinSettings, WritesGoToTheNamedFolderOrTheFilesOwnAndReportFailure)
{
    write_file(root / "own" / "prefs.cfg", "# kept\nkeep\n\tyes\n");
    write_file(root / "other" / "prefs.cfg", "keep\n\tno\n");
    CONFIG_FILE config(&own, "prefs.cfg", false);

    // The whole 32 bits reach the other folder's file; the given file and
    // its folder are untouched.
    ASSERT_TRUE(write_config_int_in(-2147483647 - 1, &config, &other, "least"));
    ASSERT_TRUE(write_config_int_in(70000, &config, &other, "wide"));
    EXPECT_EQ(read_file(root / "other" / "prefs.cfg"), "keep\n\tno\nleast\n\t-2147483648\nwide\n\t70000\n");
    EXPECT_EQ(read_file(root / "own" / "prefs.cfg"), "# kept\nkeep\n\tyes\n");
    // The short writes below go by this folder, so a redirected write must not leave it pointing
    // at "other".
    EXPECT_TRUE(config.folder.is_same(&own));

    // A file that does not exist yet is made.
    CONFIG_FILE fresh(&own, "fresh.cfg", false);
    ASSERT_TRUE(write_config_int_in(5, &fresh, &other, "count"));
    EXPECT_EQ(read_file(root / "other" / "fresh.cfg"), "count\n\t5\n");

    // A short goes into the file's own folder, replacing the key's value in place.
    ASSERT_TRUE(write_config_short(-1, &config, "keep"));
    ASSERT_TRUE(write_config_short(32767, &config, "largest"));
    // The comment line survives, "yes" becomes -1 where it stood, and the new key is appended at
    // the end.
    EXPECT_EQ(read_file(root / "own" / "prefs.cfg"), "# kept\nkeep\n\t-1\nlargest\n\t32767\n");
    int16_t field = 0;
    ASSERT_TRUE(read_config_short_in(&own, &config, "keep", &field));
    EXPECT_EQ(field, -1);

    // A folder that has gone: false, and nothing is taken as saved.
    FOLDER gone;
    // The directory exists while the path is set and is removed afterwards, leaving a FOLDER that
    // names a vanished place.
    fs::create_directories(root / "gone");
    ASSERT_TRUE(gone.set_path_if_exists((root / "gone").c_str()));
    fs::remove_all(root / "gone");
    EXPECT_FALSE(write_config_int_in(1, &config, &gone, "count"));
    CONFIG_FILE lost(&gone, "prefs.cfg", false);
    EXPECT_FALSE(write_config_short(1, &lost, "count"));
    // The failed writes must not bring the folder back either.
    EXPECT_FALSE(fs::exists(root / "gone"));

    EXPECT_FALSE(write_config_int_in(1, nullptr, &other, "count"));
    EXPECT_FALSE(write_config_short(1, &config, nullptr));
}

}  // namespace
