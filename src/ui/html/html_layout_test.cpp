/*
 * Lays out small HTML pages and checks where the widgets land and how wide the table columns come
 * out. The fixture's lay() parses a string against a view rooted in a test folder, runs the layout
 * into a fresh container and returns the body, from which find() picks nodes by type. Expected
 * numbers rest on two constants: the body takes 5 pixels on each side, and a cell adds 4 to its
 * content's width unless cellpadding says otherwise. A recorder replaces the message box handler,
 * so a test can also assert that the layout raised no box. A laid-out tree stays usable until the
 * next lay().
 */
#include "ui/html/html_layout.h"

#include <gtest/gtest.h>

#include "model/database/database_test_support.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/html/html_style.h"
#include "ui/html/html_test_support.h"
#include "ui/html/html_widgets.h"
#include "ui/wm/script.h"

namespace {

using html_test::find;
using html_test::page;

// One view and one parser serve a whole test, however many pages it lays out. The container
// belongs to the fixture until a test hands it on, and a test that does so must null the pointer.
class HtmlLayout : public dialog_test::SKINNED_BENCH {
protected:
    // The two folders mirror a report: the view's root is html and its current folder html/pages,
    // so a source such as ../images/logo.png resolves to html/images.
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        // Fonts come after the base set-up and before any layout, because wrapping and natural
        // column widths are measured from them.
        resolve_html_fonts();
        // The list of recorded boxes outlives a fixture, so it is emptied here; otherwise a box
        // from an earlier test would fail the checks that expect none.
        html_test::boxes().clear();
        set_game_message_box_handler(html_test::record_box);
        // Shared style rules also live outside the fixture. They are dropped before and after a
        // test so that one page's classes cannot style another's.
        clear_html_shared_rules();
        // The directories are made before the view takes their paths, as those calls accept a path
        // that exists.
        std::filesystem::create_directories(root / "html" / "pages");
        std::filesystem::create_directories(root / "html" / "images");
        view.root.set_path_if_exists((root / "html").c_str());
        view.folder.set_path_if_exists((root / "html" / "pages").c_str());
    }
    void TearDown() override
    {
        // Deletes the widgets of the last page. The pointer is null here when a test passed the
        // container to the popup list, and deleting null does nothing.
        delete container;
        container = nullptr;
        parser.reset();
        // Takes the recorder out again, so that code running after this test does not report into
        // it.
        set_game_message_box_handler(nullptr);
        clear_html_shared_rules();
        SKINNED_BENCH::TearDown();
    }
    // Parses and lays out the page at the content width; the body.
    HTML_ELEMENT_NODE* lay(const std::string& html, int16_t content_width = 600)
    {
        // Starts from an empty parser, which makes nodes from an earlier lay() stale: a test that
        // lays out twice has to look up its tables and cells again. The view is kept, with just
        // its width replaced, and the tests that read its label counters lay out a single page.
        parser.reset();
        delete container;
        // A new container per page, so that its children are the widgets of this page alone; the
        // panel test counts them.
        container = new WM_SCRIPT("", 0, 0, 1023, 767, 255, -1, -1, 0xFF000000u, 0xFFFFFFFFu, true, 0);
        view.content_width = content_width;
        std::vector<char> bytes(html.begin(), html.end());
        // The buffer ends in a zero byte, but the length given to the tokenizer is that of the
        // text without it.
        bytes.push_back(0);
        parser.tokenize(bytes.data(), int64_t(html.size()));
        lay_out_page(parser.body, &view, container);
        return parser.body;
    }
    // Copies the first column_count widths and not the whole container, which may hold more
    // entries than the table has columns.
    static std::vector<int16_t> columns(const HTML_ELEMENT_NODE* table)
    {
        const HTML_TABLE* t = table->own_table;
        return std::vector<int16_t>(t->column_widths.begin(), t->column_widths.begin() + t->column_count);
    }
    // A picture of an exact size, used where a test needs content that cannot wrap and whose width
    // does not depend on a font. In a cell of default padding spacer(10) makes a column of 14.
    std::string spacer(int w, int h = 10) const
    {
        return "<img src=\"../images/pixel.gif\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
               "\">";
    }

    // The view is declared before the parser because the parser is built with its address; members
    // are constructed in this order and destroyed in reverse, so the view outlives the parser.
    HTML_VIEW view;
    HTML_PARSER parser{&view};
    WM_SCREEN_OBJECT* container = nullptr;
};

TEST_F(HtmlLayout, FullWidthTableSharesTheExtraWidthTheLastTakingTheRest)
{
    // The body's paddings (5 each side) leave 301 of 311.
    HTML_ELEMENT_NODE* body = lay(page("<table width=\"100%\"><tr><td></td><td></td><td></td></tr></table>"), 311);
    // 311 less 5 on the left and 5 on the right.
    EXPECT_EQ(view.page_width, 301);
    // The empty cells have equal claims, so 301 / 3 gives 100 each, and the pixel left over goes
    // to the last column: 100 + 100 + 101 = 301.
    EXPECT_EQ(columns(find(body, HTML_TYPE_TABLE)), (std::vector<int16_t>{100, 100, 101}));
    // Without the width the columns keep their natural widths.
    body = lay(page("<table><tr><td>" + spacer(10) + "</td><td>" + spacer(20) + "</td></tr></table>"), 311);
    // 10 + 4 and 20 + 4. The 263 pixels still free on the page are not handed out, since the table
    // asks for no width.
    EXPECT_EQ(columns(find(body, HTML_TYPE_TABLE)), (std::vector<int16_t>{14, 24}));
}

