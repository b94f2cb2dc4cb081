#include "ui/tables/cell_comparators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/list_order.h"

namespace {

// Sorts the texts as rows of one column and gives them back in order.
std::vector<std::string> sorted(int32_t kind, const std::vector<const char*>& texts, int32_t flag = 0)
{
    std::vector<HTML_SORT_ROW> rows(texts.size());
    PTRARRAY list;
    for (size_t i = 0; i < texts.size(); ++i) {
        rows[i].text = texts[i];
        rows[i].number = html_cell_sort_number(texts[i]);
        list.add(&rows[i]);
    }
    sort_list(&list, get_cell_comparator(kind), flag);
    std::vector<std::string> out;
    for (int32_t i = 0; i < list.count; ++i) {
        const char* text = static_cast<const HTML_SORT_ROW*>(list.get(i))->text;
        out.push_back(text ? text : "(none)");
    }
    list.remove_all();
    return out;
}

int compare(int32_t kind, const char* a, const char* b, int32_t flag = 0)
{
    HTML_SORT_ROW x, y;
    x.text = a;
    y.text = b;
    x.number = html_cell_sort_number(a);
    y.number = html_cell_sort_number(b);
    return get_cell_comparator(kind)(&x, &y, &flag);
}

using TEXTS = std::vector<std::string>;

TEST(CellComparators, EachKindOrdersItsTexts)
{
    struct CASE {
        int32_t kind;
        std::vector<const char*> texts;
        int32_t flag;
        TEXTS order;
    };
    const CASE cases[] = {
        {1, {"1,200", "35", "-2.5", "abc"}, 0, {"-2.5", "abc", "35", "1,200"}},
        {1, {"1,200", "35", "-2.5"}, 1, {"1,200", "35", "-2.5"}},
        {2, {"baker", "Adams", "\xC9lan"}, 0, {"Adams", "baker", "\xC9lan"}},  // É sorts as E
        {3, {"02/03/2031", "15/12/2030", "01/03/2031"}, 0, {"15/12/2030", "01/03/2031", "02/03/2031"}},
        {3, {"02/03/2031", "15/12/2030", "01/03/2031"}, 1, {"02/03/2031", "01/03/2031", "15/12/2030"}},
        {4, {"$1.5m", "$950k", "$2,000,000", ""}, 0, {"", "$950k", "$1.5m", "$2,000,000"}},
        {4, {"$1.5m", "", "$950k", "$2,000,000"}, 1, {"$2,000,000", "$1.5m", "$950k", ""}},
        {4, {"$1,000", "$999", "$2K", "$1M"}, 0, {"$999", "$1,000", "$2K", "$1M"}},
        {5, {"6' 2\"", "5' 11\"", "6'", "6' 0\""}, 0, {"5' 11\"", "6'", "6' 0\"", "6' 2\""}},
        {6, {"RF", "C", "SS", "DH", "1B", "LF", "3B", "2B", "CF", "P"}, 0,
         {"DH", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " flag " << c.flag);
        EXPECT_EQ(sorted(c.kind, c.texts, c.flag), c.order);
    }
}

TEST(CellComparators, KeysThatCannotBeReadSeeNoOrder)
{
    struct CASE {
        int32_t kind;
        const char* a;
        const char* b;
        int expected;
    };
    const CASE cases[] = {
        {3, "1/03/2031", "02/03/2031", 0},   // nine characters: equal to every date
        {3, "02/03/2031", "1/03/2031", 0},
        {3, nullptr, "02/03/2031", 0},
        {2, "", "Adams", 0},
        {2, nullptr, "Adams", 0},
        {5, "", "6' 2\"", 0},
        {5, "6'", "5' 99\"", 1},             // feet alone count feet x 100
        {5, "6'", "6' 1\"", -1},
        {5, "72\"", "6' 2\"", -1},           // no apostrophe: inches from the start
        {6, "", "C", 0},
        {6, "c", "C", -1},                   // matched exactly: "c" is no catcher
        {4, nullptr, "$5", -1},              // a missing text is an empty one
        {4, "", "", 0},
        {4, "$k", "$1", -1},                 // no number before the k
        {1, "nan", "1", -1},                 // no number: 0
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << " " << (c.a ? c.a : "null") << " / " << (c.b ? c.b : "null"));
        EXPECT_EQ(compare(c.kind, c.a, c.b), c.expected);
        EXPECT_EQ(compare(c.kind, c.a, c.b, 1), -c.expected);
    }
    EXPECT_EQ(get_cell_comparator(0), nullptr);
    EXPECT_EQ(get_cell_comparator(7), nullptr);
}

// Texts longer than the work copies are read as far as they fit, and a
// number beyond the float's range stays the largest one.
TEST(CellComparators, LongTextsAreReadWithoutOverrunningTheWorkCopy)
{
    const std::string money = "$" + std::string(500, '9') + "k";
    EXPECT_EQ(compare(4, money.c_str(), "$5"), 1);
    const std::string number = std::string(500, '9');
    EXPECT_EQ(compare(1, number.c_str(), "5"), 1);
    EXPECT_EQ(compare(1, ("-" + number).c_str(), "-5"), -1);
    EXPECT_TRUE(std::isfinite(html_cell_sort_number(number.c_str())));
}

}  // namespace
