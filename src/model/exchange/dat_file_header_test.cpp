/*
 * Pins the header's byte layout and what its reader accepts, refuses or ignores. Most tests write
 * a header into a memory device, take the bytes out, sometimes alter or shorten them, and read
 * them back through read_header. The fixture at the end works on a real world.dat in a temporary
 * folder, because check_dat_file_magic opens the file by folder. Offsets are written as plain
 * numbers, so a moved field fails here even when writer and reader still agree with each other.
 */
#include "model/exchange/dat_file_header.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/calendar_date.h"
#include "platform/data_device.h"
#include "platform/data_file.h"
#include "platform/folder.h"

namespace {

// Builds the value byte by byte, so the result does not depend on the machine's own order: D2 04
// 00 00 gives 0x04D2, or 1234. The unsigned casts keep the shift by 24 from reaching a sign bit.
int32_t little_endian_at(const uint8_t* bytes, int offset)
{
    return int32_t(uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8 | uint32_t(bytes[offset + 2]) << 16 |
                   uint32_t(bytes[offset + 3]) << 24);
}

// Returns a copy, since the device and its buffer end with the function.
std::vector<uint8_t> written_header(const char* name, int32_t version, int32_t count, const CALENDAR_DATE* date)
{
    MEMORY_DEVICE device;
    EXPECT_TRUE(write_dat_file_header(&device, name, version, count, date));
    return std::vector<uint8_t>(device.data(), device.data() + device.size());
}

// Starts from values that differ from the reader's own: it sets version and count to -1 at once,
// and 99 is no byte order it can produce, so an untouched output shows.
struct READ_RESULT {
    bool ok = false;
    int32_t version = 0;
    int32_t count = 0;
    int16_t byte_order = 99;
    int32_t position = 0;
};

READ_RESULT read_header(const std::vector<uint8_t>& bytes, const char* expected, uint8_t swap = 0)
{
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    // Set before reading, as the integers follow the device's swap flag.
    device.swap = swap;
    READ_RESULT result;
    result.ok = read_dat_file_header(&device, expected, result.version, result.count, result.byte_order);
    result.position = device.tell();
    return result;
}

TEST(DatFileHeader, TeamsHeaderLayout)
{
    CALENDAR_DATE date;
    // The arguments are month, year, day; the header stores day, month, year, as the checks at 74,
    // 78 and 82 show.
    date.set_date(4, 2014, 1);
    std::vector<uint8_t> bytes = written_header("teams.dat", 33, 20, &date);
    // Must stop the test on failure, because the checks below index up to byte 171.
    ASSERT_EQ(bytes.size(), 172u);
    EXPECT_EQ(std::memcmp(bytes.data(), "DUVA", 4), 0);
    const int32_t versions[5] = {14, 7, 42, 58, 1};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(little_endian_at(bytes.data(), 4 + 4 * i), versions[i]);
    EXPECT_EQ(std::memcmp(bytes.data() + 24, "teams.dat", 9), 0);
    // The nine characters of the name end at 24 + 9 = 33, and the field ends at 74.
    for (int i = 33; i < 74; ++i)
        EXPECT_EQ(bytes[i], 0) << "name padding at " << i;
    EXPECT_EQ(little_endian_at(bytes.data(), 74), 1);
    EXPECT_EQ(little_endian_at(bytes.data(), 78), 4);
    EXPECT_EQ(little_endian_at(bytes.data(), 82), 2014);
    // Only a lower bound, as the writer takes the save date from the clock.
    EXPECT_GE(little_endian_at(bytes.data(), 94), 2020);  // the save year
    EXPECT_EQ(little_endian_at(bytes.data(), 110), 33);
    EXPECT_EQ(little_endian_at(bytes.data(), 114), 20);
    EXPECT_EQ(bytes[118], 1);
    EXPECT_EQ(bytes[119], 48);
    for (int i = 120; i < 168; ++i)
        EXPECT_EQ(bytes[i], 0) << "reserved at " << i;
    // 1234 is 0x04D2, low byte first.
    const uint8_t end[4] = {0xD2, 0x04, 0x00, 0x00};
    EXPECT_EQ(std::memcmp(bytes.data() + 168, end, 4), 0);

    READ_RESULT read = read_header(bytes, "teams.dat");
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.version, 33);
    EXPECT_EQ(read.count, 20);
    EXPECT_EQ(read.byte_order, 0);
    // The reader must stop right behind the header, where the first record would begin.
    EXPECT_EQ(read.position, 172);
}