// Three equal texts, too long to stand side by side on one line each, must share the 301 pixels of
// the page. As that does not divide by three, the test compares the first two columns and the sum,
// and leaves the last column free to differ.
TEST_F(HtmlLayout, OversizeTableShrinksToTheView)
{
    const std::string text = "<td>one two three four five six seven eight</td>";
    HTML_ELEMENT_NODE* body = lay(page("<table><tr>" + text + text + text + "</tr></table>"), 311);
    const std::vector<int16_t> widths = columns(find(body, HTML_TYPE_TABLE));
    EXPECT_EQ(widths[0] + widths[1] + widths[2], 301);
    EXPECT_EQ(widths[0], widths[1]);
    EXPECT_EQ(find(body, HTML_TYPE_TABLE)->width, 301);
}

TEST_F(HtmlLayout, FixedCellWidthAndColspanWidenTheColumns)
{
    HTML_ELEMENT_NODE* body = lay(page("<table><tr><td>" + spacer(40) + "</td><td>" + spacer(40) +
                                       "</td></tr><tr><td colspan=\"2\">" + spacer(120) + "</td></tr></table>"));
    const std::vector<int16_t> widths = columns(find(body, HTML_TYPE_TABLE));
    EXPECT_EQ(widths, (std::vector<int16_t>{62, 62}));  // 44 + 44 short of 124 by 36: 18 each
    // find() counts from 0 in document order, so index 2 is the third cell, the one that spans
    // both columns. Its drawn width is the sum of the two: 62 + 62.
    HTML_ELEMENT_NODE* wide = find(body, HTML_TYPE_TD, 2);
    EXPECT_EQ(spanned_width(wide), 124);

    body = lay(page("<table><tr><td width=\"80\">a</td><td>b</td></tr><tr><td>much longer text</td><td>c</td>"
                    "</tr></table>"));
    HTML_ELEMENT_NODE* table = find(body, HTML_TYPE_TABLE);
    // The width attribute includes the paddings, as the column is 80 and not 84. The longer text
    // in the row below does not widen it, and that cell takes the same 80 though it names no width
    // itself.
    EXPECT_EQ(columns(table)[0], 80);
    EXPECT_EQ(find(body, HTML_TYPE_TD, 2)->width, 80);
}

// Every text piece, picture and nested table of the cell lies inside the
// cell's column; the cells of a row do not overlap.
void expect_cells_hold_their_content(const HTML_ELEMENT_NODE* row)
{
    // The lowest possible start lets the first cell pass wherever it stands. From then on a cell
    // must begin at or after the right edge of the one before; touching edges are fine.
    int32_t right_of_last = INT32_MIN;
    for (const HTML_ELEMENT_NODE* cell : row->children) {
        if (!cell->is_cell())
            continue;
        EXPECT_GE(cell->x, right_of_last) << "a cell lies over the one before it";
        right_of_last = cell->x + cell->width;
        // Walks everything under the cell with an explicit stack. The order of the visit does not
        // matter, because a piece is compared with the outermost cell and not with its neighbours.
        std::vector<const HTML_ELEMENT_NODE*> todo(cell->children.begin(), cell->children.end());
        while (!todo.empty()) {
            const HTML_ELEMENT_NODE* n = todo.back();
            todo.pop_back();
            todo.insert(todo.end(), n->children.begin(), n->children.end());
            std::vector<const WM_SCREEN_OBJECT*> widgets(n->labels.begin(), n->labels.end());
            widgets.insert(widgets.end(), n->links.begin(), n->links.end());
            for (const WM_SCREEN_OBJECT* w : widgets) {
                EXPECT_GE(w->x, cell->x) << html_type_name(n->type);
                EXPECT_LE(w->x + w->width, cell->x + cell->width) << html_type_name(n->type) << " runs out of its cell";
            }
            // A table is checked by its own box as well, because one that is too wide can still
            // have all its text inside the cell.
            if (n->type == HTML_TYPE_TABLE) {
                EXPECT_LE(n->x + n->width, cell->x + cell->width) << "a nested table runs out of its cell";
            }
        }
    }
}

