/*
 * Tests the logger through a real DEBUG_STREAM that writes to the console, by capturing stdout and
 * matching it against patterns, since the time stamp changes from run to run. Message boxes are
 * answered by record_box(), which keeps their texts in boxes for comparison. LogFileTest resets
 * the logger's globals around each test, and GotoAbsolutePathTest adds a temporary folder tree and
 * the $MYAPP macro for the path walks.
 */
#include "platform/log_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "platform/calendar_date.h"
#include "platform/debug_stream.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/sys/message_box.h"

namespace fs = std::filesystem;

namespace {

// A regular expression for the date, the time and the blank that ends the stamp.
const char* const stamp = "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d ";

std::vector<std::string> boxes;

// Answers at once, so no test waits for a user, and stores "caption|text" so that one comparison
// covers both.
int record_box(const char* caption, const char* text)
{
    boxes.push_back(std::string(caption) + "|" + text);
    return MESSAGE_BOX_ANSWER_OK;
}

// The log's globals are process-wide: each test starts from the state of a
// program before start-up and puts it back.
class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_modes[0] = gs_trace_mode;
        saved_modes[1] = gs_sl_trace_mode;
        saved_modes[2] = gs_ftp_trace_mode;
        saved_streams[0] = gs_trace_stream;
        saved_streams[1] = gs_sl_trace_stream;
        saved_streams[2] = gs_ftp_trace_stream;
        gs_trace_mode = gs_sl_trace_mode = gs_ftp_trace_mode = false;
        gs_trace_stream = gs_sl_trace_stream = gs_ftp_trace_stream = nullptr;
        gs_startup_log.set("");
        // A stream needs a flag to write anything; the streams named silent below are left without
        // one.
        console.flags = DEBUG_WRITE_TO_CONSOLE;
        boxes.clear();
        set_message_box_answer_provider(record_box);
    }

    // The globals may point to console, a member of this fixture. They are put back here, before
    // the fixture and its stream are destroyed. The start-up log is emptied and not restored.
    void TearDown() override
    {
        set_message_box_answer_provider(nullptr);
        gs_trace_mode = saved_modes[0];
        gs_sl_trace_mode = saved_modes[1];
        gs_ftp_trace_mode = saved_modes[2];
        gs_trace_stream = saved_streams[0];
        gs_sl_trace_stream = saved_streams[1];
        gs_ftp_trace_stream = saved_streams[2];
        gs_startup_log.set("");
    }

    static bool matches(const std::string& text, const std::string& pattern)
    {
        // regex_match must cover the whole text, so a surplus line or a missing line break fails
        // the test.
        return std::regex_match(text, std::regex(pattern));
    }

    DEBUG_STREAM console{"log test console"};
    bool saved_modes[3] = {};
    DEBUG_STREAM* saved_streams[3] = {};
};

TEST_F(LogFileTest, TraceModeAndForceDecideWhetherALineIsWritten)
{
    DEBUG_STREAM silent("log test silent");
    struct CASE {
        bool trace_mode;
        bool force;
        DEBUG_STREAM* stream;
        bool written;
    } cases[] = {
        {false, false, &console, false},
        {false, true, &console, true},
        {true, false, &console, true},
        {false, true, &silent, false},  // a stream without flags swallows even forced lines
        {true, true, &silent, false},
    };
    for (const CASE& c : cases) {
        gs_trace_mode = c.trace_mode;
        gs_trace_stream = c.stream;
        testing::internal::CaptureStdout();
        add_to_log_file("load_players", "42 players", c.force);
        std::string text = testing::internal::GetCapturedStdout();
        if (c.written)
            EXPECT_TRUE(matches(text, std::string(stamp) + "load_players: 42 players\n")) << text;
        else
            EXPECT_EQ(text, "");
        // Holds for all rows, the silent ones included: a line that a stream swallows is not kept
        // for start-up.
        EXPECT_EQ(gs_startup_log.c_str(), std::string());
    }
}

