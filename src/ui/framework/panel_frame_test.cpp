/*
 * Builds PANEL_FRAMEs from a small made-up skin and checks where their pieces land, which style
 * each piece took, and what tab clicks, the tab menu, header objects and the toolbar do. The skin
 * gives each style its own colour, so style_of can turn a built piece back into the name of its
 * style, and its gaps are small numbers from which the expected pixels can be worked out by hand.
 * The fixture starts the fonts, puts frames into the content area through make, and takes the
 * remaining ones out before the fonts stop. Clicks run through the test bench as mouse events or
 * call tab_clicked directly, and PAGE records what the page's callback saw. The frame points at
 * the tab table it is given and remembers in it, so a test keeps one table across rebuilds when it
 * wants that memory and makes a new one when it does not.
 */
#include "ui/framework/panel_frame.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/image.h"
#include "platform/text_draw.h"
#include "ui/wm/button.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/skin.h"
#include "ui/wm/skin_records.h"
#include "ui/wm/wm_manager.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::BOX;
using wm_test::WM_TEST_BENCH;

// A skin of the frame's pieces only, each style with a colour of its own
// (so a piece tells which style built it) and sizes chosen for the
// arithmetic: an empty label is left + right gap wide and font + top +
// bottom gap high.
struct STYLE_ROW {
    const char* name;
    // The order is left, right, top, bottom, then font height. PANEL_FRAME_TAB_MID {4, 4, 3, 3,
    // 10} therefore makes an empty label 4 + 4 = 8 wide and 10 + 3 + 3 = 16 high. Changing a
    // number here changes the pixel sums written out in the tests.
    int16_t left, right, top, bottom, font_height;
};
// A row's index decides its colour, both when the skin is filled and when style_of looks a colour
// up, so rows may be added or moved freely. A style the frame uses but this table lacks cannot be
// named by style_of.
constexpr STYLE_ROW style_rows[] = {
    {"PANEL_FRAME_BACKGROUND", 5, 5, 3, 3, 10},
    {"PANEL_FRAME_TAB_FIRST", 4, 4, 3, 3, 10},
    {"PANEL_FRAME_TAB_MID", 4, 4, 3, 3, 10},
    {"PANEL_FRAME_TAB_LAST", 4, 4, 3, 3, 10},
    {"PANEL_FRAME_TAB_FIRST_SELECTED", 4, 4, 3, 3, 10},
    {"PANEL_FRAME_TAB_MID_SELECTED", 4, 4, 3, 3, 10},
    {"PANEL_FRAME_TAB_LAST_SELECTED", 4, 4, 3, 3, 10},
    {"PANEL_FRAME_TOP_FIRST", 3, 3, 5, 5, 10},
    {"PANEL_FRAME_TOP_LAST", 5, 5, 5, 5, 10},
    {"PANEL_FRAME_TOP_MID", 0, 0, 5, 5, 10},
    {"PANEL_FRAME_TOP_MID_SELECTED", 0, 0, 5, 5, 10},
    {"PANEL_FRAME_TOP_NO_TABS_FIRST", 3, 3, 5, 5, 10},
    {"PANEL_FRAME_TOP_NO_TABS_MID", 0, 0, 5, 5, 10},
    {"PANEL_FRAME_TOP_NO_TABS_LAST", 5, 5, 5, 5, 10},
    {"PANEL_FRAME_SUB_FIRST", 2, 2, 2, 2, 8},
    {"PANEL_FRAME_SUB_MID", 2, 2, 2, 2, 8},
    {"PANEL_FRAME_SUB_LAST", 2, 2, 2, 2, 8},
    {"PANEL_FRAME_SUB_FIRST_SELECTED", 2, 2, 2, 2, 8},
    {"PANEL_FRAME_SUB_MID_SELECTED", 2, 2, 2, 2, 8},
    {"PANEL_FRAME_SUB_LAST_SELECTED", 2, 2, 2, 2, 8},
    {"PANEL_FRAME_TITLE", 2, 2, 3, 2, 10},
    {"PANEL_FRAME_TITLE_SUBS", 2, 2, 3, 2, 10},
    {"PANEL_FRAME_CENTRE", 2, 2, 2, 2, 10},
    {"PANEL_FRAME_CENTRE_SMALL_BORDER", 1, 1, 1, 1, 10},
    {"PANEL_FRAME_CENTRE_HOLDER", 4, 4, 4, 4, 10},
    {"PANEL_FRAME_CENTRE_HOLDER_SMALL_BORDER", 3, 3, 3, 3, 10},
    {"PANEL_FRAME_BOTTOM_FIRST", 4, 4, 1, 1, 10},
    {"PANEL_FRAME_BOTTOM_MID", 0, 0, 1, 1, 10},
    {"PANEL_FRAME_BOTTOM_LAST", 5, 5, 1, 1, 10},
    {"PANEL_FRAME_BOTTOM_FIRST_HOLDER", 4, 4, 8, 8, 10},
    {"PANEL_FRAME_BOTTOM_MID_HOLDER", 0, 0, 8, 8, 10},
    {"PANEL_FRAME_BOTTOM_LAST_HOLDER", 5, 5, 8, 8, 10},
    // A page's own look for one piece, found through the frame's prefix.
    {"ROSTER_PANEL_FRAME_CENTRE", 7, 7, 7, 7, 10},
    // Sub tabs with side gaps to give (the frame prefix "WIDE").
    {"WIDE_PANEL_FRAME_SUB_FIRST", 8, 8, 2, 2, 8},
    {"WIDE_PANEL_FRAME_SUB_MID", 8, 8, 2, 2, 8},
    {"WIDE_PANEL_FRAME_SUB_LAST", 8, 8, 2, 2, 8},
    {"WIDE_PANEL_FRAME_SUB_FIRST_SELECTED", 8, 8, 2, 2, 8},
    {"WIDE_PANEL_FRAME_SUB_MID_SELECTED", 8, 8, 2, 2, 8},
    {"WIDE_PANEL_FRAME_SUB_LAST_SELECTED", 8, 8, 2, 2, 8},
};
constexpr int32_t style_count = int32_t(sizeof style_rows / sizeof style_rows[0]);

// Distances the tests add to the frame's left gap of 5: in a frame at x 100 the first main tab
// starts at 100 + 5 + 10 = 115 and the first sub tab at 100 + 5 + 7 = 112.
constexpr int32_t MAIN_START_X = 10, MAIN_X_GAP = 2, SUB_START_X = 7, SUB_X_GAP = 3;

// Opaque, and different for each row: row 0 gives 0xFF010305 and the last row, 38, gives
// 0xFF2775C3. Counting from row + 1 keeps the first style from being plain black. The lowest byte
// grows by 5 a row, so up to 51 rows no byte carries into the next.
uint32_t colour_of(int32_t row) { return 0xFF000000u | uint32_t(row + 1) * 0x010305u; }

// The style a piece was built from, by its colour.
std::string style_of(const WM_SCREEN_OBJECT* object)
{
    // A missing piece gets a name too, so a comparison fails with readable text instead of reading
    // through null.
    if (object == nullptr)
        return "(none)";
    // Stays 0 for an object that is neither a button nor a script. Each style colour has its top
    // byte set, so 0 matches no row and the answer is "(unknown)".
    uint32_t colour = 0;
    if (object->has_kind(WM_KIND_BUTTON))
        colour = static_cast<const WM_BUTTON*>(object)->background_colour;
    else if (object->has_kind(WM_KIND_SCRIPT))
        colour = static_cast<const WM_SCRIPT*>(object)->background_colour;
    for (int32_t row = 0; row < style_count; ++row) {
        if (colour_of(row) == colour)
            return style_rows[row].name;
    }
    return "(unknown)";
}

