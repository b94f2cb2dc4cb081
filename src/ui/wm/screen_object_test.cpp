/*
 * Checks the window manager's drawing and input bookkeeping: the dirty-rectangle table, blink
 * bits, focus and capture, child offsets, list walks and redraw on a changed value. The tests call
 * the real functions and then read the global wm_state directly, so its state carries over from
 * one step to the next. For that reason the table is emptied before each test and again between
 * steps wherever a count is compared. Rectangles have inclusive edges throughout.
 */
#include "ui/wm/screen_object.h"

#include <gtest/gtest.h>

#include <set>

#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::BOX;
using wm_test::WM_TEST_BENCH;

class ScreenObjects : public ::testing::Test {
protected:
    // wm_state is global and outlives a test, so rectangles left by an earlier one would otherwise
    // be counted here.
    void SetUp() override { wm_clear_dirty_rects(); }

    // Copies the used part of the table, so the result stays fixed while later calls change the
    // table.
    static std::vector<WM_DIRTY_RECT> dirty()
    {
        return {wm_state.dirty, wm_state.dirty + wm_state.dirty_count};
    }

    WM_TEST_BENCH bench;
};

bool same(const WM_DIRTY_RECT& a, const WM_DIRTY_RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Each case starts from an empty table.
TEST_F(ScreenObjects, DirtyRectanglesWithin32PixelsMergeAndContainedOnesAddNothing)
{
    struct CASE {
        const char* name;
        std::vector<WM_DIRTY_RECT> added;
        std::vector<WM_DIRTY_RECT> table;
    };
    // Distance is the next left edge minus the previous right edge: 40 - 9 = 31 merges, 41 - 9 =
    // 32 does not. In the chain case 160..170 lies 21 from 100..139 and 30 from 200..209, so all
    // three become 100..209, while 0..9 is 91 away and stays.
    const CASE cases[] = {
        {"31 apart merge", {{0, 0, 9, 9}, {40, 0, 49, 9}}, {{0, 0, 49, 9}}},
        {"32 apart stay apart", {{0, 0, 9, 9}, {41, 0, 50, 9}}, {{0, 0, 9, 9}, {41, 0, 50, 9}}},
        {"below, 31 apart", {{0, 0, 9, 9}, {0, 40, 9, 49}}, {{0, 0, 9, 49}}},
        {"contained adds nothing", {{0, 0, 99, 99}, {10, 10, 20, 20}}, {{0, 0, 99, 99}}},
        {"containing absorbs", {{10, 10, 20, 20}, {0, 0, 99, 99}}, {{0, 0, 99, 99}}},
        // The union reaches a third entry: the search starts again.
        {"chain", {{0, 0, 9, 9}, {200, 0, 209, 9}, {100, 0, 139, 9}, {160, 0, 170, 9}}, {{0, 0, 9, 9}, {100, 0, 209, 9}}},
    };
    for (const CASE& c : cases) {
        wm_clear_dirty_rects();
        for (const WM_DIRTY_RECT& r : c.added)
            wm_add_dirty_rect(r.left, r.top, r.right, r.bottom);
        const std::vector<WM_DIRTY_RECT> table = dirty();
        // The sizes are compared first; the loop below then looks for each expected rectangle
        // anywhere, so the order of the entries does not matter.
        ASSERT_EQ(table.size(), c.table.size()) << c.name;
        for (const WM_DIRTY_RECT& expected : c.table) {
            bool found = false;
            for (const WM_DIRTY_RECT& entry : table)
                found = found || same(entry, expected);
            EXPECT_TRUE(found) << c.name << ": " << expected.left << "," << expected.top << "," << expected.right
                               << "," << expected.bottom;
        }
    }
}

TEST_F(ScreenObjects, AFullTableWidensItsFirstEntryAndAPassMarksNothing)
{
    // The rectangles stand 60 apart and are 3 pixels wide, which leaves distances of 58 and merges
    // nothing. The first 128 fill the table; the last one, i = 128, lies at x = 0, y = 480 and has
    // to go into entry 0, which grows to 0,0..2,482.
    for (int32_t i = 0; i < 129; ++i) {
        const int32_t x = (i % 16) * 60, y = (i / 16) * 60;
        wm_add_dirty_rect(x, y, x + 2, y + 2);
    }
    ASSERT_EQ(wm_state.dirty_count, 128);
    const WM_DIRTY_RECT first = wm_state.dirty[0];
    EXPECT_TRUE(same(first, {0, 0, 2, 8 * 60 + 2})) << first.right << " " << first.bottom;

    wm_clear_dirty_rects();
    // An index other than -1 stands for a paint pass under way, during which adding is ignored. It
    // is put back to -1 because the state is shared with the later tests.
    wm_state.dirty_index = 0;
    wm_add_dirty_rect(0, 0, 5, 5);
    wm_state.dirty_index = -1;
    EXPECT_EQ(wm_state.dirty_count, 0) << "painting never marks";
}

TEST_F(ScreenObjects, InvalidateClipsToTheScreenAndSkipsCanvases)
{
    // The right edge is -10 + 30 - 1 = 19 and the bottom 5 + 10 - 1 = 14; only the left edge needs
    // clipping, to 0.
    BOX left(-10, 5, 30, 10, 0);
    WM_SCREEN_OBJECT::invalidate(&left);
    ASSERT_EQ(wm_state.dirty_count, 1);
    EXPECT_TRUE(same(wm_state.dirty[0], {0, 5, 19, 14}));

    wm_clear_dirty_rects();
    // Unclipped this would end at 1099,859; the expected corner is the last pixel of a 1024 by 768
    // screen.
    BOX corner(1000, 760, 100, 100, 0);
    WM_SCREEN_OBJECT::invalidate(&corner);
    EXPECT_TRUE(same(wm_state.dirty[0], {1000, 760, 1023, 767}));

    wm_clear_dirty_rects();
    BOX canvas(4096, 0, 30, 30, 0);
    WM_SCREEN_OBJECT::invalidate(&canvas);
    wm_invalidate_all(&canvas);
    wm_invalidate_rect(0, 0, 10, 10, &canvas);
    EXPECT_EQ(wm_state.dirty_count, 0);

    struct CANVAS_CASE {
        int32_t x, y, canvas;
    };
    // Each canvas spans 4096 units on an axis, and the number is eight times the x step plus the y
    // step: 4096,8192 gives 8 + 2 = 10, and 0x7000,0x7000 gives 56 + 7 = 63. A negative coordinate
    // on either axis gives 0, the screen.
    const CANVAS_CASE canvases[] = {{0, 0, 0},        {4095, 4095, 0}, {4096, 0, 8}, {0, 4096, 1},
                                    {4096, 8192, 10}, {-1, 4096, 0},   {4096, -5, 0}, {0x7000, 0x7000, 63}};
    for (const CANVAS_CASE& c : canvases)
        EXPECT_EQ(wm_canvas_of(c.x, c.y), c.canvas) << c.x << "," << c.y;
}

TEST_F(ScreenObjects, KindTableHasOneDistinctBitPerClass)
{
    std::set<uint64_t> bits;
    for (int32_t i = 0; i < wm_kind_table_count; ++i) {
        const uint64_t bit = wm_kind_table[i].bit;
        // Clearing the lowest set bit leaves 0 unless a second bit is set; the insert below then
        // fails for a bit that two classes share.
        EXPECT_EQ(bit & (bit - 1), 0u) << wm_kind_table[i].class_name;
        EXPECT_TRUE(bits.insert(bit).second) << wm_kind_table[i].class_name;
    }
    WM_MANAGER manager;
    EXPECT_TRUE(manager.has_kind(WM_KIND_MANAGER));
    EXPECT_FALSE(manager.accepts_focus());
}

TEST_F(ScreenObjects, BlinkBitsToggleAtTheirPeriods)
{
    EXPECT_EQ(wm_blink_flags_at(0), 0);
    EXPECT_EQ(wm_blink_flags_at(49), 0);
    EXPECT_EQ(wm_blink_flags_at(50), 0x01);
    // At 125 the lowest bit has already flipped twice, at 50 and 100, and is clear again, so only
    // the second bit shows.
    EXPECT_EQ(wm_blink_flags_at(125), 0x02);
    EXPECT_EQ(wm_blink_flags_at(2000), 0x20);
    // 0x20 came on at 2000 and stays on until 4000, so it overlaps 0x10 here.
    EXPECT_EQ(wm_blink_flags_at(3000), 0x30);
    EXPECT_EQ(wm_blink_flags_at(8000) & 0x80, 0x80);
    EXPECT_EQ(wm_blink_flags_at(16000) & 0x80, 0);
    EXPECT_EQ(wm_blink_flags_at(2000) & 0x20, 0x20);
    EXPECT_EQ(wm_blink_flags_at(4000) & 0x20, 0);
}

TEST_F(ScreenObjects, TakingTheFocusCallsTheOldCallbackFirst)
{
    // Static because a lambda without captures can only reach static storage; cleared because its
    // content would survive a repeated run.
    static std::vector<int32_t> calls;
    calls.clear();
    auto record = [](WM_SCREEN_OBJECT* object, int32_t data) {
        // The tens digit names the object and the units digit tells whether it holds the focus
        // during the call: 11 is the first object gaining it, 10 the same one after losing it, 21
        // the second gaining it.
        calls.push_back(data * 10 + (wm_state.focus == object ? 1 : 0));
    };
    BOX first(0, 0, 10, 10, 0, true), second(20, 0, 10, 10, 0, true), hidden(40, 0, 10, 10, 0, true), refuses(60, 0, 10, 10, 0);
    first.focus_callback = second.focus_callback = record;
    first.focus_data = 1;
    second.focus_data = 2;
    hidden.hide(false, false);

    first.take_focus();
    second.take_focus();
    EXPECT_EQ(calls, (std::vector<int32_t>{11, 10, 21})) << "the old object hears first, after the focus moved";
    // A hidden object, one that takes no focus and the one already focused: none of the three
    // requests may move the focus or run a callback.
    hidden.take_focus();
    refuses.take_focus();
    second.take_focus();
    EXPECT_EQ(wm_state.focus, &second);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(ScreenObjects, DeletingTheFocusAndCaptureObjectsLetsGoOfThem)
{
    // Starts as a non-null dummy that is never dereferenced, so finding null later proves that the
    // callback ran.
    static WM_SCREEN_OBJECT* focus_seen_in_callback = reinterpret_cast<WM_SCREEN_OBJECT*>(1);
    auto* box = new BOX(0, 0, 10, 10, 0, true);
    box->focus_callback = [](WM_SCREEN_OBJECT*, int32_t) { focus_seen_in_callback = wm_state.focus; };
    box->take_focus();
    wm_state.capture = box;
    delete box;
    EXPECT_EQ(wm_state.focus, nullptr);
    EXPECT_EQ(focus_seen_in_callback, nullptr) << "the focus is cleared before the callback runs";
    EXPECT_EQ(wm_state.capture, nullptr);
}

TEST_F(ScreenObjects, MovingResizingAndChildrenKeepTheirOffsets)
{
    WM_MANAGER parent;
    auto* child = new BOX(5, 6, 10, 10, 0);
    // The parent moves before it gets the child, so add_child itself has to turn the child's
    // offset 5,6 into the screen position 105,106.
    parent.move_to(100, 100);
    parent.add_child(child, true);
    EXPECT_EQ(child->x, 105);
    EXPECT_EQ(child->y, 106);
    parent.move_to(200, 100);
    EXPECT_EQ(child->x, 205);

    wm_clear_dirty_rects();
    child->move_to(205, 106);
    EXPECT_EQ(wm_state.dirty_count, 0) << "no move, no redraw";
    // With fixed_size set, resize must neither change the size nor mark anything.
    child->fixed_size = 1;
    child->resize(50, 50, false);
    EXPECT_EQ(child->width, 10);
    EXPECT_EQ(wm_state.dirty_count, 0);

    // Removal turns 205 back into the offset 205 - 200 = 5 and hides the child; the test then owns
    // it and deletes it.
    parent.remove_child(child, false, true);
    EXPECT_EQ(child->x, 5) << "relative again";
    EXPECT_FALSE(child->shown);
    delete child;
}

// Popups and children stay walkable while entries leave under a walk.
TEST_F(ScreenObjects, ObjectListWalksSurviveRemovals)
{
    WM_OBJECT_LIST list;
    BOX a(0, 0, 1, 1, 0), b(0, 0, 1, 1, 0), c(0, 0, 1, 1, 0), d(0, 0, 1, 1, 0);
    for (WM_SCREEN_OBJECT* o : {&a, &b, &c, &d})
        list.append(o);
    std::vector<WM_SCREEN_OBJECT*> seen;
    {
        WM_OBJECT_LIST::WALK walk(list);
        while (WM_SCREEN_OBJECT* o = walk.next()) {
            seen.push_back(o);
            // At b the walk loses one entry already passed and the very one it would visit next;
            // it must go on to d.
            if (o == &b) {
                list.remove(&a);
                list.remove(&c);
            }
        }
    }
    EXPECT_EQ(seen, (std::vector<WM_SCREEN_OBJECT*>{&a, &b, &d}));
    seen.clear();
    list.append(&a);
    {
        // The list is now b, d, a. The second argument makes the walk run backwards, and each
        // entry is removed right after it was returned.
        WM_OBJECT_LIST::WALK walk(list, true);
        while (WM_SCREEN_OBJECT* o = walk.next()) {
            seen.push_back(o);
            list.remove(o);
        }
    }
    EXPECT_EQ(seen, (std::vector<WM_SCREEN_OBJECT*>{&a, &d, &b}));
    EXPECT_TRUE(list.empty());
}

}  // namespace

// A field set to what it holds already draws nothing; a new value redraws a
// shown widget only.
TEST_F(ScreenObjects, ANewValueRedrawsAShownWidgetAndTheSameValueNothing)
{
    struct CASE {
        bool shown;
        uint32_t before, after;
        bool changed;
        int16_t dirty_rects;
    };
    const CASE cases[] = {
        {true, 0xFF000000u, 0xFFFFFFFFu, true, 1},
        {true, 0xFFFFFFFFu, 0xFFFFFFFFu, false, 0},
        {false, 0xFF000000u, 0xFFFFFFFFu, true, 0},
    };
    for (const CASE& c : cases) {
        WM_SCREEN_OBJECT widget(c.shown, nullptr, nullptr, 0);
        widget.move_to(10, 10);
        widget.resize(40, 20, false);
        widget.colour = c.before;
        // Moving and resizing may mark rectangles of their own, so the table is emptied just
        // before the call under test.
        wm_clear_dirty_rects();
        EXPECT_EQ(set_value_and_redraw(&widget, &widget.colour, c.after), c.changed);
        EXPECT_EQ(widget.colour, c.after);
        EXPECT_EQ(wm_state.dirty_count, c.dirty_rects) << c.shown << " " << c.before;
    }
    uint32_t loose = 0;
    // Without a widget the call reports no change and leaves the value unwritten.
    EXPECT_FALSE(set_value_and_redraw<uint32_t>(nullptr, &loose, 5));
    EXPECT_EQ(loose, 0u);
}
