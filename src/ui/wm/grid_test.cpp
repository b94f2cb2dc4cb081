// The grid on the window manager's test bench, its cells plain boxes that
// count what the grid asks of them.

#include "ui/wm/grid.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <type_traits>
#include <vector>

#include "ui/wm/grid_fit.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/script.h"
#include "ui/wm/scrollbar.h"
#include "ui/wm/button.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::BOX;
using wm_test::WM_TEST_BENCH;

// Fixture for the grid tests. It sets styles and process-wide settings to known values, so the
// pixel numbers in the tests can be worked out by hand, and it counts deleted cells to show when a
// grid has taken and freed an object.
class Grid : public ::testing::Test {
protected:
    // The row limit and the wheel factor are globals shared by the whole process. Their old values
    // are saved before they are overwritten, so that TearDown can put them back and later tests do
    // not inherit these.
    void SetUp() override
    {
        saved_limit = wm_grid_default_row_limit;
        saved_factor = wm_wheel_factor;
        wm_grid_default_row_limit = 8192;
        wm_wheel_factor = 2.0f;
        // No gaps and no spacing: every pixel of a row is the cell's.
        style.border_left_gap = style.border_right_gap = style.border_top_gap = style.border_bottom_gap = 0;
        style.cell_left_gap = style.cell_right_gap = style.cell_top_gap = style.cell_bottom_gap = 0;
        style.x_spacing = style.y_spacing = 0;
        style.bg_colour = 0xFF1E2B3Cu;
        style.ssf_flags = 0;
        // Tests with a scroll bar count on this width. In a 300-pixel row without gaps the last
        // cell ends at 300 - 15 - 2 = 283 instead of 299.
        style.grid_scrollbar_width = 15;
        bar_style.bg_colour = 0xFF101820u;
        bar_style.active_colour = 0xFF8090A0u;
        bar_style.scrollbar_slider_width = 10;
    }
    void TearDown() override
    {
        wm_grid_default_row_limit = saved_limit;
        wm_wheel_factor = saved_factor;
    }

    // A grid in the content area at (100, 100) of the width and visible
    // height, rows 20 pixels tall.
    WM_GRID* make_grid(int16_t w, int16_t h, int16_t columns = 1, const int16_t* weights = nullptr)
    {
        // The corner coordinates are inclusive, hence the - 1: a width of 200 gives x from 100 to
        // 299. The sums are made in int and narrowed back to int16_t.
        auto* grid = new WM_GRID(100, 100, int16_t(100 + w - 1), int16_t(100 + h - 1), 20, columns, weights, &style,
                                 &bar_style, nullptr, nullptr);
        wm_areas[WM_AREA_CONTENT]->add_child(grid, false);
        return grid;
    }

    // Starts as a 1 by 1 box at the origin, so any other position or size a test reads came from
    // the grid. A box the grid refuses still belongs to the test, which must delete it.
    BOX* box(uint32_t fill = 0xFF5080B0u)
    {
        auto* made = new BOX(0, 0, 1, 1, fill);
        made->deleted = &deleted;
        return made;
    }

    // Rows first..last, one box in every column.
    void fill(WM_GRID* grid, int32_t first, int32_t last, int32_t columns = 1)
    {
        // The colour follows from row and column, so neighbouring cells can be told apart: row 19
        // gives 0xEEB250. From row 21 the sum runs past 24 bits, which the OR with full alpha
        // absorbs. A failed ASSERT leaves only this helper; the calling test goes on.
        for (int32_t r = first; r <= last; ++r)
            for (int32_t c = 0; c < columns; ++c)
                ASSERT_NE(grid->set_cell_object(c, r, box(0xFF000000u | uint32_t(0x304050 + r * 0x0A0600 + c * 0x30))),
                          nullptr);
    }

    // The scroll value counts from the bottom: it equals the maximum at the top of the rows and is
    // 0 at the end. This turns it into pixels scrolled from the top, so a maximum of 300 and a
    // value of 220 give 80.
    int32_t offset(const WM_GRID* grid) const { return grid->scroll_maximum() - grid->scroll_value(); }

    WM_TEST_BENCH bench;
    WM_STYLE_SET style;
    WM_STYLE_SET bar_style;
    // Raised by the boxes made with box(), through the pointer each one holds. Cells created in
    // other ways are not counted.
    int32_t deleted = 0;
    int32_t saved_limit = 0;
    float saved_factor = 0;
};

// A negative weight is a width in pixels, a positive one a share of what is left. For {1, -40, 1}
// in 300 pixels, 260 remain and each shared column gets 130; for {1, 2, -60}, 240 remain and split
// into 80 and 160.
TEST_F(Grid, FixedWidthColumnsGetExactlyTheirPixelsAndTheOthersShareTheRest)
{
    struct CASE {
        std::vector<int16_t> weights;
        int16_t x_spacing, cell_gap;
        std::vector<int32_t> lefts, rights;
    } const cases[] = {
        {{1, -40, 1}, 0, 0, {0, 130, 170}, {129, 169, 299}},
        {{-40, 1, 1}, 0, 0, {0, 40, 170}, {39, 169, 299}},
        {{1, 2, -60}, 0, 0, {0, 80, 240}, {79, 239, 299}},
        // Spacing and cell gaps stay out of the fixed column's 40 pixels.
        {{1, -40, 1}, 4, 2, {4, 130, 178}, {121, 169, 297}},
    };
    for (const CASE& c : cases) {
        style.x_spacing = c.x_spacing;
        style.cell_left_gap = style.cell_right_gap = c.cell_gap;
        WM_GRID grid(0, 0, 299, 199, 20, int16_t(c.weights.size()), c.weights.data(), &style, &bar_style, nullptr,
                     nullptr);
        grid.set_cell_object(0, 0, box());
        // In the case with gaps, the first column ends at 121 and the next begins at 130. The 8
        // pixels between them are two cell gaps of 2 and one spacing of 4, and the same holds
        // between 169 and 178.
        const WM_GRID_ROW* row = grid.rows[0];
        for (size_t i = 0; i < c.weights.size(); ++i) {
            EXPECT_EQ(row->left[i], c.lefts[i]) << "column " << i << " of case " << &c - cases;
            EXPECT_EQ(row->right[i], c.rights[i]) << "column " << i << " of case " << &c - cases;
            if (c.weights[i] < 0) {
                EXPECT_EQ(row->right[i] - row->left[i] + 1, -c.weights[i]);
            }
            // Beside the scroll bar the last column keeps a pixel free.
            if (c.weights[i] < 0 && i + 1 < c.weights.size()) {
                EXPECT_EQ(row->right_with_scroll_bar[i] - row->left_with_scroll_bar[i] + 1, -c.weights[i]);
            }
        }
        // The scroll bar's width comes out of the shared columns only.
        EXPECT_EQ(row->right_with_scroll_bar[c.weights.size() - 1], 300 - 15 - c.cell_gap - 2);
    }
}