// Fills the skin in its constructor, so a fixture that holds a TEST_SKIN has a complete skin
// before its first frame is built.
struct TEST_SKIN {
    TEST_SKIN()
    {
        for (int32_t row = 0; row < style_count; ++row) {
            const STYLE_ROW& r = style_rows[row];
            WM_STYLE_SET* style = skin.add_style_set();
            style->set_name(r.name);
            style->visible = 1;
            style->shading_type = 0;
            style->ssf_flags = 0;
            // The link that style_of follows backwards: the same row index must be used for the
            // colour and for the name set above.
            style->bg_colour = colour_of(row);
            style->fg_colour = 0xFFFFFFFFu;
            // The tests measure captions with text_width at sizes 10, 10 for main tabs and 8, 8
            // for sub tabs. Those arguments have to agree with the font heights in style_rows, or
            // the checks that captions stay whole measure the wrong text.
            style->font_x_sz = r.font_height;
            style->font_y_sz = r.font_height;
            style->border_left_gap = r.left;
            style->border_right_gap = r.right;
            style->border_top_gap = r.top;
            style->border_bottom_gap = r.bottom;
        }
        const std::pair<const char*, int32_t> constants[] = {
            {"PANEL_FRAME_MAIN_TAB_START_X", MAIN_START_X},
            {"PANEL_FRAME_MAIN_TAB_X_GAP", MAIN_X_GAP},
            {"PANEL_FRAME_SUB_TAB_START_X", SUB_START_X},
            {"PANEL_FRAME_SUB_TAB_X_GAP", SUB_X_GAP},
        };
        for (const auto& [name, value] : constants) {
            WM_LYT_CONSTANT_INFO* constant = skin.add_constant();
            constant->set_name(name);
            constant->value.set_type(PARAMETER_INT32);
            // The maximum is far above the largest of the four values, 10, so it leaves room for
            // each of them.
            constant->value.set_int(PARAMETER_MAXIMUM, 1000);
            constant->value.set_int(PARAMETER_VALUE, value);
        }
        // Comes after the loops, so the sort covers all the style sets and constants added above.
        skin.sort();
    }
    WM_LYT_APP_INFO skin;
};

// What the page's callback saw.
struct PAGE {
    // The count lets a test tell one callback from none or two. The ids are copies taken during
    // the call, so they stay readable after the frame is gone; answer is what the callback hands
    // back to the frame.
    int32_t calls = 0;
    int32_t id = 0, second_id = 0;
    int32_t answer = 0;
};

// Relies on the frame passing itself as the object and the PAGE as user data; both casts are
// unchecked. The code argument is ignored, because the new selection is read from the frame, which
// has already changed it when the callback runs.
int32_t page_callback(WM_SCREEN_OBJECT* object, void* user_data, int32_t)
{
    auto* page = static_cast<PAGE*>(user_data);
    auto* frame = static_cast<PANEL_FRAME*>(object);
    ++page->calls;
    page->id = frame->selected_id;
    page->second_id = frame->selected_second_id;
    return page->answer;
}

// A tab table as pages write theirs: {caption, sub tab, id}.
struct TAB_ROW {
    const char* caption;
    uint8_t sub;
    int32_t id;
};
// The result's storage is what the frame points at, so a test must not grow or shrink the vector
// while the frame is in use. set_panel_tab leaves second_id at -1 and the mark off; a test that
// needs other values sets them on the returned tabs.
std::vector<PANEL_TAB> make_tabs(std::initializer_list<TAB_ROW> rows)
{
    std::vector<PANEL_TAB> tabs(rows.size());
    size_t i = 0;
    for (const TAB_ROW& row : rows)
        set_panel_tab(&tabs[i++], row.caption, row.sub, row.id);
    return tabs;
}

// Batting and Pitching have sub tabs; Fielding has none.
std::vector<PANEL_TAB> stats_tabs()
{
    // Main tab ids differ from the ids of their sub tabs, so a test can see whether a click on
    // BATTING reported the tab itself (10) or the sub tab it opens (11).
    return make_tabs({{"Batting", 0, 10},
                      {"Season", 1, 11},
                      {"Career", 1, 12},
                      {"Pitching", 0, 20},
                      {"Season", 1, 21},
                      {"Fielding", 0, 30}});
}

// Moves, presses and releases in three separate bench frames, so the window manager meets the
// pointer over the target before the button goes down, and the press before the release.
// Coordinates are those of the screen, not of a parent.
void left_click(int32_t x, int32_t y)
{
    WM_TEST_BENCH::move_mouse(x, y);
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
    WM_TEST_BENCH::frame();
}

// The same three steps as left_click with the other button; on a tab it leaves the tab menu open.
void right_click(int32_t x, int32_t y)
{
    WM_TEST_BENCH::move_mouse(x, y);
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::button(SDL_BUTTON_RIGHT, true);
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::button(SDL_BUTTON_RIGHT, false);
    WM_TEST_BENCH::frame();
}

// Reads the object's place at the moment of the call, so a tab that was moved or squeezed is still
// hit. The object must not be null: callers check a looked-up tab or menu item first where it may
// be absent.
void click_centre(const WM_SCREEN_OBJECT* object) { left_click(object->x + object->width / 2, object->y + object->height / 2); }

// Holds the frames still in the content area in frames. A test that removes a frame itself, or
// lets the page do it, also has to erase it from that list, or TearDown would remove the same
// pointer again.
class PanelFrame : public ::testing::Test {
protected:
    // Fonts must run before any frame is built, because tabs take their width from the measured
    // caption.
    void SetUp() override { start_font_system(); }
    void TearDown() override
    {
        // Destroys the frames here, while the skin and the PAGE they point to are still alive and
        // the fonts have not been shut down.
        for (PANEL_FRAME* frame : frames)
            wm_areas[WM_AREA_CONTENT]->remove_child(frame, true, false);
        shutdown_font_system();
    }

    // A 400 x 300 frame at (100, 50) in the content area.
    PANEL_FRAME* make(std::vector<PANEL_TAB>* tabs, int32_t selected, uint8_t options = 0, const char* header = nullptr,
                      const char* prefix = nullptr)
    {
        // The corners are inclusive: 100..499 is 400 pixels wide and 50..349 is 300 high. A null
        // table is passed on as null with a count of 0, which builds a frame without tabs.
        auto* frame = new PANEL_FRAME(&test.skin, 100, 50, 499, 349, header, tabs ? tabs->data() : nullptr,
                                      tabs ? int32_t(tabs->size()) : 0, selected, options, prefix, page_callback,
                                      &page);
        // Not relative: the frame's position is already in screen coordinates, so 100 stays 100.
        wm_areas[WM_AREA_CONTENT]->add_child(frame, false);
        frames.push_back(frame);
        WM_TEST_BENCH::frame();
        return frame;
    }
    // The page rebuilds after a tab click: the old frame goes, a new one
    // opens on the selection.
    PANEL_FRAME* rebuild(PANEL_FRAME* old, std::vector<PANEL_TAB>* tabs, uint8_t options)
    {
        // Read before the removal, which destroys the old frame. Only the id is carried over; the
        // header and the prefix fall back to null in the new frame.
        const int32_t selected = old->selected_id;
        wm_areas[WM_AREA_CONTENT]->remove_child(old, true, false);
        // The old pointer must leave the list as well, or TearDown would go through it again.
        std::erase(frames, old);
        return make(tabs, selected, options);
    }
    // The caption has to be given in capitals, as the frame shows it: "BATTING" finds the tab
    // written "Batting". The first match wins and null means none. Sub tabs of a main tab that is
    // not selected have no button, so they cannot be found here.
    static WM_BUTTON* tab_button(PANEL_FRAME* frame, const char* caption)
    {
        for (WM_BUTTON* button : frame->tab_buttons) {
            if (std::strcmp(button->get_text(), caption) == 0)
                return button;
        }
        return nullptr;
    }
    // The frame's pieces between the two top ends, left to right by x.
    static std::vector<WM_SCRIPT*> fillers(PANEL_FRAME* frame)
    {
        // The pieces come back in the order the background holds them; nothing is sorted here.
        // Tests that index the result rely on the frame adding these pieces from left to right.
        std::vector<WM_SCRIPT*> found;
        for (int32_t i = 0; i < frame->background->children.count(); ++i) {
            WM_SCREEN_OBJECT* child = frame->background->children.at(i);
            const std::string name = style_of(child);
            // Both parts are needed. "_TOP_" alone would also take the two end pieces, and "MID"
            // alone would take tabs, sub tabs and the bottom strip. Together they pick TOP_MID,
            // TOP_MID_SELECTED and TOP_NO_TABS_MID.
            if (name.find("_TOP_") != std::string::npos && name.find("MID") != std::string::npos)
                found.push_back(static_cast<WM_SCRIPT*>(child));
        }
        return found;
    }

