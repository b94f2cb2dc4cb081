// Drop-down menus, list boxes and floating menus on the window manager's
// test bench, driven through the input layer.

#include "ui/wm/menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/image.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::BENCH_CLOCK;
using wm_test::WM_TEST_BENCH;

struct CALL {
    WM_SCREEN_OBJECT* object;
    void* user_data;
    int32_t code;
};
// Item callbacks are plain function pointers, so the records go into a global. SetUp empties it.
std::vector<CALL> item_calls;

int32_t record_item(WM_SCREEN_OBJECT* object, void* user_data, int32_t code)
{
    item_calls.push_back({object, user_data, code});
    return 0;
}

struct REPORT {
    WM_LIST_BOX* box;
    void* user_data;
    int32_t code;
};
std::vector<REPORT> reports;

// Stands in for a list box's owner. The 0 it returns is passed on as the result of the box's
// monitor for that frame.
int32_t record_report(WM_LIST_BOX* box, void* user_data, int32_t code)
{
    reports.push_back({box, user_data, code});
    return 0;
}

// Gives every test a bench, four styles and helpers that build a menu and drive it by input. Input
// takes effect when a frame runs, so the input helpers end each step with one, and the tests wait
// a few more before they look at the result.
class Menus : public ::testing::Test {
protected:
    void SetUp() override
    {
        item_calls.clear();
        reports.clear();
        // wm_menu_mode is a global that menus read while they are built, and a test may change it,
        // so it is set to 1 here and put back in TearDown.
        saved_mode = wm_menu_mode;
        wm_menu_mode = 1;
        WM_TEST_BENCH::step_clock(0);
        // Plain looks: gaps of 2, no spacing between a button and its popup.
        for (WM_STYLE_SET* style : {&button_style, &popup_style, &item_style, &alternate_style}) {
            // With x_spacing and y_spacing at 0 a menu's gaps are 0 too, so an opened popup
            // touches its button and the tests can compare the two edges for equality.
            style->border_left_gap = style->border_right_gap = style->border_top_gap = style->border_bottom_gap = 2;
            style->x_spacing = style->y_spacing = 0;
        }
        popup_style.bg_colour = 0xFF203040u;
        item_style.bg_colour = 0xFF405060u;
        alternate_style.bg_colour = 0xFF605040u;
    }
    void TearDown() override { wm_menu_mode = saved_mode; }

    static void frame() { WM_TEST_BENCH::frame(); }
    static void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            frame();
    }
    static void mouse(int32_t x, int32_t y, bool down)
    {
        WM_TEST_BENCH::move_mouse(x, y);
        // A button event goes out only when the wanted state differs from the one the input layer
        // holds, so holding the button over several calls stays one press.
        if (((mouse_buttons & MOUSE_BUTTON_LEFT) != 0) != down)
            WM_TEST_BENCH::button(SDL_BUTTON_LEFT, down);
        frame();
    }
    static void click(int32_t x, int32_t y)
    {
        // Arriving, pressing and releasing each get a frame of their own, so the widget sees the
        // mouse over it before the press and a full press before the release.
        mouse(x, y, false);
        mouse(x, y, true);
        mouse(x, y, false);
    }
    static void click_centre(const WM_SCREEN_OBJECT* object)
    {
        click(object->x + object->width / 2, object->y + object->height / 2);
    }
    static void key(SDL_Keycode sym)
    {
        WM_TEST_BENCH::key(sym, true);
        frame();
        WM_TEST_BENCH::key(sym, false);
        frame();
    }
    static void type(const char* text)
    {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // The event starts zeroed and the copy stops one short of the buffer, so the text stays
        // terminated even when it is cut.
        std::strncpy(event.text.text, text, sizeof event.text.text - 1);
        WM_TEST_BENCH::send(event);
        frame();
    }

    WM_MENU* make_menu(int16_t x, int16_t y, int32_t direction, int items)
    {
        // Corners are inclusive, so +79 and +19 give a button of 80 by 20. The items' codes start
        // at 100: item 2 reports 102.
        auto* menu = new WM_MENU(x, y, int16_t(x + 79), int16_t(y + 19), &button_style, "Menu", direction,
                                 &popup_style, &item_style, &alternate_style, nullptr, nullptr, nullptr, nullptr);
        for (int i = 0; i < items; ++i)
            menu->popup->add_item(record_item, menu, 100 + i, false, ("Item " + std::to_string(i)).c_str());
        // The items went straight into the popup, past the menu, so the menu has to place the
        // popup again for its final height. A direction that must turn has therefore turned before
        // the menu is opened.
        menu->position_popup();
        wm_areas[WM_AREA_CONTENT]->add_child(menu, false);
        return menu;
    }
    WM_LIST_BOX* make_list_box(const std::vector<std::pair<const char*, int32_t>>& items, int16_t width = 120)
    {
        // The corner at 100 + width - 1 is inclusive: the default width of 120 ends at 219. The
        // code 77 and the address of user_data_target are marks which the report has to bring back
        // unchanged.
        auto* box = new WM_LIST_BOX(&item_style, &popup_style, &button_style, 100, 100, int16_t(100 + width - 1), 119,
                                    record_report, &user_data_target, 77, &alternate_style);
        // Unlike make_menu this needs no position_popup, because the box's add_item places the
        // popup after each item.
        for (const auto& [text, value] : items)
            box->add_item(text, false, value);
        wm_areas[WM_AREA_CONTENT]->add_child(box, false);
        return box;
    }
    // A context menu of its own in the popup list, shown at (x, y).
    WM_FLOATING_MENU* make_floating(int16_t x, int16_t y, const std::vector<const char*>& texts)
    {
        auto* menu = new WM_FLOATING_MENU(&popup_style, nullptr, x, y, &popup_style, &item_style, &alternate_style,
                                          false, false, nullptr, nullptr, nullptr, nullptr);
        for (size_t i = 0; i < texts.size(); ++i)
            menu->add_item(record_item, nullptr, int32_t(i), false, texts[i]);
        // The order is that of WM_MENU::open: into the popup list, reset, then show. The popup
        // list takes charge of the menu from here, so a test that lets it close must not read
        // through the pointer afterwards.
        wm_add_popup(menu, wm_areas[WM_AREA_CONTENT], false);
        menu->reset();
        menu->show(true);
        return menu;
    }

    WM_TEST_BENCH bench;
    WM_STYLE_SET button_style, popup_style, item_style, alternate_style;
    int user_data_target = 0;
    int32_t saved_mode = 1;
};

