/*
 * Checks DATA_FILE through its typed and raw calls by comparing the results with bytes read back
 * through plain stdio and, for long or random runs, with a MEMORY_DEVICE given the same calls. The
 * fixture gives a test its own temporary directory and a pool of ten window blocks, then drops
 * both. Mixed records come from a seeded generator, so the writer and the checker must draw
 * numbers in exactly the same order. The remaining tests cover opening modes, byte order, window
 * crossings, pool slots, failed writes and what a failing writer leaves on disk.
 */
#include "platform/data_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class DataFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An unset or empty DUVA_HOME falls back to /tmp. The base may not exist yet, and mkdtemp
        // does not create parent directories, so it is created first.
        const char* home = std::getenv("DUVA_HOME");
        std::string base = home && home[0] ? home : "/tmp";
        std::filesystem::create_directories(base);
        std::string pattern = base + "/data_file_test_XXXXXX";
        // mkdtemp replaces the XXXXXX in place, so it needs a writable, null-terminated buffer.
        // The name is taken from that buffer afterwards, not from the pattern.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        directory = name.data();
        ASSERT_TRUE(folder.set_path_if_exists(directory.c_str()));
        // BufferPool counts on exactly ten slots here: its eleventh file must find none free.
        init_file_buffer_pool(10);
    }

    void TearDown() override
    {
        init_file_buffer_pool(0);
        std::filesystem::remove_all(directory);
    }

    std::string path(const char* name) const { return directory + "/" + name; }

    // Reads through stdio, so bytes still waiting in an open DATA_FILE's window do not show up:
    // close or flush first. A missing file gives the same empty vector as an empty one; use
    // exists() where the difference matters.
    std::vector<uint8_t> file_bytes(const char* name) const
    {
        std::vector<uint8_t> bytes;
        FILE* f = std::fopen(path(name).c_str(), "rb");
        if (!f)
            return bytes;
        // An int keeps EOF apart from a data byte of 0xFF.
        int c;
        while ((c = std::fgetc(f)) != EOF)
            bytes.push_back(uint8_t(c));
        std::fclose(f);
        return bytes;
    }

    // The ASSERT inside leaves just this helper when it fails; the calling test runs on.
    void make_file(const char* name, const std::vector<uint8_t>& bytes) const
    {
        FILE* f = std::fopen(path(name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        // An empty vector still creates the file, or truncates an old one, because fopen has
        // already done so.
        if (!bytes.empty())
            std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }

    bool exists(const char* name) const { return std::filesystem::exists(path(name)); }

    std::string directory;
    FOLDER folder;
};

// A small fixed generator, so every run writes the same values.
struct SEQUENCE {
    uint32_t state;
    uint32_t next()
    {
        // Unsigned arithmetic wraps at 32 bits. The shift drops the low bits, which repeat after
        // short cycles in a generator of this kind, and leaves a result below 2^24. From state 5
        // the new state is 1222621274 and the result 4775864.
        state = state * 1103515245u + 12345u;
        return state >> 8;
    }
};

// Writes a long series of mixed values, with back-patched counts, to any
// device; the same calls on a memory device give the bytes a file must hold.
void write_mixed_records(DATA_DEVICE* device, uint32_t seed, int records)
{
    // Draws run in a fixed order: the field count, then for a field its kind and its value.
    // check_mixed_records repeats them, so an added, dropped or moved draw here must be matched
    // there.
    SEQUENCE s{seed};
    for (int r = 0; r < records; ++r) {
        int32_t count_position = device->tell();
        write_long(device, -1);  // placeholder, patched below
        int32_t fields = int32_t(s.next() % 12);
        for (int32_t f = 0; f < fields; ++f) {
            switch (s.next() % 6) {
            case 0: write_char(device, uint8_t(s.next())); break;
            case 1: write_short(device, int16_t(s.next())); break;
            // The generator stays below 2^24; the wrapping multiplication spreads values over all
            // 32 bits, negative ones included.
            case 2: write_long(device, int32_t(s.next() * 7919u)); break;
            case 3: write_double(device, double(s.next()) / 7.0); break;
            case 4: write_float(device, float(s.next()) / 3.0f); break;
            case 5: {
                char text[300];
                // Lengths run from 0 to 299, so text always has room. No terminator is written;
                // the length in front tells the reader where the text ends.
                int32_t length = int32_t(s.next() % 300);
                for (int32_t i = 0; i < length; ++i)
                    text[i] = char('a' + s.next() % 26);
                write_long(device, length);
                device->write(text, length);
                break;
            }
            }
        }
        int32_t end = device->tell();
        // Goes back to fill in the count, then returns to the end; without the second seek the
        // next record would overwrite this one's fields. On a file the count may by then lie in an
        // earlier window.
        device->seek(count_position, false);
        write_long(device, fields);
        device->seek(end, false);
    }
}


// Reads what write_mixed_records wrote and checks every value.
bool check_mixed_records(DATA_DEVICE* device, uint32_t seed, int records)
{
    SEQUENCE s{seed};
    for (int r = 0; r < records; ++r) {
        // Starts at -1, which no expected count from 0 to 11 equals, so a failed read that leaves
        // the variable alone is reported as a mismatch.
        int32_t fields = -1;
        read_long(device, &fields);
        if (fields != int32_t(s.next() % 12)) {
            ADD_FAILURE() << "record " << r << " count " << fields;
            return false;
        }
        for (int32_t f = 0; f < fields; ++f) {
            bool same = false;
            switch (s.next() % 6) {
            // When the read fails, && skips the draw and the sequence falls out of step. That does
            // no harm, as the function returns at the first mismatch.
            case 0: { uint8_t v = 0; same = read_char(device, &v) && v == uint8_t(s.next()); break; }
            case 1: { int16_t v = 0; same = read_short(device, &v) && v == int16_t(s.next()); break; }
            case 2: {
                int32_t v = 0;
                same = read_long(device, &v) && v == int32_t(s.next() * 7919u);
                break;
            }
            case 3: {
                double v = 0;
                // Exact comparison is right here: the writer did the same division on the same
                // number, and the bytes must come back unchanged.
                same = read_double(device, &v) && v == double(s.next()) / 7.0;
                break;
            }
            case 4: {
                float v = 0;
                same = read_float(device, &v) && v == float(s.next()) / 3.0f;
                break;
            }
            case 5: {
                int32_t length = -1;
                char text[300];
                int32_t expected_length = int32_t(s.next() % 300);
                // The length is compared before it is used, so a damaged one cannot make the read
                // run past the 300 characters of text.
                same = read_long(device, &length) && length == expected_length
                    && device->read(text, length) == length;
                for (int32_t i = 0; same && i < length; ++i)
                    same = text[i] == char('a' + s.next() % 26);
                break;
            }
            }
            if (!same) {
                ADD_FAILURE() << "record " << r << " field " << f << " at " << device->tell();
                return false;
            }
        }
    }
    return true;
}

}  // namespace

