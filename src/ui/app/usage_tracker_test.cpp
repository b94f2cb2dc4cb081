/*
 * Checks the usage counts and their file by building byte images by hand, loading them and
 * comparing the resulting data string, which shows the sessions, minutes, reserved value and
 * entries at once. The fixture gives each test its own temporary folder and resets the global
 * counters before and after, because the tracker keeps its state in globals. Rows in a
 * table-driven test share one folder, so they reset the counters and remove the kept damaged copy
 * themselves.
 */
#include "ui/app/usage_tracker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>


#include "platform/file_size_limit_test_support.h"
#include "platform/locked_folder_test_support.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "ui/app/app_framework.h"

namespace fs = std::filesystem;

namespace {

// Little-endian fields as usage.dat holds them.
struct BYTES {
    std::vector<char> data;
    // Takes 64 bits so that signed and unsigned 32-bit values both fit, and stores the low four
    // bytes, lowest first: -5 becomes FB FF FF FF and 4294967294 becomes FE FF FF FF. Returning
    // the object lets a whole file be written as one chain.
    BYTES& i32(int64_t value)
    {
        for (int i = 0; i < 4; ++i)
            data.push_back(char((uint64_t(value) >> (8 * i)) & 0xFF));
        return *this;
    }
    // day, month, 16-bit year, hour, minute, second
    BYTES& date()
    {
        // Seven bytes in all; the year is stored low byte first, so E0 07 is 0x07E0, or 2016.
        for (char c : {char(2), char(3), char(0xE0), char(0x07), char(10), char(20), char(30)})
            data.push_back(c);
        return *this;
    }
    BYTES& entry(int32_t kind, int32_t id, uint32_t count) { return i32(kind).i32(id).i32(count); }
};

class UsageData : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An array and not a pointer to a literal, because mkdtemp writes the chosen name into it.
        char pattern[] = "/tmp/duva_usage_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
        // Kept so that TearDown can restore it; with tracking off, track_usage returns true
        // without counting and the count checks would fail.
        tracking = usage_tracking_enabled;
        usage_tracking_enabled = true;
        // Play seconds left by another test would add minutes to the strings and the saved files.
        gs_total_play_seconds = 0;
        reset_usage_data();
    }
    void TearDown() override
    {
        usage_tracking_enabled = tracking;
        gs_total_play_seconds = 0;
        reset_usage_data();
        fs::remove_all(root);
    }
    void write_file(const BYTES& bytes)
    {
        // The stream closes when the function returns, so the bytes are in the file before a test
        // loads it.
        std::ofstream out(root / "usage.dat", std::ios::binary);
        out.write(bytes.data.data(), std::streamsize(bytes.data.size()));
    }
    std::string usage_string()
    {
        KELM_STRING text;
        EXPECT_TRUE(build_usage_data_string(&text));
        return text.c_str();
    }

    fs::path root;
    FOLDER folder;
    bool tracking = true;
};

TEST_F(UsageData, NoFileGivesTheEmptyString)
{
    EXPECT_FALSE(load_usage_data(&folder));
    EXPECT_EQ(usage_string(), "v=1;s=0;m=0;p=0;eol");
}

