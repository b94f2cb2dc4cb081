/*
 * Runs CONFIG_FILE on real files and compares both the bytes on disk and the pairs read back. The
 * fixture makes a new directory for each test, and its helpers write raw bytes, look up values and
 * gather pairs. Many tests repeat their steps with and without the cache, since a write treats
 * comments differently in the two modes. The last error is shared by the whole process, so it is
 * checked before another call can change it.
 */
#include "platform/config_file.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/kelm_string.h"
#include "platform/file_size_limit_test_support.h"

namespace fs = std::filesystem;

namespace {

using PAIRS = std::vector<std::pair<std::string, std::string>>;

void collect(const char* key, const char* value, void* context)
{
    static_cast<PAIRS*>(context)->emplace_back(key, value);
}

class ConfigFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp puts the chosen name over the X's in place, so the pattern must be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/config_file_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
    }
    void TearDown() override { fs::remove_all(root); }

    // Binary mode lets line ends, zero bytes and marks reach the file as given. The stream is a
    // temporary that closes at the end of the statement, so the file is complete before a
    // CONFIG_FILE opens it.
    void write_file(const std::string& bytes, const char* name = "test.cfg")
    {
        std::ofstream(root / name, std::ios::binary) << bytes;
    }
    std::string read_file(const char* name = "test.cfg")
    {
        std::ifstream in(root / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Puts a marker in the buffer first, so an absent key gives "(missing)" while a key with an
    // empty value gives an empty text. This relies on get_value leaving the buffer alone when it
    // fails.
    std::string value_of(CONFIG_FILE& config, const char* key)
    {
        char value[CONFIG_VALUE_SIZE];
        std::strcpy(value, "(missing)");
        config.get_value(key, value);
        return value;
    }
    PAIRS all_pairs(CONFIG_FILE& config)
    {
        PAIRS pairs;
        EXPECT_TRUE(config.read_all(collect, &pairs));
        return pairs;
    }
    bool no_temp_file_left() { return !fs::exists(root / "test.cfg.tmp"); }

    fs::path root;
    FOLDER folder;
};

}  // namespace

TEST_F(ConfigFileTest, ReadsTheFileFormInBothModes)
{
    // The blank line after "empty" is its value, while the one before "last" stands where a key is
    // due and is skipped. The literal is broken before b, a hex digit that would otherwise join
    // the escape \xA9.
    write_file("# comment\n\nwidth\n\t800\n"
               "  name\n   Bob Smith \n"
               "  #not a comment\n\tv\n"
               "empty\n\n"
               "wide\n\ta\xCE\xA9" "b\n"
               "\t \n"
               "last\r\n\tx\r\n");
    for (bool cached : {false, true}) {
        CONFIG_FILE config(&folder, "test.cfg", cached);
        EXPECT_EQ(value_of(config, "width"), "800") << cached;
        EXPECT_EQ(value_of(config, "name"), "Bob Smith ") << cached;
        EXPECT_EQ(value_of(config, "#not a comment"), "v") << cached;
        EXPECT_EQ(value_of(config, "empty"), "") << cached;
        EXPECT_EQ(value_of(config, "wide"), "a\x01,03A9\x01" "b") << cached;
        EXPECT_EQ(value_of(config, "last"), "x") << cached;
        EXPECT_EQ(value_of(config, "Width"), "(missing)") << cached;
        EXPECT_EQ(last_error_code, CONFIG_ERROR_NOT_FOUND);
        EXPECT_STREQ(get_last_error_text(),
                     "Warning: The requested entry was not found in the config file (Width).");
        int32_t width = 0;
        EXPECT_TRUE(config.get_int("width", &width));
        EXPECT_EQ(width, 800);
    }

    // A UTF-16 file with its mark reads the same way.
    write_file(std::string("\xFF\xFEk\0\r\0\n\0\t\0\xA9\x03\r\0\n\0", 16), "wide.cfg");
    // The units are little-endian, so A9 03 is 0x03A9, the character the file above spelled CE A9
    // in UTF-8; both come out in the same escaped form.
    CONFIG_FILE wide(&folder, "wide.cfg", false);
    EXPECT_EQ(value_of(wide, "k"), "\x01,03A9\x01");
}

