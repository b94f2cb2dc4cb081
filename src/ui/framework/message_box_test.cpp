// Message boxes: the blocking box the platform's msgbox shows (its buttons
// by kind, its answers to keys and clicks, Help that leaves it open, its
// close time, its growth for long texts, the error box and its log lines,
// the plain sentence of an error named after its code, and where it cannot
// be shown), and the non-blocking MESSAGE_BOX pages open.

#include "ui/framework/message_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/debug_stream.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"
#include "ui/framework/blocking_msg_box.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/help/help_page.h"
#include "ui/wm/button.h"
#include "ui/framework/text_box.h"
#include "ui/wm/wm_manager.h"

namespace {

using wm_test::BENCH_CLOCK;
using wm_test::WM_TEST_BENCH;

// What each turn of a box's loop does; a box still open after many turns
// is closed as the window's close button would, and the test fails.
std::function<void(BLOCKING_MSG_BOX*, int32_t)> on_turn;
// Counted in turns rather than seconds, because the fixture's clock moves by reads and says
// nothing about real time. The longest wait here, a 10-second close time at 50 ms a read, needs
// about 200 reads, far below 5000.
constexpr int32_t turn_limit = 5000;

// Installed as msgbox_turn_hook, so the box's own loop calls it while msgbox blocks the test. The
// test's step runs before the limit check. Setting quit_requested ends the loop, so a box that
// nobody answers becomes a failed test instead of a hung run.
void turn_hook(BLOCKING_MSG_BOX* box, int32_t turn)
{
    // Calling an empty std::function throws, and SetUp leaves on_turn empty until a test assigns
    // it.
    if (on_turn)
        on_turn(box, turn);
    if (turn >= turn_limit) {
        ADD_FAILURE() << "the box is still open after " << turn << " turns";
        quit_requested = true;
    }
}

// The key pressed at the turn.
std::function<void(BLOCKING_MSG_BOX*, int32_t)> key_at(int32_t at, SDL_Keycode sym)
{
    // Released at once: the box may close on the press, and a key left
    // down would work the next box's focused button.
    return [at, sym](BLOCKING_MSG_BOX*, int32_t turn) {
        // Equality, not >=, so the key goes down once even if the box stays open for later turns.
        // The returned function keeps no state and can be built anew on each turn, as several
        // tests do.
        if (turn == at)
            WM_TEST_BENCH::press(sym);
    };
}

// A left click at the object's centre over three turns from the turn.
void click_over_turns(const WM_SCREEN_OBJECT* object, int32_t from, int32_t turn)
{
    // Called on each turn with the same from. With from = 1 the pointer moves on turn 1, the
    // button goes down on turn 2 and up on turn 3. An object at x 100 that is 90 wide is clicked
    // at x 145. The position is read on the first of these turns, so the object must not move
    // afterwards.
    if (turn == from)
        WM_TEST_BENCH::move_mouse(object->x + object->width / 2, object->y + object->height / 2);
    if (turn == from + 1)
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
    if (turn == from + 2)
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
}

// What the answer provider was given, in call order, one "caption|text" entry for each call. SetUp
// empties it, so a test sees its own entries alone.
std::vector<std::string> system_boxes;

// Takes effect after set_message_box_answer_provider. It records the text and answers at once, so
// a test can compare the entries without a system dialog waiting for a user.
int answer_system_box(const char* caption, const char* text)
{
    system_boxes.push_back(std::string(caption) + "|" + text);
    return MESSAGE_BOX_ANSWER_OK;
}

// Reads the order from the screen, not from the members, so a button placed on the wrong side
// changes the string. Buttons the kind lacks are null and skipped; kind 3 gives "Help Yes No
// Cancel".
std::string captions_left_to_right(const BLOCKING_MSG_BOX* box)
{
    std::vector<const WM_BUTTON*> buttons;
    for (const WM_BUTTON* each : {box->help_button, box->first_button, box->second_button, box->third_button})
        if (each)
            buttons.push_back(each);
    std::sort(buttons.begin(), buttons.end(), [](const WM_BUTTON* a, const WM_BUTTON* b) { return a->x < b->x; });
    std::string text;
    for (const WM_BUTTON* each : buttons)
        text += (text.empty() ? "" : " ") + std::string(each->get_text());
    return text;
}

// Routes msgbox to the game's own box and drives that box from turn_hook. The handler, hook, quit
// flag and on_turn are globals, so SetUp puts them in a known state and TearDown takes them back.
class MessageBoxes : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        set_game_message_box_handler(&game_message_box);
        msgbox_turn_hook = &turn_hook;
        on_turn = nullptr;
        system_boxes.clear();
        // A request left over from an earlier test would close the first box of this one before
        // its steps ran.
        quit_requested = false;
        // Every read moves the clock, as frames would.
        WM_TEST_BENCH::step_clock(10);
    }
    void TearDown() override
    {
        // Undone here rather than at the end of a test, because TearDown also runs after a failed
        // ASSERT has left the test body early. The answer provider is cleared too, though one test
        // alone installs it.
        set_game_message_box_handler(nullptr);
        set_message_box_answer_provider(nullptr);
        msgbox_turn_hook = nullptr;
        // The stored lambdas capture locals of the test body by reference, and those are gone by
        // now; on_turn must not be called again.
        on_turn = nullptr;
        quit_requested = false;
        SKINNED_BENCH::TearDown();
    }
};

