/*
 * Exercises the saved-game writer, id parser, settings writer, text conversion and program runner
 * with GoogleTest. Tests built on the fixture get a fresh folder tree under a temporary root, with
 * three path macros pointing into it and an id already stored in program_keys.cfg; they call the
 * functions, then read the resulting files back as bytes or through CONFIG_FILE. The plain TEST
 * cases do without that tree, and the one that reads the installed id sets $MYAPPDATA itself.
 * SetUp has to register the macros before a function resolves one, and TearDown deletes what a
 * test wrote below the root.
 */
#include "platform/sys/game_explorer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"

namespace fs = std::filesystem;

namespace {

using BYTES = std::vector<unsigned char>;

constexpr const char* TEST_GUID = "{6F3A1C2E-9B4D-4E7A-8C15-2D7E9A0B4F61}";

// A file that cannot be opened gives an empty vector, so callers compare the size before they
// index into the result.
BYTES read_bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return BYTES(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint32_t u32_at(const BYTES& bytes, size_t at)
{
    // Low byte first: 28 20 00 00 gives 0x2028, which is 8232. The casts come before the shifts
    // because a promoted byte is a signed int, where << 24 could reach the sign bit. The caller
    // must know that four bytes exist at the offset.
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}

// The UTF-16 field at the offset up to its first zero unit.
std::u16string text_at(const BYTES& bytes, size_t at)
{
    std::u16string text;
    // A field filled to its last unit holds no zero, so the count ends the loop instead.
    for (size_t i = 0; i < 1024; ++i) {
        char16_t unit = char16_t(bytes[at + 2 * i] | bytes[at + 2 * i + 1] << 8);
        if (unit == 0)
            break;
        text.push_back(unit);
    }
    return text;
}

class GameExplorer : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        std::string base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = base + "/game_explorer_XXXXXX";
        // mkdtemp replaces the trailing X characters in place, so it needs a writable buffer with
        // a terminating zero.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        fs::create_directories(root / "saved_games");
        fs::create_directories(root / "prefs");
        fs::create_directories(root / "data");
        register_macro("$SAVEDGAMES", root / "saved_games");
        register_macro("$MYPREFDATA", root / "prefs");
        register_macro("$MYAPPDATA", root / "data");
        FOLDER data;
        ASSERT_TRUE(data.set_path_if_exists((root / "data").c_str()));
        CONFIG_FILE keys(&data, "program_keys.cfg", false);
        ASSERT_TRUE(keys.set_value("game_explorer_guid", TEST_GUID));
    }
    void TearDown() override { fs::remove_all(root); }

    static void register_macro(const char* name, const fs::path& path)
    {
        FOLDER folder;
        ASSERT_TRUE(folder.set_path_if_exists(path.c_str()));
        add_path_macro(name, &folder);
    }

    // SetUp leaves this folder out, so a test that writes a saved game also shows that the code
    // creates it when it is missing.
    fs::path shortcuts() const { return root / "saved_games" / "shortcuts"; }

    fs::path root;
};

TEST_F(GameExplorer, SavedGameFileCarriesHeaderAndThumbnail)
{
    BYTES logo{0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5, 6, 7};
    // The temporary stream closes at the end of this statement, which puts the bytes on disk
    // before the writer under test opens the file.
    std::ofstream(root / "logo.png", std::ios::binary).write(reinterpret_cast<const char*>(logo.data()),
                                                               std::streamsize(logo.size()));
    ASSERT_TRUE(write_game_explorer_saved_game_file("Alpha", (root / "logo.png").c_str(), "Alpha",
                                                    "Major League, 04/01/2014"));
    BYTES file = read_bytes(shortcuts() / "Alpha.duva14lg");
    // 8232 header bytes, four zero bytes and 11 of thumbnail make 8247.
    ASSERT_EQ(file.size(), 8236u + logo.size());
    EXPECT_EQ(std::memcmp(file.data(), "RGMH", 4), 0);
    EXPECT_EQ(u32_at(file, 4), 1u);
    EXPECT_EQ(u32_at(file, 8), 8232u);
    // The thumbnail's offset counts from the end of the header: 8232 + 4 = 8236, where its bytes
    // begin.
    EXPECT_EQ(u32_at(file, 12), 4u);
    EXPECT_EQ(u32_at(file, 16), 0u);  // high half of the 64-bit offset
    EXPECT_EQ(u32_at(file, 20), logo.size());
    // The GUID: 32-bit and two 16-bit parts little-endian, then eight bytes.
    BYTES guid{0x2E, 0x1C, 0x3A, 0x6F, 0x4D, 0x9B, 0x7A, 0x4E, 0x8C, 0x15, 0x2D, 0x7E, 0x9A, 0x0B, 0x4F, 0x61};
    EXPECT_EQ(BYTES(file.begin() + 24, file.begin() + 40), guid);
    // Each text field takes 1024 units of two bytes, so the fields start 2048 apart: 40, 2088,
    // 4136 and 6184, and the last ends at 8232.
    EXPECT_EQ(text_at(file, 40), u"Duvanelle Baseball 14");
    EXPECT_EQ(text_at(file, 2088), u"Alpha");
    EXPECT_EQ(text_at(file, 4136), u"");
    EXPECT_EQ(text_at(file, 6184), u"Major League, 04/01/2014");
    EXPECT_EQ(u32_at(file, 8232), 0u);
    EXPECT_EQ(BYTES(file.begin() + 8236, file.end()), logo);
}