    // Declared first, so it is set up before the skin and the page and destroyed after them.
    WM_TEST_BENCH bench;
    TEST_SKIN test;
    PAGE page;
    std::vector<PANEL_FRAME*> frames;
};

// ---- The top row -------------------------------------------------------------------

TEST_F(PanelFrame, TopRowWithoutATabRowFollowsTheTable)
{
    struct CASE {
        const char* name;
        std::vector<PANEL_TAB> tabs;
        bool give_table;
        // Because -1 stands for the table's own size, the case for a negative count has to use
        // another number, -3.
        int32_t count;  // -1: the table's size
        const char* header;
        const char* ends;  // the style of the top-left piece
        const char* title;
        // Zero or more means a menu must exist; the checks below then expect exactly one line in
        // it, ROSTER.
        int32_t menu_items;  // -1: no menu
    };
    // A table with a single main tab builds no tab button but still counts as having tabs: the
    // ends take the tabbed style and the menu has its line. Its caption names the title strip as
    // written, "Roster", until a header replaces it, and a header is shown in capitals.
    std::vector<CASE> cases = {
        {"no table", {}, false, 0, nullptr, "PANEL_FRAME_TOP_NO_TABS_FIRST", "", -1},
        {"an empty table", make_tabs({{"Roster", 0, 1}}), true, 0, nullptr, "PANEL_FRAME_TOP_NO_TABS_FIRST", "", -1},
        {"a negative count", make_tabs({{"Roster", 0, 1}}), true, -3, nullptr, "PANEL_FRAME_TOP_NO_TABS_FIRST", "",
         -1},
        {"one definition", make_tabs({{"Roster", 0, 1}}), true, -1, nullptr, "PANEL_FRAME_TOP_FIRST", "Roster", 1},
        {"one definition under a header", make_tabs({{"Roster", 0, 1}}), true, -1, "Depth chart",
         "PANEL_FRAME_TOP_FIRST", "DEPTH CHART", 1},
        {"a header alone", {}, false, 0, "Database info", "PANEL_FRAME_TOP_NO_TABS_FIRST", "DATABASE INFO", -1},
    };
    for (CASE& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t count = c.count == -1 ? int32_t(c.tabs.size()) : c.count;
        // Built without make, because the cases need their own counts and headers. It never enters
        // the content area and so is deleted directly at the end of the loop.
        auto* frame = new PANEL_FRAME(&test.skin, 100, 50, 499, 349, c.header, c.give_table ? c.tabs.data() : nullptr,
                                      count, 1, 0, nullptr, page_callback, &page);
        const bool tab_ends = std::string(c.ends) == "PANEL_FRAME_TOP_FIRST";
        EXPECT_EQ(style_of(frame->top_left), c.ends);
        EXPECT_EQ(style_of(frame->top_right), tab_ends ? "PANEL_FRAME_TOP_LAST" : "PANEL_FRAME_TOP_NO_TABS_LAST");
        EXPECT_TRUE(frame->tab_buttons.empty());
        // Both ends at the top gap; the middle piece fills the room between.
        const std::vector<WM_SCRIPT*> middle = fillers(frame);
        // Stops here on any other number, because the checks below index the first piece.
        ASSERT_EQ(middle.size(), 1u);
        EXPECT_EQ(style_of(middle[0]), "PANEL_FRAME_TOP_NO_TABS_MID");
        // The background's gaps move the corner in: 100 + 5 = 105 across and 50 + 3 = 53 down. On
        // the right the first column outside the pieces is 499 + 1 - 5 = 495.
        EXPECT_EQ(frame->top_left->x, 105);
        EXPECT_EQ(frame->top_left->y, 53);
        EXPECT_EQ(middle[0]->x, frame->top_left->x + frame->top_left->width);
        EXPECT_EQ(middle[0]->x + middle[0]->width, frame->top_right->x);
        EXPECT_EQ(frame->top_right->x + frame->top_right->width, 495);
        EXPECT_EQ(style_of(frame->title_label), "PANEL_FRAME_TITLE");
        EXPECT_STREQ(frame->title_label->get_text(), c.title);
        EXPECT_EQ(frame->title_label->y, 53);
        // The title's own style would make it 10 + 3 + 2 = 15 high; it is stretched to the 10 + 5
        // + 5 = 20 of the end pieces beside it.
        EXPECT_EQ(frame->title_label->height, frame->top_left->height);
        if (c.menu_items < 0) {
            EXPECT_EQ(frame->get_tab_menu(), nullptr);
        } else {
            ASSERT_NE(frame->get_tab_menu(), nullptr);
            ASSERT_NE(frame->get_tab_menu_item(0), nullptr);
            EXPECT_STREQ(frame->get_tab_menu_item(0)->get_text(), "ROSTER");
            EXPECT_EQ(frame->get_tab_menu_item(1), nullptr);
        }
        delete frame;
    }
}

