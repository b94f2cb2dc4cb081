/*
 * Runs fatal errors in child processes and compares what they print, then captures boxes through
 * an answer provider to check their exact captions and texts.
 */
#include "platform/fatal_error.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/sys/message_box.h"

namespace {

// Without a display or an answer provider a box goes to standard error as
// "caption: text", which is what the death tests read.
TEST(FatalErrorDeathTest, ShowsTheCodeAndTextThenEnds)
{
    // The statement runs in a child process, so ending it does not end the test run. The expected
    // text is a pattern matched against standard error, which is why parentheses and question
    // marks are escaped in the cases below.
    EXPECT_EXIT(fatal_error(14), testing::ExitedWithCode(EXIT_FAILURE),
                "Error: ERROR: 000E:\nAttempted to read data from a file that was opened for writing \n"
                "Application was unable to continue\n");
    // A code with further information asks whether more is wanted.
    EXPECT_EXIT(fatal_error(2), testing::ExitedWithCode(EXIT_FAILURE),
                "Error: ERROR: 0002:\nOpenGraphics\\(\\) not called \n\nDo you require more information\\?\n");
    // 108 is 0x6C, so this case shows that the code is printed in hexadecimal.
    EXPECT_EXIT(fatal_error(108), testing::ExitedWithCode(EXIT_FAILURE),
                "ERROR: 006C:\nTwo page tool managers declared \n\nDo you require more information\\?\n");
    // 13 lies between two known codes but is not in the table.
    EXPECT_EXIT(fatal_error(13), testing::ExitedWithCode(EXIT_FAILURE),
                "Error: ERROR: Undefined error encountered\n");
}

TEST(FatalError, TextsOfTheTable)
{
    EXPECT_STREQ(fatal_error_text(12), "Path type constant passed to function FOLDER::set() was invalid");
    EXPECT_STREQ(fatal_error_text(81), "Unable to open sockets");
    EXPECT_EQ(fatal_error_text(0), nullptr);
    EXPECT_EQ(fatal_error_text(-1), nullptr);
}

std::string box_caption, box_text;

// Stands in for the user: it stores what the box would have shown and answers OK at once. Only the
// latest box is kept, so each one is checked before the next is raised.
int record_box(const char* caption, const char* text)
{
    box_caption = caption;
    box_text = text;
    return MESSAGE_BOX_ANSWER_OK;
}

TEST(FatalError, WarningAndErrorBoxes)
{
    set_message_box_answer_provider(record_box);
    show_warning("(no audio device)");
    EXPECT_EQ(box_caption, "Warning");
    EXPECT_EQ(box_text, "WARNING: 0003:\nSound layer was unable to start (no audio device)");

    // "more" must not turn up in the box; it only switches the question on.
    show_error_box("text", "Caption", "more");
    EXPECT_EQ(box_caption, "Caption");
    EXPECT_EQ(box_text, "text\n\nDo you require more information?");
    show_error_box("text", "Caption", nullptr);
    EXPECT_EQ(box_text, "text");
    // Removes the recorder, so that boxes raised by later tests do not end up in it.
    set_message_box_answer_provider(nullptr);
}

}  // namespace
