/*
 * Pins the 14-byte stored form of an ethnicity line, then reads it back and checks that a record
 * cut short is refused.
 */
#include "model/player/person_ethnicity.h"

#include <gtest/gtest.h>

namespace {

TEST(PersonEthnicity, StoredAsTheLanguageAndFiveWeights)
{
    PERSON_ETHNICITY ethnicity;
    ethnicity.language_id = 17;
    int16_t weights[] = {100, 0, 50, 800, 50};
    for (int i = 0; i < 5; ++i)
        ethnicity.weights[i] = weights[i];
    MEMORY_DEVICE device;
    ASSERT_TRUE(ethnicity.put_to_data_device(&device));
    // Low byte first: 800 is stored as 0x20, 3, since 3 * 256 + 32 = 800.
    const uint8_t expected[] = {17, 0, 0, 0, 100, 0, 0, 0, 50, 0, 0x20, 3, 50, 0};
    ASSERT_EQ(device.size(), int32_t(sizeof expected));
    for (size_t i = 0; i < sizeof expected; ++i)
        EXPECT_EQ(device.data()[i], expected[i]) << i;

    device.seek(0, false);
    PERSON_ETHNICITY copy;
    ASSERT_TRUE(copy.get_from_data_device(&device));
    EXPECT_EQ(copy.language_id, 17);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(copy.weights[i], weights[i]);

    // Eleven bytes hold the language, three weights and half of the fourth, so the read must fail
    // there.
    MEMORY_DEVICE short_device(expected, 11);
    EXPECT_FALSE(copy.get_from_data_device(&short_device));
}

}  // namespace