TEST_F(PanelFrame, MainTabsStandInARowOverTheirFillers)
{
    std::vector<PANEL_TAB> tabs =
        make_tabs({{"Roster", 0, 1}, {"Depth", 0, 2}, {"Minors", 0, -3}, {"Finances", 0, 4}});
    // Set on the table before the frame is built, since the button takes its marked look from
    // there.
    tabs[3].mark = 1;
    PANEL_FRAME* frame = make(&tabs, 2);

    // The place in the row picks FIRST, MID or LAST, and being selected adds the suffix. The
    // disabled third tab keeps the plain MID style.
    const char* const expected_styles[] = {"PANEL_FRAME_TAB_FIRST", "PANEL_FRAME_TAB_MID_SELECTED",
                                           "PANEL_FRAME_TAB_MID", "PANEL_FRAME_TAB_LAST"};
    ASSERT_EQ(frame->tab_buttons.size(), 4u);
    const int32_t h = frame->tab_buttons[0]->height;
    EXPECT_EQ(h, 16);
    // Starts at 115. Each step adds the button's real width plus the gap of 2, so the check holds
    // whatever the font makes of the captions.
    int32_t x = 105 + MAIN_START_X;
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const WM_BUTTON* button = frame->tab_buttons[i];
        EXPECT_EQ(style_of(button), expected_styles[i]);
        EXPECT_EQ(button->x, x);
        EXPECT_EQ(button->y, 53);
        x += button->width + MAIN_X_GAP;
    }
    EXPECT_STREQ(frame->tab_buttons[0]->get_text(), "ROSTER");
    EXPECT_FALSE(frame->tab_buttons[2]->enabled) << "a negative id disables the tab";
    EXPECT_TRUE(frame->tab_buttons[1]->enabled);
    EXPECT_EQ(frame->tab_buttons[3]->user_value, 1) << "the mark";
    EXPECT_EQ(frame->tab_buttons[0]->user_value, 0);
    EXPECT_STREQ(frame->get_title_text(), "DEPTH");
    EXPECT_STREQ(frame->title_label->get_text(), "") << "tabs name the title strip only through a header";

    // The ends move down beside the fillers; the fillers run unbroken from
    // the top-left piece to the top-right one, the selected tab's in its own
    // form.
    EXPECT_EQ(frame->top_left->y, 53 + h);
    // With a tab row 16 high the strip starts at 53 + 16 = 69.
    EXPECT_EQ(frame->top_right->y, 53 + h);
    const std::vector<WM_SCRIPT*> row = fillers(frame);
    ASSERT_EQ(row.size(), 6u) << "the closing piece, one under each tab, one to the end";
    EXPECT_EQ(row[0]->x, frame->top_left->x + frame->top_left->width);
    // The top-left piece is 3 + 3 = 6 wide and the first tab starts 10 in, so the closing piece is
    // 4 wide and the next filler begins exactly under the first tab.
    EXPECT_EQ(row[0]->width, MAIN_START_X - frame->top_left->width);
    for (size_t i = 1; i < row.size(); ++i) {
        EXPECT_EQ(row[i]->x, row[i - 1]->x + row[i - 1]->width) << i;
        EXPECT_EQ(row[i]->y, 53 + h) << i;
    }
    EXPECT_EQ(row.back()->x + row.back()->width, frame->top_right->x);
    // Index 2 belongs to the second tab, because index 0 is the closing piece. Each filler under a
    // tab that has a right neighbour also covers the gap of 2, which is what keeps the row
    // unbroken.
    EXPECT_EQ(row[2]->width, frame->tab_buttons[1]->width + MAIN_X_GAP);
    EXPECT_EQ(style_of(row[2]), "PANEL_FRAME_TOP_MID_SELECTED");
    EXPECT_EQ(style_of(row[3]), "PANEL_FRAME_TOP_MID");

    // The title strip lies over the row, after the tabs; the centre under it.
    EXPECT_EQ(frame->title_label->y, 53 + h);
    EXPECT_GT(frame->background->children.count(), 0);
    // Both start at -1 for not found. A missing title label would stay at -1 and fail the
    // comparison below, and the last button met sets the other index, so the title has to come
    // after all of them.
    int32_t title_index = -1, last_tab_index = -1;
    for (int32_t i = 0; i < frame->background->children.count(); ++i) {
        WM_SCREEN_OBJECT* child = frame->background->children.at(i);
        title_index = child == frame->title_label ? i : title_index;
        last_tab_index = child->has_kind(WM_KIND_BUTTON) ? i : last_tab_index;
    }
    EXPECT_GT(title_index, last_tab_index);
    // 53 + 16 for the tabs + 20 for the strip puts the centre at y 89.
    EXPECT_EQ(frame->centre->y, 53 + h + frame->top_left->height);
}

// Tabs that at their own width would run past the top-right piece give up
// side gaps, each the same, down to 3 pixels a side: the captions stay whole.
TEST_F(PanelFrame, MainTabsTooWideForTheFrameGiveUpTheirSideGaps)
{
    std::vector<PANEL_TAB> tabs = make_tabs({{"Structure", 0, 1}, {"Names & Affiliations", 0, 2}, {"Rules", 0, 3},
                                             {"Strategy & More", 0, 4}});
    // The row's end at the tabs' own widths (frame left gap 5, top-right piece 10 wide, right gap 5).
    std::vector<int32_t> natural;
    int32_t row_end = 5 + MAIN_START_X;
    for (const char* caption : {"STRUCTURE", "NAMES & AFFILIATIONS", "RULES", "STRATEGY & MORE"}) {
        // A button built outside any frame, with -1 for both sizes so that style and caption
        // decide them. The MID style serves for all four captions because the tab styles share the
        // same gaps. Captions are given in capitals, since that is the text the frame measures.
        const WM_BUTTON probe(get_style_set(nullptr, "PANEL_FRAME_TAB_MID", &test.skin, nullptr), 0, 0, -1, -1,
                              caption, nullptr, nullptr, nullptr, 0, 0);
        natural.push_back(probe.width);
        // The gap is added after the last tab too, so row_end includes the closing gap of 2 that
        // the frame keeps before its top-right piece.
        row_end += probe.width + MAIN_X_GAP;
    }
    // given is the shortage shared by four tabs and rounded up, at most 2 because each side gap
    // may shrink from 4 to 3. Short by 4: 1 each. Short by 7: 7 / 4 rounds up to 2. Short by 40
    // would need 10 each, but stops at 2.
    struct CASE {
        int32_t short_by;  // pixels the frame lacks
        int32_t given;     // by each tab
    };
    for (const CASE c : {CASE{0, 0}, CASE{4, 1}, CASE{7, 2}, CASE{40, 2}}) {
        SCOPED_TRACE(c.short_by);
        // row_end is counted from the frame's left edge, so 100 is added, then 10 for the
        // top-right piece and 5 for the right gap. The final 1 comes off because the right edge is
        // inclusive. With short_by 0 the row just fits.
        const int16_t right = int16_t(100 + row_end + 10 + 5 - c.short_by - 1);
        auto* frame = new PANEL_FRAME(&test.skin, 100, 50, right, 349, nullptr, tabs.data(), int32_t(tabs.size()), 1,
                                      0, nullptr, page_callback, &page);
        wm_areas[WM_AREA_CONTENT]->add_child(frame, false);
        frames.push_back(frame);
        WM_TEST_BENCH::frame();
        ASSERT_EQ(frame->tab_buttons.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            const WM_BUTTON* button = frame->tab_buttons[i];
            EXPECT_EQ(button->width, natural[i] - c.given) << button->get_text();
            EXPECT_GE(button->left_gap, 3);
            EXPECT_GE(button->right_gap, 3);
            // The caption, measured at the tab's font size, must fit between the remaining gaps;
            // this shows that the width came out of the gaps and not out of the text.
            EXPECT_LE(text_width(&screen_image, button->get_text(), -1, 10, 10),
                      button->width - button->left_gap - button->right_gap)
                << button->get_text();
        }
        const WM_BUTTON* last = frame->tab_buttons.back();
        // Four tabs giving 2 pixels each can make up 8 at most, so the case short by 40 is excused
        // from fitting.
        if (c.short_by <= 4 * 2) {
            EXPECT_LE(last->x + last->width + MAIN_X_GAP, frame->top_right->x) << "the row fits";
        }
    }
}