TEST_F(ConfigFileTest, UncachedWriteKeepsCommentsAndOrder)
{
    write_file("# top\nb\n    1\n# middle\n\na\n\t2\n# tail\n");
    CONFIG_FILE config(&folder, "test.cfg", false);

    EXPECT_TRUE(config.set_value("c", "3"));
    // Pairs are written out anew, so b's four blanks become a tab, while comments and empty lines
    // are copied. The new key c goes to the end, after the tail comment.
    EXPECT_EQ(read_file(), "# top\nb\n\t1\n# middle\n\na\n\t2\n# tail\nc\n\t3\n");
    EXPECT_TRUE(config.set_value("a", "9"));
    EXPECT_EQ(read_file(), "# top\nb\n\t1\n# middle\n\na\n\t9\n# tail\nc\n\t3\n");
    EXPECT_TRUE(config.set_value("b", nullptr));
    EXPECT_EQ(read_file(), "# top\nb\n\t\n# middle\n\na\n\t9\n# tail\nc\n\t3\n");
    EXPECT_TRUE(no_temp_file_left());

    // A key that starts with "#" stays indented, so it is not read back as a
    // comment.
    write_file("  #k\n\tv\n");
    EXPECT_TRUE(config.set_value("z", "1"));
    // The two blanks become one, which is enough to take the # out of the first column; the reader
    // skips it and gives #k again.
    EXPECT_EQ(read_file(), " #k\n\tv\nz\n\t1\n");
    EXPECT_EQ(value_of(config, "#k"), "v");
    EXPECT_TRUE(config.set_value("#new", "2"));
    EXPECT_EQ(value_of(config, "#new"), "2");

    // A comment longer than a line piece stays one line.
    std::string long_comment = "#" + std::string(3000, 'c');
    write_file(long_comment + "\nk\n\tv\n");
    EXPECT_TRUE(config.set_value("k", "w"));
    EXPECT_EQ(read_file(), long_comment + "\nk\n\tw\n");
}

TEST_F(ConfigFileTest, CachedWriteKeepsTheFileOrderAndDropsComments)
{
    write_file("b\n\t1\n# comment\na\n\t2\nc\n\t3\n");
    CONFIG_FILE config(&folder, "test.cfg", true);
    // The table is sorted a, b, c, yet the file must keep b, a, c, so each pair carries its place
    // in its order field. The added d takes the table size as its order and goes last.
    EXPECT_TRUE(config.set_value("d", "4"));
    EXPECT_EQ(read_file(), "b\n\t1\na\n\t2\nc\n\t3\nd\n\t4\n");
    EXPECT_TRUE(config.set_value("a", "5"));
    EXPECT_EQ(read_file(), "b\n\t1\na\n\t5\nc\n\t3\nd\n\t4\n");
    EXPECT_EQ(all_pairs(config), (PAIRS{{"a", "5"}, {"b", "1"}, {"c", "3"}, {"d", "4"}}));
    EXPECT_TRUE(no_temp_file_left());

    CONFIG_FILE uncached(&folder, "test.cfg", false);
    EXPECT_EQ(all_pairs(uncached), (PAIRS{{"b", "1"}, {"a", "5"}, {"c", "3"}, {"d", "4"}}));
}

