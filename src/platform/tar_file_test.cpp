/*
 * Builds tar archives byte by byte or through TAR_FILE itself, unpacks them into a fresh temporary
 * directory and compares the files, counts and error texts with what is expected. The fixture
 * makes four folders: files to pack come from source, archives lie in archives, entries are
 * unpacked into target, and outside stands for what an entry must not reach. Hand-made archives
 * are joined from entry and end_blocks, written to disk by open_archive and then read through the
 * TAR_FILE under test. A second fixture checks the format against GNU tar in both directions and
 * skips its tests where that program is missing.
 */
#include "platform/tar_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/data_file.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/ptrarray.h"
#include "platform/text_file.h"

// POSIX leaves this declaration to the program; run hands it to posix_spawnp so that the child
// gets the same environment as the test.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// A file that cannot be opened gives an empty string, the same as an empty file. Tests that care
// about the difference ask for fs::file_size or fs::exists instead.
std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Missing parent folders are made first, since an ofstream does not make them. The stream is a
// temporary, so it is flushed and closed at the end of its statement and the bytes can be read
// back at once.
void write_file(const std::string& path, const std::string& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs a program with an argument list (no shell); its standard output and
// error go to the output text. Returns the exit status, -1 when it did not run.
int run(const std::vector<std::string>& arguments, std::string* output, const std::string& scratch)
{
    // The pointers borrow the strings in arguments, which outlive the call. posix_spawnp takes
    // char* without writing through it, hence the const_cast.
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    // The child finds the end of its argument list by this null pointer.
    argv.push_back(nullptr);
    std::string log = scratch + "/run_output.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in the child in the order they are added. Descriptor 1 must point to the
    // log before it is copied to 2; the other way round, errors would go to the test's own output.
    // Both then share one file offset, so neither overwrites the other's text.
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child;
    int status = -1;
    bool started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // A child ended by a signal has no exit status and is reported as -1, like one that did not
    // start.
    if (started && waitpid(child, &status, 0) == child && WIFEXITED(status))
        status = WEXITSTATUS(status);
    else
        status = -1;
    if (output)
        *output = read_file(log);
    // The log is read after waitpid, when the child has written everything, and removed so that
    // the next run starts without it.
    fs::remove(log);
    return status;
}

// A header block as any ustar writer makes it, for archives the program
// itself would never write.
std::string make_header(const std::string& name, const std::string& size_field, char type = '0')
{
    // Starting from zeros leaves the fields that are not set below, such as owner and link name,
    // as zero bytes.
    std::string block(512, '\0');
    block.replace(0, std::min<size_t>(name.size(), 100), name.substr(0, 100));
    block.replace(100, 8, std::string("0000644\0", 8));
    // The text replaces as many bytes as it has itself, so the block stays 512 bytes long. The
    // field has 12 bytes from offset 124: a shorter text leaves zeros behind it, a longer one runs
    // on into the time field, which SizeDigitsAreReadAsTheyStand uses.
    block.replace(124, size_field.size(), size_field);
    block[156] = type;
    block.replace(257, 6, std::string("ustar\0", 6));
    block.replace(263, 2, "00");
    // The checksum is defined over a header whose own checksum field holds eight blanks, so the
    // blanks must be in place before the bytes are summed.
    block.replace(148, 8, "        ");
    unsigned sum = 0;
    for (unsigned char c : block)
        sum += c;
    char checksum[8];
    // Six octal digits are enough: 512 bytes of 255 add up to 130560, which is 377000 in octal.
    std::snprintf(checksum, sizeof checksum, "%06o", sum);
    block.replace(148, 6, checksum);
    // The digits took bytes 148 to 153. With this zero at 154 and the blank still standing at 155,
    // the field is complete.
    block[154] = '\0';
    return block;
}

// Eleven octal digits and a blank fill the 12-byte size field; 1000 becomes "00000001750 ".
std::string octal_size(size_t size)
{
    char text[16];
    std::snprintf(text, sizeof text, "%011o ", unsigned(size));
    return text;
}

// One whole archive member: header, data, and zeros up to the next multiple of 512. For 700 bytes,
// 700 % 512 is 188 and 324 zeros follow, 1024 bytes in all. The outer remainder makes the padding
// 0 rather than 512 when the data is empty or fills its last block.
std::string entry(const std::string& name, const std::string& data, char type = '0')
{
    std::string bytes = make_header(name, octal_size(data.size()), type) + data;
    bytes.append((512 - data.size() % 512) % 512, '\0');
    return bytes;
}

// Two zero blocks mark the end of a tar archive. Tests leave them out where an archive without an
// end is wanted.
std::string end_blocks()
{
    return std::string(1024, '\0');
}

// Gives each test its own directory tree and the three FOLDER objects TAR_FILE works with. There
// is no FOLDER for outside, because no test unpacks there through TAR_FILE.
class TarFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The directory goes below DUVA_HOME when that is set and not empty, otherwise below /tmp.
        const char* home = std::getenv("DUVA_HOME");
        std::string base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = base + "/tar_file_test_XXXXXX";
        // mkdtemp writes the chosen name over the X characters in place, so it needs a writable
        // buffer with a terminator and not the string's constant text.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        directory = name.data();
        for (const char* sub : {"source", "archives", "target", "outside"})
            fs::create_directories(directory + "/" + sub);
        // These calls come after the folders are made, because set_path_if_exists is expected to
        // succeed here.
        ASSERT_TRUE(source.set_path_if_exists((directory + "/source").c_str()));
        ASSERT_TRUE(archives.set_path_if_exists((directory + "/archives").c_str()));
        ASSERT_TRUE(target.set_path_if_exists((directory + "/target").c_str()));
        init_file_buffer_pool(10);
    }
    void TearDown() override
    {
        // Pairs with the call that passes 10 at the end of SetUp. GoogleTest runs TearDown after a
        // failed or skipped test too, so the directory does not stay behind.
        init_file_buffer_pool(0);
        fs::remove_all(directory);
    }

    std::string at(const std::string& relative) const { return directory + "/" + relative; }

    // Writes the bytes as an archive and opens it.
    void open_archive(TAR_FILE& tar, const std::string& bytes)
    {
        // Every call writes the same file name, so a later archive in a test replaces the earlier
        // one. A failed ASSERT below leaves this helper alone; the calling test runs on.
        write_file(at("archives/made.tar"), bytes);
        ASSERT_TRUE(tar.open("made.tar", &archives));
    }

    std::string directory;
    FOLDER source, archives, target;
};

