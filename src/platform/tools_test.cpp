/*
 * Checks the helpers of tools.h against real files and fixed expected values. The Tools fixture
 * gives each test its own temporary folder and removes it afterwards; tests reach it as root,
 * through the standard library, and as folder, the object the helpers take, so a helper's work is
 * checked by independent means. CollectedLog sends log lines to the start-up log, where a test can
 * read them. Two tests put a script into the game's generator, which is state shared by the whole
 * process, so the number and order of draws matter there.
 */
#include "platform/tools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/calendar_date.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/log_file.h"
#include "platform/ptrarray.h"
#include "platform/sys/pump.h"

namespace fs = std::filesystem;

namespace {

class Tools : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tmp = getenv("TMPDIR");
        // mkdtemp replaces the six X in place, so the pattern must be a writable string and holds
        // the real folder name afterwards. An unset or empty TMPDIR falls back to /tmp.
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_tools_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // A fatal failure in SetUp keeps the test body from running, so no test works with an
        // unset folder.
        ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
    }

    void TearDown() override { fs::remove_all(root); }

    void write_file(const fs::path& path, const std::string& bytes)
    {
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // file before the helper under test opens it. Binary mode keeps "\r\n" as given.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::string read_file(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path root;
    FOLDER folder;
};

// Lines logged while no trace stream exists collect in the start-up log.
class CollectedLog {
public:
    // Takes over the global trace state for the life of the object. The old values are saved first
    // and restored by the destructor, so an ASSERT that leaves the test early still puts them
    // back. Clearing the log at both ends keeps lines of one test out of the next.
    CollectedLog() : saved_mode(gs_trace_mode), saved_stream(gs_trace_stream)
    {
        gs_trace_mode = true;
        gs_trace_stream = nullptr;
        gs_startup_log.set("");
    }
    ~CollectedLog()
    {
        gs_trace_mode = saved_mode;
        gs_trace_stream = saved_stream;
        gs_startup_log.set("");
    }
    std::string text() const { return gs_startup_log.c_str(); }

private:
    bool saved_mode;
    // Borrowed: it is only put back, never closed or deleted here.
    DEBUG_STREAM* saved_stream;
};

TEST_F(Tools, OpenSavelyReadsAndWritesRawFiles)
{
    CollectedLog log;
    uint32_t start = get_tick_count();
    EXPECT_EQ(open_data_file_savely(DATA_FILE_READ, &folder, "missing.dat", false), nullptr);
    // One retry pause is 400 ms, so staying below 200 shows that a missing file in read mode is
    // not retried. The unsigned subtraction stays right even if the tick count wraps between the
    // two calls.
    EXPECT_LT(get_tick_count() - start, 200u);
    EXPECT_EQ(log.text(), "");

    DATA_FILE* file = open_data_file_savely(DATA_FILE_WRITE, &folder, "raw.dat", false);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->write("ABC", 3), 3);
    close_data_file(&file);
    EXPECT_EQ(read_file(root / "raw.dat"), "ABC");  // no byte-order byte

    file = open_data_file_savely(DATA_FILE_READ, &folder, "raw.dat", false);
    ASSERT_NE(file, nullptr);
    char bytes[4] = {};
    EXPECT_EQ(file->read(bytes, 3), 3);
    EXPECT_STREQ(bytes, "ABC");
    close_data_file(&file);

    // Update creates a missing file.
    file = open_data_file_savely(DATA_FILE_UPDATE, &folder, "new.dat", true);
    ASSERT_NE(file, nullptr);
    close_data_file(&file);
    EXPECT_TRUE(fs::exists(root / "new.dat"));
}

// Covers the whole retry path: the first try, five more, then null and one error in the log. The
// silent flag is set so that no message is shown.
TEST_F(Tools, OpenSavelyGivesUpAfterSixTriesAndLogs)
{
    // A folder where the file should be cannot be opened as a file, even by root.
    fs::create_directory(root / "busy.dat");
    CollectedLog log;
    uint32_t start = get_tick_count();
    EXPECT_EQ(open_data_file_savely(DATA_FILE_WRITE, &folder, "busy.dat", true), nullptr);
    uint32_t elapsed = get_tick_count() - start;
    // Five pauses of 400 ms give the lower limit of 2000 ms; the upper limit leaves room for a
    // slow machine but would catch a second round of retries.
    EXPECT_GE(elapsed, 2000u);
    EXPECT_LT(elapsed, 4000u);
    // The log names the file by its folder's last part and its own name, not by the full path,
    // hence filename() of root.
    std::string expected = "ERROR: open_data_file_savely - could not open file '" + root.filename().string() + "/busy.dat'\n";
    EXPECT_NE(log.text().find(expected), std::string::npos) << log.text();
}

