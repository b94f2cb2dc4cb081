// The entry of every test program. The environment the tests need is set
// here rather than only through CTest, so a test program run by hand behaves
// as under CTest; a value already in the environment wins.
//
// The folders are found at run time, never built into the program, so that
// a clone in another folder compiles to the same objects.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/path_macro_snapshot.h"

namespace {

namespace fs = std::filesystem;

// The build folder: the test program lies in DUVA_TEST_BINARY_FOLDER below it.
fs::path build_folder()
{
    std::error_code error;
    fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (const auto& part : fs::path(DUVA_TEST_BINARY_FOLDER)) {
        if (!part.empty() && part != ".")
            folder = folder.parent_path();
    }
    return folder;
}

// The source folder of the library's tests: the first folder at or above the
// build folder that holds it (the build folder usually lies in the sources).
fs::path source_folder(const fs::path& build)
{
    std::error_code error;
    for (fs::path folder = build; !folder.empty(); folder = folder.parent_path()) {
        fs::path candidate = folder / DUVA_TEST_SOURCE_FOLDER;
        if (fs::is_directory(candidate, error) && fs::exists(folder / "CMakeLists.txt", error))
            return candidate;
        if (folder == folder.parent_path())
            break;
    }
    return {};
}

// Lines logged while no log stream is open wait in the start-up log; in a
// test program none is ever open, so each test starts with it empty rather
// than with every earlier test's lines.
class FRESH_STARTUP_LOG : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { gs_startup_log.set(""); }
};

// Path macros are process-wide, and the folders tests point them at are
// mostly gone when the test ends: what a test (or a suite's set-up) registers
// is put back after it, so no test finds another's folders.
class OWN_PATH_MACROS : public ::testing::EmptyTestEventListener {
    void OnTestSuiteStart(const ::testing::TestSuite&) override { suite = std::make_unique<PATH_MACRO_SNAPSHOT>(); }
    void OnTestStart(const ::testing::TestInfo&) override { test = std::make_unique<PATH_MACRO_SNAPSHOT>(); }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        if (test)
            test->restore();
        test.reset();
    }
    void OnTestSuiteEnd(const ::testing::TestSuite&) override
    {
        if (suite)
            suite->restore();
        suite.reset();
    }

    std::unique_ptr<PATH_MACRO_SNAPSHOT> suite;
    std::unique_ptr<PATH_MACRO_SNAPSHOT> test;
};

}  // namespace

int main(int argc, char** argv)
{
    const fs::path build = build_folder();
    const std::string home = (build / "test_home" / DUVA_TEST_LIBRARY).string();
    setenv("DUVA_HOME", home.c_str(), 0);
    if (std::getenv("DUVA_TESTDATA") == nullptr) {
        const fs::path data = source_folder(build);
        if (!data.empty())
            setenv("DUVA_TESTDATA", data.string().c_str(), 0);
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Groups of tests may run in any order: none may count on another to
    // have made the home folder.
    std::error_code ignored;
    std::filesystem::create_directories(std::getenv("DUVA_HOME"), ignored);
    // Google Test's scratch folder is /tmp unless told otherwise, shared by
    // every entry CTest runs at once: two entries running the same test
    // (its own file's and a shuffled part) emptied each other's folders.
    // Each entry has a home of its own, so its scratch folder lies there.
    if (std::getenv("TEST_TMPDIR") == nullptr) {
        const fs::path scratch = fs::path(std::getenv("DUVA_HOME")) / "tmp";
        std::filesystem::create_directories(scratch, ignored);
        setenv("TEST_TMPDIR", scratch.string().c_str(), 0);
    }
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FRESH_STARTUP_LOG);
    ::testing::UnitTest::GetInstance()->listeners().Append(new OWN_PATH_MACROS);
    const int result = RUN_ALL_TESTS();
    // An entry of tests that skip without their server asks to hear of a
    // skip: a run with nothing failed but something skipped was not a pass.
    const char* skipped_code = std::getenv("DUVA_SKIPPED_EXIT_CODE");
    if (result == 0 && skipped_code && std::atoi(skipped_code) > 0 &&
        ::testing::UnitTest::GetInstance()->skipped_test_count() > 0)
        return std::atoi(skipped_code);
    return result;
}