// Two halves side by side, as a box score sets them: one cell with a long
// paragraph, the other with a table that cannot wrap. The paragraph wraps
// in what is left; the table keeps its width, whichever side it stands on.
TEST_F(HtmlLayout, ACellIsNeverNarrowerThanWhatCannotWrap)
{
    // Forty short words: far too long for one line, yet free to break at any blank, so this side
    // is the one expected to give way.
    std::string paragraph = "<div>";
    for (int i = 0; i < 40; ++i)
        paragraph += "word" + std::to_string(i) + " ";
    paragraph += "</div>";
    // Here the width comes from the attribute; two letters would need far less. The table of
    // pictures below gets its width from its content instead: 8 * (30 + 4) = 272.
    const std::string fixed = "<table width=\"250\"><tr><td>a</td><td>b</td></tr></table>";
    std::string numbers = "<table><tr>";
    for (int i = 0; i < 8; ++i)
        numbers += "<td>" + spacer(30) + "</td>";
    numbers += "</tr></table>";  // 8 columns of 30 and paddings: 272 wide
    struct CASE {
        const char* why;
        std::string left, right;
        int32_t table_width;
    } const cases[] = {
        {"a fixed-width table right of the paragraph", paragraph, fixed, 250},
        {"a fixed-width table left of the paragraph", fixed, paragraph, 250},
        {"a table of pictures right of the paragraph", paragraph, numbers, 272},
        {"a table of pictures beside a table of pictures", numbers, numbers, 272},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        HTML_ELEMENT_NODE* body =
            lay(page("<table><tr><td valign=\"top\">" + c.left + "</td><td valign=\"top\">" + c.right + "</td></tr></table>"),
                700);
        HTML_ELEMENT_NODE* outer = find(body, HTML_TYPE_TABLE);
        // The search counts the node it starts from, so index 0 is the outer table and the nested
        // ones begin at 1. The loop ends when find() returns null, which covers both the cases
        // with one nested table and the one with two.
        for (int skip = 1; HTML_ELEMENT_NODE* inner = find(outer, HTML_TYPE_TABLE, skip); ++skip) {
            EXPECT_EQ(inner->width, c.table_width) << "a nested table is squeezed";
        }
        // The page is 690 wide. Even two picture tables need just 2 * (272 + 4) = 552, so no case
        // has a reason to go past it.
        EXPECT_LE(outer->width, view.page_width) << "there is room for both";
        expect_cells_hold_their_content(find(outer, HTML_TYPE_TR));
        // The case with two picture tables has no paragraph and skips this. Elsewhere a height
        // above two label heights means that the text takes at least three lines.
        if (const HTML_ELEMENT_NODE* div = find(outer, HTML_TYPE_DIV)) {
            EXPECT_GT(div->height, 2 * div->children[0]->labels.at(0)->height) << "the paragraph wraps";
        }
    }
    EXPECT_TRUE(html_test::boxes().empty());
}

// A cell's percentage is of the table's width; a column never goes below
// its content for it, and the percentage gives way to the least the other
// columns need.
TEST_F(HtmlLayout, PercentageCellsTakeTheirShareWhereThereIsRoom)
{
    // Many two-letter words: the text would like a wide column but can shrink to almost nothing,
    // which makes it a neighbour that yields to a percentage.
    const std::string text = "aa bb cc dd ee ff gg hh ii jj kk ll mm nn oo pp qq rr ss tt uu vv ww xx yy zz";
    struct CASE {
        const char* why;
        std::string row;
        std::vector<int16_t> widths;
    } const cases[] = {
        {"a quarter of a fixed table", "<td width=\"25%\">a</td><td>b</td>", {100, 300}},
        {"half of it beside a long text", "<td width=\"50%\">a</td><td>" + text + "</td>", {200, 200}},
        {"the content is wider than the share", "<td width=\"10%\">" + spacer(100) + "</td><td>" + text + "</td>",
         {104, 296}},
        {"the share gives way to a picture beside it", "<td width=\"90%\">a</td><td>" + spacer(150) + "</td>",
         {246, 154}},
    };
    // The four results for a table of 400: 25% is 100 and leaves 300; 50% is 200; 10% would be 40,
    // but the picture needs 100 + 4, so 104 and 296; 90% would be 360, but the neighbour needs 150
    // + 4, so 400 - 154 = 246.
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        HTML_ELEMENT_NODE* body = lay(page("<table width=\"400\"><tr>" + c.row + "</tr></table>"), 700);
        EXPECT_EQ(columns(find(body, HTML_TYPE_TABLE)), c.widths);
        expect_cells_hold_their_content(find(body, HTML_TYPE_TR));
    }
    // A table of no width of its own grows so its percentage cell gets its
    // share of what the content asks, within the page.
    HTML_ELEMENT_NODE* body = lay(page("<table><tr><td width=\"50%\">" + spacer(96) + "</td><td>" + spacer(46) +
                                       "</td></tr></table>"),
                                  700);
    // The first cell needs 96 + 4 = 100, which is half of 200, so the table grows to 200. The
    // second column then gets 100 although its picture asks for only 50.
    EXPECT_EQ(columns(find(body, HTML_TYPE_TABLE)), (std::vector<int16_t>{100, 100}));
    EXPECT_TRUE(html_test::boxes().empty());
}

