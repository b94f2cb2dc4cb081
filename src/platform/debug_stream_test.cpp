/*
 * Drives debug channels through their settings and flags and compares what comes out: a file,
 * captured standard output or the text of a message box. The fixture points DUVA_HOME at a fresh
 * temporary folder before a test body runs and puts the environment back afterwards. A settings
 * file has to exist before its channel is constructed, since loading happens there, so a test that
 * tries several settings makes a new channel for each. Other tests skip the settings file and
 * assign the flags directly.
 */
#include "platform/debug_stream.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "platform/folder.h"
#include "platform/sys/message_box.h"

namespace fs = std::filesystem;

namespace {

// A file that is missing or can't be opened reads as an empty string, so a comparison with
// expected text then fails as a plain mismatch.
std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A regular expression, not literal text: the date and time are checked for their shape only,
// since the moment of writing is not known beforehand. It ends with the blank line, so tests
// append the expected messages directly.
const char* const header_pattern =
    "======================================\n"
    "> Debug stream: [^\n]+\n"
    "> Written: [A-Z][a-z][a-z], \\d\\d [A-Z][a-z][a-z] \\d{4} \\d\\d:\\d\\d:\\d\\d GMT\n\n";

// Every test gets its own user root, so the channels' settings and output
// files live in a scratch "$USERPREFS/debug".
class DebugStreamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tmp = getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_debug_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        const char* old_home = getenv("DUVA_HOME");
        // had_home keeps an unset variable apart from one set to an empty value. The value is
        // copied into a string because the setenv below may invalidate the pointer that getenv
        // returned.
        had_home = old_home != nullptr;
        saved_home = old_home ? old_home : "";
        setenv("DUVA_HOME", root.c_str(), 1);
        FOLDER folder;
        ASSERT_TRUE(folder.set_path("$USERPREFS/debug", true, nullptr, true));
        debug = folder.path;
        // The folder has to lie below the scratch root (rfind at position 0 tests for a prefix);
        // otherwise the test stops here instead of writing its files somewhere else.
        ASSERT_EQ(debug.string().rfind(root.string(), 0), 0u) << debug;
    }

    void TearDown() override
    {
        set_message_box_answer_provider(nullptr);
        if (had_home)
            setenv("DUVA_HOME", saved_home.c_str(), 1);
        else
            unsetenv("DUVA_HOME");
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // A settings file in the form "key\n\tvalue\n".
    void write_settings(const char* channel, std::initializer_list<std::pair<const char*, const char*>> pairs)
    {
        // Opening truncates, so a second call for the same channel replaces its earlier settings.
        // Only channels constructed afterwards see them.
        std::ofstream out(debug / (std::string(channel) + "_release.cfg"), std::ios::binary);
        for (const auto& [key, value] : pairs)
            out << key << "\n\t" << value << "\n";
    }

    std::string output(const char* file_name) { return read_file(debug / file_name); }

    fs::path root;
    fs::path debug;
    std::string saved_home;
    bool had_home = false;
};

TEST_F(DebugStreamTest, PlatformChannelsAreRegisteredInOrder)
{
    const char* const names[] = {"Default Path Trace", "Image Class Debug",  "HTTP Request Trace",
                                 "Translation Debug",  "WAV file loading debug", "Sound Manager Debug",
                                 "KELM Platform",      "KELM Modules",       "Shows HTTP protocol debug"};
    ASSERT_EQ(get_debug_stream_count(), 9);
    for (int i = 0; i < 9; ++i) {
        ASSERT_NE(get_debug_stream(i), nullptr);
        EXPECT_STREQ(get_debug_stream(i)->name, names[i]);
    }
    EXPECT_EQ(get_debug_stream(9), nullptr);
    EXPECT_EQ(get_debug_stream(-1), nullptr);

    // A channel made later takes the next number and gives it back.
    {
        // The inner block ends the channel's life before the checks below, which shows that the
        // destructor takes it out of the registry.
        DEBUG_STREAM extra("extra channel");
        EXPECT_EQ(get_debug_stream(9), &extra);
        EXPECT_EQ(get_debug_stream_count(), 10);
    }
    EXPECT_EQ(get_debug_stream(9), nullptr);
    EXPECT_EQ(get_debug_stream_count(), 9);
}