TEST_F(DataFile, HeaderByteAndPositions)
{
    // With the header option one byte precedes the data, and tell, seek and get_length leave it
    // out: a four-byte value gives length 4 in a file of five bytes.
    DATA_FILE* file = open_data_file(&folder, "header.dat", DATA_FILE_WRITE, DATA_FILE_HEADER);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->tell(), 0);
    EXPECT_TRUE(write_long(file, 287454020));  // 0x11223344
    EXPECT_EQ(file->tell(), 4);
    EXPECT_EQ(file->get_length(), 4);
    close_data_file(&file);
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(file_bytes("header.dat"), (std::vector<uint8_t>{0, 0x44, 0x33, 0x22, 0x11}));

    file = open_data_file(&folder, "header.dat", DATA_FILE_READ, DATA_FILE_HEADER);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->swap, 0);
    EXPECT_EQ(file->get_length(), 4);
    EXPECT_EQ(file->remaining(), 4);
    file->seek(0, true);
    EXPECT_EQ(file->tell(), 4);
    EXPECT_EQ(file->remaining(), 0);
    // The data bytes are 44 33 22 11, so two back from the end is position 2, which holds 0x22.
    file->seek(-2, true);
    uint8_t byte = 0;
    EXPECT_TRUE(read_char(file, &byte));
    EXPECT_EQ(byte, 0x22);
    file->seek(0, false);
    EXPECT_TRUE(read_char(file, &byte));
    EXPECT_EQ(byte, 0x44);  // the second byte of the file
    file->seek(-5, false);  // before the data: the start of the data
    EXPECT_EQ(file->tell(), 0);
    int32_t value = 0;
    EXPECT_TRUE(read_long(file, &value));
    EXPECT_EQ(value, 287454020);
    close_data_file(&file);

    // Without the header the same bytes are all data.
    file = open_data_file(&folder, "header.dat", DATA_FILE_READ, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->get_length(), 5);
    EXPECT_TRUE(read_char(file, &byte));
    EXPECT_EQ(byte, 0);
    close_data_file(&file);
    close_data_file(&file);  // a null pointer is left alone
}

