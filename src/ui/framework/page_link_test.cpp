/*
 * Checks the stored form of a link byte by byte, then its text form and its copies. Most tests
 * build a link with make_link, turn it into bytes with record_of and read those bytes back into a
 * second link. BOX_RECORDER collects the error boxes, so that a test can check which step refused
 * the data.
 */
#include "ui/framework/page_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/framework/box_recorder_test_support.h"

namespace {

using framework_test::BOX_RECORDER;

// A link with two parameters and a title.
void make_link(PAGE_LINK* link, int32_t page_id, int32_t first, int32_t second, const char* title)
{
    // Clearing first lets a test fill the same link again without keeping earlier bytes. The two
    // values make 8 data bytes.
    link->clear_link();
    write_long(link, first);
    write_long(link, second);
    link->page_id = page_id;
    link->set_title_string(title);
}

std::vector<uint8_t> record_of(PAGE_LINK* link)
{
    MEMORY_DEVICE device;
    EXPECT_TRUE(link->put_to_data_device(&device));
    return std::vector<uint8_t>(device.data(), device.data() + device.size());
}

// The 13 bytes are one leading byte and three 32-bit numbers: data length 0, page id 17 and title
// length 0. The link was written with a null title, yet the one read back is empty and not null.
TEST(PageLinkRecord, EmptyLinkIsThirteenBytesAndReadsBackWithAnEmptyTitle)
{
    BOX_RECORDER boxes;
    PAGE_LINK link;
    link.page_id = 17;
    const std::vector<uint8_t> record = record_of(&link);
    EXPECT_EQ(record, std::vector<uint8_t>({0, 0, 0, 0, 0, 17, 0, 0, 0, 0, 0, 0, 0}));

    MEMORY_DEVICE device(record.data(), int32_t(record.size()));
    PAGE_LINK back;
    ASSERT_TRUE(back.get_from_data_device(&device));
    EXPECT_EQ(back.size(), 0);
    EXPECT_EQ(back.page_id, 17);
    ASSERT_NE(back.get_title(), nullptr);
    EXPECT_STREQ(back.get_title(), "");
}

TEST(PageLinkRecord, LayoutIsThirteenBytesPlusDataPlusTitle)
{
    PAGE_LINK link;
    make_link(&link, 4, 0x11223344, 7, "Joe");
    const std::vector<uint8_t> record = record_of(&link);
    // 24 bytes in all: the leading byte, data length 8, the two values with their lowest byte
    // first, page id 4, title length 3 and the three letters.
    const std::vector<uint8_t> expected = {0,    8, 0, 0, 0,  0x44, 0x33, 0x22, 0x11, 7,   0,   0,
                                           0,    4, 0, 0, 0,  3,    0,    0,    0,    'J', 'o', 'e'};
    EXPECT_EQ(record, expected);

    // On a device that swaps, every i32 of the record is swapped but the data
    // bytes are copied as they are.
    MEMORY_DEVICE swapped;
    swapped.swap = 1;
    ASSERT_TRUE(link.put_to_data_device(&swapped));
    const std::vector<uint8_t> swapped_record(swapped.data(), swapped.data() + swapped.size());
    // Bytes 1 to 4 are the data length, now with the highest byte first. Bytes 5 to 12 are the
    // data, which must match the record that was not swapped.
    EXPECT_EQ(std::vector<uint8_t>(swapped_record.begin() + 1, swapped_record.begin() + 5),
              std::vector<uint8_t>({0, 0, 0, 8}));
    EXPECT_EQ(std::vector<uint8_t>(swapped_record.begin() + 5, swapped_record.begin() + 13),
              std::vector<uint8_t>(expected.begin() + 5, expected.begin() + 13));
    swapped.seek(0, false);
    PAGE_LINK back;
    // Reading from the same swapping device must undo the swap, or the page id and both lengths
    // would come out wrong.
    ASSERT_TRUE(back.get_from_data_device(&swapped));
    EXPECT_TRUE(back.equal_contents(link));
    EXPECT_EQ(back.page_id, 4);
    EXPECT_STREQ(back.get_title(), "Joe");
}

TEST(PageLinkRecord, TitleOfMoreThan255BytesIsWrittenButRefusedOnReading)
{
    // The two lengths lie on either side of PAGE_LINK_TITLE_MAX, giving records of 276 and 277
    // bytes.
    for (const int32_t length : {255, 256}) {
        SCOPED_TRACE(length);
        BOX_RECORDER boxes;
        PAGE_LINK link;
        const std::string title(std::size_t(length), 't');
        make_link(&link, 3, 1, 2, title.c_str());
        const std::vector<uint8_t> record = record_of(&link);
        EXPECT_EQ(record.size(), std::size_t(13 + 8 + length));

        MEMORY_DEVICE device(record.data(), int32_t(record.size()));
        PAGE_LINK back;
        // The link starts out filled, so the checks for an empty link show that a refused record
        // clears what was there before.
        make_link(&back, 9, 9, 9, "old");
        const bool accepted = back.get_from_data_device(&device);
        EXPECT_EQ(accepted, length == 255);
        if (accepted) {
            EXPECT_EQ(std::string(back.get_title()), title);
        } else {
            EXPECT_EQ(BOX_RECORDER::errors(),
                      std::vector<std::string>({"PAGE_LINK::get_from_data_device - invalid length of message"}));
            EXPECT_EQ(back.size(), 0);
            EXPECT_EQ(back.page_id, 0);
            EXPECT_EQ(back.get_title(), nullptr);
        }
    }
}

TEST(PageLinkRecord, ARecordCutAnywhereLeavesNoHalfReadLink)
{
    BOX_RECORDER boxes;
    PAGE_LINK link;
    make_link(&link, 27, 5, 6, "Coach");
    const std::vector<uint8_t> record = record_of(&link);
    // The record has 13 + 8 + 5 = 26 bytes, so the cuts run from 0 to 25 and end inside each field
    // in turn. The last one lacks only the final letter of the title.
    for (std::size_t cut = 0; cut < record.size(); ++cut) {
        SCOPED_TRACE(cut);
        MEMORY_DEVICE device(record.data(), int32_t(cut));
        PAGE_LINK back;
        make_link(&back, 9, 9, 9, "old");
        EXPECT_FALSE(back.get_from_data_device(&device));
        EXPECT_EQ(back.size(), 0);
        EXPECT_EQ(back.page_id, 0);
        EXPECT_EQ(back.get_title(), nullptr);
    }
    // A data length beyond the record is refused before anything is
    // allocated for it.
    std::vector<uint8_t> damaged = record;
    // Byte 4 is the highest byte of the data length, so 8 becomes 0x7F000008, about two thousand
    // million. The number is still positive, so a test for negative lengths alone would not catch
    // it.
    damaged[4] = 0x7F;
    MEMORY_DEVICE device(damaged.data(), int32_t(damaged.size()));
    PAGE_LINK back;
    EXPECT_FALSE(back.get_from_data_device(&device));
    EXPECT_EQ(BOX_RECORDER::errors().back(), "PAGE_LINK::get_from_data_device - unable to get from data device");
}

// The titles differ while the parameters agree, then the titles agree while the second parameter
// differs, so only the parameters can decide the result.
TEST(PageLinkRecord, LinksDifferingOnlyInTitleHaveEqualContents)
{
    PAGE_LINK first;
    PAGE_LINK second;
    make_link(&first, 4, 100, 2, "Joe Smith");
    make_link(&second, 4, 100, 2, "Player");
    EXPECT_TRUE(first.equal_contents(second));
    make_link(&second, 4, 100, 3, "Joe Smith");
    EXPECT_FALSE(first.equal_contents(second));
}

TEST(PageDefinition, TextFormCarriesAWholeLink)
{
    BOX_RECORDER boxes;
    PAGE_LINK link;
    // The -1 makes sure that a negative parameter survives the text form.
    make_link(&link, 13, 42, -1, "League");
    char text[256];
    ASSERT_TRUE(PAGE_DEFINITION::to_string(&link, text, sizeof text));

    PAGE_LINK back;
    ASSERT_TRUE(PAGE_DEFINITION::set_from_string(text, &back));
    EXPECT_EQ(back.page_id, 13);
    EXPECT_TRUE(back.equal_contents(link));
    EXPECT_STREQ(back.get_title(), "League");
    EXPECT_TRUE(BOX_RECORDER::errors().empty());

    struct CASE {
        const char* text;
        const char* error;
    } cases[] = {
        {"00000000", "PAGE_DEFINITION::set_from_string - unable to get from string"},
        {"000000003000000", "PAGE_DEFINITION::set_from_string - unable to get from data device"},
    };
    // The first text fails as a message. The second is accepted as a message, but its bytes are
    // not a whole link record, so the error comes from the later step.
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_FALSE(PAGE_DEFINITION::set_from_string(c.text, &back));
        EXPECT_EQ(BOX_RECORDER::errors().back(), c.error);
    }
}