// A missing date and a date without a year must both be stored as three zeros, not as 5, 6, 0. The
// save date is independent of this, so its month still has to be a real one.
TEST(DatFileHeader, GameDateOnlyWhenFullySet)
{
    CALENDAR_DATE no_year;
    no_year.day = 5;
    no_year.month = 6;
    CALENDAR_DATE* cases[] = {nullptr, &no_year};
    for (CALENDAR_DATE* date : cases) {
        std::vector<uint8_t> bytes = written_header("coaches.dat", 5, 0, date);
        ASSERT_EQ(bytes.size(), 172u);
        for (int offset : {74, 78, 82})
            EXPECT_EQ(little_endian_at(bytes.data(), offset), 0);
        int32_t save_month = little_endian_at(bytes.data(), 90);
        EXPECT_GE(save_month, 1);
        EXPECT_LE(save_month, 12);
    }
}

TEST(DatFileHeader, NameFieldBounds)
{
    // Fills the field to its last byte, so the reader has to manage without a terminator.
    std::string fifty(50, 'n');
    std::vector<uint8_t> bytes = written_header(fifty.c_str(), 1, 2, nullptr);
    ASSERT_EQ(bytes.size(), 172u);
    EXPECT_EQ(std::memcmp(bytes.data() + 24, fifty.data(), 50), 0);
    EXPECT_TRUE(read_header(bytes, fifty.c_str()).ok);
    // The first 50 characters agree here; the length comparison alone refuses it.
    EXPECT_FALSE(read_header(bytes, (fifty + "x").c_str()).ok);

    MEMORY_DEVICE device;
    EXPECT_FALSE(write_dat_file_header(&device, (fifty + "x").c_str(), 1, 2, nullptr));
    EXPECT_FALSE(write_dat_file_header(&device, nullptr, 1, 2, nullptr));
    EXPECT_FALSE(write_dat_file_header(nullptr, "a.dat", 1, 2, nullptr));
    // Shows that the refusals come before the first byte is written, not after a partial header.
    EXPECT_EQ(device.size(), 0);
}

TEST(DatFileHeader, WhatTheReaderChecks)
{
    const std::vector<uint8_t> good = written_header("players.dat", 50, 7, nullptr);
    // One row changes at most one byte of a good header, or the expected name, so a failure points
    // at a single check. When ok is false, byte_order is not compared.
    struct CASE {
        const char* what;
        int offset;  // -1: no change
        uint8_t value;
        const char* expected_name;
        bool ok;
        int16_t byte_order;
    } cases[] = {
        {"valid", -1, 0, "players.dat", true, 0},
        {"other name", -1, 0, "retired.dat", false, 0},
        {"name case", -1, 0, "Players.dat", false, 0},
        {"name prefix", -1, 0, "players.da", false, 0},
        {"end marker", 168, 0xD3, "players.dat", false, 0},
        {"magic", 0, 'X', "players.dat", true, 0},
        {"version word", 4, 13, "players.dat", true, 0},
        {"reserved byte", 140, 0x7F, "players.dat", true, 0},
        {"reserved length", 119, 3, "players.dat", true, 0},
        {"marker 2", 118, 2, "players.dat", true, 1},
        {"marker 3", 118, 3, "players.dat", true, -1},
    };
    // The bytes are copied anew for each case, so changes do not add up.
    for (const CASE& c : cases) {
        std::vector<uint8_t> bytes = good;
        if (c.offset >= 0)
            bytes[c.offset] = c.value;
        READ_RESULT read = read_header(bytes, c.expected_name);
        EXPECT_EQ(read.ok, c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(read.version, 50) << c.what;
            EXPECT_EQ(read.count, 7) << c.what;
            EXPECT_EQ(read.byte_order, c.byte_order) << c.what;
        } else if (c.offset < 0) {
            // A wrong name stops the reader before the version and count. The end marker case is
            // left out of this branch, because both were already read by then.
            EXPECT_EQ(read.version, -1) << c.what;  // failed before the counts
            EXPECT_EQ(read.count, -1) << c.what;
        }
    }
}