TEST_F(LogFileTest, AGivenStreamReplacesTheTraceStreamAndTheLocationIsTheLoggers)
{
    DEBUG_STREAM own("log test own");
    // Only this stream shows the code location, so the prefix in the output proves that the line
    // went here and not to gs_trace_stream. The line is forced because trace mode is off.
    own.flags = DEBUG_WRITE_TO_CONSOLE | DEBUG_WRITE_CODE_LOCATION;
    gs_trace_stream = &console;
    testing::internal::CaptureStdout();
    add_to_log_file("TTS_ENGINE::speak", "hello", true, &own);
    std::string text = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(matches(text, "\\(\\.\\\\core\\\\code\\\\mytools\\\\tools,3797\\) " + std::string(stamp) +
                                  "TTS_ENGINE::speak: hello\n"))
        << text;
}

TEST_F(LogFileTest, LinesBeforeTheStreamsWaitForStartUp)
{
    gs_trace_mode = true;
    // With trace mode on and no stream, the plain line and the forced one are both kept, in the
    // order of the calls.
    add_to_log_file("first", "one");
    add_to_log_file("second", "two", true);
    std::string pending = gs_startup_log.c_str();
    EXPECT_TRUE(matches(pending, std::string(stamp) + "first: one\n" + stamp + "second: two\n")) << pending;

    // Start-up hands the waiting lines over as one entry and empties the log.
    gs_trace_stream = &console;
    testing::internal::CaptureStdout();
    add_to_log_file("startup", gs_startup_log.c_str());
    // pending is a copy, so it outlives this clearing. It can serve as a pattern below because its
    // digits, letters, blanks, hyphens and colons stand for themselves. The extra "\n" there is
    // the stream's own, after the one that already ends the pending text.
    gs_startup_log.empty();
    std::string text = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(matches(text, std::string(stamp) + "startup: " + pending + "\n")) << text;
}

TEST_F(LogFileTest, StoryLineTrace)
{
    gs_sl_trace_stream = &console;
    CALENDAR_DATE date;
    // Month, year, day: the stamp becomes 2031-04-07.
    date.set_date(4, 2031, 7);
    testing::internal::CaptureStdout();
    sl_trace(&date, "trade", "ignored without the mode");
    gs_sl_trace_mode = true;
    sl_trace(&date, "trade", "offer made");
    sl_trace(nullptr, "trade", "no date");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "2031-04-07 trade - offer made\ntrade - no date\n");

    gs_sl_trace_stream = nullptr;
    // Without a stream the storyline line waits in the same start-up log as ordinary lines, and
    // carries no date because none was given.
    sl_trace(nullptr, "later", "waits");
    EXPECT_STREQ(gs_startup_log.c_str(), "later - waits\n");
}

TEST_F(LogFileTest, ErrorMessages)
{
    gs_trace_mode = true;
    gs_trace_stream = &console;
    std::string line = std::string(stamp);

    testing::internal::CaptureStdout();
    // Empty data counts as no data, so a single line is expected.
    silent_error_msg("bad record", "");
    std::string text = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(matches(text, line + "ERROR: bad record\n")) << text;

    testing::internal::CaptureStdout();
    silent_error_msg("bad record", "id 7");
    text = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(matches(text, line + "ERROR: bad record\n" + line + "Data: id 7\n")) << text;
    EXPECT_TRUE(boxes.empty());

    // The visible one is shown and logged again, forced, by the error box.
    gs_trace_mode = false;
    testing::internal::CaptureStdout();
    visible_error_msg("disk full");
    text = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(matches(text, line + "error_msgbox: disk full\n")) << text;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Error|disk full");
}