// Content that cannot wrap in the room it has makes the table wider than
// the room: the columns keep what they hold, side by side, and an outer
// table widens around a nested one rather than drawing over it.
TEST_F(HtmlLayout, ATableTooNarrowForItsContentWidens)
{
    // Three columns of 200 + 4 need 612 on a page of 301. Pictures cannot wrap, so the columns
    // keep 204 and the table runs past the page.
    HTML_ELEMENT_NODE* body = lay(page("<table><tr><td>" + spacer(200) + "</td><td>" + spacer(200) + "</td><td>" +
                                       spacer(200) + "</td></tr></table>"),
                                  311);
    HTML_ELEMENT_NODE* table = find(body, HTML_TYPE_TABLE);
    EXPECT_EQ(columns(table), (std::vector<int16_t>{204, 204, 204}));
    EXPECT_EQ(table->width, 612);
    expect_cells_hold_their_content(find(table, HTML_TYPE_TR));

    // The nested table needs 2 * (150 + 4) = 308, more than the 200 the outer one asks for, so the
    // stated width gives way to the content.
    body = lay(page("<table width=\"200\"><tr><td><table><tr><td>" + spacer(150) + "</td><td>" + spacer(150) +
                    "</td></tr></table></td><td>beside it</td></tr></table>"),
               600);
    HTML_ELEMENT_NODE* outer = find(body, HTML_TYPE_TABLE);
    HTML_ELEMENT_NODE* inner = find(outer, HTML_TYPE_TABLE, 1);
    EXPECT_EQ(inner->width, 308);
    // The 4 is the padding of the cell around the nested table. Cells are counted in document
    // order through the nesting: 0 is the outer cell, 1 and 2 are the nested ones, and 3 is the
    // cell with the text beside it.
    EXPECT_GE(outer->width, 308 + 4 + find(outer, HTML_TYPE_TD, 3)->width) << "the outer table holds both";
    expect_cells_hold_their_content(find(outer, HTML_TYPE_TR));
    expect_cells_hold_their_content(find(inner, HTML_TYPE_TR));

    // Text wraps before anything widens, however deep it stands: a table of
    // texts nested beside a paragraph fits the page with its words wrapped.
    const std::string words = "alpha beta gamma delta epsilon zeta";
    body = lay(page("<table><tr><td>" + words + "</td><td><table><tr><td>" + words + "</td><td>" + words +
                    "</td></tr></table></td></tr></table>"),
               300);
    outer = find(body, HTML_TYPE_TABLE);
    inner = find(outer, HTML_TYPE_TABLE, 1);
    EXPECT_LE(outer->width, view.page_width);
    // A wrapped text has one label a line, so more than one label shows that the nested cell gave
    // up width by wrapping.
    EXPECT_GT(find(inner, HTML_TYPE_TD)->children.at(0)->labels.size(), 1u) << "the nested texts wrap";
    expect_cells_hold_their_content(find(outer, HTML_TYPE_TR));
    expect_cells_hold_their_content(find(inner, HTML_TYPE_TR));
    EXPECT_TRUE(html_test::boxes().empty());
}

// With no padding a column is exactly as wide as its picture, 1 to 60, so a width lost or shifted
// at a high index shows up under its own number. The sum is 1830, well within the 4000 given, and
// nothing has to shrink.
TEST_F(HtmlLayout, MoreThanFiftyColumnsKeepTheirWidths)
{
    std::string cells;
    for (int i = 0; i < 60; ++i)
        cells += "<td>" + spacer(i + 1, 1) + "</td>";
    HTML_ELEMENT_NODE* body = lay(page("<table cellpadding=\"0\"><tr>" + cells + "</tr></table>"), 4000);
    const std::vector<int16_t> widths = columns(find(body, HTML_TYPE_TABLE));
    ASSERT_EQ(widths.size(), 60u);
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(widths[size_t(i)], i + 1) << i;
}

// A picture of stated size becomes one label of that size, and a select becomes a list box of 100
// by 20 whatever its options. The option whose value is no number still counts as an item.
TEST_F(HtmlLayout, SpacersAndSelectsTakeTheirSizes)
{
    HTML_ELEMENT_NODE* body =
        lay(page("<p>" + spacer(1, 20) + "<select onchange=\"go('TOKEN')\"><option value=\"1\">One</option>"
                 "<option value=\"x\">Nan</option><option value=\"7\" selected=\"\">Seven</option></select></p>"));
    HTML_ELEMENT_NODE* img = find(body, HTML_TYPE_IMG);
    EXPECT_EQ(img->width, 1);
    EXPECT_EQ(img->height, 20);
    ASSERT_EQ(img->labels.size(), 1u);
    EXPECT_EQ(img->labels[0]->width, 1);
    EXPECT_EQ(img->labels[0]->height, 20);
    HTML_ELEMENT_NODE* select = find(body, HTML_TYPE_SELECT);
    ASSERT_NE(select->list_box, nullptr);
    EXPECT_EQ(select->list_box->width, 100);
    EXPECT_EQ(select->list_box->height, 20);
    EXPECT_EQ(select->list_box->item_count, 3);
    EXPECT_EQ(select->list_box->selected_value, 7);
    // The chosen value takes the place of the word TOKEN in the handler's text. Only the first
    // occurrence is replaced, as the next check shows: "TOKEN TOKEN" with 3 gives "3 TOKEN".
    EXPECT_EQ(html_list_box_navigation(select->list_box->on_change, 7), "go('7')");
    EXPECT_EQ(html_list_box_navigation("TOKEN TOKEN", 3), "3 TOKEN");
    // Only the layout sizes the view's widgets.
    select->list_box->resize(300, 90, true);
    // The resize call above must leave no trace: the list box keeps the size the layout gave it.
    EXPECT_EQ(select->list_box->width, 100);
    EXPECT_EQ(select->list_box->height, 20);
}

