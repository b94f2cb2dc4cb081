// The entry of every test program. The environment the tests need is set
// here rather than through CTest, so a test program run by hand behaves as
// under CTest; a value already in the environment wins.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

int main(int argc, char** argv)
{
    setenv("DUVA_HOME", DUVA_TEST_HOME, 0);
    setenv("DUVA_TESTDATA", DUVA_TEST_DATA, 0);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Tests may run in any order, each in its own process: none may count
    // on another to have made the home folder.
    std::error_code ignored;
    std::filesystem::create_directories(std::getenv("DUVA_HOME"), ignored);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
