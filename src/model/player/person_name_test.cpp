#include "model/player/person_name.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<uint8_t> name_fixture(const char* text, uint8_t is_first_name)
{
    std::vector<uint8_t> b;
    auto i32 = [&](int32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
    };
    int32_t n = int32_t(strlen(text));
    i32(n);
    b.insert(b.end(), text, text + n);
    i32(17);           // name_id
    i32(39);           // name_group
    b.push_back(250);  // frequency 250, little-endian
    b.push_back(0);
    b.push_back(0);    // is_nick_name
    b.push_back(1);    // name_flag
    b.push_back(is_first_name);
    return b;
}

TEST(PersonNameRecord, ReadsFieldsInFileOrder)
{
    std::vector<uint8_t> b = name_fixture("Walter", 1);
    MEMORY_DEVICE device(b.data(), int32_t(b.size()));
    PERSON_NAME name;
    ASSERT_TRUE(name.get_from_data_device(&device));
    EXPECT_STREQ(name.get_text().c_str(), "Walter");
    EXPECT_EQ(name.name_id, 17);
    EXPECT_EQ(name.name_group, 39);
    EXPECT_EQ(name.frequency, 250);
    EXPECT_EQ(name.is_nick_name, 0);
    EXPECT_EQ(name.name_flag, 1);
    EXPECT_EQ(name.is_first_name, 1);
    EXPECT_EQ(device.remaining(), 0);

    MEMORY_DEVICE out;
    ASSERT_TRUE(name.put_to_data_device(&out));
    EXPECT_EQ(std::vector<uint8_t>(out.data(), out.data() + out.size()), b);
}

TEST(PersonNameRecord, EmptyTextTakesTheDefaultOnReadAndWrite)
{
    for (uint8_t first : {uint8_t(1), uint8_t(0)}) {
        std::vector<uint8_t> b = name_fixture("", first);
        MEMORY_DEVICE device(b.data(), int32_t(b.size()));
        PERSON_NAME name;
        ASSERT_TRUE(name.get_from_data_device(&device));
        EXPECT_STREQ(name.text.c_str(), first ? "Jim" : "Smith");

        PERSON_NAME blank;
        blank.is_first_name = first;
        MEMORY_DEVICE out;
        ASSERT_TRUE(blank.put_to_data_device(&out));
        std::vector<uint8_t> expected = name_fixture(first ? "Jim" : "Smith", first);
        EXPECT_EQ(std::vector<uint8_t>(out.data(), out.data() + 4 + (first ? 3 : 5)),
                  std::vector<uint8_t>(expected.begin(), expected.begin() + 4 + (first ? 3 : 5)));
    }
}

TEST(PersonNameRecord, TruncatedOrOverlongRecordsFail)
{
    std::vector<uint8_t> b = name_fixture("Walter", 0);
    for (size_t cut = 0; cut < b.size(); ++cut) {
        SCOPED_TRACE(cut);
        MEMORY_DEVICE device(b.data(), int32_t(cut));
        PERSON_NAME name;
        EXPECT_FALSE(name.get_from_data_device(&device));
        EXPECT_EQ(device.error, 1);
    }
    b[3] = 0x40;  // a text length of about a gigabyte
    MEMORY_DEVICE device(b.data(), int32_t(b.size()));
    PERSON_NAME name;
    EXPECT_FALSE(name.get_from_data_device(&device));
}

TEST(PersonName, ConstructorValues)
{
    PERSON_NAME name;
    EXPECT_EQ(name.frequency, 1);
    EXPECT_EQ(name.name_id, 0);
    EXPECT_EQ(name.is_first_name, 0);
    EXPECT_TRUE(name.get_text().is_empty());
}

}  // namespace