// ---- The blocking box ---------------------------------------------------------------------

TEST_F(MessageBoxes, EachKindHasItsButtonsPlacedFromTheRight)
{
    struct CASE {
        int kind;
        const char* captions;
    };
    // Kind 3 is the one kind here opened with a Help button; the captions are listed as they stand
    // on the screen, left to right.
    const CASE cases[] = {{0, "OK"}, {1, "OK Cancel"}, {2, "Yes No"}, {3, "Help Yes No Cancel"}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.captions);
        std::string seen;
        on_turn = [&](BLOCKING_MSG_BOX* box, int32_t turn) {
            // The layout is complete by the first turn, so one look is enough, and the Return
            // pressed at the end of this lambda closes the box.
            if (turn != 0)
                return;
            seen = captions_left_to_right(box);
            const WM_SCREEN_OBJECT* area = box->client_area;
            const int32_t bottom = area->y + area->height;
            if (box->help_button) {
                // Help stands at the left edge of the client area, apart from the answer buttons,
                // which are lined up from the right.
                EXPECT_EQ(box->help_button->x, area->x);
                EXPECT_EQ(box->help_button->y + box->help_button->height, bottom);
            }
            // The last button ends two pixels inside the client area, the
            // others 96 pixels apart, all 90 wide on the bottom.
            const WM_BUTTON* last = box->third_button ? box->third_button
                                    : box->second_button ? box->second_button
                                                         : box->first_button;
            // The last pixel column of the button is compared. In a client area at x 0 that is 440
            // wide, the column is 438 and the button starts at 349; with three buttons the others
            // start at 253 and 157.
            EXPECT_EQ(last->x + last->width - 1, area->x + area->width - 2);
            // Starts from where the first button really is, so the loop checks spacing and the
            // line above checks the right edge. A missing button is skipped without advancing
            // expected_x. A step of 96 with a width of 90 leaves a gap of 6.
            int32_t expected_x = box->first_button->x;
            for (const WM_BUTTON* each : {box->first_button, box->second_button, box->third_button}) {
                if (!each)
                    continue;
                EXPECT_EQ(each->x, expected_x);
                EXPECT_EQ(each->width, 90);
                EXPECT_EQ(each->y + each->height, bottom);
                expected_x += 96;
            }
            WM_TEST_BENCH::press(SDLK_RETURN);
        };
        msgbox("Question", "Sign him to the offered contract?", c.kind);
        // Checked after the box has closed: had no turn run, seen would still be empty and the
        // case would fail.
        EXPECT_EQ(seen, c.captions);
    }
}

