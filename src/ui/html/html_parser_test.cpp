/*
 * Feeds small pages to the parser and checks what comes out: the shape of the tree, the fields of
 * single nodes, and the message boxes raised on the way. Most tests wrap a fragment with page(),
 * run it through the fixture's parse, then compare a dump of the body or look up a node with find.
 * Boxes are recorded instead of shown, and box_answer sets the button they report, 0 for OK and 1
 * for Cancel. Tests that need a file, a second page or a changed global work on the fixture's
 * parser and view directly.
 */
#include "ui/html/html_parser.h"

#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "reports/templates_engine.h"
#include "ui/help/help_engine.h"
#include "ui/html/html_test_support.h"

namespace {

using html_test::boxes;
using html_test::dump;
using html_test::find;
using html_test::page;

class HtmlParser : public html_test::HTML_TEST {};

// In a dump, parentheses hold the children, commas part siblings and a colon leads the text. The
// last span of a p, div, heading or ignored block ends in a line feed, while text in a cell or
// list item has none: compare p(span:x\n) with td(span:w). A br shows as a line feed inside the
// span.
TEST_F(HtmlParser, TreesOfTheEdgeCases)
{
    struct CASE {
        const char* why;
        std::string body;
        const char* tree;  // of the body
    } cases[] = {
        {"text in a cell becomes spans, a bold run a span of its own", "<table><tr><td>Total <b>12</b></td></tr></table>",
         "body(table(tr(td(span:Total ,span:12))))"},
        {"blanks between cells and text in a table or row make no nodes",
         "<table> x <tr> <td>a</td> <td>b</td> </tr> </table>", "body(table(tr(td(span:a),td(span:b))))"},
        {"an li closes the open li", "<ul><li>one<li>two</ul>", "body(ul(li(span:one),li(span:two)))"},
        {"a ul inside an li closes it and hangs under the body",
         "<ul><li>one<ul><li>inner</li></ul></ul>", "body(ul(li(span:one)),ul(li(span:inner)))"},
        {"a marked section is parsed", "<!--x<p>seen</p>x-->", "body(p(span:seen\n))"},
        {"an ignore block is dropped", "<p>a</p><!-- DUVA IGNORE START --><p>b</p><!-- DUVA IGNORE END --><p>c</p>",
         "body(p(span:a\n),p(span:c\n))"},
        {"a plain comment is skipped", "<p>a<!-- <b>x</b> --></p>", "body(p(span:a\n))"},
        {"br with a blank before the slash is a break", "<p>a<br />b</p>", "body(p(span:a\nb\n))"},
        {"a script with attributes is skipped to its end", "<script type=\"x\">var a = '<p>';</script><p>z</p>",
         "body(p(span:z\n))"},
        {"an img in a cell is not pushed: text after it stays in the cell",
         "<table><tr><td><img src=\"a.png\">after</td></tr></table>", "body(table(tr(td(img,span:after))))"},
        {"a colspan of 3 leaves three cells, two fillers", "<table><tr><td colspan=\"3\">w</td></tr></table>",
         "body(table(tr(td(span:w),td,td)))"},
        {"an empty span is dropped", "<p><span></span>x</p>", "body(p(span:x\n))"},
        {"text around a child of a div stays in order, in spans of its own",
         "<div>x<br>y <a href=\"a.html\">L</a> z</div>", "body(div(span:x\ny ,a:L,span: z\n))"},
        {"so does text around a bold run in a heading", "<h2>Top <b>bold</b> end</h2>",
         "body(h2(span:Top ,span:bold,span: end\n))"},
        {"and of a block the page has the view pass over", "<div class=\"i_x\">a<a href=\"a.html\">b</a>c</div>",
         "body(ignore(span:a,a:b,span:c\n))"},
    };
    for (const CASE& c : cases) {
        HTML_PARSER& p = parse(page(c.body));
        EXPECT_EQ(dump(p.body), c.tree) << c.why;
    }
}

TEST_F(HtmlParser, FillersPointAtTheSpanningCellAndFontsFollowBold)
{
    HTML_PARSER& p = parse(page("<table><tr><td colspan=\"3\">w</td><td>Total <b>12</b></td></tr></table>"));
    HTML_ELEMENT_NODE* row = find(p.body, HTML_TYPE_TR);
    // The cell spanning 3 columns counts as itself plus two fillers, so the row holds 1 + 2 + 1 =
    // 4 children and the second written cell is at index 3.
    ASSERT_EQ(row->children.size(), 4u);
    EXPECT_EQ(row->children[1]->span_owner, row->children[0]);
    EXPECT_EQ(row->children[2]->span_owner, row->children[0]);
    HTML_ELEMENT_NODE* cell = row->children[3];
    ASSERT_EQ(cell->children.size(), 2u);
    // The bold run changes only its own span; the text before it keeps the unset style, which
    // differs from an explicit normal one.
    EXPECT_EQ(cell->children[0]->style->font_style, HTML_FONT_UNSET);
    EXPECT_EQ(cell->children[1]->style->font_style, HTML_FONT_BOLD);
}

TEST_F(HtmlParser, NestedListHangsUnderTheNearestBlock)
{
    HTML_PARSER& p = parse(page("<div><ul><li>one<ul><li>in</li></ul></ul></div>"));
    // The last argument counts matches from zero, so 1 asks for the second list, the inner one. It
    // ends up beside the outer list, under the div and not under the body.
    HTML_ELEMENT_NODE* inner = find(p.body, HTML_TYPE_UL, 1);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->parent->type, HTML_TYPE_DIV);
}

