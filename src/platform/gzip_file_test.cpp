/*
 * These tests run the compress and unpack functions on real files and check both the returned
 * value and what is left on disk. Each test gets a fresh temporary directory and a FOLDER set to
 * it: the functions under test take bare names in that folder, while the test helpers take full
 * paths. Archives come from the code itself, the gzip program or the xz library, and damaged ones
 * are made by cutting or altering good bytes. A refused unpack must leave an old target unchanged
 * and no extra name in the folder. Two tests change the global output limit and must restore it,
 * since later tests in the same process read it.
 */
#include "platform/gzip_file.h"

#include <gtest/gtest.h>
#include <lzma.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/file_size_limit_test_support.h"

// Declared outside the unnamed namespace below, as inside it the name would be a different
// variable from the C library's.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a test that expects empty content must
// also check that the file exists.
std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces any earlier content. The stream is a temporary that closes at the end of the statement,
// so the bytes are in the file before the next call opens it.
void write_file(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs a program (no shell) with its standard output going to a file.
int run(const std::vector<std::string>& arguments, const std::string& output_path)
{
    // The pointers lead into the caller's strings, which outlive the call. The list must end in a
    // null pointer, as posix_spawnp takes no count.
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Opened in the child as descriptor 1, so the test's own output is untouched.
    posix_spawn_file_actions_addopen(&actions, 1, output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child;
    int status = -1;
    bool started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // Only a normal exit gives the program's status. A program that did not start or was ended by
    // a signal gives -1, which no exit status can equal.
    if (started && waitpid(child, &status, 0) == child && WIFEXITED(status))
        return WEXITSTATUS(status);
    return -1;
}

class GzipFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        std::string base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = base + "/gzip_file_test_XXXXXX";
        // mkdtemp writes the final name over the X's, so it needs a writable copy with its own
        // terminating 0.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        directory = name.data();
        ASSERT_TRUE(folder.set_path_if_exists(directory.c_str()));
        // Compressible and not: text lines and a stretch of varied bytes.
        for (int i = 0; i < 2000; ++i)
            data += "line " + std::to_string(i) + " of the league file\n";
        // The product wraps at 32 bits and its top byte is kept: 1 gives 0x9E, 2 gives 0x3C. With
        // the 56,890 bytes of text lines the data comes to 156,890 bytes, so the 65,536-byte block
        // loops run more than once and end on a partly filled block.
        for (int i = 0; i < 100000; ++i)
            data.push_back(char((i * 2654435761u) >> 24));
    }
    void TearDown() override { fs::remove_all(directory); }

    std::string at(const std::string& name) const { return directory + "/" + name; }

    // The names in the folder, sorted: a temporary file left behind shows.
    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const auto& entry : fs::directory_iterator(directory))
            result.push_back(entry.path().filename().string());
        // A directory is listed in no fixed order; the tests compare with lists written in sorted
        // order.
        std::sort(result.begin(), result.end());
        return result;
    }

    std::string directory;
    FOLDER folder;
    std::string data;
};

TEST_F(GzipFile, GzipReadsOursAndWeReadGzips)
{
    if (!fs::exists("/usr/bin/gzip") && !fs::exists("/bin/gzip"))
        GTEST_SKIP() << "gzip is not installed";
    write_file(at("league.tar"), data);

    ASSERT_TRUE(gzip_file("league.tar", &folder, nullptr));
    std::string packed = read_file(at("league.tar.gz"));
    ASSERT_GE(packed.size(), 2u);
    EXPECT_EQ(packed.substr(0, 2), "\x1F\x8B");
    EXPECT_LT(packed.size(), data.size());
    // With -c gzip writes to standard output, which run sends to the file, and the archive stays
    // in place.
    ASSERT_EQ(run({"gzip", "-d", "-c", at("league.tar.gz")}, at("by_gzip.tar")), 0);
    EXPECT_EQ(read_file(at("by_gzip.tar")), data);

    ASSERT_EQ(run({"gzip", "-9", "-c", at("league.tar")}, at("from_gzip.gz")), 0);
    ASSERT_TRUE(gunzip_file("unpacked.tar", "from_gzip.gz", &folder));
    EXPECT_EQ(read_file(at("unpacked.tar")), data);

    // A named target, and an empty file both ways.
    write_file(at("empty.txt"), "");
    // The copy loop never writes here, yet closing the stream still produces a header and trailer,
    // so gunzip_file finds its two magic bytes.
    ASSERT_TRUE(gzip_file("empty.txt", &folder, "e.gz"));
    ASSERT_EQ(run({"gzip", "-d", "-c", at("e.gz")}, at("e_by_gzip.txt")), 0);
    EXPECT_EQ(read_file(at("e_by_gzip.txt")), "");
    ASSERT_TRUE(gunzip_file("e_back.txt", "e.gz", &folder));
    EXPECT_TRUE(fs::exists(at("e_back.txt")));
    EXPECT_EQ(read_file(at("e_back.txt")), "");
}

