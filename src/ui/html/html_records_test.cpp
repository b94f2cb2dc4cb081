/*
 * Checks the type names, the starting values of style records and the growth of column tables
 * directly on the records, with no page parsed. The tag lookup of the parser is tested beside the
 * names because both depend on the same type codes.
 */
#include "ui/html/html_records.h"

#include <gtest/gtest.h>

#include "ui/html/html_parser.h"

namespace {

TEST(HtmlRecords, ElementTypesInTheirOrder)
{
    // Written out a second time on purpose of comparison, so that two swapped names or a shifted
    // code show up as a mismatch.
    const char* const names[HTML_TYPE_COUNT] = {
        "document", "head", "meta", "style", "title", "body", "table", "tr", "td", "th", "a", "img", "span",
        "b", "i", "u", "div", "ignore", "p", "h1", "h2", "h3", "h4", "h5", "h6", "br", "hr", "link", "select",
        "option", "script", "form", "ul", "li", "thead", "tbody", "tfoot", "doctype"};
    for (int32_t type = 0; type < HTML_TYPE_COUNT; ++type) {
        EXPECT_STREQ(html_type_name(type), names[type]) << type;
        std::string name;
        element_type_name(&name, type);
        EXPECT_EQ(name, names[type]);
    }
    EXPECT_STREQ(html_type_name(-1), "UNKNOWN");
    EXPECT_STREQ(html_type_name(HTML_TYPE_COUNT), "UNKNOWN");
    // The tags that produce them, in any case; ol is a ul, ignore has no tag.
    EXPECT_EQ(html_tag_type("OL"), HTML_TYPE_UL);
    EXPECT_EQ(html_tag_type("!DOCTYPE"), HTML_TYPE_DOCTYPE);
    // h4 has no enumerator, so its code is given as a number: h1 is 19, and three further makes
    // 22.
    EXPECT_EQ(html_tag_type("H4"), 22);
    EXPECT_EQ(html_tag_type("ignore"), -1);
    EXPECT_EQ(html_tag_type("html"), HTML_TYPE_DOCUMENT);
}

TEST(HtmlRecords, StyleRecordsStartUnset)
{
    const HTML_STYLE plain(HTML_TYPE_SPAN), cell(HTML_TYPE_TD), item(HTML_TYPE_LI);
    EXPECT_EQ(plain.colour, 0x02020202u);
    EXPECT_EQ(plain.background_colour, 0x02020202u);
    EXPECT_EQ(plain.border_colour[HTML_LEFT], 0xFFECE9D8u);
    EXPECT_EQ(plain.border_solid[HTML_TOP], 255);
    EXPECT_EQ(plain.font_x_size, 14);
    EXPECT_EQ(plain.font_y_size, 14);
    EXPECT_TRUE(plain.font_size_unset);
    EXPECT_EQ(plain.vertical_align, 0);
    EXPECT_EQ(cell.vertical_align, HTML_VALIGN_MIDDLE);
    EXPECT_EQ(item.list_indent, 12);
    EXPECT_EQ(plain.list_indent, 0);
    // Nodes of the types without a style carry none.
    for (int32_t type : {HTML_TYPE_DOCUMENT, HTML_TYPE_HEAD, HTML_TYPE_STYLE, HTML_TYPE_TITLE, HTML_TYPE_B,
                         HTML_TYPE_SCRIPT})
        EXPECT_EQ(HTML_ELEMENT_NODE(type, nullptr).style, nullptr) << type;
    // An option does carry a style record, although apply_styles leaves it at its starting values.
    EXPECT_NE(HTML_ELEMENT_NODE(HTML_TYPE_OPTION, nullptr).style, nullptr);
}

TEST(HtmlRecords, ColumnTablesGrowKeepingTheirWidths)
{
    HTML_TABLE table(2);
    EXPECT_EQ(table.column_widths.size(), 50u);
    // Fits in the 50 columns already held, so this only raises column_count from 0; without it the
    // next call would refuse column 2.
    ASSERT_TRUE(table.resize(3));
    table.set_min_column_width(2, 40, 1);
    table.set_min_column_width(2, 30, 1);  // never narrower
    EXPECT_EQ(table.column_widths[2], 40);
    // Goes past the 50 held columns, so the arrays really grow and the width of column 2 has to
    // survive that.
    ASSERT_TRUE(table.resize(70));
    EXPECT_EQ(table.column_count, 70);
    EXPECT_EQ(table.column_widths[2], 40);
    EXPECT_EQ(table.column_widths[69], 1);
    EXPECT_FALSE(table.resize(HTML_MAX_TABLE_COLUMNS + 1));
    // A refused count must leave the table as it was.
    EXPECT_EQ(table.column_count, 70);
    // A spanning cell's shortfall goes to the open columns, the last taking the rest.
    table.fixed[4] = 1;
    table.increase_column_width(3, 12, 3);  // 1 + 1 + 1 = 3 short of 12 by 9, over columns 3 and 5
    EXPECT_EQ(table.column_widths[3], 5);
    EXPECT_EQ(table.column_widths[4], 1);
    EXPECT_EQ(table.column_widths[5], 6);
    // 5 + 1 + 6 gives the wanted width exactly, with the fixed column still at 1.
    EXPECT_EQ(table.get_column_width(3, 3), 12);
}

}  // namespace