// Fitted columns are drawn at the widths they were fitted to, whatever the
// spacing, cell and border gaps, fixed columns and scroll bar around them:
// a column narrower than the average, or one whose text was just its
// width, once came out a pixel or two short and cut its last glyph.
TEST_F(Grid, FittedColumnsHoldWhatTheyAskBesideTheirGaps)
{
    // A marker and not a width. The loop below replaces it with the column's width before the fit,
    // which leaves that column no slack: losing a single pixel fails the test.
    constexpr int32_t JUST_ITS_WIDTH = -1;  // asks what the column has now
    struct CASE {
        const char* why;
        int16_t width, x_spacing, cell_gap, border_gap;
        std::vector<int16_t> weights;
        std::vector<int32_t> asked;
        int32_t rows;  // more than the grid shows: drawn beside the scroll bar
    } const cases[] = {
        {"a wide column among narrow ones, no gaps", 300, 0, 0, 0, {1, 1, 1, 1}, {20, 20, 20, 200}, 1},
        {"spacing and cell gaps", 300, 4, 2, 0, {1, 1, 1, 1}, {20, 20, 20, 200}, 1},
        {"odd spacing and border gaps", 300, 3, 1, 3, {1, 1, 1, 1}, {20, 20, 20, 190}, 1},
        {"a card row whose last figure is just its width", 290, 2, 1, 1, {6, 3, 3, 3, 4, 4, 4, 4},
         {60, 12, 8, 12, 14, 24, 24, JUST_ITS_WIDTH}, 3},
        {"a narrow figure just its width between short ones", 290, 2, 1, 1, {6, 3, 3, 3, 4, 4, 4, 4},
         {60, 25, 25, JUST_ITS_WIDTH, 14, 24, 24, 24}, 3},
        {"a fixed column that is short stays fixed", 300, 2, 1, 0, {-40, 1, 1}, {70, 20, 20}, 1},
        {"rows that overflow", 300, 2, 1, 0, {1, 1, 1, 1}, {20, 20, 20, 180}, 14},
    };
    for (const CASE& c : cases) {
        style.x_spacing = c.x_spacing;
        style.cell_left_gap = style.cell_right_gap = c.cell_gap;
        style.border_left_gap = style.border_right_gap = c.border_gap;
        const int16_t count = int16_t(c.weights.size());
        WM_GRID grid(0, 0, int16_t(c.width - 1), 199, 20, count, c.weights.data(), &style, &bar_style, nullptr, nullptr);
        for (int32_t row = 0; row < c.rows; ++row)
            ASSERT_NE(grid.set_cell_object(0, row, box()), nullptr);
        const bool with_bar = grid.is_scrollable();
        // The cases have 1, 3 or 14 rows, so the 5 only separates the short ones from the
        // overflowing one. Fourteen rows of 20 need 280 pixels and the grid is 200 high, while
        // three need 60.
        ASSERT_EQ(with_bar, c.rows > 5) << c.why;
        const WM_GRID_ROW& first = *grid.rows[0];
        // Left and right edges are both inclusive, hence the + 1. The lambda reads the row's
        // arrays afresh at each call, so it serves for the widths before and after the fit. It
        // uses the scroll bar's pair of arrays when the bar takes up room.
        auto span = [&](int32_t column) {
            return with_bar ? first.right_with_scroll_bar[column] - first.left_with_scroll_bar[column] + 1
                            : first.right[column] - first.left[column] + 1;
        };
        const int32_t row_right = with_bar ? first.right_with_scroll_bar[count - 1] : first.right[count - 1];
        int32_t room = 0, asked = 0;
        std::vector<int32_t> wants(c.asked);
        for (int32_t column = 0; column < count; ++column) {
            if (wants[size_t(column)] == JUST_ITS_WIDTH)
                wants[size_t(column)] = span(column);
            room += span(column);
            asked += wants[size_t(column)];
            // An image with a set picture size stands in for a text of that width, so what the
            // column asks for does not depend on any font. It takes the place of the plain box put
            // into row 0 above.
            auto* mark = new WM_IMAGE(0, 0, 1, 1, nullptr, nullptr, 0, 0);
            mark->picture.set_size(wants[size_t(column)], 10);
            ASSERT_NE(grid.set_cell_object(column, 0, mark), nullptr);
        }
        // Precondition of the checks below: only a row with room for all that is asked can satisfy
        // every column. The first case asks 20 + 20 + 20 + 200 = 260 of 300 pixels.
        ASSERT_LE(asked, room) << c.why << ": the row is wide enough for every column";
        wm_fit_columns(grid);
        for (int32_t column = 0; column < count; ++column) {
            // At least, not exactly, because pixels left over may be handed out on top of what was
            // asked.
            EXPECT_GE(span(column), wants[size_t(column)]) << c.why << ": column " << column;
            // The fit may change a weight's number but not its sign, since the sign is what makes
            // a column fixed. The fixed column of 40 that asks for 70 must therefore grow and
            // still be negative.
            EXPECT_EQ(grid.column_weights[column] < 0, c.weights[size_t(column)] < 0) << c.why << ": column " << column;
        }
        EXPECT_EQ(with_bar ? first.right_with_scroll_bar[count - 1] : first.right[count - 1], row_right)
            << c.why << ": the row keeps its width";
    }
}

// A page that fits its columns by its own rule hands the widths it chose to
// the grid as weights: the columns then come out at those widths to the
// pixel, beside the scroll bar or not, a fixed column fixed at its new one.
TEST_F(Grid, WidthsChosenByAPageAreLaidOutToThePixel)
{
    struct CASE {
        const char* why;
        int16_t width, x_spacing, cell_gap, border_gap;
        std::vector<int16_t> weights;
        // Each list sums to zero, for example 9 + 3 - 12, because the columns can only trade
        // pixels within a row of unchanged width.
        std::vector<int32_t> moved;  // pixels each column gains (or gives)
        int32_t rows;
    } const cases[] = {
        {"no gaps", 300, 0, 0, 0, {1, 1, 1}, {9, 3, -12}, 1},
        {"a narrow column gains beside spacing and cell gaps", 320, 4, 2, 1, {1, 6, 6, 6}, {7, 0, 0, -7}, 1},
        {"a fixed column widened", 300, 3, 1, 2, {-30, 2, 2}, {6, -4, -2}, 1},
        {"rows that overflow", 300, 2, 1, 0, {2, 2, 3, 3}, {5, 5, -4, -6}, 14},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        style.x_spacing = c.x_spacing;
        style.cell_left_gap = style.cell_right_gap = c.cell_gap;
        style.border_left_gap = style.border_right_gap = c.border_gap;
        const int16_t count = int16_t(c.weights.size());
        WM_GRID grid(0, 0, int16_t(c.width - 1), 199, 20, count, c.weights.data(), &style, &bar_style, nullptr, nullptr);
        for (int32_t row = 0; row < c.rows; ++row)
            ASSERT_NE(grid.set_cell_object(0, row, box()), nullptr);
        const bool with_bar = grid.is_scrollable();
        const WM_GRID_ROW& first = *grid.rows[0];
        auto span = [&](int32_t column) {
            return with_bar ? first.right_with_scroll_bar[column] - first.left_with_scroll_bar[column] + 1
                            : first.right[column] - first.left[column] + 1;
        };
        // The target widths are the present ones plus the moves. Three equal columns of 100 become
        // 109, 103 and 88, and the fixed column of 30 becomes 36.
        std::vector<int32_t> fitted(size_t(count), 0);
        for (int32_t column = 0; column < count; ++column)
            fitted[size_t(column)] = span(column) + c.moved[size_t(column)];
        // The page's path in two steps: pixel widths are turned into weights for this grid, then
        // the weights are applied to its rows. The grid is needed for the conversion because gaps,
        // spacing and the scroll bar take part in the layout.
        const std::vector<int16_t> weights = wm_weights_for_widths(grid, fitted);
        grid.reweigh_columns(weights.data());
        for (int32_t column = 0; column < count; ++column) {
            EXPECT_EQ(span(column), fitted[size_t(column)]) << "column " << column;
            EXPECT_EQ(grid.column_weights[column] < 0, c.weights[size_t(column)] < 0) << "column " << column;
        }
    }
}

