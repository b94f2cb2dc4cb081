/*
 * Walks once through the messages with a single index and turns them into article rectangles, row
 * by row and cell by cell. If the remaining messages fit the grid, one goes into each cell;
 * otherwise the seeds, the page number and the messages' hype and stats flags choose between
 * feature rows, whole cells and shared cells. The content_height callback is asked just when a
 * message other than the last one is a candidate for a whole cell. The index after the last placed
 * article is returned as next, where a following page can start.
 */
#include "pages/league/league_newspaper_layout.h"

#include <algorithm>

namespace {

constexpr int32_t MOST_CELLS = 5;
constexpr int32_t CELL_WIDER_THAN = 450;
constexpr int32_t CELL_HIGHER_THAN = 200;
// The feature row's narrow articles by the page's column count.
constexpr int32_t feature_count(int32_t columns)
{
    return columns == 2 ? 3 : columns == 3 ? 4 : 6;
}

// A remainder that stays 0..divisor - 1 for a seed a damaged league holds
// below 0.
int32_t modulo(int64_t value, int32_t divisor)
{
    // In C++ the remainder takes the sign of the value: -1 % 5 is -1, which becomes 4 here. The
    // 64-bit parameter lets callers add a seed and an index without overflow.
    const int64_t r = value % divisor;
    return int32_t(r < 0 ? r + divisor : r);
}

int32_t cells_over(int32_t extent, int32_t more_than)
{
    // Tries the largest count first. A height of 700 gives 140, 175 and then 233, which is above
    // 200, so it has 3 rows.
    for (int32_t n = MOST_CELLS; n >= 2; --n)
        if (extent / n > more_than)
            return n;
    return 1;
}

class LAYOUT_WALK {
public:
    LAYOUT_WALK(const NEWSPAPER_REQUEST& request, const std::vector<NEWSPAPER_MESSAGE>& messages,
                const std::function<int32_t(const NEWSPAPER_ARTICLE&)>& content_height)
        : request(request), messages(messages), content_height(content_height),
          count(int32_t(messages.size()))
    {
        out.columns = newspaper_columns(request.width);
        out.rows = newspaper_rows(request.height);
        w = request.width / out.columns;
        h = request.height / out.rows;
        i = std::max(request.first, 0);
    }

    NEWSPAPER_LAYOUT run()
    {
        // A first index beyond the end also counts as fitting: nothing is placed, and next is that
        // same index.
        out.simple_grid = count > 0 && count - i <= out.columns * out.rows;
        if (out.simple_grid)
            fill_grid();
        else
            for (int32_t r = 0; r < out.rows && i < count; ++r)
                lay_out_row(r);
        out.next = std::max(i, 0);
        return out;
    }

private:
    void place(int32_t x, int32_t y, int32_t width, int32_t height, bool picture, bool last_column)
    {
        // Corners are inclusive, so x = 0 with width 460 ends at 459. Advancing i here means the
        // second call for a pair already sees the second message.
        out.articles.push_back({i, x, y, x + width - 1, y + height - 1, picture, last_column});
        ++i;
    }

    // The rest fits: every article a whole cell, with its picture and its
    // separator.
    void fill_grid()
    {
        for (int32_t r = 0; r < out.rows; ++r)
            for (int32_t c = 0; c < out.columns && i < count; ++c)
                place(c * w, r * h, w, h, true, false);
    }

    void lay_out_row(int32_t r)
    {
        const int32_t y = r * h;
        // With seed 4, page 0 has its feature row at r = 2 (4 + 0 + 2 = 6) and page 1 at r = 1.
        if (modulo(int64_t(request.seeds[0]) + request.page + r, 5) == 1) {
            const int32_t k = feature_count(out.columns);
            const int32_t narrow = request.width / k;
            for (int32_t j = 0; j < k && i < count; ++j)
                place(j * narrow, y, narrow, h, true, j == k - 1);
            return;
        }
        for (int32_t c = 0; c < out.columns && i < count; ++c)
            lay_out_cell(c * w, y, c == out.columns - 1);
    }

    bool takes_whole_cell() const
    {
        const NEWSPAPER_MESSAGE& m = messages[size_t(i)];
        return i == count - 1 || m.hype == 3 ||
               (modulo(int64_t(request.seeds[1]) + i, 3) != 1 && !m.stats && m.hype >= 2);
    }

    void lay_out_cell(int32_t x, int32_t y, bool last_column)
    {
        bool stacked_only = false;
        if (takes_whole_cell()) {
            const NEWSPAPER_ARTICLE single{i, x, y, x + w - 1, y + h - 1, true, last_column};
            // The last message keeps its cell however short it is: it has
            // no partner.
            if (i == count - 1 || content_height(single) >= h / 2) {
                out.articles.push_back(single);
                ++i;
                return;
            }
            stacked_only = true;
        }
        // Reading message i + 1 is valid: the last message has already returned above, so a
        // partner exists.
        const bool side_by_side = !stacked_only && (modulo(int64_t(request.seeds[2]) + i, 3) == 0 ||
                                                    messages[size_t(i)].stats || messages[size_t(i) + 1].stats);
        if (side_by_side) {
            place(x, y, w / 2, h, false, false);
            place(x + w / 2, y, w - w / 2, h, false, last_column);
            return;
        }
        place(x, y, w, h / 2, messages[size_t(i)].hype >= 2, last_column);
        // The lower half takes the odd pixel: h = 201 splits into 100 and 101.
        place(x, y + h / 2, w, h - h / 2, messages[size_t(i)].hype >= 2, last_column);
    }

    const NEWSPAPER_REQUEST& request;
    const std::vector<NEWSPAPER_MESSAGE>& messages;
    const std::function<int32_t(const NEWSPAPER_ARTICLE&)>& content_height;
    const int32_t count;
    NEWSPAPER_LAYOUT out;
    int32_t w = 0, h = 0, i = 0;
};

}  // namespace

int32_t newspaper_columns(int32_t width)
{
    return cells_over(width, CELL_WIDER_THAN);
}

int32_t newspaper_rows(int32_t height)
{
    return cells_over(height, CELL_HIGHER_THAN);
}

NEWSPAPER_LAYOUT lay_out_newspaper(const NEWSPAPER_REQUEST& request, const std::vector<NEWSPAPER_MESSAGE>& messages,
                                   const std::function<int32_t(const NEWSPAPER_ARTICLE&)>& content_height)
{
    return LAYOUT_WALK(request, messages, content_height).run();
}
