#include "pages/league/league_newspaper_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// 2300 x 1010 gives 5 x 5 cells of 460 x 202.
constexpr int32_t WIDE = 2300;
constexpr int32_t HIGH = 1010;

std::vector<NEWSPAPER_MESSAGE> news(int32_t count, uint8_t hype = 1)
{
    return std::vector<NEWSPAPER_MESSAGE>(size_t(count), NEWSPAPER_MESSAGE{hype, false});
}

// Every single article fills its cell.
int32_t tall(const NEWSPAPER_ARTICLE& a)
{
    return a.bottom - a.top + 1;
}

// The three layout numbers A, B and C: row r of page p is a feature row
// when (A + p + r) mod 5 is 1.
NEWSPAPER_REQUEST request(int32_t width, int32_t height, int32_t a, int32_t b, int32_t c)
{
    NEWSPAPER_REQUEST r;
    r.width = width;
    r.height = height;
    r.seeds[0] = a;
    r.seeds[1] = b;
    r.seeds[2] = c;
    return r;
}

}  // namespace

TEST(NewspaperLayout, CellsAreCountedByTheirWidthAndHeight)
{
    struct CASE {
        int32_t extent;
        int32_t columns, rows;
        const char* why;
    };
    const CASE cases[] = {
        {901, 1, 4, "under 902 pixels one column: 901 / 2 is not above 450; 901 / 4 = 225 rows"},
        {902, 2, 4, "902 / 2 = 451"},
        {2300, 5, 5, "five cells at most"},
        {401, 1, 1, "401 / 2 = 200 is not above 200 either: one row"},
        {0, 1, 1, "an empty area still has one cell"},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(newspaper_columns(c.extent), c.columns) << c.why;
        EXPECT_EQ(newspaper_rows(c.extent), c.rows) << c.why;
    }
}

TEST(NewspaperLayout, TheRestThatFitsTakesTheSimpleGridAndOneMoreTheVariedLayout)
{
    const NEWSPAPER_REQUEST r = request(WIDE, HIGH, 4, 0, 0);
    const NEWSPAPER_LAYOUT fits = lay_out_newspaper(r, news(25), tall);
    ASSERT_EQ(fits.columns, 5);
    ASSERT_EQ(fits.rows, 5);
    EXPECT_TRUE(fits.simple_grid);
    ASSERT_EQ(fits.articles.size(), 25u);
    for (const NEWSPAPER_ARTICLE& a : fits.articles) {
        EXPECT_TRUE(a.picture) << a.index;
        EXPECT_FALSE(a.last_column) << "the simple grid draws every separator: " << a.index;
        EXPECT_EQ(a.right - a.left + 1, 460);
        EXPECT_EQ(a.bottom - a.top + 1, 202);
    }
    EXPECT_EQ(fits.articles[24].left, 4 * 460);
    EXPECT_EQ(fits.articles[24].top, 4 * 202);
    EXPECT_EQ(fits.next, 25);

    const NEWSPAPER_LAYOUT more = lay_out_newspaper(r, news(26), tall);
    EXPECT_FALSE(more.simple_grid);
    // Hype 1 everywhere: no single articles, so the varied rows pair them.
    bool paired = false;
    for (size_t k = 0; k + 1 < more.articles.size(); ++k)
        paired = paired || more.articles[k].left == more.articles[k + 1].left ||
                 more.articles[k].top == more.articles[k + 1].top;
    EXPECT_TRUE(paired);
    // The same rest from a later first message fits again.
    NEWSPAPER_REQUEST later = r;
    later.first = 1;
    EXPECT_TRUE(lay_out_newspaper(later, news(26), tall).simple_grid);
}