TEST_F(UsageData, FilesOfEachVersionAreReadAsTheirLayoutSays)
{
    const struct {
        const char* what;
        BYTES bytes;
        bool loaded;
        std::string expected;
    } cases[] = {
        {"version 4",
         BYTES().i32(4).date().i32(120).i32(3).i32(0).i32(3).entry(1, 1, 4).entry(2, 1051, 2).entry(3, 10, 1), true,
         "v=1;s=3;m=120;p=0;1:1=4;2:1051=2;3:10=1;eol"},
        {"version 4 keeps the reserved value", BYTES().i32(4).date().i32(5).i32(1).i32(77).i32(0), true,
         "v=1;s=1;m=5;p=77;eol"},
        {"version 3 has no reserved value", BYTES().i32(3).date().i32(60).i32(2).i32(1).entry(3, 9, 4294967294u),
         true, "v=1;s=2;m=60;p=0;3:9=4294967294;eol"},
        {"version 2 is read and dropped", BYTES().i32(2).date().i32(60).i32(2).i32(1).entry(1, 5, 1), true,
         "v=1;s=0;m=0;p=0;eol"},
        // Damage: what was read before it stays, nothing past the file is
        // read or allocated.
        {"a count far past the file", BYTES().i32(4).date().i32(9).i32(1).i32(0).i32(0x7FFFFFF0).entry(1, 2, 3),
         false, "v=1;s=1;m=9;p=0;1:2=3;eol"},
        {"a negative count", BYTES().i32(4).date().i32(9).i32(1).i32(0).i32(-5), false, "v=1;s=1;m=9;p=0;eol"},
        {"cut inside the sessions", BYTES().i32(4).date().i32(9), false, "v=1;s=0;m=9;p=0;eol"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        reset_usage_data();
        // A copy left by the previous row would make the check below pass or fail for the wrong
        // reason.
        fs::remove(root / "usage.dat.damaged");
        write_file(row.bytes);
        EXPECT_EQ(load_usage_data(&folder), row.loaded);
        EXPECT_EQ(usage_string(), row.expected);
        // Version 2 counts as loaded although its numbers are dropped, so no copy is expected for
        // it.
        EXPECT_EQ(fs::exists(root / "usage.dat.damaged"), !row.loaded) << "a damaged file is kept aside";
    }
}

TEST_F(UsageData, AVersionThisProgramNeverWroteReadsNothing)
{
    const struct {
        const char* what;
        int64_t version;
    } cases[] = {
        {"version 5", 5},
        {"version 0x7fffffff", 0x7fffffff},
        {"version 0", 0},
        {"a negative version", -1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        reset_usage_data();
        fs::remove(root / "usage.dat.damaged");
        // What the rest would say if it were read: minutes and counts.
        write_file(BYTES().i32(row.version).date().i32(1000).i32(50).i32(0).i32(1).entry(1, 1, 9));
        EXPECT_FALSE(load_usage_data(&folder));
        EXPECT_EQ(usage_string(), "v=1;s=0;m=0;p=0;eol");
        EXPECT_TRUE(fs::exists(root / "usage.dat.damaged"));
    }
    // Random bytes: the first four read as a large version.
    reset_usage_data();
    fs::remove(root / "usage.dat.damaged");
    BYTES noise;
    // The first bytes are 91 DA 23 6C, which read lowest first give version 0x6C23DA91, far above
    // 4.
    for (int i = 0; i < 100; ++i)
        noise.data.push_back(char((i * 73 + 0x91) & 0xFF));
    write_file(noise);
    EXPECT_FALSE(load_usage_data(&folder));
    EXPECT_EQ(usage_string(), "v=1;s=0;m=0;p=0;eol");
}

TEST_F(UsageData, ADamagedFileIsNeverWrittenOver)
{
    // Two entries whose count claims three: the next save would keep two.
    const BYTES damaged = BYTES().i32(4).date().i32(120).i32(3).i32(0).i32(3).entry(1, 1, 4).entry(1, 2, 5);
    write_file(damaged);
    EXPECT_FALSE(load_usage_data(&folder));
    ASSERT_TRUE(fs::exists(root / "usage.dat.damaged"));
    EXPECT_EQ(fs::file_size(root / "usage.dat.damaged"), damaged.data.size());
    ASSERT_TRUE(save_usage_data(0, &folder)) << "the name is free once the damaged file is aside";
    EXPECT_EQ(fs::file_size(root / "usage.dat.damaged"), damaged.data.size()) << "the kept copy is untouched";

    // A second damaged file finds the plain name taken and takes another.
    write_file(damaged);
    EXPECT_FALSE(load_usage_data(&folder));
    int kept = 0;
    // rfind with position 0 matches only at the start of the name, so copies with something added
    // after the plain name count too.
    for (const auto& entry : fs::directory_iterator(root))
        kept += entry.path().filename().string().rfind("usage.dat.damaged", 0) == 0;
    EXPECT_EQ(kept, 2);

    // A damaged file that cannot be moved (its folder is read-only) is held:
    // no save writes over it until it reads whole.
    write_file(damaged);
    if (!set_folder_locked(root, true))
        GTEST_SKIP() << "no folder here can be made read-only";
    EXPECT_FALSE(load_usage_data(&folder));
    // Unlocked before the save, so that the refusal comes from the file being held and not from
    // the folder's permissions.
    ASSERT_TRUE(set_folder_locked(root, false));
    EXPECT_FALSE(save_usage_data(0, &folder));
    EXPECT_EQ(fs::file_size(root / "usage.dat"), damaged.data.size());
    // A whole file with no entries; loading it ends the hold, and the save after it succeeds.
    write_file(BYTES().i32(4).date().i32(1).i32(1).i32(0).i32(0));
    EXPECT_TRUE(load_usage_data(&folder));
    EXPECT_TRUE(save_usage_data(0, &folder)) << "a file read whole is written again";
}

TEST_F(UsageData, SavingCountsThisRunAndItsWholeMinutes)
{
    track_usage(1, 1);
    // The repeated page is not counted again, hence 1:1=1 below.
    track_usage(1, 1);
    track_usage(2, 1051);
    usage_minutes = 10;
    usage_sessions = 3;
    gs_total_play_seconds = 90;
    // The session number stays at 3 here and becomes 4 only in the saved file.
    EXPECT_EQ(usage_string(), "v=1;s=3;m=11;p=0;1:1=1;2:1051=1;eol") << "the string counts this run's minutes too";
    ASSERT_TRUE(save_usage_data(0, &folder));
    EXPECT_FALSE(fs::exists(root / "usage.dat.tmp"));
    // Version, date, minutes, sessions, reserved value and entry count, then two entries of 12
    // bytes: 51 in all.
    EXPECT_EQ(fs::file_size(root / "usage.dat"), 4u + 7 + 4 + 4 + 4 + 4 + 2 * 12);

    // Without this the string would add the 90 seconds a second time and show 12 minutes instead
    // of 11.
    gs_total_play_seconds = 0;
    reset_usage_data();
    ASSERT_TRUE(load_usage_data(&folder));
    EXPECT_EQ(usage_file_version, 4);
    EXPECT_EQ(usage_string(), "v=1;s=4;m=11;p=0;1:1=1;2:1051=1;eol") << "90 s add one minute, the rest is lost";
}

TEST_F(UsageData, EventsCountAsTheRulesSay)
{
    const struct {
        const char* what;
        std::vector<std::pair<int32_t, int32_t>> events;
        int32_t kind, id;
        uint32_t count;
    } cases[] = {
        {"a page twice in a row", {{1, 7}, {1, 7}}, 1, 7, 1},
        {"page A, page B, page A", {{1, 7}, {1, 8}, {1, 7}}, 1, 7, 2},
        {"a feature twice in a row", {{3, 10}, {3, 10}}, 3, 10, 2},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        reset_usage_data();
        for (const auto& [kind, id] : row.events)
            EXPECT_TRUE(track_usage(kind, id));
        EXPECT_EQ(usage_count(row.kind, row.id), row.count);
    }
    reset_usage_data();
    track_usage(3, 4);
    // Sets the count directly through the table's own entry, as reaching the cap by calls would
    // take over four billion of them.
    find_usage_entry(3, 4)->count = USAGE_COUNT_MAX;
    track_usage(3, 4);
    EXPECT_EQ(usage_count(3, 4), USAGE_COUNT_MAX) << "the cap stays";
}

TEST_F(UsageData, AFailedSaveKeepsTheOldFile)
{
    const BYTES old = BYTES().i32(4).date().i32(120).i32(3).i32(0).i32(1).entry(1, 1, 4);
    write_file(old);
    // Fifty different ids make fifty entries, so the new file would need 27 + 50 * 12 = 627 bytes,
    // well past the limit of 40 set below. The old file has 39.
    for (int i = 0; i < 50; ++i)
        track_usage(3, i);
    // The lambda turns a successful save into 1 and a failed one into 0, so 0 is the expected
    // result.
    const int code = run_with_file_size_limit(40, [this] { return save_usage_data(0, &folder) ? 1 : 0; });
    EXPECT_EQ(code, 0) << "the write that met a full disk is reported";
    EXPECT_EQ(fs::file_size(root / "usage.dat"), old.data.size());
    EXPECT_FALSE(fs::exists(root / "usage.dat.tmp"));
    // Drops the fifty entries still in memory, so the string below can only come from the old
    // file.
    reset_usage_data();
    ASSERT_TRUE(load_usage_data(&folder));
    EXPECT_EQ(usage_string(), "v=1;s=3;m=120;p=0;1:1=4;eol");
}

}  // namespace
