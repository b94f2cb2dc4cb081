#pragma once
// Where the league newspaper puts its articles: a grid of article cells
// over the content area, with feature rows of narrow articles, full cells,
// and cells shared by two articles stacked or side by side. The layout
// depends only on the messages and three numbers of the league, so the
// same news gives the same page on every visit.

#include <cstdint>
#include <functional>
#include <vector>

// The two facts of a message the layout reads.
struct NEWSPAPER_MESSAGE {
    uint8_t hype = 0;
    bool stats = false;  // its subject holds "DUZ Stats"
};

struct NEWSPAPER_REQUEST {
    int32_t width = 0;   // of the content area
    int32_t height = 0;
    int32_t first = 0;   // the index of the page's first message (below 0: 0)
    int32_t page = 0;    // 0..99
    int32_t seeds[3] = {};
};

// One article: its message's index, its cell (inclusive corners), whether
// it shows a picture and whether it is in the last column (no separator
// at its right edge).
struct NEWSPAPER_ARTICLE {
    int32_t index = 0;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool picture = false;
    bool last_column = false;
};

struct NEWSPAPER_LAYOUT {
    int32_t columns = 1;
    int32_t rows = 1;
    bool simple_grid = false;
    std::vector<NEWSPAPER_ARTICLE> articles;
    int32_t next = 0;  // the index of the first message not placed
};

// Columns (rows): the largest of 5, 4, 3 and 2 that leaves cells wider than
// 450 (higher than 200) pixels, else 1.
int32_t newspaper_columns(int32_t width);
int32_t newspaper_rows(int32_t height);

// The page's articles. A single article that would fill less than half of
// its cell is asked for its content height (the panel is laid out and
// measured) and gives way to a stacked pair when it is short and not the
// last message.
NEWSPAPER_LAYOUT lay_out_newspaper(const NEWSPAPER_REQUEST& request, const std::vector<NEWSPAPER_MESSAGE>& messages,
                                   const std::function<int32_t(const NEWSPAPER_ARTICLE&)>& content_height);
