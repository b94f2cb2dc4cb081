/*
 * Builds real widgets from layout records on a skinned test bench and checks where they land, what
 * they send and who deletes them. Events are recorded in the shared seen, while destructor
 * counters show whether a refused or owned object was deleted. Failures are read back from
 * gs_startup_log, so tests clear it before looking for a message. The last test puts pages through
 * open_page in the same way, one that an area takes and one that none does.
 */
#include "ui/framework/widget_layouts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/log_file.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/wm_manager.h"

namespace {

using dialog_test::SKINNED_BENCH;
using wm_test::BOX;

// The last event a widget of the tests sent: (code carried, value).
struct SEEN {
    // Counted so that a test can tell one call from none or several.
    int32_t calls = 0;
    int32_t code = 0;
    int32_t value = 0;
};
SEEN seen;

// Undoes widget_code: the code was widened to a pointer-sized integer and carried as a pointer, so
// 71 comes back here as 71.
int32_t record(WM_SCREEN_OBJECT*, void* user_data, int32_t value)
{
    ++seen.calls;
    seen.code = int32_t(reinterpret_cast<intptr_t>(user_data));
    seen.value = value;
    return 0;
}

int32_t destroyed = 0;
// Deriving from WM_BUTTON satisfies make_widget's static_assert, and the inherited constructors
// accept the same arguments that WM_BUTTON_LAYOUT passes, so the button's own layout record can
// build this type.
class COUNTED_BUTTON : public WM_BUTTON {
public:
    using WM_BUTTON::WM_BUTTON;
    // put_in_cell deletes through a WM_SCREEN_OBJECT pointer, so the count also depends on the
    // destructor being virtual.
    ~COUNTED_BUTTON() override { ++destroyed; }
};

class WidgetLayouts : public SKINNED_BENCH {
protected:
    void SetUp() override
    {
        // The base bench is set up first and torn down last, so the skin is there for as long as
        // the parent exists.
        SKINNED_BENCH::SetUp();
        // seen and destroyed are globals that outlive a test, so each test starts them afresh.
        seen = {};
        destroyed = 0;
        // The stream is global too; it is kept here and put back in TearDown, so other tests find
        // it as it was.
        saved_stream = gs_trace_stream;
        gs_trace_stream = nullptr;
        gs_startup_log.set("");
        parent = new BOX(0, 0, 1024, 768, 0xFF202020u);
    }
    void TearDown() override
    {
        // The parent goes before the base tear-down, while the bench it was built on still stands.
        delete parent;
        gs_trace_stream = saved_stream;
        gs_startup_log.set("");
        SKINNED_BENCH::TearDown();
    }
    std::string log() const { return gs_startup_log.c_str(); }