TEST_F(GameExplorer, MissingThumbnailGivesBareFile)
{
    const char* cases[] = {nullptr, "", "/no/such/logo.png"};
    for (const char* thumbnail : cases) {
        // The same name is written three times; a file that grew instead of being replaced would
        // fail the size check on the second round.
        ASSERT_TRUE(write_game_explorer_saved_game_file("Beta", thumbnail, nullptr, nullptr));
        BYTES file = read_bytes(shortcuts() / "Beta.duva14lg");
        ASSERT_EQ(file.size(), 8236u) << (thumbnail ? thumbnail : "null");
        EXPECT_EQ(u32_at(file, 20), 0u);
        EXPECT_EQ(text_at(file, 2088), u"");
        EXPECT_EQ(text_at(file, 6184), u"");
    }
}

TEST_F(GameExplorer, TextsAreConvertedAndCut)
{
    // Latin-1 bytes and a run of 16-bit units, as the program holds texts.
    std::string name = "Caf\xE9 \x01,4E2D,6587\x01!";
    std::string long_comment(1500, 'x');
    ASSERT_TRUE(write_game_explorer_saved_game_file("Gamma", nullptr, name.c_str(), long_comment.c_str()));
    BYTES file = read_bytes(shortcuts() / "Gamma.duva14lg");
    ASSERT_EQ(file.size(), 8236u);
    // The Latin-1 byte E9 becomes one unit, and the two hexadecimal numbers between the 01 bytes
    // become one unit each.
    EXPECT_EQ(text_at(file, 2088), u"Caf\u00E9 \u4E2D\u6587!");
    // 1024 units fill the field; nothing spills into the bytes after it.
    EXPECT_EQ(text_at(file, 6184), std::u16string(1024, u'x'));
    EXPECT_EQ(u32_at(file, 8232), 0u);
}

TEST_F(GameExplorer, BadNamesAndFoldersFail)
{
    EXPECT_FALSE(write_game_explorer_saved_game_file(nullptr, nullptr, "x", "y"));
    EXPECT_FALSE(write_game_explorer_saved_game_file("", nullptr, "x", "y"));
    // Joined to the shortcuts folder this name would land one level up, in saved_games, which is
    // where the next check looks.
    EXPECT_FALSE(write_game_explorer_saved_game_file("../escape", nullptr, "x", "y"));
    EXPECT_FALSE(fs::exists(root / "saved_games" / "escape.duva14lg"));
    EXPECT_FALSE(add_to_windows_recent_files_list(nullptr));
    EXPECT_TRUE(add_to_windows_recent_files_list("Alpha"));
    // A folder that cannot be written.
    fs::create_directories(shortcuts());
    fs::permissions(shortcuts(), fs::perms::owner_read | fs::perms::owner_exec);
    // A superuser can write in spite of the permission bits, so the refusal is expected only where
    // the bits take effect.
    if (access(shortcuts().c_str(), W_OK) != 0) {
        EXPECT_FALSE(write_game_explorer_saved_game_file("Delta", nullptr, "x", "y"));
    }
    // Write permission is given back so that TearDown can delete whatever the folder holds.
    fs::permissions(shortcuts(), fs::perms::owner_all);

    FOLDER folder;
    EXPECT_TRUE(get_game_explorer_saved_games_folder(&folder));
    EXPECT_EQ(fs::path(folder.path), shortcuts());
    EXPECT_TRUE(goto_saved_games_folder(&folder));
    EXPECT_EQ(fs::path(folder.path), root / "saved_games");
    EXPECT_FALSE(goto_saved_games_folder(nullptr));
}

TEST(GameExplorerGuid, ParsesOnlyCompleteTexts)
{
    GAME_EXPLORER_GUID guid;
    ASSERT_TRUE(parse_game_explorer_guid(TEST_GUID, &guid));
    EXPECT_EQ(guid.data1, 0x6F3A1C2Eu);
    EXPECT_EQ(guid.data2, 0x9B4D);
    EXPECT_EQ(guid.data3, 0x4E7A);
    const uint8_t data4[8] = {0x8C, 0x15, 0x2D, 0x7E, 0x9A, 0x0B, 0x4F, 0x61};
    EXPECT_EQ(std::memcmp(guid.data4, data4, 8), 0);

    const char* bad[] = {
        "{6F3A1C2E-9B4D-8C15-2D7E9A0B4F61}",       // a group missing
        "{6F3A1C2E-9B4D-4E7A-8C15-2D7E9A0B4F}",     // a byte missing
        "6F3A1C2E-9B4D-4E7A-8C15-2D7E9A0B4F61",     // no brace
        "",
        nullptr,
    };
    for (const char* text : bad) {
        // Non-zero marks in the first and last part show that a failed parse clears the GUID
        // instead of leaving old values.
        guid.data1 = 1;
        guid.data4[7] = 1;
        EXPECT_FALSE(parse_game_explorer_guid(text, &guid)) << (text ? text : "null");
        EXPECT_EQ(guid.data1, 0u);
        EXPECT_EQ(guid.data2, 0);
        EXPECT_EQ(guid.data3, 0);
        EXPECT_EQ(guid.data4[7], 0);
    }
}