// ---- Opening, direction and rings --------------------------------------------

TEST_F(Menus, PopupTurnsWhereItDoesNotFitAndKeepsTheNewDirection)
{
    // Each case places a menu and checks that position_popup turns the direction only when the
    // given side is too small and the opposite one has room. The direction is checked before
    // opening, and again at two openings.
    const int16_t W = WM_TEST_BENCH::width, H = WM_TEST_BENCH::height;
    struct CASE {
        const char* what;
        int16_t x, y;
        int32_t direction;
        int items;
        int32_t expected;
    };
    // Near the bottom, a menu 20 high at H - 40 leaves 19 usable rows below it, too few for five
    // items. At the right edge the button ends 10 pixels short of W, so a popup on that side
    // cannot fit. With 40 items neither half of the screen is enough and the halves are close in
    // size, so the side is kept.
    const CASE cases[] = {
        {"room below", 100, 100, WM_MENU_BELOW, 5, WM_MENU_BELOW},
        {"near the bottom, room above", 100, int16_t(H - 40), WM_MENU_BELOW, 5, WM_MENU_ABOVE},
        {"above at the top, room below", 100, 10, WM_MENU_ABOVE, 5, WM_MENU_BELOW},
        {"room nowhere: stays below", 100, int16_t(H / 2), WM_MENU_BELOW, 40, WM_MENU_BELOW},
        {"right at the right edge", int16_t(W - 90), 100, WM_MENU_RIGHT, 3, WM_MENU_LEFT},
        {"left at the left edge", 5, 100, WM_MENU_LEFT, 3, WM_MENU_RIGHT},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        WM_MENU* menu = make_menu(c.x, c.y, c.direction, c.items);
        EXPECT_EQ(menu->direction, c.expected);
        // Opening twice keeps it: the turn is for good.
        for (int round = 0; round < 2; ++round) {
            click_centre(menu);
            ASSERT_TRUE(menu->popup->shown);
            EXPECT_EQ(menu->direction, c.expected);
            const WM_FLOATING_MENU* popup = menu->popup;
            EXPECT_GE(popup->y, 0);
            EXPECT_LE(popup->y + popup->height, H) << "pushed onto the screen";
            switch (c.expected) {
            case WM_MENU_ABOVE: EXPECT_EQ(popup->y + popup->height, menu->y); break;
            case WM_MENU_LEFT: EXPECT_EQ(popup->x + popup->width, menu->x); break;
            case WM_MENU_RIGHT: EXPECT_EQ(popup->x, menu->x + menu->width); break;
            default:
                if (c.items < 10) {
                    EXPECT_EQ(popup->y, menu->y + menu->height);
                }
                break;
            }
            // Escape closes the popup so that the second round starts from a closed menu; a click
            // on the open menu would count as closing it.
            key(SDLK_ESCAPE);
            frames(2);
            EXPECT_FALSE(menu->popup->shown);
        }
        wm_areas[WM_AREA_CONTENT]->remove_child(menu, true, false);
        frame();
    }
}

// A list taller than the room on either side opens beside its menu and
// scrolls there: on its own side, or on the other when its own leaves it a
// sliver; it never covers the menu.
TEST_F(Menus, AListTallerThanEitherSideScrollsBesideItsMenu)
{
    // Eighty items are more than either side can hold, so this reaches the limiting part of
    // fit_popup_beside, where maximum_height is set to the room left.
    const int16_t H = WM_TEST_BENCH::height;
    struct CASE {
        const char* what;
        int16_t y;
        int32_t direction;
        int32_t expected;
    };
    // At y 30 there are 30 rows above and H - 51 below; at H - 50 there are 29 below and H - 50
    // above. Three times the small room is still less than the other, so both turn. From the
    // middle the rooms differ by about 21 rows and the wanted side stays.
    const CASE cases[] = {
        {"in the middle, below", int16_t(H / 2), WM_MENU_BELOW, WM_MENU_BELOW},
        {"in the middle, above", int16_t(H / 2), WM_MENU_ABOVE, WM_MENU_ABOVE},
        {"near the top, above: a sliver", 30, WM_MENU_ABOVE, WM_MENU_BELOW},
        {"near the bottom, below: a sliver", int16_t(H - 50), WM_MENU_BELOW, WM_MENU_ABOVE},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        WM_MENU* menu = make_menu(100, c.y, c.direction, 80);
        click_centre(menu);
        ASSERT_TRUE(menu->popup->shown);
        const WM_FLOATING_MENU* popup = menu->popup;
        EXPECT_EQ(menu->direction, c.expected);
        EXPECT_GE(popup->y, 0);
        EXPECT_LE(popup->y + popup->height, H);
        if (c.expected == WM_MENU_BELOW) {
            EXPECT_GE(popup->y, menu->y + menu->height) << "under the menu";
        } else {
            EXPECT_LE(popup->y + popup->height, menu->y) << "over the menu";
        }
        EXPECT_LT(popup->last_shown, popup->item_count - 1) << "the rest scrolls";
        key(SDLK_ESCAPE);
        frames(2);
        wm_areas[WM_AREA_CONTENT]->remove_child(menu, true, false);
        frame();
    }
}

TEST_F(Menus, OpensOnThePressNeverClosesOnItsReleaseAndClosesOnASecondClick)
{
    // Follows a press held across the popup's opening: open shows the popup while the button is
    // still down, and the later release over an item must neither choose it nor close the popup.
    WM_MENU* menu = make_menu(100, 100, WM_MENU_BELOW, 4);
    mouse(140, 110, false);
    mouse(140, 110, true);
    EXPECT_TRUE(menu->popup->shown) << "open on the press";
    EXPECT_TRUE(menu->popup_open);
    // The press is still held over the first item while it is released.
    const WM_BUTTON* first = menu->popup->get_item(0);
    frames(2);
    // The move and the release are sent separately, with frames between, so the item has the held
    // mouse over it before the button goes up.
    WM_TEST_BENCH::move_mouse(first->x + 5, first->y + 3);
    frames(2);
    WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
    frames(2);
    EXPECT_TRUE(menu->popup->shown) << "the opening press closed it";
    EXPECT_TRUE(item_calls.empty()) << "the opening press chose an item";

    // Clicking the menu again closes the popup.
    click_centre(menu);
    // That press found the popup listed, shown and drawn, so open took its closing branch.
    // popup_open drops a little later, when monitor sees the popup hidden.
    frames(3);
    EXPECT_FALSE(menu->popup->shown);
    EXPECT_FALSE(menu->popup_open);
    EXPECT_FALSE(menu->popup->is_in_popup_list());
    EXPECT_TRUE(item_calls.empty());
}