    BOX* parent = nullptr;
    DEBUG_STREAM* saved_stream = nullptr;
};

// Every kind lands at its rectangle inside the parent, in the named style,
// and what it sends carries the layout record's code and value.
TEST_F(WidgetLayouts, EachKindIsPlacedAtItsRectangleAndSendsItsCodeAndValue)
{
    // Static, so the lambdas below can use it without a capture. Shortstop has value 6 but index
    // 2, so choosing by index instead of by value would show up.
    static const WM_LIST_ITEM positions[] = {{"Pitcher", 1}, {"Catcher", 2}, {"Shortstop", 6}};
    struct CASE {
        const char* kind;
        // Returns the common base so that widgets of every kind fit in one table.
        std::function<WM_SCREEN_OBJECT*(WM_SCREEN_OBJECT*)> make;
        WM_RECT expected;  // w or h -1: sized by the widget itself
        int32_t code = 0;  // 0: sends nothing to look at
        int32_t value = 0;
    };
    const CASE cases[] = {
        {"button",
         [](WM_SCREEN_OBJECT* p) {
             return make_widget<WM_BUTTON>(p, WM_BUTTON_LAYOUT{.rect = {20, 30, 120, 24},
                                                             .style = STYLE_DIALOG_BUTTON,
                                                             .caption = "Play ball",
                                                             .code = 71,
                                                             .value = 9,
                                                             .callback = record});
         },
         {20, 30, 120, 24},
         71,
         9},
        {"check box",
         [](WM_SCREEN_OBJECT* p) {
             return make_widget<WM_CHECK_BOX>(
                 p, WM_CHECK_BOX_LAYOUT{.rect = {40, 50}, .caption = "DH", .code = 72, .value = 8, .callback = record});
         },
         {40, 50, -1, -1},
         72,
         8},
        {"label", [](WM_SCREEN_OBJECT* p) { return make_widget<WM_SCRIPT>(p, WM_LABEL_LAYOUT{.rect = {5, 6, 70, 20}}); },
         {5, 6, 70, 20}},
        {"text edit",
         [](WM_SCREEN_OBJECT* p) {
             return make_widget<WM_TEXT_EDIT>(p, WM_TEXT_EDIT_LAYOUT{.rect = {60, 70, 180, 0},
                                                                   .text = "Bay",
                                                                   .maximum_length = 20,
                                                                   .code = 73,
                                                                   .value = 7,
                                                                   .callback = record});
         },
         {60, 70, 180, -1},
         73,
         7},
        {"list box",
         [](WM_SCREEN_OBJECT* p) {
             // Code and callback keep their defaults, and the case's code of 0 makes the loop skip
             // the event check.
             return make_widget<WM_LIST_BOX>(p, WM_LIST_BOX_LAYOUT{.rect = {100, 200, 150, 22},
                                                                 .items = positions,
                                                                 .item_count = 3,
                                                                 .selected_value = 6});
         },
         {100, 200, 150, 22}},
        {"menu",
         [](WM_SCREEN_OBJECT* p) {
             return make_widget<WM_MENU>(p, WM_MENU_LAYOUT{.rect = {300, 10, 90, 20}, .caption = "Team"});
         },
         {300, 10, 90, 20}},
        {"grid",
         [](WM_SCREEN_OBJECT* p) {
             return make_widget<WM_GRID>(p, WM_GRID_LAYOUT{.rect = {10, 300, 400, 200}, .columns = 3});
         },
         {10, 300, 400, 200}},
        {"image",
         [](WM_SCREEN_OBJECT* p) {
             return make_widget<WM_IMAGE>(p, WM_IMAGE_LAYOUT{.rect = {500, 400, 64, 48},
                                                           .code = 74,
                                                           .value = 6,
                                                           .click_flags = WM_IMAGE_FIRE_ON_RELEASE,
                                                           .callback = record});
         },
         {500, 400, 64, 48},
         74,
         6},
        {"scroll bar",
         [](WM_SCREEN_OBJECT* p) {
             // Static because the bar keeps using the parameter without owning it; a plain local
             // would be gone once the lambda returned.
             static PARAMETER value;
             return make_widget<WM_SCROLLBAR>(p, WM_SCROLLBAR_LAYOUT{.rect = {700, 100, 16, 200}, .parameter = &value});
         },
         {700, 100, 16, 200}},
        {"panel frame",
         [](WM_SCREEN_OBJECT* p) {
             return make_widget<PANEL_FRAME>(p, PANEL_FRAME_LAYOUT{.rect = {0, 0, 600, 400}, .header_text = "Roster"});
         },
         {0, 0, 600, 400}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.kind);
        // Read again for each case, since all cases add to the same parent and the count keeps
        // growing.
        const int32_t children = parent->children.count();
        WM_SCREEN_OBJECT* widget = c.make(parent);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(parent->children.count(), children + 1) << "placed in the parent";
        EXPECT_EQ(widget->x, c.expected.x);
        EXPECT_EQ(widget->y, c.expected.y);
        // A size of -1 has no exact expectation, as it is left to the widget; the check is then
        // only that it is above 0.
        if (c.expected.w >= 0)
            EXPECT_EQ(widget->width, c.expected.w);
        else
            EXPECT_GT(widget->width, 0) << "sized to its content";
        if (c.expected.h >= 0)
            EXPECT_EQ(widget->height, c.expected.h);
        else
            EXPECT_GT(widget->height, 0) << "sized to its content";
        if (c.code != 0) {
            // An assert, so that the test stops here instead of calling some other callback below.
            ASSERT_EQ(widget->event_callback, &record);
            seen = {};
            // Calls the callback directly with the widget's stored fields, without simulating a
            // click. For the button, user_data carries code 71 and callback_code carries value 9.
            widget->event_callback(widget, widget->user_data, widget->callback_code);
            EXPECT_EQ(seen.calls, 1);
            EXPECT_EQ(seen.code, c.code) << "the layout record's code";
            EXPECT_EQ(seen.value, c.value) << "the layout record's value";
        }
    }
    // Children stand in the order of the cases: button 0, check box 1, label 2, text edit 3, list
    // box 4. Adding a case before the list box shifts this index.
    auto* list = dynamic_cast<WM_LIST_BOX*>(parent->children.at(4));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->popup->item_count, 3);
    EXPECT_EQ(list->selected_value, 6) << "the item of the selected value is chosen";
    // The std::string makes this compare the characters and not two pointers.
    EXPECT_EQ(skin_style(STYLE_DIALOG_BUTTON)->name, std::string(STYLE_DIALOG_BUTTON));
    EXPECT_EQ(log(), "") << "nothing failed";
}

