/*
 * Tests the message boxes by replacing the two ways a box can reach a user: a provider that
 * records and answers system boxes, and a fake game box that records its arguments. Both write to
 * globals which the fixture clears before each of its tests, and the tests compare the recorded
 * boxes, answers and captured output. Some tests remove the provider on purpose to see what
 * happens with no display and nobody to answer. The tests that swap the log stream put the old one
 * back themselves.
 */
#include "platform/message_boxes.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "platform/debug_stream.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/sys/window.h"

namespace {

// Each system box that reached the provider, in order, as "caption|text".
std::vector<std::string> boxes;
// What the provider presses next. It may be a button the set does not offer, which is how the
// fallback to the first button is tested.
int provider_answer = MESSAGE_BOX_ANSWER_OK;

int answer_box(const char* caption, const char* text)
{
    boxes.push_back(std::string(caption) + "|" + text);
    return provider_answer;
}

// One call of the fake game box. The strings are copies, so they can be compared after the
// caller's buffers are gone.
struct HANDLER_CALL {
    std::string title, text, second_text, box_name;
    int button_set = -1;
    int auto_close = 0;
};
std::vector<HANDLER_CALL> handler_calls;
// SetUp does not reset this one, so a test that lets game_box be called sets it first.
int handler_answer = MESSAGE_BOX_ANSWER_OK;

int game_box(const char* title, const char* text, int button_set, const char* second_text, const char* box_name,
             int auto_close_seconds)
{
    // A null second text is stored as "(null)", because a std::string cannot be built from null
    // and the tests must tell null from empty. The box name needs no such guard: msgbox has
    // already replaced a null one.
    handler_calls.push_back(
        {title, text, second_text ? second_text : "(null)", box_name, button_set, auto_close_seconds});
    return handler_answer;
}

// The provider is installed for each test of the fixture, so a box gets its answer at once unless
// the test removes it. TearDown clears both hooks, since they are global and would otherwise reach
// into the next test.
class MessageBoxesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        boxes.clear();
        handler_calls.clear();
        provider_answer = MESSAGE_BOX_ANSWER_OK;
        set_message_box_answer_provider(answer_box);
    }

    void TearDown() override
    {
        set_message_box_answer_provider(nullptr);
        set_game_message_box_handler(nullptr);
    }
};

TEST_F(MessageBoxesTest, ButtonSetsGiveTheirAnswers)
{
    // The answer of a button the set does not offer becomes its first button.
    struct CASE {
        int button_set;
        int pressed;
        // Written as a plain number while the pressed button uses the named constant, so the table
        // also pins the values 0 to 3 that callers receive.
        int result;
    } cases[] = {
        {MESSAGE_BOX_BUTTONS_OK, MESSAGE_BOX_ANSWER_OK, 0},
        {MESSAGE_BOX_BUTTONS_OK, MESSAGE_BOX_ANSWER_CANCEL, 0},
        {MESSAGE_BOX_BUTTONS_OK, MESSAGE_BOX_ANSWER_YES, 0},
        {MESSAGE_BOX_BUTTONS_OK_CANCEL, MESSAGE_BOX_ANSWER_OK, 0},
        {MESSAGE_BOX_BUTTONS_OK_CANCEL, MESSAGE_BOX_ANSWER_CANCEL, 1},
        {MESSAGE_BOX_BUTTONS_OK_CANCEL, MESSAGE_BOX_ANSWER_NO, 0},
        {MESSAGE_BOX_BUTTONS_YES_NO, MESSAGE_BOX_ANSWER_YES, 2},
        {MESSAGE_BOX_BUTTONS_YES_NO, MESSAGE_BOX_ANSWER_NO, 3},
        {MESSAGE_BOX_BUTTONS_YES_NO, MESSAGE_BOX_ANSWER_CANCEL, 2},
        {MESSAGE_BOX_BUTTONS_YES_NO, MESSAGE_BOX_ANSWER_OK, 2},
        {MESSAGE_BOX_BUTTONS_YES_NO_CANCEL, MESSAGE_BOX_ANSWER_YES, 2},
        {MESSAGE_BOX_BUTTONS_YES_NO_CANCEL, MESSAGE_BOX_ANSWER_NO, 3},
        {MESSAGE_BOX_BUTTONS_YES_NO_CANCEL, MESSAGE_BOX_ANSWER_CANCEL, 1},
        {MESSAGE_BOX_BUTTONS_YES_NO_CANCEL, MESSAGE_BOX_ANSWER_OK, 2},
        {MESSAGE_BOX_BUTTONS_YES_NO_CANCEL, -1, 2},
        {7, MESSAGE_BOX_ANSWER_CANCEL, 0},  // an unknown set is OK alone
        {-1, MESSAGE_BOX_ANSWER_OK, 0},
    };
    for (const CASE& c : cases) {
        provider_answer = c.pressed;
        EXPECT_EQ(msgbox("Question", "Sure?", c.button_set), c.result) << c.button_set << " " << c.pressed;
    }
    // One record for each row shows that each question reached the provider exactly once, unknown
    // sets included.
    ASSERT_EQ(boxes.size(), std::size(cases));
    EXPECT_EQ(boxes[0], "Question|Sure?");
}