TEST_F(Menus, ClickingAnItemCallsItOnceAndClosesTheMenu)
{
    WM_MENU* menu = make_menu(100, 100, WM_MENU_BELOW, 4);
    click_centre(menu);
    frames(2);
    WM_BUTTON* third = menu->popup->get_item(2);
    ASSERT_NE(third, nullptr);
    click_centre(third);
    frames(3);
    ASSERT_EQ(item_calls.size(), 1u);
    EXPECT_EQ(item_calls[0].object, third);
    EXPECT_EQ(item_calls[0].user_data, menu);
    EXPECT_EQ(item_calls[0].code, 102);
    EXPECT_FALSE(menu->popup->shown);
    EXPECT_FALSE(menu->pressed);
}

TEST_F(Menus, HoveringARingSiblingSwitchesPopups)
{
    // Three buttons 80 wide stand edge to edge at 100, 180 and 260, so the mouse passes from one
    // to the next without a gap.
    WM_MENU* league = make_menu(100, 10, WM_MENU_BELOW, 3);
    WM_MENU* team = make_menu(180, 10, WM_MENU_BELOW, 3);
    WM_MENU* game = make_menu(260, 10, WM_MENU_BELOW, 3);
    league->ring_next = team;
    team->ring_next = game;
    game->ring_next = league;
    league->ring_previous = game;
    team->ring_previous = league;
    game->ring_previous = team;

    click_centre(league);
    frames(2);
    ASSERT_TRUE(league->popup->shown);
    // The mouse button stays up: the switch comes from process_events of the open menu, which ends
    // its own popup and opens the sibling's.
    mouse(team->x + 10, team->y + 5, false);
    frames(3);
    EXPECT_FALSE(league->popup->shown);
    EXPECT_TRUE(team->popup->shown);
    EXPECT_TRUE(team->popup_open);
    mouse(game->x + 10, game->y + 5, false);
    frames(3);
    EXPECT_FALSE(team->popup->shown);
    EXPECT_TRUE(game->popup->shown);

    // Outside the ring nothing switches; unlinking leaves a ring of two.
    mouse(700, 400, false);
    frames(2);
    EXPECT_TRUE(game->popup->shown);
    team->unlink_from_ring();
    EXPECT_EQ(league->ring_next, game);
    EXPECT_EQ(game->ring_previous, league);
    EXPECT_EQ(team->ring_next, nullptr);
    // The unlinked menu no longer belongs to the ring, so a point over its button belongs to
    // neither of the two left.
    EXPECT_EQ(league->ring_menu_at(team->x + 5, team->y + 5), nullptr);
}

TEST_F(Menus, MenuModeTwoOpensOnHoverAndSubmenuEntriesAlwaysDo)
{
    // The mode is read while a menu is built, so one test can hold a menu of each kind by changing
    // the global between the two.
    wm_menu_mode = 2;
    WM_MENU* menu = make_menu(100, 100, WM_MENU_BELOW, 2);
    EXPECT_EQ(menu->mode, WM_BUTTON_MODE_AUTO_ACTIVATE);
    wm_menu_mode = 1;
    WM_MENU* plain = make_menu(300, 100, WM_MENU_BELOW, 2);
    EXPECT_EQ(plain->mode, WM_BUTTON_MODE_NORMAL);
    // A sub-menu entry opens on hover although the global mode is 1 when it is made, and it opens
    // to the right with the containing menu as owner.
    WM_MENU* sub = plain->popup->add_submenu("More", false);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->mode, WM_BUTTON_MODE_AUTO_ACTIVATE);
    EXPECT_EQ(sub->direction, WM_MENU_RIGHT);
    EXPECT_EQ(sub->owner, plain);

    mouse(menu->x + 10, menu->y + 5, false);
    frames(2);
    EXPECT_TRUE(menu->popup->shown) << "hovering opens in mode 2";
}

TEST_F(Menus, EscapeClosesTheWholeChain)
{
    WM_MENU* menu = make_menu(100, 100, WM_MENU_BELOW, 2);
    WM_MENU* sub = menu->popup->add_submenu("More", true);
    ASSERT_NE(sub, nullptr);
    sub->popup->add_item(record_item, nullptr, 5, false, "Deeper");
    menu->position_popup();
    click_centre(menu);
    frames(2);
    mouse(sub->x + 5, sub->y + 3, false);
    frames(3);
    ASSERT_TRUE(sub->popup->shown);
    ASSERT_TRUE(menu->popup->shown);
    key(SDLK_ESCAPE);
    frames(3);
    EXPECT_FALSE(sub->popup->shown);
    EXPECT_FALSE(menu->popup->shown);
    EXPECT_TRUE(item_calls.empty());
}

// ---- List boxes -----------------------------------------------------------------