TEST_F(DataFile, ByteOrderFromHeaderOrOption)
{
    // The leading 1 is the header byte and turns swapping on. The data 01 00 00 00 is then read
    // with its first byte as the highest: 0x01000000, or 16777216. Unswapped it would be 1.
    make_file("other.dat", {1, 1, 0, 0, 0});
    DATA_FILE* file = open_data_file(&folder, "other.dat", DATA_FILE_READ, DATA_FILE_HEADER);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->swap, 1);
    int32_t value = 0;
    EXPECT_TRUE(read_long(file, &value));
    EXPECT_EQ(value, 16777216);
    close_data_file(&file);

    // Any option but 255 is the swap flag itself, with no header byte.
    make_file("raw.dat", {0, 0, 0, 1});
    file = open_data_file(&folder, "raw.dat", DATA_FILE_READ, 1);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->has_header, 0);
    EXPECT_TRUE(read_long(file, &value));
    EXPECT_EQ(value, 1);
    close_data_file(&file);

    // Appending to a file of the other byte order keeps its order.
    file = open_data_file(&folder, "other.dat", DATA_FILE_UPDATE, DATA_FILE_HEADER);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->swap, 1);
    EXPECT_EQ(file->tell(), 4);
    EXPECT_TRUE(write_long(file, 2));
    close_data_file(&file);
    // The old header and value stand, and the 2 is appended as 00 00 00 02, highest byte first.
    EXPECT_EQ(file_bytes("other.dat"), (std::vector<uint8_t>{1, 1, 0, 0, 0, 0, 0, 0, 2}));
}

TEST_F(DataFile, OpeningModes)
{
    // Update creates a missing file, with only the header byte.
    DATA_FILE* file = open_data_file(&folder, "new.dat", DATA_FILE_UPDATE, DATA_FILE_HEADER);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->get_length(), 0);
    close_data_file(&file);
    EXPECT_EQ(file_bytes("new.dat"), (std::vector<uint8_t>{0}));

    // A file made by updating can be read back while it is open.
    file = open_data_file(&folder, "made.dat", DATA_FILE_UPDATE, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(write_long(file, 1234567));
    file->flush_buffer();
    file->seek(0, false);
    int32_t value = 0;
    EXPECT_TRUE(read_long(file, &value));
    EXPECT_EQ(value, 1234567);
    close_data_file(&file);

    // Update appends unless the caller seeks.
    file = open_data_file(&folder, "made.dat", DATA_FILE_UPDATE, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->tell(), 4);
    // The four bytes of 1234567 are already there, so "xy" lands at positions 4 and 5. The later
    // "Z" replaces position 0 and does not lengthen the file, which ends at six bytes.
    EXPECT_EQ(file->write("xy", 2), 2);
    file->seek(0, false);
    EXPECT_EQ(file->write("Z", 1), 1);
    close_data_file(&file);
    std::vector<uint8_t> made = file_bytes("made.dat");
    ASSERT_EQ(made.size(), 6u);
    EXPECT_EQ(made[0], 'Z');
    EXPECT_EQ(made[4], 'x');
    EXPECT_EQ(made[5], 'y');

    // Write truncates.
    make_file("old.dat", {1, 2, 3, 4, 5, 6, 7, 8});
    file = open_data_file(&folder, "old.dat", DATA_FILE_WRITE, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->get_length(), 0);
    close_data_file(&file);
    EXPECT_TRUE(file_bytes("old.dat").empty());

    // Refusals leave nothing behind.
    EXPECT_EQ(open_data_file(&folder, "missing.dat", DATA_FILE_READ, DATA_FILE_HEADER), nullptr);
    // An empty name, a mode outside the known ones and a null folder are refused with a null
    // pointer, like a missing file opened for reading.
    EXPECT_EQ(open_data_file(&folder, "", DATA_FILE_WRITE, 0), nullptr);
    EXPECT_EQ(open_data_file(&folder, "bad_mode.dat", 3, 0), nullptr);
    EXPECT_EQ(open_data_file(&folder, "bad_mode.dat", -1, 0), nullptr);
    EXPECT_EQ(open_data_file(nullptr, "no_folder.dat", DATA_FILE_WRITE, 0), nullptr);
    EXPECT_FALSE(exists("missing.dat"));
    EXPECT_FALSE(exists("bad_mode.dat"));

    // An empty file read with the header option has no data.
    make_file("empty.dat", {});
    file = open_data_file(&folder, "empty.dat", DATA_FILE_READ, DATA_FILE_HEADER);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->get_length(), 0);
    EXPECT_EQ(file->tell(), 0);
    // A typed read that finds too few bytes returns false; the raw read would return a smaller
    // count.
    EXPECT_FALSE(read_long(file, &value));
    close_data_file(&file);
}

