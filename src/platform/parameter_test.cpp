/*
 * Checks PARAMETER from the outside: what a setter stores, what the getters then give back, and
 * which bytes a record consists of. Tables of cases cover the conversions type by type, with a
 * short reason printed on failure. The record tests write to a MEMORY_DEVICE, rewind it and read
 * into a second parameter, or feed hand-made and truncated bytes to the reader. Bounds matter
 * throughout: set_type leaves them at 0 and 0, so numeric tests widen them before setting a value,
 * or the clamp would hide the result.
 */
#include "platform/parameter.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Copies the device's content, so that a whole record can be compared in one expectation.
std::vector<uint8_t> bytes_of(const MEMORY_DEVICE& device)
{
    return std::vector<uint8_t>(device.data(), device.data() + device.size());
}

// A numeric parameter of the type with the bounds given.
void make(PARAMETER* parameter, int32_t type, int32_t minimum, int32_t maximum)
{
    // The type goes first because set_type resets the slots and would wipe bounds set earlier.
    parameter->set_type(type);
    parameter->set_int(PARAMETER_MINIMUM, minimum);
    parameter->set_int(PARAMETER_MAXIMUM, maximum);
}

// A numeric parameter of the type over the whole range of the type (floats
// from -10 to 10).
void make_full_range(PARAMETER* parameter, int32_t type)
{
    switch (type) {
    case 0: return make(parameter, type, -128, 127);
    case 1: return make(parameter, type, 0, 255);
    case 2: return make(parameter, type, -32768, 32767);
    case 3: return make(parameter, type, 0, 65535);
    case 4: return make(parameter, type, INT32_MIN, INT32_MAX);
    case 5: return make(parameter, type, 0, -1);  // 0 to 4294967295
    case 6:
    case 7: return make(parameter, type, -10, 10);
    // Type 9 needs no bounds as it is never clamped, and codes above 9 ignore them.
    default: return parameter->set_type(type);
    }
}

TEST(Parameter, TypeNamesAreExactAndCaseSensitive)
{
    // Written out again in code order, so a reordered table in the implementation shows up here.
    const char* names[] = {"8bit_int",   "8bit_unsigned_int", "16bit_int",   "16bit_unsigned_int",
                           "32bit_int",  "32bit_unsigned_int", "32bit_float", "64bit_float",
                           "string",     "pointer"};
    for (int32_t code = 0; code < 10; ++code)
        EXPECT_EQ(parameter_type_from_name(names[code]), code) << names[code];
    // Wrong case, a trailing blank, an empty text and near misses: the name has to match in full.
    for (const char* other : {"String", "8bit_int ", "", "int", "float"})
        EXPECT_EQ(parameter_type_from_name(other), -1) << other;
    EXPECT_EQ(parameter_type_from_name(nullptr), -1);
}

TEST(Parameter, SetIntKeepsTheBitsOfTheTypeAndClampsInIt)
{
    // The expected number is what get_int returns, so type 5 shows its bits as signed: 4294967291
    // appears as -5.
    struct CASE {
        int32_t type, minimum, maximum, n, expected;
        const char* why;
    } cases[] = {
        {0, -128, 127, 300, 44, "the low byte of 300"},
        {0, -128, 127, 200, -56, "200 as a signed byte"},
        {1, 0, 255, 200, 200, "200 fits an unsigned byte"},
        {1, 0, 255, -1, 255, "the low byte of -1, unsigned"},
        {2, -32768, 32767, 70000, 4464, "the low 16 bits of 70000"},
        {3, 0, 65535, -1, 65535, "the low 16 bits of -1, unsigned"},
        {4, INT32_MIN, INT32_MAX, -123456789, -123456789, "all 32 bits"},
        {5, 0, -1, -5, -5, "unsigned bounds 0 and 4294967295 hold every pattern"},
        {5, 10, 20, -5, 20, "4294967291 compared unsigned is above the maximum"},
        {4, 10, 20, -5, 10, "-5 compared signed is below the minimum"},
        {6, -10, 10, 7, 7, "float of the number"},
        {7, -10, 10, 1000, 10, "double clamped to its maximum"},
        {9, 0, 0, 123456, 123456, "type 9 is never clamped"},
        {4, 10, 5, 7, 5, "minimum above maximum: the value ends at the maximum"},
        {6, 10, 5, 0, 5, "the same for floats"},
    };
    for (const CASE& c : cases) {
        // A fresh parameter for each case, so no bounds or value carry over from the one before.
        PARAMETER parameter;
        make(&parameter, c.type, c.minimum, c.maximum);
        parameter.set_int(PARAMETER_VALUE, c.n);
        EXPECT_EQ(parameter.get_int(PARAMETER_VALUE), c.expected) << c.why;
    }
}