TEST_F(Menus, ListBoxSelectionIsHeldToTheItemsAndReportsOnlyUserChanges)
{
    // The four items have indices 0 to 3, and select_index holds any request to that range: 99 and
    // INT32_MAX give 3, -5 and INT32_MIN give 0.
    WM_LIST_BOX* box = make_list_box({{"Alpha", 10}, {"Bravo", 20}, {"Charlie", 30}, {"Delta", 40}});
    struct CASE {
        int32_t index;
        int16_t selected;
    };
    for (const CASE& c : {CASE{-5, 0}, CASE{2, 2}, CASE{99, 3}, CASE{INT32_MIN, 0}, CASE{INT32_MAX, 3}}) {
        box->select_index(c.index, true);
        EXPECT_EQ(box->selected, c.selected) << c.index;
    }
    box->select_by_value(20, true);
    EXPECT_EQ(box->selected, 1);
    EXPECT_EQ(box->selected_value, 20);
    box->select_by_value(999, true);
    EXPECT_EQ(box->selected, 1) << "a value no item has";
    // Reporting happens in monitor, so frames have to pass before an empty list of reports means
    // anything.
    frames(3);
    EXPECT_STREQ(box->get_text(), "Bravo");
    EXPECT_TRUE(reports.empty()) << "a programmatic change was reported";

    click_centre(box);
    frames(2);
    ASSERT_TRUE(box->popup->shown);
    // A click goes through item_clicked, which marks the change for reporting; the code in the
    // report is the box's 77, while the item's own value is read from selected_value.
    click_centre(box->popup->get_item(3));
    frames(3);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].box, box);
    EXPECT_EQ(reports[0].user_data, &user_data_target);
    EXPECT_EQ(reports[0].code, 77);
    EXPECT_EQ(box->selected, 3);
    EXPECT_EQ(box->selected_value, 40);
    EXPECT_STREQ(box->get_text(), "Delta");
    frames(3);
    EXPECT_EQ(reports.size(), 1u) << "reported once";

    // An empty list box and bad input change nothing.
    WM_LIST_BOX* empty = make_list_box({});
    // Passing false asks for a report, yet with no items select_index returns before it touches
    // the selection or the pending mark.
    empty->select_index(3, false);
    EXPECT_EQ(empty->selected, -1);
    EXPECT_EQ(empty->add_item(nullptr, false, 1), nullptr);
    EXPECT_EQ(empty->item_count, 0);
    frames(2);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Menus, WheelOverAClosedListBoxSelectsWithoutOpening)
{
    WM_LIST_BOX* box = make_list_box({{"One", 1}, {"Two", 2}, {"Three", 3}, {"Four", 4}});
    box->select_index(2, true);
    mouse(600, 500, false);
    // Steps rolled before the mouse came onto the box are dropped.
    wheel_steps = 5;
    mouse(box->x + 10, box->y + 5, false);
    frames(2);
    EXPECT_EQ(box->selected, 2);
    wheel_steps = 1;  // one notch up: the previous item
    frames(2);
    EXPECT_EQ(box->selected, 1);
    EXPECT_FALSE(box->popup->shown);
    ASSERT_EQ(reports.size(), 1u);
    // Negative steps go down the list: 1 + 10 is 11, held to index 3. However many steps are
    // waiting when monitor runs, they make one change and one report.
    wheel_steps = -10;
    frames(2);
    EXPECT_EQ(box->selected, 3) << "held to the last item";
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(Menus, ReadoutIsCutFromItsEndToTheButton)
{
    // The cut needs the widths of real glyphs.
    start_font_system();
    const char* long_text = "Arizona Diamondbacks of the Pacific Coast League";
    WM_LIST_BOX* box = make_list_box({{long_text, 1}, {"Short", 2}}, 90);
    box->select_index(0, true);
    frames(2);
    const std::string shown_text = box->get_text();
    EXPECT_LT(shown_text.size(), std::strlen(long_text));
    // rfind with a start of 0 matches at the front alone, so 0 means the shown text is a beginning
    // of the long one.
    EXPECT_EQ(std::string(long_text).rfind(shown_text, 0), 0u) << "not cut from its end: " << shown_text;
    box->select_index(1, true);
    frames(2);
    EXPECT_STREQ(box->get_text(), "Short");
    wm_areas[WM_AREA_CONTENT]->remove_child(box, true, false);
    shutdown_font_system();
}

// A 60 x 40 picture of three bands (a flag) beside an entry's text and
// beside the box's readout: at the line's height in its proportions, the
// text after it past a gap. As the entry's own picture it was centred over
// the text at its own size, a stripe of its middle.
TEST_F(Menus, AnEntrysPictureStandsBeforeItsTextAtTheLinesHeight)
{
    start_font_system();
    constexpr uint32_t TOP = 0xFFC00000u, MIDDLE = 0xFF00A000u, BOTTOM = 0xFF0000C0u;  // red, green, blue
    // static lets the lambda below use the value without capturing it, also where a test macro
    // binds it by reference.
    static constexpr int16_t LINE = 14;
    for (WM_STYLE_SET* style : {&button_style, &item_style, &alternate_style}) {
        style->font_y_sz = LINE;
        style->fg_colour = 0xFFFFFFFFu;
    }
    // The bands fill rows 0 to 12, 13 to 26 and 27 to 39. Scaled to a line of 14 the picture
    // should come out 14 high and 60 * 14 / 40 = 21 wide, so a picture drawn at its own size is
    // easy to tell.
    IMAGE flag(60, 40);
    flag.reset_clip();
    flag.clear(MIDDLE, true);
    flag.fill_rectangle(0, 0, 59, 12, TOP, true);
    flag.fill_rectangle(0, 27, 59, 39, BOTTOM, true);
    WM_LIST_BOX* box = make_list_box({{"Canadian", 1}, {"Dutch", 2}}, 200);
    // The pictures go on before the selection is made, because show_selected_item takes the
    // picture the item has at that moment.
    for (int32_t i = 0; i < box->item_count; ++i)
        wm_set_entry_line_icon(box->popup->get_item(i), &flag);
    box->select_index(0, true);
    click_centre(box);
    frames(3);
    ASSERT_TRUE(box->popup->shown);

    // Where the screen shows the picture, and the first ink after it.
    auto look = [](const WM_SCREEN_OBJECT* widget, const char* what) {
        SCOPED_TRACE(what);
        // The box around the red and blue pixels stands for the whole picture, since those are its
        // top and bottom bands. right stays -1 when none is found, which the ASSERT_GE catches.
        int32_t left = INT32_MAX, right = -1, top = INT32_MAX, bottom = -1;
        for (int32_t y = widget->y; y < widget->y + widget->height; ++y)
            for (int32_t x = widget->x; x < widget->x + widget->width; ++x) {
                // The drawing shades and blends the bands: a channel of
                // their own is enough.
                const uint32_t colour = WM_TEST_BENCH::pixel(x, y);
                const uint32_t r = (colour >> 16) & 0xFF, g = (colour >> 8) & 0xFF, b = colour & 0xFF;
                if ((r > 0x80 && g < 0x40 && b < 0x40) || (b > 0x80 && r < 0x40 && g < 0x40)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        ASSERT_GE(right, left) << "no picture";
        EXPECT_EQ(bottom - top + 1, LINE) << "the picture is not at the line's height";
        // For 3 to 2 proportions twice the width equals three times the height: 21 * 2 and 14 * 3
        // are both 42. The slack of 2 allows a width one pixel off.
        EXPECT_NEAR((right - left + 1) * 2, (bottom - top + 1) * 3, 2) << "the picture lost its shape";
        // The line's rows, off the frame; the far right is the fill.
        const uint32_t background = WM_TEST_BENCH::pixel(widget->x + widget->width - 5, (top + bottom) / 2);
        // Goes column by column to the right of the picture and stops at the first pixel unlike
        // the fill; that column is where the text starts.
        int32_t ink = -1;
        for (int32_t x = right + 1; x < widget->x + widget->width && ink < 0; ++x)
            for (int32_t y = top; y <= bottom; ++y)
                if (WM_TEST_BENCH::pixel(x, y) != background) {
                    ink = x;
                    break;
                }
        ASSERT_GT(ink, 0) << "no text after the picture";
        EXPECT_GE(ink - right - 1, WM_ENTRY_ICON_GAP) << "the text touches the picture";
    };
    look(box->popup->get_item(1), "an entry");
    look(box, "the readout");
    box->close_popup(true);
    frames(2);
    wm_areas[WM_AREA_CONTENT]->remove_child(box, true, false);
    shutdown_font_system();
}

// ---- Floating menus -------------------------------------------------------------

TEST_F(Menus, ALongMenuIsCutAtTheScreenBottomWithArrows)
{
    screen_image.set_size(800, 600);
    screen_image.reset_clip();
    std::vector<std::string> texts;
    for (int i = 0; i < 60; ++i)
        texts.push_back("Player " + std::to_string(i));
    // The pointers are taken after the strings are all in place, since a growing vector moves its
    // strings.
    std::vector<const char*> pointers;
    for (const std::string& t : texts)
        pointers.push_back(t.c_str());
    WM_FLOATING_MENU* menu = make_floating(50, 20, pointers);
    frames(2);
    EXPECT_LE(menu->y + menu->height - 1, 599);
    EXPECT_EQ(menu->first_shown, 0);
    EXPECT_LT(menu->last_shown, 59);
    EXPECT_EQ(menu->up_arrow, nullptr) << "nothing scrolled yet";
    ASSERT_NE(menu->down_arrow, nullptr);
    EXPECT_STREQ(menu->down_arrow->get_text(), "v");
    EXPECT_EQ(menu->items->get_cell_object(GRID_COLUMN{0}, GRID_ROW{menu->last_shown}), menu->down_arrow);
    // The item under the arrow is still the menu's.
    EXPECT_STREQ(menu->get_item(menu->last_shown)->get_text(), texts[size_t(menu->last_shown)].c_str());

    const int16_t last_before = menu->last_shown;
    mouse(menu->down_arrow->x + 5, menu->down_arrow->y + 3, false);
    mouse(menu->down_arrow->x + 5, menu->down_arrow->y + 3, true);
    mouse(menu->down_arrow->x + 5, menu->down_arrow->y + 3, false);
    frames(2);
    EXPECT_TRUE(menu->shown) << "an arrow click keeps the menu";
    EXPECT_GE(menu->first_shown, 1);
    EXPECT_GT(menu->last_shown, last_before);
    ASSERT_NE(menu->up_arrow, nullptr);
    EXPECT_STREQ(menu->up_arrow->get_text(), "^");
    EXPECT_EQ(menu->items->get_cell_object(GRID_COLUMN{0}, GRID_ROW{menu->first_shown}), menu->up_arrow);
    EXPECT_TRUE(item_calls.empty());

    // End reaches the bottom: no down arrow while nothing remains below.
    key(SDLK_DOWN);  // keyboard mode
    key(SDLK_END);
    frames(2);
    EXPECT_EQ(menu->items->scroll_value(), 0);
    EXPECT_EQ(menu->last_shown, 59);
    EXPECT_NE(menu->items->get_cell_object(GRID_COLUMN{0}, GRID_ROW{59}), menu->down_arrow);
    // screen_image is a global, so the bench's size is put back for what runs afterwards.
    screen_image.set_size(WM_TEST_BENCH::width, WM_TEST_BENCH::height);
    screen_image.reset_clip();
}

TEST_F(Menus, TrailingSeparatorsOfTheShownPartAreNotShownAndSeparatorsKeepTheAlternation)
{
    // This menu is laid out without being shown or put into the popup list, so the test owns it
    // and deletes it at the end.
    auto* menu = new WM_FLOATING_MENU(&popup_style, nullptr, 10, 10, &popup_style, &item_style, &alternate_style,
                                      false, false, nullptr, nullptr, nullptr, nullptr);
    WM_BUTTON* a = menu->add_item(record_item, nullptr, 0, false, "A");
    WM_BUTTON* b = menu->add_item(record_item, nullptr, 1, true, "B");
    WM_BUTTON* c = menu->add_item(record_item, nullptr, 2, false, "C");
    // The rows are A, the separator, B and C. The alternation counts the three items alone, so B
    // gets the alternate colour and C the plain one again.
    EXPECT_EQ(menu->item_count, 4);
    EXPECT_EQ(menu->alternation, 3);
    EXPECT_EQ(a->background_colour, item_style.bg_colour);
    EXPECT_EQ(b->background_colour, alternate_style.bg_colour) << "the separator advanced the alternation";
    EXPECT_EQ(c->background_colour, item_style.bg_colour);
    EXPECT_EQ(menu->item_height(1), 3);
    EXPECT_EQ(menu->get_item(1), nullptr) << "a separator is no item";
    EXPECT_EQ(menu->get_item(-1), nullptr);
    EXPECT_EQ(menu->get_item(4), nullptr);
    EXPECT_EQ(menu->add_item(record_item, nullptr, 3, false, nullptr), nullptr);
    EXPECT_EQ(menu->add_submenu(nullptr, false), nullptr);
    EXPECT_EQ(menu->item_count, 4);

    // Cut just after a separator: the separator goes with the cut.
    const int32_t item_h = menu->item_height(0);
    // Subtracting three items and the 3-pixel separator from the height leaves what the frame
    // adds, whatever the item height is.
    const int32_t chrome = menu->height - (3 * item_h + 3);
    // This leaves room for A and the separator but not for B, so the cut falls right after the
    // separator.
    screen_image.set_size(400, int16_t(chrome + item_h + 3 + 1 + 1));
    screen_image.reset_clip();
    menu->layout_items();
    EXPECT_EQ(menu->last_shown, 0) << "ends on the trailing separator";
    EXPECT_EQ(menu->height, chrome + item_h);
    screen_image.set_size(WM_TEST_BENCH::width, WM_TEST_BENCH::height);
    screen_image.reset_clip();
    delete menu;
}

TEST_F(Menus, StaysOnScreenAndAWideMenuKeepsItsRightEdge)
{
    WM_FLOATING_MENU* menu = make_floating(int16_t(WM_TEST_BENCH::width - 5), int16_t(WM_TEST_BENCH::height - 5),
                                           {"Trade", "Release"});
    EXPECT_LE(menu->x + menu->width, WM_TEST_BENCH::width);
    EXPECT_LT(menu->x, WM_TEST_BENCH::width - 5);
    EXPECT_EQ(menu->y + menu->height, WM_TEST_BENCH::height);
    menu->move_to(-30, -30);
    menu->layout_items();
    EXPECT_EQ(menu->x, 0);
    EXPECT_EQ(menu->y, 0);
    // A menu wider than the screen cannot have both edges on it. The right one is kept, so x
    // becomes negative.
    menu->minimum_width = 2000;
    menu->layout_items();
    EXPECT_EQ(menu->x, WM_TEST_BENCH::width - menu->width);
    EXPECT_LT(menu->x, 0);
}

// A person's action menu opens at the mouse as a popup of no one. Opened
// at any edge or corner it lies wholly on the screen, and it lets go: Esc
// closes it, and so does a click outside it.
TEST_F(Menus, AMenuOpenedAtTheMouseByAnEdgeStaysOnScreenAndLetsGo)
{
    const int16_t W = WM_TEST_BENCH::width, H = WM_TEST_BENCH::height;
    const struct {
        const char* where;
        int16_t x, y;
    } places[] = {
        {"left edge", 0, 384},      {"right edge", int16_t(W - 1), 384}, {"top edge", 512, 0},
        {"bottom edge", 512, int16_t(H - 1)}, {"bottom right corner", int16_t(W - 1), int16_t(H - 1)},
    };
    for (const bool by_escape : {true, false}) {
        for (const auto& place : places) {
            SCOPED_TRACE(std::string(place.where) + (by_escape ? ", Esc" : ", a click outside"));
            item_calls.clear();
            WM_TEST_BENCH::move_mouse(place.x, place.y);
            frame();
            auto* menu = new WM_FLOATING_MENU(&popup_style, "Jorge Bastida", mouse_x, mouse_y, &popup_style,
                                              &item_style, &alternate_style, false, false, nullptr, nullptr, nullptr,
                                              nullptr);
            for (const char* text : {"Trade player", "Release player", "Set Position to...", "Add to shortlist"})
                menu->add_item(record_item, nullptr, 1, false, text);
            menu->layout_items();
            wm_add_popup(menu, nullptr, false);
            menu->reset();
            menu->show(true);
            frames(2);
            ASSERT_TRUE(wm_state.popups.contains(menu));
            EXPECT_GE(menu->x, 0);
            EXPECT_GE(menu->y, 0);
            EXPECT_LE(menu->x + menu->width, W);
            EXPECT_LE(menu->y + menu->height, H);
            // The closed menu may no longer exist, so the check after closing compares the number
            // of popups and does not go through the pointer.
            const int32_t popups_before = wm_state.popups.count();
            if (by_escape) {
                key(SDLK_ESCAPE);
            } else {
                // The far side of the screen from the menu.
                click(menu->x > W / 2 ? 10 : W - 10, menu->y > H / 2 ? 10 : H - 10);
            }
            frames(4);
            EXPECT_EQ(wm_state.popups.count(), popups_before - 1) << "the menu closed and left the list";
            EXPECT_TRUE(item_calls.empty());
        }
    }
}

TEST_F(Menus, TypeAheadFindsTheNextItemBeginningWithTheTypedLetters)
{
    // The list mixes upper and lower case and has four names beginning with ba, so a search has to
    // ignore case, start after the focused item and wrap.
    WM_FLOATING_MENU* menu =
        make_floating(100, 100, {"Apple", "banana", "Cherry", "BAT", "Basket", "bark", "Date"});
    frames(2);
    struct STEP {
        const char* typed;
        uint32_t pause_ms;
        const char* focused;
    };
    const STEP steps[] = {
        {"b", 0, "banana"},   // from item 0
        {"a", 100, "BAT"},    // "ba" from the item after banana, any case
        {"s", 100, "Basket"}, // "bas"
        {"b", 500, "bark"},   // a pause: a new search "b" after Basket
        {"b", 500, "banana"}, // and again, wrapping to the top
        {"D", 500, "Date"},
        {"x", 500, "Date"},   // nothing begins with it: the focus stays
    };
    for (const STEP& s : steps) {
        SCOPED_TRACE(s.typed);
        // Time on the bench moves when the test says so. After 100 ms a letter joins the search,
        // as b, a and s make bas; after 500 ms it begins a new one.
        BENCH_CLOCK::now_ms += s.pause_ms;
        type(s.typed);
        const WM_SCREEN_OBJECT* focus = wm_state.focus;
        ASSERT_NE(focus, nullptr);
        ASSERT_TRUE(focus->has_kind(WM_KIND_BUTTON));
        EXPECT_STREQ(static_cast<const WM_BUTTON*>(focus)->get_text(), s.focused);
    }
    EXPECT_TRUE(menu->items->cell_navigation) << "type-ahead turns keyboard mode on";
    // Enter chooses the focused item.
    key(SDLK_RETURN);
    frames(2);
    ASSERT_EQ(item_calls.size(), 1u);
    EXPECT_EQ(item_calls[0].code, 6);
}

TEST_F(Menus, TheSearchTextHoldsAtMostFiveCharacters)
{
    // Both names begin with the same five letters, so a to e cannot tell them apart and the sixth
    // letter, x, would; it has to be left out of the search text.
    WM_FLOATING_MENU* menu = make_floating(100, 100, {"Abcdefgh", "Abcdexyz"});
    frames(2);
    for (const char* c : {"a", "b", "c", "d", "e", "x"}) {
        BENCH_CLOCK::now_ms += 50;
        type(c);
    }
    EXPECT_STREQ(menu->search_text, "abcde");
}

TEST_F(Menus, AClickOutsideClosesAContextMenuAndTheListDeletesIt)
{
    WM_FLOATING_MENU* menu = make_floating(100, 100, {"Trade", "Release"});
    frames(2);
    int32_t count_before = wm_state.popups.count();
    ASSERT_TRUE(wm_state.popups.contains(menu));
    click(700, 600);
    frames(4);
    EXPECT_EQ(wm_state.popups.count(), count_before - 1);
    EXPECT_TRUE(item_calls.empty());

    // A chosen item ends a context menu too: it leaves the list.
    WM_FLOATING_MENU* again = make_floating(100, 100, {"Trade", "Release"});
    frames(2);
    count_before = wm_state.popups.count();
    click_centre(again->get_item(1));
    frames(4);
    ASSERT_EQ(item_calls.size(), 1u);
    EXPECT_EQ(item_calls[0].code, 1);
    EXPECT_EQ(wm_state.popups.count(), count_before - 1);
}

TEST_F(Menus, KeysMoveTheFocusByPagesAndEnterChoosesTheFocusedItem)
{
    screen_image.set_size(800, 600);
    screen_image.reset_clip();
    std::vector<std::string> texts;
    for (int i = 0; i < 60; ++i)
        texts.push_back("Row " + std::to_string(i));
    std::vector<const char*> pointers;
    for (const std::string& t : texts)
        pointers.push_back(t.c_str());
    WM_FLOATING_MENU* menu = make_floating(50, 20, pointers);
    frames(2);
    auto focused_row = [&]() -> int32_t {
        for (int32_t i = 0; i < menu->item_count; ++i) {
            if (menu->get_item(i) == wm_state.focus)
                return i;
        }
        return -1;
    };
    EXPECT_FALSE(menu->items->cell_navigation);
    key(SDLK_DOWN);
    EXPECT_TRUE(menu->items->cell_navigation) << "an arrow key turns keyboard mode on";
    key(SDLK_HOME);
    ASSERT_EQ(focused_row(), 0);
    key(SDLK_DOWN);
    EXPECT_EQ(focused_row(), 1);
    // A page is the shown rows less one; a target on an arrow's row moves
    // one row inward.
    int32_t span = menu->last_shown - menu->first_shown;
    // The span and this row are read before the key, because paging changes the shown rows and
    // moves the arrow.
    int32_t arrow_row = menu->hidden_bottom_row;
    key(SDLK_PAGEDOWN);
    // With rows 0 to 25 shown, span is 25 and the target from row 1 is 25; if the arrow stands
    // there, row 24 is expected.
    const int32_t down_target = 1 + span - 1;
    EXPECT_EQ(focused_row(), down_target == arrow_row ? down_target - 1 : down_target);
    key(SDLK_END);
    EXPECT_EQ(focused_row(), 59);
    EXPECT_EQ(menu->last_shown, 59);
    EXPECT_EQ(menu->items->scroll_value(), 0);
    span = menu->last_shown - menu->first_shown;
    arrow_row = menu->hidden_top_row;
    ASSERT_EQ(arrow_row, menu->first_shown) << "scrolled: the up arrow stands on the first shown row";
    key(SDLK_PAGEUP);
    const int32_t after_page_up = focused_row();
    // With rows 34 to 59 shown, span is 25 and the up arrow stands on row 34, so the focus is
    // expected on 35, the row below it.
    EXPECT_EQ(after_page_up, 59 - span + 1) << "the target was the arrow's row";
    EXPECT_NE(menu->items->get_cell_object(GRID_COLUMN{0}, GRID_ROW{after_page_up}), menu->up_arrow)
        << "never onto an arrow's row";
    key(SDLK_HOME);
    EXPECT_EQ(focused_row(), 0);
    EXPECT_EQ(menu->first_shown, 0);
    key(SDLK_DOWN);
    key(SDLK_DOWN);
    key(SDLK_RETURN);
    frames(3);
    ASSERT_EQ(item_calls.size(), 1u);
    EXPECT_EQ(item_calls[0].code, 2);
    EXPECT_FALSE(wm_state.popups.contains(menu)) << "a chosen context menu leaves the list";
    screen_image.set_size(WM_TEST_BENCH::width, WM_TEST_BENCH::height);
    screen_image.reset_clip();
}

TEST_F(Menus, TheHotKeyClosesTheMenuOnlyOnceItHasBeenLetGo)
{
    WM_MENU* menu = make_menu(100, 100, WM_MENU_BELOW, 3);
    // VK_F1 + 1 is F2, the key sent below. set_hot_key hands it to the popup as well, which is how
    // an open menu can react to it.
    menu->set_hot_key(VK_F1 + 1);
    EXPECT_EQ(menu->popup->hot_key, VK_F1 + 1);
    // The hot key works the button and opens the menu; held on, it does
    // not close it.
    WM_TEST_BENCH::key(SDLK_F2, true);
    frames(3);
    EXPECT_TRUE(menu->popup->shown);
    WM_TEST_BENCH::key(SDLK_F2, false);
    frames(2);
    EXPECT_TRUE(menu->popup->shown);
    key(SDLK_F2);
    frames(3);
    EXPECT_FALSE(menu->popup->shown);
    EXPECT_TRUE(item_calls.empty());
}

TEST_F(Menus, AMenuDeletedWithItsPopupsOpenLeavesNothingInThePopupList)
{
    WM_MENU* menu = make_menu(100, 100, WM_MENU_BELOW, 2);
    WM_MENU* sub = menu->popup->add_submenu("More", false);
    ASSERT_NE(sub, nullptr);
    sub->popup->add_item(record_item, nullptr, 5, false, "Deeper");
    click_centre(menu);
    frames(2);
    mouse(sub->x + 5, sub->y + 3, false);
    frames(3);
    ASSERT_TRUE(sub->popup->shown);
    // These are kept as bare addresses to look up in the popup list; after remove_child the popups
    // they named may be gone and must not be read.
    const WM_SCREEN_OBJECT* popup = menu->popup;
    const WM_SCREEN_OBJECT* sub_popup = sub->popup;
    wm_areas[WM_AREA_CONTENT]->remove_child(menu, true, false);
    EXPECT_FALSE(wm_state.popups.contains(popup));
    EXPECT_FALSE(wm_state.popups.contains(sub_popup));
    mouse(300, 300, true);
    mouse(300, 300, false);
    key(SDLK_ESCAPE);
    EXPECT_TRUE(item_calls.empty());
}

TEST_F(Menus, ClearedItemsLeaveNoArrowsAndTheMenuFillsAgain)
{
    std::vector<std::string> texts(80, "Entry");
    std::vector<const char*> pointers;
    for (const std::string& t : texts)
        pointers.push_back(t.c_str());
    WM_FLOATING_MENU* menu = make_floating(10, 10, pointers);
    frames(2);
    ASSERT_NE(menu->down_arrow, nullptr);
    // Calling the arrow's handler directly scrolls the menu at once; the up arrow then covers a
    // row, which hidden_top_row shows by being 0 or more.
    WM_FLOATING_MENU::scroll_arrow_clicked(menu->down_arrow, menu, 0);
    ASSERT_GE(menu->hidden_top_row, 0);
    // The menu is cleared while scrolled and partly covered by arrows, the state in which an old
    // row number or arrow could be carried over to the new content.
    menu->clear_items();
    EXPECT_EQ(menu->item_count, 0);
    EXPECT_EQ(menu->get_item(0), nullptr);
    EXPECT_EQ(menu->hidden_top_row, -1);
    EXPECT_EQ(menu->hidden_bottom_row, -1);
    menu->add_item(record_item, nullptr, 1, false, "Only");
    frames(2);
    EXPECT_EQ(menu->item_count, 1);
    EXPECT_EQ(menu->first_shown, 0);
    EXPECT_EQ(menu->last_shown, 0);
    EXPECT_EQ(menu->items->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0}), menu->get_item(0));
    EXPECT_LT(menu->height, 100);
    click_centre(menu->get_item(0));
    frames(2);
    ASSERT_EQ(item_calls.size(), 1u);
    EXPECT_EQ(item_calls[0].code, 1);
}

TEST_F(Menus, LettersTypedBeforeTheMenuOpensDoNotSearchIt)
{
    WM_MENU* menu = make_menu(100, 100, WM_MENU_BELOW, 3);
    frames(2);
    // The letters match the beginning of the items' texts, so if they were kept they would start a
    // search as soon as the menu opened.
    type("I");
    type("t");
    click_centre(menu);
    frames(3);
    ASSERT_TRUE(menu->popup->shown);
    EXPECT_FALSE(menu->popup->items->cell_navigation) << "stale letters turned keyboard mode on";
    EXPECT_STREQ(menu->popup->search_text, "");
    type("i");
    EXPECT_STREQ(menu->popup->search_text, "i");
    EXPECT_EQ(wm_state.focus, menu->popup->get_item(0));
}

}  // namespace