TEST_F(TarFile, HeaderLayoutOfAnAddedFile)
{
    std::string data(1000, 'd');
    write_file(at("source/report.txt"), data);
    struct stat info;
    ASSERT_EQ(stat(at("source/report.txt").c_str(), &info), 0);

    // finish is not called in this test, so the archive has no end blocks and its length is that
    // of the single entry.
    TAR_FILE tar;
    ASSERT_TRUE(tar.create("one.tar", &archives));
    ASSERT_TRUE(tar.add_file("league/2024", "report.txt", &source));
    tar.close();
    std::string bytes = read_file(at("archives/one.tar"));
    ASSERT_EQ(bytes.size(), 512u + 1024u);  // a header and two data blocks

    // The s suffix keeps the zero byte inside the literal: 22 characters of path and the
    // terminator make the 23 bytes compared.
    EXPECT_EQ(bytes.substr(0, 23), "league/2024/report.txt\0"s);
    // The mode is this fixed text whatever the source file's own mode is, and both owner numbers
    // are written as 0. The six digits, blank and zero differ from the layout make_header uses;
    // the reader meets both in these tests.
    EXPECT_EQ(bytes.substr(100, 8), std::string("000644 \0", 8));
    EXPECT_EQ(bytes.substr(108, 8), std::string("000000 \0", 8));
    EXPECT_EQ(bytes.substr(116, 8), std::string("000000 \0", 8));
    EXPECT_EQ(bytes.substr(124, 12), "00000001750 ");
    char time_field[16];
    std::snprintf(time_field, sizeof time_field, "%011llo ", static_cast<unsigned long long>(info.st_mtime));
    EXPECT_EQ(bytes.substr(136, 12), time_field);
    EXPECT_EQ(bytes[156], '0');
    // The literal is split in two because "\000" in one piece would be read as a single octal
    // escape and the version digits would be lost.
    EXPECT_EQ(bytes.substr(257, 8), std::string("ustar\0" "00", 8));
    // Checksum: "%06o", a zero byte, a blank; the sum taken with blanks there.
    EXPECT_EQ(bytes[154], '\0');
    EXPECT_EQ(bytes[155], ' ');
    std::string header = bytes.substr(0, 512);
    // The stored sum is taken out first, then the field is blanked and the sum worked out again by
    // the same rule as in make_header.
    unsigned stored = unsigned(std::stoul(header.substr(148, 6), nullptr, 8));
    header.replace(148, 8, "        ");
    unsigned sum = 0;
    for (unsigned char c : header)
        sum += c;
    EXPECT_EQ(stored, sum);
    // Nothing is written after the version, so the owner names and the path prefix of the format
    // stay empty; the whole path has to fit the name field.
    for (int i = 265; i < 512; ++i)
        ASSERT_EQ(header[size_t(i)], '\0') << i;
    EXPECT_EQ(bytes.substr(512, 1000), data);
    // The data ends at 512 + 1000 = 1512, and 24 zeros fill the block up to 1536.
    EXPECT_EQ(bytes.substr(1512), std::string(24, '\0'));
}

