/*
 * Checks DB_ENTRY against hand-built record bytes: reading, field lookup, writing back and
 * failure. Records mostly travel through a MEMORY_DEVICE, so that exact bytes, sizes and the error
 * flag can be compared; the last test writes to a real file. The expected bytes are built without
 * the writer, so a mistake shared by reader and writer would still show.
 */
#include "model/historical/db_entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/data_file.h"
#include "platform/folder.h"

namespace {

// The bytes of one record as the converter writes them.
std::string record_bytes(uint8_t code, const std::string& text, bool swapped = false)
{
    std::string bytes(1, static_cast<char>(code));
    const uint16_t n = static_cast<uint16_t>(text.size());
    // A length of 20 is stored as hex 14 00, or as 00 14 when swapped.
    if (swapped) {
        bytes += static_cast<char>(n >> 8);
        bytes += static_cast<char>(n & 0xFF);
    } else {
        bytes += static_cast<char>(n & 0xFF);
        bytes += static_cast<char>(n >> 8);
    }
    return bytes + text;
}

}  // namespace

TEST(DbEntry, FieldsAreTheTabTerminatedTextsOfTheRecord)
{
    const std::string bytes = record_bytes(12, "1998\tAL\t\tBOS\t") + record_bytes(3, "");
    MEMORY_DEVICE device(bytes.data(), static_cast<int32_t>(bytes.size()));
    DB_ENTRY entry;
    ASSERT_TRUE(entry.get_from_data_device(&device));
    EXPECT_EQ(entry.table_code, 12);
    // Four, two, no and three characters plus four tabs make 13; the field count is the number of
    // tabs.
    EXPECT_EQ(entry.text_length, 13);
    ASSERT_EQ(entry.field_count, 4);
    EXPECT_STREQ(db_entry_field(&entry, 0), "1998");
    EXPECT_STREQ(db_entry_field(&entry, 1), "AL");
    EXPECT_STREQ(db_entry_field(&entry, 2), "");  // two tabs in a row
    EXPECT_STREQ(db_entry_field(&entry, 3), "BOS");
    EXPECT_EQ(db_entry_field(&entry, 4), nullptr);
    EXPECT_EQ(db_entry_field(&entry, -1), nullptr);

    // A record of length 0 has no fields, even in an entry that had some.
    ASSERT_TRUE(entry.get_from_data_device(&device));
    EXPECT_EQ(entry.table_code, 3);
    EXPECT_EQ(entry.field_count, 0);
    EXPECT_EQ(db_entry_field(&entry, 0), nullptr);
    // Nothing left over shows that the reads took exactly their own records, 16 and then 3 bytes.
    EXPECT_EQ(device.remaining(), 0);

    DB_ENTRY empty;
    EXPECT_EQ(db_entry_field(&empty, 0), nullptr);
    EXPECT_EQ(db_entry_field(nullptr, 0), nullptr);
    EXPECT_EQ(db_entry_field_year(&empty, 0), -1);
}

TEST(DbEntry, YearOfADateFieldWhateverItsSeparator)
{
    DB_ENTRY entry;
    ASSERT_TRUE(entry.set_text(0, "7/12/1962\t25.03.1911\t1987\t\t"));
    // Field 3 is empty but present, so its year is 0; field 4 lies past the four tabs and gives
    // -1, as does a negative index.
    struct CASE {
        int32_t field;
        int32_t year;
    } cases[] = {{0, 1962}, {1, 1911}, {2, 1987}, {3, 0}, {4, -1}, {-1, -1}};
    for (const CASE& c : cases)
        EXPECT_EQ(db_entry_field_year(&entry, c.field), c.year) << "field " << c.field;
}

TEST(DbEntry, WrittenRecordsReadBackAndRewriteToTheSameBytes)
{
    DB_ENTRY written;
    ASSERT_TRUE(written.set_text(15, "ruthba01\t1927\tNYA\t3\t"));
    DB_ENTRY blank;
    MEMORY_DEVICE out;
    ASSERT_TRUE(written.put_to_data_device(&out));
    // An entry that never held a text writes three zero bytes: code 0 and length 0.
    ASSERT_TRUE(blank.put_to_data_device(&out));
    const std::string expected = record_bytes(15, "ruthba01\t1927\tNYA\t3\t") + record_bytes(0, "");
    ASSERT_EQ(out.size(), static_cast<int32_t>(expected.size()));
    EXPECT_EQ(std::memcmp(out.data(), expected.data(), expected.size()), 0);

    MEMORY_DEVICE in(out.data(), out.size());
    DB_ENTRY read;
    ASSERT_TRUE(read.get_from_data_device(&in));
    EXPECT_EQ(read.field_count, 4);
    EXPECT_STREQ(db_entry_field(&read, 2), "NYA");
    MEMORY_DEVICE again;
    ASSERT_TRUE(read.put_to_data_device(&again));
    // Only the first record was read back, so the comparison covers its 23 bytes and not the 3 of
    // the blank one.
    EXPECT_EQ(std::memcmp(again.data(), expected.data(), again.size()), 0);

    // Under the swap flag the length is stored the other way round.
    MEMORY_DEVICE swapped;
    swapped.swap = 1;
    ASSERT_TRUE(written.put_to_data_device(&swapped));
    const std::string swapped_bytes = record_bytes(15, "ruthba01\t1927\tNYA\t3\t", true);
    EXPECT_EQ(std::memcmp(swapped.data(), swapped_bytes.data(), swapped_bytes.size()), 0);
    MEMORY_DEVICE swapped_in(swapped.data(), swapped.size());
    swapped_in.swap = 1;
    ASSERT_TRUE(read.get_from_data_device(&swapped_in));
    EXPECT_STREQ(db_entry_field(&read, 0), "ruthba01");

    // 70000 does not fit the 16-bit length and would wrap to 4464, so set_text has to refuse it
    // before copying the text.
    std::string too_long(70000, 'x');
    EXPECT_FALSE(written.set_text(1, too_long.c_str()));
    EXPECT_EQ(written.field_count, 0);
}