TEST_F(DataFile, ShortReads)
{
    make_file("five.dat", {1, 2, 3, 4, 5});
    DATA_FILE* file = open_data_file(&folder, "five.dat", DATA_FILE_READ, 0);
    ASSERT_NE(file, nullptr);
    uint8_t bytes[10] = {};
    EXPECT_EQ(file->read(bytes, 3), 3);
    // Ten are asked for but two are left: the read returns 2 and puts bytes 4 and 5 at the front
    // of the buffer. Further reads return 0 and leave the position at 5.
    EXPECT_EQ(file->read(bytes, 10), 2);
    EXPECT_EQ(bytes[0], 4);
    EXPECT_EQ(bytes[1], 5);
    EXPECT_EQ(file->read(bytes, 10), 0);
    EXPECT_EQ(file->read(bytes, 1), 0);
    EXPECT_EQ(file->tell(), 5);
    close_data_file(&file);
}

TEST_F(DataFile, WindowBoundaryAndDirectWrites)
{
    // Seven bytes more than a window, so the last write is neither smaller than the window nor a
    // whole number of windows.
    std::vector<uint8_t> big(DATA_FILE_BUFFER_SIZE + 7);
    // 31 is odd, so the pattern goes through all 256 byte values before it repeats. A block
    // written a few bytes off its place therefore fails the comparison.
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = uint8_t(i * 31 + 7);

    DATA_FILE* file = open_data_file(&folder, "big.dat", DATA_FILE_WRITE, DATA_FILE_HEADER);
    ASSERT_NE(file, nullptr);
    // These ten bytes fit in the window and may still wait there when the big block arrives. They
    // must reach the file before it, which the comparison at offset 1 confirms.
    EXPECT_EQ(file->write("0123456789", 10), 10);
    // A block of the window's size or more skips the window.
    EXPECT_EQ(file->write(big.data(), DATA_FILE_BUFFER_SIZE), DATA_FILE_BUFFER_SIZE);
    EXPECT_EQ(file->buffer_length, 0);
    EXPECT_EQ(file->dirty, 0);
    EXPECT_EQ(file->tell(), 10 + DATA_FILE_BUFFER_SIZE);
    // One byte less goes through the window.
    EXPECT_EQ(file->write(big.data(), DATA_FILE_BUFFER_SIZE - 1), DATA_FILE_BUFFER_SIZE - 1);
    EXPECT_EQ(file->buffer_length, DATA_FILE_BUFFER_SIZE - 1);
    EXPECT_EQ(file->get_length(), 10 + 2 * DATA_FILE_BUFFER_SIZE - 1);
    EXPECT_EQ(file->write(big.data(), int32_t(big.size())), int32_t(big.size()));
    int32_t total = 10 + 2 * DATA_FILE_BUFFER_SIZE - 1 + int32_t(big.size());
    EXPECT_EQ(file->get_length(), total);
    close_data_file(&file);

    std::vector<uint8_t> bytes = file_bytes("big.dat");
    // One more than the data length, for the header. With S as the window size, the digits start
    // at offset 1, the first block at 11, the second at 11 + S and the third, as the second is one
    // byte short, at 10 + 2S.
    ASSERT_EQ(int32_t(bytes.size()), total + 1);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(std::memcmp(bytes.data() + 1, "0123456789", 10), 0);
    EXPECT_EQ(std::memcmp(bytes.data() + 11, big.data(), DATA_FILE_BUFFER_SIZE), 0);
    EXPECT_EQ(std::memcmp(bytes.data() + 11 + DATA_FILE_BUFFER_SIZE, big.data(),
                          DATA_FILE_BUFFER_SIZE - 1), 0);
    EXPECT_EQ(std::memcmp(bytes.data() + 10 + 2 * DATA_FILE_BUFFER_SIZE, big.data(), big.size()),
              0);

    // Reads across windows, small and large.
    file = open_data_file(&folder, "big.dat", DATA_FILE_READ, DATA_FILE_HEADER);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->get_length(), total);
    // Three bytes before the seam between the first and second block. The six bytes read are the
    // last three of one and the first three of the next.
    file->seek(10 + DATA_FILE_BUFFER_SIZE - 3, false);
    uint8_t six[6];
    EXPECT_EQ(file->read(six, 6), 6);
    EXPECT_EQ(std::memcmp(six, big.data() + DATA_FILE_BUFFER_SIZE - 3, 3), 0);
    EXPECT_EQ(std::memcmp(six + 3, big.data(), 3), 0);
    std::vector<uint8_t> back(static_cast<size_t>(total));
    file->seek(0, false);
    // Asks for 100 bytes more than exist. The read must stop at the end of the data, which is also
    // the end of back.
    EXPECT_EQ(file->read(back.data(), total + 100), total);
    EXPECT_EQ(std::memcmp(back.data(), bytes.data() + 1, size_t(total)), 0);
    close_data_file(&file);
}