// A checked box starts checked; a grid on a background leaves the
// background on the parent under it and stands 3 pixels shorter.
TEST_F(WidgetLayouts, CheckedBoxesAndGridBackgrounds)
{
    auto* box = make_widget<WM_CHECK_BOX>(parent, WM_CHECK_BOX_LAYOUT{.rect = {10, 10}, .checked = true});
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->is_checked());

    const int32_t before = parent->children.count();
    auto* grid =
        make_widget<WM_GRID>(parent, WM_GRID_LAYOUT{.rect = {10, 130, 300, 100}, .columns = 4, .background = true});
    ASSERT_NE(grid, nullptr);
    // One make_widget call adds two children here: the background, and then the grid drawn over
    // it.
    ASSERT_EQ(parent->children.count(), before + 2);
    WM_SCREEN_OBJECT* background = parent->children.at(before);
    EXPECT_EQ(parent->children.at(before + 1), grid) << "the grid over its background";
    // The bottom edge is inclusive: 130 + 100 - 1 = 229. The background keeps the full height of
    // 100, while the grid gets 100 - 3 = 97.
    EXPECT_EQ(dialog_test::rect_of(background).bottom, 229);
    EXPECT_EQ(grid->height, 97);
    EXPECT_EQ(grid->column_count, 4);
}