TEST_F(MessageBoxesTest, TheGameBoxIsUsedOnlyWhenNobodyAnswersForTheUser)
{
    set_game_message_box_handler(game_box);
    provider_answer = MESSAGE_BOX_ANSWER_NO;
    // Both hooks are set here, and the provider must win: the game box stays uncalled and the
    // second text arrives joined to the first.
    EXPECT_EQ(msgbox("Trade", "Accept?", MESSAGE_BOX_BUTTONS_YES_NO, "Second line"), MESSAGE_BOX_ANSWER_NO);
    EXPECT_TRUE(handler_calls.empty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Trade|Accept?\n\nSecond line");

    // With the provider gone the same question goes to the game box, whose answer comes back
    // unchanged because the set offers it.
    set_message_box_answer_provider(nullptr);
    handler_answer = MESSAGE_BOX_ANSWER_YES;
    EXPECT_EQ(msgbox("Trade", "Accept?", MESSAGE_BOX_BUTTONS_YES_NO, nullptr, nullptr, 5), MESSAGE_BOX_ANSWER_YES);
    EXPECT_EQ(msgbox("Trade", "Accept?", MESSAGE_BOX_BUTTONS_YES_NO_CANCEL, "more", "trade_box"),
              MESSAGE_BOX_ANSWER_YES);
    ASSERT_EQ(handler_calls.size(), 2u);
    EXPECT_EQ(handler_calls[0].title, "Trade");
    EXPECT_EQ(handler_calls[0].text, "Accept?");
    EXPECT_EQ(handler_calls[0].second_text, "(null)");
    EXPECT_EQ(handler_calls[0].box_name, "Trade");  // the name defaults to the title
    EXPECT_EQ(handler_calls[0].button_set, MESSAGE_BOX_BUTTONS_YES_NO);
    EXPECT_EQ(handler_calls[0].auto_close, 5);
    EXPECT_EQ(handler_calls[1].second_text, "more");
    EXPECT_EQ(handler_calls[1].box_name, "trade_box");
    EXPECT_EQ(handler_calls[1].auto_close, -1);

    // A game box that cannot show itself leaves it to the system box, which
    // without a display and without a provider answers as a closed box.
    handler_answer = -1;
    // With no provider and no display the system box writes its title and text to stderr, so the
    // capture shows that it took over.
    testing::internal::CaptureStderr();
    EXPECT_EQ(msgbox("Trade", "Accept?", MESSAGE_BOX_BUTTONS_YES_NO), MESSAGE_BOX_ANSWER_NO);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Trade: Accept?\n");
}

// Headless means no provider and nothing a user could see: the offscreen
// driver's window shows no box. Every question gets the answer of a box
// closed without a choice, never the agreeing first button, and is logged
// with that answer.
TEST_F(MessageBoxesTest, HeadlessQuestionsAreAnsweredAsAClosedBox)
{
    // SDL picks its video driver when video starts, so the variable has to be set before that. If
    // video already runs on another driver the test is skipped, as a real box could appear and
    // wait.
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    else if (const char* driver = SDL_GetCurrentVideoDriver(); !driver || std::strcmp(driver, "offscreen") != 0)
        GTEST_SKIP() << "video already runs on another driver";
    WINDOW_SETTINGS settings{};
    settings.title = "headless";
    settings.width = 320;
    settings.height = 200;
    settings.min_width = settings.max_width = settings.min_height = settings.max_height = -1;
    settings.x = settings.y = -1;
    // The fatal checks stand before the log stream is swapped, so an early return cannot leave the
    // global stream changed; from there on only EXPECT checks are used.
    ASSERT_TRUE(create_main_window(&settings));
    ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "offscreen");

    set_message_box_answer_provider(nullptr);
    DEBUG_STREAM* saved_stream = gs_trace_stream;
    // With no trace stream the log lines collect in gs_startup_log, where the test can read them
    // as text.
    gs_trace_stream = nullptr;
    gs_startup_log.set("");

    struct CASE {
        int button_set;
        int answer;
        const char* logged;  // null: not logged
    } cases[] = {
        {MESSAGE_BOX_BUTTONS_OK_CANCEL, MESSAGE_BOX_ANSWER_CANCEL, "Cancel"},
        {MESSAGE_BOX_BUTTONS_YES_NO_CANCEL, MESSAGE_BOX_ANSWER_CANCEL, "Cancel"},
        {MESSAGE_BOX_BUTTONS_YES_NO, MESSAGE_BOX_ANSWER_NO, "No"},
        {MESSAGE_BOX_BUTTONS_OK, MESSAGE_BOX_ANSWER_OK, nullptr},
    };
    // Both rounds expect the same answers, which shows that a game box failing with -1 changes
    // nothing for the caller.
    for (bool with_game_box : {false, true}) {
        // A game box that cannot show itself hands the question on.
        set_game_message_box_handler(with_game_box ? game_box : nullptr);
        handler_answer = -1;
        for (const CASE& c : cases) {
            // Emptied for each case, so that a line left by the case before cannot satisfy the
            // search below.
            gs_startup_log.set("");
            testing::internal::CaptureStderr();
            const int answer = msgbox("Restore", "Restore without a backup?", c.button_set, "No copy was made.");
            const std::string err = testing::internal::GetCapturedStderr();
            EXPECT_EQ(answer, c.answer) << c.button_set;
            EXPECT_EQ(err, "Restore: Restore without a backup?\n\nNo copy was made.\n");
            const std::string log = gs_startup_log.c_str();
            // OK alone leaves nothing to decide, so no answer is logged for it.
            if (c.logged == nullptr) {
                EXPECT_EQ(log, "") << c.button_set;
            } else {
                EXPECT_NE(log.find("message_box: Restore: Restore without a backup?\n\nNo copy was made. (answered " +
                                   std::string(c.logged) + " without a display)\n"),
                          std::string::npos)
                    << log;
            }
        }
        testing::internal::CaptureStderr();
        // Asks the system box directly, without msgbox, to show that the closed-box answer comes
        // from the system box itself.
        EXPECT_EQ(system_message_box_ask("Question", "Sure?", MESSAGE_BOX_WARNING, MESSAGE_BOX_BUTTONS_YES_NO),
                  MESSAGE_BOX_ANSWER_NO);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Question: Sure?\n");
    }
    // Only the second round has a handler, so there is one call for each of the four cases; the
    // direct question above adds none.
    EXPECT_EQ(handler_calls.size(), std::size(cases));

    gs_trace_stream = saved_stream;
    gs_startup_log.set("");
    close_main_window();
}