TEST_F(LogFileTest, MissingParametersAreReportedNotLogged)
{
    gs_trace_mode = true;
    gs_trace_stream = &console;
    testing::internal::CaptureStdout();
    add_to_log_file(nullptr, "x");
    add_to_log_file("x", nullptr, true);
    sl_trace(nullptr, nullptr, "x");  // storyline mode off: nothing at all
    gs_sl_trace_mode = true;
    sl_trace(nullptr, "x", nullptr);
    silent_error_msg(nullptr);
    visible_error_msg(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // The order follows the calls. The two add_to_log_file() calls give one box each and the first
    // sl_trace() none. silent_error_msg() and visible_error_msg() give two each: their own report,
    // then that of the function to which they pass the null message.
    std::vector<std::string> expected = {
        "Error|add_to_log_file - missing parameter!",
        "Error|add_to_log_file - missing parameter!",
        "Error|sl_trace - missing parameter!",
        "Error|Error, silent_error_msg called with invalid parameter",
        "Error|add_to_log_file - missing parameter!",
        "Error|Error, visible_error_msg called with invalid parameter",
        "Error|error_msgbox() called with invalid parameters!",
    };
    EXPECT_EQ(boxes, expected);
}

class GotoAbsolutePathTest : public LogFileTest {
protected:
    void SetUp() override
    {
        LogFileTest::SetUp();
        const char* tmp = getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_goto_XXXXXX";
        // mkdtemp() writes the unique name over the X characters in place, so it needs the
        // string's own writable memory, and pattern holds the real path afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(root / "a" / "b");
        // Start-up registers the program folder as "$MYAPP", where a failed
        // walk leaves the folder.
        FOLDER program;
        add_path_macro("$MYAPP", &program);
    }

    void TearDown() override
    {
        // The error code keeps a failed removal from throwing, so the base class still gets to
        // restore the globals.
        std::error_code ignored;
        fs::remove_all(root, ignored);
        LogFileTest::TearDown();
    }

    fs::path root;
};

TEST_F(GotoAbsolutePathTest, AnExistingPathIsTakenAtOnce)
{
    gs_trace_mode = true;
    gs_trace_stream = &console;
    FOLDER folder;
    std::string path = (root / "a" / "b").string();
    testing::internal::CaptureStdout();
    EXPECT_TRUE(goto_absolute_path(path.c_str(), &folder, false));
    std::string text = testing::internal::GetCapturedStdout();
    // The path exists, so it is taken without a walk, and exactly two lines are logged: the
    // attempt and the success.
    EXPECT_EQ(std::string(folder.path), path);
    EXPECT_TRUE(matches(text, std::string(stamp) + "goto_absolute_path: Trying to open this path: " + path + "\n" +
                                  stamp + "goto_absolute_path: Success. Current path is: " + path + "\n"))
        << text;
}

TEST_F(GotoAbsolutePathTest, MissingFoldersAreMadeOnlyWithTheCreateFlag)
{
    FOLDER folder;
    std::string path = (root / "a" / "new" / "deeper").string();
    // The walk gets into "a" and fails at "new". The folder is then at the program folder, not at
    // the last folder that was reached.
    EXPECT_FALSE(goto_absolute_path(path.c_str(), &folder, false));
    FOLDER program;
    program.set_path("$MYAPP");
    EXPECT_STREQ(folder.path, program.path);
    EXPECT_FALSE(fs::exists(root / "a" / "new"));

    EXPECT_TRUE(goto_absolute_path(path.c_str(), &folder, true));
    EXPECT_EQ(std::string(folder.path), path);
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(GotoAbsolutePathTest, FailuresLeaveTheFolderAtTheProgram)
{
    gs_trace_mode = true;
    gs_trace_stream = &console;
    FOLDER program;
    program.set_path("$MYAPP");
    // The two rows fail at different points, which the number in the log line tells apart: an
    // empty path before the walk, an unknown drive at its first component.
    struct CASE {
        const char* path;
        const char* failure;
    } cases[] = {
        {"", "Failed (1)"},
        // A drive this machine does not have: the walk stays on "/".
        {"Q:\\no_such_folder_here\\x", "Failed (2)"},
    };
    for (const CASE& c : cases) {
        FOLDER folder;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(goto_absolute_path(c.path, &folder, false)) << c.path;
        std::string text = testing::internal::GetCapturedStdout();
        EXPECT_NE(text.find(std::string("goto_absolute_path: ") + c.failure + "\n"), std::string::npos) << text;
        // An empty path returns before the walk, so the folder is not moved to $MYAPP and is not
        // compared.
        if (c.path[0] != '\0') {
            EXPECT_STREQ(folder.path, program.path) << c.path;
        }
    }
    FOLDER folder;
    EXPECT_FALSE(goto_absolute_path(nullptr, &folder, false));

    // Making folders never steps back out of the path.
    std::string path = (root / "made" / ".." / "escape").string();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(goto_absolute_path(path.c_str(), &folder, true));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Failed (2)"), std::string::npos);
    EXPECT_STREQ(folder.path, program.path);
    EXPECT_FALSE(fs::exists(root / "escape"));
}

}  // namespace