TEST_F(DataFile, MixedRecordsRoundTripAcrossWindows)
{
    const int records = 15000;  // about 2.3 MiB: several windows
    MEMORY_DEVICE model;
    write_mixed_records(&model, 99, records);
    // Guards the test itself: with fewer or shorter records the data might fit in a few windows
    // and the crossings would go unchecked.
    ASSERT_GT(model.size(), 4 * DATA_FILE_BUFFER_SIZE);

    DATA_FILE* file = open_data_file(&folder, "mixed.dat", DATA_FILE_WRITE, DATA_FILE_HEADER);
    ASSERT_NE(file, nullptr);
    write_mixed_records(file, 99, records);
    EXPECT_EQ(file->get_length(), model.size());
    close_data_file(&file);
    std::vector<uint8_t> bytes = file_bytes("mixed.dat");
    ASSERT_EQ(int32_t(bytes.size()), model.size() + 1);
    EXPECT_EQ(std::memcmp(bytes.data() + 1, model.data(), size_t(model.size())), 0);

    // Read the records back field by field with the typed reads.
    file = open_data_file(&folder, "mixed.dat", DATA_FILE_READ, DATA_FILE_HEADER);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(check_mixed_records(file, 99, records));
    // Nothing may be left over: a stray byte after the last record would pass the field checks but
    // fail here.
    EXPECT_EQ(file->remaining(), 0);
    close_data_file(&file);

    // Patch values all over the file in update mode, mirroring the model.
    file = open_data_file(&folder, "mixed.dat", DATA_FILE_UPDATE, DATA_FILE_HEADER);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->tell(), model.size());
    SEQUENCE s{5};
    for (int i = 0; i < 400; ++i) {
        // Taking 8 off the size keeps a four-byte access inside the file, so the patches do not
        // change its length.
        int32_t position = int32_t(s.next() % uint32_t(model.size() - 8));
        // Drawn on reading passes too, so the series of positions does not depend on which branch
        // runs.
        int32_t value = int32_t(s.next());
        file->seek(position, false);
        model.seek(position, false);
        // Passes 0, 3, 6 and so on read while the others write, so reads also meet patches that
        // may not have left the window yet.
        if (i % 3 == 0) {
            int32_t old_file = 0, old_model = 0;
            ASSERT_TRUE(read_long(file, &old_file));
            ASSERT_TRUE(read_long(&model, &old_model));
            ASSERT_EQ(old_file, old_model) << "at " << position;
        } else {
            write_long(file, value);
            write_long(&model, value);
        }
    }
    // Ends with an append after all the patching, so the length must grow by eight in both
    // devices.
    file->seek(0, true);
    model.seek(0, true);
    write_double(file, 2.5);
    write_double(&model, 2.5);
    EXPECT_EQ(file->get_length(), model.size());
    close_data_file(&file);
    bytes = file_bytes("mixed.dat");
    ASSERT_EQ(int32_t(bytes.size()), model.size() + 1);
    EXPECT_EQ(std::memcmp(bytes.data() + 1, model.data(), size_t(model.size())), 0);
}

