/*
 * Checks the splitter through a helper that turns its pointer array into strings, and checks the
 * program path and drive list directly. The table pairs each text with its expected words, leaving
 * out the program path that comes first.
 */
#include "platform/sys/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> split(const char* text)
{
    // The splitter writes into its text, so it gets a writable copy, terminator included. The
    // words are copied into result before this buffer goes away.
    std::vector<char> copy(text, text + std::strlen(text) + 1);
    int32_t count = -1;
    char** args = split_command_line(copy.data(), &count);
    std::vector<std::string> result;
    if (!args)
        return result;
    for (int32_t i = 0; i < count; ++i)
        result.emplace_back(args[i]);
    EXPECT_EQ(args[count], nullptr);
    std::free(args);
    return result;
}

TEST(CommandLine, SplitsWordsAndQuotedParts)
{
    struct CASE {
        const char* text;
        std::vector<std::string> args;  // without the program path
    };
    // Quotes are dropped only at a word's two ends: x"b c" loses its last quote but keeps the
    // inner one. An unclosed quote makes the rest of the text one word.
    const CASE cases[] = {
        {"a \"b c\" \"d", {"a", "b c", "d"}},
        {"x\"b c\"", {"x\"b c"}},
        {"", {}},
        {"   ", {}},
        {"  one   two  ", {"one", "two"}},
        {"\"\"", {""}},
        {"\"", {""}},
        {"a\"b c d", {"a\"b c d"}},
        {"\"quoted\" tail", {"quoted", "tail"}},
    };
    for (const CASE& c : cases) {
        std::vector<std::string> args = split(c.text);
        ASSERT_EQ(args.size(), c.args.size() + 1) << "[" << c.text << "]";
        EXPECT_EQ(args[0], program_file_path());
        for (size_t i = 0; i < c.args.size(); ++i)
            EXPECT_EQ(args[i + 1], c.args[i]) << "[" << c.text << "] argument " << i + 1;
    }
}

TEST(CommandLine, ProgramPathIsTheRunningFile)
{
    const char* path = program_file_path();
    ASSERT_EQ(path[0], '/');
    EXPECT_NE(std::strstr(path, "platform_tests"), nullptr);
}

TEST(CommandLine, TheOneDriveIsTheRoot)
{
    const char* drives = nullptr;
    ASSERT_TRUE(get_logical_drives(&drives));
    EXPECT_STREQ(drives, "/");
    // Skips the "/" and its terminator to reach the empty entry that ends the list.
    EXPECT_STREQ(drives + 2, "");
}

}  // namespace