TEST(NewspaperLayout, VariedRowsFollowHypeSeedsAndStatsSubjects)
{
    // One column, tall enough for two rows of 300: A = 4 keeps rows 0 and 1
    // plain ((4 + 0) mod 5 = 4, (4 + 1) mod 5 = 0); B = 0 and C = 1.
    const NEWSPAPER_REQUEST r = request(600, 600, 4, 0, 1);
    struct CASE {
        std::vector<NEWSPAPER_MESSAGE> messages;
        int32_t short_from;  // singles from this index measure short (-1: none)
        std::vector<int32_t> widths;   // of the row-0 articles, in order
        std::vector<int32_t> heights;
        std::vector<bool> pictures;
        const char* why;
    };
    const CASE cases[] = {
        {{{3, false}, {1, false}, {1, false}, {1, false}, {1, false}}, -1, {600}, {300}, {true},
         "hype 3 takes the whole cell"},
        {{{3, false}, {1, false}, {1, false}, {1, false}, {1, false}}, 0, {600, 600}, {150, 150}, {true, false},
         "a hype-3 article shorter than half its cell gives way to a stacked pair"},
        {{{2, false}, {1, false}, {1, false}, {1, false}, {1, false}}, -1, {600}, {300}, {true},
         "hype 2 with (B + 0) mod 3 = 0 takes the whole cell"},
        {{{1, false}, {2, false}, {1, false}, {1, false}, {1, false}}, -1, {600, 600}, {150, 150}, {false, true},
         "hype below 2: a stacked pair, pictures only from hype 2"},
        {{{2, true}, {1, false}, {1, false}, {1, false}, {1, false}}, -1, {300, 300}, {300, 300}, {false, false},
         "a stats subject is never a single unless hype 3; it sits side by side without pictures"},
        {{{1, false}, {1, true}, {1, false}, {1, false}, {1, false}}, -1, {300, 300}, {300, 300}, {false, false},
         "the partner's stats subject also puts the pair side by side"},
    };
    for (const CASE& c : cases) {
        const auto height = [&](const NEWSPAPER_ARTICLE& a) {
            return c.short_from >= 0 && a.index >= c.short_from ? 10 : tall(a);
        };
        const NEWSPAPER_LAYOUT layout = lay_out_newspaper(r, c.messages, height);
        ASSERT_FALSE(layout.simple_grid) << c.why;
        std::vector<int32_t> widths, heights;
        std::vector<bool> pictures;
        for (const NEWSPAPER_ARTICLE& a : layout.articles)
            if (a.top < 300) {
                widths.push_back(a.right - a.left + 1);
                heights.push_back(a.bottom - a.top + 1);
                pictures.push_back(a.picture);
            }
        EXPECT_EQ(widths, c.widths) << c.why;
        EXPECT_EQ(heights, c.heights) << c.why;
        EXPECT_EQ(pictures, c.pictures) << c.why;
        // One column: every article is in the last column except the left
        // one of a side-by-side pair.
        EXPECT_TRUE(layout.articles[0].last_column || layout.articles[0].right < 599) << c.why;
    }
}

TEST(NewspaperLayout, TheLastMessageNeverPairsAndFeatureRowsHoldNarrowArticles)
{
    // Two columns of 500 and two rows of 250: five messages do not fit the
    // four cells. A = 1: row 0 is a feature row of three (n = 2), row 1
    // plain; every single article measures short.
    const NEWSPAPER_REQUEST r = request(1000, 500, 1, 1, 1);
    const auto short_article = [](const NEWSPAPER_ARTICLE&) { return 1; };
    const NEWSPAPER_LAYOUT layout = lay_out_newspaper(r, news(5), short_article);
    ASSERT_EQ(layout.columns, 2);
    ASSERT_FALSE(layout.simple_grid);
    ASSERT_GE(layout.articles.size(), 3u);
    for (int32_t k = 0; k < 3; ++k) {
        const NEWSPAPER_ARTICLE& a = layout.articles[size_t(k)];
        EXPECT_EQ(a.right - a.left + 1, 1000 / 3) << k;
        EXPECT_TRUE(a.picture);
        EXPECT_EQ(a.last_column, k == 2);
    }
    // Row 1: messages 3 and 4 share column 0 as a pair; none is left.
    ASSERT_EQ(layout.articles.size(), 5u);
    EXPECT_EQ(layout.next, 5);

    // Three left after the feature row: a pair, then the last one alone in
    // its cell however short it measures.
    const NEWSPAPER_LAYOUT odd = lay_out_newspaper(r, news(6), short_article);
    const NEWSPAPER_ARTICLE& last = odd.articles.back();
    EXPECT_EQ(last.index, 5);
    EXPECT_EQ(last.right - last.left + 1, 500);
    EXPECT_EQ(last.bottom - last.top + 1, 250);
    EXPECT_TRUE(last.picture);
    EXPECT_TRUE(last.last_column);
}