TEST_F(HtmlLayout, LinksKnowWhatTheyOpen)
{
    // A file name made of the kind, a number and the extension opens that record. Letter case and
    // a fragment after # make no difference. A longer name such as team_5_roster_page.html, or the
    // number 0, is an ordinary page to follow and reports the id 0.
    struct CASE {
        const char* href;
        int32_t command, id;
    } cases[] = {
        {"../players/player_123.html#ratings", HTML_LINK_PLAYER, 123},
        {"../coaches/coach_7.html", HTML_LINK_COACH, 7},
        {"../teams/team_5.html", HTML_LINK_TEAM, 5},
        {"../teams/TEAM_5.HTML", HTML_LINK_TEAM, 5},
        {"../teams/team_5_roster_page.html", HTML_LINK_FOLLOW, 0},
        {"../leagues/league_100_home.html", HTML_LINK_FOLLOW, 0},
        {"player_0.html", HTML_LINK_FOLLOW, 0},
    };
    for (const CASE& c : cases) {
        // The id starts at -1 so that an expected 0 proves the call wrote it.
        int32_t command = 0, id = -1;
        html_link_action(c.href, &command, &id);
        EXPECT_EQ(command, c.command) << c.href;
        EXPECT_EQ(id, c.id) << c.href;
    }
    HTML_ELEMENT_NODE* body = lay(page("<a href=\"../players/player_123.html#ratings\">Joe Smith</a> "
                                       "<a href=\"../players/player_4.html\" title=\"Own tip\">Al</a>"));
    HTML_ELEMENT_NODE* a = find(body, HTML_TYPE_A);
    ASSERT_EQ(a->links.size(), 1u);
    HTML_LINK* link = a->links[0];
    EXPECT_EQ(link->data_command, HTML_LINK_PLAYER);
    EXPECT_EQ(link->data_id, 123);
    // The fragment is cut from the stored target, while the id was still read from the full
    // address.
    EXPECT_EQ(link->target, "../players/player_123.html");
    EXPECT_EQ(link->click_code, HTML_PLAYER_MENU_CODE);
    EXPECT_EQ(link->click_argument, 123);
    EXPECT_EQ(link->callback_code, HTML_CALLBACK_LINK);
    EXPECT_NE(link->click_handler, nullptr);
}

// The class hsc gives the header cell a header_kind of 2. Its text then becomes a sort link
// carrying the same number and pointing back to the text node as its owner. The second header has
// no such class and stays plain text, though it stands in the same header row.
TEST_F(HtmlLayout, SortableHeadersBecomeSortLinks)
{
    HTML_ELEMENT_NODE* body = lay(page("<table><tr><th class=\"hsc\" title=\"Sort by wins\">W</th><th>L</th></tr>"
                                       "<tr><td>1</td><td>2</td></tr></table>",
                                       "<style>th.hsc { color: #FFFFFF }</style>"));
    HTML_ELEMENT_NODE* header = find(body, HTML_TYPE_TH);
    ASSERT_EQ(header->style->header_kind, 2);
    HTML_ELEMENT_NODE* text = header->children[0];
    ASSERT_EQ(text->links.size(), 1u);
    EXPECT_EQ(text->links[0]->data_command, HTML_LINK_SORT);
    EXPECT_EQ(text->links[0]->sort_kind, 2);
    EXPECT_EQ(text->links[0]->owner, text);
    EXPECT_EQ(find(body, HTML_TYPE_TR)->row_kind, HTML_ROW_HEADER);
    EXPECT_EQ(find(body, HTML_TYPE_TR, 1)->row_kind, HTML_ROW_ORDINARY);
    EXPECT_TRUE(find(body, HTML_TYPE_TH, 1)->children[0]->links.empty());
}

// The cell's stated 60 is wider than the page, which is 60 - 10 = 50. The short words break into
// several labels within the cell, and the single long word has no blank to break at.
TEST_F(HtmlLayout, TextWrapsAtBlanksAndLongWordsStayWhole)
{
    HTML_ELEMENT_NODE* body =
        lay(page("<table><tr><td width=\"60\">aa bb cc dd ee ff</td></tr></table><p>Supercalifragilistic</p>"), 60);
    HTML_ELEMENT_NODE* cell = find(body, HTML_TYPE_TD);
    HTML_ELEMENT_NODE* span = cell->children[0];
    ASSERT_GT(span->labels.size(), 1u);
    // Starts above any line of the page, so the first label passes; after that a label may not
    // stand higher than the one before.
    int16_t last_y = -1;
    for (WM_SCREEN_OBJECT* label : span->labels) {
        // Measured from the cell's left edge, with 2 pixels of tolerance beyond its 60.
        EXPECT_LE(label->x - cell->x + label->width, 60 + 2) << static_cast<WM_SCRIPT*>(label)->get_text();
        EXPECT_GE(label->y, last_y);
        last_y = label->y;
    }
    HTML_ELEMENT_NODE* word = find(body, HTML_TYPE_P)->children[0];
    ASSERT_GE(word->labels.size(), 1u);
    // The first label holds the entire word, so it was not cut to fit the line.
    EXPECT_STREQ(static_cast<WM_SCRIPT*>(word->labels[0])->get_text(), "Supercalifragilistic");
}