// The installed settings carry an id the header can use.
TEST(GameExplorerGuid, InstalledKeyIsValid)
{
    const char* test_data = std::getenv("DUVA_TESTDATA");
    ASSERT_NE(test_data, nullptr);
    FOLDER data;
    // lexically_normal folds the ".." steps by text alone: /p/tests/data/../../data becomes
    // /p/data.
    ASSERT_TRUE(data.set_path_if_exists((fs::path(test_data) / ".." / ".." / "data").lexically_normal().c_str()));
    add_path_macro("$MYAPPDATA", &data);
    GAME_EXPLORER_GUID guid;
    EXPECT_TRUE(get_game_explorer_guid(&guid));
    EXPECT_NE(guid.data1, 0u);
}

TEST_F(GameExplorer, RegistryValuesGoToSettingsFile)
{
    EXPECT_TRUE(write_registry_value("user_data", "/home/user/duva"));
    EXPECT_TRUE(write_registry_value("app_path", "/opt/duva"));
    EXPECT_TRUE(write_registry_value("user_data", "/home/other/duva"));
    FOLDER prefs;
    ASSERT_TRUE(prefs.set_path_if_exists((root / "prefs").c_str()));
    CONFIG_FILE registry(&prefs, "registry.cfg", false);
    char value[CONFIG_VALUE_SIZE];
    ASSERT_TRUE(registry.get_value("user_data", value));
    EXPECT_STREQ(value, "/home/other/duva");
    ASSERT_TRUE(registry.get_value("app_path", value));
    EXPECT_STREQ(value, "/opt/duva");

    EXPECT_FALSE(write_registry_value(nullptr, "x"));
    EXPECT_FALSE(write_registry_value("x", nullptr));
    // With its terminating zero this text needs one char more than a CONFIG_VALUE_SIZE buffer has.
    std::string too_long(CONFIG_VALUE_SIZE, 'a');
    EXPECT_FALSE(write_registry_value("long", too_long.c_str()));
    EXPECT_FALSE(registry.get_value("long", value));
}

TEST(GameExplorerAccess, AlwaysGrantedAndFlagUntouched)
{
    // Both starting values are tried, since a flag forced to false would go unnoticed if it
    // started false.
    for (bool start : {false, true}) {
        bool denied = start;
        EXPECT_TRUE(verify_access("/opt/duva/duva", &denied));
        EXPECT_EQ(denied, start);
    }
    bool denied = true;
    EXPECT_TRUE(verify_access(nullptr, &denied));
}

TEST(GameExplorerText, WideToAnsi)
{
    // U+1F600 is a surrogate pair and becomes four bytes. The two broken texts hold a high
    // surrogate with no low one after it and a low one with no high one before it.
    struct CASE {
        const char16_t* wide;
        const char* expected;  // null: the conversion fails
    } cases[] = {
        {u"Saved Games", "Saved Games"},
        {u"", ""},
        {u"Caf\u00E9", "Caf\xC3\xA9"},
        {u"\u4E2D", "\xE4\xB8\xAD"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
        {u"a\xD800", nullptr},
        {u"\xDC00z", nullptr},
        {nullptr, nullptr},
    };
    for (const CASE& c : cases) {
        char* text = wide_to_ansi(c.wide);
        if (c.expected == nullptr) {
            EXPECT_EQ(text, nullptr);
        } else {
            ASSERT_NE(text, nullptr);
            EXPECT_STREQ(text, c.expected);
        }
        // The converted text belongs to the caller; in the failing cases this deletes null, which
        // does nothing.
        delete[] text;
    }
}

TEST_F(GameExplorer, RunProgramWaitsForTheEnd)
{
    EXPECT_EQ(run_program_and_wait(nullptr, "x"), 1);
    EXPECT_EQ(run_program_and_wait("", "x"), 1);
    EXPECT_EQ(run_program_and_wait("/no/such/program", ""), 2);
    // The file exists on return only if the call waited; the quoted word
    // keeps its blank, and no shell sees the ";".
    fs::path made = root / "made by touch";
    std::string command = "\"" + made.string() + "\" " + (root / ";x").string();
    EXPECT_EQ(run_program_and_wait("touch", command.c_str()), 0);
    EXPECT_TRUE(fs::exists(made));
    EXPECT_TRUE(fs::exists(root / ";x"));
}

}  // namespace