// A widget whose cell does not exist or refuses it is not kept: it is
// deleted at once, the failure is logged, and the caller gets null.
TEST_F(WidgetLayouts, ACellWidgetThatCannotBePlacedIsDeletedAndLogged)
{
    // With a null parent the grid belongs to the test, which deletes it at the end.
    auto* grid = make_widget<WM_GRID>(nullptr, WM_GRID_LAYOUT{.rect = {0, 0, 300, 200}, .columns = 2});
    ASSERT_NE(grid, nullptr);
    grid->add_text_cell(1, 0, skin_style(STYLE_GRID_ENTRY), "");
    // The record names no rectangle, because make_cell_widget overwrites it with the cell's.
    auto* placed = make_cell_widget<COUNTED_BUTTON>(grid, GRID_COLUMN{1}, GRID_ROW{0},
                                                    WM_BUTTON_LAYOUT{.caption = "Test", .code = 20});
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{0}), placed);
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_TRUE(grid->get_cell_rect(1, 0, &x1, &y1, &x2, &y2));
    EXPECT_EQ(placed->x, x1) << "made over the cell";
    EXPECT_EQ(destroyed, 0);

    // Column 5 of a two-column grid is rejected before anything is built, so no destructor runs.
    EXPECT_EQ(make_cell_widget<COUNTED_BUTTON>(grid, GRID_COLUMN{5}, GRID_ROW{0}, WM_BUTTON_LAYOUT{}), nullptr);
    EXPECT_NE(log().find("no such grid cell"), std::string::npos) << log();
    EXPECT_EQ(destroyed, 0) << "nothing made for a missing cell";

    // Row 3 lies beyond a limit of 1, so the grid refuses it. make_cell_widget itself only rejects
    // negative rows, which leaves an upper limit to the grid.
    grid->row_limit = 1;
    // Cleared so that the search below sees only what put_in_cell logs.
    gs_startup_log.set("");
    auto* refused = new COUNTED_BUTTON(skin_style(STYLE_DEFAULT), 0, 0, 10, 10, "x", nullptr, nullptr, nullptr, 0, 0);
    EXPECT_EQ(put_in_cell(grid, GRID_COLUMN{0}, GRID_ROW{3}, refused), nullptr);
    EXPECT_EQ(destroyed, 1) << "the refused widget is deleted, not leaked";
    EXPECT_NE(log().find("refused"), std::string::npos) << log();
    // A null object returns before the grid is touched, so nothing is deleted or logged.
    EXPECT_EQ(put_in_cell(grid, GRID_COLUMN{0}, GRID_ROW{0}, nullptr), nullptr);
    delete grid;
    // One for the refused button and one for the placed button.
    EXPECT_EQ(destroyed, 2) << "the placed widget goes with its grid";
}

// open_page hands the page to its area; a page no area takes is deleted
// and logged, and the caller is told.
class OpenPage : public content_page_test::CONTENT_PAGE_BENCH {};

// Shared by both page types below, so the test sets it to 0 before opening anything.
int32_t pages_gone = 0;
class TRIAL_PAGE : public PAGE_BASE {
public:
    // tab_id is inherited, so it is set in the body and not in the initializer list. The title is
    // copied into the page's own string.
    TRIAL_PAGE(int32_t tab, const char* title) : PAGE_BASE(7), title(title) { tab_id = tab; }
    ~TRIAL_PAGE() override { ++pages_gone; }
    // The link carries the tab alone; the title is not written.
    bool write_to_page_link(PAGE_LINK* link) override { return write_long(link, tab_id); }
    void create_page() override {}
    std::string title;
};
class AREALESS_PAGE : public WM_PAGE_BASE {
public:
    // The test relies on no area taking a page set up with these numbers.
    AREALESS_PAGE() : WM_PAGE_BASE(8, 97) { register_in_area(0, 8); }
    ~AREALESS_PAGE() override { ++pages_gone; }
    void create() override {}
};

TEST_F(OpenPage, TheAreaOwnsTheOpenedPageAndAnUnownedOneIsDeleted)
{
    pages_gone = 0;
    DEBUG_STREAM* saved = gs_trace_stream;
    gs_trace_stream = nullptr;
    gs_startup_log.set("");
    ASSERT_TRUE(open_page<TRIAL_PAGE>(3, "Roster"));
    // The opened page waits in the content area's pending slot. The cast is unchecked and holds
    // because a TRIAL_PAGE was just opened there.
    auto* pending = static_cast<TRIAL_PAGE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data);
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(pending->tab_id, 3);
    EXPECT_EQ(pending->title, "Roster");
    // Still 0, since the area now holds the page and open_page must not delete it.
    EXPECT_EQ(pages_gone, 0);

    EXPECT_FALSE(open_page<AREALESS_PAGE>());
    // Only the page without an area is counted; the trial page is still pending.
    EXPECT_EQ(pages_gone, 1) << "a page nobody owns is not leaked";
    EXPECT_NE(std::string(gs_startup_log.c_str()).find("no area took the page"), std::string::npos)
        << gs_startup_log.c_str();
    gs_trace_stream = saved;
    gs_startup_log.set("");
}

}  // namespace