TEST_F(DebugStreamTest, WithoutSettingsAChannelIsSilent)
{
    DEBUG_STREAM unnamed(nullptr);
    EXPECT_TRUE(std::regex_match(unnamed.name, std::regex("Debug Stream 0x[0-9a-f]+"))) << unnamed.name;
    EXPECT_EQ(std::string(unnamed.file_name), std::string(unnamed.name) + ".txt");
    EXPECT_EQ(unnamed.flags, 0);
    EXPECT_EQ(unnamed.rolling_limit, 100);

    testing::internal::CaptureStdout();
    debug_printf(&unnamed, "nothing %d", 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Neither making a channel without settings nor writing to it may create a file, not even a
    // settings file with defaults.
    EXPECT_TRUE(fs::is_empty(debug));
}

TEST_F(DebugStreamTest, SettingsKeysSetTheirBits)
{
    struct CASE {
        const char* key;
        uint16_t bit;
    } cases[] = {
        {"write_to_console", DEBUG_WRITE_TO_CONSOLE},
        {"write_to_popup_dialog", DEBUG_WRITE_TO_POPUP_DIALOG},
        {"write_to_file", DEBUG_WRITE_TO_FILE},
        {"truncate_file_on_first_write", DEBUG_TRUNCATE_ON_FIRST_WRITE},
        {"keep_file_open", DEBUG_KEEP_FILE_OPEN},
        {"write_file_header", DEBUG_WRITE_FILE_HEADER},
        {"write_stream_name", DEBUG_WRITE_STREAM_NAME},
        {"write_code_location", DEBUG_WRITE_CODE_LOCATION},
        {"file_rolling_backup", DEBUG_FILE_ROLLING_BACKUP},
        {"trigger_breakpoint", 0},  // saved, never read
    };
    // The exact comparison also shows that a key sets no second bit and that unknown_key is passed
    // over.
    for (const CASE& c : cases) {
        write_settings("keys", {{c.key, "1"}, {"unknown_key", "1"}});
        DEBUG_STREAM channel("keys");
        EXPECT_EQ(channel.flags, c.bit) << c.key;
    }

    // A value of 7 switches a flag on just as 1 does, while file_rolling_limit is taken as a
    // number.
    write_settings("keys", {{"filename", "other.log"}, {"write_to_console", "7"}, {"file_rolling_limit", "3"}});
    DEBUG_STREAM channel("keys");
    EXPECT_EQ(channel.flags, DEBUG_WRITE_TO_CONSOLE);
    EXPECT_STREQ(channel.file_name, "other.log");
    EXPECT_EQ(channel.rolling_limit, 3);
}

TEST_F(DebugStreamTest, DisabledSilencesTheChannel)
{
    // disabled wins over the output keys listed before it: the flags end at 0, not at 0x1 | 0x4 =
    // 0x5.
    write_settings("muted", {{"write_to_console", "1"}, {"write_to_file", "1"}, {"disabled", "1"}});
    DEBUG_STREAM muted("muted");
    EXPECT_EQ(muted.flags, 0);
    testing::internal::CaptureStdout();
    debug_printf(&muted, "hidden\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(fs::exists(debug / "muted.txt"));
}

TEST_F(DebugStreamTest, AFileNameLeadingOutOfTheFolderIsIgnored)
{
    // A subfolder is refused just like a step upwards; the channel then keeps its default, its own
    // name with ".txt" added.
    for (const char* name : {"../escape.txt", "sub/x.txt", "..", ""}) {
        write_settings("escape", {{"filename", name}, {"write_to_file", "1"}});
        DEBUG_STREAM channel("escape");
        EXPECT_STREQ(channel.file_name, "escape.txt") << name;
    }
}

TEST_F(DebugStreamTest, HeaderOncePerRunThenEveryMessage)
{
    write_settings("head", {{"write_to_file", "1"}, {"write_file_header", "1"}});
    {
        DEBUG_STREAM channel("head");
        debug_printf(&channel, "one\n");
        // debug_printf adds no newline, so its text brings one, while write appends it when the
        // last argument is true.
        channel.write(nullptr, 0, "two", true);
    }
    std::regex first_run(std::string(header_pattern) + "one\ntwo\n");
    std::string text = output("head.txt");
    EXPECT_TRUE(std::regex_match(text, first_run)) << text;
    EXPECT_NE(text.find("> Debug stream: head\n"), std::string::npos);

    // The next run appends below a header of its own.
    {
        DEBUG_STREAM channel("head");
        debug_printf(&channel, "three\n");
    }
    text = output("head.txt");
    EXPECT_TRUE(std::regex_match(text, std::regex(std::string(header_pattern) + "one\ntwo\n" + header_pattern +
                                                  "three\n")))
        << text;
}

TEST_F(DebugStreamTest, TruncateEmptiesTheFileAtTheFirstWriteOnly)
{
    std::ofstream(debug / "cut.txt") << "old run\n";
    write_settings("cut", {{"write_to_file", "1"}, {"truncate_file_on_first_write", "1"}});
    DEBUG_STREAM channel("cut");
    EXPECT_EQ(output("cut.txt"), "old run\n");  // nothing happens before a write
    debug_printf(&channel, "a\n");
    debug_printf(&channel, "b\n");
    // The second write appends; truncating again would leave just "b".
    EXPECT_EQ(output("cut.txt"), "a\nb\n");
}

TEST_F(DebugStreamTest, RollingBackupEveryLimitWrites)
{
    for (const char* keep_open : {"0", "1"}) {
        SCOPED_TRACE(keep_open);
        // Without this the second pass would append to the file of the first, and its backup would
        // hold 4, 5, 1, 2, 3.
        fs::remove(debug / "roll.txt");
        std::ofstream(debug / "roll.txt.bak") << "older backup\n";
        write_settings("roll", {{"write_to_file", "1"},
                                {"file_rolling_backup", "1"},
                                {"file_rolling_limit", "3"},
                                {"keep_file_open", keep_open}});
        DEBUG_STREAM channel("roll");
        for (const char* line : {"1\n", "2\n", "3\n"})
            debug_printf(&channel, "%s", line);
        // With a limit of 3 the first three writes leave the old backup alone. The fourth turns
        // the full file into the backup, starts a new one and restarts the count, so after the
        // fifth write write_count is 2.
        EXPECT_EQ(output("roll.txt.bak"), "older backup\n");
        debug_printf(&channel, "4\n");
        EXPECT_EQ(output("roll.txt.bak"), "1\n2\n3\n");
        debug_printf(&channel, "5\n");
        EXPECT_EQ(channel.write_count, 2);
        EXPECT_EQ(channel.file != nullptr, (channel.flags & DEBUG_KEEP_FILE_OPEN) != 0);
    }
    // Both runs left the fourth and fifth lines in the new file.
    EXPECT_EQ(output("roll.txt"), "4\n5\n");
}

TEST_F(DebugStreamTest, PrefixesOnTheConsole)
{
    // No settings file is needed, as the flags are assigned after construction. The expected texts
    // are regular expressions, hence the escaped brackets and dots, and the last row fixes the
    // order of the prefixes: channel name, time, code location.
    DEBUG_STREAM channel("console");
    struct CASE {
        uint16_t flags;
        const char* source;
        const char* expected;
    } cases[] = {
        {DEBUG_WRITE_TO_CONSOLE, "src/x.cpp", "text\n"},
        {DEBUG_WRITE_TO_CONSOLE | DEBUG_WRITE_STREAM_NAME, nullptr, "<console>: text\n"},
        {DEBUG_WRITE_TO_CONSOLE | DEBUG_WRITE_CODE_LOCATION, "src/x.cpp", "\\(src/x\\.cpp,12\\) text\n"},
        {DEBUG_WRITE_TO_CONSOLE | DEBUG_WRITE_CODE_LOCATION, nullptr, "text\n"},
        {DEBUG_WRITE_TO_CONSOLE | DEBUG_WRITE_STREAM_NAME | DEBUG_WRITE_TIME | DEBUG_WRITE_CODE_LOCATION,
         "a.cpp", "<console>: [A-Z][a-z]{2}, \\d\\d [A-Z][a-z]{2} \\d{4} \\d\\d:\\d\\d:\\d\\d GMT \\(a\\.cpp,12\\) text\n"},
    };
    for (const CASE& c : cases) {
        channel.flags = c.flags;
        testing::internal::CaptureStdout();
        channel.write(c.source, 12, "text", true);
        std::string text = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(std::regex_match(text, std::regex(c.expected))) << text;
    }
    EXPECT_TRUE(is_console_open());
}

// The answer function has no access to the test object, so it leaves what it was shown here.
std::string box_caption, box_text;

// Returns at once with OK, so no dialog waits for a user during the test.
int record_box(const char* caption, const char* text)
{
    box_caption = caption;
    box_text = text;
    return MESSAGE_BOX_ANSWER_OK;
}

TEST_F(DebugStreamTest, PopupShowsTheTextWithoutTheChannelName)
{
    set_message_box_answer_provider(record_box);
    DEBUG_STREAM channel("popup");
    channel.flags = DEBUG_WRITE_TO_POPUP_DIALOG | DEBUG_WRITE_STREAM_NAME | DEBUG_WRITE_CODE_LOCATION;
    channel.write("f.cpp", 3, "look", false);
    // The caption already names the channel, so the "<popup>: " prefix is left out of the box text
    // although its flag is set.
    EXPECT_EQ(box_caption, "popup");
    EXPECT_EQ(box_text, "(f.cpp,3) look");

    // The whole, channel name included, stays within 2047 characters.
    std::string long_text(3000, 'x');
    channel.write(nullptr, 0, long_text.c_str(), false);
    // The prefix of 9 characters counts against the 2047 before it is dropped, so the box gets
    // 2047 - 9 = 2038 of the 3000.
    EXPECT_EQ(box_text.size(), 2047u - std::strlen("<popup>: "));
}

TEST_F(DebugStreamTest, DebugPrintfCutsAt2047Characters)
{
    DEBUG_STREAM channel("long");
    channel.flags = DEBUG_WRITE_TO_CONSOLE;
    std::string long_text(5000, 'y');
    testing::internal::CaptureStdout();
    debug_printf(&channel, "%s", long_text.c_str());
    // The terminating null takes the last of the 2048 bytes.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string(2047, 'y'));
}

TEST_F(DebugStreamTest, SavedSettingsLoadBack)
{
    {
        DEBUG_STREAM channel("saved");
        channel.flags = DEBUG_WRITE_TO_FILE | DEBUG_KEEP_FILE_OPEN | DEBUG_TRIGGER_BREAKPOINT |
                        DEBUG_FILE_ROLLING_BACKUP | DEBUG_SAVE_SETTINGS_ON_DESTROY;
        channel.rolling_limit = 7;
        std::strcpy(channel.file_name, "saved.log");
    }  // saved on destruction
    std::string text = output("saved_release.cfg");
    EXPECT_NE(text.find("filename\n\tsaved.log\n"), std::string::npos) << text;
    EXPECT_NE(text.find("disabled\n\t0\n"), std::string::npos);
    EXPECT_NE(text.find("trigger_breakpoint\n\t1\n"), std::string::npos);
    EXPECT_NE(text.find("write_to_console\n\t0\n"), std::string::npos);
    EXPECT_NE(text.find("file_rolling_limit\n\t7\n"), std::string::npos);

    DEBUG_STREAM again("saved");
    // Two flags do not come back: DEBUG_TRIGGER_BREAKPOINT is saved but not read, and
    // DEBUG_SAVE_SETTINGS_ON_DESTROY has no settings key. That is why this channel has to be saved
    // by an explicit call below.
    EXPECT_EQ(again.flags, DEBUG_WRITE_TO_FILE | DEBUG_KEEP_FILE_OPEN | DEBUG_FILE_ROLLING_BACKUP);
    EXPECT_EQ(again.rolling_limit, 7);
    EXPECT_STREQ(again.file_name, "saved.log");

    // A channel without flags saves itself as disabled.
    again.flags = 0;
    ASSERT_TRUE(again.save_settings());
    EXPECT_NE(output("saved_release.cfg").find("disabled\n\t1\n"), std::string::npos);
    DEBUG_STREAM third("saved");
    EXPECT_EQ(third.flags, 0);
}

}  // namespace
