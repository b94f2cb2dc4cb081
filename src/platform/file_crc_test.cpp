/*
 * Compares the checksums with known CRC-32 values and, for larger data, with the sum of the same
 * bytes taken in one piece. The file tests write into a temporary folder made anew for each test.
 * Together they pin down the one difference between the two file functions: whether the first byte
 * counts.
 */
#include "platform/file_crc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/data_file.h"
#include "platform/folder.h"

namespace {

namespace fs = std::filesystem;

// Takes the whole text in one call, which serves as the reference for sums that the file functions
// build from blocks.
uint32_t crc_of(const std::string& text)
{
    return update_crc32(0, int32_t(text.size()), text.data());
}

TEST(FileCrc, StandardCheckValues)
{
    struct CASE {
        std::string text;
        uint32_t crc;
    };
    // The row of four zero bytes shows that leading zeros change the sum, and it needs an explicit
    // length because the literal would otherwise end at once.
    const CASE cases[] = {
        {"", 0x00000000u},
        {"123456789", 0xCBF43926u},
        {"a", 0xE8B7BE43u},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
        {std::string("\0\0\0\0", 4), 0x2144DF1Cu},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(crc_of(c.text), c.crc) << c.text;

    // Blocks chain: each result is passed on to the next.
    uint32_t crc = update_crc32(0, 4, "1234");
    // An empty block in the middle of the chain must leave the running value as it is.
    crc = update_crc32(crc, 0, nullptr);
    crc = update_crc32(crc, 5, "56789");
    EXPECT_EQ(crc, 0xCBF43926u);
}

class FileCrcFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        std::string base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = base + "/file_crc_test_XXXXXX";
        // mkdtemp writes the final name over the six X characters, so it needs a writable,
        // terminated copy.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        directory = name.data();
        ASSERT_TRUE(folder.set_path_if_exists(directory.c_str()));
        // The pool is set up before a test opens a data file and set back to 0 in TearDown.
        init_file_buffer_pool(10);
    }
    void TearDown() override
    {
        init_file_buffer_pool(0);
        fs::remove_all(directory);
    }
    void write(const char* name, const std::string& bytes)
    {
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before a test reads it.
        std::ofstream(directory + "/" + name, std::ios::binary) << bytes;
    }

    std::string directory;
    FOLDER folder;
};

TEST_F(FileCrcFile, TheByteOrderByteIsLeftOut)
{
    // The literal is split on purpose: in one piece, "\012" would be read as a single octal
    // escape. The length 10 keeps the zero byte and the nine digits.
    write("check.dat", std::string("\0" "123456789", 10));
    // Starting from 1 shows that the function really stores a result, including the 0 of a
    // failure.
    uint32_t crc = 1;
    ASSERT_TRUE(get_file_crc32("check.dat", &crc, &folder));
    EXPECT_EQ(crc, 0xCBF43926u);

    // Many blocks: the same as the data's CRC in one piece.
    std::string data(100000, '\0');
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = char(i * 31 + 7);
    write("big.dat", std::string(1, '\0') + data);
    ASSERT_TRUE(get_file_crc32("big.dat", &crc, &folder));
    EXPECT_EQ(crc, crc_of(data));

    crc = 1;
    EXPECT_FALSE(get_file_crc32("missing.dat", &crc, &folder));
    EXPECT_EQ(crc, 0u);
}

// What travels to the service: every byte counts, the first one too.
TEST_F(FileCrcFile, TheWholeFileCountsEveryByte)
{
    std::string data(100000, '\0');
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = char(i * 31 + 7);
    // An empty file is a success with the sum 0, so only the return value tells it apart from a
    // failure.
    const struct {
        const char* name;
        std::string bytes;
        uint32_t whole;
    } cases[] = {
        {"check.txt", "123456789", 0xCBF43926u},
        {"empty.txt", "", 0u},
        {"zero_first.dat", std::string("\0" "123456789", 10), crc_of(std::string("\0" "123456789", 10))},
        {"big.dat", data, crc_of(data)},
    };
    for (const auto& c : cases) {
        write(c.name, c.bytes);
        uint32_t crc = 1;
        ASSERT_TRUE(get_whole_file_crc32(c.name, &crc, &folder)) << c.name;
        EXPECT_EQ(crc, c.whole) << c.name;
    }
    uint32_t data_crc = 0, whole = 0;
    // The same ten bytes go through both functions: one sums nine of them, the other all ten.
    ASSERT_TRUE(get_file_crc32("zero_first.dat", &data_crc, &folder));
    ASSERT_TRUE(get_whole_file_crc32("zero_first.dat", &whole, &folder));
    EXPECT_NE(data_crc, whole) << "the data checksum leaves the first byte out";

    uint32_t crc = 1;
    EXPECT_FALSE(get_whole_file_crc32("missing.dat", &crc, &folder));
    EXPECT_EQ(crc, 0u);
    // On Linux a directory can be opened for reading, with the error coming only at the first
    // read. Such a case has to end as a failure with 0, not as an empty file.
    fs::create_directories(directory + "/a_folder");
    crc = 1;
    EXPECT_FALSE(get_whole_file_crc32("a_folder", &crc, &folder));
    EXPECT_EQ(crc, 0u);
}

}  // namespace
