// The progress dialog of long operations: its layout, drawing at once and
// the throttled redraws, the cancel poll, and the application's one dialog
// reached from a model loop through the platform's progress calls.

#include "ui/framework/progress_dialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "platform/font.h"
#include "platform/progress_dialog.h"
#include "platform/sys/message_box.h"
#include "platform/sys/window.h"
#include "ui/app/app_settings.h"
#include "ui/app/progress_functions.h"
#include "ui/framework/text_box.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/progress_bar.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/skin_test_support.h"
#include "ui/wm/wm_test_bench.h"

namespace {

namespace fs = std::filesystem;
using wm_test::BENCH_CLOCK;
using wm_test::WM_TEST_BENCH;

// The default skin the build made, from a copy in a temporary user folder;
// the clock stands still unless a test moves it.
class ProgressDialog : public ::testing::Test {
protected:
    // The fonts are started before the skin is loaded. The registered hooks are kept because
    // several tests put the application's in their place, and TearDown must hand the earlier ones
    // back. GoogleTest runs TearDown even when an ASSERT here fails.
    void SetUp() override
    {
        root = make_scratch_user_folders("progress_dialog");
        ASSERT_FALSE(root.empty());
        start_font_system();
        ASSERT_TRUE(load_current_skin());
        saved_hooks = registered_progress_dialog_hooks();
        WM_TEST_BENCH::step_clock(0);
    }
    void TearDown() override
    {
        // Some tests end with the application's dialog still open, so it is closed first, while
        // the fonts and the skin it draws with are still up.
        app_close_progress_dialog();
        set_progress_dialog_hooks(saved_hooks);
        // A provider set by a test writes into that test's own list. It must not stay registered
        // for the tests that follow.
        set_message_box_answer_provider(nullptr);
        shutdown_font_system();
        fs::remove_all(root);
    }
    // Looks the name up in the skin that SetUp loaded, so it is of use only after SetUp has run.
    static const WM_STYLE_SET* style(const char* name) { return get_style_set(nullptr, name, &wm_skin, nullptr); }
    // A dialog of the application's look.
    static DUVA_PROGRESS_BAR_DIALOG* make(const char* message, int32_t maximum, bool cancellable,
                                          int16_t height = 260)
    {
        // The dialog draws itself as it is built, but it is neither in the popup list nor the
        // application's one. A test that keeps it to itself deletes it; one that hands it to open
        // leaves its end to app_close_progress_dialog. The height is the one without a cancel
        // button: 260 becomes 300 when cancellable is set.
        return new DUVA_PROGRESS_BAR_DIALOG(style(STYLE_DIALOG_TITLE), 400, height, "Saving", message,
                                            "Scouts see more of a player the longer they watch him.", maximum,
                                            style(STYLE_DIALOG_PROGRESS_BAR), style(STYLE_DIALOG_BACKGROUND),
                                            cancellable);
    }
    // Makes the dialog the application's one, in the popup list.
    static DUVA_PROGRESS_BAR_DIALOG* open(DUVA_PROGRESS_BAR_DIALOG* dialog)
    {
        // The cancel poll asks the dialog behind this pointer, so a dialog that only make has
        // built is not seen by progress_bar_dialog_cancelled.
        progress_bar_dialog = dialog;
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        return dialog;
    }
    // The on-screen rectangle of a child.
    static bool inside(const WM_SCREEN_OBJECT* outer, const WM_SCREEN_OBJECT* inner)
    {
        // Touching edges count as inside, since x + width is the first column past the object: an
        // inner box at 10 with width 100 fits an outer box at 10 with width 100, but not one of
        // width 99.
        return inner->x >= outer->x && inner->y >= outer->y && inner->x + inner->width <= outer->x + outer->width &&
               inner->y + inner->height <= outer->y + outer->height;
    }

