/*
 * Tests the page manager by running whole frames on a bench with simulated input, clock and
 * screen, then checking callback counts, pixels and focus. TEST_PAGE objects are registered as
 * page data, and the shared callbacks find them through the current area and count their calls.
 * The PageManager fixture covers history, rebuilds, popups, clicks and focus. Transitions builds
 * on it with a white page shown and a green one waiting, and judges each effect by the pictures
 * presented along the way.
 */
#include "ui/wm/page_manager.h"

#include <gtest/gtest.h>

#include <deque>

#include "platform/random.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::BOX;
using wm_test::WM_TEST_BENCH;

// A page as the areas see it: its callbacks find it through the area's
// current slot and count what they are asked.
struct TEST_PAGE {
    uint32_t fill = 0xFF336699u;
    int32_t created = 0;
    int32_t destroyed = 0;
    int32_t freed = 0;
    int32_t monitored = 0;
    int32_t monitor_result = 0;
    bool focusable_boxes = false;
    bool whole_screen = false;
    // Belongs to the area once added, so the pointer holds only until the page is next taken down;
    // create_page then sets a new one.
    BOX* box = nullptr;
};

// Index -1 asks for the current area's page, so this works only while wm_current_area names the
// area whose callback is running.
TEST_PAGE* current_page()
{
    return static_cast<TEST_PAGE*>(get_area_page(-1));
}

void create_page(WM_PAGE_MANAGER*)
{
    TEST_PAGE* page = current_page();
    ++page->created;
    WM_SCREEN_AREA* area = wm_current_screen_area();
    // The small box covers x 100 to 299 and y 100 to 199, which is why the tests look at pixel
    // 150, 150.
    page->box = page->whole_screen ? new BOX(0, 0, 1024, 768, page->fill)
                                   : new BOX(100, 100, 200, 100, page->fill, page->focusable_boxes);
    area->add_child(page->box, false);
}
void destroy_page()
{
    ++current_page()->destroyed;
}
void free_page(void** user_data)
{
    // Only counts: the page itself is owned by the fixture's deque and must stay readable after it
    // was freed.
    ++static_cast<TEST_PAGE*>(*user_data)->freed;
    *user_data = nullptr;
}
int32_t monitor_page()
{
    TEST_PAGE* page = current_page();
    ++page->monitored;
    return page->monitor_result;
}

void register_page(int32_t area, TEST_PAGE* page, uint8_t keep, uint32_t stamp = 7)
{
    wm_register_area_page(area, &create_page, &free_page, page, &monitor_page, keep, stamp, &destroy_page);
}

class PageManager : public ::testing::Test {
protected:
    TEST_PAGE* new_page()
    {
        // A deque keeps the addresses of its earlier elements when it grows at the end, and the
        // areas hold these addresses as user data.
        pages.emplace_back();
        return &pages.back();
    }
    static WM_SCREEN_AREA* area(int32_t index) { return wm_areas[index]; }

    // The pages outlive the bench, whose end still calls them.
    std::deque<TEST_PAGE> pages;
    WM_TEST_BENCH bench;
};

TEST_F(PageManager, AnEmptyAreaShowsItsFirstPageInTheNextFrameUnasked)
{
    TEST_PAGE* page = new_page();
    register_page(WM_AREA_CONTENT, page, 0);
    EXPECT_EQ(page->created, 0);
    // Registering alone creates nothing. The frame finds an area with no current page and one
    // pending, and makes the switch code itself; the second frame has nothing left to do and
    // returns 0.
    EXPECT_EQ(bench.frame(), WM_RESULT_SWITCH);
    EXPECT_EQ(page->created, 1);
    EXPECT_EQ(get_area_page(WM_AREA_CONTENT), page);
    EXPECT_EQ(bench.pixel(150, 150), page->fill) << "drawn in the same frame";
    EXPECT_EQ(bench.frame(), 0);
    EXPECT_EQ(page->created, 1);

    // The same path with the flag set gives the fade code instead, while the first page stays in
    // its own area.
    wm_page_manager->fade_first_pages = 1;
    TEST_PAGE* start = new_page();
    register_page(WM_AREA_START, start, 1, 0);
    EXPECT_EQ(bench.frame(), WM_RESULT_FADE_IN);
    EXPECT_EQ(start->created, 1);
}

