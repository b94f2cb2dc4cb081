/*
 * Runs process_startup_arguments against a private temporary folder that stands in for the
 * program's folder. The fixture writes kelm_args.txt there when a test needs one, passes a command
 * line through the merge, and hands back the list the application would get. Debug channel flags
 * live outside the fixture, so they are saved before a test and put back after it. Options that
 * end the program are run in a child process through EXPECT_EXIT, where their exit code and
 * printed text can be checked.
 */
#include "platform/startup_arguments.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/debug_stream.h"
#include "platform/folder.h"

namespace fs = std::filesystem;

namespace {

class StartupArguments : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tmp = getenv("TMPDIR");
        // An unset or empty TMPDIR falls back to /tmp. mkdtemp overwrites the six X characters in
        // place, so it works on the string's own buffer, and root is taken from it only
        // afterwards.
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_args_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        ASSERT_TRUE(program_folder.set_path_if_exists(root.c_str()));
        // The flags are shared by the whole test process, and tests here set them to 0 or switch
        // channels on. Without this copy, a later test would start with whatever an earlier one
        // left.
        for (int n = 0; n < get_debug_stream_count(); ++n)
            saved_flags.push_back(get_debug_stream(n)->flags);
    }

    void TearDown() override
    {
        // A call with no arguments and no out pointers releases the merged list, as the shutdown
        // in entry.cpp does.
        process_startup_arguments(0, nullptr, nullptr, nullptr);
        // TearDown also runs after a failed assertion in SetUp, when saved_flags may still be
        // empty, so the loop is bounded by both counts.
        for (int n = 0; n < int(saved_flags.size()) && n < get_debug_stream_count(); ++n)
            get_debug_stream(n)->flags = saved_flags[size_t(n)];
        fs::remove_all(root);
    }

    void write_argument_file(const std::string& bytes)
    {
        // The unnamed stream is closed at the end of this statement, so the bytes are in the file
        // before run() reads it. Binary mode keeps the line ends exactly as the test wrote them.
        std::ofstream(root / "kelm_args.txt", std::ios::binary) << bytes;
    }

    // Runs the merge over the given command line and returns what the
    // application would receive.
    std::vector<std::string> run(std::vector<std::string> command_line)
    {
        // Pointers are collected only after every string has been pushed: a growing vector moves
        // its strings, and a short string keeps its characters inside the object. Pointers from an
        // earlier run are dropped here for the same reason.
        arguments.clear();
        for (std::string& argument : command_line)
            storage.push_back(argument);
        // Only the strings just added are passed on. After a run of six words, a second run with
        // one word makes storage 7 long, so i starts at 7 - 1 = 6.
        for (size_t i = storage.size() - command_line.size(); i < storage.size(); ++i)
            arguments.push_back(storage[i].data());
        // If the call left the count untouched, -1 makes the copy loop run zero times and the test
        // sees an empty list instead of reading a null result.
        int count = -1;
        char** result = nullptr;
        process_startup_arguments(int(arguments.size()), arguments.data(), &count, &result, &program_folder);
        std::vector<std::string> received;
        for (int i = 0; i < count; ++i)
            received.emplace_back(result[i]);
        return received;
    }

    fs::path root;
    FOLDER program_folder;
    std::vector<uint16_t> saved_flags;
    // Owns the characters that the pointers in arguments refer to, so it has to outlive the call
    // that uses them.
    std::vector<std::string> storage;
    std::vector<char*> arguments;
};

TEST_F(StartupArguments, WithoutFileOrOptionsTheSplitArgumentsPassUnchanged)
{
    // The last two words come close to an option but lack its full "--kelm" start, so they must
    // arrive as ordinary arguments, as must the empty one and the one with quotes inside.
    std::vector<std::string> command_line = {"/opt/duva/duva", "tracemode", "", "a b \"c\"", "-kelm", "--kel"};
    EXPECT_EQ(run(command_line), command_line);

    // A second run replaces the first list.
    EXPECT_EQ(run({"/opt/duva/duva"}), std::vector<std::string>{"/opt/duva/duva"});
}

TEST_F(StartupArguments, FileLinesFollowTheCommandLineWhole)
{
    // A line longer than 1023 characters arrives in pieces: 1500 becomes 1023 + 477. The other
    // lines cover a dropped carriage return, an empty line that still counts as an argument, kept
    // leading blanks and quotes, and a last line with no line end.
    std::string long_line(1500, 'x');
    write_argument_file("first line\r\n\n  spaced \"quoted\" words\n" + long_line + "\nlast without end");
    std::vector<std::string> expected = {"prog",
                                         "arg",
                                         "first line",
                                         "",
                                         "  spaced \"quoted\" words",
                                         std::string(1023, 'x'),
                                         std::string(477, 'x'),
                                         "last without end"};
    EXPECT_EQ(run({"prog", "arg"}), expected);
}

TEST_F(StartupArguments, ShowDebugAllFromTheFileSwitchesEveryChannelOn)
{
    // With no channels, the loops below would check nothing and pass.
    ASSERT_GT(get_debug_stream_count(), 0);
    for (int n = 0; n < get_debug_stream_count(); ++n)
        get_debug_stream(n)->flags = 0;
    // The option is written in mixed case to show that case does not matter. It is used up by the
    // merge, while the lines around it keep their order.
    write_argument_file("before\n--KELM-showdebug=All\nafter\n");

    testing::internal::CaptureStdout();
    std::vector<std::string> received = run({"prog"});
    std::string output = testing::internal::GetCapturedStdout();

    EXPECT_EQ(received, (std::vector<std::string>{"prog", "before", "after"}));
    EXPECT_EQ(output, "Enabling all " + std::to_string(get_debug_stream_count()) + " debug channels\n");
    for (int n = 0; n < get_debug_stream_count(); ++n)
        EXPECT_EQ(get_debug_stream(n)->flags, DEBUG_WRITE_TO_CONSOLE) << n;
}