TEST_F(MessageBoxesTest, ErrorBoxShowsThenLogsForced)
{
    DEBUG_STREAM console("message box test console");
    console.flags = DEBUG_WRITE_TO_CONSOLE;
    DEBUG_STREAM* saved_stream = gs_trace_stream;
    const bool saved_mode = gs_trace_mode;
    gs_trace_stream = &console;
    // Trace mode is off, yet the lines must still be written: that is what a forced log entry
    // means.
    gs_trace_mode = false;

    testing::internal::CaptureStdout();
    error_msgbox("Could not save", "league.dat");
    error_msgbox("Only this");
    error_msgbox("");
    error_msgbox(nullptr, "extra");
    std::string text = testing::internal::GetCapturedStdout();
    // The stream is a local object, so the global pointer has to let go of it before the test
    // returns.
    gs_trace_stream = saved_stream;
    gs_trace_mode = saved_mode;

    // Four calls give four boxes, the last two showing the complaint about missing text instead of
    // a message.
    std::vector<std::string> expected = {
        "Error|Could not save\n\nleague.dat",
        "Error|Only this",
        "Error|error_msgbox() called with invalid parameters!",
        "Error|error_msgbox() called with invalid parameters!",
    };
    EXPECT_EQ(boxes, expected);
    // Matches the shape of a date and time, so the result does not depend on the clock.
    const std::string stamp = "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d ";
    // Three lines in all: two for the first call, one for the second and none for the calls
    // without a message, whose "extra" is dropped.
    EXPECT_TRUE(std::regex_match(text, std::regex(stamp + "error_msgbox: Could not save\n" + stamp +
                                                  "error_msgbox: league.dat\n" + stamp +
                                                  "error_msgbox: Only this\n")))
        << text;
}