// Each entry made before the second check breaks just one condition: empty.lg has no world.dat,
// notleague has the wrong ending, .hidden.lg is not visible and file.lg is not a folder. Only then
// is a folder added that meets them all, with an upper-case ending to show that case is ignored.
TEST_F(Tools, SavedGamesNeedALeagueFolderWithWorldDat)
{
    EXPECT_FALSE(saved_games_exist(&folder));
    fs::create_directory(root / "empty.lg");
    fs::create_directory(root / "notleague");
    write_file(root / "notleague" / "world.dat", "w");
    fs::create_directory(root / ".hidden.lg");
    write_file(root / ".hidden.lg" / "world.dat", "w");
    write_file(root / "file.lg", "w");
    EXPECT_FALSE(saved_games_exist(&folder));

    fs::create_directory(root / "My League.LG");
    write_file(root / "My League.LG" / "world.dat", "w");
    EXPECT_TRUE(saved_games_exist(&folder));
}

TEST_F(Tools, FileSizeTexts)
{
    struct CASE {
        int64_t size;
        const char* expected;
    };
    // The sizes sit on both sides of each change of unit. Kilobytes are cut to whole numbers
    // first, so 1536 bytes is 1 KB and prints as 1.00, while 1572864 bytes is 1536 KB and 1536 /
    // 1024 prints as 1.50 MB. Gigabytes are the largest unit, so 5 * 2^40 bytes stays 5120.00 GB.
    const CASE cases[] = {
        {-5, "0 byte"},          {0, "0 byte"},
        {1, "1 bytes"},          {1023, "1023 bytes"},
        {1024, "1.00 KB"},       {1536, "1.00 KB"},  // whole kilobytes before the decimals
        {2047, "1.00 KB"},       {1048575, "1023.00 KB"},
        {1048576, "1.00 MB"},    {1572864, "1.50 MB"},
        {1073741824, "1.00 GB"}, {int64_t(5) << 40, "5120.00 GB"},
    };
    KELM_STRING out;
    for (const CASE& c : cases) {
        EXPECT_STREQ(get_file_size_text(c.size, &out), c.expected) << c.size;
        // The returned pointer and the out text must agree, since callers may use either.
        EXPECT_STREQ(out.c_str(), c.expected);
    }
}

TEST_F(Tools, DateTimeStamp)
{
    CALENDAR_DATE date;
    // The arguments run month, year, day, hour, minute, second; the stamp reorders them to year,
    // month, day and pads each with zeros, so stamps sort as text in time order.
    date.set_date_time(4, 2013, 1, 9, 30, 5);
    EXPECT_STREQ(get_date_time_stamp(date).c_str(), "20130401_093005");
    date.set_date_time(12, 1999, 31, 23, 59, 59);
    EXPECT_STREQ(get_date_time_stamp(date).c_str(), "19991231_235959");
}

TEST_F(Tools, FindTextIgnoringAccents)
{
    EXPECT_EQ(find_text_ignoring_accents("M\xFCller", "muller"), 0);
    // The result is a character position: "Jos\xE9 " takes up 0 to 4, so the match starts at 5.
    EXPECT_EQ(find_text_ignoring_accents("Jos\xE9 Mu\xF1oz", "MUNOZ"), 5);
    EXPECT_EQ(find_text_ignoring_accents("Jose Munoz", "mu\xF1oz"), 5);
    // Each character counts as the first letter of its plain form.
    EXPECT_EQ(find_text_ignoring_accents("\xC6on", "aon"), 0);
    EXPECT_EQ(find_text_ignoring_accents("abc", "abd"), -1);
    EXPECT_EQ(find_text_ignoring_accents(nullptr, "a"), -1);
    EXPECT_EQ(find_text_ignoring_accents("a", nullptr), -1);

    // Texts are cut at 511 characters.
    std::string long_text(600, 'a');
    // Cutting at 511 keeps positions 0 to 510. "xyz" at 505 to 507 is inside and found; moved to
    // 510, only its "x" remains and the search fails.
    long_text.replace(505, 3, "xyz");
    EXPECT_EQ(find_text_ignoring_accents(long_text.c_str(), "xyz"), 505);
    long_text.replace(505, 3, "aaa");
    long_text.replace(510, 3, "xyz");
    EXPECT_EQ(find_text_ignoring_accents(long_text.c_str(), "xyz"), -1);
}

