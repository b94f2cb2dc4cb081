// Opening a screen by its class name: a class without an opener opens
// nothing and says so, one with an opener gives the opener's answer; every
// request is recorded.

#include "ui/framework/dialog_ports.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DialogPorts, AScreenOpensOnlyThroughItsOpenerAndTellsWhetherItDid)
{
    const char* const name = "DIALOG_PORTS_TEST_DIALOG";
    screen_port_openings().clear();
    ASSERT_EQ(registered_screen_opener(name), nullptr);
    EXPECT_FALSE(open_screen_port(name, 3, "on team 3")) << "nothing opened: no success to report";

    register_screen_opener(name, [](int32_t mode, const char*) { return mode > 0; });
    EXPECT_TRUE(open_screen_port(name, 1));
    EXPECT_FALSE(open_screen_port(name, 0)) << "the opener's own failure";
    register_screen_opener(name, nullptr);
    EXPECT_FALSE(open_screen_port(name, 1)) << "back to no opener";
    EXPECT_FALSE(open_screen_port(nullptr, 1));

    ASSERT_EQ(screen_port_openings().size(), 5u);
    EXPECT_EQ(screen_port_openings()[0].class_name, name);
    EXPECT_EQ(screen_port_openings()[0].mode, 3);
    EXPECT_EQ(screen_port_openings()[0].detail, "on team 3");
    screen_port_openings().clear();
}

}  // namespace