// One pass means decoded output is not read again: &amp;lt; gives &lt; and not a bare less-than
// sign. An ampersand that starts no accepted entity is dropped and the rest stays, so &#12;x
// becomes #12;x. Runs of blanks shrink to one, and a blank before a line feed goes, but the line
// feeds themselves are kept.
TEST_F(HtmlParser, EntitiesAreDecodedInOnePass)
{
    struct CASE {
        const char* text;
        std::string expected;
        bool nbsp;
    } cases[] = {
        {"&amp;lt;", "&lt;", false},
        {"caf&#233;", std::string("caf") + char(233), false},
        {"a & b", "a b", false},
        {"&#12;x", "#12;x", false},
        {"&#39;q&quot;", "'q\"", false},
        {"a&nbsp;b", std::string("a") + char(160) + "b", true},
        {"x&#160;", std::string("x") + char(160), true},
        {"a   b \n\nc", "a b\n\nc", false},
    };
    for (const CASE& c : cases) {
        HTML_ELEMENT_NODE node(HTML_TYPE_SPAN, nullptr);
        node.text = c.text;
        node.trim_text();
        EXPECT_EQ(node.text, c.expected) << c.text;
        // Both spellings, &nbsp; and &#160;, give byte 160 and set the flag; another high byte
        // such as 233 does not.
        EXPECT_EQ(node.has_nbsp, c.nbsp) << c.text;
    }
}

TEST_F(HtmlParser, ByteOrderMarkIsSkipped)
{
    // The three bytes are the UTF-8 byte order mark. The page goes through a file because parse is
    // the entry point under test here; a mark taken for text would show up in the dump.
    write("html/pages/bom.html", "\xEF\xBB\xBF" + page("<p>x</p>"));
    ASSERT_TRUE(parser.parse(view.folder, "bom.html"));
    EXPECT_EQ(dump(parser.body), "body(p(span:x\n))");
    EXPECT_TRUE(boxes().empty());
}

TEST_F(HtmlParser, TagsOnlyAsTheTokenizerReadsThem)
{
    // "<br/>" names a tag "br/"; a line break inside a tag becomes part of
    // its name, so the attribute after it is not read.
    parse(page("<p>a<br/>b</p><table\nwidth=\"50\"></table>"));
    // Only the first two boxes are compared, as the closing table tag has no open table to match
    // and may add another.
    ASSERT_GE(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].text, "HTML_PARSER::start_tag - unknown tag_type found: br/");
    EXPECT_EQ(boxes()[1].text, "HTML_PARSER::start_tag - unknown tag_type found: table\nwidth=\"50\"");
    // A value is read only in quotes: width=100 gives an empty value.
    HTML_PARSER& p = parse(page("<table><tr><td width=100>x</td></tr></table>"));
    HTML_ELEMENT_NODE* cell = find(p.body, HTML_TYPE_TD);
    ASSERT_NE(cell, nullptr);
    // The empty value leaves the width unset instead of setting it to zero.
    EXPECT_FALSE(cell->width_set);
}