TEST_F(GzipFile, BadArgumentsAndBadSources)
{
    write_file(at("plain.txt"), "not compressed");
    write_file(at("old.tar"), "keep me");
    EXPECT_FALSE(gzip_file("missing.txt", &folder, nullptr));
    EXPECT_FALSE(fs::exists(at("missing.txt.gz")));
    EXPECT_FALSE(gzip_file(nullptr, &folder, nullptr));
    // Equal names are refused before the target is opened for writing, which would empty the
    // source.
    EXPECT_FALSE(gzip_file("plain.txt", &folder, "plain.txt"));
    EXPECT_EQ(read_file(at("plain.txt")), "not compressed");

    EXPECT_FALSE(gunzip_file(nullptr, "x.gz", &folder));
    EXPECT_FALSE(gunzip_file("x", nullptr, &folder));
    EXPECT_FALSE(gunzip_file("", "x.gz", &folder));
    EXPECT_FALSE(gunzip_file("same.gz", "same.gz", &folder));
    // The source is opened before the temporary file is made, so a missing archive creates
    // nothing.
    EXPECT_FALSE(gunzip_file("out.txt", "missing.gz", &folder));
    EXPECT_FALSE(fs::exists(at("out.txt")));
    // Data that is not gzip leaves the target alone: names given the wrong
    // way round must not overwrite the archive.
    EXPECT_FALSE(gunzip_file("plain.txt", "old.tar", &folder));
    EXPECT_EQ(read_file(at("plain.txt")), "not compressed");
}

TEST_F(GzipFile, DamagedStreamsFailAndLeaveNoPartialFile)
{
    write_file(at("league.tar"), data);
    ASSERT_TRUE(gzip_file("league.tar", &folder, "good.gz"));
    std::string packed = read_file(at("good.gz"));

    write_file(at("cut.gz"), packed.substr(0, packed.size() / 2));
    EXPECT_FALSE(gunzip_file("cut.tar", "cut.gz", &folder));
    EXPECT_FALSE(fs::exists(at("cut.tar")));

    std::string wrong_check = packed;
    // The last 8 bytes are the CRC-32 and then the length, 4 bytes each, so the sixth from the end
    // lies inside the CRC. The compressed data itself still decodes, and only the comparison at
    // its end fails.
    wrong_check[wrong_check.size() - 6] ^= 0x55;  // the stored CRC-32
    write_file(at("crc.gz"), wrong_check);
    EXPECT_FALSE(gunzip_file("crc.tar", "crc.gz", &folder));
    EXPECT_FALSE(fs::exists(at("crc.tar")));

    // The first 20 bytes keep the 10-byte gzip header, so the magic check passes and the failure
    // has to come from the decoder.
    std::string garbage = packed.substr(0, 20) + std::string(200, '\xAA');
    write_file(at("garbage.gz"), garbage);
    EXPECT_FALSE(gunzip_file("garbage.tar", "garbage.gz", &folder));
}

TEST_F(GzipFile, AFailedUnpackLeavesTheOldTargetAsItWas)
{
    write_file(at("league.tar"), data);
    ASSERT_TRUE(gzip_file("league.tar", &folder, "good.gz"));
    const std::string packed = read_file(at("good.gz"));
    std::string wrong_check = packed;
    wrong_check[wrong_check.size() - 6] ^= 0x55;  // the stored CRC-32
    // Each row fails at a different point. The stream short by one byte still holds all its data
    // and lacks only the end of its trailer, so the reads succeed and gzclose reports it.
    struct BAD_STREAM {
        const char* what;
        std::string bytes;
    } bad_streams[] = {
        {"cut in half", packed.substr(0, packed.size() / 2)},
        {"cut by one byte", packed.substr(0, packed.size() - 1)},
        {"a wrong check value", wrong_check},
        {"garbage after the header", packed.substr(0, 20) + std::string(200, '\xAA')},
    };
    for (const BAD_STREAM& bad : bad_streams) {
        // Written anew in each round, so one row's result cannot hide another's.
        write_file(at("t.txt"), "KEEP");
        write_file(at("bad.gz"), bad.bytes);
        EXPECT_FALSE(gunzip_file("t.txt", "bad.gz", &folder)) << bad.what;
        EXPECT_EQ(read_file(at("t.txt")), "KEEP") << bad.what;
        EXPECT_EQ(names(), (std::vector<std::string>{"bad.gz", "good.gz", "league.tar", "t.txt"})) << bad.what;
    }

    // A whole stream replaces the old target.
    ASSERT_TRUE(gunzip_file("t.txt", "good.gz", &folder));
    EXPECT_EQ(read_file(at("t.txt")), data);
    EXPECT_EQ(names(), (std::vector<std::string>{"bad.gz", "good.gz", "league.tar", "t.txt"}));
}