// In a row too narrow for all its columns, the columns that fit keep their
// want and a margin, and the short ones share what the others spare, each
// the same part of its shortfall: none is cut away for another.
TEST_F(Grid, ARowTooNarrowForItsColumnsSharesTheShortfall)
{
    style.x_spacing = 2;
    style.cell_left_gap = style.cell_right_gap = 1;
    const int16_t weights[4] = {1, 1, 1, 1};
    WM_GRID grid(0, 0, 199, 199, 20, 4, weights, &style, &bar_style, nullptr, nullptr);
    // The wants add up to 230, more than the 200-pixel row can hold even before its gaps. Columns
    // 0 and 3 ask for less than their equal share and can give; columns 1 and 2 ask for the same
    // amount and are both short.
    const int32_t asked[4] = {20, 90, 90, 30};
    std::vector<int32_t> before(4, 0);
    for (int32_t column = 0; column < 4; ++column) {
        auto* mark = new WM_IMAGE(0, 0, 1, 1, nullptr, nullptr, 0, 0);
        mark->picture.set_size(asked[column], 10);
        ASSERT_NE(grid.set_cell_object(column, 0, mark), nullptr);
    }
    const WM_GRID_ROW& row = *grid.rows[0];
    for (int32_t column = 0; column < 4; ++column)
        before[size_t(column)] = row.right[column] - row.left[column] + 1;
    ASSERT_GT(asked[0] + asked[1] + asked[2] + asked[3], before[0] + before[1] + before[2] + before[3]);
    wm_fit_columns(grid);
    std::vector<int32_t> after(4, 0);
    for (int32_t column = 0; column < 4; ++column)
        after[size_t(column)] = row.right[column] - row.left[column] + 1;
    // The margin is 2 pixels, so columns 0 and 3 end at 22 and 32. Whatever the row has beyond
    // those 54 pixels goes to the two short columns.
    EXPECT_EQ(after[0], asked[0] + 2) << "a giving column keeps its margin";
    EXPECT_EQ(after[3], asked[3] + 2) << "a giving column keeps its margin";
    EXPECT_LE(std::abs(after[1] - after[2]), 1) << "equal shortfalls get equal shares, to the pixel rounding leaves";
    EXPECT_GT(after[1], before[1]);
    EXPECT_LT(after[1], asked[1]);
    // The pixels are only moved between columns: the total is the same as before the fit.
    EXPECT_EQ(after[0] + after[1] + after[2] + after[3], before[0] + before[1] + before[2] + before[3]);
}

// A row keeps its cells and weights through a new layout of the same
// columns, and its cell pointers, weights and four position arrays never
// overwrite one another; a new column count deletes the old cells.
TEST_F(Grid, ARowKeepsItsCellsAndWeightsApartFromItsPositions)
{
    style.grid_scrollbar_width = 15;
    const int16_t weights[] = {2, -30, 1, -7, 1};
    // A row used on its own, without a grid. The cells are stored straight into its array, so only
    // set_columns can have moved or damaged them.
    WM_GRID_ROW row;
    ASSERT_TRUE(row.set_columns(5, 300, weights, style));
    BOX* boxes[5];
    for (int32_t c = 0; c < 5; ++c) {
        EXPECT_EQ(row.cells[c], nullptr);
        boxes[c] = box();
        row.cells[c] = boxes[c];
    }
    // The row is laid out again at the same width, then narrower, then wide once more. An array
    // written past its end would show as a changed cell pointer or weight in one of the three
    // rounds.
    for (int32_t width : {300, 171, 300}) {
        ASSERT_TRUE(row.set_columns(5, width, weights, style));
        for (int32_t c = 0; c < 5; ++c) {
            EXPECT_EQ(row.cells[c], boxes[c]) << "column " << c << " at width " << width;
            EXPECT_EQ(row.weights[c], weights[c]) << "column " << c << " at width " << width;
            if (weights[c] < 0) {
                EXPECT_EQ(row.right[c] - row.left[c] + 1, -weights[c]) << "column " << c;
                EXPECT_EQ(row.right_with_scroll_bar[c] - row.left_with_scroll_bar[c] + 1, -weights[c]);
            }
        }
        EXPECT_EQ(row.left[0], 0);
        EXPECT_EQ(row.right[4], width - 1);
        // One pixel more than the bar's 15 is taken from the last column. At width 171 the right
        // edge moves from 170 to 154.
        EXPECT_EQ(row.right_with_scroll_bar[4], width - 15 - 2);
    }
    EXPECT_EQ(deleted, 0);
    // The row owns its cells: the five layouts' worth of boxes survive as long as the count stays
    // 5 and are deleted when it becomes 2. Null weights give every column a weight of 1, so the
    // two columns share the row equally.
    ASSERT_TRUE(row.set_columns(2, 300, nullptr, style));
    EXPECT_EQ(deleted, 5) << "a new column count deletes the old cells";
    EXPECT_EQ(row.cells[0], nullptr);
    EXPECT_EQ(row.cells[1], nullptr);
    EXPECT_EQ(row.weights[0], 1);
    EXPECT_EQ(row.weights[1], 1);
    EXPECT_EQ(row.right[1], 299);
    // A count of 0 is answered with false, but it is not ignored: the row gives up its arrays and
    // is left with null pointers and no cells.
    EXPECT_FALSE(row.set_columns(0, 300, nullptr, style));
    EXPECT_EQ(row.cells, nullptr);
    EXPECT_EQ(row.left, nullptr);
    EXPECT_EQ(row.cell_count, 0);
}

// A cell is named column first, row second, in every lookup: a call with
// the pair swapped, with two bare numbers whose order the reader must guess,
// or with unnamed braces, does not compile.
template <class FIRST, class SECOND>
constexpr bool cell_lookup_takes = requires(const WM_GRID* grid, FIRST first, SECOND second) {
    // Both calls must compile for the value to be true, so a single refusal makes it false. That
    // is why get_cell_object is also tested by itself further down with is_invocable.
    grid->get_cell_object(first, second);
    grid->get_cell_object_if_flagged(first, second);
};
template <class FIRST, class SECOND>
constexpr bool neighbour_search_takes = requires(WM_GRID* grid, FIRST first, SECOND second, int32_t* out) {
    grid->find_neighbour_cell(WM_GRID_RIGHT, first, second, out, out, true);
};
static_assert(cell_lookup_takes<GRID_COLUMN, GRID_ROW>);
static_assert(!cell_lookup_takes<GRID_ROW, GRID_COLUMN>);
static_assert(!cell_lookup_takes<int32_t, int32_t>);
static_assert(!std::is_invocable_v<decltype(&WM_GRID::get_cell_object), const WM_GRID*, GRID_ROW, GRID_COLUMN>);
// The grid type is a template parameter so that the call depends on it. Only then does a call that
// does not compile turn the value false instead of stopping the build.
template <class GRID>
constexpr bool cell_lookup_takes_braces = requires(const GRID* grid) { grid->get_cell_object({1}, {2}); };
static_assert(!cell_lookup_takes_braces<WM_GRID>);
static_assert(neighbour_search_takes<GRID_COLUMN, GRID_ROW>);
static_assert(!neighbour_search_takes<GRID_ROW, GRID_COLUMN>);
static_assert(!neighbour_search_takes<int32_t, int32_t>);