// The text pieces (labels and links) under a node in document order.
void collect_pieces(const HTML_ELEMENT_NODE* node, std::vector<const WM_SCREEN_OBJECT*>* pieces,
                    std::vector<const HTML_ELEMENT_NODE*>* owners)
{
    // The two lists grow together: owners[i] is the node that pieces[i] came from. A node's own
    // pieces go in before those of its children, and the order check in the wrapping test depends
    // on this.
    for (const WM_SCREEN_OBJECT* label : node->labels) {
        pieces->push_back(label);
        owners->push_back(node);
    }
    for (const HTML_LINK* link : node->links) {
        pieces->push_back(link);
        owners->push_back(node);
    }
    for (const HTML_ELEMENT_NODE* child : node->children)
        collect_pieces(child, pieces, owners);
}

// Links and labels are different classes with a get_text() each, so the link is tried first with a
// checked cast. Whatever is left is cast to WM_SCRIPT unchecked, so callers may pass text pieces
// and no other widget.
std::string piece_text(const WM_SCREEN_OBJECT* piece)
{
    if (const auto* link = dynamic_cast<const HTML_LINK*>(piece))
        return link->get_text();
    return static_cast<const WM_SCRIPT*>(piece)->get_text();
}

// Notes as a box score writes them, a caption, a link and a long text on a
// line of their own: in a column too narrow for them the line wraps inside
// the column, and the next line starts below the wrapped line's last.
TEST_F(HtmlLayout, WrappedRunsStayInTheirColumnAndTheNextLineFollowsBelow)
{
    const std::string notes = "<div><b>Doubles: </b><a href=\"p1.html\">D. Tesh</a> (1, 2nd Inning off B. Vantor, "
                              "0 on, 0 outs) <a href=\"p2.html\">B. Quill</a> (1, 9th Inning off B. Vantor, 0 on, 2 "
                              "outs) <br><b>Home Runs: </b><a href=\"p3.html\">B. Yarrow</a> (1)</div>";
    struct CASE {
        const char* why;
        std::string body;
        int16_t content_width;
    } const cases[] = {
        {"two columns that together are too wide for the page",
         "<table><tr><td>" + notes + "</td><td>" + notes + "</td></tr></table>", 500},
        {"a narrow fixed-width cell", "<table><tr><td width=\"180\">" + notes + "</td></tr></table>", 600},
    };
    for (const CASE& c : cases) {
        // A range of widths, so a cut also falls where the rest of a text
        // would just fit the room its dropped blank leaves.
        for (int16_t width = c.content_width; width < c.content_width + 40; width += 3) {
            SCOPED_TRACE(std::string(c.why) + " at " + std::to_string(width));
            HTML_ELEMENT_NODE* body = lay(page(c.body), width);
            for (int cell_index = 0; HTML_ELEMENT_NODE* cell = find(body, HTML_TYPE_TD, cell_index); ++cell_index) {
                std::vector<const WM_SCREEN_OBJECT*> pieces;
                std::vector<const HTML_ELEMENT_NODE*> owners;
                collect_pieces(cell, &pieces, &owners);
                ASSERT_FALSE(pieces.empty());
                int32_t line_y = pieces[0]->y, lines = 1;
                for (size_t i = 0; i < pieces.size(); ++i) {
                    const WM_SCREEN_OBJECT* piece = pieces[i];
                    const std::string text = piece_text(piece);
                    EXPECT_GE(piece->x, cell->x) << text;
                    EXPECT_LE(piece->x + piece->width, cell->x + cell->width) << text << " runs out of its column";
                    EXPECT_GE(piece->y, line_y) << text << " goes back up";
                    if (piece->y > line_y) {
                        ++lines;
                        line_y = piece->y;
                    }
                    if (text == "Home Runs: ") {
                        // The count already includes the line of this caption. More than 2
                        // therefore means that the text before the break took at least two lines.
                        EXPECT_GT(lines, 2) << "the first line wraps";
                        // Compares with every earlier piece and not just the last, since a taller
                        // one further back on the wrapped line could reach lower.
                        for (size_t j = 0; j < i; ++j)
                            EXPECT_GE(piece->y, pieces[j]->y + pieces[j]->height)
                                << "the line after the break lies over " << piece_text(pieces[j]);
                    }
                    // One text without a line feed gives a label a line.
                    if (i > 0 && owners[i] == owners[i - 1] && owners[i]->text.find('\n') == std::string::npos) {
                        // Two labels of one node on the same line would mean a text was cut there
                        // and its blank dropped, so the words would run together. Texts with a
                        // line feed are left out of this check.
                        EXPECT_GT(piece->y, pieces[i - 1]->y)
                            << "'" << piece_text(pieces[i - 1]) << "' and '" << text << "' read glued";
                    }
                }
            }
        }
    }
    EXPECT_TRUE(html_test::boxes().empty());
}