TEST(Parameter, AFreshlyTypedNumberHasBoundsZeroUntilWidened)
{
    PARAMETER parameter;
    parameter.set_type(0);
    parameter.set_int(PARAMETER_VALUE, 5);
    // The maximum is still 0, so the 5 was clamped away.
    EXPECT_EQ(parameter.get_int(PARAMETER_VALUE), 0);
    parameter.set_int(PARAMETER_MAXIMUM, 100);
    // Raising the maximum does not bring the lost 5 back; it has to be set again.
    parameter.set_int(PARAMETER_VALUE, 5);
    EXPECT_EQ(parameter.get_int(PARAMETER_VALUE), 5);

    parameter.set_type(8);
    // set_type fills all three slots with empty texts, where the default constructor leaves them
    // null.
    EXPECT_STREQ(parameter.get_text(PARAMETER_VALUE), "");
    EXPECT_STREQ(parameter.get_text(PARAMETER_MINIMUM), "");
    EXPECT_STREQ(parameter.get_text(PARAMETER_MAXIMUM), "");

    // A code above 9 is kept and makes the slots inert.
    parameter.set_type(12);
    EXPECT_EQ(parameter.get_type(), 12);
    parameter.set_int(PARAMETER_VALUE, 5);
    parameter.set_from_text(PARAMETER_VALUE, "5");
    EXPECT_EQ(parameter.get_int(PARAMETER_VALUE), 0);
    EXPECT_EQ(parameter.get_text(PARAMETER_VALUE), nullptr);
}

TEST(Parameter, SetFromTextParsesByTypeAndTruncatesFloatsTowardZero)
{
    // The before value tells a failed parse that stores 0 from one that leaves the slot alone:
    // starting at 9, "abc" gives 0 in type 0 and 9 in type 2.
    struct CASE {
        int32_t type;
        const char* text;
        int32_t before, expected;
        const char* why;
    } cases[] = {
        {0, "300", 9, 44, "%hd, then the low byte"},
        {1, "-1", 9, 255, "%hu, then the low byte"},
        {0, "abc", 9, 0, "8-bit types store 0 for a text without a number"},
        {1, "", 9, 0, "the same for an empty text"},
        {2, "abc", 9, 9, "16-bit types keep the value"},
        {3, "x1", 9, 9, "..."},
        {4, "-", 9, 9, "32-bit types keep the value"},
        {5, "q", 9, 9, "..."},
        {6, "none", 9, 9, "floats keep the value"},
        {7, ".", 9, 9, "..."},
        {6, "-2.7", 0, -2, "truncated toward zero, not floored"},
        {7, "-2.7", 0, -2, "the same for doubles"},
        {6, "2.7", 0, 2, "..."},
        {2, "  -42 px", 0, -42, "leading blanks and trailing text as sscanf takes them"},
        {9, "77", 0, 77, "type 9 reads the number the text gives"},
        {9, "abc", 5, 0, "and 0 without one, never the text's address"},
    };
    for (const CASE& c : cases) {
        PARAMETER parameter;
        make_full_range(&parameter, c.type);
        // Set after the bounds are wide, so 9 or 5 is really stored and not clamped to 0.
        parameter.set_int(PARAMETER_VALUE, c.before);
        parameter.set_from_text(PARAMETER_VALUE, c.text);
        EXPECT_EQ(parameter.get_int(PARAMETER_VALUE), c.expected) << c.type << " \"" << c.text
                                                                   << "\": " << c.why;
    }
}