TEST_F(Tools, FileExtensions)
{
    // Starting with old text shows that the helper replaces what is there, also when the result is
    // empty.
    KELM_STRING out("old");
    get_file_extension(&out, "photo.large.PNG", false);
    EXPECT_STREQ(out.c_str(), "PNG");
    get_file_extension(&out, "photo.large.PNG", true);
    EXPECT_STREQ(out.c_str(), ".PNG");
    get_file_extension(&out, "README", true);
    EXPECT_STREQ(out.c_str(), "");
    get_file_extension(&out, "trailing.", false);
    EXPECT_STREQ(out.c_str(), "");
    get_file_extension(&out, nullptr, true);
    EXPECT_STREQ(out.c_str(), "");
}

TEST_F(Tools, MoodTextsAndTheirRing)
{
    // The values are the two ends of each band, so moving a limit by one breaks a case: 90 is
    // still "Very Good" and 91 is "Great". Values above 90 or below 11 have no further limit here.
    const struct {
        int32_t mood;
        const char* text;
    } cases[] = {{100, "Great"}, {91, "Great"},   {90, "Very Good"}, {76, "Very Good"}, {75, "Good"},
                 {56, "Good"},   {55, "Normal"},  {41, "Normal"},    {40, "Unhappy"},   {31, "Unhappy"},
                 {30, "Very Unhappy"}, {11, "Very Unhappy"}, {10, "Angry"}, {-20, "Angry"}};
    for (const auto& c : cases)
        EXPECT_STREQ(get_mood_text(c.mood), c.text) << c.mood;

    // Three results are held at once before any is compared. If the helper used a single buffer,
    // first and second would already read "Angry".
    const char* first = get_mood_text(95);
    const char* second = get_mood_text(50);
    const char* third = get_mood_text(5);
    EXPECT_STREQ(first, "Great");
    EXPECT_STREQ(second, "Normal");
    EXPECT_STREQ(third, "Angry");
    EXPECT_EQ(get_mood_text(95), first);  // the fourth call reuses the first text
}

TEST_F(Tools, CopyPointerListItemsFillsOnlyExistingPositions)
{
    int a = 1, b = 2, c = 3, x = 9;
    PTRARRAY source, target;
    source.add(&a);
    source.add(&b);
    source.add(&c);
    target.add(&x);
    target.add(&x);
    // The target's own length limits the copy: with three items in the source and two positions in
    // the target, the third is left out and the target does not grow.
    EXPECT_TRUE(copy_pointer_list_items(&source, &target));
    EXPECT_EQ(target.count, 2);
    EXPECT_EQ(target.get(0), &a);
    EXPECT_EQ(target.get(1), &b);
    EXPECT_EQ(source.get(2), &c);
}

TEST_F(Tools, WholeTextFiles)
{
    std::string long_line(5000, 'q');
    // Mixes both line endings, an empty line, a line of 5000 characters that must come back in one
    // piece, and a last line without an ending. The result has "\n" throughout, including one
    // added after "last".
    write_file(root / "in.txt", "one\r\ntwo\n\n" + long_line + "\nlast");
    ASSERT_TRUE(read_text_file_into_buffer("in.txt", &folder));
    EXPECT_EQ(std::string(file_text_buffer.c_str()), "one\ntwo\n\n" + long_line + "\nlast\n");

    EXPECT_FALSE(read_text_file_into_buffer("missing.txt", &folder));
    // A failed read also empties the shared buffer, so text of the previous file cannot be taken
    // for the new one.
    EXPECT_STREQ(file_text_buffer.c_str(), "");
    EXPECT_FALSE(read_text_file_into_buffer(nullptr, &folder));

    EXPECT_TRUE(write_text_file("out.txt", "caf\xE9\nline two\n", &folder));
    // The program's text is Latin-1 but the file is UTF-8: the single byte E9 is written as the
    // two bytes C3 A9.
    EXPECT_EQ(read_file(root / "out.txt"), "caf\xC3\xA9\nline two\n");
    // The second text is shorter than the first, so leftover bytes would show if the file were not
    // cut on opening.
    EXPECT_TRUE(write_text_file("out.txt", "short", &folder));
    EXPECT_EQ(read_file(root / "out.txt"), "short");
    EXPECT_FALSE(write_text_file(nullptr, "x", &folder));
    EXPECT_FALSE(write_text_file("none.txt", nullptr, &folder));
    EXPECT_FALSE(fs::exists(root / "none.txt"));
    // A folder with the wanted name makes the open fail.
    fs::create_directory(root / "dir.txt");
    EXPECT_FALSE(write_text_file("dir.txt", "x", &folder));
}