TEST_F(GzipFile, OutputBeyondTheLimitFailsAndLeavesNoFile)
{
    const int64_t saved_limit = gunzip_output_limit;
    // 10 MB is 160 full blocks. Under the 1 MB limit 16 blocks fit, and the 17th brings the count
    // to 1,114,112, which is refused before it is written.
    write_file(at("zeros"), std::string(10 << 20, '\0'));
    ASSERT_TRUE(gzip_file("zeros", &folder, "zeros.gz"));
    fs::remove(at("zeros"));

    // From here to the restore the checks are EXPECT, which go on after a failure; an ASSERT would
    // return and leave the changed limit to later tests.
    gunzip_output_limit = gunzip_output_limit_from_setting(1);
    EXPECT_EQ(gunzip_output_limit, 1 << 20);
    EXPECT_FALSE(gunzip_file("zeros", "zeros.gz", &folder));
    EXPECT_EQ(names(), std::vector<std::string>{"zeros.gz"});
    // An old target stays.
    write_file(at("zeros"), "KEEP");
    EXPECT_FALSE(gunzip_file("zeros", "zeros.gz", &folder));
    EXPECT_EQ(read_file(at("zeros")), "KEEP");

    // Exactly the limit is allowed.
    gunzip_output_limit = 10 << 20;
    EXPECT_TRUE(gunzip_file("zeros", "zeros.gz", &folder));
    EXPECT_EQ(fs::file_size(at("zeros")), uintmax_t(10 << 20));
    // One byte under the size: the last block takes the count past the limit, and the target from
    // the unpack before stays.
    gunzip_output_limit = (10 << 20) - 1;
    EXPECT_FALSE(gunzip_file("zeros", "zeros.gz", &folder));
    EXPECT_EQ(fs::file_size(at("zeros")), uintmax_t(10 << 20));
    gunzip_output_limit = saved_limit;

    // Both ends of the range are covered. The largest setting, 2^20 megabytes, is 2^40 bytes,
    // which needs the 64-bit shift.
    struct SETTING {
        int32_t megabytes;
        int64_t limit;
    } settings[] = {
        {0, DEFAULT_GUNZIP_OUTPUT_LIMIT},
        {-5, DEFAULT_GUNZIP_OUTPUT_LIMIT},
        {MAX_GUNZIP_OUTPUT_MB + 1, DEFAULT_GUNZIP_OUTPUT_LIMIT},
        {1024, int64_t(1) << 30},
        {MAX_GUNZIP_OUTPUT_MB, int64_t(MAX_GUNZIP_OUTPUT_MB) << 20},
    };
    for (const SETTING& setting : settings)
        EXPECT_EQ(gunzip_output_limit_from_setting(setting.megabytes), setting.limit) << setting.megabytes;
    EXPECT_EQ(DEFAULT_GUNZIP_OUTPUT_LIMIT, int64_t(1) << 30);
}

// A write that fails half way (the file size limit of a child process) is a
// failed unpack: the old target stays and the temporary file is removed.
TEST_F(GzipFile, AFailedWriteLeavesTheOldTarget)
{
    write_file(at("league.tar"), data);
    ASSERT_TRUE(gzip_file("league.tar", &folder, "good.gz"));
    write_file(at("t.txt"), "KEEP");
    // The callback turns a refused unpack into 0, so an unpack that wrongly succeeds shows as 1.
    EXPECT_EQ(run_with_file_size_limit(4096, [&] { return gunzip_file("t.txt", "good.gz", &folder) ? 1 : 0; }), 0);
    EXPECT_EQ(read_file(at("t.txt")), "KEEP");
    EXPECT_EQ(names(), (std::vector<std::string>{"good.gz", "league.tar", "t.txt"}));
}

// With no descriptor left for the stream (the process's limit reached just
// after the source and the temporary file are open) nothing is unpacked:
// the call fails and the old target stays as it was.
TEST_F(GzipFile, NoStreamForTheSourceLeavesTheOldTarget)
{
    write_file(at("league.tar"), data);
    ASSERT_TRUE(gzip_file("league.tar", &folder, "good.gz"));
    write_file(at("t.txt"), "KEEP");
    // The lowered limit and the taken descriptors belong to the child alone, so the parent can
    // still read the files afterwards.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Every free descriptor taken but two: the source and the temporary
        // file get them, the stream's copy of the source does not.
        const rlimit limit{64, 64};
        // Status 3 marks a failed set-up, apart from 1 for an unpack that succeeded. _exit skips
        // the fixture's TearDown, which would delete the directory the parent is about to check.
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0)
            _exit(3);
        std::vector<int> taken;
        for (int fd; (fd = open("/dev/null", O_RDONLY)) >= 0;)
            taken.push_back(fd);
        if (taken.size() < 2)
            _exit(3);
        // Two descriptors are freed, for the source and for mkstemp. The dup in gunzip_file then
        // fails, and its early return removes the temporary file.
        close(taken.back());
        taken.pop_back();
        close(taken.back());
        _exit(gunzip_file("t.txt", "good.gz", &folder) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(read_file(at("t.txt")), "KEEP");
    EXPECT_EQ(names(), (std::vector<std::string>{"good.gz", "league.tar", "t.txt"}));
}

}  // namespace