TEST_F(ConfigFileTest, MissingFilesAndBadArguments)
{
    CONFIG_FILE config(&folder, "test.cfg", false);
    char value[CONFIG_VALUE_SIZE];
    EXPECT_FALSE(config.get_value("k", value));
    EXPECT_EQ(last_error_code, CONFIG_ERROR_OPEN);
    EXPECT_STREQ(last_error_name, "test.cfg");
    PAIRS pairs;
    EXPECT_FALSE(config.read_all(collect, &pairs));
    EXPECT_FALSE(config.read_all(nullptr, nullptr));
    EXPECT_EQ(last_error_code, CONFIG_ERROR_NO_CALLBACK);

    EXPECT_TRUE(config.set_value("k", "v"));
    EXPECT_EQ(read_file(), "k\n\tv\n");

    CONFIG_FILE cached(&folder, "other.cfg", true);
    EXPECT_FALSE(cached.get_value("k", value));
    EXPECT_EQ(last_error_code, CONFIG_ERROR_OPEN);
    EXPECT_TRUE(cached.set_value("k", "v"));
    EXPECT_EQ(read_file("other.cfg"), "k\n\tv\n");

    // Keys the file form could not carry back, and values with line breaks.
    for (const char* key : {static_cast<const char*>(nullptr), "", " k", "\tk", "a\nb"}) {
        // A leading blank or tab would be skipped as indent on reading, and a line break would
        // turn the rest of the key into its value.
        EXPECT_FALSE(config.set_value(key, "x"));
        EXPECT_EQ(last_error_code, CONFIG_ERROR_INVALID_KEY);
    }
    EXPECT_FALSE(config.get_value("", value));
    EXPECT_EQ(last_error_code, CONFIG_ERROR_INVALID_KEY);
    EXPECT_TRUE(config.set_value("multi", "one\ntwo\r\nthree"));
    // Each break character gives one blank, so \n leaves one and \r\n leaves two.
    EXPECT_EQ(read_file(), "k\n\tv\nmulti\n\tone two  three\n");

    CONFIG_FILE unnamed(nullptr, nullptr, false);
    EXPECT_STREQ(unnamed.file_name, "settings");
}

TEST_F(ConfigFileTest, TypedValues)
{
    write_file("letters\n\tabc\nbig\n\t300\nwide\n\t70000\nneg\n\t-12\nhuge\n\t99999999999\n");
    CONFIG_FILE config(&folder, "test.cfg", false);

    int32_t number = 7;
    EXPECT_TRUE(config.get_int("letters", &number));
    EXPECT_EQ(number, 7);
    EXPECT_FALSE(config.get_int("missing", &number));
    EXPECT_EQ(number, 7);
    EXPECT_TRUE(config.get_int("neg", &number));
    EXPECT_EQ(number, -12);
    // 99999999999 does not fit 32 bits and is held at the largest value, while the narrower reads
    // below keep the low bits: 300 becomes 44 and 70000 becomes 4464.
    EXPECT_TRUE(config.get_int("huge", &number));
    EXPECT_EQ(number, INT32_MAX);

    uint8_t byte = 9;
    EXPECT_TRUE(config.get_byte("big", &byte));
    EXPECT_EQ(byte, 300 & 0xFF);
    int16_t word = 5;
    EXPECT_TRUE(config.get_short("wide", &word));
    EXPECT_EQ(word, static_cast<int16_t>(70000 & 0xFFFF));
    EXPECT_TRUE(config.get_short("letters", &word));
    EXPECT_EQ(word, static_cast<int16_t>(70000 & 0xFFFF));
    intptr_t pointer_sized = INTPTR_MAX;
    EXPECT_TRUE(config.get_pointer_value("letters", &pointer_sized));
    EXPECT_EQ(pointer_sized, INTPTR_MAX);
    EXPECT_TRUE(config.get_pointer_value("neg", &pointer_sized));
    EXPECT_EQ(pointer_sized, -12);
    KELM_STRING text;
    EXPECT_TRUE(config.get_string("letters", &text));
    EXPECT_STREQ(text.c_str(), "abc");

    CONFIG_FILE cached(&folder, "typed.cfg", true);
    EXPECT_TRUE(cached.set_int("i", -2147483647 - 1));
    EXPECT_TRUE(cached.set_byte("b", 255));
    EXPECT_TRUE(cached.set_short("s", -32768));
    KELM_STRING no_text;
    EXPECT_TRUE(cached.set_string("e", &no_text));
    EXPECT_EQ(read_file("typed.cfg"), "i\n\t-2147483648\nb\n\t255\ns\n\t-32768\ne\n\t\n");
}

