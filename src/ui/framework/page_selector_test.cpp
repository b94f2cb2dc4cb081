/*
 * Drives page selectors with simulated mouse and keyboard input and checks clamping, button
 * states, the entry's digit limit and the row's position. The fixture starts the font system, puts
 * a selector into the content area and passes its TABLE as the handler's user data, which records
 * the calls and the page seen in them. Input is followed by frames so that the window system can
 * process it before the results are read.
 */
#include "ui/framework/page_selector.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/font.h"
#include "platform/image.h"
#include "platform/sys/input.h"
#include "ui/framework/text_box.h"
#include "ui/wm/button.h"
#include "ui/wm/frames.h"
#include "ui/wm/skin.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::WM_TEST_BENCH;

// Plays the selector's owner. A test that counts calls over several clicks clears it between
// cases.
struct TABLE {
    int32_t calls = 0;
    int32_t page_seen = 0;
};

int32_t paging_handler(WM_SCREEN_OBJECT* object, void* user_data, int32_t)
{
    auto* table = static_cast<TABLE*>(user_data);
    ++table->calls;
    // The page is read during the callback, not after it, so page_seen shows whether the selector
    // had already changed when the owner was told.
    table->page_seen = static_cast<PAGE_SELECTOR*>(object)->get_current_page();
    return 0;
}

void click(const WM_SCREEN_OBJECT* object)
{
    // Aims at the middle of the object, whose x and y are screen coordinates. Press and release
    // each get a frame of their own, so they arrive as two separate steps.
    WM_TEST_BENCH::move_mouse(object->x + object->width / 2, object->y + object->height / 2);
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
    WM_TEST_BENCH::frame();
}

// Replaces what the entry holds by typing, as a user would: select all,
// then the characters, one a frame.
void type_into(TEXT_BOX_BASE* entry, const char* typed)
{
    // The click gives the entry the focus, without which the keys would not reach it. Deleting the
    // selection first means an empty typed string leaves the entry empty, which one of the paging
    // cases needs.
    click(entry);
    entry->select_all();
    WM_TEST_BENCH::key(SDLK_DELETE, true);
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::key(SDLK_DELETE, false);
    WM_TEST_BENCH::frame();
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event starts zeroed and the copy stops one byte short, so the text stays terminated even
    // when it is cut.
    std::strncpy(event.text.text, typed, sizeof event.text.text - 1);
    WM_TEST_BENCH::send(event);
    // Frames run until the queued characters are used up; the limit of 20 ends the loop if the
    // queue never drains.
    for (int i = 0; i < 20 && key_queue_count() > 0; ++i)
        WM_TEST_BENCH::frame();
}

class PageSelector : public ::testing::Test {
protected:
    void SetUp() override { start_font_system(); }
    void TearDown() override
    {
        // The selector is destroyed while the font system is still running, since its controls
        // were laid out with fonts.
        if (selector != nullptr)
            wm_areas[WM_AREA_CONTENT]->remove_child(selector, true, false);
        shutdown_font_system();
    }
    // Does not remove an earlier selector: a test that calls this more than once has to do so
    // first, or the pointer to the old one is lost.
    PAGE_SELECTOR* make(int32_t current, int32_t count)
    {
        selector = new PAGE_SELECTOR(paging_handler, 600, current, count, &table);
        wm_areas[WM_AREA_CONTENT]->add_child(selector, false);
        WM_TEST_BENCH::frame();
        return selector;
    }
    TEXT_BOX_BASE* entry() const { return selector->page_entry; }

    // Declared first, so the bench is constructed before the other members and destroyed after
    // them.
    WM_TEST_BENCH bench;
    TABLE table;
    PAGE_SELECTOR* selector = nullptr;
};

