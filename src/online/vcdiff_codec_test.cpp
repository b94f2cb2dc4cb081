/*
 * Checks the delta codec by round trips, by exchange with the xdelta3 program and by hand-built
 * byte strings. Test data comes from seeded generators, so a failure repeats with the same bytes.
 * File-based tests work in a scratch folder that the fixture empties before and removes after each
 * test, and the in-memory ones call the codec directly. Two tests need xdelta3 on the PATH and
 * fail without it.
 */
#include "online/vcdiff_codec.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program. Passing it on gives a child the same environment
// as the test.
extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string random_bytes(size_t size, uint32_t seed)
{
    // The standard fixes the output of mt19937, so a seed gives the same bytes on every platform.
    // Random bytes hardly compress, so a small delta of them must come from copies.
    std::mt19937 draw(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = char(draw() & 0xFF);
    return bytes;
}

// A league file as a new version changes it: scattered byte edits, a block
// inserted and one taken out.
std::string edited(const std::string& old, uint32_t seed)
{
    std::mt19937 draw(seed);
    std::string result = old;
    // One edit per 100 bytes: 3000 bytes get 30, and under 100 bytes none, which also keeps the
    // modulo away from an empty string. Positions may repeat, so slightly fewer bytes than that
    // may differ.
    for (size_t n = 0; n < result.size() / 100; ++n)
        result[draw() % result.size()] = char(draw() & 0xFF);
    // Longer inputs also shift: 1500 bytes go in and 700 come out, so 20000 bytes become 20800.
    // Data after the insertion no longer sits at its old offset, and the encoder has to find it
    // elsewhere in the dictionary.
    if (result.size() > 4096) {
        result.insert(result.size() / 3, random_bytes(1500, seed + 1));
        result.erase(result.size() / 2, 700);
    }
    return result;
}

// Runs a program with its arguments, no shell; its exit status.
int run(const std::vector<std::string>& arguments)
{
    // The pointers refer to the strings in arguments, which outlive the child's start. The list
    // needs at least the program name, since argv[0] is what gets looked up on the PATH.
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    // A child ended by a signal has no exit status and counts as -1, as does one that never
    // started. Real statuses are 0 to 255, so -1 cannot be confused with them.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

bool have_xdelta3()
{
    return run({"xdelta3", "-V"}) == 0;
}

class Vcdiff : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time out of each other's
        // folders. Leftovers under a reused id are removed first.
        root = fs::temp_directory_path() / ("vcdiff_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }
    std::string path(const char* name) const { return (root / name).string(); }
    void write(const char* name, const std::string& bytes) const
    {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before another program opens it.
        std::ofstream(root / name, std::ios::binary) << bytes;
    }
    std::string read(const char* name) const
    {
        // A file that is missing reads as an empty string, the same as an empty file. Callers
        // therefore check the exit status or the file's existence separately.
        std::ifstream in(root / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(root))
            found.push_back(entry.path().filename().string());
        // Directory order is unspecified. Sorting lets a test compare against a fixed alphabetical
        // list.
        std::sort(found.begin(), found.end());
        return found;
    }

    fs::path root;
};

struct PAIR_CASE {
    const char* why;
    std::string old_bytes, new_bytes;
};

// The last pair has a target run three times as long as the whole dictionary, then a random block
// twice. That block is not in the old file, so its second occurrence can only be copied from the
// target itself.
std::vector<PAIR_CASE> pair_cases()
{
    const std::string old64 = random_bytes(64 * 1024, 1);
    const std::string old5m = random_bytes(5 * 1024 * 1024, 2);
    return {
        {"unrelated random 64 KB", old64, random_bytes(64 * 1024, 3)},
        {"random 64 KB edited", old64, edited(old64, 4)},
        {"5 MB with 1 % changed, a block in and one out", old5m, edited(old5m, 5)},
        {"empty old file", std::string(), random_bytes(70000, 6)},
        {"empty new file", old64, std::string()},
        {"runs and a repeated block", std::string(3000, 'a'), std::string(9000, 'a') + old64.substr(0, 500) +
                                                                  old64.substr(0, 500)},
    };
}

TEST_F(Vcdiff, Xdelta3AndWeDecodeEachOthersDeltas)
{
    // An assertion, not a skip: without the program the test fails, so lost coverage gets noticed.
    ASSERT_TRUE(have_xdelta3()) << "xdelta3 is missing: tools/install-deps installs it";
    for (const PAIR_CASE& c : pair_cases()) {
        SCOPED_TRACE(c.why);
        // Each pair starts in an empty folder, so an output of the previous pair cannot pass for a
        // result of this one.
        fs::remove_all(root);
        fs::create_directories(root);
        write("old", c.old_bytes);
        write("new", c.new_bytes);

        ASSERT_EQ(vcdiff_encode_file(path("old").c_str(), path("ours").c_str(), path("new").c_str()), 0);
        ASSERT_EQ(run({"xdelta3", "-d", "-f", "-s", path("old"), path("ours"), path("by_xdelta3")}), 0);
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing megabytes of random bytes,
        // which EXPECT_EQ would do.
        EXPECT_TRUE(read("by_xdelta3") == c.new_bytes) << "xdelta3 reads our delta";

        // With -S none xdelta3 leaves out secondary compression, which our decoder refuses. -n
        // drops the checksum and -A the application header, which leaves the plain form.
        ASSERT_EQ(run({"xdelta3", "-e", "-f", "-S", "none", "-n", "-A", "-D", "-R", "-s", path("old"), path("new"),
                       path("theirs")}),
                  0);
        ASSERT_EQ(vcdiff_decode_file(path("old").c_str(), path("theirs").c_str(), path("by_us").c_str()), 0);
        EXPECT_TRUE(read("by_us") == c.new_bytes) << "we read xdelta3's delta";

        // xdelta3's defaults add a checksum to each window and an
        // application header: both are read.
        ASSERT_EQ(run({"xdelta3", "-e", "-f", "-S", "none", "-s", path("old"), path("new"), path("checked")}), 0);
        ASSERT_EQ(vcdiff_decode_file(path("old").c_str(), path("checked").c_str(), path("by_us_checked").c_str()), 0);
        EXPECT_TRUE(read("by_us_checked") == c.new_bytes);
    }
}

TEST_F(Vcdiff, AnEditedFileGivesASmallDelta)
{
    const std::string old_bytes = random_bytes(5 * 1024 * 1024, 7);
    const std::string new_bytes = edited(old_bytes, 8);
    std::string delta, back;
    // For 5 MB the bound is about 524 KB, shared by some 52,000 edits, so roughly 10 bytes for
    // each edit including the copy that follows it.
    vcdiff_encode(old_bytes, new_bytes, &delta);
    // 1 % scattered edits cost a few bytes each; the file itself is 5 MB.
    EXPECT_LT(delta.size(), new_bytes.size() / 10);
    ASSERT_EQ(vcdiff_decode(old_bytes, delta, &back, int64_t(1) << 30), VCDIFF_OK);
    EXPECT_TRUE(back == new_bytes);
}

TEST_F(Vcdiff, ADamagedDeltaFailsAndLeavesNoTarget)
{
    const std::string old_bytes = random_bytes(20000, 9);
    const std::string new_bytes = edited(old_bytes, 10);
    write("old", old_bytes);
    write("new", new_bytes);
    ASSERT_EQ(vcdiff_encode_file(path("old").c_str(), path("good").c_str(), path("new").c_str()), 0);
    const std::string good = read("good");

    // A delta whose one copy names byte 1000 of a 10-byte dictionary; one
    // that copies from ahead of itself in the target; one declaring a
    // window above the cap; one with a secondary compressor.
    const std::string header = std::string("\xD6\xC3\xC4\x00\x00", 5);
    // The instruction 0x14 copies 4 bytes, and the address 0x87 0x68 is 7 * 128 + 104 = 1000. The
    // file "old" has 20000 bytes, so the address must be checked against the declared 10-byte
    // segment, not against the file. The explicit lengths here keep the zero bytes, where a plain
    // literal would end at the first.
    const std::string beyond = header + std::string("\x01\x0A\x00\x08\x04\x00\x00\x01\x02\x14\x87\x68", 12);
    // There is no source segment and nothing has been written yet, so address 5 lies ahead of the
    // output position 0.
    const std::string ahead = header + std::string("\x00\x07\x04\x00\x00\x01\x01\x14\x05", 9);
    // The size 0xA1 0x80 0x80 0x00 holds 7 bits per byte: 33 * 128^3 is 66 MB, just over the cap.
    const std::string huge = header + std::string("\x00\x06\xA1\x80\x80\x00\x00\x00", 8);
    // The second 0x01 is the window's delta indicator, whose lowest bit marks the data section as
    // compressed.
    const std::string compressed = header + std::string("\x00\x05\x01\x01\x00\x00\x00", 7);
    const std::string bad_magic = std::string("\xD6\xC3\xC5\x00\x00", 5) + good.substr(5);
    const std::string custom_table = std::string("\xD6\xC3\xC4\x00\x02", 5) + good.substr(5);

    // The 9-byte cut ends right after the source size: 5 header bytes, the window indicator and 3
    // bytes for 20000. A header without a window must fail too, and so must a stray zero byte
    // after a whole delta, where another window would begin.
    const struct {
        const char* why;
        std::string delta;
    } cases[] = {
        {"cut in the window header", good.substr(0, 9)},
        {"cut in the sections", good.substr(0, good.size() - 3)},
        {"header only", header},
        {"a copy beyond the dictionary", beyond},
        {"a copy of target bytes not yet made", ahead},
        {"a window above 64 MB", huge},
        {"secondary compression", compressed},
        {"not VCDIFF", bad_magic},
        {"a custom code table", custom_table},
        {"one byte too many", good + std::string(1, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        write("bad", c.delta);
        EXPECT_NE(vcdiff_decode_file(path("old").c_str(), path("bad").c_str(), path("out").c_str()), 0);
        EXPECT_FALSE(fs::exists(root / "out"));
        // The exact list catches a leftover temporary file under whatever name it was given.
        EXPECT_EQ(names(), (std::vector<std::string>{"bad", "good", "new", "old"})) << "no temporary left";
    }

    // A failed decode keeps a target that was there.
    write("out", "kept");
    write("bad", good.substr(0, good.size() / 2));
    EXPECT_NE(vcdiff_decode_file(path("old").c_str(), path("bad").c_str(), path("out").c_str()), 0);
    EXPECT_EQ(read("out"), "kept");
}

TEST_F(Vcdiff, EveryFlippedBitOfACheckedDeltaFailsOrGivesTheTarget)
{
    ASSERT_TRUE(have_xdelta3());
    const std::string old_bytes = random_bytes(3000, 11);
    const std::string new_bytes = edited(old_bytes, 12) + random_bytes(300, 13);
    write("old", old_bytes);
    write("new", new_bytes);
    // The checksum stays on here, since -n is absent. Without it a flipped bit in literal data
    // would decode to a wrong file with no error.
    ASSERT_EQ(run({"xdelta3", "-e", "-f", "-S", "none", "-A", "-s", path("old"), path("new"), path("checked")}), 0);
    const std::string delta = read("checked");
    int32_t refused = 0;
    for (size_t at = 0; at < delta.size(); ++at) {
        // Bits 0, 3 and 6 of each byte are tried, three decodes per byte.
        for (int bit = 0; bit < 8; bit += 3) {
            std::string damaged = delta;
            damaged[at] = char(damaged[at] ^ (1 << bit));
            std::string out;
            const int32_t result = vcdiff_decode(old_bytes, damaged, &out, int64_t(1) << 30);
            if (result != VCDIFF_OK) {
                ++refused;
                EXPECT_TRUE(out.empty());
            } else {
                EXPECT_TRUE(out == new_bytes) << "byte " << at << " bit " << bit << " decoded to a wrong file";
            }
        }
    }
    // Guards against a test that passes because no damage was ever detected.
    EXPECT_GT(refused, 0);
}

TEST_F(Vcdiff, OtherEncodersFormsDecode)
{
    // Forms our encoder never writes but other encoders may: a copy of
    // earlier target data, a copy overlapping its own output, a run.
    const std::string header = std::string("\xD6\xC3\xC4\x00\x00", 5);
    // In the first case window one adds "abcd", and window two has indicator 0x02, which takes its
    // segment from the target already decoded. In the second, "ab" is added and 6 bytes are copied
    // from address 0, so the copy reads bytes it has just written and must go forward byte by
    // byte. The literals are split before "ab" because a hex escape would swallow those letters as
    // digits.
    const struct {
        const char* why;
        std::string delta, target;
    } cases[] = {
        {"a window copying the target before it",
         header + std::string("\x00\x0A\x04\x00\x04\x01\x00" "abcd\x05", 12) +
             std::string("\x02\x04\x00\x07\x04\x00\x00\x01\x01\x14\x00", 11),
         "abcdabcd"},
        {"a copy overlapping its output", header + std::string("\x00\x0A\x08\x00\x02\x02\x01" "ab\x03\x16\x00", 12),
         "abababab"},
        {"a run", header + std::string("\x00\x08\x05\x00\x01\x02\x00z\x00\x05", 10), "zzzzz"},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(vcdiff_decode(std::string(), c.delta, &out, 1 << 20), VCDIFF_OK) << c.why;
        EXPECT_EQ(out, c.target) << c.why;
    }
}

TEST_F(Vcdiff, TheTargetIsCappedByTheLimit)
{
    const std::string new_bytes = random_bytes(5000, 14);
    std::string delta, out;
    vcdiff_encode(std::string(), new_bytes, &delta);
    // The limit is inclusive: 5000 bytes fail at 4999 and pass at 5000.
    EXPECT_EQ(vcdiff_decode(std::string(), delta, &out, 4999), VCDIFF_TOO_LARGE);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(vcdiff_decode(std::string(), delta, &out, 5000), VCDIFF_OK);
}

TEST_F(Vcdiff, LargeFilesGoInWindowsOfAtMost8MB)
{
    const std::string old_bytes = random_bytes(9 * 1024 * 1024, 15);
    // The target is about 17 MB, so it needs at least three windows, and its last 8 MB are not in
    // the dictionary.
    const std::string new_bytes = edited(old_bytes, 16) + random_bytes(8 * 1024 * 1024, 17);
    std::string delta, back;
    vcdiff_encode(old_bytes, new_bytes, &delta);
    ASSERT_EQ(vcdiff_decode(old_bytes, delta, &back, int64_t(1) << 30), VCDIFF_OK);
    EXPECT_TRUE(back == new_bytes);
    // The header, then each window's indicator and sizes: the first window
    // declares exactly 8 MB of target.
    std::string first_window_target;
    // The 9 MB source size lies between 2^21 and 2^28, hence 4 bytes at 7 bits each. Another
    // dictionary size could change this offset.
    const size_t sizes_at = 5 + 1 + 4 + 1;  // indicator, source size (4 bytes), position (1)
    ASSERT_GT(delta.size(), sizes_at + 8);
    uint64_t value = 0;
    size_t at = sizes_at;
    // A set high bit means another byte follows, so this steps over the delta length to reach the
    // target size.
    while (uint8_t(delta[at]) & 0x80)
        ++at;  // the encoding's length
    ++at;
    for (; at < delta.size(); ++at) {
        // Most significant group first: 8 MB is 0x84 0x80 0x80 0x00, or 4 * 128^3.
        value = (value << 7) | (uint8_t(delta[at]) & 0x7F);
        if (!(uint8_t(delta[at]) & 0x80))
            break;
    }
    EXPECT_EQ(value, uint64_t(VCDIFF_ENCODE_WINDOW_BYTES));
}

}  // namespace