// Text and links inside a block flow in the block's lines in document
// order; a block beside a picture ends the picture's line; a block is as
// high as its lines, with no empty line below its last.
TEST_F(HtmlLayout, BlocksFlowTheirTextAroundTheirChildren)
{
    // The break does not split the text into two nodes: "x", the break and "y " are one child with
    // two labels, followed by the link and the text after it. That makes three children.
    HTML_ELEMENT_NODE* body = lay(page("<div>x<br>y <a href=\"a.html\">L</a> z</div>"));
    HTML_ELEMENT_NODE* div = find(body, HTML_TYPE_DIV);
    ASSERT_EQ(div->children.size(), 3u);
    const HTML_ELEMENT_NODE* before = div->children[0];
    const HTML_ELEMENT_NODE* after = div->children[2];
    ASSERT_EQ(before->labels.size(), 2u);
    ASSERT_EQ(div->children[1]->links.size(), 1u);
    ASSERT_EQ(after->labels.size(), 1u);
    const WM_SCREEN_OBJECT* x = before->labels[0];
    const WM_SCREEN_OBJECT* y = before->labels[1];
    const WM_SCREEN_OBJECT* link = div->children[1]->links[0];
    const WM_SCREEN_OBJECT* z = after->labels[0];
    EXPECT_GT(y->y, x->y) << "the break starts line 2";
    EXPECT_EQ(link->y, y->y) << "the link sits on line 2";
    EXPECT_GE(link->x, y->x + y->width) << "right of the text before it";
    EXPECT_EQ(z->y, link->y);
    EXPECT_GE(z->x, link->x + link->width) << "the text after it follows it";

    // The first inner block begins on the picture's line and sits to its right; the second must
    // clear the picture's full height. The 5 in the checks below is the body's padding, the 40 the
    // picture's side.
    body = lay(page("<div>" + spacer(40, 40) + "<div>date</div><div>title</div></div>"));
    const HTML_ELEMENT_NODE* date = find(body, HTML_TYPE_DIV, 1);
    const HTML_ELEMENT_NODE* title = find(body, HTML_TYPE_DIV, 2);
    ASSERT_FALSE(date->children.empty());
    ASSERT_FALSE(title->children.empty());
    const WM_SCREEN_OBJECT* date_label = date->children[0]->labels.at(0);
    const WM_SCREEN_OBJECT* title_label = title->children[0]->labels.at(0);
    EXPECT_GE(date_label->x, body->x + 5 + 40) << "the date beside the picture";
    EXPECT_GE(title_label->y, body->y + 5 + 40) << "the title below the picture, not over it";

    body = lay(page("<h3>Head</h3><p>text</p>"));
    // Heading types are consecutive, so two past the first level is h3.
    const WM_SCREEN_OBJECT* head = find(body, HTML_TYPE_H1 + 2)->children[0]->labels.at(0);
    const WM_SCREEN_OBJECT* text = find(body, HTML_TYPE_P)->children[0]->labels.at(0);
    EXPECT_EQ(text->y, head->y + head->height) << "no empty line below the heading";
    EXPECT_EQ(find(body, HTML_TYPE_H1 + 2)->height, head->height);
}

TEST_F(HtmlLayout, CentredTextIsCentredInTheColumn)
{
    HTML_ELEMENT_NODE* body = lay(page("<table width=\"300\"><tr><td align=\"center\">mid</td></tr></table>"));
    HTML_ELEMENT_NODE* cell = find(body, HTML_TYPE_TD);
    WM_SCREEN_OBJECT* label = cell->children[0]->labels[0];
    // Both gaps are measured inside the cell. They may differ by up to 3 pixels, as an odd
    // remainder cannot be halved evenly: 101 would split into 50 and 51.
    const int left = label->x - cell->x, right = cell->width - (left + label->width);
    EXPECT_NEAR(left, right, 3);
}

TEST_F(HtmlLayout, ImagesKeepTheirAspectAndMissingOnesTakeNoRoom)
{
    // The picture is written to disk before the page is laid out, because the layout reads it
    // through the view's folders.
    IMAGE picture(40, 20);
    picture.clear(0xFF336699u, true);
    FOLDER images;
    ASSERT_TRUE(images.set_path_if_exists((root / "html" / "images").c_str()));
    ASSERT_TRUE(save_png_image_file(&picture, &images, "logo.png"));
    HTML_ELEMENT_NODE* body = lay(page("<p><img src=\"../images/logo.png\" width=\"80\"><img src=\"../images/no.png\">"
                                       "<img src=\"/etc/logo.png\"><a href=\"x.html\"><img src=\"../images/logo.png\">"
                                       "</a></p>"));
    HTML_ELEMENT_NODE* img = find(body, HTML_TYPE_IMG);
    ASSERT_NE(img->image, nullptr);
    EXPECT_EQ(img->image->width, 80);
    // Only the width is given, so the height follows the picture's proportions: 80 * 20 / 40 = 40.
    EXPECT_EQ(img->image->height, 40);
    // A file that is not there leaves the node without an image widget, and so does the source
    // written as an absolute path, although a logo.png exists in the images folder.
    EXPECT_EQ(find(body, HTML_TYPE_IMG, 1)->image, nullptr);
    EXPECT_EQ(find(body, HTML_TYPE_IMG, 2)->image, nullptr);
    img->image->resize(5, 5, false);
    // Like the list box, the image ignores a resize from outside and keeps its laid-out width.
    EXPECT_EQ(img->image->width, 80);
    HTML_ELEMENT_NODE* linked = find(body, HTML_TYPE_IMG, 3);
    ASSERT_NE(linked->image, nullptr);
    // The picture stands inside an anchor and takes over its address, so the image widget itself
    // is what the user clicks.
    EXPECT_EQ(linked->image->link_target, "x.html");
    EXPECT_EQ(linked->image->callback_code, HTML_CALLBACK_IMAGE);
}