TEST_F(HtmlParser, AttributesAreReadInOrder)
{
    HTML_PARSER& p = parse(page(
        "<table cellpadding=\"4\" cellspacing=\"1\" bgcolor=\"#102030\"><tr class=\"hsx\"><td width=\"80\" "
        "colspan=\"2\" align=\"right\" valign=\"bottom\" id=\"a\" name=\"b\" title=\"tip\">x</td></tr></table>"
        "<p class=\"i_note\">n</p><select onchange=\"go('TOKEN')\"><option value=\"3\" selected=\"\">c</option>"
        "</select>"));
    HTML_ELEMENT_NODE* table = find(p.body, HTML_TYPE_TABLE);
    // One cellpadding value lands in two places, the table's cell_padding and its own padding,
    // while cellspacing becomes its margin. The colour gains a full alpha byte in front: #102030
    // is stored as 0xFF102030.
    EXPECT_EQ(table->style->cell_padding, 4);
    EXPECT_EQ(table->style->padding[HTML_LEFT], 4);
    EXPECT_EQ(table->style->margin[HTML_TOP], 1);
    EXPECT_EQ(table->style->background_colour, 0xFF102030u);
    EXPECT_EQ(find(p.body, HTML_TYPE_TR)->row_kind, HTML_ROW_HSX);
    HTML_ELEMENT_NODE* cell = find(p.body, HTML_TYPE_TD);
    EXPECT_TRUE(cell->width_set);
    EXPECT_EQ(cell->width, 80);
    EXPECT_EQ(cell->colspan, 2);
    EXPECT_EQ(cell->style->text_align, HTML_ALIGN_RIGHT);
    EXPECT_EQ(cell->style->vertical_align, HTML_VALIGN_BOTTOM);
    // The tag carries id="a" before name="b", and the node's name ends up as the latter.
    EXPECT_EQ(cell->name, "b");
    EXPECT_EQ(cell->title, "tip");
    // A class starting with i_ turns the paragraph into an ignore node, so it is looked up by that
    // type and not as a p.
    EXPECT_NE(find(p.body, HTML_TYPE_IGNORE), nullptr);
    HTML_ELEMENT_NODE* select = find(p.body, HTML_TYPE_SELECT);
    // link serves several tags: here it holds the onchange text of the select, and below the value
    // of the option.
    EXPECT_EQ(select->link, "go('TOKEN')");
    HTML_ELEMENT_NODE* option = find(p.body, HTML_TYPE_OPTION);
    EXPECT_EQ(option->link, "3");
    // The attribute counts by being there; its value is empty.
    EXPECT_TRUE(option->selected);
}

TEST_F(HtmlParser, AtMostFiftyAttributePairs)
{
    // Each repeated title overwrites the one before, so the title left on the cell tells where
    // reading stopped. Of t0 to t59 the first 50 pairs are kept, and the last of those is t49.
    std::string tag = "<td";
    for (int i = 0; i < 60; ++i)
        tag += " title=\"t" + std::to_string(i) + "\"";
    HTML_PARSER& p = parse(page("<table><tr>" + tag + ">x</td></tr></table>"));
    EXPECT_EQ(find(p.body, HTML_TYPE_TD)->title, "t49");
}

TEST_F(HtmlParser, UnmatchedEndTagIsReportedOnceAndLeavesTheStack)
{
    // The page is deliberately cut short and not wrapped with page(), so elements are still open
    // when end_tag is called by hand.
    HTML_PARSER& p = parse("<html><head></head><body><div>");
    const size_t depth = p.open_elements.size();
    p.end_tag("table");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, "Parse Error");
    EXPECT_EQ(boxes()[0].text, "HTML_PARSER::end_tag - no open tag found for the tag which is to be closed");
    EXPECT_EQ(boxes()[0].second, "table");
    // A failed close must not pop anything, or the tags that follow would close the wrong
    // elements.
    EXPECT_EQ(p.open_elements.size(), depth);
}

TEST_F(HtmlParser, CancelSilencesTheRestOfThePage)
{
    html_test::box_answer() = 1;
    HTML_PARSER& p = parse(page("<blink>a</blink><marquee>b</marquee><tr>c</tr>"));
    EXPECT_EQ(boxes().size(), 1u);
    // Silenced errors are still counted: the unknown tags give a start and an end error each, and
    // the tr has no table to belong to.
    EXPECT_GE(p.error_count, 5);
    EXPECT_FALSE(p.report_errors);
    // The next page reports again.
    html_test::box_answer() = 0;
    write("html/pages/next.html", page("<blink>x</blink>"));
    // Without the reset the new page would inherit the silenced state and the old error count.
    parser.reset();
    ASSERT_TRUE(parser.parse(view.folder, "next.html"));
    // The list was not emptied between pages, so it holds 1 box from the first page and 2 from
    // this one.
    EXPECT_EQ(boxes().size(), 3u);  // its unknown start and end tags
}