    // Members are built in this order and destroyed in reverse, so the guard is there before the
    // bench and outlives it.
    SKIN_STATE_GUARD guard;
    WM_TEST_BENCH bench;
    fs::path root;
    PROGRESS_DIALOG_HOOKS saved_hooks;
};

// ---- Layout ---------------------------------------------------------------------------------

TEST_F(ProgressDialog, ItsPartsFollowTheMessageTheMaximumAndTheCancelFlag)
{
    struct CASE {
        const char* name;
        const char* message;
        int32_t maximum;
        bool cancellable;
    };
    // A null and an empty message must both leave the label out. The maximum 1 is the smallest
    // that brings a bar; 0 and -5 bring none.
    const CASE cases[] = {
        {"message, bar, cancel", "Writing players", 19, true},
        {"message and bar", "Writing players", 1, false},
        {"no message", nullptr, 19, false},
        {"empty message, no bar", "", 0, true},
        {"negative maximum", "Writing players", -5, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        DUVA_PROGRESS_BAR_DIALOG* dialog = make(c.message, c.maximum, c.cancellable);
        // The row for the cancel button is added to the height asked for and does not come out of
        // the room for the other parts.
        EXPECT_EQ(dialog->height, 260 + (c.cancellable ? 40 : 0));
        EXPECT_EQ(dialog->x, (WM_TEST_BENCH::width - 400) / 2) << "centred";
        EXPECT_TRUE(dialog->has_kind(WM_KIND_PROGRESS_BAR_DIALOG));
        EXPECT_TRUE(dialog->has_kind(WM_KIND_DIALOG));
        EXPECT_STREQ(dialog->get_title(), "Saving") << "the title is the caller's until set_title";
        // The same test decides below whether a label is expected, so message_label may only be
        // read when this is true.
        const bool has_message = c.message && *c.message;
        ASSERT_EQ(dialog->message_label != nullptr, has_message);
        ASSERT_EQ(dialog->bar != nullptr, c.maximum >= 1);
        ASSERT_EQ(dialog->cancel_button != nullptr, c.cancellable);
        ASSERT_NE(dialog->hint_box, nullptr);
        EXPECT_STREQ(dialog->hint_box->get_text(), "Scouts see more of a player the longer they watch him.");
        EXPECT_TRUE(dialog->hint_box->has_kind(WM_KIND_TEXT_BOX));
        EXPECT_STREQ(dialog->hint_box->name, "DIALOG_MESSAGE");
        EXPECT_GE(dialog->hint_box->line_count(), 1) << "laid out before any frame runs";
        const WM_SCREEN_OBJECT* client = dialog->client_area;
        const int32_t client_bottom = client->y + client->height;
        // The top expected for the next part. It starts 8 pixels under the client's top and moves
        // to the lower edge of the label and then of the bar, as far as these exist.
        int32_t below = client->y + 8;
        if (has_message) {
            EXPECT_TRUE(inside(client, dialog->message_label));
            // The label is one text line of the client's style plus 16 pixels: a text height of 14
            // would give a label of 30.
            EXPECT_EQ(dialog->message_label->height,
                      dialog->client_style.get_text_height(&screen_image) + 16);
            below = dialog->message_label->y + dialog->message_label->height;
        }
        if (dialog->bar) {
            EXPECT_EQ(dialog->bar->y, below);
            EXPECT_EQ(dialog->bar->maximum, c.maximum);
            EXPECT_TRUE(inside(client, dialog->bar));
            below = dialog->bar->y + dialog->bar->height;
            // With a bar the hint box is placed from the bottom up. For a client bottom at 500 it
            // starts at 376, or at 336 above a cancel button. This holds only while the bar ends
            // higher than that.
            EXPECT_EQ(dialog->hint_box->y, client_bottom - 124 - (c.cancellable ? 40 : 0));
        } else {
            EXPECT_EQ(dialog->hint_box->y, below) << "the hint box takes the bar's place";
        }
        EXPECT_GE(dialog->hint_box->y, below) << "the hints never cover the bar";
        // With a client bottom at 500 the box ends at 500, or at 459 with a cancel button: the 40
        // pixel row and one pixel between them. Together with the top checked above, the box is
        // 124 high without the button and 123 with it.
        EXPECT_EQ(dialog->hint_box->y + dialog->hint_box->height, client_bottom - (c.cancellable ? 41 : 0));
        if (dialog->cancel_button) {
            const WM_BUTTON* button = dialog->cancel_button;
            EXPECT_STREQ(button->get_text(), "Hit ESC to Cancel");
            // The code that handle_callback takes for a cancel.
            EXPECT_EQ(button->callback_code, 1);
            // The space left and right of the button may differ by one pixel, as an odd remainder
            // cannot be halved. The check from top to bottom allows the same within the 40 pixel
            // row.
            EXPECT_NEAR(button->x - client->x, client->x + client->width - (button->x + button->width), 1);
            EXPECT_GE(button->y, client_bottom - 40);
            EXPECT_NEAR(button->y - (client_bottom - 40), client_bottom - (button->y + button->height), 1);
        }
        delete dialog;
    }
}

TEST_F(ProgressDialog, WithoutABarTheHintsStartWhereTheBarWouldBe)
{
    // Both dialogs have the same message, so their labels end at the same height and the bar's top
    // in one can be compared with the hint box's top in the other.
    DUVA_PROGRESS_BAR_DIALOG* with_bar = make("Reading the league", 10, false);
    DUVA_PROGRESS_BAR_DIALOG* without = make("Reading the league", 0, false);
    ASSERT_NE(with_bar->bar, nullptr);
    EXPECT_EQ(without->bar, nullptr);
    EXPECT_EQ(without->hint_box->y, with_bar->bar->y);
    delete with_bar;
    delete without;
}

// The skin's small dialog leaves less than the hint box's full height: the
// hints get what lies under the bar, and a larger font step asks for more.
TEST_F(ProgressDialog, ASmallDialogGivesTheHintsWhatIsLeft)
{
    // At a height of 140 the usual place, 124 above the client's bottom, would lie over the bar.
    // The box then starts right under the bar and is only as high as the rest allows.
    DUVA_PROGRESS_BAR_DIALOG* dialog = make("Reading the league", 10, false, 140);
    EXPECT_EQ(dialog->hint_box->y, dialog->bar->y + dialog->bar->height);
    EXPECT_GT(dialog->hint_box->height, 0);
    delete dialog;
    // One font step up raises the hint box from 124 to 154 pixels. The modifier is set before the
    // dialog is made, and the height of 400 leaves room for the whole box under the bar.
    wm_font_size_modifier = 1;
    dialog = make("Reading the league", 10, false, 400);
    EXPECT_EQ(dialog->hint_box->y, dialog->client_area->y + dialog->client_area->height - 154);
    delete dialog;
    // The modifier is global, so it goes back to 0 once the larger dialog is gone.
    wm_font_size_modifier = 0;
}

// A skin without the dialog's size, or absurd sizes and maxima, still give a
// dialog that draws, steps and goes.
TEST_F(ProgressDialog, OddSizesAndMaximaStillGiveADialog)
{
    struct CASE {
        int16_t width, height;
        int32_t maximum;
    };
    // The extremes matter for the arithmetic: 32767 is the largest int16_t, and nothing can be
    // added to a maximum of INT32_MAX in 32 bits. The maximum 0 gives the one case here without a
    // bar.
    const CASE cases[] = {{0, 0, 19}, {1, 1, 0}, {400, 260, INT32_MAX}, {32767, 32767, 1}, {-20, -20, 3}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // The style sets are null as well, as they would be when a skin does not have them.
        auto* dialog = new DUVA_PROGRESS_BAR_DIALOG(nullptr, c.width, c.height, "Saving", "Writing players", "A tip",
                                                    c.maximum, nullptr, nullptr, true);
        // The cancel row adds 40 to the height. For 32767 that makes 32807, which would turn into
        // -32729 if it were kept in 16 bits.
        EXPECT_GE(dialog->height, 0);
        dialog->set_message("Writing teams", true);
        dialog->set_text("Another tip", true);
        if (dialog->bar) {
            dialog->bar->step(true);
            EXPECT_EQ(dialog->bar->position, 1);
        }
        delete dialog;
    }
}

// ---- Drawing ---------------------------------------------------------------------------------

TEST_F(ProgressDialog, ChangesAreOnTheScreenBeforeTheyReturn)
{
    DUVA_PROGRESS_BAR_DIALOG* dialog = make("Writing players", 19, false);
    // The bench notes each time the screen is presented, so the growing count shows which calls
    // draw before they return. Building the dialog is the first.
    EXPECT_EQ(bench.presented.size(), 1u) << "shown at once";
    // Unlike the constructor, which keeps the caller's spelling, set_title turns the title into
    // capitals. It has no flag for a later redraw: a title that is not null is presented at once.
    dialog->set_title("saving the league");
    EXPECT_STREQ(dialog->get_title(), "SAVING THE LEAGUE");
    EXPECT_EQ(bench.presented.size(), 2u);
    dialog->set_message("Writing teams", true);
    EXPECT_STREQ(dialog->message_label->get_text(), "Writing teams");
    EXPECT_EQ(bench.presented.size(), 3u);
    dialog->set_text("A tip", true);
    EXPECT_STREQ(dialog->hint_box->get_text(), "A tip");
    EXPECT_EQ(dialog->hint_box->line_text(0), "A tip") << "laid out before it is drawn";
    EXPECT_STREQ(dialog->get_hint_text(), "A tip");
    EXPECT_EQ(bench.presented.size(), 4u);
    // A long hint wraps inside the box.
    dialog->set_text("Scouts see more of a player the longer they watch him, and a scout who knows the league "
                     "sees more than one who does not.",
                     true);
    EXPECT_GT(dialog->hint_box->line_count(), 1);
    for (int32_t line = 0; line < dialog->hint_box->line_count(); ++line) {
        for (int32_t w = 0; w + 1 < dialog->hint_box->words_in_line(line); ++w) {
            const TEXT_BOX_WORD* word = dialog->hint_box->word_at(line, w);
            EXPECT_LE(word->x + word->width, dialog->hint_box->x + dialog->hint_box->width) << word->text;
        }
    }
    EXPECT_EQ(bench.presented.size(), 5u);
    // Not now: left to the next redraw.
    dialog->set_message("Writing games", false);
    // With false as the second argument the text is stored but nothing is presented, so the count
    // stays at 5.
    dialog->set_text("Another tip", false);
    EXPECT_EQ(bench.presented.size(), 5u);
    // Nothing to set: no message line, no text.
    dialog->set_message(nullptr, true);
    // A null title is ignored like a null message: no present, and the label keeps the text that
    // was stored without a redraw.
    dialog->set_title(nullptr);
    EXPECT_EQ(bench.presented.size(), 5u);
    EXPECT_STREQ(dialog->message_label->get_text(), "Writing games");
    delete dialog;
    EXPECT_EQ(bench.presented.size(), 6u) << "presented once more as it goes";
}

TEST_F(ProgressDialog, ANewTitleIsInTheScreenImageWithoutAFrame)
{
    DUVA_PROGRESS_BAR_DIALOG* dialog = make("Writing players", 19, false);
    // Only the title's rectangle is compared, so a change elsewhere on the screen cannot pass for
    // a new title.
    const int32_t left = dialog->title_label->x, top = dialog->title_label->y;
    const int32_t right = left + dialog->title_label->width, bottom = top + dialog->title_label->height;
    std::vector<uint32_t> before;
    for (int32_t y = top; y < bottom; ++y)
        for (int32_t x = left; x < right; ++x)
            before.push_back(WM_TEST_BENCH::pixel(x, y));
    dialog->set_title("Loading the world");
    int32_t changed = 0;
    std::size_t i = 0;
    // The pixels must be walked in the same order as above, row by row, because i only counts
    // along the stored list.
    for (int32_t y = top; y < bottom; ++y)
        for (int32_t x = left; x < right; ++x)
            changed += WM_TEST_BENCH::pixel(x, y) != before[i++] ? 1 : 0;
    EXPECT_GT(changed, 20);
    delete dialog;
}

// show redraws a shown dialog only when more than 500 ms passed since the
// last immediate draw of any progress dialog; a hidden one always comes up.
TEST_F(ProgressDialog, RedrawsAreHeldToOneEvery500Milliseconds)
{
    DUVA_PROGRESS_BAR_DIALOG* dialog = make("Writing players", 19, false);
    // Building the dialog drew it at once and so set the tick from which the 500 ms are counted.
    ASSERT_EQ(progress_dialog_redraw_tick, BENCH_CLOCK::now_ms);
    struct CASE {
        uint32_t after_ms;  // since the previous step
        bool redrawn;
    };
    // The waits add up until a redraw: 100, 500 and 501 ms after the last one. At exactly 500
    // nothing is drawn, at 501 it is, and the count starts again, which the second half of the
    // list shows.
    const CASE steps[] = {{100, false}, {400, false}, {1, true}, {100, false}, {400, false}, {1, true}};
    for (const CASE& step : steps) {
        BENCH_CLOCK::now_ms += step.after_ms;
        // Emptied before each call, so that the count afterwards tells of this show alone.
        wm_clear_dirty_rects();
        dialog->show(false);
        EXPECT_EQ(wm_state.dirty_count > 0, step.redrawn) << "at +" << step.after_ms;
    }
    // An immediate draw of another progress dialog counts too.
    BENCH_CLOCK::now_ms += 600;
    // After 600 ms the first dialog would be free to redraw, but building this one draws at once
    // and sets the shared tick. The show 100 ms later is therefore held back.
    DUVA_PROGRESS_BAR_DIALOG* other = make(nullptr, 0, false);
    BENCH_CLOCK::now_ms += 100;
    wm_clear_dirty_rects();
    dialog->show(false);
    EXPECT_EQ(wm_state.dirty_count, 0);
    delete other;

    // The clock is not moved here, so the 500 ms have not passed: the dialog comes up only because
    // it was hidden. The list is cleared after hide so that it counts what show marks.
    dialog->hide(false, false);
    wm_clear_dirty_rects();
    dialog->show(false);
    EXPECT_TRUE(dialog->shown) << "a hidden dialog is shown at once";
    EXPECT_GT(wm_state.dirty_count, 0);
    delete dialog;
}

// ---- Cancelling -------------------------------------------------------------------------------

TEST_F(ProgressDialog, EscapeCancelsOnlyACancellableDialogAndOnlyOnce)
{
    EXPECT_FALSE(progress_bar_dialog_cancelled()) << "no dialog";
    struct CASE {
        bool cancellable;
        bool escape;
        bool cancelled;
    };
    // All four pairs of the two flags; only a cancellable dialog together with Escape gives a
    // cancel.
    const CASE cases[] = {{true, true, true}, {false, true, false}, {true, false, false}, {false, false, false}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::string(c.cancellable ? "cancellable" : "not cancellable") +
                     (c.escape ? ", Escape" : ", no key"));
        open(make("Copying", 5, c.cancellable));
        // The poll pumps events only when more than 300 ms have passed since the last pump.
        // Without this step the Escape could stay unread in the queue.
        BENCH_CLOCK::now_ms += 1000;
        last_key = -1;
        if (c.escape)
            WM_TEST_BENCH::press(SDLK_ESCAPE);
        // The first call reports the cancel and clears it, so a loop that asks twice for one key
        // press gets true once. The order of these two checks matters.
        EXPECT_EQ(progress_bar_dialog_cancelled(), c.cancelled);
        EXPECT_FALSE(progress_bar_dialog_cancelled()) << "a cancel counts once";
        if (c.cancellable) {
            EXPECT_EQ(last_key, -1) << "the Escape is used up";
        } else if (c.escape) {
            // 27 is the key code of Escape. The poll reads the key for a dialog that cannot be
            // cancelled too, but leaves it in last_key.
            EXPECT_EQ(last_key, 27) << "left for whoever waits for it";
        }
        // Closed before the next round, where open would overwrite the pointer to this dialog.
        app_close_progress_dialog();
    }
    last_key = -1;
}

TEST_F(ProgressDialog, TheCancelPollPumpsAtMostEvery300Milliseconds)
{
    open(make("Copying", 5, true));
    // Moves the clock well past the limit, so that the first poll is sure to pump and sets the
    // tick the rest is measured from.
    BENCH_CLOCK::now_ms += 1000;
    EXPECT_FALSE(progress_bar_dialog_cancelled());
    EXPECT_EQ(last_pump_tick, BENCH_CLOCK::now_ms);
    const uint32_t pumped = last_pump_tick;
    // Exactly 300 ms after the pump is still too early; the one millisecond added below makes it
    // 301, and the poll pumps again.
    BENCH_CLOCK::now_ms += 300;
    EXPECT_FALSE(progress_bar_dialog_cancelled());
    EXPECT_EQ(last_pump_tick, pumped);
    BENCH_CLOCK::now_ms += 1;
    EXPECT_FALSE(progress_bar_dialog_cancelled());
    EXPECT_EQ(last_pump_tick, BENCH_CLOCK::now_ms);
}

// The button is seen by the input step that each new message runs.
TEST_F(ProgressDialog, AClickOnTheCancelButtonCancelsOnce)
{
    DUVA_PROGRESS_BAR_DIALOG* dialog = open(make("Copying", 5, true));
    const WM_BUTTON* button = dialog->cancel_button;
    // The pointer must be over the button before the press, so it is moved to the button's middle
    // first.
    WM_TEST_BENCH::move_mouse(button->x + button->width / 2, button->y + button->height / 2);
    WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
    dialog->set_message("Copying file 1", true);
    EXPECT_FALSE(progress_bar_dialog_cancelled()) << "a press alone does not cancel";
    // The click is complete with the release over the same button. The message set next runs the
    // input step that sees it, and the poll after it reports the cancel once.
    WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
    dialog->set_message("Copying file 2", true);
    EXPECT_TRUE(progress_bar_dialog_cancelled());
    EXPECT_FALSE(progress_bar_dialog_cancelled());
    // One more input step with the mouse button up must not turn the old click into a second
    // cancel.
    dialog->set_message("Copying file 3", true);
    EXPECT_FALSE(progress_bar_dialog_cancelled());
}

TEST_F(ProgressDialog, TheCallbackReportsWhatItCannotUse)
{
    // Static, so that the lambda below can reach it without a capture. It lives on after the test
    // and is therefore emptied at the start.
    static std::vector<std::string> shown;
    shown.clear();
    // Keeps the text of each box and answers OK at once, so that no box waits for a user.
    set_message_box_answer_provider([](const char*, const char* text) {
        shown.emplace_back(text);
        return int(MESSAGE_BOX_ANSWER_OK);
    });
    DUVA_PROGRESS_BAR_DIALOG* dialog = make("Copying", 5, true);
    struct CASE {
        WM_SCREEN_OBJECT* object;
        void* target;
        int32_t code;
        const char* report;  // null: none
        bool cancels;
    };
    // The object is checked first, then the dialog. Code 2 comes with both valid and is passed
    // over without a report; code 1 alone sets the cancel flag.
    const CASE cases[] = {
        {nullptr, dialog, 1, "DUVA_PROGRESS_BAR_DIALOG::handle_callback - invalid object", false},
        {dialog->cancel_button, nullptr, 1, "DUVA_PROGRESS_BAR_DIALOG::handle_callback - invalid dialog", false},
        {dialog->cancel_button, dialog, 2, nullptr, false},
        {dialog->cancel_button, dialog, 1, nullptr, true},
    };
    for (const CASE& c : cases) {
        shown.clear();
        // Set back for each case, or a cancel from one case would show in the next.
        dialog->cancel_requested = 0;
        // The return value is 0 in each case, so a caller cannot tell from it whether the cancel
        // was taken; the flag tells.
        EXPECT_EQ(DUVA_PROGRESS_BAR_DIALOG::handle_callback(c.object, c.target, c.code), 0);
        EXPECT_EQ(shown, c.report ? std::vector<std::string>{c.report} : std::vector<std::string>{});
        EXPECT_EQ(dialog->cancel_requested != 0, c.cancels) << c.code;
    }
    delete dialog;
}

// ---- The application's dialog -------------------------------------------------------------------

TEST_F(ProgressDialog, TheApplicationsDialogIsOpenedReusedAndClosed)
{
    // From here on the platform's progress calls reach the application's dialog.
    register_progress_dialog_hooks();
    step_progress_bar();
    close_progress_bar_dialog();  // harmless without a dialog
    EXPECT_EQ(progress_bar_dialog, nullptr);

    open_progress_bar_dialog("Please wait, saving database...", "Initializing", 19, true);
    DUVA_PROGRESS_BAR_DIALOG* dialog = progress_bar_dialog;
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(wm_state.popups.contains(dialog));
    EXPECT_STREQ(dialog->get_title(), "PLEASE WAIT, SAVING DATABASE...");
    EXPECT_STREQ(dialog->message_label->get_text(), "Initializing");
    int16_t cached = -1;
    EXPECT_EQ(dialog->width, get_skin_constant(CONSTANT_PROGRESS_BAR_DIALOG_WIDTH, &wm_skin, &cached));
    // The skin gives the height without a cancel button; the 40 for its row come on top, as with a
    // dialog made directly.
    EXPECT_EQ(dialog->height, get_skin_constant(CONSTANT_PROGRESS_BAR_DIALOG_HEIGHT, &wm_skin, &cached) + 40);
    ASSERT_NE(dialog->cancel_button, nullptr);
    for (int32_t i = 0; i < 3; ++i)
        step_progress_bar();
    EXPECT_EQ(dialog->bar->position, 3);

    // Open again: the same dialog for the next phase, its cancel button kept.
    open_progress_bar_dialog("Loading", "Reading teams", 7, false);
    EXPECT_EQ(progress_bar_dialog, dialog);
    EXPECT_STREQ(dialog->get_title(), "LOADING");
    EXPECT_STREQ(dialog->message_label->get_text(), "Reading teams");
    EXPECT_EQ(dialog->bar->maximum, 7);
    EXPECT_EQ(dialog->bar->position, 0);
    // The second open asks for no cancel, yet the button stays: a dialog in use takes over title,
    // message and maximum and starts its bar at 0, but its parts are not built anew.
    EXPECT_NE(dialog->cancel_button, nullptr);
    // Nine steps for a maximum of 7: the last two must leave the bar where it is.
    for (int32_t i = 0; i < 9; ++i)
        step_progress_bar();
    EXPECT_EQ(dialog->bar->position, 7) << "the bar stops at its maximum";

    clear_progress_bar_hints();
    EXPECT_STREQ(dialog->get_hint_text(), "");
    close_progress_bar_dialog();
    EXPECT_EQ(progress_bar_dialog, nullptr);
    // Closing must also take the dialog out of the popup list, not just clear the pointer.
    EXPECT_EQ(wm_state.popups.count(), 0);
}

TEST_F(ProgressDialog, WithoutADisplayNothingOpens)
{
    register_progress_dialog_hooks();
    server_mode_no_display = true;
    open_progress_bar_dialog("Saving", "Initializing", 19, false);
    // A loop on a server still calls step, so this must do nothing when no dialog was opened.
    step_progress_bar();
    // The flag is global and goes back before the checks, so that TearDown and later tests run
    // with a display again.
    server_mode_no_display = false;
    EXPECT_EQ(progress_bar_dialog, nullptr);
    EXPECT_EQ(wm_state.popups.count(), 0);
}

// A folder copy reaches the dialog through the platform's hooks: it shows
// its progress in the message line and stops on the dialog's cancel.
TEST_F(ProgressDialog, AFolderCopyOpensStepsAndClosesIt)
{
    register_progress_dialog_hooks();
    FOLDER source, target;
    const fs::path from = root / "from", to = root / "to";
    fs::create_directories(from / "inner");
    // The files are empty; only their names matter here. The folder "inner" is made first, as
    // fopen does not create folders.
    for (const char* name : {"a.txt", "b.txt", "inner/c.txt"})
        std::fclose(std::fopen((from / name).c_str(), "w"));
    fs::create_directories(to);
    ASSERT_TRUE(source.set_path_if_exists(from.c_str()));
    ASSERT_TRUE(target.set_path_if_exists(to.c_str()));

    open_progress_bar_dialog("Copying", "Starting", 2, true);
    DUVA_PROGRESS_BAR_DIALOG* dialog = progress_bar_dialog;
    ASSERT_NE(dialog, nullptr);
    // Taken after the dialog is open, so that its own draws are not counted as the copy's.
    const size_t presented = bench.presented.size();
    EXPECT_EQ(copy_tree(&source, &target, false, false), COPY_TREE_DONE);
    // Only the first 16 characters are compared, up to and including the opening quote; the
    // folder's name follows.
    EXPECT_EQ(std::strncmp(dialog->message_label->get_text(), "Copying folder '", 16), 0)
        << dialog->message_label->get_text();
    EXPECT_GT(bench.presented.size(), presented) << "the copy's progress is on the screen at once";
    step_progress_bar();
    // One step after the copy gives 1, so the copy itself only wrote messages and left the bar at
    // 0.
    EXPECT_EQ(dialog->bar->position, 1);
    EXPECT_TRUE(fs::exists(to / "inner" / "c.txt"));

    // The cancel button was clicked: the next copy stops and keeps its target.
    dialog->cancel_requested = 1;
    const fs::path again = root / "again";
    fs::create_directories(again);
    FOLDER second;
    ASSERT_TRUE(second.set_path_if_exists(again.c_str()));
    EXPECT_EQ(copy_tree(&source, &second, false, false), COPY_TREE_CANCELLED);
    EXPECT_FALSE(progress_bar_dialog_cancelled()) << "the copy used the cancel up";

    close_progress_bar_dialog();
    EXPECT_EQ(progress_bar_dialog, nullptr);
    // The files of the first, finished copy are still there after the second was cancelled and the
    // dialog closed.
    EXPECT_TRUE(fs::exists(to / "a.txt"));
}

}  // namespace