TEST(DatFileHeader, EmptyAndCutFiles)
{
    // No bytes at all is a valid file with no records, unlike a header that has been cut.
    READ_RESULT empty = read_header({}, "teams.dat");
    EXPECT_TRUE(empty.ok);
    EXPECT_EQ(empty.version, -1);
    EXPECT_EQ(empty.count, 0);
    EXPECT_EQ(empty.byte_order, 0);

    std::vector<uint8_t> bytes = written_header("teams.dat", 33, 20, nullptr);
    bytes.pop_back();  // the marker's last byte is 0 and would come back by chance
    EXPECT_FALSE(read_header(bytes, "teams.dat").ok);
    // 30 bytes end inside the name field, which starts at 24.
    bytes.resize(30);
    EXPECT_FALSE(read_header(bytes, "teams.dat").ok);
}

// The swap flag affects the integers but not the single-byte marker, so byte_order is still 0 when
// the file is read back with the same flag.
TEST(DatFileHeader, SwappedDeviceReadsTheSame)
{
    MEMORY_DEVICE device;
    device.swap = 1;
    ASSERT_TRUE(write_dat_file_header(&device, "teams.dat", 33, 20, nullptr));
    std::vector<uint8_t> bytes(device.data(), device.data() + device.size());
    ASSERT_EQ(bytes.size(), 172u);
    const uint8_t end[4] = {0x00, 0x00, 0x04, 0xD2};
    EXPECT_EQ(std::memcmp(bytes.data() + 168, end, 4), 0);
    READ_RESULT read = read_header(bytes, "teams.dat", 1);
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.version, 33);
    EXPECT_EQ(read.count, 20);
    EXPECT_EQ(read.byte_order, 0);
    // Read in the other order the marker does not match.
    EXPECT_FALSE(read_header(bytes, "teams.dat", 0).ok);
}

class DatFileMagic : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A writable array, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/dat_file_magic_XXXXXX";
        const char* made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        root = made;
        ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    // Replaces the whole file, so a shorter content leaves no bytes of the previous one behind.
    // Binary mode keeps the bytes unchanged.
    void write_world(const std::vector<uint8_t>& bytes)
    {
        std::ofstream out(root + "/world.dat", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    std::string root;
    FOLDER folder;
};

TEST_F(DatFileMagic, MajorVersionOfWorldDat)
{
    // Has to come before the first write_world, while the folder is still empty.
    EXPECT_EQ(check_dat_file_magic(&folder), -1);  // missing
    write_world({});
    EXPECT_EQ(check_dat_file_magic(&folder), -1);  // empty

    DATA_FILE* file = open_data_file(&folder, "world.dat", DATA_FILE_WRITE, 0);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(write_dat_file_header(file, "world.dat", 71, 1, nullptr));
    // Closed before the check opens the same file again for reading.
    close_data_file(&file);
    // The result is the first version word, 14, and not the format version 71 given above.
    EXPECT_EQ(check_dat_file_magic(&folder), 14);

    std::vector<uint8_t> bytes = written_header("world.dat", 71, 1, nullptr);
    bytes[2] = 'W';
    write_world(bytes);
    EXPECT_EQ(check_dat_file_magic(&folder), -1);  // not our magic
    // Restores the magic, so that the length of 19 is the sole reason left for the refusal.
    bytes[2] = 'V';
    bytes.resize(19);
    write_world(bytes);
    EXPECT_EQ(check_dat_file_magic(&folder), -1);  // shorter than 20 bytes
}

TEST_F(DatFileMagic, EmptyDataFileReadsAsNoRecords)
{
    write_world({});
    DATA_FILE* file = open_data_file(&folder, "world.dat", DATA_FILE_READ, 0);
    ASSERT_NE(file, nullptr);
    // Starting at 5 proves that the reader sets all three values for an empty file, here through a
    // real file instead of a memory device.
    int32_t version = 5, count = 5;
    int16_t order = 5;
    EXPECT_TRUE(read_dat_file_header(file, "world.dat", version, count, order));
    EXPECT_EQ(version, -1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(order, 0);
    close_data_file(&file);
}

}  // namespace
