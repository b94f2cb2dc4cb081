#pragma once
// The league's schedule page: the day's scores, the coming week, the live
// coverage and the webcast of the real-time simulation. Its link keeps the
// league, the view, the live grids' scroll positions and the day shown.
//
// Least version: the page object, its link, its monitor and the clock of
// the real-time simulation; create_page builds the frame with its title
// and the clock. The views, their tabs and commands come with the schedule
// page's own work.

#include <cstdint>

#include "platform/calendar_date.h"
#include "ui/framework/page_base.h"

class PAGE_LINK;
class PANEL_FRAME;
class WM_GRID;
class WM_SCRIPT;

constexpr int32_t LEAGUE_SCHEDULE_PAGE_ID = 16;

// Raised when auto-play hands the screen back: the next time a schedule
// page loads its day list it first returns to the world's date.
extern uint8_t schedule_page_reset_date;

enum LEAGUE_SCHEDULE_VIEW : int32_t {
    SCHEDULE_VIEW_SCORES = 1,
    SCHEDULE_VIEW_UPCOMING = 2,
    SCHEDULE_VIEW_LIVE_COVERAGE = 3,
    SCHEDULE_VIEW_WEBCAST = 4,
};

class LEAGUE_SCHEDULE_PAGE final : public PAGE_BASE {
public:
    explicit LEAGUE_SCHEDULE_PAGE(int32_t view);
    explicit LEAGUE_SCHEDULE_PAGE(PAGE_LINK* link);

    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    // F1 help; then the live grids' scroll positions and the clock.
    int32_t monitor() override;

    int32_t league_id = 1;
    int32_t clock_seconds = 0;
    CALENDAR_DATE date;
    uint8_t date_in_link = 1;
    int32_t view = SCHEDULE_VIEW_SCORES;
    int32_t coverage_scroll_1 = -1;
    int32_t coverage_scroll_2 = -1;

    PANEL_FRAME* frame = nullptr;
    WM_GRID* coverage_grid_1 = nullptr;
    WM_GRID* coverage_grid_2 = nullptr;
    WM_SCRIPT* clock_label = nullptr;

private:
    void read_link(PAGE_LINK* link);
    // The real-time clock moves on when the world's clock is ahead of it.
    void advance_clock();
    void show_clock();
};