TEST_F(ConfigFileTest, TrailingKeyWithoutValueIsAPrematureEnd)
{
    write_file("a\n\t1\nlast\n");
    CONFIG_FILE config(&folder, "test.cfg", false);
    // The lookup finds a before it gets as far as the key without a value, so no error is set; the
    // search for zzz runs into it.
    EXPECT_EQ(value_of(config, "a"), "1");
    EXPECT_EQ(last_error_code, CONFIG_ERROR_NONE);
    EXPECT_EQ(value_of(config, "zzz"), "(missing)");
    EXPECT_EQ(last_error_code, CONFIG_ERROR_PREMATURE_END);  // and no "not found"

    // Blanks at the end of the file without a line break do not count as an empty value.
    write_file("a\n\t1\nlast\n   \t");
    EXPECT_EQ(value_of(config, "zzz"), "(missing)");
    EXPECT_EQ(last_error_code, CONFIG_ERROR_PREMATURE_END);
}

TEST_F(ConfigFileTest, OverlongLinesAreCutWithoutShiftingLaterPairs)
{
    std::string long_key(5000, 'k');
    // After 1020 plain bytes there is room for three more before the closing zero. An escaped
    // character alone takes seven, \x01,03A9\x01, so it is left out whole.
    std::string long_value = std::string(1020, 'v') + "\xCE\xA9\xCE\xA9";
    write_file(long_key + "\n\t" + long_value + "\nafter\n\tok\n");
    CONFIG_FILE config(&folder, "test.cfg", false);
    PAIRS pairs = all_pairs(config);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].first, std::string(79, 'k'));
    EXPECT_EQ(pairs[0].second, std::string(1020, 'v'));
    EXPECT_EQ(pairs[1], (std::pair<std::string, std::string>{"after", "ok"}));

    // Values and keys given longer than the form holds are cut between whole
    // characters.
    std::string omegas;
    for (int i = 0; i < 300; ++i)
        omegas += ",03A9";
    // 300 codes of five bytes and the two marks make 1502 bytes. At most 204 codes fit, as 204 * 5
    // + 2 = 1022, and the cut text must still end with its closing mark.
    std::string escaped = "\x01" + omegas + "\x01";
    EXPECT_TRUE(config.set_value("after", escaped.c_str()));
    std::string stored = value_of(config, "after");
    EXPECT_LE(stored.size(), 1023u);
    EXPECT_EQ(stored.front(), '\x01');
    EXPECT_EQ(stored.back(), '\x01');
    EXPECT_EQ((stored.size() - 2) % 5, 0u);
    // This key has 80 bytes, one more than fits beside the closing zero, so the second \xE9 is
    // dropped and the 79-byte key finds the pair.
    EXPECT_TRUE(config.set_value((std::string(78, 'x') + "\xE9\xE9").c_str(), "v"));
    EXPECT_EQ(value_of(config, (std::string(78, 'x') + "\xE9").c_str()), "v");
}