TEST_F(PageManager, KeptPagesFillTwentySlotsAndTheOldestGoes)
{
    std::vector<TEST_PAGE*> shown;
    // Twenty-one kept pages meet twenty slots. The last one pushes out page 0 and moves the rest
    // down by one, so page 1 ends in slot 0 and page 20 in slot 19.
    for (int32_t i = 0; i < 21; ++i) {
        TEST_PAGE* page = new_page();
        shown.push_back(page);
        register_page(WM_AREA_CONTENT, page, 1, 100 + i);
        wm_apply_switches(wm_page_manager, WM_AREA_CONTENT);
    }
    EXPECT_EQ(area(2)->current_index, 19);
    EXPECT_EQ(area(2)->history_length, 20);
    EXPECT_EQ(shown[0]->freed, 1) << "the oldest page is freed";
    for (int32_t i = 1; i < 21; ++i)
        EXPECT_EQ(shown[size_t(i)]->freed, 0) << i;
    EXPECT_EQ(area(2)->slots[0].user_data, shown[1]);
    EXPECT_EQ(area(2)->slots[19].user_data, shown[20]);
    // Destroyed but not freed: a kept page loses its objects when another replaces it, while its
    // data stays in the history.
    EXPECT_EQ(shown[19]->destroyed, 1);
    EXPECT_EQ(shown[20]->created, 1);
}

TEST_F(PageManager, GoingBackThenOpeningAPageDropsTheForwardEntries)
{
    TEST_PAGE* a = new_page();
    TEST_PAGE* b = new_page();
    TEST_PAGE* c = new_page();
    for (TEST_PAGE* page : {a, b, c}) {
        register_page(WM_AREA_CONTENT, page, 1, uint32_t(page - a) + 10);
        wm_apply_switches(wm_page_manager, WM_AREA_CONTENT);
    }
    // The jump is only noted; the switch after it carries it out. Page a is created a second time
    // because its objects went when b was shown.
    wm_area_history_jump(0);
    wm_apply_switches(wm_page_manager, WM_AREA_CONTENT);
    EXPECT_EQ(get_area_page(WM_AREA_CONTENT), a);
    EXPECT_EQ(a->created, 2);
    EXPECT_EQ(area(2)->history_length, 3) << "a kept page stays where it was";

    TEST_PAGE* d = new_page();
    register_page(WM_AREA_CONTENT, d, 0, 99);
    wm_apply_switches(wm_page_manager, WM_AREA_CONTENT);
    // Opening d from index 0 cuts off b and c behind it. d takes slot 1, which leaves a length of
    // 2.
    EXPECT_EQ(b->freed, 1);
    EXPECT_EQ(c->freed, 1);
    EXPECT_EQ(a->freed, 0);
    EXPECT_EQ(area(2)->current_index, 1);
    EXPECT_EQ(area(2)->history_length, 2);
    EXPECT_EQ(get_area_page(WM_AREA_CONTENT), d);

    // A page without keep is freed when the next one replaces it.
    TEST_PAGE* e = new_page();
    register_page(WM_AREA_CONTENT, e, 0, 100);
    wm_apply_switches(wm_page_manager, WM_AREA_CONTENT);
    EXPECT_EQ(d->freed, 1);
    // e takes over the slot of d, so the index does not move.
    EXPECT_EQ(area(2)->current_index, 1);
}