namespace {

// The bytes in xz (or the older lzma) form, made with the library itself.
std::string xz_bytes(const std::string& data, bool old_form)
{
    // The whole stream is made by one lzma_code call, so the buffer must hold all of it, with room
    // for data that does not shrink. If it were too small the result would not be LZMA_STREAM_END
    // and the caller would get an empty string.
    std::string out(data.size() + data.size() / 2 + 4096, '\0');
    lzma_stream stream = LZMA_STREAM_INIT;
    lzma_options_lzma options;
    // Only the older form uses these options. The preset gives the properties byte 0x5D by which
    // packed_form knows that form.
    lzma_lzma_preset(&options, 6);
    const lzma_ret started =
        old_form ? lzma_alone_encoder(&stream, &options) : lzma_easy_encoder(&stream, 6, LZMA_CHECK_CRC64);
    if (started != LZMA_OK)
        return "";
    stream.next_in = reinterpret_cast<const uint8_t*>(data.data());
    stream.avail_in = data.size();
    stream.next_out = reinterpret_cast<uint8_t*>(out.data());
    stream.avail_out = out.size();
    const lzma_ret result = lzma_code(&stream, LZMA_FINISH);
    out.resize(stream.total_out);
    lzma_end(&stream);
    return result == LZMA_STREAM_END ? out : "";
}

}  // namespace

TEST_F(GzipFile, XzAndLzmaUnpackAsTheirBytesSay)
{
    const std::string xz = xz_bytes(data, false), old = xz_bytes(data, true);
    ASSERT_FALSE(xz.empty());
    ASSERT_FALSE(old.empty());
    write_file(at("plain"), data);
    ASSERT_TRUE(gzip_file("plain", &folder, "plain.gz"));
    std::string flipped = xz;
    // One bit changes in the middle, far from the magic bytes, so the file is still taken for xz
    // and the decoder has to find the damage.
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x40);
    // The last two rows are refused by packed_form before any temporary file is made; the two
    // damaged xz rows get as far as unxz_file.
    struct CASE {
        const char* what;
        std::string bytes;
        bool unpacks;
    } cases[] = {
        {"xz", xz, true},
        {"lzma", old, true},
        {"gzip", read_file(at("plain.gz")), true},
        {"xz cut short", xz.substr(0, xz.size() - 40), false},
        {"xz with a flipped bit", flipped, false},
        {"neither form", "just some text that is no archive", false},
        {"empty", "", false},
    };
    for (const CASE& c : cases) {
        write_file(at("packed"), c.bytes);
        write_file(at("target"), "KEEP");
        EXPECT_EQ(unpack_compressed_file("target", "packed", &folder), c.unpacks) << c.what;
        EXPECT_EQ(read_file(at("target")), c.unpacks ? data : "KEEP") << c.what;
        EXPECT_EQ(names(), (std::vector<std::string>{"packed", "plain", "plain.gz", "target"})) << c.what;
    }
    // unxz_file takes no gzip data, as gunzip_file takes no xz.
    write_file(at("packed"), xz);
    // Called directly, as unpack_compressed_file would pick the matching function and never reach
    // these refusals.
    EXPECT_FALSE(gunzip_file("target", "packed", &folder));
    write_file(at("packed"), read_file(at("plain.gz")));
    EXPECT_FALSE(unxz_file("target", "packed", &folder));
}

TEST_F(GzipFile, XzBeyondTheLimitFails)
{
    const int64_t saved_limit = gunzip_output_limit;
    write_file(at("zeros.xz"), xz_bytes(std::string(3 << 20, '\0'), false));
    gunzip_output_limit = 1 << 20;
    EXPECT_FALSE(unpack_compressed_file("zeros", "zeros.xz", &folder));
    EXPECT_EQ(names(), std::vector<std::string>{"zeros.xz"});
    // Exactly the unpacked size, which passes because unxz_file refuses only a count above the
    // limit.
    gunzip_output_limit = 3 << 20;
    EXPECT_TRUE(unpack_compressed_file("zeros", "zeros.xz", &folder));
    EXPECT_EQ(fs::file_size(at("zeros")), uintmax_t(3 << 20));
    gunzip_output_limit = saved_limit;
}