TEST_F(MessageBoxes, EscapeEnterAndClicksAnswerByKind)
{
    struct CASE {
        int kind;
        SDL_Keycode key;  // 0: a click on the named button
        const char* clicked;
        int answer;
    };
    // Return gives the first answer button, OK or Yes. Escape gives Cancel where the kind has it,
    // No for Yes/No, and OK when that is the sole button. The last four rows reach the remaining
    // answers by mouse.
    const CASE cases[] = {
        {0, SDLK_ESCAPE, nullptr, MESSAGE_BOX_ANSWER_OK},  {0, SDLK_RETURN, nullptr, MESSAGE_BOX_ANSWER_OK},
        {1, SDLK_ESCAPE, nullptr, MESSAGE_BOX_ANSWER_CANCEL}, {1, SDLK_RETURN, nullptr, MESSAGE_BOX_ANSWER_OK},
        {2, SDLK_ESCAPE, nullptr, MESSAGE_BOX_ANSWER_NO},  {2, SDLK_RETURN, nullptr, MESSAGE_BOX_ANSWER_YES},
        {3, SDLK_ESCAPE, nullptr, MESSAGE_BOX_ANSWER_CANCEL}, {3, SDLK_RETURN, nullptr, MESSAGE_BOX_ANSWER_YES},
        {1, 0, "Cancel", MESSAGE_BOX_ANSWER_CANCEL},       {2, 0, "No", MESSAGE_BOX_ANSWER_NO},
        {3, 0, "No", MESSAGE_BOX_ANSWER_NO},               {3, 0, "Cancel", MESSAGE_BOX_ANSWER_CANCEL},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + (c.clicked ? c.clicked : std::to_string(c.key)));
        if (c.key != 0) {
            on_turn = key_at(1, c.key);
        } else {
            // Runs on every turn and looks the button up by caption again; click_over_turns then
            // does its part on turns 1, 2 and 3 and nothing on the others.
            on_turn = [&](BLOCKING_MSG_BOX* box, int32_t turn) {
                for (const WM_BUTTON* each : {box->first_button, box->second_button, box->third_button})
                    if (each && std::string(each->get_text()) == c.clicked)
                        click_over_turns(each, 1, turn);
            };
        }
        EXPECT_EQ(msgbox("Question", "Release the player?", c.kind), c.answer);
        // The pointer stays where the last click left it, which is where a button of the next box
        // may appear, so it is parked near the screen's corner.
        WM_TEST_BENCH::move_mouse(5, 5);
    }
}

TEST_F(MessageBoxes, HelpOpensTheHelpAndLeavesTheBoxOpen)
{
    // The request counter is global and may already hold requests from other tests, so the checks
    // use the difference.
    const int32_t before = last_help_page_request.count;
    bool open_after_help = false;
    on_turn = [&](BLOCKING_MSG_BOX* box, int32_t turn) {
        // The steps are spread out so that they do not overlap: F1 on turn 1, the click on Help on
        // turns 4 to 6, the look at the result on turn 8 and Escape on turn 9. That makes two help
        // requests for one box.
        key_at(1, SDLK_F1)(box, turn);
        click_over_turns(box->help_button, 4, turn);
        // While the box is open and unanswered its result holds MSGBOX_NOT_SHOWN, so this value
        // after both requests shows that Help did not count as an answer.
        if (turn == 8)
            open_after_help = box->result == MSGBOX_NOT_SHOWN;
        key_at(9, SDLK_ESCAPE)(box, turn);
    };
    EXPECT_EQ(msgbox("Question", "Accept the trade?", MESSAGE_BOX_BUTTONS_YES_NO_CANCEL, nullptr, "trade_rules"),
              MESSAGE_BOX_ANSWER_CANCEL);
    EXPECT_TRUE(open_after_help);
    EXPECT_EQ(last_help_page_request.count, before + 2);
    EXPECT_EQ(last_help_page_request.file_name, "trade_rules");

    // Without a help name of its own the box passes on what it was given.
    EXPECT_EQ(show_blocking_msgbox("Question", "Accept the trade?", 3, nullptr, nullptr, 0),
              MESSAGE_BOX_ANSWER_CANCEL);
    // The same on_turn drove the second box, adding two more requests: before + 2 + 2.
    EXPECT_EQ(last_help_page_request.count, before + 4);
    EXPECT_EQ(last_help_page_request.file_name, "Accept the trade?");
}