TEST_F(HtmlParser, ElementsWithoutTheirParentAreDropped)
{
    HTML_PARSER& p = parse(page("<tr><td>x</td></tr><option>o</option>"));
    std::vector<std::string> texts;
    // Filtering by title keeps the start tag messages only; the end tags of dropped elements
    // report under Parse Error.
    for (const auto& box : boxes())
        if (box.title == "HTML_PARSER::start_tag")
            texts.push_back(box.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"No valid parent node found for tr!",
                                               "No valid parent node found for td/th!",
                                               "No valid parent node found for option!"}));
        // Dropping an element does not drop its text: x and o survive as spans directly under the
        // body.
        EXPECT_EQ(dump(p.body), "body(span:x,span:o)");
}

TEST_F(HtmlParser, TitleGoesToTheView)
{
    parse("<html><head><title>League &amp; Co</title></head><body></body></html>");
    // The title is kept on the view, with its entity decoded, and not read from the tree.
    EXPECT_EQ(view.page_title, "League & Co");
}

TEST_F(HtmlParser, HostilePagesAreBounded)
{
    // 1000 nested divs are well past HTML_MAX_DEPTH, 256, so the stack must stop growing and at
    // least one error must be counted.
    std::string deep;
    for (int i = 0; i < 1000; ++i)
        deep += "<div>";
    HTML_PARSER& p = parse(page(deep + "x"));
    EXPECT_LE(int32_t(p.open_elements.size()), HTML_MAX_DEPTH);
    EXPECT_GE(p.error_count, 1);
    parse(page("<table><tr><td colspan=\"99999\">x</td></tr></table>"));
    // Fillers are real nodes, so the column limit is what keeps a colspan of 99999 from making
    // that many children.
    EXPECT_LE(find(parser.body, HTML_TYPE_TR)->children.size(), size_t(HTML_MAX_TABLE_COLUMNS));
    std::string many = "<table><tr>";
    // At 9 bytes a cell this is about 3.6 million bytes, below HTML_MAX_PAGE_BYTES, so the element
    // limit is the one reached.
    for (int i = 0; i < HTML_MAX_ELEMENTS + 10; ++i)
        many += "<td></td>";
    boxes().clear();
    html_test::box_answer() = 1;  // the end tags of the dropped cells are errors too
    parse(page(many + "</tr></table>"));
    // The element that crosses the limit is counted and those after it are not, hence the limit
    // plus one.
    EXPECT_EQ(parser.element_count, HTML_MAX_ELEMENTS + 1);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "HTML_PARSER::start_tag - too many elements on the page");
}

TEST_F(HtmlParser, MissingPageWithoutAGameIsAnError)
{
    DATABASE* saved = current_database;
    current_database = nullptr;
    EXPECT_FALSE(parser.parse(view.folder, "gone.html"));
    // current_database is global, so it is put back before the ASSERT below, which leaves the test
    // at once when it fails.
    current_database = saved;
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "HTML_PARSER::parse - cannot open source file gone.html");
}

TEST_F(HtmlParser, MissingHelpPageGetsTheHelpNotFoundPage)
{
    FOLDER custom;
    std::filesystem::create_directories(root / "custom");
    ASSERT_TRUE(custom.set_path_if_exists((root / "custom").c_str()));
    // The substitute page is written below the folder this macro names, so it is pointed into the
    // test's own directory.
    add_path_macro("$MYCUSTDATA", &custom);
    DATABASE game("html_test");
    DATABASE* saved = current_database;
    // game lives on this stack frame, so the global must be restored before the test returns.
    current_database = &game;
    view.help = true;
    // The not-found page comes from the installed templates.
    TEMPLATES_ENGINE::set_templates_folder((std::filesystem::path(installed_data_path()) / "templates").c_str());
    // The result is held in a variable so that the templates folder and the database are restored
    // before ASSERT_TRUE can leave the test.
    const bool parsed = parser.parse(view.folder, "topic_9.html");
    TEMPLATES_ENGINE::set_templates_folder(nullptr);
    current_database = saved;
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(std::filesystem::exists(root / "custom" / "help" / "temp" / "file_not_found.html"));
    EXPECT_EQ(html_substitute_page, "file_not_found.html");
    ASSERT_NE(parser.body, nullptr);
    // The substitute names the page that was asked for, which shows the template was filled in and
    // not just copied.
    EXPECT_NE(dump(parser.body).find("topic_9.html"), std::string::npos);
    EXPECT_TRUE(boxes().empty());
}

}  // namespace