TEST(PageLinkRecord, ACopyTakesKindParametersPageIdAndTitle)
{
    PAGE_LINK source;
    make_link(&source, 4, 0x11223344, 7, "Joe Smith");
    // Set after the parameters are written, so their bytes are not swapped; the copy must still
    // take the flag over, which kind() shows.
    source.swap = 1;
    PAGE_LINK copy;
    // The old title is longer than the new one, so the copy goes into the existing buffer and must
    // end at the new terminator, with nothing of the old text after it.
    make_link(&copy, 9, 1, 2, "A much longer title than the source's");
    copy.copy_from(&source);
    EXPECT_EQ(copy.kind(), 1);
    EXPECT_EQ(copy.page_id, 4);
    EXPECT_STREQ(copy.get_title(), "Joe Smith");
    EXPECT_EQ(record_of(&copy), record_of(&source));
    // The copy owns its own bytes and title.
    make_link(&source, 5, 3, 4, "Other");
    EXPECT_EQ(copy.page_id, 4);
    EXPECT_STREQ(copy.get_title(), "Joe Smith");

    // A link copied onto itself or from nothing stays as it was.
    const std::vector<uint8_t> before = record_of(&copy);
    copy.copy_from(&copy);
    copy.copy_from(nullptr);
    EXPECT_EQ(record_of(&copy), before);
    PAGE_LINK untitled;
    // Unlike a null pointer, an empty link is a real source: the copy loses its bytes, its page id
    // and its title, which becomes null.
    copy.copy_from(&untitled);
    EXPECT_EQ(copy.page_id, 0);
    EXPECT_EQ(copy.get_title(), nullptr);
    EXPECT_EQ(copy.size(), 0);
}

}  // namespace