TEST_F(MessageBoxes, ACloseTimeShowsInTheTitleAndClosesWithOK)
{
    std::string title;
    uint32_t opened = 0;
    // The box exists only while the call below blocks, so its title and start time are copied out
    // on the first turn. No key is pressed; the clock alone ends the box.
    on_turn = [&](BLOCKING_MSG_BOX* box, int32_t turn) {
        if (turn == 0) {
            title = box->get_title();
            opened = box->start_ticks;
        }
    };
    WM_TEST_BENCH::step_clock(50);
    // Called directly, the box reports OK when its time runs out, even for kind 2, which has no OK
    // button.
    EXPECT_EQ(show_blocking_msgbox("Question", "Keep the lineup?", 2, nullptr, nullptr, 10), MESSAGE_BOX_ANSWER_OK);
    EXPECT_EQ(title, "QUESTION (closes after 10 sec.)");
    EXPECT_GE(BENCH_CLOCK::now_ms - opened, 10000u);
    // The clock moves in steps of 50 ms and the loop may read it several times before it notices
    // the end, so up to half a second over, ten reads, is accepted.
    EXPECT_LT(BENCH_CLOCK::now_ms - opened, 10500u);

    // Through msgbox a question closed by its time answers as closing it
    // would, without a second box.
    struct CASE {
        int set;
        int answer;
    };
    // Kinds 2 and 3 have no OK button and get 3 and 1 instead of the plain OK. Kind 1 keeps 0
    // here, whereas a closed window answers 1 for it.
    const CASE cases[] = {{0, 0}, {1, 0}, {2, 3}, {3, 1}};
    for (const CASE& c : cases) {
        // No answer provider is set in this test, so a second box is looked for on stderr, which
        // must stay empty.
        testing::internal::CaptureStderr();
        EXPECT_EQ(msgbox("Question", "Keep the lineup?", c.set, nullptr, nullptr, 1), c.answer);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

TEST_F(MessageBoxes, ALongTextGrowsTheBoxInSteps8NeverBeyondTwoThirds)
{
    int16_t cached = -1;
    const int32_t control_height = get_skin_constant(CONSTANT_DIALOG_DEFAULT_CONTROL_HEIGHT, &wm_skin, &cached);
    // The same pixel count is added to width and height, so the smaller dimension decides: a 1024
    // by 768 screen gives min(682, 512) = 512. The huge case needs growth to equal this limit and
    // to be a multiple of 8, so a bench size whose limit is not divisible by 8 would fail.
    const int32_t limit = std::min(WM_TEST_BENCH::width * 2 / 3, WM_TEST_BENCH::height * 2 / 3);
    // 40 sentences of 37 characters, 1480 in all, are too many for the starting size but fit
    // before the limit; the 18400 characters of huge do not fit even there.
    std::string medium;
    for (int i = 0; i < 40; ++i)
        medium += "The club cannot afford the contract. ";
    std::string huge;
    for (int i = 0; i < 800; ++i)
        huge += "Attendance fell again. ";
    struct CASE {
        const char* name;
        std::string text;
        bool grows;
        bool to_limit;
    };
    const CASE cases[] = {
        {"short", "Saved.", false, false},
        {"medium", medium, true, false},
        {"huge", huge, true, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // If the first turn never came, growth would stay -1, and -1 % 8 is -1 in C++, so the
        // first check below would fail.
        int32_t growth = -1, width = 0, height = 0;
        bool still_scrolls = true;
        on_turn = [&](BLOCKING_MSG_BOX* box, int32_t turn) {
            if (turn == 0) {
                growth = box->growth;
                width = box->width;
                height = box->height;
                // Measured while the box is open, since the text box cannot be asked after msgbox
                // returns.
                still_scrolls = DIALOG_BASE::text_box_needs_scrolling(box->text_box);
                EXPECT_EQ(box->x, (WM_TEST_BENCH::width - box->width) / 2);
            }
            key_at(1, SDLK_RETURN)(box, turn);
        };
        msgbox("Information", c.text.c_str());
        EXPECT_EQ(growth % 8, 0);
        EXPECT_EQ(growth > 0, c.grows);
        EXPECT_LE(growth, limit);
        EXPECT_EQ(growth == limit, c.to_limit);
        // Scrolling may remain only where the limit stopped the growth; a smaller box that still
        // scrolled would have stopped too early.
        EXPECT_EQ(still_scrolls, c.to_limit);
        EXPECT_EQ(width, 460 + growth);
        // Growth counts once in each dimension. At 80 the box is 540 wide and 212 plus the control
        // height tall.
        EXPECT_EQ(height, 120 + growth + control_height + 12);
    }
}

TEST_F(MessageBoxes, TheErrorBoxShowsBothTextsOnLinesOfTheirOwnAndLogsThem)
{
    DEBUG_STREAM console("message box test console");
    console.flags = DEBUG_WRITE_TO_CONSOLE;
    DEBUG_STREAM* saved_stream = gs_trace_stream;
    const bool saved_mode = gs_trace_mode;
    // The trace goes to a local stream that writes to the console, so the stdout capture below
    // sees the log lines. The pointer must be put back before console goes out of scope.
    gs_trace_stream = &console;
    gs_trace_mode = false;

    std::string shown, title;
    on_turn = [&](BLOCKING_MSG_BOX* box, int32_t turn) {
        if (turn == 0) {
            shown = box->text_box ? box->text_box->get_text() : "";
            title = box->get_title();
        }
        key_at(1, SDLK_RETURN)(box, turn);
    };
    testing::internal::CaptureStdout();
    error_msgbox("Could not save the league", "league.dat");
    const std::string log = testing::internal::GetCapturedStdout();
    gs_trace_stream = saved_stream;
    gs_trace_mode = saved_mode;

    EXPECT_EQ(title, "ERROR");
    // Each of the two texts ends in a line break, the last one included.
    EXPECT_EQ(shown, "Could not save the league\nleague.dat\n");
    EXPECT_NE(log.find("error_msgbox: Could not save the league\n"), std::string::npos) << log;
    EXPECT_NE(log.find("error_msgbox: league.dat\n"), std::string::npos) << log;
    EXPECT_TRUE(system_boxes.empty());
}

// A page the factory cannot build is reported in the words of the code that
// failed: those go to the log, and the box tells the user what happened and
// what to do.
TEST_F(MessageBoxes, AFailingPageBuildLogsTheNamedTextAndShowsThePlainOne)
{
    DEBUG_STREAM console("message box test console");
    console.flags = DEBUG_WRITE_TO_CONSOLE;
    DEBUG_STREAM* saved_stream = gs_trace_stream;
    const bool saved_mode = gs_trace_mode;
    gs_trace_stream = &console;
    gs_trace_mode = false;
    // A builder that returns null makes create_page fail in the factory, with no real page needed.
    ASSERT_TRUE(register_page_class(COACH_PAGE_ID, [](PAGE_LINK*) -> PAGE_BASE* { return nullptr; }));

    std::vector<std::string> shown;
    on_turn = [&](BLOCKING_MSG_BOX* box, int32_t turn) {
        if (turn == 0)
            shown.push_back(box->text_box ? box->text_box->get_text() : "");
        key_at(1, SDLK_RETURN)(box, turn);
    };
    testing::internal::CaptureStdout();
    PAGE_LINK link;
    link.page_id = COACH_PAGE_ID;
    write_long(&link, 17);
    const bool built = link.create_page();
    const std::string log = testing::internal::GetCapturedStdout();
    // The registration outlives the test, so the failing builder is replaced before other tests
    // can ask for this page.
    register_page_class(COACH_PAGE_ID, nullptr);
    gs_trace_stream = saved_stream;
    gs_trace_mode = saved_mode;

    EXPECT_FALSE(built);
    // Comparing the whole list also proves that exactly one box opened for the failure.
    EXPECT_EQ(shown, std::vector<std::string>{"The screen could not be opened. Please try again; if it happens "
                                              "again, restart the game.\n"});
    EXPECT_NE(log.find("error_msgbox: PAGE_LINK::create_page - unable to create page\n"), std::string::npos) << log;
    EXPECT_TRUE(system_boxes.empty());
}

TEST_F(MessageBoxes, WhereNoBoxCanBeShownTheSystemBoxTakesTheText)
{
    set_message_box_answer_provider(&answer_system_box);
    int32_t turns = 0;
    // Counts the turns of boxes opened while the hook is installed; 0 at the end means that none
    // of the refused calls entered the loop.
    on_turn = [&](BLOCKING_MSG_BOX*, int32_t) { ++turns; };
    EXPECT_EQ(show_blocking_msgbox("", "Text", 0, nullptr, nullptr, 0), MSGBOX_NOT_SHOWN);
    EXPECT_EQ(show_blocking_msgbox("Title", nullptr, 0, nullptr, nullptr, 0), MSGBOX_NOT_SHOWN);
    EXPECT_EQ(game_message_box("Title", "", 0, nullptr, nullptr, -1), -1);

    // The flag is global and goes back on before the windowless call, so that call is refused for
    // the lack of a window and not for the lack of a skin.
    wm_skin_loaded = false;
    EXPECT_EQ(show_blocking_msgbox("Error", "The skin is not loaded yet", 0, nullptr, nullptr, 0), MSGBOX_NOT_SHOWN);
    EXPECT_EQ(game_message_box("Error", "The skin is not loaded yet", 0, nullptr, nullptr, -1), -1);
    wm_skin_loaded = true;

    // Without a window nobody would see the box: it never waits.
    msgbox_turn_hook = nullptr;
    EXPECT_EQ(game_message_box("Question", "Anybody there?", 2, nullptr, nullptr, -1), -1);
    EXPECT_EQ(turns, 0);
    // Six calls leave three entries: two for invalid parameters, one with the text refused for the
    // missing skin. The question asked without a window leaves none.
    const std::vector<std::string> expected = {
        "Error|msgbox() called with invalid parameters!",
        "Error|msgbox() called with invalid parameters!",
        "Error|The skin is not loaded yet",
    };
    EXPECT_EQ(system_boxes, expected);
}

TEST_F(MessageBoxes, ClosingTheWindowAnswersAsABoxClosedWithoutAChoice)
{
    struct CASE {
        int kind;
        int answer;
    };
    const CASE cases[] = {{0, 0}, {1, 1}, {2, 3}, {3, 1}};
    for (const CASE& c : cases) {
        // The or keeps a request once it is made; a plain assignment of turn == 2 would withdraw
        // it on the next turn if the box were still open.
        on_turn = [](BLOCKING_MSG_BOX*, int32_t turn) { quit_requested = quit_requested || turn == 2; };
        EXPECT_EQ(show_blocking_msgbox("Question", "Quit now?", c.kind, nullptr, nullptr, 0), c.answer);
        // Left set, the flag would close the next case's box before its turn 2.
        quit_requested = false;
    }
}

TEST_F(MessageBoxes, GalleryKindsZeroToThree)
{
    for (int kind = 0; kind <= 3; ++kind) {
        SCOPED_TRACE(kind);
        // Every kind starts from the same plain ground, so its picture holds nothing of the box
        // before it.
        screen_image.reset_clip();
        screen_image.clear(0xFF5A6B3Cu, true);
        on_turn = [kind](BLOCKING_MSG_BOX* box, int32_t turn) {
            if (turn == 0) {
                const std::string name = "gallery_message_box_kind_" + std::to_string(kind);
                // Taken on the first turn, while the box is on the screen; Escape closes it one
                // turn later, whatever the kind.
                EXPECT_TRUE(dialog_test::snapshot(name.c_str(), dialog_test::rect_of(box)));
            }
            key_at(1, SDLK_ESCAPE)(box, turn);
        };
        msgbox("Contract", "Offer him three years at $2.4 million a season?", kind, "His agent asks for four.");
    }
}

// ---- The non-blocking box ------------------------------------------------------------------------

TEST_F(MessageBoxes, AMessageBoxTakesItsSizeFromTheSkinAndGrowsForItsText)
{
    int16_t cached = -1;
    const int32_t box_width = get_skin_constant(CONSTANT_MESSAGE_BOX_WIDTH, &wm_skin, &cached);
    const int32_t box_height = get_skin_constant(CONSTANT_MESSAGE_BOX_HEIGHT, &wm_skin, &cached);
    const int32_t control_height = get_skin_constant(CONSTANT_DIALOG_DEFAULT_CONTROL_HEIGHT, &wm_skin, &cached);
    const int32_t limit = std::min(WM_TEST_BENCH::width * 2 / 3, WM_TEST_BENCH::height * 2 / 3);
    std::string medium;
    for (int i = 0; i < 40; ++i)
        medium += "The club cannot afford the contract. ";
    std::string huge;
    for (int i = 0; i < 800; ++i)
        huge += "Attendance fell again. ";
    struct CASE {
        std::string text;
        bool grows;
        bool to_limit;
    };
    // Empty text is accepted here and still gets a text box, while the blocking box refuses it.
    const CASE cases[] = {{"", false, false}, {"Saved.", false, false}, {medium, true, false}, {huge, true, true}};
    for (const CASE& c : cases) {
        // Built directly and never shown as a popup, so the test owns the box and deletes it at
        // the end of the case. The 1 is the user value by which find_button finds the OK button
        // below.
        auto* box = new MESSAGE_BOX(&wm_skin, "Notice", c.text.c_str(), 1, 2, DIALOG_BUTTON_POSITIVE, nullptr);
        EXPECT_EQ(box->dialog_id, MESSAGE_BOX_DIALOG_ID);
        EXPECT_EQ(box->growth % 8, 0);
        EXPECT_EQ(box->growth > 0, c.grows);
        EXPECT_EQ(box->growth == limit, c.to_limit);
        EXPECT_EQ(box->width, box_width + box->growth);
        // The control height comes on top of the skin's height for the button row; unlike the
        // blocking box there are no 12 extra pixels.
        EXPECT_EQ(box->height, box_height + box->growth + control_height);
        EXPECT_EQ(box->x, (WM_TEST_BENCH::width - box->width) / 2);
        EXPECT_EQ(box->y, (WM_TEST_BENCH::height - box->height) / 2);
        ASSERT_NE(box->text_box, nullptr);
        EXPECT_TRUE(box->client->children.contains(box->text_box));
        EXPECT_EQ(DIALOG_BASE::text_box_needs_scrolling(box->text_box), c.to_limit);
        EXPECT_STREQ(box->find_button(1)->get_text(), "OK");
        delete box;
    }
}

TEST_F(MessageBoxes, TheReadyMadeBoxesAreShownAsPopupsWithTheirButtons)
{
    // Topic 0 is below 1, so the Help button carries the default topic as its user value, and that
    // is the value it is found by.
    MESSAGE_BOX* box = show_message_box_with_help(0, -1, "Roster", "The roster is full.");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(wm_state.popups.contains(box));
    EXPECT_TRUE(box->shown);
    WM_TEST_BENCH::frame();
    ASSERT_NE(box->find_button(MESSAGE_BOX_DEFAULT_HELP_TOPIC), nullptr);
    EXPECT_STREQ(box->find_button(MESSAGE_BOX_DEFAULT_HELP_TOPIC)->get_text(), "Help");
    EXPECT_STREQ(box->find_button(MESSAGE_BOX_OK_VALUE)->get_text(), "OK");
    EXPECT_LT(box->find_button(MESSAGE_BOX_DEFAULT_HELP_TOPIC)->x, box->find_button(MESSAGE_BOX_OK_VALUE)->x);
    wm_remove_popup(wm_areas[WM_AREA_CONTENT], box, true);

    box = show_message_box_with_help(31, -1, "Roster", "The roster is full.");
    EXPECT_NE(box->find_button(31), nullptr);
    wm_remove_popup(wm_areas[WM_AREA_CONTENT], box, true);

    // Null captions give "OK" and "Cancel", and without an owner the popup goes to the current
    // area. The values -30 and -31 are the caller's own and identify the two answers.
    box = show_confirm_box(nullptr, 12, nullptr, -30, -31, nullptr, "Release", "Release the player?");
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->find_button(-30)->get_text(), "OK");
    EXPECT_STREQ(box->find_button(-31)->get_text(), "Cancel");
    EXPECT_STREQ(box->find_button(12)->get_text(), "Help");
    wm_remove_popup(wm_areas[WM_AREA_CONTENT], box, true);

    // A negative topic leaves Help out, so no button carries -1. Here topic 0 would still get a
    // Help button, since the confirm box has no default topic.
    box = show_confirm_box("Keep", -1, nullptr, -30, -31, "Release", "Release", "Release the player?");
    EXPECT_STREQ(box->find_button(-30)->get_text(), "Release");
    EXPECT_STREQ(box->find_button(-31)->get_text(), "Keep");
    EXPECT_EQ(box->find_button(-1), nullptr);
    wm_remove_popup(wm_areas[WM_AREA_CONTENT], box, true);
    WM_TEST_BENCH::frame();
}

}  // namespace

// The pointer over the message, on its text or under it on the line the
// final line break leaves, lights no band.
TEST_F(MessageBoxes, NoBandFollowsThePointerOverTheMessage)
{
    for (const int32_t below_top : {50, 88}) {
        SCOPED_TRACE(below_top);
        uint32_t before = 0, after = 0;
        on_turn = [&](BLOCKING_MSG_BOX* box, int32_t turn) {
            const int32_t x = box->x + 300, y = box->y + below_top;
            if (turn == 0) {
                // Sampled before the pointer moves, on the same turn, so the first value shows the
                // message without a pointer over it. The second is read on turn 3, after later
                // turns have had time to draw a band, and the box closes on turn 4.
                before = WM_TEST_BENCH::pixel(x, y);
                WM_TEST_BENCH::move_mouse(x, y);
            }
            if (turn == 3)
                after = WM_TEST_BENCH::pixel(x, y);
            key_at(4, SDLK_ESCAPE)(box, turn);
        };
        msgbox("Contract", "Offer him three years at $2.4 million a season?", 2, "His agent asks for four.");
        EXPECT_EQ(after, before);
    }
}
