#pragma once
// The page shown while auto-play runs: it plays the world on one scheduled
// game per frame and one day after the other, until the run's end (a date,
// the next week, month or year, the end of the playoffs or of a playoff
// round, a league event), the user's ESC or stop button, or a notice for
// the user. Its panel shows the progress in the header and, refreshed once
// a day, the league's leaders, standings (or bracket) and latest news. When it stops it hands the screen
// back to the page the user came from. It is never kept in a link.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/calendar_date.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"

class PANEL_FRAME;
class SCHEDULED_GAME;
class WM_BUTTON;
class WM_SCREEN_OBJECT;
class WORLD;

// The run that ends on the target date itself.
constexpr int32_t SIM_MODE_TO_DATE = 3;

// What the page plays with; the program uses sim_a_game and advance_world.
// Tests put stand-ins here.
extern void (*sim_page_play_game)(SCHEDULED_GAME* game);
extern bool (*sim_page_advance_day)(WORLD* world, bool show_progress);

class SIM_PAGE final : public PAGE_BASE {
public:
    SIM_PAGE(int32_t mode, int32_t event_type, const CALENDAR_DATE& target_date);

    // Never kept in a link: nothing is written.
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    // One step of auto-play: 10 once the page has handed the screen on.
    int32_t monitor() override;
    // The stop button: 10 once the schedule page is opened.
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;

    // The panel header: "SIMULATING... <date>", and with a game the share
    // of the day's games done, its league and its clubs.
    void update_progress(const SCHEDULED_GAME* game, int32_t done_count, int32_t total, const CALENDAR_DATE& date);
    // Rebuilds the content area: leaders, standings or bracket, and news.
    void update_leaders_and_news();

    int32_t league_id = 0;
    int32_t mode = 0;
    CALENDAR_DATE target_date;
    int32_t event_type = 0;
    int32_t start_round = 0;
    std::vector<SCHEDULED_GAME*> games;  // the world's, not owned
    int32_t games_done = 0;
    int32_t games_total = 0;
    uint8_t done = 0;
    PANEL_FRAME* panel_frame = nullptr;
    WM_SCREEN_OBJECT* content = nullptr;
    WM_BUTTON* stop_button = nullptr;

private:
    // The games of the day in the world's order that still need playing.
    void collect_games(WORLD* world, const CALENDAR_DATE& day);
    bool end_reached(WORLD* world, const CALENDAR_DATE& day) const;
    // Unlocks the bars and hands the screen on: 10.
    int32_t leave();

    // The day whose games were last collected: a game that stays unplayed
    // after its turn is not collected again, so a day always ends.
    CALENDAR_DATE collected_day;
    bool collected = false;
    // The screen has been handed on: later frames do nothing.
    bool handed_on = false;
    std::string progress_text;
};

// Registers the simulation page's constructor: (mode, event type, target
// date as yyyymmdd).
void register_sim_page();
