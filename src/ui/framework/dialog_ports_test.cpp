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
    // The list and the opener tables outlive a single test, so the count starts from an empty list
    // and the name is one used only here.
    screen_port_openings().clear();
    ASSERT_EQ(registered_screen_opener(name), nullptr);
    EXPECT_FALSE(open_screen_port(name, 3, "on team 3")) << "nothing opened: no success to report";

    register_screen_opener(name, [](int32_t mode, const char*) { return mode > 0; });
    EXPECT_TRUE(open_screen_port(name, 1));
    EXPECT_FALSE(open_screen_port(name, 0)) << "the opener's own failure";
    register_screen_opener(name, nullptr);
    EXPECT_FALSE(open_screen_port(name, 1)) << "back to no opener";
    EXPECT_FALSE(open_screen_port(nullptr, 1));

    // Five requests: one before registration, two through the opener, one after its removal and
    // one with a null name, which is recorded as "".
    ASSERT_EQ(screen_port_openings().size(), 5u);
    EXPECT_EQ(screen_port_openings()[0].class_name, name);
    EXPECT_EQ(screen_port_openings()[0].mode, 3);
    EXPECT_EQ(screen_port_openings()[0].detail, "on team 3");
    screen_port_openings().clear();
}

// Both request structs have the same layout, so only their type can separate their openers.
struct PICK_REQUEST {
    int32_t wanted = 0;
};
struct OTHER_REQUEST {
    int32_t wanted = 0;
};

TEST(DialogPorts, ATypedOpenerAnswersOnlyItsOwnClassAndRequestType)
{
    const char* const name = "DIALOG_PORTS_TYPED_DIALOG";
    screen_port_openings().clear();
    EXPECT_FALSE(open_registered_screen(name, PICK_REQUEST{1})) << "no opener: nothing opened";

    // The request type is spelled out because it cannot be deduced from a lambda. The plain opener
    // below answers true to everything, so a typed request that fell through to it would break the
    // false expectations that follow.
    register_screen_opener<PICK_REQUEST>(name, [](const PICK_REQUEST& request) { return request.wanted > 0; });
    register_screen_opener(name, [](int32_t, const char*) { return true; });
    EXPECT_TRUE(open_registered_screen(name, PICK_REQUEST{1}));
    EXPECT_FALSE(open_registered_screen(name, PICK_REQUEST{0})) << "the opener's own failure";
    EXPECT_FALSE(open_registered_screen(name, OTHER_REQUEST{1})) << "another request type has no opener";
    EXPECT_FALSE(open_registered_screen("DIALOG_PORTS_SOME_OTHER", PICK_REQUEST{1}));

    // Taking the typed opener back leaves the class's plain opener alone.
    register_screen_opener<PICK_REQUEST>(name, nullptr);
    EXPECT_FALSE(open_registered_screen(name, PICK_REQUEST{1}));
    EXPECT_TRUE(open_screen_port(name, 0));
    register_screen_opener(name, nullptr);

    // One request before registration, four while the typed opener is in place, then one typed and
    // one plain after its removal: 1 + 4 + 2 = 7.
    EXPECT_EQ(screen_port_openings().size(), 7u) << "every request is recorded";
    screen_port_openings().clear();
}

}  // namespace