TEST_F(PanelFrame, SubTabsOfTheSelectedMainTabFillTheTitleStrip)
{
    struct CASE {
        const char* name;
        int32_t selected;
        // Null when no main tab should be selected; the count of selected main tabs is then
        // expected to be 0.
        const char* main_tab;  // the main tab in its selected form
        std::vector<std::string> sub_styles;
        const char* title;
    };
    // The selected id names a sub tab and the frame finds its main tab from it. A lone sub tab
    // takes the FIRST style, not LAST, and an id that no tab has leaves the title text empty with
    // no sub tabs at all.
    const CASE cases[] = {
        {"a main tab opens on its first sub tab", 11, "BATTING",
         {"PANEL_FRAME_SUB_FIRST_SELECTED", "PANEL_FRAME_SUB_LAST"}, "BATTING - SEASON"},
        {"another sub tab keeps its main tab and row", 12, "BATTING",
         {"PANEL_FRAME_SUB_FIRST", "PANEL_FRAME_SUB_LAST_SELECTED"}, "BATTING - CAREER"},
        {"a single sub tab is the first", 21, "PITCHING", {"PANEL_FRAME_SUB_FIRST_SELECTED"}, "PITCHING - SEASON"},
        {"a main tab without sub tabs", 30, "FIELDING", {}, "FIELDING"},
        {"a selection no tab names", 99, nullptr, {}, ""},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PANEL_TAB> tabs = stats_tabs();
        PANEL_FRAME* frame = make(&tabs, c.selected);
        int32_t selected_mains = 0;
        std::vector<WM_BUTTON*> subs;
        for (WM_BUTTON* button : frame->tab_buttons) {
            const std::string name = style_of(button);
            // The style name tells the two rows apart, since tab_buttons holds main tabs and sub
            // tabs together.
            if (name.find("_SUB_") != std::string::npos) {
                subs.push_back(button);
            } else if (name.find("SELECTED") != std::string::npos) {
                ++selected_mains;
                EXPECT_STREQ(button->get_text(), c.main_tab);
            }
        }
        EXPECT_EQ(selected_mains, c.main_tab ? 1 : 0);
        ASSERT_EQ(subs.size(), c.sub_styles.size());
        EXPECT_STREQ(frame->get_title_text(), c.title);
        EXPECT_EQ(style_of(frame->title_label), subs.empty() ? "PANEL_FRAME_TITLE" : "PANEL_FRAME_TITLE_SUBS");
        // From the left gap on, centred between the title's gaps: strip 20
        // high, gaps 3 and 2, sub tabs 12 high: 3 pixels of room, 1 above.
        const int32_t strip_top = 53 + frame->tab_buttons[0]->height;
        int32_t x = 105 + SUB_START_X;
        for (size_t i = 0; i < subs.size(); ++i) {
            EXPECT_EQ(style_of(subs[i]), c.sub_styles[i]) << i;
            EXPECT_EQ(subs[i]->x, x) << i;
            EXPECT_EQ(subs[i]->y, strip_top + 3 + 1) << i;
            x += subs[i]->width + SUB_X_GAP;
        }
        // Removed inside the loop because the table ends with this pass, while the frame still
        // points into it; the next pass runs bench frames and must not find the old one.
        wm_areas[WM_AREA_CONTENT]->remove_child(frame, true, false);
        std::erase(frames, frame);
    }
}

// ---- Tab clicks --------------------------------------------------------------------

TEST_F(PanelFrame, ClickingTabsChangesTheSelectionAndTellsThePageOnce)
{
    std::vector<PANEL_TAB> tabs = stats_tabs();
    PANEL_FRAME* frame = make(&tabs, 30);
    // A value other than 0, so the page's answer can be told from the 0 that tab_clicked returns
    // when nothing changes.
    page.answer = 5;

    // The selected tab: nothing happens, 0.
    click_centre(tab_button(frame, "FIELDING"));
    EXPECT_EQ(page.calls, 0);
    EXPECT_EQ(PANEL_FRAME::tab_clicked(tab_button(frame, "FIELDING"), frame, 30), 0);
    EXPECT_EQ(page.calls, 0);

    // A bare main tab selects its first sub tab; the page's answer comes back.
    EXPECT_EQ(PANEL_FRAME::tab_clicked(tab_button(frame, "PITCHING"), frame, tab_button(frame, "PITCHING")->callback_code),
              5);
    EXPECT_EQ(page.calls, 1);
    EXPECT_EQ(page.id, 21);
    EXPECT_EQ(page.second_id, -1);

    // The page would rebuild at this point, so the test does; the new frame opens on 21 with
    // PITCHING selected, and clicking BATTING then moves to 11.
    frame = rebuild(frame, &tabs, 0);
    click_centre(tab_button(frame, "BATTING"));
    EXPECT_EQ(page.calls, 2);
    EXPECT_EQ(page.id, 11);
}

// A page rebuilds itself when a tab is chosen: its callback removes the
// frame that holds the tab (or that owns the tab menu) while the tab's own
// click still runs; the removal waits for the end of the frame's input.
PANEL_FRAME* removed_by_page = nullptr;
int32_t remove_frame_callback(WM_SCREEN_OBJECT* object, void* user_data, int32_t code)
{
    // Recorded first, while the frame is certain to be there to read the selection from.
    page_callback(object, user_data, code);
    if (removed_by_page)
        wm_areas[WM_AREA_CONTENT]->remove_child(removed_by_page, true, false);
    // Cleared at once, so a second call could not remove the frame again.
    removed_by_page = nullptr;
    return 0;
}

TEST_F(PanelFrame, APageMayRemoveItsFrameWhenATabIsChosen)
{
    std::vector<PANEL_TAB> tabs = stats_tabs();
    // Both routes end in the same callback, but the running click belongs to a button inside the
    // frame in one and to an item of the menu the frame owns in the other.
    for (const bool from_menu : {false, true}) {
        SCOPED_TRACE(from_menu ? "a tab chosen from the tab menu" : "a tab clicked");
        page = PAGE{};
        PANEL_FRAME* frame = make(&tabs, 30);
        // The page's callback will remove this frame, so the fixture must no longer list it.
        std::erase(frames, frame);
        // make passes page_callback, so the removing one is put in its place after the frame has
        // been built.
        frame->event_callback = remove_frame_callback;
        removed_by_page = frame;
        WM_BUTTON* batting = tab_button(frame, "BATTING");
        ASSERT_NE(batting, nullptr);
        if (from_menu) {
            right_click(batting->x + batting->width / 2, batting->y + batting->height / 2);
            ASSERT_NE(frame->get_tab_menu(), nullptr);
            ASSERT_TRUE(wm_state.popups.contains(frame->get_tab_menu()));
            WM_BUTTON* item = frame->get_tab_menu_item(0);
            ASSERT_NE(item, nullptr);
            click_centre(item);
        } else {
            click_centre(batting);
        }
        EXPECT_EQ(page.calls, 1);
        EXPECT_EQ(removed_by_page, nullptr);
        EXPECT_FALSE(wm_areas[WM_AREA_CONTENT]->children.contains(frame));
        // The list of waiting removals is empty again once the click's bench frames are over: the
        // frame was not just taken out of the area but the removal has been completed.
        EXPECT_TRUE(wm_state.removed.empty());
        WM_TEST_BENCH::frame();
    }
}