TEST_F(Tools, RandomAlphanumericTextUsesTheGameGenerator)
{
    KELM_STRING out("old");
    random_alphanumeric_text(0, &out);
    EXPECT_STREQ(out.c_str(), "");

    // 0 picks the first character, 32767 the last, and 16384 (31.0009) the 32nd.
    const int32_t script[] = {0, 32767, 16384, 528, 529};
    // With 62 characters to choose from, 528 * 62 / 32767 is 0.999 and still picks the first, "1",
    // while 529 gives 1.001 and picks the second, "2".
    set_random_script(script, 5);
    random_alphanumeric_text(5, &out);
    // Ends the script, so the next 20 characters come from the ordinary generator and only their
    // count and kind can be checked.
    set_random_script(nullptr, 0);
    EXPECT_STREQ(out.c_str(), "1Zv12");

    random_alphanumeric_text(20, &out);
    EXPECT_EQ(out.length(), 20);
    // The cast matters: isalnum is undefined for negative values, which a plain char may hold.
    for (const char* p = out.c_str(); *p; ++p)
        EXPECT_TRUE(isalnum(uint8_t(*p))) << *p;
}

TEST_F(Tools, Sha1HexDigest)
{
    KELM_STRING out;
    sha1_hex_digest("abc", &out);
    EXPECT_STREQ(out.c_str(), "a9993e364706816aba3e25717850c26c9cd0d89d");
    sha1_hex_digest(nullptr, &out);
    EXPECT_STREQ(out.c_str(), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    sha1_hex_digest("", &out);
    EXPECT_STREQ(out.c_str(), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

TEST_F(Tools, UpperCaseLatin1)
{
    EXPECT_EQ(to_upper_latin1('a'), 'A');
    EXPECT_EQ(to_upper_latin1('Z'), 'Z');
    EXPECT_EQ(to_upper_latin1('1'), '1');
    EXPECT_EQ(to_upper_latin1(0xB5), 0xB5);  // below 224 only the C library's letters change
    EXPECT_EQ(to_upper_latin1(0xDF), 0xDF);
    EXPECT_EQ(to_upper_latin1(0xE0), 0xC0);
    EXPECT_EQ(to_upper_latin1(0xFC), 0xDC);
    // The minus-32 rule holds to the end of the range: 255 becomes 223.
    EXPECT_EQ(to_upper_latin1(0xFF), 0xDF);
}

TEST_F(Tools, AppendPathComponent)
{
    struct CASE {
        const char* path;
        const char* name;
        bool trailing;
        const char* expected;
    };
    // The cases cover a slash on both sides of the joint, on one side and on neither, an empty
    // path, blanks around the path, backslashes, and doubled separators inside either part.
    const CASE cases[] = {
        {"/docs/", "league/", true, "/docs/league/"},
        {"/docs", "league", true, "/docs/league/"},
        {"/docs", "league", false, "/docs/league"},
        {"  /docs  ", "a\\b", false, "/docs/a/b"},
        {"", "league", false, "league"},
        {"/docs/", "/league", false, "/docs/league"},
        {"a\\\\b", "c//d", true, "a/b/c/d/"},
    };
    for (const CASE& c : cases) {
        KELM_STRING path(c.path);
        append_path_component(&path, c.name, c.trailing);
        EXPECT_STREQ(path.c_str(), c.expected) << c.path << " + " << c.name;
    }
    // With a null name even the blanks stay, although a real join trims them, and no trailing
    // slash is added.
    KELM_STRING path(" untouched ");
    append_path_component(&path, nullptr, true);
    EXPECT_STREQ(path.c_str(), " untouched ");
}

}  // namespace

namespace {

TEST(RandCodeText, KeysComeFromTheSystemNotTheGamesGenerator)
{
    // If rand_code_text drew from the game's generator, it would use up these two values and the
    // draws below would not return them.
    const int32_t scripted[] = {111, 222};
    set_random_script(scripted, 2);
    const std::string first = rand_code_text().c_str();
    const std::string second = rand_code_text().c_str();
    // The game's draws are untouched: a replay stays the same.
    EXPECT_EQ(duva_rand(), 111);
    EXPECT_EQ(duva_rand(), 222);
    for (const std::string& code : {first, second}) {
        EXPECT_GE(code.size(), 21u) << code;
        EXPECT_LE(code.size(), 30u) << code;
        for (char c : code)
            EXPECT_TRUE(c >= 'B' && c <= 'x') << code;
    }
    // A key has at least 21 characters with 55 possible values each, so two equal keys by chance
    // are not a practical concern.
    EXPECT_NE(first, second);
}

}  // namespace