// Rows are made on demand: placing a cell in row 5 of an empty grid also makes rows 0 to 4, with
// the current row height and column count and with empty cells.
TEST_F(Grid, ACellInARowBeyondTheLastMakesEveryRowUpToIt)
{
    WM_GRID* grid = make_grid(200, 300, 2);
    BOX* cell = box();
    EXPECT_EQ(grid->set_cell_object(1, 5, cell), cell);
    ASSERT_EQ(grid->row_count, 6);
    for (int32_t r = 0; r < 6; ++r) {
        EXPECT_EQ(grid->rows[r]->height, 20);
        // The bottom is the running sum of the heights, counted from the top of the rows and one
        // past the row's last pixel. Row 5 ends at 120.
        EXPECT_EQ(grid->rows[r]->bottom, 20 * (r + 1));
        EXPECT_EQ(grid->rows[r]->cell_count, 2);
        EXPECT_EQ(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r}), nullptr);
    }
    EXPECT_EQ(grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{5}), cell);
    EXPECT_EQ(grid->last_visible_row, 5);
    // Cell positions are screen coordinates. Column 1 of two starts 100 pixels into the grid and
    // row 5 another 5 * 20 down, both added to the grid's corner at 100.
    EXPECT_EQ(cell->x, 200);
    EXPECT_EQ(cell->y, 200);

    // An object placed into an occupied cell takes the place of the old one,
    // which is deleted.
    BOX* second = box();
    grid->set_cell_object(1, 5, second);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{5}), second);
}

TEST_F(Grid, TheRowThatOverflowsReplacesTheCellsAndTheNextPaintAddsTheScrollBar)
{
    // Five rows of 20 in 110 pixels: the 10 pixels left over are spread, 2 a row.
    WM_GRID* grid = make_grid(200, 110, 1);
    fill(grid, 0, 4);
    wm_invalidate_all(nullptr);
    bench.frame();
    WM_SCREEN_OBJECT* first = grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0});
    WM_SCREEN_OBJECT* fifth = grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{4});
    EXPECT_EQ(first->height, 22);
    EXPECT_EQ(fifth->y, 100 + 4 * 22);
    EXPECT_EQ(grid->scroll_bar, nullptr);

    // The sixth row brings the height to 120 in a view of 110, so the maximum becomes 10. Cells
    // move in this call already, before any paint, while the scroll bar has to wait for the next
    // frame.
    grid->set_cell_object(0, 5, box());
    EXPECT_EQ(first->height, 20) << "re-placed at once, the odd space no longer spread";
    EXPECT_EQ(fifth->y, 100 + 4 * 20);
    EXPECT_EQ(grid->scroll_bar, nullptr) << "made by the next paint";
    EXPECT_EQ(offset(grid), 0) << "the view stays at the top";
    EXPECT_EQ(grid->scroll_maximum(), 10);

    bench.frame();
    ASSERT_NE(grid->scroll_bar, nullptr);
    // The bar starts at 284 and the first cell, 184 wide from 100, ends at 283, so the two touch
    // without overlapping.
    EXPECT_EQ(grid->scroll_bar->x, 100 + 200 - 15 - 1);
    EXPECT_EQ(first->width, 200 - 15 - 1) << "the cells moved into the scroll bar's columns";

    // Clearing drops the scroll bar; the next fill that fits makes none.
    grid->clear(true);
    EXPECT_EQ(grid->scroll_bar, nullptr);
    fill(grid, 0, 2);
    bench.frame();
    EXPECT_EQ(grid->scroll_bar, nullptr);
}

// Twenty rows of 20 make 400 pixels. Page Down lands on a row boundary in both heights: at 100 it
// moves 80 and row 4 comes to the top, at 110 it moves 100 and row 5, before only half in view,
// comes to the top.
TEST_F(Grid, HomeShowsTheTopEndTheBottomAndPagesFollowTheRows)
{
    struct CASE {
        int16_t visible;
        int32_t page_down_offset;
        int32_t first_row_after;
    } const cases[] = {{100, 80, 4}, {110, 100, 5}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "visible height " << c.visible);
        WM_GRID* grid = make_grid(200, c.visible, 1);
        grid->cell_navigation = 1;
        fill(grid, 0, 19);
        bench.frame();
        ASSERT_NE(grid->scroll_bar, nullptr);
        // The frame after the move lets the window manager find what lies under the mouse. The
        // test insists that the scroll bar is the wheel target before it presses any key.
        bench.move_mouse(150, 120);
        bench.frame();
        ASSERT_EQ(wm_wheel_target, grid->scroll_bar);
        EXPECT_EQ(offset(grid), 0);

        bench.press(SDLK_PAGEDOWN);
        bench.frame();
        EXPECT_EQ(offset(grid), c.page_down_offset);
        EXPECT_EQ(grid->first_visible_row, c.first_row_after);
        bench.press(SDLK_PAGEUP);
        bench.frame();
        EXPECT_EQ(offset(grid), 0) << "Page Up goes back to the top";

        bench.press(SDLK_END);
        bench.frame();
        EXPECT_EQ(grid->scroll_value(), 0);
        EXPECT_EQ(grid->last_visible_row, 19) << "End shows the last rows";
        bench.press(SDLK_HOME);
        bench.frame();
        EXPECT_EQ(grid->scroll_value(), grid->scroll_maximum());
        EXPECT_EQ(grid->first_visible_row, 0);
        // The next case puts its grid in the same place, so this one has to go first. The mouse is
        // parked outside the grid and a frame is run, so that no hover state carries over.
        wm_areas[WM_AREA_CONTENT]->remove_child(grid, true, false);
        bench.move_mouse(900, 700);
        bench.frame();
    }
}

// A row taller than the grid (a page in a browser) shows, clipped to the
// grid, wherever the view lies on it; the row after it counts once its
// bottom edge is in view.
TEST_F(Grid, ARowTallerThanTheGridIsDrawnClippedWhereverTheViewLies)
{
    WM_GRID* grid = make_grid(200, 100, 1);
    // A row height applies to rows made after it is set. Row 0 becomes 300 tall and row 1 only 20,
    // which makes 320 pixels in a view of 100 and a maximum of 220.
    grid->set_row_height(300);
    ASSERT_NE(grid->set_cell_object(0, 0, box(0xFF5080B0u)), nullptr);
    grid->set_row_height(20);
    ASSERT_NE(grid->set_cell_object(0, 1, box(0xFF203040u)), nullptr);
    ASSERT_EQ(grid->scroll_maximum(), 220);
    // The offsets sit around the edge of the rule. At 219 the view ends at 319 and row 1, which
    // ends at 320, does not count yet; at 220 it does. Row 0 reaches down to 300, so it is the
    // first row throughout.
    struct CASE {
        int32_t offset;
        int16_t last_row;
    } const cases[] = {{0, 0}, {150, 0}, {219, 0}, {220, 1}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "scrolled " << c.offset);
        grid->scroll.set_int(PARAMETER_VALUE, grid->scroll_maximum() - c.offset);
        wm_invalidate_all(nullptr);
        bench.frame();
        EXPECT_EQ(grid->first_visible_row, 0);
        EXPECT_EQ(grid->last_visible_row, c.last_row);
        EXPECT_EQ(bench.pixel(150, 140), 0xFF5080B0u) << "the tall row fills the view";
        EXPECT_NE(bench.pixel(150, 210), 0xFF5080B0u) << "and is clipped at the grid's bottom";
    }
}

