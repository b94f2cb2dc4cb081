/*
 * Checks how declaration text, style sheet rules and linked sheets turn into HTML_STYLE records.
 * The early tests call the parsing functions directly and read the record or the rule list. Later
 * ones parse a whole page and look at the style that ended up on a node, so they also cover the
 * order in which rules are applied. The rules of a linked sheet live in html_shared_rules, which
 * outlast a single parse; tests that touch them depend on whether that list is empty when a sheet
 * is read.
 */
#include "ui/html/html_style.h"

#include <gtest/gtest.h>

#include "ui/html/html_test_support.h"

namespace {

using html_test::find;
using html_test::page;

class HtmlStyle : public html_test::HTML_TEST {
protected:
    // Starts from a fresh record on each call, so a property missing from the text shows its
    // default in the result, such as -1 for padding.
    HTML_STYLE declared(const char* declarations)
    {
        HTML_STYLE style;
        set_style_declarations(&style, declarations, view.folder, view);
        return style;
    }
};

// Sizes are scaled by 11/10 and the fraction is dropped: 14px gives 15.4, stored as 15. Both the x
// and y size receive the result. A size of 0 counts as no size at all and leaves font_size_unset
// true.
TEST_F(HtmlStyle, FontSizesAreATenthLargerTruncated)
{
    const int sizes[][2] = {{10, 11}, {12, 13}, {13, 14}, {14, 15}, {20, 22}};
    for (const auto& size : sizes) {
        const std::string text = "font-size: " + std::to_string(size[0]) + "px";
        const HTML_STYLE style = declared(text.c_str());
        EXPECT_EQ(style.font_x_size, size[1]) << size[0];
        EXPECT_EQ(style.font_y_size, size[1]) << size[0];
        EXPECT_FALSE(style.font_size_unset);
    }
    EXPECT_TRUE(declared("font-size: 0").font_size_unset);
}

// Two values mean top and bottom, then right and left; with three, the second serves both right
// and left. Five values void the whole declaration, leaving every side at -1 instead of using the
// first four. A single-side property changes its own side only.
TEST_F(HtmlStyle, ShorthandsTakeOneToFourValues)
{
    struct CASE {
        const char* text;
        int16_t top, right, bottom, left;
    } cases[] = {
        {"padding: 4px 8px", 4, 8, 4, 8},
        {"padding: 3", 3, 3, 3, 3},
        {"padding: 1 2 3", 1, 2, 3, 2},
        {"padding: 1 2 3 4", 1, 2, 3, 4},
        {"padding: 1 2 3 4 5", -1, -1, -1, -1},
        {"padding-left: 7; padding-top: 6", 6, -1, -1, 7},
    };
    for (const CASE& c : cases) {
        const HTML_STYLE s = declared(c.text);
        EXPECT_EQ(s.padding[HTML_TOP], c.top) << c.text;
        EXPECT_EQ(s.padding[HTML_RIGHT], c.right) << c.text;
        EXPECT_EQ(s.padding[HTML_BOTTOM], c.bottom) << c.text;
        EXPECT_EQ(s.padding[HTML_LEFT], c.left) << c.text;
    }
}

TEST_F(HtmlStyle, PropertiesOfTheTable)
{
    const HTML_STYLE s = declared("color: #112233; background-color:#445566; text-align: CENTER; "
                                  "vertical-align: bottom; font-weight: bold; width: 50%; height: 30px; "
                                  "border-bottom: solid 2px #010203; unknown: 5; background-repeat: repeat-x");
    // Six-digit colours are stored with a full alpha byte in front, so #112233 becomes 0xFF112233.
    EXPECT_EQ(s.colour, 0xFF112233u);
    EXPECT_EQ(s.background_colour, 0xFF445566u);
    EXPECT_EQ(s.text_align, HTML_ALIGN_CENTER);
    EXPECT_FALSE(s.text_align_unset);
    EXPECT_EQ(s.vertical_align, HTML_VALIGN_BOTTOM);
    EXPECT_EQ(s.font_style, HTML_FONT_BOLD);
    // A percentage is not taken as a pixel count: 50% leaves -1, not 50.
    EXPECT_EQ(s.width, -1);
    EXPECT_EQ(s.height, 30);
    EXPECT_EQ(s.border_solid[HTML_BOTTOM], 1);
    EXPECT_EQ(s.border_width[HTML_BOTTOM], 2);
    EXPECT_EQ(s.border_colour[HTML_BOTTOM], 0xFF010203u);
    EXPECT_FALSE(s.border_colours_default);
    // This declaration follows an unknown property, so it also shows that an unknown name is
    // skipped without ending the parse.
    EXPECT_TRUE(s.repeat_x);
    EXPECT_FALSE(s.repeat_y);
}

// Case is ignored, and an empty class on either side gives no match. In "subtotal total" the first
// "total" starts at index 3, inside a longer word, and the search does not go on to the whole word
// at index 9.
TEST_F(HtmlStyle, ClassMatchesTheFirstOccurrenceAsAWholeWord)
{
    struct CASE {
        const char* rule;
        const char* node;
        bool matches;
    } cases[] = {
        {"total", "big total", true},   {"big", "big total", true},    {"tot", "big total", false},
        {"total", "subtotal total", false}, {"TOTAL", "total", true}, {"total", "total x", true},
        {"total", "", false},           {"", "total", false},          {"mid", "a mid b", true},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(class_matches(c.rule, c.node), c.matches) << c.rule << " in " << c.node;
}

TEST_F(HtmlStyle, SpecialSelectors)
{
    HTML_STYLE_RULES rules;
    parse_css_text("table.shadow_box { border: solid 1px } table.panel1 { color: #FF0000 } "
                   "th.hsn_x, td.hsp { color: #000001 } td.ext_wide { color: #FF0000 } "
                   "body.report { background-color: #FF0000; background-image: url(x.png) } "
                   "table.main { background-color: #00FF00 } .ctx td { color: #000002 } div td { color: #000003 } "
                   "a:hover { color: #0000FE }",
                   &rules, view.folder, view);
    // Nine blocks give ten rules because the comma list "th.hsn_x, td.hsp" is split into one rule
    // per selector. The assertion must stop the test on a mismatch, since the lines below index up
    // to 9.
    ASSERT_EQ(rules.rules.size(), 10u);
    EXPECT_TRUE(rules.rules[0]->shadow);
    EXPECT_TRUE(rules.rules[1]->panel);
    EXPECT_EQ(rules.rules[1]->colour, HTML_UNSET_COLOUR);  // a panel reads no declarations
    EXPECT_EQ(rules.rules[2]->header_kind, 1);
    EXPECT_EQ(rules.rules[3]->header_kind, 6);
    // The ext_wide, report and main selectors still produce rules and keep their place in the
    // list, but the colours and image declared in them are not stored.
    EXPECT_EQ(rules.rules[4]->colour, HTML_UNSET_COLOUR);
    EXPECT_EQ(rules.rules[5]->background_colour, HTML_UNSET_COLOUR);
    EXPECT_FALSE(rules.rules[5]->has_background_image);
    EXPECT_EQ(rules.rules[6]->background_colour, HTML_UNSET_COLOUR);
    EXPECT_EQ(rules.rules[7]->context_class, "ctx");
    EXPECT_EQ(rules.rules[8]->context_class, "");  // another context form is dropped
    EXPECT_EQ(rules.rules[9]->pseudo_class, "hover");
}

// All three cells match the plain td rule, and what comes after it decides the outcome. The first
// cell gets 1 from .total and then 2 from td, although a class selector would win under normal CSS
// specificity.
TEST_F(HtmlStyle, OrderDecidesNotSpecificity)
{
    HTML_PARSER& p = parse(page("<table><tr><td class=\"total\">a</td><td class=\"total\" style=\"color: #000009\">b"
                                "</td></tr></table><div class=\"report\"><table><tr><td>c</td></tr></table></div>",
                                "<style>.total { color: #000001 } td { color: #000002 } .report td { color: #000003 } "
                                "td.total { border-bottom: solid 1px #000004 }</style>"));
    HTML_ELEMENT_NODE* first = find(p.body, HTML_TYPE_TD);
    HTML_ELEMENT_NODE* second = find(p.body, HTML_TYPE_TD, 1);
    HTML_ELEMENT_NODE* third = find(p.body, HTML_TYPE_TD, 2);
    EXPECT_EQ(first->style->colour, 0xFF000002u);   // td after .total wins
    EXPECT_EQ(second->style->colour, 0xFF000009u);  // inline beats the sheet
    EXPECT_EQ(third->style->colour, 0xFF000003u);   // an open ancestor of the context class
    // The cell's bottom border went to its row.
    EXPECT_EQ(first->style->border_solid[HTML_BOTTOM], HTML_BORDER_STYLE_UNSET);
    // The border is moved, not copied: the cell's own side reads as unset while the row carries
    // the width and colour.
    EXPECT_EQ(first->parent->style->border_solid[HTML_BOTTOM], 1);
    EXPECT_EQ(first->parent->style->border_colour[HTML_BOTTOM], 0xFF000004u);
}

// The shared sheet is applied after the page's own style element, so 5 replaces 1. The second page
// links a different sheet, but the shared rules are already filled, so that sheet is not read and
// both the count of 2 and the colour 5 stay.
TEST_F(HtmlStyle, SharedSheetOverridesStyleElementsAndIsReadOnce)
{
    write("html/styles.css", "/* the sheet */ td { color: #000005 } body.report { background-color: #123456 }");
    write("html/other.css", "td { color: #000006 }");
    HTML_PARSER& p = parse(page("<table><tr><td>a</td></tr></table>",
                                "<link rel=\"stylesheet\" href=\"../styles.css\"><style>td { color: #000001 }</style>"));
    EXPECT_EQ(find(p.body, HTML_TYPE_TD)->style->colour, 0xFF000005u);
    ASSERT_EQ(html_shared_rules.rules.size(), 2u);
    parse(page("<table><tr><td>a</td></tr></table>", "<link href=\"../other.css\">"));
    EXPECT_EQ(html_shared_rules.rules.size(), 2u);
    EXPECT_EQ(find(parser.body, HTML_TYPE_TD)->style->colour, 0xFF000005u);
    // The defused report background.
    parse("<html><head></head><body class=\"report\"></body></html>");
    // The body.report rule is one of the two counted above, yet its #123456 never reaches the
    // body's style.
    EXPECT_EQ(parser.body->style->background_colour, HTML_UNSET_COLOUR);
}

TEST_F(HtmlStyle, SheetsOutsideTheTreeOrByBareNameAreNotRead)
{
    write("html/pages/bare.css", "td { color: #000001 }");
    write("outside.css", "td { color: #000001 }");
    for (const char* href : {"bare.css", "../../outside.css", "/etc/passwd", "pages/bare.css"}) {
        // Reading is skipped while shared rules exist, so each href needs an empty list for its
        // result to depend on the href alone.
        clear_html_shared_rules();
        read_css_file(href, view);
        EXPECT_TRUE(html_shared_rules.empty()) << href;
    }
    // This names the same file that "bare.css" failed to load, which shows that the form of the
    // href decides, not the file.
    read_css_file("../pages/bare.css", view);
    EXPECT_FALSE(html_shared_rules.empty());
}

// One record is used throughout, so the last call also shows that a refused path clears the image
// set before it. Only the folder is created, never bg.jpg, so the folder has to exist but the
// image file does not. The stored name is the bare file name without its path.
TEST_F(HtmlStyle, BackgroundImagesStayInTheTree)
{
    HTML_STYLE style;
    set_background_image("url(../images/bg.jpg)", &style, view.folder, view);
    EXPECT_FALSE(style.has_background_image);  // no such folder
    std::filesystem::create_directories(root / "html" / "images");
    set_background_image("url(../images/bg.jpg)", &style, view.folder, view);
    EXPECT_TRUE(style.has_background_image);
    EXPECT_EQ(style.background_image, "bg.jpg");
    set_background_image("url(../../../bg.jpg)", &style, view.folder, view);
    EXPECT_FALSE(style.has_background_image);
    EXPECT_TRUE(style.background_image.empty());
}

TEST_F(HtmlStyle, HoverRulesAffectLinksOnly)
{
    HTML_PARSER& p = parse(page("<a href=\"x.html\">x</a><span>s</span>",
                                "<style>a:hover { color: #0000FE } span:hover { color: #00FE00 }</style>"));
    EXPECT_EQ(find(p.body, HTML_TYPE_A)->style->hover_colour, 0xFF0000FEu);
    // A hover rule for links also sets the default link hover colour, beyond the style of the
    // matching node.
    EXPECT_EQ(html_default_link_hover_colour, 0xFF0000FEu);
    // The span's hover rule has no effect, so its hover colour stays 0.
    EXPECT_EQ(find(p.body, HTML_TYPE_SPAN)->style->hover_colour, 0u);
}

}  // namespace