TEST_F(StartupArguments, ShowDebugByNumberSwitchesOnlyThatChannel)
{
    // Channel numbers start at 0, so channel 2 exists only when there are at least three.
    ASSERT_GT(get_debug_stream_count(), 2);
    for (int n = 0; n < get_debug_stream_count(); ++n)
        get_debug_stream(n)->flags = 0;

    testing::internal::CaptureStdout();
    std::vector<std::string> received = run({"prog", "--kelm-showdebug=2", "x"});
    std::string output = testing::internal::GetCapturedStdout();

    EXPECT_EQ(received, (std::vector<std::string>{"prog", "x"}));
    EXPECT_EQ(output, "Enabling debug channel 2\n");
    for (int n = 0; n < get_debug_stream_count(); ++n)
        EXPECT_EQ(get_debug_stream(n)->flags, n == 2 ? DEBUG_WRITE_TO_CONSOLE : 0) << n;
}

TEST_F(StartupArguments, ContinueFormsPrintAndGoOn)
{
    testing::internal::CaptureStdout();
    std::vector<std::string> received = run({"prog", "--KELM-VARSZ-CONTINUE", "next"});
    std::string output = testing::internal::GetCapturedStdout();

    EXPECT_EQ(received, (std::vector<std::string>{"prog", "next"}));
    // The sizes are those of a 64-bit build, where pointers and size_t take 8 bytes. The text is
    // compared whole, so a changed blank or line end fails too.
    const std::string expected =
        "Standard Varible Sizes\n--------------------\n\n"
        "INT_S8 = 1 bytes (8 bits)\nINT_U8 = 1 bytes (8 bits)\n"
        "INT_S16 = 2 bytes (16 bits)\nINT_U16 = 2 bytes (16 bits)\n"
        "INT_S32 = 4 bytes (32 bits)\nINT_U32 = 4 bytes (32 bits)\n"
        "INT_S64 = 8 bytes (64 bits)\nINT_U64 = 8 bytes (64 bits)\n"
        "FLOAT_32 = 4 bytes (32 bits)\nFLOAT_64 = 8 bytes (64 bits)\n"
        "PTR_INT_CAST = 8 bytes (64 bits)\nPTR = 8 bytes (64 bits)\nsize_t = 8 bytes (64 bits)\n\n";
    EXPECT_EQ(output, expected);

    testing::internal::CaptureStdout();
    received = run({"prog", "--kelm-version-continue", "--kelm-info-continue"});
    output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(received, std::vector<std::string>{"prog"});
    // The values between these fragments depend on the machine, so only the fixed parts are looked
    // for.
    for (const char* line : {" (64 bit) ", "Running a 64bit application\n\n", "App:                     ",
                             "Touch Mode:              2 Cursor Keys + Mouse Wheel\n",
                             "OS:                      Linux\n", "Byte Order:              Least significant byte first\n",
                             "Disk 0 Free:           ", "Mb (/)\n", "Disable Logout:         No\n\n"})
        EXPECT_NE(output.find(line), std::string::npos) << line;
    // A missing first text gives npos, the largest value, and so fails this check as well.
    EXPECT_LT(output.find("Touch Gesture Area Set:"), output.find("Computer Name:"));
}

TEST_F(StartupArguments, EndingOptionsPrintAndEndTheProgram)
{
    struct CASE {
        const char* option;
        const char* expected;  // a regular expression on the printed text
    };
    // Brackets and the bar are escaped because the expected texts are regular expressions.
    const CASE cases[] = {
        {"--kelmx", "ERROR: Command line option \"--kelmx\" is not known\n\nusage: prog \\[--kelm \\|"},
        {"--kelm", "usage: prog .*show usage and exit.*kelm_args.txt located next to the application file"},
        {"--KELM-LISTDEBUG", "ID   Name\n--------------------\n\n 0   [^\n]+\n 1   "},
        {"--kelm-showdebug=99", "Enabling debug channel 99\nERROR: Stream 99 was not found\n\n"},
        {"--kelm-showdebug=none", "ERROR: Stream -1 was not found"},
        {"--kelm-varsz", "size_t = 8 bytes"},
        {"--kelm-version", " \\(64 bit\\) "},
    };
    for (const CASE& c : cases) {
        // The child inherits unwritten stdout data; without this flush it could print that data
        // again into the text being matched.
        std::fflush(stdout);
        EXPECT_EXIT(
            {
                dup2(STDERR_FILENO, STDOUT_FILENO);
                run({"prog", c.option, "never reached"});
                std::fputs("went on", stderr);
                std::exit(0);
            },
            testing::ExitedWithCode(EXIT_FAILURE), c.expected)
            << c.option;
    }
}

TEST_F(StartupArguments, OptionsActInTheOrderMet)
{
    // The earlier option has acted before the unknown one ends the program.
    write_argument_file("--kelm-showdebug=1\n--kelm-nothing\n");
    EXPECT_EXIT(
        {
            dup2(STDERR_FILENO, STDOUT_FILENO);
            run({"prog"});
            std::exit(0);
        },
        testing::ExitedWithCode(EXIT_FAILURE), "Enabling debug channel 1\nERROR: Command line option \"--kelm-nothing\"");
}

}  // namespace