namespace {

// The entry a value names is the first that has it; the changed mark (the
// report to the box's owner) is the opposite of the quiet flag and is left
// alone when nothing changes.
TEST_F(Menus, SelectingByValueTakesTheFirstEntryAndReportsOnlyAChangeThatIsNotQuiet)
{
    // Bravo and Charlie share the value 20, so a search by value has two candidates and must
    // settle on index 1.
    WM_LIST_BOX* box = make_list_box({{"Alpha", 10}, {"Bravo", 20}, {"Charlie", 20}, {"Delta", 30}});
    box->select_index(0, true);
    frames(2);
    struct CASE {
        int32_t value;
        bool quiet;
        int16_t selected;
        size_t reports_after;
    };
    // reports_after is a running total. In the second case the value leads to index 1 again,
    // select_index returns early and the total stays 1; in the fourth the selection moves to 3 but
    // no report is made.
    const CASE cases[] = {
        {20, false, 1, 1},  // the first of two entries of the value, reported
        {20, false, 1, 1},  // the selected entry's own value: nothing
        {99, false, 1, 1},  // no entry has it: nothing
        {30, true, 3, 1},   // quiet: selected, not reported
        {10, false, 0, 2},
    };
    for (const CASE& c : cases) {
        box->select_by_value(c.value, c.quiet);
        frames(2);
        EXPECT_EQ(box->selected, c.selected) << c.value;
        EXPECT_EQ(reports.size(), c.reports_after) << c.value;
    }
    EXPECT_STREQ(box->get_text(), "Alpha");

    // A separator takes an index of its own; an entry without a text is
    // not added.
    WM_LIST_BOX* separated = make_list_box({{"One", 1}});
    // The indices are One 0, the separator 1 and Two 2, which makes the count 3 and the answer for
    // value 2 index 2.
    ASSERT_NE(separated->add_item("Two", true, 2), nullptr);
    EXPECT_EQ(separated->item_count, 3);
    EXPECT_EQ(separated->add_item(nullptr, true, 3), nullptr);
    EXPECT_EQ(separated->item_count, 3);
    separated->select_by_value(2, true);
    EXPECT_EQ(separated->selected, 2);
}

// A floating menu's entry reports to the callback it was given, never to
// the menu; no text adds no entry and no sub-menu.
TEST_F(Menus, AnEntryWithItsOwnCallbackReportsToItAndNoTextAddsNothing)
{
    WM_MENU* menu = make_menu(100, 100, WM_MENU_BELOW, 1);
    const int16_t before = menu->popup->item_count;
    // A separator is asked for along with the missing text, so an unchanged count also shows that
    // no separator was left behind.
    EXPECT_EQ(menu->popup->add_item(record_item, menu, 7, true, nullptr), nullptr);
    EXPECT_EQ(menu->popup->add_submenu(nullptr, true), nullptr);
    EXPECT_EQ(menu->popup->item_count, before);
    WM_BUTTON* own = menu->popup->add_item(record_item, &item_calls, 55, false, "Own");
    ASSERT_NE(own, nullptr);
    menu->position_popup();
    click_centre(menu);
    frames(2);
    ASSERT_TRUE(menu->popup->shown);
    click_centre(own);
    frames(3);
    ASSERT_EQ(item_calls.size(), 1u);
    EXPECT_EQ(item_calls[0].object, own);
    EXPECT_EQ(item_calls[0].user_data, &item_calls);
    EXPECT_EQ(item_calls[0].code, 55);
}

}  // namespace
