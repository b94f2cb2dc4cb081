#include "platform/position_names.h"

#include <gtest/gtest.h>

namespace {

TEST(PositionNames, SingularPluralAndCapitals)
{
    const struct {
        bool capitalised;
        int32_t position;
        bool plural;
        const char* text;
    } cases[] = {
        {false, 1, false, "pitcher"},         {true, 1, true, "Pitchers"},
        {false, 3, false, "first baseman"},   {true, 3, true, "First Basemen"},
        {false, 10, true, "designated hitters"}, {false, 11, false, "starting pitcher"},
        {false, 12, false, "reliever"},       {true, 13, true, "Closers"},
        {false, 0, false, ""},                {true, 14, true, ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(position_group_text(c.capitalised, c.position, c.plural), c.text) << c.position;
}

}  // namespace