TEST_F(HtmlLayout, ATableTakesTheColourOfTheDivAroundIt)
{
    // The page headers: a coloured div around a table of white text. The
    // div paints no box, so the table paints the colour; a row of the same
    // colour inside it paints nothing more.
    HTML_ELEMENT_NODE* body =
        lay(page("<div class=\"head\"><table class=\"head\"><tr class=\"head\"><td>Name</td></tr></table></div>",
                 "<style>div.head, table.head { background-color: #2E4A6B; color: #FFFFFF }"
                 " tr.head { background-color: #2E4A6B }</style>"),
            300);
    // The div, the table and the row all name the same colour, yet one label is made for the
    // three.
    EXPECT_EQ(view.background_labels, 1);
    const HTML_ELEMENT_NODE* table = find(body, HTML_TYPE_TABLE);
    ASSERT_FALSE(table->labels.empty());
    // The background is the table's first label and spans its full width, which ties the single
    // label to the table and not to the row.
    EXPECT_EQ(table->labels[0]->width, table->width);
}

TEST_F(HtmlLayout, SmallTablePageInTheGallery)
{
    lay(page("<h3>Standings</h3><table class=\"data\" cellpadding=\"3\"><tr class=\"title\"><th>Team</th><th>W</th>"
             "<th>L</th></tr><tr><td><a href=\"../teams/team_1.html\">Rivertown</a></td><td align=\"right\">12</td>"
             "<td align=\"right\">3</td></tr><tr class=\"alt\"><td>Hill City</td><td align=\"right\">8</td>"
             "<td align=\"right\">7</td></tr></table>",
             "<style>table.data { border: solid 1px #405060 } tr.title { background-color: #2E4A6B; color: #FFFFFF }"
             " tr.alt { background-color: #EEF2F7 } td { border-bottom: solid 1px #C0C8D0 }</style>"),
        300);
    // The heading and the plain data row have no background colour and add nothing to the count.
    EXPECT_EQ(view.background_labels, 2);  // the title row and the alternate row
    // 4 + 2. The bottom border is set on the cells, three to a data row, but is counted once a
    // row; the title row has th cells, which the td rule does not reach.
    EXPECT_EQ(view.border_labels, 6);      // the table's four sides, the data rows' bottoms
    wm_add_popup(container, wm_areas[WM_AREA_CONTENT], false);
    WM_SCREEN_OBJECT* shown = container;
    // Without this TearDown would delete a container that the fixture no longer owns. The local
    // pointer remains for taking the popup off the list below.
    container = nullptr;  // the popup list owns it now
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_TRUE(wm_test::WM_TEST_BENCH::snapshot("gallery_html_small_table", 0, 0, 119, 99));
    wm_remove_popup(wm_areas[WM_AREA_CONTENT], shown, true);
    EXPECT_TRUE(html_test::boxes().empty());
}

TEST_F(HtmlLayout, PanelsAndShadowsAreDrawnFromTheirPieces)
{
    FOLDER images;
    ASSERT_TRUE(images.set_path_if_exists((installed_data_path() + "/templates/images").c_str()));
    // The frame and shadow pictures are held outside the view and must be read before the page is
    // laid out.
    ASSERT_TRUE(load_html_page_pictures(&images));
    lay(page("<table class=\"panel1\" width=\"200\"><tr><td>in a panel</td></tr></table>"
             "<table class=\"shadow\" width=\"200\"><tr><td>shadowed</td></tr></table>",
             "<style>table.panel1 { color: #FF0000 } table.shadow { border-right: solid 4px; "
             "border-bottom: solid 4px }</style>"));
    // Counts in the container and not in the tree, since that is where the widgets of both tables
    // end up.
    int32_t images_made = 0;
    for (int32_t i = 0; i < container->children.count(); ++i)
        images_made += container->children.at(i)->has_kind(WM_KIND_IMAGE);
    EXPECT_EQ(images_made, 9 + 5);  // the panel's nine pieces, the shadow's strips, ends and corner
    // The shadow's pieces are counted here and the panel's nine are not, which tells the two apart
    // within the total of 14.
    EXPECT_EQ(view.border_images, 5);
    // The pictures are shared by all pages, so they are released here to keep later tests from
    // starting with them loaded.
    free_html_page_pictures();
}

}  // namespace
