#pragma once
// The links of the report pages to a game's box score and game-log pages.
// A page links only a game page a reader can open: a farm game whose box
// score was never saved, or a game before the days a report run uploads
// whose page no earlier run wrote, shows its text plain rather than a link
// to a file that is not there.
// Every page that points at a game page asks here.

#include <cstdint>
#include <string>
#include <vector>

enum class GAME_PAGE : uint8_t { BOX_SCORE = 1, GAME_LOG = 2 };

// The game pages one report run writes or lists, by game id, and the
// leagues it writes the daily scoreboards of.
class GAME_PAGES_IN_RUN {
public:
    void add(GAME_PAGE page, int32_t game_id);
    // The run writes or lists the page: what it uploads.
    bool has(GAME_PAGE page, int32_t game_id) const;
    // The run's page, or one an earlier run (or the game, for a box score)
    // left in the report tree: what its pages link. Each page's file is
    // looked for once a run.
    bool is_linkable(GAME_PAGE page, int32_t game_id) const;
    void add_daily_scores(int32_t league_id);
    bool has_daily_scores(int32_t league_id) const;

private:
    std::vector<uint8_t> pages;               // GAME_PAGE bits by game id
    mutable std::vector<uint8_t> looked_for;  // GAME_PAGE bits: looked for, and << 2 found
    std::vector<int32_t> daily_scores_leagues;
};

// While a run is going on, its pages answer; null (outside a run) lets the
// source files answer. The run sets it for its length.
void set_game_pages_in_run(const GAME_PAGES_IN_RUN* pages);

// Inside a run: the run writes or lists the page, or the page lies in the
// report tree. Outside one: its source is there (the box score file, or the
// game's log text the page is made from when it is opened).
bool is_game_page_written(GAME_PAGE page, int32_t game_id);

// Inside a run: the run writes the league's daily scoreboards. Outside one
// every day's scoreboard is made when it is opened.
bool are_daily_scores_written(int32_t league_id);

// The page's file as a report page in a sibling folder reaches it.
std::string game_page_href(GAME_PAGE page, int32_t game_id);

// "<a href=\"…\"" + attributes + ">" + html + "</a>" when the game's page is
// written, else html alone. attributes, when given, begins with a blank.
std::string game_page_link(GAME_PAGE page, int32_t game_id, const std::string& html, const char* attributes = "");