TEST_F(PageManager, TheSamePageAgainReplacesItAndAJumpToTheCurrentOneRebuilds)
{
    TEST_PAGE* a = new_page();
    TEST_PAGE* b = new_page();
    register_page(WM_AREA_CONTENT, a, 1, 1);
    wm_apply_switches(wm_page_manager, WM_AREA_CONTENT);
    register_page(WM_AREA_CONTENT, b, 1, 2);
    wm_apply_switches(wm_page_manager, WM_AREA_CONTENT);
    register_page(WM_AREA_CONTENT, b, 1, 2);
    register_page(WM_AREA_CONTENT, b, 1, 2);  // twice before the switch
    wm_apply_switches(wm_page_manager, WM_AREA_CONTENT);
    EXPECT_EQ(area(2)->history_length, 2) << "no second copy";
    EXPECT_EQ(area(2)->current_index, 1);
    EXPECT_EQ(b->freed, 0) << "the page taking its own place is not freed under itself";
    // Two creations in all: the first showing, and one for the two registrations that were merged
    // into a single switch.
    EXPECT_EQ(b->created, 2);

    // Index 1 is already current, so no jump is left pending; the next switch destroys and creates
    // the page in place, and the one after that leaves it alone.
    wm_area_history_jump(1);
    EXPECT_EQ(area(2)->pending_jump, -1);
    wm_apply_switches(wm_page_manager, WM_AREA_CONTENT);
    EXPECT_EQ(b->created, 3);
    EXPECT_EQ(b->destroyed, 2);
    wm_apply_switches(wm_page_manager, WM_AREA_CONTENT);
    EXPECT_EQ(b->created, 3) << "rebuilt once";

    // With two entries, 5, -1 and 7 are all out of range and change nothing.
    wm_area_history_jump(5);
    wm_area_history_jump(-1);
    wm_area_history_remove(7);
    EXPECT_EQ(area(2)->pending_jump, -1);
    wm_area_history_remove(0);
    EXPECT_EQ(a->freed, 1);
    // Removing an entry in front of the current one moves the index down from 1 to 0, and b stays
    // the current page.
    EXPECT_EQ(area(2)->current_index, 0);
    EXPECT_EQ(area(2)->history_length, 1);
    EXPECT_EQ(get_area_page(WM_AREA_CONTENT), b);
}