// Random seeks, reads and writes through a tiny window, where every kind of
// window crossing happens often, must act exactly as on a memory device.
TEST_F(DataFile, SmallWindowActsAsMemory)
{
    for (uint8_t header_option : {uint8_t(0), DATA_FILE_HEADER}) {
        SCOPED_TRACE(int(header_option));
        // Built directly, as open_data_file takes no window size; the file is then opened through
        // its own open method.
        DATA_FILE file(DATA_FILE_BUFFER_SIZE_MIN);
        ASSERT_TRUE(file.open(&folder, "small_window.dat", DATA_FILE_UPDATE, header_option));
        MEMORY_DEVICE model;
        // The seed depends on the option, so the two passes run different series.
        SEQUENCE s{header_option + 1u};
        std::vector<uint8_t> out(3000), in_file(3000), in_model(3000);
        for (int op = 0; op < 20000; ++op) {
            // Of ten kinds, 0 to 2 seek from the start, 3 seeks from the end, 4 to 6 write and 7
            // to 9 read.
            uint32_t kind = s.next() % 10;
            if (kind < 3) {
                // The + 1 lets the position be the very end, where a write appends and a read gets
                // nothing.
                int32_t position = model.size() ? int32_t(s.next() % uint32_t(model.size() + 1)) : 0;
                file.seek(position, false);
                model.seek(position, false);
            } else if (kind < 4) {
                // Up to 1499 back can reach past the start of a short file; both devices must then
                // settle on the same position.
                int32_t back = int32_t(s.next() % 1500);
                file.seek(-back, true);
                model.seek(-back, true);
            } else if (kind < 7) {
                // Mostly 1 to 40 bytes, but about one time in four up to 3000, which is more than
                // the smallest window and exactly the size of the vectors.
                int32_t n = int32_t(s.next() % (s.next() % 4 == 0 ? 3000 : 40)) + 1;
                for (int32_t i = 0; i < n; ++i)
                    out[size_t(i)] = uint8_t(s.next());
                ASSERT_EQ(file.write(out.data(), n), n);
                model.write(out.data(), n);
            } else {
                int32_t n = int32_t(s.next() % (s.next() % 4 == 0 ? 3000 : 40)) + 1;
                int32_t got = file.read(in_file.data(), n);
                // A read near the end may be short, so the counts are compared first and then just
                // the bytes received.
                ASSERT_EQ(got, model.read(in_model.data(), n)) << "op " << op;
                ASSERT_EQ(std::memcmp(in_file.data(), in_model.data(), size_t(got)), 0) << "op " << op;
            }
            ASSERT_EQ(file.tell(), model.tell()) << "op " << op;
            ASSERT_EQ(file.get_length(), model.size()) << "op " << op;
        }
        // The destructor runs at the end of the loop body, after the comparison below, so the
        // bytes are flushed and the stream closed by hand. Setting stream to null tells the
        // destructor that nothing is left to close.
        file.flush_buffer();
        std::fclose(file.stream);
        file.stream = nullptr;
        std::vector<uint8_t> bytes = file_bytes("small_window.dat");
        size_t skip = header_option == DATA_FILE_HEADER ? 1 : 0;
        ASSERT_EQ(bytes.size(), size_t(model.size()) + skip);
        EXPECT_EQ(std::memcmp(bytes.data() + skip, model.data(), size_t(model.size())), 0);
        // The next pass opens the same name for update, which keeps old contents, while its model
        // starts empty.
        std::filesystem::remove(path("small_window.dat"));
    }
}