TEST_F(ConfigFileTest, DamagedFilesGiveResultsNotCrashes)
{
    std::string garbage;
    // The fixed seed gives the same bytes in every run, so a failure can be repeated. The byte is
    // taken from bits 16 to 23 because the low bits of such a generator repeat quickly.
    uint32_t state = 12345;
    for (int i = 0; i < 200000; ++i) {
        state = state * 1103515245u + 12345u;
        garbage += static_cast<char>(state >> 16);
    }
    std::string huge_line(300000, 'x');
    // The added x leaves the last two-byte unit of the third file incomplete. The sixth entry is
    // used again below by its index, so new entries belong after it.
    const std::string files[] = {
        garbage,
        std::string("\xFF\xFE", 2) + garbage,
        std::string("\xFE\xFF", 2) + garbage + "x",
        huge_line,
        huge_line + "\n",
        std::string("k\n\t") + huge_line + "\nafter\n\tok\n",
        std::string("\0\0\0\n\0\n", 6),
    };
    for (const std::string& bytes : files) {
        for (bool cached : {false, true}) {
            // Written anew each round, since set_value below changes the file.
            write_file(bytes);
            CONFIG_FILE config(&folder, "test.cfg", cached);
            char value[CONFIG_VALUE_SIZE];
            config.get_value("after", value);
            PAIRS pairs;
            config.read_all(collect, &pairs);
            EXPECT_TRUE(config.set_value("new", "1")) << cached;
            CONFIG_FILE again(&folder, "test.cfg", cached);
            again.read_all(collect, &pairs);
        }
    }
    // Whatever the damaged line, the pairs after it are still found.
    for (bool cached : {false, true}) {
        write_file(files[5]);
        CONFIG_FILE config(&folder, "test.cfg", cached);
        EXPECT_EQ(value_of(config, "after"), "ok") << cached;
        // The value is cut to CONFIG_VALUE_SIZE less the closing zero. The rest of its 300000
        // bytes must not be taken for further lines, or the later pairs would shift.
        EXPECT_EQ(value_of(config, "k"), std::string(1023, 'x')) << cached;
        EXPECT_TRUE(config.set_value("new", "1"));
        CONFIG_FILE again(&folder, "test.cfg", false);
        EXPECT_EQ(all_pairs(again),
                  (PAIRS{{"k", std::string(1023, 'x')}, {"after", "ok"}, {"new", "1"}}));
    }

    // More pairs than the table can hold: a clear refusal.
    std::string many;
    // The order field is an int16_t, and 32768 is one more than its largest value.
    for (int i = 0; i < 32768; ++i)
        many += "k" + std::to_string(i) + "\n\tv\n";
    write_file(many);
    CONFIG_FILE cached(&folder, "test.cfg", true);
    char value[CONFIG_VALUE_SIZE];
    EXPECT_FALSE(cached.get_value("k1", value));
    EXPECT_EQ(last_error_code, CONFIG_ERROR_MEMORY);
    // A rewrite from a table that was not loaded whole would lose pairs, so it must fail and leave
    // the file alone.
    EXPECT_FALSE(cached.set_value("k1", "w"));
    EXPECT_EQ(read_file(), many);
}

TEST_F(ConfigFileTest, WritesReplaceTheFileOnlyWhenComplete)
{
    // A copy left by an interrupted write is neither read nor kept.
    write_file("k\n\told\n");
    write_file("half-written", "test.cfg.tmp");
    CONFIG_FILE config(&folder, "test.cfg", false);
    EXPECT_EQ(value_of(config, "k"), "old");
    EXPECT_TRUE(config.set_value("k", "new"));
    EXPECT_EQ(read_file(), "k\n\tnew\n");
    EXPECT_TRUE(no_temp_file_left());

    // A target that cannot be replaced leaves it as it was.
    fs::create_directory(root / "dir.cfg");
    write_file("x", "dir.cfg/inside");
    CONFIG_FILE blocked(&folder, "dir.cfg", false);
    EXPECT_FALSE(blocked.set_value("k", "v"));
    EXPECT_EQ(last_error_code, CONFIG_ERROR_OPEN);
    EXPECT_TRUE(fs::is_directory(root / "dir.cfg"));
    EXPECT_FALSE(fs::exists(root / "dir.cfg.tmp"));
}

// A settings file that cannot be written whole is not taken as written, in
// either mode, and the old file stays as it was.
TEST_F(ConfigFileTest, AWriteCutByTheFileSizeLimitFailsAndKeepsTheOldFile)
{
    constexpr rlim_t LIMIT = 512;
    write_file("# settings\nk\n\told\n");
    // Twice the limit, so the write still goes over it after the value is cut to 1023 bytes.
    const std::string long_value(2 * LIMIT, 'v');
    for (bool cached : {false, true}) {
        const int result = run_with_file_size_limit(LIMIT, [&] {
            CONFIG_FILE config(&folder, "test.cfg", cached);
            return config.set_value("k", long_value.c_str()) ? 1 : 0;
        });
        EXPECT_EQ(result, 0) << (cached ? "cached" : "uncached") << " write taken as done";
        // A finished cached write would have dropped the comment, so finding it in both modes
        // shows that the old file was not replaced.
        EXPECT_EQ(read_file(), "# settings\nk\n\told\n");
        EXPECT_TRUE(no_temp_file_left());
    }
}