TEST_F(PanelFrame, OnlyAFrameThatRemembersReopensTheLastSubTab)
{
    struct CASE {
        uint8_t options;
        int32_t reopened;
    };
    // The path is Career (12), Pitching (21), then Batting again. A remembering frame returns to
    // 12, any other to the first sub tab, 11.
    const CASE cases[] = {{PANEL_FRAME_REMEMBER_SUB_TAB, 12}, {0, 11}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(int(c.options));
        // A fresh table for each case. The frame itself is destroyed at every rebuild, so what is
        // remembered has to live in the table, and sharing one would carry CAREER over into the
        // second case.
        std::vector<PANEL_TAB> tabs = stats_tabs();
        PANEL_FRAME* frame = make(&tabs, 11, c.options);
        // Career, then Pitching, then Batting again, rebuilt after each.
        WM_BUTTON* career = nullptr;
        for (WM_BUTTON* button : frame->tab_buttons)
            career = std::strcmp(button->get_text(), "CAREER") == 0 ? button : career;
        ASSERT_NE(career, nullptr);
        click_centre(career);
        EXPECT_EQ(page.id, 12);
        frame = rebuild(frame, &tabs, c.options);
        EXPECT_STREQ(frame->get_title_text(), "BATTING - CAREER");
        click_centre(tab_button(frame, "PITCHING"));
        EXPECT_EQ(page.id, 21);
        frame = rebuild(frame, &tabs, c.options);
        click_centre(tab_button(frame, "BATTING"));
        EXPECT_EQ(page.id, c.reopened);
        wm_areas[WM_AREA_CONTENT]->remove_child(frame, true, false);
        std::erase(frames, frame);
    }
}

// ---- The tab menu ------------------------------------------------------------------

TEST_F(PanelFrame, TabMenuListsEveryTabOnceByItsFullName)
{
    std::vector<PANEL_TAB> tabs = make_tabs({{"Batting", 0, 10},
                                             {"Season", 1, 11},
                                             {"Career", 1, 12},
                                             {"Splits", 1, -13},
                                             {"Fielding", 0, 30},
                                             {"Hidden", 0, -40}});
    // Shows that the second id travels into the menu line; the other tabs keep the -1 that
    // set_panel_tab gives.
    tabs[2].second_id = 7;
    struct ITEM {
        const char* text;
        int32_t code, click_code;
        bool separator, enabled;
    };
    // Batting gets no line of its own because its sub tabs stand for it. Separators appear only
    // inside a group, so SEASON has none and neither has FIELDING, which starts a new group. A
    // negative id is kept as the code and turns the line off.
    const ITEM expected[] = {
        {"BATTING - SEASON", 11, -1, false, true},
        {"BATTING - CAREER", 12, 7, true, true},
        {"BATTING - SPLITS", -13, -1, true, false},
        {"FIELDING", 30, -1, false, true},
        {"HIDDEN", -40, -1, false, false},
    };
    const std::vector<PANEL_TAB_MENU_ITEM> items = list_tab_menu_items(tabs.data(), int32_t(tabs.size()));
    // Stops on a wrong count before the loop indexes both lists.
    ASSERT_EQ(items.size(), std::size(expected));
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_STREQ(items[i].text, expected[i].text);
        EXPECT_EQ(items[i].code, expected[i].code);
        EXPECT_EQ(items[i].click_code, expected[i].click_code);
        EXPECT_EQ(items[i].separator_before, expected[i].separator);
        EXPECT_EQ(items[i].enabled, expected[i].enabled);
    }
    EXPECT_TRUE(list_tab_menu_items(nullptr, 3).empty());
    EXPECT_TRUE(list_tab_menu_items(tabs.data(), -1).empty());

    // The longest captions still make whole, terminated names; a caption
    // that fills its array without a terminator is read to its end only.
    std::vector<PANEL_TAB> long_tabs = make_tabs({{"", 0, 1}, {"", 1, 2}});
    // Fills the last byte too, leaving no terminator. For the second caption the byte that follows
    // is sub_tab, which is 1 here, so reading past the array would make the name longer than
    // expected.
    std::memset(long_tabs[0].caption, 'a', PANEL_TAB_CAPTION_SIZE);
    std::memset(long_tabs[1].caption, 'b', PANEL_TAB_CAPTION_SIZE);
    const std::vector<PANEL_TAB_MENU_ITEM> long_items = list_tab_menu_items(long_tabs.data(), 2);
    ASSERT_EQ(long_items.size(), 1u);
    // 256 + 3 for " - " + 256 = 515 characters, which with the terminator exactly fills the item's
    // 516 bytes.
    EXPECT_EQ(std::strlen(long_items[0].text), size_t(2 * PANEL_TAB_CAPTION_SIZE + 3));
}

TEST_F(PanelFrame, TheBuiltTabMenuHoldsTheListedItemsWithTheirCodesAndStates)
{
    // Builds four rows: ROSTER, MOVES - SEASON, a separator, MOVES - CAREER. Moves is disabled
    // itself but its sub tab SEASON is not, so each line must follow the id of its own tab.
    std::vector<PANEL_TAB> tabs = make_tabs({{"Roster", 0, 1}, {"Moves", 0, -2}, {"Season", 1, 3}, {"Career", 1, -4}});
    PANEL_FRAME* frame = make(&tabs, 1);
    ASSERT_NE(frame->get_tab_menu(), nullptr);
    int32_t row = 0;
    for (const PANEL_TAB_MENU_ITEM& item : list_tab_menu_items(tabs.data(), int32_t(tabs.size()))) {
        SCOPED_TRACE(item.text);
        // A separator takes up a row index of its own, so row runs ahead of the item's place in
        // the list; here CAREER is item 2 but row 3.
        if (item.separator_before) {
            EXPECT_EQ(frame->get_tab_menu_item(row++), nullptr) << "a separator";
        }
        WM_BUTTON* button = frame->get_tab_menu_item(row++);
        ASSERT_NE(button, nullptr);
        EXPECT_STREQ(button->get_text(), item.text);
        EXPECT_EQ(button->callback_code, item.code);
        EXPECT_EQ(button->click_code, item.click_code);
        EXPECT_EQ(button->enabled != 0, item.enabled);
    }
    EXPECT_EQ(frame->get_tab_menu()->item_count, row);
}

TEST_F(PanelFrame, TabMenuOpensAtTheMouseAndItsItemsAreTabClicks)
{
    std::vector<PANEL_TAB> tabs = stats_tabs();
    PANEL_FRAME* frame = make(&tabs, 30);
    WM_FLOATING_MENU* menu = frame->get_tab_menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->shown);
    EXPECT_TRUE(menu->persistent) << "closing the menu keeps it for the next right click";

    const WM_BUTTON* batting = tab_button(frame, "BATTING");
    // A few pixels inside the tab's corner and away from its centre, so a menu placed by the
    // button instead of the mouse would fail the checks below.
    right_click(batting->x + 3, batting->y + 3);
    EXPECT_EQ(page.calls, 0) << "a right click only opens the menu";
    EXPECT_TRUE(menu->shown);
    EXPECT_TRUE(menu->is_in_popup_list());
    EXPECT_EQ(menu->x, batting->x + 3);
    EXPECT_EQ(menu->y, batting->y + 3);

    // Rows: BATTING - SEASON, separator, BATTING - CAREER, PITCHING - SEASON, FIELDING.
    WM_BUTTON* fielding = frame->get_tab_menu_item(4);
    ASSERT_NE(fielding, nullptr);
    EXPECT_STREQ(fielding->get_text(), "FIELDING");
    EXPECT_EQ(frame->get_tab_menu_item(1), nullptr) << "a separator";
    click_centre(fielding);
    EXPECT_EQ(page.calls, 0) << "the selected tab's item";
    // One more bench frame, so that the closing has been carried out before shown is read.
    WM_TEST_BENCH::frame();
    EXPECT_FALSE(menu->shown) << "the menu closes after the click";

    // It is kept, and opens again.
    right_click(batting->x + 5, batting->y + 5);
    ASSERT_TRUE(menu->shown);
    WM_BUTTON* career = frame->get_tab_menu_item(2);
    ASSERT_NE(career, nullptr);
    // The page callback here only records and does not rebuild, so the batting button and the menu
    // remain valid for the steps that follow.
    click_centre(career);
    EXPECT_EQ(page.calls, 1);
    EXPECT_EQ(page.id, 12);

    // Escape closes it without a choice.
    right_click(batting->x + 5, batting->y + 5);
    ASSERT_TRUE(menu->shown);
    WM_TEST_BENCH::key(SDLK_ESCAPE, true);
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::key(SDLK_ESCAPE, false);
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::frame();
    EXPECT_FALSE(menu->shown);
    // Still the one call from CAREER: closing the menu with Escape chose nothing.
    EXPECT_EQ(page.calls, 1);

    // A frame that goes while its menu is open takes the menu with it.
    right_click(batting->x + 5, batting->y + 5);
    ASSERT_TRUE(menu->is_in_popup_list());
    wm_areas[WM_AREA_CONTENT]->remove_child(frame, true, false);
    std::erase(frames, frame);
    // The menu may already be destroyed at this point, so its pointer is only compared and never
    // followed.
    for (int32_t i = 0; i < wm_state.popups.count(); ++i)
        EXPECT_NE(wm_state.popups.at(i), menu);
    WM_TEST_BENCH::frame();
}