TEST_F(Grid, LineStepsFinishAPartlyScrolledRowFirst)
{
    WM_GRID* grid = make_grid(200, 100, 1);
    fill(grid, 0, 9);
    grid->scroll.set_int(PARAMETER_VALUE, grid->scroll_maximum() - 25);  // row 1 scrolled 5 pixels
    // No frame runs in this test, so the visible rows have to be brought up to date by hand after
    // the value was written directly.
    grid->update_scroll_position();
    EXPECT_EQ(grid->first_visible_row, 1);
    // With 25 pixels scrolled, row 1 began 5 pixels above the view and ends 15 below its top edge,
    // which gives the two line steps. The page step of 75 leads to 100, where row 5 starts. An
    // unknown kind moves nothing.
    struct {
        int32_t kind, pixels;
    } const steps[] = {{WM_SCROLL_LINE_UP, 5}, {WM_SCROLL_LINE_DOWN, 15}, {WM_SCROLL_PAGE_DOWN, 75}, {99, 0}};
    for (const auto& s : steps)
        EXPECT_EQ(grid->step_for(s.kind), s.pixels) << "kind " << s.kind;
    // Steps set on the grid win over those worked out from the rows, whatever the rows' position.
    grid->line_step = 7;
    grid->page_step = 33;
    EXPECT_EQ(grid->step_for(WM_SCROLL_LINE_DOWN), 7);
    EXPECT_EQ(grid->step_for(WM_SCROLL_PAGE_UP), 33);
}

TEST_F(Grid, AFixedHeadingStaysOnTopWhileTheRowsScrollUnderIt)
{
    style.ssef_flags = SSEF_GRID_FIX_TOP_ROW;
    WM_GRID* grid = make_grid(200, 100, 2);
    fill(grid, 0, 9, 2);
    bench.frame();
    grid->scroll.set_int(PARAMETER_VALUE, grid->scroll_maximum() - 20);  // one row down
    bench.frame();
    bench.frame();
    EXPECT_EQ(grid->first_visible_row, 1);
    ASSERT_NE(grid->scroll_bar, nullptr);
    EXPECT_EQ(grid->scroll_bar->y, 120) << "the scroll bar starts below the heading";

    // The heading takes the full width to 299 because the bar starts below it, whereas cells of
    // the body stop at 283 beside the bar.
    WM_SCREEN_OBJECT* heading_last = grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{0});
    EXPECT_EQ(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0})->y, 100) << "row 0 in the place of row 1";
    EXPECT_EQ(heading_last->x + heading_last->width - 1, 299) << "the heading's last cell reaches over the bar";
    EXPECT_LT(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{1})->y, 100) << "row 1 is hidden under the heading";
    // The body keeps its ordinary scrolled place: row 2 lies 40 below the top, less the 20
    // scrolled, which puts it right under the heading.
    EXPECT_EQ(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{2})->y, 120);
    EXPECT_EQ(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{3})->y, 140);
    WM_SCREEN_OBJECT* body_last = grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{2});
    EXPECT_EQ(body_last->x + body_last->width - 1, 299 - 15 - 1);

    // The bar runs the full height when asked to.
    style.ssef_flags = SSEF_GRID_FIX_TOP_ROW | SSEF_GRID_DONT_SHORTEN_SCROLLBAR;
    WM_GRID* full = make_grid(200, 100, 2);
    fill(full, 0, 9, 2);
    bench.frame();
    ASSERT_NE(full->scroll_bar, nullptr);
    EXPECT_EQ(full->scroll_bar->y, 100);
}

TEST_F(Grid, DroppingLeadingRowsKeepsRowZeroAndTheRowsAfterThem)
{
    WM_GRID* grid = make_grid(200, 300, 1);
    std::vector<WM_SCREEN_OBJECT*> cells;
    for (int32_t r = 0; r < 6; ++r)
        cells.push_back(grid->set_cell_object(0, r, box()));
    // Row 0 is kept as a heading would be, so dropping two rows removes rows 1 and 2. The rest
    // close up, and their bottoms and cell positions are worked out again.
    grid->drop_leading_rows(2);
    ASSERT_EQ(grid->row_count, 4);
    EXPECT_EQ(deleted, 2);
    const WM_SCREEN_OBJECT* kept[] = {cells[0], cells[3], cells[4], cells[5]};
    for (int32_t r = 0; r < 4; ++r) {
        EXPECT_EQ(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r}), kept[r]) << "row " << r;
        EXPECT_EQ(grid->rows[r]->bottom, 20 * (r + 1));
        EXPECT_EQ(kept[r]->y, 100 + 20 * r);
    }
    // Nothing to drop: n of 0 or of the whole count leaves the rows.
    grid->drop_leading_rows(0);
    grid->drop_leading_rows(4);
    EXPECT_EQ(grid->row_count, 4);
}

TEST_F(Grid, ClearingWithoutColumnsForgetsThemAndTheRowHeight)
{
    const int16_t weights[] = {1, -40, 1};
    WM_GRID* grid = make_grid(300, 200, 3, weights);
    fill(grid, 0, 2, 3);
    // With true the cells and rows go, but the columns, their weights and the row height stay. The
    // cell placed next therefore finds its 40-pixel fixed column again.
    grid->clear(true);
    EXPECT_EQ(deleted, 9);
    EXPECT_EQ(grid->row_count, 0);
    EXPECT_EQ(grid->column_count, 3);
    EXPECT_EQ(grid->row_height, 20);
    grid->set_cell_object(2, 0, box());
    EXPECT_EQ(grid->rows[0]->right[1] - grid->rows[0]->left[1] + 1, 40);

    grid->clear(false);
    EXPECT_EQ(grid->column_count, 0);
    EXPECT_EQ(grid->row_height, 0);
    BOX* refused = box();
    // The row is made before the column is checked, so the refusal still leaves an empty row 0
    // behind. The object was not taken and stays the test's to delete.
    EXPECT_EQ(grid->set_cell_object(0, 0, refused), nullptr) << "a row without columns holds no cell";
    EXPECT_EQ(grid->row_count, 1);
    EXPECT_EQ(grid->rows[0]->cell_count, 0);
    delete refused;
    grid->set_columns(2, nullptr);
    grid->set_row_height(20);
    // Row 0 was made while the grid had no columns. The rows are reset after the columns and
    // height are set and before a cell is placed, so that column 1 exists when it is asked for.
    grid->reset_rows(0, 0);
    EXPECT_NE(grid->set_cell_object(1, 0, box()), nullptr);
}