TEST_F(TarFile, ArchiveLengthsAndNames)
{
    write_file(at("source/a.txt"), "1");
    write_file(at("source/b.txt"), std::string(600, 'b'));
    TAR_FILE tar;
    ASSERT_TRUE(tar.create("two.tar", &archives));
    // A null folder and an empty one both give the bare file name, without a slash in front; the
    // names at offsets 0 and 1024 below show it.
    EXPECT_TRUE(tar.add_file(nullptr, "a.txt", &source));
    EXPECT_TRUE(tar.add_file("", "b.txt", &source));
    // A source file that is missing is reported and must not leave a header behind, which the
    // archive length below would reveal.
    EXPECT_FALSE(tar.add_file("x", "missing.txt", &source));
    tar.finish();
    EXPECT_TRUE(tar.close());
    std::string bytes = read_file(at("archives/two.tar"));
    // 1024 bytes for a.txt (header and one block), 1536 for b.txt (header and two blocks for 600
    // bytes) and 1024 for the end make 3584. So b.txt starts at 1024 and the end blocks at 2560.
    EXPECT_EQ(bytes.size(), 3584u);
    EXPECT_EQ(bytes.substr(0, 6), "a.txt\0"s);
    EXPECT_EQ(bytes.substr(1024, 6), "b.txt\0"s);
    EXPECT_EQ(bytes.substr(2560), end_blocks());

    // A name longer than the field is cut to its 100 bytes, with no
    // terminator; the mode follows at once.
    std::string long_name(120, 'n');
    write_file(at("source/" + long_name), "x");
    // The same TAR_FILE is used again after close, first to write and then to read.
    ASSERT_TRUE(tar.create("long.tar", &archives));
    ASSERT_TRUE(tar.add_file(nullptr, long_name.c_str(), &source));
    tar.close();
    EXPECT_EQ(read_file(at("archives/long.tar")).substr(0, 101), std::string(100, 'n') + '0');
    ASSERT_TRUE(tar.open("long.tar", &archives));
    ASSERT_TRUE(tar.read_header());
    // The field holds no zero byte for such a name, so the reader has to end entry_name itself and
    // must not run on into the mode.
    EXPECT_EQ(std::string(tar.entry_name), std::string(100, 'n'));

    // No archive, or one open for reading: nothing is added.
    TAR_FILE none;
    EXPECT_FALSE(none.add_file(nullptr, "a.txt", &source));
    ASSERT_TRUE(none.open("two.tar", &archives));
    EXPECT_FALSE(none.add_file(nullptr, "a.txt", &source));
}

// On a full disk (a file size limit in a child process) the entry that did
// not fit, or the close that could not write the end, says so.
TEST_F(TarFile, WriteAndCloseFailuresAreReported)
{
    write_file(at("source/big.txt"), std::string(100000, 'b'));
    write_file(at("source/one.txt"), "1");
    // Creates, adds one file and finishes under whatever limit is in force. The answer to whether
    // the end was written comes from close, not from finish.
    const auto archive = [&](const char* file, bool* added) {
        TAR_FILE tar;
        if (!tar.create("full.tar", &archives))
            return false;
        *added = tar.add_file(nullptr, file, &source);
        tar.finish();
        return tar.close();
    };
    // The limits follow from the block sizes. one.txt takes 512 bytes of header and 512 of data,
    // so 1536 leaves room for half of the 1024 end bytes, and 2048 is the exact length of the
    // archive.
    struct CASE {
        const char* file;
        rlim_t limit;
        int result;  // 2: added, 1: closed
    } cases[] = {
        {"big.txt", 4096, 0},  // the entry does not fit
        {"one.txt", 1536, 2},  // the entry fits, the end blocks do not
        {"one.txt", 2048, 3},  // all of it fits exactly
    };
    for (const CASE& c : cases) {
        // Variables set in the child do not reach this process, so both answers are packed into
        // one number: 2 for added plus 1 for closed.
        const int result = run_with_file_size_limit(c.limit, [&] {
            bool added = false;
            const bool closed = archive(c.file, &added);
            return (added ? 2 : 0) + (closed ? 1 : 0);
        });
        EXPECT_EQ(result, c.result) << c.file << " " << c.limit;
    }
}

TEST_F(TarFile, CreateReplacesAnArchiveThatCannotBeTruncated)
{
    write_file(at("archives/old.tar"), "old contents");
    // Without write permission an ordinary user cannot open the old file for writing, so create
    // has to put a new file in its place. The archive then holds the end blocks and nothing of the
    // old text.
    chmod(at("archives/old.tar").c_str(), 0444);
    TAR_FILE tar;
    ASSERT_TRUE(tar.create("old.tar", &archives));
    tar.finish();
    tar.close();
    EXPECT_EQ(read_file(at("archives/old.tar")), end_blocks());
}

TEST_F(TarFile, UnpackMakesFoldersAndAcceptsBackslashes)
{
    TAR_FILE tar;
    // Four ways to name an entry: slashes, backslashes that must become folders, a folder entry of
    // type '5', and a leading "./" that must vanish.
    open_archive(tar, entry("data/names.txt", "Smith,John\n") + entry("pics\\faces\\p1.png", "PNG") +
                          entry("empty/", "", '5') + entry("./top.txt", "top") + end_blocks());
    EXPECT_TRUE(tar.unpack_all_files(&target)) << tar.error_text.c_str();
    // The folder entry is unpacked but not counted, so four entries give 3.
    EXPECT_EQ(tar.file_count, 3);
    EXPECT_EQ(read_file(at("target/data/names.txt")), "Smith,John\n");
    EXPECT_EQ(read_file(at("target/pics/faces/p1.png")), "PNG");
    EXPECT_TRUE(fs::is_directory(at("target/empty")));
    EXPECT_EQ(read_file(at("target/top.txt")), "top");
}