// ---- Header objects, the toolbar and the content --------------------------------------

TEST_F(PanelFrame, HeaderObjectsLineUpFromTheRightOfTheTitleStrip)
{
    PANEL_FRAME* frame = make(nullptr, 0, 0, "Front office");
    // Two different heights, so the vertical centring is checked with an odd and an even amount of
    // spare room.
    auto* first = new BOX(0, 0, 30, 10, 0xFF112233u);
    auto* second = new BOX(0, 0, 20, 7, 0xFF445566u);
    frame->add_header_object(first);
    frame->add_header_object(second);
    const WM_SCRIPT* title = frame->title_label;
    // Both sides are last columns, hence the - 1: the first object ends 8 pixels inside the strip,
    // and the next one leaves 4 free columns before it.
    EXPECT_EQ(first->x + first->width - 1, title->x + title->width - 1 - 8);
    EXPECT_EQ(second->x + second->width - 1, first->x - 1 - 4);
    // Strip 20 high, gaps 3 and 2: 5 pixels of room around the first, 8
    // around the second, halved down.
    EXPECT_EQ(first->y, title->y + 3 + 2);
    EXPECT_EQ(second->y, title->y + 3 + 4);
    EXPECT_TRUE(title->children.contains(first));
    EXPECT_TRUE(second->shown);
    frame->set_header_text("Scouting");
    EXPECT_STREQ(title->get_text(), "SCOUTING");
}

// Header objects that would lie over the sub tabs of their strip make the
// tabs give up side gaps, each the same, down to 3 pixels a side, then the
// gaps between them down to 1: the captions stay whole and clear of the
// headers. Each header added lays the tabs out again from their own widths.
TEST_F(PanelFrame, SubTabsUnderTheHeaderObjectsGiveUpTheirGaps)
{
    std::vector<PANEL_TAB> tabs = make_tabs({{"Setup", 0, 1},
                                             {"Functions", 1, 11},
                                             {"Names & Affiliations", 1, 12},
                                             {"Historical", 1, 13},
                                             {"Strategy", 1, 14}});
    // Widths and end of the sub tab row when no header objects press on it; a throwaway frame
    // supplies them and is removed before the cases start.
    std::vector<int32_t> natural;
    int32_t natural_end = 0;
    {
        // The prefix finds the WIDE styles for the sub tabs. The skin has no WIDE form of the
        // other pieces, so those fall back to their plain styles.
        PANEL_FRAME* frame = make(&tabs, 11, 0, nullptr, "WIDE");
        for (WM_BUTTON* button : frame->tab_buttons)
            if (style_of(button).find("_SUB_") != std::string::npos) {
                natural.push_back(button->width);
                natural_end = button->x + button->width;
            }
        wm_areas[WM_AREA_CONTENT]->remove_child(frame, true, false);
        std::erase(frames, frame);
    }
    ASSERT_EQ(natural.size(), 4u);
    struct CASE {
        int32_t short_by;   // pixels the headers leave the tabs too few
        int32_t given;      // by each tab from its side gaps
        bool fits;
    };
    // Four tabs give up to 10 pixels each, and three gaps 2 each.
    for (const CASE c : {CASE{0, 0, true}, CASE{8, 2, true}, CASE{46, 10, true}, CASE{200, 10, false}}) {
        SCOPED_TRACE(c.short_by);
        PANEL_FRAME* frame = make(&tabs, 11, 0, nullptr, "WIDE");
        const WM_SCRIPT* title = frame->title_label;
        // The headers end 8 pixels inside the strip, stand 4 apart, and the
        // tabs keep 4 pixels clear of the leftmost.
        const int32_t headers = title->x + title->width - 8 - 4 - natural_end + c.short_by;
        auto* small = new BOX(0, 0, 10, 10, 0xFF112233u);
        auto* wide = new BOX(0, 0, int16_t(std::max(headers - 10 - 4, 1)), 10, 0xFF445566u);
        // The small one goes in first and so stands at the far right, which makes the wide one the
        // leftmost object that the tabs have to clear. The second call arranges the tabs anew, so
        // given is counted from the natural widths and not on top of the first squeeze.
        frame->add_header_object(small);
        frame->add_header_object(wide);
        std::vector<WM_BUTTON*> subs;
        for (WM_BUTTON* button : frame->tab_buttons)
            if (style_of(button).find("_SUB_") != std::string::npos)
                subs.push_back(button);
        ASSERT_EQ(subs.size(), 4u);
        for (size_t i = 0; i < subs.size(); ++i) {
            const WM_BUTTON* button = subs[i];
            EXPECT_EQ(button->width, natural[i] - c.given) << button->get_text();
            EXPECT_GE(button->left_gap, 3);
            EXPECT_GE(button->right_gap, 3);
            EXPECT_LE(text_width(&screen_image, button->get_text(), -1, 8, 8),
                      button->width - button->left_gap - button->right_gap)
                << button->get_text();
            if (i > 0) {
                EXPECT_GE(button->x, subs[i - 1]->x + subs[i - 1]->width + 1) << "tabs never overlap";
            }
        }
        EXPECT_EQ(subs[0]->x, 105 + SUB_START_X) << "the row starts where it did";
        const WM_BUTTON* last = subs.back();
        if (c.fits) {
            EXPECT_LE(last->x + last->width, wide->x - 4) << "clear of the headers";
        }
        if (c.short_by == 0) {
            EXPECT_EQ(subs[1]->x, subs[0]->x + subs[0]->width + SUB_X_GAP) << "a row that fits keeps its gaps";
        }
    }
}