TEST(Parameter, FloatsOutsideTheIntegerRangeSaturateAndNotANumberIsZero)
{
    PARAMETER parameter;
    parameter.set_type(7);
    // Both bounds have to be far out first; otherwise 1e20 would be clamped and the saturation in
    // get_int never reached.
    parameter.set_from_text(PARAMETER_MINIMUM, "-1e300");
    parameter.set_from_text(PARAMETER_MAXIMUM, "1e300");
    parameter.set_from_text(PARAMETER_VALUE, "1e20");
    // The stored double is still 1e20, well within the bounds; the limit comes from the conversion
    // to int32.
    EXPECT_EQ(parameter.get_int(PARAMETER_VALUE), INT32_MAX);
    parameter.set_from_text(PARAMETER_VALUE, "-1e20");
    EXPECT_EQ(parameter.get_int(PARAMETER_VALUE), INT32_MIN);
    // sscanf accepts "nan", and the clamp lets it through because comparisons with it are false.
    // The 0 therefore comes from get_int, not from a bound.
    parameter.set_from_text(PARAMETER_VALUE, "nan");
    EXPECT_EQ(parameter.get_int(PARAMETER_VALUE), 0);
}

TEST(Parameter, TextParameterOwnsItsTextsAndReadsNumbersFromThem)
{
    PARAMETER parameter("hello");
    EXPECT_EQ(parameter.get_type(), 8);
    EXPECT_STREQ(parameter.get_text(PARAMETER_VALUE), "hello");
    // The constructor sets only the value; a minimum never given is null, not empty.
    EXPECT_EQ(parameter.get_text(PARAMETER_MINIMUM), nullptr);
    EXPECT_EQ(parameter.get_int(PARAMETER_VALUE), 0) << "letters only";

    // Replaces "hello" with the printed number and frees the old text.
    parameter.set_int(PARAMETER_VALUE, 7);
    EXPECT_STREQ(parameter.get_text(PARAMETER_VALUE), "7");
    EXPECT_EQ(parameter.get_int(PARAMETER_VALUE), 7);
    parameter.set_from_text(PARAMETER_VALUE, nullptr);
    EXPECT_STREQ(parameter.get_text(PARAMETER_VALUE), "");
    // Texts have no order, so a maximum of "-12abc" does not affect the value. Read as a number it
    // is -12, as parsing stops at the first letter.
    parameter.set_from_text(PARAMETER_MAXIMUM, "-12abc");
    EXPECT_EQ(parameter.get_int(PARAMETER_MAXIMUM), -12);

    // A null passed to the constructor becomes an empty text, while the constructor without
    // arguments leaves null. Both read as 0 through get_int.
    PARAMETER empty(nullptr);
    EXPECT_STREQ(empty.get_text(PARAMETER_VALUE), "");
    PARAMETER blank;
    EXPECT_EQ(blank.get_text(PARAMETER_VALUE), nullptr);
    EXPECT_EQ(blank.get_int(PARAMETER_VALUE), 0);
    // Slot numbers outside 0 to 2 must be turned away before they index the slots.
    EXPECT_EQ(blank.get_text(PARAMETER_SLOT(3)), nullptr);
    EXPECT_EQ(blank.get_int(PARAMETER_SLOT(-1)), 0);
    blank.set_int(PARAMETER_SLOT(7), 1);  // no such slot: nothing happens
}

// The stored form of each type: the bytes, and the same value back.
TEST(Parameter, RecordHoldsEachTypeInItsOwnWidth)
{
    // The bytes are the type code, then value, minimum and maximum, low byte first. For 258 in
    // type 4 the value is 2, 1, 0, 0, since 258 is 1 * 256 + 2. Type 12 has no stored fields and
    // leaves just its code.
    struct CASE {
        int32_t type;
        const char* value;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {0, "-2", {0, 0xFE, 0x80, 0x7F}},
        {1, "200", {1, 200, 0, 255}},
        {2, "-2", {2, 0xFE, 0xFF, 0x00, 0x80, 0xFF, 0x7F}},
        {4, "258", {4, 2, 1, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF, 0xFF, 0x7F}},
        {9, "-2", {9, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0,
                   0, 0, 0, 0, 0, 0, 0, 0}},
        {12, "5", {12}},
    };
    for (const CASE& c : cases) {
        PARAMETER parameter;
        make_full_range(&parameter, c.type);
        parameter.set_from_text(PARAMETER_VALUE, c.value);
        MEMORY_DEVICE device;
        ASSERT_TRUE(parameter.put_to_data_device(&device)) << c.type;
        EXPECT_EQ(bytes_of(device), c.bytes) << c.type;

        // Writing left the position at the end, so the device is rewound before the record is read
        // back.
        device.seek(0, false);
        // Starts as a text parameter, so the read also has to change the type and drop an owned
        // text.
        PARAMETER back("old text");  // released by the read
        ASSERT_TRUE(back.get_from_data_device(&device)) << c.type;
        EXPECT_EQ(back.get_type(), c.type);
        // The reader must use up exactly what was written, or the next record in a file would
        // start at the wrong byte.
        EXPECT_EQ(device.remaining(), 0) << c.type;
        for (PARAMETER_SLOT slot : {PARAMETER_VALUE, PARAMETER_MINIMUM, PARAMETER_MAXIMUM})
            EXPECT_EQ(back.get_int(slot), parameter.get_int(slot)) << c.type << " " << slot;
    }
}