// A settings file readable by the user alone (db.cfg holds the league's
// account keys) stays so through every kind of write.
TEST_F(ConfigFileTest, WritesKeepTheFilesMode)
{
    // The mask belongs to the whole process, so it is fixed here to give known modes and restored
    // at the end for the tests that follow.
    const mode_t saved_mask = umask(022);
    auto mode_of = [this] { return fs::status(root / "test.cfg").permissions() & fs::perms::all; };
    using P = fs::perms;
    const P modes[] = {P::owner_read | P::owner_write, P::owner_read | P::owner_write | P::group_read,
                       P::owner_read | P::owner_write | P::group_read | P::others_read};
    for (P mode : modes) {
        for (bool cached : {false, true}) {
            write_file("key_gms\n\tsecret\n");
            fs::permissions(root / "test.cfg", mode);
            CONFIG_FILE config(&folder, "test.cfg", cached);
            EXPECT_TRUE(config.set_value("key_gms", "other"));
            EXPECT_TRUE(config.set_value("added", "1"));
            EXPECT_EQ(mode_of(), mode) << cached;
            EXPECT_EQ(value_of(config, "key_gms"), "other");
            EXPECT_TRUE(no_temp_file_left());
        }
    }

    // A copy of an interrupted write, even a planted link, never passes its
    // mode on nor lets the write reach another file.
    write_file("outside", "outside.txt");
    fs::permissions(root / "outside.txt", P::owner_read | P::owner_write | P::group_read | P::others_read);
    write_file("k\n\tv\n");
    fs::permissions(root / "test.cfg", P::owner_read | P::owner_write);
    // If the write followed this link, the text would land in outside.txt, and test.cfg could end
    // up with mode 0644 instead of 0600.
    fs::create_symlink(root / "outside.txt", root / "test.cfg.tmp");
    CONFIG_FILE config(&folder, "test.cfg", false);
    EXPECT_TRUE(config.set_value("k", "w"));
    EXPECT_EQ(mode_of(), P::owner_read | P::owner_write);
    EXPECT_EQ(read_file(), "k\n\tw\n");
    EXPECT_EQ(read_file("outside.txt"), "outside");

    // A new file takes the usual mode; under the mask the key writer sets it
    // is the user's alone.
    for (mode_t mask : {mode_t(022), mode_t(077)}) {
        fs::remove(root / "test.cfg");
        umask(mask);
        CONFIG_FILE fresh(&folder, "test.cfg", true);
        EXPECT_TRUE(fresh.set_value("key_gms", "secret"));
        EXPECT_EQ(mode_of(), static_cast<P>(0666 & ~mask)) << mask;
    }
    umask(saved_mask);
}

TEST(ConfigFileErrors, TextsByCode)
{
    struct CASE {
        int16_t code;
        const char* name;
        const char* text;
    };
    // The name appears only in texts with a place for it, so the 257 text leaves x out. 4105 has a
    // text although the enum gives it no name, and 12 falls to the text for unknown codes.
    const CASE cases[] = {
        {0, "", "No Error"},
        {257, "x", "Warning: Found end of config file before it was expected, this may indicate a corrupt file."},
        {4096, "x", "Error: Colour darkening percentage was over 100% or less than -100% which makes no sense."},
        {4098, "app.cfg", "Error: Error trying to open the config file app.cfg."},
        {4105, "p.pak", "Error: p.pak does not appear to be a package file."},
        {12, "x", "Unknown Error Code"},
    };
    for (const CASE& c : cases) {
        set_last_error(c.code, c.name);
        EXPECT_STREQ(get_last_error_text(), c.text);
    }
    set_last_error(4098, std::string(3000, 'n').c_str());
    EXPECT_EQ(std::strlen(get_last_error_text()), 1023u);
    clear_last_error();
    EXPECT_EQ(last_error_code, 0);
}