TEST_F(TarFile, ResultCodesOfSingleEntries)
{
    TAR_FILE tar;
    // "folder/" has the plain type '0' and no data, just like first.txt. Its trailing slash is the
    // one thing that makes its result differ.
    open_archive(tar, entry("first.txt", "") + entry("second.txt", std::string(700, 's')) + entry("folder/", "") +
                          entry("last.txt", "") + end_blocks());
    ASSERT_TRUE(tar.read_header());
    EXPECT_STREQ(tar.entry_name, "first.txt");
    // Empty and followed by a header: that header is read next.
    EXPECT_EQ(tar.unpack_file(&target), TAR_EMPTY_FILE_WRITTEN);
    ASSERT_TRUE(tar.read_header());
    EXPECT_STREQ(tar.entry_name, "second.txt");
    EXPECT_EQ(tar.entry_size, 700);
    EXPECT_EQ(tar.unpack_file(&target), TAR_FILE_WRITTEN);
    ASSERT_TRUE(tar.read_header());
    EXPECT_EQ(tar.unpack_file(&target), TAR_NOTHING_WRITTEN);
    ASSERT_TRUE(tar.read_header());
    // Empty at the very end: the file is there, the result says nothing.
    EXPECT_EQ(tar.unpack_file(&target), TAR_NOTHING_WRITTEN);
    // Reaching the end blocks is reported as no further header and leaves no error text, so a
    // caller can tell the end from damage.
    EXPECT_FALSE(tar.read_header());
    EXPECT_TRUE(tar.error_text.is_empty());
    EXPECT_TRUE(fs::exists(at("target/last.txt")));
    EXPECT_EQ(fs::file_size(at("target/first.txt")), 0u);
    // The entry takes up 1024 bytes in the archive; the 324 bytes of padding must not reach the
    // file.
    EXPECT_EQ(read_file(at("target/second.txt")), std::string(700, 's'));
}

TEST_F(TarFile, SizeDigitsAreReadAsTheyStand)
{
    // Blanks count 0; the size ends at offset 134 whatever follows.
    TAR_FILE tar;
    // Four blanks and "0001750" fill eleven bytes and mean 1000. The second text is 14 characters
    // long and covers offsets 124 to 137, so its three nines begin at 135, just past the last
    // digit read.
    open_archive(tar, make_header("a", "    0001750") + std::string(1024, 'x') +
                          make_header("b", "00000000012999") + std::string(512, 'y'));
    ASSERT_TRUE(tar.read_header());
    EXPECT_EQ(tar.entry_size, 1000);
    // Passes over both data blocks. Without it the next read would start in the middle of the x
    // bytes.
    tar.skip_file();
    ASSERT_TRUE(tar.read_header());
    EXPECT_STREQ(tar.entry_name, "b");
    EXPECT_EQ(tar.entry_size, 10);  // "00000000012" is octal 12
}

TEST_F(TarFile, ReadOnlyTargetIsOverwritten)
{
    write_file(at("target/locked.txt"), "old");
    // The old file may not be opened for writing by an ordinary user, yet unpacking has to succeed
    // and leave the new contents.
    chmod(at("target/locked.txt").c_str(), 0444);
    TAR_FILE tar;
    open_archive(tar, entry("locked.txt", "new") + end_blocks());
    EXPECT_TRUE(tar.unpack_all_files(&target)) << tar.error_text.c_str();
    EXPECT_EQ(read_file(at("target/locked.txt")), "new");
}

TEST_F(TarFile, TargetThatCannotBeOpenedStopsUnpacking)
{
    // A folder that already bears the entry's name cannot be opened as a file. Unlike a refused
    // name, which is passed over, this failure ends the run, so after.txt must not appear.
    fs::create_directories(at("target/blocked.txt"));
    TAR_FILE tar;
    open_archive(tar, entry("blocked.txt", "x") + entry("after.txt", "y") + end_blocks());
    EXPECT_FALSE(tar.unpack_all_files(&target));
    EXPECT_STREQ(tar.error_text.c_str(), "TAR_FILE::unpack_file - cannot open target file blocked.txt");
    EXPECT_FALSE(fs::exists(at("target/after.txt")));
}

TEST_F(TarFile, UnpackFilesByNamePart)
{
    std::string bytes = entry("data/players.txt", "p") + entry("data/names.txt", "n") +
                        entry("more/NAMES_old.txt", "o") + end_blocks();
    TAR_FILE tar;
    open_archive(tar, bytes);
    int32_t count = -1;
    // The third argument stops the search at the first match. Letter case does not count: "NAMES"
    // finds data/names.txt, and more/NAMES_old.txt would match too but is not reached.
    EXPECT_TRUE(tar.unpack_files(&target, "NAMES", true, &count));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(read_file(at("target/data/names.txt")), "n");
    EXPECT_FALSE(fs::exists(at("target/data/players.txt")));
    EXPECT_FALSE(fs::exists(at("target/more")));

    // A second call on the same open archive starts from the beginning again, and the count is set
    // anew rather than added to.
    EXPECT_TRUE(tar.unpack_files(&target, "names", false, &count));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(read_file(at("target/more/NAMES_old.txt")), "o");
    EXPECT_FALSE(fs::exists(at("target/data/players.txt")));

    // No match at all is still a success, with a count of 0.
    EXPECT_TRUE(tar.unpack_files(&target, "nothing", false, &count));
    EXPECT_EQ(count, 0);
}

