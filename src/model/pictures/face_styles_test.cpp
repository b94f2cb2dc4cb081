/*
 * Fills the beard lists with different numbers of styles and checks each entry's share of the
 * total, then checks that clearing empties them.
 */
#include "model/pictures/face_styles.h"

#include <gtest/gtest.h>

namespace {

TEST(FaceStyles, BeardWeightsShareTheTotal)
{
    struct CASE {
        int16_t styles;
        int32_t total;
        // 30 / 4 rounds down to 7; the case without styles runs the guard against dividing by
        // zero.
        int16_t weight;
    } cases[] = {{4, 30, 7}, {3, 30, 10}, {1, 100, 100}, {0, 30, 0}};
    for (const CASE& c : cases) {
        clear_beard_lists();
        for (int32_t id = 1; id <= c.styles; ++id)
            for (BEARD_LIST& list : beard_lists) {
                // Each list deletes its own entries, so every colour needs a separate object.
                BEARD_STYLE* style = new BEARD_STYLE;
                style->id = id;
                list.add(style);
            }
        // Adding to the lists does not change this count, and the weights are divided by it.
        number_of_beard_styles = c.styles;
        set_beard_weights(c.total);
        for (BEARD_LIST& list : beard_lists)
            for (int32_t i = 0; i < list.count; ++i)
                EXPECT_EQ(static_cast<BEARD_STYLE*>(list.get(i))->weight, c.weight);
    }
    clear_beard_lists();
    EXPECT_EQ(number_of_beard_styles, 0);
    EXPECT_EQ(beard_lists[4].count, 0);
}

}  // namespace