TEST_F(PageManager, RebuildCodesDestroyAndCreateOnceAndCodesTwoAndFourDoNothing)
{
    TEST_PAGE* top = new_page();
    TEST_PAGE* content = new_page();
    register_page(WM_AREA_TOP_BAR, top, 1, 0);
    register_page(WM_AREA_CONTENT, content, 0);
    // This frame goes to the first switch and passes no input on, so the page monitors start with
    // the next one.
    bench.frame();
    ASSERT_EQ(content->created, 1);

    // wm_monitor returns these codes when a page monitor gives them, but act_on_result has no case
    // for them.
    for (int32_t code : {WM_RESULT_CLOSE_DIALOG, WM_RESULT_REMOVE_POPUP}) {
        content->monitor_result = code;
        EXPECT_EQ(bench.frame(), code);
        EXPECT_EQ(content->created, 1);
        EXPECT_EQ(content->destroyed, 0);
    }
    content->monitor_result = WM_RESULT_REBUILD_PAGE;
    EXPECT_EQ(bench.frame(), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(content->destroyed, 1);
    EXPECT_EQ(content->created, 2);
    // The single-page code reaches just the area whose monitor returned it; the code for all pages
    // further down raises this count as well.
    EXPECT_EQ(top->created, 1);
    EXPECT_EQ(area(2)->children.count(), 1) << "the old objects are gone";

    content->monitor_result = WM_RESULT_REBUILD_PAGES;
    bench.frame();
    // Reset before the next frame, so that the rebuild counted there comes from the mark alone and
    // not from the old code.
    content->monitor_result = 0;
    EXPECT_EQ(content->created, 3);
    EXPECT_EQ(top->created, 2);

    mark_all_pages_for_update();
    bench.frame();
    EXPECT_EQ(content->created, 4);
    EXPECT_EQ(top->created, 3);
}

TEST_F(PageManager, AResizedScreenRebuildsEveryAreaOnce)
{
    TEST_PAGE* top = new_page();
    TEST_PAGE* content = new_page();
    register_page(WM_AREA_TOP_BAR, top, 1, 0);
    register_page(WM_AREA_CONTENT, content, 0);
    wm_page_manager->track_screen_size = 1;
    // The first frame records the screen size, so switching the tracking on does not itself cause
    // a rebuild.
    bench.frame();
    screen_image.set_size(800, 600);
    screen_image.reset_clip();
    bench.frame();
    EXPECT_EQ(top->created, 2);
    EXPECT_EQ(content->created, 2);
    // The new size was recorded with the rebuild, so an unchanged screen leaves the counts at 2.
    bench.frame();
    EXPECT_EQ(top->created, 2);
    EXPECT_EQ(content->created, 2);
    EXPECT_EQ(wm_page_manager->last_screen_width, 800);
}

// A child that also stands in the popup list is drawn by the popup pass
// alone, over every area, however many areas lie above its own.
TEST_F(PageManager, AChildInThePopupListIsPaintedOnceAboveEveryArea)
{
    auto* cover = new BOX(0, 0, 1024, 768, 0xFF0000FFu);
    area(WM_AREA_START)->add_child(cover, false);
    auto* holder = new BOX(50, 50, 300, 300, 0xFF00FF00u);
    area(WM_AREA_CONTENT)->add_child(holder, false);
    auto* child = new BOX(100, 100, 50, 50, 0xFFFF0000u);
    holder->add_child(child, false);
    wm_add_popup(child, area(WM_AREA_CONTENT), false);
    // With the content area at index 2 this is -4, the form from which the manager finds the owner
    // area again.
    EXPECT_EQ(child->layer, -2 - WM_AREA_CONTENT);

    wm_invalidate_all(nullptr);
    bench.frame();
    EXPECT_EQ(child->paints, 1);
    EXPECT_EQ(bench.pixel(120, 120), 0xFFFF0000u);
    EXPECT_EQ(bench.pixel(60, 60), 0xFF0000FFu) << "the holder lies under area 4";

    // A width of 0 paints nothing but its children are still drawn.
    auto* empty = new BOX(500, 500, 0, 0, 0xFFFFFFFFu);
    auto* inner = new BOX(520, 520, 10, 10, 0xFF123456u);
    empty->add_child(inner, false);
    area(WM_AREA_START)->add_child(empty, false);
    wm_invalidate_all(nullptr);
    bench.frame();
    EXPECT_EQ(empty->paints, 0);
    EXPECT_EQ(empty->show_pending, 0);
    EXPECT_EQ(inner->paints, 1);
    EXPECT_EQ(bench.pixel(525, 525), 0xFF123456u);
    // The child stands in two lists. It leaves the holder first, because removing the popup with
    // true deletes it and the holder would keep a dead pointer.
    holder->remove_child(child, false, false);
    wm_remove_popup(area(WM_AREA_CONTENT), child, true);
}

TEST_F(PageManager, OnlyTheTopmostPopupGetsInputAndItsFourRemovesIt)
{
    TEST_PAGE* content = new_page();
    TEST_PAGE* top = new_page();
    register_page(WM_AREA_CONTENT, content, 0);
    register_page(WM_AREA_TOP_BAR, top, 1, 0);
    bench.frame();

    int32_t deleted = 0;
    auto* lower = new BOX(200, 200, 100, 100, 0xFF00FF00u);
    auto* upper = new BOX(250, 250, 100, 100, 0xFFFF0000u);
    lower->deleted = upper->deleted = &deleted;
    wm_add_popup(lower, area(WM_AREA_CONTENT), false);
    wm_add_popup(upper, area(WM_AREA_CONTENT), false);
    // Set to 0 so that the check below sees just the frames run with the popups up.
    content->box->monitors = 0;

    bench.frame();
    EXPECT_EQ(upper->monitors, 1);
    EXPECT_EQ(lower->monitors, 0);
    EXPECT_EQ(content->box->monitors, 0) << "areas under a popup get no input";
    // Exactly one, because the frame that created the pages ran no page monitor.
    EXPECT_EQ(content->monitored, 1) << "the owner area's page monitor still runs";
    EXPECT_EQ(top->monitored, 0) << "other areas' page monitors do not";

    upper->monitor_result = WM_RESULT_REMOVE_POPUP;
    // The removal code is used up on the popup itself, so the frame reports 0.
    EXPECT_EQ(bench.frame(), 0);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(wm_state.popups.count(), 1);
    bench.frame();
    // Still one after two frames: the frame that removed the upper popup did not pass its input on
    // to the lower one.
    EXPECT_EQ(lower->monitors, 1) << "the next frame reaches the one below";

    lower->persistent = 1;
    lower->monitor_result = WM_RESULT_REMOVE_POPUP;
    bench.frame();
    EXPECT_EQ(deleted, 1) << "a persistent popup is only hidden";
    EXPECT_FALSE(wm_is_popup(lower));
    EXPECT_EQ(wm_count_shown_popups(), 0);
    bench.frame();
    EXPECT_GT(content->box->monitors, 0);
    // A persistent popup leaves the list without being deleted, so the test has to delete it.
    delete lower;
}

// Buttons ask what lies under the pointer across all areas: an object
// wins over any area, else the highest numbered area that was hit.
TEST_F(PageManager, TheObjectUnderAPointComesFromAnyArea)
{
    auto* top = new BOX(0, 0, 1024, 60, 0);
    // Positions are screen coordinates even for a child: 110 to 119 lies within the parent's 100
    // to 149.
    auto* inner = new BOX(110, 110, 10, 10, 0);
    auto* box = new BOX(100, 100, 50, 50, 0);
    box->add_child(inner, false);
    area(WM_AREA_TOP_BAR)->add_child(top, false);
    area(WM_AREA_CONTENT)->add_child(box, false);
    wm_invalidate_all(nullptr);
    bench.frame();  // the areas take the screen's size when first drawn
    EXPECT_EQ(wm_object_at(20, 20), top);
    EXPECT_EQ(wm_object_at(105, 105), box);
    EXPECT_EQ(wm_object_at(115, 115), inner);
    // No object lies there, so the answer is the highest area hit. The last point is left of the
    // screen and hits nothing.
    EXPECT_EQ(wm_object_at(600, 600), area(WM_AREA_START));
    EXPECT_EQ(wm_object_at(-5, 600), nullptr);
}

TEST_F(PageManager, TimedStepsAndDropCodesReleasePopups)
{
    int32_t deleted = 0;
    auto* popup = new BOX(10, 10, 10, 10, 0);
    popup->deleted = &deleted;
    // The code comes from the popup's timed step here, not from input.
    popup->timed_result = WM_RESULT_REMOVE_POPUP;
    wm_add_popup(popup, area(WM_AREA_CONTENT), false);
    bench.frame();
    EXPECT_EQ(deleted, 1);

    auto* dialog = new BOX(10, 10, 10, 10, 0);
    // A plain box with the dialog flag: wm_close_dialogs cannot cast it to WM_DIALOG and removes
    // it directly, so it is gone within the same frame.
    dialog->kind |= WM_KIND_DIALOG;
    dialog->deleted = &deleted;
    auto* tip = new BOX(30, 10, 10, 10, 0);
    tip->deleted = &deleted;
    wm_add_popup(tip, area(WM_AREA_CONTENT), false);
    // Added last and therefore topmost, so the dialog's code is the one the frame receives; the
    // tip gets its turn once the dialog is gone.
    wm_add_popup(dialog, area(WM_AREA_CONTENT), false);
    dialog->monitor_result = WM_RESULT_CLOSE_DIALOGS;
    bench.frame();
    EXPECT_EQ(deleted, 2) << "only the dialog closes";
    tip->monitor_result = WM_RESULT_DROP_POPUPS;
    bench.frame();
    EXPECT_EQ(deleted, 3);
    EXPECT_TRUE(wm_state.popups.empty());
}

int32_t click_calls = 0;
int32_t count_click(WM_SCREEN_OBJECT*, int32_t, intptr_t)
{
    ++click_calls;
    return 0;
}

TEST_F(PageManager, RightButtonClicksFollowTheClickMode)
{
    // The press is at x 150 in every case. The box covers 100 to 199, so a release at 600 is
    // outside it.
    struct CASE {
        const char* name;
        int32_t mode;
        Uint8 button;
        int32_t release_x;
        int32_t calls;
    };
    const CASE cases[] = {
        {"mode 2, press and release", 2, SDL_BUTTON_RIGHT, 150, 2},
        {"mode 1, release only", 1, SDL_BUTTON_RIGHT, 150, 1},
        {"mode 0, press only", 0, SDL_BUTTON_RIGHT, 150, 1},
        {"mode 1, released outside", 1, SDL_BUTTON_RIGHT, 600, 0},
        {"left button", 2, SDL_BUTTON_LEFT, 150, 0},
    };
    auto* box = new BOX(100, 100, 100, 100, 0, true);
    area(WM_AREA_CONTENT)->add_child(box, false);
    box->click_handler = &count_click;
    for (const CASE& c : cases) {
        click_calls = 0;
        box->click_mode = c.mode;
        bench.move_mouse(150, 150);
        bench.button(c.button, true);
        bench.frame();
        bench.move_mouse(c.release_x, 150);
        bench.button(c.button, false);
        bench.frame();
        EXPECT_EQ(click_calls, c.calls) << c.name;
        // Checked for each case, since a capture left behind would spoil the next one.
        EXPECT_EQ(wm_state.capture, nullptr) << c.name;
    }

    // Control with Enter clicks the focused object at its centre.
    click_calls = 0;
    box->click_mode = 1;
    box->take_focus();
    // The pointer is moved off the box, so the click can come only from the focus.
    bench.move_mouse(900, 700);
    bench.key(SDLK_RCTRL, true);
    bench.key(SDLK_RETURN, true);
    bench.frame();
    bench.key(SDLK_RETURN, false);
    bench.frame();
    // Released after Enter, so the key combination is still complete when Enter comes up.
    bench.key(SDLK_RCTRL, false);
    EXPECT_EQ(click_calls, 1);
    EXPECT_EQ(wm_state.capture, nullptr);
    bench.key(SDLK_RETURN, true);
    bench.frame();
    bench.key(SDLK_RETURN, false);
    bench.frame();
    EXPECT_EQ(click_calls, 1) << "Enter alone is no click";
}

TEST_F(PageManager, TabMovesTheFocusAndWraps)
{
    // The walk goes by area and then by child: a and b in the top bar, then c in the content area.
    auto* a = new BOX(10, 10, 10, 10, 0, true);
    auto* b = new BOX(30, 10, 10, 10, 0, true);
    auto* c = new BOX(10, 300, 10, 10, 0, true);
    area(WM_AREA_TOP_BAR)->add_child(a, false);
    area(WM_AREA_TOP_BAR)->add_child(b, false);
    area(WM_AREA_CONTENT)->add_child(c, false);

    bench.key(SDLK_LSHIFT, true);
    bench.press(SDLK_TAB);
    bench.frame();
    EXPECT_EQ(wm_state.focus, c) << "Shift+Tab from nothing: the last";
    bench.key(SDLK_LSHIFT, false);

    // Starts from c, the last object, so the first Tab already wraps to a.
    const WM_SCREEN_OBJECT* order[] = {a, b, c, a};
    for (const WM_SCREEN_OBJECT* expected : order) {
        bench.press(SDLK_TAB);
        bench.frame();
        EXPECT_EQ(wm_state.focus, expected);
    }
    bench.key(SDLK_LSHIFT, true);
    bench.press(SDLK_TAB);
    bench.frame();
    EXPECT_EQ(wm_state.focus, c) << "back from the first wraps to the last";
    bench.key(SDLK_LSHIFT, false);

    // Control moves between areas.
    bench.key(SDLK_LCTRL, true);
    bench.press(SDLK_TAB);
    bench.frame();
    // From the content area the search tries 3 and 4, finds nothing to focus, and wraps to area 0.
    EXPECT_EQ(wm_state.focus, a);
    bench.press(SDLK_TAB);
    bench.frame();
    EXPECT_EQ(wm_state.focus, c);
    // With Shift too it goes back: area 1 has nothing to focus, area 0 has.
    bench.key(SDLK_RSHIFT, true);
    bench.press(SDLK_TAB);
    bench.frame();
    EXPECT_EQ(wm_state.focus, a);
    bench.key(SDLK_RSHIFT, false);
    bench.key(SDLK_LCTRL, false);
}

TEST_F(PageManager, AFocusedObjectThatIsHiddenLosesTheFocusThatFrame)
{
    // Static because the callback lambdas have no captures and can still reach it.
    static int32_t lost = 0;
    lost = 0;
    auto* a = new BOX(10, 10, 10, 10, 0, true);
    auto* b = new BOX(30, 10, 10, 10, 0, true);
    area(WM_AREA_CONTENT)->add_child(a, false);
    area(WM_AREA_CONTENT)->add_child(b, false);
    a->focus_callback = [](WM_SCREEN_OBJECT*, int32_t) { ++lost; };
    bench.frame();
    EXPECT_EQ(wm_state.focus, a) << "nothing focused: the first takes it";
    a->hide(false, false);
    bench.frame();
    // The hidden object still marks its place in the walk, so the focus goes to the one after it.
    EXPECT_EQ(wm_state.focus, b);

    b->focus_callback = [](WM_SCREEN_OBJECT*, int32_t) { ++lost; };
    lost = 0;
    b->hide(false, false);
    bench.frame();
    EXPECT_EQ(wm_state.focus, nullptr) << "none left";
    // Once, from b: with no candidate left the manager clears the focus and then calls the
    // callback of the object that lost it.
    EXPECT_EQ(lost, 1);

    // A popup without focusable objects takes the focus away from the area.
    b->show(false);
    bench.frame();
    ASSERT_EQ(wm_state.focus, b);
    // While a popup is shown the focus search looks only inside it, so b loses the focus although
    // it is still visible.
    wm_add_popup(new BOX(500, 500, 10, 10, 0), area(WM_AREA_CONTENT), false);
    bench.frame();
    EXPECT_EQ(wm_state.focus, nullptr);
}

// Two whole-screen pages, white then green, the switch waiting.
class Transitions : public PageManager {
protected:
    void SetUp() override
    {
        TEST_PAGE* old_page = new_page();
        old_page->fill = 0xFFFFFFFFu;
        old_page->whole_screen = true;
        register_page(WM_AREA_CONTENT, old_page, 0);
        bench.frame();
        TEST_PAGE* next = new_page();
        next->fill = 0xFF00FF00u;
        next->whole_screen = true;
        register_page(WM_AREA_CONTENT, next, 0, 8);
        // Drops the pictures of the set-up frame, so that the list holds only those of the effect
        // under test.
        bench.presented.clear();
        start = bench.clock_now();
        bench.step_clock(10);
    }
    // Gives the time from the start of the effect to the first matching picture. It gives 0 when
    // none matches, which the time checks would reject.
    uint32_t first_tick_where(bool (*wanted)(const wm_test::PRESENTED&)) const
    {
        for (const wm_test::PRESENTED& frame : bench.presented) {
            if (wanted(frame))
                return frame.tick - start;
        }
        return 0;
    }
    uint32_t start = 0;
};

TEST_F(Transitions, ThroughBlackFadesOutForHalfTheTimeAndInForTheOtherHalf)
{
    wm_transition_black(wm_page_manager, WM_AREA_CONTENT);
    ASSERT_FALSE(bench.presented.empty());
    const uint32_t black = first_tick_where([](const wm_test::PRESENTED& f) { return f.centre_pixel == 0xFF000000u; });
    // Half of the 700 ms duration; the tolerance is two clock steps of 10 ms.
    EXPECT_NEAR(double(black), 350.0, 20.0);
    const uint32_t green = first_tick_where([](const wm_test::PRESENTED& f) { return f.centre_pixel == 0xFF00FF00u; });
    EXPECT_NEAR(double(green), 700.0, 30.0);
    EXPECT_EQ(bench.presented.back().centre_pixel, 0xFF00FF00u);
    EXPECT_EQ(bench.pixel(5, 5), 0xFF00FF00u);
    EXPECT_EQ(wm_page_manager->transition_ms, 700) << "the duration is restored";
}

TEST_F(Transitions, ACodeFromAHandlerPicksTheEffectAndSlide24UncoversToTheLeft)
{
    // Set on the box and not on the page, so the code travels through the object's own input step.
    pages.front().box->monitor_result = 24;  // direction (24 - 18) mod 5 = 1, mode (24 - 18) div 5 = 1
    EXPECT_EQ(bench.frame(), 24);
    ASSERT_GT(bench.presented.size(), 10u);
    // Uncover: the new picture lies still while the old one slides off to
    // the left, so the right side turns green first.
    const wm_test::PRESENTED& middle = bench.presented[bench.presented.size() / 2];
    EXPECT_EQ(middle.left_pixel, 0xFFFFFFFFu);
    EXPECT_EQ(middle.right_pixel, 0xFF00FF00u);
    EXPECT_EQ(bench.pixel(5, 5), 0xFF00FF00u);
    EXPECT_EQ(get_area_page(WM_AREA_CONTENT), &pages.back());
}

TEST_F(Transitions, ACrossfadeWhoseClockGoesBackStartsAgain)
{
    wm_transition_crossfade(wm_page_manager, WM_AREA_CONTENT);
    const size_t steps = bench.presented.size();
    // 700 ms in steps of 10 gives 70 intervals and so 71 pictures, counting both ends.
    EXPECT_NEAR(double(steps), 71.0, 2.0);
    EXPECT_EQ(bench.presented.back().centre_pixel, 0xFF00FF00u);

    // A clock that jumps back mid-way: the effect's time starts again there.
    TEST_PAGE* next = new_page();
    next->fill = 0xFFFF0000u;
    next->whole_screen = true;
    register_page(WM_AREA_CONTENT, next, 0, 9);
    bench.presented.clear();
    static int32_t reads = 0;
    reads = 0;
    // Read 29 gives 100290, read 30 falls back to 50, and read 31 goes on with 60. About 29
    // pictures come before the fall and a full 71 after it.
    set_clock_source({[]() -> uint32_t {
                          ++reads;
                          return reads == 30 ? 50u : reads < 30 ? 100000u + uint32_t(reads) * 10u
                                                                 : 50u + uint32_t(reads - 30) * 10u;
                      },
                      nullptr});
    wm_transition_crossfade(wm_page_manager, WM_AREA_CONTENT);
    EXPECT_NEAR(double(bench.presented.size()), 29.0 + 71.0, 3.0);
    // The replaced source would otherwise stay in place for whatever runs next.
    set_clock_source({&wm_test::BENCH_CLOCK::tick, &wm_test::BENCH_CLOCK::seconds});
}

TEST_F(Transitions, GreyToColourRisesFromTheGreyOfTheNewPicture)
{
    pages.front().box->monitor_result = WM_RESULT_GREY_TO_COLOUR;
    EXPECT_EQ(bench.frame(), WM_RESULT_GREY_TO_COLOUR);
    ASSERT_GT(bench.presented.size(), 10u);
    // Green's grey is 150 in each channel; halfway red is back near 75.
    const uint32_t first = bench.presented.front().centre_pixel;
    // Red is the channel to watch, because it has to fall from the grey value to 0 in the final
    // green.
    EXPECT_NEAR(double((first >> 16) & 0xFF), 150.0, 6.0);
    const uint32_t middle = bench.presented[bench.presented.size() / 2].centre_pixel;
    EXPECT_NEAR(double((middle >> 16) & 0xFF), 75.0, 10.0);
    EXPECT_EQ(bench.presented.back().centre_pixel, 0xFF00FF00u);
    EXPECT_EQ(bench.pixel(5, 5), 0xFF00FF00u);
}

// Direction 0 draws one of the four directions for each switch: with the
// generator seeded, the slide shows the direction its draw gives.
TEST_F(Transitions, SlideDirectionZeroIsDrawnForEachSwitch)
{
    const RANDOM_STATE saved = global_random_state;
    RANDOM_STATE expected_state;
    // Both generators get the same seed, so drawing from the private one foretells the slide's
    // draw without using up a number of the global one.
    seed_random_generator(&expected_state, 12345u << 10);
    seed_random_generator(&global_random_state, 12345u << 10);
    const int32_t direction = random_in_range(5, &expected_state, 1);
    ASSERT_GE(direction, 1);
    ASSERT_LE(direction, 4);
    wm_transition_slide(wm_page_manager, WM_AREA_CONTENT, 0, 2);
    const wm_test::PRESENTED& middle = bench.presented[bench.presented.size() / 2];
    const uint32_t white = 0xFFFFFFFFu, green = 0xFF00FF00u;
    // Direction 1 moves the old white picture to the left, so the right side is the first to turn
    // green.
    if (direction == 1) {
        EXPECT_EQ(middle.left_pixel, white);
        EXPECT_EQ(middle.right_pixel, green);
    } else if (direction == 2) {
        EXPECT_EQ(middle.left_pixel, green);
        EXPECT_EQ(middle.right_pixel, white);
    } else {
        // In a vertical slide both sample points change together, so the test checks that they
        // match but does not tell up from down.
        EXPECT_EQ(middle.left_pixel, middle.right_pixel) << "a vertical slide";
    }
    EXPECT_EQ(bench.pixel(5, 5), green);
    // Puts the shared generator back, so later code does not depend on this test's seed.
    global_random_state = saved;
}

}  // namespace