TEST_F(PageSelector, PagesStayWithinOneToTheCount)
{
    struct CASE {
        int32_t current, count;
        int16_t expected_current, expected_count;
        bool first_back_enabled, next_last_enabled;
    };
    const CASE cases[] = {
        {1, 0, 1, 1, false, false},       // no rows still shows page 1 of 1
        {0, 10, 1, 10, false, true},      // page 0 is page 1
        {5, 3, 3, 3, true, false},        // past the end: the last page
        {-4, -2, 1, 1, false, false},     // nonsense is page 1 of 1
        {7, 100000, 7, 32767, true, true},  // a count beyond the field's range
        {4, 9, 4, 9, true, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.count));
        // The probe lives on the stack and joins no window area: the constructor alone has to
        // leave the numbers, texts, button states and position right.
        PAGE_SELECTOR probe(paging_handler, 600, c.current, c.count, &table);
        EXPECT_EQ(probe.get_current_page(), c.expected_current);
        EXPECT_EQ(probe.get_page_count(), c.expected_count);
        EXPECT_EQ(probe.get_entry_text(), std::to_string(c.expected_current));
        EXPECT_EQ(std::string(probe.count_label->get_text()), "of " + std::to_string(c.expected_count));
        EXPECT_STREQ(probe.page_label->get_text(), "Page");
        // The digit limit follows the clamped count: a request for 100000 pages gives 32767 and so
        // a limit of 5, not 6.
        EXPECT_EQ(probe.page_entry->maximum_length,
                  int32_t(std::to_string(c.expected_count).size()));
        EXPECT_EQ(probe.first_button->enabled, c.first_back_enabled);
        EXPECT_EQ(probe.back_button->enabled, c.first_back_enabled);
        EXPECT_EQ(probe.next_button->enabled, c.next_last_enabled);
        EXPECT_EQ(probe.last_button->enabled, c.next_last_enabled);
        // The row ends at the right anchor, at the top.
        EXPECT_EQ(probe.x + probe.width - 1, 600);
        EXPECT_EQ(probe.y, 0);
    }
}

TEST_F(PageSelector, PagingButtonsReadTheTypedPageAndClampTheResult)
{
    struct CASE {
        const char* name;
        int32_t current;
        const char* typed;  // null: nothing typed
        int32_t button;
        int16_t expected;
    };
    // All cases run against 12 pages. 99 typed, then next, asks for page 100 and lands on 12; 0
    // typed, then next, gives 1 whatever page was shown.
    const CASE cases[] = {
        {"typing 0, then next", 5, "0", PAGE_SELECTOR_NEXT, 1},
        {"nothing in the entry, then back", 5, "", PAGE_SELECTOR_BACK, 1},
        {"typed 7, then back", 2, "7", PAGE_SELECTOR_BACK, 6},
        {"typed past the count, then next", 2, "99", PAGE_SELECTOR_NEXT, 12},
        {"first", 8, nullptr, PAGE_SELECTOR_FIRST, 1},
        {"last", 3, nullptr, PAGE_SELECTOR_LAST, 12},
        {"next from the entry's page", 3, nullptr, PAGE_SELECTOR_NEXT, 4},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        if (selector != nullptr)
            wm_areas[WM_AREA_CONTENT]->remove_child(selector, true, false);
        make(c.current, 12);
        // Cleared after the selector is made, so the one call expected below can only come from
        // the paging click.
        table = {};
        if (c.typed != nullptr)
            type_into(entry(), c.typed);
        // Indexed by the paging codes, which run from 1 to 4; slot 0 is a filler.
        WM_BUTTON* buttons[] = {nullptr, selector->first_button, selector->back_button, selector->next_button,
                                selector->last_button};
        // A disabled button cannot be clicked: its handler is what the
        // table's code path runs.
        WM_BUTTON* button = buttons[c.button];
        if (button->enabled)
            click(button);
        else
            PAGE_SELECTOR::paging_button_clicked(button, selector, c.button);
        EXPECT_EQ(selector->get_current_page(), c.expected);
        EXPECT_EQ(selector->get_entry_text(), std::to_string(c.expected));
        EXPECT_EQ(table.calls, 1);
        EXPECT_EQ(table.page_seen, c.expected) << "the table hears of the new page";
    }
}

