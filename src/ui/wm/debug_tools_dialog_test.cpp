/*
 * Drives the debug streams dialog with simulated mouse input and checks it against the program's
 * real debug streams. The fixture saves the flags of the streams, adds a fresh dialog as a popup
 * and runs frames until it has settled; afterwards the flags are put back. The tests then click at
 * the screen positions of rows and boxes, and compare three things that have to agree: the flags
 * in the stream, the ticked boxes and the selected row's look.
 */
#include "ui/wm/debug_tools_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/debug_stream.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::WM_TEST_BENCH;

// Tells when it is deleted.
class COUNTED_DEBUG_TOOLS_DIALOG : public WM_DEBUG_TOOLS_DIALOG {
public:
    explicit COUNTED_DEBUG_TOOLS_DIALOG(int32_t* deleted_count) : deleted(deleted_count) {}
    ~COUNTED_DEBUG_TOOLS_DIALOG() override { ++*deleted; }
    // Points at the fixture's counter, which can still be read once the dialog is gone.
    int32_t* deleted;
};

class DebugToolsDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests use streams 0, 1 and 2 by index, so fewer than three ends the set-up here,
        // before a dialog exists.
        ASSERT_GE(get_debug_stream_count(), 3);
        for (int32_t i = 0; i < get_debug_stream_count(); ++i)
            saved_flags.push_back(get_debug_stream(i)->flags);
        WM_TEST_BENCH::step_clock(10);
        dialog = new COUNTED_DEBUG_TOOLS_DIALOG(&deleted);
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        settle();
    }
    void TearDown() override
    {
        // The streams are the process's own: put back what the test changed.
        for (int32_t i = 0; i < int32_t(saved_flags.size()); ++i)
            get_debug_stream(i)->flags = saved_flags[std::size_t(i)];
    }
    // Lets the opening fade finish.
    void settle()
    {
        // The close test uses the same wait for the closing fade, so the frames must cover either
        // animation.
        for (int32_t i = 0; i < 60; ++i)
            bench.frame();
    }
    // Clicks a place, not an object: the pointer goes to the centre (x 100, width 21 gives 110),
    // so a hidden object gets the click only if it is still hit there. Move, press and release
    // each get their own frame, because the dialog compares the button's state with that of its
    // previous pass.
    static void click(const WM_SCREEN_OBJECT* object)
    {
        WM_TEST_BENCH::move_mouse(object->x + object->width / 2, object->y + object->height / 2);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        WM_TEST_BENCH::frame();
    }
    WM_SCREEN_OBJECT* row(int32_t r) const { return dialog->list_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r}); }
    // Position i in the dialog's boxes belongs to position i in wm_debug_tools_flags, so the text
    // is looked up there. An unknown text gives null.
    WM_CHECK_BOX* box(const char* text) const
    {
        for (int32_t i = 0; i < WM_DEBUG_TOOLS_FLAG_COUNT; ++i)
            if (std::strcmp(wm_debug_tools_flags[i].text, text) == 0)
                return dialog->boxes[i];
        return nullptr;
    }
    // The bits the ticked boxes stand for.
    uint16_t ticked() const
    {
        // Builds the flags from the boxes alone: with only the boxes for 0x1, 0x4 and 0x20 ticked
        // the result is 0x25. Comparing it with a stream's flags shows whether the two agree.
        uint16_t bits = 0;
        for (int32_t i = 0; i < WM_DEBUG_TOOLS_FLAG_COUNT; ++i)
            if (dialog->boxes[i] && dialog->boxes[i]->is_checked())
                bits |= wm_debug_tools_flags[i].bit;
        return bits;
    }
    bool highlighted(int32_t r) const { return dialog->list_grid->rows[r]->highlighted != 0; }
    uint32_t ink(int32_t r) const { return static_cast<WM_BUTTON*>(row(r))->text_colour; }

    WM_TEST_BENCH bench;
    // Entry i belongs to stream i. The restoring loop runs over this vector's size, so a set-up
    // that stopped early restores nothing.
    std::vector<uint16_t> saved_flags;
    int32_t deleted = 0;
    COUNTED_DEBUG_TOOLS_DIALOG* dialog = nullptr;
};

