#pragma once
// The league's front page: the latest news with the chosen article, a tab
// box (standings, events, transactions, injuries, milestones), four
// leaderboards for the whole league or one sub-league, and along the bottom
// a strip of yesterday's and today's games that slides by itself when it is
// wider than the page. Its link keeps the league, the chosen headline and
// the standings table; the tab and the leaderboards' sub-league are kept
// for the whole run in the two settings below.

#include <cstdint>

#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"

class LEAGUE;
class PAGE_LINK;
class PANEL_FRAME;
class WM_GRID;
class WM_SCRIPT;

// The page's commands.
enum LEAGUE_HOME_CODE : int32_t {
    HOME_CODE_HEADLINE = 1,     // value: the headline's index in the news list
    HOME_CODE_TAB = 2,          // value: LEAGUE_HOME_TAB
    HOME_CODE_STANDINGS = 3,    // value: sub-league index * 100 + division index
    HOME_CODE_LEADERS = 4,      // value: -1 all, else a sub-league index
    HOME_CODE_BOX_SCORE = 100,  // value: the game's id
};

enum LEAGUE_HOME_TAB : int32_t {
    HOME_TAB_STANDINGS = 0,
    HOME_TAB_EVENTS = 1,
    HOME_TAB_TRANSACTIONS = 2,
    HOME_TAB_INJURIES = 3,
    HOME_TAB_MILESTONES = 4,
};
constexpr int32_t HOME_TAB_COUNT = 5;

// The view settings that outlive a page: they start at 0 with the program.
extern int32_t home_page_tab;
extern int32_t home_page_leader_sub_league;

// The strip's slide: it stands still 4000 ms, then moves a pixel each time
// more than 25 ms passed, until its end shows; then it stands still again
// and starts over. Ticks are a wrapping 32-bit millisecond count.
struct TICKER_STATE {
    uint32_t clock = 0;  // tick of the last step
    int32_t offset = 0;  // pixels slid to the left
    uint8_t paused = 1;
};
constexpr uint32_t TICKER_PAUSE_MS = 4000;
constexpr uint32_t TICKER_STEP_MS = 25;
// One frame's step; true when the strip moved. A strip no wider than its
// frame never moves.
bool step_ticker(TICKER_STATE* state, uint32_t now, int32_t strip_width, int32_t frame_width);

class LEAGUE_HOME_PAGE final : public PAGE_BASE {
public:
    LEAGUE_HOME_PAGE();
    explicit LEAGUE_HOME_PAGE(PAGE_LINK* link);

    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    int32_t monitor() override;

    int32_t league_id = 1;  // the current league replaces it when the page is built
    int32_t standings_selection = -1;  // -1: the user's own division, else sub-league * 100 + division
    int32_t selected_headline = 0;
    // The strip's frame and the strip itself (the frame owns both); null
    // while the real-time day runs, or before the page is built.
    WM_SCRIPT* ticker_frame = nullptr;
    WM_SCRIPT* ticker_strip = nullptr;
    TICKER_STATE ticker;

    PANEL_FRAME* frame = nullptr;
    WM_GRID* tab_grid = nullptr;
    WM_GRID* headline_grid = nullptr;
    WM_SCREEN_OBJECT* article = nullptr;

private:
    void reset_view();
    LEAGUE* take_current_league();
    bool build_frame(LEAGUE* league);
    // False when no strip is made (the real-time day runs).
    bool build_strip(LEAGUE* league);
    void build_leaderboards(LEAGUE* league, int32_t left_width, int32_t bottom);
    void build_leaders_menu(LEAGUE* league);
    void build_tab_box(LEAGUE* league, int32_t top, int32_t right, int32_t bottom);
};

// Gives the page factory the home page, from links and from arguments.
void register_league_home_page();