TEST_F(PageSelector, FirstAndBackAreDisabledOnPageOneAndNextAndLastOnTheLast)
{
    make(2, 3);
    click(selector->back_button);
    EXPECT_EQ(selector->get_current_page(), 1);
    EXPECT_FALSE(selector->first_button->enabled);
    EXPECT_FALSE(selector->back_button->enabled);
    EXPECT_TRUE(selector->next_button->enabled);
    click(selector->back_button);
    EXPECT_EQ(table.calls, 1) << "a disabled button does nothing";
    // The entry still holds 1 here, but last takes the page from the count and ignores it.
    click(selector->last_button);
    EXPECT_EQ(selector->get_current_page(), 3);
    EXPECT_TRUE(selector->first_button->enabled);
    EXPECT_FALSE(selector->next_button->enabled);
    EXPECT_FALSE(selector->last_button->enabled);
}

TEST_F(PageSelector, TheEntryTakesOnlyAsManyDigitsAsTheCountHas)
{
    make(1, 50);
    // The letters are not among the allowed digits and drop out; 1 and 2 fill the two places that
    // a count of 50 allows, so 3 is refused.
    type_into(entry(), "a1b23");
    EXPECT_STREQ(selector->get_entry_text(), "12");
    selector->set_current_page(40);
    EXPECT_STREQ(selector->get_entry_text(), "40");
    selector->set_current_page(0);
    EXPECT_STREQ(selector->get_entry_text(), "1");
}

TEST_F(PageSelector, TheEntryIsAOneLineTextBoxUnderThePrefixedStyles)
{
    make(7, 250);
    ASSERT_NE(entry(), nullptr);
    EXPECT_NE(entry()->kind & WM_KIND_TEXT_BOX, 0u);
    EXPECT_STREQ(entry()->name, "TABLE_PAGE_SELECTOR_PAGE");
    // Looked up by the same names as in build(), so the expected width follows whatever the skin
    // holds.
    const WM_STYLE_SET* word = get_style_set("TABLE_PAGE_SELECTOR_PAGE", "TEXT_BOX_WORD", &wm_skin, nullptr);
    EXPECT_EQ(entry()->width, wm_styled_text_width("250", word, &screen_image) + 3);
    EXPECT_EQ(entry()->line_count(), 1);
    EXPECT_EQ(entry()->line_text(0), "7");
    // Typing past the count's three digits is refused; the typed page is
    // what next reads.
    type_into(entry(), "1234");
    EXPECT_STREQ(selector->get_entry_text(), "123");
    click(selector->next_button);
    EXPECT_EQ(selector->get_current_page(), 124);
    EXPECT_EQ(entry()->line_text(0), "124");
}

TEST_F(PageSelector, AShorterCountMovesThePageBackAndKeepsTheRowAtItsAnchor)
{
    make(40, 120);
    // The owner moved the selector, as a table adding it relative to itself.
    selector->move_to(int16_t(selector->x + 30), int16_t(selector->y + 200));
    // Taken after the move, so the comparison below covers both the fixed right edge and the
    // owner's shift of 30.
    const int32_t right_edge = selector->x + selector->width - 1;
    // Page 40 no longer exists and becomes 9, and the shorter count also narrows the entry, which
    // moves the row's left edge to the right.
    selector->set_page_count(9);
    EXPECT_EQ(selector->get_current_page(), 9);
    EXPECT_STREQ(selector->get_entry_text(), "9");
    EXPECT_STREQ(selector->count_label->get_text(), "of 9");
    EXPECT_EQ(entry()->maximum_length, 1);
    EXPECT_EQ(selector->x + selector->width - 1, right_edge);
    // The top anchor is 0, so 200 is purely the shift that the rebuild has to carry over.
    EXPECT_EQ(selector->y, 200);
    EXPECT_FALSE(selector->next_button->enabled);
    // The controls are laid out from 0,0 during a build; this shows that they ended up inside the
    // moved selector.
    for (int32_t i = 0; i < selector->row->children.count(); ++i) {
        const WM_SCREEN_OBJECT* control = selector->row->children.at(i);
        EXPECT_GE(control->x, selector->x);
        EXPECT_LE(control->x + control->width, selector->x + selector->width);
    }
    // A second rebuild in a row, down to the smallest count; the frame at the end runs the window
    // system once on the new controls.
    selector->set_page_count(0);
    EXPECT_EQ(selector->get_page_count(), 1);
    EXPECT_EQ(selector->get_current_page(), 1);
    WM_TEST_BENCH::frame();
}

}  // namespace