TEST(DbEntry, ALongerRecordReadIntoAShorterBufferGrowsIt)
{
    const std::string longer(3000, 'a');
    const std::string bytes = record_bytes(1, "x\t") + record_bytes(1, longer + "\tend\t");
    MEMORY_DEVICE device(bytes.data(), static_cast<int32_t>(bytes.size()));
    DB_ENTRY entry;
    ASSERT_TRUE(entry.get_from_data_device(&device));
    // The first record leaves a 3-byte buffer; this one needs 3006, its 3005 bytes and the closing
    // zero.
    ASSERT_TRUE(entry.get_from_data_device(&device));
    EXPECT_EQ(entry.field_count, 2);
    EXPECT_EQ(std::strlen(db_entry_field(&entry, 0)), 3000u);
    EXPECT_STREQ(db_entry_field(&entry, 1), "end");
}

TEST(DbEntry, DamagedRecordsFailWithTheErrorFlag)
{
    // The inputs end further and further into the read: before the code, before the length, inside
    // it, then inside the text. The last two leave two bytes where 4 and 65535 are claimed. The
    // split literal keeps "ab" from being taken as more hex digits of the escape.
    struct CASE {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"nothing", ""},
        {"code only", std::string(1, '\x01')},
        {"half a length", std::string("\x01\x05", 2)},
        {"length beyond the file", record_bytes(1, "abc\t").substr(0, 5)},
        {"absurd length", std::string("\x01\xff\xff" "ab", 5)},
    };
    for (const CASE& c : cases) {
        MEMORY_DEVICE device(c.bytes.data(), static_cast<int32_t>(c.bytes.size()));
        DB_ENTRY entry;
        EXPECT_FALSE(entry.get_from_data_device(&device)) << c.name;
        EXPECT_EQ(device.error, 1) << c.name;
        EXPECT_EQ(db_entry_field(&entry, 0), nullptr) << c.name;
    }
}

TEST(DbEntry, AFailedWriteIsReported)
{
    // A device that takes no byte, as a full disk does.
    struct REFUSING_DEVICE : MEMORY_DEVICE {
        int32_t write(const void*, int32_t) override { return 0; }
    } device;
    DB_ENTRY entry;
    ASSERT_TRUE(entry.set_text(2, "a\tb\t"));
    EXPECT_FALSE(entry.put_to_data_device(&device));
    EXPECT_EQ(device.error, 1);

    // A record written after a failed one leaves the failure on the device,
    // for the writer that checks it at the end.
    MEMORY_DEVICE later;
    later.error = 1;
    EXPECT_TRUE(entry.put_to_data_device(&later));
    EXPECT_EQ(later.error, 1);
    // The earlier flag does not stop the write: all seven bytes are there.
    EXPECT_EQ(later.size(), 1 + 2 + 4);
}

TEST(DbEntry, RecordsWrittenToAFullDiskAreNotTakenAsWritten)
{
    FOLDER dev;
    // On Linux, /dev/full opens normally and refuses written data for lack of space; without it
    // the test is skipped.
    if (!dev.set_path_if_exists("/dev"))
        GTEST_SKIP() << "no /dev";
    DATA_FILE* file = open_data_file(&dev, "full", DATA_FILE_WRITE, 0);
    if (!file)
        GTEST_SKIP() << "no /dev/full";
    DB_ENTRY entry;
    ASSERT_TRUE(entry.set_text(1, (std::string(1000, 'x') + "\t").c_str()));
    // More than the file's window, so the disk is reached before the close.
    bool all_put = true;
    // Each record is 1004 bytes, 602400 in all. The put stands left of && so that it runs on every
    // turn, even after a failure.
    for (int i = 0; i < 600; ++i)
        all_put = entry.put_to_data_device(file) && all_put;
    const bool closed = close_data_file(&file);
    EXPECT_FALSE(all_put && closed);
    // A put can succeed while its bytes still wait in the window, so the close itself must report
    // the failure.
    EXPECT_FALSE(closed);
}