TEST_F(DebugToolsDialog, ListsEveryStreamAndFitsItsControlsInside)
{
    EXPECT_STREQ(dialog->get_title(), "Debug Streams");
    EXPECT_EQ(dialog->width, 500);
    EXPECT_EQ(dialog->height, 400);
    ASSERT_EQ(dialog->list_grid->row_count, get_debug_stream_count());
    for (int32_t r = 0; r < get_debug_stream_count(); ++r)
        EXPECT_STREQ(static_cast<WM_BUTTON*>(row(r))->get_text(), get_debug_stream(r)->name);
    EXPECT_FALSE(dialog->flags_grid->shown) << "no stream is selected yet";
    EXPECT_EQ(dialog->selected, -1);
    // The list, the options and every box lie in the client area, one
    // above the other.
    const WM_SCREEN_OBJECT* client = dialog->client_area;
    for (const WM_SCREEN_OBJECT* part : {static_cast<WM_SCREEN_OBJECT*>(dialog->list_grid),
                                         static_cast<WM_SCREEN_OBJECT*>(dialog->flags_grid)}) {
        // x + width is the first column past the part, so equality with the client area's edge
        // still counts as inside. The options are hidden at this point but must already have their
        // place.
        EXPECT_GE(part->x, client->x);
        EXPECT_LE(part->x + part->width, client->x + client->width);
        EXPECT_GE(part->y, client->y);
        EXPECT_LE(part->y + part->height, client->y + client->height);
    }
    EXPECT_LE(dialog->list_grid->y + dialog->list_grid->height, dialog->flags_grid->y);
    for (WM_CHECK_BOX* each : dialog->boxes)
        ASSERT_NE(each, nullptr);
}

// Every box, clicked through the mouse, flips its own bit of the selected
// stream and no other, at once; a second click flips it back.
TEST_F(DebugToolsDialog, EachBoxSwitchesItsOwnBitOfTheSelectedStream)
{
    // The expected pairs are spelled out here instead of being read from wm_debug_tools_flags, so
    // two swapped entries in that table make the test fail.
    const struct {
        const char* text;
        uint16_t bit;
    } cases[] = {
        {"Write to console", 0x1},         {"Write to popup", 0x2},           {"Write to file", 0x4},
        {"Truncate file on first write", 0x8}, {"Keep file open", 0x10},      {"Write file header", 0x20},
        {"Write stream name", 0x40},       {"Write code location", 0x80},     {"Trigger a breakpoint", 0x100},
        {"Rolling backup for files", 0x200}, {"Write timestamp", 0x800},      {"Save config on close", 0x400},
    };
    DEBUG_STREAM* stream = get_debug_stream(1);
    // 0x25 is 0x1, 0x4 and 0x20, so the loop meets boxes that start ticked as well as boxes that
    // start unticked.
    stream->flags = 0x25;
    click(row(1));
    ASSERT_EQ(dialog->selected, 1);
    ASSERT_TRUE(dialog->flags_grid->shown);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        WM_CHECK_BOX* target = box(c.text);
        // Stops the test before click would follow a null pointer.
        ASSERT_NE(target, nullptr);
        click(target);
        // Exclusive or covers both directions: bit 0x4 was set and gives 0x21, bit 0x2 was clear
        // and gives 0x27.
        EXPECT_EQ(stream->flags, 0x25 ^ c.bit);
        EXPECT_EQ(ticked(), stream->flags) << "the boxes show the stream";
        click(target);
        EXPECT_EQ(stream->flags, 0x25);
        EXPECT_EQ(ticked(), 0x25);
    }
    EXPECT_EQ(get_debug_stream(0)->flags, saved_flags[0]) << "other streams untouched";
}

TEST_F(DebugToolsDialog, UntickingWriteToFileLeavesTheOtherBits)
{
    DEBUG_STREAM* stream = get_debug_stream(2);
    stream->flags = 0x25;
    click(row(2));
    EXPECT_EQ(ticked(), 0x25);
    click(box("Write to file"));
    // 0x25 without 0x4 leaves 0x21, so 0x1 and 0x20 have survived.
    EXPECT_EQ(stream->flags, 0x21);
    click(box("Write to file"));
    EXPECT_EQ(stream->flags, 0x25);
}