TEST_F(Grid, RowsBeyondTheLimitAndOtherBadPlacesAreRefusedWithNothingLost)
{
    WM_GRID* grid = make_grid(200, 100, 2);
    // Rows run from 0 to 8191 under the limit of 8192. A bad row is refused before any row is
    // made, but a bad column in a good row is noticed later: {2, 3} still makes rows 0 to 3, hence
    // the count of 4.
    struct {
        int32_t column, row;
    } const refused[] = {{0, 8192}, {0, 40000}, {0, -1}, {2, 3}, {-1, 3}, {0, INT32_MAX}};
    for (const auto& place : refused) {
        BOX* cell = box();
        EXPECT_EQ(grid->set_cell_object(place.column, place.row, cell), nullptr)
            << "column " << place.column << " row " << place.row;
        delete cell;
    }
    EXPECT_EQ(grid->row_count, 4) << "only the refused column's row was made";
    BOX* last = box();
    EXPECT_EQ(grid->set_cell_object(0, 8191, last), last);
    EXPECT_EQ(grid->row_count, 8192);
    EXPECT_EQ(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{8191}), last);

    // A grid made before start-up holds at most 1024 rows.
    wm_grid_default_row_limit = WM_GRID_ROW_LIMIT_BEFORE_START;
    WM_GRID early(0, 0, 99, 99, 20, 1, nullptr, &style, &bar_style, nullptr, nullptr);
    // The limit is read from the global when the grid is made. Row 1024 is the first one refused,
    // since rows count from 0.
    EXPECT_EQ(early.row_limit, 1024);
    BOX* late = box();
    EXPECT_EQ(early.set_cell_object(0, 1024, late), nullptr);
    delete late;

    // Queries out of range answer nothing.
    EXPECT_EQ(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{-1}), nullptr);
    EXPECT_EQ(grid->get_cell_object(GRID_COLUMN{9}, GRID_ROW{0}), nullptr);
    int32_t top = 0, bottom = 0;
    EXPECT_FALSE(grid->get_row_span(9000, &top, &bottom));
    EXPECT_FALSE(grid->is_row_visible(-3));
    // These two calls have no result to check; they must simply return for rows that do not exist.
    // Asking for 0 columns is ignored too, and the grid keeps its two.
    grid->set_row_highlighted(-1, 1);
    grid->set_row_highlighted(30000, 1);
    grid->set_columns(0, nullptr);
    EXPECT_EQ(grid->column_count, 2);
}

TEST_F(Grid, LabelAndButtonCellsAreMadeOverTheirCellOrNotKept)
{
    WM_GRID* grid = make_grid(200, 100, 2);
    WM_SCREEN_OBJECT* label = grid->add_text_cell(1, 2, &style, "Pitcher");
    ASSERT_NE(label, nullptr);
    // The kind is checked before the cast below, because static_cast does not test whether the
    // object really is a script.
    EXPECT_TRUE(label->has_kind(WM_KIND_SCRIPT));
    EXPECT_STREQ(static_cast<WM_SCRIPT*>(label)->get_text(), "Pitcher");
    EXPECT_EQ(grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{2}), label);
    EXPECT_EQ(label->x, 200);
    EXPECT_EQ(label->y, 140);
    // The new object is sized to its cell: half of the 200 pixels wide and one row high, at row 2,
    // which is 40 below the grid's top.
    EXPECT_EQ(label->width, 100);
    EXPECT_EQ(label->height, 20);
    EXPECT_EQ(grid->get_cell_object_if_flagged(GRID_COLUMN{1}, GRID_ROW{2}), nullptr) << "a label is no button";

    WM_SCREEN_OBJECT* button = grid->add_button_cell(0, 3, "Sign", &style, nullptr, nullptr, 7, 0);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(grid->get_cell_object_if_flagged(GRID_COLUMN{0}, GRID_ROW{3}), button);
    WM_GRID::PLAIN_BUTTON plain;
    plain.text = "Release";
    plain.colour = 0xFF304050u;
    plain.text_colour = 0xFFFFFFFFu;
    WM_SCREEN_OBJECT* plain_button = grid->add_plain_button_cell(1, 3, plain);
    ASSERT_NE(plain_button, nullptr);
    EXPECT_EQ(plain_button->x, 200);
    EXPECT_EQ(plain_button->y, 160);

    // Refused cells: the object made for them is not kept and nothing is
    // returned.
    EXPECT_EQ(grid->add_text_cell(0, 8192, &style, "Late"), nullptr);
    EXPECT_EQ(grid->add_button_cell(5, 1, "Nowhere", &style, nullptr, nullptr, 0, 0), nullptr);
    EXPECT_EQ(grid->add_plain_button_cell(0, -4, plain), nullptr);
    // None of the three refusals added a row. The four rows come from the buttons placed in row 3,
    // and row 1, named by one of the refused calls, is still empty.
    EXPECT_EQ(grid->row_count, 4);
    EXPECT_EQ(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{1}), nullptr);
}

TEST_F(Grid, TheWheelWithoutAScrollBarMovesByHalfARowTimesTheFactor)
{
    style.ssef_flags = SSEF_GRID_NO_SCROLLBAR;
    // Half a row is 10 pixels, so a factor of 2 moves 20 a notch and three notches move 60. With a
    // factor of 0 two notches still move 2: a notch moves at least one pixel.
    struct {
        float factor;
        int32_t notches;
        int32_t moved;
    } const cases[] = {{2.0f, -1, 20}, {1.0f, -1, 10}, {2.0f, -3, 60}, {0.0f, -2, 2}};
    for (const auto& c : cases) {
        wm_wheel_factor = c.factor;
        WM_GRID* grid = make_grid(200, 100, 1);
        fill(grid, 0, 19);
        bench.frame();
        EXPECT_EQ(grid->scroll_bar, nullptr);
        bench.move_mouse(150, 150);
        bench.frame();
        ASSERT_EQ(wm_wheel_target, grid);
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        // A negative amount turns the wheel towards the user, which scrolls down and raises the
        // offset from the top.
        wheel.wheel.preciseY = float(c.notches);
        bench.send(wheel);
        bench.frame();
        EXPECT_EQ(offset(grid), c.moved) << "factor " << c.factor << ", " << c.notches << " notches";
        wm_areas[WM_AREA_CONTENT]->remove_child(grid, true, false);
        bench.move_mouse(900, 700);
        bench.frame();
    }
}

// With its scroll bar the grid's wheel goes to the bar, which moves by the
// same step: a notch is still a row, not a pixel.
TEST_F(Grid, TheWheelOverAScrollBarGridMovesARowANotch)
{
    WM_GRID* grid = make_grid(200, 100, 1);
    fill(grid, 0, 19);
    bench.frame();
    ASSERT_NE(grid->scroll_bar, nullptr);
    bench.move_mouse(150, 150);
    bench.frame();
    ASSERT_EQ(wm_wheel_target, grid->scroll_bar);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = -2.0f;
    bench.send(wheel);
    bench.frame();
    // Half a row times the fixture's factor of 2 is 20 pixels a notch, so two notches give 40 and
    // bring row 2 to the top.
    EXPECT_EQ(offset(grid), 40);
    EXPECT_EQ(grid->first_visible_row, 2);
}

TEST_F(Grid, TheRowUnderTheMouseRedrawsOnlyWhenItHasALook)
{
    for (const uint32_t over : {0u, 0xFF406080u}) {
        style.mouse_over_colour = over;
        WM_GRID* grid = make_grid(200, 100, 1);
        fill(grid, 0, 3);
        wm_invalidate_all(nullptr);
        bench.frame();
        wm_clear_dirty_rects();
        bench.move_mouse(150, 125);
        bench.frame();
        // The mouse at y 125 is over row 1. With a mouse-over colour of 0 the row has no look to
        // change, so the grid does not record it and hover_row stays at -1.
        EXPECT_EQ(grid->hover_row, over ? 1 : -1);
        wm_areas[WM_AREA_CONTENT]->remove_child(grid, true, false);
        bench.move_mouse(900, 700);
        bench.frame();
    }
}