TEST_F(PanelFrame, OnlyAHolderFrameTakesToolbarButtons)
{
    PANEL_FRAME* plain = make(nullptr, 0);
    auto* stray = new WM_BUTTON(nullptr, 0, 0, 40, 20, "Release", nullptr, nullptr, nullptr, 0, WM_BUTTON_EVENT_CLICK);
    plain->add_toolbar_button(stray);
    // A frame without the holder leaves the object alone: it is not listed, not made a child and
    // not put in capitals. It therefore still belongs to the caller, which deletes it below.
    EXPECT_TRUE(plain->toolbar_objects.empty());
    EXPECT_TRUE(plain->bottom_right->children.empty());
    EXPECT_STREQ(stray->get_text(), "Release");
    delete stray;

    PANEL_FRAME* frame = make(nullptr, 0, PANEL_FRAME_HOLDER);
    EXPECT_EQ(style_of(frame->bottom_right), "PANEL_FRAME_BOTTOM_LAST_HOLDER");
    EXPECT_EQ(style_of(frame->centre), "PANEL_FRAME_CENTRE_HOLDER");
    // Taken before the buttons are added, because adding them moves the border between the middle
    // piece and the holder; the sum and the right end must come out unchanged.
    const int32_t strip_width = frame->bottom_middle->width + frame->bottom_right->width;
    const int32_t right_end = frame->bottom_right->x + frame->bottom_right->width;
    auto* release = new WM_BUTTON(nullptr, 0, 0, 40, 20, "Release", nullptr, nullptr, nullptr, 0, WM_BUTTON_EVENT_CLICK);
    auto* trade = new WM_BUTTON(nullptr, 0, 0, 40, 20, "Trade", nullptr, nullptr, nullptr, 0, WM_BUTTON_EVENT_CLICK);
    frame->add_toolbar_button(release);
    frame->add_toolbar_button(trade);
    EXPECT_STREQ(release->get_text(), "RELEASE");
    // The width of 40 given above is replaced by the measured capitals plus 16 pixels, while the
    // height of 20 stays.
    EXPECT_EQ(release->width, text_width(&screen_image, "RELEASE") + 16);
    EXPECT_EQ(trade->width, text_width(&screen_image, "TRADE") + 16);
    const WM_SCRIPT* holder = frame->bottom_right;
    EXPECT_EQ(release->x, holder->x + 2);
    EXPECT_EQ(trade->x, release->x + release->width + 4);
    EXPECT_LE(trade->x + trade->width, holder->x + holder->width);
    // For the 26 pixels the holder's style asks for (10 + 8 + 8), this is (26 - 20 - 1) / 2 = 2
    // below its top.
    EXPECT_EQ(release->y, holder->y + (holder->height - 20 - 1) / 2);
    // The holder grew leftwards by what the middle piece gave up.
    EXPECT_EQ(holder->x + holder->width, right_end);
    EXPECT_EQ(frame->bottom_middle->width + holder->width, strip_width);
    EXPECT_EQ(frame->bottom_middle->x + frame->bottom_middle->width, holder->x);
}

TEST_F(PanelFrame, ContentSitsInsideTheCentrePiecesGapsAndTakesThePagesViews)
{
    struct CASE {
        uint8_t options;
        const char* prefix;
        const char* centre;
        int32_t gap;
    };
    // The two options combine into one style name. ROSTER has its own centre in the skin and gets
    // the gap of 7; SCHEDULE has none, so the plain style and its gap of 2 are used.
    const CASE cases[] = {
        {0, nullptr, "PANEL_FRAME_CENTRE", 2},
        {PANEL_FRAME_SMALL_BORDER, nullptr, "PANEL_FRAME_CENTRE_SMALL_BORDER", 1},
        {PANEL_FRAME_HOLDER, nullptr, "PANEL_FRAME_CENTRE_HOLDER", 4},
        {PANEL_FRAME_HOLDER | PANEL_FRAME_SMALL_BORDER, nullptr, "PANEL_FRAME_CENTRE_HOLDER_SMALL_BORDER", 3},
        {0, "ROSTER", "ROSTER_PANEL_FRAME_CENTRE", 7},
        {0, "SCHEDULE", "PANEL_FRAME_CENTRE", 2},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.centre);
        PANEL_FRAME* frame = make(nullptr, 0, c.options, nullptr, c.prefix);
        const WM_SCRIPT* centre = frame->centre;
        EXPECT_EQ(style_of(centre), c.centre);
        EXPECT_EQ(centre->x, 105);
        EXPECT_EQ(centre->x + centre->width, 495);
        EXPECT_EQ(centre->y + centre->height, frame->bottom_left->y);
        // The bottom edge 349 is inclusive, so the strip ends before 350 - 3 = 347.
        EXPECT_EQ(frame->bottom_left->y + frame->bottom_left->height, 349 + 1 - 3);
        EXPECT_EQ(frame->content->x, centre->x + c.gap);
        EXPECT_EQ(frame->content->y, centre->y + c.gap);
        // The centre runs from 105 to 495, 390 wide: a gap of 2 leaves 386 for the content and the
        // ROSTER gap of 7 leaves 376.
        EXPECT_EQ(frame->get_content_width(), centre->width - 2 * c.gap);
        EXPECT_EQ(frame->get_content_height(), centre->height - 2 * c.gap);
        auto* view = new BOX(4, 6, 10, 10, 0xFF00FF00u);
        // Added through the frame but found in the content container, and placed from the
        // container's corner: x 4 becomes content->x + 4. Removal through the frame has to reach
        // the same container.
        frame->add_child(view, true);
        EXPECT_TRUE(frame->content->children.contains(view));
        EXPECT_EQ(view->x, frame->content->x + 4);
        frame->remove_child(view, true, true);
        EXPECT_TRUE(frame->content->children.empty());
        frame->resize(10, 10, true);
        EXPECT_EQ(frame->width, 400) << "the frame keeps its size";
    }
}

TEST_F(PanelFrame, OddTabTablesStillBuildAFrame)
{
    struct CASE {
        const char* name;
        std::vector<PANEL_TAB> tabs;
        int32_t selected;
    };
    std::vector<CASE> cases = {
        {"sub tabs with no main tab before them", make_tabs({{"Season", 1, 1}, {"Career", 1, 2}}), 2},
        {"a main tab whose sub tab table ends the table", make_tabs({{"Batting", 0, 1}, {"Season", 1, 2}}), 2},
        {"every tab disabled", make_tabs({{"A", 0, -1}, {"B", 0, -2}}), 0},
        {"a negative selection", make_tabs({{"A", 0, 1}, {"B", 0, 2}}), -1},
    };
    for (CASE& c : cases) {
        SCOPED_TRACE(c.name);
        PANEL_FRAME* frame = make(&c.tabs, c.selected);
        // 400 less the frame's side gaps of 5 + 5 and the centre's 2 + 2, so 386 whatever the
        // table looks like.
        EXPECT_EQ(frame->get_content_width(), 400 - 10 - 4);
        // Each tab is clicked, disabled ones too, to see that odd tables also survive input. The
        // callback only records, so the list of buttons does not change under the loop.
        for (WM_BUTTON* button : frame->tab_buttons)
            click_centre(button);
        wm_areas[WM_AREA_CONTENT]->remove_child(frame, true, false);
        std::erase(frames, frame);
    }
}

TEST_F(PanelFrame, AFrameTooSmallForItsPiecesStillBuildsAndDraws)
{
    std::vector<PANEL_TAB> tabs = stats_tabs();
    for (int32_t size : {0, 1, 12}) {
        SCOPED_TRACE(size);
        // Size 0 gives a right edge of 9 for a left edge of 10, a frame of no width at all. Tabs,
        // header and holder are all asked for, so each kind of piece has to cope with the missing
        // room, and the null callback shows that a frame can be built without a page.
        auto* frame = new PANEL_FRAME(&test.skin, 10, 10, int16_t(10 + size - 1), int16_t(10 + size - 1), "x",
                                      tabs.data(), int32_t(tabs.size()), 12, PANEL_FRAME_HOLDER, nullptr, nullptr,
                                      nullptr);
        EXPECT_GE(frame->get_content_width(), 1) << "a manager of width 0 would cover the screen";
        EXPECT_GE(frame->get_content_height(), 1);
        wm_areas[WM_AREA_CONTENT]->add_child(frame, false);
        // One drawn frame, since the pieces must get through painting as well as building at these
        // sizes.
        WM_TEST_BENCH::frame();
        wm_areas[WM_AREA_CONTENT]->remove_child(frame, true, false);
    }
}

}  // namespace
