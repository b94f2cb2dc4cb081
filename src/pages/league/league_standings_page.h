#pragma once
// The league's standings page: a frame whose tabs choose the division
// standings, the playoff views, the standings by sub-league, the expanded
// standings or the wild-card race, with the date of the standings and the
// leaders boxes in the standings view. Its link keeps the league, the view
// and the playoff coverage's choices; the date is not kept.

#include <cstdint>

#include "platform/calendar_date.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/panel_frame.h"

class DATE_SELECTOR;
class LEAGUE;
class PAGE_LINK;

// The tab ids, which are the views.
enum LEAGUE_STANDINGS_VIEW : int32_t {
    STANDINGS_VIEW_CHOOSE = 0,  // the constructor picks by the league's state
    STANDINGS_VIEW_DIVISIONS = 1,
    STANDINGS_VIEW_PLAYOFF_COVERAGE = 2,
    STANDINGS_VIEW_PLAYOFF_TREE = 3,
    STANDINGS_VIEW_BY_SUBLEAGUE = 4,
    STANDINGS_VIEW_EXPANDED = 5,
    STANDINGS_VIEW_WILD_CARDS = 6,
};

// The page's commands. The frame's tabs and the date selector are told
// apart by their sender.
enum LEAGUE_STANDINGS_CODE : int32_t {
    STANDINGS_CODE_TAB = 1,
    STANDINGS_CODE_SHOW_LEADERBOARDS = 2,
    STANDINGS_CODE_SERIES_ROUND = 3,
    STANDINGS_CODE_SERIES_INDEX = 4,
    STANDINGS_CODE_BOX_SCORE = 5,
    STANDINGS_CODE_TEAM_COMPARE = 6,
    STANDINGS_CODE_RECORD_SPAN = 7,
    STANDINGS_CODE_DATE = 8,
};

// The most tabs a list holds.
constexpr int32_t STANDINGS_TAB_LIST_MAX = 7;

// The view a page opened without one shows: the playoff coverage while the
// league (null: none) is in its playoffs or offseason with playoffs on,
// else the standings.
int32_t default_standings_view(const LEAGUE* league);
// Fills the tabs for the league's state and settings; the count comes back.
int32_t standings_tab_list(const LEAGUE& league, PANEL_TAB* tabs);

class LEAGUE_STANDINGS_PAGE final : public PAGE_BASE {
public:
    // View 0 chooses.
    explicit LEAGUE_STANDINGS_PAGE(int32_t view);
    explicit LEAGUE_STANDINGS_PAGE(PAGE_LINK* link);

    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    int32_t monitor() override;

    // The frame's content area (null before create_page).
    PANEL_FRAME* get_frame() const { return frame; }

    int32_t league_id = 1;
    int32_t series_round = -1;
    int32_t series_index = -1;
    int32_t team_compare = 0;
    int32_t record_span = -1;
    int32_t view = STANDINGS_VIEW_DIVISIONS;
    uint8_t date_is_today = 1;
    CALENDAR_DATE date;  // of the standings

    PANEL_FRAME* frame = nullptr;
    DATE_SELECTOR* date_selector = nullptr;

private:
    LEAGUE* take_current_league();
    bool build_frame(LEAGUE* league);
    bool build_title(LEAGUE* league);
    void build_date_controls(LEAGUE* league);
    void build_view(LEAGUE* league);
    void read_link(PAGE_LINK* link);

    PANEL_TAB tabs[STANDINGS_TAB_LIST_MAX] = {};
};

// Gives the page factory the standings and schedule pages (from links and
// from arguments).
void register_league_pages();