TEST_F(TarFile, EntriesLeavingTheTargetAreRefusedAndUnpackingGoesOn)
{
    // Steps up at the start, in the middle and at the end, an absolute path, names with a colon,
    // and the same with backslashes. "a/.." would stay inside the target but is refused as well: a
    // part that is exactly ".." is enough.
    const char* refused[] = {"../x",   "../../outside/x", "/tmp/x_abs", "c:x",      "data/../../x",
                             "a/..",   "..\\x",           "a\\..\\..\\x", "stream:name", ".."};
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        TAR_FILE tar;
        open_archive(tar, entry(name, "evil") + entry("good.txt", "good") + end_blocks());
        EXPECT_FALSE(tar.unpack_all_files(&target));
        // The message shows the name with its backslashes already turned into slashes, so the
        // expected text is changed in the same way.
        std::string shown = name;
        std::replace(shown.begin(), shown.end(), '\\', '/');
        EXPECT_NE(std::string(tar.error_text.c_str()).find("refused " + shown), std::string::npos)
            << tar.error_text.c_str();
        // A refused entry makes the result false but does not end the run; the file after it is
        // still written and is the one counted.
        EXPECT_EQ(read_file(at("target/good.txt")), "good");
        EXPECT_EQ(tar.file_count, 1);
        // Removed so that the next round cannot pass on a file left by this one.
        fs::remove(at("target/good.txt"));
    }
    // This is where "../x" would land, one level above target.
    EXPECT_FALSE(fs::exists(at("x")));
    EXPECT_FALSE(fs::exists(at("outside/x")));
    EXPECT_FALSE(fs::exists("/tmp/x_abs"));
    // An empty target also shows that no folder was made on the way, such as "data" for
    // "data/../../x", before the name was refused.
    EXPECT_TRUE(fs::is_empty(at("target")));

    // Dots that are not a step up are ordinary names.
    TAR_FILE tar;
    open_archive(tar, entry("..x", "1") + entry("a..b/c.", "2") + end_blocks());
    EXPECT_TRUE(tar.unpack_all_files(&target)) << tar.error_text.c_str();
    EXPECT_EQ(read_file(at("target/..x")), "1");
    EXPECT_EQ(read_file(at("target/a..b/c.")), "2");
}

TEST_F(TarFile, ArchivesPastTheLimitsAreRefusedWithNothingWritten)
{
    // Three files of 600, 0 and 10 bytes: 610 bytes in 3 entries.
    const std::string bytes = entry("data/big.txt", std::string(600, 'b')) + entry("empty.txt", "") +
                              entry("small.txt", std::string(10, 's')) + end_blocks();
    // The limits are inclusive: exactly 610 bytes and 3 entries pass, and one less of either
    // refuses the archive. A byte limit of 0 means that nothing may be unpacked, not that there is
    // no limit.
    const struct {
        int64_t bytes;
        int32_t entries;
        bool unpacked;
    } cases[] = {
        {610, 3, true},
        {609, 3, false},
        {610, 2, false},
        {0, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bytes) + " bytes, " + std::to_string(c.entries) + " entries");
        // Both limits are variables outside the fixture and outlive the test, so the defaults are
        // put back after the loop.
        tar_unpack_limit = c.bytes;
        tar_entry_limit = c.entries;
        // The same limits hold for unpacking everything and for unpacking by name part.
        for (bool all : {true, false}) {
            TAR_FILE tar;
            open_archive(tar, bytes);
            int32_t count = -1;
            EXPECT_EQ(all ? tar.unpack_all_files(&target) : tar.unpack_files(&target, ".txt", false, &count),
                      c.unpacked)
                << tar.error_text.c_str();
            if (c.unpacked) {
                EXPECT_EQ(read_file(at("target/data/big.txt")), std::string(600, 'b'));
                EXPECT_EQ(tar.file_count, 3);
            } else {
                EXPECT_NE(std::string(tar.error_text.c_str()).find("archive refused"), std::string::npos);
                // With a limit of 609 the first file, at 600 bytes, would still fit. That it is
                // not there shows that the archive is judged as a whole before the first write.
                EXPECT_TRUE(fs::is_empty(at("target")));
                EXPECT_EQ(tar.file_count, 0);
            }
            // Emptied for the next round. The folder is made again because the FOLDER object still
            // points to this path.
            fs::remove_all(at("target"));
            fs::create_directories(at("target"));
        }
    }
    tar_unpack_limit = DEFAULT_TAR_UNPACK_LIMIT;
    tar_entry_limit = DEFAULT_TAR_ENTRY_LIMIT;
}