TEST(Parameter, RecordsRoundTripFloatsTextsAndSwappedDevices)
{
    // Runs the same three records in both byte orders.
    for (uint8_t swap = 0; swap < 2; ++swap) {
        PARAMETER floats;
        floats.set_type(7);
        // Bounds first again: with the maximum still 0, the value 12345.75 would be lost.
        floats.set_from_text(PARAMETER_MINIMUM, "-1.5");
        floats.set_from_text(PARAMETER_MAXIMUM, "1e9");
        floats.set_from_text(PARAMETER_VALUE, "12345.75");
        PARAMETER number;
        number.set_type(9);
        number.set_int(PARAMETER_VALUE, -7);
        // Only the value has a text here; the null minimum must be written without being followed
        // as a pointer.
        PARAMETER text("abc");  // minimum and maximum null: written as length 0
        text.set_from_text(PARAMETER_MAXIMUM, "");

        MEMORY_DEVICE device;
        // Set before the first write and kept for reading, as both directions consult the same
        // flag.
        device.swap = swap;
        ASSERT_TRUE(floats.put_to_data_device(&device));
        ASSERT_TRUE(number.put_to_data_device(&device));
        ASSERT_TRUE(text.put_to_data_device(&device));
        // The first record takes 1 + 3 * 8 = 25 bytes and the second one's code 1 more, so its
        // value starts at offset 26. -7 ends in the byte F9, which comes last when swapped.
        if (swap) {
            // Type 9's eight bytes are one field: reversed as a whole.
            const uint8_t* stored = device.data() + 1 + 3 * 8 + 1;
            EXPECT_EQ(stored[0], 0xFF);
            EXPECT_EQ(stored[7], 0xF9);
        }

        device.seek(0, false);
        // Read in the order written. Nothing in the data marks where one record ends, so a wrong
        // length in one would spoil those after it.
        PARAMETER a, b, c;
        ASSERT_TRUE(a.get_from_data_device(&device));
        ASSERT_TRUE(b.get_from_data_device(&device));
        ASSERT_TRUE(c.get_from_data_device(&device));
        // 12345.75 and the minimum -1.5 are both truncated toward zero, giving 12345 and -1.
        EXPECT_EQ(a.get_int(PARAMETER_VALUE), 12345);
        EXPECT_EQ(a.get_int(PARAMETER_MINIMUM), -1);
        EXPECT_EQ(b.get_int(PARAMETER_VALUE), -7);
        EXPECT_STREQ(c.get_text(PARAMETER_VALUE), "abc");
        EXPECT_EQ(c.get_text(PARAMETER_MINIMUM), nullptr);
        EXPECT_EQ(c.get_text(PARAMETER_MAXIMUM), nullptr) << "an empty text is stored as none";
    }
}

TEST(Parameter, ReadingClampsAndKeepsTheHighHalfOfType9Out)
{
    // A value above its stored maximum comes back clamped.
    const uint8_t clamped[] = {4, 50, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0};
    // The record holds value 50, minimum 0 and maximum 10, a state the setters would not have left
    // behind.
    MEMORY_DEVICE device(clamped, sizeof clamped);
    PARAMETER parameter;
    ASSERT_TRUE(parameter.get_from_data_device(&device));
    EXPECT_EQ(parameter.get_int(PARAMETER_VALUE), 10);

    // Only the low 32 bits of type 9's field are the number.
    const uint8_t wide[] = {9, 1, 0, 0, 0, 0x55, 0x55, 0x55, 0x55, 0, 0, 0, 0, 0, 0, 0, 0,
                            0, 0, 0, 0, 0, 0, 0, 0};
    MEMORY_DEVICE wide_device(wide, sizeof wide);
    // Reuses the parameter that held type 4, so the slots change meaning between the two reads.
    ASSERT_TRUE(parameter.get_from_data_device(&wide_device));
    // The four 0x55 bytes form the high half and are dropped, leaving the 1 in the low half.
    EXPECT_EQ(parameter.get_int(PARAMETER_VALUE), 1);
}