// A failure that names the code where it happened is for the log: the user
// reads what happened and what to do.
TEST(PlainErrorTexts, AnErrorNamingItsFunctionReadsAsWhatHappenedAndWhatToDo)
{
    // For a message that names no code, shown repeats the message unchanged.
    struct CASE {
        const char* message;
        bool names_code;
        const char* shown;
    };
    // Words inside the function name must not count. "PAGE_BASE::monitor - unable to create
    // message box" gives the window sentence, not the screen one, and "check_write_permissions"
    // does not turn a copy failure into a write failure. The unchanged rows lack either a
    // function-like name or the " - " after it.
    const CASE cases[] = {
        {"TEAM_PAGE::TEAM_PAGE - unable to read tab item id from page link", true,
         "This screen could not be opened: the address it was kept under is damaged. Please open it again from "
         "the menus."},
        {"TEAM_PAGE::write_to_page_link - unable to write tab item id from page link", true,
         "This screen could not be kept in the history and the bookmarks. You can go on; open it again from the "
         "menus when you need it."},
        {"UPPER_AREA_PAGE::handle - unable to create page", true,
         "The screen could not be opened. Please try again; if it happens again, restart the game."},
        {"PAGE_BASE::monitor - unable to create message box", true,
         "A window of the game could not be opened. Please try again; if it happens again, restart the game."},
        {"DATABASE::save_database - the file could not be written", true,
         "The game could not write its data, so it was not saved. Please check that the disk has room and that "
         "the game's folders may be written to, then try again."},
        {"ENTRY_PAGE::check_write_permissions - could not copy folder!", true,
         "The game could not copy some of its files. Please check that the disk has room and that the game's "
         "folders may be written to, then try again."},
        {"move_files_to_almanac - could not open file list", true,
         "The game could not open some of its data. Please check that the game's files are in place, then try "
         "again."},
        {"SCHEDULE::get_from_data_device - unexpected end of data", true,
         "Something went wrong, and the game could not finish what it was doing. Please try again; if it happens "
         "again, restart the game."},
        // "already" does not read as "read".
        {"LEAGUE::add_team - the team is already there", true,
         "Something went wrong, and the game could not finish what it was doing. Please try again; if it happens "
         "again, restart the game."},
        // Sentences for the user stay as they are.
        {"Could not load the local GM accounts data file!", false, "Could not load the local GM accounts data file!"},
        {"Warning - the disk is nearly full", false, "Warning - the disk is nearly full"},
        {"XML parsing error", false, "XML parsing error"},
        {"TEAM_PAGE::TEAM_PAGE unable to read", false, "TEAM_PAGE::TEAM_PAGE unable to read"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(names_failing_code(c.message), c.names_code);
        EXPECT_EQ(plain_error_text(c.message), c.shown);
    }
    // Null names no code and reads as an empty sentence.
    EXPECT_FALSE(names_failing_code(nullptr));
    EXPECT_EQ(plain_error_text(nullptr), "");

}

TEST_F(MessageBoxesTest, SystemErrorBoxFormatsWithin4096Bytes)
{
    system_error_msgbox("%s has %d players", "Team", 25);
    // Longer than the 4096-byte buffer: 4095 characters are kept and the last byte holds the
    // terminator.
    std::string long_text(5000, 'z');
    system_error_msgbox("%s", long_text.c_str());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Error|Team has 25 players");
    EXPECT_EQ(boxes[1], "Error|" + std::string(4095, 'z'));
}

TEST(MessageBoxesDeathTest, FatalExitShowsTheTextAndEnds)
{
    // EXPECT_EXIT runs the call in a child process, so ending the program does not end the test
    // run. It checks both the exit status and, as a regular expression, the text on stderr; hence
    // the escaped dots.
    EXPECT_EXIT(fatal_error_exit("Duvanelle Baseball is already running..."), testing::ExitedWithCode(EXIT_FAILURE),
                "Error: Duvanelle Baseball is already running\\.\\.\\.\n");
}

}  // namespace

namespace {

TEST_F(MessageBoxesTest, InfoNoticesGoToTheSystemBoxTitledInfo)
{
    info_msgbox("%d teams loaded from %s", 30, "league.dat");
    // Returns before any box is made, so the count below stays at one.
    info_msgbox(nullptr);  // nothing to show
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Info|30 teams loaded from league.dat");
    EXPECT_TRUE(handler_calls.empty()) << "a start-up notice never waits for the game's dialogs";
}

}  // namespace