// A box reached without a selection (the options are hidden then) changes
// no stream and shows unticked again.
TEST_F(DebugToolsDialog, ABoxWithoutASelectionChangesNothing)
{
    // Clicks where the hidden boxes lie reach none of them.
    for (WM_CHECK_BOX* each : dialog->boxes) {
        click(each);
        EXPECT_FALSE(each->is_checked());
    }
    for (int32_t i = 0; i < get_debug_stream_count(); ++i)
        EXPECT_EQ(get_debug_stream(i)->flags, saved_flags[std::size_t(i)]) << "stream " << i;
    // A box that reports anyway changes nothing either.
    for (int32_t i = 0; i < WM_DEBUG_TOOLS_FLAG_COUNT; ++i) {
        // Calling toggle directly skips the mouse and the hit test, so the dialog's own handling
        // of a missing selection is what gets tested.
        dialog->boxes[i]->toggle();
        EXPECT_FALSE(dialog->boxes[i]->is_checked());
    }
    for (int32_t i = 0; i < get_debug_stream_count(); ++i)
        EXPECT_EQ(get_debug_stream(i)->flags, saved_flags[std::size_t(i)]) << "stream " << i;
    // Deselecting brings the same state back.
    click(row(0));
    // The first click on row 0 selects it, this one deselects it.
    click(row(0));
    const uint16_t before = get_debug_stream(0)->flags;
    box("Write to console")->toggle();
    EXPECT_EQ(get_debug_stream(0)->flags, before);
}

TEST_F(DebugToolsDialog, TheSelectedRowClickedTwiceDeselectsThenSelects)
{
    // The two streams get different flags, so boxes left over from the other row would be noticed.
    get_debug_stream(0)->flags = 0x41;
    get_debug_stream(2)->flags = 0x804;
    // Each step starts from the state the step before it left, so the order of the entries
    // matters.
    struct STEP {
        int32_t clicked_row;
        int16_t selected;
        bool options_shown;
        uint16_t boxes;
    } steps[] = {
        {2, 2, true, 0x804},
        {2, -1, false, 0},
        {2, 2, true, 0x804},
        {0, 0, true, 0x41},   // another row moves the selection
        {0, -1, false, 0},
    };
    for (const STEP& step : steps) {
        SCOPED_TRACE(testing::Message() << "row " << step.clicked_row << " to " << step.selected);
        click(row(step.clicked_row));
        EXPECT_EQ(dialog->selected, step.selected);
        EXPECT_EQ(dialog->flags_grid->shown != 0, step.options_shown);
        EXPECT_EQ(ticked(), step.boxes);
        for (int32_t r = 0; r < dialog->list_grid->row_count; ++r) {
            // With selected at -1 no row number matches, so every row must be plain and in the
            // normal colour.
            EXPECT_EQ(highlighted(r), r == step.selected) << "row " << r;
            EXPECT_EQ(ink(r), r == step.selected ? dialog->selected_colour : dialog->normal_colour) << "row " << r;
        }
    }
}

TEST_F(DebugToolsDialog, CloseEndsAndDeletesTheDialog)
{
    WM_SCREEN_OBJECT* close = nullptr;
    for (int32_t i = 0; i < dialog->client_area->children.count(); ++i) {
        auto* child = dialog->client_area->children.at(i);
        // The kind is checked first because the cast to WM_BUTTON is unchecked, and the client
        // area also holds the grids.
        if (child->has_kind(WM_KIND_BUTTON) && std::strcmp(static_cast<WM_BUTTON*>(child)->get_text(), "Close") == 0)
            close = child;
    }
    ASSERT_NE(close, nullptr);
    click(close);
    // The click only starts the close; the popup is removed and deleted in the frames that follow.
    settle();
    EXPECT_EQ(deleted, 1);
    EXPECT_FALSE(wm_state.popups.contains(dialog));
}

}  // namespace