// Every record cut at every byte, and text lengths the data cannot hold:
// the read fails with the error flag set, never crashes, and leaves no
// text that is not its own (the sanitizer build checks the frees).
TEST(Parameter, DamagedRecordsFailCleanly)
{
    // All three texts are non-empty, so the cuts fall inside each length and each text.
    PARAMETER text("some text");
    text.set_from_text(PARAMETER_MINIMUM, "a");
    text.set_from_text(PARAMETER_MAXIMUM, "b");
    PARAMETER number;
    make(&number, 9, 0, 0);
    PARAMETER real;
    // Bounds -1 and 1 around the value 0 give a record of 25 bytes, the code and three doubles.
    make(&real, 7, -1, 1);
    for (PARAMETER* record : {&text, &number, &real}) {
        MEMORY_DEVICE whole;
        ASSERT_TRUE(record->put_to_data_device(&whole));
        // Begins with an empty device, where even the type code is missing, and stops one byte
        // short of the whole record.
        for (int32_t cut = 0; cut < whole.size(); ++cut) {
            MEMORY_DEVICE device(whole.data(), cut);
            PARAMETER target;
            // If the reader left these numbers in place under a text type, the target's destructor
            // would free them as addresses.
            make(&target, 4, -5, 5);  // slots hold numbers, not addresses
            EXPECT_FALSE(target.get_from_data_device(&device)) << cut;
            EXPECT_EQ(device.error, 1) << cut;
        }
    }

    // Type 8 with the length 0x7FFFFFFF and two bytes behind it. Refused before any allocation,
    // since the length exceeds what remains.
    const uint8_t huge_length[] = {8, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b'};
    MEMORY_DEVICE device(huge_length, sizeof huge_length);
    PARAMETER target("kept until read");
    EXPECT_FALSE(target.get_from_data_device(&device));
    EXPECT_EQ(device.error, 1);
    // The old text is released before the new record is read, so a failed read leaves null and not
    // the former content.
    EXPECT_EQ(target.get_text(PARAMETER_VALUE), nullptr);
}


TEST(Parameter, TextRecordReaderBoundsTheLengthAndReleasesTheOldText)
{
    MEMORY_DEVICE device;
    ASSERT_TRUE(put_string_to_data_device(&device, "abcdef"));
    // A null text is written as length 0, which the reader turns back into null.
    ASSERT_TRUE(put_string_to_data_device(&device, nullptr));

    // Has to start as null, because the reader frees whatever the pointer holds.
    char* text = nullptr;
    device.seek(0, false);
    ASSERT_TRUE(get_string_from_data_device(&device, &text));
    EXPECT_STREQ(text, "abcdef");
    ASSERT_TRUE(get_string_from_data_device(&device, &text));
    EXPECT_EQ(text, nullptr) << "length 0 is no text; the old text was released";

    device.seek(0, false);
    // The limit 5 is below the stored length 6, so the call fails although all the bytes are
    // there.
    EXPECT_FALSE(get_string_from_data_device(&device, &text, 5)) << "longer than the caller allows";
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(device.error, 1);
    device.seek(0, false);
    // The limit is inclusive: a text of exactly 6 bytes passes, and the earlier failure does not
    // stick to the device.
    EXPECT_TRUE(get_string_from_data_device(&device, &text, 6));
    // A text read over another releases the old one (leak checkers see it).
    device.seek(0, false);
    EXPECT_TRUE(get_string_from_data_device(&device, &text, 6));
    EXPECT_STREQ(text, "abcdef");

    MEMORY_DEVICE cut(device.data(), 7);  // the length and three of six bytes
    // text still holds "abcdef" here. The failing call frees it and leaves null, so nothing is
    // left to release at the end.
    EXPECT_FALSE(get_string_from_data_device(&cut, &text));
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(cut.error, 1);
    // Position 4 is just behind the length field: the three bytes that do exist were not touched.
    EXPECT_EQ(cut.tell(), 4) << "nothing is read for a length the data cannot hold";
}

}  // namespace