TEST_F(Grid, CellsUnderTheBorderSeeTheMouseNowhere)
{
    style.border_left_gap = style.border_right_gap = style.border_top_gap = style.border_bottom_gap = 6;
    WM_GRID* grid = make_grid(200, 100, 1);
    // Records the mouse position as a cell sees it while the grid monitors its cells. Reading the
    // globals after the frame would show only the restored values.
    struct PROBE : BOX {
        using BOX::BOX;
        int32_t monitor() override
        {
            seen_x = mouse_x;
            seen_y = mouse_y;
            return BOX::monitor();
        }
        int32_t seen_x = 0, seen_y = 0;
    };
    auto* probe = new PROBE(0, 0, 1, 1, 0xFF808080u);
    grid->set_cell_object(0, 0, probe);
    bench.move_mouse(102, 110);  // in the left border
    bench.frame();
    // The border covers x 100 to 105, so 102 lies in it. For the cells' turn the mouse is put at
    // (99, 99), just outside the grid's corner at (100, 100), where no cell can take it as a hit.
    EXPECT_EQ(probe->seen_x, 99);
    EXPECT_EQ(probe->seen_y, 99);
    EXPECT_EQ(mouse_x, 102) << "put back afterwards";
    bench.move_mouse(150, 110);
    bench.frame();
    EXPECT_EQ(probe->seen_x, 150);
}

TEST_F(Grid, ArrowKeysMoveTheFocusFromCellToCellAndScrollItIntoView)
{
    WM_GRID* grid = make_grid(200, 100, 2);
    grid->cell_navigation = 1;
    for (int32_t r = 0; r < 10; ++r)
        for (int32_t c = 0; c < 2; ++c) {
            auto* cell = new BOX(0, 0, 1, 1, 0xFF406080u, /*can_focus=*/!(r == 2 && c == 0));
            grid->set_cell_object(c, r, cell);
        }
    bench.frame();
    grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0})->take_focus();
    // Each move starts from where the last one ended. Right at the last column stays put, Down
    // from row 1 skips to row 3 over the cell that takes no focus, and Down from row 4 leaves the
    // five rows in view and makes the grid scroll.
    struct {
        SDL_Keycode key;
        int32_t row, column;
    } const moves[] = {
        {SDLK_RIGHT, 0, 1}, {SDLK_RIGHT, 0, 1},  // the edge of the row
        {SDLK_LEFT, 0, 0},  {SDLK_DOWN, 1, 0},
        {SDLK_DOWN, 3, 0},                       // row 2's first cell takes no focus
        {SDLK_DOWN, 4, 0},  {SDLK_DOWN, 5, 0},   // row 5 lies below the view
        {SDLK_UP, 4, 0},
    };
    for (const auto& m : moves) {
        bench.press(m.key);
        bench.frame();
        int32_t column = -1, row = -1;
        ASSERT_TRUE(grid->find_focused_cell(true, &column, &row)) << "key " << m.key;
        EXPECT_EQ(row, m.row) << "key " << m.key;
        EXPECT_EQ(column, m.column) << "key " << m.key;
        EXPECT_TRUE(grid->is_row_visible(row)) << "the focused row is scrolled into view";
    }
}

TEST_F(Grid, TabWalksTheCellsOfTheVisibleRows)
{
    WM_GRID* grid = make_grid(200, 100, 1);
    for (int32_t r = 0; r < 10; ++r)
        grid->set_cell_object(0, r, new BOX(0, 0, 1, 1, 0xFF406080u, true));
    bench.frame();
    std::vector<WM_SCREEN_OBJECT*> seen;
    // Six presses give five steps from one cell to the next. In a ring of five rows that includes
    // the wrap from row 4 to row 0 wherever the first Tab landed, so the starting row need not be
    // known.
    for (int32_t i = 0; i < 6; ++i) {
        bench.press(SDLK_TAB);
        bench.frame();
        seen.push_back(wm_state.focus);
    }
    // Tab goes row by row through the five rows in view and round again;
    // the rows below the view are not entered.
    for (int32_t i = 1; i < 6; ++i) {
        int32_t column = -1, before = -1, now = -1;
        // find_focused_cell looks up the current focus, so each recorded object is made the focus
        // again to learn its row.
        wm_state.focus = seen[i - 1];
        ASSERT_TRUE(grid->find_focused_cell(true, &column, &before)) << "tab " << i - 1;
        wm_state.focus = seen[i];
        ASSERT_TRUE(grid->find_focused_cell(true, &column, &now)) << "tab " << i;
        EXPECT_LT(now, 5) << "tab " << i;
        EXPECT_EQ(now, (before + 1) % 5) << "tab " << i;
    }
}

TEST_F(Grid, ShowingTheTopAndTheBottomFromOutside)
{
    WM_GRID* grid = make_grid(200, 100, 1);
    fill(grid, 0, 19);
    // The two helpers go to opposite ends: reset_grid_scroll sets the value to 0, which shows the
    // last rows, and refresh_grid_rows sets it to the maximum, which shows the first.
    reset_grid_scroll(grid);
    EXPECT_EQ(grid->scroll_value(), 0);
    EXPECT_EQ(grid->last_visible_row, 19);
    refresh_grid_rows(grid);
    EXPECT_EQ(grid->scroll_value(), grid->scroll_maximum());
    EXPECT_EQ(grid->first_visible_row, 0);
    grid->scroll_to_row(12);
    // Row 12 ends at 13 * 20 = 260, and taking off half the view puts that edge in the middle: the
    // view then covers 210 to 310.
    EXPECT_EQ(offset(grid), 13 * 20 - 50);
    EXPECT_TRUE(grid->is_row_visible(12));
    refresh_grid_rows(nullptr);
    reset_grid_scroll(nullptr);
}

// A page that rebuilds its grid puts the view back where it was: the
// position counts from the top, so rows added below keep the same rows in
// view; a position beyond the rows shows the bottom, a negative one the top.
TEST_F(Grid, AScrollPositionFromTheTopCarriesOverToARebuiltGrid)
{
    WM_GRID* grid = make_grid(200, 100, 1);
    fill(grid, 0, 19);
    reset_grid_scroll(grid);
    refresh_grid_rows(grid);
    grid->set_scroll_position(120);
    EXPECT_EQ(grid->scroll_position(), 120);
    EXPECT_EQ(grid->first_visible_row, 6);
    // The position is kept and not the scroll value, which counts from the bottom. Here 120 from
    // the top is the value 180 of 300; in the new grid of 30 rows, with a maximum of 500, the
    // value 180 would show the rows from 320 on.
    const int32_t kept = grid->scroll_position();
    wm_areas[WM_AREA_CONTENT]->remove_child(grid, true, false);

    WM_GRID* rebuilt = make_grid(200, 100, 1);
    fill(rebuilt, 0, 29);
    reset_grid_scroll(rebuilt);
    refresh_grid_rows(rebuilt);
    rebuilt->set_scroll_position(kept);
    EXPECT_EQ(rebuilt->first_visible_row, 6);
    // The view covers 120 to 220. Row 8 lies inside it, while row 5 ends at 120, just above.
    EXPECT_TRUE(rebuilt->is_row_visible(8));
    EXPECT_FALSE(rebuilt->is_row_visible(5));

    struct CASE {
        int32_t asked;
        int32_t shown;
    };
    // Positions are clamped to the range from 0 to the height of the rows less the view, here 600
    // - 100 = 500.
    for (const CASE& c : {CASE{-40, 0}, CASE{0, 0}, CASE{100000, 30 * 20 - 100}}) {
        rebuilt->set_scroll_position(c.asked);
        EXPECT_EQ(rebuilt->scroll_position(), c.shown) << c.asked;
    }
    refresh_grid_rows(nullptr);
    reset_grid_scroll(nullptr);
}