TEST_F(TarFile, LinksAreNeitherMadeNorFollowed)
{
    // A link entry is skipped; its name never becomes a file or a link.
    TAR_FILE tar;
    // The types are symbolic link, hard link, pipe and pax extended header. The pax entry has 40
    // bytes of data, which must be passed over for after.txt to be found.
    open_archive(tar, entry("link", "", '2') + entry("hard", "", '1') + entry("fifo", "", '6') +
                          entry("pax", std::string(40, 'p'), 'x') + entry("after.txt", "a") + end_blocks());
    EXPECT_FALSE(tar.unpack_all_files(&target));
    // fs::exists follows links and would call a dangling one missing; symlink_status looks at the
    // link itself.
    EXPECT_FALSE(fs::exists(fs::symlink_status(at("target/link"))));
    EXPECT_FALSE(fs::exists(fs::symlink_status(at("target/hard"))));
    EXPECT_FALSE(fs::exists(fs::symlink_status(at("target/fifo"))));
    EXPECT_FALSE(fs::exists(fs::symlink_status(at("target/pax"))));
    EXPECT_EQ(read_file(at("target/after.txt")), "a");
    std::string errors = tar.error_text.c_str();
    EXPECT_NE(errors.find("not a plain file skipped link"), std::string::npos) << errors;
    EXPECT_NE(errors.find("not a plain file skipped hard"), std::string::npos) << errors;
    // Extended headers belong to the format and are skipped without a message, unlike links.
    EXPECT_EQ(errors.find("pax"), std::string::npos) << errors;

    // Links already in the target are not followed out of it.
    fs::create_directory_symlink(at("outside"), at("target/escape"));
    write_file(at("outside/kept.txt"), "kept");
    fs::create_symlink(at("outside/kept.txt"), at("target/kept.txt"));
    TAR_FILE second;
    // One entry goes through a linked folder, the other would be written through a linked file.
    // The folder outside must be unchanged after both.
    open_archive(second, entry("escape/planted.txt", "x") + entry("kept.txt", "overwritten") + end_blocks());
    EXPECT_FALSE(second.unpack_all_files(&target));
    EXPECT_FALSE(fs::exists(at("outside/planted.txt")));
    EXPECT_EQ(read_file(at("outside/kept.txt")), "kept");
    EXPECT_NE(std::string(second.error_text.c_str()).find("link in the target path refused escape/planted.txt"),
              std::string::npos);
}

TEST_F(TarFile, DamagedArchivesEndCleanly)
{
    // A size larger than the archive: the data there is written, the cut noted.
    TAR_FILE cut;
    // The header promises 1000 bytes, but the archive stops after 300, with no padding and no end
    // blocks.
    open_archive(cut, make_header("cut.txt", "00000001750 ") + std::string(300, 'c'));
    EXPECT_FALSE(cut.unpack_all_files(&target));
    EXPECT_EQ(read_file(at("target/cut.txt")), std::string(300, 'c'));
    EXPECT_NE(std::string(cut.error_text.c_str()).find("archive ends inside cut.txt"), std::string::npos);

    // The largest size the field can hold.
    TAR_FILE huge;
    // Eleven sevens in octal are 8589934591 bytes. The file must end up with the 512 bytes that
    // are there, whatever the header promises.
    open_archive(huge, make_header("huge.txt", "77777777777 ") + std::string(512, 'h'));
    EXPECT_FALSE(huge.unpack_all_files(&target));
    EXPECT_EQ(fs::file_size(at("target/huge.txt")), 512u);

    // A part of a block, and a whole block that is no header: neither is an
    // empty archive, both are damaged ones.
    TAR_FILE partial;
    open_archive(partial, std::string(100, 'z'));
    EXPECT_FALSE(partial.unpack_all_files(&target));
    EXPECT_EQ(partial.file_count, 0);
    TAR_FILE foreign;
    open_archive(foreign, std::string(1024, 'z'));
    EXPECT_FALSE(foreign.unpack_all_files(&target));
    EXPECT_NE(std::string(foreign.error_text.c_str()).find("damaged header"), std::string::npos);
    TAR_FILE empty;
    open_archive(empty, std::string(1024, '\0'));
    EXPECT_TRUE(empty.unpack_all_files(&target)) << "two zero blocks: a whole archive of nothing";

    // A TAR_FILE that was never opened has to return false from unpacking.
    TAR_FILE nothing;
    EXPECT_FALSE(nothing.unpack_all_files(&target));
    EXPECT_FALSE(nothing.open("missing.tar", &archives));
}

TEST_F(TarFile, LogCreatedFoldersAndReplacedVersions)
{
    // Two older versions of names.txt, one in other letter case, and two files that must stay:
    // names.dat has another extension, and .names_hidden does not begin with the title.
    write_file(at("target/data/names_2023.txt"), "old");
    write_file(at("target/data/NAMES_2022.txt"), "old");
    write_file(at("target/data/names.dat"), "other");
    write_file(at("target/data/.names_hidden"), "hidden");
    FOLDER log_folder;
    ASSERT_TRUE(log_folder.set_path_if_exists(directory.c_str()));
    TEXT_FILE log;
    ASSERT_TRUE(log.open(&log_folder, "unpacked.log", TEXT_FILE_WRITE, false));
    PTRARRAY folders;
    // The array holds untyped pointers, so it has to be told how to delete its strings. The array
    // and the log are declared before the TAR_FILE that points to them and are therefore destroyed
    // after it.
    folders.delete_callback = [](void* item) { delete static_cast<KELM_STRING*>(item); };

    TAR_FILE tar;
    tar.log_files = 1;
    tar.log_file = &log;
    tar.log_prefix.set("got ");
    tar.log_suffix.set(" ok");
    tar.created_folders = &folders;
    tar.replace_versions = 1;
    open_archive(tar, entry("data/names.txt", "n") + entry("data/deep/x.txt", "x") + end_blocks());
    ASSERT_TRUE(tar.unpack_all_files(&target)) << tar.error_text.c_str();
    // Closed before the file is read back, so that its lines are on disk.
    log.close();

    EXPECT_EQ(read_file(at("unpacked.log")),
              "got " + at("target/data/names.txt") + " ok\ngot " + at("target/data/deep/x.txt") + " ok\n");
    std::vector<std::string> paths;
    for (int32_t i = 0; i < folders.count; ++i)
        paths.push_back(static_cast<KELM_STRING*>(folders.get(i))->c_str());
    // A folder is listed before its parent, and one already listed is not repeated for the second
    // entry. data and target existed before unpacking, so the list holds the folders the entries
    // needed and not just new ones.
    EXPECT_EQ(paths, (std::vector<std::string>{at("target/data"), at("target"), at("target/data/deep")}));
    EXPECT_FALSE(fs::exists(at("target/data/names_2023.txt")));
    EXPECT_FALSE(fs::exists(at("target/data/NAMES_2022.txt")));
    EXPECT_TRUE(fs::exists(at("target/data/names.dat")));
    EXPECT_TRUE(fs::exists(at("target/data/.names_hidden")));
}

