// The screen check over widgets built on the skinned bench: a text too long
// for its box is told with the widget that drew it, the same text through
// the elision helper is not; a sibling laid over another's text without
// being asked is told, a plain backdrop and a floating box are not.

#include "ui/wm/screen_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_draw.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"

namespace {

constexpr const char* LONG_TEXT = "Stamina and Groundball Rate";

class ScreenCheck : public dialog_test::SKINNED_BENCH {
protected:
    static WM_STYLE_SET* style(const char* name) { return skin_style(name); }
    // A label of the style over the rectangle, in the content area.
    static WM_SCRIPT* add_label(const char* text, int16_t left, int16_t top, int16_t right, int16_t bottom,
                                const char* style_name = "GRID_ENTRY")
    {
        auto* label = new WM_SCRIPT(style(style_name), left, top, right, bottom, text);
        label->shown = 1;
        wm_areas[WM_AREA_CONTENT]->add_child(label, false);
        return label;
    }
    static std::vector<WM_SCREEN_RECORD> check()
    {
        bench_frame();
        return wm_check_screen();
    }
    static void bench_frame()
    {
        wm_invalidate_all(nullptr);
        wm_test::WM_TEST_BENCH::frame();
    }
    static std::string lines(const std::vector<WM_SCREEN_RECORD>& records)
    {
        std::string all;
        for (const WM_SCREEN_RECORD& record : records)
            all += record.line() + "\n";
        return all;
    }
};

TEST_F(ScreenCheck, ALabelTooLongForItsBoxIsToldWithTheWidgetAndTheElidedOneIsNot)
{
    WM_SCRIPT* label = add_label(LONG_TEXT, 100, 300, 159, 320);
    std::vector<WM_SCREEN_RECORD> records = check();
    ASSERT_EQ(records.size(), 1u) << lines(records);
    const WM_SCREEN_RECORD& cut = records[0];
    EXPECT_EQ(cut.kind, WM_RECORD_CUT);
    EXPECT_EQ(cut.widget, "WM_SCRIPT");
    EXPECT_EQ(cut.text, LONG_TEXT);
    EXPECT_EQ(cut.page, "area 2 page 0");
    EXPECT_GT(cut.rect.right, cut.clip.right) << cut.line();
    EXPECT_LE(cut.clip.right, 159) << cut.line();
    EXPECT_NE(cut.key().find("cut | WM_SCRIPT \"Stamina"), std::string::npos) << cut.key();

    label->elide = true;
    records = check();
    EXPECT_TRUE(records.empty()) << lines(records);
}

TEST_F(ScreenCheck, ATextThatFitsItsBoxTakesItsGapsBeforeItIsCut)
{
    // The entry style keeps a gap at each side: a box as wide as the text
    // leaves the gaps no room. A box narrower than the text still cuts it.
    const int32_t whole = text_width(&screen_image, "Velocity", -1, -1, -1);
    struct CASE {
        int32_t box;
        bool cut;
        const char* why;
    };
    const CASE cases[] = {
        {whole + 2, false, "the text in its box, the gaps given up"},
        {whole - 3, true, "narrower than the text"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        WM_SCRIPT* label = add_label("Velocity", 100, 300, int16_t(100 + c.box - 1), 320);
        ASSERT_GT(label->left_gap + label->right_gap, 2) << "the style must keep gaps for the case to tell";
        const std::vector<WM_SCREEN_RECORD> records = check();
        EXPECT_EQ(records.size(), c.cut ? 1u : 0u) << lines(records);
        wm_areas[WM_AREA_CONTENT]->remove_child(label, true, false);
    }
}

TEST(YieldGaps, TheSideTheTextIsAlignedToKeepsItsGapLongest)
{
    struct CASE {
        int32_t spare;
        uint32_t flags;
        int32_t left, right;
        const char* why;
    };
    const CASE cases[] = {
        {10, 0, 3, 3, "room for both gaps: they stay"},
        {4, WM_SCRIPT_LEFT_JUSTIFY, 3, 1, "left-aligned: the right gap gives"},
        {4, WM_SCRIPT_RIGHT_JUSTIFY, 1, 3, "right-aligned: the left gap gives"},
        {4, 0, 2, 2, "centred: both give alike"},
        {0, WM_SCRIPT_LEFT_JUSTIFY, 0, 0, "no room at all"},
        {-5, 0, 0, 0, "a text wider than its box keeps no gaps"},
    };
    for (const CASE& c : cases) {
        int32_t left = 3, right = 3;
        wm_yield_gaps(c.spare, c.flags, &left, &right);
        EXPECT_EQ(left, c.left) << c.why;
        EXPECT_EQ(right, c.right) << c.why;
    }
    int32_t none = -1, right = 3;
    wm_yield_gaps(2, 0, &none, &right);
    EXPECT_EQ(none, 0) << "a default (-1) gap counts as none";
    EXPECT_EQ(right, 2);
}

TEST_F(ScreenCheck, TextsCutAnywhereTheDrawingClipsAreTold)
{
    // A caption past its button, a label too low for its font (nothing of
    // it shows), a grid header narrower than its text.
    auto* button = new WM_BUTTON(style("BUTTON"), 100, 100, 139, 125, "Confirm Substitutions", nullptr, nullptr,
                                 nullptr, 0, 2);
    wm_areas[WM_AREA_CONTENT]->add_child(button, false);
    add_label("Press a key to continue", 300, 100, 500, 100);
    const int16_t weights[] = {-20, 1};
    auto* grid = new WM_GRID(400, 300, 700, 500, 0, 2, weights, style("GRID"), style("SCROLLBAR"), nullptr, nullptr);
    grid->add_text_cell(0, 0, style("GRID_ENTRY"), "OBP");
    grid->add_text_cell(1, 0, style("GRID_ENTRY"), "Name");
    wm_areas[WM_AREA_CONTENT]->add_child(grid, false);

    const std::vector<WM_SCREEN_RECORD> records = check();
    std::vector<std::string> cut;
    for (const WM_SCREEN_RECORD& record : records)
        if (record.kind == WM_RECORD_CUT)
            cut.push_back(record.widget + " " + record.text);
    EXPECT_EQ(cut, (std::vector<std::string>{"WM_BUTTON Confirm Substitutions", "WM_SCRIPT Press a key to continue",
                                             "WM_SCRIPT OBP"}))
        << lines(records);
}

TEST_F(ScreenCheck, LinesScrolledOutOfTheirGridAreNotCutButATooNarrowLineInViewIs)
{
    // A page taller than its view, as the browser shows one: a cell of one
    // tall row holding a label per line. The lines below the view are
    // scrolled away (the user scrolls to them), the half-shown one too; a
    // line in view wider than its box is cut.
    const int16_t weights[] = {1};
    auto* grid = new WM_GRID(400, 300, 700, 395, 600, 1, weights, style("GRID"), style("SCROLLBAR"), nullptr, nullptr);
    auto* page = new WM_SCRIPT(style("GRID_ENTRY"), 0, 0, 280, 599, "");
    for (int16_t line = 0; line < 30; ++line) {
        const int16_t top = int16_t(4 + 20 * line);
        const std::string text = line == 1 ? "Stamina and Groundball Rate" : "Line " + std::to_string(line);
        auto* label = new WM_SCRIPT(style("GRID_ENTRY"), 4, top, line == 1 ? 40 : 200, int16_t(top + 17), text.c_str());
        label->shown = 1;
        page->add_child(label, true);
    }
    grid->set_cell_object(0, 0, page);
    wm_areas[WM_AREA_CONTENT]->add_child(grid, false);
    grid->show(true);
    ASSERT_TRUE(grid->is_scrollable());

    const std::vector<WM_SCREEN_RECORD> records = check();
    std::vector<std::string> cut;
    for (const WM_SCREEN_RECORD& record : records)
        if (record.kind == WM_RECORD_CUT)
            cut.push_back(record.widget + " " + record.text);
    EXPECT_EQ(cut, (std::vector<std::string>{"WM_SCRIPT Stamina and Groundball Rate"})) << lines(records);
}

// A strip sliding through a narrower frame (a ticker) shows its cells in
// turn: the one cut at the frame's edge is slid away, not cut, while a text
// too long for its own box inside the view is still told. The frame ends at
// the screen's right edge, which clips what reaches past it.
class SLIDING_FRAME final : public WM_SCRIPT {
public:
    using WM_SCRIPT::WM_SCRIPT;
    void draw() override
    {
        const WM_SLIDE_VIEW view(x, x + width - 1);
        WM_SCRIPT::draw();
    }
};

TEST_F(ScreenCheck, CellsSlidPastTheirViewAreNotCutButATooNarrowCellInViewIs)
{
    const int16_t right = int16_t(screen_image.width - 1);
    const int16_t left = int16_t(right - 299);
    const int16_t top = 300;
    const char* const cells[] = {"Stamina and Groundball Rate", "T1 @ T6, 7:05 pm", "T3 @ T4, 7:05 pm"};
    // The first cell is too narrow for its text; the third reaches past the
    // frame's right edge.
    const auto add_strip = [&](WM_SCRIPT* frame, bool with_narrow_cell) {
        frame->shown = 1;
        for (int16_t k = with_narrow_cell ? 0 : 2; k < 3; ++k) {
            const int16_t cell_left = int16_t(frame->x + k * 125);
            auto* cell = new WM_SCRIPT(style("GRID_ENTRY"), cell_left, int16_t(frame->y + 4),
                                       int16_t(cell_left + (k == 0 ? 59 : 119)), int16_t(frame->y + 23), cells[k]);
            cell->shown = 1;
            frame->add_child(cell, false);
        }
        wm_areas[WM_AREA_CONTENT]->add_child(frame, false);
        frame->show(true);
    };
    const auto cut_texts = [&] {
        std::vector<std::string> cut;
        for (const WM_SCREEN_RECORD& record : check())
            if (record.kind == WM_RECORD_CUT)
                cut.push_back(record.widget + " " + record.text);
        return cut;
    };
    add_strip(new SLIDING_FRAME(style("GRID_ENTRY"), left, top, right, int16_t(top + 27), ""), true);
    EXPECT_EQ(cut_texts(), (std::vector<std::string>{"WM_SCRIPT Stamina and Groundball Rate"}));

    // A frame that does not slide: its edge cuts the same cell.
    add_strip(new WM_SCRIPT(style("GRID_ENTRY"), left, int16_t(top + 40), right, int16_t(top + 67), ""), false);
    EXPECT_EQ(cut_texts(), (std::vector<std::string>{"WM_SCRIPT Stamina and Groundball Rate", "WM_SCRIPT T3 @ T4, 7:05 pm"}));
}

TEST_F(ScreenCheck, ALineTallerThanItsGapsLeaveShowsWholeInItsBox)
{
    // The default gaps (2 a side) leave two rows less than the font: the
    // text takes them from the gaps. A box half the font's height still
    // cuts it.
    const int16_t font = int16_t(screen_image.text_height);
    ASSERT_GT(font, 4);
    auto* roomy = new WM_SCRIPT("Stamina gauge", 100, 100, 300, int16_t(100 + font + 1), 255, -1, -1, 0xFFFFFFFFu,
                                0xFF203040u, true, 0);
    auto* short_one = new WM_SCRIPT("Groundball rate", 100, 200, 300, int16_t(200 + font / 2), 255, -1, -1,
                                    0xFFFFFFFFu, 0xFF203040u, true, 0);
    wm_areas[WM_AREA_CONTENT]->add_child(roomy, false);
    wm_areas[WM_AREA_CONTENT]->add_child(short_one, false);
    const std::vector<WM_SCREEN_RECORD> records = check();
    ASSERT_EQ(records.size(), 1u) << lines(records);
    EXPECT_EQ(records[0].text, "Groundball rate");
}

TEST_F(ScreenCheck, AFirstLetterReachingLeftOfItsTextTakesTheLeftGap)
{
    // The bold title font's "J" hooks a pixel left of where the text
    // starts: a left-aligned heading with a left gap shows it whole; one
    // whose box starts where the text does still cuts it.
    struct CASE {
        int16_t left_gap;
        bool cut;
        const char* why;
    };
    const CASE cases[] = {
        {3, false, "the gap holds the hook"},
        {0, true, "no gap: the box clips it"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        WM_SCRIPT* label = add_label("Job", 100, 300, 220, 320, "GRID_TITLE_LEFT");
        label->left_gap = c.left_gap;
        const std::vector<WM_SCREEN_RECORD> records = check();
        EXPECT_EQ(records.size(), c.cut ? 1u : 0u) << lines(records);
        wm_areas[WM_AREA_CONTENT]->remove_child(label, true, false);
    }
}

TEST_F(ScreenCheck, TheHookOfAFirstJShowsWhereTheWidgetHasRoomForIt)
{
    // The skin font's "J" reaches a pixel left of where its line starts. A
    // one-line label keeps it in its left gap and a text edit in its own;
    // a label sized to its text that paints no background, and a button
    // sized to its caption, draw it within their ink overhang. Without the
    // overhang the same words are cut, which shows the cases can tell.
    struct CASE {
        const char* why;
        int8_t overhang;
        bool cut;
    };
    const CASE cases[] = {
        {"no overhang: the hook is cut at the box", 0, true},
        {"the overhang holds the hook", 2, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        const int32_t advance = text_width(&screen_image, "Jersey", -1, -1, -1);
        auto* word = new WM_SCRIPT("Jersey", 100, 100, int16_t(100 + advance - 1),
                                   int16_t(100 + screen_image.text_height - 1), 255, -1, -1, 0xFFFFFFFFu, 0, false,
                                   WM_SCRIPT_LEFT_JUSTIFY);
        word->left_gap = word->right_gap = word->top_gap = word->bottom_gap = 0;
        word->draw_background = false;
        word->ink_overhang = c.overhang;
        word->shown = 1;
        wm_areas[WM_AREA_CONTENT]->add_child(word, false);
        const int32_t caption = text_width(&screen_image, "Jim", -1, -1, -1);
        auto* link = new WM_BUTTON(100, 200, int16_t(100 + caption - 1), int16_t(200 + screen_image.text_height - 1),
                                   0, 0xFFFFFFFFu, "Jim", 0, 0, 0, nullptr, nullptr, 0, true, 2);
        link->left_gap = link->right_gap = link->top_gap = link->bottom_gap = 0;
        link->ink_overhang = c.overhang;
        wm_areas[WM_AREA_CONTENT]->add_child(link, false);
        std::vector<std::string> cut;
        for (const WM_SCREEN_RECORD& record : check())
            if (record.kind == WM_RECORD_CUT)
                cut.push_back(record.widget + " " + record.text);
        EXPECT_EQ(cut, c.cut ? (std::vector<std::string>{"WM_SCRIPT Jersey", "WM_BUTTON Jim"})
                             : std::vector<std::string>{});
        wm_areas[WM_AREA_CONTENT]->remove_child(word, true, false);
        wm_areas[WM_AREA_CONTENT]->remove_child(link, true, false);
    }

    add_label("Jersey main color", 100, 300, 400, 320);
    auto* field = new WM_TEXT_EDIT(style("GRID_ENTRY"), 100, 400, 200, 20, "Jim", nullptr, nullptr, 0);
    field->shown = 1;
    wm_areas[WM_AREA_CONTENT]->add_child(field, false);
    const std::vector<WM_SCREEN_RECORD> records = check();
    EXPECT_TRUE(records.empty()) << lines(records);
}

TEST_F(ScreenCheck, ABoxOverAnotherBoxsTextIsToldUnlessItFloats)
{
    struct CASE {
        const char* why;
        const char* lower_text;
        int16_t lower[4];
        const char* upper_text;
        int16_t upper[4];
        bool floats;
        bool told;
        bool see_through = false;  // the upper one paints nothing but its text
    };
    const CASE cases[] = {
        {"a box over another box's text", "Runs Batted In", {100, 100, 300, 130}, "Cancel Game", {200, 110, 380, 140},
         false, true},
        {"boxes side by side", "Runs", {100, 100, 199, 130}, "Hits", {200, 100, 300, 130}, false, false},
        {"a plain backdrop holds the box", "", {50, 50, 500, 400}, "Hits", {100, 100, 300, 130}, false, false},
        {"a box over the backdrop's own text", "Standings", {50, 50, 500, 400}, "Standings", {200, 200, 400, 260},
         false, true},
        {"a box sticking out of a plain box hides no text", "", {50, 50, 200, 200}, "Hits", {150, 150, 300, 260},
         false, false},
        {"a box beside the lower one's text", "Runs", {100, 100, 300, 130}, "Hits", {260, 100, 400, 130}, false,
         false},
        {"a floating box over a field's text", "Centre field", {50, 50, 200, 200}, "CF", {100, 100, 300, 260},
         true, false},
        {"a label that paints only its text, away from the text under it", "Runs Batted In", {100, 100, 300, 130},
         "", {90, 95, 310, 135}, false, false, true},
        {"the same label's own text over the text under it", "Runs Batted In", {100, 100, 300, 130}, "Hits",
         {100, 100, 300, 130}, false, true, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        WM_SCRIPT* lower = add_label(c.lower_text, c.lower[0], c.lower[1], c.lower[2], c.lower[3]);
        WM_SCRIPT* upper = add_label(c.upper_text, c.upper[0], c.upper[1], c.upper[2], c.upper[3]);
        upper->floats = c.floats ? 1 : 0;
        // A box hides what lies under it; the see-through label only its text.
        upper->background_colour = c.see_through ? 0 : 0xFF336699u;
        const std::vector<WM_SCREEN_RECORD> records = check();
        ASSERT_EQ(records.size(), c.told ? 1u : 0u) << lines(records);
        if (c.told) {
            EXPECT_EQ(records[0].kind, WM_RECORD_OVERLAP);
            EXPECT_EQ(records[0].text, c.lower_text);
            EXPECT_EQ(records[0].other_text, c.upper_text);
        }
        wm_areas[WM_AREA_CONTENT]->remove_child(upper, true, false);
        wm_areas[WM_AREA_CONTENT]->remove_child(lower, true, false);
    }
}

TEST_F(ScreenCheck, TheElidedTextEndsInDotsWithinItsRoom)
{
    const IMAGE* image = &screen_image;
    const int32_t whole = text_width(image, LONG_TEXT, -1, -1, -1);
    const int32_t dots = text_width(image, "...", -1, -1, -1);
    ASSERT_GT(dots, 0);
    struct CASE {
        int32_t room;
        bool whole_text;
    };
    for (const CASE& c : {CASE{whole, true}, CASE{whole + 10, true}, CASE{whole - 1, false}, CASE{whole / 2, false},
                          CASE{dots, false}}) {
        const std::string shown = wm_elided_text(LONG_TEXT, c.room, -1, -1, -1);
        EXPECT_LE(text_width(image, shown.c_str(), -1, -1, -1), c.room) << shown;
        if (c.whole_text) {
            EXPECT_EQ(shown, LONG_TEXT);
        } else {
            ASSERT_GE(shown.size(), 3u);
            EXPECT_EQ(shown.substr(shown.size() - 3), "...");
            EXPECT_EQ(std::string(LONG_TEXT).rfind(shown.substr(0, shown.size() - 3), 0), 0u) << shown;
        }
    }
    EXPECT_EQ(wm_elided_text(LONG_TEXT, dots - 1, -1, -1, -1), "");
    EXPECT_EQ(wm_elided_text(nullptr, 100, -1, -1, -1), "");
}

TEST_F(ScreenCheck, AnElidedNameKeepsItsClubWholeWhileTheDotsAndTheClubFit)
{
    const char* name = "Marlow Glenholm (JAX)";
    const IMAGE* image = &screen_image;
    const int32_t whole = text_width(image, name, -1, -1, -1);
    const int32_t club = text_width(image, "... (JAX)", -1, -1, -1);
    const int32_t dots = text_width(image, "...", -1, -1, -1);
    struct CASE {
        int32_t room;
        const char* ends_with;
        const char* why;
    };
    const CASE cases[] = {
        {whole, "Glenholm (JAX)", "the whole name fits"},
        {whole - 1, "... (JAX)", "the name loses its end, the club stays"},
        {club + 2, "... (JAX)", "only the dots and the club fit"},
        {club - 1, "...", "not even the club fits: the whole text is shortened"},
        {dots, "...", "only the dots"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string shown = wm_elided_text(name, c.room, -1, -1, -1, 6);
        EXPECT_LE(text_width(image, shown.c_str(), -1, -1, -1), c.room) << shown;
        const std::string end = c.ends_with;
        ASSERT_GE(shown.size(), end.size()) << shown;
        EXPECT_EQ(shown.substr(shown.size() - end.size()), end) << shown;
    }

    // A button elides the same way, and the check accepts it.
    auto* button = new WM_BUTTON(style("BUTTON"), 100, 100, 179, 125, name, nullptr, nullptr, nullptr, 0, 2);
    wm_areas[WM_AREA_CONTENT]->add_child(button, false);
    std::vector<WM_SCREEN_RECORD> records = check();
    ASSERT_EQ(records.size(), 1u) << lines(records);
    EXPECT_EQ(records[0].text, name);
    button->elide = true;
    button->elide_kept_tail = 6;
    records = check();
    EXPECT_TRUE(records.empty()) << lines(records);
}

}  // namespace