TEST_F(DataFile, BufferPool)
{
    DATA_FILE* files[11] = {};
    char name[32];
    for (int i = 0; i < 11; ++i) {
        std::snprintf(name, sizeof name, "pool_%d.dat", i);
        files[i] = open_data_file(&folder, name, DATA_FILE_WRITE, 0);
        ASSERT_NE(files[i], nullptr);
    }
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(files[i]->pool_slot, i);
    EXPECT_EQ(files[10]->pool_slot, -1);  // an eleventh gets a private block
    uint8_t* block_3 = files[3]->buffer;

    // Closing the private one gives nothing to the pool.
    close_data_file(&files[10]);
    // The ten pooled files are still open, so this one has to take a private block as well.
    DATA_FILE* twelfth = open_data_file(&folder, "pool_11.dat", DATA_FILE_WRITE, 0);
    ASSERT_NE(twelfth, nullptr);
    EXPECT_EQ(twelfth->pool_slot, -1);
    close_data_file(&twelfth);

    // A closed pooled file's block serves the next file.
    close_data_file(&files[3]);
    DATA_FILE* again = open_data_file(&folder, "pool_3.dat", DATA_FILE_UPDATE, 0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->pool_slot, 3);
    EXPECT_EQ(again->buffer, block_3);
    close_data_file(&again);
    // Taken by reference because close_data_file sets the pointer to null. Entries 3 and 10 are
    // null already and are left alone.
    for (DATA_FILE*& f : files)
        close_data_file(&f);

    // A block too small for a file is passed over for an empty slot.
    init_file_buffer_pool(2);
    // The requested 10 is raised to the smallest allowed size, and slot 0 keeps a block of that
    // size after the delete.
    DATA_FILE* small = new DATA_FILE(10);
    EXPECT_EQ(small->buffer_size, DATA_FILE_BUFFER_SIZE_MIN);
    EXPECT_EQ(small->pool_slot, 0);
    delete small;
    DATA_FILE* normal = new DATA_FILE();
    EXPECT_EQ(normal->pool_slot, 1);
    // Slot 1 is held by the normal file and slot 0 is free but too small, so no slot is left.
    DATA_FILE* second_small = new DATA_FILE(2000);
    EXPECT_EQ(second_small->pool_slot, -1);  // slot 0 is too small for 2000
    delete second_small;
    delete normal;

    // Rebuilding the pool while a file is open leaves that file working.
    DATA_FILE* open_file = open_data_file(&folder, "rebuilt.dat", DATA_FILE_WRITE, 0);
    ASSERT_NE(open_file, nullptr);
    // Slot 0 still has its small block, so the file takes slot 1, released by the delete above.
    EXPECT_EQ(open_file->pool_slot, 1);
    // open_file now carries slot number 1 from the old pool. It must still write its data and
    // close, and slot 0 of the new pool must be free for the next file.
    init_file_buffer_pool(3);
    EXPECT_TRUE(write_long(open_file, 77));
    close_data_file(&open_file);
    EXPECT_EQ(file_bytes("rebuilt.dat"), (std::vector<uint8_t>{77, 0, 0, 0}));
    DATA_FILE* fresh = new DATA_FILE();
    EXPECT_EQ(fresh->pool_slot, 0);
    delete fresh;

    // Without a pool every file has its own block.
    init_file_buffer_pool(0);
    DATA_FILE* own = new DATA_FILE();
    EXPECT_EQ(own->pool_slot, -1);
    delete own;
}

TEST_F(DataFile, DeletingAnOpenFileKeepsItsData)
{
    DATA_FILE* file = open_data_file(&folder, "deleted.dat", DATA_FILE_WRITE, DATA_FILE_HEADER);
    ASSERT_NE(file, nullptr);
    // Neither flushed nor closed, so these two bytes reach the disk through the destructor. They
    // follow the header byte 0, low byte first: 2, 1.
    write_short(file, 0x0102);
    delete file;
    EXPECT_EQ(file_bytes("deleted.dat"), (std::vector<uint8_t>{0, 2, 1}));
}

TEST_F(DataFile, DotFileForWriting)
{
    DATA_FILE* file = open_data_file(&folder, ".settings", DATA_FILE_WRITE, 0);
    ASSERT_NE(file, nullptr);
    close_data_file(&file);
    FOLDER_FILE_INFO info;
    // A name that starts with a dot is created like any other, and the folder reports it as
    // hidden.
    ASSERT_TRUE(folder.get_file_info(".settings", &info));
    EXPECT_TRUE(info.is_hidden);
}