TEST_F(Grid, ScrollToTopMovesTheViewOnlyWhileShown)
{
    WM_GRID* grid = make_grid(200, 100, 1);
    fill(grid, 0, 19);
    refresh_grid_rows(grid);
    ASSERT_EQ(grid->first_visible_row, 0);
    grid->scroll_to_top();
    EXPECT_EQ(grid->scroll_value(), 0);
    EXPECT_EQ(grid->last_visible_row, 19) << "value 0 shows the newest rows";
    // The view goes back to the first rows before the grid is hidden. Had the hidden grid followed
    // the value 0, its first visible row would be 15 and not 0.
    refresh_grid_rows(grid);
    grid->hide(false, false);
    grid->scroll_to_top();
    EXPECT_EQ(grid->scroll_value(), 0);
    EXPECT_EQ(grid->first_visible_row, 0) << "a hidden grid keeps its rows until shown";
}

// The gallery's entries: the grid in its four looks over a plain screen,
// nothing painted outside it.
TEST_F(Grid, GalleryLooks)
{
    struct LOOK {
        const char* name;
        uint32_t ssef;
        uint32_t ssf;
    } const looks[] = {
        {"grid_look_lines", SSEF_GRID_TYPE_LINES | SSEF_GRID_UNDERLINE_Y_SPACING, 0},
        {"grid_look_cells", SSEF_GRID_TYPE_CELLS, 0},
        {"grid_look_two_tone", SSEF_GRID_TYPE_LINES | SSEF_GRID_TWO_TONE, 0},
        {"grid_look_fixed_heading", SSEF_GRID_TYPE_LINES | SSEF_GRID_FIX_TOP_ROW | SSEF_GRID_TWO_TONE,
         SSF_DRAW_BORDER},
    };
    const int16_t weights[] = {2, -60, 1};
    for (const LOOK& look : looks) {
        SCOPED_TRACE(look.name);
        style.ssef_flags = look.ssef;
        style.ssf_flags = look.ssf;
        style.y_spacing = 2;
        style.x_spacing = 4;
        style.cell_left_gap = style.cell_right_gap = 2;
        style.border_left_gap = style.border_right_gap = style.border_top_gap = style.border_bottom_gap = 3;
        style.bg_colour = 0xFF2A3B50u;
        style.underline_colour = 0xFF8899AAu;
        style.grid_two_tone_value = 30;
        style.highlight_colour = 0xFF806020u;
        style.shading_type = 4;
        WM_GRID* grid = make_grid(300, 150, 3, weights);
        // Nine rows of 20 need 180 pixels in a grid of 150, so every look is drawn in its
        // overflowing state. Row 0 gets a lighter colour to stand out as a heading.
        for (int32_t r = 0; r < 9; ++r)
            for (int32_t c = 0; c < 3; ++c)
                grid->set_cell_object(c, r, box(r == 0 ? 0xFFC0C8D0u : 0xFF000000u | uint32_t(0x406080 + c * 0x202000)));
        grid->set_row_highlighted(3, 1);
        // The opaque black ground makes stray painting visible: after the frames, any pixel
        // outside the grid that is not exactly black was painted by something.
        screen_image.clear(0xFF000000u, true);
        wm_invalidate_all(nullptr);
        bench.frame();
        bench.frame();
        if (look.ssef & SSEF_GRID_FIX_TOP_ROW) {
            // One row of scrolling moves the body under the fixed heading before the snapshot, as
            // an unscrolled grid would look the same with or without it.
            grid->scroll.set_int(PARAMETER_VALUE, grid->scroll_maximum() - 20);
            bench.frame();
            bench.frame();
        }
        EXPECT_TRUE(bench.snapshot(look.name));
        for (int32_t py = 0; py < 400; ++py)
            for (int32_t px = 0; px < 500; ++px) {
                // The grid covers x 100 to 399 and y 100 to 249. The assertion ends the test at
                // the first stray pixel, which spares a report for each of the 155000 checked.
                const bool inside = px >= 100 && px < 400 && py >= 100 && py < 250;
                if (!inside) {
                    ASSERT_EQ(bench.pixel(px, py), 0xFF000000u) << "painted outside at " << px << ", " << py;
                }
            }
        // A click on the centre reaches the cell under it; Tab, Enter and
        // Escape leave the grid as it is.
        WM_SCREEN_OBJECT* centre = wm_object_at(250, 175);
        EXPECT_NE(centre, grid) << "the centre is a cell";
        bench.move_mouse(250, 175);
        bench.button(SDL_BUTTON_LEFT, true);
        bench.frame();
        bench.button(SDL_BUTTON_LEFT, false);
        bench.frame();
        // Taken after the click, so a change can only come from the three keys.
        const int32_t value_before = grid->scroll_value();
        for (SDL_Keycode key : {SDLK_TAB, SDLK_RETURN, SDLK_ESCAPE}) {
            bench.press(key);
            bench.frame();
        }
        EXPECT_EQ(grid->scroll_value(), value_before);
        wm_areas[WM_AREA_CONTENT]->remove_child(grid, true, false);
        bench.move_mouse(900, 700);
        bench.frame();
    }
}

}  // namespace

namespace {

// The grid made from style arguments keeps the rows per page it was given
// (the row height follows it) and, like every grid, becomes 6 by 6 when its
// rectangle is one pixel wide or high.
TEST_F(Grid, TheArgumentFormKeepsItsRowsPerPageAndAOnePixelRectangleIsSixBySix)
{
    struct CASE {
        int16_t x2, y2;
        int16_t rows_per_page;
        int16_t width, height;
    };
    // Coordinates are inclusive, so x2 equal to the left edge of 100 is one pixel wide. One such
    // side is enough to turn both into 6: the first case would otherwise be 100 high and the
    // second 200 wide.
    const CASE cases[] = {
        {100, 199, 4, 6, 6},   // one pixel wide
        {299, 100, 0, 6, 6},   // one pixel high
        {299, 199, 5, 200, 100},
    };
    for (const CASE& c : cases) {
        WM_GRID grid(100, 100, c.x2, c.y2, 2, nullptr, c.rows_per_page, 0xFF1E2B3Cu, 1, 0, 10, true, 255, -1, -1,
                     nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(grid.width, c.width) << c.x2 << "," << c.y2;
        EXPECT_EQ(grid.height, c.height) << c.x2 << "," << c.y2;
        // The rows per page stay as given even when the rectangle was replaced by the 6 by 6 one,
        // and a given 0 stays 0.
        EXPECT_EQ(grid.rows_per_page, c.rows_per_page);
        EXPECT_EQ(grid.column_count, 2);
    }
}

}  // namespace