// An entry whose name has no title has no versions to replace.
TEST_F(TarFile, ReplacingVersionsNeedsATitle)
{
    // With nothing before the dot, the title is empty. If an empty title counted, "data/.txt"
    // would have every file named "_" plus something plus ".txt" as an older version, and
    // _keep.txt would be deleted.
    for (const char* name : {"_keep.txt", "_2023.txt", "__x", "_"})
        write_file(at(std::string("target/data/") + name), "kept");
    TAR_FILE tar;
    tar.replace_versions = 1;
    open_archive(tar, entry("data/.hidden", "h") + entry("data/.txt", "t") + end_blocks());
    ASSERT_TRUE(tar.unpack_all_files(&target)) << tar.error_text.c_str();
    for (const char* name : {"_keep.txt", "_2023.txt", "__x", "_"})
        EXPECT_EQ(read_file(at(std::string("target/data/") + name)), "kept") << name;
    EXPECT_EQ(read_file(at("target/data/.hidden")), "h");
    EXPECT_EQ(read_file(at("target/data/.txt")), "t");
}

TEST_F(TarFile, ProgressByCountAndByTime)
{
    std::string bytes;
    for (int i = 0; i < 5; ++i)
        bytes += entry("f" + std::to_string(i), "data");
    // Static, so that the callbacks can reach it without a capture. It outlives the test, hence
    // the clear before use.
    static std::vector<int32_t> calls;
    calls.clear();
    TAR_FILE tar;
    open_archive(tar, bytes + end_blocks());
    tar.progress_callback = [](int32_t count) { calls.push_back(count); };
    tar.progress_every = 2;
    ASSERT_TRUE(tar.unpack_all_files(&target));
    // Five files with a call after every second one give calls at 2 and 4; the odd file at the end
    // brings none.
    EXPECT_EQ(calls, (std::vector<int32_t>{2, 4}));

    // An interval of 1 ms with entries far apart in time calls after each;
    // the last call was long ago when unpacking starts.
    calls.clear();
    // With five files a count of 100 is not reached, so the calls below come from the time alone.
    tar.progress_every = 100;
    tar.progress_interval = 1;
    tar.progress_callback = [](int32_t count) {
        calls.push_back(count);
        // Three milliseconds pass inside the callback, more than the interval of 1, so the next
        // entry is due for a call again.
        usleep(3000);
    };
    usleep(3000);
    ASSERT_TRUE(tar.unpack_all_files(&target));
    EXPECT_EQ(calls, (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

// Runs on the same directory tree, with /usr/bin/tar as the second opinion on the format.
class TarFileWithGnuTar : public TarFile {
protected:
    void SetUp() override
    {
        TarFile::SetUp();
        // Skipping in SetUp keeps the test body from running. The base SetUp comes first, so
        // TearDown finds what it has to undo.
        if (!fs::exists("/usr/bin/tar"))
            GTEST_SKIP() << "GNU tar is not installed";
    }
};

TEST_F(TarFileWithGnuTar, GnuTarReadsOurArchives)
{
    std::string binary;
    // Since 7 and 256 have no common factor, every byte value occurs, zero included, so text
    // handling anywhere on the way would show. 3000 bytes also leave a last block that is partly
    // padding.
    for (int i = 0; i < 3000; ++i)
        binary.push_back(char(i * 7 % 256));
    write_file(at("source/binary.dat"), binary);
    write_file(at("source/empty.txt"), "");
    // One byte more than a block, so the second data block is almost all padding.
    write_file(at("source/odd.txt"), std::string(513, 'o'));
    TAR_FILE tar;
    ASSERT_TRUE(tar.create("ours.tar", &archives));
    ASSERT_TRUE(tar.add_file("pack", "binary.dat", &source));
    ASSERT_TRUE(tar.add_file("pack/sub", "empty.txt", &source));
    ASSERT_TRUE(tar.add_file(nullptr, "odd.txt", &source));
    tar.finish();
    tar.close();

    std::string listing;
    ASSERT_EQ(run({"/usr/bin/tar", "-tf", at("archives/ours.tar")}, &listing, directory), 0) << listing;
    // Members are listed in the order they were added.
    EXPECT_EQ(listing, "pack/binary.dat\npack/sub/empty.txt\nodd.txt\n");
    std::string verbose;
    ASSERT_EQ(run({"/usr/bin/tar", "-tvf", at("archives/ours.tar")}, &verbose, directory), 0) << verbose;
    EXPECT_NE(verbose.find("-rw-r--r--"), std::string::npos) << verbose;
    // The blanks around the number keep it from matching a part of a longer one.
    EXPECT_NE(verbose.find(" 3000 "), std::string::npos) << verbose;

    std::string output;
    ASSERT_EQ(run({"/usr/bin/tar", "-xf", at("archives/ours.tar"), "-C", at("outside")}, &output, directory), 0)
        << output;
    // run joins standard output and error, so an empty text also means that tar had no warning to
    // give.
    EXPECT_EQ(output, "");
    EXPECT_EQ(read_file(at("outside/pack/binary.dat")), binary);
    EXPECT_EQ(fs::file_size(at("outside/pack/sub/empty.txt")), 0u);
    EXPECT_EQ(read_file(at("outside/odd.txt")), std::string(513, 'o'));
    // The modification time travels with the file.
    struct stat original, unpacked;
    ASSERT_EQ(stat(at("source/odd.txt").c_str(), &original), 0);
    ASSERT_EQ(stat(at("outside/odd.txt").c_str(), &unpacked), 0);
    EXPECT_EQ(original.st_mtime, unpacked.st_mtime);
}

TEST_F(TarFileWithGnuTar, WeUnpackGnuTarArchives)
{
    std::string big(70000, 'b');
    // Changed bytes at a distance of 97, which does not divide 512, make blocks differ, so one
    // written twice or out of order would be noticed.
    for (size_t i = 0; i < big.size(); i += 97)
        big[i] = char(i % 251);
    write_file(at("source/tree/teams/team_1.txt"), "Team one\n");
    write_file(at("source/tree/teams/empty.txt"), "");
    write_file(at("source/tree/big.bin"), big);
    fs::create_directories(at("source/tree/no_files"));
    std::string output;
    // --format=ustar keeps GNU tar to the plain format, and -C makes the stored names begin at
    // "tree".
    ASSERT_EQ(run({"/usr/bin/tar", "--format=ustar", "-cf", at("archives/gnu.tar"), "-C", at("source"), "tree"},
                  &output, directory),
              0)
        << output;

    TAR_FILE tar;
    ASSERT_TRUE(tar.open("gnu.tar", &archives));
    EXPECT_TRUE(tar.unpack_all_files(&target)) << tar.error_text.c_str();
    EXPECT_EQ(read_file(at("target/tree/teams/team_1.txt")), "Team one\n");
    EXPECT_EQ(fs::file_size(at("target/tree/teams/empty.txt")), 0u);
    EXPECT_EQ(read_file(at("target/tree/big.bin")), big);
    EXPECT_TRUE(fs::is_directory(at("target/tree/no_files")));

    // "tar -C dir ." names every entry "./...".
    ASSERT_EQ(run({"/usr/bin/tar", "--format=ustar", "-cf", at("archives/dot.tar"), "-C", at("source/tree"), "."},
                  &output, directory),
              0)
        << output;
    TAR_FILE dot;
    ASSERT_TRUE(dot.open("dot.tar", &archives));
    EXPECT_TRUE(dot.unpack_all_files(&target)) << dot.error_text.c_str();
    // These paths are new: the first archive was unpacked below target/tree, so its files cannot
    // stand in for these.
    EXPECT_EQ(read_file(at("target/teams/team_1.txt")), "Team one\n");
    EXPECT_EQ(read_file(at("target/big.bin")), big);
}

TEST_F(TarFileWithGnuTar, GnuTarArchiveWithALinkAndAStepUp)
{
    write_file(at("source/real.txt"), "real");
    // tar stores the link itself and not the file it points to, so the archive holds one link
    // entry and one plain file.
    fs::create_symlink("/etc/passwd", at("source/passwd_link"));
    std::string output;
    ASSERT_EQ(run({"/usr/bin/tar", "--format=ustar", "-cf", at("archives/link.tar"), "-C", at("source"),
                   "passwd_link", "real.txt"},
                  &output, directory),
              0)
        << output;
    // GNU tar keeps a member named "../x" when asked not to strip it.
    write_file(at("escapee.txt"), "escapee");
    ASSERT_EQ(run({"/usr/bin/tar", "--format=ustar", "-cPf", at("archives/up.tar"), "-C", at("source"),
                   "../escapee.txt"},
                  &output, directory),
              0)
        << output;
    // Removed before unpacking, so that finding it later could only mean that the entry had left
    // the target.
    fs::remove(at("escapee.txt"));

    TAR_FILE tar;
    ASSERT_TRUE(tar.open("link.tar", &archives));
    EXPECT_FALSE(tar.unpack_all_files(&target));
    EXPECT_FALSE(fs::exists(fs::symlink_status(at("target/passwd_link"))));
    EXPECT_EQ(read_file(at("target/real.txt")), "real");

    TAR_FILE up;
    ASSERT_TRUE(up.open("up.tar", &archives));
    EXPECT_FALSE(up.unpack_all_files(&target));
    EXPECT_FALSE(fs::exists(at("escapee.txt")));
    EXPECT_NE(std::string(up.error_text.c_str()).find("refused ../escapee.txt"), std::string::npos)
        << up.error_text.c_str();
}

}  // namespace