TEST_F(DataFile, WrongDirectionIsFatal)
{
    // EXPECT_EXIT runs its block in a child process, so the fatal exit does not end this one. The
    // last argument is matched against what the child prints to stderr.
    make_file("r.dat", {1, 2, 3, 4});
    EXPECT_EXIT(
        {
            DATA_FILE* file = open_data_file(&folder, "w.dat", DATA_FILE_WRITE, 0);
            uint8_t b;
            file->read(&b, 1);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "ERROR: 000E");
    EXPECT_EXIT(
        {
            DATA_FILE* file = open_data_file(&folder, "r.dat", DATA_FILE_READ, 0);
            file->write("x", 1);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "ERROR: 000F");
}

// A full disk shows in the file however the bytes leave it: through the
// window, straight from a large write, or held back by the C library.
TEST_F(DataFile, AFullDeviceFailsTheFlushAndTheClose)
{
    // On Linux this device accepts an open but fails writes as a full disk would.
    ASSERT_TRUE(std::filesystem::is_character_file("/dev/full"));
    FOLDER dev;
    ASSERT_TRUE(dev.set_path_if_exists("/dev"));
    const struct {
        const char* name;
        int32_t chunk;
        int32_t total;
    } cases[] = {
        {"more than a window in small writes", 1000, 600000},
        {"more than a window in one write", 600000, 600000},
        {"a few bytes", 100, 100},
    };
    std::vector<uint8_t> bytes(600000, 0x5A);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DATA_FILE* file = open_data_file(&dev, "full", DATA_FILE_WRITE, DATA_FILE_HEADER);
        ASSERT_NE(file, nullptr);
        // The device stood there before the open, so created is false, and that keeps a failing
        // writer from removing it.
        EXPECT_FALSE(file->created);
        int32_t taken = 0;
        // Counts what was offered, not what was taken, so the loop ends even when write returns 0.
        for (int32_t done = 0; done < c.total; done += c.chunk)
            taken += file->write(bytes.data(), c.chunk);
        EXPECT_FALSE(file->flush_buffer());
        EXPECT_TRUE(file->has_error());
        // Nothing more is taken once bytes were lost.
        EXPECT_EQ(file->write(bytes.data(), 1), 0);
        // The larger totals overflow the window, so the loss already shows in the counts. The 100
        // bytes may all be accepted and the failure come to light at the flush.
        if (c.total > DATA_FILE_BUFFER_SIZE) {
            EXPECT_LT(taken, c.total);
        }
        // The close reports the failure but still ends the file and clears the pointer.
        EXPECT_FALSE(close_data_file(&file));
        EXPECT_EQ(file, nullptr);
    }
    // A writer that gives up never removes what stood at the name.
    DATA_FILE* file = open_data_file(&dev, "full", DATA_FILE_WRITE, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(close_written_data_file(&file, false));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

TEST_F(DataFile, AWriterThatFailsRemovesOnlyAFileItsOpenMade)
{
    // Opens, writes one value and closes with false, the argument that says the writer failed. The
    // close answers false in return.
    auto write_and_give_up = [&](const char* name, int32_t mode) {
        DATA_FILE* file = open_data_file(&folder, name, mode, DATA_FILE_HEADER);
        ASSERT_NE(file, nullptr);
        write_long(file, 7);
        EXPECT_FALSE(close_written_data_file(&file, false));
        EXPECT_EQ(file, nullptr);
    };
    write_and_give_up("new.dat", DATA_FILE_WRITE);
    EXPECT_FALSE(exists("new.dat"));
    write_and_give_up("new_update.dat", DATA_FILE_UPDATE);
    EXPECT_FALSE(exists("new_update.dat"));

    make_file("old.dat", {1, 2, 3});
    write_and_give_up("old.dat", DATA_FILE_WRITE);
    EXPECT_TRUE(exists("old.dat"));
    make_file("old_update.dat", {0, 9});
    write_and_give_up("old_update.dat", DATA_FILE_UPDATE);
    // The old header 0 and data byte 9 stay, followed by the appended 7, low byte first. Giving up
    // does not roll back what was written; it decides just whether the file is removed.
    EXPECT_EQ(file_bytes("old_update.dat"), (std::vector<uint8_t>{0, 9, 7, 0, 0, 0}));

    make_file("target.dat", {});
    // The name leads to a file that already exists, so neither the link nor its target may go.
    std::filesystem::create_symlink(path("target.dat"), path("link.dat"));
    write_and_give_up("link.dat", DATA_FILE_WRITE);
    EXPECT_TRUE(std::filesystem::is_symlink(path("link.dat")));
    EXPECT_TRUE(exists("target.dat"));

    // A writer that succeeded keeps its file and hears so.
    DATA_FILE* file = open_data_file(&folder, "good.dat", DATA_FILE_WRITE, DATA_FILE_HEADER);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->created);
    write_short(file, 0x0102);
    EXPECT_TRUE(file->flush_buffer());
    EXPECT_TRUE(close_written_data_file(&file, true));
    EXPECT_EQ(file_bytes("good.dat"), (std::vector<uint8_t>{0, 2, 1}));
}
